// formGraph: opening on the data set, closing and the return, bounds and state events,
// the resize handling and the keyboard.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QToolBar>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "common/App.h"
#include "common/MinimizedWait.h"
#include "common/ModalHandOver.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "widgets/Controls.h"
#include "graph/GraphDataList.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "menus/toolbarGraph.h"

using modGlobalMethods::MsgBox;

namespace {
// Bounds that lie on no screen are moved onto the primary one, so the window is never lost.
QPoint onScreen(int left, int top, int width, int height)
{
    // Both sides are raised to at least 1, so that a stored size of 0 still makes a rectangle that
    // can overlap a screen.
    const QRect wanted(left, top, std::max(width, 1), std::max(height, 1));
    // A partial overlap with one screen is enough to keep the wanted position unchanged.
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(wanted))
            return wanted.topLeft();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return wanted.topLeft();
    const QRect a = primary->availableGeometry();
    // Centres the window in the free area of the primary screen: 800 x 600 in an area of 1920 x
    // 1040 at 0, 0 lands at 560, 220. A window larger than the area would give a negative offset,
    // so that is cut to 0 and the top left corner stays in view.
    return QPoint(a.left() + std::max(0, (a.width() - width) / 2), a.top() + std::max(0, (a.height() - height) / 2));
}
} // namespace

// ---------------------------------------------------------------- bounds

int formGraph::Left() const { return WindowBounds::StoredBounds(this).left(); }
int formGraph::Top() const { return WindowBounds::StoredBounds(this).top(); }
// The size is that of the client area, without menubar and toolbar. ResizedMethod compares it with
// iResizeWidth and iResizeHeight, which must therefore be filled from these same two methods.
int formGraph::Width() const { return client_->width(); }
int formGraph::Height() const { return client_->height(); }

// The stored bounds are the client area's; the window around it adds the menubar and toolbar.
void formGraph::SetBounds(int left, int top, int width, int height)
{
    WindowBounds::ApplyWorkWindowBounds(this, client_, QRect(left, top, width, height));
    anchors_->apply();
}

void formGraph::ApplyWindowState(int state) { WindowBounds::ApplyStateCode(this, state); }

// ---------------------------------------------------------------- opening

