// Keys, mouse, wheel, timers and resizing of the open digitizing window, seen
// through the crosshair, its read-out and the layout.
#include <QAction>
#include <cmath>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/App.h"
#include "common/modSettingsXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "formXYTestSupport.h"
#include "menus/toolbarXY.h"
#include "support/SafetyNet.h"

namespace {
// The label is read afresh at each call, so a check sees the text left by the event just sent.
QString readout(formXY* w) { return w->LabelXYCrosshairCoor()->text(); }

// Key and mouse events delivered as the platform delivers them.
void key(QWidget* w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    // sendEvent runs the handlers before it returns and takes no ownership, so the events can live
    // on the stack and a test may check the result on the next line.
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &release);
}

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton b, Qt::KeyboardModifiers mods, QPoint at)
{
    // Qt reports the buttons still down after the event. A release therefore carries no held
    // button, while a press carries the one that caused it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), b, held, mods);
    QApplication::sendEvent(w, &e);
}
} // namespace

// Arrow keys go to the focused panel as real events. The image is 400 by 300, so the crosshair
// starts at (200,150), and the read-out shows 299 - 150 = 149 for y.
TEST_F(FormXYTest, ArrowKeysMoveTheCrosshairAndItsReadout)
{
    formXY* w = openOn(graphImage(QStringLiteral("keys.png"), 400, 300));
    ASSERT_EQ(modGeneral::imVX, 200);
    ASSERT_EQ(modGeneral::imVY, 150);
    // The centre pixel is the known green; the read-out counts y up from the bottom row.
    EXPECT_TRUE(readout(w).startsWith(QStringLiteral("(200,149)  |")));
    QWidget* focus = w->PanelXYMain();
    key(focus, Qt::Key_Left);
    EXPECT_EQ(modGeneral::imVX, 199);
    EXPECT_TRUE(readout(w).startsWith(QStringLiteral("(199,149)  |")));
    // Shift makes the step ten pixels. Row 150 becomes 160, and the read-out falls to 299 - 160 =
    // 139 because it counts the other way.
    key(focus, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(modGeneral::imVY, 160);
    EXPECT_TRUE(readout(w).startsWith(QStringLiteral("(199,139)")));
    // A percent sign counts as a left arrow.
    key(focus, Qt::Key_Percent, Qt::NoModifier, QStringLiteral("%"));
    EXPECT_EQ(modGeneral::imVX, 198);

    // A step that would leave the image is refused whole, not cut to the border.
    modGeneral::imVX = 5;
    // Ten left of column 5 would be -5, so nothing moves. The plain step after it still reaches 4,
    // which shows that a refusal does not block a shorter step.
    key(focus, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(modGeneral::imVX, 5);
    key(focus, Qt::Key_Left);
    EXPECT_EQ(modGeneral::imVX, 4);
    // Row 299 is the last of 300, so even a single step down is outside the image.
    modGeneral::imVY = 299;
    key(focus, Qt::Key_Down);
    EXPECT_EQ(modGeneral::imVY, 299);

    // Dropped while an automatic run goes on, while busy, and while the magnifier moves.
    w->iCountXY4 = 1;
    key(focus, Qt::Key_Right);
    EXPECT_EQ(modGeneral::imVX, 4);
    w->iCountXY4 = 0;
    // The busy state is signalled through the override cursor. Qt keeps these cursors on a stack,
    // so each set needs its own restore or later keys would still be dropped.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    key(focus, Qt::Key_Right);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(modGeneral::imVX, 4);
    w->bSkipMove = true;
    // Character 29 is the right arrow in the form Event_KeyDown takes. The call returns true
    // although the move is dropped, and so does the unrelated letter further down.
    EXPECT_TRUE(w->Event_KeyDown(QString(QChar(29))));
    w->bSkipMove = false;
    EXPECT_EQ(modGeneral::imVX, 4);
    EXPECT_TRUE(w->Event_KeyDown(QStringLiteral("q")));
}

// While pbSender names an icon, an arrow key moves crosshair and icon together and writes the new
// position to the setup grid. The state a mouse drag would leave behind is set by hand here.
TEST_F(FormXYTest, AHeldIconFollowsTheArrowKeysAndFillsItsGridRow)
{
    formXY* w = openOn(graphImage(QStringLiteral("icon.png"), 800, 600));
    Canvas* icon = w->IconXmin();
    w->pbSender = icon;
    // The hot spot is the point of the icon that must lie on the crosshair. Its 19 is subtracted
    // from the expected left edge, and its 0 leaves the top unchanged.
    w->ptHotSpot = {19, 0};
    // iGridRow counts from one and the grid's cells from zero, so row 3 is read back as cell row
    // 2.
    w->iGridRow = 3;
    w->GridXYSetup()->setRowCount(4);
    // A 600 by 450 panel shows the 800 by 600 image at three quarters of its size, which makes the
    // scaling visible in the expected icon position.
    modGeneral::iPanelWidth = 600;
    modGeneral::iPanelHeight = 450;
    modGeneral::imVX = 300;
    modGeneral::imVY = 300;
    w->Event_KeyDown(QString(QChar(29)));
    EXPECT_EQ(w->iDragFlag, 1);
    // 600 * 301 / 800 = 225.75, rounded to 226.
    const QRect pb = rootRect(w->Client(), w->PictureBoxXYMain());
    EXPECT_EQ(rootRect(w->Client(), icon).left(), 226 + w->iShiftPixelX + pb.left() - 19);
    // The row did not change, so the view position is 450 * 300 / 600 = 225 with nothing to round.
    EXPECT_EQ(rootRect(w->Client(), icon).top(), 225 + w->iShiftPixelY + pb.top());
    EXPECT_EQ(w->GridXYSetup()->cell(2, 1), QStringLiteral("301"));
    // Column 2 holds y counted from the bottom: 599 - 300 = 299. Column 1 holds the moved x, 301.
    EXPECT_EQ(w->GridXYSetup()->cell(2, 2), QStringLiteral("299"));
}

// Esc means something different in each state, so the states are set up one after another on a
// single window, and each block clears what would disturb the next.
TEST_F(FormXYTest, EscEndsModesAndAsksAboutTheFlatSpot)
{
    formXY* w = openOn(graphImage(QStringLiteral("esc.png")));
    const QString esc(QChar(27));
    Canvas* erase = w->PanelXYCurrentValues()->ButtonXYErase();

    // Erase mode: Esc ends it, any other key is dropped there.
    modXY::iXYNum = 2;
    erase->setVisible(true);
    w->ButtonXYErase_ClickMethod();
    // The button's picture tells which mode is on: the stop picture during erasing, the plain
    // erase picture otherwise. The tool tip also has to return to its normal text.
    ASSERT_TRUE(erase->showsPicture(w->ImageEraseStop()->backdrop()));
    modGeneral::imVX = 10;
    w->Event_KeyDown(QString(QChar(29)));
    EXPECT_EQ(modGeneral::imVX, 10);
    w->Event_KeyDown(esc);
    EXPECT_TRUE(erase->showsPicture(w->ImageErase()->backdrop()));
    EXPECT_EQ(erase->toolTip(), QStringLiteral("Erase (x,y) data points"));

    // The Flat Spot icon held: Yes ignores the thickness correction, No keeps it.
    modXY::iLineThickness = 4;
    modSettingsXY::iXYGridFilter = 1;
    w->pbSender = w->IconFlat();
    // The answer must be queued before the key is sent, because the question is asked and answered
    // inside Event_KeyDown.
    script.answer(6, QStringLiteral("Ignore Line Thickness Correction?"));
    w->Event_KeyDown(esc);
    EXPECT_TRUE(w->bIgnoreThickness);
    EXPECT_EQ(modXY::iLineThickness, 0);
    EXPECT_EQ(script.messages().back().code, 36);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Line Thickness"));
    EXPECT_FALSE(w->pbSender) << "the icon is dropped where it stands";
    // The Yes answer set the thickness to 0. It goes back to 4 so that the No case can show that
    // the value is kept.
    modXY::iLineThickness = 4;
    w->pbSender = w->IconFlat();
    script.answer(7, QStringLiteral("Line Thickness"));
    w->Event_KeyDown(esc);
    EXPECT_FALSE(w->bIgnoreThickness);
    EXPECT_EQ(modXY::iLineThickness, 4);
    // With the line-thickness filter nothing is asked and the icon stays held.
    modSettingsXY::iXYGridFilter = 3;
    w->pbSender = w->IconFlat();
    w->Event_KeyDown(esc);
    EXPECT_EQ(w->pbSender, w->IconFlat());
    // The icon is still held after the filter case, so it is released by hand and the following
    // keys are tested with none held.
    w->pbSender = nullptr;

    // "Please Wait" in the visible message strip: Esc asks the long loop to stop.
    w->LabelXYMessageMain()->setText(QStringLiteral("pLeAsE wAiT... measuring"));
    w->Event_KeyDown(esc);
    EXPECT_EQ(modGeneral::iKKFlag, 27);
    // The flag is cleared first, so a 0 after the next Esc proves that a hidden strip asks for no
    // stop, even though its text has not changed.
    modGeneral::iKKFlag = 0;
    w->PanelXYMessageMain()->setVisible(false);
    w->Event_KeyDown(esc);
    EXPECT_EQ(modGeneral::iKKFlag, 0);

    // Space takes a point only in the tablet modes.
    modSettingsXY::iXYScanModeType = 1;
    w->Event_KeyDown(QStringLiteral(" "));
    EXPECT_EQ(w->iSelectPoint, 0);
    modSettingsXY::iXYScanModeType = 5;
    w->Event_KeyDown(QStringLiteral(" "));
    EXPECT_EQ(w->iSelectPoint, 1);
}

// Presses go through the event system to test button kinds and scaling. The drag rules are then
// tested by calling the handlers directly, with the remembered position set by hand.
TEST_F(FormXYTest, MouseOnThePictureMovesTheCrosshairAndKeepsThePressKind)
{
    formXY* w = openOn(graphImage(QStringLiteral("mouse.png"), 400, 300));
    Canvas* pb = w->PictureBoxXYMain();
    // The panel size divides in the expected values below, so an empty layout has to end the test
    // here.
    ASSERT_GT(modGeneral::iPanelWidth, 0);
    // A quarter across and half way down is near column 100 and row 150 of the image. The two
    // differ, so exchanged axes would fail the checks.
    const int x = modGeneral::iPanelWidth / 4;
    const int y = modGeneral::iPanelHeight / 2;
    mouse(pb, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    // iMouseButton is 1 for a plain left press, 2 for a contextual one and 0 once the button is
    // up.
    EXPECT_EQ(w->iMouseButton, 1);
    // The view position less the half-pixel shift, scaled to the image and rounded.
    EXPECT_EQ(modGeneral::imVX, std::lround((x - w->iShiftPixelX) * (400.0 / modGeneral::iPanelWidth)));
    EXPECT_EQ(modGeneral::imVY, std::lround((y - w->iShiftPixelY) * (300.0 / modGeneral::iPanelHeight)));
    EXPECT_TRUE(readout(w).startsWith(QStringLiteral("(%1,").arg(modGeneral::imVX)));
    mouse(pb, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(w->iMouseButton, 0);
    mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, Qt::NoModifier, QPoint(x, y));
    EXPECT_EQ(w->iMouseButton, 2);
    mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoModifier, QPoint(x, y));
    mouse(pb, QEvent::MouseButtonPress, Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));
    EXPECT_EQ(w->iMouseButton, 2) << "Ctrl+click is a contextual click";
    mouse(pb, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));

    // A press outside the picture is taken but ignored.
    const int before = modGeneral::imVX;
    // The x lies five pixels beyond the panel's width. The handler still returns true, but the
    // crosshair keeps its column.
    EXPECT_TRUE(w->PictureBoxXYMain_MouseDown(pb, modGeneral::iPanelWidth + 5, 1));
    EXPECT_EQ(modGeneral::imVX, before);

    // Drags at the remembered position are dropped; plain moves always go through. A
    // contextual drag in manual multi-point mode moves the crosshair and asks for a point.
    modSettingsXY::iXYScanModeType = 4;
    modSettingsXY::iXYManualMethod = 2;
    w->iMouseButton = 2;
    w->iMouseTempX = 10;
    w->iMouseTempY = 20;
    // No image column is -1, so the value serves as a marker: it survives only if the handler left
    // the crosshair alone.
    modGeneral::imVX = -1;
    w->PictureBoxXYMain_MouseDrag(pb, 10, 20);
    EXPECT_EQ(modGeneral::imVX, -1);
    EXPECT_EQ(w->iSelectPoint, 0);
    // One pixel away from the remembered (10,20) is enough for the drag to count. It updates the
    // remembered x, moves the crosshair and sets iSelectPoint.
    w->PictureBoxXYMain_MouseDrag(pb, 11, 20);
    EXPECT_EQ(w->iMouseTempX, 11);
    EXPECT_NE(modGeneral::imVX, -1);
    EXPECT_EQ(w->iSelectPoint, 1);
    modGeneral::imVX = -1;
    // The position equals the remembered one, which would stop a drag, yet the plain move still
    // sets the crosshair.
    w->PictureBoxXYMain_MouseMove(pb, 11, 20);
    EXPECT_NE(modGeneral::imVX, -1);
    EXPECT_EQ(w->iMouseTempX, 11);
    w->iSelectPoint = 0;
    w->iMouseButton = 0;
}

