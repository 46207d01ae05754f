// Shots of the start-up pages, the main window, the help windows and the work
// windows' Options menus dropped down.
#include <QMenuBar>
#include <QPointer>
#include <QProcess>

#include "Shots.h"
#include "app/MainWindowFixture.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "help/GelHelpFixture.h"
#include "help/HelpWindowFixture.h"
#include "startup/SplashFixture.h"

// Opens the program's windows through their test fixtures and saves pictures named after the page,
// help code or form. Module globals and modes are set before the window they are meant for is
// opened, and windows made in a loop are deleted before the next one. Menu pictures go through a
// callback that drops the menu, which is then deactivated before the window is deleted. The last
// test saves no picture: it sends a real key press and prints the outcome.
TEST_F(SplashTest, StartupPages)
{
    SHOTS_NEED_A_DISPLAY();
    modGeneral::iStartup = 1;
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ gel");
    modSettingsGeneral::iStartupChoice = 12;
    for (const char* page : {"Startup", "About", "Customer"}) {
        formSplash* w = open(QString::fromLatin1(page));
        // The page name is lowercased for the picture name, so "Startup" becomes splash-startup.
        shots::save(w, QStringLiteral("splash-%1").arg(QString::fromLatin1(page).toLower()));
        delete w;
    }
}

TEST_F(MainWindowTest, MainWindow)
{
    SHOTS_NEED_A_DISPLAY();
    formMain* m = openMain();
    shots::save(m, QStringLiteral("main"));
}

TEST_F(HelpWindowTest, DigitizingHelp)
{
    SHOTS_NEED_A_DISPLAY();
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    for (const char* code : {"HelpModeB10", "HelpOptionsScale"}) {
        formXYHelp* w = open(QString::fromLatin1(code));
        w->move(20, 20);
        shots::save(w, QStringLiteral("help-%1").arg(QString::fromLatin1(code)));
        delete w;
    }
    modSettingsXY::iXYScanModeValue = 1;
    modSettingsXY::iXYGridFilter = 2;
    formXYHelp* w = open(QStringLiteral("HelpXYGeneral"));
    w->move(20, 20);
    w->mnuHelpXYLowestXAxisTickMark()->trigger();
    // The menu is dropped by the callback, from inside the saving call, so it need not be open
    // beforehand.
    shots::saveWithPopup(w, [w] { return shots::dropFirstMenu(w->DisplayBar()); }, QStringLiteral("help-general-menu"));
    w->DisplayBar()->setActiveAction(nullptr);
    delete w;
}

TEST_F(GelHelpTest, GelHelp)
{
    SHOTS_NEED_A_DISPLAY();
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    setMode(2);
    for (const char* code : {"HelpModeB4", "HelpOptionsBackgroundCorrection", "HelpToolsResults"}) {
        formGelHelp* w = open(QString::fromLatin1(code));
        w->move(20, 20);
        shots::save(w, QStringLiteral("gelhelp-%1").arg(QString::fromLatin1(code)));
        delete w;
    }
    // Set before opening, so the general page starts at stage 0, unlike the loop above, which
    // leaves the flag alone.
    modGel::iGelProgressFlag = 0;
    setMode(3);
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    w->move(20, 20);
    pick("mnuHelpGelSegmentShapes");
    shots::saveWithPopup(w, [w] { return shots::dropFirstMenu(w->DisplayBar()); }, QStringLiteral("gelhelp-general-menu"));
    w->DisplayBar()->setActiveAction(nullptr);
    delete w;
}

// The work windows with their Options menus dropped down.
TEST_F(UiTest, OptionsMenus)
{
    SHOTS_NEED_A_DISPLAY();
    // Saves two pictures per window: menu-formXY gives menu-formXY-window, then
    // menu-formXY-options with the menu down.
    auto shoot = [](QMainWindow* w, const QString& name) {
        w->setGeometry(20, 40, 800, 600);
        shots::save(w, name + QStringLiteral("-window"));
        QMenuBar* bar = w->menuBar();
        shots::saveWithPopup(w, [bar] { return shots::dropFirstMenu(bar); }, name + QStringLiteral("-options"));
        bar->setActiveAction(nullptr);
    };
    formXY* xy = formXY::instanceUnopened();
    shoot(xy, QStringLiteral("menu-formXY"));
    delete xy;
    formGel* gel = formGel::instanceUnopened();
    shoot(gel, QStringLiteral("menu-formGel"));
    delete gel;
}

// Ctrl+Q typed on the display (sent by xdotool) to the gel general help, with the quit
// item's menu on view (stage 0) and hidden (stage 20): says whether it closed the help;
// it never ends the program.
TEST_F(GelHelpTest, QuitShortcutFromTheKeyboard)
{
    SHOTS_NEED_A_DISPLAY();
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    for (int stage : {0, 20}) {
        modGel::iGelProgressFlag = stage;
        // QPointer turns null if the key press destroys the window, so the waits below never touch
        // a dead object and the final delete becomes a no-op.
        QPointer<formGelHelp> w = open(QStringLiteral("HelpGelGeneral"));
        w->raise();
        w->activateWindow();
        // The key goes to whichever window has the focus, hence the wait of up to five seconds for
        // activation.
        App::WaitUntil([&] { return w && w->isActiveWindow(); }, 5000);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
        // Destroyed and merely hidden both count as closed.
        const bool closed = App::WaitUntil([&] { return !w || !w->isVisible(); }, 4000);
        std::printf("  stage %d: %s\n", stage, closed ? "closed by Ctrl+Q" : "still open");
        std::fflush(stdout);
        delete w.data();
    }
    // Closing the help is only printed; a quit signal is what fails the test.
    EXPECT_FALSE(quit);
}
