// View types and scales: picture size and place, half-pixel shifts, the image/view
// mapping, scroll bars, and the colour test and conversions on real pictures.
#include <QPainter>
#include <gtest/gtest.h>

#include "image/ImagePixels.h"
#include "image/ImageView.h"
#include "support/ImageGenerators.h"

using namespace imageview;

TEST(XYViewGeometry, PictureSizeAndShiftsPerViewType)
{
    struct Case {
        int IW, IH, v;
        int priority, W, H, left, top, maxH, maxV, shiftX, shiftY;
    };
    // Panel 598 x 525 at (0, 0); scroll values 0.
    const Case cases[] = {
        {1000, 500, 1, 1, 598, 299, 0, 113, 597, 298, 0, 0},
        {1000, 500, 2, 1, 1196, 598, 0, 0, 1195, 597, 0, 1},
        {101, 100, 1, 2, 530, 525, 34, 0, 529, 524, 2, 3},
        {199, 61, 1, 1, 598, 183, 0, 171, 597, 182, 1, 1},
        {200, 101, 100, 1, 200, 101, 199, 212, 199, 100, 0, 0},
        {1000, 500, 8, 1, 4784, 2392, 0, 0, 4783, 2391, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.IW << "x" << c.IH << " view " << c.v);
        const PictureGeometry g = PictureSize({0, 0, 598, 525}, c.IW, c.IH, c.v, 0, 0);
        ASSERT_TRUE(g.changed);
        EXPECT_EQ(g.priority, c.priority);
        EXPECT_EQ(g.width, c.W);
        EXPECT_EQ(g.height, c.H);
        EXPECT_EQ(g.left, c.left);
        EXPECT_EQ(g.top, c.top);
        EXPECT_EQ(g.maxH, c.maxH);
        EXPECT_EQ(g.maxV, c.maxV);
        const Shifts s = HalfPixelShifts(c.IW, c.IH, g.width, g.height);
        EXPECT_EQ(s.x, c.shiftX);
        EXPECT_EQ(s.y, c.shiftY);
    }
    // Scroll values move a picture that does not fit; stretch leaves the picture alone.
    const PictureGeometry scrolled = PictureSize({0, 0, 598, 525}, 1000, 500, 2, 40, 30);
    EXPECT_EQ(scrolled.left, -40);
    EXPECT_EQ(scrolled.top, -30);
    EXPECT_FALSE(PictureSize({0, 0, 598, 525}, 1000, 500, -1, 0, 0).changed);
}

TEST(XYViewGeometry, ImageToViewAndBack)
{
    struct Case { int pos, imageSize, viewSize, shift, view; };
    const Case cases[] = {
        {333, 1000, 600, 0, 200},  // 199.8 rounds to 200
        {17, 200, 200, 0, 17},      // own size: no rounding
        {0, 101, 530, 2, 2},
        {100, 101, 530, 2, 527},    // 524.75 -> 525, plus the shift
        {5, 10, 80, 4, 44},         // zoom 8: the middle of the 8-pixel block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(ImageToView(c.pos, c.imageSize, c.viewSize, c.shift), c.view);
        EXPECT_EQ(ViewToImage(c.view, c.imageSize, c.viewSize, c.shift), c.pos);
    }
}

