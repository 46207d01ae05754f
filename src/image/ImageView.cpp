// View geometry and the region-only view picture.
#include "image/ImageView.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace imageview {

// Sizes the picture for view mode v: 1, 2, 4 and 8 multiply the panel's limiting side and derive
// the other from the image's proportions, 100 keeps the image's own size. IW and IH must not be
// zero, since both ratios divide by them.
PictureGeometry PictureSize(const Rect& panel, int IW, int IH, int v, int HV, int VV)
{
    PictureGeometry g;
    const int PL = panel.left, PT = panel.top, PW = panel.width, PH = panel.height;
    // The height the picture takes at the panel's full width. A panel of 400 x 300 and an image of
    // 800 x 400 need 200, so width is the limiting side (priority 1); v = 2 then gives 800 x 400.
    const int need = R(PW * (double(IH) / double(IW)));
    g.priority = need <= PH ? 1 : 2;
    if (v == 1 || v == 2 || v == 4 || v == 8) {
        if (g.priority == 1) {
            g.width = PW * v;
            g.height = R((v * PW) * (double(IH) / double(IW)));
            g.left = PL - HV;
            // A picture shorter than the panel is centred; otherwise its top is moved up by VV.
            g.top = PH - g.height > 0 ? PT + R((PH - g.height) * 0.5) : PT - VV;
        } else {
            g.width = R((v * PH) * (double(IW) / double(IH)));
            g.height = PH * v;
            g.left = PW - g.width > 0 ? PL + R((PW - g.width) * 0.5) : PL - HV;
            g.top = PT - VV;
        }
    } else if (v == 100) {
        g.width = IW;
        g.height = IH;
        g.left = PW - g.width > 0 ? PL + R((PW - g.width) * 0.5) : PL - HV;
        g.top = PH - g.height > 0 ? PT + R((PH - g.height) * 0.5) : PT - VV;
    } else {
        // For another v only priority has been filled in, and changed is not set.
        return g;
    }
    g.changed = true;
    g.maxH = g.width - 1;
    g.maxV = g.height - 1;
    return g;
}

// Gives half the enlargement ratio for each enlarged axis, in view pixels. The axes round
// differently: x takes the floor, y takes the ceiling unless r equals R(r). Half of 2.5 is 1.25,
// which is 1 by floor and 2 by ceiling.
Shifts HalfPixelShifts(int IW, int IH, int viewW, int viewH)
{
    Shifts s;
    if (IW < viewW)
        s.x = int(std::floor(double(viewW) / IW * 0.5));
    if (IH < viewH) {
        const double r = double(viewH) / IH;
        s.y = r == R(r) ? int(std::floor(r * 0.5)) : int(std::ceil(r * 0.5));
    }
    return s;
}

int ImageToView(int pos, int imageSize, int viewSize, int shift)
{
    // Equal sizes need no scaling, and an image size of 0 must not reach the division below.
    if (viewSize == imageSize || imageSize <= 0)
        return pos + shift;
    return R(viewSize * (double(pos) / imageSize)) + shift;
}

// Reverses ImageToView, so the shift, which is in view pixels, comes off before scaling. In a
// reduced view several image positions share one view position, so a round trip need not return
// the starting value.
int ViewToImage(int pos, int imageSize, int viewSize, int shift)
{
    if (viewSize == imageSize || viewSize <= 0)
        return pos - shift;
    return R((pos - shift) * (double(imageSize) / viewSize));
}

int AutoScrollStep(int minimum, int maximum, int lineStep)
{
    const int span = maximum - minimum;
    const int n = lineStep != 0 ? R(double(span) / lineStep) : 0;
    // A range longer than 100 line steps is crossed in hundredths instead. A span of 5000 with
    // lineStep 10 is 500 steps, so the step becomes 50; a span of 500 keeps 10. The final max
    // keeps a zero step from stalling the scroll.
    const int step = n > 100 ? std::abs(R(span / 100.0)) : lineStep;
    return std::max(1, step);
}

