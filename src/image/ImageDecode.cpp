// Image file decoders: Qt's readers, poppler, openjp2 and GraphicsMagick (the GEM IMG
// reader of our own is in GemImgDecode.cpp), each chosen up front so no library is tried blindly.
#include "image/ImageDecode.h"
#include "image/ImageChecks.h"
#include "image/ImageDecodeParts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <limits>
#include <memory>
#include <vector>

#ifdef ZIDEZOZ_HAVE_POPPLER
#include <poppler-qt6.h>
#endif
#ifdef ZIDEZOZ_HAVE_OPENJP2
#include <openjpeg.h>
#endif
#ifdef ZIDEZOZ_HAVE_GMAGICK
#include <Magick++.h>
#endif

namespace imgdecode {

namespace {

qint64 g_allocationLimit = kAllocationLimitBytes;

} // namespace

namespace parts {

// w * h * bytes a pixel, saturating instead of overflowing.
qint64 pixelBytes(qint64 w, qint64 h, qint64 perPixel)
{
    qint64 n = 0;
    return checks::MultiplyChecked(w, h, perPixel, &n) ? n : std::numeric_limits<qint64>::max();
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 n = 0;
    return __builtin_add_overflow(a, b, &n) ? std::numeric_limits<qint64>::max() : n;
}

QString tooLarge(QSize size, qint64 bytes)
{
    return QStringLiteral("a picture of %1 x %2 needs %3 MB, more than the %4 MB allowed")
        .arg(size.width())
        .arg(size.height())
        .arg(bytes / 1000000)
        .arg(g_allocationLimit / 1000000);
}

bool startsWith(const QByteArray& head, const char* sig, int n, int at)
{
    return head.size() >= at + n && std::memcmp(head.constData() + at, sig, size_t(n)) == 0;
}

quint16 be16(const QByteArray& b, int at)
{
    return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}

quint16 le16(const QByteArray& b, int at)
{
    return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8));
}

bool looksLikeGemImg(const QByteArray& h)
{
    if (h.size() < 16)
        return false;
    const int version = be16(h, 0), hlen = be16(h, 2), planes = be16(h, 4), patlen = be16(h, 6);
    const int width = be16(h, 12), lines = be16(h, 14);
    return version >= 1 && version <= 3 && hlen >= 8 && hlen < 2000 && planes >= 1 && planes <= 8
           && patlen >= 1 && patlen <= 8 && width > 0 && lines > 0;
}

} // namespace parts

using namespace parts;

namespace {

bool looksLikePcx(const QByteArray& h)
{
    if (h.size() < 128 || uchar(h[0]) != 0x0A)
        return false;
    const int version = uchar(h[1]), encoding = uchar(h[2]), bpp = uchar(h[3]);
    const int planes = uchar(h[65]);
    const bool versionOk = version == 0 || (version >= 2 && version <= 5);
    const bool bppOk = bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8;
    return versionOk && encoding == 1 && bppOk && planes >= 1 && planes <= 4
           && le16(h, 8) >= le16(h, 4) && le16(h, 10) >= le16(h, 6);
}

bool looksLikeTgaHeader(const QByteArray& h)
{
    if (h.size() < 18)
        return false;
    const int cmapType = uchar(h[1]), type = uchar(h[2]), depth = uchar(h[16]);
    const bool typeOk = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return (cmapType == 0 || cmapType == 1) && typeOk && depthOk && le16(h, 12) > 0 && le16(h, 14) > 0;
}

bool looksLikePict(const QByteArray& h)
{
    // A 512-byte application header, the picture size and frame, then the version opcode.
    return startsWith(h, "\x00\x11\x02\xFF", 4, 522) || startsWith(h, "\x11\x01", 2, 522);
}

// Fails with a text.
struct DecodeError {
    QString text;
};

[[noreturn]] void fail(const QString& text) { throw DecodeError{text}; }

// ---- Qt readers -------------------------------------------------------------

// Warnings that Qt's image plugins emit while decoding; any of them means the
// data were incomplete or damaged, so the picture is refused instead of shown
// partly grey. They are swallowed so the terminal stays quiet.
QStringList* g_captured = nullptr;
QtMessageHandler g_previous = nullptr;

void captureHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (g_captured && type != QtDebugMsg && type != QtInfoMsg) {
        g_captured->append(msg);
        return;
    }
    if (g_previous)
        g_previous(type, ctx, msg);
}

