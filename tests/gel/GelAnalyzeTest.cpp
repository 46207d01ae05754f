// The Analyze button: the checks before measuring (no boxes, background caution,
// boxes past the image or without area), the sequence lanes' order, measuring
// segments and lanes on generated gels, and leaving the window while measuring.
#include <QAction>
#include <QTimer>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "common/modSettingsWarning.h"
#include "gel/GelMeasure.h"
#include "gel/GelPanels.h"

namespace {

const QChar CR(13);

// Light gel (230) with dark bands: the window reads it as a positive image, so a
// pixel's value is 255 - gray (background 25).
QImage bandGel(const std::vector<gelimages::Band>& bands = {})
{
    return gelimages::gel(299, 250, QColor(230, 230, 230), bands);
}

struct Edges {
    std::vector<int> l, t, r, b;
    explicit Edges(const std::vector<std::array<int, 4>>& boxes)
    {
        l = t = r = b = {0};
        for (const auto& e : boxes) {
            l.push_back(e[0]);
            t.push_back(e[1]);
            r.push_back(e[2]);
            b.push_back(e[3]);
        }
    }
    gelmeasure::Boxes boxes() const { return {l.data(), t.data(), r.data(), b.data()}; }
    int n() const { return int(l.size()) - 1; }
};

void press(formGel* w) { w->ButtonGelAnalyze()->click(); }

} // namespace

// ---------------------------------------------------------------- plain rules

TEST(GelAnalyze, SequenceLettersFollowTheLeftEdges)
{
    struct Case {
        const char* what;
        std::vector<std::array<int, 4>> boxes;
        std::vector<QString> names;
        std::vector<QString> expected; // entries 1 upwards
    };
    const Case cases[] = {
        {"drawn right to left", {{200, 0, 210, 9}, {150, 0, 160, 9}, {100, 0, 110, 9}, {50, 0, 60, 9}},
         {"G", "A", "T", "C"}, {"C", "T", "A", "G"}},
        {"a lane at the left edge", {{200, 0, 210, 9}, {0, 0, 10, 9}, {100, 0, 110, 9}},
         {"G", "A", "T"}, {"A", "T", "G"}},
        {"equal edges keep box order", {{30, 0, 40, 9}, {0, 0, 10, 9}, {30, 0, 35, 9}, {0, 0, 4, 9}},
         {"Gx", "Ay", "Tz", "Cw"}, {"A", "C", "G", "T"}},
        {"six lanes: room for five", {{60, 0, 1, 1}, {50, 0, 1, 1}, {40, 0, 1, 1}, {30, 0, 1, 1}, {20, 0, 1, 1},
                                      {10, 0, 1, 1}},
         {"1", "2", "3", "4", "5", "6"}, {"6", "5", "4", "3", "2"}},
    };
    for (const Case& c : cases) {
        const Edges e(c.boxes);
        std::vector<QString> names{QString()};
        names.insert(names.end(), c.names.begin(), c.names.end());
        const auto letters = gelmeasure::LeftToRightLetters(e.boxes(), names.data(), e.n());
        EXPECT_TRUE(letters[0].isEmpty()) << c.what;
        for (std::size_t k = 1; k < letters.size(); ++k)
            EXPECT_EQ(letters[k], k <= c.expected.size() ? c.expected[k - 1] : QString()) << c.what << " entry " << k;
    }
}

