// Pixel arithmetic of the gel analyser, one scan line or one pixel at a time.
#include "gel/GelPixel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "image/ImagePixels.h"

namespace gelpixel {

// Turns pixels into density readings and prepares the tables and coefficients for them. ReadValue
// shows the whole path: BaseValue picks a level by colour mode, inversion and logarithmic scale,
// BackSubtract takes off the background or applies the calibration curve, and Finish and SumValue
// give the two results. GrayBaseTable holds BaseValue's answers for the 256 grays, and
// RowValueCache keeps corrected levels until its settings change. FitCalibration yields
// coefficients of the same a + b*v + c*v*v form that BackSubtract evaluates.
int TestColorType(const QImage& raw)
{
    // The digitizer's diagonal rule is the gel rule: colour > gray > black and white.
    return imagepixels::TestColorTypeDiagonal(raw);
}

int GrayLevel(int red, int green, int blue)
{
    // The weights add up to 100, so byte inputs stay within 0 to 255, which ConvertToGray relies
    // on to index its 256 grays; the division drops the fraction.
    return (30 * red + 59 * green + 11 * blue) / 100;
}

bool ConvertToGray(QImage& raw)
{
    if (raw.isNull())
        return false;
    if (raw.format() != QImage::Format_RGB32)
        raw.convertTo(QImage::Format_RGB32);
    if (raw.isNull())
        return false;
    // The 256 grays, built once per call and looked up by level.
    QRgb grays[256];
    for (int v = 0; v < 256; ++v)
        grays[v] = qRgb(v, v, v);
    const int w = raw.width();
    for (int y = 0; y < raw.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(raw.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            line[x] = grays[GrayLevel(qRed(p), qGreen(p), qBlue(p))];
        }
    }
    return true;
}

std::vector<QPoint> NegativeSamples(int width, int height)
{
    std::vector<QPoint> out;
    if (width <= 0)
        return out;
    // Narrow images would round the step to 0 and never advance.
    const int step = std::max(1, int(std::lround(double(width) / 25.0)));
    // Points run along the diagonal counting from 1, so the last may reach width and height
    // themselves: width 1000 gives step 40 and x = 1, 41 and so on up to 961.
    for (int x = 1; x <= width; x += step)
        out.emplace_back(x, int(std::lround(double(x) / double(width) * height)));
    return out;
}

bool IsBrightSample(float value, int optical)
{
    if (optical == 1)
        return value > 175.0f;
    if (optical == 2)
        return value > 128.0f;
    return false;
}

double LogOptical(double v)
{
    // At 255 the logarithm's argument would be 0, so the top end is answered directly.
    if (v > 254)
        return 255;
    // 255 / ln(1/255). The scale gives whole levels: the calibration curve of kinds 5
    // to 7 works on them, not on the fraction.
    static const double k = 255.0 / std::log(1.0 / 255.0);
    return std::round(std::log((255.0 - v) / 255.0) * k + 0.5);
}

double HsbMatch(const colorhsb::HSB& pixel, int refHue, int range, int divisor)
{
    if (divisor == 0)
        divisor = 10000;
    if (colorhsb::HueDistance(pixel.hue, refHue) > range)
        return 0;
    // With divisor 10000, saturation 50 and brightness 80 give 4000 / 10000 * 255 = 102. No upper
    // limit applies, so a smaller divisor can take the result past 255.
    const long long sb = (long long)pixel.saturation * pixel.brightness;
    return std::round(double(sb) / double(divisor) * 255.0);
}

double BaseValue(QRgb pixel, const ReadMode& mode, colorhsb::HSB* hsb)
{
    double v = 0;
    if (mode.colorMode == 2) {
        v = qRed(pixel);
        if (mode.negative == 1)
            v = 255 - v;
    } else if (mode.colorMode == 3) {
        const colorhsb::HSB h = colorhsb::RGBtoHSB(qRed(pixel), qGreen(pixel), qBlue(pixel));
        if (hsb)
            *hsb = h;
        if (mode.match)
            v = HsbMatch(h, mode.refHue, mode.hsbRange, mode.hsbDivisor);
    }
    if (mode.optical == 2)
        v = LogOptical(v);
    return v;
}

Corrected BackSubtract(double v, int x, int y, const Background& bg)
{
    Corrected c;
    c.value = c.unfloored = v;
    if (bg.suspended)
        return c;
    double level = 0;
    switch (bg.kind) {
    case 2:
        level = bg.level;
        break;
    case 3:
        // Without a usable box the value goes back uncorrected, which also avoids dividing by a
        // zero height.
        if (!bg.boxReady || bg.bottom == bg.top)
            return c;
        // Edge levels 20 and 40 over rows 100 to 200 give 30 at row 150; rows outside the box are
        // extrapolated, not clamped.
        level = std::round(bg.edgeTop
                           + double(y - bg.top) * (double(bg.edgeBottom - bg.edgeTop) / double(bg.bottom - bg.top)));
        break;
    case 4: {
        if (!bg.boxReady || bg.bottom == bg.top || bg.right == bg.left)
            return c;
        const double t = double(y - bg.top) / double(bg.bottom - bg.top);
        const float leftLevel = float(bg.cornerTL + double(bg.cornerBL - bg.cornerTL) * t);
        const float rightLevel = float(bg.cornerTR + double(bg.cornerBR - bg.cornerTR) * t);
        const double u = double(x - bg.left) / double(bg.right - bg.left);
        level = std::round(leftLevel + double(rightLevel - leftLevel) * u);
        break;
    }
    case 5:
    case 6:
    case 7: {
        // For these kinds the curve's result replaces the value instead of being subtracted from
        // it, and a negative result is not cut to 0 here.
        const float fv = float(v);
        const float ab = bg.a + bg.b * fv;
        const float r = float(double(ab) + double(bg.c) * std::pow(double(fv), 2.0));
        c.value = c.unfloored = r;
        return c;
    }
    default:
        return c;
    }
    // unfloored keeps what lies below the background: 20 less a level of 30 leaves -10 there and 0
    // in value. SumValue works from the -10.
    c.unfloored = float(v - level);
    c.value = std::max(0.0, c.unfloored);
    return c;
}

double SumValue(const Corrected& c, int kind)
{
    if (kind >= 2 && kind <= 4) {
        const double v = c.unfloored;
        if (!std::isfinite(v))
            return 0;
        // Halves round away from zero, 2.5 to 3 and -2.5 to -3; the cap applies to the upper side
        // alone.
        return std::min(255.0, v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
    }
    return Finish(c.value);
}

Reading ReadValue(QRgb pixel, int x, int y, const ReadMode& mode, const Background& bg)
{
    const Corrected c = BackSubtract(BaseValue(pixel, mode), x, y, bg);
    Reading r;
    r.value = Finish(c.value);
    r.sum = SumValue(c, bg.suspended ? 1 : bg.kind);
    return r;
}

const float* GrayBaseTable(bool inverted, bool logarithmic)
{
    static const std::array<std::array<float, 256>, 4> tables = [] {
        std::array<std::array<float, 256>, 4> t{};
        for (int k = 0; k < 4; ++k) {
            ReadMode mode;
            mode.negative = (k & 1) ? 1 : 2;
            mode.optical = (k & 2) ? 2 : 1;
            for (int red = 0; red < 256; ++red)
                t[k][red] = float(BaseValue(qRgb(red, red, red), mode));
        }
        return t;
    }();
    // Bit 0 is inversion and bit 1 the logarithm, so both together pick table 3. The tables are
    // static, so the pointer stays valid after the call.
    return tables[(inverted ? 1 : 0) | (logarithmic ? 2 : 0)].data();
}

HsbCache::HsbCache() : entries_(kSize) {}

RowValueCache::RowValueCache() : keys_(kSize, 0), colours_(kSize) {}

void RowValueCache::prepare(const Settings& settings, const RowCorrection& corr, const float* base)
{
    // Just the settings are compared, not corr or base, so any change in those has to show up in
    // the settings or the old levels stay in use.
    if (valid_ && settings == settings_)
        return;
    settings_ = settings;
    valid_ = true;
    for (int k = 0; k < 256; ++k) {
        Entry& e = levels_[k];
        corr.apply(base[k], 0, e.value, e.sum, e.finished);
        // Marks the levels that read 254 or 255 once inversion is counted in, so an inverted image
        // in colour mode 2 marks k = 0 and 1.
        e.marked = (settings.colorMode == 2 && settings.inverted ? 255 - k : k) >= 254;
    }
    if (++generation_ == 0) {  // every key would read as current: start afresh
        std::fill(keys_.begin(), keys_.end(), 0);
        generation_ = 1;
    }
}

namespace {

// Solves the n x n system m * s = r (n <= 3) by elimination with pivoting.
bool solve(double m[3][3], double r[3], int n, double s[3])
{
    // Swapping in the row with the largest entry avoids dividing by a tiny pivot; a column without
    // a usable one ends in false. m and r are overwritten on the way.
    for (int col = 0; col < n; ++col) {
        int piv = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[piv][col]))
                piv = row;
        if (std::fabs(m[piv][col]) < 1e-12)
            return false;
        std::swap(m[piv], m[col]);
        std::swap(r[piv], r[col]);
        for (int row = col + 1; row < n; ++row) {
            const double f = m[row][col] / m[col][col];
            for (int k = col; k < n; ++k)
                m[row][k] -= f * m[col][k];
            r[row] -= f * r[col];
        }
    }
    for (int row = n - 1; row >= 0; --row) {
        double acc = r[row];
        for (int k = row + 1; k < n; ++k)
            acc -= m[row][k] * s[k];
        s[row] = acc / m[row][row];
    }
    return true;
}

} // namespace

