// Opening the digitizing window on a generated image, sample recognition, the
// mode display and menus by mode, and closing back to the main window.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formInputBox.h"

#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/setup/formXYSetup.h"
#include "formXYTestSupport.h"
#include "menus/toolbarXY.h"
#include "support/CpuTime.h"
#include "support/SafetyNet.h"

// One opening is checked from file choice to close: names and title, crosshair, layout at 800 by
// 600, headings, prompt and timers. The rectangles are the base for the resizing test, where only
// the differences in window size are added.
TEST_F(FormXYTest, OpensOnAChosenImageWithTheLayoutOfTheDesignSize)
{
    const QString path = graphImage(QStringLiteral("my graph.png"), 401, 301);
    formXY* w = openOn(path);
    ASSERT_TRUE(formXY::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(formMain::instance()->isVisible());
    EXPECT_EQ(modGeneral::cImageNameXYShort, QStringLiteral("my graph.png"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ Digitize (x,y) | Standard Line | my graph.png"));
    EXPECT_EQ(w->iFormXYShown, 1);
    EXPECT_EQ(w->iResizeWidth, 800);
    EXPECT_EQ(w->iResizeHeight, 600);
    // Odd sizes: the centre is rounded, halves away from zero.
    EXPECT_EQ(modGeneral::imVX, 201);
    EXPECT_EQ(modGeneral::imVY, 151);
    // Icons the mode does not use keep the parking point the opening gave them.
    EXPECT_EQ(w->ptIconOrigin, (ModGlobalStructures::PointStructure{-100, -100}));
    // An icon the mode does use must have been given a place other than the invisible point.
    EXPECT_NE(w->ptIconXmin, w->ptInvisible);
    EXPECT_EQ(w->ptHotSpotIconURight, (ModGlobalStructures::PointStructure{28, 10}));
    EXPECT_EQ(w->xyPen.PenColor, QColor(255, 0, 0));
    EXPECT_EQ(w->xyPen.PenWidth, 1);

    const auto place = [w](QWidget* c) { return rootRect(w->Client(), c); };
    EXPECT_EQ(place(w->PanelXYShape1()), QRect(600, 1, 198, 198));
    EXPECT_EQ(place(w->ImagemanXYMain()), QRect(604, 5, 190, 190));
    // The two hair lines cross at offset 94 of the 190 pixel magnifier: 5 + 94 = 99 down and 604 +
    // 94 = 698 across.
    EXPECT_EQ(place(w->LinepbXYIMHoriz()), QRect(604, 99, 190, 1));
    EXPECT_EQ(place(w->LinepbXYIMVert()), QRect(698, 5, 1, 190));
    EXPECT_EQ(place(w->GridXYSetup()), QRect(600, 201, 198, 273));
    // Both grids occupy the same rectangle, so only one may be in view. After opening it is the
    // setup grid, and the data grid is checked to be invisible below.
    EXPECT_EQ(place(w->GridXYData()), place(w->GridXYSetup()));
    EXPECT_EQ(place(w->PanelXYStatusBkg()), QRect(600, 476, 198, 50));
    EXPECT_EQ(place(w->ButtonXYDigitize()), QRect(600, 528, 198, 71));
    EXPECT_EQ(place(w->PanelXYMain()), QRect(1, 1, 598, 525));
    EXPECT_EQ(place(w->PanelXYMessageMain()), QRect(1, 528, 598, 71));
    EXPECT_EQ(place(w->PanelXYCurrentValues()), QRect(1, 528, 598, 71));
    EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYMessageOther()->width(), 208);
    // The magnifier's bitmap has the size of its control, 190 by 190, so the two have to change
    // together.
    EXPECT_EQ(w->bmpImagemanXYMain.size(), QSize(190, 190));

    EXPECT_EQ(w->GridXYSetup()->heading(1), QStringLiteral("X Pos"));
    EXPECT_EQ(w->GridXYData()->heading(0), QStringLiteral(" "));
    EXPECT_EQ(w->GridXYData()->heading(2), QStringLiteral("Y:"));
    // The icons are still to be placed: the prompt says so.
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("Drag Each of the above Setup Icons") + QChar(13)
                                                   + QStringLiteral("to their Corresponding Graphical Locations..."));
    EXPECT_TRUE(w->PanelXYCurrentValues()->LabelXYCurrentStatus()->text().isEmpty());
    EXPECT_EQ(w->LinepbXYPBHoriz()->fill(), QColor(255, 0, 0));
    EXPECT_FALSE(w->TimerDemoXY()->isActive());
    EXPECT_FALSE(w->TimerMemoryXY()->isActive());
    EXPECT_FALSE(w->PictureBoxXYMode()->isHidden());
    EXPECT_EQ(w->PictureBoxXYMode()->toolTip(), QStringLiteral("Mode: Standard Line"));
    EXPECT_EQ(modMenuVariables::cSetupPage, QStringLiteral("XYSetupOptions"));
    EXPECT_FALSE(w->PanelXYMain()->isHidden());
    EXPECT_FALSE(w->GridXYData()->isVisible());
    EXPECT_EQ(script.pending(), 0);

    w->CloseFormXY();
    EXPECT_TRUE(formXY::exists()) << "the close waits for the event loop";
    // CloseFormXY only starts the close. The window object goes away once events are processed, so
    // the test must wait before it looks for the main window.
    ASSERT_TRUE(waitGone());
    EXPECT_TRUE(formMain::instance()->isVisible());
}

// The pictures are generated alike, so only the name can make the difference. Letter case and
// extension both count: demo-grid.jpg and Demo-grid.png are ordinary images, Demo-grid.jpg is
// sample 2.
TEST_F(FormXYTest, SampleImagesAreRecognisedByFileNameOnly)
{
    struct Case { const char* name; int demo; int mode; };
    // Ordinary images get no preset (-1: the mode is not the opening's to say).
    const Case cases[] = {{"Demo-curve.tif", 1, 1}, {"Demo-grid.jpg", 2, 1}, {"Demo-intersect.bmp", 4, 2},
                          {"Demo-tablet.jpg", 5, 9}, {"demo-grid.jpg", 0, -1}, {"Demo-grid.png", 0, -1}};
    for (const Case& c : cases) {
        // The framework calls SetUp once for a test, so each round of the loop resets the globals
        // and calls it again to start from the same state.
        resetAllGlobals();
        SetUp();
        const QString path = graphImage(QString::fromLatin1(c.name));
        modGeneral::cDigMode = QStringLiteral("D");
        script.openFile(path);
        // The mode is noted while the mode page is up, since this is the moment at which the
        // preset has to be in the settings.
        int modeSeen = -1;
        // Cancel on the mode page: the preset is already in the settings.
        script.onModal([&](QWidget*) {
            modeSeen = modSettingsXY::iXYScanModeValue;
            modGeneral::iCancelFlag = 1;
        });
        // The whole opening runs inside this call, including the scripted chooser and page.
        // Everything they need must be queued before it.
        formXY::instance();
        EXPECT_EQ(modOther::iXYDemoImage, c.demo) << c.name;
        if (c.mode >= 0)
            EXPECT_EQ(modeSeen, c.mode) << c.name;
        // The next round needs a new window, and instance() hands back the existing one for as
        // long as it lives.
        ASSERT_TRUE(waitGone()) << c.name;
        EXPECT_TRUE(formMain::instance()->isVisible());
    }
}

// An empty path plays the cancelled chooser. The log is then searched for modal pages, because a
// page that opened and closed again would leave no other trace here.
TEST_F(FormXYTest, CancelledFileChooserClosesBeforeAnySetupPage)
{
    modGeneral::cDigMode = QStringLiteral("D");
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    formXY::instance();
    ASSERT_TRUE(waitGone());
    EXPECT_FALSE(formXY::exists());
    EXPECT_TRUE(formMain::instance()->isVisible());
    for (const auto& r : script.log())
        EXPECT_NE(r.kind, ScriptedUi::Kind::Modal);
}

// Only one modal page is scripted. The recorded page name stays XYSetupMode, whereas a completed
// opening leaves XYSetupOptions.
TEST_F(FormXYTest, CancellingTheModePageSkipsTheOptionsPage)
{
    const QString path = graphImage(QStringLiteral("g.png"));
    modGeneral::cDigMode = QStringLiteral("D");
    script.openFile(path);
    script.onModal([](QWidget*) { modGeneral::iCancelFlag = 1; });
    formXY::instance();
    ASSERT_TRUE(waitGone());
    EXPECT_FALSE(formXY::exists());
    EXPECT_EQ(modMenuVariables::cSetupPage, QStringLiteral("XYSetupMode"));
    EXPECT_EQ(script.pending(), 0);
}

// The limit includes 32 characters: 26 letters, two digits and the four of the extension still get
// the mode in the title. One digit more gives 33, and the mode name is left out.
TEST_F(FormXYTest, ALongFileNameKeepsTheShortTitle)
{
    const QString name32 = QStringLiteral("abcdefghijklmnopqrstuvwxyz01.png"); // 32 characters
    const QString name33 = QStringLiteral("abcdefghijklmnopqrstuvwxyz012.png");
    formXY* w = openOn(graphImage(name32), 3, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ Digitize (x,y) | Cyclic Graph | ") + name32);
    w->CloseFormXY();
    ASSERT_TRUE(waitGone());
    w = openOn(graphImage(name33), 3, 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ Digitize (x,y) | ") + name33);
}

// Each row lists which menus a mode shows, and the same flags must also hold for the matching
// toolbar items. A menu hidden while its toolbar button stays enabled would fail here.
TEST_F(FormXYTest, MenusToolbarAndHeadingsFollowTheMode)
{
    struct Case { int mode; bool pointMethod, side, direction, speed, manual, symbol; const char* dirCaption; };
    const Case cases[] = {
        {1, true, true, true, true, false, false, "Line &Follow Direction"},
        {6, false, true, true, true, false, false, "Line &Follow Direction"},
        {7, false, false, true, true, false, false, "Digitizing Direction"},
        {9, false, false, true, false, true, true, "Line &Follow Direction"},
        {10, false, false, false, false, true, true, "Line &Follow Direction"},
    };
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        // Modes 9 and 10 are opened with 4 and 5 as the last argument, which is the mode less
        // five. The others are opened with 1.
        formXY* w = openOn(graphImage(QStringLiteral("m.png")), c.mode, c.mode >= 9 ? c.mode - 5 : 1);
        EXPECT_EQ(w->mnuXYPointAssignmentMethod()->isVisible(), c.pointMethod) << c.mode;
        EXPECT_EQ(w->mnuXYLineFollowSide()->isVisible(), c.side) << c.mode;
        EXPECT_EQ(w->mnuXYLineFollowDirection()->isVisible(), c.direction) << c.mode;
        EXPECT_EQ(w->mnuXYSetDigitizingSpeed()->isVisible(), c.speed) << c.mode;
        EXPECT_EQ(w->mnuXYManualPointAssignment()->isVisible(), c.manual) << c.mode;
        EXPECT_EQ(w->mnuXYSetSymbolSearchWindowSize()->isVisible(), c.symbol) << c.mode;
        EXPECT_EQ(w->mnuXYLineFollowDirection()->text(), QString::fromLatin1(c.dirCaption)) << c.mode;
        // Item 8 goes with the direction menu and item 11 with the speed menu, so they share the
        // table's flags.
        EXPECT_EQ(w->ToolItem(8)->isEnabled(), c.direction) << c.mode;
        EXPECT_EQ(w->ToolItem(11)->isEnabled(), c.speed) << c.mode;
        // Item 14 and the Delete command are disabled in each of these modes right after opening.
        EXPECT_FALSE(w->ToolItem(14)->isEnabled());
        EXPECT_FALSE(w->MenuItem(QStringLiteral("mnuXYDelete"))->isEnabled());
        EXPECT_EQ(w->MenuItem(QStringLiteral("mnusubXYSpeed3"))->isEnabled(), c.speed) << c.mode;
        if (c.mode == 7)
            EXPECT_EQ(w->ToolItem(8)->toolTip(), QStringLiteral("Left to Right"));
        // Only mode 10 in the table is polar. It names its columns r and character 216 instead of
        // X and Y, and the panel of current values must use the same sign.
        const bool polar = c.mode == 10;
        EXPECT_EQ(w->GridXYData()->heading(1), polar ? QStringLiteral("r:") : QStringLiteral("X:"));
        EXPECT_EQ(w->GridXYData()->heading(2), polar ? QString(QChar(216)) + QLatin1Char(':') : QStringLiteral("Y:"));
        EXPECT_EQ(w->GridXYSetup()->heading(2), polar ? QStringLiteral("Pos") : QStringLiteral("Y Pos"));
        EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentTitleY()->text(),
                  polar ? QString(QChar(216)) : QStringLiteral("Y:"));
        w->CloseFormXY();
        ASSERT_TRUE(waitGone());
    }
}

// The check runs after the options page has closed. A point method of 3 that cannot work is set
// back to 1 together with the line side, and a message gives the reason.
TEST_F(FormXYTest, MidLineIsSwitchedBackWhereItCannotWork)
{
    struct Case { int mode, filter; bool changed; const char* reason; };
    // The first row fails through its filter and the second through its mode. The third has a
    // permitted filter, so it must keep its values and show no message.
    const Case cases[] = {{1, 3, true, "the Line Thickness or Horiz/Vert Grid Filters."},
                          {4, 4, true, "Bar Graphs."},
                          {1, 2, false, nullptr}};
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        modGeneral::cDigMode = QStringLiteral("D");
        script.openFile(graphImage(QStringLiteral("mid.png")));
        script.onModal(chooseMode(c.mode));
        // The options as they stand when the options page has closed.
        script.onModal([&c](QWidget* page) {
            // The normal acceptance goes first and the values under test are written over its
            // result. In the other order the page could replace them.
            acceptOptions()(page);
            modSettingsXY::iXYPointMethod = 3;
            modSettingsXY::iXYLineSide = 2;
            modSettingsXY::iXYGridFilter = c.filter;
        });
        // An answer is queued only where a message is expected, so the queue also tells the two
        // kinds of case apart.
        if (c.changed)
            script.answer(1, QStringLiteral("Point Assignment"));
        formXY::instance();
        EXPECT_EQ(modSettingsXY::iXYPointMethod, c.changed ? 1 : 3);
        EXPECT_EQ(modSettingsXY::iXYLineSide, c.changed ? 1 : 2);
        if (c.changed) {
            const auto msgs = script.messages();
            // back() on an empty list is undefined, so the round must stop here if no message
            // came.
            ASSERT_FALSE(msgs.empty());
            EXPECT_TRUE(msgs.back().text.contains(QString::fromLatin1(c.reason)));
            EXPECT_EQ(msgs.back().code, 64);
        }
        formXY::instance()->CloseFormXY();
        ASSERT_TRUE(waitGone());
    }
}

