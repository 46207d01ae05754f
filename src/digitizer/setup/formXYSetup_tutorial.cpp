// The setup page's step for the tutorial window standing beside it.
#include "digitizer/setup/formXYSetup.h"
#include "startup/formFloating.h"

void formXYSetup::TutorialShowMessageXY(const QString& step)
{
    if (formFloating::exists())
        formFloating::instance()->ShowTutorialMessageXY(step);
}
