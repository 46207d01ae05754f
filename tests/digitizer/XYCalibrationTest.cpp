// The calibration between image pixels and axis values: worked values, and pixels sent to
// values and back for linear, semi-log, log-log and tilted axes.
#include "digitizer/XYCalibration.h"

#include <gtest/gtest.h>

#include <cmath>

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
