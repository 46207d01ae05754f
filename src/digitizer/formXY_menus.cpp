// formXY: the menu items by name, their enable flags, the handler bindings and
// the check marks that show the settings in force.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <iterator>

#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "menus/MenuTree.h"
#include "menus/toolbarXY.h"

// ---------------------------------------------------------------- accessors

namespace {

// The menubar is one for the run and its items stay put, so a lookup by name is made
// once; an item that has gone is looked up again. (A search of the tree by name for
// every access made the check-state refresh, which runs inside automatic line
// following, mostly a walk of the menubar.)
QAction* cachedItem(const formXY* w, const QString& name)
{
    // Shared by all formXY objects and keyed by name alone; w is used only on a miss. QPointer
    // turns null when its QAction is destroyed, which is how a vanished item is noticed before a
    // dangling pointer could be returned.
    static QHash<QString, QPointer<QAction>> items;
    // operator[] inserts a null entry for a new name. The reference holds only while nothing else
    // is inserted into the hash, so MenuItem must not call back into cachedItem.
    QPointer<QAction>& a = items[name];
    if (!a)
        a = w->MenuItem(name);
    // A lookup that fails stays null in the hash: the caller gets null and the next call searches
    // again.
    return a.data();
}

} // namespace

#define FORMXY_DEFINE_ITEM(n) \
    QAction* formXY::n() const { return cachedItem(this, QStringLiteral(#n)); }
FORMXY_MORE_MENU_ITEMS(FORMXY_DEFINE_ITEM)
#undef FORMXY_DEFINE_ITEM

QuitMenuItem* formXY::mnuXYExitQuit() const
{
    // qobject_cast gives null for a null item as well as for one of another class, so both cases
    // end in the exception below and callers never receive null.
    auto* q = qobject_cast<QuitMenuItem*>(MenuItem(QStringLiteral("mnuXYExitQuit")));
    if (!q)
        throw zerr::NilObjectException("mnuXYExitQuit is not a quit item");
    return q;
}

// ---------------------------------------------------------------- enable flags

namespace {

// Slot in modOther::bMenuXY of each item with an enable flag, in comparing order.
struct Flagged {
    // Compared with the text before the dot in a command, and used as the exception text when the
    // item cannot be found.
    const char* name;
    // Slots run from 1 to 32, one above the row index, so the two must not be exchanged.
    int slot;
    // Points to the accessor and not to the action, since the table is set up before a window or
    // its menus exist.
    QAction* (formXY::*item)() const;
};

// The size is fixed at 32: an extra row fails to compile, while a row removed without lowering the
// number leaves an empty entry whose null accessor Event_EnableMenuItems would call through. Names
// without a row, such as mnusubXYScannerUnit1, have no flag, and an enable command for them
// changes none.
const Flagged kFlagged[32] = {
    {"mnusubXYCenterOfGravitySymbol", 1, &formXY::mnusubXYCenterOfGravitySymbol},
    {"mnusubXYCrosshairPositionMultiPointDrag", 2, &formXY::mnusubXYCrosshairPositionMultiPointDrag},
    {"mnusubXYCrosshairPositionSinglePointClick", 3, &formXY::mnusubXYCrosshairPositionSinglePointClick},
    {"mnusubXYFollowLowerSurfaceOfLine", 4, &formXY::mnusubXYFollowLowerSurfaceOfLine},
    {"mnusubXYLeftToRight", 5, &formXY::mnusubXYLeftToRight},
    {"mnusubXYRightToLeft", 6, &formXY::mnusubXYRightToLeft},
    {"mnusubXYSpeed0", 7, &formXY::mnusubXYSpeed0},
    {"mnusubXYSpeed1", 8, &formXY::mnusubXYSpeed1},
    {"mnusubXYSpeed2", 9, &formXY::mnusubXYSpeed2},
    {"mnusubXYSpeed3", 10, &formXY::mnusubXYSpeed3},
    {"mnusubXYSpeed4", 11, &formXY::mnusubXYSpeed4},
    {"mnusubXYSpeed5", 12, &formXY::mnusubXYSpeed5},
    {"mnusubXYToClipboard", 13, &formXY::mnusubXYToClipboard},
    {"mnusubXYToFile", 14, &formXY::mnusubXYToFile},
    {"mnuXYAdjust", 15, &formXY::mnuXYAdjust},
    {"mnuXYAutomaticXIncrements", 16, &formXY::mnuXYAutomaticXIncrements},
    {"mnuXYClearCurrentxyData", 17, &formXY::mnuXYClearCurrentxyData},
    {"mnuXYClearPauseBars", 18, &formXY::mnuXYClearPauseBars},
    {"mnuXYDelete", 19, &formXY::mnuXYDelete},
    {"mnuXYExit", 20, &formXY::mnuXYExit},
    {"mnuXYExitAutoMode", 21, &formXY::mnuXYExitAutoMode},
    {"mnuXYExitToGraphingScreen", 22, &formXY::mnuXYExitToGraphingScreen},
    {"mnuXYExitToMainMenu", 23, &formXY::mnuXYExitToMainMenu},
    {"mnuXYHelp", 24, &formXY::mnuXYHelp},
    {"mnuXYLoadAxisSetupParameters", 25, &formXY::mnuXYLoadAxisSetupParameters},
    {"mnuXYOptions", 26, &formXY::mnuXYOptions},
    {"mnuXYPause", 27, &formXY::mnuXYPause},
    {"mnuXYSaveCurrentxyData", 28, &formXY::mnuXYSaveCurrentxyData},
    {"mnuXYSetDataLineColor", 29, &formXY::mnuXYSetDataLineColor},
    {"mnuXYSetSymbolSearchWindowSize", 30, &formXY::mnuXYSetSymbolSearchWindowSize},
    {"mnuXYSlideAllAxisSetupIcons", 31, &formXY::mnuXYSlideAllAxisSetupIcons},
    {"mnusubXYFollowUpperSurfaceOfLine", 32, &formXY::mnusubXYFollowUpperSurfaceOfLine},
};

// The leading dot is part of the text because MenuUpdateEnabled cuts the command just before it.
// XYMenuCheck also appends these strings to item names to form whole commands.
const QString kEnabledFalse = QStringLiteral(".Enabled = False");
const QString kEnabledTrue = QStringLiteral(".Enabled = True");

} // namespace

// Records the new state in modOther::bMenuXY first and then pushes the flags to the actions. In
// "mnuXYHelp.Enabled = True" the dot is at index 9, so the name is mnuXYHelp, the rest equals
// kEnabledTrue, and slot 24 becomes true.
void formXY::MenuUpdateEnabled(const QString& command)
{
    // Commands come as "<item>.Enabled = True|False"; only a whole-string match counts.
    const int dot = command.indexOf(QLatin1Char('.'));
    // Rejects a missing dot (-1) as well as an empty name (0).
    if (dot > 0) {
        const QStringView name = QStringView(command).left(dot);
        const QStringView rest = QStringView(command).mid(dot);
        const bool off = rest == kEnabledFalse;
        if (off || rest == kEnabledTrue) {
            for (const Flagged& f : kFlagged) {
                if (name == QLatin1String(f.name)) {
                    modOther::bMenuXY[f.slot] = !off;
                    break;
                }
            }
        }
    }
    // Runs even when the command was not recognized, so any call also brings the actions back in
    // line with their flags.
    Event_EnableMenuItems();
}

// The flags decide: a setEnabled made directly on one of these actions lasts only until the next
// run of this method. A lasting change has to go through bMenuXY.
void formXY::Event_EnableMenuItems()
{
    // The flagged items as found the last time (the menubar is one for the run).
    static QPointer<QAction> items[std::size(kFlagged)];
    for (std::size_t i = 0; i < std::size(kFlagged); ++i) {
        const Flagged& f = kFlagged[i];
        // True on the first run and again after the action has been destroyed.
        if (!items[i])
            items[i] = (this->*f.item)();
        // By now the rows before the missing one have been applied; the later ones keep their old
        // state.
        if (!items[i])
            throw zerr::NilObjectException(f.name);
        items[i]->setEnabled(modOther::bMenuXY[f.slot]);
    }
}

// Switches off the five top-level menus only. The flags of the entries inside them stay as they
// are, so XYMenuOn has nothing to restore there.
void formXY::XYMenuOff()
{
    MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuXYPause.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuXYHelp.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuXYExit.Enabled = False"));
}

// Not an exact reverse of XYMenuOff: Delete and Pause come back only if tool item 14 is enabled,
// and otherwise keep the flags they had. The toolbar must be filled before that item is read,
// hence the check in between.
void formXY::XYMenuOn()
{
    MenuUpdateEnabled(QStringLiteral("mnuXYOptions.Enabled = True"));
    // The Delete Point button speaks for both the Delete and the Pause menu.
    if (tbrXY()->actions().isEmpty())
        tbrXY_Open(tbrXY());
    if (ToolItem(14)->isEnabled()) {
        MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
        MenuUpdateEnabled(QStringLiteral("mnuXYPause.Enabled = True"));
    }
    MenuUpdateEnabled(QStringLiteral("mnuXYHelp.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuXYExit.Enabled = True"));
}

// ---------------------------------------------------------------- bindings

void formXY::AddMenuHandlers()
{
    // The window is the context of every connection: when it goes, its bindings go.
    auto bind = [this](QAction* item, bool (formXY::*handler)()) {
        // handler is captured by value because bind has returned long before the signal fires. The
        // Busy object lives until the lambda ends, also when the handler throws, and the handler's
        // bool result is dropped. A second call of AddMenuHandlers on the same window would add a
        // second set of connections and run each handler twice per click.
        connect(item, &QAction::triggered, this, [this, handler] {
            Busy b(this);
            (this->*handler)();
        });
    };
// The semicolon belongs to the macro because the command list puts nothing between its entries.
#define FORMXY_BIND(n) bind(MenuItem(QStringLiteral(#n)), &formXY::_##n##_Action);
    FORMXY_MENU_COMMANDS(FORMXY_BIND)
#undef FORMXY_BIND
    // A menu about to open shows the flags as they stand.
    for (QAction* top : {mnuXYOptions(), mnuXYDelete(), mnuXYPause(), mnuXYHelp(), mnuXYExit()})
        if (QMenu* m = top->menu())
            connect(m, &QMenu::aboutToShow, this, [this] {
                // Event_EnableMenuItems can throw, and Qt does not support exceptions leaving a
                // slot for its event loop, so the call goes through guard.
                modGlobalMethods::guard(QStringLiteral("formXY: Event_EnableMenuItems"),
                                        [this] { Event_EnableMenuItems(); });
            });
}

// ---------------------------------------------------------------- check marks

void formXY::XYMenuClear()
{
    // Goes two levels deep: the entries of the five menus and the entries of their submenus. A
    // mark nested deeper would survive the clearing.
    for (const char* top : {"mnuXYOptions", "mnuXYDelete", "mnuXYPause", "mnuXYHelp", "mnuXYExit"}) {
        QAction* menu = cachedItem(this, QString::fromLatin1(top));
        const int n = MenuTree::Count(menu);
        for (int i = 0; i < n; ++i) {
            QAction* item = MenuTree::Item(menu, i);
            SetChecked(item, false);
            const int m = MenuTree::Count(item);
            for (int j = 0; j < m; ++j)
                SetChecked(MenuTree::Item(item, j), false);
        }
    }
}

namespace {
QIcon picture(const char* name) { return QIcon(MenuTree::pictureByName(name)); }
} // namespace

// Expects a filled toolbar, which XYMenuCheck sees to beforehand. The picture names ending in 32
// are the neutral state; XYMenuCheck then sets the 32a ones for the side and direction in force.
void formXY::XYToolClear()
{
    ToolItem(6)->setIcon(picture("mnuIconPAMUpper32"));
    ToolItem(7)->setIcon(picture("mnuIconPAMLower32"));
    ToolItem(8)->setIcon(picture("mnuIconDirLeft32"));
    ToolItem(9)->setIcon(picture("mnuIconDirRight32"));
    for (QMenu* menu : {dropdownMenuSpeed.data(), dropdownMenuView.data()}) {
        if (!menu)
            throw zerr::NilObjectException("toolbar drop-down menu");
        const auto entries = menu->actions();
        // Position 5 is passed over. at() does not accept an index past the end, so both
        // drop-downs must hold at least seven entries.
        for (int i : {0, 1, 2, 3, 4, 6})
            SetChecked(entries.at(i), false);
    }
}

// Rebuilds marks, toolbar pictures, enable flags and exit entries from the current settings. The
// steps after the clearing only ever set marks to true, so without XYMenuClear and XYToolClear the
// marks of earlier settings would remain. A point method, speed or view outside the known values
// leaves its group unmarked.
void formXY::XYMenuCheck()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: XYMenuCheck"), [&] {
        using namespace modSettingsXY;
        // The toolbar is built when the window opens; a window used before that gets it now.
        if (tbrXY()->actions().isEmpty())
            tbrXY_Open(tbrXY());
        XYMenuClear();
        XYToolClear();

        // Point assignment, manual method, bar type.
        if (iXYPointMethod == 1 && iXYLineSide == 1)
            SetChecked(mnusubXYUpperSurfaceOfLine(), true);
        if (iXYPointMethod == 1 && iXYLineSide == 2)
            SetChecked(mnusubXYLowerSurfaceOfLine(), true);
        if (iXYPointMethod == 2)
            SetChecked(mnusubXYVariableSurfaceOfLine(), true);
        if (iXYPointMethod == 3)
            SetChecked(mnusubXYBothSurfacesMidLine(), true);
        // Methods 1 and 2 differ only in the entry they mark; method 3 sets the same three flags
        // the opposite way. Any other value leaves those flags untouched.
        if (iXYManualMethod == 1 || iXYManualMethod == 2) {
            SetChecked(iXYManualMethod == 1 ? mnusubXYCrosshairPositionSinglePointClick()
                                            : mnusubXYCrosshairPositionMultiPointDrag(),
                       true);
            MenuUpdateEnabled(QStringLiteral("mnuXYSetDataLineColor.Enabled = False"));
            MenuUpdateEnabled(QStringLiteral("mnuXYSetSymbolSearchWindowSize.Enabled = False"));
            MenuUpdateEnabled(QStringLiteral("mnuXYAutomaticXIncrements.Enabled = True"));
        }
        if (iXYManualMethod == 3) {
            SetChecked(mnusubXYCenterOfGravitySymbol(), true);
            MenuUpdateEnabled(QStringLiteral("mnuXYSetDataLineColor.Enabled = True"));
            MenuUpdateEnabled(QStringLiteral("mnuXYSetSymbolSearchWindowSize.Enabled = True"));
            MenuUpdateEnabled(QStringLiteral("mnuXYAutomaticXIncrements.Enabled = False"));
        }
        // The digitizing mode is not consulted, so bar entries are marked from the same values as
        // line entries: method 1 with side 1 marks mnusubXYUpperSurfaceOfLine, mnusubXYUpwardBars
        // and, further down, mnusubXYFollowUpperSurfaceOfLine.
        if (iXYPointMethod == 1 && iXYLineSide == 1)
            SetChecked(mnusubXYUpwardBars(), true);
        if (iXYPointMethod == 1 && iXYLineSide == 2)
            SetChecked(mnusubXYDownwardBars(), true);
        if (iXYPointMethod == 2)
            SetChecked(mnusubXYUpAndDownBars(), true);

        // Line side, direction, increments.
        if (iXYLineSide == 1) {
            // Depends on the side alone, so with point method 2 the menu and toolbar still show
            // which surface is current.
            SetChecked(mnusubXYFollowUpperSurfaceOfLine(), true);
            ToolItem(6)->setIcon(picture("mnuIconPAMUpper32a"));
        }
        if (iXYLineSide == 2) {
            SetChecked(mnusubXYFollowLowerSurfaceOfLine(), true);
            ToolItem(7)->setIcon(picture("mnuIconPAMLower32a"));
        }
        if (iXYLineDirection == 1) {
            SetChecked(mnusubXYLeftToRight(), true);
            ToolItem(8)->setIcon(picture("mnuIconDirLeft32a"));
        }
        if (iXYLineDirection == 2) {
            SetChecked(mnusubXYRightToLeft(), true);
            ToolItem(9)->setIcon(picture("mnuIconDirRight32a"));
        }
        if (iXYAutoIncrements == 1)
            SetChecked(mnusubXYIncrementsOn(), true);
        if (iXYAutoIncrements == 2)
            SetChecked(mnusubXYIncrementsOff(), true);

        // Resolution.
        const int res = modXY::iXYResolution;
        // The value completes the entry's name, 7 giving mnusubXYScannerUnit7. The range test
        // keeps a value such as 0 from asking for an entry that is not in the menu list.
        if (res >= 1 && res <= 10)
            SetChecked(cachedItem(this, QStringLiteral("mnusubXYScannerUnit%1").arg(res)), true);

        // Speed and view: the entry, the toolbar drop-down, the submenu's picture.
        if (iXYSpeed >= 0 && iXYSpeed <= 5) {
            const QString n = QString::number(iXYSpeed);
            SetChecked(cachedItem(this, QStringLiteral("mnusubXYSpeed") + n), true);
            // The toolbar drop-down has entries of its own, so the mark is set there a second
            // time; speed 3 sends "tbrXYSpeed3.Checked = True".
            MenuUpdateToolbarDropDown(QStringLiteral("tbrXYSpeed%1.Checked = True").arg(n));
            // The temporary from toLatin1 lives until the end of the full expression, so the
            // pointer from constData is valid during the pictureByName call but must not be stored
            // for later.
            mnuXYSetDigitizingSpeed()->setIcon(
                QIcon(MenuTree::pictureByName(("mnuIconSpeedGauge" + n).toLatin1().constData())));
        }
        // The suffix is kept beside the type because the two differ in one row: view type -1
        // belongs to mnusubXYView0 and tbrXYView0, so the number cannot simply be formatted into
        // the name.
        struct View { int type; const char* suffix; const char* icon; };
        static const View views[] = {{1, "1", "mnuIconZoom1"},       {2, "2", "mnuIconZoom2"},
                                     {4, "4", "mnuIconZoom4"},       {8, "8", "mnuIconZoom8"},
                                     {100, "100", "mnuIconZoom100"}, {-1, "0", "mnuIconZoom0"}};
        for (const View& v : views) {
            if (iXYViewType != v.type)
                continue;
            const QString s = QString::fromLatin1(v.suffix);
            SetChecked(cachedItem(this, QStringLiteral("mnusubXYView") + s), true);
            MenuUpdateToolbarDropDown(QStringLiteral("tbrXYView%1.Checked = True").arg(s));
            mnuXYSetMainImageView()->setIcon(picture(v.icon));
        }

        // Eraser: one of the five squares, else Custom.
        const int w = modXY::iEraserSizeW, h = modXY::iEraserSizeH;
        // Becomes true only for a listed size: 25 by 25 marks mnusubXYEraser25, while 25 by 50,
        // and 30 by 30 too, fall through to Custom.
        bool square = false;
        for (int size : {5, 10, 25, 50, 100})
            if (w == size && h == size) {
                SetChecked(cachedItem(this, QStringLiteral("mnusubXYEraser%1").arg(size)), true);
                square = true;
            }
        if (!square)
            SetChecked(mnusubXYEraserCustom(), true);

        DrawDirectionalArrow();

        // Data commands follow the point count; Shift is only ever switched off here.
        const bool data = modXY::iXYNum >= 1;
        const QString state = data ? kEnabledTrue : kEnabledFalse;
        MenuUpdateEnabled(QStringLiteral("mnuXYSaveCurrentxyData") + state);
        ToolItem(0)->setEnabled(data);
        ToolItem(1)->setEnabled(data);
        MenuUpdateEnabled(QStringLiteral("mnusubXYToClipboard") + state);
        MenuUpdateEnabled(QStringLiteral("mnusubXYToFile") + state);
        MenuUpdateEnabled(QStringLiteral("mnuXYClearCurrentxyData") + state);
        ToolItem(2)->setEnabled(data);
        MenuUpdateEnabled(QStringLiteral("mnuXYAdjust") + state);
        ToolItem(3)->setEnabled(data);
        // Provisional, because the exit block below can override this flag and so has to come
        // later. With points present and polar true, the flag goes on here and off again there.
        MenuUpdateEnabled(QStringLiteral("mnuXYExitToGraphingScreen") + state);
        if (!data)
            ToolItem(4)->setEnabled(false);

        // Exit items: during an automatic run Cmd+X ends the run instead of the window.
        const bool polar = modGeneral::sPolarVar[7] == 1;
        // Only 0 and 1 are handled; another value leaves visibility and shortcuts of the exit
        // entries as they were.
        if (iAutoExitFlag == 0) {
            if (polar) {
                mnuXYExitToGraphingScreen()->setVisible(false);
                MenuUpdateEnabled(QStringLiteral("mnuXYExitToGraphingScreen.Enabled = False"));
                SetKeyboardShortcut(mnuXYExitToGraphingScreen(), QString());
            }
            // With no points and polar false the entry keeps its visibility; its flag was already
            // switched off above.
            if (modXY::iXYNum > 0 && !polar) {
                mnuXYExitToGraphingScreen()->setVisible(true);
                MenuUpdateEnabled(QStringLiteral("mnuXYExitToGraphingScreen.Enabled = True"));
            }
            mnuXYExitToMainMenu()->setVisible(true);
            MenuUpdateEnabled(QStringLiteral("mnuXYExitToMainMenu.Enabled = True"));
            mnuXYExitAutoMode()->setVisible(false);
            MenuUpdateEnabled(QStringLiteral("mnuXYExitAutoMode.Enabled = False"));
            // Cleared before mnuXYExitToMainMenu receives Cmd-X below. Qt treats a shortcut shared
            // by two active actions as ambiguous and triggers neither, so only one of them may
            // hold it at a time.
            SetKeyboardShortcut(mnuXYExitAutoMode(), QString());
            if (!polar)
                SetKeyboardShortcut(mnuXYExitToGraphingScreen(), QStringLiteral("Cmd-G"));
            SetKeyboardShortcut(mnuXYExitToMainMenu(), QStringLiteral("Cmd-X"));
        } else if (iAutoExitFlag == 1) {
            // Both ways out of the window are hidden and disabled while the flag is 1; the next
            // run with flag 0 brings mnuXYExitToMainMenu back.
            mnuXYExitToGraphingScreen()->setVisible(false);
            MenuUpdateEnabled(QStringLiteral("mnuXYExitToGraphingScreen.Enabled = False"));
            mnuXYExitToMainMenu()->setVisible(false);
            MenuUpdateEnabled(QStringLiteral("mnuXYExitToMainMenu.Enabled = False"));
            mnuXYExitAutoMode()->setVisible(true);
            MenuUpdateEnabled(QStringLiteral("mnuXYExitAutoMode.Enabled = True"));
            SetKeyboardShortcut(mnuXYExitToGraphingScreen(), QString());
            // Mirrors the step in the other branch: Cmd-X is released here before
            // mnuXYExitAutoMode takes it.
            SetKeyboardShortcut(mnuXYExitToMainMenu(), QString());
            SetKeyboardShortcut(mnuXYExitAutoMode(), QStringLiteral("Cmd-X"));
        }
    }, opt);
}
