// Digitize runs driven by the mouse in the opened window: a polar tablet run taking points
// from right presses, a semi-automatic dashed-line run started and led by the right button,
// a contour run started by a right press that turns and pauses at each end of a loop, and the
// semi-automatic indicator beside the limit icons.
#include "XYPointsWindowTest.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"
#include "support/SafetyNet.h"

namespace {

QString dashedImage(const QString& path, int width = 400)
{
    // Dashes along row 150: 12 pixels drawn, 4 left out.
    QImage im(width, 300, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < width; ++x)
        if (x % 16 < 12)
            for (int y = 149; y <= 151; ++y)
                im.setPixel(x, y, qRgb(0, 0, 0));
    EXPECT_TRUE(im.save(path));
    return path;
}

QString blankImage(const QString& path)
{
    QImage im(400, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    EXPECT_TRUE(im.save(path));
    return path;
}

} // namespace

class XYDigitizeMouseWindowTest : public XYPointsWindowTest {};

TEST_F(XYDigitizeMouseWindowTest, PolarRunStoresEachRightPressAsItsRadiusAndAngle)
{
    w = openOn(blankImage(dir.filePath(QStringLiteral("polar.png"))), 10, 5);
    w->mnuXYSetMainImageViewMethod(100);
    // Origin at (100, 300); r 10 at 200 pixels along both axes; degrees.
    modSettingsXY::iXYAngleUnits = 1;
    modSettingsXY::iXYManualMethod = 1;
    modSettingsXY::iXYAutoIncrements = 0;
    modXY::iXPosOrigin = 100, modXY::iYPosOrigin = 300;
    modXY::iXPosRTheta1 = 300, modXY::iYPosRTheta1 = 300, modXY::sXValRTheta1 = 10, modXY::sYValRTheta1 = 0;
    modXY::iXPosRTheta2 = 100, modXY::iYPosRTheta2 = 100, modXY::sXValRTheta2 = 10, modXY::sYValRTheta2 = 90;
    modXY::iXYResolution = 1;
    QWidget* pb = w->PictureBoxXYMain();
    QWidget* keys = w->PanelXYMain();
    // Presses at 45 degrees (r = 5 sqrt 2) and straight up (r 5, 90 degrees); Esc, which
    // leaves the loop running, and the exit command, which ends it.
    const QPoint presses[2] = {{200, 200}, {100, 200}};
    size_t next = 0;
    QString caption;
    int typeInside = 0;
    bool runningAfterEsc = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        if (w->iSelectPoint != 0 || modXY::iXYNum != std::min(static_cast<int>(next), 2))
            return;
        if (next < 2) {
            caption = w->ButtonXYDigitize()->text();
            typeInside = modSettingsXY::iXYScanModeType;
            mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, presses[next]);
            mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, presses[next]);
            ++next;
        } else if (next == 2) {
            ++next;
            key(keys, Qt::Key_Escape);
        } else if (next == 3) {
            ++next;
            runningAfterEsc = w->iManualLoops == 1 && w->iLocalExit == 0;
            // The tablet modes hide the menu item, but its command is the one that ends the loop.
            w->_mnuXYExitAutoMode_Action();
        }
    });
    driver.start();
    {
        safetynet::Net net("the polar run", [&] { w->iLocalExit = 1; });
        w->ButtonXYDigitize()->click();
    }
    driver.stop();

    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(next, 4u);
    EXPECT_TRUE(runningAfterEsc) << "Esc leaves only Add mode";
    EXPECT_EQ(caption, QStringLiteral("Digitize Point"));
    EXPECT_EQ(typeInside, 5);
    ASSERT_EQ(modXY::iXYNum, 2);
    EXPECT_NEAR(modXY::sXTT[1], 5, 1e-4);
    EXPECT_NEAR(modXY::sYTT[1], 5, 1e-4);
    EXPECT_NEAR(modXY::sXTT[2], 0, 1e-4);
    EXPECT_NEAR(modXY::sYTT[2], 5, 1e-4);
    // The list shows radius and angle.
    XYDataGrid* grid = w->GridXYData();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_NEAR(grid->cell(0, 1).toDouble(), 5 * std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(grid->cell(0, 2).toDouble(), 45, 1e-3);
    EXPECT_NEAR(grid->cell(1, 1).toDouble(), 5, 1e-3);
    EXPECT_NEAR(grid->cell(1, 2).toDouble(), 90, 1e-3);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    EXPECT_FALSE(w->bLogFlag);
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 5);
}

