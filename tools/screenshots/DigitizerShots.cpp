// Shots of the digitizer and the graph editor as the user reaches them from the main
// window: the setup pages of a graph being opened, in each mode, with their help; the
// digitizing window on a tilted graph with its setup icons dragged into place, its Options
// menu, pages and help, and the pages of a run; the setup pages on returning to the image;
// the graph editor on pasted data, with every page of its commands.
#include <QTemporaryDir>

#include "Shots.h"
#include "app/MainWindowFixture.h"
#include "common/modXY.h"
#include "digitizer/XYTiltedGraph.h"
#include "digitizer/formXYTestSupport.h"
#include "digitizer/messages/PanelXYTiltx.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/PanelXYSetupModex.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "files/formSave.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "help/formXYHelp.h"
#include "support/ImageGenerators.h"

namespace {

class DigitizerShots : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        main = openMain();
        ASSERT_TRUE(images.isValid());
        graph = images.filePath(QStringLiteral("graph.png"));
        ASSERT_TRUE(testimages::renderGraph(600, 450).save(graph));
    }

    // The next setup page: act, then mode button `mode` and OK pressed on the mode page.
    void onModePage(int mode, std::function<void(formXYSetup*)> act = {})
    {
        script.onModal([mode, act](QWidget* page) {
            auto* setup = qobject_cast<formXYSetup*>(page);
            ASSERT_TRUE(setup);
            if (act)
                act(setup);
            PanelXYSetupModex* p = setup->PanelXYSetupMode();
            p->ButtonXYSetupMode_MouseDown(p->ButtonXYSetupMode(mode), 5, 5);
            p->ButtonXYSetupModeOK_MouseDown(p->ButtonXYSetupModeOK(), 5, 5);
        });
    }
    // The next page is the options page: act, then OK (or Cancel) pressed.
    void onOptionsPage(std::function<void(formXYSetup*)> act, bool ok)
    {
        script.onModal([act, ok](QWidget* page) {
            auto* setup = qobject_cast<formXYSetup*>(page);
            ASSERT_TRUE(setup);
            if (act)
                act(setup);
            PanelXYSetupOptionsx* p = setup->PanelXYSetupOptions();
            (ok ? p->ButtonXYSetupOptionsOK() : p->ButtonXYSetupOptionsCancel())->click();
        });
    }

    // The digitizing window, which opens on the image whether or not the options page was
    // left with OK, is left for the main window.
    void leaveDigitizingWindow()
    {
        script.onModal([](QWidget* page) {
            auto* w = qobject_cast<formXY*>(page);
            ASSERT_TRUE(w);
            w->MenuItem(QStringLiteral("mnuXYExitToMainMenu"))->trigger();
        });
    }

    shots::ModalPages pages{script};
    formMain* main = nullptr;
    QTemporaryDir images;
    QString graph;
};

// A press on the mode page's help spot of mode: the first point the page takes for it.
void pressModeHelp(PanelXYSetupModex* p, int mode)
{
    const QString code = QStringLiteral("HelpModeB%1").arg(mode);
    for (int y = 0; y < p->height(); ++y)
        for (int x = 0; x < p->width(); ++x)
            if (PanelXYSetupModex::HelpSpotAt(x, y) == code) {
                p->Event_MouseDown(x, y);
                return;
            }
    ADD_FAILURE() << "no help spot for mode " << mode;
}

} // namespace

// The options page of each mode, reached by opening a graph and picking the mode; Cancel
// leaves each opening.
TEST_F(DigitizerShots, OptionsPageInEachMode)
{
    SHOTS_NEED_A_DISPLAY();
    for (int mode = 1; mode <= 10; ++mode) {
        script.openFile(graph);
        onModePage(mode);
        onOptionsPage([mode](formXYSetup* w) { shots::save(w, QStringLiteral("xyoptions-mode%1").arg(mode)); }, false);
        leaveDigitizingWindow();
        main->mnuMainDigitizeGraph()->trigger();
    }
}

