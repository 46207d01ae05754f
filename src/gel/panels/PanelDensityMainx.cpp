// The density graph panel: its controls, the per-peak shapes made from their
// templates, the Resolve overlays, and the canvas's mouse handed to the gel window.
#include "gel/panels/PanelDensityMainx.h"

#include <algorithm>

#include <QPainter>

#include "common/modGlobalMethods.h"
#include "gel/panels/GelPanelCommands.h"
#include "gel/formGelGuard.h"
#include "resources/Pictures.h"

namespace {

using K = GelShape::Kind;

// A 5 by 5 square with an opaque black fill. That fill belongs to the template alone:
// CreateDensityShapes turns each made box transparent and leaves the border to show.
GelShape box(int l, int t)
{
    GelShape s;
    s.kind = K::Rectangle;
    s.place(l, t, 5, 5);
    s.fill = Qt::black;
    s.border = Qt::black;
    s.borderWidth = 1;
    return s;
}

// A line is given by its two end points rather than by place(), and its colour goes in border,
// which is why CreateDensityShapes recolours the dividers through border too.
GelShape line(int x1, int y1, int x2, int y2, QColor colour)
{
    GelShape s;
    s.kind = K::Line;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.border = colour;
    s.borderWidth = 1;
    return s;
}

// The labels lie on the grey strips: an opaque back of the strip's grey lets
// thousands of them be blitted from their last painting.
GelShape label(int l, int t, int w, const char* text)
{
    GelShape s;
    s.kind = K::Label;
    s.place(l, t, w, 12);
    s.text = QString::fromLatin1(text);
    s.fontPoints = 9;
    s.textColour = Qt::black;
    s.backColour = QColor(220, 220, 220);
    s.borderWidth = 0;
    return s;
}

// With a transparent fill and no border the overlay has nothing of its own to show; it serves as a
// rectangle to be placed. The position and size here are replaced when CreateDensityShapesResolve
// makes overlays 1 to 3.
GelShape overlay()
{
    GelShape s;
    s.kind = K::Rectangle;
    s.place(275, 34, 10, 10);
    s.transparentFill = true;
    s.borderWidth = 0;
    s.enabled = false;
    return s;
}

// Backs the Array... accessors below. The index must be 0 and anything else throws, so peak n's
// own shape has to be taken from the ShapeArray itself. The pointer refers to the template inside
// the array, so the panel keeps ownership and it must not outlive the panel.
const GelShape* templateOf(const ShapeArray& a, qint64 index)
{
    if (index != 0)
        throw zerr::NilObjectException("only the template is reached by index");
    return &a.templ();
}

} // namespace

// The bounds are the highest usable index, so peak 2001 still fits, and the Resolve array's 4
// leaves room around the used elements 1 to 3. The box templates are centred across the baseline's
// ends: a box 5 wide at x 4 has its middle at 6, and one at 35 has its middle at 37. The arrays
// exist before CreateControls installs the paint callbacks that read them.
PanelDensityMainx::PanelDensityMainx(QWidget* parent)
    : GelPanel(parent),
      LineShapeDensityBaseline(kPeakLinesUB, line(6, 10, 37, 10, Qt::black)),
      LineShapeDensityDragVertical2(kPeakLinesUB, line(60, 3, 60, 20, QColor(175, 175, 175))),
      LineShapeDensityDragVertical1(kPeakLinesUB, line(54, 3, 54, 20, QColor(175, 175, 175))),
      RectangleShapeDensityDragBox2(kPeakLinesUB, box(35, 2)),
      RectangleShapeDensityDragBox1(kPeakLinesUB, box(4, 2)),
      LabelDensityPeakName(kPeakLinesUB, label(74, 1, 53, "Peak Name")),
      LabelDensityPeakArea(kPeakLinesUB, label(74, 15, 72, "Peak Sum Array")),
      PictureBoxDensityResolve(4, overlay())
{
    Layout();
    CreateControls();
}

void PanelDensityMainx::Layout() { applyLook(375, 100); }

void PanelDensityMainx::CreateControls() { _CreateControls0(); }

