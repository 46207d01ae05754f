// Box labels as they were drawn before a label was bounded by what can show: the whole text
// in the label's place, for an opaque back through a picture of the whole label blitted.
// The tests of label painting compare against it.
#pragma once

#include <QPainter>
#include <QPixmap>

#include "gel/GelShapes.h"
#include "widgets/Controls.h"

namespace gellabels {

// A label's text of `length` characters: words of letters and digits.
inline QString Words(int length)
{
    QString t = QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ").repeated(length / 50 + 1);
    t.truncate(length);
    return t;
}

inline void PaintWhole(QPainter& g, const GelShape& s, qreal ratio)
{
    auto text = [&](QPainter& p, const QRect& r) {
        p.setPen(s.textColour);
        p.setFont(controlFont(s.fontPoints));
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, s.text);
    };
    if (s.backColour.alpha() == 255 && s.width > 0 && s.height > 0) {
        QPixmap pic((QSizeF(s.rect().size()) * ratio).toSize());
        pic.setDevicePixelRatio(ratio);
        pic.fill(s.backColour);
        QPainter p(&pic);
        text(p, QRect(QPoint(0, 0), s.rect().size()));
        p.end();
        g.drawPixmap(s.left, s.top, pic);
        return;
    }
    g.fillRect(s.rect(), s.backColour);
    text(g, s.rect());
    if (s.borderWidth > 0) {
        g.setPen(QPen(s.border, s.borderWidth));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRect(s.left, s.top, std::max(0, s.width - 1), std::max(0, s.height - 1)));
    }
}

// The bytes a label's kept picture holds.
inline qint64 PictureBytes(const GelShape& s)
{
    return qint64(s.painted.width()) * s.painted.height() * s.painted.depth() / 8;
}

} // namespace gellabels
