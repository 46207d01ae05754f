// The plot's rules without a window: cursor placement, the three movers and their messages,
// the first view's X-direction vote, the Set Scale checks, the zoom and the strip cells.
#include "graph/GraphPlotRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "common/modGeneral.h"

using namespace graphrules;

namespace {
// x[1] .. x[n] from a rule, index 0 unused.
template <class F> std::vector<float> points(int n, F f)
{
    // The two extra elements are the unused index 0 and one spare after x[n]. Both stay 0, so a
    // rule that reads them by mistake sees 0 and not a point.
    std::vector<float> x(static_cast<size_t>(n) + 2, 0.0f);
    for (int i = 1; i <= n; ++i)
        x[static_cast<size_t>(i)] = f(i);
    return x;
}
// Message paragraphs are joined by two of these with no line feed, and the full-text comparisons
// below depend on that.
const QChar cr(13);
} // namespace

TEST(GraphCursorPlacement, TiesEdgesAndKeepingTable)
{
    // Cursors lists the left cursor, the right cursor, then the left and right edges of the
    // plotted range, all as point indices from 1. Rows with reset start from default cursors,
    // because a reset puts both cursors on the edges.
    struct Case {
        const char* what;
        std::vector<float> x;
        int n;
        float xmin, xmax;
        bool reset;
        Cursors before, after;
    };
    const auto rising = points(100, [](int i) { return float(i); });
    // 200 lies above every other x, so with xmax = 200 points a and b match the right end equally
    // well and only the tie rule can choose between them.
    auto sharedMaxAt = [](int a, int b) {
        auto x = points(100, [](int i) { return float(i); });
        x[a] = x[b] = 200;
        return x;
    };
    const auto falling = points(100, [](int i) { return float(101 - i); });
    // Only 50 points, while its row starts with the right cursor and right edge on 60, as left
    // over from a longer data set. Both must come back to 50.
    auto shortened = points(50, [](int i) { return float(i); });
    // On the rising data x equals the index, so ranges read as indices: for 30..90 the edges are
    // 30 and 90, cursor 12 is pulled up to 30 and cursor 95 down to 90. Each cursor is compared
    // with its own edge alone, so for 50..80 the cursors 10 and 20 become 50 and 20, with the left
    // index above the right. A cursor on the first point instead moves its edge out to 1.
    const Case cases[] = {
        {"rising, full", rising, 100, 1, 100, true, {}, {1, 100, 1, 100}},
        {"largest x shared by 50 and 60: the lower index", sharedMaxAt(50, 60), 100, 1, 200, true, {}, {1, 50, 1, 50}},
        {"largest x shared by 99 and 100: the last point keeps it", sharedMaxAt(99, 100), 100, 1, 200, true, {},
         {1, 100, 1, 100}},
        {"falling shown high to low", falling, 100, 100, 1, true, {}, {1, 100, 1, 100}},
        {"falling shown low to high", falling, 100, 1, 100, true, {}, {100, 1, 100, 1}},
        {"zoomed to 10..20 keeps the cursors", rising, 100, 10, 20, false, {10, 20, 0, 0}, {10, 20, 10, 20}},
        {"left end nearest 30 pulls the left cursor", rising, 100, 30, 90, false, {12, 95, 0, 0}, {30, 90, 30, 90}},
        {"left cursor on 1 stays and widens its edge", rising, 100, 30, 90, false, {1, 80, 0, 0}, {1, 80, 1, 90}},
        {"range right of both cursors: each only against its own edge", rising, 100, 50, 80, false, {10, 20, 0, 0},
         {50, 20, 50, 80}},
        {"range before the first point", rising, 100, -5, 50, false, {7, 40, 3, 40}, {7, 40, 1, 50}},
        {"no points", {0, 0}, 0, 0, 1, true, {}, {1, 0, 1, 0}},
        {"right cursor beyond a shortened data set", shortened, 50, 1, 50, false, {5, 60, 1, 60}, {5, 50, 1, 50}},
    };
    for (const Case& c : cases) {
        // PlaceCursors changes the cursors in place, so each row works on a copy and the table
        // stays constant.
        Cursors cur = c.before;
        PlaceCursors(c.x.data(), c.n, c.xmin, c.xmax, c.reset, cur);
        // Comparing all four indices as one vector makes a failure print the whole cursor state at
        // once.
        EXPECT_EQ(std::vector<int>({cur.lcp, cur.rcp, cur.lcpp, cur.rcpp}),
                  std::vector<int>({c.after.lcp, c.after.rcp, c.after.lcpp, c.after.rcpp}))
            << c.what;
    }
}

