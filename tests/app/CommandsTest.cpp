// The main window's work-window, data, clear and restore commands, the sample
// data, the wait and the palette.
#include <QAction>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>
#include <cmath>

#include <QPushButton>
#include <QTableWidget>

#include "app/toolbarMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "MainWindowFixture.h"
#include "support/SafetyNet.h"

namespace {
// Character 216 is the O with a stroke, U+00D8. Building it from its number keeps the expected
// titles independent of the source file's encoding.
const QString kPolar = QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")");

// Fills the global points from index 1, as the program counts them: setXY(3) gives (1,1), (2,4),
// (3,9). It writes only the globals, so slots past n keep their old values and the menus do not
// follow until something refreshes them.
void setXY(int n, float polar = 0)
{
    modXY::iXYNum = n;
    for (int i = 1; i <= n; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = static_cast<float>(i * i);
    }
    // Written on every call, so setXY(1) after setXY(1, 1) also makes the data plain (x,y) again.
    modGeneral::sPolarVar[7] = polar;
}
} // namespace

TEST_F(MainWindowTest, GraphCommandChecksPolarFirstThenThePointCount)
{
    formMain* m = openMain();
    // One polar point fails both checks at once, so the title of the message that comes shows
    // which check runs first.
    setXY(1, 1);
    script.answer(1, QStringLiteral("Graphing Polar Data"));
    m->mnuMainGraphGraphMethod();
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("Polar (r, ") + QChar(216) + QStringLiteral(") data")));
    EXPECT_EQ(script.messages().back().code, 64);

    setXY(1);
    script.answer(1, QStringLiteral("Insufficient Data"));
    m->mnuMainGraphGraphMethod();

    // Two points are the smallest set tried that opens the editor; the single point above was
    // refused.
    setXY(2);
    // The callback runs while the editor is open, so it sees states that are gone once the command
    // returns, such as the hidden main window.
    script.onModal([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<formGraph*>(w));
        // The editor's opening placed itself (bSkipSub back to False) and hid the main window.
        EXPECT_FALSE(modGeneral::bSkipSub);
        EXPECT_FALSE(formMain::instance()->isVisible());
    });
    m->mnuMainGraphGraphMethod();
    EXPECT_EQ(modGeneral::cGraphMode, QStringLiteral("GraphOnly"));
    EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToMain"));
    EXPECT_FALSE(modGeneral::bSkipSub);
}

TEST_F(MainWindowTest, ReturnWithoutAGraphImageOpensNothing)
{
    formMain* m = openMain();
    // With "G" here the command still records the return mode in cDigMode but must stop there. The
    // script's log keeping its length shows that nothing was asked or opened.
    modGeneral::cFileType2 = QStringLiteral("G");
    const size_t before = script.log().size();
    m->mnuMainDigitizeReturnMethod();
    EXPECT_EQ(modGeneral::cDigMode, QStringLiteral("R"));
    EXPECT_EQ(script.log().size(), before);

    modGeneral::cFileType2 = QStringLiteral("D");
    // The digitizing window opens on no current image and says so.
    script.answer(1, QStringLiteral("No image selected."));
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formXY*>(w)); });
    m->mnuMainDigitizeReturnMethod();
    // The letter put in cFileType2 above is expected in cFileType once the command has run.
    EXPECT_EQ(modGeneral::cFileType, QStringLiteral("D"));
}

TEST_F(MainWindowTest, QuitChosenInsideAWorkWindowQuitsAfterItCloses)
{
    formMain* m = openMain();
    setXY(3);
    modGeneral::bSavePrompt = false;
    modSettingsGeneral::iWindowState = 0;
    // The quit is asked for from inside the modal window, where it can only be noted. When the
    // command gets control back it must use up bMacExit and turn it into iMainExit and a quit
    // request, which the three checks below confirm.
    script.onModal([](QWidget*) { modSettingsGeneralOperating::bMacExit = true; });
    m->mnuMainGraphGraphMethod();
    EXPECT_FALSE(modSettingsGeneralOperating::bMacExit);
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_TRUE(App::QuitRequested());
}

