// Resolving overlapping peaks as plain functions: the hit test and drag of the overlay boxes,
// the window area, the area matching of one, two and three windows, the plan of removed and
// inserted peaks, and the side strip's limits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gel/GelPeakStore.h"
#include "gel/GelResolve.h"

using namespace gelresolve;
using geldensity::GraphFrame;

namespace {

// A graph of 400 x 200 plot pixels, one data unit per pixel both ways, its canvas at (80, 25).
constexpr int kCL = 80, kCT = 25;
GraphFrame frame() { return {0, 400, 0, 200, 400, 200, 10, 10}; }

// Samples at data x 0..400 (one per plot column) of f.
struct Lane {
    std::vector<float> x, y;
};
template <class F> Lane lane(F f)
{
    Lane l;
    for (int i = 0; i <= 400; ++i) {
        l.x.push_back(float(i));
        l.y.push_back(float(f(double(i))));
    }
    return l;
}

// Panel x of data x, and panel y of data y.
int px(double x) { return kCL + 10 + int(std::lround(x)); }
int py(double y) { return kCT + 10 + 200 - int(std::lround(y)); }

Snapshot snap(const Lane& l, std::initializer_list<Box> boxes)
{
    Snapshot s;
    int k = 0;
    for (const Box& b : boxes)
        s.boxes[size_t(k++)] = b;
    s.canvasLeft = kCL;
    s.canvasTop = kCT;
    s.frame = frame();
    s.x = l.x;
    s.y = l.y;
    return s;
}

// A box of w x h pixels with its left edge at data x and its bottom on data y 0.
Box boxAt(double x, int w, int h) { return {px(x), py(0) - h, w, h, true}; }

double gauss(double x, double c, double s, double volume)
{
    return volume / (s * std::sqrt(2 * M_PI)) * std::exp(-0.5 * (x - c) * (x - c) / (s * s));
}

} // namespace

// ---------------------------------------------------------------- hit test and drag

TEST(GelResolveHitTest, ZonesAndCursorsOfOneBox)
{
    const std::array<BoxRect, 3> boxes = {BoxRect{100, 50, 40, 30}, BoxRect{300, 300, 10, 10}, BoxRect{400, 300, 10, 10}};
    struct Case {
        int x, y, box, type;
        Cursor cursor;
    } cases[] = {
        {104, 60, 1, 1, Cursor::AllDirections},      {103, 60, 1, 2, Cursor::EastWest},
        {137, 60, 1, 3, Cursor::EastWest},           {120, 53, 1, 4, Cursor::NorthSouth},
        {120, 77, 1, 5, Cursor::NorthSouth},         {103, 53, 1, 6, Cursor::NorthwestSoutheast},
        {100, 80, 1, 7, Cursor::NortheastSouthwest}, {140, 50, 1, 8, Cursor::NortheastSouthwest},
        {140, 80, 1, 9, Cursor::NorthwestSoutheast}, {141, 60, 0, 0, Cursor::Unchanged},
    };
    for (const Case& c : cases) {
        const Hit h = HitTestBoxes(boxes, c.x, c.y, 0, 3);
        EXPECT_EQ(h.box, c.box) << c.x << "," << c.y;
        EXPECT_EQ(h.dragType, c.type) << c.x << "," << c.y;
        EXPECT_EQ(h.cursor, c.cursor) << c.x << "," << c.y;
    }
    // Within the zone already current no cursor is set; leaving every box resets once.
    EXPECT_EQ(HitTestBoxes(boxes, 104, 60, 1, 3).cursor, Cursor::Unchanged);
    EXPECT_EQ(HitTestBoxes(boxes, 104, 60, 1, 3).dragType, 1);
    const Hit out = HitTestBoxes(boxes, 20, 20, 9, 3);
    EXPECT_EQ(out.dragType, 0);
    EXPECT_EQ(out.cursor, Cursor::StandardPointer);
    EXPECT_EQ(HitTestBoxes(boxes, 20, 20, 0, 3).cursor, Cursor::Unchanged);
}

