// The digitizer's view geometry (picture size per view type, image/view mapping,
// half-pixel shifts, scroll bars) and the off-screen view picture, which draws
// only the part of the view that is asked for.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

class QPainter;

namespace imageview {

// Rounding of the checked integer conversion: to the nearest, halves away from zero.
inline int R(double x) { return int(std::round(x)); }

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The main picture for a view type inside its panel (panel in window coordinates).
struct PictureGeometry {
    bool changed = false;     // false: view type not sized here (stretch, unknown)
    int priority = 0;         // 1 width-limited, 2 height-limited
    int width = 0, height = 0;
    int left = 0, top = 0;
    int maxH = 0, maxV = 0;   // scroll-bar maxima, width - 1 and height - 1
};
// HV, VV: the scroll bars' values.
PictureGeometry PictureSize(const Rect& panel, int imageW, int imageH, int viewType, int HV, int VV);

struct Shifts {
    int x = 0, y = 0;
};
// Half-pixel shifts of an enlarging view (0 when it does not enlarge).
Shifts HalfPixelShifts(int imageW, int imageH, int viewW, int viewH);

// Image position to view position and back, for one axis.
int ImageToView(int pos, int imageSize, int viewSize, int shift);
int ViewToImage(int pos, int imageSize, int viewSize, int shift);

// Step of the automatic scrolling of an icon drag for a bar.
int AutoScrollStep(int minimum, int maximum, int lineStep);

struct ScrollBars {
    bool horizontal = false, vertical = false;
    int horizontalWidth = 0, verticalHeight = 0;
};
// Which bars a picture of BW x BH needs in a panel of PW x PH (bar thicknesses VW, HH).
ScrollBars TestScrollBars(int PW, int PH, int BW, int BH, int VW, int HH);

// A bar's value that brings the crosshair towards the panel's middle.
int ScrollValueFromCrosshair(int crosshair, int panelSize, int maximum);
// The picture's Left (or Top) for a bar's value: 0 - trunc(room * value / maximum).
int PictureOffsetFromBar(int value, int maximum, int extent, int panelSize, int otherBar);

// Centring of PBDrawMain: Left for no bars or only a vertical one, Top likewise.
// Returns false when the direction keeps the bar's position.
bool CentredLeft(bool hBar, bool vBar, int PL, int PW, int BW, int VW, int* left);
bool CentredTop(bool hBar, bool vBar, int PT, int PH, int BH, int HH, int* top);

// Size of the symbol search box: 2 S + 1 at the image's own size or with no image, else scaled.
int SymbolBoxSize(int searchSize, int viewSize, int imageSize);

// The off-screen view picture: the raw image as scaled to the main picture's
// size, plus the marks drawn on it (points, lines). An enlarged view holds no
// pixels of its own: painting a region draws that region alone from the raw
// image with sharp pixels, so a zoomed view costs nothing beyond what is on
// screen. A reduced view is drawn from a copy reduced once per scale by area
// averaging, so thin lines and small text stay visible. Nothing is ever drawn
// into the raw image, and pixel reads for digitizing never come from here.
class ViewPicture {
public:
    bool isNull() const { return size_.isEmpty(); }
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QSize size() const { return size_; }

    // A new picture of that size, empty.
    void create(const QSize& size);
    void release();
    // Empties it: no image, no marks.
    void clear();
    // The whole raw image, scaled to the picture's size, becomes its bottom layer.
    // The raw image is referred to, not copied; it must outlive the picture or be
    // detached with clear().
    void drawImage(const QImage* raw);
    bool hasImage() const { return raw_ != nullptr; }

    void setAntialiasing(bool on) { antialias_ = on; }
    bool antialiasing() const { return antialias_; }

    // Marks, in view coordinates.
    void fillRect(const QRect& r, const QColor& c);
    void fillEllipse(const QRect& r, const QColor& pen, const QColor& brush);
    void drawLine(const QPoint& a, const QPoint& b, const QColor& c, int width = 1);
    int markCount() const { return int(marks_.size()); }
    // Many marks of one style as one mark (the stored points of a redraw): discs of `size`
    // (one pixel for size 1) whose boxes start `shift` up and left of each position, or bars
    // from each position down (or up) to the row `footY`. Painted in one pass over the part
    // that is asked for.
    void addPointBatch(std::vector<QPoint>&& at, const QColor& c, int size, int shift);
    void addBarBatch(std::vector<QPoint>&& at, int footY, const QColor& c);
    // One more disc: joins the last batch when that is the last mark and has the same style,
    // so points stored one by one during a run stay one mark.
    void addPoint(const QPoint& at, const QColor& c, int size, int shift);

    // Draws the part `region` of the picture at its own place on p.
    void paint(QPainter& p, const QRect& region) const;
    // The part `region` as pixels (tests, screen copies).
    QImage render(const QRect& region) const;

    // True when the picture is smaller than the raw image along some axis.
    bool reduces() const;
    // The area-averaged copy a reduced view paints from, made on first use for
    // the present image and size (null for an enlarged or empty view).
    const QImage& reducedCopy() const;

private:
    struct Batch {
        bool bars = false;
        QColor colour;
        int size = 1, shift = 0, footY = 0;
        bool antialias = false;
        std::vector<QPoint> at;
    };
    void paintBatch(QPainter& p, const Batch& b, const QRect& area) const;
    std::vector<Batch> batches_;

    struct Mark {
        enum Kind { Rect, Ellipse, Line, Batch } kind;
        QRect box;     // bounding box (Line: from top-left to bottom-right corner points)
        QPoint a, b;
        QColor pen, brush;
        int width = 1;   // Batch: its index in batches_
    };
    QSize size_;
    const QImage* raw_ = nullptr;
    // The reduced copy and what it was made from (the image's key changes when it is altered).
    mutable QImage reduced_;
    mutable qint64 reducedKey_ = 0;
    bool antialias_ = false;
    std::vector<Mark> marks_;
};

} // namespace imageview
