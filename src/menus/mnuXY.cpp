// mnuXY: the digitizer's menus, item by item in display order.
#include "menus/mnuXY.h"

namespace {
using K = MenuTree::Kind;
// Item kinds for the tables below, in rows of kind, name, caption, key and icon name. Sub rows,
// whose names start with mnusub, fill the submenu of the last Hdr row before them; that order is
// the one link between the two.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// Holds the bar without owning it. If the bar is deleted, QPointer sets this to null, where a
// plain pointer would keep the old address.
QPointer<mnuXY> s_instance;
} // namespace

// MenuTree is constructed with the bar's name before the first builder runs, which the builders
// need because they add their menus through its BuildMenu.
mnuXY::mnuXY() : MenuTree("mnuXY")
{
    // Left to right the bar shows Options, Delete, Pause, Help and Exit. A further top menu needs
    // its own builder and a call at the place where it should appear.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

::mnuXY* menus::mnuXY() { return single(s_instance); }

// Numbers in the names stand for the choice. mnusubXYSpeed1 to 5 run from fast to slow and agree
// with their picture and key, so speed 3 has mnuIconSpeedGauge3 and Shift+F3; Turbo is speed 0
// with Shift+F10. In the views, 0 is Stretch to Fit with Cmd+F, while Cmd+0 belongs to
// mnusubXYView100. Scanner units run from 1 to 10 and erasers from 5 to 100, with the custom
// eraser the one without a number.
void mnuXY::Untitled0()
{
    // Marks within a submenu avoid each other: scanner units 1 to 9 mark their own digit, and 10
    // marks its 0 because 1 is taken. Some pictures serve two rows, such as mnuIconPAMUpper for
    // the upper surface in both point assignment and line follow side, and mnuIconCrossGravity for
    // the symbol's center and its search window. Renaming such a picture means changing both rows.
    BuildMenu({
        {Top, "mnuXYOptions", "&Options", "", ""},
        {Hdr, "mnuXYPointAssignmentMethod", "Point Assignment Met&hod", "", ""},
        {Sub, "mnusubXYUpperSurfaceOfLine", "&Upper Surface of Line", "", "mnuIconPAMUpper"},
        {Sub, "mnusubXYLowerSurfaceOfLine", "&Lower Surface of Line", "", "mnuIconPAMLower"},
        {Sub, "mnusubXYVariableSurfaceOfLine", "&Variable Surface of Line", "", "mnuIconPAMVariable"},
        {Sub, "mnusubXYBothSurfacesMidLine", "&Both Surfaces (mid-line)", "", "mnuIconPAMBoth"},
        {Hdr, "mnuXYManualPointAssignment", "&Manual Point Assignment", "", ""},
        {Sub, "mnusubXYCrosshairPositionSinglePointClick", "Crosshair Position (&single point click)", "Cmd+E",
         "mnuIconCrossSingle"},
        {Sub, "mnusubXYCrosshairPositionMultiPointDrag", "Crosshair Position (&multi-point drag)", "Cmd+M",
         "mnuIconCrossMulti"},
        {Sub, "mnusubXYCenterOfGravitySymbol", "Center of Gravit&y (symbol)", "Cmd+Y", "mnuIconCrossGravity"},
        {Hdr, "mnuXYBarGraphType", "Bar Graph T&ype", "", ""},
        {Sub, "mnusubXYUpwardBars", "&Upward Bars", "", "mnuIconBarUp"},
        {Sub, "mnusubXYDownwardBars", "&Downward Bars", "", "mnuIconBarDown"},
        {Sub, "mnusubXYUpAndDownBars", "Up &and Down Bars", "", "mnuIconBarUpDown"},
        {Hdr, "mnuXYLineFollowSide", "Li&ne Follow Side", "", ""},
        {Sub, "mnusubXYFollowUpperSurfaceOfLine", "Follow &Upper Surface of Line", "Cmd+T", "mnuIconPAMUpper"},
        {Sub, "mnusubXYFollowLowerSurfaceOfLine", "Follow &Lower Surface of Line", "Cmd+B", "mnuIconPAMLower"},
        {Hdr, "mnuXYLineFollowDirection", "Line &Follow Direction", "", ""},
        {Sub, "mnusubXYLeftToRight", "&Left to Right", "Cmd+L", "mnuIconDirLeft"},
        {Sub, "mnusubXYRightToLeft", "&Right to Left", "Cmd+R", "mnuIconDirRight"},
        {Hdr, "mnuXYAutomaticXIncrements", "A&utomatic X Increments", "", ""},
        {Sub, "mnusubXYIncrementsOn", "Increments O&N", "", "mnuIconIncrOn"},
        {Sub, "mnusubXYIncrementsOff", "Increments O&FF", "", "mnuIconIncrOff"},
        {Cmd, "mnuXYChangeLineSideAndDirection", "Change Line Side and &Direction", "Cmd+K", "mnuIconChangeDirSide"},
        {Cmd, "mnuXYClearPauseBars", "Clear Pause &Bars", "", "mnuIconClearPause"},
        {Sep, "mnuXYSep1", "-", "", ""},
        {Hdr, "mnuXYSetDigitizingSpeed", "Set Digitizin&g Speed", "", "mnuIconSpeedGauge1"},
        {Sub, "mnusubXYSpeed1", "&1   (fast)", "Shift+F1", "mnuIconSpeedGauge1"},
        {Sub, "mnusubXYSpeed2", "&2", "Shift+F2", "mnuIconSpeedGauge2"},
        {Sub, "mnusubXYSpeed3", "&3", "Shift+F3", "mnuIconSpeedGauge3"},
        {Sub, "mnusubXYSpeed4", "&4", "Shift+F4", "mnuIconSpeedGauge4"},
        {Sub, "mnusubXYSpeed5", "&5   (slow)", "Shift+F5", "mnuIconSpeedGauge5"},
        {SubSep, "mnusubXYSep1a", "-", "", ""},
        {Sub, "mnusubXYSpeed0", "&Turbo", "Shift+F10", "mnuIconSpeedGauge0"},
        {Hdr, "mnuXYSetMainImageView", "Set Main Image &View", "", "mnuIconZoom1"},
        {Sub, "mnusubXYView1", "Maintain Aspect Ratio  |  &1x Zoom", "Cmd+1", "mnuIconZoom1"},
        {Sub, "mnusubXYView2", "Maintain Aspect Ratio  |  &2x Zoom", "Cmd+2", "mnuIconZoom2"},
        {Sub, "mnusubXYView4", "Maintain Aspect Ratio  |  &4x Zoom", "Cmd+4", "mnuIconZoom4"},
        {Sub, "mnusubXYView8", "Maintain Aspect Ratio  |  &8x Zoom", "Cmd+8", "mnuIconZoom8"},
        {Sub, "mnusubXYView100", "Maintain Aspect Ratio  |  &10&0% View", "Cmd+0", "mnuIconZoom100"},
        {SubSep, "mnusubXYSep1b", "-", "", ""},
        {Sub, "mnusubXYView0", "Stretch to &Fit", "Cmd+F", "mnuIconZoom0"},
        {Hdr, "mnuXYSetDigitizingResolution", "Set Digitizing &Resolution", "", ""},
        {Sub, "mnusubXYScannerUnit1", "&1 Scanner Unit", "", "mnuIconResol1"},
        {Sub, "mnusubXYScannerUnit2", "&2 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit3", "&3 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit4", "&4 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit5", "&5 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit6", "&6 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit7", "&7 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit8", "&8 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit9", "&9 Scanner Units", "", ""},
        {Sub, "mnusubXYScannerUnit10", "1&0 Scanner Units", "", "mnuIconResol10"},
        {Hdr, "mnuXYSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
        {Sub, "mnusubXYEraser5", "&5 x 5", "", "mnuIconErase"},
        {Sub, "mnusubXYEraser10", "&10 x 10", "", ""},
        {Sub, "mnusubXYEraser25", "&25 x 25", "", ""},
        {Sub, "mnusubXYEraser50", "50 x 5&0", "", ""},
        {Sub, "mnusubXYEraser100", "100 &x 100", "", "mnuIconEraseBig"},
        {SubSep, "mnusubXYSep1c", "-", "", ""},
        {Sub, "mnusubXYEraserCustom", "&Custom", "", "mnuIconEraseCustom"},
        {Cmd, "mnuXYSetVerticalSearchWindowSize", "Set Vertical Search &Window Size...", "Cmd+W", "mnuIconVertSearch"},
        {Cmd, "mnuXYSetSymbolSearchWindowSize", "Set Symbol Search Window Si&ze...", "", "mnuIconCrossGravity"},
        {Cmd, "mnuXYSetDataLineColor", "Se&t Data Line Color...", "", "mnuIconLineColor"},
        {Sep, "mnuXYSep2", "-", "", ""},
        {Cmd, "mnuXYSetScreenColors", "Set Screen C&olors...", "", "mnuIconColors"},
        {Cmd, "mnuXYRelocateSetupIcons", "Relocate Setup Icons...", "", "mnuIconRelocate"},
        {Cmd, "mnuXYSlideAllAxisSetupIcons", "Sli&de All Axis Setup Icons...", "Cmd+N", "mnuIconSlideXY"},
        {Cmd, "mnuXYCurrentSettingsAndImageInfo", "Current Settings and Image &Info...", "Cmd+I", "mnuIconInfo"},
        {Sep, "mnuXYSep3", "-", "", ""},
        {Cmd, "mnuXYCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", "mnuIconSaveScreen"},
        {Sep, "mnuXYSep4", "-", "", ""},
        {Cmd, "mnuXYAdjust", "&Adjust X Data Spacing...", "", "mnuIconAdjustX"},
        {Hdr, "mnuXYSaveCurrentxyData", "&Save Current (x,y) Data", "", "mnuIconSave"},
        {Sub, "mnusubXYToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
        {Sub, "mnusubXYToFile", "to &File...", "Cmd+S", "mnuIconSave"},
        {Cmd, "mnuXYClearCurrentxyData", "&Clear Current (x,y) Data", "Cmd+D", "mnuIconClear"},
        {Sep, "mnuXYSep5", "-", "", ""},
        {Cmd, "mnuXYSaveAxisSetupParameters", "Save A&xis Setup Parameters...", "", "mnuIconSaveAxis"},
        {Cmd, "mnuXYLoadAxisSetupParameters", "&Load Axis Setup Parameters...", "Cmd+A", "mnuIconOpenAxis"},
        {Quit, "mnuXYExitQuit", "&Quit", "Cmd+Q", ""},
    });
}

// Cmd+Z removes a point here, while in the graph editor it takes back the last point delete. Both
// rows show mnuIconRestore, so neither key nor picture tells the two commands apart.
void mnuXY::Untitled1()
{
    // The Top row mnuXYDelete is also the start of the command name mnuXYDeletePoint, so a search
    // by prefix would find both the menu and its command.
    BuildMenu({
        {Top, "mnuXYDelete", "&Delete", "", ""},
        {Cmd, "mnuXYDeletePoint", "&Delete Preceding Digitized Point", "Cmd+Z", "mnuIconRestore"},
    });
}

// Pausing has a top menu of its own for a single command, which by its caption also switches to
// manual mode. It is separate from mnuXYClearPauseBars in Options, which deals with the bars and
// not with a running pass.
void mnuXY::Untitled2()
{
    // The | in the caption is plain text and part of one command; it doesn't split the row into
    // two items.
    BuildMenu({
        {Top, "mnuXYPause", "&Pause", "", ""},
        {Cmd, "mnuXYPauseAutomaticDigitizing", "&Pause Automatic Digitizing | Switch to Manual Mode", "Cmd+P",
         "mnuIconPause"},
    });
}

// Cmd+? is reserved for the help command on this bar as on the gel and graph bars. Customer
// support has no key, so it is reached through the menu.
void mnuXY::Untitled3()
{
    BuildMenu({
        {Top, "mnuXYHelp", "&Help", "", ""},
        {Cmd, "mnuXYDigitizingHelp", "(x,y) Digitizing &Help...", "Cmd+?", "mnuIconHelp"},
        {Cmd, "mnuXYCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    });
}

// Two of the commands leave the digitizer, for the graphing screen or the main menu.
// mnuXYExitAutoMode, by its caption, ends just the automatic mode, so a handler can't treat each
// name that starts with mnuXYExit as closing the window; mnuXYExitQuit in Options starts the same
// way too.
void mnuXY::Untitled4()
{
    // Cmd+G and Cmd+X are used nowhere else in the bar's five tables. Most letters are already
    // taken by Options, so check a new key there first.
    BuildMenu({
        {Top, "mnuXYExit", "E&xit", "", ""},
        {Cmd, "mnuXYExitToGraphingScreen", "Exit Digitizing... go to &Graphing Screen", "Cmd+G", "mnuIconGraph"},
        {Cmd, "mnuXYExitToMainMenu", "E&xit Digitizing... go to Main Menu", "Cmd+X", "mnuIconMain"},
        {Cmd, "mnuXYExitAutoMode", "E&xit Automatic Mode", "", "mnuIconExit"},
    });
}
