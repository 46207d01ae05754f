// The graph editor's keys, temporary store, eraser sizes, layout, file and page commands
// and the main button strip.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/modGraph.h"
#include "widgets/Controls.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "menus/toolbarGraph.h"
#include "support/SafetyNet.h"

namespace {
// Sends the press straight to the widget at its point (5, 5), so the handler has finished when
// this returns. No release follows: a test that checks the held button calls release() itself.
void press(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), button, button, mods);
    QCoreApplication::sendEvent(w, &down);
}
// The held-buttons argument is empty because the button is already up when a release arrives; the
// button that caused the event is still passed.
void release(QWidget* w, Qt::MouseButton button)
{
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), button, {}, {});
    QCoreApplication::sendEvent(w, &up);
}
// Event_KeyDown takes a key as a one-character string whose character code is the key code, so
// key(27) is Esc and key(32) is space.
QString key(int code) { return QString(QChar(code)); }
} // namespace

// One window runs through the whole sequence, so the steps build on one another: the expected
// cursor index starts from where the steps before left it, and a mode has to be left before the
// next is entered.
TEST_F(GraphWindowTest, KeysLeaveTheModesStoreTheAreaAndMoveTheCursor)
{
    formGraph* w = openOn(30);
    modGraph::iGraphCursor = 1;
    // Half-way along the 30 points, so that single steps and the ten-point jump both stay inside
    // the data.
    w->iLCP = 15;
    // Cursor steps: arrows and the two typed stand-ins; up/down and other keys move nothing.
    const struct { int code; bool shift; int expected; } moves[] = {
        {28, false, 14}, {37, false, 13}, {29, false, 14}, {39, false, 15}, {30, false, 15}, {31, false, 15},
        {65, false, 15}};
    // From 15 the index runs 14, 13, 14, 15 and then stays at 15 for codes 30, 31 and 65. The call
    // returns true even for the keys that move nothing.
    for (const auto& m : moves) {
        EXPECT_TRUE(w->Event_KeyDown(key(m.code)));
        EXPECT_EQ(w->iLCP, m.expected) << m.code;
    }
    EXPECT_EQ(w->iCursorMove, 0);
    // Shift through real key events: ten points at a time.
    QKeyEvent shiftLeft(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
    // Sent to the grid instead of calling Event_KeyDown, so that the route from a child control to
    // the window is covered and Shift comes from the event itself: 15 - 10 = 5, then back to 15.
    QCoreApplication::sendEvent(w->GridGraphData(), &shiftLeft);
    EXPECT_EQ(w->iLCP, 5);
    QKeyEvent shiftRight(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QCoreApplication::sendEvent(w->GridGraphData(), &shiftRight);
    EXPECT_EQ(w->iLCP, 15);

    // Esc with no mode: handled, nothing changes.
    EXPECT_TRUE(w->Event_KeyDown(key(27)));
    EXPECT_EQ(w->iLCP, 15);

    // Area mode: Esc leaves without storing; space stores the area shown, then leaves.
    w->ButtonGraphArea_ClickMethod();
    // An assertion, because the Esc below would prove nothing if the area mode had not been
    // entered.
    ASSERT_EQ(w->iAreaFlag, 1);
    EXPECT_FALSE(w->mnuGraphOptions()->isEnabled());
    w->Event_KeyDown(key(27));
    EXPECT_EQ(w->iAreaFlag, 0);
    EXPECT_EQ(w->iNumTemp, 0);
    EXPECT_TRUE(w->mnuGraphOptions()->isEnabled());
    w->ButtonGraphArea_ClickMethod();
    // Copied now because leaving the mode sets sTotalArea back to 0. The stored entry is compared
    // with this copy further down.
    const float area = w->sTotalArea;
    EXPECT_NE(area, 0.0f);
    w->Event_KeyDown(key(28)); // moves the cursor but not the area on show
    EXPECT_EQ(w->iLCP, 14);
    w->Event_KeyDown(key(32));
    EXPECT_EQ(w->iAreaFlag, 0);
    EXPECT_EQ(w->sTotalArea, 0.0f);
    ASSERT_EQ(w->iNumTemp, 1);
    // The store counts from 1. An area entry holds -99999 in its x slot and the area in its y
    // slot.
    EXPECT_EQ(modXY::sGraphFileX[1], -99999.0f);
    EXPECT_EQ(modXY::sGraphFileY[1], area);
    // With the area mode off, space has nothing to store, so the count stays at 1.
    w->Event_KeyDown(key(32));
    EXPECT_EQ(w->iNumTemp, 1);

    // Erase, insert and edit: Esc leaves each.
    w->ButtonGraphErase_ClickMethod();
    EXPECT_EQ(w->iEraseFlag, 1);
    // The button strip is disabled as long as the erase mode lasts, which keeps a second mode from
    // being started on top of it; Esc enables it again.
    EXPECT_FALSE(w->PanelGraphButtonsMain()->isEnabled());
    w->Event_KeyDown(key(27));
    EXPECT_EQ(w->iEraseFlag, 0);
    EXPECT_TRUE(w->PanelGraphButtonsMain()->isEnabled());
    modSettingsGraph::iGraphInsertMode = 2;
    w->ButtonGraphInsert_ClickMethod();
    EXPECT_EQ(w->iInsertFlag, 1);
    w->Event_KeyDown(key(27));
    EXPECT_EQ(w->iInsertFlag, 0);
    w->ButtonGraphEdit_ClickMethod();
    EXPECT_EQ(w->iEditFlag, 1);
    w->Event_KeyDown(key(27));
    EXPECT_EQ(w->iEditFlag, 0);
    EXPECT_TRUE(w->tbrGraph()->isEnabled());
}

TEST_F(GraphWindowTest, TemporaryStoreCopiesPointsAndAreasInTheNumberFormat)
{
    // The points are out of order on purpose: 1.5 shows the decimal sign, -99999 collides with the
    // x that marks an area entry, and the third is for the right cursor.
    setData({{1.5f, 2}, {-99999, 7}, {3, 9}});
    modGeneral::cGraphMode = QStringLiteral("GraphOnly");
    // Opening on unsorted data asks about sorting. The answer is No (7), and the points keep their
    // order, on which the indexes used below depend.
    script.answer(7, QStringLiteral("Data Sorting"));
    formGraph* w = formGraph::instance();
    // A known text goes on the clipboard first, so that a copy from the empty store can be seen to
    // leave it alone.
    script.clipboard = QStringLiteral("kept");
    // Answers are queued before the command that needs them, because the message comes up and is
    // answered inside trigger().
    script.answer(1, QStringLiteral("No Temporary Data"));
    w->mnusubGraphCopyTemporaryData()->trigger();
    EXPECT_EQ(script.clipboard, QStringLiteral("kept"));

    modGraph::iGraphCursor = 1;
    w->iLCP = 1;
    w->mnusubGraphAddCurrentDataPoint()->trigger();
    // Answering Yes (6) here does not reorder the points either: index 2 is still (-99999, 7) when
    // it is stored below.
    script.answer(6, QStringLiteral("Data Sorting")); // the data are not sorted: the area asks first
    w->ButtonGraphArea_ClickMethod();
    ASSERT_EQ(w->iAreaFlag, 1);
    // Replaces the computed area with a value whose text is exact and has a decimal sign; space
    // stores whatever sTotalArea holds.
    w->sTotalArea = 12.25f;
    w->mnusubGraphAddCurrentDataPoint()->trigger(); // nothing while the area mode is on
    w->Event_KeyDown(key(32));
    // A real point at -99999 stays a point.
    w->iLCP = 2;
    // The x value alone therefore cannot tell an area from a point: this entry must come out as
    // "-99999" and 7, not as "Area:".
    w->mnusubGraphAddCurrentDataPoint()->trigger();
    // The right cursor's point; switching afterwards changes nothing stored.
    modGraph::iGraphCursor = 2;
    w->iRCP = 3;
    w->mnusubGraphAddCurrentDataPoint()->trigger();
    modGraph::iGraphCursor = 1;
    // Changes the source point after it was stored. The copied text still shows 9, so the store
    // holds values and not indexes into the data.
    modXY::sYTT[3] = 100;
    // Point 1, the area, point 2 and point 3 make four. A fifth would mean that the command given
    // during the area mode had stored something.
    ASSERT_EQ(w->iNumTemp, 4);

    const QChar tab(9), cr(13);
    script.answer(1, QStringLiteral("Copy Temporary Data"));
    w->mnusubGraphCopyTemporaryData()->trigger();
    // An entry is x, a tab, y and a carriage return, without a line feed, and the last entry ends
    // with a carriage return too.
    EXPECT_EQ(script.clipboard, QStringLiteral("1.5") + tab + "2" + cr + "Area:" + tab + "12.25" + cr + "-99999" + tab
                                    + "7" + cr + "3" + tab + "9" + cr);
    // Format 1 writes a decimal comma. The entries are stored as numbers, so the same store gives
    // "1,5" and "12,25" without being filled again.
    modGeneral::iNumberFormat = 1;
    script.answer(1, QStringLiteral("Copy Temporary Data"));
    w->mnusubGraphCopyTemporaryData()->trigger();
    EXPECT_EQ(script.clipboard, QStringLiteral("1,5") + tab + "2" + cr + "Area:" + tab + "12,25" + cr + "-99999" + tab
                                    + "7" + cr + "3" + tab + "9" + cr);
    // Code 64 is the message box style with the information icon and a single OK button.
    EXPECT_EQ(script.messages().back().code, 64);

    w->mnusubGraphClearTemporaryData()->trigger();
    EXPECT_EQ(w->iNumTemp, 0);
    script.answer(1, QStringLiteral("No Temporary Data"));
    w->mnusubGraphCopyTemporaryData()->trigger();
}

TEST_F(GraphWindowTest, TheThousandthEntryIsTheLast)
{
    formGraph* w = openOn(3);
    modGraph::iGraphCursor = 1;
    // The cursor does not move, so the same point goes in a thousand times: duplicates are
    // accepted and count as entries of their own.
    for (int i = 0; i < 1000; ++i)
        w->_mnusubGraphAddCurrentDataPoint_Action();
    EXPECT_EQ(w->iNumTemp, 1000);
    script.answer(1, QStringLiteral("Temporary Data Memory Full"));
    // Entry 1001 brings the message with the exclamation icon (48) and leaves the count at 1000.
    w->_mnusubGraphAddCurrentDataPoint_Action();
    EXPECT_TRUE(script.messages().back().text.startsWith(QStringLiteral("Temporary Data Full.")));
    EXPECT_EQ(script.messages().back().code, 48);
    w->ButtonGraphArea_ClickMethod();
    script.answer(1, QStringLiteral("Temporary Data Memory Full"));
    // Space leaves the area mode even when the store is full: the area is not kept, the message
    // appears and iAreaFlag still goes to 0.
    w->Event_KeyDown(key(32));
    EXPECT_EQ(w->iNumTemp, 1000);
    EXPECT_EQ(w->iAreaFlag, 0);
}

TEST_F(GraphWindowTest, EraserSizesFixedAndTypedWithinTheCanvas)
{
    formGraph* w = openOn(4);
    Canvas* box = w->PanelGraphMain()->ShapeGraphEraserBox();
    w->mnusubGraphEraser100()->trigger();
    EXPECT_EQ(modXY::iEraserSizeW, 100);
    EXPECT_EQ(box->size(), QSize(100, 100));
    EXPECT_TRUE(w->mnusubGraphEraser100()->isChecked());

    const int cw = w->PanelGraphMain()->PictureBoxGraphMain()->width();
    const int ch = w->PanelGraphMain()->PictureBoxGraphMain()->height();
    // The refusal text below spells out 581, and 582 is used as the first width too large, so the
    // canvas has to have this width.
    ASSERT_EQ(cw, 581);
    // Queues the handling of one input page: it checks the title and the preset text, then types
    // and presses OK. Pages take the handlers in order, so a run that reaches the height needs
    // two. The strings are captured by value because the handler runs after this call has
    // returned.
    auto type = [this](const QString& text, const QString& expectTitle, const QString& expectDefault) {
        script.onModal([=](QWidget* page) {
            auto* box = qobject_cast<formInputBox*>(page);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->windowTitle(), expectTitle);
            EXPECT_EQ(box->TextBoxInputBox()->text(), expectDefault);
            box->TextBoxInputBox()->setText(text);
            box->ButtonInputBoxOK()->click();
        });
    };
    const QString wt = QStringLiteral("Data Eraser and Data Shifter Width");
    // Refused widths: the range message names the canvas width, nothing changes.
    for (const char* bad : {"abc", "0", "-3", "582", "1e30", "0.4"}) {
        // One handler is enough, since a refused width ends the command before the height is
        // asked. The preset stays "100" on each pass, which shows that the refused value was not
        // kept. 1e30 is too large for an int, and 0.4 lies below 1.
        type(QString::fromLatin1(bad), wt, QStringLiteral("100"));
        script.answer(1, wt);
        w->mnusubGraphEraserCustom()->trigger();
        EXPECT_EQ(script.messages().back().text, QStringLiteral("Width must be between 1 and 581.")) << bad;
        EXPECT_EQ(modXY::iEraserSizeW, 100) << bad;
    }
    // Empty or blank: ends quietly.
    const size_t before = script.messages().size();
    for (const char* empty : {"", "   "}) {
        type(QString::fromLatin1(empty), wt, QStringLiteral("100"));
        // No answer is queued here, and the message count is compared after the loop, so a blank
        // entry must end without a message.
        w->mnusubGraphEraserCustom()->trigger();
    }
    EXPECT_EQ(script.messages().size(), before);
    // A valid width, then Cancel at the height: both stay.
    type(QStringLiteral("40"), wt, QStringLiteral("100"));
    // The second page is the height. Cancelling it drops the 40 already accepted as width, so the
    // two sizes are stored together or not at all.
    script.onModal([](QWidget* page) { qobject_cast<formInputBox*>(page)->ButtonInputBoxCancel()->click(); });
    w->mnusubGraphEraserCustom()->trigger();
    EXPECT_EQ(modXY::iEraserSizeW, 100);
    EXPECT_EQ(modXY::iEraserSizeH, 100);
    // A height beyond the canvas.
    type(QStringLiteral("40"), wt, QStringLiteral("100"));
    // The height limit is taken from the canvas itself, so one pixel more than its present height
    // is the smallest value refused.
    type(QString::number(ch + 1), QStringLiteral("Data Eraser and Data Shifter Height"), QStringLiteral("100"));
    script.answer(1, QStringLiteral("Data Eraser and Data Shifter Height"));
    w->mnusubGraphEraserCustom()->trigger();
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Height must be between 1 and ") + QString::number(ch) + ".");
    EXPECT_EQ(modXY::iEraserSizeW, 100);
    // 12.6 rounds to 13; 13 x 40 is a custom size.
    type(QStringLiteral("12.6"), wt, QStringLiteral("100"));
    type(QStringLiteral("40"), QStringLiteral("Data Eraser and Data Shifter Height"), QStringLiteral("100"));
    w->mnusubGraphEraserCustom()->trigger();
    EXPECT_EQ(modXY::iEraserSizeW, 13);
    EXPECT_EQ(modXY::iEraserSizeH, 40);
    EXPECT_EQ(box->size(), QSize(13, 40));
    EXPECT_TRUE(w->mnusubGraphEraserCustom()->isChecked());
    // 25 x 25 typed checks the 25 x 25 item.
    type(QStringLiteral("25"), wt, QStringLiteral("13"));
    // The presets 13 and 40 are the sizes stored by the run before. The check mark follows the
    // resulting size, not the menu item that was used.
    type(QStringLiteral("25"), QStringLiteral("Data Eraser and Data Shifter Height"), QStringLiteral("40"));
    w->mnusubGraphEraserCustom()->trigger();
    EXPECT_TRUE(w->mnusubGraphEraser25()->isChecked());
    EXPECT_FALSE(w->mnusubGraphEraserCustom()->isChecked());
}

TEST_F(GraphWindowTest, ControlsFollowTheEdgesAndTheRedrawCentresTheStrips)
{
    formGraph* w = openOn(5);
    QWidget* root = w->Client();
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsMain()).left(), 207);
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsCursor()).left(), 383);
    EXPECT_EQ(root->minimumSize(), QSize(800, 600));
    EXPECT_FALSE(w->GridGraphDataTemp()->isVisible());

    // The area mode is switched on before the resize so that the redraw can be seen to end it.
    w->ButtonGraphArea_ClickMethod();
    ASSERT_EQ(w->iAreaFlag, 1);
    w->SetBounds(w->Left(), w->Top(), 1000, 800);
    ASSERT_EQ(w->Width(), 1000);
    EXPECT_EQ(rootRect(root, w->PanelGraphMain()), QRect(207, 5, 781, 669));
    EXPECT_EQ(rootRect(root, w->GridGraphData()).size(), QSize(200, 562));
    EXPECT_EQ(rootRect(root, w->PanelGraphMessage()).top(), 694);
    EXPECT_EQ(rootRect(root, w->LabelGraphMessage()).top(), 694);
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsGrid()).top(), 593);
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsMain()).top(), 725);
    EXPECT_EQ(rootRect(root, w->LabelGraphYMin()).top(), 658);
    EXPECT_EQ(rootRect(root, w->LabelGraphYMax()).topLeft(), QPoint(116, 2));
    // QRect::right() is one less than the true edge, hence the + 1: the label ends 15 pixels
    // inside the window's right side.
    EXPECT_EQ(rootRect(root, w->LabelGraphXMax()).right() + 1, 1000 - 15);
    EXPECT_EQ(rootRect(root, w->LabelGraphXMin()).left(), 205);
    // The strips keep their place until the resize has ended and the plot is redrawn.
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsMain()).left(), 207);
    // The redraw comes some time after SetBounds returns, and iResizeWidth shows that it has taken
    // the new width. Without this wait the strips would still be found at 207.
    EXPECT_TRUE(App::WaitUntil([w] { return w->iResizeWidth == 1000; }, safetynet::kMs));
    EXPECT_EQ(w->iAreaFlag, 0);
    // The window grew by 200, and a centred strip moves by half of that: 207 + 100 = 307, and 383
    // + 100 = 483 for the cursor strip.
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsMain()).left(), 307);
    EXPECT_EQ(rootRect(root, w->PanelGraphButtonsCursor()).left(), 483);
    // Smaller than the creation size is refused.
    w->SetBounds(w->Left(), w->Top(), 700, 500);
    EXPECT_EQ(w->Width(), 800);
    EXPECT_EQ(w->Height(), 600);
}

