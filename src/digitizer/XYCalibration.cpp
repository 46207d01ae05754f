// The digitizer's calibration between image pixels and axis values.
#include "digitizer/XYCalibration.h"

#include "common/NumericText.h"

#include <cmath>
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif
#include <limits>

namespace xycal {

namespace {
// Converts between image pixels, axis values and view pixels for axes that may be tilted and may
// be logarithmic. SetDrawVariables reduces the icon positions and axis limits to Factors, which
// both directions read, so they must be worked out again when the setup changes. PixelToValue and
// ValueToPixel treat one point; the span functions treat many, in vector loops that repeat the
// same steps in the same order and precision. This helper marks where scalar code narrows a double
// to float; moving such a step can change the last digit of a result.
float single(double v) { return static_cast<float>(v); }
} // namespace

std::int64_t RoundInt(double v)
{
    // Written as a negated test so that NaN, which fails both comparisons, also gives 0. The
    // bounds themselves are excluded.
    if (!(v > -2147483648.0 && v < 2147483647.0))
        return 0;
    // std::round takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. roundNarrow and
    // the vector code have to agree with this.
    return static_cast<std::int64_t>(std::round(v));
}

Factors SetDrawVariables(const AxisSetup& s)
{
    Factors f;
    const double theta = s.thetaRadians;
    f.sinTheta = single(std::sin(theta));
    f.cosTheta = single(std::cos(theta));
    f.tanTheta = single(std::tan(theta));
    const double c = f.cosTheta;
    // The row offset, at the X min icon's column, from that icon to the tilted line through the Y
    // min icon. Without tilt, an X min icon on row 400 and a Y min icon on row 380 give -20.
    f.qCal = single(static_cast<double>(s.xPosXmin - s.xPosYmin) * f.tanTheta - static_cast<double>(s.yPosXmin - s.yPosYmin));
    const double colSpan = static_cast<double>(s.xPosXmax - s.xPosXmin);
    const double rowSpan = static_cast<double>(s.yPosYmax - s.yPosYmin);
    // Value per pixel measured along the tilted axis, whose length is colSpan / cos. Values 0 to
    // 10 over columns 100 to 600 without tilt give 10 / 500 = 0.02.
    f.factorX = single(static_cast<double>(s.xValXmax - s.xValXmin) / colSpan * c);
    // rowSpan is negative when the Y max icon lies above the Y min icon, and the factor then turns
    // negative too: 0 to 30 from row 400 up to row 100 gives -0.1.
    f.factorY = single(c * (static_cast<double>(s.yValYmax - s.yValYmin) / rowSpan));
    // The logarithm is taken here whatever logFlag says, so the Temp limits must stay in plain
    // units even while the live limits hold logarithms.
    f.xBase = LogX(s.scaleType) ? single(std::log(static_cast<double>(s.xValXminTemp))) : s.xValXminTemp;
    f.yBase = LogY(s.scaleType) ? single(std::log(static_cast<double>(s.yValYminTemp))) : s.yValYminTemp;
    if (s.logFlag)
        return f;  // the live values of logarithmic axes are already logarithms
    if (LogY(s.scaleType)) {
        // Each logarithm is narrowed before the subtraction, just as MakeLogarithmsLive stores
        // them, so the factor matches one worked out from live logarithms. Limits 1 and 1000 over
        // 300 rows give about 6.908 / 300 = 0.023 per row.
        const float d = single(std::log(static_cast<double>(s.yValYmax))) - single(std::log(static_cast<double>(s.yValYmin)));
        f.factorY = single(d / rowSpan * c);
    }
    if (LogX(s.scaleType)) {
        const float d = single(std::log(static_cast<double>(s.xValXmax))) - single(std::log(static_cast<double>(s.xValXmin)));
        f.factorX = single(d / colSpan * c);
    }
    return f;
}

Forward PixelToValue(const AxisSetup& s, const Factors& f, std::int64_t px, std::int64_t py, bool logBase)
{
    Forward r;
    r.deltaX = px - s.xPosXmin;
    r.deltaY = py - s.yPosXmin;
    // How far the tilted axis direction moves in rows over deltaX columns. Taking it and qCal from
    // deltaY leaves rCal, the row offset from the line through the Y min icon.
    r.aCal = single(static_cast<double>(r.deltaX) * f.tanTheta);
    r.rCal = single(static_cast<double>(r.deltaY) - f.qCal - r.aCal);
    const float p = (f.qCal + r.rCal) * f.sinTheta;
    double xBase = s.xValXmin, yBase = s.yValYmin;
    // logBase means the minimum is still in plain units. Without it a logarithmic axis must
    // already hold a logarithm there, because the result goes through exp below in either case.
    if (logBase && LogX(s.scaleType))
        xBase = std::log(xBase);
    if (logBase && LogY(s.scaleType))
        yBase = std::log(yBase);
    // With p put in, the bracket equals deltaX * cos + deltaY * sin, the distance along the tilted
    // axis. Without tilt, column 350 with X min at column 100, factor 0.02 and base 0 gives 250 *
    // 0.02 = 5.
    float x = single(xBase + f.factorX * (static_cast<double>(r.deltaX) / f.cosTheta + p));
    // The logarithmic base is added in double, the other one in float. forwardLoop keeps the same
    // two variants so that bulk results match.
    float y = logBase && LogY(s.scaleType) ? single(((f.cosTheta * r.rCal) * f.factorY) + yBase)
                                           : ((f.cosTheta * r.rCal) * f.factorY) + s.yValYmin;
    if (LogX(s.scaleType))
        x = single(std::exp(static_cast<double>(x)));
    if (LogY(s.scaleType))
        y = single(std::exp(static_cast<double>(y)));
    r.x = x;
    r.y = y;
    return r;
}

ImagePoint ValueToPixel(const AxisSetup& s, const Factors& f, float x, float y)
{
    const float xb = f.xBase, yb = f.yBase;
    // Zero or a negative value has no finite logarithm. The resulting infinity or NaN carries
    // through to the pixel, and the view conversion later rounds it to 0 before adding the shift.
    if (LogY(s.scaleType))
        y = single(std::log(static_cast<double>(y)));
    if (LogX(s.scaleType))
        x = single(std::log(static_cast<double>(x)));
    const double sn = f.sinTheta, c = f.cosTheta, t = f.tanTheta;
    ImagePoint p;
    // Without tilt the base is subtracted in float, with tilt in double, so the two branches can
    // round differently. The bulk code chooses its branch by the same test.
    if (s.thetaRadians == 0) {
        const float dX = x - xb;
        const float dY = y - yb;
        // Undoes the example of the forward conversion: 5 / 0.02 + 100 = column 350.
        p.px = single(dX / static_cast<double>(f.factorX) * c + static_cast<double>(s.xPosXmin));
        p.py = single(dY / static_cast<double>(f.factorY) + static_cast<double>(s.yPosXmin) + f.qCal);
        return p;
    }
    // The exact inverse of the forward conversion: the offset from the line through the Y min
    // icon first, then the column, then the row from the tilted axis through the column.
    const double b = (static_cast<double>(y) - yb) / (c * static_cast<double>(f.factorY));
    // The forward formula solved for deltaX: divide by factorX, take off the sine term, whose b +
    // qCal stands for qCal + rCal, and multiply by the cosine.
    const double dx = c * ((static_cast<double>(x) - xb) / static_cast<double>(f.factorX) - sn * (b + f.qCal));
    p.px = single(static_cast<double>(s.xPosXmin) + dx);
    p.py = single(static_cast<double>(s.yPosXmin) + f.qCal + b + dx * t);
    return p;
}

std::int64_t ViewColumn(const View& v, double px)
{
    // At equal sizes the pixel skips the division and multiplication, which could disturb its last
    // bits and tip a half the other way.
    if (v.panelWidth == v.imageWidth)
        return RoundInt(px) + v.shiftX;
    // The shift is added after rounding. Pixel 250 of a 1000 wide image on a 500 wide panel gives
    // 125, and a shift of -20 makes it 105.
    return RoundInt(px / v.imageWidth * v.panelWidth) + v.shiftX;
}

std::int64_t ViewRow(const View& v, double py)
{
    if (v.panelHeight == v.imageHeight)
        return RoundInt(py) + v.shiftY;
    return RoundInt(py / v.imageHeight * v.panelHeight) + v.shiftY;
}

// ---------------------------------------------------------------- many points

namespace {

// Two to the power 31. The range tests use it with strict comparisons to repeat the limits of
// RoundInt.
constexpr double kIntSpan = 2147483648.0;

// The loops are inlined into a plain and an AVX2 copy each (below).
#if defined(__GNUC__) && defined(__x86_64__)
#define XYCAL_INLINE inline __attribute__((always_inline))
// Inlining is forced because an inlined body is compiled for its caller's instruction set. Left as
// a separate function, the loop would stay plain code even when called from the AVX2 wrapper.
#define XYCAL_AVX2 1
#else
#define XYCAL_INLINE inline
#endif

// The forward loop; yDouble: the Y min logarithm is taken here in double.
template <bool yDouble>
XYCAL_INLINE void forwardLoop(const int* __restrict px, const int* __restrict py, float* __restrict xo,
                              float* __restrict yo, std::size_t n, double x0, double y0, const Factors& f,
                              double xBase, double yBaseD, float yBaseF)
{
    // The constants are held in double or float according to how PixelToValue uses them in each
    // step. A change of type here would break the match with the single-point result.
    const double tanT = f.tanTheta, qD = f.qCal, cosD = f.cosTheta, fx = f.factorX;
    const float qF = f.qCal, sinF = f.sinTheta, cosF = f.cosTheta, fy = f.factorY;
    for (std::size_t i = 0; i < n; ++i) {
        // px - xPosXmin is exact in double: both fit in 32 bits (checked by the caller).
        const double dX = static_cast<double>(px[i]) - x0;
        const double dY = static_cast<double>(py[i]) - y0;
        const float aCal = single(dX * tanT);
        const float rCal = single(dY - qD - static_cast<double>(aCal));
        const float p = (qF + rCal) * sinF;
        xo[i] = single(xBase + fx * (dX / cosD + static_cast<double>(p)));
        // Chosen at compile time, so the loop has no branch per point; the base that is not used
        // is passed as 0.
        if constexpr (yDouble)
            yo[i] = single(static_cast<double>((cosF * rCal) * fy) + yBaseD);
        else
            yo[i] = ((cosF * rCal) * fy) + yBaseF;
    }
}

void expInPlace(float* v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        v[i] = single(std::exp(static_cast<double>(v[i])));
}

void logInto(const float* in, float* out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        out[i] = single(std::log(static_cast<double>(in[i])));
}

// The inputs may be the output arrays themselves, as logInputs arranges for logarithmic axes. That
// is why the pointers carry no __restrict and why each step reads both inputs before it writes
// either output.
XYCAL_INLINE void inverseLoop(const float* xi, const float* yi, float* pxo, float* pyo, std::size_t n,
                              const AxisSetup& s, const Factors& f)
{
    const float xbF = f.xBase, ybF = f.yBase;
    const double xb = f.xBase, yb = f.yBase, qD = f.qCal, x0 = static_cast<double>(s.xPosXmin);
    const double y0 = static_cast<double>(s.yPosXmin), fx = f.factorX, fy = f.factorY;
    const double sn = f.sinTheta, c = f.cosTheta, t = f.tanTheta;
    if (s.thetaRadians == 0) {
        for (std::size_t i = 0; i < n; ++i) {
            const float dX = xi[i] - xbF;
            const float dY = yi[i] - ybF;
            pxo[i] = single(static_cast<double>(dX) / fx * c + x0);
            // y0 and qD are added one after the other, as in ValueToPixel. Summing them beforehand
            // would change the order of rounding.
            pyo[i] = single(static_cast<double>(dY) / fy + y0 + qD);
        }
        return;
    }
    // Both can be taken out of the loop without changing a result, because ValueToPixel also forms
    // the product and this sum before anything else joins them.
    const double cFy = c * fy, y0q = y0 + qD;
    for (std::size_t i = 0; i < n; ++i) {
        const double b = (static_cast<double>(yi[i]) - yb) / cFy;
        const double dx = c * ((static_cast<double>(xi[i]) - xb) / fx - sn * (b + qD));
        pxo[i] = single(x0 + dx);
        pyo[i] = single(y0q + b + dx * t);
    }
}

// Each loop compiled twice: for any x86-64 and, chosen at run time, with AVX2's wider vectors
// (no FMA: every step rounds as written).
template <bool yDouble>
void forwardAny(const int* px, const int* py, float* xo, float* yo, std::size_t n, double x0, double y0,
                const Factors& f, double xBase, double yBaseD, float yBaseF)
{
    forwardLoop<yDouble>(px, py, xo, yo, n, x0, y0, f, xBase, yBaseD, yBaseF);
}
void inverseAny(const float* xi, const float* yi, float* pxo, float* pyo, std::size_t n, const AxisSetup& s,
                const Factors& f)
{
    inverseLoop(xi, yi, pxo, pyo, n, s, f);
}
#ifdef XYCAL_AVX2
template <bool yDouble>
__attribute__((target("avx2"))) void forwardAvx2(const int* px, const int* py, float* xo, float* yo, std::size_t n,
                                                 double x0, double y0, const Factors& f, double xBase,
                                                 double yBaseD, float yBaseF)
{
    forwardLoop<yDouble>(px, py, xo, yo, n, x0, y0, f, xBase, yBaseD, yBaseF);
}
__attribute__((target("avx2"))) void inverseAvx2(const float* xi, const float* yi, float* pxo, float* pyo,
                                                 std::size_t n, const AxisSetup& s, const Factors& f)
{
    inverseLoop(xi, yi, pxo, pyo, n, s, f);
}
bool hasAvx2()
{
    // The processor is asked on the first call and the answer is kept for later ones.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

template <bool yDouble>
void forward(const int* px, const int* py, float* xo, float* yo, std::size_t n, double x0, double y0,
             const Factors& f, double xBase, double yBaseD, float yBaseF)
{
#ifdef XYCAL_AVX2
    // The AVX2 copy may run only after this test, since its instructions fault on a processor that
    // lacks them.
    if (hasAvx2())
        return forwardAvx2<yDouble>(px, py, xo, yo, n, x0, y0, f, xBase, yBaseD, yBaseF);
#endif
    forwardAny<yDouble>(px, py, xo, yo, n, x0, y0, f, xBase, yBaseD, yBaseF);
}

void inverse(const float* xi, const float* yi, float* pxo, float* pyo, std::size_t n, const AxisSetup& s,
             const Factors& f)
{
#ifdef XYCAL_AVX2
    if (hasAvx2())
        return inverseAvx2(xi, yi, pxo, pyo, n, s, f);
#endif
    inverseAny(xi, yi, pxo, pyo, n, s, f);
}

// RoundInt narrowed to int: within the range the truncation and the exact remainder decide
// the half steps away from zero; outside it 0.
inline int roundNarrow(double v)
{
    // The test must come before the cast, because converting an out-of-range double or NaN to int
    // is undefined.
    if (!(v > -kIntSpan && v < kIntSpan - 1))
        return 0;
    const int t = static_cast<int>(v);
    const double d = v - static_cast<double>(t);
    // Traced for -2.5: t is -2 and d is -0.5, so 1 is taken off and the result is -3. For 2.4 the
    // remainder stays below a half and 2 is kept.
    return t + (d >= 0.5 ? 1 : 0) - (d <= -0.5 ? 1 : 0);
}

// The window keeps a view pixel in an int: RoundInt + shift, narrowed.
inline int shifted(int r, std::uint32_t shift) { return static_cast<int>(static_cast<std::uint32_t>(r) + shift); }

#ifdef XYCAL_AVX2
// GCC's AVX-512 headers start some conversions from an undefined vector and warn about it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The view pixels of four (AVX2) or eight (AVX-512) image pixels: the value ViewColumn/ViewRow
// work out (divided by the image size, times the panel size: the same double as one at a time)
// and RoundInt + shift narrowed to int. Truncated, then the doubled remainder (exact) truncated
// again is 1 from +0.5 up, -1 from -0.5 down and 0 between; outside the range, and for NaN, 0.
// Both truncations stay in double (a rounding step costs less than two conversions), and the
// whole sum, exact below 2^31, is converted once.
struct ViewAxisConst {
    bool scaled;
    __m256d image, panel;
    __m128i shift;
};

__attribute__((target("avx2"))) inline void setViewAxisConst(ViewAxisConst& a, int image, int panel,
                                                             std::int64_t shift)
{
    a.scaled = panel != image;
    a.image = _mm256_set1_pd(image);
    a.panel = _mm256_set1_pd(panel);
    // The shift is cut to its low 32 bits, and the lane addition wraps just as shifted() does for
    // a single point.
    a.shift = _mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(shift)));
}

__attribute__((target("avx2"))) inline __m128i viewRound4(__m128 single4, const ViewAxisConst& a)
{
    __m256d w = _mm256_cvtps_pd(single4);
    if (a.scaled)
        w = _mm256_mul_pd(_mm256_div_pd(w, a.image), a.panel);
    // The ordered comparisons are false for NaN, so its mask bits are clear and the AND turns the
    // lane into 0.0 before any conversion to int.
    const __m256d inRange = _mm256_and_pd(_mm256_cmp_pd(w, _mm256_set1_pd(-kIntSpan), _CMP_GT_OQ),
                                          _mm256_cmp_pd(w, _mm256_set1_pd(kIntSpan - 1), _CMP_LT_OQ));
    w = _mm256_and_pd(w, inRange);
    const __m256d t = _mm256_round_pd(w, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d d = _mm256_sub_pd(w, t);
    // For -2.5, t is -2 and d is -0.5; doubled that is -1, so k is -1 and the sum -3. A remainder
    // of 0.4 doubles to 0.8 and truncates to 0.
    const __m256d k = _mm256_round_pd(_mm256_add_pd(d, d), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    // The sum fits an int at both ends of the range: t is at most 2147483646 and at least
    // -2147483647, and k adds no more than 1 either way.
    return _mm_add_epi32(_mm256_cvttpd_epi32(_mm256_add_pd(t, k)), a.shift);
}

struct ViewAxisConst512 {
    bool scaled;
    __m512d image, panel;
    __m256i shift;
};

__attribute__((target("avx512f,avx2"))) inline void setViewAxisConst512(ViewAxisConst512& a, int image, int panel,
                                                                       std::int64_t shift)
{
    a.scaled = panel != image;
    a.image = _mm512_set1_pd(image);
    a.panel = _mm512_set1_pd(panel);
    a.shift = _mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(shift)));
}

__attribute__((target("avx512f,avx2"))) inline __m256i viewRound8(__m256 single8, const ViewAxisConst512& a)
{
    __m512d w = _mm512_cvtps_pd(single8);
    if (a.scaled)
        w = _mm512_mul_pd(_mm512_div_pd(w, a.image), a.panel);
    // A mask register takes the place of the AND used with four lanes; maskz_mov then zeroes the
    // lanes whose bit is clear.
    const __mmask8 inRange = _mm512_cmp_pd_mask(w, _mm512_set1_pd(-kIntSpan), _CMP_GT_OQ)
        & _mm512_cmp_pd_mask(w, _mm512_set1_pd(kIntSpan - 1), _CMP_LT_OQ);
    w = _mm512_maskz_mov_pd(inRange, w);
    const __m512d t = _mm512_roundscale_pd(w, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m512d d = _mm512_sub_pd(w, t);
    const __m512d k = _mm512_roundscale_pd(_mm512_add_pd(d, d), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    return _mm256_add_epi32(_mm512_cvttpd_epi32(_mm512_add_pd(t, k)), a.shift);
}

// viewAxis's steps four or eight points at a time; they return how many points they did.
__attribute__((target("avx2"))) std::size_t viewAxisAvx2(const float* p, int* out, std::size_t n, int image,
                                                         int panel, std::int64_t shift)
{
    ViewAxisConst a;
    setViewAxisConst(a, image, panel, shift);
    std::size_t i = 0;
    // Stops at the last full group, so nothing is read or written past n. For 11 points it does 8
    // and returns 8, leaving 3 to the caller; below 4 points it returns 0.
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), viewRound4(_mm_loadu_ps(p + i), a));
    return i;
}

__attribute__((target("avx512f,avx2"))) std::size_t viewAxisAvx512(const float* p, int* out, std::size_t n,
                                                                   int image, int panel, std::int64_t shift)
{
    ViewAxisConst512 a;
    setViewAxisConst512(a, image, panel, shift);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), viewRound8(_mm256_loadu_ps(p + i), a));
    return i;
}

