// The digitizer's automatic searches on the raw image and the shared state.
#include "digitizer/XYDigitizeEngine.h"

#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "common/ColorHSB.h"
#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"

namespace xydig {

namespace {

const QChar kCR(13);

int roundInt(double v) { return static_cast<int>(xycal::RoundInt(v)); }

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RunState RunStore::refs()
{
    return RunState{iLocalExit, iPauseFlag, iCountXY8, iCountXY1, iCountXY3, iCountXY4, iCountXY6, iCountXY11,
                    iCountXY12, iCountXY13, sCountSingleXY, iSearchNum, iSearchVar1, iSearchVar2, iSearchVar3,
                    iSearchVar4, iSearchVar5, iSearchVar6, iSearchX2, iSearchY2, iDFL, iDumCTT, iDumCTN, iPup,
                    iXAOld, iYAOld, iYSlopeM, bSearchFlag, bGetPixelTemp, imVXTemp, imVYTemp, iMouseButton,
                    iRasterT1, iRasterT2};
}

Engine::Engine(const QImage* image, RunState state, Host& host) : S(state), H(host), img_(image) { BindImage(); }

// ---------------------------------------------------------------- small helpers

void Engine::Yield()
{
    // The loops ask for events at every row; a clock read each time would cost more than
    // the pixel test, so the clock is read every 32 asks.
    if (yieldMs_ > 0) {
        if ((++yieldCounter_ & 31u) != 0)
            return;
        const std::int64_t now = nowNs();
        if (now - lastYieldNs_ < std::int64_t(yieldMs_) * 1000000)
            return;
        lastYieldNs_ = now;
    }
    statusSeen_ = false;
    H.DoEvents();
}


void Engine::BindImage()
{
    bits_ = img_ && !img_->isNull() ? img_->constBits() : nullptr;
    bpl_ = bits_ ? img_->bytesPerLine() : 0;
    width_ = bits_ ? img_->width() : 0;
    height_ = bits_ ? img_->height() : 0;
    lastRaw_ = 0;
}




void Engine::Status(const QString& text)
{
    if (modSettingsXY::iXYSpeed == 0)
        return;
    if (H.StatusText() != text) {
        H.SetStatusText(text);
        statusSeen_ = false;
    }
}

QString Engine::Arrows(const QString& middle) const
{
    return modSettingsXY::iXYLineDirection == 1 ? QStringLiteral(">>> ") + middle + QStringLiteral(" >>>")
                                                : QStringLiteral("<<< ") + middle + QStringLiteral(" <<<");
}

bool Engine::AtUpper(int row) const { return row <= modXY::iYPosULim || row <= modXY::iYPosULimDashed; }
bool Engine::AtLower(int row) const { return row >= modXY::iYPosLLim || row >= modXY::iYPosLLimDashed; }

bool Engine::PastEnd(int x) const
{
    return (modSettingsXY::iXYLineDirection == 1 && x > modXY::iXPosEnd2)
        || (modSettingsXY::iXYLineDirection == 2 && x < modXY::iXPosEnd1);
}

void Engine::TogglePause()
{
    if (S.iPauseFlag == 1)
        S.iCountXY8 = 1;
    S.iPauseFlag = S.iPauseFlag == 0 ? 1 : 0;
    statusSeen_ = false;
    H.Pause();
}

// ---------------------------------------------------------------- pixel tests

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
        k.invert = k.t == 2 || (k.t == 4 && k.m == 2);
        k.fore = modXY::cForeColor.rgb() & 0xffffffu;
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
    if constexpr (T == 1) {
        return (c & 0xffffffu) == k.fore;
    } else if constexpr (T == 2) {
        return std::abs(r - k.rA) <= k.range && std::abs(g - k.gA) <= k.range && std::abs(b - k.bA) <= k.range;
    } else if constexpr (T == 3) {
        const colorhsb::HSB h = hsb(r, g, b);
        // Hues meet at 0/360: 359 and 1 lie 2 degrees apart.
        int dh = std::abs(h.hue - k.hA);
        if (dh >= 360)
            dh %= 360;
        return std::min(dh, 360 - dh) < 20 && std::abs(h.saturation - k.sA) < 20 && std::abs(h.brightness - k.vA) < 20;
    } else {
        if (k.m == 1)
            return (c & 0xffffffu) != k.back;
        if (k.m == 2)
            return std::abs(r - k.rA) > k.range || std::abs(g - k.gA) > k.range || std::abs(b - k.bA) > k.range;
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
    if (row < inTo) {
        single(row); // the globals of the row found
        return row;
    }
    if (inTo > inFrom && inTo == rows) {
        single(rows - 1); // the globals of the last row tested
        return rows;
    }
    for (row = inTo; row < rows; ++row)
        if (single(row) == want)
            return row;
    return rows;
}

bool Engine::IMGetPixel4(int dx, int dy, int mode)
{
    QRgb c;
    if (mode == 0 || mode == 1) {
        const int x = (mode == 0 ? modGeneral::imScaleLeft + modGeneral::iIMWidthHalf : TestX()) + dx;
        const int y = (mode == 0 ? modGeneral::imScaleTop + modGeneral::iIMHeightHalf : TestY()) + dy;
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
        lastRaw_ = 0;
    }
    return ClassifyColour(c);
}

bool Engine::IMGetPixel3()
{
    S.bGetPixelTemp = false;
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
    const int n = roundInt((modXY::iDataLineThickness + modXY::iGridLineThickness) * 0.5);
    modXY::iXA += modXY::iTXA;
    modXY::iYA += modXY::iTYA;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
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
        modXY::iTXA -= n * steps[d][0];
        modXY::iTYA -= n * steps[d][1];
        RangeIfShown();
    }
    modXY::iTXA = modXY::iTYA = 0;
    modXY::iXA = modXY::iTXA2;
    modXY::iYA = modXY::iTYA2;
    H.View();
}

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
        if (held())
            H.WaitUntil([&] { return !held(); }, -1);
    }
}

