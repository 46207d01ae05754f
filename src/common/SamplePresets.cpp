/*
 * Numbers the sample images by file name and loads a fixed set of scan settings for a number. The
 * Assign functions take no argument but read the number from modOther, so it must be stored there
 * before they run. They write straight into the shared settings, replacing the user's choices; a
 * setting they don't name keeps its value.
 */
#include "common/SamplePresets.h"

#include "common/modGel.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"

namespace modGlobalMethods {

namespace {

// The order matters: position plus 1 is the sample number, which picks the column in
// AssignXYDemoSampleValues.
const char* const kXYSamples[] = {"Demo-curve.tif", "Demo-grid.jpg", "Demo-color.bmp", "Demo-intersect.bmp",
                                  "Demo-tablet.jpg"};
const char* const kGelSamples[] = {"Demo-gel-lanes.tif", "Demo-gel-segments.jpg", "Demo-gel-dotblot.jpg"};

// The match is exact and case-sensitive: "Demo-grid.jpg" gives 2, "demo-grid.jpg" gives 0.
template <std::size_t N>
int sampleNumber(const char* const (&names)[N], const QString& shortName)
{
    for (std::size_t i = 0; i < N; ++i)
        if (shortName == QLatin1String(names[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

int XYDemoImageNumber(const QString& shortName) { return sampleNumber(kXYSamples, shortName); }
int GelDemoImageNumber(const QString& shortName) { return sampleNumber(kGelSamples, shortName); }

void AssignXYDemoSampleValues()
{
    using namespace modSettingsXY;
    const int n = modOther::iXYDemoImage;
    if (n < 1 || n > 5)
        return;
    //                           curve grid color intersect tablet
    static const int scanType[]   = {1, 1, 1, 1, 4};
    static const int scanValue[]  = {1, 1, 1, 2, 9};
    static const int colorType[]  = {1, 2, 3, 1, 2};
    static const int gridFilter[] = {1, 2, 1, 1, 1};
    // Sample 3 reads index 2: scan type 1, scan value 1, colour type 3, grid filter 1. The range
    // check above keeps the index inside the five columns.
    const int i = n - 1;
    iXYScanModeType = scanType[i];
    iXYScanModeValue = scanValue[i];
    iXYViewType = 1;
    iXYColorType = colorType[i];
    iXYScaleType = 1;
    iXYPointMethod = 1;
    iXYLineSide = 1;
    iXYGridFilter = gridFilter[i];
    iXYLineDirection = 1;
    iXYLineAlgorithm = 1;
    iXYSpeed = 2;
    modXY::iXYResolution = 1;
    if (n == 4)
        iXYMultiLine = 2;
    if (n == 5) {
        iXYManualMethod = 1;
        iXYAutoIncrements = 1;
    }
}

void AssignGelDemoSampleValues()
{
    using namespace modSettingsGel;
    const int n = modOther::iGelDemoImage;
    if (n < 1 || n > 3)
        return;
    // The sample number doubles as the scan mode (1 lanes, 2 segments, 3 dot blot), so reordering
    // kGelSamples would also change the mode.
    iGelScanMode = n;
    iGelNegative = n == 2 ? 2 : 1;
    iGelViewType = 1;
    iGelColorMode = 2;
    iGelOptical = 1;
    iGelScanDirection = 1;
    iGelLineType = 1;
    iGelSatCheck = 1;
    iGelSpeed = 1;
    switch (n) {
    case 1:
        // Each case sets the modGel value and the copy kept for its own scan mode to the same
        // number, so the two agree.
        modGel::iGelBackCorrection = 1;
        iGelBackCorrectionLane = 1;
        modGel::iGelDrawMethod = 1;
        iGelDrawMethodLane = 1;
        iGelLaneWidthMode = 1;
        iGelSequenceMode = 1;
        iGelCloneLaneNumber = 4;
        iGelCloneLaneHoriz = 168;
        break;
    case 2:
        modGel::iGelBackCorrection = 2;
        iGelBackCorrectionSegment = 2;
        modGel::iGelDrawMethod = 1;
        iGelDrawMethodSegment = 1;
        iGelCloneSegColNumber = 4;
        iGelCloneSegHoriz = 224;
        iGelCloneSegRowNumber = 1;
        iGelCloneSegVert = 110;
        break;
    case 3:
        modGel::iGelBackCorrection = 2;
        iGelBackCorrectionDotBlot = 2;
        modGel::iGelDrawMethod = 2;
        iGelDrawMethodDotBlot = 2;
        iGelCloneDotColNumber = 5;
        iGelCloneDotHoriz = 106;
        iGelCloneDotRowNumber = 4;
        iGelCloneDotVert = 108;
        break;
    }
}

} // namespace modGlobalMethods
