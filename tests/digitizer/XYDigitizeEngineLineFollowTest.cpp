// Line following on generated graphs: accuracy at every speed and direction, limits, the
// zig-zag search, gaps, crossings, pause bars, cyclic turns, nested handlers, tilted and
// noisy curves and the semi-automatic run.
#include "XYDigitizeFixture.h"

#include <cmath>
#include <pthread.h>

#include <QBuffer>

TEST_F(DigitizeEngineTest, FollowsCurvesWithinHalfAPixelAtEverySpeedAndDirection)
{
    const auto f = [](double x) { return 150 + 60 * std::sin(x / 70.0); };
    struct Case {
        const char* name;
        double pen;
        bool aa;
        int speed, dir, side, method, res, thickness;
        int colourType;
    } cases[] = {
        {"3 px Turbo upper", 3, false, 0, 1, 1, 1, 1, 2, 1},
        {"3 px speed 1 lower", 3, false, 1, 1, 2, 1, 1, 2, 1},
        {"3 px right to left", 3, false, 1, 2, 1, 1, 1, 2, 1},
        {"1 px mid-line", 1, false, 0, 1, 1, 3, 1, 0, 1},
        {"3 px resolution 3", 3, false, 0, 1, 1, 1, 3, 2, 1},
        {"2 px anti-aliased mid-line", 2, true, 0, 1, 1, 3, 1, 1, 2},
        {"3 px anti-aliased", 3, true, 1, 1, 1, 3, 1, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        host.points.clear();
        useImage(curveImage(700, 300, f, c.pen, c.aa));
        modSettingsXY::iXYSpeed = c.speed;
        modSettingsXY::iXYLineDirection = c.dir;
        modSettingsXY::iXYLineSide = c.side;
        modSettingsXY::iXYPointMethod = c.method;
        modXY::iXYResolution = c.res;
        modSettingsXY::iXYColorType = c.colourType;
        modGeneral::iXYImageColorType = c.colourType;
        modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = 255; // black, inverted
        modSettingsXY::iXYGrayScaleRange = 100;
        const int bx = c.dir == 1 ? 20 : 680;
        modXY::iXPosEnd1 = 20;
        modXY::iXPosBegin = bx;
        modXY::iYPosBegin = static_cast<int>(f(bx));
        modXY::iXPosEnd2 = 680;
        modXY::iYPosULim = modXY::iYPosULimDashed = 10;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 290;
        modXY::iLineThickness = c.thickness;
        eng->DSDigAuto();
        const FollowErrors e = against(host.points, f);
        EXPECT_GE(e.n, 660 / c.res - 2);
        EXPECT_LE(e.max, 1.5);
        EXPECT_LE(e.rms, 0.5);
        RecordProperty(c.name, QStringLiteral("rms %1 max %2").arg(e.rms, 0, 'f', 3).arg(e.max, 0, 'f', 2).toStdString());
        std::printf("[accuracy] %s: %d points, rms %.3f px, max %.2f px\n", c.name, e.n, e.rms, e.max);
        // Columns advance one resolution step per point, in the run's direction.
        for (std::size_t i = 1; i < host.points.size(); ++i)
            ASSERT_EQ(host.points[i].x - host.points[i - 1].x, c.dir == 1 ? c.res : -c.res);
        EXPECT_EQ(run.iCountXY4, 0);
    }
}

TEST_F(DigitizeEngineTest, EndColumnIsTheLastStepAndTheDataLimitEndsTheRun)
{
    useImage(curveImage(200, 100, [](double) { return 50; }, 3, false));
    follow(10, 50, 100, 5, 95, 2);
    ASSERT_FALSE(host.points.empty());
    EXPECT_EQ(host.points.back().x, 100);

    host.points.clear();
    modXY::iXYNum = 99999;
    follow(10, 50, 100, 5, 95, 2);
    EXPECT_EQ(host.points.size(), 1u);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], QStringLiteral("Data Memory Full"));
}

