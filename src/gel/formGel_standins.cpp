// Stands in for what the gel window's neighbours will do until they are built:
// the menu bindings of the view and distance items, the view command and zoom properties, the density and calibration
// pictures of the redraw, the results grid, the drawing stage's
// start and the region branch of the mouse handling on the main picture, the
// background measuring and the intensity fit, the calibration loader, the setup pages' background kind, the tutorial steps, the help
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
#include "gel/GelViewMapping.h"
#include "gel/formGel.h"
#include "app/formMain.h"
#include "menus/toolbarGel.h"

namespace {

// Connects menu items to their methods, switches the zoom layout of the main picture, prepares
// blank density and ACGT pictures and starts the drawing stage. The mouse handlers record the
// button and position, and ToolMouseMove and ToolMouseUp serve the distance tool and the dragging
// of a background region. A finished region goes to AcceptBackgroundRegion, which has its pixels
// averaged into modGel::sSegAvgBack and may store a calibration pair for DSPixelCalibrationLSQ.
// iLocalExit is the shared exit signal, tested again after steps during which the window may
// close.
const QChar CR(13);

// The answer is also left in the shared iMessageButton, which the next message overwrites, so
// callers here use the returned value.
int message(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
    return modGeneral::iMessageButton;
}

} // namespace

// ---------------------------------------------------------------- toolbar and control handlers

void formGel::PictureBoxGelMain_DoubleClick(XYCanvas*, int, int) {}
bool formGel::GridGelResults_CellClick(XYListBox*, int, int, int, int) { return true; }
bool formGel::GridGelResults_HeaderPressed(XYListBox*, int) { return true; }
void formGel::GridGelResults_DoubleClick(XYListBox*) {}
// Sets the list index back to -1 on each change, so no row stays selected.
void formGel::GridGelResults_Change(XYListBox* sender) { sender->setListIndex(-1); }
void formGel::ButtonGelMessageMainHelp_Action(QToolButton*) {}
bool formGel::PictureBoxGelModeArrow_MouseDown(XYCanvas*, int, int) { return true; }
bool formGel::PictureBoxGelMode_MouseDown(XYCanvas*, int, int) { return true; }
bool formGel::GridGelSetup_CellClick(XYListBox*, int, int, int, int) { return true; }
void formGel::GridGelSetup_DoubleClick(XYListBox*) {}
void formGel::GridGelSetup_Change(XYListBox*) {}
void formGel::TimerHighlight_Action(XYTimer*) {}
void formGel::ButtonGelAnalyze_Action(QPushButton*) {}
void formGel::SetToolTips() {}
void formGel::DrawDirectionalArrow() {}

// ---------------------------------------------------------------- menus

