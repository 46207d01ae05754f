// SetupWindow: the shared frame of the setup windows (deferred close, Cancel on any other
// close, the mode page's blink, the tutorial window kept beside the page).
#include "widgets/SetupWindow.h"

#include <QCloseEvent>
#include <QTimer>

#include "common/App.h"
#include "common/DialogFlags.h"
#include "common/modGeneral.h"

SetupWindow::SetupWindow(const char* name, QWidget* parent)
    : QDialog(parent, DialogFlags::PageWindowFlags()), CheckedConversions(name, &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DialogFlags::MakePageWindow(this);
    setModal(true);
    // Each page fixes the window to its own size: nothing grey beside the page.
    DialogFlags::SetFixedPageSize(this, QSize(800, 600));
    TimerFormClose();
}

QTimer* SetupWindow::TimerFormClose()
{
    if (!m_timerFormClose) {
        m_timerFormClose = new QTimer(this);
        m_timerFormClose->setInterval(1);
        m_timerFormClose->setSingleShot(true);
        connect(m_timerFormClose, &QTimer::timeout, this, [this] { TimerFormClose_Action(); });
    }
    return m_timerFormClose;
}

QTimer* SetupWindow::HighlightTimer()
{
    if (!m_timerHighlight) {
        m_timerHighlight = new QTimer(this);
        m_timerHighlight->setInterval(1000);
        connect(m_timerHighlight, &QTimer::timeout, this, [this] { HighlightTimer_Action(); });
        m_timerHighlight->start();
    }
    return m_timerHighlight;
}

void SetupWindow::CloseSetupWindow()
{
    iLocalExit = 1;
    App::SetArrowCursor();
    HighlightTimer()->stop();
    if (TutorialBeside())
        CloseTutorial();
    TimerFormClose()->start();
}

void SetupWindow::reject()
{
    if (iLocalExit != 0) {
        QDialog::reject(); // the page's own close, under way
        return;
    }
    modGeneral::iCancelFlag = 1;
    CloseSetupWindow();
}

void SetupWindow::closeEvent(QCloseEvent* e)
{
    // Closed by other means than a page's own close: nothing was confirmed.
    if (iLocalExit == 0) {
        modGeneral::iCancelFlag = 1;
        iLocalExit = 1;
        HighlightTimer()->stop();
    }
    QDialog::closeEvent(e);
    m_closed = m_closed || e->isAccepted();
}

void SetupWindow::done(int r)
{
    // A dialog's own close skips closeEvent: the window is gone all the same.
    m_closed = true;
    QDialog::done(r);
}

void SetupWindow::Event_Moved()
{
    if (bTutorialPositionFlag && TutorialBeside())
        DSSetFormTutorialLocation();
}

void SetupWindow::Event_Resized() { Event_Moved(); }

void SetupWindow::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    Event_Moved();
}

void SetupWindow::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Event_Resized();
}
