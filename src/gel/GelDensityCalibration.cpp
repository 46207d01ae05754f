// The results' calibration graphs: ranges, plotted weights, axis texts, equation, mapping.
#include "gel/GelDensityCalibration.h"

#include <cmath>

#include "gel/GelDensity.h"

namespace gelcalibration {

// Undefined inputs become NaN and a zero logarithm becomes infinity, so the one finite test at the
// end turns both into no value; an unknown method ends there too.
std::optional<double> PlottedWeight(int method, float mw)
{
    double t = 0;
    switch (method) {
    case 1: t = mw > 0 ? std::log(double(mw)) : NAN; break;
    case 2: t = mw; break;
    case 3: t = mw > 0 ? 1.0 / std::log(double(mw)) : NAN; break;
    case 4: t = mw > 0 ? double(1.0f / mw) : NAN; break;
    default: t = NAN; break;
    }
    if (!std::isfinite(t))
        return std::nullopt;
    return t;
}

// Unlike PlottedWeight, this also gives a negative weight a place under method 4: -4 plots at
// -0.25. MolWeightRanges goes by PlottedWeight, so such a dot does not widen y.
std::optional<double> DotWeight(int method, float mw)
{
    if (mw == 0 && (method == 1 || method == 3))
        return 0.0;
    if (method == 4 && mw < 0)
        return double(1.0f / mw);
    return PlottedWeight(method, mw);
}

namespace {

// A NaN fails both comparisons and leaves a range of numbers as it was.
void widen(float v, float& lo, float& hi)
{
    if (v <= lo)
        lo = v;
    if (v >= hi)
        hi = v;
}

// The spans are divisors in GraphX and GraphY, so a range of one value gets a span of 1; its
// minimum and maximum stay equal.
void finish(Ranges& r)
{
    r.xdif = r.xmax - r.xmin;
    r.ydif = r.ymax - r.ymin;
    if (r.xdif == 0)
        r.xdif = 1;
    if (r.ydif == 0)
        r.ydif = 1;
}

} // namespace

Ranges ConcentrationRanges(std::span<const float> total, std::span<const float> concentration)
{
    Ranges r;
    const size_t n = std::min(total.size(), concentration.size());
    // Starting from the first box rather than 0 keeps 0 out of the range unless a value reaches
    // it. Without boxes the ends stay 0 and finish sets the spans to 1.
    if (n > 0) {
        r.xmin = r.xmax = total[0];
        r.ymin = r.ymax = concentration[0];
    }
    for (size_t i = 0; i < n; ++i) {
        widen(total[i], r.xmin, r.xmax);
        widen(concentration[i], r.ymin, r.ymax);
    }
    finish(r);
    return r;
}

Ranges MolWeightRanges(std::span<const float> position, std::span<const float> weight, int method)
{
    Ranges r;
    const size_t n = std::min(position.size(), weight.size());
    if (n > 0) {
        r.xmin = r.xmax = position[0];
        // If the first weight has no plotted value, y starts as 0 to 0 and later weights widen
        // from there. Under method 1, weights 0 and 100 give 0 to 4.61, but 100 and 1000 give 4.61
        // to 6.91.
        if (const auto t = PlottedWeight(method, weight[0]))
            r.ymin = r.ymax = float(*t);
    }
    for (size_t i = 0; i < n; ++i) {
        widen(position[i], r.xmin, r.xmax);
        if (const auto t = PlottedWeight(method, weight[i])) {
            if (*t <= double(r.ymin))
                r.ymin = float(*t);
            if (*t >= double(r.ymax))
                r.ymax = float(*t);
        }
    }
    finish(r);
    return r;
}

AxisEnd MolWeightAxisEnd(int method, float bound, bool decimalComma)
{
    AxisEnd e;
    const double ln10 = std::log(10.0);
    auto twoDecimals = [decimalComma](double v) {
        QString s = QString::number(v, 'f', 2);
        // A small negative such as -0.001 rounds to "-0.00". This test has to precede the comma
        // replacement, or the text would no longer match.
        if (s == QStringLiteral("-0.00"))
            s = QStringLiteral("0.00");
        if (decimalComma)
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    };
    auto whole = [](double v) -> std::optional<qint64> {
        // Tested before CInt, which turns infinity into 0 and would show a weight of 0 where there
        // is none.
        if (!std::isfinite(v))
            return std::nullopt;
        return qint64(geldensity::CInt(v));
    };
    switch (method) {
    case 1:
        // The bound is a natural logarithm: 4.60517 / ln 10 shows as 2.00, and its exponential
        // gives the weight 100.
        e.plotted = twoDecimals(double(bound) / ln10);
        e.weight = whole(std::exp(double(bound)));
        break;
    case 3:
        // 1 / ln MW times ln 10 is 1 / log10 MW: a bound of 0.21715 shows as 0.50 and stands for a
        // weight of 100.
        e.plotted = twoDecimals(double(bound) * ln10);
        e.weight = whole(std::exp(1.0 / double(bound)));
        break;
    case 4: e.weight = whole(1.0 / double(bound)); break;
    default: break;
    }
    return e;
}

Titles GraphTitles(int graph, int method, const QString& m, const QString& b)
{
    // The parentheses around b keep a negative intercept readable, as in "+ (-3)".
    if (graph == 1)
        return {QStringLiteral("Pixel Total"), QStringLiteral("Concent."),
                QStringLiteral("Concentration = (") + m + QStringLiteral(" * Pixel Total) + (") + b + QStringLiteral(")")};
    const QString x = QStringLiteral("Y Position");
    switch (method) {
    // The axis ends are shown in log10, but the weights are transformed with the natural
    // logarithm, so the equation needs Exp and not a power of 10.
    case 1:
        return {x, QStringLiteral("Log MW"),
                QStringLiteral("Molecular Weight = Exp((") + m + QStringLiteral(" * Y Position) + (") + b + QStringLiteral("))")};
    case 3:
        return {x, QStringLiteral("1/LOG MW"),
                QStringLiteral("Molecular Wieght = Exp(1/((") + m + QStringLiteral(" * Y Position) + (") + b
                    + QStringLiteral(")))")};
    case 4:
        // The fit is 1/MW = m * Y + b: the equation says so.
        return {x, QStringLiteral("1/MW"),
                QStringLiteral("Molecular Weight = 1/((") + m + QStringLiteral(" * Y Position) + (") + b + QStringLiteral("))")};
    default:
        return {x, QStringLiteral("Mol Weight"),
                QStringLiteral("Molecular Weight = (") + m + QStringLiteral(" * Y Position) + (") + b + QStringLiteral(")")};
    }
}

// Offset 0 lands on pixel 5 and offset xdif on width - 5; with width 210, an offset of 50 in 100
// gives 5 + 100 = 105. xdif must not be 0.
int GraphX(int width, double offset, float xdif) { return 5 + geldensity::CInt(double(width - 10) * offset / double(xdif)); }
int GraphY(int height, double offset, float ydif) { return (height - 5) - geldensity::CInt(double(height - 10) * offset / double(ydif)); }

} // namespace gelcalibration