TEST(GraphCursorMoves, KeyboardStepsFallBackAndStopAtEdgesAndTheOtherCursor)
{
    // The step is both input and output: a step too big to fit is cut to 1 in the same direction,
    // and stepAfter holds what the caller gets back.
    struct Case {
        const char* what;
        int active;
        Cursors before;
        int step;
        Move result;
        Cursors after;
        int stepAfter;
    };
    // From 5, a step of -10 would land on -5, before edge 1, so the step becomes -1 and the cursor
    // goes to 4. From 25 it would pass the left cursor on 20, so the result is 24. In the last row
    // edges 0 and 250 first become 1 and 200; 199 + 10 is then too far and a single step reaches
    // 200. Stopping at an edge gives None, while running into the other cursor gives Crossing.
    const Case cases[] = {
        {"left next to right", 1, {10, 11, 1, 200}, 1, Move::Crossing, {10, 11, 1, 200}, 1},
        {"big step near the edge falls back", 1, {5, 150, 1, 200}, -10, Move::Moved, {4, 150, 1, 200}, -1},
        {"left on its edge", 1, {1, 150, 1, 200}, -1, Move::None, {1, 150, 1, 200}, -1},
        {"right on its edge", 2, {1, 200, 1, 200}, 1, Move::None, {1, 200, 1, 200}, 1},
        {"right big step near the left cursor falls back", 2, {20, 25, 1, 200}, -10, Move::Moved, {20, 24, 1, 200}, -1},
        {"right next to left", 2, {20, 21, 1, 200}, -1, Move::Crossing, {20, 21, 1, 200}, -1},
        {"big step within the range", 1, {50, 150, 1, 200}, -10, Move::Moved, {40, 150, 1, 200}, -10},
        {"edges beyond the data are clamped first", 2, {1, 199, 0, 250}, 10, Move::Moved, {1, 200, 1, 200}, 1},
    };
    for (const Case& c : cases) {
        Cursors cur = c.before;
        // A local copy, since KeyboardMove writes the reduced step back through this argument.
        int step = c.step;
        EXPECT_EQ(KeyboardMove(cur, 200, c.active, step), c.result) << c.what;
        EXPECT_EQ(std::vector<int>({cur.lcp, cur.rcp, cur.lcpp, cur.rcpp}),
                  std::vector<int>({c.after.lcp, c.after.rcp, c.after.lcpp, c.after.rcpp}))
            << c.what;
        EXPECT_EQ(step, c.stepAfter) << c.what;
    }
}

TEST(GraphCursorMoves, MouseTakesTheNearestPlottedPointTiesToTheHigherIndex)
{
    // x = -1.5, -0.5, ..., 7.5: point 7 at 4.5 and point 8 at 5.5 are equally near 5.
    const auto x = points(10, [](int i) { return float(i) - 2.5f; });
    Cursors c{1, 10, 1, 10};
    // The click at 5.0 is 0.5 away from both points 7 and 8, so this passes only if a later point
    // at equal distance replaces the earlier one.
    EXPECT_EQ(MouseMove(x.data(), 10, c, 2, 5.0f, false), Move::Moved);
    EXPECT_EQ(c.rcp, 8);
    // A click on the active cursor's own point changes nothing.
    EXPECT_EQ(MouseMove(x.data(), 10, c, 2, 5.4f, false), Move::None);
    // Right cursor active, click left of every point: the left edge, at the left cursor, is refused.
    EXPECT_EQ(MouseMove(x.data(), 10, c, 2, -100.0f, false), Move::Crossing);
    // A refused move must leave the cursor where the last accepted one put it.
    EXPECT_EQ(c.rcp, 8);
    // Points outside the plotted range are never chosen, however near.
    Cursors zoomed{3, 6, 3, 6};
    // Point 10 lies exactly at 7.5, but the plotted range ends at point 6 (x = 3.5), which is the
    // nearest one allowed.
    EXPECT_EQ(NearestPlotted(x.data(), zoomed, 2, 7.5f, false), 6);
    // Logarithmic axis: the nearest logarithm wins (ln 10 = 2.3026 against a click at 2.3065).
    const auto decades = points(4, [](int i) { return std::pow(10.0f, float(i - 1)); });
    Cursors logc{1, 4, 1, 4};
    // The click is given as a natural logarithm while the data stay plain x values. Comparing
    // 2.3065 with the raw values 1, 10, 100, 1000 would choose point 1; comparing logarithms
    // chooses point 2.
    EXPECT_EQ(NearestPlotted(decades.data(), logc, 1, 2.3065f, true), 2);
}

