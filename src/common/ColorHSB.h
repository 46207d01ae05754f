// Hue, saturation and brightness of an RGB colour, as the digitizer's and the gel
// window's colour tests compare them.
#pragma once

namespace colorhsb {

struct HSB {
    int hue = 0;         // degrees 0..360; 300 for a colour without saturation
    int saturation = 0;  // percent 0..100
    int brightness = 0;  // percent 0..100
};

// r, g, b: channels 0..255. Every result is rounded half away from zero, so a hue
// of 359.76 becomes 360.
HSB RGBtoHSB(int r, int g, int b);

// Distance of two hues in degrees the short way round the circle (0..180):
// 358 and 2 lie 4 degrees apart.
int HueDistance(int hueA, int hueB);

} // namespace colorhsb
