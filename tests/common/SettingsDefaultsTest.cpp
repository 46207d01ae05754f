// Defaults pass, colour groups and the Restore reset of the persisted settings.
#include <string>
#include <vector>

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
#include "support/UiTest.h"

namespace {

// Ties a printable name to the address of a live global and to the value the defaults pass should
// give it. Because of the pointer, a Row built before a reset or a pass shows the value after it.
struct Row {
    const char* name;
    int* value;
    int def;
};

// Joins the stringized parts into one literal: ROW(modXY, iXYResolution, 1) gives the name
// "modXY::iXYResolution" and the address of that global. The restore test searches these names, so
// their spelling is more than a label.
#define ROW(ns, n, d) Row{#ns "::" #n, &ns::n, d}

struct Group {
    const char* name;
    std::vector<Row> members;
};

// Groups set together: the pass fills a group only when all its members are 0,
// and each group has its own Default button.
std::vector<Group> colourGroups()
{
    // The order XY, Graph, Gel is relied on by the test of the Default buttons, which pairs groups
    // and setters by index.
    return {
        {"XY", {ROW(modSettingsXY, iXYCrosshairColor, 12), ROW(modSettingsXY, iXYPointColor, 12),
                ROW(modSettingsXY, iXYPointSize, 3)}},
        {"Graph", {ROW(modSettingsGraph, iGraphBackColor, 1), ROW(modSettingsGraph, iGraphPointColor, 15),
                   ROW(modSettingsGraph, iGraphLineColor, 8), ROW(modSettingsGraph, iGraphCursorColor, 12),
                   ROW(modSettingsGraph, iGraphPointHighlightColor, 12),
                   ROW(modSettingsGraph, iGraphLineHighlightColor, 13),
                   ROW(modSettingsGraph, iGraphPointSize, 3), ROW(modSettingsGraph, iGraphLineSize, 1)}},
        {"Gel", {ROW(modSettingsGel, iGelCrosshairColor, 12), ROW(modSettingsGel, iGelBoxColor, 12),
                 ROW(modSettingsGel, iGelBoxColorHighlight, 4), ROW(modSettingsGel, iGelProfileColor, 12),
                 ROW(modSettingsGel, iGelProfileColor2, 13), ROW(modSettingsGel, iGelProfileColor3, 9)}},
    };
}

// Every value the pass fills, the colour groups (their all-zero result) last.
std::vector<Row> defaultRows()
{
    // No default here is 0, so a setting the pass skipped shows up. None is 7 either, the filler
    // of the restore test; a new row with the default 7 would make that test blind to it.
    std::vector<Row> rows = {
        ROW(modXY, iXYResolution, 1), ROW(modXY, iEraserSizeW, 25), ROW(modXY, iEraserSizeH, 25),
        ROW(modSettingsXY, iXYScanModeType, 1), ROW(modSettingsXY, iXYScanModeValue, 1),
        ROW(modSettingsXY, iXYViewType, 1), ROW(modSettingsXY, iXYColorType, 1),
        ROW(modSettingsXY, iXYGrayScaleRange, 25), ROW(modSettingsXY, iXYScaleType, 1),
        ROW(modSettingsXY, iXYPointMethod, 1), ROW(modSettingsXY, iXYLineSide, 1),
        ROW(modSettingsXY, iXYLineDirection, 1), ROW(modSettingsXY, iXYGridFilter, 1),
        ROW(modSettingsXY, iXYGridFilterRange, 25), ROW(modSettingsXY, iXYLineAlgorithm, 1),
        ROW(modSettingsXY, iXYSpeed, 2), ROW(modSettingsXY, iXYMultiLine, 1),
        ROW(modSettingsXY, iXYCyclicMode, 1), ROW(modSettingsXY, iXYCyclicReverse, 1),
        ROW(modSettingsXY, iXYDashedMethod, 1), ROW(modSettingsXY, iXYDashedVertWindow, 25),
        ROW(modSettingsXY, iXYManualMethod, 1), ROW(modSettingsXY, iXYManualSearchSize, 25),
        ROW(modSettingsXY, iXYAutoIncrements, 1), ROW(modSettingsXY, iXYAngleUnits, 1),
        ROW(modGraph, iGraphType, 1), ROW(modGraph, iGraphCursor, 1),
        ROW(modGraph, iGraphDirectionX, 1), ROW(modGraph, iGraphDirectionY, 1),
        ROW(modGraph, iGraphInterpolation, 1), ROW(modGraph, iGraphPriority, 1),
        ROW(modGraph, iGraphSmoothType, 2), ROW(modGraph, iGraphDerivativeType, 2),
        ROW(modGraph, iGraphLeastFit, 1),
        ROW(modSettingsGraph, iGraphInsertMode, 1),
        ROW(modGel, iGelBackCorrection, 1), ROW(modGel, iGelDrawMethod, 1),
        ROW(modGel, iGelResolution, 1), ROW(modGel, iMWCalcMethod, 1),
        ROW(modSettingsGel, iGelScanMode, 1), ROW(modSettingsGel, iGelNegative, 1),
        ROW(modSettingsGel, iGelViewType, 1), ROW(modSettingsGel, iGelLineType, 1),
        ROW(modSettingsGel, iGelColorMode, 2), ROW(modSettingsGel, iGelHSBRange, 25),
        ROW(modSettingsGel, iGelBackCorrectionLane, 1),
        ROW(modSettingsGel, iGelBackCorrectionSegment, 2),
        ROW(modSettingsGel, iGelBackCorrectionDotBlot, 2),
        ROW(modSettingsGel, iGelOptical, 1), ROW(modSettingsGel, iGelScanDirection, 1),
        ROW(modSettingsGel, iGelDrawMethodLane, 1), ROW(modSettingsGel, iGelDrawMethodSegment, 1),
        ROW(modSettingsGel, iGelDrawMethodDotBlot, 2),
        ROW(modSettingsGel, iGelCloneLaneNumber, 4), ROW(modSettingsGel, iGelCloneLaneHoriz, 100),
        ROW(modSettingsGel, iGelLaneWidthMode, 1), ROW(modSettingsGel, iGelSatCheck, 1),
        ROW(modSettingsGel, iGelSequenceMode, 1),
        ROW(modSettingsGel, iGelCloneSegColNumber, 4), ROW(modSettingsGel, iGelCloneSegRowNumber, 1),
        ROW(modSettingsGel, iGelCloneSegHoriz, 100), ROW(modSettingsGel, iGelCloneSegVert, 100),
        ROW(modSettingsGel, iGelCloneDotColNumber, 4), ROW(modSettingsGel, iGelCloneDotRowNumber, 4),
        ROW(modSettingsGel, iGelCloneDotHoriz, 100), ROW(modSettingsGel, iGelCloneDotVert, 100),
        ROW(modSettingsGel, iGelSpeed, 1), ROW(modSettingsGel, iGelLabelPositions, 1),
        ROW(modSettingsGel, iGelDistanceUnit, 1),
    };
    // Members are copied from colourGroups(), which keeps their defaults in one place; the copied
    // pointers still lead to the same globals.
    for (const Group& g : colourGroups())
        rows.insert(rows.end(), g.members.begin(), g.members.end());
    return rows;
}

// Settings the pass never touches: 0 is a valid choice for them.
std::vector<Row> untouchedRows()
{
    // The 0 in these rows is what a pass alone leaves. Restore gives some of them other values,
    // which its test states itself and does not take from def.
    return {
        ROW(modSettingsGeneral, iStartupChoice, 0), ROW(modSettingsGeneral, iWindowState, 0),
        ROW(modSettingsGeneral, iWindowLeft, 0), ROW(modSettingsGeneral, iWindowTop, 0),
        ROW(modSettingsGeneral, iWindowWidth, 0), ROW(modSettingsGeneral, iWindowHeight, 0),
        ROW(modSettingsGeneral, iWindowStateFormMain, 0), ROW(modSettingsGeneral, iWindowStateFormXY, 0),
        ROW(modSettingsGel, iGelColumnPixelTotal, 0), ROW(modSettingsGel, iGelColumnPixelTotalPct, 0),
        ROW(modSettingsGel, iGelColumnSegSize, 0), ROW(modSettingsGel, iGelColumnSegSizePct, 0),
        ROW(modSettingsGel, iGelColumnYPosition, 0), ROW(modSettingsGel, iGelColumnRelMobility, 0),
        ROW(modSettingsGel, iGelColumnMolWeight, 0), ROW(modSettingsGel, iGelColumnConcentration, 0),
        ROW(modSettingsGel, iGelColumnMaximumPixel, 0), ROW(modSettingsGel, iGelColumnAveragePixel, 0),
        ROW(modSettingsWarning, iWarningPerm1, 0), ROW(modSettingsWarning, iWarningPerm2, 0),
        ROW(modSettingsWarning, iWarningPerm3, 0), ROW(modSettingsWarning, iWarningPerm4, 0),
        ROW(modSettingsWarning, iWarningPerm8, 0), ROW(modSettingsWarning, iWarningPerm9, 0),
    };
}

// Copies the values out in the order of rows, so an earlier snapshot stays as it was while the
// globals change, and two of the same list compare item by item.
std::vector<int> snapshot(const std::vector<Row>& rows)
{
    std::vector<int> v;
    for (const Row& r : rows)
        v.push_back(*r.value);
    return v;
}

// Every setting of both lists set to v.
void setAll(int v)
{
    // The list is a temporary, but its pointers are not: writing through them changes the settings
    // themselves.
    for (const Row& r : defaultRows())
        *r.value = v;
    for (const Row& r : untouchedRows())
        *r.value = v;
}

// Every setting of both lists holds v.
void expectAll(int v)
{
    for (const Row& r : defaultRows())
        EXPECT_EQ(*r.value, v) << r.name;
    for (const Row& r : untouchedRows())
        EXPECT_EQ(*r.value, v) << r.name;
}

#undef ROW

} // namespace

