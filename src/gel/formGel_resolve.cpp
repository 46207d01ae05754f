// formGel: Resolve Peaks. The three overlay boxes over the density graph (their hit test,
// drag and drawing), the area of a window, the command that waits for Enter or Esc, and the
// resolve itself: a plan made from a snapshot of the lane, applied whole or not at all.
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "app/formMain.h"
#include "common/App.h"
#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelPanels.h"
#include "gel/GelResolve.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "resources/Pictures.h"

using namespace gelresolve;

namespace {

// Lets the user lay up to three overlay boxes over the density graph and turns them into new peaks
// of the current lane. The button command enters resolve mode, creates the boxes and waits in
// DSDigKey, while the mouse methods pick and drag a box and PBDrawResolveBoxes paints them. On
// acceptance DSDensityResolveBaselines copies boxes, profile and peaks into a snapshot,
// PlanResolve works out the change, and ApplyResolvePlan carries it out or rolls it back. Boxes
// are stored in panel coordinates but tested and drawn relative to the canvas, so its offset is
// removed and added back throughout. Peaks, lanes and boxes are numbered from 1.
const QChar CR(13);
// Colour given to the existing peaks during resolve mode, so that the overlays stand out.
const QColor kDimmed(169, 169, 169);

// Unchanged has an arrow here to complete the switch, but the hit test below filters it out before
// calling, so the present cursor stays.
Qt::CursorShape shapeOf(Cursor c)
{
    switch (c) {
    case Cursor::Unchanged:
    case Cursor::StandardPointer: return Qt::ArrowCursor;
    case Cursor::AllDirections: return Qt::SizeAllCursor;
    case Cursor::EastWest: return Qt::SizeHorCursor;
    case Cursor::NorthSouth: return Qt::SizeVerCursor;
    case Cursor::NortheastSouthwest: return Qt::SizeBDiagCursor;
    case Cursor::NorthwestSoutheast: return Qt::SizeFDiagCursor;
    }
    return Qt::ArrowCursor;
}

// Neighbouring peaks alternate between two colours: 1, 3 and 5 take the first, 2 and 4 the second.
QColor peakColour(int n)
{
    return formMain::myQBColor(n % 2 != 0 ? modSettingsGel::iGelProfileColor : modSettingsGel::iGelProfileColor2);
}

// Overlay k relative to the graph canvas; one that does not exist holds no point.
BoxRect overlayRect(PanelDensityMainx* d, int k)
{
    // With the canvas at x = 50, a box whose left is 80 comes back as 30. A box that is not live
    // gets a far-off rectangle of no size, so callers can pass the three numbers without checking
    // first.
    const Canvas* c = d->PictureBoxDensityMain();
    if (!d->PictureBoxDensityResolve.isLive(k))
        return {-1000000, -1000000, 0, 0};
    const GelShape& o = d->PictureBoxDensityResolve[size_t(k)];
    return {o.left - c->x(), o.top - c->y(), o.width, o.height};
}

// The lane's profile as spans (empty for a lane without one).
struct LaneSpans {
    // These are views into the form's vectors, not copies. They become invalid if the lane's
    // vectors are resized or replaced, so take them fresh for each use.
    std::span<const float> x, y;
};
LaneSpans laneSpans(const formGel* w)
{
    // Lane 0 and numbers past the end of any of the three arrays give empty spans instead of an
    // index error.
    const int lane = w->iSegBoxIndex;
    if (lane < 1 || lane >= int(w->iDensityLaneN.size()) || lane >= int(w->sDensityLaneX.size())
        || lane >= int(w->sDensityLaneY.size()))
        return {};
    const std::vector<float>& X = w->sDensityLaneX[size_t(lane)];
    const std::vector<float>& Y = w->sDensityLaneY[size_t(lane)];
    // Element 0 is skipped, so the usable count is limited by each vector's size less one. A
    // recorded count of 500 with vectors of 501 and 400 elements gives min(500, 500, 399) = 399
    // points.
    const size_t n = size_t(std::max(0, std::min({w->iDensityLaneN[size_t(lane)], int(X.size()) - 1, int(Y.size()) - 1})));
    return {std::span<const float>(X.data() + 1, n), std::span<const float>(Y.data() + 1, n)};
}

} // namespace