TEST(GelResolveHitTest, NearestBorderWinsAndNarrowBoxesAlternate)
{
    std::array<BoxRect, 3> boxes = {BoxRect{100, 50, 40, 30}, BoxRect{120, 50, 40, 30}, BoxRect{}};
    boxes[2] = {900, 900, 1, 1};
    EXPECT_EQ(HitTestBoxes(boxes, 125, 65, 0, 3).box, 2);
    EXPECT_EQ(HitTestBoxes(boxes, 130, 65, 0, 3).box, 1);  // a tie goes to the lower box
    // A box no wider than 2R: the middle rows switch between the two edge drags.
    const std::array<BoxRect, 3> narrow = {BoxRect{100, 50, 6, 30}, BoxRect{900, 900, 1, 1}, BoxRect{900, 900, 1, 1}};
    EXPECT_EQ(HitTestBoxes(narrow, 103, 65, 0, 3).dragType, 2);
    EXPECT_EQ(HitTestBoxes(narrow, 103, 65, 2, 3).dragType, 3);
    EXPECT_EQ(HitTestBoxes(narrow, 103, 65, 3, 3).dragType, 2);
    EXPECT_EQ(HitTestBoxes(narrow, 103, 65, 3, 3).cursor, Cursor::EastWest);
}

TEST(GelResolveDrag, RefusedNotClampedAndTheReferenceFollowsOnlyAcceptedAxes)
{
    // A 30-wide box at L 5 on a 420 x 220 canvas, grabbed whole at (20, 20).
    BoxRect b{5, 10, 30, 30};
    int rx = 20, ry = 20;
    EXPECT_FALSE(DragBox(b, rx, ry, 1, 10, 20, 420, 220));  // 10 left: L would be -5
    EXPECT_EQ(b.left, 5);
    EXPECT_EQ(rx, 20);
    EXPECT_TRUE(DragBox(b, rx, ry, 1, 15, 20, 420, 220));  // 5 left from the press: L 0
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(rx, 15);
    // Right to the canvas's edge exactly, then one further is refused.
    EXPECT_TRUE(DragBox(b, rx, ry, 1, 15 + 390, 20, 420, 220));
    EXPECT_EQ(b.left + b.width, 420);
    EXPECT_FALSE(DragBox(b, rx, ry, 1, 15 + 391, 20, 420, 220));
    // Edges keep at least a pixel: dx = W - 1 leaves 1, dx = W is refused.
    struct Case {
        int type, dx, dy;
        bool accepted;
        BoxRect after;
    } cases[] = {
        {2, 29, 0, true, {129, 50, 1, 30}},  {2, 30, 0, false, {100, 50, 30, 30}},
        {3, -29, 0, true, {100, 50, 1, 30}}, {3, -30, 0, false, {100, 50, 30, 30}},
        {4, 0, 29, true, {100, 79, 30, 1}},  {4, 0, 30, false, {100, 50, 30, 30}},
        {5, 0, -29, true, {100, 50, 30, 1}}, {5, 0, -30, false, {100, 50, 30, 30}},
        // A top-left corner whose top would leave the canvas moves its left edge only.
        {6, -10, -60, true, {90, 50, 40, 30}},
    };
    for (const Case& c : cases) {
        BoxRect box{100, 50, 30, 30};
        int x0 = 200, y0 = 100;
        EXPECT_EQ(DragBox(box, x0, y0, c.type, 200 + c.dx, 100 + c.dy, 420, 220), c.accepted) << c.type;
        EXPECT_EQ(box, c.after) << c.type << " " << c.dx << " " << c.dy;
    }
    BoxRect none{100, 50, 30, 30};
    int x0 = 0, y0 = 0;
    EXPECT_FALSE(DragBox(none, x0, y0, 0, 50, 50, 420, 220));
}

// ---------------------------------------------------------------- window area

