// The density stage end to end on generated gels: lanes of Gaussian bands whose pixels are the
// exact integrals of the band model, measured through Analyze, the automatic peaks and
// Quantify, and compared with the bands' volumes; Quantify walking two lanes; a resize and
// its reverse; a missing coefficient file.
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

#include "GelDensityStageTest.h"
#include "app/formMain.h"
#include "common/NotAFile.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelDensity.h"
#include "gel/GelPanels.h"

using namespace geldensitygels;

namespace {

const std::vector<std::vector<GaussBand>> kLanes = {
    {{50, 3, 800}, {100, 4, 1200}, {150, 5, 1500}, {200, 3.5, 600}},
    {{60, 4.5, 1000}, {115, 3, 500}, {170, 4, 1400}},
    {{45, 3, 300}, {95, 5, 1600}, {145, 4, 900}, {205, 3, 1100}},
};

struct Errors {
    double mean = 0, max = 0;
    int matched = 0, bands = 0;
};

// Each peak's relative error against the band whose centre it holds.
Errors compare(const std::vector<std::pair<std::pair<float, float>, double>>& peaks, const std::vector<GaussBand>& bands,
               Errors e = {})
{
    for (const GaussBand& b : bands) {
        ++e.bands;
        const double truth = b.volume * kLaneWidth;
        for (const auto& [span, area] : peaks)
            if (b.centre >= span.first && b.centre <= span.second) {
                const double err = std::fabs(area - truth) / truth;
                e.mean += err;
                e.max = std::max(e.max, err);
                ++e.matched;
                break;
            }
    }
    return e;
}

void report(const char* name, Errors e)
{
    e.mean /= std::max(e.matched, 1);
    std::cout << "[ accuracy ] " << name << ": " << e.matched << " of " << e.bands << " bands, mean "
              << 100 * e.mean << " %, max " << 100 * e.max << " %\n";
}

} // namespace

class GelDensityWindowTest : public GelDensityStageTest {
protected:
    // levelHolds: a level baseline can meet the bounds only on a flat background.
    void accuracy(const char* name, const std::function<double(int)>& background, bool levelHolds)
    {
        struct {
            const char* name;
            bool levelHolds;
        } c{name, levelHolds};
        formGel* w = analyze(gaussianGel(kLanes, background));
        ASSERT_GT(w->iPeakCount, 0);
        // The window's path: smoothed search, level baselines, Quantify.
        const auto measured = quantifyAll(w);
        ASSERT_EQ(measured.size(), kLanes.size());
        Errors level;
        for (size_t l = 0; l < kLanes.size(); ++l)
            level = compare(measured[l], kLanes[l], level);
        report((std::string(c.name) + ", automatic level baselines (smoothed search)").c_str(), level);
        EXPECT_EQ(level.matched, level.bands);
        // The same peaks with the baseline through their two valleys, searched on the smoothed
        // lane and on the raw lane.
        // Method A smooths over 7 samples (mode 5), Method B over 5 (mode 15); 0 searches the raw lane.
        for (int mode : {5, 15, 0}) {
            const bool smoothed = mode != 0;
            Errors valley;
            for (int lane = 1; lane <= int(kLanes.size()); ++lane) {
                const int n = w->iDensityLaneN[size_t(lane)];
                const std::span<const float> X(w->sDensityLaneX[size_t(lane)].data() + 1, size_t(n));
                const std::span<const float> Y(w->sDensityLaneY[size_t(lane)].data() + 1, size_t(n));
                std::vector<float> sx(X.begin(), X.end()), sy(Y.begin(), Y.end());
                double flatScale = 1.0;
                if (smoothed) {
                    QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
                    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                    const auto choice = geldensity::SmoothChoiceOf(mode);
                    const auto table = graphmath::ParseSavitTable(f.readAll().split('\n'), choice.skipLines);
                    geldensity::SmoothProfile(X, Y, table, choice.column, sx, sy);
                    flatScale = geldensity::SmoothedStepScale(table, choice.column);
                }
                const auto [lo, hi] = std::minmax_element(Y.begin(), Y.end());
                int width = 15;
                std::vector<std::pair<std::pair<float, float>, double>> peaks;
                for (const auto& r : geldensity::FindPeaks(sy, *hi - *lo, 0.022, width, flatScale)) {
                    const auto b = geldensity::InitialBaseline(r, sx, sy, X, Y);
                    peaks.push_back({{b.x1, b.x2}, geldensity::MeasurePeak(X, Y, b).area});
                }
                valley = compare(peaks, kLanes[size_t(lane - 1)], valley);
            }
            report((std::string(c.name) + (mode == 5    ? ", valley baselines (Method A search)"
                                           : mode == 15 ? ", valley baselines (Method B search)"
                                                        : ", valley baselines (unsmoothed search)"))
                       .c_str(),
                   valley);
            EXPECT_EQ(valley.matched, valley.bands);
            // The raw lane rises from its floor in whole gray levels times the lane width (20),
            // above the flatness step (0.005 of the range, about 12); the smoothed lane's
            // pieces of such a step are judged against the step scaled the same way. Either way
            // the trimmed ends stay at the band's foot. On the slope the valleys sit a little up
            // a band's tail.
            EXPECT_LE(valley.mean / std::max(valley.matched, 1), c.levelHolds ? 0.0077 : 0.012);
            EXPECT_LE(valley.max, 0.05);
        }
        // The level baseline takes the lower end: on a sloped floor it runs under the floor's
        // rise across the peak, and that wedge is counted (reported, not held).
        if (c.levelHolds) {
            EXPECT_LE(level.mean / std::max(level.matched, 1), 0.0077);
            EXPECT_LE(level.max, 0.05);
        }
        EXPECT_EQ(modGel::iGelProgressFlag, 30);  // the results took over after the last lane
        EXPECT_EQ(modGel::iGelNum, level.bands);
    }
};

