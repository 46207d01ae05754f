// Reading a graph or gel image file into a QImage: one decoder per file type,
// chosen from the file's first bytes and, where those say nothing, its extension.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace imgdecode {

enum class Decoder {
    None,     // not a picture we can read
    Qt,       // JPEG, PNG, BMP, GIF, TIFF through Qt's readers and plugins
    Pdf,      // first page through poppler
    Jpeg2000, // JP2 box file or raw codestream through openjp2
    Magick,   // PCX, PICT, Targa through GraphicsMagick
    GemImg,   // GEM IMG, our own reader
};

// The resolution at which the first page of a PDF becomes pixels.
constexpr int kPdfDpi = 150;

// The decoder for a file, from its first bytes (at least 600 when the file has
// them) and its name. format receives the sub-format ("png", "tiff", "PCX"...).
Decoder ChooseDecoder(const QString& fileName, const QByteArray& head, QByteArray* format = nullptr);

struct Result {
    QImage image;        // null when the file could not be read
    double dpiX = 0;     // resolution as the file states it, 0 when it states none
    double dpiY = 0;
    Decoder decoder = Decoder::None;
    QString error;       // why the image is null
};

// Reads the first picture of a file (first page, first frame). Incomplete or
// corrupt data gives a null image, never a partly grey one. deep keeps 16-bit
// samples (Grayscale16, RGBA64) instead of reducing to 8 bits.
Result ReadImageFile(const QString& path, bool deep = false);

// The GEM IMG reader on bytes already in memory.
QImage DecodeGemImg(const QByteArray& data, double* dpiX, double* dpiY, QString* error);

// The raw form the digitizer reads: Format_RGB32, transparent parts on white.
// Converts in place, one pass.
void ToRawRGB32(QImage& image);

// The largest decoded picture accepted, in MB: enough for 32000 x 32000 at 4 bytes.
constexpr int kAllocationLimitMB = 4096;
constexpr qint64 kAllocationLimitBytes = qint64(kAllocationLimitMB) * 1000 * 1000;

// The memory limit in force (kAllocationLimitBytes unless lowered, as tests do). What a
// decoder holds besides the picture counts against it too.
qint64 AllocationLimit();
void SetAllocationLimit(qint64 bytes);

// What a file's header declares, read without decoding any pixel.
struct Probe {
    QSize size;                     // invalid when the header could not be read
    qint64 bytes = 0;               // memory the decoding takes at its peak
    Decoder decoder = Decoder::None;
    double pdfDpi = 0;              // a PDF page's rendering resolution, lowered to fit the limit
    QString error;                  // why size is invalid or the picture does not fit
    bool fits() const { return size.isValid() && bytes <= AllocationLimit(); }
};

// The size of the first picture of a file as its header states it (a PDF page at the
// resolution it will be rendered at), and the memory its decoding needs. Fast for any
// declared size. ReadImageFile refuses what does not fit before allocating anything.
Probe ProbeImageFile(const QString& path);

} // namespace imgdecode
