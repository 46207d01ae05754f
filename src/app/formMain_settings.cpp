// formMain: the settings routines the main window carries, and placing the
// window by the stored state and bounds.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "common/App.h"
#include "app/formMain.h"
#include "app/formMain_guard.h"
#include "common/AppFolder.h"
#include "common/SettingsDefaults.h"
#include "common/SettingsFile.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"

namespace {

bool validStartupChoice(int c) { return (c >= 0 && c <= 3) || (c >= 10 && c <= 13); }

// True when some screen shows a usable part of r (its title-bar corner).
bool onSomeScreen(const QRect& r)
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return true;
    for (QScreen* s : screens) {
        const QRect avail = s->availableGeometry();
        if (avail.intersects(QRect(r.topLeft(), QSize(std::min(r.width(), 200), 40))))
            return true;
    }
    return false;
}

} // namespace

void formMain::TestRegFile() { AppFolder::TestRegFile(); }

QString formMain::FindApplicationFolder() { return AppFolder::FindApplicationFolder(); }

void formMain::LoadRegData()
{
    if (iMainExit != 0)
        return;
    TestRegFile();
    if (iMainExit != 0)
        return;
    Settings::LoadRegData(modSettingsGeneralOperating::ApplicationFolderItemSettings,
                          [this] { PlaceWindowFromSettings(); });
}

void formMain::PlaceWindowFromSettings()
{
    using namespace modSettingsGeneral;
    // Unusable stored values open the window on screen with the defaults.
    if (!validStartupChoice(iStartupChoice))
        iStartupChoice = 0;
    if (iWindowState < 0 || iWindowState > 2)
        iWindowState = 0;
    if (!onSomeScreen(QRect(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight))) {
        iWindowLeft = 125;
        iWindowTop = 125;
        iWindowWidth = 800;
        iWindowHeight = 600;
    }
    hide();
    modGeneral::bSkipSub = true;
    // The normal bounds are set in every state, so restoring a window that
    // started minimised or maximised never brings back the off-screen position.
    WindowBounds::ApplyStoredBounds(this, QRect(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight));
    if (iWindowState == 1)
        showMinimized();
    else if (iWindowState == 2)
        showMaximized();
    else
        showNormal();
    App::DoEvents(-1);
    modGeneral::bSkipSub = false;
    CheckWindowSize();
}

void formMain::SaveRegData()
{
    // Only a file that was read in full is written back: an early quit never
    // replaces the user's settings.
    if (!Settings::bLoaded)
        return;
    Settings::SaveRegData(modSettingsGeneralOperating::ApplicationFolderItemSettings);
}

void formMain::SetDefaultValues()
{
    guarded(QStringLiteral("formMain: SetDefaultValues"), [&] { Settings::SetDefaultValues(); });
}
