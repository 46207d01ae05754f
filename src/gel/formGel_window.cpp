// The gel window's bounds and window events, its keys, the deferred close, the
// text prompt and the z-order helpers.
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/MinimizedWait.h"
#include "common/ModalHandOver.h"
#include "app/WorkWindowReturn.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/KeyCharacter.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/WindowBounds.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {
const QChar CR(13);
} // namespace

// ---------------------------------------------------------------- bounds

int formGel::Left() const { return WindowBounds::StoredBounds(this).left(); }
// Position comes from the stored window bounds, while the size methods below measure client_; the
// four values don't describe one rectangle.
int formGel::Top() const { return WindowBounds::StoredBounds(this).top(); }
int formGel::Width() const { return client_->width(); }
int formGel::Height() const { return client_->height(); }

void formGel::SetBounds(int left, int top, int width, int height)
{
    // The bounds go on first, since the anchors lay the controls out against the client size that
    // results. The resize filter applies the anchors too, but only when client_ really changes
    // size.
    WindowBounds::ApplyWorkWindowBounds(this, client_, QRect(left, top, width, height));
    anchors_->apply();
}

// ---------------------------------------------------------------- window events

void formGel::Event_Minimize() { WindowBounds::RecordStateEvent(1); }
// State codes as used here: 0 restored, 1 minimized, 2 maximized.
void formGel::Event_Maximize() { WindowBounds::RecordStateEvent(2); }

void formGel::Event_Restore()
{
    // The resize work runs only when recording the restored state reports true; otherwise a
    // restore leaves the layout alone.
    if (WindowBounds::RecordStateEvent(0))
        ResizedMethod();
}

void formGel::Event_Moved()
{
    CheckWindowSize();
    if (bTutorialFlag)
        DSSetFormTutorialLocation();
}

void formGel::Event_Resized()
{
    // ResizedMethod can return early or fail inside its guard, so the tutorial is placed again
    // here whatever happened there.
    ResizedMethod();
    if (bTutorialFlag)
        DSSetFormTutorialLocation();
}
void formGel::Event_Activate() { GelMenuCheck(); }

bool formGel::Event_CancelClose(bool)
{
    // True refuses the close. While iLocalExit is 0 each request is refused: with iAutoExitFlag at
    // 1 nothing else happens, otherwise CloseFormGel starts the exit, which closes the window
    // later through the timer. Once iLocalExit is set, the close is let through.
    if (iAutoExitFlag == 1 && iLocalExit == 0)
        return true;
    if (iLocalExit == 0) {
        // The close box leaves through the same door as the Exit menus.
        CloseFormGel();
        return true;
    }
    return false;
}

void formGel::CheckWindowSize() { WindowBounds::StoreSharedBounds(WindowBounds::WorkWindowBounds(this, client_)); }

void formGel::ResizedMethod()
{
    // Handles a finished resize. The costly picture redraw is not done here: TimerMemoryGel is
    // switched on and its action does it.
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ResizedMethod"), [&] {
        if (!WindowBounds::ResizeEnded(iFormGelShown != 0, WindowBounds::WorkWindowBounds(this, client_)))
            return;
        TimerMemoryGel()->setEnabled(true);
        // The axis titles stay centred over the graph at its new width.
        if (iFormGelShown != 0 && !static_cast<QWidget*>(PanelDensityMain())->isHidden())
            PBCenterDensityLabels();
        if (bTutorialFlag)
            DSSetFormTutorialLocation();
    }, opt);
}

void formGel::TimerMemoryGel_Action(Timer* sender)
{
    // Compares the client size with the last size handled, so a timer run without a real change
    // redraws nothing. Going from 800x600 to 1000x600 resizes and draws the picture, then stores
    // 1000 and 600; a second run at that size skips the block.
    if (Width() != iResizeWidth || Height() != iResizeHeight) {
        if (bImageLoaded) {
            PictureBoxGelMain()->hide();
            PBSetPictureSize();
            PBDrawMain();
        }
        // The size is recorded even with no image loaded, and the scroll bars are tested only
        // after the picture has its new size.
        iResizeWidth = Width();
        iResizeHeight = Height();
        TestScrollBarsRequired();
    }
    // One shot per resize: the timer stays off until ResizedMethod enables it again.
    sender->setEnabled(false);
}

