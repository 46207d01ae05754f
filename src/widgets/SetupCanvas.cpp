// The setup windows' picture canvas.
#include "widgets/SetupCanvas.h"

#include <QMouseEvent>
#include <QPainter>

SetupCanvas::SetupCanvas(QWidget* parent) : QWidget(parent) {}

void SetupCanvas::setBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

void SetupCanvas::paintEvent(QPaintEvent*)
{
    if (backdrop_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, backdrop_);
}

void SetupCanvas::mousePressEvent(QMouseEvent* e)
{
    // Fractions are cut off, so x 12.7 is reported as 12. When the handler is unset or returns
    // false, QWidget ignores the press and it travels on to the parent, such as a SetupModePage.
    if (onMouseDown && onMouseDown(this, qint64(e->position().x()), qint64(e->position().y())))
        e->accept();
    else
        QWidget::mousePressEvent(e);
}

void SetupCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (onDoubleClick)
        onDoubleClick(this, qint64(e->position().x()), qint64(e->position().y()));
    else
        QWidget::mouseDoubleClickEvent(e);
}

void SetupCanvas::enterEvent(QEnterEvent*)
{
    if (onMouseEnter)
        onMouseEnter(this);
}

void SetupCanvas::leaveEvent(QEvent*)
{
    if (onMouseExit)
        onMouseExit(this);
}

void SetupCanvas::focusInEvent(QFocusEvent* e)
{
    // The base handler runs first, so the callback finds Qt's own focus handling done.
    QWidget::focusInEvent(e);
    if (onGotFocus)
        onGotFocus(this);
}

void SetupCanvas::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    if (onLostFocus)
        onLostFocus(this);
}
