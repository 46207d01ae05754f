// Loading the gel image through the scripted file chooser: sizes, types,
// resolutions, refusals, and the polarity and gray conversion that follow.
#include <QDir>
#include <QFile>
#include <QPainter>

#include "GelWindowFixture.h"
#include "gel/GelPixel.h"

namespace {

// Builds a light gel (gray 200) with one dark full-height lane (gray 60) from w/4, w/8 wide, so a
// 400 pixel image has it at x 100 to 149. The tests save such pictures to a temporary folder,
// queue the path and any message answers in the script, and only then create the window, because
// creating it runs the whole load. Results are read from the window and from globals that outlive
// it, so tests that open several files reset those globals and wait for each window to go.
QImage grayGel(int w, int h) { return gelimages::gel(w, h, QColor(200, 200, 200), {{QRect(w / 4, 0, w / 8, h), QColor(60, 60, 60)}}); }

} // namespace

TEST_F(GelWindowTest, LoadsAGelAndSplitsItsPath)
{
    const QString path = save(grayGel(400, 300), QStringLiteral("lanes.png"));
    formGel* w = openOn(path);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_TRUE(w->bImageLoaded);
    EXPECT_EQ(modGeneral::cImageNameGel, QDir::toNativeSeparators(path));
    EXPECT_EQ(modGeneral::cImageNameGelShort, QStringLiteral("lanes.png"));
    // The stored folder keeps its trailing separator, so folder plus short name gives the full
    // native path again.
    EXPECT_EQ(modGeneral::cImageNameGelPath, QDir::toNativeSeparators(dir.path()) + QDir::separator());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ gel - Segment Analysis (Positive) | lanes.png | Draw Segments"));
    EXPECT_EQ(modGeneral::iImageWidth, 400);
    EXPECT_EQ(modGeneral::iImageHeight, 300);
    EXPECT_EQ(modGel::iGelImageColorMode, 2);
    EXPECT_EQ(modGeneral::iIMWidth, 188);
    EXPECT_EQ(modGeneral::iIMWidthHalf, 94);
    EXPECT_EQ(w->bmpGetPixel.format(), QImage::Format_RGB32);
    // The same image opened again offers the previous boxes.
    EXPECT_FALSE(modGel::bLoadPrevSegs);
    EXPECT_EQ(modGeneral::cTempImageNameGel, modGeneral::cImageNameGel);
    // The opening shows the drawing stage; of the repeating timers only the box highlight runs.
    EXPECT_TRUE(w->TimerHighlight()->isActive());
    EXPECT_FALSE(w->TimerMemoryGel()->isActive());
    EXPECT_EQ(w->GridGelResults()->heading(10), QStringLiteral("Avg Pixel "));
    EXPECT_TRUE(w->LabelGelMessageMain()->text().startsWith(QStringLiteral("Draw Segment Boxes of Interest...")));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, RefusedFilesCloseTheWindowWithTheirMessage)
{
    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a picture");
    text.close();
    const QString good = save(grayGel(200, 200), QStringLiteral("whole.png"));
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // Half of a valid PNG still begins with a correct signature, so this case gets past a check of
    // the file type and must be refused while the picture data is read.
    QFile cut(dir.filePath(QStringLiteral("cut.png")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();

    // The path goes to the file chooser, title must match the message exactly, and text is the
    // fragment given to the scripted answer.
    struct Case { QString path; const char* title; const char* text; };
    const Case cases[] = {
        {QString(), "No Image", "No image selected."},
        {dir.path(), "File Not Readable", "Open Image File Canceled!"},
        {dir.filePath(QStringLiteral("notes.png")), "Load Image", "Caution! No image loaded..."},
        {dir.filePath(QStringLiteral("cut.png")), "Load Image", "Caution! No image loaded..."},
        {save(grayGel(9, 200), QStringLiteral("narrow.png")), "Load Image", "image too small"},
        {save(grayGel(200, 9), QStringLiteral("low.png")), "Load Image", "image too small"},
        {save(gelimages::gel(300, 200, Qt::white, {{QRect(0, 0, 150, 200), Qt::black}}), QStringLiteral("bw.png")),
         "Black and White (Low Color) Alert", "cannot be analyzed"},
    };
    for (const Case& c : cases) {
        // These values are set again for each case because the unreadable-file case is checked for
        // an emptied mode and an untouched short name; leftovers from the previous case would blur
        // both.
        modGeneral::cDigMode = QStringLiteral("G");
        modGeneral::cImageNameGelPath = QStringLiteral("/kept/");
        modGeneral::cImageNameGelShort = QStringLiteral("kept.png");
        modGeneral::iCancelFlag = 0;
        // Both replies must be queued before instance(), since the chooser and the message come up
        // while the window is being created.
        script.openFile(c.path);
        script.answer(1, QString::fromLatin1(c.text));
        formGel* w = formGel::instance();
        EXPECT_EQ(modGeneral::iCancelFlag, 1) << c.title;
        // Stops here when no message came, because back() on an empty list is undefined.
        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages().back().title, QString::fromLatin1(c.title));
        if (QLatin1String(c.title) == QLatin1String("File Not Readable")) {
            EXPECT_TRUE(modGeneral::cDigMode.isEmpty());
            EXPECT_EQ(modGeneral::cImageNameGelShort, QStringLiteral("kept.png"));
        }
        if (QLatin1String(c.title) == QLatin1String("Load Image"))
            EXPECT_FALSE(w->bImageLoaded) << c.path.toStdString();
        // The refused window has to be gone before the next round, or instance() would hand back
        // the old one and no new load would run.
        EXPECT_TRUE(waitGone()) << c.title;
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, VeryLargeImagesAskFirst)
{
    const QString wide = save(grayGel(32001, 100), QStringLiteral("wide.png"));
    script.openFile(wide);
    // Answer 2 turns the question down and must cancel the load; answer 1 further down accepts it,
    // and the same file then loads at its full width of 32001.
    script.answer(2, QStringLiteral("(32001 x 100)"));
    formGel::instance();
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(modGeneral::cMessage.left(40), QStringLiteral("Caution! This image is a very large imag"));
    EXPECT_TRUE(waitGone());

    script.openFile(wide);
    script.answer(1, QStringLiteral("Do you want to continue?"));
    formGel* w = formGel::instance();
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_TRUE(w->bImageLoaded);
    EXPECT_EQ(modGeneral::iImageWidth, 32001);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, ResolutionsOfTheFileEachAxisOnItsOwn)
{
    // A BMP that states 300 dpi across and 150 dpi down.
    const QString path = save(grayGel(40, 30), QStringLiteral("res.bmp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    // 11811 x 0.0254 is 299.9994 and 5906 x 0.0254 is 150.012, so the expected 300 and 150 also
    // need rounding to the nearest whole number.
    const qint32 across = 11811, down = 5906;  // pixels per metre
    // In a BMP the horizontal pixels per metre sit at byte 38 and the vertical ones at byte 42,
    // little-endian. The values are copied in the host's byte order, so this relies on a
    // little-endian machine.
    b.replace(38, 4, QByteArray(reinterpret_cast<const char*>(&across), 4));
    b.replace(42, 4, QByteArray(reinterpret_cast<const char*>(&down), 4));
    // readAll() left the position at the end; without going back, the changed bytes would be
    // appended and the old header would stay in force.
    f.seek(0);
    f.write(b);
    f.close();
    formGel* w = openOn(path);
    ASSERT_EQ(modGeneral::iCancelFlag, 0);
    EXPECT_EQ(w->iHorizontalResolution, 300);
    EXPECT_EQ(w->iVerticalResolution, 150);
    // A resolution the file does not state (below 1) counts as 72.
    EXPECT_EQ(gelpixel::ResolutionOrDefault(0), 72);
    // 0.6 would round up to 1, so the test for a value below 1 has to come before the rounding.
    EXPECT_EQ(gelpixel::ResolutionOrDefault(0.6), 72);
    EXPECT_EQ(gelpixel::ResolutionOrDefault(299.99), 300);
}

TEST_F(GelWindowTest, OtherFormatsLoadThroughTheSharedDecoder)
{
    QImage deep(120, 80, QImage::Format_Grayscale16);
    deep.fill(QColor(90, 90, 90));
    QImage alpha = grayGel(120, 80).convertToFormat(QImage::Format_ARGB32);
    alpha.setPixelColor(5, 5, QColor(0, 0, 0, 0));
    const QString files[] = {
        save(deep, QStringLiteral("deep.tif")),
        save(alpha, QStringLiteral("alpha.png")),
        QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/image/fixtures/graph.pcx"),
        QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/image/fixtures/graph.img"),
        QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/image/fixtures/graph.pdf"),
    };
    script.allowUnexpectedMessages(1);
    for (const QString& path : files) {
        modGeneral::cDigMode = QStringLiteral("G");
        openOn(path);
        // The message list keeps growing over the loop, so a refusal of one file is reported again
        // for each file after it; the first path named is the one to look at.
        for (const auto& m : script.messages())
            EXPECT_NE(m.title, QStringLiteral("Load Image")) << path.toStdString();
        EXPECT_GT(modGeneral::iImageWidth, 9) << path.toStdString();
        // exists() is asked first because instance() would create a window, and start another
        // load, where none is left.
        if (formGel::exists()) {
            formGel::instance()->iLocalExit = 1;
            formGel::instance()->close();
        }
        EXPECT_TRUE(waitGone());
        // Cleared so that the next file cannot pass the width check on the size left by this one.
        modGeneral::iImageWidth = 0;
    }
}

TEST_F(GelWindowTest, PolarityFromTheDiagonalSamples)
{
    // The two counts sit on either side of the limit: 13 dark samples still give a positive gel
    // (1), 14 make it negative (2).
    for (int dark : {13, 14}) {
        QImage img = gelimages::gel(1000, 800, QColor(250, 250, 250));
        QPainter p(&img);
        // The positions come from the gelpixel function itself, so the dark spots follow if its
        // sample points are moved; it must return at least 14 of them.
        const auto samples = gelpixel::NegativeSamples(1000, 800);
        for (int i = 0; i < dark; ++i)
            p.fillRect(QRect(samples[size_t(i)] - QPoint(1, 1), QSize(3, 3)), QColor(20, 20, 20));
        // The painter has to finish before the image is saved.
        p.end();
        modGeneral::cDigMode = QStringLiteral("G");
        openOn(save(img, QStringLiteral("polarity%1.png").arg(dark)));
        EXPECT_EQ(modSettingsGel::iGelNegative, dark == 14 ? 2 : 1) << dark;
        EXPECT_FALSE(formGel::instance()->bSetBackgroundFlag);
        EXPECT_EQ(modXY::iTXA, 0);
        formGel::instance()->iLocalExit = 1;
        formGel::instance()->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(GelWindowTest, GrayConversionChosenBySetupLeavesTheViewItsOwnBitmap)
{
    QImage img = gelimages::gel(299, 250, QColor(200, 220, 240), {{QRect(50, 0, 40, 250), QColor(255, 0, 0)}});
    // The options page asks how to read a colour gel: as grayscale.
    script.openFile(save(img, QStringLiteral("gel.png")));
    // Answer 6 is Yes, so the colour picture is converted and the colour mode ends as 2,
    // grayscale.
    script.answer(6, QStringLiteral("Convert to Grayscale for analysis?"));
    formGel* w = formGel::instance();
    EXPECT_FALSE(modGel::bConvertToGrayFlag);
    EXPECT_EQ(modGel::iGelImageColorModeTemp, 2);
    EXPECT_EQ(modSettingsGel::iGelColorMode, 2);
    EXPECT_EQ(modGel::iGelImageColorMode, 2);
    // Pixel (60, 10) lies in the red lane, x 50 to 89. With the weights 0.299, 0.587 and 0.114,
    // red gives 0.299 x 255 = 76.2, so 76; the background gives 59.8 + 129.1 + 27.4 = 216.3, so
    // 216.
    EXPECT_EQ(w->bmpGetPixel.pixel(60, 10), qRgb(76, 76, 76));
    // Painting on a null image does nothing, and the comparison after it would then pass without
    // proving anything.
    ASSERT_FALSE(w->gphMainPersist.isNull());
    // Drawing on the view (as the lane search does) leaves the raw pixels alone.
    QPainter p(&w->gphMainPersist);
    p.fillRect(w->gphMainPersist.rect(), Qt::green);
    p.end();
    EXPECT_EQ(w->bmpGetPixel.pixel(60, 10), qRgb(76, 76, 76));
    EXPECT_EQ(w->bmpGetPixel.pixel(0, 0), qRgb(216, 216, 216));
}