TEST_F(GraphWindowTest, ResizeAndMoveStoreBoundsOnlyWhenNormal)
{
    formGraph* w = openOn(5);
    // Lets pending window events run first, so that a late one does not overwrite the bounds set
    // on the next line.
    App::DoEvents(-1);
    bounds(40, 30, 800, 600);
    // Maximised: neither a move nor a resize stores, but a changed size still redraws.
    modSettingsGeneral::iWindowState = 2;
    w->SetBounds(10, 10, 900, 700);
    // Called directly, so the result can be checked at once. The redraw takes the width 900 while
    // the stored width stays at 800.
    w->Event_Resized();
    EXPECT_EQ(w->iResizeWidth, 900);
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 800);
    // The program placing the window stores nothing.
    modSettingsGeneral::iWindowState = 0;
    // With the state back to normal, this flag alone holds the storing back: the window stands at
    // 10 but the stored left stays at 40.
    modGeneral::bSkipSub = true;
    w->Event_Moved();
    EXPECT_EQ(modSettingsGeneral::iWindowLeft, 40);
    modGeneral::bSkipSub = false;
    // A move stores the size as well as the position, so the width 900 held back during the
    // maximised state arrives now.
    w->Event_Moved();
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 900);
    // A normal window needs no wait; nor does a minimised one that is closing.
    w->TestFormSize();
    modSettingsGeneral::iWindowState = 1;
    // Set before the call, because a minimised window is let through here on account of its
    // closing. The check is that TestFormSize returns.
    w->iLocalExit = 1;
    w->TestFormSize();
    w->iLocalExit = 0;
    modSettingsGeneral::iWindowState = 0;
}

