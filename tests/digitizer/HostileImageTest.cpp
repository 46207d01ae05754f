// Hostile image files: a few bytes that declare a huge picture, or data that end early
// behind a complete-looking frame. Each is refused before its pixels cost memory or time.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/modXY.h"
#include "image/ImageChecks.h"
#include "image/ImageDecode.h"
#include "support/CpuTime.h"
#include "support/ImageFixtures.h"
#include "digitizer/XYImageWindowTest.h"
#include "support/ImageGenerators.h"

namespace {

const QString kHostile = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/image/fixtures/hostile/");

QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (24 - 8 * i));
    return b;
}

QByteArray le(quint32 v, int bytes)
{
    QByteArray b(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

quint32 crc32(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray pngChunk(const char* type, const QByteArray& body)
{
    const QByteArray typed = QByteArray(type) + body;
    return be32(quint32(body.size())) + typed + be32(crc32(typed));
}

// A PNG whose header declares width x height and whose data hold almost nothing.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    const QByteArray ihdr = be32(width) + be32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", ihdr)
           + pngChunk("IDAT", QByteArray("\x78\x9c\x63\x60\x40\x05\x00\x00\x10\x00\x01", 11))
           + pngChunk("IEND", QByteArray());
}

QByteArray gemDeclaring(quint16 width, quint16 height)
{
    QByteArray d;
    for (quint16 v : {quint16(1), quint16(8), quint16(1), quint16(1), quint16(85), quint16(85), width, height}) {
        d.append(char(v >> 8));
        d.append(char(v & 0xFF));
    }
    return d;
}

QByteArray tgaDeclaring(quint16 width, quint16 height)
{
    return QByteArray("\x00\x00\x02", 3) + QByteArray(9, '\0') + le(width, 2) + le(height, 2)
           + QByteArray("\x18\x00", 2) + QByteArray(32, '\0');
}

// A 24-bit BMP whose header declares width x height and which holds no pixel.
QByteArray bmpDeclaring(quint32 width, quint32 height)
{
    return QByteArray("BM", 2) + le(54, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(width, 4) + le(height, 4)
           + le(1, 2) + le(24, 2) + le(0, 4) + le(0, 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
}

// A BMP header of extreme width, height and bit count, whose row arithmetic overflows 64 bits.
QByteArray bmpOverflowing()
{
    return QByteArray("BM", 2) + le(70, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(0x7FFFFFFF, 4)
           + le(0x7FFFFFFF, 4) + le(1, 2) + le(0xFFFF, 2) + le(0, 4) + le(0, 4) + le(2835, 4) + le(2835, 4)
           + le(0, 4) + le(0, 4) + QByteArray(16, '\0');
}

QByteArray be16(quint16 v)
{
    return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xFF));
}

// A GIF whose logical screen is screenW x screenH and whose only frame is a 24 x 16
// checkerboard at its corner. The codes are written plainly (a clear code before every
// two pixels keeps them three bits wide).
QByteArray gifOnScreen(quint16 screenW, quint16 screenH)
{
    std::vector<int> codes;
    for (int i = 0; i < 24 * 16; i += 2) {
        codes.push_back(4);
        for (int k = i; k < i + 2; ++k)
            codes.push_back(((k % 24) / 4 + (k / 24) / 4) % 2);
    }
    codes.push_back(5);
    QByteArray packed;
    quint32 bits = 0;
    int count = 0;
    for (int c : codes) {
        bits |= quint32(c) << count;
        count += 3;
        for (; count >= 8; count -= 8, bits >>= 8)
            packed.append(char(bits & 0xFF));
    }
    if (count > 0)
        packed.append(char(bits & 0xFF));
    QByteArray data("\x02", 1);
    for (int at = 0; at < packed.size(); at += 255)
        data += QByteArray(1, char(std::min<int>(255, packed.size() - at))) + packed.mid(at, 255);
    data.append('\0');
    return QByteArray("GIF89a") + le(screenW, 2) + le(screenH, 2) + QByteArray("\x80\x00\x00", 3)
           + QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6) + QByteArray(",", 1) + le(0, 4) + le(24, 2) + le(16, 2)
           + QByteArray(1, '\0') + data + QByteArray(";", 1);
}

// An 8-bit RGB TIFF that declares width x height in one strip and holds `stored` bytes of it.
QByteArray tiffDeclaring(quint32 width, quint32 height, quint16 compression, int stored = 64)
{
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };
    const quint32 bitsAt = 8 + 2 + 9 * 12 + 4, dataAt = bitsAt + 6;
    const Entry entries[] = {{256, 4, 1, width}, {257, 4, 1, height},       {258, 3, 3, bitsAt},
                             {259, 3, 1, compression}, {262, 3, 1, 2},      {273, 4, 1, dataAt},
                             {277, 3, 1, 3},      {278, 4, 1, height},      {279, 4, 1, quint32(stored)}};
    QByteArray d = QByteArray("II*\0", 4) + le(8, 4) + le(9, 2);
    for (const Entry& e : entries)
        d += le(e.tag, 2) + le(e.type, 2) + le(e.count, 4) + le(e.value, 4);
    return d + le(0, 4) + le(8, 2) + le(8, 2) + le(8, 2) + QByteArray(stored, '\0');
}

// A version 2 PICT of width x height whose opcodes set a clip, a pen and a colour, hold a
// comment and draw lines, a rectangle and text: nothing of it is picture data.
QByteArray pictDrawingNothing(quint16 width, quint16 height)
{
    QByteArray d = QByteArray(512, '\0') + be16(0) + be16(0) + be16(0) + be16(height) + be16(width)
                   + QByteArray("\x00\x11\x02\xFF", 4) + be16(0x0C00) + QByteArray("\xFF\xFE\0\0", 4)
                   + be32(72 << 16) + be32(72 << 16) + QByteArray(12, '\0');
    d += be16(0x0001) + be16(10) + be16(0) + be16(0) + be16(height) + be16(width);
    d += be16(0x0007) + be16(3) + be16(3);
    d += be16(0x001A) + QByteArray("\xFF\xFF\0\0\0\0", 6);
    d += be16(0x00A1) + be16(100) + be16(160) + QByteArray(160, 'x');
    for (int i = 0; i < 8; ++i)
        d += be16(0x0020) + be16(quint16(10 * i)) + be16(0) + be16(quint16(10 * i + 500)) + be16(12000);
    d += be16(0x0031) + be16(0) + be16(0) + be16(100) + be16(100);
    d += be16(0x0028) + be16(50) + be16(50) + QByteArray("\x05hello", 6);
    return d + be16(0x00FF);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray patched(QByteArray data, int at, const QByteArray& bytes)
{
    data.replace(at, bytes.size(), bytes);
    return data;
}

// The hostile files, generated or committed, written into dir.
struct Hostile {
    const char* name;
    QByteArray bytes;
};

std::vector<Hostile> hostileFiles()
{
    const QByteArray pict = readFile(kHostile + "pict-32767x32767-no-pixels.pict");
    const QByteArray j2k = readFile(kHostile + "j2k-16777221x15-one-tile.j2k");
    return {
        {"png-65535x65535.png", pngDeclaring(65535, 65535)},
        {"png-32767x32767.png", pngDeclaring(32767, 32767)},
        {"bmp-1x83886096.bmp", bmpDeclaring(1, 83886096)},
        {"bmp-16777221x15.bmp", bmpDeclaring(16777221, 15)},
        {"gem-65535x65535.img", gemDeclaring(65535, 65535)},
        {"tga-32000x32000.tga", tgaDeclaring(32000, 32000)},
        {"bmp-overflow.bmp", bmpOverflowing()},
        {"pict-32767x32767.pict", pict},
        {"j2k-16777221x15.j2k", j2k},
        // The same frames at a size that fits: only their completeness refuses them.
        {"pict-64x48-no-pixels.pict", patched(pict, 0x206, QByteArray("\x00\x30\x00\x40", 4))},
        {"j2k-32816x15-tile-missing.j2k", patched(j2k, 8, be32(32816))},
        {"bmp-bitfields-truncated.bmp", readFile(kHostile + "bmp-bitfields-truncated.bmp")},
        {"gif-short-data.gif", readFile(kHostile + "gif-short-data.gif")},
        {"jpeg-truncated-jfif701.jpg", readFile(kHostile + "jpeg-truncated-jfif701.jpg")},
        // A frame of 12288 x 14848 that fits, but whose opcodes hold no picture data.
        {"pict-12288x14848-draws-nothing.pict", pictDrawingNothing(12288, 14848)},
        // 2153 MB declared with a compression no decoder knows: refused before the picture exists.
        {"tiff-23200x23200-compression-60000.tif", tiffDeclaring(23200, 23200, 60000)},
        // 1615 MB of one LZW strip from 64 bytes: more than the codes could ever expand to.
        {"tiff-23200x23200-lzw-64-bytes.tif", tiffDeclaring(23200, 23200, 5)},
    };
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(data), data.size());
}

long currentRssKB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// What a decoding in a child process cost: the peak resident memory of a child is its
// own, so it measures this decoding alone; its processor time, unlike the clock, does not
// grow when the machine is busy.
struct ChildReport {
    bool ran = false;
    bool refused = false;
    int width = 0, height = 0;
    long growthKB = 0;
    double cpuSeconds = 0;
    char error[200] = {};
};

ChildReport decodeInChild(const QString& file, qint64 limit)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        imgdecode::SetAllocationLimit(limit);
        ChildReport rep;
        const long before = currentRssKB();
        const double cpu0 = cputime::processCpuMs();
        const imgdecode::Result r = imgdecode::ReadImageFile(file);
        rep.cpuSeconds = (cputime::processCpuMs() - cpu0) / 1000.0;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        rep.ran = true;
        rep.refused = r.image.isNull();
        rep.width = r.image.width();
        rep.height = r.image.height();
        rep.growthKB = usage.ru_maxrss - before;
        std::strncpy(rep.error, r.error.toUtf8().constData(), sizeof rep.error - 1);
        const ssize_t written = write(fds[1], &rep, sizeof rep);
        _exit(written == ssize_t(sizeof rep) ? 0 : 1);
    }
    close(fds[1]);
    ChildReport rep;
    if (pid < 0 || read(fds[0], &rep, sizeof rep) != ssize_t(sizeof rep))
        rep.ran = false;
    close(fds[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    return rep;
}

class HostileImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const Hostile& h : hostileFiles()) {
            ASSERT_FALSE(h.bytes.isEmpty()) << h.name;
            writeAll(path(h.name), h.bytes);
        }
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(HostileImageTest, EveryHostileFileIsRefusedQuicklyAndWithinTheMemoryLimit)
{
    for (const Hostile& h : hostileFiles()) {
        SCOPED_TRACE(h.name);
        const ChildReport rep = decodeInChild(path(h.name), imgdecode::kAllocationLimitBytes);
        ASSERT_TRUE(rep.ran);
        EXPECT_TRUE(rep.refused) << rep.width << " x " << rep.height;
        EXPECT_STRNE(rep.error, "");
        EXPECT_LT(rep.growthKB, 64 * 1024) << rep.error;
        EXPECT_LT(rep.cpuSeconds, 5.0);
    }
}

