// Menu and toolbar glyphs, drawn in a 32 x 32 design space.
#include "Glyphs.h"

#include <QPainterPath>
#include <cmath>

namespace {

// Turns a command name into painter calls: drawGlyph tests the stem against one name or prefix
// after another, paints on the first match and returns true, or returns false with nothing
// painted. drawButtonGlyph runs its own chain first and then hands the stem on to drawGlyph. The
// helpers in the unnamed namespace hold shapes that related symbols share, so those stay alike.
// Pen and brush are overwritten freely and not put back, so a caller that needs its own must save
// them, and the caller also supplies the scaling.
void segBox(QPainter& p, const QRectF& r, const QColor& c = pal::teal, bool dashed = false)
{
    // Square caps and mitred joins keep the corners sharp. On a dashed box they also lengthen each
    // dash by half the pen width, 1.1 units, at both ends.
    QPen pen(c, 2.2, dashed ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    // The fill is the outline colour at alpha 40 of 255, about 16 percent, so shapes underneath
    // still show through, such as the dashed box below the solid one in CopySegment.
    QColor f = c;
    f.setAlpha(40);
    p.setBrush(f);
    p.drawRect(r);
}

// Only the inner dividers are drawn over the box, cols - 1 upright and rows - 1 level, so a count
// of 1 gives no divider in that direction. The sum runs in floating point: a box with left 3 and
// width 22 split into 3 columns gets lines at 10.33 and 17.67.
void grid(QPainter& p, const QRectF& r, int cols, int rows, const QColor& c = pal::inkSoft)
{
    roundBox(p, r, pal::paper, pal::ink, 1.5, 2);
    setStroke(p, c, 1.3);
    for (int i = 1; i < cols; ++i) {
        const qreal x = r.left() + r.width() * i / cols;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int j = 1; j < rows; ++j) {
        const qreal y = r.top() + r.height() * j / rows;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

// Each mark is centred on its point with r as the radius both ways. The colour is set once before
// the loop, so one call gives one colour.
void dots(QPainter& p, const QPolygonF& pts, const QColor& c, qreal r = 2.6)
{
    setFill(p, c);
    for (const QPointF& q : pts)
        p.drawEllipse(q, r, r);
}

// One shared shape for the DrawLines, DrawPoints and DrawPointsLines symbols, so that they differ
// just in how the same four points are shown.
QPolygonF zig()
{
    return QPolygonF({QPointF(4, 24), QPointF(11, 13), QPointF(18, 19), QPointF(27, 7)});
}

// Paints four bars on a common foot at y = 28, the axis letter at the upper right and an arrow
// below it that points up for ascending and down for descending.
void sortBars(QPainter& p, bool ascending, const QString& axis)
{
    const qreal hs[4] = {6, 11, 16, 21};
    for (int i = 0; i < 4; ++i) {
        // The same heights are read backwards for descending, so the first bar is 6 high when
        // ascending and 21 high when not.
        const qreal h = ascending ? hs[i] : hs[3 - i];
        setFill(p, pal::blue);
        // y grows downwards, so the top edge is the foot minus the height: a bar of 21 starts at y
        // = 7. A step of 5.5 with a width of 4 leaves gaps of 1.5.
        p.drawRoundedRect(QRectF(3 + i * 5.5, 28 - h, 4, h), 1, 1);
    }
    drawText(p, QRectF(22, 2, 10, 14), axis, pal::ink, 13);
    arrow(p, QPointF(27, ascending ? 28 : 16), QPointF(27, ascending ? 17 : 29), pal::orange, 2.2, 5);
}

// kind picks where the red dots sit on the band: 0 along the middle, 1 the lower edge, 2 the upper
// edge, and any other value changes edge from dot to dot.
void pamBand(QPainter& p, int kind)
{
    // A thick line with the side the points are taken from.
    QPainterPath band;
    band.moveTo(2, 20);
    band.cubicTo(10, 20, 14, 10, 30, 12);
    // The band is one curve stroked 8 units wide, so its edges lie 4 units from the centre line.
    // The dot tables below follow that: their edge points are 4 to 4.5 units above or below the
    // middle ones, and must move with the curve or the pen width.
    p.setPen(QPen(pal::inkSoft, 8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    QPolygonF upper({QPointF(5, 15.5), QPointF(12, 13), QPointF(19, 8.5), QPointF(27, 7.5)});
    QPolygonF lower({QPointF(5, 24.5), QPointF(12, 22), QPointF(19, 16.5), QPointF(27, 16.5)});
    QPolygonF mid({QPointF(5, 20), QPointF(12, 17.5), QPointF(19, 12.5), QPointF(27, 12)});
    // This set takes its points in turn from upper, lower, upper and lower, so a change to either
    // of those tables needs the same change here.
    QPolygonF var({QPointF(5, 15.5), QPointF(12, 22), QPointF(19, 8.5), QPointF(27, 16.5)});
    const QPolygonF& pts = kind == 0 ? mid : kind == 1 ? lower : kind == 2 ? upper : var;
    dots(p, pts, pal::red, 2.4);
}

// The rubber is drawn around its own centre and then scaled, turned and moved into place, so scale
// alters its size without shifting it. A scale of 1.3 makes the 22 unit body 28.6 long.
void eraser(QPainter& p, qreal scale)
{
    p.save();
    p.translate(16, 17);
    p.rotate(-35);
    // Painter transforms act on coordinates in reverse order of the calls: the shape is scaled
    // first, then rotated, then moved to (16, 17). Moving the translate below the other two would
    // scale and turn the offset as well.
    p.scale(scale, scale);
    roundBox(p, QRectF(-11, -6, 22, 12), pal::paper, pal::ink, 2, 2);
    setFill(p, QColor(0xF4, 0x8F, 0xB1));
    p.drawRoundedRect(QRectF(-10, -5, 9, 10), 1.5, 1.5);
    p.restore();
    // Drawn after restore, so the ground line keeps its place and thickness whatever the scale.
    line(p, QPointF(6, 29), QPointF(26, 29), pal::inkSoft, 1.8);
}

// The arrows start at the shared centre and end 2 units short of the 32 unit border. The colour is
// the caller's, which lets ShiftStop show the same arrows greyed down under its badge.
void fourArrows(QPainter& p, const QColor& c)
{
    arrow(p, QPointF(16, 16), QPointF(16, 2), c, 2.4, 6);
    arrow(p, QPointF(16, 16), QPointF(16, 30), c, 2.4, 6);
    arrow(p, QPointF(16, 16), QPointF(2, 16), c, 2.4, 6);
    arrow(p, QPointF(16, 16), QPointF(30, 16), c, 2.4, 6);
}

// Draws a faint box and stresses one side or one dimension of it. The numbers in which are
// positions in the edges table of drawGlyph, so the cases and that table must keep the same order;
// a number without a case leaves the plain box.
void segEdge(QPainter& p, int which)
{
    // QRectF corners are exact, unlike those of the integer QRect, so bottomRight is (25, 25) and
    // the thick edge lines fall right on the outline.
    const QRectF r(7, 7, 18, 18);
    segBox(p, r, pal::inkSoft);
    const QColor c = pal::orange;
    switch (which) {
    case 0: line(p, r.bottomLeft(), r.bottomRight(), c, 3.5); break; // bottom
    // Height is shown as two arrows that start at mid-height, y = 16, and run apart to 4 and 28,
    // beside the box at x = 29. Case 5 does the same for the width, below the box.
    case 1: arrow(p, QPointF(29, 16), QPointF(29, 4), c, 2, 5); arrow(p, QPointF(29, 16), QPointF(29, 28), c, 2, 5); break;
    case 2: line(p, r.topLeft(), r.bottomLeft(), c, 3.5); break; // left
    case 3: line(p, r.topRight(), r.bottomRight(), c, 3.5); break; // right
    case 4: line(p, r.topLeft(), r.topRight(), c, 3.5); break; // top
    case 5: arrow(p, QPointF(16, 29), QPointF(4, 29), c, 2, 5); arrow(p, QPointF(16, 29), QPointF(28, 29), c, 2, 5); break;
    }
}

// The stand hangs below r and is not part of it, so callers must leave about 5 units free there.
// With r from y = 3 to 22, the neck ends at 25 and the foot lies at 25.5.
void screen(QPainter& p, const QRectF& r)
{
    roundBox(p, r, pal::blueSoft, pal::ink, 2, 2);
    line(p, QPointF(r.center().x(), r.bottom()), QPointF(r.center().x(), r.bottom() + 3), pal::ink, 2);
    line(p, QPointF(r.center().x() - 5, r.bottom() + 3.5), QPointF(r.center().x() + 5, r.bottom() + 3.5), pal::ink, 2);
}

void scaleGrid(QPainter& p, bool logX, bool logY)
{
    // Two grid lines each way: even for a linear axis, crowded to the top end
    // for a logarithmic one.
    roundBox(p, QRectF(3, 3, 26, 26), pal::paper, pal::ink, 1.5, 2.2);
    const qreal lin[2] = {1 / 3.0, 2 / 3.0};
    const qreal lg[2] = {0.62, 0.86};
    for (int i = 0; i < 2; ++i) {
        // Fractions count from the left and from the bottom. A linear axis puts its lines at 1/3
        // and 2/3, which is x = 11.67 and 20.33; a logarithmic one at 0.62 and 0.86, which is x =
        // 19.12 and 25.36.
        const qreal fx = logX ? lg[i] : lin[i];
        const qreal fy = logY ? lg[i] : lin[i];
        line(p, QPointF(3 + 26 * fx, 4), QPointF(3 + 26 * fx, 28), logX ? pal::orange : pal::blue, 2);
        // Subtracting from 29, the bottom edge, turns the fraction upwards, so logarithmic lines
        // crowd to the top at y = 12.88 and 6.64. Orange marks a logarithmic axis and blue a
        // linear one, for each direction by itself.
        line(p, QPointF(4, 29 - 26 * fy), QPointF(28, 29 - 26 * fy), logY ? pal::orange : pal::blue, 2);
    }
}

} // namespace

// Exact names are compared case-sensitively, while PAM, SpeedGauge, Zoom and Scale accept any stem
// with that prefix. A new name that starts with one of these must be tested above the prefix
// branch, or the branch will take it.
bool drawGlyph(QPainter& p, const QString& stem)
{
    const auto is = [&](const char* s) { return stem == QLatin1String(s); };

    // A known stem with nothing to draw: true tells the caller that the empty picture is meant,
    // unlike the false for an unknown name.
    if (is("Blank"))
        return true;
    if (is("AddTemp")) {
        axes(p, QRectF(4, 4, 24, 24));
        dots(p, {QPointF(11, 20), QPointF(17, 14)}, pal::blue, 2.6);
        badge(p, QPointF(24, 9), Badge::Plus, 6);
        return true;
    }
    if (is("AdjHoriz")) {
        line(p, QPointF(4, 6), QPointF(4, 26), pal::ink, 2.5);
        line(p, QPointF(28, 6), QPointF(28, 26), pal::ink, 2.5);
        arrow(p, QPointF(16, 16), QPointF(8, 16), pal::blue, 2.5, 6);
        arrow(p, QPointF(16, 16), QPointF(24, 16), pal::blue, 2.5, 6);
        return true;
    }
    if (is("AdjVert")) {
        line(p, QPointF(6, 4), QPointF(26, 4), pal::ink, 2.5);
        line(p, QPointF(6, 28), QPointF(26, 28), pal::ink, 2.5);
        arrow(p, QPointF(16, 16), QPointF(16, 8), pal::blue, 2.5, 6);
        arrow(p, QPointF(16, 16), QPointF(16, 24), pal::blue, 2.5, 6);
        return true;
    }
    if (is("AdjNumCols") || is("AdjNumRows")) {
        const bool cols = is("AdjNumCols");
        // The direction that is not being counted gets 1, so the box is split into three columns
        // or three rows but never both.
        grid(p, QRectF(3, 5, 22, 22), cols ? 3 : 1, cols ? 1 : 3);
        QColor hl = pal::orange;
        hl.setAlpha(110);
        setFill(p, hl);
        // The tint covers the last of the three cells, just inside the frame. The divider lies at
        // 17.67 for columns and 19.67 for rows, hence the starts at 17.7 and 19.7; changing the
        // grid above means working these out again.
        p.drawRect(cols ? QRectF(17.7, 6, 6.3, 20) : QRectF(4, 19.7, 20, 6.3));
        badge(p, QPointF(25, 8), Badge::Plus, 6);
        return true;
    }
    if (is("AdjNumLanes")) {
        lanes(p, QRectF(3, 5, 22, 23), false, 3);
        badge(p, QPointF(25, 8), Badge::Plus, 6);
        return true;
    }
    if (is("AdjustX")) {
        line(p, QPointF(3, 22), QPointF(29, 22), pal::ink, 2.5);
        for (int i = 0; i < 5; ++i)
            line(p, QPointF(5 + i * 5.5, 18), QPointF(5 + i * 5.5, 26), pal::blue, 2);
        drawText(p, QRectF(0, -0.5, 32, 17), "x", pal::ink, 14);
        return true;
    }
    if (is("Analyze")) {
        lanes(p, QRectF(3, 3, 21, 24), false, 3);
        magnifier(p, QRectF(15, 13, 11, 11), QString());
        return true;
    }
    if (is("BarDown") || is("BarUp") || is("BarUpDown")) {
        // The base line sits near the top for bars that hang, near the bottom for bars that stand,
        // and in the middle when both kinds are shown.
        const qreal base = is("BarDown") ? 5 : is("BarUp") ? 27 : 16;
        line(p, QPointF(2, base), QPointF(30, base), pal::ink, 2);
        const qreal hs[4] = {10, 18, 7, 14};
        for (int i = 0; i < 4; ++i) {
            // The mixed symbol has just half the height on each side of its base at 16, so its
            // bars are shrunk by 0.55. The 18 unit bar would otherwise reach y = 34, outside the
            // drawing space; shrunk to 9.9 it ends at 25.9.
            qreal h = hs[i];
            if (is("BarUpDown"))
                h *= 0.55;
            const bool up = is("BarUp") || (is("BarUpDown") && i % 2 == 0);
            setFill(p, up ? pal::blue : pal::teal);
            // A standing bar starts at base - h and a hanging one at the base itself, so both
            // rectangles keep a positive height.
            p.drawRect(up ? QRectF(4 + i * 6.5, base - h, 4.5, h) : QRectF(4 + i * 6.5, base, 4.5, h));
        }
        return true;
    }
    if (is("ChangeDirSide")) {
        arrow(p, QPointF(6, 11), QPointF(27, 11), pal::blue, 2.5, 6);
        arrow(p, QPointF(26, 21), QPointF(5, 21), pal::orange, 2.5, 6);
        return true;
    }
    if (is("Clear")) {
        doc(p, QRectF(5, 3, 18, 24));
        badge(p, QPointF(23, 23), Badge::Cross, 7);
        return true;
    }
    if (is("ClearPause")) {
        // These bars are shorter and further left than those of Pause, ending at (21, 25) instead
        // of (25, 27), which leaves more of the lower right corner to the badge.
        setFill(p, pal::orange);
        p.drawRoundedRect(QRectF(6, 5, 6, 20), 1.5, 1.5);
        p.drawRoundedRect(QRectF(15, 5, 6, 20), 1.5, 1.5);
        badge(p, QPointF(23, 23), Badge::Cross, 7);
        return true;
    }
    if (is("Close")) {
        roundBox(p, QRectF(4, 4, 24, 24), pal::wash, pal::ink, 4, 2);
        setStroke(p, pal::red, 3);
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        return true;
    }
    if (is("Colors")) {
        const QColor cs[4] = {pal::red, pal::amber, pal::green, pal::blue};
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(pal::paper, 1.5));
            p.setBrush(cs[i]);
            // i % 2 gives the column and i / 2 the row, so the centres are 12 apart. With a radius
            // of 7 neighbouring discs overlap by 2 units, and the paper-coloured outline keeps
            // them apart to the eye.
            p.drawEllipse(QPointF(10 + (i % 2) * 12, 10 + (i / 2) * 12), 7, 7);
        }
        return true;
    }
    if (is("Continue")) {
        setFill(p, pal::green);
        const QPointF tri[3] = {QPointF(9, 5), QPointF(26, 16), QPointF(9, 27)};
        // Set after setFill so that this pen is the one in force for the polygon. Its round joins
        // and 2 unit width soften the corners of the triangle.
        p.setPen(QPen(pal::green, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(tri, 3);
        return true;
    }
    if (is("Pause")) {
        setFill(p, pal::orange);
        p.drawRoundedRect(QRectF(7, 5, 7, 22), 2, 2);
        p.drawRoundedRect(QRectF(18, 5, 7, 22), 2, 2);
        return true;
    }
    if (is("Copy")) {
        doc(p, QRectF(4, 3, 16, 20));
        doc(p, QRectF(12, 9, 16, 20));
        return true;
    }
    if (is("Paste")) {
        // Painted from back to front: board, clip over its top edge, then the sheet. Another order
        // would hide the clip or the sheet behind the board.
        roundBox(p, QRectF(5, 5, 22, 25), QColor(0xD7, 0xCC, 0xC8), pal::ink, 2, 2);
        roundBox(p, QRectF(11, 2, 10, 6), pal::inkSoft, pal::ink, 1.5, 1.5);
        doc(p, QRectF(10, 11, 13, 16));
        return true;
    }
    if (is("CopySegment")) {
        segBox(p, QRectF(4, 4, 15, 15), pal::teal, true);
        segBox(p, QRectF(12, 12, 15, 15), pal::teal);
        return true;
    }
    if (is("CrossSingle")) {
        crosshair(p, QPointF(16, 16), 13);
        return true;
    }
    if (is("CrossMulti")) {
        crosshair(p, QPointF(10, 10), 8, pal::red, 1.8);
        crosshair(p, QPointF(22, 21), 8, pal::red, 1.8);
        return true;
    }
    if (is("CrossGravity")) {
        setFill(p, pal::inkSoft);
        p.drawEllipse(QPointF(16, 16), 7, 5.5);
        crosshair(p, QPointF(16, 16), 13);
        // The red centre goes on last so that it stays visible over both the blob and the
        // crosshair lines.
        setFill(p, pal::red);
        p.drawEllipse(QPointF(16, 16), 2, 2);
        return true;
    }
    if (is("CursorL") || is("CursorR")) {
        curve(p, QRectF(3, 6, 26, 20), pal::inkSoft, 2);
        const qreal x = is("CursorL") ? 10 : 22;
        const QColor c = is("CursorL") ? pal::blue : pal::orange;
        line(p, QPointF(x, 3), QPointF(x, 29), c, 2.5);
        setFill(p, c);
        // The triangle stands on its tip at (x, 7), 4 units to either side of the line, so the
        // marker moves with x for both cursors.
        const QPointF tri[3] = {QPointF(x - 4, 2), QPointF(x + 4, 2), QPointF(x, 7)};
        p.drawPolygon(tri, 3);
        return true;
    }
    if (is("Customer")) {
        setFill(p, pal::blue);
        p.drawEllipse(QPointF(16, 10), 6, 6);
        QPainterPath body;
        body.moveTo(4, 29);
        // The control points at y = 18 only pull the curve; its top is at (29 + 3 * 18 + 3 * 18 +
        // 29) / 8 = 20.75, which leaves a gap below the head that ends at 16.
        body.cubicTo(4, 18, 28, 18, 28, 29);
        body.closeSubpath();
        p.drawPath(body);
        return true;
    }
    if (is("DeleteSegment")) {
        segBox(p, QRectF(4, 4, 18, 18));
        badge(p, QPointF(23, 23), Badge::Cross, 7);
        return true;
    }
    if (is("DeleteAllSegments")) {
        // Three boxes fill three quarters of the space and the fourth is kept for the badge.
        segBox(p, QRectF(3, 3, 11, 11));
        segBox(p, QRectF(16, 3, 11, 11));
        segBox(p, QRectF(3, 16, 11, 11));
        badge(p, QPointF(23, 23), Badge::Cross, 7);
        return true;
    }
    if (is("Digitize")) {
        axes(p, QRectF(3, 3, 26, 26), pal::inkSoft, 2);
        curve(p, QRectF(6, 6, 22, 18), pal::blue, 2);
        dots(p, {QPointF(8, 24), QPointF(14, 20.5), QPointF(18, 12), QPointF(27, 8)}, pal::red, 2.4);
        return true;
    }
    if (is("DirLeft") || is("DirRight")) {
        const bool left = is("DirLeft");
        curve(p, QRectF(3, 14, 26, 13), pal::inkSoft, 2);
        arrow(p, QPointF(left ? 27 : 5, 8), QPointF(left ? 5 : 27, 8), pal::blue, 2.8, 7);
        return true;
    }
    if (is("DrawStandard")) {
        axes(p, QRectF(3, 3, 26, 26), pal::inkSoft, 2);
        curve(p, QRectF(6, 6, 22, 18), pal::blue, 3);
        return true;
    }
    if (is("DrawClone")) {
        curve(p, QRectF(3, 10, 22, 18), pal::inkSoft, 2.5);
        curve(p, QRectF(8, 4, 22, 18), pal::blue, 2.5);
        return true;
    }
    if (is("DrawLines")) {
        setStroke(p, pal::blue, 2.5);
        p.drawPolyline(zig());
        return true;
    }
    if (is("DrawPoints")) {
        dots(p, zig(), pal::blue, 3.2);
        return true;
    }
    if (is("DrawPointsLines")) {
        setStroke(p, pal::blue, 2);
        p.drawPolyline(zig());
        dots(p, zig(), pal::red, 3);
        return true;
    }
    if (is("Erase")) {
        eraser(p, 1.0);
        return true;
    }
    if (is("EraseBig")) {
        eraser(p, 1.3);
        return true;
    }
    if (is("EraseCustom")) {
        p.setPen(QPen(pal::inkSoft, 1.5, Qt::DashLine));
        // drawRect fills with the current brush, and that could be anything the caller left
        // behind, so it is switched off to keep this an outline.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 28, 28));
        eraser(p, 0.8);
        return true;
    }
    if (is("Exit")) {
        roundBox(p, QRectF(4, 3, 14, 26), pal::wash, pal::ink, 1.5, 2);
        arrow(p, QPointF(12, 16), QPointF(29, 16), pal::red, 2.8, 7);
        return true;
    }
    if (is("Graph")) {
        axes(p, QRectF(3, 3, 26, 26));
        curve(p, QRectF(6, 6, 22, 18), pal::teal, 2.8);
        return true;
    }
    if (is("GridExpand") || is("GridReduce")) {
        const bool expand = is("GridExpand");
        // The grid is small when the arrows leave its corners and full size when they point into
        // it, so the arrows have room in the first case and lie on top of the grid in the second.
        grid(p, expand ? QRectF(9, 9, 14, 14) : QRectF(3, 3, 26, 26), 2, 2);
        const QColor c = pal::blue;
        if (expand) {
            arrow(p, QPointF(9, 9), QPointF(2, 2), c, 2, 5);
            arrow(p, QPointF(23, 23), QPointF(30, 30), c, 2, 5);
        } else {
            arrow(p, QPointF(2, 2), QPointF(10, 10), c, 2, 5);
            arrow(p, QPointF(30, 30), QPointF(22, 22), c, 2, 5);
        }
        return true;
    }
    if (is("Help") || is("Info")) {
        setFill(p, is("Help") ? pal::blue : pal::teal);
        p.drawEllipse(QPointF(16, 16), 14, 14);
        drawText(p, QRectF(2, 1, 28, 30), is("Help") ? "?" : "i", pal::paper, 22);
        return true;
    }
    if (is("HightoLowX") || is("LowtoHighX") || is("HightoLowY") || is("LowtoHighY")) {
        // Direction and axis are both read from the name: LowtoHighX starts with Low, so the bars
        // ascend, and its last letter gives the label X.
        sortBars(p, stem.startsWith("Low"), stem.right(1));
        return true;
    }
    if (is("IncrOn") || is("IncrOff")) {
        const bool on = is("IncrOn");
        setStroke(p, on ? pal::ink : pal::gray, 2.5);
        p.drawPolyline(QPolygonF({QPointF(3, 27), QPointF(10, 27), QPointF(10, 20), QPointF(17, 20),
                                  QPointF(17, 13), QPointF(24, 13), QPointF(24, 6)}));
        badge(p, QPointF(24, 24), on ? Badge::Check : Badge::Cross, 6.5);
        return true;
    }
    if (is("Keyboard")) {
        roundBox(p, QRectF(2, 8, 28, 17), pal::wash, pal::ink, 2.5, 2);
        setFill(p, pal::inkSoft);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 5; ++i)
                p.drawRect(QRectF(5 + i * 4.8, 11 + j * 4.5, 3, 3));
        // The space bar, under two rows of five keys whose last one ends at 5 + 4 * 4.8 + 3 =
        // 27.2, inside the body that ends at 30.
        p.drawRect(QRectF(9, 20, 14, 2.5));
        return true;
    }
    if (is("LabelIn") || is("LabelLeft") || is("LabelRight")) {
        const qreal x = is("LabelIn") ? 16 : is("LabelLeft") ? 25 : 7;
        line(p, QPointF(x, 3), QPointF(x, 29), pal::inkSoft, 2);
        // The tag lies over the line for LabelIn; for the other two it stands 7 units clear of it,
        // from 18 to 25 on the left and from 7 to 14 on the right.
        const QRectF tag = is("LabelIn") ? QRectF(8, 10, 16, 12) : is("LabelLeft") ? QRectF(2, 10, 16, 12) : QRectF(14, 10, 16, 12);
        roundBox(p, tag, pal::blue, QColor(), 2);
        drawText(p, tag, "A", pal::paper, 10);
        return true;
    }
    if (is("LineColor")) {
        setStroke(p, pal::ink, 2.5);
        p.drawLine(QPointF(6, 20), QPointF(22, 4));
        setFill(p, pal::ink);
        const QPointF tip[3] = {QPointF(6, 20), QPointF(4, 24), QPointF(8, 22)};
        p.drawPolygon(tip, 3);
        setFill(p, pal::red);
        p.drawRoundedRect(QRectF(3, 26, 26, 4), 1, 1);
        return true;
    }
    if (is("Main")) {
        setFill(p, pal::blue);
        const QPointF roof[3] = {QPointF(16, 3), QPointF(30, 16), QPointF(2, 16)};
        p.drawPolygon(roof, 3);
        p.drawRect(QRectF(7, 15, 18, 14));
        setFill(p, pal::paper);
        p.drawRect(QRectF(13.5, 20, 5, 9));
        return true;
    }
    if (is("Mouse")) {
        roundBox(p, QRectF(8, 3, 16, 26), pal::paper, pal::ink, 8, 2);
        line(p, QPointF(8.5, 13), QPointF(23.5, 13), pal::ink, 1.8);
        line(p, QPointF(16, 3.5), QPointF(16, 13), pal::ink, 1.8);
        setFill(p, pal::blue);
        p.drawRoundedRect(QRectF(9, 4, 6, 8), 3, 3);
        return true;
    }
    if (is("Open") || is("OpenAxis") || is("OpenSegPos")) {
        folder(p, QRectF(2, 6, 26, 20));
        if (is("OpenAxis")) {
            roundBox(p, QRectF(17, 15, 14, 14), pal::paper, pal::ink, 2, 1.5);
            axes(p, QRectF(20, 18, 9, 8), pal::blue, 1.8);
        } else if (is("OpenSegPos")) {
            segBox(p, QRectF(18, 17, 11, 11));
        }
        return true;
    }
    if (stem.startsWith("PAM")) {
        // A PAM name other than the three tested here falls to kind 3, the alternating dots, and
        // still returns true.
        pamBand(p, is("PAMBoth") ? 0 : is("PAMLower") ? 1 : is("PAMUpper") ? 2 : 3);
        return true;
    }
    if (is("Print")) {
        // The rear sheet is drawn before the body and the front sheet after it, so one seems to go
        // in behind the printer and the other to come out in front.
        roundBox(p, QRectF(9, 3, 14, 9), pal::paper, pal::ink, 1, 1.8);
        roundBox(p, QRectF(3, 11, 26, 12), pal::inkSoft, pal::ink, 2.5, 2);
        roundBox(p, QRectF(9, 19, 14, 10), pal::paper, pal::ink, 1, 1.8);
        setFill(p, pal::green);
        p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
        return true;
    }
    if (is("Relocate") || is("Shift")) {
        fourArrows(p, pal::blue);
        return true;
    }
    if (is("ShiftStop")) {
        fourArrows(p, pal::inkSoft);
        badge(p, QPointF(24, 24), Badge::Stop, 6.5);
        return true;
    }
    if (is("Resol1") || is("Resol10")) {
        // Two cells each way give one dividing line and four give three, and the number plate
        // drawn next covers the middle of the grid.
        grid(p, QRectF(3, 3, 26, 26), is("Resol1") ? 2 : 4, is("Resol1") ? 2 : 4, pal::rule);
        roundBox(p, QRectF(8, 9, 16, 14), pal::blue, QColor(), 2);
        drawText(p, QRectF(8, 9, 16, 14), is("Resol1") ? "1" : "10", pal::paper, 11);
        return true;
    }
    if (is("Restore")) {
        p.setPen(QPen(pal::blue, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at 100 degrees and sweeps 280, leaving a gap of 80, and the arrowhead below
        // covers its start near (14.1, 5.2).
        p.drawArc(QRectF(5, 5, 22, 22), 100 * 16, 280 * 16);
        setFill(p, pal::blue);
        const QPointF tri[3] = {QPointF(8, 2), QPointF(17, 6), QPointF(9, 12)};
        p.drawPolygon(tri, 3);
        return true;
    }
    if (is("Return")) {
        setStroke(p, pal::blue, 3);
        QPainterPath path;
        path.moveTo(27, 27);
        path.lineTo(27, 18);
        path.cubicTo(27, 12, 24, 10, 18, 10);
        path.lineTo(9, 10);
        p.drawPath(path);
        // The arrow starts at x = 12 while the bent path runs on to 9, so the two overlap and no
        // seam shows between them.
        arrow(p, QPointF(12, 10), QPointF(3, 10), pal::blue, 3, 8);
        return true;
    }
    if (is("Ruler")) {
        p.save();
        p.translate(16, 16);
        p.rotate(-45);
        roundBox(p, QRectF(-15, -5, 30, 10), pal::amber, pal::ink, 1.5, 1.8);
        setStroke(p, pal::ink, 1.4);
        // Ticks are 4 units apart, from -12 to 12 along the ruler's own length. Even ones are 5
        // long and odd ones 3, as on a real ruler.
        for (int i = 0; i < 7; ++i)
            p.drawLine(QPointF(-12 + i * 4, -5), QPointF(-12 + i * 4, i % 2 ? -2 : 0));
        // The rotation must be undone here, or what the caller paints next would be turned as
        // well.
        p.restore();
        return true;
    }
    if (is("Save") || is("SaveAxis") || is("SaveIntensity") || is("SaveSegPos")) {
        // The four save symbols share this tray, and the branches below add a small mark in the
        // upper right corner for the kind of data. Plain Save takes none of them.
        tray(p);
        if (is("SaveAxis")) {
            roundBox(p, QRectF(18, 2, 13, 12), pal::paper, pal::ink, 2, 1.5);
            axes(p, QRectF(21, 4.5, 8, 7), pal::teal, 1.8);
        } else if (is("SaveIntensity")) {
            setFill(p, pal::teal);
            // The tops differ but each bar ends at y = 14: 8 + 6, 4 + 10 and 6 + 8.
            p.drawRect(QRectF(21, 8, 2.5, 6));
            p.drawRect(QRectF(24.5, 4, 2.5, 10));
            p.drawRect(QRectF(28, 6, 2.5, 8));
        } else if (is("SaveSegPos")) {
            segBox(p, QRectF(20, 3, 10, 10));
        }
        return true;
    }
    if (is("SaveScreen")) {
        screen(p, QRectF(3, 3, 26, 19));
        arrow(p, QPointF(16, 6), QPointF(16, 19), pal::blue, 2.8, 6.5);
        return true;
    }
    if (is("Scan")) {
        roundBox(p, QRectF(2, 14, 28, 13), pal::wash, pal::ink, 2, 2);
        roundBox(p, QRectF(4, 8, 24, 6), pal::blueSoft, pal::ink, 1.5, 1.8);
        setFill(p, pal::green);
        p.drawRect(QRectF(6, 18, 20, 2.5));
        return true;
    }
    if (stem.startsWith("Seg") && stem.size() > 3) {
        // The index found here is passed to segEdge as its case number, so the order of the names
        // matters. A Seg name outside the table goes on to the tests below.
        static const char* const edges[6] = {"SegBottom", "SegHeight", "SegLeft", "SegRight", "SegTop", "SegWidth"};
        for (int i = 0; i < 6; ++i)
            if (is(edges[i])) {
                segEdge(p, i);
                return true;
            }
    }
    if (is("ShowHide")) {
        QPainterPath eye;
        eye.moveTo(2, 16);
        // A quadratic curve gets halfway to its control point, so the lids reach y = 9.5 and 22.5,
        // not 3 and 29. The iris of radius 5.5 spans 10.5 to 21.5 and just fits between them.
        eye.quadTo(16, 3, 30, 16);
        eye.quadTo(16, 29, 2, 16);
        p.setPen(QPen(pal::ink, 2));
        p.setBrush(pal::paper);
        p.drawPath(eye);
        setFill(p, pal::blue);
        p.drawEllipse(QPointF(16, 16), 5.5, 5.5);
        setFill(p, pal::ink);
        p.drawEllipse(QPointF(16, 16), 2.4, 2.4);
        return true;
    }
    if (is("SlideGel") || is("SlideXY")) {
        if (is("SlideGel"))
            lanes(p, QRectF(9, 9, 14, 14), false, 2);
        else
            segBox(p, QRectF(10, 10, 12, 12), pal::blue);
        arrow(p, QPointF(16, 8), QPointF(16, 1), pal::orange, 2, 5);
        arrow(p, QPointF(16, 24), QPointF(16, 31), pal::orange, 2, 5);
        arrow(p, QPointF(8, 16), QPointF(1, 16), pal::orange, 2, 5);
        arrow(p, QPointF(24, 16), QPointF(31, 16), pal::orange, 2, 5);
        return true;
    }
    if (stem.startsWith("SpeedGauge")) {
        // The level follows the 10 letters of SpeedGauge, so SpeedGauge3 gives 3. toInt returns 0
        // when the rest is not a number.
        gauge(p, stem.mid(10).toInt());
        return true;
    }
    if (is("VertSearch")) {
        p.setPen(QPen(pal::red, 2, Qt::DashLine));
        p.drawLine(QPointF(10, 2), QPointF(10, 30));
        magnifier(p, QRectF(12, 6, 13, 13), QString());
        return true;
    }
    if (is("View")) {
        roundBox(p, QRectF(2, 5, 28, 22), pal::blueSoft, pal::ink, 2, 2);
        setFill(p, pal::green);
        const QPointF hill[3] = {QPointF(4, 25), QPointF(13, 14), QPointF(22, 25)};
        p.drawPolygon(hill, 3);
        setFill(p, pal::amber);
        p.drawEllipse(QPointF(23, 11), 3, 3);
        return true;
    }
    if (stem.startsWith("Zoom")) {
        const QString n = stem.mid(4);
        // The rest of the name is the lens text, so Zoom50 shows 50. Two values differ: 0 gets the
        // brackets drawn below in place of text, and 100 shows a percent sign.
        magnifier(p, QRectF(2, 2, 21, 21), n == "0" ? QString() : n == "100" ? QStringLiteral("%") : n);
        if (n == "0") {
            // Fit to window: corner brackets inside the lens.
            setStroke(p, pal::blueDeep, 2);
            // The brackets run from 7 to 18 both ways, centred on 12.5 like the lens rectangle,
            // which runs from 2 to 23. Moving the lens means moving these four shapes too.
            p.drawPolyline(QPolygonF({QPointF(7, 10), QPointF(7, 7), QPointF(10, 7)}));
            p.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(18, 7), QPointF(18, 10)}));
            p.drawPolyline(QPolygonF({QPointF(7, 15), QPointF(7, 18), QPointF(10, 18)}));
            p.drawPolyline(QPolygonF({QPointF(15, 18), QPointF(18, 18), QPointF(18, 15)}));
        }
        return true;
    }
    if (stem.startsWith("Scale")) {
        const int k = stem.mid(5).toInt();
        // 3 makes only x logarithmic, 2 only y, and 4 both; other numbers, and text that toInt
        // turns into 0, give two linear axes.
        scaleGrid(p, k == 3 || k == 4, k == 2 || k == 4);
        return true;
    }
    if (is("Dpi")) {
        screen(p, QRectF(3, 3, 26, 19));
        drawText(p, QRectF(3, 3, 26, 19), "dpi", pal::blueDeep, 9);
        badge(p, QPointF(25, 24), Badge::Warn, 6);
        return true;
    }
    if (is("Wp")) {
        p.setPen(QPen(pal::ink, 3));
        p.setBrush(Qt::NoBrush);
        // The shackle is the upper half of an ellipse, from 0 to 180 degrees, and ends at (9, 11)
        // and (23, 11), where the two straight legs begin. The body starts at 13 and covers the
        // ends of the legs.
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 14));
        p.drawLine(QPointF(23, 11), QPointF(23, 14));
        roundBox(p, QRectF(6, 13, 20, 15), pal::amber, pal::ink, 2, 2);
        badge(p, QPointF(25, 25), Badge::Warn, 6);
        return true;
    }
    if (is("SepTool")) {
        line(p, QPointF(16, 4), QPointF(16, 28), pal::rule, 1.5);
        return true;
    }
    // Nothing has been painted on this path, since each branch that draws also returns true.
    return false;
}

// Glyphs of picture buttons that have no menu counterpart.
bool drawButtonGlyph(QPainter& p, const QString& stem)
{
    // These names are tested ahead of the menu names, so a stem added to both functions would get
    // the picture from this one.
    const auto is = [&](const char* s) { return stem == QLatin1String(s); };
    if (is("Area")) {
        QPainterPath area;
        area.moveTo(4, 27);
        area.cubicTo(10, 27, 12, 6, 18, 6);
        area.cubicTo(23, 6, 24, 27, 29, 27);
        area.closeSubpath();
        QColor f = pal::teal;
        f.setAlpha(90);
        p.setPen(QPen(pal::teal, 2));
        p.setBrush(f);
        p.drawPath(area);
        // The base line is drawn after the outlined area so that it covers the closing edge of the
        // path at y = 27.
        line(p, QPointF(2, 27.5), QPointF(30, 27.5), pal::ink, 2);
        return true;
    }
    if (is("Derivative")) {
        drawText(p, QRectF(0, 0, 32, 15), "dy", pal::ink, 12);
        line(p, QPointF(7, 16), QPointF(25, 16), pal::ink, 1.8);
        drawText(p, QRectF(0, 17, 32, 15), "dx", pal::ink, 12);
        return true;
    }
    if (is("Least")) {
        line(p, QPointF(3, 26), QPointF(29, 6), pal::red, 2.5);
        setFill(p, pal::blue);
        // The points lie in turn above and below the line: at x = 6 the line is at 23.7 and the
        // point at 21, at x = 10 the line is at 20.6 and the point at 24.
        for (QPointF q : {QPointF(6, 21), QPointF(10, 24), QPointF(14, 15), QPointF(19, 17), QPointF(22, 9),
                          QPointF(26, 11)})
            p.drawEllipse(q, 2.3, 2.3);
        return true;
    }
    if (is("Smooth")) {
        setStroke(p, pal::inkSoft, 1.5);
        p.drawPolyline(QPolygonF({QPointF(3, 22), QPointF(6, 15), QPointF(9, 20), QPointF(12, 10), QPointF(15, 17),
                                  QPointF(18, 8), QPointF(21, 15), QPointF(24, 9), QPointF(27, 14), QPointF(29, 10)}));
        QPainterPath s;
        s.moveTo(3, 21);
        s.cubicTo(12, 16, 16, 10, 29, 11);
        setStroke(p, pal::blue, 2.8);
        p.drawPath(s);
        return true;
    }
    if (is("Edit")) {
        p.save();
        p.translate(16, 16);
        // With y pointing down, a positive angle turns clockwise, so the tip at (0, 14) ends up at
        // the lower left, near (6, 26).
        p.rotate(45);
        roundBox(p, QRectF(-4, -14, 8, 22), pal::amber, pal::ink, 1, 1.8);
        setFill(p, pal::ink);
        const QPointF tip[3] = {QPointF(-4, 8), QPointF(4, 8), QPointF(0, 14)};
        p.drawPolygon(tip, 3);
        p.restore();
        return true;
    }
    if (is("Insert") || is("Delete")) {
        setStroke(p, pal::inkSoft, 2);
        p.drawPolyline(QPolygonF({QPointF(3, 24), QPointF(12, 14), QPointF(20, 18), QPointF(29, 8)}));
        setFill(p, pal::blue);
        p.drawEllipse(QPointF(12, 14), 3, 3);
        p.drawEllipse(QPointF(20, 18), 3, 3);
        badge(p, QPointF(23, 25), is("Insert") ? Badge::Plus : Badge::Cross, 6.5);
        return true;
    }
    if (is("Expand")) {
        magnifier(p, QRectF(2, 2, 21, 21), "+");
        return true;
    }
    if (is("Baseline") || is("Find") || is("Resolve") || is("Quantify") || is("AddPeak") || is("DeletePeak")) {
        QPainterPath prof;
        // One profile with two peaks serves six symbols, each adding its own mark. The control
        // points on both sides of a join share its y value, so the curve is level and smooth at
        // the peaks (11, 8) and (24, 13) and at the valley (17, 24).
        prof.moveTo(2, 26);
        prof.cubicTo(7, 26, 8, 8, 11, 8);
        prof.cubicTo(14, 8, 14, 24, 17, 24);
        prof.cubicTo(20, 24, 21, 13, 24, 13);
        prof.cubicTo(27, 13, 27, 26, 30, 26);
        // The tint goes under the outline, so it is painted first and without a pen. The path is
        // open, but filling joins its ends, which both lie at y = 26, by a straight line.
        if (is("Quantify")) {
            QColor f = pal::teal;
            f.setAlpha(110);
            p.setPen(Qt::NoPen);
            p.setBrush(f);
            p.drawPath(prof);
        }
        setStroke(p, pal::ink, 2.2);
        p.drawPath(prof);
        if (is("Baseline"))
            line(p, QPointF(2, 27), QPointF(30, 27), pal::red, 2.5);
        // Each arrow is 6 long and stops 2 units above a peak, so these points have to follow the
        // profile.
        if (is("Find"))
            for (QPointF q : {QPointF(11, 6), QPointF(24, 11)})
                arrow(p, q - QPointF(0, 6), q, pal::red, 2, 4.5);
        if (is("Resolve")) {
            p.setPen(QPen(pal::red, 1.8, Qt::DashLine));
            // x = 17 is the valley between the two peaks.
            p.drawLine(QPointF(17, 4), QPointF(17, 28));
        }
        if (is("AddPeak"))
            badge(p, QPointF(25, 6), Badge::Plus, 5.5);
        if (is("DeletePeak"))
            badge(p, QPointF(25, 6), Badge::Cross, 5.5);
        return true;
    }
    if (is("StepBack") || is("Back")) {
        arrow(p, QPointF(28, 16), QPointF(4, 16), pal::blue, 3.2, 9);
        return true;
    }
    if (is("Undo")) {
        p.setPen(QPen(pal::orange, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A negative span runs clockwise: from 160 degrees on the left over the top and the right
        // side to -90, the bottom. The arrowhead covers the start of the arc, near (6.7, 14.6).
        p.drawArc(QRectF(6, 8, 22, 20), 160 * 16, -250 * 16);
        setFill(p, pal::orange);
        const QPointF tri[3] = {QPointF(2, 13), QPointF(12, 13), QPointF(6, 22)};
        p.drawPolygon(tri, 3);
        return true;
    }
    if (is("Next")) {
        arrow(p, QPointF(4, 16), QPointF(28, 16), pal::green, 3.2, 9);
        return true;
    }
    if (is("Normalize")) {
        setFill(p, pal::blue);
        p.drawRect(QRectF(4, 10, 5, 18));
        p.drawRect(QRectF(13, 4, 5, 24));
        p.drawRect(QRectF(22, 16, 5, 12));
        p.setPen(QPen(pal::red, 1.8, Qt::DashLine));
        // The dashed line is level with the top of the tallest bar, y = 4; the three bars share a
        // foot at 28.
        p.drawLine(QPointF(2, 4), QPointF(30, 4));
        return true;
    }
    if (is("Concent") || is("MW")) {
        axes(p, QRectF(3, 3, 26, 26), pal::ink, 2);
        setStroke(p, is("MW") ? pal::purple : pal::teal, 2.4);
        if (is("MW")) {
            QPainterPath c;
            c.moveTo(6, 6);
            c.cubicTo(10, 20, 18, 24, 28, 25);
            p.drawPath(c);
        } else {
            p.drawLine(QPointF(6, 25), QPointF(28, 6));
        }
        return true;
    }
    // An alias: this name shows the Copy picture, so one drawing serves both.
    if (is("ClipCopy"))
        return drawGlyph(p, "Copy");
    // The result is passed on, so false means that neither function knows the stem.
    return drawGlyph(p, stem);
}
