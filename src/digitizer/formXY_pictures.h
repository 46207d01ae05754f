// The user-interface pictures the digitizing window shows, fetched by name; each
// getter returns the same picture object on every call.
#pragma once

#include <QPixmap>

namespace xyPictures {

const QPixmap& picture(const char* name);

#define XY_PICTURE(fn) inline const QPixmap& fn() { return picture(#fn); }
XY_PICTURE(xySetupIconColor) XY_PICTURE(xySetupIconData) XY_PICTURE(xySetupIconGrid)
XY_PICTURE(xySetupIconXmin) XY_PICTURE(xySetupIconXmax) XY_PICTURE(xySetupIconYmin)
XY_PICTURE(xySetupIconYmax) XY_PICTURE(xySetupIconOrigin) XY_PICTURE(xySetupIconRTheta)
XY_PICTURE(xySetupIconULim) XY_PICTURE(xySetupIconLLim) XY_PICTURE(xySetupIconFlat)
XY_PICTURE(xySetupIconFlatGrid) XY_PICTURE(xySetupIconLLeft) XY_PICTURE(xySetupIconURight)
XY_PICTURE(xySetupIconBegin) XY_PICTURE(xySetupIconEnd) XY_PICTURE(xySetupIconPause)
XY_PICTURE(xySetupIconDivider) XY_PICTURE(xySymbolSearch) XY_PICTURE(xyShiftBox)
XY_PICTURE(xyEraserBox) XY_PICTURE(demoArrow) XY_PICTURE(demoMouseCursor)
XY_PICTURE(semiArrow1) XY_PICTURE(btnXYErase) XY_PICTURE(btnXYEraseStop)
XY_PICTURE(btnXYAdd) XY_PICTURE(btnXYAddStop) XY_PICTURE(mnuIconShift32)
XY_PICTURE(mnuIconShiftStop32)
#undef XY_PICTURE
// xyMode1 .. xyMode10
const QPixmap& xyMode(int mode);

} // namespace xyPictures
