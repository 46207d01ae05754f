// The plain calculations behind the checks before a run: the polar direction test, tilt and
// axis values (a polar graph turned 3 degrees converts every icon back), thickness halves,
// the Begin/End reach, the sample-image checks, and the calibration's exact inverse and
// typed-value restore.
#include "digitizer/XYSetupChecks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "digitizer/XYCalibration.h"

using namespace xysetup;

TEST(XYSetupChecks, PolarDirectionNeedsBothComponents)
{
    // Origin (100, 300). Ratios use |d| + 1: 7 is level, 5 is not.
    EXPECT_EQ(PolarDirection(100, 300, 300, 302, 20, 299), 1);
    EXPECT_EQ(PolarDirection(100, 300, 106, 300, 300, 301), 1);
    EXPECT_EQ(PolarDirection(100, 300, 104, 300, 300, 301), 0);
    EXPECT_EQ(PolarDirection(100, 300, 101, 100, 99, 500), 2);
    EXPECT_EQ(PolarDirection(100, 300, 300, 300, 100, 100), 0);
}

TEST(XYSetupChecks, PolarTiltIsMeasuredOnlyOnTheAxes)
{
    double t = 0;
    // Degrees, tilted example: both icons give atan(10 / 199).
    ASSERT_TRUE(PolarIconTilt(0, 1, 299, 310, 100, 300, t));
    EXPECT_NEAR(t, std::atan(10.0 / 199), 1e-12);
    ASSERT_TRUE(PolarIconTilt(90, 1, 110, 101, 100, 300, t));
    EXPECT_NEAR(t, std::atan(10.0 / 199), 1e-12);
    EXPECT_FALSE(PolarIconTilt(45, 1, 200, 200, 100, 300, t));
    EXPECT_FALSE(PolarIconTilt(0, 1, 100, 200, 100, 300, t));  // no offset in the tested direction
    EXPECT_FALSE(PolarIconTilt(90, 1, 200, 300, 100, 300, t));
    // Radians by the value to two decimals, so a decimal comma changes nothing.
    const struct {
        float theta;
        int axis;
    } radians[] = {{1.5708f, 90}, {1.57f, 90}, {1.58f, -1}, {3.14159f, 180}, {4.712f, 270}, {0, 0}, {0.004f, -1}};
    for (const auto& c : radians)
        EXPECT_EQ(PolarAxisOf(c.theta, 2), c.axis) << c.theta;
    EXPECT_EQ(PolarAxisOf(90.0001f, 1), -1);
    EXPECT_EQ(PolarAxisOf(270, 1), 270);
}

