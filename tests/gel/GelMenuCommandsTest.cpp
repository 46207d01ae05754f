// The gel menu commands run from their items and the toolbar: bindings, speed with
// its turbo notice, views, molecular-weight method, label positions, the hide and
// show toggles, quit, screen colours and the current settings report.
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include "GelMenuTestSupport.h"
#include "GelWindowFixture.h"
#include "app/formMain.h"
#include "common/App.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelMenuCommands.h"
#include "gel/GelPanels.h"
#include "menus/toolbarGel.h"

namespace {

using gelmenutest::item;
using gelmenutest::tool;
using gelmenutest::entry;

// Splits a report at its carriage returns and keeps empty entries, so blank lines count when a
// test picks a line by index. The tests trigger menu items or call the toolbar handlers directly,
// with the answers to messages and the actions for modal pages queued beforehand. They then
// compare the settings globals, the check marks and the shapes on the window. Stage, box count and
// settings are globals shared by all the tests, so a test sets what it depends on and several put
// values back at the end.
QStringList lines(const QString& text) { return text.split(QChar(13)); }

} // namespace

TEST_F(GelWindowTest, EveryBoundItemExistsOnceAndAMenuAboutToOpenShowsTheStoredFlags)
{
    formGel* w = openGel(plainGel());
    QStringList names;
// The command list is a macro that applies its argument to each entry; NAME turns each entry into
// its text, so the list tested here is the one the macro holds.
#define NAME(n) names << QStringLiteral(#n);
    FORMGEL_MENU_COMMANDS(NAME)
#undef NAME
    EXPECT_EQ(names.size(), 49);
    // A set drops duplicates, so an equal size proves that no name is listed twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 49);
    for (const QString& n : names)
        EXPECT_NE(w->MenuItem(n), nullptr) << n.toStdString();

    // A flag changed behind the items' back shows as soon as its menu opens.
    modOther::bMenuGel[25] = false;  // mnuGelSetScreenColors
    ASSERT_TRUE(item(w, "mnuGelSetScreenColors")->isEnabled());
    // Emitting the signal does what opening the menu would do, without a popup that waits for
    // input. The item is still enabled just before, so the change can only come from this signal.
    emit item(w, "mnuGelOptions")->menu()->aboutToShow();
    EXPECT_FALSE(item(w, "mnuGelSetScreenColors")->isEnabled());
}

TEST_F(GelWindowTest, TurboNoticeComesUntilItIsAcceptedOnceAndStandardNeverAsks)
{
    formGel* w = openGel(plainGel());
    modSettingsGel::iGelSpeed = 1;
    // Zero means the notice has not been accepted yet. Only OK sets it to 1; after the refusal
    // below it must still be 0, or the toolbar would not ask again.
    modGeneral::iWarningTemp14 = 0;
    w->GelMenuCheck();
    script.answer(2, QStringLiteral("Turbo Mode"));
    item(w, "mnusubGelSpeed0")->trigger();
    EXPECT_EQ(modSettingsGel::iGelSpeed, 1);
    EXPECT_EQ(modGeneral::iWarningTemp14, 0);
    // The refused item must not keep a check mark, so the mark has to be on standard, in step with
    // the unchanged speed.
    EXPECT_TRUE(item(w, "mnusubGelSpeed1")->isChecked());

    // The toolbar's entry asks again; OK sets turbo and marks both menus.
    script.answer(1, QStringLiteral("Turbo Mode"));
    w->tbrGel_DropDownMenuAction(w->tbrGel(), tool(w, "tbrGelSetDigitizingSpeed"),
                                 entry(w->dropdownMenuSpeed, "tbrGelSpeed0"));
    EXPECT_EQ(modSettingsGel::iGelSpeed, 0);
    EXPECT_EQ(modGeneral::iWarningTemp14, 1);
    EXPECT_TRUE(item(w, "mnusubGelSpeed0")->isChecked());
    EXPECT_TRUE(entry(w->dropdownMenuSpeed, "tbrGelSpeed0")->isChecked());
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[1].code, 65);
    EXPECT_EQ(script.messages()[1].text,
              QStringLiteral("Turbo mode does not display the gel digitizing process as the image is being digitized."));

    // Standard, then turbo again: no notice this run.
    item(w, "mnusubGelSpeed1")->trigger();
    EXPECT_EQ(modSettingsGel::iGelSpeed, 1);
    // The message count stays at 2: the first acceptance holds even after a change back to
    // standard.
    item(w, "mnusubGelSpeed0")->trigger();
    EXPECT_EQ(modSettingsGel::iGelSpeed, 0);
    EXPECT_EQ(script.messages().size(), 2u);

    // With the Options menu off (a modal step) the toolbar and the items are silent.
    w->GelMenuOff();
    // The handler is called directly, past any disabled button, so it has to look at the menu
    // state itself; otherwise the speed would change to 1 here.
    w->tbrGel_DropDownMenuAction(w->tbrGel(), tool(w, "tbrGelSetDigitizingSpeed"),
                                 entry(w->dropdownMenuSpeed, "tbrGelSpeed1"));
    item(w, "mnusubGelSpeed1")->trigger();
    EXPECT_EQ(modSettingsGel::iGelSpeed, 0);
}