TEST_F(HostileImageTest, DeclaredSizesAreReadWithoutDecoding)
{
    struct Case {
        const char* name;
        QSize size;
        bool fits;
    };
    const Case cases[] = {
        {"png-65535x65535.png", QSize(65535, 65535), false},
        {"png-32767x32767.png", QSize(32767, 32767), false},
        {"bmp-1x83886096.bmp", QSize(1, 83886096), true},
        {"bmp-16777221x15.bmp", QSize(16777221, 15), true},
        {"gem-65535x65535.img", QSize(65535, 65535), false},
        {"tga-32000x32000.tga", QSize(32000, 32000), false},
        {"pict-32767x32767.pict", QSize(32767, 32767), false},
        {"j2k-16777221x15.j2k", QSize(16777221, 15), false},
        {"pict-64x48-no-pixels.pict", QSize(64, 48), true},
        {"gif-64536x2815-screen.gif", QSize(64536, 2815), true},
    };
    // The reader states the first frame's 24 x 16; the decoder fills the whole screen.
    writeAll(path("gif-64536x2815-screen.gif"), gifOnScreen(64536, 2815));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const imgdecode::Probe p = imgdecode::ProbeImageFile(path(c.name));
        EXPECT_EQ(p.size, c.size) << qPrintable(p.error);
        EXPECT_EQ(p.fits(), c.fits) << p.bytes;
        EXPECT_EQ(p.error.isEmpty(), c.fits);
    }
    // One strip of 8000 x 8000 RGB is decoded whole beside the picture.
    writeAll(path("tiff-8000x8000-one-strip.tif"), tiffDeclaring(8000, 8000, 5, 48000));
    const imgdecode::Probe strip = imgdecode::ProbeImageFile(path("tiff-8000x8000-one-strip.tif"));
    EXPECT_EQ(strip.size, QSize(8000, 8000)) << qPrintable(strip.error);
    EXPECT_EQ(strip.bytes, qint64(8000) * 8000 * (4 + 3));

    // A frame on a small screen: the decoder grows the canvas to the frame.
    writeAll(path("gif-small-screen.gif"), gifOnScreen(10, 10));
    const imgdecode::Result small = imgdecode::ReadImageFile(path("gif-small-screen.gif"));
    EXPECT_EQ(imgdecode::ProbeImageFile(path("gif-small-screen.gif")).size, small.image.size());

    // 32000 x 32000 at 4 bytes is exactly the limit.
    writeAll(path("png-32000x32000.png"), pngDeclaring(32000, 32000));
    EXPECT_TRUE(imgdecode::ProbeImageFile(path("png-32000x32000.png")).fits());
}

