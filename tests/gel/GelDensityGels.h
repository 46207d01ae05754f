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

// A gel of the same layout over a background(x, y) of the caller's choosing, dark bands on a
// light ground (negative) or light bands on a dark one, with uniform noise of +-noise levels
// when asked (the field is handed back, row after row). Each row is rounded with its rounding
// error carried to the next pixel, so a lane's row total stays within half a level of the exact
// one and band tails under half a level are not lost.
inline QImage bandGel(const std::vector<std::vector<GaussBand>>& lanes, const std::function<double(int, int)>& background,
                      bool negative, int noise = 0, std::vector<double>* noiseField = nullptr)
{
    QImage img(299, 250, QImage::Format_RGB32);
    if (noiseField)
        noiseField->assign(std::size_t(img.width()) * img.height(), 0.0);
    unsigned seed = 24681357u;
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        double carry = 0;
        for (int x = 0; x < img.width(); ++x) {
            double v = background(x, y);
            for (size_t l = 0; l < lanes.size(); ++l)
                if (x > kLaneLeft[l] - 3 && x <= kLaneLeft[l] + kLaneWidth + 2)
                    for (const GaussBand& b : lanes[l])
                        v += b.volume * (phi((y + 1 - b.centre) / b.sigma) - phi((y - b.centre) / b.sigma));
            if (noise > 0) {
                seed = seed * 1664525u + 1013904223u;
                const double n = noise * (double(seed >> 8) / double(1u << 24) * 2.0 - 1.0);
                if (noiseField)
                    (*noiseField)[std::size_t(y) * img.width() + x] = n;
                v += n;
            }
            const int level = std::clamp(int(std::lround(v + carry)), 0, 255);
            carry += v - level;
            const int g = negative ? 255 - level : level;
            line[x] = qRgb(g, g, g);
        }
    }
    return img;
}

} // namespace geldensitygels