// Some modes work with settings of their own, and closing puts the user's copies back. Which
// settings return depends on the mode: none in mode 1, four in modes 3 and 6, two in mode 4, and
// the scale type as a third in mode 5.
TEST_F(FormXYTest, ClosingRestoresTheModeCopiesAndHandsTheBoundsBack)
{
    struct Case { int mode; int method, algorithm, side, direction, scale; };
    // Copies are 2 where restored; the settings were 1 (the options page) otherwise.
    const Case cases[] = {{1, 1, 1, 1, 1, 1}, {3, 2, 2, 2, 2, 1}, {4, 2, 2, 1, 1, 1}, {5, 2, 2, 1, 1, 2},
                          {6, 2, 2, 2, 2, 1}};
    for (const Case& c : cases) {
        resetAllGlobals();
        SetUp();
        modSettingsXY::iXYPointMethod = 1;
        modSettingsXY::iXYLineAlgorithm = 1;
        modSettingsXY::iXYLineSide = 1;
        modSettingsXY::iXYLineDirection = 1;
        modSettingsXY::iXYScaleType = 1;
        formXY* w = openOn(graphImage(QStringLiteral("c.png")), c.mode, 1);
        // The copies are set after the opening and differ from the settings, which are 1. A 2
        // found after the close can therefore only have come from a copy.
        modGeneral::iXYPointMethodTemp = modGeneral::iXYLineAlgorithmTemp = modGeneral::iXYLineSideTemp = 2;
        modGeneral::iXYLineDirectionTemp = modGeneral::iXYScaleTypeTemp = 2;
        // Zero means that no colour was found, and the close then sets the colour type to 1.
        modGeneral::iXYImageColorType = 0;
        w->CloseFormXY();
        // These checks come before the wait for the window to go, so the settings must be back by
        // the time CloseFormXY returns.
        EXPECT_EQ(modSettingsXY::iXYPointMethod, c.method) << c.mode;
        EXPECT_EQ(modSettingsXY::iXYLineAlgorithm, c.algorithm) << c.mode;
        EXPECT_EQ(modSettingsXY::iXYLineSide, c.side) << c.mode;
        EXPECT_EQ(modSettingsXY::iXYLineDirection, c.direction) << c.mode;
        EXPECT_EQ(modSettingsXY::iXYScaleType, c.scale) << c.mode;
        EXPECT_EQ(modSettingsXY::iXYColorType, 1) << "no colour found in a new image";
        EXPECT_EQ(w->iLocalExit, 1);
        EXPECT_TRUE(modGeneral::bSkipSub);
        // The main window's client corner, not its frame corner, has to match the stored left and
        // top.
        EXPECT_EQ(formMain::instance()->geometry().topLeft(),
                  QPoint(modSettingsGeneral::iWindowLeft, modSettingsGeneral::iWindowTop));
        ASSERT_TRUE(waitGone());
    }
}