TEST(GelResolveArea, FlatLinesTiesEdgesAndLowLines)
{
    const Lane flat = lane([](double) { return 10.0; });
    const GraphFrame f = frame();
    // Data x 2 to 8 on a line at 0.6 (counts 0) and at 1.0 (used).
    const WindowArea a = FindArea(flat.x, flat.y, f, 12, 18, 209, 209);  // data y 1
    EXPECT_EQ(a.lcp, 3);
    EXPECT_EQ(a.rcp, 9);
    EXPECT_FLOAT_EQ(a.area, 9.0f * 6);
    GraphFrame fine = f;
    fine.ydif = 20;  // a tenth of a unit per row: row 204 is data y 0.6, row 200 data y 1
    EXPECT_FLOAT_EQ(FindArea(flat.x, flat.y, fine, 12, 18, 204, 204).area, 10.0f * 6);
    EXPECT_NEAR(FindArea(flat.x, flat.y, fine, 12, 18, 200, 200).area, 9.0f * 6, 1e-4);
    // Edges outside the profile take its end samples; reversed edges measure nothing.
    const WindowArea wide = FindArea(flat.x, flat.y, f, -50, 900, 210, 210);
    EXPECT_EQ(wide.lcp, 1);
    EXPECT_EQ(wide.rcp, 401);
    EXPECT_FLOAT_EQ(FindArea(flat.x, flat.y, f, 18, 12, 210, 210).area, 0.0f);
    EXPECT_FLOAT_EQ(FindArea(flat.x, flat.y, f, 15, 15, 210, 210).area, 0.0f);
    // Samples at 1 and 3, an edge at 2: the later sample.
    const std::vector<float> x = {1, 3, 5}, y = {4, 4, 4};
    EXPECT_EQ(FindArea(x, y, f, 12, 15, 210, 210).lcp, 2);
    // A profile under the line subtracts.
    EXPECT_LT(FindArea(flat.x, flat.y, f, 12, 18, 190, 190).area, 0.0f);
    // Fewer than two samples: nothing to measure.
    const std::vector<float> one = {5};
    EXPECT_FLOAT_EQ(FindArea(one, one, f, 12, 18, 210, 210).area, 0.0f);
    const WindowArea none = FindArea({}, {}, f, 12, 18, 210, 210);
    EXPECT_EQ(none.lcp, 0);
    EXPECT_FLOAT_EQ(none.area, 0.0f);
}

// ---------------------------------------------------------------- area matching

TEST(GelResolveMatch, OverlapCountsChooseTheRule)
{
    // A low flat profile under tall boxes: lone windows keep their boxes.
    const Lane low = lane([](double) { return 2.0; });
    struct Case {
        std::vector<std::pair<double, int>> boxes;  // left data x, width
        std::vector<int> counts;
    } cases[] = {
        {{{10, 30}}, {1}},
        {{{10, 30}, {110, 30}}, {1, 1}},
        {{{10, 40}, {40, 40}}, {2, 2}},
        {{{10, 30}, {110, 30}, {210, 30}}, {1, 1, 1}},
        {{{10, 40}, {40, 40}, {210, 30}}, {2, 2, 1}},
        {{{10, 30}, {110, 40}, {140, 40}}, {1, 2, 2}},
        {{{10, 40}, {40, 40}, {70, 40}}, {2, 3, 2}},
        {{{10, 60}, {30, 60}, {50, 60}}, {3, 3, 3}},
        {{{10, 100}, {30, 20}, {70, 20}}, {3, 2, 2}},
    };
    for (const Case& c : cases) {
        Snapshot s = snap(low, {});
        for (size_t k = 0; k < c.boxes.size(); ++k)
            s.boxes[k] = boxAt(c.boxes[k].first, c.boxes[k].second, 60);
        const Matching m = MatchWindows(s);
        ASSERT_EQ(m.overlaps, c.counts);
        for (size_t i = 0; i < m.windows.size(); ++i) {
            EXPECT_EQ(m.windows[i].y1, py(0) - 0);  // 0.5 % of 60 rounds to 0
            EXPECT_EQ(m.windows[i].y1, m.windows[i].y2);
            if (c.counts[i] == 1)  // the area never exceeds the target: the full box
                EXPECT_EQ(m.windows[i], (Window{s.boxes[i].left, s.boxes[i].left + s.boxes[i].width, py(0), py(0)}));
        }
        if (c.counts == std::vector<int>{2, 2} || c.counts == std::vector<int>{2, 2, 1})
            EXPECT_EQ(m.windows[1].x1, m.windows[0].x2 + 1);
        if (c.counts == std::vector<int>{1, 2, 2} || c.counts == std::vector<int>{3, 2, 2})
            EXPECT_EQ(m.windows[2].x1, m.windows[1].x2 + 1);
        if (c.counts[0] == 3 && c.counts[2] == 2)  // the first window keeps its box
            EXPECT_EQ(m.windows[0].x2, s.boxes[0].left + 100);
        if (c.counts.size() == 3 && c.counts[1] == 3) {
            EXPECT_EQ(m.windows[1].x1, m.windows[0].x2 + 1);
            EXPECT_EQ(m.windows[2].x1, m.windows[1].x2 + 1);
        }
    }
    // Unmoved boxes and boxes off the canvas are not taken; equal left edges keep box order.
    Snapshot s = snap(low, {boxAt(10, 30, 60), boxAt(10, 20, 60), boxAt(200, 30, 60)});
    s.boxes[2].moved = false;
    s.boxes[1].top -= 5;
    const Matching m = MatchWindows(s);
    ASSERT_EQ(m.windows.size(), 2u);
    EXPECT_EQ(m.windows[0].y1, py(0));
    EXPECT_EQ(m.windows[1].y1, py(0) - 5);
    Snapshot off = snap(low, {Box{kCL - 1, 100, 20, 20, true}});
    EXPECT_TRUE(MatchWindows(off).windows.empty());
}