// Fits a parabola or a straight line by least squares over x[1] to x[n]; index 0 is not read. On
// failure a, b and c keep their values, and a straight-line fit leaves c as it was, so the caller
// has to set c beforehand.
bool FitCalibration(const float* x, const float* y, int n, float& a, float& b, float& c)
{
    std::set<float> distinct;
    for (int i = 1; i <= n; ++i)
        distinct.insert(x[i]);
    if (n < 2 || distinct.size() < 2)
        return false;
    // A parabola needs three distinct x; with two it would be undetermined.
    const int terms = (n > 2 && distinct.size() >= 3) ? 3 : 2;
    double m[3][3] = {}, r[3] = {}, s[3] = {};
    for (int i = 1; i <= n; ++i) {
        const double p[3] = {1.0, double(x[i]), double(x[i]) * double(x[i])};
        for (int j = 0; j < terms; ++j) {
            for (int k = 0; k < terms; ++k)
                m[j][k] += p[j] * p[k];
            r[j] += p[j] * double(y[i]);
        }
    }
    if (!solve(m, r, terms, s))
        return false;
    a = float(s[0]);
    b = float(s[1]);
    if (terms == 3)
        c = float(s[2]);
    return true;
}

int ResolutionOrDefault(double dpi)
{
    return dpi < 1 ? 72 : int(std::lround(dpi));
}

void SplitImagePath(const QString& path, QString& folder, QString& file)
{
    folder.clear();
    file.clear();
    // The last separator of either kind splits the path, and folder keeps it; a path without one
    // leaves both results empty.
    for (int i = path.size() - 1; i >= 0; --i) {
        if (path[i] == QLatin1Char('/') || path[i] == QLatin1Char('\\')) {
            folder = path.left(i + 1);
            file = path.mid(i + 1);
            return;
        }
    }
}

} // namespace gelpixel
