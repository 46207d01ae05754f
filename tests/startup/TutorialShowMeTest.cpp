// Show Me on the sample graphs: step counts, the targets in the picture, what each
// placement stores, the refusals, and the work window closing in the middle of a move.
#include <QApplication>
#include <functional>
#include <cmath>
#include <cstdio>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/modGel.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/resetAllGlobals.h"
#include "common/modSettingsXY.h"
#include "digitizer/XYSamples.h"
#include "common/modXY.h"
#include "common/modMenuVariables.h"
#include "digitizer/XYSetupChecks.h"
#include "TutorialXYFixture.h"
#include "digitizer/formXYTestSupport.h"
#include "startup/formFloating.h"
#include "support/TutorialWindow.h"
#include "widgets/Controls.h"

namespace {

class TutorialShowMeTest : public TutorialXYTest {
protected:
    void SetUp() override
    {
        TutorialXYTest::SetUp();
        formFloating::iShowMePauseMs = 0;
    }
    void TearDown() override
    {
        formFloating::iShowMePauseMs = 10;
        TutorialXYTest::TearDown();
    }
    formXY* openSample(int sample)
    {
        return openOn(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                      + QString::fromLatin1(xysamples::kFileNames[sample - 1]));
    }
    void press(formFloating* t) { t->ButtonTutorialShowMe_MouseDown(t->ButtonTutorialShowMe(), 3, 3); }
};

} // namespace

TEST(TutorialShowMeSteps, TwoPointsAStepAndAtLeast150)
{
    const std::pair<double, qint64> cases[] = {{0, 150}, {299, 150}, {300, 150}, {301, 151}, {1000, 500}};
    for (const auto& [d, n] : cases)
        EXPECT_EQ(formFloating::ShowMeSteps(d), n) << d;
    // A glide in each of the eight directions lands exactly on its end.
    for (int dx : {-1, 0, 1})
        for (int dy : {-1, 0, 1}) {
            if (dx == 0 && dy == 0)
                continue;
            const int ex = 301 * dx, ey = 213 * dy;
            const qint64 n = formFloating::ShowMeSteps(std::hypot(double(ex), double(ey)));
            EXPECT_EQ(formFloating::ShowMeStepOffset(n, double(ex) / n, double(ey) / n), QPoint(ex, ey)) << dx << dy;
        }
}

// A gel box grows in a fixed number of steps per sample; each step's offset is rounded on
// its own, so a narrow box starts at zero width and the last step lands on the corner.
TEST(TutorialShowMeSteps, GelBoxStepsAndOffsets)
{
    EXPECT_EQ(formFloating::GelShowMeBoxSteps(1), 125);
    EXPECT_EQ(formFloating::GelShowMeBoxSteps(2), 100);
    EXPECT_EQ(formFloating::GelShowMeBoxSteps(3), 150);
    EXPECT_EQ(formFloating::GelShowMeBoxSteps(0), 0);
    const double dx = 148.0 / 125, dy = 536.0 / 125;  // (13, 16) to (161, 552) on sample 1
    const std::pair<int, QPoint> lane[] = {{1, {1, 4}}, {2, {2, 9}}, {3, {4, 13}}, {125, {148, 536}}};
    for (const auto& [i, offset] : lane)
        EXPECT_EQ(formFloating::ShowMeStepOffset(i, dx, dy), offset) << i;
    EXPECT_EQ(formFloating::ShowMeStepOffset(1, 40.0 / 150, 0).x(), 0);
    EXPECT_EQ(formFloating::ShowMeStepOffset(2, 40.0 / 150, 0).x(), 1);
    for (int d : {1, 79, 148, 208, 536, -37})
        for (int n : {100, 125, 150})
            EXPECT_EQ(formFloating::ShowMeStepOffset(n, double(d) / n, double(-d) / n), QPoint(d, -d)) << d << " " << n;
}

TEST_F(TutorialShowMeTest, ShowMeOnSampleOnePlacesEveryIconAsTheTableSays)
{
    formXY* w = openSample(1);
    formFloating* t = formFloating::instance();
    int presses = 0;
    while (!t->ButtonTutorialShowMe()->isHidden() && presses < 20) {
        const QString step = t->cTutorialAction;
        press(t);
        ++presses;
        ASSERT_NE(t->cTutorialAction, step) << "Show Me did not move the tutorial on from " << step.toStdString();
    }
    const xysamples::ShowMe& m = xysamples::kShowMe[0];
    EXPECT_EQ(modXY::iXPosColor, m.color.x);
    EXPECT_EQ(modXY::iYPosColor, m.color.y);
    EXPECT_EQ(modXY::iXPosXmin, m.xmin.x);
    EXPECT_EQ(modXY::iYPosXmax, m.xmax.y);
    EXPECT_EQ(modXY::iXPosYmax, m.ymax.x);
    EXPECT_EQ(modXY::iXPosEnd, m.end.x);
    EXPECT_FLOAT_EQ(modXY::sXValXmax, 40);
    EXPECT_FLOAT_EQ(modXY::sXValXmaxTemp, 40);
    EXPECT_EQ(w->iDemoXmaxFlag, 1);
    EXPECT_NEAR(modXY::sThetaRadians, -0.0014154, 1e-6);
    EXPECT_NEAR(modXY::sThetaDegrees, -0.08110, 1e-4);
    EXPECT_TRUE(w->PBTestIconsReady());
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("XYDigitize"));
    // Buttons and pointer back as they were.
    EXPECT_TRUE(t->ButtonTutorialShowMe()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(script.messages().size(), 0u);
}

