// A background or calibration region released on the main picture: the texts
// shown for measured averages, the accept and cancel answers of the single
// and background kinds, and the checks of typed calibration values.
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "app/formInputBox.h"

namespace {

// Each test opens a synthetic gel, puts the window in the state of waiting for a region, and
// releases a drag over a patch whose average is known. The release runs its dialogs before
// drawRegion returns, so their answers are queued beforehand in the order the dialogs appear. The
// outcome is then read from shared globals and window fields: the measured average, the stored
// level or calibration points, and iKKFlag, which turns 1 when the step is over. No test here
// enters the modal wait itself.
const QString CR(QChar(13));

// Positive gray gel 299 x 250 reading 55 everywhere but three patches on row 10:
// x 10..14 read 37, 37, 37, 37, 38 (average 37.2); x 30..34 read 128; x 50, 51
// read 128 and 129 (128.5).
QImage patchGel()
{
    QImage img = gelimages::gel(299, 250, QColor(200, 200, 200));
    // A positive gel reads 255 minus the gray level, so the wanted reading is inverted before it
    // is stored: 37 is painted as gray 218.
    auto put = [&](int x, int value) { img.setPixel(x, 10, qRgb(255 - value, 255 - value, 255 - value)); };
    for (int x = 10; x <= 13; ++x)
        put(x, 37);
    put(14, 38);
    for (int x = 30; x <= 34; ++x)
        put(x, 128);
    put(50, 128);
    put(51, 129);
    return img;
}

// Image rectangles [left, right) x [top, bottom) as the drag gives them.
const QRect k37(QPoint(10, 10), QPoint(15, 11));
// The right and bottom edges must stay outside the measurement. If column 15 were counted in k37,
// its 55 would join the sum and give 241 / 6, about 40.2, instead of 186 / 5 = 37.2.
const QRect k128(QPoint(30, 10), QPoint(35, 11));
const QRect k1285(QPoint(50, 10), QPoint(52, 11));

// CR has to be defined above this constant, because namespace-scope objects in one source file are
// initialised in order of definition.
const QString kAccept = QStringLiteral("OK - Accept Measured Background Value") + CR
                        + QStringLiteral("Cancel - Redefine Background Region");
const QString kWarning = QStringLiteral("Warning! The average measured Background value appears to be very large. "
                                        "The Positive/Negative Image Mode may be incorrect, or the Background "
                                        "region was incorrectly defined.")
                         + CR + CR;

// The warning sits between the range and the answer lines and brings its own two line ends, so the
// text without it needs no other change.
QString acceptText(const QString& shown, bool warning)
{
    return QStringLiteral("The average measured Background value for this region is ") + shown + QStringLiteral(".")
           + CR + QStringLiteral("Range: 0 - 255") + CR + CR + (warning ? kWarning : QString()) + kAccept;
}

class GelRegionFinishTest : public GelWindowTest {
protected:
    // Sets by hand what the waiting step would have set, so a single release can be checked
    // without a running wait. iKKFlag starts at 0 so that a later 1 can only come from the
    // release.
    formGel* openForRegions(int kind)
    {
        formGel* w = openGel(patchGel());
        modGel::iGelBackCorrection = kind;
        modGel::iGelProgressFlag = 5;
        w->bSetBackgroundFlag = true;
        modGeneral::iKKFlag = 0;
        return w;
    }

    // The input box answers typed; the default it offered is kept in offered.
    void typeNoting(const QString& typed)
    {
        // The answer is captured by value because the handler runs later, when the box opens, and
        // the caller's string may be gone by then.
        script.onModal([this, typed](QWidget* page) {
            auto* box = qobject_cast<formInputBox*>(page);
            ASSERT_TRUE(box);
            // The default must be read before setText overwrites it.
            offered << box->TextBoxInputBox()->text();
            box->TextBoxInputBox()->setText(typed);
            box->ButtonInputBoxOK()->click();
        });
    }
    QStringList offered;
};

} // namespace

