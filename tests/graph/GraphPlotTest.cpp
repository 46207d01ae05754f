// The graph window's plot end to end: the frame, the boxes that decide markers and lines,
// segments to far neighbours and values without a logarithm, the cursors and their movers
// with their messages, the data list, Set Scale, Expand and the colour page.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGraph.h"
#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "graph/GraphDataList.h"
#include "graph/GraphWindowFixture.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/PanelGraphScalex.h"
#include "graph/PanelGraphSetColorsx.h"
#include "resources/Pictures.h"
#include "support/SafetyNet.h"

namespace {
const QChar cr(13);

class GraphPlotTest : public GraphWindowTest {
protected:
    // A window whose extent maps x to column 5 + x and y to row 464 - y on the 581 x 469
    // canvas: one data unit a pixel, single-pixel markers and lines, no anti-aliasing.
    formGraph* pixelPlot(std::initializer_list<std::pair<float, float>> data, int type)
    {
        formGraph* w = openOn(3);
        setData(data);
        modSettingsGraph::iGraphPointSize = 1;
        modSettingsGraph::iGraphLineSize = 1;
        modSettingsGraph::iGraphPointColor = 15;
        modSettingsGraph::iGraphLineColor = 12;
        modGraph::iGraphScaleType = 1;
        modGraph::iGraphType = type;
        w->PBSetGraphPenColors();
        w->sGraphXmin = 0;
        w->sGraphXmax = 571;
        w->sGraphYmin = 0;
        w->sGraphYmax = 459;
        w->PBDrawGraphMain();
        return w;
    }
    static QColor at(formGraph* w, int col, int row) { return w->gphGraphPersist.pixelColor(col, row); }
    static bool empty(formGraph* w, int col, int row) { return at(w, col, row).alpha() == 0; }
};
} // namespace

TEST_F(GraphPlotTest, FrameStripsOnTheEdgesAndMarkersOnlyInsideBoxA)
{
    // Markers at the four margins (columns 5 and 576, rows 5 and 464) and one pixel outside.
    formGraph* w = pixelPlot({{0, 200}, {571, 200}, {300, 0}, {300, 459}, {-1, 100}, {572, 100}, {100, -1}, {100, 460}}, 1);
    ASSERT_EQ(w->gphGraphPersist.size(), QSize(581, 469));
    for (int i : {0, 3})
        for (int along : {10, 290, 570}) {
            EXPECT_FALSE(empty(w, along, i)) << "top " << i;
            EXPECT_FALSE(empty(w, along, 465 + i)) << "bottom " << i;
            EXPECT_FALSE(empty(w, i, along % 469)) << "left " << i;
            EXPECT_FALSE(empty(w, 577 + i, along % 469)) << "right " << i;
        }
    EXPECT_TRUE(empty(w, 290, 4));
    EXPECT_TRUE(empty(w, 4, 200));
    EXPECT_TRUE(empty(w, 576, 300));
    const QColor white(255, 255, 255);
    EXPECT_EQ(at(w, 5, 264), white);
    EXPECT_EQ(at(w, 576, 264), white);
    EXPECT_EQ(at(w, 305, 464), white);
    EXPECT_EQ(at(w, 305, 5), white);
    // One pixel beyond box A: no marker (columns 4 and 577, rows 4 and 465; the frame's
    // strips cover 577 and 465).
    EXPECT_TRUE(empty(w, 4, 364));
    EXPECT_NE(at(w, 577, 364), white);
    EXPECT_NE(at(w, 105, 465), white);
    EXPECT_TRUE(empty(w, 105, 4));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ [Graph (x,y)]"));
}

TEST_F(GraphPlotTest, LinesFollowBoxesAAndBAndReachFarNeighboursInTheirDirection)
{
    const QColor red(255, 0, 0);
    // From outside box A (column 590) to column 574 (W - 7, outside box B): not drawn.
    formGraph* w = pixelPlot({{585, 100}, {569, 100}}, 2);
    EXPECT_TRUE(empty(w, 574, 364));
    // The other way round its first end is in box A: drawn, also where box B does not reach.
    setData({{569, 100}, {585, 100}});
    w->PBDrawGraphMain();
    EXPECT_EQ(at(w, 574, 364), red);
    EXPECT_EQ(at(w, 576, 364), red);
    // A deep zoom: the neighbour lies far beyond the 32-bit range. The segment keeps its
    // direction to the picture's edge instead of folding back to the margin.
    setData({{100, 100}, {1e30f, 100}, {200, 300}});
    w->PBDrawGraphMain();
    EXPECT_EQ(at(w, 105, 364), red);
    EXPECT_EQ(at(w, 400, 364), red);
    EXPECT_TRUE(empty(w, 50, 364)) << "nothing runs to the left margin";
    // Both ends outside, left and right of the picture: not drawn though it crosses it.
    setData({{-1000, 150}, {5000, 150}});
    w->PBDrawGraphMain();
    EXPECT_TRUE(empty(w, 300, 314));
    // Line size 0 draws no lines.
    setData({{100, 100}, {200, 100}});
    modSettingsGraph::iGraphLineSize = 0;
    w->PBDrawGraphMain();
    EXPECT_TRUE(empty(w, 150, 364));
}

