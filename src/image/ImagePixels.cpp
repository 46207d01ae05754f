// Pixel passes over the raw image, a scan line at a time.
#include "image/ImagePixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace imagepixels {

namespace {

// Red, green and blue all equal.
inline bool isGray(QRgb p)
{
    // The shift lines green up with blue in the low byte and red with green in the next, so the
    // low 16 bits are zero only when all three agree. 0xFF808081 leaves 1 and counts as colour;
    // the mask keeps alpha out of it.
    return ((p ^ (p >> 8)) & 0xFFFF) == 0;
}

// What a set of pixels says about the type, by the precedence colour > gray > b/w.
struct Verdict {
    bool colour = false, gray = false, blackWhite = false;
    void see(QRgb p)
    {
        if (!isGray(p)) {
            colour = true;
            return;
        }
        // The three channels are equal here, so the blue byte alone is the gray level.
        const int v = int(p & 0xFF);
        if (v == 0 || v == 255)
            blackWhite = true;
        else
            gray = true;
    }
    int type() const { return colour ? 3 : gray ? 2 : blackWhite ? 1 : 0; }
};

} // namespace

int TestColorType(const QImage& raw)
{
    if (raw.isNull() || raw.depth() != 32)
        return 0;
    const int w = raw.width();
    bool gray = false, blackWhite = false;
    for (int y = 0; y < raw.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(raw.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            if (!isGray(p))
                return 3;
            // Unsigned on purpose: for 0, v - 1 wraps to a huge number, and for 255 it is 254, so
            // one comparison rejects both ends.
            const uint v = p & 0xFF;
            // Gray levels 1..254 are gray; 0 and 255 are black and white.
            if (v - 1u < 254u)
                gray = true;
            else
                blackWhite = true;
        }
    }
    return gray ? 2 : blackWhite ? 1 : 0;
}

int TestColorTypeDiagonal(const QImage& raw)
{
    if (raw.isNull() || raw.depth() != 32)
        return 0;
    const int w = raw.width(), h = raw.height();
    Verdict v;
    for (int i = 1; i <= 100; ++i) {
        // Halves round away from zero, as the windows' whole-number conversion does.
        const int x = int(std::lround(double(i) * w / 100.0));
        const int y = int(std::lround(double(i) * h / 100.0));
        // On small pictures the last steps can round past the edge before i reaches 100: with w =
        // 50, i = 99 gives 49.5, hence 50, and is skipped.
        if (x < 0 || x > w - 1 || y < 0 || y > h - 1)
            continue;
        v.see(reinterpret_cast<const QRgb*>(raw.constScanLine(y))[x]);
    }
    return v.type();
}

int GrayOf(int red, int green, int blue)
{
    // Floating-point sums depend on their grouping, and the result is truncated, so regrouping the
    // terms could move a level by one. Pure red, 255, gives 76.5 and becomes 76.
    const double g = (0.3 * red + 0.59 * green) + 0.11 * blue;
    return int(g); // the fraction is cut off, not rounded
}

namespace {

bool convert(QImage& raw, bool oneBit)
{
    if (raw.isNull())
        return false;
    if (raw.format() != QImage::Format_RGB32)
        raw.convertTo(QImage::Format_RGB32);
    // The gray palette, built once per call.
    QRgb palette[256];
    for (int a = 0; a < 256; ++a)
        palette[a] = qRgb(a, a, a);
    const int w = raw.width();
    for (int y = 0; y < raw.height(); ++y) {
        // The non-const scanLine detaches shared data first, so other QImage copies of this
        // picture keep their old pixels.
        QRgb* line = reinterpret_cast<QRgb*>(raw.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int g = GrayOf(qRed(p), qGreen(p), qBlue(p));
            // g lies in 0..255, so bit 0x80 is set exactly from 128 up: 127 turns black, 128
            // white. Palette entries carry full alpha.
            line[x] = oneBit ? ((g & 0x80) ? palette[255] : palette[0]) : palette[g];
        }
    }
    return true;
}

} // namespace

bool ConvertToGray(QImage& raw) { return convert(raw, false); }
bool ConvertTo1Bit(QImage& raw) { return convert(raw, true); }

PixelValue ReadPixel(const QImage& raw, int c, int r, bool grayscale)
{
    PixelValue v;
    // A null image has width and height 0, so this test covers it too.
    if (c < 0 || c >= raw.width() || r < 0 || r >= raw.height())
        return v;
    v.inside = true;
    // The caller must pass 32 bits a pixel, because column c is addressed as a 4-byte value. rgb
    // keeps the colour as read, even when the channels below are inverted.
    v.rgb = reinterpret_cast<const QRgb*>(raw.constScanLine(r))[c];
    v.red = qRed(v.rgb);
    v.green = qGreen(v.rgb);
    v.blue = qBlue(v.rgb);
    if (grayscale) {
        v.red = 255 - v.red;
        v.green = 255 - v.green;
        v.blue = 255 - v.blue;
        // red is already inverted here: a raw red of 40 gives a darkness of 215.
        v.darkness = float(v.red);
    }
    return v;
}

void FillMagnifier(QImage& box, const QImage& raw, int left, int top)
{
    if (box.isNull())
        return;
    // RGB32 pixels have alpha 0xFF, which makes them valid opaque premultiplied pixels, so once
    // the box has this format the rows can be copied as bytes.
    if (box.format() != QImage::Format_ARGB32_Premultiplied)
        box.convertTo(QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    if (raw.isNull())
        return;
    // The overlap is kept in raw coordinates. With left = -3, a box 10 wide and a raw picture 100
    // wide, columns 0..6 land in box columns 3..9.
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(raw.width(), left + box.width());
    const int y1 = std::min(raw.height(), top + box.height());
    // Without this test a negative width would become a huge byte count.
    if (x1 <= x0 || y1 <= y0)
        return;
    const size_t bytes = size_t(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y)
        std::memcpy(box.scanLine(y - top) + size_t(x0 - left) * 4,
                    raw.constScanLine(y) + size_t(x0) * 4, bytes);
}

} // namespace imagepixels