void Engine::PixelTestOutside()
{
    IMRange();
    statusSeen_ = false;
    H.DoEvents();
    if (Inside(TestX(), TestY()))
        return;
    modGeneral::iZoomBoxFlag = 2;
    H.ZoomBoxWarning();
    TogglePause();
}

// ---------------------------------------------------------------- line-following run

void Engine::DSDigDelay()
{
    const int speed = modSettingsXY::iXYSpeed;
    if (speed < 2)
        return;
    const int w = speed == 2 ? 2 : speed == 3 ? 20 : speed == 4 ? 100 : speed == 5 ? 500 : 0;
    QElapsedTimer t;
    t.start();
    modGeneral::dTimeValue = static_cast<double>(t.msecsSinceReference()) * 1000.0;
    // At most two waits: a quit request ends the event loop at once and must not spin here.
    statusSeen_ = false;
    for (int pass = 0; pass < 2 && t.elapsed() <= w && S.iLocalExit != 1; ++pass)
        H.WaitUntil([&] { return t.elapsed() > w || S.iLocalExit == 1; }, static_cast<int>(w - t.elapsed() + 1));
}

void Engine::AutomaticPause(int reason)
{
    S.iSearchVar5 = reason;
    if (S.iPauseFlag == 1)
        S.iCountXY8 = 1;
    S.iPauseFlag = S.iPauseFlag == 0 ? 1 : 0;
    H.Beep();
    statusSeen_ = false;
    H.Pause();
    S.iSearchVar5 = reason == 2 ? 99 : 0;
    H.HideMessageOther();
}

void Engine::CrossingJump()
{
    DSDigAutoOverlapSlope();
    const double s = modXY::sTemp6;
    const double as = std::abs(s);
    const int d = TestX() - S.iSearchX2;
    int J = as >= 0.95 ? 2 * d : as >= 0.3 ? 4 * d : 6 * d;
    // Bounded by the line thickness both ways: a right-to-left jump is negative.
    const int sign = J < 0 ? -1 : 1;
    if (modXY::iLineThickness > 0 && 3 * modXY::iLineThickness < std::abs(J))
        J = sign * 3 * modXY::iLineThickness;
    if (modXY::iDataLineThickness > 0 && 3 * modXY::iDataLineThickness < std::abs(J))
        J = sign * 3 * modXY::iDataLineThickness;
    S.iSearchVar3 = J;
    if (modSettingsXY::iXYLineDirection == 1)
        modXY::iTXA += J + modXY::iLineThickness;
    else
        modXY::iTXA += J - modXY::iLineThickness;
    RangeIfShown();
    if (PastEnd(TestX()))
        S.iLocalExit = 1;
    modXY::iTYA = S.iSearchY2 - modXY::iYA;
    const int d2 = TestX() - S.iSearchX2;
    const double f = as >= 0.95 ? 1.0 : as >= 0.3 ? 1.5 : 3.0;
    modXY::iTYA += roundInt(d2 * s * f);
    modXY::iXA += modXY::iTXA;
    modXY::iYA += modXY::iTYA;
    modXY::iTXA = modXY::iTYA = 0;
    modGeneral::imVX = modXY::iXA;
    modGeneral::imVY = modXY::iYA;
    RangeIfShown();
    H.View();
    S.iSearchNum = 0;
    S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = 0;
}

void Engine::CyclicReversal(bool& ended)
{
    const int x = TestX();
    int& dir = modSettingsXY::iXYLineDirection;
    int& side = modSettingsXY::iXYLineSide;
    if (S.iCountXY3 == 1) {
        if ((dir == 1 && x > modXY::iXPosBegin) || (dir == 2 && x < modXY::iXPosBegin)) {
            dir = dir == 1 ? 2 : 1;
            side = side == 1 ? 2 : 1;
            H.MenuCheck();
            ended = true;
        }
        return;
    }
    if ((dir == 1 && x > modXY::iXPosEnd2) || (dir == 2 && x < modXY::iXPosEnd1)) {
        dir = dir == 1 ? 2 : 1;
        side = side == 1 ? 2 : 1;
        S.iCountXY3 = 1;
        H.MenuCheck();
    }
}