TEST(GelAnalyze, BoxChecksFindTheBoxesThatCannotBeMeasured)
{
    // 300 x 200 image: an edge on the image's width or height is inside.
    const Edges e({{0, 0, 300, 200},   // 1 fills the image
                   {-1, 5, 10, 20},    // 2 left of the image
                   {5, 5, 301, 20},    // 3 one past the right
                   {5, -1, 10, 20},    // 4 above
                   {5, 5, 10, 201},    // 5 one past the bottom
                   {7, 7, 7, 9},       // 6 no width
                   {7, 7, 8, 8}});     // 7 one pixel each way
    EXPECT_EQ(gelmeasure::OutsideBoxes(e.boxes(), e.n(), 300, 200), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(gelmeasure::SizelessBoxes(e.boxes(), e.n()), (std::vector<int>{6}));
    const Edges flat({{7, 9, 8, 9}});
    EXPECT_EQ(gelmeasure::SizelessBoxes(flat.boxes(), 1), (std::vector<int>{1}));

    EXPECT_TRUE(gelmeasure::BoxesVary(Edges({{0, 0, 10, 10}}).boxes(), 1));
    EXPECT_FALSE(gelmeasure::BoxesVary(Edges({{0, 0, 10, 10}, {50, 60, 60, 70}}).boxes(), 2));
    EXPECT_TRUE(gelmeasure::BoxesVary(Edges({{0, 0, 10, 10}, {50, 60, 60, 70}, {0, 0, 10, 11}}).boxes(), 3));
}

TEST(GelAnalyze, BoxRowsAndTheirColumns)
{
    using gelmeasure::Row;
    auto same = [](const std::vector<Row>& got, const std::vector<Row>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].y, want[i].y) << i;
            EXPECT_EQ(got[i].q, want[i].q) << i;
            EXPECT_EQ(got[i].x0, want[i].x0) << i;
            EXPECT_EQ(got[i].x1, want[i].x1) << i;
        }
    };
    // L 10, T 20, R 14, B 23: columns 11 to 14 on rows 21 to 23, top down or bottom up:
    // one box, one set of pixels; the direction sets the order and the row positions.
    same(gelmeasure::BoxRows(false, 10, 20, 14, 23, 1, 1, 300, 500),
         {{21, 21, 11, 14}, {22, 22, 11, 14}, {23, 23, 11, 14}});
    same(gelmeasure::BoxRows(false, 10, 20, 14, 23, 1, 2, 300, 500),
         {{23, 477, 11, 14}, {22, 478, 11, 14}, {21, 479, 11, 14}});
    same(gelmeasure::BoxRows(false, 10, 20, 14, 23, 2, 1, 300, 500), {{21, 21, 11, 14}, {23, 23, 11, 14}});
    // Edges on the image's size: the row and column past it are not samples.
    same(gelmeasure::BoxRows(false, 290, 20, 300, 23, 1, 1, 300, 23), {{21, 21, 291, 299}, {22, 22, 291, 299}});
    same(gelmeasure::BoxRows(false, 290, 20, 300, 23, 1, 2, 300, 23), {{22, 1, 291, 299}, {21, 2, 291, 299}});
    // A one-pixel lane on the right edge keeps its rows, with no column inside.
    const auto edge = gelmeasure::BoxRows(false, 299, 20, 300, 22, 1, 1, 300, 500);
    ASSERT_EQ(edge.size(), 2u);
    EXPECT_LT(edge[0].x1, edge[0].x0);
    // A dot blot 10 x 10 at (0, 0): centre (5, 5), chords widest on the centre row.
    const auto dot = gelmeasure::BoxRows(true, 0, 0, 10, 10, 1, 1, 100, 100);
    ASSERT_EQ(dot.size(), 11u);
    EXPECT_EQ(dot[0].x0, 5); // the top row touches the ellipse: one column
    EXPECT_EQ(dot[0].x1, 5);
    EXPECT_EQ(dot[5].x0, 0);
    EXPECT_EQ(dot[5].x1, 10);
    EXPECT_EQ(dot[10].x0, 5);
}

TEST(GelAnalyze, YPositionIsTheLargestRowOrTheMiddleOfItsRun)
{
    gelmeasure::YPosition first(1);
    for (auto [q, t] : {std::pair{11, 5.f}, {12, 9.f}, {13, 7.f}, {14, 9.f}})
        first.addRow(q, t);
    EXPECT_EQ(first.finish(14), 12.f); // the first of two equal maxima, not adjacent

    gelmeasure::YPosition run(1);
    for (auto [q, t] : {std::pair{11, 5.f}, {12, 9.f}, {13, 9.f}, {14, 9.f}, {15, 9.f}, {16, 2.f}})
        run.addRow(q, t);
    EXPECT_EQ(run.finish(16), 13.5f);

    gelmeasure::YPosition empty(1);
    for (int q = 30; q <= 40; ++q)
        empty.addRow(q, 0.f);
    EXPECT_EQ(empty.finish(40), 40.f); // nothing above 0: the far end
}