void formGraph::Event_Open()
{
    // The whole opening runs under the guard. If an error is answered with Cancel, CloseFormGraph
    // works out a destination itself, so the user still gets back to a window.
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: formGraph_Load"), [&] {
        // Must be 0 while the window is in use: at 1, Event_CancelClose would skip CloseFormGraph
        // and TestFormSize would stop waiting for a minimized window.
        iLocalExit = 0;
        modGeneral::iCancelFlag = 0;
        iNumTemp = 0;
        modXY::sXStep = 0;
        modGraph::iGraphMessageRounding = 0;
        // Emptied because Event_CancelClose fills in a destination only when there is none; one
        // left from an earlier session would send the user to the wrong window.
        modGeneral::cGraphReturn.clear();
        if (modSettingsGraph::iGraphPointSize == 0)
            modSettingsGraph::iGraphPointSize = 3;
        App::SetArrowCursor();
        PanelGraphMain()->ShapeGraphEraserBox()->setBackdrop(QPixmap());
        TestFormSize();
        PBGraphView();
        // Two modes exist from here on. Whatever is not GraphDig becomes GraphOnly, which hides
        // the exit to the digitizing screen and makes the close box lead to the main window.
        const bool dig = modGeneral::cGraphMode == QLatin1String("GraphDig");
        if (!dig)
            modGeneral::cGraphMode = QStringLiteral("GraphOnly");
        MenuUpdateEnabled(dig ? QStringLiteral("mnuGraphExitToDigitizingScreen.Enabled = True")
                              : QStringLiteral("mnuGraphExitToDigitizingScreen.Enabled = False"));
        mnuGraphExitToDigitizingScreen()->setVisible(dig);
        LabelGraphMessage()->setText(QString());
        MenuUpdateEnabled(QStringLiteral("mnuGraphUndoMostRecentPointDelete.Enabled = False"));
        GraphMenuOn();
        ToolItem(10)->setEnabled(false);
        PanelGraphMainx* plot = PanelGraphMain();
        plot->ShapeGraphEraserBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
        plot->setBackColour(formMain::myQBColor(modSettingsGraph::iGraphBackColor));
        plot->PictureBoxGraphLC()->setFill(formMain::myQBColor(modSettingsGraph::iGraphCursorColor));
        plot->PictureBoxGraphRC()->setFill(formMain::myQBColor(modSettingsGraph::iGraphCursorColor));

        modGeneral::bSkipSub = true;
        {
            using namespace modSettingsGeneral;
            // The minimum of 800 x 600 serves only the search for a position. SetBounds below
            // still receives the stored width and height as they are.
            const QPoint at = onScreen(iWindowLeft, iWindowTop, std::max(iWindowWidth, 800), std::max(iWindowHeight, 600));
            SetBounds(at.x(), at.y(), iWindowWidth, iWindowHeight);
            ApplyWindowState(iWindowState);
        }
        modGeneral::bSkipSub = false;

        // Without the digitizer the scale type starts at 1, which has no log axis. With it, types
        // 1 to 4 are taken over, while a value such as 0 or 5 leaves the graph's previous type in
        // place.
        if (!dig)
            modGraph::iGraphScaleType = 1;
        else if (modSettingsXY::iXYScaleType >= 1 && modSettingsXY::iXYScaleType <= 4)
            modGraph::iGraphScaleType = modSettingsXY::iXYScaleType;

        // As children of the picture, the cursors and the eraser box are placed relative to it and
        // clipped at its edges. Qt hides a widget when its parent changes, so the cursors are made
        // visible again further down.
        plot->PictureBoxGraphLC()->setParent(plot->PictureBoxGraphMain());
        plot->PictureBoxGraphRC()->setParent(plot->PictureBoxGraphMain());
        plot->ShapeGraphEraserBox()->setParent(plot->PictureBoxGraphMain());

        GraphDataList* grid = GridGraphData();
        grid->setHeading(0, QStringLiteral(" "));
        grid->setHeading(1, QStringLiteral("X:"));
        grid->setHeading(2, QStringLiteral("Y:"));
        grid->setColumnAlignment(0, Qt::AlignLeft);
        grid->setColumnAlignment(1, Qt::AlignRight);
        grid->setColumnAlignment(2, Qt::AlignRight);

        // The exists() test comes first so that a window is hidden only if there is one.
        if (!dig && formMain::exists())
            formMain::instance()->hide();
        if (dig && formXY::exists())
            formXY::instanceUnopened()->hide();

        // Until this is 1, moveEvent, resizeEvent and the key filter do nothing, so the bounds set
        // above are not stored back as if the user had moved the window. It is set before show(),
        // so events caused by showing do count.
        iFormGraphShown = 1;
        DrawGraphDataGrid();
        // The picture takes its size from the window's layout, which is made only as the
        // window is shown; drawn before, the graph would fill the picture's first size.
        show();
        PBDrawGraphMain();

        // 3 means that at least one point is out of X order. The question comes after the first
        // drawing, so the user sees the graph behind it; GSSortXData then asks for the direction,
        // as it gets 0.
        if (iGraphSortXFlag == 3) {
            const QChar cr(13);
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("There is at least one data point that is not in X array order. This may result "
                                      "in difficulties when using some of the cursor and graphing options.")
                           + cr + cr + QStringLiteral("Do you want to Sort the Data?"),
                       36, QStringLiteral("Data Sorting"));
            if (modGeneral::iMessageButton == 6)
                GSSortXData(0, 0);
        }
        if (modGraph::iGraphCursor == 1)
            PBLCOn();
        else if (modGraph::iGraphCursor == 2)
            PBRCOn();
        plot->PictureBoxGraphLC()->setVisible(true);
        plot->PictureBoxGraphRC()->setVisible(true);
        // The size that was just drawn is the reference for ResizedMethod, which redraws only when
        // the size differs from it.
        iResizeWidth = Width();
        iResizeHeight = Height();
        grid->setFocus();
        GraphMenuCheck();
    }, opt);
}

// ---------------------------------------------------------------- closing and the return

