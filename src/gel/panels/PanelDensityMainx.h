// PanelDensityMainx: the density graph of the current lane, with its range and
// title labels, the calibration-curve labels, each peak's seven shapes (baseline,
// two divider lines, two drag boxes, name and area labels) and the Resolve
// overlays. The gel window draws the graph; the canvas hands its mouse to it.
#pragma once

#include <QPointer>
#include <array>

#include "gel/panels/GelPanelFrame.h"

class PanelDensityMainx : public GelPanel {
    Q_OBJECT
public:
    explicit PanelDensityMainx(QWidget* parent = nullptr);

    // The highest peak number the per-peak arrays hold.
    static constexpr int kPeakLinesUB = 2001;

    // Construction hooks.
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // Per-peak shapes, element n for peak n (element 0 empty); panel coordinates.
    ShapeArray LineShapeDensityBaseline, LineShapeDensityDragVertical2, LineShapeDensityDragVertical1,
        RectangleShapeDensityDragBox2, RectangleShapeDensityDragBox1, LabelDensityPeakName, LabelDensityPeakArea;
    // Resolve overlays 1 to 3 (elements 0 and 4 unused): only their places.
    ShapeArray PictureBoxDensityResolve;
    // The overlays in painting order, the front one last.
    std::array<int, 3> ResolveStack{1, 2, 3};
    void BringResolveBoxToFront(int k);

    // The templates (index 0 only) and the controls.
    const GelShape* ArrayRectangleShapeDensityDragBox1(qint64 index) const;
    const GelShape* ArrayRectangleShapeDensityDragBox2(qint64 index) const;
    const GelShape* ArrayLineShapeDensityBaseline(qint64 index) const;
    const GelShape* ArrayLabelDensityPeakName(qint64 index) const;
    const GelShape* ArrayLabelDensityPeakArea(qint64 index) const;
    const GelShape* ArrayLineShapeDensityDragVertical1(qint64 index) const;
    const GelShape* ArrayLineShapeDensityDragVertical2(qint64 index) const;
    QLabel* LabelDensityTitlePeak() const;
    QLabel* LabelDensityTitleArea() const;
    ShapeStrip* PictureBoxDensityPeakLabels() const;
    ShapeStrip* PictureBoxDensityAreaLabels() const;
    QLabel* LabelDensityXmin() const;
    QLabel* LabelDensityYmin() const;
    QLabel* LabelDensityXmax() const;
    QLabel* LabelDensityYmax() const;
    QLabel* LabelCalibrationCurveX() const;
    QLabel* LabelCalibrationCurveY() const;
    QLabel* LabelCalibrationCurveFX() const;
    Canvas* PictureBoxDensityLabel() const;
    Canvas* PictureBoxConcentrationLabel() const;
    Canvas* PictureBoxMolWeightLabel() const;
    QLabel* LabelPanelDensityMain0() const;
    Canvas* PictureBoxCalibrationCurveLegend() const;
    Rectangle* RectangleDensityMain() const;
    Canvas* PictureBoxDensityMain() const;
    const GelShape* ArrayPictureBoxDensityResolve(qint64 index) const;

    // The canvas's mouse, handed to the gel window.
    void PictureBoxDensityMain_MouseExit();
    bool PictureBoxDensityMain_MouseDown(int x, int y);
    void PictureBoxDensityMain_MouseMove(int x, int y);
    void PictureBoxDensityMain_MouseDrag(int x, int y);
    void PictureBoxDensityMain_MouseUp(int x, int y);

    // Makes peak n's seven shapes, hidden, from the templates, replacing any that
    // n held. False, with nothing made, when n lies outside 1 to kPeakLinesUB.
    bool CreateDensityShapes(qint64 n);
    // Closes peak n's seven shapes (nothing for a peak without shapes).
    void CloseDensityShapes(int n);
    // Overlays 1 to 3 made as a column at the graph's left margin, and removed.
    void CreateDensityShapesResolve();
    void DeleteDensityShapesResolve();

    // Repaints only what peak n covers now and what it covered before (before:
    // PeakBounds(n) taken before the shapes moved).
    QRect PeakBounds(int n) const;
    void RepaintPeak(int n, const QRect& before);
    // Paints the peak shapes of the graph and of the two label strips, as their
    // controls do, for a graph whose canvas lies at graphOrigin.
    void PaintGraphShapes(QPainter& g, QPoint graphOrigin) const;
    void PaintNameLabels(QPainter& g, QPoint stripOrigin) const;
    void PaintAreaLabels(QPainter& g, QPoint stripOrigin) const;

    // Lifts a control to the front of parent (nothing while a box or a baseline
    // end is held, or when it is the control lifted last).
    void myBringToFront(QWidget* control, QWidget* parent);

private:
    QPointer<QWidget> ControlFront;
    gelpanels::DragFilter drag_;
};
