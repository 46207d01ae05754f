// Pixel work on the digitizer's raw image (Format_RGB32): colour type, gray and
// black-and-white conversion, reading one pixel, filling the magnification box.
#pragma once

#include <QImage>

namespace imagepixels {

// Colour type of a picture: 1 black and white, 2 grayscale, 3 colour, 0 none found.
// One pixel whose red, green and blue differ makes it colour; otherwise one gray
// pixel that is neither 0 nor 255 makes it grayscale; otherwise black and white.
// Every pixel is looked at (one pass, stopping at the first colour pixel), so a
// coloured curve anywhere in the picture is found.
int TestColorType(const QImage& raw);

// The same rule on the 100 diagonal positions only (x = round(i W / 100),
// y = round(i H / 100), halves away from zero; i = 100 falls outside): the gel
// window's colour-type test, and the digitizer's to compare with the full test.
int TestColorTypeDiagonal(const QImage& raw);

// Gray in place: g = trunc((0.3 R + 0.59 G) + 0.11 B) in double precision,
// written as (g, g, g). False for a null picture.
bool ConvertToGray(QImage& raw);
// The gray conversion, then g >= 128 white, else black.
bool ConvertTo1Bit(QImage& raw);

// The gray level of the conversion for one colour.
int GrayOf(int red, int green, int blue);

struct PixelValue {
    bool inside = false;  // false: the position lies outside the picture
    QRgb rgb = 0;         // the colour read (inside only)
    int red = 0, green = 0, blue = 0; // inverted (255 - value) when grayscale
    float darkness = 0;   // 255 - red, grayscale only
};

// Reads column c, row r; grayscale inverts the channels as grayscale digitizing
// reads them. Outside the picture every value is 0.
PixelValue ReadPixel(const QImage& raw, int c, int r, bool grayscale);

// Clears box and copies the raw picture's rectangle (left, top, box size) into
// it one to one; parts outside the raw picture stay clear (transparent).
void FillMagnifier(QImage& box, const QImage& raw, int left, int top);

} // namespace imagepixels
