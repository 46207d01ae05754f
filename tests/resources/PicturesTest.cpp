// Picture getters: sizes of known pictures, one load per name, retry while the
// open yields nothing, and every listed name present among the resources.
#include <QFile>
#include <QImage>
#include <QSet>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "resources/Pictures.h"

using namespace Pictures;

namespace {

// Exercises the picture getters and the loader beneath them through a replaceable opener that
// counts how often a resource is opened and can be told to fail or to give nothing. The loader
// tests pass their own holder pixmap, which starts empty, while the getters keep their pictures
// from one test to the next, so their open counts depend on what ran before. The remaining tests
// read pixels back and compare them with the colours and shapes the program relies on.
int opens = 0;
// Makes the opener return a null pixmap, as if the resource could not be read.
bool yieldNothing = false;
// Makes the opener throw; it is tested before yieldNothing and wins if both are set.
bool failOpen = false;

// Counts first, then fails or yields nothing, so unsuccessful attempts show up in opens as well.
QPixmap countingOpener(const QString& fileName)
{
    ++opens;
    if (failOpen)
        throw std::runtime_error("open failed");
    if (yieldNothing)
        return QPixmap();
    return openFromResources(fileName);
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        opens = 0;
        yieldNothing = false;
        failOpen = false;
        // Returns the opener it replaces, which TearDown installs again so that tests outside this
        // fixture load as usual.
        previous = setOpener(&countingOpener);
    }
    void TearDown() override { setOpener(previous); }
    Opener previous = nullptr;
};

} // namespace

TEST_F(PicturesTest, KnownPicturesHaveTheSizesTheirControlsExpect)
{
    struct Case { QPixmap (*getter)(); int w, h; };
    const Case cases[] = {
        {&mnuIconHelp, 16, 16},          {&mnuIconZoom100, 16, 16},       {&mnuIconZoom10032, 32, 32},
        {&mnuIconDirLeft32a, 32, 32},    {&xySetupIconXmin, 45, 45},      {&xySetupIconULim2, 45, 32},
        {&xySetupIconDivider, 45, 21},   {&xySetupIconPause, 27, 45},     {&xySetupModeButton10a, 129, 94},
        {&gelSetupModeButtonOK2, 105, 49}, {&SetupModeHighlight, 157, 122}, {&SetupModeUnderline, 167, 9},
        {&xyMessageColors2, 288, 16},    {&gelMessageColors2, 288, 16},   {&xyMessageColors3, 181, 26},
        {&xyMessageColors4, 181, 26},    {&xySlideIcons, 172, 215},       {&gelSlideSegBoxes, 172, 215},
        {&xyTilt, 320, 300},             {&btnXYAccept2, 125, 125},       {&btnGraphLCOn, 40, 41},
        {&btnGelDensityQuantify, 85, 61}, {&btnGelResultsSaveClip, 90, 30}, {&splashZidezozgel, 550, 330},
        {&splashStartupCheck3, 45, 45},  {&demoArrow, 38, 45},            {&demoMouseCursor, 19, 26},
        {&timedate, 32, 21},             {&xyMode10, 64, 48},             {&semiArrow1, 16, 16},
        {&xyHelpLLeft, 170, 400},        {&gelMessageResults, 198, 198},  {&graphMessage, 205, 105},
    };
    for (const Case& c : cases) {
        const QPixmap pic = c.getter();
        // A missing picture ends the test here, while a wrong size is merely recorded and the loop
        // goes on to the next picture.
        ASSERT_FALSE(pic.isNull());
        EXPECT_EQ(pic.size(), QSize(c.w, c.h)) << pic.width() << "x" << pic.height();
    }
}

TEST_F(PicturesTest, PaletteStripCellsShowThePaletteInOrder)
{
    const QImage strip = xyMessageColors2().toImage();
    // Checked with ASSERT because the pixel reads below would fall outside a smaller image.
    ASSERT_EQ(strip.size(), QSize(288, 16));
    const QRgb expected[16] = {qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
                               qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
                               qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
                               qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};
    // The strip has 16 cells, each 18 pixels wide, and is sampled at the middle of each: x is 9
    // for cell 0 and 279 for cell 15, in row 8. The mask drops the alpha byte so that colours
    // alone are compared.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(strip.pixel(18 * i + 9, 8) & 0xFFFFFF, expected[i] & 0xFFFFFF) << "cell " << i;
}

