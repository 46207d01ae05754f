// formSplash: the window, its controls, its opening, its timers and its events.
#include "startup/formSplash.h"

#include "common/DialogFlags.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QTimer>

#include "common/App.h"
#include "common/modGeneral.h"
#include "menus/mnuBlank.h"
#include "startup/PanelSplashStartupx.h"
#include "startup/SplashPanels.h"
#include "startup/formSplash_guard.h"

formSplash::formSplash(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSplash", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formSplash"));
    Layout();
    CreateControls();
}

formSplash* formSplash::instance()
{
    if (s_instance && s_instance->m_closed)
        s_instance = nullptr;
    if (!s_instance)
        s_instance = new formSplash();
    return s_instance;
}

void formSplash::Layout()
{
    // The window carries the empty menubar without showing a view of it: with no
    // menus there is nothing to show, and an empty bar would cover the page's top.
    m_menuBar = menus::mnuBlank();
    ApplyWindowFlags();
}

// No close box: leaving the start-up page by the frame would bypass the choice.
// The shadow hint is the nearest this platform has to dropping the window shadow.
void formSplash::ApplyWindowFlags()
{
    DialogFlags::MakePageWindow(this);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    DialogFlags::SetFixedPageSize(this, QSize(550, 330));
}

void formSplash::CreateControls()
{
    m_label1 = new QLabel(QStringLiteral("550 x 330 (required)\nPanels behind Pictureboxes"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(3, 1, 178, 33);
    m_label1->setStyleSheet(QStringLiteral("color: #666666;"));
    m_label1->setTextInteractionFlags(Qt::NoTextInteraction);
    m_label1->setVisible(false);

    const auto place = [this](QWidget* panel, const char* name, int left, int top) {
        panel->setObjectName(QString::fromLatin1(name));
        panel->setGeometry(left, top, 80, 80);
        panel->setVisible(false);
    };
    place(m_about = new PanelSplashAboutx(this), "PanelSplashAbout", 108, 46);
    place(m_help = new PanelSplashHelpx(this), "PanelSplashHelp", 108, 138);
    place(m_other = new PanelSplashOtherx(this), "PanelSplashOther", 204, 138);
    place(m_cust = new PanelSplashCustx(this), "PanelSplashCust", 398, 138);
    place(m_scan = new PanelSplashScanx(this), "PanelSplashScan", 15, 230);
    place(m_adjust = new PanelSplashAdjustx(this), "PanelSplashAdjust", 108, 230);
    place(m_rotate = new PanelSplashGelRotatex(this), "PanelSplashGelRotate", 204, 230);
    place(m_startup = new PanelSplashStartupx(this), "PanelSplashStartup", 300, 230);

    m_timerAbout = new QTimer(this);
    m_timerAbout->setObjectName(QStringLiteral("TimerAbout"));
    m_timerAbout->setInterval(1000);
    m_timerAbout->setSingleShot(false);
    connect(m_timerAbout, &QTimer::timeout, this, &formSplash::TimerAbout_Action);
    m_timerAbout->start();

    m_timerFormClose = new QTimer(this);
    m_timerFormClose->setObjectName(QStringLiteral("TimerFormClose"));
    m_timerFormClose->setInterval(1);
    m_timerFormClose->setSingleShot(true);
    connect(m_timerFormClose, &QTimer::timeout, this, &formSplash::TimerFormClose_Action);
}

void formSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_opened || event->spontaneous())
        return;
    m_opened = true;
    Event_Open();
}

void formSplash::Event_Open()
{
    guarded("Event_Open", [&] {
        m_opening = true;
        const auto done = qScopeGuard([this] { m_opening = false; });
        modGeneral::iCancelFlag = 0;
        modGeneral::iVariable = 0;
        modGeneral::iMessageReturnFlag1 = 0;
        modGeneral::iMessageReturnFlag2 = 0;
        iLocalExit = 0;
        m_timerAbout->stop();

        PanelSplashStartupx* s = m_startup;
        s->PictureBoxSplashStartupBox1()->move(s->PictureBoxSplashStartupCheck1()->x(),
                                               s->PictureBoxSplashStartupBox1()->y());
        s->PictureBoxSplashStartupBox2()->move(s->PictureBoxSplashStartupCheck2()->x(),
                                               s->PictureBoxSplashStartupBox2()->y());
        s->PictureBoxSplashStartupBox3()->move(s->PictureBoxSplashStartupCheck3()->x(),
                                               s->PictureBoxSplashStartupBox3()->y());
        const QWidget* box2 = s->PictureBoxSplashStartupBox2();
        s->PictureBoxSplashStartupHelp()->move(box2->x() + box2->width() - 35, box2->y() + 10);

        App::Delay(100);
        // The window may have been closed while the event loop ran.
        if (!isVisible())
            return;
        ShowSplash();
    });
}

bool formSplash::Event_KeyDown(const QString& key)
{
    guarded("Event_KeyDown", [&] {
        // Until the page is built there is nothing to answer.
        if (!m_opening)
            formSplash_KeyDown(key);
    });
    return true;
}

bool formSplash::Event_MouseDown(int x, int y)
{
    guarded("Event_MouseDown", [&] {
        if (!m_opening)
            formSplash_MouseDown(x, y);
    });
    return true;
}

void formSplash::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(splash::KeyText(event->key(), event->text()));
    event->accept();
}

void formSplash::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Event_MouseDown(at.x(), at.y());
    event->accept();
}

void formSplash::closeEvent(QCloseEvent* event)
{
    // A close from the window manager counts as Esc; the program's own close goes through.
    if (event->spontaneous()) {
        event->ignore();
        if (!m_timerFormClose->isActive())
            Event_KeyDown(QString(QChar(27)));
        return;
    }
    m_timerAbout->stop();
    m_timerFormClose->stop();
    QDialog::closeEvent(event);
    m_closed = m_closed || event->isAccepted();
}

void formSplash::TimerAbout_Action()
{
    guarded("TimerAbout_Action", [&] {
        if (!m_about->isVisibleTo(this))
            return;
        // The accuracy message runs its own event loop: closing the page under it
        // would pull the window away from the press that opened the message.
        if (m_messageOpen)
            return;
        ++iTimerCount;
        if (iTimerCount > 4) {
            m_timerAbout->stop();
            CloseFormSplash();
        }
    });
}

void formSplash::TimerFormClose_Action()
{
    guarded("TimerFormClose_Action", [&] { close(); });
}
