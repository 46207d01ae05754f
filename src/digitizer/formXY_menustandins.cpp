// Least working forms of the point-editing, automatic-digitizing and colour
// routines that the menu commands call, until their own files take them over:
// clearing the data, deleting the last point and picking the data colour.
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

void formXY::mnuXYSetDataLineColorMethod()
{
    // Frees the colour icon so a new colour can be picked.
    modXY::iXPosColor = 0;
    modXY::iYPosColor = 0;
    PBSetIconLayout();
}