// The string handed to place() is the key by which the accessors find a control again, so a name
// changed here must change in its accessor as well.
void PanelDensityMainx::_CreateControls0()
{
    using gelpanels::MakeLabel;
    const QColor teal(50, 120, 148), grey(96, 96, 96), slate(96, 96, 128);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    place(MakeLabel(this, QStringLiteral("Peak:"), teal, 11, right, true), "LabelDensityTitlePeak", this, 146, 1,
          70, 15, false, "LB");
    place(MakeLabel(this, QStringLiteral("Peak Sum:"), teal, 11, right, true), "LabelDensityTitleArea", this, 146,
          14, 70, 15, false, "LB");
    // The two strips differ in name and top alone. Spelling out std::pair on the first entry fixes
    // the element type for the second.
    for (const auto& [name, top] : {std::pair{"PictureBoxDensityPeakLabels", 3}, {"PictureBoxDensityAreaLabels", 17}}) {
        auto* strip = new ShapeStrip(this);
        // This grey has to equal the backColour set in label(); if one changes without the other,
        // the opaque labels stand out as patches on the strip.
        strip->setFill(QColor(220, 220, 220));
        strip->setBorder(1, Qt::black, Qt::black);
        place(strip, name, this, 251, top, 10, 10, false, "LRB");
    }
    // The strip is a direct child of the panel, so its pos() is already in the panel coordinates
    // the shapes use. It is read at each painting, so a strip that has been moved still shows its
    // labels in the right place.
    PictureBoxDensityPeakLabels()->onPaint = [this](QPainter& g) {
        PaintNameLabels(g, PictureBoxDensityPeakLabels()->pos());
    };
    PictureBoxDensityAreaLabels()->onPaint = [this](QPainter& g) {
        PaintAreaLabels(g, PictureBoxDensityAreaLabels()->pos());
    };
    place(MakeLabel(this, QStringLiteral("Xmin"), grey, 11, left), "LabelDensityXmin", this, 268, 3, 30, 12, false,
          "LB");
    place(MakeLabel(this, QStringLiteral("Ymin"), slate, 11, right), "LabelDensityYmin", this, 268, 14, 30, 12, false,
          "LB");
    place(MakeLabel(this, QStringLiteral("Xmax"), slate, 11, right), "LabelDensityXmax", this, 298, 3, 30, 12, false,
          "RB");
    place(MakeLabel(this, QStringLiteral("Ymax"), slate, 11, right), "LabelDensityYmax", this, 298, 14, 30, 12, false,
          "LT");
    place(MakeLabel(this, QStringLiteral("X Axis"), teal, 11, Qt::AlignCenter, true), "LabelCalibrationCurveX", this,
          329, 3, 44, 15, false, "LRB");
    place(MakeLabel(this, QStringLiteral("Y Axis"), teal, 11, right, true), "LabelCalibrationCurveY", this, 329, 15,
          44, 15, false, "LTB");
    place(MakeLabel(this, QStringLiteral("f(x) ="), QColor(0, 0, 255), 13, Qt::AlignCenter), "LabelCalibrationCurveFX",
          this, 232, 30, 35, 16, false, "LRB");
    // The columns are name, top, width and picture. All rows share left 2 and height 19, so the
    // first ends at 29 + 19 = 48, where the second begins.
    const std::tuple<const char*, int, int, QPixmap> titles[] = {
        {"PictureBoxDensityLabel", 29, 221, Pictures::gelDensityLabel()},
        {"PictureBoxConcentrationLabel", 48, 347, Pictures::gelConcentrationLabel()},
        {"PictureBoxMolWeightLabel", 66, 347, Pictures::gelMolWeightLabel()}};
    for (const auto& [name, top, width, picture] : titles) {
        Canvas* c = gelpanels::MakePictureButton(this, picture);
        place(c, name, this, 2, top, width, 19, false, "LTR");
    }
    place(MakeLabel(this, QStringLiteral("PanelDensityMain"), grey, 11, left), "LabelPanelDensityMain0", this, 1, 84,
          99, 13, false, "LB");
    place(gelpanels::MakePictureButton(this, Pictures::gelCalibrationLabel()), "PictureBoxCalibrationCurveLegend",
          this, 106, 87, 229, 10, false, "LRB");
    // Made before the graph canvas because Qt stacks later siblings above earlier ones; in the
    // other order the white frame would cover the graph where they overlap.
    auto* frame = new Rectangle(this);
    frame->setFill(Qt::white);
    frame->setBorder(1, Qt::black, Qt::black);
    place(frame, "RectangleDensityMain", this, 224, 4, 10, 10, true, "LTRB");

    auto* graph = new Canvas(this);
    // A click on the graph must not take the keyboard focus away from the widget that has it.
    graph->setFocusPolicy(Qt::NoFocus);
    place(graph, "PictureBoxDensityMain", this, 224, 17, 10, 10, true, "LTRB");
    graph->onMouseExit = [this] { PictureBoxDensityMain_MouseExit(); };
    // The press is the one mouse callback here with a result: the bool from the window's side goes
    // back to the canvas, so the return must be kept.
    graph->onMouseDown = [this](int x, int y) { return PictureBoxDensityMain_MouseDown(x, y); };
    graph->onMouseMove = [this](int x, int y) { PictureBoxDensityMain_MouseMove(x, y); };
    graph->onMouseDrag = [this](int x, int y) { PictureBoxDensityMain_MouseDrag(x, y); };
    graph->onMouseUp = [this](int x, int y) { PictureBoxDensityMain_MouseUp(x, y); };
    graph->onPaint = [this, graph](QPainter& g) { PaintGraphShapes(g, graph->pos()); };
}

