// SetupPages: the mode page's frame (backdrop, picture controls, keys) and the page panels'
// design-time properties.
#include "widgets/SetupPages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "common/modGeneral.h"

void PreparePagePanel(QWidget* panel, int width, int height)
{
    panel->setGeometry(0, 0, width, height);
    // An explicit hide keeps a child hidden even when its parent is shown; the panel needs its own
    // show call.
    panel->setVisible(false);
    panel->setEnabled(true);
    panel->setAutoFillBackground(false);
    panel->setFocusPolicy(Qt::NoFocus);
}

SetupModePage::SetupModePage(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    Layout();
}

void SetupModePage::Layout() { PreparePagePanel(this, 700, 550); }

void SetupModePage::setBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

SetupCanvas* SetupModePage::MakeCanvas(const QString& name, const QRect& place, const QPixmap& picture, bool enabled)
{
    auto* c = new SetupCanvas(this);
    c->setObjectName(name);
    c->setBackdrop(picture);
    c->setGeometry(place);
    c->setEnabled(enabled);
    // StrongFocus accepts both Tab and a click; a disabled canvas stays out of the tab order.
    c->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    c->setVisible(false);
    return c;
}

SetupCanvas* SetupModePage::MakeMark(const QString& name, const QRect& place, const QPixmap& picture)
{
    SetupCanvas* c = MakeCanvas(name, place, picture, false);
    // Qt passes over such a widget when it looks for the one under the pointer, so a canvas lying
    // beneath the mark gets the press itself.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return c;
}

bool SetupModePage::FrameKeyDown(const QString& key, const std::function<void()>& close,
                                 const std::function<void()>& ok)
{
    // Only the first character counts; an empty key becomes 0, which matches no branch and returns
    // false.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    QWidget* focused = QApplication::focusWidget();
    // This test must come before the next one, which takes Return wherever the focus is and would
    // confirm on Cancel. cancel_ has to be set by then, since focusWidget() is null when nothing
    // has the focus. The flag is raised before close() runs, so close() already sees the cancel.
    if (code == 27 || (code == 13 && focused == cancel_)) {
        modGeneral::iCancelFlag = 1;
        close();
        return true;
    }
    if (code == 13 || (code == 32 && focused == ok_)) {
        ok();
        return true;
    }
    return false;
}

void SetupModePage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
}

void SetupModePage::mousePressEvent(QMouseEvent* e)
{
    // Presses that a child canvas declines arrive here too, already in page coordinates. The
    // result is not used: the press is accepted either way and goes no further up.
    Event_MouseDown(qint64(e->position().x()), qint64(e->position().y()));
    e->accept();
}
