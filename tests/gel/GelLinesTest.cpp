// The results' Y-position lines dragged through the window's mouse events, and the
// line end points kept across resizing steps (single lines, peak lines, box lines).
#include <QApplication>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "gel/GelPanels.h"

namespace {

// A 299 x 250 gel with two dark bands (shown at twice its size: point = 2 x pixel + shift).
QImage twoBandGel()
{
    return gelimages::gel(299, 250, QColor(230, 230, 230),
                          {{QRect(25, 60, 30, 8), QColor(40, 40, 40)}, {QRect(105, 90, 30, 8), QColor(60, 60, 60)}});
}

// The results stage as the measuring would leave it: boxes, Y positions, one
// results-grid row per box, the Y-position lines placed by the redraw.
void enterResults(formGel* w, const std::vector<QRect>& boxes, const std::vector<float>& ys)
{
    for (const QRect& r : boxes)
        GelWindowTest::makeBox(w, r.left(), r.top(), r.right(), r.bottom());
    for (size_t i = 0; i < ys.size(); ++i) {
        modGel::sSegYPosition[int(i) + 1] = ys[i];
        w->GridGelResults()->addRow(modGel::cSegName[int(i) + 1]);
    }
    modGel::iGelProgressFlag = 30;
    w->CreateYPositionLinesAll();
    w->ButtonGelAnalyze()->setEnabled(true);
    w->PBDrawMain();
}

// A resize by the user: the window's resizing events arrive from the event loop.
void resizeTo(formGel* w, int width, int height)
{
    // Each resizing step reaches the window as a resize event.
    const QSize old = w->size();
    w->SetBounds(40, 30, width, height);
    QResizeEvent step(w->size(), old);
    QCoreApplication::sendEvent(w, &step);
}

} // namespace

