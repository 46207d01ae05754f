// Persisted start-up choice and main-window bounds and state.
#pragma once

#include <QString>

namespace modSettingsGeneral {

// 1 gel, 2 digitize, 3 stay; plus 10 when the start-up page is not to be shown.
inline int iStartupChoice = 0;
inline int iWindowState = 0;  // 0 normal, 1 minimised, 2 maximised
inline int iWindowLeft = 0;
inline int iWindowTop = 0;
inline int iWindowWidth = 0;
inline int iWindowHeight = 0;
// The folder each kind of file chooser used last; empty until one was used (ChooserFolders).
inline QString cFolderImages;
inline QString cFolderDataFiles;
inline QString cFolderAxisSetups;
inline QString cFolderGelFiles;
// Not persisted: states to return to when a work window closes.
inline int iWindowStateFormMain = 0;
inline int iWindowStateFormXY = 0;

} // namespace modSettingsGeneral