class CaptureWarnings {
public:
    CaptureWarnings()
    {
        g_captured = &messages;
        g_previous = qInstallMessageHandler(captureHandler);
    }
    ~CaptureWarnings()
    {
        qInstallMessageHandler(g_previous);
        g_captured = nullptr;
        g_previous = nullptr;
    }
    QStringList messages;
};

// libtiff reports through handlers of its own, straight to stderr unless
// replaced; Qt's TIFF plugin leaves them alone. Errors count as damage, warnings
// (unknown tags and the like) are dropped.
void tiffError(const char* module, const char* fmt, va_list ap)
{
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    if (g_captured)
        g_captured->append(QStringLiteral("TIFF error: ") + QString::fromLocal8Bit(text));
}

void tiffWarning(const char*, const char*, va_list) {}

void quietLibtiff()
{
    using Handler = void (*)(const char*, const char*, va_list);
    using Setter = Handler (*)(Handler);
    static bool done = false;
    if (done)
        return;
    done = true;
    void* lib = dlopen("libtiff.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        lib = dlopen("libtiff.so.5", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return;
    if (auto setError = reinterpret_cast<Setter>(dlsym(lib, "TIFFSetErrorHandler")))
        setError(tiffError);
    if (auto setWarning = reinterpret_cast<Setter>(dlsym(lib, "TIFFSetWarningHandler")))
        setWarning(tiffWarning);
}

bool isDamageWarning(const QString& m)
{
    static const char* const words[] = {"premature", "corrupt", "truncat", "incomplete", "error",
                                        "read error", "unexpected", "bad ", "invalid", "short"};
    const QString lower = m.toLower();
    for (const char* w : words)
        if (lower.contains(QLatin1String(w)))
            return true;
    return false;
}

// The container's own end mark, where the format has one: a reader that stops
// quietly at the end of the data would otherwise hand back half a picture.
void checkTail(const QByteArray& format, QFile& file)
{
    const qint64 size = file.size();
    auto tail = [&](qint64 n) {
        file.seek(std::max<qint64>(0, size - n));
        return file.read(n);
    };
    if (format == "png") {
        if (!tail(12).startsWith(QByteArray("\x00\x00\x00\x00IEND", 8)))
            fail(QStringLiteral("PNG data end early"));
    } else if (format == "gif") {
        QByteArray t = tail(16);
        while (!t.isEmpty() && t.back() == '\0')
            t.chop(1);
        if (t.isEmpty() || t.back() != ';')
            fail(QStringLiteral("GIF data end early"));
        file.seek(0);
        const QString why = checks::GifComplete(file.readAll());
        if (!why.isEmpty())
            fail(why);
    } else if (format == "jpeg") {
        // The end-of-image marker closes the scan, possibly followed by padding.
        QByteArray t = tail(4096);
        if (t.lastIndexOf(QByteArray("\xFF\xD9", 2)) < 0)
            fail(QStringLiteral("JPEG data end early"));
    } else if (format == "bmp") {
        const QString why = checks::BmpComplete(file);
        if (!why.isEmpty())
            fail(why);
    }
}

Result readWithQt(const QString& path, const QByteArray& format, bool deep, qint64 pictureBytes)
{
    Result r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    checkTail(format, file);
    file.seek(0);

    // Qt's own guard, in MiB, as a second line behind the size check.
    QImageReader::setAllocationLimit(int(std::min<qint64>((g_allocationLimit + (1 << 20) - 1) >> 20, INT_MAX)));
    if (format == "tiff")
        quietLibtiff();
    if (format == "jpeg") {
        // The plugin reports only the first warning; a harmless one would hide the damage.
        QStringList warnings;
        QString error;
        if (!checks::JpegScan(path, std::max<qint64>(0, g_allocationLimit - pictureBytes), &warnings, &error))
            fail(error);
        for (const QString& m : warnings)
            if (isDamageWarning(m))
                fail(m);
    }
    CaptureWarnings capture;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&r.image)) {
        r.image = QImage();
        fail(reader.errorString());
    }
    for (const QString& m : capture.messages)
        if (isDamageWarning(m)) {
            r.image = QImage();
            fail(m);
        }
    if (r.image.dotsPerMeterX() > 0)
        r.dpiX = r.image.dotsPerMeterX() * 0.0254;
    if (r.image.dotsPerMeterY() > 0)
        r.dpiY = r.image.dotsPerMeterY() * 0.0254;
    if (!deep)
        ToRawRGB32(r.image);
    return r;
}

