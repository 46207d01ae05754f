// The graph editor's numerics on plain arrays.
#include "graph/GraphMath.h"

#include "common/NumericText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace graphmath {

// Checks, sorts, smooths, fits and resamples curves held in arrays the caller owns; SortPairs
// works in place, and nothing is kept between calls. The convolution path runs from
// ParseSavitTable through SavitColumnValid to Convolve, which divides by the column's divisor and
// so relies on that check having passed. Resample solves the cubic spline once for the whole curve
// and then evaluates it per point; SortPairs and FindIdenticalX can establish the order it needs.
// Inputs are single precision, while sums and solutions are formed in double and narrowed at the
// end.
int SortStatus(std::span<const float> x)
{
    // Equal neighbours set neither flag, so 1, 1, 2 counts as rising, while 3, 1, 2 returns 3 at
    // its second pair.
    bool rising = false, falling = false;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        if (x[i] > x[i + 1])
            falling = true;
        if (x[i + 1] > x[i])
            rising = true;
        if (rising && falling)
            return 3;
    }
    return rising ? 1 : falling ? 2 : 0;
}

std::ptrdiff_t FindIdenticalX(std::span<const float> x, std::ptrdiff_t from)
{
    // The size is compared as a signed number, so an empty span ends the loop at once. To go on
    // after a hit, pass the hit plus one: 1, 1, 1 gives 0 and then 1.
    for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(from, 0); i + 1 < static_cast<std::ptrdiff_t>(x.size()); ++i)
        if (x[i] == x[i + 1])
            return i;
    return -1;
}

void WidenZeroRange(float& lo, float& hi)
{
    if (lo != hi)
        return;
    const double v = lo;
    // The absolute value keeps lo below hi for negative values too: -5 becomes -5.5 to -4.5.
    const double half = v == 0 ? 1.0 : std::fabs(v) * 0.1;
    lo = static_cast<float>(v - half);
    hi = static_cast<float>(v + half);
}

void ValueRange(std::span<const float> values, float& lo, float& hi)
{
    if (values.empty()) {
        lo = 0;
        hi = 1;
        return;
    }
    const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
    lo = *mn;
    hi = *mx;
    WidenZeroRange(lo, hi);
}

Extent DataExtent(std::span<const float> x, std::span<const float> y)
{
    Extent e;
    const std::size_t n = std::min(x.size(), y.size());
    // Both spans are cut to the shorter length, so a value without a partner does not stretch the
    // extent.
    ValueRange(x.first(n), e.xmin, e.xmax);
    ValueRange(y.first(n), e.ymin, e.ymax);
    return e;
}

void SortPairs(std::span<float> x, std::span<float> y, bool highToLow)
{
    const std::size_t n = std::min(x.size(), y.size());
    std::vector<std::pair<float, float>> pairs(n);
    for (std::size_t i = 0; i < n; ++i)
        pairs[i] = {x[i], y[i]};
    // Only x is compared, and the sort is stable; comparing whole pairs would reorder points of
    // equal x by their y.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < n; ++k) {
        const auto& p = highToLow ? pairs[n - 1 - k] : pairs[k];
        x[k] = p.first;
        y[k] = p.second;
    }
}

namespace {

// The nearest whole number of a line, as the integer conversion reads it; ok when the line
// held a whole number in the 32-bit range.
std::int64_t lineValue(const QByteArray& raw, bool& ok)
{
    double d = 0;
    if (!numeric::ReadWide(QString::fromLatin1(raw), d) || !(d > -2147483648.0 && d < 2147483647.0)) {
        ok = false;
        return 0;
    }
    const double r = std::round(d);
    // A fractional line still yields its nearest value but is reported: 12.6 gives 13 with ok
    // false.
    ok = r == d;
    return static_cast<std::int64_t>(r);
}

} // namespace

