// The illustrations of the digitizer's option help pages: each shows the
// option's choices from top to bottom in the order the page explains them,
// every choice in a panel of its own under its label.
#include "OptionHelp.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

#include "Paint.h"

namespace {

// Every card here is this size, and helpCard in Pages.cpp is asked for the same 170 x 400, so a
// topic can move between the two without its page changing.
constexpr int kW = 170, kH = 400;

using Draw = std::function<void(QPainter&, const QRectF&)>;
// The label is drawn by card; draw gets the painter and the rectangle below the label. That
// rectangle is a layout guide and not the clip, so a drawing may run a few pixels past it.
struct Panel {
    QString label;
    Draw draw;
};

// Panels of equal height stacked down the card, each with its label on top.
QImage card(const std::vector<Panel>& panels)
{
    QImage img = blankImage(kW, kH);
    img.fill(pal::paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The count of panels sets their height: four get 100 pixels each, three 133.3, two 200, and a
    // single one the whole 400. Drawings therefore scale with the rectangle they are given.
    const qreal h = qreal(kH) / panels.size();
    for (size_t i = 0; i < panels.size(); ++i) {
        // With four panels, panel 1 has its cell at y 103 to 197 and x 4 to 166. Its label takes y
        // 104 to 118, and its art starts at (12, 121) and measures 146 x 70, which leaves 6 pixels
        // below it.
        const QRectF cell(4, i * h + 3, kW - 8, h - 6);
        roundBox(p, cell, pal::wash, pal::rule, 4, 1);
        const QRectF label(cell.left() + 2, cell.top() + 1, cell.width() - 4, 14);
        drawText(p, label, panels[i].label, pal::ink, fitText(panels[i].label, label, 11), true);
        const QRectF art(cell.left() + 8, cell.top() + 18, cell.width() - 16, cell.height() - 24);
        // A drawing may leave any pen, brush or clip behind, so the state is saved and restored
        // around it. Without that, the clip of the first panel would hide the panels below it.
        p.save();
        // The clip lies one pixel inside the cell, which keeps the border whole, yet reaches 7
        // pixels beyond the art at the sides for arrow heads, dots and flags that stick out.
        p.setClipRect(cell.adjusted(1, 1, -1, -1));
        panels[i].draw(p, art);
        p.restore();
    }
    return img;
}

// A smooth peak curve across r.
QPainterPath peak(const QRectF& r, qreal height = 0.7, bool down = false)
{
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const qreal t = i / 40.0;
        // A Gaussian centred at t = 0.5. At both ends the exponent is about -11, so the curve has
        // sunk to its base line there and starts and stops flat.
        const qreal y = std::exp(-std::pow((t - 0.5) / 0.15, 2)) * height;
        // The 0.15 lifts the base line off the edge of r. With the default height of 0.7 the top
        // reaches 0.85 of the height of r, and with 0.6 it reaches 0.75. The value is taken from
        // the bottom because y grows downward.
        const QPointF pt(r.left() + t * r.width(), down ? r.top() + r.height() * (0.15 + y) : r.bottom() - r.height() * (0.15 + y));
        // The first point has to be a moveTo: lineTo on an empty path would draw a stray line from
        // (0, 0).
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    return path;
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal w)
{
    // The state is put back so that callers keep their own pen and brush. The brush is cleared
    // because Qt fills an open path as if its ends were joined, which would turn a curve into a
    // solid shape.
    p.save();
    setStroke(p, c, w);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void frame(QPainter& p, const QRectF& r)
{
    axes(p, r, pal::ink, 1.5);
}

void dot(QPainter& p, QPointF c, const QColor& col, qreal rad = 3)
{
    // Unlike strokePath, this does not restore the painter: the brush stays set and the pen stays
    // off, so a caller that draws an outline next must set its pen again.
    setFill(p, col);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, rad, rad);
}

void caption(QPainter& p, const QRectF& r, const QString& t, const QColor& c = pal::ink, qreal size = 10)
{
    drawText(p, r, t, c, size, false);
}

// A closed loop (a cyclic trace) in r.
QPainterPath loop(const QRectF& r)
{
    // Two Bezier halves, the upper from left to right and the lower back again. The control points
    // lie on the edges of r but the curve only comes near them: it passes an eighth of the height
    // inside the top and the bottom.
    QPainterPath path;
    path.moveTo(r.left(), r.center().y());
    path.cubicTo(r.left() + r.width() * 0.3, r.top(), r.left() + r.width() * 0.7, r.top(), r.right(), r.center().y());
    path.cubicTo(r.left() + r.width() * 0.7, r.bottom(), r.left() + r.width() * 0.3, r.bottom(), r.left(),
                 r.center().y());
    return path;
}

// A loop with its start point, followed side and direction.
Draw loopStart(bool upper, bool leftToRight)
{
    // The values are captured by copy because card runs the drawing after this function has
    // returned. The same holds for the other functions that return a Draw.
    return [=](QPainter& p, const QRectF& r) {
        const QRectF l = r.adjusted(6, 2, -6, -2);
        strokePath(p, loop(l), pal::inkSoft, 2);
        // The arrow ends 22 percent inside the edge while the loop itself passes at 12.5 percent,
        // so the head stays just within the loop. For a loop box 66 high that is 14.5 against 8.25
        // pixels.
        const qreal y = upper ? l.top() + l.height() * 0.22 : l.bottom() - l.height() * 0.22;
        const QPointF start(leftToRight ? l.left() + 4 : l.right() - 4, l.center().y());
        const QPointF mid(l.center().x(), y);
        arrow(p, start, mid, pal::blue, 2, 6);
        dot(p, start, pal::green, 4);
        // The caption goes to the side the arrow does not use, so the two never cover each other.
        caption(p, QRectF(r.left(), upper ? r.bottom() - 12 : r.top(), r.width(), 12),
                QStringLiteral("start: %1 side").arg(upper ? "upper" : "lower"), pal::ink, 9);
    };
}

QImage view()
{
    return card({{"Maintain Aspect Ratio",
                  [](QPainter& p, const QRectF& r) {
                      roundBox(p, r, pal::graySoft, pal::rule, 2, 1);
                      const QRectF img(r.center().x() - r.height() * 0.55, r.top(), r.height() * 1.1, r.height());
                      roundBox(p, img, pal::paper, pal::ink, 0, 1);
                      strokePath(p, peak(img.adjusted(4, 4, -4, -4)), pal::blue, 2);
                  }},
                 {"Stretch to Fit", [](QPainter& p, const QRectF& r) {
                      roundBox(p, r, pal::paper, pal::ink, 0, 1);
                      strokePath(p, peak(r.adjusted(4, 4, -4, -4)), pal::blue, 2);
                  }}});
}

QImage color()
{
    return card({{"Black and White", [](QPainter& p, const QRectF& r) { strokePath(p, peak(r), Qt::black, 2.5); }},
                 {"Grayscale",
                  [](QPainter& p, const QRectF& r) {
                      // The curve gives up 22 pixels on the right for the gray bar, which covers
                      // right - 12 to right - 2, and for the marks that stand out 3 pixels on
                      // either side of it.
                      strokePath(p, peak(r.adjusted(0, 0, -22, 0)), pal::gray, 2.5);
                      QLinearGradient g(0, r.top(), 0, r.bottom());
                      g.setColorAt(0, Qt::white);
                      g.setColorAt(1, Qt::black);
                      const QRectF bar(r.right() - 12, r.top(), 10, r.height());
                      p.fillRect(bar, g);
                      // Two red marks, at 45 and 75 percent of the bar, bracket a band of gray
                      // levels between white at the top and black at the bottom.
                      line(p, QPointF(bar.left() - 3, bar.top() + bar.height() * 0.45),
                           QPointF(bar.right() + 3, bar.top() + bar.height() * 0.45), pal::red, 1.5);
                      line(p, QPointF(bar.left() - 3, bar.top() + bar.height() * 0.75),
                           QPointF(bar.right() + 3, bar.top() + bar.height() * 0.75), pal::red, 1.5);
                  }},
                 {"Color",
                  [](QPainter& p, const QRectF& r) {
                      strokePath(p, peak(r, 0.7), pal::red, 2.5);
                      // Half the height of the red curve, raised by 8 pixels. In an art box 70
                      // high the red top lies 10.5 pixels below the upper edge and the green one
                      // 27, so the check mark at 8 sits on the red curve.
                      strokePath(p, peak(r.translated(0, -8), 0.35), pal::green, 2.5);
                      badge(p, QPointF(r.center().x(), r.top() + 8), Badge::Check, 6);
                  }},
                 {"All Except Background", [](QPainter& p, const QRectF& r) {
                      p.fillRect(r, pal::blueSoft);
                      strokePath(p, peak(r), pal::ink, 2.5);
                      badge(p, QPointF(r.right() - 8, r.top() + 8), Badge::Cross, 6);
                  }}});
}

Draw scaleFrame(bool logX, bool logY)
{
    return [=](QPainter& p, const QRectF& r) {
        // The room on the left and below holds the 4 pixel ticks, and below also the caption.
        const QRectF f = r.adjusted(14, 0, -4, -10);
        frame(p, f);
        setStroke(p, pal::ink, 1);
        for (int i = 1; i <= 4; ++i) {
            // A linear axis has ticks at 0.25, 0.5, 0.75 and 1. A log axis takes log10 of 3.25,
            // 5.5, 7.75 and 10, which gives 0.51, 0.74, 0.89 and 1: the ticks crowd toward the far
            // end, but the last one meets the end of the axis in both cases.
            const qreal tx = logX ? std::log10(1 + i * 2.25) : i / 4.0;
            const qreal ty = logY ? std::log10(1 + i * 2.25) : i / 4.0;
            p.drawLine(QPointF(f.left() + tx * f.width(), f.bottom()), QPointF(f.left() + tx * f.width(), f.bottom() + 4));
            p.drawLine(QPointF(f.left() - 4, f.bottom() - ty * f.height()), QPointF(f.left(), f.bottom() - ty * f.height()));
        }
        caption(p, QRectF(f.left(), f.bottom() + 1, f.width(), 10), logX ? "log x" : "linear x", pal::inkSoft, 8);
    };
}

QImage scale()
{
    // The arguments are logX, then logY. The semi-log labels name the axis that stays linear, so
    // "X-Linear" is the one with a log y axis.
    return card({{"Linear", scaleFrame(false, false)},
                 {"Semi-Log (X-Linear)", scaleFrame(false, true)},
                 {"Semi-Log (Y-Linear)", scaleFrame(true, false)},
                 {"Log-Log", scaleFrame(true, true)}});
}

QImage timeDate()
{
    return card({{"Time -> decimal hours", [](QPainter& p, const QRectF& r) {
                      // Both columns are fixed text and nothing converts them, so a changed time
                      // needs its decimal changed by hand: 12:15 is 12 + 15/60 = 12.25, and 16:45
                      // is 16.75.
                      const char* rows[][2] = {{"10:00", "10.0"}, {"12:15", "12.25"}, {"14:30", "14.5"},
                                               {"16:45", "16.75"}, {"18:00", "18.0"}};
                      // Six rows, one for the headings and five for the data. The loop below
                      // counts to the same five, so a new row means changing both numbers.
                      const qreal h = r.height() / 6;
                      roundBox(p, r, pal::paper, pal::rule, 0, 1);
                      caption(p, QRectF(r.left(), r.top(), r.width() / 2, h), "A: time", pal::ink, 10);
                      caption(p, QRectF(r.center().x(), r.top(), r.width() / 2, h), "B: hours", pal::ink, 10);
                      line(p, QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()), pal::rule, 1);
                      for (int i = 0; i < 5; ++i) {
                          const qreal y = r.top() + h * (i + 1);
                          line(p, QPointF(r.left(), y), QPointF(r.right(), y), pal::rule, 1);
                          caption(p, QRectF(r.left(), y, r.width() / 2, h), rows[i][0], pal::ink, 11);
                          caption(p, QRectF(r.center().x(), y, r.width() / 2, h), rows[i][1], pal::blueDeep, 11);
                      }
                  }}});
}

// Here kind 0 traces above the line, 1 below it and 3 on both sides; 2 traces above it and adds an
// orange level line. The order of the panels in lineSide depends on these numbers.
Draw sideDraw(int kind)
{
    return [=](QPainter& p, const QRectF& r) {
        const QPainterPath mid = peak(r, 0.6);
        // The line to be digitized is 9 pixels thick, so its edges are 4.5 from the middle. The
        // blue traces, shifted by 4, run along those edges.
        strokePath(p, mid, pal::graySoft, 9);
        // The point halfway along the length is the top of the peak, because the curve is
        // symmetric.
        const QPointF top = mid.pointAtPercent(0.5);
        const qreal off = 4;
        if (kind == 0 || kind == 3)
            strokePath(p, mid.translated(0, -off), pal::blue, 1.5);
        if (kind == 1 || kind == 3)
            strokePath(p, mid.translated(0, off), pal::blue, 1.5);
        if (kind == 2) {
            line(p, QPointF(r.left(), r.center().y() + 6), QPointF(r.right(), r.center().y() + 6), pal::orange, 1);
            strokePath(p, mid.translated(0, -off), pal::blue, 1.5);
        }
        dot(p, top, pal::red, 3);
    };
}

QImage lineSide()
{
    return card({{"Upper Surface", sideDraw(0)},
                 {"Lower Surface", sideDraw(1)},
                 {"Variable Surface", sideDraw(2)},
                 {"Both Surfaces (Mid-Line)", sideDraw(3)}});
}

Draw directionDraw(bool leftToRight)
{
    return [=](QPainter& p, const QRectF& r) {
        strokePath(p, peak(r, 0.5), pal::inkSoft, 2);
        const QPointF a(r.left() + 8, r.bottom() - r.height() * 0.15), b(r.right() - 8, r.bottom() - r.height() * 0.15);
        // Swapping the two ends is all that the direction changes; the flags, their colours and
        // the arrow follow from and to.
        const QPointF from = leftToRight ? a : b, to = leftToRight ? b : a;
        // The flag is 24 wide and centred 8 pixels inside the art, so it sticks out 4 pixels past
        // the edge. That is still within the clip that card sets.
        roundBox(p, QRectF(from.x() - 12, r.top(), 24, 14), pal::green, pal::ink, 2, 1);
        caption(p, QRectF(from.x() - 12, r.top(), 24, 14), "Begin", pal::paper, 7);
        roundBox(p, QRectF(to.x() - 12, r.top(), 24, 14), pal::red, pal::ink, 2, 1);
        caption(p, QRectF(to.x() - 12, r.top(), 24, 14), "End", pal::paper, 7);
        arrow(p, QPointF(from.x(), r.top() + 22), QPointF(to.x(), r.top() + 22), pal::blue, 2, 6);
    };
}

QImage lineDir()
{
    return card({{">>> Left to Right >>>", directionDraw(true)}, {"<<< Right to Left <<<", directionDraw(false)}});
}

Draw gridDraw(int filter)
{
    return [=](QPainter& p, const QRectF& r) {
        // The filter numbers are those in the panels of grid: 0 shows grid and curve alike in
        // strength, 1 pales the grid and blackens the curve, 2 thins the grid to 0.8 and thickens
        // the curve to 3.5, and 3 leaves the grid out.
        const QColor grid = filter == 1 ? QColor(0xCF, 0xD8, 0xDC) : pal::inkSoft;
        const qreal gw = filter == 2 ? 0.8 : 1.2;
        // Counting from 1 to 5 of 6 leaves out the outer edges, so only inner grid lines appear;
        // the horizontal ones do the same with 1 to 3 of 4.
        for (int i = 1; i < 6; ++i) {
            const qreal x = r.left() + r.width() * i / 6;
            if (filter != 3)
                line(p, QPointF(x, r.top()), QPointF(x, r.bottom()), grid, gw);
        }
        for (int i = 1; i < 4; ++i) {
            const qreal y = r.top() + r.height() * i / 4;
            if (filter != 3)
                line(p, QPointF(r.left(), y), QPointF(r.right(), y), grid, gw);
        }
        strokePath(p, peak(r), filter == 1 ? Qt::black : pal::ink, filter == 2 ? 3.5 : 2);
    };
}

QImage grid()
{
    return card({{"None", gridDraw(0)},
                 {"Line Intensity", gridDraw(1)},
                 {"Line Thickness", gridDraw(2)},
                 {"Horiz/Vert Filter", gridDraw(3)}});
}

QImage lineAlg()
{
    return card({{"Sloped",
                  [](QPainter& p, const QRectF& r) {
                      line(p, QPointF(r.left(), r.bottom()), QPointF(r.right(), r.top()), pal::ink, 2);
                      // The same 0.45 in x and y puts the arrow's tail exactly on the diagonal.
                      const QPointF a(r.left() + r.width() * 0.45, r.bottom() - r.height() * 0.45);
                      // The rise of 30 * height / width keeps the arrow parallel to the diagonal
                      // whatever the panel's shape. In a 146 x 170 art box it climbs 34.9 pixels
                      // over its 30.
                      arrow(p, a, QPointF(a.x() + 30, a.y() - 30 * r.height() / r.width()), pal::blue, 2, 6);
                  }},
                 {"Non-Sloped", [](QPainter& p, const QRectF& r) {
                      line(p, QPointF(r.left(), r.bottom()), QPointF(r.right(), r.top()), pal::ink, 2);
                      const QPointF a(r.left() + r.width() * 0.45, r.bottom() - r.height() * 0.45);
                      arrow(p, a, QPointF(a.x() + 30, a.y()), pal::blue, 2, 6);
                  }}});
}

QImage speed()
{
    const auto trail = [](int count, bool shown) {
        return [=](QPainter& p, const QRectF& r) {
            const QPainterPath c = peak(r, 0.6);
            strokePath(p, c, pal::inkSoft, 2);
            // Leaving here also means that the count given for the turbo panel plays no part.
            if (!shown)
                return;
            // The dots cover the first 60 percent of the curve, both ends included. A count of 4
            // gives 5 dots 0.15 apart and 12 gives 13 dots 0.05 apart, so closer dots stand for
            // the slower speed. The crosshair sits on the last one.
            for (int i = 0; i <= count; ++i)
                dot(p, c.pointAtPercent(0.6 * i / count), pal::red, 2.5);
            crosshair(p, c.pointAtPercent(0.6), 7, pal::red, 1.5);
        };
    };
    return card({{"Fast", trail(4, true)}, {"Slow", trail(12, true)}, {"Turbo (nothing shown)", trail(1, false)}});
}

QImage multiLine()
{
    const auto crossing = [](int kind) {
        return [=](QPainter& p, const QRectF& r) {
            line(p, QPointF(r.left(), r.bottom()), QPointF(r.right(), r.top()), pal::blue, 2);
            line(p, QPointF(r.left(), r.top()), QPointF(r.right(), r.bottom()), pal::inkSoft, 2);
            const QPointF x = r.center();
            // The bar is drawn after the lines but is partly transparent, so the crossing stays
            // visible beneath it.
            if (kind == 0)
                p.fillRect(QRectF(x.x() - 3, r.top(), 6, r.height()), QColor(0xFB, 0x8C, 0x00, 160));
            if (kind == 1)
                badge(p, x + QPointF(0, -12), Badge::Stop, 7);
            if (kind == 2) {
                dot(p, x - QPointF(12, -12 * r.height() / r.width()), pal::red, 3);
                // The arrow follows the blue line through the crossing, from lower left to upper
                // right. In a 146 x 103.3 art box it runs from (-12, +8.5) to (+12, -8.5) around
                // the centre.
                arrow(p, x - QPointF(12, -12 * r.height() / r.width()), x + QPointF(12, -12 * r.height() / r.width()),
                      pal::red, 1.5, 5);
            }
        };
    };
    return card({{"Manual Pause Bars", crossing(0)}, {"Auto Pause", crossing(1)}, {"Auto Continue (skip)", crossing(2)}});
}

QImage cyclic()
{
    return card({{"Upper >>> then Reverse", loopStart(true, true)},
                 {"Upper <<< then Reverse", loopStart(true, false)},
                 {"Lower >>> then Reverse", loopStart(false, true)},
                 {"Lower <<< then Reverse", loopStart(false, false)}});
}

QImage reversal()
{
    const auto turn = [](bool pause) {
        return [=](QPainter& p, const QRectF& r) {
            strokePath(p, loop(r.adjusted(6, 2, -6, -2)), pal::inkSoft, 2);
            // The right end of the loop, 6 pixels in because the loop's own box is inset by 6. The
            // two insets must change together, or the arrows leave the turning point.
            const QPointF t(r.right() - 6, r.center().y());
            // The first arrow comes in along the upper side and the second goes back along the
            // lower one, with a gap of 4 pixels between them at the turn.
            arrow(p, t + QPointF(-20, -14), t + QPointF(-2, -2), pal::blue, 2, 5);
            arrow(p, t + QPointF(-2, 2), t + QPointF(-20, 14), pal::blue, 2, 5);
            if (pause)
                badge(p, t + QPointF(-34, 0), Badge::Stop, 7);
        };
    };
    return card({{"Auto Reversal", turn(false)}, {"Pause at Turn Around", turn(true)}});
}

QImage bar()
{
    const auto bars = [](int kind) {
        return [=](QPainter& p, const QRectF& r) {
            // The edge the bars grow from: the bottom for kind 0, the top for kind 1 and the
            // middle for kind 2.
            const qreal base = kind == 2 ? r.center().y() : (kind == 0 ? r.bottom() : r.top());
            const qreal hs[] = {0.5, 0.9, 0.3, 0.7, 0.4, 0.8};
            for (int i = 0; i < 6; ++i) {
                const qreal x = r.left() + 8 + i * (r.width() - 16) / 6;
                // Around a middle line a bar has only half the height to use. Without the halving,
                // the 0.9 bar would run out of the art.
                qreal h = hs[i] * (kind == 2 ? r.height() / 2 : r.height());
                // For kind 2 the even bars go up and the odd ones down. The red line then marks
                // the free end of the bar, whichever way it points.
                const bool up = kind == 0 || (kind == 2 && i % 2 == 0);
                setFill(p, pal::blueSoft);
                setStroke(p, pal::ink, 1);
                p.drawRect(QRectF(x, up ? base - h : base, 10, h));
                line(p, QPointF(x, up ? base - h : base + h), QPointF(x + 10, up ? base - h : base + h), pal::red, 2);
            }
            if (kind == 2)
                line(p, QPointF(r.left(), base), QPointF(r.right(), base), pal::orange, 1.5);
        };
    };
    return card({{"Upward Bars", bars(0)}, {"Downward Bars", bars(1)}, {"Up and Down (threshold)", bars(2)}});
}

Draw limits(bool guided, bool gapPause)
{
    return [=](QPainter& p, const QRectF& r) {
        QPainterPath c = peak(r, 0.6);
        p.save();
        QPen pen(pal::ink, 2, Qt::DashLine);
        p.setPen(pen);
        p.drawPath(c);
        p.restore();
        const QPointF at = c.pointAtPercent(0.35);
        // Three lines form an upright I, 28 pixels high with 10 pixel caps and centred on the
        // crosshair: the limits within which the trace is followed.
        line(p, at + QPointF(0, -14), at + QPointF(0, 14), pal::orange, 1.5);
        line(p, at + QPointF(-5, -14), at + QPointF(5, -14), pal::orange, 1.5);
        line(p, at + QPointF(-5, 14), at + QPointF(5, 14), pal::orange, 1.5);
        crosshair(p, at, 5, pal::red, 1.5);
        if (guided)
            caption(p, QRectF(r.left(), r.bottom() - 11, r.width(), 11), "you guide", pal::inkSoft, 9);
        else
            caption(p, QRectF(r.left(), r.bottom() - 11, r.width(), 11), "automatic", pal::inkSoft, 9);
        // The stop sign stands at 70 percent of the curve, beyond the crosshair at 35 percent, so
        // the pause appears ahead of the current point.
        if (gapPause)
            badge(p, c.pointAtPercent(0.7) + QPointF(0, -10), Badge::Stop, 6);
    };
}

QImage dashed() { return card({{"Semi-Automatic", limits(true, false)}, {"Automatic", limits(false, false)}}); }

QImage contourRev()
{
    return card({{"Semi-Automatic", limits(true, false)}, {"Auto with Pause at Gap", limits(false, true)}});
}

Draw raster(bool fromLeft, bool fromBottom)
{
    return [=](QPainter& p, const QRectF& r) {
        const QRectF box = r.adjusted(20, 0, -20, 0);
        roundBox(p, box, pal::paper, pal::ink, 0, 1);
        // Four passes 16 pixels apart, beginning 8 pixels inside the starting side. Only the first
        // has the strong blue, which shows where the scan begins, and the green dot marks the
        // corner it starts from.
        for (int i = 0; i < 4; ++i) {
            const qreal x = fromLeft ? box.left() + 8 + i * 16 : box.right() - 8 - i * 16;
            const QPointF a(x, fromBottom ? box.bottom() - 3 : box.top() + 3);
            const QPointF b(x, fromBottom ? box.top() + 3 : box.bottom() - 3);
            arrow(p, a, b, i == 0 ? pal::blue : pal::blueSoft, 1.5, 4);
        }
        dot(p, QPointF(fromLeft ? box.left() : box.right(), fromBottom ? box.bottom() : box.top()), pal::green, 4);
    };
}

QImage rasterPic()
{
    return card({{"Lower Left to Upper Right", raster(true, true)},
                  {"Upper Left to Lower Right", raster(true, false)},
                  {"Lower Right to Upper Left", raster(false, true)},
                  {"Upper Right to Lower Left", raster(false, false)}});
}

QImage manual()
{
    return card({{"Single Point Click",
                  [](QPainter& p, const QRectF& r) {
                      crosshair(p, r.center(), 10, pal::red, 1.5);
                      dot(p, r.center(), pal::blue, 3);
                  }},
                 {"Multi-Point Drag",
                  [](QPainter& p, const QRectF& r) {
                      const QPainterPath c = peak(r, 0.5);
                      // Eleven dots from 0.2 to 0.7 of the curve's length in steps of 0.05, so the
                      // crosshair at 0.7 lands on the last one.
                      for (int i = 0; i <= 10; ++i)
                          dot(p, c.pointAtPercent(0.2 + 0.05 * i), pal::blue, 2.5);
                      crosshair(p, c.pointAtPercent(0.7), 8, pal::red, 1.5);
                  }},
                 {"Center of Gravity (Symbol)", [](QPainter& p, const QRectF& r) {
                      const QPointF c = r.center();
                      setFill(p, pal::inkSoft);
                      p.setPen(Qt::NoPen);
                      p.drawEllipse(c, 9, 9);
                      // The brush is cleared before the search box is drawn, since a filled box
                      // would cover the symbol inside it.
                      p.setBrush(Qt::NoBrush);
                      setStroke(p, pal::orange, 1.5);
                      p.drawRect(QRectF(c.x() - 16, c.y() - 16, 32, 32));
                      crosshair(p, c, 5, pal::red, 1.5);
                  }}});
}

QImage autoX()
{
    const auto step = [](bool on) {
        return [=](QPainter& p, const QRectF& r) {
            const QPointF a(r.left() + r.width() * 0.3, r.center().y());
            dot(p, a, pal::blue, 3);
            if (on) {
                const QPointF b = a + QPointF(r.width() * 0.35, 0);
                // The arrow starts 6 pixels after the dot and stops 10 short of the crosshair,
                // clear of both. In an art box 146 wide the step is 51 pixels and the arrow 35.
                arrow(p, a + QPointF(6, 0), b - QPointF(10, 0), pal::ink, 1.5, 5);
                crosshair(p, b, 8, pal::red, 1.5);
            } else {
                crosshair(p, a, 8, pal::red, 1.5);
            }
        };
    };
    return card({{"On: step in X", step(true)}, {"Off: stays", step(false)}});
}

QImage angle()
{
    const auto polar = [](const QString& right, const QString& top) {
        // The parameters are references to temporaries that are gone when the drawing runs;
        // capturing by copy gives the drawing strings of its own.
        return [=](QPainter& p, const QRectF& r) {
            const QPointF c(r.center().x() - 6, r.center().y() + 6);
            // The smaller side sets the radius, so the circle fits a panel of any shape. The
            // centre is moved 6 pixels left and down to make room for the labels at the right and
            // top.
            const qreal rad = std::min(r.width(), r.height()) * 0.38;
            setStroke(p, pal::rule, 1);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, rad, rad);
            arrow(p, c, c + QPointF(rad + 8, 0), pal::ink, 1.5, 5);
            arrow(p, c, c - QPointF(0, rad + 8), pal::ink, 1.5, 5);
            drawText(p, QRectF(c.x() + rad - 4, c.y() + 2, 30, 12), right, pal::blueDeep, 10, true);
            drawText(p, QRectF(c.x() + 4, c.y() - rad - 12, 80, 12), top, pal::blueDeep, 10, true,
                     Qt::AlignLeft | Qt::AlignVCenter);
        };
    };
    return card({{"Degrees (0-360)", polar("0", "90")},
                 {"Radians (0-2pi)", polar("0", QString::fromUtf8("\xCF\x80/2"))},
                 {"Polar Orientation", polar("0", QString::fromUtf8("90\xC2\xB0 (\xCF\x80/2)"))}});
}

} // namespace