TEST_F(GraphPlotTest, LogAxesDrawNothingForValuesWithoutALogarithm)
{
    formGraph* w = pixelPlot({{100, 10}, {200, 0}, {300, 100}}, 3);
    modGraph::iGraphScaleType = 2;
    w->sGraphYmin = 1;
    w->sGraphYmax = 1000;
    w->PBDrawGraphMain();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZIDEZOZ [Graph (x,y) | Semi-Log (X Linear)]"));
    // y = 0 has no logarithm: no marker and no line end on the bottom margin.
    for (int col = 100; col <= 310; ++col)
        EXPECT_TRUE(empty(w, col, 464)) << col;
    EXPECT_EQ(at(w, 305, w->GSGetYP(100)), QColor(255, 255, 255));
    const QString titles[] = {QStringLiteral("ZIDEZOZ [Graph (x,y) | Semi-Log (Y Linear)]"),
                              QStringLiteral("ZIDEZOZ [Graph (x,y) | Log-Log]")};
    for (int type : {3, 4}) {
        modGraph::iGraphScaleType = type;
        w->sGraphXmin = 1;
        w->PBDrawGraphMain();
        EXPECT_EQ(w->windowTitle(), titles[type - 3]);
    }
}

TEST_F(GraphPlotTest, PointSizesShiftTheDiscAndSwitchAntiAliasing)
{
    formGraph* w = pixelPlot({{100, 100}}, 1);
    EXPECT_EQ(w->iGraphPenShiftPoint, 0);
    EXPECT_FALSE(w->PanelGraphMain()->PictureBoxGraphMain()->property("antialiasing").toBool());
    modSettingsGraph::iGraphPointSize = 5;
    w->PBDrawGraphMain();
    EXPECT_EQ(w->iGraphPenShiftPoint, 3);
    EXPECT_TRUE(w->PanelGraphMain()->PictureBoxGraphMain()->property("antialiasing").toBool());
    // The disc's box starts 3 pixels up and left of the point (105, 364): its centre is at
    // (104.5, 363.5) and nothing lies right of column 106.
    EXPECT_GT(at(w, 104, 363).alpha(), 200);
    EXPECT_TRUE(empty(w, 108, 364));
    modSettingsGraph::iGraphPointSize = 0;
    w->PBDrawGraphMain();
    EXPECT_EQ(w->iGraphPenShiftPoint, 3) << "size 0 keeps the offset";
    EXPECT_TRUE(empty(w, 104, 363));
}

