// Graph-editor options and the values its option pages hand back.
#pragma once

#include <QString>

namespace modGraph {

inline int iGraphType = 0;  // 1 points, 2 lines, 3 points and lines
inline int iGraphDirectionX = 0;  // 1 low to high, 2 high to low
inline int iGraphDirectionY = 0;
inline int iGraphScaleType = 0;  // 1 linear, 2 semi-log Y, 3 semi-log X, 4 log-log
inline int iGraphCursor = 0;  // 1 left, 2 right

inline int iGraphInterpolation = 0;  // 1 cubic spline, 2 linear
inline int iGraphPriority = 0;  // 1 X increments lead, 2 number of points leads
inline int iGraphSmoothType = 0;  // 1 standard, 2 quadratic cubic, 3 quartic quintic
inline int iGraphDerivativeType = 0;  // 1 dy/dx, 2..4 convolution derivatives
inline int iGraphSmoothNumber = 0;  // window of 2k + 5 points
inline QString cSmoothChoice;  // "Smooth" or "Derivative"
inline int iGraphLeastFit = 0;  // 0 average, 1 first order, 2 second order

inline float sGraphMessageValueX1 = 0.0f;
inline float sGraphMessageValueX2 = 0.0f;
inline float sGraphMessageValueY1 = 0.0f;
inline float sGraphMessageValueY2 = 0.0f;
inline float sGraphMessageValueStep = 0.0f;
inline int iGraphMessageValueNum = 0;
inline int iGraphMessageRounding = 0;  // decimals of the new X values, 0 none

} // namespace modGraph
