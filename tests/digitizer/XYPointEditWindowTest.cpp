// Marks of the stored points on the view, deleting the last point, erasing and shifting
// under the box, the two mode toggles, Clear, and the Erase button's place.
#include "XYPointsWindowTest.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <random>

namespace {
const QRgb kRed = qRgb(255, 0, 0);
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
} // namespace

TEST_F(XYPointsWindowTest, MarksSitOnTheViewAtOneToOneFittedAndZoomed)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    modXY::iXYNum = 2;
    modXY::sXTT[1] = 75;  // image (200, 150)
    modXY::sYTT[1] = 50;
    modXY::sXTT[2] = 0;   // image (50, 250)
    modXY::sYTT[2] = 0;
    w->PBDrawMain();
    EXPECT_EQ(viewPixel(200, 150), kRed);
    EXPECT_EQ(viewPixel(50, 250), kRed);
    EXPECT_NE(viewPixel(201, 150), kRed);

    // Zoom 4: several view pixels per image pixel and the mark in the middle of its cell.
    w->mnuXYSetMainImageViewMethod(4);
    ASSERT_GT(modGeneral::iPanelWidth, 4 * 400);
    ASSERT_GT(w->iShiftPixelX, 1);
    const int zx = static_cast<int>(std::lround(modGeneral::iPanelWidth * (200.0 / 400))) + w->iShiftPixelX;
    const int zy = static_cast<int>(std::lround(modGeneral::iPanelHeight * (150.0 / 300))) + w->iShiftPixelY;
    EXPECT_EQ(viewPixel(zx, zy), kRed);
    EXPECT_NE(viewPixel(zx - w->iShiftPixelX, zy - w->iShiftPixelY), kRed);

    // Fitted into the panel: scaled positions.
    w->mnuXYSetMainImageViewMethod(1);
    const int vx = static_cast<int>(std::lround(modGeneral::iPanelWidth * (200.0 / 400)));
    const int vy = static_cast<int>(std::lround(modGeneral::iPanelHeight * (150.0 / 300)));
    EXPECT_EQ(viewPixel(vx + w->iShiftPixelX, vy + w->iShiftPixelY), kRed);

    // Size 3: a disc in the box from (x - 2, y - 2); the redraw leaves the buttons usable.
    w->mnuXYSetMainImageViewMethod(100);
    modSettingsXY::iXYPointSize = 3;
    w->PBSetXYPenColors();
    w->iXYPenShift = 2;
    w->PBDrawMain();
    EXPECT_TRUE(isRed(viewPixel(199, 149)));
    EXPECT_FALSE(isRed(viewPixel(201, 151)));
    EXPECT_TRUE(w->ButtonXYAdd()->isEnabled());

    // Bar graph: a line from each point down to the row of the minimum pair.
    modSettingsXY::iXYPointSize = 1;
    w->PBSetXYPenColors();
    modSettingsXY::iXYScanModeValue = 4;
    w->PBDrawMain();
    EXPECT_EQ(viewPixel(200, 200), kRed);
    EXPECT_EQ(viewPixel(200, 250), kRed);
    EXPECT_NE(viewPixel(200, 140), kRed);
    modSettingsXY::iXYScanModeValue = 9;

    // Nothing to draw with the X icons on one column: the label stays as it is.
    w->LabelXYMessageMain()->setText(QStringLiteral("kept"));
    modXY::iXPosXmax = modXY::iXPosXmin;
    const int marks = w->gphPersist.markCount();
    w->PBDrawAllPoints();
    EXPECT_EQ(w->gphPersist.markCount(), marks);
    EXPECT_EQ(w->LabelXYMessageMain()->text(), QStringLiteral("kept"));
}

