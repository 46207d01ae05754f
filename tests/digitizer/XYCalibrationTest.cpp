// The calibration between image pixels and axis values: worked values, and pixels sent to
// values and back for linear, semi-log, log-log and tilted axes.
#include "digitizer/XYCalibration.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace xycal;

namespace {

// X min at (100, 400), X max at (500, xMaxRow), Y min at (100, 400), Y max at (100, 100).
AxisSetup icons(float x0, float x1, float y0, float y1, int scaleType, std::int64_t xMaxRow = 400)
{
    AxisSetup s;
    s.xPosXmin = 100;
    s.yPosXmin = 400;
    s.xPosXmax = 500;
    s.yPosXmax = xMaxRow;
    s.xPosYmin = 100;
    s.yPosYmin = 400;
    s.xPosYmax = 100;
    s.yPosYmax = 100;
    s.xValXmin = s.xValXminTemp = x0;
    s.xValXmax = x1;
    s.yValYmin = s.yValYminTemp = y0;
    s.yValYmax = y1;
    s.scaleType = scaleType;
    s.thetaRadians = static_cast<float>(std::atan(static_cast<double>(xMaxRow - 400) / 400.0));
    return s;
}

// A run's start: logarithms live, the flag set.
AxisSetup running(AxisSetup s)
{
    MakeLogarithmsLive(s.scaleType, s.xValXmin, s.xValXmax, s.yValYmin, s.yValYmax);
    s.logFlag = true;
    return s;
}

bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

} // namespace

TEST(XYCalibration, UntiltedLinearWorkedValues)
{
    const AxisSetup s = running(icons(0, 10, 0, 100, 1));
    const Factors f = SetDrawVariables(s);
    EXPECT_EQ(f.qCal, 0.0f);
    EXPECT_FLOAT_EQ(f.factorX, 0.025f);
    EXPECT_EQ(f.factorY, -0.33333334f);
    const Forward v = PixelToValue(s, f, 300, 250);
    EXPECT_FLOAT_EQ(v.x, 5.0f);
    EXPECT_FLOAT_EQ(v.y, 50.0f);
    const ImagePoint p = ValueToPixel(s, f, 5, 50);
    EXPECT_FLOAT_EQ(p.px, 300.0f);
    EXPECT_FLOAT_EQ(p.py, 250.0f);
}

TEST(XYCalibration, LogLogGivesGeometricMeansAndTheFlagMakesNoDifference)
{
    const AxisSetup typed = icons(1, 1000, 0.1f, 100, 4);
    const AxisSetup s = running(typed);
    const Factors f = SetDrawVariables(s);
    const Forward v = PixelToValue(s, f, 300, 250);
    EXPECT_NEAR(v.x, 31.6228, 1e-3);
    EXPECT_NEAR(v.y, 3.16228, 1e-4);
    EXPECT_NEAR(PixelToValue(s, f, 100, 400).x, 1.0, 1e-6);
    // Factors are in logarithm units whether the logarithms are live or not.
    const Factors g = SetDrawVariables(typed);
    EXPECT_FLOAT_EQ(g.factorX, f.factorX);
    EXPECT_FLOAT_EQ(g.factorY, f.factorY);
    // The shift command converts with the logarithms not live.
    const Forward w = PixelToValue(typed, g, 300, 250, true);
    EXPECT_NEAR(w.x, 31.6228, 1e-3);
    EXPECT_NEAR(w.y, 3.16228, 1e-4);
}

TEST(XYCalibration, TiltedWorkedValues)
{
    const AxisSetup s = running(icons(0, 10, 0, 100, 1, 380));
    const Factors f = SetDrawVariables(s);
    const Forward atXmax = PixelToValue(s, f, 500, 380);
    EXPECT_NEAR(atXmax.x, 10.0, 1e-4);
    EXPECT_NEAR(atXmax.y, 0.0, 1e-3);
    const Forward v = PixelToValue(s, f, 300, 250);
    EXPECT_NEAR(v.x, 5.1746, 1e-3);
    EXPECT_NEAR(v.y, 46.550, 1e-2);
    EXPECT_NEAR(PixelToValue(s, f, 100, 100).y, 99.75, 0.01);
    const ImagePoint p = ValueToPixel(s, f, v.x, v.y);
    EXPECT_EQ(RoundInt(p.px), 300);
    EXPECT_EQ(RoundInt(p.py), 250);
}

