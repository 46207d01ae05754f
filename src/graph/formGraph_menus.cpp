// formGraph: the menu handlers, the enable flags of the five switchable items, the
// marks rebuilt from the editing state, and the toolbar.
#include <QAction>
#include <QMenu>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modOther.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "menus/ToolbarParts.h"
#include "widgets/Controls.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/formGraph.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGraph.h"
#include "resources/Pictures.h"

// ---------------------------------------------------------------- handlers

void formGraph::AddMenuHandlers()
{
    using H = bool (formGraph::*)();
    // Items are found by name at run time, so a name here must match the menu tree exactly; the
    // compiler checks only the handler.
    struct Binding { const char* item; H handler; };
    const Binding bindings[] = {
        {"mnuGraphUndoMostRecentPointDelete", &formGraph::_mnuGraphUndoMostRecentPointDelete_Action},
        {"mnuGraphDrawLines", &formGraph::_mnuGraphDrawLines_Action},
        {"mnuGraphDrawPoints", &formGraph::_mnuGraphDrawPoints_Action},
        {"mnuGraphDrawPointsAndLines", &formGraph::_mnuGraphDrawPointsAndLines_Action},
        {"mnusubGraphCursorLC", &formGraph::_mnusubGraphCursorLC_Action},
        {"mnusubGraphCursorRC", &formGraph::_mnusubGraphCursorRC_Action},
        {"mnusubGraphXHighToLow", &formGraph::_mnusubGraphXHighToLow_Action},
        {"mnusubGraphXLowToHigh", &formGraph::_mnusubGraphXLowToHigh_Action},
        {"mnusubGraphYHighToLow", &formGraph::_mnusubGraphYHighToLow_Action},
        {"mnusubGraphYLowToHigh", &formGraph::_mnusubGraphYLowToHigh_Action},
        {"mnuGraphScale", &formGraph::_mnuGraphScale_Action},
        {"mnuGraphAdjust", &formGraph::_mnuGraphAdjust_Action},
        {"mnuGraphSetGraphColors", &formGraph::_mnuGraphSetGraphColors_Action},
        {"mnusubGraphEraser10", &formGraph::_mnusubGraphEraser10_Action},
        {"mnusubGraphEraser100", &formGraph::_mnusubGraphEraser100_Action},
        {"mnusubGraphEraser25", &formGraph::_mnusubGraphEraser25_Action},
        {"mnusubGraphEraser5", &formGraph::_mnusubGraphEraser5_Action},
        {"mnusubGraphEraser50", &formGraph::_mnusubGraphEraser50_Action},
        {"mnusubGraphEraserCustom", &formGraph::_mnusubGraphEraserCustom_Action},
        {"mnusubGraphKeyboard", &formGraph::_mnusubGraphKeyboard_Action},
        {"mnusubGraphMouse", &formGraph::_mnusubGraphMouse_Action},
        {"mnusubGraphAddCurrentDataPoint", &formGraph::_mnusubGraphAddCurrentDataPoint_Action},
        {"mnusubGraphClearTemporaryData", &formGraph::_mnusubGraphClearTemporaryData_Action},
        {"mnusubGraphCopyTemporaryData", &formGraph::_mnusubGraphCopyTemporaryData_Action},
        {"mnusubGraphToClipboard", &formGraph::_mnusubGraphToClipboard_Action},
        {"mnusubGraphToFile", &formGraph::_mnusubGraphToFile_Action},
        {"mnuGraphLoadxyData", &formGraph::_mnuGraphLoadxyData_Action},
        {"mnuGraphGraphingHelp", &formGraph::_mnuGraphGraphingHelp_Action},
        {"mnuGraphCustomerSupport", &formGraph::_mnuGraphCustomerSupport_Action},
        {"mnuGraphExitToDigitizingScreen", &formGraph::_mnuGraphExitToDigitizingScreen_Action},
        {"mnuGraphExitToMainMenu", &formGraph::_mnuGraphExitToMainMenu_Action},
        {"mnuGraphCopyScreenImage", &formGraph::_mnuGraphCopyScreenImage_Action},
        {"mnuGraphExitQuit", &formGraph::_mnuGraphExitQuit_Action},
    };
    // The menubar outlives the window: the connections end with this window (their context).
    for (const Binding& b : bindings) {
        // The binding lives in a local array that is gone when this method returns, so the lambda
        // keeps its own copy of the handler.
        const H handler = b.handler;
        connect(MenuItem(QString::fromLatin1(b.item)), &QAction::triggered, this, [this, handler] {
            // While iLocalExit is not 0 the menu items do nothing. The test runs at each click,
            // not when the connection is made, and the handler's bool result is dropped.
            if (iLocalExit == 0)
                (this->*handler)();
        });
    }
    // The enable flags are applied again each time one of these menus opens, so a change made
    // directly in bMenuGraph shows by then at the latest.
    for (const char* top : {"mnuGraphOptions", "mnuGraphHelp", "mnuGraphExit"})
        if (QMenu* m = MenuItem(QString::fromLatin1(top))->menu())
            connect(m, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
}

// These wrappers give the commands the one signature the binding table needs. The result is true
// whatever the command did, even if the user cancelled it.
bool formGraph::_mnuGraphUndoMostRecentPointDelete_Action() { mnuGraphUndoMostRecentPointDeleteMethod(); return true; }
bool formGraph::_mnuGraphDrawPoints_Action() { mnuGraphDrawPointsMethod(); return true; }
bool formGraph::_mnuGraphDrawLines_Action() { mnuGraphDrawLinesMethod(); return true; }
bool formGraph::_mnuGraphDrawPointsAndLines_Action() { mnuGraphDrawPointsAndLinesMethod(); return true; }
bool formGraph::_mnusubGraphCursorLC_Action() { mnuGraphCursorLC_ClickMethod(); return true; }
bool formGraph::_mnusubGraphCursorRC_Action() { mnuGraphCursorRC_ClickMethod(); return true; }

namespace {
// The setting is passed by reference so that one helper serves both axes. It is stored first
// because the marks, the range and the drawing that follow depend on it. The helper itself asks
// for no sort, unlike the commands that call GSSortXData.
void setDirection(formGraph* w, int& global, int value)
{
    global = value;
    w->GraphMenuCheck();
    w->GSDetermineMinMax(0);
    w->PBDrawGraphMain();
}
} // namespace

// For both axes 1 is low to high and 2 is high to low, the same values GraphMenuCheck tests.
bool formGraph::_mnusubGraphXHighToLow_Action() { setDirection(this, modGraph::iGraphDirectionX, 2); return true; }
bool formGraph::_mnusubGraphXLowToHigh_Action() { setDirection(this, modGraph::iGraphDirectionX, 1); return true; }
bool formGraph::_mnusubGraphYHighToLow_Action() { setDirection(this, modGraph::iGraphDirectionY, 2); return true; }
bool formGraph::_mnusubGraphYLowToHigh_Action() { setDirection(this, modGraph::iGraphDirectionY, 1); return true; }
bool formGraph::_mnuGraphScale_Action() { mnuGraphScaleMethod(); return true; }
bool formGraph::_mnuGraphAdjust_Action() { mnuGraphAdjustMethod(); return true; }
bool formGraph::_mnuGraphSetGraphColors_Action() { mnuGraphSetGraphColorsMethod(); return true; }

bool formGraph::_mnusubGraphKeyboard_Action()
{
    // Insert mode 1 is the keyboard and 2 the mouse. Only the menu marks depend on it here, so the
    // graph is not redrawn.
    modSettingsGraph::iGraphInsertMode = 1;
    GraphMenuCheck();
    return true;
}

bool formGraph::_mnusubGraphMouse_Action()
{
    modSettingsGraph::iGraphInsertMode = 2;
    GraphMenuCheck();
    return true;
}

// ---------------------------------------------------------------- enabling

void formGraph::MenuUpdateEnabled(const QString& command)
{
    // The index is the item's place in bMenuGraph and must agree with Event_EnableMenuItems, which
    // reads the same places 1 to 5.
    struct Row { const char* command; int index; bool on; };
    static const Row rows[] = {
        {"mnuGraphExit.Enabled = False", 1, false},
        {"mnuGraphExit.Enabled = True", 1, true},
        {"mnuGraphExitToDigitizingScreen.Enabled = False", 2, false},
        {"mnuGraphExitToDigitizingScreen.Enabled = True", 2, true},
        {"mnuGraphHelp.Enabled = False", 3, false},
        {"mnuGraphHelp.Enabled = True", 3, true},
        {"mnuGraphOptions.Enabled = False", 4, false},
        {"mnuGraphOptions.Enabled = True", 4, true},
        {"mnuGraphUndoMostRecentPointDelete.Enabled = False", 5, false},
        {"mnuGraphUndoMostRecentPointDelete.Enabled = True", 5, true},
    };
    // The whole command has to match, including case and the spaces around the equals sign. A
    // command with no row changes no flag, though the existing flags are still applied below.
    for (const Row& r : rows) {
        if (command == QLatin1String(r.command)) {
            modOther::bMenuGraph[r.index] = r.on;
            break;
        }
    }
    Event_EnableMenuItems();
}

// Turning off the Options menu also stops the toolbar, because tbrGraph_Action checks that menu
// before it runs anything. The flags for Undo and for the exit to the digitizing screen are left
// alone, so they keep their values until GraphMenuOn.
void formGraph::GraphMenuOff()
{
    MenuUpdateEnabled(QStringLiteral("mnuGraphOptions.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGraphHelp.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGraphExit.Enabled = False"));
}

// The menus are switched on outright, with no count kept: one call here ends any number of
// GraphMenuOff calls before it.
void formGraph::GraphMenuOn()
{
    MenuUpdateEnabled(QStringLiteral("mnuGraphOptions.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGraphHelp.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGraphExit.Enabled = True"));
}

// Copies the flags to the actions without changing them, so it can be called at any time and as
// often as needed.
void formGraph::Event_EnableMenuItems()
{
    mnuGraphExit()->setEnabled(modOther::bMenuGraph[1]);
    mnuGraphExitToDigitizingScreen()->setEnabled(modOther::bMenuGraph[2]);
    mnuGraphHelp()->setEnabled(modOther::bMenuGraph[3]);
    mnuGraphOptions()->setEnabled(modOther::bMenuGraph[4]);
    mnuGraphUndoMostRecentPointDelete()->setEnabled(modOther::bMenuGraph[5]);
}

// ---------------------------------------------------------------- marks

void formGraph::GraphMenuClear()
{
    // The walk covers the items of each top menu and the items one submenu below; the top entries
    // themselves are not touched. A checkable item nested any deeper would keep its mark.
    for (int i = 0; i < menubar_->Count(); ++i) {
        QAction* top = menubar_->Item(i);
        for (int j = 0; j < MenuTree::Count(top); ++j) {
            QAction* item = MenuTree::Item(top, j);
            SetChecked(item, false);
            for (int k = 0; k < MenuTree::Count(item); ++k)
                SetChecked(MenuTree::Item(item, k), false);
        }
    }
}

// The marks are always worked out from the stored settings, never toggled. A command therefore
// changes its setting first and then calls this, and calling it twice gives the same result.
void formGraph::GraphMenuCheck()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GraphMenuCheck"), [&] {
        using namespace Pictures;
        // Everything is cleared first because the code below only sets marks. Without this the
        // previous choice would stay marked beside the new one.
        GraphMenuClear();
        GraphToolClear();
        // The menu mark and the toolbar picture change together. A type outside 1 to 3 leaves all
        // three unmarked, with the plain pictures from GraphToolClear.
        switch (modGraph::iGraphType) {
        case 1: SetChecked(mnuGraphDrawPoints(), true); ToolItem(3)->setIcon(mnuIconDrawPoints32a()); break;
        case 2: SetChecked(mnuGraphDrawLines(), true); ToolItem(4)->setIcon(mnuIconDrawLines32a()); break;
        case 3: SetChecked(mnuGraphDrawPointsAndLines(), true); ToolItem(5)->setIcon(mnuIconDrawPointsLines32a()); break;
        default: break;
        }
        PanelGraphButtonsCursorx* cursors = PanelGraphButtonsCursor();
        // The two backdrops are set as a pair so that only one cursor button looks on. Any other
        // cursor value leaves them as they were, since the clearing above does not cover them.
        if (modGraph::iGraphCursor == 1) {
            SetChecked(mnusubGraphCursorLC(), true);
            cursors->ButtonGraphLC()->setBackdrop(btnGraphLCOn());
            cursors->ButtonGraphRC()->setBackdrop(btnGraphRCOff());
        } else if (modGraph::iGraphCursor == 2) {
            SetChecked(mnusubGraphCursorRC(), true);
            cursors->ButtonGraphLC()->setBackdrop(btnGraphLCOff());
            cursors->ButtonGraphRC()->setBackdrop(btnGraphRCOn());
        }
        // The table holds functions, not pictures, so it can be static and only the pictures of
        // the chosen row are fetched.
        struct Scale { QPixmap (*menu)(); QPixmap (*tool)(); const char* suffix; };
        static const Scale scales[] = {
            {mnuIconScale1, mnuIconScale132, ""},
            {mnuIconScale2, mnuIconScale232, " | Currently: Semi-Log (x-linear)"},
            {mnuIconScale3, mnuIconScale332, " | Currently: Semi-Log (y-linear)"},
            {mnuIconScale4, mnuIconScale432, " | Currently: Log-Log"},
        };
        const int st = modGraph::iGraphScaleType;
        // Types count from 1 and rows from 0, so type 3 takes scales[2], the semi-log scale with
        // linear y. Outside 1 to 4 the icons and texts stay as they are.
        if (st >= 1 && st <= 4) {
            const Scale& s = scales[st - 1];
            mnuGraphScale()->setIcon(s.menu());
            ToolItem(7)->setIcon(s.tool());
            // The text is built anew instead of being added to, so the "Currently" part goes away
            // when the type returns to 1 and does not pile up on repeated calls.
            mnuGraphScale()->setText(QStringLiteral("Se&t Scale") + QString::fromLatin1(s.suffix));
            ToolItem(7)->setToolTip(QStringLiteral("Set Scale") + QString::fromLatin1(s.suffix));
        }
        // A direction other than 1 or 2 leaves both items of that axis unmarked.
        if (modGraph::iGraphDirectionX == 1)
            SetChecked(mnusubGraphXLowToHigh(), true);
        else if (modGraph::iGraphDirectionX == 2)
            SetChecked(mnusubGraphXHighToLow(), true);
        if (modGraph::iGraphDirectionY == 1)
            SetChecked(mnusubGraphYLowToHigh(), true);
        else if (modGraph::iGraphDirectionY == 2)
            SetChecked(mnusubGraphYHighToLow(), true);
        const int w = modXY::iEraserSizeW, h = modXY::iEraserSizeH;
        QAction* presets[] = {mnusubGraphEraser5(), mnusubGraphEraser10(), mnusubGraphEraser25(),
                              mnusubGraphEraser50(), mnusubGraphEraser100()};
        const int sizes[] = {5, 10, 25, 50, 100};
        // A preset counts only when both sides match it: 25 by 25 marks the 25 item, while 25 by
        // 50 marks none and ends up as Custom.
        for (int i = 0; i < 5; ++i)
            if (w == sizes[i] && h == sizes[i])
                SetChecked(presets[i], true);
        // Custom is decided by reading the presets' marks back, which works only because
        // GraphMenuClear removed the old ones at the start.
        bool any = false;
        for (QAction* p : presets)
            any = any || p->isChecked();
        if (!any)
            SetChecked(mnusubGraphEraserCustom(), true);
        if (modSettingsGraph::iGraphInsertMode == 1)
            SetChecked(mnusubGraphKeyboard(), true);
        else if (modSettingsGraph::iGraphInsertMode == 2)
            SetChecked(mnusubGraphMouse(), true);
    }, opt);
}