// The inverse and the view pixels in one pass, four or eight points at a time: the inverse's
// steps as inverseLoop takes them, the image pixel narrowed to single, then its view pixel as
// above. They return how many points they did.
template <bool tilted>
__attribute__((target("avx2"))) std::size_t inverseViewAvx2(const float* xi, const float* yi, float* pxo, float* pyo,
                                                            int* col, int* row, std::size_t n, const AxisSetup& s,
                                                            const Factors& f, const View& v)
{
    ViewAxisConst vx, vy;
    setViewAxisConst(vx, v.imageWidth, v.panelWidth, v.shiftX);
    setViewAxisConst(vy, v.imageHeight, v.panelHeight, v.shiftY);
    // The bases are kept in both precisions because the untilted branch subtracts in float and the
    // tilted one in double, as in inverseLoop.
    const __m128 xbF = _mm_set1_ps(f.xBase), ybF = _mm_set1_ps(f.yBase);
    const __m256d xb = _mm256_set1_pd(f.xBase), yb = _mm256_set1_pd(f.yBase), qD = _mm256_set1_pd(f.qCal);
    const __m256d x0 = _mm256_set1_pd(static_cast<double>(s.xPosXmin));
    const __m256d y0 = _mm256_set1_pd(static_cast<double>(s.yPosXmin));
    const __m256d fx = _mm256_set1_pd(f.factorX), fy = _mm256_set1_pd(f.factorY);
    const __m256d sn = _mm256_set1_pd(f.sinTheta), c = _mm256_set1_pd(f.cosTheta), t = _mm256_set1_pd(f.tanTheta);
    const __m256d cFy = _mm256_set1_pd(static_cast<double>(f.cosTheta) * static_cast<double>(f.factorY));
    const __m256d y0q = _mm256_set1_pd(static_cast<double>(s.yPosXmin) + static_cast<double>(f.qCal));
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128 px, py;
        // Decided by the template argument, so the caller tests the angle once for the whole run
        // instead of once per point.
        if constexpr (tilted) {
            const __m256d b = _mm256_div_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(yi + i)), yb), cFy);
            const __m256d q = _mm256_div_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(xi + i)), xb), fx);
            const __m256d dx = _mm256_mul_pd(c, _mm256_sub_pd(q, _mm256_mul_pd(sn, _mm256_add_pd(b, qD))));
            px = _mm256_cvtpd_ps(_mm256_add_pd(x0, dx));
            py = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_add_pd(y0q, b), _mm256_mul_pd(dx, t)));
        } else {
            const __m256d dX = _mm256_cvtps_pd(_mm_sub_ps(_mm_loadu_ps(xi + i), xbF));
            const __m256d dY = _mm256_cvtps_pd(_mm_sub_ps(_mm_loadu_ps(yi + i), ybF));
            px = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(_mm256_div_pd(dX, fx), c), x0));
            py = _mm256_cvtpd_ps(_mm256_add_pd(_mm256_add_pd(_mm256_div_pd(dY, fy), y0), qD));
        }
        // Stored only after both inputs of the group are loaded, since on a logarithmic axis xi or
        // yi points into these same arrays.
        _mm_storeu_ps(pxo + i, px);
        _mm_storeu_ps(pyo + i, py);
        // Uses the pixel already narrowed to float rather than the double before it, so the result
        // equals ViewPoints run on the stored pixels.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(col + i), viewRound4(px, vx));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), viewRound4(py, vy));
    }
    return i;
}

