// The digitizing window's menu items: the accessors that formXY.cpp does not
// define itself and the command entries in the order they are bound.
#pragma once

// Holds the names of the digitizing window's menu items as X-macros: the caller passes a macro as
// X and the list applies it to one name after another. formXY_menus.cpp uses this first list to
// generate accessors and FORMXY_MENU_COMMANDS to connect handlers. Both turn the name into a
// string for the lookup, so a spelling here must equal the menu item's own name as well as the C++
// member. For mnuXYHelp the result is formXY::mnuXYHelp(), which looks up "mnuXYHelp". Names
// without a command, such as that one, belong here too.
#define FORMXY_MORE_MENU_ITEMS(X) \
    X(mnusubXYUpperSurfaceOfLine) \
    X(mnusubXYLowerSurfaceOfLine) \
    X(mnusubXYVariableSurfaceOfLine) \
    X(mnusubXYBothSurfacesMidLine) \
    X(mnusubXYCrosshairPositionSinglePointClick) \
    X(mnusubXYCrosshairPositionMultiPointDrag) \
    X(mnusubXYCenterOfGravitySymbol) \
    X(mnusubXYUpwardBars) \
    X(mnusubXYDownwardBars) \
    X(mnusubXYUpAndDownBars) \
    X(mnusubXYFollowUpperSurfaceOfLine) \
    X(mnusubXYFollowLowerSurfaceOfLine) \
    X(mnusubXYLeftToRight) \
    X(mnusubXYRightToLeft) \
    X(mnusubXYIncrementsOn) \
    X(mnusubXYIncrementsOff) \
    X(mnuXYSep1) \
    X(mnusubXYSpeed1) \
    X(mnusubXYSpeed2) \
    X(mnusubXYSpeed3) \
    X(mnusubXYSpeed4) \
    X(mnusubXYSpeed5) \
    X(mnusubXYSep1a) \
    X(mnusubXYSpeed0) \
    X(mnuXYSetMainImageView) \
    X(mnusubXYView1) \
    X(mnusubXYView2) \
    X(mnusubXYView4) \
    X(mnusubXYView8) \
    X(mnusubXYView100) \
    X(mnusubXYSep1b) \
    X(mnusubXYView0) \
    X(mnusubXYScannerUnit1) \
    X(mnusubXYScannerUnit2) \
    X(mnusubXYScannerUnit3) \
    X(mnusubXYScannerUnit4) \
    X(mnusubXYScannerUnit5) \
    X(mnusubXYScannerUnit6) \
    X(mnusubXYScannerUnit7) \
    X(mnusubXYScannerUnit8) \
    X(mnusubXYScannerUnit9) \
    X(mnusubXYScannerUnit10) \
    X(mnuXYSetDataEraserSize) \
    X(mnusubXYEraser5) \
    X(mnusubXYEraser10) \
    X(mnusubXYEraser25) \
    X(mnusubXYEraser50) \
    X(mnusubXYEraser100) \
    X(mnusubXYSep1c) \
    X(mnusubXYEraserCustom) \
    X(mnuXYSetDataLineColor) \
    X(mnuXYSep2) \
    X(mnuXYSetScreenColors) \
    X(mnuXYRelocateSetupIcons) \
    X(mnuXYSlideAllAxisSetupIcons) \
    X(mnuXYCurrentSettingsAndImageInfo) \
    X(mnuXYSep3) \
    X(mnuXYCopyScreenImage) \
    X(mnuXYSep4) \
    X(mnuXYAdjust) \
    X(mnuXYSaveCurrentxyData) \
    X(mnusubXYToClipboard) \
    X(mnusubXYToFile) \
    X(mnuXYClearCurrentxyData) \
    X(mnuXYSep5) \
    X(mnuXYSaveAxisSetupParameters) \
    X(mnuXYLoadAxisSetupParameters) \
    X(mnuXYDeletePoint) \
    X(mnuXYPauseAutomaticDigitizing) \
    X(mnuXYHelp) \
    X(mnuXYDigitizingHelp) \
    X(mnuXYCustomerSupport) \
    X(mnuXYExit) \
    X(mnuXYExitToGraphingScreen) \
    X(mnuXYExitToMainMenu) \
    X(mnuXYExitAutoMode)

