// The embedded panels inside the gel window: presses on the tool panels' buttons
// reach their commands, the density toolbar's two-state buttons through Quantify,
// Continue and Undo, the lane markers, the drag filter of the density graph, the
// distance units, the sequence strip's message and the results message.
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "app/formMain.h"
#include "common/App.h"
#include "common/modMenuVariables.h"
#include "gel/GelPanels.h"
#include "resources/Pictures.h"

namespace {

// A press and release of button on w, as the platform delivers them.
void press(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF at(2, 2);
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &up);
}

const QChar CR(13);

} // namespace

class GelPanelsWindowTest : public GelWindowTest {
protected:
    // Two lanes measured far enough to stand in the density stage on lane 1.
    formGel* densityStage()
    {
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelBoxColor = 12;
        formGel* w = openGel(plainGel());
        makeBox(w, 20, 10, 60, 240, QStringLiteral("A"));
        makeBox(w, 100, 10, 140, 240, QStringLiteral("B"));
        modGel::iTempGelNum = modGel::iGelNum;
        w->PanelDensityBottom()->CreateDensityBottomRectangles();
        w->DSResultsLanesDensity();
        return w;
    }
};

TEST_F(GelPanelsWindowTest, DensityToolbarPressesRunTheirCommands)
{
    formGel* w = densityStage();
    PanelGelToolsDensityx* t = w->PanelGelToolsDensity();
    struct Row {
        const char* button;
        Qt::MouseButton mouse;
        std::function<void()> script;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"ButtonDensityFind", Qt::LeftButton, [&] { script.onModal([](QWidget*) {}); },
         [&] {
             EXPECT_EQ(script.log().back().title, QStringLiteral("formGelMessages"));
             EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("GelDensityAutoFind"));
         }},
        // A contextual click on a picture button runs the same command.
        {"ButtonDensitySaveXY", Qt::RightButton, [&] { script.onModal([](QWidget*) {}).saveFile(QString()); },
         [&] {
             EXPECT_EQ(script.log()[script.log().size() - 2].title, QStringLiteral("formSave"));
             EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("SaveGelDensity"));
         }},
        {"ButtonDensityCopyScreen", Qt::LeftButton, [&] { script.answer(1, QStringLiteral("Screen Image")); },
         [&] { EXPECT_FALSE(script.clipboardPicture.isNull()); }},
        {"ButtonDensityHelp", Qt::LeftButton, [&] { script.onModal([](QWidget*) {}); },
         [&] {
             EXPECT_EQ(script.log().back().title, QStringLiteral("formGelHelp"));
             EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpToolsDensityGeneral"));
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        r.script();
        const size_t before = script.log().size();
        press(t->Control(QString::fromLatin1(r.button)), r.mouse);
        EXPECT_GT(script.log().size(), before);
        EXPECT_EQ(script.pending(), 0);
        r.check();
    }
    // While Resolve Peaks waits for its key the help shows its own page; a relayout while the
    // page is up (the resize timer, late on a busy machine) redraws the overlays it made. Esc
    // ends the wait.
    const size_t messages = script.messages().size();
    script.onModal([&](QWidget*) { w->PBDrawMain(); });
    ASSERT_TRUE(resolve(w, [&](formGel* g) {
        press(t->ButtonDensityHelp());
        EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpToolsDensityResolve"));
        g->Event_KeyDown(QString(QChar(27)));
    }));
    EXPECT_FALSE(w->bDensityResolveFlag);
    EXPECT_EQ(script.messages().size(), messages);
    // A disabled button takes no press.
    t->ButtonDensityFind()->setEnabled(false);
    const size_t before = script.log().size();
    press(t->ButtonDensityFind());
    EXPECT_EQ(script.log().size(), before);
}

