// formGel: the enable flags of the gel menu items, the switching off and on of the
// three top menus, and the recomputation of the menus and toolbar by stage.
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <iterator>

#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGel.h"

namespace {

// The items with an enable flag, by their slot in modOther::bMenuGel (1 to 45):
// the mnuGel names in character-code order, then the mnusubGel names, then the
// align header last.
const char* const kFlagged[46] = {
    nullptr,
    "mnuGelAnalysisHelp", "mnuGelCopyScreenImage", "mnuGelCopySegment", "mnuGelCurrentSettings",
    "mnuGelCustomerSupport", "mnuGelDeleteAllSegments", "mnuGelDeleteSegment", "mnuGelDistanceMeasuringTool",
    "mnuGelDrawingMethod", "mnuGelExit", "mnuGelExpandGrid", "mnuGelHelp", "mnuGelHideShowSegmentLabels",
    "mnuGelLaneCloneDrawingSettings", "mnuGelLoadSegmentPositions", "mnuGelMWCalculationMethod", "mnuGelOptions",
    "mnuGelSaveGelData", "mnuGelSaveIntensityCalibrationData", "mnuGelSaveSegmentPositions",
    "mnuGelSegmentCloneDrawingSettings", "mnuGelSegmentLabelPositions", "mnuGelSetDigitizingSpeed",
    "mnuGelSetMainImageView", "mnuGelSetScreenColors", "mnuGelSlideSegments",
    "mnusubGelAdjustHorizontalSpacingOfLanes", "mnusubGelAdjustHorizontalSpacingOfSegments",
    "mnusubGelAdjustNumberOfLanes", "mnusubGelAdjustNumberOfSegmentColumns", "mnusubGelAdjustNumberOfSegmentRows",
    "mnusubGelAdjustVerticalSpacingOfSegments", "mnusubGelCloneDrawingMode", "mnusubGelSpeed0", "mnusubGelSpeed1",
    "mnusubGelStandardDrawingMode", "mnusubGelToClipboard", "mnusubGelToFile", "mnusubGelView0", "mnusubGelView1",
    "mnusubGelView100", "mnusubGelView2", "mnusubGelView4", "mnusubGelView8",
    "mnuGelAlignSegments",
};

// Finds an item's slot by a plain scan of kFlagged and returns 0 when the name has no flag. Slot 0
// is never a real item, so callers can use the result directly as a yes or no: "mnuGelCopySegment"
// gives 3, a separator such as "mnuGelSep1" gives 0.
int flagSlot(QStringView name)
{
    // The scan starts at 1 because slot 0 holds a null pointer, which must not be compared as a
    // string.
    for (int i = 1; i <= 45; ++i)
        if (name == QLatin1String(kFlagged[i]))
            return i;
    return 0;
}

// The menubar is one for the run and its items stay put, so each name is looked up
// once; an item that has gone (menubars rebuilt) is looked up again.
QAction* item(const formGel* w, const QString& name)
{
    // The cache is static and keyed by the name alone, so it is shared by all callers whatever
    // window they pass. QPointer turns null by itself when the action is destroyed, which is what
    // triggers the second lookup.
    static QHash<QString, QPointer<QAction>> cache;
    QPointer<QAction>& a = cache[name];
    if (!a)
        a = w->MenuItem(name);
    // A failed lookup throws instead of returning null, so callers can chain setText or setEnabled
    // without a test. The null entry stays in the cache, and the next call for that name tries the
    // lookup again.
    if (!a)
        throw zerr::NilObjectException(name.toStdString());
    return a.data();
}
QAction* item(const formGel* w, const char* name) { return item(w, QString::fromLatin1(name)); }

// When a stage-dependent command is on: in a stage, with boxes, for lanes, for
// segments and dot blots.
enum class When { No, Yes, Boxes, Lanes, Segments };

// One row of the stage table: a menu item, the toolbar button tied to it and the condition for
// each stage. The name must also stand in kFlagged, or MenuUpdateEnabled finds no slot for it and
// the item's state never changes.
struct StageCommand {
    const char* name;
    int tool;  // the toolbar button that follows the item, -1 for none
    When stage[4];  // stages 0, 10, 20, 30
};

// One-letter forms of the conditions, so that a table row reads as four columns.
constexpr When N = When::No, Y = When::Yes, B = When::Boxes, L = When::Lanes, S = When::Segments;

// GelMenuCheck walks this table twice, first switching every row off and then switching on the
// rows whose condition holds in the current stage's column. The tool numbers are positions in the
// toolbar's action list, so inserting or removing a toolbar action shifts them and the numbers
// here must follow.
const StageCommand kStageCommands[] = {
    {"mnuGelCopySegment", 6, {B, N, N, N}},
    {"mnuGelDeleteSegment", 7, {B, N, N, N}},
    {"mnuGelDeleteAllSegments", 8, {B, N, N, N}},
    {"mnuGelSlideSegments", -1, {B, N, N, N}},
    {"mnuGelAlignSegments", -1, {B, N, N, N}},
    {"mnuGelDrawingMethod", -1, {Y, N, N, N}},
    {"mnusubGelStandardDrawingMode", -1, {Y, N, N, N}},
    {"mnusubGelCloneDrawingMode", -1, {Y, N, N, N}},
    {"mnuGelLaneCloneDrawingSettings", -1, {L, N, N, N}},
    {"mnusubGelAdjustNumberOfLanes", -1, {L, N, N, N}},
    {"mnusubGelAdjustHorizontalSpacingOfLanes", -1, {L, N, N, N}},
    {"mnuGelSegmentCloneDrawingSettings", -1, {S, N, N, N}},
    {"mnusubGelAdjustNumberOfSegmentColumns", -1, {S, N, N, N}},
    {"mnusubGelAdjustNumberOfSegmentRows", -1, {S, N, N, N}},
    {"mnusubGelAdjustHorizontalSpacingOfSegments", -1, {S, N, N, N}},
    {"mnusubGelAdjustVerticalSpacingOfSegments", -1, {S, N, N, N}},
    {"mnuGelMWCalculationMethod", -1, {Y, N, N, Y}},
    {"mnuGelSegmentLabelPositions", -1, {Y, N, N, Y}},
    {"mnuGelHideShowSegmentLabels", -1, {Y, N, N, Y}},
    {"mnuGelSetDigitizingSpeed", -1, {Y, Y, N, N}},
    {"mnusubGelSpeed1", -1, {Y, Y, N, N}},
    {"mnusubGelSpeed0", -1, {Y, Y, N, N}},
    {"mnuGelSetMainImageView", 11, {Y, N, N, Y}},
    {"mnusubGelView1", -1, {Y, N, N, Y}},
    {"mnusubGelView2", -1, {Y, N, N, Y}},
    {"mnusubGelView4", -1, {Y, N, N, Y}},
    {"mnusubGelView8", -1, {Y, N, N, Y}},
    {"mnusubGelView100", -1, {Y, N, N, Y}},
    {"mnusubGelView0", -1, {Y, N, N, Y}},
    {"mnuGelDistanceMeasuringTool", 13, {Y, N, N, Y}},
    {"mnuGelExpandGrid", -1, {N, N, N, Y}},
    {"mnuGelSetScreenColors", -1, {Y, N, Y, Y}},
    {"mnuGelCurrentSettings", -1, {Y, N, Y, Y}},
    {"mnuGelCopyScreenImage", -1, {Y, N, Y, Y}},
    {"mnuGelSaveGelData", -1, {N, N, N, Y}},
    {"mnusubGelToClipboard", 0, {N, N, N, Y}},
    {"mnusubGelToFile", 1, {N, N, N, Y}},
    {"mnuGelSaveSegmentPositions", 4, {B, N, N, N}},
    {"mnuGelLoadSegmentPositions", 3, {Y, N, N, N}},
    {"mnuGelAnalysisHelp", 15, {Y, N, Y, Y}},
    {"mnuGelCustomerSupport", -1, {Y, N, Y, Y}},
};

// Judges a condition against the current box count and scan mode at the moment of the call.
// Nothing watches those values, so a change to either shows in the menus only after GelMenuCheck
// has run again.
bool applies(When w)
{
    switch (w) {
    case When::No: return false;
    case When::Yes: return true;
    case When::Boxes: return modGel::iGelNum > 0;
    case When::Lanes: return modSettingsGel::iGelScanMode == 1;
    case When::Segments: return modSettingsGel::iGelScanMode == 2 || modSettingsGel::iGelScanMode == 3;
    }
    return false;
}

QIcon picture(const char* name) { return QIcon(MenuTree::pictureByName(name)); }

} // namespace

