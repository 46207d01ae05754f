// Painting the shape records of the gel picture.
#include "gel/GelShapes.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/Controls.h"
#include "widgets/TextFit.h"

namespace {

qreal deviceRatio(const QPainter& g)
{
    return g.device() ? g.device()->devicePixelRatioF() : 1.0;
}

// Everywhere, for a painter that tells nothing of its device.
const QRect kEverywhere(QPoint(-(1 << 29), -(1 << 29)), QPoint(1 << 29, 1 << 29));

// The same words, known by their data without reading them; another string of the same
// words is read once, and kept shares it from then on.
bool sameText(QString& kept, const QString& text)
{
    if (kept.constData() == text.constData() && kept.size() == text.size())
        return true;
    if (kept != text)
        return false;
    kept = text;
    return true;
}

// What label s's text allows (textfit::JudgeStart), judged once for the string it holds and
// its size: a label's whole name is read to judge it.
const textfit::StartRule& ruleOf(const GelShape& s)
{
    GelShape::Judged& j = s.judged;
    if (j.points != s.fontPoints || j.text.constData() != s.text.constData() || j.text.size() != s.text.size())
        j = {textfit::JudgeStart(s.text, controlFont(s.fontPoints)), s.text, s.fontPoints};
    return j.rule;
}

// The label's text in rect as the whole text draws it there, drawn only as far as reach
// (from the label's left) where that gives the same pixels (textfit::StartToDraw): a long
// label lays out what can show, not all it holds.
void drawLabelText(QPainter& p, const GelShape& s, const QRect& rect, int reach)
{
    const QFont font = controlFont(s.fontPoints);
    p.setPen(s.textColour);
    p.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (s.text.size() <= textfit::kWholeChars) {
        p.drawText(rect, flags, s.text);
        return;
    }
    const QFontMetricsF fm(font);
    p.drawText(rect, flags, textfit::StartToDraw(s.text, ruleOf(s), fm, reach, textfit::Drawn::InARect));
}

// Whether label s's picture no longer shows it (whatever part it holds).
bool cacheStale(const GelShape& s, qreal ratio)
{
    // Plain fields compared, not the picture asked: this runs for thousands of labels.
    GelShape::Picture& p = s.painted;
    return p.pixmap.isNull() || p.size.width() != s.width || p.size.height() != s.height || p.ratio != ratio
           || p.textColour != s.textColour || p.backColour != s.backColour || p.points != s.fontPoints
           || !sameText(p.text, s.text);
}

void keepPicture(const GelShape& s, qreal ratio, const QPixmap& pic, const QRect& part,
                 const std::array<qint64, 6>& place = {})
{
    s.painted = {pic, s.text, s.textColour, s.backColour, s.fontPoints, s.rect().size(), ratio, part, place};
}

// The parts of the picture a paint may touch: the device's extent narrowed to what the paint
// renews, in the painter's own coordinates and on the device's pixels (where the painter's
// device transform ends), and on those pixels the device's extent narrowed to what shows of
// a widget.
struct Areas {
    QRect paint, paintPixels, shownPixels;
};

// How the raster engine lays a picture of `size` pixels, each 1/ratio picture pixels,
// blitted from picture position `at` under x' = at * m + d, on one axis of the device
// clipped to clipFrom..clipTo: the device pixels it covers and the picture pixel each one
// shows. A picture past the reach of the engine's fixed-point scaler (exceeds) is laid by
// pixel centres. Others go through the scaler: its step is cut from the ratio of the
// picture's size to its extent on the device, which at a fractional ratio falls a hair
// either side of one (below, a pixel is shown twice where the step's shortfall adds up to a
// pixel); the extent is rounded as QRectF::toRect rounds, and half a pixel goes down or up
// with that hair. The same picture therefore lands on pixels its place alone does not tell.
struct Blit {
    int from = 0, to = 0;
    bool scaled = false;
    int origin = 0;      // laid by centres: the device pixel of the picture's first
    quint32 base = 0;    // scaled: the scaler's place at `from` and its step, in 1/65536
    int step = 0x10000;
    int pixel(int x) const
    {
        return scaled ? int((base + quint32(x - from) * quint32(step)) >> 16) : x - origin;
    }
};
Blit blitAxis(qreal at, qreal m, qreal d, int size, qreal ratio, int clipFrom, int clipTo, bool exceeds)
{
    const qreal a = at * m + d;
    Blit b;
    if (exceeds) {
        b.origin = int(std::floor(a + 0.5));
        b.from = std::max(b.origin, clipFrom);
        b.to = std::min(b.origin + size, clipTo);
        return b;
    }
    b.scaled = true;
    const qreal extent = (at + size / ratio) * m + d - a;
    const qreal scale = size / extent;
    b.step = int(0x10000 * scale);
    const int first = qRound(a);
    b.from = std::max(first, clipFrom);
    b.to = std::min(first + qRound(extent + (a - first) / 2), clipTo);
    b.base = quint32(qCeil((b.from + 0.5 - a) * scale * 65536) - 1);
    if (b.to > b.from && b.pixel(b.to - 1) >= size)
        --b.to;
    return b;
}

// Whether the engine's laying of a picture blitted from device position `start` over `span`
// device pixels depends on the picture's size beyond where it ends (Blit): only where start
// falls halfway between two pixels or a hair short of it, where the scaler's hair decides.
bool nearHalf(qreal start, int span)
{
    qreal below = 0.5 - (start - std::floor(start));
    if (below < 0)
        below += 1;
    return below <= (span + 2) / 65536.0 || below > 1 - 1e-6;
}

// The width in device pixels of label s's whole picture as it was made before its width was
// bounded, as far as the engine's laying of it depends on it: exactly below 0x8000 pixels,
// some width past that above. A label sized short of its whole text is measured for it,
// no further than that, once for its text.
int wholePictureWidth(const GelShape& s, qreal ratio)
{
    const auto pixels = [&](int width) { return (QSizeF(width, s.height) * ratio).toSize().width(); };
    if (s.sized.width != s.width || s.sized.reach == kWholeText || pixels(s.width) > 0x7fff)
        return pixels(s.width);
    const int limit = int(std::ceil(0x8000 / ratio)) + 2;
    GelShape::WholeUpTo& w = s.wholeUpTo;
    if (w.text.constData() != s.text.constData() || w.text.size() != s.text.size() || w.points != s.fontPoints
        || w.limit < limit) {
        const qreal advance = textfit::BoundedAdvance(s.text, QFontMetricsF(controlFont(s.fontPoints)), limit);
        w = {advance < limit ? int(std::ceil(advance)) + s.sized.pad : kWholeText, s.text, s.fontPoints, limit};
    }
    return w.width == kWholeText ? 0x8000 : pixels(w.width);
}

// A long opaque label: the pixels its whole picture, blitted at its place as it always was,
// puts on the device, from a kept picture of the device pixels it shows on. The whole
// picture's pixels are drawn as the whole draws them (the transform moved by whole device
// pixels only) and laid as the engine lays the whole (Blit), so that any part repainted
// gives the pixels of the whole; the kept picture is reused while what is asked lies in it.
void paintLongLabel(QPainter& g, const GelShape& s, qreal ratio, const Areas& area)
{
    const QTransform t = g.deviceTransform();
    const QSize whole = (QSizeF(s.rect().size()) * ratio).toSize();
    const QRect clip = area.shownPixels;
    const int wholeWidth = nearHalf(s.left * t.m11() + t.dx(), clip.width())
                               ? std::max(whole.width(), wholePictureWidth(s, ratio))
                               : whole.width();
    const bool exceeds = wholeWidth > 0x7fff || whole.height() > 0x7fff;
    const Blit x = blitAxis(s.left, t.m11(), t.dx(), wholeWidth, ratio, clip.left(), clip.right() + 1, exceeds);
    const Blit y = blitAxis(s.top, t.m22(), t.dy(), whole.height(), ratio, clip.top(), clip.bottom() + 1, exceeds);
    if (x.to <= x.from || y.to <= y.from)
        return;
    const QRect footprint(QPoint(x.from, y.from), QPoint(x.to - 1, y.to - 1));
    const QRect want = footprint & area.paintPixels;
    if (want.isEmpty())
        return;
    // Where the whole picture's pixels lay: the same at each device pixel when these are.
    const auto key = [](const Blit& b) { return b.scaled ? qint64(b.base) - qint64(b.from) * b.step : -b.origin; };
    const std::array<qint64, 6> place{x.scaled, key(x), x.step, y.scaled, key(y), y.step};
    if (cacheStale(s, ratio) || s.painted.place != place || !s.painted.part.contains(want)) {
        // All of the label that shows, so that a repaint of another part of it is blitted
        // from the same picture.
        const QRect part = want | (footprint & area.shownPixels);
        // The whole picture's pixels it shows, its whole height and two ems before: a
        // glyph is placed on whole pixels by truncating its place, which moves one starting
        // before a picture's edge by a pixel, so they are drawn where no glyph reaching
        // them starts.
        const int first = x.pixel(part.left()), last = std::min(x.pixel(part.right()), whole.width() - 1);
        const QRect span(QPoint(std::max(0, first - int(std::ceil(2 * s.fontPoints * ratio))), 0),
                         QPoint(last, whole.height() - 1));
        QPixmap pic(span.size());
        pic.fill(s.backColour);
        QPainter p(&pic);
        p.setWorldTransform(QTransform(ratio, 0, 0, ratio, -span.left(), 0));
        drawLabelText(p, s, QRect(QPoint(0, 0), s.rect().size()), int(std::ceil((span.right() + 1) / ratio)));
        p.end();
        if (x.pixel(part.right()) - first == part.width() - 1
            && y.pixel(part.bottom()) - y.pixel(part.top()) == part.height() - 1) {
            // The whole picture's pixels land one a device pixel: the part that shows, cut out.
            pic = pic.copy(QRect(QPoint(first - span.left(), y.pixel(part.top())), part.size()));
        } else {
            // Some pixel of the whole picture lands on two device pixels: laid pixel by pixel
            // as the engine lays them.
            const QImage from = pic.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImage laid(part.size(), QImage::Format_ARGB32_Premultiplied);
            laid.fill(s.backColour);
            for (int row = part.top(); row <= part.bottom(); ++row) {
                const int r = y.pixel(row);
                if (r < 0 || r >= from.height())
                    continue;
                const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(r));
                auto* out = reinterpret_cast<QRgb*>(laid.scanLine(row - part.top()));
                for (int col = part.left(); col <= part.right(); ++col) {
                    const int c = x.pixel(col) - span.left();
                    if (c >= 0 && c < from.width())
                        out[col - part.left()] = in[c];
                }
            }
            pic = QPixmap::fromImage(laid);
        }
        pic.setDevicePixelRatio(ratio);
        keepPicture(s, ratio, pic, part, place);
    }
    // On whole device pixels, one a pixel.
    const QPointF at((want.left() - t.dx()) / t.m11(), (want.top() - t.dy()) / t.m22());
    g.drawPixmap(QRectF(at, QSizeF(want.size()) / ratio), s.painted.pixmap,
                 QRectF(want.translated(-s.painted.part.topLeft())));
}

