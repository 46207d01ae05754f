// formGraph: the plot: mapping, the off-screen picture with its frame and pens, the data
// drawn as points, lines or both, the draw-type commands and the first view of a data set.
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <cmath>

#include "common/App.h"
#include "app/formMain.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "graph/GraphPlotRules.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

namespace {
// The rounded pixel of a position in double, halves away from zero; not finite stays so.
inline double pixel(double v) { return std::round(v); }
// A not-finite value fails both comparisons, so a position without a usable pixel counts as
// outside.
inline bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }
inline int toInt(double v)
{
    // The test runs before the cast because casting a NaN or an out-of-range double to int is
    // undefined in C++; such values become 0. The cast truncates, which loses nothing here since
    // PBDrawGraphData passes positions already rounded by pixel().
    return v > -2147483648.0 && v < 2147483647.0 ? static_cast<int>(v) : 0;
}

// Sets the pen only when it changes: the surface keeps it between drawers.
void usePen(QPainter& g, const QColor& colour, qint64 width)
{
    // A newly opened painter starts with Qt's default pen (solid, black, width 1), so after
    // EndGraphSurface the first drawer sets its pen again unless it wants exactly that one.
    const QPen& now = g.pen();
    if (now.style() != Qt::SolidLine || now.color() != colour || now.widthF() != static_cast<qreal>(width))
        g.setPen(QPen(colour, static_cast<qreal>(width)));
}
} // namespace

// ---------------------------------------------------------------- mapping

graphmap::Plot formGraph::PlotMapping() const
{
    // Takes a snapshot of the range, scale type, canvas size and frame margins as they are now. It
    // goes stale as soon as one of them changes, so take a fresh one for each drawing pass instead
    // of keeping it.
    graphmap::Plot p;
    p.xmin = sGraphXmin;
    p.xmax = sGraphXmax;
    p.ymin = sGraphYmin;
    p.ymax = sGraphYmax;
    p.scaleType = modGraph::iGraphScaleType;
    const Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    p.width = canvas->width();
    p.height = canvas->height();
    p.frame1 = iFrame1;
    p.frame2 = iFrame2;
    return p;
}

// Builds a whole mapping for one value. A loop over many points does better to take PlotMapping
// once, as PBDrawGraphData does.
int formGraph::GSGetXP(float x) const { return graphmap::Column(PlotMapping(), x); }
int formGraph::GSGetYP(float y) const { return graphmap::Row(PlotMapping(), y); }

// ---------------------------------------------------------------- drawing surface

QPainter& formGraph::GraphSurface()
{
    // Opens the painter on first use and hands the same one to later drawers until
    // EndGraphSurface. The antialiasing hint belongs to the painter, so each new one has to be
    // given the current flag.
    if (!graphPainter_) {
        if (gphGraphPersist.isNull())
            throw zerr::NilObjectException("formGraph has no plot picture");
        graphPainter_ = std::make_unique<QPainter>(&gphGraphPersist);
        graphPainter_->setRenderHint(QPainter::Antialiasing, graphAntialias_);
    }
    // The reference dies with the next EndGraphSurface, which ShowGraphPersist and
    // PBCreateGraphBitmap both call; fetch it again after either.
    return *graphPainter_;
}

// Must run before gphGraphPersist is replaced, because a QPainter may not outlive or lose the
// image it paints on. Calling it with no painter open does nothing.
void formGraph::EndGraphSurface() { graphPainter_.reset(); }

void formGraph::ShowGraphPersist()
{
    // Ends painting before the image is turned into a pixmap, so the backdrop gets the finished
    // picture. A later drawer simply reopens the surface on the same image and adds to it; those
    // additions appear after the next call here.
    EndGraphSurface();
    PanelGraphMain()->PictureBoxGraphMain()->setBackdrop(QPixmap::fromImage(gphGraphPersist));
}

// ---------------------------------------------------------------- pens and frame

void formGraph::PBSetGraphPenColors()
{
    using namespace modSettingsGraph;
    // Copies the colour and size settings into the pens. The drawers read the pens, so a changed
    // colour setting has no effect on the plot until this has run.
    graphBrushPoint.PenColor = formMain::myQBColor(iGraphPointColor);
    graphPenLine.PenColor = formMain::myQBColor(iGraphLineColor);
    graphPenLine.PenWidth = iGraphLineSize;
    graphBrushHighlight.PenColor = formMain::myQBColor(iGraphPointHighlightColor);
    graphPenHighlight.PenColor = formMain::myQBColor(iGraphLineHighlightColor);
    graphPenHighlight.PenWidth = iGraphLineSize;
    // Comes last so that the shifts and the antialiasing flag follow the same sizes as the pens.
    PBSetSmoothingMode();
}

