// Persisted gel mode, options, clone grids, colours, results columns and units.
#pragma once

namespace modSettingsGel {

inline int iGelScanMode = 0;  // 1 lanes, 2 segments, 3 dot blots
inline int iGelNegative = 0;  // 1 positive, 2 negative
inline int iGelViewType = 0;  // 1, 2, 4, 8 zoom, 100 full size, -1 stretch
inline int iGelColorMode = 0;  // 2 grayscale, 3 HSB colour
inline int iGelHSBRange = 0;
// Background correction (1..7) and drawing method (1 standard, 2 clone) per mode.
inline int iGelBackCorrectionLane = 0;
inline int iGelBackCorrectionSegment = 0;
inline int iGelBackCorrectionDotBlot = 0;
inline int iGelDrawMethodLane = 0;
inline int iGelDrawMethodSegment = 0;
inline int iGelDrawMethodDotBlot = 0;
inline int iGelOptical = 0;  // 1 linear, 2 logarithmic
inline int iGelScanDirection = 0;  // 1 top to bottom, 2 bottom to top
inline int iGelLaneWidthMode = 0;  // 1 variable, 2 single pixel
inline int iGelLineType = 0;  // 1 solid, 2 dashed, 3 dotted
inline int iGelSatCheck = 0;  // 1 off, 2 on
inline int iGelSequenceMode = 0;  // 1 off, 2 ACGT
inline int iGelSpeed = 0;  // 0 turbo, 1 standard
inline int iGelLabelPositions = 0;  // 1 inside, 2 left, 3 right
inline int iGelDistanceUnit = 0;  // 1 pixels, 2 inches, 3 cm

// Clone drawing grids: counts and spacings in image pixels.
inline int iGelCloneLaneNumber = 0;
inline int iGelCloneLaneHoriz = 0;
inline int iGelCloneSegColNumber = 0;
inline int iGelCloneSegRowNumber = 0;
inline int iGelCloneSegHoriz = 0;
inline int iGelCloneSegVert = 0;
inline int iGelCloneDotColNumber = 0;
inline int iGelCloneDotRowNumber = 0;
inline int iGelCloneDotHoriz = 0;
inline int iGelCloneDotVert = 0;

// Results columns: 1 shown, 0 left out.
inline int iGelColumnPixelTotal = 0;
inline int iGelColumnPixelTotalPct = 0;
inline int iGelColumnSegSize = 0;
inline int iGelColumnSegSizePct = 0;
inline int iGelColumnYPosition = 0;
inline int iGelColumnRelMobility = 0;
inline int iGelColumnMolWeight = 0;
inline int iGelColumnConcentration = 0;
inline int iGelColumnMaximumPixel = 0;
inline int iGelColumnAveragePixel = 0;

// Palette indexes 0..15.
inline int iGelCrosshairColor = 0;
inline int iGelBoxColor = 0;
inline int iGelBoxColorHighlight = 0;
inline int iGelProfileColor = 0;  // odd-numbered peaks
inline int iGelProfileColor2 = 0;  // even-numbered peaks
inline int iGelProfileColor3 = 0;  // item being dragged

} // namespace modSettingsGel