TEST_F(MainWindowTest, QuitBegunWhileAWorkWindowWasOpenIsNotUndone)
{
    formMain* m = openMain();
    script.openFile(QString());
    script.answer(1, QStringLiteral("No Image"));
    // Here quitting has already begun while the window is open. The command must leave iMainExit
    // at 1 on its way out rather than reset it as after an ordinary return.
    script.onModal([](QWidget*) { formMain::iMainExit = 1; });
    m->mnuMainAnalyzeGelMethod();
    EXPECT_EQ(formMain::iMainExit, 1);
}

TEST_F(MainWindowTest, ToolbarCopyRunsTheCopyCommandAndPicksThePageByTheData)
{
    formMain* m = openMain();
    setXY(4);
    // setXY changed only the globals. The menus and toolbar are brought into line first, because
    // QAction::trigger does nothing on a disabled action.
    m->MainMenuCheck();
    script.onModal([](QWidget* w) {
        EXPECT_TRUE(qobject_cast<formSave*>(w));
        EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("CopyXY"));
        EXPECT_EQ(modGeneral::cDataType, QStringLiteral("XY"));
    });
    m->tbrMain()->Item(0)->trigger();

    // The four points are still loaded, so the gel pages expected below also show that gel data
    // goes before (x,y) data.
    modGel::iGelNum = 2;
    struct Cmd { bool (formMain::*run)(); const char* page; };
    const Cmd cmds[] = {{&formMain::_mnuMainView_Action, "ViewGel"}, {&formMain::_mnuMainCopy_Action, "CopyGel"},
                        {&formMain::_mnuMainSave_Action, "SaveGel"}};
    for (const Cmd& c : cmds) {
        // Capturing the loop's c by reference is sound because the callback runs within the call
        // below, in the same turn of the loop.
        script.onModal([&](QWidget*) {
            EXPECT_EQ(modMenuVariables::cSavePage, QString::fromLatin1(c.page));
            EXPECT_EQ(modGeneral::cDataType, QStringLiteral("Gel"));
        });
        EXPECT_TRUE((m->*c.run)());
    }
}

TEST_F(MainWindowTest, PasteAndLoadAskOnlyOverUnsavedData)
{
    formMain* m = openMain();
    setXY(4);
    modGeneral::bSavePrompt = true;
    // A page name that pasting would replace: finding it unchanged after the refusal shows that
    // the command stopped before choosing its page.
    modMenuVariables::cSavePage = QStringLiteral("ViewXY");
    script.answer(2, QStringLiteral("Paste (x,y) Data"));
    m->_mnuMainPaste_Action();
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("ViewXY"));

    // Answer 1 lets the load go on to its page, and the empty file name then leaves the chooser
    // without a file. The data type must end up empty.
    script.answer(1, QStringLiteral("Load (x,y) Data"));
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("LoadXY")); });
    script.openFile(QString());
    m->_mnuMainLoad_Action();
    EXPECT_TRUE(modGeneral::cDataType.isEmpty());

    // With nothing unsaved no answer is scripted, since the paste page should open without a
    // question.
    modGeneral::bSavePrompt = false;
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("PasteXY")); });
    m->_mnuMainPaste_Action();
}

TEST_F(MainWindowTest, PrintNamesPolarDataAndCancelOpensNoPage)
{
    formMain* m = openMain();
    setXY(3, 1);
    // Set beforehand so that the empty value checked after the refusal shows that the command
    // itself cleared it.
    modGeneral::cDataType = QStringLiteral("XY");
    script.answer(2, QStringLiteral("Print ") + kPolar + QStringLiteral(" Data"));
    m->_mnuMainPrint_Action();
    EXPECT_TRUE(modGeneral::cDataType.isEmpty());
    EXPECT_TRUE(modGeneral::cMessage.startsWith(QStringLiteral("To print standard columns of ") + kPolar));
    EXPECT_EQ(script.messages().back().code, 65);

    // The three polar points are still there, yet the title and page must now be the gel's.
    modGel::iGelNum = 1;
    script.answer(1, QStringLiteral("Print gel Data"));
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("PrintGel")); });
    m->_mnuMainPrint_Action();
}

