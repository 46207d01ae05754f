// formXY: the toolbar's eighteen items and two drop-down menus, their presses,
// and the blanking and restoring of single items by name.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include "common/modGlobalMethods.h"
#include "common/Errors.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"
#include "menus/MenuTree.h"
#include "menus/ToolbarParts.h"
#include "menus/toolbarXY.h"

namespace {

using toolbarparts::DropDownEntry;
using toolbarparts::Picture;

// One toolbar item as constant data. The name is what tbrXY_Action compares with the object name
// of the pressed item, and caption and tag are what ShowToolbarItem writes back as text and
// tooltip.
struct Tool {
    const char* name;
    const char* caption;
    const char* tag;
    const char* icon;
    // Null for the separators and for the Speed and View items, whose work is done by the entries
    // of their menus.
    void (formXY::*command)();
};

// Index order is relied on by the rest of the window.
const Tool kTools[18] = {
    {"tbrXYToClipboard", "Copy", "Copy (x,y) Data to Clipboard", "mnuIconCopy32", &formXY::mnuXYToClipboardMethod},
    {"tbrXYToFile", "Save", "Save (x,y) Data", "mnuIconSave32", &formXY::mnuXYToFileMethod},
    {"tbrXYClearCurrentxyData", "Clear", "Clear Current (x,y) Data", "mnuIconClear32",
     &formXY::mnuXYClearCurrentxyDataMethod},
    {"tbrXYAdjust", "X Spacing", "Adjust X Data Spacing", "mnuIconAdjustX32", &formXY::mnuXYAdjustMethod},
    {"tbrXYShift", "Shift Data", "Shift Data Vertically", "mnuIconShift32", &formXY::mnuXYShiftMethod},
    {"tbrXYSep1", "", "", "mnuIconSepTool32", nullptr},
    {"tbrXYFollowUpperSurfaceOfLine", "Upper", "Follow Upper Surface of Line", "mnuIconPAMUpper32",
     &formXY::mnuXYFollowUpperSurfaceOfLineMethod},
    {"tbrXYFollowLowerSurfaceOfLine", "Lower", "Follow Lower Surface of Line", "mnuIconPAMLower32",
     &formXY::mnuXYFollowLowerSurfaceOfLineMethod},
    {"tbrXYLeftToRight", "L to R", "Follow Line Left to Right", "mnuIconDirLeft32", &formXY::mnuXYLeftToRightMethod},
    {"tbrXYRightToLeft", "R to L", "Follow Line Right to Left", "mnuIconDirRight32", &formXY::mnuXYRightToLeftMethod},
    {"tbrXYSep2", "", "", "mnuIconSepTool32", nullptr},
    {"tbrXYSetDigitizingSpeed", "Speed", "Digitizing Speed", "mnuIconSpeedGauge332", nullptr},
    {"tbrXYSetMainImageView", "View", "Main Image View", "mnuIconZoom132", nullptr},
    {"tbrXYSep3", "", "", "mnuIconSepTool32", nullptr},
    {"tbrXYDeletePoint", "Delete", "Delete Preceding Digitized Point", "mnuIconRestore32",
     &formXY::mnuXYDeletePointMethod},
    {"tbrXYPauseAutomaticDigitizing", "Pause", "Pause Automatic Digitizing", "mnuIconPause32",
     &formXY::mnuXYPauseAutomaticDigitizingMethod},
    {"tbrXYSep4", "", "", "mnuIconSepTool32", nullptr},
    {"tbrXYDigitizingHelp", "Help", "(x,y) Digitizing Help", "mnuIconHelp32", &formXY::mnuXYDigitizingHelpMethod},
};

// The last field is the value passed to mnuXYSetDigitizingSpeedMethod. The order matters too,
// because MenuUpdateToolbarDropDown finds entries by position: the separator takes position 5, so
// Turbo is at 6 although its value is 0.
const DropDownEntry kSpeedEntries[7] = {
    {"&1   (fast)", "tbrXYSpeed1", "Shift+F1", "mnuIconSpeedGauge1", 1},
    {"&2", "tbrXYSpeed2", "Shift+F2", "mnuIconSpeedGauge2", 2},
    {"&3", "tbrXYSpeed3", "Shift+F3", "mnuIconSpeedGauge3", 3},
    {"&4", "tbrXYSpeed4", "Shift+F4", "mnuIconSpeedGauge4", 4},
    {"&5   (slow)", "tbrXYSpeed5", "Shift+F5", "mnuIconSpeedGauge5", 5},
    {"-", nullptr, nullptr, nullptr, 0},
    {"&Turbo", "tbrXYSpeed0", "Shift+F10", "mnuIconSpeedGauge0", 0},
};

// The value is separate from both position and name. Stretch to Fit is named tbrXYView0 and sits
// at position 6, but passes -1, the view type that SetZoomProperties treats as stretched.
const DropDownEntry kViewEntries[7] = {
    {"Maintain Aspect Ratio  | &1x Zoom", "tbrXYView1", "1", "mnuIconZoom1", 1},
    {"Maintain Aspect Ratio  | &2x Zoom", "tbrXYView2", "2", "mnuIconZoom2", 2},
    {"Maintain Aspect Ratio  | &4x Zoom", "tbrXYView4", "4", "mnuIconZoom4", 4},
    {"Maintain Aspect Ratio  | &8x Zoom", "tbrXYView8", "8", "mnuIconZoom8", 8},
    {"Maintain Aspect Ratio  | &10&0% View", "tbrXYView100", "0", "mnuIconZoom100", 100},
    {"-", nullptr, nullptr, nullptr, 0},
    {"Stretch to &Fit", "tbrXYView0", "F", "mnuIconZoom0", -1},
};

// Index of the items that may be blanked and restored.
int blankableIndex(const QString& name)
{
    // The numbers repeat positions in kTools. Moving an item there means changing them here, in
    // the switch of ShowToolbarItem and in tbrXY_Open.
    static const struct { const char* name; int index; } kBlankable[] = {
        {"tbrXYFollowUpperSurfaceOfLine", 6}, {"tbrXYFollowLowerSurfaceOfLine", 7},
        {"tbrXYLeftToRight", 8},              {"tbrXYRightToLeft", 9},
        {"tbrXYSetDigitizingSpeed", 11},      {"tbrXYDeletePoint", 14},
        {"tbrXYPauseAutomaticDigitizing", 15}};
    for (const auto& b : kBlankable)
        if (name == QLatin1String(b.name))
            return b.index;
    // Both callers take -1 as nothing to do, so the name of an item that cannot be blanked is
    // ignored without an error.
    return -1;
}

} // namespace