// ---------------------------------------------------------------- overlay boxes: hit test, drag, release

void formGel::DSDensitySetResolveBoxIndex(qint64 x, qint64 y)
{
    // Finds what lies under the pointer and remembers it in iDensityBoxIndex and iSegBoxDragType.
    // A later drag works with these two values, so hovering is what selects the box and the way it
    // will be moved or resized.
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySetResolveBoxIndex"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        const std::array<BoxRect, 3> boxes = {overlayRect(d, 1), overlayRect(d, 2), overlayRect(d, 3)};
        const Hit h = HitTestBoxes(boxes, int(x), int(y), iSegBoxDragType, iSegBoxCursorRange);
        iDensityBoxIndex = h.box;
        if (h.cursor != Cursor::Unchanged)
            SetAppCursor(shapeOf(h.cursor));
        iSegBoxDragType = h.dragType;
    }, gelGuardOptions(this));
}

void formGel::DSDensityResolveMouseMove(qint64 x, qint64 y, qint64)
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityResolveMouseMove"), [&] {
        // With no button down a move is just a hover and refreshes the selection. Once the button
        // is down the hit test is skipped, so the chosen box cannot change in the middle of a
        // drag.
        if (!bSegBoxMouseDown) {
            DSDensitySetResolveBoxIndex(x, y);
            return;
        }
        if (!bDragMouseDown || iDensityBoxIndex < 1 || iDensityBoxIndex > 3)
            return;
        PanelDensityMainx* d = PanelDensityMain();
        if (!d->PictureBoxDensityResolve.isLive(iDensityBoxIndex))
            throw zerr::NilObjectException("overlay box");
        const Canvas* c = d->PictureBoxDensityMain();
        BoxRect b = overlayRect(d, iDensityBoxIndex);
        // DragBox edits the local copy b, limited by the canvas size it is given. When it returns
        // false the stored box is not touched and nothing is redrawn.
        if (!DragBox(b, iSegBoxCursorX, iSegBoxCursorY, iSegBoxDragType, int(x), int(y), c->width(), c->height()))
            return;
        // Adds the canvas offset back, because the shape is stored in panel coordinates.
        d->PictureBoxDensityResolve[size_t(iDensityBoxIndex)].place(b.left + c->x(), b.top + c->y(), b.width,
                                                                    b.height);
        // From now on the box counts as placed: PBDrawResolveBoxes rescales it with the graph and
        // DSDensityResolveBaselines offers it to the plan. A box that was not dragged gets
        // neither.
        bDensityBoxMovedFlag[iDensityBoxIndex] = true;
        PBDrawMain();
    }, gelGuardOptions(this));
}

void formGel::DSDensityResolveMouseUp(qint64, qint64, qint64)
{
    // The selection is dropped on release and must be found again by the next hover. The redraw is
    // skipped if no box was selected.
    bSegBoxMouseDown = false;
    bDragMouseDown = false;
    if (iDensityBoxIndex != 0) {
        iDensityBoxIndex = 0;
        PBDrawMain();
    }
}

