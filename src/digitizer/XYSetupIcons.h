// The setup icons of the digitizing window as plain data: which icons a mode
// uses, their grid rows and parking row, the image/view mapping of a hot spot,
// auto-scroll, instruction texts, arrow offsets, the intensity checks and the
// tutorial's targets and window placement. No widgets: the window wires these.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace xyicons {

// The icons in the order every table of the window walks them (the ten pause
// bars share one record).
enum class Icon { Color, Data, Grid, Xmin, Xmax, Ymin, Ymax, Origin, RTheta1, RTheta2, ULim, LLim,
                  Flat, FlatGrid, LLeft, URight, Begin, End, PauseBar, Divider };
inline constexpr int kIconCount = 20;
inline constexpr int idx(Icon i) { return static_cast<int>(i); }

struct Pt {
    long long x = 0, y = 0;
    bool operator==(const Pt&) const = default;
};

struct IconInfo {
    Icon key;
    const char* name;        // canvas name ("IconColor"; the pause bars "IconPauseBar")
    const char* picture;     // normal picture ("xySetupIconColor"); its locked one adds "2"
    Pt hotSpot;              // in points from the canvas's top-left corner
    int parkDy;              // parking row: the icon's top below the row line
    int arrowDx, arrowDy;    // grey arrow: from the right edge, and from the bottom (arrowFromTop: from the top)
    bool arrowFromTop;
    bool lockable;           // gets its locked picture and is disabled while locked
};
const IconInfo& info(Icon i);

// The checked integer rounding: nearest, halves away from zero; 0 outside the
// 32-bit range (the window's myCInt on a number).
long long cint(double v);

// ---- layout ------------------------------------------------------------------

struct LayoutInput {
    int mode = 1;           // 1..10
    int gridFilter = 1;
    int pointMethod = 1;
    int multiLine = 1;
    int manualMethod = 1;
    bool pausedRun = false; // the Digitize button reads the paused caption
    int W = 0, H = 0;       // view picture, points
    int imageW = 0, imageH = 0;
    int shiftX = 0, shiftY = 0;
};

struct LayoutResult {
    std::array<int, kIconCount> row{};      // 0: no row
    int tiltRow = 0;
    int totalRows = 0;
    std::array<bool, kIconCount> parked{};  // given a parking point this time
    std::array<Pt, kIconCount> park{};      // valid where parked
    bool hideColorAndSwatches = false;      // tablet modes without a colour icon
    bool hideLimits = false;                // paused run of modes 5 and 6
};
// hotSpots: the window's hot spots by icon.
LayoutResult Layout(const LayoutInput& in, const std::array<Pt, kIconCount>& hotSpots);

// ---- image and view ------------------------------------------------------------

// Image pixel to view point along one axis (unchanged at equal sizes).
long long ImageToView(long long v, int imageSize, int viewSize);
// View offset (hot spot less picture origin less shift) to an image pixel.
long long ViewToImage(long long offset, int imageSize, int viewSize);
// Left or Top of a canvas whose hot spot stands on image position v.
long long CanvasEdge(long long pictureEdge, int shift, long long v, int imageSize, int viewSize, long long hot);
// The image pixel under a canvas's hot spot.
long long HotSpotPixel(long long canvasEdge, long long hot, long long pictureEdge, int shift, int imageSize,
                       int viewSize);
// The same, kept at current while the hot spot stands on current's place in the view: where
// one view point shows several image pixels, the pixel the arrow keys or a placement chose
// is not turned into another one that the point converts back to.
long long HeldPixel(long long current, long long canvasEdge, long long hot, long long pictureEdge, int shift,
                    int imageSize, int viewSize);

// ---- auto-scroll -----------------------------------------------------------------

struct ScrollState {
    bool hVisible = false, vVisible = false;
    int hValue = 0, hMax = 0, vValue = 0, vMax = 0;
    int barW = 0, barH = 0;          // vertical bar width, horizontal bar height (0 when hidden)
    int panelW = 0, panelH = 0;
};
struct ScrollDecision {
    int direction = 0;   // 0 none, 1 left, 2 right, 3 up, 4 down
    int timer = -1;      // -1 unchanged, 0 off, 1 on
};
// L, T: the held icon's hot spot in window pixels.
ScrollDecision AutoScroll(long long L, long long T, const ScrollState& s, int currentDirection);

// ---- texts, checks, tutorial -----------------------------------------------------

// The instruction for a held icon (lines joined by CR).
QString MainLabel(Icon i, int colorType, int gridFilter, int modeValue);

struct Message {
    QString text;
    int code = 0;
};
// The grid-line filter's warning for data gray D and grid gray G, if any; the ratio in the
// system's number format (numberFormat 1: decimal comma).
std::optional<Message> IntensityCheck(int D, int G, int numberFormat);

// The drop target of an icon on a sample image (1..5); (0, 0) for none.
Pt DemoTarget(Icon i, int sample);

} // namespace xyicons
