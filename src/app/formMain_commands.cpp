// formMain: the commands that open the work windows, the data commands, the
// help pages, Clear Data and Restore All Default Settings.
#include "common/App.h"
#include "app/formMain.h"
#include "app/formMain_guard.h"
#include "common/SettingsDefaults.h"
#include "common/UiSeam.h"
#include "common/WindowBounds.h"
#include "common/XYData.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "files/formSave.h"
#include "gel/formGel.h"
#include "graph/formGraph.h"
#include "startup/formSplash.h"

using modGlobalMethods::MsgBox;

namespace {

// Runs the main window's commands: work windows, help pages, save pages, clearing of data and
// restoring of defaults. Choices travel through shared globals such as cDigMode, cSplashPage and
// cSavePage, which are set before the window that is to use them is fetched. A work command calls
// beforeWorkWindow and then OpenWorkWindow, which shows the window modally and afterwards
// recomputes the menus. View, Copy, Save and Print go through choosePage and ShowSavePage instead.
// Exceptions thrown in a guarded body go to ReportError, and an exit requested inside a modal
// window is carried out after that window has closed.
QString polarLabel() { return QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")"); }

// The page is chosen through cSplashPage, not through an argument to the window, so it has to be
// set before the splash window is fetched and shown. Events are drained afterwards, before the
// command goes on.
void showPage(const QString& page, QWidget* over)
{
    modMenuVariables::cSplashPage = page;
    modGlobalMethods::ShowModalCentered(formSplash::instance(), over);
    App::DoEvents(-1);
}

} // namespace

// ---------------------------------------------------------------- work windows

void formMain::OpenWorkWindow(QWidget* window, bool centred)
{
    // A window whose opening already closed it (no image chosen) is not shown;
    // the hand-back below runs all the same.
    if (window) {
        if (centred)
            modGlobalMethods::ShowModalCentered(window, this);
        else
            ui::responder().modal(window);
    }
    App::DoEvents(-1);
    // A quit that began while the work window was open stands.
    if (iMainExit != 0)
        return;
    // Undoes the flag beforeWorkWindow raised, before CheckWindowSize runs. After a quit the
    // return above leaves it raised.
    modGeneral::bSkipSub = false;
    CheckWindowSize();
    // The keyboard comes back here, whether the work window closed or never opened.
    if (isVisible() && !isMinimized()) {
        raise();
        activateWindow();
    }
    MainMenuCheck();
    App::SetArrowCursor();
    // bMacExit asks for an exit once the modal window is gone. It is cleared before the exit
    // method runs, so one request starts one exit and cannot fire again when the next window
    // closes.
    if (modSettingsGeneralOperating::bMacExit) {
        modSettingsGeneralOperating::bMacExit = false;
        mnuMainExitMethod();
    }
}

namespace {
// Steps 1 to 3 of every work command; the window is fetched afterwards, since
// fetching it runs its opening.
void beforeWorkWindow()
{
    // Zeroed so that a non-zero value seen later in OpenWorkWindow can only come from what happens
    // after this point.
    formMain::iMainExit = 0;
    App::DoEvents(-1);
    modGeneral::bSkipSub = true;
    modSettingsGeneral::iWindowStateFormMain = modSettingsGeneral::iWindowState;
}

// A new image resets the data set and the gel boxes as the work window opens: unsaved
// data are asked about first, while nothing (mode, windows, settings) has changed yet.
bool workMayEraseData(const QString& what, const QString& title)
{
    // No question is asked when both counts are zero. With 0 points and 5 gel segments, say, the
    // test fails and the user is asked.
    if (modXY::iXYNum <= 0 && modGel::iGelNum <= 0)
        return true;
    return modGlobalMethods::EraseDataQuestion(what, title);
}
} // namespace

void formMain::mnuMainDigitizeGraphMethod()
{
    guarded(QStringLiteral("formMain: mnuMainDigitizeGraph"), [&] {
        // A return inside the lambda leaves just the body, and guarded then reports success. It
        // comes before any mode is set, so a refusal keeps the current mode and file type.
        if (!workMayEraseData(QStringLiteral("Digitizing a new (x,y) Graph Image"),
                              QStringLiteral("Digitize (x,y) Graph Image")))
            return;
        modGeneral::cDigMode = QStringLiteral("D");
        modGeneral::cFileType = QStringLiteral("D");
        // mnuMainDigitizeReturnMethod tests cFileType2 later: "D" permits a return to the image.
        // The gel command stores "G" here, which blocks it until MainMenuCheck finds the axis
        // points placed.
        modGeneral::cFileType2 = QStringLiteral("D");
        beforeWorkWindow();
        // The window is fetched while the argument is evaluated, so beforeWorkWindow has to be a
        // separate, earlier statement.
        OpenWorkWindow(formXY::instance(), false);
    });
}

