// Painting the shape records of the gel picture.
#include "gel/GelShapes.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "widgets/Controls.h"

namespace {

qreal deviceRatio(const QPainter& g)
{
    return g.device() ? g.device()->devicePixelRatioF() : 1.0;
}

// One shape, leaving the painter's pen, brush and font changed; ratio is the
// painter's device pixels per picture pixel.
void paintOne(QPainter& g, const GelShape& s, qreal ratio)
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
    case GelShape::Kind::Label:
        if (s.backColour.alpha() == 255 && s.width > 0 && s.height > 0) {
            // Plain fields compared, not the picture asked: this runs for thousands of labels.
            if (s.paintedSize.width() != s.width || s.paintedSize.height() != s.height || s.paintedRatio != ratio
                || s.painted.isNull() || s.paintedText != s.text
                || s.paintedTextColour != s.textColour || s.paintedBackColour != s.backColour
                || s.paintedPoints != s.fontPoints) {
                QPixmap pic((QSizeF(s.rect().size()) * ratio).toSize());
                pic.setDevicePixelRatio(ratio);
                pic.fill(s.backColour);
                QPainter p(&pic);
                p.setPen(s.textColour);
                p.setFont(controlFont(s.fontPoints));
                p.drawText(QRect(QPoint(0, 0), s.rect().size()), Qt::AlignLeft | Qt::AlignVCenter, s.text);
                p.end();
                s.painted = pic;
                s.paintedText = s.text;
                s.paintedTextColour = s.textColour;
                s.paintedBackColour = s.backColour;
                s.paintedPoints = s.fontPoints;
                s.paintedSize = s.rect().size();
                s.paintedRatio = ratio;
            }
            g.drawPixmap(s.left, s.top, s.painted);
            break;
        }
        g.fillRect(s.rect(), s.backColour);
        g.setPen(s.textColour);
        g.setFont(controlFont(s.fontPoints));
        g.drawText(s.rect(), Qt::AlignLeft | Qt::AlignVCenter, s.text);
        if (s.borderWidth > 0) {
            g.setPen(QPen(s.border, s.borderWidth));
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1)));
        }
        break;
    }
}

} // namespace

void PaintGelShape(QPainter& g, const GelShape& s)
{
    if (!s.visible)
        return;
    g.save();
    paintOne(g, s, deviceRatio(g));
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

namespace {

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

} // namespace

void PaintGelShapes(QPainter& g, const std::vector<GelShape>& set)
{
    const QRect part = renewedPart(g);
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
        paintOne(g, s, ratio);
    }
    flush();
    g.restore();
}