// A wheel step that would overshoot is refused whole: 95 + 10 = 105 leaves the bar at 95, while 95
// + 5 lands exactly on 100. Likewise 95 - 96 = -1 is refused, but 95 - 95 = 0 is taken.
TEST_F(FormXYTest, TheWheelMovesAVisibleBarOnlyWithinItsRange)
{
    formXY* w = formXY::instanceUnopened();
    QScrollBar* v = w->ScrollBarVertical();
    QScrollBar* h = w->ScrollBarHorizontal();
    v->setVisible(true);
    struct Case { int from, delta, to; };
    for (const Case c : {Case{95, 5, 100}, Case{95, 10, 95}, Case{95, -95, 0}, Case{95, -96, 95}}) {
        v->setValue(c.from);
        // The handler returns false whether or not the bar moved.
        EXPECT_FALSE(w->PictureBoxXYMain_MouseWheel(w->PictureBoxXYMain(), 0, 0, 0, c.delta));
        EXPECT_EQ(v->value(), c.to) << c.from << " " << c.delta;
    }
    h->setValue(50);
    w->PictureBoxXYMain_MouseWheel(w->PictureBoxXYMain(), 0, 0, 10, 0);
    EXPECT_EQ(h->value(), 50) << "a hidden bar is left alone";
}

