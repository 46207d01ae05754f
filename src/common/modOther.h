// Enabled state of the menu items of the four menu windows and the sample-image numbers.
#pragma once

#include "common/Arr.h"

namespace modOther {

inline int iXYDemoImage = 0;      // sample graph image in use, 1..5; 0 none
inline int iGelDemoImage = 0;     // sample gel image in use, 1..3; 0 none

// Element i is the enabled state of the window's i-th listed menu item.
inline Arr<bool, 51> bMenuMain;
inline Arr<bool, 51> bMenuGraph;
inline Arr<bool, 51> bMenuXY;
inline Arr<bool, 51> bMenuGel;

} // namespace modOther
