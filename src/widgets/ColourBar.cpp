/*
 * Makes the marker and the disabled sample widgets that go with a colour bar, and converts between
 * presses, palette indexes and marker positions.
 */
#include "widgets/ColourBar.h"

#include <cmath>

namespace msgui {

Rectangle* barMarker(QGroupBox* g, const char* name, int left, int top, int width)
{
    auto* r = inGroup<Rectangle>(g, name, left, top, width, 2);
    r->setFill(QColor(102, 102, 102));
    return r;
}

// Rounding down keeps a press left of the bar negative: 17 gives 0, 18 gives 1, -1 gives -1.
// Nothing is clamped, so 288 gives 16, one past the last cell.
int colourIndexAt(int x) { return static_cast<int>(std::floor(x / 18.0)); }

void placeMarker(QWidget* marker, const QWidget* bar, qint64 offset)
{
    // Both positions are relative to a parent, so marker and bar must share one.
    marker->move(int(bar->x() + offset), marker->y());
}

MsgLabel* sampleLabel(QWidget* page, const char* name, int left, int top)
{
    MsgLabel* l = label(page, name, QStringLiteral("Sample"), left, top, 50, 15, 12);
    setTextColor(l, Qt::black);
    l->setEnabled(false);
    return l;
}

Canvas* sampleCanvas(QWidget* page, const char* name, const QRect& r, const QPixmap& picture)
{
    auto* c = place<Canvas>(page, name, r.x(), r.y(), r.width(), r.height());
    c->setBackdrop(picture);
    c->setEnabled(false);
    return c;
}

Rectangle* sampleLine(QWidget* page, const char* name, int left, int top, int width, int height)
{
    auto* r = place<Rectangle>(page, name, left, top, width, height);
    r->setFill(QColor(255, 0, 0));
    r->setEnabled(false);
    return r;
}

} // namespace msgui
