// Shots of the gel analyser, each stage reached as the user reaches it: the gel opened
// through the file chooser and the two setup pages, boxes drawn with the mouse, the menu
// and toolbar commands, Analyze, Quantify and Continue. Every page met on the way is shot
// as it opens.
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <algorithm>
#include <cmath>

#include "Shots.h"
#include "common/App.h"
#include "common/SettingsDefaults.h"
#include "gel/GelDensityStageTest.h"
#include "gel/GelMenuTestSupport.h"
#include "gel/GelPanels.h"
#include "gel/messages/formGelMessages.h"
#include "gel/messages/PanelGelSequenceNamex.h"
#include "help/gel/formGelHelp.h"
#include "menus/mnuHelpGel.h"

namespace {

class GelShots : public GelDensityStageTest {
protected:
    void SetUp() override
    {
        GelDensityStageTest::SetUp();
        // The settings the fixture leaves unset as a fresh installation has them.
        Settings::SetDefaultValues();
    }
    shots::ModalPages pages{script};

    // Opens gel as the user does: the file chooser, mode button `mode` (1 to 6: lanes,
    // segments, dot blots, each positive then negative) and OK on the first setup page,
    // options (when given) then OK on the second; then shows the window, scripting first
    // what its opening asks (when given).
    formGel* open(const QImage& gel, int mode, std::function<void(PanelGelSetupOptionsx*)> options = {},
                  const std::function<void()>& openingAsks = {})
    {
        script.openFile(save(gel, QStringLiteral("gel.png")));
        onSetup("GelSetupMode", [mode](formGelSetup* w) {
            PanelGelSetupModex* p = w->PanelGelSetupMode();
            p->ButtonGelSetupMode_MouseDown(p->ModeButton(mode), 1, 1);
            p->ButtonGelSetupModeOK_MouseDown(p->ButtonGelSetupModeOK(), 1, 1);
        });
        onSetup("GelSetupOptions", [options](formGelSetup* w) {
            PanelGelSetupOptionsx* p = w->PanelGelSetupOptions();
            if (options)
                options(p);
            p->ButtonGelSetupOptionsOK()->click();
        });
        if (openingAsks)
            openingAsks();
        formGel* w = formGel::instance();
        if (modGeneral::iCancelFlag != 0 || !formGel::exists()) {
            ADD_FAILURE() << "the gel did not open";
            return nullptr;
        }
        w->show();
        shots::showUp(w);  // the user acts once the window stands on the screen
        return w;
    }

    // Drops the menu of the window's menubar item `item` (as a click on it does) and saves the window with it.
    static void shootMenu(formGel* w, const char* item, const QString& name)
    {
        shots::saveWithPopup(w, [w, item] { return shots::dropMenu(w, w->MenuItem(QLatin1String(item))); },
                             name);
    }
};

// A lane of the sequence gel: its left edge and the rows of its bands.
struct SequenceLane {
    int left;
    std::vector<int> rows;
};
const SequenceLane kSequenceLanes[] = {{40, {30, 96}}, {110, {52, 140}}, {180, {74}}, {250, {96, 118}}};

// The sequence gel: 320 x 200, light, each band 40 wide and dark at its row, fading over a few rows
// as a real band does (the peak finder looks for peaks, not plateaus).
QImage sequenceGel()
{
    QImage img(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            double dark = 0;
            for (const SequenceLane& lane : kSequenceLanes)
                if (x >= lane.left && x < lane.left + 40)
                    for (int row : lane.rows)
                        dark += 180 * std::exp(-0.5 * std::pow((y - row) / 3.0, 2));
            const int g = std::clamp(230 - int(std::lround(dark)), 0, 255);
            line[x] = qRgb(g, g, g);
        }
    }
    return img;
}

} // namespace