// If the close timer deleted the window during the nested loop, the opening would return into a
// destroyed object. The deletion has to wait until the window's own code has left the stack.
TEST_F(FormXYTest, ACloseAskedForInsideANestedLoopWaitsForTheWindowsOwnCode)
{
    const QString path = graphImage(QStringLiteral("nested.png"));
    modGeneral::cDigMode = QStringLiteral("D");
    script.openFile(path);
    bool survived = false;
    // The mode page closes the window and then runs an event loop of its own,
    // as a modal page does: the close timer fires while the opening is on the stack.
    script.onModal(chooseMode(1, 1, [&] {
        formXY::instance()->CloseFormXY();
        // Pumping for 50 ms gives the close timer time to fire while the opening is still running.
        // Whether the window exists is noted right after that, inside the page.
        pump(50);
        survived = formXY::exists();
    }));
    script.onModal(acceptOptions());
    formXY::instance();
    ASSERT_TRUE(waitGone());
    EXPECT_TRUE(survived);
    EXPECT_FALSE(formXY::exists());
    EXPECT_TRUE(formMain::instance()->isVisible());
}

// iLocalExit tells the two outcomes apart: it stays 0 when the close is refused and becomes 1 as
// soon as a permitted close begins.
TEST_F(FormXYTest, TheCloseBoxIsRefusedDuringAnAutomaticRunAndLetThroughOtherwise)
{
    formXY* w = openOn(graphImage(QStringLiteral("box.png")));
    w->iAutoExitFlag = 1;
    w->close();
    // Events are pumped so that a close wrongly put off, rather than refused, would also show.
    pump(20);
    ASSERT_TRUE(formXY::exists());
    EXPECT_EQ(w->iLocalExit, 0);
    w->iAutoExitFlag = 0;
    w->close();
    EXPECT_EQ(w->iLocalExit, 1);
    ASSERT_TRUE(waitGone());
    EXPECT_TRUE(formMain::instance()->isVisible());
}

