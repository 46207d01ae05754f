// formMain: the menu-enable flags, their commands and the menu and toolbar
// state recomputed from the data in memory.
#include <QAction>

#include "app/formMain.h"
#include "app/formMain_guard.h"
#include "app/toolbarMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"

namespace {

// Index in modOther::bMenuMain of each governed item, in the order commands are compared.
struct Governed { const char* name; int index; };
// Turns the data in memory into enabled states and captions for the main menu and toolbar.
// MainMenuCheck reads the point and segment counts, the polar setting and the axis points, and
// sends text commands to MenuUpdateEnabled. That routine looks the item up in this table, stores
// its flag in modOther::bMenuMain and has Event_EnableMenuItems copy the flags to the menu
// actions. Toolbar buttons have no entry here, so MainMenuCheck sets them directly, and the two
// must be kept in step.
const Governed kGoverned[11] = {
    {"mnuMainAdjust", 1}, {"mnuMainAnalyze", 2}, {"mnuMainAnalyzeGel", 3}, {"mnuMainClear", 4},
    {"mnuMainCopy", 5}, {"mnuMainDigitizeReturn", 6}, {"mnuMainGraphGraph", 7},
    {"mnuMainOtherProducts", 8}, {"mnuMainPrint", 9}, {"mnuMainSave", 10}, {"mnuMainView", 11},
};

// A point counts as unset only when both coordinates are 0, so (40, 0) is placed and (0, 0) is
// not.
bool placed(int x, int y) { return x != 0 || y != 0; }

} // namespace

void formMain::MenuUpdateEnabled(const QString& command)
{
    // The whole command text must match: "mnuMainCopy.Enabled = False" clears flag 5. Different
    // spelling or spacing matches nothing and changes no flag, though the flags are still applied
    // below.
    for (const Governed& g : kGoverned) {
        const QString base = QString::fromLatin1(g.name) + QStringLiteral(".Enabled = ");
        if (command == base + QStringLiteral("False")) {
            modOther::bMenuMain[g.index] = false;
            break;
        }
        if (command == base + QStringLiteral("True")) {
            modOther::bMenuMain[g.index] = true;
            break;
        }
    }
    Event_EnableMenuItems();
}

void formMain::Event_EnableMenuItems()
{
    for (const Governed& g : kGoverned)
        if (QAction* a = menuItem(QString::fromLatin1(g.name)))
            a->setEnabled(modOther::bMenuMain[g.index]);
}