void Engine::DSDigAuto()
{
    const int type = modSettingsXY::iXYScanModeType;
    const int mode = modSettingsXY::iXYScanModeValue;
    const int dashed = modSettingsXY::iXYDashedMethod;
    modGeneral::iKKFlag = 0;
    S.iCountXY3 = 0;
    S.iCountXY4 = 1;
    S.iSearchNum = 0;
    S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = S.iSearchVar4 = S.iSearchVar5 = 0;
    H.RunStarting();
    modXY::iXYNumOld = modXY::iXYNum;
    modXY::iXA = modXY::iXPosBegin;
    modXY::iYA = modXY::iYPosBegin;
    if (type == 2)
        H.SemiAutoStarting(0);
    if ((mode == 5 && dashed == 1) || mode == 6) {
        S.iCountXY4 = 99;
        if (mode == 6 && dashed == 2)
            H.ShowMessageOther(QStringLiteral("Move the Mouse to Where You Want to") + kCR
                               + QStringLiteral("Begin Digitizing.") + kCR
                               + QStringLiteral("Press Right Mouse Button to Start"));
        else
            H.ShowMessageOther(QStringLiteral("Move the Mouse to Where You Want to") + kCR
                               + QStringLiteral("Begin Digitizing. Hold Right Mouse Button") + kCR
                               + QStringLiteral("and Move Along Curve to Digitize.") + kCR
                               + QStringLiteral("Release Right Mouse Button to Pause"));
        statusSeen_ = false;
        H.WaitUntil([this] { return modGeneral::iKKFlag == 99 || S.iLocalExit == 1; }, -1);
        modXY::iXA = modGeneral::imVX;
        modXY::iYA = modGeneral::imVY;
        S.iCountXY4 = 1;
        modGeneral::iKKFlag = 0;
    }
    auto laySearchWindow = [this](int x, int y) {
        modGeneral::iTemp1 = x;
        modGeneral::iTemp2 = y;
        modXY::iYPosULim = modXY::iYPosULimDashed = y - modSettingsXY::iXYDashedVertWindow;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = y + modSettingsXY::iXYDashedVertWindow;
        H.ShowCrosshair5();
    };
    if (mode == 5 && dashed == 2) {
        H.HideMessageOther();
        laySearchWindow(modXY::iXPosBegin, modXY::iYPosBegin);
    }
    if (mode == 6 && dashed == 2)
        laySearchWindow(modXY::iXA, modXY::iYA);
    if (type == 2) {
        if (dashed == 1)
            H.ShowMessageOther(QStringLiteral("Hold Right Mouse Button and Move Along") + kCR
                               + QStringLiteral("Curve to Digitize.") + kCR
                               + QStringLiteral("Release Right Mouse Button to Pause"));
        H.SemiAutoStarting(1);
    }
    S.iPup = 0;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();

    auto pastEnd = [this] { return PastEnd(TestX()); };
    for (;;) {
        if (modSettingsXY::iXYSpeed > 1)
            DSDigDelay();
        const int modeNow = modSettingsXY::iXYScanModeValue;
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 1 && modXY::iPauseBarNum > 0) {
            if (modXY::iXYResolution != 1) {
                statusSeen_ = false;
                modGeneral::iMessageButton = H.MsgBox(
                    QStringLiteral("Digitizing Resolution must be set to 1 Scanner Unit to recognize Pause Bars.")
                        + kCR + kCR + QStringLiteral("Digitizing Resolution has been changed to 1 Scanner Unit."),
                    64, QStringLiteral("Digitizing Resolution"));
                modXY::iXYResolution = 1;
                H.MenuCheck();
            }
            modXY::iPauseBarHeight = 3 * modXY::iLineThickness > 5 ? 3 * modXY::iLineThickness : 5;
            for (int k = 0; k <= 9; ++k) {
                // Unplaced bars sit at (0, 0): only placed ones catch the run.
                if (modXY::iXPosPauseBar[k] == 0 && modXY::iYPosPauseBar[k] == 0)
                    continue;
                const int x = TestX(), y = TestY();
                if (x == modXY::iXPosPauseBar[k] && y >= modXY::iYPosPauseBar[k] - modXY::iPauseBarHeight
                    && y <= modXY::iYPosPauseBar[k] + modXY::iPauseBarHeight)
                    AutomaticPause(1);
            }
        }
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 2 && S.iSearchVar3 == 1) {
            AutomaticPause(1);
            S.iSearchNum = 0;
            S.iSearchVar5 = 0;
            S.iSearchVar1 = S.iSearchVar2 = S.iSearchVar3 = 0;
        }
        if (modeNow == 2 && modSettingsXY::iXYMultiLine == 3 && S.iSearchVar3 == 2)
            CrossingJump();
        if (modXY::iXYNum > 99999) {
            statusSeen_ = false;
            modGeneral::iMessageButton = H.MsgBox(
                QStringLiteral("Data Memory Full: Maximum number of digitized data points is ")
                    + QString::number(100000) + QStringLiteral(".") + kCR + kCR
                    + QStringLiteral("Save and Clear Current data from the Options Menu to continue digitizing."),
                48, QStringLiteral("Data Memory Full"));
            break;
        }
        if (S.iLocalExit == 1)
            break;
        if (modeNow != 3 && modeNow != 6 && pastEnd())
            break;
        if (modeNow == 3) {
            bool ended = false;
            CyclicReversal(ended);
            if (ended)
                break;
        }
        if (modSettingsXY::iXYCyclicReverse == 2 && S.iCountXY3 == 1 && S.iSearchVar5 == 0)
            AutomaticPause(2);
        if (modSettingsXY::iXYScanModeType == 1 && modeNow != 6 && pastEnd())
            break;
        S.iDumCTT = 0;
        S.iDumCTN = 5;
        S.iCountXY1 = 0;
        DSDigSearchAuto();
        if (S.iDFL == 1) {
            S.iDFL = 0;
            DSDigSearchDownStep();
        }
        if (S.iDFL == 2) {
            S.iDFL = 0;
            DSDigSearchUpStep();
        }
    }
    S.iCountXY4 = 0;
    modGeneral::imVX = TestX();
    modGeneral::imVY = TestY();
    H.RunEnded();
}