// TestFormSize waits while the window is minimised. It must return at once for a hidden window,
// end when a close is requested, and use hardly any processor time in between.
TEST_F(FormXYTest, WaitingWhileMinimisedEndsWhenTheWindowLeaves)
{
    // A minimised state left by another window: a hidden window of ours has nothing to wait for.
    modSettingsGeneral::iWindowState = 1;
    formXY::instanceUnopened()->TestFormSize();
    // This window was never opened, so no close will remove it, and the test deletes it before
    // opening a real one.
    delete formXY::instanceUnopened();
    modSettingsGeneral::iWindowState = 0;

    formXY* w = openOn(graphImage(QStringLiteral("min.png")));
    w->setWindowState(Qt::WindowMinimized);
    // The wait depends on this state. Without it TestFormSize could return at once and the
    // measurement would mean nothing.
    ASSERT_EQ(modSettingsGeneral::iWindowState, 1);
    // No restore ever comes: the wait must end on the close, not spin forever. Only the wait
    // is measured: the pending paints of the opening go first, and what it cost is read when
    // the close comes, so neither they nor the closing's own work count as waiting.
    QCoreApplication::processEvents();
    cputime::Share slept;
    QElapsedTimer clock;
    double cpu0 = 0;
    // The timer fires from within the wait and reads both clocks before it starts the close. With
    // the window as its context it cannot fire after the window is gone.
    QTimer::singleShot(500, w, [&, w] {
        slept = {cputime::processCpuMs() - cpu0, static_cast<double>(clock.elapsed())};
        w->CloseFormXY();
    });
    // A QPointer becomes null when its object is deleted, so it can be tested after the wait
    // without touching a dead window.
    QPointer<formXY> self(w);
    cpu0 = cputime::processCpuMs();
    clock.start();
    {
        // The net covers only the wait. Its callback shows the window normally, which takes away
        // the reason for waiting if the close does not end it.
        safetynet::Net net("the wait of a closing minimised window", [w] { w->showNormal(); });
        w->TestFormSize();
    }
    // The close comes after 500 ms, and 450 leaves room for timer tolerance. A loop that spins
    // would use about as much processor time as wall time, far above the tenth allowed below.
    EXPECT_GE(slept.wallMs, 450) << "it waited for the close";
    EXPECT_LT(slept.cpuMs, 0.1 * slept.wallMs) << "it slept meanwhile";
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_TRUE(self) << "the window outlives its own wait";
    modSettingsGeneral::iWindowState = 0;
    ASSERT_TRUE(waitGone());
}

