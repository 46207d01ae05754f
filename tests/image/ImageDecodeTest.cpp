// Every openable image type decodes to the drawn graph; cut or disguised files are refused quietly.
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef ZIDEZOZ_HAVE_OPENJP2
#include <openjpeg.h>
#endif

#include "image/ImageDecode.h"
#include "support/ImageFixtures.h"
#include "support/ImageGenerators.h"

using imgdecode::Decoder;

namespace {

// Qt's message handler is a plain function pointer and cannot carry state, so the count has to sit
// at file level. Two WarningCounter objects alive at once would share it, and the later one would
// reset what the earlier had counted.
int g_warnings = 0;
void countingHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    // Debug and info messages pass uncounted; warning, critical and fatal messages add one each.
    // Nothing is forwarded to the former handler, so the text itself is dropped while a counter
    // lives.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
}

// Counts what reaches Qt's message handler while it lives: the loader must keep
// library chatter off the terminal.
struct WarningCounter {
    // The count is cleared before the handler goes in, so a message left from an earlier test
    // cannot show up in this one. The former handler is kept for the destructor.
    WarningCounter() { g_warnings = 0; previous = qInstallMessageHandler(countingHandler); }
    // Puts back the handler found at construction, also when an ASSERT leaves the test early. The
    // count is not cleared here, so it can still be read afterwards.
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
    // Runs before each test of the fixture, so each works on its own directory with a full set of
    // files. The directory goes away with the fixture, which is why the tests can leave page.pdf
    // or cut copies behind.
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
        // ASSERT rather than EXPECT: the checks below read pixels, which a null image does not
        // have. The first type that fails to decode therefore ends the whole loop, and the trace
        // names its file.
        ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
        EXPECT_EQ(r.decoder, c.decoder);
        EXPECT_EQ(r.image.format(), QImage::Format_RGB32);
        if (c.exactSize) {
            EXPECT_EQ(r.image.size(), QSize(64, 48));
            // Paper white, the x axis black, the red curve red where colour survives.
            EXPECT_GT(qGray(r.image.pixel(40, 24)), 230);
            // The gray limits are loose (above 230, below 60) because the same points are checked
            // on the JPEG, where lossy coding shifts values a little around sharp lines.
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
    // Read once after all types, so a failure says that some decoder wrote a warning but not which
    // one.
    EXPECT_EQ(g_warnings, 0);
}

TEST_F(ImageLoadDecodeTest, PdfFirstPageAtTheStatedResolutionOnWhite)
{
    const imgdecode::Result r = imgdecode::ReadImageFile(path("graph.pdf"));
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    // 200 x 150 points at 150 dpi.
    EXPECT_NEAR(r.image.width(), 200 * imgdecode::kPdfDpi / 72, 1);
    // 150 points give 312.5 pixels at 150 dpi, so one pixel of tolerance accepts either rounding;
    // the next test pins the exact size.
    EXPECT_NEAR(r.image.height(), 150 * imgdecode::kPdfDpi / 72, 1);
    EXPECT_EQ(r.dpiX, imgdecode::kPdfDpi);
    EXPECT_EQ(r.image.pixel(r.image.width() / 2, r.image.height() / 2), qRgb(255, 255, 255));
}

TEST_F(ImageLoadDecodeTest, PdfPagesRenderAtTheSizeTheProbeStates)
{
    // 150 points is 312.5 pixels at 150 dpi: the half rounds one way for both.
    for (const QSizeF points : {QSizeF(200, 150), QSizeF(101, 33), QSizeF(612, 792)}) {
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 x %2 pt").arg(points.width()).arg(points.height())));
        const QString file = dir.filePath(QStringLiteral("page.pdf"));
        {
            // The inner block matters: at its end the painter is destroyed first, then the writer,
            // which completes the file. Only then can the probe and the reader open it. The same
            // name is overwritten in each round.
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(points, QPageSize::Point));
            pdf.setPageMargins(QMarginsF());
            QPainter p(&pdf);
            p.fillRect(QRectF(0, 0, 10, 10), Qt::black);
        }
        const imgdecode::Probe probe = imgdecode::ProbeImageFile(file);
        const imgdecode::Result r = imgdecode::ReadImageFile(file);
        ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
        EXPECT_EQ(probe.size, r.image.size());
        // Worked sizes at 150 dpi: 200 x 150 points give 416.67 x 312.5, so 417 x 313; 101 x 33
        // give 210.42 x 68.75, so 210 x 69; 612 x 792 give exactly 1275 x 1650.
        EXPECT_EQ(r.image.width(), qRound(points.width() * imgdecode::kPdfDpi / 72));
        EXPECT_EQ(r.image.height(), qRound(points.height() * imgdecode::kPdfDpi / 72));
    }
}