void formGel::TestFormSize()
{
    Busy busy(this);
    // The wait is given iLocalExit as its stop condition, so an exit begun while the window is
    // minimized can end it.
    MinimizedWait::WaitWhileMinimized(this, [this] { return iLocalExit == 1; });
}

void formGel::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        // A negative code means there is no state event to raise. lastStateEvent_ is handed over
        // so the new state can be judged against the last one.
        if (const int now = WindowBounds::NewStateCode(this, lastStateEvent_); now >= 0) {
            Busy busy(this);
            WindowBounds::RaiseStateEvent(this, now);
        }
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow() && bOpenRaised) {
        Event_Activate();
    }
}

void formGel::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    // Moves that arrive before the window's opening has been raised are ignored, so they cannot
    // store bounds or place the tutorial.
    if (bOpenRaised)
        Event_Moved();
}

void formGel::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (bOpenRaised) {
        Busy busy(this);
        // The line controls get their positions back before the resize handler runs, since that
        // handler may centre labels over the graph.
        PBRestoreLineControlPositions();
        Event_Resized();
    }
}

void formGel::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (drawingStartPending_) {
        // Opened with no main window to stand over: the drawing stage starts once the
        // window is first shown, from the event loop.
        drawingStartPending_ = false;
        QPointer<formGel> self(this);
        QTimer::singleShot(0, this, [self] {
            // The exit may have begun between the show and this callback; the drawing stage must
            // then not start. The pending flag was cleared beforehand, so a later show does not
            // queue a second start.
            if (self && self->iLocalExit == 0) {
                Busy b(self);
                self->OpenTutorial();
                self->DSDigSet();
            }
        });
    }
}

bool formGel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == client_ && e->type() == QEvent::Resize) {
        // Anchored controls follow each client resize here; returning false lets client_ still
        // receive the event itself.
        anchors_->apply();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // Qt passes a key press that a child ignores on to its parents. With a focused child, the
        // press seen at the window is such a repeat and is skipped, so one key is not handled
        // twice.
        if (watched == this && focusWidget())
            return false;
        if (w && w->window() == this && bOpenRaised) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString key = KeyCharacter(*k);
            Busy busy(this);
            // keyModifiers_ holds the modifiers only for the length of Event_KeyDown and is
            // cleared afterwards. Returning true swallows the key; false lets the focused control
            // have it.
            keyModifiers_ = k->modifiers();
            const bool handled = Event_KeyDown(key);
            keyModifiers_ = {};
            return handled;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- closing

void formGel::CloseFormGel()
{
    // Begins the exit but does not close the window itself: it settles the state, hands back to
    // the main window and arms TimerFormClose. The QPointer tells after the guarded part whether
    // the window still exists.
    QPointer<formGel> self(this);
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { TimerFormClose()->setMode(1); };
    modGlobalMethods::guard(QStringLiteral("formGel: CloseFormGel"), [&] {
        App::SetArrowCursor();
        // The button's caption serves as the state test here, so changing that text elsewhere
        // would drop this question.
        if (PanelACGT()->isVisible() && ButtonGelAnalyze()->text() == QLatin1String("Exit Analysis")) {
            PBDrawSequence();
            if (bSequenceVerticalWarning) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("Some of the Sequence Segments are located at the same Y Positions...") + CR + CR
                        + QStringLiteral("These Segments Y Position lines are highlighted in Orange, and can be "
                                         "adjusted by dragging the Y Position Lines or by editing the appropriate Y "
                                         "Position value in the Results grid.")
                        + CR + CR
                        + QStringLiteral("Unresolved Y Positions will be identified in the Sequence by lower case "
                                         "letters (acgt).")
                        + CR + CR + QStringLiteral("Do you still want to Exit the Gel Analysis?"),
                    36, QStringLiteral("Sequence Info"));
                // Answer 7 keeps the window open: iLocalExit stays 0, so the closing steps after
                // the guard are skipped as well.
                if (modGeneral::iMessageButton == 7) {
                    modGeneral::iKKFlag = 0;
                    iLocalExit = 0;
                    return;
                }
            }
        }
        // Only a colour type a reader accepts is kept: a refused black-and-white image
        // (type 1) or none (type 0) leaves grayscale.
        if (modGeneral::cDigMode == QLatin1String("G"))
            modSettingsGel::iGelColorMode = modGel::iGelImageColorMode == 3 ? 3 : 2;
        // Must come before HandBackToMainWindow, which gives the main window the shared bounds
        // stored here.
        CheckWindowSize();
        // A waiting step ends, and every loop of the window stops on iLocalExit.
        modGeneral::bSkipSub = true;
        modGeneral::iKKFlag = 1;
        iLocalExit = 1;
        // Both progress tests need the old value, so the flag is zeroed last. At 20 the peak
        // indexes and iGelNum are all reset; at 10 only iGelNum is; at 30 or above iGelNum is
        // kept.
        if (modGel::iGelProgressFlag == 20) {
            iPeakIndex = 0;
            iPeakIndex2 = 0;
        }
        if (modGel::iGelProgressFlag < 30)
            modGel::iGelNum = 0;
        modGel::iGelProgressFlag = 0;
        HandBackToMainWindow();
    }, opt);
    if (!self)
        return;
    // Once the exit has begun it is finished, whatever failed on the way: the main
    // window comes back and the close is armed, so no inert window stays behind.
    if (iLocalExit == 1) {
        // Covers a failure before the hand-over was reached: the main window is brought back only
        // if it is still hidden.
        if (formMain::exists() && !formMain::instance()->isVisible())
            ModalHandOver::ShowWhenReleased(this, formMain::instance());
        TimerFormClose()->setMode(1);
    }
}

