// The graph editor's plot mapping: data values to canvas pixels and back, on linear or
// logarithmic axes, and the clipping of segments to the canvas. The extent names the
// plot's edges (min at the left or bottom), so a high-to-low axis needs no special case.
#pragma once

namespace graphmap {

constexpr bool LogX(int scaleType) { return scaleType == 3 || scaleType == 4; }
constexpr bool LogY(int scaleType) { return scaleType == 2 || scaleType == 4; }

struct Plot {
    float xmin = 0, xmax = 1, ymin = 0, ymax = 1;  // values at the left, right, bottom and top
    int scaleType = 1;                              // 1 linear, 2 log y, 3 log x, 4 log-log
    int width = 0, height = 0;                      // the canvas, read at every call
    int frame1 = 5, frame2 = 10;                    // margin terms: 5 pixels on every side
};

// The column or row in double, before rounding; not finite when the value has no logarithm
// on a logarithmic axis or the axis has no width.
double ColumnF(const Plot& p, float x);
double RowF(const Plot& p, float y);

// The rounded pixel: halves away from zero; a position that is not a finite number in the
// 32-bit range falls on the margin (column frame1, row height - frame1).
int Column(const Plot& p, float x);
int Row(const Plot& p, float y);

// The x value (its natural logarithm on a logarithmic axis) at a canvas column, unrounded.
float ValueAtColumn(const Plot& p, int column);

// The data x and y at a canvas pixel: the inverse of Column and Row, so a value read off a
// pixel maps back onto that pixel. The bounds' difference is formed in single precision,
// the ratio in double, the last sum in single; logarithms and exponentials in double.
float XAtColumn(const Plot& p, int column);
float YAtRow(const Plot& p, int row);

// Cuts the segment to the rectangle [left, right] x [top, bottom]; false when nothing of it
// is inside or an end is not finite.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom);

} // namespace graphmap
