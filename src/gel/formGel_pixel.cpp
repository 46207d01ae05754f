// formGel: the pixel value every gel measurement reads and its background correction,
// one read at a time.
#include <cmath>
#include <stdexcept>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

} // namespace

// ---------------------------------------------------------------- pixel value

void formGel::IMGetPixel()
{
    // ReadPixelFast is tried first and does the whole read when it can. When it returns false, the
    // block below repeats the read from the picture, and only this route can open a dialog. Both
    // routes take the position from iTXA and iTYA and leave the readout in sGPA and the value for
    // summing in dGPASum.
    try {
        int finished = 0;
        if (!ReadPixelFast(finished)) {
            const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
            const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
            if (bmpGetPixel.isNull())
                throw std::runtime_error("no raw picture");
            // A position outside the picture reads as 0 for both results. The early return also
            // skips the saturation check, and the colour globals keep the values of the previous
            // read.
            if (x < 0 || x >= bmpGetPixel.width() || y < 0 || y >= bmpGetPixel.height()) {
                modXY::sGPA = 0;
                dGPASum = 0;
                return;
            }
            // The cast treats the scan line as 32-bit QRgb values, so bmpGetPixel has to be in a
            // 32-bit format.
            const QRgb p = reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x];
            modXY::cRGBRaw = QColor::fromRgb(p);
            modXY::iRGB4 = qRed(p);
            modXY::iRGB5 = qGreen(p);
            modXY::iRGB6 = qBlue(p);
            modXY::sGPA = 0;
            double v = 0;

            if (modSettingsGel::iGelColorMode == 2) {
                // The message needs all four conditions, so a hidden crosshair readout lets
                // coloured pixels through without setting the flag.
                if (!gelpixel::IsGray(p) && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2
                    && LabelGelCrosshairCoor()->isVisible()) {
                    MsgBoxKeep(QStringLiteral("This image may contain pixels that are not true Grayscale values.") + CR
                                   + CR
                                   + QStringLiteral(
                                       "You may want to Exit and convert this image to a true Grayscale image..."),
                               48, QStringLiteral("Grayscale Warning"));
                    // Once this flag is set the message stays away, and ReadPixelFast stops
                    // handing coloured pixels back to this route.
                    modGeneral::iWarningTemp9 = 1;
                    // The release of the mouse button can go to the message box instead of the
                    // picture, so the mouse-up work is run directly here to end the drag.
                    if (bSegBoxMouseDown
                        && (modGel::iGelProgressFlag == 0 || bDistanceMeasureFlag || bSetBackgroundFlag))
                        PictureBoxGelMain_MouseUpMethod();
                }
                // Grayscale mode measures the red channel alone. With the negative setting on, a
                // red of 10 becomes 245.
                v = modXY::iRGB4;
                if (modSettingsGel::iGelNegative == 1)
                    v = 255 - v;
            } else if (modSettingsGel::iGelColorMode == 3) {
                // Target 0 fills iHSB4 to iHSB6, the colour of this pixel. The reference in iHSB4A
                // to iHSB6A changes only when the user picks one below.
                IMRGBtoHSB(modXY::iRGB4, modXY::iRGB5, modXY::iRGB6, 0);
                if (modXY::iHSBVar1 == 1) {
                    // A saturation of 3 or less is refused as a reference, and the old reference
                    // then stays as it was.
                    if (modXY::iHSB5 > 3) {
                        // The reference is copied before the question is asked, so it has already
                        // been replaced when the user cancels.
                        modXY::iRGB4A = modXY::iRGB4;
                        modXY::iRGB5A = modXY::iRGB5;
                        modXY::iRGB6A = modXY::iRGB6;
                        modXY::iHSB4A = modXY::iHSB4;
                        modXY::iHSB5A = modXY::iHSB5;
                        modXY::iHSB6A = modXY::iHSB6;
                        LabelGelCrosshairCoor()->hide();
                        LabelGelCrosshairColor()->hide();
                        // The measured intensity offered in the message: saturation 80 and
                        // brightness 50 give 4000 / 10000 * 255 = 102.
                        const qint64 n = myCInt(double(modXY::iHSB5A * modXY::iHSB6A) / 10000.0 * 255.0);
                        modGeneral::cMessage =
                            QStringLiteral("Do you want to Normalize to this HSB pixel intensity?") + CR + CR
                            + QStringLiteral("HSB = ") + myCStr(modXY::iHSB4A) + QStringLiteral(", ")
                            + myCStr(modXY::iHSB5A) + QStringLiteral(", ") + myCStr(modXY::iHSB6A)
                            + QStringLiteral("     (RGB = ") + myCStr(modXY::iRGB4A) + QStringLiteral(", ")
                            + myCStr(modXY::iRGB5A) + QStringLiteral(", ") + myCStr(modXY::iRGB6A) + QStringLiteral(")")
                            + CR + CR
                            + QStringLiteral(
                                "Yes - The color intensity of this pixel will be set to the maximum value of 255.")
                            + CR + CR
                            + QStringLiteral(
                                "No - The color intensity of this pixel will remain at the measured value of ")
                            + myCStr(n) + QStringLiteral(".") + CR + CR
                            + QStringLiteral("Cancel - Define a different color for HSB Color Mode analysis.");
                        const int answer = MsgBoxKeep(modGeneral::cMessage, 35, QStringLiteral("HSB Color Normalization"));
                        // The Yes case makes the product of the chosen colour the divisor of later
                        // matches. With 80 and 50 that is 4000 instead of 10000, which raises that
                        // colour to full intensity. Any answer other than Yes or No leaves
                        // iHSBVar2 and iKKFlag alone.
                        if (answer == 6) {
                            modXY::iHSBVar2 = modXY::iHSB5A * modXY::iHSB6A;
                            modGeneral::iKKFlag = 1;
                        } else if (answer == 7) {
                            modXY::iHSBVar2 = 10000;
                            modGeneral::iKKFlag = 1;
                        }
                    } else {
                        MsgBoxKeep(QStringLiteral("The pixel selected does not contain enough color intensity.") + CR + CR
                                       + QStringLiteral("Select a different HSB color pixel or Exit and analyze this image "
                                                        "in Grayscale Mode."),
                                   48, QStringLiteral("HSB Color Warning"));
                    }
                }
                // Zero means no divisor has been chosen yet. The default of 10000 is 100 * 100,
                // the product at full saturation and brightness, so matches stay unnormalized.
                if (modXY::iHSBVar2 == 0)
                    modXY::iHSBVar2 = 10000;
                // While a reference colour is being chosen v stays 0, so such a read measures
                // nothing.
                if (modXY::iHSBVar1 == 0) {
                    colorhsb::HSB h;
                    h.hue = modXY::iHSB4;
                    h.saturation = modXY::iHSB5;
                    h.brightness = modXY::iHSB6;
                    v = gelpixel::HsbMatch(h, modXY::iHSB4A, modSettingsGel::iGelHSBRange, modXY::iHSBVar2);
                }
            }

            if (modSettingsGel::iGelOptical == 2) {
                // The test has to come before the conversion below, because it looks at the linear
                // value. It only replaces 0, so another value already in the flag is kept.
                if (modGeneral::iWarningTemp15 == 0 && v >= 254)
                    modGeneral::iWarningTemp15 = 99;
                v = gelpixel::LogOptical(v);
            }

            // DSBackSubtract takes its input from sGPA and returns its results in sGPA and
            // dGPASum, so the base value must be stored before the call and both results picked up
            // after it.
            modXY::sGPA = float(v);
            DSBackSubtract();
            gelpixel::Corrected c;
            c.value = modXY::sGPA;
            c.unfloored = dGPASum;
            finished = gelpixel::Finish(c.value);
            // The sum value depends on the kind of correction. While the background is being set,
            // kind 1 is passed, the same as for a read without correction.
            dGPASum = gelpixel::SumValue(c, bSetBackgroundFlag ? 1 : modGel::iGelBackCorrection);
            modXY::sGPA = float(finished);
        }

        // Both routes arrive here with finished set. The check runs until its warning has been
        // given once.
        if (modSettingsGel::iGelSatCheck == 2 && modGel::iGelProgressFlag == 10 && modGeneral::iWarningTemp10 == 0)
            SaturationCheck(finished);
    } catch (...) {
        // A failure, such as the missing raw picture thrown above, goes to GuardFailed with
        // iLocalExit as its exit flag and closing the form as its cancel action.
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: IMGetPixel"), std::current_exception(), options);
    }
}

