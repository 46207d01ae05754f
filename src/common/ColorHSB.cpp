// RGB to hue, saturation and brightness in double precision.
#include "common/ColorHSB.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace colorhsb {

HSB RGBtoHSB(int r, int g, int b)
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double d = mx - mn;
    const double s = mx != 0 ? d * 255.0 / mx : 0.0;  // saturation on a 0..255 scale
    double hue = 300.0;  // a colour without saturation (gray, black, white)
    if (s != 0) {
        double h;
        // Ties go to red, then green.
        if (r == mx)
            h = (g - b) / d;
        else if (g == mx)
            h = 2.0 + (b - r) / d;
        else
            h = 4.0 + (r - g) / d;
        hue = 60.0 * h;
        if (hue < 0)
            hue += 360.0;
    }
    HSB out;
    out.hue = int(std::round(hue));
    out.saturation = int(std::round(100.0 * s / 255.0));
    out.brightness = int(std::round(100.0 * mx / 255.0));
    return out;
}

int HueDistance(int hueA, int hueB)
{
    const int d = std::abs(hueA - hueB) % 360;
    return std::min(d, 360 - d);
}

} // namespace colorhsb