// ---- PDF --------------------------------------------------------------------

#ifdef ZIDEZOZ_HAVE_POPPLER
void popplerQuiet(const QString&, const QVariant&) {}
#endif

#ifdef ZIDEZOZ_HAVE_POPPLER
// The first page of a complete PDF, or a failure.
std::unique_ptr<Poppler::Page> openPdfPage(const QString& path, std::unique_ptr<Poppler::Document>* doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    // A complete PDF ends with its end-of-file marker; poppler would otherwise
    // rebuild a cut file and render whatever part of the page survived.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    if (!file.read(1024).contains("%%EOF"))
        fail(QStringLiteral("PDF data end early"));
    file.close();

    Poppler::setDebugErrorFunction(popplerQuiet, QVariant());
    *doc = Poppler::Document::load(path);
    if (!*doc || (*doc)->isLocked() || (*doc)->numPages() < 1)
        fail(QStringLiteral("PDF document unreadable"));
    std::unique_ptr<Poppler::Page> page = (*doc)->page(0);
    if (!page)
        fail(QStringLiteral("PDF page unreadable"));
    return page;
}

// The page's size in pixels at dpi: the size checked is the size rendered, since the page
// is rendered into exactly this rectangle.
QSize pdfPixels(QSizeF points, double dpi)
{
    return QSize(int(std::lround(points.width() * dpi / 72.0)), int(std::lround(points.height() * dpi / 72.0)));
}
#endif

// A page too large for the memory limit at the usual resolution renders at a lower one.
void probePdf(const QString& path, Probe& p)
{
#ifdef ZIDEZOZ_HAVE_POPPLER
    std::unique_ptr<Poppler::Document> doc;
    const std::unique_ptr<Poppler::Page> page = openPdfPage(path, &doc);
    const QSizeF points = page->pageSizeF();
    if (!(points.width() > 0 && points.height() > 0 && points.width() < 1e6 && points.height() < 1e6))
        fail(QStringLiteral("PDF page size unreadable"));
    double dpi = kPdfDpi;
    for (int tries = 0; tries < 20; ++tries) {
        const QSize px = pdfPixels(points, dpi);
        // The rendered page and what the renderer holds beside it.
        const qint64 bytes = pixelBytes(px.width(), px.height(), 5);
        if (bytes <= g_allocationLimit || dpi < 1) {
            p.size = px;
            p.bytes = bytes;
            break;
        }
        dpi *= std::sqrt(double(g_allocationLimit) / double(bytes)) * 0.999;
    }
    p.pdfDpi = dpi;
#else
    Q_UNUSED(path);
    Q_UNUSED(p);
    fail(QStringLiteral("PDF support not built in"));
#endif
}

Result readPdf(const QString& path, double dpi, QSize size)
{
#ifdef ZIDEZOZ_HAVE_POPPLER
    std::unique_ptr<Poppler::Document> doc;
    const std::unique_ptr<Poppler::Page> page = openPdfPage(path, &doc);
    if (pdfPixels(page->pageSizeF(), dpi) != size)
        fail(QStringLiteral("PDF page size unreadable"));
    doc->setPaperColor(Qt::white);
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    Result r;
    r.image = page->renderToImage(dpi, dpi, 0, 0, size.width(), size.height());
    if (r.image.isNull() || r.image.size() != size)
        fail(QStringLiteral("PDF page could not be rendered"));
    r.dpiX = r.dpiY = dpi;
    ToRawRGB32(r.image);
    return r;
#else
    Q_UNUSED(path);
    Q_UNUSED(dpi);
    Q_UNUSED(size);
    fail(QStringLiteral("PDF support not built in"));
#endif
}

