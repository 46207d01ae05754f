// Resolve Peaks end to end on generated gels: the overlays dragged with the mouse over pairs of
// overlapping Gaussian bands of exact volumes, Enter, and the new peaks quantified against the
// truth; Enter without moves, Esc, a close and an error during the wait, Help; the release of
// the density view and the side strip's press and drag.
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "GelDensityStageTest.h"
#include "app/formMain.h"
#include "common/modMenuVariables.h"
#include "gel/GelPanels.h"
#include "gel/GelResolve.h"

using namespace geldensitygels;

namespace {

// Each peak's baseline ends on the graph, in order.
std::vector<std::array<int, 4>> baselines(formGel* w)
{
    std::vector<std::array<int, 4>> out;
    for (int k = 1; k <= w->iPeakCount; ++k) {
        const GelShape& b = w->PanelDensityMain()->LineShapeDensityBaseline[size_t(k)];
        out.push_back({b.x1, b.y1, b.x2, b.y2});
    }
    return out;
}

QColor parity(int k)
{
    return formMain::myQBColor(k % 2 != 0 ? modSettingsGel::iGelProfileColor : modSettingsGel::iGelProfileColor2);
}

} // namespace

class GelResolveWindowTest : public GelDensityStageTest {
protected:
    // The mouse on the graph canvas as the panel hands it on: arrive, press, drag, release.
    static void drag(formGel* w, QPoint from, QPoint to)
    {
        PanelDensityMainx* d = w->PanelDensityMain();
        d->PictureBoxDensityMain_MouseMove(from.x(), from.y());
        d->PictureBoxDensityMain_MouseDown(from.x(), from.y());
        d->PictureBoxDensityMain_MouseDrag(to.x(), to.y());
        d->PictureBoxDensityMain_MouseUp(to.x(), to.y());
    }
    // Overlay k relative to the graph canvas.
    static QRect overlay(formGel* w, int k)
    {
        const GelShape& o = w->PanelDensityMain()->PictureBoxDensityResolve[size_t(k)];
        const QPoint c = w->PanelDensityMain()->PictureBoxDensityMain()->pos();
        return QRect(o.left - c.x(), o.top - c.y(), o.width, o.height);
    }
    // Overlay k dragged onto r (canvas pixels): moved by its middle, then its top-left and
    // bottom-right corners pulled.
    static void place(formGel* w, int k, const QRect& r)
    {
        const int gh = w->PanelDensityMain()->PictureBoxDensityMain()->height();
        QRect o = overlay(w, k);
        const QPoint middle(o.left() + o.width() / 2, o.top() + o.height() / 2);
        drag(w, middle, middle + QPoint(r.left() - o.left(), std::min(r.top(), gh - o.height() - 1) - o.top()));
        o = overlay(w, k);
        drag(w, o.topLeft(), QPoint(r.left(), r.top()));
        o = overlay(w, k);
        drag(w, QPoint(o.left() + o.width(), o.top() + o.height()), QPoint(r.left() + r.width(), r.top() + r.height()));
    }
    // Canvas rectangle of an overlay over band b of the current lane: as wide as the band's
    // Gaussian needs for its area to be the overlay's share of the box, from level to its peak.
    static QRect overBand(formGel* w, const GaussBand& b, double level)
    {
        const geldensity::GraphFrame f = w->DensityFrame();
        const double height = b.volume * kLaneWidth / (b.sigma * std::sqrt(2 * M_PI));
        const double half = std::sqrt(2 * M_PI) / double(w->sGaussianPercentage) * b.sigma / 2;
        // A row's pixel holds the band over [row, row + 1]: its samples centre half a row early.
        const double c = b.centre - 0.5;
        // The width is the whole number of columns nearest the Gaussian's, centred on it (two
        // edges rounded apart would be up to a column off, 4 % of a narrow band's box).
        const double columns = 2 * half * f.width / f.xdif;
        const int width = geldensity::CInt(columns);
        const int left = geldensity::CInt(geldensity::PixelX(f, float(c)) - width / 2.0 + 0.001);
        const int top = geldensity::PixelY(f, float(level + height)), bottom = geldensity::PixelY(f, float(level));
        return QRect(left, top, width, bottom - top);
    }
    static void key(formGel* w, int code) { w->Event_KeyDown(QString(QChar(code))); }