TEST_F(GelWindowTest, ViewCommandsSkipAZoomAlreadySetAndIgnoreADrag)
{
    formGel* w = openGel(plainGel());
    // The crosshair mid-picture at 4x: a zoom change centres the view on it.
    modGeneral::iCrosshairX = 600;
    modGeneral::iCrosshairY = 500;
    item(w, "mnusubGelView4")->trigger();
    EXPECT_EQ(modSettingsGel::iGelViewType, 4);
    EXPECT_TRUE(item(w, "mnusubGelView4")->isChecked());
    // The same zoom again changes nothing: the view is not centred on the crosshair again.
    ASSERT_GT(w->ScrollBarHorizontal()->value(), 0);
    w->ScrollBarHorizontal()->setValue(0);
    item(w, "mnusubGelView4")->trigger();
    EXPECT_EQ(w->ScrollBarHorizontal()->value(), 0);
    // Stretch to fit passes -1; a caller's 0 is the 1x view.
    item(w, "mnusubGelView0")->trigger();
    EXPECT_EQ(modSettingsGel::iGelViewType, -1);
    // The argument is not stored as given: 0 becomes 1, so the 1x item carries the check mark,
    // while -1 is kept for stretch to fit.
    w->mnuGelSetMainImageViewMethod(0);
    EXPECT_EQ(modSettingsGel::iGelViewType, 1);
    EXPECT_TRUE(item(w, "mnusubGelView1")->isChecked());
    // A view change during a drag is ignored.
    w->bDragMouseDown = true;
    item(w, "mnusubGelView8")->trigger();
    EXPECT_EQ(modSettingsGel::iGelViewType, 1);
    w->bDragMouseDown = false;
}

