// formXY: handing the digitized points to the graph editor and taking the window back
// when the editor returns here.
#include "app/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "graph/formGraph.h"

void formXY::mnuXYExitToGraphingScreenMethod()
{
    Busy busy(this);
    modGlobalMethods::guard(QStringLiteral("formXY: mnuXYExitToGraphingScreen_Click"), [&] {
        if (modXY::iXYNum < 2) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Graphing (x,y) data requires at least 2 data points..."), 64,
                QStringLiteral("Insufficient Data"));
            return;
        }
        if (bTutorialFlag && formTutorial)
            formTutorial->hide();
        modGeneral::cGraphMode = QStringLiteral("GraphDig");
        App::DoEvents(-1);
        modGeneral::bSkipSub = true;
        modSettingsGeneral::iWindowStateFormXY = modSettingsGeneral::iWindowState;
        modGlobalMethods::ShowModalCentered(formGraph::instance(), this);
        App::DoEvents(-1);
        if (modGeneral::cGraphReturn == QLatin1String("ReturnToMain")) {
            CloseFormXY();
            return;
        }
        if (modGeneral::cGraphReturn != QLatin1String("ReturnToDigitize"))
            return;
        modGeneral::bSkipSub = true;
        show();
        if (modSettingsGeneral::iWindowState != modSettingsGeneral::iWindowStateFormXY)
            ApplyWindowState(modSettingsGeneral::iWindowState);
        modGeneral::bSkipSub = false;
        CheckWindowSize();
        XYMenuCheck();
        ResizedMethod();
        DrawDataGrid();
        App::Delay(100);
        App::SetArrowCursor();
        if (bTutorialFlag && formTutorial)
            formTutorial->show();
    });
}
