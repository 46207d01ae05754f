// What the eye meets in every window and page at the design size: each caption fits its
// control in the control's own font and lies under no control stacked over it, each
// picture fits the canvas that shows it, no control is cut by the edge of what holds it,
// each toolbar shows all its buttons, and the graph editor's grid shows its numbers whole.
// The pages of the message windows and the gel window's stages are swept as they are
// shown; the same sweep runs on a real X server (the *RealServer* tests), where the
// window manager frames the windows and the display's fonts are used.
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "MainWindowFixture.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/GelDensityStageTest.h"
#include "gel/GelPanels.h"
#include "gel/formGelMessages.h"
#include "gel/messages/formGelMessages.h"
#include "gel/setup/formGelSetup.h"
#include "help/formXYHelp.h"
#include "help/gel/formGelHelp.h"
#include "startup/formFloating.h"
#include "support/CaptionSweep.h"
#include "support/ImageGenerators.h"

namespace {

bool onRealServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Lets a shown window take its size and lay out its toolbars (on a real server, its frame too).
void settle(QWidget* w)
{
    w->show();
    App::WaitUntil([w] { return w->isVisible() && w->isActiveWindow(); }, onRealServer() ? 2000 : 50);
    App::Delay(onRealServer() ? 150 : 10);
}

void sweepWindows(CaptionSweep& sweep, formMain* m)
{
    // A data set whose numbers take the graph editor's grid its widest.
    modXY::iXYNum = 3;
    const float xs[] = {-123456.7f, 1.5e-30f, 0.00152587890625f}, ys[] = {-0.000123456f, 98765.43f, 3.0e20f};
    for (int i = 1; i <= 3; ++i) {
        modXY::sXTT[i] = xs[i - 1];
        modXY::sYTT[i] = ys[i - 1];
    }
    modGeneral::cGraphMode = QStringLiteral("GraphOnly");

    sweep.window(m);
    const std::vector<QWidget*> windows = {formXY::instanceUnopened(), formGel::instanceUnopened(), formGraph::instance(),
                                           formSave::instance(),       formSplash::instance(),     formXYHelp::instance(),
                                           formGelHelp::instance(),    formInputBox::instance(),   formFloating::instance(),
                                           formXYMessages::instance(), formXYSetup::instance(),    formGelSetup::instance()};
    for (QWidget* w : windows)
        sweep.window(w);
    std::vector<std::unique_ptr<QWidget>> panels;
    panels.emplace_back(new PanelDensityMainx);
    panels.emplace_back(new PanelDensitySidex);
    panels.emplace_back(new PanelDensityBottomx);
    panels.emplace_back(new PanelACGTx);
    panels.emplace_back(new PanelGelMessageResultsx);
    panels.emplace_back(new PanelGelToolsDensityx);
    panels.emplace_back(new PanelGelToolsResultsx);
    panels.emplace_back(new PanelGelToolsDistancex);
    panels.emplace_back(new PanelGelToolsDrawx);
    for (const auto& p : panels)
        sweep.window(p.get());
    // Deleting one window may take another with it: each goes only while it is still there.
    std::vector<QPointer<QWidget>> open(windows.begin(), windows.end());
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it)
            delete it->data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every page of both message windows, each as its window shows it.
void sweepMessagePages(CaptionSweep& sweep)
{
    modXY::sThetaDegrees = 2.5f;
    modXY::sThetaRadians = 0.0436f;
    for (const char* page : {"XYSetColors", "XYSlideIcons", "XYBeginEnd", "XYTilt", "XYTiltPolar", "XYBar", "XYAccept",
                             "XYShowMe", "GraphSetColors", "GraphInsert", "GraphSort", "GraphScale", "GraphAdjust",
                             "GraphSmoothDeriv", "GraphLeast", "StartupGraphHelp"}) {
        modMenuVariables::cMessagePage = QString::fromLatin1(page);
        QPointer<formXYMessages> w = formXYMessages::instance();
        settle(w);
        sweep.window(w);
        if (w) {
            w->TimerFormClose()->stop();
            delete w.data();
        }
    }
    modGeneral::iImageWidth = 500;
    modGeneral::iImageHeight = 400;
    modGel::iGelNum = 3;
    for (const char* page : {"GelEditSegValues", "GelSequenceName", "GelSlideSegBoxes", "GelSetColors",
                             "GelRelativeMobility", "GelDensityAutoFind"}) {
        modMenuVariables::cMessagePage = QString::fromLatin1(page);
        modGeneral::iMessageSendFlag1 = 1;
        QPointer<formGelMessages> w = formGelMessages::openPage();
        settle(w);
        sweep.window(w);
        if (w) {
            w->TimerFormClose()->stop();
            delete w.data();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The digitizing window on a graph in each digitizing mode, its setup icons out, reached
// as the user reaches it.
void sweepDigitizingWindow(CaptionSweep& sweep, ScriptedUi& script, formMain* m, int mode)
{
    modSettingsXY::iXYScanModeValue = mode;
    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(600, 450).save(graph));
    scriptGraphOpening(script, graph);
    script.onModal([&sweep](QWidget* w) {
        settle(w);
        sweep.window(w);
        qobject_cast<formXY*>(w)->CloseFormXY();
    });
    m->mnuMainDigitizeGraphMethod();
}

// The graph editor shown on a data set, as the main window opens it.
void sweepGraphEditor(CaptionSweep& sweep, ScriptedUi& script, formMain* m)
{
    modXY::iXYNum = 20;
    for (int i = 1; i <= 20; ++i) {
        modXY::sXTT[i] = float(i);
        modXY::sYTT[i] = float(i * i);
    }
    script.onModal([&sweep](QWidget* w) {
        settle(w);
        sweep.window(w);
        qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action();
    });
    m->mnuMainGraphGraphMethod();
}

void everyWindowAndPage(ScriptedUi& script, formMain* m)
{
    CaptionSweep sweep;
    sweepWindows(sweep, m);
    sweepMessagePages(sweep);
    m->show();
    sweepGraphEditor(sweep, script, m);
    for (int mode = 1; mode <= 10; ++mode)
        sweepDigitizingWindow(sweep, script, m, mode);
    EXPECT_TRUE(sweep.misfits().isEmpty()) << sweep.report();
}

} // namespace

TEST_F(MainWindowTest, EveryCaptionFitsItsControlAtTheDesignSize)
{
    everyWindowAndPage(script, openMain());
}

TEST_F(MainWindowTest, EveryCaptionFitsItsControlOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    everyWindowAndPage(script, openMain());
}

// The gel window shown at its design size through its stages: drawing in both drawing
// modes (the clone bar), the density stage (its toolbar and strips), the results.
class GelStagesSweep : public GelDensityStageTest {
protected:
    void drawingAndResults()
    {
        CaptionSweep sweep;
        modSettingsGel::iGelScanMode = 2;
        formGel* w = openGel(gelimages::threeBands());
        modGel::iGelBackCorrection = 0;  // no background regions to ask for when the window shows
        settle(w);
        makeBox(w, 30, 50, 70, 150, QStringLiteral("A1"));
        sweep.window(w);
        w->mnuGelCloneDrawingModeMethod();
        App::Delay(20);
        sweep.window(w);
        w->mnuGelStandardDrawingModeMethod();
        makeBox(w, 100, 50, 140, 150, QStringLiteral("B1"));
        w->ButtonGelAnalyze()->click();
        EXPECT_EQ(modGel::iGelProgressFlag, 30);
        App::Delay(20);
        sweep.window(w);
        EXPECT_TRUE(sweep.misfits().isEmpty()) << sweep.report();
    }
    void density()
    {
        CaptionSweep sweep;
        using geldensitygels::gaussianGel;
        const std::vector<std::vector<geldensitygels::GaussBand>> lanes = {{{70, 4, 900}, {150, 4, 300}},
                                                                           {{90, 3, 500}, {180, 5, 1500}}};
        formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 2);
        modGel::iGelBackCorrection = 0;
        settle(w);
        sweep.window(w);
        EXPECT_TRUE(sweep.misfits().isEmpty()) << sweep.report();
    }
};

TEST_F(GelStagesSweep, EveryCaptionFitsThroughTheGelStages)
{
    drawingAndResults();
}

TEST_F(GelStagesSweep, EveryCaptionFitsAtTheDensityStage)
{
    density();
}

TEST_F(GelStagesSweep, EveryCaptionFitsThroughTheGelStagesOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    drawingAndResults();
}

TEST_F(GelStagesSweep, EveryCaptionFitsAtTheDensityStageOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    density();
}