bool formGraph::_mnuGraphExitToDigitizingScreen_Action()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphExitToDigitizingScreen_Click"), [&] {
        // The test uses the digitizer's scale type, not the graph's, because that is the scale on
        // which the points must be shown after the return.
        if (ScaleTypeRefuses(modSettingsXY::iXYScaleType)) {
            const QChar cr(13);
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("The current data points contain X or Y values that are less than or equal to zero.")
                    + cr + cr
                    + QStringLiteral("These values are not compatible with the current Log Scale setting in the "
                                     "Digitizing Screen. Unable to Return to Digitizing Screen."),
                48, QStringLiteral("Scale Type"));
            // This leaves before cGraphReturn is set, so the graph window stays open and a later
            // exit can still choose its destination.
            return;
        }
        modGeneral::cGraphReturn = QStringLiteral("ReturnToDigitize");
        CloseFormGraph();
    }, opt);
    // The entry counts as handled even when the return was refused or an error was reported.
    return true;
}

// True when a point cannot be shown on that scale type: x <= 0 on a log X axis (3, 4),
// y <= 0 on a log Y axis (2, 4); the first such point decides.
bool formGraph::ScaleTypeRefuses(int scaleType) const
{
    // Type 2 accepts the point (-1, 5) but refuses (5, 0); type 4 refuses both, and type 1 refuses
    // nothing. With no points the result is false for every type.
    const bool logX = scaleType == 3 || scaleType == 4;
    const bool logY = scaleType == 2 || scaleType == 4;
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        if (logX && modXY::sXTT[i] <= 0)
            return true;
        if (logY && modXY::sYTT[i] <= 0)
            return true;
    }
    return false;
}

bool formGraph::_mnuGraphExitToMainMenu_Action()
{
    modGeneral::cGraphReturn = QStringLiteral("ReturnToMain");
    CloseFormGraph();
    return true;
}

bool formGraph::_mnuGraphExitQuit_Action()
{
    // Quitting takes the same way back as the main menu exit; the flag set here is the only
    // difference between the two.
    modSettingsGeneralOperating::bMacExit = true;
    modGeneral::cGraphReturn = QStringLiteral("ReturnToMain");
    CloseFormGraph();
    return true;
}

// Called from closeEvent, which ignores the result. A destination chosen by a menu entry is kept;
// only an empty one is filled in from the mode.
bool formGraph::Event_CancelClose(bool)
{
    if (modGeneral::cGraphReturn.isEmpty())
        modGeneral::cGraphReturn = modGeneral::cGraphMode == QLatin1String("GraphDig")
            ? QStringLiteral("ReturnToDigitize")
            : QStringLiteral("ReturnToMain");
    // When the close timer brings the window here, CloseFormGraph has already run and set
    // iLocalExit to 1. Without the test, the destination window would be placed a second time.
    if (iLocalExit == 0)
        CloseFormGraph();
    return false;
}

// Prepares the return but does not close the window: it stores the bounds, settles the
// destination, places that window and then sets TimerFormClose to mode 1. The timer's action does
// the closing, after the calling handler has finished.
void formGraph::CloseFormGraph()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { TimerFormClose()->setMode(1); };
    modGlobalMethods::guard(QStringLiteral("formGraph: CloseFormGraph"), [&] {
        App::SetArrowCursor();
        // Runs first because bringBack reads the shared bounds stored here, so the returning
        // window takes the place where this one was left.
        CheckWindowSize();
        modGeneral::bSkipSub = true;
        // Set before the DoEvents call in bringBack, so a close request handled during that call
        // does not start a second closing.
        iLocalExit = 1;
        // A closing that starts before any exit chose a destination (an error answered with
        // Cancel) goes back by the mode, as the close box does: the hidden window always returns.
        if (modGeneral::cGraphReturn != QLatin1String("ReturnToMain")
            && modGeneral::cGraphReturn != QLatin1String("ReturnToDigitize"))
            modGeneral::cGraphReturn = modGeneral::cGraphMode == QLatin1String("GraphDig")
                ? QStringLiteral("ReturnToDigitize")
                : QStringLiteral("ReturnToMain");
        // DoEvents may run events that destroy this window. The pointer then becomes null, and it
        // is tested before this window is touched again.
        QPointer<formGraph> self(this);
        auto bringBack = [&](QWidget* w, int savedState, auto setBounds, auto applyState) {
            using namespace modSettingsGeneral;
            setBounds(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
            App::DoEvents(-1);
            if (!self)
                return;
            // The state only: the window is shown once this one has let go of the input.
            if (iWindowState != savedState)
                applyState(iWindowState);
            ModalHandOver::ShowWhenReleased(this, w);
        };
        if (modGeneral::cGraphReturn == QLatin1String("ReturnToMain")) {
            formMain* m = formMain::instance();
            bringBack(
                m, modSettingsGeneral::iWindowStateFormMain,
                [m](int l, int t, int w, int h) {
                    // A width or height of 0 or less leaves the main window's bounds untouched.
                    if (w > 0 && h > 0)
                        WindowBounds::ApplyStoredBounds(m, QRect(l, t, w, h));
                },
                [m](int s) { WindowBounds::ApplyStateCode(m, s); });
        } else {
            formXY* d = formXY::instanceUnopened();
            bringBack(
                d, modSettingsGeneral::iWindowStateFormXY,
                [d](int l, int t, int w, int h) { d->SetBounds(l, t, w, h); },
                [d](int s) { WindowBounds::ApplyStateCode(d, s); });
        }
        // The return inside bringBack ends only that lambda, so the window has to be tested once
        // more here.
        if (self)
            TimerFormClose()->setMode(1);
    }, opt);
}