// The timer's action is called directly, so no interval has to pass. Unlike the wheel, a scroll
// step that overshoots is cut to the end of the bar.
TEST_F(FormXYTest, TheScrollTimerStepsTowardAnEdgeAndStopsWithoutADirection)
{
    formXY* w = formXY::instanceUnopened();
    QScrollBar* h = w->ScrollBarHorizontal();
    QScrollBar* v = w->ScrollBarVertical();
    w->iScrollStepHorizontal = 5;
    w->iScrollStepVertical = 10;
    h->setRange(0, 100);
    v->setRange(0, 100);
    // Each direction steps, and stops at its bar's end rather than past it.
    struct Case { int direction; QScrollBar* bar; int from, to; };
    // Directions 1 and 2 lower and raise the horizontal bar by 5, and 3 and 4 do the same to the
    // vertical bar by 10. So 3 - 5 ends at 0, and 95 + 10 ends at 100.
    const Case cases[] = {{1, h, 50, 45}, {1, h, 3, 0},   {2, h, 50, 55}, {2, h, 98, 100},
                          {3, v, 50, 40}, {3, v, 7, 0},   {4, v, 50, 60}, {4, v, 95, 100}};
    // The timer must be running beforehand. Only then does the later check show that stepping
    // leaves it on and that direction 0 is what stops it.
    w->TimerScrollXY()->setEnabled(true);
    for (const Case& c : cases) {
        c.bar->setValue(c.from);
        w->iScrollDirection = c.direction;
        w->TimerScrollXY_Action(w->TimerScrollXY());
        EXPECT_EQ(c.bar->value(), c.to) << "direction " << c.direction << " from " << c.from;
    }
    EXPECT_TRUE(w->TimerScrollXY()->isActive());
    w->iScrollDirection = 0;
    w->TimerScrollXY_Action(w->TimerScrollXY());
    EXPECT_FALSE(w->TimerScrollXY()->isActive());
    // The last case left the bar at 100, and the tick without a direction must not move it.
    EXPECT_EQ(v->value(), 100);

    // The guide-arrow blink hides the arrow while no icon is held.
    w->ImageDemoArrow()->setVisible(true);
    w->TimerDemoXY_Action(w->TimerDemoXY());
    EXPECT_TRUE(w->ImageDemoArrow()->isHidden());
    // With an icon held, the same tick shows the arrow again and brings it to the front.
    w->pbSender = w->IconXmax();
    w->TimerDemoXY_Action(w->TimerDemoXY());
    EXPECT_FALSE(w->ImageDemoArrow()->isHidden());
    EXPECT_EQ(w->ControlFront, w->ImageDemoArrow());
}

