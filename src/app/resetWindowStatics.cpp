// Process-start values of the windows' static properties and the quit request.
#include "app/App.h"
#include "app/formMain.h"

void resetWindowStatics()
{
    formMain::iMainExit = 0;
    App::ClearQuitRequest();
}
