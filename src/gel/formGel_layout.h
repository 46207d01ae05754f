// The gel window's layout, run once as the window opens: the right-hand column,
// the work column and the inside of the density-profile panel.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class AnchorSet;
class QWidget;
class formGel;

namespace gellayout {

// Lifts the panels, the results grid and the hidden canvases out of the picture
// area onto the window, writes the gel margins, places the column (magnifier frame,
// magnifier and its crosshair lines, setup grid, status strip, Analyze button, with
// the results message and the sequence letters over the frame and the grid) and
// makes the magnifier's drawing buffer.
void LayOutColumn(formGel* w);

// Splits the work column into the picture area, the tool strip and the message
// strip, lays the panels that stand in for them over them, stretches the side
// strip over the column and the panels' canvases over their panels. Anchors keep
// the split when the window is resized later.
void LayOutWorkArea(formGel* w);

// The density-profile panel's controls for its present size (see below).
void LayOutDensityMain(formGel* w);

// ---------------------------------------------------------------- the density-profile panel

// Heights that the placement keeps as the controls have them.
struct DensityMainHeights {
    int label = 19;   // the three title canvases
    int curveX = 15;  // the calibration curve's x-axis title
    int legend = 10;  // the calibration curve's legend
    int fx = 16;      // the fitted function
};
struct DensityMainPlace {
    const char* name;
    QRect rect;  // panel coordinates
};
// Where each control of the density-profile panel goes for a panel of the given
// size, in placing order; hx and hy are half the graph's margins.
std::vector<DensityMainPlace> DensityMainPlacement(QSize panel, int hx, int hy, const DensityMainHeights& kept);

// Places the density-profile panel's controls for the panel's present size, keeping
// the heights the controls have where the placement keeps them. Controls are found
// by name anywhere inside the panel; one the panel does not have is left out.
// Anchors, when given, take the placed rectangles as their reference. Returns the
// number of controls placed.
int PlaceDensityMainControls(QWidget* panel, int hx, int hy, AnchorSet* anchors = nullptr);

} // namespace gellayout
