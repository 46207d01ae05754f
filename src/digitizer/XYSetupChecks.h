// Plain calculations of the checks before a run: the polar direction test, tilt and axis
// values, the line-thickness half, the Begin/End reach, and the sample-image checks.
#pragma once

#include <cstdint>
#include <vector>

namespace xysetup {

// Polar icons (x, y image pixels): 0 when they span both directions, 1 when both lie almost
// level with the Origin (no vertical component), 2 when both lie almost straight above or
// below it (no horizontal component).
int PolarDirection(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                   std::int64_t y2);

// theta rounded to hundredths, compared as a number whatever the decimal mark: the radian
// axes read 157, 314 and 471.
int Hundredths(float theta);

// The axis an (r, theta) icon lies on: 0, 90, 180 or 270; -1 for none. Degrees match exactly,
// radians by their two-decimal value (and 0 exactly).
int PolarAxisOf(float theta, int angleUnits);

// The tilt (radians) measured at an icon that lies on an axis with an offset in the tested
// direction; false when it gives none.
bool PolarIconTilt(float theta, int angleUnits, std::int64_t xk, std::int64_t yk, std::int64_t x0, std::int64_t y0,
                   double& tilt);

// The values an (r, theta) icon has along the tilted graph's axes as the calibration measures
// them (x along the tilted X axis, y vertically, times the cosine):
// x = r cos(theta - tilt) / cos tilt, y = r sin(theta - tilt) / cos tilt.
double PolarXValue(float r, float theta, int angleUnits, float tiltRadians);
double PolarYValue(float r, float theta, int angleUnits, float tiltRadians);

// Half a line thickness, rounded up (1 -> 1, 2 -> 1, 3 -> 2).
int HalfThickness(int thickness);

// How far the Begin/End test walks up and down: five thicknesses (the half when the full one
// is 0; 5 when both are), at most a fifth of the image height.
int BeginEndReach(int dataThickness, int halfThickness, int imageHeight);

// The options check on a newly opened sample image: the numbers (1..7) of the warnings to
// show, in order.
struct Options {
    int scaleType, lineDirection, colorType, gridFilter, multiLine, manualMethod;
};
std::vector<int> DemoOptionWarnings(int sample, const Options& o);

// The drop check on a sample image. Which icon was dropped and what it picked.
enum class Dropped { Other, Color, Data, Grid, ULim, LLim, Begin, End };
struct Drop {
    Dropped icon = Dropped::Other;
    int colorType = 1, lineDirection = 1;
    bool foreBlack = true;           // the data colour is RGB(0, 0, 0)
    int filterData = 0, filterGrid = 0;
    int hue = 0, saturation = 0, brightness = 0;  // the reference colour
    std::int64_t yULim = 0, yLLim = 0, xBegin = 0, xEnd = 0;
};
// Flags 1..7: dark data colour, red or blue, medium-gray grid, upper limit, lower limit,
// begin, end; at most one is raised by one drop.
std::vector<int> DemoDropWarnings(int sample, const Drop& d);
// A reference colour within 20 of a target in hue (around the circle), saturation and brightness.
bool NearHSB(int hue, int saturation, int brightness, int targetHue, int targetSaturation, int targetBrightness);

// The pause of each thickness step in milliseconds (10; benchmarks set 0).
int ThicknessPaceMs();
void SetThicknessPaceMs(int ms);

} // namespace xysetup