namespace {
// Dashes along row 150 (columns 16k .. 16k + 11), x = column - 50, y = 250 - row; semi-automatic.
void semiAutomaticSetup()
{
    modSettingsXY::iXYDashedMethod = 1;
    modSettingsXY::iXYSpeed = 1;
    plainRunSettings();
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::iXPosColor = 100, modXY::iYPosColor = 150;
    modXY::iXPosBegin = 300, modXY::iYPosBegin = 150; // not where the run starts
    modXY::iXPosEnd = 390, modXY::iYPosEnd = 150;
    modXY::iXPosFlat = 290, modXY::iYPosFlat = 150;
    modXY::iXPosULim = 300, modXY::iYPosULim = 10;
    modXY::iXPosLLim = 300, modXY::iYPosLLim = 290;
    modXY::iLineThickness = 2;
    modXY::iDataLineThickness = 3;
    modXY::iXYResolution = 1;
}

} // namespace

TEST_F(XYDigitizeMouseWindowTest, SemiAutomaticRunIsStartedAndLedByTheRightButton)
{
    w = openOn(dashedImage(dir.filePath(QStringLiteral("dashes.png"))), 5, 2);
    w->mnuXYSetMainImageViewMethod(100);
    axes(0, 300, 0, 200);
    QWidget* pb = w->PictureBoxXYMain();
    // Pressed inside a dash the run starts on that column; pressed in a gap, on the next dash.
    // The limits of an earlier run or of the image load (row 0) must not move the start.
    struct Case {
        int press, firstColumn, staleUpper, staleLower;
    };
    for (const Case c : {Case{66, 66, 0, 0}, Case{60, 64, 0, 0}, Case{66, 66, 200, 280}}) {
        SCOPED_TRACE(c.press);
        semiAutomaticSetup();
        modXY::iXYNum = modXY::iXYNumOld = 0;
        modXY::iYPosULimDashed = c.staleUpper;
        modXY::iYPosLLimDashed = c.staleLower;
        enum Phase { WaitStart, WaitMouse, Following, Done };
        Phase phase = WaitStart;
        int heldAt = -1, settle = 0, waitedAt = -1;
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, w, [&] {
            const int testX = modXY::iXA + modXY::iTXA;
            switch (phase) {
            case WaitStart:
                if (w->iCountXY4 == 99) {
                    mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(c.press, 150));
                    phase = WaitMouse;
                }
                break;
            case WaitMouse:
                if (w->iCountXY4 == 1 && modGeneral::iVSDumCount == 1) {
                    mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(200, 150));
                    phase = Following;
                }
                break;
            case Following:
                // The run may not pass the mouse column: it waits there until the mouse leads on.
                if (testX >= 195 && modXY::iXYNum == heldAt && ++settle > 20) {
                    waitedAt = modXY::iXYNum > 0 ? static_cast<int>(modXY::sXTT[modXY::iXYNum]) + 50 : -1;
                    mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(399, 150));
                    phase = Done;
                }
                heldAt = modXY::iXYNum;
                break;
            case Done:
                break;
            }
        });
        driver.start();
        script.onModal(acceptWith(1));
        {
            // The run ends itself at the End column.
            safetynet::Net net("the semi-automatic run", [&] { w->iLocalExit = 1; });
            w->ButtonXYDigitize()->click();
        }
        driver.stop();
        mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(399, 150));

        EXPECT_EQ(phase, Done);
        EXPECT_EQ(script.pending(), 0);
        EXPECT_GE(waitedAt, 190);
        EXPECT_LE(waitedAt, 200);
        ASSERT_GT(modXY::iXYNum, 230); // the dashes cover three quarters of columns 64..390
        // Started at the press, followed the dashes, ended at the End column.
        EXPECT_EQ(modXY::sXTT[1], c.firstColumn - 50);
        bool rising = true;
        for (int i = 1; i <= modXY::iXYNum; ++i) {
            EXPECT_NEAR(modXY::sYTT[i], 100, 1.01) << i;
            if (i > 1 && modXY::sXTT[i] < modXY::sXTT[i - 1])
                rising = false;
        }
        EXPECT_TRUE(rising);
        EXPECT_GE(modXY::sXTT[modXY::iXYNum], 385 - 50);
        EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
        EXPECT_EQ(w->iCountXY4, 0);
        EXPECT_EQ(modSettingsXY::iXYScanModeType, 2);
    }
}

