/*
 * Checks the presets of the demo images. A file name is first turned into a number, 0 for a name
 * outside the set; that number, stored in modOther, selects which settings the Assign functions
 * write into the globals. They take no argument, so a test sets the number, calls and then reads
 * the globals. Inside a test nothing is reset between presets, so what one leaves is the start of
 * the next.
 */
#include "common/SamplePresets.h"
#include "common/modGel.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "support/UiTest.h"

using namespace modGlobalMethods;

class SamplePresetsTest : public UiTest {};

TEST_F(SamplePresetsTest, SampleNumbersByExactName)
{
    EXPECT_EQ(XYDemoImageNumber(QStringLiteral("Demo-curve.tif")), 1);
    EXPECT_EQ(XYDemoImageNumber(QStringLiteral("Demo-tablet.jpg")), 5);
    EXPECT_EQ(XYDemoImageNumber(QStringLiteral("my-curve.tif")), 0);
    EXPECT_EQ(GelDemoImageNumber(QStringLiteral("Demo-gel-dotblot.jpg")), 3);
    EXPECT_EQ(GelDemoImageNumber(QStringLiteral("Demo-curve.tif")), 0);
}

TEST_F(SamplePresetsTest, XYPresetsKeepWhatTheyDoNotList)
{
    // The 3 is planted so that an unchanged value can be told from a written one; number 0 selects
    // no preset.
    modSettingsXY::iXYColorType = 3;
    modOther::iXYDemoImage = 0;
    AssignXYDemoSampleValues();
    EXPECT_EQ(modSettingsXY::iXYColorType, 3);

    modOther::iXYDemoImage = 4;
    AssignXYDemoSampleValues();
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 2);
    EXPECT_EQ(modSettingsXY::iXYMultiLine, 2);
    modOther::iXYDemoImage = 2; // grid after intersect keeps the multi-line method
    AssignXYDemoSampleValues();
    EXPECT_EQ(modSettingsXY::iXYMultiLine, 2);
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 2);
    EXPECT_EQ(modSettingsXY::iXYColorType, 2);
    EXPECT_EQ(modXY::iXYResolution, 1);

    // Differs from the 1 expected below, so preset 5 must have written it.
    modSettingsXY::iXYManualMethod = 3;
    modOther::iXYDemoImage = 5;
    AssignXYDemoSampleValues();
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 4);
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 9);
    EXPECT_EQ(modSettingsXY::iXYManualMethod, 1);
    EXPECT_EQ(modSettingsXY::iXYAutoIncrements, 1);
}

TEST_F(SamplePresetsTest, GelPresets)
{
    modSettingsGel::iGelNegative = 1;
    // Must survive preset 2, which sets the segment spacing to 224 but leaves the lane spacing.
    modSettingsGel::iGelCloneLaneHoriz = 77;
    modOther::iGelDemoImage = 2;
    AssignGelDemoSampleValues();
    EXPECT_EQ(modSettingsGel::iGelNegative, 2);
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 224);
    EXPECT_EQ(modSettingsGel::iGelCloneLaneHoriz, 77);
    EXPECT_EQ(modGel::iGelBackCorrection, 2);

    // iGelNegative is 2 from the preset before, so the 1 below is preset 3's own.
    modOther::iGelDemoImage = 3;
    AssignGelDemoSampleValues();
    EXPECT_EQ(modSettingsGel::iGelScanMode, 3);
    EXPECT_EQ(modSettingsGel::iGelNegative, 1);
    EXPECT_EQ(modSettingsGel::iGelCloneDotColNumber, 5);
    EXPECT_EQ(modSettingsGel::iGelCloneDotRowNumber, 4);
    // The sample dot blot's grid spacing.
    EXPECT_EQ(modSettingsGel::iGelCloneDotHoriz, 106);
    EXPECT_EQ(modSettingsGel::iGelCloneDotVert, 108);
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
}