TEST(XYCalibration, EveryPixelComesBackThroughTheInverseOnEveryScaleAndTilt)
{
    struct Case {
        float x0, x1, y0, y1;
        int type;
        std::int64_t xMaxRow;
    };
    const Case cases[] = {{0, 10, 0, 100, 1, 400},    {-5, 5, 20, -20, 1, 400}, {0, 10, 0.1f, 100, 2, 400},
                          {1, 1000, 0, 100, 3, 400},  {1, 1000, 0.1f, 100, 4, 400}, {0, 10, 0, 100, 1, 380},
                          {0, 10, 1, 1000, 2, 430},   {1, 1e4f, 1, 1000, 4, 365}};
    for (const Case& c : cases) {
        const AxisSetup s = running(icons(c.x0, c.x1, c.y0, c.y1, c.type, c.xMaxRow));
        const Factors f = SetDrawVariables(s);
        for (std::int64_t px = 60; px <= 560; px += 50)
            for (std::int64_t py = 60; py <= 460; py += 50) {
                const Forward v = PixelToValue(s, f, px, py);
                const ImagePoint back = ValueToPixel(s, f, v.x, v.y);
                EXPECT_NEAR(back.px, px, 0.02) << "type " << c.type << " row " << c.xMaxRow << " at " << px << "," << py;
                EXPECT_NEAR(back.py, py, 0.02) << "type " << c.type << " row " << c.xMaxRow << " at " << px << "," << py;
            }
    }
}

TEST(XYCalibration, ViewPixelsAndTheLogarithmRoundTrip)
{
    View v{1000, 800, 500, 400, 3, -2};
    EXPECT_EQ(ViewColumn(v, 301), 151 + 3);  // 150.5 rounds away from zero
    EXPECT_EQ(ViewRow(v, 250), 125 - 2);
    View same{500, 400, 500, 400, 7, 9};
    EXPECT_EQ(ViewColumn(same, 10.5), 11 + 7);
    EXPECT_EQ(ViewRow(same, -10.5), -11 + 9);
    EXPECT_EQ(RoundInt(3e9), 0);
    EXPECT_EQ(RoundInt(-2.5), -3);

    float x0 = 1, x1 = 1000, y0 = 0.1f, y1 = 100;
    const float typed[4] = {x0, x1, y0, y1};
    MakeLogarithmsLive(4, x0, x1, y0, y1);
    EXPECT_NEAR(x1, std::log(1000.0), 1e-6);
    // exp(single(ln 1000)) is 1000.0001: the typed copies come back, bit for bit.
    EXPECT_NE(static_cast<float>(std::exp(static_cast<double>(x1))), 1000.0f);
    RestoreFromLogarithms(4, typed, x0, x1, y0, y1);
    EXPECT_EQ(x1, 1000.0f);
    EXPECT_EQ(y0, 0.1f);
    float a = 2, b = 3, c = 4, d = 5;
    MakeLogarithmsLive(1, a, b, c, d);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(d, 5.0f);
}

// The many-point conversions must give exactly what the single-point ones give: every scale
// type, tilts both ways, logarithms live or not, points off the image, an odd count (the
// loops' tails) and values a logarithmic axis cannot take.
TEST(XYCalibration, ManyPointsGiveTheSinglePointResultsBitForBit)
{
    std::mt19937 rng(12);
    std::uniform_int_distribution<int> pix(-500, 8600);
    std::uniform_real_distribution<float> val(-50.0f, 2000.0f);
    const std::size_t n = 4099;
    std::vector<int> px(n), py(n);
    for (std::size_t i = 0; i < n; ++i)
        px[i] = pix(rng), py[i] = pix(rng);
    const float tilts[] = {0, 1e-4f, -1e-4f, 5e-4f, 0.05f, -0.05f, 0.5f};
    for (int type = 1; type <= 4; ++type)
        for (float tilt : tilts)
            for (bool live : {true, false}) {
                AxisSetup s;
                s.xPosXmin = 100, s.yPosXmin = 8000, s.xPosXmax = 8100, s.yPosXmax = 8000;
                s.xPosYmin = 100, s.yPosYmin = 8000, s.xPosYmax = 100, s.yPosYmax = 10;
                s.xValXmin = s.xValXminTemp = LogX(type) ? 0.5f : -3.0f;
                s.xValXmax = 1500;
                s.yValYmin = s.yValYminTemp = LogY(type) ? 0.01f : 2.5f;
                s.yValYmax = 700;
                s.scaleType = type;
                s.thetaRadians = tilt;
                if (live)
                    s = running(s);
                const Factors f = SetDrawVariables(s);
                std::vector<float> x(n), y(n);
                PixelsToValues(s, f, px, py, x, y, !live);
                for (std::size_t i = 0; i < n; ++i) {
                    const Forward one = PixelToValue(s, f, px[i], py[i], !live);
                    ASSERT_TRUE(sameBits(x[i], one.x) && sameBits(y[i], one.y))
                        << "type " << type << " tilt " << tilt << " live " << live << " pixel " << px[i] << "," << py[i];
                }
                // Back: the values just made, then arbitrary ones (negatives and 0 on log axes).
                std::vector<float> vx = x, vy = y;
                for (std::size_t i = 0; i < n / 2; ++i)
                    vx[i] = val(rng), vy[i] = val(rng);
                vx[1] = 0, vy[2] = -1;
                std::vector<float> bx(n), by(n);
                ValuesToPixels(s, f, vx, vy, bx, by);
                for (std::size_t i = 0; i < n; ++i) {
                    const ImagePoint one = ValueToPixel(s, f, vx[i], vy[i]);
                    ASSERT_TRUE(sameBits(bx[i], one.px) && sameBits(by[i], one.py))
                        << "type " << type << " tilt " << tilt << " value " << vx[i] << "," << vy[i];
                }
            }
}

