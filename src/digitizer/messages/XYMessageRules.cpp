// The message pages' rules as plain functions.
#include "digitizer/messages/XYMessageRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace xymsg {

// Stateless numeric rules: each function works from its arguments and returns a value, and
// eliminateNullY also rewrites the arrays it is given. Arrays are 1-based, so slot 0 is not read
// and x[count] is the last point. For the bar conversion the results fit together: a range and an
// increment give start, stop and step, barGridCount turns those into a number of grid values, and
// nearestPoints picks a point index for each. Float inputs are mostly widened to double before the
// arithmetic, so rounding to float comes last.
TiltBand tiltBand(float degrees)
{
    const double a = std::fabs(static_cast<double>(degrees));
    if (a < 3.0)
        return TiltBand::Small;
    if (a >= 3.0 && a <= 45.0)
        return TiltBand::Caution;
    if (a > 45.0)
        return TiltBand::Warning;
    // NaN fails the three comparisons above and arrives here.
    return TiltBand::None;
}

QPoint tiltLineEnd(float radians)
{
    const double t = static_cast<double>(radians);
    // Positive angles go down the screen because y grows downwards: 0 gives (300, 150), a quarter
    // turn gives (150, 300).
    return {150 + static_cast<int>(std::lround(150.0 * std::cos(t))),
            150 + static_cast<int>(std::lround(150.0 * std::sin(t)))};
}

XRange barRange(const float* x, int count)
{
    // x[1] is read before count is looked at, so the array needs that slot even when count is 0.
    XRange r{x[1], x[1]};
    for (int i = 1; i <= count; ++i) {
        if (x[i] < r.min)
            r.min = x[i];
        if (x[i] > r.max)
            r.max = x[i];
    }
    if (r.min == r.max) {
        // One value: widen by a tenth of it upwards, by 1 around zero.
        const double d = std::fabs(static_cast<double>(r.min)) * 0.1;
        // All 50 gives 50 to 55, all -20 gives -20 to -18, and all 0 gives 0 to 1.
        r.max = static_cast<float>(static_cast<double>(r.min) + (d > 0 ? d : 1.0));
        // For the tiniest floats, adding a tenth rounds back to the same value, so the next float
        // up is taken to keep min below max.
        if (!(r.max > r.min))
            r.max = std::nextafter(r.min, std::numeric_limits<float>::infinity());
    }
    return r;
}

float proposedIncrement(float xValXmin, float xValXmax)
{
    const double d = std::fabs(static_cast<double>(xValXmin - xValXmax));
    // Spans of 5 to 100 step by one unit in the axis direction: 0 to 50 gives 1, 10 down to 0
    // gives -1.
    if (d >= 5.0 && d <= 100.0) {
        if (xValXmax > xValXmin)
            return 1.0f;
        if (xValXmin > xValXmax)
            return -1.0f;
    }
    // Other spans are cut into 25 steps, sign included: 0 to 200 gives 8. Equal ends give 0.
    if (d < 5.0 || d > 100.0)
        return (xValXmax - xValXmin) / 25.0f;
    return 0.0f;
}