void formGraph::TimerFormClose_Action()
{
    // Switched off first, so the timer cannot fire again while the window closes. close() then
    // leads to closeEvent and Event_CancelClose, where iLocalExit at 1 skips the work
    // CloseFormGraph has done.
    TimerFormClose()->setMode(0);
    closing_ = true;
    close();
}

void formGraph::closeEvent(QCloseEvent* e)
{
    // Comes first because the close box arrives here directly: this call runs CloseFormGraph if no
    // exit has done so yet.
    Event_CancelClose(false);
    closing_ = true;
    resizeEnd_.stop();
    // CloseFormGraph may just have started this timer. The window is already closing, so a second
    // close() is not needed; a pending end of resize is stopped for the same reason.
    TimerFormClose()->setMode(0);
    e->accept();
}

// ---------------------------------------------------------------- size and state

void formGraph::Event_Maximize() { WindowBounds::RecordStateEvent(2); }
void formGraph::Event_Minimize() { WindowBounds::RecordStateEvent(1); }

void formGraph::Event_Restore()
{
    // State codes are 0 for restored, 1 for minimized and 2 for maximized. Only a restore goes on
    // to the resize handling, and only if RecordStateEvent returns true.
    if (WindowBounds::RecordStateEvent(0))
        ResizedMethod();
}

void formGraph::Event_Moved() { CheckWindowSize(); }
void formGraph::Event_Resized() { ResizedMethod(); }

void formGraph::CheckWindowSize() { WindowBounds::StoreSharedBounds(WindowBounds::WorkWindowBounds(this, client_)); }

void formGraph::TestFormSize()
{
    // The second condition ends the wait when a closing begins, so a window closed while minimized
    // does not keep the opening waiting.
    MinimizedWait::WaitWhileMinimized(this, [this] { return iLocalExit == 1; });
}

// Redraws the graph after a resize, but only past a row of tests: not while closing, not for a
// picture without width or height, and not when the client size equals the last drawn one.
void formGraph::ResizedMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: formGraph_ResizeEnd"), [&] {
        if (Closing())
            return;
        if (!WindowBounds::ResizeEnded(iFormGraphShown != 0, WindowBounds::WorkWindowBounds(this, client_)))
            return;
        Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
        if (canvas->width() == 0 || canvas->height() == 0)
            return;
        if (Width() == iResizeWidth && Height() == iResizeHeight)
            return;
        // The area call is a switch, so it may be made only while the mode is on. Leaving the mode
        // enables the controls and brings back the cursors and the message before the new drawing.
        if (iAreaFlag == 1)
            ButtonGraphArea_ClickMethod();
        PBDrawGraphMain();
        iResizeWidth = Width();
        iResizeHeight = Height();
    }, opt);
}

void formGraph::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange)
        return;
    // A negative code means there is no new state to report, so no event is raised.
    if (const int now = WindowBounds::NewStateCode(this, lastStateEvent_); now >= 0)
        WindowBounds::RaiseStateEvent(this, now);
}