TEST(GelResolveMatch, ALoneWindowNarrowsLeftEdgeFirst)
{
    // Flat 10 above the line: 10 per pixel; a 20 x 25 box's target is 0.342 * 500 = 171, so
    // the window stops at 17 pixels after shifts (1, 0), (1, 1), (2, 1).
    const Lane flat = lane([](double) { return 10.0; });
    const Snapshot s = snap(flat, {boxAt(50, 20, 25)});
    const Matching m = MatchWindows(s);
    ASSERT_EQ(m.windows.size(), 1u);
    EXPECT_EQ(m.windows[0].x1, s.boxes[0].left + 2);
    EXPECT_EQ(m.windows[0].x2, s.boxes[0].left + 20 - 1);
    EXPECT_EQ(m.steps, 4);
    // Narrower than 4 pixels, or still above the target at 3: the full box.
    EXPECT_EQ(MatchWindows(snap(flat, {boxAt(50, 3, 25)})).windows[0].x1, s.boxes[0].left);
    const Matching low = MatchWindows(snap(flat, {boxAt(50, 20, 1)}));
    EXPECT_EQ(low.windows[0].x2 - low.windows[0].x1, 20);
}

TEST(GelResolveMatch, TheDividerStopsWhereTheAreaRatioMeetsTheTargetRatio)
{
    // Two overlapping Gaussians of volumes 3000 and 1500, a box over each.
    const Lane two = lane([](double x) { return gauss(x, 150, 10, 3000) + gauss(x, 185, 10, 1500); });
    const Snapshot s = snap(two, {boxAt(120, 60, 120), boxAt(160, 60, 60)});
    const Matching m = MatchWindows(s);
    ASSERT_EQ(m.overlaps, (std::vector<int>{2, 2}));
    const Window &a = m.windows[0], &b = m.windows[1];
    EXPECT_EQ(b.x1, a.x2 + 1);
    // Where the cross product changes sign, by scanning every divider.
    auto f = [&](int d) {
        const double aa = FindArea(two.x, two.y, s.frame, a.x1 - kCL, d - kCL, a.y1 - kCT, a.y2 - kCT).area;
        const double bb = FindArea(two.x, two.y, s.frame, d + 1 - kCL, b.x2 - kCL, b.y1 - kCT, b.y2 - kCT).area;
        return aa * m.targets[1] - bb * m.targets[0];
    };
    int crossing = 0;
    for (int d = a.x1 + 4; d < b.x2 - 4; ++d)
        if (f(d) <= 0 && f(d + 1) > 0)
            crossing = d;
    ASSERT_NE(crossing, 0);
    EXPECT_LE(std::abs(a.x2 - crossing), 1);
}