TEST_F(DigitizeEngineTest, ZigZagSearchesRowsInItsOrder)
{
    // Line top seven rows below the start row: s, s-1..s-5, s, s+1..s+7.
    QImage im(40, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        for (int y = 57; y <= 59; ++y)
            im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modXY::iXA = 10;
    modXY::iYA = 50;
    modXY::iYPosULim = modXY::iYPosULimDashed = 2;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 98;
    modXY::iXPosEnd2 = 39;
    modXY::iLineThickness = 2;
    run.iDumCTN = 5;
    eng->DSDigSearchAuto();
    EXPECT_EQ(run.iDumCTT, 5 + 7);
    ASSERT_EQ(host.points.size(), 1u);
    EXPECT_EQ(host.points[0].y, 58);
    EXPECT_EQ(modXY::iYATemp2, 56 + 2); // next search row: the second row of the line
    EXPECT_EQ(modXY::iXA + modXY::iTXA, 11);
}

TEST_F(DigitizeEngineTest, SurfaceOnALimitAsksForTheLimitStep)
{
    QImage im(40, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        for (int y = 30; y <= 32; ++y)
            im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modXY::iXPosEnd2 = 39;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 98;
    for (int limit : {29, 28}) {
        host.points.clear();
        run.iDFL = 0;
        modXY::iYPosULim = modXY::iYPosULimDashed = limit;
        modXY::iXA = 10;
        modXY::iYA = 31;
        modXY::iTXA = modXY::iTYA = 0;
        run.iDumCTN = 5;
        run.iDumCTT = 0;
        eng->DSDigSearchAuto();
        if (limit == 29) {
            EXPECT_TRUE(host.points.empty());
            EXPECT_EQ(run.iDFL, 1);
            EXPECT_EQ(modXY::iYA + modXY::iTYA, 30);
            EXPECT_EQ(modXY::iXA + modXY::iTXA, 10);
        } else {
            EXPECT_EQ(host.points.size(), 1u);
        }
    }
}

namespace {
void* runOnSmallStack(void* arg)
{
    (*static_cast<std::function<void()>*>(arg))();
    return nullptr;
}
} // namespace

TEST_F(DigitizeEngineTest, WideGapIsCrossedOnASmallStack)
{
    // A line, a 5000-column gap, the line again: the limit searches hand over at every
    // column. On a 256 KB stack a call per hand-off would overflow.
    const int w = 5300;
    QImage im(w, 60, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < w; ++x)
        if (x < 100 || x >= 5100)
            for (int y = 29; y <= 31; ++y)
                im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYSpeed = 0;
    std::function<void()> job = [&] { follow(10, 30, 5200, 10, 50, 2); };
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t t;
    ASSERT_EQ(pthread_create(&t, &attr, runOnSmallStack, &job), 0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attr);
    int after = 0;
    for (const StoredPoint& p : host.points) {
        EXPECT_TRUE(p.x < 100 || p.x >= 5100) << p.x;
        EXPECT_EQ(p.y, 30);
        after += p.x >= 5100;
    }
    EXPECT_GE(after, 95);
}

TEST_F(DigitizeEngineTest, CrossingLineIsPassedByTheJump)
{
    // A gentle line crossed by a steep one: auto-continue walks through the crossing
    // without storing and jumps along the gentle line's slope.
    const auto gentle = [](double x) { return 100 + 0.2 * x; };
    QImage im = curveImage(400, 250, gentle, 3, false);
    {
        QPainter p(&im);
        p.setPen(QPen(Qt::black, 3));
        p.drawLine(QPointF(160, 20), QPointF(240, 230));
    }
    useImage(im);
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 3;
    modXY::iDataLineThickness = 3;
    follow(10, static_cast<int>(gentle(10)), 380, 5, 245, 2);
    const FollowErrors e = against(host.points, gentle);
    EXPECT_LE(e.max, 1.5);
    EXPECT_GT(host.points.back().x, 370);
    EXPECT_EQ(host.pauses, 0);

    // Auto pause stops there once and the run goes on from the crosshair.
    SetUp();
    host.points.clear();
    useImage(im);
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 2;
    host.whilePaused = [&] {
        modGeneral::imVX = 260;
        modGeneral::imVY = static_cast<int>(gentle(260));
    };
    follow(10, static_cast<int>(gentle(10)), 380, 5, 245, 2);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_LE(against(host.points, gentle).max, 1.5);
    EXPECT_GT(host.points.back().x, 370);
}

// Two lines of one colour crossing at a shallow angle merge over many columns. Auto-continue
// must leave the crossing on the followed line whichever row the points take: the surface
// (one surface) or the middle of the line, which inside the merged stretch is the middle of
// both lines. Followed along the upper surface, and mirrored along the lower one.
TEST_F(DigitizeEngineTest, ShallowCrossingIsLeftOnTheFollowedLineByEveryPointMethod)
{
    const auto followed = [](double x) { return 150 + 0.2 * (x - 300); };
    const auto other = [](double x) { return 150 + 0.4 * (x - 300); };
    struct Case {
        int pointMethod, side;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{1, 2}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "point method " << c.pointMethod << " side " << c.side);
        SetUp();
        host.points.clear();
        QImage im = curveImage(600, 300, followed, 3, true);
        {
            QPainter p(&im);
            p.setRenderHint(QPainter::Antialiasing);
            QPen pen(Qt::black, 3);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(0, other(0) + 0.5), QPointF(600, other(600) + 0.5));
        }
        // The lower surface sees the same crossing upside down.
        const bool flip = c.side == 2;
        const auto row = [&](double y) { return flip ? 299 - y : y; };
        useImage(flip ? im.mirrored(false, true) : im);
        modSettingsXY::iXYScanModeValue = 2;
        modSettingsXY::iXYMultiLine = 3;
        modSettingsXY::iXYPointMethod = c.pointMethod;
        modSettingsXY::iXYLineSide = c.side;
        modXY::iDataLineThickness = 3;
        follow(100, static_cast<int>(row(followed(100))), 500, 5, 295, 2);
        ASSERT_FALSE(host.points.empty());
        EXPECT_GT(host.points.back().x, 490);
        int after = 0;
        double worst = 0;
        for (const StoredPoint& p : host.points) {
            if (p.x < 325) // past the merged stretch
                continue;
            ++after;
            worst = std::max(worst, std::abs(p.y - row(followed(p.x + 0.5))));
        }
        EXPECT_GT(after, 150);
        EXPECT_LE(worst, 1.5);
    }
}

