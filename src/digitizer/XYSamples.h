// The five sample graph images: where Show Me All puts each setup icon, the values and
// colours it gives them, and the limits the drop check holds them to. The image generator
// under tools/samples draws the images to these same positions.
#pragma once

namespace xysamples {

struct Pos {
    int x = 0, y = 0;  // image pixel, y downward; (0, 0): not placed
};

struct ShowMe {
    int colorType, gridFilter, scaleType, angleUnits;  // options the setup needs
    Pos color, grid, xmin, xmax, ymin, ymax, ulim, llim, flat, begin, end;
    float xValXmin, xValXmax, yValYmin, yValYmax;
    float thetaRadians, thetaDegrees;
    int rgb4, rgb5, rgb6, hsb4, hsb5, hsb6;
    int filterData, filterGrid, filterAvg;
};

// Index 0 is sample 1.
inline constexpr ShowMe kShowMe[5] = {
    {1, 1, 1, 1, {494, 1192}, {}, {250, 1295}, {1663, 1293}, {162, 1295}, {158, 121}, {935, 677}, {1141, 1289},
     {1221, 1220}, {250, 1258}, {1705, 1258}, 0, 40, 0, 100, -0.001415427f, -0.08109801f, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 2, 1, 1, {341, 915}, {373, 678}, {190, 1084}, {1942, 1084}, {123, 1081}, {151, 272}, {1569, 275}, {1393, 1063},
     {1101, 996}, {196, 984}, {1971, 1000}, 0, 20, 0, 100, 0, 0, 83, 83, 83, 0, 0, 0, 254, 83, 168},
    {3, 1, 1, 1, {524, 869}, {}, {92, 1088}, {1365, 1088}, {63, 1085}, {63, 210}, {928, 75}, {784, 1083}, {194, 995},
     {72, 1051}, {1370, 1030}, -50, 20, 0, 4, 0, 0, 187, 98, 84, 8, 55, 73, 0, 0, 0},
    {1, 1, 1, 1, {231, 372}, {}, {112, 922}, {1712, 922}, {112, 922}, {112, 92}, {1609, 177}, {1052, 906}, {424, 194},
     {116, 551}, {1708, 227}, 0, 8, 0, 2.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, {}, {}, {51, 514}, {891, 514}, {53, 514}, {53, 54}, {}, {}, {}, {}, {}, 0, 8, 0, 2.5f, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0},
};

// The drop check's strict limits: a warning when the Upper Limit lies below upperLimitMax,
// the Lower Limit above lowerLimitMin (sample 3: by the red or the blue line), Begin right of
// beginMax, End left of endMin.
struct DropLimits {
    int upperLimitMax, lowerLimitMin, lowerLimitMinBlue, beginMax, endMin;
};
inline constexpr DropLimits kDropLimits[4] = {
    {707, 1273, 0, 450, 1300}, {317, 1037, 0, 530, 1800}, {172, 1060, 1084, 500, 1200}, {305, 896, 0, 375, 1510}};

inline constexpr const char* kFileNames[5] = {"Demo-curve.tif", "Demo-grid.jpg", "Demo-color.bmp",
                                               "Demo-intersect.bmp", "Demo-tablet.jpg"};

} // namespace xysamples