TEST(XYViewGeometry, ScrollBarsAndPictureOffsets)
{
    // Exactly as wide, lower: no bar. 5 narrower but higher: both bars.
    ScrollBars s = TestScrollBars(598, 525, 598, 400, 15, 15);
    EXPECT_FALSE(s.horizontal);
    EXPECT_FALSE(s.vertical);
    s = TestScrollBars(598, 525, 593, 600, 15, 15);
    EXPECT_TRUE(s.horizontal);
    EXPECT_TRUE(s.vertical);
    EXPECT_EQ(s.horizontalWidth, 583);
    EXPECT_EQ(s.verticalHeight, 510);
    s = TestScrollBars(598, 525, 700, 515, 15, 15);
    EXPECT_TRUE(s.vertical);

    EXPECT_EQ(ScrollValueFromCrosshair(100, 598, 1199), 0);
    EXPECT_EQ(ScrollValueFromCrosshair(5000, 598, 1199), 1199);
    EXPECT_EQ(PictureOffsetFromBar(600, 1199, 1200, 598, 0), -301);
    EXPECT_EQ(PictureOffsetFromBar(0, 0, 1, 598, 0), 0);

    EXPECT_EQ(AutoScrollStep(0, 1195, 1), 12);
    EXPECT_EQ(AutoScrollStep(0, 89, 1), 1);

    int left = 0, top = 0;
    EXPECT_TRUE(CentredLeft(false, false, 0, 598, 569, 15, &left));
    EXPECT_EQ(left, 14);
    EXPECT_FALSE(CentredLeft(true, false, 0, 598, 700, 15, &left));
    EXPECT_TRUE(CentredTop(true, false, 0, 525, 400, 15, &top));
    EXPECT_EQ(top, 55);

    EXPECT_EQ(SymbolBoxSize(25, 500, 500), 51);
    EXPECT_EQ(SymbolBoxSize(25, 250, 500), 26);
    // No image yet (size 0): the box keeps its own size instead of an infinite one.
    EXPECT_EQ(SymbolBoxSize(25, 598, 0), 51);
}

