// The message pages' rules without a window: tilt, bar conversion, bars, slide arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "digitizer/messages/XYMessageRules.h"

using namespace xymsg;

// Each limit is tested from both sides: 3 and 45 both still count as Caution, and the sign of the
// angle is ignored. NaN compares false with every number, so it needs a result of its own, None.
TEST(XYMessageRules, TiltBandsByMagnitude)
{
    // The next single above 45, so a limit that shuts out 45 itself or lets in a larger angle
    // fails.
    const float above45 = std::nextafter(45.0f, 100.0f);
    const struct {
        float degrees;
        TiltBand band;
    } cases[] = {{2.99f, TiltBand::Small},   {-2.99f, TiltBand::Small},  {3.0f, TiltBand::Caution},
                 {45.0f, TiltBand::Caution}, {above45, TiltBand::Warning}, {-50.0f, TiltBand::Warning},
                 {std::nanf(""), TiltBand::None}};
    for (const auto& c : cases)
        EXPECT_EQ(tiltBand(c.degrees), c.band) << c.degrees;
}

// Angles are in radians, and the end lies on a circle of radius 150 round (150, 150), positive
// angles going down the screen. For 10 degrees x = 150 + 150 cos 10 = 297.7, rounded to 298, and y
// = 176.05 gives 176.
TEST(XYMessageRules, TiltLineEnds)
{
    const double rad = M_PI / 180.0;
    EXPECT_EQ(tiltLineEnd(0.0f), QPoint(300, 150));
    EXPECT_EQ(tiltLineEnd(float(10 * rad)), QPoint(298, 176));
    EXPECT_EQ(tiltLineEnd(float(-30 * rad)), QPoint(280, 75));
    EXPECT_EQ(tiltLineEnd(float(90 * rad)), QPoint(150, 300));
    EXPECT_EQ(tiltLineEnd(float(-90 * rad)), QPoint(150, 0));
}

