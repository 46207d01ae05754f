// Point edits on plain arrays: the undo ring, delete with its cursor fix-up and undo,
// erasing under a box, insert placement and the pixel-to-value inverse of the plot mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graph/GraphMapping.h"
#include "graph/GraphPointEdit.h"
#include "graph/GraphUndo.h"

using namespace graphedit;

namespace {
// A data set of n points, x = 1 .. n, y = 10 x, with room for one more (index 0 unused).
struct Data {
    std::vector<float> x, y;
    int n;
    explicit Data(int count, int room = 1) : x(count + 1 + room), y(count + 1 + room), n(count)
    {
        for (int i = 1; i <= n; ++i) {
            x[i] = static_cast<float>(i);
            y[i] = 10.0f * i;
        }
    }
    void remove(int p, GraphUndo& undo)
    {
        undo.push(p, x[p], y[p]);
        RemovePoint(x.data(), y.data(), n, p);
    }
    std::vector<float> xs() const { return {x.begin() + 1, x.begin() + 1 + n}; }
};
} // namespace

TEST(GraphUndo, KeepsTheNewestThousandAndPopsNewestFirst)
{
    GraphUndo u;
    EXPECT_TRUE(u.empty());
    for (int k = 1; k <= 1001; ++k)
        u.push(k, static_cast<float>(k), -static_cast<float>(k));
    EXPECT_EQ(u.size(), 1000);
    EXPECT_EQ(u.at(1).position, 2); // the first push was dropped
    EXPECT_EQ(u.newest().position, 1001);
    for (int k = 1001; k >= 2; --k) {
        const GraphUndo::Entry e = u.pop();
        EXPECT_EQ(e.position, k);
        EXPECT_EQ(e.y, -static_cast<float>(k));
    }
    EXPECT_TRUE(u.empty());
    u.push(7, 1, 2);
    EXPECT_EQ(u.at(1).position, 7);
    u.clear();
    EXPECT_EQ(u.size(), 0);
}

TEST(GraphPointEdit, CursorFixUpAfterADelete)
{
    // n is the count after the delete.
    const struct { int lcp, rcp, p, n, lcpAfter, rcpAfter; } cases[] = {
        {1, 2, 1, 4, 1, 2},   // left cursor's own point at the start: right moves to the next point
        {3, 5, 3, 4, 2, 4},   // left cursor's own point: it moves to the point before
        {2, 5, 5, 4, 2, 4},   // right cursor on the last point: to the new last point
        {2, 4, 4, 4, 2, 4},   // right cursor's own point: it keeps the index of the point that followed
        {3, 4, 3, 3, 2, 3},   // neighbours: the left on its former neighbour, the right on its own point
        {3, 4, 4, 3, 2, 3},   // neighbours, the right cursor on the last point deleted
        {1, 2, 2, 2, 1, 2},   // two left
        {2, 3, 1, 4, 1, 2},   // both after p keep their points
        {1, 2, 5, 4, 1, 2},   // both before p keep their indexes
    };
    for (const auto& c : cases) {
        int l = c.lcp, r = c.rcp;
        FixCursorsAfterDelete(l, r, c.p, c.n);
        EXPECT_EQ(l, c.lcpAfter) << c.lcp << "," << c.rcp << " p " << c.p;
        EXPECT_EQ(r, c.rcpAfter) << c.lcp << "," << c.rcp << " p " << c.p;
        EXPECT_LT(l, r);
        EXPECT_GE(l, 1);
        EXPECT_LE(r, c.n);
    }
}