// ---------------------------------------------------------------- accessors

const GelShape* PanelDensityMainx::ArrayRectangleShapeDensityDragBox1(qint64 i) const
{
    return templateOf(RectangleShapeDensityDragBox1, i);
}
const GelShape* PanelDensityMainx::ArrayRectangleShapeDensityDragBox2(qint64 i) const
{
    return templateOf(RectangleShapeDensityDragBox2, i);
}
const GelShape* PanelDensityMainx::ArrayLineShapeDensityBaseline(qint64 i) const
{
    return templateOf(LineShapeDensityBaseline, i);
}
const GelShape* PanelDensityMainx::ArrayLabelDensityPeakName(qint64 i) const
{
    return templateOf(LabelDensityPeakName, i);
}
const GelShape* PanelDensityMainx::ArrayLabelDensityPeakArea(qint64 i) const
{
    return templateOf(LabelDensityPeakArea, i);
}
const GelShape* PanelDensityMainx::ArrayLineShapeDensityDragVertical1(qint64 i) const
{
    return templateOf(LineShapeDensityDragVertical1, i);
}
const GelShape* PanelDensityMainx::ArrayLineShapeDensityDragVertical2(qint64 i) const
{
    return templateOf(LineShapeDensityDragVertical2, i);
}
const GelShape* PanelDensityMainx::ArrayPictureBoxDensityResolve(qint64 i) const
{
    return templateOf(PictureBoxDensityResolve, i);
}
// The control accessors look their widget up by name on each call instead of holding a member
// pointer. The string and the type must both match what _CreateControls0 made.
QLabel* PanelDensityMainx::LabelDensityTitlePeak() const { return find<QLabel>("LabelDensityTitlePeak"); }
QLabel* PanelDensityMainx::LabelDensityTitleArea() const { return find<QLabel>("LabelDensityTitleArea"); }
ShapeStrip* PanelDensityMainx::PictureBoxDensityPeakLabels() const
{
    return find<ShapeStrip>("PictureBoxDensityPeakLabels");
}
ShapeStrip* PanelDensityMainx::PictureBoxDensityAreaLabels() const
{
    return find<ShapeStrip>("PictureBoxDensityAreaLabels");
}
QLabel* PanelDensityMainx::LabelDensityXmin() const { return find<QLabel>("LabelDensityXmin"); }
QLabel* PanelDensityMainx::LabelDensityYmin() const { return find<QLabel>("LabelDensityYmin"); }
QLabel* PanelDensityMainx::LabelDensityXmax() const { return find<QLabel>("LabelDensityXmax"); }
QLabel* PanelDensityMainx::LabelDensityYmax() const { return find<QLabel>("LabelDensityYmax"); }
QLabel* PanelDensityMainx::LabelCalibrationCurveX() const { return find<QLabel>("LabelCalibrationCurveX"); }
QLabel* PanelDensityMainx::LabelCalibrationCurveY() const { return find<QLabel>("LabelCalibrationCurveY"); }
QLabel* PanelDensityMainx::LabelCalibrationCurveFX() const { return find<QLabel>("LabelCalibrationCurveFX"); }
Canvas* PanelDensityMainx::PictureBoxDensityLabel() const { return find<Canvas>("PictureBoxDensityLabel"); }
Canvas* PanelDensityMainx::PictureBoxConcentrationLabel() const
{
    return find<Canvas>("PictureBoxConcentrationLabel");
}
Canvas* PanelDensityMainx::PictureBoxMolWeightLabel() const { return find<Canvas>("PictureBoxMolWeightLabel"); }
QLabel* PanelDensityMainx::LabelPanelDensityMain0() const { return find<QLabel>("LabelPanelDensityMain0"); }
Canvas* PanelDensityMainx::PictureBoxCalibrationCurveLegend() const
{
    return find<Canvas>("PictureBoxCalibrationCurveLegend");
}
Rectangle* PanelDensityMainx::RectangleDensityMain() const { return find<Rectangle>("RectangleDensityMain"); }
Canvas* PanelDensityMainx::PictureBoxDensityMain() const { return find<Canvas>("PictureBoxDensityMain"); }

// ---------------------------------------------------------------- the canvas's mouse

