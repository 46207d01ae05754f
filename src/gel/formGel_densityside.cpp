// formGel: the side strip's press and drag of a peak limit, and a peak's shapes in one colour
// (the highlight of a grab, or the peak's own colour again).
#include <QPointer>
#include <algorithm>

#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelPanels.h"
#include "gel/GelResolve.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

// Where the strip's canvas lies on its panel: markers are held in panel rows.
int stripTop(PanelDensitySidex* side)
{
    // Rows reach the mouse handlers relative to the canvas while marker tops count from the panel,
    // so this offset is subtracted to compare the two and added back when a marker is written.
    return side->PictureBoxDensitySide()->mapTo(side, QPoint(0, 0)).y();
}

} // namespace

// Changes only the colours held in the shape records and repaints nothing; the caller updates the
// canvases afterwards, as the press handler does.
void formGel::ColourDensityPeak(int k, const QColor& colour, const QColor& dividers)
{
    PanelDensityMainx* d = PanelDensityMain();
    PanelDensitySidex* side = PanelDensitySide();
    // The baseline stands for the peak's whole set on the main graph: without a live one at k none
    // of the shapes indexed below are touched.
    if (!d->LineShapeDensityBaseline.isLive(k))
        return;
    d->LineShapeDensityBaseline[size_t(k)].border = colour;
    for (ShapeArray* box : {&d->RectangleShapeDensityDragBox1, &d->RectangleShapeDensityDragBox2}) {
        (*box)[size_t(k)].border = colour;
        (*box)[size_t(k)].fill = colour;
    }
    // The vertical dividers take a colour of their own, so a grab can turn them grey while the
    // rest of the peak is highlighted.
    d->LineShapeDensityDragVertical1[size_t(k)].border = dividers;
    d->LineShapeDensityDragVertical2[size_t(k)].border = dividers;
    d->LabelDensityPeakName[size_t(k)].textColour = colour;
    d->LabelDensityPeakArea[size_t(k)].textColour = colour;
    // The strip's marker is checked separately, since a live baseline on the graph does not prove
    // that a marker exists on the strip.
    if (side->RectangleShapeDensitySide.isLive(k)) {
        side->RectangleShapeDensitySide[size_t(k)].border = colour;
        side->LabelDensitySide[size_t(k)].textColour = colour;
    }
}

// Hit-tests the press against each marker's top and bottom edge and leaves the result in
// cDensityDragVar as the peak number followed by 1 (top) or 2 (bottom). The move handler acts on
// that text alone.
void formGel::PictureBoxDensitySide_MouseDownMethod(qint64, qint64 y)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxDensitySide_MouseDown"), [&] {
        if (PanelGelToolsDensity()->LaneQuantified())
            return;
        const QColor h = formMain::myQBColor(modSettingsGel::iGelProfileColor3);
        // Emptied before the search, so a press that meets no edge cannot leave an earlier grab
        // active for the next move.
        cDensityDragVar.clear();
        PanelDensitySidex* side = PanelDensitySide();
        const int origin = stripTop(side);
        for (int k = 1; k <= iPeakCount && k <= side->RectangleShapeDensitySide.ub(); ++k) {
            const GelShape& m = side->RectangleShapeDensitySide[size_t(k)];
            // With origin 20, a marker at panel top 60 and height 10 gives T = 40 and B = 50. Row
            // 42 then grabs the top edge and row 48 the bottom edge, while row 39 misses because
            // only rows inside the marker count.
            const qint64 T = m.top - origin, B = T + m.height;
            // Every marker is tried: the highest peak's edge, and its bottom edge, win.
            if (std::abs(y - T) <= 3 && T <= y && y < B)
                cDensityDragVar = myCStr(k).trimmed() + QStringLiteral("1");
            // On a marker so short that both tests pass, this one runs second and overwrites the 1
            // with a 2.
            if (std::abs(y - B) <= 3 && y <= B && T < y)
                cDensityDragVar = myCStr(k).trimmed() + QStringLiteral("2");
        }
        if (cDensityDragVar.isEmpty())
            return;
        // The last character is the edge and everything before it the peak, so "122" means the
        // bottom edge of peak 12.
        const int g = int(myCInt(cDensityDragVar.left(cDensityDragVar.size() - 1)));
        ColourDensityPeak(g, h, QColor(169, 169, 169));
        PanelDensityMain()->update();
        side->PictureBoxDensitySide()->update();
    }, gelGuardOptions(this));
}