TEST_F(XYPointsWindowTest, PointsWithoutAPlaceAreNotDrawnAtColumnZero)
{
    openChart(9, 4);
    axes(1, 1000, 1, 100, 4);
    modXY::iXYNum = 3;
    modXY::sXTT[1] = 10;
    modXY::sYTT[1] = 10;
    modXY::sXTT[2] = -5; // no logarithm
    modXY::sYTT[2] = 10;
    modXY::sXTT[3] = 10;
    modXY::sYTT[3] = 0; // no logarithm either
    auto redPixels = [&] {
        const QImage view = w->gphPersist.render(QRect(0, 0, 400, 300));
        int n = 0;
        for (int y = 0; y < view.height(); ++y)
            for (int x = 0; x < view.width(); ++x)
                n += view.pixel(x, y) == kRed;
        return n;
    };
    w->PBDrawMain();
    EXPECT_EQ(viewPixel(150, 150), kRed);
    EXPECT_EQ(redPixels(), 1) << "only the first point has a place";
    // Linear axes: a value whose view position is beyond the integer range.
    axes(0, 150, 0, 100);
    modXY::sYTT[3] = 1e30f;
    w->PBDrawMain();
    EXPECT_EQ(viewPixel(70, 230), kRed);
    EXPECT_EQ(viewPixel(40, 230), kRed);
    EXPECT_EQ(redPixels(), 2);
    for (int y = 0; y < 300; ++y)
        ASSERT_NE(viewPixel(0, y), kRed) << y;
    // Erasing and shifting pass such points by.
    modXY::iXYNum = 1;
    modXY::sXTT[1] = -75; // column 50 - 150: off the view to the left, placed but not at 0
    modXY::sYTT[1] = 1e30f;
    modXY::iXYNum = 1;
    w->ButtonXYErase()->setVisible(true);
    w->ButtonXYErase_ClickMethod();
    w->PictureBoxXYMain_MouseMoveMethod(0, 150);
    w->iMouseButton = 1;
    w->PictureBoxXYMain_MouseDownMethod(0, 150);
    EXPECT_EQ(modXY::iXYNum, 1);
    w->ButtonXYErase_ClickMethod();
}

// The redraw converts all points in blocks; its marks must sit exactly where DSPointView puts
// each point, halves of the view included (image pixels on quarters, views halved, enlarged 2.5
// times and at an odd ratio, with shifts), on linear, tilted and log-log axes, and the window's
// fields must end as the last point's DSPointView leaves them.
TEST_F(XYPointsWindowTest, RedrawPutsEveryMarkWhereThePointAloneGoes)
{
    struct Case { float x0, x1, y0, y1; int scale; float theta; };
    const Case cases[] = {{0, 150, 0, 100, 1, 0}, {0, 150, 0, 100, 1, 0.01f}, {1, 1000, 10, 10000, 4, 0}};
    struct Panel { int width, height, shiftX, shiftY; };
    const Panel panels[] = {{200, 150, 0, 0}, {1000, 750, 3, -2}, {569, 500, -1, 4}};
    openChart(9, 4);
    std::mt19937 rng(44);
    std::uniform_int_distribution<int> eighths(-400, 1600);
    const int n = 2500; // more than two blocks
    for (const Case& c : cases) {
        axes(c.x0, c.x1, c.y0, c.y1, c.scale, c.theta);
        for (int i = 1; i <= n; ++i) {
            // Linear: x in eighths is a quarter image pixel (two pixels a unit).
            modXY::sXTT[i] = c.scale == 4 ? std::exp(eighths(rng) / 300.0f) : eighths(rng) / 8.0f;
            modXY::sYTT[i] = c.scale == 4 ? std::exp(eighths(rng) / 150.0f) : eighths(rng) / 8.0f - 50;
        }
        modXY::sXTT[7] = std::numeric_limits<float>::quiet_NaN();
        modXY::sYTT[9] = 1e30f;
        modXY::iXYNum = n;
        for (const Panel& p : panels) {
            modGeneral::iPanelWidth = p.width;
            modGeneral::iPanelHeight = p.height;
            w->iShiftPixelX = p.shiftX;
            w->iShiftPixelY = p.shiftY;
            const QSize size(p.width + 8, p.height + 8);
            w->gphPersist.clear();
            w->gphPersist.create(size);
            w->PBDrawAllPoints();
            const QImage drawn = w->gphPersist.render(QRect(QPoint(0, 0), size));
            const float lastX = w->sValueToPixelX, lastY = w->sValueToPixelY;
            const int lastCol = w->iDrawPointX1, lastRow = w->iDrawPointY1;

            std::vector<QPoint> one;
            int halves = 0;
            w->DSSetDrawVariables();
            for (int i = 1; i <= n; ++i) {
                if (w->DSPointView(i))
                    one.emplace_back(w->iDrawPointX1, w->iDrawPointY1);
                const double sx = double(w->sValueToPixelX) / modGeneral::iImageWidth * p.width;
                halves += std::fabs(sx - std::trunc(sx)) == 0.5;
            }
            EXPECT_EQ(lastX, w->sValueToPixelX);
            EXPECT_EQ(lastY, w->sValueToPixelY);
            EXPECT_EQ(lastCol, w->iDrawPointX1);
            EXPECT_EQ(lastRow, w->iDrawPointY1);
            if (c.scale == 1 && c.theta == 0 && p.width != 569)
                EXPECT_GT(halves, 100) << "the fixture puts points on halves of the view";
            imageview::ViewPicture expected;
            expected.create(size);
            expected.addPointBatch(std::move(one), w->xyBrush.PenColor, modSettingsXY::iXYPointSize, w->iXYPenShift);
            const QImage want = expected.render(QRect(QPoint(0, 0), size));
            ASSERT_EQ(drawn.size(), want.size());
            for (int y = 0; y < want.height(); ++y)
                for (int x = 0; x < want.width(); ++x)
                    ASSERT_EQ(drawn.pixel(x, y), want.pixel(x, y))
                        << "scale " << c.scale << " tilt " << c.theta << " panel " << p.width << " at " << x << "," << y;
        }
    }
}

