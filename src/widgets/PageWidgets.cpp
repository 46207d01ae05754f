// Small controls shared by the message pages.
#include "widgets/PageWidgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "resources/Pictures.h"

namespace msgui {

// A point size above zero is rounded to whole pixels: 8.25 gives 8, and 0.4 gives 1, because
// setPixelSize needs a size above zero.
QFont systemFont(double pt, bool bold)
{
    // Sizes are laid out for 72 dots an inch: a point is a pixel, whatever the screen.
    QFont f = QApplication::font();
    if (pt > 0)
        f.setPixelSize(std::max(1, int(std::lround(pt))));
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget* w, const QColor& c)
{
    // Setting a role without naming a colour group sets it for the active, inactive and disabled
    // groups alike, which is why the colour outlasts disabling. Labels and buttons draw from
    // different roles, so all three are written.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w, int h, double pt)
{
    auto* b = place<QPushButton>(parent, name, l, t, w, h);
    b->setText(caption);
    b->setFont(systemFont(pt));
    b->setAutoDefault(false);
    return b;
}

QPushButton* helpButton(QWidget* parent, const char* name, int l, int t)
{
    auto* b = place<QPushButton>(parent, name, l, t, 22, 22);
    b->setAutoDefault(false);
    // Without focus of its own, a click here leaves the focus on the control the user was working
    // in.
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(QIcon(Pictures::mnuIconHelp()));
    b->setIconSize(QSize(16, 16));
    return b;
}

MsgLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h, double pt,
                bool bold, Qt::Alignment align)
{
    auto* lb = place<MsgLabel>(parent, name, l, t, w, h);
    lb->setText(text);
    lb->setFont(systemFont(pt, bold));
    lb->setAlignment(align);
    // Height decides wrapping: a label 24 pixels high stays on one line, one of 25 wraps.
    lb->setWordWrap(h > 24);
    setCaptionColour(lb, QColor(0, 64, 128));
    return lb;
}

void onClick(QAbstractButton* b, std::function<void()> f)
{
    // The button is also the connection's context, so f lives until the button is destroyed, and
    // what it captures must last as long.
    QObject::connect(b, &QAbstractButton::clicked, b, [f = std::move(f)] { f(); });
}

} // namespace msgui

void MsgLabel::mousePressEvent(QMouseEvent* e)
{
    // Only a handler that returns true ends the press here; without a handler, or on false, it
    // takes the base label's usual course.
    if (onMouseDown && onMouseDown()) {
        e->accept();
        return;
    }
    Label::mousePressEvent(e);
}

void MsgLabel::enterEvent(QEnterEvent* e)
{
    Label::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

MsgPictureButton::MsgPictureButton(QWidget* parent) : Canvas(parent) { setFocusPolicy(Qt::TabFocus); }

void MsgPictureButton::focusInEvent(QFocusEvent* e)
{
    Canvas::focusInEvent(e);
    // The ring depends on hasFocus(), so gaining or losing the focus has to ask for a repaint.
    update();
    if (onGotFocus)
        onGotFocus();
}

void MsgPictureButton::focusOutEvent(QFocusEvent* e)
{
    Canvas::focusOutEvent(e);
    update();
}

void MsgPictureButton::paintEvent(QPaintEvent* e)
{
    Canvas::paintEvent(e);
    if (!hasFocus())
        return;
    // The base class has finished painting by now: a widget takes one active painter at a time,
    // and the ring must lie over the picture.
    QPainter p(this);
    QPen pen(palette().color(QPalette::Highlight), 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The 3-pixel pen is centred on the outline, so the inset keeps it whole: at a width of 40 the
    // outline runs from x 1 to 38 and the ring covers 0 to 2 and 37 to 39.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}