// ---- JPEG 2000 --------------------------------------------------------------

#ifdef ZIDEZOZ_HAVE_OPENJP2
void opjQuiet(const char*, void*) {}

void opjError(const char* msg, void* data)
{
    if (data && msg)
        *static_cast<QString*>(data) = QString::fromLatin1(msg).trimmed();
}

int sampleTo8(int v, const opj_image_comp_t& c)
{
    if (c.sgnd)
        v += 1 << (c.prec - 1);
    if (c.prec > 8)
        v >>= (c.prec - 8);
    else if (c.prec < 8)
        v = v * 255 / ((1 << c.prec) - 1);
    return std::clamp(v, 0, 255);
}
#endif

#ifdef ZIDEZOZ_HAVE_OPENJP2
// An openjp2 decoder on a file, its main header read.
class J2kFile {
public:
    J2kFile(const QString& path, bool codestream)
    {
        const QByteArray local = QFile::encodeName(path);
        stream = opj_stream_create_default_file_stream(local.constData(), OPJ_TRUE);
        if (!stream)
            fail(QStringLiteral("file not readable"));
        codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
        opj_set_info_handler(codec, opjQuiet, nullptr);
        opj_set_warning_handler(codec, opjQuiet, nullptr);
        opj_set_error_handler(codec, opjError, &error);
        opj_dparameters_t params;
        opj_set_default_decoder_parameters(&params);
        if (!opj_setup_decoder(codec, &params) || !opj_decoder_set_strict_mode(codec, OPJ_TRUE)
            || !opj_read_header(stream, codec, &img) || !img || img->numcomps < 1 || img->x1 <= img->x0
            || img->y1 <= img->y0) {
            release(); // no destructor runs after a throwing constructor
            failHere();
        }
    }
    ~J2kFile() { release(); }
    void release()
    {
        if (stream)
            opj_stream_destroy(stream);
        if (codec)
            opj_destroy_codec(codec);
        if (img)
            opj_image_destroy(img);
        stream = nullptr;
        codec = nullptr;
        img = nullptr;
    }
    J2kFile(const J2kFile&) = delete;
    J2kFile& operator=(const J2kFile&) = delete;

    [[noreturn]] void failHere() const
    {
        fail(error.isEmpty() ? QStringLiteral("JPEG 2000 data unreadable") : error);
    }
    opj_stream_t* stream = nullptr;
    opj_codec_t* codec = nullptr;
    opj_image_t* img = nullptr;
    QString error;
};
#endif

// The size marker alone gives the picture's size and the decoder's memory: the library reads
// the header once, when the picture is decoded.
void probeJpeg2000(const QString& path, bool codestream, Probe& p)
{
#ifdef ZIDEZOZ_HAVE_OPENJP2
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    checks::Jpeg2000Grid grid;
    const QString why = checks::Jpeg2000Header(file, codestream, &grid);
    if (!why.isEmpty())
        fail(why);
    const qint64 w = qint64(grid.x1) - grid.x0, h = qint64(grid.y1) - grid.y0;
    p.size = QSize(int(std::min<qint64>(w, INT_MAX)), int(std::min<qint64>(h, INT_MAX)));
    // The picture, and the components' samples (4 bytes each, held twice while a tile is
    // copied into the image).
    qint64 total = pixelBytes(w, h, 4);
    for (const auto& [dx, dy] : grid.steps) {
        const qint64 cw = (qint64(grid.x1) + dx - 1) / dx - (qint64(grid.x0) + dx - 1) / dx;
        const qint64 ch = (qint64(grid.y1) + dy - 1) / dy - (qint64(grid.y0) + dy - 1) / dy;
        total = saturatingAdd(total, pixelBytes(cw, ch, 8));
    }
    p.bytes = total;
#else
    Q_UNUSED(path);
    Q_UNUSED(codestream);
    Q_UNUSED(p);
    fail(QStringLiteral("JPEG 2000 support not built in"));
#endif
}

