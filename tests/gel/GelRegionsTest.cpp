// Background and calibration regions drawn while the window waits, the modal
// step wait itself, the HSB reference colour and the one-time warnings of the
// pixel reader, on synthetic gels driven through the main picture's handlers.
#include <QElapsedTimer>

#include "GelWindowFixture.h"
#include "gel/GelPanels.h"

namespace {

const QString CRs(QChar(13));

// Positive gray gel 299 x 250 (shown at twice its size): background reads 55,
// the band at x 100..149 reads 150, the strip at x 250.. reads 255.
QImage regionGel()
{
    return gelimages::gel(299, 250, QColor(200, 200, 200),
                          {{QRect(100, 0, 50, 250), QColor(105, 105, 105)}, {QRect(250, 0, 49, 250), Qt::black}});
}

const QRect kBackground(QPoint(10, 10), QPoint(40, 40));
const QRect kBand(QPoint(110, 20), QPoint(140, 60));
const QRect kBlack(QPoint(260, 20), QPoint(290, 60));

float readAt(formGel* w, int x, int y)
{
    modXY::iXA = x;
    modXY::iYA = y;
    modXY::iTXA = modXY::iTYA = 0;
    w->IMView();
    w->IMGetPixel();
    return modXY::sGPA;
}

} // namespace

