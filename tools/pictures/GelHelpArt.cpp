// Pictures of the gel help: each card shows its page's own scene (the boxes of
// lanes, segments or dot blots and what a command does to them, the density
// profile and its peaks, the results grid, an option's choices) under a band
// that names it.
#include "GelHelpArt.h"

#include "Faces.h"
#include "Glyphs.h"
#include "Paint.h"

#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// Card size in image pixels. The scenes below use absolute coordinates in this space. The title
// band ends at y = 58, so they start around y = 80, and captions run from x = 14 to 156, leaving
// 14 on both sides. Changing W or H moves none of that artwork.
constexpr int W = 170, H = 400;
using Art = std::function<void(QPainter&)>;

// Maps the glyph's 32-unit square onto r, so a 60 x 60 rect scales by 1.875. Width and height
// scale separately, so a rect that is not square stretches the glyph.
void glyph(QPainter& p, const QString& stem, const QRectF& r)
{
    // Without save and restore the translation and scale would stay on the painter and shift
    // whatever the scene draws next.
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 32.0, r.height() / 32.0);
    drawButtonGlyph(p, stem);
    p.restore();
}

// Text wraps at word ends and is centred both ways in r, so a short caption in a tall rect sits in
// its middle rather than at its top.
void note(QPainter& p, const QRectF& r, const QString& text, const QColor& c = pal::ink, qreal size = 11)
{
    drawText(p, r, text, c, size, false, Qt::AlignCenter | Qt::TextWordWrap);
}

// The mouse pointer with its tip at tip.
void pointer(QPainter& p, QPointF tip, qreal s = 1)
{
    // Outline of the arrow relative to its tip, which is the first point (0, 0). Because the tip
    // is the origin, s enlarges the arrow without moving the spot it points at.
    const QPointF pts[7] = {{0, 0}, {0, 16}, {4, 12}, {7, 19}, {10, 18}, {7, 11}, {12, 11}};
    QPolygonF poly;
    for (const QPointF& q : pts)
        poly << tip + q * s;
    p.setPen(QPen(pal::ink, 1.2));
    p.setBrush(pal::paper);
    p.drawPolygon(poly);
}

// --- gels and their boxes ---

// Where the boxes of a mode lie on a gel drawn in r.
std::vector<QRectF> boxesOf(int mode, const QRectF& r)
{
    // The number of boxes depends on the mode: 4 lanes, 3 segments or 9 blots. Scenes index the
    // result directly, up to [2] whatever the mode, so no mode may return fewer than three boxes.
    std::vector<QRectF> out;
    if (mode == 1) {
        // Four equal columns, each box taking 84% of its column with 8% free on either side. In a
        // gel 130 wide the pitch is 32.5 and a box is 27.3 wide, so neighbouring boxes stand 5.2
        // apart.
        const qreal pitch = r.width() / 4;
        for (int i = 0; i < 4; ++i)
            out.emplace_back(r.left() + pitch * i + pitch * 0.08, r.top() + 3, pitch * 0.84, r.height() - 6);
    } else if (mode == 2) {
        // Left, top, width and height as fractions of r. With kGel the first box comes out at x =
        // 20 + 0.08 * 130 = 30.4, y = 80 + 0.1 * 110 = 91, and measures 52 x 33.
        const QRectF rel[3] = {{0.08, 0.1, 0.4, 0.3}, {0.55, 0.16, 0.38, 0.28}, {0.22, 0.58, 0.56, 0.3}};
        for (const QRectF& b : rel)
            out.emplace_back(r.left() + b.left() * r.width(), r.top() + b.top() * r.height(), b.width() * r.width(),
                             b.height() * r.height());
    } else {
        // Any mode other than 1 or 2 lands here. The boxes are stored row by row, so index 1 is to
        // the right of index 0 and index 3 begins the second row. Each cell gives up 3 on all four
        // sides.
        const qreal cw = r.width() / 3, ch = r.height() / 3;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                out.emplace_back(r.left() + cw * i + 3, r.top() + ch * j + 3, cw - 6, ch - 6);
    }
    return out;
}

// The gel itself: lanes of bands, separate bands, or an array of blots.
void gel(QPainter& p, int mode, const QRectF& r, bool negative = false)
{
    // The lane count passed here has to equal the number of columns boxesOf makes for mode 1, or
    // the boxes would no longer sit on the lanes.
    if (mode == 1) {
        lanes(p, r, negative, 4);
        return;
    }
    // Bands and blots are placed from boxesOf itself, so a box drawn later with the same mode and
    // rect is centred on its band without further arithmetic.
    const QColor bg = negative ? QColor(0x26, 0x32, 0x38) : QColor(0xF5, 0xF7, 0xF8);
    QColor ink = negative ? QColor(0xE3, 0xF2, 0xFD) : QColor(0x26, 0x32, 0x38);
    roundBox(p, r, bg, pal::inkSoft, 2, 1);
    int k = 0;
    for (const QRectF& b : boxesOf(mode, r)) {
        // Varies the strength of the spots so they look like different amounts. k * 5 % 4 runs 0,
        // 1, 2, 3 and repeats, giving opacities of 0.45, 0.62, 0.78 and 0.95; the fifth blot is
        // back at 0.45.
        ink.setAlphaF(0.45 + 0.5 * ((k++ * 5) % 4) / 3.0);
        setFill(p, ink);
        // A band is inset by 18% at the sides and 28% above and below, so it fills 64% x 44% of
        // its box. A blot has a radius of 28% of the box width, less than the 40% circle that
        // box() draws, which leaves a ring of background inside the circle.
        if (mode == 2)
            p.drawEllipse(b.adjusted(b.width() * 0.18, b.height() * 0.28, -b.width() * 0.18, -b.height() * 0.28));
        else
            p.drawEllipse(b.center(), b.width() * 0.28, b.width() * 0.28);
    }
}

// One box as the gel window draws it; a dot-blot box shows the circle that is measured.
void box(QPainter& p, int mode, const QRectF& b, const QColor& c = pal::orange, qreal width = 1.6,
         Qt::PenStyle style = Qt::SolidLine)
{
    // Pen and brush are both set because the painter still holds whatever the previous helper
    // left; with a fill brush active, the rectangle would cover the band beneath it.
    p.setPen(QPen(c, width, style));
    p.setBrush(Qt::NoBrush);
    p.drawRect(b);
    // The radius comes from the width alone. A blot box in kGel is 37.3 x 30.7, so the circle has
    // a radius of 14.9 and just fits the half height of 15.3.
    if (mode == 3)
        p.drawEllipse(b.center(), b.width() * 0.4, b.width() * 0.4);
}

