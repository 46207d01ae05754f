// mnuGel: the gel window's menus, item by item in display order.
#include "menus/mnuGel.h"

namespace {
using K = MenuTree::Kind;
// Short forms of the item kinds for the tables below. A row reads kind, name, caption, key, icon
// name and has no field for a parent, so a Sub or SubSep row belongs to the nearest Hdr row above
// it by position alone. Moving such a row past another Hdr moves it to that submenu.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// QPointer doesn't own the menubar. It starts out null and goes back to null by itself when the
// bar is deleted, so no dead address can stay here.
QPointer<mnuGel> s_instance;
} // namespace

// The base class takes the bar's name and is complete before the body runs, so the builders can
// already call its BuildMenu.
mnuGel::mnuGel() : MenuTree("mnuGel")
{
    // The calls follow the order of the bar: Options, Help, Exit. Swapping two calls moves whole
    // menus without a change to the tables.
    Untitled0();
    Untitled1();
    Untitled2();
}

::mnuGel* menus::mnuGel() { return single(s_instance); }

// The view names end in their choice: mnusubGelView1, 2, 4 and 8 are the zoom factors, 100 is the
// 100% zoom and 0 is Stretch to Fit. The keys don't follow this to the end, since Cmd+0 belongs to
// mnusubGelView100 and mnusubGelView0 has Cmd+F. Among the speeds, mnusubGelSpeed1 shows
// mnuIconSpeedGauge3, so the picture's number can't be read as the speed.
void mnuGel::Untitled0()
{
    // A Cmd or Sep row after Sub rows stands in the Options menu itself again:
    // mnuGelHideShowSegmentLabels follows the three label positions but isn't one of them.
    // Separator numbers give no position, as mnuGelSep1b stands between mnuGelSep3 and mnuGelSep4.
    BuildMenu({
        {Top, "mnuGelOptions", "&Options", "", ""},
        {Cmd, "mnuGelCopySegment", "&Copy Current Lane/Segment", "Cmd+D", "mnuIconCopySegment"},
        {Cmd, "mnuGelDeleteSegment", "&Delete Current Lane/Segment", "Del", "mnuIconDeleteSegment"},
        {Cmd, "mnuGelDeleteAllSegments", "Dele&te All Lanes/Segments", "Cmd+T", "mnuIconDeleteAllSegments"},
        {Cmd, "mnuGelSlideSegments", "Slid&e All Lanes/Segments...", "", "mnuIconSlideGel"},
        {Hdr, "mnuGelAlignSegments", "&Align Lanes/Segments", "", ""},
        {Sub, "mnusubGelAlignLeft", "&Left...", "", "mnuIconSegLeft"},
        {Sub, "mnusubGelAlignRight", "&Right...", "", "mnuIconSegRight"},
        {Sub, "mnusubGelAlignTop", "&Top...", "", "mnuIconSegTop"},
        {Sub, "mnusubGelAlignBottom", "&Bottom...", "", "mnuIconSegBottom"},
        {Sub, "mnusubGelAlignWidth", "&Width...", "", "mnuIconSegWidth"},
        {Sub, "mnusubGelAlignHeight", "&Height...", "", "mnuIconSegHeight"},
        {Sep, "mnuGelSep1", "-", "", ""},
        {Hdr, "mnuGelDrawingMethod", "Lane/Segment Dra&wing Method", "", ""},
        {Sub, "mnusubGelStandardDrawingMode", "&Standard Drawing Mode", "Cmd+A", "mnuIconDrawStandard"},
        {Sub, "mnusubGelCloneDrawingMode", "&Clone Drawing Mode", "Cmd+B", "mnuIconDrawClone"},
        {Hdr, "mnuGelLaneCloneDrawingSettings", "Lane Clo&ne Drawing Settings", "", ""},
        {Sub, "mnusubGelAdjustNumberOfLanes", "Adjust &Number of Lanes...", "", "mnuIconAdjNumLanes"},
        {Sub, "mnusubGelAdjustHorizontalSpacingOfLanes", "Adjust Horizontal Spacing of Lanes...", "",
         "mnuIconAdjHoriz"},
        {Hdr, "mnuGelSegmentCloneDrawingSettings", "Segment Clo&ne Drawing Settings", "", ""},
        {Sub, "mnusubGelAdjustNumberOfSegmentColumns", "Adjust Number of Segment &Columns...", "",
         "mnuIconAdjNumCols"},
        {Sub, "mnusubGelAdjustNumberOfSegmentRows", "Adjust Number of Segment &Rows...", "", "mnuIconAdjNumRows"},
        {Sub, "mnusubGelAdjustHorizontalSpacingOfSegments", "Adjust &Horizontal Spacing of Segments...", "",
         "mnuIconAdjHoriz"},
        {Sub, "mnusubGelAdjustVerticalSpacingOfSegments", "Adjust &Vertical Spacing of Segments...", "",
         "mnuIconAdjVert"},
        {Sep, "mnuGelSep2", "-", "", ""},
        {Hdr, "mnuGelMWCalculationMethod", "MW Calc&ulation Method", "", ""},
        {Sub, "mnusubGelPropToLogMW", "Proportional to &Log MW", "", ""},
        {Sub, "mnusubGelPropToMW", "Proportional to &MW", "", ""},
        {Sub, "mnusubGelPropTo1LogMW", "Proportional to 1 / L&og MW", "", ""},
        {Sub, "mnusubGelPropTo1MW", "Proportional to 1 / M&W", "", ""},
        {Hdr, "mnuGelSegmentLabelPositions", "Lane/Segment Label &Positions", "", ""},
        {Sub, "mnusubGelLabelPositionInside", "&Inside", "", "mnuIconLabelIn"},
        {Sub, "mnusubGelLabelPositionLeft", "&Left", "", "mnuIconLabelLeft"},
        {Sub, "mnusubGelLabelPositionRight", "&Right", "", "mnuIconLabelRight"},
        {Cmd, "mnuGelHideShowSegmentLabels", "&Hide/Show Lane/Segment Labels", "Cmd+H", "mnuIconShowHide"},
        {Sep, "mnuGelSep3", "-", "", ""},
        {Hdr, "mnuGelSetDigitizingSpeed", "Set Digiti&zing Speed", "", "mnuIconSpeedGauge3"},
        {Sub, "mnusubGelSpeed1", "&Standard", "Shift+F1", "mnuIconSpeedGauge3"},
        {Sub, "mnusubGelSpeed0", "&Turbo", "Shift+F10", "mnuIconSpeedGauge0"},
        {Hdr, "mnuGelSetMainImageView", "Set Main Image &View", "", "mnuIconZoom1"},
        {Sub, "mnusubGelView1", "Maintain Aspect Ratio  |  &1x Zoom", "Cmd+1", "mnuIconZoom1"},
        {Sub, "mnusubGelView2", "Maintain Aspect Ratio  |  &2x Zoom", "Cmd+2", "mnuIconZoom2"},
        {Sub, "mnusubGelView4", "Maintain Aspect Ratio  |  &4x Zoom", "Cmd+4", "mnuIconZoom4"},
        {Sub, "mnusubGelView8", "Maintain Aspect Ratio  |  &8x Zoom", "Cmd+8", "mnuIconZoom8"},
        {Sub, "mnusubGelView100", "Maintain Aspect Ratio  |  &10&0% Zoom", "Cmd+0", "mnuIconZoom100"},
        {SubSep, "mnuGelSep1b", "-", "", ""},
        {Sub, "mnusubGelView0", "Stretch to &Fit", "Cmd+F", "mnuIconZoom0"},
        {Cmd, "mnuGelDistanceMeasuringTool", "Distance &Measuring Tool", "Cmd+M", "mnuIconRuler"},
        {Cmd, "mnuGelHideShowYPositionLines", "&Hide/Show Y Position Lines", "Cmd+Y", "mnuIconShowHide"},
        {Cmd, "mnuGelExpandGrid", "Expand Results &Grid", "Cmd+G", "mnuIconGridExpand"},
        {Cmd, "mnuGelSetScreenColors", "Set Sc&reen Colors...", "", "mnuIconColors"},
        {Cmd, "mnuGelCurrentSettings", "Current Settings and Image &Info...", "Cmd+I", "mnuIconInfo"},
        {Sep, "mnuGelSep4", "-", "", ""},
        {Cmd, "mnuGelCopyScreenImage", "Copy Screen Image to Clip&board", "", "mnuIconSaveScreen"},
        {Sep, "mnuGelSep5", "-", "", ""},
        {Hdr, "mnuGelSaveGelData", "&Save Gel Data", "", "mnuIconSave"},
        {Sub, "mnusubGelToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
        {Sub, "mnusubGelToFile", "to &File...", "Cmd+S", "mnuIconSave"},
        {Cmd, "mnuGelSaveSegmentPositions", "Save Lane/Segment P&ositions...", "", "mnuIconSaveSegPos"},
        {Cmd, "mnuGelLoadSegmentPositions", "&Load Lane/Segment Positions...", "Cmd+L", "mnuIconOpenSegPos"},
        {Cmd, "mnuGelSaveIntensityCalibrationData", "Save Intensit&y Calibration Data...", "", "mnuIconSaveIntensity"},
        {Quit, "mnuGelExitQuit", "&Quit", "Cmd+Cmd+Q", ""},
    });
}

// No key is used twice in the bar's three tables: Cmd+? is taken here and Cmd+X by Exit. Check a
// new key against the whole bar, not just against its own menu.
void mnuGel::Untitled1()
{
    BuildMenu({
        {Top, "mnuGelHelp", "&Help", "", ""},
        {Cmd, "mnuGelAnalysisHelp", "Gel Analysis &Help...", "Cmd+?", "mnuIconHelp"},
        {Cmd, "mnuGelCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    });
}

void mnuGel::Untitled2()
{
    // mnuGelExit is also the start of mnuGelExitToMainMenu here and of mnuGelExitQuit in Options,
    // which is a Quit row and not a Cmd. Code that looks for one of them must compare the whole
    // name, not a prefix.
    BuildMenu({
        {Top, "mnuGelExit", "E&xit", "", ""},
        {Cmd, "mnuGelExitToMainMenu", "E&xit Gel Analysis... go to Main Menu", "Cmd+X", "mnuIconMain"},
    });
}
