// The graph editor's opening from the main window and the digitizer, its ways back, and the
// input that reaches it while it closes.
#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/PanelGraphSortx.h"
#include <QPushButton>
#include <QRadioButton>
#include "menus/toolbarGraph.h"
#include "support/SafetyNet.h"

// The checks inside the step run while the editor is shown modally, and those after fromMain run
// once it has closed. Together they cover both halves of the hand-over: the main window is hidden
// during the edit, then visible again with the editor gone.
TEST_F(GraphWindowTest, OpensFromTheMainWindowOnTheDataSetOverTheHiddenCaller)
{
    rising(5);
    // Starts from a value other than 1, so the later check for 1 cannot pass just because the
    // opening left the field alone.
    modGraph::iGraphCursor = 2;
    fromMain([&](formGraph* w) {
        EXPECT_EQ(modGeneral::cGraphMode, QStringLiteral("GraphOnly"));
        EXPECT_EQ(modGraph::iGraphScaleType, 1);
        EXPECT_FALSE(w->mnuGraphExitToDigitizingScreen()->isVisible());
        EXPECT_FALSE(w->mnuGraphExitToDigitizingScreen()->isEnabled());
        EXPECT_FALSE(w->mnuGraphUndoMostRecentPointDelete()->isEnabled());
        EXPECT_FALSE(w->ToolItem(10)->isEnabled());
        // No deleted points are waiting in a fresh editor, which fits the disabled undo command
        // and tool item checked above.
        EXPECT_EQ(w->iNumTemp, 0);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(w->iFormGraphShown, 1);
        EXPECT_EQ(w->GridGraphData()->rowCount(), 5);
        EXPECT_EQ(w->GridGraphData()->heading(1), QStringLiteral("X:"));
        // The cursors start on the outermost points, so with 5 points they hold 1 and 5.
        EXPECT_EQ(w->iLCP, 1);
        EXPECT_EQ(w->iRCP, 5);
        // The first view makes the left cursor active, whichever was active before.
        EXPECT_EQ(modGraph::iGraphCursor, 1);
        // The list counts rows from 0 while iLCP counts points from 1, so row 0 is point 1, where
        // the left cursor stands.
        EXPECT_EQ(w->GridGraphData()->listIndex(), 0);
        EXPECT_TRUE(w->mnusubGraphCursorLC()->isChecked());
        EXPECT_TRUE(w->PanelGraphMain()->PictureBoxGraphLC()->isVisible());
        EXPECT_TRUE(w->mnusubGraphXLowToHigh()->isChecked());
        EXPECT_EQ(w->LabelGraphXMax()->text(), QStringLiteral("5"));
        EXPECT_EQ(w->iResizeWidth, w->Width());
        EXPECT_EQ(w->Width(), 800);
    });
    // fromMain flushes deferred deletions before it returns, so the editor must be gone by now and
    // not merely hidden.
    EXPECT_FALSE(formGraph::exists());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToMain"));
}

// An unknown mode string must not survive the opening: the accessor itself replaces it with
// GraphOnly. The window is taken straight from instance(), so no modal step is queued and the test
// closes it by hand.
TEST_F(GraphWindowTest, AnyOtherModeOpensAsFromTheMainWindow)
{
    rising(3);
    modGeneral::cGraphMode = QStringLiteral("Something");
    formGraph* w = formGraph::instance();
    EXPECT_EQ(modGeneral::cGraphMode, QStringLiteral("GraphOnly"));
    EXPECT_FALSE(w->mnuGraphExitToDigitizingScreen()->isVisible());
    w->close();
    // Runs the deferred deletion that the close may have left behind; w must not be used after
    // this.
    flush();
    EXPECT_TRUE(main->isVisible());
}

TEST_F(GraphWindowTest, ScaleTypeFromTheDigitizerOnlyWhenItIsOneToFour)
{
    // Each row gives the digitizer's scale type, the editor's type before the opening and the type
    // expected after it. 0 and 7 lie outside 1 to 4, so the earlier 2 and 3 stay. The rows from 1
    // to 4 start from a different type, so each one proves that the value was taken over.
    const struct { int xy; int before; int expected; } cases[] = {
        {0, 2, 2}, {1, 3, 1}, {2, 1, 2}, {3, 1, 3}, {4, 1, 4}, {7, 3, 3}};
    for (const auto& c : cases) {
        // Rising x raises no sort question, and positive values can be shown on each of the scale
        // types, so the same data serves every row.
        setData({{1, 1}, {2, 2}, {3, 3}});
        modSettingsXY::iXYScaleType = c.xy;
        modGraph::iGraphScaleType = c.before;
        formXY* d = fromDigitizer([&](formGraph* w) {
            EXPECT_EQ(modGraph::iGraphScaleType, c.expected) << c.xy;
            EXPECT_EQ(modGeneral::cGraphMode, QStringLiteral("GraphDig"));
            EXPECT_TRUE(w->mnuGraphExitToDigitizingScreen()->isVisible());
            EXPECT_TRUE(w->mnuGraphExitToDigitizingScreen()->isEnabled());
        });
        // The close box goes back to where the editor came from.
        ASSERT_TRUE(d) << c.xy;
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToDigitize"));
        EXPECT_FALSE(modGeneral::bSkipSub);
    }
}

