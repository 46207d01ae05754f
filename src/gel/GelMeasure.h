// Plain rules of measuring the gel boxes: which boxes may be measured, the order
// of the sequence lanes, the rows a box is sampled on, its Y position and the
// segment percentages. No widgets; the window's measuring methods call these.
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace gelmeasure {

// Box edges, element 0 unused (the modGel arrays' data).
struct Boxes {
    const int* left;
    const int* top;
    const int* right;
    const int* bottom;
};

// Boxes 1..n with an edge outside a W x H image (an edge equal to W or H is inside).
std::vector<int> OutsideBoxes(const Boxes& b, int n, int W, int H);
// Boxes 1..n narrower or lower than one pixel.
std::vector<int> SizelessBoxes(const Boxes& b, int n);
// True when the corners must be examined: one box, or two boxes of different size.
bool BoxesVary(const Boxes& b, int n);

// The sequence letters left to right: entry k (1 to 5) holds the first letter of
// the k-th lane ordered by left edge, equal edges in box order, any edge (0 or
// below included). Entry 0 stays empty; lanes past the fifth find no room.
std::array<QString, 6> LeftToRightLetters(const Boxes& b, const QString* names, int n);

// One sampled row of a box: image row y, its row position q, and the columns
// x0, x0 + step, ... up to x1 inclusive (none when x1 < x0).
struct Row {
    int y = 0, q = 0, x0 = 0, x1 = 0;
};

// The rows of box L, T, R, B in scan order: segments and lanes the columns L + 1
// to R on rows T + 1 to B, top down (direction 1) or bottom up (direction 2), so
// both directions sum the same pixels; dot blots the chord of the inscribed ellipse
// on rows T to B (or B to T). A dot-blot row beyond the ellipse keeps no columns.
// Only pixels of the W x H image are kept: rows outside it are left out and each
// row's columns end at its edges. q is y, or H - y in direction 2.
std::vector<Row> BoxRows(bool dotBlot, int L, int T, int R, int B, int step, int direction, int W, int H);

// A row's total of the measuring sums and its largest value (0 for an empty row,
// so a row of values below 0 leaves the maximum at 0).
struct RowStats {
    double total = 0;
    float maximum = 0;
};
RowStats SumRow(const float* values, const double* sums, int n);
// The total alone.
double SumOnly(const double* sums, int n);

// The whole percent of box T..B done once row y is read: the rows read so far over
// B - T, the same in both directions (halves rounded up).
int ProgressPercent(int y, int T, int B, int direction);

// A lane point on the bottom strip (W x H pixels, the whole image height across):
// row position X of an image H0 rows high, value Y of full scale `fullScale`.
struct StripXY {
    int x = 0, y = 0;
};
StripXY StripPoint(double W, double H, double X, double Y, double imageHeight, double fullScale);

// The Y position of a box from its row totals in scan order: the first row of the
// largest total; a run of rows right after it tying with it moves the position to
// the run's middle. With no position found, the far end `farEnd` of the box.
class YPosition {
public:
    explicit YPosition(int step) : step_(step) {}
    void addRow(int q, float rowTotal);
    float finish(float farEnd);

private:
    int step_;
    float best_ = 0, first_ = 0, last_ = 0, position_ = 0;
};

// The boxes as Analyze copied them (count, names, edges, clone places) put back.
void RestoreAnalyzeCopy();

// Segment results over boxes 1..n: backgrounds (unless kinds 3 and 4 keep their
// own), adjusted totals and the two percentages, each kept when its sum is not positive.
struct SegmentArrays {
    const double* size;
    const double* rawTotal;
    double* background;
    double* adjTotal;
    float* totalPct;
    float* sizePct;
};
void SegmentResults(const SegmentArrays& a, int n, int backCorrection, float avgBack);

} // namespace gelmeasure
