// Puts the persisted settings globals back to their process-start values.
#include "common/SettingsDefaults.h"
#include "common/SettingsFile.h"
#include "common/modSettingsGeneralOperating.h"

void resetSettingsGlobals()
{
    Settings::ZeroAllSettings();
    // The settings file's held lines and the folder items of the start-up check.
    Settings::Reset();
    {
        using namespace modSettingsGeneralOperating;
        ApplicationFolderItemMain.clear();
        ApplicationFolderItemData.clear();
        ApplicationFolderItemSettings.clear();
        bMacExit = false;
    }
}