TEST_F(GraphWindowTest, UnsortedDataAsksToSortAfterTheWindowIsShown)
{
    // Yes, then low to high on the direction page.
    setData({{1, 10}, {3, 30}, {2, 20}});
    // The answer and the page step must both be queued before fromMain, because fromMain does not
    // return until the editor's modal show is over.
    script.answer(6, QStringLiteral("Data Sorting"));
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formXYMessages*>(page));
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("GraphSort"));
        auto* sort = page->findChild<PanelGraphSortx*>();
        ASSERT_TRUE(sort);
        sort->RadioButtonGraphSort1()->setChecked(true);
        sort->ButtonGraphSortOK()->click();
    });
    fromMain([](formGraph*) {});
    // The pairs (3,30) and (2,20) change places, so index 2 now holds 2 and 20. Checking y as well
    // proves that it moved along with its x.
    EXPECT_EQ(modXY::sXTT[2], 2.0f);
    EXPECT_EQ(modXY::sYTT[2], 20.0f);
    EXPECT_TRUE(script.messages().front().text.contains(QStringLiteral("Do you want to Sort the Data?")));
    EXPECT_EQ(script.messages().front().code, 36);

    // No leaves the order.
    setData({{1, 10}, {3, 30}, {2, 20}});
    script.answer(7, QStringLiteral("Data Sorting"));
    // The order 1, 3, 2 neither rises nor falls throughout, and the flag reads 3 for it.
    fromMain([](formGraph* w) { EXPECT_EQ(w->iGraphSortXFlag, 3); });
    EXPECT_EQ(modXY::sXTT[2], 3.0f);

    // Rising, falling or all equal: no sort question (an unexpected box would fail); all equal
    // only warns about the identical neighbours.
    const size_t before = script.messages().size();
    for (auto data : {std::initializer_list<std::pair<float, float>>{{1, 1}, {2, 2}, {3, 3}},
                      std::initializer_list<std::pair<float, float>>{{3, 1}, {2, 2}, {1, 3}}}) {
        setData(data);
        fromMain([](formGraph*) {});
    }
    EXPECT_EQ(script.messages().size(), before);
    setData({{2, 1}, {2, 2}, {2, 3}});
    script.answer(7, QStringLiteral("Identical X Values"));
    fromMain([](formGraph*) {});
    // Counts are compared with the size taken earlier because the boxes answered before stay in
    // the record. The equal x values may add one box only, so a sort question on top of the
    // warning would fail here.
    EXPECT_EQ(script.messages().size(), before + 1);
}

// The stored bounds describe the normal window. If the maximised geometry were written over them,
// the size to go back to would be lost, so the 40 and 800 from SetUp must still be there.
TEST_F(GraphWindowTest, StoredStateTwoOpensMaximisedAndStoresNoBounds)
{
    rising(4);
    modSettingsGeneral::iWindowState = 2;
    modSettingsGeneral::iWindowStateFormMain = 2;
    fromMain([](formGraph* w) {
        EXPECT_TRUE(w->isMaximized());
        EXPECT_EQ(modSettingsGeneral::iWindowLeft, 40);
        EXPECT_EQ(modSettingsGeneral::iWindowWidth, 800);
    });
}

TEST_F(GraphWindowTest, BadSettingsOpenOnScreenNormalWithPointSizeThree)
{
    rising(4);
    // Position, size, window state and point size are all unusable at once, so one opening has to
    // correct every one of them.
    bounds(-50000, -50000, 0, 0);
    modSettingsGeneral::iWindowState = 9;
    modSettingsGraph::iGraphPointSize = 0;
    fromMain([](formGraph* w) {
        EXPECT_FALSE(w->isMaximized());
        EXPECT_FALSE(w->isMinimized());
        EXPECT_EQ(modSettingsGraph::iGraphPointSize, 3);
        EXPECT_GE(w->Width(), 800);
        EXPECT_GE(w->Height(), 600);
        QScreen* s = QGuiApplication::primaryScreen();
        ASSERT_TRUE(s);
        // Any overlap with the available area is enough here; the window need not lie wholly
        // inside it.
        EXPECT_TRUE(s->availableGeometry().intersects(w->geometry()));
    });
    // 1 is a valid point size and must be kept, whereas the 0 above was replaced by 3.
    modSettingsGraph::iGraphPointSize = 1;
    fromMain([](formGraph*) { EXPECT_EQ(modSettingsGraph::iGraphPointSize, 1); });
}

