// Painting the shape records of the gel picture.
#include "gel/GelShapes.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "widgets/Controls.h"
#include "widgets/TextFit.h"

namespace {

qreal deviceRatio(const QPainter& g)
{
    return g.device() ? g.device()->devicePixelRatioF() : 1.0;
}

// The fewest picture pixels that make whole device pixels (4 at a ratio of 1.25); 0 when
// no few do.
int wholeStep(qreal ratio)
{
    for (int k = 1; k <= 64; ++k)
        if (std::abs(k * ratio - std::round(k * ratio)) < 1e-9)
            return k;
    return 0;
}

// Everywhere, for a painter that tells nothing of its device.
const QRect kEverywhere(QPoint(-(1 << 29), -(1 << 29)), QPoint(1 << 29, 1 << 29));

// The label's text in rect as the whole text draws it there, drawn only as far as reach
// (from the label's left): a long label lays out what can show, not all it holds.
void drawLabelText(QPainter& p, const GelShape& s, const QRect& rect, int reach)
{
    const QFont font = controlFont(s.fontPoints);
    p.setPen(s.textColour);
    p.setFont(font);
    const qsizetype n = s.text.size() <= textfit::kWholeChars
                            ? s.text.size()
                            : textfit::CoveringLength(s.text, QFontMetricsF(font), reach);
    p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, n < s.text.size() ? s.text.left(n) : s.text);
}

// Whether label s's picture no longer shows it; part is what it would hold now.
bool cacheStale(const GelShape& s, qreal ratio, const QRect& part)
{
    // Plain fields compared, not the picture asked: this runs for thousands of labels.
    if (s.painted.isNull() || s.paintedSize.width() != s.width || s.paintedSize.height() != s.height
        || s.paintedRatio != ratio || s.paintedPart != part || s.paintedTextColour != s.textColour
        || s.paintedBackColour != s.backColour || s.paintedPoints != s.fontPoints)
        return true;
    // The same string, as it nearly always is, known by its data without reading it;
    // another string of the same words is read once and shared from then on.
    if (s.paintedText.constData() == s.text.constData() && s.paintedText.size() == s.text.size())
        return false;
    if (s.paintedText != s.text)
        return true;
    s.paintedText = s.text;
    return false;
}

// One shape, leaving the painter's pen, brush and font changed; ratio is the painter's
// device pixels per picture pixel, area the part of the picture the paint can touch.
void paintOne(QPainter& g, const GelShape& s, qreal ratio, const QRect& area)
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
        // A short label is kept whole, as it always was; a long one only where it shows.
        const QRect seen = s.rect() & area;
        if (s.backColour.alpha() == 255 && s.width > 0 && s.height > 0) {
            QRect part = s.text.size() <= textfit::kWholeChars ? QRect(0, 0, s.width, s.height)
                                                               : seen.translated(-s.left, -s.top);
            if (part.isEmpty())
                break;
            // A picture starting inside the label must start on a whole device pixel of the
            // whole label's, or its glyphs would fall on other pixels at a fractional ratio.
            const int step = wholeStep(ratio);
            part.setTopLeft(step == 0 ? QPoint(0, 0)
                                      : QPoint(part.left() - part.left() % step, part.top() - part.top() % step));
            if (cacheStale(s, ratio, part)) {
                QPixmap pic((QSizeF(part.size()) * ratio).toSize());
                pic.setDevicePixelRatio(ratio);
                pic.fill(s.backColour);
                QPainter p(&pic);
                p.translate(-part.topLeft());
                drawLabelText(p, s, QRect(QPoint(0, 0), s.rect().size()), part.right() + 1);
                p.end();
                s.painted = pic;
                s.paintedText = s.text;
                s.paintedTextColour = s.textColour;
                s.paintedBackColour = s.backColour;
                s.paintedPoints = s.fontPoints;
                s.paintedSize = s.rect().size();
                s.paintedRatio = ratio;
                s.paintedPart = part;
            }
            g.drawPixmap(s.left + part.left(), s.top + part.top(), s.painted);
            break;
        }
        g.fillRect(s.rect(), s.backColour);
        // A label of no width clips nothing: its text reaches as far as the area does.
        const int reach = s.width <= 0 ? area.right() + 1 - s.left : seen.isEmpty() ? 0 : seen.right() + 1 - s.left;
        drawLabelText(g, s, s.rect(), reach);
        if (s.borderWidth > 0) {
            g.setPen(QPen(s.border, s.borderWidth));
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1)));
        }
        break;
    }
    }
}

// What this paint renews, in the painter's own coordinates; empty when the
// painter gives no bound or none that maps (everything is then painted).
QRect renewedPart(QPainter& g)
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
    QRect part = toLogical.mapRect(device.boundingRect()).adjusted(-1, -1, 1, 1);
    if (g.hasClipping())
        part &= g.clipBoundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    return part.isEmpty() ? QRect() : part;
}

// The part of the picture a paint can touch, in the painter's own coordinates: the
// device's extent, narrowed to what the paint renews (renewed, when not null).
QRect paintedArea(const QPainter& g, const QRect& renewed)
{
    QRect area = kEverywhere;
    if (const QPaintDevice* d = g.device()) {
        // In device pixels, where the painter's transform ends: an image's and a pixmap's
        // extent is given in them, a widget's in its own pixels.
        QSizeF size(d->width(), d->height());
        if (d->devType() == QInternal::Widget)
            size *= d->devicePixelRatioF();
        bool invertible = false;
        const QTransform toLogical = g.combinedTransform().inverted(&invertible);
        if (invertible)
            area = toLogical.mapRect(QRectF(QPointF(0, 0), size)).toAlignedRect();
    }
    return renewed.isNull() ? area : area & renewed;
}

} // namespace

void PaintGelShape(QPainter& g, const GelShape& s)
{
    if (!s.visible)
        return;
    g.save();
    paintOne(g, s, deviceRatio(g), paintedArea(g, renewedPart(g)));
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
    const QRect part = renewedPart(g);
    const QRect area = paintedArea(g, part);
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
    const QFontMetricsF fm(controlFont(points));
    return int(std::ceil(textfit::BoundedAdvance(text, fm, kLabelTextLimit))) + pad;
}
