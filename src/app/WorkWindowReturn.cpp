// The hand-back from a closing work window to the main window.
#include "app/WorkWindowReturn.h"

#include <QWidget>

#include "common/App.h"
#include "app/formMain.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"

namespace WorkWindowReturn {

void GiveMainWindowSharedBounds()
{
    using namespace modSettingsGeneral;
    modGeneral::bSkipSub = true;
    if (!formMain::exists())
        return;
    formMain* m = formMain::instance();
    if (iWindowWidth > 0 && iWindowHeight > 0)
        WindowBounds::ApplyStoredBounds(m, QRect(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight));
    App::DoEvents(-1);
    // The state only: the window is shown once the work window has let go of the input.
    if (iWindowState != iWindowStateFormMain)
        WindowBounds::ApplyStateCode(m, iWindowState);
}

} // namespace WorkWindowReturn