ScrollBars TestScrollBars(int PW, int PH, int BW, int BH, int VW, int HH)
{
    ScrollBars s;
    s.horizontal = PW < BW;
    s.vertical = PH < BH;
    // Each bar takes room from the other axis, so one can force the other. With PW = 100, BW = 95
    // and VW = 10, a vertical bar leaves 90 and the horizontal one appears. One pass is enough,
    // because a bar added here finds the other already on.
    if (s.vertical && PW - VW < BW)
        s.horizontal = true;
    if (s.horizontal && PH - HH < BH)
        s.vertical = true;
    s.horizontalWidth = s.vertical ? PW - VW : PW;
    s.verticalHeight = s.horizontal ? PH - HH : PH;
    return s;
}

int ScrollValueFromCrosshair(int crosshair, int panelSize, int maximum)
{
    // Aims to put the crosshair in the middle of the panel, then clamps to the bar's range:
    // crosshair 500, panel 200 and maximum 350 give 400, cut to 350.
    int v = crosshair - R(panelSize * 0.5);
    if (v < 0)
        v = 0;
    if (v > maximum)
        v = maximum;
    return v;
}

int PictureOffsetFromBar(int value, int maximum, int extent, int panelSize, int otherBar)
{
    // A bar of one position has nowhere to go: the picture stays at its edge.
    if (maximum <= 0)
        return 0;
    // Divided as double, since an integer division would give 0 for every value below maximum.
    // With extent 1000, panel 400 and otherBar 20 the room is 620, so half way along the bar the
    // offset is -310.
    const double r = double(value) / maximum;
    const int room = extent - panelSize + otherBar;
    return 0 - int(room * r);
}

// Centres only when there is no horizontal bar; otherwise it returns false and leaves *left
// untouched. A vertical bar narrows the room by VW: PW = 400, BW = 300, PL = 0 give 50, or 40 with
// VW = 20.
bool CentredLeft(bool hBar, bool vBar, int PL, int PW, int BW, int VW, int* left)
{
    if (!hBar && !vBar) {
        *left = int((PW - BW) * 0.5 + PL);
        return true;
    }
    if (!hBar && vBar) {
        *left = int((PW - BW - VW) * 0.5 + PL);
        return true;
    }
    return false;
}

// The same rule as CentredLeft with the bars' roles swapped: a vertical bar rules centring out, a
// horizontal one takes HH from the room.
bool CentredTop(bool hBar, bool vBar, int PT, int PH, int BH, int HH, int* top)
{
    if (!hBar && !vBar) {
        *top = int((PH - BH) * 0.5 + PT);
        return true;
    }
    if (!vBar && hBar) {
        *top = int((PH - BH - HH) * 0.5 + PT);
        return true;
    }
    return false;
}

int SymbolBoxSize(int S, int viewSize, int imageSize)
{
    // Without an image there is no scale: the box keeps its own size.
    if (viewSize == imageSize || imageSize <= 0)
        return 2 * S + 1;
    // The 1 for the centre pixel is added after scaling, so it is not enlarged: S = 4 gives 9
    // unscaled and 17 at double size.
    return R(viewSize * ((2.0 * S) / imageSize)) + 1;
}

// ---- ViewPicture ------------------------------------------------------------

void ViewPicture::create(const QSize& size)
{
    // Must come before the assignment, because release resets size_.
    release();
    size_ = size;
}

void ViewPicture::release()
{
    size_ = QSize();
    clear();
}

// Empties the picture but keeps size_, so drawing can start again without create.
void ViewPicture::clear()
{
    raw_ = nullptr;
    marks_.clear();
    batches_.clear();
    reduced_ = QImage();
    reducedKey_ = 0;
}

void ViewPicture::drawImage(const QImage* raw)
{
    // The opaque image covers everything drawn before it.
    marks_.clear();
    // Batch marks hold indexes into batches_, so the two lists have to be emptied together.
    batches_.clear();
    // Only the pointer is kept: the raw image must stay alive while this picture can still be
    // painted. The reduced copy is not dropped here, so drawing the same image again can reuse it.
    raw_ = (raw && !raw->isNull()) ? raw : nullptr;
}

void ViewPicture::fillRect(const QRect& r, const QColor& c)
{
    marks_.push_back({Mark::Rect, r, {}, {}, c, c, 1});
}

void ViewPicture::fillEllipse(const QRect& r, const QColor& pen, const QColor& brush)
{
    marks_.push_back({Mark::Ellipse, r, {}, {}, pen, brush, 1});
}

