// Manual digitizing in the opened window: requests by contextual presses, drags and the
// space bar inside the manual loop, symbol centres, Add mode and the picture's presses.
#include "XYPointsWindowTest.h"

#include <QPainter>
#include <cmath>

#include "support/SafetyNet.h"

TEST_F(XYPointsWindowTest, AddModeTakesPointsFromPressesDragsAndSpaceAndEscLeavesOnce)
{
    openChart(1, 1);
    axes(0, 150, 0, 100);
    modSettingsXY::iXYManualMethod = 2;
    modSettingsXY::iXYAutoIncrements = 1;
    modSettingsXY::iXYLineDirection = 1;
    modXY::iXYResolution = 1;
    QWidget* pb = w->PictureBoxXYMain();
    QWidget* keys = w->PanelXYMain();
    w->ButtonXYAdd()->setVisible(true); // as the opening shows it in the modes that add points
    QString instructions;
    int typeInside = 0;
    // Each step waits until the loop has taken the one before (a point stored, no request left).
    struct Step { int pointsBefore; std::function<void()> act; };
    std::vector<Step> steps = {
        {0, [&] {
             instructions = w->PanelXYCurrentValues()->LabelXYMessageOther()->text();
             typeInside = modSettingsXY::iXYScanModeType;
             mouse(pb, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(120, 100)); // moves only
             mouse(pb, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(120, 100));
         }},
        {0, [&] {
             mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(200, 150));
             mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(200, 150));
         }},
        {1, [&] { key(keys, Qt::Key_Space, QStringLiteral(" ")); }}, // at 201: the increment moved it
        {2, [&] {
             // A press and a drag before the next pass: the requests merge into one point, at 240.
             mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(230, 130));
             mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(240, 130));
         }},
        {3, [&] {
             mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(240, 130)); // same place: no point
             mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(250, 130));
         }},
        {4, [&] {
             mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(250, 130));
             key(keys, Qt::Key_Escape);
         }},
    };
    size_t next = 0;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        if (next < steps.size() && w->iSelectPoint == 0 && modXY::iXYNum == steps[next].pointsBefore)
            steps[next++].act();
    });
    driver.start();
    {
        safetynet::Net net("the Add mode loop", [&] { w->iLocalExit = 1; });
        w->ButtonXYAdd_ClickMethod();
    }

    driver.stop();
    ASSERT_EQ(w->iLocalExit, 0) << "Esc ended the loop";
    EXPECT_EQ(next, steps.size());
    EXPECT_EQ(typeInside, 4);
    EXPECT_TRUE(instructions.endsWith(QStringLiteral("(Press Esc to Exit Manual Mode)")));
    const float xs[] = {75, 75.5f, 95, 100};
    ASSERT_EQ(modXY::iXYNum, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(modXY::sXTT[i], xs[i - 1]) << i;
    EXPECT_FLOAT_EQ(modXY::sYTT[1], 50);
    EXPECT_FLOAT_EQ(modXY::sYTT[4], 60);
    EXPECT_EQ(w->GridXYData()->rowCount(), 4);
    EXPECT_EQ(modXY::iXYNumOld, 0);

    // Left once: the type, the flag, no pending end request, the controls back.
    EXPECT_FALSE(w->AddModeOn());
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 1);
    EXPECT_EQ(w->iTempScanModeType, 0);
    EXPECT_FALSE(w->bLogFlag);
    EXPECT_EQ(w->iCountXY8, 0);
    EXPECT_EQ(w->iManualLoops, 0);
    EXPECT_EQ(w->ButtonXYAdd()->toolTip(), QStringLiteral("Add (x,y) data manually"));
    EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
    EXPECT_FALSE(w->ButtonXYErase()->isHidden());
    const QRect erase = rootRect(w->Client(), w->ButtonXYErase());
    EXPECT_EQ(rootRect(w->Client(), w->ButtonXYAdd()).right() + 1, erase.left() - 10);
}