// ---------------------------------------------------------------- line-following step

void Engine::DSDigSearchAuto()
{
    S.iCountXY6 = 0;
    {
        const bool turbo = modSettingsXY::iXYSpeed == 0;
        const int key = (modSettingsXY::iXYScanModeType == 2 ? 4 : 0) + (modSettingsXY::iXYLineDirection == 1 ? 2 : 0)
                        + (turbo ? 1 : 0);
        if (key != statusKey_) {
            statusSeen_ = false;
            const QString middle = key & 4 ? QStringLiteral("Semi-Auto Line Follow") : QStringLiteral("Automatic Line Follow");
            statusText_ = Arrows(middle) + (turbo ? QStringLiteral(" (Turbo)") : QString());
            statusKey_ = key;
        }
        if (!statusSeen_ && H.StatusText() != statusText_) {
            H.SetStatusText(statusText_);
            if (turbo)
                H.SetTurboLabels();
        }
        statusSeen_ = true;
    }
    DSDigPixelTest();
    bool climb = IMGetPixel3();
    bool up = modSettingsXY::iXYLineSide == 1;
    for (;;) {
        if (!climb) {
            bool found = false;
            const int len = S.iDumCTN;
            for (int k = 1; k <= len; ++k) {
                Yield();
                ++S.iDumCTT;
                if (up) {
                    --modXY::iTYA;
                    ++S.iCountXY1;
                } else {
                    ++modXY::iTYA;
                    --S.iCountXY1;
                }
                RangeIfShown();
                if (S.iLocalExit == 1)
                    return;
                const int row = TestY();
                if (up) {
                    if (AtUpper(row))
                        DSDigSearchDown();
                } else if (row > modXY::iYPosLLim + 1 || row > modXY::iYPosLLimDashed + 1) {
                    DSDigSearchUp();
                }
                DSDigPixelTest();
                if (IMGetPixel3()) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                S.iDumCTN = S.iDumCTT == S.iDumCTN ? 2 * S.iDumCTT : S.iDumCTT;
                if (up) {
                    modXY::iTYA += S.iDumCTT;
                    S.iCountXY1 = -S.iDumCTT;
                } else {
                    modXY::iTYA -= S.iDumCTT;
                    S.iCountXY1 = S.iDumCTT;
                }
                RangeIfShown();
                if (S.iLocalExit == 1)
                    return;
                DSDigPixelTest();
                found = IMGetPixel3();
            }
            if (!found) {
                up = !up;
                continue;
            }
            climb = true;
        }
        // Climb to the outside row of the followed surface.
        Yield();
        DSDigPixelTest();
        if (!IMGetPixel3()) {
            climb = false;
            up = modSettingsXY::iXYLineSide != 1;
            continue;
        }
        for (;;) {
            if (AtUpper(TestY()))
                DSDigSearchDownStep();
            if (AtLower(TestY()))
                DSDigSearchUpStep();
            modXY::iTYA += modSettingsXY::iXYLineSide == 1 ? -1 : 1;
            RangeIfShown();
            if (S.iLocalExit == 1)
                return;
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        S.iCountXY6 = 1;
        break;
    }

    Yield();
    bool endOfStep = false;
    if (modSettingsXY::iXYScanModeValue == 2 && (modSettingsXY::iXYMultiLine == 2 || modSettingsXY::iXYMultiLine == 3)
        && S.iSearchNum >= 5) {
        DSDigAutoOverlap();
        if (modSettingsXY::iXYMultiLine == 2 && S.iSearchVar3 == 1)
            endOfStep = true;
        else if (modSettingsXY::iXYMultiLine == 3 && (S.iSearchVar3 == 1 || S.iSearchVar3 == 2))
            return;
        if (S.iLocalExit == 1)
            return;
    }
    if (!endOfStep && (S.iCountXY6 == 2 || S.iSearchVar4 == 1))
        endOfStep = true;

    if (!endOfStep) {
        const int side = modSettingsXY::iXYLineSide;
        if (modSettingsXY::iXYPointMethod == 2 || modSettingsXY::iXYPointMethod == 3)
            DSDigSearchMid();
        else
            modXY::iYATemp = TestY() + (side == 1 ? modXY::iLineThickness : -modXY::iLineThickness);
        modXY::iYATemp2 = TestY();
        modXY::iXATemp = TestX();

        int& r = modXY::iYATemp2;
        if (r <= modXY::iYPosULim) {
            r = modXY::iYPosULim + 1;
            S.iDFL = 1;
            endOfStep = true;
        } else if (r <= modXY::iYPosULimDashed) {
            r = modXY::iYPosULimDashed + 1;
            S.iDFL = 1;
            endOfStep = true;
        } else if (r >= modXY::iYPosLLim) {
            r = modXY::iYPosLLim - 1;
            S.iDFL = 2;
            endOfStep = true;
        } else if (r >= modXY::iYPosLLimDashed) {
            r = modXY::iYPosLLimDashed - 1;
            S.iDFL = 2;
            endOfStep = true;
        }
        if (endOfStep)
            RangeIfShown();
    }

    if (!endOfStep) {
        // Store the point.
        H.StorePoint(modXY::iXATemp, modXY::iYATemp);
        ++S.iSearchNum;
        const int type = modSettingsXY::iXYScanModeType;
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
            modGeneral::iVSDum2 = 0;
        S.iSearchX2 = modXY::iXATemp;
        S.iSearchY2 = modXY::iYATemp2;
        if (type == 2 && modSettingsXY::iXYDashedMethod == 2) {
            modGeneral::iTemp1 = modXY::iXATemp;
            modGeneral::iTemp2 = modXY::iYATemp;
            modXY::iYPosULim = modXY::iYPosULimDashed = modXY::iYATemp - modSettingsXY::iXYDashedVertWindow;
            modXY::iYPosLLim = modXY::iYPosLLimDashed = modXY::iYATemp + modSettingsXY::iXYDashedVertWindow;
            H.ShowCrosshair5();
        }

        // Slope estimate and next position.
        const int side = modSettingsXY::iXYLineSide;
        const int res = modXY::iXYResolution;
        ++S.iPup;
        if (S.iPup <= 1)
            S.iYSlopeM = 0;
        else if (modXY::iXATemp != S.iXAOld)
            S.iYSlopeM = roundInt(static_cast<double>(modXY::iYATemp2 - S.iYAOld) / (modXY::iXATemp - S.iXAOld));
        if (side == 1 && S.iYSlopeM >= 1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 0.85 * res);
        if (side == 2 && S.iYSlopeM >= 1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 1.15 * res);
        if (side == 1 && S.iYSlopeM <= -1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 1.15 * res);
        if (side == 2 && S.iYSlopeM <= -1)
            S.iYSlopeM = roundInt(S.iYSlopeM * 0.85 * res);
        if (modSettingsXY::iXYLineAlgorithm == 2)
            S.iYSlopeM = 0;
        S.iXAOld = modXY::iXATemp;
        S.iYAOld = modXY::iYATemp2;
        modXY::iXATemp += modSettingsXY::iXYLineDirection == 1 ? res : -res;
        // The predicted row counts only while it stays strictly inside both limit pairs.
        int base = modXY::iYATemp2;
        if (S.iYSlopeM != 0) {
            const int predicted = base + S.iYSlopeM;
            if (predicted > std::max(modXY::iYPosULim, modXY::iYPosULimDashed)
                && predicted < std::min(modXY::iYPosLLim, modXY::iYPosLLimDashed))
                base = predicted;
        }
        modXY::iYATemp2 = base + (side == 1 ? 2 : -2);
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1)
            modXY::iYATemp2 = S.imVYTemp;
    }

    // End of the step.
    if (S.iSearchVar4 == 1) {
        S.iSearchVar4 = 0;
        return;
    }
    modXY::iTXA = modXY::iXATemp - modXY::iXA;
    modXY::iTYA = modXY::iYATemp2 - modXY::iYA;
}

