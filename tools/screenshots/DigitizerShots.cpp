// Shots of the digitizer: the options page in each mode, the window on a graph with its
// setup icons, and every page of its message window.
#include <QPushButton>
#include <QTemporaryDir>

#include "Shots.h"
#include "app/MainWindowFixture.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/ImageGenerators.h"
#include "common/modOther.h"
#include "common/modXY.h"
#include "digitizer/XYSetupOptionsTest.h"
#include "digitizer/messages/XYMessagesTest.h"

TEST_F(XYSetupOptionsTest, OptionsPageInEachMode)
{
    SHOTS_NEED_A_DISPLAY();
    modSettingsXY::iXYColorType = 2;
    modSettingsXY::iXYGridFilter = 4;
    modGeneral::iXYImageColorType = 2;
    for (int mode = 1; mode <= 10; ++mode) {
        formXYSetup* w = open(mode);
        shots::save(w, QStringLiteral("xyoptions-mode%1").arg(mode));
        delete w;
    }
    // Returning to the current image: the image groups are locked.
    modGeneral::cDigMode = QStringLiteral("R");
    modSettingsXY::iXYManualMethod = 3;
    shots::save(open(10), QStringLiteral("xyoptions-return-mode10"));
}

TEST_F(XYMessagesTest, MessagePages)
{
    SHOTS_NEED_A_DISPLAY();
    modXY::sThetaDegrees = 2.5f;
    modXY::sThetaRadians = 0.0436f;
    for (const char* page : {"XYSetColors", "XYSlideIcons", "XYBeginEnd", "XYTilt", "XYTiltPolar", "XYBar", "XYAccept",
                             "XYShowMe", "GraphSetColors", "GraphInsert", "GraphSort", "GraphScale", "GraphAdjust",
                             "GraphSmoothDeriv", "GraphLeast", "StartupGraphHelp"}) {
        formXYMessages* w = openShown(QString::fromLatin1(page));
        shots::save(w, QStringLiteral("xymsg-%1").arg(QString::fromLatin1(page)));
        w->TimerFormClose()->stop();
        delete w;
    }
}

// The digitizing window on a generated graph after the setup pages, its setup icons parked.
TEST_F(MainWindowTest, DigitizingWindow)
{
    SHOTS_NEED_A_DISPLAY();
    formMain* m = openMain();
    m->show();
    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(600, 450).save(graph));
    script.openFile(graph);
    script.onModal([](QWidget* page) {
        auto* setup = qobject_cast<formXYSetup*>(page);
        ASSERT_TRUE(setup);
        shots::save(setup, QStringLiteral("xysetup-mode"));
        setup->ButtonXYSetupModeOK_ClickMethod();
    });
    script.onModal([](QWidget* page) {
        auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
        ASSERT_TRUE(ok);
        ok->click();
    });
    script.onModal([](QWidget* w) {
        shots::save(w, QStringLiteral("xy-window"));
        qobject_cast<formXY*>(w)->CloseFormXY();
    });
    m->mnuMainDigitizeGraphMethod();
}

// The graph editor on a small data set.
TEST_F(MainWindowTest, GraphEditor)
{
    SHOTS_NEED_A_DISPLAY();
    formMain* m = openMain();
    m->show();
    modXY::iXYNum = 20;
    for (int i = 1; i <= 20; ++i) {
        modXY::sXTT[i] = float(i);
        modXY::sYTT[i] = float(i * i);
    }
    script.onModal([](QWidget* w) {
        shots::save(w, QStringLiteral("graph-window"));
        qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action();
    });
    m->mnuMainGraphGraphMethod();
}
