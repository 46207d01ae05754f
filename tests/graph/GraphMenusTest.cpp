// The graph editor's enable flags, marks, toolbar and menu commands.
#include <QAction>
#include <QMenu>

#include "common/modOther.h"
#include "widgets/Controls.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGraph.h"
#include "resources/Pictures.h"

namespace {
// Drives a graph window from the fixture and reads back which menu items and toolbar buttons are
// enabled, marked, captioned and illustrated. Some tests set module variables such as iGraphType,
// call GraphMenuCheck and compare the items with a table of expected rows; others trigger the
// commands and read the variables. That state lives outside the window and carries over from step
// to step, so the order of rows and steps within a test matters. Pictures are compared by their
// pixels in one common format, not by identity.
bool showsIcon(QAction* a, const QPixmap& p)
{
    return a->icon().pixmap(p.size()).toImage().convertToFormat(QImage::Format_ARGB32)
        == p.toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

TEST_F(GraphWindowTest, EnableCommandsSetTheirFlagAndItemAndNothingElse)
{
    formGraph* w = openOn(4);
    // Qt reports a hidden action as disabled: show the return item to read its flag.
    w->mnuGraphExitToDigitizingScreen()->setVisible(true);
    // Each row gives the command text, the entry of bMenuGraph it sets, the new value and the
    // getter of the item that must follow. The order matters: items 2 and 5 finish switched off,
    // which the last checks of this test rely on.
    const struct { const char* command; int index; bool on; QAction* (formGraph::*item)() const; } rows[] = {
        {"mnuGraphExit.Enabled = False", 1, false, &formGraph::mnuGraphExit},
        {"mnuGraphExit.Enabled = True", 1, true, &formGraph::mnuGraphExit},
        {"mnuGraphExitToDigitizingScreen.Enabled = True", 2, true, &formGraph::mnuGraphExitToDigitizingScreen},
        {"mnuGraphExitToDigitizingScreen.Enabled = False", 2, false, &formGraph::mnuGraphExitToDigitizingScreen},
        {"mnuGraphHelp.Enabled = False", 3, false, &formGraph::mnuGraphHelp},
        {"mnuGraphHelp.Enabled = True", 3, true, &formGraph::mnuGraphHelp},
        {"mnuGraphOptions.Enabled = False", 4, false, &formGraph::mnuGraphOptions},
        {"mnuGraphOptions.Enabled = True", 4, true, &formGraph::mnuGraphOptions},
        {"mnuGraphUndoMostRecentPointDelete.Enabled = True", 5, true, &formGraph::mnuGraphUndoMostRecentPointDelete},
        {"mnuGraphUndoMostRecentPointDelete.Enabled = False", 5, false, &formGraph::mnuGraphUndoMostRecentPointDelete},
    };
    for (const auto& r : rows) {
        w->MenuUpdateEnabled(QString::fromLatin1(r.command));
        EXPECT_EQ(modOther::bMenuGraph[r.index], r.on) << r.command;
        EXPECT_EQ((w->*r.item)()->isEnabled(), r.on) << r.command;
    }
    // Unknown texts change no flag, but the menus are still brought up to date.
    bool flags[6];
    for (int i = 1; i <= 5; ++i)
        flags[i] = modOther::bMenuGraph[i];
    // Switches the item off behind the flag's back. Flag 3 is still on, so the item comes back
    // only if a refresh ran although the text was not recognised.
    w->mnuGraphHelp()->setEnabled(false);
    // A text must match in full: the first has a lower case false, the second names an item
    // without a flag, the last lacks a value.
    for (const char* bad : {"mnuGraphHelp.Enabled = false", "mnuGraphScale.Enabled = False", "", "mnuGraphExit"})
        w->MenuUpdateEnabled(QString::fromLatin1(bad));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(modOther::bMenuGraph[i], flags[i]) << i;
    EXPECT_TRUE(w->mnuGraphHelp()->isEnabled());

    // Off then On enables the three menus whatever they were, and leaves items 2 and 5 alone.
    w->MenuUpdateEnabled(QStringLiteral("mnuGraphHelp.Enabled = False"));
    // Help is already off at this point, so GraphMenuOn has to set its flag and not merely restore
    // the earlier state.
    w->GraphMenuOff();
    EXPECT_FALSE(w->mnuGraphOptions()->isEnabled());
    EXPECT_FALSE(w->mnuGraphExit()->isEnabled());
    w->GraphMenuOn();
    EXPECT_TRUE(w->mnuGraphHelp()->isEnabled());
    EXPECT_TRUE(w->mnuGraphOptions()->isEnabled());
    EXPECT_FALSE(w->mnuGraphUndoMostRecentPointDelete()->isEnabled());
    EXPECT_FALSE(w->mnuGraphExitToDigitizingScreen()->isEnabled());
    // Opening a menu applies the flags again.
    w->mnuGraphOptions()->setEnabled(false);
    // Sends the signal directly, so the handler is tested without opening a popup.
    emit w->mnuGraphOptions()->menu()->aboutToShow();
    EXPECT_TRUE(w->mnuGraphOptions()->isEnabled());
}

TEST_F(GraphWindowTest, MarksFollowTheEditingStateOnly)
{
    formGraph* w = openOn(4);
    using namespace Pictures;
    // A stray mark goes at the next refresh.
    SetChecked(w->mnuGraphScale(), true);
    // Neither this item nor the scale item stands for a state that can be marked, so
    // GraphMenuCheck must clear both.
    SetChecked(w->mnuGraphGraphingHelp(), true);

    // Draw types: one item and its toolbar picture.
    const struct { int type; QAction* (formGraph::*item)() const; int marked; } draw[] = {
        {1, &formGraph::mnuGraphDrawPoints, 3}, {2, &formGraph::mnuGraphDrawLines, 4},
        {3, &formGraph::mnuGraphDrawPointsAndLines, 5}, {0, nullptr, -1}};
    // Both arrays follow toolbar positions 3 to 5, hence the pos - 3 below. Type 0 has no item and
    // the position -1, so it expects three plain pictures.
    const QPixmap plain[] = {mnuIconDrawPoints32(), mnuIconDrawLines32(), mnuIconDrawPointsLines32()};
    const QPixmap marked[] = {mnuIconDrawPoints32a(), mnuIconDrawLines32a(), mnuIconDrawPointsLines32a()};
    for (const auto& d : draw) {
        modGraph::iGraphType = d.type;
        w->GraphMenuCheck();
        EXPECT_FALSE(w->mnuGraphScale()->isChecked());
        EXPECT_FALSE(w->mnuGraphGraphingHelp()->isChecked());
        // d.item is tested first because type 0 has no getter to call.
        for (QAction* a : {w->mnuGraphDrawPoints(), w->mnuGraphDrawLines(), w->mnuGraphDrawPointsAndLines()})
            EXPECT_EQ(a->isChecked(), d.item && a == (w->*d.item)()) << d.type;
        for (int pos = 3; pos <= 5; ++pos)
            EXPECT_TRUE(showsIcon(w->ToolItem(pos), pos == d.marked ? marked[pos - 3] : plain[pos - 3]))
                << d.type << " " << pos;
    }

    // Cursors: item and button pictures; 0 keeps the pictures.
    PanelGraphButtonsCursorx* c = w->PanelGraphButtonsCursor();
    modGraph::iGraphCursor = 2;
    w->GraphMenuCheck();
    EXPECT_TRUE(w->mnusubGraphCursorRC()->isChecked());
    EXPECT_FALSE(w->mnusubGraphCursorLC()->isChecked());
    EXPECT_TRUE(c->ButtonGraphRC()->showsPicture(btnGraphRCOn()));
    EXPECT_TRUE(c->ButtonGraphLC()->showsPicture(btnGraphLCOff()));
    modGraph::iGraphCursor = 0;
    w->GraphMenuCheck();
    EXPECT_FALSE(w->mnusubGraphCursorRC()->isChecked());
    EXPECT_FALSE(w->mnusubGraphCursorLC()->isChecked());
    EXPECT_TRUE(c->ButtonGraphRC()->showsPicture(btnGraphRCOn()));

    // Scale captions, tooltips and pictures; an unknown type keeps the last ones.
    const struct { int type; const char* menu; const char* tip; QPixmap icon; } scales[] = {
        {4, "Se&t Scale | Currently: Log-Log", "Set Scale | Currently: Log-Log", mnuIconScale432()},
        {1, "Se&t Scale", "Set Scale", mnuIconScale132()},
        {2, "Se&t Scale | Currently: Semi-Log (x-linear)", "Set Scale | Currently: Semi-Log (x-linear)", mnuIconScale232()},
        {3, "Se&t Scale | Currently: Semi-Log (y-linear)", "Set Scale | Currently: Semi-Log (y-linear)", mnuIconScale332()},
        {9, "Se&t Scale | Currently: Semi-Log (y-linear)", "Set Scale | Currently: Semi-Log (y-linear)", mnuIconScale332()},
    };
    // The rows build on each other. Type 1 follows 4, so the suffix has to disappear, and the
    // unknown type 9 follows 3, whose caption, tip and picture must stay. The & marks the access
    // key in the menu text, so the tooltip goes without it.
    for (const auto& s : scales) {
        modGraph::iGraphScaleType = s.type;
        w->GraphMenuCheck();
        EXPECT_EQ(w->mnuGraphScale()->text(), QString::fromLatin1(s.menu)) << s.type;
        EXPECT_EQ(w->ToolItem(7)->toolTip(), QString::fromLatin1(s.tip)) << s.type;
        EXPECT_TRUE(showsIcon(w->ToolItem(7), s.icon)) << s.type;
    }

    // Directions.
    const struct { int x, y; QAction* (formGraph::*checked[2])() const; } dirs[] = {
        {1, 2, {&formGraph::mnusubGraphXLowToHigh, &formGraph::mnusubGraphYHighToLow}},
        {2, 1, {&formGraph::mnusubGraphXHighToLow, &formGraph::mnusubGraphYLowToHigh}},
    };
    // 1 means low to high and 2 high to low. The axes get opposite values, so a mix-up of x and y
    // would mark the wrong items.
    for (const auto& d : dirs) {
        modGraph::iGraphDirectionX = d.x;
        modGraph::iGraphDirectionY = d.y;
        w->GraphMenuCheck();
        for (QAction* a : {w->mnusubGraphXLowToHigh(), w->mnusubGraphXHighToLow(), w->mnusubGraphYLowToHigh(),
                           w->mnusubGraphYHighToLow()})
            EXPECT_EQ(a->isChecked(), a == (w->*d.checked[0])() || a == (w->*d.checked[1])());
    }

    // Eraser: exactly one of six items.
    const struct { int w, h; QAction* (formGraph::*item)() const; } erasers[] = {
        {5, 5, &formGraph::mnusubGraphEraser5}, {25, 25, &formGraph::mnusubGraphEraser25},
        {100, 100, &formGraph::mnusubGraphEraser100}, {30, 30, &formGraph::mnusubGraphEraserCustom},
        {5, 10, &formGraph::mnusubGraphEraserCustom}};
    // A size item needs both width and height to match: 30 x 30 has no item of its own and 5 x 10
    // is not square, so both mark the custom one.
    for (const auto& e : erasers) {
        modXY::iEraserSizeW = e.w;
        modXY::iEraserSizeH = e.h;
        w->GraphMenuCheck();
        for (QAction* a : {w->mnusubGraphEraser5(), w->mnusubGraphEraser10(), w->mnusubGraphEraser25(),
                           w->mnusubGraphEraser50(), w->mnusubGraphEraser100(), w->mnusubGraphEraserCustom()})
            EXPECT_EQ(a->isChecked(), a == (w->*e.item)()) << e.w << "x" << e.h << " " << a->objectName().toStdString();
    }

    // Insert modes through their commands.
    w->mnusubGraphMouse()->trigger();
    EXPECT_EQ(modSettingsGraph::iGraphInsertMode, 2);
    EXPECT_TRUE(w->mnusubGraphMouse()->isChecked());
    EXPECT_FALSE(w->mnusubGraphKeyboard()->isChecked());
    w->mnusubGraphKeyboard()->trigger();
    EXPECT_EQ(modSettingsGraph::iGraphInsertMode, 1);
    EXPECT_FALSE(w->mnusubGraphMouse()->isChecked());
}

TEST_F(GraphWindowTest, ToolbarHasItsFifteenButtonsOnceAndRunsTheirCommands)
{
    formGraph* w = openOn(4);
    toolbarGraph* tb = w->tbrGraph();
    // Separators are actions too and take up positions, so ToolItem(4) is the lines button and
    // ToolItem(10) the undo button. Adding or moving a button shifts the numbers used throughout
    // these tests.
    const char* names[] = {"tbrGraphToClipboard", "tbrGraphToFile", "tbrGraphSep1", "tbrGraphDrawPoints",
                           "tbrGraphDrawLines", "tbrGraphDrawPointsAndLines", "tbrGraphSep2", "tbrGraphScale",
                           "tbrGraphAdjust", "tbrGraphSep3", "tbrGraphUndoMostRecentPointDelete", "tbrGraphSep4",
                           "tbrGraphSetGraphColors", "tbrGraphSep5", "tbrGraphGraphingHelp"};
    ASSERT_EQ(tb->actions().size(), 15);
    for (int i = 0; i < 15; ++i) {
        QAction* a = w->ToolItem(i);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(names[i]));
        const bool sep = a->objectName().startsWith(QStringLiteral("tbrGraphSep"));
        // Undo starts disabled because the opening disables it.
        EXPECT_EQ(a->isEnabled(), !sep && i != 10) << i;
        EXPECT_EQ(a->text().isEmpty(), sep) << i;
        if (sep)
            EXPECT_TRUE(showsIcon(a, Pictures::mnuIconSepTool32()));
    }
    EXPECT_EQ(w->ToolItem(8)->text(), QStringLiteral("X Spacing"));
    EXPECT_EQ(w->ToolItem(0)->toolTip(), QStringLiteral("Copy (x,y) Data to Clipboard"));
    EXPECT_TRUE(showsIcon(w->mnuGraphCursor(), Pictures::mnuIconBlank()));
    // Opening the toolbar a second time must not add the buttons again.
    w->tbrGraph_Open();
    EXPECT_EQ(tb->actions().size(), 15);

    // A click runs the command of the button; with Options disabled nothing runs.
    modGraph::iGraphType = 1;
    w->tbrGraph_Action(w->ToolItem(4));
    EXPECT_EQ(modGraph::iGraphType, 2);
    EXPECT_TRUE(w->mnuGraphDrawLines()->isChecked());
    // With Options disabled the toolbar is blocked too: the points button would set type 1, yet
    // the type stays 2.
    w->GraphMenuOff();
    w->tbrGraph_Action(w->ToolItem(3));
    w->tbrGraph_Action(w->ToolItem(14)); // help would open a page: the script has none
    EXPECT_EQ(modGraph::iGraphType, 2);
    w->GraphMenuOn();
    w->tbrGraph_Action(w->ToolItem(2)); // a separator runs nothing
    // Registered before the click that opens the page, because the page is modal and its checks
    // have to run while it is open.
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formXYHelp*>(page));
        EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpGraph"));
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Graphing Help"));
    });
    w->tbrGraph_Action(w->ToolItem(14));

    // GraphToolClear alone: plain draw pictures, the scale picture kept.
    modGraph::iGraphScaleType = 4;
    // Type 2 is still set, so this refresh puts the marked picture on the lines button and
    // GraphToolClear has something to take away.
    w->GraphMenuCheck();
    w->GraphToolClear();
    EXPECT_TRUE(showsIcon(w->ToolItem(4), Pictures::mnuIconDrawLines32()));
    EXPECT_TRUE(showsIcon(w->ToolItem(7), Pictures::mnuIconScale432()));
}