#ifdef ZIDEZOZ_HAVE_OPENJP2
TEST_F(ImageLoadDecodeTest, SubsampledJpeg2000ComponentsCoverTheWholeGrid)
{
    // A 24 x 16 gray grid whose one component holds every third column: 8 x 16 samples,
    // written losslessly.
    const auto sample = [](int x, int y) { return 20 * x + 7 * y; };
    opj_image_cmptparm_t param{};
    param.dx = 3;
    param.dy = 1;
    param.w = 8;
    param.h = 16;
    param.prec = 8;
    opj_image_t* image = opj_image_create(1, &param, OPJ_CLRSPC_GRAY);
    ASSERT_NE(image, nullptr);
    // The image extent is given in grid units, not samples: 8 samples at a step of 3 cover 24
    // columns.
    image->x1 = 24;
    image->y1 = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            image->comps[0].data[y * 8 + x] = sample(x, y);
    opj_cparameters_t settings;
    opj_set_default_encoder_parameters(&settings);
    settings.numresolution = 1;
    settings.tcp_numlayers = 1;
    // Rate 0 for the single layer means no truncation. With the encoder's default reversible
    // transform the samples come back exactly, as the comparison below requires.
    settings.tcp_rates[0] = 0;
    settings.cp_disto_alloc = 1;
    const QString file = dir.filePath(QStringLiteral("subsampled.j2k"));
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_J2K);
    opj_stream_t* stream = opj_stream_create_default_file_stream(QFile::encodeName(file).constData(), OPJ_FALSE);
    // The chain stops at the first step that fails, so no later step runs on a half-prepared
    // codec.
    const bool written = opj_setup_encoder(codec, &settings, image) && opj_start_compress(codec, image, stream)
                         && opj_encode(codec, stream) && opj_end_compress(codec, stream);
    // The three objects are released before the ASSERT, so a failed encode does not leak them, and
    // destroying the stream closes the file before it is read back.
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    ASSERT_TRUE(written);

    EXPECT_EQ(imgdecode::ProbeImageFile(file).size, QSize(24, 16));
    const imgdecode::Result r = imgdecode::ReadImageFile(file);
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    ASSERT_EQ(r.image.size(), QSize(24, 16));
    // Each stored column must fill three grid columns: x = 3, 4 and 5 all map to sample 1, so
    // pixel (5, 2) is 20 * 1 + 7 * 2 = 34 in all three channels.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(r.image.pixel(x, y), qRgb(sample(x / 3, y), sample(x / 3, y), sample(x / 3, y))) << x << "," << y;
}
#endif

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
        // Rows are addressed through scanLine because QImage may pad them. The largest value, 39 *
        // 1600 = 62400, still fits 16 bits.
        quint16* line = reinterpret_cast<quint16*>(deep.scanLine(y));
        for (int x = 0; x < 40; ++x)
            line[x] = quint16(x * 1600);
    }
    const QString file = dir.filePath(QStringLiteral("deep.tif"));
    ASSERT_TRUE(deep.save(file, "TIFF"));
    const imgdecode::Result raw = imgdecode::ReadImageFile(file);
    ASSERT_FALSE(raw.image.isNull()) << qPrintable(raw.error);
    EXPECT_EQ(raw.image.format(), QImage::Format_RGB32);
    // The 8-bit result is the high byte of the sample: 20 * 1600 = 32000, and 32000 >> 8 = 125.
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
            // The original name stays at the end, giving for instance cut-0.3-graph.img, so the
            // extension still fits the content and the refusal comes from the missing bytes.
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
    // Eight big-endian words form the header: version, header length in words, planes, pattern
    // length, pixel width and height in microns, line width, line count. 85 microns give 25400 /
    // 85 = 298.8 dpi, which is checked below.
    for (int v : {1, 8, 1, 2, 85, 85, 16, 3}) {
        d.append(char(v >> 8));
        d.append(char(v & 0xFF));
    }
    d.append(QByteArray("\x81\x80\x01\xF0", 4));              // line 0: FF F0
    // 00 00 FF 02 repeats the coming line twice; 00 01 then repeats the two-byte pattern once. The
    // explicit length is needed because a zero byte would otherwise end the string. AA sets pixel
    // 0 and clears 1, 55 clears 8 and sets 9.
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
    // One byte short leaves the last pattern incomplete, and the whole picture is refused rather
    // than returned in part.
    EXPECT_TRUE(imgdecode::DecodeGemImg(d.left(d.size() - 1), &dx, &dy, &error).isNull());
}

