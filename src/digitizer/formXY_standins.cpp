// Least working forms of what the digitizing window calls in its neighbours
// (axis calibration, point editing, automatic digitizing, menus and toolbar,
// tutorial) until their own files take each entry over.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "app/App.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "digitizer/formXY_neighbours.h"
#include "menus/toolbarXY.h"
#include "startup/formFloating.h"

// ---------------------------------------------------------------- tutorial

namespace xyNeighbours {

void ShowTutorialMessageXY(const QString& step) { formFloating::instance()->ShowTutorialMessageXY(step); }

} // namespace xyNeighbours

// ---------------------------------------------------------------- calibration, points

void formXY::DSDigSet()
{
    App::SetArrowCursor();
    XYMenuOn();
    DrawSetupGrid();
    PBTestIconsReady();
}

// The polar value dialog and the sample-image drop check come with the rest of the axis
// calibration; until then a polar drop records its position only.
void formXY::DSInputScalePolar() {}
void formXY::DSDemoCheck3() {}

void formXY::ButtonXYDigitize_ClickMethod()
{
    // Digitizing comes with the automatic digitizing routines.
}

// ---------------------------------------------------------------- automatic digitizing
// The least of the pixel routines that the manual symbol search calls, until automatic
// digitizing brings the real ones: offsets are never folded, the guard does nothing, and a
// data pixel is one of the data colour (or of the gray range for the grayscale type).

void formXY::IMRange() {}

void formXY::DSDigPixelTest() {}

bool formXY::IMGetPixel3()
{
    bGetPixelTemp = false;
    const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
    const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
    if (x < 0 || y < 0 || x >= bmpGetPixel.width() || y >= bmpGetPixel.height())
        return false;
    const QRgb c = reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x];
    bool data = false;
    if (modSettingsXY::iXYColorType == 2) {
        const int range = modSettingsXY::iXYGrayScaleRange;
        data = std::abs((255 - qRed(c)) - modXY::iRGB4A) <= range;
    } else if (modSettingsXY::iXYColorType == 4) {
        data = (c & 0xFFFFFF) != (modXY::cBackColor.rgb() & 0xFFFFFF);
    } else {
        data = (c & 0xFFFFFF) == (modXY::cForeColor.rgb() & 0xFFFFFF);
    }
    bGetPixelTemp = data;
    return data;
}
