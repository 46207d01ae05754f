// The Stretch to Fit view's distortion rule, shared by the work windows' notice.
#pragma once

namespace stretchtofit {

// The picture's width/height ratio over the image's: far from 1 (below 0.5 or
// above 2) the stretched view distorts. False while a size is not known yet.
inline bool Distorts(int panelW, int panelH, int imageW, int imageH)
{
    if (panelH <= 0 || imageW <= 0)
        return false;
    const double r = (double(panelW) / double(panelH)) * (double(imageH) / double(imageW));
    return r < 0.5 || r > 2.0;
}

} // namespace stretchtofit