// Builds the items and the two menus, hangs the menus on the Speed and View items, adds everything
// to the toolbar, and then connects the menus. The steps after addActions need the items to be in
// the toolbar already.
void formXY::tbrXY_Open(toolbarXY* sender)
{
    // A toolbar that already has actions counts as built. Without this test a second call would
    // add the items again.
    if (!sender->actions().isEmpty())
        return;
    // The Options items without a picture of their own get the blank one, so
    // the menu's texts line up.
    const QIcon blank = Picture("mnuIconBlank");
    for (QAction* a : {mnuXYPointAssignmentMethod(), mnuXYManualPointAssignment(), mnuXYBarGraphType(),
                       mnuXYLineFollowSide(), mnuXYLineFollowDirection(), mnuXYAutomaticXIncrements(),
                       mnuXYSetDigitizingResolution(), mnusubXYScannerUnit2(), mnusubXYScannerUnit3(),
                       mnusubXYScannerUnit4(), mnusubXYScannerUnit5(), mnusubXYScannerUnit6(),
                       mnusubXYScannerUnit7(), mnusubXYScannerUnit8(), mnusubXYScannerUnit9(),
                       mnuXYSetDataEraserSize(), mnusubXYEraser10(), mnusubXYEraser25(), mnusubXYEraser50()})
        a->setIcon(blank);

    // Built apart and appended at the end, so a failed build leaves no items.
    QList<QAction*> items = toolbarparts::BuildItems<Tool>(sender, kTools);
    QMenu* speed = toolbarparts::BuildDropDown(this, kSpeedEntries);
    QMenu* view = toolbarparts::BuildDropDown(this, kViewEntries);
    // Kept so that MenuUpdateToolbarDropDown can reach the entries later. If it runs for a known
    // command while the menu is still null, it throws.
    dropdownMenuSpeed = speed;
    dropdownMenuView = view;
    // Positions 11 and 12 are the Speed and View items of kTools.
    items[11]->setMenu(speed);
    items[12]->setMenu(view);
    // These are the four separators in kTools. As disabled actions they cannot be pressed.
    for (int i : {5, 10, 13, 16})
        items[i]->setEnabled(false);
    sender->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sender->addActions(items);
    toolbarparts::NarrowSeparators(sender, items);
    // widgetForAction finds a button only once its action is in the toolbar, so this loop has to
    // follow addActions. InstantPopup opens the menu on a plain press, which suits these two items
    // since they have no command.
    for (int i : {11, 12})
        if (auto* button = qobject_cast<QToolButton*>(sender->widgetForAction(items[i])))
            button->setPopupMode(QToolButton::InstantPopup);
    for (QMenu* menu : {speed, view}) {
        // Captured by value, so one handler serves both menus and still tells
        // tbrXY_DropDownMenuAction which table the entry belongs to.
        QAction* owner = menu == speed ? items[11] : items[12];
        connect(menu, &QMenu::triggered, this, [this, sender, owner](QAction* entry) {
            Busy b(this);
            tbrXY_DropDownMenuAction(sender, owner, entry);
        });
    }
}

