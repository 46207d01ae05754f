// The density panels' controls that the density stage places and shows: the graph canvas
// and its label strips, the axis-end labels, the side and bottom strips' canvases and the
// density toolbar's buttons and lane number. Each is found on its panel by name.
#pragma once

#include <QRect>
#include <QString>

class Canvas;
class QLabel;
class PanelDensityMainx;
class PanelDensitySidex;
class PanelDensityBottomx;
class PanelGelToolsDensityx;

namespace densitypanels {

// The graph canvas PictureBoxDensityMain (its geometry is its Left, Top, width and height
// on the panel).
Canvas* PictureBoxDensityMain(PanelDensityMainx* panel);
// The strips under the graph for the peak names and the peak areas (panel coordinates).
QRect PictureBoxDensityPeakLabels(PanelDensityMainx* panel);
QRect PictureBoxDensityAreaLabels(PanelDensityMainx* panel);
// The canvas that shows the two strips' labels.
Canvas* DensityLabelStrips(PanelDensityMainx* panel);
// An axis-end label: "LabelDensityXmin", "LabelDensityXmax", "LabelDensityYmin", "LabelDensityYmax".
QLabel* AxisLabel(PanelDensityMainx* panel, const QString& name);
Canvas* PictureBoxDensitySide(PanelDensitySidex* panel);
Canvas* PictureBoxDensityBottom(PanelDensityBottomx* panel);
// A picture button of the density toolbar by name ("ButtonDensityStep", "ButtonDensityAdd", ...).
Canvas* ToolButton(PanelGelToolsDensityx* panel, const QString& name);
QLabel* LabelDensityLaneNumber(PanelGelToolsDensityx* panel);

} // namespace densitypanels
