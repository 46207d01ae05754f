#include "common/resetAllGlobals.h"

#include "common/App.h"
#include "common/MainFlags.h"

// Each group of modules resets itself in the file that knows its globals.
void resetStateGlobals();     // modGeneral, modXY, modOther, modMenuVariables, modProductVariables
void resetGelGraphGlobals();  // modGel, modGraph
void resetSettingsGlobals();  // modSettings*

namespace {
void (*windowStaticsReset)() = nullptr;
}

void SetWindowStaticsReset(void (*reset)())
{
    windowStaticsReset = reset;
}

void resetAllGlobals()
{
    resetStateGlobals();
    resetGelGraphGlobals();
    resetSettingsGlobals();
    formMainFlags::iMainExit = 0;
    App::ClearQuitRequest();
    if (windowStaticsReset)
        windowStaticsReset();
}
