// The digitizing window loads every image type through the file chooser; refusals
// leave the current image, its names, points and setup as they were.
#include <QDir>
#include <QFile>

#include "common/modXY.h"
#include "support/ImageFixtures.h"
#include "digitizer/XYImageWindowTest.h"
#include "support/ImageGenerators.h"

namespace {

// Drives the window's load path with scripted answers and checks the shared state it leaves in
// modGeneral and modXY. Each test starts from a directory holding both sets of graph files;
// answers are queued before the load that consumes them. A successful load gives 0, a cancelled or
// refused one 1, and after a refusal the tests compare the image, names and points with those of
// the last good load.
class ImageLoadWindowTest : public XYImageWindowTest {
protected:
    void SetUp() override
    {
        XYImageWindowTest::SetUp();
        fixtures::writeQtFormats(dir.path());
        fixtures::copyCommittedFixtures(dir.path());
    }

    QString writeImage(const QString& name, int width, int height)
    {
        // The content is PNG whatever ending the name has.
        testimages::solidImage(width, height).save(path(name), "PNG");
        return path(name);
    }
};

} // namespace

TEST_F(ImageLoadWindowTest, EveryListedTypeOpens)
{
    struct Case { const char* file; int width, height, colourType; };
    // The PDF alone has another size, since a page gets its pixels only when it is rendered; 417 x
    // 313 keeps nearly the same 4:3 shape. graph.img alone expects colour type 1.
    const Case cases[] = {
        {"graph.png", 64, 48, 3}, {"graph.bmp", 64, 48, 3}, {"graph.tif", 64, 48, 3},
        {"graph.gif", 64, 48, 3}, {"graph-2pages.tif", 64, 48, 3}, {"graph.pcx", 64, 48, 3},
        {"graph.pict", 64, 48, 3}, {"graph.tga", 64, 48, 3}, {"graph.jp2", 64, 48, 3},
        {"graph.img", 64, 48, 1}, {"graph.pdf", 417, 313, 3}, {"graph.jpg", 64, 48, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(loadNew(path(QString::fromLatin1(c.file))), 0);
        EXPECT_TRUE(w->bImageLoaded);
        EXPECT_EQ(modGeneral::iImageWidth, c.width);
        EXPECT_EQ(modGeneral::iImageHeight, c.height);
        EXPECT_EQ(modGeneral::iXYImageColorType, c.colourType);
        EXPECT_EQ(modGeneral::cImageNameXYShort, QString::fromLatin1(c.file));
        EXPECT_EQ(modGeneral::cImageNameXYPath, QDir(dir.path()).absolutePath() + QLatin1Char('/'));
        // These two are the same for each case, the larger PDF included, so they must not follow
        // the picture's size.
        EXPECT_EQ(modGeneral::iIMWidth, 188);
        EXPECT_EQ(modGeneral::iIMWidthHalf, 94);
        EXPECT_GT(w->iHorizontalResolution, 0);
    }
    // Checked after the loop, so a message from any one of the loads fails here.
    EXPECT_TRUE(script.messages().empty());
    // The chooser offers every listed type.
    const ScriptedUi::Request& chooser = script.log().front();
    EXPECT_EQ(chooser.kind, ScriptedUi::Kind::OpenFile);
    EXPECT_EQ(chooser.text, QStringLiteral("Open Image File to Digitize"));
    for (const char* ext : {"*.jpg", "*.png", "*.pdf", "*.jp2", "*.pict", "*.tif", "*.bmp", "*.tga", "*.gif",
                            "*.pcx", "*.img"})
        EXPECT_TRUE(chooser.title.contains(QLatin1String(ext))) << ext;
    // The fit view was applied: the picture fills the panel's width.
    EXPECT_EQ(modGeneral::iPanelWidth, 598);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Open Image File"));
}

TEST_F(ImageLoadWindowTest, TruncatedFilesAreRefusedAndLeaveEverythingAsItWas)
{
    ASSERT_EQ(loadNew(path(QStringLiteral("graph.png"))), 0);
    // QImage shares pixels and detaches on writing, so this copy still holds graph.png if the
    // window later changes its own image.
    const QImage current = w->bmpGetPixel;
    const QString name = modGeneral::cImageNameXY;
    // Values set after the load, so that a reset shows: a new image sets iXYNum to 0, which would
    // replace this 7.
    modXY::iXYNum = 7;
    modXY::iXPosXmin = 12;
    modGeneral::iXYImageColorTypeTemp = 2;

    for (const char* file : {"graph.png", "graph.jpg", "graph.tif", "graph.bmp", "graph.gif", "graph.pcx",
                             "graph.pict", "graph.tga", "graph.jp2", "graph.img", "graph.pdf"}) {
        SCOPED_TRACE(file);
        QFile whole(path(QString::fromLatin1(file)));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QString cut = path(QStringLiteral("cut-") + QString::fromLatin1(file));
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The first half keeps the start of the file, so the type can still look right while the
        // data end early.
        out.write(whole.readAll().left(int(whole.size() / 2)));
        // Closing flushes QFile's buffer; without it the loader could read a shorter file than
        // intended.
        out.close();

        EXPECT_EQ(loadNew(cut, 1, QStringLiteral("Load Image")), 1);
        const auto msgs = script.messages();
        // Stops the test here because back() on an empty list is undefined.
        ASSERT_FALSE(msgs.empty());
        EXPECT_TRUE(msgs.back().text.startsWith(QStringLiteral("Caution! No image loaded...")));
        EXPECT_EQ(msgs.back().code, 48);
        EXPECT_EQ(modGeneral::cImageNameXY, name);
        EXPECT_EQ(w->bmpGetPixel, current);
        EXPECT_EQ(modXY::iXYNum, 7);
        EXPECT_EQ(modXY::iXPosXmin, 12);
        EXPECT_EQ(modGeneral::iXYImageColorTypeTemp, 2);
        EXPECT_EQ(modGeneral::iImageWidth, 64);
    }
}

TEST_F(ImageLoadWindowTest, SizeRules)
{
    const QString small = QStringLiteral("Unable to read image or image too small...");
    // Either side alone is enough to refuse: 9 fails beside 500, while 10 x 10 passes.
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("thin.png"), 9, 500), 1, small), 1);
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("flat.png"), 500, 9), 1, small), 1);
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("ten.png"), 10, 10)), 0);

    // 32000 is still a usual size: no caution.
    const size_t before = script.messages().size();
    // The two refusals above already left messages, so the count is compared instead of expecting
    // an empty list.
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("edge.png"), 32000, 10)), 0);
    EXPECT_EQ(script.messages().size(), before);
    EXPECT_EQ(modGeneral::iImageWidth, 32000);
    // One pixel over 32000 on either side raises the question, which names width before height.
    // Answer 2 cancels and the load reports 1.
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("tall.png"), 10, 32001), 2, QStringLiteral("(10 x 32001)")), 1);
    EXPECT_EQ(loadNew(writeImage(QStringLiteral("wide.png"), 32001, 10), 2, QStringLiteral("(32001 x 10)")), 1);
    EXPECT_EQ(modGeneral::iImageWidth, 32000) << "a refused image leaves the current one";
    // The last message is the question about wide.png; it carries 49, where the refusal of a
    // truncated file carries 48.
    EXPECT_EQ(script.messages().back().code, 49);
    // The same file again, now answered with 1: the load goes through and the width becomes 32001.
    EXPECT_EQ(loadNew(path(QStringLiteral("wide.png")), 1, QStringLiteral("very large image")), 0);
    EXPECT_EQ(modGeneral::iImageWidth, 32001);
}

