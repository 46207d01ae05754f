// The GEM IMG reader of our own: run-length lines, pattern runs and line repeats, one
// plane or several, decoded at memory speed.
#include "image/ImageDecode.h"
#include "image/ImageDecodeParts.h"

#include <QImage>
#include <algorithm>
#include <cstring>
#include <vector>

namespace imgdecode {

using namespace parts;

QImage DecodeGemImg(const QByteArray& data, double* dpiX, double* dpiY, QString* error)
{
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
    const qint64 headerBytes = qint64(hlen) * 2;
    if (data.size() < headerBytes)
        return refuse("GEM IMG header incomplete");
    if (dpiX)
        *dpiX = microW > 0 ? 25400.0 / microW : 0;
    if (dpiY)
        *dpiY = microH > 0 ? 25400.0 / microH : 0;

    // Colours: an XIMG palette in the header when present (RGB in 0..1000),
    // else black ink on white paper, levels between for several planes.
    const int ncolours = 1 << planes;
    std::vector<QRgb> palette(static_cast<size_t>(ncolours));
    const bool ximg = hlen >= 11 + 3 * ncolours && planes > 1 && startsWith(data, "XIMG", 4, 16)
                      && be16(data, 20) == 0;
    for (int i = 0; i < ncolours; ++i) {
        if (ximg) {
            auto comp = [&](int k) { return std::clamp(be16(data, 22 + 6 * i + 2 * k) * 255 / 1000, 0, 255); };
            palette[size_t(i)] = qRgb(comp(0), comp(1), comp(2));
        } else {
            const int g = 255 - (i * 255) / (ncolours - 1);
            palette[size_t(i)] = qRgb(g, g, g);
        }
    }

    const int bytesPerPlane = (width + 7) / 8;
    const int bytesPerLine = bytesPerPlane * planes;
    // The header alone may claim 65535 x 65535: the size is weighed before the picture exists.
    if (pixelBytes(width, lines, 4) > AllocationLimit()) {
        if (error)
            *error = tooLarge(QSize(width, lines), pixelBytes(width, lines, 4));
        return QImage();
    }
    QImage image(width, lines, QImage::Format_RGB32);
    if (image.isNull())
        return refuse("not enough memory");
    std::vector<uchar> line(static_cast<size_t>(bytesPerLine));
    const uchar* p = reinterpret_cast<const uchar*>(data.constData()) + headerBytes;
    const uchar* end = reinterpret_cast<const uchar*>(data.constData()) + data.size();

    // The eight pixels of each byte value, for one plane; several planes are combined from
    // each byte's eight bits spread out one to a byte.
    std::vector<std::array<QRgb, 8>> eight;
    std::array<quint64, 256> spread{};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            spread[size_t(b)] |= quint64((b >> (7 - k)) & 1) << (8 * k);
    if (planes == 1) {
        eight.resize(256);
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k)
                eight[size_t(b)][size_t(k)] = palette[size_t((b >> (7 - k)) & 1)];
    }

    int y = 0;
    while (y < lines) {
        int repeat = 1;
        if (end - p >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFF) {
            repeat = std::max(1, int(p[3]));
            p += 4;
        }
        // Runs fill the line a block at a time; what passes its end is dropped.
        int filled = 0;
        auto room = [&](qint64 n) { return int(std::min<qint64>(n, bytesPerLine - filled)); };
        while (filled < bytesPerLine) {
            if (p >= end)
                return refuse("GEM IMG data end early");
            const uchar op = *p++;
            if (op == 0) {
                if (p >= end)
                    return refuse("GEM IMG data end early");
                const int n = *p++;
                if (end - p < patlen)
                    return refuse("GEM IMG data end early");
                for (int k = 0; k < n && filled < bytesPerLine; ++k) {
                    const int part = room(patlen);
                    std::memcpy(line.data() + filled, p, size_t(part));
                    filled += patlen;
                }
                p += patlen;
            } else if (op == 0x80) {
                if (p >= end)
                    return refuse("GEM IMG data end early");
                const int n = *p++;
                if (end - p < n)
                    return refuse("GEM IMG data end early");
                std::memcpy(line.data() + filled, p, size_t(room(n)));
                filled += n;
                p += n;
            } else {
                const int n = op & 0x7F;
                std::memset(line.data() + filled, (op & 0x80) ? 0xFF : 0x00, size_t(room(n)));
                filled += n;
            }
        }
        // The line is converted once, eight pixels a byte; its repeats are copies.
        QRgb* first = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int whole = width / 8;
        if (planes == 1) {
            for (int i = 0; i < whole; ++i)
                std::memcpy(first + 8 * i, eight[line[size_t(i)]].data(), 8 * sizeof(QRgb));
        } else {
            for (int i = 0; i < whole; ++i) {
                quint64 index = 0;
                for (int pl = 0; pl < planes; ++pl)
                    index |= spread[line[size_t(pl * bytesPerPlane + i)]] << pl;
                for (int k = 0; k < 8; ++k)
                    first[8 * i + k] = palette[size_t((index >> (8 * k)) & 0xFF)];
            }
        }
        for (int x = whole * 8; x < width; ++x) {
            int index = 0;
            const int byte = x >> 3, bit = 7 - (x & 7);
            for (int pl = 0; pl < planes; ++pl)
                index |= ((line[size_t(pl * bytesPerPlane + byte)] >> bit) & 1) << pl;
            first[x] = palette[size_t(index)];
        }
        ++y;
        for (int r = 1; r < repeat && y < lines; ++r, ++y)
            std::memcpy(image.scanLine(y), first, size_t(width) * sizeof(QRgb));
    }
    return image;
}

} // namespace imgdecode