// Segments on the three-band gel: the drawing stage with its pages and menus, the results
// stage with its help and the relative-mobility page, and back to drawing in clone mode.
TEST_F(GelShots, SegmentsFromDrawingToResults)
{
    SHOTS_NEED_A_DISPLAY();
    // The opening asks for the region whose value is subtracted (the segments' first
    // background setting): a plain part of the gel.
    WaitDriver background;
    background.steps.push_back([](formGel* w) { drawRegion(w, QRect(240, 170, 40, 40)); });
    formGel* w = open(
        gelimages::threeBands(), 3, [](PanelGelSetupOptionsx* p) { p->RadioButtonSegmentDrawing1()->click(); },
        [this] { script.answer(1, QStringLiteral("Set Background Subtraction")); });  // OK: the value measured
    ASSERT_TRUE(w);
    drawBox(w, {30, 50}, {70, 150});
    drawBox(w, {100, 50}, {140, 150});
    drawBox(w, {170, 50}, {210, 150});
    shots::save(w, QStringLiteral("gel-drawing-standard"));

    // A double click on the current box's label edits its values.
    script.onModal(shots::messagePage("gelmsg-", "GelEditSegValues"));
    const GelShape& label = *w->ArrayLabelSegBox(w->iSegBoxIndex);
    w->PictureBoxGelMain_DoubleClick(w->PictureBoxGelMain(), label.left + 2, label.top + 2);
    script.onModal(shots::messagePage("gelmsg-", "GelSetColors"));
    w->MenuItem(QStringLiteral("mnuGelSetScreenColors"))->trigger();
    script.onModal(shots::messagePage("gelmsg-", "GelSlideSegBoxes"));
    w->MenuItem(QStringLiteral("mnuGelSlideSegments"))->trigger();
    shootMenu(w, "mnuGelOptions", QStringLiteral("gel-options-menu-stage0"));

    // The general help with a topic picked and its first menu dropped.
    script.onModal([](QWidget* page) {
        auto* help = qobject_cast<formGelHelp*>(page);
        ASSERT_TRUE(help);
        menus::mnuHelpGel()->Item(QStringLiteral("mnuHelpGelSegmentShapes"))->trigger();
        shots::saveWithPopup(help, [help] { return shots::dropFirstMenu(help->DisplayBar()); },
                             QStringLiteral("gelhelp-general-menu"));
    });
    w->MenuItem(QStringLiteral("mnuGelAnalysisHelp"))->trigger();

    w->ButtonGelAnalyze()->click();
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    shots::save(w, QStringLiteral("gel-results"));
    shootMenu(w, "mnuGelOptions", QStringLiteral("gel-options-menu-stage30"));
    script.onModal(shots::page(QStringLiteral("gelhelp-HelpToolsResults")));
    w->ButtonResultsHelp_ClickMethod();
    // The relative mobility column's heading: its question answered Yes opens the page.
    script.answer(6, QStringLiteral("Relative Mobility"));
    script.onModal(shots::messagePage("gelmsg-", "GelRelativeMobility"));
    w->GridGelResults_HeaderPressed(w->GridGelResults(), w->iResultsColumnRelMobility);

    script.answer(6, QStringLiteral("Go Back to Segment Drawing"));
    w->ButtonResultsBack_ClickMethod();
    w->PanelGelToolsDraw()->RadioButtonDrawClone()->click();
    shots::save(w, QStringLiteral("gel-drawing-clone"));
}

// Lanes on a gaussian gel: the density profile of the first lane and the peak-find page.
TEST_F(GelShots, DensityStage)
{
    SHOTS_NEED_A_DISPLAY();
    using namespace geldensitygels;
    const std::vector<std::vector<GaussBand>> lanes = {
        {{70, 4, 900}, {150, 4, 300}}, {{90, 3, 500}, {180, 5, 1500}}, {{60, 4, 700}}};
    formGel* w = open(gaussianGel(lanes, [](int) { return 20.0; }), 1,
                      [](PanelGelSetupOptionsx* p) { p->RadioButtonLaneDrawing1()->click(); });
    ASSERT_TRUE(w);
    for (int l = 0; l < 3; ++l)
        drawBox(w, {kLaneLeft[l], kTop}, {kLaneLeft[l] + kLaneWidth, kBottom});
    w->ButtonGelAnalyze()->click();
    EXPECT_EQ(modGel::iGelProgressFlag, 20);
    shots::save(w, QStringLiteral("gel-density"));
    script.onModal(shots::messagePage("gelmsg-", "GelDensityAutoFind"));
    w->ButtonDensityFind_ClickMethod();
}

