// Least working forms of the point-editing and automatic-digitizing routines that
// the menu commands call, until their own files take them over: clearing the data,
// deleting the last point and pausing.
#include <QAction>

#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

void formXY::mnuXYClearCurrentxyDataMethod()
{
    modXY::iXYNum = 0;
    modXY::iXYNumOld = 0;
    DrawDataGrid();
    PBDrawMain();
    MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
    ToolItem(14)->setEnabled(false);
    XYMenuCheck();
}

void formXY::DSDigDelete()
{
    if (modXY::iXYNum > 0)
        --modXY::iXYNum;
    DrawDataGrid();
}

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
