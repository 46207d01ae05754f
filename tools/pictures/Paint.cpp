// Palette helpers and the composite shapes most pictures are built from.
#include "Paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>

// QImage leaves its pixels uninitialised after construction, so the fill is what makes the areas
// nobody paints transparent instead of random.
QImage blankImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The pen and empty brush stay set on the painter afterwards. Shapes drawn next are therefore
// outlines, which crosshair relies on for its open ring, and a caller that needs its earlier pen
// or brush must set it again.
void setStroke(QPainter& p, const QColor& c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void setFill(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal width)
{
    setStroke(p, c, width);
    p.drawLine(a, b);
}

// The tip lands exactly on to. With tray's arrow from (16,3) to (16,22) and head 8, the head's
// base sits at y 14 and its corners lie 4.96 to either side.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, qreal width, qreal head)
{
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Coinciding end points give no direction and would divide by zero below, so nothing is drawn.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const QPointF base = to - u * head;
    // The shaft runs half a unit into the head so that no seam shows between them.
    line(p, from, base + u * 0.5, c, width);
    setFill(p, c);
    const QPointF tri[3] = {to, base + n * head * 0.62, base - n * head * 0.62};
    p.drawPolygon(tri, 3);
}

static QFont makeFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // QFont takes whole pixels above zero, so sizes are rounded: 11.5 and 12 both give a 12 pixel
    // font. Measuring and drawing both come through here, so they round alike.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {
// Shared by drawText, which appends, and takeTextMisfits, which empties it. Reports from several
// pictures pile up until they are taken.
QStringList& misfits()
{
    static QStringList list;
    return list;
}
} // namespace

QStringList takeTextMisfits()
{
    QStringList out;
    // Swapping hands over the reports and leaves the shared list empty, so a report is returned
    // once. Taking them after each picture keeps them apart by picture.
    out.swap(misfits());
    return out;
}

QString textMisfit(const QRectF& box, const QRectF& picture, const QTransform& toPicture, const QString& text,
                   qreal pixelSize, bool bold, int flags)
{
    // Text that does not fit is cut at its box's edges (or the picture's), so a word
    // loses letters on screen: the box must hold the text's ink extent whole.
    // Heights are line boxes, a little taller than the ink: they may stand over by the
    // two pixels fitText allows.
    constexpr qreal slack = 1.0, heightSlack = 2.0;
    // The text is laid out in the box with the same font and flags that drawText uses, so what is
    // measured is what gets painted. A box 20 x 10 accepts text up to 21 x 12.
    const QRectF need = QFontMetricsF(makeFont(pixelSize, bold)).boundingRect(box, flags, text);
    QString what;
    if (need.width() > box.width() + slack || need.height() > box.height() + heightSlack)
        what = QStringLiteral("needs %1 x %2, its box is %3 x %4")
                   .arg(need.width(), 0, 'f', 1)
                   .arg(need.height(), 0, 'f', 1)
                   .arg(box.width(), 0, 'f', 1)
                   .arg(box.height(), 0, 'f', 1);
    else if (!picture.adjusted(-slack, -slack, slack, slack).contains(toPicture.mapRect(need.intersected(box))))
        what = QStringLiteral("runs off the picture");
    if (what.isEmpty())
        return {};
    // Line breaks become bars, so "a\nb" is reported as "a|b" and the message stays on one line.
    return QStringLiteral("\"%1\" at %2 px %3").arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(pixelSize)
        .arg(what);
}

void drawText(QPainter& p, const QRectF& r, const QString& text, const QColor& c, qreal pixelSize, bool bold,
              int flags)
{
    if (p.device()) {
        // Device pixels, which is why the painter's transform is passed along to map the text box
        // into the same space.
        const QRectF picture(0, 0, p.device()->width(), p.device()->height());
        // A misfit is recorded, but the text is still drawn.
        if (QString m = textMisfit(r, picture, p.transform(), text, pixelSize, bold, flags); !m.isEmpty())
            misfits() << m;
    }
    p.setFont(makeFont(pixelSize, bold));
    p.setPen(c);
    p.setBrush(Qt::NoBrush);
    p.drawText(r, flags, text);
}