TEST_F(GelWindowTest, YPositionLineFollowsThePointerWithinItsBox)
{
    formGel* w = openGel(twoBandGel());
    ASSERT_EQ(modGeneral::iPanelHeight, 500);
    modSettingsGel::iGelScanDirection = 1;
    enterResults(w, {QRect(QPoint(20, 30), QPoint(60, 130)), QRect(QPoint(100, 30), QPoint(140, 130))}, {64, 94});
    w->iRelMobilityVar1 = 10;
    w->iRelMobilityVar2 = 210;
    Canvas* pb = w->PictureBoxGelMain();
    GelShape& line = w->LineShapeSegBox[1];
    const GelShape& other = w->LineShapeSegBox[2];
    const int otherY = other.y1;
    ASSERT_TRUE(line.visible);
    const int x = (line.x1 + line.x2) / 2;
    const GelShape& box = w->RectangleShapeSegBox[1];

    ASSERT_TRUE(w->PictureBoxGelMain_MouseDown(pb, x, line.y1 + 1));
    ASSERT_EQ(w->iDragYPositionIndex, 1);
    EXPECT_EQ(line.borderWidth, 2);

    // Down onto the lower band: row 90 of the image.
    const int y90 = w->ImageToPicture(0, 90).y() + w->iShiftPixelY;
    w->PictureBoxGelMain_MouseDrag(pb, x, y90);
    EXPECT_EQ(line.y1, y90);
    EXPECT_EQ(line.y2, y90);
    EXPECT_FLOAT_EQ(modGel::sSegYPosition[1], 90);
    EXPECT_EQ(w->GridGelResults()->cell(0, w->iResultsColumnYPosition), QStringLiteral("90"));
    EXPECT_EQ((*w->iTempLineShapeSegBox)[1][3], y90);  // saved as it moved

    // The box's own top and bottom points are inside; beyond them the line stays (and is saved).
    w->PictureBoxGelMain_MouseDrag(pb, x, box.top);
    EXPECT_EQ(line.y1, box.top);
    EXPECT_FLOAT_EQ(modGel::sSegYPosition[1], 30);
    w->PictureBoxGelMain_MouseDrag(pb, x, box.top + box.height);
    EXPECT_EQ(line.y1, box.top + box.height);
    w->PictureBoxGelMain_MouseDrag(pb, x, y90);
    w->PictureBoxGelMain_MouseDrag(pb, x, box.top + box.height + 1);
    w->PictureBoxGelMain_MouseDrag(pb, x, box.top - 1);
    EXPECT_EQ(line.y1, y90);
    EXPECT_FLOAT_EQ(modGel::sSegYPosition[1], 90);
    EXPECT_EQ(other.y1, otherY);

    // The release: thin again, nothing held, relative mobility recomputed.
    w->PictureBoxGelMain_MouseUp(pb, x, box.top - 1);
    EXPECT_EQ(line.borderWidth, 1);
    EXPECT_EQ(w->iDragYPositionIndex, 0);
    EXPECT_EQ(w->iMouseButton, 0);
    EXPECT_FLOAT_EQ(modGel::sSegRelMobility[1], 0.4f);
    EXPECT_EQ(w->GridGelResults()->cell(0, w->iResultsColumnRelMobility), QStringLiteral("0.4000"));
    EXPECT_EQ(w->GridGelResults()->cell(1, w->iResultsColumnRelMobility), QStringLiteral("0.4200"));

    // A later drag without a press on a line moves nothing.
    w->PictureBoxGelMain_MouseDrag(pb, x, y90 - 20);
    EXPECT_EQ(line.y1, y90);

    // Resizing steps bring back the saved end points; the redraw then places the
    // line at the new Y position.
    line.y1 = line.y2 = 3;
    resizeTo(w, 900, 650);
    EXPECT_EQ(line.y1, w->ImageToPicture(0, 90).y() + w->iShiftPixelY);
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, YPositionFromTheBottomAtActualSize)
{
    formGel* w = openGel(gelimages::gel(300, 500, QColor(220, 220, 220)));
    w->mnuGelSetMainImageViewMethod(100);
    ASSERT_EQ(modGeneral::iPanelHeight, 500);
    modSettingsGel::iGelScanDirection = 2;
    enterResults(w, {QRect(QPoint(50, 50), QPoint(150, 200))}, {450});
    Canvas* pb = w->PictureBoxGelMain();
    GelShape& line = w->LineShapeSegBox[1];
    ASSERT_EQ(line.y1, 50);
    w->PictureBoxGelMain_MouseDown(pb, line.x1 + 2, 50);
    ASSERT_EQ(w->iDragYPositionIndex, 1);
    // Under the wait cursor a movement does nothing.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    w->PictureBoxGelMain_MouseDrag(pb, line.x1 + 2, 120);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(line.y1, 50);
    EXPECT_FLOAT_EQ(modGel::sSegYPosition[1], 450);
    w->PictureBoxGelMain_MouseDrag(pb, line.x1 + 2, 100);
    EXPECT_FLOAT_EQ(modGel::sSegYPosition[1], 400);
    EXPECT_EQ(w->GridGelResults()->cell(0, w->iResultsColumnYPosition), QStringLiteral("400"));
    w->PictureBoxGelMain_MouseUp(pb, line.x1 + 2, 100);
    modGel::iGelProgressFlag = 0;
}

// The molecular weights are fitted again only when at least two were typed.
TEST_F(GelWindowTest, ReleaseRefitsMolecularWeightsFromTwoTypedValues)
{
    struct Case {
        int typed;
        bool refitted;
    } cases[] = {{1, false}, {2, true}};
    formGel* w = openGel(twoBandGel());
    modSettingsGel::iGelScanDirection = 1;
    enterResults(w,
                 {QRect(QPoint(10, 20), QPoint(40, 200)), QRect(QPoint(60, 20), QPoint(90, 200)),
                  QRect(QPoint(110, 20), QPoint(140, 200))},
                 {40, 80, 120});
    modGel::iMWCalcMethod = 2;
    Canvas* pb = w->PictureBoxGelMain();
    for (const Case& c : cases) {
        for (int i = 1; i <= 3; ++i)
            modGel::iSegMolWeightFlag[i] = i <= c.typed ? 1 : 0;
        modGel::sSegMolWeight[1] = 1000;
        modGel::sSegMolWeight[2] = 800;
        modGel::sSegMolWeight[3] = -1;
        w->sMolecularWeightFXM = 99;
        const GelShape& line = w->LineShapeSegBox[3];
        const int x = (line.x1 + line.x2) / 2;
        w->PictureBoxGelMain_MouseDown(pb, x, line.y1);
        ASSERT_EQ(w->iDragYPositionIndex, 3) << c.typed;
        w->PictureBoxGelMain_MouseDrag(pb, x, w->ImageToPicture(0, 160).y() + w->iShiftPixelY);
        w->PictureBoxGelMain_MouseUp(pb, x, 0);
        ASSERT_FLOAT_EQ(modGel::sSegYPosition[3], 160) << c.typed;
        if (c.refitted) {
            // 1000 at 40, 800 at 80: the straight line gives 400 at 160.
            EXPECT_FLOAT_EQ(w->sMolecularWeightFXM, -5) << c.typed;
            EXPECT_NEAR(modGel::sSegMolWeight[3], 400, 1e-3) << c.typed;
            EXPECT_EQ(w->GridGelResults()->cell(2, w->iResultsColumnMolWeight), QStringLiteral("400"));
        } else {
            EXPECT_FLOAT_EQ(w->sMolecularWeightFXM, 99) << c.typed;
            EXPECT_FLOAT_EQ(modGel::sSegMolWeight[3], -1) << c.typed;
        }
    }
    modGel::iGelProgressFlag = 0;
}