// InputBox does not return until the page is closed, so the page is driven by a handler queued
// beforehand. The handler sees the three arguments as prompt, title and default text.
TEST_F(FormXYTest, InputBoxShowsThePromptAndHandsBackTheAnswer)
{
    formXY* w = formXY::instanceUnopened();
    script.onModal([](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->LabelInputBox()->text(), QStringLiteral("Enter the Value of Xmin..."));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Enter/Edit Axis Values"));
        EXPECT_EQ(box->TextBoxInputBox()->text(), QStringLiteral("0"));
        box->TextBoxInputBox()->setText(QStringLiteral("12.5"));
        box->ButtonInputBoxOK()->click();
    });
    EXPECT_EQ(w->InputBox(QStringLiteral("Enter the Value of Xmin..."), QStringLiteral("Enter/Edit Axis Values"),
                          QStringLiteral("0")),
              QStringLiteral("12.5"));
    // Cancel gives back an empty string, not the default "d", so a caller can tell it from an
    // accepted default.
    script.onModal([](QWidget* page) { qobject_cast<formInputBox*>(page)->ButtonInputBoxCancel()->click(); });
    EXPECT_TRUE(w->InputBox(QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("d")).isEmpty());
}

// The tutorial belongs to the digitizing window and may not stay on screen after it.
TEST_F(FormXYTest, ASampleImageOpensTheTutorialWhichClosesWithTheWindow)
{
    formXY* w = openOn(graphImage(QStringLiteral("Demo-curve.tif")));
    EXPECT_TRUE(w->bTutorialFlag);
    ASSERT_TRUE(w->formTutorial);
    QPointer<QWidget> tutorial = w->formTutorial;
    EXPECT_TRUE(tutorial->isVisible());
    EXPECT_EQ(tutorial->windowTitle(), QStringLiteral("Demo Graph Tutorial"));
    w->CloseFormXY();
    // Closing may hide the tutorial or delete it, and both count. The null test has to come first,
    // as the guarded pointer may be empty by now.
    EXPECT_TRUE(!tutorial || !tutorial->isVisible());
    ASSERT_TRUE(waitGone());
}

