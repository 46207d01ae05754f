// The pictures of the gel message pages as the pages use them: the palette bar's 16
// cells of 18 pixels under the markers, and the slide page's arrows inside the regions
// a click is tested against.
#include <gtest/gtest.h>

#include <QImage>
#include <map>

#include "app/formMain.h"
#include "resources/Pictures.h"
#include "widgets/SlideArrows.h"

TEST(GelMessagePictures, PaletteBarHasSixteenCellsOfEighteenPixelsInPaletteOrder)
{
    const QImage bar = Pictures::gelMessageColors2().toImage();
    ASSERT_EQ(bar.size(), QSize(288, 16));
    // A click at x picks colour x / 18: every cell shows its colour and no other's.
    for (int i = 0; i < 16; ++i) {
        const QRgb own = formMain::myQBColor(i).rgb();
        int ownPixels = 0;
        for (int x = 18 * i; x < 18 * i + 18; ++x)
            for (int y = 0; y < 16; ++y) {
                const QRgb c = bar.pixel(x, y);
                ownPixels += c == own;
                for (int j = 0; j < 16; ++j)
                    if (j != i && c == formMain::myQBColor(j).rgb() && c != bar.pixel(0, 0))
                        ADD_FAILURE() << "cell " << i << " shows colour " << j << " at " << x << ", " << y;
            }
        EXPECT_GE(ownPixels, 16 * 14) << i;
    }
}

TEST(GelMessagePictures, SlideArrowsLieOnTheRegionsTheirClicksMove)
{
    const QImage pad = Pictures::gelSlideSegBoxes().toImage();
    ASSERT_EQ(pad.size(), QSize(172, 215));
    const QRgb paper = pad.pixel(86, 20);
    auto inked = [&](int x, int y) {
        const QRgb c = pad.pixel(x, y);
        return std::abs(qRed(c) - qRed(paper)) + std::abs(qGreen(c) - qGreen(paper))
                   + std::abs(qBlue(c) - qBlue(paper))
               > 120;
    };
    // Every strongly inked pixel inside the frame belongs to an arrow whose click region
    // holds it (within a pixel of edge smoothing), or to the still centre.
    std::map<std::pair<int, int>, int> arrowPixels;  // by the shift of the region
    for (int y = 3; y < 212; ++y)
        for (int x = 3; x < 169; ++x) {
            if (!inked(x, y))
                continue;
            msgui::Slide s = msgui::slideAt(x, y);
            for (int dy = -1; dy <= 1 && s.dx == 0 && s.dy == 0; ++dy)
                for (int dx = -1; dx <= 1 && s.dx == 0 && s.dy == 0; ++dx)
                    s = msgui::slideAt(x + dx, y + dy);
            const bool centre = x >= 73 && x <= 96 && y >= 94 && y <= 117;
            if (s.dx == 0 && s.dy == 0) {
                EXPECT_TRUE(centre) << "ink outside every arrow region at " << x << ", " << y;
                continue;
            }
            ++arrowPixels[{s.dx, s.dy}];
        }
    // Each of the eight regions shows its arrow, the small ones as well as the large.
    EXPECT_EQ(arrowPixels.size(), 8u);
    for (const auto& [shift, pixels] : arrowPixels)
        EXPECT_GT(pixels, 20) << shift.first << ", " << shift.second;
}
