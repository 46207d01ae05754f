// The plain arithmetic of the stored points: polar form, data-limit texts, view positions
// and the one-pass erase.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "digitizer/XYPoints.h"

// Feeds fixed inputs to four xypoints functions and compares the results with hand-worked values;
// each test builds its own data, so none depends on another. ConvertPolar and DataMemoryFullText
// are judged by what they return. ViewPosition and ErasePoints also write through their arguments,
// so there the caller's variables are checked along with the return value.
TEST(XYPointsTest, PolarFormByQuadrantInDegreesAndRadians)
{
    struct Case { float x, y; int units; float r, theta; };
    // Units 1 means degrees and 2 radians. Angles run from 0 up to a full turn and are not
    // negative: (1, -1) gives 360 - 45 = 315, or 5.497787 in radians. The origin, which has no
    // direction, gives 0.
    const Case cases[] = {
        {0, 0, 1, 0, 0},      {0, 2, 1, 2, 90},        {0, -2, 1, 2, 270},     {1, 1, 1, std::sqrt(2.0f), 45},
        {-1, 1, 1, std::sqrt(2.0f), 135}, {-1, 0, 1, 1, 180}, {-1, -1, 1, std::sqrt(2.0f), 225},
        {1, -1, 1, std::sqrt(2.0f), 315}, {3, 4, 1, 5, 53.1301f}, {-1, 1, 2, std::sqrt(2.0f), 2.356194f},
        {-1, -1, 2, std::sqrt(2.0f), 3.926991f}, {1, -1, 2, std::sqrt(2.0f), 5.497787f}, {0, 0, 2, 0, 0},
        {2, 0, 1, 2, 0},
    };
    for (const Case& c : cases) {
        const xypoints::Polar p = xypoints::ConvertPolar(c.x, c.y, c.units);
        EXPECT_NEAR(p.r, c.r, 1e-5) << c.x << "," << c.y;
        // Near 315 neighbouring floats are about 3e-5 apart, so the 1e-5 used for r would be finer
        // than one step.
        EXPECT_NEAR(p.theta, c.theta, 2e-4) << c.x << "," << c.y << " units " << c.units;
    }
    // The straight-up angle is the truncated constant, not full-precision pi / 2.
    EXPECT_EQ(xypoints::ConvertPolar(0, 5, 2).theta, 1.5707964f);
    EXPECT_EQ(xypoints::ConvertPolar(0, -5, 2).theta, 4.712389f);
}

TEST(XYPointsTest, DataMemoryFullWordings)
{
    const QChar cr(13);
    EXPECT_EQ(xypoints::DataMemoryFullText(xypoints::FullWording::Loop, QStringLiteral("100000")),
              QStringLiteral("Data Memory Full: ") + cr + cr + QStringLiteral("Maximum Number of Data Points = 100000")
                  + cr + cr + QStringLiteral("Save and Clear data from the Options Menu..."));
    EXPECT_EQ(xypoints::DataMemoryFullText(xypoints::FullWording::Search, QStringLiteral("100000")),
              QStringLiteral("Data Memory Full: Maximum number of digitized data points is 100000.") + cr + cr
                  + QStringLiteral("Save and Clear Current data from the Options Menu to continue digitizing."));
}

TEST(XYPointsTest, ViewPositionRefusesWhatHasNoPlace)
{
    const xycal::View same{400, 300, 400, 300, 0, 0};
    const xycal::View zoom4{100, 75, 400, 300, 2, 2};
    int vx = -7, vy = -7;
    ASSERT_TRUE(xypoints::ViewPosition(same, 10.5f, 20.4f, vx, vy));
    EXPECT_EQ(vx, 11); // halves away from zero
    EXPECT_EQ(vy, 20);
    // The scale is 400 / 100 = 4 and the view adds 2, so 10 becomes 4 * 10 + 2 = 42 and 20 becomes
    // 82.
    ASSERT_TRUE(xypoints::ViewPosition(zoom4, 10, 20, vx, vy));
    EXPECT_EQ(vx, 42);
    EXPECT_EQ(vy, 82);
    ASSERT_TRUE(xypoints::ViewPosition(same, -3, -4, vx, vy));
    EXPECT_EQ(vx, -3); // off the view but placed: the surface clips it
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e9 is finite but beyond the largest 32-bit int, 2147483647, so it is refused like NaN and
    // infinity.
    for (const auto& [px, py] : {std::pair{nan, 1.0f}, {1.0f, -inf}, {3e9f, 1.0f}, {1.0f, -3e9f}}) {
        vx = vy = -7;
        EXPECT_FALSE(xypoints::ViewPosition(same, px, py, vx, vy)) << px << "," << py;
        EXPECT_EQ(vx, -7) << "nothing written";
    }
}

TEST(XYPointsTest, EraseCompactsOnceAndCountsTheOldPoints)
{
    struct Case {
        std::vector<int> erase; // indices to erase among 1..8
        // nOld counts the leading points that are old, so only erased indices up to nOld lower it:
        // erasing 4, 5 and 6 with nOld 5 leaves 3.
        int nOld, nOldAfter;
        std::vector<float> left;
    };
    const Case cases[] = {
        {{3}, 5, 4, {1, 2, 4, 5, 6, 7, 8}},
        {{7}, 5, 5, {1, 2, 3, 4, 5, 6, 8}},
        {{4, 5, 6}, 5, 3, {1, 2, 3, 7, 8}},       // consecutive points all go
        {{1, 2, 3, 4, 5, 6, 7, 8}, 8, 0, {}},     // every point
        {{8}, 0, 0, {1, 2, 3, 4, 5, 6, 7}},       // the last one
        {{}, 5, 5, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<float> x(10, 0), y(10, 0);
        for (int i = 1; i <= 8; ++i) {
            x[i] = static_cast<float>(i);
            y[i] = static_cast<float>(10 * i);
        }
        // Points are numbered from 1, so eight of them need nine flags; entry 0 stays unused.
        std::vector<unsigned char> flag(9, 0);
        for (int i : c.erase)
            flag[static_cast<size_t>(i)] = 1;
        int n = 8, nOld = c.nOld;
        const int removed = xypoints::ErasePoints(x, y, n, nOld, flag);
        EXPECT_EQ(removed, static_cast<int>(c.erase.size()));
        EXPECT_EQ(n, static_cast<int>(c.left.size()));
        EXPECT_EQ(nOld, c.nOldAfter);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(x[i], c.left[static_cast<size_t>(i - 1)]);
            // y started as ten times x, so a mismatch here means the two arrays were shifted
            // differently.
            EXPECT_EQ(y[i], 10 * c.left[static_cast<size_t>(i - 1)]) << "pairs stay together";
        }
    }
}
