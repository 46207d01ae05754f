// Pictures of the digitizer's and graph editor's general help topics: each
// card shows its topic's own scene under a title band.
#include "HelpTopicArt.h"

#include "Faces.h"
#include "Glyphs.h"
#include "Paint.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Paints one tall picture per help topic: paintHelpTopicCard looks the name up in the table from
// cards, lays down background, border and title band, and then runs the topic's own drawing
// function on the same painter. These functions work in card pixels and build their scenes from
// the helpers above the table, which set the pen and brush they need but mostly leave them
// changed. Order inside a scene therefore matters, both for what covers what and for the brush a
// plain drawRect picks up. The table is built once, on the first call, and read after that.
constexpr int W = 170, H = 400;

// Where each setup icon's point lies inside its picture.
QPointF hotSpot(const QString& stem)
{
    // Offsets in pixels from the top left corner of each icon picture to the spot that marks the
    // position. They belong to the pictures that paintFace makes, so a redrawn icon needs its
    // entry here checked.
    static const std::map<QString, QPointF> spots = {
        {"Begin", {2, 42}},  {"Color", {3, 39}}, {"Data", {3, 39}},  {"Grid", {3, 39}},   {"Divider", {20, 7}},
        {"End", {2, 42}},    {"Flat", {21, 25}}, {"FlatGrid", {21, 25}}, {"LLeft", {11, 29}}, {"LLim", {21, 0}},
        {"Origin", {19, 0}}, {"Pause", {1, 21}}, {"RTheta", {19, 0}}, {"ULim", {21, 25}},  {"URight", {28, 10}},
        {"Xmax", {19, 0}},   {"Xmin", {19, 0}},  {"Ymax", {40, 20}},  {"Ymin", {40, 20}}};
    const auto it = spots.find(stem);
    // A stem without an entry gets (0, 0), which puts the top left corner of its picture on the
    // target.
    return it == spots.end() ? QPointF() : it->second;
}

// A setup icon with its point on at.
void icon(QPainter& p, const QString& stem, QPointF at)
{
    // Taking the hot spot from the target gives the corner to draw at: Xmin has (19, 0), so aimed
    // at (28, 190) its picture starts at (9, 190) and hangs below the axis.
    p.drawImage(at - hotSpot(stem), paintFace("xySetupIcon" + stem));
}

// Fits a symbol from the 32 unit space into r. For a 40 by 40 rectangle at (100, 215) the scale is
// 1.25 and the design centre (16, 16) lands on (120, 235); a rectangle that is not square would
// stretch the symbol.
void glyph(QPainter& p, const QString& stem, const QRectF& r)
{
    // The pair of save and restore limits the transform, and also the pen and brush that the
    // symbol sets, to this call.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 32.0, r.height() / 32.0);
    drawButtonGlyph(p, stem);
    p.restore();
}

void note(QPainter& p, const QRectF& r, const QString& text, const QColor& c = pal::ink, qreal size = 12)
{
    // Text is centred both ways and wrapped at words, so a longer caption needs a higher rectangle
    // rather than a line break.
    drawText(p, r, text, c, size, false, Qt::AlignCenter | Qt::TextWordWrap);
}