#ifdef ZIDEZOZ_HAVE_OPENJP2
// For each pixel of a line of the image grid, the sample of a component that covers it.
std::vector<int> sampleIndex(qint64 gridStart, int length, const opj_image_comp_t& c, bool across)
{
    const qint64 step = std::max<OPJ_UINT32>(1, across ? c.dx : c.dy);
    const qint64 first = across ? c.x0 : c.y0;
    const int count = int(across ? c.w : c.h);
    std::vector<int> index(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
        index[size_t(i)] = int(std::clamp<qint64>((gridStart + i) / step - first, 0, count - 1));
    return index;
}
#endif

Result readJpeg2000(const QString& path, bool codestream, QSize size)
{
#ifdef ZIDEZOZ_HAVE_OPENJP2
    {
        // Missing tiles decode to zeros without a word from the library.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(file.errorString());
        const QString why = checks::Jpeg2000Complete(file, codestream);
        if (!why.isEmpty())
            fail(why);
    }
    J2kFile j(path, codestream);
    const opj_image_t* img = j.img;
    // The picture covers the image grid; a component sampled more coarsely covers it too.
    const int w = int(img->x1 - img->x0), h = int(img->y1 - img->y0);
    if (QSize(w, h) != size)
        fail(QStringLiteral("JPEG 2000 header damaged"));
    if (!opj_decode(j.codec, j.stream, j.img) || !opj_end_decompress(j.codec, j.stream))
        j.failHere();
    const int used = img->numcomps >= 3 ? 3 : 1;
    std::vector<int> columns[3], rows[3];
    for (int k = 0; k < used; ++k) {
        const opj_image_comp_t& c = img->comps[k];
        if (!c.data || c.w == 0 || c.h == 0)
            fail(QStringLiteral("JPEG 2000 data incomplete"));
        columns[k] = sampleIndex(img->x0, w, c, true);
        rows[k] = sampleIndex(img->y0, h, c, false);
    }
    const bool colour = used == 3;
    const bool ycc = colour && img->color_space == OPJ_CLRSPC_SYCC;
    Result r;
    r.image = QImage(w, h, QImage::Format_RGB32);
    if (r.image.isNull())
        fail(QStringLiteral("not enough memory"));
    for (int y = 0; y < h; ++y) {
        const OPJ_INT32* line[3] = {};
        for (int k = 0; k < used; ++k)
            line[k] = img->comps[k].data + size_t(rows[k][size_t(y)]) * img->comps[k].w;
        auto at = [&](int k, int x) { return sampleTo8(line[k][columns[k][size_t(x)]], img->comps[k]); };
        QRgb* out = reinterpret_cast<QRgb*>(r.image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int red = at(0, x), green = red, blue = red;
            if (colour) {
                green = at(1, x);
                blue = at(2, x);
                if (ycc) {
                    const double Y = red, cb = green - 128.0, cr = blue - 128.0;
                    red = std::clamp(int(Y + 1.402 * cr + 0.5), 0, 255);
                    green = std::clamp(int(Y - 0.344136 * cb - 0.714136 * cr + 0.5), 0, 255);
                    blue = std::clamp(int(Y + 1.772 * cb + 0.5), 0, 255);
                }
            }
            out[x] = qRgb(red, green, blue);
        }
    }
    return r;
#else
    Q_UNUSED(path);
    Q_UNUSED(codestream);
    Q_UNUSED(size);
    fail(QStringLiteral("JPEG 2000 support not built in"));
#endif
}

// ---- GraphicsMagick: PCX, PICT, Targa ----------------------------------------

#ifdef ZIDEZOZ_HAVE_GMAGICK
void magickQuiet(const MagickLib::ExceptionType, const char*, const char*) {}

void initMagick()
{
    static bool done = false;
    if (done)
        return;
    Magick::InitializeMagick(nullptr);
    MagickLib::SetWarningHandler(magickQuiet);
    MagickLib::SetErrorHandler(magickQuiet);
    done = true;
}

// Bytes a pixel: GraphicsMagick's pixel cache and the picture it is copied into.
constexpr qint64 kMagickPixelBytes = qint64(sizeof(MagickLib::PixelPacket)) + 4;

// GraphicsMagick's own limits, matching ours: its heap and mapped memory leave room for
// the picture, no pixel cache on disk, no more pixels than the limit holds.
void limitMagick(qint64 pictureBytes)
{
    const qint64 room = std::max<qint64>(0, g_allocationLimit - pictureBytes);
    const qint64 pixels = g_allocationLimit / kMagickPixelBytes;
    MagickLib::SetMagickResourceLimit(MagickLib::MemoryResource, room);
    MagickLib::SetMagickResourceLimit(MagickLib::MapResource, room);
    MagickLib::SetMagickResourceLimit(MagickLib::DiskResource, 0);
    MagickLib::SetMagickResourceLimit(MagickLib::PixelsResource, pixels);
    MagickLib::SetMagickResourceLimit(MagickLib::WidthResource, pixels);
    MagickLib::SetMagickResourceLimit(MagickLib::HeightResource, pixels);
}

std::string magickSpec(const QString& path, const QByteArray& format)
{
    // Naming the coder keeps GraphicsMagick from guessing (and from delegates).
    return std::string(format.constData()) + ":" + QFile::encodeName(path).toStdString();
}
#endif

// Targa, PCX and PICT state their size plainly at fixed places: the Targa header, the PCX
// window, the PICT frame. (GraphicsMagick's ping of a Targa wants the pixel data too, and of
// a large PICT frame takes seconds.)
void probeMagick(const QString& path, const QByteArray& format, Probe& p)
{
#ifdef ZIDEZOZ_HAVE_GMAGICK
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    const QByteArray h = file.read(528);
    qint64 w = 0, ht = 0;
    if (format == "TGA" && h.size() >= 18) {
        w = le16(h, 12);
        ht = le16(h, 14);
    } else if (format == "PCX" && h.size() >= 128) {
        w = qint64(le16(h, 8)) - le16(h, 4) + 1;
        ht = qint64(le16(h, 10)) - le16(h, 6) + 1;
    } else if (format == "PICT" && h.size() >= 522) {
        ht = qint64(qint16(be16(h, 518))) - qint16(be16(h, 514));
        w = qint64(qint16(be16(h, 520))) - qint16(be16(h, 516));
    }
    if (w <= 0 || ht <= 0)
        fail(QStringLiteral("image empty"));
    p.size = QSize(int(w), int(ht));
    p.bytes = pixelBytes(w, ht, kMagickPixelBytes);
#else
    Q_UNUSED(path);
    Q_UNUSED(format);
    Q_UNUSED(p);
    fail(QStringLiteral("PCX, PICT and Targa support not built in"));
#endif
}

// GraphicsMagick fills a cut PCX with black without a word: walk the runs first.
void checkPcxComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    const QByteArray d = file.readAll();
    if (!looksLikePcx(d))
        fail(QStringLiteral("PCX header incomplete"));
    const qint64 lines = qint64(le16(d, 10)) - le16(d, 6) + 1;
    const qint64 need = qint64(le16(d, 66)) * uchar(d[65]) * lines;
    const uchar* p = reinterpret_cast<const uchar*>(d.constData()) + 128;
    const uchar* end = reinterpret_cast<const uchar*>(d.constData()) + d.size();
    qint64 got = 0;
    while (got < need && p < end) {
        const uchar b = *p++;
        if ((b & 0xC0) == 0xC0) {
            if (p >= end)
                break;
            ++p;
            got += b & 0x3F;
        } else {
            ++got;
        }
    }
    if (got < need)
        fail(QStringLiteral("PCX data end early"));
    // An 8-bit single-plane picture keeps its palette after the pixels.
    if (uchar(d[3]) == 8 && uchar(d[65]) == 1 && uchar(d[1]) == 5
        && (d.size() < 769 || uchar(d[d.size() - 769]) != 0x0C))
        fail(QStringLiteral("PCX palette missing"));
}

