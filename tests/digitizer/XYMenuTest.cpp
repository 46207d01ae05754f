// The digitizing window's menu state and commands: enable flags, check marks,
// toolbar items and drop-downs, the bound handlers and the typed sizes.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/formInputBox.h"
#include "common/modOther.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "formXYTestSupport.h"
#include "menus/MenuTree.h"
#include "menus/toolbarXY.h"

namespace {

// Icons cannot be compared directly, so both helpers draw at 32 x 32 and compare pixels.
QImage iconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }
// Goes through QIcon like the real items, so any scaling to 32 x 32 is the same on both sides of a
// comparison.
QImage pictureImage(const char* name) { return QIcon(MenuTree::pictureByName(name)).pixmap(32, 32).toImage(); }

// The input box answers with text (OK) or is cancelled (null text).
std::function<void(QWidget*)> typeInto(const QString& text, bool ok = true)
{
    // Both values are captured by copy, because the callback runs later, when the box opens, and
    // the caller's arguments may be gone by then.
    return [text, ok](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        // Guards the calls below against a null pointer if some other page comes up first.
        ASSERT_TRUE(box);
        // The text goes in before either button is pressed, so a cancelled box also holds it. That
        // makes sure a cancel is told by the button and not by the text.
        box->TextBoxInputBox()->setText(text);
        if (ok)
            box->ButtonInputBoxOK()->click();
        else
            box->ButtonInputBoxCancel()->click();
    };
}

} // namespace

// Fixture for the menu state tests. They change module variables directly or through commands,
// refresh the window, then read the state of the real actions.
class XYMenuTest : public FormXYTest {
protected:
    // Opens the window in the given mode and checks that opening left no scripted answer behind,
    // so the pending checks in the tests count only their own.
    formXY* open(int mode = 1)
    {
        formXY* w = openOn(graphImage(QStringLiteral("g.png")), mode);
        EXPECT_EQ(script.pending(), 0);
        return w;
    }
};

// The enabled states have their source in the flag table bMenuXY. A command text changes a flag
// and refreshes the items from the table, so what is written straight to an action does not last.
TEST_F(XYMenuTest, EnableCommandsSetFlagsThatOutliveEveryRefresh)
{
    formXY* w = open();
    w->MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
    EXPECT_FALSE(w->mnuXYDelete()->isEnabled());
    w->Event_EnableMenuItems();  // any later refresh keeps it
    EXPECT_FALSE(w->mnuXYDelete()->isEnabled());
    // Texts that name no flag change nothing, but still refresh.
    for (const char* bad : {"mnuXYDelete.Enabled = true", "mnuXYDelete.Checked = True", "mnuXYDelet.Enabled = True",
                            "mnuXYDeletePoint.Enabled = False", "mnuXYDelete.Enabled =True", ""})
        w->MenuUpdateEnabled(QString::fromLatin1(bad));
    // Names and values must match exactly. The texts above fail by a small letter in "true", a
    // different property, a misspelt name, an item that has no flag under that name, a missing
    // space, and by being empty.
    EXPECT_FALSE(w->mnuXYDelete()->isEnabled());
    EXPECT_TRUE(w->mnuXYDeletePoint()->isEnabled());
    w->mnuXYDelete()->setEnabled(true);  // a stray write is undone by the next refresh
    w->MenuUpdateEnabled(QStringLiteral("nothing"));
    EXPECT_FALSE(w->mnuXYDelete()->isEnabled());
    w->MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
    EXPECT_TRUE(w->mnuXYDelete()->isEnabled());

    // The upper-surface entry has its own slot, like its neighbour.
    w->MenuUpdateEnabled(QStringLiteral("mnusubXYFollowUpperSurfaceOfLine.Enabled = False"));
    EXPECT_FALSE(w->mnusubXYFollowUpperSurfaceOfLine()->isEnabled());
    EXPECT_TRUE(w->mnusubXYFollowLowerSurfaceOfLine()->isEnabled());
    // Slot 32 belongs to the upper-surface entry. Sharing a slot with the lower-surface entry
    // would have switched both off.
    EXPECT_FALSE(modOther::bMenuXY[32]);
    // A header's flag leaves its entries' flags alone.
    w->MenuUpdateEnabled(QStringLiteral("mnusubXYToClipboard.Enabled = True"));
    w->MenuUpdateEnabled(QStringLiteral("mnuXYSaveCurrentxyData.Enabled = False"));
    // The entry had been set to True and its header then to False. Slot 13 keeps the first and
    // slot 28 takes the second, so a header does not pass its state down.
    EXPECT_TRUE(modOther::bMenuXY[13]);
    EXPECT_FALSE(modOther::bMenuXY[28]);
}

