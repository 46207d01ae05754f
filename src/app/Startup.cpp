// Start-up: the application object, the image types and menubar, then the
// main window from inside the running event loop.
#include "app/Startup.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include "common/App.h"
#include "app/formMain.h"
#include "app/mnuMain.h"
#include "common/ImageFormats.h"

namespace Startup {

void _EarlyStartup()
{
    ImageFormats::_Initialize();
    QApplication::setApplicationName(QStringLiteral("ZIDEZOZ"));
    // Only the quit sequence ends the program; a hidden main window must not.
    QApplication::setQuitOnLastWindowClosed(false);
    mnuMain::instance();
}

void _LateStartup()
{
    formMain::instance();
}

int Run(int argc, char** argv)
{
    App app(argc, argv);
    App::ClearQuitRequest();
    _EarlyStartup();
    App::SetMenuBar(mnuMain::instance());
    // The opening shows modal pages and may quit: it runs inside the event loop
    // so that a quit request ends the loop.
    QTimer::singleShot(0, &app, [] {
        _LateStartup();
        // The opening may have asked to quit before the loop could hear it.
        if (App::QuitRequested() || formMain::iMainExit == 1)
            QCoreApplication::exit(0);
    });
    const int rc = app.exec();
    if (formMain::exists())
        delete formMain::instance();
    if (mnuMain::exists())
        delete mnuMain::instance();
    return rc;
}

} // namespace Startup
