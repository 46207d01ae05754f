// The density bottom strip: the whole gel with one marker per lane, made from
// their template, placed from the box edges and painted by the strip's canvas.
#include "gel/panels/PanelDensityBottomx.h"

#include <cmath>

#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

// Draws an outline for each gel box on a small view of the whole gel.
// CreateDensityBottomRectangles makes the markers hidden, and PlaceDensityBottomRectangles then
// scales the box edges to the canvas, shows the markers and asks for a repaint, which reaches
// PaintMarkers through the canvas's onPaint. Creation has to come first, since placing skips
// elements that are not live.
GelShape marker()
{
    GelShape s;
    s.kind = GelShape::Kind::Rectangle;
    s.place(5, 4, 15, 15);
    s.fill = Qt::white;
    s.border = Qt::black;
    s.borderWidth = 1;
    return s;
}

} // namespace

QRect gelpanels::BottomMarkerRect(int left, int top, int right, int bottom, int imageW, int imageH, int w, int h)
{
    // An image size of 0 or less counts as 1, which keeps the divisions below defined.
    const double iw = imageW > 0 ? imageW : 1, ih = imageH > 0 ? imageH : 1;
    // Halves away from zero, as the window's myCInt makes them whole.
    auto whole = [](double v) { return int(std::lround(v)); };
    // A box from (100, 200) to (150, 400) in a 1000 x 800 image, on a 500 x 40 strip, gives left
    // 50, top 10, width 25 and height 10. Width and height are scaled from the differences, not
    // taken between rounded edges.
    return QRect(whole(left / iw * w), whole(top / ih * h), whole((right - left) / iw * w),
                 whole((bottom - top) / ih * h));
}

// The array takes markers for boxes 1 to 2001, each copied from marker().
PanelDensityBottomx::PanelDensityBottomx(QWidget* parent)
    : GelPanel(parent), RectangleShapeDensityBottom(2001, marker())
{
    Layout();
    CreateControls();
}

void PanelDensityBottomx::Layout() { applyLook(104, 39); }

void PanelDensityBottomx::CreateControls() { _CreateControls0(); }

void PanelDensityBottomx::_CreateControls0()
{
    auto* frame = new Rectangle(this);
    frame->setFill(Qt::white);
    frame->setBorder(1, Qt::black, Qt::black);
    place(frame, "RectangleDensityBottom", this, 0, 0, 104, 39, true, "LTRB");
    place(gelpanels::MakeLabel(frame, QStringLiteral("PanelDensityBottom"), QColor(96, 96, 96), 10),
          "LabelPanelDensityBottom0", frame, 1, 23, 102, 13, false, "LB");
    auto* canvas = new Canvas(frame);
    canvas->setFocusPolicy(Qt::NoFocus);
    place(canvas, "PictureBoxDensityBottom", frame, 27, 4, 15, 15, true, "LT");
    // The canvas's place is read at each paint, so the shift stays right after the panel's edges
    // have moved or stretched it.
    canvas->onPaint = [this, canvas](QPainter& g) { PaintMarkers(g, rootRect(this, canvas).topLeft()); };
}

Rectangle* PanelDensityBottomx::RectangleDensityBottom() const { return find<Rectangle>("RectangleDensityBottom"); }
QLabel* PanelDensityBottomx::LabelPanelDensityBottom0() const { return find<QLabel>("LabelPanelDensityBottom0"); }
Canvas* PanelDensityBottomx::PictureBoxDensityBottom() const { return find<Canvas>("PictureBoxDensityBottom"); }

const GelShape* PanelDensityBottomx::ArrayRectangleShapeDensityBottom(qint64 index) const
{
    // Index 0 stands for the template here; the lanes' markers are reached through the array
    // itself.
    if (index != 0)
        throw zerr::NilObjectException("only the template is reached by index");
    return &RectangleShapeDensityBottom.templ();
}

bool PanelDensityBottomx::CreateDensityBottomRectangles()
{
    formGel* w = gelpanels::Window();
    return modGlobalMethods::guard(QStringLiteral("formGel: CreateDensityBottomRectangles"), [&] {
        const QColor colour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            // make refuses a number above 2001. With 2002 boxes the throw comes at the last one,
            // when markers 1 to 2001 are already made.
            if (!RectangleShapeDensityBottom.make(i))
                throw std::out_of_range("box number past the markers");
            GelShape& m = RectangleShapeDensityBottom[size_t(i)];
            m.border = colour;
            // The template is filled white; a transparent fill leaves the gel visible inside the
            // outline.
            m.transparentFill = true;
            m.enabled = false;
        }
    }, gelGuardOptions(w));
}

void PanelDensityBottomx::PlaceDensityBottomRectangles(int current)
{
    const QSize size = PictureBoxDensityBottom()->size();
    const QRect origin = rootRect(this, PictureBoxDensityBottom());
    const QColor colour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    // Alpha 192 on the 0-opaque scale the settings use.
    const QColor faint(colour.red(), colour.green(), colour.blue(), 255 - 192);
    // Boxes beyond the array's bound are left out here, where creation throws instead.
    const int n = std::min(modGel::iGelNum, RectangleShapeDensityBottom.ub());
    for (int j = 1; j <= n; ++j) {
        if (!RectangleShapeDensityBottom.isLive(j))
            continue;
        GelShape& m = RectangleShapeDensityBottom[size_t(j)];
        const QRect r = gelpanels::BottomMarkerRect(modGel::iGelBoxLeft[j], modGel::iGelBoxTop[j],
                                                    modGel::iGelBoxRight[j], modGel::iGelBoxBottom[j],
                                                    modGeneral::iImageWidth, modGeneral::iImageHeight,
                                                    size.width(), size.height());
        // Stored in panel coordinates: with the canvas at x 27, a marker scaled to x 50 is kept at
        // 77, and painting takes the 27 off again.
        m.place(r.left() + origin.left(), r.top() + origin.top(), r.width(), r.height());
        // The faint colour has alpha 63 of 255, about a quarter opaque. A current of 0 matches no
        // lane, so every marker is then faint and 1 wide.
        m.border = j == current ? colour : faint;
        m.borderWidth = j == current ? 2 : 1;
        m.visible = true;
    }
    // Only schedules the repaint; the markers are drawn when the canvas next paints, from the
    // values stored above.
    PictureBoxDensityBottom()->update();
}

void PanelDensityBottomx::PaintMarkers(QPainter& g, QPoint canvasOrigin) const
{
    PaintShapeArrays(g, canvasOrigin, {&RectangleShapeDensityBottom});
}