TEST(GraphPointEdit, UndoPutsDeletedPointsBackInTheirPlaces)
{
    // Three neighbours erased one at a time, each at position 3, come back in their order.
    Data d(10);
    GraphUndo u;
    for (int k = 0; k < 3; ++k)
        d.remove(3, u);
    EXPECT_EQ(d.xs(), (std::vector<float>{1, 2, 6, 7, 8, 9, 10}));
    for (int k = 0; k < 3; ++k)
        RestoreNewest(d.x.data(), d.y.data(), d.n, u);
    EXPECT_EQ(d.xs(), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(d.y[4], 40.0f);

    // The last point goes back to the end without moving any point.
    d.remove(10, u);
    EXPECT_EQ(RestoreNewest(d.x.data(), d.y.data(), d.n, u), 10);
    EXPECT_EQ(d.n, 10);
    EXPECT_EQ(d.x[10], 10.0f);

    // A position beyond a data set that has since shrunk is appended at its end.
    u.push(50, 99, 990);
    EXPECT_EQ(RestoreNewest(d.x.data(), d.y.data(), d.n, u), 11);
    EXPECT_EQ(d.x[11], 99.0f);
    EXPECT_EQ(d.x[10], 10.0f);
}

TEST(GraphPointEdit, ThousandAndOneDeletesGiveBackTheNewestThousand)
{
    Data d(1200);
    GraphUndo u;
    for (int k = 0; k < 1001; ++k)
        d.remove(1, u); // points 1 .. 1001 go
    ASSERT_EQ(d.n, 199);
    EXPECT_EQ(u.size(), 1000);
    while (!u.empty())
        RestoreNewest(d.x.data(), d.y.data(), d.n, u);
    ASSERT_EQ(d.n, 1199);
    for (int i = 1; i <= d.n; ++i)
        ASSERT_EQ(d.x[i], static_cast<float>(i + 1)) << i; // point 1 is lost for good
}

namespace {
// A 110 x 110 canvas over 0 .. 100 both ways: value v sits at column 5 + v, row 105 - v.
graphmap::Plot square()
{
    graphmap::Plot p;
    p.xmin = 0;
    p.xmax = 100;
    p.ymin = 0;
    p.ymax = 100;
    p.width = 110;
    p.height = 110;
    return p;
}
} // namespace

TEST(GraphPointEdit, EraseTakesTheLeftAndTopEdgesButNotTheRightAndBottom)
{
    // Points on a row and a column through the box at columns 30 .. 39, rows 50 .. 59.
    const graphmap::Plot p = square();
    const Box box{30, 50, 10, 10};
    struct Case { float x, y; bool erased; };
    const Case cases[] = {
        {25, 50, true},  // column 30 = left edge
        {34, 50, true},  // column 39
        {35, 50, false}, // column 40 = left + width
        {24, 50, false}, // column 29
        {30, 55, true},  // row 50 = top edge
        {30, 46, true},  // row 59
        {30, 45, false}, // row 60 = top + height
        {30, 56, false}, // row 49
    };
    for (const Case& c : cases) {
        Data d(4);
        d.x[2] = c.x;
        d.y[2] = c.y;
        int l = 1, r = 4;
        GraphUndo u;
        const EraseResult e = EraseInBox(d.x.data(), d.y.data(), d.n, p, box, l, r, u);
        EXPECT_EQ(e.erased, c.erased ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(d.n, c.erased ? 3 : 4);
    }
}

TEST(GraphPointEdit, EraseStoresEachHitWithItsOneAtATimePositionAndFixesTheCursors)
{
    // Points 1 .. 10 at x = 10 .. 100 on y = 50; the box covers x 40 .. 60 (points 4, 5, 6).
    Data d(10);
    for (int i = 1; i <= 10; ++i) {
        d.x[i] = 10.0f * i;
        d.y[i] = 50;
    }
    int l = 4, r = 6;
    GraphUndo u;
    const EraseResult e = EraseInBox(d.x.data(), d.y.data(), d.n, square(), {45, 0, 21, 110}, l, r, u);
    EXPECT_EQ(e.erased, 3);
    EXPECT_FALSE(e.keptTwo);
    EXPECT_EQ(d.xs(), (std::vector<float>{10, 20, 30, 70, 80, 90, 100}));
    EXPECT_EQ(l, 3); // the former point 3
    EXPECT_EQ(r, 4); // the former point 7
    ASSERT_EQ(u.size(), 3);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(u.at(k).position, 4);
        EXPECT_EQ(u.at(k).x, 10.0f * (k + 3));
    }

    // Scattered hits: each position is its index less the hits before it.
    Data s(8);
    for (int i = 1; i <= 8; ++i) {
        s.x[i] = 10.0f * i;
        s.y[i] = (i % 2 == 0) ? 50.0f : 10.0f; // even points in the box's rows
    }
    int l2 = 1, r2 = 8;
    GraphUndo u2;
    EraseInBox(s.x.data(), s.y.data(), s.n, square(), {0, 50, 110, 10}, l2, r2, u2);
    ASSERT_EQ(u2.size(), 4);
    const int expected[] = {2, 3, 4, 5};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(u2.at(k).position, expected[k - 1]);
    EXPECT_EQ(s.xs(), (std::vector<float>{10, 30, 50, 70}));
    EXPECT_EQ(l2, 1);
    EXPECT_EQ(r2, 4);
}

TEST(GraphPointEdit, EraseStopsWhenTwoPointsRemain)
{
    for (int n : {3, 5}) {
        Data d(n);
        int l = 1, r = n;
        GraphUndo u;
        const EraseResult e = EraseInBox(d.x.data(), d.y.data(), d.n, square(), {0, 0, 110, 110}, l, r, u);
        EXPECT_TRUE(e.keptTwo);
        EXPECT_EQ(e.erased, n - 2);
        ASSERT_EQ(d.n, 2);
        EXPECT_EQ(d.xs(), (std::vector<float>{static_cast<float>(n - 1), static_cast<float>(n)}));
        EXPECT_EQ(l, 1);
        EXPECT_EQ(r, 2);
    }
}

TEST(GraphPointEdit, InsertPlacesTheNewPointBesideTheCursorPoint)
{
    const float x[] = {0, 1, 2, 3}; // points 1 .. 3 at x 1, 2, 3
    const float hx[] = {0, 3, 2, 1}; // high to low
    const struct { const float* data; int c; float X1; int dir; int p; } cases[] = {
        {x, 1, 0.5f, 1, 1},  // before point 1: takes its place
        {x, 1, 1.0f, 1, 2},  // equal: after
        {x, 3, 4.0f, 1, 4},  // after the last point
        {x, 2, 100, 1, 3},   // far away: still beside the cursor point
        {hx, 2, 2.5f, 2, 2}, // high to low, greater: takes its place
        {hx, 2, 2.0f, 2, 3}, // equal: after
        {hx, 3, 0.5f, 2, 4}, // beyond the last
        {x, 2, 5.0f, 0, 2},  // a direction of another value: in its place
    };
    for (const auto& c : cases)
        EXPECT_EQ(InsertPosition(c.data, c.c, c.X1, c.dir), c.p) << c.c << " " << c.X1 << " dir " << c.dir;

    Data d(3);
    InsertPoint(d.x.data(), d.y.data(), d.n, 1, 0.5f, 5);
    EXPECT_EQ(d.xs(), (std::vector<float>{0.5f, 1, 2, 3}));
    EXPECT_EQ(d.y[2], 10.0f);
}

TEST(GraphPointEdit, OutOfScaleFollowsTheDirectionAndKeepsTheBounds)
{
    EXPECT_FALSE(OutsideExtent(0, 0, 10, 1));
    EXPECT_FALSE(OutsideExtent(10, 0, 10, 1));
    EXPECT_TRUE(OutsideExtent(10.5f, 0, 10, 1));
    EXPECT_TRUE(OutsideExtent(-1, 0, 10, 1));
    EXPECT_FALSE(OutsideExtent(10, 10, 0, 2)); // high to low: min holds the larger bound
    EXPECT_TRUE(OutsideExtent(11, 10, 0, 2));
    EXPECT_TRUE(OutsideExtent(-1, 10, 0, 2));
}

TEST(GraphMapping, PixelToValueIsTheInverseOfTheMapping)
{
    struct Axis { float lo, hi; };
    const Axis linear[] = {{0, 100}, {100, 0}, {-3.5f, 2.25f}, {1e-3f, 2e-3f}, {2000, -1000}};
    const Axis logs[] = {{1, 1000}, {1000, 1}, {0.01f, 5}};
    for (int scale = 1; scale <= 4; ++scale) {
        for (const auto& ax : graphmap::LogX(scale) ? std::vector<Axis>(std::begin(logs), std::end(logs))
                                                    : std::vector<Axis>(std::begin(linear), std::end(linear))) {
            for (const auto& ay : graphmap::LogY(scale) ? std::vector<Axis>(std::begin(logs), std::end(logs))
                                                        : std::vector<Axis>(std::begin(linear), std::end(linear))) {
                graphmap::Plot p;
                p.scaleType = scale;
                p.xmin = ax.lo;
                p.xmax = ax.hi;
                p.ymin = ay.lo;
                p.ymax = ay.hi;
                p.width = 581;
                p.height = 469;
                for (int c = 0; c < p.width; c += 7) {
                    const float v = graphmap::XAtColumn(p, c);
                    ASSERT_EQ(graphmap::Column(p, v), c) << "scale " << scale << " x " << ax.lo << ".." << ax.hi;
                }
                for (int r = 0; r < p.height; r += 7) {
                    const float v = graphmap::YAtRow(p, r);
                    ASSERT_EQ(graphmap::Row(p, v), r) << "scale " << scale << " y " << ay.lo << ".." << ay.hi;
                }
                // The frame's edges give the bounds; log values are always positive.
                EXPECT_EQ(graphmap::XAtColumn(p, p.frame1), p.xmin);
                if (graphmap::LogX(scale))
                    EXPECT_GT(graphmap::XAtColumn(p, 0), 0.0f);
                if (graphmap::LogY(scale))
                    EXPECT_GT(graphmap::YAtRow(p, p.height - 1), 0.0f);
            }
        }
    }
}