TEST(XYViewPicture, DrawsOnlyTheRegionAskedAndNeverTouchesTheRaw)
{
    QImage raw = testimages::solidImage(100, 50);
    raw.setPixel(10, 5, qRgb(0, 0, 0));
    const QImage before = raw.copy();

    ViewPicture view;
    view.create(QSize(800, 400)); // zoom 8, no 800 x 400 pixels are held
    view.drawImage(&raw);
    view.fillEllipse(QRect(80, 40, 8, 8), Qt::red, Qt::red);
    // Image pixel (10, 5) covers view pixels 80..87 x 40..47.
    const QImage part = view.render(QRect(76, 36, 16, 16));
    EXPECT_EQ(part.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(qRed(part.pixel(8, 8)), 255);
    EXPECT_EQ(raw, before);
    // Without its marks the block shows the black pixel itself.
    view.clear();
    view.drawImage(&raw);
    EXPECT_EQ(view.render(QRect(80, 40, 8, 8)).pixel(4, 4), qRgb(0, 0, 0));
}

TEST(XYViewPicture, AReducedViewKeepsThinLinesAndAnEnlargedOneSharpPixels)
{
    // A scan with 1-pixel frame lines every 37 pixels, shown at a tenth of its size.
    QImage raw = testimages::solidImage(3000, 2000);
    for (int x = 5; x < 3000; x += 37)
        for (int y = 0; y < 2000; ++y)
            raw.setPixel(x, y, qRgb(0, 0, 0));
    const QImage before = raw.copy();
    ViewPicture view;
    view.create(QSize(300, 200));
    view.drawImage(&raw);
    ASSERT_TRUE(view.reduces());
    const QImage shown = view.render(QRect(0, 0, 300, 200));
    // Every line shows as a gray column in the middle row (nearest-pixel sampling drops most).
    int missing = 0;
    for (int x = 5; x < 3000; x += 37) {
        const int col = x / 10;
        if (qGray(shown.pixel(col, 100)) > 240)
            ++missing;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(raw, before) << "the raw image stays as it was";

    // The copy is made once per scale: a second paint reuses it, a new size or a changed image remakes it.
    const qint64 made = view.reducedCopy().cacheKey();
    view.render(QRect(40, 40, 50, 50));
    EXPECT_EQ(view.reducedCopy().cacheKey(), made);
    view.create(QSize(600, 400));
    view.drawImage(&raw);
    EXPECT_EQ(view.reducedCopy().size(), QSize(600, 400));
    const qint64 remade = view.reducedCopy().cacheKey();
    raw.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(view.reducedCopy().cacheKey(), remade);

    // Enlarged: each image pixel is a block of its own colour, no blending at the edges.
    QImage small(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            small.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    view.create(QSize(40, 40));
    view.drawImage(&small);
    EXPECT_FALSE(view.reduces());
    EXPECT_TRUE(view.reducedCopy().isNull());
    const QImage big = view.render(QRect(0, 0, 40, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(big.pixel(x, y) & 0xFFFFFF, small.pixel(x / 10, y / 10) & 0xFFFFFF) << x << "," << y;
}

TEST(XYImagePixels, ColourTypeFindsACurveOffTheDiagonal)
{
    // A white chart with a red curve along the top edge: the diagonal never meets it.
    QImage chart = testimages::solidImage(400, 300);
    QPainter p(&chart);
    p.setPen(Qt::black);
    p.drawLine(10, 290, 390, 290);
    p.setPen(QColor(220, 0, 0));
    p.drawLine(300, 20, 390, 40);
    p.end();
    EXPECT_EQ(imagepixels::TestColorTypeDiagonal(chart), 1);
    EXPECT_EQ(imagepixels::TestColorType(chart), 3);

    QImage bw = testimages::solidImage(10, 10);
    bw.setPixel(7, 2, qRgb(0, 0, 0));
    EXPECT_EQ(imagepixels::TestColorType(bw), 1);
    bw.setPixel(2, 8, qRgb(128, 128, 128));
    EXPECT_EQ(imagepixels::TestColorType(bw), 2);
    bw.setPixel(9, 9, qRgb(200, 10, 10));
    EXPECT_EQ(imagepixels::TestColorType(bw), 3);
    EXPECT_EQ(imagepixels::TestColorType(QImage()), 0);
}

TEST(XYImagePixels, GrayAndBlackWhiteConversions)
{
    struct Case { QRgb in; int gray; int bw; };
    const Case cases[] = {
        {qRgb(255, 255, 255), 255, 255}, {qRgb(0, 0, 0), 0, 0}, {qRgb(127, 127, 127), 127, 0},
        {qRgb(128, 128, 128), 127, 0},   {qRgb(1, 1, 1), 0, 0},  {qRgb(129, 129, 129), 129, 255},
        {qRgb(255, 0, 0), 76, 0},        {qRgb(0, 255, 0), 150, 255},
    };
    QImage g(int(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < g.width(); ++i)
        g.setPixel(i, 0, cases[i].in);
    QImage b = g.copy();
    ASSERT_TRUE(imagepixels::ConvertToGray(g));
    ASSERT_TRUE(imagepixels::ConvertTo1Bit(b));
    for (int i = 0; i < g.width(); ++i) {
        EXPECT_EQ(g.pixel(i, 0), qRgb(cases[i].gray, cases[i].gray, cases[i].gray)) << i;
        EXPECT_EQ(b.pixel(i, 0), qRgb(cases[i].bw, cases[i].bw, cases[i].bw)) << i;
    }
    int lower = 0;
    for (int a = 0; a < 256; ++a)
        lower += imagepixels::GrayOf(a, a, a) != a;
    EXPECT_EQ(lower, 67);
    QImage none;
    EXPECT_FALSE(imagepixels::ConvertToGray(none));
}

TEST(XYImagePixels, ReadPixelAndMagnifier)
{
    QImage raw = testimages::solidImage(20, 10, QColor(200, 100, 50));
    imagepixels::PixelValue v = imagepixels::ReadPixel(raw, 19, 9, false);
    EXPECT_TRUE(v.inside);
    EXPECT_EQ(v.red, 200);
    v = imagepixels::ReadPixel(raw, 0, 0, true);
    EXPECT_EQ(v.red, 55);
    EXPECT_EQ(v.green, 155);
    EXPECT_EQ(v.blue, 205);
    EXPECT_EQ(v.darkness, 55.f);
    for (auto [c, r] : {std::pair{-1, 0}, {20, 0}, {0, -1}, {0, 10}}) {
        v = imagepixels::ReadPixel(raw, c, r, true);
        EXPECT_FALSE(v.inside);
        EXPECT_EQ(v.red + v.green + v.blue, 0);
        EXPECT_EQ(v.rgb, 0u);
        EXPECT_EQ(v.darkness, 0.f);
    }
    QImage box(190, 190, QImage::Format_ARGB32_Premultiplied);
    imagepixels::FillMagnifier(box, raw, -94, -94); // crosshair at (0, 0)
    EXPECT_EQ(box.pixel(94, 94), qRgb(200, 100, 50));
    EXPECT_EQ(qAlpha(box.pixel(93, 94)), 0);
    EXPECT_EQ(box.pixel(113, 103), qRgb(200, 100, 50));
    EXPECT_EQ(qAlpha(box.pixel(114, 94)), 0);
}