void ViewPicture::drawLine(const QPoint& a, const QPoint& b, const QColor& c, int width)
{
    // normalized allows the end points in either order, and the margin covers the pen's thickness,
    // so paint does not skip a line whose edge reaches the region.
    const QRect box = QRect(a, b).normalized().adjusted(-width, -width, width, width);
    marks_.push_back({Mark::Line, box, a, b, c, c, width});
}

void ViewPicture::addPointBatch(std::vector<QPoint>&& at, const QColor& c, int size, int shift)
{
    if (at.empty() || size < 1)
        return;
    QRect box;
    int x0 = at.front().x(), x1 = x0, y0 = at.front().y(), y1 = y0;
    for (const QPoint& q : at) {
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    // Covers every symbol, each starting shift pixels left of and above its point: x from 10 to 20
    // with size 5 and shift 2 spans 8..22. paint skips the whole batch by this box.
    box = QRect(QPoint(x0 - shift, y0 - shift), QPoint(x1 - shift + size - 1, y1 - shift + size - 1));
    Batch b;
    b.colour = c;
    b.size = size;
    b.shift = shift;
    // The setting is stored with the batch, whereas single lines and ellipses take the one in
    // force when they are painted.
    b.antialias = antialias_;
    b.at = std::move(at);
    batches_.push_back(std::move(b));
    // For a batch mark the width field holds the index into batches_, not a pen width.
    marks_.push_back({Mark::Batch, box, {}, {}, c, c, int(batches_.size()) - 1});
}

void ViewPicture::addPoint(const QPoint& at, const QColor& c, int size, int shift)
{
    if (size < 1)
        return;
    // A point joins only the very last mark, and only if its look is identical. Joining an earlier
    // batch would paint it beneath marks that were added before it.
    if (!marks_.empty() && marks_.back().kind == Mark::Batch) {
        Mark& m = marks_.back();
        Batch& b = batches_[size_t(m.width)];
        if (!b.bars && b.colour == c && b.size == size && b.shift == shift && b.antialias == antialias_) {
            b.at.push_back(at);
            // The box has to grow with the batch, or paint would skip the new point.
            m.box = m.box.united(QRect(at.x() - shift, at.y() - shift, size, size));
            return;
        }
    }
    addPointBatch({at}, c, size, shift);
}

void ViewPicture::addBarBatch(std::vector<QPoint>&& at, int footY, const QColor& c)
{
    if (at.empty())
        return;
    int x0 = at.front().x(), x1 = x0, y0 = footY, y1 = footY;
    for (const QPoint& q : at) {
        x0 = std::min(x0, q.x());
        x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y());
        y1 = std::max(y1, q.y());
    }
    Batch b;
    b.bars = true;
    b.colour = c;
    b.footY = footY;
    b.antialias = antialias_;
    b.at = std::move(at);
    batches_.push_back(std::move(b));
    // One pixel of margin leaves room for the pen and its smoothed edges.
    marks_.push_back({Mark::Batch, QRect(QPoint(x0 - 1, y0 - 1), QPoint(x1 + 1, y1 + 1)), {}, {}, c, c,
                      int(batches_.size()) - 1});
}

void ViewPicture::paintBatch(QPainter& p, const Batch& b, const QRect& area) const
{
    // Only the marks that reach the area, handed to the painter in one call.
    if (b.bars) {
        QVector<QLine> lines;
        for (const QPoint& q : b.at) {
            if (q.x() < area.left() - 1 || q.x() > area.right() + 1)
                continue;
            // A bar may run up or down from its point to footY, so both ends are ordered before
            // the test.
            if (std::max(q.y(), b.footY) < area.top() - 1 || std::min(q.y(), b.footY) > area.bottom() + 1)
                continue;
            lines.append(QLine(q.x(), q.y(), q.x(), b.footY));
        }
        p.setRenderHint(QPainter::Antialiasing, b.antialias);
        p.setPen(QPen(b.colour, 1));
        p.drawLines(lines);
        return;
    }
    // The test below looks at the point, not at its symbol, so the area is widened by a full
    // symbol size. With a shift from 0 to size no visible symbol is lost, and the clip set in
    // paint cuts off any excess.
    const QRect reach = area.adjusted(-b.size, -b.size, b.size, b.size);
    if (b.size == 1) {
        QPolygon dots;
        for (const QPoint& q : b.at)
            if (reach.contains(q))
                dots.append(q);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(b.colour, 1));
        p.drawPoints(dots);
        return;
    }
    // One disc drawn once, then placed at every position.
    QImage disc(b.size, b.size, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter d(&disc);
        d.setRenderHint(QPainter::Antialiasing, b.antialias);
        d.setPen(Qt::NoPen);
        d.setBrush(b.colour);
        d.drawEllipse(QRect(0, 0, b.size, b.size));
    }
    for (const QPoint& q : b.at)
        if (reach.contains(q))
            p.drawImage(q.x() - b.shift, q.y() - b.shift, disc);
}

