// The density stage's numerics: smoothing, peaks, baselines, layout, integration, store.
#include "gel/GelDensity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace geldensity {

int CInt(double v)
{
    if (!(v > double(std::numeric_limits<int>::min()) - 0.5 && v < double(std::numeric_limits<int>::max()) + 0.5))
        return 0;
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return 0;
    return int(r);
}

// ---------------------------------------------------------------- smoothing

SmoothChoice SmoothChoiceOf(int autoFindMode)
{
    if (autoFindMode >= 11)
        return {0, 1};
    return {graphmath::kSavitTableLines, 2};
}

SmoothStatus SmoothProfile(std::span<const float> x, std::span<const float> y, const graphmath::SavitTable& table,
                           int column, std::vector<float>& outX, std::vector<float>& outY)
{
    const std::ptrdiff_t n = std::ptrdiff_t(std::min(x.size(), y.size()));
    const int c = std::clamp(column, 1, 11);
    const int h = c + 1;
    const double norm = double(table.divisor[size_t(c)]);
    auto copy = [&] {
        outX.assign(x.begin(), x.begin() + n);
        outY.assign(y.begin(), y.begin() + n);
    };
    if (n < kShortestSmoothedLane || n < 2 * h + 1) {
        copy();
        return SmoothStatus::Copied;
    }
    if (norm == 0) {
        copy();
        return SmoothStatus::NoDivisor;
    }
    double w[13];
    for (int d = 0; d <= h; ++d)
        w[d] = double(table.weight[size_t(13 - d)][size_t(c)]);
    const std::ptrdiff_t m = n - 2 * h;
    outX.resize(size_t(m));
    outY.resize(size_t(m));
    const float* py = y.data();
    std::ptrdiff_t i = h;
#if defined(__SSE2__)
    // Four samples at a time, each lane taking the same steps as the loop below: the pair in
    // single, the weighted term and the sum in double, the sum rounded to single after every
    // term, the division in double. Packed steps round as the single ones, so the results match.
    {
        const __m128d nv = _mm_set1_pd(norm);
        auto toDouble = [](__m128 v, __m128d& lo, __m128d& hi) {
            lo = _mm_cvtps_pd(v);
            hi = _mm_cvtps_pd(_mm_movehl_ps(v, v));
        };
        auto toSingle = [](__m128d lo, __m128d hi) { return _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi)); };
        float* oy = outY.data();
        for (; i + 4 <= n - h; i += 4) {
            __m128d lo, hi;
            toDouble(_mm_loadu_ps(py + i), lo, hi);
            const __m128d w0 = _mm_set1_pd(w[0]);
            __m128 s = toSingle(_mm_mul_pd(lo, w0), _mm_mul_pd(hi, w0));
            for (int d = 1; d <= h; ++d) {
                const __m128d wd = _mm_set1_pd(w[d]);
                __m128d plo, phi, slo, shi;
                toDouble(_mm_add_ps(_mm_loadu_ps(py + i - d), _mm_loadu_ps(py + i + d)), plo, phi);
                toDouble(s, slo, shi);
                s = toSingle(_mm_add_pd(slo, _mm_mul_pd(plo, wd)), _mm_add_pd(shi, _mm_mul_pd(phi, wd)));
            }
            __m128d slo, shi;
            toDouble(s, slo, shi);
            _mm_storeu_ps(oy + (i - h), toSingle(_mm_div_pd(slo, nv), _mm_div_pd(shi, nv)));
        }
        std::copy(x.begin() + h, x.begin() + i, outX.begin());
    }
#endif
    for (; i < n - h; ++i) {
        // The running sum is kept in single precision after every term.
        float s = float(double(py[i]) * w[0]);
        for (int d = 1; d <= h; ++d) {
            const float pair = py[i - d] + py[i + d];
            s = float(double(s) + double(pair) * w[d]);
        }
        outY[size_t(i - h)] = float(double(s) / norm);
        outX[size_t(i - h)] = x[size_t(i)];
    }
    return SmoothStatus::Smoothed;
}

