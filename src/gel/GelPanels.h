// The panels embedded in the gel window: the density views (graph, side and
// bottom strips), the sequence strip, the results message and the four tool
// panels (drawing, distance, density, results). One unit per panel in panels/.
#pragma once

#include "gel/panels/GelPanelFrame.h"
#include "gel/panels/PanelACGTx.h"
#include "gel/panels/PanelDensityBottomx.h"
#include "gel/panels/PanelDensityMainx.h"
#include "gel/panels/PanelDensitySidex.h"
#include "gel/panels/PanelGelMessageResultsx.h"
#include "gel/panels/PanelGelToolsDensityx.h"
#include "gel/panels/PanelGelToolsDistancex.h"
#include "gel/panels/PanelGelToolsDrawx.h"
#include "gel/panels/PanelGelToolsResultsx.h"
