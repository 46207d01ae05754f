// The graph editor's plot mapping.
#include "graph/GraphMapping.h"

#include <cmath>

namespace graphmap {

namespace {

// Turns a data value into its fraction of the way along an axis, scales that by the canvas size
// less frame2 and shifts it by frame1; rows count down from the top, so y is flipped. The reverse
// functions undo the same steps, while ClipSegment works by itself on coordinates already in
// pixels. Plot is only read and nothing is kept between calls, so a new canvas size takes effect
// at the next call. On a log axis a value or bound that is not above zero gives NaN here, and the
// integer versions then use offset 0.
double fraction(float v, float lo, float hi, bool log)
{
    if (log) {
        if (!(v > 0) || !(lo > 0) || !(hi > 0))
            return NAN;
        const double l = std::log(static_cast<double>(lo));
        return (std::log(static_cast<double>(v)) - l) / (std::log(static_cast<double>(hi)) - l);
    }
    // A high-to-low axis works out by sign: v 8 on 10 to 0 gives -2 / -10 = 0.2.
    const float num = v - lo;
    const float den = hi - lo;
    return static_cast<double>(num) / den;
}

int rounded(double v, int onFailure)
{
    // Written as a negated test so that NaN fails it too; casting such a value to int would be
    // undefined.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return onFailure;
    return static_cast<int>(std::round(v));
}

} // namespace

double ColumnF(const Plot& p, float x)
{
    const double q = fraction(x, p.xmin, p.xmax, LogX(p.scaleType));
    return p.frame1 + q * static_cast<double>(p.width - p.frame2);
}

double RowF(const Plot& p, float y)
{
    const double q = fraction(y, p.ymin, p.ymax, LogY(p.scaleType));
    return p.height - q * static_cast<double>(p.height - p.frame2) - p.frame1;
}

int Column(const Plot& p, float x)
{
    const double q = fraction(x, p.xmin, p.xmax, LogX(p.scaleType));
    return p.frame1 + rounded(q * static_cast<double>(p.width - p.frame2), 0);
}

int Row(const Plot& p, float y)
{
    const double q = fraction(y, p.ymin, p.ymax, LogY(p.scaleType));
    // The offset from the bottom is rounded before the subtraction. With height 110 and q 0.125
    // the offset 12.5 becomes 13 and the row 92, whereas rounding RowF's 92.5 would give 93.
    return p.height - rounded(q * static_cast<double>(p.height - p.frame2), 0) - p.frame1;
}

float ValueAtColumn(const Plot& p, int column)
{
    const double q = static_cast<double>(column - p.frame1) / static_cast<double>(p.width - p.frame2);
    if (LogX(p.scaleType)) {
        const double l = std::log(static_cast<double>(p.xmin));
        // The result stays a natural logarithm, the form NearestPlotted compares with when logX is
        // set.
        return static_cast<float>(q * (std::log(static_cast<double>(p.xmax)) - l)) + static_cast<float>(l);
    }
    return static_cast<float>(q * (p.xmax - p.xmin)) + p.xmin;
}

namespace {
// The value at offset num of den pixels from the min end of the axis.
float valueAt(int num, int den, float lo, float hi, bool log)
{
    if (log) {
        const double l = std::log(static_cast<double>(lo));
        const double q = static_cast<double>(num) / den;
        return static_cast<float>(std::exp(q * (std::log(static_cast<double>(hi)) - l) + l));
    }
    const float span = hi - lo;
    return static_cast<float>(static_cast<double>(span) * num / den) + lo;
}
} // namespace

float XAtColumn(const Plot& p, int column)
{
    return valueAt(column - p.frame1, p.width - p.frame2, p.xmin, p.xmax, LogX(p.scaleType));
}

float YAtRow(const Plot& p, int row)
{
    return valueAt(p.height - row - p.frame1, p.height - p.frame2, p.ymin, p.ymax, LogY(p.scaleType));
}

bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    // Liang-Barsky: the part of the segment inside every edge's half-plane.
    const double dx = x2 - x1, dy = y2 - y1;
    // t0 and t1 bound the kept part as fractions of the segment; edges being entered raise t0 and
    // edges being left lower t1.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so it is either wholly outside it or not limited
        // by it; dividing by p[i] is impossible here.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    // The new start is held back because the new end is still computed from the old x1 and y1. A
    // segment from x -10 to 10 cut to 0..5 has t0 0.5 and t1 0.75.
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

} // namespace graphmap