// Paints the boxes into the persistent graph picture and hands that picture to the canvas as its
// backdrop, so the graph itself must already be drawn there.
void formGel::PBDrawResolveBoxes(int)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawResolveBoxes"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        Canvas* canvas = d->PictureBoxDensityMain();
        if (gphDensityMainPersist.isNull())
            throw zerr::NilObjectException("density graph picture");
        const int cx = canvas->x(), cy = canvas->y();
        // The plot area's change since the last redraw (none before the first).
        const double rx = iDensityGraphWidthOld != 0 ? double(iDensityGraphWidth) / iDensityGraphWidthOld : 1.0;
        const double ry = iDensityGraphHeightOld != 0 ? double(iDensityGraphHeight) / iDensityGraphHeightOld : 1.0;
        const QPixmap pictures[3] = {Pictures::gelDensityResolveRed(), Pictures::gelDensityResolveBlue(),
                                     Pictures::gelDensityResolveGreen()};
        const QColor outlines[3] = {QColor(255, 182, 193), QColor(173, 216, 230), QColor(144, 238, 144)};
        QPainter g(&gphDensityMainPersist);
        // The overlay's peak is stretched to boxes of every shape: smoothed, not stepped.
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        // ResolveStack gives the painting order: a later number covers an earlier one. The numbers
        // also index the three pictures and outline colours, so they must stay within 1 to 3.
        for (const int n : d->ResolveStack) {
            if (!d->PictureBoxDensityResolve.isLive(n))
                throw zerr::NilObjectException("overlay box");
            GelShape& o = d->PictureBoxDensityResolve[size_t(n)];
            // Only placed boxes follow a change in graph size. Boxes still waiting at their
            // starting position keep their place and size.
            if (bDensityBoxMovedFlag[n]) {
                // The offset from the plot's edge is scaled, not the raw position. With cx = 10, a
                // margin of 40, left = 150 and a plot grown from 400 to 600, (150 - 10 - 40) * 1.5
                // = 150, so the new left is 150 + 40 + 10 = 200.
                o.left = myCInt((o.left - cx - iDensityGraphMarginX) * rx) + iDensityGraphMarginX + cx;
                o.top = myCInt((o.top - cy - iDensityGraphMarginY) * ry) + iDensityGraphMarginY + cy;
                o.width = myCInt(o.width * rx);
                o.height = myCInt(o.height * ry);
            }
            const QPixmap& picture = pictures[n - 1];
            if (picture.isNull())
                throw zerr::NilObjectException("overlay picture");
            gelPen.PenColor = outlines[n - 1];
            const QRect r(o.left - cx, o.top - cy, o.width, o.height);
            g.drawPixmap(r, picture, picture.rect());
            g.setPen(gelPen.PenColor);
            g.setBrush(Qt::NoBrush);
            // A one-pixel outline drawn by QPainter extends one pixel past the rectangle's width
            // and height, so both are cut by 1 to keep it on the picture's edge.
            g.drawRect(r.adjusted(0, 0, -1, -1));
        }
        // Painting has to be finished before the pixmap is passed on.
        g.end();
        canvas->setBackdrop(gphDensityMainPersist);
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- the area of a window

void formGel::DSDensityResolveFindArea(int, int iXLeft, int iXRight, int iYLeft, int iYRight)
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityResolveFindArea"), [&] {
        // A lane number beyond the lane count leaves the earlier area and limits as they were.
        if (iSegBoxIndex > modGel::iGelNum)
            return;
        SetAppCursor(Qt::ArrowCursor);
        // Cleared before the calculation, so a failure in it leaves 0 and not the area of an
        // earlier window.
        sDensityArea = 0;
        const LaneSpans lane = laneSpans(this);
        const WindowArea a = FindArea(lane.x, lane.y, DensityFrame(), iXLeft, iXRight, iYLeft, iYRight);
        iDensityLCP = a.lcp;
        iDensityRCP = a.rcp;
        sDensityArea = a.area;
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- the resolve