TEST(XYCalibration, ManyViewPixelsRoundAsTheSingleOnes)
{
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> p = {0.5f, -0.5f, 1.5f, -1.5f, 2.4999998f, -2.4999998f, 150.5f, -0.0f, 0.49999997f,
                            2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483520.0f, 3e9f, -3e9f, inf, -inf,
                            std::numeric_limits<float>::quiet_NaN(), 7999.5f, -7999.5f};
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(-9000.0f, 9000.0f);
    // Whole, half and quarter pixels land on halves of the scaled views.
    const float part[] = {0.0f, 0.5f, 0.25f, 0.75f};
    for (int i = 0; i < 4001; ++i)
        p.push_back(i % 5 == 4 ? d(rng) : std::round(d(rng)) + part[i % 5]);
    const View views[] = {{8000, 6000, 8000, 6000, 3, -2},
                          {8000, 6000, 500, 400, -17, 40},
                          {1000, 800, 2000, 1600, 0, 0},
                          {6000, 4000, 569, 500, 1, 1},
                          {3, 7, 1, 11, 0, 0},
                          {8000, 6000, 8000, 6000, (std::int64_t{1} << 32) + 5, -(std::int64_t{1} << 33)}};
    for (const View& v : views) {
        std::vector<int> col(p.size()), row(p.size());
        ViewPoints(v, p, p, col, row);
        for (std::size_t i = 0; i < p.size(); ++i) {
            ASSERT_EQ(col[i], static_cast<int>(ViewColumn(v, p[i]))) << p[i] << " panel " << v.panelWidth;
            ASSERT_EQ(row[i], static_cast<int>(ViewRow(v, p[i]))) << p[i] << " panel " << v.panelHeight;
        }
    }
}