// With "R" the image comes from cImageNameXY, so no file chooser is scripted. The name would give
// sample number 2 in a fresh opening, but here the 0 must stay and no tutorial may open.
TEST_F(FormXYTest, ReturningToTheImageKeepsTheSampleNumberAndOpensNoTutorial)
{
    const QString path = graphImage(QStringLiteral("Demo-grid.jpg"));
    modGeneral::cDigMode = QStringLiteral("R");
    modGeneral::cImageNameXY = path;
    modOther::iXYDemoImage = 0;
    modSettingsXY::iXYColorType = 2;
    // A value other than 0 means that the image has a colour type already. The close then leaves
    // the setting at 2 instead of putting it to 1.
    modGeneral::iXYImageColorType = 3;
    script.onModal(chooseMode(1));
    script.onModal(acceptOptions());
    formXY* w = formXY::instance();
    EXPECT_EQ(modOther::iXYDemoImage, 0);
    EXPECT_FALSE(w->bTutorialFlag);
    EXPECT_EQ(modGeneral::cImageNameXYShort, QStringLiteral("Demo-grid.jpg"));
    w->CloseFormXY();
    EXPECT_EQ(modSettingsXY::iXYColorType, 2) << "the colour type is kept for the current image";
    ASSERT_TRUE(waitGone());
}