// Counts how often the same reading above 128 repeats from one call to the next. iSegSatVar1 holds
// the previous reading and iSegSatVar2 the repeats, so the calls must follow the order of the
// pixels.
void formGel::SaturationCheck(int finished)
{
    // The first pixel of a run counts 0: three readings of 200 in a row leave the count at 2. A
    // reading of exactly 128 never starts a run.
    if (iSegSatVar1 > 128 && finished > 128 && iSegSatVar1 == finished)
        ++iSegSatVar2;
    else
        iSegSatVar2 = 0;
    iSegSatVar1 = finished;
    const int b = iGelIndex;
    // The limit is a third of the box width but at least 10. A box 90 wide warns at 30 repeats,
    // and one 12 wide gives 4, which is raised to 10.
    const int width = modGel::iGelBoxRight[b] - modGel::iGelBoxLeft[b];
    iSegSatVar3 = int(myCInt(double(width) / 3.0));
    if (iSegSatVar3 < 10)
        iSegSatVar3 = 10;
    if (iSegSatVar2 >= iSegSatVar3) {
        MsgBoxKeep(QStringLiteral("This image may be Saturated. At least ") + myCStr(iSegSatVar3)
                       + QStringLiteral(" contiguous pixels all have the same Pixel Intensity value of ")
                       + myCStr(finished) + QStringLiteral(".") + CR + CR + modGel::cGelModeText1
                       + QStringLiteral(": ") + modGel::cSegName[b] + CR + CR
                       + QStringLiteral("Although additional saturated regions may exist in this image, this "
                                        "Warning will not be displayed again for the remainder of this analysis "
                                        "session."),
                   48, QStringLiteral("Saturation Warning"));
        // With this flag set, IMGetPixel and ReadRowFast both leave the check out from now on.
        modGeneral::iWarningTemp10 = 1;
    }
}