// ---------------------------------------------------------------- toolbar

void formGraph::tbrGraph_Open()
{
    toolbarGraph* tb = tbrGraph();
    // The toolbar is filled once. Later calls leave here, which keeps the buttons from being added
    // twice and skips the menu icons below as well.
    if (!tb->actions().isEmpty())
        return;
    using namespace Pictures;
    for (const char* name : {"mnuGraphCursor", "mnuGraphXDirection", "mnuGraphYDirection", "mnuGraphSetDataEraserSize",
                             "mnusubGraphEraser10", "mnusubGraphEraser25", "mnusubGraphEraser50",
                             "mnuGraphEditInsertMode", "mnuGraphTemporaryFile"})
        MenuItem(QString::fromLatin1(name))->setIcon(mnuIconBlank());
    struct Row { const char* name; const char* caption; const char* tip; QPixmap pic; };
    // Positions matter: GraphMenuCheck and GraphToolClear address buttons 3, 4, 5 and 7 by number,
    // and these are Points, Lines, Both and Scale counted from 0. A row added before them means
    // changing those numbers, and the separator list below too.
    const Row rows[] = {
        {"tbrGraphToClipboard", "Copy", "Copy (x,y) Data to Clipboard", mnuIconCopy32()},
        {"tbrGraphToFile", "Save", "Save (x,y) Data", mnuIconSave32()},
        {"tbrGraphSep1", "", "", mnuIconSepTool32()},
        {"tbrGraphDrawPoints", "Points", "Draw Points", mnuIconDrawPoints32()},
        {"tbrGraphDrawLines", "Lines", "Draw Lines", mnuIconDrawLines32()},
        {"tbrGraphDrawPointsAndLines", "Both", "Draw Points and Lines", mnuIconDrawPointsLines32()},
        {"tbrGraphSep2", "", "", mnuIconSepTool32()},
        {"tbrGraphScale", "Scale", "Set Scale", mnuIconScale132()},
        {"tbrGraphAdjust", "X Spacing", "Adjust X Data Spacing", mnuIconAdjustX32()},
        {"tbrGraphSep3", "", "", mnuIconSepTool32()},
        {"tbrGraphUndoMostRecentPointDelete", "Undo", "Undo Most Recent Point Delete", mnuIconRestore32()},
        {"tbrGraphSep4", "", "", mnuIconSepTool32()},
        {"tbrGraphSetGraphColors", "Colors", "Set Graph Colors", mnuIconColors32()},
        {"tbrGraphSep5", "", "", mnuIconSepTool32()},
        {"tbrGraphGraphingHelp", "Help", "Graphing Help", mnuIconHelp32()},
    };
    QList<QAction*> items;
    for (const Row& r : rows) {
        // The toolbar is the parent of each action and deletes it along with itself.
        auto* a = new QAction(tb);
        // The object name is what tbrGraph_Action looks up, so it must be the same in both tables.
        a->setObjectName(QString::fromLatin1(r.name));
        a->setToolTip(QString::fromLatin1(r.tip));
        a->setText(QString::fromLatin1(r.caption));
        a->setIcon(r.pic);
        items.append(a);
    }
    // Separators are ordinary actions with a picture, disabled so that they cannot be clicked. The
    // numbers are the positions of the five Sep rows above.
    for (int i : {2, 6, 9, 11, 13})
        items[i]->setEnabled(false);
    tb->addActions(items);
    // The narrowing comes after the actions have been added to the toolbar, and takes the same
    // list to find them.
    toolbarparts::NarrowSeparators(tb, items);
}

