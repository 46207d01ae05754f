// Control pictures: icons, button faces, setup icons, mode pictures, arrows.
#include "Faces.h"

#include "Glyphs.h"
#include "Paint.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>
#include <functional>

// Paints the program's control pictures in code and returns them as images. paintFace turns a
// picture's name into a painting: it searches a table of button faces, then tries exact names,
// prefixes and patterns in turn, and the first match returns; an unknown name gives a null image.
// iconPicture is a separate entry that takes a glyph's stem and a size, and gives a null image
// when drawGlyph does not accept the stem. The painters mostly work in small design units and
// scale the painter to the size wanted. Calls share only constant tables and patterns.
QImage iconPicture(const QString& stem, int size, bool active)
{
    QImage img = blankImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);
    if (active)
        roundBox(p, QRectF(0.75, 0.75, 30.5, 30.5), pal::blueSoft, pal::blue, 5, 1.5);
    if (active) {
        // Keep the glyph clear of the highlight's border.
        p.translate(16, 16);
        // Shrinks about the centre of the 32-unit grid, which is why the origin is moved there and
        // back. The grid's edges go from 0 and 32 to 2.56 and 29.44, inside the border, whose
        // inner edge lies at 1.5.
        p.scale(0.84, 0.84);
        p.translate(-16, -16);
    }
    if (!drawGlyph(p, stem))
        img = QImage();
    return img;
}