void Engine::DSDigAutoOverlap()
{
    const int keepYA = modXY::iYA, keepTYA = modXY::iTYA;
    const int s = TestY();
    const int inward = modSettingsXY::iXYLineSide == 1 ? 1 : -1;
    do {
        modXY::iTYA += inward;
        RangeIfShown();
    } while (IMGetPixel3());
    const int e = TestY();
    if (S.iSearchVar3 != 1)
        S.iSearchVar1 = S.iSearchVar2;
    S.iSearchVar2 = std::abs(e - s);
    if (!S.bSearchFlag) {
        modXY::iYA = keepYA;
        modXY::iTYA = keepTYA;
    } else {
        modXY::iYA = keepYA + keepTYA;
        modXY::iTYA = 0;
        H.View();
    }
    if (S.iSearchNum > 0 && S.iSearchVar1 >= 1) {
        const double r = static_cast<double>(S.iSearchVar2) / S.iSearchVar1;
        const bool crossed = r > 1.5 || r < 2.0 / 3.0;
        if (modSettingsXY::iXYMultiLine == 2) {
            if (crossed)
                S.iSearchVar3 = 1;
        } else if (modSettingsXY::iXYMultiLine == 3) {
            if (crossed) {
                S.iSearchVar3 = 1;
                modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
                RangeIfShown();
                if (PastEnd(TestX())) {
                    S.iLocalExit = 1;
                    return;
                }
            }
            if (S.iSearchVar3 == 1)
                S.iSearchVar3 = r > 1.5 ? 1 : 2;
        }
    }
}

void Engine::DSDigSearchMid()
{
    const int keepYA = modXY::iYA, keepTYA = modXY::iTYA;
    S.bSearchFlag = false;
    const int s = TestY();
    const int inward = modSettingsXY::iXYLineSide == 1 ? 1 : -1;
    do {
        modXY::iTYA += inward;
        RangeIfShown();
    } while (IMGetPixel3());
    const int e = TestY();
    if (modSettingsXY::iXYPointMethod == 2) {
        const int D = modXY::iYPosDivider;
        int row = std::abs(s - D) >= std::abs(e - D) ? s : e;
        if (row <= D) {
            row += modXY::iLineThickness;
            if (modSettingsXY::iXYLineSide != 1) {
                modSettingsXY::iXYLineSide = 1;
                H.MenuCheck();
            }
        }
        if (row > D) {
            row -= modXY::iLineThickness;
            if (modSettingsXY::iXYLineSide != 2) {
                modSettingsXY::iXYLineSide = 2;
                H.MenuCheck();
            }
        }
        modXY::iYATemp = row;
    } else {
        modXY::iYATemp = roundInt(0.5 * (s + e));
    }
    if (!S.bSearchFlag) {
        modXY::iYA = keepYA;
        modXY::iTYA = keepTYA;
    } else {
        modXY::iYA = keepYA + keepTYA;
        modXY::iTYA = 0;
        H.View();
    }
}