TEST_F(GelWindowTest, MolecularWeightMethodRefitsOnlyWithTwoCalibrationPoints)
{
    formGel* w = openGel(plainGel());
    // The method menu is on view at the results.
    modGel::iGelProgressFlag = 30;
    w->GelMenuCheck();
    modGel::iGelNum = 3;
    // The box arrays are used from index 1. The boxes lie at heights 10, 20 and 30 and start
    // without calibration flags.
    for (int i = 1; i <= 3; ++i) {
        modGel::sSegYPosition[i] = float(10 * i);
        modGel::iSegMolWeightFlag[i] = 0;
        modGel::sSegMolWeight[i] = 0;
    }
    struct Case {
        int points;
        bool fitted;
    };
    // The flags pile up from case to case: the second run marks box 1 and the third marks box 2 as
    // well, which gives the two points a straight line needs.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.points);
        for (int i = 1; i <= c.points; ++i) {
            modGel::iSegMolWeightFlag[i] = 1;
            modGel::sSegMolWeight[i] = i == 1 ? 1000.0f : 100.0f;
        }
        modGel::sSegMolWeight[3] = -5;  // not a calibration point: rewritten only by a fit
        // Like the -5 above, 99 is a marker no fit here would produce, so a fit that ran too early
        // shows up in either value.
        w->sMolecularWeightFXM = 99;
        item(w, "mnusubGelPropToMW")->trigger();
        EXPECT_EQ(modGel::iMWCalcMethod, 2);
        EXPECT_TRUE(item(w, "mnusubGelPropToMW")->isChecked());
        if (c.fitted) {
            // MW = -90 y + 1900 through (10, 1000) and (20, 100): box 3 at y 30 gets -800.
            EXPECT_FLOAT_EQ(w->sMolecularWeightFXM, -90.0f);
            EXPECT_FLOAT_EQ(modGel::sSegMolWeight[3], -800.0f);
        } else {
            // Compared exactly, because without a fit both markers must be left untouched; the
            // fitted values above allow for float rounding.
            EXPECT_EQ(w->sMolecularWeightFXM, 99.0f);
            EXPECT_EQ(modGel::sSegMolWeight[3], -5.0f);
        }
        // Going to the other method makes the next round's choice a real change, and shows that
        // the check mark moves along rather than being added.
        item(w, "mnusubGelPropTo1MW")->trigger();
        EXPECT_TRUE(item(w, "mnusubGelPropTo1MW")->isChecked());
        EXPECT_FALSE(item(w, "mnusubGelPropToMW")->isChecked());
    }
    // The box count and stage outlive the window, so they are put back for the tests that follow.
    modGel::iGelNum = 0;
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, LabelPositionsAndHideShowToggleOnlyTheirOwnFlag)
{
    formGel* w = openGel(plainGel());
    makeBox(w, 20, 20, 60, 200);
    makeBox(w, 80, 20, 120, 200);
    ASSERT_EQ(modGel::iGelNum, 2);
    item(w, "mnusubGelLabelPositionLeft")->trigger();
    EXPECT_EQ(modSettingsGel::iGelLabelPositions, 2);
    EXPECT_TRUE(item(w, "mnusubGelLabelPositionLeft")->isChecked());
    // Only the order of the two positions is compared, so the test does not depend on the font or
    // the exact label width.
    const int leftX = w->ArrayLabelSegBox(1)->left;
    item(w, "mnusubGelLabelPositionRight")->trigger();
    EXPECT_GT(w->ArrayLabelSegBox(1)->left, leftX);

    for (int i : {1, 2})
        w->ArrayLabelSegBox(i)->visible = true;  // as finishing each box leaves it
    item(w, "mnuGelHideShowSegmentLabels")->trigger();
    EXPECT_TRUE(w->bHideSegLabel);
    // Hiding the labels must leave the Y-position flag alone, since the two toggles are
    // independent. The caption changes too and names what the next click will do.
    EXPECT_FALSE(w->bHideYPosition);
    EXPECT_FALSE(w->ArrayLabelSegBox(1)->visible);
    EXPECT_FALSE(w->ArrayLabelSegBox(2)->visible);
    EXPECT_EQ(item(w, "mnuGelHideShowSegmentLabels")->text(), QStringLiteral("S&how Segment Labels"));
    item(w, "mnuGelHideShowSegmentLabels")->trigger();
    EXPECT_TRUE(w->ArrayLabelSegBox(2)->visible);
    EXPECT_EQ(item(w, "mnuGelHideShowSegmentLabels")->text(), QStringLiteral("&Hide Segment Labels"));

    // The Y-position lines: made at the results, removed again by Back to the density
    // profile, where the toggle stays on view; it then flips its flag and touches no
    // line that is gone.
    modGel::iGelProgressFlag = 30;
    w->GelMenuCheck();
    // The lines are made here by hand because setting the stage and checking the menu does not run
    // the analysis that leads to the results.
    w->CreateYPositionLinesAll();
    for (int i : {1, 2})
        w->ArrayLineShapeSegBox(i)->visible = true;
    item(w, "mnuGelHideShowYPositionLines")->trigger();
    EXPECT_FALSE(w->ArrayLineShapeSegBox(2)->visible);
    EXPECT_EQ(item(w, "mnuGelHideShowYPositionLines")->text(), QStringLiteral("Show &Y Position Lines"));
    w->DeleteYPositionLinesAll();
    modGel::iGelProgressFlag = 20;
    w->GelMenuCheck();
    item(w, "mnuGelHideShowYPositionLines")->trigger();
    // The first click set the flag and this second one clears it, although there is no line left
    // to show.
    EXPECT_FALSE(w->bHideYPosition);
    // Only the unused slot 0 remains while the box count is still 2, so a loop that ran up to the
    // box count without checking the size would read past the end.
    EXPECT_EQ(w->LineShapeSegBox.size(), 1u);
    EXPECT_TRUE(script.messages().empty());
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, WithOptionsOffQuitCannotBeChosen)
{
    modSettingsGeneralOperating::bMacExit = false;
    // The QPointer turns null when the window is deleted, so it does not dangle after the quit.
    QPointer<formGel> w = openGel(plainGel());
    w->GelMenuOff();
    // The shortcut triggers the item as a click does.
    item(w, "mnuGelExitQuit")->trigger();
    // Here the wait is expected to run out: after 200 ms the window must still be there.
    EXPECT_FALSE(waitGone(200));
    EXPECT_FALSE(modSettingsGeneralOperating::bMacExit);
    w->GelMenuOn();
    item(w, "mnuGelExitQuit")->trigger();
    EXPECT_TRUE(waitGone());
    EXPECT_TRUE(modSettingsGeneralOperating::bMacExit);
    // The flag is global and asks for the whole program to end, so it must not stay set for later
    // tests.
    modSettingsGeneralOperating::bMacExit = false;
}