// Tries sizes downwards in half-pixel steps and returns the first that fits. The text is measured
// as a single line, so wrapping is not considered. The result is 6 when nothing larger fits, even
// if 6 is too big as well or maxSize is smaller than 6.
qreal fitText(const QString& text, const QRectF& r, qreal maxSize, bool bold)
{
    for (qreal s = maxSize; s > 6; s -= 0.5) {
        QFontMetricsF fm(makeFont(s, bold));
        if (fm.horizontalAdvance(text) <= r.width() && fm.height() <= r.height() + 2)
            return s;
    }
    return 6;
}

void doc(QPainter& p, const QRectF& r)
{
    // The same length is used across and down, so the corner is cut at 45 degrees: a sheet 20 wide
    // loses 6.4 on both edges.
    const qreal fold = r.width() * 0.32;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(pal::ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pal::paper);
    p.drawPath(path);
    setStroke(p, pal::ink, 2);
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

void folder(QPainter& p, const QRectF& r, const QColor& c)
{
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top());
    back.lineTo(r.left() + r.width() * 0.38, r.top());
    back.lineTo(r.left() + r.width() * 0.48, r.top() + r.height() * 0.18);
    back.lineTo(r.right(), r.top() + r.height() * 0.18);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(c.darker(135), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c.darker(112));
    p.drawPath(back);
    QPainterPath front;
    // The front panel starts lower than the back and leans right, past r by 6% of its width. A
    // folder 20 wide needs 1.2 more on that side, plus the outline. It keeps the pen set for the
    // back.
    front.moveTo(r.left(), r.bottom());
    front.lineTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.36);
    front.lineTo(r.right() + r.width() * 0.06, r.top() + r.height() * 0.36);
    front.lineTo(r.right(), r.bottom());
    front.closeSubpath();
    p.setBrush(c);
    p.drawPath(front);
}

// Coordinates are fixed, running from 5 to 27 across and 3 to 27 down, so the caller places or
// scales the icon through the painter's transform.
void tray(QPainter& p, const QColor& c)
{
    setStroke(p, pal::ink, 2.5);
    p.drawPolyline(QPolygonF({QPointF(5, 19), QPointF(5, 27), QPointF(27, 27), QPointF(27, 19)}));
    arrow(p, QPointF(16, 3), QPointF(16, 22), c, 3, 8);
}

void axes(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    setStroke(p, c, width);
    p.drawPolyline(QPolygonF({r.topLeft(), r.bottomLeft(), r.bottomRight()}));
}

void curve(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    // The first control point lies level with the start, so the curve leaves the baseline flat. It
    // peaks about 13% below the top of r, shortly before the right end, then dips slightly.
    path.cubicTo(r.left() + r.width() * 0.35, r.bottom(), r.left() + r.width() * 0.45, r.top(), r.right(),
                 r.top() + r.height() * 0.15);
    setStroke(p, c, width);
    p.drawPath(path);
}

// With r 10 the ticks run from 3.5 to 10 out from the centre, which stays open, and the ring has
// radius 6.5.
void crosshair(QPainter& p, QPointF c, qreal r, const QColor& col, qreal width)
{
    setStroke(p, col, width);
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() - r * 0.35, c.y()));
    p.drawLine(QPointF(c.x() + r * 0.35, c.y()), QPointF(c.x() + r, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() - r * 0.35));
    p.drawLine(QPointF(c.x(), c.y() + r * 0.35), QPointF(c.x(), c.y() + r));
    p.drawEllipse(c, r * 0.65, r * 0.65);
}

void magnifier(QPainter& p, const QRectF& lens, const QString& label)
{
    p.setPen(QPen(pal::ink, 2.5));
    p.setBrush(pal::paper);
    p.drawEllipse(lens);
    const QPointF c = lens.center();
    const qreal r = lens.width() / 2;
    // 0.72 r along both axes is about 1.02 r from the centre, so the handle starts at the rim. It
    // ends 1.47 r right and down, outside lens, and callers must leave room there. The radius
    // comes from the width, so the lens should be square.
    const QPointF h0 = c + QPointF(r * 0.72, r * 0.72);
    line(p, h0, h0 + QPointF(r * 0.75, r * 0.75), pal::ink, 4.5);
    if (!label.isEmpty())
        drawText(p, lens.adjusted(1, 1, -1, -1), label, pal::blueDeep,
                 fitText(label, lens.adjusted(3, 3, -3, -3), lens.height() * 0.62));
}

