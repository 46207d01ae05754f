// The help windows' shared frame: page area, menubar strip, close timer, keys.
#include "help/HelpDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#include "common/DialogFlags.h"
#include "common/Errors.h"
#include "menus/MenuTree.h"

// The name is kept as a pointer, not copied, and guarded() reads it for every report, so it must
// outlive the window; a string literal does.
HelpDialog::HelpDialog(const char* windowName, QWidget* parent)
    : QDialog(parent), CheckedConversions(windowName, &iLocalExit), m_windowName(windowName)
{
    // The window deletes itself once closed, so whoever keeps a pointer to it needs one that turns
    // null, as Fresh does with its QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QLatin1String(windowName));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("HelpContent"));
    // A movable modal frame: title bar only, no close box, not resizable.
    DialogFlags::MakePageWindow(this);
    setSizeGripEnabled(false);

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("TimerFormClose"));
    timer->setInterval(1);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &HelpDialog::TimerFormClose_Action);
    m_closeTimer = timer;
}

QTimer* HelpDialog::TimerFormClose() const
{
    QTimer* t = findChild<QTimer*>(QStringLiteral("TimerFormClose"));
    if (!t)
        throw zerr::NilObjectException("TimerFormClose");
    return t;
}

// Unlike TimerFormClose(), this does nothing when the timer is missing, as it is also called
// outside guarded(), where an exception would not be reported.
void HelpDialog::StartCloseTimer()
{
    if (auto* t = findChild<QTimer*>(QStringLiteral("TimerFormClose")))
        t->start();
}

void HelpDialog::TimerFormClose_Action()
{
    guarded("TimerFormClose_Action", [&] {
        // Must be set before close(): reject() and closeEvent() test it, and without it reject()
        // would only start the timer again.
        m_closing = true;
        close();
    });
}

bool HelpDialog::Event_KeyDown(const QString& key)
{
    bool handled = false;
    guarded("Event_KeyDown", [&] {
        if (key.isEmpty())
            return;
        const int code = key.at(0).unicode();
        if (code == 27 || code == 13) {
            TimerFormClose()->start();
            // Set after the start, so a missing timer leaves the key unhandled.
            handled = true;
        }
    });
    return handled;
}

QSize HelpDialog::ContentSize() const { return m_content->size(); }

void HelpDialog::FitToContent(int width, int height)
{
    // A page of 600 x 400 under a bar 22 high gives a window of 600 x 422 with the page at y 22.
    // isHidden() is used because it also works before the window is shown.
    const int barHeight = (m_bar && !m_bar->isHidden()) ? m_bar->sizeHint().height() : 0;
    if (m_bar)
        m_bar->setGeometry(0, 0, width, barHeight);
    m_content->setGeometry(0, barHeight, width, height);
    setFixedSize(width, height + barHeight);
}

void HelpDialog::InstallBar(MenuTree* tree)
{
    if (!tree)
        throw zerr::NilObjectException("menubar");
    installMenuBar(this, tree);
    const QList<QMenuBar*> bars = findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly);
    m_menuBar = tree;
    // The last direct child is the bar added most recently.
    m_bar = bars.isEmpty() ? nullptr : bars.last();
    // The empty bar has nothing to offer, so it takes no strip of the window.
    if (m_bar && m_bar->actions().isEmpty())
        m_bar->hide();
    // Comes after an empty bar is hidden, so its height counts as 0.
    FitToContent(m_content->width(), m_content->height());
}

QAction* HelpDialog::Entry(const char* name) const
{
    if (!m_menuBar)
        throw zerr::NilObjectException("the help window has no menubar");
    return m_menuBar->Item(QLatin1String(name));
}

void HelpDialog::keyPressEvent(QKeyEvent* event)
{
    QString key = event->text();
    if (event->key() == Qt::Key_Escape)
        key = QString(QChar(27));
    else if (event->key() == Qt::Key_Return)
        key = QString(QChar(13));
    else if (key.startsWith(QChar(27)) || key.startsWith(QChar(13)))
        key.clear();
    if (Event_KeyDown(key))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

// Every way out goes through the close timer; only its action closes the window.
void HelpDialog::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        StartCloseTimer();
}

void HelpDialog::closeEvent(QCloseEvent* event)
{
    if (!m_closing && event->spontaneous()) {
        event->ignore();
        StartCloseTimer();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog, which closes it only when this flag
    // is set.
    m_closing = true;
    QDialog::closeEvent(event);
}
