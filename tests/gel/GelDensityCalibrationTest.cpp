// The results' calibration graphs: ranges over the boxes, the plotted weights of the four
// methods, the axis-end texts, titles and equations, and one drawn graph.
#include "gel/GelDensityCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GelWindowFixture.h"
#include "gel/GelPanels.h"

using namespace gelcalibration;

TEST(GelCalibration, ConcentrationRangesCountEveryBox)
{
    const std::vector<float> total = {500, 100, 900}, conc = {0, 2.5f, 0};
    const Ranges r = ConcentrationRanges(total, conc);
    EXPECT_EQ(r.xmin, 100);
    EXPECT_EQ(r.xmax, 900);
    EXPECT_EQ(r.ymin, 0);
    EXPECT_EQ(r.ymax, 2.5f);
    EXPECT_EQ(r.xdif, 800);
    const Ranges one = ConcentrationRanges(std::vector<float>{7}, std::vector<float>{3});
    EXPECT_EQ(one.xmin, 7);
    EXPECT_EQ(one.xdif, 1);
    EXPECT_EQ(one.ydif, 1);
}

TEST(GelCalibration, MolecularWeightRangesByMethod)
{
    // Weights 0, 1, 10, 100 at positions 40, 30, 20, 10.
    const std::vector<float> y = {40, 30, 20, 10}, mw = {0, 1, 10, 100};
    struct Case {
        int method;
        double ymin, ymax;
    } cases[] = {
        {1, 0, std::log(100.0)},                          // 0 left out; box 1 not positive: the range holds 0
        {2, 0, 100},                                      // every weight counts
        {3, 0, 1 / std::log(10.0)},                       // 1 (infinite) and 0 left out
        {4, 0, 1},                                        // 0 left out, 1/1 the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        const Ranges r = MolWeightRanges(y, mw, c.method);
        EXPECT_EQ(r.xmin, 10);
        EXPECT_EQ(r.xmax, 40);
        EXPECT_NEAR(r.ymin, c.ymin, 1e-6);
        EXPECT_NEAR(r.ymax, c.ymax, 1e-6);
        EXPECT_TRUE(std::isfinite(r.ydif));
    }
    EXPECT_FALSE(PlottedWeight(3, 1));
    EXPECT_FALSE(PlottedWeight(4, 0));
    EXPECT_FALSE(PlottedWeight(1, -2));
    EXPECT_EQ(DotWeight(1, 0), 0.0);
    EXPECT_EQ(DotWeight(3, 0), 0.0);
    EXPECT_FALSE(DotWeight(4, 0));
}

TEST(GelCalibration, AxisEndsTitlesAndEquations)
{
    // ln 1000 -> log10 3.00 standing for 1000; 1/ln 100 -> 1/log10 0.50 standing for 100.
    AxisEnd e = MolWeightAxisEnd(1, float(std::log(1000.0)), false);
    EXPECT_EQ(e.plotted, QStringLiteral("3.00"));
    EXPECT_EQ(e.weight, 1000);
    e = MolWeightAxisEnd(1, 0, true);
    EXPECT_EQ(e.plotted, QStringLiteral("0,00"));
    EXPECT_EQ(e.weight, 1);
    e = MolWeightAxisEnd(3, float(1 / std::log(100.0)), false);
    EXPECT_EQ(e.plotted, QStringLiteral("0.50"));
    EXPECT_EQ(e.weight, 100);
    EXPECT_EQ(MolWeightAxisEnd(4, 0.02f, false).weight, 50);
    EXPECT_FALSE(MolWeightAxisEnd(4, 0, false).weight);
    EXPECT_FALSE(MolWeightAxisEnd(2, 5, false).weight);

    const QString m = QStringLiteral("0.5"), b = QStringLiteral("-3");
    struct Case {
        int graph, method;
        const char *x, *y, *equation;
    } cases[] = {
        {1, 0, "Pixel Total", "Concent.", "Concentration = (0.5 * Pixel Total) + (-3)"},
        {2, 1, "Y Position", "Log MW", "Molecular Weight = Exp((0.5 * Y Position) + (-3))"},
        {2, 2, "Y Position", "Mol Weight", "Molecular Weight = (0.5 * Y Position) + (-3)"},
        {2, 3, "Y Position", "1/LOG MW", "Molecular Wieght = Exp(1/((0.5 * Y Position) + (-3)))"},
        {2, 4, "Y Position", "1/MW", "Molecular Weight = 1/((0.5 * Y Position) + (-3))"},
    };
    for (const Case& c : cases) {
        const Titles t = GraphTitles(c.graph, c.method, m, b);
        EXPECT_EQ(t.x, QString::fromLatin1(c.x));
        EXPECT_EQ(t.y, QString::fromLatin1(c.y));
        EXPECT_EQ(t.equation, QString::fromLatin1(c.equation));
    }
    // A 300 x 200 canvas: the plotting area is 290 x 190, its bottom at 195.
    EXPECT_EQ(GraphX(300, 0, 10), 5);
    EXPECT_EQ(GraphX(300, 10, 10), 295);
    EXPECT_EQ(GraphY(200, 0, 10), 195);
    EXPECT_EQ(GraphY(200, 10, 10), 5);
}