TEST_F(DigitizeEngineTest, JumpLengthsBothWays)
{
    useImage(QImage(400, 200, QImage::Format_RGB32));
    struct Case {
        int dir, thickness, expectDX, expectDY;
    } cases[] = {
        {1, 0, 25, 19},   // J = 20; 25 x 0.5 x 1.5 = 18.75
        {1, 2, 13, 10},   // J limited to 6; 13 x 0.5 x 1.5 = 9.75
        {2, 2, -13, -10}, // the same bound right to left (the line falls to the left)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir * 10 + c.thickness);
        modSettingsXY::iXYLineDirection = c.dir;
        modXY::iLineThickness = c.thickness;
        modXY::iDataLineThickness = 0;
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 399;
        // Stored points with slope 0.5 in image pixels.
        modXY::iXYNum = 6;
        for (int i = 1; i <= 6; ++i) {
            modXY::sXTT[i] = static_cast<float>(10 * i);
            modXY::sYTT[i] = static_cast<float>(5 * i);
        }
        run.iSearchNum = 6;
        run.iSearchVar3 = 2;
        run.iSearchX2 = 200;
        run.iSearchY2 = 100;
        modXY::iXA = 200 + (c.dir == 1 ? 5 : -5);
        modXY::iYA = 100;
        modXY::iTXA = modXY::iTYA = 0;
        eng->CrossingJump();
        EXPECT_EQ(modXY::iXA - 200, c.expectDX);
        EXPECT_EQ(modXY::iYA - 100, c.expectDY);
        EXPECT_EQ(modXY::iTXA, 0);
        EXPECT_EQ(run.iSearchVar3, 0);
        EXPECT_EQ(run.iLocalExit, 0);
    }
}

