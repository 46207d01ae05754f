// mnuHelpGel: the gel help topics; each topic item's name is its page code.
#include "menus/mnuHelpGel.h"

namespace {
using K = MenuTree::Kind;
// Kinds for the rows below. The topics stand flat, as Cmd rows directly under their Top row, with
// Sep rows between the groups.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// Null until a bar is stored, and QPointer resets it to null if that bar is destroyed, so a null
// here means there is no live bar to hand out.
QPointer<mnuHelpGel> s_instance;
} // namespace

mnuHelpGel::mnuHelpGel() : MenuTree("mnuHelpGel")
{
    // Separator numbers run on in the order of these calls: 1 to 2a in the first table, 3 to 5 in
    // the second, 6 to 10 in the third and 11 to 14 in the last. A separator put in between needs
    // a suffix, as mnuHelpGelSep2a has, or it takes a name that is already used.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

::mnuHelpGel* menus::mnuHelpGel() { return single(s_instance); }

// Some topics here have a near twin in Untitled2: mnuHelpGelSavingSegmentPositions and
// mnuHelpGelSaveSegmentPositions are two page codes with almost the same caption. Don't merge them
// by caption, and treat a changed name as a change of page.
void mnuHelpGel::Untitled0()
{
    // The Quit row is the one row of this bar with a key. It has a kind of its own and is no
    // topic, so its name isn't a page code.
    BuildMenu({
        {Top, "mnuHelpGelSegmentHelp", "&Lane/Segments Help", "", ""},
        {Cmd, "mnuHelpGelSegmentShapes", "Lane/Segment Sha&pes", "", ""},
        {Cmd, "mnuHelpGelDrawingSegments", "&Drawing Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelHighlightingSegments", "&Highlighting Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelChangingSegmentCoordinates", "Cha&nging Lane/Segment Coordinates", "", ""},
        {Sep, "mnuHelpGelSep1", "-", "", ""},
        {Cmd, "mnuHelpGelCopyingSegments", "C&opying Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelDeletingSegments", "D&eleting Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelAligningSegments", "&Aligning Lanes/Segments", "", ""},
        {Sep, "mnuHelpGelSep2", "-", "", ""},
        {Cmd, "mnuHelpGelSavingSegmentPositions", "&Saving Lane/Segment Positions", "", ""},
        {Cmd, "mnuHelpGelLoadingSegmentPositions", "&Loading Lane/Segment Positions", "", ""},
        {Sep, "mnuHelpGelSep2a", "-", "", ""},
        {Cmd, "mnuHelpGelDefiningBackground", "Defining Background", "", ""},
        {Quit, "mnuHelpGelExitQuit", "&Quit", "Cmd+Q", ""},
    });
}

// No two rows of this menu mark the same letter with &. Set Base&line marks L because B is taken
// by the &Baselines topic, and the (&x,y) topic marks x because S belongs to the screen topic. A
// new topic needs a letter that is still free.
void mnuHelpGel::Untitled1()
{
    // mnuHelpGelSaveImage has the same caption as mnuHelpGelCopyScreenImage in Untitled2, apart
    // from the marked letter. They are separate codes, so the caption can't serve as the key to a
    // page.
    BuildMenu({
        {Top, "mnuHelpGelDensityProfileHelp", "&Density Profile Help", "", ""},
        {Cmd, "mnuHelpGelDensityProfileScreen", "Density Profile &Screen", "", ""},
        {Sep, "mnuHelpGelSep3", "-", "", ""},
        {Cmd, "mnuHelpGelDensityProfileGeneral", "Density Profile  |  &General", "", ""},
        {Cmd, "mnuHelpGelDensityProfilePeaks", "Density Profile  |  &Peaks", "", ""},
        {Cmd, "mnuHelpGelDensityProfileBaselines", "Density Profile  |  &Baselines", "", ""},
        {Sep, "mnuHelpGelSep4", "-", "", ""},
        {Cmd, "mnuHelpGelQuantifyPeaksContinue", "&Quantify Peaks / Continue", "", ""},
        {Cmd, "mnuHelpGelBackupUndo", "Step Back / &Undo", "", ""},
        {Sep, "mnuHelpGelSep5", "-", "", ""},
        {Cmd, "mnuHelpGelAddPeak", "&Add Peak", "", ""},
        {Cmd, "mnuHelpGelDeletePeak", "&Delete Peak", "", ""},
        {Cmd, "mnuHelpGelAutoFind", "Auto &Find", "", ""},
        {Cmd, "mnuHelpGelBaseline", "Set Base&line", "", ""},
        {Cmd, "mnuHelpGelResolvePeaks", "&Resolve Peaks", "", ""},
        {Cmd, "mnuHelpGelSavexy", "Save Density Profile as (&x,y) Data", "", ""},
        {Cmd, "mnuHelpGelSaveImage", "Copy Screen &Image to Clipboard", "", ""},
    });
}

// The rows follow the gel window's own Options menu in mnuGel::Untitled0, with one topic for a
// whole submenu, so a command added there has its matching place here. One row stands where that
// menu has two clone settings headers, and there is no Quit row.
void mnuHelpGel::Untitled2()
{
    // A topic's name can't be made from the command's name by putting in Help: mnuGelCopySegment
    // goes with mnuHelpGelCopyCurrentSegments, and mnuGelCurrentSettings with
    // mnuHelpGelCurrentSettingsAndImageInfo. Others, such as mnuGelDeleteAllSegments, do match, so
    // look up each pair.
    BuildMenu({
        {Top, "mnuHelpGelOptionsHelp", "&Options Help", "", ""},
        {Cmd, "mnuHelpGelCopyCurrentSegments", "&Copy Current Lane/Segment", "", ""},
        {Cmd, "mnuHelpGelDeleteCurrentSegments", "&Delete Current Lane/Segment", "", ""},
        {Cmd, "mnuHelpGelDeleteAllSegments", "Dele&te All Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelSlideAllSegments", "Slid&e All Lanes/Segments", "", ""},
        {Cmd, "mnuHelpGelAlignSegments", "&Align Lanes/Segments", "", ""},
        {Sep, "mnuHelpGelSep6", "-", "", ""},
        {Cmd, "mnuHelpGelDrawingMethod", "Lane/Segment Dra&wing Method", "", ""},
        {Cmd, "mnuHelpGelSegmentCloneDrawingSettings", "Lane Clo&ne Drawing Settings", "", ""},
        {Sep, "mnuHelpGelsep7", "-", "", ""},
        {Cmd, "mnuHelpGelMWCalculationMethod", "MW Calc&ulation Method", "", ""},
        {Cmd, "mnuHelpGelSegmentLabelPositions", "Lane/Segment Label &Positions", "", ""},
        {Cmd, "mnuHelpGelHideShowSegmentLabels", "&Hide/Show Lane/Segment Labels", "", ""},
        {Sep, "mnuHelpGelSep8", "-", "", ""},
        {Cmd, "mnuHelpGelSetDigitizingSpeed", "Set Digiti&zing Speed", "", ""},
        {Cmd, "mnuHelpGelSetMainImageView", "Set Main Image &View", "", ""},
        {Cmd, "mnuHelpGelDistanceMeasuringTool", "Distance &Measuring Tool", "", ""},
        {Cmd, "mnuHelpGelHideShowYPositionLines", "&Hide/Show Y Position Lines", "", ""},
        {Cmd, "mnuHelpGelExpandReduceResultsGrid", "Expand Results &Grid", "", ""},
        {Cmd, "mnuHelpGelSetScreenColors", "Set Sc&reen Colors", "", ""},
        {Cmd, "mnuHelpGelCurrentSettingsAndImageInfo", "Current Settings and Image &Info", "", ""},
        {Sep, "mnuHelpGelSep9", "-", "", ""},
        {Cmd, "mnuHelpGelCopyScreenImage", "Copy Screen Image to Clip&board", "", ""},
        {Sep, "mnuHelpGelSep10", "-", "", ""},
        {Cmd, "mnuHelpGelSaveGelData", "&Save Gel Data", "", ""},
        {Cmd, "mnuHelpGelSaveSegmentPositions", "Save Lane/Segment P&ositions", "", ""},
        {Cmd, "mnuHelpGelLoadSegmentPositions", "&Load Lane/Segment Positions", "", ""},
        {Cmd, "mnuHelpGelSaveIntensityCalibrationData", "Save Intensit&y Calibration Data", "", ""},
    });
}

void mnuHelpGel::Untitled3()
{
    // The three topics after Analyzing Gels look nested only because their captions begin with
    // five spaces. They are Cmd rows like the rest, so Analyzing Gels stays a topic with its own
    // page code; as a Hdr row it would head a submenu instead. Trimming the captions would lose
    // the indent.
    BuildMenu({
        {Top, "mnuHelpGelResultsHelp", "&Results Help", "", ""},
        {Cmd, "mnuHelpGelAnalyzingGels", "Analyzing &Gels", "", ""},
        {Cmd, "mnuHelpGelExperimental", "     &Experimental", "", ""},
        {Cmd, "mnuHelpGelObtainingTheImage", "     &Obtaining the Image", "", ""},
        {Cmd, "mnuHelpGelSoftwareAnalysis", "     &Software Analysis", "", ""},
        {Sep, "mnuHelpGelSep11", "-", "", ""},
        {Cmd, "mnuHelpGelResultsGrid", "&Results Grid", "", ""},
        {Cmd, "mnuHelpGelResultsGridDataDefinitions", "Results Grid Data &Definitions", "", ""},
        {Cmd, "mnuHelpGelSegmentLabels", "Segment La&bles", "", ""},
        {Sep, "mnuHelpGelSep12", "-", "", ""},
        {Cmd, "mnuHelpGelCalibratingConcentrationValues", "&Calibrating Concentration Values", "", ""},
        {Cmd, "mnuHelpGelCalibratingMolecularWeightValues", "&Calibrating Molecular &Weight Values", "", ""},
        {Cmd, "mnuHelpGelCalibratingRelativeMobilityValues", "&Calibrating Relative &Mobility Values", "", ""},
        {Cmd, "mnuHelpGelEditingYPositionValues", "Editing &Y Position Values", "", ""},
        {Sep, "mnuHelpGelSep13", "-", "", ""},
        {Cmd, "mnuHelpGelNormalize", "&Normalize", "", ""},
        {Cmd, "mnuHelpGelConcentrationCurve", "Co&ncentration Curve", "", ""},
        {Cmd, "mnuHelpGelMolecularWeightCurve", "Mo&lecular Weight Curve", "", ""},
        {Cmd, "mnuHelpGelGoBack", "Go Bac&k", "", ""},
        {Sep, "mnuHelpGelSep14", "-", "", ""},
        {Cmd, "mnuHelpGelHelpfulAnalysisHints", "&Helpful Analysis Hints", "", ""},
    });
}