TEST_F(GraphPlotTest, CursorsPlaceBlinkAndMoveWithoutRedrawingThePlot)
{
    formGraph* w = openOn(200);
    w->iFormGraphShown = 1;
    w->PBDrawGraphMain();
    w->DrawGraphDataGrid();
    EXPECT_EQ(w->iLCP, 1);
    EXPECT_EQ(w->iRCP, 200);
    Rectangle* lc = w->PanelGraphMain()->PictureBoxGraphLC();
    Rectangle* rc = w->PanelGraphMain()->PictureBoxGraphRC();
    EXPECT_EQ(lc->size(), QSize(1, 20));
    EXPECT_EQ(lc->x(), w->GSGetXP(modXY::sXTT[1]));
    EXPECT_EQ(lc->y() + 20, w->GSGetYP(modXY::sYTT[1]));
    // Blink: the active marker toggles, the other stays shown.
    ASSERT_FALSE(lc->isHidden());
    w->TimerCursorGraph_Action();
    EXPECT_TRUE(lc->isHidden());
    EXPECT_FALSE(rc->isHidden());
    w->TimerCursorGraph_Action();
    EXPECT_FALSE(lc->isHidden());

    // A keyboard step moves the marker and the list's row, not the picture.
    const qint64 picture = w->gphGraphPersist.cacheKey();
    w->iLCP = 50;
    w->iRCP = 150;
    w->iCursorMove = -10;
    w->PBMoveCursorKeyboard();
    EXPECT_EQ(w->iLCP, 40);
    EXPECT_EQ(w->GridGraphData()->listIndex(), 39);
    EXPECT_EQ(lc->x(), w->GSGetXP(modXY::sXTT[40]));
    EXPECT_EQ(w->gphGraphPersist.cacheKey(), picture);

    // The right-cursor button: active right cursor, its face and row, focus in the list.
    w->PanelGraphButtonsCursor()->ButtonGraphRC_MouseDown();
    EXPECT_EQ(modGraph::iGraphCursor, 2);
    EXPECT_TRUE(w->mnusubGraphCursorRC()->isChecked());
    EXPECT_TRUE(w->PanelGraphButtonsCursor()->ButtonGraphRC()->showsPicture(Pictures::btnGraphRCOn()));
    EXPECT_EQ(w->GridGraphData()->listIndex(), 149);

    // A click on the plot moves the active cursor to the nearest plotted point.
    w->PBMoveCursorMouse(w->GSGetXP(modXY::sXTT[120]));
    EXPECT_EQ(w->iRCP, 120);
    EXPECT_EQ(w->gphGraphPersist.cacheKey(), picture);

    // A crossing step is refused with the note and the sort state's addition.
    w->iRCP = 41;
    script.answer(1, QStringLiteral("Graphic Cursors"));
    w->iCursorMove = -1;
    w->PBMoveCursorKeyboard();
    EXPECT_EQ(w->iRCP, 41);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The Right Cursor cannot cross the Left Cursor in array order.") + cr + cr
                  + QStringLiteral("Switch Cursor to access that data point."));
}

TEST_F(GraphPlotTest, ListRefusalsShowTheirMessageAndReselectTheCursorRowLater)
{
    formGraph* w = openOn(100);
    w->iLCP = 5;
    w->iRCP = 90;
    w->sGraphXmin = 30;
    w->sGraphXmax = 60;
    w->PBDrawGraphMain();
    w->DrawGraphDataGrid();
    EXPECT_EQ(w->iLCPP, 30);
    EXPECT_EQ(w->iLCP, 30);
    EXPECT_EQ(w->GridGraphData()->listIndex(), 29);
    script.answer(1, QStringLiteral("The Left Cursor cannot move beyond the edge of the graph."));
    w->GridGraphData()->setListIndex(9);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Graphic Cursors (Grid)"));
    EXPECT_EQ(w->iLCP, 30);
    EXPECT_TRUE(App::WaitUntil([&] { return w->GridGraphData()->listIndex() == 29; }, safetynet::kMs));
    // An accepted selection moves the marker only.
    w->GridGraphData()->setListIndex(44);
    EXPECT_EQ(w->iLCP, 45);
    // Area mode: selections move nothing and show nothing.
    w->iAreaFlag = 1;
    w->GridGraphData()->setListIndex(50);
    EXPECT_EQ(w->iLCP, 45);
    w->iAreaFlag = 0;
}