TEST(GelResolvePlan, DividersLieOnTheSampleWhereTheAreasMeetTheirTargets)
{
    // Four samples to a graph column, as on a lane longer than the graph is wide: the pixel
    // search settles the divider to a column, the shared end goes to the best sample.
    auto fine = [](auto f) {
        Lane l;
        for (int i = 0; i <= 1600; ++i) {
            l.x.push_back(float(i / 4.0));
            l.y.push_back(float(f(i / 4.0)));
        }
        return l;
    };
    auto measure = [](const Lane& l, float a, float b, float level) {
        return double(geldensity::MeasurePeak(l.x, l.y, {a, level, b, level}).area);
    };
    const int plotRight = 420 - 10;
    struct Case {
        double c1, v1, c2, v2, c3, v3;  // centres and volumes; v3 0 for a pair
        std::vector<Box> boxes;
    } cases[] = {
        {150, 3000, 171, 3000, 0, 0, {boxAt(120, 62, 97), boxAt(141, 62, 97)}},
        {150, 3000, 178.5, 1500, 0, 0, {boxAt(120, 60, 120), boxAt(148, 60, 60)}},
        {120, 3000, 150, 3000, 180, 3000, {boxAt(90, 60, 120), boxAt(120, 60, 120), boxAt(150, 60, 120)}},
    };
    for (const Case& c : cases) {
        const Lane l = fine([&](double x) {
            return gauss(x, c.c1, 10, c.v1) + gauss(x, c.c2, 10, c.v2) + gauss(x, c.c3, 10, c.v3);
        });
        Snapshot s = snap(l, {});
        for (size_t k = 0; k < c.boxes.size(); ++k)
            s.boxes[k] = c.boxes[k];
        const Matching m = MatchWindows(s);
        const Plan p = PlanResolve(s, {}, plotRight, 2000, 4000);
        ASSERT_EQ(p.status, PlanStatus::Ready);
        ASSERT_EQ(p.lines.size(), c.boxes.size());
        EXPECT_EQ(m.dividers.size(), c.boxes.size() - 1);
        for (size_t w = 1; w < p.lines.size(); ++w) {
            ASSERT_EQ(p.windows[w].x1, p.windows[w - 1].x2 + 1);
            EXPECT_EQ(p.lines[w - 1].x2, p.lines[w].x1);
        }
        const float la = p.lines[0].y1, lb = p.lines[1].y1, lc = p.lines.back().y1;
        // How far a divider on sample x stands from the rule: the pair's share of the first
        // target, or the outer window's own target in a chain.
        auto miss = [&](size_t divider, float x) {
            if (p.lines.size() == 2) {
                const double a = measure(l, p.lines[0].x1, x, la), b = measure(l, x, p.lines[1].x2, lb);
                return std::fabs(a / (a + b) - double(m.targets[0]) / (m.targets[0] + m.targets[1]));
            }
            return divider == 0 ? std::fabs(measure(l, p.lines[0].x1, x, la) - m.targets[0])
                                : std::fabs(measure(l, x, p.lines[2].x2, lc) - m.targets[2]);
        };
        for (size_t d = 0; d + 1 < p.lines.size(); ++d) {
            const float at = p.lines[d].x2;

            EXPECT_EQ(at, float(std::round(at * 4) / 4)) << "on a sample";
            // No sample within two columns does better.
            for (float x = at - 2; x <= at + 2; x += 0.25f)
                EXPECT_LE(miss(d, at), miss(d, x) + 1e-9) << c.c1 << " divider " << d << " at " << at << " vs " << x;
        }
    }
}