class SettingsDefaultsTest : public UiTest {};

TEST_F(SettingsDefaultsTest, ZeroSettingsGetTheirDefaultsAndASecondPassChangesNothing)
{
    // Nothing is prepared here: the test counts on the settings being 0 when it starts, the value
    // the pass takes as not set.
    Settings::SetDefaultValues();
    for (const Row& r : defaultRows())
        EXPECT_EQ(*r.value, r.def) << r.name;
    for (const Row& r : untouchedRows())
        EXPECT_EQ(*r.value, 0) << r.name;

    // Built once and read twice: the second snapshot follows the same pointers and sees whatever
    // the second pass wrote.
    const auto all = defaultRows();
    const auto first = snapshot(all);
    Settings::SetDefaultValues();
    EXPECT_EQ(snapshot(all), first);
}

TEST_F(SettingsDefaultsTest, NonZeroValuesStayEvenOutOfRange)
{
    // Only 0 may count as not set. A pass testing for values below 1 would replace -40 and -1, and
    // one that limits ranges would change 999. None of the four equals a default, so a replaced
    // value cannot look like a kept one.
    const int samples[] = {-40, -1, 7, 999};
    for (int sample : samples) {
        resetAllGlobals();
        setAll(sample);
        Settings::SetDefaultValues();
        expectAll(sample);
    }
}