TEST_F(GelWindowTest, ConcentrationGraphDrawsTheFitAndRedStandardsOverBlueFittedBoxes)
{
    formGel* w = openGel(plainGel());
    modGel::iGelNum = 3;
    const float totals[] = {0, 100, 200, 300}, conc[] = {0, 1, 2, 3};
    for (int i = 1; i <= 3; ++i) {
        modGel::sSegPixelTotalAdj[i] = totals[i];
        modGel::sSegConcentration[i] = conc[i];
        modGel::iSegConcentrationFlag[i] = i == 2 ? 0 : 1;
    }
    w->sConcentrationFXM = 0.01f;
    w->sConcentrationFXB = 0;
    w->iGelCalibrationCurveFlag = 1;
    w->PBCreateDensityMainBitmap();
    w->DSCalibrationMinMax();
    w->PBDrawCalibrationCurve();
    EXPECT_EQ(w->sGelXmin, 100);
    EXPECT_EQ(w->sGelXdif, 200);
    PanelDensityMainx* d = w->PanelDensityMain();
    EXPECT_EQ(d->LabelCalibrationCurveFX()->text(),
              QStringLiteral("Concentration = (0.01 * Pixel Total) + (0)"));
    EXPECT_FALSE(d->LabelCalibrationCurveFX()->isHidden());
    EXPECT_FALSE(static_cast<QWidget*>(d)->isHidden());
    const QImage g = w->gphDensityMainPersist.toImage();
    const int W = g.width(), H = g.height();
    // Box 1 at the bottom-left corner (red), box 2 in the middle (blue), box 3 at the top right.
    EXPECT_EQ(QColor(g.pixel(5 - 1, H - 5 - 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(g.pixel(5 + (W - 10) / 2, 5 + (H - 10) / 2)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(g.pixel(W - 5 - 1, 5)), QColor(255, 0, 0));
    EXPECT_TRUE(w->PictureBoxGelMain()->isHidden());
}

// Three segments measured, the molecular weights 10000 at Y 100 and 1000 at Y 200 entered and
// the third fitted (3162 at Y 150); then the Mol. Weight button under each method and the
// Concentration button. Each graph shows its own title picture, not the density graph's, and
// its axis ends in the format of its method.
TEST_F(GelWindowTest, CalibrationGraphsShowTheirOwnTitleAndAxisTexts)
{
    const QColor dark(30, 30, 30);
    formGel* w = openGel(gelimages::gel(299, 250, QColor(230, 230, 230),
                                        {{QRect(40, 80, 20, 10), dark}, {QRect(110, 100, 20, 20), dark},
                                         {QRect(180, 60, 20, 5), dark}}));
    makeBox(w, 30, 50, 70, 150);
    makeBox(w, 100, 50, 140, 150);
    makeBox(w, 170, 50, 210, 150);
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    const float y[] = {0, 100, 200, 150};
    for (int i = 1; i <= 3; ++i)
        modGel::sSegYPosition[i] = y[i];
    modGel::sSegMolWeight[1] = 10000;
    modGel::sSegMolWeight[2] = 1000;
    modGel::iSegMolWeightFlag[1] = modGel::iSegMolWeightFlag[2] = 1;
    PanelDensityMainx* d = w->PanelDensityMain();
    struct Case {
        int method;
        const char *ymin, *ymax;
    } cases[] = {
        {1, "3.00\r(1000)", "4.00\r(10000)"},  // log10 MW over the weight
        {2, "1000", "10000"},                  // the weights as they are
        {3, "0.25\r(10000)", "0.33\r(1000)"},  // 1/log10 MW: the larger weight at the bottom
        {4, "0.0001\r(10000)", "0.001\r(1000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        modGel::iMWCalcMethod = c.method;
        w->DSMolecularWeightLSQ();
        w->ButtonResultsMW_ClickMethod();
        ASSERT_EQ(w->iGelCalibrationCurveFlag, 2);
        EXPECT_TRUE(d->PictureBoxDensityLabel()->isHidden());
        EXPECT_TRUE(d->PictureBoxConcentrationLabel()->isHidden());
        EXPECT_FALSE(d->PictureBoxMolWeightLabel()->isHidden());
        EXPECT_FALSE(d->PictureBoxCalibrationCurveLegend()->isHidden());
        EXPECT_FALSE(d->RectangleDensityMain()->isHidden());
        EXPECT_EQ(d->LabelDensityXmin()->text(), QStringLiteral("100"));
        EXPECT_EQ(d->LabelDensityXmax()->text(), QStringLiteral("200"));
        EXPECT_EQ(d->LabelDensityYmin()->text(), QString::fromLatin1(c.ymin));
        EXPECT_EQ(d->LabelDensityYmax()->text(), QString::fromLatin1(c.ymax));
        w->ButtonResultsMW_ClickMethod();
        ASSERT_EQ(w->iGelCalibrationCurveFlag, 0);
    }

    // Concentrations 1 and 2.5 entered over the totals 1000 and 4000; the third fitted at 2500.
    const float totals[] = {0, 1000, 4000, 2500}, conc[] = {0, 1, 2.5f, 0};
    for (int i = 1; i <= 3; ++i) {
        modGel::sSegPixelTotalAdj[i] = totals[i];
        modGel::sSegConcentration[i] = conc[i];
        modGel::iSegConcentrationFlag[i] = i < 3 ? 1 : 0;
    }
    w->DSConcentrationLSQ();
    EXPECT_EQ(modGel::sSegConcentration[3], 1.75f);
    w->ButtonResultsConcent_ClickMethod();
    ASSERT_EQ(w->iGelCalibrationCurveFlag, 1);
    EXPECT_TRUE(d->PictureBoxDensityLabel()->isHidden());
    EXPECT_FALSE(d->PictureBoxConcentrationLabel()->isHidden());
    EXPECT_TRUE(d->PictureBoxMolWeightLabel()->isHidden());
    EXPECT_EQ(d->LabelDensityXmin()->text(), QStringLiteral("1000"));
    EXPECT_EQ(d->LabelDensityXmax()->text(), QStringLiteral("4000"));
    EXPECT_EQ(d->LabelDensityYmin()->text(), QStringLiteral("1"));
    EXPECT_EQ(d->LabelDensityYmax()->text(), QStringLiteral("2.5"));
    EXPECT_EQ(d->LabelCalibrationCurveX()->text(), QStringLiteral("Pixel Total"));
    EXPECT_EQ(d->LabelCalibrationCurveY()->text(), QStringLiteral("Concent."));
    EXPECT_EQ(d->LabelCalibrationCurveFX()->text(), QStringLiteral("Concentration = (0.0005 * Pixel Total) + (0.5)"));
}