TEST(GelResolveMatch, EmptySidesStopTheSearchAndSeparatingDropsSlivers)
{
    // The profile under the second box's bottom: its area is 0, the divider stays in the middle.
    const Lane low = lane([](double x) { return x < 60 ? 50.0 : 0.0; });
    Snapshot s = snap(low, {boxAt(20, 50, 30), boxAt(60, 50, 30)});
    s.boxes[1].top -= 20;  // its line at data y 20, above the profile
    const Matching m = MatchWindows(s);
    const int middle = s.boxes[0].left + 50 - geldensity::CInt((50 - 40) * 0.5);
    EXPECT_EQ(m.windows[0].x2, middle);
    // Overlapping windows are trimmed at the next one's left edge, inverted and thin ones go.
    std::vector<Window> w = {{100, 200, 0, 0}, {150, 170, 0, 0}, {175, 176, 0, 0}};
    EXPECT_EQ(SeparateWindows(w), 1);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], (Window{100, 149, 0, 0}));
    EXPECT_EQ(w[1], (Window{150, 170, 0, 0}));
    std::vector<Window> inverted = {{100, 140, 0, 0}, {150, 120, 0, 0}};
    EXPECT_EQ(SeparateWindows(inverted), 1);
    EXPECT_EQ(inverted[0].x2, 140);
}

// ---------------------------------------------------------------- the plan

TEST(GelResolvePlan, PeaksAgainstWindows)
{
    const Lane flat = lane([](double) { return 1.0; });  // never above the targets: full boxes
    const int plotRight = 420 - 10;
    struct Case {
        const char* name;
        std::vector<PeakSpan> peaks;
        std::vector<std::pair<double, int>> boxes;  // left data x, width
        std::vector<int> removed, insertAfter, order;
    } cases[] = {
        // A peak whose right end is the window's left edge goes; one a pixel short stays.
        {"touching ends", {{px(10), px(49)}, {px(60), px(80)}}, {{50, 20}}, {2}, {1}, {1, -1}},
        {"touching", {{px(10), px(50)}}, {{50, 20}}, {1}, {0}, {-1}},
        // A window inside a peak, a peak inside a window.
        {"nested", {{px(10), px(30)}, {px(40), px(120)}, {px(200), px(220)}}, {{60, 10}, {190, 40}}, {3, 2},
         {1, 2}, {1, -1, -2}},
        {"all removed", {{px(10), px(30)}, {px(40), px(60)}}, {{5, 70}}, {2, 1}, {0}, {-1}},
        {"empty lane", {}, {{100, 20}, {20, 20}}, {}, {0, 1}, {-1, -2}},
        {"between", {{px(10), px(20)}, {px(100), px(120)}, {px(200), px(240)}}, {{50, 20}, {150, 20}, {300, 20}},
         {}, {1, 3, 5}, {1, -1, 2, -2, 3, -3}},
    };
    for (const Case& c : cases) {
        Snapshot s = snap(flat, {});
        for (size_t k = 0; k < c.boxes.size(); ++k)
            s.boxes[k] = boxAt(c.boxes[k].first, c.boxes[k].second, 100);
        const Plan p = PlanResolve(s, c.peaks, plotRight, 2000, 4000);
        EXPECT_EQ(p.status, PlanStatus::Ready) << c.name;
        EXPECT_EQ(p.removed, c.removed) << c.name;
        EXPECT_EQ(p.insertAfter, c.insertAfter) << c.name;
        EXPECT_EQ(p.order, c.order) << c.name;
    }
    // A window at the canvas's left border with peaks left of nothing finds no gap: no plan.
    Snapshot s = snap(flat, {Box{kCL, py(0) - 100, 20, 100, true}});
    const std::vector<PeakSpan> right = {{px(100), px(120)}};
    EXPECT_EQ(PlanResolve(s, right, plotRight, 2000, 4000).status, PlanStatus::NoPlace);
    // Too many peaks for the lane's shapes or the store.
    Snapshot one = snap(flat, {boxAt(300, 20, 100)});
    EXPECT_EQ(PlanResolve(one, right, plotRight, 1, 4000).status, PlanStatus::Full);
    EXPECT_EQ(PlanResolve(one, right, plotRight, 2000, 1).status, PlanStatus::Full);
    EXPECT_EQ(PlanResolve(one, right, plotRight, 2, 2).status, PlanStatus::Ready);
    // No moved box: nothing to do.
    EXPECT_EQ(PlanResolve(snap(flat, {}), right, plotRight, 2000, 4000).status, PlanStatus::NoWindows);
}

