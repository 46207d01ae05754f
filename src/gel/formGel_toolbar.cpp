// formGel: the toolbar's sixteen items and two drop-down menus, the check marks on
// those menus, the presses that reach the window's commands, and the drawing
// panel's values for the drawing method.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <span>

#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "menus/MenuTree.h"
#include "menus/ToolbarParts.h"
#include "menus/toolbarGel.h"
#include "resources/Pictures.h"

namespace {

using toolbarparts::DropDownEntry;
using toolbarparts::Picture;

// Builds the toolbar from constant tables and routes its presses to the window's commands.
// tbrGel_Open creates the items and the speed and view menus once; afterwards a press is matched
// by object name against the same tables, and nothing runs while the Options menu is off.
// MenuUpdateToolbarDropDown works the other way, turning a text command into a check mark and a
// new button picture. Positions 10 and 11 of kTools are written out as numbers in several places,
// so the table's order must hold. SetToolbarControlValues, called at the end of PBDrawMain, brings
// the tool panels in line with the stage.
struct Tool {
    // Compared with the pressed action's objectName in tbrGel_Action, so it has to be unique
    // within the table.
    const char* name;
    const char* caption;
    const char* tag;
    const char* icon;
    void (formGel::*command)();  // nullptr: no command of its own
};

// Index order is relied on by the menu recomputation.
const Tool kTools[16] = {
    {"tbrGelToClipboard", "Copy", "Copy Gel Data to Clipboard", "mnuIconCopy32", &formGel::mnuGelToClipboardMethod},
    {"tbrGelToFile", "Save", "Save Gel Data", "mnuIconSave32", &formGel::mnuGelToFileMethod},
    {"tbrGelSep1", "", "", "mnuIconSepTool32", nullptr},
    {"tbrGelLoadSegmentPositions", "Positions", "Load Lane/Segment Positions", "mnuIconOpenSegPos32",
     &formGel::mnuGelLoadSegmentPositionsMethod},
    {"tbrGelSaveSegmentPositions", "Positions", "Save Lane/Segment Positions", "mnuIconSaveSegPos32",
     &formGel::mnuGelSaveSegmentPositionsMethod},
    {"tbrGelSep2", "", "", "mnuIconSepTool32", nullptr},
    {"tbrGelCopySegment", "Copy", "Copy Current Lane/Segment", "mnuIconCopySegment32",
     &formGel::mnuGelCopySegmentMethod},
    {"tbrGelDeleteSegment", "Delete", "Delete Current Lane/Segment", "mnuIconDeleteSegment32",
     &formGel::mnuGelDeleteSegmentMethod},
    {"tbrGelDeleteAllSegments", "Delete All", "Delete All Lanes/Segments", "mnuIconDeleteAllSegments32",
     &formGel::mnuGelDeleteAllSegmentsMethod},
    {"tbrGelSep3", "", "", "mnuIconSepTool32", nullptr},
    {"tbrGelSetDigitizingSpeed", "Speed", "Digitizing Speed", "mnuIconSpeedGauge332", nullptr},
    {"tbrGelSetMainImageView", "View", "Main Image View", "mnuIconZoom132", nullptr},
    {"tbrGelSep4", "", "", "mnuIconSepTool32", nullptr},
    {"tbrGelDistanceMeasuringTool", "Measure", "Distance Measuring Tool", "mnuIconRuler32",
     &formGel::mnuGelDistanceMeasuringToolMethod},
    {"tbrGelSep5", "", "", "mnuIconSepTool32", nullptr},
    {"tbrGelAnalysisHelp", "Help", "Gel Analysis Help", "mnuIconHelp32", &formGel::mnuGelAnalysisHelpMethod},
};

// The last column is what mnuGelSetDigitizingSpeedMethod receives: 1 for Standard, 0 for Turbo.
// The rows' order matters too, because kCheckCommands refers to them by position.
const DropDownEntry kSpeedEntries[2] = {
    {"&Standard", "tbrGelSpeed1", "Shift+F1", "mnuIconSpeedGauge3", 1},
    {"&Turbo", "tbrGelSpeed0", "Shift+F10", "mnuIconSpeedGauge0", 0},
};

// The separator takes up position 5, which puts Stretch to Fit at position 6. That entry is named
// tbrGelView0 but hands -1 to mnuGelSetMainImageViewMethod; the zoom entries hand over the number
// in their name.
const DropDownEntry kViewEntries[7] = {
    {"Maintain Aspect Ratio  | &1x Zoom", "tbrGelView1", "1", "mnuIconZoom1", 1},
    {"Maintain Aspect Ratio  | &2x Zoom", "tbrGelView2", "2", "mnuIconZoom2", 2},
    {"Maintain Aspect Ratio  | &4x Zoom", "tbrGelView4", "4", "mnuIconZoom4", 4},
    {"Maintain Aspect Ratio  | &8x Zoom", "tbrGelView8", "8", "mnuIconZoom8", 8},
    {"Maintain Aspect Ratio  | &10&0% View", "tbrGelView100", "0", "mnuIconZoom100", 100},
    {"-", nullptr, nullptr, nullptr, 0},
    {"Stretch to &Fit", "tbrGelView0", "F", "mnuIconZoom0", -1},
};

// The check commands: entry position and button picture of each.
struct CheckCommand {
    // Compared as a whole, spaces included; a command that differs in one character is ignored.
    const char* command;
    // True picks the speed menu and toolbar item 10, false the view menu and item 11.
    bool speed;
    // Index into the menu's actions, separators counted.
    int position;
    // Goes on the toolbar button that owns the menu, not on the menu entry.
    const char* icon;
};
// Positions follow kSpeedEntries and kViewEntries, so moving a row there means changing it here.
// For example, tbrGelView0 has position 6, since five zooms and the separator come before it.
const CheckCommand kCheckCommands[8] = {
    {"tbrGelSpeed1.Checked = True", true, 0, "mnuIconSpeedGauge332"},
    {"tbrGelSpeed0.Checked = True", true, 1, "mnuIconSpeedGauge032"},
    {"tbrGelView1.Checked = True", false, 0, "mnuIconZoom132"},
    {"tbrGelView2.Checked = True", false, 1, "mnuIconZoom232"},
    {"tbrGelView4.Checked = True", false, 2, "mnuIconZoom432"},
    {"tbrGelView8.Checked = True", false, 3, "mnuIconZoom832"},
    {"tbrGelView100.Checked = True", false, 4, "mnuIconZoom10032"},
    {"tbrGelView0.Checked = True", false, 6, "mnuIconZoom032"},
};

} // namespace