// ---------------------------------------------------------------- files, pages, pictures

TEST_F(GraphWindowTest, LoadKeepsTheDataWhenTooFewPointsCameAndChecksTheScale)
{
    formGraph* w = openOn(4);
    // Cancel on the question: nothing loads.
    modGeneral::bSavePrompt = true;
    // The save prompt flag makes the command ask before loading. Answer 2 is Cancel, and the style
    // 33 checked below is a question with OK and Cancel.
    script.answer(2, QStringLiteral("Load (x,y) Data"));
    w->mnuGraphLoadxyData()->trigger();
    EXPECT_EQ(script.messages().back().code, 33);

    // A file of one point is refused; the editor keeps its four.
    modGeneral::bSavePrompt = false;
    // Writes a small data file and returns its path. The QFile closes when the lambda ends, so the
    // text is on disk before the load reads it.
    auto file = [this](const char* name, const QByteArray& text) {
        const QString path = appDir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formSave*>(page));
        EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("LoadXY"));
    });
    script.openFile(file("one.txt", "7\t7\n"));
    // The refusal is let through without a scripted title; its text is checked instead. The
    // allowance goes back to 0 afterwards so that later messages must be scripted again.
    script.allowUnexpectedMessages(1);
    w->mnuGraphLoadxyData()->trigger();
    EXPECT_EQ(modXY::iXYNum, 4);
    // The old fourth x and the grid's four rows show that the refused file did not reach the
    // arrays or the display.
    EXPECT_EQ(modXY::sXTT[4], 4.0f);
    EXPECT_EQ(w->GridGraphData()->rowCount(), 4);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Graphing (x,y) data requires at least 2 data points..."));
    script.allowUnexpectedMessages(0);

    // Log X keeps its scale when only y is not positive; log Y switches to linear, with one message.
    const QString three = file("three.txt", "1\t-1\n2\t0\n3\t5\n");
    // The file has x = 1, 2, 3 and y = -1, 0, 5. Scale 3 has only x on a log axis and stays; 2 and
    // 4 cannot show y = -1 or 0 and go back to 1.
    const struct { int scale; int after; bool message; } cases[] = {{3, 3, false}, {2, 1, true}, {4, 1, true}};
    for (const auto& c : cases) {
        // Set again on each pass, because a pass that switches to linear leaves 1 behind.
        modGraph::iGraphScaleType = c.scale;
        modGeneral::bSavePrompt = false;
        script.onModal([](QWidget*) {});
        script.openFile(three);
        if (c.message)
            script.answer(1, QStringLiteral("Scale Type"));
        const size_t before = script.messages().size();
        w->mnuGraphLoadxyData()->trigger();
        EXPECT_EQ(modXY::iXYNum, 3);
        EXPECT_EQ(modGraph::iGraphScaleType, c.after) << c.scale;
        EXPECT_EQ(script.messages().size(), before + (c.message ? 1 : 0)) << c.scale;
        EXPECT_EQ(w->GridGraphData()->rowCount(), 3);
    }
}