void Engine::DSDigAutoOverlapSlope()
{
    if (S.iSearchNum < 5)
        return;
    modXY::sTemp4 = modXY::sTemp5 = modXY::sTemp6 = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Image positions in double: view positions are rounded and shared by several
    // columns when the view is reduced.
    if (!H.PointImagePosition(modXY::iXYNum - 4, x0, y0) || !H.PointImagePosition(modXY::iXYNum - 1, x1, y1))
        return;
    modXY::sTemp4 = static_cast<float>(x0);
    modXY::sTemp5 = static_cast<float>(y0);
    if (std::abs(x1 - x0) < 1e-9)
        return; // no slope across one column: the jump goes flat
    modXY::sTemp6 = static_cast<float>((y1 - y0) / (x1 - x0));
}

// ---------------------------------------------------------------- vertical limit searches

bool Engine::StepSearchStart(int dir)
{
    Status(Arrows(dir > 0 ? QStringLiteral("Upper Limit/No Data/Bypass/X Step")
                          : QStringLiteral("Lower Limit/No Data/Bypass/X Step")));
    const int mode = modSettingsXY::iXYScanModeValue;
    if (mode == 6 && (modGeneral::iVSDum2 == 0 || modSettingsXY::iXYDashedMethod == 2)) {
        int& d = modSettingsXY::iXYLineDirection;
        int& side = modSettingsXY::iXYLineSide;
        d = d == 1 ? 2 : 1;
        side = side == 1 ? 2 : 1;
        modGeneral::iVSDum2 = 1;
        if (modSettingsXY::iXYSpeed != 0) {
            H.Beep();
            Status(Arrows(dir > 0 ? QStringLiteral("Contour Upper Limit... Dir/Side Changed")
                                  : QStringLiteral("Contour Lower Limit... Dir/Side Changed")));
            H.MenuCheck();
        }
        if (modSettingsXY::iXYDashedMethod == 2) {
            S.iSearchVar5 = 3;
            modXY::iXA = S.iXAOld;
            if (dir > 0)
                modXY::iYA = S.iYAOld;
            modXY::iTXA = modXY::iTYA = 0;
            modGeneral::imVX = modXY::iXA;
            modGeneral::imVY = modXY::iYA;
            H.View2();
            TogglePause();
            modGeneral::iVSDum = 0;
            S.iMouseButton = 0;
            S.iSearchVar5 = 0;
            H.HideMessageOther();
        }
    }
    modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
    RangeIfShown();
    if (mode != 6 && PastEnd(TestX())) {
        S.iLocalExit = 1;
        return false;
    }
    if (modSettingsXY::iXYScanModeType == 1 && modSettingsXY::iXYSpeed != 0)
        H.ShowCrosshair3();
    return true;
}

void Engine::VerticalSearch(int dir)
{
    // A search that meets the other limit hands over to the other step search, which runs
    // to its end and gives the pixel back to this one. The hand-offs alternate, so the
    // chain is a count: depth searches wait below the running one.
    std::int64_t depth = 0;
    bool retest = false;
    for (;;) {
        if (!retest) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            modXY::iTYA += dir;
            RangeIfShown();
            const int y = TestY();
            if (dir > 0 ? AtLower(y) : AtUpper(y)) {
                if (!StepSearchStart(-dir))
                    return;
                ++depth;
                dir = -dir;
                continue;
            }
        }
        retest = false;
        if (modSettingsXY::iXYScanModeValue != 6 && PastEnd(TestX())) {
            S.iLocalExit = 1;
            return;
        }
        DSDigPixelTest();
        if (IMGetPixel3()) {
            const int y = TestY();
            const bool accepted = dir > 0 ? !(y >= modXY::iYPosLLim && y >= modXY::iYPosLLimDashed)
                                          : !(y <= modXY::iYPosULim && y <= modXY::iYPosULimDashed);
            if (accepted) {
                if (depth == 0)
                    return;
                --depth;
                dir = -dir;
                retest = true;
            }
        }
    }
}

void Engine::DSDigSearchDownStep()
{
    if (StepSearchStart(1))
        VerticalSearch(1);
}

void Engine::DSDigSearchUpStep()
{
    if (StepSearchStart(-1))
        VerticalSearch(-1);
}

void Engine::DSDigSearchDown()
{
    Status(Arrows(QStringLiteral("Upper Limit Found... Moving Down")));
    modXY::iTYA += S.iCountXY1;
    RangeIfShown();
    modXY::iTYA += 1;
    RangeIfShown();
    S.iCountXY1 = 0;
    VerticalSearch(1);
}

void Engine::DSDigSearchUp()
{
    Status(Arrows(QStringLiteral("Lower Limit Found... Moving Up")));
    modXY::iTYA += S.iCountXY1;
    RangeIfShown();
    modXY::iTYA -= 1;
    RangeIfShown();
    S.iCountXY1 = 0;
    VerticalSearch(-1);
}