TEST_F(GraphWindowTest, DirectionAndDrawCommandsRecomputeAndRedraw)
{
    formGraph* w = openOn(5);
    // A range narrowed by hand is replaced by the full data range.
    w->sGraphXmin = 2;
    w->sGraphXmax = 3;
    w->mnusubGraphXHighToLow()->trigger();
    EXPECT_EQ(modGraph::iGraphDirectionX, 2);
    // High to low is stored as a swapped range, with the larger value in sGraphXmin. The point
    // arrays are not reordered; they count from 1, so sXTT[1] is the first point.
    EXPECT_EQ(w->sGraphXmin, 5.0f);
    EXPECT_EQ(w->sGraphXmax, 1.0f);
    EXPECT_EQ(modXY::sXTT[1], 1.0f); // the points keep their order
    EXPECT_TRUE(w->mnusubGraphXHighToLow()->isChecked());
    EXPECT_FALSE(w->mnusubGraphXLowToHigh()->isChecked());
    w->mnusubGraphYHighToLow()->trigger();
    EXPECT_EQ(w->sGraphYmin, 25.0f);
    // Draw type: the range stays.
    w->sGraphXmin = 2;
    w->mnuGraphDrawPointsAndLines()->trigger();
    EXPECT_EQ(modGraph::iGraphType, 3);
    EXPECT_EQ(w->sGraphXmin, 2.0f);
    // Undo with nothing stored does nothing.
    w->mnuGraphUndoMostRecentPointDelete()->setEnabled(true);
    // A disabled item ignores trigger(), so it was enabled by hand to reach the command while
    // nothing is stored.
    w->mnuGraphUndoMostRecentPointDelete()->trigger();
    EXPECT_EQ(modXY::iXYNum, 5);
}

TEST_F(GraphWindowTest, DeleteAndUndoDriveTheUndoItemAndButton)
{
    formGraph* w = openOn(5);
    modGraph::iGraphCursor = 1;
    // With iGraphCursor at 1, iLCP picks the point to delete, counted from 1.
    w->iLCP = 2;
    w->ButtonGraphDelete_ClickMethod();
    EXPECT_EQ(modXY::iXYNum, 4);
    EXPECT_TRUE(w->mnuGraphUndoMostRecentPointDelete()->isEnabled());
    EXPECT_TRUE(w->ToolItem(10)->isEnabled());
    // Undo through the toolbar button puts the point back at index 2. Nothing is left to undo
    // after that, so item and button are disabled again.
    w->tbrGraph_Action(w->ToolItem(10));
    EXPECT_EQ(modXY::iXYNum, 5);
    EXPECT_EQ(modXY::sXTT[2], 2.0f);
    EXPECT_FALSE(w->mnuGraphUndoMostRecentPointDelete()->isEnabled());
    EXPECT_FALSE(w->ToolItem(10)->isEnabled());
}