TEST_F(GelWindowTest, PeakLinesKeptAcrossResizingWithinThePanelsCapacity)
{
    formGel* w = openGel(twoBandGel());
    PanelDensityMainx* d = w->PanelDensityMain();
    for (int i = 1; i <= 4; ++i)
        d->CreateDensityShapes(i);
    auto place = [](GelShape& s, int a) {
        s.x1 = a, s.y1 = a + 1, s.x2 = a + 2, s.y2 = a + 3;
    };
    for (int i = 1; i <= 4; ++i) {
        place(d->LineShapeDensityBaseline[size_t(i)], 10 * i);
        place(d->LineShapeDensityDragVertical1[size_t(i)], 100 * i);
        place(d->LineShapeDensityDragVertical2[size_t(i)], 1000 * i);
    }
    d->LineShapeDensityDragVertical2[2].visible = false;
    w->shapeDistance.x1 = 7;
    w->shapeRelMobYTracking.y2 = 8;
    modGel::iGelProgressFlag = 20;
    w->iPeakCount = 3;
    w->iSegBoxIndex = 0;  // no lane shown: the redraw leaves the peak lines alone
    w->PBSaveLineControlPositions();
    EXPECT_EQ((*w->iTempLineShapeDensityDragVertical1)[3][4], 303);
    EXPECT_EQ((*w->iTempLineShapeDensityBaseline)[4][1], 0);  // above the count: not saved

    for (int i = 1; i <= 4; ++i) {
        place(d->LineShapeDensityBaseline[size_t(i)], -1);
        place(d->LineShapeDensityDragVertical2[size_t(i)], -1);
    }
    w->shapeDistance.x1 = -1;
    resizeTo(w, 950, 680);
    EXPECT_EQ(w->shapeDistance.x1, 7);
    EXPECT_EQ(w->shapeRelMobYTracking.y2, 8);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(d->LineShapeDensityBaseline[size_t(i)].y2, 10 * i + 3) << i;
        EXPECT_EQ(d->LineShapeDensityDragVertical2[size_t(i)].x1, 1000 * i) << i;
    }
    EXPECT_FALSE(d->LineShapeDensityDragVertical2[2].visible);  // hidden lines stay hidden
    EXPECT_EQ(d->LineShapeDensityBaseline[4].x1, -1);            // above the count: untouched
    // A second restore without a save sets the same end points.
    resizeTo(w, 800, 600);
    EXPECT_EQ(d->LineShapeDensityBaseline[2].x2, 22);

    // Every peak the panel holds lines for fits the copy; a count beyond them walks no further.
    EXPECT_FALSE(d->CreateDensityShapes(PanelDensityMainx::kPeakLinesUB + 1));
    EXPECT_TRUE(d->CreateDensityShapes(PanelDensityMainx::kPeakLinesUB));
    GelShape& last = d->LineShapeDensityBaseline[size_t(PanelDensityMainx::kPeakLinesUB)];
    place(last, 55);
    w->iPeakCount = 5000;
    w->PBSaveLineControlPositions();
    EXPECT_EQ((*w->iTempLineShapeDensityBaseline)[PanelDensityMainx::kPeakLinesUB][3], 57);
    place(last, 0);
    w->PBRestoreLineControlPositions();
    EXPECT_EQ(last.x2, 57);

    // Other stages leave the peak rows alone.
    modGel::iGelProgressFlag = 10;
    place(last, 1);
    w->PBSaveLineControlPositions();
    EXPECT_EQ((*w->iTempLineShapeDensityBaseline)[PanelDensityMainx::kPeakLinesUB][3], 57);
    modGel::iGelProgressFlag = 0;
}
