// Image file decoders: Qt's readers, poppler, openjp2, GraphicsMagick and a GEM IMG
// reader of our own, each chosen up front so no library is tried blindly.
#include "digitizer/ImageDecode.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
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

// The size test comes first, so a head that is too short is a plain mismatch. The length n is
// passed in because some signatures contain zero bytes, where a string compare would stop early.
bool startsWith(const QByteArray& head, const char* sig, int n, int at = 0)
{
    return head.size() >= at + n && std::memcmp(head.constData() + at, sig, size_t(n)) == 0;
}

// High byte first, as GEM IMG stores its words: 0x01 0x02 gives 258. There is no bounds check, so
// callers test the size beforehand. The uchar casts keep bytes from 0x80 up from being
// sign-extended.
quint16 be16(const QByteArray& b, int at)
{
    return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
}

// Low byte first, for PCX, Targa and BMP headers: 0x01 0x02 gives 513. The caller must have
// checked the size here too.
quint16 le16(const QByteArray& b, int at)
{
    return quint16(uchar(b[at]) | (uchar(b[at + 1]) << 8));
}

// Tests for plausible header words, as there is no signature. DecodeGemImg relies on these ranges:
// 1 to 8 planes keep its palette at 2 to 256 entries, so its division by ncolours - 1 never meets
// zero.
bool looksLikeGemImg(const QByteArray& h)
{
    if (h.size() < 16)
        return false;
    const int version = be16(h, 0), hlen = be16(h, 2), planes = be16(h, 4), patlen = be16(h, 6);
    const int width = be16(h, 12), lines = be16(h, 14);
    return version >= 1 && version <= 3 && hlen >= 8 && hlen < 2000 && planes >= 1 && planes <= 8
           && patlen >= 1 && patlen <= 8 && width > 0 && lines > 0;
}

// The window corners must be in order (right not below left, bottom not below top), which gives
// checkPcxComplete a line count of at least 1.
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

// Types 1 to 3 are the uncompressed kinds and 9 to 11 their run-length versions. So few
// constraints match other data easily, hence the extension test in ChooseDecoder.
bool looksLikeTgaHeader(const QByteArray& h)
{
    if (h.size() < 18)
        return false;
    const int cmapType = uchar(h[1]), type = uchar(h[2]), depth = uchar(h[16]);
    const bool typeOk = type == 1 || type == 2 || type == 3 || type == 9 || type == 10 || type == 11;
    const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
    return (cmapType == 0 || cmapType == 1) && typeOk && depthOk && le16(h, 12) > 0 && le16(h, 14) > 0;
}

// The opcode lies at 512 + 2 + 8 = 522. The first pattern is version 2, the second version 1; the
// head passed in must reach past that offset, or neither matches.
bool looksLikePict(const QByteArray& h)
{
    // A 512-byte application header, the picture size and frame, then the version opcode.
    return startsWith(h, "\x00\x11\x02\xFF", 4, 522) || startsWith(h, "\x11\x01", 2, 522);
}

// Fails with a text.
struct DecodeError {
    QString text;
};

// Call this only below the try block of ReadImageFile, which turns the exception into
// Result::error. Being noreturn, it may end a function or a switch case without a return or break.
[[noreturn]] void fail(const QString& text) { throw DecodeError{text}; }

// ---- Qt readers -------------------------------------------------------------

// Warnings that Qt's image plugins emit while decoding; any of them means the
// data were incomplete or damaged, so the picture is refused instead of shown
// partly grey. They are swallowed so the terminal stays quiet.
QStringList* g_captured = nullptr;
// The handler that was in force before the capture; messages that are not kept go on to it.
QtMessageHandler g_previous = nullptr;

// A Qt message handler is a plain function without user data, so it finds its list through the
// globals. Warnings and worse are kept, while debug and info messages are passed on.
void captureHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (g_captured && type != QtDebugMsg && type != QtInfoMsg) {
        g_captured->append(msg);
        return;
    }
    if (g_previous)
        g_previous(type, ctx, msg);
}