TEST_F(TutorialShowMeTest, TargetIsTheSamplePixelInPictureCoordinates)
{
    openSample(1);
    formFloating* t = formFloating::instance();
    modGeneral::iImageWidth = 2000;
    modGeneral::iImageHeight = 1500;
    modGeneral::iPanelWidth = 800;
    modGeneral::iPanelHeight = 600;
    t->cTutorialAction = QStringLiteral("Xmax");
    t->FindTutorialActionLocationsXY();
    EXPECT_EQ(t->iTutorialEndX, 664);
    EXPECT_EQ(t->iTutorialEndY, 517);
    // Equal sizes on one axis leave that axis unscaled.
    modGeneral::iPanelWidth = 2000;
    t->FindTutorialActionLocationsXY();
    EXPECT_EQ(t->iTutorialEndX, 1660);
    // No target: Grid on sample 1, Origin anywhere.
    for (const char* step : {"Grid", "Origin"}) {
        t->cTutorialAction = QString::fromLatin1(step);
        t->FindTutorialActionLocationsXY();
        EXPECT_EQ(t->iTutorialEndX, 0) << step;
        EXPECT_EQ(t->iTutorialEndY, 0) << step;
    }
}

// Refused steps: a log axis cannot take the sample's value 0, and an image smaller than
// the sample would get its icon off the image. One message, nothing moved, buttons back.
TEST_F(TutorialShowMeTest, RefusesAxisValueZeroOnALogAxisAndTargetsOffASmallerImage)
{
    openSample(1);
    formFloating* t = formFloating::instance();
    modXY::iXPosColor = 5;
    modXY::iYPosColor = 5;
    t->ShowTutorialMessageXY(QString());
    ASSERT_EQ(t->cTutorialAction, QStringLiteral("Xmin"));
    modSettingsXY::iXYScaleType = 3;
    script.answer(1, QStringLiteral("will not automatically place the Setup Icon"));
    press(t);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::iXPosXmin, 0);
    EXPECT_EQ(t->cTutorialAction, QStringLiteral("Xmin"));
    EXPECT_TRUE(t->ButtonTutorialShowMe()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    modSettingsXY::iXYScaleType = 1;
    modGeneral::iImageWidth = 1000;  // the Xmax target lies at x 1660
    t->cTutorialAction = QStringLiteral("Xmax");
    t->FindTutorialActionLocationsXY();
    EXPECT_EQ(t->iTutorialEndX, 0);
}

// The work window closes while the icon glides: the move ends, no window is opened
// in its place, and the tutorial's buttons and pointer come back.
TEST_F(TutorialShowMeTest, ClosingTheWorkWindowMidMoveEndsTheMove)
{
    formXY* w = openSample(1);
    formFloating* t = formFloating::instance();
    ASSERT_EQ(t->cTutorialAction, QStringLiteral("Color"));
    formFloating::iShowMePauseMs = 1;
    QTimer::singleShot(30, w, [w] { w->CloseFormXY(); });
    QPointer<formFloating> tutorial(t);
    press(t);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(formXY::exists());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(modXY::iXPosColor, 0);
    EXPECT_EQ(script.messages().size(), 0u);
}

// The gel's box table, shared with the gel window's Show Me All, in picture points;
// changed settings or a box the sample lacks give no box.
TEST(TutorialShowMeGel, BoxesOfTheSampleInPictureCoordinates)
{
    resetAllGlobals();
    if (formFloating::exists())
        formFloating::instance()->close();
    formFloating* t = formFloating::instance();
    modOther::iGelDemoImage = 2;
    modSettingsGel::iGelScanMode = 2;
    modSettingsGel::iGelNegative = 2;
    modGel::iGelBackCorrection = 2;
    modSettingsGel::iGelBackCorrectionSegment = 2;
    modGel::iGelDrawMethod = 1;
    modSettingsGel::iGelDrawMethodSegment = 1;
    modGeneral::iImageWidth = modGeneral::iImageHeight = 1000;
    modGeneral::iPanelWidth = modGeneral::iPanelHeight = 400;
    t->FindTutorialActionLocationsGel(3);
    EXPECT_EQ(QRect(QPoint(int(t->iTutorialBeginX), int(t->iTutorialBeginY)),
                    QPoint(int(t->iTutorialEndX), int(t->iTutorialEndY))),
              QRect(QPoint(194, 214), QPoint(278, 245)));
    for (int n : {0, 5}) {
        t->FindTutorialActionLocationsGel(n);
        EXPECT_EQ(t->iTutorialEndX, 0) << n;
    }
    modGel::iGelDrawMethod = 2;
    t->FindTutorialActionLocationsGel(1);
    EXPECT_EQ(t->iTutorialEndX, 0);
    modGel::iGelDrawMethod = 1;
    // A smaller image under the sample's name.
    modGeneral::iImageWidth = 600;
    modGeneral::iPanelWidth = 600;
    t->FindTutorialActionLocationsGel(4);
    EXPECT_EQ(t->iTutorialEndX, 0);
    t->close();
}