void formGraph::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    // The closing stored the bounds the caller takes: a later move must not change them.
    if (iFormGraphShown == 1 && !Closing())
        Event_Moved();
}

void formGraph::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Nothing is redrawn while an edge is dragged: the resize ends once the resizes stop.
    if (iFormGraphShown == 1 && !Closing())
        resizeEnd_.start();
}

// ---------------------------------------------------------------- keyboard

bool formGraph::eventFilter(QObject* watched, QEvent* e)
{
    // The client area also changes size when the bars around it do, so the anchors follow its own
    // resize event. Returning false lets the client area handle the event as well.
    if (watched == client_ && e->type() == QEvent::Resize) {
        anchors_->apply();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    // With a control focused, the key came by way of the client area already.
    if (watched == this && focusWidget() && focusWidget() != this)
        return false;
    // Keys for another window, for an object that is not a widget, or before the opening is done
    // are left to the base class.
    if (!w || w->window() != this || iFormGraphShown == 0)
        return QMainWindow::eventFilter(watched, e);
    // A key that comes once the closing has begun is swallowed, so not even the list moves.
    if (Closing())
        return true;
    auto* k = static_cast<QKeyEvent*>(e);
    // Arrow keys carry no text, so they are given the codes Event_KeyDown works with: 28 to 31 for
    // left, right, up and down, and 27 for Esc. Other keys keep their text.
    QString key = k->text();
    switch (k->key()) {
    case Qt::Key_Left: key = QString(QChar(28)); break;
    case Qt::Key_Right: key = QString(QChar(29)); break;
    case Qt::Key_Up: key = QString(QChar(30)); break;
    case Qt::Key_Down: key = QString(QChar(31)); break;
    case Qt::Key_Escape: key = QString(QChar(27)); break;
    default: break;
    }
    keyModifiers_ = k->modifiers();
    // Marks the stored modifiers as valid for this one call; ShiftKeyDown reports false outside
    // it.
    keyActive_ = true;
    const bool handled = Event_KeyDown(key);
    keyActive_ = false;
    return handled;
}

// The Shift state of the key being handled; a call from code outside a key press has none.
bool formGraph::ShiftKeyDown() const { return keyActive_ && keyModifiers_.testFlag(Qt::ShiftModifier); }

bool formGraph::Event_KeyDown(const QString& key)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    // Every key that reaches the handler is taken; only a failure reports it unhandled.
    return modGlobalMethods::guard(QStringLiteral("formGraph: formGraph_KeyDown"), [&] {
        // An empty key gives code 0, which matches none of the tests below and moves nothing.
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (iAreaFlag == 1 && code == 27) {
            ButtonGraphArea_ClickMethod();
            return;
        }
        if (iAreaFlag == 1 && code == 32) {
            // The area has to be stored before the next call, because leaving area mode sets
            // sTotalArea back to 0.
            StoreTemporary(-99999.0f, sTotalArea, true);
            ButtonGraphArea_ClickMethod();
            return;
        }
        // Esc leaves whichever mode is on through the same method as its button. Each branch
        // returns, so one key press ends one mode at most.
        if (iEraseFlag == 1 && code == 27) {
            ButtonGraphErase_ClickMethod();
            return;
        }
        if (iInsertFlag == 1 && code == 27) {
            ButtonGraphInsert_ClickMethod();
            return;
        }
        if (iEditFlag == 1 && code == 27) {
            ButtonGraphEdit_ClickMethod();
            return;
        }
        // Reset for each key, so a key that is no cursor key does not repeat the previous step.
        // Left and right give -1 and 1, or ten points with Shift: Shift with code 29 gives 10.
        iCursorMove = 0;
        const bool shift = ShiftKeyDown();
        if ((code == 28 || code == 37) && !shift)
            iCursorMove = -1;
        if ((code == 28 || code == 37) && shift)
            iCursorMove = -10;
        if ((code == 29 || code == 39) && !shift)
            iCursorMove = 1;
        if ((code == 29 || code == 39) && shift)
            iCursorMove = 10;
        if (iCursorMove != 0)
            PBMoveCursorKeyboard();
    }, opt);
}