void formGraph::tbrGraph_Action(QAction* item)
{
    // The null test has to come first. The other two hold the buttons to the menus' rules: nothing
    // runs while the Options menu is off or iLocalExit is set.
    if (!item || !mnuGraphOptions()->isEnabled() || iLocalExit != 0)
        return;
    using M = void (formGraph::*)();
    // The buttons call the commands directly, not through the _Action wrappers, so the iLocalExit
    // test made in AddMenuHandlers does not cover them and is repeated above.
    struct Row { const char* name; M method; };
    static const Row rows[] = {
        {"tbrGraphToClipboard", &formGraph::mnuGraphToClipboardMethod},
        {"tbrGraphToFile", &formGraph::mnuGraphToFileMethod},
        {"tbrGraphDrawPoints", &formGraph::mnuGraphDrawPointsMethod},
        {"tbrGraphDrawLines", &formGraph::mnuGraphDrawLinesMethod},
        {"tbrGraphDrawPointsAndLines", &formGraph::mnuGraphDrawPointsAndLinesMethod},
        {"tbrGraphScale", &formGraph::mnuGraphScaleMethod},
        {"tbrGraphAdjust", &formGraph::mnuGraphAdjustMethod},
        {"tbrGraphUndoMostRecentPointDelete", &formGraph::mnuGraphUndoMostRecentPointDeleteMethod},
        {"tbrGraphSetGraphColors", &formGraph::mnuGraphSetGraphColorsMethod},
        {"tbrGraphGraphingHelp", &formGraph::mnuGraphGraphingHelpMethod},
    };
    // A name without a row, such as a separator's, falls through and does nothing.
    for (const Row& r : rows) {
        if (item->objectName() == QLatin1String(r.name)) {
            (this->*r.method)();
            return;
        }
    }
}

// Puts the plain pictures back on the three drawing buttons, so it must run before GraphMenuCheck
// marks the current one. The Scale button is not reset here because its picture is replaced there
// for each of the four scale types.
void formGraph::GraphToolClear()
{
    using namespace Pictures;
    ToolItem(3)->setIcon(mnuIconDrawPoints32());
    ToolItem(4)->setIcon(mnuIconDrawLines32());
    ToolItem(5)->setIcon(mnuIconDrawPointsLines32());
}
