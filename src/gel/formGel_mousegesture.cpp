// formGel: moving over and releasing on the main picture in the drawing stage: the
// hit test under a free pointer, a new box or clone set following the pointer,
// and the end of the gesture (a box kept or discarded); in the results a held
// Y-position line is passed on to its own routines.
#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <limits>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using modGlobalMethods::GuardOptions;

// Turns pointer movement, release and arrow keys on the gel picture into changes of the box arrays
// in modGel, whose entries count from 1. Movement and keys both set the image point imVX, imVY,
// span a new box between it and the fixed corner imVXTemp, imVYTemp, spread a clone set from that
// box, and end in DragSegBox, which applies the drag and redraws. bSegBoxMouseDown and
// bDragMouseDown mark a running gesture. The release judges the new box by its size, keeps or
// discards it, then clears both flags. With the distance tool or a background region active,
// movement and release go to the ToolMouse methods instead.
void formGel::LayOutCloneSet()
{
    using namespace modGel;
    // The current box is the pattern for the whole set, so without a valid one nothing is laid
    // out.
    const int c = iSegBoxIndex;
    if (c < 1 || c > iGelNum)
        return;
    const int scan = modSettingsGel::iGelScanMode;
    if (scan == 1) {
        const int h = modSettingsGel::iGelCloneLaneHoriz;
        for (int i = 1; i <= iGelNum; ++i) {
            // Lanes share top and bottom and step sideways by h: with c = 4, a left edge of 10 and
            // h = 40, the left edges become 10, 50, 90 and 130. Box c moves too when i reaches it,
            // so it has to be the last one, or later lanes would start from the shifted value.
            iGelBoxLeft[i] = iGelBoxLeft[c] + (i - 1) * h;
            iGelBoxTop[i] = iGelBoxTop[c];
            iGelBoxRight[i] = iGelBoxRight[c] + (i - 1) * h;
            iGelBoxBottom[i] = iGelBoxBottom[c];
        }
        return;
    }
    const bool seg = scan == 2;
    const int rows = seg ? modSettingsGel::iGelCloneSegRowNumber : modSettingsGel::iGelCloneDotRowNumber;
    const int cols = seg ? modSettingsGel::iGelCloneSegColNumber : modSettingsGel::iGelCloneDotColNumber;
    const int h = seg ? modSettingsGel::iGelCloneSegHoriz : modSettingsGel::iGelCloneDotHoriz;
    const int v = seg ? modSettingsGel::iGelCloneSegVert : modSettingsGel::iGelCloneDotVert;
    // The current box is the set's last, so it is rewritten last.
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            // Numbers run along each row first: with 3 columns, row 2, column 1 is (2 - 1) * 3 + 1
            // = box 4. The check below ends the layout when rows times columns exceeds the boxes
            // that exist.
            const int k = (i - 1) * cols + j;
            if (k > iGelNum)
                return;
            iGelBoxLeft[k] = iGelBoxLeft[c] + (j - 1) * h;
            iGelBoxTop[k] = iGelBoxTop[c] + (i - 1) * v;
            iGelBoxRight[k] = iGelBoxRight[c] + (j - 1) * h;
            iGelBoxBottom[k] = iGelBoxBottom[c] + (i - 1) * v;
        }
}