// Goes back to the image already in work, so unlike the new-image command it asks no question
// about erasing data.
void formMain::mnuMainDigitizeReturnMethod()
{
    guarded(QStringLiteral("formMain: mnuMainDigitizeReturn_Click"), [&] {
        modGeneral::cDigMode = QStringLiteral("R");
        // Only a graph session can be resumed. MainMenuCheck sets cFileType2 to "D" when the axis
        // points are all placed, which is also when it enables this command.
        if (modGeneral::cFileType2 != QLatin1String("D"))
            return;
        modGeneral::cFileType = modGeneral::cFileType2;
        beforeWorkWindow();
        OpenWorkWindow(formXY::instance(), false);
    });
}

void formMain::mnuMainAnalyzeGelMethod()
{
    guarded(QStringLiteral("formMain: mnuMainAnalyzeGel_Click"), [&] {
        if (!workMayEraseData(QStringLiteral("Analyzing a new Gel Image"), QStringLiteral("Analyze Gel Image")))
            return;
        modGeneral::cDigMode = QStringLiteral("G");
        modGeneral::cFileType = QStringLiteral("G");
        modGeneral::cFileType2 = QStringLiteral("G");
        beforeWorkWindow();
        OpenWorkWindow(formGel::instance(), false);
    });
}

void formMain::mnuMainGraphGraphMethod()
{
    guarded(QStringLiteral("formMain: mnuMainGraphGraph_Click"), [&] {
        const QChar cr(13);
        // Polar data are turned away here, because MainMenuCheck leaves Graph enabled for them as
        // long as there are points. This test takes only the exact value 1 as polar.
        if (modGeneral::sPolarVar[7] == 1.0f) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("The Graphing feature is designed for graphing (x,y) cartesian coordinates. "
                               "Although Polar (r, ")
                    + QChar(216)
                    + QStringLiteral(") data can be digitized from image files, only (x,y) cartesian data can be "
                                     "graphed using this software.")
                    + cr + cr
                    + QStringLiteral("The Polar data can be exported to other software that supports Polar graphing "
                                     "capabilities."),
                64, QStringLiteral("Graphing Polar Data"));
            return;
        }
        // Counts of 0 and 1 stop here; 2 is the smallest that goes on. The menu item is enabled
        // from 1 point, so this test is still needed.
        if (modXY::iXYNum < 2) {
            modGeneral::iMessageButton = MsgBox(QStringLiteral("Graphing (x,y) data requires at least 2 data points..."),
                                                64, QStringLiteral("Insufficient Data"));
            return;
        }
        modGeneral::cGraphMode = QStringLiteral("GraphOnly");
        beforeWorkWindow();
        // The editor's opening has laid it over this window from the shared bounds; centring
        // it as well would move it by half the height of the toolbar it has and this window
        // lacks, and the move would be stored and handed back at each return.
        OpenWorkWindow(formGraph::instance(), false);
    });
}

bool formMain::_mnuMainDigitizeGraph_Action() { mnuMainDigitizeGraphMethod(); return true; }
bool formMain::_mnuMainDigitizeReturn_Action() { mnuMainDigitizeReturnMethod(); return true; }
bool formMain::_mnuMainAnalyzeGel_Action() { mnuMainAnalyzeGelMethod(); return true; }
bool formMain::_mnuMainGraphGraph_Action() { mnuMainGraphGraphMethod(); return true; }
bool formMain::_mnuMainExit_Action() { mnuMainExitMethod(); return true; }

// ---------------------------------------------------------------- help pages

bool formMain::_mnuMainAbout_Action() { showPage(QStringLiteral("About"), this); return true; }
bool formMain::_mnuMainHelpHelp_Action() { showPage(QStringLiteral("Help"), this); return true; }
bool formMain::_mnuMainCustomerSupport_Action() { showPage(QStringLiteral("Customer"), this); return true; }
bool formMain::_mnuMainOtherProducts_Action() { showPage(QStringLiteral("Other"), this); return true; }
bool formMain::_mnuMainShowStartup_Action() { ShowStartup(); return true; }

// ---------------------------------------------------------------- data commands