// The shared state is 2, maximised, while the main window's own is 0. After the close the main
// window must follow the shared one.
TEST_F(FormXYTest, TheMainWindowTakesTheDigitizingWindowsStateBack)
{
    formXY* w = openOn(graphImage(QStringLiteral("st.png")));
    modSettingsGeneral::iWindowStateFormMain = 0;
    modSettingsGeneral::iWindowState = 2;
    w->CloseFormXY();
    EXPECT_TRUE(formMain::instance()->windowState() & Qt::WindowMaximized);
    ASSERT_TRUE(waitGone());
    // The main window is put back to normal because the same instance is used throughout and would
    // otherwise stay maximised.
    formMain::instance()->setWindowState(Qt::WindowNoState);
}

// Raising the strip must not change its parent or position. A second call for a strip already in
// front leaves it where it is.
TEST_F(FormXYTest, TheStatusStripIsRaisedOnceAboveTheWindow)
{
    formXY* w = openOn(graphImage(QStringLiteral("strip.png")));
    QWidget* strip = w->PanelXYCurrentValues();
    EXPECT_EQ(strip->parentWidget(), w->Client());
    w->myBringToFrontContainer(strip, nullptr);
    EXPECT_EQ(w->ContainerControlFront, strip);
    // Qt keeps sibling widgets in stacking order and moves a raised one to the end of the list, so
    // the last child is the topmost.
    EXPECT_EQ(w->Client()->children().last(), strip);
    const QRect before = rootRect(w->Client(), strip);
    w->myBringToFrontContainer(strip, nullptr);
    EXPECT_EQ(rootRect(w->Client(), strip), before);
}

// The handlers get the canvas they were called for, and a press makes that canvas the held icon
// until the button is released.
TEST_F(FormXYTest, IconEventsReachTheSharedIconRoutinesWithTheirCanvas)
{
    formXY* w = openOn(graphImage(QStringLiteral("icons.png")));
    Canvas* icon = w->IconRTheta2();
    EXPECT_TRUE(w->Icon_MouseDown(icon, 4, 6));
    EXPECT_EQ(w->pbSender, icon);
    EXPECT_TRUE(w->bIconMouseDown);
    EXPECT_EQ(w->iMouseTempX, 4);
    // A drag at the press position is dropped; a plain move always updates the pair.
    w->iMouseTempX = 4;
    w->Icon_MouseDrag(icon, 4, 6);
    // The y of 6 still comes from the press, as the dropped drag has nothing new to store.
    EXPECT_EQ(w->iMouseTempY, 6);
    w->Icon_MouseMove(icon, 9, 9);
    EXPECT_EQ(w->iMouseTempX, 9);
    // Releasing ends the press and lets go of the icon, so pbSender is empty again.
    w->Icon_MouseUp(icon, 0, 0);
    EXPECT_FALSE(w->bIconMouseDown);
    EXPECT_FALSE(w->pbSender);
}