// The steps of inverseViewAvx2 on eight lanes. A change to the arithmetic has to be made in both,
// and in inverseLoop, which finishes the points that fill no group.
template <bool tilted>
__attribute__((target("avx512f,avx2"))) std::size_t inverseViewAvx512(const float* xi, const float* yi, float* pxo,
                                                                      float* pyo, int* col, int* row, std::size_t n,
                                                                      const AxisSetup& s, const Factors& f,
                                                                      const View& v)
{
    ViewAxisConst512 vx, vy;
    setViewAxisConst512(vx, v.imageWidth, v.panelWidth, v.shiftX);
    setViewAxisConst512(vy, v.imageHeight, v.panelHeight, v.shiftY);
    const __m256 xbF = _mm256_set1_ps(f.xBase), ybF = _mm256_set1_ps(f.yBase);
    const __m512d xb = _mm512_set1_pd(f.xBase), yb = _mm512_set1_pd(f.yBase), qD = _mm512_set1_pd(f.qCal);
    const __m512d x0 = _mm512_set1_pd(static_cast<double>(s.xPosXmin));
    const __m512d y0 = _mm512_set1_pd(static_cast<double>(s.yPosXmin));
    const __m512d fx = _mm512_set1_pd(f.factorX), fy = _mm512_set1_pd(f.factorY);
    const __m512d sn = _mm512_set1_pd(f.sinTheta), c = _mm512_set1_pd(f.cosTheta), t = _mm512_set1_pd(f.tanTheta);
    const __m512d cFy = _mm512_set1_pd(static_cast<double>(f.cosTheta) * static_cast<double>(f.factorY));
    const __m512d y0q = _mm512_set1_pd(static_cast<double>(s.yPosXmin) + static_cast<double>(f.qCal));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256 px, py;
        if constexpr (tilted) {
            const __m512d b = _mm512_div_pd(_mm512_sub_pd(_mm512_cvtps_pd(_mm256_loadu_ps(yi + i)), yb), cFy);
            const __m512d q = _mm512_div_pd(_mm512_sub_pd(_mm512_cvtps_pd(_mm256_loadu_ps(xi + i)), xb), fx);
            const __m512d dx = _mm512_mul_pd(c, _mm512_sub_pd(q, _mm512_mul_pd(sn, _mm512_add_pd(b, qD))));
            px = _mm512_cvtpd_ps(_mm512_add_pd(x0, dx));
            py = _mm512_cvtpd_ps(_mm512_add_pd(_mm512_add_pd(y0q, b), _mm512_mul_pd(dx, t)));
        } else {
            const __m512d dX = _mm512_cvtps_pd(_mm256_sub_ps(_mm256_loadu_ps(xi + i), xbF));
            const __m512d dY = _mm512_cvtps_pd(_mm256_sub_ps(_mm256_loadu_ps(yi + i), ybF));
            px = _mm512_cvtpd_ps(_mm512_add_pd(_mm512_mul_pd(_mm512_div_pd(dX, fx), c), x0));
            py = _mm512_cvtpd_ps(_mm512_add_pd(_mm512_add_pd(_mm512_div_pd(dY, fy), y0), qD));
        }
        _mm256_storeu_ps(pxo + i, px);
        _mm256_storeu_ps(pyo + i, py);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(col + i), viewRound8(px, vx));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), viewRound8(py, vy));
    }
    return i;
}