// ---------------------------------------------------------------- enable flags

void formGel::MenuUpdateEnabled(const QString& command)
{
    // "<item>.Enabled = True|False", matched as a whole.
    static const QString kFalse = QStringLiteral(".Enabled = False"), kTrue = QStringLiteral(".Enabled = True");
    // Splits the command at its first dot. For "mnuGelExit.Enabled = False" the dot is at 10, the
    // name before it has slot 10 and the rest equals kFalse, so bMenuGel[10] becomes false. A dot
    // at position 0 or no dot at all leaves the flags alone, as does a different spelling or
    // spacing of the rest.
    const int dot = command.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QStringView rest = QStringView(command).mid(dot);
        const bool off = rest == kFalse;
        if (off || rest == kTrue)
            if (const int slot = flagSlot(QStringView(command).left(dot)))
                modOther::bMenuGel[slot] = !off;
    }
    // The flags are put on the menu even when the command matched nothing, so every call refreshes
    // all 45 items and not just the one named.
    Event_EnableMenuItems();
}

// Copies the flags in modOther::bMenuGel onto the menu actions. The flags are the master copy: an
// action enabled or disabled directly is overwritten by the next call.
void formGel::Event_EnableMenuItems()
{
    // Without a menubar the flags are still kept in modOther::bMenuGel and reach the items on the
    // first call after it exists.
    if (!menubar_)
        return;
    for (int i = 1; i <= 45; ++i)
        item(this, kFlagged[i])->setEnabled(modOther::bMenuGel[i]);
}