void formGel::DSDensityResolveBaselines()
{
    // Nothing on the form's peaks changes until the plan is Ready. Up to that point the method
    // gathers input and reports why a resolve cannot go ahead.
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityResolveBaselines"), [&] {
        const int lane = iSegBoxIndex;
        if (iLocalExit == 1 || lane < 1 || lane > modGel::iGelNum)
            return;
        PanelDensityMainx* d = PanelDensityMain();
        const Canvas* canvas = d->PictureBoxDensityMain();
        Snapshot s;
        for (int k = 1; k <= 3; ++k) {
            const BoxRect r = overlayRect(d, k);
            // overlayRect gives canvas positions, so the offset is added back to hand the plan
            // panel coordinates, along with the canvas origin. The last field marks the box as
            // usable: it must be live and have been dragged.
            s.boxes[size_t(k - 1)] = {r.left + canvas->x(), r.top + canvas->y(), r.width, r.height,
                                      d->PictureBoxDensityResolve.isLive(k) && bDensityBoxMovedFlag[k]};
        }
        s.canvasLeft = canvas->x();
        s.canvasTop = canvas->y();
        s.frame = DensityFrame();
        const LaneSpans spans = laneSpans(this);
        s.x = spans.x;
        s.y = spans.y;
        s.share = sGaussianPercentage;
        std::vector<PeakSpan> peaks;
        // Peaks go in by ascending number, so peak k sits at index k - 1. The plan's removed list
        // is later read as these same numbers.
        for (int k = 1; k <= iPeakCount && k <= d->LineShapeDensityBaseline.ub(); ++k)
            peaks.push_back({d->LineShapeDensityBaseline[size_t(k)].x1, d->LineShapeDensityBaseline[size_t(k)].x2});
        // The peak store is shared by the lanes, so what the others hold reduces the room here.
        // With 4, 6 and 5 peaks in three lanes, resolving lane 2 gives others = 9 and leaves
        // kStoreCapacity - 9 for this one.
        int others = 0;
        for (int l = 1; l <= modGel::iGelNum; ++l)
            if (l != lane)
                others += modGel::iDensityNumPeak[size_t(l)];
        const int peakRoom = gelpeaks::kLaneCapacity;
        const Plan plan = PlanResolve(s, peaks, canvas->width() - iDensityGraphMarginX, peakRoom,
                                      gelpeaks::kStoreCapacity - others);
        // A dropped overlay is reported before the status is looked at, so the user hears of it
        // even when no window is left to resolve.
        const QString title = QStringLiteral("Resolve Peaks");
        if (plan.dropped > 0)
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("A Gaussian Overlay Peak left too narrow a window once the overlapping overlays were "
                               "separated, and was not used."),
                48, title);
        // Only Ready gets past this switch. The other outcomes return with the peaks as they were,
        // NoWindows without a further message.
        switch (plan.status) {
        case PlanStatus::NoWindows: return;
        case PlanStatus::NoPlace:
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The Gaussian Overlay Peaks could not all be placed among the peaks of this lane: an "
                               "overlay starts at the left edge of the graph or past the end of the profile.")
                    + CR + CR + QStringLiteral("No peaks were changed."),
                48, title);
            return;
        case PlanStatus::Full:
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Resolving these peaks would give more peaks than can be kept: at most ")
                    + myCStr(peakRoom) + QStringLiteral(" peaks in a lane and ") + myCStr(gelpeaks::kStoreCapacity)
                    + QStringLiteral(" over all lanes.") + CR + CR
                    + QStringLiteral("No peaks were changed."),
                48, title);
            return;
        case PlanStatus::Ready: break;
        }
        ApplyResolvePlan(plan);
    }, gelGuardOptions(this));
}

