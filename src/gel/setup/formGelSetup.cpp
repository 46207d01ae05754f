// formGelSetup: the setup window's frame: page dispatch, the deferred close, and the
// tutorial window kept beside it.
#include "gel/setup/formGelSetup.h"

#include <QLabel>
#include <QKeyEvent>
#include <QTimer>

#include "common/DialogFlags.h"
#include "common/KeyCharacter.h"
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

// Builds the gel setup window, keeps its single instance and opens the page named in cSetupPage.
// instance() creates the window and runs Event_Open once, which resets the flags, sizes the window
// to the page and shows it. When a sample image is loaded, a tutorial window is placed beside it
// and the focus returns to the setup window, whose key handler then serves the mode page.
bool sampleImageLoaded() { return modOther::iGelDemoImage >= 1 && modOther::iGelDemoImage <= 3; }

} // namespace

formGelSetup::formGelSetup(QWidget* parent) : SetupWindow("formGelSetup", parent)
{
    setObjectName(QStringLiteral("formGelSetup"));
    m_panelGelSetupMode = new PanelGelSetupModex(this);
    // A provisional size; Event_Open resizes the page it shows.
    m_panelGelSetupMode->setGeometry(12, 40, 80, 80);
    m_panelGelSetupOptions = new PanelGelSetupOptionsx(this);
    m_panelGelSetupOptions->setGeometry(195, 40, 80, 80);
    QWidget::setTabOrder(m_panelGelSetupMode, m_panelGelSetupOptions);
    TimerHighlightGel();
}

formGelSetup* formGelSetup::instance()
{
    // A closed window waits for its deletion; it is never shown again.
    if (s_instance && s_instance->closed())
        s_instance = nullptr;
    if (!s_instance) {
        s_instance = new formGelSetup();
        // s_instance is set before this call, so a call to instance() during opening finds this
        // window and does not create a second one.
        s_instance->Event_Open();
    }
    return s_instance;
}

PanelGelSetupModex* formGelSetup::PanelGelSetupMode() { return m_panelGelSetupMode; }
PanelGelSetupOptionsx* formGelSetup::PanelGelSetupOptions() { return m_panelGelSetupOptions; }

modGlobalMethods::GuardOptions formGelSetup::guardOptions()
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &iLocalExit;
    // Cancel starts the close timer, so the window is not closed from inside the routine that is
    // still running.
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
    // Stopped first because ShowGelSetupMode starts it again when a sample image is loaded.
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
        // The height depends on the scan mode, so the mode must be settled before this page opens.
        panel->resize(GelSetupRules::kPanelWidth, GelSetupRules::panelHeight(modSettingsGel::iGelScanMode));
        DialogFlags::SetFixedPageSize(this, panel->size());
        panel->move(0, 0);
        ShowGelSetupOptions();
    }

    if (sampleImageLoaded()) {
        formFloating* tutorial = formFloating::instance();
        tutorial->ShowBesideSetupPage(QStringLiteral("Demo Gel Tutorial"));
        formTutorial = tutorial;
        // Placement reads this window's geometry, so it has to follow the page sizing above.
        DSSetFormTutorialLocation();
        tutorial->ShowTutorialMessageGel(page);
        // Showing the tutorial may take the activation; these two calls bring it back, with the
        // focus on the window itself and not on a control.
        activateWindow();
        setFocus();
    }
}

// ---- the tutorial beside the window -------------------------------------------------

void formGelSetup::DSSetFormTutorialLocation()
{
    bTutorialPositionFlag = true;
    const QRect g = geometry();
    tutorial::PlaceTutorialWindow(formTutorial, {g.x(), g.y(), g.width(), g.height()});
}

bool formGelSetup::TutorialBeside() const { return sampleImageLoaded(); }

void formGelSetup::CloseTutorial()
{
    if (formFloating::exists())
        formFloating::instance()->close();
}

void formGelSetup::keyPressEvent(QKeyEvent* e)
{
    auto* mode = PanelGelSetupMode();
    // A key the mode page does not handle, or one pressed while it is hidden, goes on to the base
    // class.
    if (mode && mode->isVisible() && mode->Event_KeyDown(KeyCharacter(*e))) {
        e->accept();
        return;
    }
    SetupWindow::keyPressEvent(e);
}