    // The view as it stands outside Resolve Peaks.
    static void expectRestored(formGel* w)
    {
        PanelDensityMainx* d = w->PanelDensityMain();
        PanelGelToolsDensityx* tools = w->PanelGelToolsDensity();
        EXPECT_FALSE(w->bDensityResolveFlag);
        EXPECT_EQ(modGeneral::iKKFlag, 0);
        EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify"));
        for (QWidget* b : std::initializer_list<QWidget*>{tools->ButtonDensityQuantify(), tools->ButtonDensityStep(),
                                                          tools->ButtonDensityResolve(), tools->ButtonDensityCopyScreen()})
            EXPECT_TRUE(b->isEnabled());
        EXPECT_FALSE(w->PanelDensityBottom()->isHidden());
        EXPECT_TRUE(w->PanelGelMessageMain()->isHidden());
        for (int k = 1; k <= 3; ++k)
            EXPECT_FALSE(d->PictureBoxDensityResolve.isLive(k));
        for (int k = 1; k <= w->iPeakCount; ++k) {
            EXPECT_TRUE(d->LineShapeDensityBaseline[size_t(k)].visible);
            EXPECT_TRUE(d->RectangleShapeDensityDragBox2[size_t(k)].visible);
            EXPECT_EQ(d->LabelDensityPeakName[size_t(k)].textColour, parity(k));
            EXPECT_EQ(w->PanelDensitySide()->RectangleShapeDensitySide[size_t(k)].border, parity(k));
            EXPECT_EQ(d->LineShapeDensityBaseline[size_t(k)].border, parity(k));
        }
    }

    // The lane's profile level under its bands (its lowest sample).
    static double level(formGel* w)
    {
        const auto& y = w->sDensityLaneY[size_t(w->iSegBoxIndex)];
        const int n = w->iDensityLaneN[size_t(w->iSegBoxIndex)];
        return *std::min_element(y.begin() + 1, y.begin() + 1 + n);
    }
};

