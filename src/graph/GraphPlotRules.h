// The graph editor's plot rules on plain values: where the cursors stand after a redraw,
// how the three cursor moves decide, their messages, the first view's X-direction vote,
// the checks of a typed scale, the zoom to the cursors and the colour page's strip cells.
// Arrays are the data set's own: x[1] .. x[n] (index 0 unused), as the windows hold them.
#pragma once

#include <QString>

namespace graphrules {

// ---- cursors

struct Cursors {
    int lcp = 0, rcp = 0;    // points of the left and right cursor
    int lcpp = 0, rcpp = 0;  // lowest index the left and highest the right cursor may take
};

// Placement at every redraw. reset: both cursors go to the points nearest the ends of the
// X range (the first point wins ties at the left end, the last at the right); otherwise the
// edges are found the same way and each cursor is pulled inside its own edge.
void PlaceCursors(const float* x, int n, float xmin, float xmax, bool reset, Cursors& c);

enum class Move { None, Crossing, Edge, Moved };

// A step of the active cursor (1 left, 2 right) by step points; a step of more than one that
// would cross or leave the edges falls back to a single step (written back into step).
Move KeyboardMove(Cursors& c, int n, int active, int& step);

// The point nearest the click's X value s (ln X on a logarithmic axis) between the edges,
// ties to the higher index; 0 when none is nearer than the active cursor's own edge point.
int NearestPlotted(const float* x, const Cursors& c, int active, float s, bool logX);
// A click: moves the active cursor to the nearest plotted point unless that crosses.
Move MouseMove(const float* x, int n, Cursors& c, int active, float s, bool logX);

// A selection of row t - 1 in the data list (t = 0: no row).
Move ListMove(Cursors& c, int active, int t);

// The refusal of a crossing move, by the X direction and the sort status (0 .. 3).
QString CrossingMessage(int active, int directionX, int sortFlag);
// The data list's refusal of a point beyond the plotted edge.
QString EdgeMessage(int active);

// ---- first view

// X direction for unsorted data: a vote of sampled steps (1 low to high, 2 high to low).
int XDirectionVote(const float* x, int n);

// ---- scale

struct ScaleCheck {
    bool ok = false;
    QString text, title;
    int code = 0;
    float values[4] = {0, 0, 0, 0};  // X min, X max, Y min, Y max
};
// The checks of the Set Scale page's OK, in order; the first refusal wins. Texts are read
// in the system's number format (modGeneral::iNumberFormat).
ScaleCheck CheckScale(const QString (&texts)[4], int scaleType, int directionX, int directionY);

// True when the plotted range can be drawn on that scale type (ends above 0 on a log axis).
bool RangeSuits(float xmin, float xmax, float ymin, float ymax, int scaleType);

struct Range {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
// The zoom to the points from the left to the right cursor; an axis of zero width is
// widened about its value and oriented by the axis direction.
Range ExpandRange(const float* x, const float* y, int lcp, int rcp, int directionX, int directionY);

// ---- colours and sizes

constexpr int kCell = 18;
// The palette index under strip column x (0 .. 15 on the 288-pixel strip).
int ColourCellAt(int x);
// The size under strip column x: cell k (from 0) is size k + 1, kept within 1 .. 10.
int SizeCellAt(int x);
// Marker offsets from the strip's left edge.
constexpr int ColourMarkerOffset(int index) { return 3 + kCell * index; }
constexpr int SizeMarkerOffset(int size) { return 4 + kCell * (size - 1); }

// How far a marker or line of size s is moved up and left: 0 for 1, ceil(s / 2) above,
// the old value below 1.
int PenShift(int size, int old);

} // namespace graphrules
