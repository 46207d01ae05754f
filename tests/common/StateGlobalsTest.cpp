// Start values of the shared state, the data-set capacity rules and the axis-setup clearing.
#include <QColor>
#include <functional>

#include "common/XYData.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modProductVariables.h"
#include "common/modXY.h"
#include "support/UiTest.h"

namespace {

// The expected message texts separate lines with character 13 alone, so a newline in its place
// would make the exact comparisons fail.
const QString CR = QString(QChar(13));

// Ties one global to a write and a check. The value that write stores must make atStart return
// false, otherwise the test using this table fails at its second check.
struct Sample {
    const char* name;
    std::function<void()> write;
    std::function<bool()> atStart;
};

// The lambdas capture nothing and reach the globals directly, so one table can be run before the
// writes, after them and after the reset. For arrays, a single high index is probed, which would
// expose a reset that covers only the leading elements.
std::vector<Sample> samples()
{
    using namespace modGeneral;
    return {
        {"cMessage", [] { cMessage = "x"; }, [] { return cMessage.isEmpty(); }},
        {"iMessageButton", [] { iMessageButton = 6; }, [] { return iMessageButton == 0; }},
        {"bSkipSub", [] { bSkipSub = true; }, [] { return !bSkipSub; }},
        {"dTimeValue", [] { dTimeValue = 1e12; }, [] { return dTimeValue == 0.0; }},
        {"iKKFlag", [] { iKKFlag = 999; }, [] { return iKKFlag == 0; }},
        {"iWarningTemp17", [] { iWarningTemp17 = 1; }, [] { return iWarningTemp17 == 0; }},
        {"sPolarVar[13]", [] { sPolarVar[13] = -999.f; }, [] { return sPolarVar[13] == 0.f; }},
        {"cHelpPage", [] { modMenuVariables::cHelpPage = "HelpGraph"; },
         [] { return modMenuVariables::cHelpPage.isEmpty(); }},
        {"cProductName", [] { modProductVariables::cProductName = "ZIDEZOZ"; },
         [] { return modProductVariables::cProductName.isEmpty(); }},
        {"bMenuGel[51]", [] { modOther::bMenuGel[51] = true; }, [] { return !modOther::bMenuGel[51]; }},
        {"iGelDemoImage", [] { modOther::iGelDemoImage = 2; }, [] { return modOther::iGelDemoImage == 0; }},
        {"sYTT[100001]", [] { modXY::sYTT[100001] = 3.f; }, [] { return modXY::sYTT[100001] == 0.f; }},
        {"sGraphFileX[1001]", [] { modXY::sGraphFileX[1001] = -99999.f; },
         [] { return modXY::sGraphFileX[1001] == 0.f; }},
        {"iYPosPauseBar[11]", [] { modXY::iYPosPauseBar[11] = 4; }, [] { return modXY::iYPosPauseBar[11] == 0; }},
        {"iXYNum", [] { modXY::iXYNum = 12; }, [] { return modXY::iXYNum == 0; }},
        {"sYValYmaxTemp", [] { modXY::sYValYmaxTemp = 2.5f; }, [] { return modXY::sYValYmaxTemp == 0.f; }},
        {"cForeColor", [] { modXY::cForeColor = QColor(255, 0, 0); },
         [] { return modXY::cForeColor == QColor(0, 0, 0); }},
        {"cRGBRawA", [] { modXY::cRGBRawA = QColor(1, 2, 3); }, [] { return modXY::cRGBRawA == QColor(0, 0, 0); }},
        {"sTemp6", [] { modXY::sTemp6 = 4.f; }, [] { return modXY::sTemp6 == 0.f; }},
    };
}

// Adds nothing to UiTest; the script object that queues answers and records messages comes from
// there.
class StateGlobalsTest : public UiTest {};

} // namespace

// The tests in this suite leave their writes in the globals, so the first pass holds only if the
// state is already back at its start values when the body begins.
TEST_F(StateGlobalsTest, ResetRestoresStartValuesAfterWrites)
{
    const auto table = samples();
    for (const auto& s : table)
        EXPECT_TRUE(s.atStart()) << s.name << " not at its start value";
    for (const auto& s : table)
        s.write();
    // Guards the final check: if a write changed nothing, the last loop would pass even with a
    // reset that does nothing.
    for (const auto& s : table)
        EXPECT_FALSE(s.atStart()) << s.name << " write had no effect";
    resetAllGlobals();
    for (const auto& s : table)
        EXPECT_TRUE(s.atStart()) << s.name << " not reset";
}

