// Completeness checks of BMP, GIF, JPEG 2000 and PICT data, walked without decoding pixels.
#include "image/ImageChecks.h"

#include <QIODevice>
#include <algorithm>
#include <vector>

namespace imgdecode::checks {

namespace {

// Judges whether image data hold as much as their headers promise. BMP, GIF, JPEG 2000 and PICT
// are walked by hand, while JPEG and TIFF go through libjpeg and libtiff where the build has them
// and pass unchecked where it does not. Checks that return a QString give an empty one for a pass
// and a message otherwise; the JPEG and TIFF ones return a bool and put the message in error. The
// small byte readers test no bounds, so each caller checks the size first. A pass can also mean
// that the verdict is left to the decoder.
quint32 le32(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8) | (quint32(uchar(b[at + 2])) << 16)
           | (quint32(uchar(b[at + 3])) << 24);
}

quint32 le16(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8);
}

// The cast to uchar matters where char is signed: a byte of 0xFF would otherwise widen to a
// negative number and fill the upper bits.
quint32 be16(const QByteArray& b, qsizetype at)
{
    return (quint32(uchar(b[at])) << 8) | quint32(uchar(b[at + 1]));
}

quint32 be32(const QByteArray& b, qsizetype at)
{
    return (be16(b, at) << 16) | be16(b, at + 2);
}

// Walks a run-length stream (4 or 8 bits a pixel) until its end mark or its last row.
QString bmpRunsComplete(const QByteArray& d, qint64 rows, bool fourBit)
{
    qsizetype p = 0;
    qint64 y = 0;
    const qsizetype n = d.size();
    // Enough rows are enough: a stream that lacks its end mark after the last row still passes.
    while (y < rows) {
        if (n - p < 2)
            return QStringLiteral("BMP data end early");
        const uchar count = uchar(d[p]), code = uchar(d[p + 1]);
        p += 2;
        // A run is the pair itself, count and value, with nothing behind it.
        if (count > 0)
            continue;
        if (code == 0) {
            ++y;
        } else if (code == 1) {
            // The end mark counts as complete even if fewer rows were seen.
            return QString();
        } else if (code == 2) {
            if (n - p < 2)
                return QStringLiteral("BMP data end early");
            // A jump holds two bytes, columns and then rows; only the rows matter here.
            y += uchar(d[p + 1]);
            p += 2;
        } else {
            // Literal pixels, padded to an even number of bytes. With code 5, four-bit data take
            // (5 + 1) / 2 = 3 bytes, padded to 4; eight-bit data take 5, padded to 6.
            qsizetype bytes = fourBit ? (code + 1) / 2 : code;
            bytes += bytes & 1;
            if (n - p < bytes)
                return QStringLiteral("BMP data end early");
            p += bytes;
        }
    }
    return QString();
}

// The size marker of the codestream at base: the grid, and each component's steps.
QString readSiz(QIODevice& file, qint64 base, QByteArray* h, Jpeg2000Grid* grid)
{
    const QString early = QStringLiteral("JPEG 2000 data end early");
    if (!file.seek(base))
        return early;
    *h = file.read(4 + 38);
    // The 42 bytes are the start marker, the size marker and the fixed part of its segment, up to
    // and including the component count at offset 40.
    if (h->size() < 42 || be16(*h, 0) != 0xFF4F || be16(*h, 2) != 0xFF51)
        return early;
    grid->x1 = be32(*h, 8);
    grid->y1 = be32(*h, 12);
    grid->x0 = be32(*h, 16);
    grid->y0 = be32(*h, 20);
    if (grid->x0 >= grid->x1 || grid->y0 >= grid->y1)
        return QStringLiteral("JPEG 2000 image empty");
    const int count = int(be16(*h, 40));
    // Three bytes for each component: its depth, which is skipped, then the horizontal and
    // vertical step.
    const QByteArray c = file.read(3 * qint64(count));
    if (count < 1 || c.size() < 3 * count)
        return early;
    grid->steps.clear();
    for (int k = 0; k < count; ++k) {
        const int dx = uchar(c[3 * k + 1]), dy = uchar(c[3 * k + 2]);
        // The steps divide the grid, so 0 cannot be allowed through to the caller.
        if (dx == 0 || dy == 0)
            return QStringLiteral("JPEG 2000 header damaged");
        grid->steps.emplace_back(dx, dy);
    }
    return QString();
}