SavitTable ParseSavitTable(const QList<QByteArray>& lines, int skip)
{
    SavitTable t;
    qsizetype at = std::max(skip, 0);
    auto next = [&]() -> std::int64_t {
        // Past the last line each call yields 0, so a short file ends with zero divisors, and
        // SavitColumnValid refuses those columns.
        if (at >= lines.size()) {
            ++at;
            t.wellFormed = false;
            return 0;
        }
        bool ok = false;
        const std::int64_t v = lineValue(lines[at++], ok);
        if (!ok)
            t.wellFormed = false;
        return v;
    };
    // The loop order is the file's order: the centre weights (row 13) come first and distance 12
    // (row 1) last, eleven columns to a row. The 143 weights and 11 divisors make up
    // kSavitTableLines, 154.
    for (int r = 13; r >= 1; --r)
        for (int c = 1; c <= 11; ++c)
            t.weight[r][c] = next();
    for (int c = 1; c <= 11; ++c)
        t.divisor[c] = next();
    return t;
}

bool SavitColumnValid(const SavitTable& table, int column, Kernel kind)
{
    if (column < 1 || column > 11)
        return false;
    const std::int64_t n = table.divisor[column];
    if (n == 0)
        return false;
    const int h = column + 1;
    // The moment is the kernel's sum over a curve whose answer is known at unit step. Smoothing
    // takes y = 1; the first derivative takes y = x, where each pair gives -2d; the second takes y
    // = x^2 / 2, where each pair gives d^2. A sum equal to the divisor makes the answer exactly 1.
    std::int64_t moment = 0;
    switch (kind) {
    case Kernel::Smooth:
        moment = table.weight[13][column];
        for (int d = 1; d <= h; ++d)
            moment += 2 * table.weight[13 - d][column];
        break;
    case Kernel::FirstDerivative:
        for (int d = 1; d <= h; ++d)
            moment += -2 * d * table.weight[13 - d][column];
        break;
    case Kernel::SecondDerivative:
        for (int d = 1; d <= h; ++d)
            moment += static_cast<std::int64_t>(d) * d * table.weight[13 - d][column];
        break;
    }
    return moment == n;
}

std::vector<float> Convolve(std::span<const float> x, std::span<const float> y, const SavitTable& table,
                            int column, Kernel kind)
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(std::min(x.size(), y.size()));
    const int h = column + 1;
    std::vector<float> out;
    // Column 1 has h = 2 and needs 5 points, which give one value. Element i of the result belongs
    // to point i + h of the input, so a caller pairing it with x must shift by h.
    if (column < 1 || column > 11 || n < 2 * h + 1)
        return out;
    out.reserve(static_cast<std::size_t>(n - 2 * h));
    // Distances 0 to 12 need 13 slots; 12 is the half-width of column 11.
    double w[13];
    for (int d = 0; d <= h; ++d)
        w[d] = static_cast<double>(table.weight[13 - d][column]);
    const double divisor = static_cast<double>(table.divisor[column]);
    for (std::ptrdiff_t c = h; c < n - h; ++c) {
        double s = w[0] * y[c];
        if (kind == Kernel::FirstDerivative) {
            // The stored weight is that of the point before the centre; the one after takes it negated.
            for (int d = 1; d <= h; ++d)
                s += w[d] * (static_cast<double>(y[c - d]) - y[c + d]);
        } else {
            for (int d = 1; d <= h; ++d)
                s += w[d] * (static_cast<double>(y[c - d]) + y[c + d]);
        }
        double r = s / divisor;
        if (kind != Kernel::Smooth) {
            // The kernel's result is per point, so it must be converted to units of x: at a step
            // of 0.5 a result of 3 becomes 6 for the first derivative and 12 for the second.
            const double step = (static_cast<double>(x[c + h]) - x[c - h]) / (2.0 * h);
            r = kind == Kernel::FirstDerivative ? r / step : r / (step * step);
        }
        out.push_back(static_cast<float>(r));
    }
    return out;
}

Points StandardDerivative(std::span<const float> x, std::span<const float> y)
{
    Points p;
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2)
        return p;
    p.x.reserve(n - 1);
    p.y.reserve(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float dy = y[i + 1] - y[i];
        const float dx = x[i + 1] - x[i];
        // The points (1, 2) and (3, 6) give the slope 2, stored at x = 2.
        p.y.push_back(static_cast<float>(static_cast<double>(dy) / dx));
        p.x.push_back((x[i] + x[i + 1]) * 0.5f);
    }
    return p;
}