TEST_F(GelDensityWindowTest, GaussianBandsOnAFlatBackground)
{
    accuracy("flat background", [](int) { return 20.0; }, true);
}

TEST_F(GelDensityWindowTest, GaussianBandsOnASlopedBackground)
{
    accuracy("sloped background", [](int y) { return 10.0 + 0.15 * y; }, false);
}

TEST_F(GelDensityWindowTest, QuantifyAndContinueNumberSegmentsAcrossLanesWithSharesPerLane)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{70, 4, 900}, {150, 4, 300}}, {{90, 3, 500}, {180, 5, 1500}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 2);
    ASSERT_EQ(w->iPeakCount, 2);
    Canvas* quantify = w->PanelGelToolsDensity()->ButtonDensityQuantify();
    EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify"));
    // Lane 1 measured: segments 1 and 2, its shares adding to 100, the toolbar measured.
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_TRUE(quantify->showsPicture(w->ImageDensityContinue()->backdrop()));
    EXPECT_TRUE(w->PanelGelToolsDensity()->ButtonDensityAdd()->isHidden());
    EXPECT_EQ(w->iPeakIndex, 2);
    EXPECT_EQ(modGel::iDensityNumPeak[1], 2);
    EXPECT_TRUE(modGel::bDensityStoredPeaks[1]);
    EXPECT_NEAR(modGel::sSegPixelTotalPct[1] + modGel::sSegPixelTotalPct[2], 100, 1e-3);
    EXPECT_NEAR(modGel::sSegPixelTotalPct[1], 75, 1.5);  // 900 against 300
    EXPECT_EQ(w->PanelDensityMain()->LabelDensityPeakArea[1].text, w->myCStr(qint64(std::lround(modGel::sSegPixelTotalAdj[1]))));
    EXPECT_TRUE(w->PanelDensityMain()->LabelDensityPeakArea[1].visible);
    // Continue: lane 2 found anew; its peaks become segments 3 and 4.
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_TRUE(quantify->showsPicture(w->ImageDensityQuantify()->backdrop()));
    ASSERT_EQ(w->iPeakCount, 2);
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_EQ(w->iPeakIndex, 4);
    EXPECT_NEAR(modGel::sSegPixelTotalPct[3] + modGel::sSegPixelTotalPct[4], 100, 1e-3);
    EXPECT_NEAR(modGel::sSegPixelTotalPct[4], 75, 1.5);  // 1500 against 500
    EXPECT_NEAR(modGel::sSegPixelTotalAdj[4], 1500.0 * kLaneWidth, 0.05 * 1500 * kLaneWidth);
    // The lane's extent on the image: the first array holds the larger row.
    EXPECT_GT(w->iDensityLCPArray[4], w->iDensityRCPArray[4]);
    EXPECT_NEAR((w->iDensityLCPArray[4] + w->iDensityRCPArray[4]) / 2.0, 180, 3);
    // The store holds both lanes end to end, in profile units.
    EXPECT_NEAR(w->sDensityNumPeakX1[1], w->densityBaselines[1].x1 - 0, 200);
    EXPECT_NEAR((w->sDensityNumPeakX1[4] + w->sDensityNumPeakX2[4]) / 2, 180, 15);
    // Continue on the last lane: the results take over.
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_EQ(w->iPeakCount, 0);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelDensityWindowTest, ReturnPressesTheDefaultButtonWhileTheDensityToolbarShows)
{
    const std::vector<std::vector<GaussBand>> lanes = {{{70, 4, 900}, {150, 4, 300}}, {{90, 3, 500}, {180, 5, 1500}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 2);
    ASSERT_EQ(w->iPeakCount, 2);
    Canvas* quantify = w->PanelGelToolsDensity()->ButtonDensityQuantify();
    // The key as the focused Quantify button receives it.
    auto press = [&](int qtKey) {
        QKeyEvent ev(QEvent::KeyPress, qtKey, Qt::NoModifier, qtKey == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QCoreApplication::sendEvent(quantify, &ev);
    };
    ASSERT_TRUE(w->PanelGelToolsDensity()->isVisibleTo(w));
    // Lane 1 measured by Return; the lane is still edited, so the waits see the key too.
    modGeneral::iKKFlag = 0;
    press(Qt::Key_Return);
    EXPECT_EQ(w->iPeakIndex, 2);
    EXPECT_TRUE(quantify->showsPicture(w->ImageDensityContinue()->backdrop()));
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    // Continue by Return: lane 2 found anew.
    press(Qt::Key_Return);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    ASSERT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(w->cDefautButton, QStringLiteral("ButtonDensityQuantify"));
    // Emptied (as a command waiting for a click leaves it) or naming another button: Return
    // only ends a wait.
    for (const QString& name : {QString(), QStringLiteral("ButtonDensityStep")}) {
        w->cDefautButton = name;
        modGeneral::iKKFlag = 0;
        press(Qt::Key_Return);
        EXPECT_EQ(w->iPeakIndex, 2);
        EXPECT_TRUE(quantify->showsPicture(w->ImageDensityQuantify()->backdrop()));
        EXPECT_EQ(modGeneral::iKKFlag, 1);
    }
    w->cDefautButton = QStringLiteral("ButtonDensityQuantify");
    press(Qt::Key_Return);
    EXPECT_EQ(w->iPeakIndex, 4);
    // Continue on the last lane: the results take over and the key ends no wait.
    modGeneral::iKKFlag = 0;
    press(Qt::Key_Return);
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    EXPECT_TRUE(w->cDefautButton.isEmpty());
    EXPECT_FALSE(w->PanelGelToolsDensity()->isVisibleTo(w));
    // The toolbar hidden, the name alone presses nothing.
    w->cDefautButton = QStringLiteral("ButtonDensityQuantify");
    w->Event_KeyDown(QString(QChar(13)));
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_TRUE(script.messages().empty());

    // Esc in the results hides a calibration graph and puts the results text back.
    script.answer(1, QStringLiteral("Concentration"));
    w->ButtonResultsConcent_ClickMethod();
    ASSERT_EQ(w->iGelCalibrationCurveFlag, 1);
    EXPECT_TRUE(w->LabelGelMessageResults()->text().startsWith(QStringLiteral("To enter Concentration Values:")));
    w->Event_KeyDown(QString(QChar(27)));
    EXPECT_EQ(w->iGelCalibrationCurveFlag, 0);
    EXPECT_TRUE(w->LabelGelMessageResults()->text().startsWith(QStringLiteral("Results:")));
    w->LabelGelMessageResults()->setText(QStringLiteral("kept"));
    w->Event_KeyDown(QString(QChar(27)));
    EXPECT_EQ(w->LabelGelMessageResults()->text(), QStringLiteral("kept"));
}

TEST_F(GelDensityWindowTest, AResizeAndItsReverseLeaveBaselinesAndAreasUnchanged)
{
    formGel* w = analyze(gaussianGel(kLanes, [](int y) { return 10.0 + 0.15 * y; }), 1);
    ASSERT_GT(w->iPeakCount, 1);
    w->ButtonDensityQuantify_ClickMethod();
    PanelDensityMainx* d = w->PanelDensityMain();
    auto lines = [&] {
        std::vector<std::array<int, 4>> out;
        for (int i = 1; i <= w->iPeakCount; ++i) {
            const GelShape& l = d->LineShapeDensityBaseline[size_t(i)];
            out.push_back({l.x1, l.y1, l.x2, l.y2});
        }
        return out;
    };
    auto areas = [&] {
        std::vector<double> out;
        for (int p = 1; p <= w->iPeakIndex; ++p)
            out.push_back(modGel::sSegPixelTotalAdj[size_t(p)]);
        return out;
    };
    // The panel is not on screen: its controls take each size it is given as they would when
    // shown.
    d->anchorSet().apply();
    w->PBDrawMain();  // the sizes of this redraw become the previous sizes
    const auto lines0 = lines();
    const auto areas0 = areas();
    const QSize size = d->size();
    const int width0 = w->iDensityGraphWidth;
    // 400 -> 250 -> 400 pixels once moved an end 7 -> 4 -> 6.
    for (int width : {size.width() * 5 / 8, size.width() / 3, size.width()}) {
        d->resize(width, size.height());
        d->anchorSet().apply();
        w->PBDrawMain();
        EXPECT_EQ(w->iDensityGraphWidth == width0, width == size.width());
        EXPECT_TRUE(w->PanelGelToolsDensity()->ButtonDensityQuantify()->showsPicture(w->ImageDensityContinue()->backdrop()));
        EXPECT_EQ(areas(), areas0);
    }
    EXPECT_EQ(w->iDensityGraphWidth, width0);
    EXPECT_EQ(lines(), lines0);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelDensityWindowTest, AMissingCoefficientFileIsReportedAndTheRawLaneSearched)
{
    formGel* w = openGel(gaussianGel(kLanes, [](int) { return 20.0; }));
    makeBox(w, kLaneLeft[0], kTop, kLaneLeft[0] + kLaneWidth, kBottom);
    QTemporaryDir empty;
    modSettingsGeneralOperating::ApplicationFolderItemMain = empty.path();
    script.answer(4, QStringLiteral("formGel: DSDensitySmooth"));
    w->ButtonGelAnalyze()->click();
    if (w->iPeakCount == 0 && !modGel::bDensityStoredPeaks[1])
        w->DSDensityFindPeaks();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.messages()[0].text.contains(QStringLiteral("formGel: DSDensitySmooth")));
    // The lane's own profile, unsmoothed: all four bands found.
    EXPECT_EQ(w->iDensitySmoothVar, w->iDensityLaneN[1]);
    EXPECT_EQ(w->sDensityTempLaneY[40], w->sDensityLaneY[1][40]);
    EXPECT_EQ(w->iPeakCount, 4);
}

// A coefficient file that is no file is refused at once, in bounded memory, as a missing one
// is; a link to the file smooths as the file itself does.
TEST_F(GelDensityWindowTest, ACoefficientFileThatIsNoFileIsRefusedAtOnce)
{
    QFile shipped(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    const QImage gel = gaussianGel(kLanes, [](int) { return 20.0; });
    for (const notafile::Case& c : notafile::Cases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Application Data")));
        const QString file = folder.filePath(QStringLiteral("Application Data/Plxsavit.txt"));
        ASSERT_TRUE(notafile::Make(c.kind, file, good));
        const notafile::Shape before = notafile::ShapeOf(file);
        modSettingsGeneralOperating::ApplicationFolderItemMain = folder.path();
        formGel* w = openGel(gel);
        makeBox(w, kLaneLeft[0], kTop, kLaneLeft[0] + kLaneWidth, kBottom);
        const size_t shown = script.messages().size();
        if (c.refused)
            script.answer(4, QStringLiteral("formGel: DSDensitySmooth"));
        long growthKB = 0;
        {
            notafile::BoundedRun run(std::string("smoothing with ") + c.name, file);
            w->ButtonGelAnalyze()->click();
            if (w->iPeakCount == 0 && !modGel::bDensityStoredPeaks[1])
                w->DSDensityFindPeaks();
            growthKB = run.PeakGrowthKB();
        }
        EXPECT_LT(growthKB, notafile::kMaxGrowthKB);
        EXPECT_EQ(script.messages().size(), shown + (c.refused ? 1 : 0));
        // Method A drops three samples at either end of a smoothed lane.
        EXPECT_EQ(w->iDensitySmoothVar, w->iDensityLaneN[1] - (c.refused ? 0 : 6));
        EXPECT_EQ(w->iPeakCount, 4);
        EXPECT_EQ(notafile::ShapeOf(file), before);
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(GelDensityWindowTest, AreasArePaintedInThePeakColourOverTheTint)
{
    formGel* w = analyze(gaussianGel({{{120, 5, 1500}}}, [](int) { return 20.0; }), 1);
    ASSERT_EQ(w->iPeakCount, 1);
    w->ButtonDensityQuantify_ClickMethod();
    const QImage g = w->gphDensityMainPersist.toImage();
    const geldensity::GraphFrame f = w->DensityFrame();
    const int x = geldensity::PixelX(f, 120);
    const int base = geldensity::PixelY(f, w->densityBaselines[1].y1);
    const int top = geldensity::PixelY(f, w->sDensityLaneY[1][110]);  // row 120 is sample 110
    // Peak colour from the curve down to the baseline, the tint from there to the bottom edge.
    EXPECT_EQ(QColor(g.pixel(x, (top + base) / 2)), formMain::myQBColor(12));
    EXPECT_EQ(QColor(g.pixel(x, (base + 2 * f.marginY + f.height) / 2)), QColor(255, 191, 191));
    EXPECT_EQ(w->gelPen.PenColor, QColor(0, 0, 0));
    EXPECT_EQ(w->PanelDensityMain()->LabelDensityPeakArea[1].top, w->PanelDensityMain()->PictureBoxDensityAreaLabels()->geometry().top() - 1);
}

TEST_F(GelDensityWindowTest, ALaneMostlyHighWarnsOnceAndLevelsBaselinesWithTheirUpperEnds)
{
    // A light gel whose two lanes are dark (high) almost all along, with two light dips:
    // peaks that point down.
    QImage gel = plainGel();
    {
        QPainter p(&gel);
        for (int l = 0; l < 2; ++l) {
            const int x = kLaneLeft[l] - 2;
            p.fillRect(QRect(x, 0, kLaneWidth + 6, 250), QColor(55, 55, 55));
            p.fillRect(QRect(x, 81, kLaneWidth + 6, 15), QColor(225, 225, 225));
            p.fillRect(QRect(x, 151, kLaneWidth + 6, 19), QColor(225, 225, 225));
        }
    }
    formGel* w = openGel(gel);
    makeBox(w, kLaneLeft[0], kTop, kLaneLeft[0] + kLaneWidth, kBottom);
    makeBox(w, kLaneLeft[1], kTop, kLaneLeft[1] + kLaneWidth, kBottom);
    script.answer(1, QStringLiteral("Positive|Negative Setting"));
    w->ButtonGelAnalyze()->click();
    if (w->iPeakCount == 0 && !modGel::bDensityStoredPeaks[1])
        w->DSDensityFindPeaks();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.messages()[0].text.startsWith(QStringLiteral("Warning! If the peaks go down")));
    EXPECT_TRUE(w->bPeakDirectionFlag);
    EXPECT_EQ(modGeneral::iWarningTemp12, 1);
    ASSERT_GT(w->iPeakCount, 0);
    for (int p = 1; p <= w->iPeakCount; ++p) {
        const auto& b = w->densityBaselines[size_t(p)];
        EXPECT_EQ(b.y1, b.y2);
        EXPECT_GT(b.y1, 3000);  // the upper end: the dark floor, not the light dip
    }
    // The next lane draws without a second warning.
    w->ButtonDensityQuantify_ClickMethod();
    w->ButtonDensityQuantify_ClickMethod();
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(script.messages().size(), 1u);
}

TEST_F(GelDensityWindowTest, SegmentAndStoreLimitsAreCheckedBeforeAnythingIsWritten)
{
    formGel* w = analyze(gaussianGel(kLanes, [](int) { return 20.0; }), 2);
    ASSERT_EQ(w->iPeakCount, 4);
    Canvas* quantify = w->PanelGelToolsDensity()->ButtonDensityQuantify();
    // 1998 segments measured before: four more do not fit the 2000 the results hold.
    w->iPeakIndex = 1998;
    script.answer(1, QStringLiteral("Quantify Peaks"));
    w->DSDensityFindArea();
    EXPECT_EQ(w->iPeakIndex, 1998);
    EXPECT_TRUE(quantify->showsPicture(w->ImageDensityQuantify()->backdrop()));
    EXPECT_EQ(modGel::sSegPixelTotalAdj[1999], 0.0);
    w->iPeakIndex = 0;
    // The store holds 4000 peaks: with 3998 kept for lane 2 only two of lane 1's are kept.
    for (int p = 1; p <= w->iPeakCount; ++p)
        w->DeleteDensityShapes(p);
    w->iPeakCount = 0;
    modGel::iDensityNumPeak[2] = 3998;
    script.answer(1, QStringLiteral("Automatic Peak Find"));
    w->DSDensityFindPeaks();
    EXPECT_EQ(w->iPeakCount, 2);
    EXPECT_EQ(script.messages().size(), 2u);
}