TEST_F(XYMenuTest, FlagsAreKeptAcrossReopening)
{
    formXY* w = open();
    w->MenuUpdateEnabled(QStringLiteral("mnuXYClearPauseBars.Enabled = False"));
    w->iLocalExit = 1;
    w->close();
    ASSERT_TRUE(waitGone());
    // The flag is still off once the window is gone, since the table is held outside it.
    EXPECT_FALSE(modOther::bMenuXY[18]);
    // A new window, not opened on an image. The refresh alone must carry the kept flag over to its
    // item.
    formXY* again = formXY::instanceUnopened();
    again->Event_EnableMenuItems();
    EXPECT_FALSE(again->mnuXYClearPauseBars()->isEnabled());
}

TEST_F(XYMenuTest, MenusOnFollowTheDeleteButton)
{
    formXY* w = open();
    // Runs the whole sequence with the Delete button off and then on, so neither result can come
    // from a fixed value.
    for (bool deleteOn : {false, true}) {
        // Delete and Pause are switched off by their flags first. If they are on afterwards, only
        // XYMenuOn can have done it.
        w->MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
        w->MenuUpdateEnabled(QStringLiteral("mnuXYPause.Enabled = False"));
        w->XYMenuOff();
        EXPECT_FALSE(w->mnuXYOptions()->isEnabled());
        EXPECT_FALSE(w->mnuXYExit()->isEnabled());
        // Set between the two calls, because XYMenuOn reads this button to decide on Delete and
        // Pause, while the top-level menus come back in either case.
        w->ToolItem(14)->setEnabled(deleteOn);
        w->XYMenuOn();
        EXPECT_TRUE(w->mnuXYOptions()->isEnabled());
        EXPECT_TRUE(w->mnuXYHelp()->isEnabled());
        EXPECT_TRUE(w->mnuXYExit()->isEnabled());
        EXPECT_EQ(w->mnuXYDelete()->isEnabled(), deleteOn);
        EXPECT_EQ(w->mnuXYPause()->isEnabled(), deleteOn);
    }
}