void gauge(QPainter& p, int level)
{
    const QPointF c(16, 21);
    const QRectF dial(3, 8, 26, 26);
    // Coloured scale from slow (green) to fast (red).
    const QColor bands[3] = {pal::green, pal::amber, pal::red};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(bands[i], 4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The negative
        // span goes clockwise over the top: 180 to 120, 120 to 60, then 60 to 0 degrees. Flat caps
        // stop neighbouring bands from overlapping.
        p.drawArc(dial, (180 - i * 60) * 16, -60 * 16);
    }
    // Level 0 points left and 5 points right; values outside that range leave the scale. Level 2
    // gives 108 degrees, in the amber band. The sine is negated because y grows downwards.
    const qreal a = M_PI * (1.0 - level / 5.0);
    const QPointF tip = c + QPointF(std::cos(a) * 11, -std::sin(a) * 11);
    line(p, c, tip, pal::ink, 3);
    setFill(p, pal::ink);
    p.drawEllipse(c, 3.2, 3.2);
}

void badge(QPainter& p, QPointF center, Badge kind, qreal r)
{
    QColor c = pal::green;
    switch (kind) {
    case Badge::Plus: c = pal::green; break;
    case Badge::Minus: c = pal::orange; break;
    case Badge::Cross: c = pal::red; break;
    case Badge::Check: c = pal::green; break;
    case Badge::Warn: c = pal::amber; break;
    case Badge::Stop: c = pal::red; break;
    }
    p.setPen(QPen(pal::paper, 1.5));
    p.setBrush(c);
    // The warning sign is finished here and returns early, since it has its own outline and a text
    // mark instead of strokes.
    if (kind == Badge::Warn) {
        const QPointF tri[3] = {center + QPointF(0, -r * 1.1), center + QPointF(r * 1.1, r * 0.85),
                                center + QPointF(-r * 1.1, r * 0.85)};
        p.drawPolygon(tri, 3);
        drawText(p, QRectF(center.x() - r, center.y() - r * 0.7, 2 * r, 1.6 * r), "!", pal::ink, r * 1.4);
        return;
    }
    if (kind == Badge::Stop)
        p.drawRoundedRect(QRectF(center.x() - r, center.y() - r, 2 * r, 2 * r), 1.5, 1.5);
    else
        p.drawEllipse(center, r, r);
    const qreal s = r * 0.5;
    // Set after the body is drawn, because it clears the fill. The lower limit keeps marks visible
    // on small badges: r 4 would give 1.28 and gets 1.6, while r 8 gives 2.56.
    setStroke(p, pal::paper, std::max<qreal>(1.6, r * 0.32));
    switch (kind) {
    case Badge::Plus:
        p.drawLine(center + QPointF(-s, 0), center + QPointF(s, 0));
        p.drawLine(center + QPointF(0, -s), center + QPointF(0, s));
        break;
    case Badge::Minus: p.drawLine(center + QPointF(-s, 0), center + QPointF(s, 0)); break;
    case Badge::Cross:
        p.drawLine(center + QPointF(-s, -s), center + QPointF(s, s));
        p.drawLine(center + QPointF(-s, s), center + QPointF(s, -s));
        break;
    case Badge::Check:
        p.drawPolyline(QPolygonF({center + QPointF(-s, 0), center + QPointF(-s * 0.2, s * 0.8),
                                  center + QPointF(s, -s * 0.7)}));
        break;
    case Badge::Stop: p.drawLine(center + QPointF(-s, 0), center + QPointF(s, 0)); break;
    case Badge::Warn: break;
    }
}

// An invalid colour, such as a default QColor, switches off the fill or the border. Without a
// border, width has no effect.
void roundBox(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal radius, qreal width)
{
    if (border.isValid())
        p.setPen(QPen(border, width));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(r, radius, radius);
}