void PanelDensityMainx::PictureBoxDensityMain_MouseExit() { formGel::SetAppCursor(Qt::ArrowCursor); }

// The canvas goes along with the window method because PressDensityCanvas serves both this graph
// and the side strip, each with its own press method.
bool PanelDensityMainx::PictureBoxDensityMain_MouseDown(int x, int y)
{
    return gelpanels::PressDensityCanvas(PictureBoxDensityMain(), &formGel::PictureBoxDensityMain_MouseDownMethod, x, y);
}

// Hovering and dragging both end in this same window method with the same arguments, so the window
// has to tell them apart by its own state and not by the call.
void PanelDensityMainx::PictureBoxDensityMain_MouseMove(int x, int y)
{
    gelpanels::RunCommand(&formGel::PictureBoxDensityMain_MouseMoveMethod, qint64(x), qint64(y));
}

// Drag events pass through drag_ first, and those it does not count as a move are dropped before
// they cost the window any work. Plain moves are not filtered.
void PanelDensityMainx::PictureBoxDensityMain_MouseDrag(int x, int y)
{
    if (drag_.moved(x, y))
        gelpanels::RunCommand(&formGel::PictureBoxDensityMain_MouseMoveMethod, qint64(x), qint64(y));
}

// The release is forwarded without asking drag_, so a drag that ends where it last reported still
// gets its ending.
void PanelDensityMainx::PictureBoxDensityMain_MouseUp(int x, int y)
{
    gelpanels::RunCommand(&formGel::PictureBoxDensityMain_MouseUpMethod, qint64(x), qint64(y));
}

// ---------------------------------------------------------------- peak shapes

bool PanelDensityMainx::CreateDensityShapes(qint64 n)
{
    // The range is tested on the 64-bit value, before the narrowing below: 4294967297 would become
    // 1 as an int and overwrite peak 1. Zero is refused because element 0 stays empty, 2001 is
    // accepted and 2002 is not.
    if (n < 1 || n > kPeakLinesUB)
        return false;
    formGel* w = gelpanels::Window();
    // The work runs inside guard, whose bool becomes this method's result, so a caller has to
    // check it before using the shapes. Nothing is repainted here: the new shapes are hidden, and
    // the code that places and shows them follows up with RepaintPeak.
    return modGlobalMethods::guard(QStringLiteral("formGel: CreateDensityShapes"), [&] {
        const int i = int(n);
        LineShapeDensityBaseline.make(i);
        // Made dividers take a lighter grey than their template: 200 in place of 175. Editing the
        // template's colour therefore does not change the lines of a peak.
        for (ShapeArray* divider : {&LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2}) {
            divider->make(i);
            (*divider)[size_t(i)].border = QColor(200, 200, 200);
        }
        for (ShapeArray* handle : {&RectangleShapeDensityDragBox1, &RectangleShapeDensityDragBox2}) {
            handle->make(i);
            // Black at full transparency: only the border shows.
            (*handle)[size_t(i)].transparentFill = true;
        }
        // Applies to the five shapes drawn on the graph. The two labels are not in this list and
        // keep the enabled state of their template.
        for (ShapeArray* a : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1,
                              &LineShapeDensityDragVertical2, &RectangleShapeDensityDragBox1,
                              &RectangleShapeDensityDragBox2})
            (*a)[size_t(i)].enabled = false;
        LabelDensityPeakName.make(i);
        LabelDensityPeakArea.make(i);
    }, gelGuardOptions(w));
}

// The bounds must be taken before the shapes are closed. Afterwards PeakBounds finds nothing live
// and returns an empty rectangle, so without the saved one the peak's old picture would stay on
// screen.
void PanelDensityMainx::CloseDensityShapes(int n)
{
    const QRect before = PeakBounds(n);
    for (ShapeArray* a : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2,
                          &RectangleShapeDensityDragBox1, &RectangleShapeDensityDragBox2, &LabelDensityPeakName,
                          &LabelDensityPeakArea})
        a->close(n);
    RepaintPeak(n, before);
}

// Starts a Resolve session afresh: painting order back to 1, 2, 3, the boxes back in their column,
// and the window's moved flags cleared to match.
void PanelDensityMainx::CreateDensityShapesResolve()
{
    formGel* w = gelpanels::Window();
    // The canvas is a direct child of the panel, so its geometry is in panel coordinates like the
    // shapes. It is read once, and the overlays do not follow a later resize by themselves.
    const QRect graph = PictureBoxDensityMain()->geometry();
    ResolveStack = {1, 2, 3};
    for (int k = 1; k <= 3; ++k) {
        PictureBoxDensityResolve.make(k);
        GelShape& o = PictureBoxDensityResolve[size_t(k)];
        o.enabled = false;
        // Boxes 30 high at steps of 33 leave 3 pixels between them: overlays 1, 2 and 3 start 0,
        // 33 and 66 below the canvas's top.
        o.place(graph.left() + 2, graph.top() + 33 * (k - 1), 30, 30);
        // Unlike the peak shapes, which are made hidden, the overlays count as visible at once.
        o.visible = true;
        w->bDensityBoxMovedFlag[k] = false;
    }
}