#pragma GCC diagnostic pop

bool hasAvx512()
{
    // Both features are tested because the functions behind this check are compiled for both.
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2");
    return has;
}
#endif

void viewAxis(const float* p, int* out, std::size_t n, int image, int panel, std::int64_t shift)
{
    std::size_t i = 0;
#ifdef XYCAL_AVX2
    // The widest version available does the full groups and i continues from there. After AVX-512
    // up to 7 points remain, and these go through the scalar loop, not the AVX2 one.
    if (hasAvx512())
        i = viewAxisAvx512(p, out, n, image, panel, shift);
    else if (hasAvx2())
        i = viewAxisAvx2(p, out, n, image, panel, shift);
#endif
    const bool scaled = panel != image;
    const double im = image, pa = panel;
    const std::uint32_t sh = static_cast<std::uint32_t>(shift);
    for (; i < n; ++i) {
        // Divides first and multiplies second, as ViewColumn and the vector code do. The other
        // order could give a neighbouring double and so a different pixel at a half.
        const double v = scaled ? static_cast<double>(p[i]) / im * pa : static_cast<double>(p[i]);
        out[i] = shifted(roundNarrow(v), sh);
    }
}

// The inverse's inputs: on a log axis the logarithms go to the outputs first
// and are converted in place there.
void logInputs(int scaleType, const float*& xi, const float*& yi, float* px, float* py, std::size_t n)
{
    if (LogX(scaleType)) {
        logInto(xi, px, n);
        // From here on the caller reads its input from the output array. On a linear axis the
        // pointer is left alone and nothing is copied.
        xi = px;
    }
    if (LogY(scaleType)) {
        logInto(yi, py, n);
        yi = py;
    }
}

} // namespace

