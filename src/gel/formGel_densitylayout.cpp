// The inside of the density-profile panel: the graph and its frame, the title
// strip above it, the range labels at its corners, the calibration curve's axis
// titles, legend and fitted function, and the two peak strips below it.
#include <QWidget>

#include "gel/formGel_layout.h"
#include "widgets/Controls.h"

namespace gellayout {

std::vector<DensityMainPlace> DensityMainPlacement(QSize panel, int hx, int hy, const DensityMainHeights& kept)
{
    // The graph keeps 80 pixels on the left for the y labels and row titles, 25 on top
    // for the title, 15 on the right and 60 below for the x labels and peak strips.
    const QRect g(80, 25, panel.width() - 95, panel.height() - 85);
    const int L = g.left(), T = g.top(), W = g.width(), H = g.height();
    const QRect title(L, T - kept.label - 1, W, kept.label);
    const QRect curveX(L + 150, T + H, W - 300, kept.curveX);
    const QRect legend(L, curveX.top() + curveX.height() + 12, W, kept.legend);
    const QRect peakTitle(0, curveX.top() + curveX.height() + 1, L, 21);
    const QRect areaTitle(0, peakTitle.top() + peakTitle.height() + 1, L, 21);
    return {
        {"PictureBoxDensityMain", g},
        {"PictureBoxDensityLabel", title},
        {"PictureBoxConcentrationLabel", title},
        {"PictureBoxMolWeightLabel", title},
        {"LabelCalibrationCurveX", curveX},
        {"LabelCalibrationCurveY", QRect(0, T + 100, L, H - 200)},
        {"LabelDensityXmin", QRect(L + hx, T + H + 1, 100, 15)},
        {"LabelDensityXmax", QRect(L + W - 100 - hx, T + H + 1, 100, 15)},
        {"LabelDensityYmin", QRect(0, T + H - 30 - hy, L, 30)},
        {"LabelDensityYmax", QRect(0, T + hy, L, 30)},
        {"PictureBoxCalibrationCurveLegend", legend},
        {"LabelCalibrationCurveFX", QRect(L, legend.top() + legend.height() + 5, W, kept.fx)},
        {"LabelDensityTitlePeak", peakTitle},
        {"LabelDensityTitleArea", areaTitle},
        {"PictureBoxDensityPeakLabels", QRect(L, peakTitle.top(), W, 21)},
        {"PictureBoxDensityAreaLabels", QRect(L, areaTitle.top(), W, 21)},
        {"RectangleDensityMain", g.adjusted(-1, -1, 1, 1)},
    };
}

int PlaceDensityMainControls(QWidget* panel, int hx, int hy, AnchorSet* anchors)
{
    auto find = [panel](const char* name) { return panel->findChild<QWidget*>(QString::fromLatin1(name)); };
    auto heightOf = [&](const char* name, int fallback) {
        QWidget* c = find(name);
        return c ? c->height() : fallback;
    };
    DensityMainHeights kept;
    kept.label = heightOf("PictureBoxDensityLabel", kept.label);
    kept.curveX = heightOf("LabelCalibrationCurveX", kept.curveX);
    kept.legend = heightOf("PictureBoxCalibrationCurveLegend", kept.legend);
    kept.fx = heightOf("LabelCalibrationCurveFX", kept.fx);
    // The panel's own anchors first take its new size, so what is placed here stays.
    if (anchors)
        anchors->apply();
    int placed = 0;
    for (const DensityMainPlace& p : DensityMainPlacement(panel->size(), hx, hy, kept)) {
        QWidget* c = find(p.name);
        if (!c)
            continue;
        QWidget* parent = c->parentWidget();
        const QPoint origin = parent == panel ? QPoint() : parent->mapTo(panel, QPoint(0, 0));
        c->setGeometry(p.rect.translated(-origin));
        ++placed;
    }
    return placed;
}

} // namespace gellayout