TEST_F(GelResolveWindowTest, EnterWithoutMovesAndEscAfterMovesLeaveThePeaks)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{110, 4, 1200}, {124, 4, 800}, {190, 4, 900}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 1);
    ASSERT_GT(w->iPeakCount, 0);
    const auto before = baselines(w);
    const int count = w->iPeakCount;
    PanelGelToolsDensityx* tools = w->PanelGelToolsDensity();
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        // The wait: the prompt, the tools off but Add and Help, the peaks dimmed without lines.
        EXPECT_TRUE(g->LabelGelMessageMain()->text().startsWith(
            QStringLiteral("Drag and Resize the Gaussian Overlay Peaks from the left margin") + QChar(13)
            + QStringLiteral(" of the density profile")));
        EXPECT_FALSE(g->PanelGelMessageMain()->isHidden());
        EXPECT_TRUE(g->PanelDensityBottom()->isHidden());
        EXPECT_FALSE(tools->ButtonDensityQuantify()->isEnabled());
        EXPECT_FALSE(tools->ButtonDensitySaveXY()->isEnabled());
        EXPECT_TRUE(tools->ButtonDensityAdd()->isEnabled());
        EXPECT_TRUE(tools->ButtonDensityHelp()->isEnabled());
        EXPECT_TRUE(g->cDefautButton.isEmpty());
        EXPECT_FALSE(g->PanelDensityMain()->LineShapeDensityBaseline[1].visible);
        EXPECT_EQ(g->PanelDensityMain()->LabelDensityPeakName[1].textColour, QColor(169, 169, 169));
        EXPECT_EQ(overlay(g, 2), QRect(2, 33, 30, 30));
        key(g, 13);
    }));
    EXPECT_EQ(w->iPeakCount, count);
    EXPECT_EQ(baselines(w), before);
    expectRestored(w);
    // Esc after the overlays were moved over the pair.
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        place(g, 1, overBand(g, lanes[0][0], level(g)));
        place(g, 2, overBand(g, lanes[0][1], level(g)));
        EXPECT_TRUE(g->bDensityBoxMovedFlag[1]);
        EXPECT_TRUE(g->bDensityBoxMovedFlag[2]);
        EXPECT_FALSE(g->bDensityBoxMovedFlag[3]);
        key(g, 27);
    }));
    EXPECT_EQ(baselines(w), before);
    expectRestored(w);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelResolveWindowTest, OverlappingBandPairsSplitIntoPeaksOfTheirVolumes)
{
    // Pairs of sigma 4 from slight (5 sigma, 20 rows apart) to strong (2 sigma, 8 rows)
    // overlap, equal and 2 : 1 either way.
    struct Pair {
        double separation, left, right;  // volumes
    };
    const std::vector<std::vector<Pair>> gels = {{{8, 1000, 1000}, {12, 1000, 1000}, {16, 1000, 1000}},
                                                 {{20, 1000, 1000}, {8, 1200, 600}, {12, 600, 1200}},
                                                 {{16, 1200, 600}, {20, 600, 1200}, {10, 1200, 600}}};
    // Lanes shorter than the graph is wide (about two columns to a row), and longer (about 1.2
    // rows to a column), where a divider settled to a column misses its row.
    for (const int bottom : {kBottom, 590}) {
        double sum = 0, worstOfAll = 0;
        int bands = 0;
        for (const auto& pairs : gels) {
            std::vector<std::vector<GaussBand>> lanes;
            for (const Pair& p : pairs)
                lanes.push_back(
                    {{154 - p.separation / 2, 4, p.left}, {154 + p.separation / 2, 4, p.right}, {210, 4, 700}});
            formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }, bottom + 10), 3, false, bottom);
            for (size_t lane = 0; lane < lanes.size(); ++lane) {
                ASSERT_EQ(w->iSegBoxIndex, int(lane) + 1);
                const std::vector<GaussBand>& bandsOf = lanes[lane];
                ASSERT_TRUE(resolve(w, [&](formGel* g) {
                    place(g, 1, overBand(g, bandsOf[0], level(g)));
                    place(g, 2, overBand(g, bandsOf[1], level(g)));
                    key(g, 13);
                }));
                expectRestored(w);
                // The pair's peaks, one per band, named and coloured by their numbers.
                std::vector<int> found;
                for (int b = 0; b < 2; ++b)
                    for (int k = 1; k <= w->iPeakCount; ++k)
                        if (bandsOf[size_t(b)].centre >= w->densityBaselines[size_t(k)].x1
                            && bandsOf[size_t(b)].centre <= w->densityBaselines[size_t(k)].x2)
                            found.push_back(k);
                ASSERT_EQ(found.size(), 2u);
                ASSERT_EQ(found[1], found[0] + 1);
                PanelDensityMainx* d = w->PanelDensityMain();
                for (int k = 1; k <= w->iPeakCount; ++k) {
                    const QString name = modGel::cSegName[size_t(lane + 1)] + QStringLiteral("-") + w->myCStr(k);
                    EXPECT_EQ(d->LabelDensityPeakName[size_t(k)].text, name);
                    EXPECT_EQ(w->PanelDensitySide()->LabelDensitySide[size_t(k)].text, name);
                    EXPECT_EQ(d->RectangleShapeDensityDragBox1[size_t(k)].fill, parity(k));
                    EXPECT_TRUE(d->LineShapeDensityBaseline[size_t(k)].visible);
                    if (k > 1)
                        EXPECT_LE(d->LineShapeDensityBaseline[size_t(k - 1)].x2,
                                  d->LineShapeDensityBaseline[size_t(k)].x1);
                }
                // The two windows meet: their peaks share one end, each baseline level.
                const GelShape &a = d->LineShapeDensityBaseline[size_t(found[0])],
                               &b = d->LineShapeDensityBaseline[size_t(found[1])];
                EXPECT_LE(b.x1 - a.x2, 1);
                EXPECT_EQ(w->densityBaselines[size_t(found[0])].x2, w->densityBaselines[size_t(found[1])].x1);
                EXPECT_EQ(a.y1, a.y2);
                // Quantify measures them against the truth.
                const int first = w->iPeakIndex + 1;
                w->ButtonDensityQuantify_ClickMethod();
                EXPECT_EQ(modGel::iDensityNumPeak[lane + 1], w->iPeakCount);
                // The lane's block of the store holds the new peaks' baselines.
                for (int k = 1; k <= w->iPeakCount; ++k)
                    EXPECT_EQ(w->sDensityNumPeakX1[size_t(first - 1 + k)], w->densityBaselines[size_t(k)].x1);
                double worst = 0, mean = 0;
                for (int i = 0; i < 2; ++i) {
                    const double truth = bandsOf[size_t(i)].volume * kLaneWidth;
                    const double got = modGel::sSegPixelTotalAdj[size_t(first + found[size_t(i)] - 1)];
                    const double err = std::fabs(got - truth) / truth;
                    std::cout << "           band " << i + 1 << ": " << 100 * (got - truth) / truth << " %\n";
                    worst = std::max(worst, err);
                    mean += err / 2;
                }
                const Pair& p = pairs[lane];
                std::cout << "[ accuracy ] pair " << p.separation / 4 << " sigma apart, volumes " << p.left << " and "
                          << p.right << ": mean " << 100 * mean << " %, max " << 100 * worst << " %\n";
                sum += 2 * mean;
                worstOfAll = std::max(worstOfAll, worst);
                bands += 2;
                w->ButtonDensityQuantify_ClickMethod();
            }
            ASSERT_EQ(modGel::iGelProgressFlag, 30);
            w->iLocalExit = 1;
            w->close();
            waitGone();
        }
        std::cout << "[ accuracy ] resolved pairs on lanes of " << bottom - kTop << " rows: mean " << 100 * sum / bands
                  << " % over " << bands << " bands\n";
        EXPECT_LE(sum / bands, 0.03) << bottom - kTop << " rows";
        // A divider a whole sample from where the two areas balance moves a share of the denser
        // band's flank: half a sample is what dividing on the samples cannot avoid.
        EXPECT_LE(worstOfAll, 0.08) << bottom - kTop << " rows";
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelResolveWindowTest, ACloseDuringTheWaitCancelsAndAnErrorLeavesTheLaneWhole)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{110, 4, 1200}, {124, 4, 800}, {190, 4, 900}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 1);
    const auto before = baselines(w);
    const std::vector<float> store(w->sDensityNumPeakX1.begin(), w->sDensityNumPeakX1.begin() + 10);
    // An error while the peaks are replaced (the store refuses the new entry): Retry, and the
    // lane is as it was, the view restored.
    script.answer(4, QStringLiteral("formGel: DSDensityResolveBaselines"));
    const int index = w->iPeakIndex;
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        place(g, 1, overBand(g, lanes[0][0], level(g)));
        place(g, 2, overBand(g, lanes[0][1], level(g)));
        g->iPeakIndex = -1000;
        key(g, 13);
    }));
    w->iPeakIndex = index;
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(baselines(w), before);
    EXPECT_EQ(std::vector<float>(w->sDensityNumPeakX1.begin(), w->sDensityNumPeakX1.begin() + 10), store);
    for (int k = 1; k <= w->iPeakCount; ++k)
        EXPECT_TRUE(w->PanelDensitySide()->RectangleShapeDensitySide.isLive(k));
    EXPECT_FALSE(w->PanelDensitySide()->RectangleShapeDensitySide.isLive(w->iPeakCount + 1));
    expectRestored(w);
    // Help during the wait opens the resolve page; the wait goes on.
    script.onModal([](QWidget* page) { EXPECT_EQ(page->metaObject()->className(), QByteArray("formGelHelp")); });
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        g->PanelGelToolsDensity()->ButtonDensityHelp()->click();
        EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpToolsDensityResolve"));
        EXPECT_TRUE(g->bDensityResolveFlag);
        key(g, 27);
    }));
    expectRestored(w);
    // A close during the wait, after moving the overlays: nothing is resolved.
    QPointer<formGel> self(w);
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        place(g, 1, overBand(g, lanes[0][0], level(g)));
        place(g, 2, overBand(g, lanes[0][1], level(g)));
        g->close();
    }));
    ASSERT_TRUE(self);
    EXPECT_EQ(baselines(w), before);
    EXPECT_FALSE(w->bDensityResolveFlag);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(waitGone());
}