// Works in two passes over the lane's numbered peaks: removed ones are closed up first, then new
// ones are inserted. The plan's insertAfter positions are therefore used against the numbering
// left by the removals and by the insertions before them.
void formGel::ApplyResolvePlan(const Plan& plan)
{
    PanelDensityMainx* d = PanelDensityMain();
    PanelDensitySidex* side = PanelDensitySide();
    // What the lane holds now: put back whole if any step fails, so no lane is left half resolved.
    struct Kept {
        std::vector<ShapeArray> graph, strip;
        std::vector<geldensity::Baseline> baselines;
        std::vector<std::array<int, 4>> pixels;
        std::vector<std::vector<float>> store;
        int count = 0;
    } kept;
    // Saving and restoring match these lists by position. A shape or store array that the steps
    // below change must be listed here, or a failed resolve would not bring it back.
    ShapeArray* graphSets[] = {&d->LineShapeDensityBaseline,      &d->LineShapeDensityDragVertical1,
                               &d->LineShapeDensityDragVertical2, &d->RectangleShapeDensityDragBox1,
                               &d->RectangleShapeDensityDragBox2, &d->LabelDensityPeakName,
                               &d->LabelDensityPeakArea};
    ShapeArray* stripSets[] = {&side->RectangleShapeDensitySide, &side->LabelDensitySide};
    std::vector<float>* storeArrays[] = {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1,
                                         &sDensityNumPeakY2, &sDensityNumPeakL1, &sDensityNumPeakL2};
    for (ShapeArray* a : graphSets)
        kept.graph.push_back(*a);
    for (ShapeArray* a : stripSets)
        kept.strip.push_back(*a);
    for (std::vector<float>* v : storeArrays)
        kept.store.push_back(*v);
    kept.baselines = densityBaselines;
    kept.pixels = densityBaselinePixels;
    kept.count = iPeakCount;

    // Makes index n valid in both baseline arrays. Peaks count from 1, so n needs a size of n + 1.
    auto grow = [this](int n) {
        if (int(densityBaselines.size()) <= n)
            densityBaselines.resize(size_t(n) + 1);
        if (int(densityBaselinePixels.size()) <= n)
            densityBaselinePixels.resize(size_t(n) + 1, {INT_MIN, 0, 0, 0});
    };
    try {
        // The covered peaks go: the later peaks close up and the last number's shapes are closed.
        std::vector<int> numbers;
        // Maps original peak numbers to present positions, because each removal shifts the later
        // ones. With five peaks and 2 and 4 to remove, erasing 2 leaves 1, 3, 4, 5, so old peak 4
        // is found at position 3.
        for (int k = 1; k <= iPeakCount; ++k)
            numbers.push_back(k);
        for (int old : plan.removed) {
            const auto at = std::find(numbers.begin(), numbers.end(), old);
            if (at == numbers.end())
                throw zerr::OutOfBoundsException("removed peak");
            const int p = int(at - numbers.begin()) + 1, n = iPeakCount;
            numbers.erase(at);
            // Runs upward so that each peak is copied down before its own place is overwritten.
            // With p = 2 and n = 5 the moves are 3 to 2, 4 to 3 and 5 to 4, after which 5 is
            // surplus.
            for (int k = p; k <= n - 1; ++k) {
                MoveDensityPeak(k + 1, k, true);
                DSDensityLineAdjust(k);
            }
            DeleteDensityShapes(n);
            // The count is lowered before the store is adjusted, just as it is raised before
            // DSDensityStorePeaksAdd below. Keep this order, since both calls work on the form's
            // state.
            iPeakCount = n - 1;
            DSDensityStorePeaksDelete();
        }
        // One new peak per window, made at the end of the arrays and moved into its place.
        for (size_t w = 0; w < plan.windows.size(); ++w) {
            const Window& win = plan.windows[w];
            // J peaks stay in front of the new one, which takes number J + 1.
            const int J = plan.insertAfter[w];
            const int n = ++iPeakCount;
            DSDensityStorePeaksAdd();
            NewDensityPeakShapes(n);
            d->LabelDensityPeakArea[size_t(n)].visible = false;
            // Runs downward, the reverse of the removal, so no peak is overwritten before it has
            // moved. With n = 4 and J = 1 the moves are 3 to 4 and 2 to 3, which frees place 2. If
            // J is n - 1 nothing moves.
            for (int k = n; k >= J + 2; --k) {
                MoveDensityPeak(k - 1, k, false);
                DSDensityLineAdjust(k);
            }
            grow(J + 1);
            GelShape& line = d->LineShapeDensityBaseline[size_t(J + 1)];
            // The same baseline is held three times: as the drawn shape, as the plan's line and as
            // the pixel ends. They are set together, and before DSDensityLineAdjust runs for this
            // peak, so they agree.
            line.x1 = win.x1, line.x2 = win.x2, line.y1 = win.y1, line.y2 = win.y2;
            densityBaselines[size_t(J + 1)] = plan.lines[w];
            densityBaselinePixels[size_t(J + 1)] = {win.x1, win.y1, win.x2, win.y2};
            DSDensityLineAdjust(J + 1);
        }
        PBSaveLineControlPositions();
    } catch (...) {
        // Puts back shapes, store, baselines and count together, since a count that did not match
        // the arrays would leave peaks without shapes or shapes without peaks.
        for (size_t i = 0; i < kept.graph.size(); ++i)
            *graphSets[i] = kept.graph[i];
        for (size_t i = 0; i < kept.strip.size(); ++i)
            *stripSets[i] = kept.strip[i];
        for (size_t i = 0; i < kept.store.size(); ++i)
            *storeArrays[i] = kept.store[i];
        densityBaselines = kept.baselines;
        densityBaselinePixels = kept.pixels;
        iPeakCount = kept.count;
        d->update();
        side->PictureBoxDensitySide()->update();
        // Passed on after the rollback, so the caller's guard still deals with the error.
        throw;
    }
    PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
    d->update();
    RepaintDensityPeaks();
}

// ---------------------------------------------------------------- the command

