// Puts the gel and graph-editor globals back to their process-start values.
#include "common/modGel.h"
#include "common/modGraph.h"

// Covers the box names, rectangles, pixel totals, sizes, weights, concentrations and stored
// density peaks. The count iGelNum, the clone column and row arrays and the density left and right
// bounds are left alone, so a caller that wants everything gone must clear those too, as
// resetGelGraphGlobals does.
void modGel::ClearBoxesAndResults()
{
    cSegName.clear();
    bSegName.clear();
    iGelBoxLeft.clear();
    iGelBoxTop.clear();
    iGelBoxRight.clear();
    iGelBoxBottom.clear();
    sSegPixelTotalRaw.clear();
    sSegPixelTotalAdj.clear();
    sSegPixelTotalNorm.clear();
    sSegSize.clear();
    sSegPixelTotalPct.clear();
    sSegSizePct.clear();
    sSegBackground.clear();
    sSegMolWeight.clear();
    iSegMolWeightFlag.clear();
    sSegMaximumPixel.clear();
    sSegAveragePixel.clear();
    sSegYPosition.clear();
    sSegConcentration.clear();
    iSegConcentrationFlag.clear();
    sSegRelMobility.clear();
    iDensityNumPeak.clear();
    bDensityStoredPeaks.clear();
}

// Touches the Temp set only: its count, scan mode, names, rectangles and clone positions, plus the
// bLoadPrevSegs flag. The live boxes stay.
void modGel::ForgetPreviousBoxes()
{
    bLoadPrevSegs = false;
    iTempGelNum = 0;
    iTempGelScanMode = 0;
    cTempSegName.clear();
    bTempSegName.clear();
    iTempGelBoxLeft.clear();
    iTempGelBoxRight.clear();
    iTempGelBoxTop.clear();
    iTempGelBoxBottom.clear();
    iTempGelBoxCloneColumn.clear();
    iTempGelBoxCloneRow.clear();
}

// Runs the two narrower clears first, then sets what neither of them covers. A global added to
// modGel or modGraph needs a line here or in one of those two functions, or its value carries over
// a reset.
void resetGelGraphGlobals()
{
    {
        using namespace modGel;
        ClearBoxesAndResults();
        // These four arrays are not part of ClearBoxesAndResults, so they need their own lines
        // here.
        iGelBoxCloneColumn.clear();
        iGelBoxCloneRow.clear();
        iGelBoxDensityLeft.clear();
        iGelBoxDensityRight.clear();

        ForgetPreviousBoxes();



        iGelNum = 0;
        iGelProgressFlag = 0;
        bNormalizeFlag = false;
        cSequenceString.clear();
        sSegAvgBack = 0.0f;
        sSegAvgFore = 0.0f;
        sCalibrateLSQA = 0.0f;
        sCalibrateLSQB = 0.0f;
        sCalibrateLSQC = 0.0f;
        iMWCalcMethod = 0;
        iGelAutoFindMode = 0;
        sGelAutoFindThresh = 0.0f;
        iGelAutoFindPeakWidth = 0;
        iGelDrawMethod = 0;
        iGelBackCorrection = 0;
        iGelResolution = 0;
        iGelImageColorMode = 0;
        iGelImageColorModeTemp = 0;
        bConvertToGrayFlag = false;
        bLoadPrevSegs = false;
        cGelModeText1.clear();
        cGelModeText2.clear();
        cGelModeText3.clear();
        cGelModeText4.clear();
    }
    {
        using namespace modGraph;
        iGraphType = 0;
        iGraphDirectionX = 0;
        iGraphDirectionY = 0;
        iGraphScaleType = 0;
        iGraphCursor = 0;
        iGraphInterpolation = 0;
        iGraphPriority = 0;
        iGraphSmoothType = 0;
        iGraphDerivativeType = 0;
        iGraphSmoothNumber = 0;
        cSmoothChoice.clear();
        iGraphLeastFit = 0;
        sGraphMessageValueX1 = 0.0f;
        sGraphMessageValueX2 = 0.0f;
        sGraphMessageValueY1 = 0.0f;
        sGraphMessageValueY2 = 0.0f;
        sGraphMessageValueStep = 0.0f;
        iGraphMessageValueNum = 0;
        iGraphMessageRounding = 0;
    }
}
