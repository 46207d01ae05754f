#include "app/formMain.h"

void resetWindowStatics() { formMain::iMainExit = 0; }