// The right column keeps its width of 198 and starts 200 from the right edge. Extra height goes to
// the setup grid and the main panel: the grid grows from 273 at the design height of 600 to 373 at
// 700.
TEST_F(FormXYTest, ResizingKeepsTheRightColumnAndRelaysOutOnce)
{
    formXY* w = openOn(graphImage(QStringLiteral("resize.png"), 400, 300));
    // Controls sit in different parents, so their rectangles are compared in the coordinates of
    // the client area.
    const auto place = [w](QWidget* c) { return rootRect(w->Client(), c); };
    w->SetBounds(w->Left(), w->Top(), 1000, 700);
    pump(20);
    EXPECT_EQ(w->Width(), 1000);
    EXPECT_EQ(w->Height(), 700);
    EXPECT_EQ(place(w->PanelXYShape1()), QRect(800, 1, 198, 198));
    EXPECT_EQ(place(w->ImagemanXYMain()), QRect(804, 5, 190, 190));
    EXPECT_EQ(place(w->GridXYSetup()), QRect(800, 201, 198, 373));
    EXPECT_EQ(place(w->PanelXYStatusBkg()), QRect(800, 576, 198, 50));
    EXPECT_EQ(place(w->ButtonXYDigitize()), QRect(800, 628, 198, 71));
    EXPECT_EQ(place(w->PanelXYMain()), QRect(1, 1, 798, 625));
    EXPECT_EQ(place(w->PanelXYMessageMain()), QRect(1, 628, 798, 71));
    // The message panel and the current-values panel share one rectangle, so a change to one has
    // to be made to the other.
    EXPECT_EQ(place(w->PanelXYCurrentValues()), QRect(1, 628, 798, 71));
    // The Erase button keeps its place 2 points in from the lower right corner of the panel it lies on.
    Canvas* erase = w->PanelXYCurrentValues()->ButtonXYErase();
    // QRect::right() is the last pixel inside the rectangle, one less than left plus width. That
    // is the reason for the extra 1 beside the margin of 2.
    EXPECT_EQ(erase->geometry().right(), erase->parentWidget()->width() - 2 - 1);
    EXPECT_EQ(erase->geometry().bottom(), erase->parentWidget()->height() - 2 - 1);
    EXPECT_EQ(rootRect(w->Client(), erase).right(), 798 - 2);
    // The relayout timer runs once and records the new size.
    EXPECT_TRUE(App::WaitUntil([w] { return w->iResizeWidth == 1000 && !w->TimerMemoryXY()->isActive(); },
                               safetynet::kMs));
    EXPECT_EQ(w->iResizeWidth, 1000);
    EXPECT_EQ(w->iResizeHeight, 700);
    EXPECT_FALSE(w->TimerMemoryXY()->isActive());
    EXPECT_FALSE(w->PictureBoxXYMain()->isHidden());
    // The window cannot become smaller than its design size.
    w->SetBounds(w->Left(), w->Top(), 300, 200);
    EXPECT_EQ(w->Width(), 800);
    EXPECT_EQ(w->Height(), 600);
}