// Where the codestream starts: at 0, or inside a JP2 file's codestream box.
bool codestreamStart(QIODevice& file, bool codestream, qint64* base)
{
    *base = 0;
    if (codestream)
        return true;
    const qint64 size = file.size();
    qint64 at = 0;
    while (at + 8 <= size) {
        if (!file.seek(at))
            break;
        const QByteArray box = file.read(16);
        if (box.size() < 8)
            break;
        // A length of 1 means that the real one follows in 64 bits, making the header 16 bytes
        // long; 0 means that the box runs to the end of the file.
        quint64 length = be32(box, 0);
        qint64 header = 8;
        if (length == 1) {
            if (box.size() < 16)
                break;
            length = (quint64(be32(box, 8)) << 32) | be32(box, 12);
            header = 16;
        } else if (length == 0) {
            length = quint64(size - at);
        }
        // Tested before the length is checked, so a codestream box that has been cut short is
        // still found and the walk through its tiles can tell what is missing.
        if (box.mid(4, 4) == "jp2c") {
            *base = at + header;
            return true;
        }
        // A length below the header's own size would keep the walk from moving on, and one past
        // the end of the file leads nowhere.
        if (length < quint64(header) || length > quint64(size - at))
            break;
        at += qint64(length);
    }
    return false;
}

// The tiles of one codestream that starts at base: every tile of the grid needs a part.
QString codestreamTiles(QIODevice& file, qint64 base)
{
    const QString early = QStringLiteral("JPEG 2000 data end early");
    QByteArray h;
    Jpeg2000Grid grid;
    const QString siz = readSiz(file, base, &h, &grid);
    if (!siz.isEmpty())
        return siz;
    const quint32 xsiz = be32(h, 8), ysiz = be32(h, 12);
    const quint32 xtsiz = be32(h, 24), ytsiz = be32(h, 28), xtosiz = be32(h, 32), ytosiz = be32(h, 36);
    // The tile origin must lie below the image's far edge, or the unsigned differences below would
    // wrap around; a tile size of 0 would divide by zero.
    if (xtsiz == 0 || ytsiz == 0 || xtosiz >= xsiz || ytosiz >= ysiz)
        return QStringLiteral("JPEG 2000 tile grid damaged");
    // Rounded up, so that a partly covered tile counts: a width of 1000 with tiles of 256 gives
    // (1000 + 255) / 256 = 4.
    const quint64 across = (quint64(xsiz - xtosiz) + xtsiz - 1) / xtsiz;
    const quint64 down = (quint64(ysiz - ytosiz) + ytsiz - 1) / ytsiz;
    // A tile's number is 16 bits wide.
    if (across * down > 65535)
        return QStringLiteral("JPEG 2000 tile grid damaged");
    std::vector<bool> seen(size_t(across * down), false);

    // Marker segments of the main header up to the first tile.
    qint64 at = base + 4 + be16(h, 4);
    for (;;) {
        if (!file.seek(at))
            return early;
        const QByteArray m = file.read(4);
        if (m.size() < 4)
            return early;
        const quint32 marker = be16(m, 0);
        if (marker == 0xFF90)
            break;
        if (marker == 0xFFD9)
            return QStringLiteral("JPEG 2000 image holds no tile");
        if ((marker & 0xFF00) != 0xFF00)
            return QStringLiteral("JPEG 2000 header damaged");
        // Two bytes of marker, then a segment whose length includes its own two bytes.
        at += 2 + be16(m, 2);
    }
    // Tile parts, each announcing its length; 0 runs to the end of the codestream.
    const qint64 size = file.size();
    for (;;) {
        if (!file.seek(at))
            return early;
        const QByteArray t = file.read(12);
        // Checked before the full 12 bytes are demanded, because the end marker may be the last
        // two bytes of the file.
        if (t.size() >= 2 && be16(t, 0) == 0xFFD9)
            break;
        if (t.size() < 12 || be16(t, 0) != 0xFF90)
            return early;
        const quint32 tile = be16(t, 4), length = be32(t, 6);
        if (tile >= seen.size())
            return QStringLiteral("JPEG 2000 tile number out of range");
        // A tile may come in several parts, and in any order; one part is enough to mark it as
        // present.
        seen[tile] = true;
        if (length == 0)
            break;
        // 14 is the least a part can take: the 12 bytes read here and the two-byte marker that
        // starts its data. The lower limit also keeps the loop moving forward.
        if (length < 14 || at + qint64(length) > size)
            return early;
        at += length;
    }
    qint64 missing = 0;
    for (bool s : seen)
        missing += s ? 0 : 1;
    if (missing > 0)
        return QStringLiteral("JPEG 2000 data incomplete: %1 of %2 tiles missing").arg(missing).arg(seen.size());
    return QString();
}

} // namespace