TEST_F(GelWindowTest, ScreenColoursRecolourTheShapesAndGiveTheHighlightTimerBack)
{
    // Dot blot mode gives each box both an outline and an oval, which are checked for different
    // opacity below.
    modSettingsGel::iGelScanMode = 3;
    formGel* w = openGel(plainGel());
    makeBox(w, 20, 20, 60, 60);
    makeBox(w, 80, 20, 120, 60);
    // Both starting states are tried, because a command that simply switched the timer on at the
    // end would pass the first and fail the second.
    for (const bool timerOn : {true, false}) {
        SCOPED_TRACE(timerOn);
        w->TimerHighlight()->setEnabled(timerOn);
        // Starts as true so that the check for false fails if the page never opens and the
        // callback never runs.
        bool timerDuringPage = true;
        // The callback stands in for the user at the colour page: it notes whether the timer is
        // stopped and picks the colours before the page returns.
        script.onModal([&](QWidget*) {
            timerDuringPage = w->TimerHighlight()->enabled();
            modSettingsGel::iGelBoxColor = 12;
            modSettingsGel::iGelCrosshairColor = 9;
        });
        item(w, "mnuGelSetScreenColors")->trigger();
        EXPECT_FALSE(timerDuringPage);
        EXPECT_EQ(w->TimerHighlight()->enabled(), timerOn);
    }
    const QColor box = formMain::myQBColor(12), cross = formMain::myQBColor(9);
    // Dot blots: the outline see-through (alpha 63), the dot opaque.
    EXPECT_EQ(w->ArrayRectangleShapeSegBox(2)->border, QColor(box.red(), box.green(), box.blue(), 63));
    EXPECT_EQ(w->ArrayOvalShapeSegBox(2)->border, box);
    EXPECT_EQ(w->LinepbGelIMHoriz()->fill(), cross);
    EXPECT_EQ(w->LineShapeDistance()->border, cross);
    EXPECT_EQ(w->RectangleShapeBackground()->border, cross);

    // Results: the lines that exist take the see-through box colour.
    modGel::iGelProgressFlag = 30;
    w->CreateYPositionLinesAll();
    script.onModal([](QWidget*) { modSettingsGel::iGelBoxColor = 4; });
    item(w, "mnuGelSetScreenColors")->trigger();
    const QColor box4 = formMain::myQBColor(4);
    EXPECT_EQ(w->ArrayLineShapeSegBox(1)->border, QColor(box4.red(), box4.green(), box4.blue(), 63));

    // A failure midway (a box without its shapes) is reported, and the timer still comes back.
    modGel::iGelNum = 3;
    w->TimerHighlight()->setEnabled(true);
    script.onModal([](QWidget*) {});
    script.answer(4);
    item(w, "mnuGelSetScreenColors")->trigger();
    // The error title names the window and the handler, which shows that the handler caught the
    // failure itself.
    EXPECT_EQ(script.messages().back().title, QStringLiteral("formGel: mnuGelSetScreenColors_Click"));
    EXPECT_TRUE(w->TimerHighlight()->enabled());
    // Back to the true count before the window is taken down, so that nothing else goes looking
    // for the missing box.
    modGel::iGelNum = 2;
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, CurrentSettingsReportLinesFollowTheModeAndKeepOnlyTheLabelForUnknownValues)
{
    formGel* w = openGel(plainGel());
    using namespace modSettingsGel;
    // Sets the values the report reads, so a case that changes one of them afterwards can be
    // judged by a single line.
    auto setUp = [&](int mode) {
        iGelScanMode = mode;
        modGel::cGelModeText3 = mode == 1 ? QStringLiteral("Lane") : mode == 2 ? QStringLiteral("Segment")
                                                                                : QStringLiteral("Dot Blot");
        iGelNegative = 1;
        iGelViewType = 100;
        iGelColorMode = 2;
        modGel::iGelBackCorrection = 1;
        iGelOptical = 2;
        iGelScanDirection = 1;
        modGel::iGelDrawMethod = 1;
        iGelLaneWidthMode = 2;
        iGelLineType = 2;
        iGelSatCheck = 2;
        iGelSequenceMode = 1;
        iGelSpeed = 0;
        modGel::iGelResolution = 2;
        modGeneral::cImageNameGel = QStringLiteral("/tmp/gel one.tif");
        modGel::iGelImageColorMode = 2;
        w->iHorizontalResolution = 72;
        w->iVerticalResolution = 72;
        modGeneral::iImageWidth = 640;
        modGeneral::iImageHeight = 480;
    };
    setUp(1);
    script.answer(1, QStringLiteral("Current Settings and Image Info"));
    item(w, "mnuGelCurrentSettings")->trigger();
    const ScriptedUi::Request& shown = script.messages().back();
    EXPECT_EQ(shown.title, QStringLiteral("Current Settings and Image Info"));
    EXPECT_EQ(shown.code, 64);
    const QStringList lane = {QStringLiteral("Current Settings..."),
                              QString(),
                              QStringLiteral("Gel Analysis Mode: Lane Analysis (Positive)"),
                              QStringLiteral("Main Image View: Maintain Aspect Ratio (100% View)"),
                              QStringLiteral("Color Mode: Grayscale Intensity"),
                              QStringLiteral("Background Correction: Standard Density Profile Baseline"),
                              QStringLiteral("Optical Intensity Calculation: Logarithmic"),
                              QStringLiteral("Scan Direction: Top to Bottom"),
                              QStringLiteral("Lane Drawing Method: Standard"),
                              QStringLiteral("Lane Width: Single Pixel"),
                              QStringLiteral("Lane Box Line Type: Dashed"),
                              QStringLiteral("Saturation Checking: On"),
                              QStringLiteral("ACGT Sequence Mode: Off"),
                              QStringLiteral("Digitizing Speed: Turbo"),
                              QStringLiteral("Analysis Resolution: 2 Scanner Pixel Unit"),
                              QString(),
                              QString(),
                              QStringLiteral("Image Info..."),
                              QString(),
                              QStringLiteral("Image: /tmp/gel one.tif"),
                              QStringLiteral("Type: Grayscale"),
                              QStringLiteral("Resolution: X: 72  Y: 72"),
                              QStringLiteral("Size: 640 x 480")};
    EXPECT_EQ(lines(shown.text), lane);
    EXPECT_EQ(modGeneral::cMessage, shown.text);

    // Segments: no lane width and no sequence line; dot blots: their own labels.
    setUp(2);
    QStringList text = lines(w->CurrentSettingsText());
    // The lane report's 23 lines lose the lane width and the sequence mode, which leaves 21.
    EXPECT_EQ(text.size(), 21);
    // The same correction value 1 reads as the density profile baseline for lanes but as no
    // subtraction for segments, so the wording depends on the mode as well.
    EXPECT_EQ(text[5], QStringLiteral("Background Correction: No Background Subtraction"));
    EXPECT_EQ(text[8], QStringLiteral("Segment Drawing Method: Standard"));
    EXPECT_EQ(text[9], QStringLiteral("Segment Box Line Type: Dashed"));
    setUp(3);
    text = lines(w->CurrentSettingsText());
    EXPECT_EQ(text[8], QStringLiteral("Dot Blot Segment Drawing Method: Standard"));
    EXPECT_EQ(text[9], QStringLiteral("Dot Blot Segment Oval Line Type: Dashed"));

    // Values outside each list keep the bare label; colour types 0 and 1 give no type line.
    struct Case {
        std::function<void()> set;
        int line;
        QString expected;
    };
    const Case cases[] = {
        {[] { iGelSpeed = 2; }, 11, QStringLiteral("Digitizing Speed: ")},
        {[] { iGelSpeed = 1; }, 11, QStringLiteral("Digitizing Speed: Standard")},
        {[] { iGelViewType = -1; }, 3, QStringLiteral("Main Image View: Stretch to Fit")},
        {[] { iGelViewType = 3; }, 3, QStringLiteral("Main Image View: ")},
        {[] { modGel::iGelDrawMethod = 3; }, 8, QStringLiteral("Dot Blot Segment Drawing Method: ")},
        {[] { iGelNegative = 2; }, 2, QStringLiteral("Gel Analysis Mode: Dot Blot Analysis (Negative)")},
        {[] { iGelNegative = 0; }, 2, QStringLiteral("Gel Analysis Mode: ")},
        {[] { modGel::iGelImageColorMode = 3; }, 18, QStringLiteral("Type: Color")},
        {[] { modGel::iGelImageColorMode = 1; }, 18, QStringLiteral("Resolution: X: 72  Y: 72")},
        {[] { modGel::iGelImageColorMode = 0; }, 18, QStringLiteral("Resolution: X: 72  Y: 72")},
    };
    for (const Case& c : cases) {
        // Starting afresh each time keeps one case's odd value from leaking into the next.
        setUp(3);
        c.set();
        text = lines(w->CurrentSettingsText());
        // value() gives an empty string for an index past the end, so a report that came out too
        // short fails the comparison instead of stopping the run.
        EXPECT_EQ(text.value(c.line), c.expected);
    }
    // The decimal comma leaves whole numbers as plain digits.
    setUp(1);
    modGeneral::iNumberFormat = 1;
    text = lines(w->CurrentSettingsText());
    EXPECT_EQ(text.back(), QStringLiteral("Size: 640 x 480"));
    EXPECT_EQ(text[14], QStringLiteral("Analysis Resolution: 2 Scanner Pixel Unit"));
    modGeneral::iNumberFormat = 0;
}

