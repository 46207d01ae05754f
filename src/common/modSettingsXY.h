// Persisted digitizer mode, options and screen colours.
#pragma once

namespace modSettingsXY {

inline int iXYScanModeType = 0;  // group of iXYScanModeValue
inline int iXYScanModeValue = 0;  // digitizing mode 1..10
inline int iXYViewType = 0;  // 1, 2, 4, 8 zoom, 100 full size, -1 stretch
inline int iXYColorType = 0;  // 1 line art, 2 grayscale, 3 colour, 4 all but background
inline int iXYGrayScaleRange = 0;
inline int iXYScaleType = 0;  // 1 linear, 2 semi-log Y, 3 semi-log X, 4 log-log
inline int iXYPointMethod = 0;  // 1 one surface, 2 variable, 3 mid-line
inline int iXYLineSide = 0;  // 1 upper, 2 lower
inline int iXYLineDirection = 0;  // 1 left to right, 2 right to left
inline int iXYGridFilter = 0;  // 1 none, 2 intensity, 3 thickness, 4 horizontal/vertical
inline int iXYGridFilterRange = 0;
inline int iXYLineAlgorithm = 0;  // 1 sloped, 2 non-sloped
inline int iXYSpeed = 0;  // 0 turbo, 1 fastest .. 5 slowest
inline int iXYMultiLine = 0;
inline int iXYCyclicMode = 0;
inline int iXYCyclicReverse = 0;  // 1 auto reversal, 2 pause
inline int iXYDashedMethod = 0;  // 1 semi-automatic, 2 automatic
inline int iXYDashedVertWindow = 0;
inline int iXYManualMethod = 0;  // 1 click, 2 drag, 3 symbol centre of gravity
inline int iXYManualSearchSize = 0;
inline int iXYAutoIncrements = 0;  // 1 on, 2 off
inline int iXYAngleUnits = 0;  // 1 degrees, 2 radians
// Palette indexes 0..15 and a size in pixels.
inline int iXYCrosshairColor = 0;
inline int iXYPointColor = 0;
inline int iXYPointSize = 0;

} // namespace modSettingsXY
