// The window's pixel reader against the plain pixel functions, read by read, in
// every reading mode and background kind, while the box, the levels and the
// picture change between reads.
#include <cmath>

#include "GelWindowFixture.h"

namespace {

// Random colours with every fourth pixel a gray, so both reading paths are used.
QImage mixedPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seed = 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int r = int(seed >> 24), g = int((seed >> 16) & 255), b = int((seed >> 8) & 255);
            img.setPixel(x, y, (x + y) % 4 == 0 ? qRgb(r, r, r) : qRgb(r, g, b));
        }
    return img;
}

struct Expected {
    float value;
    double sum;
};

Expected expected(QRgb p, int x, int y, const gelpixel::ReadMode& mode, const gelpixel::Background& bg)
{
    gelpixel::Corrected c = gelpixel::BackSubtract(float(gelpixel::BaseValue(p, mode)), x, y, bg);
    c.value = float(c.value);
    return {float(gelpixel::Finish(c.value)), gelpixel::SumValue(c, bg.suspended ? 1 : bg.kind)};
}

} // namespace

TEST(GelPixelValue, ShortcutRoundingMatchesTheLibrary)
{
    for (double v = -300.0; v <= 300.0; v += 0.125) {
        for (const double x : {v, v + 1e-9, v - 1e-9}) {
            EXPECT_EQ(std::signbit(gelpixel::RoundHalfAway(x)), std::signbit(std::round(x))) << x;
            EXPECT_EQ(gelpixel::RoundHalfAway(x), std::round(x)) << x;
            gelpixel::Corrected c;
            c.value = std::max(0.0, x);
            c.unfloored = x;
            for (int kind = 0; kind <= 7; ++kind) {
                const double fast = gelpixel::SumValueFast(c, kind), direct = gelpixel::SumValue(c, kind);
                EXPECT_EQ(fast, direct) << x << " kind " << kind;
                EXPECT_EQ(std::signbit(fast), std::signbit(direct)) << x << " kind " << kind;
            }
        }
    }
    for (const double x : {1e300, -1e300, std::nan("")}) {
        gelpixel::Corrected c;
        c.value = c.unfloored = x;
        EXPECT_EQ(gelpixel::SumValueFast(c, 3), gelpixel::SumValue(c, 3));
    }
    EXPECT_TRUE(std::isnan(gelpixel::RoundHalfAway(std::nan(""))));
}

