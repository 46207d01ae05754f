// Shots of the gel analyser: the window at each stage with its toolbar, strips and tool
// panels, the Options menu, the setup pages and every message page.
#include <QMenu>

#include "Shots.h"
#include "gel/GelDensityStageTest.h"
#include "gel/GelMessagesTest.h"
#include "gel/GelPanels.h"
#include "gel/GelSetupTest.h"
#include "gel/messages/formGelMessages.h"

// The drawing stage in both drawing modes, with the toolbar, the clone bar and the
// grey strip beside the picture; then the Options menu at the drawing and results stages.
TEST_F(GelWindowTest, DrawingStage)
{
    SHOTS_NEED_A_DISPLAY();
    formGel* w = openGel(gelimages::threeBands());
    w->show();
    modGel::iGelDrawMethod = 1;
    makeBox(w, 30, 50, 70, 150, QStringLiteral("A1"));
    shots::save(w, QStringLiteral("gel-drawing-standard"));
    w->mnuGelCloneDrawingModeMethod();
    shots::save(w, QStringLiteral("gel-drawing-clone"));
    for (int stage : {0, 30}) {
        modGel::iGelProgressFlag = stage;
        w->GelMenuCheck();
        QMenu* options = w->MenuItem(QStringLiteral("mnuGelOptions"))->menu();
        shots::saveWithPopup(w, [&] { options->popup(w->mapToGlobal(QPoint(10, 10))); return options; },
                             QStringLiteral("gel-options-menu-stage%1").arg(stage));
        options->hide();
    }
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, ResultsStage)
{
    SHOTS_NEED_A_DISPLAY();
    formGel* w = openGel(gelimages::threeBands());
    w->show();
    makeBox(w, 30, 50, 70, 150, QStringLiteral("A1"));
    makeBox(w, 100, 50, 140, 150, QStringLiteral("B1"));
    makeBox(w, 170, 50, 210, 150, QStringLiteral("C1"));
    w->ButtonGelAnalyze()->click();
    shots::save(w, QStringLiteral("gel-results"));
}

TEST_F(GelDensityStageTest, DensityStage)
{
    SHOTS_NEED_A_DISPLAY();
    using geldensitygels::gaussianGel;
    const std::vector<std::vector<geldensitygels::GaussBand>> lanes = {
        {{70, 4, 900}, {150, 4, 300}}, {{90, 3, 500}, {180, 5, 1500}}, {{60, 4, 700}}};
    formGel* w = analyze(gaussianGel(lanes, [](int) { return 20.0; }), 3);
    w->show();
    shots::save(w, QStringLiteral("gel-density"));
}

TEST_F(GelSetupTest, SetupPages)
{
    SHOTS_NEED_A_DISPLAY();
    formGelSetup* w = open("GelSetupMode");
    shots::save(w, QStringLiteral("gelsetup-mode"));
    delete w;
    for (int mode = 1; mode <= 3; ++mode) {
        modSettingsGel::iGelDrawMethodLane = 2;
        modSettingsGel::iGelDrawMethodDotBlot = 2;
        w = openOptions(mode);
        shots::save(w, QStringLiteral("gelsetup-options-mode%1").arg(mode));
        delete w;
    }
}

TEST_F(GelMessagesTest, MessagePages)
{
    SHOTS_NEED_A_DISPLAY();
    for (const char* page : {"GelEditSegValues", "GelSequenceName", "GelSlideSegBoxes", "GelSetColors",
                             "GelRelativeMobility", "GelDensityAutoFind"}) {
        formGelMessages* w = openShown(QString::fromLatin1(page));
        shots::save(w, QStringLiteral("gelmsg-%1").arg(QString::fromLatin1(page)));
        w->TimerFormClose()->stop();
        delete w;
    }
}

// The sequence stage: lettered boxes in four lanes, the sequence strip beside the picture,
// then the view zoomed with a distance line drawn.
TEST_F(GelWindowTest, SequenceStripAndZoomedView)
{
    SHOTS_NEED_A_DISPLAY();
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    modSettingsGel::iGelScanDirection = 1;
    modSettingsGel::iGelBoxColor = 12;
    modSettingsGel::iGelDistanceUnit = 1;
    std::vector<gelimages::Band> bands;
    const int lanesX[4] = {40, 110, 180, 250};
    const int rows[][4] = {{30, 0, 0, 0}, {0, 52, 0, 0}, {0, 0, 74, 0}, {96, 0, 0, 96}, {0, 0, 0, 118}, {0, 140, 0, 0}};
    for (const auto& r : rows)
        for (int k = 0; k < 4; ++k)
            if (r[k])
                bands.push_back({QRect(lanesX[k], r[k], 40, 6), QColor(50, 50, 50)});
    formGel* w = openGel(gelimages::gel(320, 200, QColor(230, 230, 230), bands));
    w->show();
    const char* letters[4] = {"A", "C", "G", "T"};
    for (int k = 0; k < 4; ++k)
        w->cAGCTLeftToRightString[k + 1] = QLatin1String(letters[k]);
    int seg = 0;
    for (const auto& r : rows)
        for (int k = 0; k < 4; ++k)
            if (r[k]) {
                makeBox(w, lanesX[k] - 2, r[k] - 3, lanesX[k] + 42, r[k] + 9,
                        QLatin1String(letters[k]) + QString::number(++seg));
                modGel::sSegYPosition[seg] = r[k] + 3;
            }
    modGel::iGelProgressFlag = 30;
    w->PBDrawMain();
    shots::save(w, QStringLiteral("gel-sequence"));
    modGel::iGelProgressFlag = 0;
    w->mnuGelSetMainImageViewMethod(4);
    modGel::iGelProgressFlag = 30;
    w->PBDrawMain();
    modGeneral::imVX = 60;
    modGeneral::imVY = 33;
    modGel::iGelProgressFlag = 0;
    w->IMMoveWithCrosshair();
    modGel::iGelProgressFlag = 30;
    w->imVXTemp = 40;
    w->imVYTemp = 30;
    modGeneral::imVX = 60;
    modGeneral::imVY = 52;
    w->shapeDistance.visible = true;
    w->DrawDistanceLine();
    w->ScrollBarVertical()->setValue(40);
    shots::save(w, QStringLiteral("gel-sequence-zoomed"));
    modGel::iGelProgressFlag = 0;
}