TEST_F(PicturesTest, CrosshairCursorIsCentredOnItsHotSpot)
{
    const QImage cross = crosshair().toImage();
    // Column 7 is opaque near the top and row 7 near the left edge, while the corner is clear, so
    // the arms meet at (7, 7).
    EXPECT_EQ(qAlpha(cross.pixel(7, 1)), 255);
    EXPECT_EQ(qAlpha(cross.pixel(1, 7)), 255);
    EXPECT_EQ(qAlpha(cross.pixel(1, 1)), 0);
}

TEST_F(PicturesTest, SecondCallReturnsTheRetainedPictureWithoutOpening)
{
    const QPixmap first = mnuIconPrint();
    // SetUp resets the counter but not the pictures the getters hold, so this may be 0 or 1. What
    // matters is that it does not grow on the second call.
    const int afterFirst = opens;
    EXPECT_LE(afterFirst, 1); // 0 when an earlier test already loaded it
    const QPixmap second = mnuIconPrint();
    EXPECT_EQ(opens, afterFirst);
    EXPECT_FALSE(second.isNull());
    // Equal cache keys mean both pixmaps share one picture, not just equal pixels.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST_F(PicturesTest, NamesSharingAStemAreSeparatePictures)
{
    const QPixmap a = mnuIconZoom1(), b = mnuIconZoom100(), c = mnuIconZoom132(), d = mnuIconZoom10032();
    // A set drops duplicates, so four keys remain only if no two getters returned the same
    // picture.
    QSet<qint64> keys = {a.cacheKey(), b.cacheKey(), c.cacheKey(), d.cacheKey()};
    EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(c.width(), 32);
    EXPECT_EQ(a.width(), 16);
}

TEST_F(PicturesTest, EmptyOpenRetainsNothingAndTheNextCallOpensAgain)
{
    // A local holder stands in for the one a getter keeps, so the test starts unloaded whatever
    // ran before.
    QPixmap retained;
    yieldNothing = true;
    EXPECT_TRUE(loadPicture("mnuIconOpen.png", retained).isNull());
    EXPECT_TRUE(loadPicture("mnuIconOpen.png", retained).isNull());
    // An empty result is not remembered as an answer: both calls went to the opener.
    EXPECT_EQ(opens, 2);
    EXPECT_TRUE(retained.isNull());

    yieldNothing = false;
    const QPixmap found = loadPicture("mnuIconOpen.png", retained);
    EXPECT_FALSE(found.isNull());
    // The third open succeeds and fills the holder; the call after it is served from there and the
    // count stays at 3.
    EXPECT_EQ(opens, 3);
    loadPicture("mnuIconOpen.png", retained);
    EXPECT_EQ(opens, 3);
    EXPECT_EQ(retained.cacheKey(), found.cacheKey());
}

TEST_F(PicturesTest, MissingResourceYieldsNoPictureAndIsTriedAgain)
{
    QPixmap retained;
    EXPECT_TRUE(loadPicture("noSuchPicture.png", retained).isNull());
    EXPECT_TRUE(loadPicture("noSuchPicture.png", retained).isNull());
    // The real opener gives a null pixmap for an unknown name, and the loader treats that like any
    // other empty open.
    EXPECT_EQ(opens, 2);
}

TEST_F(PicturesTest, OpenErrorReachesTheCallerAndNothingIsRetained)
{
    QPixmap retained;
    failOpen = true;
    EXPECT_THROW(loadPicture("mnuIconSave.png", retained), std::runtime_error);
    // The exception left the holder untouched, so the next call is free to try again.
    EXPECT_TRUE(retained.isNull());
    failOpen = false;
    EXPECT_FALSE(loadPicture("mnuIconSave.png", retained).isNull());
    // One open that threw and one that succeeded.
    EXPECT_EQ(opens, 2);
}

TEST_F(PicturesTest, EveryListedNameHasItsResourceAndGetter)
{
    QSet<QString> seen;
    for (const PictureEntry& e : allPictures()) {
        const QString name = QString::fromLatin1(e.name);
        // Names are compared in lower case, because two files differing only in case would
        // overwrite each other on a file system that ignores it.
        EXPECT_FALSE(seen.contains(name.toLower())) << e.name << " differs from another only in case";
        seen.insert(name.toLower());
        EXPECT_TRUE(QFile::exists(":/pictures/" + name + ".png")) << e.name;
        const QPixmap pic = e.getter();
        EXPECT_FALSE(pic.isNull()) << e.name;
        // A second call must return the retained picture, which the same cache key proves for
        // every listed getter.
        EXPECT_EQ(e.getter().cacheKey(), pic.cacheKey()) << e.name;
    }
}

TEST_F(PicturesTest, ThePolarModePictureReadsOnTheGrayStatusBox)
{
    // Laid over the status box's mid-gray, a good share of its strokes must be clearly darker.
    QImage shown(64, 48, QImage::Format_RGB32);
    shown.fill(QColor(192, 192, 192));
    QPainter p(&shown);
    p.drawPixmap(0, 0, Pictures::xyMode10());
    // Painting has to end before the pixels are read.
    p.end();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        // The comparison adds 1 for each pixel darker than 120. The bare background has a gray of
        // 192 and is not counted, so what counts comes from the picture. The 150 required are
        // about 5% of the 3072 pixels.
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(row[x]) < 120;
    }
    EXPECT_GE(dark, 150);
}