TEST_F(SettingsDefaultsTest, ColourGroupIsReplacedOnlyWhenEveryMemberIsZero)
{
    const auto groups = colourGroups();
    for (const Group& g : groups) {
        // One set member keeps the whole group as read, zeros (black) included.
        for (std::size_t k = 0; k < g.members.size(); ++k) {
            // Without the reset the 12 of the turn before would still stand, and member k would no
            // longer be the only one set in its group.
            resetAllGlobals();
            *g.members[k].value = 12;
            Settings::SetDefaultValues();
            // For XY with k = 2, iXYPointSize holds 12 and both colours must stay 0; a pass
            // filling member by member would turn them into 12.
            for (std::size_t j = 0; j < g.members.size(); ++j)
                EXPECT_EQ(*g.members[j].value, j == k ? 12 : 0)
                    << g.name << " set " << g.members[k].name << ", checking " << g.members[j].name;
        }
    }
}

TEST_F(SettingsDefaultsTest, ColourDefaultButtonsSetTheGroupWhateverItHeld)
{
    const auto groups = colourGroups();
    // Must follow the order of colourGroups(), as setters[g] is checked against groups[g].
    void (*const setters[])() = {Settings::SetXYColorDefaults, Settings::SetGraphColorDefaults,
                                 Settings::SetGelColorDefaults};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // A 5 is nonzero, so the defaults pass would leave the group alone, and it is no member's
        // default, so a setter that misses a member is noticed.
        for (const Row& r : groups[g].members)
            *r.value = 5;
        setters[g]();
        for (const Row& r : groups[g].members)
            EXPECT_EQ(*r.value, r.def) << r.name;
    }
}