// x and y are picture coordinates; the boxes are kept in image coordinates, so PictureToImage
// stands between the two. A move is either handed to the tools, used as a hover, or applied to the
// box being dragged.
void formGel::PictureBoxGelMain_MouseMoveMethod(int x, int y)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxGelMain_MouseMove"), [&] {
        const bool drawing = modGel::iGelProgressFlag == 0 && !bDistanceMeasureFlag && !bSetBackgroundFlag
                             && !bHSBColorDefineFlag && ButtonGelAnalyze()->isEnabled();
        // Moves that are not for box drawing leave here. The last condition lets a pending
        // intensity warning through to ToolMouseMove, which shows it and resets iWarningTemp15, so
        // hovering works normally from the next move on.
        if (!drawing || bSkipMouse || bSkipMove || iLocalExit == 1 || bSegBoxKeyDownFlag
            || modGeneral::iPanelWidth == 0 || (iMouseButton == 0 && modGeneral::iWarningTemp15 == 99)) {
            ToolMouseMove(x, y);
            // The results: a held Y-position line follows the pointer.
            const bool free = !bSkipMouse && !bSkipMove && iLocalExit != 1 && !bSegBoxKeyDownFlag
                              && modGeneral::iPanelWidth != 0 && AppCursor() != Qt::WaitCursor
                              && (bDistanceMeasureFlag || bSetBackgroundFlag || ButtonGelAnalyze()->isEnabled());
            if (free && modGel::iGelProgressFlag == 30 && iMouseButton == 1 && iDragYPositionIndex >= 1)
                DragYPositionLine(x, y);
            return;
        }
        // Comes before the bounds test below, so that the scrolling routine also hears of a
        // pointer dragged beyond the picture's edge.
        if (bDragMouseDown)
            PBScrollDragSegBox(x, y);
        if (x < 0 || y < 0 || x > modGeneral::iPanelWidth || y > modGeneral::iPanelHeight)
            return;
        if (!bSegBoxMouseDown) {
            // The magnifier and the read-out follow a free pointer.
            ToolMouseMove(x, y);
            // Hit test: the box under a free pointer becomes the current one, ready for a press.
            if (modGel::iGelNum > 0)
                SetSegBoxIndex(x, y);
            return;
        }
        // Runs once per gesture, as soon as a new box has extent in both directions: from (100,
        // 100), a move to (105, 100) is not enough but (105, 101) is. Clearing bGridRowSkip first
        // keeps later moves from selecting the rows again.
        if (iSegBoxDragType == 0 && iSegBoxIndex >= 1 && std::abs(x - iSegBoxCursorX) >= 1
            && std::abs(y - iSegBoxCursorY) >= 1 && bGridRowSkip) {
            bGridRowSkip = false;
            if (modGel::iGelDrawMethod == 2)
                for (int i = 1; i <= modGel::iGelNum; ++i)
                    SelectSetupGridRow(i);
            else
                SelectSetupGridRow(iSegBoxIndex);
        }
        if (!bDragMouseDown)
            return;
        const QPoint p = PictureToImage(x, y);
        modGeneral::imVX = p.x();
        modGeneral::imVY = p.y();
        if (!bSkipMove)
            IMMoveWithCrosshair();
        const int c = iSegBoxIndex;
        if (iSegBoxDragType == 0 && c >= 1 && c <= modGel::iGelNum) {
            const int vx = modGeneral::imVX, vy = modGeneral::imVY;
            // The pressed corner stays fixed and the pointer may cross it, so the edges are sorted
            // to keep left <= right and top <= bottom. With the corner at 120 and the pointer at
            // 90, left is 90 and right 120.
            if (vx - imVXTemp >= 0) {
                modGel::iGelBoxLeft[c] = imVXTemp;
                modGel::iGelBoxRight[c] = vx;
            } else {
                modGel::iGelBoxLeft[c] = vx;
                modGel::iGelBoxRight[c] = imVXTemp;
            }
            if (vy - imVYTemp < 0) {
                modGel::iGelBoxTop[c] = vy;
                modGel::iGelBoxBottom[c] = imVYTemp;
            } else {
                modGel::iGelBoxTop[c] = imVYTemp;
                modGel::iGelBoxBottom[c] = vy;
            }
            // The pattern box was just rebuilt from the corner and the pointer, so the shift
            // LayOutCloneSet gives it does not add up from move to move.
            if (modGel::iGelDrawMethod == 2)
                LayOutCloneSet();
        }
        if (modGel::iGelNum > 0 && iSegBoxIndex >= 1)
            DragSegBox(iSegBoxIndex);
    }, opt);
}