double SmoothedStepScale(const graphmath::SavitTable& table, int column)
{
    const int c = std::clamp(column, 1, 11);
    const int h = c + 1;
    const double norm = double(table.divisor[size_t(c)]);
    double piece = 0;
    for (int d = 0; d <= h; ++d) {
        const double w = double(table.weight[size_t(13 - d)][size_t(c)]);
        if (w > 0 && (piece == 0 || w < piece))
            piece = w;
    }
    if (!(norm > 0) || piece == 0 || !(piece < norm))
        return 1.0;
    return piece / norm;
}

// ---------------------------------------------------------------- peak finding

std::vector<PeakRange> FindPeaks(std::span<const float> ys, float range, double threshold, int& minWidth,
                                 double flatScale)
{
    if (minWidth == 0)
        minWidth = 5;
    const int n = int(ys.size());
    std::vector<PeakRange> peaks;
    if (n - 2 <= 3)
        return peaks;
    auto Y = [&](int k) { return ys[size_t(k - 1)]; };
    auto S = [&](int k) { return Y(k - 2) + Y(k - 1) + Y(k) + Y(k + 1) + Y(k + 2); };

    // Valleys: the window sum no higher than either neighbour's.
    std::vector<int> valleys;
    valleys.reserve(size_t(n) / 4 + 2);
    valleys.push_back(1);
    for (int k = 4; k <= n - 3; ++k) {
        const float s = S(k);
        if (S(k - 1) >= s && S(k + 1) >= s)
            valleys.push_back(k);
    }
    valleys.push_back(n);

    const double R = double(range);
    for (size_t i = 0; i + 1 < valleys.size(); ++i) {
        const int a = valleys[i], b = valleys[i + 1];
        float T = 0, C = 0, D = 0;
        const float chord = Y(b) + Y(a);
        for (int j = a; j <= b; ++j) {
            T += Y(j);
            C = float(double(C) + double(chord) * 0.5);
            D += range;
        }
        const double ratio = std::fabs(double(T - C)) / double(D);
        if (!(ratio > threshold) || b - a <= 5)
            continue;
        if (!peaks.empty()) {
            PeakRange& prev = peaks.back();
            const double d1 = std::fabs(double(Y(prev.last) - Y(prev.first))) / R;
            const double d2 = std::fabs(double(Y(b) - Y(a))) / R;
            if (d1 > 0.25 && d2 > 0.2) {
                prev.last = b;
                continue;
            }
        }
        peaks.push_back({a, b});
    }

    // Flat ends move inwards; each end may move once even on a narrow peak. A step of the
    // smoothed lane is judged against the limit scaled as the smoothing scales a step of the
    // raw lane, so a band's foot is not taken for flat ground.
    const double flat = 0.005 * R * flatScale;
    for (PeakRange& p : peaks) {
        while (std::fabs(double(Y(p.first + 1) - Y(p.first))) < flat) {
            ++p.first;
            if (p.last - p.first <= 5)
                break;
        }
        while (std::fabs(double(Y(p.last - 1) - Y(p.last))) < flat) {
            --p.last;
            if (p.last - p.first <= 5)
                break;
        }
    }
    const int width = minWidth;
    std::erase_if(peaks, [width](const PeakRange& p) { return p.last - p.first < width; });
    return peaks;
}

// ---------------------------------------------------------------- graph mapping

int PixelX(const GraphFrame& f, float x)
{
    const float dx = x - f.xmin;
    return CInt(double(f.width) * (double(dx) / double(f.xdif))) + f.marginX;
}

int PixelY(const GraphFrame& f, float y)
{
    const float dy = y - f.ymin;
    return CInt(double(f.height) - double(f.height) * (double(dy) / double(f.ydif))) + f.marginY;
}

double ProfileX(const GraphFrame& f, double px)
{
    if (f.width == 0)
        return f.xmin;
    return double(f.xmin) + double(f.xdif) * ((px - f.marginX) / double(f.width));
}

double ProfileY(const GraphFrame& f, double py)
{
    if (f.height == 0)
        return f.ymin;
    return double(f.ymin) + double(f.ydif) * (1.0 - (py - f.marginY) / double(f.height));
}

