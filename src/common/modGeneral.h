// Run-time state shared by the windows: dialog protocol, start-up, image and view sizes.
#pragma once

#include <QString>

#include "common/Arr.h"

namespace modGeneral {

inline QString cMessage;
inline int iMessageButton = 0;
inline QString cLocation;
inline int iCancelFlag = 0;

} // namespace modGeneral