// Used by both the mouse and the arrow keys; imVX and imVY must already hold the new image point.
void formGel::DragSegBox(int c)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DragSegBox"), [&] {
        if (modGel::iGelProgressFlag != 0 || c < 1 || c > modGel::iGelNum)
            return;
        // The box arrays go over as raw pointers, and the corner below by address, so what
        // DragBoxes changes is changed in the shared state itself. When it returns false, nothing
        // is redrawn.
        const gelboxes::BoxArrays b{modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(),
                                    modGel::iGelBoxRight.data(), modGel::iGelBoxBottom.data()};
        const bool clone = modGel::iGelDrawMethod == 2;
        if (!gelboxes::DragBoxes(b, modGel::iGelNum, c, iSegBoxDragType, clone, modGeneral::imVX, modGeneral::imVY,
                                 &imVXTemp, &imVYTemp, modGeneral::iImageWidth, modGeneral::iImageHeight))
            return;
        if (clone)
            DrawSegBoxAll();
        else
            DrawSegBox(c);
    }, opt);
}

// Removes box iGelNum with its shapes, label, name, clone position and grid row. Just the last box
// can go this way, so no other box needs renumbering.
void formGel::DiscardLastBox()
{
    const int n = modGel::iGelNum;
    if (n < 1)
        return;
    // Entry 0 of these lists is not a numbered box, so box n sits at index n: for n = 3, a list of
    // 4 is cut to 3 and keeps entries 0 to 2.
    for (auto* set : {&RectangleShapeSegBox, &OvalShapeSegBox, &LabelSegBox})
        if (int(set->size()) > n)
            set->resize(size_t(n));
    modGel::bSegName[n] = false;
    modGel::cSegName[n].clear();
    modGel::iGelBoxCloneColumn[n] = modGel::iGelBoxCloneRow[n] = 0;
    modGel::iGelBoxLeft[n] = modGel::iGelBoxTop[n] = modGel::iGelBoxRight[n] = modGel::iGelBoxBottom[n] = 0;
    // Rows held back during the gesture are written before one is removed, while iGelNum still
    // counts this box.
    WriteSetupGridRows(1, std::numeric_limits<int>::max());
    if (GridGelSetup()->rowCount() >= n)
        GridGelSetup()->removeRow(n - 1);
    // Lowered last, since n is the index for all the steps above; the loop that empties a clone
    // set ends through this decrease.
    modGel::iGelNum = n - 1;
}