namespace {

// Solves the m x m system a * v = rhs in place by elimination with partial pivoting; false
// when a pivot vanishes against the matrix's scale.
bool solve(double a[3][3], double rhs[3], int m)
{
    // The largest entry sets the scale for the pivot test, so the verdict does not depend on the
    // size of the numbers.
    double scale = 0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            scale = std::max(scale, std::fabs(a[i][j]));
    if (scale == 0)
        return false;
    for (int col = 0; col < m; ++col) {
        int pivot = col;
        for (int r = col + 1; r < m; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        // A parabola over only two distinct x values ends here, since its columns are not
        // independent.
        if (std::fabs(a[pivot][col]) <= scale * 1e-12)
            return false;
        if (pivot != col) {
            std::swap(a[pivot], a[col]);
            std::swap(rhs[pivot], rhs[col]);
        }
        for (int r = col + 1; r < m; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int j = col; j < m; ++j)
                a[r][j] -= f * a[col][j];
            rhs[r] -= f * rhs[col];
        }
    }
    // Back substitution overwrites rhs from the last row up, so each rhs[j] read here is already a
    // solution.
    for (int r = m - 1; r >= 0; --r) {
        double v = rhs[r];
        for (int j = r + 1; j < m; ++j)
            v -= a[r][j] * rhs[j];
        rhs[r] = v / a[r][r];
    }
    return true;
}

} // namespace

Fit LeastSquares(std::span<const float> x, std::span<const float> y, int model)
{
    Fit f;
    f.model = std::clamp(model, 0, 2);
    const int m = f.model + 1;
    const std::size_t n = std::min(x.size(), y.size());
    if (n < static_cast<std::size_t>(m) || n == 0)
        return f;

    // Centring and scaling x keeps the normal equations as well conditioned as a QR solve.
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i)
        mean += x[i];
    mean /= static_cast<double>(n);
    double spread = 0;
    for (std::size_t i = 0; i < n; ++i)
        spread = std::max(spread, std::fabs(x[i] - mean));
    f.centre = mean;
    // This puts t within -1 to 1. When all x are equal the scale stays 1 and every t is 0: a
    // constant can still be fitted, while solve refuses a line or parabola.
    f.scale = spread > 0 ? spread : 1.0;

    // Sums of the powers of t; matrix entry (i, j) needs the power i + j, so five sums fill even
    // the 3 x 3 system.
    double st[5] = {};
    double sty[3] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const double t = (x[i] - mean) / f.scale;
        const double t2 = t * t;
        const double yi = y[i];
        st[0] += 1;
        st[1] += t;
        st[2] += t2;
        st[3] += t2 * t;
        st[4] += t2 * t2;
        sty[0] += yi;
        sty[1] += t * yi;
        sty[2] += t2 * yi;
    }
    double a[3][3];
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
            a[i][j] = st[i + j];
    double v[3] = {sty[0], sty[1], sty[2]};
    if (!solve(a, v, m))
        return f;
    f.ca = v[0];
    f.cb = m > 1 ? v[1] : 0.0;
    f.cc = m > 2 ? v[2] : 0.0;

    // Expands the centred polynomial into powers of x. With mean 2, scale 1 and ca, cb, cc = 4, 4,
    // 1 this gives c = 1, b = 4 - 4 = 0 and a = 4 - 8 + 4 = 0, which is x^2.
    const double u = 1.0 / f.scale;
    f.c = f.cc * u * u;
    f.b = f.cb * u - 2.0 * f.cc * mean * u * u;
    f.a = f.ca - f.cb * mean * u + f.cc * mean * mean * u * u;
    f.ok = true;

    // With as many points as coefficients the divisor n - m would be zero. FitValue reads the
    // centred fields, so they must be set before this.
    if (n > static_cast<std::size_t>(m)) {
        double ss = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double r = FitValue(f, x[i]) - y[i];
            ss += r * r;
        }
        f.hasDeviation = true;
        f.deviation = std::sqrt(ss / static_cast<double>(n - static_cast<std::size_t>(m)));
    }
    return f;
}

