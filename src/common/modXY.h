// Digitizer state: the (x,y) data set, the axis setup, reference colours and search scratch.
// Positions named iXPos*/iYPos* are raw-image pixels, (0, 0) meaning "not placed".
#pragma once

#include <QColor>

#include "common/Arr.h"

namespace modXY {

// Data set: points at indexes 1..iXYNum, at most 100000
inline Arr<float, 100001> sXTT;
inline Arr<float, 100001> sYTT;
inline int iXYNum = 0;
inline int iXYNumOld = 0;         // points that existed before the current digitizing run

// Graph editor's temporary store, indexes 1..1000 (x -99999 marks an area entry)
inline Arr<float, 1001> sGraphFileX;
inline Arr<float, 1001> sGraphFileY;

// Setup icon positions
inline int iXPosXmin = 0;
inline int iYPosXmin = 0;
inline int iXPosXmax = 0;
inline int iYPosXmax = 0;
inline int iXPosYmin = 0;
inline int iYPosYmin = 0;
inline int iXPosYmax = 0;
inline int iYPosYmax = 0;
inline int iXPosOrigin = 0;       // pole of a polar setup
inline int iYPosOrigin = 0;
inline int iXPosRTheta1 = 0;      // points of known (r, theta)
inline int iYPosRTheta1 = 0;
inline int iXPosRTheta2 = 0;
inline int iYPosRTheta2 = 0;
inline int iXPosULim = 0;         // upper row limit of line following
inline int iYPosULim = 0;
inline int iXPosLLim = 0;         // lower row limit of line following
inline int iYPosLLim = 0;
inline int iXPosBegin = 0;
inline int iYPosBegin = 0;
inline int iXPosEnd = 0;
inline int iYPosEnd = 0;
inline int iXPosFlat = 0;         // flat stretch where the line thickness is measured
inline int iYPosFlat = 0;
inline int iXPosFlatGrid = 0;     // same, for the line-thickness grid filter
inline int iYPosFlatGrid = 0;
inline int iXPosColor = 0;        // reference colour pick (Color or Data icon)
inline int iYPosColor = 0;
inline int iXPosColorGrid = 0;    // grid-line sample of the intensity grid filter
inline int iYPosColorGrid = 0;
inline int iXPosLLeft = 0;        // lower-left corner of the raster search rectangle
inline int iYPosLLeft = 0;
inline int iXPosURight = 0;       // upper-right corner of the raster search rectangle
inline int iYPosURight = 0;
inline int iXPosDivider = 0;      // height where the followed side of the line changes
inline int iYPosDivider = 0;
inline Arr<int, 11> iXPosPauseBar; // pause bars 0..9; 10 and 11 unused
inline Arr<int, 11> iYPosPauseBar;

// Axis values in the graph's units (live min/max hold logarithms during a log run)
inline float sXValXmin = 0;
inline float sXValXmax = 0;
inline float sYValYmin = 0;
inline float sYValYmax = 0;
inline float sXValXminTemp = 0;   // the values as typed, always linear
inline float sXValXmaxTemp = 0;
inline float sYValYminTemp = 0;
inline float sYValYmaxTemp = 0;
inline float sXValOrigin = 0;
inline float sYValOrigin = 0;
inline float sXValRTheta1 = 0;    // r of the (r, theta) icons
inline float sXValRTheta2 = 0;
inline float sYValRTheta1 = 0;    // theta of the (r, theta) icons, in the angle units setting
inline float sYValRTheta2 = 0;

// Values derived from the setup
inline float sThetaRadians = 0;   // graph tilt, image coordinates (y down)
inline float sThetaDegrees = 0;
inline int iDataLineThickness = 0;
inline int iLineThickness = 0;    // half the data-line thickness, rounded up
inline int iGridLineThickness = 0;
inline int iXPosEnd1 = 0;         // x window of line following
inline int iXPosEnd2 = 0;
inline int iYPosULimDashed = 0;   // second pair of row limits of the follow search
inline int iYPosLLimDashed = 0;
inline int iPauseBarNum = 0;      // pause bars taking part in the run
inline int iPauseBarHeight = 0;   // half-height of the pause test

// Reference colours and filter levels
inline QColor cForeColor{0, 0, 0}; // data-line colour (black and white images)
inline QColor cBackColor{0, 0, 0}; // background colour (colour type 4)
inline int iRGB4A = 0;            // reference pixel's channels (inverted for grayscale)
inline int iRGB5A = 0;
inline int iRGB6A = 0;
inline int iHSB4A = 0;            // reference hue, saturation, brightness
inline int iHSB5A = 0;
inline int iHSB6A = 0;
inline int iFilterDataColor = 0;  // grey level at the Data icon
inline int iFilterGridColor = 0;  // grey level at the Grid icon
inline int iFilterColorAvg = 0;   // threshold of the intensity grid filter

// The last pixel read
inline QColor cRGBRaw{0, 0, 0};
inline QColor cRGBRawA{0, 0, 0};
inline int iRGB4 = 0;
inline int iRGB5 = 0;
inline int iRGB6 = 0;
inline int iHSB4 = 0;
inline int iHSB5 = 0;
inline int iHSB6 = 0;
inline float sGPA = 0;            // grey level of the last pixel read, 0..255
inline int iHSBVar1 = 0;          // gel: 1 once the HSB reference colour is defined
inline int iHSBVar2 = 0;          // gel: reference saturation times brightness

// Bar-graph conversion and acceptance
inline int iXYBarOption1 = 0;     // round x: 1 No, 2 Yes
inline int iXYBarOption2 = 0;     // round y: 1 No, 2 Yes
inline int iXYBarOption3 = 0;     // drop null y: 1 No, 2 Yes
inline float sXYBarValue1 = 0;    // x rounding step
inline float sXYBarValue2 = 0;    // y rounding step
inline float sXYBarValue3 = 0;    // null threshold
inline float sXStep = 0;          // x increment of the conversion; graph editor's fit step
inline int iXYAccept = 0;         // 1 accept, 2 accept and graph, 3 discard

// Eraser size (view pixels) and resolution
inline int iEraserSizeW = 0;
inline int iEraserSizeH = 0;
inline int iXYResolution = 0;     // x step of the searches, 1..10

// Search position and scratch
inline int iXA = 0;               // current digitizing position
inline int iYA = 0;
inline int iTXA = 0;              // offset of the tested pixel from (iXA, iYA)
inline int iTYA = 0;
inline int iTXA2 = 0;             // position saved during the filter tests
inline int iTYA2 = 0;
inline int iTXA3 = 0;             // position when add mode was entered
inline int iTYA3 = 0;
inline int iXATemp = 0;           // pixel of the point being taken
inline int iYATemp = 0;
inline int iYATemp2 = 0;          // found y without the thickness correction
inline float sTemp4 = 0;
inline float sTemp5 = 0;
inline float sTemp6 = 0;

} // namespace modXY
