// formGel: the main picture's mouse events handed to the gesture methods, and the
// drags of the distance tool and of a background region with their rectangle.
#include <algorithm>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "gel/formGel.h"

namespace {

// Receives the canvas events of the main picture, records button and position, and passes them to
// the gesture methods. Those call back into ToolMouseMove and ToolMouseUp for work outside box
// drawing: the free pointer's read-out, the distance line, the background region and a one-time
// intensity warning. iMouseButton is shared by both sides, being 1 or 2 from press to release and
// 0 for a free pointer.
const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

} // namespace

// Button and position are stored first because the gesture methods read iMouseButton; a missing
// sender counts as button 1.
bool formGel::PictureBoxGelMain_MouseDown(Canvas* sender, int x, int y)
{
    iMouseButton = sender && sender->contextualPress() ? 2 : 1;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseDownMethod(x, y);
    return true;
}

void formGel::PictureBoxGelMain_MouseMove(Canvas*, int x, int y) { PictureBoxGelMain_MouseMoveMethod(x, y); }

void formGel::PictureBoxGelMain_MouseDrag(Canvas*, int x, int y)
{
    // Drag events that repeat the last position are dropped, so a still pointer causes no redraw.
    if (x == iMouseTempX && y == iMouseTempY)
        return;
    iMouseTempX = x;
    iMouseTempY = y;
    PictureBoxGelMain_MouseMoveMethod(x, y);
}

void formGel::PictureBoxGelMain_MouseUp(Canvas*, int, int)
{
    PictureBoxGelMain_MouseUpMethod();
    // Cleared here as well, in case the method above stopped before reaching its own reset.
    iMouseButton = 0;
}

void formGel::PictureBoxGelMain_MouseEnter(Canvas*) { PanelGelMain()->setFocus(); }

// Called for free moves and for moves the drawing stage does not take; the distance tool comes
// first and excludes the rest.
void formGel::ToolMouseMove(int x, int y)
{
    if (bSkipMouse || bSkipMove)
        return;
    if (bDistanceMeasureFlag) {
        PictureBoxGelMain()->setCursor(CrossHairMouseCursor);
        const QPoint p = PictureToImage(x, y);
        // After an arrow key nudge, imVX and imVY keep the nudged point until the release;
        // otherwise the next move would overwrite it.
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
        // Sorted around the pressed corner, so dragging back from 200 to 150 gives left 150 and
        // right 200.
        iSetBackgroundLeft = std::min(imVXTemp, p.x());
        iSetBackgroundRight = std::max(imVXTemp, p.x());
        iSetBackgroundTop = std::min(imVYTemp, p.y());
        iSetBackgroundBottom = std::max(imVYTemp, p.y());
        DrawBackgroundBox();
        PBScrollDragSegBox(x, y);
        return;
    }
    if (modGel::iGelProgressFlag == 0 && iMouseButton == 0 && modGeneral::iWarningTemp15 == 99) {
        // Reset before the message opens, so that moves arriving while it is up do not open it
        // again.
        modGeneral::iWarningTemp15 = 1;
        MsgBoxKeep(QStringLiteral("Optical Intensity Warning!") + CR + CR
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
    // Ends the drag and its scrolling but leaves the line visible, so the measured distance can
    // still be read.
    if (bDistanceMeasureFlag && bDragMouseDown) {
        bDragMouseDown = false;
        bSegBoxMouseDown = false;
        bSegBoxKeyDownFlag = false;
        iScrollDirection = 0;
        TimerScrollGel()->setEnabled(false);
        return;
    }
    if (bSetBackgroundFlag && bSegBoxMouseDown)
        AcceptBackgroundRegion();
}

void formGel::DrawBackgroundBox()
{
    const QPoint tl = ImageToPicture(iSetBackgroundLeft, iSetBackgroundTop);
    const QPoint br = ImageToPicture(iSetBackgroundRight, iSetBackgroundBottom);
    // Both edges belong to the region, hence the + 1: from 10 to 19 the rectangle is 10 wide.
    shapeBackground.place(tl.x(), tl.y(), br.x() - tl.x() + 1, br.y() - tl.y() + 1);
    shapeBackground.visible = true;
    PictureBoxGelMain()->update();
}