double FitValue(const Fit& fit, double x)
{
    const double t = (x - fit.centre) / fit.scale;
    return fit.ca + t * (fit.cb + t * fit.cc);
}

double RoundToDecimals(double x, int decimals)
{
    if (decimals <= 0 || !std::isfinite(x))
        return x;
    const double p = std::pow(10.0, decimals);
    const double r = std::round(x * p) / p;
    // Scaling a huge x can overflow to infinity, in which case x is returned as it was.
    return std::isfinite(r) ? r : x;
}

namespace {

// Natural cubic spline on sorted x without equal neighbours, in double: only the second-
// derivative terms c are kept (one work block of 2n values); b and d of an interval follow
// from c, x and y where the interval is evaluated.
struct Spline {
    std::vector<double> work;  // mu, then c

    // j runs from 0 to n - 2 and t is the distance from x[j]; a t outside the interval simply
    // continues its cubic. Each c is half the second derivative at its point.
    double at(std::span<const float> x, std::span<const float> y, std::ptrdiff_t j, double t) const
    {
        const double h = static_cast<double>(x[j + 1]) - x[j];
        const double inv = 1.0 / h;
        const double* c = work.data() + work.size() / 2;
        const double c0 = c[j], c1 = c[j + 1];
        // This b makes the cubic reach y[j + 1] at t = h. With both c zero, b is the chord's slope
        // and the curve a straight line.
        const double b = (static_cast<double>(y[j + 1]) - y[j]) * inv - h * (c1 + 2.0 * c0) / 3.0;
        const double d = (c1 - c0) * inv / 3.0;
        return y[j] + t * (b + t * (c0 + t * d));
    }
};

Spline naturalSpline(std::span<const float> x, std::span<const float> y)
{
    const std::size_t n = x.size();
    Spline s;
    s.work.assign(2 * n, 0.0);
    // With two points there is no inner row to solve; the zero terms make the spline a straight
    // line.
    if (n < 3)
        return s;
    double* mu = s.work.data();
    double* c = s.work.data() + n;
    auto step = [&](std::size_t i) { return static_cast<double>(x[i + 1]) - x[i]; };
    auto slope = [&](std::size_t i, double h) { return (static_cast<double>(y[i + 1]) - y[i]) / h; };

    // Rows 1 .. n - 2: h[i-1] c[i-1] + 2 (h[i-1] + h[i]) c[i] + h[i] c[i+1] = 3 (s[i] - s[i-1]),
    // c[0] = c[n-1] = 0. Eliminated from both ends at once (rows 1 .. k from the top, k + 1 ..
    // n - 2 from the bottom), so the two chains of divisions overlap; c holds the sweeps' right
    // sides and mu their ratios until the halves meet.
    const std::size_t rows = n - 2, k = rows / 2;
    double hTop = step(0), sTop = slope(0, hTop);
    double hBottom = step(n - 2), sBottom = slope(n - 2, hBottom);
    // The bottom half takes the extra row when their number is odd: n = 5 solves row 1 from the
    // top and rows 3 and 2 from the bottom. For x 0, 1, 2 and y 0, 1, 0 there is only the bottom
    // row, giving c[1] = 3 * (-1 - 1) / 4 = -1.5.
    for (std::size_t t = 0; t < rows - k; ++t) {
        if (t < k) {
            const std::size_t i = 1 + t;
            const double h = step(i), sl = slope(i, h);
            const double r = 1.0 / (2.0 * (hTop + h) - hTop * mu[i - 1]);
            mu[i] = h * r;
            c[i] = (3.0 * (sl - sTop) - hTop * c[i - 1]) * r;
            hTop = h;
            sTop = sl;
        }
        const std::size_t i = n - 2 - t;
        const double h = step(i - 1), sl = slope(i - 1, h);
        const double r = 1.0 / (2.0 * (h + hBottom) - hBottom * mu[i + 1]);
        mu[i] = h * r;
        c[i] = (3.0 * (sBottom - sl) - hBottom * c[i + 1]) * r;
        hBottom = h;
        sBottom = sl;
    }
    // Where the halves meet: c[k] = z - mu[k] c[k+1] and c[k+1] = w - mu[k+1] c[k].
    if (k >= 1) {
        // Found by putting the second equation into the first. For rising x each mu stays below
        // one half, so the denominator cannot vanish.
        const double ck = (c[k] - mu[k] * c[k + 1]) / (1.0 - mu[k] * mu[k + 1]);
        c[k + 1] -= mu[k + 1] * ck;
        c[k] = ck;
    }
    // Works outward from the meeting point, since each term needs the neighbour nearer the middle
    // in its final form.
    for (std::size_t t = 1; t < rows - k; ++t) {
        if (t < k) {
            const std::size_t i = k - t;
            c[i] -= mu[i] * c[i + 1];
        }
        const std::size_t i = k + 1 + t;
        c[i] -= mu[i] * c[i - 1];
    }
    return s;
}

} // namespace

