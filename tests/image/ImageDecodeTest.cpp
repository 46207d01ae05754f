// Every openable image type decodes to the drawn graph; cut or disguised files are refused quietly.
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "image/ImageDecode.h"
#include "support/ImageFixtures.h"
#include "support/ImageGenerators.h"

using imgdecode::Decoder;

namespace {

int g_warnings = 0;
void countingHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
}

// Counts what reaches Qt's message handler while it lives: the loader must keep
// library chatter off the terminal.
struct WarningCounter {
    WarningCounter() { g_warnings = 0; previous = qInstallMessageHandler(countingHandler); }
    ~WarningCounter() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

struct Case {
    const char* file;     // written by the test (png, bmp, jpg, tif) or a committed fixture
    Decoder decoder;
    bool colour;          // lossless colour: the red and blue lines keep their colour
    bool exactSize;       // 64 x 48 (the PDF page is rendered at its own size)
};

const Case kCases[] = {
    {"graph.png", Decoder::Qt, true, true},
    {"graph.bmp", Decoder::Qt, true, true},
    {"graph.jpg", Decoder::Qt, false, true},
    {"graph.tif", Decoder::Qt, true, true},
    {"graph.gif", Decoder::Qt, true, true},
    {"graph-2pages.tif", Decoder::Qt, true, true},
    {"graph.pcx", Decoder::Magick, true, true},
    {"graph.pict", Decoder::Magick, true, true},
    {"graph.tga", Decoder::Magick, true, true},
    {"graph.jp2", Decoder::Jpeg2000, true, true},
    {"graph.img", Decoder::GemImg, false, true},
    {"graph.pdf", Decoder::Pdf, true, false},
};

class ImageLoadDecodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fixtures::writeQtFormats(dir.path());
        fixtures::copyCommittedFixtures(dir.path());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ImageLoadDecodeTest, EveryTypeDecodesToTheDrawnGraph)
{
    WarningCounter quiet;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const imgdecode::Result r = imgdecode::ReadImageFile(path(c.file));
        ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
        EXPECT_EQ(r.decoder, c.decoder);
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
        if (c.exactSize) {
            EXPECT_EQ(r.image.size(), QSize(64, 48));
            // Paper white, the x axis black, the red curve red where colour survives.
            EXPECT_GT(qGray(r.image.pixel(40, 24)), 230);
            EXPECT_LT(qGray(r.image.pixel(30, 43)), 60);
            if (c.colour) {
                const QRgb red = r.image.pixel(20, 6);
                EXPECT_GT(qRed(red), 200);
                EXPECT_LT(qGreen(red), 60);
                const QRgb blue = r.image.pixel(50, 40);
                EXPECT_GT(qBlue(blue), 200);
                EXPECT_LT(qRed(blue), 60);
            }
        }
    }
    EXPECT_EQ(g_warnings, 0);
}

TEST_F(ImageLoadDecodeTest, PdfFirstPageAtTheStatedResolutionOnWhite)
{
    const imgdecode::Result r = imgdecode::ReadImageFile(path("graph.pdf"));
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    // 200 x 150 points at 150 dpi.
    EXPECT_NEAR(r.image.width(), 200 * imgdecode::kPdfDpi / 72, 1);
    EXPECT_NEAR(r.image.height(), 150 * imgdecode::kPdfDpi / 72, 1);
    EXPECT_EQ(r.dpiX, imgdecode::kPdfDpi);
    EXPECT_EQ(r.image.pixel(r.image.width() / 2, r.image.height() / 2), qRgb(255, 255, 255));
}

TEST_F(ImageLoadDecodeTest, MultiPageTiffGivesTheFirstPage)
{
    const imgdecode::Result r = imgdecode::ReadImageFile(path("graph-2pages.tif"));
    ASSERT_FALSE(r.image.isNull());
    EXPECT_EQ(r.image.size(), QSize(64, 48)); // the second page is 80 x 60 and black
}