TEST_F(GelPanelsWindowTest, SmoothingReadsNoFurtherThanTheLaneHoldsSamples)
{
    formGel* w = densityStage();
    // Entered before measuring: the lane has no profile at all.
    w->iSegBoxIndex = 2;
    w->DSDensitySmooth();
    EXPECT_EQ(w->iDensitySmoothVar, 0);
    // A count beyond the lane's own arrays: only what they hold is smoothed.
    // (30 samples: too few to smooth, so they come through as they are.)
    w->sDensityLaneX.assign(3, std::vector<float>(31));
    w->sDensityLaneY.assign(3, std::vector<float>(31));
    for (int k = 1; k <= 30; ++k) {
        w->sDensityLaneX[1][size_t(k)] = float(k);
        w->sDensityLaneY[1][size_t(k)] = float(k % 7);
    }
    w->iDensityLaneN.assign(3, 0);
    w->iDensityLaneN[1] = 4000;
    w->iSegBoxIndex = 1;
    w->DSDensitySmooth();
    EXPECT_EQ(w->iDensitySmoothVar, 30);
    EXPECT_EQ(w->sDensityTempLaneX[30], 30.0f);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(GelPanelsWindowTest, QuantifyContinueAndUndoTurnTheTwoStateButtons)
{
    formGel* w = densityStage();
    PanelGelToolsDensityx* t = w->PanelGelToolsDensity();
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    ASSERT_EQ(w->iSegBoxIndex, 1);
    EXPECT_EQ(t->LabelDensityLaneNumber()->text(), QStringLiteral("1"));
    auto expectOpen = [&](bool open) {
        EXPECT_EQ(t->ButtonDensityStep()->showsPicture(w->ImageDensityStep()->backdrop()), open);
        EXPECT_EQ(t->ButtonDensityStep()->showsPicture(w->ImageDensityUndo()->backdrop()), !open);
        EXPECT_EQ(t->ButtonDensityQuantify()->showsPicture(w->ImageDensityQuantify()->backdrop()), open);
        EXPECT_EQ(t->ButtonDensityQuantify()->showsPicture(w->ImageDensityContinue()->backdrop()), !open);
        for (Canvas* b : t->EditingButtons())
            EXPECT_EQ(b->isHidden(), !open) << b->objectName().toStdString();
    };
    expectOpen(true);
    press(t->ButtonDensityQuantify());  // Quantify
    expectOpen(false);
    EXPECT_EQ(t->LabelDensityLaneNumber()->text(), QStringLiteral("1"));
    press(t->ButtonDensityStep());  // Undo: the same lane, open again
    expectOpen(true);
    EXPECT_EQ(w->iSegBoxIndex, 1);
    press(t->ButtonDensityQuantify());
    press(t->ButtonDensityQuantify());  // Continue: the next lane, open
    expectOpen(true);
    EXPECT_EQ(w->iSegBoxIndex, 2);
    EXPECT_EQ(t->LabelDensityLaneNumber()->text(), QStringLiteral("2"));
    // The markers follow the current lane: bold and full colour, the other faint.
    PanelDensityBottomx* b = w->PanelDensityBottom();
    EXPECT_EQ(b->RectangleShapeDensityBottom[2].borderWidth, 2);
    EXPECT_EQ(b->RectangleShapeDensityBottom[2].border, QColor(255, 0, 0));
    EXPECT_EQ(b->RectangleShapeDensityBottom[1].borderWidth, 1);
    EXPECT_EQ(b->RectangleShapeDensityBottom[1].border, QColor(255, 0, 0, 63));
    // Step goes back a lane, and from lane 1 back to drawing boxes.
    press(t->ButtonDensityStep());
    EXPECT_EQ(w->iSegBoxIndex, 1);
    press(t->ButtonDensityStep());
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_TRUE(static_cast<QWidget*>(t)->isHidden());
    EXPECT_FALSE(static_cast<QWidget*>(w->PanelGelToolsDraw())->isHidden());
    EXPECT_FALSE(b->RectangleShapeDensityBottom.isLive(1));
    EXPECT_FALSE(b->RectangleShapeDensityBottom.isLive(2));
}

TEST_F(GelPanelsWindowTest, LaneMarkersArePlacedOverTheirLanesOnTheStrip)
{
    formGel* w = densityStage();
    PanelDensityBottomx* b = w->PanelDensityBottom();
    const ShapeArray& m = b->RectangleShapeDensityBottom;
    EXPECT_TRUE(m.isLive(1) && m.isLive(2));
    EXPECT_FALSE(m.isLive(3));
    EXPECT_FALSE(m[1].enabled);
    EXPECT_TRUE(m[1].transparentFill);
    const QSize canvas = b->PictureBoxDensityBottom()->size();
    const QPoint origin = rootRect(b, b->PictureBoxDensityBottom()).topLeft();
    for (int j = 1; j <= 2; ++j) {
        const QRect want = gelpanels::BottomMarkerRect(modGel::iGelBoxLeft[j], modGel::iGelBoxTop[j],
                                                       modGel::iGelBoxRight[j], modGel::iGelBoxBottom[j], 299, 250,
                                                       canvas.width(), canvas.height());
        EXPECT_EQ(m[size_t(j)].rect(), want.translated(origin)) << j;
        EXPECT_TRUE(m[size_t(j)].visible);
    }
    EXPECT_EQ(m[1].borderWidth, 2);
    // Without boxes no marker is made, and nothing fails.
    w->DeleteDensityBottomRectangles(1);
    w->DeleteDensityBottomRectangles(2);
    modGel::iGelNum = 0;
    EXPECT_TRUE(b->CreateDensityBottomRectangles());
    EXPECT_FALSE(m.isLive(1));
}

TEST_F(GelPanelsWindowTest, PeakShapesAreMadeClosedAndMadeAgainAndDragsAtTheSamePlaceAreDropped)
{
    formGel* w = densityStage();
    PanelDensityMainx* d = w->PanelDensityMain();
    PanelDensitySidex* s = w->PanelDensitySide();
    ASSERT_TRUE(d->CreateDensityShapes(1));
    ASSERT_TRUE(s->CreateDensityShapesSide(1));
    // Hidden, lines and boxes disabled, the dividers light grey, the handles see-through.
    EXPECT_FALSE(d->LineShapeDensityBaseline[1].visible);
    EXPECT_FALSE(d->RectangleShapeDensityDragBox1[1].enabled);
    EXPECT_EQ(d->LineShapeDensityDragVertical2[1].border, QColor(200, 200, 200));
    EXPECT_TRUE(d->RectangleShapeDensityDragBox2[1].transparentFill);
    EXPECT_EQ(d->LabelDensityPeakArea[1].text, QStringLiteral("Peak Sum Array"));
    EXPECT_TRUE(s->RectangleShapeDensitySide[1].transparentFill);
    w->DeleteDensityShapes(1);
    EXPECT_FALSE(d->LineShapeDensityBaseline.isLive(1));
    EXPECT_FALSE(s->LabelDensitySide.isLive(1));
    w->DeleteDensityShapes(1);  // a second close is no error
    w->DeleteDensityShapes(77);
    EXPECT_TRUE(script.messages().empty());
    ASSERT_TRUE(d->CreateDensityShapes(1));
    ASSERT_TRUE(s->CreateDensityShapesSide(1));
    // Past the last peak nothing is made and the caller is told; no error message.
    EXPECT_FALSE(d->CreateDensityShapes(2002));
    EXPECT_FALSE(s->CreateDensityShapesSide(2002));
    EXPECT_TRUE(script.messages().empty());

    // Overlays: a column of three at the graph's left margin, removed without a trace.
    w->bDensityBoxMovedFlag[2] = true;
    d->CreateDensityShapesResolve();
    const QPoint g = d->PictureBoxDensityMain()->pos();
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(d->PictureBoxDensityResolve[size_t(k)].rect(), QRect(g.x() + 2, g.y() + 33 * (k - 1), 30, 30));
    EXPECT_FALSE(w->bDensityBoxMovedFlag[2]);
    d->DeleteDensityShapesResolve();
    d->DeleteDensityShapesResolve();  // removing missing overlays strands nothing
    for (int k = 0; k <= 4; ++k)
        EXPECT_FALSE(d->PictureBoxDensityResolve.isLive(k));

    // The drag filter: peak 1's left baseline end is held, on a graph 300 pixels wide.
    w->iPeakCount = 1;
    w->iDensityGraphWidth = 300;
    w->sGelXmin = 0;
    w->sGelXdif = 300;
    GelShape& base = d->LineShapeDensityBaseline[1];
    base.x2 = g.x() + 200;
    base.y2 = g.y() + 50;
    base.x1 = base.y1 = -50;
    w->cDensityDragVar = QStringLiteral("11");
    w->iMouseButton = 1;
    d->PictureBoxDensityMain_MouseDrag(0, 0);  // a first drag at (0, 0) is dropped
    EXPECT_EQ(base.x1, -50);
    d->PictureBoxDensityMain_MouseDrag(15, 6);
    EXPECT_EQ(QPoint(base.x1, base.y1), QPoint(15, 6) + g);
    d->PictureBoxDensityMain_MouseDown(15, 6);  // grabs the end again; does not forget the last drag
    EXPECT_EQ(w->iMouseButton, 1);
    EXPECT_EQ(w->cDensityDragVar, QStringLiteral("11"));
    base.x1 = -50;
    d->PictureBoxDensityMain_MouseDrag(15, 6);  // same place: dropped
    EXPECT_EQ(base.x1, -50);
    d->PictureBoxDensityMain_MouseMove(15, 6);  // plain moves always reach the window
    EXPECT_EQ(base.x1, 15 + g.x());
    d->PictureBoxDensityMain_MouseUp(15, 6);
    EXPECT_EQ(w->iMouseButton, 0);
    EXPECT_TRUE(w->cDensityDragVar.isEmpty());

    // A contextual press is told apart before the window's method runs: a waiting
    // peak command records it as such, with the press's place.
    for (const auto& [mouse, flag] : {std::pair{Qt::RightButton, 3}, {Qt::LeftButton, 2}}) {
        w->iDensityClickFlag = 1;
        press(d->PictureBoxDensityMain(), mouse);
        EXPECT_EQ(w->iDensityClickFlag, flag);
        EXPECT_EQ(modXY::iTXA, 2);
    }
    // A release on the side strip ends the press through the graph's release.
    w->iMouseButton = 1;
    s->PictureBoxDensitySide_MouseUp(1, 1);
    EXPECT_EQ(w->iMouseButton, 0);
    // Leaving the graph puts the standard pointer back for the whole program.
    formGel::SetAppCursor(Qt::SizeAllCursor);
    d->PictureBoxDensityMain_MouseExit();
    EXPECT_EQ(formGel::AppCursor(), Qt::ArrowCursor);
    // A control lifted to the front once is not lifted again.
    QWidget* title = d->LabelDensityTitlePeak();
    d->myBringToFront(title, d);
    EXPECT_EQ(d->children().last(), title);
    d->RectangleDensityMain()->raise();
    d->myBringToFront(title, d);
    EXPECT_NE(d->children().last(), title);
}

TEST_F(GelPanelsWindowTest, ResultsToolbarPressesRunTheirCommands)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(plainGel());
    PanelGelToolsResultsx* r = w->PanelGelToolsResults();
    struct Row {
        const char* button;
        int answer;
        const char* title;
    };
    // No boxes: the copy, save and curve commands refuse with their own messages.
    const Row rows[] = {{"ButtonResultsSaveClip", 1, "Copy Gel Data Results"},
                        {"ButtonResultsSaveFile", 1, "Save Gel Data Results"},
                        {"ButtonResultsConcent", 1, "Show Concentration Curve"},
                        {"ButtonResultsMW", 1, "Show Molecular Weight Curve"},
                        {"ButtonResultsBack", 2, "Go Back to Density Profile"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        script.answer(row.answer, QString::fromLatin1(row.title));
        press(r->Control(QString::fromLatin1(row.button)), Qt::RightButton);
        EXPECT_EQ(script.messages().back().title, QString::fromLatin1(row.title));
    }
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("There are currently No Gel Data Results to Copy."));
    press(r->ButtonResultsExpand());
    EXPECT_TRUE(w->bExpandGridResultsFlag);
    EXPECT_TRUE(r->ButtonResultsExpand()->showsPicture(Pictures::btnGelResultsReduce()));
    script.onModal([](QWidget*) {});
    press(r->ButtonResultsHelp());
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpToolsResults"));
    EXPECT_EQ(script.pending(), 0);

    // The results stage's refresh: a shown curve leaves only its own button.
    modGel::iGelProgressFlag = 30;
    w->iGelCalibrationCurveFlag = 2;
    w->SetToolbarControlValues();
    for (QWidget* b : std::initializer_list<QWidget*>{r->ButtonResultsSaveClip(), r->ButtonResultsConcent(),
                                                      r->ButtonResultsBack(), r->ButtonResultsHelp()})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(r->ButtonResultsMW()->isHidden());
    EXPECT_TRUE(r->ButtonResultsMW()->showsPicture(Pictures::btnGelResultsMW2()));
    w->iGelCalibrationCurveFlag = 0;
    modGel::bNormalizeFlag = true;
    w->SetToolbarControlValues();
    EXPECT_FALSE(r->ButtonResultsBack()->isHidden());
    EXPECT_TRUE(r->ButtonResultsMW()->showsPicture(Pictures::btnGelResultsMW()));
    EXPECT_TRUE(r->ButtonResultsNormalize()->showsPicture(Pictures::btnGelResultsNormalize2()));
    modGel::bNormalizeFlag = false;
}