TEST(PicturesResolveOverlay, EachOverlayIsAGaussianFillingItsShareOfTheBoxInItsColour)
{
    // What the resolve takes an overlay's peak to fill of its box.
    constexpr double share = 0.342;
    const struct {
        QPixmap (*getter)();
        QColor colour;
    } overlays[] = {{&gelDensityResolveRed, QColor(255, 182, 193)},
                    {&gelDensityResolveBlue, QColor(173, 216, 230)},
                    {&gelDensityResolveGreen, QColor(144, 238, 144)}};
    for (const auto& o : overlays) {
        // Converted to unpremultiplied ARGB, so the colour channels can be compared with the plain
        // colour even where the fill is translucent.
        const QImage img = o.getter().toImage().convertToFormat(QImage::Format_ARGB32);
        const int W = img.width(), H = img.height();
        ASSERT_GE(W, 60);
        ASSERT_GE(H, 40);
        // Coverage of every column, in pixels, as the fill's opacity shows it.
        int full = 0;
        for (int y = 0; y < H; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < W; ++x)
                full = std::max(full, qAlpha(row[x]));
        }
        // The peak alpha serves as the divisor below; on a very faint fill, rounding by one step
        // would distort the shares.
        ASSERT_GT(full, 64);
        std::vector<double> column(size_t(W), 0.0);
        double covered = 0;
        for (int y = 0; y < H; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < W; ++x) {
                // Opacity relative to the peak: 1 for a fully filled pixel, a fraction along the
                // smoothed edge. Summed over a column, it gives the height of the fill there in
                // pixels.
                const double c = double(qAlpha(row[x])) / full;
                column[size_t(x)] += c;
                covered += c;
                // Colour is checked at full opacity alone, since fainter pixels lose more of it to
                // premultiplied rounding.
                if (qAlpha(row[x]) == full) {
                    // Stored premultiplied: a channel may come back one off.
                    EXPECT_NEAR(qRed(row[x]), o.colour.red(), 2) << x << "," << y;
                    EXPECT_NEAR(qGreen(row[x]), o.colour.green(), 2) << x << "," << y;
                    EXPECT_NEAR(qBlue(row[x]), o.colour.blue(), 2) << x << "," << y;
                }
            }
        }
        // The fill's area over the box's area; a 100 by 50 box should hold about 1710 covered
        // pixels.
        EXPECT_NEAR(covered / (double(W) * H), share, 0.005);
        // The columns rise from the floor as one Gaussian whose sigma gives that share.
        const double sigma = share * W / std::sqrt(2 * M_PI), centre = W / 2.0;
        double worst = 0;
        for (int x = 0; x < W; ++x) {
            // The half pixel measures from the middle of each column. With a width of 100, columns
            // 49 and 50 lie 0.5 to either side of the centre, which keeps the curve symmetric.
            const double z = (x + 0.5 - centre) / sigma;
            worst = std::max(worst, std::fabs(column[size_t(x)] - H * std::exp(-z * z / 2)));
        }
        // The worst column may be off by 2% of the box height, which leaves room for edge
        // smoothing but not for another shape.
        EXPECT_LT(worst, 0.02 * H);
        // Filled from the floor up: no column is more opaque above than below.
        for (int x = 0; x < W; ++x)
            for (int y = 0; y + 1 < H; ++y)
                EXPECT_LE(qAlpha(img.pixel(x, y)), qAlpha(img.pixel(x, y + 1)) + 2) << x << "," << y;
    }
}
