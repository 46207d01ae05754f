// The gel analyser's pixel arithmetic on the raw image (Format_RGB32): colour type,
// gray conversion, polarity samples, the pixel value (inversion, HSB match,
// logarithmic scale), the seven background corrections and the intensity fit.
// Plain functions: the window's IMGetPixel and its relatives wrap them.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ColorHSB.h"

namespace gelpixel {

// ---------------------------------------------------------------- image classes

// 1 black and white, 2 grayscale, 3 colour, 0 no sample: the 99 diagonal samples
// x = round(i W / 100), y = round(i H / 100). Reads at most 99 pixels.
int TestColorType(const QImage& raw);

// Gray level of a colour: (30 R + 59 G + 11 B) / 100 in whole numbers, truncated,
// so every gray keeps its level.
int GrayLevel(int red, int green, int blue);
// Every pixel to its gray level, in place (one pass over the scan lines).
// False for a null picture.
bool ConvertToGray(QImage& raw);

// The diagonal positions the polarity test reads on a W x H image: x = 1, 1 + s, ...
// up to W with s = round(W / 25), at least 1; y = round(x / W * H). The last may
// lie outside the image.
std::vector<QPoint> NegativeSamples(int width, int height);
// A sample that counts towards a negative image (strictly above 175 linear, 128 log).
bool IsBrightSample(float value, int optical);
// 2 (negative) when more than 13 samples were bright, else 1.
inline int PolarityFromBrightCount(int bright) { return bright > 13 ? 2 : 1; }

// ---------------------------------------------------------------- pixel value

// Red, green and blue all equal.
inline bool IsGray(QRgb p) { return ((p ^ (p >> 8)) & 0xFFFF) == 0; }

struct ReadMode {
    int colorMode = 2;    // 2 grayscale intensity, 3 HSB colour intensity
    int negative = 1;     // 1 positive (inverted), 2 negative
    int optical = 1;      // 1 linear, 2 logarithmic
    int hsbRange = 25;    // hue tolerance in degrees
    int refHue = 0;       // hue of the reference colour
    int hsbDivisor = 10000; // iHSBVar2; 0 reads as 10000
    bool match = true;    // false while the reference colour is being chosen: the value stays 0
};

// The value before background correction, before rounding: grayscale red
// (inverted for positive images) or the HSB match, then the optical scale.
// hsb receives the pixel's HSB in HSB mode.
double BaseValue(QRgb pixel, const ReadMode& mode, colorhsb::HSB* hsb = nullptr);
// The logarithmic optical scale of a linear value 0..255, rounded half away from zero:
// 0 -> 1 (0.5), 128 -> 33 (32.578), 200 -> 71 (71.089), 253 -> 224 (223.602);
// above 254 -> 255.
double LogOptical(double v);
// The HSB value of a pixel against a reference hue: round(S * B / divisor * 255)
// within the hue range (measured round the circle), else 0.
double HsbMatch(const colorhsb::HSB& pixel, int refHue, int range, int divisor);

// What the background correction needs (the window's state, gathered per read).
struct Background {
    int kind = 1;           // 0..7
    bool suspended = false; // regions or edges being sampled: no correction
    int level = 0;          // kind 2
    bool boxReady = false;  // kinds 3 and 4: the edge or corner levels belong to this box
    int left = 0, top = 0, right = 0, bottom = 0;
    int edgeTop = 0, edgeBottom = 0;                        // kind 3
    float cornerTL = 0, cornerTR = 0, cornerBL = 0, cornerBR = 0; // kind 4
    float a = 0, b = 0, c = 0;                              // kinds 5 to 7
};

struct Corrected {
    double value = 0;     // floored at 0 for kinds 2 to 4: readout, maximum, saturation
    double unfloored = 0; // the same before the floor: what the measuring sums add up
};

// Corrects v for the pixel (x, y). A box with no height (kinds 3, 4) or no width
// (kind 4) gets no subtraction.
Corrected BackSubtract(double v, int x, int y, const Background& bg);
// Rounded half away from zero and clamped to 0..255.
inline int Finish(double v)
{
    if (!(v > -0.5))  // below the range, or not a number
        return 0;
    if (v >= 254.5)
        return 255;
    return int(v + 0.5);  // halves away from zero
}
// The value a measuring sum adds for a read: signed for kinds 2 to 4 (so pure
// background sums to about 0), else the readout value.
double SumValue(const Corrected& c, int kind);

// The whole read of one pixel without the window's warnings and globals.
struct Reading {
    int value = 0;
    double sum = 0;
};
Reading ReadValue(QRgb pixel, int x, int y, const ReadMode& mode, const Background& bg);

// ---------------------------------------------------------------- the reader's shortcuts

// std::round and the rounding of SumValue without a library call; the same result
// (sign of zero included) for every value.
inline double RoundHalfAway(double x)
{
    if (!(std::fabs(x) < 1e15))
        return std::round(x);
    double t = double(static_cast<long long>(x));
    const double f = x - t;  // exact at this size
    if (f >= 0.5)
        t += 1;
    else if (f <= -0.5)
        t -= 1;
    return t == 0 ? std::copysign(0.0, x) : t;
}
inline double SumValueFast(const Corrected& c, int kind)
{
    if (kind >= 2 && kind <= 4) {
        const double v = c.unfloored;
        if (!(std::fabs(v) < 1e15))
            return SumValue(c, kind);
        // floor(w + 0.5) for w >= 0 is the truncation of w + 0.5
        const double r = v < 0 ? -double(static_cast<long long>(-v + 0.5)) : double(static_cast<long long>(v + 0.5));
        return r < 255.0 ? r : 255.0;
    }
    return Finish(c.value);
}

// The base value of a gray pixel as the reader stores it (single precision), by red
// level: inverted for positive images, on the logarithmic scale when asked. 
const float* GrayBaseTable(bool inverted, bool logarithmic);

// HSB of a pixel, remembered for the colours last seen (a gel has few of them).
class HsbCache {
public:
    HsbCache();
    colorhsb::HSB get(QRgb p)
    {
        const std::uint32_t rgb = p & 0xFFFFFFu;
        Entry& e = entries_[(rgb ^ (rgb >> 12) ^ (rgb >> 20)) & (kSize - 1)];
        if (e.key != rgb) {
            const colorhsb::HSB h = colorhsb::RGBtoHSB(qRed(p), qGreen(p), qBlue(p));
            e.key = rgb;
            e.hue = h.hue;
            e.saturation = std::int16_t(h.saturation);
            e.brightness = std::int16_t(h.brightness);
        }
        return colorhsb::HSB{e.hue, e.saturation, e.brightness};
    }

private:
    static constexpr std::uint32_t kSize = 4096;
    struct Entry {
        std::uint32_t key = 0xFFFFFFFFu;  // no colour
        std::int32_t hue = 0;
        std::int16_t saturation = 0, brightness = 0;
    };
    std::vector<Entry> entries_;
};

// HsbMatch with the rounded quotient of every saturation x brightness (0..10000)
// looked up for the last divisor.
class HsbMatcher {
public:
    double match(const colorhsb::HSB& h, int refHue, int range, int divisor)
    {
        if (divisor == 0)
            divisor = 10000;
        int d = h.hue - refHue;
        d = d < 0 ? -d : d;
        if (d >= 360)
            d %= 360;
        if ((d < 360 - d ? d : 360 - d) > range)
            return 0;
        const long long sb = (long long)h.saturation * h.brightness;
        if (sb < 0 || sb > 10000)
            return HsbMatch(h, refHue, range, divisor);
        if (divisor != divisor_) {
            divisor_ = divisor;
            quotients_.resize(10001);
            for (int i = 0; i <= 10000; ++i)
                quotients_[i] = std::round(double(i) / double(divisor) * 255.0);
        }
        return quotients_[sb];
    }

private:
    int divisor_ = 0;
    std::vector<double> quotients_;
};

// Points a read cache (imageKey, bits, bytesPerLine, width, height) at the picture's
// pixels; the picture's key changes with every new picture and every write to its
// pixels. False for a picture the fast reads cannot take (null, or not 32 bits).
template <class Cache>
bool TakePicture(Cache& rc, const QImage& picture)
{
    const qint64 key = picture.cacheKey();
    if (key != rc.imageKey) {
        if (picture.isNull() || picture.depth() != 32)
            return false;
        rc.imageKey = key;
        rc.bits = picture.constBits();
        rc.bytesPerLine = picture.bytesPerLine();
        rc.width = picture.width();
        rc.height = picture.height();
    }
    return true;
}

// The column fractions of a box, u[x - left] = (x - left) / (right - left) for
// left <= x <= right, made again only when the box's edges changed since the last call
// (kept, keptLeft, keptRight remember them).
inline void ColumnFractions(std::vector<double>& u, bool& kept, int& keptLeft, int& keptRight, int left, int right)
{
    if (kept && keptLeft == left && keptRight == right)
        return;
    keptLeft = left;
    keptRight = right;
    const int n = right > left ? right - left + 1 : 0;
    u.resize(n);
    for (int i = 0; i < n; ++i)
        u[i] = double(i) / double(right - left);
    kept = true;
}

// ---------------------------------------------------------------- the row reader's tables

// The background correction of the reads of one row: the arithmetic of the reader's
// shortcut with what is fixed along a row taken out.
struct RowCorrection {
    enum Mode { None, Level, ColumnLevel, Curve };
    Mode mode = None;
    int sumKind = 1;                     // kind for SumValue (1 while suspended)
    double level = 0;                    // Level: kinds 2 and 3
    float leftLevel = 0, rightLevel = 0; // ColumnLevel: kind 4, the row's edge levels
    int left = 0, right = 0;
    const double* u = nullptr;           // (x - left) / (right - left) for x in the box
    unsigned uSize = 0;
    float a = 0, b = 0, c = 0;           // Curve: kinds 5 to 7

