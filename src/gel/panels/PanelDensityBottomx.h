// PanelDensityBottomx: the strip under the density view showing the whole gel,
// with one marker per lane (the current lane's drawn bold).
#pragma once

#include "gel/panels/GelPanelFrame.h"

class PanelDensityBottomx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelDensityBottomx(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Lane i's marker, element i (element 0 empty); panel coordinates.
    ShapeArray RectangleShapeDensityBottom;

    Rectangle* RectangleDensityBottom() const;
    QLabel* LabelPanelDensityBottom0() const;
    const GelShape* ArrayRectangleShapeDensityBottom(qint64 index) const;
    Canvas* PictureBoxDensityBottom() const;

    // Makes the markers of boxes 1 to modGel::iGelNum, hidden, in the box colour,
    // replacing any that those elements held; none without boxes.
    bool CreateDensityBottomRectangles();
    // Places, colours and shows the markers of boxes 1 to modGel::iGelNum over the
    // strip's canvas: the image scaled to the canvas; lane current bold.
    void PlaceDensityBottomRectangles(int current);
    void PaintMarkers(QPainter& g, QPoint canvasOrigin) const;
};

namespace gelpanels {

// A box's marker on a strip of w x h showing an image of imageW x imageH.
QRect BottomMarkerRect(int left, int top, int right, int bottom, int imageW, int imageH, int w, int h);

} // namespace gelpanels