Points Resample(std::span<const float> x, std::span<const float> y, double start, double step, std::int64_t m,
                int interpolation, int rounding)
{
    Points out;
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(std::min(x.size(), y.size()));
    if (m <= 0)
        return out;
    out.x.reserve(static_cast<std::size_t>(m));
    out.y.reserve(static_cast<std::size_t>(m));
    const bool cubic = interpolation == 1;
    Spline sp;
    if (cubic)
        sp = naturalSpline(x.first(static_cast<std::size_t>(n)), y.first(static_cast<std::size_t>(n)));

    std::ptrdiff_t from = 0;  // the search resumes two intervals before the last hit
    std::ptrdiff_t j = -1;
    for (std::int64_t k = 0; k < m; ++k) {
        // Taken from k each time, not by adding step repeatedly, so rounding errors do not build
        // up over many points.
        const double xv = start + static_cast<double>(k) * step;
        double yv = 0;
        // A single point gives a constant curve, and no points leave every y at 0.
        if (n == 1) {
            yv = y[0];
        } else if (n >= 2) {
            bool found = false;
            for (std::ptrdiff_t i = from; i + 1 < n; ++i) {
                // An x on a shared point is taken by the earlier interval, where the curve has the
                // same height.
                if (x[i] <= xv && xv <= x[i + 1]) {
                    j = i;
                    found = true;
                    break;
                }
            }
            if (!found && j < 0)
                j = xv < x[0] ? 0 : n - 2;
            const double t = xv - x[j];
            if (cubic)
                yv = sp.at(x, y, j, t);
            else
                yv = y[j] + (static_cast<double>(y[j + 1]) - y[j]) * (t / (static_cast<double>(x[j + 1]) - x[j]));
            if (j > 2)
                from = j - 2;
        }
        out.x.push_back(static_cast<float>(RoundToDecimals(xv, rounding)));
        out.y.push_back(static_cast<float>(yv));
    }
    return out;
}

float ChordHeight(std::span<const float> x, std::span<const float> y, std::ptrdiff_t l, std::ptrdiff_t r, float at)
{
    const double dX = static_cast<double>(x[r]) - x[l];
    const double dY = static_cast<double>(y[r]) - y[l];
    return static_cast<float>(y[l] + (static_cast<double>(at) - x[l]) / dX * dY);
}

double AreaToChord(std::span<const float> x, std::span<const float> y, std::ptrdiff_t l, std::ptrdiff_t r)
{
    if (r <= l)
        return 0;
    const double dX = static_cast<double>(x[r]) - x[l];
    const double dY = static_cast<double>(y[r]) - y[l];
    double total = 0;
    for (std::ptrdiff_t i = l; i < r; ++i) {
        // Data and chord are both straight within an interval, so the gap at its middle times its
        // width is exact. For x 0, 1, 2 and y 0, 1, 0 the parts 0.5 and 0.5 add up to 1.
        const double xm = (static_cast<double>(x[i + 1]) + x[i]) * 0.5;
        const double ym = (static_cast<double>(y[i + 1]) + y[i]) * 0.5;
        const double chord = y[l] + (xm - x[l]) / dX * dY;
        total += (static_cast<double>(x[i + 1]) - x[i]) * (ym - chord);
    }
    return total;
}

} // namespace graphmath
