// Process-start values of the windows' static properties and the quit request.
#include "app/App.h"
#include "app/formMain.h"
#include "digitizer/setup/formXYSetup.h"

void resetWindowStatics()
{
    formMain::iMainExit = 0;
    formXYSetup::myBoolean = false;
    App::ClearQuitRequest();
}