TEST_F(HostileImageTest, LoweredLimitRefusesBombsAndRendersLargePdfPagesSmaller)
{
    const qint64 limit = 64 * 1000 * 1000;
    // 30000 x 30000 in 4 KB of runs: refused before the picture exists.
    writeAll(path("gem-30000x30000-runs.img"), readFile(kHostile + "gem-img-30000x30000-runs.img"));
    const ChildReport bomb = decodeInChild(path("gem-30000x30000-runs.img"), limit);
    ASSERT_TRUE(bomb.ran);
    EXPECT_TRUE(bomb.refused);
    EXPECT_LT(bomb.growthKB, 64 * 1024);

    // The GIF's whole screen is weighed, not its first frame.
    writeAll(path("gif-64536x2815-screen.gif"), gifOnScreen(64536, 2815));
    const ChildReport gif = decodeInChild(path("gif-64536x2815-screen.gif"), limit);
    ASSERT_TRUE(gif.ran);
    EXPECT_TRUE(gif.refused);
    EXPECT_LT(gif.growthKB, 64 * 1024);
    EXPECT_LT(gif.cpuSeconds, 1.0);

    // An 11000-point page would be 22917 pixels square at the usual resolution.
    writeAll(path("pdf-11000pt.pdf"), readFile(kHostile + "pdf-page-11000pt.pdf"));
    const ChildReport pdf = decodeInChild(path("pdf-11000pt.pdf"), limit);
    ASSERT_TRUE(pdf.ran);
    ASSERT_FALSE(pdf.refused) << pdf.error;
    EXPECT_EQ(pdf.width, pdf.height);
    EXPECT_GT(qint64(pdf.width) * pdf.height * 4, limit * 7 / 10);
    EXPECT_LE(qint64(pdf.width) * pdf.height * 4, limit);
    EXPECT_LT(pdf.growthKB, limit / 1024 + 64 * 1024);
    EXPECT_LT(pdf.cpuSeconds, 5.0);

    imgdecode::SetAllocationLimit(limit);
    const imgdecode::Probe p = imgdecode::ProbeImageFile(path("pdf-11000pt.pdf"));
    imgdecode::SetAllocationLimit(imgdecode::kAllocationLimitBytes);
    EXPECT_NEAR(p.size.width(), pdf.width, 1);
    EXPECT_NEAR(p.size.height(), pdf.height, 1);
    EXPECT_LT(p.pdfDpi, imgdecode::kPdfDpi);
}

