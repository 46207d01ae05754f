// Stands in for the digitizer message window's page dispatch and closing until
// that window is built: it hosts the start-up graph help page only. Every other
// page name closes the window at once.
#include <QPushButton>
#include <QTimer>

#include "app/App.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "digitizer/messages/formXYMessages.h"
#include "startup/PanelStartupGraphHelpx.h"

// Hosts the start-up graph help page in the message window and closes the window through a short
// timer. The panel and the timer are made on first use and found again by object name, so repeated
// calls share one of each, owned by the window. ShowXYMessage either lays out the help page or,
// for another page name, asks for the close.
PanelStartupGraphHelpx* formXYMessages::PanelStartupGraphHelp()
{
    auto* panel = findChild<PanelStartupGraphHelpx*>(QStringLiteral("PanelStartupGraphHelp"));
    if (!panel) {
        panel = new PanelStartupGraphHelpx(this);
        panel->setObjectName(QStringLiteral("PanelStartupGraphHelp"));
    }
    return panel;
}

QTimer* formXYMessages::TimerFormClose()
{
    auto* timer = findChild<QTimer*>(QStringLiteral("TimerFormClose"));
    if (!timer) {
        timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("TimerFormClose"));
        timer->setInterval(1);
        timer->setSingleShot(true);
        // The close runs from the event loop, after the code that started the timer has returned
        // to it.
        connect(timer, &QTimer::timeout, this, [this] { close(); });
    }
    return timer;
}

void formXYMessages::ShowXYMessage()
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormXYMessages(); };
    modGlobalMethods::guard(QStringLiteral("formXYMessages: ShowXYMessage"), [&] {
        // Set before the page is shown, because changing the flags of a visible window hides it in
        // Qt.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        if (modMenuVariables::cMessagePage != QLatin1String("StartupGraphHelp")) {
            CloseFormXYMessages();
            return;
        }
        setWindowTitle(QStringLiteral("Graph Digitizing"));
        PanelStartupGraphHelpx* page = PanelStartupGraphHelp();
        page->resize(517, 280);
        // Fixes the window at the page's size, 517 by 280, so it cannot be resized.
        setFixedSize(page->width(), page->height());
        page->move(0, 0);
        page->setVisible(true);
        page->ButtonStartupGraphHelpOK()->setDefault(true);
        page->ButtonStartupGraphHelpOK()->setFocus(Qt::OtherFocusReason);
    }, options);
}

void formXYMessages::CloseFormXYMessages()
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    // Closes directly; calling CloseFormXYMessages again from here would re-enter this method.
    options.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formXYMessages: CloseFormXYMessages"), [&] {
        iLocalExit = 1;
        App::SetArrowCursor();
        // Starting a timer that is already running only restarts it, so repeated requests still
        // lead to one timeout.
        TimerFormClose()->start();
    }, options);
}