std::int64_t barGridCount(float start, float stop, float step)
{
    // The 1 added at the end counts start itself: 0 to 10 by 4 gives floor(2.5) + 1 = 3 values, 0,
    // 4 and 8. A step pointing away from stop gives zero or a negative count, which nearestPoints
    // answers with an empty list.
    const double q = std::floor(static_cast<double>(stop - start) / static_cast<double>(step));
    // A zero step divides to infinity or NaN, which cannot be converted to an integer; NaN takes
    // the minimum.
    if (!std::isfinite(q))
        return q > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    // Clamped before the cast, since converting a double beyond the 64-bit range is undefined; the
    // limit also leaves room for the added 1.
    if (q >= 9.0e18)
        return std::numeric_limits<std::int64_t>::max();
    if (q <= -9.0e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(q) + 1;
}

std::vector<int> nearestPointsExhaustive(const float* x, int count, float start, float step, std::int64_t n)
{
    std::vector<int> out(static_cast<size_t>(std::max<std::int64_t>(n, 0)), 0);
    for (std::int64_t i = 1; i <= n; ++i) {
        const double g = gridValue(start, step, i);
        double best = std::numeric_limits<double>::infinity();
        int found = 0;
        for (int j = 1; j <= count; ++j) {
            const double d = std::fabs(static_cast<double>(x[j]) - g);
            // The "or equal" lets a later point replace an earlier one at the same distance, which
            // gives ties to the highest index.
            if (d <= best) {
                best = d;
                found = j;
            }
        }
        out[static_cast<size_t>(i - 1)] = found;
    }
    return out;
}

// Sorts the points once and then finds each grid value by binary search, so the cost no longer
// grows with count times n as in the exhaustive form.
std::vector<int> nearestPoints(const float* x, int count, float start, float step, std::int64_t n)
{
    std::vector<int> out(static_cast<size_t>(std::max<std::int64_t>(n, 0)), 0);
    if (count <= 0 || n <= 0)
        return out;
    // Points sorted by x; each run of equal x answers with its highest index.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 1);
    // Indexes are sorted, not the points, so the caller's x keeps its order. Equal x may come out
    // in any order, which is why the run loop compares indexes.
    std::sort(order.begin(), order.end(), [x](int a, int b) { return x[a] < x[b]; });
    std::vector<double> runX;
    std::vector<int> runBest;
    for (int j : order) {
        const double v = x[j];
        if (runX.empty() || runX.back() != v) {
            runX.push_back(v);
            runBest.push_back(j);
        } else if (j > runBest.back()) {
            runBest.back() = j;
        }
    }
    const size_t runs = runX.size();
    for (std::int64_t i = 1; i <= n; ++i) {
        const double g = gridValue(start, step, i);
        // hi is the first run at or above g, so the nearest is that run or the one before it. With
        // runs 1, 4, 9 and g = 6, hi is 2, the distances are 2 and 3, and the run at 4 wins.
        const size_t hi = static_cast<size_t>(std::lower_bound(runX.begin(), runX.end(), g) - runX.begin());
        int found = 0;
        if (hi == 0) {
            found = runBest[0];
        } else if (hi == runs) {
            found = runBest[runs - 1];
        } else {
            const double dl = std::fabs(runX[hi - 1] - g);
            const double dr = std::fabs(runX[hi] - g);
            // On a tie the higher original index wins, not the larger x: x[1] = 5, x[2] = 3 and g
            // = 4 give 2.
            if (dl < dr)
                found = runBest[hi - 1];
            else if (dr < dl)
                found = runBest[hi];
            else
                found = std::max(runBest[hi - 1], runBest[hi]);
        }
        out[static_cast<size_t>(i - 1)] = found;
    }
    return out;
}

float roundToMultiple(float v, float s)
{
    const double step = std::fabs(static_cast<double>(s));
    // 7.3 with s = 0.5 becomes 14.6 steps, then 15, then 7.5. s must not be 0, which would give
    // NaN.
    return static_cast<float>(std::round(static_cast<double>(v) / step) * step);
}

int eliminateNullY(float* x, float* y, int count, float threshold)
{
    const double t = std::fabs(static_cast<double>(threshold));
    int kept = 0;
    for (int j = 1; j <= count; ++j) {
        // Compacts in place: kept never passes j, so no unread point is overwritten. The
        // comparison is strict, so a threshold of 0 drops exact zeros, and a NaN y is dropped too.
        // Slots beyond the returned count keep old values.
        if (std::fabs(static_cast<double>(y[j])) > t) {
            ++kept;
            x[kept] = x[j];
            y[kept] = y[j];
        }
    }
    return kept;
}

// Cells are 18 pixels wide: 0 to 17 gives 1, 18 gives 2, and presses outside the bar clamp to the
// end sizes.
int sizeAt(int x) { return std::clamp(static_cast<int>(std::floor(x / 18.0)) + 1, 1, 10); }

bool slideKeepsIcon(int x, int y, int dx, int dy, int w, int h)
{
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || nx > w - 1 || ny < 0 || ny > h - 1)
        return false;
    return !(nx == 0 && ny == 0);
}

} // namespace xymsg