TEST_F(XYPointsWindowTest, AddModeNeedsAnAxisSetupAndNeverStoresNaN)
{
    openChart(1, 1);
    // No axis icons yet: refused with a message, the button keeps its picture.
    script.answer(1, QStringLiteral("Axis Setup"));
    w->ButtonXYAdd_ClickMethod();
    EXPECT_FALSE(w->AddModeOn());
    axes(0, 150, 0, 100);
    modXY::iXPosXmax = modXY::iXPosXmin;
    script.answer(1, QStringLiteral("Position Conflict"));
    w->ButtonXYAdd_ClickMethod();
    EXPECT_FALSE(w->AddModeOn());
    axes(1, 1000, 0, 100, 3);
    modXY::sXValXminTemp = modXY::sXValXmin = 0;
    script.answer(1, QStringLiteral("Log Scale"));
    w->ButtonXYAdd_ClickMethod();
    EXPECT_FALSE(w->AddModeOn());

    // Log-log, factors never computed (no run yet): the point is right, and leaving puts back
    // the values as typed, to the last bit.
    axes(1, 1000, 10, 10000, 4);
    modXY::sXValXmax = modXY::sXValXmaxTemp = 1000.3f;
    w->sCosTheta = 0;
    w->sFactorX = w->sFactorY = 0;
    const float typed[4] = {modXY::sXValXmin, modXY::sXValXmax, modXY::sYValYmin, modXY::sYValYmax};
    // One point requested once the loop runs, and Add mode left once it is stored.
    bool requested = false, left = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        if (!requested && w->iManualLoops == 1) {
            requested = true;
            modGeneral::imVX = 50;
            modGeneral::imVY = 150; // half way up three decades from 10
            w->iSelectPoint = 1;
        } else if (requested && !left && w->iSelectPoint == 0 && modXY::iXYNum == 1) {
            left = true;
            w->ButtonXYAdd_ClickMethod();
        }
    });
    driver.start();
    {
        safetynet::Net net("the Add mode loop", [&] { w->iLocalExit = 1; });
        w->ButtonXYAdd_ClickMethod();
    }
    driver.stop();
    EXPECT_TRUE(left);
    ASSERT_EQ(modXY::iXYNum, 1);
    EXPECT_TRUE(std::isfinite(modXY::sXTT[1]) && std::isfinite(modXY::sYTT[1]));
    EXPECT_NEAR(modXY::sXTT[1], 1, 1e-4);
    EXPECT_NEAR(modXY::sYTT[1], 316.2278, 0.01);
    EXPECT_EQ(modXY::sXValXmin, typed[0]);
    EXPECT_EQ(modXY::sXValXmax, typed[1]);
    EXPECT_EQ(modXY::sYValYmin, typed[2]);
    EXPECT_EQ(modXY::sYValYmax, typed[3]);
    EXPECT_FALSE(w->bLogFlag);
}

TEST_F(XYPointsWindowTest, AddModeLeavesItselfOnceWhenItsLoopEndsForAnotherReason)
{
    openChart(1, 1);
    axes(0, 150, 0, 100);
    for (int i = 1; i <= 100000; ++i)
        modXY::sXTT[i] = 1;
    modXY::iXYNum = 100000;
    script.answer(1, QStringLiteral("Maximum Number of Data Points = 100000"));
    w->ButtonXYAdd_ClickMethod();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(w->AddModeOn());
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 1);
    EXPECT_EQ(w->iCountXY8, 0) << "no end request left for a later loop";
    EXPECT_EQ(w->iManualLoops, 0);

    // A later manual loop is not ended by a stale request: it runs until told.
    modXY::iXYNum = 0;
    modSettingsXY::iXYScanModeType = 4;
    bool waited = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        if (!waited && w->iManualLoops == 1) {
            waited = true;
            w->iLocalExit = 1;
        }
    });
    driver.start();
    {
        safetynet::Net net("the manual loop", [&] { w->iLocalExit = 1; });
        w->DSDigManual();
    }
    EXPECT_TRUE(waited) << "the loop was still running";
    w->iLocalExit = 0;
}

namespace {
// White picture with black symbols: a 3-pixel pair at (10, 20)-(11, 20) and a filled disc.
QImage symbols()
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(10, 20, qRgb(0, 0, 0));
    img.setPixel(11, 20, qRgb(0, 0, 0));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(200.5, 150.5), 6, 6); // centre of the pixels (200, 150)
    return img;
}
} // namespace