// iWindowState is 2 when maximised and 0 when normal. Bounds are stored only in the normal state
// and after start-up, so a later restore does not inherit the maximised size.
TEST_F(FormXYTest, WindowStateEventsKeepTheSharedStateAndNormalBounds)
{
    formXY* w = openOn(graphImage(QStringLiteral("state.png")));
    modGeneral::bSkipSub = false;
    w->Event_Maximize();
    EXPECT_EQ(modSettingsGeneral::iWindowState, 2);
    // 123 is a width the window cannot have, so finding it unchanged proves that CheckWindowSize
    // stored nothing.
    modSettingsGeneral::iWindowWidth = 123;
    w->CheckWindowSize();
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 123) << "no bounds stored while maximised";
    w->Event_Minimize();
    w->Event_Restore();
    EXPECT_EQ(modSettingsGeneral::iWindowState, 0);
    // Restoring replaces the 123 with the real width and starts the relayout timer.
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, w->Width());
    EXPECT_TRUE(w->TimerMemoryXY()->isActive());
    modGeneral::iStartup = 0;
    modSettingsGeneral::iWindowWidth = 123;
    w->CheckWindowSize();
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 123) << "nothing stored before start-up has finished";
}

// Each click opens an explanatory box whose answer is queued beforehand by its title. The final
// check for pending answers proves that each expected box was really shown.
TEST_F(FormXYTest, ClicksBesideThePictureExplainThemselves)
{
    formXY* w = openOn(graphImage(QStringLiteral("clicks.png")));
    script.answer(1, QStringLiteral("Crosshair Magnification"));
    EXPECT_TRUE(w->ImagemanXYMain_MouseDown(w->ImagemanXYMain(), 3, 3));
    // No answer is queued for this click, since a busy window must not ask anything. The answer
    // for the same control follows once the cursor is restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_TRUE(w->PictureBoxXYMode_MouseDown(w->PictureBoxXYMode(), 1, 1)); // busy: no box
    QApplication::restoreOverrideCursor();
    script.answer(1, QStringLiteral("Graph Digitizing Mode"));
    EXPECT_TRUE(w->PictureBoxXYMode_MouseDown(w->PictureBoxXYMode(), 1, 1));

    script.answer(1, QStringLiteral("Setup Icons"));
    EXPECT_FALSE(w->GridXYSetup_MouseDown(w->GridXYSetup(), 5, 5));
    EXPECT_FALSE(w->GridXYSetup()->isEnabled());

    modXY::iXYNum = 3;
    w->DrawDataGrid();
    script.answer(1, QStringLiteral("Digitized Data Values"));
    EXPECT_FALSE(w->GridXYData_MouseDown(w->GridXYData(), 5, 5));
    // The flag remembers that the hint was given, so the second click on the data grid shows no
    // box.
    EXPECT_EQ(modGeneral::iWarningTemp4, 1);
    EXPECT_EQ(w->GridXYData()->listIndex(), 2);
    // The selection is moved to the first row so that its return to index 2, the last of three
    // points, can be seen.
    w->GridXYData()->setListIndex(0);
    w->GridXYData_MouseDown(w->GridXYData(), 5, 5); // no second hint
    EXPECT_EQ(w->GridXYData()->listIndex(), 2);
    EXPECT_EQ(script.pending(), 0);
}

