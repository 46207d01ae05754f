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

// ---------------------------------------------------------------- run neighbours
// The setup check before a run: until the calibration's own check comes, it accepts the
// setup and takes the End limits from the End icon.
void formXY::DSConfirmSetup()
{
    if (modSettingsXY::iXYLineDirection == 2) {
        modXY::iXPosEnd1 = modXY::iXPosEnd;
        modXY::iXPosEnd2 = modGeneral::iImageWidth;
    } else {
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = modXY::iXPosEnd;
    }
}

void formXY::DSConfirmSetupPolar() {}
