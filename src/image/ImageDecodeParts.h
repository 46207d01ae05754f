// What the decoders share: sizes that saturate instead of overflowing, the refusal of a
// picture too large to hold, and reading a file's first bytes.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace imgdecode::parts {

// w * h * bytes a pixel, saturating instead of overflowing.
qint64 pixelBytes(qint64 w, qint64 h, qint64 perPixel);
qint64 saturatingAdd(qint64 a, qint64 b);
// The refusal text of a picture whose pixels need more than the allocation limit.
QString tooLarge(QSize size, qint64 bytes);
bool startsWith(const QByteArray& head, const char* sig, int n, int at = 0);
quint16 be16(const QByteArray& b, int at);
quint16 le16(const QByteArray& b, int at);
bool looksLikeGemImg(const QByteArray& h);

} // namespace imgdecode::parts