// Does the same read as the full route of IMGetPixel, through cached tables and levels. It returns
// false before any modXY value is written, so the caller can start the read afresh. finished is
// set only when it returns true.
bool formGel::ReadPixelFast(int& finished)
{
    PixelReadCache& rc = readCache_;
    // This must come before the bounds test and the pixel access, which both rely on the picture
    // data held in the cache.
    if (!gelpixel::TakePicture(rc, bmpGetPixel))
        return false;
    const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
    const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
    // A negative position turns into a huge unsigned number, so one comparison per axis covers
    // both ends.
    if (unsigned(x) >= unsigned(rc.width) || unsigned(y) >= unsigned(rc.height))
        return false;
    const QRgb p = reinterpret_cast<const QRgb*>(rc.bits + rc.bytesPerLine * y)[x];
    const int colorMode = modSettingsGel::iGelColorMode;
    const bool logarithmic = modSettingsGel::iGelOptical == 2;
    float base;
    bool marked;  // the linear value reached 254: the logarithmic scale's marker
    colorhsb::HSB hsb;
    if (colorMode == 2) {
        // The crosshair is not looked at here. A coloured pixel goes the full way even when the
        // readout is hidden, and IMGetPixel then decides whether to warn.
        if (!gelpixel::IsGray(p) && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2)
            return false;  // the grayscale warning may be due
        const int red = qRed(p);
        const bool inverted = modSettingsGel::iGelNegative == 1;
        // The table already includes the inversion and the logarithmic scale, so marked has to be
        // worked out separately from the linear red value.
        base = gelpixel::GrayBaseTable(inverted, logarithmic)[red];
        marked = (inverted ? 255 - red : red) >= 254;
    } else if (colorMode == 3) {
        if (modXY::iHSBVar1 != 0)
            return false;  // the reference colour is being chosen
        hsb = rc.hsb.get(p);
        if (modXY::iHSBVar2 == 0)
            modXY::iHSBVar2 = 10000;
        const double v = rc.matcher.match(hsb, modXY::iHSB4A, modSettingsGel::iGelHSBRange, modXY::iHSBVar2);
        marked = v >= 254;
        if (!logarithmic)
            base = float(v);
        else if (v >= 0 && v <= 255 && v == double(int(v)))
            base = gelpixel::GrayBaseTable(false, true)[int(v)];
        else
            base = float(gelpixel::LogOptical(v));
        modXY::iHSB4 = hsb.hue;
        modXY::iHSB5 = hsb.saturation;
        modXY::iHSB6 = hsb.brightness;
    } else {
        // Other colour modes are left to IMGetPixel, where the value before correction stays 0.
        return false;
    }

    modXY::cRGBRaw = QColor(qRed(p), qGreen(p), qBlue(p));
    modXY::iRGB4 = qRed(p);
    modXY::iRGB5 = qGreen(p);
    modXY::iRGB6 = qBlue(p);
    if (logarithmic && marked && modGeneral::iWarningTemp15 == 0)
        modGeneral::iWarningTemp15 = 99;

    // The background correction, as DSBackSubtract does it.
    const double v = base;
    gelpixel::Corrected c;
    // Both values start as the base value, so a read without correction passes through unchanged.
    c.value = c.unfloored = v;
    const bool suspended = bSetBackgroundFlag;
    const int kind = modGel::iGelBackCorrection;
    if (!suspended && kind >= 2) {
        // The position in the coordinates of the gel boxes, unlike x and y above, which are
        // picture coordinates.
        const int bx = modXY::iXA + modXY::iTXA;
        const int by = modXY::iYA + modXY::iTYA;
        bool subtract = false;
        double level = 0;
        if (kind == 2) {
            level = iGelBackVar1;
            subtract = true;
        } else if (kind == 3 || kind == 4) {
            const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
            const int top = modGel::iGelBoxTop[b], bottom = modGel::iGelBoxBottom[b];
            // A box of no height would divide by zero below. Without a usable box the value stays
            // uncorrected.
            if (iGelBackVar4 == 1 && bottom != top) {
                if (kind == 3) {
                    // The level of kind 3 depends only on the row, the box and the two edge
                    // levels. It is kept while all of these match, so reads along one row compute
                    // it once.
                    if (!rc.k3Valid || rc.k3Y != by || rc.k3Top != top || rc.k3Bottom != bottom
                        || rc.k3EdgeTop != iGelBackVar2 || rc.k3EdgeBottom != iGelBackVar3) {
                        rc.k3Y = by;
                        rc.k3Top = top;
                        rc.k3Bottom = bottom;
                        rc.k3EdgeTop = iGelBackVar2;
                        rc.k3EdgeBottom = iGelBackVar3;
                        // Linear between the top and bottom edge, then rounded half away from
                        // zero. With levels 10 at row 100 and 30 at row 200, row 150 gets 20.
                        rc.k3Level = std::round(iGelBackVar2
                                                + double(by - top)
                                                      * (double(iGelBackVar3 - iGelBackVar2) / double(bottom - top)));
                        rc.k3Valid = true;
                    }
                    level = rc.k3Level;
                    subtract = true;
                } else {
                    // Only the row fraction is cached, so the corner levels need not be part of
                    // the key: they are read again for each pixel below.
                    if (!rc.k4TValid || rc.k4Y != by || rc.k4Top != top || rc.k4Bottom != bottom) {
                        rc.k4Y = by;
                        rc.k4Top = top;
                        rc.k4Bottom = bottom;
                        rc.k4T = double(by - top) / double(bottom - top);
                        rc.k4TValid = true;
                    }
                    const double t = rc.k4T;
                    // First the levels on the left and right edge at this row, then the level
                    // between them. With corners 10 and 30 on the left, 20 and 40 on the right and
                    // t = 0.5, the edges are 20 and 30, and a column at u = 0.25 gets 22.5,
                    // rounded to 23.
                    const float leftLevel = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
                    const float rightLevel = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
                    sBackSubVar5 = leftLevel;
                    sBackSubVar6 = rightLevel;
                    const int left = modGel::iGelBoxLeft[b], right = modGel::iGelBoxRight[b];
                    if (right != left) {
                        gelpixel::ColumnFractions(rc.k4U, rc.k4UValid, rc.k4Left, rc.k4Right, left, right);
                        const unsigned i = unsigned(bx - left);
                        // A column left of the box wraps to a large index and so takes the direct
                        // formula, which continues the slope beyond the edges.
                        const double u = i < rc.k4U.size() ? rc.k4U[i] : double(bx - left) / double(right - left);
                        level = gelpixel::RoundHalfAway(leftLevel + double(rightLevel - leftLevel) * u);
                        subtract = true;
                    }
                }
            }
        } else if (kind <= 7) {
            // Kinds 5 to 7 apply the curve a + b * v + c * v * v, with no floor at zero. With a =
            // 1, b = 2 and c = 0.5, a value of 10 becomes 71. The mix of float and double decides
            // the rounding, so changing the types can shift results.
            const float fv = float(v);
            const float ab = modGel::sCalibrateLSQA + modGel::sCalibrateLSQB * fv;
            const float r = float(double(ab) + double(modGel::sCalibrateLSQC) * std::pow(double(fv), 2.0));
            c.value = c.unfloored = r;
        }
        if (subtract) {
            // The difference is kept in two forms: 20 less a level of 23 gives -3 unfloored and 0
            // as the value shown.
            c.unfloored = float(v - level);
            c.value = c.unfloored > 0.0 ? c.unfloored : 0.0;
        }
    }
    // The readout goes through a Single, as sGPA holds it.
    c.value = float(c.value);
    finished = gelpixel::Finish(c.value);
    dGPASum = gelpixel::SumValueFast(c, suspended ? 1 : kind);
    modXY::sGPA = float(finished);
    return true;
}