TEST_F(GelResolveWindowTest, ReleaseEndsEveryDragOfTheDensityView)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{60, 4, 900}, {120, 4, 900}, {180, 4, 900}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 1);
    ASSERT_EQ(w->iPeakCount, 3);
    PanelDensityMainx* d = w->PanelDensityMain();
    const QColor blue = formMain::myQBColor(modSettingsGel::iGelProfileColor3);
    // Nothing grabbed: only the button record is reset, the caption stays.
    w->ButtonGelAnalyze()->setText(QStringLiteral("kept"));
    w->iMouseButton = 1;
    w->PictureBoxDensityMain_MouseUpMethod(5, 5);
    EXPECT_EQ(w->iMouseButton, 0);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("kept"));
    // A grab on the strip highlights; the release gives every peak its colour back.
    const GelShape& m2 = w->PanelDensitySide()->RectangleShapeDensitySide[2];
    const int origin = w->PanelDensitySide()->PictureBoxDensitySide()->mapTo(w->PanelDensitySide(), QPoint()).y();
    w->iMouseButton = 1;
    w->PictureBoxDensitySide_MouseDownMethod(0, m2.top - origin);
    EXPECT_EQ(w->cDensityDragVar, QStringLiteral("21"));
    EXPECT_EQ(d->LineShapeDensityBaseline[2].border, blue);
    EXPECT_EQ(d->LineShapeDensityDragVertical1[2].border, QColor(169, 169, 169));
    w->PictureBoxDensityMain_MouseUpMethod(0, 0);
    EXPECT_TRUE(w->cDensityDragVar.isEmpty());
    EXPECT_EQ(w->iMouseButton, 0);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Lane:") + modGel::cSegName[1]);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(d->LineShapeDensityBaseline[size_t(k)].border, parity(k));
        EXPECT_EQ(d->LineShapeDensityDragVertical2[size_t(k)].border, QColor(200, 200, 200));
        EXPECT_EQ(d->LabelDensityPeakArea[size_t(k)].textColour, parity(k));
    }
    // In resolve mode the release belongs to the overlays: it ends the grab of the one
    // pressed, while the peaks' grab and colours stay.
    w->cDensityDragVar = QStringLiteral("11");
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        const QPoint middle = overlay(g, 2).center();
        d->PictureBoxDensityMain_MouseMove(middle.x(), middle.y());
        d->PictureBoxDensityMain_MouseDown(middle.x(), middle.y());
        ASSERT_EQ(g->iDensityBoxIndex, 2);
        ASSERT_TRUE(g->bSegBoxMouseDown && g->bDragMouseDown);
        const QColor dimmed = d->LineShapeDensityBaseline[1].border;
        g->iMouseButton = 2;
        g->PictureBoxDensityMain_MouseUpMethod(middle.x(), middle.y());
        EXPECT_EQ(g->cDensityDragVar, QStringLiteral("11"));
        EXPECT_EQ(g->iDensityBoxIndex, 0);
        EXPECT_FALSE(g->bSegBoxMouseDown || g->bDragMouseDown);
        EXPECT_EQ(g->iMouseButton, 0);
        EXPECT_EQ(d->LineShapeDensityBaseline[1].border, dimmed);
        key(g, 27);
    }));
    // On a quantified lane only the button record is reset.
    w->ButtonDensityQuantify_ClickMethod();
    w->iMouseButton = 1;
    w->PictureBoxDensityMain_MouseUpMethod(0, 0);
    EXPECT_EQ(w->cDensityDragVar, QStringLiteral("11"));
    EXPECT_EQ(w->iMouseButton, 0);
}