TEST_F(GelPanelsWindowTest, ResultsMessageFollowsTheCalibrationCurve)
{
    formGel* w = openGel(plainGel());
    QLabel* label = w->PanelGelMessageResults()->LabelGelMessageResults();
    EXPECT_EQ(label->text(), QStringLiteral("Message Text:"));
    const struct {
        int flag;
        QString text;
    } rows[] = {
        {0, QStringLiteral("Results:") + CR + CR + QStringLiteral("Click on the Results Grid") + CR
                + QStringLiteral("column headings for information regarding each gel column.")},
        {1, QStringLiteral("To enter Concentration Values:") + CR + CR
                + QStringLiteral("Double click in the Concentration column for the segment of known Concentration.")
                + CR + CR + QStringLiteral("Entered values will be indicated by an asterisk (*).")},
        {7, QString()},  // no such view: the text stays
        {2, QStringLiteral("To enter Molecular Weight Values:") + CR + CR
                + QStringLiteral("Double click in the Molecular Weight column for the segment of known Molecular "
                                 "Weight.")
                + CR + CR + QStringLiteral("Entered values will be indicated by an asterisk (*).")},
    };
    QString last = label->text();
    for (const auto& r : rows) {
        w->iGelCalibrationCurveFlag = r.flag;
        w->ShowResultsMessage();
        EXPECT_EQ(label->text(), r.text.isEmpty() ? last : r.text) << r.flag;
        last = label->text();
    }
}