// An error in a Show Me routine is reported under the tutorial's name and the routine's;
// Retry leaves the tutorial open, Cancel closes it with the standard pointer, and the
// work window stays either way.
TEST_F(TutorialShowMeTest, ErrorsAreReportedUnderTheTutorialAndCancelClosesIt)
{
    formXY* w = openSample(1);
    struct Case {
        const char* location;
        std::function<void(formFloating*)> fail;
    };
    const Case cases[] = {
        // No icon chosen for the glide.
        {"formTutorial: MoveSetupIconAction", [](formFloating* t) { t->IconSender = nullptr, t->MoveSetupIconActionXY(); }},
        // No gel window to draw a box on.
        {"formTutorial: MoveSetupIconAction", [](formFloating* t) { t->MoveSetupIconActionGel(1); }},
    };
    for (const Case& c : cases) {
        for (int answer : {4, 2}) {
            SCOPED_TRACE(answer);
            formFloating* t = formFloating::instance();
            QPointer<formFloating> tutorial(t);
            t->show();
            script.answer(answer, QString::fromLatin1(c.location));
            c.fail(t);
            EXPECT_EQ(modGeneral::cLocation, QString::fromLatin1(c.location));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(answer == 4, tutorial && tutorial->isVisible());
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(formXY::exists());
            EXPECT_EQ(w->iLocalExit, 0);
        }
    }
    EXPECT_EQ(script.pending(), 0);
}

// End to end on the curve sample: Show Me places every icon, and Digitize then follows
// the drawn curve (a peak of 550 and a shoulder of 34 pixels over a level base): each
// point taken back to the image through the four axis icons lies within 1 pixel of the
// curve's 3-pixel stroke.
TEST_F(TutorialShowMeTest, ShowMeThenDigitizeFollowsTheCurveSample)
{
    formXY* w = openSample(1);
    formFloating* t = formFloating::instance();
    for (int presses = 0; !t->ButtonTutorialShowMe()->isHidden() && presses < 20; ++presses)
        press(t);
    ASSERT_EQ(t->cTutorialAction, QStringLiteral("XYDigitize"));
    xysetup::SetThicknessPaceMs(0);
    script.onModal([](QWidget* page) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYTilt"));
        if (auto* b = page->findChild<QPushButton*>(QStringLiteral("ButtonXYTiltCorrect")))
            b->click();
    });
    script.onModal(acceptWith(1));
    w->ButtonXYDigitize()->click();
    xysetup::SetThicknessPaceMs(10);
    EXPECT_EQ(script.pending(), 0);
    ASSERT_GT(modXY::iXYNum, 300);
    const xysamples::ShowMe& m = xysamples::kShowMe[0];
    const double width = 256 / std::sqrt(-std::log(66.0 / 550));
    auto gauss = [](double x, double c, double s) { return std::exp(-(x - c) * (x - c) / (s * s)); };
    double worst = 0;
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        const double fx = modXY::sXTT[i] / m.xValXmax, fy = modXY::sYTT[i] / m.yValYmax;
        // The point's pixel, and its centre's distance to the curve's centre line (steep
        // flanks included) less the half width of the 3-pixel stroke.
        const double px = m.xmin.x + fx * (m.xmax.x - m.xmin.x) + fy * (m.ymax.x - m.ymin.x) + 0.5;
        const double py = m.xmin.y + fx * (m.xmax.y - m.xmin.y) + fy * (m.ymax.y - m.ymin.y) + 0.5;
        double d = 1e9;
        for (double x = px - 12; x <= px + 12; x += 0.05)
            d = std::min(d, std::hypot(x - px, 1258 - 550 * gauss(x, 750, width) - 34 * gauss(x, 1221, 150) - py));
        worst = std::max(worst, d - 1.5);
    }
    std::printf("[accuracy] curve sample after Show Me: %d points, at most %.2f px off the stroke\n", modXY::iXYNum,
                worst);
    EXPECT_LE(worst, 1.0);
}
