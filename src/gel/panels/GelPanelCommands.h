// How a panel's button runs its command: through the gel window, held busy so a
// close asked for meanwhile waits.
#pragma once

#include "gel/formGel.h"
#include "gel/panels/GelPanelFrame.h"

namespace gelpanels {

// Runs the window method (with its arguments) and reports the press as handled.
template <class M, class... A> bool RunCommand(M method, A... args)
{
    formGel* w = Window();
    formGel::Busy busy(w);
    (w->*method)(args...);
    return true;
}

// A press on the density graph or the side strip: the window learns the button
// (2 for a contextual click, else 1) before its mouse-down method runs; the press
// is kept, so its drag and release come to the same canvas.
inline bool PressDensityCanvas(const Canvas* canvas, void (formGel::*method)(qint64, qint64), int x, int y)
{
    formGel* w = Window();
    formGel::Busy busy(w);
    w->iMouseButton = canvas->contextualPress() ? 2 : 1;
    (w->*method)(x, y);
    return true;
}

} // namespace gelpanels