TEST_F(GelWindowTest, HelpSupportAndSlideOpenTheirPagesOverTheWindow)
{
    formGel* w = openGel(plainGel());
    makeBox(w, 20, 20, 60, 60);
    // Brings the menu states in line with the box just made before its commands are triggered.
    w->GelMenuCheck();
    // Each case pairs an action with the window it must open and with the global that tells that
    // window which page to show.
    struct Case {
        std::function<void()> run;
        const char* window;
        QString* page;
        const char* name;
    };
    const Case cases[] = {
        {[w] { item(w, "mnuGelAnalysisHelp")->trigger(); }, "formGelHelp", &modMenuVariables::cHelpPage,
         "HelpGelGeneral"},
        {[w] { w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelAnalysisHelp")); }, "formGelHelp",
         &modMenuVariables::cHelpPage, "HelpGelGeneral"},
        {[w] { item(w, "mnuGelCustomerSupport")->trigger(); }, "formSplash", &modMenuVariables::cSplashPage,
         "Customer"},
        {[w] { item(w, "mnuGelSlideSegments")->trigger(); }, "formGelMessages", &modMenuVariables::cMessagePage,
         "GelSlideSegBoxes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases expect the same help page, so without clearing, the second could pass on the
        // name left by the first.
        c.page->clear();
        script.onModal([](QWidget*) {});
        c.run();
        EXPECT_EQ(*c.page, QString::fromLatin1(c.name));
        EXPECT_EQ(script.log().back().kind, ScriptedUi::Kind::Modal);
        EXPECT_EQ(script.log().back().title, QString::fromLatin1(c.window));
    }
    // Help is silent while a modal step has the menus off.
    const size_t before = script.log().size();
    w->GelMenuOff();
    w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelAnalysisHelp"));
    item(w, "mnuGelAnalysisHelp")->trigger();
    EXPECT_EQ(script.log().size(), before);
}

// Quit turned down at the Sequence Info question leaves the window open; the Exit that
// follows must not end the program.
TEST_F(GelWindowTest, QuitTurnedDownThenExitLeavesTheProgramRunning)
{
    modSettingsGel::iGelScanMode = 1;
    modSettingsGeneralOperating::bMacExit = false;
    QPointer<formGel> w = openGel(plainGel());
    makeBox(w, 10, 10, 40, 200, QStringLiteral("A"));
    makeBox(w, 60, 10, 90, 200, QStringLiteral("C"));
    modGel::sSegYPosition[1] = 50;
    modGel::sSegYPosition[2] = 50;  // two letters at one height: the question comes
    // Slots 1 to 4 receive A, C, G and T, the order of the sequence lanes from left to right.
    for (int i = 1; i <= 4; ++i)
        w->cAGCTLeftToRightString[i] = QString(QLatin1Char("ACGT"[i - 1]));
    modGel::iGelProgressFlag = 30;
    w->GelMenuCheck();
    // The window is shown before the panel because a Qt child widget only counts as visible when
    // its parents are shown too.
    w->show();
    w->PanelACGT()->show();
    w->ButtonGelAnalyze()->setText(QStringLiteral("Exit Analysis"));

    // Answer 7 is No: the close is called off, and the quit request has to be withdrawn with it.
    script.answer(7, QStringLiteral("Sequence Info"));
    item(w, "mnuGelExitQuit")->trigger();
    EXPECT_FALSE(waitGone(200));
    EXPECT_FALSE(modSettingsGeneralOperating::bMacExit);

    script.answer(6, QStringLiteral("Sequence Info"));
    // With Yes (6) the window closes, and the flag must still be false afterwards; if the refused
    // quit had left it set, this exit would end the program.
    w->_mnuGelExitToMainMenu_Action();
    EXPECT_TRUE(waitGone());
    EXPECT_FALSE(modSettingsGeneralOperating::bMacExit);
}
