// The engine's pixel tests: the colour test of one pixel and of a column of them, the
// neighbourhood tests and the range test of the magnification box.
#include "digitizer/XYDigitizeEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/ColorHSB.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYEngineDetail.h"

namespace xydig {

using detail::roundInt;

colorhsb::HSB Engine::Hsb(int r, int g, int b)
{
    // Neighbouring pixels mostly share a colour: the last conversion is kept.
    const QRgb key = qRgb(r, g, b);
    if (!hsbValid_ || key != hsbKey_) {
        hsb_ = colorhsb::RGBtoHSB(r, g, b);
        hsbKey_ = key;
        hsbValid_ = true;
    }
    return hsb_;
}

namespace {

// The settings of the colour test, read once for a run of pixels or per call for one.
struct ColourRule {
    int t = 0, m = 0;
    bool invert = false;
    QRgb fore = 0, back = 0;
    int range = 0, rA = 0, gA = 0, bA = 0, hA = 0, sA = 0, vA = 0;
    static ColourRule Now()
    {
        ColourRule k;
        k.t = modSettingsXY::iXYColorType;
        k.m = modGeneral::iXYImageColorType;
        // The globals and the comparison both work on 255 minus the channel for these types, so
        // ClassifyColour and IMGetPixel3Run must invert before they call colourMatch.
        k.invert = k.t == 2 || (k.t == 4 && k.m == 2);
        // Only the types that compare with them read the colours: a QColor call per pixel
        // would cost the HSB test more than its cached conversion.
        if (k.t == 1)
            k.fore = modXY::cForeColor.rgb() & 0xffffffu;
        if (k.t == 4 && k.m == 1)
            k.back = modXY::cBackColor.rgb() & 0xffffffu;
        k.range = modSettingsXY::iXYGrayScaleRange;
        k.rA = modXY::iRGB4A;
        k.gA = modXY::iRGB5A;
        k.bA = modXY::iRGB6A;
        k.hA = modXY::iHSB4A;
        k.sA = modXY::iHSB5A;
        k.vA = modXY::iHSB6A;
        return k;
    }
};

// The colour test of one pixel for colour type T (r, g, b already inverted where the type
// inverts); hsb(r, g, b) converts. The one test for single pixels and runs of them.
template <int T, class Hsb> inline bool colourMatch(const ColourRule& k, QRgb c, int r, int g, int b, Hsb&& hsb)
{
    // T is fixed at compile time, so a run of pixels does not choose the type again for each one.
    if constexpr (T == 1) {
        return (c & 0xffffffu) == k.fore;
    } else if constexpr (T == 2) {
        // Each channel must lie within the range, ends included: with a reference of 200 and a
        // range of 30, 170 and 230 still match.
        return std::abs(r - k.rA) <= k.range && std::abs(g - k.gA) <= k.range && std::abs(b - k.bA) <= k.range;
    } else if constexpr (T == 3) {
        const colorhsb::HSB h = hsb(r, g, b);
        // Hues meet at 0/360: 359 and 1 lie 2 degrees apart.
        int dh = std::abs(h.hue - k.hA);
        if (dh >= 360)
            dh %= 360;
        return std::min(dh, 360 - dh) < 20 && std::abs(h.saturation - k.sA) < 20 && std::abs(h.brightness - k.vA) < 20;
    } else {
        // Type 4 works the other way round: it matches whatever differs from the background, so
        // one channel out of range is enough.
        if (k.m == 1)
            return (c & 0xffffffu) != k.back;
        if (k.m == 2)
            return std::abs(r - k.rA) > k.range || std::abs(g - k.gA) > k.range || std::abs(b - k.bA) > k.range;
        // The conversion is made for what the caller's hsb stores on the way; its result plays no
        // part in the match. The differences are summed over the channels: 10 + 10 + 10 is not yet
        // a match, 31 is.
        if (k.m == 3) {
            (void)hsb(r, g, b);
            return std::abs(r - k.rA) + std::abs(g - k.gA) + std::abs(b - k.bA) > 30;
        }
        return false;
    }
}

// The intensity filter's level of a pixel: the inverted red of a gray test, else the level kept.
inline float filterLevel(QRgb c, int colourType, float kept)
{
    // For other colour types the pixel has no say here, and the filter compares the level left by
    // an earlier test.
    return colourType == 2 ? static_cast<float>(255 - qRed(c)) : kept;
}

} // namespace

bool Engine::ClassifyColour(QRgb c)
{
    const ColourRule k = ColourRule::Now();
    int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (k.invert) {
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
    }
    modXY::iRGB4 = r;
    modXY::iRGB5 = g;
    modXY::iRGB6 = b;
    if (k.invert)
        modXY::sGPA = static_cast<float>(r);
    // Converting also fills iHSB4 to iHSB6, so these change only for the types that call hsb.
    auto hsb = [&](int hr, int hg, int hb) {
        const colorhsb::HSB h = Hsb(hr, hg, hb);
        modXY::iHSB4 = h.hue;
        modXY::iHSB5 = h.saturation;
        modXY::iHSB6 = h.brightness;
        return h;
    };
    switch (k.t) {
    case 1:
        return colourMatch<1>(k, c, r, g, b, hsb);
    case 2:
        return colourMatch<2>(k, c, r, g, b, hsb);
    case 3:
        return colourMatch<3>(k, c, r, g, b, hsb);
    case 4:
        return colourMatch<4>(k, c, r, g, b, hsb);
    default:
        return false;
    }
}

// Returns how many rows below the test position the first one lies whose test gives want, or rows
// if there is none. It must give the answers of IMGetPixel3 called row by row and leave the same
// colour globals, so a change to either has to be made in both.
int Engine::IMGetPixel3Run(int rows, bool want)
{
    if (rows <= 0)
        return 0;
    // One row by IMGetPixel3 itself: the test position moves by iYA, which the neighbour checks
    // fold iTYA into.
    auto single = [&](int row) {
        modXY::iYA += row;
        const bool r = IMGetPixel3();
        modXY::iYA -= row;
        return r;
    };
    const int f = modSettingsXY::iXYGridFilter;
    const int scanType = modSettingsXY::iXYScanModeType;
    // The same condition as in IMGetPixel3. The neighbour checks test more pixels around the one
    // in question, which the scan down a single column cannot do.
    const bool neighbours = (f == 3 || f == 4) && (scanType == 1 || scanType == 2) && modGeneral::iAxisSetupCount > 10;
    const int x = TestX(), y0 = TestY();
    // Rows inside the image are tested here; rows outside, the neighbour checks and unknown
    // filters go row by row.
    const int inFrom = std::clamp(-y0, 0, rows);
    const int inTo = std::clamp(height_ - y0, inFrom, rows);
    const bool fast = !neighbours && f >= 1 && f <= 4 && x >= 0 && x < width_;
    int row = 0;
    if (!fast) {
        for (; row < rows; ++row)
            if (single(row) == want)
                return row;
        return rows;
    }
    for (; row < inFrom; ++row)
        if (single(row) == want)
            return row;
    const ColourRule k = ColourRule::Now();
    const uchar* column = bits_ + static_cast<std::ptrdiff_t>(x) * sizeof(QRgb);
    // Forces the alpha as IMGetPixel4 does, so both hand the same value to the colour test.
    auto pixelAt = [&](int r) {
        return reinterpret_cast<const QRgb*>(column + static_cast<std::ptrdiff_t>(y0 + r) * bpl_)[0] | 0xff000000u;
    };
    auto hsb = [&](int r, int g, int b) { return Hsb(r, g, b); };
    auto scan = [&](auto test) {
        while (row < inTo && test(pixelAt(row)) != want)
            ++row;
    };
    auto channels = [&](QRgb c, int& r, int& g, int& b) {
        r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (k.invert)
            r = 255 - r, g = 255 - g, b = 255 - b;
    };
    if (f == 2) {
        // Read after the rows above the image, since testing a pixel outside sets sGPA to 0.
        // Reading it earlier would compare with a level the row-by-row way no longer has.
        const float kept = modXY::sGPA, avg = static_cast<float>(modXY::iFilterColorAvg);
        scan([&](QRgb c) { return filterLevel(c, k.t, kept) >= avg; });
    } else {
        switch (k.t) {
        case 1:
            scan([&](QRgb c) { return colourMatch<1>(k, c, 0, 0, 0, hsb); });
            break;
        case 2:
        case 3:
        case 4:
            scan([&](QRgb c) {
                int r, g, b;
                channels(c, r, g, b);
                // Type 4 reads the HSB only for the globals, which the row found gets below.
                return k.t == 2   ? colourMatch<2>(k, c, r, g, b, hsb)
                       : k.t == 3 ? colourMatch<3>(k, c, r, g, b, hsb)
                                  : colourMatch<4>(k, c, r, g, b, [](int, int, int) { return colorhsb::HSB{}; });
            });
            break;
        default:
            row = inTo;
            break;
        }
    }
    reads_ += row - inFrom;
    // The scan itself leaves the globals alone, so the row found is tested once more in the
    // ordinary way to set them.
    if (row < inTo) {
        single(row); // the globals of the row found
        return row;
    }
    // Needed only when the run ends inside the image. Otherwise the rows below the image are still
    // to be tested, and they set the globals themselves.
    if (inTo > inFrom && inTo == rows) {
        single(rows - 1); // the globals of the last row tested
        return rows;
    }
    for (row = inTo; row < rows; ++row)
        if (single(row) == want)
            return row;
    return rows;
}

// Mode 0 tests the middle of the view, mode 1 the test position, both shifted by dx and dy. Other
// modes read no pixel and classify the colour already in cRGBRaw.
bool Engine::IMGetPixel4(int dx, int dy, int mode)
{
    QRgb c;
    if (mode == 0 || mode == 1) {
        const int x = (mode == 0 ? modGeneral::imScaleLeft + modGeneral::iIMWidthHalf : TestX()) + dx;
        const int y = (mode == 0 ? modGeneral::imScaleTop + modGeneral::iIMHeightHalf : TestY()) + dy;
        // Outside the image there is no data for any colour type, not even for type 4, which would
        // otherwise take the zeroed channels for a colour other than the background.
        if (!Inside(x, y)) {
            modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 0;
            modXY::sGPA = 0;
            return false;
        }
        c = Pixel(x, y) | 0xff000000u;
        ++reads_;
        // A colour object per pixel costs more than the test: made only when the colour changes.
        if (c != lastRaw_) {
            modXY::cRGBRaw = QColor::fromRgb(c);
            modXY::cRGBRawA = modXY::cRGBRaw;
            lastRaw_ = c;
        }
    } else {
        c = modXY::cRGBRaw.rgb();
        modXY::cRGBRawA = modXY::cRGBRaw;
        // Pixels read above carry full alpha and so never equal 0: the next read is sure to set
        // cRGBRaw anew.
        lastRaw_ = 0;
    }
    return ClassifyColour(c);
}

bool Engine::IMGetPixel3()
{
    S.bGetPixelTemp = false;
    // Filter 1 is the plain colour test, 2 compares the intensity with iFilterColorAvg, and 3 and
    // 4 add a look at the neighbours. That look is made only for pixels whose colour already
    // matches, as it costs many more tests.
    switch (modSettingsXY::iXYGridFilter) {
    case 1:
        return IMGetPixel4(0, 0, 1);
    case 2: {
        const int x = TestX(), y = TestY();
        if (!Inside(x, y)) {
            modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 0;
            modXY::sGPA = 0;
        } else {
            const QRgb c = Pixel(x, y);
            modXY::cRGBRaw = modXY::cRGBRawA = QColor::fromRgb(c);
            lastRaw_ = 0;
            modXY::iRGB4 = qRed(c);
            modXY::iRGB5 = qGreen(c);
            modXY::iRGB6 = qBlue(c);
            if (modSettingsXY::iXYColorType == 2) {
                modXY::iRGB4 = 255 - modXY::iRGB4;
                modXY::iRGB5 = 255 - modXY::iRGB5;
                modXY::iRGB6 = 255 - modXY::iRGB6;
            }
            modXY::sGPA = filterLevel(c, modSettingsXY::iXYColorType, modXY::sGPA);
        }
        return modXY::sGPA >= static_cast<float>(modXY::iFilterColorAvg);
    }
    case 3:
    case 4: {
        const bool colour = IMGetPixel4(0, 0, 1);
        if (colour)
            S.bGetPixelTemp = true;
        const int type = modSettingsXY::iXYScanModeType;
        if ((type == 1 || type == 2) && modGeneral::iAxisSetupCount > 10) {
            if (S.bGetPixelTemp) {
                if (modSettingsXY::iXYGridFilter == 3)
                    IMGetPixel2();
                else
                    IMGetPixel2A();
            }
            return colour && S.bGetPixelTemp;
        }
        return colour;
    }
    default:
        return false;
    }
}

void Engine::IMGetPixel2()
{
    modXY::sTemp6 = 0;
    S.bGetPixelTemp = false;
    // A pixel is kept when n pixels in a row match along one of the four diagonals. Thicknesses of
    // 5 and 1 give n = 3. A thin horizontal or vertical line is left after a few diagonal steps, a
    // thicker one is not. With n = 0 the first diagonal passes at once.
    const int n = roundInt((modXY::iDataLineThickness + modXY::iGridLineThickness) * 0.5);
    modXY::iXA += modXY::iTXA;
    modXY::iYA += modXY::iTYA;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
    // Remembers the position as a centre without offset, because RangeIfShown may re-centre during
    // the walk. Restoring from here holds in either case.
    modXY::iTXA2 = modXY::iXA;
    modXY::iTYA2 = modXY::iYA;
    static const int steps[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int d = 0; d < 4; ++d) {
        S.iCountXY11 = 0;
        for (int k = 0; k < n; ++k) {
            modXY::iTXA += steps[d][0];
            modXY::iTYA += steps[d][1];
            RangeIfShown();
            if (IMGetPixel4(0, 0, 1))
                ++S.iCountXY11;
        }
        if (S.iCountXY11 == n) {
            modXY::sTemp6 = static_cast<float>(d + 1);
            S.bGetPixelTemp = true;
            break;
        }
        // Goes back to the start before the next diagonal; otherwise it would be walked from the
        // end of this one.
        modXY::iTXA -= n * steps[d][0];
        modXY::iTYA -= n * steps[d][1];
        RangeIfShown();
    }
    modXY::iTXA = modXY::iTYA = 0;
    modXY::iXA = modXY::iTXA2;
    modXY::iYA = modXY::iTYA2;
    H.View();
}

// Looks at samples on both sides of the pixel, first along x and then along y. A line that runs
// along an axis fills most samples there, so a pixel is kept only when both axes are mostly clear.
void Engine::IMGetPixel2A()
{
    modXY::sTemp6 = 0;
    S.bGetPixelTemp = false;
    modXY::iXA += modXY::iTXA;
    modXY::iYA += modXY::iTYA;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
    modXY::iTXA2 = modXY::iXA;
    modXY::iTYA2 = modXY::iYA;
    const int range = modSettingsXY::iXYGridFilterRange;
    // About five samples to each side, and a step of at least 1, since a step of 0 would never end
    // the loop below.
    int s = roundInt(range / 5.0);
    if (s < 1)
        s = 1;
    S.iCountXY12 = s;
    for (int axis = 0; axis < 2; ++axis) {
        int& off = axis == 0 ? modXY::iTXA : modXY::iTYA;
        S.iCountXY11 = 0;
        S.sCountSingleXY = 0;
        S.iCountXY13 = 0;
        for (int d = s; d <= range; d += s) {
            off += s;
            RangeIfShown();
            S.iCountXY13 += s;
            // A hit weighs as much as its distance. A range of 10 gives distances 2, 4, 6, 8 and
            // 10 and a full weight of 60, so an axis is clear below 24. The line's own thickness
            // near the pixel hardly counts.
            S.sCountSingleXY += static_cast<float>(2 * d);
            if (IMGetPixel4(0, 0, 1))
                S.iCountXY11 += d;
            off = -off;
            RangeIfShown();
            if (IMGetPixel4(0, 0, 1))
                S.iCountXY11 += d;
            off = -off;
        }
        off -= S.iCountXY13;
        RangeIfShown();
        // A range of 0 takes no samples; the axis then counts as not clear and the pixel is
        // refused.
        const bool clear = S.sCountSingleXY > 0 && S.iCountXY11 / static_cast<double>(S.sCountSingleXY) < 0.4;
        if (clear)
            modXY::sTemp6 += 1;
    }
    modXY::iTXA = modXY::iTYA = 0;
    modXY::iXA = modXY::iTXA2;
    modXY::iYA = modXY::iTYA2;
    H.View();
    S.bGetPixelTemp = modXY::sTemp6 == 2;
}

void Engine::IMRange()
{
    // Leaves room for one more step of the resolution before the edge of the box: with a half
    // width of 50 and resolution 1 the centre moves at an offset of 48. Offset and centre change
    // together, so the tested pixel stays the same.
    const int margin = modXY::iXYResolution + 1;
    if (std::abs(modXY::iTXA) >= modGeneral::iIMWidthHalf - margin) {
        modXY::iXA += modXY::iTXA;
        modXY::iTXA = 0;
        S.bSearchFlag = true;
        H.View();
    }
    if (std::abs(modXY::iTYA) >= modGeneral::iIMHeightHalf - margin) {
        modXY::iYA += modXY::iTYA;
        modXY::iTYA = 0;
        S.bSearchFlag = true;
        H.View();
    }
    if (modSettingsXY::iXYScanModeType == 2 && modSettingsXY::iXYDashedMethod == 1) {
        statusSeen_ = false;
        H.DoEvents();
        modGeneral::iVSDumCount = 1;
        // The search advances only while the user leads it with the right button held.
        auto held = [this] {
            if (S.iLocalExit == 1)
                return false;
            const int x = TestX();
            return modGeneral::iVSDum == 0 || (modSettingsXY::iXYLineDirection == 1 && S.imVXTemp < x)
                || (modSettingsXY::iXYLineDirection == 2 && x < S.imVXTemp);
        };
        statusSeen_ = false;
        // In direction 1 with the test column at 243 and imVXTemp at 240 the search waits until
        // the mouse has reached 243. A quit ends the wait as well, which is why callers look at
        // iLocalExit after a range test.
        if (held())
            H.WaitUntil([&] { return !held(); }, -1);
    }
}

void Engine::PixelTestOutside()
{
    IMRange();
    statusSeen_ = false;
    H.DoEvents();
    // Checked after the events have run, so that the position tested is the current one; only one
    // outside the image brings the warning and the pause.
    if (Inside(TestX(), TestY()))
        return;
    modGeneral::iZoomBoxFlag = 2;
    H.ZoomBoxWarning();
    TogglePause();
}

} // namespace xydig
