// The results' calibration fits: intensity, molecular weight by each method,
// concentration, relative mobility, and the inputs that leave a fit undefined.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gel/GelFits.h"
#include "gel/GelPixel.h"

namespace {

// The line through the points in long double, by the textbook normal equations.
void longDoubleLine(const std::vector<double>& x, const std::vector<double>& y, long double& m, long double& b)
{
    long double n = x.size(), sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxy += (long double)x[i] * y[i];
        sxx += (long double)x[i] * x[i];
    }
    m = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    b = (sy - m * sx) / n;
}

} // namespace

TEST(GelFits, MolecularWeightConcentrationAndMobilityTable)
{
    // method 0: concentration against the pixel total; 1 to 4: molecular weight
    // against the Y position. value: the fitted quantity at `at`.
    struct Case {
        const char* what;
        int method;
        std::vector<double> x, y;
        double at;
        bool ok;
        double m, b, value;
    };
    const Case cases[] = {
        {"method 1 at Y 150", 1, {100, 200}, {10000, 1000}, 150, true, -0.0230259, 11.51293, 3162.28},
        {"method 2 at Y 150", 2, {100, 200}, {10000, 1000}, 150, true, -90, 19000, 5500},
        {"method 3 at Y 150", 3, {100, 200}, {10000, 1000}, 150, true, 0.000361912, 0.0723824, 2682.70},
        {"method 4 at Y 150", 4, {100, 200}, {10000, 1000}, 150, true, 0.000009, -0.0008, 1818.18},
        {"concentration 1000/3000 at 2000", 0, {1000, 3000}, {1, 5}, 2000, true, 0.002, -1, 3},
        {"one point", 1, {100}, {10000}, 150, false, 0, 0, 0},
        {"no point", 0, {}, {}, 150, false, 0, 0, 0},
        {"all points at one Y", 1, {120, 120, 120}, {10000, 5000, 1000}, 150, false, 0, 0, 0},
        {"all points at one total", 0, {5e8, 5e8}, {1, 2}, 5e8, false, 0, 0, 0},
        {"MW 1 under method 3", 3, {100, 200}, {1, 1000}, 150, false, 0, 0, 0},
        {"MW 0 under method 1", 1, {100, 200}, {0, 1000}, 150, false, 0, 0, 0},
        {"back-transform of u = 0 under method 4", 4, {0, 2}, {2, -2}, 1, true, -0.5, 0.5, 0},
        {"back-transform of u = 0 under method 3", 3, {0, 2}, {std::exp(2.0), std::exp(-2.0)}, 1, true, -0.5, 0.5, 0},
        {"method 1 past Single's range", 1, {100, 200}, {1e30, 1e37}, 1000, true, 0.16118096, 52.959457, 0},
    };
    for (const Case& c : cases) {
        std::vector<double> y;
        for (double v : c.y)
            y.push_back(c.method == 0 ? v : gelfits::MolecularWeightTransform(c.method, v));
        const gelfits::Line line = gelfits::FitLine(c.x, y);
        EXPECT_EQ(line.ok, c.ok) << c.what;
        EXPECT_NEAR(line.m, c.m, std::abs(c.m) * 1e-5 + 1e-12) << c.what;
        EXPECT_NEAR(line.b, c.b, std::abs(c.b) * 1e-5 + 1e-12) << c.what;
        const float value = c.method == 0 ? gelfits::ConcentrationAt(line, c.at)
                                          : gelfits::MolecularWeightAt(line, c.method, float(c.at));
        EXPECT_TRUE(std::isfinite(value)) << c.what;
        EXPECT_NEAR(value, c.value, std::abs(c.value) * 1e-5 + 1e-6) << c.what;
    }
}

TEST(GelFits, TotalsNearABillionKeepTheirDigits)
{
    // Four concentrations over totals 10^9 apart by only 10^3: the Single normal
    // equations N Sxx - Sx^2 lose every digit of the difference.
    const std::vector<double> x{1.0e9, 1.0e9 + 1000, 1.0e9 + 2000, 1.0e9 + 3000};
    const std::vector<double> y{1.0, 2.0, 2.9, 4.1};
    const gelfits::Line line = gelfits::FitLine(x, y);
    long double m, b;
    longDoubleLine(x, y, m, b);
    ASSERT_TRUE(line.ok);
    EXPECT_NEAR(line.m, double(m), 1e-12);
    for (double at : {1.0e9, 1.0e9 + 1500, 1.0e9 + 3000}) {
        const double truth = double(m * at + b);
        EXPECT_NEAR(gelfits::ConcentrationAt(line, at), truth, 1e-5) << at;
    }

    // The same in Single normal equations, as they were: far off.
    float n = 4, sx = 0, sy = 0, sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += float(x[i]);
        sy += float(y[i]);
        sxy += float(x[i]) * float(y[i]);
        sxx += float(x[i]) * float(x[i]);
    }
    const float singleM = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    EXPECT_FALSE(std::abs(double(singleM) - double(m)) < 1e-6);
}

TEST(GelFits, RelativeMobilityBetweenTheLines)
{
    struct Case {
        float y;
        int start, tracking;
        float expected;
    };
    const Case cases[] = {{200, 100, 300, 0.5f}, {50, 100, 300, -0.25f}, {400, 100, 300, 1.5f},
                          {300, 100, 300, 1.0f}, {200, 120, 120, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(gelfits::RelativeMobility(c.y, c.start, c.tracking), c.expected) << c.y;
}

TEST(GelFits, IntensityCalibrationThroughTheRegions)
{
    // Kind 5: the background region of 40 maps to 0, 255 stays 255.
    float x[4] = {0, 40, 255, 0}, y[4] = {0, 0, 255, 0};
    float a = 0, b = 0, c = 0;
    ASSERT_TRUE(gelpixel::FitCalibration(x, y, 2, a, b, c));
    EXPECT_NEAR(b, 1.186047, 1e-5);
    EXPECT_NEAR(a, -47.44185, 1e-3);
    EXPECT_EQ(c, 0.f);
    // Three regions: the parabola through all three.
    float x3[4] = {0, 0, 100, 200}, y3[4] = {0, 0, 120, 255};
    ASSERT_TRUE(gelpixel::FitCalibration(x3, y3, 3, a, b, c));
    EXPECT_NEAR(a, 0, 1e-3);
    EXPECT_NEAR(b, 1.125, 1e-5);
    EXPECT_NEAR(c, 0.00075, 1e-7);
}
