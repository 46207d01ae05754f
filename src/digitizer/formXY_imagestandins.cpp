// Stand-ins for what the image and view code of formXY needs from the setup
// icons, point drawing and menu handling while those are built elsewhere: the
// least of each neighbouring routine. Replaced by the real ones at integration.
#include <QWidget>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"

void formXY::PBDrawAllPoints() {}

void formXY::PBDrawPoint()
{
    const int size = modSettingsXY::iXYPointSize;
    const QColor c = xyBrush.PenColor;
    if (size == 1)
        gphPersist.fillRect(QRect(modGeneral::iCrosshairX, modGeneral::iCrosshairY, 1, 1), c);
    else
        gphPersist.fillEllipse(QRect(modGeneral::iCrosshairX - iXYPenShift,
                                     modGeneral::iCrosshairY - iXYPenShift, size, size),
                               xyPen.PenColor, c);
    PictureBoxXYMain()->update();
}
