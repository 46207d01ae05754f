// Shared palette and drawing helpers of the picture generator.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

namespace pal {
inline const QColor ink(0x37, 0x47, 0x4F);
inline const QColor inkSoft(0x78, 0x90, 0x9C);
inline const QColor rule(0xB0, 0xBE, 0xC5);
inline const QColor wash(0xEC, 0xEF, 0xF1);
inline const QColor paper(0xFF, 0xFF, 0xFF);
inline const QColor blue(0x1E, 0x88, 0xE5);
inline const QColor blueDeep(0x15, 0x65, 0xC0);
inline const QColor blueSoft(0xBB, 0xDE, 0xFB);
inline const QColor teal(0x00, 0x89, 0x7B);
inline const QColor green(0x43, 0xA0, 0x47);
inline const QColor orange(0xFB, 0x8C, 0x00);
inline const QColor red(0xE5, 0x39, 0x35);
inline const QColor purple(0x8E, 0x24, 0xAA);
inline const QColor amber(0xFF, 0xC1, 0x07);
inline const QColor gray(0x9E, 0x9E, 0x9E);
inline const QColor graySoft(0xE0, 0xE0, 0xE0);
} // namespace pal

// A blank ARGB picture of the given size, fully transparent.
QImage blankImage(int w, int h);

void setStroke(QPainter& p, const QColor& c, qreal width = 2.5);
void setFill(QPainter& p, const QColor& c);
void line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width = 2.5);
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width = 2.5, qreal head = 6.5);
void drawText(QPainter& p, const QRectF& r, const QString& text, const QColor& c, qreal pixelSize,
              bool bold = true, int flags = Qt::AlignCenter);
// Why text drawn by drawText into box would not show whole (it does not fit the box, or
// the box mapped by toPicture runs off the picture); empty when it fits.
QString textMisfit(const QRectF& box, const QRectF& picture, const QTransform& toPicture, const QString& text,
                   qreal pixelSize, bool bold = true, int flags = Qt::AlignCenter);
// The misfits drawText met since the last call, and a fresh start.
QStringList takeTextMisfits();
// Largest pixel size (up to maxSize) at which text fits in r on one line.
qreal fitText(const QString& text, const QRectF& r, qreal maxSize, bool bold = true);

// Composite glyphs in a 32 x 32 design space (scale the painter for other sizes).
void doc(QPainter& p, const QRectF& r);
void folder(QPainter& p, const QRectF& r, const QColor& c = pal::amber);
void tray(QPainter& p, const QColor& c = pal::blue);
void axes(QPainter& p, const QRectF& r, const QColor& c = pal::ink, qreal width = 2.5);
void curve(QPainter& p, const QRectF& r, const QColor& c = pal::blue, qreal width = 2.5);
void crosshair(QPainter& p, QPointF c, qreal r, const QColor& col = pal::red, qreal width = 2.0);
void magnifier(QPainter& p, const QRectF& lens, const QString& label);
void gauge(QPainter& p, int level);
enum class Badge { Plus, Minus, Cross, Check, Warn, Stop };
void badge(QPainter& p, QPointF center, Badge kind, qreal r = 6.5);
void roundBox(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal radius = 3,
              qreal width = 1.5);
void lanes(QPainter& p, const QRectF& r, bool negative, int count, bool labels = false);

// Human title from a camel-case picture name without its family prefix.
QString titleFromName(const QString& name);