// The label's text over its back, drawn on the device itself.
void paintLabelHere(QPainter& g, const GelShape& s, const Areas& area)
{
    g.fillRect(s.rect(), s.backColour);
    // A label of no width clips nothing: its text reaches as far as the area does.
    const QRect seen = s.rect() & area.paint;
    const int reach = s.width <= 0 ? area.paint.right() + 1 - s.left : seen.isEmpty() ? 0 : seen.right() + 1 - s.left;
    drawLabelText(g, s, s.rect(), reach);
    if (s.borderWidth > 0) {
        g.setPen(QPen(s.border, s.borderWidth));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1)));
    }
}

// One shape, leaving the painter's pen, brush and font changed; ratio is the painter's
// device pixels per picture pixel.
void paintOne(QPainter& g, const GelShape& s, qreal ratio, const Areas& area)
{
    switch (s.kind) {
    case GelShape::Kind::Line:
        g.setPen(QPen(s.border, s.borderWidth));
        g.drawLine(s.x1, s.y1, s.x2, s.y2);
        break;
    case GelShape::Kind::Rectangle:
    case GelShape::Kind::Oval: {
        g.setBrush(s.transparentFill ? QBrush(Qt::NoBrush) : QBrush(s.fill));
        g.setPen(s.borderWidth > 0 ? QPen(s.border, s.borderWidth) : QPen(Qt::NoPen));
        const QRect r(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1));
        if (s.kind == GelShape::Kind::Oval)
            g.drawEllipse(r);
        else
            g.drawRect(r);
        break;
    }
    case GelShape::Kind::Label: {
        if (s.backColour.alpha() != 255 || s.width <= 0 || s.height <= 0) {
            paintLabelHere(g, s, area);
            break;
        }
        if (s.text.size() > textfit::kWholeChars) {
            const QTransform t = g.deviceTransform();
            // A painter that turns or stretches has no whole pixels to keep.
            if (t.type() <= QTransform::TxScale && std::abs(t.m11() - ratio) < 1e-9
                && std::abs(t.m22() - ratio) < 1e-9)
                paintLongLabel(g, s, ratio, area);
            else
                paintLabelHere(g, s, area);
            break;
        }
        // A short label is kept whole, as it always was.
        const QRect all(0, 0, s.width, s.height);
        if (cacheStale(s, ratio) || s.painted.part != all) {
            QPixmap pic((QSizeF(s.rect().size()) * ratio).toSize());
            pic.setDevicePixelRatio(ratio);
            pic.fill(s.backColour);
            QPainter p(&pic);
            drawLabelText(p, s, all, s.width);
            p.end();
            keepPicture(s, ratio, pic, all);
        }
        g.drawPixmap(s.left, s.top, s.painted.pixmap);
        break;
    }
    }
}