// Maps grey 0 to 255 onto 125 to 235, so black turns mid-grey and white pale grey, and cuts alpha
// by an eighth, 255 to 223. Shapes stay readable but lose their colour and contrast.
QImage disabledCopy(const QImage& src)
{
    // Work on plain ARGB32: in the premultiplied format a colour value may not exceed its alpha,
    // and writing grey and alpha separately would break that rule.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = row[x];
            const int g = qGray(c);
            const int v = 125 + g * 110 / 255;
            row[x] = qRgba(v, v, v, qAlpha(c) * 7 / 8);
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

namespace {

// An image with a painter already open on it. The order of the members matters: img must exist
// before p is built on it, and p is destroyed first.
struct Canvas {
    QImage img;
    QPainter p;
    Canvas(int w, int h) : img(blankImage(w, h)), p(&img)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    // Ends the painter before the image is handed out, so nothing is still attached to it. Nothing
    // may be drawn through p after this call.
    QImage done()
    {
        p.end();
        return img;
    }
};

// A glyph scaled into r, keeping its square shape.
void glyphIn(QPainter& p, const QRectF& r, const QString& stem)
{
    // The shorter side sets the scale and the square is centred on the longer one: in a 40 x 20
    // box the glyph takes 20 x 20 and starts 10 from the left. The painter's state is restored, so
    // callers go on in their own coordinates.
    const qreal s = std::min(r.width(), r.height());
    p.save();
    p.translate(r.center().x() - s / 2, r.center().y() - s / 2);
    p.scale(s / 32.0, s / 32.0);
    drawButtonGlyph(p, stem);
    p.restore();
}

// A flat button face: glyph left of (or above) a caption, or the glyph alone.
QImage buttonFace(int w, int h, const QString& stem, const QString& caption, bool on = false,
                  const QColor& accent = pal::blue)
{
    Canvas c(w, h);
    QPainter& p = c.p;
    // Inset by half of the normal 1.5 outline, so that the stroke falls inside the picture and is
    // not cut at its edge.
    const QRectF r(0.75, 0.75, w - 1.5, h - 1.5);
    QColor fill = on ? accent.lighter(185) : pal::paper;
    if (on)
        fill = QColor(0xE3, 0xF2, 0xFD);
    roundBox(p, r, fill, on ? accent : pal::rule, std::min(6.0, h / 5.0), on ? 2 : 1.5);
    // The size of the face picks the layout. 26 x 27 without a caption shows the glyph alone; 85 x
    // 61 is tall enough to stack glyph over caption; 52 x 27 is narrower than 56 and shows only
    // the word; 65 x 29 sets the glyph left of the caption. The tests run in this order, so a
    // narrow face of 45 or more in height, such as 50 x 51, is still stacked.
    if (caption.isEmpty()) {
        const qreal m = std::max(3.0, std::min(w, h) * 0.14);
        glyphIn(p, r.adjusted(m, m, -m, -m), stem);
    } else if (h >= 45 && w < h * 1.8) {
        // The caption's strip is 24 percent of the height but at least 11 pixels: 14.64 on a face
        // 61 high. The glyph gets what is left above it.
        const qreal th = std::max(11.0, h * 0.24);
        glyphIn(p, QRectF(r.left() + 4, r.top() + 4, r.width() - 8, r.height() - th - 6), stem);
        const QRectF tr(r.left() + 2, r.bottom() - th - 2, r.width() - 4, th);
        drawText(p, tr, caption, pal::ink, fitText(caption, tr, th * 0.85));
    } else if (w < 56) {
        // Too narrow for glyph and word: the word alone reads better.
        const QRectF tr = r.adjusted(3, 2, -3, -2);
        drawText(p, tr, caption, on ? accent.darker(120) : pal::ink, fitText(caption, tr, std::min(13.0, h * 0.45)));
    } else {
        // Give the caption the room; the glyph only needs to be recognisable.
        const qreal g = std::min<qreal>(h - 8, std::max<qreal>(14, w * 0.3));
        // At 65 x 29 the glyph takes 19.5, three tenths of the width; at 90 x 30 the height limits
        // it to 22 instead of 27.
        glyphIn(p, QRectF(r.left() + 4, r.top() + (r.height() - g) / 2, g, g), stem);
        const QRectF tr(r.left() + g + 6, r.top() + 2, r.width() - g - 9, r.height() - 4);
        drawText(p, tr, caption, pal::ink, fitText(caption, tr, std::min(13.0, h * 0.45)));
    }
    return c.done();
}

// One row of the button table: the picture's name, its size in pixels, the glyph's stem, the
// caption, and whether the face is shown switched on. A row has no accent, so faces that are on
// take the default blue.
struct FaceSpec {
    const char* name;
    int w, h;
    const char* stem;
    const char* caption;
    bool on;
};

// Names are compared whole and the first match wins, so each must occur once. An empty caption
// selects the glyph-alone layout. Switched-on states are rows of their own, as with btnGraphLCOff
// and btnGraphLCOn, which differ only in the last column.
const FaceSpec faceSpecs[] = {
    {"btnGelDensityAdd", 52, 27, "AddPeak", "Add", false},
    {"btnGelDensityBaseline", 65, 29, "Baseline", "Base", false},
    {"btnGelDensityContinue", 85, 61, "Next", "Continue", false},
    {"btnGelDensityCopyScreen", 26, 27, "Copy", "", false},
    {"btnGelDensityDelete", 64, 24, "DeletePeak", "Delete", false},
    {"btnGelDensityFind", 51, 32, "Find", "Find", false},
    {"btnGelDensityQuantify", 85, 61, "Quantify", "Quantify", false},
    {"btnGelDensityResolve", 77, 50, "Resolve", "Resolve", false},
    {"btnGelDensitySaveXY", 22, 22, "Save", "", false},
    {"btnGelDensityStep", 58, 36, "StepBack", "Step", false},
    {"btnGelDensityUndo", 58, 37, "Undo", "Undo", false},
    {"btnGelResultsBack", 46, 30, "Back", "Back", false},
    {"btnGelResultsConcent", 62, 30, "Concent", "Conc", false},
    {"btnGelResultsConcent2", 62, 30, "Concent", "Conc", true},
    {"btnGelResultsExpand", 64, 30, "GridExpand", "Expand", false},
    {"btnGelResultsMW", 54, 30, "MW", "MW", false},
    {"btnGelResultsMW2", 54, 30, "MW", "MW", true},
    {"btnGelResultsNormalize", 53, 30, "Normalize", "Norm", false},
    {"btnGelResultsNormalize2", 53, 30, "Normalize", "Norm", true},
    {"btnGelResultsReduce", 64, 30, "GridReduce", "Reduce", false},
    {"btnGelResultsSaveClip", 90, 30, "Copy", "Clipboard", false},
    {"btnGelResultsSaveFile", 61, 30, "Save", "File", false},
    {"btnGraphAdjust", 50, 51, "AdjustX", "Adjust", false},
    {"btnGraphArea", 50, 51, "Area", "Area", false},
    {"btnGraphDelete", 40, 41, "Delete", "", false},
    {"btnGraphDerivative", 50, 51, "Derivative", "Deriv", false},
    {"btnGraphEdit", 40, 41, "Edit", "", false},
    {"btnGraphErase", 50, 51, "Erase", "Erase", false},
    {"btnGraphExpand", 50, 51, "Expand", "Expand", false},
    {"btnGraphInsert", 40, 41, "Insert", "", false},
    {"btnGraphLCOff", 40, 41, "CursorL", "", false},
    {"btnGraphLCOn", 40, 41, "CursorL", "", true},
    {"btnGraphLeast", 50, 51, "Least", "Fit", false},
    {"btnGraphRCOff", 40, 41, "CursorR", "", false},
    {"btnGraphRCOn", 40, 41, "CursorR", "", true},
    {"btnGraphSmooth", 50, 51, "Smooth", "Smooth", false},
    {"btnGraphSort", 50, 51, "LowtoHighX", "Sort", false},
    {"btnXYAdd", 50, 30, "AddTemp", "Add", false},
    {"btnXYAddStop", 50, 30, "ShiftStop", "Stop", true},
    {"btnXYErase", 50, 30, "Erase", "Erase", false},
    {"btnXYEraseStop", 50, 30, "ShiftStop", "Stop", true},
};

// k indexes the captions and accents directly and must be 0, 1 or 2. The first two are forms of
// accepting and carry a check mark, the third discards and carries a cross.
QImage acceptFace(int k)
{
    static const char* const lines[3][2] = {{"Accept", "Keep digitizing"}, {"Accept", "Go to graph"},
                                            {"Discard", "Keep digitizing"}};
    const QColor accents[3] = {pal::green, pal::teal, pal::red};
    Canvas c(125, 125);
    QPainter& p = c.p;
    roundBox(p, QRectF(1, 1, 123, 123), pal::paper, accents[k], 12, 2);
    p.save();
    // The 32-unit glyph is doubled to 64 pixels and spans 30 to 94 across and 12 to 76 down, which
    // keeps it above the captions that start at 82. The badge's centre (27, 27) is in the same
    // units and lands on pixel (84, 66).
    p.translate(30, 12);
    p.scale(2, 2);
    if (k == 0) {
        drawGlyph(p, "Digitize");
        badge(p, QPointF(27, 27), Badge::Check, 6);
    } else if (k == 1) {
        drawGlyph(p, "Graph");
        badge(p, QPointF(27, 27), Badge::Check, 6);
    } else {
        drawGlyph(p, "Digitize");
        badge(p, QPointF(27, 27), Badge::Cross, 6);
    }
    p.restore();
    drawText(p, QRectF(4, 82, 117, 18), lines[k][0], accents[k].darker(120), 15);
    drawText(p, QRectF(4, 100, 117, 16), lines[k][1], pal::ink, fitText(lines[k][1], QRectF(4, 100, 117, 16), 12, false), false);
    return c.done();
}

// A strong button is filled with the accent and lettered in the paper colour; a plain one has the
// two the other way round. The text is fitted to a box smaller than the face, which keeps it off
// the rounded border.
QImage wordButton(int w, int h, const QString& text, bool strong, const QColor& accent = pal::blue)
{
    Canvas c(w, h);
    QPainter& p = c.p;
    const QRectF r(1, 1, w - 2, h - 2);
    roundBox(p, r, strong ? accent : pal::paper, strong ? accent.darker(115) : pal::rule, std::min(8.0, h / 3.0),
             1.5);
    drawText(p, r, text, strong ? pal::paper : accent.darker(115), fitText(text, r.adjusted(6, 2, -6, -2), h * 0.42));
    return c.done();
}

// Setup icons: a label chip with a pointer whose tip is the icon's hot spot.
struct SetupIconSpec {
    // Also the key of the icon: paintFace finds the row by it and tipFor chooses the pointer from
    // it.
    const char* stem;
    int w, h;
    // The hot spot as pixel column and row, counted from 0 within the w x h picture.
    int hx, hy;
    const char* label;
    QColor color;
};

// The ways a mark can meet the hot spot: an arrow from some side, a dashed level with an arrow
// from below or above, a corner, an upright bar, or a level with a small triangle.
enum class Tip { Up, Right, DownLeft, LevelBelow, LevelAbove, CornerLL, CornerUR, Bar, Divider };

// Stems not listed fall through to the upward arrow, which is what Origin, RTheta, Xmax and Xmin
// use. A new stem that needs another pointer has to be added here as well as to the table, or it
// silently gets that arrow.
Tip tipFor(const SetupIconSpec& s)
{
    const QString n = s.stem;
    if (n == "Ymin" || n == "Ymax")
        return Tip::Right;
    if (n == "Color" || n == "Data" || n == "Grid" || n == "Begin" || n == "End")
        return Tip::DownLeft;
    if (n == "ULim" || n == "Flat" || n == "FlatGrid")
        return Tip::LevelBelow;
    if (n == "LLim")
        return Tip::LevelAbove;
    if (n == "LLeft")
        return Tip::CornerLL;
    if (n == "URight")
        return Tip::CornerUR;
    if (n == "Pause")
        return Tip::Bar;
    if (n == "Divider")
        return Tip::Divider;
    return Tip::Up;
}

// The label is fitted to a box slightly inside the chip but drawn centred on the whole chip's
// rectangle, so a long label shrinks before it touches the edge.
void chip(QPainter& p, const QRectF& r, const QString& label, const QColor& c)
{
    roundBox(p, r, c, c.darker(125), 4, 1);
    drawText(p, r, label, pal::paper, fitText(label, r.adjusted(2, 1, -2, -1), 11));
}

QImage setupIcon(const SetupIconSpec& s)
{
    Canvas cv(s.w, s.h);
    QPainter& p = cv.p;
    // Half a pixel is added to aim at the middle of the pixel: hot spot (19, 0) becomes (19.5,
    // 0.5). Without it, antialiased marks would centre on the corner between four pixels.
    const QPointF hot(s.hx + 0.5, s.hy + 0.5);
    const QColor c = s.color;
    // The fixed coordinates in each case suit the sizes and hot spots of the table rows that reach
    // it. Changing a row's size or hot spot means checking its case too. Where arrow and chip
    // overlap, the chip is drawn later and covers the arrow's tail.
    switch (tipFor(s)) {
    case Tip::Up:
        // The tip is set at row 0 and not at the hot spot's own row, so this case only suits icons
        // whose hot spot lies in the top row.
        arrow(p, QPointF(hot.x(), 16), QPointF(hot.x(), 0), c, 2.2, 7);
        chip(p, QRectF(1, 16, s.w - 2, 18), s.label, c);
        break;
    case Tip::Right:
        // The arrow starts at x = 30, under the chip that reaches to 31.5, and runs right to the
        // hot spot; for Ymax that is from 30 to 40.5 along y = 20.5.
        arrow(p, QPointF(30, hot.y()), hot, c, 2.2, 7);
        chip(p, QRectF(0.5, hot.y() - 9, 31, 18), s.label, c);
        break;
    case Tip::DownLeft:
        arrow(p, QPointF(14, 20), QPointF(hot.x() - 0.5, hot.y()), c, 2.2, 7);
        chip(p, QRectF(9, 4, s.w - 10, 18), s.label, c);
        break;
    case Tip::LevelBelow:
        // The dashed line crosses the full width at the hot spot's height, so the icon marks a
        // level and not just one point on it.
        p.setPen(QPen(c, 1.5, Qt::DashLine));
        p.drawLine(QPointF(0, hot.y()), QPointF(s.w, hot.y()));
        arrow(p, QPointF(hot.x(), 19), QPointF(hot.x(), hot.y()), c, 2, 5);
        chip(p, QRectF(1, 1, s.w - 2, 17), s.label, c);
        break;
    case Tip::LevelAbove:
        p.setPen(QPen(c, 1.5, Qt::DashLine));
        p.drawLine(QPointF(0, hot.y()), QPointF(s.w, hot.y()));
        // The chip ends three rows above the picture's foot: parked at the foot of the
        // image, the icon loses its last rows there.
        arrow(p, QPointF(hot.x(), 12), QPointF(hot.x(), hot.y()), c, 2, 5);
        chip(p, QRectF(1, 12, s.w - 2, 16), s.label, c);
        break;
    case Tip::CornerLL:
        setStroke(p, c, 2.5);
        // One stroke down and then right, with the hot spot as the bend: for LLeft from (11.5, 12)
        // to (11.5, 29.5) and on to x = 31.
        p.drawPolyline(QPolygonF({QPointF(hot.x(), 12), hot, QPointF(s.w - 14.0, hot.y())}));
        chip(p, QRectF(16, 2, 28, 16), s.label, c);
        break;
    case Tip::CornerUR:
        setStroke(p, c, 2.5);
        // The opposite corner, right and then down: for URight from (12, 10.5) to (28.5, 10.5) and
        // on to y = 31.
        p.drawPolyline(QPolygonF({QPointF(12, hot.y()), hot, QPointF(hot.x(), s.h - 14.0)}));
        chip(p, QRectF(1, 27, 28, 16), s.label, c);
        break;
    case Tip::Bar:
        // The upright line marks the hot column over nearly the whole height. A box with two pale
        // bars stands beside it in place of a labelled chip.
        line(p, QPointF(hot.x(), 1), QPointF(hot.x(), s.h - 1), c, 2.2);
        roundBox(p, QRectF(5, hot.y() - 10, 20, 20), c, c.darker(125), 4, 1);
        setFill(p, pal::paper);
        p.drawRect(QRectF(10, hot.y() - 6, 3.5, 12));
        p.drawRect(QRectF(16.5, hot.y() - 6, 3.5, 12));
        break;
    case Tip::Divider:
        p.setPen(QPen(c, 1.5, Qt::DashLine));
        p.drawLine(QPointF(0, hot.y()), QPointF(s.w, hot.y()));
        setFill(p, c);
        {
            // The apex sits on the hot spot and the base lies 5 pixels below it, partly under the
            // chip drawn next.
            const QPointF tri[3] = {hot, hot + QPointF(-4, 5), hot + QPointF(4, 5)};
            p.drawPolygon(tri, 3);
        }
        chip(p, QRectF(1, 11, s.w - 2, 10), s.label, c);
        break;
    }
    // The hot-spot pixel itself is always inked, whichever way the mark comes in.
    p.setPen(Qt::NoPen);
    setFill(p, c);
    p.drawEllipse(hot, 1.0, 1.0);
    return cv.done();
}

// The locked picture: the same drawing in pale grey at half strength, so a
// locked icon reads as out of reach beside the coloured ones.
QImage lockedSetupIcon(const QImage& src)
{
    // Greys run from 150 for black to 240 for white, a paler range than disabledCopy uses, and
    // alpha 255 becomes 127. The conversion to plain ARGB32 is needed here for the same reason as
    // there.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = row[x];
            const int v = 150 + qGray(c) * 90 / 255;
            row[x] = qRgba(v, v, v, qAlpha(c) / 2);
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Columns are stem, width, height, hot spot column and row, label and colour. Pause may leave its
// label empty because its case draws no chip. LLim has its hot spot in the top row and ULim in row
// 25 of 32, matching the side from which tipFor brings the arrow.
const SetupIconSpec setupIcons[] = {
    {"Begin", 45, 45, 2, 42, "Begin", pal::green},    {"Color", 45, 45, 3, 39, "Color", pal::teal},
    {"Data", 45, 45, 3, 39, "Data", pal::teal},        {"Grid", 45, 45, 3, 39, "Grid", pal::purple},
    {"Divider", 45, 21, 20, 7, "Divide", pal::orange}, {"End", 45, 45, 2, 42, "End", pal::red},
    {"Flat", 45, 32, 21, 25, "Flat", pal::orange},     {"FlatGrid", 45, 32, 21, 25, "F.Grid", pal::purple},
    {"LLeft", 45, 45, 11, 29, "LL", pal::orange},      {"LLim", 45, 32, 21, 0, "Lower", pal::orange},
    {"Origin", 45, 45, 19, 0, "Origin", pal::blue},    {"Pause", 27, 45, 1, 21, "", pal::purple},
    {"RTheta", 45, 45, 19, 0, "r, \u03b8", pal::blue}, {"ULim", 45, 32, 21, 25, "Upper", pal::orange},
    {"URight", 45, 45, 28, 10, "UR", pal::orange},     {"Xmax", 45, 45, 19, 0, "Xmax", pal::blue},
    {"Xmin", 45, 45, 19, 0, "Xmin", pal::blue},        {"Ymax", 45, 45, 40, 20, "Ymax", pal::blueDeep},
    {"Ymin", 45, 45, 40, 20, "Ymin", pal::blueDeep},
};

// Indexed by mode minus 1, so the order has to follow the case numbers in drawXYMode.
const char* const xyModeNames[10] = {"Standard Line", "Intersecting Line", "Cyclic Graph", "Bar Graph/Mass Spec",
                                     "Dashed/Dotted Line", "Contour Plot", "Shapes/Drawings",
                                     "Symbols/Scatter Plot", "(x,y) Digitizing Tablet", "Polar Digitizing Tablet"};
// Indexed by mode minus 1 as well, in the order drawGelMode tells its modes apart.
const char* const gelModeNames[3] = {"Lanes", "Segments", "Dot Blots"};

// The art callback paints into a fixed box that ends at y = 68, above the caption strip that
// starts at 70. The same painter then draws the caption, so a callback that moves or scales it
// must restore it, as drawXYMode does.
QImage modeButton(const QString& caption, const std::function<void(QPainter&, const QRectF&)>& art)
{
    Canvas c(129, 94);
    QPainter& p = c.p;
    roundBox(p, QRectF(1, 1, 127, 92), pal::paper, pal::rule, 8, 1.5);
    art(p, QRectF(22, 8, 85, 60));
    const QRectF tr(4, 70, 121, 19);
    drawText(p, tr, caption, pal::ink, fitText(caption, tr, 12));
    return c.done();
}

// Both formulas give the same four dots, at x = 11, 21, 31 and 41, midway between the grid lines
// that directionArrow draws. Only the arrow beneath them shows the direction.
void tabletSteps(QPainter& p, bool rightward)
{
    for (int i = 0; i < 4; ++i) {
        setFill(p, pal::red);
        p.drawEllipse(QPointF(rightward ? 11 + i * 10 : 41 - i * 10, 24), 2.6, 2.6);
    }
    arrow(p, QPointF(rightward ? 6 : 46, 36), QPointF(rightward ? 46 : 6, 36), pal::blue, 3, 8);
}

QImage directionArrow(int w, int h, int kind)
{
    // kind 1..8 as the line-following indicator; the line runs across the middle.
    Canvas c(w, h);
    QPainter& p = c.p;
    // The drawing is laid out on 52 x 48 units. At 16 x 16 the scales are about 0.31 and 0.33, and
    // line widths and arrow heads shrink along with the shapes.
    const qreal sx = w / 52.0, sy = h / 48.0;
    p.scale(sx, sy);
    // Odd kinds point right and even ones left. Kinds 1 and 2 put the arrow above the line, 3 and
    // 4 below it, 5 and 6 on both sides, and higher ones show the dotted grid instead.
    const bool rightward = kind % 2 == 1;
    if (kind <= 6) {
        setStroke(p, pal::inkSoft, 5);
        p.drawLine(QPointF(6, 24), QPointF(46, 24));
        const qreal y1 = kind <= 2 ? 11 : kind <= 4 ? 37 : 11;
        arrow(p, QPointF(rightward ? 6 : 46, y1), QPointF(rightward ? 46 : 6, y1), pal::blue, 3, 9);
        if (kind >= 5)
            arrow(p, QPointF(rightward ? 6 : 46, 37), QPointF(rightward ? 46 : 6, 37), pal::blue, 3, 9);
    } else {
        setStroke(p, pal::rule, 1);
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(6 + i * 10, 8), QPointF(6 + i * 10, 40));
        tabletSteps(p, rightward);
    }
    return c.done();
}

} // namespace

// Works in 64 x 48 units stretched to r, so a box of other proportions distorts the picture a
// little: the 85 x 60 box of a mode button scales by 1.33 across and 1.25 down. Modes run from 1
// to 10; any other number draws just the axes. The painter is given back as it came.
void drawXYMode(QPainter& p, const QRectF& r, int mode)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 64.0, r.height() / 48.0);
    const QRectF plot(8, 4, 52, 38);
    // Mode 10 is built on rings and spokes, so straight axes are left out.
    if (mode != 10)
        axes(p, QRectF(5, 3, 56, 41), pal::ink, 2);
    switch (mode) {
    case 1: curve(p, plot.adjusted(2, 4, -2, -4), pal::blue, 2.8); break;
    case 2: {
        curve(p, plot.adjusted(2, 4, -2, -4), pal::blue, 2.5);
        QPainterPath d;
        d.moveTo(10, 10);
        d.cubicTo(25, 10, 35, 38, 58, 36);
        setStroke(p, pal::orange, 2.5);
        p.drawPath(d);
        break;
    }
    case 3: {
        QPainterPath loop;
        loop.moveTo(12, 36);
        loop.cubicTo(20, 8, 50, 6, 56, 12);
        loop.cubicTo(50, 30, 24, 40, 12, 36);
        setStroke(p, pal::blue, 2.5);
        p.drawPath(loop);
        break;
    }
    case 4: {
        // Bar heights measured up from the foot at y = 43: the first bar starts at 33 and is 10
        // high. With a step of 7 and a width of 3, the bars cover x = 11 to 56.
        const qreal hs[7] = {10, 26, 14, 34, 8, 20, 12};
        setFill(p, pal::blue);
        for (int i = 0; i < 7; ++i)
            p.drawRect(QRectF(11 + i * 7, 43 - hs[i], 3, hs[i]));
        break;
    }
    case 5: {
        QPainterPath path;
        path.moveTo(10, 38);
        path.cubicTo(26, 38, 30, 8, 58, 10);
        // Flat caps keep the gaps open; square or round ones would lengthen every dash by half the
        // pen width at each end.
        p.setPen(QPen(pal::blue, 2.5, Qt::DashLine, Qt::FlatCap));
        p.drawPath(path);
        break;
    }
    case 6: {
        p.setBrush(Qt::NoBrush);
        const QColor cs[3] = {pal::blue, pal::teal, pal::green};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(cs[i], 2.2));
            // Radii shrink by 7 and 5 a step, giving rings of 22 x 16, 15 x 11 and 8 x 6 about one
            // centre.
            p.drawEllipse(QPointF(34, 23), 22 - i * 7, 16 - i * 5);
        }
        break;
    }
    case 7: {
        QPainterPath s;
        s.moveTo(20, 12);
        s.cubicTo(34, 2, 56, 14, 50, 24);
        s.cubicTo(44, 36, 54, 40, 36, 39);
        s.cubicTo(18, 38, 8, 26, 20, 12);
        QColor f = pal::purple;
        // The low alpha gives a pale tint inside the full-strength outline. The last curve ends on
        // the starting point, so the outline closes without a further call.
        f.setAlpha(50);
        p.setPen(QPen(pal::purple, 2.5));
        p.setBrush(f);
        p.drawPath(s);
        break;
    }
    case 8: {
        setFill(p, pal::blue);
        for (QPointF q : {QPointF(16, 34), QPointF(30, 20), QPointF(48, 12)})
            p.drawEllipse(q, 3.2, 3.2);
        setFill(p, pal::orange);
        for (QPointF q : {QPointF(22, 26), QPointF(42, 30)})
            p.drawRect(QRectF(q.x() - 3, q.y() - 3, 6, 6));
        setFill(p, pal::green);
        for (QPointF q : {QPointF(36, 10), QPointF(54, 24)}) {
            // Corners are offsets from the symbol's centre, 3.8 up and 2.8 down, so the list of
            // points alone decides where the symbols stand.
            const QPointF t[3] = {q + QPointF(0, -3.8), q + QPointF(3.5, 2.8), q + QPointF(-3.5, 2.8)};
            p.drawPolygon(t, 3);
        }
        break;
    }
    case 9: {
        setStroke(p, pal::rule, 1);
        for (int i = 1; i < 6; ++i)
            p.drawLine(QPointF(5 + i * 9.3, 3), QPointF(5 + i * 9.3, 44));
        for (int j = 1; j < 5; ++j)
            p.drawLine(QPointF(5, 3 + j * 8.2), QPointF(61, 3 + j * 8.2));
        crosshair(p, QPointF(38, 20), 10);
        break;
    }
    case 10: {
        setStroke(p, pal::rule, 1.2);
        const QPointF c(32, 24);
        for (int i = 1; i <= 3; ++i)
            p.drawEllipse(c, i * 7.0, i * 7.0);
        // Each line runs through the centre to both sides, so angles from 0 to 150 degrees are
        // enough: six lines make twelve spokes. They reach 22, just past the outer ring at 21.
        for (int a = 0; a < 180; a += 30) {
            const qreal t = a * M_PI / 180;
            p.drawLine(c - QPointF(std::cos(t) * 22, std::sin(t) * 22), c + QPointF(std::cos(t) * 22, std::sin(t) * 22));
        }
        crosshair(p, QPointF(44, 14), 8);
        break;
    }
    default: break;
    }
    p.restore();
}

