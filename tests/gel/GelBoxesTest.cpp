// The box geometry without a window: outline and label placement, the box under
// the pointer and the drag type of each part of a box.
#include <gtest/gtest.h>

#include "gel/GelBoxes.h"

using gelboxes::Rect;

TEST(GelBoxes, OutlineMapsEachEdgeOnItsOwnAxis)
{
    // 1000 wide shown 400: 101 -> 40.4 -> 40 and 152 -> 60.8 -> 61; the width is 21, not round(20.4).
    Rect r = gelboxes::BoxToPicture(101, 0, 152, 10, 1000, 100, 400, 100, 0, 0);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.width, 21);
    // 100 and 101 both map to 40: no minimum width.
    EXPECT_EQ(gelboxes::BoxToPicture(100, 0, 101, 10, 1000, 100, 400, 100, 0, 0).width, 0);
    // Actual size: the edges plus the shifts, no rounding.
    r = gelboxes::BoxToPicture(7, 9, 30, 41, 300, 200, 300, 200, 5, 2);
    EXPECT_EQ(r.left, 12);
    EXPECT_EQ(r.top, 11);
    EXPECT_EQ(r.width, 23);
    EXPECT_EQ(r.height, 32);
    // 800 shown 600: 101 -> 75.75 -> 76; stretched: y uses only the heights.
    r = gelboxes::BoxToPicture(101, 100, 101, 100, 800, 400, 600, 800, 0, 0);
    EXPECT_EQ(r.left, 76);
    EXPECT_EQ(r.top, 200);
}

TEST(GelBoxes, LabelPlaceByMode)
{
    struct Case {
        int mode, left, top;
    } cases[] = {{1, 101, 51}, {2, 69, 50}, {3, 141, 50}, {0, 7, 50}, {4, 7, 50}};
    for (const Case& c : cases) {
        int left = 0, top = 0;
        gelboxes::LabelPlace(c.mode, Rect{100, 50, 40, 20}, 30, 7, &left, &top);
        EXPECT_EQ(left, c.left) << c.mode;
        EXPECT_EQ(top, c.top) << c.mode;
    }
}

namespace {

GelShape shape(int l, int t, int w, int h)
{
    GelShape s;
    s.place(l, t, w, h);
    return s;
}

int drag(const Rect& r, int x, int y, int t = 0, bool single = false)
{
    gelboxes::DragType d;
    return gelboxes::NextDragType(r, 3, x, y, t, single, &d) ? d.type : -1;
}

} // namespace

TEST(GelBoxes, FindBoxNearestEdgeWinsTiesToLowerNumber)
{
    // Box 1 large, box 2 small inside it, box 3 a copy of box 2.
    std::vector<GelShape> s = {GelShape{}, shape(0, 0, 100, 100), shape(40, 40, 20, 20), shape(40, 40, 20, 20)};
    bool found = false;
    EXPECT_EQ(gelboxes::FindBox(s, 3, 3, 50, &found), 1);  // 3 from box 1's left edge
    EXPECT_TRUE(found);
    EXPECT_EQ(gelboxes::FindBox(s, 3, 42, 50, &found), 2); // 2 from box 2, tie with box 3 -> lower
    EXPECT_EQ(gelboxes::FindBox(s, 1, 42, 50, &found), 1); // box 2 not counted
    // Edges are inside (inclusive bounds); outside every box nothing is found.
    EXPECT_EQ(gelboxes::FindBox(s, 3, 100, 100, &found), 1);
    EXPECT_EQ(gelboxes::FindBox(s, 3, 101, 50, &found), 0);
    EXPECT_FALSE(found);
}