// Every name needs a formXY member that takes no arguments and returns bool, because
// AddMenuHandlers pastes its identifier together: mnuXYAdjust is bound to _mnuXYAdjust_Action. A
// name may stand here without being in FORMXY_MORE_MENU_ITEMS, as mnuXYClearPauseBars does, since
// binding finds the item by string and needs no accessor. The lines are joined by backslashes, so
// a // comment inside the list would swallow the entries after it.
#define FORMXY_MENU_COMMANDS_HEAD(X) \
    X(mnusubXYUpperSurfaceOfLine) \
    X(mnusubXYLowerSurfaceOfLine) \
    X(mnusubXYVariableSurfaceOfLine) \
    X(mnusubXYBothSurfacesMidLine) \
    X(mnusubXYCrosshairPositionMultiPointDrag) \
    X(mnusubXYCrosshairPositionSinglePointClick) \
    X(mnusubXYCenterOfGravitySymbol) \
    X(mnusubXYDownwardBars) \
    X(mnusubXYUpwardBars) \
    X(mnusubXYUpAndDownBars) \
    X(mnusubXYFollowUpperSurfaceOfLine) \
    X(mnusubXYFollowLowerSurfaceOfLine) \
    X(mnusubXYLeftToRight) \
    X(mnusubXYRightToLeft) \
    X(mnusubXYIncrementsOff) \
    X(mnusubXYIncrementsOn) \
    X(mnuXYChangeLineSideAndDirection) \
    X(mnuXYClearPauseBars) \
    X(mnusubXYSpeed0) \
    X(mnusubXYSpeed1) \
    X(mnusubXYSpeed2) \
    X(mnusubXYSpeed3) \
    X(mnusubXYSpeed4) \
    X(mnusubXYSpeed5) \
    X(mnusubXYView0) \
    X(mnusubXYView1) \
    X(mnusubXYView100) \
    X(mnusubXYView2) \
    X(mnusubXYView4) \
    X(mnusubXYView8) \
    X(mnusubXYScannerUnit1) \
    X(mnusubXYScannerUnit2) \
    X(mnusubXYScannerUnit3) \
    X(mnusubXYScannerUnit4) \
    X(mnusubXYScannerUnit5) \
    X(mnusubXYScannerUnit6) \
    X(mnusubXYScannerUnit7) \
    X(mnusubXYScannerUnit8) \
    X(mnusubXYScannerUnit10) \
    X(mnusubXYScannerUnit9) \
    X(mnusubXYEraser10) \
    X(mnusubXYEraser100) \
    X(mnusubXYEraser25) \
    X(mnusubXYEraser5) \
    X(mnusubXYEraser50) \
    X(mnusubXYEraserCustom) \
    X(mnuXYSetVerticalSearchWindowSize) \
    X(mnuXYSetSymbolSearchWindowSize) \
    X(mnuXYSetDataLineColor) \
    X(mnuXYSetScreenColors) \
    X(mnuXYRelocateSetupIcons) \
    X(mnuXYSlideAllAxisSetupIcons) \
    X(mnuXYCurrentSettingsAndImageInfo) \
    X(mnuXYCopyScreenImage) \
    X(mnuXYAdjust) \
    X(mnusubXYToClipboard) \
    X(mnusubXYToFile) \
    X(mnuXYClearCurrentxyData)

// Kept apart so that these two names can be part of the full list and absent from the other
// without a second copy of the rest. The parts expand one after another with no separator, so the
// macro passed as X must bring its own semicolon or comma.
#define FORMXY_MENU_COMMANDS_AXIS(X) \
    X(mnuXYSaveAxisSetupParameters) \
    X(mnuXYLoadAxisSetupParameters)

// mnuXYExitQuit is bound like the other commands but must stay out of FORMXY_MORE_MENU_ITEMS:
// formXY_menus.cpp writes its accessor by hand with the return type QuitMenuItem, and a generated
// one would clash with it.
#define FORMXY_MENU_COMMANDS_TAIL(X) \
    X(mnuXYDeletePoint) \
    X(mnuXYPauseAutomaticDigitizing) \
    X(mnuXYDigitizingHelp) \
    X(mnuXYCustomerSupport) \
    X(mnuXYExitToGraphingScreen) \
    X(mnuXYExitToMainMenu) \
    X(mnuXYExitAutoMode) \
    X(mnuXYExitQuit)

// All 68, in binding order.
#define FORMXY_MENU_COMMANDS(X) FORMXY_MENU_COMMANDS_HEAD(X) FORMXY_MENU_COMMANDS_AXIS(X) FORMXY_MENU_COMMANDS_TAIL(X)
// All but the axis-setup pair, which has its own file.
#define FORMXY_MENU_COMMANDS_BUT_AXIS(X) FORMXY_MENU_COMMANDS_HEAD(X) FORMXY_MENU_COMMANDS_TAIL(X)