TEST_F(DigitizeEngineTest, PauseBarsCatchOnlyPlacedBarsInTheirZone)
{
    // A line along row 3: the run starts in column 0 within 5 rows of (0, 0), where the
    // unplaced bars lie.
    useImage(curveImage(300, 120, [](double) { return 3; }, 3, false));
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYMultiLine = 1;
    modXY::iPauseBarNum = 1;
    modXY::iXPosPauseBar[3] = 100;
    modXY::iYPosPauseBar[3] = 0; // zone -5..5 with half-height 5
    modXY::iXYResolution = 3;
    follow(0, 3, 200, -10, 115, 0);
    EXPECT_EQ(modXY::iXYResolution, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], QStringLiteral("Digitizing Resolution"));
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(host.points.front().x, 0);
    EXPECT_GT(host.points.back().x, 190);
}

TEST_F(DigitizeEngineTest, CyclicRunTurnsAtTheEndAndStopsPastTheBegin)
{
    // A lens-shaped loop: upper branch left to right, lower branch back.
    const double pi = 3.14159265358979;
    const auto up = [pi](double x) { return 100 - 40 * std::sin(pi * (x - 40) / 220); };
    const auto lo = [pi](double x) { return 100 + 40 * std::sin(pi * (x - 40) / 220); };
    QImage im = curveImage(300, 200, up, 3, false, 40, 260);
    {
        QImage lower = curveImage(300, 200, lo, 3, false, 40, 260);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                if (qRed(lower.pixel(x, y)) == 0)
                    im.setPixel(x, y, qRgb(0, 0, 0));
    }
    useImage(im);
    modSettingsXY::iXYScanModeValue = 3;
    modSettingsXY::iXYCyclicReverse = 2;
    follow(60, static_cast<int>(up(60)), 258, 5, 195, 2);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(modSettingsXY::iXYLineDirection, 1);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 1);
    int upper = 0, lower = 0;
    for (const StoredPoint& p : host.points)
        (p.y < 100 ? upper : lower)++;
    EXPECT_GT(upper, 150);
    EXPECT_GT(lower, 150);
    EXPECT_LE(host.points.back().x, 60);
}

TEST_F(DigitizeEngineTest, NestedHandlersStopAndPauseTheRun)
{
    useImage(curveImage(600, 100, [](double) { return 50; }, 3, false));
    // Exit from a handler that runs inside the run's event passes: points kept.
    host.onEvents = [&] {
        if (host.points.size() >= 50)
            run.iLocalExit = 1;
    };
    follow(10, 50, 590, 5, 95, 2);
    EXPECT_GE(host.points.size(), 50u);
    EXPECT_LT(host.points.size(), 60u);

    // Pause from a handler: the toggle, the pause, and the run continues.
    SetUp();
    host.points.clear();
    useImage(curveImage(600, 100, [](double) { return 50; }, 3, false));
    bool asked = false;
    host.onEvents = [&] {
        if (!asked && host.points.size() >= 20) {
            asked = true;
            eng->TogglePause();
        }
    };
    follow(10, 50, 590, 5, 95, 2);
    EXPECT_EQ(host.pauses, 1);
    EXPECT_EQ(run.iPauseFlag, 0);
    EXPECT_GT(host.points.back().x, 580);
}

