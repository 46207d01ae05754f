// SetupWindow: the frame both setup windows share: a modal page window that closes itself
// through a zero-time timer, takes any close it did not ask for as a Cancel, blinks the
// marks of its mode page and keeps the tutorial window beside it while a sample is open.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "widgets/ClosingGate.h"

class QTimer;

class SetupWindow : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The deferred close: a window never closes itself from inside its own event.
    QTimer* TimerFormClose();
    // Closes this window when TimerFormClose runs out (never another one an accessor holds).
    void TimerFormClose_Action() { close(); }
    // The window has closed (it waits for its deletion and is never shown again); its
    // accessor then treats it as gone.
    bool closed() const { return m_closed; }

    // ---- the tutorial beside the window
    void Event_Moved();
    void Event_Resized();
    virtual void DSSetFormTutorialLocation() = 0;

    // Esc reaching the window itself, or a close from the window system, is a Cancel.
    void reject() override;
    void done(int r) override;

    int iLocalExit = 0;
    qint64 iSetupButton = 0;
    qint64 iSetupButtonOld = 0;
    QPointer<QWidget> formTutorial;
    bool bTutorialPositionFlag = false;

protected:
    // name: the window's name in conversion failures.
    SetupWindow(const char* name, QWidget* parent);

    // The pages' own close (OK, Cancel, Esc): the window closes on the next turn of the
    // event loop, taking the tutorial window with it.
    void CloseSetupWindow();
    // The mode page's one-second blink, created running on first use.
    QTimer* HighlightTimer();
    virtual void HighlightTimer_Action() = 0;
    // A sample image is open, so the tutorial window stands beside the page.
    virtual bool TutorialBeside() const = 0;
    virtual void CloseTutorial() = 0;

    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QTimer* m_timerFormClose = nullptr;
    QTimer* m_timerHighlight = nullptr;
    bool m_closed = false;
    // From the page's own close (or any other) on, nothing that reaches the window changes
    // the answer or opens anything over it.
    ClosingGate m_gate{this, [this] { return iLocalExit != 0; }};
};