TEST_F(XYMenuTest, CheckMarksAndPicturesFollowTheSettings)
{
    formXY* w = open();
    using namespace modSettingsXY;
    // One row: the settings to apply, ew and eh for the eraser's width and height, and the items
    // that must and must not carry a check mark afterwards.
    struct Case {
        int method, side, dir, speed, view, ew, eh;
        std::vector<const char*> checked;
        std::vector<const char*> unchecked;
    };
    // The side marks several groups at once. In the first row method 1 with side 2 checks the
    // lower surface, downward bars and follow-lower entries. In the second row method 3 checks no
    // bar type, though side 1 still marks follow-upper. A 25 x 50 eraser counts as Custom although
    // both numbers are preset sizes, since a preset needs equal sides.
    const Case cases[] = {
        {1, 2, 2, 4, -1, 25, 25,
         {"mnusubXYLowerSurfaceOfLine", "mnusubXYDownwardBars", "mnusubXYFollowLowerSurfaceOfLine",
          "mnusubXYRightToLeft", "mnusubXYSpeed4", "mnusubXYView0", "mnusubXYEraser25"},
         {"mnusubXYUpperSurfaceOfLine", "mnusubXYEraserCustom", "mnusubXYView1"}},
        {3, 1, 1, 0, 100, 30, 30,
         {"mnusubXYBothSurfacesMidLine", "mnusubXYFollowUpperSurfaceOfLine", "mnusubXYSpeed0",
          "mnusubXYView100", "mnusubXYEraserCustom"},
         {"mnusubXYUpwardBars", "mnusubXYDownwardBars", "mnusubXYUpAndDownBars", "mnusubXYEraser25"}},
        // Values outside the tables check nothing in their group.
        {2, 1, 1, 6, 3, 25, 50,
         {"mnusubXYVariableSurfaceOfLine", "mnusubXYUpAndDownBars", "mnusubXYEraserCustom"},
         {"mnusubXYSpeed0", "mnusubXYSpeed1", "mnusubXYSpeed5", "mnusubXYView1", "mnusubXYView0"}},
    };
    for (const Case& c : cases) {
        // The speed is different in each row, which is enough to tell them apart in a failure.
        SCOPED_TRACE(c.speed);
        iXYPointMethod = c.method;
        iXYLineSide = c.side;
        iXYLineDirection = c.dir;
        iXYSpeed = c.speed;
        iXYViewType = c.view;
        modXY::iEraserSizeW = c.ew;
        modXY::iEraserSizeH = c.eh;
        w->XYMenuCheck();
        w->XYMenuCheck();  // twice is the same as once
        for (const char* n : c.checked)
            EXPECT_TRUE(w->MenuItem(QString::fromLatin1(n))->isChecked()) << n;
        for (const char* n : c.unchecked)
            EXPECT_FALSE(w->MenuItem(QString::fromLatin1(n))->isChecked()) << n;
    }
    // Last case: speed 6 left the previous speed's picture; view 3 left the toolbar unchecked.
    for (QAction* e : w->dropdownMenuView->actions())
        EXPECT_FALSE(e->isChecked());
    EXPECT_EQ(iconImage(w->mnuXYSetDigitizingSpeed()->icon()), pictureImage("mnuIconSpeedGauge0"));

    // A fresh set of values with a picture for each, since the last row ended on a speed and a
    // view that have none.
    iXYPointMethod = 1;
    iXYLineSide = 2;
    iXYLineDirection = 2;
    iXYSpeed = 4;
    iXYViewType = -1;
    w->XYMenuCheck();
    EXPECT_EQ(iconImage(w->ToolItem(6)->icon()), pictureImage("mnuIconPAMUpper32"));
    EXPECT_EQ(iconImage(w->ToolItem(7)->icon()), pictureImage("mnuIconPAMLower32a"));
    EXPECT_EQ(iconImage(w->ToolItem(8)->icon()), pictureImage("mnuIconDirLeft32"));
    EXPECT_EQ(iconImage(w->ToolItem(9)->icon()), pictureImage("mnuIconDirRight32a"));
    // Toolbar pictures have names made of the menu picture's name and 32: speed 4 gives
    // SpeedGauge4 and so "432", and view -1 uses Zoom0 and so "032". The menu item itself keeps
    // the plain name.
    EXPECT_EQ(iconImage(w->ToolItem(11)->icon()), pictureImage("mnuIconSpeedGauge432"));
    EXPECT_EQ(iconImage(w->ToolItem(12)->icon()), pictureImage("mnuIconZoom032"));
    EXPECT_EQ(iconImage(w->mnuXYSetMainImageView()->icon()), pictureImage("mnuIconZoom0"));
    // The drop-down counts from 0 and starts with speed 1, so speed 4 is at index 3. In the view
    // list index 6 is stretch to fit, after the separator at 5.
    EXPECT_TRUE(w->dropdownMenuSpeed->actions().at(3)->isChecked());
    EXPECT_TRUE(w->dropdownMenuView->actions().at(6)->isChecked());
    EXPECT_FALSE(w->dropdownMenuView->actions().at(0)->isChecked());

    // Manual method 3 swaps the three dependent items.
    iXYManualMethod = 3;
    w->XYMenuCheck();
    // Method 3 turns the line colour item and slot 30 on and slot 16 off; method 1 below turns the
    // colour item off and slot 16 on again.
    EXPECT_TRUE(w->mnuXYSetDataLineColor()->isEnabled());
    EXPECT_TRUE(modOther::bMenuXY[30]);
    EXPECT_FALSE(modOther::bMenuXY[16]);
    iXYManualMethod = 1;
    w->XYMenuCheck();
    EXPECT_FALSE(w->mnuXYSetDataLineColor()->isEnabled());
    EXPECT_TRUE(modOther::bMenuXY[16]);
}

