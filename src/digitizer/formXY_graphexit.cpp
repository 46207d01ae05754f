// formXY: handing the points to the graph editor and coming back from it.
#include <QPointer>

#include "app/formMain.h"
#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "graph/formGraph.h"

void formXY::mnuXYExitToGraphingScreenMethod()
{
    Busy busy(this);
    QPointer<formXY> self(this);
    if (modXY::iXYNum < 2) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("Graphing (x,y) data requires at least 2 data points..."), 64,
            QStringLiteral("Insufficient Data"));
        return;
    }
    if (bTutorialFlag && formTutorial)
        formTutorial->hide();
    modGeneral::cGraphMode = QStringLiteral("GraphDig");
    iLocalExit = 0;
    App::DoEvents();
    if (!self)
        return;
    modGeneral::bSkipSub = true;
    modSettingsGeneral::iWindowStateFormXY = modSettingsGeneral::iWindowState;
    // The graph editor opens at the shared bounds, over this window's client: centring its
    // frame over ours would move both by half the difference of their bars at every trip.
    ui::responder().modal(formGraph::instance());
    App::DoEvents();
    if (!self) {
        modGeneral::bSkipSub = false;
        return;
    }
    iLocalExit = 0;
    if (modGeneral::cGraphReturn == QLatin1String("ReturnToMain")) {
        CloseFormXY();
        return;
    }
    // Any other answer comes back here: leaving the window hidden would leave
    // no window on screen at all.
    modGeneral::bSkipSub = true;
    show();
    if (modSettingsGeneral::iWindowState != modSettingsGeneral::iWindowStateFormXY) {
        if (modSettingsGeneral::iWindowState == 0)
            showNormal();
        if (modSettingsGeneral::iWindowState == 1)
            showMinimized();
        if (modSettingsGeneral::iWindowState == 2)
            showMaximized();
    }
    modGeneral::bSkipSub = false;
    CheckWindowSize();
    XYMenuCheck();
    iResizeHeight = 0;
    iResizeWidth = 0;
    ResizedMethod();
    DrawDataGrid();
    formMain::instance()->MyDelay(100);
    if (!self)
        return;
    PBSetScrollValues();
    App::SetArrowCursor();
    if (bTutorialFlag && formTutorial)
        formTutorial->show();
}
