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
    // The fixed seed gives the same picture on each run, so a failure at a given pixel can be
    // reproduced. The multiplication wraps at 32 bits, which is well defined for unsigned numbers.
    quint32 seed = 11;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The channels come from the upper 24 bits, since the lowest bits of such a generator
            // repeat after a short period.
            const int r = int(seed >> 24), g = int((seed >> 16) & 255), b = int((seed >> 8) & 255);
            img.setPixel(x, y, (x + y) % 4 == 0 ? qRgb(r, r, r) : qRgb(r, g, b));
        }
    return img;
}

// The types follow the window's globals: the value is compared with a single-precision one and the
// sum with a double. A wider value here would differ in its last digits and fail the exact
// comparisons.
struct Expected {
    float value;
    double sum;
};

// Builds the reference for one read from the plain functions, in the order base value, background,
// rounding and clamp. The sum branches off before the final clamp, because it needs the unfloored
// result.
Expected expected(QRgb p, int x, int y, const gelpixel::ReadMode& mode, const gelpixel::Background& bg)
{
    gelpixel::Corrected c = gelpixel::BackSubtract(float(gelpixel::BaseValue(p, mode)), x, y, bg);
    // The value is narrowed to single precision before Finish rounds it. A result just below a
    // half can become exactly a half in this step and round up, so leaving it out could change a
    // level by one.
    c.value = float(c.value);
    // While sampling is suspended nothing was subtracted, so the sum must follow the rule of kind
    // 1 and not that of the kind set.
    return {float(gelpixel::Finish(c.value)), gelpixel::SumValue(c, bg.suspended ? 1 : bg.kind)};
}

} // namespace

TEST(GelPixelValue, ShortcutRoundingMatchesTheLibrary)
{
    // A step of 0.125 is exact in binary, so the loop lands on the halves themselves. The
    // neighbours 1e-9 away check that values just beside a half go to the correct side.
    for (double v = -300.0; v <= 300.0; v += 0.125) {
        for (const double x : {v, v + 1e-9, v - 1e-9}) {
            // The sign is checked separately because -0.0 and 0.0 compare equal. std::round(-0.25)
            // is -0.0, and the shortcut has to give the same.
            EXPECT_EQ(std::signbit(gelpixel::RoundHalfAway(x)), std::signbit(std::round(x))) << x;
            EXPECT_EQ(gelpixel::RoundHalfAway(x), std::round(x)) << x;
            gelpixel::Corrected c;
            // The pair imitates a floored correction: for x = -3 the value is 0 while unfloored
            // keeps -3. This shows which of the two each kind takes its sum from.
            c.value = std::max(0.0, x);
            c.unfloored = x;
            for (int kind = 0; kind <= 7; ++kind) {
                const double fast = gelpixel::SumValueFast(c, kind), direct = gelpixel::SumValue(c, kind);
                EXPECT_EQ(fast, direct) << x << " kind " << kind;
                EXPECT_EQ(std::signbit(fast), std::signbit(direct)) << x << " kind " << kind;
            }
        }
    }
    // 1e300 does not fit any integer type, so a shortcut that rounds by way of an integer needs
    // another path here. NaN never equals itself, so the comparison with NaN passes only when
    // SumValue turns it into an ordinary number.
    for (const double x : {1e300, -1e300, std::nan("")}) {
        gelpixel::Corrected c;
        c.value = c.unfloored = x;
        EXPECT_EQ(gelpixel::SumValueFast(c, 3), gelpixel::SumValue(c, 3));
    }
    // EXPECT_EQ would fail on two NaN results, hence the test with isnan.
    EXPECT_TRUE(std::isnan(gelpixel::RoundHalfAway(std::nan(""))));
}