TEST_F(GelWindowTest, ReaderAgreesWithThePixelFunctionsInEveryMode)
{
    formGel* w = formGel::instanceUnopened();
    const QImage picture = mixedPicture(41, 37);
    w->bmpGetPixel = picture;
    modGeneral::imScaleLeft = modGeneral::imScaleTop = 0;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 0;
    modXY::iXA = modXY::iYA = 0;
    modGeneral::iWarningTemp9 = 1;  // the grayscale warning was shown already
    modSettingsGel::iGelSatCheck = 1;
    modSettingsGel::iGelHSBRange = 40;
    modXY::iHSBVar1 = 0;
    modXY::iHSB4A = 350;
    modGel::sCalibrateLSQA = -3.5f;
    modGel::sCalibrateLSQB = 0.9f;
    modGel::sCalibrateLSQC = 0.0021f;
    w->iGelIndex = 2;
    w->iGelBackVar1 = 60;
    // Two boxes one after the other; the reads also run past their edges.
    const QRect boxes[2] = {QRect(QPoint(5, 4), QPoint(30, 25)), QRect(QPoint(12, 9), QPoint(13, 33))};

    int reads = 0;
    for (int colorMode : {2, 3})
        for (int negative : {1, 2})
            for (int optical : {1, 2})
                for (int kind = 0; kind <= 7; ++kind)
                    for (int box = 0; box < 2; ++box) {
                        modSettingsGel::iGelColorMode = colorMode;
                        modSettingsGel::iGelNegative = negative;
                        modSettingsGel::iGelOptical = optical;
                        modGel::iGelBackCorrection = kind;
                        modXY::iHSBVar2 = box == 0 ? 0 : 4321;
                        w->bSetBackgroundFlag = kind == 7 && box == 1;
                        const QRect& r = boxes[box];
                        modGel::iGelBoxLeft[2] = r.left();
                        modGel::iGelBoxTop[2] = r.top();
                        modGel::iGelBoxRight[2] = r.right();
                        modGel::iGelBoxBottom[2] = r.bottom();
                        w->iGelBackVar4 = 1;
                        w->iGelBackVar2 = 20 + 10 * box;
                        w->iGelBackVar3 = 75 - 5 * box;
                        w->sBackSubVar1 = 10.5f + box;
                        w->sBackSubVar2 = 41.25f;
                        w->sBackSubVar3 = 77.f - box;
                        w->sBackSubVar4 = 3.75f;

                        gelpixel::ReadMode mode;
                        mode.colorMode = colorMode;
                        mode.negative = negative;
                        mode.optical = optical;
                        mode.hsbRange = 40;
                        mode.refHue = 350;
                        mode.hsbDivisor = box == 0 ? 10000 : 4321;
                        gelpixel::Background bg;
                        bg.kind = kind;
                        bg.suspended = w->bSetBackgroundFlag;
                        bg.level = 60;
                        bg.boxReady = true;
                        bg.left = r.left(), bg.top = r.top(), bg.right = r.right(), bg.bottom = r.bottom();
                        bg.edgeTop = w->iGelBackVar2;
                        bg.edgeBottom = w->iGelBackVar3;
                        bg.cornerTL = w->sBackSubVar1, bg.cornerTR = w->sBackSubVar2;
                        bg.cornerBL = w->sBackSubVar3, bg.cornerBR = w->sBackSubVar4;
                        bg.a = modGel::sCalibrateLSQA, bg.b = modGel::sCalibrateLSQB, bg.c = modGel::sCalibrateLSQC;

                        for (int y = 0; y < picture.height(); y += 2)
                            for (int x = 0; x < picture.width(); ++x) {
                                modXY::iTXA = x;
                                modXY::iTYA = y;
                                w->IMGetPixel();
                                const QRgb p = picture.pixel(x, y);
                                const Expected e = expected(p, x, y, mode, bg);
                                ASSERT_EQ(modXY::sGPA, e.value) << colorMode << negative << optical << kind << box
                                                                << " at " << x << "," << y;
                                ASSERT_EQ(w->dGPASum, e.sum) << colorMode << negative << optical << kind << box
                                                             << " at " << x << "," << y;
                                ASSERT_EQ(modXY::cRGBRaw, QColor::fromRgb(p));
                                ASSERT_EQ(modXY::iRGB5, qGreen(p));
                                if (colorMode == 3) {
                                    const colorhsb::HSB h = colorhsb::RGBtoHSB(qRed(p), qGreen(p), qBlue(p));
                                    ASSERT_EQ(modXY::iHSB4, h.hue);
                                    ASSERT_EQ(modXY::iHSB6, h.brightness);
                                }
                                if (kind == 4 && !bg.suspended) {
                                    const double t = double(y - r.top()) / double(r.bottom() - r.top());
                                    ASSERT_EQ(w->sBackSubVar5,
                                              float(bg.cornerTL + double(bg.cornerBL - bg.cornerTL) * t));
                                }
                                ++reads;
                            }
                        if (colorMode == 3)
                            EXPECT_EQ(modXY::iHSBVar2, mode.hsbDivisor);
                    }
    EXPECT_EQ(reads, 2 * 2 * 2 * 8 * 2 * 19 * 41);

    // A change to the picture's pixels is read at once; outside the picture reads 0.
    modSettingsGel::iGelColorMode = 2;
    modSettingsGel::iGelNegative = 2;
    modSettingsGel::iGelOptical = 1;
    modGel::iGelBackCorrection = 1;
    modXY::iTXA = 3;
    modXY::iTYA = 4;
    w->bmpGetPixel.setPixel(3, 4, qRgb(201, 201, 201));
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 201.f);
    w->bmpGetPixel = QImage(2, 2, QImage::Format_RGB32);
    w->bmpGetPixel.fill(qRgb(9, 9, 9));
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 0.f);
    modXY::iTXA = 1;
    modXY::iTYA = 1;
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 9.f);
    modXY::iTXA = modXY::iTYA = 0;
}