void formGel::HandBackToMainWindow()
{
    QPointer<formGel> self(this);
    if (!handedBack_) {
        // Set before the call, so the bounds are handed over once even if this method is entered
        // again meanwhile.
        handedBack_ = true;
        WorkWindowReturn::GiveMainWindowSharedBounds();
        if (!self)
            return;
    }
    if (formMain::exists())
        ModalHandOver::ShowWhenReleased(this, formMain::instance());
    if (bTutorialFlag && formTutorial)
        formTutorial->close();
    TimerFormClose()->setMode(1);
}

void formGel::TimerFormClose_Action(Timer*)
{
    formGel* w = s_instance;
    if (!w)
        return;
    // Disarmed first, so this request does not fire again while the close is under way.
    w->TimerFormClose()->setMode(0);
    if (w->busyDepth_ > 0) {
        // Our own code is on the stack (a wait ran the timer): close once it unwinds.
        w->closePending_ = true;
        return;
    }
    // Marks the close as our own, so closeEvent does not put it to Event_CancelClose again.
    w->closing_ = true;
    w->close();
}

void formGel::closeEvent(QCloseEvent* e)
{
    if (!closing_ && Event_CancelClose(false)) {
        e->ignore();
        return;
    }
    if (busyDepth_ > 0) {
        // Never go away under our own running code; the armed timer closes us later.
        closePending_ = true;
        closing_ = false;
        e->ignore();
        return;
    }
    e->accept();
}

QString formGel::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return formInputBox::Ask(this, prompt, title, defaultText);
}

// ---------------------------------------------------------------- z-order and autosize

void formGel::myBringToFront(QWidget* control, QWidget* parent)
{
    // A control already remembered as front is left alone, including its parent. Panels are
    // tracked separately in ContainerControlFront.
    if (!control || control == ControlFront)
        return;
    if (parent && control->parentWidget() != parent)
        reattach(client_, control, parent);
    control->raise();
    ControlFront = control;
}

void formGel::myBringToFrontContainer(QWidget* panel, QWidget* parent)
{
    // No panel is raised over a held press on a box or a baseline-end drag.
    if (!panel || bSegBoxMouseDown || !cDensityDragVar.isEmpty() || panel == ContainerControlFront)
        return;
    if (parent && panel->parentWidget() != parent)
        reattach(client_, panel, parent);
    panel->raise();
    ContainerControlFront = panel;
}

void formGel::myAutosizeTextField(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    // Nothing is drawn on this image; it only gives the painter a device to measure the font on,
    // so its size does not limit the text.
    QImage scratch(32, 32, QImage::Format_ARGB32);
    QPainter p(&scratch);
    p.setFont(edit->font());
    const double width = QFontMetricsF(p.font()).horizontalAdvance(edit->text());
    // Rounded up so the last character is not cut, plus 3 pixels: a text 41.2 wide gives 45, an
    // empty one 3. The height is kept.
    edit->resize(int(std::ceil(width)) + 3, edit->height());
}