TEST_F(DigitizeEngineTest, TiltedAndNoisyJpegCurvesStayWithinOnePercent)
{
    // Within 1 % of the axis range: the graph's 300 rows give 3 pixels.
    const double pi = 3.14159265358979;
    const double tilt = 1.5 * pi / 180;
    const auto g = [](double t) { return 40 * std::sin(t / 60.0); };
    // The curve (t, 150 + g(t)) turned by the tilt about (350, 150); its row at column x.
    const auto tilted = [&](double x) {
        double lo = x - 50, hi = x + 50;
        for (int i = 0; i < 60; ++i) {
            const double t = 0.5 * (lo + hi);
            const double X = 350 + (t - 350) * std::cos(tilt) - g(t) * std::sin(tilt);
            (X < x ? lo : hi) = t;
        }
        const double t = 0.5 * (lo + hi);
        return 150 + (t - 350) * std::sin(tilt) + g(t) * std::cos(tilt);
    };
    const auto flat = [](double x) { return 150 + 40 * std::sin(x / 60.0); };

    struct Case {
        const char* name;
        bool jpeg;
    } cases[] = {{"tilted 1.5 degrees", false}, {"noisy JPEG quality 60", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        host.points.clear();
        QImage im;
        if (!c.jpeg) {
            im = curveImage(700, 300, tilted, 3, true);
        } else {
            im = curveImage(700, 300, flat, 3, true);
            unsigned seed = 12345;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x) {
                    seed = seed * 1103515245u + 12345u;
                    const int n = static_cast<int>((seed >> 16) % 61) - 30;
                    const int v = std::clamp(qRed(im.pixel(x, y)) + n, 0, 255);
                    im.setPixel(x, y, qRgb(v, v, v));
                }
            QByteArray bytes;
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            ASSERT_TRUE(im.save(&buf, "JPG", 60));
            ASSERT_TRUE(im.loadFromData(bytes, "JPG"));
        }
        useImage(im);
        const auto& truth = c.jpeg ? std::function<double(double)>(flat) : std::function<double(double)>(tilted);
        modSettingsXY::iXYColorType = 2;
        modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = 255;
        modSettingsXY::iXYGrayScaleRange = 110;
        modSettingsXY::iXYPointMethod = 3;
        modXY::iXPosBegin = 20;
        modXY::iYPosBegin = static_cast<int>(truth(20));
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = 680;
        modXY::iYPosULim = modXY::iYPosULimDashed = 5;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 295;
        modXY::iLineThickness = 2;
        eng->DSDigAuto();
        const FollowErrors e = against(host.points, truth);
        std::printf("[accuracy] %s: %d points, rms %.3f px, max %.2f px\n", c.name, e.n, e.rms, e.max);
        EXPECT_GE(e.n, 650);
        EXPECT_LE(e.max, 3.0);
    }
}

TEST_F(DigitizeEngineTest, SemiAutomaticDashedRunStartsAtThePressAndFollowsTheMouse)
{
    // Dashes along row 50: 12 pixels drawn, 4 left out.
    QImage im(400, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 400; ++x)
        if (x % 16 < 12)
            for (int y = 49; y <= 51; ++y)
                im.setPixel(x, y, qRgb(0, 0, 0));
    useImage(im);
    modSettingsXY::iXYScanModeType = 2;
    modSettingsXY::iXYScanModeValue = 5;
    modSettingsXY::iXYDashedMethod = 1;
    modSettingsXY::iXYSpeed = 1;
    modXY::iXPosBegin = 300; // not where the run starts
    modXY::iYPosBegin = 50;
    modXY::iXPosEnd2 = 390;
    modXY::iYPosULim = modXY::iYPosULimDashed = -1;
    modXY::iYPosLLim = modXY::iYPosLLimDashed = 99;
    modXY::iLineThickness = 2;
    int waitsAtMouse = 0;
    host.onEvents = [&] {
        if (run.iCountXY4 == 99 && modGeneral::iKKFlag != 99) {
            // The right press that starts the run.
            modGeneral::imVX = 20;
            modGeneral::imVY = 50;
            modGeneral::iKKFlag = 99;
            return;
        }
        if (run.iCountXY4 == 1 && modGeneral::iVSDumCount == 1 && modGeneral::iVSDum == 0) {
            // The right button held with the mouse at column 200.
            modGeneral::iVSDum = 1;
            run.imVXTemp = 200;
            run.imVYTemp = 50;
        }
        if (modXY::iXA + modXY::iTXA > 200 && ++waitsAtMouse > 20)
            run.iLocalExit = 1; // the window closes while the search waits for the mouse
    };
    eng->DSDigAuto();
    ASSERT_FALSE(host.points.empty());
    EXPECT_EQ(host.points.front().x, 20);
    EXPECT_LE(host.points.back().x, 200);
    EXPECT_GE(host.points.back().x, 190);
    for (const StoredPoint& p : host.points)
        EXPECT_EQ(p.y, 50);
    EXPECT_GT(waitsAtMouse, 20);
}