// A plot frame with light grid lines.
void frame(QPainter& p, const QRectF& r, bool grid = false)
{
    // Grid lines come first so that the axes lie over them.
    if (grid) {
        setStroke(p, pal::graySoft, 1);
        // Lines stand at the quarters, and the limit of one pixel before the edge keeps a line off
        // the edge itself even after rounding. With left 28 and width 126 they fall at 59.5, 91
        // and 122.5, and 154 is refused.
        for (qreal x = r.left() + r.width() / 4; x < r.right() - 1; x += r.width() / 4)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
        for (qreal y = r.top() + r.height() / 4; y < r.bottom() - 1; y += r.height() / 4)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    // Just the left and bottom sides are drawn, as plot axes; the top and right stay open.
    setStroke(p, pal::ink, 2);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

// A smooth curve through points, in plot order.
void path(QPainter& p, const std::vector<QPointF>& pts, const QColor& c, qreal width = 3)
{
    // There must be at least one point, because front and back of an empty vector are undefined.
    // Two points give a straight line, since the loop below does not run.
    QPainterPath pp(pts.front());
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        // Each inner point is a control point, and the curve passes through the midpoints between
        // neighbours instead. This makes the joins smooth but cuts corners: the line meets the
        // first and last points and runs slightly inside a sharp peak.
        const QPointF mid = (pts[i] + pts[i + 1]) / 2;
        pp.quadTo(pts[i], mid);
    }
    pp.lineTo(pts.back());
    // An open path is still filled when a brush is set, so the brush is cleared. Code that draws a
    // rectangle right after path relies on that too.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pp);
}

// Takes a vector, as the curve builders return one. It has no link with the helper of the same
// name in the glyph code, as both sit in unnamed namespaces.
void dots(QPainter& p, const std::vector<QPointF>& pts, const QColor& c, qreal r = 3.5)
{
    setFill(p, c);
    for (const QPointF& d : pts)
        p.drawEllipse(d, r, r);
}

// The standard example curve inside r: rising with one peak.
std::vector<QPointF> peakCurve(const QRectF& r)
{
    std::vector<QPointF> v;
    for (int i = 0; i <= 12; ++i) {
        const qreal t = i / 12.0;
        // The height is a fraction of r: a base of 0.25, a slow rise of 0.1 and a bell of 0.6
        // centred at t = 0.55. It runs from 0.25 at the left to about 0.88 at index 7, so the
        // curve stays inside r.
        const qreal y = 0.25 + 0.6 * std::exp(-std::pow((t - 0.55) / 0.16, 2)) + 0.1 * t;
        // The fraction is taken from the bottom because y grows downwards. In the top area index 7
        // comes out at about (101.5, 92.9).
        v.emplace_back(r.left() + t * r.width(), r.bottom() - y * r.height());
    }
    return v;
}

// Draws five marks with labels along one axis and makes the one at index highlight red and
// thicker; an index outside 0 to 4 highlights none. The marks reach 6 pixels out of the frame,
// which is why the cards aim their icons 6 pixels off the axis.
void ticks(QPainter& p, const QRectF& r, bool xAxis, int highlight)
{
    for (int i = 0; i <= 4; ++i) {
        const bool hi = i == highlight;
        const QColor c = hi ? pal::red : pal::ink;
        if (xAxis) {
            const qreal x = r.left() + i * r.width() / 4;
            line(p, QPointF(x, r.bottom()), QPointF(x, r.bottom() + 6), c, hi ? 3 : 1.5);
            note(p, QRectF(x - 12, r.bottom() + 6, 24, 14), QString::number(i * 25), c, 10);
        } else {
            const qreal y = r.bottom() - i * r.height() / 4;
            line(p, QPointF(r.left() - 6, y), QPointF(r.left(), y), c, hi ? 3 : 1.5);
            // The label box starts 30 pixels left of the axis, so a frame with y labels needs at
            // least that much room on its left.
            note(p, QRectF(r.left() - 30, y - 7, 22, 14), QString::number(i * 5), c, 10);
        }
    }
}

// Draws three rings at thirds of the radius and a spoke every 30 degrees, with the two main axes
// last so that they lie on top and reach 6 pixels past the outer ring.
void polarGrid(QPainter& p, QPointF c, qreal radius)
{
    setStroke(p, pal::rule, 1);
    for (int k = 1; k <= 3; ++k)
        p.drawEllipse(c, radius * k / 3, radius * k / 3);
    for (int a = 0; a < 360; a += 30) {
        const qreal t = a * M_PI / 180;
        // The minus sign makes angles run anticlockwise, as in mathematics, although y points down
        // on the screen.
        p.drawLine(c, c + QPointF(radius * std::cos(t), -radius * std::sin(t)));
    }
    line(p, c - QPointF(radius + 6, 0), c + QPointF(radius + 6, 0), pal::ink, 1.5);
    line(p, c - QPointF(0, radius + 6), c + QPointF(0, radius + 6), pal::ink, 1.5);
}

// A pressed key cap with a label.
void key(QPainter& p, const QRectF& r, const QString& label)
{
    roundBox(p, r, pal::paper, pal::inkSoft, 3, 1.2);
    note(p, r, label, pal::ink, 10);
}

// Lays out the keys as on a keyboard, with Up above Down. Keys are 18 wide with gaps of 2, so
// around x = 85 the lower row covers 56 to 114 and the whole block is 38 high below topCentre.
void arrowKeys(QPainter& p, QPointF topCentre)
{
    const qreal s = 18;
    key(p, QRectF(topCentre.x() - s / 2, topCentre.y(), s, s), QString(QChar(0x2191)));
    key(p, QRectF(topCentre.x() - s * 1.5 - 2, topCentre.y() + s + 2, s, s), QString(QChar(0x2190)));
    key(p, QRectF(topCentre.x() - s / 2, topCentre.y() + s + 2, s, s), QString(QChar(0x2193)));
    key(p, QRectF(topCentre.x() + s / 2 + 2, topCentre.y() + s + 2, s, s), QString(QChar(0x2192)));
}

// A graph-editor plot with cursors as vertical lines.
void cursorLine(QPainter& p, qreal x, const QRectF& r, const QColor& c, qreal width)
{
    line(p, QPointF(x, r.top()), QPointF(x, r.bottom()), c, width);
}

// A checked button gets a tinted face and a check mark in front of the caption, inside the same
// centred text, so the caption moves a little to the right.
void button(QPainter& p, const QRectF& r, const QString& caption, bool checked = false)
{
    roundBox(p, r, checked ? pal::blueSoft : pal::paper, pal::inkSoft, 4, 1.2);
    note(p, r, (checked ? QString(QChar(0x2713)) + " " : QString()) + caption, pal::ink, 10);
}

using Art = std::function<void(QPainter&)>;

// The title is a UTF-8 literal and is decoded only when the card is painted. The drawing function
// gets a painter that already has the background and the title band.
struct Card {
    const char* title;
    Art art;
};

// Standard plot areas of a card.
const QRectF top(28, 80, 126, 110);
const QRectF low(28, 230, 126, 110);

// Maps topic names to cards. The static table is filled on the first call and lives until the
// program ends, so the returned reference stays valid. Its drawing functions capture nothing and
// run only when a card is painted. If a name were listed twice, std::map would keep the first
// entry.
const std::map<QString, Card>& cards()
{
    static const std::map<QString, Card> all = {
        // Setup: icons, colours, tick marks.
        {"xyHelpDragging", {"Dragging Icons", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             // The pale copy shows where the icon started, and the arrow leads from there to its
             // place on the axis. Opacity stays on the painter, so it has to go back to 1 before
             // the solid icon.
             p.setOpacity(0.35);
             icon(p, "Xmin", QPointF(60, 200));
             p.setOpacity(1);
             icon(p, "Xmin", QPointF(top.left(), top.bottom()));
             arrow(p, QPointF(62, 222), QPointF(36, 200), pal::orange, 2.5, 8);
             glyph(p, "Mouse", QRectF(100, 215, 40, 40));
             note(p, QRectF(14, 265, 142, 34), "hold the left button and drag");
             arrowKeys(p, QPointF(85, 305));
             note(p, QRectF(14, 350, 142, 30), "keys for fine steps");
         }}},
        {"xyHelpCrosshair", {"Crosshair Movement", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             crosshair(p, QPointF(98, 112), 12, pal::red, 2);
             glyph(p, "Mouse", QRectF(110, 135, 30, 30));
             setStroke(p, pal::inkSoft, 1.5);
             // Set after the stroke so that the circle is filled with paper, which makes it look
             // like a lens laid on the card. The crosshair inside has size 30 instead of 12, a
             // magnification of 2.5.
             p.setBrush(pal::paper);
             p.drawEllipse(QPointF(85, 255), 42, 42);
             crosshair(p, QPointF(85, 255), 30, pal::red, 2.5);
             note(p, QRectF(14, 300, 142, 20), "magnification", pal::inkSoft, 11);
             arrowKeys(p, QPointF(85, 325));
         }}},
        {"xyHelpDataLine", {"Data Line Color", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             path(p, c, pal::blue, 4);
             // Index 7 is the highest point of peakCurve, so the icon points at the top of the
             // line.
             icon(p, "Color", c[7]);
             roundBox(p, QRectF(45, 240, 80, 40), pal::blue, pal::ink, 4, 1.5);
             badge(p, QPointF(125, 240), Badge::Check, 9);
             note(p, QRectF(14, 290, 142, 50), "the line colour is taken as data");
         }}},
        {"xyHelpDataLine2", {"Background Color", [](QPainter& p) {
             // The tint is painted before the axes and the curve, and stops 1 pixel short at the
             // left and bottom where the axis lines run. The swatch further down repeats the same
             // colour value and must be changed with it.
             p.fillRect(top.adjusted(1, 0, 0, -1), QColor(0xFF, 0xF3, 0xD6));
             frame(p, top);
             path(p, peakCurve(top), pal::blue, 4);
             // At x = 50 the curve is near y = 160, so a point at y = 100 is clearly on the
             // background.
             icon(p, "Color", QPointF(50, 100));
             roundBox(p, QRectF(45, 240, 80, 40), QColor(0xFF, 0xF3, 0xD6), pal::ink, 4, 1.5);
             badge(p, QPointF(125, 240), Badge::Cross, 9);
             note(p, QRectF(14, 290, 142, 60), "the background is left out; all else is data");
         }}},
        {"xyHelpGridLine", {"Grid Line Color", [](QPainter& p) {
             const QRectF r(28, 80, 126, 150);
             frame(p, r, true);
             setStroke(p, pal::gray, 2);
             // This darker line lies at half the height, y = 155, right on the second of the grid
             // lines that frame drew, so it looks like a major one.
             p.drawLine(QPointF(r.left(), r.top() + r.height() / 2), QPointF(r.right(), r.top() + r.height() / 2));
             const auto c = peakCurve(r);
             path(p, c, pal::ink, 4);
             icon(p, "Data", c[9]);
             icon(p, "Grid", QPointF(r.left() + 20, r.top() + r.height() / 2));
             note(p, QRectF(14, 270, 142, 80), "Data icon on the line, Grid icon on a major grid line");
         }}},
        {"xyHelpXmin", {"Lowest X Tick Mark", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             ticks(p, top, true, 0);
             // Aimed at the outer end of the red mark, 6 pixels below the axis, so that the mark
             // stays visible above the icon.
             icon(p, "Xmin", QPointF(top.left(), top.bottom() + 6));
             note(p, QRectF(14, 270, 142, 60), "on the leftmost X scaling mark");
         }}},
        {"xyHelpXmax", {"Highest X Tick Mark", [](QPainter& p) {
             // This frame ends at x = 138 rather than 154, which leaves 32 pixels of the card for
             // the part of the icon to the right of its point.
             const QRectF r(22, 80, 116, 110);
             frame(p, r);
             path(p, peakCurve(r), pal::blue);
             ticks(p, r, true, 4);
             icon(p, "Xmax", QPointF(r.right(), r.bottom() + 6));
             note(p, QRectF(14, 270, 142, 60), "on the rightmost X scaling mark");
         }}},
        {"xyHelpYmin", {"Lowest Y Tick Mark", [](QPainter& p) {
             // The frame starts at 60 because the Ymin point is 40 pixels into its picture: aimed
             // at x = 54 the picture starts at 14. From a frame at 28 it would start at -18, off
             // the card.
             const QRectF r(60, 80, 96, 130);
             frame(p, r);
             path(p, peakCurve(r), pal::blue);
             ticks(p, r, false, 0);
             icon(p, "Ymin", QPointF(r.left() - 6, r.bottom()));
             note(p, QRectF(14, 270, 142, 60), "on the bottom Y scaling mark");
         }}},
        {"xyHelpYmax", {"Highest Y Tick Mark", [](QPainter& p) {
             const QRectF r(60, 80, 96, 130);
             frame(p, r);
             path(p, peakCurve(r), pal::blue);
             ticks(p, r, false, 4);
             icon(p, "Ymax", QPointF(r.left() - 6, r.top()));
             note(p, QRectF(14, 270, 142, 60), "on the top Y scaling mark");
         }}},
        // Setup: polar points, tilt, limits, scan markers.
        {"xyHelpOrigin", {"Polar Origin", [](QPainter& p) {
             const QPointF c(85, 160);
             polarGrid(p, c, 62);
             icon(p, "Origin", c);
             note(p, QRectF(14, 260, 142, 40), QString("r = 0, ") + QChar(0x00D8) + " = 0");
         }}},
        {"xyHelpRTheta", {"Polar (r, \u00D8) Point", [](QPainter& p) {
             const QPointF c(85, 160);
             polarGrid(p, c, 62);
             const qreal t = 60 * M_PI / 180;
             // At 60 degrees and radius 62 the point is (116, 106.3), on the outer ring and on one
             // of the spokes, so the grid explains its position.
             const QPointF pt = c + QPointF(62 * std::cos(t), -62 * std::sin(t));
             line(p, c, pt, pal::blue, 2);
             dots(p, {pt}, pal::red, 4);
             icon(p, "RTheta", pt);
             note(p, QRectF(14, 260, 142, 60), "a point of known r and angle, off both axes");
         }}},
        {"xyHelpTilt", {"Tilted Graph", [](QPainter& p) {
             p.save();
             // The origin is moved to the lower left corner of the plot before rotating, so the
             // graph turns about that corner. Frame and curve then use local coordinates that
             // reach up to -110.
             p.translate(40, 200);
             p.rotate(-4);
             frame(p, QRectF(0, -110, 110, 110));
             path(p, peakCurve(QRectF(0, -110, 110, 110)), pal::blue);
             p.restore();
             p.setPen(QPen(pal::inkSoft, 1, Qt::DashLine));
             // Drawn after restore, so this line is truly level. It shares the corner (40, 200)
             // with the tilted axis, whose far end is about 7.7 pixels higher, and the wedge
             // between them is the labelled angle.
             p.drawLine(QPointF(40, 200), QPointF(160, 200));
             note(p, QRectF(100, 204, 60, 16), "4\u00B0", pal::red, 12);
             note(p, QRectF(14, 250, 142, 70), "up to 5 degrees is corrected; more: rescan or rotate");
         }}},
        {"xyHelpULim", {"Upper Vertical Limit", [](QPainter& p) {
             const QRectF r(28, 110, 126, 110);
             frame(p, r);
             const auto c = peakCurve(r);
             path(p, c, pal::blue);
             // Higher on the screen means a smaller y, so the search starts at the bottom and
             // takes the minimum. Here that is about 122.9, and the icon goes 8 pixels above it.
             qreal high = r.bottom();
             for (const QPointF& q : c)
                 high = std::min(high, q.y());
             icon(p, "ULim", QPointF(r.center().x() + 6, high - 8));
             note(p, QRectF(14, 260, 142, 60), "just ABOVE the highest point");
         }}},
        {"xyHelpLLim", {"Lower Vertical Limit", [](QPainter& p) {
             const QRectF r(28, 80, 126, 110);
             frame(p, r);
             std::vector<QPointF> c = peakCurve(r);
             // Mirrors the curve top to bottom inside r and lifts it by 10, which turns the peak
             // into a dip. The peak at y = 92.9 becomes a low point at 80 + 190 - 92.9 - 10 =
             // 167.1.
             for (QPointF& q : c)
                 q.setY(r.top() + r.bottom() - q.y() - 10);
             path(p, c, pal::blue);
             // The reverse of the search in the upper limit card: it starts at the top and takes
             // the largest y, and the icon goes 8 pixels below that.
             qreal lowY = r.top();
             for (const QPointF& q : c)
                 lowY = std::max(lowY, q.y());
             icon(p, "LLim", QPointF(r.center().x() + 6, lowY + 8));
             note(p, QRectF(14, 260, 142, 60), "just BELOW the lowest point");
         }}},
        {"xyHelpFlat", {"Flat Spot", [](QPainter& p) {
             const QRectF r(28, 80, 126, 140);
             frame(p, r);
             // The four points at y = 150 make the flat part. Because path runs through midpoints,
             // the line is level from x = 72 to 106 only, and the icon at 90 is well within that.
             const std::vector<QPointF> c = {{30, 200}, {45, 196}, {58, 180}, {68, 150}, {76, 150},
                                             {100, 150}, {112, 150}, {122, 170}, {140, 190}, {154, 194}};
             path(p, c, pal::blue, 5);
             // The line is 5 thick around y = 150, so its upper edge is at 147.5 and the point at
             // 144 lies 3.5 pixels clear of it.
             icon(p, "Flat", QPointF(90, 144));
             note(p, QRectF(14, 250, 142, 70), "just above a flat stretch: measures the line thickness");
             key(p, QRectF(60, 330, 50, 20), "Esc");
             note(p, QRectF(14, 352, 142, 20), "thickness on/off", pal::inkSoft, 11);
         }}},
        {"xyHelpFlatGrid", {"Flat Spot Grid", [](QPainter& p) {
             const QRectF r(28, 80, 126, 140);
             frame(p, r, true);
             const qreal gy = r.top() + r.height() / 2;
             line(p, QPointF(r.left(), gy), QPointF(r.right(), gy), pal::gray, 3);
             path(p, peakCurve(r), pal::blue, 3);
             // The grid line is 3 thick, so its upper edge is 1.5 above gy and the icon's point
             // rests 2.5 pixels above that.
             icon(p, "FlatGrid", QPointF(r.left() + 24, gy - 4));
             note(p, QRectF(14, 250, 142, 70), "just above a major grid line: measures its thickness");
         }}},
        {"xyHelpLLeft", {"Lower Left Corner", [](QPainter& p) {
             const QRectF r(28, 80, 126, 130);
             frame(p, r);
             dots(p, {{60, 170}, {80, 140}, {100, 120}, {120, 150}, {90, 180}, {135, 110}}, pal::blue, 4);
             p.setPen(QPen(pal::orange, 1.5, Qt::DashLine));
             // The dots were painted with a fill; without clearing the brush the rectangle could
             // cover them.
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(50, 100, 96, 90));
             // The icon's point is the lower left corner of the dashed rectangle, 50 and 100 + 90.
             // The two are written out separately, so they must be moved together, and the dots
             // must stay inside.
             icon(p, "LLeft", QPointF(50, 190));
             note(p, QRectF(14, 250, 142, 60), "below and LEFT of all points to scan");
         }}},
        {"xyHelpURight", {"Upper Right Corner", [](QPainter& p) {
             const QRectF r(28, 80, 126, 130);
             frame(p, r);
             dots(p, {{50, 170}, {70, 140}, {90, 120}, {110, 150}, {80, 180}, {125, 130}}, pal::blue, 4);
             p.setPen(QPen(pal::orange, 1.5, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(40, 108, 96, 84));
             // The upper right corner of the rectangle: 40 + 96 = 136 across and 108 down.
             icon(p, "URight", QPointF(136, 108));
             note(p, QRectF(14, 250, 142, 60), "above and RIGHT of all points to scan");
         }}},
        {"xyHelpBegin", {"Begin Digitizing", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             path(p, c, pal::blue);
             icon(p, "Begin", c.front());
             arrow(p, QPointF(50, 215), QPointF(130, 215), pal::green, 3, 9);
             note(p, QRectF(14, 225, 142, 20), ">>> Left to Right >>>", pal::ink, 11);
             note(p, QRectF(14, 260, 142, 60), "at the first point to digitize");
         }}},
        {"xyHelpEnd", {"End Digitizing", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             path(p, c, pal::blue);
             // Index 9 is part way down the right side of the peak, so the card shows that
             // digitizing may end before the line does.
             icon(p, "End", c[9]);
             arrow(p, QPointF(50, 215), QPointF(130, 215), pal::red, 3, 9);
             note(p, QRectF(14, 225, 142, 20), ">>> Left to Right >>>", pal::ink, 11);
             note(p, QRectF(14, 260, 142, 60), "at the last point to digitize");
         }}},
        {"xyHelpPause", {"Pause Bars", [](QPainter& p) {
             const QRectF r(28, 80, 126, 130);
             frame(p, r);
             // Both lines have (92, 140) as their middle point, one rising and one falling, so
             // they cross close to it and the pause icon can be aimed there.
             path(p, {{30, 190}, {70, 160}, {92, 140}, {120, 110}, {150, 95}}, pal::blue);
             path(p, {{30, 110}, {70, 125}, {92, 140}, {120, 165}, {150, 190}}, pal::green);
             icon(p, "Pause", QPointF(92, 140));
             note(p, QRectF(14, 250, 142, 60), "pause where lines cross (up to 10)");
         }}},
        {"xyHelpDivider", {"Line Side Divider", [](QPainter& p) {
             const QRectF r(28, 80, 126, 150);
             frame(p, r);
             // Thirteen points spread one full sine wave over the width. Since y points down,
             // subtracting the sine puts the first half above the middle at 155 and the second
             // below; the icon sits on that middle level under the first crest.
             std::vector<QPointF> c;
             for (int i = 0; i <= 12; ++i)
                 c.emplace_back(r.left() + i * r.width() / 12, 155 - 50 * std::sin(i * M_PI / 6));
             path(p, c, pal::ink, 5);
             icon(p, "Divider", QPointF(60, 155));
             note(p, QRectF(14, 250, 142, 20), "above: upper surface", pal::red, 11);
             note(p, QRectF(14, 270, 142, 20), "below: lower surface", pal::blue, 11);
         }}},
        // Digitizing.
        {"xyHelpAccuracy", {"Accuracy", [](QPainter& p) {
             // Without smoothing the squares keep hard edges and look like single scanner pixels.
             // It is turned on again before the crosshair and arrows are drawn.
             p.setRenderHint(QPainter::Antialiasing, false);
             for (int i = 0; i < 8; ++i)
                 for (int j = 0; j < 8; ++j) {
                     // Inks the cells within 1.3 rows of a line that rises to the right. In column
                     // 0 its middle is at row 5.2, so rows 4 to 6 are inked; in column 7 it is at
                     // row 1, so rows 0 to 2 are.
                     const bool ink = std::abs(j - (7 - i) * 0.6 - 1) < 1.3;
                     p.fillRect(QRectF(25 + i * 15, 85 + j * 15, 14, 14), ink ? pal::ink : pal::wash);
                 }
             p.setRenderHint(QPainter::Antialiasing, true);
             crosshair(p, QPointF(25 + 3.5 * 15, 85 + 3.2 * 15), 10, pal::red, 2);
             // Two opposite arrows over the same stretch make a double-headed measure. It is 30
             // pixels long, two cells of 15, which matches the larger figure in the caption.
             arrow(p, QPointF(25, 215), QPointF(55, 215), pal::orange, 2, 6);
             arrow(p, QPointF(55, 215), QPointF(25, 215), pal::orange, 2, 6);
             note(p, QRectF(14, 225, 142, 60), "within 1 to 2 scanner units (1/300 to 2/300 inch)");
         }}},
        // Options: point assignment and line following.
        {"xyHelpLineSide", {"Line Follow Side", [](QPainter& p) {
             std::vector<QPointF> c;
             for (int i = 0; i <= 10; ++i)
                 c.emplace_back(25 + i * 12, 170 - 60 * std::exp(-std::pow((i - 5) / 2.0, 2)));
             path(p, c, pal::gray, 14);
             std::vector<QPointF> up, dn;
             for (const QPointF& q : c) {
                 // The grey line is 14 thick, so 7 pixels up or down from its centre points gives
                 // the two surfaces. The shift is straight up and down, not square to the line.
                 up.push_back(q - QPointF(0, 7));
                 dn.push_back(q + QPointF(0, 7));
             }
             dots(p, up, pal::red, 2.5);
             dots(p, dn, pal::blue, 2.5);
             note(p, QRectF(14, 200, 142, 20), "Upper Surface", pal::red, 12);
             note(p, QRectF(14, 220, 142, 20), "Lower Surface", pal::blue, 12);
             note(p, QRectF(14, 250, 142, 60), "half the line thickness gives the middle");
         }}},
        {"xyHelpChangeBoth", {"Change Side and Direction", [](QPainter& p) {
             path(p, peakCurve(top), pal::gray, 10);
             arrow(p, QPointF(40, 110), QPointF(130, 110), pal::red, 3, 9);
             arrow(p, QPointF(130, 200), QPointF(40, 200), pal::blue, 3, 9);
             glyph(p, "ChangeDirSide", QRectF(60, 230, 50, 50));
             note(p, QRectF(14, 290, 142, 50), "side and direction swap together");
         }}},
        {"xyHelpClearPause", {"Clear Pause Bars", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             icon(p, "Pause", QPointF(70, 150));
             icon(p, "Pause", QPointF(120, 130));
             // The cross is drawn after the icons so that it strikes them out.
             line(p, QPointF(40, 95), QPointF(150, 185), pal::red, 4);
             line(p, QPointF(150, 95), QPointF(40, 185), pal::red, 4);
             glyph(p, "ClearPause", QRectF(60, 230, 50, 50));
             note(p, QRectF(14, 290, 142, 50), "all pause bars removed");
         }}},
        // Options: speed, view, windows, colours, icons.
        {"xyHelpResolution", {"Digitizing Resolution", [](QPainter& p) {
             const QRectF a(28, 80, 126, 80), b(28, 200, 126, 80);
             frame(p, a);
             frame(p, b);
             // Both rows sample one and the same bell: its centre is at 16 / 30 = 3.2 / 6 of the
             // width and its spread is 5 / 30 = 1 / 6. Only the step differs, 31 points against 7,
             // so a change to one formula needs the matching change in the other.
             std::vector<QPointF> fine, coarse;
             for (int i = 0; i <= 30; ++i)
                 fine.emplace_back(a.left() + i * a.width() / 30, a.bottom() - 10 - 50 * std::exp(-std::pow((i - 16) / 5.0, 2)));
             for (int i = 0; i <= 6; ++i)
                 coarse.emplace_back(b.left() + i * b.width() / 6, b.bottom() - 10 - 50 * std::exp(-std::pow((i - 3.2) / 1.0, 2)));
             dots(p, fine, pal::blue, 2);
             dots(p, coarse, pal::blue, 3);
             note(p, QRectF(14, 162, 142, 20), "1 unit: many points", pal::ink, 11);
             note(p, QRectF(14, 282, 142, 20), "10 units: few points", pal::ink, 11);
             note(p, QRectF(14, 310, 142, 50), "10 in at 300 dpi = 3000 points", pal::inkSoft, 11);
         }}},
        {"xyHelpEraser", {"Eraser and Shifter", [](QPainter& p) {
             frame(p, top);
             std::vector<QPointF> c = peakCurve(top);
             dots(p, c, pal::blue, 3);
             dots(p, {{60, 100}, {66, 94}}, pal::red, 3);
             p.setPen(QPen(pal::red, 1.5, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             // The square runs from 52 to 74 and from 86 to 108, around the two red stray points
             // at (60, 100) and (66, 94), which lie well off the curve.
             p.drawRect(QRectF(52, 86, 22, 22));
             glyph(p, "Erase", QRectF(20, 230, 50, 50));
             glyph(p, "Shift", QRectF(100, 230, 50, 50));
             note(p, QRectF(10, 285, 70, 40), "erase stray points", pal::ink, 11);
             note(p, QRectF(90, 285, 70, 40), "shift points up or down", pal::ink, 11);
         }}},
        {"xyHelpVertWindow", {"Vertical Search Window", [](QPainter& p) {
             const QRectF r(28, 80, 126, 140);
             frame(p, r);
             const auto c = peakCurve(r);
             p.setPen(QPen(pal::blue, 3, Qt::DashLine));
             // The dashed line is built by hand because path would replace the pen with a solid
             // one. The loop starts at 1, since the path already begins at the first point.
             QPainterPath pp(c.front());
             for (size_t i = 1; i < c.size(); ++i)
                 pp.lineTo(c[i]);
             p.setBrush(Qt::NoBrush);
             p.drawPath(pp);
             path(p, {{30, 150}, {150, 120}}, pal::green, 2);
             // At index 5 the green line crosses the dashed curve, both near y = 137, so the
             // window shows the search finding the line there. It is 12 wide and 40 high around
             // that point, and path has left the brush empty.
             const QPointF at = c[5];
             p.setPen(QPen(pal::orange, 2));
             p.drawRect(QRectF(at.x() - 6, at.y() - 20, 12, 40));
             note(p, QRectF(14, 250, 142, 70), "searches only inside the window, on the dashed curve");
         }}},
        {"xyHelpSymbolWindow", {"Symbol Search Window", [](QPainter& p) {
             frame(p, top);
             dots(p, {{50, 160}, {75, 130}, {100, 140}, {125, 105}}, pal::blue, 5);
             p.setPen(QPen(pal::orange, 2));
             p.setBrush(Qt::NoBrush);
             // The square is centred on the third symbol, 88 + 12 and 128 + 12, and the small
             // crosshair on the same spot stands for the averaged point.
             p.drawRect(QRectF(88, 128, 24, 24));
             crosshair(p, QPointF(100, 140), 4, pal::red, 1.5);
             note(p, QRectF(14, 230, 142, 70), "the pixels in the square are averaged to one point");
         }}},
        {"xyHelpLineColor", {"Set Data Line Color", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::red, 3);
             path(p, {{30, 170}, {80, 150}, {150, 130}}, pal::green, 3);
             path(p, {{30, 120}, {90, 135}, {150, 170}}, pal::blue, 3);
             icon(p, "Color", QPointF(30 + 126 * 7 / 12.0, peakCurve(top)[7].y()));
             // The swatch repeats the red of the curve that the icon points to; the two colours
             // have to be changed together.
             roundBox(p, QRectF(55, 240, 60, 30), pal::red, pal::ink, 4, 1.5);
             note(p, QRectF(14, 280, 142, 50), "only the picked colour is data");
         }}},
        {"xyHelpColors", {"Screen Colors", [](QPainter& p) {
             const QColor sw[6] = {pal::red, pal::green, pal::blue, pal::orange, pal::purple, pal::ink};
             for (int i = 0; i < 6; ++i)
                 roundBox(p, QRectF(25 + (i % 3) * 42, 85 + (i / 3) * 42, 36, 36), sw[i], pal::rule, 4, 1);
             crosshair(p, QPointF(60, 215), 14, pal::red, 2);
             for (int k = 1; k <= 4; ++k)
                 dots(p, {{90.0 + k * 14, 215}}, pal::blue, k * 1.5);
             note(p, QRectF(14, 250, 142, 60), "crosshair colour, point colour and size");
         }}},
        {"xyHelpSlide", {"Slide Axis Icons", [](QPainter& p) {
             const QRectF r(58, 90, 80, 100);
             frame(p, r);
             icon(p, "Xmin", QPointF(r.left(), r.bottom()));
             icon(p, "Xmax", QPointF(r.right() - 22, r.bottom()));
             // The picture of Ymax reaches 40 pixels left of its point, so the frame starts at 58
             // and the icon at 18. The cards for saving and loading the axis setup use the same
             // arrangement.
             icon(p, "Ymax", QPointF(r.left(), r.top()));
             glyph(p, "SlideXY", QRectF(55, 235, 60, 60));
             note(p, QRectF(14, 300, 142, 50), "all axis icons move together");
         }}},
        // Options: information, screen copy, data files.
        {"xyHelpAdjust", {"Adjust X Spacing", [](QPainter& p) {
             const QRectF a(28, 80, 126, 70), b(28, 230, 126, 70);
             frame(p, a);
             frame(p, b);
             // The x values are uneven on purpose but keep the ends 0 and 1. Both plots use the
             // same parabola, 40 times x squared, so the lower one shows the same curve with its
             // points spaced evenly.
             const qreal xs[7] = {0, 0.09, 0.3, 0.38, 0.62, 0.8, 1.0};
             std::vector<QPointF> uneven, even;
             for (qreal x : xs)
                 uneven.emplace_back(a.left() + x * a.width(), a.bottom() - 10 - 40 * x * x);
             for (int i = 0; i <= 6; ++i) {
                 const qreal x = i / 6.0;
                 even.emplace_back(b.left() + x * b.width(), b.bottom() - 10 - 40 * x * x);
             }
             dots(p, uneven, pal::blue, 3.5);
             arrow(p, QPointF(85, 165), QPointF(85, 215), pal::orange, 3, 9);
             dots(p, even, pal::green, 3.5);
             note(p, QRectF(14, 310, 142, 50), "spline or linear fit at even x steps");
         }}},
        {"xyHelpInfo", {"Settings and Image Info", [](QPainter& p) {
             glyph(p, "Info", QRectF(55, 80, 60, 60));
             roundBox(p, QRectF(30, 160, 110, 120), pal::paper, pal::rule, 4, 1);
             for (int i = 0; i < 6; ++i) {
                 line(p, QPointF(40, 178 + i * 17), QPointF(80, 178 + i * 17), pal::inkSoft, 3);
                 line(p, QPointF(90, 178 + i * 17), QPointF(128, 178 + i * 17), pal::blue, 3);
             }
         }}},
        {"xyHelpScreen", {"Copy Screen Image", [](QPainter& p) {
             roundBox(p, QRectF(25, 80, 120, 90), pal::paper, pal::ink, 4, 2);
             frame(p, QRectF(40, 92, 95, 65));
             path(p, peakCurve(QRectF(40, 92, 95, 65)), pal::blue, 2);
             // The arrow leads from the framed screen to the copy symbol below it, and ClipCopy is
             // one of the button names, which glyph reaches through drawButtonGlyph.
             arrow(p, QPointF(85, 180), QPointF(85, 220), pal::orange, 3, 9);
             glyph(p, "ClipCopy", QRectF(55, 225, 60, 60));
         }}},
        {"xyHelpSave", {"Save (x,y) Data", [](QPainter& p) {
             roundBox(p, QRectF(35, 80, 100, 120), pal::paper, pal::rule, 4, 1);
             for (int i = 0; i < 6; ++i)
                 drawText(p, QRectF(40, 86 + i * 18, 90, 16), QString("%1   %2").arg(i * 2).arg(i * i * 0.5, 0, 'f', 1),
                          pal::ink, 11, false, Qt::AlignCenter);
             arrow(p, QPointF(85, 210), QPointF(85, 240), pal::orange, 3, 9);
             glyph(p, "Save", QRectF(55, 245, 60, 60));
         }}},
        {"xyHelpClear", {"Clear (x,y) Data", [](QPainter& p) {
             frame(p, top);
             // The points are painted faint to look as if they are vanishing. The opacity must be
             // reset, or the symbol and the caption would fade as well.
             p.setOpacity(0.4);
             dots(p, peakCurve(top), pal::blue, 3);
             p.setOpacity(1);
             glyph(p, "Clear", QRectF(55, 230, 60, 60));
             note(p, QRectF(14, 300, 142, 40), "data removed from memory");
         }}},
        {"xyHelpSaveAxis", {"Save Axis Setup", [](QPainter& p) {
             const QRectF r(58, 90, 80, 100);
             frame(p, r);
             icon(p, "Xmin", QPointF(r.left(), r.bottom()));
             icon(p, "Xmax", QPointF(r.right() - 22, r.bottom()));
             icon(p, "Ymax", QPointF(r.left(), r.top()));
             // The arrow leads from the setup down to the file symbol. The load card has the
             // reverse order, with the symbol on top and the setup below.
             arrow(p, QPointF(85, 220), QPointF(85, 250), pal::orange, 3, 9);
             glyph(p, "SaveAxis", QRectF(55, 255, 60, 60));
         }}},
        {"xyHelpLoadAxis", {"Load Axis Setup", [](QPainter& p) {
             glyph(p, "OpenAxis", QRectF(55, 80, 60, 60));
             arrow(p, QPointF(85, 145), QPointF(85, 175), pal::orange, 3, 9);
             const QRectF r(58, 190, 80, 100);
             frame(p, r);
             icon(p, "Xmin", QPointF(r.left(), r.bottom()));
             icon(p, "Xmax", QPointF(r.right() - 22, r.bottom()));
             icon(p, "Ymax", QPointF(r.left(), r.top()));
         }}},

        // Graph editor: buttons.
        {"graphHelpCursorSelect", {"Left / Right Cursor", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             // The active cursor is red and 3 wide, the other grey and thin. This agrees with the
             // Left button, the one drawn checked below.
             cursorLine(p, 60, top, pal::red, 3);
             cursorLine(p, 125, top, pal::inkSoft, 1.5);
             button(p, QRectF(20, 230, 62, 24), "Left", true);
             button(p, QRectF(88, 230, 62, 24), "Right");
             note(p, QRectF(14, 270, 142, 50), "the active cursor flashes");
         }}},
        {"graphHelpCursorMove", {"Cursor Movement", [](QPainter& p) {
             frame(p, top);
             path(p, peakCurve(top), pal::blue);
             cursorLine(p, 90, top, pal::red, 3);
             arrow(p, QPointF(90, 200), QPointF(60, 200), pal::orange, 2.5, 8);
             arrow(p, QPointF(90, 200), QPointF(120, 200), pal::orange, 2.5, 8);
             arrowKeys(p, QPointF(85, 240));
             glyph(p, "Mouse", QRectF(65, 300, 40, 40));
         }}},
        {"graphHelpEdit", {"Edit", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             path(p, c, pal::blue, 2);
             setStroke(p, pal::red, 2);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(c[6], 5, 5);
             // The ring marks the old place and the dot the new one, 36 pixels higher. The arrow
             // stops at 30 because the dot has a radius of 5, so it ends just below the dot.
             arrow(p, c[6], c[6] + QPointF(0, -30), pal::orange, 2, 7);
             dots(p, {c[6] + QPointF(0, -36)}, pal::red, 5);
             glyph(p, "Edit", QRectF(55, 230, 60, 60));
         }}},
        {"graphHelpInsert", {"Insert", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             dots(p, c, pal::blue, 3);
             // The new point lies halfway between two neighbours in x and 12 pixels above their
             // mean, so it is seen as added between them and not as part of the curve.
             dots(p, {(c[3] + c[4]) / 2 + QPointF(0, -12)}, pal::green, 5.5);
             glyph(p, "Insert", QRectF(55, 230, 60, 60));
         }}},
        {"graphHelpDelete", {"Delete", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             dots(p, c, pal::blue, 3);
             // Index 8 is also the point that the undo card shows coming back in green, so the two
             // cards tell one story.
             badge(p, c[8], Badge::Cross, 8);
             glyph(p, "Delete", QRectF(55, 230, 60, 60));
         }}},
        {"graphHelpErase", {"Erase Data", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             dots(p, c, pal::blue, 3);
             p.setPen(QPen(pal::red, 2));
             p.setBrush(QColor(229, 57, 53, 40));
             // Points are 10.5 pixels apart across the plot, so a box of 14 to each side of index
             // 3 takes in its two neighbours as well.
             p.drawRect(QRectF(c[3].x() - 14, c[3].y() - 14, 28, 28));
             glyph(p, "Erase", QRectF(55, 230, 60, 60));
             note(p, QRectF(14, 300, 142, 40), "click to erase inside the box");
         }}},
        {"graphHelpSort", {"Sort Data", [](QPainter& p) {
             // Holds each number from 1 to 6 once, out of order. The right-hand column simply
             // counts upwards, so a longer list needs new loop limits as well.
             const int order[6] = {3, 1, 5, 2, 6, 4};
             for (int i = 0; i < 6; ++i) {
                 note(p, QRectF(35, 85 + i * 20, 30, 18), QString::number(order[i]), pal::red, 13);
                 note(p, QRectF(105, 85 + i * 20, 30, 18), QString::number(i + 1), pal::green, 13);
             }
             arrow(p, QPointF(70, 145), QPointF(100, 145), pal::orange, 3, 9);
             glyph(p, "Sort", QRectF(55, 230, 60, 60));
             note(p, QRectF(14, 300, 142, 40), "x in order", pal::ink, 12);
         }}},
        {"graphHelpExpand", {"Expand", [](QPainter& p) {
             const QRectF a(28, 80, 126, 80), b(28, 220, 126, 100);
             frame(p, a);
             path(p, peakCurve(a), pal::blue, 2);
             cursorLine(p, 80, a, pal::red, 2);
             cursorLine(p, 120, a, pal::red, 2);
             arrow(p, QPointF(85, 170), QPointF(85, 205), pal::orange, 3, 9);
             frame(p, b);
             // The enlarged curve has its own formula, a wider bell, and is not worked out from
             // the two cursors. Moving the cursors above therefore does not change it.
             std::vector<QPointF> c;
             for (int i = 0; i <= 10; ++i)
                 c.emplace_back(b.left() + i * b.width() / 10, b.bottom() - 15 - 70 * std::exp(-std::pow((i - 4.0) / 3.0, 2)));
             path(p, c, pal::blue, 3);
         }}},
        {"graphHelpArea", {"Area", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             // The outline follows the curve from index 4 to 9 with straight pieces, and closing
             // it adds the chord between those two points, which is the slanted baseline of the
             // caption.
             QPainterPath area(c[4]);
             for (int i = 5; i <= 9; ++i)
                 area.lineTo(c[i]);
             area.closeSubpath();
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(30, 136, 229, 90));
             p.drawPath(area);
             // The curve, chord and cursors are painted after the fill so that its edges are
             // covered by clean lines.
             path(p, c, pal::blue, 2.5);
             line(p, c[4], c[9], pal::orange, 2);
             cursorLine(p, c[4].x(), top, pal::red, 1.5);
             cursorLine(p, c[9].x(), top, pal::red, 1.5);
             note(p, QRectF(14, 230, 142, 60), "trapezoidal area above a straight baseline");
         }}},
        {"graphHelpSmooth", {"Smooth", [](QPainter& p) {
             const QRectF a(28, 80, 126, 80), b(28, 220, 126, 80);
             frame(p, a);
             frame(p, b);
             std::vector<QPointF> noisy;
             const auto c = peakCurve(b);
             // The noise is computed, not random, so the picture is the same each time: (i * 7) %
             // 5 runs through 0, 2, 4, 1, 3, which shifts the points by -6, 0, 6, -3 and 3 pixels.
             // The bell below it has the centre and spread of peakCurve, so both plots match.
             for (int i = 0; i <= 24; ++i) {
                 const qreal t = i / 24.0;
                 noisy.emplace_back(a.left() + t * a.width(),
                                    a.bottom() - 10 - 50 * std::exp(-std::pow((t - 0.55) / 0.16, 2)) + ((i * 7) % 5 - 2) * 3);
             }
             QPainterPath pp(noisy.front());
             for (const QPointF& q : noisy)
                 pp.lineTo(q);
             p.setPen(QPen(pal::inkSoft, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawPath(pp);
             arrow(p, QPointF(85, 172), QPointF(85, 208), pal::orange, 3, 9);
             path(p, c, pal::blue, 3);
         }}},
        {"graphHelpDerivative", {"Derivative", [](QPainter& p) {
             const QRectF a(28, 80, 126, 80), b(28, 220, 126, 90);
             frame(p, a);
             frame(p, b);
             path(p, peakCurve(a), pal::blue, 2.5);
             std::vector<QPointF> d;
             for (int i = 0; i <= 24; ++i) {
                 // u is the distance from the peak in units of its spread. The slope of the bell
                 // goes as -u * exp(-u * u), and the plus sign in the y value gives just that,
                 // since y points down. The curve crosses the middle at the peak and swings about
                 // 20.6 pixels either way.
                 const qreal t = i / 24.0, u = (t - 0.55) / 0.16;
                 d.emplace_back(b.left() + t * b.width(), b.center().y() + 30 * u * std::exp(-u * u) * 1.6);
             }
             path(p, d, pal::green, 2.5);
             note(p, QRectF(14, 320, 142, 30), "dy/dx", pal::green, 13);
         }}},
        {"graphHelpLeast", {"Least Squares", [](QPainter& p) {
             frame(p, top);
             std::vector<QPointF> pts, fit;
             for (int i = 0; i <= 10; ++i) {
                 const qreal t = i / 10.0;
                 const qreal y = 0.15 + 0.8 * t * t;
                 fit.emplace_back(top.left() + t * top.width(), top.bottom() - y * top.height());
                 // The scatter repeats -7, 7 and 0 pixels, from (i * 5) % 3 - 1. It is added to
                 // the point just stored in fit, so that line has to come first.
                 pts.push_back(fit.back() + QPointF(0, ((i * 5) % 3 - 1) * 7));
             }
             path(p, fit, pal::orange, 2.5);
             dots(p, pts, pal::blue, 3);
             note(p, QRectF(10, 230, 150, 30), "y = a + bx + cx^2", pal::ink, 13);
         }}},
        // Graph editor: options.
        {"graphHelpUndo", {"Undo Point Delete", [](QPainter& p) {
             frame(p, top);
             const auto c = peakCurve(top);
             dots(p, c, pal::blue, 3);
             dots(p, {c[8]}, pal::green, 5.5);
             glyph(p, "Undo", QRectF(55, 230, 60, 60));
             note(p, QRectF(14, 300, 142, 40), "the last deleted point returns");
         }}},
        {"graphHelpPointsLines", {"Points and Lines", [](QPainter& p) {
             const QRectF rs[3] = {QRectF(40, 80, 110, 70), QRectF(40, 175, 110, 70), QRectF(40, 270, 110, 70)};
             for (int k = 0; k < 3; ++k) {
                 frame(p, rs[k]);
                 const auto c = peakCurve(rs[k]);
                 // The three plots show points only, lines only, and both: the line is left out
                 // for k = 0 and the dots for k = 1. The dots come after the line so that they lie
                 // on it.
                 if (k != 0) {
                     QPainterPath pp(c.front());
                     for (const QPointF& q : c)
                         pp.lineTo(q);
                     p.setPen(QPen(pal::blue, 2));
                     p.setBrush(Qt::NoBrush);
                     p.drawPath(pp);
                 }
                 if (k != 1)
                     dots(p, c, pal::red, 2.5);
             }
         }}},
        {"graphHelpDirectionX", {"X Direction", [](QPainter& p) {
             const QRectF a(28, 80, 126, 90), b(28, 230, 126, 90);
             frame(p, a);
             frame(p, b);
             // The three points lie on one straight line, so path gives a plain slope. The lower
             // plot swaps top and bottom to make it fall.
             path(p, {{a.left(), a.bottom() - 10}, {a.center().x(), a.center().y()}, {a.right(), a.top() + 10}}, pal::blue);
             path(p, {{b.left(), b.top() + 10}, {b.center().x(), b.center().y()}, {b.right(), b.bottom() - 10}}, pal::blue);
             note(p, QRectF(14, 172, 142, 20), "Low to High", pal::ink, 11);
             note(p, QRectF(14, 322, 142, 20), "High to Low", pal::ink, 11);
             glyph(p, "LowtoHighX", QRectF(120, 84, 30, 30));
             glyph(p, "HightoLowX", QRectF(120, 234, 30, 30));
         }}},
        {"graphHelpDirectionY", {"Y Direction", [](QPainter& p) {
             const QRectF a(28, 80, 126, 90), b(28, 230, 126, 90);
             frame(p, a);
             frame(p, b);
             path(p, peakCurve(a), pal::blue);
             std::vector<QPointF> c = peakCurve(b);
             // Mirrors the curve about the middle of the plot: the sum of top and bottom is 550,
             // so a point at y = 240 goes to 310.
             for (QPointF& q : c)
                 q.setY(b.top() + b.bottom() - q.y());
             path(p, c, pal::blue);
             note(p, QRectF(14, 172, 142, 20), "Low to High", pal::ink, 11);
             note(p, QRectF(14, 322, 142, 20), "High to Low", pal::ink, 11);
         }}},
        {"graphHelpScale", {"Set Scale", [](QPainter& p) {
             const QRectF rs[3] = {QRectF(40, 80, 110, 70), QRectF(40, 180, 110, 70), QRectF(40, 280, 110, 70)};
             const char* const words[3] = {"linear", "semi-log", "log-log"};
             for (int k = 0; k < 3; ++k) {
                 const QRectF r = rs[k];
                 setStroke(p, pal::graySoft, 1);
                 for (int i = 1; i < 10; ++i) {
                     // The linear lines stand at tenths. The others use log10 of 2 to 10, so the
                     // first is at 0.30, the gaps shrink towards the top, and the last, at 1.0,
                     // falls on the edge of the frame.
                     const qreal f = k == 0 ? i / 10.0 : std::log10(i + 1.0);
                     p.drawLine(QPointF(r.left(), r.bottom() - f * r.height()), QPointF(r.right(), r.bottom() - f * r.height()));
                     // No number.
                     if (k == 2)
                         p.drawLine(QPointF(r.left() + f * r.width(), r.top()), QPointF(r.left() + f * r.width(), r.bottom()));
                 }
                 frame(p, r);
                 note(p, QRectF(4, r.top() + 26, 34, 20), words[k], pal::ink, 9);
             }
         }}},
        {"graphHelpColors", {"Graph Colors", [](QPainter& p) {
             const QColor sw[8] = {pal::paper, pal::red, pal::blue, pal::green, pal::orange, pal::purple, pal::amber, pal::ink};
             for (int i = 0; i < 8; ++i)
                 roundBox(p, QRectF(25 + (i % 4) * 32, 85 + (i / 4) * 34, 28, 28), sw[i], pal::rule, 4, 1);
             // The same rectangle is written out for the frame, the line and the points, and the
             // three must stay equal for the curve to sit in its axes.
             frame(p, QRectF(28, 180, 126, 90));
             path(p, peakCurve(QRectF(28, 180, 126, 90)), pal::purple, 3);
             dots(p, peakCurve(QRectF(28, 180, 126, 90)), pal::amber, 3);
             note(p, QRectF(14, 285, 142, 50), "background, points, lines, cursor, highlights");
         }}},
        {"graphHelpEditMode", {"Edit/Insert Mode", [](QPainter& p) {
             glyph(p, "Keyboard", QRectF(50, 85, 70, 70));
             note(p, QRectF(14, 160, 142, 20), "Keyboard: type x and y", pal::ink, 11);
             glyph(p, "Mouse", QRectF(50, 205, 70, 70));
             note(p, QRectF(14, 280, 142, 20), "Mouse: click the place", pal::ink, 11);
         }}},
        {"graphHelpScreen", {"Copy Graph Image", [](QPainter& p) {
             roundBox(p, QRectF(25, 80, 120, 90), pal::paper, pal::purple, 4, 2);
             frame(p, QRectF(40, 92, 95, 65));
             dots(p, peakCurve(QRectF(40, 92, 95, 65)), pal::red, 2.5);
             arrow(p, QPointF(85, 180), QPointF(85, 220), pal::orange, 3, 9);
             glyph(p, "ClipCopy", QRectF(55, 225, 60, 60));
         }}},
        {"graphHelpLoad", {"Load (x,y) Data", [](QPainter& p) {
             glyph(p, "Open", QRectF(55, 80, 60, 60));
             arrow(p, QPointF(85, 145), QPointF(85, 175), pal::orange, 3, 9);
             const QRectF r(28, 190, 126, 90);
             frame(p, r);
             dots(p, peakCurve(r), pal::blue, 3);
             // The warning sign goes beside the caption, which is 120 wide instead of the usual
             // 142 to leave room for it.
             badge(p, QPointF(140, 300), Badge::Warn, 10);
             note(p, QRectF(14, 315, 120, 40), "replaces the data in memory", pal::ink, 11);
         }}},
    };
    return all;
}

} // namespace