void formGraph::PBSetSmoothingMode()
{
    using namespace modSettingsGraph;
    // Each shift is how far a thick marker or line is moved up and left so that it sits around its
    // pixel. The drawers read these two fields, so they must be renewed whenever a size setting
    // changes.
    iGraphPenShiftPoint = graphrules::PenShift(iGraphPointSize, iGraphPenShiftPoint);
    iGraphPenShiftLine = graphrules::PenShift(iGraphLineSize, iGraphPenShiftLine);
    // Smoothing is off just when both sizes are 1. With point size 5 and line size 1 it is on for
    // the lines too, as there is one flag for the whole picture.
    const bool smooth = !(iGraphPointSize == 1 && iGraphLineSize == 1);
    // The canvas only shows the finished picture; it keeps the flag for whatever it draws.
    PanelGraphMain()->PictureBoxGraphMain()->setProperty("antialiasing", smooth);
    graphAntialias_ = smooth;
    // A painter that is already open would keep its old hint, so it is updated here; one opened
    // later picks up graphAntialias_ in GraphSurface.
    if (graphPainter_)
        graphPainter_->setRenderHint(QPainter::Antialiasing, smooth);
}

void formGraph::PBDrawGraphFrame()
{
    const Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    // The strips are F - 1 pixels thick. With W = 600 and F = 21 the left strip covers columns 0
    // to 19 and the right one 580 to 599, so column 579, the last one PBDrawGraphData accepts for
    // a point (W - F), stays clear of the frame.
    const int W = canvas->width(), H = canvas->height(), F = iFrame1;
    const QPixmap h = Pictures::graphFrameh();
    if (h.isNull())
        throw zerr::NilObjectException("graphFrameh");
    QPainter& g = GraphSurface();
    g.drawPixmap(QRect(0, 0, W, F - 1), h);
    g.drawPixmap(QRect(0, H - F + 1, W, F - 1), h);
    const QPixmap v = Pictures::graphFramev();
    if (v.isNull())
        throw zerr::NilObjectException("graphFramev");
    // The vertical strips go on after the horizontal ones and over the full height, so they cover
    // the four corners.
    g.drawPixmap(QRect(0, 0, F - 1, H), v);
    g.drawPixmap(QRect(W - F + 1, 0, F - 1, H), v);
}

// ---------------------------------------------------------------- drawers

void formGraph::PBDrawGraphLine()
{
    // Draws between (iXP, iYP) and (iXP2, iYP2), which the caller must have set. A line size below
    // 1 means no line.
    const int s = modSettingsGraph::iGraphLineSize;
    if (s < 1)
        return;
    QPainter& g = GraphSurface();
    // The width is remembered because the highlight drawers take their width from the last
    // ordinary line drawn.
    graphSurfacePenWidth_ = graphPenLine.PenWidth;
    usePen(g, graphPenLine.PenColor, graphSurfacePenWidth_);
    // The same shift goes to both ends, so a thick line moves but keeps its direction and length.
    const int d = s > 1 ? iGraphPenShiftLine : 0;
    g.drawLine(iXP - d, iYP - d, iXP2 - d, iYP2 - d);
}

void formGraph::PBDrawGraphLineHighlight()
{
    // Uses the same end points as PBDrawGraphLine, but neither the size test nor the shift.
    QPainter& g = GraphSurface();
    usePen(g, graphPenHighlight.PenColor, graphSurfacePenWidth_);
    g.drawLine(iXP, iYP, iXP2, iYP2);
}

const QImage& formGraph::MarkerSprite(const QColor& colour, int size)
{
    // The key packs all that shapes the disc: colour in the upper 32 bits, then size, then the
    // antialiasing flag in bit 0. Size 5 with antialiasing gives 5 * 2 + 1 = 11 in the lower half.
    // The size must be positive; the callers ask for a sprite just for sizes above 1.
    const quint64 key = (quint64(colour.rgba()) << 32) | (quint64(size) << 1) | (graphAntialias_ ? 1u : 0u);
    // One disc is cached, so a run of markers of one colour draws the ellipse once, while
    // alternating between two colours redraws it at each change. The returned reference shows the
    // new disc after such a change.
    if (graphMarkerSprite_.isNull() || key != graphMarkerSpriteKey_) {
        graphMarkerSprite_ = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        graphMarkerSprite_.fill(Qt::transparent);
        QPainter g(&graphMarkerSprite_);
        g.setRenderHint(QPainter::Antialiasing, graphAntialias_);
        g.setPen(Qt::NoPen);
        g.setBrush(colour);
        g.drawEllipse(QRectF(0, 0, size, size));
        graphMarkerSpriteKey_ = key;
    }
    return graphMarkerSprite_;
}