// The semi-automatic indicator stands beside the limit icon of the followed surface, on the
// side the run goes to, halfway between the two icons' tops less the lower icon's height
// (halves rounded away from zero).
TEST_F(XYDigitizeMouseWindowTest, SemiAutomaticIndicatorStandsBesideTheFollowedLimitIcon)
{
    w = openOn(dashedImage(dir.filePath(QStringLiteral("dashes.png"))), 5, 2);
    Canvas* semi = w->ImageSemiAuto();
    Canvas* upper = w->IconULim();
    Canvas* lower = w->IconLLim();
    struct Case {
        int side, direction, upperTop, top;
        QPixmap (*picture)();
        bool besideUpper, toTheRight;
    };
    const Case cases[] = {
        {1, 1, 100, 169, Pictures::semiArrow1, true, true}, // (100 + 252 - 14) / 2
        {1, 2, 100, 169, Pictures::semiArrow2, true, false},
        {2, 1, 100, 169, Pictures::semiArrow3, false, true},
        {2, 2, 101, 170, Pictures::semiArrow4, false, false}, // 169.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " direction " << c.direction);
        upper->setGeometry(40, c.upperTop, upper->width(), upper->height());
        lower->setGeometry(60, 252, lower->width(), 14);
        semi->hide();
        modSettingsXY::iXYLineSide = c.side;
        modSettingsXY::iXYLineDirection = c.direction;
        w->DrawDirectionalSemiArrow();
        Canvas* icon = c.besideUpper ? upper : lower;
        EXPECT_EQ(semi->x(), c.toTheRight ? icon->x() + icon->width() : icon->x() - semi->width());
        EXPECT_EQ(semi->y(), c.top);
        EXPECT_TRUE(semi->isVisibleTo(semi->parentWidget()));
        EXPECT_EQ(semi->backdrop().toImage(), c.picture().toImage());
    }
}