TEST(GelAnalyze, SegmentResultsPercentagesOverAllBoxes)
{
    std::vector<double> size{0, 100, 200, 300}, raw{0, 300, 100, -100}, back(4, 7.0), adj(4);
    std::vector<float> pct(4, -1.f), sizePct(4, -1.f);
    gelmeasure::SegmentArrays a{size.data(), raw.data(), back.data(), adj.data(), pct.data(), sizePct.data()};
    gelmeasure::SegmentResults(a, 3, 1, 0.0f);
    EXPECT_EQ(back[1], 0.0);
    EXPECT_EQ(adj[3], -100.0);
    EXPECT_FLOAT_EQ(pct[1], 100.f);
    EXPECT_FLOAT_EQ(pct[2], 100.f / 3.f);
    EXPECT_FLOAT_EQ(pct[3], -100.f / 3.f);
    EXPECT_FLOAT_EQ(sizePct[3], 50.f);

    // Kinds 3 and 4 keep the boxes' own backgrounds; a total sum not above 0 keeps the old percentages.
    back = {0, 400, 100, 0};
    std::fill(pct.begin(), pct.end(), -1.f);
    gelmeasure::SegmentResults(a, 3, 4, 2.0f);
    EXPECT_EQ(adj[1], -100.0);
    EXPECT_EQ(pct[1], -1.f);
    EXPECT_FLOAT_EQ(sizePct[1], 100.f / 6.f);
    // Kind 2 with an average of 2: sizes 100, 200 and 300 give 200, 400 and 600.
    gelmeasure::SegmentResults(a, 3, 2, 2.0f);
    EXPECT_EQ(back[1], 200.0);
    EXPECT_EQ(back[3], 600.0);
}

// ---------------------------------------------------------------- the button

TEST_F(GelWindowTest, AnalyzeWithoutBoxesAsksForThem)
{
    formGel* w = openGel(bandGel());
    w->TimerHighlight()->setEnabled(false);
    script.answer(1, QStringLiteral("Segment Analysis"));
    press(w);
    auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Segment boxes must be drawn before Analysis can begin."));
    EXPECT_EQ(msgs[0].code, 64);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Analyze"));
    EXPECT_TRUE(w->TimerHighlight()->enabled());

    // A press while measuring does nothing.
    modGel::iGelProgressFlag = 10;
    press(w);
    EXPECT_EQ(script.messages().size(), 1u);
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, BackgroundCautionYesNoCancel)
{
    modSettingsGel::iGelBackCorrectionSegment = 1; // no correction
    formGel* w = openGel(bandGel({{QRect(40, 60, 20, 20), QColor(30, 30, 30)}}));
    ASSERT_EQ(modSettingsGel::iGelNegative, 1);
    ASSERT_EQ(modGel::iGelBackCorrection, 1);
    makeBox(w, 30, 50, 70, 90);
    makeBox(w, 100, 50, 130, 90); // of another size: the corners are read

    // No: back to drawing, the caution is not raised again for this image.
    script.answer(7, QStringLiteral("Segment Background Caution"));
    press(w);
    auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].code, 35);
    EXPECT_TRUE(msgs[0].text.startsWith(
        QStringLiteral("Caution: The Segment boxes are of varying sizes and the average pixel values at the edge of "
                       "the Segment boxes indicate that the Background for this image may not be zero (Average "
                       "Value: 25).")
        + CR + CR + QStringLiteral("No Background Correction was selected")));
    EXPECT_TRUE(msgs[0].text.endsWith(QStringLiteral("Yes - Continue Analysis") + CR
                                      + QStringLiteral("No - Backup to Segment Drawing") + CR
                                      + QStringLiteral("Cancel - Continue Analysis and Disable this Message "
                                                       "Permanently")));
    EXPECT_EQ(w->iTestBackgroundFlag, 99);
    EXPECT_EQ(modGeneral::iWarningTemp13, 1);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_TRUE(w->TimerHighlight()->enabled());

    // The next press goes straight on to measuring and the results.
    press(w);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Exit Analysis"));
    EXPECT_EQ(modSettingsWarning::iWarningPerm3, 0);
}

TEST_F(GelWindowTest, BackgroundCautionAnswersThatGoOn)
{
    struct Case {
        int answer;
        int perm;
    };
    for (const Case c : {Case{6, 0}, Case{2, 1}}) {
        resetAllGlobals();
        SetUp();
        modSettingsGel::iGelBackCorrectionSegment = 1;
        formGel* w = openGel(bandGel());
        makeBox(w, 30, 50, 70, 90); // one box: always examined, the one-box sentence
        script.answer(c.answer, QStringLiteral("Segment Background Caution"));
        press(w);
        ASSERT_FALSE(script.messages().empty());
        EXPECT_TRUE(script.messages().back().text.startsWith(
            QStringLiteral("The average pixel values at the edge of the Segment box indicates that the Background "
                           "for this image may not be zero (Average Value: 25).")));
        EXPECT_EQ(modSettingsWarning::iWarningPerm3, c.perm) << c.answer;
        EXPECT_EQ(modGel::iGelProgressFlag, 30) << c.answer;
        TearDown();
    }
}

