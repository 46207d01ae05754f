// Stand-in for the tutorial window's step text until the tutorial lands.

#include "common/modOther.h"
#include "digitizer/setup/formXYSetup.h"
#include "startup/formFloating.h"

void formXYSetup::TutorialShowMessageXY(const QString& step)
{
    if (formFloating::exists())
        formFloating::instance()->setProperty("tutorialStep", step);
}