TEST_F(GelResolveWindowTest, SideStripPressesAndDragsWithinTheStripAndTheNeighbours)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{60, 4, 900}, {120, 4, 900}, {180, 4, 900}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 1);
    ASSERT_EQ(w->iPeakCount, 3);
    PanelDensitySidex* side = w->PanelDensitySide();
    PanelDensityMainx* d = w->PanelDensityMain();
    const int origin = side->PictureBoxDensitySide()->mapTo(side, QPoint()).y();
    GelShape& m = side->RectangleShapeDensitySide[2];
    // Press edges: heights 0, 1, 4 and 7 on marker 2 (the others out of reach).
    struct Press {
        int height, dy;
        const char* grab;
    } presses[] = {{0, 0, ""},   {1, 0, "21"}, {1, 1, "22"}, {4, 0, "21"}, {4, 1, "22"}, {4, 4, "22"},
                   {4, 5, ""},   {4, -1, ""},  {7, 3, "21"}, {7, 4, "22"}, {7, 8, ""}};
    const GelShape kept = m;
    for (const Press& p : presses) {
        m.height = p.height;
        w->PictureBoxDensitySide_MouseDownMethod(0, m.top - origin + p.dy);
        EXPECT_EQ(w->cDensityDragVar, QString::fromLatin1(p.grab)) << p.height << " " << p.dy;
    }
    m = kept;
    w->PictureBoxDensityMain_MouseUpMethod(0, 0);
    // A shared edge goes to the later peak's top edge.
    GelShape& m1 = side->RectangleShapeDensitySide[1];
    const GelShape kept1 = m1;
    m1.height = m.top - m1.top;
    w->PictureBoxDensitySide_MouseDownMethod(0, m.top - origin);
    EXPECT_EQ(w->cDensityDragVar, QStringLiteral("21"));
    m1 = kept1;
    // Drag the top edge of marker 2 (the left end of peak 2) in direction 1.
    const int S = side->PictureBoxDensitySide()->height(), W = w->iDensityGraphWidth;
    const int L = d->PictureBoxDensityMain()->x();
    w->iMouseButton = 1;
    const int row = m.top - origin + 2;
    w->PictureBoxDensitySide_MouseMoveMethod(0, row);
    const int expected = L + w->iDensityGraphMarginX + geldensity::CInt(double(row) * W / S);
    EXPECT_EQ(d->LineShapeDensityBaseline[2].x1, expected);
    EXPECT_TRUE(w->ButtonGelAnalyze()->text().startsWith(QStringLiteral("(")));
    // Past the neighbour's bottom edge, or mapped past its right end, is refused.
    const GelShape& b1 = d->LineShapeDensityBaseline[1];
    w->PictureBoxDensitySide_MouseMoveMethod(0, side->RectangleShapeDensitySide[1].top - origin + 2);
    EXPECT_EQ(d->LineShapeDensityBaseline[2].x1, expected);
    EXPECT_GT(d->LineShapeDensityBaseline[2].x1, b1.x2 - 1);
    // The last marker's bottom edge stops at the strip's end.
    w->PictureBoxDensityMain_MouseUpMethod(0, 0);
    GelShape& m3 = side->RectangleShapeDensitySide[3];
    w->iMouseButton = 1;
    w->PictureBoxDensitySide_MouseDownMethod(0, m3.top + m3.height - origin);
    ASSERT_EQ(w->cDensityDragVar, QStringLiteral("32"));
    w->PictureBoxDensitySide_MouseMoveMethod(0, S + 5);
    EXPECT_LE(d->LineShapeDensityBaseline[3].x2, L + w->iDensityGraphMarginX + W);
    w->PictureBoxDensitySide_MouseMoveMethod(0, S);
    EXPECT_EQ(d->LineShapeDensityBaseline[3].x2, L + w->iDensityGraphMarginX + W);
    // A contextual drag moves nothing.
    w->iMouseButton = 2;
    w->PictureBoxDensitySide_MouseMoveMethod(0, S - 20);
    EXPECT_EQ(d->LineShapeDensityBaseline[3].x2, L + w->iDensityGraphMarginX + W);
    w->PictureBoxDensityMain_MouseUpMethod(0, 0);
}

