// The graph editor's point edits on plain arrays.
#include "graph/GraphPointEdit.h"

#include <algorithm>
#include <cstring>

namespace graphedit {

// Edits the point arrays in place and keeps the two cursors and the undo store in step with them.
// Single deletes and inserts shift the tail with memmove, while a box erase compacts both arrays
// in one pass. Erase and restore rely on positions counted as if the points went one by one:
// erasing points 2 and 3 stores position 2 twice, and restoring newest first rebuilds the order.
void FixCursorsAfterDelete(int& lcp, int& rcp, int p, int n)
{
    if (p <= lcp)
        --lcp;
    if (p < rcp)
        --rcp;
    if (lcp < 1)
        lcp = 1;
    if (rcp > n)
        rcp = n;
    // With cursors on 1 and 2, deleting point 1 of 5 brings both to 1, so the right one moves on
    // to 2.
    if (lcp >= rcp) {
        if (rcp < n)
            rcp = lcp + 1;
        else
            lcp = rcp - 1;
    }
}

void RemovePoint(float* x, float* y, int& n, int p)
{
    const size_t tail = static_cast<size_t>(n - p) * sizeof(float);
    std::memmove(x + p, x + p + 1, tail);
    std::memmove(y + p, y + p + 1, tail);
    --n;
}

void InsertPoint(float* x, float* y, int& n, int p, float X, float Y)
{
    const size_t tail = static_cast<size_t>(n - p + 1) * sizeof(float);
    std::memmove(x + p + 1, x + p, tail);
    std::memmove(y + p + 1, y + p, tail);
    x[p] = X;
    y[p] = Y;
    ++n;
}

int InsertPosition(const float* x, int c, float X1, int directionX)
{
    const bool after = (directionX == 1 && X1 >= x[c]) || (directionX == 2 && X1 <= x[c]);
    return after ? c + 1 : c;
}

int RestoreNewest(float* x, float* y, int& n, GraphUndo& undo)
{
    const GraphUndo::Entry e = undo.pop();
    // With 5 points left, a stored position of 8 becomes 6, the place just past the last.
    const int p = std::clamp(e.position, 1, n + 1);
    InsertPoint(x, y, n, p, e.x, e.y);
    return p;
}

EraseResult EraseInBox(float* x, float* y, int& n, const graphmap::Plot& plot, Box box, int& lcp, int& rcp,
                       GraphUndo& undo)
{
    EraseResult r;
    const int n0 = n;
    int w = 1;  // next place a kept point goes
    int g = 1;
    for (; g <= n0; ++g) {
        const int c = graphmap::Column(plot, x[g]);
        const int row = graphmap::Row(plot, y[g]);
        const bool hit = box.left <= c && c < box.left + box.width && box.top <= row && row < box.top + box.height;
        if (hit) {
            if (n0 - r.erased <= 2) {
                r.keptTwo = true;
                break;
            }
            undo.push(w, x[g], y[g]);
            ++r.erased;
            FixCursorsAfterDelete(lcp, rcp, w, n0 - r.erased);
            continue;
        }
        if (w != g) {
            x[w] = x[g];
            y[w] = y[g];
        }
        ++w;
    }
    // The points after a stop are kept as they are.
    if (g <= n0 && w != g) {
        // After the break, g is the spared hit itself, so the moved tail starts with it.
        const size_t tail = static_cast<size_t>(n0 - g + 1) * sizeof(float);
        std::memmove(x + w, x + g, tail);
        std::memmove(y + w, y + g, tail);
    }
    n = n0 - r.erased;
    return r;
}

bool OutsideExtent(float v, float lo, float hi, int direction)
{
    // For direction 2, lo is the larger number: with lo 10 and hi 2, 5 is inside and 11 outside.
    if (direction == 2)
        return v > lo || v < hi;
    return v < lo || v > hi;
}

} // namespace graphedit
