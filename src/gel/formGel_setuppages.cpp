// The gel window's setup pages while it opens: the analysis-mode page, the mode words, and
// the options page, each in a new setup window shown modally over the gel window.
#include <QPointer>

#include "app/formMain.h"
#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/setup/formGelSetup.h"

namespace {

// Shows the setup window on page; false when the user cancelled it or the gel window went.
bool showSetupPage(formGel* gel, const char* page)
{
    QPointer<formGel> self(gel);
    modMenuVariables::cSetupPage = QString::fromLatin1(page);
    // A setup window left open from an earlier page would show its old page and its
    // closing would read as a Cancel of this one (a closed one is already on its way out).
    if (formGelSetup::exists())
        delete formGelSetup::instance();
    modGlobalMethods::ShowModalCentered(formGelSetup::instance(), gel);
    App::DoEvents();
    if (!self)
        return false;
    gel->iLocalExit = 0;
    return modGeneral::iCancelFlag != 1;
}

} // namespace

void formGel::ShowGelSetupPages()
{
    QPointer<formGel> self(this);
    // The main window always stands behind the gel window; a test may open the gel window alone.
    if (formMain::exists())
        formMain::instance()->MyDelay(100);
    else
        App::Delay(100);
    if (!self || !showSetupPage(this, "GelSetupMode"))
        return;
    SetGelModeWords();
    showSetupPage(this, "GelSetupOptions");
}
