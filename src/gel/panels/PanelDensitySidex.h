// PanelDensitySidex: the strip beside the density graph showing the lane's own
// image, with one marker and one label per peak; its mouse goes to the gel window.
#pragma once

#include "gel/panels/GelPanelFrame.h"

class PanelDensitySidex : public GelPanel {
    Q_OBJECT
public:
    explicit PanelDensitySidex(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Peak n's marker and label, element n (element 0 empty); panel coordinates.
    ShapeArray RectangleShapeDensitySide, LabelDensitySide;

    Rectangle* RectangleDensitySide() const;
    QLabel* LabelPanelDensitySide0() const;
    const GelShape* ArrayLabelDensitySide(qint64 index) const;
    const GelShape* ArrayRectangleShapeDensitySide(qint64 index) const;
    Canvas* PictureBoxDensitySide() const;

    void PictureBoxDensitySide_MouseUp(int x, int y);
    bool PictureBoxDensitySide_MouseDown(int x, int y);
    void PictureBoxDensitySide_MouseMove(int x, int y);
    void PictureBoxDensitySide_MouseDrag(int x, int y);

    // Makes peak n's marker and label, hidden, replacing any that n held. False,
    // with nothing made, when n lies outside 1 to 2001.
    bool CreateDensityShapesSide(qint64 n);
    void CloseDensityShapesSide(int n);
    // The markers and labels as the canvas paints them over the lane's image.
    void PaintSideShapes(QPainter& g, QPoint canvasOrigin) const;

private:
    gelpanels::DragFilter drag_;
};
