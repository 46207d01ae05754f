// The slide pages: a 172 x 215 picture of arrows, a large (10 pixels) and a small
// (1 pixel) arrow on each side of an inert centre, and a press on the picture.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace msgui {

struct Slide {
    int dx = 0, dy = 0;
};
// The shift of the arrow under (x, y) on the slide picture; (0, 0) outside the arrows.
Slide slideAt(int x, int y);

} // namespace msgui

// A page that draws the arrow picture at its top left and hands each press, in page
// coordinates, to Event_MouseDown.
class SlideArrowsPage : public QWidget {
    Q_OBJECT
public:
    SlideArrowsPage(QWidget* parent, const QPixmap& arrows);
    // A press at (x, y) in panel coordinates; false only after an error.
    virtual bool Event_MouseDown(int x, int y) = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap m_backdrop;
};
