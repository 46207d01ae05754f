// Placing the density graph panel's controls round its canvas.
#include "gel/formGel_densitylayout.h"

#include "gel/panels/PanelDensityMainx.h"

namespace gellayout {

void PlaceDensityGraph(PanelDensityMainx* p)
{
    const int L = 80, T = 25;
    const int W = p->width() - 95, H = p->height() - 85;
    // The range labels stand half a graph margin in from the graph's corners.
    const int half = 5;
    auto setRect = [](QWidget* c, int l, int t, int w, int h) { c->setGeometry(l, t, w, h); };
    auto keepHeight = [](QWidget* c, int l, int t, int w) { c->setGeometry(l, t, w, c->height()); };

    setRect(p->PictureBoxDensityMain(), L, T, W, H);
    Canvas* title = p->PictureBoxDensityLabel();
    keepHeight(title, L, T - title->height() - 1, W);
    for (QWidget* c : {static_cast<QWidget*>(p->PictureBoxConcentrationLabel()),
                       static_cast<QWidget*>(p->PictureBoxMolWeightLabel())})
        keepHeight(c, title->x(), title->y(), title->width());
    QLabel* axisX = p->LabelCalibrationCurveX();
    keepHeight(axisX, L + 150, T + H, W - 300);
    setRect(p->LabelCalibrationCurveY(), 0, T + 100, L, H - 200);
    setRect(p->LabelDensityXmin(), L + half, T + H + 1, 100, 15);
    setRect(p->LabelDensityXmax(), L + W - 100 - half, T + H + 1, 100, 15);
    setRect(p->LabelDensityYmin(), 0, T + H - 30 - half, L, 30);
    setRect(p->LabelDensityYmax(), 0, T + half, L, 30);
    Canvas* legend = p->PictureBoxCalibrationCurveLegend();
    keepHeight(legend, L, axisX->y() + axisX->height() + 12, W);
    keepHeight(p->LabelCalibrationCurveFX(), L, legend->y() + legend->height() + 5, W);
    QLabel* peakTitle = p->LabelDensityTitlePeak();
    setRect(peakTitle, 0, axisX->y() + axisX->height() + 1, L, 21);
    setRect(p->LabelDensityTitleArea(), 0, peakTitle->y() + peakTitle->height() + 1, L, 21);
    setRect(p->PictureBoxDensityPeakLabels(), L, axisX->y() + axisX->height() + 1, W, 21);
    setRect(p->PictureBoxDensityAreaLabels(), L, peakTitle->y() + peakTitle->height() + 1, W, 21);
    setRect(p->RectangleDensityMain(), L - 1, T - 1, W + 2, H + 2);
    // From here on the anchors keep these places as the panel changes size.
    p->anchorSet().remember();
}

} // namespace gellayout