TEST_F(GelWindowTest, ReaderAgreesWithThePixelFunctionsInEveryMode)
{
    formGel* w = formGel::instanceUnopened();
    const QImage picture = mixedPicture(41, 37);
    w->bmpGetPixel = picture;
    // With the scale, half sizes and offsets at 0, the position of a read is the pixel's own
    // position in the picture. Otherwise picture.pixel(x, y) below would name a different pixel.
    modGeneral::imScaleLeft = modGeneral::imScaleTop = 0;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 0;
    modXY::iXA = modXY::iYA = 0;
    modGeneral::iWarningTemp9 = 1;  // the grayscale warning was shown already
    modSettingsGel::iGelSatCheck = 1;
    modSettingsGel::iGelHSBRange = 40;
    modXY::iHSBVar1 = 0;
    // A reference of 350 with a range of 40 covers the hues from 310 across 0 up to 30, so the
    // match has to handle the wrap round the circle.
    modXY::iHSB4A = 350;
    // The curve leaves the range at both ends: 0 gives -3.5, and 255 gives -3.5 + 229.5 + 136.6,
    // about 362.6. Both sides of the clamp are therefore reached.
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
                        // A divisor of 0 stands for one not set yet. A read in colour mode 3 has
                        // to replace it by 10000 in the global itself, which is checked after the
                        // loops over the pixels.
                        modXY::iHSBVar2 = box == 0 ? 0 : 4321;
                        // Sampling is suspended for one combination, kind 7 with the second box.
                        // The curve must then have no effect although its kind and coefficients
                        // are still set.
                        w->bSetBackgroundFlag = kind == 7 && box == 1;
                        const QRect& r = boxes[box];
                        modGel::iGelBoxLeft[2] = r.left();
                        modGel::iGelBoxTop[2] = r.top();
                        modGel::iGelBoxRight[2] = r.right();
                        modGel::iGelBoxBottom[2] = r.bottom();
                        w->iGelBackVar4 = 1;
                        // The levels change together with the box, from 20 and 75 to 30 and 70. A
                        // reader that keeps a level computed for the previous box would fail on
                        // the first rows of the next one.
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
                        // The plain functions get the divisor the window should end up with, so
                        // the unset 0 is written here as 10000.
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
                                // IMGetPixel takes its position from these two globals and leaves
                                // its results in others, so they must be set before each call and
                                // the results compared before the next one.
                                modXY::iTXA = x;
                                modXY::iTYA = y;
                                w->IMGetPixel();
                                const QRgb p = picture.pixel(x, y);
                                const Expected e = expected(p, x, y, mode, bg);
                                ASSERT_EQ(modXY::sGPA, e.value) << colorMode << negative << optical << kind << box
                                                                << " at " << x << "," << y;
                                ASSERT_EQ(w->dGPASum, e.sum) << colorMode << negative << optical << kind << box
                                                             << " at " << x << "," << y;
                                // The raw colour and its channels must stay those of the picture,
                                // whatever inversion, scale or background went into the value.
                                ASSERT_EQ(modXY::cRGBRaw, QColor::fromRgb(p));
                                ASSERT_EQ(modXY::iRGB5, qGreen(p));
                                if (colorMode == 3) {
                                    const colorhsb::HSB h = colorhsb::RGBtoHSB(qRed(p), qGreen(p), qBlue(p));
                                    ASSERT_EQ(modXY::iHSB4, h.hue);
                                    ASSERT_EQ(modXY::iHSB6, h.brightness);
                                }
                                if (kind == 4 && !bg.suspended) {
                                    // The left side's level is extrapolated beyond the box and not
                                    // held at the corner. In the first box, row 0 gives 10.5 +
                                    // 66.5 * (-4 / 21), about -2.17. The sum is formed in double
                                    // and narrowed once, which the exact comparison depends on.
                                    const double t = double(y - r.top()) / double(r.bottom() - r.top());
                                    ASSERT_EQ(w->sBackSubVar5,
                                              float(bg.cornerTL + double(bg.cornerBL - bg.cornerTL) * t));
                                }
                                ++reads;
                            }
                        if (colorMode == 3)
                            EXPECT_EQ(modXY::iHSBVar2, mode.hsbDivisor);
                    }
    // The 37 rows are read two apart, which makes 19, with 41 columns each. The count shows that
    // no combination was skipped.
    EXPECT_EQ(reads, 2 * 2 * 2 * 8 * 2 * 19 * 41);

    // A change to the picture's pixels is read at once; outside the picture reads 0.
    modSettingsGel::iGelColorMode = 2;
    // These settings make a read return the red channel as it is: no inversion, no logarithm and
    // no background. The values below can then be compared directly.
    modSettingsGel::iGelNegative = 2;
    modSettingsGel::iGelOptical = 1;
    modGel::iGelBackCorrection = 1;
    modXY::iTXA = 3;
    modXY::iTYA = 4;
    // The picture shares its pixels with the local copy, so setPixel first moves it to a buffer of
    // its own. A reader holding on to the old address would still return the former colour.
    w->bmpGetPixel.setPixel(3, 4, qRgb(201, 201, 201));
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 201.f);
    // The new picture is smaller than the position still set. (3, 4) now lies outside and must
    // read 0, not memory beyond the buffer, while (1, 1) lies inside and reads 9.
    w->bmpGetPixel = QImage(2, 2, QImage::Format_RGB32);
    w->bmpGetPixel.fill(qRgb(9, 9, 9));
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 0.f);
    modXY::iTXA = 1;
    modXY::iTYA = 1;
    w->IMGetPixel();
    EXPECT_EQ(modXY::sGPA, 9.f);
    // The position is a global that outlives the window and this test, so it is put back to 0.
    modXY::iTXA = modXY::iTYA = 0;
}

