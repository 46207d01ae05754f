// Pictures of controls: icons, picture-button faces, setup icons, mode pictures.
#pragma once

#include <QImage>
#include <QString>

// A 32-unit glyph rendered at size x size; active adds the toggle's highlight.
QImage iconPicture(const QString& stem, int size, bool active);
// Faces of picture buttons, setup icons, mode pictures, arrows and single
// pictures; a null image when name is not one of them.
QImage paintFace(const QString& name);
// Grey, faded copy for disabled faces.
QImage disabledCopy(const QImage& img);
// The mode drawing of the digitizer (1..10) or the gel (1..3), in any rect.
void drawXYMode(class QPainter& p, const class QRectF& r, int mode);
void drawGelMode(QPainter& p, const QRectF& r, int mode, bool negative, bool acgt);