TEST_F(XYPointsWindowTest, DeleteLandsOnTheMarkOnLinearLogAndTiltedAxes)
{
    struct Case { const char* name; float x0, x1, y0, y1; int scale; float theta; };
    const Case cases[] = {{"linear", 0, 150, 0, 100, 1, 0},
                          {"log-log", 1, 1000, 10, 10000, 4, 0},
                          {"tilted", 0, 150, 0, 100, 1, 0.05f}};
    openChart(9, 4);
    for (const Case& c : cases) {
        axes(c.x0, c.x1, c.y0, c.y1, c.scale, c.theta);
        modXY::iXYNum = 0;
        modXY::iXYNumOld = 0;
        w->GridXYData()->setRows({});
        w->bLogFlag = true; // as a run holds them: logarithms live
        xycal::MakeLogarithmsLive(c.scale, modXY::sXValXmin, modXY::sXValXmax, modXY::sYValYmin, modXY::sYValYmax);
        w->DSSetDrawVariables();
        storeAt(120, 90);
        storeAt(230, 170);
        ASSERT_EQ(w->GridXYData()->rowCount(), 2) << c.name;
        modGeneral::imVX = modGeneral::imVY = 5;
        w->DSDigDelete();
        EXPECT_EQ(modGeneral::imVX, 230) << c.name;
        EXPECT_EQ(modGeneral::imVY, 170) << c.name;
        EXPECT_EQ(modXY::iXA, 230) << c.name;
        EXPECT_EQ(modXY::iXYNum, 1) << c.name;
        EXPECT_EQ(w->GridXYData()->rowCount(), 1) << c.name;
        EXPECT_EQ(w->GridXYData()->listIndex(), -1) << c.name;
        EXPECT_EQ(viewPixel(230, 170), qRgb(200, 200, 200)) << c.name;
        EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentN()->text(), QStringLiteral("1"));
        w->bLogFlag = false;
    }
    // Gray points are deleted in blue; the only point leaves an empty grid and "0".
    modSettingsXY::iXYPointColor = 8;
    w->DSDigDelete();
    EXPECT_EQ(viewPixel(120, 90), qRgb(0, 0, 255));
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(w->GridXYData()->rowCount(), 0);
    EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentN()->text(), QStringLiteral("0"));
}

