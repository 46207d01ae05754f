#include "common/resetAllGlobals.h"

// Each group of modules resets itself in the file that knows its globals.
void resetStateGlobals();     // modGeneral, modXY, modOther, modMenuVariables, modProductVariables
void resetGelGraphGlobals();  // modGel, modGraph
void resetSettingsGlobals();  // modSettings*
void resetWindowStatics();    // static window properties such as formMain::iMainExit

void resetAllGlobals()
{
    resetStateGlobals();
    resetGelGraphGlobals();
    resetSettingsGlobals();
    resetWindowStatics();
}
