// The pixel value of every background kind on both optical scales, worked out here
// from its definition step by step (scale, rounding, correction, rounding, clamp) and
// compared with the plain reader, the window's single reads and its row reads.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GelWindowFixture.h"
#include "gel/GelPixel.h"

namespace {

struct Kind {
    int kind;
    float a, b, c;  // kinds 5 to 7
};

// Kind 2 subtracts 40; kind 3 levels 20 (top row) and 60 (bottom row); kind 4 the
// corners below, over a box from (0, 0) to (255, 1).
constexpr int kLevel = 40, kEdgeTop = 20, kEdgeBottom = 60;
constexpr float kTL = 10.f, kTR = 50.5f, kBL = 30.f, kBR = 70.f;

const Kind kKinds[] = {
    {1, 0, 0, 0},
    {2, 0, 0, 0},
    {3, 0, 0, 0},
    {4, 0, 0, 0},
    {5, -10.f, 1.2f, 0.f},
    {6, -10.f, 1.2f, 0.001f},
    {7, 3.5f, 0.9f, 0.0021f},
};

// The measured value on the chosen scale: the logarithmic one is rounded to a whole
// number before anything else happens to it.
double scaled(double measured, int optical)
{
    if (optical == 1)
        return measured;
    if (measured > 254)
        return 255;
    const double k = -46.018385143006135;  // 255 / ln(1/255)
    return std::round(std::log((255.0 - measured) / 255.0) * k + 0.5);
}

int expectedValue(double measured, int optical, const Kind& k, int x, int y)
{
    float v = float(scaled(measured, optical));  // the value is held as a Single
    auto subtract = [&](double level) {
        const double d = double(v) - level;
        v = float(d < 0 ? 0 : d);
    };
    switch (k.kind) {
    case 2:
        subtract(kLevel);
        break;
    case 3:
        subtract(std::round(kEdgeTop + (y - 0) * (double(kEdgeBottom - kEdgeTop) / double(1 - 0))));
        break;
    case 4: {
        const float left = float(kTL + double(kBL - kTL) * y), right = float(kTR + double(kBR - kTR) * y);
        subtract(std::round(left + double(right - left) * (x / 255.0)));
        break;
    }
    case 5:
    case 6:
    case 7: {
        const float ab = k.a + k.b * v;  // single precision
        v = float(double(ab) + double(k.c) * std::pow(double(v), 2.0));
        break;
    }
    default:
        break;
    }
    return int(std::clamp(std::round(double(v)), 0.0, 255.0));
}

// Row 0: the 256 grays. Row 1: reds (k, 0, 0), whose HSB match against hue 0 is
// round(round(100 k / 255) / 100 * 255); black has no hue and matches nothing.
QImage strips()
{
    QImage img(256, 2, QImage::Format_RGB32);
    for (int k = 0; k < 256; ++k) {
        img.setPixel(k, 0, qRgb(k, k, k));
        img.setPixel(k, 1, qRgb(k, 0, 0));
    }
    return img;
}

double measuredOf(int colorMode, int negative, int k)
{
    if (colorMode == 2)
        return negative == 1 ? 255 - k : k;
    if (k == 0)
        return 0;
    const double brightness = std::round(100.0 * k / 255.0);
    return std::round(100.0 * brightness / 10000.0 * 255.0);
}

} // namespace

TEST(GelPixelValue, CalibratedLogarithmicValueIsRoundedBeforeTheCurve)
{
    // Red 128 on a negative image measures 128, 32.578 on the logarithmic scale, which
    // rounds to 33; the curve -10 + 1.2 v then gives 29.6, read as 30.
    gelpixel::ReadMode m;
    m.negative = 2;
    m.optical = 2;
    gelpixel::Background bg;
    bg.kind = 5;
    bg.a = -10.f;
    bg.b = 1.2f;
    EXPECT_EQ(gelpixel::ReadValue(qRgb(128, 128, 128), 0, 0, m, bg).value, 30);
}

TEST_F(GelWindowTest, EveryKindAndScaleGivesTheValueWorkedOutStepByStep)
{
    formGel* w = formGel::instanceUnopened();
    const QImage picture = strips();
    w->bmpGetPixel = picture;
    modGeneral::imScaleLeft = modGeneral::imScaleTop = 0;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 0;
    modXY::iXA = modXY::iYA = 0;
    modGeneral::iWarningTemp9 = 1;
    modSettingsGel::iGelSatCheck = 1;
    modSettingsGel::iGelHSBRange = 25;
    modXY::iHSBVar1 = 0;
    modXY::iHSB4A = 0;
    modXY::iHSBVar2 = 10000;
    w->bSetBackgroundFlag = false;
    w->iGelIndex = 1;
    modGel::iGelBoxLeft[1] = 0;
    modGel::iGelBoxTop[1] = 0;
    modGel::iGelBoxRight[1] = 255;
    modGel::iGelBoxBottom[1] = 1;
    w->iGelBackVar1 = kLevel;
    w->iGelBackVar2 = kEdgeTop;
    w->iGelBackVar3 = kEdgeBottom;
    w->iGelBackVar4 = 1;
    w->sBackSubVar1 = kTL;
    w->sBackSubVar2 = kTR;
    w->sBackSubVar3 = kBL;
    w->sBackSubVar4 = kBR;

    for (int colorMode : {2, 3})
        for (int negative : {1, 2})
            for (int optical : {1, 2})
                for (const Kind& k : kKinds) {
                    modSettingsGel::iGelColorMode = colorMode;
                    modSettingsGel::iGelNegative = negative;
                    modSettingsGel::iGelOptical = optical;
                    modGel::iGelBackCorrection = k.kind;
                    modGel::sCalibrateLSQA = k.a;
                    modGel::sCalibrateLSQB = k.b;
                    modGel::sCalibrateLSQC = k.c;
                    gelpixel::ReadMode mode;
                    mode.colorMode = colorMode;
                    mode.negative = negative;
                    mode.optical = optical;
                    gelpixel::Background bg;
                    bg.kind = k.kind;
                    bg.level = kLevel;
                    bg.boxReady = true;
                    bg.left = 0, bg.top = 0, bg.right = 255, bg.bottom = 1;
                    bg.edgeTop = kEdgeTop, bg.edgeBottom = kEdgeBottom;
                    bg.cornerTL = kTL, bg.cornerTR = kTR, bg.cornerBL = kBL, bg.cornerBR = kBR;
                    bg.a = k.a, bg.b = k.b, bg.c = k.c;

                    const int y = colorMode == 2 ? 0 : 1;
                    std::vector<float> row(256);
                    ASSERT_EQ(w->IMGetPixelRow(y, 0, 256, row.data()), 256);
                    for (int x = 0; x < 256; ++x) {
                        const std::string where = "mode " + std::to_string(colorMode) + " negative "
                                                  + std::to_string(negative) + " optical " + std::to_string(optical)
                                                  + " kind " + std::to_string(k.kind) + " at " + std::to_string(x);
                        const double measured = measuredOf(colorMode, negative, x);
                        const int expected = expectedValue(measured, optical, k, x, y);
                        EXPECT_EQ(gelpixel::ReadValue(picture.pixel(x, y), x, y, mode, bg).value, expected) << where;
                        modXY::iTXA = x;
                        modXY::iTYA = y;
                        w->IMGetPixel();
                        EXPECT_EQ(modXY::sGPA, float(expected)) << where;
                        EXPECT_EQ(row[std::size_t(x)], float(expected)) << where;
                        if (HasFailure())
                            return;
                    }
                }
}