namespace {

// What a read leaves in the globals, for comparing the row reader's end with the
// reads one by one.
struct ReadState {
    // The order of the fields is the order in which readState lists its values. Most of them are
    // int, so a swapped pair would still compile and would only mislabel the output of a failure.
    float value;
    double sum;
    int txa, tya, red, green, blue, hue, saturation, brightness, divisor, marker, sat1, sat2, sat3, satWarned,
        grayWarned;
    QColor raw;
    float edge5, edge6;
    // The comparison is exact for the floating-point fields too. The row reader has to end with
    // the same bits of arithmetic as the single reads, not merely close to them.
    bool operator==(const ReadState&) const = default;
};

ReadState readState(formGel* w)
{
    return {modXY::sGPA,       w->dGPASum,       modXY::iTXA,      modXY::iTYA,          modXY::iRGB4,
            modXY::iRGB5,      modXY::iRGB6,     modXY::iHSB4,     modXY::iHSB5,         modXY::iHSB6,
            modXY::iHSBVar2,   modGeneral::iWarningTemp15,         w->iSegSatVar1,       w->iSegSatVar2,
            w->iSegSatVar3,    modGeneral::iWarningTemp10,         modGeneral::iWarningTemp9,
            modXY::cRGBRaw,    w->sBackSubVar5,  w->sBackSubVar6};
}

// Lets the test library print both states when they differ. It has to be in the namespace of
// ReadState to be found by argument-dependent lookup. The raw colour is not printed, so a
// difference there alone shows two equal lines.
std::ostream& operator<<(std::ostream& os, const ReadState& s)
{
    return os << "value " << s.value << " sum " << s.sum << " at " << s.txa << "," << s.tya << " rgb " << s.red
              << "," << s.green << "," << s.blue << " hsb " << s.hue << "," << s.saturation << "," << s.brightness
              << " divisor " << s.divisor << " marker " << s.marker << " sat " << s.sat1 << "," << s.sat2 << ","
              << s.sat3 << "," << s.satWarned << " gray " << s.grayWarned << " edges " << s.edge5 << ","
              << s.edge6;
}

// The globals a row of reads changes, put back between the two ways of reading it.
struct Mutable {
    int divisor, marker, sat1, sat2, sat3, satWarned, grayWarned;
    float edge5, edge6;
    // Takes the fields by position, so this list, the declarations above and restore have to be
    // changed together. A global left out would carry its value from the first way of reading into
    // the second.
    static Mutable of(formGel* w)
    {
        return {modXY::iHSBVar2,  modGeneral::iWarningTemp15, w->iSegSatVar1,           w->iSegSatVar2,
                w->iSegSatVar3,   modGeneral::iWarningTemp10, modGeneral::iWarningTemp9, w->sBackSubVar5,
                w->sBackSubVar6};
    }
    void restore(formGel* w) const
    {
        modXY::iHSBVar2 = divisor;
        modGeneral::iWarningTemp15 = marker;
        w->iSegSatVar1 = sat1;
        w->iSegSatVar2 = sat2;
        w->iSegSatVar3 = sat3;
        modGeneral::iWarningTemp10 = satWarned;
        modGeneral::iWarningTemp9 = grayWarned;
        w->sBackSubVar5 = edge5;
        w->sBackSubVar6 = edge6;
    }
};

// Reads row y from x0 below x1 both ways and compares the values, the sums and the
// globals left at the end. before() runs ahead of each way (scripts its dialogs).
void expectRowAsReads(formGel* w, int y, int x0, int x1, int step, const std::string& where,
                      const std::function<void()>& before = {})
{
    // The state is saved before the single reads, because they change warning flags and run
    // counts. Without the restore, a warning already shown would stay silent in the row reader and
    // the two ways could not agree.
    const Mutable start = Mutable::of(w);
    if (before)
        before();
    std::vector<float> values;
    std::vector<double> sums;
    for (int x = x0; x < x1; x += step) {
        // IMGetPixelRow takes x and y with the offsets iXA and iYA included, while IMGetPixel
        // takes its position without them. With iXA = 7, column 20 is therefore read with iTXA =
        // 13.
        modXY::iTXA = x - modXY::iXA;
        modXY::iTYA = y - modXY::iYA;
        w->IMGetPixel();
        values.push_back(modXY::sGPA);
        sums.push_back(w->dGPASum);
    }
    const ReadState one = readState(w);

    start.restore(w);
    // The single reads leave the position at the last pixel, which is also where the row reader
    // must leave it. Setting both to 77 keeps that old result from hiding a row reader that never
    // writes them.
    modXY::iTXA = modXY::iTYA = 77;
    if (before)
        before();
    // One element more than the reads is kept at -1, so a write past the end lands in it and is
    // noticed.
    std::vector<float> rowValues(values.size() + 1, -1.f);
    std::vector<double> rowSums(values.size() + 1, -1.0);
    // The return value is the number of reads, not of columns: from 20 to below 31 in steps of 3
    // it is 4, for 20, 23, 26 and 29.
    ASSERT_EQ(w->IMGetPixelRow(y, x0, x1, rowValues.data(), rowSums.data(), step), int(values.size())) << where;
    const ReadState row = readState(w);
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(rowValues[i], values[i]) << where << " read " << i;
        ASSERT_EQ(rowSums[i], sums[i]) << where << " read " << i;
        // Equal comparison accepts -0.0 for 0.0, so the sign of the sums is checked as well.
        ASSERT_EQ(std::signbit(rowSums[i]), std::signbit(sums[i])) << where << " read " << i;
    }
    EXPECT_EQ(rowValues.back(), -1.f) << where;  // nothing written past the reads
    ASSERT_EQ(row, one) << where;
}

} // namespace

