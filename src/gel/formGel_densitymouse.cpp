// formGel: the mouse on the density graph. A press answers a command waiting for a click,
// or grabs the baseline end of a peak near it and highlights that peak; a drag moves the
// grabbed end within its neighbours and the plot area and shows the peak's ends in profile
// units on the Analyze button; the release gives the peaks their colours back. In the
// Resolve mode every event goes to the overlay boxes; on a quantified lane none does anything.
#include <QPointer>

#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/GelPeakStore.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

// Lets the user move the ends of peak baselines on the density graph. A press stores the grabbed
// end in cDensityDragVar, moves read it, and the release clears it, so an empty string means no
// drag. Line shapes are kept in panel coordinates while the mouse reports canvas coordinates, so
// the canvas origin is added when storing and subtracted when measuring, as in the spans built
// here. Peaks count from 1, but peak 1 is the first entry of these lists. A quantified lane is
// tested before Resolve mode, which diverts events to its own handlers.
std::vector<gelpeaks::Span> formGel::DensitySpans() const
{
    const PanelDensityMainx* d = PanelDensityMain();
    const int L = d->PictureBoxDensityMain()->x();
    std::vector<gelpeaks::Span> spans;
    const int n = std::min(iPeakCount, d->LineShapeDensityBaseline.ub());
    spans.reserve(size_t(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        const GelShape& b = d->LineShapeDensityBaseline[size_t(i)];
        spans.push_back({b.x1 - L, b.x2 - L});
    }
    return spans;
}

// Switches the baseline, both vertical lines and both drag boxes of one peak together. Shapes that
// are not live are passed over, so a peak lacking some of them is accepted. Nothing is repainted
// here; the caller must do that.
void formGel::ShowDensityPeakLines(int i, bool shown)
{
    PanelDensityMainx* d = PanelDensityMain();
    for (ShapeArray* a : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1,
                          &d->LineShapeDensityDragVertical2, &d->RectangleShapeDensityDragBox1,
                          &d->RectangleShapeDensityDragBox2})
        if (a->isLive(i))
            (*a)[size_t(i)].visible = shown;
}

// The peak lines and their labels are spread over four pictures, so all are refreshed together.
// update schedules the painting rather than doing it at once.
void formGel::RepaintDensityPeaks()
{
    PanelDensityMainx* d = PanelDensityMain();
    d->PictureBoxDensityMain()->update();
    d->PictureBoxDensityPeakLabels()->update();
    d->PictureBoxDensityAreaLabels()->update();
    PanelDensitySide()->PictureBoxDensitySide()->update();
}

// ---------------------------------------------------------------- press

void formGel::PictureBoxDensityMain_MouseDownMethod(qint64 x, qint64 y)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxDensityMain_MouseDown"), [&] {
        if (PanelGelToolsDensity()->LaneQuantified())
            return;
        if (bDensityResolveFlag) {
            DSDensityResolveMouseDown(x, y, iMouseButton);
            return;
        }
        // Value 1 means a command is waiting for a click. The press answers with 3 for mouse
        // button 2 and 2 for any other, leaves its position in modXY, and returns so that the same
        // press cannot also grab a peak.
        if (iDensityClickFlag == 1) {
            iDensityClickFlag = iMouseButton == 2 ? 3 : 2;
            modXY::iTXA = int(x);
            modXY::iTYA = int(y);
            return;
        }
        cDensityDragVar.clear();
        PanelDensityMainx* d = PanelDensityMain();
        const QPoint origin = d->PictureBoxDensityMain()->pos();
        std::vector<gelpeaks::Line> lines;
        const int n = std::min(iPeakCount, d->LineShapeDensityBaseline.ub());
        for (int i = 1; i <= n; ++i) {
            const GelShape& b = d->LineShapeDensityBaseline[size_t(i)];
            lines.push_back({b.x1, b.y1, b.x2, b.y2});
        }
        // The press is moved into panel coordinates to match the lines: with the canvas at (80,
        // 25), a press at (120, 50) is compared as (200, 75). An empty result means no end was
        // near enough.
        cDensityDragVar = gelpeaks::GrabEnd(lines, int(x) + origin.x(), int(y) + origin.y());
        if (cDensityDragVar.isEmpty())
            return;
        // The text is the peak number followed by one digit for the end, so 121 means peak 12, end
        // 1. Cutting off the last character leaves the peak.
        const int c = int(myCInt(cDensityDragVar.left(cDensityDragVar.size() - 1)));
        // The old bounds are taken before the peak changes, so that the repaint can cover the area
        // it occupied.
        const QRect before = d->PeakBounds(c);
        ColourDensityPeak(c, formMain::myQBColor(modSettingsGel::iGelProfileColor3), QColor(169, 169, 169));
        d->RepaintPeak(c, before);
        PanelDensitySide()->PictureBoxDensitySide()->update();
    }, gelGuardOptions(this));
}