// What this paint renews, in the painter's own coordinates and on the device's pixels;
// null when the painter gives no bound or none that maps (everything is then painted).
struct Renewed {
    QRect part, pixels;
};
Renewed renewedPart(QPainter& g)
{
    const QPaintEngine* engine = g.paintEngine();
    if (!engine)
        return {};
    const QRegion device = engine->systemClip();
    if (device.isEmpty())
        return {};
    bool invertible = false;
    const QTransform toLogical = g.deviceTransform().inverted(&invertible);
    if (!invertible)
        return {};
    Renewed out{toLogical.mapRect(device.boundingRect()).adjusted(-1, -1, 1, 1), device.boundingRect()};
    if (g.hasClipping()) {
        const QRectF clip = g.clipBoundingRect();
        out.part &= clip.toAlignedRect().adjusted(-1, -1, 1, 1);
        out.pixels &= g.deviceTransform().mapRect(clip).toAlignedRect();
    }
    return out.part.isEmpty() ? Renewed{} : out;
}

// The parts of the picture a paint can touch.
Areas paintedAreas(const QPainter& g, const Renewed& renewed)
{
    Areas out{kEverywhere, kEverywhere, kEverywhere};
    if (const QPaintDevice* d = g.device()) {
        bool invertible = false;
        const QTransform toLogical = g.combinedTransform().inverted(&invertible);
        // The device's extent is given in its pixels for an image or a pixmap, in its own
        // pixels for a widget; the painter's combined transform ends in the former, its
        // device transform where the paint lands (a widget's window, another device it is
        // rendered to).
        const bool widget = d->devType() == QInternal::Widget;
        const qreal scale = widget ? d->devicePixelRatioF() : 1.0;
        const QTransform toPixels = toLogical * g.deviceTransform();
        auto pixels = [&](const QRect& r) { return QRectF(QPointF(r.topLeft()) * scale, QSizeF(r.size()) * scale); };
        if (invertible) {
            const QRectF extent = pixels(QRect(0, 0, d->width(), d->height()));
            out.paint = toLogical.mapRect(extent).toAlignedRect();
            out.paintPixels = out.shownPixels = toPixels.mapRect(extent).toAlignedRect();
            // A widget not on the screen shows nothing: all of it is then what a paint of it
            // (its picture taken) can show.
            const QRect visible = widget ? static_cast<const QWidget*>(d)->visibleRegion().boundingRect() : QRect();
            if (!visible.isEmpty())
                out.shownPixels &= toPixels.mapRect(pixels(visible)).toAlignedRect();
        }
    }
    if (!renewed.part.isNull()) {
        out.paint &= renewed.part;
        out.paintPixels &= renewed.pixels;
    }
    return out;
}

} // namespace

