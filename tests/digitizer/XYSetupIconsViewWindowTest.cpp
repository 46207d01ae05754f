// The setup icons at the view a new user meets: the window's default size with an
// 800 x 600 graph fitted into it, where one view point shows more than one image pixel.
// Icons walked onto their pixel with the arrow keys keep it, an automatic run over icons
// placed so gives the points of the same run at actual size, and the setup grid keeps its
// cells through every change of view and every resize.
#include <cmath>

#include "XYPointsWindowTest.h"
#include "XYTiltedGraph.h"
#include "common/App.h"
#include "support/QtPrinters.h"
#include "support/SafetyNet.h"

namespace {

// The pixel the mouse gets when it puts a hot spot on v's view point.
long long backFrom(long long v, int image, int view)
{
    return xyicons::ViewToImage(xyicons::ImageToView(v, image, view), image, view);
}

// The first pixel from `from` on that no view point converts to: the mouse alone cannot put
// an icon there.
int unreachable(int from, int image, int view)
{
    for (int v = from; v < image; ++v)
        if (backFrom(v, image, view) != v)
            return v;
    return -1;
}

} // namespace

class XYSetupIconsViewWindowTest : public XYPointsWindowTest {
protected:
    // As a user does it: the icon picked up and dragged as near to (px, py) as the mouse goes,
    // then walked onto the pixel with the arrow keys while the mouse still holds it.
    void holdOn(Canvas* icon, const ModGlobalStructures::PointStructure& hot, int px, int py)
    {
        pickIcon(w, icon, hot, px, py);
        for (int n = 0; n < 20 && modGeneral::imVX != px; ++n)
            key(icon, modGeneral::imVX < px ? Qt::Key_Right : Qt::Key_Left);
        for (int n = 0; n < 20 && modGeneral::imVY != py; ++n)
            key(icon, modGeneral::imVY < py ? Qt::Key_Down : Qt::Key_Up);
    }
    static void release(Canvas* icon) { leftMouse(icon, QEvent::MouseButtonRelease, QPoint(5, 5)); }
    void placeOn(Canvas* icon, const ModGlobalStructures::PointStructure& hot, int px, int py)
    {
        holdOn(icon, hot, px, py);
        release(icon);
    }
    // Every cell of the setup grid, row by row.
    std::vector<QString> gridCells() const
    {
        std::vector<QString> cells;
        ListBox* g = w->GridXYSetup();
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                cells.push_back(g->cell(r, c));
        return cells;
    }
    QPoint hotSpotAt(Canvas* icon, const ModGlobalStructures::PointStructure& hot) const
    {
        return rootRect(w->Client(), icon).topLeft() + QPoint(int(hot.X), int(hot.Y));
    }
    QPoint crosshairAt() const
    {
        return rootRect(w->Client(), w->PictureBoxXYMain()).topLeft()
               + QPoint(modGeneral::iCrosshairX, modGeneral::iCrosshairY);
    }
};

