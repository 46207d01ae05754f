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

} // namespace gelpanels