// Draws the gel first and the boxes over it. highlight is an index into boxesOf; the default of -1
// matches no index, so all boxes come out orange.
void gelWithBoxes(QPainter& p, int mode, const QRectF& r, int highlight = -1)
{
    gel(p, mode, r);
    const auto bs = boxesOf(mode, r);
    for (int i = 0; i < int(bs.size()); ++i)
        box(p, mode, bs[i], i == highlight ? pal::red : pal::orange, i == highlight ? 2.6 : 1.6);
}

// Standard gel position, ending at y = 190. Captions and icons in the scenes that use it are
// placed by hand below that line, so a taller gel would run into them.
const QRectF kGel(20, 80, 130, 110);
// Indexed by mode, which starts at 1; slot 0 is only a filler.
const char* const kBoxWord[4] = {"", "lane", "segment", "dot blot"};

// The scenes of the box topics, for each mode.
void boxScene(QPainter& p, int mode, const QString& what)
{
    // These boxes belong to kGel only. Scenes that draw the gel elsewhere, such as Align and Load,
    // have to ask boxesOf again with their own rect. The value of what must match one of the
    // strings below exactly; any other text draws nothing.
    const auto bs = boxesOf(mode, kGel);
    if (what == "Shapes") {
        gelWithBoxes(p, mode, kGel);
        note(p, QRectF(14, 200, 142, 60),
             mode == 1   ? "The box takes in the whole lane and nothing of the next"
             : mode == 2 ? "The box takes in the whole band and nothing of another"
                         : "Only the circle inside the box is measured");
        if (mode == 3) {
            // One blot up close: the box, and the circle inside it that is measured.
            const QRectF big(45, 270, 80, 80);
            // The backdrop has the same colour as the positive gel in gel(), so the enlarged blot
            // reads as a piece cut out of the picture above.
            roundBox(p, big.adjusted(-4, -4, 4, 4), QColor(0xF5, 0xF7, 0xF8), pal::inkSoft, 2, 1);
            setFill(p, QColor(0x26, 0x32, 0x38, 170));
            // The blot's radii of 22 and 20 are well inside the measured circle, whose radius is
            // 80 * 0.4 = 32, so the gap between the two stays visible.
            p.drawEllipse(big.center(), 22, 20);
            box(p, 3, big, pal::orange, 2.2);
        } else {
            glyph(p, mode == 1 ? "AdjNumLanes" : "CopySegment", QRectF(55, 280, 60, 60));
        }
    } else if (what == "Highlight") {
        // Index 1 is used three times: for the red box, for the pointer and for the red row of the
        // grid. They must change together, because the scene shows that a box and its grid row are
        // the same item.
        gelWithBoxes(p, mode, kGel, 1);
        pointer(p, bs[1].center() + QPointF(2, 4));
        const QRectF grid(30, 220, 110, 90);
        roundBox(p, grid, pal::paper, pal::ink, 2, 1.5);
        for (int i = 0; i < 4; ++i) {
            // Rows are 18 high at a pitch of 21. The fourth ends at 220 + 4 + 63 + 18 = 305,
            // inside the grid's lower edge at 310.
            const QRectF row(grid.left() + 3, grid.top() + 4 + i * 21, grid.width() - 6, 18);
            if (i == 1)
                roundBox(p, row, QColor(0xFF, 0xCD, 0xD2), QColor(), 2);
            // section(' ', -1) keeps the last word, which shortens "dot blot" to "blot" so the
            // name fits the narrow row; "lane" and "segment" have no space and pass unchanged. Row
            // 1 of mode 3 therefore reads "blot 2", counting from 1.
            drawText(p, row, QStringLiteral("%1 %2").arg(QString(kBoxWord[mode]).section(' ', -1)).arg(i + 1),
                     i == 1 ? pal::red : pal::ink, 11, i == 1, Qt::AlignLeft | Qt::AlignVCenter);
        }
        note(p, QRectF(14, 318, 142, 40), "Point at it, or click its name in the setup grid");
    } else if (what == "Coordinates") {
        gel(p, mode, kGel);
        const QRectF b = bs[mode == 1 ? 1 : 0];
        box(p, mode, b, pal::red, 2.4);
        const QPointF c = b.center();
        // Four blue arrows of length 16 from the centre stand for moving the whole box; the single
        // green one, which starts on the right edge, stands for resizing.
        for (QPointF d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)})
            arrow(p, c, c + d * 16, pal::blue, 2, 5);
        arrow(p, QPointF(b.right(), b.center().y() + 20), QPointF(b.right() + 16, b.center().y() + 20), pal::green, 2, 5);
        note(p, QRectF(14, 205, 142, 40), "Drag the box to move it, an edge to resize it");
        glyph(p, "Edit", QRectF(60, 265, 50, 50));
        note(p, QRectF(14, 320, 142, 40), "or double-click its coordinates in the setup grid");
    } else if (what == "Copy") {
        gel(p, mode, kGel);
        box(p, mode, bs[0], pal::red, 2.4);
        // translated() keeps the size, which is the point the caption makes. A lane box of 27.3 x
        // 104 is shifted by 16.4 and 52, so copy and original overlap but can still be told apart.
        const QRectF copy = bs[0].translated(bs[0].width() * 0.6, bs[0].height() * 0.5);
        box(p, mode, copy, pal::orange, 2, Qt::DashLine);
        arrow(p, bs[0].center(), copy.center(), pal::blue, 2, 6);
        glyph(p, "CopySegment", QRectF(55, 215, 60, 60));
        note(p, QRectF(14, 285, 142, 40), "Same width and height as the highlighted box");
    } else if (what == "Delete" || what == "DeleteAll") {
        gelWithBoxes(p, mode, kGel);
        // One loop serves both topics: DeleteAll crosses out each box, Delete just the one at
        // index 1.
        for (int i = 0; i < int(bs.size()); ++i)
            if (what == "DeleteAll" || i == 1)
                badge(p, bs[i].center(), Badge::Cross, 7);
        glyph(p, what == "Delete" ? "DeleteSegment" : "DeleteAllSegments", QRectF(55, 215, 60, 60));
        note(p, QRectF(14, 285, 142, 40), what == "Delete" ? "The highlighted box goes" : "Every box goes");
    } else if (what == "Align") {
        // Before and after, one above the other. The two rects have equal size, so box i in the
        // upper gel and box i in the lower gel differ only by the 140 between them and by the
        // jitter added below.
        const QRectF top(20, 80, 130, 90), bottom(20, 220, 130, 90);
        gel(p, mode, top);
        gel(p, mode, bottom);
        const auto a = boxesOf(mode, top), b = boxesOf(mode, bottom);
        for (int i = 0; i < int(a.size()); ++i) {
            // Puts the upper boxes out of line. Index 1 is the reference and gets 0, the other odd
            // indices get 5 and the even ones -4. The bottom edge moves by half as much, so
            // heights differ too: box 0 grows by 2, box 3 shrinks by 2.5.
            const qreal jig = (i % 2 ? 5 : -4) * (i == 1 ? 0 : 1);
            box(p, mode, a[i].adjusted(0, jig, 0, jig * 0.5), i == 1 ? pal::red : pal::orange);
            box(p, mode, b[i], i == 1 ? pal::red : pal::orange);
        }
        arrow(p, QPointF(85, 175), QPointF(85, 213), pal::blue, 3, 8);
        note(p, QRectF(14, 320, 142, 40), "All boxes follow the highlighted one");
    } else if (what == "Save" || what == "Load") {
        // Both cards read downwards in the direction the data flows. Save has the gel on top and
        // the file icon at y = 250; Load has the icon at y = 80 and the gel at y = 190, with the
        // arrow placed in the gap between them.
        const QRectF disk(55, what == "Save" ? 250 : 80, 60, 60);
        const QRectF g = what == "Save" ? kGel : QRectF(20, 190, 130, 110);
        gelWithBoxes(p, mode, g);
        glyph(p, what == "Save" ? "SaveSegPos" : "OpenSegPos", disk);
        if (what == "Save")
            arrow(p, QPointF(85, 200), QPointF(85, 242), pal::blue, 3, 8);
        else
            arrow(p, QPointF(85, 145), QPointF(85, 183), pal::blue, 3, 8);
        note(p, QRectF(14, 320, 142, 50), "Box positions for the next image of the same kind");
    }
}