namespace {
// Runs the work of a toolbar press under the guard. The QPointer turns null when the window is
// destroyed, so a cancel that comes after a command has deleted the window finds nothing to close.
template <class F>
void guardedPress(formXY* w, const char* location, F&& body)
{
    QPointer<formXY> self(w);
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [self] {
        if (self)
            self->CloseFormXY();
    };
    modGlobalMethods::guard(QString::fromLatin1(location), std::forward<F>(body), opt);
}
} // namespace

// Finds the pressed item in kTools by object name and calls its command on this window.
void formXY::tbrXY_Action(toolbarXY*, QAction* item)
{
    guardedPress(this, "formXY: tbrXY_Action", [&] {
        // A disabled Options menu blocks the whole toolbar; the drop-down handler makes the same
        // test.
        if (!item || !mnuXYOptions()->isEnabled())
            return;
        for (const Tool& t : kTools) {
            if (item->objectName() != QLatin1String(t.name))
                continue;
            if (t.command)
                (this->*t.command)();
            // Names in kTools are unique, so the search ends at the first match, whether or not
            // that item has a command. This leaves only the guarded body.
            return;
        }
    });
}

// The toolbar item selects the table and the menu item selects the entry in it. An entry that is
// not in that table does nothing.
void formXY::tbrXY_DropDownMenuAction(toolbarXY*, QAction* item, QAction* menuItem)
{
    guardedPress(this, "formXY: tbrXY_DropDownMenuAction", [&] {
    if (!item || !menuItem || !mnuXYOptions()->isEnabled())
        return;
    const QString entry = menuItem->objectName();
    if (item->objectName() == QLatin1String("tbrXYSetDigitizingSpeed")) {
        // The separator has a null name, which would compare equal to an empty object name, so the
        // name is tested before the comparison.
        for (const DropDownEntry& e : kSpeedEntries)
            if (e.name && entry == QLatin1String(e.name)) {
                // The value is passed on, not the position: Turbo is the seventh row and passes 0.
                mnuXYSetDigitizingSpeedMethod(e.value);
                return;
            }
    } else if (item->objectName() == QLatin1String("tbrXYSetMainImageView")) {
        for (const DropDownEntry& e : kViewEntries)
            if (e.name && entry == QLatin1String(e.name)) {
                mnuXYSetMainImageViewMethod(e.value);
                return;
            }
    }
    });
}

// ---------------------------------------------------------------- items by mode

void formXY::HideToolbarItem(const QString& name)
{
    // The action stays in the toolbar, blank and disabled, rather than being removed, so the
    // positions counted from kTools still hold.
    const int i = blankableIndex(name);
    if (i < 0)
        return;
    QAction* a = ToolItem(i);
    a->setIcon(QIcon());
    a->setText(QString());
    a->setToolTip(QString());
    a->setEnabled(false);
}

