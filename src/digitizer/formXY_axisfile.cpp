// formXY: saving and loading the axis setup through the save window.
#include <QPointer>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "digitizer/formXY.h"
#include "files/formSave.h"

namespace {

void showSavePage(formXY* xy, const char* page)
{
    xy->TestFormSize();
    modGeneral::cDataType = QStringLiteral("XY");
    modMenuVariables::cSavePage = QString::fromLatin1(page);
    modGlobalMethods::ShowModalCentered(formSave::instance(), xy);
    App::DoEvents();
}

} // namespace

bool formXY::_mnuXYSaveAxisSetupParameters_Action()
{
    showSavePage(this, "SaveXYAxis");
    return true;
}

bool formXY::_mnuXYLoadAxisSetupParameters_Action()
{
    QPointer<formXY> self(this);
    showSavePage(this, "LoadXYAxis");
    if (!self)
        return true;
    // Whatever the outcome, the window follows the globals.
    SetZoomProperties();
    PBSetIconLayout();
    PBShowCrosshair();
    PBSetScrollValues();
    PBDrawMain();
    DrawSetupGrid();
    PBTestIconsReady(); // for the prompt and the tutorial's step
    XYMenuCheck();
    return true;
}