// ---------------------------------------------------------------- raster and symbol scans

void Engine::RasterStatus()
{
    const bool turbo = modSettingsXY::iXYSpeed == 0;
    const int key = 100 + (modSettingsXY::iXYScanModeValue == 8 ? 2 : 0) + (turbo ? 1 : 0);
    if (key != statusKey_) {
        statusSeen_ = false;
        statusText_ = (key & 2 ? QStringLiteral("Symbol Raster Scan") : QStringLiteral("Standard Raster Scan"))
                      + (turbo ? QStringLiteral(" (Turbo)") : QString());
        statusKey_ = key;
    }
    // Between two event passes nobody else writes the label: one look at it is enough.
    if (!statusSeen_ && H.StatusText() != statusText_) {
        H.SetStatusText(statusText_);
        if (turbo)
            H.SetTurboLabels();
    }
    statusSeen_ = true;
    S.iCountXY6 = 0;
}

bool Engine::RasterColumnPassed(int y) const
{
    return (modSettingsXY::iXYLineSide == 1 && y < modXY::iYPosURight)
        || (modSettingsXY::iXYLineSide == 2 && y > modXY::iYPosLLeft);
}

void Engine::RasterAdvance()
{
    modXY::iTYA += modSettingsXY::iXYLineSide == 1 ? -modXY::iXYResolution : modXY::iXYResolution;
    RangeIfShown();
}

void Engine::RasterChangeColumn()
{
    modXY::iTYA = (modSettingsXY::iXYLineSide == 1 ? modXY::iYPosLLeft : modXY::iYPosURight) - modXY::iYA;
    modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? modXY::iXYResolution : -modXY::iXYResolution;
    RangeIfShown();
}

bool Engine::RasterAreaDone(int x) const
{
    return (modSettingsXY::iXYLineDirection == 1 && x > modXY::iXPosURight)
        || (modSettingsXY::iXYLineDirection == 2 && x < modXY::iXPosLLeft);
}

void Engine::DSDigRaster()
{
    S.iCountXY4 = 1;
    S.iSearchVar6 = 0;
    boxes_.clear();
    mask_.clear();
    H.RunStarting();
    modXY::iXYNumOld = modXY::iXYNum;
    const int dir = modSettingsXY::iXYLineDirection, side = modSettingsXY::iXYLineSide;
    if (dir == 1 || dir == 2) {
        if (side == 1 || side == 2) {
            modXY::iXA = dir == 1 ? modXY::iXPosLLeft : modXY::iXPosURight;
            modXY::iYA = side == 1 ? modXY::iYPosLLeft : modXY::iYPosURight;
        }
    }
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
    for (;;) {
        if (modSettingsXY::iXYSpeed > 1)
            DSDigDelay();
        Yield();
        if (modXY::iXYNum > 99999) {
            statusSeen_ = false;
            modGeneral::iMessageButton = H.MsgBox(QStringLiteral("Data Memory Full: ") + kCR + kCR
                                                      + QStringLiteral("Maximum Number of Data Points = ")
                                                      + QString::number(100000) + kCR + kCR
                                                      + QStringLiteral("Save and Clear data from the Options Menu..."),
                                                  48, QStringLiteral("Data Memory Full"));
            break;
        }
        if (S.iLocalExit == 1)
            break;
        if (RasterAreaDone(TestX()))
            break;
        const bool symbols = modSettingsXY::iXYScanModeValue == 8;
        if (symbols)
            DSDigSearchRasterSymbol();
        else
            DSDigSearchRaster();
        if (symbols && S.iRasterT1 == 2) {
            TogglePause();
            modGeneral::iVSDum = 0;
        }
    }
    S.iCountXY4 = 0;
    modGeneral::imVX = TestX();
    modGeneral::imVY = TestY();
    H.RunEnded();
}

void Engine::DSDigSearchRaster()
{
    RasterStatus();
    Yield();
    for (;;) {
        if (S.iLocalExit == 1)
            return;
        RasterAdvance();
        if (RasterColumnPassed(TestY()))
            RasterChangeColumn();
        if (RasterAreaDone(TestX()))
            return;
        DSDigPixelTest();
        if (!IMGetPixel3()) {
            Yield();
            continue;
        }
        Yield();
        H.StorePoint(TestX(), TestY());
        return;
    }
}

void Engine::MarkBox(const SymbolBox& b)
{
    if (!bits_)
        return;
    if (mask_.empty()) {
        // Only pixels of the scan area are ever tested against the boxes.
        maskX0_ = std::clamp(std::min(modXY::iXPosLLeft, modXY::iXPosURight), 0, width_ - 1);
        maskY0_ = std::clamp(std::min(modXY::iYPosURight, modXY::iYPosLLeft), 0, height_ - 1);
        const int x1 = std::clamp(std::max(modXY::iXPosLLeft, modXY::iXPosURight), 0, width_ - 1);
        const int y1 = std::clamp(std::max(modXY::iYPosURight, modXY::iYPosLLeft), 0, height_ - 1);
        maskW_ = x1 - maskX0_ + 1;
        maskH_ = y1 - maskY0_ + 1;
        mask_.assign(static_cast<std::size_t>(maskW_) * maskH_, 0);
    }
    const int x1 = std::max(b.x1 - maskX0_, 0), x2 = std::min(b.x2 - maskX0_, maskW_ - 1);
    const int y1 = std::max(b.y1 - maskY0_, 0), y2 = std::min(b.y2 - maskY0_, maskH_ - 1);
    if (x2 < x1)
        return;
    for (int y = y1; y <= y2; ++y)
        std::fill_n(mask_.begin() + static_cast<std::ptrdiff_t>(y) * maskW_ + x1, x2 - x1 + 1, 1);
}

