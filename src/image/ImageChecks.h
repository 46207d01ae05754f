// Completeness checks of image files made before (or beside) decoding: a library that
// stops quietly at the end of the data would otherwise hand back a partly black picture.
// Each check returns an empty text when the data are complete, else why not.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QIODevice;

namespace imgdecode::checks {

// a * b * c in 64 bits; false (and no result) when it does not fit.
bool MultiplyChecked(qint64 a, qint64 b, qint64 c, qint64* result);

// BMP: every row of an uncompressed or bit-field file, or a run-length stream that
// reaches its end mark (or its last row). file is positioned anywhere.
QString BmpComplete(QIODevice& file);

// GIF: the first picture's compressed data yield all of its pixels.
QString GifComplete(const QByteArray& data);

// What a JPEG 2000 codestream's size marker declares: the image grid and each
// component's sampling step on it.
struct Jpeg2000Grid {
    quint32 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<std::pair<int, int>> steps; // (dx, dy) of each component
};

// The grid of a codestream (raw or inside a JP2 file), read without the library: an empty
// text, else why it could not be read.
QString Jpeg2000Header(QIODevice& file, bool codestream, Jpeg2000Grid* grid);

// JPEG 2000 codestream (raw or inside a JP2 file): every tile of the grid has data.
QString Jpeg2000Complete(QIODevice& file, bool codestream);

// PICT version 2: the opcodes before the end hold picture data at all.
QString PictHasPixels(const QByteArray& data);

} // namespace imgdecode::checks

namespace imgdecode::checks {

// JPEG: runs the whole scan through libjpeg at an eighth of the size, with its working
// memory capped at memoryLimit bytes, and collects every warning (the image plugin shows
// only the first, which may be a harmless one). False with error when libjpeg gave up.
// True without a look when libjpeg was not built in.
bool JpegScan(const QString& path, qint64 memoryLimit, QStringList* warnings, QString* error);

} // namespace imgdecode::checks

namespace imgdecode::checks {

// TIFF: whether the picture's tags can be decoded at all (compression, sample layout),
// and the memory the decoding holds beside the picture (a strip or tile decoded whole,
// one per sample plane when they are stored apart). True with no look when libtiff was
// not built in.
bool TiffDecodable(const QString& path, qint64* workBytes, QString* error);

} // namespace imgdecode::checks