// A tilted graph opened through both setup pages (with their help); the digitizing window
// with its setup icons dragged onto the graph and the axis values typed, its Options menu,
// colour and icon pages and help; Digitize with its tilt and accept pages; then the setup
// pages on returning to the image.
TEST_F(DigitizerShots, DigitizingWindow)
{
    SHOTS_NEED_A_DISPLAY();
    const TiltedGraph g{1.5 * 3.14159265358979 / 180};
    script.openFile(tiltedImage(images.filePath(QStringLiteral("tilted.png")), g));
    onModePage(1, [this](formXYSetup* w) {
        shots::save(w, QStringLiteral("xysetup-mode"));
        shots::pageOutOfTurn(script, "formXYHelp", QStringLiteral("help-HelpModeB10"),
                             [w] { pressModeHelp(w->PanelXYSetupMode(), 10); });
    });
    onOptionsPage(
        [this](formXYSetup* w) {
            shots::pageOutOfTurn(script, "formXYHelp", QStringLiteral("help-HelpOptionsScale"),
                                 [w] { w->PanelXYSetupOptions()->ButtonScaleHelp()->click(); });
        },
        true);
    script.onModal([this, g](QWidget* page) {
        auto* w = qobject_cast<formXY*>(page);
        ASSERT_TRUE(w);
        w->MenuItem(QStringLiteral("mnusubXYView100"))->trigger();
        placeAxisIcons(script, w, g);
        placeLineIcons(w, g);
        shots::save(w, QStringLiteral("xy-window"));

        shots::saveWithPopup(w, [w] { return shots::dropMenu(w, w->MenuItem(QStringLiteral("mnuXYOptions"))); },
                             QStringLiteral("xy-options-menu"));
        script.onModal(shots::messagePage("xymsg-", "XYSetColors"));
        w->MenuItem(QStringLiteral("mnuXYSetScreenColors"))->trigger();
        script.onModal(shots::messagePage("xymsg-", "XYSlideIcons"));
        w->MenuItem(QStringLiteral("mnuXYSlideAllAxisSetupIcons"))->trigger();
        // The digitizing help with a topic picked and its first menu dropped.
        script.onModal([](QWidget* page) {
            auto* help = qobject_cast<formXYHelp*>(page);
            ASSERT_TRUE(help);
            help->mnuHelpXYLowestXAxisTickMark()->trigger();
            shots::saveWithPopup(help, [help] { return shots::dropFirstMenu(help->DisplayBar()); },
                                 QStringLiteral("help-general-menu"));
        });
        w->MenuItem(QStringLiteral("mnuXYDigitizingHelp"))->trigger();

        // Digitize: the tilt is corrected, the run's points accepted.
        script.onModal([](QWidget* page) {
            shots::messagePage("xymsg-", "XYTilt")(page);
            qobject_cast<formXYMessages*>(page)->PanelXYTilt()->ButtonXYTiltCorrect()->click();
        });
        script.onModal([](QWidget* page) {
            shots::messagePage("xymsg-", "XYAccept")(page);
            acceptWith(1)(page);
        });
        w->ButtonXYDigitize()->click();
        w->MenuItem(QStringLiteral("mnuXYExitToMainMenu"))->trigger();
    });
    main->mnuMainDigitizeGraph()->trigger();

    // Back to the image: its setup groups are locked.
    onModePage(10);
    onOptionsPage([](formXYSetup* w) { shots::save(w, QStringLiteral("xyoptions-return-mode10")); }, false);
    leaveDigitizingWindow();
    main->mnuMainDigitizeReturn()->trigger();
}

// The graph editor on data pasted from the clipboard, and the page of each of its commands.
TEST_F(DigitizerShots, GraphEditor)
{
    SHOTS_NEED_A_DISPLAY();
    QString data;
    for (int i = 1; i <= 20; ++i)
        data += QStringLiteral("%1\t%2\r\n").arg(i).arg(i * i);
    script.clipboard = data;
    script.onModal([](QWidget* page) {
        auto* save = qobject_cast<formSave*>(page);
        ASSERT_TRUE(save);
        save->ButtonViewXYCopy()->click();  // Paste
        save->ButtonViewXYCopy()->click();  // Accept
    });
    main->mnuMainPaste()->trigger();
    ASSERT_EQ(modXY::iXYNum, 20);

    script.onModal([this](QWidget* page) {
        auto* w = qobject_cast<formGraph*>(page);
        ASSERT_TRUE(w);
        shots::save(w, QStringLiteral("graph-window"));
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"GraphSetColors", [w] { w->MenuItem(QStringLiteral("mnuGraphSetGraphColors"))->trigger(); }},
            {"GraphScale", [w] { w->MenuItem(QStringLiteral("mnuGraphScale"))->trigger(); }},
            {"GraphAdjust", [w] { w->MenuItem(QStringLiteral("mnuGraphAdjust"))->trigger(); }},
            {"GraphInsert", [w] { w->ButtonGraphInsert_ClickMethod(); }},
            {"GraphSort", [w] { w->ButtonGraphSort_ClickMethod(); }},
            {"GraphSmoothDeriv",
             [w] { w->ButtonGraphSmooth_ClickMethod(w->PanelGraphButtonsMain()->ButtonGraphSmooth()); }},
            {"GraphLeast", [w] { w->ButtonGraphLeast_ClickMethod(); }},
        };
        for (const auto& [name, command] : commands) {
            script.onModal(shots::messagePage("xymsg-", name));
            command();
        }
        w->MenuItem(QStringLiteral("mnuGraphExitToMainMenu"))->trigger();
    });
    main->mnuMainGraphGraph()->trigger();
}