void PaintGelShape(QPainter& g, const GelShape& s)
{
    if (!s.visible)
        return;
    g.save();
    paintOne(g, s, deviceRatio(g), paintedAreas(g, renewedPart(g)));
    g.restore();
}

QRect GelShapeBounds(const GelShape& s)
{
    const int grow = std::max(1, s.borderWidth) + 1;
    if (s.kind == GelShape::Kind::Line)
        return QRect(QPoint(std::min(s.x1, s.x2), std::min(s.y1, s.y2)),
                     QPoint(std::max(s.x1, s.x2), std::max(s.y1, s.y2)))
            .adjusted(-grow, -grow, grow, grow);
    return QRect(s.left, s.top, std::max(1, s.width), std::max(1, s.height)).adjusted(-grow, -grow, grow, grow);
}

void PaintGelShapes(QPainter& g, const std::vector<GelShape>& set)
{
    const Renewed renewed = renewedPart(g);
    const QRect part = renewed.part;
    const Areas area = paintedAreas(g, renewed);
    const qreal ratio = deviceRatio(g);
    g.save();
    // Runs of outlines in one look go to the painter as one list: the same drawing
    // as one call each, without the cost of a call per box.
    std::vector<QRect> run;
    const GelShape* look = nullptr;
    auto flush = [&] {
        if (run.empty())
            return;
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(look->border, look->borderWidth));
        g.drawRects(run.data(), int(run.size()));
        run.clear();
    };
    for (const GelShape& s : set) {
        if (!s.visible || (!part.isNull() && !part.intersects(GelShapeBounds(s))))
            continue;
        const bool outline = s.kind == GelShape::Kind::Rectangle && s.transparentFill && s.borderWidth > 0;
        if (outline && look && (look->border != s.border || look->borderWidth != s.borderWidth))
            flush();
        if (outline) {
            look = &s;
            run.emplace_back(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1));
            continue;
        }
        flush();
        paintOne(g, s, ratio, area);
    }
    flush();
    g.restore();
}

