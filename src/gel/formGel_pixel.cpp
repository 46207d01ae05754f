// formGel: the pixel value every gel measurement reads, the background correction,
// the modal step wait and the background and calibration regions.
#include <algorithm>
#include <set>

#include "app/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

const QChar CR(13);

int message(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
    return modGeneral::iMessageButton;
}

inline bool isGray(QRgb p) { return ((p ^ (p >> 8)) & 0xFFFF) == 0; }

} // namespace

// ---------------------------------------------------------------- pixel value

void formGel::IMGetPixel()
{
    try {
        const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
        const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
        if (bmpGetPixel.isNull())
            throw std::runtime_error("no raw picture");
        if (x < 0 || x >= bmpGetPixel.width() || y < 0 || y >= bmpGetPixel.height()) {
            modXY::sGPA = 0;
            dGPASum = 0;
            return;
        }
        const QRgb p = reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x];
        modXY::cRGBRaw = QColor::fromRgb(p);
        modXY::iRGB4 = qRed(p);
        modXY::iRGB5 = qGreen(p);
        modXY::iRGB6 = qBlue(p);
        modXY::sGPA = 0;
        double v = 0;

        if (modSettingsGel::iGelColorMode == 2) {
            if (!isGray(p) && modGeneral::iWarningTemp9 == 0 && modGel::iGelImageColorModeTemp != 2
                && LabelGelCrosshairCoor()->isVisible()) {
                message(QStringLiteral("This image may contain pixels that are not true Grayscale values.") + CR + CR
                            + QStringLiteral("You may want to Exit and convert this image to a true Grayscale image..."),
                        48, QStringLiteral("Grayscale Warning"));
                modGeneral::iWarningTemp9 = 1;
                if (bSegBoxMouseDown && (modGel::iGelProgressFlag == 0 || bDistanceMeasureFlag || bSetBackgroundFlag))
                    PictureBoxGelMain_MouseUpMethod();
            }
            v = modXY::iRGB4;
            if (modSettingsGel::iGelNegative == 1)
                v = 255 - v;
        } else if (modSettingsGel::iGelColorMode == 3) {
            IMRGBtoHSB(modXY::iRGB4, modXY::iRGB5, modXY::iRGB6, 0);
            if (modXY::iHSBVar1 == 1) {
                if (modXY::iHSB5 > 3) {
                    modXY::iRGB4A = modXY::iRGB4;
                    modXY::iRGB5A = modXY::iRGB5;
                    modXY::iRGB6A = modXY::iRGB6;
                    modXY::iHSB4A = modXY::iHSB4;
                    modXY::iHSB5A = modXY::iHSB5;
                    modXY::iHSB6A = modXY::iHSB6;
                    LabelGelCrosshairCoor()->hide();
                    LabelGelCrosshairColor()->hide();
                    const qint64 n = myCInt(double(modXY::iHSB5A * modXY::iHSB6A) / 10000.0 * 255.0);
                    modGeneral::cMessage =
                        QStringLiteral("Do you want to Normalize to this HSB pixel intensity?") + CR + CR
                        + QStringLiteral("HSB = ") + myCStr(modXY::iHSB4A) + QStringLiteral(", ")
                        + myCStr(modXY::iHSB5A) + QStringLiteral(", ") + myCStr(modXY::iHSB6A)
                        + QStringLiteral("     (RGB = ") + myCStr(modXY::iRGB4A) + QStringLiteral(", ")
                        + myCStr(modXY::iRGB5A) + QStringLiteral(", ") + myCStr(modXY::iRGB6A) + QStringLiteral(")")
                        + CR + CR
                        + QStringLiteral("Yes - The color intensity of this pixel will be set to the maximum value of 255.")
                        + CR + CR
                        + QStringLiteral("No - The color intensity of this pixel will remain at the measured value of ")
                        + myCStr(n) + QStringLiteral(".") + CR + CR
                        + QStringLiteral("Cancel - Define a different color for HSB Color Mode analysis.");
                    const int answer = message(modGeneral::cMessage, 35, QStringLiteral("HSB Color Normalization"));
                    if (answer == 6) {
                        modXY::iHSBVar2 = modXY::iHSB5A * modXY::iHSB6A;
                        modGeneral::iKKFlag = 1;
                    } else if (answer == 7) {
                        modXY::iHSBVar2 = 10000;
                        modGeneral::iKKFlag = 1;
                    }
                } else {
                    message(QStringLiteral("The pixel selected does not contain enough color intensity.") + CR + CR
                                + QStringLiteral("Select a different HSB color pixel or Exit and analyze this image "
                                                 "in Grayscale Mode."),
                            48, QStringLiteral("HSB Color Warning"));
                }
            }
            if (modXY::iHSBVar2 == 0)
                modXY::iHSBVar2 = 10000;
            if (modXY::iHSBVar1 == 0) {
                colorhsb::HSB h;
                h.hue = modXY::iHSB4;
                h.saturation = modXY::iHSB5;
                h.brightness = modXY::iHSB6;
                v = gelpixel::HsbMatch(h, modXY::iHSB4A, modSettingsGel::iGelHSBRange, modXY::iHSBVar2);
            }
        }

        if (modSettingsGel::iGelOptical == 2) {
            if (modGeneral::iWarningTemp15 == 0 && v >= 254)
                modGeneral::iWarningTemp15 = 99;
            v = gelpixel::LogOptical(v);
        }

        modXY::sGPA = float(v);
        DSBackSubtract();
        gelpixel::Corrected c;
        c.value = modXY::sGPA;
        c.unfloored = dGPASum;
        const int finished = gelpixel::Finish(c.value);
        dGPASum = gelpixel::SumValue(c, bSetBackgroundFlag ? 1 : modGel::iGelBackCorrection);
        modXY::sGPA = float(finished);

        if (modSettingsGel::iGelSatCheck == 2 && modGel::iGelProgressFlag == 10 && modGeneral::iWarningTemp10 == 0) {
            if (iSegSatVar1 > 128 && finished > 128 && iSegSatVar1 == finished)
                ++iSegSatVar2;
            else
                iSegSatVar2 = 0;
            iSegSatVar1 = finished;
            const int b = iGelIndex;
            const int width = modGel::iGelBoxRight[b] - modGel::iGelBoxLeft[b];
            iSegSatVar3 = int(myCInt(double(width) / 3.0));
            if (iSegSatVar3 < 10)
                iSegSatVar3 = 10;
            if (iSegSatVar2 >= iSegSatVar3) {
                message(QStringLiteral("This image may be Saturated. At least ") + myCStr(iSegSatVar3)
                            + QStringLiteral(" contiguous pixels all have the same Pixel Intensity value of ")
                            + myCStr(finished) + QStringLiteral(".") + CR + CR + modGel::cGelModeText1
                            + QStringLiteral(": ") + modGel::cSegName[b] + CR + CR
                            + QStringLiteral("Although additional saturated regions may exist in this image, this "
                                             "Warning will not be displayed again for the remainder of this analysis "
                                             "session."),
                        48, QStringLiteral("Saturation Warning"));
                modGeneral::iWarningTemp10 = 1;
            }
        }
    } catch (...) {
        GuardOptions options;
        options.exitFlag = &iLocalExit;
        options.onCancel = [this] { CloseFormGel(); };
        modGlobalMethods::GuardFailed(QStringLiteral("formGel: IMGetPixel"), std::current_exception(), options);
    }
}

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