// --- density profiles ---

// A profile of a few peaks over a sloping background inside r; peaks as (centre, height, width) in r's fractions.
struct Peak {
    // w is the standard deviation of the Gaussian in valueAt: at a distance of w from the centre
    // the peak still has 61% of its height h. All three are fractions of the plot, not pixels.
    qreal x, h, w;
};
// The sample curve for the density cards. baseline() and shadePeak() read heights from this set,
// and the Quantify scene has one total for each entry, so adding or removing a peak means changing
// that array too.
const std::vector<Peak> kPeaks = {{0.2, 0.55, 0.06}, {0.45, 0.85, 0.05}, {0.7, 0.4, 0.07}};

// Background level at fraction f: 0.12 at the left end, rising to 0.18 at the right.
qreal bgAt(qreal f) { return 0.12 + 0.06 * f; }

qreal valueAt(const std::vector<Peak>& peaks, qreal f)
{
    qreal v = bgAt(f);
    for (const Peak& k : peaks)
        v += k.h * std::exp(-0.5 * std::pow((f - k.x) / k.w, 2));
    return v;
}

// Turns plot fractions into painter coordinates, with y counted up from the bottom edge. A value
// of 1 reaches 95% of the height, so the sample curve stays below the top; larger values run past
// it. In kProfile, f = 0.45 and v = 0.998 become about (80.7, 95.7).
QPointF at(const QRectF& r, qreal f, qreal v) { return {r.left() + f * r.width(), r.bottom() - v * r.height() * 0.95}; }