// A target of 1 stores the colour as the reference that matches are made against. Any other target
// stores it as the colour of the current pixel.
void formGel::IMRGBtoHSB(int r, int g, int b, int target)
{
    const colorhsb::HSB h = colorhsb::RGBtoHSB(r, g, b);
    if (target == 1) {
        modXY::iHSB4A = h.hue;
        modXY::iHSB5A = h.saturation;
        modXY::iHSB6A = h.brightness;
    } else {
        modXY::iHSB4 = h.hue;
        modXY::iHSB5 = h.saturation;
        modXY::iHSB6 = h.brightness;
    }
}

// Collects the correction settings into one object, so that BackSubtract works from its arguments
// and not from the form's members.
gelpixel::Background formGel::BackgroundState() const
{
    gelpixel::Background bg;
    bg.kind = modGel::iGelBackCorrection;
    bg.suspended = bSetBackgroundFlag;
    bg.level = iGelBackVar1;
    bg.boxReady = iGelBackVar4 == 1;
    if (bg.kind == 3 || bg.kind == 4) {
        // An index outside the boxes falls back to box 0, as it does in both fast readers, so the
        // routes agree.
        const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
        bg.left = modGel::iGelBoxLeft[b];
        bg.top = modGel::iGelBoxTop[b];
        bg.right = modGel::iGelBoxRight[b];
        bg.bottom = modGel::iGelBoxBottom[b];
    }
    bg.edgeTop = iGelBackVar2;
    bg.edgeBottom = iGelBackVar3;
    // The corner order matters: 1 and 3 lie on the left edge, 2 and 4 on the right, which is how
    // the edge levels are interpolated.
    bg.cornerTL = sBackSubVar1;
    bg.cornerTR = sBackSubVar2;
    bg.cornerBL = sBackSubVar3;
    bg.cornerBR = sBackSubVar4;
    bg.a = modGel::sCalibrateLSQA;
    bg.b = modGel::sCalibrateLSQB;
    bg.c = modGel::sCalibrateLSQC;
    return bg;
}

