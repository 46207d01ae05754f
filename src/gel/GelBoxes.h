// Plain geometry of the analysis boxes on the gel picture: where a box's
// outline and label stand, which box lies under the pointer and which part of it
// a press would grab. No widgets; the window methods call these.
#pragma once

#include <QRect>
#include <QString>
#include <Qt>
#include <functional>
#include <vector>

#include "gel/GelShapes.h"

namespace gelboxes {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The outline of a box with image edges l..r, t..b on a picture of PW x PH showing
// an image of IW x IH, plus the view's shifts. Each edge is mapped on its own, so
// the width is the difference of the two mapped edges (no minimum).
Rect BoxToPicture(int l, int t, int r, int b, int IW, int IH, int PW, int PH, int shiftX, int shiftY);

// A label's place for label position mode (1 inside, 2 left, 3 right, else the
// left stays) beside the outline `box`; `labelLeft` is the label's present left.
void LabelPlace(int mode, const Rect& box, int labelWidth, int labelLeft, int* left, int* top);

// A box label sized to its text (its advance rounded up, plus 3) as far as it can show:
// from its left to the right edge of view, the part of the picture on view (SizeLabel).
void SizeBoxLabel(GelShape& label, const QRect& view);

// Box label `label` sized and placed for label position mode beside the outline box
// (LabelPlace): left of the box its whole width decides where it stands, so its whole text
// is measured; elsewhere only as far as it shows in view.
void PlaceBoxLabel(GelShape& label, int mode, const Rect& box, const QRect& view);

// The box under picture point (x, y) among shapes[1..n]: the one containing the
// point whose nearest edge is closest, ties to the lower number. Returns 0 when
// no box nearer than 25000 points contains it; found tells whether any box contains it.
int FindBox(const std::vector<GelShape>& shapes, int n, int x, int y, bool* found);

// True when (x, y) lies in the region of drag type `code` (1 to 9) of outline r
// with grab margin R.
bool InDragRegion(int code, const Rect& r, int R, int x, int y);

struct DragType {
    int type = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
};
// The drag type for the pointer at (x, y) over outline r when the present type
// is t: the first region in order 1..9 whose code differs from t and holds the
// point. No answer (false) when none does. Single-pixel lanes map sides to a
// move and corners to the top or bottom edge.
bool NextDragType(const Rect& r, int R, int x, int y, int t, bool singlePixelLanes, DragType* out);

} // namespace gelboxes

namespace gelboxes {

// One box of a clone set: its offset from the press in image pixels, its place in
// the set and its name (column and row joined by the middle dot; lanes only the column).
struct Clone {
    int dx = 0, dy = 0, column = 0, row = 0;
    QString name;
};
// The clone set of scan mode 1 (lanes: `columns` lanes, `horiz` apart), 2 or 3
// (rows x columns, row by row), in box order. Counts below 1 give no boxes.
std::vector<Clone> CloneLayout(int scanMode, int columns, int rows, int horiz, int vert);
// How many boxes the clone set of scan mode would hold (without building it).
long long CloneCount(int scanMode, int columns, int rows);

} // namespace gelboxes

namespace gelboxes {

// The edges of boxes 0..n (index = box number) in image pixels.
struct BoxArrays {
    int* left;
    int* top;
    int* right;
    int* bottom;
};

// True when every box 1..n keeps a width and height of at least 1 after the
// step (dx, dy) of drag type `type` (left and top types grow by the negated step).
bool TestCloneSizes(const BoxArrays& b, int n, int type, int dx, int dy);

// One drag step of box c by drag type `type` (0 new box, 1 move, 2..9 edges and
// corners) from the previous point (*vxTemp, *vyTemp) to (vx, vy) on a W x H
// image; in clone drawing every box takes the step. Each axis's step is applied
// whole or refused whole; the previous point advances only on an applied axis.
// Returns true when the box (or set) should be redrawn.
bool DragBoxes(const BoxArrays& b, int n, int c, int type, bool clone, int vx, int vy, int* vxTemp, int* vyTemp,
               int W, int H);

} // namespace gelboxes

namespace gelboxes {

// Re-spaces the clone set around box ref: every box 1..n drawn in clone drawing
// (column and row above 0) takes ref's extent along the axis and stands
// (its place - ref's place) x spacing from it. place[] holds columns (horizontal)
// or rows (vertical); lo/hi the left and right (or top and bottom) edges.
void RespaceClones(int* lo, int* hi, const int* column, const int* row, int n, int ref, int spacing,
                   bool horizontal);
// Whether that re-spacing keeps every box of the set within 0..limit along the axis
// (the image's width or height), as the analysis will require of it.
bool RespacedWithin(const int* lo, const int* hi, const int* column, const int* row, int n, int ref, int spacing,
                    bool horizontal, int limit);

} // namespace gelboxes

namespace gelboxes {

// The offset of a copy of box l..r, t..b on a W x H image: a twentieth of the
// image each way, turned to the other side where the image ends, and as far as
// the image allows where neither side has room.
void CopyOffset(int l, int t, int r, int b, int W, int H, int* dx, int* dy);

// Takes box i out of boxes 1..n of the module arrays: later boxes move down one
// slot with their edges, clone places and names (automatic names renumbered by
// `number`), and slot n is emptied.
void RemoveBoxRecord(int i, int n, const std::function<QString(int)>& number);
// Empties slot i: no name, automatic flag, clone place 0, edges 0.
void ClearBoxRecord(int i);

// A whole number typed into the window's input box, judged as typed.
enum class Typed { Empty, Refused, Accepted };
// Empty after trimming: nothing to do. Accepted only when numeric, rounded into
// lo..hi, whole, and written without "." or "," (whatever the number format).
Typed WholeNumber(const QString& typed, qint64 lo, qint64 hi, const int* silence, qint64* value);

enum class Align { Left, Right, Top, Bottom, Width, Height };
// False when value v would put any box 1..n beyond a W x H image (then nothing
// may change).
bool AlignFits(const BoxArrays& b, int n, Align a, int v, int W, int H);
// Gives every box 1..n the edge, width or height v, keeping its other extent.
void AlignBoxes(const BoxArrays& b, int n, Align a, int v);

} // namespace gelboxes
