// mnuHelpXY: the digitizing help topics; each topic item's name is its page code.
#include "menus/mnuHelpXY.h"

namespace {
using K = MenuTree::Kind;
// Kinds for the three tables below. The topics use Cmd, the lines between groups Sep, and each
// table opens with its Top row, which the rows after it belong to.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// The pointer has internal linkage, so the same name in the other menu files is a different
// variable. It doesn't own the bar and turns null when the bar is destroyed.
QPointer<mnuHelpXY> s_instance;
} // namespace

mnuHelpXY::mnuHelpXY() : MenuTree("mnuHelpXY")
{
    // Setup, options and digitizing help take their places on the bar in this order. Separators
    // are numbered through it, 1 to 3 in the first table and 4 to 7 in the second, so the next
    // free number is 8.
    Untitled0();
    Untitled1();
    Untitled2();
}

::mnuHelpXY* menus::mnuHelpXY() { return single(s_instance); }

// Captions and names can differ: Begi&n Digitizing is mnuHelpXYBeginTheScan and &End Digitizing is
// mnuHelpXYEndTheScan. Since the name is the page code, a caption can be reworded freely, but a
// name can't be changed to fit it.
void mnuHelpXY::Untitled0()
{
    BuildMenu({
        {Top, "mnuHelpXYSetupHelp", "&Setup Help", "", ""},
        {Cmd, "mnuHelpXYDraggingIcons", "&Dragging Icons", "", ""},
        {Cmd, "mnuHelpXYCrosshairMovement", "&Crosshair Movement", "", ""},
        {Sep, "mnuHelpXYSep1", "-", "", ""},
        {Cmd, "mnuHelpXYDataLineColor", "D&ata Line Color", "", ""},
        {Cmd, "mnuHelpXYGridLineColor", "&Grid Line Color", "", ""},
        {Cmd, "mnuHelpXYLowestXAxisTickMark", "Lo&west X Axis Tick Mark", "", ""},
        {Cmd, "mnuHelpXYHighestXAxisTickMark", "&Highest X Axis Tick Mark ", "", ""},
        {Cmd, "mnuHelpXYLowestYAxisTickMark", "L&owest Y Axis Tick Mark", "", ""},
        {Cmd, "mnuHelpXYHighestYAxisTickMark", "Highest &Y Axis Tick Mark", "", ""},
        {Cmd, "mnuHelpXYPolarOriginLocation", "&Polar Origin Location", "", ""},
        {Cmd, "mnuHelpXYPolarrthetaLocation", "Polar (&r,\u019F) Location", "", ""},
        {Sep, "mnuHelpXYSep2", "-", "", ""},
        {Cmd, "mnuHelpXYTiltedGraph", "&Tilted Graph", "", ""},
        {Sep, "mnuHelpXYSep3", "-", "", ""},
        {Cmd, "mnuHelpXYUpperVerticalLimit", "Upper Vertical Li&mit", "", ""},
        {Cmd, "mnuHelpXYLowerVerticalLimit", "Lower Vertical L&imit", "", ""},
        {Cmd, "mnuHelpXYFlatSpot", "&Flat Spot", "", ""},
        {Cmd, "mnuHelpXYFlatSpotGrid", "Flat Sp&ot Grid", "", ""},
        {Cmd, "mnuHelpXYLowerLeftCorner", "&Lower Left Corner", "", ""},
        {Cmd, "mnuHelpXYUpperRightCorner", "&Upper Right Corner", "", ""},
        {Cmd, "mnuHelpXYBeginTheScan", "Begi&n Digitizing", "", ""},
        {Cmd, "mnuHelpXYEndTheScan", "&End Digitizing", "", ""},
        {Cmd, "mnuHelpXYPauseBars", "Pause &Bars", "", ""},
        {Cmd, "mnuHelpXYLineSideDivider", "Line Side Di&vider", "", ""},
        {Quit, "mnuHelpXYExitQuit", "&Quit", "Cmd+Q", ""},
    });
}