// Multiplies three factors and reports overflow by returning false, in which case result is left
// untouched.
bool MultiplyChecked(qint64 a, qint64 b, qint64 c, qint64* result)
{
    qint64 ab = 0, abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc))
        return false;
    *result = abc;
    return true;
}

QString BmpComplete(QIODevice& file)
{
    const qint64 size = file.size();
    if (!file.seek(0))
        return QStringLiteral("BMP header incomplete");
    const QByteArray h = file.read(54);
    if (h.size() < 26)
        return QStringLiteral("BMP header incomplete");
    const quint32 offset = le32(h, 10), dibSize = le32(h, 14);
    qint64 width = 0, height = 0;
    quint32 bpp = 0, compression = 0;
    // The 12-byte header stores width and height as unsigned 16-bit numbers; the longer ones use
    // signed 32-bit numbers and add the compression field.
    if (dibSize == 12) {
        width = le16(h, 18);
        height = le16(h, 20);
        bpp = le16(h, 24);
    } else {
        if (h.size() < 54)
            return QStringLiteral("BMP header incomplete");
        width = qint32(le32(h, 18));
        height = qint32(le32(h, 22));
        bpp = le16(h, 28);
        compression = le32(h, 30);
    }
    if (width <= 0 || bpp == 0)
        return QString(); // left to the decoder, which refuses it
    // A negative height marks rows stored from the top down; the number of rows is its absolute
    // value. In 64 bits even the lowest 32-bit value can be negated.
    const qint64 rows = height < 0 ? -height : height;
    switch (compression) {
    case 0: // plain rows
    case 3: // rows with bit-field masks
    case 6: {
        // Rows are padded to whole 32-bit words. Five pixels of 24 bits are 120 bits, (120 + 31) /
        // 32 = 4 words, so 16 bytes a row. The test against size comes first and keeps the sum
        // with the offset small.
        qint64 bits = 0, data = 0;
        if (!MultiplyChecked(width, bpp, 1, &bits) || !MultiplyChecked((bits + 31) / 32, 4, rows, &data)
            || data > size)
            return QStringLiteral("BMP pixel data incomplete");
        if (qint64(offset) + data > size)
            return QStringLiteral("BMP pixel data incomplete");
        return QString();
    }
    case 1: // runs of 8-bit pixels
    case 2: // runs of 4-bit pixels
        if (!file.seek(offset))
            return QStringLiteral("BMP data end early");
        return bmpRunsComplete(file.readAll(), rows, compression == 2);
    // Other compression values are not judged here and pass.
    default:
        return QString();
    }
}