namespace {
// A marker: one pixel for size 1, else a filled circle in the size-by-size box whose corner
// lies shift pixels up and left of the point; the same disc at every whole-pixel corner.
void drawMarker(QPainter& g, const QColor& colour, const QImage& disc, int x, int y, int size, int shift)
{
    if (size < 1)
        return;
    // With size 5 and shift 2, a point at (100, 50) gets its box corner at (98, 48), and the box
    // spans columns 98 to 102 with the point in the middle.
    if (size == 1)
        g.fillRect(QRect(x, y, 1, 1), colour);
    else
        g.drawImage(QPoint(x - shift, y - shift), disc);
}

} // namespace

// Marks the pixel (iXP, iYP), which the caller must set first. Size 1 needs no disc, so an empty
// image is passed and the sprite cache is left alone.
void formGraph::PBDrawGraphPoint()
{
    const int s = modSettingsGraph::iGraphPointSize;
    if (s < 1)
        return;
    QPainter& g = GraphSurface();
    const QColor c = graphBrushPoint.PenColor;
    drawMarker(g, c, s > 1 ? MarkerSprite(c, s) : QImage(), iXP, iYP, s, iGraphPenShiftPoint);
}

// Differs from PBDrawGraphPoint in colour alone. Size and shift are the same, so the highlight
// lands exactly on the ordinary marker.
void formGraph::PBDrawGraphPointHighlight()
{
    const int s = modSettingsGraph::iGraphPointSize;
    if (s < 1)
        return;
    QPainter& g = GraphSurface();
    const QColor c = graphBrushHighlight.PenColor;
    drawMarker(g, c, s > 1 ? MarkerSprite(c, s) : QImage(), iXP, iYP, s, iGraphPenShiftPoint);
}

// Takes its ends as unrounded doubles instead of the iXP fields, so ends far beyond the int range
// can still be handed in. A highlighted segment is drawn even when the line size is below 1.
void formGraph::PBDrawGraphLineF(double x1, double y1, double x2, double y2, bool highlight)
{
    const int s = modSettingsGraph::iGraphLineSize;
    if (!highlight && s < 1)
        return;
    const Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    // The larger of the two widths counts, since a highlight uses graphSurfacePenWidth_ and an
    // ordinary line its own pen. A width of 3 gives a pad of 5, so on a canvas 600 wide the
    // segment is cut at -5 and 605 and its cut ends stay out of view.
    const double pad = 2.0 + static_cast<double>(std::max<qint64>(graphPenLine.PenWidth, graphSurfacePenWidth_));
    // Cut to the picture (and a little beyond, for the pen's width) before rounding, so a
    // neighbour far off the picture still gives the right direction.
    if (!graphmap::ClipSegment(x1, y1, x2, y2, -pad, -pad, canvas->width() + pad, canvas->height() + pad))
        return;
    QPainter& g = GraphSurface();
    int d = 0;
    if (highlight) {
        usePen(g, graphPenHighlight.PenColor, graphSurfacePenWidth_);
    } else {
        // Recorded before the pen is set, so that a highlight drawn next has the width of this
        // line.
        graphSurfacePenWidth_ = graphPenLine.PenWidth;
        usePen(g, graphPenLine.PenColor, graphSurfacePenWidth_);
        d = s > 1 ? iGraphPenShiftLine : 0;
    }
    // The ends are rounded after the cut and then shifted by whole pixels, which matches the grid
    // the markers use.
    g.drawLine(QLineF(pixel(x1) - d, pixel(y1) - d, pixel(x2) - d, pixel(y2) - d));
}

// ---------------------------------------------------------------- the picture