TEST_F(GelWindowTest, BackgroundCautionFromAnAverageAbove2)
{
    // Two boxes of different sizes on a background of value 2 (gray 253); some of their eight
    // corners raised to 3 (gray 252). The average is rounded half away from zero first.
    const QPoint corners[] = {{100, 50}, {130, 50}, {100, 90}, {130, 90}};
    struct Case {
        const char* what;
        int background;
        int raised; // of box 2's corners
        bool caution;
    } cases[] = {
        {"every corner 2", 253, 0, false},
        {"three corners 3: 2.375", 253, 3, false},
        {"four corners 3: 2.5", 253, 4, true},
        {"every corner 3", 252, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllGlobals();
        SetUp();
        modSettingsGel::iGelBackCorrectionSegment = 1;
        std::vector<gelimages::Band> raised;
        for (int k = 0; k < c.raised; ++k)
            raised.push_back({QRect(corners[k], QSize(1, 1)), QColor(252, 252, 252)});
        formGel* w = openGel(gelimages::gel(299, 250, QColor(c.background, c.background, c.background), raised));
        makeBox(w, 30, 50, 70, 90);
        makeBox(w, 100, 50, 130, 90);
        if (c.caution)
            script.answer(7, QStringLiteral("Segment Background Caution"));
        const size_t before = script.messages().size();
        press(w);
        if (c.caution) {
            ASSERT_EQ(script.messages().size(), before + 1);
            EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("(Average Value: 3).") + CR));
            EXPECT_EQ(w->iTestBackgroundFlag, 99);
            EXPECT_EQ(modGel::iGelProgressFlag, 0);
        } else {
            EXPECT_EQ(script.messages().size(), before);
            EXPECT_EQ(w->iTestBackgroundFlag, 1);
            EXPECT_EQ(modGel::iGelProgressFlag, 30);
        }
        TearDown();
    }
}

TEST_F(GelWindowTest, NoCautionForLanesOrEqualBoxesOrAPlainBackground)
{
    // Two segments of one size: the corners are not read.
    modSettingsGel::iGelBackCorrectionSegment = 1;
    formGel* w = openGel(bandGel());
    makeBox(w, 30, 50, 70, 90);
    makeBox(w, 100, 60, 140, 100);
    press(w);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(w->iTestBackgroundFlag, 0);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
}

TEST_F(GelWindowTest, ClonedLanesPastTheImageAreReportedAtAnalyze)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelCloneLaneNumber = 4;
    modSettingsGel::iGelCloneLaneHoriz = 90;
    formGel* w = openGel(bandGel());
    modGel::iGelDrawMethod = 2;
    // Lanes at 100, 190, 280 and 370 on an image 299 wide: the last two reach past it.
    drawBox(w, {100, 20}, {120, 200});
    ASSERT_EQ(modGel::iGelNum, 4);
    ASSERT_GT(modGel::iGelBoxRight[3], 299);

    script.answer(7, QStringLiteral("Delete Lane Boxes"));
    press(w);
    auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].code, 36);
    EXPECT_EQ(msgs[0].text, QStringLiteral("The following Lane Boxes extend beyond the limits of the image...") + CR
                                + CR + w->LabelSegBox[3].text + QStringLiteral(", ") + w->LabelSegBox[4].text + CR + CR
                                + QStringLiteral("These Lane Boxes must be Deleted (or Repositioned) before Analysis "
                                                 "can Proceed.  Delete these Lane Boxes?"));
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    EXPECT_TRUE(w->TimerHighlight()->enabled());

    // Yes: the two go, the other two are measured and the density profile follows.
    script.answer(6, QStringLiteral("Delete Lane Boxes"));
    press(w);
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(modGel::iTempGelNum, 2);
    EXPECT_EQ(modGel::iTempGelBoxLeft[2], 190);
    EXPECT_EQ(modGel::iGelProgressFlag, 20);
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_FALSE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_FALSE(w->PictureBoxGelMain()->isVisible());
    // Each lane row is one point: rows 21 to 200, the values 20 x 25.
    ASSERT_EQ(w->iDensityLaneN[1], 180);
    EXPECT_EQ(w->sDensityLaneX[1][1], 21.f);
    EXPECT_EQ(w->sDensityLaneX[1][180], 200.f);
    EXPECT_EQ(w->sDensityLaneY[2][90], 500.f);
}