// The ACGT sequence mode: four lanes drawn and lettered, Quantify and Continue over every
// lane, the results with the sequence strip; then the view zoomed with a distance measured.
TEST_F(GelShots, SequenceStripAndZoomedView)
{
    SHOTS_NEED_A_DISPLAY();
    modSettingsGel::iGelBoxColor = 12;
    formGel* w = open(sequenceGel(), 1, [](PanelGelSetupOptionsx* p) {
        p->RadioButtonLaneDrawing1()->click();
        p->RadioButtonSequenceMode2()->click();
    });
    ASSERT_TRUE(w);
    const char* letters[] = {"A", "C", "G", "T"};
    for (int k = 0; k < 4; ++k) {
        // Each lane drawn asks for its letter.
        const QString letter = QLatin1String(letters[k]);
        script.onModal([k, letter](QWidget* page) {
            if (k == 0)
                shots::messagePage("gelmsg-", "GelSequenceName")(page);
            auto* p = qobject_cast<formGelMessages*>(page)->PanelGelSequenceName();
            p->letterButton(letter)->click();
        });
        drawBox(w, {kSequenceLanes[k].left - 4, 20}, {kSequenceLanes[k].left + 44, 160});
    }
    w->ButtonGelAnalyze()->click();
    EXPECT_EQ(modGel::iGelProgressFlag, 20);
    script.answer(1, QStringLiteral("Sequence Info"));  // bands of two lanes at one row
    quantifyAll(w);
    EXPECT_EQ(modGel::iGelProgressFlag, 30);
    shots::save(w, QStringLiteral("gel-sequence"));

    w->MenuItem(QStringLiteral("mnusubGelView4"))->trigger();
    w->MenuItem(QStringLiteral("mnuGelDistanceMeasuringTool"))->trigger();
    drawRegion(w, QRect(QPoint(40, 30), QPoint(60, 52)));
    shots::save(w, QStringLiteral("gel-sequence-zoomed"));
}

// The setup pages as a new gel opens: the mode page with the help of one mode, and the
// options page of each kind of analysis with clone drawing picked, one group's help too;
// Cancel leaves each opening.
TEST_F(GelShots, SetupPages)
{
    SHOTS_NEED_A_DISPLAY();
    for (int kind = 1; kind <= 3; ++kind) {
        script.openFile(save(plainGel(), QStringLiteral("gel.png")));
        onSetup("GelSetupMode", [this, kind](formGelSetup* w) {
            PanelGelSetupModex* p = w->PanelGelSetupMode();
            if (kind == 1) {
                shots::save(w, QStringLiteral("gelsetup-mode"));
                // The help spot of the negative segments.
                shots::pageOutOfTurn(script, "formGelHelp", QStringLiteral("gelhelp-HelpModeB4"),
                                     [p] { p->Event_MouseDown(415, 317); });
            }
            p->ButtonGelSetupMode_MouseDown(p->ModeButton(2 * kind - 1), 1, 1);
            p->ButtonGelSetupModeOK_MouseDown(p->ButtonGelSetupModeOK(), 1, 1);
        });
        onSetup("GelSetupOptions", [this, kind](formGelSetup* w) {
            PanelGelSetupOptionsx* p = w->PanelGelSetupOptions();
            if (kind == 1)
                p->RadioButtonLaneDrawing2()->click();
            else if (kind == 3)
                p->RadioButtonSegmentDrawing2()->click();
            shots::save(w, QStringLiteral("gelsetup-options-mode%1").arg(kind));
            if (kind == 2) {
                shots::pageOutOfTurn(script, "formGelHelp", QStringLiteral("gelhelp-HelpOptionsBackgroundCorrection"),
                          [p] { p->ButtonBackgroundCorrectionHelp()->click(); });
            }
            p->ButtonGelSetupOptionsCancel()->click();
        });
        formGel::instance();
        EXPECT_EQ(modGeneral::iCancelFlag, 1);
        EXPECT_TRUE(waitGone());
    }
}

// Ctrl+Q typed on the display (sent by xdotool) to the gel general help opened from the
// toolbar while lanes are drawn: says whether it closed the help; it never ends the program.
// (At the density profile the toolbar's Help does nothing and the menu item is off.)
TEST_F(GelShots, QuitShortcutFromTheKeyboard)
{
    SHOTS_NEED_A_DISPLAY();
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quit = true; });
    formGel* w = open(plainGel(), 1);
    ASSERT_TRUE(w);
    script.onModal([](QWidget* page) {
        QPointer<QWidget> help(page);
        if (!shots::showUp(help))
            return;
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+q")});
        const bool closed = App::WaitUntil([&] { return !help || !help->isVisible(); }, 4000);
        std::printf("  Ctrl+Q on the general help: %s\n", closed ? "closed it" : "left it open");
        std::fflush(stdout);
    });
    w->tbrGel_Action(w->tbrGel(), gelmenutest::tool(w, "tbrGelAnalysisHelp"));
    EXPECT_FALSE(quit);
}