// Some steps below can end with the window destroyed, so self is tested after them before any
// member is touched again.
void formGel::PictureBoxGelMain_MouseUpMethod()
{
    const GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxGelMain_MouseUp"), [&] {
        bSegBoxKeyDownFlag = false;
        bGridRowSkip = false;
        if (bSkipMouse) {
            iMouseButton = 0;
            return;
        }
        if (modGel::iGelProgressFlag == 0 && bSegBoxMouseDown && !bDistanceMeasureFlag && !bSetBackgroundFlag) {
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            bSegBoxMouseDown = false;
            // Two lane settings that act after the box is drawn: single narrows it to one pixel,
            // acgt asks for a sequence name.
            const bool single = modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelLaneWidthMode == 2;
            const bool acgt = modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2;
            // Keeps the edge where the drag began and pulls the other one to it. Dragged right
            // from 50 to 80, left 50 is below imVX, so right becomes 51; dragged left from 120 to
            // 90, left equals imVX, so left becomes 119.
            auto onePixel = [&](int i) {
                if (modGel::iGelBoxLeft[i] < modGeneral::imVX)
                    modGel::iGelBoxRight[i] = modGel::iGelBoxLeft[i] + 1;
                else
                    modGel::iGelBoxLeft[i] = modGel::iGelBoxRight[i] - 1;
                DrawSegBox(i);
            };
            if (iSegBoxDragType == 0 && modGel::iGelNum >= 1) {
                const int n = modGel::iGelNum;
                if (modGel::iGelDrawMethod != 2) {
                    // A press without a real drag leaves left equal to right or top equal to
                    // bottom. Such a box is dropped and the box that was current before it is
                    // selected again.
                    if (modGel::iGelBoxRight[n] - modGel::iGelBoxLeft[n] < 1
                        || modGel::iGelBoxBottom[n] - modGel::iGelBoxTop[n] < 1) {
                        DiscardLastBox();
                        iSegBoxIndex = iSegBoxIndexOld;
                        PictureBoxGelMain()->setCursor(Qt::ArrowCursor);
                        SetAppCursor(Qt::ArrowCursor);
                        GelMenuCheck();
                    } else {
                        iSegBoxIndex = iSegBoxIndexOld = n;
                        DrawSegLabel(n);
                        if (!bHideSegLabel)
                            LabelSegBox[size_t(n)].visible = true;
                        if (single)
                            onePixel(n);
                        if (acgt)
                            SelectSequenceName(iSegBoxIndex);
                        if (!self)
                            return;
                        GelMenuCheck();
                        SetAppCursor(Qt::ArrowCursor);
                    }
                } else {
                    // A clone set is judged by its current box alone, and needs a height of 5
                    // rather than 1. If that fails the entire set goes, and the numbering starts
                    // again from 1.
                    const QRect r = SegBoxRect(iSegBoxIndex);
                    if (r.width() < 1 || r.height() < 5) {
                        while (modGel::iGelNum > 0)
                            DiscardLastBox();
                        iSegBoxIndex = 0;
                        iNumericUpDownCloneFrom = 1;
                        PanelGelToolsDraw()->LabelNumericUpDownCloneFrom()->setText(QString());
                        PictureBoxGelMain()->setCursor(Qt::ArrowCursor);
                    } else {
                        for (int i = 1; i <= n; ++i) {
                            DrawSegLabel(i);
                            if (!bHideSegLabel)
                                LabelSegBox[size_t(i)].visible = true;
                            if (single)
                                onePixel(i);
                        }
                        if (acgt && modGel::iGelNum >= 1)
                            SelectSequenceName(iSegBoxIndex);
                        if (!self)
                            return;
                    }
                    // Remembered so that a later discarded box can fall back to this selection.
                    iSegBoxIndexOld = iSegBoxIndex;
                    GelMenuCheck();
                    SetAppCursor(Qt::ArrowCursor);
                }
            }
            bSegBoxMouseDown = false;
            bDragMouseDown = false;
            TimerScrollGel()->setEnabled(false);
            iScrollDirection = 0;
            PanelGelMain()->setFocus();
            // Box i is listed in grid row i, so the grid must have at least that many rows.
            if (iSegBoxIndex >= 1 && GridGelSetup()->rowCount() >= iSegBoxIndex)
                SelectSetupGridRow(iSegBoxIndex);
            PictureBoxGelMain()->update();
        }
        // Has to run before bSegBoxMouseDown is cleared below: for a background region the block
        // above was skipped, and ToolMouseUp takes this flag as the sign that a region was being
        // drawn.
        ToolMouseUp();
        if (!self)
            return;
        if (modGel::iGelProgressFlag == 30 && iDragYPositionIndex >= 1)
            FinishYPositionLine();
        bSegBoxMouseDown = false;
        iMouseButton = 0;
    }, opt);
    // The gesture is over: the grid rows its steps kept back are all written now.
    if (self)
        WriteSetupGridRows(1, std::numeric_limits<int>::max());
}