TEST_F(GelRegionFinishTest, AcceptTextsWarnAboveOneTwentyEight)
{
    formGel* w = openForRegions(2);
    const struct {
        QRect region;
        QString shown;
        bool warning;
        // The average stays unrounded while the text shows a whole number. A half goes up: 128.5
        // is shown as 129, where rounding to even would give 128.
        float average;
    } cases[] = {{k37, QStringLiteral("37"), false, 37.2f},
                 {k128, QStringLiteral("128"), false, 128.0f},
                 {k1285, QStringLiteral("129"), true, 128.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        script.answer(2, QStringLiteral("Set Background Subtraction"));  // Cancel: nothing kept
        drawRegion(w, c.region);
        ASSERT_FALSE(script.messages().empty());
        const auto m = script.messages().back();
        EXPECT_EQ(m.text, acceptText(c.shown, c.warning));
        EXPECT_EQ(m.code, 65);
        // Cancel still leaves the measured average behind; only the level and the end of the wait
        // depend on OK.
        EXPECT_FLOAT_EQ(modGel::sSegAvgBack, c.average);
        EXPECT_EQ(modGeneral::iKKFlag, 0);
        EXPECT_EQ(w->iGelBackVar1, 0);
        EXPECT_FALSE(w->RectangleShapeBackground()->visible);
        EXPECT_FALSE(w->bSegBoxMouseDown);
        EXPECT_FALSE(w->bDragMouseDown);
        EXPECT_EQ(w->iMouseButton, 0);
    }
    // OK takes the rounded average and ends the wait.
    script.answer(1, QStringLiteral("Set Background Subtraction"));
    // This follows the loop because it stores 129, and the loop expects the level to be 0 after
    // each Cancel.
    drawRegion(w, k1285);
    EXPECT_EQ(w->iGelBackVar1, 129);
    EXPECT_EQ(modGeneral::iKKFlag, 1);

    // A colour mode without a range (it reads every pixel as 0) shows no range line.
    modSettingsGel::iGelColorMode = 1;
    // The accepted region above left the flag at 1, so it is cleared before another release.
    modGeneral::iKKFlag = 0;
    script.answer(2);
    drawRegion(w, k37);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The average measured Background value for this region is 0.") + CR + kAccept);
    // Nothing left pending shows that every scripted dialog really appeared.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelRegionFinishTest, BackgroundCalibrationRecordsTheUnroundedAverageOnlyOnOk)
{
    formGel* w = openForRegions(5);
    script.answer(2, QStringLiteral("Background Calibration"));
    drawRegion(w, k37);
    EXPECT_EQ(w->iCalibPixelN, 0);
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    EXPECT_EQ(script.messages().back().text, acceptText(QStringLiteral("37"), false));

    script.answer(1, QStringLiteral("Background Calibration"));
    drawRegion(w, k37);
    // Only the region's own point is counted here, with 0 as its target value. The full routine,
    // DSSetBackgroundRegions, ends with two points.
    EXPECT_EQ(w->iCalibPixelN, 1);
    EXPECT_FLOAT_EQ(w->sCalibPixelX[1], 37.2f);
    EXPECT_EQ(w->sCalibPixelY[1], 0);
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelRegionFinishTest, CalibrationValuesAreCheckedAndAskedAgainWithTheAverage)
{
    formGel* w = openForRegions(6);
    // This setting selects the legend in the prompt: 1 gives 0 = White, and 2, used further down,
    // gives 0 = Black.
    modSettingsGel::iGelNegative = 1;
    typeNoting(QStringLiteral("256"));
    script.answer(1, QStringLiteral("The value entered must be between 0 and 255."));
    typeNoting(QStringLiteral("abc"));
    script.answer(1, QStringLiteral("Non-Numeric Value"));
    // With the period format a decimal comma is a number with the wrong mark.
    typeNoting(QStringLiteral("1,5"));
    script.answer(1, QStringLiteral("Number Format"));
    typeNoting(QStringLiteral("255"));
    // One release runs through all seven dialogs: four input boxes with a refusal after each of
    // the first three.
    drawRegion(w, k37);
    // Each new box offers the rounded average again, not the refused entry.
    EXPECT_EQ(offered, QStringList(4, QStringLiteral("37")));
    EXPECT_EQ(w->iCalibPixelN, 1);
    EXPECT_FLOAT_EQ(w->sCalibPixelX[1], 37.2f);
    // 255 is the highest value accepted, as 256 was refused above. The measured side of the point
    // keeps 37.2 although the box offered 37.
    EXPECT_EQ(w->sCalibPixelY[1], 255);
    EXPECT_EQ(modGeneral::iKKFlag, 0);  // the series goes on
    EXPECT_FALSE(w->RectangleShapeBackground()->visible);
    EXPECT_EQ(w->iMouseButton, 0);

    // The prompt, and 0 accepted at the lower end.
    typeNoting(QStringLiteral("0"));
    drawRegion(w, k128);
    EXPECT_EQ(modGeneral::cMessage,
              QStringLiteral("The average measured value for this region is 128.") + CR
                  + QStringLiteral("Range: 0 - 255  (0 = White | 255 = Black)") + CR + CR
                  + QStringLiteral("Enter the Pixel Calibration Value for this region...") + CR + CR
                  + QStringLiteral("OK - Accept Pixel Calibration Region") + CR
                  + QStringLiteral("Cancel - Redefine Pixel Calibration Region") + CR);
    EXPECT_EQ(w->iCalibPixelN, 2);
    EXPECT_EQ(w->sCalibPixelY[2], 0);

    // The comma format refuses a period, with the whole explanation.
    modGeneral::iNumberFormat = 1;
    modSettingsGel::iGelNegative = 2;
    typeNoting(QStringLiteral("1.5"));
    script.answer(1, QStringLiteral("Number Format"));
    // The same text that was refused under the period format is now read as 1.5.
    typeNoting(QStringLiteral("1,5"));
    drawRegion(w, k1285);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("The operating system is currently in international number format | decimal points = "
                             "comma (,).")
                  + CR + CR + QStringLiteral("Values entered should not contain periods (.)."));
    EXPECT_EQ(script.messages().back().code, 64);
    EXPECT_TRUE(modGeneral::cMessage.contains(QStringLiteral("Range: 0 - 255  (0 = Black | 255 = White)")));
    EXPECT_EQ(w->iCalibPixelN, 3);
    EXPECT_FLOAT_EQ(w->sCalibPixelY[3], 1.5f);

    // Cancel (an empty answer) records nothing.
    typeNoting(QString());
    drawRegion(w, k37);
    EXPECT_EQ(w->iCalibPixelN, 3);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelRegionFinishTest, TheTwentyFifthRegionEndsTheSeries)
{
    formGel* w = openForRegions(6);
    // Starting at 23 makes the next two regions the 24th and 25th without drawing the earlier
    // ones.
    w->iCalibPixelN = 23;
    typeNoting(QStringLiteral("10"));
    drawRegion(w, k37);
    EXPECT_EQ(w->iCalibPixelN, 24);
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    typeNoting(QStringLiteral("20"));
    script.answer(1, QStringLiteral("The Maximum number of Image Calibration regions is 25."));
    drawRegion(w, k128);
    // The last region is stored before the series ends, and storage counts from 1, so index 25
    // must be valid.
    EXPECT_EQ(w->iCalibPixelN, 25);
    EXPECT_EQ(w->sCalibPixelY[25], 20);
    EXPECT_EQ(script.messages().back().title, QStringLiteral("Load Image"));
    // Reaching the limit sets the flag by itself, with no key press needed, whereas the 24th
    // region left it at 0.
    EXPECT_EQ(modGeneral::iKKFlag, 1);
    EXPECT_EQ(script.pending(), 0);
}