gelpixel::Background formGel::BackgroundState() const
{
    gelpixel::Background bg;
    bg.kind = modGel::iGelBackCorrection;
    bg.suspended = bSetBackgroundFlag;
    bg.level = iGelBackVar1;
    bg.boxReady = iGelBackVar4 == 1;
    if (bg.kind == 3 || bg.kind == 4) {
        const int b = (iGelIndex >= 0 && iGelIndex <= int(modGel::kGelUB)) ? iGelIndex : 0;
        bg.left = modGel::iGelBoxLeft[b];
        bg.top = modGel::iGelBoxTop[b];
        bg.right = modGel::iGelBoxRight[b];
        bg.bottom = modGel::iGelBoxBottom[b];
    }
    bg.edgeTop = iGelBackVar2;
    bg.edgeBottom = iGelBackVar3;
    bg.cornerTL = sBackSubVar1;
    bg.cornerTR = sBackSubVar2;
    bg.cornerBL = sBackSubVar3;
    bg.cornerBR = sBackSubVar4;
    bg.a = modGel::sCalibrateLSQA;
    bg.b = modGel::sCalibrateLSQB;
    bg.c = modGel::sCalibrateLSQC;
    return bg;
}

void formGel::DSBackSubtract()
{
    try {
        const gelpixel::Background bg = BackgroundState();
        const int x = modXY::iXA + modXY::iTXA;
        const int y = modXY::iYA + modXY::iTYA;
        const gelpixel::Corrected c = gelpixel::BackSubtract(modXY::sGPA, x, y, bg);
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

// ---------------------------------------------------------------- modal step wait

void formGel::DSDigKey()
{
    modGeneral::iKKFlag = 0;
    QPointer<formGel> self(this);
    // Held so that leaving the window during the wait closes it only after we return.
    Busy busy(this);
    App::WaitUntil([&] { return !self || modGeneral::iKKFlag == 1 || modGeneral::iKKFlag == 27; });
}

// ---------------------------------------------------------------- background regions

void formGel::DefineRegionOnce(int kind)
{
    modGel::iGelProgressFlag = 5;
    bSetBackgroundFlag = true;
    App::SetArrowCursor();
    IMMoveWithCrosshair();
    iSegBoxDragType = 0;
    GelMenuOff();
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
    ButtonGelAnalyze()->setEnabled(false);
    GridGelSetup()->setEnabled(false);

    const QString single = QStringLiteral("Draw a Small Rectangle Enclosing a Single Background Region...");
    switch (kind) {
    case 2:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 3;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelSingleBackGround"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(
            QStringLiteral("Single Region Background Subtraction"));
        break;
    case 5:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 4;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Image Background"));
        break;
    default:
        LabelGelMessageMain()->setText(QStringLiteral("Draw a Small Rectangle Enclosing a Calibration Region.") + CR
                                       + QStringLiteral("Press Enter or Esc after Final Calibration Region is Defined..."));
        iMessageMainHelpFlag = 5;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Overall Image"));
        break;
    }
    XYRect* frame = PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage();
    myBringToFront(frame, PanelGelToolsDraw());
    frame->show();

    DSDigKey();

    modGel::iGelProgressFlag = 0;
    bSetBackgroundFlag = false;
    frame->hide();
    ButtonGelAnalyze()->setEnabled(true);
    GridGelSetup()->setEnabled(true);
    GelMenuOn();
}

void formGel::DSSetBackgroundRegions()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormGel(); };
    QPointer<formGel> self(this);
    Busy busy(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSSetBackgroundRegions"), [&] {
        const int kind = modGel::iGelBackCorrection;
        if (kind <= 1 || kind > 7)
            return;
        const int step = std::max(1, modGel::iGelResolution);
        const int b = iGelIndex;

        if (kind == 3) {
            bSetBackgroundFlag = true;
            iGelBackVar4 = 0;
            bool sampled = true;
            for (int edge = 0; edge < 2; ++edge) {
                modXY::iXA = modGel::iGelBoxLeft[b];
                modXY::iYA = edge == 0 ? modGel::iGelBoxTop[b] : modGel::iGelBoxBottom[b];
                modXY::iTXA = 0;
                modXY::iTYA = 0;
                IMView();
                float sum = 0;
                int count = 0;
                while (modXY::iXA + modXY::iTXA < modGel::iGelBoxRight[b]) {
                    IMGetPixel();
                    sum += modXY::sGPA;
                    ++count;
                    modXY::iTXA += step;
                    IMRange();
                }
                // A box without width has no edge samples: it gets no subtraction.
                const int level = count > 0 ? int(myCInt(double(sum) / double(count))) : 0;
                sampled = sampled && count > 0;
                (edge == 0 ? iGelBackVar2 : iGelBackVar3) = level;
            }
            bSetBackgroundFlag = false;
            iGelBackVar4 = sampled ? 1 : 0;
            GelMenuCheck();
            return;
        }
        if (kind == 4) {
            bSetBackgroundFlag = true;
            iGelBackVar4 = 0;
            modXY::iTXA = 0;
            modXY::iTYA = 0;
            const int l = modGel::iGelBoxLeft[b], t = modGel::iGelBoxTop[b], r = modGel::iGelBoxRight[b],
                      bt = modGel::iGelBoxBottom[b];
            const QPoint corners[4] = {{l, t}, {r, t}, {l, bt}, {r, bt}};
            float* values[4] = {&sBackSubVar1, &sBackSubVar2, &sBackSubVar3, &sBackSubVar4};
            for (int i = 0; i < 4; ++i) {
                modXY::iXA = corners[i].x();
                modXY::iYA = corners[i].y();
                IMView();
                IMGetPixel();
                *values[i] = modXY::sGPA;
            }
            modXY::iXA = l;
            modXY::iYA = bt;
            modXY::iTXA = modXY::iTYA = 0;
            IMView();
            bSetBackgroundFlag = false;
            iGelBackVar4 = 1;
            GelMenuCheck();
            return;
        }
        if (kind == 7) {
            GelMenuCheck();
            return;
        }

        // Kept across the wait: the handlers that run inside it change both.
        const QString keptMessage = LabelGelMessageMain()->text();
        const int keptHelp = iMessageMainHelpFlag;
        for (;;) {
            DefineRegionOnce(kind);
            if (!self)
                return;
            LabelGelMessageMain()->setText(keptMessage);
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            iMessageMainHelpFlag = keptHelp;
            if (iLocalExit == 1) {
                CloseFormGel();
                return;
            }
            if (kind == 2) {
                if (iGelBackVar1 < 0 || iGelBackVar1 > 255) {
                    message(QStringLiteral("Background Error!") + CR + CR
                                + QStringLiteral("Background Subtraction Canceled..."),
                            16, QStringLiteral("Set Background Subtraction"));
                    iGelBackVar1 = 0;
                }
                break;
            }
            if (kind == 5) {
                const int n = std::clamp(iCalibPixelN, 0, 25);
                const float x = sCalibPixelX[n];
                // A background of 255 would put both calibration points at 255: no line through them.
                if (x < 0 || x >= 255) {
                    message(QStringLiteral("Background Error!") + CR + CR
                                + QStringLiteral("Background Calibration Canceled..."),
                            16, QStringLiteral("Set Background Calibration"));
                    sCalibPixelX[n] = 0;
                    return;
                }
                DSPixelCalibrationLSQ();
                if (QAction* item = mnuGelSaveIntensityCalibrationData())
                    item->setVisible(true);
                bIntensityCalibrationSaveShown = true;
                break;
            }
            // Kind 6: at least two regions of different averages fix a calibration.
            std::set<float> distinct;
            for (int i = 1; i <= std::min(iCalibPixelN, 25); ++i)
                distinct.insert(sCalibPixelX[i]);
            if (iCalibPixelN < 2 || distinct.size() < 2) {
                message(QStringLiteral("There must be at least 2 Image Calibration regions defined..."), 64,
                        QStringLiteral("Image Calibration"));
                if (iCalibPixelN >= 25)
                    iCalibPixelN = 0;  // a full set that fixes nothing is started afresh
                continue;
            }
            DSPixelCalibrationLSQ();
            if (QAction* item = mnuGelSaveIntensityCalibrationData())
                item->setVisible(true);
            bIntensityCalibrationSaveShown = true;
            break;
        }
        GelMenuCheck();
    }, options);
}
