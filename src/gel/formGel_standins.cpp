// Stands in for what the gel window's neighbours will do until they are built:
// the main view (picture size, scaling, magnifier, redraw), the drawing stage's
// start and the region branch of the mouse handling on the main picture, the
// background measuring and the intensity fit, the calibration loader, the menus
// and toolbar, the setup pages' background kind, the tutorial steps, the help
// button, and the handlers of controls whose work lives elsewhere. Each does the
// least the window's own routines rely on.
#include <QAction>
#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "common/CheckedConversions.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "menus/toolbarGel.h"

namespace {

const QChar CR(13);

int message(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
    return modGeneral::iMessageButton;
}

} // namespace

// ---------------------------------------------------------------- toolbar and control handlers

void formGel::tbrGel_Open(toolbarGel*) {}
void formGel::tbrGel_Action(toolbarGel*, QAction*) {}
bool formGel::PictureBoxGelMain_MouseWheel(XYCanvas*, int, int, int, int) { return false; }
void formGel::PictureBoxGelMain_MouseExit(XYCanvas*) {}
void formGel::PictureBoxGelMain_DoubleClick(XYCanvas*, int, int) {}
void formGel::ScrollBarVertical_ValueChanged(QScrollBar*) {}
void formGel::ScrollBarHorizontal_ValueChanged(QScrollBar*) {}
bool formGel::GridGelResults_CellClick(XYListBox*, int, int, int, int) { return true; }
bool formGel::GridGelResults_HeaderPressed(XYListBox*, int) { return true; }
void formGel::GridGelResults_DoubleClick(XYListBox*) {}
void formGel::GridGelResults_Change(XYListBox* sender) { sender->setListIndex(-1); }
void formGel::ButtonGelMessageMainHelp_Action(QToolButton*) {}
bool formGel::ImagemanGelMain_MouseDown(XYCanvas*, int, int) { return true; }
bool formGel::PictureBoxGelModeArrow_MouseDown(XYCanvas*, int, int) { return true; }
bool formGel::PictureBoxGelMode_MouseDown(XYCanvas*, int, int) { return true; }
bool formGel::GridGelSetup_CellClick(XYListBox*, int, int, int, int) { return true; }
void formGel::GridGelSetup_DoubleClick(XYListBox*) {}
void formGel::GridGelSetup_Change(XYListBox*) {}
void formGel::TimerHighlight_Action(XYTimer*) {}
void formGel::TimerScrollGel_Action(XYTimer*) {}
void formGel::ButtonGelAnalyze_Action(QPushButton*) {}
void formGel::SetToolTips() {}
void formGel::DrawDirectionalArrow() {}
void formGel::mnuGelDistanceMeasuringToolMethod() {}

// ---------------------------------------------------------------- menus

void formGel::MenuUpdateEnabled(const QString& command)
{
    // "mnuGelExit.Enabled = True"
    const int dot = command.indexOf(QLatin1Char('.'));
    if (dot <= 0)
        return;
    const QString name = command.left(dot);
    const bool on = command.trimmed().endsWith(QLatin1String("True"), Qt::CaseInsensitive);
    menuEnabled_.insert(name, on);
    if (QAction* item = MenuItem(name))
        item->setEnabled(on);
}

void formGel::GelMenuOff()
{
    MenuUpdateEnabled(QStringLiteral("mnuGelOptions.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = False"));
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = False"));
}

void formGel::GelMenuOn()
{
    MenuUpdateEnabled(QStringLiteral("mnuGelOptions.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = True"));
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
}

void formGel::GelMenuCheck()
{
    for (auto it = menuEnabled_.cbegin(); it != menuEnabled_.cend(); ++it)
        if (QAction* item = MenuItem(it.key()))
            item->setEnabled(it.value());
}

// ---------------------------------------------------------------- main view

void formGel::mnuGelSetMainImageViewMethod(int viewType)
{
    if (bDragMouseDown)
        return;
    modSettingsGel::iGelViewType = viewType == 0 ? 1 : viewType;
    PBSetPictureSize();
    IMScaleFull();
}