void PixelsToValues(const AxisSetup& s, const Factors& f, std::span<const int> px, std::span<const int> py,
                    std::span<float> x, std::span<float> y, bool logBase)
{
    // The first span sets the count; the other spans must be at least as long, as their sizes are
    // not compared.
    const std::size_t n = px.size();
    constexpr std::int64_t k = 2147483648LL;
    // An X min icon position beyond 32 bits goes through PixelToValue point by point, which forms
    // the offsets in integers before converting them to double.
    if (s.xPosXmin < -k || s.xPosXmin > k || s.yPosXmin < -k || s.yPosXmin > k) {
        for (std::size_t i = 0; i < n; ++i) {
            const Forward r = PixelToValue(s, f, px[i], py[i], logBase);
            x[i] = r.x;
            y[i] = r.y;
        }
        return;
    }
    double xBase = s.xValXmin, yBase = s.yValYmin;
    if (logBase && LogX(s.scaleType))
        xBase = std::log(xBase);
    const double x0 = static_cast<double>(s.xPosXmin), y0 = static_cast<double>(s.yPosXmin);
    // The logarithm is taken once here and stays in double, as in the logBase case of
    // PixelToValue.
    if (logBase && LogY(s.scaleType))
        forward<true>(px.data(), py.data(), x.data(), y.data(), n, x0, y0, f, xBase, std::log(yBase), 0);
    else
        forward<false>(px.data(), py.data(), x.data(), y.data(), n, x0, y0, f, xBase, 0, s.yValYmin);
    // The exponentials run as a second pass over the finished output, which keeps library calls
    // out of the vector loop.
    if (LogX(s.scaleType))
        expInPlace(x.data(), n);
    if (LogY(s.scaleType))
        expInPlace(y.data(), n);
}

