// Plain arithmetic of the stored points: the polar form of a point, the data-limit
// texts, and the erase and shift passes over precomputed view positions.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "digitizer/XYCalibration.h"

namespace xypoints {

// The data set holds at most this many points (indices 1 to 100000).
constexpr int kMaxPoints = 100000;

// r and the angle of (x, y): the angle from 0 to just under a full turn, in degrees when
// angleUnits is 1, else radians.
struct Polar {
    float r = 0, theta = 0;
};
Polar ConvertPolar(float x, float y, int angleUnits);

// The two wordings of the "Data Memory Full" message: the loops' (scans and the manual
// loop) and the searches' (line following and the manual store).
enum class FullWording { Loop, Search };
QString DataMemoryFullText(FullWording wording, const QString& maxText);

// The view position of an image position, or false when it has none: a value with no
// logarithm on a logarithmic axis, or a position beyond the integer range, which the
// checked rounding would put at column 0.
bool ViewPosition(const xycal::View& v, float px, float py, int& vx, int& vy);

// A box in view coordinates: left and top edges inside, right and bottom outside.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Removes the points whose flag is set from x[1..n], y[1..n] (index 0 unused) in one pass,
// keeping the others in order; lowers nOld by the removed points at indices up to nOld.
// Returns how many were removed.
int ErasePoints(std::span<float> x, std::span<float> y, int& n, int& nOld, std::span<const unsigned char> erase);

} // namespace xypoints