Baseline InitialBaseline(const PeakRange& peak, std::span<const float> smoothX, std::span<const float> smoothY,
                         std::span<const float> laneX, std::span<const float> laneY)
{
    Baseline b;
    const int n = int(std::min(smoothX.size(), smoothY.size()));
    const int m = int(std::min(laneX.size(), laneY.size()));
    auto at = [](std::span<const float> s, int k) { return k >= 1 && k <= int(s.size()) ? s[size_t(k - 1)] : 0.0f; };
    if (peak.first == 1 && m > 0) {
        b.x1 = laneX[0];
        b.y1 = laneY[0];
    } else {
        b.x1 = at(smoothX, peak.first);
        b.y1 = at(smoothY, peak.first);
    }
    if (peak.last == n && m > 0) {
        b.x2 = laneX[size_t(m - 1)];
        b.y2 = laneY[size_t(m - 1)];
    } else {
        b.x2 = at(smoothX, peak.last);
        b.y2 = at(smoothY, peak.last);
    }
    return b;
}

bool LevelBaseline(Baseline& b, bool peaksPointDown)
{
    if (b.y1 == b.y2)
        return false;
    const float level = peaksPointDown ? std::max(b.y1, b.y2) : std::min(b.y1, b.y2);
    b.y1 = b.y2 = level;
    return true;
}

// ---------------------------------------------------------------- shape layout

int LabelLeft(int x1, int x2, int w) { return CInt((double(x1) + x2 - w) * 0.5); }
int LabelTop(int stripTop, int peak) { return peak % 2 != 0 ? stripTop - 1 : stripTop + 7; }

PeakLayout LayOutPeak(const LayoutInput& in)
{
    PeakLayout o;
    const int top = in.marginY + in.canvasTop, bottom = in.height + in.marginY + in.canvasTop;
    o.divider1 = {in.x1, top, in.x1, bottom};
    o.divider2 = {in.x2, top, in.x2, bottom};
    o.box1Left = in.x1 - CInt(0.5 * in.boxWidth);
    o.box1Top = in.y1 - CInt(0.5 * in.boxHeight);
    o.box2Left = in.x2 - CInt(0.5 * in.boxWidth);
    o.box2Top = in.y2 - CInt(0.5 * in.boxHeight);
    o.markerLeft = 1;
    o.markerWidth = in.sideWidth - 2;
    const double W = in.width, Hs = in.sideHeight;
    switch (in.scanDirection) {
    case 1: o.markerTop = CInt((double(in.x1 - in.canvasLeft - in.marginX) / W) * Hs); break;
    case 2: o.markerTop = CInt(Hs - (double(in.x2 - in.canvasLeft - in.marginX) / W) * Hs); break;
    default: o.markerTop = in.markerTop; break;
    }
    o.markerHeight = CInt((double(in.x2 - in.x1) / W) * Hs - 2);
    o.nameLeft = LabelLeft(in.x1, in.x2, in.nameWidth);
    o.nameTop = LabelTop(in.peakLabelsTop, in.peak);
    o.sideLabelLeft = o.markerLeft + 1;
    o.sideLabelTop = o.markerTop + 1;
    return o;
}

// ---------------------------------------------------------------- integration