Result readWithMagick(const QString& path, const QByteArray& format, QSize expected)
{
#ifdef ZIDEZOZ_HAVE_GMAGICK
    initMagick();
    if (format == "PCX")
        checkPcxComplete(path);
    if (format == "PICT") {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            fail(file.errorString());
        const QString why = checks::PictHasPixels(file.readAll());
        if (!why.isEmpty())
            fail(why);
    }
    Magick::Image im;
    try {
        limitMagick(pixelBytes(expected.width(), expected.height(), 4));
        im.read(magickSpec(path, format));
    } catch (const Magick::Warning& w) {
        // The picture may be there, but a warning while reading means damaged data.
        fail(QString::fromLocal8Bit(w.what()));
    } catch (const Magick::Exception& e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    const int w = int(im.columns()), h = int(im.rows());
    if (w <= 0 || h <= 0)
        fail(QStringLiteral("image empty"));
    if (pixelBytes(w, h, kMagickPixelBytes) > g_allocationLimit)
        fail(tooLarge(QSize(w, h), pixelBytes(w, h, kMagickPixelBytes)));
    Result r;
    r.image = QImage(w, h, QImage::Format_ARGB32);
    if (r.image.isNull())
        fail(QStringLiteral("not enough memory"));
    try {
        // Row by row into the picture's own lines: BGRA bytes are ARGB32 words here.
        for (int y = 0; y < h; ++y)
            im.write(0, y, unsigned(w), 1, "BGRA", MagickLib::CharPixel, r.image.scanLine(y));
    } catch (const Magick::Exception& e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    if (!im.matte())
        r.image.reinterpretAsFormat(QImage::Format_RGB32);
    const Magick::Geometry density = im.density();
    r.dpiX = density.width();
    r.dpiY = density.height();
    ToRawRGB32(r.image);
    return r;
#else
    Q_UNUSED(path);
    Q_UNUSED(format);
    Q_UNUSED(expected);
    fail(QStringLiteral("PCX, PICT and Targa support not built in"));
#endif
}

} // namespace

// ---- choosing and reading -----------------------------------------------------

Decoder ChooseDecoder(const QString& fileName, const QByteArray& h, QByteArray* format)
{
    auto pick = [&](Decoder d, const char* f) {
        if (format)
            *format = f;
        return d;
    };
    const QString ext = QFileInfo(fileName).suffix().toLower();

    if (startsWith(h, "\x89PNG\r\n\x1A\n", 8))
        return pick(Decoder::Qt, "png");
    if (startsWith(h, "\xFF\xD8\xFF", 3))
        return pick(Decoder::Qt, "jpeg");
    if (startsWith(h, "GIF87a", 6) || startsWith(h, "GIF89a", 6))
        return pick(Decoder::Qt, "gif");
    if (startsWith(h, "II*\0", 4) || startsWith(h, "MM\0*", 4))
        return pick(Decoder::Qt, "tiff");
    if (startsWith(h, "BM", 2) && h.size() >= 18) {
        const int dib = le16(h, 14);
        if (dib == 12 || dib == 40 || dib == 52 || dib == 56 || dib == 64 || dib == 108 || dib == 124)
            return pick(Decoder::Qt, "bmp");
    }
    if (h.left(1024).contains("%PDF-"))
        return pick(Decoder::Pdf, "pdf");
    if (startsWith(h, "\x00\x00\x00\x0CjP  \r\n\x87\n", 12))
        return pick(Decoder::Jpeg2000, "jp2");
    if (startsWith(h, "\xFF\x4F\xFF\x51", 4))
        return pick(Decoder::Jpeg2000, "j2k");
    if (looksLikePict(h))
        return pick(Decoder::Magick, "PICT");
    if (looksLikePcx(h))
        return pick(Decoder::Magick, "PCX");
    // These two carry no signature worth the name: the extension must agree.
    if (ext == QLatin1String("img") && looksLikeGemImg(h))
        return pick(Decoder::GemImg, "img");
    if ((ext == QLatin1String("tga") || ext == QLatin1String("targa")) && looksLikeTgaHeader(h))
        return pick(Decoder::Magick, "TGA");
    return pick(Decoder::None, "");
}

namespace {

void probeQt(const QString& path, const QByteArray& format, bool deep, Probe& p)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    if (format == "tiff")
        quietLibtiff();
    CaptureWarnings capture;
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        fail(QStringLiteral("%1 header unreadable").arg(QString::fromLatin1(format.toUpper())));
    if (format == "gif") {
        // The reader states the first frame's size, but decodes onto the whole logical screen.
        file.seek(6);
        const QByteArray screen = file.read(4);
        if (screen.size() == 4 && le16(screen, 0) > 0 && le16(screen, 2) > 0)
            size = QSize(le16(screen, 0), le16(screen, 2));
    }
    // Tags that the header read complained of stop the decoding later: refuse them now.
    for (const QString& m : capture.messages)
        if (isDamageWarning(m))
            fail(m);
    p.size = size;
    p.bytes = pixelBytes(size.width(), size.height(), deep ? 8 : 4);
    if (format == "tiff") {
        qint64 work = 0;
        QString why;
        if (!checks::TiffDecodable(path, &work, &why))
            fail(why);
        p.bytes = saturatingAdd(p.bytes, work);
    }
    // A picture read in another format is converted to the raw one beside itself.
    const QImage::Format read = reader.imageFormat();
    if (!deep && read != QImage::Format_Invalid && read != QImage::Format_RGB32 && read != QImage::Format_ARGB32) {
        const qint64 bits = QImage::toPixelFormat(read).bitsPerPixel();
        p.bytes = saturatingAdd(p.bytes, pixelBytes((qint64(size.width()) * bits + 7) / 8, size.height(), 1));
    }
}

Probe probeFile(const QString& path, bool deep, QByteArray* format)
{
    Probe p;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        p.error = file.errorString();
        return p;
    }
    const QByteArray head = file.read(2048);
    file.close();
    p.decoder = ChooseDecoder(path, head, format);
    try {
        switch (p.decoder) {
        case Decoder::None:
            fail(QStringLiteral("not a picture of a known type"));
        case Decoder::Qt:
            probeQt(path, *format, deep, p);
            break;
        case Decoder::Pdf:
            probePdf(path, p);
            break;
        case Decoder::Jpeg2000:
            probeJpeg2000(path, *format == "j2k", p);
            break;
        case Decoder::Magick:
            probeMagick(path, *format, p);
            break;
        case Decoder::GemImg:
            p.size = QSize(be16(head, 12), be16(head, 14));
            p.bytes = pixelBytes(p.size.width(), p.size.height(), 4);
            break;
        }
    } catch (const DecodeError& e) {
        p.size = QSize();
        p.bytes = 0;
        p.error = e.text;
    }
    if (p.size.isValid() && p.bytes > g_allocationLimit)
        p.error = tooLarge(p.size, p.bytes);
    return p;
}

} // namespace