void ValuesToPixels(const AxisSetup& s, const Factors& f, std::span<const float> x, std::span<const float> y,
                    std::span<float> px, std::span<float> py)
{
    const std::size_t n = x.size();
    const float* xi = x.data();
    const float* yi = y.data();
    logInputs(s.scaleType, xi, yi, px.data(), py.data(), n);
    // f must come from the same setup as s: the bases and scales are read from f, the icon
    // position and the angle from s.
    inverse(xi, yi, px.data(), py.data(), n, s, f);
}

void ValuesToViewPoints(const AxisSetup& s, const Factors& f, const View& v, std::span<const float> x,
                        std::span<const float> y, std::span<float> px, std::span<float> py, std::span<int> col,
                        std::span<int> row)
{
    const std::size_t n = x.size();
    const float* xi = x.data();
    const float* yi = y.data();
    logInputs(s.scaleType, xi, yi, px.data(), py.data(), n);
    // Counts the points finished by a vector version. It stays 0 without one, and the code below
    // then converts the whole run.
    std::size_t done = 0;
#ifdef XYCAL_AVX2
    if (hasAvx512())
        done = s.thetaRadians == 0
            ? inverseViewAvx512<false>(xi, yi, px.data(), py.data(), col.data(), row.data(), n, s, f, v)
            : inverseViewAvx512<true>(xi, yi, px.data(), py.data(), col.data(), row.data(), n, s, f, v);
    else if (hasAvx2())
        done = s.thetaRadians == 0
            ? inverseViewAvx2<false>(xi, yi, px.data(), py.data(), col.data(), row.data(), n, s, f, v)
            : inverseViewAvx2<true>(xi, yi, px.data(), py.data(), col.data(), row.data(), n, s, f, v);
#endif
    const std::size_t rest = n - done;
    // Inputs and outputs advance by the same count, so an input that was redirected into the
    // output array still lines up. With 19 points and eight lanes, 16 are done and 3 remain.
    inverse(xi + done, yi + done, px.data() + done, py.data() + done, rest, s, f);
    viewAxis(px.data() + done, col.data() + done, rest, v.imageWidth, v.panelWidth, v.shiftX);
    viewAxis(py.data() + done, row.data() + done, rest, v.imageHeight, v.panelHeight, v.shiftY);
}