TEST_F(XYDigitizeMouseWindowTest, SemiAutomaticRunPausesOnReleaseAndResumesOnTheNextRightPress)
{
    // Narrower than the picture's panel, so the picture stands well inside it.
    w = openOn(dashedImage(dir.filePath(QStringLiteral("dashes.png")), 360), 5, 2);
    w->mnuXYSetMainImageViewMethod(100);
    axes(0, 300, 0, 200);
    semiAutomaticSetup();
    modXY::iXPosEnd = 350;
    QWidget* pb = w->PictureBoxXYMain();

    enum Phase { WaitStart, WaitMouse, Following, Released, Resumed, Steering, Done };
    Phase phase = WaitStart;
    int heldAt = -1, settle = 0, pointsAtPause = -1;
    struct Paused {
        int type = 0, savedType = 0, countXY4 = -1;
        bool limitsHidden = false;
        QString caption, reason;
    } paused;
    int pausesSeen = 0;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        const int testX = modXY::iXA + modXY::iTXA;
        switch (phase) {
        case WaitStart:
            if (w->iCountXY4 == 99) {
                mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(66, 150));
                phase = WaitMouse;
            }
            break;
        case WaitMouse:
            if (w->iCountXY4 == 1 && modGeneral::iVSDumCount == 1) {
                mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(200, 150));
                phase = Following;
            }
            break;
        case Following:
            if (testX >= 195 && modXY::iXYNum == heldAt && ++settle > 20) {
                pointsAtPause = modXY::iXYNum;
                phase = Released;
                // The release does not return until the pause ends: send it from its own event.
                QTimer::singleShot(0, w, [&] { mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(200, 150)); });
            }
            heldAt = modXY::iXYNum;
            break;
        case Released:
            if (w->iPauseFlag == 1 && w->iCountXY4 == 0 && modSettingsXY::iXYScanModeType == 4) {
                ++pausesSeen;
                paused.type = modSettingsXY::iXYScanModeType;
                paused.savedType = w->iTempScanModeType;
                paused.countXY4 = w->iCountXY4;
                paused.limitsHidden = w->IconULim()->isHidden() && w->IconLLim()->isHidden();
                paused.caption = w->ButtonXYDigitize()->text();
                paused.reason = w->PanelXYCurrentValues()->LabelXYMessageOther()->text();
                // A plain press only moves the crosshair; the right press there resumes.
                mouse(pb, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(240, 150));
                mouse(pb, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(240, 150));
                EXPECT_EQ(w->iPauseFlag, 1);
                mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(250, 150));
                phase = Resumed;
            }
            break;
        case Resumed:
            if (w->iPauseFlag == 0 && w->iCountXY4 == 1 && modSettingsXY::iXYScanModeType == 2) {
                // The resuming press leads nothing: the button is pressed again to steer.
                mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(250, 150));
                EXPECT_EQ(w->iPauseFlag, 0);
                mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(250, 150));
                mouse(pb, QEvent::MouseMove, Qt::RightButton, QPoint(359, 150));
                phase = Steering;
            }
            break;
        case Steering:
        case Done:
            break;
        }
    });
    driver.start();
    script.onModal(acceptWith(1));
    {
        safetynet::Net net("the paused semi-automatic run", [&] { w->iLocalExit = 1; });
        w->ButtonXYDigitize()->click();
    }
    driver.stop();
    mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(359, 150));

    EXPECT_EQ(phase, Steering);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(pausesSeen, 1);
    EXPECT_EQ(paused.savedType, 2);
    EXPECT_EQ(paused.countXY4, 0);
    EXPECT_TRUE(paused.limitsHidden);
    EXPECT_EQ(paused.caption, QStringLiteral("Continue") + QChar(13) + QStringLiteral("(Resume Automatic Digitizing)"));
    EXPECT_TRUE(paused.reason.startsWith(QStringLiteral("Semi-Automatic Mode Paused:"))) << paused.reason.toStdString();
    // Up to the mouse column before the pause, on from the resuming press after it.
    ASSERT_GT(pointsAtPause, 90);
    ASSERT_GT(modXY::iXYNum, pointsAtPause + 60);
    EXPECT_LE(modXY::sXTT[pointsAtPause] + 50, 200);
    EXPECT_EQ(modXY::sXTT[pointsAtPause + 1] + 50, 250);
    EXPECT_GE(modXY::sXTT[modXY::iXYNum], 345 - 50);
    for (int i = 1; i <= modXY::iXYNum; ++i)
        EXPECT_NEAR(modXY::sYTT[i], 100, 1.01) << i;
    EXPECT_EQ(w->iPauseFlag, 0);
    EXPECT_EQ(w->iCountXY8, 0);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    // After the run the limit icons stand left of the picture, and the right button neither
    // pauses nor resumes.
    EXPECT_LT(rootRect(w->Client(), w->IconULim()).left(), rootRect(w->Client(), pb).left());
    EXPECT_LT(rootRect(w->Client(), w->IconLLim()).left(), rootRect(w->Client(), pb).left());
    mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, QPoint(100, 150));
    mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, QPoint(100, 150));
    EXPECT_EQ(w->iPauseFlag, 0);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
}

namespace {
constexpr double kPi = 3.14159265358979;
// A closed lens-shaped contour between columns 100 and 500.
double lensUp(double col) { return 200 - 80 * std::sin(kPi * (col - 100) / 400); }
double lensLo(double col) { return 200 + 80 * std::sin(kPi * (col - 100) / 400); }

QString lensImage(const QString& path)
{
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    for (auto f : {lensUp, lensLo}) {
        QPainterPath path;
        path.moveTo(100, f(100) + 0.5);
        for (double c = 100; c <= 500; c += 0.25)
            path.lineTo(c, f(c) + 0.5);
        p.drawPath(path);
    }
    p.end();
    EXPECT_TRUE(im.save(path));
    return path;
}
} // namespace

