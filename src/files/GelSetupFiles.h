// The gel setup files: the box positions and the intensity calibration, one value a line
// between a begin and an end line. Readers check the whole text before anything is stored,
// so a refused file leaves the gel as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace gelsetup {

inline constexpr int kMaxBoxes = 2000;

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

// The lines of a text, whatever its line ends ("\n", "\r\n" or "\r").
std::vector<QString> Lines(const QByteArray& bytes);

// Boxes 1 to iGelNum of the gel's box arrays.
std::vector<Box> CurrentBoxes();
// Replaces the count and boxes 1 to n of the box arrays.
void StoreBoxes(const std::vector<Box>& boxes);

// The position file; labels are written as stored (a line break inside one as a blank).
QByteArray WritePositions(const std::vector<Box>& boxes, const ToText& str);
// nullopt for a file that is no position file, or whose count lies outside 0 to 2000,
// whose lines run short or are no numbers where numbers belong, or whose box has an edge
// below 0, its left edge right of its right one or its top below its bottom.
std::optional<std::vector<Box>> ReadPositions(const QByteArray& bytes);

QByteArray WriteCalibration(const Calibration& c, const ToText& str);
// nullopt for a file that is no calibration file or whose coefficients are missing, no
// numbers, or beyond single precision.
std::optional<Calibration> ReadCalibration(const QByteArray& bytes);

} // namespace gelsetup
