// Driver for looking at the help window: saves a mode page, the Scale page and
// the digitizing help with its Setup Help menu open. Run with
// --gtest_also_run_disabled_tests on a display (the open menu needs a real
// screen); pictures go to $SHOT_DIR or /tmp.
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "HelpWindowFixture.h"
#include "common/modProductVariables.h"
#include "common/modSettingsXY.h"

TEST_F(HelpWindowTest, DISABLED_SavePictures)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp") : qEnvironmentVariable("SHOT_DIR");
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    for (const char* code : {"HelpModeB10", "HelpOptionsScale"}) {
        formXYHelp* w = open(QString::fromLatin1(code));
        App::Delay(200);
        w->grab().save(QStringLiteral("%1/help-%2.png").arg(dir, QString::fromLatin1(code)));
        delete w;
    }
    modSettingsXY::iXYScanModeValue = 1;
    modSettingsXY::iXYGridFilter = 2;
    formXYHelp* w = open(QStringLiteral("HelpXYGeneral"));
    w->move(20, 20);
    w->mnuHelpXYLowestXAxisTickMark()->trigger();
    App::Delay(200);
    w->DisplayBar()->setActiveAction(w->DisplayBar()->actions().first());
    App::Delay(400);
    QGuiApplication::primaryScreen()->grabWindow(0).copy(0, 0, 700, 560).save(dir + QStringLiteral("/help-general-menu.png"));
    delete w;
}