// A polar graph turned 3 degrees clockwise, 300 pixels per unit, pole at (2000, 2000) of a
// 6000-pixel image. Icon 1
// lies on the 0 axis (it measures the tilt); icon 2 at 30, 60 or 135 degrees. After the
// conversion into an axis setup every icon, and any other point, converts back to its (r, theta).
TEST(XYSetupChecks, TurnedPolarGraphConvertsEveryIconBack)
{
    const double tau = 3.0 / 57.2957795, k = 300;
    auto pixel = [&](double r, double thetaDeg, std::int64_t& x, std::int64_t& y) {
        const double a = thetaDeg / 57.2957795;
        const double gx = r * std::cos(a), gy = r * std::sin(a);
        x = std::llround(2000 + k * (gx * std::cos(tau) + gy * std::sin(tau)));
        y = std::llround(2000 + k * (gx * std::sin(tau) - gy * std::cos(tau)));
    };
    for (double theta2 : {30.0, 60.0, 135.0}) {
        std::int64_t x1, y1, x2, y2;
        pixel(10, 0, x1, y1);
        pixel(8, theta2, x2, y2);
        double t = 0;
        ASSERT_TRUE(PolarIconTilt(0, 1, x1, y1, 2000, 2000, t));
        double none = 0;
        ASSERT_FALSE(PolarIconTilt(static_cast<float>(theta2), 1, x2, y2, 2000, 2000, none));
        const float tilt = static_cast<float>(t);
        EXPECT_NEAR(tilt, tau, 5e-4);
        // The X point is the icon farther across, the Y point the one farther up or down.
        xycal::AxisSetup s;
        s.xPosXmin = s.xPosYmin = 2000;
        s.yPosXmin = s.yPosYmin = 2000;
        s.xPosXmax = x1;
        s.yPosXmax = y1;
        s.xPosYmax = x2;
        s.yPosYmax = y2;
        s.xValXmax = static_cast<float>(PolarXValue(10, 0, 1, tilt));
        s.yValYmax = static_cast<float>(PolarYValue(8, static_cast<float>(theta2), 1, tilt));
        s.thetaRadians = tilt;
        s.scaleType = 1;
        s.logFlag = true;
        const xycal::Factors f = xycal::SetDrawVariables(s);
        for (double probe : {0.0, 30.0, 60.0, 90.0, 135.0, 200.0, 300.0}) {
            for (double r : {8.0, 10.0}) {
                std::int64_t px, py;
                pixel(r, probe, px, py);
                const xycal::Forward v = xycal::PixelToValue(s, f, px, py);
                EXPECT_NEAR(v.x, r * std::cos(probe / 57.2957795), 1e-3 * r)
                    << "icon 2 at " << theta2 << ", point at " << probe;
                EXPECT_NEAR(v.y, r * std::sin(probe / 57.2957795), 1e-3 * r)
                    << "icon 2 at " << theta2 << ", point at " << probe;
            }
        }
    }
    // On the axes the values are the typed r whatever the tilt; off them they follow the tilt.
    EXPECT_NEAR(PolarXValue(10, 0, 1, 0.05f), 10, 1e-5);
    EXPECT_NEAR(PolarYValue(10, 90, 1, 0.05f), 10, 1e-5);
    EXPECT_NEAR(PolarXValue(10, 1.5707964f, 2, 0), 0, 1e-6);
    EXPECT_NEAR(PolarYValue(2, 45, 1, 0), std::sqrt(2.0), 1e-6);
}

TEST(XYSetupChecks, ThicknessHalvesAndBeginEndReach)
{
    const int halves[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {7, 4}};
    for (const auto& h : halves)
        EXPECT_EQ(HalfThickness(h[0]), h[1]) << h[0];
    EXPECT_EQ(BeginEndReach(2, 1, 1000), 10);
    EXPECT_EQ(BeginEndReach(0, 2, 1000), 10);
    EXPECT_EQ(BeginEndReach(0, 0, 1000), 5);
    EXPECT_EQ(BeginEndReach(0, 0, 12), 2);    // a fifth of 12, rounded
    EXPECT_EQ(BeginEndReach(40, 20, 500), 100);
}