// Undoes HideToolbarItem: caption and tooltip come back from kTools, while the picture is chosen
// from the current settings. Calling it on an item that is already visible therefore also
// refreshes its picture after a change of side, direction or speed.
void formXY::ShowToolbarItem(const QString& name)
{
    const int i = blankableIndex(name);
    if (i < 0)
        return;
    using namespace modSettingsXY;
    QAction* a = ToolItem(i);
    switch (i) {
    // For these four items the picture whose name ends in a is used when the item matches the
    // current setting: side 1 is Upper and 2 Lower, direction 1 is left to right and 2 right to
    // left.
    case 6: a->setIcon(Picture(iXYLineSide == 1 ? "mnuIconPAMUpper32a" : "mnuIconPAMUpper32")); break;
    case 7: a->setIcon(Picture(iXYLineSide == 2 ? "mnuIconPAMLower32a" : "mnuIconPAMLower32")); break;
    case 8: a->setIcon(Picture(iXYLineDirection == 1 ? "mnuIconDirLeft32a" : "mnuIconDirLeft32")); break;
    case 9: a->setIcon(Picture(iXYLineDirection == 2 ? "mnuIconDirRight32a" : "mnuIconDirRight32")); break;
    case 11:
        // Speed 3 gives the name mnuIconSpeedGauge332. A speed outside 0 to 5 leaves the picture
        // as it was, which after HideToolbarItem means none.
        if (iXYSpeed >= 0 && iXYSpeed <= 5)
            a->setIcon(QIcon(MenuTree::pictureByName(
                (QStringLiteral("mnuIconSpeedGauge") + QString::number(iXYSpeed) + QStringLiteral("32")).toLatin1().constData())));
        break;
    case 14: a->setIcon(Picture("mnuIconRestore32")); break;
    case 15: a->setIcon(Picture("mnuIconPause32")); break;
    }
    a->setText(QString::fromLatin1(kTools[i].caption));
    a->setToolTip(QString::fromLatin1(kTools[i].tag));
    a->setEnabled(true);
}

// Takes its order as text and compares it whole, so a command with other spacing, or one ending in
// False, matches nothing and is ignored.
void formXY::MenuUpdateToolbarDropDown(const QString& command)
{
    // The entry number is a position in the menu, separator included. That is why it jumps from 4
    // to 6 for Turbo and Stretch to Fit, and why the order of kSpeedEntries and kViewEntries must
    // not change alone.
    static const struct { const char* command; bool speed; int entry; const char* icon; } kChecks[] = {
        {"tbrXYSpeed1.Checked = True", true, 0, "mnuIconSpeedGauge132"},
        {"tbrXYSpeed2.Checked = True", true, 1, "mnuIconSpeedGauge232"},
        {"tbrXYSpeed3.Checked = True", true, 2, "mnuIconSpeedGauge332"},
        {"tbrXYSpeed4.Checked = True", true, 3, "mnuIconSpeedGauge432"},
        {"tbrXYSpeed5.Checked = True", true, 4, "mnuIconSpeedGauge532"},
        {"tbrXYSpeed0.Checked = True", true, 6, "mnuIconSpeedGauge032"},
        {"tbrXYView1.Checked = True", false, 0, "mnuIconZoom132"},
        {"tbrXYView2.Checked = True", false, 1, "mnuIconZoom232"},
        {"tbrXYView4.Checked = True", false, 2, "mnuIconZoom432"},
        {"tbrXYView8.Checked = True", false, 3, "mnuIconZoom832"},
        {"tbrXYView100.Checked = True", false, 4, "mnuIconZoom10032"},
        {"tbrXYView0.Checked = True", false, 6, "mnuIconZoom032"}};
    for (const auto& c : kChecks) {
        if (command != QLatin1String(c.command))
            continue;
        QMenu* menu = c.speed ? dropdownMenuSpeed.data() : dropdownMenuView.data();
        if (!menu)
            throw zerr::NilObjectException("toolbar drop-down menu");
        SetChecked(menu->actions().at(c.entry), true);
        // The toolbar button takes the large picture of the checked entry, so the current speed or
        // view can be read without opening the menu.
        ToolItem(c.speed ? 11 : 12)->setIcon(Picture(c.icon));
        return;
    }
}
