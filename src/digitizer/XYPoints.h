// Plain arithmetic of the stored points: the polar form of a point, the data-limit
// texts, and the erase and shift passes over precomputed view positions.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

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

} // namespace xypoints