void formGraph::PBCreateGraphBitmap()
{
    // The painter has to be closed before the assignment below destroys the image it is painting
    // on.
    EndGraphSurface();
    const Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    gphGraphPersist = QImage(canvas->width(), canvas->height(), QImage::Format_ARGB32_Premultiplied);
    gphGraphPersist.fill(Qt::transparent);
    // Drawing the frame opens the surface on the new image and leaves it open for the data that
    // follow.
    PBDrawGraphFrame();
    // A line pen width of 0 is taken to mean that the pens have not been filled from the settings
    // yet. Otherwise the shifts and the antialiasing flag alone are renewed and the pens keep
    // their colours.
    if (graphPenLine.PenWidth == 0)
        PBSetGraphPenColors();
    else
        PBSetSmoothingMode();
}

// Redraws the whole plot from the current range and data: labels, a new picture with its frame,
// then the data and cursors. Callers set sGraphXmin to sGraphYmax and the scale type beforehand.
void formGraph::PBDrawGraphMain()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBDrawGraphMain"), [&] {
        QWidget* panels[] = {PanelGraphButtonsMain(), PanelGraphButtonsGrid(), PanelGraphButtonsCursor()};
        bool wasEnabled[3];
        for (int i = 0; i < 3; ++i)
            wasEnabled[i] = panels[i]->isEnabled();
        CheckWindowSize();
        PanelGraphMainx* plot = PanelGraphMain();
        const Canvas* canvas = plot->PictureBoxGraphMain();
        // A canvas without width or height would give a null image, on which GraphSurface throws.
        // Leaving here, before the panels are disabled, means there is nothing to restore.
        if (modSettingsGeneral::iWindowState == 1 || canvas->width() == 0 || canvas->height() == 0)
            return;
        // PBDrawGraphData may let events through while it runs; with the panels disabled, a click
        // on their buttons cannot start another command in the middle of the redraw. The saved
        // states keep a panel that was already disabled from being switched on afterwards.
        for (QWidget* p : panels)
            p->setEnabled(false);
        // Centres the main and cursor panels under the plot's width and keeps their y. A plot at x
        // = 10, 800 wide, puts a 500-wide panel at 10 + 150 = 160.
        for (QWidget* p : {panels[0], panels[2]})
            p->move(plot->x() + static_cast<int>(myCInt((plot->width() - p->width()) * 0.5)), p->y());
        LabelGraphXMin()->setText(myCStr(sGraphXmin));
        LabelGraphXMax()->setText(myCStr(sGraphXmax));
        LabelGraphYMin()->setText(myCStr(sGraphYmin));
        LabelGraphYMax()->setText(myCStr(sGraphYmax));
        // Must precede PBDrawGraphData, which draws onto whatever picture exists and clears
        // nothing itself.
        PBCreateGraphBitmap();
        PBDrawGraphData();
        for (int i = 0; i < 3; ++i)
            panels[i]->setEnabled(wasEnabled[i]);
    }, opt);
}