TEST(ImageChecks, CompletenessOfRunsTilesAndOverflowingHeaders)
{
    // An RLE8 BMP of 4 x 2: two rows of runs and the end mark; without the end mark and
    // the last row it is incomplete.
    const QByteArray runs("\x04\x01\x00\x00\x04\x02\x00\x01", 8);
    auto rle8 = [](const QByteArray& data) {
        const quint32 offset = 14 + 40 + 256 * 4;
        QByteArray palette;
        for (int i = 0; i < 256; ++i)
            palette += le(quint32(i * 0x010101), 4);
        return QByteArray("BM", 2) + le(offset + quint32(data.size()), 4) + le(0, 4) + le(offset, 4) + le(40, 4)
               + le(4, 4) + le(2, 4) + le(1, 2) + le(8, 2) + le(1, 4) + le(quint32(data.size()), 4) + le(2835, 4)
               + le(2835, 4) + le(256, 4) + le(0, 4) + palette + data;
    };
    QByteArray whole = rle8(runs), cut = rle8(runs.left(4));
    QBuffer wholeBuffer(&whole), cutBuffer(&cut);
    wholeBuffer.open(QIODevice::ReadOnly);
    cutBuffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(imgdecode::checks::BmpComplete(wholeBuffer), QString());
    EXPECT_FALSE(imgdecode::checks::BmpComplete(cutBuffer).isEmpty());
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("runs.bmp")), whole);
    writeAll(dir.filePath(QStringLiteral("cut-runs.bmp")), cut);
    const imgdecode::Result r = imgdecode::ReadImageFile(dir.filePath(QStringLiteral("runs.bmp")));
    ASSERT_FALSE(r.image.isNull()) << qPrintable(r.error);
    EXPECT_EQ(r.image.size(), QSize(4, 2));
    EXPECT_TRUE(imgdecode::ReadImageFile(dir.filePath(QStringLiteral("cut-runs.bmp"))).image.isNull());

    // Extreme width, height and bit count: refused, without overflowing on the way.
    QByteArray extreme = bmpOverflowing();
    QBuffer extremeBuffer(&extreme);
    extremeBuffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(imgdecode::checks::BmpComplete(extremeBuffer).isEmpty());
    qint64 product = 0;
    EXPECT_FALSE(imgdecode::checks::MultiplyChecked(qint64(1) << 40, qint64(1) << 20, 8, &product));
    EXPECT_TRUE(imgdecode::checks::MultiplyChecked(32000, 32000, 4, &product));
    EXPECT_EQ(product, 4096000000);

    // The one tile of the hostile codestream covers a picture one tile wide, not one two
    // tiles wide.
    QByteArray j2k = patched(readFile(kHostile + "j2k-16777221x15-one-tile.j2k"), 8, be32(16408));
    QBuffer oneTile(&j2k);
    oneTile.open(QIODevice::ReadOnly);
    EXPECT_EQ(imgdecode::checks::Jpeg2000Complete(oneTile, true), QString());
    QByteArray two = patched(j2k, 8, be32(16409));
    QBuffer twoTiles(&two);
    twoTiles.open(QIODevice::ReadOnly);
    EXPECT_TRUE(imgdecode::checks::Jpeg2000Complete(twoTiles, true).contains(QLatin1String("1 of 2")));

    // The committed graph fixtures pass every check that applies to them.
    fixtures::copyCommittedFixtures(dir.path());
    QFile jp2(dir.filePath(QStringLiteral("graph.jp2")));
    ASSERT_TRUE(jp2.open(QIODevice::ReadOnly));
    EXPECT_EQ(imgdecode::checks::Jpeg2000Complete(jp2, false), QString());
    EXPECT_EQ(imgdecode::checks::GifComplete(readFile(dir.filePath(QStringLiteral("graph.gif")))), QString());
    EXPECT_EQ(imgdecode::checks::PictHasPixels(readFile(dir.filePath(QStringLiteral("graph.pict")))), QString());
}