TEST_F(GelPanelsWindowTest, SequenceStripExplainsWhereTheSequenceIs)
{
    formGel* w = openGel(plainGel());
    Canvas* strip = w->PanelACGT()->PictureBoxACGT();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        script.answer(1, QStringLiteral("Sequence Info"));
        modGeneral::iMessageButton = 0;
        press(strip, b);
        EXPECT_EQ(modGeneral::iMessageButton, 1);
    }
    ASSERT_EQ(script.messages().size(), 2u);
    const auto& m = script.messages().back();
    EXPECT_EQ(m.text, QStringLiteral("The ACGT Sequence is displayed at the bottom of the Results grid.") + CR + CR
                          + QStringLiteral("The Sequence data can be saved by selecting Save to Clipboard or Save to "
                                           "File in the Results toolbar."));
    EXPECT_EQ(m.code, 64);
}

TEST_F(GelPanelsWindowTest, DistanceUnitsShowTheResolutionAndFallBackToPixelsWithoutOne)
{
    // The stored unit survives building the toolbar and is shown after the opening.
    modSettingsGel::iGelDistanceUnit = 3;
    formGel* w = openGel(plainGel());
    PanelGelToolsDistancex* p = w->PanelGelToolsDistance();
    QComboBox* units = p->ComboBoxDistanceUnit();
    EXPECT_EQ(modSettingsGel::iGelDistanceUnit, 3);
    EXPECT_EQ(units->currentText(), QStringLiteral("cm"));

    // With the tool on, a measurement of 300 pixels across and 150 down.
    w->mnuGelDistanceMeasuringToolMethod();
    ASSERT_TRUE(w->bDistanceMeasureFlag);
    w->imVXTemp = 0, w->imVYTemp = 0;
    modGeneral::imVX = 300, modGeneral::imVY = 150;
    const struct {
        int h, v, row;
        const char* label;
        const char* x;
        const char* y;
        const char* z;
    } rows[] = {
        {300, 300, 1, "@ 300 x 300 pixels/inch", "1", "0,5", nullptr},
        {300, 300, 2, "@ 300 x 300 pixels/inch", "2,54", "1,27", nullptr},
        {72, 72, 1, "@ 72 x 72 pixels/inch", nullptr, nullptr, nullptr},
        {300, 150, 1, "@ 300 x 150 pixels/inch", "1", "1", "n/a"},
        {300, 150, 0, "", "300", "150", nullptr},
    };
    modGeneral::iNumberFormat = 1;  // a decimal comma
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        w->iHorizontalResolution = r.h;
        w->iVerticalResolution = r.v;
        units->setCurrentIndex(r.row == 0 ? 1 : 0);  // from another row, so the choice is a change
        units->setCurrentIndex(r.row);
        EXPECT_EQ(modSettingsGel::iGelDistanceUnit, r.row + 1);
        EXPECT_EQ(p->LabelDistanceUnit2()->text(), QString::fromLatin1(r.label));
        const double textWidth = QFontMetricsF(p->LabelDistanceUnit2()->font())
                                     .horizontalAdvance(p->LabelDistanceUnit2()->text());
        EXPECT_EQ(p->LabelDistanceUnit2()->width(), int(std::ceil(textWidth)) + 1);
        if (r.x)
            EXPECT_EQ(p->LabelDistanceXValue()->text(), QString::fromLatin1(r.x));
        if (r.y)
            EXPECT_EQ(p->LabelDistanceYValue()->text(), QString::fromLatin1(r.y));
        if (r.z)
            EXPECT_EQ(p->LabelDistanceZValue()->text(), QString::fromLatin1(r.z));
    }
    modGeneral::iNumberFormat = 0;
    EXPECT_TRUE(script.messages().empty());

    // No resolution: one message, and pixels it is.
    w->iHorizontalResolution = 0;
    script.answer(1, QStringLiteral("DPI Setting"));
    units->setCurrentIndex(1);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, QStringLiteral("Unable to extract dpi settings from image. Distance "
                                                        "measuring units can only be set to Pixels"));
    EXPECT_EQ(modSettingsGel::iGelDistanceUnit, 1);
    EXPECT_EQ(units->currentText(), QStringLiteral("pixels"));
    EXPECT_TRUE(p->LabelDistanceUnit2()->text().isEmpty());
    EXPECT_EQ(p->LabelDistanceUnit2()->width(), 1);

    // Copy puts the heading and the read-outs on the clipboard.
    press(p->ButtonDistanceCopy());
    EXPECT_EQ(script.clipboard, QStringLiteral("pixels (x,y,z)\t300\t150\t") + p->LabelDistanceZValue()->text() + CR);

    // The close icon switches the tool off: read-outs back to "0", the strip hidden.
    EXPECT_FALSE(static_cast<QWidget*>(p)->isHidden());
    press(p->ButtonDistanceClose(), Qt::RightButton);
    EXPECT_FALSE(w->bDistanceMeasureFlag);
    EXPECT_TRUE(static_cast<QWidget*>(p)->isHidden());
    EXPECT_EQ(p->LabelDistanceXValue()->text(), QStringLiteral("0"));
}