// ---------------------------------------------------------------- the return

TEST_F(GraphWindowTest, ExitCommandsReturnByTheTimerToTheirWindow)
{
    rising(4);
    // To the main window, from the main window.
    fromMain([](formGraph* w) {
        // The command only records the exit and starts the return. waitClosed then lets events run
        // until the timer has closed the window.
        EXPECT_TRUE(w->_mnuGraphExitToMainMenu_Action());
        EXPECT_EQ(w->iLocalExit, 1);
        EXPECT_TRUE(w->isVisible()); // the timer closes it, not the command
        EXPECT_TRUE(waitClosed(w));
    });
    EXPECT_TRUE(main->isVisible());

    // To the main window from the digitizer: the digitizer then closes itself.
    fromDigitizer([](formGraph* w) { w->mnuGraphExitToMainMenu()->trigger(); });
    EXPECT_TRUE(main->isVisible());
    // The digitizer may be deleted or just hidden by now. exists() is asked first so that
    // instanceUnopened() is called only for a window that is there.
    EXPECT_TRUE(!formXY::exists() || !formXY::instanceUnopened()->isVisible());
    // Lets a digitizer that still awaits deletion go before the next opening asks for one.
    flush();

    // Back to the digitizer through its command.
    formXY* d = fromDigitizer([](formGraph* w) {
        EXPECT_TRUE(w->_mnuGraphExitToDigitizingScreen_Action());
        EXPECT_TRUE(waitClosed(w));
    });
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(GraphWindowTest, ReturnToTheDigitizerRefusesPointsItsLogScaleCannotShow)
{
    // The rows show which axis each scale type makes logarithmic: 2 is y, 3 is x and 4 is both. A
    // log axis refuses zero and negative values, so type 2 rejects y = 0 but accepts x = -1, and
    // type 3 accepts y = -1. Type 1 accepts negatives on both axes.
    const struct { int scale; float x, y; bool allowed; } cases[] = {
        {4, 0, 1, false}, {3, -1, 1, false}, {2, 1, 0, false}, {2, -1, 1, true},
        {3, 1, -1, true}, {1, -5, -5, true}, {4, 1, 1, true}};
    for (const auto& c : cases) {
        // Only the first point varies. Its x is at most 1, below 5 and 6, so the data stays sorted
        // and no sort question gets mixed in with the refusal.
        setData({{c.x, c.y}, {5, 3}, {6, 4}});
        modSettingsXY::iXYScaleType = c.scale;
        const size_t before = script.messages().size();
        fromDigitizer([&](formGraph* w) {
            // An answer is queued only where a box is expected, as an unused one would stay in the
            // script.
            if (!c.allowed)
                script.answer(1, QStringLiteral("Scale Type"));
            w->_mnuGraphExitToDigitizingScreen_Action();
            // A refusal must leave iLocalExit at 0, so that no closing is under way and the user
            // can go on editing.
            EXPECT_EQ(w->iLocalExit, c.allowed ? 1 : 0) << c.scale << " " << c.x << " " << c.y;
        });
        EXPECT_EQ(script.messages().size(), before + (c.allowed ? 0 : 1));
        if (!c.allowed) {
            EXPECT_EQ(script.messages().back().code, 48);
            EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("Unable to Return to Digitizing Screen.")));
        }
    }
    // An empty data set passes: the command alone, without an opening.
    modXY::iXYNum = 0;
    // Type 4 checks both axes, so it is the strictest scale, yet with no points there is nothing
    // to refuse.
    modSettingsXY::iXYScaleType = 4;
    modGeneral::cGraphMode = QStringLiteral("GraphDig");
    formGraph* w = formGraph::instance();
    w->_mnuGraphExitToDigitizingScreen_Action();
    EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToDigitize"));
}

