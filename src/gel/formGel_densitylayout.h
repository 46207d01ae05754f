// The density graph panel's controls placed around its graph canvas, for the
// panel's present size (the window's opening does it once; anchors keep it).
#pragma once

class PanelDensityMainx;

namespace gellayout {

// The graph at (80, 25), 95 narrower and 85 lower than the panel; the titles
// above it, the range labels at its corners, the rows of peak labels, axis titles,
// legend and equation under it, and its white frame 1 pixel round it.
void PlaceDensityGraph(PanelDensityMainx* panel);

} // namespace gellayout