void formGel::PBSetPictureSize()
{
    if (bmpGetPixel.isNull())
        return;
    const int W = bmpGetPixel.width(), H = bmpGetPixel.height();
    const QSize area = PanelGelMain()->size();
    // Fit keeping the aspect ratio; actual size for view 100.
    viewScale_ = modSettingsGel::iGelViewType == 100
                     ? 1.0
                     : std::max(1e-6, std::min(double(area.width()) / W, double(area.height()) / H));
    XYCanvas* pb = PictureBoxGelMain();
    pb->setGeometry(0, 0, std::max(1, int(std::lround(W * viewScale_))), std::max(1, int(std::lround(H * viewScale_))));
}

void formGel::IMScaleFull()
{
    if (!bImageLoaded)
        return;
    XYCanvas* pb = PictureBoxGelMain();
    if (pb->width() != iPBWidthRef || pb->height() != iPBHeightRef || gphMainPersist.isNull()) {
        // The view's own bitmap, made from the raw image; drawing on it never reaches the raw pixels.
        gphMainPersist = bmpGetPixel.scaled(pb->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        iPBWidthRef = pb->width();
        iPBHeightRef = pb->height();
    }
    modGeneral::iPanelWidth = pb->width();
    modGeneral::iPanelHeight = pb->height();
    modGeneral::iIMWidth = ImagemanGelMain()->width() - 2;
    modGeneral::iIMHeight = ImagemanGelMain()->height() - 2;
    modGeneral::iIMWidthHalf = int(myCInt(modGeneral::iIMWidth * 0.5));
    modGeneral::iIMHeightHalf = int(myCInt(modGeneral::iIMHeight * 0.5));
    pb->update();
}

void formGel::PBDrawMain()
{
    if (bDistanceMeasureFlag)
        mnuGelDistanceMeasuringToolMethod();
    IMScaleFull();
    PictureBoxGelMain()->update();
}

QPoint formGel::PictureToImage(int x, int y) const
{
    return QPoint(int(std::floor(x / viewScale_)), int(std::floor(y / viewScale_)));
}

QPoint formGel::ImageToPicture(int x, int y) const
{
    return QPoint(int(std::lround(x * viewScale_)), int(std::lround(y * viewScale_)));
}

void formGel::IMView()
{
    modGeneral::imScaleLeft = modXY::iXA - modGeneral::iIMWidthHalf;
    modGeneral::imScaleTop = modXY::iYA - modGeneral::iIMHeightHalf;
}

void formGel::IMRange()
{
    if (std::abs(modXY::iTXA) >= modGeneral::iIMWidthHalf - modGel::iGelResolution - 1) {
        modXY::iXA += modXY::iTXA;
        modXY::iTXA = 0;
        IMView();
    }
    if (std::abs(modXY::iTYA) >= modGeneral::iIMHeightHalf - modGel::iGelResolution - 1) {
        modXY::iYA += modXY::iTYA;
        modXY::iTYA = 0;
        IMView();
    }
}

void formGel::IMMoveWithCrosshair()
{
    modGeneral::imScaleLeft = modGeneral::imVX - modGeneral::iIMWidthHalf;
    modGeneral::imScaleTop = modGeneral::imVY - modGeneral::iIMHeightHalf;
    ImagemanGelMain()->update();
    if (bmpGetPixel.isNull())
        return;
    IMGetPixel();
    LabelGelCrosshairCoor()->setText(QStringLiteral("(") + myCStr(modGeneral::imVX) + QStringLiteral(",")
                                     + myCStr(modGeneral::imVY) + QStringLiteral(") ") + myCStr(modXY::sGPA));
}

// ---------------------------------------------------------------- drawing stage start

void formGel::DSDigSet()
{
    modGlobalMethods::GuardOptions opt;
    opt.exitFlag = &iLocalExit;
    opt.onCancel = [this] { CloseFormGel(); };
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigSet"), [&] {
        iCalibPixelN = 0;
        if (modSettingsGel::iGelColorMode == 3 && modGeneral::iWarningTemp11 == 0) {
            const QString kept = LabelGelMessageMain()->text();
            ImagemanGelMain()->update();
            LabelGelCrosshairCoor()->hide();
            LabelGelCrosshairColor()->hide();
            ButtonGelAnalyze()->setEnabled(false);
            GelMenuOff();
            MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
            bHSBColorDefineFlag = true;
            modXY::iHSBVar1 = 1;
            iMessageMainHelpFlag = 6;
            LabelGelMessageMain()->setText(
                QStringLiteral("Define Color for HSB Color Mode Analysis") + CR
                + QStringLiteral("Click the Mouse Cursor on Center of the Most Intense Colored Band of Interest..."));
            DSDigKey();
            if (!self)
                return;
            modXY::iHSBVar1 = 0;
            modGeneral::iWarningTemp11 = 1;
            bHSBColorDefineFlag = false;
            LabelGelMessageMain()->setText(kept);
            ButtonGelAnalyze()->setEnabled(true);
            GelMenuOn();
        }
        PanelGelStatusBkg()->setFill(modSettingsGel::iGelColorMode == 3
                                         ? QColor(modXY::iRGB4A, modXY::iRGB5A, modXY::iRGB6A)
                                         : QColor(191, 191, 191));
        if (iLocalExit == 0 && modGeneral::cDigMode == QLatin1String("G") && modGel::iGelNum == 0) {
            switch (modGel::iGelBackCorrection) {
            case 0: modGel::sSegAvgBack = 0; break;
            case 2:
            case 5:
            case 6: DSSetBackgroundRegions(); break;
            case 7: GelLoadCalibration(); break;
            default: break;
            }
        }
        if (self && iLocalExit == 1)
            CloseFormGel();
    }, opt);
}