// The one-pass inverse to the view must give exactly the image pixel and the view pixel of the
// single-point steps. Unit factors put image pixels on whole, half and quarter pixels, so
// halves of the view come up in every view (same size, halved, odd ratios, enlarged); the
// tilted and logarithmic setups and random values cover the rest, with an odd count for the
// tails and values no axis can take.
TEST(XYCalibration, OnePassInverseToTheViewMatchesTheSingleStepsAtHalves)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::mt19937 rng(36);
    std::uniform_real_distribution<float> wide(-3000.0f, 9000.0f);
    const float part[] = {0.0f, 0.5f, 0.25f, 0.75f, -0.5f};
    std::vector<float> vx, vy;
    for (int i = 0; i < 6003; ++i) {
        const float whole = std::round(wide(rng));
        vx.push_back(i % 7 == 6 ? wide(rng) : whole + part[i % 5]);
        vy.push_back(i % 7 == 5 ? wide(rng) : std::round(wide(rng)) + part[(i / 5) % 5]);
    }
    const float odd[] = {0, -0.0f, inf, -inf, nan, -1, 3e9f, -3e9f, 2147483520.0f, 1e-40f};
    for (float o : odd)
        vx.push_back(o), vy.push_back(o), vx.push_back(1.5f), vy.push_back(o), vx.push_back(o), vy.push_back(2.5f);
    const std::size_t n = vx.size();

    struct Setup {
        int type;
        float tilt;
    };
    const Setup setups[] = {{1, 0}, {1, 1e-4f}, {1, -0.05f}, {1, 0.5f}, {2, 0}, {4, 0}, {4, 0.02f}};
    const View views[] = {{8000, 6000, 8000, 6000, 3, -2}, {8000, 6000, 4000, 3000, -17, 40},
                          {6000, 4000, 569, 500, 1, 1},    {1000, 800, 2000, 1600, 0, 0},
                          {3, 7, 1, 11, 0, 0},             {8000, 6000, 8000, 6000, (std::int64_t{1} << 32) + 5, -7}};
    for (const Setup& u : setups) {
        // Linear: X min at (0, 6000), X max one pixel per unit to the right, Y max one pixel per unit up.
        AxisSetup s;
        s.xPosXmin = 0, s.yPosXmin = 6000, s.xPosXmax = 8000, s.yPosXmax = 6000;
        s.xPosYmin = 0, s.yPosYmin = 6000, s.xPosYmax = 0, s.yPosYmax = 0;
        s.xValXmin = s.xValXminTemp = LogX(u.type) ? 1.0f : 0.0f;
        s.xValXmax = 8000;
        s.yValYmin = s.yValYminTemp = LogY(u.type) ? 1.0f : 0.0f;
        s.yValYmax = LogY(u.type) ? 6000.0f : -6000.0f;
        s.scaleType = u.type;
        s.thetaRadians = u.tilt;
        const Factors f = SetDrawVariables(s);
        for (const View& v : views) {
            std::vector<float> px(n), py(n);
            std::vector<int> col(n), row(n);
            ValuesToViewPoints(s, f, v, vx, vy, px, py, col, row);
            for (std::size_t i = 0; i < n; ++i) {
                const ImagePoint one = ValueToPixel(s, f, vx[i], vy[i]);
                ASSERT_TRUE(sameBits(px[i], one.px) && sameBits(py[i], one.py))
                    << "type " << u.type << " tilt " << u.tilt << " value " << vx[i] << "," << vy[i] << " got "
                    << px[i] << "," << py[i] << " single " << one.px << "," << one.py;
                ASSERT_EQ(col[i], static_cast<int>(ViewColumn(v, one.px)))
                    << "type " << u.type << " tilt " << u.tilt << " pixel " << one.px << " panel " << v.panelWidth;
                ASSERT_EQ(row[i], static_cast<int>(ViewRow(v, one.py)))
                    << "type " << u.type << " tilt " << u.tilt << " pixel " << one.py << " panel " << v.panelHeight;
            }
        }
    }
}

