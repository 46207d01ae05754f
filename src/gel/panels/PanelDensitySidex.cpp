// The density side strip: the lane's image with a marker and a label per peak,
// made from their templates; presses, moves, drags and releases go to the window.
#include "gel/panels/PanelDensitySidex.h"

#include "common/modGlobalMethods.h"
#include "gel/panels/GelPanelCommands.h"
#include "gel/formGelGuard.h"
#include "gel/panels/PanelDensityMainx.h"

namespace {

// The white fill is the template's alone; CreateDensityShapesSide makes each marker's fill
// transparent.
GelShape marker()
{
    GelShape s;
    s.kind = GelShape::Kind::Rectangle;
    s.place(20, 4, 15, 15);
    s.fill = Qt::white;
    s.border = Qt::black;
    s.borderWidth = 1;
    return s;
}

// The back is transparent because this label lies over the lane's image, whereas the graph panel's
// labels lie on plain grey strips and can have an opaque back.
GelShape sideLabel()
{
    GelShape s;
    s.kind = GelShape::Kind::Label;
    s.place(5, 4, 10, 12);
    s.text = QStringLiteral("0");
    s.fontPoints = 9;
    s.textColour = QColor(96, 96, 96);
    s.backColour = Qt::transparent;
    s.borderWidth = 0;
    return s;
}

} // namespace

// Both arrays take their bound from the graph panel, so a peak number that fits there fits here
// too. The two limits must stay equal for one peak to have shapes in both views.
PanelDensitySidex::PanelDensitySidex(QWidget* parent)
    : GelPanel(parent),
      RectangleShapeDensitySide(PanelDensityMainx::kPeakLinesUB, marker()),
      LabelDensitySide(PanelDensityMainx::kPeakLinesUB, sideLabel())
{
    Layout();
    CreateControls();
}

void PanelDensitySidex::Layout() { applyLook(104, 39); }

void PanelDensitySidex::CreateControls() { _CreateControls0(); }

void PanelDensitySidex::_CreateControls0()
{
    auto* frame = new Rectangle(this);
    frame->setFill(Qt::white);
    frame->setBorder(1, Qt::black, Qt::black);
    place(frame, "RectangleDensitySide", this, 0, 0, 104, 39, true, "LTRB");
    place(gelpanels::MakeLabel(frame, QStringLiteral("PanelDensitySide"), QColor(96, 96, 96), 11),
          "LabelPanelDensitySide0", frame, 1, 22, 90, 13, false, "LB");
    // The canvas is a child of the frame, not of the panel, so the 39, 4 below counts from the
    // frame's corner.
    auto* canvas = new Canvas(frame);
    canvas->setFocusPolicy(Qt::NoFocus);
    place(canvas, "PictureBoxDensitySide", frame, 39, 4, 15, 15, true, "LT");
    canvas->onMouseUp = [this](int x, int y) { PictureBoxDensitySide_MouseUp(x, y); };
    canvas->onMouseDown = [this](int x, int y) { return PictureBoxDensitySide_MouseDown(x, y); };
    canvas->onMouseMove = [this](int x, int y) { PictureBoxDensitySide_MouseMove(x, y); };
    canvas->onMouseDrag = [this](int x, int y) { PictureBoxDensitySide_MouseDrag(x, y); };
    // The shapes are in panel coordinates, but canvas->pos() is relative to the frame. The two
    // agree while the frame sits at 0, 0, and would differ by the frame's offset if it moved, so
    // the origin is worked out against the panel.
    canvas->onPaint = [this, canvas](QPainter& g) { PaintSideShapes(g, rootRect(this, canvas).topLeft()); };
}

Rectangle* PanelDensitySidex::RectangleDensitySide() const { return find<Rectangle>("RectangleDensitySide"); }
QLabel* PanelDensitySidex::LabelPanelDensitySide0() const { return find<QLabel>("LabelPanelDensitySide0"); }
Canvas* PanelDensitySidex::PictureBoxDensitySide() const { return find<Canvas>("PictureBoxDensitySide"); }

// Hands out the template itself, still owned by the array; a peak's own label is reached through
// LabelDensitySide[n].
const GelShape* PanelDensitySidex::ArrayLabelDensitySide(qint64 index) const
{
    if (index != 0)
        throw zerr::NilObjectException("only the template is reached by index");
    return &LabelDensitySide.templ();
}

const GelShape* PanelDensitySidex::ArrayRectangleShapeDensitySide(qint64 index) const
{
    if (index != 0)
        throw zerr::NilObjectException("only the template is reached by index");
    return &RectangleShapeDensitySide.templ();
}

void PanelDensitySidex::PictureBoxDensitySide_MouseUp(int x, int y)
{
    // The graph's release ends drags begun on either view.
    gelpanels::RunCommand(&formGel::PictureBoxDensityMain_MouseUpMethod, qint64(x), qint64(y));
}

// The strip has its own press method in the window, unlike the release, so the window can tell on
// which view a drag began.
bool PanelDensitySidex::PictureBoxDensitySide_MouseDown(int x, int y)
{
    return gelpanels::PressDensityCanvas(PictureBoxDensitySide(), &formGel::PictureBoxDensitySide_MouseDownMethod, x, y);
}

void PanelDensitySidex::PictureBoxDensitySide_MouseMove(int x, int y)
{
    gelpanels::RunCommand(&formGel::PictureBoxDensitySide_MouseMoveMethod, qint64(x), qint64(y));
}

// Uses this panel's own drag_, so positions on the strip are not compared with those on the graph,
// whose coordinates differ.
void PanelDensitySidex::PictureBoxDensitySide_MouseDrag(int x, int y)
{
    if (drag_.moved(x, y))
        gelpanels::RunCommand(&formGel::PictureBoxDensitySide_MouseMoveMethod, qint64(x), qint64(y));
}

bool PanelDensitySidex::CreateDensityShapesSide(qint64 n)
{
    // Checked before the cast to int, so a large 64-bit number cannot wrap round to a valid peak.
    // Testing one array's bound is enough because both were built with the same one.
    if (n < 1 || n > RectangleShapeDensitySide.ub())
        return false;
    formGel* w = gelpanels::Window();
    return modGlobalMethods::guard(QStringLiteral("formGel: CreateDensityShapesSide"), [&] {
        const int i = int(n);
        RectangleShapeDensitySide.make(i);
        GelShape& m = RectangleShapeDensitySide[size_t(i)];
        // Black at full transparency: the lane's image shows through, only the border carries the colour.
        m.transparentFill = true;
        m.enabled = false;
        // The label is taken from the template as it is, so it reads "0" until its text is set.
        LabelDensitySide.make(i);
        // The whole canvas is updated, here and on closing, so no bounds have to be saved
        // beforehand as the graph panel does.
        PictureBoxDensitySide()->update();
    }, gelGuardOptions(w));
}

// Drops the marker and label of this view alone; the peak's seven shapes on the graph need their
// own CloseDensityShapes call.
void PanelDensitySidex::CloseDensityShapesSide(int n)
{
    RectangleShapeDensitySide.close(n);
    LabelDensitySide.close(n);
    PictureBoxDensitySide()->update();
}

// Markers come first in the list so that the labels are painted over them. canvasOrigin is the
// canvas's corner in panel coordinates.
void PanelDensitySidex::PaintSideShapes(QPainter& g, QPoint canvasOrigin) const
{
    PaintShapeArrays(g, canvasOrigin, {&RectangleShapeDensitySide, &LabelDensitySide});
}