TEST_F(GraphWindowTest, PageCommandsNameTheirPagesAndApplyTheColours)
{
    formGraph* w = openOn(4);
    // The menu accessors are held as member pointers, so one loop can trigger both commands and
    // compare the page name each one sets.
    const struct { QAction* (formGraph::*item)() const; const char* page; } saves[] = {
        {&formGraph::mnusubGraphToFile, "SaveXY"}, {&formGraph::mnusubGraphToClipboard, "CopyXY"}};
    for (const auto& s : saves) {
        // Capturing by reference works because the page opens inside trigger(), while s is still
        // the current row.
        script.onModal([&](QWidget* page) {
            EXPECT_TRUE(qobject_cast<formSave*>(page));
            EXPECT_EQ(modMenuVariables::cSavePage, QString::fromLatin1(s.page));
            EXPECT_EQ(modGeneral::cDataType, QStringLiteral("XY"));
        });
        if (QLatin1String(s.page) == QLatin1String("SaveXY"))
            script.saveFile(QString()); // the user cancels the file chooser
        (w->*s.item)()->trigger();
    }
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formSplash*>(page));
        EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("Customer"));
    });
    w->mnuGraphCustomerSupport()->trigger();
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formXYMessages*>(page));
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("GraphSetColors"));
        modSettingsGraph::iGraphBackColor = 4;
        modSettingsGraph::iGraphCursorColor = 12;
    });
    // The handler above changes the settings while the page is open, and the window has to apply
    // them once the page has closed.
    w->mnuGraphSetGraphColors()->trigger();
    EXPECT_EQ(w->PanelGraphMain()->palette().color(QPalette::Window), formMain::myQBColor(4));
    EXPECT_EQ(w->PanelGraphMain()->PictureBoxGraphLC()->fill(), formMain::myQBColor(12));
    // The picture leaves its inside empty: the panel's colour is the plot's background.
    EXPECT_EQ(w->gphGraphPersist.pixelColor(w->gphGraphPersist.width() / 2, 4).alpha(), 0);

    script.answer(1, QStringLiteral("Screen Image"));
    w->mnuGraphCopyScreenImage()->trigger();
    EXPECT_EQ(script.clipboardPicture.size(), QSize(w->Width(), w->Height()));
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(modXY::iXYNum, 4);
}