void formGel::tbrGel_Open(toolbarGel* sender)
{
    // A toolbar that already has actions is left alone, so a second call neither doubles the items
    // nor connects the menus again.
    if (!sender || !sender->actions().isEmpty())
        return;
    // The Options submenus without a picture of their own get the blank one, so the
    // menu's texts line up.
    for (const char* name : {"mnuGelAlignSegments", "mnuGelDrawingMethod", "mnuGelLaneCloneDrawingSettings",
                             "mnuGelSegmentCloneDrawingSettings", "mnuGelMWCalculationMethod",
                             "mnuGelSegmentLabelPositions"})
        if (QAction* a = MenuItem(QString::fromLatin1(name)))
            a->setIcon(Picture("mnuIconBlank"));

    // Built apart and appended at the end, so a failed build leaves no items.
    QList<QAction*> items = toolbarparts::BuildItems<Tool>(sender, kTools);
    QMenu* speed = toolbarparts::BuildDropDown(this, kSpeedEntries);
    QMenu* view = toolbarparts::BuildDropDown(this, kViewEntries);
    // Check marks are set later by MenuUpdateToolbarDropDown, which needs checkable entries;
    // separators are left out.
    for (QMenu* m : {speed, view})
        for (QAction* a : m->actions())
            a->setCheckable(!a->isSeparator());
    // Kept for MenuUpdateToolbarDropDown, which throws as long as these pointers are null.
    dropdownMenuSpeed = speed;
    dropdownMenuView = view;
    // Items 10 and 11 are the Speed and View rows of kTools. Their command is null, as the choice
    // is made in the menu.
    items[10]->setMenu(speed);
    items[11]->setMenu(view);
    // The positions of the five tbrGelSep rows in kTools; disabled, they cannot be pressed.
    for (int i : {2, 5, 9, 12, 14})
        items[i]->setEnabled(false);
    sender->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sender->addActions(items);
    toolbarparts::NarrowSeparators(sender, items);
    // widgetForAction finds a button only once the action is on the toolbar, so this has to follow
    // addActions. InstantPopup opens the menu on a plain press; these items have no command that a
    // press could run.
    for (int i : {10, 11})
        if (auto* button = qobject_cast<QToolButton*>(sender->widgetForAction(items[i])))
            button->setPopupMode(QToolButton::InstantPopup);
    // The lambda keeps the owning item, because the handler tells speed from view by that item's
    // name. Busy is held for as long as the handler runs.
    for (QMenu* menu : {speed, view}) {
        QAction* owner = menu == speed ? items[10] : items[11];
        connect(menu, &QMenu::triggered, this, [this, sender, owner](QAction* entry) {
            Busy b(this);
            tbrGel_DropDownMenuAction(sender, owner, entry);
        });
    }
}

