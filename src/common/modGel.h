// State of one gel analysis: boxes, their temporary copy, results, calibrations and working options.
#pragma once

#include <QString>

#include "common/Arr.h"

namespace modGel {

// Boxes are 1..iGelNum; index 0 is never a box.
inline constexpr std::size_t kGelUB = 2001;

// Box edges in image pixels.
inline Arr<int, kGelUB> iGelBoxLeft;
inline Arr<int, kGelUB> iGelBoxRight;
inline Arr<int, kGelUB> iGelBoxTop;
inline Arr<int, kGelUB> iGelBoxBottom;
inline Arr<int, kGelUB> iGelBoxCloneColumn;  // 0 for a box drawn in standard mode
inline Arr<int, kGelUB> iGelBoxCloneRow;
inline Arr<int, kGelUB> iGelBoxDensityLeft;  // per lane, kept when lane peaks become boxes
inline Arr<int, kGelUB> iGelBoxDensityRight;
inline Arr<QString, kGelUB> cSegName;
inline Arr<bool, kGelUB> bSegName;  // label given explicitly, not a box number
// The most a box label holds: what its name field takes, so every label, and every position
// file written from the labels, reads back.
inline constexpr qsizetype kSegNameMaxLength = 32767;

// Copy of the boxes taken at Analyze.
inline int iTempGelNum = 0;
inline int iTempGelScanMode = 0;
inline Arr<int, kGelUB> iTempGelBoxLeft;
inline Arr<int, kGelUB> iTempGelBoxRight;
inline Arr<int, kGelUB> iTempGelBoxTop;
inline Arr<int, kGelUB> iTempGelBoxBottom;
inline Arr<int, kGelUB> iTempGelBoxCloneColumn;
inline Arr<int, kGelUB> iTempGelBoxCloneRow;
inline Arr<QString, kGelUB> cTempSegName;
inline Arr<bool, kGelUB> bTempSegName;

// Results per result box (per density peak during the lane profile stage).
// Pixel totals and sizes are sums over whole boxes: single precision would round them.
inline Arr<double, kGelUB> sSegPixelTotalRaw;
inline Arr<double, kGelUB> sSegBackground;
inline Arr<double, kGelUB> sSegPixelTotalAdj;
inline Arr<float, kGelUB> sSegPixelTotalPct;
inline Arr<float, kGelUB> sSegPixelTotalNorm;
inline Arr<double, kGelUB> sSegSize;
inline Arr<float, kGelUB> sSegSizePct;
inline Arr<float, kGelUB> sSegMaximumPixel;
inline Arr<float, kGelUB> sSegAveragePixel;
inline Arr<float, kGelUB> sSegYPosition;
inline Arr<float, kGelUB> sSegRelMobility;
inline Arr<float, kGelUB> sSegMolWeight;
inline Arr<int, kGelUB> iSegMolWeightFlag;  // 1: typed calibration point
inline Arr<float, kGelUB> sSegConcentration;
inline Arr<int, kGelUB> iSegConcentrationFlag;  // 1: typed calibration point

// Density peaks, indexed by lane.
inline Arr<int, kGelUB> iDensityNumPeak;
inline Arr<bool, kGelUB> bDensityStoredPeaks;

inline int iGelNum = 0;
inline int iGelProgressFlag = 0;  // 0 drawing, 5 region/tool, 10 measuring, 20 profile, 30 results, 35 tool from results
inline bool bNormalizeFlag = false;
inline QString cSequenceString;
inline float sSegAvgBack = 0.0f;  // average pixel of the user's background region
inline float sSegAvgFore = 0.0f;  // companion of sSegAvgBack
// Intensity calibration v' = A + B*v + C*v*v; all zero means none.
inline float sCalibrateLSQA = 0.0f;
inline float sCalibrateLSQB = 0.0f;
inline float sCalibrateLSQC = 0.0f;
inline int iMWCalcMethod = 0;  // 1 ln(MW), 2 MW, 3 1/ln(MW), 4 1/MW linear in Y position
inline int iGelAutoFindMode = 0;  // 1..10 method A, 11..20 method B
inline float sGelAutoFindThresh = 0.0f;
inline int iGelAutoFindPeakWidth = 0;
inline int iGelDrawMethod = 0;  // 1 standard, 2 clone
inline int iGelBackCorrection = 0;  // 1..7, working copy of the per-mode setting
inline int iGelResolution = 0;
inline int iGelImageColorMode = 0;  // 0 unknown, 1 black and white, 2 grayscale, 3 colour
inline int iGelImageColorModeTemp = 0;  // 0 not chosen, 2 grayscale, 3 HSB
inline bool bConvertToGrayFlag = false;
inline bool bLoadPrevSegs = false;  // same image as the previous analysis
// Box words for texts: singular, plural, title singular, title plural.
inline QString cGelModeText1;
inline QString cGelModeText2;
inline QString cGelModeText3;
inline QString cGelModeText4;

// Empties the boxes, their names and every measured result of them.
void ClearBoxesAndResults();
// Forgets the boxes kept from the previous analysis of the same image.
void ForgetPreviousBoxes();

} // namespace modGel
