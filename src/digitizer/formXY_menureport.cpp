// formXY: the report of the current settings and of the loaded image.
#include "digitizer/formXY.h"

QString formXY::CurrentSettingsText() const
{
    return QStringLiteral("Current Settings...");
}
