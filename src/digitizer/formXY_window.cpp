// The digitizing window's bounds and state events, the deferred close, the text
// prompt and the z-order and autosize helpers.
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QToolBar>
#include <algorithm>
#include <QPainter>
#include <QWindowStateChangeEvent>
#include <cmath>

#include "common/App.h"
#include "common/MinimizedWait.h"
#include "common/ModalHandOver.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/KeyCharacter.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"
#include "menus/toolbarXY.h"

// ---------------------------------------------------------------- bounds

int formXY::Left() const { return WindowBounds::StoredBounds(this).left(); }
// The position comes from the stored bounds, while Width and Height below read the client area
// itself, so the size is that of the drawing area and not of the whole window.
int formXY::Top() const { return WindowBounds::StoredBounds(this).top(); }
int formXY::Width() const { return client_->width(); }
int formXY::Height() const { return client_->height(); }

// The anchors are applied here as well as in eventFilter, so the anchored controls are also placed
// when the call changes no size and no Resize event follows.
void formXY::SetBounds(int left, int top, int width, int height)
{
    WindowBounds::ApplyWorkWindowBounds(this, client_, QRect(left, top, width, height));
    anchors_->apply();
}

// With all four edges the main picture stretches with the client area; with left and top only it
// keeps its size and its corner.
void formXY::AnchorMainPicture(bool allEdges)
{
    anchors_->set(PictureBoxXYMain(), AnchorEdges::parse(allEdges ? "LTRB" : "LT"));
}

QColor formXY::myQBColor(int index) const { return formMain::myQBColor(index); }

// ---------------------------------------------------------------- state events

void formXY::Event_Maximize() { WindowBounds::RecordStateEvent(2); }
void formXY::Event_Minimize() { WindowBounds::RecordStateEvent(1); }

// Only the restore event looks at what RecordStateEvent returns: the resize work runs when it
// reports true and is skipped otherwise.
void formXY::Event_Restore()
{
    if (WindowBounds::RecordStateEvent(0))
        ResizedMethod();
}

// Each move stores the bounds as the shared ones, which CloseFormXY later gives to the main form,
// and then takes the tutorial window along.
void formXY::Event_Moved()
{
    CheckWindowSize();
    if (bTutorialFlag)
        DSSetFormTutorialLocation();
}

void formXY::Event_Resized()
{
    ResizedMethod();
    if (bTutorialFlag)
        DSSetFormTutorialLocation();
}

void formXY::Event_Activate() { XYMenuCheck(); }

// True refuses the close, which happens only while iAutoExitFlag is 1 and iLocalExit is still 0.
// Otherwise a first close request runs CloseFormXY, which sets iLocalExit to 1, so a later request
// passes straight through.
bool formXY::Event_CancelClose(bool)
{
    if (iAutoExitFlag == 1 && iLocalExit == 0)
        return true;
    if (iLocalExit == 0) {
        CloseFormXY();
        return false;
    }
    return false;
}

void formXY::CheckWindowSize() { WindowBounds::StoreSharedBounds(WindowBounds::WorkWindowBounds(this, client_)); }

// Decides whether a resize matters and leaves the follow-up to TimerMemoryXY instead of doing it
// inside the event. If the guard takes its cancel path, the window is closed through CloseFormXY.
void formXY::ResizedMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    opt.setCancelFlag = true;
    modGlobalMethods::guard(QStringLiteral("formXY: formXY_ResizeEnd"), [&] {
        if (!WindowBounds::ResizeEnded(iFormXYShown != 0, WindowBounds::WorkWindowBounds(this, client_)))
            return;
        // A picture squeezed to zero width or height has nothing to show, so the timer is not
        // started.
        if (PictureBoxXYMain()->width() == 0 || PictureBoxXYMain()->height() == 0)
            return;
        TimerMemoryXY()->setEnabled(true);
    }, opt);
}

// Holds the caller while the window is minimized. The wait also ends when iLocalExit becomes 1,
// otherwise closing a minimized window would leave this loop waiting.
void formXY::TestFormSize()
{
    Busy busy(this);
    MinimizedWait::WaitWhileMinimized(this, [this] { return iLocalExit == 1; });
}