TEST_F(GraphWindowTest, TheCallerComesBackAtTheEditorsBoundsAndState)
{
    rising(4);
    // Moved while normal: the new bounds are shared and the caller takes them.
    fromMain([](formGraph* w) {
        w->SetBounds(120, 90, 900, 700);
        // Called directly so that the new bounds are shared at once, without waiting for the
        // platform to deliver a move event.
        w->Event_Moved();
        EXPECT_EQ(modSettingsGeneral::iWindowLeft, 120);
        EXPECT_EQ(modSettingsGeneral::iWindowWidth, 900);
    });
    EXPECT_EQ(main->geometry(), QRect(120, 90, 900, 700));

    // Maximised while the caller was normal: the caller comes back maximised.
    modSettingsGeneral::iWindowState = 0;
    fromMain([](formGraph* w) {
        w->showMaximized();
        // The change of state reaches the shared setting through events, so the step waits for it.
        // Closing earlier could hand the caller the old state.
        EXPECT_TRUE(App::WaitUntil([] { return modSettingsGeneral::iWindowState == 2; }, safetynet::kMs));
    });
    EXPECT_TRUE(main->isMaximized());
}

// The exit command brings the caller back at once but leaves the closing to a timer. A close that
// falls in between must find the return already made and not run it again.
TEST_F(GraphWindowTest, ACloseBeforeTheTimerMakesNoSecondReturn)
{
    rising(4);
    fromMain([this](formGraph* w) {
        w->_mnuGraphExitToMainMenu_Action();
        // The main window is placed elsewhere after the return; a second return would move it back.
        main->setGeometry(300, 200, 810, 610);
        w->close();
        // These bounds differ from the stored 40, 30, 800, 600, so a repeated return would show as
        // a change of geometry.
        EXPECT_EQ(main->geometry(), QRect(300, 200, 810, 610));
    });
}

// cGraphReturn is empty until an exit picks a destination. A closing without one must derive it
// from the mode, so GraphDig leads to ReturnToDigitize.
TEST_F(GraphWindowTest, AClosingWithNoDestinationReturnsByTheModeAndCloses)
{
    rising(4);
    fromDigitizer([](formGraph* w) {
        // As an error answered with Cancel does, before any exit chose where to go.
        EXPECT_TRUE(modGeneral::cGraphReturn.isEmpty());
        w->CloseFormGraph();
        EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToDigitize"));
        // The digitizer comes back once the graph editor has let go of the input.
        EXPECT_TRUE(waitClosed(w));
        EXPECT_TRUE(formXY::instanceUnopened()->isVisible());
    });
}

TEST_F(GraphWindowTest, QuitReturnsToTheMainWindowWhichEndsTheProgram)
{
    rising(4);
    fromMain([](formGraph* w) {
        w->_mnuGraphExitQuit_Action();
        EXPECT_TRUE(modSettingsGeneralOperating::bMacExit);
        EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToMain"));
    });
    // The flag is set while the editor closes and must be cleared once the main window has acted
    // on it. SetUp cleared the quit request, so the one found next comes from this test.
    EXPECT_FALSE(modSettingsGeneralOperating::bMacExit);
    EXPECT_TRUE(App::QuitRequested());
}

TEST_F(GraphWindowTest, ASecondOpeningFindsTheMenusAsItMustAndNothingFreedTwice)
{
    rising(4);
    // A guarded pointer turns null when its action is deleted, so it shows whether the menu action
    // outlives each editor window.
    QPointer<QAction> undo;
    fromMain([&](formGraph* w) {
        undo = w->mnuGraphUndoMostRecentPointDelete();
        // Area mode disables the options menu. Since the actions are shared between openings, the
        // next one has to enable it again.
        w->ButtonGraphArea_ClickMethod();
        EXPECT_FALSE(w->mnuGraphOptions()->isEnabled());
        // The close box while the area mode is on.
    });
    flush();
    fromDigitizer([&](formGraph* w) {
        // The same address in a new window proves that the action was reused and not created
        // again.
        EXPECT_EQ(w->mnuGraphUndoMostRecentPointDelete(), undo.data());
        EXPECT_TRUE(w->mnuGraphOptions()->isEnabled());
        EXPECT_TRUE(w->mnuGraphHelp()->isEnabled());
        EXPECT_TRUE(w->mnuGraphExit()->isEnabled());
        EXPECT_TRUE(w->mnuGraphExitToDigitizingScreen()->isVisible());
        // If an opening added its items to a toolbar that already had them, this count would grow.
        EXPECT_EQ(w->tbrGraph()->actions().size(), 15);
    });
    // The second opening made this command visible, so the third has to hide it again.
    fromMain([&](formGraph* w) { EXPECT_FALSE(w->mnuGraphExitToDigitizingScreen()->isVisible()); });
    EXPECT_TRUE(undo);
}