namespace {
// Puts the active box's centre over image pixel (x, y) as a mouse move does, then presses.
void pressBoxAt(formXY* w, int x, int y, bool contextual = false)
{
    w->PictureBoxXYMain_MouseMoveMethod(x, y);
    w->iMouseButton = contextual ? 2 : 1;
    w->PictureBoxXYMain_MouseDownMethod(x, y);
    w->iMouseButton = 0;
}
} // namespace

TEST_F(XYPointsWindowTest, EraseTakesThePointsInTheBoxEdgesIncludedLeftAndTopOnly)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    // A 25 x 25 box centred on (100, 150) covers columns 87..111 and rows 137..161.
    const int cols[] = {100, 101, 102, 103, 104, 105, 106};
    for (int c : cols)
        storeAt(c, 150);
    storeAt(87, 150);  // left edge: inside
    storeAt(112, 150); // right edge: outside
    storeAt(100, 137); // top edge: inside
    storeAt(100, 162); // bottom edge: outside
    modXY::iXYNumOld = 5;
    w->ButtonXYErase()->setVisible(true);
    w->ButtonXYErase_ClickMethod();
    ASSERT_TRUE(w->EraseModeOn());
    pressBoxAt(w, 100, 150);
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_FLOAT_EQ(modXY::sXTT[1], (112 - 50) * 0.5f);
    EXPECT_FLOAT_EQ(modXY::sYTT[2], (250 - 162) * 0.5f);
    EXPECT_EQ(modXY::iXYNumOld, 0) << "five of the old points went";
    EXPECT_EQ(w->GridXYData()->rowCount(), 2);
    EXPECT_EQ(w->LabelXYMessageMain()->text().left(10), QStringLiteral("Move the E")) << "instructions back";

    // A box with nothing in it: the data stay, the notice shows a second, the texts come back.
    const QString before = w->LabelXYMessageMain()->text();
    QStringList shown;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, w, [&] {
        if (shown.isEmpty() || shown.back() != w->LabelXYMessageMain()->text())
            shown << w->LabelXYMessageMain()->text();
    });
    watch.start();
    pressBoxAt(w, 300, 60, true);
    watch.stop();
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_TRUE(shown.contains(QStringLiteral("No Digitized Data Points Found") + QChar(13)
                               + QStringLiteral("in Search Region...")))
        << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(w->LabelXYMessageMain()->text(), before);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A contextual press erases like a plain one; the last points going leave the mode on.
    pressBoxAt(w, 112, 162, true);
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_TRUE(w->EraseModeOn());
    w->ButtonXYErase_ClickMethod();
    EXPECT_FALSE(w->EraseModeOn()) << "left without a message";
}

