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

namespace gelsetup {

inline constexpr int kMaxBoxes = 2000;
// The most a reader takes in: a larger file is refused unread.
inline constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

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

// The position file: the count and the edges as the whole numbers they are, labels as
// stored (a line break inside one as a blank, none longer than a label holds).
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
// that is no position file, larger than kMaxFileBytes, whose count lies outside 0 to 2000,
// whose lines run short, are no numbers where numbers belong or numbers beyond the 32-bit
// range, whose label holds more than modGel::kSegNameMaxLength characters, or whose box has
// an edge below 0, its left edge right of its right one, its top below its bottom, or (with
// an image) its right or bottom edge beyond the image.
// Only the lines the count asks for are read; labels are converted last.
std::optional<std::vector<Box>> ReadPositions(const QByteArray& bytes, ImageSize image = {},
                                              Refusal* refusal = nullptr);

// How much of a file the loaders read first.
inline constexpr qint64 kHeadBytes = 64 * 1024;

// ReadPositions and ReadCalibration over an open file, its bytes read (at most
// kMaxFileBytes + 1, enough to tell a file too large), never mapped: a file another program
// cuts short meanwhile is refused or read as it stood, where a mapping would kill the
// process at its first page past the new end. The first kHeadBytes come first, and the rest
// only when the head's whole lines do not already refuse the file.
std::optional<std::vector<Box>> LoadPositions(QFile& file, ImageSize image = {}, Refusal* refusal = nullptr);
std::optional<Calibration> LoadCalibration(QFile& file, Refusal* refusal = nullptr);

QByteArray WriteCalibration(const Calibration& c, const ToText& str);
// The coefficient that no file can hold (infinite or undefined): "A", "B" or "C", or empty.
QString UnwritableCoefficient(const Calibration& c);
// nullopt for a file that is no calibration file, larger than kMaxFileBytes, or whose
// coefficients are missing, no numbers, or beyond single precision.
std::optional<Calibration> ReadCalibration(const QByteArray& bytes, Refusal* refusal = nullptr);

} // namespace gelsetup
