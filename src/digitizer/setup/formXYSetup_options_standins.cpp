// Least services of the setup window that the options page needs until the window's frame has them.
#include "digitizer/setup/formXYSetup.h"

#include <QTimer>

#include "app/App.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"
#include "startup/formFloating.h"

// Gives the options page its panel, its opening and its delayed close. Event_OpenOptionsPage
// resets the flags, sizes the window to the panel and shows the page; CloseFormXYSetup marks the
// window as closing and leaves the close itself to a short timer.
PanelXYSetupOptionsx* formXYSetup::PanelXYSetupOptions()
{
    if (!m_panelXYSetupOptions) {
        auto* p = new PanelXYSetupOptionsx(this);
        // The window's instance properties of the panel.
        p->setGeometry(274, 40, 80, 80);
        p->setVisible(false);
        p->setEnabled(true);
        p->setProperty("TabIndex", 3);
        m_panelXYSetupOptions = p;
    }
    return m_panelXYSetupOptions;
}

QTimer* formXYSetup::TimerFormClose()
{
    if (!m_timerFormClose) {
        m_timerFormClose = new QTimer(this);
        // One millisecond, fired once: the close runs from the event loop, after the handler that
        // asked for it has returned.
        m_timerFormClose->setInterval(1);
        m_timerFormClose->setSingleShot(true);
        connect(m_timerFormClose, &QTimer::timeout, this, [this] { close(); });
    }
    return m_timerFormClose;
}

void formXYSetup::CloseFormXYSetup()
{
    // Set before anything else, so code that checks the flag already knows the window is closing
    // while the timer is pending.
    iLocalExit = 1;
    App::SetArrowCursor();
    // The tutorial belongs to sample images 1 to 5 in mode "D" and gel sample images 1 to 3 in
    // mode "G"; otherwise a floating window is left open.
    const bool demo = (modGeneral::cDigMode == QLatin1String("D") && modOther::iXYDemoImage >= 1
                       && modOther::iXYDemoImage <= 5)
        || (modGeneral::cDigMode == QLatin1String("G") && modOther::iGelDemoImage >= 1
            && modOther::iGelDemoImage <= 3);
    if (demo && formFloating::exists())
        formFloating::instance()->close();
    TimerFormClose()->start();
}

// The options branch of the window's opening.
void formXYSetup::Event_OpenOptionsPage()
{
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    if (modSettingsXY::iXYViewType > 1)
        modSettingsXY::iXYViewType = 1;
    // The resets above apply to whichever page is named; the rest is for the options page alone.
    if (modMenuVariables::cSetupPage != QLatin1String("XYSetupOptions"))
        return;
    PanelXYSetupOptionsx* panel = PanelXYSetupOptions();
    const int mode = modSettingsXY::iXYScanModeValue;
    // Comes before setFixedSize, which reads the panel's new size.
    panel->resize(XYSetupOptionRules::kPanelWidth, XYSetupOptionRules::panelHeight(mode));
    setFixedSize(panel->width(), panel->height());
    panel->move(0, 0);
    ShowXYSetupOptions();
}
