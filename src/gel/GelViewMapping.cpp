// The gel view's geometry and the region-only painting of the raw image.
#include "gel/GelViewMapping.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace gelview {

// Converts between image pixels and picture points one axis at a time, steps the scroll bars
// during wheel and drag events, and draws just the wanted part of an image. ToPicture rounds
// through CInt and ToImage corrects itself against ToPicture, so a change of rounding in one
// reaches the others. Questions of picture size, bars and centring go unchanged to imageview.
// RenderRegion and PaintRegion clip the region to the picture, then choose box averaging for
// strong reductions and painter scaling for the rest. Nothing is kept between calls.
int CInt(double x)
{
    // Written as a negated range test so that NaN, which fails both comparisons, also ends in 0.
    // The conversion to int below would be undefined for such values.
    if (!(x > -2147483648.0 && x < 2147483647.0))
        return 0;
    return int(std::round(x));
}

// ---------------------------------------------------------------- image <-> picture

int ToPicture(int v, int imageSize, int pictureSize)
{
    if (pictureSize == imageSize || imageSize <= 0)
        return v;
    // An image of 3 pixels on 10 points has its pixels starting at 0, 3 and 7: 3.33 rounds down
    // and 6.67 rounds up, so cells differ in width by a point.
    return CInt(pictureSize * (double(v) / double(imageSize)));
}

int ToImage(int p, int imageSize, int pictureSize)
{
    if (pictureSize == imageSize || pictureSize <= 0 || imageSize <= 0)
        return p;
    const double r = double(pictureSize) / double(imageSize);
    // Floor rather than truncation, so points before the picture give negative pixels: at ratio 2,
    // point -1 gives pixel -1, not 0.
    int v = int(std::floor(p / r));
    // Only an enlargement has one pixel per point to settle on; in a reduction several pixels can
    // start at the same point, and the plain quotient stands.
    if (r > 1) {
        // The forward mapping rounds each cell's start, so a point near a cell
        // edge may belong to the neighbour the plain quotient names.
        while (ToPicture(v, imageSize, pictureSize) > p)
            --v;
        // With 3 pixels on 10 points, point 3 has the quotient 0.9 and so pixel 0, but pixel 1
        // already starts at 3; this loop moves v up to 1.
        while (ToPicture(v + 1, imageSize, pictureSize) <= p)
            ++v;
    }
    return v;
}

// ---------------------------------------------------------------- picture size and bars

PictureGeometry PictureSize(const imageview::Rect& panel, int imageW, int imageH, int viewType, int HV, int VV)
{
    return imageview::PictureSize(panel, imageW, imageH, viewType, HV, VV);
}

ScrollBars TestScrollBars(int PW, int PH, int BW, int BH, int VW, int HH)
{
    return imageview::TestScrollBars(PW, PH, BW, BH, VW, HH);
}

int ScrollValueFromCrosshair(int c, int panelSize, int maximum)
{
    return imageview::ScrollValueFromCrosshair(c, panelSize, maximum);
}

int PictureOffsetFromBar(int value, int maximum, int extent, int panelSize, int otherBar)
{
    return imageview::PictureOffsetFromBar(value, maximum, extent, panelSize, otherBar);
}

bool CentredLeft(bool hBar, bool vBar, int PL, int PW, int BW, int VW, int* left)
{
    return imageview::CentredLeft(hBar, vBar, PL, PW, BW, VW, left);
}

bool CentredTop(bool hBar, bool vBar, int PT, int PH, int BH, int HH, int* top)
{
    return imageview::CentredTop(hBar, vBar, PT, PH, BH, HH, top);
}

// ---------------------------------------------------------------- scaling

Shifts HalfPixelShifts(int imageW, int imageH, int pictureW, int pictureH)
{
    return imageview::HalfPixelShifts(imageW, imageH, pictureW, pictureH);
}

int AutoScrollStep(int minimum, int maximum, int lineStep)
{
    return imageview::AutoScrollStep(minimum, maximum, lineStep);
}

// ---------------------------------------------------------------- scrolling events

int WheelValue(int value, int delta, int minimum, int maximum)
{
    // Added in 64 bits so that a large delta cannot overflow before the range test.
    const long long t = (long long)value + delta;
    // A step too far is refused whole: value 95 with delta 10 and maximum 100 stays 95, where
    // TimerValue would go to 100.
    return (t >= minimum && t <= maximum) ? int(t) : value;
}

int TimerValue(int value, int step, bool towardsMaximum, int minimum, int maximum)
{
    if (towardsMaximum) {
        const long long t = (long long)value + step;
        return t > maximum ? maximum : int(t);
    }
    const long long t = (long long)value - step;
    return t < minimum ? minimum : int(t);
}