TEST(ImageLoadGemImg, SeveralPlanesAndAPartByteDecodeEveryPixel)
{
    // 13 x 2, two planes (gray levels 255, 170, 85, 0 for indices 0-3): the first line written
    // out, the second a solid black plane 0 and an empty plane 1.
    QByteArray d;
    for (int v : {1, 8, 2, 1, 85, 85, 13, 2}) {
        d.append(char(v >> 8));
        d.append(char(v & 0xFF));
    }
    const uchar plane0[2] = {0xAA, 0xC8}, plane1[2] = {0xCC, 0xA0};
    // 80 04 announces four literal bytes: 13 pixels need two bytes per plane, and both planes of a
    // line follow each other.
    d.append(QByteArray("\x80\x04", 2));
    d.append(reinterpret_cast<const char*>(plane0), 2);
    d.append(reinterpret_cast<const char*>(plane1), 2);
    // 82 is a solid run of two FF bytes and 02 a run of two zero bytes, so plane 0 is set and
    // plane 1 clear. Every pixel has index 1, which is level 170.
    d.append(QByteArray("\x82\x02", 2));
    QString error;
    const QImage img = imgdecode::DecodeGemImg(d, nullptr, nullptr, &error);
    ASSERT_FALSE(img.isNull()) << qPrintable(error);
    const int levels[4] = {255, 170, 85, 0};
    for (int x = 0; x < 13; ++x) {
        // The leftmost pixel is the highest bit. For x = 12 the bit is 3 of the second byte: C8
        // has it set, A0 does not, so the index is 1. The last three bits of that byte are
        // padding.
        const int bit = 7 - x % 8;
        const int index = ((plane0[x / 8] >> bit) & 1) | (((plane1[x / 8] >> bit) & 1) << 1);
        EXPECT_EQ(img.pixel(x, 0), qRgb(levels[index], levels[index], levels[index])) << x;
        EXPECT_EQ(img.pixel(x, 1), qRgb(170, 170, 170)) << x;
    }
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
    // Black at alpha 128 over white leaves 255 - 128 = 127.
    EXPECT_EQ(qRed(a.pixel(2, 0)), 127);
    EXPECT_EQ(a.pixel(3, 0), qRgb(0, 0, 255));
}

TEST_F(ImageLoadDecodeTest, PicturesBeyondQtsDefaultAllocationLimitOpen)
{
    // 6100 x 6100 at 4 bytes is about 142 MB, past the 128 MB Qt allows by default.
    QImage big = testimages::solidImage(6100, 6100);
    const QString file = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(file, "PNG", 100));
    // Frees the source before decoding, so two pictures of this size are not held at once.
    big = QImage();
    const imgdecode::Result r = imgdecode::ReadImageFile(file);
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    EXPECT_EQ(r.image.size(), QSize(6100, 6100));
}