// Plots valueAt in 120 straight steps, about one pixel each at a width of 126, and draws the left
// and bottom axes. It erases nothing, so a second call on the same rect puts one curve over the
// other.
void profile(QPainter& p, const QRectF& r, const std::vector<Peak>& peaks = kPeaks, const QColor& c = pal::blue)
{
    setStroke(p, pal::ink, 1.6);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    QPainterPath path(at(r, 0, valueAt(peaks, 0)));
    for (int i = 1; i <= 120; ++i)
        path.lineTo(at(r, i / 120.0, valueAt(peaks, i / 120.0)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// The straight baseline under one peak, with its drag boxes at the endpoints.
void baseline(QPainter& p, const QRectF& r, const Peak& k, const QColor& c = pal::red, bool drag = true)
{
    // At 2.6 standard deviations a Gaussian has dropped to about 3% of its height, which makes a
    // believable foot for the peak. shadePeak() uses the same factor, so the line and the shaded
    // area end at the same points.
    const qreal a = k.x - 2.6 * k.w, b = k.x + 2.6 * k.w;
    // The endpoints are taken from the kPeaks curve, including its background and neighbouring
    // peaks, so they lie on the line only where profile() was drawn with its default peaks.
    const QPointF pa = at(r, a, valueAt(kPeaks, a)), pb = at(r, b, valueAt(kPeaks, b));
    setStroke(p, c, 1.8);
    p.drawLine(pa, pb);
    // The drag boxes are filled and drawn after the line, so they cover its ends.
    if (drag)
        for (QPointF q : {pa, pb}) {
            p.setPen(QPen(c, 1.2));
            p.setBrush(pal::paper);
            p.drawRect(QRectF(q.x() - 3.5, q.y() - 3.5, 7, 7));
        }
}

// Fills the area between the curve and the straight line joining the peak's two feet. Call it
// before baseline() or, as the General scene does, before profile(), so that their strokes stay
// crisp on top of the tint.
void shadePeak(QPainter& p, const QRectF& r, const Peak& k, const QColor& c)
{
    const qreal a = k.x - 2.6 * k.w, b = k.x + 2.6 * k.w;
    QPainterPath area(at(r, a, valueAt(kPeaks, a)));
    for (int i = 1; i <= 40; ++i) {
        const qreal f = a + (b - a) * i / 40.0;
        area.lineTo(at(r, f, valueAt(kPeaks, f)));
    }
    // Closing the path draws the straight edge from the right foot back to the left one, the same
    // segment baseline() strokes.
    area.closeSubpath();
    QColor fill = c;
    fill.setAlpha(90);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(area);
}

// Shared plot area, with its x axis at y = 200. The captions and icons of the density scenes are
// placed below that by hand.
const QRectF kProfile(24, 90, 126, 110);

void densityScene(QPainter& p, const QString& what)
{
    // This page has its own layout with two small plots, so it returns before the large shared
    // profile is drawn.
    if (what == "General") {
        lanes(p, QRectF(24, 80, 40, 130), false, 1);
        arrow(p, QPointF(70, 145), QPointF(92, 145), pal::blue, 2.5, 6);
        p.save();
        // Turns the plot a quarter counter-clockwise. Local x now runs up the page from y = 210 to
        // 80, exactly the height of the lane beside it, and local y runs right from x = 100 to
        // 156. The plot's base is therefore on the right and its peaks point towards the lane.
        p.translate(100, 210);
        p.rotate(-90);
        profile(p, QRectF(0, 0, 130, 56));
        p.restore();
        note(p, QRectF(14, 220, 142, 50), "Each row of the lane summed: bands become peaks");
        shadePeak(p, QRectF(24, 280, 126, 80), kPeaks[1], pal::blue);
        profile(p, QRectF(24, 280, 126, 80));
        note(p, QRectF(14, 362, 142, 30), "Area = Pixel Total", pal::ink, 11);
        return;
    }
    // All the remaining scenes start from this curve. Add and Resolve need other peaks and wipe it
    // again before they draw their own.
    profile(p, kProfile);
    if (what == "Peaks" || what == "Baselines" || what == "Quantify") {
        for (const Peak& k : kPeaks) {
            // The shading goes under the baseline. Quantify also leaves out the drag boxes, which
            // belong to the cards about editing endpoints.
            if (what == "Quantify")
                shadePeak(p, kProfile, k, pal::green);
            baseline(p, kProfile, k, pal::red, what != "Quantify");
        }
        if (what == "Quantify") {
            // Fixed sample figures in the order of kPeaks; they are not computed from the curve.
            const char* totals[3] = {"2140", "3587", "1622"};
            // Each label is 40 wide and centred on its peak, just below the axis: the first starts
            // at 24 + 0.2 * 126 - 20 = 29.2.
            for (int i = 0; i < 3; ++i)
                drawText(p, QRectF(kProfile.left() + kPeaks[i].x * kProfile.width() - 20, 203, 40, 14), totals[i],
                         pal::green, 9, true);
            glyph(p, "Quantify", QRectF(30, 240, 50, 50));
            glyph(p, "Continue", QRectF(90, 240, 50, 50));
            note(p, QRectF(14, 300, 142, 50), "Integrate the peaks, then the next lane");
        } else if (what == "Peaks") {
            // Repeats the right endpoint formula of baseline(), f = 0.45 + 2.6 * 0.05 = 0.58, so
            // the pointer's tip lands on that drag box. If the 2.6 changes there, it has to change
            // here.
            pointer(p, at(kProfile, kPeaks[1].x + 2.6 * kPeaks[1].w, valueAt(kPeaks, kPeaks[1].x + 2.6 * kPeaks[1].w)));
            note(p, QRectF(14, 225, 142, 60), "Click a drag box, then drag the endpoint");
        } else {
            note(p, QRectF(14, 225, 142, 60), "A straight line from the peak's left to its right endpoint");
        }
    } else if (what == "StepBack") {
        glyph(p, "StepBack", QRectF(30, 225, 50, 50));
        glyph(p, "Undo", QRectF(90, 225, 50, 50));
        note(p, QRectF(14, 285, 142, 60), "Back one lane, or undo the integration");
    } else if (what == "Add") {
        std::vector<Peak> more = kPeaks;
        more.push_back({0.88, 0.3, 0.04});
        // Clears the default curve but spares the axes: the rect starts 2 to the right of the y
        // axis and ends at y = 198, 2 above the x axis. Without this the old and the new curve
        // would both show.
        p.eraseRect(QRectF(kProfile.left() + 2, kProfile.top() - 8, kProfile.width(), kProfile.height() + 6));
        profile(p, kProfile, more);
        // The height comes from more, not kPeaks, because the new peak exists only there. The
        // badge sits 0.1 above the apex, at a value of about 0.49 + 0.1.
        badge(p, at(kProfile, 0.88, valueAt(more, 0.88) + 0.1), Badge::Plus, 7);
        glyph(p, "AddPeak", QRectF(55, 225, 60, 60));
    } else if (what == "Delete") {
        badge(p, at(kProfile, kPeaks[2].x, valueAt(kPeaks, kPeaks[2].x) + 0.12), Badge::Cross, 7);
        glyph(p, "DeletePeak", QRectF(55, 225, 60, 60));
        note(p, QRectF(14, 290, 142, 60), "Left click: one peak. Right click: all peaks");
    } else if (what == "AutoFind") {
        for (const Peak& k : kPeaks)
            badge(p, at(kProfile, k.x, valueAt(kPeaks, k.x) + 0.1), Badge::Check, 6);
        glyph(p, "Find", QRectF(55, 225, 60, 60));
        note(p, QRectF(14, 290, 142, 60), "Peak Sensitivity and Peak Width tune the search");
    } else if (what == "SetBaseline") {
        setStroke(p, pal::red, 2);
        // The same value at both ends makes the line horizontal. At 0.2 it lies above the sloping
        // background, which reaches 0.18 at most.
        p.drawLine(at(kProfile, 0.05, 0.2), at(kProfile, 0.95, 0.2));
        glyph(p, "Baseline", QRectF(55, 225, 60, 60));
        note(p, QRectF(14, 290, 142, 60), "One baseline value for every peak");
    } else if (what == "SaveXY") {
        arrow(p, QPointF(85, 210), QPointF(85, 240), pal::blue, 3, 8);
        glyph(p, "Save", QRectF(55, 245, 60, 60));
        note(p, QRectF(14, 310, 142, 40), "(x,y) text: row distance, row sum");
    } else if (what == "CopyScreen") {
        roundBox(p, QRectF(18, 82, 134, 126), QColor(), pal::purple, 4, 2);
        arrow(p, QPointF(85, 215), QPointF(85, 240), pal::blue, 3, 8);
        glyph(p, "ClipCopy", QRectF(55, 245, 60, 60));
        note(p, QRectF(14, 310, 142, 50), "Paste into slides, documents or drawings");
    } else if (what == "Resolve") {
        // The centres are 0.16 apart, about 2.3 standard deviations, so the two peaks run into
        // each other and the plotted sum shows them partly merged.
        std::vector<Peak> pair = {{0.42, 0.6, 0.07}, {0.58, 0.45, 0.07}};
        p.eraseRect(QRectF(kProfile.left() + 2, kProfile.top() - 8, kProfile.width(), kProfile.height() + 6));
        profile(p, kProfile, pair);
        for (const Peak& k : pair) {
            // Dashed outline of one component alone, drawn from 3 standard deviations left of its
            // centre to 3 right, for the first peak from 0.21 to 0.63. The background is frozen at
            // its value under the centre, which keeps the outline symmetric. The path starts at
            // plain background because the Gaussian is only about 1% there.
            QPainterPath g(at(kProfile, k.x - 3 * k.w, bgAt(k.x)));
            for (int i = 1; i <= 40; ++i) {
                const qreal f = k.x - 3 * k.w + 6 * k.w * i / 40.0;
                g.lineTo(at(kProfile, f, bgAt(k.x) + k.h * std::exp(-0.5 * std::pow((f - k.x) / k.w, 2))));
            }
            p.setPen(QPen(pal::orange, 1.8, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawPath(g);
        }
        glyph(p, "Resolve", QRectF(55, 225, 60, 60));
        note(p, QRectF(14, 290, 142, 60), "Drag Gaussian peaks over the pair, then press Enter");
    }
}

// --- the rest ---

void grid(QPainter& p, const QRectF& r, int cols, int rows)
{
    roundBox(p, r, pal::paper, pal::ink, 2, 1.5);
    setStroke(p, pal::inkSoft, 1);
    // Only the inner lines are drawn, starting at 1, since roundBox has already drawn the outline:
    // 3 columns need 2 vertical lines.
    for (int i = 1; i < cols; ++i)
        p.drawLine(QPointF(r.left() + r.width() * i / cols, r.top()), QPointF(r.left() + r.width() * i / cols, r.bottom()));
    for (int j = 1; j < rows; ++j)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * j / rows), QPointF(r.right(), r.top() + r.height() * j / rows));
}

// Layout for cards that compare two options. The captions are fixed at y = 200 and y = 365, so
// drawA has to stay between the title band and 200, and drawB between about 220 and 365. Callers
// get the lower picture by moving the upper one down by 165.
void twoChoices(QPainter& p, const char* a, const char* b, const Art& drawA, const Art& drawB)
{
    drawA(p);
    note(p, QRectF(14, 200, 142, 20), a, pal::teal, 12);
    drawB(p);
    note(p, QRectF(14, 365, 142, 20), b, pal::teal, 12);
}

void calibrationCurve(QPainter& p, const QRectF& r, bool logarithmic)
{
    setStroke(p, pal::ink, 1.6);
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    QPainterPath c(r.bottomLeft());
    for (int i = 1; i <= 40; ++i) {
        const qreal f = i / 40.0;
        // Both forms start at 0 and end at 1, so the two curves share their corners and differ
        // only in between: at f = 0.5 the linear one gives 0.5 and the logarithmic one log10(5.5)
        // = 0.74.
        const qreal v = logarithmic ? std::log10(1 + 9 * f) : f;
        c.lineTo(QPointF(r.left() + f * r.width(), r.bottom() - v * r.height()));
    }
    p.setPen(QPen(pal::blue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

// Builds the table from picture name to title and drawing function. The functions run long after
// this one has returned, so their lambdas capture by value; a reference to a local would dangle.
std::map<QString, std::pair<QString, Art>> Cards()
{
    std::map<QString, std::pair<QString, Art>> all;
    const char* const kinds[3] = {"Lanes", "Segments", "DotBlots"};
    const std::pair<const char*, const char*> families[] = {
        {"Shapes", "Shapes"},      {"Highlight", "Highlighting"}, {"Coordinates", "Changing Coordinates"},
        {"Copy", "Copying"},       {"Delete", "Deleting"},        {"DeleteAll", "Delete All"},
        {"Align", "Aligning"},     {"Save", "Saving Positions"},  {"Load", "Loading Positions"}};
    // Crosses nine topics with three modes for 27 cards, with names such as gelHelpAlignLanes.
    // Modes count from 1 and kinds from 0, hence m - 1.
    for (int m = 1; m <= 3; ++m)
        for (const auto& [what, title] : families) {
            const QString name = QStringLiteral("gelHelp") + what + kinds[m - 1];
            // A named copy for the lambda to capture: before C++20 a structured binding such as
            // what cannot be captured, and boxScene compares against a QString anyway.
            const QString w = QLatin1String(what);
            all[name] = {QLatin1String(title), [m, w](QPainter& p) { boxScene(p, m, w); }};
        }
    for (const char* what : {"General", "Peaks", "Baselines", "Quantify", "StepBack", "Add", "Delete", "AutoFind",
                             "SetBaseline", "SaveXY", "CopyScreen"}) {
        // Titles for the names in the loop header. at() throws std::out_of_range for a name with
        // no entry, so a new density card has to be added to both lists and to densityScene.
        static const std::map<QString, const char*> titles = {
            {"General", "Density Profile"}, {"Peaks", "Peaks"},          {"Baselines", "Baselines"},
            {"Quantify", "Quantify / Continue"}, {"StepBack", "Step Back / Undo"}, {"Add", "Add Peak"},
            {"Delete", "Delete Peak"},      {"AutoFind", "Auto Find"},   {"SetBaseline", "Set Baseline"},
            {"SaveXY", "Save (x,y) Data"},  {"CopyScreen", "Copy Screen Image"}};
        const QString w = QLatin1String(what);
        all[QStringLiteral("gelHelpDensity") + w] = {QLatin1String(titles.at(w)), [w](QPainter& p) { densityScene(p, w); }};
    }
    // Reuses the Peaks scene and adds three icons at y = 300, below that scene's caption, which
    // ends at 285.
    all["gelDensityHelpGeneral"] = {"Density Profile", [](QPainter& p) {
                                        densityScene(p, "Peaks");
                                        glyph(p, "Quantify", QRectF(20, 300, 40, 40));
                                        glyph(p, "AddPeak", QRectF(65, 300, 40, 40));
                                        glyph(p, "DeletePeak", QRectF(110, 300, 40, 40));
                                    }};
    all["gelDensityHelpResolve"] = {"Resolve Peaks", [](QPainter& p) { densityScene(p, "Resolve"); }};
    all["gelHelpSlide"] = {"Slide All", [](QPainter& p) {
                               gel(p, 1, kGel);
                               // All boxes get the same offset, 5 right and 6 down, to show that
                               // the set moves as one while the gel stays put.
                               for (const QRectF& b : boxesOf(1, kGel))
                                   box(p, 1, b.translated(5, 6), pal::orange);
                               arrow(p, QPointF(85, 200), QPointF(100, 215), pal::blue, 2.5, 6);
                               glyph(p, "SlideGel", QRectF(50, 230, 70, 70));
                               note(p, QRectF(14, 310, 142, 50), "Small arrows: small steps. Large arrows: large steps");
                           }};
    all["gelHelpLabelPositions"] = {"Labels", [](QPainter& p) {
                                        gelWithBoxes(p, 1, kGel);
                                        const auto bs = boxesOf(1, kGel);
                                        // One number under each lane, in a rect 4 wider than the
                                        // box on both sides. The 4 in the loop is the number of
                                        // boxes boxesOf returns for mode 1.
                                        for (int i = 0; i < 4; ++i)
                                            drawText(p, QRectF(bs[i].left() - 4, kGel.bottom() + 2, bs[i].width() + 8, 14),
                                                     QString::number(i + 1), pal::red, 10, true);
                                        glyph(p, "LabelIn", QRectF(30, 230, 50, 50));
                                        glyph(p, "ShowHide", QRectF(90, 230, 50, 50));
                                        note(p, QRectF(14, 290, 142, 50), "Move the labels off the bands, or hide them");
                                    }};
    all["gelHelpColors"] = {"Screen Colors", [](QPainter& p) {
                                // sw and names are read with the same index, so their order has to
                                // match.
                                const QColor sw[6] = {pal::red, pal::orange, pal::purple, pal::green, pal::blue, pal::amber};
                                const char* const names[6] = {"crosshair", "box", "highlight", "peak 1", "peak 2", "drag"};
                                for (int i = 0; i < 6; ++i) {
                                    roundBox(p, QRectF(24, 80 + i * 34, 26, 26), sw[i], pal::rule, 4, 1);
                                    drawText(p, QRectF(58, 80 + i * 34, 96, 26), names[i], pal::ink, 11, false,
                                             Qt::AlignLeft | Qt::AlignVCenter);
                                }
                                glyph(p, "Colors", QRectF(60, 300, 50, 50));
                            }};
    all["gelHelpExpandGrid"] = {"Results Grid", [](QPainter& p) {
                                    grid(p, QRectF(25, 80, 120, 60), 3, 3);
                                    arrow(p, QPointF(85, 148), QPointF(85, 172), pal::blue, 3, 8);
                                    // Same width and columns as the grid above but six rows
                                    // instead of three, so the arrow reads as revealing more rows.
                                    grid(p, QRectF(25, 180, 120, 110), 3, 6);
                                    glyph(p, "GridExpand", QRectF(35, 305, 45, 45));
                                    glyph(p, "GridReduce", QRectF(90, 305, 45, 45));
                                }};
    all["gelHelpHideYPosition"] = {"Y Position Lines", [](QPainter& p) {
                                       gel(p, 2, kGel);
                                       for (const QRectF& b : boxesOf(2, kGel)) {
                                           box(p, 2, b);
                                           // Has to be set on each pass, because box() leaves its
                                           // own solid orange pen on the painter.
                                           p.setPen(QPen(pal::red, 1.4, Qt::DashLine));
                                           p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
                                       }
                                       glyph(p, "ShowHide", QRectF(55, 220, 60, 60));
                                       note(p, QRectF(14, 290, 142, 50), "Hide the lines to see the bands");
                                   }};
    all["gelHelpSave"] = {"Save Gel Data", [](QPainter& p) {
                              grid(p, QRectF(25, 80, 120, 90), 4, 5);
                              arrow(p, QPointF(70, 178), QPointF(55, 215), pal::blue, 3, 8);
                              arrow(p, QPointF(100, 178), QPointF(115, 215), pal::blue, 3, 8);
                              glyph(p, "ClipCopy", QRectF(25, 220, 55, 55));
                              glyph(p, "Save", QRectF(90, 220, 55, 55));
                              note(p, QRectF(14, 285, 142, 50), "Clipboard or text file, for spreadsheets");
                          }};
    all["gelHelpSaveCalibration"] = {"Save Calibration", [](QPainter& p) {
                                         calibrationCurve(p, QRectF(30, 85, 110, 100), true);
                                         arrow(p, QPointF(85, 195), QPointF(85, 225), pal::blue, 3, 8);
                                         glyph(p, "SaveIntensity", QRectF(55, 230, 60, 60));
                                         note(p, QRectF(14, 300, 142, 50), "Reuse it for this gel or a similar one");
                                     }};
    all["gelResultsHelp"] = {"Results", [](QPainter& p) {
                                 grid(p, QRectF(20, 78, 130, 90), 4, 5);
                                 const char* stems[7] = {"ClipCopy", "Save", "GridExpand", "Normalize", "Concent", "MW", "Back"};
                                 // Three icons to a row: i % 3 picks the column and i / 3 the row.
                                 // The seventh stands alone in the third row and ends at y = 320,
                                 // above the caption at 340.
                                 for (int i = 0; i < 7; ++i)
                                     glyph(p, stems[i], QRectF(22 + (i % 3) * 45, 182 + (i / 3) * 50, 38, 38));
                                 note(p, QRectF(14, 340, 142, 40), "Save, expand, normalise, calibrate, go back");
                             }};
    // Makes the card function for one mode. The returned lambda holds its own copy of m, so it
    // stays valid after drawing itself has gone out of scope.
    const auto drawing = [](int m) {
        return [m](QPainter& p) {
            gel(p, m, kGel);
            const auto bs = boxesOf(m, kGel);
            box(p, m, bs[0]);
            // Box 0 is the finished, solid one and this is the one being dragged out, dashed. For
            // lanes it is the third, leaving an empty lane between the two; the other modes use
            // the second.
            const QRectF drawn = bs[m == 1 ? 2 : 1];
            box(p, m, drawn, pal::orange, 1.6, Qt::DashLine);
            // The pointer is at the lower right corner and the crosshair at the upper left one,
            // which shows the drag's end and its start.
            pointer(p, drawn.bottomRight());
            crosshair(p, drawn.topLeft(), 6, pal::red, 1.4);
            magnifier(p, QRectF(45, 215, 80, 80), QString());
            // (85, 255) is the centre of the magnifier's 80 x 80 rect, so the large crosshair
            // marks the middle of its view.
            crosshair(p, QPointF(85, 255), 14, pal::red, 1.6);
            note(p, QRectF(14, 305, 142, 60), "Click and drag; arrow keys and the magnifier place the box precisely");
        };
    };
    all["gelButtonHelpDrawLanes"] = {"Drawing Lanes", drawing(1)};
    all["gelButtonHelpDrawSegments"] = {"Drawing Segments", drawing(2)};
    all["gelButtonHelpDrawDotBlots"] = {"Drawing Dot Blots", drawing(3)};
    all["gelButtonHelpMeasure"] = {"Distance Tool", [](QPainter& p) {
                                       gel(p, 1, kGel);
                                       // The two dashed legs and the red arrow form a right
                                       // triangle: x = 85, y = 70 and z = sqrt(85² + 70²), about
                                       // 110.
                                       const QPointF a(40, 100), b(125, 170);
                                       p.setPen(QPen(pal::blue, 1.4, Qt::DashLine));
                                       p.drawLine(a, QPointF(b.x(), a.y()));
                                       p.drawLine(QPointF(b.x(), a.y()), b);
                                       arrow(p, a, b, pal::red, 2.2, 6);
                                       drawText(p, QRectF(70, 84, 30, 14), "x", pal::blue, 11);
                                       drawText(p, QRectF(128, 128, 20, 14), "y", pal::blue, 11);
                                       drawText(p, QRectF(66, 140, 24, 14), "z", pal::red, 11);
                                       glyph(p, "Ruler", QRectF(55, 215, 60, 60));
                                       note(p, QRectF(14, 285, 142, 50), "pixels, inches or centimetres");
                                   }};
    all["gelButtonHelpBackground"] = {"Background", [](QPainter& p) {
                                          gel(p, 2, kGel);
                                          // Placed by hand on bare gel: the nearest band, the
                                          // lower segment, ends near x = 108, while this box
                                          // begins at 120.
                                          box(p, 2, QRectF(120, 168, 22, 16), pal::green, 2);
                                          arrow(p, QPointF(131, 200), QPointF(131, 184), pal::green, 2, 5);
                                          badge(p, QPointF(85, 240), Badge::Minus, 12);
                                          note(p, QRectF(14, 265, 142, 70), "A small box on plain background gives the value");
                                      }};
    all["gelButtonHelpCalibrate"] = {"Image Calibration", [](QPainter& p) {
                                         gel(p, 1, QRectF(20, 80, 90, 130));
                                         for (int i = 0; i < 5; ++i) {
                                             const QRectF step(120, 80 + i * 26, 30, 24);
                                             // The patches darken in steps of 50, from lightness
                                             // 230 to 30. The fill is set inside the loop because
                                             // box() clears the brush after each patch. Five steps
                                             // of 26 give the strip the 130 height of the gel next
                                             // to it.
                                             setFill(p, QColor::fromHsl(0, 0, 230 - i * 50));
                                             p.drawRect(step);
                                             box(p, 2, step.adjusted(6, 5, -6, -5), pal::green, 1.4);
                                         }
                                         note(p, QRectF(14, 225, 142, 50), "Boxes of known value on a calibration strip");
                                         calibrationCurve(p, QRectF(40, 285, 90, 80), false);
                                     }};
    all["gelButtonHelpHSB"] = {"HSB Color", [](QPainter& p) {
                                   roundBox(p, kGel, pal::paper, pal::inkSoft, 2, 1);
                                   const QColor bands[3] = {QColor(0xD3, 0x2F, 0x2F), QColor(0x38, 0x8E, 0x3C), QColor(0xC6, 0x28, 0x28)};
                                   for (int i = 0; i < 3; ++i) {
                                       setFill(p, bands[i]);
                                       p.drawRoundedRect(QRectF(35 + i * 38, 120 + (i % 2) * 25, 28, 8), 2, 2);
                                   }
                                   // (49, 124) is the centre of the first band, which starts at
                                   // (35, 120) and measures 28 x 8. Moving the bands means moving
                                   // this as well.
                                   crosshair(p, QPointF(49, 124), 10, pal::ink, 1.5);
                                   for (int i = 0; i < 12; ++i) {
                                       setFill(p, QColor::fromHsv(i * 30, 200, 230));
                                       // drawPie takes angles in sixteenths of a degree, hence the
                                       // factor 16. Twelve slices of 30 degrees close the circle,
                                       // and each slice's hue equals its starting angle.
                                       p.drawPie(QRectF(50, 210, 70, 70), i * 30 * 16, 30 * 16);
                                   }
                                   note(p, QRectF(14, 290, 142, 60), "Click the most intense band of the colour");
                               }};
    all["gelSetupHelpView"] = {"Main Image View", [](QPainter& p) {
                                   twoChoices(p, "Maintain Aspect Ratio", "Stretch to Fit",
                                              [](QPainter& q) {
                                                  roundBox(q, QRectF(20, 80, 130, 110), pal::paper, pal::ink, 2, 1.5);
                                                  // The gel is narrower than its frame and centred in
                                                  // it, leaving margins of 30 left and right; the
                                                  // stretched version below fills the frame up to a
                                                  // margin of 2.
                                                  gel(q, 1, QRectF(50, 82, 70, 106));
                                              },
                                              [](QPainter& q) {
                                                  roundBox(q, QRectF(20, 245, 130, 110), pal::paper, pal::ink, 2, 1.5);
                                                  gel(q, 1, QRectF(22, 247, 126, 106));
                                              });
                               }};
    all["gelSetupHelpColor"] = {"Color Mode", [](QPainter& p) {
                                    for (int i = 0; i < 16; ++i) {
                                        // 15 * 17 = 255, so the sixteen patches run exactly from
                                        // white to black.
                                        setFill(p, QColor::fromHsl(0, 0, 255 - i * 17));
                                        p.drawRect(QRectF(20 + i * 8, 90, 8, 60));
                                    }
                                    note(p, QRectF(14, 155, 142, 40), "Grayscale 0 to 255");
                                    for (int i = 0; i < 16; ++i) {
                                        setFill(p, QColor::fromHsv(i * 22, 220, 230));
                                        p.drawRect(QRectF(20 + i * 8, 220, 8, 60));
                                    }
                                    p.setPen(QPen(pal::ink, 2));
                                    p.setBrush(Qt::NoBrush);
                                    // Frames four of the 8-wide hue patches: (36 - 20) / 8 = 2, so
                                    // it covers patches 2 to 5 with hues from 44 to 110, the range
                                    // of similar colours the caption speaks of.
                                    p.drawRect(QRectF(36, 216, 32, 68));
                                    note(p, QRectF(14, 290, 142, 60), "HSB: only pixels of a similar hue count");
                                }};
    all["gelSetupHelpBackgroundLane"] = {"Background Lanes", [](QPainter& p) {
                                             profile(p, kProfile);
                                             for (const Peak& k : kPeaks)
                                                 baseline(p, kProfile, k, pal::red, false);
                                             note(p, QRectF(14, 225, 142, 60), "The local minima at each band's edges are the background");
                                         }};
    all["gelSetupHelpBackgroundSeg"] = {"Background Segments", [](QPainter& p) {
                                            gel(p, 2, kGel);
                                            // The third segment box is the widest and stands alone
                                            // in the lower half of the gel, which leaves room for
                                            // the markers. The green edges illustrate edge
                                            // interpolation, the corner badges corner
                                            // interpolation.
                                            const QRectF b = boxesOf(2, kGel)[2];
                                            box(p, 2, b, pal::orange, 2);
                                            setStroke(p, pal::green, 2.5);
                                            p.drawLine(b.topLeft(), b.topRight());
                                            p.drawLine(b.bottomLeft(), b.bottomRight());
                                            for (QPointF c : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                                                badge(p, c, Badge::Minus, 5);
                                            note(p, QRectF(14, 205, 142, 80),
                                                 "Single value, edge or corner interpolation, or a calibrated image");
                                        }};
    all["gelSetupHelpOptical"] = {"Optical Intensity", [](QPainter& p) {
                                      twoChoices(p, "Linear (reflective)", "Logarithmic (film)",
                                                 [](QPainter& q) { calibrationCurve(q, QRectF(35, 85, 100, 100), false); },
                                                 [](QPainter& q) { calibrationCurve(q, QRectF(35, 250, 100, 100), true); });
                                  }};
    all["gelSetupHelpDirection"] = {"Scan Direction", [](QPainter& p) {
                                        twoChoices(p, "Top to Bottom", "Bottom to Top",
                                                   [](QPainter& q) {
                                                       gel(q, 1, QRectF(20, 80, 100, 110));
                                                       arrow(q, QPointF(138, 85), QPointF(138, 185), pal::red, 3, 8);
                                                   },
                                                   [](QPainter& q) {
                                                       gel(q, 1, QRectF(20, 245, 100, 110));
                                                       // Runs from y = 350 up to 250, the reverse of the
                                                       // arrow in the upper picture; the gels themselves
                                                       // are alike.
                                                       arrow(q, QPointF(138, 350), QPointF(138, 250), pal::red, 3, 8);
                                                   });
                                    }};
    // Makes the drawing-mode card for one mode: a single box in the upper gel, the full set from
    // boxesOf in the lower one. m is copied into the outer lambda and again into each inner one.
    const auto cloneCard = [](int m) {
        return [m](QPainter& p) {
            twoChoices(p, "Standard", "Clone",
                       [m](QPainter& q) {
                           gel(q, m, kGel);
                           box(q, m, boxesOf(m, kGel)[1]);
                       },
                       [m](QPainter& q) {
                           const QRectF r(20, 245, 130, 110);
                           gel(q, m, r);
                           for (const QRectF& b : boxesOf(m, r))
                               box(q, m, b);
                           glyph(q, "DrawClone", QRectF(122, 330, 26, 26));
                       });
        };
    };
    all["gelSetupHelpDrawingLane"] = {"Lane Drawing", cloneCard(1)};
    all["gelSetupHelpDrawingSeg"] = {"Segment Drawing", cloneCard(2)};
    all["gelSetupHelpDrawingDot"] = {"Dot Blot Drawing", cloneCard(3)};
    all["gelSetupHelpLineType"] = {"Box Line Type", [](QPainter& p) {
                                       const Qt::PenStyle styles[3] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
                                       const char* const names[3] = {"Solid", "Dashed", "Dotted"};
                                       for (int i = 0; i < 3; ++i) {
                                           // Mode 2 is passed just to get a plain rectangle; mode
                                           // 3 would add the circle. Boxes are 95 apart, and each
                                           // caption starts 5 below its box.
                                           box(p, 2, QRectF(40, 85 + i * 95, 90, 55), pal::orange, 2.2, styles[i]);
                                           note(p, QRectF(14, 145 + i * 95, 142, 18), names[i]);
                                       }
                                   }};
    all["gelSetupHelpLaneWidth"] = {"Lane Width", [](QPainter& p) {
                                        twoChoices(p, "Variable", "Single Pixel",
                                                   [](QPainter& q) {
                                                       gel(q, 1, kGel);
                                                       box(q, 1, boxesOf(1, kGel)[1]);
                                                   },
                                                   [](QPainter& q) {
                                                       const QRectF r(20, 245, 130, 110);
                                                       gel(q, 1, r);
                                                       setStroke(q, pal::orange, 1.6);
                                                       // Only the centre line of the second lane's box is
                                                       // drawn, keeping the box's top and bottom, so it can
                                                       // be compared directly with the full box in the
                                                       // upper picture.
                                                       const QRectF b = boxesOf(1, r)[1];
                                                       q.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom()));
                                                   });
                                    }};
    all["gelSetupHelpSaturation"] = {"Saturation", [](QPainter& p) {
                                         const QRectF r(24, 90, 126, 110);
                                         // The peak is deliberately too tall: its top is near 0.15
                                         // + 1.4 = 1.55, beyond the plot, so that it can be cut
                                         // off flat.
                                         std::vector<Peak> flat = {{0.5, 1.4, 0.12}};
                                         p.save();
                                         // Hides whatever lies above the value 0.9, which is y =
                                         // 200 - 0.9 * 104.5, about 106. The extra 4 at the sides
                                         // keeps the strokes at the plot's edges whole.
                                         p.setClipRect(QRectF(r.left() - 4, at(r, 0, 0.9).y(), r.width() + 8, r.height()));
                                         profile(p, r, flat);
                                         // The clip must be lifted here: it ends near y = 216, so
                                         // the badge at 235 and the caption below would not
                                         // appear.
                                         p.restore();
                                         setStroke(p, pal::red, 2);
                                         // Caps the clipped peak with a red plateau at the same
                                         // 0.9 used for the clip. The curve crosses that level
                                         // near 0.37 and 0.63, so the line from 0.3 to 0.7 spans
                                         // the gap with a little to spare.
                                         p.drawLine(at(r, 0.3, 0.9), at(r, 0.7, 0.9));
                                         badge(p, QPointF(85, 235), Badge::Warn, 14);
                                         note(p, QRectF(14, 260, 142, 60), "Many adjoining pixels at one value: a warning");
                                     }};
    all["gelSetupHelpSequence"] = {"ACGT Sequence", [](QPainter& p) {
                                       drawGelMode(p, QRectF(20, 80, 130, 150), 1, false, true);
                                       note(p, QRectF(14, 240, 142, 20), "G A T C C A G ...", pal::teal, 13);
                                       note(p, QRectF(14, 265, 142, 60), "At most 4 lanes: A, C, G and T");
                                   }};
    all["gelSetupHelpSpeed"] = {"Digitizing Speed", [](QPainter& p) {
                                    // gauge() takes no position, so the painter is moved and
                                    // enlarged instead. Each gauge needs its own save and restore,
                                    // or the second translation would be applied on top of the
                                    // first, already scaled by 2.5.
                                    p.save();
                                    p.translate(45, 80);
                                    p.scale(2.5, 2.5);
                                    gauge(p, 1);
                                    p.restore();
                                    note(p, QRectF(14, 175, 142, 40), "Standard: shown on screen", pal::teal, 12);
                                    p.save();
                                    p.translate(45, 235);
                                    p.scale(2.5, 2.5);
                                    gauge(p, 3);
                                    p.restore();
                                    note(p, QRectF(14, 330, 142, 20), "Turbo: fastest", pal::teal, 12);
                                }};
    return all;
}

} // namespace

// Returns a finished card, or a null image when the name has no entry, so callers can test with
// isNull() and look elsewhere.
QImage paintGelHelpCard(const QString& name)
{
    // Built on the first call and kept for the life of the program; later calls only search it.
    // C++ guarantees that a local static is initialised once even if several threads arrive
    // together.
    static const auto all = Cards();
    const auto it = all.find(name);
    if (it == all.end())
        return QImage();
    QImage img = blankImage(W, H);
    // The paper colour remains visible in the four corners outside the rounded card background.
    img.fill(pal::paper);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts the centre of the 1-wide border in the middle of the outermost
    // pixels, so it is drawn sharp and not cut off at the image edge.
    roundBox(p, QRectF(0.5, 0.5, W - 1, H - 1), pal::wash, pal::rule, 8, 1);
    const QRectF band(8, 8, W - 16, 50);
    roundBox(p, band, pal::teal, QColor(), 6);
    drawText(p, band.adjusted(6, 4, -6, -4), it->second.first, pal::paper, 14, true, Qt::AlignCenter | Qt::TextWordWrap);
    // The scene comes last, over background and band, in plain card coordinates. It is not clipped
    // to the area under the band, so each scene has to keep clear of y < 58 itself.
    it->second.second(p);
    // Ends painting before img is handed over; otherwise the painter would still be active on the
    // image when the return value is made.
    p.end();
    return img;
}