// Notes where the press began, for the moves that follow, and brings the chosen box to the front.
// An index below 1 means there is no box to raise, yet the press is still recorded.
void formGel::DSDensityResolveMouseDown(qint64 x, qint64 y, qint64)
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityResolveMouseDown"), [&] {
        bSegBoxMouseDown = true;
        iSegBoxCursorX = int(x);
        iSegBoxCursorY = int(y);
        if (iDensityBoxIndex >= 1) {
            // The cursor is saved and put back around the redraw, so the pointer looks the same
            // afterwards whatever drawing does to it.
            const Qt::CursorShape cursor = AppCursor();
            PanelDensityMain()->BringResolveBoxToFront(int(iDensityBoxIndex));
            PBDrawMain();
            SetAppCursor(cursor);
        }
        bDragMouseDown = true;
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- move and drag

void formGel::PictureBoxDensityMain_MouseMoveMethod(qint64 x, qint64 y)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxDensityMain_MouseMove"), [&] {
        // Plain movement with nothing grabbed is the commonest case and leaves before anything
        // else is examined.
        if (cDensityDragVar.isEmpty() && !bDensityResolveFlag)
            return;
        if (PanelGelToolsDensity()->LaneQuantified())
            return;
        if (bDensityResolveFlag) {
            DSDensityResolveMouseMove(x, y, iMouseButton);
            return;
        }
        if (iMouseButton == 1) {
            PanelDensityMainx* d = PanelDensityMain();
            const QPoint origin = d->PictureBoxDensityMain()->pos();
            const int p = int(myCInt(cDensityDragVar.left(cDensityDragVar.size() - 1)));
            const bool leftEnd = cDensityDragVar.endsWith(QLatin1Char('1'));
            // The peak number dates from the press, so it is checked against the present count and
            // live lines before use.
            if (p >= 1 && p <= iPeakCount && d->LineShapeDensityBaseline.isLive(p)) {
                const geldensity::GraphFrame f = DensityFrame();
                // The outermost ends stay over the lane: quantifying measures against the drawn line.
                if (gelpeaks::DragAccepted(DensitySpans(), p, leftEnd, int(x), f, f.marginX, f.marginX + f.width)) {
                    const QRect before = d->PeakBounds(p);
                    GelShape& b = d->LineShapeDensityBaseline[size_t(p)];
                    if (leftEnd)
                        b.x1 = int(x) + origin.x(), b.y1 = int(y) + origin.y();
                    else
                        b.x2 = int(x) + origin.x(), b.y2 = int(y) + origin.y();
                    // The adjustment receives just the peak number, so the new end must already be
                    // in the baseline shape.
                    DSDensityLineAdjust(p);
                    d->RepaintPeak(p, before);
                    PanelDensitySide()->PictureBoxDensitySide()->update();
                }
                // The readout is outside the acceptance test and uses the stored line, so it shows
                // where the end really is, not where the pointer went.
                const GelShape& b = d->LineShapeDensityBaseline[size_t(p)];
                ButtonGelAnalyze()->setText(gelpeaks::Readout(
                    f, {b.x1 - origin.x(), b.y1 - origin.y(), b.x2 - origin.x(), b.y2 - origin.y()}));
            }
        }
        PBSaveLineControlPositions();
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- release

void formGel::PictureBoxDensityMain_MouseUpMethod(qint64 x, qint64 y)
{
    modGlobalMethods::guard(QStringLiteral("formGel: PictureBoxDensityMain_MouseUp"), [&] {
        // Each way out of the release sets iMouseButton to 0, so a later move is not taken for a
        // drag.
        if ((cDensityDragVar.isEmpty() && !bDensityResolveFlag) || PanelGelToolsDensity()->LaneQuantified()) {
            iMouseButton = 0;
            return;
        }
        if (bDensityResolveFlag) {
            DSDensityResolveMouseUp(x, y, iMouseButton);
            iMouseButton = 0;
            return;
        }
        // All peaks are recoloured, not just the grabbed one, since each takes its colour from its
        // number and the two profile colours.
        for (int p = 1; p <= iPeakCount; ++p)
            ColourDensityPeak(p,
                              formMain::myQBColor(gelpeaks::PeakColourIndex(p, modSettingsGel::iGelProfileColor,
                                                                            modSettingsGel::iGelProfileColor2)),
                              QColor(200, 200, 200));
        cDensityDragVar.clear();
        // The drag put its readout on this button, so the lane name is restored when a valid
        // segment is selected.
        if (iSegBoxIndex >= 1 && iSegBoxIndex <= modGel::iGelNum)
            ButtonGelAnalyze()->setText(QStringLiteral("Lane:") + modGel::cSegName[size_t(iSegBoxIndex)]);
        iMouseButton = 0;
        RepaintDensityPeaks();
    }, gelGuardOptions(this));
}
