// formXYHelp: the window, its controls, its opening, keys and close timer.
#include "help/formXYHelp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/XYHelpContent.h"
#include "menus/mnuBlank.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"

formXYHelp::formXYHelp(QWidget* parent)
    : QDialog(parent), CheckedConversions("formXYHelp", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formXYHelp"));
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

formXYHelp* formXYHelp::instance()
{
    // A window that is not on screen has had its opening used up (closed, or
    // never shown by its caller): the next request gets a fresh one.
    if (s_instance && !s_instance->isVisible()) {
        s_instance->hide();
        s_instance->deleteLater();
        s_instance.clear();
    }
    if (!s_instance)
        s_instance = new formXYHelp();
    return s_instance;
}

void formXYHelp::Layout()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("HelpContent"));
    ApplyWindowFlags();
    setWindowTitle(QStringLiteral("Graph Digitizing and Graphing Help"));
    FitToContent(800, 600);
    guarded("Layout", [&] { InstallBar(menus::mnuHelpXY()); });
}

// A movable modal frame: title bar only, no close box, not resizable.
void formXYHelp::ApplyWindowFlags()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSizeGripEnabled(false);
}

void formXYHelp::CreateControls()
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("TimerFormClose"));
    timer->setInterval(1);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &formXYHelp::TimerFormClose_Action);

    const auto place = [](QWidget* page, const char* name, int left) {
        page->setObjectName(QLatin1String(name));
        page->setGeometry(left, 20, 80, 80);
        page->setAutoFillBackground(false);
        page->setVisible(false);
    };
    place(new PanelHelpModeXY(m_content), "PanelHelpMode", 12);
    place(new PanelHelpOptionsXY(m_content), "PanelHelpOptions", 111);
    place(new PanelHelpGeneralXY(m_content), "PanelHelpGeneral", 209);
}

namespace {
template <class T> T* Named(const QObject* owner, const char* name)
{
    if (!owner)
        throw zerr::NilObjectException("formXYHelp");
    T* c = owner->findChild<T*>(QLatin1String(name));
    if (!c)
        throw zerr::NilObjectException(name);
    return c;
}
} // namespace

QTimer* formXYHelp::TimerFormClose() const { return Named<QTimer>(this, "TimerFormClose"); }
PanelHelpModeXY* formXYHelp::PanelHelpMode() const { return Named<PanelHelpModeXY>(this, "PanelHelpMode"); }
PanelHelpOptionsXY* formXYHelp::PanelHelpOptions() const
{
    return Named<PanelHelpOptionsXY>(this, "PanelHelpOptions");
}
PanelHelpGeneralXY* formXYHelp::PanelHelpGeneral() const
{
    return Named<PanelHelpGeneralXY>(this, "PanelHelpGeneral");
}

void formXYHelp::StartCloseTimer()
{
    if (auto* t = findChild<QTimer*>(QStringLiteral("TimerFormClose")))
        t->start();
}

void formXYHelp::TimerFormClose_Action()
{
    guarded("TimerFormClose_Action", [&] {
        m_closing = true;
        close();
    });
}

QSize formXYHelp::ContentSize() const { return m_content->size(); }

void formXYHelp::FitToContent(int width, int height)
{
    const int barHeight = (m_bar && !m_bar->isHidden()) ? m_bar->sizeHint().height() : 0;
    if (m_bar)
        m_bar->setGeometry(0, 0, width, barHeight);
    m_content->setGeometry(0, barHeight, width, height);
    setFixedSize(width, height + barHeight);
}

void formXYHelp::InstallBar(MenuTree* tree)
{
    if (!tree)
        throw zerr::NilObjectException("menubar");
    installMenuBar(this, tree);
    const QList<QMenuBar*> bars = findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly);
    m_menuBar = tree;
    m_bar = bars.isEmpty() ? nullptr : bars.last();
    // The empty bar has nothing to offer, so it takes no strip of the window.
    if (m_bar && m_bar->actions().isEmpty())
        m_bar->hide();
    FitToContent(m_content->width(), m_content->height());
}

void formXYHelp::Event_Open()
{
    guarded("Event_Open", [&] {
        iLocalExit = 0;
        modGeneral::iCancelFlag = 0;
        InstallBar(menus::mnuBlank());
        const QString code = modMenuVariables::cHelpPage;
        switch (xyhelp::PageFor(code)) {
        case xyhelp::PageKind::Mode:
            ShowXYHelpMode();
            break;
        case xyhelp::PageKind::Options:
            ShowXYHelpOptions();
            break;
        case xyhelp::PageKind::XYGeneral:
        case xyhelp::PageKind::Graph: {
            const bool xy = xyhelp::PageFor(code) == xyhelp::PageKind::XYGeneral;
            InstallBar(xy ? static_cast<MenuTree*>(menus::mnuHelpXY()) : menus::mnuHelpGraph());
            PanelHelpGeneralXY* page = PanelHelpGeneral();
            page->resize(600, 465);
            FitToContent(page->width(), page->height());
            page->move(0, 0);
            helppages::SetPageText(page->LabelHelpGeneral2(), QString());
            page->PictureBoxHelpGeneral()->setPixmap(QPixmap());
            if (xy)
                ShowXYGeneralMenus();
            setWindowTitle(xy ? QStringLiteral("(x,y) Digitizing Help") : QStringLiteral("Graphing Help"));
            helppages::MakeDefaultAndCancel(page->ButtonHelpGeneral());
            page->setVisible(true);
            break;
        }
        case xyhelp::PageKind::None:
            TimerFormClose()->start();
            break;
        }
    });
}

bool formXYHelp::Event_KeyDown(const QString& key)
{
    bool handled = false;
    guarded("Event_KeyDown", [&] {
        if (key.isEmpty())
            return;
        const int code = key.at(0).unicode();
        if (code == 27 || code == 13) {
            TimerFormClose()->start();
            handled = true;
        }
    });
    return handled;
}

void formXYHelp::keyPressEvent(QKeyEvent* event)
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
void formXYHelp::reject()
{
    if (m_closing)
        QDialog::reject();
    else
        StartCloseTimer();
}

void formXYHelp::closeEvent(QCloseEvent* event)
{
    if (!m_closing && event->spontaneous()) {
        event->ignore();
        StartCloseTimer();
        return;
    }
    m_closing = true;
    QDialog::closeEvent(event);
    if (event->isAccepted() && s_instance == this)
        s_instance.clear();
}
