// Plain calculations of the checks before a run and of the sample-image checks.
#include "digitizer/XYSetupChecks.h"

#include <cmath>
#include <cstdlib>

#include "common/ColorHSB.h"
#include "digitizer/XYSamples.h"

namespace xysetup {

namespace {
// Holds the calculations behind the setup checks: polar axis directions, tilt and values, search
// distances, and the warnings for the sample images. The warning functions return lists of message
// numbers and leave showing them to the caller. Apart from the pace value at the end, results
// depend only on the arguments and on constant tables.
constexpr double kDegreesPerRadian = 57.2957795;
double radians(float theta, int angleUnits)
{
    return angleUnits == 1 ? static_cast<double>(theta) / kDegreesPerRadian : static_cast<double>(theta);
}
int s_paceMs = 10;
} // namespace

// Returns 1 when both points lie mostly sideways from (x0, y0), 2 when both lie mostly above or
// below it, and 0 otherwise. The added 1 avoids a division by zero: offsets of 50 and 9 give 51 /
// 10 = 5.1, which passes the limit of 5, while 50 and 10 give about 4.6.
int PolarDirection(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2)
{
    const double dx1 = std::abs(static_cast<double>(x1 - x0)) + 1, dy1 = std::abs(static_cast<double>(y1 - y0)) + 1;
    const double dx2 = std::abs(static_cast<double>(x2 - x0)) + 1, dy2 = std::abs(static_cast<double>(y2 - y0)) + 1;
    if (dx1 / dy1 > 5 && dx2 / dy2 > 5)
        return 1;
    if (dy1 / dx1 > 5 && dy2 / dx2 > 5)
        return 2;
    return 0;
}

int Hundredths(float theta) { return static_cast<int>(std::lround(static_cast<double>(theta) * 100.0)); }

// Returns the axis angle in degrees for either unit, or -1 when theta is on none of the four.
// Radians are compared in hundredths, so 1.5708 becomes 157 and matches 90.
int PolarAxisOf(float theta, int angleUnits)
{
    if (theta == 0)
        return 0;
    if (angleUnits == 1) {
        for (int a : {90, 180, 270})
            if (theta == static_cast<float>(a))
                return a;
        return -1;
    }
    if (angleUnits == 2) {
        switch (Hundredths(theta)) {
        case 157: return 90;
        case 314: return 180;
        case 471: return 270;
        default: return -1;
        }
    }
    return -1;
}

// The quotient is swapped for the vertical axes so that one rotation gives one sign. From an
// origin at (100, 300), an icon at (300, 310) on axis 0 and one at (110, 100) on axis 90 both give
// atan(10 / 200), about 0.05. When false is returned, tilt is unchanged.
bool PolarIconTilt(float theta, int angleUnits, std::int64_t xk, std::int64_t yk, std::int64_t x0, std::int64_t y0,
                   double& tilt)
{
    const int axis = PolarAxisOf(theta, angleUnits);
    if ((axis == 0 || axis == 180) && xk != x0) {
        tilt = std::atan(static_cast<double>(yk - y0) / static_cast<double>(xk - x0));
        return true;
    }
    if ((axis == 90 || axis == 270) && y0 != yk) {
        tilt = std::atan(static_cast<double>(xk - x0) / static_cast<double>(y0 - yk));
        return true;
    }
    return false;
}

// Dividing by cos(t) makes a point at angle 0 give exactly its r at any usable tilt, as cos(-t) /
// cos(t) is 1.
double PolarXValue(float r, float theta, int angleUnits, float tiltRadians)
{
    const double t = tiltRadians;
    return static_cast<double>(r) * std::cos(radians(theta, angleUnits) - t) / std::cos(t);
}

// The sine counterpart: here a point at 90 degrees gives its r whatever the tilt.
double PolarYValue(float r, float theta, int angleUnits, float tiltRadians)
{
    const double t = tiltRadians;
    return static_cast<double>(r) * std::sin(radians(theta, angleUnits) - t) / std::cos(t);
}

// Odd values round up, so 5 gives 3.
int HalfThickness(int thickness) { return static_cast<int>(std::ceil(thickness * 0.5)); }

// Five times the thickness, or 5 when both thicknesses are 0, but no more than a fifth of the
// image height. A half thickness of 3 gives 15, which a height of 60 cuts to 12.
int BeginEndReach(int dataThickness, int halfThickness, int imageHeight)
{
    const int t = dataThickness != 0 ? dataThickness : halfThickness;
    int w = 5 * t;
    if (w == 0)
        w = 5;
    const double fifth = imageHeight / 5.0;
    const int h = static_cast<int>(fifth < 0 ? std::ceil(fifth - 0.5) : std::floor(fifth + 0.5));
    return h < w ? h : w;
}

std::vector<int> DemoOptionWarnings(int sample, const Options& o)
{
    std::vector<int> w;
    if (sample < 1 || sample > 5)
        return w;
    if (o.scaleType != 1)
        w.push_back(1);
    if (o.lineDirection != 1)
        w.push_back(2);
    if (o.colorType == 4)
        w.push_back(3);
    // Sample 2 is the one set up with grid filter 2, so it has its own check below.
    if (sample != 2 && o.gridFilter != 1)
        w.push_back(4);
    if (sample == 2 && o.gridFilter != 2)
        w.push_back(5);
    if (sample == 4 && o.multiLine != 2)
        w.push_back(6);
    if (sample == 5 && o.manualMethod != 1)
        w.push_back(7);
    return w;
}

bool NearHSB(int hue, int saturation, int brightness, int targetHue, int targetSaturation, int targetBrightness)
{
    return colorhsb::HueDistance(hue, targetHue) < 20 && std::abs(saturation - targetSaturation) < 20
           && std::abs(brightness - targetBrightness) < 20;
}

// The limit table has four entries, so sample 5 gets an empty list here.
std::vector<int> DemoDropWarnings(int sample, const Drop& d)
{
    std::vector<int> w;
    if (sample < 1 || sample > 4)
        return w;
    const xysamples::DropLimits& lim = xysamples::kDropLimits[sample - 1];
    // The sample 3 colour of 8, 55, 73 counts as red: it is off by 0, 5 and 7, each below 20.
    const bool red = NearHSB(d.hue, d.saturation, d.brightness, 8, 50, 80);
    const bool blue = NearHSB(d.hue, d.saturation, d.brightness, 209, 50, 80);
    if ((sample == 1 || sample == 4) && d.icon == Dropped::Color && d.colorType == 1 && !d.foreBlack)
        w.push_back(1);
    if (sample == 2 && (d.icon == Dropped::Color || d.icon == Dropped::Data) && d.colorType == 2 && d.filterData < 200)
        w.push_back(1);
    if (sample == 3 && d.icon == Dropped::Color && d.colorType == 3 && !red && !blue)
        w.push_back(2);
    if (sample == 2 && d.icon == Dropped::Grid && d.colorType == 2 && (d.filterGrid < 50 || d.filterGrid > 120))
        w.push_back(3);
    // Image y grows downward, so a larger value means that the icon sits too low.
    if (d.icon == Dropped::ULim && d.yULim > lim.upperLimitMax)
        w.push_back(4);
    if (d.icon == Dropped::LLim) {
        int limit = lim.lowerLimitMin;
        // Sample 3 has one limit per line, 1060 for red and 1084 for blue. With neither colour the
        // limit is 0, which turns the check off.
        if (sample == 3)
            limit = red ? lim.lowerLimitMin : blue ? lim.lowerLimitMinBlue : 0;
        if (limit > 0 && d.yLLim < limit)
            w.push_back(5);
    }
    if (d.icon == Dropped::Begin && d.lineDirection == 1 && d.xBegin > lim.beginMax)
        w.push_back(6);
    if (d.icon == Dropped::End && d.lineDirection == 1 && d.xEnd < lim.endMin)
        w.push_back(7);
    return w;
}

int ThicknessPaceMs() { return s_paceMs; }
void SetThicknessPaceMs(int ms) { s_paceMs = ms; }

} // namespace xysetup