void formXY::ApplyWindowState(int state) { WindowBounds::ApplyStateCode(this, state); }

// Qt sends ActivationChange on both gaining and losing activation, so isActiveWindow keeps
// Event_Activate to the gaining side. A negative state code means there is no new state to raise.
void formXY::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        if (const int now = WindowBounds::NewStateCode(this, lastStateEvent_); now >= 0) {
            Busy busy(this);
            WindowBounds::RaiseStateEvent(this, now);
        }
    } else if (e->type() == QEvent::ActivationChange && isActiveWindow() && bOpenRaised) {
        Event_Activate();
    }
}

// Moves that come before bOpenRaised is set go to Qt only, so placing the window during setup does
// not overwrite the shared bounds.
void formXY::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    if (bOpenRaised)
        Event_Moved();
}

void formXY::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (bOpenRaised) {
        // The resize handling can end in CloseFormXY, which runs pending events; the busy mark
        // makes a close arriving meanwhile wait until this handler is done.
        Busy busy(this);
        Event_Resized();
    }
}

// Sees events before their target does. A client resize is passed on after the anchors have moved,
// while a key press that Event_KeyDown handles stops here and never reaches the control.
bool formXY::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == client_ && e->type() == QEvent::Resize) {
        anchors_->apply();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // With a control focused, the key came by way of the client area already.
        if (watched == this && focusWidget())
            return false;
        // The cast gives null for a watched object that is no widget, and the window test leaves
        // keys typed in other top-level windows alone.
        if (w && w->window() == this && bOpenRaised) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString key = KeyCharacter(*k);
            Busy busy(this);
            // Event_KeyDown receives only the key's text, so the modifiers travel in this member.
            // It is cleared right after the call so that no later code sees stale ones.
            keyModifiers_ = k->modifiers();
            const bool handled = Event_KeyDown(key);
            keyModifiers_ = {};
            return handled;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------- closing

void formXY::CloseFormXY()
{
    modGlobalMethods::GuardOptions opt;
    // Even when the body is cut short, the timer is armed, so the window still closes.
    opt.onCancel = [this] { TimerFormClose()->setMode(1); };
    modGlobalMethods::guard(QStringLiteral("formXY: CloseFormXY"), [&] {
        // The scan mode decides which settings get their temporary copies back, and a copy of 0
        // leaves the setting alone. Mode 5 takes back point method, line algorithm and scale type;
        // mode 3 takes back the first two plus line side and direction.
        const int mode = modSettingsXY::iXYScanModeValue;
        const bool m3456 = mode >= 3 && mode <= 6;
        const bool m36 = mode == 3 || mode == 6;
        if (m3456 && modGeneral::iXYPointMethodTemp != 0)
            modSettingsXY::iXYPointMethod = modGeneral::iXYPointMethodTemp;
        if (m3456 && modGeneral::iXYLineAlgorithmTemp != 0)
            modSettingsXY::iXYLineAlgorithm = modGeneral::iXYLineAlgorithmTemp;
        if (m36 && modGeneral::iXYLineSideTemp != 0)
            modSettingsXY::iXYLineSide = modGeneral::iXYLineSideTemp;
        if (m36 && modGeneral::iXYLineDirectionTemp != 0)
            modSettingsXY::iXYLineDirection = modGeneral::iXYLineDirectionTemp;
        if (mode == 5 && modGeneral::iXYScaleTypeTemp != 0)
            modSettingsXY::iXYScaleType = modGeneral::iXYScaleTypeTemp;

        // In mode "D" a colour type other than 4 gives way to the image's own: type 2 with image
        // type 3 becomes 3, and with image type 0 it becomes 1.
        if (modGeneral::cDigMode == QLatin1String("D") && modSettingsXY::iXYColorType != 4)
            modSettingsXY::iXYColorType = modGeneral::iXYImageColorType != 0 ? modGeneral::iXYImageColorType : 1;

        App::SetArrowCursor();
        // Must run before the shared bounds are applied to the main form below, so that it opens
        // where this window stands now.
        CheckWindowSize();
        modGeneral::bSkipSub = true;
        // Set before events are run below: it lets Event_CancelClose pass later requests without
        // starting this method again, and it ends the wait in TestFormSize.
        iLocalExit = 1;

        formMain* main = formMain::instance();
        WindowBounds::ApplyStoredBounds(main, WindowBounds::SharedBounds());
        // Running events may delete this window. The QPointer turns null then, and no member may
        // be touched afterwards.
        QPointer<formXY> self(this);
        App::DoEvents();
        if (!self)
            return;
        if (modSettingsGeneral::iWindowState != modSettingsGeneral::iWindowStateFormMain)
            WindowBounds::ApplyStateCode(main, modSettingsGeneral::iWindowState);
        ModalHandOver::ShowWhenReleased(this, main);
        if (bTutorialFlag && formTutorial)
            formTutorial->close();
        // The window is not closed here, since callers further up the stack may still be using it;
        // the timer does it later.
        TimerFormClose()->setMode(1);
    }, opt);
}

// Goes through s_instance, so a tick that arrives after the window is gone does nothing.
void formXY::TimerFormClose_Action(Timer*)
{
    formXY* w = s_instance;
    if (!w)
        return;
    if (w->busyDepth_ > 0) {
        // Our own code is on the stack (a nested loop ran the timer): close once it unwinds.
        w->closePending_ = true;
        return;
    }
    // Tells closeEvent that this close is already decided, so Event_CancelClose is not asked
    // again.
    w->closing_ = true;
    w->close();
}

void formXY::closeEvent(QCloseEvent* e)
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

// The answer is read from modGeneral::cInput after the modal box returns, not from the box's text
// field. The box is a shared instance, so prompt, title and default text are set anew each time.
QString formXY::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    formInputBox* box = formInputBox::instance();
    box->LabelInputBox()->setText(prompt);
    box->setWindowTitle(title);
    box->TextBoxInputBox()->setText(defaultText);
    modGlobalMethods::ShowModalCentered(box, this);
    App::DoEvents();
    return modGeneral::cInput;
}