// ResolveStack keeps its last order here; the next CreateDensityShapesResolve resets it.
void PanelDensityMainx::DeleteDensityShapesResolve() { PictureBoxDensityResolve.clear(); }

// Moves k to the end of ResolveStack and keeps the others in their relative order: with {1, 2, 3},
// k = 1 gives {2, 3, 1}, while k = 3 changes nothing. A number not in the stack is ignored. The
// repaint is left to the caller.
void PanelDensityMainx::BringResolveBoxToFront(int k)
{
    const auto at = std::find(ResolveStack.begin(), ResolveStack.end(), k);
    if (at != ResolveStack.end())
        std::rotate(at, at + 1, ResolveStack.end());
}

// The union, in panel coordinates, of those of the seven shapes that are live. It starts from a
// null rectangle, which a Qt union ignores, so a peak without shapes gives an empty result and the
// corner at 0, 0 is not drawn in.
QRect PanelDensityMainx::PeakBounds(int n) const
{
    QRect r;
    for (const ShapeArray* a : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1,
                                &LineShapeDensityDragVertical2, &RectangleShapeDensityDragBox1,
                                &RectangleShapeDensityDragBox2, &LabelDensityPeakName, &LabelDensityPeakArea})
        if (a->isLive(n))
            r |= GelShapeBounds((*a)[size_t(n)]);
    return r;
}

// To move a peak, take PeakBounds(n), change the shapes, then call this with the saved rectangle.
// Both areas are needed: the old one to erase, the new one to draw.
void PanelDensityMainx::RepaintPeak(int n, const QRect& before)
{
    const QRect changed = before | PeakBounds(n);
    if (changed.isEmpty())
        return;
    // The list type is spelled out because the accessors return different pointer types, Canvas
    // and ShapeStrip, from which no common element type could be deduced.
    for (QWidget* c : std::initializer_list<QWidget*>{PictureBoxDensityMain(), PictureBoxDensityPeakLabels(),
                                                      PictureBoxDensityAreaLabels()}) {
        // Turns the panel rectangle into the control's own coordinates and clips it: for a canvas
        // at 224, 17 the panel point 230, 20 becomes 6, 3. A control the peak does not touch gets
        // an empty part and is not updated.
        const QRect part = changed.translated(-c->pos()) & c->rect();
        if (!part.isEmpty())
            c->update(part);
    }
}

// The painter works in the canvas's coordinates and the shapes are in the panel's, so graphOrigin
// must be the canvas's position in the panel. The Resolve overlays are not among the shapes
// painted here.
void PanelDensityMainx::PaintGraphShapes(QPainter& g, QPoint graphOrigin) const
{
    // Divider lines lie behind each peak's baseline, the drag boxes above it.
    PaintShapeArrays(g, graphOrigin,
                     {&LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2, &LineShapeDensityBaseline,
                      &RectangleShapeDensityDragBox1, &RectangleShapeDensityDragBox2});
}

// Names and areas are painted separately, since each array belongs to its own strip and needs that
// strip's origin.
void PanelDensityMainx::PaintNameLabels(QPainter& g, QPoint stripOrigin) const
{
    PaintShapeArrays(g, stripOrigin, {&LabelDensityPeakName});
}

void PanelDensityMainx::PaintAreaLabels(QPainter& g, QPoint stripOrigin) const
{
    PaintShapeArrays(g, stripOrigin, {&LabelDensityPeakArea});
}

// The test looks at the control alone, so a second call in a row for the same control does
// nothing, even with another parent.
void PanelDensityMainx::myBringToFront(QWidget* control, QWidget* parent)
{
    if (!control || !parent)
        return;
    formGel* w = gelpanels::Window();
    // While the window has a box pressed or a drag name set, the stacking is left alone, so the
    // widgets do not change places under a running drag.
    if (w->bSegBoxMouseDown || !w->cDensityDragVar.isEmpty() || control == ControlFront)
        return;
    reattach(this, control, parent);
    // A QPointer turns null when its widget is destroyed, so a new widget at the same address is
    // not mistaken for the one lifted last.
    ControlFront = control;
}
