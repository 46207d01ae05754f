// Plain arithmetic of the stored points.
#include "digitizer/XYPoints.h"

#include <cmath>

namespace xypoints {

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

} // namespace xypoints
