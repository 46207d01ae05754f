// The six menubars item by item: a walk of each built tree against its table
// (place, name, caption, shortcut text and key, icon, kind), names unique, no
// check marks, everything visible, the Quit item last in the first menu.
#include <QImage>
#include <QMenu>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

#include "menus/mnuGel.h"
#include "menus/mnuGraph.h"
#include "menus/mnuHelpGel.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"
#include "menus/mnuXY.h"
#include "resources/Pictures.h"
#include "support/QtPrinters.h"

namespace {

// depth 0 top menu, 1 its entry, 2 a submenu entry; kind T top, H submenu
// header, C command, S separator, Q the Quit item.
struct Row {
    // Rows stand in the order walk() visits items, so the parent of a row is the nearest earlier
    // row with a smaller depth. Moving a row under another header changes what the test expects
    // even when its depth stays the same.
    int depth;
    // Compared with what kindOf() finds on the live action. It also steers the checks in
    // expectTree: S switches the caption check, and Q decides the expected menu role and the count
    // of Quit items.
    char kind;
    // The object name, matched with its exact case. It is also the key for looking the item up
    // from the menubar, so within one table two names may not differ by case alone.
    const char* name;
    // The raw text with its & mnemonic marks, compared character for character, so doubled,
    // leading and trailing blanks count. It is read as UTF-8. The "-" of a separator row is only a
    // marker: the live separator must have empty text.
    const char* caption;
    // The shortcut as text, used twice: it must equal what KeyboardShortcut() reports, and
    // ShortcutKeys() turns it into the expected key sequence. An empty string means the item must
    // have no shortcut.
    const char* shortcut;
    // A picture name for MenuTree::pictureByName(), not a path. An empty string demands an item
    // without an icon, so a picture added in a menu must be entered here too. Several rows may
    // share one picture.
    const char* icon;
};

// 92 rows: 5 top menus, 11 submenu headers, 67 commands, 8 separators and the Quit item. A header
// can carry an icon of its own, here the same picture as one of its commands: the speed header
// shows mnuIconSpeedGauge1, like the command for speed 1. The numbers in names follow the setting,
// not the position, so mnusubXYSpeed0 comes after mnusubXYSpeed5.
const Row kmnuXY[] = {
    {0, 'T', "mnuXYOptions", "&Options", "", ""},
    {1, 'H', "mnuXYPointAssignmentMethod", "Point Assignment Met&hod", "", ""},
    {2, 'C', "mnusubXYUpperSurfaceOfLine", "&Upper Surface of Line", "", "mnuIconPAMUpper"},
    {2, 'C', "mnusubXYLowerSurfaceOfLine", "&Lower Surface of Line", "", "mnuIconPAMLower"},
    {2, 'C', "mnusubXYVariableSurfaceOfLine", "&Variable Surface of Line", "", "mnuIconPAMVariable"},
    {2, 'C', "mnusubXYBothSurfacesMidLine", "&Both Surfaces (mid-line)", "", "mnuIconPAMBoth"},
    {1, 'H', "mnuXYManualPointAssignment", "&Manual Point Assignment", "", ""},
    {2, 'C', "mnusubXYCrosshairPositionSinglePointClick", "Crosshair Position (&single point click)", "Cmd+E", "mnuIconCrossSingle"},
    {2, 'C', "mnusubXYCrosshairPositionMultiPointDrag", "Crosshair Position (&multi-point drag)", "Cmd+M", "mnuIconCrossMulti"},
    {2, 'C', "mnusubXYCenterOfGravitySymbol", "Center of Gravit&y (symbol)", "Cmd+Y", "mnuIconCrossGravity"},
    {1, 'H', "mnuXYBarGraphType", "Bar Graph T&ype", "", ""},
    {2, 'C', "mnusubXYUpwardBars", "&Upward Bars", "", "mnuIconBarUp"},
    {2, 'C', "mnusubXYDownwardBars", "&Downward Bars", "", "mnuIconBarDown"},
    {2, 'C', "mnusubXYUpAndDownBars", "Up &and Down Bars", "", "mnuIconBarUpDown"},
    {1, 'H', "mnuXYLineFollowSide", "Li&ne Follow Side", "", ""},
    {2, 'C', "mnusubXYFollowUpperSurfaceOfLine", "Follow &Upper Surface of Line", "Cmd+T", "mnuIconPAMUpper"},
    {2, 'C', "mnusubXYFollowLowerSurfaceOfLine", "Follow &Lower Surface of Line", "Cmd+B", "mnuIconPAMLower"},
    {1, 'H', "mnuXYLineFollowDirection", "Line &Follow Direction", "", ""},
    {2, 'C', "mnusubXYLeftToRight", "&Left to Right", "Cmd+L", "mnuIconDirLeft"},
    {2, 'C', "mnusubXYRightToLeft", "&Right to Left", "Cmd+R", "mnuIconDirRight"},
    {1, 'H', "mnuXYAutomaticXIncrements", "A&utomatic X Increments", "", ""},
    {2, 'C', "mnusubXYIncrementsOn", "Increments O&N", "", "mnuIconIncrOn"},
    {2, 'C', "mnusubXYIncrementsOff", "Increments O&FF", "", "mnuIconIncrOff"},
    {1, 'C', "mnuXYChangeLineSideAndDirection", "Change Line Side and &Direction", "Cmd+K", "mnuIconChangeDirSide"},
    {1, 'C', "mnuXYClearPauseBars", "Clear Pause &Bars", "", "mnuIconClearPause"},
    {1, 'S', "mnuXYSep1", "-", "", ""},
    {1, 'H', "mnuXYSetDigitizingSpeed", "Set Digitizin&g Speed", "", "mnuIconSpeedGauge1"},
    {2, 'C', "mnusubXYSpeed1", "&1   (fast)", "Shift+F1", "mnuIconSpeedGauge1"},
    {2, 'C', "mnusubXYSpeed2", "&2", "Shift+F2", "mnuIconSpeedGauge2"},
    {2, 'C', "mnusubXYSpeed3", "&3", "Shift+F3", "mnuIconSpeedGauge3"},
    {2, 'C', "mnusubXYSpeed4", "&4", "Shift+F4", "mnuIconSpeedGauge4"},
    {2, 'C', "mnusubXYSpeed5", "&5   (slow)", "Shift+F5", "mnuIconSpeedGauge5"},
    {2, 'S', "mnusubXYSep1a", "-", "", ""},
    {2, 'C', "mnusubXYSpeed0", "&Turbo", "Shift+F10", "mnuIconSpeedGauge0"},
    {1, 'H', "mnuXYSetMainImageView", "Set Main Image &View", "", "mnuIconZoom1"},
    {2, 'C', "mnusubXYView1", "Maintain Aspect Ratio  |  &1x Zoom", "Cmd+1", "mnuIconZoom1"},
    {2, 'C', "mnusubXYView2", "Maintain Aspect Ratio  |  &2x Zoom", "Cmd+2", "mnuIconZoom2"},
    {2, 'C', "mnusubXYView4", "Maintain Aspect Ratio  |  &4x Zoom", "Cmd+4", "mnuIconZoom4"},
    {2, 'C', "mnusubXYView8", "Maintain Aspect Ratio  |  &8x Zoom", "Cmd+8", "mnuIconZoom8"},
    {2, 'C', "mnusubXYView100", "Maintain Aspect Ratio  |  &10&0% View", "Cmd+0", "mnuIconZoom100"},
    {2, 'S', "mnusubXYSep1b", "-", "", ""},
    {2, 'C', "mnusubXYView0", "Stretch to &Fit", "Cmd+F", "mnuIconZoom0"},
    {1, 'H', "mnuXYSetDigitizingResolution", "Set Digitizing &Resolution", "", ""},
    {2, 'C', "mnusubXYScannerUnit1", "&1 Scanner Unit", "", "mnuIconResol1"},
    {2, 'C', "mnusubXYScannerUnit2", "&2 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit3", "&3 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit4", "&4 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit5", "&5 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit6", "&6 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit7", "&7 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit8", "&8 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit9", "&9 Scanner Units", "", ""},
    {2, 'C', "mnusubXYScannerUnit10", "1&0 Scanner Units", "", "mnuIconResol10"},
    {1, 'H', "mnuXYSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
    {2, 'C', "mnusubXYEraser5", "&5 x 5", "", "mnuIconErase"},
    {2, 'C', "mnusubXYEraser10", "&10 x 10", "", ""},
    {2, 'C', "mnusubXYEraser25", "&25 x 25", "", ""},
    {2, 'C', "mnusubXYEraser50", "50 x 5&0", "", ""},
    {2, 'C', "mnusubXYEraser100", "100 &x 100", "", "mnuIconEraseBig"},
    {2, 'S', "mnusubXYSep1c", "-", "", ""},
    {2, 'C', "mnusubXYEraserCustom", "&Custom", "", "mnuIconEraseCustom"},
    {1, 'C', "mnuXYSetVerticalSearchWindowSize", "Set Vertical Search &Window Size...", "Cmd+W", "mnuIconVertSearch"},
    {1, 'C', "mnuXYSetSymbolSearchWindowSize", "Set Symbol Search Window Si&ze...", "", "mnuIconCrossGravity"},
    {1, 'C', "mnuXYSetDataLineColor", "Se&t Data Line Color...", "", "mnuIconLineColor"},
    {1, 'S', "mnuXYSep2", "-", "", ""},
    {1, 'C', "mnuXYSetScreenColors", "Set Screen C&olors...", "", "mnuIconColors"},
    {1, 'C', "mnuXYRelocateSetupIcons", "Relocate Setup Icons...", "", "mnuIconRelocate"},
    {1, 'C', "mnuXYSlideAllAxisSetupIcons", "Sli&de All Axis Setup Icons...", "Cmd+N", "mnuIconSlideXY"},
    {1, 'C', "mnuXYCurrentSettingsAndImageInfo", "Current Settings and Image &Info...", "Cmd+I", "mnuIconInfo"},
    {1, 'S', "mnuXYSep3", "-", "", ""},
    {1, 'C', "mnuXYCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", "mnuIconSaveScreen"},
    {1, 'S', "mnuXYSep4", "-", "", ""},
    {1, 'C', "mnuXYAdjust", "&Adjust X Data Spacing...", "", "mnuIconAdjustX"},
    {1, 'H', "mnuXYSaveCurrentxyData", "&Save Current (x,y) Data", "", "mnuIconSave"},
    {2, 'C', "mnusubXYToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
    {2, 'C', "mnusubXYToFile", "to &File...", "Cmd+S", "mnuIconSave"},
    {1, 'C', "mnuXYClearCurrentxyData", "&Clear Current (x,y) Data", "Cmd+D", "mnuIconClear"},
    {1, 'S', "mnuXYSep5", "-", "", ""},
    {1, 'C', "mnuXYSaveAxisSetupParameters", "Save A&xis Setup Parameters...", "", "mnuIconSaveAxis"},
    {1, 'C', "mnuXYLoadAxisSetupParameters", "&Load Axis Setup Parameters...", "Cmd+A", "mnuIconOpenAxis"},
    {1, 'Q', "mnuXYExitQuit", "&Quit", "Cmd+Q", ""},
    {0, 'T', "mnuXYDelete", "&Delete", "", ""},
    {1, 'C', "mnuXYDeletePoint", "&Delete Preceding Digitized Point", "Cmd+Z", "mnuIconRestore"},
    {0, 'T', "mnuXYPause", "&Pause", "", ""},
    {1, 'C', "mnuXYPauseAutomaticDigitizing", "&Pause Automatic Digitizing | Switch to Manual Mode", "Cmd+P", "mnuIconPause"},
    {0, 'T', "mnuXYHelp", "&Help", "", ""},
    {1, 'C', "mnuXYDigitizingHelp", "(x,y) Digitizing &Help...", "Cmd+?", "mnuIconHelp"},
    {1, 'C', "mnuXYCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    {0, 'T', "mnuXYExit", "E&xit", "", ""},
    {1, 'C', "mnuXYExitToGraphingScreen", "Exit Digitizing... go to &Graphing Screen", "Cmd+G", "mnuIconGraph"},
    {1, 'C', "mnuXYExitToMainMenu", "E&xit Digitizing... go to Main Menu", "Cmd+X", "mnuIconMain"},
    {1, 'C', "mnuXYExitAutoMode", "E&xit Automatic Mode", "", "mnuIconExit"},
};
// 50 rows: 3 top menus, 7 submenu headers, 32 commands, 7 separators and the Quit item. Shortcuts
// belong to one menubar: Cmd+D returns to the digitizing screen here, clears the data in kmnuXY
// and copies a lane or segment in kmnuGel. A row copied between tables therefore needs its
// shortcut looked at again.
const Row kmnuGraph[] = {
    {0, 'T', "mnuGraphOptions", "&Options", "", ""},
    {1, 'C', "mnuGraphUndoMostRecentPointDelete", "&Undo Most Recent Point Delete", "Cmd+Z", "mnuIconRestore"},
    {1, 'S', "mnuGraphSep1", "-", "", ""},
    {1, 'C', "mnuGraphDrawPoints", "Draw P&oints", "Cmd+O", "mnuIconDrawPoints"},
    {1, 'C', "mnuGraphDrawLines", "Draw Li&nes", "Cmd+N", "mnuIconDrawLines"},
    {1, 'C', "mnuGraphDrawPointsAndLines", "Dra&w Points and Lines", "Cmd+B", "mnuIconDrawPointsLines"},
    {1, 'S', "mnuGraphSep2", "-", "", ""},
    {1, 'H', "mnuGraphCursor", "Select C&ursor", "", ""},
    {2, 'C', "mnusubGraphCursorLC", "&Left Cursor", "Cmd+1", "mnuIconCursorL"},
    {2, 'C', "mnusubGraphCursorRC", "&Right Cursor", "Cmd+2", "mnuIconCursorR"},
    {1, 'S', "mnuGraphSep3", "-", "", ""},
    {1, 'H', "mnuGraphXDirection", "&X Direction", "", ""},
    {2, 'C', "mnusubGraphXLowToHigh", "&Low to High", "", "mnuIconLowtoHighX"},
    {2, 'C', "mnusubGraphXHighToLow", "High to Low", "", "mnuIconHightoLowX"},
    {1, 'H', "mnuGraphYDirection", "&Y Direction", "", ""},
    {2, 'C', "mnusubGraphYLowToHigh", "&Low to High", "", "mnuIconLowtoHighY"},
    {2, 'C', "mnusubGraphYHighToLow", "&High to Low", "", "mnuIconHightoLowY"},
    {1, 'C', "mnuGraphScale", "Se&t Scale...", "", "mnuIconScale1"},
    {1, 'C', "mnuGraphAdjust", "&Adjust X Data Spacing...", "", "mnuIconAdjustX"},
    {1, 'S', "mnuGraphSep4", "-", "", ""},
    {1, 'C', "mnuGraphSetGraphColors", "Set Graph &Colors...", "", "mnuIconColors"},
    {1, 'H', "mnuGraphSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
    {2, 'C', "mnusubGraphEraser5", "&5 x 5", "", "mnuIconErase"},
    {2, 'C', "mnusubGraphEraser10", "&10 x 10", "", ""},
    {2, 'C', "mnusubGraphEraser25", "&25 x 25", "", ""},
    {2, 'C', "mnusubGraphEraser50", "5&0 x 50", "", ""},
    {2, 'C', "mnusubGraphEraser100", "100 &x 100", "", "mnuIconEraseBig"},
    {2, 'S', "mnuGraphSep3a", "-", "", ""},
    {2, 'C', "mnusubGraphEraserCustom", "&Custom", "", "mnuIconEraseCustom"},
    {1, 'H', "mnuGraphEditInsertMode", "Edit/&Insert Mode", "", ""},
    {2, 'C', "mnusubGraphKeyboard", "&Keyboard", "", "mnuIconKeyboard"},
    {2, 'C', "mnusubGraphMouse", "&Mouse", "", "mnuIconMouse"},
    {1, 'H', "mnuGraphTemporaryFile", "Temporary &File", "", ""},
    {2, 'C', "mnusubGraphAddCurrentDataPoint", "&Add Current Data Point", "Cmd+T", "mnuIconAddTemp"},
    {2, 'C', "mnusubGraphClearTemporaryData", "Cl&ear Temporary Data", "", "mnuIconClear"},
    {2, 'C', "mnusubGraphCopyTemporaryData", "&Copy Temporary Data to Clipboard", "", "mnuIconCopy"},
    {1, 'S', "mnuGraphSep5", "-", "", ""},
    {1, 'C', "mnuGraphCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", "mnuIconSaveScreen"},
    {1, 'S', "mnuGraphSep6", "-", "", ""},
    {1, 'H', "mnuGraphSavexyData", "&Save (x,y) Data...", "", "mnuIconSave"},
    {2, 'C', "mnusubGraphToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
    {2, 'C', "mnusubGraphToFile", "to &File...", "Cmd+S", "mnuIconSave"},
    {1, 'C', "mnuGraphLoadxyData", "&Load (x,y) Data...", "Cmd+L", "mnuIconOpen"},
    {1, 'Q', "mnuGraphExitQuit", "&Quit", "Cmd+Q", ""},
    {0, 'T', "mnuGraphHelp", "&Help", "", ""},
    {1, 'C', "mnuGraphGraphingHelp", "Graphing &Help...", "Cmd+?", "mnuIconHelp"},
    {1, 'C', "mnuGraphCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    {0, 'T', "mnuGraphExit", "E&xit", "", ""},
    {1, 'C', "mnuGraphExitToDigitizingScreen", "Exit Graph... return to &Digitizing Screen", "Cmd+D", "mnuIconDigitize"},
    {1, 'C', "mnuGraphExitToMainMenu", "E&xit Graph... return to Main Menu", "Cmd+X", "mnuIconMain"},
};
const Row kmnuHelpXY[] = {
    {0, 'T', "mnuHelpXYSetupHelp", "&Setup Help", "", ""},
    {1, 'C', "mnuHelpXYDraggingIcons", "&Dragging Icons", "", ""},
    {1, 'C', "mnuHelpXYCrosshairMovement", "&Crosshair Movement", "", ""},
    {1, 'S', "mnuHelpXYSep1", "-", "", ""},
    {1, 'C', "mnuHelpXYDataLineColor", "D&ata Line Color", "", ""},
    {1, 'C', "mnuHelpXYGridLineColor", "&Grid Line Color", "", ""},
    {1, 'C', "mnuHelpXYLowestXAxisTickMark", "Lo&west X Axis Tick Mark", "", ""},
    {1, 'C', "mnuHelpXYHighestXAxisTickMark", "&Highest X Axis Tick Mark ", "", ""},
    {1, 'C', "mnuHelpXYLowestYAxisTickMark", "L&owest Y Axis Tick Mark", "", ""},
    {1, 'C', "mnuHelpXYHighestYAxisTickMark", "Highest &Y Axis Tick Mark", "", ""},
    {1, 'C', "mnuHelpXYPolarOriginLocation", "&Polar Origin Location", "", ""},
    {1, 'C', "mnuHelpXYPolarrthetaLocation", "Polar (&r,\u019F) Location", "", ""},
    {1, 'S', "mnuHelpXYSep2", "-", "", ""},
    {1, 'C', "mnuHelpXYTiltedGraph", "&Tilted Graph", "", ""},
    {1, 'S', "mnuHelpXYSep3", "-", "", ""},
    {1, 'C', "mnuHelpXYUpperVerticalLimit", "Upper Vertical Li&mit", "", ""},
    {1, 'C', "mnuHelpXYLowerVerticalLimit", "Lower Vertical L&imit", "", ""},
    {1, 'C', "mnuHelpXYFlatSpot", "&Flat Spot", "", ""},
    {1, 'C', "mnuHelpXYFlatSpotGrid", "Flat Sp&ot Grid", "", ""},
    {1, 'C', "mnuHelpXYLowerLeftCorner", "&Lower Left Corner", "", ""},
    {1, 'C', "mnuHelpXYUpperRightCorner", "&Upper Right Corner", "", ""},
    {1, 'C', "mnuHelpXYBeginTheScan", "Begi&n Digitizing", "", ""},
    {1, 'C', "mnuHelpXYEndTheScan", "&End Digitizing", "", ""},
    {1, 'C', "mnuHelpXYPauseBars", "Pause &Bars", "", ""},
    {1, 'C', "mnuHelpXYLineSideDivider", "Line Side Di&vider", "", ""},
    {1, 'Q', "mnuHelpXYExitQuit", "&Quit", "Cmd+Q", ""},
    {0, 'T', "mnuHelpXYOptionsHelp", "&Options Help", "", ""},
    {1, 'C', "mnuHelpXYPointAssignmentMethod", "Pont Assigment Met&hod", "", ""},
    {1, 'C', "mnuHelpXYManualPointAssignment", "&Manual Point Assignment", "", ""},
    {1, 'C', "mnuHelpXYBarGraphType", "&Bar Graph Type", "", ""},
    {1, 'C', "mnuHelpXYLineFollowSide", "Li&ne Follow Side", "", ""},
    {1, 'C', "mnuHelpXYLineFollowDirection", "Line &Follow Direction", "", ""},
    {1, 'C', "mnuHelpXYAutomaticXIncrements", "A&utomatic X Increments", "", ""},
    {1, 'C', "mnuHelpXYChangeLineSideAndDirection", "Change Line Side and &Direction", "", ""},
    {1, 'C', "mnuHelpXYClearPauseBars", "Clear Pause Bars", "", ""},
    {1, 'S', "mnuHelpXYSep4", "-", "", ""},
    {1, 'C', "mnuHelpXYSetDigitizingSpeed", "Set Di&gitizing Speed", "", ""},
    {1, 'C', "mnuHelpXYSetMainImageView", "Set Main Image &View", "", ""},
    {1, 'C', "mnuHelpXYSetDigitizingResolution", "Set Digitizing &Resolution", "", ""},
    {1, 'C', "mnuHelpXYSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
    {1, 'C', "mnuHelpXYSetVerticalSearchWindowSize", "Set Vertical Search &Window Size", "", ""},
    {1, 'C', "mnuHelpXYSetSymbolSearchWindowSize", "Set Symbol Search Window Si&ze", "", ""},
    {1, 'C', "mnuHelpXYSetDataLineColor", "Se&t Data Line Color", "", ""},
    {1, 'S', "mnuHelpXYSep5", "-", "", ""},
    {1, 'C', "mnuHelpXYSetScreenColors", "Set Screen C&olors", "", ""},
    {1, 'C', "mnuHelpXYRelocateSetupIcons", "Relocate Setup Icons", "", ""},
    {1, 'C', "mnuHelpXYSlideAllAxisSetupIcons", "Slide All Axis Setu&p Icons", "", ""},
    {1, 'C', "mnuHelpXYCurrentSettingsAndImageInfo", "Current Settings and Image &Info", "", ""},
    {1, 'S', "mnuHelpXYSep6", "-", "", ""},
    {1, 'C', "mnuHelpXYCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", ""},
    {1, 'S', "mnuHelpXYSep7", "-", "", ""},
    {1, 'C', "mnuHelpXYAdjustXDataSpacing", "&Adjust X Data Spacing", "", ""},
    {1, 'C', "mnuHelpXYSaveCurrentxyData", "Save Current (x,&y) Data", "", ""},
    {1, 'C', "mnuHelpXYClearCurrentxyData", "&Clear Current (x,y) Data", "", ""},
    {1, 'C', "mnuHelpXYSaveAxisSetupParameters", "Save A&xis Setup Parameters", "", ""},
    {1, 'C', "mnuHelpXYLoadAxisSetupParameters", "&Load Axis Setup Parameters", "", ""},
    {0, 'T', "mnuHelpXYDigitizingHelp", "&Digitizing Help", "", ""},
    {1, 'C', "mnuHelpXYDigitizingData", "&Digitizing Data", "", ""},
    {1, 'C', "mnuHelpXYHelpfulDigitizingHints", "&Helpful Digitizing Hints", "", ""},
    {1, 'C', "mnuHelpXYAccuracyOfDigitizedData", "&Accuracy of Digitized Data", "", ""},
};
// 40 rows: 2 top menus, 29 commands, 8 separators and the Quit item, again without submenus or
// icons. In "Dra&w Points & Lines " the second & stands before a blank and the text ends in one;
// both are part of the expected caption.
const Row kmnuHelpGraph[] = {
    {0, 'T', "mnuHelpGraphOptionsHelp", "&Options Help", "", ""},
    {1, 'C', "mnuHelpGraphUndoMostRecentPointDelete", "&Undo Most Recent Point Delete", "", ""},
    {1, 'S', "mnuHelpGraphSep1", "-", "", ""},
    {1, 'C', "mnuHelpGraphDrawPoints", "Draw &Points", "", ""},
    {1, 'C', "mnuHelpGraphDrawLines", "Draw &Lines", "", ""},
    {1, 'C', "mnuHelpGraphDrawPointsAndLines", "Dra&w Points & Lines ", "", ""},
    {1, 'S', "mnuHelpGraphSep2", "-", "", ""},
    {1, 'C', "mnuHelpGraphCursor", "Select C&ursor", "", ""},
    {1, 'S', "mnuHelpGraphSep3", "-", "", ""},
    {1, 'C', "mnuHelpGraphXDirection", "&X Direction", "", ""},
    {1, 'C', "mnuHelpGraphYDirection", "&Y Direction", "", ""},
    {1, 'C', "mnuHelpGraphScale", "Se&t Scale", "", ""},
    {1, 'C', "mnuHelpGraphAdjustXDataSpacing", "&Adjust X Data Spacing", "", ""},
    {1, 'S', "mnuHelpGraphSep4", "-", "", ""},
    {1, 'C', "mnuHelpGraphSetScreenColors", "Set Graph &Colors", "", ""},
    {1, 'C', "mnuHelpGraphSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
    {1, 'C', "mnuHelpGraphEditInsertMode", "Edit/&Insert Mode", "", ""},
    {1, 'C', "mnuHelpGraphTemporaryFile", "&Temporary File", "", ""},
    {1, 'S', "mnuHelpGraphSep5", "-", "", ""},
    {1, 'C', "mnuHelpGraphCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", ""},
    {1, 'S', "mnuHelpGraphSep6", "-", "", ""},
    {1, 'C', "mnuHelpGraphSavexyData", "Sa&ve (x,y) Data", "", ""},
    {1, 'C', "mnuHelpGraphLoadxyData", "L&oad (x,y) Data", "", ""},
    {1, 'Q', "mnuHelpGraphExitQuit", "&Quit", "Cmd+Q", ""},
    {0, 'T', "mnuHelpGraphButtonsHelp", "&Buttons Help", "", ""},
    {1, 'C', "mnuHelpGraphLeftCursorRightCursor", "&Left Cursor / Right Cursor", "", ""},
    {1, 'C', "mnuHelpGraphCursorMovement", "&Cursor Movement", "", ""},
    {1, 'S', "mnuHelpGraphSep7", "-", "", ""},
    {1, 'C', "mnuHelpGraphEdit", "&Edit", "", ""},
    {1, 'C', "mnuHelpGraphInsert", "&Insert", "", ""},
    {1, 'C', "mnuHelpGraphDelete", "&Delete", "", ""},
    {1, 'S', "mnuHelpGraphSep8", "-", "", ""},
    {1, 'C', "mnuHelpGraphEraseData", "E&rase", "", ""},
    {1, 'C', "mnuHelpGraphSortData", "&Sort Data", "", ""},
    {1, 'C', "mnuHelpGraphExpand", "Ex&pand Data", "", ""},
    {1, 'C', "mnuHelpGraphArea", "&Area", "", ""},
    {1, 'C', "mnuHelpGraphAdjustXSpacing", "Adjust &X Data Spacing", "", ""},
    {1, 'C', "mnuHelpGraphSmooth", "S&mooth", "", ""},
    {1, 'C', "mnuHelpGraphDerivative", "Deri&vative", "", ""},
    {1, 'C', "mnuHelpGraphLeastSquares", "Least S&quares", "", ""},
};
// 67 rows: 3 top menus, 9 submenu headers, 48 commands, 6 separators and the Quit item. The
// separator mnuGelSep1b sits inside the view submenu, so its depth is 2 although its name looks
// like those of the first level. "Del" is the one shortcut in this table without a modifier.
const Row kmnuGel[] = {
    {0, 'T', "mnuGelOptions", "&Options", "", ""},
    {1, 'C', "mnuGelCopySegment", "&Copy Current Lane/Segment", "Cmd+D", "mnuIconCopySegment"},
    {1, 'C', "mnuGelDeleteSegment", "&Delete Current Lane/Segment", "Del", "mnuIconDeleteSegment"},
    {1, 'C', "mnuGelDeleteAllSegments", "Dele&te All Lanes/Segments", "Cmd+T", "mnuIconDeleteAllSegments"},
    {1, 'C', "mnuGelSlideSegments", "Slid&e All Lanes/Segments...", "", "mnuIconSlideGel"},
    {1, 'H', "mnuGelAlignSegments", "&Align Lanes/Segments", "", ""},
    {2, 'C', "mnusubGelAlignLeft", "&Left...", "", "mnuIconSegLeft"},
    {2, 'C', "mnusubGelAlignRight", "&Right...", "", "mnuIconSegRight"},
    {2, 'C', "mnusubGelAlignTop", "&Top...", "", "mnuIconSegTop"},
    {2, 'C', "mnusubGelAlignBottom", "&Bottom...", "", "mnuIconSegBottom"},
    {2, 'C', "mnusubGelAlignWidth", "&Width...", "", "mnuIconSegWidth"},
    {2, 'C', "mnusubGelAlignHeight", "&Height...", "", "mnuIconSegHeight"},
    {1, 'S', "mnuGelSep1", "-", "", ""},
    {1, 'H', "mnuGelDrawingMethod", "Lane/Segment Dra&wing Method", "", ""},
    {2, 'C', "mnusubGelStandardDrawingMode", "&Standard Drawing Mode", "Cmd+A", "mnuIconDrawStandard"},
    {2, 'C', "mnusubGelCloneDrawingMode", "&Clone Drawing Mode", "Cmd+B", "mnuIconDrawClone"},
    {1, 'H', "mnuGelLaneCloneDrawingSettings", "Lane Clo&ne Drawing Settings", "", ""},
    {2, 'C', "mnusubGelAdjustNumberOfLanes", "Adjust &Number of Lanes...", "", "mnuIconAdjNumLanes"},
    {2, 'C', "mnusubGelAdjustHorizontalSpacingOfLanes", "Adjust Horizontal Spacing of Lanes...", "", "mnuIconAdjHoriz"},
    {1, 'H', "mnuGelSegmentCloneDrawingSettings", "Segment Clo&ne Drawing Settings", "", ""},
    {2, 'C', "mnusubGelAdjustNumberOfSegmentColumns", "Adjust Number of Segment &Columns...", "", "mnuIconAdjNumCols"},
    {2, 'C', "mnusubGelAdjustNumberOfSegmentRows", "Adjust Number of Segment &Rows...", "", "mnuIconAdjNumRows"},
    {2, 'C', "mnusubGelAdjustHorizontalSpacingOfSegments", "Adjust &Horizontal Spacing of Segments...", "", "mnuIconAdjHoriz"},
    {2, 'C', "mnusubGelAdjustVerticalSpacingOfSegments", "Adjust &Vertical Spacing of Segments...", "", "mnuIconAdjVert"},
    {1, 'S', "mnuGelSep2", "-", "", ""},
    {1, 'H', "mnuGelMWCalculationMethod", "MW Calc&ulation Method", "", ""},
    {2, 'C', "mnusubGelPropToLogMW", "Proportional to &Log MW", "", ""},
    {2, 'C', "mnusubGelPropToMW", "Proportional to &MW", "", ""},
    {2, 'C', "mnusubGelPropTo1LogMW", "Proportional to 1 / L&og MW", "", ""},
    {2, 'C', "mnusubGelPropTo1MW", "Proportional to 1 / M&W", "", ""},
    {1, 'H', "mnuGelSegmentLabelPositions", "Lane/Segment Label &Positions", "", ""},
    {2, 'C', "mnusubGelLabelPositionInside", "&Inside", "", "mnuIconLabelIn"},
    {2, 'C', "mnusubGelLabelPositionLeft", "&Left", "", "mnuIconLabelLeft"},
    {2, 'C', "mnusubGelLabelPositionRight", "&Right", "", "mnuIconLabelRight"},
    {1, 'C', "mnuGelHideShowSegmentLabels", "&Hide/Show Lane/Segment Labels", "Cmd+H", "mnuIconShowHide"},
    {1, 'S', "mnuGelSep3", "-", "", ""},
    {1, 'H', "mnuGelSetDigitizingSpeed", "Set Digiti&zing Speed", "", "mnuIconSpeedGauge3"},
    {2, 'C', "mnusubGelSpeed1", "&Standard", "Shift+F1", "mnuIconSpeedGauge3"},
    {2, 'C', "mnusubGelSpeed0", "&Turbo", "Shift+F10", "mnuIconSpeedGauge0"},
    {1, 'H', "mnuGelSetMainImageView", "Set Main Image &View", "", "mnuIconZoom1"},
    {2, 'C', "mnusubGelView1", "Maintain Aspect Ratio  |  &1x Zoom", "Cmd+1", "mnuIconZoom1"},
    {2, 'C', "mnusubGelView2", "Maintain Aspect Ratio  |  &2x Zoom", "Cmd+2", "mnuIconZoom2"},
    {2, 'C', "mnusubGelView4", "Maintain Aspect Ratio  |  &4x Zoom", "Cmd+4", "mnuIconZoom4"},
    {2, 'C', "mnusubGelView8", "Maintain Aspect Ratio  |  &8x Zoom", "Cmd+8", "mnuIconZoom8"},
    {2, 'C', "mnusubGelView100", "Maintain Aspect Ratio  |  &10&0% Zoom", "Cmd+0", "mnuIconZoom100"},
    {2, 'S', "mnuGelSep1b", "-", "", ""},
    {2, 'C', "mnusubGelView0", "Stretch to &Fit", "Cmd+F", "mnuIconZoom0"},
    {1, 'C', "mnuGelDistanceMeasuringTool", "Distance &Measuring Tool", "Cmd+M", "mnuIconRuler"},
    {1, 'C', "mnuGelHideShowYPositionLines", "&Hide/Show Y Position Lines", "Cmd+Y", "mnuIconShowHide"},
    {1, 'C', "mnuGelExpandGrid", "Expand Results &Grid", "Cmd+G", "mnuIconGridExpand"},
    {1, 'C', "mnuGelSetScreenColors", "Set Sc&reen Colors...", "", "mnuIconColors"},
    {1, 'C', "mnuGelCurrentSettings", "Current Settings and Image &Info...", "Cmd+I", "mnuIconInfo"},
    {1, 'S', "mnuGelSep4", "-", "", ""},
    {1, 'C', "mnuGelCopyScreenImage", "Copy Screen Image to Clip&board", "", "mnuIconSaveScreen"},
    {1, 'S', "mnuGelSep5", "-", "", ""},
    {1, 'H', "mnuGelSaveGelData", "&Save Gel Data", "", "mnuIconSave"},
    {2, 'C', "mnusubGelToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
    {2, 'C', "mnusubGelToFile", "to &File...", "Cmd+S", "mnuIconSave"},
    {1, 'C', "mnuGelSaveSegmentPositions", "Save Lane/Segment P&ositions...", "", "mnuIconSaveSegPos"},
    {1, 'C', "mnuGelLoadSegmentPositions", "&Load Lane/Segment Positions...", "Cmd+L", "mnuIconOpenSegPos"},
    {1, 'C', "mnuGelSaveIntensityCalibrationData", "Save Intensit&y Calibration Data...", "", "mnuIconSaveIntensity"},
    {1, 'Q', "mnuGelExitQuit", "&Quit", "Cmd+Cmd+Q", ""},
    {0, 'T', "mnuGelHelp", "&Help", "", ""},
    {1, 'C', "mnuGelAnalysisHelp", "Gel Analysis &Help...", "Cmd+?", "mnuIconHelp"},
    {1, 'C', "mnuGelCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    {0, 'T', "mnuGelExit", "E&xit", "", ""},
    {1, 'C', "mnuGelExitToMainMenu", "E&xit Gel Analysis... go to Main Menu", "Cmd+X", "mnuIconMain"},
};
// 81 rows: 4 top menus, 61 commands, 15 separators and the Quit item. Some captions begin with
// five blanks to look indented under the topic above them, but they are ordinary entries at depth
// 1, not a submenu. Trimming the blanks would flatten that look and fail the comparison.
const Row kmnuHelpGel[] = {
    {0, 'T', "mnuHelpGelSegmentHelp", "&Lane/Segments Help", "", ""},
    {1, 'C', "mnuHelpGelSegmentShapes", "Lane/Segment Sha&pes", "", ""},
    {1, 'C', "mnuHelpGelDrawingSegments", "&Drawing Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelHighlightingSegments", "&Highlighting Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelChangingSegmentCoordinates", "Cha&nging Lane/Segment Coordinates", "", ""},
    {1, 'S', "mnuHelpGelSep1", "-", "", ""},
    {1, 'C', "mnuHelpGelCopyingSegments", "C&opying Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelDeletingSegments", "D&eleting Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelAligningSegments", "&Aligning Lanes/Segments", "", ""},
    {1, 'S', "mnuHelpGelSep2", "-", "", ""},
    {1, 'C', "mnuHelpGelSavingSegmentPositions", "&Saving Lane/Segment Positions", "", ""},
    {1, 'C', "mnuHelpGelLoadingSegmentPositions", "&Loading Lane/Segment Positions", "", ""},
    {1, 'S', "mnuHelpGelSep2a", "-", "", ""},
    {1, 'C', "mnuHelpGelDefiningBackground", "Defining Background", "", ""},
    {1, 'Q', "mnuHelpGelExitQuit", "&Quit", "Cmd+Q", ""},
    {0, 'T', "mnuHelpGelDensityProfileHelp", "&Density Profile Help", "", ""},
    {1, 'C', "mnuHelpGelDensityProfileScreen", "Density Profile &Screen", "", ""},
    {1, 'S', "mnuHelpGelSep3", "-", "", ""},
    {1, 'C', "mnuHelpGelDensityProfileGeneral", "Density Profile  |  &General", "", ""},
    {1, 'C', "mnuHelpGelDensityProfilePeaks", "Density Profile  |  &Peaks", "", ""},
    {1, 'C', "mnuHelpGelDensityProfileBaselines", "Density Profile  |  &Baselines", "", ""},
    {1, 'S', "mnuHelpGelSep4", "-", "", ""},
    {1, 'C', "mnuHelpGelQuantifyPeaksContinue", "&Quantify Peaks / Continue", "", ""},
    {1, 'C', "mnuHelpGelBackupUndo", "Step Back / &Undo", "", ""},
    {1, 'S', "mnuHelpGelSep5", "-", "", ""},
    {1, 'C', "mnuHelpGelAddPeak", "&Add Peak", "", ""},
    {1, 'C', "mnuHelpGelDeletePeak", "&Delete Peak", "", ""},
    {1, 'C', "mnuHelpGelAutoFind", "Auto &Find", "", ""},
    {1, 'C', "mnuHelpGelBaseline", "Set Base&line", "", ""},
    {1, 'C', "mnuHelpGelResolvePeaks", "&Resolve Peaks", "", ""},
    {1, 'C', "mnuHelpGelSavexy", "Save Density Profile as (&x,y) Data", "", ""},
    {1, 'C', "mnuHelpGelSaveImage", "Copy Screen &Image to Clipboard", "", ""},
    {0, 'T', "mnuHelpGelOptionsHelp", "&Options Help", "", ""},
    {1, 'C', "mnuHelpGelCopyCurrentSegments", "&Copy Current Lane/Segment", "", ""},
    {1, 'C', "mnuHelpGelDeleteCurrentSegments", "&Delete Current Lane/Segment", "", ""},
    {1, 'C', "mnuHelpGelDeleteAllSegments", "Dele&te All Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelSlideAllSegments", "Slid&e All Lanes/Segments", "", ""},
    {1, 'C', "mnuHelpGelAlignSegments", "&Align Lanes/Segments", "", ""},
    {1, 'S', "mnuHelpGelSep6", "-", "", ""},
    {1, 'C', "mnuHelpGelDrawingMethod", "Lane/Segment Dra&wing Method", "", ""},
    {1, 'C', "mnuHelpGelSegmentCloneDrawingSettings", "Lane Clo&ne Drawing Settings", "", ""},
    {1, 'S', "mnuHelpGelsep7", "-", "", ""},
    {1, 'C', "mnuHelpGelMWCalculationMethod", "MW Calc&ulation Method", "", ""},
    {1, 'C', "mnuHelpGelSegmentLabelPositions", "Lane/Segment Label &Positions", "", ""},
    {1, 'C', "mnuHelpGelHideShowSegmentLabels", "&Hide/Show Lane/Segment Labels", "", ""},
    {1, 'S', "mnuHelpGelSep8", "-", "", ""},
    {1, 'C', "mnuHelpGelSetDigitizingSpeed", "Set Digiti&zing Speed", "", ""},
    {1, 'C', "mnuHelpGelSetMainImageView", "Set Main Image &View", "", ""},
    {1, 'C', "mnuHelpGelDistanceMeasuringTool", "Distance &Measuring Tool", "", ""},
    {1, 'C', "mnuHelpGelHideShowYPositionLines", "&Hide/Show Y Position Lines", "", ""},
    {1, 'C', "mnuHelpGelExpandReduceResultsGrid", "Expand Results &Grid", "", ""},
    {1, 'C', "mnuHelpGelSetScreenColors", "Set Sc&reen Colors", "", ""},
    {1, 'C', "mnuHelpGelCurrentSettingsAndImageInfo", "Current Settings and Image &Info", "", ""},
    {1, 'S', "mnuHelpGelSep9", "-", "", ""},
    {1, 'C', "mnuHelpGelCopyScreenImage", "Copy Screen Image to Clip&board", "", ""},
    {1, 'S', "mnuHelpGelSep10", "-", "", ""},
    {1, 'C', "mnuHelpGelSaveGelData", "&Save Gel Data", "", ""},
    {1, 'C', "mnuHelpGelSaveSegmentPositions", "Save Lane/Segment P&ositions", "", ""},
    {1, 'C', "mnuHelpGelLoadSegmentPositions", "&Load Lane/Segment Positions", "", ""},
    {1, 'C', "mnuHelpGelSaveIntensityCalibrationData", "Save Intensit&y Calibration Data", "", ""},
    {0, 'T', "mnuHelpGelResultsHelp", "&Results Help", "", ""},
    {1, 'C', "mnuHelpGelAnalyzingGels", "Analyzing &Gels", "", ""},
    {1, 'C', "mnuHelpGelExperimental", "     &Experimental", "", ""},
    {1, 'C', "mnuHelpGelObtainingTheImage", "     &Obtaining the Image", "", ""},
    {1, 'C', "mnuHelpGelSoftwareAnalysis", "     &Software Analysis", "", ""},
    {1, 'S', "mnuHelpGelSep11", "-", "", ""},
    {1, 'C', "mnuHelpGelResultsGrid", "&Results Grid", "", ""},
    {1, 'C', "mnuHelpGelResultsGridDataDefinitions", "Results Grid Data &Definitions", "", ""},
    {1, 'C', "mnuHelpGelSegmentLabels", "Segment La&bles", "", ""},
    {1, 'S', "mnuHelpGelSep12", "-", "", ""},
    {1, 'C', "mnuHelpGelCalibratingConcentrationValues", "&Calibrating Concentration Values", "", ""},
    {1, 'C', "mnuHelpGelCalibratingMolecularWeightValues", "&Calibrating Molecular &Weight Values", "", ""},
    {1, 'C', "mnuHelpGelCalibratingRelativeMobilityValues", "&Calibrating Relative &Mobility Values", "", ""},
    {1, 'C', "mnuHelpGelEditingYPositionValues", "Editing &Y Position Values", "", ""},
    {1, 'S', "mnuHelpGelSep13", "-", "", ""},
    {1, 'C', "mnuHelpGelNormalize", "&Normalize", "", ""},
    {1, 'C', "mnuHelpGelConcentrationCurve", "Co&ncentration Curve", "", ""},
    {1, 'C', "mnuHelpGelMolecularWeightCurve", "Mo&lecular Weight Curve", "", ""},
    {1, 'C', "mnuHelpGelGoBack", "Go Bac&k", "", ""},
    {1, 'S', "mnuHelpGelSep14", "-", "", ""},
    {1, 'C', "mnuHelpGelHelpfulAnalysisHints", "&Helpful Analysis Hints", "", ""},
};

// One visited item and the level at which it was found. The pointer is borrowed from the tree and
// used at once by expectTree. The position in the vector carries meaning as well: entry i is
// checked against table row i.
struct Walked {
    int depth;
    QAction* item;
};

// Lists the tree depth first, a parent before its children, which is the order of the tables. For
// kmnuXY the depths begin 0, 1, 2, 2, 2, 2, 1: the Options menu, its first header, that header's
// four commands, then the next header. The loops go three levels deep, so anything nested further
// would not be listed and needs another loop here.
std::vector<Walked> walk(MenuTree* tree)
{
    std::vector<Walked> out;
    // Two forms of Count and Item are in play: called on the tree they deal with the top menus,
    // and the static forms taking an action deal with the entries in that action's menu.
    for (int i = 0; i < tree->Count(); ++i) {
        QAction* top = tree->Item(i);
        out.push_back({0, top});
        for (int j = 0; j < MenuTree::Count(top); ++j) {
            QAction* entry = MenuTree::Item(top, j);
            out.push_back({1, entry});
            // Runs for every entry, also for plain commands and separators, so the walk relies on
            // Count giving 0 for an action without a submenu.
            for (int k = 0; k < MenuTree::Count(entry); ++k)
                out.push_back({2, MenuTree::Item(entry, k)});
        }
    }
    return out;
}

// Derives the table letter from the live action alone, so a wrong kind in either the table or the
// menu shows as a mismatch. The tests run from special to general, and C is what remains.
char kindOf(QAction* a, int depth)
{
    if (a->isSeparator())
        return 'S';
    // Quit is recognised by its class, not by its caption or name. An ordinary action captioned
    // "&Quit" would come out as C and fail against its Q row.
    if (qobject_cast<QuitMenuItem*>(a))
        return 'Q';
    // The depth matters only for items that have a menu: at level 0 it is T, further down H. A
    // top-level item that had lost its menu would give C, so this also checks that each top entry
    // really opens something.
    if (a->menu())
        return depth == 0 ? 'T' : 'H';
    return 'C';
}

// QImage compares unequal when the formats differ, even if the pixels look the same. Bringing both
// sides to ARGB32 leaves only colour and transparency to decide.
QImage argb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// Checks a whole menubar against its table, row by row. The table is taken by reference to an
// array, so N is deduced from it and the length cannot drift from the rows; a plain pointer would
// not compile here. The menu is flattened by walk(), each item is compared with the row of the
// same index, and the place of Quit is checked last.
template <std::size_t N> void expectTree(MenuTree* tree, const Row (&table)[N])
{
    const std::vector<Walked> items = walk(tree);
    // Must stay an ASSERT: the loop below indexes items with every row number up to N, and a
    // shorter list would be read past its end. It leaves only this function, so the calling test
    // still goes on to its own counts.
    ASSERT_EQ(items.size(), N);
    QSet<QString> namesIgnoringCase;
    int quits = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const Row& r = table[i];
        QAction* a = items[i].item;
        // Adds the row name to each failure message in this round. As rows are matched by index,
        // one item inserted and another removed shifts the rows between them, and the first name
        // reported is the place to look.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(r.name));
        EXPECT_EQ(items[i].depth, r.depth);
        EXPECT_EQ(kindOf(a, items[i].depth), r.kind);
        // Qt separators are made without text, so the "-" in the table is not compared with them.
        // Other kinds must show the caption exactly.
        if (r.kind == 'S')
            EXPECT_TRUE(a->text().isEmpty());
        else
            EXPECT_EQ(a->text(), QString::fromUtf8(r.caption));
        // Checks the text form, which can differ from the keys it stands for: the Quit row of
        // kmnuGel reads "Cmd+Cmd+Q" but yields the same keys as Ctrl+Q. A change to the text alone
        // is caught here and not by the next check.
        EXPECT_EQ(KeyboardShortcut(a), QString::fromLatin1(r.shortcut));
        // The expected keys come from the same ShortcutKeys() conversion, so this proves that the
        // action carries the keys for its text, not that the conversion is right. In Qt key
        // sequences Ctrl stands for the Command key on macOS.
        EXPECT_EQ(a->shortcut(), ShortcutKeys(QString::fromLatin1(r.shortcut)));
        // Closes a gap in the check before it: if ShortcutKeys() gave an empty sequence for some
        // text, both sides there could be empty and agree. Here a non-empty text must lead to real
        // keys, and an empty text to none.
        EXPECT_EQ(a->shortcut().isEmpty(), r.shortcut[0] == '\0');
        if (r.icon[0] == '\0') {
            EXPECT_TRUE(a->icon().isNull());
        } else {
            const QPixmap pic = MenuTree::pictureByName(r.icon);
            // Both null checks are ASSERTs because the comparison needs a real size and a real
            // image. One missing picture ends the function, so the rows after it are not checked
            // in that run.
            ASSERT_FALSE(pic.isNull());
            ASSERT_FALSE(a->icon().isNull());
            // The icon is asked for at the picture's own size, so that no scaling alters the
            // pixels. Comparing images instead of names also catches an icon set from the wrong
            // picture.
            EXPECT_EQ(argb(a->icon().pixmap(pic.size())), argb(pic));
        }
        EXPECT_TRUE(a->isVisible());
        // Holds for a freshly built menubar only. The fixture rebuilds the menubars before each
        // test, so a mark set elsewhere in the same run does not reach this point.
        EXPECT_FALSE(a->isChecked());
        // An equality of two truth values, so it works both ways: Quit must have the role, and no
        // other item may have it. On macOS the role makes Qt move the item into the application
        // menu.
        EXPECT_EQ(a->menuRole() == QAction::QuitRole, r.kind == 'Q');
        // Found by name from the menubar, once, also ignoring case.
        EXPECT_EQ(tree->Item(a->objectName()), a);
        // The lookup has to come before the insert, or each name would find itself. Lower-casing
        // makes two names that differ only by case count as a duplicate.
        EXPECT_FALSE(namesIgnoringCase.contains(a->objectName().toLower()));
        namesIgnoringCase.insert(a->objectName().toLower());
        // Adds 1 for a Q row and 0 otherwise. The count is taken from the table, but as each row's
        // kind is also compared with the live item, one Q row stands for one real Quit item.
        quits += r.kind == 'Q';
    }
    EXPECT_EQ(quits, 1);
    // The Quit item closes the first top menu.
    QAction* first = tree->Item(0);
    // A count of one says nothing about the place, so the last entry of the first top menu is
    // looked at directly. In kmnuXY that is mnuXYExitQuit, the final row before the Delete menu.
    // An entry appended after Quit would fail here even if the table had been changed to match.
    EXPECT_TRUE(qobject_cast<QuitMenuItem*>(MenuTree::Item(first, MenuTree::Count(first) - 1)));
}

// Counts rows of one kind in a table, without looking at a live menu. The tests call it after
// expectTree, which ties the table to the menu, so the number then holds for both. Depth is
// ignored: separators inside submenus count like those of the first level.
int countItems(const Row* rows, std::size_t n, char kind)
{
    int c = 0;
    for (std::size_t i = 0; i < n; ++i)
        c += rows[i].kind == kind;
    return c;
}

// Every menubar built afresh from the real pictures.
class MenuTables : public ::testing::Test {
protected:
    // Runs before each test, so the tests do not depend on their order or on state another test
    // left in a menubar. Action pointers taken before a reset should not be kept across it.
    void SetUp() override { menus::resetMenuBars(); }
};

} // namespace

TEST_F(MenuTables, DigitizerMenubar)
{
    // The tree comparison comes first because it reports the exact row. The fixed numbers after it
    // guard against an entry being dropped from the menu and the table together, which the
    // comparison alone would accept.
    expectTree(menus::mnuXY(), kmnuXY);
    EXPECT_EQ(std::size(kmnuXY), 92u);
    // Of the 8 separators, three stand inside submenus: speed, view and eraser size. Adding or
    // removing one means changing the table and this number.
    EXPECT_EQ(countItems(kmnuXY, std::size(kmnuXY), 'S'), 8);
    EXPECT_EQ(countItems(kmnuXY, std::size(kmnuXY), 'H'), 11);
}

TEST_F(MenuTables, GraphMenubar)
{
    expectTree(menus::mnuGraph(), kmnuGraph);
    EXPECT_EQ(std::size(kmnuGraph), 50u);
    // The seven separators include mnuGraphSep3a, which divides the fixed eraser sizes from the
    // custom one inside its submenu.
    EXPECT_EQ(countItems(kmnuGraph, std::size(kmnuGraph), 'S'), 7);
    EXPECT_EQ(countItems(kmnuGraph, std::size(kmnuGraph), 'H'), 7);
}

TEST_F(MenuTables, DigitizerHelpTopics)
{
    expectTree(menus::mnuHelpXY(), kmnuHelpXY);
    EXPECT_EQ(std::size(kmnuHelpXY), 60u);
    // 60 rows less 3 top menus, 7 separators and Quit leave 49 help topics.
    EXPECT_EQ(countItems(kmnuHelpXY, std::size(kmnuHelpXY), 'C'), 49);
    // U+019F, not a Greek theta; the trailing blank stays.
    EXPECT_EQ(menus::mnuHelpXY()->Item(QStringLiteral("mnuHelpXYPolarrthetaLocation"))->text().size(), 21);
    // The length check before this counts UTF-16 units, including the & mark: 21 only if U+019F
    // arrives as one character. Bytes misread as Latin-1 would give two characters and a length of
    // 22. This line then pins which character it is.
    EXPECT_TRUE(menus::mnuHelpXY()->Item(QStringLiteral("mnuHelpXYPolarrthetaLocation"))->text().contains(QChar(0x019F)));
    // States the trailing blank on its own, so trimming it in the menu and the table together
    // would still fail.
    EXPECT_TRUE(menus::mnuHelpXY()->Item(QStringLiteral("mnuHelpXYHighestXAxisTickMark"))->text().endsWith(u' '));
}

TEST_F(MenuTables, GraphHelpTopics)
{
    expectTree(menus::mnuHelpGraph(), kmnuHelpGraph);
    EXPECT_EQ(std::size(kmnuHelpGraph), 40u);
    // 40 rows less 2 top menus, 8 separators and Quit leave 29 help topics.
    EXPECT_EQ(countItems(kmnuHelpGraph, std::size(kmnuHelpGraph), 'C'), 29);
    // The 21 characters include both & marks and the blank at the end, so trimming the caption
    // would give 20 and doubling the second & would give 22.
    EXPECT_EQ(menus::mnuHelpGraph()->Item(QStringLiteral("mnuHelpGraphDrawPointsAndLines"))->text().size(), 21);
}

TEST_F(MenuTables, GelMenubar)
{
    expectTree(menus::mnuGel(), kmnuGel);
    EXPECT_EQ(std::size(kmnuGel), 67u);
    EXPECT_EQ(countItems(kmnuGel, std::size(kmnuGel), 'S'), 6);
    // Nine submenu headers, the lane and segment clone settings being two separate ones. Their
    // captions share the same mnemonic letter, but their names differ, as the lookup by name
    // requires.
    EXPECT_EQ(countItems(kmnuGel, std::size(kmnuGel), 'H'), 9);
    // The Quit item names the command modifier twice and still means Ctrl+Q.
    EXPECT_EQ(menus::mnuGel()->Item(QStringLiteral("mnuGelExitQuit"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TEST_F(MenuTables, GelHelpTopics)
{
    expectTree(menus::mnuHelpGel(), kmnuHelpGel);
    EXPECT_EQ(std::size(kmnuHelpGel), 81u);
    // 81 rows less 4 top menus, 15 separators and Quit leave 61 help topics; the indented ones
    // count like the rest.
    EXPECT_EQ(countItems(kmnuHelpGel, std::size(kmnuHelpGel), 'C'), 61);
    EXPECT_EQ(countItems(kmnuHelpGel, std::size(kmnuHelpGel), 'S'), 15);
    // Fixes one indented caption literally, so its five leading blanks stay even if the table and
    // the menu were both tidied.
    EXPECT_EQ(menus::mnuHelpGel()->Item(QStringLiteral("mnuHelpGelSoftwareAnalysis"))->text(),
              QStringLiteral("     &Software Analysis"));
}