// The command is run from the main window, and the digitizing window itself appears as the third
// modal page after mode and options. The handlers must be queued in that order.
TEST_F(FormXYTest, TheMainWindowsDigitizeCommandOpensTheWindowAndTakesOverWhenItCloses)
{
    const QString path = graphImage(QStringLiteral("road.png"));
    script.openFile(path);
    script.onModal(chooseMode(2));
    script.onModal(acceptOptions());
    bool seen = false;
    script.onModal([&](QWidget* page) {
        auto* w = qobject_cast<formXY*>(page);
        ASSERT_TRUE(w);
        seen = true;
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(formMain::instance()->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ Digitize (x,y) | Intersecting Line | road.png"));
        // Closing from within the handler ends the modal run, and only then can the command below
        // return.
        w->CloseFormXY();
    });
    formMain::instance()->mnuMainDigitizeGraphMethod();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(waitGone());
    EXPECT_TRUE(formMain::instance()->isVisible());
    // The close alone leaves bSkipSub set, as another test shows. After the whole command it must
    // be false again.
    EXPECT_FALSE(modGeneral::bSkipSub);
    EXPECT_EQ(modGeneral::cFileType2, QStringLiteral("D"));
}

// Three round trips are made because an error of one frame width would move the window a little
// further each time. The geometry and the four stored values are compared after each.
TEST_F(FormXYTest, OpeningAndClosingLeavesTheMainWindowWhereItWas)
{
    // The offscreen windows have a frame: a frame corner taken for a client corner shows.
    formMain* main = formMain::instance();
    main->setGeometry(140, 90, 820, 640);
    // Without a frame both corners would be the same point, and the test could not notice a
    // mix-up.
    ASSERT_NE(main->frameGeometry().topLeft(), main->geometry().topLeft());
    modSettingsGeneral::iWindowLeft = 140;
    modSettingsGeneral::iWindowTop = 90;
    modSettingsGeneral::iWindowWidth = 820;
    modSettingsGeneral::iWindowHeight = 640;
    const QRect before = main->geometry();
    for (int round = 1; round <= 3; ++round) {
        script.openFile(graphImage(QStringLiteral("trip.png")));
        script.onModal(chooseMode(1));
        script.onModal(acceptOptions());
        script.onModal([&](QWidget* page) {
            auto* w = qobject_cast<formXY*>(page);
            ASSERT_TRUE(w);
            // geometry() leaves the frame out, so client corners are compared on both sides.
            EXPECT_EQ(w->geometry().topLeft(), before.topLeft()) << "opened over the main window, round " << round;
            EXPECT_EQ(w->Width(), before.width());
            EXPECT_EQ(w->Height(), before.height());
            w->CloseFormXY();
        });
        main->mnuMainDigitizeGraphMethod();
        ASSERT_TRUE(waitGone());
        EXPECT_EQ(main->geometry(), before) << "round " << round;
        EXPECT_EQ(QRect(modSettingsGeneral::iWindowLeft, modSettingsGeneral::iWindowTop,
                        modSettingsGeneral::iWindowWidth, modSettingsGeneral::iWindowHeight),
                  before)
            << "round " << round;
    }
}

// Cancelling hides a window that had taken over from the main one, so the activation has to be
// handed back explicitly checked, not just the visibility.
TEST_F(FormXYTest, ACancelledOpeningGivesTheKeyboardBackToTheMainWindow)
{
    formMain* main = formMain::instance();
    main->activateWindow();
    // With no remembered folder the chooser has to fall back to the home folder, which is checked
    // at the end.
    modGeneral::cImageNameXYPath.clear();
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    script.onModal([](QWidget* page) { EXPECT_TRUE(qobject_cast<formXY*>(page)); });
    main->mnuMainDigitizeGraphMethod();
    ASSERT_TRUE(waitGone());
    // Activation arrives through events, so they are processed before the active window is read.
    pump(20);
    EXPECT_EQ(QApplication::activeWindow(), main) << "Ctrl+D and friends reach the main window again";
    // The chooser asked with the system's prompt, starting in the home folder.
    ASSERT_FALSE(script.log().empty());
    const auto& chooser = script.log().front();
    EXPECT_EQ(chooser.kind, ScriptedUi::Kind::OpenFile);
    EXPECT_EQ(chooser.prompt, QStringLiteral("Select Image File to Load"));
    EXPECT_EQ(chooser.dir, QDir::homePath());
}

// The first opening leaves its folder behind, and a second, cancelled one shows where the chooser
// starts.
TEST_F(FormXYTest, TheImageChooserStartsInTheFolderOfTheLastImage)
{
    formXY* w = openOn(graphImage(QStringLiteral("first.png")));
    w->CloseFormXY();
    ASSERT_TRUE(waitGone());
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    modGeneral::cDigMode = QStringLiteral("D");
    formXY::instance();
    ASSERT_TRUE(waitGone());
    std::vector<QString> dirs;
    for (const auto& r : script.log())
        if (r.kind == ScriptedUi::Kind::OpenFile)
            dirs.push_back(QDir(r.dir).absolutePath());
    // The log holds both choosers, the one of the first opening and the one under test, so the
    // second entry is the one that counts.
    ASSERT_EQ(dirs.size(), 2u);
    // Both paths are made absolute first, so that a different spelling of the same folder does not
    // fail the test.
    EXPECT_EQ(dirs[1], QDir(dir.path()).absolutePath());
}

// A message box needs a parent window even in the moment when none is active. The visible window
// must be picked then, not the hidden main window.
TEST_F(FormXYTest, MessagesAreAskedOverTheWindowInViewWhenNoneIsActive)
{
    // The main window hides as the digitizing window shows; the new one is not active yet.
    formMain* main = formMain::instance();
    formXY* w = formXY::instanceUnopened();
    w->show();
    main->hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(ui::askingWindow(), w);
    // The main window is shown again for the tests that follow, and the window that was never
    // opened is deleted by hand.
    w->hide();
    main->show();
    delete w;
}