TEST_F(GelWindowTest, SingleBackgroundRegionSetsTheLevel)
{
    formGel* w = openGel(regionGel());
    modGel::iGelBackCorrection = 2;
    const QString prompt = w->LabelGelMessageMain()->text();
    WaitDriver d;
    d.steps.push_back([](formGel* w) {
        EXPECT_EQ(modGel::iGelProgressFlag, 5);
        EXPECT_FALSE(w->ButtonGelAnalyze()->isEnabled());
        EXPECT_FALSE(w->MenuEnabled(QStringLiteral("mnuGelOptions")));
        EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelExit")));
        // The menubar's own items follow: only Exit stays usable while the step waits.
        EXPECT_FALSE(w->MenuItem(QStringLiteral("mnuGelOptions"))->isEnabled());
        EXPECT_FALSE(w->MenuItem(QStringLiteral("mnuGelHelp"))->isEnabled());
        EXPECT_TRUE(w->MenuItem(QStringLiteral("mnuGelExit"))->isEnabled());
        EXPECT_EQ(w->iMessageMainHelpFlag, 3);
        EXPECT_EQ(w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text(),
                  QStringLiteral("Single Region Background Subtraction"));
        EXPECT_TRUE(w->PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->isVisibleTo(w->PanelGelToolsDraw()));
        click(w, 20, 20);  // no width, no height: ignored
    });
    d.steps.push_back([](formGel* w) { drawRegion(w, kBackground); });  // Cancel: draw again
    d.steps.push_back([](formGel* w) { drawRegion(w, kBackground); });
    script.answer(2, QStringLiteral("Set Background Subtraction"));
    script.answer(1, QStringLiteral("The average measured Background value for this region is 55.") + CRs
                         + QStringLiteral("Range: 0 - 255"));
    w->DSSetBackgroundRegions();
    EXPECT_EQ(d.ran, 3);
    EXPECT_EQ(w->iGelBackVar1, 55);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_FALSE(w->bSetBackgroundFlag);
    EXPECT_TRUE(w->ButtonGelAnalyze()->isEnabled());
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelOptions")));
    EXPECT_TRUE(w->MenuItem(QStringLiteral("mnuGelOptions"))->isEnabled());
    EXPECT_EQ(w->LabelGelMessageMain()->text(), prompt);
    EXPECT_EQ(w->iMessageMainHelpFlag, 1);
    EXPECT_FALSE(w->PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->isVisibleTo(w->PanelGelToolsDraw()));
    EXPECT_FALSE(w->RectangleShapeBackground()->visible);
    // Every later read is corrected by the level.
    EXPECT_EQ(readAt(w, 120, 100), 95);
    EXPECT_EQ(readAt(w, 20, 100), 0);
    EXPECT_EQ(w->dGPASum, 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, BackgroundCalibrationFitsAndRefusesAWhiteLevel)
{
    // Background 204 raw reads 51; the band 102 raw reads 153.
    formGel* w = openGel(gelimages::gel(299, 250, QColor(204, 204, 204),
                                       {{QRect(100, 0, 50, 250), QColor(102, 102, 102)},
                                        {QRect(250, 0, 49, 250), Qt::black}}));
    modGel::iGelBackCorrection = 5;
    WaitDriver d;
    d.steps.push_back([](formGel* w) {
        EXPECT_EQ(w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text(), QStringLiteral("Calibrate Image Background"));
        drawRegion(w, kBackground);
    });
    script.answer(1, QStringLiteral("Background Calibration"));
    w->DSSetBackgroundRegions();
    EXPECT_NEAR(modGel::sCalibrateLSQA, -63.75, 1e-3);
    EXPECT_NEAR(modGel::sCalibrateLSQB, 1.25, 1e-5);
    EXPECT_EQ(w->iCalibPixelN, 2);
    EXPECT_TRUE(w->bIntensityCalibrationSaveShown);
    ASSERT_TRUE(w->mnuGelSaveIntensityCalibrationData());
    EXPECT_TRUE(w->mnuGelSaveIntensityCalibrationData()->isVisible());
    EXPECT_EQ(readAt(w, 20, 100), 0);
    EXPECT_EQ(readAt(w, 120, 100), 128);  // 127.5
    EXPECT_EQ(readAt(w, 260, 100), 255);

    // A background that reads 255 would put both points at 255: refused, fit kept.
    w->iCalibPixelN = 0;
    d.steps.push_back([](formGel* w) { drawRegion(w, kBlack); });
    script.answer(1, QStringLiteral("Warning! The average measured Background value appears to be very large."));
    script.answer(1, QStringLiteral("Background Calibration Canceled..."));
    w->DSSetBackgroundRegions();
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Set Background Calibration"));
    EXPECT_EQ(w->sCalibPixelX[1], 0);
    EXPECT_NEAR(modGel::sCalibrateLSQA, -63.75, 1e-3);
    EXPECT_EQ(modGel::iGelProgressFlag, 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, OverallCalibrationAsksAgainAndNeedsTwoRegions)
{
    formGel* w = openGel(regionGel());
    modGel::iGelBackCorrection = 6;
    WaitDriver d;
    d.steps.push_back([](formGel* w) { drawRegion(w, kBackground); });
    d.steps.push_back([](formGel* w) { EXPECT_TRUE(w->Event_KeyDown(QString(QChar(13)))); });  // after one region
    d.steps.push_back([](formGel* w) { drawRegion(w, kBand); });
    d.steps.push_back([](formGel* w) { EXPECT_TRUE(w->Event_KeyDown(QString(QChar(27)))); });
    type(QStringLiteral("abc"));
    script.answer(1, QStringLiteral("Non-Numeric Value"));
    type(QStringLiteral("300"));
    script.answer(1, QStringLiteral("The value entered must be between 0 and 255."));
    type(QStringLiteral("1,5"));  // the wrong mark where the decimal mark is a period
    script.answer(1, QStringLiteral("Number Format"));
    type(QStringLiteral("10"));
    script.answer(1, QStringLiteral("There must be at least 2 Image Calibration regions defined..."));
    type(QStringLiteral("200"));
    w->DSSetBackgroundRegions();
    EXPECT_EQ(d.ran, 4);
    EXPECT_EQ(w->iCalibPixelN, 2);
    EXPECT_EQ(w->sCalibPixelX[1], 55);
    EXPECT_EQ(w->sCalibPixelY[1], 10);
    EXPECT_EQ(w->sCalibPixelX[2], 150);
    EXPECT_NEAR(modGel::sCalibrateLSQA, -100, 1e-3);
    EXPECT_NEAR(modGel::sCalibrateLSQB, 2, 1e-5);
    EXPECT_EQ(readAt(w, 120, 100), 200);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, TheTwentyFifthCalibrationRegionEndsTheWait)
{
    formGel* w = openGel(regionGel());
    modGel::iGelBackCorrection = 6;
    WaitDriver d;
    for (int i = 1; i <= 25; ++i) {
        d.steps.push_back([i](formGel* w) { drawRegion(w, i % 2 ? kBackground : kBand); });
        type(i % 2 ? QStringLiteral("10") : QStringLiteral("200"));
    }
    script.answer(1, QStringLiteral("The Maximum number of Image Calibration regions is 25."));
    w->DSSetBackgroundRegions();
    EXPECT_EQ(d.ran, 25);
    EXPECT_EQ(w->iCalibPixelN, 25);
    EXPECT_NEAR(modGel::sCalibrateLSQA, -100, 1e-2);
    EXPECT_NEAR(modGel::sCalibrateLSQB, 2, 1e-4);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, EqualAveragesRestartAndLeavingDuringTheWaitClosesAfterwards)
{
    QPointer<formGel> w = openGel(regionGel());
    modGel::iGelBackCorrection = 6;
    WaitDriver d;
    d.steps.push_back([](formGel* w) { drawRegion(w, kBackground); });
    d.steps.push_back([](formGel* w) { drawRegion(w, kBackground.translated(5, 100)); });
    d.steps.push_back([](formGel* w) { w->Event_KeyDown(QString(QChar(13))); });
    d.steps.push_back([](formGel* w) { w->CloseFormGel(); });  // the Exit menu
    type(QStringLiteral("10"));
    type(QStringLiteral("20"));
    script.answer(1, QStringLiteral("There must be at least 2 Image Calibration regions defined..."));
    w->DSSetBackgroundRegions();
    // The window is still there when the routine returns, and goes afterwards.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_EQ(modGel::sCalibrateLSQA, 0);
    EXPECT_FALSE(w->bSetBackgroundFlag);
    EXPECT_EQ(d.ran, 4);
    EXPECT_TRUE(waitGone());
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, StepWaitEndsOnlyOnOneOrEscape)
{
    formGel* w = openGel(regionGel());
    modGeneral::iKKFlag = 1;  // left over from an earlier step
    bool stillWaitingAt5 = false;
    QTimer::singleShot(20, [] { modGeneral::iKKFlag = 5; });
    QTimer::singleShot(60, [&] {
        stillWaitingAt5 = modGeneral::iKKFlag == 5;
        modGeneral::iKKFlag = 27;
    });
    QElapsedTimer clock;
    clock.start();
    w->DSDigKey();
    EXPECT_GE(clock.elapsed(), 55);
    EXPECT_TRUE(stillWaitingAt5);
    EXPECT_EQ(modGeneral::iKKFlag, 27);
    EXPECT_EQ(w->iLocalExit, 0);
    // Leaving the window ends the wait with 1.
    QTimer::singleShot(10, [w] { w->CloseFormGel(); });
    w->DSDigKey();
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_TRUE(waitGone());
}

TEST_F(GelWindowTest, HsbReferenceColourIsChosenByAClick)
{
    modSettingsGel::iGelColorMode = 3;
    // The options page asks how to read a colour gel: kept in colour.
    const QImage gel =
        gelimages::gel(299, 250, QColor(200, 200, 200), {{QRect(100, 0, 50, 250), QColor(200, 50, 50)}});
    script.openFile(save(gel, QStringLiteral("gel.png")));
    script.answer(7, QStringLiteral("Convert to Grayscale for analysis?"));
    formGel* w = formGel::instance();
    modGel::iGelBackCorrection = 0;
    WaitDriver d;
    d.steps.push_back([](formGel* w) {
        EXPECT_EQ(w->iMessageMainHelpFlag, 6);
        click(w, 20, 20);  // gray: no colour to take
    });
    d.steps.push_back([](formGel* w) { click(w, 120, 100); });  // Cancel: choose again
    d.steps.push_back([](formGel* w) { click(w, 120, 100); });
    script.answer(1, QStringLiteral("HSB Color Warning"));
    script.answer(2, QStringLiteral("HSB = 0, 75, 78     (RGB = 200, 50, 50)"));
    script.answer(6, QStringLiteral("remain at the measured value of 149."));
    w->DSDigSet();
    EXPECT_EQ(d.ran, 3);
    EXPECT_EQ(modXY::iHSBVar1, 0);
    EXPECT_EQ(modXY::iHSBVar2, 75 * 78);
    EXPECT_EQ(modGeneral::iWarningTemp11, 1);
    EXPECT_FALSE(w->bHSBColorDefineFlag);
    EXPECT_EQ(w->PanelGelStatusBkg()->fill(), QColor(200, 50, 50));
    EXPECT_EQ(readAt(w, 120, 100), 255);
    EXPECT_EQ(readAt(w, 20, 100), 0);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, OneTimeWarningsOfThePixelReader)
{
    script.openFile(save(gelimages::gel(299, 250, QColor(200, 200, 200),
                                       {{QRect(100, 0, 50, 250), QColor(105, 105, 105)},
                                        {QRect(200, 0, 20, 250), QColor(200, 10, 10)},
                                        {QRect(250, 0, 49, 250), Qt::black}}), QStringLiteral("gel.png")));
    script.answer(7, QStringLiteral("Convert to Grayscale for analysis?"));
    formGel* w = formGel::instance();
    modSettingsGel::iGelColorMode = 2;  // a colour gel read by gray intensity
    w->show();
    // A pixel that is not gray, under the visible readout: once per analysis.
    script.answer(1, QStringLiteral("Grayscale Warning"));
    readAt(w, 205, 100);
    readAt(w, 206, 100);
    EXPECT_EQ(modGeneral::iWarningTemp9, 1);
    modGeneral::iWarningTemp9 = 0;
    modGel::iGelImageColorModeTemp = 2;  // converted for the analysis: no warning
    readAt(w, 205, 100);
    EXPECT_EQ(modGeneral::iWarningTemp9, 0);

    // The logarithmic marker is armed by a 254-or-more reading and shown on the next move.
    modSettingsGel::iGelOptical = 2;
    EXPECT_EQ(readAt(w, 260, 100), 255);
    EXPECT_EQ(modGeneral::iWarningTemp15, 99);
    script.answer(1, QStringLiteral("Logarithmic Optical Intensity"));
    w->PictureBoxGelMain_MouseMove(w->PictureBoxGelMain(), 10, 10);
    EXPECT_EQ(modGeneral::iWarningTemp15, 1);
    readAt(w, 260, 100);
    EXPECT_EQ(modGeneral::iWarningTemp15, 1);
    modSettingsGel::iGelOptical = 1;

    // Saturation: a run of equal values above 128 as long as a third of the box width.
    modSettingsGel::iGelSatCheck = 2;
    modGel::iGelProgressFlag = 10;
    w->iGelIndex = 1;
    modGel::iGelBoxLeft[1] = 100;
    modGel::iGelBoxRight[1] = 145;  // threshold 15
    modGel::cSegName[1] = QStringLiteral("S1");
    modGel::cGelModeText1 = QStringLiteral("Segment");
    for (int i = 1; i <= 15; ++i)
        readAt(w, 110, 10 + i);
    EXPECT_EQ(modGeneral::iWarningTemp10, 0);
    script.answer(1, QStringLiteral("At least 15 contiguous pixels all have the same Pixel Intensity value of 150."));
    readAt(w, 110, 40);
    EXPECT_EQ(modGeneral::iWarningTemp10, 1);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelWindowTest, EdgeAndCornerLevelsOfTheBoxBeingMeasured)
{
    // Left half of each edge row dark (reads 150), right half background (55).
    QImage img = gelimages::gel(299, 250, QColor(200, 200, 200),
                                {{QRect(10, 100, 3, 1), QColor(105, 105, 105)}, {QRect(10, 150, 3, 1), QColor(105, 105, 105)}});
    formGel* w = openGel(img);
    modGel::iGelResolution = 2;
    modGel::iGelBoxLeft[1] = 10;
    modGel::iGelBoxRight[1] = 15;
    modGel::iGelBoxTop[1] = 100;
    modGel::iGelBoxBottom[1] = 150;
    w->iGelIndex = 1;
    // Kind 3 samples x = 10, 12, 14: two dark, one background.
    modGel::iGelBackCorrection = 3;
    w->DSSetBackgroundRegions();
    EXPECT_EQ(w->iGelBackVar2, 118);  // (150 + 150 + 55) / 3
    EXPECT_EQ(w->iGelBackVar3, 118);
    EXPECT_EQ(w->iGelBackVar4, 1);
    EXPECT_FALSE(w->bSetBackgroundFlag);
    EXPECT_EQ(readAt(w, 14, 120), 0);  // 55 - 118, floored for the readout
    EXPECT_EQ(w->dGPASum, -63);         // what the sums add
    // Kind 4 reads the four corner pixels.
    modGel::iGelBackCorrection = 4;
    w->DSSetBackgroundRegions();
    EXPECT_EQ(w->sBackSubVar1, 150);
    EXPECT_EQ(w->sBackSubVar2, 55);
    EXPECT_EQ(w->sBackSubVar3, 150);
    EXPECT_EQ(w->sBackSubVar4, 55);
    EXPECT_EQ(readAt(w, 15, 125), 0);
    // A box without width has no edge samples and gets no subtraction.
    modGel::iGelBackCorrection = 3;
    modGel::iGelBoxRight[1] = 10;
    w->DSSetBackgroundRegions();
    EXPECT_EQ(w->iGelBackVar4, 0);
    EXPECT_EQ(readAt(w, 20, 120), 55);
}
