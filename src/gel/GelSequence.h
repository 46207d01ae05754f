// Reading an ACGT sequence from the segments of up to four sequence lanes: the
// strip's columns and tick rows, the reading order by rounded Y position, the
// unresolved (shared) positions and the sequence text. Plain data in, plain data out.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

namespace gelsequence {

struct Input {
    std::vector<QString> names;       // segment names, element 0 unused
    std::vector<float> yPositions;    // Y positions in the scan direction, element 0 unused
    std::array<QString, 4> columns;   // the column letters, left to right ("" for no lane)
    int scanDirection = 1;            // 1 top to bottom, 2 bottom to top
    int imageHeight = 1;
    int stripWidth = 0, stripHeight = 0;
};

struct Tick {
    int column = 0;   // 1 to 4, 0 when the letter matches no column
    int centre = 0;   // the column's centre x
    int row = 0;      // the tick's y on the strip
    QColor colour;
};

struct Result {
    int columnWidth = 0;
    double scale = 0;
    std::vector<Tick> ticks;          // per segment, element 0 unused
    std::vector<int> order;           // segment numbers in reading order
    std::vector<bool> unresolved;     // per segment, element 0 unused
    QString sequence;
    bool warning = false;
};

// The height of the strip's header band, where the column letters stand.
constexpr int kHeader = 20;

// The colour of strip column k (1 to 4), by its place, not its letter.
QColor ColumnColour(int k);
// The centre of strip column k for column width w.
int ColumnCentre(int k, int w);

Result Read(const Input& in);

} // namespace gelsequence