TEST_F(GraphPlotTest, DataListRowsAreThePointsInTheSystemFormat)
{
    formGraph* w = openOn(3);
    setData({{1.5f, -2}});
    w->DrawGraphDataGrid();
    ASSERT_EQ(w->GridGraphData()->rowCount(), 1);
    EXPECT_EQ(w->GridGraphData()->cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(w->GridGraphData()->cell(0, 1), QStringLiteral("1.5"));
    EXPECT_EQ(w->GridGraphData()->cell(0, 2), QStringLiteral("-2"));
    modGeneral::iNumberFormat = 1;
    w->DrawGraphDataGrid();
    EXPECT_EQ(w->GridGraphData()->cell(0, 1), QStringLiteral("1,5"));
    modGeneral::iNumberFormat = 0;
    // Rows given whole (three texts each), as a preview lists points not yet in the data set.
    w->GridGraphData()->setCells({"1", "0.5", "7", "2", "1.5", "8"});
    ASSERT_EQ(w->GridGraphData()->rowCount(), 2);
    EXPECT_EQ(w->GridGraphData()->cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(w->GridGraphData()->cell(1, 2), QStringLiteral("8"));
    setData({});
    w->DrawGraphDataGrid();
    EXPECT_EQ(w->GridGraphData()->rowCount(), 0);
    EXPECT_EQ(w->iGraphSkipFlag, 0);
}

TEST_F(GraphPlotTest, SetScaleAppliesTheTypedRangeRefusesBadInputAndFullScaleRestores)
{
    formGraph* w = openOn(10);
    modGraph::iGraphDirectionX = 1;
    modGraph::iGraphDirectionY = 1;
    // A refusal keeps the page open; the corrected range is applied as typed.
    script.onModal([&](QWidget*) {
        PanelGraphScalex* p = formXYMessages::instance()->PanelGraphScale();
        EXPECT_EQ(p->TextBoxScale(1)->text(), QStringLiteral("1"));
        EXPECT_EQ(p->TextBoxScale(4)->text(), QStringLiteral("100"));
        p->TextBoxScale(1)->setText(QStringLiteral("8"));
        p->TextBoxScale(2)->setText(QStringLiteral("2"));
        script.answer(1, QStringLiteral("Graph Direction"));
        p->ButtonGraphScaleOK()->click();
        EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);
        p->TextBoxScale(1)->setText(QStringLiteral("2"));
        p->TextBoxScale(2)->setText(QStringLiteral("8"));
        p->ButtonGraphScaleOK()->click();
    });
    w->mnuGraphScaleMethod();
    EXPECT_EQ(std::vector<float>({w->sGraphXmin, w->sGraphXmax, w->sGraphYmin, w->sGraphYmax}),
              std::vector<float>({2, 8, 1, 100}));
    EXPECT_EQ(w->LabelGraphXMin()->text(), QStringLiteral("2"));
    // The cursors on the first and last point stay there and widen their edges.
    EXPECT_EQ(w->iLCP, 1);
    EXPECT_EQ(w->iRCP, 10);
    EXPECT_EQ(w->iLCPP, 1);

    // A log type is refused while the data hold values it cannot show.
    modXY::sYTT[4] = 0;
    script.onModal([&](QWidget*) {
        PanelGraphScalex* p = formXYMessages::instance()->PanelGraphScale();
        script.answer(1, QStringLiteral("Scale Type"));
        p->RadioButtonGraphScale(2)->click();
        EXPECT_EQ(modGraph::iGraphScaleType, 1);
        EXPECT_TRUE(p->RadioButtonGraphScale(1)->isChecked());
        p->ButtonGraphScaleFull()->click();
    });
    w->mnuGraphScaleMethod();
    EXPECT_EQ(w->sGraphXmin, 1.0f);
    EXPECT_EQ(w->sGraphXmax, 10.0f);
    EXPECT_EQ(w->iRCP, 10);
}

TEST_F(GraphPlotTest, CancelAfterALogTypeLeavesNoRangeTheLogAxisCannotShow)
{
    formGraph* w = openOn(10);
    w->sGraphYmin = -5;  // typed earlier on a linear axis
    w->PBDrawGraphMain();
    script.onModal([&](QWidget*) {
        PanelGraphScalex* p = formXYMessages::instance()->PanelGraphScale();
        p->RadioButtonGraphScale(2)->click();
        EXPECT_EQ(modGraph::iGraphScaleType, 2);
        p->ButtonGraphScaleCancel()->click();
    });
    w->mnuGraphScaleMethod();
    EXPECT_EQ(modGraph::iGraphScaleType, 2);
    EXPECT_EQ(w->sGraphYmin, 1.0f);
    EXPECT_EQ(w->sGraphYmax, 100.0f);
}

TEST_F(GraphPlotTest, ExpandZoomsToTheCursorsAndAContextualClickRestores)
{
    formGraph* w = openOn(9);
    const float ys[] = {5, 2, 9, 4, 6};
    for (int i = 0; i < 5; ++i)
        modXY::sYTT[3 + i] = ys[i];
    w->iLCP = 3;
    w->iRCP = 7;
    w->iMouseButton = 1;
    w->ButtonGraphExpand_ClickMethod();
    EXPECT_EQ(std::vector<float>({w->sGraphXmin, w->sGraphXmax, w->sGraphYmin, w->sGraphYmax}),
              std::vector<float>({3, 7, 2, 9}));
    EXPECT_EQ(w->iLCPP, 3);
    EXPECT_EQ(w->iRCPP, 7);
    w->iMouseButton = 2;
    w->ButtonGraphExpand_ClickMethod();
    EXPECT_EQ(w->sGraphXmax, 9.0f);
    EXPECT_EQ(w->iRCP, 9);
}

TEST_F(GraphPlotTest, ColourStripsStoreAtOnceAndTheCommandAppliesThemToThePlot)
{
    formGraph* w = openOn(5);
    script.onModal([&](QWidget*) {
        PanelGraphSetColorsx* p = formXYMessages::instance()->PanelGraphSetColors();
        EXPECT_TRUE(p->PictureBoxGraphSetColors_MouseDown(3, 18 * 4 + 2, 7));   // line colour 4
        EXPECT_TRUE(p->PictureBoxGraphSetColors_MouseDown(8, 0, 0));            // line size 1 at column 0
        EXPECT_TRUE(p->PictureBoxGraphSetColors_MouseDown(7, 18 * 4, 20));      // point size 5
        EXPECT_EQ(modSettingsGraph::iGraphLineColor, 4);
        EXPECT_EQ(modSettingsGraph::iGraphLineSize, 1);
        EXPECT_EQ(modSettingsGraph::iGraphPointSize, 5);
        EXPECT_EQ(p->PictureBoxGraphSetColorsMarker(3)->x(), p->PictureBoxGraphSetColors(3)->x() + 3 + 18 * 4);
        EXPECT_EQ(p->PictureBoxGraphSetColorsMarker(7)->x(), p->PictureBoxGraphSetColors(7)->x() + 4 + 18 * 4);
        EXPECT_EQ(p->PictureBoxGraphSample1()->fill(), formMain::myQBColor(4));
        EXPECT_EQ(p->LabelGraphSetColors1()->font().pixelSize(), 15);
        p->ButtonGraphSetColorsOK()->click();
    });
    w->mnuGraphSetGraphColorsMethod();
    EXPECT_EQ(w->graphPenLine.PenColor, formMain::myQBColor(4));
    EXPECT_EQ(w->iGraphPenShiftPoint, 3);
    // Default restores all eight; an index beyond the palette from the settings file is black.
    script.onModal([&](QWidget*) {
        PanelGraphSetColorsx* p = formXYMessages::instance()->PanelGraphSetColors();
        p->ButtonGraphSetColorsDefault()->click();
        EXPECT_EQ(modSettingsGraph::iGraphLineColor, 8);
        EXPECT_EQ(modSettingsGraph::iGraphPointSize, 3);
        modSettingsGraph::iGraphCursorColor = 99;
        p->ButtonGraphSetColorsOK()->click();
    });
    w->mnuGraphSetGraphColorsMethod();
    EXPECT_EQ(w->PanelGraphMain()->PictureBoxGraphLC()->fill(), QColor(0, 0, 0));
}

TEST_F(GraphPlotTest, FirstViewTakesTheXDirectionFromTheData)
{
    modGraph::iGraphDirectionX = 1;
    modGraph::iGraphDirectionY = 0;
    formGraph* w = openOn(3);
    setData({{5, 1}, {3, 2}, {4, 3}, {6, 4}});
    w->PBGraphView();
    EXPECT_EQ(modGraph::iGraphDirectionX, 2);
    EXPECT_EQ(modGraph::iGraphDirectionY, 1);
    EXPECT_EQ(w->sGraphXmin, 6.0f) << "high to low: the larger X at the left";
    EXPECT_EQ(w->LabelGraphXMin()->text(), QStringLiteral("6"));
    EXPECT_EQ(modGraph::iGraphCursor, 1);
    setData({{2, 1}, {2, 5}});
    script.allowUnexpectedMessages(1);  // a warning about identical X values may come
    w->PBGraphView();
    EXPECT_EQ(modGraph::iGraphDirectionX, 2) << "all X equal keeps the direction";
    EXPECT_EQ(w->iRCP, 2);
}

TEST(GraphColourPictures, PaletteCellsShowTheirColourOnTheEighteenPixelGrid)
{
    const QImage palette = Pictures::xyMessageColors2().toImage();
    ASSERT_EQ(palette.size(), QSize(288, 16));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(palette.pixelColor(18 * i + 9, 8).rgb(), formMain::myQBColor(i).rgb()) << i;
    EXPECT_EQ(Pictures::xyMessageColors3().size(), QSize(181, 26));
    EXPECT_EQ(Pictures::xyMessageColors4().size(), QSize(181, 26));
}