TEST_F(ImageLoadDecodeTest, SixteenBitTiffKeepsItsDepthOnlyWhenAsked)
{
    QImage deep(40, 30, QImage::Format_Grayscale16);
    for (int y = 0; y < 30; ++y) {
        quint16* line = reinterpret_cast<quint16*>(deep.scanLine(y));
        for (int x = 0; x < 40; ++x)
            line[x] = quint16(x * 1600);
    }
    const QString file = dir.filePath(QStringLiteral("deep.tif"));
    ASSERT_TRUE(deep.save(file, "TIFF"));
    const imgdecode::Result raw = imgdecode::ReadImageFile(file);
    ASSERT_FALSE(raw.image.isNull()) << qPrintable(raw.error);
    EXPECT_EQ(raw.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(qRed(raw.image.pixel(20, 5)), (20 * 1600) >> 8);
    const imgdecode::Result kept = imgdecode::ReadImageFile(file, true);
    ASSERT_FALSE(kept.image.isNull());
    EXPECT_EQ(kept.image.depth(), 16);
}

TEST_F(ImageLoadDecodeTest, TruncatedCopiesAreRefusedWithoutChatter)
{
    WarningCounter quiet;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        QFile whole(path(c.file));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        for (double part : {0.3, 0.5}) {
            const QString cut = dir.filePath(QStringLiteral("cut-") + QString::number(part) + "-" + c.file);
            QFile out(cut);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes.left(int(bytes.size() * part)));
            out.close();
            const imgdecode::Result r = imgdecode::ReadImageFile(cut);
            EXPECT_TRUE(r.image.isNull()) << part;
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
    EXPECT_EQ(g_warnings, 0);
}

TEST_F(ImageLoadDecodeTest, ContentDecidesOverTheExtension)
{
    // A PNG saved under a TIFF name still opens; text under a picture name does not.
    QFile::copy(path("graph.png"), dir.filePath(QStringLiteral("disguised.tif")));
    const imgdecode::Result r = imgdecode::ReadImageFile(dir.filePath(QStringLiteral("disguised.tif")));
    EXPECT_FALSE(r.image.isNull());
    EXPECT_EQ(r.decoder, Decoder::Qt);

    QFile text(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("x\ty\n1\t2\n3\t4\n");
    text.close();
    const imgdecode::Result t = imgdecode::ReadImageFile(text.fileName());
    EXPECT_TRUE(t.image.isNull());
    EXPECT_EQ(t.decoder, Decoder::None);

    // The weak signatures of GEM IMG and Targa need their own extension too.
    QFile::copy(path("graph.img"), dir.filePath(QStringLiteral("graph-img.bin")));
    EXPECT_EQ(imgdecode::ReadImageFile(dir.filePath(QStringLiteral("graph-img.bin"))).decoder, Decoder::None);
}

TEST(ImageLoadGemImg, RunsPatternsAndReplicationDecode)
{
    // 16 x 3, one plane: a solid black byte then a bit string, a pattern run, a
    // line replicated twice.
    QByteArray d;
    for (int v : {1, 8, 1, 2, 85, 85, 16, 3}) {
        d.append(char(v >> 8));
        d.append(char(v & 0xFF));
    }
    d.append(QByteArray("\x81\x80\x01\xF0", 4));              // line 0: FF F0
    d.append(QByteArray("\x00\x00\xFF\x02\x00\x01\xAA\x55", 8)); // lines 1-2: pattern AA 55
    double dx = 0, dy = 0;
    QString error;
    const QImage img = imgdecode::DecodeGemImg(d, &dx, &dy, &error);
    ASSERT_FALSE(img.isNull()) << qPrintable(error);
    EXPECT_NEAR(dx, 298.8, 0.1);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(11, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(12, 0), qRgb(255, 255, 255));
    for (int y : {1, 2}) {
        EXPECT_EQ(img.pixel(0, y), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(1, y), qRgb(255, 255, 255));
        EXPECT_EQ(img.pixel(9, y), qRgb(0, 0, 0));
    }
    EXPECT_TRUE(imgdecode::DecodeGemImg(d.left(d.size() - 1), &dx, &dy, &error).isNull());
}

TEST(ImageLoadRaw, TransparencyLiesOnWhitePaper)
{
    QImage a(4, 1, QImage::Format_ARGB32);
    a.setPixel(0, 0, qRgba(0, 0, 0, 0));
    a.setPixel(1, 0, qRgba(255, 0, 0, 255));
    a.setPixel(2, 0, qRgba(0, 0, 0, 128));
    a.setPixel(3, 0, qRgba(0, 0, 255, 255));
    imgdecode::ToRawRGB32(a);
    EXPECT_EQ(a.format(), QImage::Format_RGB32);
    EXPECT_EQ(a.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(a.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qRed(a.pixel(2, 0)), 127);
    EXPECT_EQ(a.pixel(3, 0), qRgb(0, 0, 255));
}

TEST_F(ImageLoadDecodeTest, PicturesBeyondQtsDefaultAllocationLimitOpen)
{
    // 6100 x 6100 at 4 bytes is about 142 MB, past the 128 MB Qt allows by default.
    QImage big = testimages::solidImage(6100, 6100);
    const QString file = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(file, "PNG", 100));
    big = QImage();
    const imgdecode::Result r = imgdecode::ReadImageFile(file);
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    EXPECT_EQ(r.image.size(), QSize(6100, 6100));
}