TEST_F(GelPanelsWindowTest, DensityGraphIsLaidOutRoundItsCanvasAndFollowsThePanel)
{
    formGel* w = openGel(plainGel());
    PanelDensityMainx* d = w->PanelDensityMain();
    QWidget* panel = d;
    const int PW = panel->width(), PH = panel->height();
    const int W = PW - 95, H = PH - 85;
    const struct {
        QWidget* c;
        QRect r;
    } rows[] = {
        {d->PictureBoxDensityMain(), {80, 25, W, H}},
        {d->RectangleDensityMain(), {79, 24, W + 2, H + 2}},
        {d->PictureBoxDensityLabel(), {80, 25 - 19 - 1, W, 19}},
        {d->PictureBoxMolWeightLabel(), {80, 5, W, 19}},
        {d->LabelDensityYmax(), {0, 30, 80, 30}},
        {d->LabelDensityYmin(), {0, 25 + H - 35, 80, 30}},
        {d->LabelDensityXmin(), {85, 25 + H + 1, 100, 15}},
        {d->LabelDensityXmax(), {80 + W - 105, 25 + H + 1, 100, 15}},
        {d->LabelCalibrationCurveX(), {230, 25 + H, W - 300, 15}},
        {d->PictureBoxDensityPeakLabels(), {80, 25 + H + 16, W, 21}},
        {d->LabelDensityTitleArea(), {0, 25 + H + 38, 80, 21}},
        {d->PictureBoxCalibrationCurveLegend(), {80, 25 + H + 27, W, 10}},
        {d->LabelCalibrationCurveFX(), {80, 25 + H + 42, W, 16}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.c->geometry(), r.r) << r.c->objectName().toStdString();
    // The area strip ends 1 pixel above the panel's bottom edge.
    EXPECT_EQ(d->PictureBoxDensityAreaLabels()->geometry().bottom(), PH - 2);
    // A lower panel: the graph shrinks, the rows under it follow the bottom edge, Ymax stays.
    w->show();
    panel->show();
    panel->resize(PW, PH - 40);
    EXPECT_EQ(d->PictureBoxDensityMain()->geometry(), QRect(80, 25, W, H - 40));
    EXPECT_EQ(d->LabelDensityYmax()->geometry(), QRect(0, 30, 80, 30));
    EXPECT_EQ(d->PictureBoxDensityPeakLabels()->geometry(), QRect(80, 25 + H - 40 + 16, W, 21));
    EXPECT_EQ(d->LabelDensityXmax()->geometry(), QRect(80 + W - 105, 25 + H - 40 + 1, 100, 15));
}

TEST_F(GelPanelsWindowTest, FromArrowsStopAtTheFirstAndLastBox)
{
    modSettingsGel::iGelScanMode = 2;
    formGel* w = openGel(plainGel());
    PanelGelToolsDrawx* p = w->PanelGelToolsDraw();
    modGel::iGelDrawMethod = 2;
    w->SetToolbarControlValues();
    auto arrow = [&](const char* which) {
        p->NumericUpDownCloneFrom()->findChild<QToolButton*>(QString::fromLatin1(which))->click();
    };
    // No box yet: the number becomes 1 and the field shows box 1's stored name.
    modGel::cSegName[1] = QStringLiteral("first");
    w->iNumericUpDownCloneFrom = 5;
    arrow("Up");
    EXPECT_EQ(w->iNumericUpDownCloneFrom, 1);
    EXPECT_EQ(p->LabelNumericUpDownCloneFrom()->text(), QStringLiteral("first"));
    makeBox(w, 10, 10, 40, 40, QStringLiteral("S1"));
    makeBox(w, 60, 10, 90, 40, QStringLiteral("S2"));
    const struct {
        int from;
        const char* arrow;
        int want;
        const char* name;
    } rows[] = {{1, "Up", 1, "S1"}, {1, "Down", 2, "S2"}, {2, "Down", 2, "S2"}, {2, "Up", 1, "S1"}};
    for (const auto& r : rows) {
        w->iNumericUpDownCloneFrom = r.from;
        arrow(r.arrow);
        EXPECT_EQ(w->iNumericUpDownCloneFrom, r.want) << r.from << r.arrow;
        EXPECT_EQ(p->LabelNumericUpDownCloneFrom()->text(), QString::fromLatin1(r.name)) << r.from << r.arrow;
    }
    // Down at the last box selects it again.
    EXPECT_EQ(w->iSegBoxIndex, 1);
    // Standard drawing hides the arrows: nothing to reach.
    w->mnuGelStandardDrawingModeMethod();
    EXPECT_TRUE(p->NumericUpDownCloneFrom()->isHidden());
}