int NearestSample(std::span<const float> x, double u)
{
    const int n = int(x.size());
    if (n == 0)
        return 0;
    // The last sample at or below u (0-based, -1 when none). Profiles are evenly spaced, so
    // the guess from the ends is right or a step off; anything else is bisected.
    auto atOrBelow = [&](int k) { return double(x[size_t(k)]) <= u; };
    int left;
    const double span = double(x[size_t(n - 1)]) - double(x[0]);
    const double guess = span > 0 ? (u - double(x[0])) / span * double(n - 1) : -1.0;
    int k = guess >= 0 && guess < double(n) ? int(guess) : -1;
    int walked = 0;
    if (k >= 0) {
        while (k >= 0 && !atOrBelow(k) && walked < 4)
            --k, ++walked;
        while (k + 1 < n && atOrBelow(k + 1) && walked < 4)
            ++k, ++walked;
    }
    if (k >= 0 && atOrBelow(k) && (k + 1 >= n || !atOrBelow(k + 1))) {
        left = k;
    } else {
        const auto it = std::upper_bound(x.begin(), x.end(), u, [](double v, float s) { return v < double(s); });
        left = int(it - x.begin()) - 1;
    }
    const int right = left + 1;
    int best;
    if (left < 0)
        best = right;
    else if (right >= n)
        best = left;
    else
        best = double(x[size_t(right)]) - u <= u - double(x[size_t(left)]) ? right : left;
    // Among samples at one position the later wins.
    const float at = x[size_t(best)];
    while (best + 1 < n && x[size_t(best + 1)] == at)
        ++best;
    return best + 1;
}

namespace {

// Strip k (between samples k and k + 1): the area under the baseline, base * dx, and above
// it, (ym - base) * dx, for count strips from X[0], Y[0]. The baseline is the line through
// level at x0 with slope, worked in double and kept in single; under 1 it counts 0.
void Strips(const float* X, const float* Y, int count, float x0, double slope, double level, float* under,
            float* above)
{
    int j = 0;
#if defined(__SSE2__)
    // Four strips at a time, each operation the scalar one's, so the sums come out the same.
    const __m128 half = _mm_set1_ps(0.5f), one = _mm_set1_ps(1.0f), left = _mm_set1_ps(x0);
    const __m128d s = _mm_set1_pd(slope), l = _mm_set1_pd(level);
    for (; j + 4 <= count; j += 4) {
        const __m128 xa = _mm_loadu_ps(X + j), xb = _mm_loadu_ps(X + j + 1);
        const __m128 ya = _mm_loadu_ps(Y + j), yb = _mm_loadu_ps(Y + j + 1);
        const __m128 xm = _mm_mul_ps(_mm_add_ps(xb, xa), half);
        const __m128 ym = _mm_mul_ps(_mm_add_ps(yb, ya), half);
        const __m128 d = _mm_sub_ps(xm, left);
        const __m128d lo = _mm_add_pd(_mm_mul_pd(s, _mm_cvtps_pd(d)), l);
        const __m128d hi = _mm_add_pd(_mm_mul_pd(s, _mm_cvtps_pd(_mm_movehl_ps(d, d))), l);
        const __m128 line = _mm_movelh_ps(_mm_cvtpd_ps(lo), _mm_cvtpd_ps(hi));
        const __m128 base = _mm_andnot_ps(_mm_cmplt_ps(line, one), line);
        const __m128 dx = _mm_sub_ps(xb, xa);
        _mm_storeu_ps(under + j, _mm_mul_ps(base, dx));
        _mm_storeu_ps(above + j, _mm_mul_ps(_mm_sub_ps(ym, base), dx));
    }
#endif
    for (; j < count; ++j) {
        const float xm = (X[j + 1] + X[j]) * 0.5f;
        const float ym = (Y[j + 1] + Y[j]) * 0.5f;
        const float line = float(slope * double(xm - x0) + level);
        const float base = line < 1 ? 0.0f : line;
        const float dx = X[j + 1] - X[j];
        under[j] = base * dx;
        above[j] = (ym - base) * dx;
    }
}

} // namespace

