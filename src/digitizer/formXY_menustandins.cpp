// Least working forms of the point-editing, automatic-digitizing and colour
// routines that the menu commands call, until their own files take them over:
// picking the data colour.
#include <QAction>

#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

void formXY::mnuXYSetDataLineColorMethod()
{
    // Frees the colour icon so a new colour can be picked.
    modXY::iXPosColor = 0;
    modXY::iYPosColor = 0;
    PBSetIconLayout();
}
