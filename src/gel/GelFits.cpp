/*
 * Fits a least-squares line to calibration points and reads weights and concentrations back from
 * it. MolecularWeightAt undoes the transform, so it needs the same method that
 * MolecularWeightTransform used on the fitted weights. Both readers check the line's ok flag first
 * and return single precision through FiniteSingle, which turns an unusable result into 0.
 */
#include "gel/GelFits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gelfits {

float FiniteSingle(double v)
{
    // The range is checked in double because converting a value too large for float is undefined.
    if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<float>::max()))
        return 0.0f;
    return float(v);
}

Line FitLine(std::span<const double> x, std::span<const double> y)
{
    Line line;
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 2)
        return line;
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return line;
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    // Sums of products about the means: N Sxx - Sx^2 formed directly cancels away
    // every digit once x reaches 10^6 in single precision.
    double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double dx = x[i] - mx;
        sxx += dx * dx;
        sxy += dx * (y[i] - my);
    }
    // Zero when every x is the same, which leaves no slope; the negated test also catches NaN.
    if (!(sxx > 0))
        return line;
    const double m = sxy / sxx;
    const double b = my - m * mx;
    if (!std::isfinite(m) || !std::isfinite(b))
        return line;
    line.m = m;
    line.b = b;
    line.ok = true;
    return line;
}

double MolecularWeightTransform(int method, double mw)
{
    switch (method) {
    case 1: return std::log(mw);
    case 3: return 1.0 / std::log(mw);
    case 4: return 1.0 / mw;
    default: return mw;
    }
}

double MolecularWeightBack(int method, double u)
{
    switch (method) {
    case 1: return std::exp(u);
    // Infinity marks a missing weight, which FiniteSingle then reports as 0.
    case 3: return u == 0 ? std::numeric_limits<double>::infinity() : std::exp(1.0 / u);
    case 4: return u == 0 ? std::numeric_limits<double>::infinity() : 1.0 / u;
    default: return u;
    }
}

float MolecularWeightAt(const Line& line, int method, float y)
{
    if (!line.ok)
        return 0.0f;
    const double u = double(y) * line.m + line.b;
    return FiniteSingle(MolecularWeightBack(method, u));
}

float ConcentrationAt(const Line& line, double total)
{
    if (!line.ok)
        return 0.0f;
    return FiniteSingle(total * line.m + line.b);
}

float RelativeMobility(float y, int start, int tracking)
{
    if (tracking == start)
        return 0.0f;
    // With start 100 and tracking 300, y = 150 gives 0.25; a y before start gives a negative
    // value.
    return FiniteSingle((double(y) - start) / (double(tracking) - double(start)));
}

} // namespace gelfits