// Looks the command up in kCheckCommands, checks the menu entry and gives the owning button the
// matching picture. For tbrGelView4 that is entry 2 of the view menu and the picture
// mnuIconZoom432 on item 11. Commands outside the table do nothing.
void formGel::MenuUpdateToolbarDropDown(const QString& command)
{
    for (const CheckCommand& c : kCheckCommands) {
        if (command != QLatin1String(c.command))
            continue;
        QMenu* menu = c.speed ? dropdownMenuSpeed.data() : dropdownMenuView.data();
        // Reached only for a command from the table, so a call before tbrGel_Open raises an error
        // instead of being lost.
        if (!menu)
            throw zerr::NilObjectException("the toolbar's drop-down menus are not built");
        SetChecked(menu->actions().at(c.position), true);
        const QList<QAction*> tools = tbrGel()->actions();
        const int button = c.speed ? 10 : 11;
        // The menus and the toolbar's own items are separate; a toolbar with too few items keeps
        // its pictures.
        if (button < tools.size())
            tools.at(button)->setIcon(Picture(c.icon));
        return;
    }
}

// Finds the row whose name equals the pressed action's objectName and calls its member function
// through the guard, which takes care of failures.
void formGel::tbrGel_Action(toolbarGel*, QAction* pressed)
{
    modGlobalMethods::guard(QStringLiteral("formGel: tbrGel_Action"), [&] {
        if (!pressed)
            return;
        // Silent while a modal step has the Options menu off.
        const QAction* options = MenuItem(QStringLiteral("mnuGelOptions"));
        if (!options || !options->isEnabled())
            return;
        for (const Tool& t : kTools)
            if (pressed->objectName() == QLatin1String(t.name)) {
                // Separators and the two menu buttons match a row as well, but end here without
                // effect.
                if (t.command)
                    (this->*t.command)();
                return;
            }
    }, gelGuardOptions(this));
}