// Turns the row under the mouse into a column on the main graph, tests it against both the strip's
// markers and the graph's baselines, and moves marker and baseline together only if both tests
// agree.
void formGel::PictureBoxDensitySide_MouseMoveMethod(qint64, qint64 yy)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxDensitySide_MouseMove"), [&] {
        if (cDensityDragVar.isEmpty() || PanelGelToolsDensity()->LaneQuantified())
            return;
        const int d = int(myCInt(cDensityDragVar.left(cDensityDragVar.size() - 1)));
        if (iMouseButton != 1)
            return;
        PanelDensityMainx* dm = PanelDensityMain();
        PanelDensitySidex* side = PanelDensitySide();
        const Canvas* canvas = dm->PictureBoxDensityMain();
        const int L = canvas->x();
        const int S = side->PictureBoxDensitySide()->height(), W = iDensityGraphWidth;
        const int origin = stripTop(side);
        const int dir = modSettingsGel::iGelScanDirection;
        const int end = cDensityDragVar.endsWith(QLatin1Char('1')) ? 1 : 2;
        const int n = std::min(iPeakCount, side->RectangleShapeDensitySide.ub());
        // Clamped to half the int range before narrowing, so that a huge row neither wraps nor
        // overflows when small offsets such as origin are added later.
        const int y = int(std::clamp<qint64>(yy, INT_MIN / 2, INT_MAX / 2));
        // The grab is kept as text between events, so its peak number is checked against the
        // present peaks before it is used as an index.
        if (d < 1 || d > n)
            throw zerr::OutOfBoundsException("grabbed peak");
        // These lists start at index 0, so peak k sits at k - 1, while d is handed on as the peak
        // number counted from 1.
        std::vector<int> tops, heights;
        for (int k = 1; k <= n; ++k) {
            tops.push_back(side->RectangleShapeDensitySide[size_t(k)].top - origin);
            heights.push_back(side->RectangleShapeDensitySide[size_t(k)].height);
        }
        // Which baseline end the edge stands for: in direction 2 the strip runs backwards.
        const bool leftEnd = (dir == 1 && end == 1) || (dir == 2 && end == 2);
        // A scan direction other than 1 or 2 is refused here before the row is looked at, so
        // nothing moves in that case.
        bool accepted = (dir == 1 || dir == 2) && gelresolve::SideRowAccepted(tops, heights, S, dir, end, d, y);
        const int x = iDensityGraphMarginX + gelresolve::SideRowColumn(y, S, W, dir);
        // The mapped end must also keep the peak's own other end and its neighbours' ends, as
        // a drag on the graph does: the markers are drawn short and rounded on their own.
        const geldensity::GraphFrame f = DensityFrame();
        // The column has to lie between the graph's left margin and that margin plus the graph's
        // width, in the same canvas columns as x.
        accepted = accepted && gelpeaks::DragAccepted(DensitySpans(), d, leftEnd, x, f, f.marginX, f.marginX + f.width);
        GelShape& base = dm->LineShapeDensityBaseline[size_t(d)];
        if (accepted) {
            GelShape& marker = side->RectangleShapeDensitySide[size_t(d)];
            const int oldTop = marker.top - origin;
            // Moving the top edge keeps the bottom edge still: from top 40 and height 10, a drag
            // to row 43 gives height 7 and top 43, so the bottom stays at 50. The label follows
            // one row below the new top.
            if (end == 1) {
                marker.height = oldTop + marker.height - y;
                marker.top = y + origin;
                side->LabelDensitySide[size_t(d)].top = y + 1 + origin;
            } else {
                // Moving the bottom edge changes only the height: with top 40, a drag to row 55
                // gives height 15.
                marker.height = y - oldTop;
            }
            // Baseline ends are stored with the canvas's x offset included, hence L is added to
            // the graph column here and taken off again for the readout.
            if (leftEnd)
                base.x1 = L + x;
            else
                base.x2 = L + x;
            DSDensityLineAdjust(d);
        }
        // During a drag the Analyze button serves as the readout. It is refreshed after a refused
        // move too and then shows the baseline as it still stands; ReturnToBoxDrawing puts the
        // button's own caption back.
        ButtonGelAnalyze()->setText(
            gelpeaks::Readout(f, {base.x1 - L, base.y1 - canvas->y(), base.x2 - L, base.y2 - canvas->y()}));
        PBSaveLineControlPositions();
        dm->update();
        side->PictureBoxDensitySide()->update();
    }, gelGuardOptions(this));
}