// Returns true when the key was used up here. The order of the tests matters: a busy window
// swallows the key, then come Return and Escape for the stage at hand, and last the arrow keys
// that nudge a running drag.
bool formGel::Event_KeyDown(const QString& key)
{
    const GuardOptions opt = gelGuardOptions(this);
    bool handled = false;
    QPointer<formGel> self(this);
    const bool ran = modGlobalMethods::guard(QStringLiteral("formGel: formGel_KeyDown"), [&] {
        const int k = key.isEmpty() ? 0 : key[0].unicode();
        const QCursor* app = QApplication::overrideCursor();
        if ((app && app->shape() == Qt::WaitCursor) || bSkipMove) {
            handled = true;
            return;
        }
        // Return presses the density toolbar's default button; the stage rules below still
        // see the key when the lane is still being edited afterwards.
        if (k == 13 && cDefautButton == QLatin1String("ButtonDensityQuantify")
            && PanelGelToolsDensity()->isVisibleTo(this)) {
            ButtonDensityQuantify_ClickMethod();
            if (!self) {
                handled = true;
                return;
            }
        }
        if (k == 27 && bDistanceMeasureFlag) {
            mnuGelDistanceMeasuringToolMethod();
            handled = true;
            return;
        }
        // The key is not acted on here, just recorded in iKKFlag.
        if (modGel::iGelBackCorrection == 6 && bSetBackgroundFlag && (k == 27 || k == 13 || k == 3)) {
            modGeneral::iKKFlag = 1;
            handled = true;
            return;
        }
        if (modGel::iGelProgressFlag == 20 && (k == 27 || k == 13 || k == 3)) {
            // Escape is recorded as 27, Return and code 3 both as 1, so the two outcomes stay
            // distinguishable.
            modGeneral::iKKFlag = k == 27 ? 27 : 1;
            handled = true;
            return;
        }
        // Ends the calibration curve mode but leaves handled false, so the caller still gets
        // Escape as an unused key.
        if (modGel::iGelProgressFlag == 30 && k == 27
            && (iGelCalibrationCurveFlag == 1 || iGelCalibrationCurveFlag == 2)) {
            iGelCalibrationCurveFlag = 0;
            ShowResultsMessage();
            PBDrawMain();
            if (!self)
                return;
        }
        const bool box = modGel::iGelProgressFlag == 0 && bDragMouseDown && !bDistanceMeasureFlag
                         && !bSetBackgroundFlag;
        const bool distance = bDistanceMeasureFlag && bDragMouseDown;
        const bool region = bSetBackgroundFlag && bDragMouseDown;
        if (!box && !distance && !region)
            return;
        const int size = (keyModifiers_ & Qt::ShiftModifier) ? 10 : 1;
        int dx = 0, dy = 0;
        // Each arrow arrives under either of two codes, such as 28 or 37 for left.
        if (k == 28 || k == 37)
            dx = -size;
        else if (k == 29 || k == 39)
            dx = size;
        else if (k == 30 || k == 38)
            dy = -size;
        else if (k == 31 || k == 40)
            dy = size;
        else
            return;
        handled = true;
        // Types 2 and 3 move sideways only, 4 and 5 up and down only. An arrow across that
        // direction ends with both steps 0 and changes nothing, yet still counts as handled.
        if (box && (iSegBoxDragType == 2 || iSegBoxDragType == 3))
            dy = 0;
        if (box && (iSegBoxDragType == 4 || iSegBoxDragType == 5))
            dx = 0;
        if (dx == 0 && dy == 0)
            return;
        // A step past the image is refused whole, not shortened: at 795 in an image 800 wide, a
        // Shift step of 10 gives 805, above 799, and the point stays at 795.
        const int nx = modGeneral::imVX + dx, ny = modGeneral::imVY + dy;
        if (nx < 0 || nx > modGeneral::iImageWidth - 1 || ny < 0 || ny > modGeneral::iImageHeight - 1)
            return;
        // From here until the release, pointer moves no longer drag the box, so a small jerk of
        // the mouse cannot undo the nudge.
        bSegBoxKeyDownFlag = true;
        modGeneral::imVX = nx;
        modGeneral::imVY = ny;
        if (!bSkipMove)
            IMMoveWithCrosshair();
        if (box) {
            const int c = iSegBoxIndex;
            // Same spanning from the fixed corner as in the mouse move, so a drag can go on by
            // keys.
            if (bSegBoxMouseDown && iSegBoxDragType == 0 && c >= 1 && c <= modGel::iGelNum) {
                modGel::iGelBoxLeft[c] = std::min(imVXTemp, nx);
                modGel::iGelBoxRight[c] = std::max(imVXTemp, nx);
                modGel::iGelBoxTop[c] = std::min(imVYTemp, ny);
                modGel::iGelBoxBottom[c] = std::max(imVYTemp, ny);
                if (modGel::iGelDrawMethod == 2)
                    LayOutCloneSet();
            }
            if (modGel::iGelNum >= 1 && c >= 1)
                DragSegBox(c);
        } else if (distance && bSegBoxMouseDown) {
            shapeDistance.visible = true;
            DrawDistanceLine();
        } else if (region && bSegBoxMouseDown) {
            iSetBackgroundLeft = std::min(imVXTemp, nx);
            iSetBackgroundRight = std::max(imVXTemp, nx);
            iSetBackgroundTop = std::min(imVYTemp, ny);
            iSetBackgroundBottom = std::max(imVYTemp, ny);
            DrawBackgroundBox();
        }
    }, opt);
    // A key whose handling was cut short by an error is reported as unused, even if handled was
    // already set.
    return ran && handled;
}