AutoScroll AutoScrollDirection(int current, int x, int y, int PW, int PH, bool hBar, bool vBar, int VW, int HH,
                               int HV, int HMax, int VV, int VMax)
{
    AutoScroll a;
    a.direction = current;
    // The right zone begins 3 pixels inside the bar, or inside the view's edge when no bar shows:
    // width 600 with a 15 pixel bar gives 582.
    const int right = PW - (vBar ? VW : 0) - 3;
    const int bottom = PH - (hBar ? HH : 0) - 3;
    // Out of the current direction's zone: stop.
    const bool out = (current == 1 && x > 3) || (current == 2 && x < right) || (current == 3 && y >= 4)
                     || (current == 4 && y < bottom);
    // The stop comes before the starts below, so one call can leave one direction and enter
    // another; start then overwrites the 0 in timer with 1.
    if (out) {
        a.direction = 0;
        a.timer = 0;
    }
    auto start = [&](int d) {
        a.direction = d;
        a.timer = 1;
    };
    // A start needs a visible bar with room left to move. The vertical tests come last, so in a
    // corner where both axes could scroll, up or down wins over left or right.
    if (hBar) {
        if (x < 4 && HV > 0)
            start(1);
        if (x >= right && HV < HMax)
            start(2);
    }
    if (vBar) {
        if (y < 4 && VV > 0)
            start(3);
        if (y >= bottom && VV < VMax)
            start(4);
    }
    return a;
}

// ---------------------------------------------------------------- marks

Span YPositionLine(int xL, int xR)
{
    Span s;
    // For edges 100 and 200, x1 is 125; the remaining 75 gives 18.75, rounded to 19, so x2 is 181.
    s.x1 = xL + CInt((xR - xL) * 0.25);
    s.x2 = xR - CInt((xR - s.x1) * 0.25);
    return s;
}

int ScanRow(int position, int scanDirection, int imageHeight)
{
    return scanDirection == 2 ? imageHeight - position : position;
}

// ---------------------------------------------------------------- distance tool

std::optional<Distance> DistanceReadouts(int dx, int dy, int unit, int hres, int vres)
{
    Distance d;
    if (unit == 1) {
        d.x = float(dx);
        d.y = float(dy);
        // The factors are widened to double before multiplying, since the square of a long drag
        // could overflow int.
        d.z = float(std::sqrt(double(dx) * dx + double(dy) * dy));
        return d;
    }
    if (unit != 2 && unit != 3)
        return std::nullopt;
    const float f = unit == 2 ? 1.0f : 2.54f;
    const double ff = double(f);
    // Resolutions are at least 1 once an image is loaded; guard the quotient anyway.
    const double h = std::max(1, hres), v = std::max(1, vres);
    // Each axis is divided by its own resolution before the length is taken: 300 pixels at 300 per
    // inch are 1 inch, shown as 2.54 in unit 3.
    const double ix = dx / h, iy = dy / v;
    d.x = float(ff * ix);
    d.y = float(ff * iy);
    d.z = float(ff * std::sqrt(ix * ix + iy * iy));
    d.zShown = hres == vres;
    return d;
}

// ---------------------------------------------------------------- painting