void formMain::MainMenuCheck()
{
    if (iMainExit == 1)
        return;
    guarded(QStringLiteral("formMain: MainMenuCheck"), [&] {
        TestFormSize();
        HideToolbarItem(QStringLiteral("tbrMainSep4"));
        HideToolbarItem(QStringLiteral("tbrMainDpi"));

        const QString polar = QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")");
        const QString L = myCInt(QVariant(modGeneral::sPolarVar[7])) != 0 ? polar : QStringLiteral("(x,y)");

        toolbarMain* tb = tbrMain();
        QAction* tCopy = tb->Item(0);
        QAction* tSave = tb->Item(1);
        QAction* tDigitize = tb->Item(5);
        QAction* tReturn = tb->Item(6);
        QAction* tGraph = tb->Item(8);

        // Neutral captions are set first; they are what remains when the no-data branch returns
        // early. With data present the end of the routine replaces them.
        mnuMainView()->setText(QStringLiteral("&View Data Values..."));
        mnuMainCopy()->setText(QStringLiteral("&Copy Data to Clipboard..."));
        mnuMainSave()->setText(QStringLiteral("&Save Data..."));
        mnuMainPrint()->setText(QStringLiteral("&Print Data..."));
        mnuMainClear()->setText(QStringLiteral("Cl&ear Data..."));
        tCopy->setToolTip(QStringLiteral("Copy Data to Clipboard"));
        tSave->setToolTip(QStringLiteral("Save Data"));

        // Return starts disabled at each call and is enabled again only if the axis points are all
        // placed, so resetting a point to (0, 0) is enough to turn it off.
        MenuUpdateEnabled(QStringLiteral("mnuMainDigitizeReturn.Enabled = False"));
        tReturn->setEnabled(false);
        mnuMainDigitizeGraph()->setText(QStringLiteral("&Digitize (x,y) Graph Image..."));
        tDigitize->setToolTip(QStringLiteral("Digitize (x,y) Graph Image"));

        using namespace modXY;
        // Scan mode 5 needs three points, the origin and two r-theta points; other modes need
        // four, the two ends of each axis. One unplaced point makes the whole set-up incomplete.
        const bool imageSetUp = modSettingsXY::iXYScanModeType == 5
            ? placed(iXPosOrigin, iYPosOrigin) && placed(iXPosRTheta1, iYPosRTheta1)
                && placed(iXPosRTheta2, iYPosRTheta2)
            : placed(iXPosXmin, iYPosXmin) && placed(iXPosXmax, iYPosXmax) && placed(iXPosYmin, iYPosYmin)
                && placed(iXPosYmax, iYPosYmax);
        if (imageSetUp) {
            MenuUpdateEnabled(QStringLiteral("mnuMainDigitizeReturn.Enabled = True"));
            tReturn->setEnabled(true);
            mnuMainDigitizeReturn()->setText(QStringLiteral("&Return to Current ") + L + QStringLiteral(" Graph Image..."));
            mnuMainDigitizeGraph()->setText(QStringLiteral("&Digitize New (x,y) Graph Image..."));
            tReturn->setToolTip(QStringLiteral("Return to Current ") + L + QStringLiteral(" Graph Image"));
            tDigitize->setToolTip(QStringLiteral("Digitize New (x,y) Graph Image"));
            // Makes mnuMainDigitizeReturnMethod accept the command just enabled, even if a gel
            // analysis had set this to "G".
            modGeneral::cFileType2 = QStringLiteral("D");
        }

        if (iXYNum == 0 && modGel::iGelNum == 0) {
            for (const char* item : {"mnuMainView", "mnuMainCopy", "mnuMainAdjust", "mnuMainSave", "mnuMainPrint",
                                     "mnuMainClear", "mnuMainGraphGraph"})
                MenuUpdateEnabled(QString::fromLatin1(item) + QStringLiteral(".Enabled = False"));
            tCopy->setEnabled(false);
            tSave->setEnabled(false);
            tGraph->setEnabled(false);
            return;
        }

        // Gel results name the data even if points exist too, matching choosePage.
        const QString D = modGel::iGelNum > 0 ? QStringLiteral("gel") : L;
        for (const char* item : {"mnuMainView", "mnuMainCopy", "mnuMainSave", "mnuMainPrint", "mnuMainClear"})
            MenuUpdateEnabled(QString::fromLatin1(item) + QStringLiteral(".Enabled = True"));
        tCopy->setEnabled(true);
        tSave->setEnabled(true);

        // Gel results alone cannot be adjusted or graphed, so these go off although View, Copy,
        // Save, Print and Clear are on.
        if (iXYNum == 0) {
            MenuUpdateEnabled(QStringLiteral("mnuMainAdjust.Enabled = False"));
            MenuUpdateEnabled(QStringLiteral("mnuMainGraphGraph.Enabled = False"));
            tGraph->setEnabled(false);
        } else {
            // Adjust is for cartesian data, while Graph stays on for polar data too: its own
            // method then explains why it cannot draw them.
            MenuUpdateEnabled(modGeneral::sPolarVar[7] == 0.0f ? QStringLiteral("mnuMainAdjust.Enabled = True")
                                                               : QStringLiteral("mnuMainAdjust.Enabled = False"));
            MenuUpdateEnabled(QStringLiteral("mnuMainGraphGraph.Enabled = True"));
            tGraph->setEnabled(true);
        }

        mnuMainView()->setText(QStringLiteral("&View ") + D + QStringLiteral(" Data Values..."));
        mnuMainCopy()->setText(QStringLiteral("&Copy ") + D + QStringLiteral(" Data to Clipboard..."));
        mnuMainSave()->setText(QStringLiteral("&Save ") + D + QStringLiteral(" Data..."));
        mnuMainPrint()->setText(QStringLiteral("&Print ") + D + QStringLiteral(" Data..."));
        mnuMainClear()->setText(QStringLiteral("Cl&ear ") + D + QStringLiteral(" Data"));
        tCopy->setToolTip(QStringLiteral("Copy ") + D + QStringLiteral(" Data to Clipboard"));
        tSave->setToolTip(QStringLiteral("Save ") + D + QStringLiteral(" Data..."));
    });
}