// Mode 1 hands the whole box to lanes, with four lanes when acgt is set and five otherwise. The
// other modes ignore acgt, and any mode except 1 and 2 comes out as the dot grid. Unlike
// drawXYMode this leaves its last pen and brush set on the painter.
void drawGelMode(QPainter& p, const QRectF& r, int mode, bool negative, bool acgt)
{
    if (mode == 1) {
        lanes(p, r, negative, acgt ? 4 : 5, acgt);
        return;
    }
    // A negative picture has light marks on a dark ground, a positive one the reverse; the two
    // colours simply change places.
    const QColor bg = negative ? QColor(0x26, 0x32, 0x38) : QColor(0xF5, 0xF7, 0xF8);
    const QColor ink = negative ? QColor(0xE3, 0xF2, 0xFD) : QColor(0x26, 0x32, 0x38);
    roundBox(p, r, bg, pal::inkSoft, 2, 1);
    if (mode == 2) {
        // Boxes are given as fractions of r so that one layout serves both the small picture and
        // the button. In the 34 x 26 box at (3, 2) the first becomes 11.9 x 7.8 at (6.4, 5.9).
        const QRectF boxes[3] = {QRectF(0.1, 0.15, 0.35, 0.3), QRectF(0.55, 0.2, 0.35, 0.25), QRectF(0.25, 0.6, 0.5, 0.28)};
        for (const QRectF& b : boxes) {
            const QRectF rr(r.left() + b.left() * r.width(), r.top() + b.top() * r.height(), b.width() * r.width(),
                            b.height() * r.height());
            QColor f = ink;
            f.setAlpha(150);
            setFill(p, f);
            // Insets of 20 and 25 percent on each side leave a blot 60 percent as wide and half as
            // high as its box, so the frame stands clear of it.
            p.drawEllipse(rr.adjusted(rr.width() * 0.2, rr.height() * 0.25, -rr.width() * 0.2, -rr.height() * 0.25));
            p.setPen(QPen(pal::orange, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rr);
        }
    } else {
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 4; ++i) {
                QColor f = ink;
                // The remainder spreads the dots over five strengths in a fixed pattern: column 1,
                // row 0 gives 7 % 5 = 2 and an alpha of 0.65. The range runs from 0.35 to 0.95, so
                // no dot vanishes.
                f.setAlphaF(0.35 + 0.6 * ((i * 7 + j * 3) % 5) / 4.0);
                setFill(p, f);
                // Both radii come from the height, which keeps the dots round in a box that is
                // wider than high.
                p.drawEllipse(QPointF(r.left() + r.width() * (0.15 + i * 0.233), r.top() + r.height() * (0.2 + j * 0.3)),
                              r.height() * 0.1, r.height() * 0.1);
            }
    }
}