TEST_F(StateGlobalsTest, AppendStopsAtCapacityWithoutStoringBeyond)
{
    // Setting the counter alone imitates 99999 stored points; the arrays stay untouched, so
    // exactly one more append fits.
    modXY::iXYNum = 99999;
    EXPECT_FALSE(XYData::IsFull());
    EXPECT_FALSE(XYData::RefuseWhenFull(XYData::FullText::DigitizeSearch));
    EXPECT_TRUE(XYData::AppendPoint(1.5f, -2.5f));
    EXPECT_EQ(modXY::iXYNum, 100000);
    // Points are stored from index 1, so the 100000th point lands at index 100000 and not at
    // 99999.
    EXPECT_EQ(modXY::sXTT[100000], 1.5f);
    EXPECT_EQ(modXY::sYTT[100000], -2.5f);
    EXPECT_FALSE(XYData::AppendPoint(7.f, 7.f));
    EXPECT_EQ(modXY::iXYNum, 100000);
    // Index 100001 exists in the array, so a refused append that stored first and checked later
    // would show up here as 7.
    EXPECT_EQ(modXY::sXTT[100001], 0.f);
    // Neither the appends nor the RefuseWhenFull call made with room left reports anything;
    // AppendPoint signals a full data set through its return value alone.
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(StateGlobalsTest, FullDataSetRefusesEachWriterWithItsText)
{
    struct Case { XYData::FullText kind; QString text; };
    const Case cases[] = {
        {XYData::FullText::DigitizeSearch,
         "Data Memory Full: Maximum number of digitized data points is 100000." + CR + CR
             + "Save and Clear Current data from the Options Menu to continue digitizing."},
        {XYData::FullText::DigitizeStep,
         "Data Memory Full: " + CR + CR + "Maximum Number of Data Points = 100000" + CR + CR
             + "Save and Clear data from the Options Menu..."},
        {XYData::FullText::GraphInsert,
         "Data Memory Full." + CR + CR + "Data points must be deleted before adding additional data."},
    };
    modXY::iXYNum = 100000;
    for (const auto& c : cases) {
        // The answer has to be queued before the call that shows the message. Its value 1 is what
        // iMessageButton holds afterwards.
        script.answer(1, "Data Memory Full");
        EXPECT_TRUE(XYData::RefuseWhenFull(c.kind));
        EXPECT_EQ(modGeneral::iMessageButton, 1);
    }
    const auto msgs = script.messages();
    // Must be an ASSERT, because the loop below uses the message index to read cases, which has
    // only three entries.
    ASSERT_EQ(msgs.size(), 3u);
    for (std::size_t i = 0; i < msgs.size(); ++i) {
        EXPECT_EQ(msgs[i].text, cases[i].text);
        EXPECT_EQ(msgs[i].code, 48);
        EXPECT_EQ(msgs[i].title, "Data Memory Full");
    }
    EXPECT_EQ(modXY::iXYNum, 100000);
}

TEST_F(StateGlobalsTest, AddedCountsRefusedOnlyBeyondCapacity)
{
    struct Case {
        const char* what;
        int existing;
        long long added;
        // Gives the checks one common signature; RefuseTemporaryStore needs a lambda that narrows
        // the count to int.
        std::function<bool(long long)> check;
        QString title;  // empty: accepted
    };
    const QString bar = "Bar Graph Conversion";
    // For bar and adjust rows the limit applies to the sum: 40000 + 60000 = 100000 is accepted,
    // 40000 + 60001 is refused. Adding zero bar points is refused too, under the same title. In
    // the temp rows the number passed is the count before the new value, so 999 still leaves room
    // for the 1000th and 1000 does not.
    const Case cases[] = {
        {"bar full on empty", 0, 100000, XYData::RefuseBarConversion, {}},
        {"bar on top", 40000, 60000, XYData::RefuseBarConversion, {}},
        {"bar one over", 0, 100001, XYData::RefuseBarConversion, bar},
        {"bar one over on top", 40000, 60001, XYData::RefuseBarConversion, bar},
        {"bar nothing", 0, 0, XYData::RefuseBarConversion, bar},
        {"adjust fits", 50000, 50000, XYData::RefuseGraphAdjust, {}},
        {"adjust one over", 50000, 50001, XYData::RefuseGraphAdjust, "Adjust X Values"},
        {"paste exactly max", 0, 100000, XYData::RefusePaste, {}},
        {"paste one over", 0, 100001, XYData::RefusePaste, "Clipboard Warning"},
        {"temp 1000th", 0, 999, [](long long n) { return XYData::RefuseTemporaryStore(int(n)); }, {}},
        {"temp 1001st", 0, 1000, [](long long n) { return XYData::RefuseTemporaryStore(int(n)); },
         "Temporary Data Memory Full"},
    };
    for (const auto& c : cases) {
        modXY::iXYNum = c.existing;
        // Recorded messages pile up across the cases, so each case is measured against the count
        // before its own call.
        const std::size_t before = script.messages().size();
        // An answer is queued only for a case that should be refused; the empty title doubles as
        // the expected result in the checks below.
        if (!c.title.isEmpty())
            script.answer(1, c.title);
        EXPECT_EQ(c.check(c.added), !c.title.isEmpty()) << c.what;
        const auto msgs = script.messages();
        // Stops the test if the expected message is absent, so that back() is not called on an
        // empty list.
        ASSERT_EQ(msgs.size(), before + (c.title.isEmpty() ? 0 : 1)) << c.what;
        if (!c.title.isEmpty()) {
            EXPECT_EQ(msgs.back().title, c.title) << c.what;
            EXPECT_EQ(msgs.back().code, 48) << c.what;
        }
        EXPECT_EQ(modXY::iXYNum, c.existing) << c.what;
    }
    const auto msgs = script.messages();
    // Six rows carry a title. In table order, message 0 is the first bar overflow, 2 the zero
    // count, 3 the adjust case, 4 the paste and 5 the temporary store.
    ASSERT_EQ(msgs.size(), 6u);
    EXPECT_TRUE(msgs[0].text.startsWith("There will be too many data points in the converted data file."));
    EXPECT_TRUE(msgs[2].text.startsWith("The new number of data point is less than or equal to zero."));
    EXPECT_EQ(msgs[4].text, "Clipboard contains more than the maximum number (100000) of X and Y values." + CR + CR
                                + "Paste Operation Canceled!");
    EXPECT_EQ(msgs[5].text, "Temporary Data Full. Clear temporary data to store additional values");
}

TEST_F(StateGlobalsTest, ClearDataZeroesEveryElement)
{
    for (int i = 1; i <= 5; ++i)
        XYData::AppendPoint(float(i), float(-i));
    // Lies far beyond the five counted points, so clearing only up to iXYNum would leave this 9
    // behind.
    modXY::sXTT[100001] = 9.f;
    modXY::iXYNumOld = 3;
    XYData::ClearData(false);
    EXPECT_EQ(modXY::iXYNum, 0);
    // With false the old count survives the clearing; only the later call with true sets it to
    // zero.
    EXPECT_EQ(modXY::iXYNumOld, 3);
    // ASSERT ends the test at the first wrong element instead of reporting up to 100002 of them.
    for (int i = 0; i <= 100001; ++i)
        ASSERT_TRUE(modXY::sXTT[i] == 0.f && modXY::sYTT[i] == 0.f) << i;
    XYData::ClearData(true);
    EXPECT_EQ(modXY::iXYNumOld, 0);
}

TEST_F(StateGlobalsTest, IconPlacementAndPauseBars)
{
    EXPECT_FALSE(XYData::IconPlaced(0, 0));
    EXPECT_TRUE(XYData::IconPlaced(0, -1));  // Upper Limit just above the image counts as placed
    EXPECT_TRUE(XYData::IconPlaced(5, 0));

    using namespace modXY;
    EXPECT_FALSE(XYData::AxisIconsPlaced());
    // Three of the four axis icons are set here; Ymax still sits at 0,0, so the set is incomplete.
    iXPosXmin = 10; iYPosXmin = 90; iXPosXmax = 90; iYPosXmax = 90;
    iXPosYmin = 10; iYPosYmin = 90;
    EXPECT_FALSE(XYData::AxisIconsPlaced());
    iXPosYmax = 10; iYPosYmax = 10;
    EXPECT_TRUE(XYData::AxisIconsPlaced());
    XYData::ClearAxisForRestore();
    EXPECT_FALSE(XYData::AxisIconsPlaced());
    // The X and Y icons were just cleared, so the origin and the two RTheta icons must be enough
    // by themselves.
    iXPosOrigin = 50; iYPosOrigin = 50; iXPosRTheta1 = 70; iYPosRTheta1 = 50; iXPosRTheta2 = 50; iYPosRTheta2 = 30;
    EXPECT_TRUE(XYData::AxisIconsPlaced());

    iXPosPauseBar[0] = 5; iYPosPauseBar[0] = 5;
    iXPosPauseBar[3] = 0; iYPosPauseBar[3] = 7;  // drawn but not counted
    iXPosPauseBar[9] = 8; iYPosPauseBar[9] = 1;
    iXPosPauseBar[10] = 8; iYPosPauseBar[10] = 8;  // beyond the ten bars
    // Only bars 0 and 9 count. Bar 3 drops out because its x is 0, although IconPlaced accepts a
    // zero x when y is not zero.
    EXPECT_EQ(XYData::CountPauseBars(), 2);

    // The pairs fit three times the input with a floor of 5: 1 gives 5 and not 3, while 2 gives 6
    // and 10 gives 30.
    const int heights[][2] = {{0, 5}, {1, 5}, {2, 6}, {3, 9}, {10, 30}};
    for (const auto& h : heights)
        EXPECT_EQ(XYData::PauseBarHeight(h[0]), h[1]) << h[0];
}

TEST_F(StateGlobalsTest, ClearAxisSetupKeepsOnlyTheTypedValues)
{
    using namespace modXY;
    iXPosXmin = 1; iYPosXmax = 2; iXPosDivider = 3; iXPosPauseBar[4] = 4; iYPosPauseBar[9] = 5;
    iXPosEnd2 = 6; iYPosLLimDashed = 7; iGridLineThickness = 8; iHSB6A = 9; iFilterColorAvg = 10;
    sXValXmin = 1.f; sYValRTheta2 = 2.f; sXValOrigin = 3.f; sThetaDegrees = 4.f;
    sXValXminTemp = 0.5f; sXValXmaxTemp = 5.f; sYValYminTemp = -1.f; sYValYmaxTemp = 1e6f;
    cForeColor = QColor(10, 20, 30); cBackColor = QColor(255, 255, 255);
    iXYNum = 4;  // not part of the axis setup

    XYData::ClearAxisSetup();

    // All values written above are positive, so a leftover cannot cancel another one and the sum
    // is zero only if each was cleared.
    EXPECT_EQ(iXPosXmin + iYPosXmax + iXPosDivider + iXPosPauseBar[4] + iYPosPauseBar[9], 0);
    EXPECT_EQ(iXPosEnd2 + iYPosLLimDashed + iGridLineThickness + iHSB6A + iFilterColorAvg, 0);
    EXPECT_EQ(sXValXmin, 0.f);
    EXPECT_EQ(sYValRTheta2, 0.f);
    EXPECT_EQ(sXValOrigin, 0.f);
    EXPECT_EQ(sThetaDegrees, 0.f);
    // A default-constructed QColor is invalid and differs from QColor(0, 0, 0), so the clearing
    // has to assign real black.
    EXPECT_EQ(cForeColor, QColor(0, 0, 0));
    EXPECT_EQ(cBackColor, QColor(0, 0, 0));
    EXPECT_EQ(sXValXminTemp, 0.5f);
    EXPECT_EQ(sXValXmaxTemp, 5.f);
    EXPECT_EQ(sYValYminTemp, -1.f);
    EXPECT_EQ(sYValYmaxTemp, 1e6f);
    EXPECT_EQ(iXYNum, 4);
}
