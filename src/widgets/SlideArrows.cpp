/*
 * Shows the arrow picture and hands each press to the subclass as a whole-pixel point, which
 * slideAt can turn into a shift.
 */
#include "widgets/SlideArrows.h"

#include <QMouseEvent>
#include <QPainter>

namespace msgui {

Slide slideAt(int x, int y)
{
    struct Region {
        int x0, x1, y0, y1, dx, dy;
    };
    // Bounds are inclusive and no two regions overlap, so their order is free. (60, 100) misses
    // the large left arrow, which ends at x 52, and gives (-1, 0).
    static const Region regions[8] = {
        {12, 52, 85, 127, -10, 0}, {117, 156, 85, 127, 10, 0}, {64, 108, 34, 73, 0, -10}, {64, 108, 139, 177, 0, 10},
        {53, 72, 98, 114, -1, 0},  {97, 116, 98, 114, 1, 0},   {77, 96, 74, 93, 0, -1},   {77, 96, 118, 138, 0, 1}};
    for (const Region& r : regions)
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1)
            return {r.dx, r.dy};
    return {};
}

} // namespace msgui

SlideArrowsPage::SlideArrowsPage(QWidget* parent, const QPixmap& arrows) : QWidget(parent), m_backdrop(arrows)
{
    setGeometry(0, 0, 172, 215);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
}

void SlideArrowsPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, m_backdrop);
}

void SlideArrowsPage::mousePressEvent(QMouseEvent* e)
{
    // toPoint rounds to the nearest pixel: x 52.6 becomes 53.
    const QPoint at = e->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    e->accept();
}