// The topics keep the order of the digitizer's Options menu in mnuXY::Untitled0, one for each
// command or submenu header there. A new entry in that menu therefore has an obvious place here.
// The Quit row and the separator before the axis setup commands have no counterpart.
void mnuHelpXY::Untitled1()
{
    // Taking Help out of a topic's name gives the name of its command or header, as
    // mnuHelpXYClearPauseBars gives mnuXYClearPauseBars. The exception is
    // mnuHelpXYAdjustXDataSpacing, whose command is plain mnuXYAdjust.
    BuildMenu({
        {Top, "mnuHelpXYOptionsHelp", "&Options Help", "", ""},
        {Cmd, "mnuHelpXYPointAssignmentMethod", "Pont Assigment Met&hod", "", ""},
        {Cmd, "mnuHelpXYManualPointAssignment", "&Manual Point Assignment", "", ""},
        {Cmd, "mnuHelpXYBarGraphType", "&Bar Graph Type", "", ""},
        {Cmd, "mnuHelpXYLineFollowSide", "Li&ne Follow Side", "", ""},
        {Cmd, "mnuHelpXYLineFollowDirection", "Line &Follow Direction", "", ""},
        {Cmd, "mnuHelpXYAutomaticXIncrements", "A&utomatic X Increments", "", ""},
        {Cmd, "mnuHelpXYChangeLineSideAndDirection", "Change Line Side and &Direction", "", ""},
        {Cmd, "mnuHelpXYClearPauseBars", "Clear Pause Bars", "", ""},
        {Sep, "mnuHelpXYSep4", "-", "", ""},
        {Cmd, "mnuHelpXYSetDigitizingSpeed", "Set Di&gitizing Speed", "", ""},
        {Cmd, "mnuHelpXYSetMainImageView", "Set Main Image &View", "", ""},
        {Cmd, "mnuHelpXYSetDigitizingResolution", "Set Digitizing &Resolution", "", ""},
        {Cmd, "mnuHelpXYSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
        {Cmd, "mnuHelpXYSetVerticalSearchWindowSize", "Set Vertical Search &Window Size", "", ""},
        {Cmd, "mnuHelpXYSetSymbolSearchWindowSize", "Set Symbol Search Window Si&ze", "", ""},
        {Cmd, "mnuHelpXYSetDataLineColor", "Se&t Data Line Color", "", ""},
        {Sep, "mnuHelpXYSep5", "-", "", ""},
        {Cmd, "mnuHelpXYSetScreenColors", "Set Screen C&olors", "", ""},
        {Cmd, "mnuHelpXYRelocateSetupIcons", "Relocate Setup Icons", "", ""},
        {Cmd, "mnuHelpXYSlideAllAxisSetupIcons", "Slide All Axis Setu&p Icons", "", ""},
        {Cmd, "mnuHelpXYCurrentSettingsAndImageInfo", "Current Settings and Image &Info", "", ""},
        {Sep, "mnuHelpXYSep6", "-", "", ""},
        {Cmd, "mnuHelpXYCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", ""},
        {Sep, "mnuHelpXYSep7", "-", "", ""},
        {Cmd, "mnuHelpXYAdjustXDataSpacing", "&Adjust X Data Spacing", "", ""},
        {Cmd, "mnuHelpXYSaveCurrentxyData", "Save Current (x,&y) Data", "", ""},
        {Cmd, "mnuHelpXYClearCurrentxyData", "&Clear Current (x,y) Data", "", ""},
        {Cmd, "mnuHelpXYSaveAxisSetupParameters", "Save A&xis Setup Parameters", "", ""},
        {Cmd, "mnuHelpXYLoadAxisSetupParameters", "&Load Axis Setup Parameters", "", ""},
    });
}

// These topics have no counterpart among the digitizer's commands; they are general advice, so
// this table needn't change when a command is added.
void mnuHelpXY::Untitled2()
{
    BuildMenu({
        {Top, "mnuHelpXYDigitizingHelp", "&Digitizing Help", "", ""},
        {Cmd, "mnuHelpXYDigitizingData", "&Digitizing Data", "", ""},
        {Cmd, "mnuHelpXYHelpfulDigitizingHints", "&Helpful Digitizing Hints", "", ""},
        {Cmd, "mnuHelpXYAccuracyOfDigitizedData", "&Accuracy of Digitized Data", "", ""},
    });
}