TEST_F(MainWindowTest, ClearTakesGelFirstThenTheXYData)
{
    formMain* m = openMain();
    // Both kinds of data are loaded together, so each clear shows which one it takes and that it
    // leaves the other alone.
    setXY(5, 1);
    modGel::iGelNum = 2;
    modGel::cSegName[1] = QStringLiteral("a");
    modGel::sCalibrateLSQB = 3;
    modGeneral::bSavePrompt = true;

    script.answer(2, QStringLiteral("Clear Gel Data?"));
    m->_mnuMainClear_Action();
    EXPECT_EQ(modGel::iGelNum, 2);

    // The same question answered with 1 clears only the gel data and its calibration. The save
    // prompt goes off as well, although five points remain.
    script.answer(1, QStringLiteral("Clear Gel Data?"));
    m->_mnuMainClear_Action();
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_TRUE(modGel::cSegName[1].isEmpty());
    EXPECT_EQ(modGel::sCalibrateLSQB, 0.0f);
    EXPECT_EQ(modXY::iXYNum, 5);
    EXPECT_FALSE(modGeneral::bSavePrompt);

    // With the gel gone the same command reaches the points. The title names them as polar because
    // sPolarVar[7] is still 1, the first clear having left it alone.
    script.answer(1, QStringLiteral("Clear ") + kPolar + QStringLiteral(" Data?"));
    m->_mnuMainClear_Action();
    EXPECT_EQ(modXY::iXYNum, 0);
    // Slot 3 held 3 before, so the zero shows that the values are wiped and not just the count.
    EXPECT_EQ(modXY::sXTT[3], 0.0f);
    EXPECT_EQ(modGeneral::sPolarVar[7], 0.0f);
    // With both kinds gone the command is disabled and its text falls back to the general wording,
    // which names no kind of data.
    EXPECT_FALSE(m->mnuMainClear()->isEnabled());
    EXPECT_EQ(m->mnuMainClear()->text(), QStringLiteral("Cl&ear Data..."));
}

TEST_F(MainWindowTest, RestoreResetsSettingsAndPlacesTheWindowButKeepsTheData)
{
    formMain* m = openMain();
    setXY(4);
    // Each setting gets a value other than the one expected after the restore, so a setting the
    // command missed would show.
    modSettingsGeneral::iStartupChoice = 12;
    modSettingsXY::iXYSpeed = 3;
    modSettingsGel::iGelColumnMolWeight = 0;
    modXY::iXPosXmin = 15;
    modXY::sXValXmax = 9;
    modGeneral::iWarningTemp9 = 1;
    m->setGeometry(400, 300, 900, 700);

    script.answer(2, QStringLiteral("Restore All Default Settings?"));
    m->_mnuMainRestore_Action();
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 12);

    script.answer(1, QStringLiteral("Restore Settings"));
    m->_mnuMainRestore_Action();
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 0);
    EXPECT_EQ(modSettingsXY::iXYSpeed, 2);
    EXPECT_EQ(modSettingsGel::iGelColumnMolWeight, 1);
    EXPECT_EQ(modXY::iXPosXmin, 0);
    EXPECT_EQ(modXY::sXValXmax, 0.0f);
    EXPECT_EQ(modGeneral::iWarningTemp9, 0);
    EXPECT_EQ(m->geometry(), QRect(125, 125, 800, 600));
    // The stored position must follow the moved window, not only the window itself.
    EXPECT_EQ(modSettingsGeneral::iWindowLeft, 125);
    // The points outlive the restore, so the graph command stays enabled.
    EXPECT_EQ(modXY::iXYNum, 4);
    EXPECT_TRUE(m->mnuMainGraphGraph()->isEnabled());
}