TEST(GelBoxes, DragTypeOfEachRegion)
{
    const Rect r{10, 20, 20, 20}; // L 10..30, T 20..40, R = 3
    struct Case {
        int x, y, type;
    } cases[] = {{20, 30, 1}, {10, 30, 2}, {13, 30, 2}, {30, 30, 3}, {27, 30, 3}, {20, 20, 4}, {20, 23, 4},
                 {20, 40, 5}, {20, 37, 5}, {10, 20, 6}, {13, 23, 6}, {10, 40, 7}, {30, 20, 8}, {30, 40, 9},
                 {14, 24, 1}, {26, 36, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(drag(r, c.x, c.y), c.type) << c.x << "," << c.y;
    // Staying in the region of the present type writes nothing.
    EXPECT_EQ(drag(r, 20, 30, 1), -1);
    // Single-pixel lanes: sides move the lane, corners resize it vertically.
    struct Mapped {
        int x, y, type;
    } mapped[] = {{10, 30, 1}, {30, 30, 1}, {10, 20, 4}, {30, 20, 4}, {10, 40, 5}, {30, 40, 5}, {20, 20, 4},
                  {20, 40, 5}};
    for (const Mapped& m : mapped)
        EXPECT_EQ(drag(r, m.x, m.y, 0, true), m.type) << m.x << "," << m.y;
}

TEST(GelBoxes, NarrowBoxesHaveNoMoveRegionAndAlternateSides)
{
    // 7 wide: no whole point lies strictly between the side bands.
    const Rect seven{0, 0, 7, 30};
    for (int x = 0; x <= 7; ++x)
        EXPECT_NE(drag(seven, x, 15), 1) << x;
    // 6 wide: at mid height both side bands apply; successive moves alternate.
    const Rect six{0, 0, 6, 30};
    EXPECT_EQ(drag(six, 3, 15, 0), 2);
    EXPECT_EQ(drag(six, 3, 15, 2), 3);
    EXPECT_EQ(drag(six, 3, 15, 3), 2);
    EXPECT_EQ(drag(six, 3, 0, 6), 8);  // top: 6 and 8
    EXPECT_EQ(drag(six, 3, 30, 7), 9); // bottom: 7 and 9
}

namespace {

struct Boxes {
    int l[4] = {0}, t[4] = {0}, r[4] = {0}, b[4] = {0};
    gelboxes::BoxArrays arrays() { return {l, t, r, b}; }
    void set(int i, int L, int T, int R, int B) { l[i] = L, t[i] = T, r[i] = R, b[i] = B; }
};

} // namespace

TEST(GelBoxes, DragStepsAreWholeOrRefusedPerAxis)
{
    Boxes x;
    x.set(1, 10, 20, 30, 40);
    int vxT = 100, vyT = 100;
    // Left by 15 would pass the image's left edge: refused, the previous point stays.
    EXPECT_FALSE(gelboxes::DragBoxes(x.arrays(), 1, 1, 1, false, 85, 100, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.l[1], 10);
    EXPECT_EQ(vxT, 100);
    // From the same point, 10 reaches left 0; the vertical axis follows on its own.
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 1, 1, 1, false, 90, 105, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.l[1], 0);
    EXPECT_EQ(x.r[1], 20);
    EXPECT_EQ(x.t[1], 25);
    EXPECT_EQ(vxT, 90);
    // Bottom past the image (H - 1 = 99) refused; right within it applied.
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 1, 1, 1, false, 91, 170, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.b[1], 45);
    EXPECT_EQ(x.l[1], 1);

    // An edge never reaches or crosses the opposite one.
    x.set(1, 10, 20, 30, 40);
    vxT = 30, vyT = 30;
    EXPECT_FALSE(gelboxes::DragBoxes(x.arrays(), 1, 1, 3, false, 10, 30, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.r[1], 30);
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 1, 1, 3, false, 11, 30, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.r[1], 11);
    // Top-left corner: x refused at the image edge, y applied.
    vxT = 10, vyT = 20;
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 1, 1, 6, false, -1, 15, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.l[1], 10);
    EXPECT_EQ(x.t[1], 15);
    // A new box (type 0) only redraws, inside the image.
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 1, 1, 0, false, 5, 5, &vxT, &vyT, 200, 100));
    EXPECT_FALSE(gelboxes::DragBoxes(x.arrays(), 1, 1, 0, false, 200, 5, &vxT, &vyT, 200, 100));
}

TEST(GelBoxes, CloneSetsStepTogetherAndResizeRefusedForAll)
{
    Boxes x;
    x.set(1, 10, 10, 20, 30);
    x.set(2, 50, 10, 55, 30); // narrower
    int vxT = 20, vyT = 0;
    // Shrinking the right edges by 5 would leave box 2 zero wide: refused for all.
    EXPECT_FALSE(gelboxes::DragBoxes(x.arrays(), 2, 1, 3, true, 15, 0, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.r[1], 20);
    EXPECT_EQ(x.r[2], 55);
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 2, 1, 3, true, 16, 0, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.r[1], 16);
    EXPECT_EQ(x.r[2], 51);
    // A move is tested on the current box only; the others follow.
    vxT = 0;
    EXPECT_TRUE(gelboxes::DragBoxes(x.arrays(), 2, 1, 1, true, 150, 0, &vxT, &vyT, 200, 100));
    EXPECT_EQ(x.l[2], 200);
    EXPECT_TRUE(gelboxes::TestCloneSizes(x.arrays(), 0, 2, 100, 100));
}
