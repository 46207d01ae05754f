// Where the application folder, its data folder and the settings file were found, and the quit request of the work windows.
#pragma once

#include <QString>

namespace modSettingsGeneralOperating {

// Full paths; empty means none (not yet found).
inline QString ApplicationFolderItemMain;
inline QString ApplicationFolderItemData;      // "Application Data" in the application folder
inline QString ApplicationFolderItemSettings;  // "Settings" in that data folder
// A work window's Quit command asks the main window to end the application.
inline bool bMacExit = false;

} // namespace modSettingsGeneralOperating