TEST_F(XYMenuTest, DataCommandsAndExitItemsFollowPointsRunAndPolarData)
{
    formXY* w = open();
    // The items that need data, given by name so that the same list serves for no points and for
    // one point.
    const char* data[] = {"mnuXYSaveCurrentxyData", "mnusubXYToClipboard", "mnusubXYToFile",
                          "mnuXYClearCurrentxyData", "mnuXYAdjust", "mnuXYExitToGraphingScreen"};
    modXY::iXYNum = 0;
    // The count is only a variable, so the items change when XYMenuCheck is called and not before.
    w->XYMenuCheck();
    for (const char* n : data)
        EXPECT_FALSE(w->MenuItem(QString::fromLatin1(n))->isEnabled()) << n;
    for (int i = 0; i <= 4; ++i)
        EXPECT_FALSE(w->ToolItem(i)->isEnabled()) << i;

    // One point is enough to enable the graphing item as well, though the command itself asks for
    // two and shows "Insufficient Data" below that.
    modXY::iXYNum = 1;
    w->XYMenuCheck();
    for (const char* n : data)
        EXPECT_TRUE(w->MenuItem(QString::fromLatin1(n))->isEnabled()) << n;
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(w->ToolItem(i)->isEnabled()) << i;
    EXPECT_FALSE(w->ToolItem(4)->isEnabled());  // Shift is only ever switched off here
    EXPECT_TRUE(w->mnuXYExitToGraphingScreen()->isVisible());
    EXPECT_FALSE(w->mnuXYExitAutoMode()->isVisible());
    // Ctrl+X belongs to whichever exit item is in use, and it moves to the automatic mode item
    // further down.
    EXPECT_EQ(w->mnuXYExitToMainMenu()->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));

    // Polar data takes the graphing item away altogether: hidden, disabled and without its
    // shortcut, while the exit to the main menu stays.
    modGeneral::sPolarVar[7] = 1;
    w->XYMenuCheck();
    EXPECT_FALSE(w->mnuXYExitToGraphingScreen()->isVisible());
    EXPECT_FALSE(w->mnuXYExitToGraphingScreen()->isEnabled());
    EXPECT_TRUE(w->mnuXYExitToGraphingScreen()->shortcut().isEmpty());
    EXPECT_TRUE(w->mnuXYExitToMainMenu()->isEnabled());
    // Cleared before the next check, so that the graphing item can then be hidden only because of
    // the automatic mode.
    modGeneral::sPolarVar[7] = 0;

    w->iAutoExitFlag = 1;
    w->XYMenuCheck();
    EXPECT_FALSE(w->mnuXYExitToGraphingScreen()->isVisible());
    EXPECT_FALSE(w->mnuXYExitToMainMenu()->isVisible());
    EXPECT_FALSE(w->mnuXYExitToMainMenu()->isEnabled());
    EXPECT_TRUE(w->mnuXYExitAutoMode()->isVisible());
    EXPECT_TRUE(w->mnuXYExitAutoMode()->isEnabled());
    EXPECT_EQ(w->mnuXYExitAutoMode()->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    // Two active actions with the same shortcut are ambiguous to Qt and neither would run, so the
    // hidden item has to give up Ctrl+X.
    EXPECT_TRUE(w->mnuXYExitToMainMenu()->shortcut().isEmpty());
    w->iAutoExitFlag = 0;
}

TEST_F(XYMenuTest, ToolbarIsBuiltOnceWithItsDropDowns)
{
    formXY* w = open();
    toolbarXY* tb = w->tbrXY();
    // The rest of the test, like the others here, finds toolbar items by index, so a wrong count
    // stops it at once.
    ASSERT_EQ(tb->actions().size(), 18);
    QMenu* speed = w->dropdownMenuSpeed;
    // Building a second time must change nothing. Added items would show in the count, and new
    // drop-downs would leave the saved pointer out of date.
    w->tbrXY_Open(tb);
    EXPECT_EQ(tb->actions().size(), 18);
    EXPECT_EQ(w->dropdownMenuSpeed.data(), speed);
    EXPECT_EQ(w->ToolItem(11)->menu(), w->dropdownMenuSpeed.data());
    EXPECT_EQ(w->ToolItem(12)->menu(), w->dropdownMenuView.data());
    // Separators are ordinary items that are disabled, have no text and show a separator picture.
    // They take up an index like the buttons do.
    for (int i : {5, 10, 13, 16}) {
        EXPECT_FALSE(w->ToolItem(i)->isEnabled());
        EXPECT_TRUE(w->ToolItem(i)->text().isEmpty());
        EXPECT_EQ(iconImage(w->ToolItem(i)->icon()), pictureImage("mnuIconSepTool32"));
    }
    EXPECT_EQ(w->ToolItem(17)->toolTip(), QStringLiteral("(x,y) Digitizing Help"));
    for (QMenu* m : {w->dropdownMenuSpeed.data(), w->dropdownMenuView.data()}) {
        // Both drop-downs have the same shape: five entries, a separator without a name at index
        // 5, and one more entry.
        ASSERT_EQ(m->actions().size(), 7);
        EXPECT_FALSE(m->actions().at(5)->isEnabled());
        EXPECT_TRUE(m->actions().at(5)->objectName().isEmpty());
        // The bare view keys must never become window shortcuts.
        for (QAction* e : m->actions())
            if (!e->objectName().isEmpty())
                EXPECT_EQ(e->shortcutContext(), Qt::WidgetShortcut);
    }
    EXPECT_EQ(w->dropdownMenuView->actions().at(4)->text(), QStringLiteral("Maintain Aspect Ratio  | &10&0% View"));
    // Entries without a picture of their own get a blank one instead of a null icon; the scanner
    // unit entry below shows that real pictures are not replaced.
    EXPECT_EQ(iconImage(w->mnusubXYEraser50()->icon()), pictureImage("mnuIconBlank"));
    EXPECT_EQ(iconImage(w->mnuXYSetDigitizingResolution()->icon()), pictureImage("mnuIconBlank"));
    EXPECT_NE(iconImage(w->mnusubXYScannerUnit1()->icon()), pictureImage("mnuIconBlank"));
}