void ViewPicture::paint(QPainter& p, const QRect& region) const
{
    const QRect area = region.intersected(QRect(QPoint(0, 0), size_));
    if (area.isEmpty())
        return;
    p.save();
    // Set before any drawing, so marks that cross the edge leave the pixels outside the region
    // alone. The restore at the end undoes it.
    p.setClipRect(area);
    if (raw_ && reduces()) {
        // One pixel of the reduced copy per view pixel: no scaling while painting.
        const QImage& copy = reducedCopy();
        p.drawImage(area.topLeft(), copy, area);
    } else if (raw_) {
        // Only the raw pixels behind `area`: the source rectangle is area scaled
        // back to the image, widened by a pixel so partly covered pixels show.
        const double kx = double(raw_->width()) / size_.width();
        const double ky = double(raw_->height()) / size_.height();
        // With 100 raw columns shown on 400, kx is 0.25; area columns 10..29 take raw columns 2..8
        // and a target from 8 to 36. The target comes from whole raw pixels, not from area, so
        // regions painted separately line up.
        const int sx0 = std::max(0, int(std::floor(area.left() * kx)));
        const int sy0 = std::max(0, int(std::floor(area.top() * ky)));
        const int sx1 = std::min(raw_->width(), int(std::ceil((area.right() + 1) * kx)) + 1);
        const int sy1 = std::min(raw_->height(), int(std::ceil((area.bottom() + 1) * ky)) + 1);
        const QRectF source(sx0, sy0, sx1 - sx0, sy1 - sy0);
        const QRectF target(sx0 / kx, sy0 / ky, (sx1 - sx0) / kx, (sy1 - sy0) / ky);
        // Enlarged pixels stay sharp.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(target, *raw_, source);
    }
    p.setRenderHint(QPainter::Antialiasing, antialias_);
    for (const Mark& m : marks_) {
        if (!m.box.intersects(area))
            continue;
        switch (m.kind) {
        case Mark::Rect:
            p.fillRect(m.box, m.brush);
            break;
        case Mark::Ellipse:
            p.setPen(m.pen);
            p.setBrush(m.brush);
            p.drawEllipse(m.box);
            break;
        case Mark::Line:
            p.setPen(QPen(m.pen, m.width));
            p.drawLine(m.a, m.b);
            break;
        case Mark::Batch:
            paintBatch(p, batches_[size_t(m.width)], area);
            // paintBatch may have changed this hint, and the marks that follow rely on it.
            p.setRenderHint(QPainter::Antialiasing, antialias_);
            break;
        }
    }
    p.restore();
}

bool ViewPicture::reduces() const
{
    // One smaller axis is enough, so a picture reduced in width but enlarged in height also goes
    // through the smooth copy.
    return raw_ && !size_.isEmpty() && (size_.width() < raw_->width() || size_.height() < raw_->height());
}

const QImage& ViewPicture::reducedCopy() const
{
    if (!reduces()) {
        reduced_ = QImage();
        reducedKey_ = 0;
        return reduced_;
    }
    // cacheKey changes when the raw image's pixels are modified, so an edit in place also renews
    // the copy. The scaling is otherwise done once per size, not at each paint.
    if (reduced_.size() != size_ || reducedKey_ != raw_->cacheKey()) {
        // Qt's smooth reduction averages every source pixel under a view pixel.
        reduced_ = raw_->scaled(size_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        reducedKey_ = raw_->cacheKey();
    }
    return reduced_;
}

QImage ViewPicture::render(const QRect& region) const
{
    QImage out(region.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // paint works in view coordinates, so the region's corner is moved to the origin of out. Parts
    // of the region outside the picture stay transparent.
    p.translate(-region.topLeft());
    paint(p, region);
    // The painter must let go of out before it is returned.
    p.end();
    return out;
}

} // namespace imageview
