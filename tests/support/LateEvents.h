// Events that reach a page window after it has answered: the window system's activation of
// a window that has hidden meanwhile, a focus-in, a pointer entry, a press, a key read late.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace late {

enum class Event { Activate, FocusIn, Enter, Press, QueuedReturn };

inline const char* name(Event e)
{
    switch (e) {
    case Event::Activate: return "activation";
    case Event::FocusIn: return "focus-in";
    case Event::Enter: return "pointer entry";
    case Event::Press: return "press";
    case Event::QueuedReturn: return "queued Return";
    }
    return "?";
}

// The window activated as the window system does it: the toolkit hands the focus on to the
// control that last had it in that window.
inline void activate(QWidget* window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

inline void focusIn(QWidget* control)
{
    QFocusEvent e(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control, &e);
}

inline void enter(QWidget* control, QPointF at = {5, 5})
{
    QEnterEvent e(at, control->mapTo(control->window(), at), control->mapToGlobal(at));
    QApplication::sendEvent(control, &e);
}

// A press and its release at a point of the control.
inline void press(QWidget* control, QPointF at = {5, 5})
{
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &up);
}

// A Return waiting in the queue for the control, as one typed just after the answer.
inline void postReturn(QWidget* control)
{
    QApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                   QStringLiteral("\r")));
}

inline void deliver(Event e, QWidget* window, QWidget* control)
{
    switch (e) {
    case Event::Activate: activate(window); break;
    case Event::FocusIn: focusIn(control); break;
    case Event::Enter: enter(control); break;
    case Event::Press: press(control); break;
    case Event::QueuedReturn: postReturn(control); break;
    }
}

// Windows of class W still there, shown or not, once every deletion asked for has run
// (or, without flush, while those waiting for it are still there).
template <class W>
int windowsLeft(bool flush = true)
{
    if (flush)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<W*>(w) ? 1 : 0;
    return n;
}

} // namespace late