TEST_F(GraphWindowTest, TheFirstGraphFillsThePictureAtStoredBoundsOtherThanTheDesign)
{
    rising(6);
    // Three stored sizes are tried because a graph drawn before the final layout would have the
    // wrong size for at least some of them.
    for (const QSize size : {QSize(800, 600), QSize(1000, 760), QSize(820, 640)}) {
        SCOPED_TRACE(size.width());
        bounds(40, 30, size.width(), size.height());
        fromMain([](formGraph* w) {
            const Canvas* canvas = w->PanelGraphMain()->PictureBoxGraphMain();
            // The kept picture must match the canvas as finally laid out, with no redraw asked for
            // by the test.
            EXPECT_EQ(w->gphGraphPersist.size(), canvas->size());
        });
    }
}

// ---------------------------------------------------------------- late input while closing

TEST_F(GraphWindowTest, PressesAndKeysThatReachTheClosingEditorChangeNothingAndOpenNothing)
{
    rising(6);
    // postEvent takes ownership and deletes the event after delivery, so each event must come from
    // new. Posting only queues it, so nothing arrives until the closing lets events run.
    auto post = [](QWidget* target, QEvent* e) { QCoreApplication::postEvent(target, e); };
    auto press = [&](QWidget* target) {
        post(target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)),
                                     Qt::LeftButton, Qt::LeftButton, {}));
    };
    // Points start at index 1, so each copy covers elements 1 to 6. The copies are compared with
    // the arrays after the late input has arrived.
    const std::vector<float> xs(&modXY::sXTT[1], &modXY::sXTT[1] + 6), ys(&modXY::sYTT[1], &modXY::sYTT[1] + 6);
    QPointer<formGraph> editor;
    const QRect stored(40, 30, 800, 600);
    fromMain([&](formGraph* w) {
        editor = w;
        modGraph::iGraphCursor = 1;
        // Both cursors stand on inner points, 2 and 5 of 6, so a late press could move either one
        // in either direction and be noticed.
        w->iLCP = 2;
        w->iRCP = 5;
        modGeneral::bSavePrompt = false;
        // Each of these changes the data, a mode, a cursor or opens a page on an open editor;
        // they arrive while the closing lets events run, after the window had its answer.
        press(w->PanelGraphButtonsGrid()->LabelGraphDelete());
        press(w->PanelGraphButtonsGrid()->ButtonGraphInsert());
        press(w->PanelGraphButtonsMain()->ButtonGraphErase());
        press(w->PanelGraphButtonsMain()->LabelGraphArea());
        press(w->PanelGraphButtonsMain()->ButtonGraphSmooth());
        press(w->PanelGraphButtonsMain()->ButtonGraphExpand());
        press(w->PanelGraphButtonsCursor()->ButtonGraphRC());
        press(w->PanelGraphButtonsCursor()->ButtonGraphArrowRBig());
        press(w->PanelGraphMain()->PictureBoxGraphMain());
        post(w->GridGraphData(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        w->_mnuGraphExitToMainMenu_Action();
        // The guarded pointer is checked before w is used again, since the closing has run events
        // that could have deleted the window.
        ASSERT_TRUE(editor) << "the closing editor went before its timer";
        EXPECT_EQ(modXY::iXYNum, 6);
        EXPECT_EQ(std::vector<float>(&modXY::sXTT[1], &modXY::sXTT[1] + 6), xs);
        EXPECT_EQ(std::vector<float>(&modXY::sYTT[1], &modXY::sYTT[1] + 6), ys);
        EXPECT_FALSE(modGeneral::bSavePrompt);
        EXPECT_EQ(modGraph::iGraphCursor, 1);
        EXPECT_EQ(w->iLCP, 2);
        EXPECT_EQ(w->iRCP, 5);
        EXPECT_EQ(w->iEraseFlag + w->iInsertFlag + w->iAreaFlag, 0);
        EXPECT_EQ(modGeneral::cGraphReturn, QStringLiteral("ReturnToMain"));
        EXPECT_TRUE(waitClosed(w));
    });
    // After the flush in fromMain the editor must really be deleted, not just hidden.
    EXPECT_FALSE(editor);
    EXPECT_FALSE(formGraph::exists());
    EXPECT_TRUE(main->isVisible());
    // A page opened by a late press could outlive the editor, so every top-level window is
    // searched for one.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<formXYMessages*>(top) && top->isVisible()) << "a page opened for a late press";
    EXPECT_EQ(script.pending(), 0);
}
