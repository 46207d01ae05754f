// The message pages' rules as plain data and small functions: tilt bands and the
// tilt line, the bar conversion (range, increment, grid, nearest points, rounding,
// elimination), the colour and size bars, and the slide arrows.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

#include "widgets/ColourBar.h"
#include "widgets/SlideArrows.h"

namespace xymsg {

// ---- tilt
enum class TiltBand { None, Small, Caution, Warning };
// Band of a tilt by its magnitude in degrees (3 and 45 belong to Caution); None for NaN.
TiltBand tiltBand(float degrees);
// End of the tilt line drawn from the pivot (150, 150) with radius 150.
QPoint tiltLineEnd(float radians);

// ---- bar conversion set-up
struct XRange {
    float min = 0, max = 0;
};
// Smallest and largest of x[1..count] (x[1] alone when count is 0); a one-value
// range is widened upwards so that min < max.
XRange barRange(const float* x, int count);
// The X Increment proposed from the X axis icons' values.
float proposedIncrement(float xValXmin, float xValXmax);

// ---- bar conversion
// Grid values from start towards stop: floor((stop - start) / step) + 1, counted in 64 bits.
std::int64_t barGridCount(float start, float stop, float step);
// The grid value i (1-based): start + (i - 1) x step, in double.
inline double gridValue(float start, float step, std::int64_t i) { return double(start) + double(i - 1) * double(step); }
// For each of the n grid values, the 1-based index of the nearest of x[1..count]
// (ties to the highest index); 0 when count is 0.
std::vector<int> nearestPoints(const float* x, int count, float start, float step, std::int64_t n);
// The same by the exhaustive rule: every point examined for every grid value.
std::vector<int> nearestPointsExhaustive(const float* x, int count, float start, float step, std::int64_t n);
// v rounded to the nearest multiple of |s| (halves away from zero), in double.
float roundToMultiple(float v, float s);
// Keeps the points with |y| > |threshold|, in order; returns the kept count.
int eliminateNullY(float* x, float* y, int count, float threshold);

// ---- colour and size bars
// The palette cell under a press at x on a colour bar.
using msgui::colourIndexAt;
// The mark size under a press at x on the size bar: the cell's own size, 1 to 10.
int sizeAt(int x);

// ---- slide arrows
using msgui::Slide;
using msgui::slideAt;
// Whether a placed icon at (x, y) may move by (dx, dy) inside a w x h image: it
// must stay on the image and not land on (0, 0), the not-placed mark.
bool slideKeepsIcon(int x, int y, int dx, int dy, int w, int h);

} // namespace xymsg
