// formGel: a background or calibration region released on the main picture:
// measured, its average offered for acceptance or its calibration value asked
// for, and the result handed to the waiting background correction.
#include "common/CheckedConversions.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/formGel.h"

namespace {

// Takes the rectangle held in the iSetBackground edges from mouse release to a stored result. It
// ends the drag, drops an empty rectangle, has DSMeasureBackground leave the mean in
// modGel::sSegAvgBack, then branches on modGel::iGelBackCorrection. Kinds 2 and 5 ask for a yes or
// no, and kind 6 asks for a number. Results go into iGelBackVar1 or the paired sCalibPixelX and
// sCalibPixelY arrays counted by iCalibPixelN, and modGeneral::iKKFlag = 1 signals that the
// selection is finished.
const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

} // namespace

void formGel::AcceptBackgroundRegion()
{
    // Drag state and scroll timer are stopped first, so the picture cannot go on scrolling under
    // the region while it is measured or a message is open.
    bSegBoxMouseDown = false;
    bDragMouseDown = false;
    TimerScrollGel()->setEnabled(false);
    iScrollDirection = 0;
    PanelGelMain()->setFocus();

    auto hide = [this] {
        shapeBackground.visible = false;
        PictureBoxGelMain()->update();
    };
    // Both spans must be at least 1: left 40 and right 41 pass, while a plain click (40 and 40) or
    // reversed edges are dropped without measuring.
    if (iSetBackgroundRight - iSetBackgroundLeft < 1 || iSetBackgroundBottom - iSetBackgroundTop < 1) {
        hide();
        iMouseButton = 0;
        return;
    }
    DSMeasureBackground();
    if (iLocalExit == 1)
        return;

    const float average = modGel::sSegAvgBack;
    const QString shown = myCStr(myCInt(average));
    // The reader treats an unset reference colour as full saturation and brightness.
    const int divisor = modXY::iHSBVar2 == 0 ? 10000 : modXY::iHSBVar2;
    // Upper end of the HSB scale in 0 to 255 terms: factors of 100 and 20 over 10000 give 0.2 *
    // 255 = 51.
    const QString hsbRange =
        QStringLiteral("HSB Range: 0 - ")
        + myCStr(myCInt(double(modXY::iHSB5A) * double(modXY::iHSB6A) / double(divisor) * 255.0));
    const int kind = modGel::iGelBackCorrection;

    if (kind == 2 || kind == 5) {
        QString text = QStringLiteral("The average measured Background value for this region is ") + shown
                       + QStringLiteral(".") + CR;
        if (modSettingsGel::iGelColorMode == 2)
            text += QStringLiteral("Range: 0 - 255") + CR + CR;
        else if (modSettingsGel::iGelColorMode == 3)
            text += hsbRange + CR + CR;
        // The test uses the average itself, not the integer shown in the text: 128.4 warns, 128
        // does not.
        if (average > 128)
            text += QStringLiteral("Warning! The average measured Background value appears to be very large. The "
                                   "Positive/Negative Image Mode may be incorrect, or the Background region was "
                                   "incorrectly defined.")
                    + CR + CR;
        text += QStringLiteral("OK - Accept Measured Background Value") + CR
                + QStringLiteral("Cancel - Redefine Background Region");
        const int answer = MsgBoxKeep(text, 65, kind == 2 ? QStringLiteral("Set Background Subtraction")
                                                          : QStringLiteral("Background Calibration"));
        hide();
        if (answer == 1) {
            // Kind 2 keeps a single level that a later acceptance overwrites. Kind 5 adds a
            // calibration point pairing the measured average with 0, and adds nothing once 25 are
            // held.
            if (kind == 2) {
                iGelBackVar1 = int(myCInt(average));
            } else if (iCalibPixelN < 25) {
                ++iCalibPixelN;
                sCalibPixelX[iCalibPixelN] = average;
                sCalibPixelY[iCalibPixelN] = 0;
            }
            // Set on acceptance even if the point list was already full. After Cancel the flag
            // stays as it was, which matches the offer to redefine the region.
            modGeneral::iKKFlag = 1;
        }
        iMouseButton = 0;
        return;
    }
    // Other kinds end here with no result stored and the region still visible.
    if (kind != 6) {
        iMouseButton = 0;
        return;
    }

    QString prompt = QStringLiteral("The average measured value for this region is ") + shown + QStringLiteral(".") + CR;
    if (modSettingsGel::iGelColorMode == 2 && modSettingsGel::iGelNegative == 1)
        prompt += QStringLiteral("Range: 0 - 255  (0 = White | 255 = Black)") + CR + CR;
    else if (modSettingsGel::iGelColorMode == 2 && modSettingsGel::iGelNegative == 2)
        prompt += QStringLiteral("Range: 0 - 255  (0 = Black | 255 = White)") + CR + CR;
    else if (modSettingsGel::iGelColorMode == 3)
        prompt += hsbRange + CR + CR;
    prompt += QStringLiteral("Enter the Pixel Calibration Value for this region...") + CR + CR
              + QStringLiteral("OK - Accept Pixel Calibration Region") + CR
              + QStringLiteral("Cancel - Redefine Pixel Calibration Region") + CR;
    // A refused answer reopens the same prompt with the measured average as the default. The loop
    // ends on an accepted value, an empty answer or a set iLocalExit.
    for (;;) {
        modGeneral::cMessage = prompt;
        modGeneral::cInput = InputBox(prompt, QStringLiteral("Image Calibration"), shown);
        if (iLocalExit == 1)
            return;
        const QString answer = modGeneral::cInput;
        if (answer.isEmpty()) {
            hide();
            iMouseButton = 0;
            return;
        }
        // Tested before myCSng, so text that is not a number does not reach the conversion.
        if (!conv::IsNumeric(answer)) {
            MsgBoxKeep(QStringLiteral("The value entered must only contain numeric data."), 48,
                       QStringLiteral("Non-Numeric Value"));
            continue;
        }
        const float value = myCSng(answer);
        if (value < 0 || value > 255) {
            MsgBoxKeep(QStringLiteral("The value entered must be between 0 and 255."), 48,
                       QStringLiteral("Calibration Value"));
            continue;
        }
        // The decimal mark of the other number format is refused, because the same digits could
        // otherwise be read as a different value.
        if (modGeneral::iNumberFormat == 0 && answer.contains(QLatin1Char(','))) {
            MsgBoxKeep(QStringLiteral("The operating system is currently in standard number format | decimal points = "
                                      "period (.).")
                           + CR + CR + QStringLiteral("Values entered should not contain commas (,)."),
                       64, QStringLiteral("Number Format"));
            continue;
        }
        if (modGeneral::iNumberFormat == 1 && answer.contains(QLatin1Char('.'))) {
            MsgBoxKeep(QStringLiteral("The operating system is currently in international number format | decimal "
                                      "points = comma (,).")
                           + CR + CR + QStringLiteral("Values entered should not contain periods (.)."),
                       64, QStringLiteral("Number Format"));
            continue;
        }
        // At most 25 points are kept: the 25th ends the series below.
        if (iCalibPixelN < 25) {
            // The count moves first, so points occupy entries 1 to 25. An average of 200.5
            // answered with 180 becomes X = 200.5 and Y = 180.
            ++iCalibPixelN;
            sCalibPixelX[iCalibPixelN] = average;
            sCalibPixelY[iCalibPixelN] = value;
        }
        hide();
        // Tested after storing, so the 25th point is kept and then closes the series. After
        // earlier points iKKFlag is left alone and another region can follow.
        if (iCalibPixelN > 24) {
            MsgBoxKeep(QStringLiteral("The Maximum number of Image Calibration regions is 25."), 64,
                       QStringLiteral("Load Image"));
            modGeneral::iKKFlag = 1;
        }
        iMouseButton = 0;
        return;
    }
}