TEST_F(GelResolveWindowTest, OverlaysArePaintedAndFollowAResizeOfThePlot)
{
    formGel* w = analyze(gaussianGel({{{60, 4, 900}, {120, 4, 900}}}, [](int) { return 20.0; }), 1);
    PanelDensityMainx* d = w->PanelDensityMain();
    const Canvas* canvas = d->PictureBoxDensityMain();
    const int cx = canvas->x(), cy = canvas->y();
    d->CreateDensityShapesResolve();
    // Overlay 1 moved, 60 pixels into a plot that grows from 400 to 600 pixels wide; overlay 2 not moved.
    GelShape& o1 = d->PictureBoxDensityResolve[1];
    o1.place(cx + 10 + 60, cy + 40, 40, 30);
    w->bDensityBoxMovedFlag[1] = true;
    const GelShape o2 = d->PictureBoxDensityResolve[2];
    w->iDensityGraphWidthOld = 400;
    w->iDensityGraphWidth = 600;
    w->iDensityGraphHeightOld = w->iDensityGraphHeight;
    w->PBDrawResolveBoxes(7);
    EXPECT_EQ(o1.left, cx + 100);
    EXPECT_EQ(o1.width, 60);
    EXPECT_EQ(o1.top, cy + 40);
    EXPECT_EQ(o1.height, 30);
    EXPECT_EQ(d->PictureBoxDensityResolve[2].rect(), o2.rect());
    // The outlines in their colours, overlay 3 over overlay 2 where they meet.
    const QImage picture = w->gphDensityMainPersist.toImage();
    EXPECT_EQ(QColor(picture.pixel(100, 40)), QColor(255, 182, 193));
    EXPECT_EQ(QColor(picture.pixel(o2.left - cx, o2.top - cy)), QColor(173, 216, 230));
    EXPECT_EQ(QColor(picture.pixel(2, 66)), QColor(144, 238, 144));
    EXPECT_EQ(w->gelPen.PenColor, QColor(144, 238, 144));
    // An unchanged plot leaves a moved overlay where it is.
    w->iDensityGraphWidthOld = w->iDensityGraphWidth;
    w->PBDrawResolveBoxes(0);
    EXPECT_EQ(o1.left, cx + 100);
    d->DeleteDensityShapesResolve();
}