void formMain::ShowSavePage(bool refreshMenus)
{
    // The caller must have set cSavePage, and cDataType where it matters, before this call, since
    // the page gets no arguments.
    modGlobalMethods::ShowModalCentered(formSave::instance(), this);
    App::DoEvents(-1);
    // Paste, Load and Save pass true and get the menus recomputed; View, Copy and Print pass
    // false.
    if (refreshMenus)
        MainMenuCheck();
    if (modSettingsGeneralOperating::bMacExit) {
        modSettingsGeneralOperating::bMacExit = false;
        mnuMainExitMethod();
    }
}

namespace {
// Page choice by the data present: gel results win over (x,y) data.
void choosePage(const char* xyPage, const char* gelPage, const char* xyType)
{
    // Cleared first so that a type from an earlier command cannot survive when neither count is
    // positive. cSavePage is not cleared and keeps its earlier value in that case.
    modGeneral::cDataType.clear();
    if (modXY::iXYNum > 0) {
        modGeneral::cDataType = QString::fromLatin1(xyType);
        modMenuVariables::cSavePage = QString::fromLatin1(xyPage);
    }
    // This test runs second and overwrites the first. With 10 points and 5 segments, View ends
    // with cDataType "Gel" and cSavePage "ViewGel".
    if (modGel::iGelNum > 0) {
        modGeneral::cDataType = QStringLiteral("Gel");
        modMenuVariables::cSavePage = QString::fromLatin1(gelPage);
    }
}
} // namespace

bool formMain::_mnuMainPaste_Action()
{
    guarded(QStringLiteral("formMain: mnuMainPaste_Click"), [&] {
        TestFormSize();
        // The question is put without first looking at the counts, unlike in workMayEraseData. A
        // refusal leaves cDataType and cSavePage unchanged.
        if (!modGlobalMethods::EraseDataQuestion(QStringLiteral("Pasting (x,y) Data from the Clipboard"),
                                                 QStringLiteral("Paste (x,y) Data")))
            return;
        modGeneral::cDataType = QStringLiteral("XY");
        modMenuVariables::cSavePage = QStringLiteral("PasteXY");
        ShowSavePage(true);
    });
    return true;
}

void formMain::mnuMainLoadMethod()
{
    guarded(QStringLiteral("formMain: mnuMainLoad_Click"), [&] {
        TestFormSize();
        if (!modGlobalMethods::EraseDataQuestion(QStringLiteral("Loading (x,y) Data"),
                                                 QStringLiteral("Load (x,y) Data")))
            return;
        modGeneral::cDataType.clear();
        modMenuVariables::cSavePage = QStringLiteral("LoadXY");
        ShowSavePage(true);
    });
}
bool formMain::_mnuMainLoad_Action() { mnuMainLoadMethod(); return true; }

bool formMain::_mnuMainView_Action()
{
    guarded(QStringLiteral("formMain: mnuMainView_Click"), [&] {
        TestFormSize();
        choosePage("ViewXY", "ViewGel", "XY");
        ShowSavePage(false);
    });
    return true;
}

void formMain::mnuMainCopyMethod()
{
    guarded(QStringLiteral("formMain: mnuMainCopy_Click"), [&] {
        TestFormSize();
        choosePage("CopyXY", "CopyGel", "XY");
        ShowSavePage(false);
    });
}
bool formMain::_mnuMainCopy_Action() { mnuMainCopyMethod(); return true; }

void formMain::mnuMainSaveMethod()
{
    guarded(QStringLiteral("formMain: mnuMainSave_Click"), [&] {
        TestFormSize();
        choosePage("SaveXY", "SaveGel", "");
        ShowSavePage(true);
    });
}
bool formMain::_mnuMainSave_Action() { mnuMainSaveMethod(); return true; }

bool formMain::_mnuMainPrint_Action()
{
    guarded(QStringLiteral("formMain: mnuMainPrint_Click"), [&] {
        TestFormSize();
        QString label;
        if (modXY::iXYNum > 0)
            label = myCInt(QVariant(modGeneral::sPolarVar[7])) == 1 ? polarLabel() : QStringLiteral("(x,y)");
        // The gel label replaces the (x,y) or polar one, in the same order of precedence as
        // choosePage, so the message names the kind of data whose print page will open.
        if (modGel::iGelNum > 0)
            label = QStringLiteral("gel");
        const QChar cr(13);
        modGeneral::cMessage = QStringLiteral("To print standard columns of ") + label
            + QStringLiteral(" data, select OK.") + cr + cr
            + QStringLiteral("To customize the printout, select Cancel and then select Copy ") + label
            + QStringLiteral(" Data to Clipboard. Then Paste the ") + label
            + QStringLiteral(" data into your spreadsheet, graphing, data analysis, or word processing program.");
        // Left blank while the question is open; choosePage fills it in after OK. Cancel therefore
        // ends with no data type set.
        modGeneral::cDataType.clear();
        modGeneral::iMessageButton =
            MsgBox(modGeneral::cMessage, 65, QStringLiteral("Print ") + label + QStringLiteral(" Data"));
        if (modGeneral::iMessageButton != 1)
            return;
        choosePage("PrintXY", "PrintGel", "XY");
        ShowSavePage(false);
    });
    return true;
}