TEST_F(XYPointsWindowTest, ShiftMovesYOnePixelAndKeepsXOnLinearTiltedAndLogAxes)
{
    struct Case { const char* name; float x0, x1, y0, y1; int scale; float theta; };
    const Case cases[] = {{"linear", 0, 150, 0, 100, 1, 0},
                          {"tilted", 0, 150, 0, 100, 1, 0.03f},
                          {"log y", 0, 150, 1, 1000, 2, 0}};
    openChart(9, 4);
    for (const Case& c : cases) {
        axes(c.x0, c.x1, c.y0, c.y1, c.scale, c.theta);
        modXY::iXYNum = 0;
        storeAt(150, 150);
        // An edited point between pixels: x must not snap.
        modXY::sXTT[1] += 0.123f;
        const float x = modXY::sXTT[1];
        const float y = modXY::sYTT[1];
        w->DSSetDrawVariables();
        const double perPixel = static_cast<double>(w->sCosTheta) * w->sFactorY;
        if (!w->ShiftModeOn())
            w->mnuXYShiftMethod();
        ASSERT_TRUE(w->ShiftModeOn()) << c.name;
        pressBoxAt(w, 150, 150); // plain press: one pixel down
        EXPECT_EQ(modXY::sXTT[1], x) << c.name;
        if (c.scale == 2)
            EXPECT_NEAR(std::log(modXY::sYTT[1]) - std::log(y), perPixel, 1e-5) << c.name;
        else
            EXPECT_NEAR(modXY::sYTT[1] - y, perPixel, 1e-4) << c.name;
        EXPECT_LT(modXY::sYTT[1], y) << c.name << ": down is a smaller value";
        pressBoxAt(w, 150, 151, true); // contextual: back up
        EXPECT_NEAR(modXY::sYTT[1], y, 1e-4 * std::fabs(y) + 1e-5) << c.name;
        EXPECT_GT(modXY::sYTT[1], 0) << c.name;
    }
    w->mnuXYShiftMethod();
    EXPECT_FALSE(w->ShiftModeOn());
}

TEST_F(XYPointsWindowTest, TogglesRestoreTextsVisibilityAndMenus)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    Canvas* erase = w->ButtonXYErase();
    QLabel* other = w->PanelXYCurrentValues()->LabelXYMessageOther();
    QAction* shift = w->ToolItem(4);

    // No data: refused, nothing changes.
    script.answer(1, QStringLiteral("No Data Points"));
    w->ButtonXYErase_ClickMethod();
    EXPECT_FALSE(w->EraseModeOn());
    EXPECT_FALSE(w->ShapeEraserBox()->isVisibleTo(w));
    script.answer(1, QStringLiteral("No digitized data points currently in memory."));
    w->mnuXYShiftMethod();
    EXPECT_EQ(shift->text(), QStringLiteral("Shift Data"));

    storeAt(100, 100);
    const QString main = QStringLiteral("line one") + QChar(13) + QStringLiteral("line two");
    w->LabelXYMessageMain()->setText(main);
    other->setText(QStringLiteral("other"));
    other->setVisible(false);
    w->XYMenuOn();
    w->ToolItem(15)->setEnabled(false);
    w->ButtonXYErase_ClickMethod();
    EXPECT_TRUE(w->EraseModeOn());
    EXPECT_EQ(erase->toolTip(), QStringLiteral("Stop Erase (x,y) data points"));
    EXPECT_FALSE(w->mnuXYExit()->isEnabled());
    EXPECT_TRUE(w->mnuXYOptions()->isEnabled());
    EXPECT_FALSE(w->ButtonXYDigitize()->isEnabled());
    EXPECT_EQ(rootRect(w->Client(), w->ShapeEraserBox()).left(), rootRect(w->Client(), w->PictureBoxXYMain()).left() - 100);
    EXPECT_FALSE(other->isHidden());

    // The shift toggle ends erase mode first; leaving shift gives back the texts from before erasing.
    w->mnuXYShiftMethod();
    EXPECT_FALSE(w->EraseModeOn());
    EXPECT_TRUE(w->ShiftModeOn());
    EXPECT_EQ(shift->text(), QStringLiteral("Stop Shift"));
    EXPECT_EQ(shift->toolTip(), QStringLiteral("Stop Shift Data Vertically"));
    EXPECT_TRUE(erase->isHidden());
    // Arrow keys move nothing, Esc leaves.
    modGeneral::imVX = 100;
    key(w->PanelXYMain(), Qt::Key_Right);
    EXPECT_EQ(modGeneral::imVX, 100);
    key(w->PanelXYMain(), Qt::Key_Escape);
    EXPECT_FALSE(w->ShiftModeOn());
    EXPECT_EQ(shift->text(), QStringLiteral("Shift Data"));
    EXPECT_EQ(w->LabelXYMessageMain()->text(), main);
    EXPECT_EQ(other->text(), QStringLiteral("other"));
    EXPECT_TRUE(other->isHidden());
    EXPECT_FALSE(erase->isHidden()) << "shown on leaving whatever it was";
    EXPECT_TRUE(w->mnuXYExit()->isEnabled());
    EXPECT_TRUE(w->ToolItem(15)->isEnabled());

    // Menus off at entry stay off; a running digitizing caption keeps the icons locked.
    w->XYMenuOff();
    w->ButtonXYDigitize()->setText(QStringLiteral("Digitize Point"));
    w->ButtonXYErase_ClickMethod();
    w->ButtonXYErase_ClickMethod();
    EXPECT_FALSE(w->mnuXYExit()->isEnabled());
    EXPECT_FALSE(w->mnuXYOptions()->isEnabled());
    EXPECT_FALSE(w->IconXmin()->isEnabled());
    w->ButtonXYDigitize()->setText(QStringLiteral("Digitize"));
}

