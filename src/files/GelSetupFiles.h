// The gel setup files: the box positions and the intensity calibration, one value a line
// between a begin and an end line. Readers check the whole text before anything is stored,
// so a refused file leaves the gel as it was.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;
#include <functional>
#include <optional>
#include <vector>

#include "common/modGel.h"

namespace gelsetup {

inline constexpr int kMaxBoxes = 2000;

inline constexpr char kPositionsBeginLine[] = "SEGMENT POSITION INFO BEGIN";
inline constexpr char kPositionsEndLine[] = "SEGMENT POSITION INFO END";

namespace detail {
constexpr qint64 digits(qint64 v) { return v < 10 ? 1 : 1 + digits(v / 10); }
// The widest number line: "-2147483648".
inline constexpr qint64 kWidestNumber = 1 + digits(2147483648LL);
} // namespace detail

// The longest position file the writer produces: its begin line, the count, kMaxBoxes boxes
// of a flag ("False"), a label of kSegNameMaxLength UTF-16 units at three bytes each (the
// most UTF-8 takes for a unit: a character of two units takes four bytes) and six numbers at
// their widest, and the end line, each line with its line break. Every file the writer makes
// is read back; a larger one is no such file, and the loader refuses it without reading on.
inline constexpr qint64 kMaxPositionsBytes =
    qint64(sizeof kPositionsBeginLine) + detail::digits(kMaxBoxes) + 1
    + kMaxBoxes * (6 + 3 * qint64(modGel::kSegNameMaxLength) + 1 + 6 * (detail::kWidestNumber + 1))
    + qint64(sizeof kPositionsEndLine);
// The most the calibration reader takes in (the file holds three numbers): a larger file is
// refused unread.
inline constexpr qint64 kMaxCalibrationBytes = 64LL * 1024 * 1024;

struct Box {
    bool named = false;  // the label was given, not numbered
    QString name;
    int left = 0, right = 0, top = 0, bottom = 0;
    int cloneColumn = 0, cloneRow = 0;
    bool operator==(const Box&) const = default;
};

struct Calibration {
    float a = 0, b = 0, c = 0;
};

// Number texts as the window writes them (its myCStr).
using ToText = std::function<QString(float)>;

// Boxes 1 to iGelNum of the gel's box arrays.
std::vector<Box> CurrentBoxes();
// Replaces the count and boxes 1 to n of the box arrays.
void StoreBoxes(const std::vector<Box>& boxes);

// The position file of the first kMaxBoxes boxes: the count and the edges as the whole
// numbers they are, labels as stored (a line break inside one as a blank, none longer than a
// label holds). Never longer than kMaxPositionsBytes.
QByteArray WritePositions(const std::vector<Box>& boxes);

// Why a reader refused a file: line is the line at fault (1 for the first), 0 when the file
// as a whole is (too large, too short).
struct Refusal {
    int line = 0;
};

// The image the boxes are to lie on; 0 by 0 when none is known (nothing to check against).
struct ImageSize {
    int width = 0, height = 0;
};

// The boxes of a position file, or nullopt (refusal, when given, saying where) for a file
// that is no position file, larger than kMaxPositionsBytes, whose count lies outside 0 to 2000,
// whose lines run short, are no numbers where numbers belong or numbers beyond the 32-bit
// range, whose label holds more than modGel::kSegNameMaxLength characters, or whose box has
// an edge below 0, its left edge right of its right one, its top below its bottom, or (with
// an image) its right or bottom edge beyond the image.
// Only the lines the count asks for are read; labels are converted last, several at once
// where there is much to convert and the machine has the cores. Memory failing in any of
// those threads throws here (std::bad_alloc) once all have ended, as it does in this one.
std::optional<std::vector<Box>> ReadPositions(const QByteArray& bytes, ImageSize image = {},
                                              Refusal* refusal = nullptr);

// How much of a file the loaders read first.
inline constexpr qint64 kHeadBytes = 64 * 1024;

// ReadPositions and ReadCalibration over an open file, its bytes read (at most the reader's
// limit + 1, enough to tell a file that grew too large), never mapped: a file another program
// cuts short meanwhile is refused or read as it stood, where a mapping would kill the
// process at its first page past the new end. The first kHeadBytes come first, and the rest
// only when the head's whole lines do not already refuse the file and the file is no larger
// than the reader takes.
std::optional<std::vector<Box>> LoadPositions(QFile& file, ImageSize image = {}, Refusal* refusal = nullptr);
std::optional<Calibration> LoadCalibration(QFile& file, Refusal* refusal = nullptr);

QByteArray WriteCalibration(const Calibration& c, const ToText& str);
// The coefficient that no file can hold (infinite or undefined): "A", "B" or "C", or empty.
QString UnwritableCoefficient(const Calibration& c);
// nullopt for a file that is no calibration file, larger than kMaxCalibrationBytes, or whose
// coefficients are missing, no numbers, or beyond single precision.
std::optional<Calibration> ReadCalibration(const QByteArray& bytes, Refusal* refusal = nullptr);

} // namespace gelsetup