void lanes(QPainter& p, const QRectF& r, bool negative, int count, bool labels)
{
    const QColor bg = negative ? QColor(0x26, 0x32, 0x38) : QColor(0xF5, 0xF7, 0xF8);
    const QColor band = negative ? QColor(0xE3, 0xF2, 0xFD) : QColor(0x26, 0x32, 0x38);
    roundBox(p, r, bg, pal::inkSoft, 2, 1);
    // Labels take the top fifth of the box, so the bands start below them.
    const qreal top = r.top() + (labels ? r.height() * 0.2 : r.height() * 0.08);
    const qreal h = r.bottom() - top - r.height() * 0.06;
    const qreal pitch = r.width() / count;
    const qreal bw = pitch * 0.62;
    static const double pos[6][4] = {{0.1, 0.35, 0.62, 0.85}, {0.2, 0.45, 0.7, 0.9},  {0.15, 0.3, 0.55, 0.78},
                                     {0.25, 0.5, 0.66, 0.92}, {0.12, 0.4, 0.58, 0.8}, {0.18, 0.38, 0.72, 0.88}};
    static const char* const letters[4] = {"A", "C", "G", "T"};
    for (int i = 0; i < count; ++i) {
        const qreal x = r.left() + pitch * i + (pitch - bw) / 2;
        for (int k = 0; k < 4; ++k) {
            // Leaves gaps so the lanes differ: lane 0 loses its fourth band, lane 1 its third,
            // lane 3 its first, and lane 4 keeps all four.
            if ((i + k) % 5 == 3)
                continue;
            QColor b = band;
            // Opacity steps through 0.55, 0.70, 0.85 and 1.0 by lane and band. Nothing is random,
            // so the same arguments give the same picture.
            b.setAlphaF(0.55 + 0.45 * ((i * 3 + k) % 4) / 3.0);
            setFill(p, b);
            p.drawRoundedRect(QRectF(x, top + h * pos[i % 6][k], bw, std::max<qreal>(1.5, h * 0.06)), 1, 1);
        }
        if (labels)
            drawText(p, QRectF(r.left() + pitch * i, r.top(), pitch, r.height() * 0.2), letters[i % 4],
                     negative ? pal::paper : pal::ink, r.height() * 0.16);
    }
}

// Turns a picture name into a readable title by removing one prefix, expanding known abbreviations
// and splitting the remaining joined words. "gelSetupHelpXmaxFol" becomes "XmaxFol", then "X Max
// Follow", and finally "X Max Follow".
QString titleFromName(const QString& name)
{
    // Longer prefixes must stand before the shorter ones they begin with, because the first match
    // wins: with "xy" first, "xyHelp" would leave "Help" in the title. A prefix that is the whole
    // name is passed over, so "splash" stays as it is.
    static const char* const prefixes[] = {"xySetupHelp",   "xyHelp",   "gelSetupHelp", "gelButtonHelp",
                                           "gelDensityHelp", "gelHelp", "graphHelp",    "xyMessage",
                                           "gelMessage",     "splash",  "xy",           "gel",
                                           "graph"};
    QString s = name;
    for (const char* pre : prefixes)
        if (s.startsWith(QLatin1String(pre)) && s.size() > int(strlen(pre))) {
            s = s.mid(int(strlen(pre)));
            break;
        }
    static const std::pair<const char*, const char*> words[] = {
        {"LLeft", "Lower Left "}, {"URight", "Upper Right "}, {"LLim", "Lower Limit "}, {"ULim", "Upper Limit "},
        {"RTheta", "R, Theta "},  {"Xmax", "X Max "},         {"Xmin", "X Min "},       {"Ymax", "Y Max "},
        {"Ymin", "Y Min "},       {"DotBlots", "Dot Blots "}, {"MW", "Mol. Weight "},   {"HSB", "HSB "},
        {"XY", "XY "},            {"Fol", " Follow"},         {"Rev", " Reverse"},      {"Alg", " Algorithm"},
        {"Dir", " Direction"},    {"Seg", "Segments"},        {"Plxg", ""},             {"Zidezozgel", "About"},
        {"Cust", "Customer "},    {"AutoX", " Auto X"},       {"TimeDate", " Time/Date"}};
    for (const auto& [from, to] : words) {
        // The abbreviation must be followed by a capital, a digit or the end, so "Seg" inside
        // "Segment" is left alone. Rows apply in order, each to the result of the previous ones.
        QRegularExpression re(QString::fromLatin1(from) + "(?=[A-Z0-9]|$)");
        s.replace(re, QString::fromLatin1(to));
    }
    s.replace(QRegularExpression("([a-z])([A-Z0-9])"), "\\1 \\2");
    // Separates a run of capitals from the word after it, which the step above cannot see:
    // "DNASize" becomes "DNA Size".
    s.replace(QRegularExpression("([A-Z])([A-Z][a-z])"), "\\1 \\2");
    // The replacements bring their own spaces and can double them, so this has to come after the
    // splitting.
    s.replace(QRegularExpression("\\s+"), " ");
    return s.trimmed();
}
