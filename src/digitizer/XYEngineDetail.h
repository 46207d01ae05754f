// What the engine's files share and nobody else needs: the line break of message texts and
// the rounding of the calibration.
#pragma once

#include <QChar>

#include "digitizer/XYCalibration.h"

namespace xydig::detail {

inline constexpr QChar kCR(13);

inline int roundInt(double v) { return static_cast<int>(xycal::RoundInt(v)); }

} // namespace xydig::detail
