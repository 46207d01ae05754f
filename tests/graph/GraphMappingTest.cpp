// The plot mapping: the worked columns and rows, values without a logarithm, the inverse of
// a click, and segments cut to the canvas.
#include "graph/GraphMapping.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graphmap;

namespace {
// Checks the conversions between data values and canvas pixels, and the cutting of segments to a
// rectangle. Each plot comes from this helper, which fixes the canvas at 600 by 400. With a margin
// of 5 pixels, columns run from 5 to 595 and rows from 395 at the bottom to 5 at the top. Scale
// type 1 is linear on both axes, 3 takes logarithms of x only and 4 of both.
Plot canvas(float x0, float x1, float y0, float y1, int type)
{
    Plot p;
    p.xmin = x0;
    p.xmax = x1;
    p.ymin = y0;
    p.ymax = y1;
    p.scaleType = type;
    p.width = 600;
    p.height = 400;
    return p;
}
} // namespace

TEST(GraphMapping, WorkedColumnsAndRows)
{
    struct Case {
        Plot plot;
        bool column;
        float value;
        int pixel;
    };
    // Linear: 5 + 590 * 0.25 = 152.5 is expected as column 153, while 395 - 390 * 0.25 = 297.5 is
    // expected as row 297. On the log axis 10 lies a third of the way from 1 to 1000, so 5 +
    // 196.67 gives 202. A range of 10 to 0 mirrors the columns.
    const Case cases[] = {
        {canvas(0, 10, 0, 10, 1), true, 0, 5},       {canvas(0, 10, 0, 10, 1), true, 2.5f, 153},
        {canvas(0, 10, 0, 10, 1), true, 5, 300},     {canvas(0, 10, 0, 10, 1), true, 10, 595},
        {canvas(0, 10, 0, 10, 1), false, 0, 395},    {canvas(0, 10, 0, 10, 1), false, 2.5f, 297},
        {canvas(0, 10, 0, 10, 1), false, 5, 200},    {canvas(0, 10, 0, 10, 1), false, 10, 5},
        {canvas(1, 1000, 1, 1000, 4), true, 1, 5},   {canvas(1, 1000, 1, 1000, 4), true, 10, 202},
        {canvas(1, 1000, 1, 1000, 4), true, 100, 398}, {canvas(1, 1000, 1, 1000, 4), true, 1000, 595},
        {canvas(1, 1000, 1, 1000, 4), false, 1, 395}, {canvas(1, 1000, 1, 1000, 4), false, 10, 265},
        {canvas(1, 1000, 1, 1000, 4), false, 100, 135}, {canvas(1, 1000, 1, 1000, 4), false, 1000, 5},
        {canvas(10, 0, 0, 10, 1), true, 0, 595},     {canvas(10, 0, 0, 10, 1), true, 2.5f, 448},
        {canvas(10, 0, 0, 10, 1), true, 10, 5},
    };
    for (const Case& c : cases) {
        const int got = c.column ? Column(c.plot, c.value) : Row(c.plot, c.value);
        EXPECT_EQ(got, c.pixel) << (c.column ? "column of " : "row of ") << c.value << " type " << c.plot.scaleType;
    }
}

TEST(GraphMapping, ValuesWithoutALogarithmOrAxisWidthHaveNoPosition)
{
    const Plot logLog = canvas(1, 1000, 1, 1000, 4);
    EXPECT_FALSE(std::isfinite(ColumnF(logLog, 0)));
    EXPECT_FALSE(std::isfinite(RowF(logLog, -3)));
    // Without a finite position the whole-pixel versions fall back to the low end of the axis, 5
    // or 395.
    EXPECT_EQ(Column(logLog, 0), 5);
    EXPECT_EQ(Row(logLog, -3), 395);
    const Plot flat = canvas(2, 2, 0, 10, 1);
    EXPECT_FALSE(std::isfinite(ColumnF(flat, 2)));
    // Far outside the extent the position is still exact in double, where the rounded one fails.
    const Plot zoomed = canvas(0, 1e-6f, 0, 10, 1);
    EXPECT_NEAR(ColumnF(zoomed, 1e6f) / (5 + 1e12 * 590), 1.0, 1e-5);
    EXPECT_EQ(Column(zoomed, 1e6f), 5);
}

TEST(GraphMapping, AClickColumnMapsBackToTheValue)
{
    const Plot lin = canvas(0, 10, 0, 10, 1);
    EXPECT_FLOAT_EQ(ValueAtColumn(lin, 300), 5.0f);
    const Plot highToLow = canvas(10, 0, 0, 10, 1);
    EXPECT_FLOAT_EQ(ValueAtColumn(highToLow, 595), 0.0f);
    const Plot logX = canvas(1, 1000, 0, 10, 3);
    // On a log axis the result is the natural logarithm of x, not x. One column spans ln(1000) /
    // 590, about 0.012, so 0.02 covers the rounding to a pixel.
    EXPECT_NEAR(ValueAtColumn(logX, Column(logX, 100)), std::log(100.0), 0.02);
}

TEST(GraphMapping, SegmentsAreCutAtTheCanvasEdges)
{
    double x1 = -100, y1 = 50, x2 = 100, y2 = 50;
    ASSERT_TRUE(ClipSegment(x1, y1, x2, y2, 5, 5, 595, 395));
    EXPECT_DOUBLE_EQ(x1, 5);
    EXPECT_DOUBLE_EQ(x2, 100);
    EXPECT_DOUBLE_EQ(y1, 50);

    // A segment to a neighbour far off screen keeps its slope inside the canvas.
    x1 = 300, y1 = 200, x2 = 3e9, y2 = 200 + 3e9;
    // With slope 1 the bottom edge is reached after 195 rows, at x = 300 + 195 = 495, before the
    // right edge.
    ASSERT_TRUE(ClipSegment(x1, y1, x2, y2, 5, 5, 595, 395));
    EXPECT_NEAR(x2, 495, 1e-4);
    EXPECT_NEAR(y2, 395, 1e-4);

    // Its y range crosses the canvas, but both ends lie left of 5.
    x1 = -10, y1 = -10, x2 = -1, y2 = 1000;
    EXPECT_FALSE(ClipSegment(x1, y1, x2, y2, 5, 5, 595, 395));
    x1 = NAN;
    EXPECT_FALSE(ClipSegment(x1, y1, x2, y2, 5, 5, 595, 395));
}
