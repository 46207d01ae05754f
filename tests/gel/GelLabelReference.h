// Box labels as they were drawn before a label was bounded by what can show: the whole text
// in the label's place, measured whole and placed by that width, for an opaque back through
// a picture of the whole label blitted. The tests of label painting compare against it.
#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <string>
#include <vector>

#include "gel/GelBoxes.h"
#include "gel/GelDensity.h"
#include "gel/GelShapes.h"
#include "widgets/Controls.h"

namespace gellabels {

// words repeated to `length` characters.
inline QString Repeated(const QString& words, int length)
{
    QString t = words.repeated(length / int(words.size()) + 1);
    t.truncate(length);
    return t;
}

// A label's text of `length` characters: words of letters and digits.
inline QString Words(int length)
{
    return Repeated(QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz "), length);
}

// Lane names of every script a label takes: each a run of words to repeat, where the name
// starts (mixed directions start with Latin), and what stands 40 characters before its end,
// past what shows (a letter of another font, which makes the whole line taller).
struct Script {
    const char* what;
    QString head, words, later = {};
    QString text(int length) const
    {
        if (later.isEmpty())
            return head + Repeated(words, length - int(head.size()));
        return head + Repeated(words, length - int(head.size() + later.size()) - 40) + later + Repeated(words, 40);
    }
};
inline std::vector<Script> Scripts()
{
    return {
        {"Latin", {}, QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ")},
        // A row pasted from a spreadsheet.
        {"tabs", {}, QStringLiteral("Lane 4\tDNA ladder\t100 bp\t2.5 ul\t")},
        {"Arabic", {}, QStringLiteral(u"مسار العينة ١٢ الحمض النووي ")},
        {"Hebrew", {}, QStringLiteral(u"נתיב דגימה 12 סולם דנ\"א ")},
        {"mixed", QStringLiteral("Lane 1 "), QStringLiteral(u"عينة الحمض النووي ")},
        {"CJK", {}, QStringLiteral(u"泳道 样品 标准分子量 ")},
        {"emoji and flags", {}, QString::fromUcs4(U"\U0001F469\u200D\U0001F52C\U0001F44D\U0001F3FD \U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 ")},
        {"Hangul jamo", {}, QString::fromUcs4(U"\u1112\u1161\u11AB\u1100\u1173\u11AF \uD55C ")},
        {"Latin, a CJK letter far on", {}, Words(50), QStringLiteral(u"泳")},
        // A letter of no script (a symbol to the font's fallback) takes the fonts of the
        // letters before it.
        {"Latin, a mathematical letter far on", {}, Words(50), QString::fromUcs4(U"\U0001D400")},
        {"CJK, a mathematical letter far on", {}, QStringLiteral(u"泳道 样品 标准分子量 "), QString::fromUcs4(U"\U0001D400")},
        {"Latin, an emoji far on", {}, Words(50), QString::fromUcs4(U"\U0001F52C")},
        {"digits, a CJK letter far on", {}, QStringLiteral("0123456789 "), QStringLiteral(u"泳")},
        // A mark takes the font of its neighbours: the whole text is drawn.
        {"Latin, a mark of another font far on", {}, Words(50), QStringLiteral("a\u1DC0")},
    };
}

// A lane name of script's words whose later part (a letter of another font) stands x pixels
// from its start at the given point size, 300 characters before its end.
inline QString LaterAt(const Script& script, qreal x, int points)
{
    const QFontMetricsF fm(controlFont(points));
    int length = 1;
    while (fm.horizontalAdvance(script.head + Repeated(script.words, length)) < x)
        ++length;
    return script.head + Repeated(script.words, length) + script.later + Repeated(script.words, 300);
}

// The width a label took for its text before: its whole advance rounded up, plus pad (3 for
// a box label, 1 for the density view's).
inline int WholeWidth(const QString& text, int points, int pad)
{
    return int(std::ceil(QFontMetricsF(controlFont(points)).horizontalAdvance(text))) + pad;
}

// Box label `now` as it stood before beside `box` for label position mode (its left before
// the placing at leftBefore): the same text and looks, its whole width, placed by it.
inline GelShape WholeBoxLabel(const GelShape& now, int mode, const gelboxes::Rect& box, int leftBefore)
{
    GelShape s = now;
    s.painted = {};
    s.width = WholeWidth(s.text, s.fontPoints, 3);
    gelboxes::LabelPlace(mode, box, s.width, leftBefore, &s.left, &s.top);
    return s;
}

// Density label `now` as it stood before, centred over x1..x2 by its whole width.
inline GelShape WholeCentredLabel(const GelShape& now, int x1, int x2)
{
    GelShape s = now;
    s.painted = {};
    s.width = WholeWidth(s.text, s.fontPoints, 1);
    s.left = geldensity::LabelLeft(x1, x2, s.width);
    return s;
}

// A label painted as before, at the painter's device pixels a pixel.
inline void PaintWhole(QPainter& g, const GelShape& s)
{
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : 1.0;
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

// Where two pictures differ (in their pixels), or "nothing".
inline std::string Differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "their sizes";
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                where |= QRect(x, y, 1, 1);
    if (where.isNull())
        return "nothing";
    return "pixels x " + std::to_string(where.left()) + ".." + std::to_string(where.right()) + ", y "
           + std::to_string(where.top()) + ".." + std::to_string(where.bottom());
}

// The bytes a label's kept picture holds.
inline qint64 PictureBytes(const GelShape& s)
{
    return qint64(s.painted.pixmap.width()) * s.painted.pixmap.height() * s.painted.pixmap.depth() / 8;
}

} // namespace gellabels