// Corrects the value in sGPA in place for the position given by iXA + iTXA and iYA + iTYA. The
// result is not yet finished: IMGetPixel rounds it and replaces dGPASum afterwards.
void formGel::DSBackSubtract()
{
    try {
        const gelpixel::Background bg = BackgroundState();
        const int x = modXY::iXA + modXY::iTXA;
        const int y = modXY::iYA + modXY::iTYA;
        const gelpixel::Corrected c = gelpixel::BackSubtract(modXY::sGPA, x, y, bg);
        // The edge levels are stored under the same conditions as in ReadPixelFast, even for a box
        // of no width, so both routes leave the same state behind.
        if (bg.kind == 4 && bg.boxReady && !bg.suspended && bg.bottom != bg.top) {
            const double t = double(y - bg.top) / double(bg.bottom - bg.top);
            // Levels between two corner values: always finite and in range for a Single.
            sBackSubVar5 = float(sBackSubVar1 + double(sBackSubVar3 - sBackSubVar1) * t);
            sBackSubVar6 = float(sBackSubVar2 + double(sBackSubVar4 - sBackSubVar2) * t);
        }
        modXY::sGPA = float(c.value);
        dGPASum = c.unfloored;
    } catch (...) {
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: DSBackSubtract"), std::current_exception(), options);
    }
}