// The match is by the exact name. A null image tells paintPage to try its other painters, so a new
// picture needs its line here; a topic without one may still get a general card there.
QImage paintOptionHelp(const QString& name)
{
    if (name == "xySetupHelpView") return view();
    if (name == "xySetupHelpColor") return color();
    if (name == "xySetupHelpScale") return scale();
    if (name == "xySetupHelpScaleTimeDate") return timeDate();
    if (name == "xySetupHelpLineSide") return lineSide();
    if (name == "xySetupHelpLineDir") return lineDir();
    if (name == "xySetupHelpGrid") return grid();
    if (name == "xySetupHelpLineAlg") return lineAlg();
    if (name == "xySetupHelpSpeed") return speed();
    if (name == "xySetupHelpMultiLine") return multiLine();
    if (name == "xySetupHelpCyclicFol" || name == "xySetupHelpContourFol") return cyclic();
    if (name == "xySetupHelpCyclicRev") return reversal();
    if (name == "xySetupHelpBar") return bar();
    if (name == "xySetupHelpDashed") return dashed();
    if (name == "xySetupHelpContourRev") return contourRev();
    if (name == "xySetupHelpRaster") return rasterPic();
    if (name == "xySetupHelpManual") return manual();
    if (name == "xySetupHelpManualAutoX") return autoX();
    if (name == "xySetupHelpAngle") return angle();
    return {};
}