TEST_F(XYSetupIconsViewWindowTest, AtTheFittedViewADropKeepsThePixelTheKeysSet)
{
    w = openOn(graphImage(QStringLiteral("fit.png"), 800, 600));
    const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
    const int PW = modGeneral::iPanelWidth, PH = modGeneral::iPanelHeight;
    ASSERT_LT(PW, IW) << "the default window fits the graph into a smaller view";
    ASSERT_LT(PH, IH);

    struct Case {
        const char* name;
        Canvas* icon;
        const ModGlobalStructures::PointStructure& hot;
        int* x;
        int* y;
        int row;   // in the setup grid, from 0
        int from;  // the first column the mouse cannot reach from here on
        int onRow; // an image row of its own, else the first one the mouse cannot reach
        bool asks; // its drop prompts for the axis value
    };
    const Case cases[] = {
        {"Begin", w->IconBegin(), w->ptHotSpotIconBegin, &modXY::iXPosBegin, &modXY::iYPosBegin, 9, 120, -1, false},
        {"X max", w->IconXmax(), w->ptHotSpotIconXmax, &modXY::iXPosXmax, &modXY::iYPosXmax, 2, 700, -1, true},
        // On the x axis line: its colour is read there.
        {"Color", w->IconColor(), w->ptHotSpotIconColor, &modXY::iXPosColor, &modXY::iYPosColor, 0, 300, 570, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int px = unreachable(c.from, IW, PW), py = c.onRow > 0 ? c.onRow : unreachable(c.from / 2, IH, PH);
        ASSERT_GT(px, 0);
        ASSERT_NE(backFrom(py, IH, PH), py);
        if (c.asks)
            script.onModal(axisValue(QStringLiteral("700")));
        holdOn(c.icon, c.hot, px, py);
        EXPECT_EQ(w->iDragFlag, 1) << "the keys had to move it: the mouse cannot reach the pixel";
        EXPECT_EQ(w->GridXYSetup()->cell(c.row, 1), QString::number(px));
        release(c.icon);
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(*c.x, px);
        EXPECT_EQ(*c.y, py);
        EXPECT_EQ(modGeneral::imVX, px);
        EXPECT_EQ(modGeneral::imVY, py);
        EXPECT_EQ(w->GridXYSetup()->cell(c.row, 1), QString::number(px));
        EXPECT_EQ(w->GridXYSetup()->cell(c.row, 2), QString::number(IH - 1 - py));
        EXPECT_EQ(hotSpotAt(c.icon, c.hot), crosshairAt());

        // Picked up again and let go without a move, it stays on its pixel.
        if (c.asks)
            script.onModal(axisValue(QStringLiteral("700")));
        leftMouse(c.icon, QEvent::MouseButtonPress, QPoint(5, 5));
        EXPECT_EQ(modGeneral::imVX, px);
        release(c.icon);
        EXPECT_EQ(*c.x, px);
        EXPECT_EQ(*c.y, py);
    }
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(script.messages().empty());
}

namespace {

// A smooth curve in pixel rows, drawn 2 px wide and antialiased through pixel centres; its
// crest at row 149 is flat over a few columns about column 230: the Color icon's place on the
// line's core, a pixel the mouse cannot reach at the fitted view.
double crest(double col) { return 299 - 150 * std::sin(2 * 3.14159265358979 * (col - 60) / 680); }

QString curveGraph(const QString& path)
{
    QImage im(800, 600, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    QPainterPath line;
    line.moveTo(40, crest(40) + 0.5);
    for (double x = 40; x <= 760; x += 0.25)
        line.lineTo(x, crest(x) + 0.5);
    p.drawPath(line);
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}

} // namespace

TEST_F(XYSetupIconsViewWindowTest, AnAutomaticRunAtTheFittedViewGivesThePointsOfActualSize)
{
    ThicknessPaceZero pace;
    const QString graph = curveGraph(dir.filePath(QStringLiteral("curve.png")));
    std::vector<std::vector<QPointF>> runs;
    for (int view : {1, 100}) {
        SCOPED_TRACE(view);
        w = openOn(graph, 1, 1);
        if (view != 1)
            w->mnusubXYView100()->trigger();
        plainRunSettings();
        modSettingsXY::iXYScaleType = 1;
        modSettingsXY::iXYSpeed = 0;
        modXY::iXYResolution = 1;
        modXY::iXYNum = modXY::iXYNumOld = 0;
        // x = column - 61, y = 561 - row.
        script.onModal(axisValue(QStringLiteral("0")))
            .onModal(axisValue(QStringLiteral("677")))
            .onModal(axisValue(QStringLiteral("0")))
            .onModal(axisValue(QStringLiteral("497")));
        placeOn(w->IconXmin(), w->ptHotSpotIconXmin, 61, 561);
        placeOn(w->IconXmax(), w->ptHotSpotIconXmax, 738, 561);
        placeOn(w->IconYmin(), w->ptHotSpotIconYmin, 61, 561);
        placeOn(w->IconYmax(), w->ptHotSpotIconYmax, 61, 64);
        if (view == 1)
            ASSERT_NE(backFrom(149, modGeneral::iImageHeight, modGeneral::iPanelHeight), 149);
        placeOn(w->IconColor(), w->ptHotSpotIconColor, 228, 149);
        placeOn(w->IconFlat(), w->ptHotSpotIconFlat, 228, 144);
        placeOn(w->IconULim(), w->ptHotSpotIconULim, 401, 21);
        placeOn(w->IconLLim(), w->ptHotSpotIconLLim, 401, 583);
        placeOn(w->IconBegin(), w->ptHotSpotIconBegin, 83, int(crest(83.5)));
        placeOn(w->IconEnd(), w->ptHotSpotIconEnd, 717, int(crest(717.5)));
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(modXY::iXPosColor, 228);
        EXPECT_EQ(modXY::iYPosColor, 149);

        script.onModal(acceptWith(1));
        w->ButtonXYDigitize()->click();
        EXPECT_EQ(script.pending(), 0);
        std::vector<QPointF> pts;
        double sum = 0, worst = 0;
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            const QPointF p(modXY::sXTT[i] + 61, 561 - modXY::sYTT[i]);
            const double d = std::abs(p.y() - crest(p.x() + 0.5));
            sum += d * d;
            worst = std::max(worst, d);
            pts.push_back(p);
        }
        const double rms = pts.empty() ? 0 : std::sqrt(sum / double(pts.size()));
        std::printf("[accuracy] view %d (%d x %d points): %zu points, rms %.3f px, max %.3f px\n", view,
                    modGeneral::iPanelWidth, modGeneral::iPanelHeight, pts.size(), rms, worst);
        ASSERT_GT(pts.size(), 500u);
        EXPECT_LE(rms, 0.6);
        runs.push_back(std::move(pts));
        w->close();
        waitGone();
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(XYSetupIconsViewWindowTest, TheSetupGridKeepsItsCellsThroughViewsAndResizesAndACancelKeepsTheIcon)
{
    w = openOn(graphImage(QStringLiteral("views.png"), 800, 600));
    script.onModal(axisValue(QStringLiteral("0")))
        .onModal(axisValue(QStringLiteral("10")))
        .onModal(axisValue(QStringLiteral("0")))
        .onModal(axisValue(QStringLiteral("100")));
    placeOn(w->IconXmin(), w->ptHotSpotIconXmin, 101, 501);
    placeOn(w->IconXmax(), w->ptHotSpotIconXmax, 701, 497);
    placeOn(w->IconYmin(), w->ptHotSpotIconYmin, 101, 501);
    placeOn(w->IconYmax(), w->ptHotSpotIconYmax, 101, 61);
    placeOn(w->IconColor(), w->ptHotSpotIconColor, 301, 570); // on the x axis line
    placeOn(w->IconULim(), w->ptHotSpotIconULim, 401, 31);
    placeOn(w->IconBegin(), w->ptHotSpotIconBegin, 151, 301);
    EXPECT_EQ(script.pending(), 0);
    const std::vector<QString> shown = gridCells();
    EXPECT_EQ(w->GridXYSetup()->cell(2, 3), QStringLiteral("10"));
    EXPECT_EQ(w->GridXYSetup()->cell(5, 1), QStringLiteral("n/a")); // the tilt row

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"2x Zoom", [&] { w->mnusubXYView2()->trigger(); }},
        {"100 % View", [&] { w->mnusubXYView100()->trigger(); }},
        {"Stretch to Fit", [&] { w->mnusubXYView0()->trigger(); }},
        {"fitted view", [&] { w->mnusubXYView1()->trigger(); }},
        {"resize", [&] {
             w->SetBounds(w->Left(), w->Top(), 1000, 700);
             EXPECT_TRUE(App::WaitUntil(
                 [&] { return w->iResizeWidth == w->Width() && !w->TimerMemoryXY()->isActive(); }, safetynet::kMs));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_EQ(gridCells(), shown);
    }

    // X max taken up and put back on its own pixel; the prompt then offers the value it had,
    // and a Cancel leaves icon and value as they were.
    QString offered;
    script.onModal([&](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        offered = box->TextBoxInputBox()->text();
        box->ButtonInputBoxCancel()->click();
    });
    placeOn(w->IconXmax(), w->ptHotSpotIconXmax, 701, 497);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(offered, QStringLiteral("10"));
    EXPECT_EQ(modXY::iXPosXmax, 701);
    EXPECT_EQ(modXY::iYPosXmax, 497);
    EXPECT_EQ(modXY::sXValXmaxTemp, 10.0f);
    EXPECT_EQ(gridCells(), shown);
}
