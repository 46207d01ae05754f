// The engine's pixel tests on generated pixels and lines: colour types, column runs, the
// image border, intensity and filter walks, and the re-centring of the view.
#include "XYDigitizeFixture.h"

// One row of the colour table. The test below writes these fields into the shared settings, paints
// the pixel into a one-pixel image and compares IMGetPixel3 with data. Colour type picks the
// comparison; with colour type 4 the image type then picks the background rule.
struct PixelCase {
    const char* name;
    int colourType, imageType;
    QRgb pixel;
    int refR, refG, refB;   // reference channels as stored (inverted where the type inverts)
    int hue, sat, bri;      // reference HSB
    // A plain 0 works as black, because QColor::fromRgb ignores the alpha bits.
    QRgb back;
    bool data;
};

// Many rows sit in pairs around a limit, so a changed comparison sign fails a single row. Gray 25
// passes and 26 fails, which makes that limit inclusive; hue 19 passes and 20 fails, which makes
// that one exclusive. The hues come from 60 x 81 / 255 = 19 and 60 x 85 / 255 = 20, and brightness
// 204 / 255 is 80, 20 below the reference.
TEST_F(DigitizeEngineTest, ColourTestsByTypeTable)
{
    const PixelCase cases[] = {
        {"exact colour", 1, 1, qRgb(0, 0, 0), 0, 0, 0, 0, 0, 0, 0, true},
        {"one unit off", 1, 1, qRgb(0, 0, 1), 0, 0, 0, 0, 0, 0, 0, false},
        {"gray at range", 2, 2, qRgb(25, 25, 25), 255, 255, 255, 0, 0, 0, 0, true},
        {"gray past range", 2, 2, qRgb(26, 26, 26), 255, 255, 255, 0, 0, 0, 0, false},
        {"one channel past range", 2, 2, qRgb(0, 26, 0), 255, 255, 255, 0, 0, 0, 0, false},
        {"hue 19 off", 3, 3, qRgb(255, 81, 0), 0, 0, 0, 0, 100, 100, 0, true},
        {"hue 20 off", 3, 3, qRgb(255, 85, 0), 0, 0, 0, 0, 100, 100, 0, false},
        // 359 against 1: two degrees apart round the circle.
        {"hue across 360", 3, 3, qRgb(255, 0, 4), 0, 0, 0, 1, 100, 100, 0, true},
        {"hue 360 against 0", 3, 3, qRgb(255, 0, 1), 0, 0, 0, 0, 100, 100, 0, true},
        {"brightness 20 off", 3, 3, qRgb(204, 0, 0), 0, 0, 0, 0, 100, 100, 0, false},
        {"not background bw", 4, 1, qRgb(1, 1, 1), 0, 0, 0, 0, 0, 0, qRgb(0, 0, 0), true},
        {"background bw", 4, 1, qRgb(0, 0, 0), 0, 0, 0, 0, 0, 0, qRgb(0, 0, 0), false},
        {"gray background at range", 4, 2, qRgb(230, 230, 230), 0, 0, 0, 0, 0, 0, 0, false},
        {"gray data past range", 4, 2, qRgb(229, 255, 255), 0, 0, 0, 0, 0, 0, 0, true},
        {"colour sum 30", 4, 3, qRgb(10, 10, 10), 0, 0, 0, 0, 0, 0, 0, false},
        {"colour sum 31", 4, 3, qRgb(10, 10, 11), 0, 0, 0, 0, 0, 0, 0, true},
        {"image type unknown", 4, 0, qRgb(200, 10, 10), 0, 0, 0, 0, 0, 0, 0, false},
    };
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage one(1, 1, QImage::Format_RGB32);
        one.setPixel(0, 0, c.pixel);
        useImage(one);
        modSettingsXY::iXYColorType = c.colourType;
        modGeneral::iXYImageColorType = c.imageType;
        modXY::iRGB4A = c.refR;
        modXY::iRGB5A = c.refG;
        modXY::iRGB6A = c.refB;
        modXY::iHSB4A = c.hue;
        modXY::iHSB5A = c.sat;
        modXY::iHSB6A = c.bri;
        modXY::cBackColor = QColor::fromRgb(c.back);
        // The pixel under test is base plus offset, so all four parts go to 0 to hit the only
        // pixel there is.
        modXY::iXA = modXY::iYA = modXY::iTXA = modXY::iTYA = 0;
        EXPECT_EQ(eng->IMGetPixel3(), c.data);
    }
}

