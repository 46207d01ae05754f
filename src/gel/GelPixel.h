// The gel analyser's pixel arithmetic on the raw image (Format_RGB32): colour type,
// gray conversion, polarity samples, the pixel value (inversion, HSB match,
// logarithmic scale), the seven background corrections and the intensity fit.
// Plain functions: the window's IMGetPixel and its relatives wrap them.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "common/ColorHSB.h"

namespace gelpixel {

// ---------------------------------------------------------------- image classes

// 1 black and white, 2 grayscale, 3 colour, 0 no sample: the 99 diagonal samples
// x = round(i W / 100), y = round(i H / 100). Reads at most 99 pixels.
int TestColorType(const QImage& raw);

// Gray level of a colour: (30 R + 59 G + 11 B) / 100 in whole numbers, truncated,
// so every gray keeps its level.
int GrayLevel(int red, int green, int blue);
// Every pixel to its gray level, in place (one pass over the scan lines).
// False for a null picture.
bool ConvertToGray(QImage& raw);

// The diagonal positions the polarity test reads on a W x H image: x = 1, 1 + s, ...
// up to W with s = round(W / 25), at least 1; y = round(x / W * H). The last may
// lie outside the image.
std::vector<QPoint> NegativeSamples(int width, int height);
// A sample that counts towards a negative image (strictly above 175 linear, 128 log).
bool IsBrightSample(float value, int optical);
// 2 (negative) when more than 13 samples were bright, else 1.
inline int PolarityFromBrightCount(int bright) { return bright > 13 ? 2 : 1; }

// ---------------------------------------------------------------- pixel value

struct ReadMode {
    int colorMode = 2;    // 2 grayscale intensity, 3 HSB colour intensity
    int negative = 1;     // 1 positive (inverted), 2 negative
    int optical = 1;      // 1 linear, 2 logarithmic
    int hsbRange = 25;    // hue tolerance in degrees
    int refHue = 0;       // hue of the reference colour
    int hsbDivisor = 10000; // iHSBVar2; 0 reads as 10000
    bool match = true;    // false while the reference colour is being chosen: the value stays 0
};

// The value before background correction, before rounding: grayscale red
// (inverted for positive images) or the HSB match, then the optical scale.
// hsb receives the pixel's HSB in HSB mode.
double BaseValue(QRgb pixel, const ReadMode& mode, colorhsb::HSB* hsb = nullptr);
// The logarithmic optical scale of a linear value 0..255: 0 -> 0.5, 128 -> 32.578,
// 200 -> 71.089, 253 -> 223.602; above 254 -> 255.
double LogOptical(double v);
// The HSB value of a pixel against a reference hue: round(S * B / divisor * 255)
// within the hue range (measured round the circle), else 0.
double HsbMatch(const colorhsb::HSB& pixel, int refHue, int range, int divisor);

// What the background correction needs (the window's state, gathered per read).
struct Background {
    int kind = 1;           // 0..7
    bool suspended = false; // regions or edges being sampled: no correction
    int level = 0;          // kind 2
    bool boxReady = false;  // kinds 3 and 4: the edge or corner levels belong to this box
    int left = 0, top = 0, right = 0, bottom = 0;
    int edgeTop = 0, edgeBottom = 0;                        // kind 3
    float cornerTL = 0, cornerTR = 0, cornerBL = 0, cornerBR = 0; // kind 4
    float a = 0, b = 0, c = 0;                              // kinds 5 to 7
};

struct Corrected {
    double value = 0;     // floored at 0 for kinds 2 to 4: readout, maximum, saturation
    double unfloored = 0; // the same before the floor: what the measuring sums add up
};

// Corrects v for the pixel (x, y). A box with no height (kinds 3, 4) or no width
// (kind 4) gets no subtraction.
Corrected BackSubtract(double v, int x, int y, const Background& bg);
// Rounded half away from zero and clamped to 0..255.
int Finish(double v);
// The value a measuring sum adds for a read: signed for kinds 2 to 4 (so pure
// background sums to about 0), else the readout value.
double SumValue(const Corrected& c, int kind);

// The whole read of one pixel without the window's warnings and globals.
struct Reading {
    int value = 0;
    double sum = 0;
};
Reading ReadValue(QRgb pixel, int x, int y, const ReadMode& mode, const Background& bg);

// ---------------------------------------------------------------- regions and fit

// Average of the values a callback gives on a grid of step (at least 1) from the
// rectangle's top-left corner, x < right and y < bottom; 0 when nothing was read.
template <class ValueAt>
double RegionAverage(int left, int top, int right, int bottom, int step, ValueAt valueAt)
{
    if (step < 1)
        step = 1;
    double sum = 0;
    long long n = 0;
    for (int y = top; y < bottom; y += step)
        for (int x = left; x < right; x += step) {
            sum += valueAt(x, y);
            ++n;
        }
    return n > 0 ? sum / double(n) : 0.0;
}

// Least-squares intensity calibration y = A + B x (+ C x^2) through points 1..n of
// the arrays: a straight line for two points (C untouched), a parabola for more.
// False when the points do not fix the curve (fewer than two distinct x).
bool FitCalibration(const float* x, const float* y, int n, float& a, float& b, float& c);

// ---------------------------------------------------------------- paths and resolution

// A resolution as the file states it, rounded; 72 when it states none (below 1).
int ResolutionOrDefault(double dpi);

// Splits a native path at its last "\" or "/": folder (separator kept) and file name;
// both empty when the path has neither separator.
void SplitImagePath(const QString& path, QString& folder, QString& file);

} // namespace gelpixel