TEST_F(XYDigitizeMouseWindowTest, ContourRunTurnsAtEachEndOfTheLoopAndPausesThere)
{
    w = openOn(lensImage(dir.filePath(QStringLiteral("lens.png"))), 6, 2);
    w->mnuXYSetMainImageViewMethod(100);
    axes(0, 300, 0, 200); // x = column - 50, y = 250 - row
    modSettingsXY::iXYDashedMethod = 2;
    modSettingsXY::iXYSpeed = 1;
    plainRunSettings();
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::iXPosColor = 300, modXY::iYPosColor = 120;
    modXY::iXPosBegin = 300, modXY::iYPosBegin = 120;
    modXY::iXPosEnd = 560, modXY::iYPosEnd = 200;
    modXY::iXPosFlat = 300, modXY::iYPosFlat = 100;
    modXY::iXPosULim = 300, modXY::iYPosULim = 10;
    modXY::iXPosLLim = 300, modXY::iYPosLLim = 390;
    modXY::iLineThickness = 2;
    modXY::iDataLineThickness = 3;
    modXY::iXYResolution = 1;
    QWidget* pb = w->PictureBoxXYMain();

    struct Turn {
        int points, direction, side;
    };
    std::vector<Turn> turns;
    bool started = false, waitingResume = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, w, [&] {
        if (!started && w->iCountXY4 == 99) {
            started = true;
            const QPoint at(120, static_cast<int>(lensUp(120)));
            mouse(pb, QEvent::MouseButtonPress, Qt::RightButton, at);
            mouse(pb, QEvent::MouseButtonRelease, Qt::RightButton, at);
            return;
        }
        if (waitingResume) {
            if (w->iPauseFlag == 0)
                waitingResume = false;
            return;
        }
        if (w->iPauseFlag != 1)
            return;
        turns.push_back({modXY::iXYNum, modSettingsXY::iXYLineDirection, modSettingsXY::iXYLineSide});
        if (turns.size() == 1) {
            waitingResume = true;
            w->ButtonXYDigitize()->click(); // Continue
        } else {
            w->mnuXYExitAutoMode()->trigger();
        }
    });
    driver.start();
    script.onModal([](QWidget* page) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYAccept"));
        modXY::iXYAccept = 1;
        if (auto* m = qobject_cast<formXYMessages*>(page))
            m->CloseFormXYMessages();
    });
    {
        safetynet::Net net("the contour run", [&] { w->iLocalExit = 1; });
        w->ButtonXYDigitize()->click();
    }
    driver.stop();

    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(turns.size(), 2u);
    // Out along the upper branch to the right end, back along the lower one.
    EXPECT_EQ(turns[0].direction, 2);
    EXPECT_EQ(turns[0].side, 2);
    EXPECT_EQ(turns[1].direction, 1);
    EXPECT_EQ(turns[1].side, 1);
    ASSERT_GT(modXY::iXYNum, 600);
    double worst = 0;
    int upper = 0, lower = 0;
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        const double col = modXY::sXTT[i] + 50, row = 250 - modXY::sYTT[i];
        const double dUp = std::abs(row - lensUp(col)), dLo = std::abs(row - lensLo(col));
        worst = std::max(worst, std::min(dUp, dLo));
        if (i <= turns[0].points)
            upper += dUp <= dLo ? 1 : 0;
        else
            lower += dLo < dUp ? 1 : 0;
    }
    EXPECT_LE(worst, 3.0);
    EXPECT_GT(upper, 300);
    EXPECT_GT(lower, 300);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    // A contour run always ends with direction and side at 1.
    EXPECT_EQ(modSettingsXY::iXYLineDirection, 1);
    EXPECT_EQ(modSettingsXY::iXYLineSide, 1);
}