// ---------------------------------------------------------------- z-order and autosize

void formXY::myBringToFront(QWidget* control, QWidget* parent, int overlays)
{
    if (!control || !parent || control == ControlFront)
        return;
    // A control lying directly on the window has no parent to pass.
    if (parent == client_)
        return;
    reattach(client_, control, parent);
    ControlFront = control;
    // The overlays are reattached after the control, so that raising it does not leave them behind
    // it.
    if (overlays == 1) {
        reattach(client_, IconTemp(), parent);
        reattach(client_, LinepbXYPBHoriz(), parent);
        reattach(client_, LinepbXYPBVert(), parent);
    }
}

void formXY::myBringToFrontContainer(QWidget* panel, QWidget* parent)
{
    if (!panel)
        return;
    // Read before the first reattach, which changes the panel's parent. A panel lying directly on
    // the client area stays there even when a parent is passed.
    const bool hadParent = panel->parentWidget() && panel->parentWidget() != client_;
    if (panel == ContainerControlFront)
        return;
    reattach(client_, panel, nullptr);
    if (hadParent && parent)
        reattach(client_, panel, parent);
    ContainerControlFront = panel;
}

namespace {
// Measures with bold, italic and underline removed, whatever style the widget shows. The image
// only gives the painter a surface; nothing is drawn. A width of 40.2 is rounded up to 41, from
// which a label gets 42 pixels and a text field 44.
int measuredWidth(QWidget* w, const QString& text)
{
    QImage surface(32, 32, QImage::Format_ARGB32);
    QPainter p(&surface);
    QFont f = w->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    p.setFont(f);
    const double width = QFontMetricsF(p.font()).horizontalAdvance(text);
    return static_cast<int>(std::ceil(width));
}
} // namespace

void formXY::myAutosizeLabel(QLabel* label)
{
    if (!label)
        return;
    label->resize(measuredWidth(label, label->text()) + 1, label->height());
}

// Widgets other than a QLineEdit, and null, are left alone; the height is kept.
void formXY::myAutosizeTextField(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    edit->resize(measuredWidth(edit, edit->text()) + 3, edit->height());
}