// Answers from the stored flag, not from the action, so it works before the menubar is built. An
// item without a slot has no flag to switch it off and counts as enabled.
bool formGel::MenuEnabled(const QString& name) const
{
    const int slot = flagSlot(name);
    return slot == 0 || modOther::bMenuGel[slot];
}

// Only these three flags change; the other 42 keep their values. GelMenuOn can therefore bring the
// menus back as they were without a recomputation by GelMenuCheck.
void formGel::GelMenuOff()
{
    MenuUpdateEnabled(QStringLiteral("mnuGelOptions.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = False"));
}

void formGel::GelMenuOn()
{
    MenuUpdateEnabled(QStringLiteral("mnuGelOptions.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
}

// ---------------------------------------------------------------- check marks

void formGel::GelMenuClear()
{
    // The cast keeps a null pointer null, so the test after it covers a window without a menubar.
    auto* tree = static_cast<MenuTree*>(menubar_);
    if (!tree)
        return;
    // Unchecks the entries of each top menu and the entries one level below them, and goes no
    // deeper. A checkable item placed further down would keep its mark from one recomputation to
    // the next.
    for (int t = 0; t < tree->Count(); ++t) {
        QAction* top = tree->Item(t);
        for (int i = 0; i < MenuTree::Count(top); ++i) {
            QAction* a = MenuTree::Item(top, i);
            SetChecked(a, false);
            for (int j = 0; j < MenuTree::Count(a); ++j)
                SetChecked(MenuTree::Item(a, j), false);
        }
    }
}

// Unchecks the speed and view choices of the toolbar's drop-down menus. The positions are fixed:
// the speed menu needs at least 2 actions and the view menu at least 7, and view position 5 is
// left untouched. A choice added to either menu has to be added to these lists too.
void formGel::GelToolClear()
{
    if (!dropdownMenuSpeed || !dropdownMenuView)
        throw zerr::NilObjectException("the toolbar's drop-down menus are not built");
    const auto speed = dropdownMenuSpeed->actions();
    const auto view = dropdownMenuView->actions();
    for (int i : {0, 1})
        speed.at(i)->setChecked(false);
    for (int i : {0, 1, 2, 3, 4, 6})
        view.at(i)->setChecked(false);
}

// ---------------------------------------------------------------- the recomputation

void formGel::GelMenuCheck()
{
    // The whole recomputation depends on its order: marks are cleared first, captions set, all
    // stage commands switched off, the current stage's switched on, then visibility and check
    // marks. An exception midway goes to the guard and leaves the later steps undone.
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: GelMenuCheck"), [&] {
        // A window made but not opened has no toolbar and drop-down menus yet (the Open
        // event builds them): nothing to mark until then.
        if (!menubar_ || !dropdownMenuSpeed || !dropdownMenuView)
            return;
        // Both clears must come before the marks set at the end, since those only add marks and
        // never remove the previous choice.
        GelMenuClear();
        GelToolClear();
        const int stage = modGel::iGelProgressFlag;
        const QString one = modGel::cGelModeText1, many = modGel::cGelModeText2;
        // In stage 30 the label items and the save caption say "Segment" whatever the mode; in
        // other stages they use the mode word. The copy, delete, slide and align captions use the
        // mode words in all stages.
        const QString label = stage == 30 ? QStringLiteral("Segment") : one;
        const QList<QAction*> tools = tbrGel()->actions();
        // Turns a toolbar position into its action and throws on a position outside the list, so
        // that a toolbar shorter than expected ends in a reported error instead of an invalid
        // access.
        auto tool = [&](int i) -> QAction* {
            if (i < 0 || i >= tools.size())
                throw zerr::OutOfBoundsException("toolbar item index");
            return tools.at(i);
        };

        // Captions and help tags carry the mode word.
        item(this, "mnuGelCopySegment")->setText(QStringLiteral("&Copy Current ") + one);
        tool(6)->setToolTip(QStringLiteral("Copy Current ") + one);
        item(this, "mnuGelDeleteSegment")->setText(QStringLiteral("&Delete Current ") + one);
        tool(7)->setToolTip(QStringLiteral("Delete Current ") + one);
        item(this, "mnuGelDeleteAllSegments")->setText(QStringLiteral("Dele&te All ") + many);
        tool(8)->setToolTip(QStringLiteral("Delete All ") + many);
        item(this, "mnuGelSlideSegments")->setText(QStringLiteral("Slid&e All ") + many + QStringLiteral("..."));
        item(this, "mnuGelAlignSegments")->setText(QStringLiteral("&Align ") + many);
        item(this, "mnuGelDrawingMethod")->setText(one + QStringLiteral(" Dra&wing Method"));
        item(this, "mnuGelSegmentLabelPositions")->setText(label + QStringLiteral(" Label &Positions"));
        // The caption names what the next click will do, not the present state: with the labels
        // hidden it offers "Show". The Y position line caption below follows the same rule.
        item(this, "mnuGelHideShowSegmentLabels")
            ->setText((bHideSegLabel ? QStringLiteral("S&how ") : QStringLiteral("&Hide ")) + label
                      + QStringLiteral(" Labels"));
        item(this, "mnuGelHideShowYPositionLines")
            ->setText(bHideYPosition ? QStringLiteral("Show &Y Position Lines")
                                     : QStringLiteral("Hide &Y Position Lines"));
        item(this, "mnuGelSaveSegmentPositions")->setText(QStringLiteral("Sa&ve ") + label
                                                           + QStringLiteral(" Positions..."));
        tool(4)->setToolTip(QStringLiteral("Save ") + label + QStringLiteral(" Positions"));
        item(this, "mnuGelLoadSegmentPositions")->setText(QStringLiteral("&Load ") + one
                                                           + QStringLiteral(" Positions..."));
        tool(3)->setToolTip(QStringLiteral("Load ") + one + QStringLiteral(" Positions"));

        // Every stage-dependent command off, then the stage's own on.
        for (const StageCommand& c : kStageCommands) {
            MenuUpdateEnabled(QString::fromLatin1(c.name) + QStringLiteral(".Enabled = False"));
            // A row with -1 has no button, and tool(-1) would throw.
            if (c.tool >= 0)
                tool(c.tool)->setEnabled(false);
        }
        // Hidden in every stage first; only the stage 0 branch below can show it again, so it
        // stays hidden in stages 10 and 20.
        item(this, "mnuGelSaveIntensityCalibrationData")->setVisible(false);
        // Picks the table column for the stage. An unknown stage gives -1, and then every command
        // in the table stays off.
        const int column = stage == 0 ? 0 : stage == 10 ? 1 : stage == 20 ? 2 : stage == 30 ? 3 : -1;
        // While toolsSuspended_ is set the commands stay off as well, but captions, visibility and
        // check marks are still brought up to date.
        if (column >= 0 && !toolsSuspended_)
            for (const StageCommand& c : kStageCommands)
                if (applies(c.stage[column])) {
                    // Example: in stage 0 the row for "mnuGelCopySegment" asks for boxes. With
                    // iGelNum 0 the item and button 6 stay off; with iGelNum 1 both come on.
                    MenuUpdateEnabled(QString::fromLatin1(c.name) + QStringLiteral(".Enabled = True"));
                    if (c.tool >= 0)
                        tool(c.tool)->setEnabled(true);
                }

        // What each stage shows.
        auto show = [&](const char* name, bool on) { item(this, name)->setVisible(on); };
        // Only stages 0 and 30 set the full list of visible items. Stage 10 shows just the speed
        // item and stage 20 changes nothing more, so there the drawing items keep the visibility
        // they had while the table has already disabled them.
        const bool clone = modGel::iGelDrawMethod == 2;
        const int scan = modSettingsGel::iGelScanMode;
        if (stage == 0 || stage == 30) {
            const bool drawing = stage == 0;
            for (const char* name : {"mnuGelCopySegment", "mnuGelDeleteSegment", "mnuGelDeleteAllSegments",
                                     "mnuGelSlideSegments", "mnuGelAlignSegments", "mnuGelSep1",
                                     "mnuGelDrawingMethod", "mnuGelSep2", "mnuGelSaveSegmentPositions",
                                     "mnuGelLoadSegmentPositions"})
                show(name, drawing);
            // Of the two clone settings items at most one is visible: lanes for scan mode 1,
            // segments for 2 or 3, and neither unless the drawing method is 2. The table enables
            // them by scan mode alone, so the drawing method acts only on visibility.
            show("mnuGelLaneCloneDrawingSettings", drawing && scan == 1 && clone);
            show("mnuGelSegmentCloneDrawingSettings", drawing && (scan == 2 || scan == 3) && clone);
            for (const char* name : {"mnuGelMWCalculationMethod", "mnuGelHideShowYPositionLines", "mnuGelExpandGrid"})
                show(name, !drawing);
            show("mnuGelSetDigitizingSpeed", drawing);
            show("mnuGelSaveIntensityCalibrationData",
                 drawing && (modGel::iGelBackCorrection == 5 || modGel::iGelBackCorrection == 6));
        } else if (stage == 10) {
            show("mnuGelSetDigitizingSpeed", true);
        }

        // The choices in force.
        auto check = [&](const char* name) { SetChecked(item(this, name), true); };
        // Each switch marks one entry of its group at most. A value outside the cases marks none,
        // and the group then stays unmarked because GelMenuClear has already run.
        switch (modGel::iGelDrawMethod) {
        case 1: check("mnusubGelStandardDrawingMode"); break;
        case 2: check("mnusubGelCloneDrawingMode"); break;
        default: break;
        }
        switch (modGel::iMWCalcMethod) {
        case 1: check("mnusubGelPropToLogMW"); break;
        case 2: check("mnusubGelPropToMW"); break;
        case 3: check("mnusubGelPropTo1LogMW"); break;
        case 4: check("mnusubGelPropTo1MW"); break;
        default: break;
        }
        switch (modSettingsGel::iGelLabelPositions) {
        case 1: check("mnusubGelLabelPositionInside"); break;
        case 2: check("mnusubGelLabelPositionLeft"); break;
        case 3: check("mnusubGelLabelPositionRight"); break;
        default: break;
        }
        // Ties a setting's value to its menu entry, its toolbar drop-down command and the picture
        // shown on the menu header.
        struct Choice {
            int value;
            const char* entry;
            const char* command;
            const char* icon;
        };
        static const Choice kSpeeds[] = {{0, "mnusubGelSpeed0", "tbrGelSpeed0", "mnuIconSpeedGauge0"},
                                         {1, "mnusubGelSpeed1", "tbrGelSpeed1", "mnuIconSpeedGauge3"}};
        // The last view is stored as -1, although its entry is named with 0; a stored 0 matches no
        // row.
        static const Choice kViews[] = {{1, "mnusubGelView1", "tbrGelView1", "mnuIconZoom1"},
                                        {2, "mnusubGelView2", "tbrGelView2", "mnuIconZoom2"},
                                        {4, "mnusubGelView4", "tbrGelView4", "mnuIconZoom4"},
                                        {8, "mnusubGelView8", "tbrGelView8", "mnuIconZoom8"},
                                        {100, "mnusubGelView100", "tbrGelView100", "mnuIconZoom100"},
                                        {-1, "mnusubGelView0", "tbrGelView0", "mnuIconZoom0"}};
        // Marks the same choice in the menu and the toolbar drop-down and gives the header its
        // picture. With iGelViewType 4 it checks "mnusubGelView4", sends "tbrGelView4.Checked =
        // True" and sets "mnuIconZoom4". A value without a row marks nothing and leaves the
        // header's old picture in place.
        auto choose = [&](const auto& choices, int value, const char* header) {
            for (const Choice& c : choices)
                if (c.value == value) {
                    check(c.entry);
                    MenuUpdateToolbarDropDown(QString::fromLatin1(c.command) + QStringLiteral(".Checked = True"));
                    item(this, header)->setIcon(picture(c.icon));
                    return;
                }
        };
        choose(kSpeeds, modSettingsGel::iGelSpeed, "mnuGelSetDigitizingSpeed");
        choose(kViews, modSettingsGel::iGelViewType, "mnuGelSetMainImageView");
    }, opt);
}