TEST_F(GelWindowTest, BoxesWithoutAreaAreOfferedForDeletion)
{
    formGel* w = openGel(bandGel());
    makeBox(w, 30, 50, 70, 90);
    makeBox(w, 100, 50, 100, 90); // no width
    makeBox(w, 150, 50, 190, 90);
    makeBox(w, 200, 60, 240, 60); // no height
    const QString text = QStringLiteral("The following Segment Boxes have width or height values of less than one...")
                         + CR + CR + QStringLiteral("2, 4") + CR + CR
                         + QStringLiteral("These Segment Boxes must be Deleted (or Resized) before Analysis can "
                                          "Proceed.  Delete these Segment Boxes?");
    script.answer(7, QStringLiteral("Delete Segment Boxes"));
    press(w);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, text);
    EXPECT_EQ(modGel::iGelNum, 4);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);

    script.answer(6, QStringLiteral("Delete Segment Boxes"));
    press(w);
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_EQ(modGel::iGelBoxLeft[2], 150);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
}

TEST_F(GelWindowTest, WhenEveryBoxIsDeletedDrawingGoesOnSilently)
{
    formGel* w = openGel(bandGel());
    makeBox(w, 30, 50, 30, 90);
    makeBox(w, 100, 50, 100, 90);
    script.answer(6, QStringLiteral("Delete Segment Boxes"));
    press(w);
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Analyze"));
    EXPECT_TRUE(w->TimerHighlight()->enabled());
}

TEST_F(GelWindowTest, SegmentsAreMeasuredAndTheResultsShown)
{
    // A dark band (value 225) over rows 80 to 99 inside box 1; box 2 holds background only.
    formGel* w = openGel(bandGel({{QRect(40, 80, 20, 20), QColor(30, 30, 30)}}));
    ASSERT_EQ(modSettingsGel::iGelNegative, 1);
    makeBox(w, 30, 50, 70, 150);
    makeBox(w, 100, 50, 140, 150, QStringLiteral("Blank"));
    w->bHideSegLabel = true;
    w->ArrayLabelSegBox(2)->visible = false;
    modSettingsGel::iGelViewType = 2;
    w->mnuGelSetMainImageViewMethod(2);
    w->iSegBoxIndex = 2;
    press(w);
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    EXPECT_EQ(w->ButtonGelAnalyze()->text(), QStringLiteral("Exit Analysis"));
    EXPECT_TRUE(w->ButtonGelAnalyze()->isEnabled());
    // Columns 31 to 70, rows 51 to 150: 4000 samples; the band covers 20 x 20 of them.
    EXPECT_EQ(modGel::sSegSize[1], 4000.0);
    EXPECT_EQ(modGel::sSegPixelTotalRaw[1], 400.0 * 225 + 3600.0 * 25);
    EXPECT_EQ(modGel::sSegMaximumPixel[1], 225.f);
    EXPECT_EQ(modGel::sSegYPosition[1], 89.5f); // the middle of the band's rows 80 to 99
    EXPECT_EQ(modGel::sSegPixelTotalRaw[2], 4000.0 * 25);
    EXPECT_EQ(modGel::sSegYPosition[2], 100.5f); // equal rows from 51 to 150: their middle
    EXPECT_NEAR(modGel::sSegPixelTotalPct[1], 100.0 * 180000 / 280000, 1e-3);
    // The layout copy, labels shown again, the fitted view, the zoom kept for going back.
    EXPECT_EQ(modGel::iTempGelNum, 2);
    EXPECT_EQ(modGel::cTempSegName[2], QStringLiteral("Blank"));
    EXPECT_TRUE(modGel::bTempSegName[2]);
    EXPECT_EQ(modGel::iTempGelScanMode, 2);
    EXPECT_FALSE(w->bHideSegLabel);
    EXPECT_TRUE(w->ArrayLabelSegBox(2)->visible);
    EXPECT_EQ(modSettingsGel::iGelViewType, 1);
    EXPECT_EQ(w->iTempGelViewType, 2);
    EXPECT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(w->GridGelSetup()->listIndex(), -1);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text(), QStringLiteral("Analyzing Segments (Turbo)"));
    EXPECT_TRUE(script.messages().empty());

    // Exit Analysis leaves the window without any check.
    press(w);
    EXPECT_TRUE(waitGone());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelWindowTest, SequenceLanesAreOrderedWithALaneAtTheLeftEdge)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    formGel* w = openGel(bandGel({{QRect(0, 100, 10, 5), QColor(30, 30, 30)}}));
    makeBox(w, 200, 20, 210, 200, QStringLiteral("G"));
    makeBox(w, 130, 20, 140, 200, QStringLiteral("A"));
    makeBox(w, 60, 20, 70, 200, QStringLiteral("T"));
    makeBox(w, 0, 20, 10, 200, QStringLiteral("C"));
    press(w);
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    const QString expected[6] = {"", "C", "T", "A", "G", ""};
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(w->cAGCTLeftToRightString[k], expected[k]) << k;
    // The lane at the edge is measured too: its band shows in its profile (rows 100 to 104).
    ASSERT_EQ(w->iDensityLaneN[4], 180);
    EXPECT_EQ(w->sDensityLaneY[4][80], 225.f * 9 + 25.f); // row 100: column 10 lies beside the band
    EXPECT_EQ(w->sDensityLaneY[4][1], 250.f);
}