void formGel::AddMenuHandlers()
{
    // Only the items whose work is built: the views, the distance tool, the drawing
    // method and the box commands (copy, delete, align, clone settings).
    const std::pair<const char*, int> views[] = {{"mnusubGelView1", 1}, {"mnusubGelView2", 2},
                                                 {"mnusubGelView4", 4}, {"mnusubGelView8", 8},
                                                 {"mnusubGelView100", 100}, {"mnusubGelView0", -1}};
    // A name without a menu item is skipped. The lambda copies the view, because the views table
    // is gone by the time the item is clicked.
    for (const auto& [name, view] : views)
        if (QAction* item = MenuItem(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, view = view] {
                // The Busy object lives until the lambda ends and so spans the whole command.
                Busy b(this);
                mnuGelSetMainImageViewMethod(view);
            });
    if (QAction* item = MenuItem(QStringLiteral("mnuGelDistanceMeasuringTool")))
        connect(item, &QAction::triggered, this, [this] {
            Busy b(this);
            mnuGelDistanceMeasuringToolMethod();
        });
    const std::pair<const char*, void (formGel::*)()> boxCommands[] = {
        {"mnuGelCopySegment", &formGel::mnuGelCopySegmentMethod},
        {"mnuGelDeleteSegment", &formGel::mnuGelDeleteSegmentMethod},
        {"mnuGelDeleteAllSegments", &formGel::mnuGelDeleteAllSegmentsMethod}};
    const std::pair<const char*, void (formGel::*)()> drawing[] = {
        {"mnusubGelStandardDrawingMode", &formGel::mnuGelStandardDrawingModeMethod},
        {"mnusubGelCloneDrawingMode", &formGel::mnuGelCloneDrawingModeMethod}};
    for (const auto& [name, method] : drawing)
        if (QAction* item = MenuItem(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, method = method] {
                Busy b(this);
                (this->*method)();
            });
    for (const auto& [name, method] : boxCommands)
        if (QAction* item = MenuItem(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, method = method] {
                Busy b(this);
                (this->*method)();
            });
    // These handlers return a bool, which the connection drops, and unlike the two tables above
    // they run without a Busy object.
    const std::pair<const char*, bool (formGel::*)()> asks[] = {
        {"mnusubGelAlignLeft", &formGel::_mnusubGelAlignLeft_Action},
        {"mnusubGelAlignRight", &formGel::_mnusubGelAlignRight_Action},
        {"mnusubGelAlignTop", &formGel::_mnusubGelAlignTop_Action},
        {"mnusubGelAlignBottom", &formGel::_mnusubGelAlignBottom_Action},
        {"mnusubGelAlignWidth", &formGel::_mnusubGelAlignWidth_Action},
        {"mnusubGelAlignHeight", &formGel::_mnusubGelAlignHeight_Action},
        {"mnusubGelAdjustNumberOfLanes", &formGel::_mnusubGelAdjustNumberOfLanes_Action},
        {"mnusubGelAdjustHorizontalSpacingOfLanes", &formGel::_mnusubGelAdjustHorizontalSpacingOfLanes_Action},
        {"mnusubGelAdjustNumberOfSegmentColumns", &formGel::_mnusubGelAdjustNumberOfSegmentColumns_Action},
        {"mnusubGelAdjustNumberOfSegmentRows", &formGel::_mnusubGelAdjustNumberOfSegmentRows_Action},
        {"mnusubGelAdjustHorizontalSpacingOfSegments", &formGel::_mnusubGelAdjustHorizontalSpacingOfSegments_Action},
        {"mnusubGelAdjustVerticalSpacingOfSegments", &formGel::_mnusubGelAdjustVerticalSpacingOfSegments_Action}};
    for (const auto& [name, handler] : asks)
        if (QAction* item = MenuItem(QString::fromLatin1(name)))
            connect(item, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}

// ---------------------------------------------------------------- main view

void formGel::mnuGelSetMainImageViewMethod(int viewType)
{
    // A drag keeps its view, since a new zoom midway would put its start and its current point on
    // different scales.
    if (bDragMouseDown)
        return;
    const int view = viewType == 0 ? 1 : viewType;
    // Picking 2, 4, 8 or 100 again does nothing, while views 1 and -1 are laid out afresh even
    // when already current.
    if (view == modSettingsGel::iGelViewType && (view == 2 || view == 4 || view == 8 || view == 100))
        return;
    // SetZoomProperties reads iGelViewType, so the new view is stored before it is called; sizing,
    // drawing and scroll values then build on that layout.
    modSettingsGel::iGelViewType = view;
    SetZoomProperties();
    PBSetPictureSize();
    PBDrawMain();
    GelMenuCheck();
    PBSetScrollValues();
}

void formGel::SetZoomProperties()
{
    XYCanvas* pic = PictureBoxGelMain();
    const int view = modSettingsGel::iGelViewType;
    // View -1 fills the panel and is anchored on all four sides, so the picture follows the
    // panel's size; the other views are anchored at left and top only.
    if (view == -1) {
        ScrollBarHorizontal()->hide();
        ScrollBarVertical()->hide();
        RectangleScroll()->hide();
        pic->setGeometry(QRect(QPoint(0, 0), PanelGelMain()->size()));
        Anchors().set(pic, XYAnchors::parse("LTRB"));
        return;
    }
    // View 1 needs no scroll bars; 2, 4, 8 and 100 show them.
    const bool bars = view > 1;
    ScrollBarHorizontal()->setVisible(bars);
    ScrollBarVertical()->setVisible(bars);
    RectangleScroll()->setVisible(bars);
    Anchors().set(pic, XYAnchors::parse("LT"));
    // The old offsets belong to the former picture size, so scrolling starts again at the origin.
    ScrollBarHorizontal()->setValue(0);
    ScrollBarVertical()->setValue(0);
}


// ---------------------------------------------------------------- density and calibration pictures

void formGel::PBCreateDensityMainBitmap()
{
    // A panel of zero size would give a null pixmap that cannot be filled or painted on, so each
    // side is at least 1. The other two pictures follow the same rule.
    const QSize size = PanelDensityMain()->size().expandedTo(QSize(1, 1));
    gphDensityMainPersist = QPixmap(size);
    gphDensityMainPersist.fill(Qt::white);
}

void formGel::PBCreateDensityBottomBitmap()
{
    const QSize size = PanelDensityBottom()->size().expandedTo(QSize(1, 1));
    gphDensityBottomPersist = QPixmap(size);
    gphDensityBottomPersist.fill(Qt::white);
}

void formGel::PBCreateACGTBitmap()
{
    XYCanvas* canvas = PanelACGT()->PictureBoxACGT();
    gphACGTPersist = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
    gphACGTPersist.fill(Qt::white);
    canvas->setBackdrop(gphACGTPersist);
}

void formGel::DSDensityMinMax() {}

void formGel::PBDrawDensityCurve()
{
    // The margin is taken off both sides: a panel 400 wide with a margin of 20 leaves a graph 360
    // wide.
    iDensityGraphWidth = PanelDensityMain()->width() - 2 * iDensityGraphMarginX;
    iDensityGraphHeight = PanelDensityMain()->height() - 2 * iDensityGraphMarginY;
}

void formGel::PBDrawResolveBoxes(int) {}
void formGel::DSDensitySetBaselineNewPositions() {}

void formGel::DSDensityEraseArea()
{
    // The button's picture doubles as state: putting the Quantify picture back lets
    // DSDensityFindArea run again.
    PanelGelToolsDensity()->ButtonDensityQuantify()->setBackdrop(ImageDensityQuantify()->backdrop());
}

void formGel::DSDensityFindArea()
{
    XYCanvas* quantify = PanelGelToolsDensity()->ButtonDensityQuantify();
    // Only a button showing the Quantify picture gets past this test. The Continue picture set
    // below stops a second call, so iPeakCount is added once until DSDensityEraseArea resets the
    // button.
    if (!quantify->showsPicture(ImageDensityQuantify()->backdrop()))
        return;
    iPeakIndex += iPeakCount;
    quantify->setBackdrop(ImageDensityContinue()->backdrop());
}

void formGel::DSCalibrationMinMax() {}
void formGel::PBDrawCalibrationCurve() {}
void formGel::DrawResultsGridAll() {}
// ---------------------------------------------------------------- drawing stage start

void formGel::DSDigSet()
{
    modGlobalMethods::GuardOptions opt;
    opt.exitFlag = &iLocalExit;
    opt.onCancel = [this] { CloseFormGel(); };
    // DSDigKey may return after the window is gone; the QPointer is then null and no member may be
    // touched.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigSet"), [&] {
        iCalibPixelN = 0;
        // The colour is asked for only while iWarningTemp11 is 0. It becomes 1 once the colour
        // step has finished, so a later call goes straight on to the background.
        if (modSettingsGel::iGelColorMode == 3 && modGeneral::iWarningTemp11 == 0) {
            // The prompt below replaces this text, so it is kept here and put back afterwards.
            const QString kept = LabelGelMessageMain()->text();
            ImagemanGelMain()->update();
            LabelGelCrosshairCoor()->hide();
            LabelGelCrosshairColor()->hide();
            ButtonGelAnalyze()->setEnabled(false);
            GelMenuOff();
            // Exit is enabled after GelMenuOff, so that it stays available while the colour is
            // being chosen.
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
        // The background step runs only in mode "G", before there are any segments, and when the
        // user isn't leaving. Kind 0 needs no measuring and sets the average to 0; kinds 2, 5 and
        // 6 need regions, and 7 loads a calibration.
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
        // self is tested first because iLocalExit is itself a member of the window.
        if (self && iLocalExit == 1)
            CloseFormGel();
    }, opt);
}