TEST_F(XYPointsWindowTest, ClearAsksThenLeavesTheModesAndEmptiesEverything)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    storeAt(100, 100);
    storeAt(110, 100);
    w->ButtonXYErase()->setVisible(true);
    script.answer(2, QStringLiteral("Clear (x,y) Data..."));
    w->mnuXYClearCurrentxyDataMethod();
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_EQ(w->GridXYData()->rowCount(), 2);

    w->mnuXYShiftMethod();
    ASSERT_TRUE(w->ShiftModeOn());
    modXY::iXYNumOld = 1;
    script.answer(1, QStringLiteral("Clear Data"));
    w->mnuXYClearCurrentxyDataMethod();
    EXPECT_EQ(script.messages().back().code, 33);
    EXPECT_FALSE(w->ShiftModeOn());
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(modXY::iXYNumOld, 0);
    EXPECT_EQ(modXY::sXTT[1], 0);
    EXPECT_EQ(modXY::sYTT[2], 0);
    EXPECT_EQ(w->GridXYData()->rowCount(), 0);
    EXPECT_TRUE(w->GridXYData()->isHidden());
    EXPECT_TRUE(w->ButtonXYErase()->isHidden());
    EXPECT_FALSE(w->ToolItem(4)->isEnabled());
    EXPECT_FALSE(w->ToolItem(14)->isEnabled());
    EXPECT_EQ(w->ToolItem(4)->text(), QStringLiteral("Shift Data"));

    modGeneral::sPolarVar[7] = 1;
    script.answer(2, QStringLiteral("Clear (r, ") + QChar(216) + QStringLiteral(") Data..."));
    w->mnuXYClearCurrentxyDataMethod();
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYPointsWindowTest, TheEraseButtonLiesOnTheVisiblePanelsCorner)
{
    openChart(9, 4);
    Canvas* erase = w->ButtonXYErase();
    QWidget* strip = w->PanelXYCurrentValues();
    QWidget* message = w->PanelXYMessageMain();
    strip->setVisible(true);
    message->setVisible(false);
    erase->setVisible(false);
    w->PBLocateEraser();
    EXPECT_EQ(erase->pos(), QPoint(strip->width() - 52, strip->height() - 32));
    EXPECT_TRUE(erase->isHidden()) << "a hidden button stays hidden";
    w->PBLocateEraser();
    EXPECT_EQ(erase->pos(), QPoint(strip->width() - 52, strip->height() - 32));
    strip->setVisible(false);
    message->setVisible(true);
    erase->setVisible(true);
    erase->setEnabled(false);
    w->PBLocateEraser();
    EXPECT_EQ(erase->parentWidget(), message);
    EXPECT_EQ(erase->pos(), QPoint(message->width() - 52, message->height() - 32));
    EXPECT_FALSE(erase->isHidden());
    EXPECT_FALSE(erase->isEnabled());
    EXPECT_EQ(w->ControlFront, erase);
    strip->setVisible(true);
    w->PBLocateEraser();
    EXPECT_NE(erase->parentWidget(), message);
}
