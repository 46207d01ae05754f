// The tests' generated pictures.
#include "support/ImageGenerators.h"

#include <QPainter>
#include <cmath>

namespace testimages {

QImage renderGraph(int w, int h)
{
    QImage img = solidImage(w, h);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(30, h - 30, w - 10, h - 30);
    p.drawLine(30, 10, 30, h - 30);
    for (int x = 30; x < w - 10; ++x) {
        const double t = (x - 30.0) / (w - 40.0);
        // With the default 400 x 300, x = 120 gives t = 90 / 360 = 0.25, a quarter period, so the
        // point lies at y = 150 - 100 = 50, the crest of the curve.
        p.drawPoint(x, static_cast<int>(h / 2 - std::sin(t * 6.28) * (h / 3)));
    }
    // Filled after the axes and the curve, so neither can paint over the marker pixel.
    p.fillRect(w / 2, h / 2, 1, 1, QColor(10, 200, 30));
    p.end();
    return img;
}

QImage renderLineGraph(int w, int h)
{
    QImage img = solidImage(w, h);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(4, h - 5, w - 3, h - 5);
    p.drawLine(4, 2, 4, h - 5);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(6, 6, w / 2, 6);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawLine(w / 2, h - 8, w - 4, h - 8);
    p.end();
    return img;
}

QImage solidImage(int w, int h, const QColor& colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QImage positionCodedImage(int w, int h)
{
    // Both moduli stay below 256, so each remainder fits its channel. Positions repeat only after
    // 251 columns or 241 rows: pixel (300, 250) has red 49 and green 9.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x % 251, y % 241, 200);
    }
    return img;
}

} // namespace testimages