// ---------------------------------------------------------------- main picture mouse (region branch)

bool formGel::PictureBoxGelMain_MouseDown(XYCanvas* sender, int x, int y)
{
    // A contextual press counts as button 2, anything else as 1. ToolMouseMove takes 0 to mean
    // that the pointer is only hovering.
    iMouseButton = sender && sender->contextualPress() ? 2 : 1;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseDownMethod(x, y);
    return true;
}

void formGel::PictureBoxGelMain_MouseMove(XYCanvas*, int x, int y) { PictureBoxGelMain_MouseMoveMethod(x, y); }

void formGel::PictureBoxGelMain_MouseDrag(XYCanvas*, int x, int y)
{
    // A drag reported at the last known point is ignored, so the work of a move isn't repeated for
    // a pointer that stands still.
    if (x == iMouseTempX && y == iMouseTempY)
        return;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseMoveMethod(x, y);
}

void formGel::PictureBoxGelMain_MouseUp(XYCanvas*, int, int)
{
    PictureBoxGelMain_MouseUpMethod();
    // Cleared after the release has been handled, so that handling still sees which button was
    // down.
    iMouseButton = 0;
}

void formGel::PictureBoxGelMain_MouseEnter(XYCanvas*) { PanelGelMain()->setFocus(); }

// The cases are tried in order. The distance tool takes the move for itself, a plain hover updates
// the magnifier, a background drag reshapes the region and returns, and only what is left can
// reach the saturation warning.
void formGel::ToolMouseMove(int x, int y)
{
    if (bSkipMouse || bSkipMove)
        return;
    if (bDistanceMeasureFlag) {
        PictureBoxGelMain()->setCursor(CrossHairMouseCursor);
        const QPoint p = PictureToImage(x, y);
        // While bSegBoxKeyDownFlag is set, the image position is left as it was and the pointer
        // doesn't overwrite it.
        if (!bSegBoxKeyDownFlag) {
            modGeneral::imVX = p.x();
            modGeneral::imVY = p.y();
        }
        IMMoveWithCrosshair();
        if (bDragMouseDown && iMouseButton == 1) {
            if (!shapeDistance.visible)
                shapeDistance.visible = true;
            DrawDistanceLine();
            PBScrollDragSegBox(x, y);
        }
        return;
    }
    if (!bSetBackgroundFlag && !bHSBColorDefineFlag && iMouseButton == 0) {
        // The magnifier and the read-out follow the pointer.
        const QPoint p = PictureToImage(x, y);
        modGeneral::imVX = p.x();
        modGeneral::imVY = p.y();
        IMMoveWithCrosshair();
    }
    if (bSetBackgroundFlag && bDragMouseDown) {
        const QPoint p = PictureToImage(x, y);
        // Taking the smaller and larger values allows a drag in any direction: from 200 back to
        // 120 gives left 120 and right 200.
        iSetBackgroundLeft = std::min(imVXTemp, p.x());
        iSetBackgroundRight = std::max(imVXTemp, p.x());
        iSetBackgroundTop = std::min(imVYTemp, p.y());
        iSetBackgroundBottom = std::max(imVYTemp, p.y());
        DrawBackgroundBox();
        PBScrollDragSegBox(x, y);
        return;
    }
    // The value 99 means the warning is due. It becomes 1 before the box opens, so moves that
    // arrive meanwhile don't raise a second one.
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

void formGel::ToolMouseUp()
{
    // The drag ends but shapeDistance is left visible, so the measured line stays on the image.
    if (bDistanceMeasureFlag && bDragMouseDown) {
        bDragMouseDown = false;
        bSegBoxMouseDown = false;
        bSegBoxKeyDownFlag = false;
        iScrollDirection = 0;
        TimerScrollGel()->setEnabledXY(false);
        return;
    }
    if (bSetBackgroundFlag && bDragMouseDown) {
        // The drag flag and the scroll timer are cleared first, because AcceptBackgroundRegion
        // opens dialogs and a later move must not go on stretching the region.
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
    // The 1 added counts both end pixels: from 10 to 14 the box is 5 wide.
    shapeBackground.place(tl.x(), tl.y(), br.x() - tl.x() + 1, br.y() - tl.y() + 1);
    shapeBackground.visible = true;
    PictureBoxGelMain()->update();
}

// Measures the region just drawn and asks the user about it. Kind 2 sets the background value,
// kind 5 stores a calibration pair with target 0, and kind 6 asks for the target. A refused region
// changes neither the pairs nor iKKFlag, so another can be drawn.
void formGel::AcceptBackgroundRegion()
{
    auto hide = [this] {
        shapeBackground.visible = false;
        PictureBoxGelMain()->update();
    };
    // A plain click gives a region without width or height. DSMeasureBackground leaves out the
    // right and bottom edges and would find no pixel in it.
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
    // A divisor of 0 is replaced by 10000. With a product of 2000 the range then ends at 2000 /
    // 10000 * 255 = 51.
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
        // The box is hidden before the answer is looked at, so it goes away on OK and Cancel
        // alike.
        hide();
        if (answer != 1)
            return;
        if (kind == 2) {
            // Kind 2 keeps the rounded average that the message showed, while the calibration pair
            // below keeps the unrounded one.
            iGelBackVar1 = int(rounded);
        } else if (iCalibPixelN < 25) {
            // The count is raised before it is used as the index, so pairs occupy 1 to 25.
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
    // Asks until a value is accepted, the answer is empty or the window is leaving. After a
    // refused entry the box opens with the measured average again, not with the refused text.
    for (;;) {
        const QString answer = InputBox(prompt, QStringLiteral("Image Calibration"), myCStr(rounded));
        // The exit signal is tested before the answer, so a closing window isn't taken for a
        // cancelled entry.
        if (iLocalExit == 1)
            return;
        // An empty answer counts as Cancel: the region is dropped and no pair is stored.
        if (answer.isEmpty()) {
            hide();
            return;
        }
        // With number format 1, "12.5" is refused here; with the other formats "12,5" is refused
        // below. Both tests come before the numeric one, so the user is told about the separator.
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
        // Both limits are accepted, so 0 and 255 are valid targets.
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
        // Up to the 24th pair the method just returns and further regions can follow. The 25th
        // fills the last place, so iKKFlag is set without asking for more.
        if (iCalibPixelN > 24) {
            message(QStringLiteral("The Maximum number of Image Calibration regions is 25."), 64,
                    QStringLiteral("Load Image"));
            modGeneral::iKKFlag = 1;
        }
        return;
    }
}

// ---------------------------------------------------------------- measuring and calibration

void formGel::DSMeasureBackground()
{
    const QString text = modGel::iGelBackCorrection == 2 ? QStringLiteral("Measuring Background Region...")
                                                         : QStringLiteral("Measuring Calibration Region...");
    LabelGelMessageMain()->setText(text);
    PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(text);
    App::SetWaitCursor();
    // A resolution of 0 would keep both loops from advancing, so the step is at least 1.
    const int step = std::max(1, modGel::iGelResolution);
    double sum = 0;
    long long n = 0;
    // The right and bottom edges are left out: from 10 to 20 with a step of 3, the samples lie at
    // 10, 13, 16 and 19. The exit signal is tested once per row, so a row that has begun is
    // finished.
    for (int y = iSetBackgroundTop; y < iSetBackgroundBottom && iLocalExit != 1; y += step) {
        for (int x = iSetBackgroundLeft; x < iSetBackgroundRight; x += step) {
            modXY::iXA = x;
            modXY::iYA = y;
            modXY::iTXA = modXY::iTYA = 0;
            // The position goes in through iXA and iYA and the value comes back in sGPA, all
            // shared variables, so nothing may change them between these steps.
            IMView();
            IMGetPixel();
            sum += modXY::sGPA;
            ++n;
        }
    }
    // With no samples the average is 0 rather than a division by zero. After an early exit it
    // covers only the rows read so far.
    modGel::sSegAvgBack = n > 0 ? float(sum / double(n)) : 0.0f;
    App::SetArrowCursor();
}

void formGel::DSPixelCalibrationLSQ()
{
    // Kind 5 measures a single region, stored by AcceptBackgroundRegion with target 0. The second
    // point is fixed here, so a measured 30 gives the pairs (30, 0) and (255, 255).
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
    // Each scan mode keeps its own background setting. The one copied here decides what DSDigSet
    // starts and how AcceptBackgroundRegion treats a region; modes other than 1 and 3 use the
    // segment setting.
    switch (modSettingsGel::iGelScanMode) {
    case 1: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionLane; break;
    case 3: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionDotBlot; break;
    default: modGel::iGelBackCorrection = modSettingsGel::iGelBackCorrectionSegment; break;
    }
}

void formGel::ShowTutorialMessageGel(const QString& step) { tutorialSteps << step; }
