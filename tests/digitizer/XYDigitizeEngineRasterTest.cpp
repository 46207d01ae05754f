// Raster and symbol scans on generated shapes and symbols.
#include "XYDigitizeFixture.h"

// The scan covers columns 10 to 100 and rows 110 up to 10. At resolution 1 it has to store the 900
// pixels of the square and the lone corner pixel. At resolution 3 it meets 10 columns by 10 rows
// of the square and steps from row 11 to 8, past the lone pixel, which makes 100.
TEST_F(DigitizeEngineTest, RasterScanStoresEveryGridPixelOfAShape)
{
    QImage im(120, 120, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int y = 30; y <= 59; ++y)
        for (int x = 40; x <= 69; ++x)
            im.setPixel(x, y, qRgb(0, 0, 0));
    im.setPixel(100, 10, qRgb(0, 0, 0)); // on the far row and the far column
    useImage(im);
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 7;
    modXY::iXPosLLeft = 10;
    modXY::iYPosLLeft = 110;
    modXY::iXPosURight = 100;
    modXY::iYPosURight = 10;
    for (int res : {1, 3}) {
        SCOPED_TRACE(res);
        // The host's list and the engine's count are separate, so both are emptied before each
        // pass.
        host.points.clear();
        modXY::iXYNum = 0;
        modXY::iXYResolution = res;
        eng->DSDigRaster();
        int expected = 0;
        // Repeats the scan's path: columns to the right, rows upward, with the start pixel itself
        // left out.
        for (int x = 10; x <= 100; x += res)
            for (int y = (x == 10 ? 110 - res : 110); y >= 10; y -= res)
                expected += qRed(im.pixel(x, y)) == 0;
        EXPECT_EQ(static_cast<int>(host.points.size()), expected);
        for (const StoredPoint& p : host.points)
            EXPECT_EQ(qRed(im.pixel(p.x, p.y)), 0);
    }
}

// Five discs have to give five points, and each disc has to find one near its centre. The centres
// lie further apart than the tolerance, so together this means one point per disc.
TEST_F(DigitizeEngineTest, SymbolsGiveTheirCentres)
{
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(Qt::white);
    struct Sym {
        int cx, cy, r;
    } syms[] = {{0, 100, 4}, {60, 50, 5}, {60, 68, 5}, {150, 150, 8}, {220, 40, 3}};
    // The x >= 0 test cuts off the left half of the disc centred in column 0.
    for (const Sym& s : syms)
        for (int y = s.cy - s.r; y <= s.cy + s.r; ++y)
            for (int x = s.cx - s.r; x <= s.cx + s.r; ++x)
                if (x >= 0 && (x - s.cx) * (x - s.cx) + (y - s.cy) * (y - s.cy) <= s.r * s.r)
                    im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 8;
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 190;
    modXY::iXPosURight = 290;
    modXY::iYPosURight = 5;
    for (int res : {1, 3}) {
        SCOPED_TRACE(res);
        host.points.clear();
        modXY::iXYNum = 0;
        modXY::iXYResolution = res;
        eng->DSDigRaster();
        // The symbol in column 0 is resumed too, and the stacked pair stays two symbols.
        ASSERT_EQ(host.points.size(), std::size(syms));
        for (const Sym& s : syms) {
            bool found = false;
            for (const StoredPoint& p : host.points) {
                // Half the symbol lies outside the image at column 0: its centre moves right.
                const double ex = s.cx == 0 ? 1.7 : s.cx;
                // A half disc of radius 4 has its centre 4 x 4 / (3 pi) = 1.7 columns in, so a
                // point left at column 0 fails.
                if (std::abs(p.x - ex) <= 1.5 && std::abs(p.y - s.cy) <= 1.5)
                    found = true;
            }
            EXPECT_TRUE(found) << s.cx << "," << s.cy;
        }
    }
}

// Three runs share one engine, so the later ones clear the host's points and the count first.
TEST_F(DigitizeEngineTest, LargeSymbolsManySymbolsAndTheFarRow)
{
    modSettingsXY::iXYScanModeType = 3;
    modSettingsXY::iXYScanModeValue = 8;
    modSettingsXY::iXYSpeed = 0;
    // One symbol of 40000 pixels.
    QImage big(300, 300, QImage::Format_RGB32);
    big.fill(Qt::white);
    for (int y = 50; y < 250; ++y)
        for (int x = 60; x < 260; ++x)
            big.setPixel(x, y, qRgb(0, 0, 0));
    useImage(big);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 295;
    modXY::iXPosURight = 295;
    modXY::iYPosURight = 5;
    eng->DSDigRaster();
    ASSERT_EQ(host.points.size(), 1u);
    EXPECT_EQ(host.gathered[0], 40000);
    // Columns 60 to 259 average to 159.5; the 0.6 leaves room for rounding to a whole pixel.
    EXPECT_NEAR(host.points[0].x, 159.5, 0.6);
    EXPECT_NEAR(host.points[0].y, 149.5, 0.6);

    // 12000 symbols in one run.
    QImage many(721, 601, QImage::Format_RGB32);
    many.fill(Qt::white);
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 120; ++i)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    many.setPixel(2 + 6 * i + dx, 2 + 6 * j + dy, qRgb(0, 0, 0));
    host.points.clear();
    modXY::iXYNum = 0;
    useImage(many);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 600;
    modXY::iXPosURight = 720;
    modXY::iYPosURight = 0;
    eng->DSDigRaster();
    EXPECT_EQ(host.points.size(), 12000u);
    // This run's symbols alone: the earlier run adds nothing to the boxes.
    EXPECT_EQ(eng->Boxes().size(), 12000u);

    // A symbol over the far row: message, nothing stored, a pause.
    QImage far(100, 100, QImage::Format_RGB32);
    far.fill(Qt::white);
    for (int y = 5; y <= 15; ++y)
        for (int x = 40; x <= 45; ++x)
            far.setPixel(x, y, qRgb(0, 0, 0));
    host.points.clear();
    host.messages.clear();
    modXY::iXYNum = 0;
    useImage(far);
    modXY::iXPosLLeft = 0;
    modXY::iYPosLLeft = 95;
    modXY::iXPosURight = 95;
    // The symbol covers rows 5 to 15, so a far row of 10 cuts through it.
    modXY::iYPosURight = 10;
    eng->DSDigRaster();
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0], QStringLiteral("Raster Symbol Limit"));
    EXPECT_GE(host.pauses, 1);
}