TEST(GraphCursorMoves, ListRefusesCrossingAndTheEdgeAndMovesOnlyToANewRow)
{
    struct Case {
        int active;
        int t;
        Move result;
    };
    // With the cursors on 31 and 58 and the edges on 30 and 58, row 60 lies beyond both the right
    // cursor and the right edge, and the left cursor reports Crossing: that check comes before the
    // edge check. Likewise row 0 is Crossing for the right cursor but Edge for the left. Row 31 is
    // where the left cursor already stands, hence None.
    const Case cases[] = {{1, 10, Move::Edge},  {1, 60, Move::Crossing}, {1, 0, Move::Edge}, {2, 0, Move::Crossing},
                          {2, 59, Move::Edge},  {1, 35, Move::Moved},    {1, 31, Move::None}, {2, 45, Move::Moved}};
    for (const Case& c : cases) {
        Cursors cur{31, 58, 30, 58};
        EXPECT_EQ(ListMove(cur, c.active, c.t), c.result) << c.active << " " << c.t;
        if (c.result == Move::Moved)
            EXPECT_EQ(c.active == 1 ? cur.lcp : cur.rcp, c.t);
    }
}

TEST(GraphCursorMoves, CrossingMessageByDirectionAndSortState)
{
    const QString left = QStringLiteral("The Left Cursor cannot cross the Right Cursor in array order.");
    const QString right = QStringLiteral("The Right Cursor cannot cross the Left Cursor in array order.");
    const QString sw = QStringLiteral("Switch Cursor to access that data point.");
    const QString remedy = QStringLiteral("The data can be sorted by selecting the Sort Data button, or the X direction "
                                          "can be selected from the Options menu.");
    const QString unsorted = QStringLiteral("The X axis data are not currently sorted, which may result in difficulties "
                                            "moving the graphic cursors. The X Axis data can be sorted by selecting the "
                                            "Sort Data button.");
    // Direction 1 is low to high and 2 high to low. Flag 1 means the data are sorted low to high,
    // 2 high to low, 3 unsorted, and 0 adds nothing to the first sentence.
    struct Case {
        int active, direction, flag;
        QString text;
    };
    // When direction and flag agree, the advice is to switch cursors. When they disagree, the text
    // names both and offers the remedy; unsorted data get their own paragraph whatever the
    // direction.
    const Case cases[] = {
        {1, 1, 1, left + cr + cr + sw},
        {2, 2, 2, right + cr + cr + sw},
        {1, 1, 2,
         left + cr + cr
             + QStringLiteral("The current X Direction is Low to High and the data are sorted High to Low, which may "
                              "result in difficulties moving the graphic cursors.")
             + cr + cr + remedy},
        {2, 2, 1,
         right + cr + cr
             + QStringLiteral("The current X Direction is High to Low and the data are sorted Low to High, which may "
                              "result in difficulties moving the graphic cursors.")
             + cr + cr + remedy},
        {1, 2, 3, left + cr + cr + unsorted},
        {2, 1, 0, right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrossingMessage(c.active, c.direction, c.flag), c.text) << c.active << c.direction << c.flag;
    EXPECT_EQ(EdgeMessage(1), QStringLiteral("The Left Cursor cannot move beyond the edge of the graph.") + cr + cr
                                  + QStringLiteral("Adjust Graph Scale to access this data point."));
    EXPECT_TRUE(EdgeMessage(2).startsWith(QStringLiteral("The Right Cursor cannot move beyond")));
}

TEST(GraphFirstView, XDirectionVoteSamplesTheDocumentedPairs)
{
    // The steps are one fall and two rises, yet the vote is high to low: it follows the first step
    // here, not the majority. The next line is the mirror image.
    EXPECT_EQ(XDirectionVote(points(4, [](int i) { return std::vector<float>{5, 3, 4, 6}[size_t(i - 1)]; }).data(), 4), 2);
    EXPECT_EQ(XDirectionVote(points(4, [](int i) { return std::vector<float>{3, 5, 4, 1}[size_t(i - 1)]; }).data(), 4), 1);
    // The last point lies below the first, so comparing the two ends would give 2; the single drop
    // at the end must not turn the vote.
    EXPECT_EQ(XDirectionVote(points(6, [](int i) { return std::vector<float>{1, 2, 3, 4, 5, 0}[size_t(i - 1)]; }).data(), 6),
              1);
    // The sampled pairs (i, i + 1), by their left index: falling exactly there and rising
    // everywhere else votes high to low; the reverse votes low to high.
    const std::pair<int, std::set<int>> samples[] = {
        {5, {1, 2, 3, 4}}, {7, {1, 3, 4, 6}}, {10, {2, 4, 5, 6, 8}},
        {100000, {20000, 40000, 50000, 60000, 80000}}};
    // For 100000 points only five of the 99999 steps go the sampled way, so a vote that read other
    // pairs would come out reversed.
    for (const auto& [n, pairs] : samples) {
        // Built step by step: a sampled step falls by 1, any other rises by 1 (or the reverse).
        for (const bool fallAtSamples : {true, false}) {
            std::vector<float> x(static_cast<size_t>(n) + 2, 0.0f);
            x[1] = 0;
            for (int i = 1; i < n; ++i) {
                const bool sampled = pairs.count(i) > 0;
                // Equality covers both passes: with fallAtSamples true the sampled steps fall and
                // the rest rise, with false the sampled steps rise and the rest fall.
                const bool falls = sampled == fallAtSamples;
                // Whole steps of 1 stay exact in a float at these sizes, so no two neighbours
                // become equal by rounding.
                x[size_t(i + 1)] = x[size_t(i)] + (falls ? -1.0f : 1.0f);
            }
            EXPECT_EQ(XDirectionVote(x.data(), n), fallAtSamples ? 2 : 1) << n;
        }
    }
}

TEST(GraphScaleChecks, RefusalsInOrderInBothNumberFormats)
{
    // Format 0 expects a decimal point and 1 a decimal comma. Type 1 is linear, 2 logarithmic in
    // Y, 3 in X and 4 in both. The texts are the X start and end, then the Y start and end.
    struct Case {
        int format, type, dirX, dirY;
        QString texts[4];
        const char* title;  // nullptr: accepted
        const char* start;
    };
    // The third row has both an empty field and "abc"; the missing value is reported first. 1e39
    // is refused because it exceeds the float range. 1.00000001 and 1.00000002 both round to 1 as
    // floats, so they count as equal ends, which neither direction accepts. A log type looks only
    // at its own axis: -5 for X passes with type 2.
    const Case cases[] = {
        {0, 1, 1, 1, {"", "1", "2", "3"}, "Scale Values", "Values must be entered"},
        {0, 1, 1, 1, {"1", "   ", "2", "3"}, "Scale Values", "Values must be entered"},
        {0, 1, 1, 1, {"", "1", "2", "abc"}, "Scale Values", "Values must be entered"},
        {0, 1, 1, 1, {"1", "2", "abc", "4"}, "Non-Numeric Data", "The values entered must only"},
        {0, 1, 1, 1, {"1", "1e39", "2", "3"}, "Non-Numeric Data", "The values entered must only"},
        {0, 1, 1, 1, {"1", "2,5", "2", "3"}, "Number Format", "The operating system is currently in standard"},
        {0, 1, 1, 1, {"1e-3", "4e1", "-1.5E-3", " 7 "}, nullptr, nullptr},
        {1, 1, 1, 1, {"1", "2.5", "2", "3"}, "Number Format", "The operating system is currently in international"},
        {1, 1, 1, 1, {"1", "2,5", "2", "3"}, nullptr, nullptr},
        {0, 2, 1, 1, {"-5", "2", "0", "3"}, "Log Error", "The current graph Y scale is set to logarithmic."},
        {0, 2, 1, 1, {"-5", "2", "1", "3"}, nullptr, nullptr},
        {0, 3, 1, 1, {"0", "2", "-1", "3"}, "Log Error", "The current graph X scale is set to logarithmic."},
        {0, 3, 1, 1, {"1", "2", "-1", "3"}, nullptr, nullptr},
        {0, 4, 1, 1, {"1", "2", "3", "-4"}, "Log Error", "The current graph X and Y scale are set"},
        {0, 1, 1, 1, {"5", "5", "1", "3"}, "Graph Direction", "The current X Direction is Low to High."},
        {0, 1, 2, 1, {"10", "1", "1", "3"}, nullptr, nullptr},
        {0, 1, 2, 1, {"1", "10", "1", "3"}, "Graph Direction", "The current X Direction is High to Low."},
        {0, 1, 1, 1, {"1.00000001", "1.00000002", "1", "3"}, "Graph Direction", "The current X Direction is Low"},
        {0, 1, 1, 1, {"1", "2", "3", "1"}, "Graph Direction", "The current Y Direction is Low to High."},
        {0, 1, 1, 2, {"1", "2", "1", "3"}, "Graph Direction", "The current Y Direction is High to Low."},
    };
    for (const Case& c : cases) {
        // CheckScale takes no format argument; it depends on this global, which must therefore be
        // set before each call.
        modGeneral::iNumberFormat = c.format;
        const ScaleCheck r = CheckScale(c.texts, c.type, c.dirX, c.dirY);
        const QString label = c.texts[0] + "|" + c.texts[1] + "|" + c.texts[2] + "|" + c.texts[3];
        if (!c.title) {
            EXPECT_TRUE(r.ok) << label.toStdString() << " " << r.text.toStdString();
            continue;
        }
        EXPECT_FALSE(r.ok) << label.toStdString();
        EXPECT_EQ(r.title, QString::fromLatin1(c.title)) << label.toStdString();
        EXPECT_TRUE(r.text.startsWith(QString::fromLatin1(c.start))) << label.toStdString() << r.text.toStdString();
        // The code follows from the title: 48 for missing or non-numeric values, 64 for number
        // format, logarithm and direction refusals.
        EXPECT_EQ(r.code, QString::fromLatin1(c.title).startsWith("Scale") || QString::fromLatin1(c.title).startsWith("Non") ? 48 : 64);
    }
    modGeneral::iNumberFormat = 1;
    const ScaleCheck comma = CheckScale({"1", "2,5", "0,5", "3"}, 1, 1, 1);
    EXPECT_FLOAT_EQ(comma.values[1], 2.5f);
    EXPECT_FLOAT_EQ(comma.values[2], 0.5f);
    // Back to the point format, so the comma setting does not leak into whatever runs next.
    modGeneral::iNumberFormat = 0;
    const ScaleCheck two = CheckScale({"1", "2", "3", "4"}, 1, 1, 1);
    // The table compares only the beginning of each text; this checks one whole message, including
    // its second paragraph.
    EXPECT_EQ(CheckScale({"1", "2", "3", "-4"}, 4, 1, 1).text,
              QStringLiteral("The current graph X and Y scale are set to logarithmic.") + cr + cr
                  + QStringLiteral("X values and Y values must be greater than zero."));
    EXPECT_EQ(std::vector<float>(two.values, two.values + 4), std::vector<float>({1, 2, 3, 4}));
}

TEST(GraphScaleChecks, RangeSuitsTheLogAxesOnly)
{
    EXPECT_TRUE(RangeSuits(-1, 1, -1, 1, 1));
    // The arguments are the X range, the Y range and the scale type. With type 2 the negative X
    // start does not matter.
    EXPECT_TRUE(RangeSuits(-1, 1, 0.1f, 1, 2));
    // Zero is refused as well as negative values, since it has no logarithm either.
    EXPECT_FALSE(RangeSuits(-1, 1, 0, 1, 2));
    EXPECT_FALSE(RangeSuits(0, 1, 1, 2, 3));
    // Both ends of a range count: here only the Y end is negative.
    EXPECT_FALSE(RangeSuits(1, 2, 3, -4, 4));
}

TEST(GraphExpand, ZoomsToTheCursorsStretchInBothYDirectionsAndWidensZeroWidth)
{
    const auto x = points(9, [](int i) { return float(i) * 2; });
    // The 100s outside points 3 to 7 act as a trap: reading even one point too many would raise
    // the Y maximum from 9 to 100.
    auto y = points(9, [](int) { return 100.0f; });
    const float ys[] = {5, 2, 9, 4, 6};
    for (int i = 0; i < 5; ++i)
        y[size_t(3 + i)] = ys[i];
    // X comes from the cursors' points (3 * 2 = 6 and 7 * 2 = 14). The Y extremes, 2 at point 4
    // and 9 at point 5, lie between the cursors, so all points of the stretch must be searched.
    const Range up = ExpandRange(x.data(), y.data(), 3, 7, 1, 1);
    EXPECT_EQ(std::vector<float>({up.xmin, up.xmax, up.ymin, up.ymax}), std::vector<float>({6, 14, 2, 9}));
    const Range down = ExpandRange(x.data(), y.data(), 3, 7, 1, 2);
    EXPECT_EQ(std::vector<float>({down.ymin, down.ymax}), std::vector<float>({9, 2}));
    // Equal y over the stretch and cursors on equal x: widened about the value, never inverted.
    const auto same = points(9, [](int) { return 4.0f; });
    // The same array serves as x and y, which gives both axes zero width at 4. Only the order
    // around 4 is checked, so the amount of widening may change.
    const Range flat = ExpandRange(same.data(), same.data(), 2, 5, 1, 1);
    EXPECT_LT(flat.xmin, 4.0f);
    EXPECT_GT(flat.xmax, 4.0f);
    EXPECT_LT(flat.ymin, 4.0f);
    EXPECT_GT(flat.ymax, 4.0f);
    // With both directions high to low the widened range must stay swapped, with the larger value
    // as its start.
    const Range flatDown = ExpandRange(same.data(), same.data(), 2, 5, 2, 2);
    EXPECT_GT(flatDown.xmin, flatDown.xmax);
    EXPECT_GT(flatDown.ymin, flatDown.ymax);
}

TEST(GraphColourStrips, CellsAndMarkersOnTheEighteenPixelGrid)
{
    // A cell is the column divided by 18, rounded down: 17 is still cell 0, and 287 is the last
    // column of cell 15.
    const std::pair<int, int> colours[] = {{0, 0}, {17, 0}, {18, 1}, {287, 15}};
    for (const auto& [x, cell] : colours)
        EXPECT_EQ(ColourCellAt(x), cell) << x;
    // Column 0 belongs to size 1 like the rest of its cell; the last column stays 10.
    const std::pair<int, int> sizes[] = {{0, 1}, {17, 1}, {18, 2}, {161, 9}, {162, 10}, {180, 10}};
    // Sizes count from 1: 161 / 18 gives 8, so size 9. Column 180 would give 11 and is held at 10.
    for (const auto& [x, size] : sizes)
        EXPECT_EQ(SizeCellAt(x), size) << x;
    EXPECT_EQ(ColourMarkerOffset(0), 3);
    // The offset is 3 + 18 * cell, so cell 15 starts at 273 and 11 more is 284, still inside the
    // strip's last column, 287.
    EXPECT_EQ(ColourMarkerOffset(15) + 11, 284);
    EXPECT_EQ(SizeMarkerOffset(1), 4);
    // Sizes start at 1, so the offset is 4 + 18 * (size - 1): 166 for size 10.
    EXPECT_EQ(SizeMarkerOffset(10) + 9, 175);
    // The shift is half the size rounded up, so 5 gives 3, except that size 1 is not shifted at
    // all.
    const std::pair<int, int> shifts[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {10, 5}};
    for (const auto& [s, shift] : shifts)
        EXPECT_EQ(PenShift(s, 7), shift) << s;
    // Size 0 returns the previous shift passed in. No row above expects 7, so a previous value
    // returned wrongly would show there.
    EXPECT_EQ(PenShift(0, 7), 7);
}