void ViewPoints(const View& v, std::span<const float> px, std::span<const float> py, std::span<int> col,
                std::span<int> row)
{
    // Columns and rows are converted independently, each with the length of its own input span,
    // which its output span must at least match.
    viewAxis(px.data(), col.data(), px.size(), v.imageWidth, v.panelWidth, v.shiftX);
    viewAxis(py.data(), row.data(), py.size(), v.imageHeight, v.panelHeight, v.shiftY);
}

void MakeLogarithmsLive(int scaleType, float& xMin, float& xMax, float& yMin, float& yMax)
{
    // Overwrites the limits in place, so the typed values must be saved beforehand for
    // RestoreFromLogarithms. A second call would take logarithms of logarithms.
    if (LogY(scaleType)) {
        yMin = single(std::log(static_cast<double>(yMin)));
        yMax = single(std::log(static_cast<double>(yMax)));
    }
    if (LogX(scaleType)) {
        xMin = single(std::log(static_cast<double>(xMin)));
        xMax = single(std::log(static_cast<double>(xMax)));
    }
}

void RestoreFromLogarithms(int scaleType, const float typed[4], float& xMin, float& xMax, float& yMin, float& yMax)
{
    // The typed copies, not exp(single(ln v)), which may miss the typed value in its last place.
    if (LogY(scaleType)) {
        // typed holds X min, X max, Y min and Y max in that order. Limits of a linear axis are
        // left as they are, since MakeLogarithmsLive does not touch them either.
        yMin = typed[2];
        yMax = typed[3];
    }
    if (LogX(scaleType)) {
        xMin = typed[0];
        xMax = typed[1];
    }
}