// Follows the data up to the first picture and counts its pixels without producing them. Later
// pictures and the closing mark are not looked at.
QString GifComplete(const QByteArray& d)
{
    const QString early = QStringLiteral("GIF data end early");
    const qsizetype n = d.size();
    if (n < 13)
        return QStringLiteral("GIF header incomplete");
    qsizetype p = 13;
    // The low three bits give the size of the colour table: a value of 7 means 3 << 8 = 768 bytes,
    // or 256 colours.
    if (uchar(d[10]) & 0x80)
        p += qsizetype(3) << ((uchar(d[10]) & 7) + 1);
    auto skipBlocks = [&]() {
        while (p < n) {
            const int len = uchar(d[p++]);
            if (len == 0)
                return true;
            // This may step past the end; the loop condition then fails and the result is false.
            p += len;
        }
        return false;
    };
    for (;;) {
        if (p >= n)
            return early;
        const uchar kind = uchar(d[p++]);
        if (kind == 0x21) {
            ++p; // label
            if (!skipBlocks())
                return early;
        } else if (kind == 0x2C) {
            break;
        } else if (kind == 0x3B) {
            return QStringLiteral("GIF holds no picture");
        } else {
            return QStringLiteral("GIF data damaged");
        }
    }
    // Nine bytes of picture descriptor and the code size that follows them.
    if (n - p < 10)
        return early;
    // Widened before multiplying, since 65535 x 65535 does not fit a signed 32-bit number.
    const qint64 need = qint64(le16(d, p + 4)) * le16(d, p + 6);
    const uchar flags = uchar(d[p + 8]);
    p += 9;
    if (flags & 0x80)
        p += qsizetype(3) << ((flags & 7) + 1);
    if (p >= n)
        return early;
    const int minSize = uchar(d[p++]);
    if (minSize < 1 || minSize > 11)
        return QStringLiteral("GIF data damaged");

    // Reads the codes across the data sub-blocks and adds up the length of the string
    // that each code stands for; only the lengths are needed, not the pixels.
    qsizetype blockLeft = 0;
    bool ended = false;
    // Hands out the bytes of the sub-blocks as one stream. A block of length 0 or the end of the
    // data sets ended, and each later call fails too.
    auto nextByte = [&](int* byte) {
        while (blockLeft == 0) {
            if (ended || p >= n)
                return ended = true, false;
            blockLeft = uchar(d[p++]);
            if (blockLeft == 0)
                return ended = true, false;
        }
        if (p >= n)
            return ended = true, false;
        *byte = uchar(d[p++]);
        --blockLeft;
        return true;
    };
    const int clear = 1 << minSize, endCode = clear + 1;
    // Starting at 1 is right for the single-pixel codes; the entries above the end code are
    // overwritten as the codes come into being.
    std::vector<qint64> length(4096, 1);
    int codeSize = minSize + 1, next = endCode + 1, previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    qint64 count = 0;
    while (count < need) {
        while (bitCount < codeSize) {
            int byte = 0;
            if (!nextByte(&byte))
                return early;
            // Codes are packed from the low bit up. At most 11 bits are left over before a byte is
            // added, so 32 bits are ample.
            bits |= quint32(byte) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        // The first code after a clear must be a single pixel, because no earlier string exists to
        // extend, and it adds no table entry.
        if (previous < 0) {
            if (code > clear)
                return QStringLiteral("GIF data damaged");
            count += 1;
        } else if (code < next || (code == next && next < 4096)) {
            // A new code is the previous string plus one pixel; the code just read may be it.
            if (next < 4096) {
                // With minSize 2, clear is 4, the end code 5 and next 6. The codes 4, 1, 6, 6
                // give: 1 counts one pixel; the first 6 is being defined just now, with length 1 +
                // 1 = 2, total 3; the second adds entry 7 and counts 2 more, total 5.
                length[size_t(next)] = length[size_t(previous)] + 1;
                // Codes widen once the table fills the current width: in the example next reaches
                // 8 = 1 << 3, so codes grow from 3 to 4 bits. At 12 bits they stay, and a full
                // table of 4096 takes no more entries.
                if (++next == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            count += length[size_t(code)];
        } else {
            return QStringLiteral("GIF data damaged");
        }
        previous = code;
    }
    // An end code may come before the picture is full; that counts as data ending early.
    return count < need ? early : QString();
}

// Reads just the size marker into grid, without touching the tiles. With codestream true the data
// are taken to start at byte 0, otherwise the boxes are searched.
QString Jpeg2000Header(QIODevice& file, bool codestream, Jpeg2000Grid* grid)
{
    qint64 base = 0;
    if (!codestreamStart(file, codestream, &base))
        return QStringLiteral("JPEG 2000 data end early");
    QByteArray h;
    return readSiz(file, base, &h, grid);
}

QString Jpeg2000Complete(QIODevice& file, bool codestream)
{
    qint64 base = 0;
    if (!codestreamStart(file, codestream, &base))
        return QStringLiteral("JPEG 2000 data end early");
    return codestreamTiles(file, base);
}

// Steps from opcode to opcode until one that carries pixels turns up. An empty result means only
// that there is something to decode, not that the pixel data are whole.
QString PictHasPixels(const QByteArray& d)
{
    const QString early = QStringLiteral("PICT data end early");
    // A 512-byte application header, the size word and the frame, then the version: two
    // bytes a code in version 2 (each on an even place), one in version 1.
    qsizetype p = 522;
    bool wide = false;
    if (d.size() >= p + 4 && be32(d, p) == 0x001102FF) {
        wide = true;
        p += 4;
    } else if (d.size() >= p + 2 && be16(d, p) == 0x1101) {
        p += 2;
    } else {
        return early;
    }
    // The decoder draws only pixel maps and embedded pictures; lines, shapes and text leave
    // its canvas black, so a picture without them holds nothing to digitize.
    const QString none = QStringLiteral("PICT holds no picture data");
    for (;;) {
        // Odd-length data in version 2 are followed by a filler byte; step over it before reading
        // the next code.
        if (wide)
            p += p & 1;
        if (d.size() - p < (wide ? 2 : 1))
            return early;
        const quint32 op = wide ? be16(d, p) : uchar(d[p]);
        // The opcode itself moves p forward, so the walk ends even when all the data lengths are
        // 0.
        p += wide ? 2 : 1;
        // The data that follow: a fixed count, or a count read from the data.
        auto word = [&](qsizetype at) { return d.size() - at >= 2 ? qint64(be16(d, at)) : -1; };
        // Length of a string that has some bytes in front: those bytes, one count byte and the
        // characters. With 4 bytes in front and a count of 10 that makes 15.
        auto text = [&](qsizetype before) { return d.size() - p > before ? before + 1 + uchar(d[p + before]) : -1; };
        qint64 skip = 0;
        if (op == 0x00FF)
            return none;
        if (op == 0x0090 || op == 0x0091 || (op >= 0x0098 && op <= 0x009B) || op == 0x8200 || op == 0x8201)
            return QString(); // picture data follow; the decoder checks them
        if (op >= 0x0012 && op <= 0x0014)
            return QString(); // pixel patterns: left to the decoder
        if (op <= 0x00FF) {
            // Data lengths by opcode. Negative entries choose another rule below: -2 a size word
            // and its data, -3, -4 and -5 a string after 4, 1 or 2 bytes. The -1 of opcode 1 is
            // caught earlier by the region rule.
            static const signed char fixed[0x30] = {0, -1, 8, 2, 1, 2, 4, 4, 2, 8, 8, 4, 4, 2, 4, 4,  //
                                                    8, 1, 0, 0, 0, 2, 2, 0, 0, 0, 6, 6, 0, 6, 0, 6,  //
                                                    8, 4, 6, 2, -2, -2, -2, -2, -3, -4, -4, -5, -2, -2, -2, -2};
            const int kind = op < 0x30 ? fixed[op] : 0;
            if (op == 0x0001 || (op >= 0x70 && op <= 0x77) || (op >= 0x80 && op <= 0x87))
                skip = word(p); // regions and polygons: the size counts its own word
            else if (op < 0x30 && kind >= 0)
                skip = kind;
            else if (kind == -2 || (op >= 0x92 && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF))
                skip = word(p) < 0 ? -1 : 2 + word(p);
            else if (kind == -3)
                skip = text(4);
            else if (kind == -4)
                skip = text(1);
            else if (kind == -5)
                skip = text(2);
            else if (op == 0xA0)
                skip = 2;
            else if (op == 0xA1)
                skip = word(p + 2) < 0 ? -1 : 4 + word(p + 2);
            else if (op >= 0xD0)
                skip = d.size() - p >= 4 ? 4 + qint64(be32(d, p)) : -1;
            else if (op < 0xB0)
                skip = op < 0x38 || (op >= 0x40 && op < 0x48) || (op >= 0x50 && op < 0x58) ? 8
                       : op >= 0x60 && op < 0x68                                         ? 12
                       : op >= 0x68 && op < 0x70                                         ? 4
                                                                                         : 0;
        } else if (op < 0x7F00) {
            // The high byte gives the length in words: opcode 0x0C00 carries 2 x 12 = 24 bytes.
            skip = 2 * qint64(op >> 8);
        } else if (op < 0x8000) {
            skip = 254;
        } else if (op >= 0x8100) {
            skip = d.size() - p >= 4 ? 4 + qint64(be32(d, p)) : -1;
        }
        // A skip of -1 stands for a length that could not be read, so both kinds of shortage end
        // here.
        if (skip < 0 || d.size() - p < skip)
            return early;
        p += skip;
    }
}

} // namespace imgdecode::checks

// ---- JPEG scan ----------------------------------------------------------------

#ifdef ZIDEZOZ_HAVE_LIBJPEG
#include <QFile>
#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace imgdecode::checks {

namespace {

// pub has to stay the first member: the callbacks get a pointer to it and cast it back to the
// whole struct.
struct JpegErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    QStringList* warnings;
    char fatal[JMSG_LENGTH_MAX];
};

// libjpeg expects its error exit not to return. The message is formatted before the jump because
// the jump leads straight to the cleanup in scan.
void jpegFatal(j_common_ptr c)
{
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    c->err->format_message(c, e->fatal);
    std::longjmp(e->jump, 1);
}

// Negative levels are warnings about damaged data; the trace messages at 0 and above are dropped.
void jpegMessage(j_common_ptr c, int level)
{
    if (level >= 0)
        return;
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    char text[JMSG_LENGTH_MAX];
    c->err->format_message(c, text);
    e->warnings->append(QString::fromLocal8Bit(text));
    ++c->err->num_warnings;
}

// Only plain data between setjmp and longjmp.
bool scan(std::FILE* in, long memoryLimit, JpegErrors* errors)
{
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors->pub);
    errors->pub.error_exit = jpegFatal;
    errors->pub.emit_message = jpegMessage;
    // A fatal error in a later libjpeg call lands here with a nonzero value. Nothing with a
    // destructor may live in this function, since the jump would skip it.
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    // Set after the decompressor is created, because creating it resets the memory manager.
    info.mem->max_memory_to_use = memoryLimit;
    jpeg_stdio_src(&info, in);
    jpeg_read_header(&info, TRUE);
    // Reading the header fills in the default settings, so changes to them have to follow it. At
    // an eighth of the size the pixels cost little, yet all of the compressed data are still read.
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    // Each row overwrites the one before; only the errors and warnings met on the way are of
    // interest.
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

// A truncated file often yields true: libjpeg's file source supplies an end marker and warns.
// Callers must therefore look at warnings as well as at the result.
bool JpegScan(const QString& path, qint64 memoryLimit, QStringList* warnings, QString* error)
{
    std::FILE* in = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!in) {
        *error = QStringLiteral("file not readable");
        return false;
    }
    JpegErrors errors{};
    errors.warnings = warnings;
    // Clamped because long has 32 bits on some platforms. The file stays open across scan's two
    // exits and is closed here for both.
    const bool ok = scan(in, long(std::min<qint64>(memoryLimit, LONG_MAX)), &errors);
    std::fclose(in);
    if (!ok)
        *error = QString::fromLocal8Bit(errors.fatal);
    return ok;
}

} // namespace imgdecode::checks