TEST_F(XYMenuTest, ToolbarPressesActOnlyWhileOptionsIsEnabled)
{
    formXY* w = open();
    modSettingsXY::iXYLineSide = 1;
    modSettingsXY::iXYSpeed = 3;
    w->MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = False"));
    // The handlers are called directly here, so it is their own test of the Options item that
    // stops the change and not a disabled button.
    w->tbrXY_Action(w->tbrXY(), w->ToolItem(7));
    w->tbrXY_DropDownMenuAction(w->tbrXY(), w->ToolItem(11), w->dropdownMenuSpeed->actions().at(0));
    EXPECT_EQ(modSettingsXY::iXYLineSide, 1);
    EXPECT_EQ(modSettingsXY::iXYSpeed, 3);
    w->MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = True"));
    // From here on the actions are triggered, which also covers their connection to the handlers.
    // Item 7 is the lower surface and sets side 2.
    w->ToolItem(7)->trigger();
    EXPECT_EQ(modSettingsXY::iXYLineSide, 2);
    // Index 0 is speed 1, and index 6 of the view list below is stretch to fit, stored as -1.
    w->dropdownMenuSpeed->actions().at(0)->trigger();
    EXPECT_EQ(modSettingsXY::iXYSpeed, 1);
    w->dropdownMenuView->actions().at(6)->trigger();
    EXPECT_EQ(modSettingsXY::iXYViewType, -1);
    // Separator and drop-down names do nothing on a press.
    w->tbrXY_Action(w->tbrXY(), w->ToolItem(5));
    w->tbrXY_Action(w->tbrXY(), w->ToolItem(11));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYMenuTest, ItemsAreBlankedAndRestoredByName)
{
    formXY* w = open();
    w->HideToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
    // A hidden item is blanked and disabled but keeps its place, so the indexes of the other items
    // do not move.
    EXPECT_TRUE(w->ToolItem(11)->icon().isNull());
    EXPECT_FALSE(w->ToolItem(11)->isEnabled());
    // Changed while the item is blank. Showing it again must take the picture for speed 4 and not
    // bring back the one it had before.
    modSettingsXY::iXYSpeed = 4;
    w->ShowToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
    EXPECT_EQ(iconImage(w->ToolItem(11)->icon()), pictureImage("mnuIconSpeedGauge432"));
    EXPECT_EQ(w->ToolItem(11)->text(), QStringLiteral("Speed"));
    EXPECT_EQ(w->ToolItem(11)->toolTip(), QStringLiteral("Digitizing Speed"));
    EXPECT_TRUE(w->ToolItem(11)->isEnabled());
    w->HideToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
    // Speed 9 has no picture, so the item comes back without one.
    modSettingsXY::iXYSpeed = 9;
    w->ShowToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
    EXPECT_TRUE(w->ToolItem(11)->icon().isNull());
    // None of these names may blank the view button, item 12: hiding does not work for just any
    // toolbar name, and an empty text is harmless too.
    for (const char* other : {"tbrXYSetMainImageView", "", "tbrXYToFile"}) {
        w->HideToolbarItem(QString::fromLatin1(other));
        EXPECT_TRUE(w->ToolItem(12)->isEnabled());
    }
}

