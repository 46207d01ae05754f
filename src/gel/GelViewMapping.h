// The gel window's view geometry in one place: image pixels to main-picture
// points and back, the picture's size and place for a view, the scroll bars, the
// half-pixel shifts, the auto-scroll and wheel steps, the magnifier's corner, the
// Y-position line insets and the distance read-outs. Plain functions on plain
// numbers; the window only feeds them its controls' sizes.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

#include "image/ImageView.h"

namespace gelview {

// The checked integer conversion's rounding: nearest, halves away from zero;
// anything outside the 32-bit range gives 0.
int CInt(double x);

// ---------------------------------------------------------------- image <-> picture
// One axis. imageSize and pictureSize are the image's and the picture's extent
// along it (iImageWidth / iPanelWidth, or the heights).

// The picture point where image pixel v starts: v itself at actual size, else
// CInt(pictureSize * (v / imageSize)). Marks add the half-pixel shift on top.
int ToPicture(int v, int imageSize, int pictureSize);
// The image pixel under picture point p: the inverse of ToPicture, so that
// ToImage(ToPicture(v)) == v whenever the picture enlarges or keeps the image,
// and every point of an enlarged pixel's cell gives that pixel.
int ToImage(int p, int imageSize, int pictureSize);

// ---------------------------------------------------------------- picture size and bars
using imageview::PictureGeometry;
// Size and place of the picture for view 1, 2, 4, 8 or 100 in a panel (window
// coordinates); other views (stretched) are left alone (changed == false).
PictureGeometry PictureSize(const imageview::Rect& panel, int imageW, int imageH, int viewType, int HV, int VV);
using imageview::ScrollBars;
// Bars a picture of BW x BH needs in a PW x PH panel (bar thicknesses VW, HH).
ScrollBars TestScrollBars(int PW, int PH, int BW, int BH, int VW, int HH);
// The value that brings a crosshair at picture point c towards the panel's middle.
int ScrollValueFromCrosshair(int c, int panelSize, int maximum);
// The picture's offset (its Left or Top relative to the panel) for a bar's value;
// extent is the picture's own size, never a bitmap's.
int PictureOffsetFromBar(int value, int maximum, int extent, int panelSize, int otherBar);
// Centring of the picture on an axis without a bar (false: the bar places it).
bool CentredLeft(bool hBar, bool vBar, int PL, int PW, int BW, int VW, int* left);
bool CentredTop(bool hBar, bool vBar, int PT, int PH, int BH, int HH, int* top);

// ---------------------------------------------------------------- scaling
using imageview::Shifts;
// Half the size of an enlarged image pixel: horizontally rounded down,
// vertically rounded up for a fractional ratio.
Shifts HalfPixelShifts(int imageW, int imageH, int pictureW, int pictureH);
// The auto-scroll step of a bar: one line step for short ranges, a hundredth of
// the range above 100 line steps, at least 1.
int AutoScrollStep(int minimum, int maximum, int lineStep);

// ---------------------------------------------------------------- scrolling events
// The wheel: the new value, or the old one when the step would pass either end.
int WheelValue(int value, int delta, int minimum, int maximum);
// One auto-scroll tick along a bar: towards the minimum (back) or the maximum,
// held at the end.
int TimerValue(int value, int step, bool towardsMaximum, int minimum, int maximum);

// Auto-scroll during a drag. x, y: the pointer in window coordinates; PW, PH
// the view area's size; VW, HH the bars' thicknesses; hBar, vBar which bars show.
struct AutoScroll {
    int direction = 0;  // 0 none, 1 left, 2 right, 3 up, 4 down
    int timer = -1;     // 1 switch on, 0 switch off, -1 leave as it is
};
AutoScroll AutoScrollDirection(int current, int x, int y, int PW, int PH, bool hBar, bool vBar, int VW, int HH,
                               int HV, int HMax, int VV, int VMax);

// ---------------------------------------------------------------- marks on the picture
struct Span {
    int x1 = 0, x2 = 0;
};
// The Y-position line of a box whose left and right edges map to xL and xR:
// a quarter in from the left, then a quarter of what remains in from the right.
Span YPositionLine(int xL, int xR);
// The image row of a Y position stored in the scan direction (2: from the bottom).
int ScanRow(int position, int scanDirection, int imageHeight);

// ---------------------------------------------------------------- distance tool
struct Distance {
    float x = 0, y = 0, z = 0;
    bool zShown = true;  // false: Z reads "n/a" (inches or cm with unequal resolutions)
};
// The X, Y and Z read-outs for a drag of (dx, dy) pixels in unit 1 pixels,
// 2 inches, 3 centimetres (nullopt for any other unit: the read-outs stay).
std::optional<Distance> DistanceReadouts(int dx, int dy, int unit, int hres, int vres);

// ---------------------------------------------------------------- painting the view
// Renders the part `region` (picture coordinates) of the raw image shown at
// picture size `picture`: enlarged pixels stay sharp, mild reductions are
// filtered while drawing, strong ones area-averaged from the raw pixels under
// the region only. Nothing larger than the region is made.
// out is reused when it already has the region's size; false when the region
// is empty or its pixels cannot be held (out is then null).
bool RenderRegion(QImage& out, const QImage& raw, const QSize& picture, const QRect& region);
// The same into a painter at the region's own place (no allocation for sharp
// and mildly reduced views).
void PaintRegion(QPainter& p, const QImage& raw, const QSize& picture, const QRect& region);

// Copies the W x H block of raw whose top-left image pixel is (left, top) into
// box (cleared first); what lies outside the image stays cleared. No scaling.
void FillMagnifier(QImage& box, const QImage& raw, int left, int top);

} // namespace gelview
