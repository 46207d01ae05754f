// The graph editor's numerics on plain arrays: order checks, extent, sorting, Savitzky-Golay
// convolutions, slopes, least-squares fits, even-spacing resampling and the area to a chord.
// Indexes here are 0-based: element i is point i + 1 of the data set.
#pragma once

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace graphmath {

// 0 no step either way (fewer than two points, or all x equal), 1 rising steps only,
// 2 falling steps only, 3 both (stops at the first point where both were seen).
int SortStatus(std::span<const float> x);

// First i >= from with x[i] == x[i + 1], or -1.
std::ptrdiff_t FindIdenticalX(std::span<const float> x, std::ptrdiff_t from = 0);

// A range of zero width is widened about its value: by 10 % of |v| each way, or by 1 for 0,
// so it never runs backwards.
void WidenZeroRange(float& lo, float& hi);

struct Extent {
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1;
};
// Smallest and largest x and y, low to high, zero ranges widened; no points give 0 to 1.
Extent DataExtent(std::span<const float> x, std::span<const float> y);
// Smallest and largest of values, widened when equal; empty gives 0 to 1.
void ValueRange(std::span<const float> values, float& lo, float& hi);

// Sorts the pairs by x, each y travelling with its x; equal x keep their order low to high,
// and high to low is the exact reverse of low to high.
void SortPairs(std::span<float> x, std::span<float> y, bool highToLow);

// One table of the smoothing coefficient file: weight[13 - d][column] is the weight at
// distance d of the window of column (1..11, 2 * column + 3 points); divisor[column].
struct SavitTable {
    std::array<std::array<std::int64_t, 12>, 14> weight{};
    std::array<std::int64_t, 12> divisor{};
    bool wellFormed = true;  // every line read was a whole number
};
constexpr int kSavitTableLines = 154;
// Reads the table that starts after skip lines of the file's lines. Missing lines read as 0;
// a line that is no whole number reads as its nearest whole number or 0, and clears wellFormed.
SavitTable ParseSavitTable(const QList<QByteArray>& lines, int skip);

enum class Kernel { Smooth, FirstDerivative, SecondDerivative };
// True when the column is what its kind needs: a non-zero divisor, and the weights' moment
// that the kind preserves equal to it (sum of weights for smoothing, -2 * sum d * w(d) for the
// first derivative, sum d^2 * w(d) for the second).
bool SavitColumnValid(const SavitTable& table, int column, Kernel kind);

// Half-width of the window chosen by the options page's index (0..10): 2..12.
constexpr int HalfWidthOf(int smoothNumber) { return smoothNumber + 2; }
// The convolution of column with half-width h over every centre c = h .. n - 1 - h, in order:
// n - 2h values (none when n < 2h + 1). The pairs y[c - d], y[c + d] are weighted together in
// double and rounded once. Derivatives divide by the mean step over the window,
// (x[c + h] - x[c - h]) / 2h, signed (the second derivative by its square).
std::vector<float> Convolve(std::span<const float> x, std::span<const float> y, const SavitTable& table,
                            int column, Kernel kind);

// The n - 1 forward slopes, each at the middle of its interval; the caller has refused equal x.
struct Points {
    std::vector<float> x, y;
};
Points StandardDerivative(std::span<const float> x, std::span<const float> y);

// Least-squares polynomial of degree model (0 constant, 1 line, 2 parabola), in double on
// centred and scaled x. ok is false when there are fewer points than coefficients or the
// x values do not determine the model.
struct Fit {
    bool ok = false;
    int model = 0;
    double a = 0, b = 0, c = 0;  // f(x) = a + b x + c x^2
    bool hasDeviation = false;   // only when there are more points than coefficients
    double deviation = 0;        // sqrt(sum of squared residuals / (n - m))
    double centre = 0, scale = 1;      // evaluation in the centred form keeps every digit
    double ca = 0, cb = 0, cc = 0;     // f = ca + cb t + cc t^2, t = (x - centre) / scale
};
Fit LeastSquares(std::span<const float> x, std::span<const float> y, int model);
double FitValue(const Fit& fit, double x);

// Rounds x to decimals places (halves away from zero) in double; 0 or fewer leaves it.
double RoundToDecimals(double x, int decimals);

// m points from start by step (x_k = start + k * step in double), y from the natural cubic
// spline (interpolation 1) or straight lines (2) through the data, which must be sorted low to
// high without equal neighbours. Beyond either end the nearest interval is extended. The
// stored x is rounded to rounding decimals after y was taken at the exact x.
Points Resample(std::span<const float> x, std::span<const float> y, double start, double step, std::int64_t m,
                int interpolation, int rounding);

// Signed area between the data from point l to point r and the chord joining them, summed in
// double; positive where the data lie above the chord and x rises. The caller refuses
// x[l] == x[r]; r <= l gives 0.
double AreaToChord(std::span<const float> x, std::span<const float> y, std::ptrdiff_t l, std::ptrdiff_t r);
// The chord's height at x.
float ChordHeight(std::span<const float> x, std::span<const float> y, std::ptrdiff_t l, std::ptrdiff_t r, float at);

} // namespace graphmath
