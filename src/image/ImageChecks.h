// Completeness checks of image files made before (or beside) decoding: a library that
// stops quietly at the end of the data would otherwise hand back a partly black picture.
// Each check returns an empty text when the data are complete, else why not.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace imgdecode::checks {

// a * b * c in 64 bits; false (and no result) when it does not fit.
bool MultiplyChecked(qint64 a, qint64 b, qint64 c, qint64* result);

// BMP: every row of an uncompressed or bit-field file, or a run-length stream that
// reaches its end mark (or its last row). file is positioned anywhere.
QString BmpComplete(QIODevice& file);

// GIF: the first picture's compressed data yield all of its pixels.
QString GifComplete(const QByteArray& data);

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