TEST_F(ImageLoadWindowTest, CancelReturnAndNames)
{
    // Cancel with no current image: no name.
    modGeneral::cDigMode = QStringLiteral("D");
    // A name left over with no image behind it; cancelling must clear it along with the mode.
    modGeneral::cImageNameXY = QStringLiteral("/old/graph.tif");
    // An empty path stands for cancelling the chooser.
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    w->IMLoadImageXY();
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_TRUE(modGeneral::cImageNameXY.isEmpty());
    EXPECT_TRUE(modGeneral::cDigMode.isEmpty());

    // Return with an empty name.
    modGeneral::cDigMode = QStringLiteral("R");
    modGeneral::iCancelFlag = 0;
    // No file is queued this time: the name is still empty from the cancel above, so "R" has
    // nothing to return to and ends with the message alone.
    script.answer(1, QStringLiteral("No image selected."));
    w->IMLoadImageXY();
    EXPECT_EQ(modGeneral::iCancelFlag, 1);

    // A new image resets the points; returning to it keeps them.
    ASSERT_EQ(loadNew(path(QStringLiteral("graph.bmp"))), 0);
    modXY::iXYNum = 4;
    modGeneral::cDigMode = QStringLiteral("R");
    w->IMLoadImageXY();
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(modXY::iXYNum, 4);
    // Same file and name as before, yet loading it anew drops the 4 points that "R" kept.
    ASSERT_EQ(loadNew(path(QStringLiteral("graph.bmp"))), 0);
    EXPECT_EQ(modXY::iXYNum, 0);
    // The picture states no resolution: 72 both ways.
    // (A GEM IMG of 16 x 10 white pixels whose pixel size is 0 microns.)
    QFile plain(path(QStringLiteral("plain.img")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // The length is given because the data begin with a zero byte; without it QByteArray would
    // stop there and be empty.
    plain.write(QByteArray("\x00\x01\x00\x08\x00\x01\x00\x02\x00\x00\x00\x00\x00\x10\x00\x0A"
                           "\x00\x00\xFF\x0A\x02", 21));
    plain.close();
    ASSERT_EQ(loadNew(plain.fileName()), 0);
    EXPECT_EQ(w->iHorizontalResolution, 72);
    EXPECT_EQ(w->iVerticalResolution, 72);

    // Text under a picture name is no picture.
    QFile text(path(QStringLiteral("notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    EXPECT_EQ(loadNew(text.fileName(), 1, QStringLiteral("Caution! No image loaded...")), 1);
    // The name is still that of the last image that loaded.
    EXPECT_EQ(modGeneral::cImageNameXYShort, QStringLiteral("plain.img"));
}

TEST_F(ImageLoadWindowTest, ThePixelUnderTheCrosshairReadsZeroOutsideTheImage)
{
    w->bmpGetPixel = testimages::solidImage(20, 10, QColor(200, 100, 50));
    modSettingsXY::iXYColorType = 2;
    // With the halves and offsets at zero, imScaleLeft and imScaleTop are the pixel's column and
    // row directly.
    modGeneral::iIMWidthHalf = 0;
    modGeneral::iIMHeightHalf = 0;
    modXY::iTXA = 0;
    modXY::iTYA = 0;
    struct Case { int c, r; int red; float darkness; };
    // Columns run 0 to 19 and rows 0 to 9, so (19, 9) is the last pixel inside and the others lie
    // one step past each edge. Readings are inverted: red 200 gives 255 - 200 = 55, and zero
    // outside therefore reads like white.
    const Case cases[] = {{19, 9, 55, 55.f}, {-1, 0, 0, 0.f}, {20, 0, 0, 0.f}, {0, -1, 0, 0.f}, {0, 10, 0, 0.f}};
    for (const Case& k : cases) {
        // 77 is neither 55 nor 0, so a value that IMGetPixel leaves untouched fails the checks.
        modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 77;
        modXY::sGPA = 77;
        modGeneral::imScaleLeft = k.c;
        modGeneral::imScaleTop = k.r;
        w->IMGetPixel();
        EXPECT_EQ(modXY::iRGB4, k.red) << k.c << "," << k.r;
        EXPECT_EQ(modXY::sGPA, k.darkness) << k.c << "," << k.r;
        // Only the outside cases expect red 0, so this picks them out; there the other two
        // channels must be zero too.
        if (k.red == 0)
            EXPECT_EQ(modXY::iRGB5 + modXY::iRGB6, 0) << k.c << "," << k.r;
    }
}