TEST_F(MainWindowTest, SampleDataSets)
{
    formMain* m = openMain();
    modProductVariables::cSampleDataType = QStringLiteral("XY");
    m->CreateSampleData();
    EXPECT_EQ(modXY::iXYNum, 1000);
    // The expected values fit x = -1 + i * pi / 100 and y = sin(x). For i = 1, x is -1 + 0.031416
    // = -0.968584; for i = 100, x is pi - 1, whose sine is sin(1) = 0.841471; for i = 1000, x is
    // 10 * pi - 1 = 30.415926, whose sine is -0.841471.
    EXPECT_NEAR(modXY::sXTT[1], -0.968584f, 1e-6);
    // The tolerance is wider here because floats near 30 lie about 2e-6 apart, too coarse for the
    // 1e-6 used at the first point.
    EXPECT_NEAR(modXY::sXTT[1000], 30.415926f, 1e-4);
    EXPECT_NEAR(modXY::sYTT[1], -0.824084f, 1e-6);
    EXPECT_NEAR(modXY::sYTT[100], 0.841471f, 1e-6);
    EXPECT_NEAR(modXY::sYTT[1000], -0.841471f, 1e-4);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_TRUE(m->mnuMainGraphGraph()->isEnabled());

    modProductVariables::cSampleDataType = QStringLiteral("Polar");
    m->CreateSampleData();
    EXPECT_EQ(modXY::iXYNum, 3);
    EXPECT_EQ(modGeneral::sPolarVar[7], 1.0f);
    EXPECT_EQ(modXY::sXTT[1], 5.004721f);
    EXPECT_EQ(modXY::sYTT[3], 5.0f);
    EXPECT_FALSE(m->mnuMainAdjust()->isEnabled());

    modProductVariables::cSampleDataType = QStringLiteral("Gel");
    m->CreateSampleData();
    // The gel sample replaces the polar one, so the point count must drop to zero.
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(modGel::iGelNum, 5);
    EXPECT_EQ(modGel::cSegName[3], QStringLiteral("This is a long label"));
    EXPECT_EQ(modGel::cSegName[5], QStringLiteral("Seg 2-1"));
    EXPECT_EQ(modGel::sSegMolWeight[2], 400.0f);
    EXPECT_EQ(modGel::sSegMaximumPixel[5], 251.0f);
    EXPECT_EQ(modGel::iSegMolWeightFlag[3], 1);
    EXPECT_EQ(m->mnuMainView()->text(), QStringLiteral("&View gel Data Values..."));

    // The gel count is emptied by hand, since "None" is expected to add nothing. With no points
    // left either, the call must still refresh the menus, which disables View.
    modGel::iGelNum = 0;
    modProductVariables::cSampleDataType = QStringLiteral("None");
    m->CreateSampleData();
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_FALSE(m->mnuMainView()->isEnabled());
}

TEST_F(MainWindowTest, HelpPagesNameTheirPageAndAdjustCanLeadToTheGraphEditor)
{
    formMain* m = openMain();
    // The handlers are called through member pointers, and cSplashPage is read after the splash
    // window has closed, so it must keep the page's code.
    struct Page { bool (formMain::*run)(); const char* code; };
    const Page pages[] = {{&formMain::_mnuMainAbout_Action, "About"}, {&formMain::_mnuMainHelpHelp_Action, "Help"},
                          {&formMain::_mnuMainCustomerSupport_Action, "Customer"},
                          {&formMain::_mnuMainOtherProducts_Action, "Other"},
                          {&formMain::_mnuMainScanModify_Action, "Scan"}};
    for (const Page& p : pages) {
        script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formSplash*>(w)); });
        EXPECT_TRUE((m->*p.run)());
        EXPECT_EQ(modMenuVariables::cSplashPage, QString::fromLatin1(p.code));
    }
    // The menu item reaches its handler by its name.
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("Help")); });
    m->mnuMainHelpHelp()->trigger();
    setXY(3);
    // The two callbacks serve two windows in turn. The first leaves iVariable at 1, which sends
    // the command on to the graph editor; the command must then put it back to 0.
    script.onModal([](QWidget*) { modGeneral::iVariable = 1; });
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formGraph*>(w)); });
    m->_mnuMainAdjust_Action();
    EXPECT_EQ(modGeneral::iVariable, 0);
}

TEST_F(MainWindowTest, WaitKeepsTheLoopRunningAndPaletteIsFixed)
{
    formMain* m = openMain();
    QElapsedTimer t;
    t.start();
    // A negative time returns at once: taken as its size, it would wait five seconds.
    m->MyDelay(-5000);
    EXPECT_LT(t.elapsed(), 1000);
    t.restart();
    m->MyDelay(30);
    EXPECT_GE(t.elapsed(), 30);

    EXPECT_EQ(formMain::myQBColor(7), QColor(192, 192, 192));
    EXPECT_EQ(formMain::myQBColor(8), QColor(128, 128, 128));
    EXPECT_EQ(formMain::myQBColor(12), QColor(255, 0, 0));
    // Indexes outside the palette, including 16 just past its end, must give black.
    for (int bad : {-1, 16, 1000})
        EXPECT_EQ(formMain::myQBColor(bad), QColor(0, 0, 0)) << bad;
}