TEST_F(GelWindowTest, LeavingWhileTheBoxesAreMeasuredEndsTheCommand)
{
    formGel* w = openGel(bandGel());
    for (int i = 0; i < 6; ++i)
        makeBox(w, 10 + 45 * i, 20, 40 + 45 * i, 230);
    // The user leaves through Exit as soon as the measuring has begun.
    QTimer leave;
    leave.setInterval(0);
    bool left = false;
    QObject::connect(&leave, &QTimer::timeout, [&] {
        if (modGel::iGelProgressFlag == 10 && formGel::exists() && !left) {
            left = true;
            formGel* g = formGel::instance();
            // Of the three menus only Exit can be used while measuring.
            EXPECT_TRUE(g->MenuEnabled(QStringLiteral("mnuGelExit")));
            EXPECT_FALSE(g->MenuEnabled(QStringLiteral("mnuGelOptions")));
            EXPECT_FALSE(g->MenuEnabled(QStringLiteral("mnuGelHelp")));
            EXPECT_TRUE(g->windowTitle().endsWith(QStringLiteral("Digitizing Segments")));
            EXPECT_TRUE(g->ButtonGelAnalyze()->text().isEmpty());
            g->CloseFormGel();
        }
    });
    leave.start();
    press(w);
    leave.stop();
    ASSERT_TRUE(left);
    if (formGel::exists()) {
        EXPECT_NE(modGel::iGelProgressFlag, 30);
        EXPECT_NE(w->ButtonGelAnalyze()->text(), QStringLiteral("Exit Analysis"));
    }
    EXPECT_NE(modGel::iGelProgressFlag, 30);
    EXPECT_TRUE(waitGone());
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelWindowTest, DotBlotsReadTheEllipseAndUpwardScansCountFromTheBottom)
{
    struct Case {
        int mode, direction;
        float maximum, yPosition;
    };
    // Dark corners (value 225) inside the box but outside its ellipse; a dark band
    // (rows 80 to 89) across the middle. Upward, row y has position 250 - y. A dot
    // blot's rows are widest near its centre (rows 80 to 85 here), so they beat the
    // band's other rows.
    const Case cases[] = {{3, 1, 225.f, 82.5f}, {3, 2, 225.f, 167.5f}, {2, 1, 225.f, 84.5f}, {2, 2, 225.f, 165.5f}};
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        modSettingsGel::iGelScanMode = c.mode;
        modSettingsGel::iGelScanDirection = c.direction;
        const QColor dark(30, 30, 30);
        formGel* w = openGel(bandGel({{QRect(52, 52, 3, 3), dark}, {QRect(107, 107, 3, 3), dark},
                                      {QRect(55, 80, 50, 10), dark}}));
        makeBox(w, 50, 50, 110, 110);
        press(w);
        ASSERT_EQ(modGel::iGelProgressFlag, 30) << c.mode << c.direction;
        EXPECT_EQ(modGel::sSegYPosition[1], c.yPosition) << c.mode << c.direction;
        if (c.mode == 3) {
            // Only the band is dark inside the ellipse: the corners are never read.
            EXPECT_LT(modGel::sSegSize[1], 61.0 * 61.0 * 0.8);
            EXPECT_EQ(modGel::sSegPixelTotalRaw[1] - 25.0 * modGel::sSegSize[1], 200.0 * 50 * 10);
        } else {
            EXPECT_EQ(modGel::sSegSize[1], 3600.0);
            EXPECT_EQ(modGel::sSegPixelTotalRaw[1], 3600.0 * 25 + 200.0 * (500 + 9 + 9));
        }
        EXPECT_EQ(modGel::sSegMaximumPixel[1], c.maximum);
        TearDown();
    }
}

// ---------------------------------------------------------------- both directions, edges, standard speed, lanes

