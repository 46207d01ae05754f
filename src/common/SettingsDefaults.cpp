// Defaults pass over the settings and the Restore reset.
#include "common/SettingsDefaults.h"

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsWarning.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"

namespace Settings {

namespace {

// Only 0 means unset: out-of-range values are kept as the user (or the file) left them.
void setIfZero(int& value, int def)
{
    if (value == 0)
        value = def;
}

} // namespace

// Writes without looking at the old values; SetDefaultValues calls it only when all three are 0. A
// new member of the group must also join that test and ZeroAllSettings.
void SetXYColorDefaults()
{
    using namespace modSettingsXY;
    iXYCrosshairColor = 12;
    iXYPointColor = 12;
    iXYPointSize = 3;
}

// Overwrites six colours and two sizes as one set. Filling them one by one with setIfZero would
// not do, since it would turn a chosen colour 0 into the default.
void SetGraphColorDefaults()
{
    using namespace modSettingsGraph;
    iGraphBackColor = 1;
    iGraphPointColor = 15;
    iGraphLineColor = 8;
    iGraphCursorColor = 12;
    iGraphPointHighlightColor = 12;
    iGraphLineHighlightColor = 13;
    iGraphPointSize = 3;
    iGraphLineSize = 1;
}

// The gel group holds colours only, no size, so its test in SetDefaultValues rests on the six
// colours alone.
void SetGelColorDefaults()
{
    using namespace modSettingsGel;
    iGelCrosshairColor = 12;
    iGelBoxColor = 12;
    iGelBoxColorHighlight = 4;
    iGelProfileColor = 12;
    iGelProfileColor2 = 13;
    iGelProfileColor3 = 9;
}

// Fills in what is still unset after the settings were loaded or cleared, and leaves the rest
// alone. The defaults are nonzero, so a second run changes nothing. A setting for which 0 is a
// real choice must not go through setIfZero: it would be lost on the next pass.
void SetDefaultValues()
{
    // These three live in modXY, which ZeroAllSettings does not clear, so a nonzero value here
    // also survives a Restore.
    setIfZero(modXY::iXYResolution, 1);
    setIfZero(modXY::iEraserSizeW, 25);
    setIfZero(modXY::iEraserSizeH, 25);

    {
        using namespace modSettingsXY;
        setIfZero(iXYScanModeType, 1);
        setIfZero(iXYScanModeValue, 1);
        setIfZero(iXYViewType, 1);
        setIfZero(iXYColorType, 1);
        // A range of 0 cannot be kept, it becomes 25; a range of 300 or -5 passes through
        // unchanged.
        setIfZero(iXYGrayScaleRange, 25);
        setIfZero(iXYScaleType, 1);
        setIfZero(iXYPointMethod, 1);
        setIfZero(iXYLineSide, 1);
        setIfZero(iXYLineDirection, 1);
        setIfZero(iXYGridFilter, 1);
        setIfZero(iXYGridFilterRange, 25);
        setIfZero(iXYLineAlgorithm, 1);
        // Speed defaults to 2 here, while the gel speed further down defaults to 1.
        setIfZero(iXYSpeed, 2);
        setIfZero(iXYMultiLine, 1);
        setIfZero(iXYCyclicMode, 1);
        setIfZero(iXYCyclicReverse, 1);
        setIfZero(iXYDashedMethod, 1);
        setIfZero(iXYDashedVertWindow, 25);
        setIfZero(iXYManualMethod, 1);
        setIfZero(iXYManualSearchSize, 25);
        setIfZero(iXYAutoIncrements, 1);
        setIfZero(iXYAngleUnits, 1);
        // A black crosshair (0) is a real choice as long as another member of its group is set.
        if (iXYCrosshairColor == 0 && iXYPointColor == 0 && iXYPointSize == 0)
            SetXYColorDefaults();
    }

    // The modGraph values are not cleared by ClearForRestore either, so after a Restore they keep
    // what they had unless that was 0.
    setIfZero(modGraph::iGraphType, 1);
    setIfZero(modGraph::iGraphCursor, 1);
    setIfZero(modGraph::iGraphDirectionX, 1);
    setIfZero(modGraph::iGraphDirectionY, 1);
    {
        using namespace modSettingsGraph;
        setIfZero(iGraphInsertMode, 1);
        // All eight must be 0 to count as unset. With a back colour of 0 and a point size of 3 the
        // group stays as it is, and so does a line size of 0.
        if (iGraphBackColor == 0 && iGraphPointColor == 0 && iGraphLineColor == 0
            && iGraphCursorColor == 0 && iGraphPointHighlightColor == 0
            && iGraphLineHighlightColor == 0 && iGraphPointSize == 0 && iGraphLineSize == 0)
            SetGraphColorDefaults();
    }
    setIfZero(modGraph::iGraphInterpolation, 1);
    setIfZero(modGraph::iGraphPriority, 1);
    setIfZero(modGraph::iGraphSmoothType, 2);
    setIfZero(modGraph::iGraphDerivativeType, 2);
    setIfZero(modGraph::iGraphLeastFit, 1);

    {
        using namespace modSettingsGel;
        setIfZero(iGelScanMode, 1);
        setIfZero(iGelNegative, 1);
        setIfZero(iGelViewType, 1);
        setIfZero(iGelLineType, 1);
        setIfZero(iGelColorMode, 2);
        setIfZero(iGelHSBRange, 25);
        // The modGel value gets the lane default, 1, in step with iGelScanMode, which also
        // defaults to 1 (lanes). Segments and dot blots have their own default of 2 below.
        setIfZero(modGel::iGelBackCorrection, 1);
        setIfZero(iGelBackCorrectionLane, 1);
        setIfZero(iGelBackCorrectionSegment, 2);
        setIfZero(iGelBackCorrectionDotBlot, 2);
        setIfZero(iGelOptical, 1);
        setIfZero(iGelScanDirection, 1);
        setIfZero(modGel::iGelDrawMethod, 1);
        setIfZero(iGelDrawMethodLane, 1);
        setIfZero(iGelDrawMethodSegment, 1);
        // Only the dot blot draws with method 2 by default, as in its sample preset; lanes and
        // segments use 1.
        setIfZero(iGelDrawMethodDotBlot, 2);
        setIfZero(iGelCloneLaneNumber, 4);
        setIfZero(iGelCloneLaneHoriz, 100);
        setIfZero(iGelLaneWidthMode, 1);
        setIfZero(iGelSatCheck, 1);
        setIfZero(iGelSequenceMode, 1);
        setIfZero(iGelCloneSegColNumber, 4);
        setIfZero(iGelCloneSegRowNumber, 1);
        setIfZero(iGelCloneSegHoriz, 100);
        setIfZero(iGelCloneSegVert, 100);
        setIfZero(iGelCloneDotColNumber, 4);
        setIfZero(iGelCloneDotRowNumber, 4);
        setIfZero(iGelCloneDotHoriz, 100);
        setIfZero(iGelCloneDotVert, 100);
        // One nonzero colour is enough to keep the whole group, zeros included; six zeros are
        // replaced together.
        if (iGelCrosshairColor == 0 && iGelBoxColor == 0 && iGelBoxColorHighlight == 0
            && iGelProfileColor == 0 && iGelProfileColor2 == 0 && iGelProfileColor3 == 0)
            SetGelColorDefaults();
        setIfZero(iGelSpeed, 1);
        setIfZero(modGel::iGelResolution, 1);
        setIfZero(iGelLabelPositions, 1);
        setIfZero(modGel::iMWCalcMethod, 1);
        setIfZero(iGelDistanceUnit, 1);
    }
}

// Sets the settings modules to 0 or empty text, the state SetDefaultValues reads as unset. It does
// not reach modXY, modGraph, modGel or modGeneral. A new setting has to be added here, or its old
// value would outlast a Restore.
void ZeroAllSettings()
{
    {
        using namespace modSettingsGeneral;
        // SetDefaultValues has no default for this block, so the zeros and empty folders stay
        // unless the caller sets something else, as ClearForRestore does for the window's place
        // and size.
        iStartupChoice = 0;
        iWindowState = 0;
        iWindowLeft = 0;
        iWindowTop = 0;
        iWindowWidth = 0;
        iWindowHeight = 0;
        iWindowStateFormMain = 0;
        iWindowStateFormXY = 0;
        cFolderImages.clear();
        cFolderDataFiles.clear();
        cFolderAxisSetups.clear();
        cFolderGelFiles.clear();
    }
    {
        using namespace modSettingsXY;
        iXYScanModeType = 0;
        iXYScanModeValue = 0;
        iXYViewType = 0;
        iXYColorType = 0;
        iXYGrayScaleRange = 0;
        iXYScaleType = 0;
        iXYPointMethod = 0;
        iXYLineSide = 0;
        iXYLineDirection = 0;
        iXYGridFilter = 0;
        iXYGridFilterRange = 0;
        iXYLineAlgorithm = 0;
        iXYSpeed = 0;
        iXYMultiLine = 0;
        iXYCyclicMode = 0;
        iXYCyclicReverse = 0;
        iXYDashedMethod = 0;
        iXYDashedVertWindow = 0;
        iXYManualMethod = 0;
        iXYManualSearchSize = 0;
        iXYAutoIncrements = 0;
        iXYAngleUnits = 0;
        // All three have to go to 0 together: one left nonzero would stop the group test and leave
        // the other two at 0.
        iXYCrosshairColor = 0;
        iXYPointColor = 0;
        iXYPointSize = 0;
    }
    {
        using namespace modSettingsGraph;
        iGraphBackColor = 0;
        iGraphPointColor = 0;
        iGraphLineColor = 0;
        iGraphCursorColor = 0;
        iGraphPointHighlightColor = 0;
        iGraphLineHighlightColor = 0;
        iGraphPointSize = 0;
        iGraphLineSize = 0;
        iGraphInsertMode = 0;
    }
    {
        using namespace modSettingsGel;
        iGelScanMode = 0;
        iGelNegative = 0;
        iGelViewType = 0;
        iGelColorMode = 0;
        iGelHSBRange = 0;
        iGelBackCorrectionLane = 0;
        iGelBackCorrectionSegment = 0;
        iGelBackCorrectionDotBlot = 0;
        iGelDrawMethodLane = 0;
        iGelDrawMethodSegment = 0;
        iGelDrawMethodDotBlot = 0;
        iGelOptical = 0;
        iGelScanDirection = 0;
        iGelLaneWidthMode = 0;
        iGelLineType = 0;
        iGelSatCheck = 0;
        iGelSequenceMode = 0;
        iGelSpeed = 0;
        iGelLabelPositions = 0;
        iGelDistanceUnit = 0;
        iGelCloneLaneNumber = 0;
        iGelCloneLaneHoriz = 0;
        iGelCloneSegColNumber = 0;
        iGelCloneSegRowNumber = 0;
        iGelCloneSegHoriz = 0;
        iGelCloneSegVert = 0;
        iGelCloneDotColNumber = 0;
        iGelCloneDotRowNumber = 0;
        iGelCloneDotHoriz = 0;
        iGelCloneDotVert = 0;
        // The column switches stay 0 through the defaults pass, so after this call alone the
        // columns remain off.
        iGelColumnPixelTotal = 0;
        iGelColumnPixelTotalPct = 0;
        iGelColumnSegSize = 0;
        iGelColumnSegSizePct = 0;
        iGelColumnYPosition = 0;
        iGelColumnRelMobility = 0;
        iGelColumnMolWeight = 0;
        iGelColumnConcentration = 0;
        iGelColumnMaximumPixel = 0;
        iGelColumnAveragePixel = 0;
        iGelCrosshairColor = 0;
        iGelBoxColor = 0;
        iGelBoxColorHighlight = 0;
        iGelProfileColor = 0;
        iGelProfileColor2 = 0;
        iGelProfileColor3 = 0;
    }
    {
        using namespace modSettingsWarning;
        iWarningPerm1 = 0;
        iWarningPerm2 = 0;
        iWarningPerm3 = 0;
        iWarningPerm4 = 0;
        iWarningPerm8 = 0;
        iWarningPerm9 = 0;
    }
}

// Prepares a Restore but does not finish it: most settings are left at 0 and take their defaults
// when SetDefaultValues runs afterwards. Values the pass does not cover, such as the window's
// place and the columns, are therefore set here directly.
void ClearForRestore()
{
    // Restore keeps the distance tool's unit and the windows' last states.
    const int distanceUnit = modSettingsGel::iGelDistanceUnit;
    const int stateFormMain = modSettingsGeneral::iWindowStateFormMain;
    const int stateFormXY = modSettingsGeneral::iWindowStateFormXY;
    // The three values above must be read before this call, which zeroes them, and written back
    // after it. A kept distance unit of 0 still becomes 1 in the defaults pass.
    ZeroAllSettings();
    modSettingsGel::iGelDistanceUnit = distanceUnit;
    modSettingsGeneral::iWindowStateFormMain = stateFormMain;
    modSettingsGeneral::iWindowStateFormXY = stateFormXY;
    {
        using namespace modSettingsGeneral;
        // Set after the zeroing, which would otherwise wipe them; without these lines the window
        // would be left with a width and height of 0.
        iWindowLeft = 125;
        iWindowTop = 125;
        iWindowWidth = 800;
        iWindowHeight = 600;
    }
    {
        // The pass has no default for the columns, so Restore turns them all on.
        using namespace modSettingsGel;
        iGelColumnPixelTotal = 1;
        iGelColumnPixelTotalPct = 1;
        iGelColumnSegSize = 1;
        iGelColumnSegSizePct = 1;
        iGelColumnYPosition = 1;
        iGelColumnRelMobility = 1;
        iGelColumnMolWeight = 1;
        iGelColumnConcentration = 1;
        iGelColumnMaximumPixel = 1;
        iGelColumnAveragePixel = 1;
    }
    // ZeroAllSettings does not touch these two. Left alone, a 2 from dot blot work would survive
    // while the scan mode falls back to 1; as 0 they both become 1 in the pass, matching the lane
    // defaults.
    modGel::iGelBackCorrection = 0;
    modGel::iGelDrawMethod = 0;
    {
        using namespace modGeneral;
        // These flags sit in modGeneral, outside the reach of ZeroAllSettings, which clears only
        // the iWarningPerm ones; Restore resets both sets.
        iWarningTemp1 = 0;
        iWarningTemp2 = 0;
        iWarningTemp3 = 0;
        iWarningTemp4 = 0;
        iWarningTemp5 = 0;
        iWarningTemp6 = 0;
        iWarningTemp7 = 0;
        iWarningTemp8 = 0;
        iWarningTemp9 = 0;
        iWarningTemp10 = 0;
        iWarningTemp11 = 0;
        iWarningTemp12 = 0;
        iWarningTemp13 = 0;
        iWarningTemp14 = 0;
        iWarningTemp15 = 0;
        iWarningTemp16 = 0;
        iWarningTemp17 = 0;
    }
}

} // namespace Settings