TEST_F(GelResolveWindowTest, HoverShowsTheDragsCursorAndDragsStayOnTheCanvas)
{
    formGel* w = analyze(gaussianGel({{{60, 4, 900}}}, [](int) { return 20.0; }), 1);
    PanelDensityMainx* d = w->PanelDensityMain();
    const int gw = d->PictureBoxDensityMain()->width();
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        d->PictureBoxDensityMain_MouseMove(17, 48);  // inside overlay 2
        EXPECT_EQ(g->iDensityBoxIndex, 2);
        EXPECT_EQ(g->iSegBoxDragType, 1);
        EXPECT_EQ(formGel::AppCursor(), Qt::SizeAllCursor);
        d->PictureBoxDensityMain_MouseMove(32, 63);  // its bottom-right corner
        EXPECT_EQ(g->iSegBoxDragType, 9);
        EXPECT_EQ(formGel::AppCursor(), Qt::SizeFDiagCursor);
        d->PictureBoxDensityMain_MouseMove(200, 200);  // no overlay
        EXPECT_EQ(g->iDensityBoxIndex, 0);
        EXPECT_EQ(formGel::AppCursor(), Qt::ArrowCursor);
        // Dragged far past the right edge: refused, then it follows once the pointer is back.
        drag(g, QPoint(17, 48), QPoint(gw + 100, 48));
        EXPECT_EQ(overlay(g, 2), QRect(2, 33, 30, 30));
        EXPECT_FALSE(g->bDensityBoxMovedFlag[2]);
        drag(g, QPoint(17, 48), QPoint(17 + gw - 32, 48));
        EXPECT_EQ(overlay(g, 2).right() + 1, gw);
        EXPECT_TRUE(g->bDensityBoxMovedFlag[2]);
        // A press away from every overlay moves nothing.
        const QRect before = overlay(g, 1);
        drag(g, QPoint(200, 200), QPoint(250, 220));
        EXPECT_EQ(overlay(g, 1), before);
        // A pressed overlay comes to the front: overlay 1 dragged down over overlay 3 covers
        // its top edge until overlay 3 is pressed.
        drag(g, QPoint(17, 15), QPoint(17, 55));
        ASSERT_EQ(overlay(g, 1).top(), 40);
        const QColor green(144, 238, 144);
        EXPECT_NE(QColor(g->gphDensityMainPersist.toImage().pixel(10, 66)), green);
        drag(g, QPoint(17, 85), QPoint(17, 85));
        EXPECT_EQ(QColor(g->gphDensityMainPersist.toImage().pixel(10, 66)), green);
        key(g, 27);
    }));
    expectRestored(w);
}

TEST_F(GelResolveWindowTest, AnOverlayWithNoPlaceAmongThePeaksChangesNothing)
{
    formGel* w = analyze(gaussianGel({{{60, 4, 900}, {120, 4, 900}}}, [](int) { return 20.0; }), 1);
    ASSERT_EQ(w->iPeakCount, 2);
    const auto before = baselines(w);
    script.answer(1, QStringLiteral("could not all be placed"));
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        // Overlay 1 pulled onto the canvas's left border, clear of every peak.
        drag(g, QPoint(17, 15), QPoint(15, 15));
        ASSERT_EQ(overlay(g, 1).left(), 0);
        key(g, 13);
    }));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(baselines(w), before);
    expectRestored(w);
}