TEST_F(GelWindowTest, RowReaderGivesTheReadsOneByOneInEveryMode)
{
    formGel* w = formGel::instanceUnopened();
    const QImage picture = mixedPicture(150, 23);
    w->bmpGetPixel = picture;
    // The reads' frame set off from the picture's, as the view leaves it.
    modXY::iXA = 7;
    modXY::iYA = 3;
    modGeneral::iIMWidthHalf = modGeneral::iIMHeightHalf = 5;
    // The offsets come out as 2 across and -2 down. Being different, they would expose a row
    // reader that mixes up the two directions.
    modGeneral::imScaleLeft = modXY::iXA - 5;
    modGeneral::imScaleTop = modXY::iYA - 5;
    modGeneral::iWarningTemp9 = 0;  // readout hidden: a colour pixel in grayscale mode warns of nothing
    modGel::iGelImageColorModeTemp = 3;
    modSettingsGel::iGelSatCheck = 1;
    modSettingsGel::iGelHSBRange = 40;
    modXY::iHSBVar1 = 0;
    modXY::iHSB4A = 350;
    modGel::sCalibrateLSQA = -3.5f;
    modGel::sCalibrateLSQB = 0.9f;
    modGel::sCalibrateLSQC = 0.0021f;
    w->iGelIndex = 2;
    w->iGelBackVar1 = 60;
    w->iGelBackVar4 = 1;
    // A wide box with steep corner levels (many level runs along a row; halves on its
    // top row), a narrow one and one of no width; rows run past the box and the picture.
    const QRect boxes[3] = {QRect(QPoint(3, 3), QPoint(140, 19)), QRect(QPoint(12, 9), QPoint(13, 21)),
                            QRect(QPoint(30, 1), QPoint(30, 18))};
    for (int colorMode : {2, 3})
        for (int negative : {1, 2})
            for (int optical : {1, 2})
                for (int kind = 0; kind <= 8; ++kind)
                    for (int box = 0; box < 3; ++box) {
                        modSettingsGel::iGelColorMode = colorMode;
                        modSettingsGel::iGelNegative = negative;
                        modSettingsGel::iGelOptical = optical;
                        modGel::iGelBackCorrection = kind;
                        modXY::iHSBVar2 = box == 0 ? 0 : 4321;
                        // The marker stays set once a read has raised it, so it is cleared for
                        // each combination. Otherwise a row that should raise it would find it
                        // there already.
                        modGeneral::iWarningTemp15 = 0;
                        w->bSetBackgroundFlag = kind == 7 && box == 1;
                        const QRect& r = boxes[box];
                        modGel::iGelBoxLeft[2] = r.left();
                        modGel::iGelBoxTop[2] = r.top();
                        modGel::iGelBoxRight[2] = r.right();
                        modGel::iGelBoxBottom[2] = r.bottom();
                        w->iGelBackVar2 = 20 + 10 * box;
                        w->iGelBackVar3 = 75 - 5 * box;
                        w->sBackSubVar1 = 10.5f + box;
                        // In the first box the top row climbs from 10.5 to 141.25 over 137
                        // columns, nearly one level per pixel. The bottom row falls from 77 to
                        // -23.75, so towards its right end the level is negative and subtracting
                        // it raises the value.
                        w->sBackSubVar2 = box == 0 ? 141.25f : 41.25f;
                        w->sBackSubVar3 = 77.f - box;
                        w->sBackSubVar4 = -23.75f;
                        // The rows run -1, 3, 7 and so on to 23. The first and last lie outside
                        // the 23 rows of the picture, and 3 and 19 are the top and bottom rows of
                        // the first box.
                        for (int y = -1; y <= picture.height(); y += 4)
                            for (int step : {1, 3}) {
                                const std::string where = "mode " + std::to_string(colorMode) + std::to_string(negative)
                                                          + std::to_string(optical) + " kind " + std::to_string(kind)
                                                          + " box " + std::to_string(box) + " row "
                                                          + std::to_string(y) + " step " + std::to_string(step);
                                expectRowAsReads(w, y, -4, picture.width() + 3, step, where);
                                // The short span ends at column 30, the single column of the third
                                // box, so with a step of 1 the last read falls on that column.
                                expectRowAsReads(w, y, 20, 31, step, where + " short");
                                // An ASSERT in the helper ends the helper alone. Without this
                                // check the loops would go on and repeat the failure for the
                                // remaining combinations.
                                if (HasFailure())
                                    return;
                            }
                    }
    // Corner levels beyond the tables of whole levels, and the reference colour being chosen.
    modSettingsGel::iGelColorMode = 2;
    modGel::iGelBackCorrection = 4;
    w->sBackSubVar1 = -5000.f;
    w->sBackSubVar2 = 3e9f;
    expectRowAsReads(w, 10, 0, 150, 1, "far levels");
    modSettingsGel::iGelColorMode = 3;
    modXY::iHSBVar1 = 1;
    script.allowUnexpectedMessages(2);
    expectRowAsReads(w, 10, 100, 103, 1, "choosing the reference colour");
    modXY::iHSBVar1 = 0;
    modXY::iTXA = modXY::iTYA = 0;
}