TEST_F(SettingsDefaultsTest, RestoreThenPassLeavesDefaultsColumnsOnAndKeepsDistanceUnit)
{
    // The unit has to come through ClearForRestore unchanged: 3 stays 3, while 0 also comes
    // through and is then made 1 by the pass.
    struct Case { int distanceUnit, expectedUnit; };
    const Case cases[] = {{3, 3}, {0, 1}};
    for (const Case& c : cases) {
        resetAllGlobals();
        // No default is 7, so a setting still at 7 was touched by neither call. The special values
        // below have to follow this line, which would overwrite the two that are in the lists.
        setAll(7);
        modSettingsGel::iGelDistanceUnit = c.distanceUnit;
        modGraph::iGraphLeastFit = 0;  // "Average Value" does not survive a restore
        // The temporary warnings are in neither list, so setAll() does not reach them and they are
        // set and checked by hand.
        modGeneral::iWarningTemp1 = 1;
        modGeneral::iWarningTemp13 = 1;
        modGeneral::iWarningTemp17 = 1;

        // Has to come before the pass, which keeps nonzero values: alone it would leave all the 7s
        // in place.
        Settings::ClearForRestore();
        Settings::SetDefaultValues();

        for (const Row& r : defaultRows()) {
            // A std::string is needed for find() and for a comparison of the text; == on the char
            // pointer would compare addresses. A find() result of 0 means that the name begins
            // with the text, so "modXY::" does not match "modSettingsXY::iXYSpeed".
            const std::string n = r.name;
            // Working values of the graph editor and digitizer are not part of Restore.
            const bool working = n.find("modGraph::") == 0 || n.find("modXY::") == 0
                                 || n == "modGel::iGelResolution" || n == "modGel::iMWCalcMethod";
            // iGraphLeastFit counts as a working value and would be expected at 7, but it was set
            // to 0 above, so the pass makes it 1. It therefore needs its own branch ahead of the
            // general one.
            if (n == "modSettingsGel::iGelDistanceUnit")
                EXPECT_EQ(*r.value, c.expectedUnit);
            else if (n == "modGraph::iGraphLeastFit")
                EXPECT_EQ(*r.value, 1);
            else
                EXPECT_EQ(*r.value, working ? 7 : r.def) << r.name;
        }
        using namespace modSettingsGeneral;
        // The pass does not touch these settings, so the values come from ClearForRestore. The
        // window states of the two forms are not restored and keep the 7.
        EXPECT_EQ(iStartupChoice, 0);
        EXPECT_EQ(iWindowState, 0);
        EXPECT_EQ(iWindowLeft, 125);
        EXPECT_EQ(iWindowTop, 125);
        EXPECT_EQ(iWindowWidth, 800);
        EXPECT_EQ(iWindowHeight, 600);
        EXPECT_EQ(iWindowStateFormMain, 7);
        EXPECT_EQ(iWindowStateFormXY, 7);
        // General settings match neither search and were checked above. Columns end at 1, not at
        // the 0 of their rows.
        for (const Row& r : untouchedRows()) {
            const std::string n = r.name;
            if (n.find("iGelColumn") != std::string::npos)
                EXPECT_EQ(*r.value, 1) << r.name;
            else if (n.find("iWarningPerm") != std::string::npos)
                EXPECT_EQ(*r.value, 0) << r.name;
        }
        EXPECT_EQ(modGeneral::iWarningTemp1, 0);
        EXPECT_EQ(modGeneral::iWarningTemp13, 0);
        EXPECT_EQ(modGeneral::iWarningTemp17, 0);
    }
}

TEST_F(SettingsDefaultsTest, ResetReturnsSettingsAndGelGraphStateToProcessStart)
{
    setAll(3);
    modGel::iGelNum = 5;
    // A high index, so that clearing just the beginning of the array would be noticed.
    modGel::iGelBoxLeft[2001] = 9;
    modGel::cSegName[1] = QStringLiteral("A");
    modGel::bTempSegName[1] = true;
    modGel::sSegPixelTotalAdj[1] = 1.5e9;
    modGel::sGelAutoFindThresh = 0.022f;
    modGel::cGelModeText4 = QStringLiteral("Dot Blot Segments");
    modGraph::cSmoothChoice = QStringLiteral("Smooth");
    modGraph::sGraphMessageValueStep = 0.5f;

    resetAllGlobals();

    // Expects 0 and not def: a reset goes back to the unset state, and the defaults come only with
    // the next pass.
    expectAll(0);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_EQ(modGel::iGelBoxLeft[2001], 0);
    EXPECT_TRUE(modGel::cSegName[1].isEmpty());
    EXPECT_FALSE(modGel::bTempSegName[1]);
    EXPECT_EQ(modGel::sSegPixelTotalAdj[1], 0.0);
    EXPECT_EQ(modGel::sGelAutoFindThresh, 0.0f);
    EXPECT_TRUE(modGel::cGelModeText4.isEmpty());
    EXPECT_TRUE(modGraph::cSmoothChoice.isEmpty());
    EXPECT_EQ(modGraph::sGraphMessageValueStep, 0.0f);
}
