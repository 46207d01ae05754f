// formGelSetup: the setup window's frame: page dispatch, the deferred close, and the
// tutorial window kept beside it.
#include "gel/setup/formGelSetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "common/App.h"
#include "common/DialogFlags.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "resources/Pictures.h"
#include "startup/TutorialPlacement.h"
#include "startup/formFloating.h"
#include "widgets/Controls.h"

namespace {

bool sampleImageLoaded() { return modOther::iGelDemoImage >= 1 && modOther::iGelDemoImage <= 3; }

} // namespace

formGelSetup::formGelSetup(QWidget* parent)
    : QDialog(parent, DialogFlags::PageWindowFlags()), CheckedConversions("formGelSetup", &iLocalExit)
{
    setObjectName(QStringLiteral("formGelSetup"));
    setAttribute(Qt::WA_DeleteOnClose);
    DialogFlags::MakePageWindow(this);
    setModal(true);
    DialogFlags::SetFixedPageSize(this, QSize(800, 600));
    TimerFormClose();
    m_panelGelSetupMode = new PanelGelSetupModex(this);
    m_panelGelSetupMode->setGeometry(12, 40, 80, 80);
    m_panelGelSetupOptions = new PanelGelSetupOptionsx(this);
    m_panelGelSetupOptions->setGeometry(195, 40, 80, 80);
    QWidget::setTabOrder(m_panelGelSetupMode, m_panelGelSetupOptions);
    TimerHighlightGel();
}

formGelSetup* formGelSetup::instance()
{
    // A closed window waits for its deletion; it is never shown again.
    if (s_instance && s_instance->m_closed)
        s_instance = nullptr;
    if (!s_instance) {
        s_instance = new formGelSetup();
        s_instance->Event_Open();
    }
    return s_instance;
}

QTimer* formGelSetup::TimerFormClose()
{
    if (!m_timerFormClose) {
        m_timerFormClose = new QTimer(this);
        m_timerFormClose->setInterval(1);
        m_timerFormClose->setSingleShot(true);
        connect(m_timerFormClose, &QTimer::timeout, this, [this] { TimerFormClose_Action(); });
    }
    return m_timerFormClose;
}

QTimer* formGelSetup::TimerHighlightGel()
{
    if (!m_timerHighlightGel) {
        m_timerHighlightGel = new QTimer(this);
        m_timerHighlightGel->setInterval(1000);
        connect(m_timerHighlightGel, &QTimer::timeout, this, [this] { TimerHighlightGel_Action(); });
        m_timerHighlightGel->start();
    }
    return m_timerHighlightGel;
}

PanelGelSetupModex* formGelSetup::PanelGelSetupMode() { return m_panelGelSetupMode; }
PanelGelSetupOptionsx* formGelSetup::PanelGelSetupOptions() { return m_panelGelSetupOptions; }

modGlobalMethods::GuardOptions formGelSetup::guardOptions()
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &iLocalExit;
    o.onCancel = [this] { TimerFormClose()->start(); };
    return o;
}

void formGelSetup::Event_Open()
{
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    modGel::bConvertToGrayFlag = false;
    // The options page offers only the fitted and the stretched view.
    if (modSettingsGel::iGelViewType > 1)
        modSettingsGel::iGelViewType = 1;
    TimerHighlightGel()->stop();

    const QString& page = modMenuVariables::cSetupPage;
    if (page == QLatin1String("GelSetupMode")) {
        PanelGelSetupModex* panel = PanelGelSetupMode();
        const QPixmap backdrop = Pictures::gelSetupMode();
        panel->setBackdrop(backdrop);
        panel->resize(backdrop.size());
        DialogFlags::SetFixedPageSize(this, panel->size());
        panel->move(0, 0);
        ShowGelSetupMode();
    }
    if (page == QLatin1String("GelSetupOptions")) {
        PanelGelSetupOptionsx* panel = PanelGelSetupOptions();
        panel->resize(GelSetupRules::kPanelWidth, GelSetupRules::panelHeight(modSettingsGel::iGelScanMode));
        DialogFlags::SetFixedPageSize(this, panel->size());
        panel->move(0, 0);
        ShowGelSetupOptions();
    }

    if (sampleImageLoaded()) {
        formFloating* tutorial = formFloating::instance();
        tutorial->ShowBesideSetupPage(QStringLiteral("Demo Gel Tutorial"));
        formTutorial = tutorial;
        DSSetFormTutorialLocation();
        tutorial->ShowTutorialMessageGel(page);
        activateWindow();
        setFocus();
    }
}

void formGelSetup::CloseFormGelSetup()
{
    iLocalExit = 1;
    App::SetArrowCursor();
    TimerHighlightGel()->stop();
    if (sampleImageLoaded() && formFloating::exists())
        formFloating::instance()->close();
    TimerFormClose()->start();
}

void formGelSetup::reject()
{
    if (iLocalExit != 0) {
        QDialog::reject(); // the page's own close, under way
        return;
    }
    modGeneral::iCancelFlag = 1;
    CloseFormGelSetup();
}

void formGelSetup::closeEvent(QCloseEvent* e)
{
    // Closed by other means than a page's own close: nothing was confirmed.
    if (iLocalExit == 0) {
        modGeneral::iCancelFlag = 1;
        iLocalExit = 1;
        TimerHighlightGel()->stop();
    }
    QDialog::closeEvent(e);
    m_closed = e->isAccepted();
}

void formGelSetup::TimerFormClose_Action()
{
    if (s_instance)
        s_instance->close();
}

// ---- the tutorial beside the window -------------------------------------------------

void formGelSetup::DSSetFormTutorialLocation()
{
    bTutorialPositionFlag = true;
    const QRect g = geometry();
    tutorial::PlaceTutorialWindow(formTutorial, {g.x(), g.y(), g.width(), g.height()});
}

void formGelSetup::Event_Moved()
{
    if (bTutorialPositionFlag && sampleImageLoaded())
        DSSetFormTutorialLocation();
}

void formGelSetup::Event_Resized() { Event_Moved(); }

void formGelSetup::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    Event_Moved();
}

void formGelSetup::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    Event_Resized();
}