TEST_F(GelWindowTest, RowReaderWarnsWhereTheReadsOneByOneWarn)
{
    // A saturated run (value 150) in the middle of a background row, a red band and
    // dark ends; the readout shows.
    script.openFile(save(gelimages::gel(299, 250, QColor(200, 200, 200),
                                       {{QRect(100, 0, 50, 250), QColor(105, 105, 105)},
                                        {QRect(200, 0, 20, 250), QColor(200, 10, 10)},
                                        {QRect(250, 0, 49, 250), Qt::black}}), QStringLiteral("gel.png")));
    // The file and the answer are queued before instance() is called, so they are ready when the
    // form asks for them. The gel must stay in colour, or the red band would be gray and the
    // grayscale warning below would not come.
    script.answer(7, QStringLiteral("Convert to Grayscale for analysis?"));
    formGel* w = formGel::instance();
    modSettingsGel::iGelColorMode = 2;  // a colour gel read by gray intensity
    w->show();
    modXY::iXA = modXY::iYA = 0;
    w->IMView();
    modGel::iGelBackCorrection = 0;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelOptical = 2;
    modGeneral::iWarningTemp15 = 0;

    // Grayscale warning at the first red pixel, once; the logarithmic marker from the black end.
    modGeneral::iWarningTemp9 = 0;
    modGel::iGelImageColorModeTemp = 3;
    // The answer is queued once for each way of reading. The flag is 0 again before the second
    // way, so both have to show the warning themselves.
    expectRowAsReads(w, 100, 0, 299, 1, "gray warning",
                     [this] { script.answer(1, QStringLiteral("Grayscale Warning")); });
    EXPECT_EQ(modGeneral::iWarningTemp9, 1);
    // Black measures 255 - 0 = 255 on this positive image, where the logarithm would be taken of
    // 0. The columns from 250 on are the ones that raise the marker.
    EXPECT_EQ(modGeneral::iWarningTemp15, 99);

    // Saturation: box 1 of width 45 warns after 15 equal reads above 128, once.
    modSettingsGel::iGelOptical = 1;
    modSettingsGel::iGelSatCheck = 2;
    modGel::iGelProgressFlag = 10;
    modGeneral::iWarningTemp10 = 0;
    w->iGelIndex = 1;
    w->iSegSatVar1 = w->iSegSatVar2 = 0;
    // The band measures 255 - 105 = 150 and covers columns 100 to 149, so it enters the box at its
    // tenth column. The background measures 55 and is as uniform, but lies below 128 and must not
    // count as saturated.
    modGel::iGelBoxLeft[1] = 90;
    modGel::iGelBoxRight[1] = 135;
    modGel::cSegName[1] = QStringLiteral("S1");
    modGel::cGelModeText1 = QStringLiteral("Segment");
    // With a step of 2 the band still gives 18 reads inside the box, from 100 to 134, enough for
    // the warning. The run is counted in reads and not in columns.
    for (int step : {1, 2}) {
        modGeneral::iWarningTemp10 = 0;
        expectRowAsReads(w, 60, 80, 299, step, "saturation step " + std::to_string(step), [this] {
            script.answer(1, QStringLiteral("contiguous pixels all have the same Pixel Intensity value of 150."));
        });
        EXPECT_EQ(modGeneral::iWarningTemp10, 1);
    }
    // A run too short to warn leaves its count for the next row.
    modGeneral::iWarningTemp10 = 0;
    w->iSegSatVar1 = w->iSegSatVar2 = 0;
    // The span ends at column 104, so five reads fall on the band. The first starts the run and
    // the other four repeat it, which leaves the count at 4.
    expectRowAsReads(w, 61, 95, 105, 1, "short run");
    EXPECT_EQ(w->iSegSatVar2, 4);
    // No answer may be left over. A row reader that showed fewer dialogs than the single reads
    // would leave one of its queued answers here.
    EXPECT_EQ(script.pending(), 0);
    // The progress flag and the saturation setting are globals, so they are put back to keep later
    // tests from running with the check switched on.
    modGel::iGelProgressFlag = 0;
    modSettingsGel::iGelSatCheck = 1;
}
