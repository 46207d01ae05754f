// The palette bars of the screen-colour pages: a bar of 16 cells 18 pixels wide,
// index 0 at the left, with a small grey marker under the chosen cell.
#pragma once

#include <QGroupBox>

#include "widgets/PageWidgets.h"

namespace msgui {

// A control inside a group box, laid out in page coordinates.
template <class T>
T* inGroup(QGroupBox* g, const char* name, int left, int top, int width, int height)
{
    return place<T>(g, name, left - g->x(), top - g->y(), width, height);
}
// The grey marker, w x 2, under a bar.
Rectangle* barMarker(QGroupBox* g, const char* name, int left, int top, int width);
// The palette index under a press at x on a colour bar: one cell per 18 pixels.
int colourIndexAt(int x);
// Puts a marker offset pixels right of its bar's left edge; only its left edge moves.
void placeMarker(QWidget* marker, const QWidget* bar, qint64 offset);

// The sample beside the bars: the dimmed black "Sample" caption, the disabled picture
// and its disabled lines, laid out red until the page paints them.
MsgLabel* sampleLabel(QWidget* page, const char* name, int left, int top);
Canvas* sampleCanvas(QWidget* page, const char* name, const QRect& r, const QPixmap& picture);
Rectangle* sampleLine(QWidget* page, const char* name, int left, int top, int width, int height);

} // namespace msgui
