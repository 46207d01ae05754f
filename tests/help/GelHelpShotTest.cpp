// Driver for looking at the gel help window: a mode page, an option page, the
// results tool page and the general help with a topic and its first menu open.
// Run with --gtest_also_run_disabled_tests on a display; the window stays up
// for $SHOT_HOLD milliseconds so the whole screen can be captured, and
// pictures go to $SHOT_DIR or /tmp.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "GelHelpFixture.h"
#include "common/modProductVariables.h"

TEST_F(GelHelpTest, DISABLED_SavePictures)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("SHOT_DIR");
    const int hold = qEnvironmentVariableIntValue("SHOT_HOLD");
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    setMode(2);
    for (const char* code : {"HelpModeB4", "HelpOptionsBackgroundCorrection", "HelpToolsResults"}) {
        formGelHelp* w = open(QString::fromLatin1(code));
        w->move(20, 20);
        App::Delay(200 + hold);
        w->grab().save(QStringLiteral("%1/gelhelp-%2.png").arg(dir, QString::fromLatin1(code)));
        delete w;
    }
    modGel::iGelProgressFlag = 0;
    setMode(3);
    formGelHelp* w = open(QStringLiteral("HelpGelGeneral"));
    w->move(20, 20);
    pick("mnuHelpGelSegmentShapes");
    App::Delay(200);
    w->DisplayBar()->setActiveAction(w->DisplayBar()->actions().first());
    App::Delay(400 + hold);
    QGuiApplication::primaryScreen()->grabWindow(0).copy(0, 0, 700, 600).save(dir + QStringLiteral("/gelhelp-general-menu.png"));
    delete w;
}

// For a display with a key sender: each general help waits up to four seconds
// for Ctrl+Q from outside (xdotool key ctrl+q), first with the quit item's menu
// on view (stage 0), then with it hidden (stage 20).
TEST_F(GelHelpTest, DISABLED_QuitShortcutFromTheKeyboard)
{
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    for (int stage : {0, 20}) {
        modGel::iGelProgressFlag = stage;
        QPointer<formGelHelp> w = open(QStringLiteral("HelpGelGeneral"));
        w->activateWindow();
        const bool closed = App::WaitUntil([&] { return !w || !w->isVisible(); }, 4000);
        std::printf("stage %d: %s\n", stage, closed ? "closed by Ctrl+Q" : "still open");
        std::fflush(stdout);
    }
    EXPECT_FALSE(quit);
}
