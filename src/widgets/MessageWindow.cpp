// MessageWindow: the frame, buttons and closing shared by the message windows.
#include "widgets/MessageWindow.h"

#include <QLabel>
#include <QTimer>

#include "common/DialogFlags.h"
#include "widgets/PageWidgets.h"

MessageWindow::MessageWindow(QWidget* parent) : QDialog(parent) { setAttribute(Qt::WA_DeleteOnClose); }

void MessageWindow::applyDesignFrame()
{
    // Movable modal dialog with a title bar and no close, minimise or maximise box.
    DialogFlags::MakePageWindow(this);
    setModal(true);
    setSizeGripEnabled(false);
    setFont(msgui::systemFont(12)); // every page's controls, unless they set their own
    setMinimumSize(0, 0);
    setMaximumSize(32000, 32000);
    resize(800, 600);
    setWindowTitle(QString());
}

void MessageWindow::frame(QWidget* panel, int width, int height)
{
    panel->resize(width, height);
    DialogFlags::SetFixedPageSize(this, panel->size());
    panel->move(0, 0);
}

void MessageWindow::setButtons(QPushButton* def, QPushButton* cancel)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = def;
    if (def)
        def->setDefault(true);
    m_cancelButton = cancel;
}

void MessageWindow::closeAnswered()
{
    m_closed = true;
    close();
}

void MessageWindow::reject()
{
    // The page has answered and asked to close: any close now only finishes that one.
    if (m_closed || iLocalExit != 0) {
        m_closed = true;
        QDialog::reject();
        return;
    }
    // Esc and a close from the window system count as the page's cancel button, never
    // as a bare close that skips the page's answer.
    if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    noCancelButton();
}

QLabel* MessageWindow::DesignLabel(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QLabel* MessageWindow::designNote(const char* name, const char* page, const char* size, int left, int top, int width)
{
    auto* lb = msgui::place<QLabel>(this, name, left, top, width, 30);
    lb->setText(QString::fromLatin1(page) + QChar(13) + QString::fromLatin1(size));
    lb->setFont(msgui::systemFont(11));
    msgui::setTextColor(lb, QColor(0x7F, 0x7F, 0x7F));
    lb->setVisible(false);
    return lb;
}

QTimer* MessageWindow::makeCloseTimer(std::function<void()> tick)
{
    auto* t = new QTimer(this);
    t->setObjectName(QStringLiteral("TimerFormClose"));
    t->setInterval(1);
    t->setSingleShot(true);
    connect(t, &QTimer::timeout, this, std::move(tick));
    return t;
}