TEST(XYMessageRules, ProposedIncrementByAxisSpan)
{
    // Spans from 5 to 100 give 1; the others give a twenty-fifth of the span: 4 / 25 = 0.16, 1000
    // / 25 = 40. A falling axis turns the sign, and equal ends give 0.
    const struct {
        float xmin, xmax, step;
    } cases[] = {{0, 10, 1}, {10, 0, -1}, {0, 5, 1}, {0, 100, 1}, {0, 4, 0.16f}, {0, 1000, 40}, {1000, 0, -40}, {3, 3, 0}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(proposedIncrement(c.xmin, c.xmax), c.step) << c.xmin << " " << c.xmax;
}

TEST(XYMessageRules, RangeOfOneValueIsWidenedUpwards)
{
    // Points count from 1, so element 0 is not data. One repeated value gets a tenth of its
    // magnitude added, 4 to 4.4 and -10 to -9; for 0 that would add nothing, so the maximum
    // becomes 1.
    std::vector<float> x(8, 0.0f);
    const struct {
        float v;
        float max;
    } cases[] = {{4, 4.4f}, {0, 1}, {-10, -9}};
    for (const auto& c : cases) {
        std::fill(x.begin(), x.end(), c.v);
        const XRange r = barRange(x.data(), 5);
        EXPECT_EQ(r.min, c.v);
        EXPECT_NEAR(r.max, c.max, std::fabs(c.max) * 1e-6);
        EXPECT_LT(r.min, r.max);
    }
    std::fill(x.begin(), x.end(), 1e-44f); // a tenth of it is below the smallest single
    EXPECT_LT(barRange(x.data(), 5).min, barRange(x.data(), 5).max);
    x = {0, 7, 2, 9, -3};
    EXPECT_EQ(barRange(x.data(), 4).min, -3);
    EXPECT_EQ(barRange(x.data(), 4).max, 9);
    EXPECT_EQ(barRange(x.data(), 0).min, 7) << "an empty set takes element 1";
    EXPECT_GT(barRange(x.data(), 0).max, 7);
}

TEST(XYMessageRules, GridCountIn64Bits)
{
    // Whole steps between the ends plus one: 0 to 10 by 3 gives 0, 3, 6 and 9. A step pointing
    // away from the stop gives zero or less, here 10 / -2 + 1 = -4.
    EXPECT_EQ(barGridCount(10, 0, -2), 6);
    EXPECT_EQ(barGridCount(0, 10, -2), -4);
    EXPECT_EQ(barGridCount(0, 0.5f, 1), 1);
    EXPECT_EQ(barGridCount(0, 10, 3), 4);
    EXPECT_EQ(barGridCount(0, 3.0e9f, 1), 3000000001LL) << "beyond 32 bits, never one point";
    // The quotient, about 1e60, does not fit 64 bits either; the count must still come out large,
    // not wrapped round.
    EXPECT_GT(barGridCount(0, 1e30f, 1e-30f), 100000);
}

TEST(XYMessageRules, GridValuesDoNotDriftOverLongGrids)
{
    // Points at the grid values 0, 0.1, ... : each grid value must find its own point.
    const int n = 100000;
    std::vector<float> x(n + 2);
    for (int i = 1; i <= n; ++i)
        x[i] = float(double(i - 1) * double(0.1f));
    // The result is indexed from 0 but holds point numbers from 1, hence found[i - 1] against i.
    // Summing the step in single precision would pile up rounding error along the grid.
    const std::vector<int> found = nearestPoints(x.data(), n, 0.0f, 0.1f, n);
    int wrong = 0;
    for (int i = 1; i <= n; ++i)
        wrong += found[i - 1] != i;
    EXPECT_EQ(wrong, 0);
}

TEST(XYMessageRules, FastNearestSearchEqualsTheExhaustiveRule)
{
    // The fixed seed repeats the same data on each run. Multiples of 0.25 are exact in binary, so
    // equal distances are true ties.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coarse(0, 40);
    for (int round = 0; round < 20; ++round) {
        const int count = 1 + round * 7;
        std::vector<float> x(count + 2, 0.0f);
        for (int j = 1; j <= count; ++j)
            x[j] = coarse(rng) * 0.25f; // unsorted, many equal values and equal distances
        const float start = coarse(rng) * 0.25f - 1, step = 0.125f * (1 + round % 3);
        const std::int64_t n = 40;
        EXPECT_EQ(nearestPoints(x.data(), count, start, step, n), nearestPointsExhaustive(x.data(), count, start, step, n))
            << "round " << round;
    }
    std::vector<float> tie = {0, 1, 3, 1};
    EXPECT_EQ(nearestPoints(tie.data(), 3, 2.0f, 1.0f, 1), std::vector<int>{3}) << "equal distance: the later point";
    EXPECT_EQ(nearestPoints(tie.data(), 0, 0.0f, 1.0f, 2), (std::vector<int>{0, 0})) << "no points: none found";
}

TEST(XYMessageRules, RoundingAndElimination)
{
    EXPECT_FLOAT_EQ(roundToMultiple(2.3f, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(roundToMultiple(14, 10), 10);
    EXPECT_FLOAT_EQ(roundToMultiple(16, -10), 20);
    EXPECT_FLOAT_EQ(roundToMultiple(3.0e9f, 1), 3.0e9f) << "large values are not zeroed";
    EXPECT_FLOAT_EQ(roundToMultiple(-2.5f, 1), -3);

    // The threshold works by magnitude and includes its own value: 2 and -1.5 go, -3 stays. The
    // kept pairs move to the front of both arrays in order.
    for (float t : {2.0f, -2.0f}) {
        std::vector<float> x = {0, 1, 2, 3, 4, 5};
        std::vector<float> y = {0, 2.5f, 2, -3, -1.5f, 9};
        EXPECT_EQ(eliminateNullY(x.data(), y.data(), 5, t), 3);
        EXPECT_EQ((std::vector<float>{x[1], x[2], x[3]}), (std::vector<float>{1, 3, 5}));
        EXPECT_EQ((std::vector<float>{y[1], y[2], y[3]}), (std::vector<float>{2.5f, -3, 9}));
    }
}

TEST(XYMessageRules, ColourAndSizeCells)
{
    const int colours[][2] = {{0, 0}, {17, 0}, {18, 1}, {287, 15}};
    for (const auto& c : colours)
        EXPECT_EQ(colourIndexAt(c[0]), c[1]) << c[0];
    // Cells are 18 wide and sizes start at 1: 162 / 18 + 1 = 10. Positions outside the scale are
    // held to 1 or 10.
    const int sizes[][2] = {{0, 1}, {17, 1}, {18, 2}, {35, 2}, {162, 10}, {180, 10}, {-5, 1}, {500, 10}};
    for (const auto& c : sizes)
        EXPECT_EQ(sizeAt(c[0]), c[1]) << c[0];
}

TEST(XYMessageRules, SlideArrowsAndLimits)
{
    const struct {
        int x, y, dx, dy;
    } cases[] = {{12, 85, -10, 0}, {52, 127, -10, 0}, {117, 100, 10, 0}, {156, 127, 10, 0}, {64, 34, 0, -10},
                 {108, 73, 0, -10}, {80, 139, 0, 10}, {80, 177, 0, 10}, {53, 98, -1, 0},   {72, 114, -1, 0},
                 {97, 100, 1, 0},   {116, 114, 1, 0}, {77, 74, 0, -1},   {96, 93, 0, -1},   {77, 118, 0, 1},
                 {96, 138, 0, 1},   {80, 100, 0, 0},  {73, 94, 0, 0},    {11, 100, 0, 0},   {160, 200, 0, 0}};
    for (const auto& c : cases) {
        const Slide s = slideAt(c.x, c.y);
        EXPECT_EQ(s.dx, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(s.dy, c.dy) << c.x << "," << c.y;
    }
    // The moved position must stay within 0 to 99 across and 0 to 49 down: 9 - 10 = -1 and 99 + 1
    // = 100 are refused.
    EXPECT_TRUE(slideKeepsIcon(9, 5, -1, 0, 100, 50));
    EXPECT_FALSE(slideKeepsIcon(9, 5, -10, 0, 100, 50));
    EXPECT_FALSE(slideKeepsIcon(99, 5, 1, 0, 100, 50));
    EXPECT_FALSE(slideKeepsIcon(5, 49, 0, 1, 100, 50));
    EXPECT_FALSE(slideKeepsIcon(1, 0, -1, 0, 100, 50)) << "landing on (0, 0) would unplace the icon";
    EXPECT_FALSE(slideKeepsIcon(0, 10, 0, -10, 100, 50));
    EXPECT_TRUE(slideKeepsIcon(0, 10, 0, -9, 100, 50));
}