QImage paintHelpTopicCard(const QString& name)
{
    const auto& all = cards();
    const auto it = all.find(name);
    // An unknown topic gives a null image, so callers can test the result with isNull before using
    // it.
    if (it == all.end())
        return QImage();
    QImage img = blankImage(W, H);
    img.fill(pal::paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The accent colour comes from the name alone: topics starting with graph get a purple band
    // and the rest a blue one.
    const QColor accent = name.startsWith("graph") ? pal::purple : pal::blue;
    // The half pixel inset puts a pen of width 1 in the middle of the outermost pixels, so the
    // border is sharp and is not cut off at the image edge.
    roundBox(p, QRectF(0.5, 0.5, W - 1, H - 1), pal::wash, pal::rule, 8, 1);
    const QRectF band(8, 8, W - 16, 50);
    roundBox(p, band, accent, QColor(), 6);
    // Titles may hold characters outside ASCII, such as the crossed O of the polar card, so the
    // bytes are decoded as UTF-8.
    const QString title = QString::fromUtf8(it->second.title);
    drawText(p, band.adjusted(6, 4, -6, -4), title, pal::paper, 14, true, Qt::AlignCenter | Qt::TextWordWrap);
    // Runs last, over the finished background. The band ends at y = 58 and the scenes begin their
    // plots at 80 or lower.
    it->second.art(p);
    // The painter has to let go of the image before it is returned, because the return value is
    // formed before the local painter is destroyed.
    p.end();
    return img;
}