TEST_F(GraphWindowTest, MainStripPressesRunTheirOperations)
{
    formGraph* w = openOn(6);
    PanelGraphButtonsMainx* p = w->PanelGraphButtonsMain();
    // Each opens the options page; Cancel there changes nothing.
    for (int i = 0; i < 2; ++i)
        script.onModal([](QWidget* page) {
            // Smooth and Derivative share this page. They differ in cSmoothChoice, which keeps the
            // choice even after Cancel.
            EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("GraphSmoothDeriv"));
            page->findChild<QPushButton*>(QStringLiteral("ButtonGraphSmoothDerivCancel"))->click();
        });
    press(p->LabelGraphDerivative(), Qt::LeftButton);
    EXPECT_EQ(modGraph::cSmoothChoice, QStringLiteral("Derivative"));
    press(p->ButtonGraphSmooth(), Qt::LeftButton);
    EXPECT_EQ(modGraph::cSmoothChoice, QStringLiteral("Smooth"));

    // Expand: a plain press zooms to the cursors, a contextual one goes back to the full extent.
    w->iLCP = 2;
    w->iRCP = 4;
    // The cursors stand on points 2 and 4, so x runs from 2 to 4 and y is scaled to the points
    // between them, with 16 at the top.
    press(p->ButtonGraphExpand(), Qt::LeftButton);
    EXPECT_EQ(w->iMouseButton, 1);
    EXPECT_EQ(w->sGraphXmin, 2.0f);
    EXPECT_EQ(w->sGraphXmax, 4.0f);
    EXPECT_EQ(w->sGraphYmax, 16.0f);
    release(p->ButtonGraphExpand(), Qt::LeftButton);
    EXPECT_EQ(w->iMouseButton, 0);
    // The right button is held as 2, where the left one is 1. All six points are in view again, so
    // x ends at 6.
    press(p->LabelGraphExpand(), Qt::RightButton);
    EXPECT_EQ(w->iMouseButton, 2);
    EXPECT_EQ(w->sGraphXmax, 6.0f);
    release(p->LabelGraphExpand(), Qt::RightButton);
    // Zooms in again first; otherwise the Ctrl press would start from the full extent and its
    // return to x = 1 would show nothing.
    press(p->ButtonGraphExpand(), Qt::LeftButton);
    press(p->LabelGraphExpand(), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w->sGraphXmin, 1.0f);
    release(p->LabelGraphExpand(), Qt::LeftButton);

    // Erase by its caption; while it is on the strip takes no press.
    press(p->LabelGraphErase(), Qt::LeftButton);
    EXPECT_EQ(w->iEraseFlag, 1);
    // The event goes directly to a button of the disabled strip, and the area mode must stay off.
    press(p->ButtonGraphArea(), Qt::LeftButton);
    EXPECT_EQ(w->iAreaFlag, 0);
    w->Event_KeyDown(key(27));
    // The same command works after Esc, so it was the erase mode that held the earlier press back.
    press(p->LabelGraphArea(), Qt::LeftButton);
    EXPECT_EQ(w->iAreaFlag, 1);
    // A redraw while disabled leaves the strip disabled.
    w->PBDrawGraphMain();
    EXPECT_FALSE(p->isEnabled());
}