TEST(NumberFormat, CommaOnlyWhenMinusOneAndAHalfHasOne)
{
    EXPECT_EQ(formMain::DetectNumberFormat(QStringLiteral("-1,5")), 1);
    EXPECT_EQ(formMain::DetectNumberFormat(QStringLiteral("-1.5")), 0);
    // U+2212 is the true minus sign, which some locales write in place of the hyphen; the comma
    // must be recognised behind it too.
    EXPECT_EQ(formMain::DetectNumberFormat(QString(QChar(0x2212)) + QStringLiteral("1,5")), 1);
    // One more digit makes the text something other than minus one and a half, so its comma does
    // not count.
    EXPECT_EQ(formMain::DetectNumberFormat(QStringLiteral("-1,50")), 0);
}

TEST_F(MainWindowTest, CommandsWaitWhileTheWindowIsMinimised)
{
    formMain* m = openMain();
    m->showMinimized();
    ASSERT_EQ(modSettingsGeneral::iWindowState, 1);
    // The restore comes from a timer, so it can happen only if the waiting command keeps the event
    // loop running.
    QTimer::singleShot(40, m, [m] { m->showNormal(); });
    script.onModal([](QWidget*) { EXPECT_EQ(modSettingsGeneral::iWindowState, 0); });
    QElapsedTimer t;
    t.start();
    m->_mnuMainView_Action();
    // The clock starts a little after the 40 ms timer, so the time measured can be slightly
    // shorter than 40.
    EXPECT_GE(t.elapsed(), 35);

    // Once quitting has begun the wait ends at once, though no restore comes.
    m->showMinimized();
    formMain::iMainExit = 1;
    t.restart();
    {
        // The net is given a restore of the window as the way out of a wait that does not end by
        // itself. The braces end it before the time is checked.
        safetynet::Net net("the wait of a quitting minimised window", [m] { m->showNormal(); });
        m->TestFormSize();
    }
    EXPECT_LT(t.elapsed(), 1000);
}

TEST_F(MainWindowTest, CopyPageShowsTheDataAndCopiesTabSeparatedRows)
{
    formMain* m = openMain();
    setXY(2);
    modXY::sXTT[2] = 2.5f;
    script.onModal([&](QWidget* w) {
        auto* page = qobject_cast<formSave*>(w);
        // A failed ASSERT returns from this callback only, which keeps the null page from being
        // used below.
        ASSERT_TRUE(page);
        EXPECT_EQ(page->DataGridViewXYModel()->rowCount(), 2);
        page->DataGridViewXY()->selectAll();
        page->ButtonViewXYCopy()->click();
    });
    m->mnuMainCopyMethod();
    // Each point is a row with a tab between its values and a carriage return after it, the last
    // row included. There is no heading: (1,1) and (2.5,4) give just these two rows.
    EXPECT_EQ(script.clipboard, QStringLiteral("1\t1\r2.5\t4\r"));

    // Gel rows carry the columns the switches turn on.
    using namespace modSettingsGel;
    // All ten columns are switched off first, so the heading holds only the segment name and the
    // two turned on below, whatever the settings were before.
    for (int* on : {&iGelColumnPixelTotal, &iGelColumnConcentration, &iGelColumnYPosition, &iGelColumnRelMobility,
                    &iGelColumnMolWeight, &iGelColumnPixelTotalPct, &iGelColumnSegSize, &iGelColumnSegSizePct,
                    &iGelColumnMaximumPixel, &iGelColumnAveragePixel})
        *on = 0;
    iGelColumnPixelTotal = 1;
    iGelColumnMolWeight = 1;
    // One segment is enough to make the copy take the gel page, though the two points are still
    // loaded.
    modGel::iGelNum = 1;
    modGel::cSegName[1] = QStringLiteral("Lane 1");
    modGel::sSegPixelTotalAdj[1] = 12.5;
    modGel::sSegMolWeight[1] = 300;
    script.onModal([&](QWidget* w) {
        auto* page = qobject_cast<formSave*>(w);
        ASSERT_TRUE(page);
        page->DataGridViewGel()->selectAll();
        page->ButtonViewGelCopy()->click();
    });
    m->mnuMainCopyMethod();
    // Unlike the points, the gel copy starts with a heading row and has no carriage return after
    // its last row.
    EXPECT_EQ(script.clipboard, QStringLiteral("Segment\tPixel Total\tMol Weight\rLane 1\t12.5\t300"));
}