qint64 AllocationLimit()
{
    return g_allocationLimit;
}

void SetAllocationLimit(qint64 bytes)
{
    g_allocationLimit = bytes;
}

Probe ProbeImageFile(const QString& path)
{
    QByteArray format;
    return probeFile(path, false, &format);
}

Result ReadImageFile(const QString& path, bool deep)
{
    Result r;
    QByteArray format;
    // Nothing is decoded, and no picture allocated, before the declared size is weighed.
    const Probe probe = probeFile(path, deep, &format);
    if (!probe.fits()) {
        r.error = probe.error;
        r.decoder = probe.decoder;
        return r;
    }
    try {
        switch (probe.decoder) {
        case Decoder::None:
            fail(QStringLiteral("not a picture of a known type"));
        case Decoder::Qt:
            r = readWithQt(path, format, deep, pixelBytes(probe.size.width(), probe.size.height(), deep ? 8 : 4));
            break;
        case Decoder::Pdf:
            r = readPdf(path, probe.pdfDpi, probe.size);
            break;
        case Decoder::Jpeg2000:
            r = readJpeg2000(path, format == "j2k", probe.size);
            break;
        case Decoder::Magick:
            r = readWithMagick(path, format, probe.size);
            break;
        case Decoder::GemImg: {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                fail(file.errorString());
            const QByteArray all = file.readAll();
            QString error;
            r.image = DecodeGemImg(all, &r.dpiX, &r.dpiY, &error);
            if (r.image.isNull())
                fail(error);
            break;
        }
        }
    } catch (const DecodeError& e) {
        r = Result();
        r.error = e.text;
    }
    r.decoder = probe.decoder;
    return r;
}

void ToRawRGB32(QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32)
        return;
    if (!image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_RGB32);
        return;
    }
    // Transparent parts of a chart are its paper: lay the picture on white.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            const int back = 255 - qAlpha(p);
            line[x] = qRgb(qRed(p) + back, qGreen(p) + back, qBlue(p) + back);
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace imgdecode