namespace {

// The source rectangle behind a picture region, widened to whole pixels.
QRect SourceOf(const QRect& area, const QSize& raw, const QSize& picture, double kx, double ky)
{
    const int sx0 = std::max(0, int(std::floor(area.left() * kx)));
    const int sy0 = std::max(0, int(std::floor(area.top() * ky)));
    // QRect::right() is the last column inside, hence the + 1 for the far edge. One more source
    // pixel is taken beyond the rounded-up edge, then cut at the image's end.
    const int sx1 = std::min(raw.width(), int(std::ceil((area.right() + 1) * kx)) + 1);
    const int sy1 = std::min(raw.height(), int(std::ceil((area.bottom() + 1) * ky)) + 1);
    (void)picture;
    return QRect(sx0, sy0, std::max(0, sx1 - sx0), std::max(0, sy1 - sy0));
}

// A reduction by more than half on some axis: drawn by averaging.
bool Averages(const QSize& raw, const QSize& picture)
{
    // A raw width of 1000 is averaged at 499 points but not at 500. One axis is enough to choose
    // averaging for both.
    return picture.width() * 2 < raw.width() || picture.height() * 2 < raw.height();
}

// Box-filtered pixels of `area`: each picture pixel is the mean of the raw
// pixels whose cells it covers (at least one).
void AverageInto(QImage& out, const QImage& raw, const QSize& picture, const QRect& area)
{
    const double kx = double(raw.width()) / picture.width();
    const double ky = double(raw.height()) / picture.height();
    const int W = area.width();
    // The column spans are the same for every row, so they are worked out once.
    std::vector<int> x0(W), x1(W);
    for (int i = 0; i < W; ++i) {
        const int px = area.left() + i;
        x0[i] = std::clamp(int(std::floor(px * kx)), 0, raw.width() - 1);
        // The end is at least one past the start, so no span is empty and the divisor n below
        // cannot be 0. For 1000 raw pixels on 300 points, points 0 and 1 cover columns 0 to 2 and
        // 3 to 5.
        x1[i] = std::clamp(int(std::floor((px + 1) * kx)), x0[i] + 1, raw.width());
    }
    std::vector<quint64> sr(W), sg(W), sb(W);
    for (int j = 0; j < area.height(); ++j) {
        const int py = area.top() + j;
        const int y0 = std::clamp(int(std::floor(py * ky)), 0, raw.height() - 1);
        const int y1 = std::clamp(int(std::floor((py + 1) * ky)), y0 + 1, raw.height());
        std::fill(sr.begin(), sr.end(), 0);
        std::fill(sg.begin(), sg.end(), 0);
        std::fill(sb.begin(), sb.end(), 0);
        for (int y = y0; y < y1; ++y) {
            // Rows are read as 32-bit pixels; RenderRegion checks the format of raw before it
            // calls here.
            const QRgb* line = reinterpret_cast<const QRgb*>(raw.constScanLine(y));
            for (int i = 0; i < W; ++i) {
                quint32 r = 0, g = 0, b = 0;
                for (int x = x0[i]; x < x1[i]; ++x) {
                    const QRgb c = line[x];
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
                sr[i] += r;
                sg[i] += g;
                sb[i] += b;
            }
        }
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(j));
        const int rows = y1 - y0;
        for (int i = 0; i < W; ++i) {
            const quint64 n = quint64(rows) * quint64(x1[i] - x0[i]);
            // Adding half of n rounds to the nearest value: a sum of 10 over 4 pixels gives 3, not
            // 2.
            dst[i] = qRgb(int((sr[i] + n / 2) / n), int((sg[i] + n / 2) / n), int((sb[i] + n / 2) / n));
        }
    }
}

// Draws the raw pixels behind `area` into p, scaled by the painter.
void DrawScaled(QPainter& p, const QImage& raw, const QSize& picture, const QRect& area, const QPoint& at)
{
    const double kx = double(raw.width()) / picture.width();
    const double ky = double(raw.height()) / picture.height();
    const QRect s = SourceOf(area, raw.size(), picture, kx, ky);
    if (s.isEmpty())
        return;
    // The source was widened to whole pixels, so the target grows with it and may begin outside
    // the region. At double size, region column 3 lies in pixel 1, which is drawn from -1; the
    // caller's clip cuts the excess.
    const QRectF target(s.left() / kx - area.left() + at.x(), s.top() / ky - area.top() + at.y(), s.width() / kx,
                        s.height() / ky);
    // Enlarged pixels stay sharp; a mild reduction is filtered.
    p.setRenderHint(QPainter::SmoothPixmapTransform, kx > 1.0 || ky > 1.0);
    p.drawImage(target, raw, QRectF(s));
}

} // namespace

bool RenderRegion(QImage& out, const QImage& raw, const QSize& picture, const QRect& region)
{
    const QRect area = region.intersected(QRect(QPoint(0, 0), picture));
    if (area.isEmpty() || raw.isNull())
        return false;
    if (out.size() != area.size() || out.format() != QImage::Format_RGB32) {
        // The old pixels are released before the new ones are allocated, so both are never held at
        // once.
        out = QImage();
        out = QImage(area.size(), QImage::Format_RGB32);
        if (out.isNull())
            return false;
    }
    // Averaging reads raw memory as RGB32, so any other format is left to the painter.
    if (Averages(raw.size(), picture) && raw.format() == QImage::Format_RGB32) {
        AverageInto(out, raw, picture, area);
        return true;
    }
    // A fresh image has undefined pixels and a reused one still holds the last drawing; white also
    // shows through transparent raw pixels.
    out.fill(Qt::white);
    QPainter p(&out);
    p.setClipRect(QRect(QPoint(0, 0), area.size()));
    DrawScaled(p, raw, picture, area, QPoint(0, 0));
    return true;
}

void PaintRegion(QPainter& p, const QImage& raw, const QSize& picture, const QRect& region)
{
    const QRect area = region.intersected(QRect(QPoint(0, 0), picture));
    if (area.isEmpty() || raw.isNull())
        return;
    // Keeps the clip and the smoothing hint set here from leaking into the caller's painter.
    p.save();
    p.setClipRect(area);
    if (Averages(raw.size(), picture)) {
        QImage part;
        if (RenderRegion(part, raw, picture, area))
            p.drawImage(area.topLeft(), part);
    } else {
        DrawScaled(p, raw, picture, area, area.topLeft());
    }
    p.restore();
}

void FillMagnifier(QImage& box, const QImage& raw, int left, int top)
{
    if (box.isNull())
        return;
    box.fill(Qt::transparent);
    // Pixels are copied as bytes without conversion, so both images need 4 bytes a pixel;
    // otherwise the box stays transparent.
    if (raw.isNull() || raw.depth() != 32 || box.depth() != 32)
        return;
    // The copied block is the overlap of box and image. With left at -5 and a box 190 wide, image
    // columns 0 to 184 land in box columns 5 to 189.
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(raw.width(), left + box.width());
    const int y1 = std::min(raw.height(), top + box.height());
    if (x1 <= x0 || y1 <= y0)
        return;
    const size_t bytes = size_t(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y)
        std::memcpy(box.scanLine(y - top) + size_t(x0 - left) * 4, raw.constScanLine(y) + size_t(x0) * 4, bytes);
}

} // namespace gelview
