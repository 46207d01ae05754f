// The gel menu items bound to a handler of the window, one X(name) each: the
// binding and the tests walk this one list.
#pragma once

// Expands X once for each listed menu item, so code that needs the whole set defines a
// one-argument macro and passes it in. Nothing separates the expansions, so that macro has to
// bring its own comma or semicolon: defined as #name followed by a comma, it turns the list into
// the initialiser of a string array. The list is a single logical line, so a backslash has to end
// each physical line but the last, and a // comment between entries would swallow the rest.
#define FORMGEL_MENU_COMMANDS(X)                                                                              \
    X(mnuGelAnalysisHelp) X(mnuGelCopyScreenImage) X(mnuGelCopySegment) X(mnuGelCurrentSettings)               \
    X(mnuGelCustomerSupport) X(mnuGelDeleteAllSegments) X(mnuGelDeleteSegment) X(mnuGelDistanceMeasuringTool)  \
    X(mnuGelExpandGrid) X(mnuGelHideShowSegmentLabels) X(mnuGelLoadSegmentPositions)                           \
    X(mnuGelSaveIntensityCalibrationData) X(mnuGelSaveSegmentPositions) X(mnuGelSetScreenColors)               \
    X(mnuGelSlideSegments) X(mnusubGelAdjustHorizontalSpacingOfLanes)                                          \
    X(mnusubGelAdjustHorizontalSpacingOfSegments) X(mnusubGelAdjustNumberOfLanes)                              \
    X(mnusubGelAdjustNumberOfSegmentColumns) X(mnusubGelAdjustNumberOfSegmentRows)                             \
    X(mnusubGelAdjustVerticalSpacingOfSegments) X(mnusubGelCloneDrawingMode) X(mnusubGelSpeed0)                \
    X(mnusubGelSpeed1) X(mnusubGelStandardDrawingMode) X(mnusubGelToClipboard) X(mnusubGelToFile)              \
    X(mnusubGelView0) X(mnusubGelView1) X(mnusubGelView100) X(mnusubGelView2) X(mnusubGelView4)                \
    X(mnusubGelView8) X(mnuGelExitToMainMenu) X(mnuGelExitQuit) X(mnuGelHideShowYPositionLines)                \
    X(mnusubGelAlignLeft) X(mnusubGelAlignRight) X(mnusubGelAlignTop) X(mnusubGelAlignBottom)                  \
    X(mnusubGelAlignWidth) X(mnusubGelAlignHeight) X(mnusubGelPropToLogMW) X(mnusubGelPropToMW)                \
    X(mnusubGelPropTo1LogMW) X(mnusubGelPropTo1MW) X(mnusubGelLabelPositionInside)                             \
    X(mnusubGelLabelPositionLeft) X(mnusubGelLabelPositionRight)