// The order of the tests is part of the rules: a special name has to come before the prefix or
// pattern that would also take it. Comparisons respect case, and every picture has a fixed pixel
// size set by its branch.
QImage paintFace(const QString& name)
{
    for (const FaceSpec& f : faceSpecs)
        if (name == QLatin1String(f.name))
            return buttonFace(f.w, f.h, f.stem, f.caption, f.on);
    // The last digit picks the face, counted from 1 in the name and from 0 in acceptFace:
    // btnXYAccept2 gives k = 1. The names must end in 1, 2 or 3.
    if (name.startsWith("btnXYAccept"))
        return acceptFace(name.right(1).toInt() - 1);
    if (name == "btnShowMe" || name == "btnShowMe3")
        return wordButton(135, 40, name == "btnShowMe" ? "Show Me" : "Show Me Again", true, pal::orange);
    if (name == "btnShowMe2")
        return wordButton(48, 30, "All", true, pal::orange);

    // The first group takes letters only, so a final 2 always lands in the second group:
    // xySetupIconFlat2 splits into "Flat" and "2", which asks for the locked copy. A stem that is
    // not in the table falls through to the tests below.
    static const QRegularExpression setupRe("^xySetupIcon([A-Za-z]+?)(2?)$");
    if (const auto m = setupRe.match(name); m.hasMatch() && m.captured(1) != "Arrow") {
        for (const SetupIconSpec& s : setupIcons)
            if (m.captured(1) == QLatin1String(s.stem)) {
                const QImage img = setupIcon(s);
                return m.captured(2).isEmpty() ? img : lockedSetupIcon(img);
            }
    }
    if (name == "xySetupIconArrow") {
        // 16 x 16 fits every corner the icons give it; it points back at the icon's mark.
        Canvas c(16, 16);
        const QColor grey(0x75, 0x75, 0x75);
        setFill(c.p, grey);
        c.p.setPen(QPen(grey.darker(130), 1));
        const QPointF head[7] = {{1, 8}, {8, 1.5}, {8, 5.5}, {15, 5.5}, {15, 10.5}, {8, 10.5}, {8, 14.5}};
        c.p.drawPolygon(head, 7);
        return c.done();
    }
    // Has to stand before the "xyMode" prefix test, which would also match this name and draw the
    // paler version from drawXYMode.
    if (name == "xyMode10") {
        // The status box behind it is mid-gray: dark rings and spokes, not the faint rule colour.
        Canvas c(64, 48);
        QPainter& p = c.p;
        setStroke(p, pal::ink, 1.6);
        const QPointF centre(32, 24);
        for (int i = 1; i <= 3; ++i)
            p.drawEllipse(centre, i * 7.0, i * 7.0);
        for (int a = 0; a < 180; a += 30) {
            const qreal t = a * M_PI / 180;
            const QPointF d(std::cos(t) * 22, std::sin(t) * 22);
            p.drawLine(centre - d, centre + d);
        }
        crosshair(p, QPointF(44, 14), 8, pal::red, 2.4);
        return c.done();
    }
    // The number after the six letters of the prefix is the mode, so xyMode3 draws mode 3.
    if (name.startsWith("xyMode")) {
        Canvas c(64, 48);
        drawXYMode(c.p, QRectF(0, 0, 64, 48), name.mid(6).toInt());
        return c.done();
    }
    // A trailing "a" asks for the greyed copy. The number must lie between 1 and 10, since it also
    // indexes the captions.
    static const QRegularExpression xyButtonRe("^xySetupModeButton(\\d+)(a?)$");
    if (const auto m = xyButtonRe.match(name); m.hasMatch()) {
        const int mode = m.captured(1).toInt();
        const QImage img = modeButton(xyModeNames[mode - 1], [mode](QPainter& p, const QRectF& r) { drawXYMode(p, r, mode); });
        return m.captured(2).isEmpty() ? img : disabledCopy(img);
    }
    // The parts are the kind of picture, one digit for the mode, n or p for negative or positive,
    // and an optional acgt: gelMode1nacgt is the small negative picture with four lanes. The digit
    // must be 1, 2 or 3 for a button, whose caption is looked up by it.
    static const QRegularExpression gelModeRe("^gel(SetupModeButton|Mode)(\\d)([np])(acgt)?$");
    if (const auto m = gelModeRe.match(name); m.hasMatch()) {
        const int mode = m.captured(2).toInt();
        const bool neg = m.captured(3) == "n";
        const bool acgt = !m.captured(4).isEmpty();
        if (m.captured(1) == "Mode") {
            // Drawn at the size of the canvas beside the gel picture that shows it, so
            // nothing of it is cut there.
            Canvas c(40, 30);
            drawGelMode(c.p, QRectF(3, 2, 34, 26), mode, neg, acgt);
            return c.done();
        }
        const QString caption = QString::fromLatin1(gelModeNames[mode - 1]) + (neg ? " (neg.)" : " (pos.)");
        return modeButton(caption, [=](QPainter& p, const QRectF& r) { drawGelMode(p, r, mode, neg, acgt); });
    }
    // A trailing 2 marks the focused state, shown by a halo and a thicker border.
    static const QRegularExpression okRe("^(xy|gel)SetupModeButton(OK|Cancel)(2?)$");
    if (const auto m = okRe.match(name); m.hasMatch()) {
        const bool ok = m.captured(2) == "OK";
        const bool focused = !m.captured(3).isEmpty();
        Canvas c(105, 49);
        QPainter& p = c.p;
        const QColor accent = ok ? pal::blue : pal::inkSoft;
        // The halo is drawn first and reaches 4 pixels beyond the button on each side. The button
        // keeps the same rectangle in both states, so it does not move when the focus changes.
        if (focused)
            roundBox(p, QRectF(1, 1, 103, 47), QColor(accent.red(), accent.green(), accent.blue(), 60), QColor(), 14);
        const QRectF r(5, 5, 95, 39);
        roundBox(p, r, ok ? accent : pal::paper, ok ? accent.darker(115) : pal::rule, 10, focused ? 2.5 : 1.5);
        drawText(p, r, ok ? "OK" : "Cancel", ok ? pal::paper : pal::ink, 17);
        return c.done();
    }
    // The kind is the number after the prefix. A name without a valid number gives 0, which draws
    // the same as kind 2, a left arrow above the line.
    if (name.startsWith("xyArrow"))
        return directionArrow(52, 48, name.mid(7).toInt());
    if (name.startsWith("semiArrow"))
        return directionArrow(16, 16, name.mid(9).toInt());
    if (name == "gelArrowDown" || name == "gelArrowUp") {
        // The size of its canvas beside the gel picture.
        Canvas c(31, 28);
        lanes(c.p, QRectF(2, 2, 15, 24), false, 2);
        const bool down = name == "gelArrowDown";
        // Swapping the two y values turns the arrow round; x and length stay the same, so both
        // pictures line up.
        arrow(c.p, QPointF(24, down ? 3 : 25), QPointF(24, down ? 25 : 3), pal::blue, 2.5, 7);
        return c.done();
    }
    if (name == "SetupModeHighlight") {
        Canvas c(157, 122);
        QPainter& p = c.p;
        // Two nested outlines in one path: under the default odd-even fill only the 10-pixel band
        // between them is painted, and the middle stays open for the button it surrounds.
        QPainterPath ring;
        ring.addRoundedRect(QRectF(2, 2, 153, 118), 16, 16);
        ring.addRoundedRect(QRectF(12, 12, 133, 98), 10, 10);
        QColor glow = pal::amber;
        glow.setAlpha(200);
        p.setPen(QPen(pal::orange, 2));
        p.setBrush(glow);
        p.drawPath(ring);
        return c.done();
    }
    if (name == "SetupModeUnderline") {
        Canvas c(167, 9);
        roundBox(c.p, QRectF(1, 1, 165, 7), pal::orange, QColor(), 3.5);
        return c.done();
    }
    if (name == "demoArrow") {
        Canvas c(38, 45);
        QPainter& p = c.p;
        QPainterPath a;
        a.moveTo(12, 2);
        a.lineTo(26, 2);
        a.lineTo(26, 24);
        a.lineTo(35, 24);
        a.lineTo(19, 43);
        a.lineTo(3, 24);
        a.lineTo(12, 24);
        a.closeSubpath();
        // The pen in the paper colour puts a light edge around the orange arrow, which sets it off
        // from a dark background.
        p.setPen(QPen(pal::paper, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(pal::orange);
        p.drawPath(a);
        return c.done();
    }
    if (name == "demoMouseCursor") {
        Canvas c(19, 26);
        QPainter& p = c.p;
        QPainterPath a;
        // The outline starts at the pointer's tip, kept 1.5 from the corner so that the stroke is
        // not cut off there.
        a.moveTo(1.5, 1.5);
        a.lineTo(1.5, 20);
        a.lineTo(6, 16);
        a.lineTo(9.5, 24);
        a.lineTo(12.5, 22.5);
        a.lineTo(9, 15);
        a.lineTo(15, 15);
        a.closeSubpath();
        p.setPen(QPen(pal::ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(pal::paper);
        p.drawPath(a);
        return c.done();
    }
    if (name == "crosshair") {
        // Hot spot (7, 7): the lines run through pixel 7 of a 15-pixel cross.
        QImage img = blankImage(16, 16);
        // Pixels are set one by one, so the arms stay exactly one pixel wide without soft edges.
        // Counting to 15 in a 16-pixel image leaves the last row and column blank and makes 7 the
        // true middle.
        for (int i = 0; i < 15; ++i) {
            // Black covers 0 to 5 and 9 to 14 on both arms, leaving three pixels open at the
            // centre so that the point aimed at stays visible.
            if (i >= 6 && i <= 8)
                continue;
            img.setPixel(i, 7, qRgb(0, 0, 0));
            img.setPixel(7, i, qRgb(0, 0, 0));
        }
        for (int i = 0; i < 15; ++i) {
            // The white edge stops one pixel earlier than the black, at 4, and starts again at 10,
            // which keeps the opening at the centre clear.
            if (i >= 5 && i <= 9)
                continue;
            // A white edge keeps the cross visible on dark images.
            if (img.pixel(i, 6) == 0) img.setPixel(i, 6, qRgba(255, 255, 255, 255));
            if (img.pixel(i, 8) == 0) img.setPixel(i, 8, qRgba(255, 255, 255, 255));
            if (img.pixel(6, i) == 0) img.setPixel(6, i, qRgba(255, 255, 255, 255));
            if (img.pixel(8, i) == 0) img.setPixel(8, i, qRgba(255, 255, 255, 255));
        }
        return img;
    }
    if (name == "timedate") {
        Canvas c(32, 21);
        QPainter& p = c.p;
        roundBox(p, QRectF(1, 3, 15, 16), pal::paper, pal::ink, 2, 1.3);
        setFill(p, pal::red);
        p.drawRect(QRectF(1.5, 3.5, 14, 4));
        setFill(p, pal::inkSoft);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(3.5 + i * 4, 10 + j * 4, 2.2, 2.2));
        p.setPen(QPen(pal::ink, 1.3));
        p.setBrush(pal::blueSoft);
        p.drawEllipse(QPointF(23.5, 11), 7.5, 7.5);
        line(p, QPointF(23.5, 11), QPointF(23.5, 6), pal::ink, 1.4);
        line(p, QPointF(23.5, 11), QPointF(27, 12.5), pal::ink, 1.4);
        return c.done();
    }
    if (name == "gelSetupRotate") {
        Canvas c(13, 13);
        QPainter& p = c.p;
        p.setPen(QPen(pal::blue, 1.8, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree and run counterclockwise: from the top through left
        // and bottom to the right, leaving the upper right quarter open. The triangle sits at the
        // top end and points right, so the turn reads as clockwise.
        p.drawArc(QRectF(2, 2, 9, 9), 90 * 16, 270 * 16);
        setFill(p, pal::blue);
        const QPointF tri[3] = {QPointF(6.5, 0), QPointF(10, 2.5), QPointF(6.5, 5)};
        p.drawPolygon(tri, 3);
        return c.done();
    }
    if (name == "xyEraserBox" || name == "xyShiftBox" || name == "xySymbolSearch") {
        Canvas c(25, 25);
        QPainter& p = c.p;
        const QColor col = name == "xyEraserBox" ? pal::red : name == "xyShiftBox" ? pal::blue : pal::green;
        p.setPen(QPen(col, 1, name == "xySymbolSearch" ? Qt::DashLine : Qt::SolidLine));
        p.setBrush(Qt::NoBrush);
        // With antialiasing off, a one-pixel pen on a 24 x 24 rectangle covers pixels 0 to 24, so
        // the frame lies exactly on the rim of the 25 x 25 picture.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRect(0, 0, 24, 24);
        return c.done();
    }
    if (name.startsWith("splashStartupButton")) {
        const QString which = name.mid(19);
        Canvas c(60, 60);
        QPainter& p = c.p;
        roundBox(p, QRectF(1, 1, 58, 58), pal::wash, QColor(), 12);
        p.translate(8, 8);
        // The 32-unit glyph becomes 44 pixels and spans 8 to 52, an equal margin on all sides of
        // the 60-pixel tile.
        p.scale(44 / 32.0, 44 / 32.0);
        if (which == "Gel")
            drawButtonGlyph(p, "Analyze");
        else if (which == "XY")
            drawGlyph(p, "Digitize");
        else if (which == "Load")
            drawGlyph(p, "Open");
        else
            drawGlyph(p, "Main");
        return c.done();
    }
    // Whatever follows the prefix is ignored, so all these names share one picture.
    if (name.startsWith("splashStartupCheck")) {
        Canvas c(45, 45);
        QPainter& p = c.p;
        badge(p, QPointF(22.5, 22.5), Badge::Check, 18);
        return c.done();
    }
    // A null image tells the caller that the name is not known here.
    return QImage();
}