TEST_F(XYPointsWindowTest, SymbolCentresAreFoundAndAnEmptyWindowStoresNothing)
{
    modSettingsXY::iXYPointSize = 1;
    modSettingsXY::iXYAutoIncrements = 0;
    const QString file = dir.filePath(QStringLiteral("symbols.png"));
    ASSERT_TRUE(symbols().save(file));
    w = openOn(file, 9, 4);
    w->mnuXYSetMainImageViewMethod(100);
    axes(0, 150, 0, 100);
    modSettingsXY::iXYColorType = 1;
    modXY::cForeColor = QColor(0, 0, 0);
    modSettingsXY::iXYManualMethod = 3;
    modSettingsXY::iXYManualSearchSize = 10;
    modXY::iXYResolution = 1;

    struct Case { int cx, cy, x, y; };
    for (const Case c : {Case{14, 24, 11, 20}, Case{195, 155, 200, 150}}) {
        modGeneral::imVX = c.cx;
        modGeneral::imVY = c.cy;
        w->IMMoveWithCrosshair();
        w->iSelectPoint = 1;
        const int n = modXY::iXYNum;
        w->DSDigSearchManual();
        ASSERT_EQ(modXY::iXYNum, n + 1) << c.cx;
        EXPECT_EQ(modGeneral::imVX, c.x) << "10.5 rounds to 11";
        EXPECT_EQ(modGeneral::imVY, c.y);
        EXPECT_FLOAT_EQ(modXY::sXTT[n + 1], (c.x - 50) * 0.5f);
        EXPECT_EQ(w->iSelectPoint, 0);
        EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // Nothing in the window: the message, no point, the crosshair where it was.
    modGeneral::imVX = 300;
    modGeneral::imVY = 60;
    w->IMMoveWithCrosshair();
    w->iSelectPoint = 1;
    script.answer(1, QStringLiteral("No data points found in Symbol Search Window."));
    w->DSDigSearchManual();
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_EQ(modGeneral::imVX, 300);
    EXPECT_EQ(w->iSelectPoint, 0);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Symbol Search"));
}

TEST_F(XYPointsWindowTest, PressesAreClampedToTheImageOrIgnored)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    w->iMouseButton = 1;
    // The far edges count as inside and land on the last pixel, never beyond.
    w->PictureBoxXYMain_MouseDownMethod(modGeneral::iPanelWidth, modGeneral::iPanelHeight);
    EXPECT_EQ(modGeneral::imVX, 399);
    EXPECT_EQ(modGeneral::imVY, 299);
    modGeneral::imVX = modGeneral::imVY = 7;
    w->PictureBoxXYMain_MouseDownMethod(-1, 10);
    w->PictureBoxXYMain_MouseDownMethod(10, modGeneral::iPanelHeight + 1);
    EXPECT_EQ(modGeneral::imVX, 7);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    w->PictureBoxXYMain_MouseDownMethod(10, 10);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(modGeneral::imVX, 7);

    // A view twice the image's width with its half-pixel shift: x 11 is image x 5.
    modGeneral::iPanelWidth = 800;
    modGeneral::iPanelHeight = 600;
    w->iShiftPixelX = w->iShiftPixelY = 1;
    w->PictureBoxXYMain_MouseDownMethod(11, 11);
    EXPECT_EQ(modGeneral::imVX, 5);
    EXPECT_EQ(modGeneral::imVY, 5);

    // A contextual press asks for a point in the tablet modes, and not while a run moves on.
    w->iMouseButton = 2;
    w->iCountXY4 = 1;
    w->PictureBoxXYMain_MouseDownMethod(100, 100);
    EXPECT_EQ(w->iSelectPoint, 1);
    EXPECT_EQ(modGeneral::imVX, 5) << "the crosshair stays during a run";
    w->iSelectPoint = 0;
    w->iCountXY4 = 0;

    // Without an image every press is dropped.
    modGeneral::iPanelWidth = 0;
    w->PictureBoxXYMain_MouseDownMethod(0, 0);
    EXPECT_EQ(w->iSelectPoint, 0);
    w->iMouseButton = 0;
}

TEST_F(XYPointsWindowTest, AutomaticIncrementsStopAtTheImageEdge)
{
    openChart(9, 4);
    axes(0, 150, 0, 100);
    modSettingsXY::iXYAutoIncrements = 1;
    modXY::iXYResolution = 3;
    struct Case { int direction, from, after; };
    for (const Case c : {Case{1, 396, 399}, Case{1, 397, 397}, Case{2, 3, 0}, Case{2, 2, 2}}) {
        modSettingsXY::iXYLineDirection = c.direction;
        modGeneral::imVX = c.from;
        modGeneral::imVY = 100;
        w->iSelectPoint = 1;
        w->DSDigSearchManual();
        EXPECT_EQ(modGeneral::imVX, c.after) << c.direction << " from " << c.from;
    }
    EXPECT_EQ(modXY::iXYNum, 4);
}
