// What a closing work window does to the main window: the shared bounds and,
// when it changed meanwhile, the window state.
#pragma once

class QWidget;

namespace WorkWindowReturn {

// Gives formMain the shared bounds, lets pending events run and, when
// iWindowState differs from iWindowStateFormMain, puts formMain into iWindowState.
void GiveMainWindowSharedBounds();

} // namespace WorkWindowReturn