namespace {

// A 299 x 250 light gel whose value grows with the row (row y reads y % 200 + 20)
// and a uniform one (value v everywhere).
QImage rowGradientGel()
{
    QImage img(299, 250, QImage::Format_RGB32);
    for (int y = 0; y < 250; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int gray = 255 - (y % 200 + 20);
        for (int x = 0; x < 299; ++x)
            line[x] = qRgb(gray, gray, gray);
    }
    return img;
}

QImage uniformGel(int value, int h = 250)
{
    return gelimages::gel(299, h, QColor(255 - value, 255 - value, 255 - value));
}

// Records each new text that a getter shows while the event loop runs.
struct TextWatch {
    QTimer timer;
    QStringList seen;
    explicit TextWatch(std::function<QString()> text)
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, text] {
            if (!formGel::exists())
                return;
            const QString t = text();
            if (seen.isEmpty() || seen.back() != t)
                seen << t;
        });
        timer.start();
    }
};

} // namespace

TEST_F(GelWindowTest, BothDirectionsMeasureTheSamePixelsAndOnlyInsideTheImage)
{
    struct Case {
        std::array<int, 4> box;
        double size, total;
        float yDown, yUp;
    };
    // Rows 21 to 23 read 41, 42 and 43; a box on the image's right and bottom edges
    // samples columns 281 to 298 and rows 231 to 249 (reading 51 to 69).
    const Case cases[] = {{{10, 20, 14, 23}, 12, 4.0 * (41 + 42 + 43), 23, 250 - 23},
                          {{280, 230, 299, 250}, 18 * 19, 18.0 * (51 + 69) * 19 / 2, 249, 250 - 249}};
    for (const Case& c : cases)
        for (int direction : {1, 2}) {
            resetAllGlobals();
            SetUp();
            modSettingsGel::iGelScanDirection = direction;
            modSettingsWarning::iWarningPerm3 = 1;
            formGel* w = openGel(rowGradientGel());
            makeBox(w, c.box[0], c.box[1], c.box[2], c.box[3]);
            press(w);
            ASSERT_EQ(modGel::iGelProgressFlag, 30) << direction;
            EXPECT_EQ(modGel::sSegSize[1], c.size) << direction;
            EXPECT_EQ(modGel::sSegPixelTotalRaw[1], c.total) << direction;
            EXPECT_EQ(modGel::sSegAveragePixel[1], float(c.total / c.size)) << direction;
            EXPECT_EQ(modGel::sSegYPosition[1], direction == 1 ? c.yDown : c.yUp) << direction;
            TearDown();
        }
}

TEST_F(GelWindowTest, StandardSpeedShowsEachWholePercentOnce)
{
    modSettingsGel::iGelSpeed = 1;
    modSettingsWarning::iWarningPerm3 = 1;
    formGel* w = openGel(uniformGel(100));
    makeBox(w, 30, 10, 70, 210, QStringLiteral("S1"));
    TextWatch watch([] { return formGel::instance()->LabelGelMessageMain()->text(); });
    press(w);
    ASSERT_EQ(modGel::iGelProgressFlag, 30);
    // Whole percents, each shown once and in order, no faster than a frame.
    int last = 0;
    for (const QString& t : watch.seen) {
        if (!t.endsWith(QStringLiteral("% Complete")))
            continue;
        ASSERT_TRUE(t.startsWith(QStringLiteral("Segment: S1") + CR)) << t.toStdString();
        const int p = t.mid(12).section(QLatin1Char('%'), 0, 0).toInt();
        EXPECT_GT(p, last);
        last = p;
    }
    EXPECT_GT(last, 0);
    EXPECT_EQ(gelmeasure::ProgressPercent(60, 10, 110, 1), 50);
    EXPECT_EQ(gelmeasure::ProgressPercent(60, 10, 110, 2), 51);
    EXPECT_EQ(w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text(), QStringLiteral("Analyzing Segment 1 of 1"));
    EXPECT_EQ(modGel::sSegPixelTotalRaw[1], 100.0 * 40 * 200); // the same sums as at turbo speed
    EXPECT_EQ(w->ArrayRectangleShapeSegBox(1)->borderWidth, 1);
}

