// Held by every entry into a work window's own code (events, timers, nested loops and
// waits): a close asked for meanwhile waits until the last entry has unwound, then goes
// ahead through the window's close timer.
#pragma once

#include <QPointer>

#include "widgets/Controls.h"

// Window keeps busyDepth_ and closePending_ for it (a friend) and has TimerFormClose().
template <class Window>
struct WindowBusy {
    explicit WindowBusy(Window* window) : w(window)
    {
        if (w)
            ++w->busyDepth_;
    }
    ~WindowBusy()
    {
        if (!w)
            return;
        if (--w->busyDepth_ == 0 && w->closePending_) {
            w->closePending_ = false;
            w->TimerFormClose()->setMode(1);
        }
    }
    WindowBusy(const WindowBusy&) = delete;
    WindowBusy& operator=(const WindowBusy&) = delete;
    QPointer<Window> w;
};
