// What a closing work window does to the main window: the shared bounds and,
// when it changed meanwhile, the window state.
#pragma once

class QWidget;

namespace WorkWindowReturn {

// Stores the work window's normal bounds as the shared bounds (when in normal
// state and start-up is over) before it hands them on.
void StoreBounds(const QWidget* workWindow);
// Gives formMain the shared bounds, lets pending events run and, when
// iWindowState differs from iWindowStateFormMain, puts formMain into iWindowState.
void GiveMainWindowSharedBounds();

} // namespace WorkWindowReturn
