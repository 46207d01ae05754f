// The setup-icon pictures fit the icons' geometry: each mark covers its hot spot,
// the locked pictures are visibly dimmed, and the grey arrow fits every corner.
#include <gtest/gtest.h>

#include <QImage>

#include "digitizer/XYSetupIcons.h"
#include "resources/Pictures.h"

namespace {

// Looks the name up in the compiled-in picture list and converts the match to ARGB32, the layout
// ink() needs. An unknown name gives a null image, so callers must check for that before they read
// pixels.
QImage picture(const QByteArray& name)
{
    for (const Pictures::PictureEntry& e : Pictures::allPictures())
        if (name == e.name)
            return e.getter().toImage().convertToFormat(QImage::Format_ARGB32);
    return {};
}

// The two means have different bases: alpha (0 to 255) is taken over the whole image, colour only
// over pixels that are not fully transparent.
struct Ink {
    double alpha = 0, colour = 0; // mean opacity, mean channel spread (0: grey)
};
Ink ink(const QImage& img)
{
    Ink k;
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        // Reading the row as QRgb is valid only for a 32-bit format, so an image passed here must
        // come from picture() or be converted the same way.
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            k.alpha += qAlpha(row[x]);
            if (qAlpha(row[x]) > 0) {
                const int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
                // A pixel (200, 120, 100) adds 100; equal channels add 0.
                k.colour += std::max({r, g, b}) - std::min({r, g, b});
                ++n;
            }
        }
    }
    // An empty image would divide zero by zero here, so callers rule that out first. The divisor
    // below is at least 1, which gives a fully transparent image the colour 0.
    k.alpha /= double(img.width() * img.height());
    k.colour /= std::max(n, 1);
    return k;
}

} // namespace

TEST(XYSetupIconPictures, MarksMeetTheHotSpotsAndLockedPicturesAreDimmed)
{
    using xyicons::Icon;
    for (int k = 0; k < xyicons::kIconCount; ++k) {
        const xyicons::IconInfo& f = xyicons::info(Icon(k));
        const QImage normal = picture(f.picture);
        ASSERT_FALSE(normal.isNull()) << f.picture;
        const xyicons::Pt h = f.hotSpot;
        // pixel() needs a coordinate inside the image, so this must come before the opacity check.
        ASSERT_TRUE(normal.valid(int(h.x), int(h.y))) << f.picture;
        EXPECT_GE(qAlpha(normal.pixel(int(h.x), int(h.y))), 100) << f.picture << " at its hot spot";
        if (!f.lockable)
            continue;
        const QImage locked = picture(QByteArray(f.picture) + "2");
        // Equal sizes also rule out a missing locked picture, since a null image has size 0 x 0.
        ASSERT_EQ(locked.size(), normal.size()) << f.picture;
        const Ink a = ink(normal), b = ink(locked);
        // Dimmed means under 60 percent of the normal opacity: a normal mean of 50 needs a locked
        // mean below 30.
        EXPECT_LT(b.alpha, a.alpha * 0.6) << f.picture;
        EXPECT_LT(b.colour, 2.0) << f.picture;
        EXPECT_GT(a.colour, 20.0) << f.picture;
    }
}

TEST(XYSetupIconPictures, TheArrowIsGreyAndFitsEveryCorner)
{
    const QImage arrow = picture("xySetupIconArrow");
    ASSERT_FALSE(arrow.isNull());
    EXPECT_LE(arrow.width(), 16);
    EXPECT_LE(arrow.height(), 16);
    const Ink k = ink(arrow);
    EXPECT_GT(k.alpha, 40.0);
    EXPECT_LT(k.colour, 2.0);
    // The tightest corner: the divider's 21-high canvas takes it 16 from its bottom.
    EXPECT_LE(arrow.height(), 21 - 5);
}