// ---------------------------------------------------------------- main picture mouse (region branch)

bool formGel::PictureBoxGelMain_MouseDown(XYCanvas* sender, int x, int y)
{
    iMouseButton = sender && sender->contextualPress() ? 2 : 1;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseDownMethod(x, y);
    return true;
}

void formGel::PictureBoxGelMain_MouseMove(XYCanvas*, int x, int y) { PictureBoxGelMain_MouseMoveMethod(x, y); }

void formGel::PictureBoxGelMain_MouseDrag(XYCanvas*, int x, int y)
{
    if (x == iMouseTempX && y == iMouseTempY)
        return;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseMoveMethod(x, y);
}

void formGel::PictureBoxGelMain_MouseUp(XYCanvas*, int, int)
{
    PictureBoxGelMain_MouseUpMethod();
    iMouseButton = 0;
}

void formGel::PictureBoxGelMain_MouseEnter(XYCanvas*) { PanelGelMain()->setFocus(); }

void formGel::PictureBoxGelMain_MouseDownMethod(int x, int y)
{
    if (!ButtonGelAnalyze()->isEnabled() && !bDistanceMeasureFlag && !bSetBackgroundFlag && !bHSBColorDefineFlag)
        return;
    const QPoint p = PictureToImage(x, y);
    if (bHSBColorDefineFlag) {
        modGeneral::imVX = p.x();
        modGeneral::imVY = p.y();
        IMMoveWithCrosshair();
        return;
    }
    if (bSetBackgroundFlag) {
        iScrollDirection = 0;
        TimerScrollGel()->setEnabledXY(false);
        imVXTemp = p.x();
        imVYTemp = p.y();
        iSetBackgroundLeft = iSetBackgroundRight = p.x();
        iSetBackgroundTop = iSetBackgroundBottom = p.y();
        shapeBackground.visible = false;
        bDragMouseDown = true;
        PictureBoxGelMain()->update();
    }
}

void formGel::PictureBoxGelMain_MouseMoveMethod(int x, int y)
{
    if (bSetBackgroundFlag && bDragMouseDown) {
        const QPoint p = PictureToImage(x, y);
        iSetBackgroundLeft = std::min(imVXTemp, p.x());
        iSetBackgroundRight = std::max(imVXTemp, p.x());
        iSetBackgroundTop = std::min(imVYTemp, p.y());
        iSetBackgroundBottom = std::max(imVYTemp, p.y());
        DrawBackgroundBox();
        return;
    }
    if (modGel::iGelProgressFlag == 0 && iMouseButton == 0 && modGeneral::iWarningTemp15 == 99) {
        modGeneral::iWarningTemp15 = 1;
        message(QStringLiteral("Optical Intensity Warning!") + CR + CR
                    + QStringLiteral("A logarithmic saturation level of 254 (measured pixel value) has been detected. "
                                     "Any measured pixel values above 254 will not be differentiated due to "
                                     "exponential changes in concentration resulting from very small changes in the "
                                     "optical intensity.")
                    + CR + CR
                    + QStringLiteral("You may want to Exit the analysis screen and try one of the following options...")
                    + CR + CR + QStringLiteral("   - Analyze this sample using the Linear Optical Intensity mode.")
                    + CR + QStringLiteral("   - Scan the sample at a lower intensity level.") + CR
                    + QStringLiteral("   - Use a more dilute sample gel."),
                48, QStringLiteral("Logarithmic Optical Intensity"));
    }
}