// Handles a choice from either drop-down menu: the owning button decides which table is searched,
// and the entry's name then yields the value for the command.
void formGel::tbrGel_DropDownMenuAction(toolbarGel*, QAction* button, QAction* entry)
{
    modGlobalMethods::guard(QStringLiteral("formGel: tbrGel_DropDownMenuAction"), [&] {
        if (!button || !entry)
            return;
        // The same gate as in tbrGel_Action, repeated because menu entries arrive by their own
        // signal and do not pass through that method.
        const QAction* options = MenuItem(QStringLiteral("mnuGelOptions"));
        if (!options || !options->isEnabled())
            return;
        const bool speed = button->objectName() == QLatin1String("tbrGelSetDigitizingSpeed");
        if (!speed && button->objectName() != QLatin1String("tbrGelSetMainImageView"))
            return;
        // The tables differ in length and so in type; as spans they fit one conditional
        // expression. The null name of the separator row has to be ruled out before the
        // comparison.
        for (const DropDownEntry& e : speed ? std::span<const DropDownEntry>(kSpeedEntries)
                                            : std::span<const DropDownEntry>(kViewEntries))
            if (e.name && entry->objectName() == QLatin1String(e.name)) {
                if (speed)
                    mnuGelSetDigitizingSpeedMethod(e.value);
                else
                    mnuGelSetMainImageViewMethod(e.value);
                return;
            }
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- tool panel values

void formGel::SetToolbarControlValues()
{
    // Stages 0 and 30 have a panel to refresh here; at other stages just the distance unit below
    // is set.
    if (modGel::iGelProgressFlag == 0)
        SetDrawingToolbarValues();
    if (modGel::iGelProgressFlag == 30)
        SetResultsToolbarValues();
    // The stored unit back into the list; a change of row refreshes the read-outs.
    QComboBox* units = PanelGelToolsDistance()->ComboBoxDistanceUnit();
    // Units count from 1 and rows from 0, so unit 1 is row 0. An unset unit of 0 gives -1 and
    // leaves the list alone.
    const int row = modSettingsGel::iGelDistanceUnit - 1;
    if (row >= 0 && row < units->count())
        units->setCurrentIndex(row);
}

// Shows the result buttons to suit iGelCalibrationCurveFlag: 0 shows all with their normal
// pictures, 1 leaves the concentration button and 2 the MW button. Other values change no button's
// visibility.
void formGel::SetResultsToolbarValues()
{
    using namespace Pictures;
    PanelGelToolsResultsx* r = PanelGelToolsResults();
    const std::initializer_list<QWidget*> all = {r->ButtonResultsSaveClip(), r->ButtonResultsSaveFile(),
                                                 r->ButtonResultsExpand(), r->ButtonResultsNormalize(),
                                                 r->ButtonResultsConcent(), r->ButtonResultsMW(),
                                                 r->ButtonResultsBack(), r->ButtonResultsHelp()};
    switch (iGelCalibrationCurveFlag) {
    case 0:
        r->ButtonResultsConcent()->setBackdrop(btnGelResultsConcent());
        r->ButtonResultsMW()->setBackdrop(btnGelResultsMW());
        for (QWidget* b : all)
            b->show();
        break;
    case 1:
    case 2: {
        // Only the shown curve's own button stays: a second press hides the curve.
        Canvas* own = iGelCalibrationCurveFlag == 1 ? r->ButtonResultsConcent() : r->ButtonResultsMW();
        own->setBackdrop(iGelCalibrationCurveFlag == 1 ? btnGelResultsConcent2() : btnGelResultsMW2());
        for (QWidget* b : all)
            b->setVisible(b == own);
        break;
    }
    default: break;
    }
    // Set whatever the curve flag is, so the picture is already right when the hidden button comes
    // back.
    r->ButtonResultsNormalize()->setBackdrop(modGel::bNormalizeFlag ? btnGelResultsNormalize2()
                                                                    : btnGelResultsNormalize());
}

// Drawing method 1 hides the clone fields, method 2 shows them and loads the offsets stored for
// the scan mode; with another value the panel stays as it is.
void formGel::SetDrawingToolbarValues()
{
    PanelGelToolsDrawx* p = PanelGelToolsDraw();
    if (modGel::iGelDrawMethod == 1) {
        p->RadioButtonDrawStandard()->setChecked(true);
        for (QWidget* c : std::initializer_list<QWidget*>{
                 p->LabelCloneFrom(), p->NumericUpDownCloneFrom(), p->LabelNumericUpDownCloneFrom(),
                 p->LabelCloneHoriz(), p->NumericUpDownCloneHoriz(), p->NumericUpDownCloneHorizTextField(),
                 p->LabelCloneVert(), p->NumericUpDownCloneVert(), p->NumericUpDownCloneVertTextField()})
            c->hide();
        return;
    }
    if (modGel::iGelDrawMethod != 2)
        return;
    p->RadioButtonDrawClone()->setChecked(true);
    for (QWidget* c : std::initializer_list<QWidget*>{p->LabelCloneFrom(), p->NumericUpDownCloneFrom(),
                                                      p->LabelNumericUpDownCloneFrom(), p->LabelCloneHoriz(),
                                                      p->NumericUpDownCloneHoriz(),
                                                      p->NumericUpDownCloneHorizTextField()})
        c->show();
    const int scan = modSettingsGel::iGelScanMode;
    // Modes 2 and 3 have a vertical offset besides the horizontal one; mode 1 has the horizontal
    // one alone.
    if (scan == 2 || scan == 3)
        for (QWidget* c : std::initializer_list<QWidget*>{p->LabelCloneVert(), p->NumericUpDownCloneVert(),
                                                          p->NumericUpDownCloneVertTextField()})
            c->show();
    // The member is loaded first and the text is made from it, so the two agree. An unknown mode
    // leaves without touching either.
    switch (scan) {
    case 1: iNumericUpDownCloneHoriz = modSettingsGel::iGelCloneLaneHoriz; break;
    case 2: iNumericUpDownCloneHoriz = modSettingsGel::iGelCloneSegHoriz; break;
    case 3: iNumericUpDownCloneHoriz = modSettingsGel::iGelCloneDotHoriz; break;
    default: return;
    }
    p->NumericUpDownCloneHorizTextField()->setText(myCStr(iNumericUpDownCloneHoriz));
    if (scan == 1)
        return;
    // Modes other than 2 and 3 have returned by now, so anything that is not 2 is 3.
    iNumericUpDownCloneVert = scan == 2 ? modSettingsGel::iGelCloneSegVert : modSettingsGel::iGelCloneDotVert;
    p->NumericUpDownCloneVertTextField()->setText(myCStr(iNumericUpDownCloneVert));
}