// Return works through the button name stored in cDefautButton. The erase button lives on the
// current-values panel, but its click has to end in the window's own command.
TEST_F(FormXYTest, ReturnPushesDigitizeOnlyDuringItsRunAndTheEraseButtonCallsTheWindow)
{
    formXY* w = openOn(graphImage(QStringLiteral("ret.png")));
    int pushes = 0;
    QObject::connect(w->ButtonXYDigitize(), &QPushButton::clicked, [&] { ++pushes; });
    key(w->PanelXYMain(), Qt::Key_Return);
    // No default button is named yet, so Return must not start anything.
    EXPECT_EQ(pushes, 0);
    w->cDefautButton = QStringLiteral("ButtonXYDigitize");
    key(w->PanelXYMain(), Qt::Key_Enter); // the keypad Enter is not Return
    EXPECT_EQ(pushes, 0);
    // The push runs the command, which refuses the unplaced setup.
    script.answer(1, QStringLiteral("Incomplete Setup"));
    key(w->PanelXYMain(), Qt::Key_Return);
    EXPECT_EQ(pushes, 1);

    Canvas* erase = w->PanelXYCurrentValues()->ButtonXYErase();
    w->PanelXYCurrentValues()->setVisible(true);
    erase->setVisible(true);
    modXY::iXYNum = 0;
    script.answer(1, QStringLiteral("No Data Points"));
    mouse(erase, QEvent::MouseButtonPress, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    mouse(erase, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The two messages are the refused digitizing command and the refused erase. The size is
    // asserted first because the following lines read the last entry.
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages().back().text, QStringLiteral("No digitized data points currently in memory."));
    EXPECT_EQ(script.messages().back().code, 64);
}

// A key must work when sent to the window itself or to a control that is not the main panel. One
// step right and one step left bring the crosshair back to its starting column.
TEST_F(FormXYTest, KeysReachTheWindowWithoutAFocusedControl)
{
    formXY* w = openOn(graphImage(QStringLiteral("nofocus.png"), 400, 300));
    // The opening ends with the focus on the main panel; take it away.
    if (QWidget* f = w->focusWidget())
        f->clearFocus();
    const int x = modGeneral::imVX;
    key(w, Qt::Key_Right);
    EXPECT_EQ(modGeneral::imVX, x + 1);
    key(w->GridXYSetup(), Qt::Key_Left);
    EXPECT_EQ(modGeneral::imVX, x);
}