void formGraph::PBDrawGraphData()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBDrawGraphData"), [&] {
        // Kept because PBDrawCursor is steered through iGraphCursor, which is overwritten below
        // for both cursors in turn.
        const int active = modGraph::iGraphCursor;
        if (!PanelGraphMain()->ShapeGraphEraserBox()->isHidden())
            App::DoEvents(-1);
        App::SetWaitCursor();
        switch (modGraph::iGraphScaleType) {
        case 1: setWindowTitle(QStringLiteral("ZIDEZOZ [Graph (x,y)]")); break;
        case 2: setWindowTitle(QStringLiteral("ZIDEZOZ [Graph (x,y) | Semi-Log (X Linear)]")); break;
        case 3: setWindowTitle(QStringLiteral("ZIDEZOZ [Graph (x,y) | Semi-Log (Y Linear)]")); break;
        case 4: setWindowTitle(QStringLiteral("ZIDEZOZ [Graph (x,y) | Log-Log]")); break;
        default: break;
        }
        const graphmap::Plot p = PlotMapping();
        const double W = p.width, H = p.height, F1 = iFrame1, F2 = iFrame2;
        // Graph type 1 draws points, 2 lines and 3 both.
        const bool lines = modGraph::iGraphType == 2 || modGraph::iGraphType == 3;
        const bool points = modGraph::iGraphType == 1 || modGraph::iGraphType == 3;
        const int n = modXY::iXYNum;
        // The data arrays are used from index 1 to iXYNum, so xs[1] is the first point and element
        // 0 is skipped.
        const float* xs = &modXY::sXTT[0];
        const float* ys = &modXY::sYTT[0];
        // Positions in double; the box tests use the rounded pixel, so a value without a
        // logarithm (not finite) is in no box, and a far neighbour is cut, not wrapped.
        double cx = n >= 1 ? graphmap::ColumnF(p, xs[1]) : 0, cy = n >= 1 ? graphmap::RowF(p, ys[1]) : 0;
        // Each step maps the next point, draws the segment to it and hands its position on, so a
        // point is mapped once. The last point has no next one and gets no segment.
        for (int i = 1; i <= n; ++i) {
            const double px = pixel(cx), py = pixel(cy);
            const bool inA = within(px, F1, W - F1) && within(py, F1, H - F1);
            double nx = 0, ny = 0;
            if (i < n) {
                nx = graphmap::ColumnF(p, xs[i + 1]);
                ny = graphmap::RowF(p, ys[i + 1]);
                if (lines) {
                    const double qx = pixel(nx), qy = pixel(ny);
                    // The far end is tested with iFrame2 at the right and bottom edges, where the
                    // near end uses iFrame1. One end inside its box is enough for the segment to
                    // be drawn.
                    const bool inB = within(qx, F1, W - F2) && within(qy, F1, H - F2);
                    if (inA || inB)
                        PBDrawGraphLineF(cx, cy, nx, ny, false);
                }
            }
            // The marker comes after the segment leaving its point, and the segment arriving was
            // drawn one step earlier, so markers lie on top of the lines.
            if (points && inA) {
                iXP = toInt(px);
                iYP = toInt(py);
                PBDrawGraphPoint();
            }
            cx = nx;
            cy = ny;
        }
        // The data must be on the backdrop and the cursor positions recomputed for the new mapping
        // before the cursors are drawn.
        ShowGraphPersist();
        GSSetCursorLocations();
        modGraph::iGraphCursor = 1;
        PBDrawCursor();
        modGraph::iGraphCursor = 2;
        PBDrawCursor();
        // The active cursor is restored before it is switched on again; a value other than 1 or 2
        // switches on neither.
        modGraph::iGraphCursor = active;
        if (active == 1)
            PBLCOn();
        else if (active == 2)
            PBRCOn();
        GraphMenuCheck();
        App::SetArrowCursor();
    }, opt);
}

// ---------------------------------------------------------------- draw types

namespace {
// The type is stored first, because both the menu check and the redraw depend on the global rather
// than on an argument.
void setDrawType(formGraph* w, int type)
{
    modGraph::iGraphType = type;
    w->GraphMenuCheck();
    w->PBDrawGraphMain();
}
} // namespace

void formGraph::mnuGraphDrawPointsMethod() { setDrawType(this, 1); }
void formGraph::mnuGraphDrawLinesMethod() { setDrawType(this, 2); }
void formGraph::mnuGraphDrawPointsAndLinesMethod() { setDrawType(this, 3); }

// ---------------------------------------------------------------- first view

void formGraph::PBGraphView()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBGraphView"), [&] {
        PanelGraphMain()->ShapeGraphEraserBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
        TestSortStatus();
        // Flags 1 and 2 are taken over as the direction. Flag 3 stands for unsorted data, where
        // XDirectionVote decides from the values themselves. Another flag leaves the direction as
        // it was.
        if (iGraphSortXFlag == 1)
            modGraph::iGraphDirectionX = 1;
        else if (iGraphSortXFlag == 2)
            modGraph::iGraphDirectionX = 2;
        else if (iGraphSortXFlag == 3)
            modGraph::iGraphDirectionX = graphrules::XDirectionVote(&modXY::sXTT[0], modXY::iXYNum);
        // Fills in a direction just when none is set, so one chosen earlier survives a new data
        // set.
        if (modGraph::iGraphDirectionY == 0)
            modGraph::iGraphDirectionY = 1;
        // The left cursor starts on the first point and the right one on the last. With no data
        // the right cursor becomes 0, which ButtonGraphExpand_ClickMethod refuses.
        iLCP = 1;
        iLCPP = 1;
        iRCP = modXY::iXYNum;
        iRCPP = modXY::iXYNum;
        // Has to come before the labels, which show the range it determines.
        GSDetermineMinMax(0);
        LabelGraphXMin()->setText(myCStr(sGraphXmin));
        LabelGraphXMax()->setText(myCStr(sGraphXmax));
        LabelGraphYMin()->setText(myCStr(sGraphYmin));
        LabelGraphYMax()->setText(myCStr(sGraphYmax));
        PBLCOn();
    }, opt);
}