AxisEntry ParseAxisValue(const QString& text, int numberFormat)
{
    const numeric::Reading r = numeric::Read(text);
    // The value means something only with AxisText::Ok; the other outcomes carry 0 as a filler,
    // which must not be taken for an entered zero.
    switch (r.kind) {
    case numeric::Kind::Empty: return {AxisText::Empty, 0};
    case numeric::Kind::NotNumeric: return {AxisText::NonNumeric, 0};
    case numeric::Kind::Number:
        // The text did read as a number, but a decimal mark belonging to the other number format
        // rejects it instead of letting it through with a doubtful meaning.
        return numeric::OtherMark(r, numberFormat) ? AxisEntry{AxisText::WrongSeparator, 0}
                                                   : AxisEntry{AxisText::Ok, r.value};
    }
    return {AxisText::NonNumeric, 0};
}

QString TwoDecimals(double v, int numberFormat)
{
    // The fixed notation rounds the binary value exactly, its exact halves away from zero.
    QString s = QString::number(v, 'f', 2);
    // Small negative values round to a signed zero: -0.004 prints as -0.00 and is shown as 0.00.
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    // QString::number writes a dot and no thousands separators whatever the locale, so this
    // replaces just the decimal mark: 1234.50 becomes 1234,50.
    if (numberFormat == 1)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString TiltText(float theta, int numberFormat)
{
    // The sign is reversed because image rows grow downwards, so a positive theta is an axis
    // falling to the right. The unit is not converted: 0.05 shows as -0.05. For a theta of 0 the
    // negation gives a negative zero, whose sign TwoDecimals drops.
    return TwoDecimals(-static_cast<double>(theta), numberFormat);
}

} // namespace xycal