// Opens a new window for each mode and reads which buttons are live. A blank button is both
// disabled and without text.
TEST_F(XYMenuTest, ToolbarByModeBlanksTheUnusedButtons)
{
    // Items 6/7, 8/9 and 11 shown (true) or blank (false) for modes 1 to 10.
    const bool side[] = {true, true, true, false, true, true, false, false, false, false};
    // The three tables are indexed by mode - 1. For mode 4 that is index 3: the side buttons are
    // blank while direction and speed stay. Mode 10 has all three false.
    const bool dir[] = {true, true, true, true, true, true, true, true, true, false};
    const bool speed[] = {true, true, true, true, true, true, true, true, false, false};
    for (int mode = 1; mode <= 10; ++mode) {
        SCOPED_TRACE(mode);
        // The graph type that goes with the mode: 1 for modes 1 to 4, 2 for 5 and 6, 3 for 7, 4
        // for 8, and 5 for 9 and 10.
        const int type = mode <= 4 ? 1 : mode <= 6 ? 2 : mode == 7 ? 3 : mode == 8 ? 4 : 5;
        // Set before the window opens, since only mode 10 works with polar data.
        modGeneral::sPolarVar[7] = mode == 10 ? 1 : 0;
        formXY* w = openOn(graphImage(QStringLiteral("m.png")), mode, type);
        if (script.pending() != 0) {
            script.allowUnexpectedMessages(1);
        }
        EXPECT_EQ(w->ToolItem(6)->isEnabled(), side[mode - 1]);
        EXPECT_EQ(w->ToolItem(7)->isEnabled(), side[mode - 1]);
        EXPECT_EQ(w->ToolItem(8)->isEnabled(), dir[mode - 1]);
        EXPECT_EQ(w->ToolItem(9)->isEnabled(), dir[mode - 1]);
        EXPECT_EQ(w->ToolItem(11)->isEnabled(), speed[mode - 1]);
        EXPECT_EQ(w->ToolItem(6)->text().isEmpty(), !side[mode - 1]);
        EXPECT_EQ(w->ToolItem(11)->text().isEmpty(), !speed[mode - 1]);
        w->iLocalExit = 1;
        w->close();
        // The next mode must start from a window of its own, so the loop cannot go on while the
        // old one is still there.
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(XYMenuTest, EveryEntryIsBoundToItsWindowAndReboundOnReopening)
{
    // The second round uses a new window. It fails if the entries are still tied to the first
    // window or were not bound again.
    for (int round = 0; round < 2; ++round) {
        formXY* w = open();
        // An entry and a test of the module variable it should have changed. Reading module state
        // keeps the table free of any window pointer.
        struct Effect { const char* entry; std::function<bool()> done; };
        const Effect effects[] = {
            {"mnusubXYScannerUnit9", [] { return modXY::iXYResolution == 9; }},
            {"mnusubXYScannerUnit10", [] { return modXY::iXYResolution == 10; }},
            {"mnusubXYEraser100", [] { return modXY::iEraserSizeW == 100 && modXY::iEraserSizeH == 100; }},
            {"mnusubXYView100", [] { return modSettingsXY::iXYViewType == 100; }},
            {"mnusubXYView0", [] { return modSettingsXY::iXYViewType == -1; }},
            {"mnusubXYSpeed5", [] { return modSettingsXY::iXYSpeed == 5; }},
            {"mnusubXYIncrementsOn", [] { return modSettingsXY::iXYAutoIncrements == 1; }},
            {"mnusubXYRightToLeft", [] { return modSettingsXY::iXYLineDirection == 2; }},
            {"mnusubXYUpAndDownBars", [] { return modSettingsXY::iXYPointMethod == 2; }},
        };
        for (const Effect& e : effects) {
            // Looked up by name and triggered, so the path covered is name to action to handler.
            // Neighbours such as resolution 9 and 10 show that each entry has its own value.
            w->MenuItem(QString::fromLatin1(e.entry))->trigger();
            EXPECT_TRUE(e.done()) << e.entry;
        }
        // Headers and separators run nothing.
        modXY::iXYResolution = 4;
        for (const char* n : {"mnuXYSetDigitizingResolution", "mnuXYSep1", "mnusubXYSep1a"})
            w->MenuItem(QString::fromLatin1(n))->trigger();
        EXPECT_EQ(modXY::iXYResolution, 4);
        // Pause bars cleared from the menu of this window.
        modXY::iXPosPauseBar[3] = 17;
        modXY::iPauseBarNum = 2;
        w->mnuXYClearPauseBars()->trigger();
        EXPECT_EQ(modXY::iXPosPauseBar[3], 0);
        EXPECT_EQ(modXY::iPauseBarNum, 0);
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(XYMenuTest, CustomEraserSizeIsCheckedAndRefused)
{
    formXY* w = open();
    // The allowed width depends on the main picture box, so the bound is read from the window and
    // not written as a number.
    const int W = w->PictureBoxXYMain()->width();
    const QString bound = QString::number(W);
    // Refused widths: the width message names the bound and the height is not asked.
    for (const QString& bad : {QString::number(W + 1), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("abc")}) {
        SCOPED_TRACE(bad.toStdString());
        // The input box comes first and the message after it. As no second input box is scripted,
        // a question about the height would go unanswered.
        script.onModal(typeInto(bad));
        script.answer(1, QStringLiteral("Width must be between 1 and ") + bound + QStringLiteral("."));
        w->mnusubXYEraserCustom()->trigger();
        EXPECT_EQ(script.pending(), 0);
        // 25 is the size from opening; a refused width must not be stored even for a moment.
        EXPECT_EQ(modXY::iEraserSizeW, 25);
    }
    // A good width with a cancelled height drops both.
    script.onModal(typeInto(bound));
    script.onModal(typeInto(QString(), false));
    w->mnusubXYEraserCustom()->trigger();
    EXPECT_EQ(modXY::iEraserSizeW, 25);
    // 30 x 40 (the height typed with decimals) sizes both boxes and checks Custom.
    script.onModal(typeInto(QStringLiteral("30")));
    script.onModal(typeInto(QStringLiteral("39.6")));
    w->mnusubXYEraserCustom()->trigger();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::iEraserSizeW, 30);
    // 39.6 is rounded to the nearest whole number and not cut to 39.
    EXPECT_EQ(modXY::iEraserSizeH, 40);
    // The eraser and the shift box share one size, so both must follow.
    EXPECT_EQ(w->ShapeEraserBox()->size(), QSize(30, 40));
    EXPECT_EQ(w->ShapeShiftBox()->size(), QSize(30, 40));
    // No preset is 30 x 40, which leaves Custom as the entry to check.
    EXPECT_TRUE(w->mnusubXYEraserCustom()->isChecked());
}

TEST_F(XYMenuTest, SearchWindowsAreBoundedByHalfTheSmallerImageSide)
{
    formXY* w = open();
    // Both orientations have 600 as the smaller side, so the limit is 300 each time. A limit taken
    // from the width alone would give 400 for the first.
    for (QSize image : {QSize(800, 600), QSize(600, 800)}) {
        modGeneral::iImageWidth = image.width();
        modGeneral::iImageHeight = image.height();
        // A marker value: it must survive the refused 301 and give way to the accepted 300, which
        // is the limit itself.
        modSettingsXY::iXYDashedVertWindow = 7;
        script.onModal(typeInto(QStringLiteral("301")));
        script.answer(1, QStringLiteral("Vertical Search Window must be between 1 and 300."));
        w->mnuXYSetVerticalSearchWindowSize()->trigger();
        EXPECT_EQ(modSettingsXY::iXYDashedVertWindow, 7);
        script.onModal(typeInto(QStringLiteral("300")));
        w->mnuXYSetVerticalSearchWindowSize()->trigger();
        EXPECT_EQ(modSettingsXY::iXYDashedVertWindow, 300);
    }
    // Symbol box: 2S + 1 at the image's size, scaled for a half-size view.
    modGeneral::iImageWidth = modGeneral::iPanelWidth = 400;
    // Panel and image have the same size, so the scale is 1 and an entry of 10 gives a box of 2 x
    // 10 + 1 = 21.
    modGeneral::iImageHeight = modGeneral::iPanelHeight = 300;
    w->MenuUpdateEnabled(QStringLiteral("mnuXYSetSymbolSearchWindowSize.Enabled = True"));
    script.onModal(typeInto(QStringLiteral("10")));
    w->_mnuXYSetSymbolSearchWindowSize_Action();
    EXPECT_EQ(w->ShapeSymbolSearch()->size(), QSize(21, 21));
    // The panel is now half the image each way. Half of 21 is 10.5, and the box comes out at 11.
    modGeneral::iPanelWidth = 200;
    modGeneral::iPanelHeight = 150;
    script.onModal(typeInto(QStringLiteral("10")));
    w->_mnuXYSetSymbolSearchWindowSize_Action();
    EXPECT_EQ(w->ShapeSymbolSearch()->size(), QSize(11, 11));
    // No image: no division by zero.
    modGeneral::iImageWidth = modGeneral::iImageHeight = 0;
    script.onModal(typeInto(QStringLiteral("1")));
    script.answer(1, QStringLiteral("Symbol Search Window must be between 1 and 0."));
    w->_mnuXYSetSymbolSearchWindowSize_Action();
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYMenuTest, NoticesAreShownOncePerRun)
{
    formXY* w = open();
    // With grid filter 3 on, the change to mid-line is cancelled with a message and the method
    // stays at 1. Filter 1 below means none and lets the change through.
    modSettingsXY::iXYGridFilter = 3;
    modSettingsXY::iXYPointMethod = 1;
    script.answer(1, QStringLiteral("Point Assignment Method change Canceled!"));
    w->mnusubXYBothSurfacesMidLine()->trigger();
    EXPECT_EQ(modSettingsXY::iXYPointMethod, 1);
    modSettingsXY::iXYGridFilter = 1;
    // One answer for two triggers: the second has to pass without a box.
    script.answer(1, QStringLiteral("greatly reduce peak heights"));
    w->mnusubXYBothSurfacesMidLine()->trigger();
    w->mnusubXYBothSurfacesMidLine()->trigger();
    EXPECT_EQ(modSettingsXY::iXYPointMethod, 3);
    script.answer(2, QStringLiteral("Turbo Mode"));
    w->mnusubXYSpeed0()->trigger();
    w->mnusubXYSpeed0()->trigger();
    EXPECT_EQ(modSettingsXY::iXYSpeed, 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYMenuTest, RunCommandsSetTheirFlags)
{
    formXY* w = open();
    // Exit automatic mode.
    w->iPauseFlag = 1;
    w->iCountXY8 = 1;
    w->ButtonXYDigitize()->setEnabled(false);
    w->_mnuXYExitAutoMode_Action();
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_EQ(w->iPauseFlag, 0);
    EXPECT_EQ(w->iCountXY8, 0);
    EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
    // Put back so that the exit request does not carry over into the delete checks.
    w->iLocalExit = 0;
    // Delete: only points of the current run, and only when allowed.
    modXY::iXYNum = 5;
    // Five points now against four at the last accepted run, so exactly one may be deleted.
    modXY::iXYNumOld = 4;
    w->iPauseFlag = 0;
    w->iDeletePoint = 0;
    w->iDeleteFlag = 1;
    w->_mnuXYDeletePoint_Action();
    EXPECT_EQ(modXY::iXYNum, 5);
    // The exit command left this flag at 1. The refused delete turns it to 0, and the one that
    // goes through below sets it to 27.
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    // The two flags are the other way round from the refused attempt: iDeletePoint is on and
    // iDeleteFlag is off.
    w->iDeletePoint = 1;
    w->iDeleteFlag = 0;
    w->_mnuXYDeletePoint_Action();
    EXPECT_EQ(modXY::iXYNum, 4);
    EXPECT_EQ(modGeneral::iKKFlag, 27);
    // The count has come down to that of the accepted run, so there is nothing left to delete and
    // both the menu and the toolbar item go off.
    EXPECT_FALSE(w->mnuXYDelete()->isEnabled());
    EXPECT_FALSE(w->ToolItem(14)->isEnabled());
    // Pressed once more at the limit: points from an accepted run must stay.
    w->_mnuXYDeletePoint_Action();
    EXPECT_EQ(modXY::iXYNum, 4);
    // Graphing needs two points.
    modXY::iXYNum = 1;
    script.answer(1, QStringLiteral("Insufficient Data"));
    w->_mnuXYExitToGraphingScreen_Action();
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYMenuTest, QuitSetsTheFlagAndClosesTheWindow)
{
    formXY* w = open();
    // Cleared first, so that a true value afterwards can come only from the command.
    modSettingsGeneralOperating::bMacExit = false;
    w->mnuXYExitQuit()->trigger();
    EXPECT_TRUE(modSettingsGeneralOperating::bMacExit);
    EXPECT_TRUE(waitGone());
    // The flag is global and would tell later tests that the program is quitting.
    modSettingsGeneralOperating::bMacExit = false;
}
