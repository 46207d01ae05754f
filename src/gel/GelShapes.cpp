// Painting the shape records of the gel picture.
#include "gel/GelShapes.h"

#include <QPainter>

#include "digitizer/formXY_widgets.h"

void PaintGelShape(QPainter& g, const GelShape& s)
{
    if (!s.visible)
        return;
    g.save();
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
        g.fillRect(s.rect(), s.backColour);
        g.setPen(s.textColour);
        g.setFont(xyFont(s.fontPoints));
        g.drawText(s.rect(), Qt::AlignLeft | Qt::AlignVCenter, s.text);
        if (s.borderWidth > 0) {
            g.setPen(QPen(s.border, s.borderWidth));
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1)));
        }
        break;
    }
    g.restore();
}