int LabelTextWidth(const QString& text, int points, int pad)
{
    return int(std::ceil(QFontMetricsF(controlFont(points)).horizontalAdvance(text))) + pad;
}

void SizeLabel(GelShape& s, int reach, int pad)
{
    GelShape::Sized& sized = s.sized;
    if (sized.width == s.width && sized.points == s.fontPoints && sized.pad == pad && sized.reach >= reach
        && sameText(sized.text, s.text))
        return;
    int width = 0, measured = kWholeText;
    if (reach == kWholeText || s.text.size() <= textfit::kWholeChars || !ruleOf(s).oneLine()) {
        width = LabelTextWidth(s.text, s.fontPoints, pad);
    } else {
        // A quarter and 64 pixels beyond what is asked: a view widened or scrolled a step
        // needs no new measure, and a prefix reaching that far leaves the whole past reach
        // whatever the shaping across its cut changes. Below the limit the advance is the
        // whole text's.
        const qreal limit = std::min<qreal>(qreal(std::max(reach, 0)) * 1.25 + 64, kWholeText / 2);
        const qreal advance = textfit::BoundedAdvance(s.text, QFontMetricsF(controlFont(s.fontPoints)), limit);
        width = int(std::ceil(advance)) + pad;
        if (advance >= limit)
            measured = int(limit);
    }
    s.width = width;
    sized = {width, s.text, s.fontPoints, pad, measured};
}
