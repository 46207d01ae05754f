// Puts the persisted settings globals back to their process-start values.
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsWarning.h"
#include "common/modSettingsXY.h"
#include "common/SettingsFile.h"
#include "common/modSettingsGeneralOperating.h"

void resetSettingsGlobals()
{
    {
        using namespace modSettingsGeneral;
        iStartupChoice = 0;
        iWindowState = 0;
        iWindowLeft = 0;
        iWindowTop = 0;
        iWindowWidth = 0;
        iWindowHeight = 0;
        iWindowStateFormMain = 0;
        iWindowStateFormXY = 0;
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
    // The settings file's held lines and the folder items of the start-up check.
    Settings::Reset();
    {
        using namespace modSettingsGeneralOperating;
        ApplicationFolderItemMain.clear();
        ApplicationFolderItemData.clear();
        ApplicationFolderItemSettings.clear();
        bMacExit = false;
    }
}