TEST_F(GelWindowTest, LaneProfilesByWidthModeAndDirection)
{
    struct Case {
        int widthMode, direction, step;
        std::array<int, 4> box;
        std::vector<float> x, y;
    };
    // Value 100 everywhere on an image 250 rows high.
    const Case cases[] = {
        {1, 1, 1, {10, 20, 14, 23}, {21, 22, 23}, {400, 400, 400}},
        {2, 1, 1, {10, 20, 14, 23}, {21, 22, 23}, {100, 100, 100}},
        {1, 2, 1, {10, 20, 14, 23}, {227, 228, 229}, {400, 400, 400}},
        {1, 1, 2, {10, 20, 14, 23}, {21, 23}, {200, 200}},
        {2, 1, 2, {10, 20, 14, 23}, {21, 23}, {50, 50}},
        {2, 1, 1, {10, 20, 11, 23}, {21, 22, 23}, {100, 100, 100}}, // one pixel wide: the pixel itself
        {2, 1, 1, {298, 20, 299, 23}, {21, 22, 23}, {0, 0, 0}},     // on the right edge: no sample inside
    };
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelLaneWidthMode = c.widthMode;
        modSettingsGel::iGelScanDirection = c.direction;
        formGel* w = openGel(uniformGel(100));
        modGel::iGelResolution = c.step;
        makeBox(w, c.box[0], c.box[1], c.box[2], c.box[3]);
        press(w);
        ASSERT_EQ(modGel::iGelProgressFlag, 20);
        ASSERT_EQ(w->iDensityLaneN[1], int(c.x.size())) << c.widthMode << c.direction << c.step;
        for (std::size_t p = 0; p < c.x.size(); ++p) {
            EXPECT_EQ(w->sDensityLaneX[1][p + 1], c.x[p]) << p;
            EXPECT_EQ(w->sDensityLaneY[1][p + 1], c.y[p]) << p;
        }
        TearDown();
    }
}

TEST_F(GelWindowTest, LanesAtStandardSpeedDrawTheirStripAndShowTheirPercent)
{
    // Bottom strip 600 x 60, image 500 high, single-pixel lanes: value 255 at row
    // position 250 lies at (300, 1), value 0 at (300, 59).
    EXPECT_EQ(gelmeasure::StripPoint(600, 60, 250, 255, 500, 255).x, 300);
    EXPECT_EQ(gelmeasure::StripPoint(600, 60, 250, 255, 500, 255).y, 1);
    EXPECT_EQ(gelmeasure::StripPoint(600, 60, 250, 0, 500, 255).y, 59);

    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSpeed = 1;
    formGel* w = openGel(uniformGel(100));
    makeBox(w, 30, 10, 70, 110, QStringLiteral("L1"));
    // Measured on its own, as Analyze calls it: lane 1 (k mod 5 = 1) draws in its
    // strip colour (the density stage draws the strip anew afterwards).
    TextWatch watch([] { return formGel::instance()->ButtonGelAnalyze()->text(); });
    modGel::iGelProgressFlag = 10;
    w->DSDigitizeLanes();
    EXPECT_TRUE(std::any_of(watch.seen.begin(), watch.seen.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Lane: L1") + CR) && t.endsWith(QStringLiteral("% Complete"));
    }));
    EXPECT_FALSE(watch.seen.contains(QStringLiteral("Analyzing Lanes (Turbo)")));
    const QImage strip = w->gphDensityBottomPersist.toImage();
    bool blue = false;
    for (int y = 0; y < strip.height() && !blue; ++y)
        for (int x = 0; x < strip.width() && !blue; ++x)
            blue = strip.pixelColor(x, y) == QColor(0, 0, 255);
    EXPECT_TRUE(blue);
    EXPECT_EQ(w->iDensityLaneN[1], 100);
}

TEST_F(GelWindowTest, LeavingWhileTheLanesAreMeasuredNeverOpensTheProfile)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSpeed = 1;
    formGel* w = openGel(bandGel());
    for (int i = 0; i < 6; ++i)
        makeBox(w, 10 + 45 * i, 20, 40 + 45 * i, 230);
    // Exit is chosen once a lane is being measured.
    QTimer leave;
    leave.setInterval(0);
    bool left = false;
    int lanesBegun = 0;
    QObject::connect(&leave, &QTimer::timeout, [&] {
        if (left || !formGel::exists() || modGel::iGelProgressFlag != 10)
            return;
        formGel* g = formGel::instance();
        lanesBegun = g->iGelIndex;
        if (g->iGelIndex >= 1) {
            left = true;
            g->CloseFormGel();
        }
    });
    leave.start();
    press(w);
    leave.stop();
    ASSERT_TRUE(left);
    EXPECT_GE(lanesBegun, 1);
    EXPECT_NE(modGel::iGelProgressFlag, 20);
    EXPECT_TRUE(waitGone());
    EXPECT_TRUE(script.messages().empty());
}
