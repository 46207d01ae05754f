// Generated gels for the density stage: lanes of Gaussian bands whose pixels are the exact
// integrals of the band model over each row, on a background of the caller's choosing.
#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace geldensitygels {

struct GaussBand {
    double centre, sigma, volume;  // volume per lane column, in pixel values times rows
};

constexpr int kLaneWidth = 20;
const int kLaneLeft[] = {20, 110, 200};
constexpr int kTop = 10, kBottom = 240;

inline double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// A 299 x 250 negative gel (value = 255 - gray): each lane's columns hold background(y) plus
// its bands, each pixel the exact integral of the bands over its row, stored rounded. A taller
// gel (height) gives longer lanes.
inline QImage gaussianGel(const std::vector<std::vector<GaussBand>>& lanes, const std::function<double(int)>& background,
                          int height = 250)
{
    QImage img(299, height, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            double v = background(y);
            for (size_t l = 0; l < lanes.size(); ++l)
                if (x > kLaneLeft[l] - 3 && x <= kLaneLeft[l] + kLaneWidth + 2)
                    for (const GaussBand& b : lanes[l])
                        v += b.volume * (phi((y + 1 - b.centre) / b.sigma) - phi((y - b.centre) / b.sigma));
            const int g = std::clamp(255 - int(std::lround(v)), 0, 255);
            line[x] = qRgb(g, g, g);
        }
    }
    return img;
}

} // namespace geldensitygels
