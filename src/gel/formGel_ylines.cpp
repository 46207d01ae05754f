// formGel: the results' Y-position lines dragged on the main picture: the line
// follows the pointer inside its box and moves the box's Y position with it; the
// release recomputes relative mobility and, from two typed weights on, the
// molecular-weight fit.
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"

void formGel::DragYPositionLine(int x, int y)
{
    const int k = iDragYPositionIndex;
    if (k < 1 || k > modGel::iGelNum || k >= int(LineShapeSegBox.size()) || k >= int(RectangleShapeSegBox.size()))
        return;
    // Shapes stand in picture coordinates, so the box's top needs no offset.
    const GelShape& box = RectangleShapeSegBox[size_t(k)];
    if (box.top <= y && y <= box.top + box.height) {
        PBScrollDragSegBox(x, y);
        GelShape& line = LineShapeSegBox[size_t(k)];
        line.y1 = line.y2 = y;
        const int row = PictureToImage(x, y).y();
        const int position = modSettingsGel::iGelScanDirection == 2 ? modGeneral::iImageHeight - row : row;
        modGel::sSegYPosition[k] = float(position);
        if (GridGelResults()->rowCount() >= k)
            GridGelResults()->setCell(k - 1, iResultsColumnYPosition, QString::number(position));
        PictureBoxGelMain()->update();
    }
    PBSaveLineControlPositions();
}

void formGel::FinishYPositionLine()
{
    const int k = iDragYPositionIndex;
    if (k >= 1 && k < int(LineShapeSegBox.size())) {
        LineShapeSegBox[size_t(k)].borderWidth = 1;
        PictureBoxGelMain()->repaint();
    }
    iDragYPositionIndex = 0;
    if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2)
        PBDrawSequence();
    DSRelativeMobilityLSQ();
    // The lines are painted in box order above the boxes, which is the order
    // bringing each to the front in turn would leave.
    int typed = 0;
    for (int i = 1; i <= modGel::iGelNum; ++i)
        if (modGel::iSegMolWeightFlag[i] == 1)
            ++typed;
    if (typed >= 2)
        DSMolecularWeightLSQ();
    TimerScrollGel()->setEnabled(false);
    iScrollDirection = 0;
    PanelGelMain()->setFocus();
}