TEST(GelResolvePlan, InsertionGaps)
{
    const std::vector<PeakSpan> one = {{100, 150}};
    EXPECT_EQ(InsertionPlace(one, 60, 0, 400), 0);
    EXPECT_EQ(InsertionPlace(one, 200, 0, 400), 1);
    EXPECT_EQ(InsertionPlace(one, 100, 0, 400), -99);
    EXPECT_EQ(InsertionPlace(one, 150, 0, 400), -99);
    EXPECT_EQ(InsertionPlace(one, 0, 0, 400), -99);
    EXPECT_EQ(InsertionPlace(one, 400, 0, 400), -99);
    const std::vector<PeakSpan> three = {{50, 80}, {120, 160}, {200, 240}};
    EXPECT_EQ(InsertionPlace(three, 100, 0, 400), 1);
    EXPECT_EQ(InsertionPlace(three, 170, 0, 400), 2);
    EXPECT_EQ(InsertionPlace(three, 250, 0, 400), 3);
    EXPECT_EQ(InsertionPlace({}, -5, 0, 400), 0);
}

// ---------------------------------------------------------------- side strip

TEST(GelResolveSide, RowsAgainstMarkersInBothDirections)
{
    // Three markers, peak 1 at the top (direction 1) or at the bottom (direction 2), rows
    // 20-39, 50-79 and 100-119 of a 300-row strip.
    const std::vector<int> down = {20, 50, 100}, up = {100, 50, 20}, heights = {20, 30, 20};
    struct Case {
        int direction, end, d, y;
        bool accepted;
    } cases[] = {
        {1, 1, 2, 40, false}, {1, 1, 2, 41, true},   {1, 1, 2, 80, false}, {1, 1, 1, 0, true},
        {1, 1, 1, -1, false}, {1, 2, 2, 100, false}, {1, 2, 2, 99, true},  {1, 2, 2, 50, false},
        {1, 2, 3, 300, true}, {1, 2, 3, 301, false}, {2, 1, 2, 40, false}, {2, 1, 2, 41, true},
        {2, 1, 3, 0, true},   {2, 1, 3, -1, false},  {2, 2, 2, 100, false}, {2, 2, 2, 99, true},
        {2, 2, 1, 300, true}, {2, 2, 1, 301, false}, {3, 1, 1, 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SideRowAccepted(c.direction == 2 ? up : down, heights, 300, c.direction, c.end, c.d, c.y), c.accepted)
            << c.direction << " " << c.end << " " << c.d << " " << c.y;
    // A negative height reads as 0.
    EXPECT_TRUE(SideRowAccepted(std::vector<int>{20}, std::vector<int>{-5}, 300, 1, 1, 1, 19));
    EXPECT_FALSE(SideRowAccepted(std::vector<int>{20}, std::vector<int>{-5}, 300, 1, 1, 1, 20));
    // W 400, S 300, row 151: column 201 in direction 1, 199 in direction 2, so with the canvas
    // at 80 and a margin of 10 the end goes to 291 or 289.
    EXPECT_EQ(80 + 10 + SideRowColumn(151, 300, 400, 1), 291);
    EXPECT_EQ(80 + 10 + SideRowColumn(151, 300, 400, 2), 289);
    // The readout of a baseline from (291, 125) to (391, 145) on a canvas at (80, 25), a plot
    // of 400 x 200 over x 0 to 500 and y 0 to 255.
    EXPECT_EQ(gelpeaks::Readout({0, 500, 0, 255, 400, 200, 10, 10}, {291 - 80, 125 - 25, 391 - 80, 145 - 25}),
              QStringLiteral("(251, 140) - (376, 115)"));
}