// Captures for as long as the object lives, so the old handler comes back even when fail throws.
// Use one at a time: the destructor sets the shared pointers to null and does not bring back those
// of an outer instance.
class CaptureWarnings {
public:
    CaptureWarnings()
    {
        g_captured = &messages;
        g_previous = qInstallMessageHandler(captureHandler);
    }
    ~CaptureWarnings()
    {
        // The handler goes back first, so that captureHandler is no longer installed when its
        // globals are cleared.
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
    // Longer messages are cut to the buffer by vsnprintf. The prefix added below contains "error",
    // so isDamageWarning matches each libtiff error and the picture is refused. With no capture
    // active the message is dropped.
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    if (g_captured)
        g_captured->append(QStringLiteral("TIFF error: ") + QString::fromLocal8Bit(text));
}

void tiffWarning(const char*, const char*, va_list) {}

// Looks the two setters up at run time, so the program need not link to libtiff. The handlers take
// effect for the whole process, and the library handle is kept open because they must stay in
// place. If neither library name loads, nothing changes.
void quietLibtiff()
{
    using Handler = void (*)(const char*, const char*, va_list);
    using Setter = Handler (*)(Handler);
    static bool done = false;
    if (done)
        return;
    // Set before the lookup, so a failed search is not repeated for every TIFF.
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

// Matches fragments without regard to case: "Premature end of JPEG file" counts through
// "premature". A captured warning with none of these fragments is swallowed and the picture is
// kept.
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
    // Gives the last n bytes, or the whole file when it is shorter, since the seek is clamped at
    // 0. It moves the file position, so readWithQt rewinds afterwards.
    auto tail = [&](qint64 n) {
        file.seek(std::max<qint64>(0, size - n));
        return file.read(n);
    };
    if (format == "png") {
        // The closing IEND chunk takes 12 bytes: a zero length, the name and a checksum. Only the
        // first 8 are compared, and they must sit exactly there, so bytes appended after the chunk
        // also lead to refusal.
        if (!tail(12).startsWith(QByteArray("\x00\x00\x00\x00IEND", 8)))
            fail(QStringLiteral("PNG data end early"));
    } else if (format == "gif") {
        // Zero padding is stripped before looking for the ';' trailer. Up to 15 padding bytes
        // pass; 16 leave the tail empty and the file is refused.
        QByteArray t = tail(16);
        while (!t.isEmpty() && t.back() == '\0')
            t.chop(1);
        if (t.isEmpty() || t.back() != ';')
            fail(QStringLiteral("GIF data end early"));
    } else if (format == "jpeg") {
        // The end-of-image marker closes the scan, possibly followed by padding.
        QByteArray t = tail(4096);
        // The marker may lie anywhere in the last 4096 bytes, which leaves room for the padding.
        if (t.lastIndexOf(QByteArray("\xFF\xD9", 2)) < 0)
            fail(QStringLiteral("JPEG data end early"));
    } else if (format == "bmp") {
        file.seek(0);
        const QByteArray h = file.read(54);
        if (h.size() < 54)
            fail(QStringLiteral("BMP header incomplete"));
        // BMP has no end mark, so the size the header calls for is worked out and compared with
        // the real one.
        const quint32 offset = quint32(le16(h, 10)) | (quint32(le16(h, 12)) << 16);
        const quint32 dibSize = quint32(le16(h, 14)) | (quint32(le16(h, 16)) << 16);
        // The older 12-byte header keeps its dimensions in another layout, so it is not checked
        // here.
        if (dibSize >= 40) {
            const qint32 w = qint32(quint32(le16(h, 18)) | (quint32(le16(h, 20)) << 16));
            const qint32 hgt = qint32(quint32(le16(h, 22)) | (quint32(le16(h, 24)) << 16));
            const int bpp = le16(h, 28);
            const quint32 compression = quint32(le16(h, 30)) | (quint32(le16(h, 32)) << 16);
            if (compression == 0 && w > 0 && bpp > 0) {
                // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 =
                // 8 words, 32 bytes. Compressed data have no such fixed size and skip this test.
                // The height is negative in top-down files, hence qAbs, and 64-bit arithmetic
                // keeps large dimensions from overflowing.
                const qint64 row = ((qint64(w) * bpp + 31) / 32) * 4;
                if (qint64(offset) + row * qAbs(qint64(hgt)) > size)
                    fail(QStringLiteral("BMP pixel data incomplete"));
            }
        }
    }
}

// Checks the end mark, rewinds, then decodes with the one named format. With deep set, the image
// keeps the pixel format the reader delivered; otherwise it is brought to RGB32.
Result readWithQt(const QString& path, const QByteArray& format, bool deep)
{
    Result r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    checkTail(format, file);
    file.seek(0);

    // A static limit in megabytes that applies to every QImageReader in the process.
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    if (format == "tiff")
        quietLibtiff();
    // Declared before the reader, so it is destroyed after it and also catches what the reader
    // reports while closing down.
    CaptureWarnings capture;
    QImageReader reader(&file, format);
    // With both kinds of detection off, the reader keeps to the format found by ChooseDecoder.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.read(&r.image)) {
        r.image = QImage();
        fail(reader.errorString());
    }
    // A read can succeed and still have warned, so the messages decide too, and a damaged picture
    // is thrown away.
    for (const QString& m : capture.messages)
        if (isDamageWarning(m)) {
            r.image = QImage();
            fail(m);
        }
    // Dots per metre to dots per inch: 11811 * 0.0254 is about 300. Without a resolution the
    // default in Result stays.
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

// Renders the first page only, on white paper at kPdfDpi, and reports that same figure as the
// resolution.
Result readPdf(const QString& path)
{
#ifdef ZIDEZOZ_HAVE_POPPLER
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
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(path);
    // A document that still needs a password or has no pages is refused before page 0 is asked
    // for.
    if (!doc || doc->isLocked() || doc->numPages() < 1)
        fail(QStringLiteral("PDF document unreadable"));
    doc->setPaperColor(Qt::white);
    doc->setRenderHint(Poppler::Document::Antialiasing, true);
    doc->setRenderHint(Poppler::Document::TextAntialiasing, true);
    std::unique_ptr<Poppler::Page> page = doc->page(0);
    if (!page)
        fail(QStringLiteral("PDF page unreadable"));
    Result r;
    r.image = page->renderToImage(kPdfDpi, kPdfDpi);
    if (r.image.isNull())
        fail(QStringLiteral("PDF page could not be rendered"));
    r.dpiX = r.dpiY = kPdfDpi;
    ToRawRGB32(r.image);
    return r;
#else
    Q_UNUSED(path);
    fail(QStringLiteral("PDF support not built in"));
#endif
}

// ---- JPEG 2000 --------------------------------------------------------------

#ifdef ZIDEZOZ_HAVE_OPENJP2
void opjQuiet(const char*, void*) {}

// The data pointer is the error string of readJpeg2000. A later message replaces an earlier one,
// so the last one is shown.
void opjError(const char* msg, void* data)
{
    if (data && msg)
        *static_cast<QString*>(data) = QString::fromLatin1(msg).trimmed();
}

// Brings a sample of any precision to 0..255. Signed samples are shifted up by half the range
// first, so -128 at 8 bits becomes 0. Deeper ones drop low bits (12 bits: 4095 >> 4 = 255);
// shallower ones are stretched (4 bits: 7 * 255 / 15 = 119).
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

// The codestream flag tells a bare J2K stream from one wrapped in a JP2 file; the codec must be
// created for the right one.
Result readJpeg2000(const QString& path, bool codestream)
{
#ifdef ZIDEZOZ_HAVE_OPENJP2
    QString error;
    const QByteArray local = QFile::encodeName(path);
    opj_stream_t* stream = opj_stream_create_default_file_stream(local.constData(), OPJ_TRUE);
    if (!stream)
        fail(QStringLiteral("file not readable"));
    opj_codec_t* codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    opj_set_info_handler(codec, opjQuiet, nullptr);
    opj_set_warning_handler(codec, opjQuiet, nullptr);
    opj_set_error_handler(codec, opjError, &error);
    opj_dparameters_t params;
    opj_set_default_decoder_parameters(&params);
    opj_image_t* img = nullptr;
    // The chain stops at the first step that fails. Strict mode makes openjp2 reject cut data
    // instead of returning a partial picture.
    bool ok = opj_setup_decoder(codec, &params) && opj_decoder_set_strict_mode(codec, OPJ_TRUE)
              && opj_read_header(stream, codec, &img) && opj_decode(codec, stream, img)
              && opj_end_decompress(codec, stream);
    // Stream and codec are released before the result is tested, because fail throws and would
    // leak them. The image is handed to a guard for the same reason; a null image is fine there,
    // as unique_ptr then skips its deleter.
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    std::unique_ptr<opj_image_t, void (*)(opj_image_t*)> guard(img, opj_image_destroy);
    if (!ok || !img || img->numcomps < 1)
        fail(error.isEmpty() ? QStringLiteral("JPEG 2000 data unreadable") : error);

    const opj_image_comp_t& c0 = img->comps[0];
    const int w = int(c0.w), h = int(c0.h);
    if (w <= 0 || h <= 0)
        fail(QStringLiteral("JPEG 2000 image empty"));
    for (OPJ_UINT32 k = 0; k < img->numcomps; ++k)
        if (!img->comps[k].data)
            fail(QStringLiteral("JPEG 2000 data incomplete"));
    // One or two components give a grey picture from the first alone; with three or more, the
    // first three are used and the rest ignored.
    const bool colour = img->numcomps >= 3;
    const bool ycc = colour && img->color_space == OPJ_CLRSPC_SYCC;
    Result r;
    r.image = QImage(w, h, QImage::Format_RGB32);
    if (r.image.isNull())
        fail(QStringLiteral("not enough memory"));
    // Reads component k at a position of component 0. A subsampled component has a larger step:
    // with dx 2 against 1, x = 5 reads column 2. The inner max avoids a division by zero when the
    // ratio rounds down to 0, and the min keeps the last column and row inside the component.
    auto at = [&](int k, int x, int y) {
        const opj_image_comp_t& c = img->comps[k];
        const int cx = std::min(int(c.w) - 1, x / int(std::max<OPJ_UINT32>(1, c.dx / c0.dx)));
        const int cy = std::min(int(c.h) - 1, y / int(std::max<OPJ_UINT32>(1, c.dy / c0.dy)));
        return sampleTo8(c.data[size_t(cy) * c.w + size_t(cx)], c);
    };
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(r.image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int red = at(0, x, y), green = red, blue = red;
            if (colour) {
                green = at(1, x, y);
                blue = at(2, x, y);
                if (ycc) {
                    // Chroma is centred on 128 and the 0.5 rounds: with Y = 100 and a third
                    // component of 192, red is 100 + 1.402 * 64 + 0.5, cut to 190. Clamping is
                    // needed because valid triples can fall outside RGB.
                    const double Y = red, cb = green - 128.0, cr = blue - 128.0;
                    red = std::clamp(int(Y + 1.402 * cr + 0.5), 0, 255);
                    green = std::clamp(int(Y - 0.344136 * cb - 0.714136 * cr + 0.5), 0, 255);
                    blue = std::clamp(int(Y + 1.772 * cb + 0.5), 0, 255);
                }
            }
            line[x] = qRgb(red, green, blue);
        }
    }
    return r;
#else
    Q_UNUSED(path);
    Q_UNUSED(codestream);
    fail(QStringLiteral("JPEG 2000 support not built in"));
#endif
}