namespace {

class HostileWindowTest : public XYImageWindowTest {};

} // namespace

TEST_F(HostileWindowTest, RefusalsKeepTheCurrentImageAndTheQuestionComesBeforeDecoding)
{
    for (const Hostile& h : hostileFiles())
        writeAll(path(QString::fromLatin1(h.name)), h.bytes);
    testimages::solidImage(40, 30).save(path(QStringLiteral("current.png")), "PNG");
    ASSERT_EQ(loadNew(path(QStringLiteral("current.png"))), 0);
    const QImage current = w->bmpGetPixel;
    modXY::iXYNum = 5;
    modXY::iXPosXmin = 9;

    const QString noImage = QStringLiteral("Caution! No image loaded...");
    const QString small = QStringLiteral("Unable to read image or image too small...");
    const QString large = QStringLiteral("Caution! This image is a very large image (");
    struct Case {
        const char* file;
        std::vector<QString> messages;  // in order; the question is answered OK
    };
    const std::vector<Case> cases = {
        {"png-65535x65535.png", {noImage}},
        {"png-32767x32767.png", {noImage}},
        {"bmp-1x83886096.bmp", {small}},
        {"bmp-16777221x15.bmp", {large, noImage}},
        {"gem-65535x65535.img", {noImage}},
        {"tga-32000x32000.tga", {noImage}},
        {"bmp-overflow.bmp", {noImage}},
        {"pict-32767x32767.pict", {noImage}},
        {"j2k-16777221x15.j2k", {noImage}},
        {"pict-64x48-no-pixels.pict", {noImage}},
        {"j2k-32816x15-tile-missing.j2k", {large + "32816 x 15)...", noImage}},
        {"bmp-bitfields-truncated.bmp", {noImage}},
        {"gif-short-data.gif", {noImage}},
        {"jpeg-truncated-jfif701.jpg", {noImage}},
        {"pict-12288x14848-draws-nothing.pict", {noImage}},
        {"tiff-23200x23200-compression-60000.tif", {noImage}},
        {"tiff-23200x23200-lzw-64-bytes.tif", {noImage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const size_t before = script.messages().size();
        modGeneral::cDigMode = QStringLiteral("D");
        modGeneral::iCancelFlag = 0;
        script.openFile(path(QString::fromLatin1(c.file)));
        for (const QString& m : c.messages)
            script.answer(1, m);
        EXPECT_LT(cputime::during([&] { w->IMLoadImageXY(); }).cpuMs, 5000);
        EXPECT_EQ(modGeneral::iCancelFlag, 1);
        const auto shown = script.messages();
        ASSERT_EQ(shown.size() - before, c.messages.size());
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(shown[before + i].text.startsWith(c.messages[i])) << qPrintable(shown[before + i].text);
        EXPECT_EQ(w->bmpGetPixel, current);
        EXPECT_EQ(modGeneral::iImageWidth, 40);
        EXPECT_EQ(modXY::iXYNum, 5);
        EXPECT_EQ(modXY::iXPosXmin, 9);
    }

    // Cancel on the question: nothing is decoded, nothing changes. The GIF's question names
    // its screen, which is what the decoder would fill.
    writeAll(path(QStringLiteral("gif-64536x2815-screen.gif")), gifOnScreen(64536, 2815));
    for (const auto& [file, question] :
         {std::pair{"bmp-16777221x15.bmp", large}, std::pair{"gif-64536x2815-screen.gif", large + "64536 x 2815)..."}}) {
        SCOPED_TRACE(file);
        script.openFile(path(QString::fromLatin1(file)));
        script.answer(2, question);
        modGeneral::cDigMode = QStringLiteral("D");
        modGeneral::iCancelFlag = 0;
        EXPECT_LT(cputime::during([&] { w->IMLoadImageXY(); }).cpuMs, 1000);
        EXPECT_EQ(modGeneral::iCancelFlag, 1);
        EXPECT_EQ(w->bmpGetPixel, current);
    }
}
