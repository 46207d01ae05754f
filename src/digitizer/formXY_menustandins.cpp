// Least working form of the automatic-digitizing routine that the menu commands call,
// until its own file takes it over: pausing.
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
