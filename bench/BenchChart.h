// A 6000 x 4000 scanned-looking chart shared by the digitizer benchmarks.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace benchchart {

// The fixed noise seed makes every call give the same image, but each call paints it anew, so a
// caller that needs it often should keep the result.
constexpr int kW = 6000, kH = 4000;

// A scanned-looking chart: grid, axes, a few anti-aliased curves, mild paper noise.
inline QImage chart()
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    for (int x = 200; x < kW; x += 400)
        p.drawLine(x, 100, x, kH - 100);
    for (int y = 100; y < kH; y += 400)
        p.drawLine(200, y, kW - 100, y);
    p.setPen(QPen(Qt::black, 6));
    p.drawLine(200, kH - 100, kW - 100, kH - 100);
    p.drawLine(200, 100, 200, kH - 100);
    const QColor colours[] = {Qt::red, Qt::blue, QColor(0, 140, 0)};
    for (int c = 0; c < 3; ++c) {
        QPainterPath path;
        for (int x = 200; x < kW - 100; x += 10) {
            // The curves swing 500, 1000 and 1500 rows about row 2000, so the widest stays within
            // rows 500 to 3500, inside the axes.
            const double y = kH / 2 + (c + 1) * 500 * std::sin(x / (700.0 + 300 * c));
            if (x == 200)
                path.moveTo(x, y);
            else
                path.lineTo(x, y);
        }
        p.setPen(QPen(colours[c], 5));
        p.drawPath(path);
    }
    p.end();
    quint32 seed = 7;
    for (int y = 0; y < kH; y += 3) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; x += 5) {
            seed = seed * 1664525u + 1013904223u;
            // A top byte below 8 comes up about 8 times in 256, or 3 percent. Only pure white is
            // tinted, which leaves lines and their soft edges as drawn.
            if ((seed >> 24) < 8 && line[x] == 0xFFFFFFFFu)
                line[x] = qRgb(245, 245, 245);
        }
    }
    return img;
}

} // namespace benchchart
