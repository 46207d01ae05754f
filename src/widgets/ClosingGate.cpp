// ClosingGate: input, focus and pointer entry held back from a page window that has answered.
#include "widgets/ClosingGate.h"

#include <QCoreApplication>

ClosingGate::ClosingGate(QWidget* window, std::function<bool()> closing)
    : m_window(window), m_closing(std::move(closing))
{
    // The focus that a window activation hands on goes straight to the control, so only a
    // filter of the application sees every event meant for the window's controls.
    QCoreApplication::instance()->installEventFilter(this);
}

ClosingGate::~ClosingGate()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ClosingGate::HeldBack(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool ClosingGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!HeldBack(event->type()) || !watched->isWidgetType() || !m_closing())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    return w == m_window || m_window->isAncestorOf(w);
}