bool formMain::_mnuMainAdjust_Action()
{
    // iVariable carries the answer back from the Adjust page: 1 asks for the graph. It is zeroed
    // before the page so that an old value cannot start the graph, and again before the graph
    // command runs.
    modGeneral::iVariable = 0;
    showPage(QStringLiteral("Adjust"), this);
    if (modGeneral::iVariable == 1) {
        modGeneral::iVariable = 0;
        mnuMainGraphGraphMethod();
    }
    return true;
}

bool formMain::_mnuMainScanModify_Action()
{
    showPage(QStringLiteral("Scan"), this);
    return true;
}

// ---------------------------------------------------------------- clear and restore

bool formMain::_mnuMainClear_Action()
{
    guarded(QStringLiteral("formMain: mnuMainClear_Click"), [&] {
        if (modXY::iXYNum > 0)
            modGeneral::cDataType = QStringLiteral("XY");
        // Gel is tested second and wins when both kinds are present, so one Clear command calls
        // the clearing routine for a single kind of data.
        if (modGel::iGelNum > 0)
            modGeneral::cDataType = QStringLiteral("Gel");
        if (modGeneral::cDataType == QLatin1String("XY")) {
            const QString label = modGeneral::sPolarVar[7] == 1.0f ? polarLabel() : QStringLiteral("(x,y)");
            modGeneral::iMessageButton = MsgBox(QStringLiteral("Clear ") + label + QStringLiteral(" Data?"), 33,
                                                QStringLiteral("Clear Data"));
            if (modGeneral::iMessageButton == 2)
                return;
            App::SetWaitCursor();
            formSave::ClearXYData();
            App::SetArrowCursor();
            MainMenuCheck();
        } else if (modGeneral::cDataType == QLatin1String("Gel")) {
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("Clear Gel Data?"), 33, QStringLiteral("Clear Data"));
            if (modGeneral::iMessageButton == 2)
                return;
            App::SetWaitCursor();
            formSave::ClearGelData();
            App::SetArrowCursor();
            MainMenuCheck();
        }
    });
    return true;
}

bool formMain::_mnuMainRestore_Action()
{
    guarded(QStringLiteral("formMain: mnuMainRestore_Click"), [&] {
        modGeneral::iMessageButton = MsgBox(QStringLiteral("Restore All Default Settings?"), 33,
                                            QStringLiteral("Restore Settings"));
        if (modGeneral::iMessageButton != 1)
            return;
        XYData::ClearAxisForRestore();
        Settings::ClearForRestore();
        // These are seventeen separate globals, so an array of their addresses lets one loop zero
        // them. A further variable of this kind has to be added here by hand to be reset.
        int* temps[] = {&modGeneral::iWarningTemp1, &modGeneral::iWarningTemp2, &modGeneral::iWarningTemp3,
                        &modGeneral::iWarningTemp4, &modGeneral::iWarningTemp5, &modGeneral::iWarningTemp6,
                        &modGeneral::iWarningTemp7, &modGeneral::iWarningTemp8, &modGeneral::iWarningTemp9,
                        &modGeneral::iWarningTemp10, &modGeneral::iWarningTemp11, &modGeneral::iWarningTemp12,
                        &modGeneral::iWarningTemp13, &modGeneral::iWarningTemp14, &modGeneral::iWarningTemp15,
                        &modGeneral::iWarningTemp16, &modGeneral::iWarningTemp17};
        for (int* t : temps)
            *t = 0;
        // Raised while the window is moved and the resulting events are drained, and lowered
        // before CheckWindowSize, the same order PlaceWindowFromSettings uses.
        modGeneral::bSkipSub = true;
        // State 0 is the normal window; a minimised or maximised one (1 or 2) is not moved.
        if (modSettingsGeneral::iWindowState == 0) {
            WindowBounds::ApplyStoredBounds(this, QRect(modSettingsGeneral::iWindowLeft, modSettingsGeneral::iWindowTop,
                                                        modSettingsGeneral::iWindowWidth,
                                                        modSettingsGeneral::iWindowHeight));
        }
        App::DoEvents(-1);
        modGeneral::bSkipSub = false;
        CheckWindowSize();
        SetDefaultValues();
        MainMenuCheck();
    });
    return true;
}