// The column run (the thickness walk's test) answers as IMGetPixel3 row by row and leaves the
// same globals, for every colour type, image type and filter, both answers sought, runs that
// start above the image or end below it, and a column outside it.
TEST_F(DigitizeEngineTest, ColumnRunAnswersAsThePixelTestRowByRow)
{
    const QRgb palette[] = {qRgb(0, 0, 0),     qRgb(0, 0, 1),     qRgb(20, 20, 20),   qRgb(155, 155, 155),
                            qRgb(255, 81, 0),  qRgb(255, 85, 0),  qRgb(255, 0, 4),    qRgb(204, 0, 0),
                            qRgb(230, 230, 230), qRgb(255, 255, 255), qRgb(10, 10, 11), qRgb(90, 40, 200)};
    const int kW = 5, kH = 60;
    QImage im(kW, kH, QImage::Format_RGB32);
    unsigned seed = 7;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // About one pixel in five takes a scattered colour. The others take index y / 3 + x
            // modulo 12, so column 2 has index 2 in rows 0 to 2 and index 3 in rows 3 to 5.
            seed = seed * 1103515245u + 12345u;
            // Runs of one colour with changes, as a drawn column has.
            im.setPixel(x, y, palette[((seed >> 16) % 5 == 0 ? (seed >> 8) : (y / 3 + x)) % std::size(palette)]);
        }
    useImage(im);
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::cBackColor = QColor(255, 255, 255);
    modSettingsXY::iXYGrayScaleRange = 25;
    modXY::iFilterColorAvg = 100;
    modXY::iDataLineThickness = 2;
    modXY::iGridLineThickness = 2;
    // What a pixel test leaves behind for later code. The comparison goes member by member, so
    // sGPA has to match exactly.
    struct Globals {
        int r, g, b, h, s, v;
        float gpa;
        QRgb raw;
        bool temp;
        bool operator==(const Globals&) const = default;
    };
    auto globals = [&] {
        return Globals{modXY::iRGB4, modXY::iRGB5, modXY::iRGB6, modXY::iHSB4, modXY::iHSB5, modXY::iHSB6,
                       modXY::sGPA, modXY::cRGBRaw.rgb(), run.bGetPixelTemp};
    };
    auto at = [](int x, int y) {
        modXY::iXA = x;
        modXY::iYA = y;
        modXY::iTXA = modXY::iTYA = 0;
    };
    struct Start {
        int x, y, rows;
    };
    // In order: the whole column, a stretch inside, a start 3 rows above the image, rows 52 to 66
    // of which 8 are inside, a column left of the image, and a start just below the last row.
    const Start starts[] = {{2, 0, kH}, {0, 10, 20}, {4, -3, 12}, {1, kH - 8, 15}, {-1, 5, 6}, {3, kH, 2}};
    for (int type = 1; type <= 4; ++type)
        for (int image = 1; image <= 3; ++image)
            for (int filter = 1; filter <= 4; ++filter)
                for (int setup : {0, 12})
                    for (bool want : {true, false})
                        for (const Start& st : starts) {
                            SCOPED_TRACE(testing::Message() << "type " << type << " image " << image << " filter "
                                                            << filter << " setup " << setup << " want " << want
                                                            << " from " << st.x << "," << st.y);
                            modSettingsXY::iXYColorType = type;
                            modGeneral::iXYImageColorType = image;
                            modSettingsXY::iXYGridFilter = filter;
                            modSettingsXY::iXYScanModeType = 1;
                            modGeneral::iAxisSetupCount = setup;
                            // Inverted, 235 stands for gray 20, so with range 25 type 2 takes
                            // channels from 0 to 45 and the palette holds both answers.
                            modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = type == 2 ? 235 : 230;
                            modXY::iHSB4A = 0, modXY::iHSB5A = 100, modXY::iHSB6A = 100;
                            modXY::sGPA = 120;
                            // When no row gives the wanted answer, the run has to return the row
                            // count.
                            int expected = st.rows;
                            for (int r = 0; r < st.rows; ++r) {
                                at(st.x, st.y + r);
                                if (eng->IMGetPixel3() == want) {
                                    expected = r;
                                    break;
                                }
                            }
                            const Globals after = globals();
                            // Both passes start from the same sGPA; otherwise a value left by the
                            // first could hide that the second did not write it.
                            modXY::sGPA = 120;
                            at(st.x, st.y);
                            EXPECT_EQ(eng->IMGetPixel3Run(st.rows, want), expected);
                            EXPECT_TRUE(globals() == after);
                            // Only the sums are compared: a filter may move the offset into the
                            // base, but the run has to end on its starting row, not on the row it
                            // found.
                            EXPECT_EQ(modXY::iXA + modXY::iTXA, st.x);
                            EXPECT_EQ(modXY::iYA + modXY::iTYA, st.y);
                        }
}

