// formGel: a press on the main picture: a new box or clone set, a grabbed box,
// the colour-definition click, a distance line, a region rectangle or a
// Y-position line of the results.
#include <QApplication>
#include <QPointer>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using modGlobalMethods::GuardOptions;

namespace {

const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

} // namespace

// Takes the press in picture coordinates; startPoint converts it to image coordinates, while
// iSegBoxCursorX and iSegBoxCursorY keep the unconverted values. The blocks below are separate
// tests, not alternatives, so a press that did not return early is offered to each of them in
// turn.
void formGel::PictureBoxGelMain_MouseDownMethod(int x, int y)
{
    GuardOptions opt = gelGuardOptions(this);
    // Message boxes and box creation may let the window be destroyed while this method is still
    // running. The pointer then turns null and is tested before members are used again.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxGelMain_MouseDown"), [&] {
        bSegBoxKeyDownFlag = false;
        const QCursor* app = QApplication::overrideCursor();
        // Presses are dropped under a wait cursor, with no picture width, or while bSkipMouse is
        // set, as the position loader does while it replaces the boxes.
        if ((app && app->shape() == Qt::WaitCursor) || modGeneral::iPanelWidth == 0 || bSkipMouse)
            return;
        // The far edges count as inside: x equal to iPanelWidth is still accepted.
        if (x < 0 || x > modGeneral::iPanelWidth || y < 0 || y > modGeneral::iPanelHeight)
            return;
        // With the analyze button off, a press goes on only for measuring a distance, setting the
        // background region or defining a colour.
        if (!bDistanceMeasureFlag && !bSetBackgroundFlag && !ButtonGelAnalyze()->isEnabled() && !bHSBColorDefineFlag)
            return;
        const int stage = modGel::iGelProgressFlag;
        // In stage 0 a press on the current box's label, edges included, starts nothing here. The
        // index is checked against the label list first because it may be 0 or beyond the list's
        // end.
        if (stage == 0 && modGel::iGelNum >= 1 && iSegBoxIndex >= 1 && iSegBoxIndex < int(LabelSegBox.size())) {
            const GelShape& L = LabelSegBox[size_t(iSegBoxIndex)];
            if (L.left <= x && x <= L.left + L.width && L.top <= y && y <= L.top + L.height)
                return;
        }
        auto startPoint = [&] {
            const QPoint p = PictureToImage(x, y);
            modGeneral::imVX = p.x();
            modGeneral::imVY = p.y();
        };
        if (stage == 0 && iMouseButton == 1) {
            // Drag type 0 means that no existing box was grabbed, so the press makes a new one.
            const bool newBox = iSegBoxDragType == 0;
            const int scan = modSettingsGel::iGelScanMode;
            const bool clone = modGel::iGelDrawMethod == 2;
            // Lanes always form one row, so vert stays 0 for them. Any scan mode other than 1 or 2
            // takes the dot settings.
            int columns = 0, rows = 0, horiz = 0, vert = 0;
            if (scan == 1) {
                columns = modSettingsGel::iGelCloneLaneNumber;
                rows = 1;
                horiz = modSettingsGel::iGelCloneLaneHoriz;
            } else if (scan == 2) {
                columns = modSettingsGel::iGelCloneSegColNumber;
                rows = modSettingsGel::iGelCloneSegRowNumber;
                horiz = modSettingsGel::iGelCloneSegHoriz;
                vert = modSettingsGel::iGelCloneSegVert;
            } else {
                columns = modSettingsGel::iGelCloneDotColNumber;
                rows = modSettingsGel::iGelCloneDotRowNumber;
                horiz = modSettingsGel::iGelCloneDotHoriz;
                vert = modSettingsGel::iGelCloneDotVert;
            }
            const bool acgt = scan == 1 && modSettingsGel::iGelSequenceMode == 2;
            const QString laneLimit = QStringLiteral("The maximum number of Lanes in Sequence Mode (A-C-G-T) is 4.");
            if (newBox) {
                // Only the first press in clone mode makes a whole set; otherwise one box is
                // counted. Against the limit below, 1999 boxes plus 1 is accepted and 2000 plus 1
                // is refused.
                const long long adding =
                    clone && modGel::iGelNum == 0 ? gelboxes::CloneCount(scan, columns, rows) : 1;
                // With 3 lanes the fourth may still be drawn; with 4 the press is refused.
                if (acgt && modGel::iGelNum > 3) {
                    MsgBoxKeep(laneLimit, 64, QStringLiteral("Sequence Mode Lane Limit"));
                    PanelGelMain()->setFocus();
                    return;
                }
                // A clone set counts whole: it is refused before any of it is made.
                if (modGel::iGelNum + adding > 2000) {
                    MsgBoxKeep(QStringLiteral("The maximum number of ") + modGel::cGelModeText4 + QStringLiteral(" is ")
                                   + myCStr(2000) + QStringLiteral("."),
                               64, modGel::cGelModeText3 + QStringLiteral(" Limit"));
                    PanelGelMain()->setFocus();
                    return;
                }
                // Clone mode draws only onto an empty picture. Even when the user agrees to switch
                // to standard mode, this press draws nothing and the next one starts the box.
                if (clone && modGel::iGelNum > 0) {
                    const QString t1 = modGel::cGelModeText1, t4 = modGel::cGelModeText4;
                    const int answer = MsgBoxKeep(
                        QStringLiteral("The current ") + t1
                            + QStringLiteral(" Drawing Method is Clone Drawing Mode.  Additional ") + t4
                            + QStringLiteral(" cannot be drawn while in Clone Drawing Mode.") + CR + CR
                            + QStringLiteral("To draw additional ") + t4
                            + QStringLiteral(", the Drawing Method must be switched to Standard Drawing Mode or all ")
                            + t4 + QStringLiteral(" must be deleted before drawing additional ") + t4
                            + QStringLiteral(".") + CR + CR
                            + QStringLiteral("Do you want to switch to Standard Drawing Mode?"),
                        33, QStringLiteral("Switch Drawing Method"));
                    if (answer == 1)
                        mnuGelStandardDrawingModeMethod();
                    PanelGelMain()->setFocus();
                    return;
                }
                // A sequence set holds at most the four letters.
                if (clone && acgt && columns > 4) {
                    MsgBoxKeep(laneLimit, 64, QStringLiteral("Sequence Mode Lane Limit"));
                    if (!self)
                        return;
                    // Unlike the limits above, this one does not end the press: a set of 6 columns
                    // goes on as 4 after the message.
                    columns = 4;
                }
            }
            // All refusals are behind this point, so a refused press has not set the mouse-down
            // state or moved the start point.
            bSegBoxMouseDown = true;
            startPoint();
            const int i = iSegBoxIndex;
            if (i > 0 && iSegBoxDragType >= 2 && i <= modGel::iGelNum) {
                // A grabbed edge or corner moves the start point exactly onto the box, so the drag
                // does not begin a few pixels off. Types 2 to 5 are left, right, top and bottom; 6
                // to 9 are the corners. Type 8 takes the right edge for imVX and the top for imVY,
                // while type 2 leaves imVY at the press.
                const int g = iSegBoxDragType;
                if (g == 2 || g == 6 || g == 7)
                    modGeneral::imVX = modGel::iGelBoxLeft[i];
                if (g == 3 || g == 8 || g == 9)
                    modGeneral::imVX = modGel::iGelBoxRight[i];
                if (g == 4 || g == 6 || g == 8)
                    modGeneral::imVY = modGel::iGelBoxTop[i];
                if (g == 5 || g == 7 || g == 9)
                    modGeneral::imVY = modGel::iGelBoxBottom[i];
            }
            // Copied after the adjustment above, so the saved start holds the edge and not the raw
            // press.
            imVXTemp = modGeneral::imVX;
            imVYTemp = modGeneral::imVY;
            iSegBoxCursorX = x;
            iSegBoxCursorY = y;
            IMMoveWithCrosshair();
            // With the analyze button off the press ends here: the start point and crosshair are
            // set, but no box is made and no drag begins.
            if (!ButtonGelAnalyze()->isEnabled())
                return;
            if (newBox) {
                PBRemoveSegHighlight(iSegBoxIndexOld);
                if (!clone) {
                    // The two lines after this index by iGelNum, relying on CreateNewSegBox having
                    // raised it to the new box. Column and row 0 are stored for a box drawn
                    // singly.
                    CreateNewSegBox(modGel::iGelNum + 1, iSegBoxCursorX, iSegBoxCursorY, 0, 0);
                    modGel::iGelBoxCloneColumn[modGel::iGelNum] = 0;
                    modGel::iGelBoxCloneRow[modGel::iGelNum] = 0;
                } else {
                    // Every box of the set starts from the same press point and differs only by
                    // its offsets dx and dy.
                    for (const gelboxes::Clone& c : gelboxes::CloneLayout(scan, columns, rows, horiz, vert)) {
                        const int before = modGel::iGelNum;
                        CreateNewSegBox(before + 1, iSegBoxCursorX, iSegBoxCursorY, c.dx, c.dy);
                        // The set stops if the window has gone or the count did not rise by
                        // exactly one; otherwise the name and clone position would be written to
                        // the wrong box. Boxes already made stay.
                        if (!self || modGel::iGelNum != before + 1)
                            return;
                        const int n = modGel::iGelNum;
                        modGel::bSegName[n] = true;
                        modGel::cSegName[n] = c.name;
                        GelShape& label = LabelSegBox[size_t(n)];
                        label.text = c.name;
                        // The label is sized after its text is set, so that the new name is what
                        // gets measured.
                        gelboxes::SizeBoxLabel(label, VisiblePictureRect());
                        modGel::iGelBoxCloneColumn[n] = c.column;
                        modGel::iGelBoxCloneRow[n] = c.row;
                    }
                }
            }
            // Any scrolling left from before is stopped before the new drag starts.
            TimerScrollGel()->setEnabled(false);
            iScrollDirection = 0;
            bDragMouseDown = true;
        }
        if (bDistanceMeasureFlag && iMouseButton == 1) {
            bSegBoxMouseDown = true;
            startPoint();
            imVXTemp = modGeneral::imVX;
            imVYTemp = modGeneral::imVY;
            iSegBoxCursorX = x;
            iSegBoxCursorY = y;
            IMMoveWithCrosshair();
            // The previous line is hidden and its readings go back to 0, so no old measurement
            // shows beside the new start point.
            shapeDistance.visible = false;
            PanelGelToolsDistance()->LabelDistanceXValue()->setText(QStringLiteral("0"));
            PanelGelToolsDistance()->LabelDistanceYValue()->setText(QStringLiteral("0"));
            PanelGelToolsDistance()->LabelDistanceZValue()->setText(QStringLiteral("0"));
            TimerScrollGel()->setEnabled(false);
            iScrollDirection = 0;
            bDragMouseDown = true;
            PictureBoxGelMain()->update();
        }
        if (bSetBackgroundFlag && iMouseButton == 1) {
            bSegBoxMouseDown = true;
            startPoint();
            imVXTemp = modGeneral::imVX;
            imVYTemp = modGeneral::imVY;
            iSegBoxCursorX = x;
            iSegBoxCursorY = y;
            // The region's rectangle starts as the press point.
            iSetBackgroundLeft = iSetBackgroundRight = imVXTemp;
            iSetBackgroundTop = iSetBackgroundBottom = imVYTemp;
            IMMoveWithCrosshair();
            // The region has no width or height yet, so the previous rectangle is hidden at the
            // press.
            shapeBackground.visible = false;
            TimerScrollGel()->setEnabled(false);
            iScrollDirection = 0;
            bDragMouseDown = true;
            PictureBoxGelMain()->update();
        }
        if (stage == 30 && iMouseButton == 1) {
            // 0 means that no line is grabbed, which is also the result of a press that misses
            // them all.
            iDragYPositionIndex = 0;
            // Slot 0 is not used, hence the size less one. There may be fewer lines than boxes,
            // and with an empty list the bound is -1 and the loop does not run.
            const int n = std::min<int>(modGel::iGelNum, int(LineShapeSegBox.size()) - 1);
            for (int k = 1; k <= n; ++k) {
                GelShape& line = LineShapeSegBox[size_t(k)];
                // The lines are treated as horizontal, with one pixel of tolerance: a line at y
                // 100 is hit from 99 to 101. The loop runs to the end, so where lines overlap the
                // highest index is the one dragged.
                if (line.x1 <= x && x <= line.x2 && std::abs(y - line.y1) <= 1) {
                    iDragYPositionIndex = k;
                    line.borderWidth = 2;
                }
            }
            PictureBoxGelMain()->update();
        }
    }, opt);
}