PeakMeasure MeasurePeak(std::span<const float> x, std::span<const float> y, const Baseline& b)
{
    PeakMeasure m;
    const std::span<const float> xs = x.first(std::min(x.size(), y.size()));
    if (xs.empty())
        return m;
    m.lcp = NearestSample(xs, b.x1);
    m.rcp = NearestSample(xs, b.x2);
    const float* X = x.data() - 1;  // 1-based
    const float* Y = y.data() - 1;
    const float du = b.x2 - b.x1, dv = b.y2 - b.y1;
    const float x0 = X[m.lcp];
    // Ends at one position have no slope: the level of the left end.
    const double slope = du != 0 ? double(dv) / double(du) : 0.0;
    // The strips are worked out a block at a time and summed in order, in single precision.
    constexpr int kBlock = 256;
    float under[kBlock], above[kBlock];
    float area = 0, background = 0, maximum = 0;
    // The highest sample above 0 is sought in the same pass (three independent chains).
    for (int k = m.lcp; k < m.rcp; k += kBlock) {
        const int count = std::min(kBlock, m.rcp - k);
        Strips(X + k, Y + k, count, x0, slope, double(b.y1), under, above);
        const float* yk = Y + k;
        for (int j = 0; j < count; ++j) {
            background += under[j];
            area += above[j];
            maximum = yk[j] > maximum ? yk[j] : maximum;
        }
    }
    if (m.rcp >= m.lcp)
        maximum = Y[m.rcp] > maximum ? Y[m.rcp] : maximum;
    m.area = area;
    m.background = background;
    // The first of equal values wins.
    if (maximum > 0) {
        int top = m.lcp;
        while (!(Y[top] == maximum))
            ++top;
        m.maximum = maximum;
        m.position = X[top];
        m.hasMaximum = true;
    }
    return m;
}

SegmentValues PeakSegment(const PeakMeasure& m, std::span<const float> x, int width, int laneWidthMode)
{
    SegmentValues s;
    s.raw = m.background + m.area;
    s.background = m.background;
    s.adjusted = m.area;
    s.size = float(std::int64_t(m.rcp - m.lcp) * width);
    s.averageBackground = s.size != 0 ? float(double(m.background) / double(s.size)) : 0.0f;
    const float maxPixel = m.hasMaximum && width != 0 ? float(double(m.maximum) / double(width)) : 0.0f;
    s.maximumPixel = maxPixel - s.averageBackground;
    s.averagePixel = s.size != 0 ? float(double(s.raw - s.background) / double(s.size)) : 0.0f;
    if (laneWidthMode == 2) {
        s.maximumPixel = float(double(s.maximumPixel) * width);
        s.averagePixel = float(double(s.averagePixel) * width);
    }
    s.position = m.position;
    if (!m.hasMaximum || s.position == 0) {
        // No sample above 0: the peak's middle sample, in the lane's own position units.
        const int mid = CInt((double(m.rcp) + m.lcp) * 0.5);
        if (mid >= 1 && mid <= int(x.size()))
            s.position = x[size_t(mid - 1)];
    }
    return s;
}

std::int64_t WholeArea(float area)
{
    const double v = std::round(double(area));
    if (!(std::fabs(v) < 9.2e18))
        return 0;
    return std::int64_t(v);
}

bool LaneShares(std::span<const float> values, std::span<float> shares)
{
    float sum = 0;
    for (float v : values)
        sum += v;
    // A lane's segments may hold an earlier measurement's shares: a sum that gives none clears them.
    const bool some = sum != 0 && std::isfinite(sum);
    for (size_t i = 0; i < values.size() && i < shares.size(); ++i)
        shares[i] = some ? float(double(values[i]) / double(sum) * 100.0) : 0.0f;
    return some;
}

// ---------------------------------------------------------------- peak store

bool StoreOpenSlots(std::vector<float>* arrays[4], int total, int from, int count, int capacity)
{
    if (count <= 0)
        return true;
    if (total + count > capacity || from < 1)
        return false;
    for (int a = 0; a < 4; ++a) {
        std::vector<float>& v = *arrays[a];
        if (int(v.size()) < total + count + 1)
            v.resize(size_t(total + count + 1), 0.0f);
        for (int k = total; k >= from; --k)
            v[size_t(k + count)] = v[size_t(k)];
    }
    return true;
}

void StoreCloseSlots(std::vector<float>* arrays[4], int total, int from, int count)
{
    if (count <= 0 || from < 1)
        return;
    for (int a = 0; a < 4; ++a) {
        std::vector<float>& v = *arrays[a];
        for (int k = from; k + count <= total && k + count < int(v.size()); ++k)
            v[size_t(k)] = v[size_t(k + count)];
    }
}

} // namespace geldensity