bool Engine::InBox(int x, int y) const
{
    x -= maskX0_;
    y -= maskY0_;
    if (mask_.empty() || x < 0 || y < 0 || x >= maskW_ || y >= maskH_)
        return false;
    return mask_[static_cast<std::size_t>(y) * maskW_ + x] != 0;
}

void Engine::SymbolAbort()
{
    statusSeen_ = false;
    modGeneral::iMessageButton = H.MsgBox(
        QStringLiteral("The current Symbol extends beyond the Upper/Lower Raster Scan limit.") + kCR + kCR
            + QStringLiteral("Current Symbol Aborted."),
        64, QStringLiteral("Raster Symbol Limit"));
    S.iRasterT1 = 2;
}

void Engine::DSDigSearchRasterSymbol()
{
    RasterStatus();
    // The pause forgets the boxes by clearing the count.
    if (S.iSearchVar6 < 0)
        S.iSearchVar6 = 0;
    if (static_cast<std::size_t>(S.iSearchVar6) != boxes_.size()) {
        boxes_.resize(std::min<std::size_t>(boxes_.size(), static_cast<std::size_t>(S.iSearchVar6)));
        mask_.clear();
        for (const SymbolBox& b : boxes_)
            MarkBox(b);
    }
    S.iRasterT2 = 0;
    S.iRasterT1 = 0;
    const int res = modXY::iXYResolution;
    const bool side1 = modSettingsXY::iXYLineSide == 1;
    // Sums and bounds of the gathered pixels, not a list: a symbol may hold any number.
    std::int64_t count = 0, sumX = 0, sumY = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto gather = [&](int x, int y) {
        if (count == 0) {
            minX = maxX = x;
            minY = maxY = y;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        ++count;
        sumX += x;
        sumY += y;
    };

    int yStart = 0, yEnd = 0;
    for (;;) {
        Yield();
        if (S.iLocalExit == 1)
            return;
        RasterAdvance();
        if (RasterColumnPassed(TestY())) {
            if (S.iRasterT1 == 1) {
                SymbolAbort();
                return;
            }
            RasterChangeColumn();
        }
        if (RasterAreaDone(TestX()))
            return;
        DSDigPixelTest();
        const int x = TestX(), y = TestY();
        const bool data = IMGetPixel3();
        if (data && !InBox(x, y)) {
            if (S.iRasterT1 == 0) {
                yStart = y;
                S.iRasterT1 = 1;
            }
            gather(x, y);
        }
        if (S.iRasterT1 == 1 && !data)
            break;
    }
    yEnd = TestY() + (side1 ? res : -res);
    const int resumeX = TestX(), resumeY = yEnd;

    auto backward = [&] {
        modXY::iTYA += side1 ? res : -res;
        RangeIfShown();
    };
    for (;;) {
        S.iRasterT1 = 0;
        modXY::iTYA = yStart - modXY::iYA;
        modXY::iTXA += modSettingsXY::iXYLineDirection == 1 ? res : -res;
        for (;;) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            backward();
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        yStart = TestY() + (side1 ? -res : res);
        modXY::iTYA = yEnd - modXY::iYA;
        for (;;) {
            Yield();
            if (S.iLocalExit == 1)
                return;
            RasterAdvance();
            if (RasterColumnPassed(TestY())) {
                SymbolAbort();
                return;
            }
            DSDigPixelTest();
            if (!IMGetPixel3())
                break;
        }
        yEnd = TestY() + (side1 ? res : -res);
        modXY::iTYA = yEnd - modXY::iYA + (side1 ? -res : res);
        // One test per resolution step from yEnd back to yStart.
        const int steps = std::abs(yEnd - yStart) / res + 1;
        for (int k = 0; k < steps; ++k) {
            if (S.iLocalExit == 1)
                return;
            backward();
            DSDigPixelTest();
            if (IMGetPixel3()) {
                S.iRasterT1 = 1;
                gather(TestX(), TestY());
            }
        }
        if (S.iRasterT1 != 1)
            break;
    }

    S.iRasterT2 = static_cast<int>(std::min<std::int64_t>(count, 2147483647));
    const int cx = roundInt(static_cast<double>(sumX) / static_cast<double>(count));
    const int cy = roundInt(static_cast<double>(sumY) / static_cast<double>(count));
    modXY::iTXA = cx - modXY::iXA;
    modXY::iTYA = cy - modXY::iYA;
    const SymbolBox box{minX, maxX, minY, maxY};
    boxes_.push_back(box);
    MarkBox(box);
    S.iSearchVar6 = static_cast<int>(boxes_.size());
    H.StorePoint(cx, cy);
    // Back to the symbol's first column, past its run there (any coordinate, 0 included).
    modXY::iXA = resumeX;
    modXY::iYA = resumeY;
    modXY::iTXA = modXY::iTYA = 0;
    H.View();
}

} // namespace xydig