void formGel::PictureBoxGelMain_MouseUpMethod()
{
    if (bSetBackgroundFlag && bDragMouseDown) {
        bDragMouseDown = false;
        iScrollDirection = 0;
        TimerScrollGel()->setEnabledXY(false);
        AcceptBackgroundRegion();
    }
}

void formGel::DrawBackgroundBox()
{
    const QPoint tl = ImageToPicture(iSetBackgroundLeft, iSetBackgroundTop);
    const QPoint br = ImageToPicture(iSetBackgroundRight, iSetBackgroundBottom);
    shapeBackground.place(tl.x(), tl.y(), br.x() - tl.x() + 1, br.y() - tl.y() + 1);
    shapeBackground.visible = true;
    PictureBoxGelMain()->update();
}

void formGel::AcceptBackgroundRegion()
{
    auto hide = [this] {
        shapeBackground.visible = false;
        PictureBoxGelMain()->update();
    };
    if (iSetBackgroundRight - iSetBackgroundLeft < 1 || iSetBackgroundBottom - iSetBackgroundTop < 1) {
        hide();
        return;
    }
    DSMeasureBackground();
    if (iLocalExit == 1)
        return;
    const float average = modGel::sSegAvgBack;
    const qint64 rounded = myCInt(average);
    const int kind = modGel::iGelBackCorrection;
    const int divisor = modXY::iHSBVar2 == 0 ? 10000 : modXY::iHSBVar2;
    const QString hsbRange =
        QStringLiteral("HSB Range: 0 - ")
        + myCStr(myCInt(double(modXY::iHSB5A * modXY::iHSB6A) / double(divisor) * 255.0));
    if (kind == 2 || kind == 5) {
        QString text = QStringLiteral("The average measured Background value for this region is ") + myCStr(rounded)
                       + QStringLiteral(".") + CR + CR
                       + (modSettingsGel::iGelColorMode == 3 ? hsbRange : QStringLiteral("Range: 0 - 255")) + CR + CR;
        if (average > 128)
            text += QStringLiteral("Warning! The average measured Background value appears to be very large. The "
                                   "Positive/Negative Image Mode may be incorrect, or the Background region was "
                                   "incorrectly defined.")
                    + CR + CR;
        text += QStringLiteral("OK - Accept Measured Background Value") + CR
                + QStringLiteral("Cancel - Redefine Background Region");
        const int answer = message(text, 65, kind == 2 ? QStringLiteral("Set Background Subtraction")
                                                       : QStringLiteral("Background Calibration"));
        hide();
        if (answer != 1)
            return;
        if (kind == 2) {
            iGelBackVar1 = int(rounded);
        } else if (iCalibPixelN < 25) {
            ++iCalibPixelN;
            sCalibPixelX[iCalibPixelN] = average;
            sCalibPixelY[iCalibPixelN] = 0;
        }
        modGeneral::iKKFlag = 1;
        return;
    }
    if (kind != 6)
        return;
    QString range;
    if (modSettingsGel::iGelColorMode == 3)
        range = hsbRange;
    else if (modSettingsGel::iGelNegative == 1)
        range = QStringLiteral("Range: 0 - 255  (0 = White | 255 = Black)");
    else
        range = QStringLiteral("Range: 0 - 255  (0 = Black | 255 = White)");
    const QString prompt = QStringLiteral("The average measured value for this region is ") + myCStr(rounded)
                           + QStringLiteral(".") + CR + CR + range + CR + CR
                           + QStringLiteral("Enter the Pixel Calibration Value for this region...") + CR + CR
                           + QStringLiteral("OK - Accept Pixel Calibration Region") + CR
                           + QStringLiteral("Cancel - Redefine Pixel Calibration Region");
    for (;;) {
        const QString answer = InputBox(prompt, QStringLiteral("Image Calibration"), myCStr(rounded));
        if (iLocalExit == 1)
            return;
        if (answer.isEmpty()) {
            hide();
            return;
        }
        if (modGeneral::iNumberFormat == 1 && answer.contains(QLatin1Char('.'))) {
            message(QStringLiteral("Values entered should not contain periods (.)."), 64, QStringLiteral("Number Format"));
            continue;
        }
        if (modGeneral::iNumberFormat != 1 && answer.contains(QLatin1Char(','))) {
            message(QStringLiteral("Values entered should not contain commas (,)."), 64, QStringLiteral("Number Format"));
            continue;
        }
        if (!conv::IsNumeric(answer)) {
            message(QStringLiteral("The value entered must only contain numeric data."), 48,
                    QStringLiteral("Non-Numeric Value"));
            continue;
        }
        const float value = myCSng(answer);
        if (value < 0 || value > 255) {
            message(QStringLiteral("The value entered must be between 0 and 255."), 48,
                    QStringLiteral("Calibration Value"));
            continue;
        }
        if (iCalibPixelN < 25) {
            ++iCalibPixelN;
            sCalibPixelX[iCalibPixelN] = average;
            sCalibPixelY[iCalibPixelN] = value;
        }
        hide();
        if (iCalibPixelN > 24) {
            message(QStringLiteral("The Maximum number of Image Calibration regions is 25."), 64,
                    QStringLiteral("Load Image"));
            modGeneral::iKKFlag = 1;
        }
        return;
    }
}

