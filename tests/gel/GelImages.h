// Synthetic gels for the gel tests: a background with known bands drawn by QPainter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <vector>

namespace gelimages {

struct Band {
    QRect rect;
    QColor colour;
};

// A W x H gel on a uniform background with the given bands (Format_RGB32).
inline QImage gel(int w, int h, const QColor& background, const std::vector<Band>& bands = {})
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(background);
    QPainter p(&img);
    for (const Band& b : bands)
        p.fillRect(b.rect, b.colour);
    return img;
}

// Light gel with three dark bands (value 225 on a background of 25).
inline QImage threeBands()
{
    const QColor dark(30, 30, 30);
    return gel(299, 250, QColor(230, 230, 230),
               {{QRect(40, 80, 20, 10), dark}, {QRect(110, 100, 20, 20), dark}, {QRect(180, 60, 20, 5), dark}});
}

// A background of level base with a deterministic +-amplitude gray noise.
inline QImage noisyBackground(int w, int h, int base, int amplitude)
{
    QImage img(w, h, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int v = base + int((seed >> 16) % unsigned(2 * amplitude + 1)) - amplitude;
            line[x] = qRgb(v, v, v);
        }
    }
    return img;
}

} // namespace gelimages