// One read inside comes first, so that there is a last colour: the black line pixel, whose
// channels are 0. Base 0 and offset -1 then give column -1.
TEST_F(DigitizeEngineTest, OutsideTheImageIsNoDataAndKeepsTheLastColour)
{
    useImage(curveImage(20, 20, [](double) { return 10; }, 1, false));
    modXY::iXA = 5;
    modXY::iYA = 10;
    ASSERT_TRUE(eng->IMGetPixel3());
    modXY::iXA = 0;
    modXY::iTXA = -1;
    EXPECT_FALSE(eng->IMGetPixel4(0, 0, 1));
    EXPECT_EQ(modXY::iRGB4 + modXY::iRGB5 + modXY::iRGB6, 0);
    EXPECT_EQ(modXY::sGPA, 0.0f);
    EXPECT_EQ(modXY::cRGBRaw, QColor(0, 0, 0));
    // Inside: no warning, no yield.
    modXY::iTXA = 0;
    eng->DSDigPixelTest();
    EXPECT_EQ(host.doEvents, 0);
    EXPECT_EQ(host.warnings, 0);
}

// Each block gets both answers by changing one thing: the threshold, the line length, or one pixel
// of the diagonal. The order matters, as the last block relies on colour type 1 from the one
// before.
TEST_F(DigitizeEngineTest, LineIntensityAndFilterWalks)
{
    // Filter 2: a gray level equal to the threshold is data.
    QImage im(60, 60, QImage::Format_RGB32);
    im.fill(Qt::white);
    im.setPixel(5, 5, qRgb(155, 155, 155));
    useImage(im);
    modSettingsXY::iXYGridFilter = 2;
    modSettingsXY::iXYColorType = 2;
    modXY::iFilterColorAvg = 100;
    modXY::iXA = 5;
    modXY::iYA = 5;
    EXPECT_TRUE(eng->IMGetPixel3());
    // Gray 155 inverts to 100, so raising the threshold by one turns the answer.
    modXY::iFilterColorAvg = 101;
    EXPECT_FALSE(eng->IMGetPixel3());

    // Filter 4, range 25: a row line reaching 15 pixels both ways is a grid line (share 0.4),
    // one reaching 10 is clear (0.2).
    modSettingsXY::iXYGridFilter = 4;
    modSettingsXY::iXYColorType = 1;
    for (int reach : {15, 10}) {
        QImage g(80, 80, QImage::Format_RGB32);
        g.fill(Qt::white);
        for (int x = 40 - reach; x <= 40 + reach; ++x)
            g.setPixel(x, 40, qRgb(0, 0, 0));
        useImage(g);
        modXY::iXA = 40;
        modXY::iYA = 40;
        EXPECT_EQ(eng->IMGetPixel3(), reach == 10) << reach;
        EXPECT_EQ(modXY::sTemp6, reach == 10 ? 2.0f : 1.0f);
        // Outside a line-following run the filter is the plain colour test.
        modGeneral::iAxisSetupCount = 0;
        EXPECT_TRUE(eng->IMGetPixel3());
        // Put back at once: with 0, the next reach and the filter 3 block would get the plain
        // colour test.
        modGeneral::iAxisSetupCount = 12;
    }

    // Filter 3, data 4 + grid 2: three matching pixels along a diagonal; the first in order.
    modSettingsXY::iXYGridFilter = 3;
    modXY::iDataLineThickness = 4;
    modXY::iGridLineThickness = 2;
    QImage d(40, 40, QImage::Format_RGB32);
    d.fill(Qt::white);
    for (int k = 0; k <= 3; ++k)
        d.setPixel(20 + k, 20 - k, qRgb(0, 0, 0)); // direction 2 (+1, -1)
    useImage(d);
    // 18 + 2 and 21 - 1 give (20, 20), the lower left end of the diagonal.
    modXY::iXA = 18;
    modXY::iYA = 21;
    modXY::iTXA = 2;
    modXY::iTYA = -1;
    EXPECT_TRUE(eng->IMGetPixel3());
    EXPECT_EQ(modXY::sTemp6, 2.0f);
    // The position is committed, the pixel under test unchanged.
    EXPECT_EQ(modXY::iXA, 20);
    EXPECT_EQ(modXY::iYA, 20);
    EXPECT_EQ(modXY::iTXA, 0);
    // Without its far end the diagonal has only two matching pixels after the start. The edited
    // image is handed over again because QImage copies on write.
    d.setPixel(23, 17, qRgb(255, 255, 255));
    useImage(d);
    EXPECT_FALSE(eng->IMGetPixel3());
}

// With a half width of 50 an offset of 47 stays and 48 is committed: 100 + 48 = 148 and the offset
// returns to 0, so the column under test stays the same.
TEST_F(DigitizeEngineTest, RecentringCommitsAtTheMargin)
{
    useImage(QImage(300, 300, QImage::Format_RGB32));
    modGeneral::iIMWidthHalf = 50;
    modXY::iXA = 100;
    modXY::iTXA = 47;
    eng->IMRange();
    EXPECT_EQ(modXY::iTXA, 47);
    EXPECT_FALSE(run.bSearchFlag);
    modXY::iTXA = 48;
    eng->IMRange();
    EXPECT_EQ(modXY::iXA, 148);
    EXPECT_EQ(modXY::iTXA, 0);
    EXPECT_TRUE(run.bSearchFlag);
}