    template <Mode M>
    inline void applyAs(double v, int x, float& value, double& sum, int& finished) const
    {
        Corrected r;
        r.value = r.unfloored = v;
        if constexpr (M == Curve) {
            const float fv = float(v);
            const float ab = a + b * fv;
            r.value = r.unfloored = float(double(ab) + double(c) * (double(fv) * double(fv)));
        } else if constexpr (M != None) {
            double lv = level;
            if constexpr (M == ColumnLevel) {
                const unsigned i = unsigned(x - left);
                const double t = i < uSize ? u[i] : double(x - left) / double(right - left);
                lv = RoundHalfAway(leftLevel + double(rightLevel - leftLevel) * t);
            }
            r.unfloored = float(v - lv);
            r.value = r.unfloored > 0.0 ? r.unfloored : 0.0;
        }
        r.value = float(r.value);
        finished = Finish(r.value);
        value = float(finished);
        sum = SumValueFast(r, sumKind);
    }
    void apply(double v, int x, float& value, double& sum, int& finished) const
    {
        switch (mode) {
        case None: applyAs<None>(v, x, value, sum, finished); break;
        case Level: applyAs<Level>(v, x, value, sum, finished); break;
        case ColumnLevel: applyAs<ColumnLevel>(v, x, value, sum, finished); break;
        case Curve: applyAs<Curve>(v, x, value, sum, finished); break;
        }
    }
};

// The subtraction of a whole level (kinds 2 to 4) from the 256 linear levels, one
// table per level met, kept while the base values and the sum's kind hold.
class LevelTables {
public:
    static constexpr int kLowest = -1024, kHighest = 1279;
    struct Table {
        float value[256];
        double sum[256];
    };
    void prepare(const float* base, int sumKind)
    {
        if (base == base_ && sumKind == sumKind_)
            return;
        base_ = base;
        sumKind_ = sumKind;
        tables_.clear();
        tables_.resize(kHighest - kLowest + 1);
    }
    // The table of a level from kLowest to kHighest.
    const Table* at(int level)
    {
        std::unique_ptr<Table>& t = tables_[std::size_t(level - kLowest)];
        if (!t) {
            t = std::make_unique<Table>();
            RowCorrection corr;
            corr.mode = RowCorrection::Level;
            corr.level = level;
            corr.sumKind = sumKind_;
            int finished;
            for (int k = 0; k < 256; ++k)
                corr.applyAs<RowCorrection::Level>(base_[k], 0, t->value[k], t->sum[k], finished);
        }
        return t.get();
    }

private:
    const float* base_ = nullptr;
    int sumKind_ = 0;
    std::vector<std::unique_ptr<Table>> tables_;
};

// The corrected reads of the 256 linear levels (a gray pixel's red, a whole HSB match)
// and of the colours last seen, kept while the settings they were made under hold.
// Not for a column level (kind 4): its reads depend on the column.
class RowValueCache {
public:
    struct Settings {
        int colorMode = 0;
        bool inverted = false, logarithmic = false;
        int refHue = 0, range = 0, divisor = 0;
        RowCorrection::Mode mode = RowCorrection::None;
        double level = 0;
        float a = 0, b = 0, c = 0;
        int sumKind = 0;
        bool operator==(const Settings&) const = default;
    };
    struct Entry {
        float value = 0;
        int finished = 0;
        double sum = 0;
        bool marked = false;  // the linear value reached 254
    };
    RowValueCache();
    // Makes the tables those of these settings; base: the base value of each linear level.
    void prepare(const Settings& settings, const RowCorrection& corr, const float* base);
    const Entry* levels() const { return levels_; }
    // The entry of a colour seen under these settings, or nullptr.
    const Entry* find(QRgb p) const
    {
        const std::uint32_t rgb = p & 0xFFFFFFu;
        const std::uint32_t i = slot(rgb);
        return keys_[i] == (std::uint64_t(generation_) << 32 | rgb) ? &colours_[i] : nullptr;
    }
    void fill(QRgb p, const Entry& e)
    {
        const std::uint32_t rgb = p & 0xFFFFFFu;
        const std::uint32_t i = slot(rgb);
        keys_[i] = std::uint64_t(generation_) << 32 | rgb;
        colours_[i] = e;
    }

private:
    static constexpr std::uint32_t kSize = 4096;
    static std::uint32_t slot(std::uint32_t rgb) { return (rgb ^ (rgb >> 12) ^ (rgb >> 20)) & (kSize - 1); }
    bool valid_ = false;
    Settings settings_;
    Entry levels_[256];
    std::uint32_t generation_ = 1;
    std::vector<std::uint64_t> keys_;  // generation << 32 | colour; generation 0 is empty
    std::vector<Entry> colours_;
};

// ---------------------------------------------------------------- regions and fit

// Average of the values a callback gives on a grid of step (at least 1) from the
// rectangle's top-left corner, x < right and y < bottom; 0 when nothing was read.
template <class ValueAt>
double RegionAverage(int left, int top, int right, int bottom, int step, ValueAt valueAt)
{
    if (step < 1)
        step = 1;
    double sum = 0;
    long long n = 0;
    for (int y = top; y < bottom; y += step)
        for (int x = left; x < right; x += step) {
            sum += valueAt(x, y);
            ++n;
        }
    return n > 0 ? sum / double(n) : 0.0;
}

// Least-squares intensity calibration y = A + B x (+ C x^2) through points 1..n of
// the arrays: a straight line for two points (C untouched), a parabola for more.
// False when the points do not fix the curve (fewer than two distinct x).
bool FitCalibration(const float* x, const float* y, int n, float& a, float& b, float& c);

// ---------------------------------------------------------------- paths and resolution

// A resolution as the file states it, rounded; 72 when it states none (below 1).
int ResolutionOrDefault(double dpi);

// Splits a native path at its last "\" or "/": folder (separator kept) and file name;
// both empty when the path has neither separator.
void SplitImagePath(const QString& path, QString& folder, QString& file);

} // namespace gelpixel
