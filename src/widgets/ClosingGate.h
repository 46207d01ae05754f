// The moment a page window has its answer and is closing, it stops taking input: a late
// activation's focus, a pointer entry, a press, a key or a queued Return that reaches it
// afterwards would otherwise run the page's handlers again and write over the answer, or
// open a help page or a window over a page that is going away.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// A member of the window's frame, so it is gone before the window's destruction has taken
// apart what closing reads.
class ClosingGate : public QObject {
public:
    // Watches window and every control in it; closing says whether the window has its
    // answer (asked at each event, so the window keeps its own flag).
    ClosingGate(QWidget* window, std::function<bool()> closing);
    ClosingGate(const ClosingGate&) = delete;
    ClosingGate& operator=(const ClosingGate&) = delete;
    ~ClosingGate() override;

    // The events a closing window no longer takes: input, focus and pointer entry.
    static bool HeldBack(QEvent::Type type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<bool()> m_closing;
};

// The window of the given class that a page's control lives in, or null: a handler acts on
// its own window, never on what a window's accessor would hand out (or build) meanwhile.
template <class W>
W* OwnWindow(const QWidget* control)
{
    return control ? qobject_cast<W*>(control->window()) : nullptr;
}
