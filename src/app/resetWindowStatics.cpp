// Process-start values of the windows' own static properties.
#include "app/resetWindowStatics.h"

#include "digitizer/setup/formXYSetup.h"

void resetWindowStatics()
{
    formXYSetup::myBoolean = false;
}