void formGel::ButtonDensityResolve_ClickMethod()
{
    // The form can be destroyed while the command waits for a key. The pointer then becomes null,
    // which is tested before members are used again.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensityResolve_Click"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        PanelDensitySidex* side = PanelDensitySide();
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        // The same list serves to disable and to enable again, so a button added here is covered
        // both ways.
        const std::vector<QWidget*> disabled = {
            tools->ButtonDensityQuantify(), tools->ButtonDensityStep(),     tools->ButtonDensityDelete(),
            tools->ButtonDensityFind(),     tools->ButtonDensityBaseline(), tools->ButtonDensityResolve(),
            tools->ButtonDensitySaveXY(),   tools->ButtonDensityCopyScreen()};
        // The peaks shown with their lines in their colours, or dimmed without lines.
        auto peakLook = [&](bool shown) {
            // Reads iPeakCount when called, so after a successful resolve the restoring call also
            // colours the newly made peaks.
            for (int i = 1; i <= iPeakCount && i <= d->LineShapeDensityBaseline.ub(); ++i) {
                const QColor c = shown ? peakColour(i) : kDimmed;
                ShowDensityPeakLines(i, shown);
                side->RectangleShapeDensitySide[size_t(i)].border = c;
                d->LabelDensityPeakName[size_t(i)].textColour = c;
                side->LabelDensitySide[size_t(i)].textColour = c;
            }
        };
        // Every way out, an error included, leaves resolve mode with the view as it was;
        // a closing window is left alone.
        auto restore = [&] {
            if (!self)
                return;
            // The flag is cleared even on a closing window; the rest of the view is then not
            // touched.
            bDensityResolveFlag = false;
            if (iLocalExit == 1)
                return;
            d->DeleteDensityShapesResolve();
            for (QWidget* b : disabled)
                b->setEnabled(true);
            QWidget* bottom = PanelDensityBottom();
            bottom->show();
            myBringToFrontContainer(bottom, nullptr);
            PanelGelMessageMain()->hide();
            peakLook(true);
            // Reset only now, because the key's result is read before restore runs. Left at 1, it
            // could pass for an acceptance later.
            modGeneral::iKKFlag = 0;
            SetAppCursor(Qt::ArrowCursor);
            PBDrawMain();
            // Tested again because the redraw may have seen the form close.
            if (!self || iLocalExit == 1)
                return;
            cDefautButton = QStringLiteral("ButtonDensityQuantify");
            tools->ButtonDensityQuantify()->setFocus();
            d->update();
            side->PictureBoxDensitySide()->update();
        };
        try {
            bDensityResolveFlag = true;
            LabelGelMessageMain()->setText(
                QStringLiteral("Drag and Resize the Gaussian Overlay Peaks from the left margin") + CR
                + QStringLiteral(" of the density profile so they Overlap the Adjacent peaks you want to Resolve.") + CR
                + QStringLiteral("(Press Enter to Accept  |  Press Esc to Cancel  |  Click Help Button (?) for More "
                                 "Info)"));
            PanelGelMessageMain()->show();
            PanelDensityBottom()->hide();
            peakLook(false);
            // Keeps the peaks from being changed by another command during the wait.
            for (QWidget* b : disabled)
                b->setEnabled(false);
            // Enter is the key that accepts the overlays, so no default button is left set to
            // compete for it.
            cDefautButton.clear();
            d->setFocus();
            // The boxes must exist before PBDrawMain, and the selection is cleared so that no
            // earlier box number carries over.
            d->CreateDensityShapesResolve();
            iDensityBoxIndex = 0;
            PBDrawMain();
            d->update();
            side->PictureBoxDensitySide()->update();
            if (!self || iLocalExit == 1)
                return restore();
            // Holds the command here until the wait ends. An iKKFlag of 1 afterwards means
            // acceptance; other values go straight to restore.
            DSDigKey();
            // A close during the wait cancels: nothing is resolved on a closing window.
            if (self && iLocalExit != 1 && modGeneral::iKKFlag == 1)
                DSDensityResolveBaselines();
        } catch (...) {
            // An error inside restore is swallowed, so the throw below passes on the one that
            // first stopped the command.
            try {
                restore();
            } catch (...) {
            }
            throw;
        }
        // Normal way out, for acceptance and cancel alike. It comes after the resolve, so the
        // overlays still exist while their positions are read.
        restore();
    }, gelGuardOptions(this));
}