// The Y min icon away from the X min icon: the offset of the Y min icon from the X axis line
// enters every point. Expected values come from the geometry: the X axis is the line through
// X min at the tilt, the Y axis is perpendicular to it through Y min, and the Y max icon's row
// sets the y scale as if it lay on that axis (its rows over the cosine).
TEST(XYCalibration, YMinIconOffTheXAxisLineMatchesTheGeometry)
{
    struct Case {
        const char* name;
        std::int64_t xMin[2], xMax[2], yMin[2], yMax[2];
        float x0, x1, y0, y1;
        int type;
    };
    const Case cases[] = {
        {"untilted, Y min on another row and column", {100, 400}, {500, 400}, {80, 380}, {80, 80}, 0, 10, 0, 100, 1},
        {"falling X axis, Y min above it", {100, 400}, {500, 420}, {90, 370}, {60, 70}, 0, 10, 0, 100, 1},
        {"rising X axis, Y min below it", {100, 400}, {500, 360}, {130, 430}, {150, 120}, -5, 5, 20, -20, 1},
        {"steep tilt, Y min right of X min", {50, 300}, {450, 180}, {200, 320}, {240, 40}, 2, 12, 1, 9, 1},
        {"log-log, tilted, Y min off the line", {100, 400}, {500, 385}, {70, 420}, {90, 90}, 1, 1000, 0.1f, 100, 4},
        {"log y, Y min above the line", {100, 400}, {500, 410}, {110, 350}, {100, 60}, 0, 10, 1, 1000, 2},
    };
    for (const Case& c : cases) {
        AxisSetup s;
        s.xPosXmin = c.xMin[0], s.yPosXmin = c.xMin[1], s.xPosXmax = c.xMax[0], s.yPosXmax = c.xMax[1];
        s.xPosYmin = c.yMin[0], s.yPosYmin = c.yMin[1], s.xPosYmax = c.yMax[0], s.yPosYmax = c.yMax[1];
        s.xValXmin = s.xValXminTemp = c.x0, s.xValXmax = c.x1;
        s.yValYmin = s.yValYminTemp = c.y0, s.yValYmax = c.y1;
        s.scaleType = c.type;
        const double theta = std::atan2(double(c.xMax[1] - c.xMin[1]), double(c.xMax[0] - c.xMin[0]));
        s.thetaRadians = static_cast<float>(theta);
        const AxisSetup live = running(s);
        const Factors f = SetDrawVariables(live);

        const double cs = std::cos(theta), sn = std::sin(theta);
        // Rows from the X axis line down to the Y min icon.
        const double q = double(c.yMin[1] - c.xMin[1]) - double(c.yMin[0] - c.xMin[0]) * std::tan(theta);
        EXPECT_NEAR(f.qCal, q, 1e-4) << c.name;
        // Distance along the X axis from X min, and across it from the X axis's parallel through Y min.
        auto along = [&](double px, double py) { return (px - c.xMin[0]) * cs + (py - c.xMin[1]) * sn; };
        auto across = [&](double px, double py) { return (py - c.yMin[1]) * cs - (px - c.yMin[0]) * sn; };
        const double xSpan = along(double(c.xMax[0]), double(c.xMax[1]));
        const double ySpan = double(c.yMax[1] - c.yMin[1]) / cs;
        auto axis = [](double lo, double hi, double part, bool log) {
            return log ? std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * part) : lo + (hi - lo) * part;
        };
        for (std::int64_t px = 40; px <= 560; px += 65)
            for (std::int64_t py = 30; py <= 470; py += 55) {
                const double ex = axis(c.x0, c.x1, along(double(px), double(py)) / xSpan, LogX(c.type));
                const double ey = axis(c.y0, c.y1, across(double(px), double(py)) / ySpan, LogY(c.type));
                const Forward v = PixelToValue(live, f, px, py);
                EXPECT_NEAR(v.x, ex, 2e-5 * (std::fabs(ex) + std::fabs(c.x1 - c.x0))) << c.name << " at " << px << "," << py;
                EXPECT_NEAR(v.y, ey, 2e-5 * (std::fabs(ey) + std::fabs(c.y1 - c.y0))) << c.name << " at " << px << "," << py;
                const ImagePoint back = ValueToPixel(live, f, static_cast<float>(ex), static_cast<float>(ey));
                EXPECT_NEAR(back.px, px, 0.02) << c.name << " at " << px << "," << py;
                EXPECT_NEAR(back.py, py, 0.02) << c.name << " at " << px << "," << py;
            }
        // The Y min icon's hot spot gives the Y min value whatever the tilt.
        EXPECT_NEAR(PixelToValue(live, f, c.yMin[0], c.yMin[1]).y, c.y0, 1e-4 * std::fabs(c.y1 - c.y0)) << c.name;
    }
}

// The one two-decimal rule of the tilt, intensity ratio and thickness ratio texts, in both
// number formats: the system's decimal mark, halves away from zero, no "-0.00".
TEST(XYCalibration, TwoDecimalTextsFollowTheSystemsDecimalMark)
{
    const struct {
        double v;
        const char* point;
        const char* comma;
    } cases[] = {{1.2, "1.20", "1,20"},        {1.111111, "1.11", "1,11"},   {1.4, "1.40", "1,40"},
                 {-0.71616, "-0.72", "-0,72"}, {0.001, "0.00", "0,00"},      {-0.001, "0.00", "0,00"},
                 {0.125, "0.13", "0,13"},      {-0.125, "-0.13", "-0,13"},   {1234.5, "1234.50", "1234,50"},
                 {0, "0.00", "0,00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TwoDecimals(c.v, 0), QString::fromLatin1(c.point)) << c.v;
        EXPECT_EQ(TwoDecimals(c.v, 1), QString::fromLatin1(c.comma)) << c.v;
    }
    // The tilt shows its negative.
    EXPECT_EQ(TiltText(2.5f, 0), QStringLiteral("-2.50"));
    EXPECT_EQ(TiltText(-1.234f, 1), QStringLiteral("1,23"));
    EXPECT_EQ(TiltText(-0.0f, 1), QStringLiteral("0,00"));
    EXPECT_EQ(TiltText(0.004f, 0), QStringLiteral("0.00"));
}
