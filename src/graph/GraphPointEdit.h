// The graph editor's point edits on the data set's arrays: delete, insert, put back, erase
// under a box, and the cursor fix-up a deletion needs. Arrays are used from index 1 (index 0
// is not used), n points; the caller keeps room for one more point when it inserts.
#pragma once

#include "graph/GraphMapping.h"
#include "graph/GraphUndo.h"

namespace graphedit {

// The data set's capacity.
constexpr int kMaxPoints = 100000;

// After the point at p went (n already the new count): a cursor before p keeps its index,
// one after p keeps its point; the left cursor's own point hands it to the point before, the
// right cursor's to the point after (or the new last); the two stay on different points.
void FixCursorsAfterDelete(int& lcp, int& rcp, int p, int n);

// Removes point p (1 .. n), moving the tail down in one step.
void RemovePoint(float* x, float* y, int& n, int p);
// Puts (X, Y) at p (1 .. n + 1), moving the tail up in one step.
void InsertPoint(float* x, float* y, int& n, int p, float X, float Y);

// Where a new point at X1 goes beside point c: after it when X1 lies at or beyond it in the
// X direction (1 low to high, 2 high to low), else in its place. Only point c is compared.
int InsertPosition(const float* x, int c, float X1, int directionX);

// Puts the newest stored point back at its position, or at the end when the data set has
// become shorter than that position; the store gives up the entry. The store must hold one.
int RestoreNewest(float* x, float* y, int& n, GraphUndo& undo);

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};
struct EraseResult {
    int erased = 0;
    bool keptTwo = false;  // a hit was left because only two points remained
};
// Deletes every point whose pixel (Column, Row) lies in the box (left and top edges inside,
// right and bottom outside), in one pass. Each deletion is stored and fixes the cursors as if
// the points went one at a time: a hit's position is its index minus the hits before it.
// Stops when two points remain.
EraseResult EraseInBox(float* x, float* y, int& n, const graphmap::Plot& plot, Box box, int& lcp, int& rcp,
                       GraphUndo& undo);

// True when v lies outside the plotted range from lo (the min end) to hi; a bound is inside.
bool OutsideExtent(float v, float lo, float hi, int direction);

} // namespace graphedit