// ---- GraphicsMagick: PCX, PICT, Targa ----------------------------------------

#ifdef ZIDEZOZ_HAVE_GMAGICK
void magickQuiet(const MagickLib::ExceptionType, const char*, const char*) {}

// The library needs initialising once per process, before any Magick::Image is made; the silent
// handlers go in after that.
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
#endif

// GraphicsMagick fills a cut PCX with black without a word: walk the runs first.
void checkPcxComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    const QByteArray d = file.readAll();
    if (!looksLikePcx(d))
        fail(QStringLiteral("PCX header incomplete"));
    // The window edges are inclusive, so top 0 and bottom 199 make 200 lines. With 80 bytes per
    // line and one plane, the runs must unpack to 16000 bytes.
    const qint64 lines = qint64(le16(d, 10)) - le16(d, 6) + 1;
    const qint64 need = qint64(le16(d, 66)) * uchar(d[65]) * lines;
    const uchar* p = reinterpret_cast<const uchar*>(d.constData()) + 128;
    const uchar* end = reinterpret_cast<const uchar*>(d.constData()) + d.size();
    qint64 got = 0;
    // A byte with both top bits set is a run: its low six bits are the count and the next byte the
    // value, so 0xC5 0x07 stands for five bytes. Any other byte stands for itself. Only the count
    // matters here, nothing is stored.
    while (got < need && p < end) {
        const uchar b = *p++;
        if ((b & 0xC0) == 0xC0) {
            // A run cut off before its value adds nothing, so the total falls short and the file
            // is refused below.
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

// Both Magick++ warnings and errors end as a DecodeError, so no library exception leaves this
// function.
Result readWithMagick(const QString& path, const QByteArray& format)
{
#ifdef ZIDEZOZ_HAVE_GMAGICK
    initMagick();
    if (format == "PCX")
        checkPcxComplete(path);
    Magick::Image im;
    try {
        // Naming the coder keeps GraphicsMagick from guessing (and from delegates).
        im.read(std::string(format.constData()) + ":" + QFile::encodeName(path).toStdString());
    } catch (const Magick::Warning& w) {
        // The picture may be there, but a warning while reading means damaged data.
        fail(QString::fromLocal8Bit(w.what()));
    } catch (const Magick::Exception& e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    const int w = int(im.columns()), h = int(im.rows());
    if (w <= 0 || h <= 0)
        fail(QStringLiteral("image empty"));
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
    // Without a matte channel the alpha bytes mean nothing. Relabelling the pixels as RGB32 makes
    // ToRawRGB32 return at once instead of laying the picture on white.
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
    fail(QStringLiteral("PCX, PICT and Targa support not built in"));
#endif
}

} // namespace

// ---- GEM IMG ----------------------------------------------------------------

QImage DecodeGemImg(const QByteArray& data, double* dpiX, double* dpiY, QString* error)
{
    // Failure is told by a null image plus an optional text, not by fail, so this decoder can be
    // called without a try block. Any of the output pointers may be null.
    auto refuse = [&](const char* why) {
        if (error)
            *error = QString::fromLatin1(why);
        return QImage();
    };
    if (!looksLikeGemImg(data))
        return refuse("not a GEM IMG file");
    const int hlen = be16(data, 2), planes = be16(data, 4), patlen = be16(data, 6);
    const int microW = be16(data, 8), microH = be16(data, 10);
    const int width = be16(data, 12), lines = be16(data, 14);
    // The header length is counted in 16-bit words: 8 words are 16 bytes.
    const qint64 headerBytes = qint64(hlen) * 2;
    if (data.size() < headerBytes)
        return refuse("GEM IMG header incomplete");
    // The header gives the pixel size in microns: 85 makes 25400 / 85, about 299 dpi. Zero microns
    // yields 0.
    if (dpiX)
        *dpiX = microW > 0 ? 25400.0 / microW : 0;
    if (dpiY)
        *dpiY = microH > 0 ? 25400.0 / microH : 0;

    // Colours: an XIMG palette in the header when present (RGB in 0..1000),
    // else black ink on white paper, levels between for several planes.
    const int ncolours = 1 << planes;
    std::vector<QRgb> palette(static_cast<size_t>(ncolours));
    // The palette follows 11 words of header with three words per colour, so 4 planes need 11 + 48
    // = 59 words. Testing hlen first ensures the later reads stay inside the header, whose
    // presence was checked above.
    const bool ximg = hlen >= 11 + 3 * ncolours && planes > 1 && startsWith(data, "XIMG", 4, 16)
                      && be16(data, 20) == 0;
    for (int i = 0; i < ncolours; ++i) {
        if (ximg) {
            // Scales 0..1000 to 0..255, so 500 becomes 127; larger values are clamped.
            auto comp = [&](int k) { return std::clamp(be16(data, 22 + 6 * i + 2 * k) * 255 / 1000, 0, 255); };
            palette[size_t(i)] = qRgb(comp(0), comp(1), comp(2));
        } else {
            // Index 0 is white and the highest black: one plane gives 255 and 0, two planes 255,
            // 170, 85 and 0.
            const int g = 255 - (i * 255) / (ncolours - 1);
            palette[size_t(i)] = qRgb(g, g, g);
        }
    }

    // Each plane's row is padded to whole bytes, so 10 pixels take 2. A line holds its planes one
    // after another.
    const int bytesPerPlane = (width + 7) / 8;
    const int bytesPerLine = bytesPerPlane * planes;
    QImage image(width, lines, QImage::Format_RGB32);
    if (image.isNull())
        return refuse("not enough memory");
    std::vector<uchar> line(static_cast<size_t>(bytesPerLine));
    const uchar* p = reinterpret_cast<const uchar*>(data.constData()) + headerBytes;
    const uchar* end = reinterpret_cast<const uchar*>(data.constData()) + data.size();

    int y = 0;
    while (y < lines) {
        int repeat = 1;
        // The bytes 00 00 FF n ahead of a line mean that it appears n times. A count of 0 is taken
        // as 1, since the outer loop would otherwise not advance.
        if (end - p >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFF) {
            repeat = std::max(1, int(p[3]));
            p += 4;
        }
        int filled = 0;
        auto put = [&](uchar b) {
            // Bytes beyond the line are counted but not stored, so a run that is too long ends the
            // line without writing past the buffer.
            if (filled < bytesPerLine)
                line[size_t(filled)] = b;
            ++filled;
        };
        while (filled < bytesPerLine) {
            if (p >= end)
                return refuse("GEM IMG data end early");
            const uchar op = *p++;
            if (op == 0) {
                if (p >= end)
                    return refuse("GEM IMG data end early");
                // Pattern run: a count, then patlen bytes to repeat. With patlen 2, 00 03 AA 55
                // yields AA 55 three times. The pattern is skipped once, even when the count is 0.
                const int n = *p++;
                if (end - p < patlen)
                    return refuse("GEM IMG data end early");
                for (int k = 0; k < n; ++k)
                    for (int j = 0; j < patlen; ++j)
                        put(p[j]);
                p += patlen;
            } else if (op == 0x80) {
                if (p >= end)
                    return refuse("GEM IMG data end early");
                // Literal run: a count, then that many bytes copied as they stand.
                const int n = *p++;
                if (end - p < n)
                    return refuse("GEM IMG data end early");
                for (int k = 0; k < n; ++k)
                    put(p[k]);
                p += n;
            } else {
                // Solid run: the top bit picks the fill and the low seven bits the length, so 0x85
                // is five bytes of FF and 0x03 three of 00. Lengths of 0 cannot occur, as 0x00 and
                // 0x80 were handled above.
                const uchar fill = (op & 0x80) ? 0xFF : 0x00;
                for (int k = 0; k < (op & 0x7F); ++k)
                    put(fill);
            }
        }
        // Writes the unpacked line as often as the repeat count asks, but stops at the last line
        // of the picture.
        for (int r = 0; r < repeat && y < lines; ++r, ++y) {
            QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                int index = 0;
                // The leftmost pixel is the top bit: x = 10 lies in byte 1, bit 5. Plane 0
                // supplies the lowest bit of the palette index.
                const int byte = x >> 3, bit = 7 - (x & 7);
                for (int pl = 0; pl < planes; ++pl)
                    index |= ((line[size_t(pl * bytesPerPlane + byte)] >> bit) & 1) << pl;
                out[x] = palette[size_t(index)];
            }
        }
    }
    return image;
}

// ---- choosing and reading -----------------------------------------------------

Decoder ChooseDecoder(const QString& fileName, const QByteArray& h, QByteArray* format)
{
    // The tests run from firm signatures to mere plausibility, and the first hit wins, so a new
    // weak test belongs near the end. The format text is what the chosen reader expects, including
    // the coder names for GraphicsMagick.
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
    // Two letters alone are a weak sign, so the size of the second header must also be one of the
    // known ones.
    if (startsWith(h, "BM", 2) && h.size() >= 18) {
        const int dib = le16(h, 14);
        if (dib == 12 || dib == 40 || dib == 52 || dib == 56 || dib == 64 || dib == 108 || dib == 124)
            return pick(Decoder::Qt, "bmp");
    }
    // The PDF mark may follow other bytes, so it is searched for in the first 1024.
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

// Picks the decoder from the first bytes, runs it, and turns any DecodeError into Result::error,
// so callers need no try block for that. Success shows in a non-null image.
Result ReadImageFile(const QString& path, bool deep)
{
    Result r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = file.errorString();
        return r;
    }
    QByteArray format;
    // Long enough for the furthest test, the PICT opcode at offset 522. A shorter file just gives
    // a shorter head.
    const QByteArray head = file.read(2048);
    const Decoder decoder = ChooseDecoder(path, head, &format);
    try {
        switch (decoder) {
        case Decoder::None:
            fail(QStringLiteral("not a picture of a known type"));
        case Decoder::Qt:
            // The path-based readers open the file again themselves, so this handle is closed
            // first.
            file.close();
            r = readWithQt(path, format, deep);
            break;
        case Decoder::Pdf:
            file.close();
            r = readPdf(path);
            break;
        case Decoder::Jpeg2000:
            file.close();
            r = readJpeg2000(path, format == "j2k");
            break;
        case Decoder::Magick:
            file.close();
            r = readWithMagick(path, format);
            break;
        case Decoder::GemImg: {
            file.seek(0);
            const QByteArray all = file.readAll();
            QString error;
            r.image = DecodeGemImg(all, &r.dpiX, &r.dpiY, &error);
            if (r.image.isNull())
                fail(error);
            break;
        }
        }
    } catch (const DecodeError& e) {
        // Starts from an empty Result, so no image or resolution is left beside the error text.
        r = Result();
        r.error = e.text;
    }
    // Set last, because both the readers and the error path replace r as a whole. It therefore
    // tells which decoder was tried, even after a failure.
    r.decoder = decoder;
    return r;
}

// Changes the image in place; a null one or one already in RGB32 is left as it is.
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
            // Premultiplied colour over white needs only the missing coverage added: alpha 128
            // with a stored red of 100 gives 100 + 127 = 227. A premultiplied channel does not
            // exceed its alpha, so the sum stays within 255.
            const int back = 255 - qAlpha(p);
            line[x] = qRgb(qRed(p) + back, qGreen(p) + back, qBlue(p) + back);
        }
    }
    // Only the label changes; qRgb has already made each pixel opaque, as RGB32 requires.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace imgdecode
