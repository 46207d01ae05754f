// The gel pixel arithmetic without the window: values, HSB, corrections, image
// classes, gray conversion, the intensity fit and path splitting.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "common/ColorHSB.h"
#include "gel/GelPixel.h"
#include "GelImages.h"

using namespace gelpixel;

namespace {

// Green and blue are set to a half and a third of red, so a value taken from another channel or
// from a gray average would miss the expected one. Red 200, for instance, becomes the pixel (200,
// 100, 66), and the cases below still expect 200 or 255 - 200 = 55.
int readGray(int red, int negative, int optical = 1)
{
    ReadMode m;
    m.colorMode = 2;
    m.negative = negative;
    m.optical = optical;
    return ReadValue(qRgb(red, red / 2, red / 3), 0, 0, m, Background{}).value;
}

} // namespace

TEST(GelPixelValue, GrayscaleAndLogarithmicScale)
{
    // The upper end is where the scale's formula runs out. 254 comes to 255.5 before rounding and
    // so to 256, which has to be clamped to 255, while 255 would need the logarithm of 0 and is
    // expected at 255 directly.
    struct Case { int red, negative, optical, expected; };
    const Case cases[] = {
        {100, 1, 1, 155}, {100, 2, 1, 100}, {200, 1, 1, 55}, {200, 2, 1, 200},
        // Logarithmic scale reads the measured value (negative image: the red channel).
        {0, 2, 2, 1},  // 0.5 before rounding, halves away from zero
        {128, 2, 2, 33}, {200, 2, 2, 71}, {253, 2, 2, 224}, {254, 2, 2, 255}, {255, 2, 2, 255},
        {255, 1, 2, 1},  // a white pixel of a positive image measures 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(readGray(c.red, c.negative, c.optical), c.expected) << c.red << " " << c.negative << " " << c.optical;
    // The scale itself gives whole levels (32.578, 71.089, 223.602 before rounding).
    EXPECT_EQ(LogOptical(128), 33);
    EXPECT_EQ(LogOptical(200), 71);
    EXPECT_EQ(LogOptical(253), 224);
}

TEST(GelPixelValue, RgbToHsbExamples)
{
    // Grays carry hue 300 with saturation 0. (255, 0, 1) lies at 359.76 degrees and rounds to 360,
    // so a hue of 360 can occur beside 0 for nearly the same red. (1, 0, 0) is fully saturated
    // although its brightness, 0.39 percent, rounds to 0.
    struct Case { int r, g, b, h, s, v; };
    const Case cases[] = {
        {255, 0, 0, 0, 100, 100},   {0, 255, 0, 120, 100, 100}, {0, 0, 255, 240, 100, 100},
        {128, 128, 128, 300, 0, 50}, {0, 0, 0, 300, 0, 0},       {255, 0, 1, 360, 100, 100},
        {200, 50, 50, 0, 75, 78},    {100, 150, 200, 210, 50, 78}, {1, 0, 0, 0, 100, 0},
    };
    for (const Case& c : cases) {
        const colorhsb::HSB h = colorhsb::RGBtoHSB(c.r, c.g, c.b);
        EXPECT_EQ(h.hue, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(h.saturation, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(h.brightness, c.v) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(GelPixelValue, HsbMatchAroundTheHueCircle)
{
    colorhsb::HSB px;
    px.saturation = 50;
    px.brightness = 50;
    // The match is saturation * brightness / divisor * 255, rounded: 50 * 50 / 10000 * 255 = 63.75
    // gives 64. The range is inclusive, so 25 degrees still matches and 26 does not, and the
    // distance is taken the shorter way round the circle.
    struct Case { int hue, ref, range, divisor; double expected; };
    const Case cases[] = {
        {100, 100, 25, 10000, 64},  // 63.75
        {126, 100, 25, 10000, 0},   // 26 degrees off
        {125, 100, 25, 10000, 64},
        {358, 2, 25, 10000, 64},    // 4 degrees apart across 0
        {2, 358, 25, 10000, 64},
        {180, 2, 25, 10000, 0},
        {100, 100, 25, 0, 64},      // a divisor never set reads 10000
        {100, 100, 25, 2500, 255},  // normalised to the pixel itself
    };
    for (const Case& c : cases) {
        px.hue = c.hue;
        EXPECT_EQ(HsbMatch(px, c.ref, c.range, c.divisor), c.expected) << c.hue << " vs " << c.ref;
    }
    // A stronger pixel than the reference is clamped by the read.
    ReadMode m;
    m.colorMode = 3;
    m.refHue = 0;
    // Full red has S = B = 100, so the match is 10000 / 2500 * 255 = 1020 and has to be cut to 255
    // by the read.
    m.hsbDivisor = 2500;  // reference S = B = 50
    EXPECT_EQ(ReadValue(qRgb(255, 0, 0), 0, 0, m, Background{}).value, 255);
    // A red band whose pixels straddle 0 degrees reads alike on both sides.
    m.hsbDivisor = 10000;
    m.refHue = 2;
    EXPECT_EQ(ReadValue(qRgb(255, 0, 8), 0, 0, m, Background{}).value, 255);  // hue 358
    EXPECT_EQ(ReadValue(qRgb(255, 8, 0), 0, 0, m, Background{}).value, 255);  // hue 2
    // While the reference is chosen nothing matches.
    m.match = false;
    // The hue and the divisor are those of the previous check, which gave 255, so the 0 comes from
    // the match flag alone.
    EXPECT_EQ(ReadValue(qRgb(255, 8, 0), 0, 0, m, Background{}).value, 0);
}

TEST(GelBackground, EveryKindOnThePartsExamples)
{
    // Kind 3 interpolates the level by row: at y = 150 it is 10 + 50 * 20 / 100 = 20, which leaves
    // 80. At y = 101 the level 10.2 is rounded to 10 before it is subtracted, which leaves 90 and
    // not 89.8.
    struct Case { const char* what; Background bg; double v; int x, y; double expected; };
    Background k2; k2.kind = 2; k2.level = 40;
    Background k3; k3.kind = 3; k3.boxReady = true; k3.top = 100; k3.bottom = 200; k3.edgeTop = 10; k3.edgeBottom = 30;
    // Kind 4 goes down both sides first and then across. At (5, 5) the left side is 20 and the
    // right side 30, so the level is 25 and 100 becomes 75.
    Background k4; k4.kind = 4; k4.boxReady = true; k4.left = 0; k4.top = 0; k4.right = 10; k4.bottom = 10;
    k4.cornerTL = 10; k4.cornerTR = 20; k4.cornerBL = 30; k4.cornerBR = 40;
    Background k5; k5.kind = 5; k5.a = -10; k5.b = 1.2f;
    // The curve is a + b v + c v squared. For 100 it gives -10 + 120 = 110, and c = 0.001 adds 10
    // more. k7 is copied from k5, so it has no quadratic part here and lands on 110 too.
    Background k6 = k5; k6.kind = 6; k6.c = 0.001f;
    Background k7 = k5; k7.kind = 7;
    // Two ways to switch a correction off: box levels that are not ready, and sampling in
    // progress. Both must hand back the value unchanged, even though the levels are filled in.
    Background idle3 = k3; idle3.boxReady = false;
    Background sampling = k2; sampling.suspended = true;
    Background k1; k1.kind = 1;
    const Case cases[] = {
        {"kind 1", k1, 100, 0, 0, 100},
        {"kind 2", k2, 100, 0, 0, 60},
        {"kind 2 floor", k2, 30, 0, 0, 0},
        {"kind 3 middle", k3, 100, 0, 150, 80},
        {"kind 3 top", k3, 100, 0, 100, 90},
        {"kind 3 bottom", k3, 100, 0, 200, 70},
        {"kind 3 level 10.2", k3, 100, 0, 101, 90},
        {"kind 3 not this box", idle3, 100, 0, 150, 100},
        {"kind 4 centre", k4, 100, 5, 5, 75},
        {"kind 4 corner", k4, 100, 0, 10, 70},
        {"kind 5", k5, 100, 0, 0, 110},
        {"kind 6 quadratic", k6, 100, 0, 0, 120},
        {"kind 7", k7, 100, 0, 0, 110},
        {"regions being sampled", sampling, 100, 0, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BackSubtract(c.v, c.x, c.y, c.bg).value, c.expected, 1e-4) << c.what;
    // Kinds 5 to 7 are left unclamped for the caller.
    EXPECT_GT(BackSubtract(250, 0, 0, k6).value, 255);
    // 250 gives -10 + 300 + 62.5 = 352.5 on the curve, and Finish brings it down to 255.
    EXPECT_EQ(Finish(BackSubtract(250, 0, 0, k6).value), 255);
}

TEST(GelBackground, FlatBoxesGetNoSubtraction)
{
    // With top equal to bottom, or left equal to right, the slope would divide by 0 and could turn
    // the value into infinity or NaN. The value must come back unchanged instead. Even the four
    // equal corners of 50 are not subtracted, so 100 stays 100.
    Background k3;
    k3.kind = 3;
    k3.boxReady = true;
    k3.top = k3.bottom = 50;
    k3.edgeTop = 10;
    k3.edgeBottom = 30;
    Background k4;
    k4.kind = 4;
    k4.boxReady = true;
    k4.left = k4.right = 20;
    k4.top = 0;
    k4.bottom = 10;
    k4.cornerTL = k4.cornerTR = k4.cornerBL = k4.cornerBR = 50;
    for (const Background& bg : {k3, k4}) {
        const Corrected c = BackSubtract(100, 20, 50, bg);
        EXPECT_TRUE(std::isfinite(c.value));
        EXPECT_EQ(c.value, 100);
        EXPECT_EQ(Finish(c.value), 100);
    }
}

TEST(GelBackground, PureBackgroundBoxSumsToAboutZero)
{
    // A noisy background of 60 +- 12 (positive image: values 195 +- 12) under kind 2
    // with the region's own level: the floored values sum far above 0 and grow
    // with the box, the values handed to the sums stay near 0.
    const QImage img = gelimages::noisyBackground(200, 200, 60, 12);
    ReadMode m;
    Background bg;
    bg.kind = 2;
    // The level is averaged over uncorrected values, because an empty Background is passed.
    // Reading with bg here would subtract a level that is still being worked out.
    const double level = RegionAverage(0, 0, 200, 200, 1, [&](int x, int y) {
        return double(ReadValue(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x], x, y, m, Background{}).value);
    });
    bg.level = int(std::round(level));
    for (int size : {50, 200}) {
        double floored = 0, sums = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // A pixel 10 below the level gives 0 in value but -10 in sum. Only with the
                // negative half kept can the noise cancel out.
                const Reading r = ReadValue(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x], x, y, m, bg);
                floored += r.value;
                sums += r.sum;
            }
        const double n = double(size) * size;
        EXPECT_GT(floored / n, 2.5) << size;   // the positive half of the noise
        // Rounding the level to a whole number can shift the mean by up to 0.5, and the limit of
        // 0.6 has to leave room for that.
        EXPECT_LT(std::fabs(sums / n), 0.6) << size;
    }
}

TEST(GelImageClass, ColourTypeOnTheDiagonal)
{
    // 1000 x 800: samples (10, 8), (20, 16) ... (990, 792).
    QImage img = gelimages::gel(1000, 800, QColor(255, 255, 255));
    // The checks build on one another, since each changed pixel stays in the image. White or black
    // samples alone give 1, a single gray sample raises that to 2 and a single coloured one to 3.
    EXPECT_EQ(TestColorType(img), 1);
    img.setPixel(500, 400, qRgb(254, 254, 254));  // one gray sample among white ones
    EXPECT_EQ(TestColorType(img), 2);
    img.setPixel(501, 400, qRgb(200, 10, 10));    // colour off the samples
    EXPECT_EQ(TestColorType(img), 2);
    img.setPixel(990, 792, qRgb(200, 10, 10));    // colour on the last sample
    EXPECT_EQ(TestColorType(img), 3);
    QImage last = gelimages::gel(1000, 800, QColor(0, 0, 0));
    last.setPixel(999, 799, qRgb(200, 10, 10));   // (1000, 800) is never read
    EXPECT_EQ(TestColorType(last), 1);
    EXPECT_EQ(TestColorType(QImage()), 0);
}

TEST(GelImageClass, PolaritySamples)
{
    // The samples are 1000 / 25 = 40 columns apart from x = 1, so the last of 25 is 1 + 24 * 40 =
    // 961. At width 1001 the next one, x = 1001, still counts as within the width and makes 26.
    const auto s1000 = NegativeSamples(1000, 800);
    ASSERT_EQ(s1000.size(), 25u);
    EXPECT_EQ(s1000.front(), QPoint(1, 1));
    EXPECT_EQ(s1000.back().x(), 961);
    const auto s1001 = NegativeSamples(1001, 800);
    ASSERT_EQ(s1001.size(), 26u);
    EXPECT_EQ(s1001.back().x(), 1001);  // outside the image: reads 0
    // Narrow images still advance and end.
    for (int w : {10, 11, 12, 13, 14}) {
        // A width below 25 divided by 25 comes to less than 1. A step of 0 would never reach the
        // end, so these widths have to advance by one column and give w samples.
        const auto s = NegativeSamples(w, 100);
        EXPECT_EQ(int(s.size()), w) << w;
    }
    // The bright count switches the polarity between 13 and 14. The thresholds below are
    // exclusive: 175 and 128 themselves are not bright, and with a second argument of 3 not even
    // 255 is.
    EXPECT_EQ(PolarityFromBrightCount(14), 2);
    EXPECT_EQ(PolarityFromBrightCount(13), 1);
    EXPECT_FALSE(IsBrightSample(175, 1));
    EXPECT_TRUE(IsBrightSample(175.5f, 1));
    EXPECT_FALSE(IsBrightSample(128, 2));
    EXPECT_TRUE(IsBrightSample(129, 2));
    EXPECT_FALSE(IsBrightSample(255, 3));
}

TEST(GelImageClass, GrayConversionKeepsGrays)
{
    // The weights must be added before rounding. The pure channels give 76, 150 and 28, which sum
    // to 254, yet white has to stay 255.
    struct Case { QRgb in; int gray; };
    const Case cases[] = {
        {qRgb(255, 255, 255), 255}, {qRgb(0, 0, 0), 0},       {qRgb(1, 1, 1), 1},
        {qRgb(2, 2, 2), 2},         {qRgb(128, 128, 128), 128}, {qRgb(254, 254, 254), 254},
        {qRgb(255, 0, 0), 76},      {qRgb(0, 255, 0), 150},    {qRgb(0, 0, 255), 28},
        {qRgb(100, 150, 200), 140},
    };
    QImage img(int(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < img.width(); ++i)
        img.setPixel(i, 0, cases[i].in);
    // constBits does not detach the image, so an unchanged pointer after the call shows that the
    // pixels were overwritten and not moved to a new buffer.
    const uchar* before = img.constBits();
    ASSERT_TRUE(ConvertToGray(img));
    EXPECT_EQ(img.constBits(), before);  // in place
    for (int i = 0; i < img.width(); ++i)
        EXPECT_EQ(img.pixel(i, 0), qRgb(cases[i].gray, cases[i].gray, cases[i].gray)) << i;
    for (int a = 0; a < 256; ++a)
        ASSERT_EQ(GrayLevel(a, a, a), a);
    // Every colour once (4096 x 4096, and an odd width).
    for (int width : {4096, 4095}) {
        // The extra row makes room for the remainder of the division. 4095 * 4097 is 16777215, one
        // pixel short of the 16777216 colours. The mask below makes the surplus pixels start again
        // at colour 0.
        QImage all(width, (1 << 24) / width + 1, QImage::Format_RGB32);
        for (int i = 0; i < all.width() * all.height(); ++i)
            reinterpret_cast<QRgb*>(all.scanLine(i / width))[i % width] = 0xFF000000u | quint32(i & 0xFFFFFF);
        ASSERT_TRUE(ConvertToGray(all));
        int wrong = 0;
        for (int i = 0; i < all.width() * all.height(); ++i) {
            // The source colour is rebuilt from the index because the conversion has already
            // overwritten it. Mismatches are counted, so a broken conversion reports one number
            // and not millions of failures.
            const QRgb in = quint32(i & 0xFFFFFF);
            const int g = GrayLevel(qRed(in), qGreen(in), qBlue(in));
            wrong += reinterpret_cast<const QRgb*>(all.constScanLine(i / width))[i % width] != qRgb(g, g, g);
        }
        EXPECT_EQ(wrong, 0) << width;
    }
    QImage none;
    EXPECT_FALSE(ConvertToGray(none));
}

TEST(GelCalibration, LeastSquaresFits)
{
    // Points are stored from index 1, and element 0 is not filled. c starts at 7 so that a write
    // to it by the two-point fit would show.
    float x[27] = {}, y[27] = {};
    float a = 0, b = 0, c = 7;
    // The background calibration: (51, 0) and (255, 255).
    x[1] = 51; y[1] = 0; x[2] = 255; y[2] = 255;
    ASSERT_TRUE(FitCalibration(x, y, 2, a, b, c));
    // The slope is 255 / (255 - 51) = 1.25 and the offset -51 * 1.25 = -63.75. Reading 102 then
    // gives 63.75, which finishes as 64.
    EXPECT_NEAR(a, -63.75, 1e-4);
    EXPECT_NEAR(b, 1.25, 1e-6);
    EXPECT_EQ(c, 7);  // a straight line leaves C alone
    Background bg;
    bg.kind = 5;
    bg.a = a;
    bg.b = b;
    EXPECT_EQ(Finish(BackSubtract(51, 0, 0, bg).value), 0);
    EXPECT_EQ(Finish(BackSubtract(255, 0, 0, bg).value), 255);
    EXPECT_EQ(Finish(BackSubtract(102, 0, 0, bg).value), 64);
    // Three points on y = 2 + 0.5 x + 0.01 x^2.
    for (int i = 1; i <= 3; ++i) {
        // The x values 40, 80 and 120 give y = 38, 106 and 206. Three points fix a parabola
        // exactly, so the fit has to return its coefficients up to single precision.
        x[i] = 40.0f * i;
        y[i] = 2 + 0.5f * x[i] + 0.01f * x[i] * x[i];
    }
    ASSERT_TRUE(FitCalibration(x, y, 3, a, b, c));
    EXPECT_NEAR(a, 2, 1e-3);
    EXPECT_NEAR(b, 0.5, 1e-4);
    EXPECT_NEAR(c, 0.01, 1e-6);
    // Equal averages fix no curve.
    x[1] = x[2] = x[3] = 90;
    // Three points on one x leave the equations without a unique solution, and so does a single
    // point. Both have to be reported as false.
    EXPECT_FALSE(FitCalibration(x, y, 3, a, b, c));
    EXPECT_FALSE(FitCalibration(x, y, 1, a, b, c));
}

TEST(GelPaths, SplitOnEitherSeparator)
{
    // The last separator of either kind ends the folder, which keeps it. A path without a
    // separator leaves both parts empty, the file name included.
    struct Case { const char* path; const char* folder; const char* file; };
    const Case cases[] = {
        {"/a/b/gel.tif", "/a/b/", "gel.tif"},
        {"C:\\x\\y.jpg", "C:\\x\\", "y.jpg"},
        {"/a\\b/c\\d.png", "/a\\b/c\\", "d.png"},
        {"gel.tif", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start with old text, so a split that leaves one of them untouched fails on
        // the cases that expect empty parts.
        QString folder = QStringLiteral("old"), file = QStringLiteral("old");
        SplitImagePath(QString::fromLatin1(c.path), folder, file);
        EXPECT_EQ(folder, QString::fromLatin1(c.folder)) << c.path;
        EXPECT_EQ(file, QString::fromLatin1(c.file)) << c.path;
    }
}