TEST(XYSetupChecks, SampleOptionWarningsInTableOrder)
{
    EXPECT_EQ(DemoOptionWarnings(1, {1, 1, 1, 1, 1, 1}), std::vector<int>{});
    EXPECT_EQ(DemoOptionWarnings(2, {1, 1, 2, 2, 1, 1}), std::vector<int>{});
    EXPECT_EQ(DemoOptionWarnings(2, {4, 2, 4, 1, 1, 1}), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(DemoOptionWarnings(4, {1, 1, 1, 3, 1, 1}), (std::vector<int>{4, 6}));
    EXPECT_EQ(DemoOptionWarnings(5, {2, 2, 4, 2, 1, 3}), (std::vector<int>{1, 2, 3, 4, 7}));
    EXPECT_EQ(DemoOptionWarnings(0, {4, 2, 4, 2, 1, 3}), std::vector<int>{});
}

TEST(XYSetupChecks, SampleDropWarningsAreStrictAndWrapHue)
{
    using D = Dropped;
    auto drop = [](D icon) {
        Drop d;
        d.icon = icon;
        return d;
    };
    struct Case {
        int sample;
        Drop d;
        std::vector<int> expected;
    };
    std::vector<Case> cases;
    auto add = [&](int sample, Drop d, std::vector<int> e) { cases.push_back({sample, d, std::move(e)}); };
    Drop d = drop(D::LLim);
    d.yLLim = 1273;
    add(1, d, {});
    d.yLLim = 1272;
    add(1, d, {5});
    d = drop(D::ULim);
    d.yULim = 707;
    add(1, d, {});
    d.yULim = 708;
    add(1, d, {4});
    d = drop(D::Color);
    d.foreBlack = false;
    add(1, d, {1});
    add(3, d, {});  // colour type 1 on sample 3: the red/blue test needs type 3
    d = drop(D::Data);
    d.colorType = 2;
    d.filterData = 200;
    add(2, d, {});
    d.filterData = 199;
    add(2, d, {1});
    d = drop(D::Grid);
    d.colorType = 2;
    for (int level : {50, 120})
        d.filterGrid = level, add(2, d, {});
    for (int level : {49, 121})
        d.filterGrid = level, add(2, d, {3});
    // A red picked at hue 355 is near hue 8: no colour warning, and the Lower Limit is tested.
    d = drop(D::Color);
    d.colorType = 3;
    d.hue = 355, d.saturation = 55, d.brightness = 73;
    add(3, d, {});
    d.icon = D::LLim;
    d.yLLim = 1059;
    add(3, d, {5});
    d.hue = 209, d.saturation = 50, d.brightness = 80;
    add(3, d, {5});  // blue: 1084
    d.yLLim = 1084;
    add(3, d, {});
    d.hue = 120;  // neither: no test
    d.yLLim = 10;
    add(3, d, {});
    d = drop(D::Color);
    d.colorType = 3;
    d.hue = 120, d.saturation = 50, d.brightness = 80;
    add(3, d, {2});
    d = drop(D::Begin);
    d.xBegin = 451;
    add(1, d, {6});
    d.lineDirection = 2;
    add(1, d, {});
    d = drop(D::End);
    d.xEnd = 1299;
    add(1, d, {7});
    add(5, d, {});
    d = drop(D::Other);
    d.yULim = 5000;
    add(1, d, {});
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(DemoDropWarnings(cases[i].sample, cases[i].d), cases[i].expected) << "case " << i;
}

// The inverse on 8000-pixel images: every pixel comes back within a thousandth of a pixel at
// any tilt, also with the X axis one row off over 5600 columns.
TEST(XYSetupChecks, ExactInverseAtEveryTilt)
{
    const double tilts[] = {0, 1e-4, -1e-4, 5e-4, 0.05, 0.5, std::atan(1.0 / 5600)};
    for (double tilt : tilts) {
        xycal::AxisSetup s;
        s.xPosXmin = 200;
        s.yPosXmin = 7800;
        s.xPosXmax = 5800;
        s.yPosXmax = 7800 + static_cast<std::int64_t>(std::llround(std::tan(tilt) * 5600));
        s.xPosYmin = 200;
        s.yPosYmin = 7800;
        s.xPosYmax = 200;
        s.yPosYmax = 300;
        s.xValXmin = s.xValXminTemp = 0;
        s.xValXmax = 10;
        s.yValYmin = s.yValYminTemp = 0;
        s.yValYmax = 100;
        s.thetaRadians = static_cast<float>(tilt);
        s.logFlag = true;
        const xycal::Factors f = xycal::SetDrawVariables(s);
        for (std::int64_t px = 0; px <= 8000; px += 997)
            for (std::int64_t py = 0; py <= 8000; py += 1013) {
                const xycal::Forward v = xycal::PixelToValue(s, f, px, py);
                const xycal::ImagePoint p = xycal::ValueToPixel(s, f, v.x, v.y);
                ASSERT_NEAR(p.px, px, 1e-3) << "tilt " << tilt << " at " << px << "," << py;
                ASSERT_NEAR(p.py, py, 1e-3) << "tilt " << tilt << " at " << px << "," << py;
            }
    }
}

// A thousand runs (or Add toggles) on log-log axes leave the typed values bit for bit.
TEST(XYSetupChecks, LogRunsKeepTypedValues)
{
    const float typed[4] = {1, 1000, 7, 0.3f};
    float x0 = typed[0], x1 = typed[1], y0 = typed[2], y1 = typed[3];
    for (int i = 0; i < 1000; ++i) {
        const float copies[4] = {x0, x1, y0, y1};  // a run copies the live values into the ...Temp values
        xycal::MakeLogarithmsLive(4, x0, x1, y0, y1);
        xycal::RestoreFromLogarithms(4, copies, x0, x1, y0, y1);
    }
    EXPECT_EQ(x1, 1000.0f);
    EXPECT_EQ(y0, 7.0f);
    EXPECT_EQ(y1, 0.3f);
    EXPECT_EQ(x0, 1.0f);
}