#else

namespace imgdecode::checks {

// Without libjpeg nothing is read: true comes back with warnings and error untouched.
bool JpegScan(const QString&, qint64, QStringList*, QString*)
{
    return true;
}

} // namespace imgdecode::checks

#endif

// ---- TIFF tags ------------------------------------------------------------------

#ifdef ZIDEZOZ_HAVE_LIBTIFF
#include <QFile>
#include <tiffio.h>

namespace imgdecode::checks {

// Checks that libtiff can decode the file and that its stored bytes could hold the declared
// picture. On success workBytes tells how much is decoded in one piece; on failure it stays 0.
bool TiffDecodable(const QString& path, qint64* workBytes, QString* error)
{
    *workBytes = 0;
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif) {
        *error = QStringLiteral("TIFF header unreadable");
        return false;
    }
    uint16_t compression = COMPRESSION_NONE, photometric = 0, bits = 1, samples = 1, planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    // The result is kept because 0 is itself a valid value, white as zero, and would otherwise
    // look the same as a missing tag.
    const bool hasPhotometric = TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    bool ok = true;
    if (!TIFFIsCODECConfigured(compression)) {
        *error = QStringLiteral("TIFF compression %1 not supported").arg(compression);
        ok = false;
    }
    // Qt's plugin reads 1- and 8-bit gray or palette and 16-bit RGB line by line into the
    // picture; everything else goes through libtiff's RGBA conversion, which decodes a whole
    // strip or tile at a time and refuses layouts it cannot handle.
    const bool gray = hasPhotometric && (photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK);
    const bool lineByLine = (samples == 1 && bits == 1 && gray)
                            || (samples == 1 && bits == 8 && (gray || photometric == PHOTOMETRIC_PALETTE))
                            || (bits == 16 && photometric == PHOTOMETRIC_RGB);
    char message[1024] = {};
    // Asked only when no earlier error was found, so the first message is not overwritten.
    if (ok && !lineByLine && !TIFFRGBAImageOK(tif, message)) {
        *error = QString::fromLocal8Bit(message);
        ok = false;
    }
    // The stored bytes of a few common compressions cannot grow past a fixed ratio: a header
    // that declares more pixels than its data could ever hold is refused before allocating.
    qint64 ratio = 0;
    switch (compression) {
    case COMPRESSION_NONE: ratio = 1; break;
    case COMPRESSION_PACKBITS: ratio = 64; break;
    case COMPRESSION_ADOBE_DEFLATE: case COMPRESSION_DEFLATE: ratio = 1100; break;
    case COMPRESSION_LZW: ratio = 4096; break;
    default: break;
    }
    // Compressions not listed keep a ratio of 0 and skip this test.
    if (ok && ratio > 0) {
        const bool tiled = TIFFIsTiled(tif);
        const quint32 pieces = tiled ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
        quint64 stored = 0;
        for (quint32 i = 0; i < pieces; ++i)
            stored += TIFFGetStrileByteCount(tif, i);
        // The bytes of a single row. With separate planes this covers one sample, which is why the
        // strip total below is multiplied by samples.
        const quint64 rows = quint64(std::max<qint64>(0, TIFFVStripSize64(tif, 1)));
        uint32_t height = 0;
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
        const quint64 needed = tiled ? quint64(TIFFTileSize64(tif)) * pieces
                                     : rows * height * (planar == PLANARCONFIG_SEPARATE ? samples : 1);
        // A million bytes of picture under LZW need at least 1000000 / 4096 = 244 stored bytes;
        // uncompressed they need the full million.
        if (stored < needed / quint64(ratio)) {
            *error = QStringLiteral("TIFF data end early");
            ok = false;
        }
    }
    if (ok) {
        // Line-by-line reading of strips needs no whole piece, hence 0; tiles count in full either
        // way. Separate planes going through the RGBA conversion need one piece for each sample.
        const qint64 piece = TIFFIsTiled(tif) ? qint64(TIFFTileSize64(tif)) : lineByLine ? 0 : qint64(TIFFStripSize64(tif));
        *workBytes = piece * (planar == PLANARCONFIG_SEPARATE && !lineByLine ? std::max<int>(1, samples) : 1);
    }
    TIFFClose(tif);
    return ok;
}

} // namespace imgdecode::checks

#else

namespace imgdecode::checks {

// Without libtiff the file is not opened; it passes with no working memory reported.
bool TiffDecodable(const QString&, qint64* workBytes, QString*)
{
    *workBytes = 0;
    return true;
}

} // namespace imgdecode::checks

#endif
