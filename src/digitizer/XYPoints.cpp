// Plain arithmetic of the stored points.
#include "digitizer/XYPoints.h"

#include <cmath>

namespace xypoints {

// Converts points to polar form, words the data-limit message, maps image positions to the view
// and removes flagged points from the arrays. The functions keep no state between calls and work
// only on their arguments.
Polar ConvertPolar(float x, float y, int angleUnits)
{
    Polar p;
    if (x == 0.0f && y == 0.0f)
        return p; // r 0 and angle 0 in either unit
    const double dx = x, dy = y;
    p.r = static_cast<float>(std::sqrt(std::pow(dx, 2) + std::pow(dy, 2)));
    // The quadrant sums use these truncated constants, not full-precision pi.
    if (x == 0.0f && y >= 0.0f)
        p.theta = 1.5707964f;
    else if (x == 0.0f)
        p.theta = 4.712389f;
    else if (x >= 0.0f && y >= 0.0f)
        p.theta = static_cast<float>(std::atan(dy / dx));
    else if (x < 0.0f)
        p.theta = static_cast<float>(std::atan(dy / dx) + 3.14159265);
    else
        p.theta = static_cast<float>(std::atan(dy / dx) + 6.2831853);
    // The angle is built in radians first. For (1, -1), atan gives -0.7854, the added full turn
    // makes it 5.4978, and this turns it into 315 degrees.
    if (angleUnits == 1)
        p.theta = static_cast<float>(static_cast<double>(p.theta) * 57.2957795);
    return p;
}

QString DataMemoryFullText(FullWording wording, const QString& maxText)
{
    const QChar cr(13);
    if (wording == FullWording::Loop)
        return QStringLiteral("Data Memory Full: ") + cr + cr + QStringLiteral("Maximum Number of Data Points = ")
            + maxText + cr + cr + QStringLiteral("Save and Clear data from the Options Menu...");
    return QStringLiteral("Data Memory Full: Maximum number of digitized data points is ") + maxText
        + QStringLiteral(".") + cr + cr
        + QStringLiteral("Save and Clear Current data from the Options Menu to continue digitizing.");
}

// Scales by panel size over image size, then adds the shift: 500 in an image 2000 wide becomes 250
// in a panel 1000 wide. On false, vx and vy are left untouched.
bool ViewPosition(const xycal::View& v, float px, float py, int& vx, int& vy)
{
    if (!std::isfinite(px) || !std::isfinite(py))
        return false;
    const double sx = v.panelWidth == v.imageWidth ? double(px) : double(px) / v.imageWidth * v.panelWidth;
    const double sy = v.panelHeight == v.imageHeight ? double(py) : double(py) / v.imageHeight * v.panelHeight;
    // Within the checked rounding's range, with room for the half-pixel shift.
    constexpr double lim = 2147483647.0 - 65536.0;
    // The negated form also turns away a NaN, such as 0 divided by an image width of 0.
    if (!(sx > -lim && sx < lim && sy > -lim && sy < lim))
        return false;
    vx = static_cast<int>(xycal::RoundInt(sx) + v.shiftX);
    vy = static_cast<int>(xycal::RoundInt(sy) + v.shiftY);
    return true;
}

// Works in place: kept does not run ahead of i, so no point is overwritten before it has been
// read. Indices start at 1, so the spans need n + 1 elements.
int ErasePoints(std::span<float> x, std::span<float> y, int& n, int& nOld, std::span<const unsigned char> erase)
{
    const int oldLimit = nOld;
    int kept = 0, removed = 0;
    for (int i = 1; i <= n; ++i) {
        if (erase[static_cast<size_t>(i)]) {
            ++removed;
            // Compares with the starting value because nOld falls during the pass. With nOld 3 and
            // points 2 and 3 flagged, the lowered value 2 would miss point 3.
            if (i <= oldLimit)
                --nOld;
            continue;
        }
        ++kept;
        if (kept != i) {
            x[static_cast<size_t>(kept)] = x[static_cast<size_t>(i)];
            y[static_cast<size_t>(kept)] = y[static_cast<size_t>(i)];
        }
    }
    n = kept;
    return removed;
}

} // namespace xypoints
