// Least working forms of the point-editing, automatic-digitizing and colour
// routines that the menu commands call, until their own files take them over:
// pausing and picking the data colour.
#include <QAction>

#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

void formXY::DSDigPause()
{
    if (iPauseFlag == 1) {
        mnuXYPause()->setText(QStringLiteral("Continue"));
        mnuXYPauseAutomaticDigitizing()->setText(QStringLiteral("Continue | Resume Automatic Digitizing"));
        MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
    } else {
        mnuXYPause()->setText(QStringLiteral("Pause"));
        mnuXYPauseAutomaticDigitizing()->setText(QStringLiteral("Pause Automatic Digitizing | Switch to Manual Mode"));
    }
}

void formXY::mnuXYSetDataLineColorMethod()
{
    // Frees the colour icon so a new colour can be picked.
    modXY::iXPosColor = 0;
    modXY::iYPosColor = 0;
    PBSetIconLayout();
}