bool formGel::Event_KeyDown(const QString& key)
{
    const QChar k = key.isEmpty() ? QChar() : key[0];
    if (modGel::iGelBackCorrection == 6 && bSetBackgroundFlag && (k == QChar(27) || k == QChar(13) || k == QChar(3))) {
        modGeneral::iKKFlag = 1;
        return true;
    }
    if (modGel::iGelProgressFlag == 20) {
        if (k == QChar(27)) {
            modGeneral::iKKFlag = 27;
            return true;
        }
        if (k == QChar(13)) {
            modGeneral::iKKFlag = 1;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- measuring and calibration

void formGel::DSMeasureBackground()
{
    const QString text = modGel::iGelBackCorrection == 2 ? QStringLiteral("Measuring Background Region...")
                                                         : QStringLiteral("Measuring Calibration Region...");
    LabelGelMessageMain()->setText(text);
    PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(text);
    App::SetWaitCursor();
    const int step = std::max(1, modGel::iGelResolution);
    double sum = 0;
    long long n = 0;
    for (int y = iSetBackgroundTop; y < iSetBackgroundBottom && iLocalExit != 1; y += step) {
        for (int x = iSetBackgroundLeft; x < iSetBackgroundRight; x += step) {
            modXY::iXA = x;
            modXY::iYA = y;
            modXY::iTXA = modXY::iTYA = 0;
            IMView();
            IMGetPixel();
            sum += modXY::sGPA;
            ++n;
        }
    }
    modGel::sSegAvgBack = n > 0 ? float(sum / double(n)) : 0.0f;
    App::SetArrowCursor();
}

void formGel::DSPixelCalibrationLSQ()
{
    if (modGel::iGelBackCorrection == 5) {
        sCalibPixelX[2] = 255;
        sCalibPixelY[2] = 255;
        iCalibPixelN = 2;
    }
    gelpixel::FitCalibration(sCalibPixelX.data(), sCalibPixelY.data(), std::min(iCalibPixelN, 25),
                             modGel::sCalibrateLSQA, modGel::sCalibrateLSQB, modGel::sCalibrateLSQC);
}

void formGel::GelLoadCalibration() { App::DoEvents(); }

void formGel::ShowGelSetupPages()
{
    switch (modSettingsGel::iGelScanMode) {
    case 1: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionLane; break;
    case 3: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionDotBlot; break;
    default: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionSegment; break;
    }
}

void formGel::ShowTutorialMessageGel(const QString& step) { tutorialSteps << step; }
