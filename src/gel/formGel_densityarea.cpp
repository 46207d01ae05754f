// formGel: measuring a lane's peaks into result segments, painting their areas and labels,
// the Quantify command that walks the lanes, and rebuilding a stored lane.
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/formMain.h"
#include "common/App.h"
#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelDensity.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using namespace geldensity;

namespace {

// Measures a lane's peaks between the sampled profile and their baselines, paints and labels them,
// and stores them as result segments numbered through all lanes. A Quantify click stores the peaks
// and then runs DSDensityFindArea, which either measures the lane being edited or leaves a
// measured one for the next. Once iSegBoxIndex passes iGelNum, the click goes on to the final
// results. iPeakIndex, the running count of measured segments, ties the steps together: storing,
// measuring and restoring all find a lane's block from it.
const QChar CR(13);
// Result segments one analysis holds (the segment arrays' bound).
constexpr int kSegmentCapacity = int(modGel::kGelUB) - 1;

// The light colour under a peak's baseline, by the peak colour's palette row.
QColor tintOf(const QColor& peak, const QColor& previous)
{
    // Colours in one row share a tint: palette entry 12 sits with 4 and gives (255, 191, 191). The
    // table is static, so it is built on the first call and then reused.
    static const std::pair<std::vector<int>, QColor> rows[] = {
        {{0, 7, 8, 15}, QColor(225, 225, 225)}, {{1, 9}, QColor(191, 191, 255)},  {{2, 10}, QColor(191, 255, 191)},
        {{3, 11}, QColor(191, 255, 255)},       {{4, 12}, QColor(255, 191, 191)}, {{5, 13}, QColor(255, 191, 255)},
        {{6, 14}, QColor(255, 255, 191)}};
    for (const auto& [indexes, tint] : rows)
        for (int i : indexes)
            if (formMain::myQBColor(i) == peak)
                return tint;
    // A colour outside the palette keeps the tint passed in, so the caller must supply a starting
    // value for the first peak.
    return previous;
}

} // namespace

// A lane takes two calls, told apart by the tool panel's LaneQuantified flag. With the flag off,
// the call measures the lane and turns it on; with the flag on, the call clears the lane's shapes,
// turns it off and steps to the next lane.
void formGel::DSDensityFindArea()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    // Events processed during the work can destroy the form. This pointer then turns null, whereas
    // the captured this would dangle.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityFindArea"), [&] {
        const int lane = iSegBoxIndex;
        if (modGel::iGelNum < lane)
            return;
        gelPen.PenColor = QColor(0, 0, 0);
        QColor tint(255, 0, 0);
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        PanelDensityMainx* d = PanelDensityMain();
        Canvas* canvas = d->PictureBoxDensityMain();
        auto enterMeasured = [&] {
            App::SetArrowCursor();
            tools->SetLaneQuantified(true);
        };
        const bool editing = !tools->LaneQuantified();
        // A lane without peaks has nothing to paint, but its count of 0 is still stored and the
        // lane still becomes measured, so the next call moves on. iPeakIndex stays as it is.
        if (iPeakCount == 0 && editing) {
            modGel::iDensityNumPeak[size_t(lane)] = 0;
            enterMeasured();
            return;
        }
        if (!editing) {
            // Moving on to the next lane.
            tools->SetLaneQuantified(false);
            // The shapes are deleted while iPeakCount still tells how many there are; it is reset
            // right after.
            for (int i = 1; i <= iPeakCount; ++i)
                DeleteDensityShapes(i);
            iPeakCount = 0;
            gphDensityMainPersist.fill(Qt::white);
            canvas->setBackdrop(gphDensityMainPersist);
            // iPeakIndex is not reset here, so the next lane's segments follow on from this
            // lane's.
            ++iSegBoxIndex;
            // After the last lane the index stays at iGelNum + 1, which is what the Quantify click
            // tests for.
            if (iSegBoxIndex > modGel::iGelNum) {
                for (int i = 1; i <= modGel::iTempGelNum; ++i)
                    DeleteDensityBottomRectangles(i);
                return;
            }
            ShowDensityLane();
            return;
        }

        // Measuring the lane. The segments must fit before any is written.
        if (iPeakIndex + iPeakCount > kSegmentCapacity) {
            // No segment, counter or flag has changed at this point, so the lane stays in editing
            // with its peaks intact.
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Too many peaks: at most ") + myCStr(kSegmentCapacity)
                    + QStringLiteral(" peaks can be measured over all lanes.") + CR + CR
                    + QStringLiteral("Delete peaks of this lane, or use fewer lanes, and press Quantify again."),
                48, QStringLiteral("Quantify Peaks"));
            return;
        }
        App::SetArrowCursor();
        for (int i = 1; i <= iPeakCount; ++i)
            ShowDensityPeakLines(i, false);
        canvas->update();
        App::DoEvents();
        // The events just processed may have closed the window or changed the lane. Going on would
        // then use a dead form, or mix this lane's samples with another lane's peaks.
        if (!self || iLocalExit == 1 || iSegBoxIndex != lane)
            return;
        const GraphFrame f = DensityFrame();
        SyncDensityBaselines(f);
        const int n = iDensityLaneN[size_t(lane)];
        // Element 0 of the lane arrays is skipped, so sample k, counted from 1 as lcp and rcp are,
        // is X[k - 1] in these views.
        const std::span<const float> X(sDensityLaneX[size_t(lane)].data() + 1, size_t(n));
        const std::span<const float> Y(sDensityLaneY[size_t(lane)].data() + 1, size_t(n));
        const int width = modGel::iGelBoxRight[size_t(lane)] - modGel::iGelBoxLeft[size_t(lane)];
        const int bottomEdge = 2 * f.marginY + f.height;
        const QRect areaStrip = d->PictureBoxDensityAreaLabels()->geometry();
        // Segment numbers run up to iPeakIndex + iPeakCount with element 0 spare, so 5 measured
        // segments and 3 new peaks need 9 elements. The vectors only grow, which keeps the entries
        // of earlier lanes.
        for (auto* v : {&iDensityLCPArray, &iDensityRCPArray})
            if (int(v->size()) <= iPeakIndex + iPeakCount)
                v->resize(size_t(iPeakIndex + iPeakCount) + 1, 0);
        if (int(sDensitySegAvgBkg.size()) <= iPeakIndex + iPeakCount)
            sDensitySegAvgBkg.resize(size_t(iPeakIndex + iPeakCount) + 1, 0.0f);
        QPainter g(&gphDensityMainPersist);
        for (int i = 1; i <= iPeakCount; ++i) {
            const Baseline& b = densityBaselines.at(size_t(i));
            gelPen.PenColor = formMain::myQBColor(i % 2 != 0 ? modSettingsGel::iGelProfileColor
                                                             : modSettingsGel::iGelProfileColor2);
            tint = tintOf(gelPen.PenColor, tint);
            const PeakMeasure m = MeasurePeak(X, Y, b);
            iDensityLCP = m.lcp;
            iDensityRCP = m.rcp;
            sDensityArea = m.area;
            // Bounds outside 1 to n would read beyond the samples. Such a peak is not painted, but
            // its segment and label are still written below.
            if (m.lcp >= 1 && m.rcp <= n) {
                // One line per sample from the curve to the baseline, the tint under it, then
                // the curve over the peak.
                const float du = b.x2 - b.x1, dv = b.y2 - b.y1;
                const float x0 = X[size_t(m.lcp - 1)];
                for (int k = m.lcp; k <= m.rcp; ++k) {
                    const float xk = X[size_t(k - 1)];
                    // The baseline is interpolated by distance from the peak's first sample. With
                    // y1 = 10, y2 = 20 and du = 50, a sample 25 to the right gives 10 + 10 * 25 /
                    // 50 = 15. A baseline of no width would divide by zero, so it uses y1.
                    const float base = du != 0 ? float(double(b.y1) + double(dv) * (double(xk - x0) / double(du))) : b.y1;
                    iXP = PixelX(f, xk);
                    iYP = PixelY(f, Y[size_t(k - 1)]);
                    iYP2 = PixelY(f, base);
                    g.setPen(gelPen.PenColor);
                    g.drawLine(iXP, iYP, iXP, iYP2);
                    // Rows grow downwards, so there is room for the tint only when the baseline
                    // lies above the bottom edge.
                    if (iYP2 < bottomEdge) {
                        g.setPen(tint);
                        g.drawLine(iXP, bottomEdge, iXP, iYP2);
                    }
                }
                g.setPen(gelPen.PenColor);
                for (int k = m.lcp; k <= m.rcp; ++k) {
                    iXP = PixelX(f, X[size_t(k - 1)]);
                    iYP = PixelY(f, Y[size_t(k - 1)]);
                    // iXP2 and iYP2 carry the previous sample's point. The first sample has none,
                    // so it draws no line.
                    if (k > m.lcp)
                        g.drawLine(iXP, iYP, iXP2, iYP2);
                    iXP2 = iXP;
                    iYP2 = iYP;
                }
            }
            d->LineShapeDensityBaseline[size_t(i)].visible = true;
            // Peak i of the lane becomes segment p of the whole gel: after 5 earlier segments,
            // peaks 1 to 3 become 6 to 8.
            const int p = ++iPeakIndex;
            // Turns sample numbers into rows of the lane box. With the box top at 100, lcp 10 and
            // rcp 30 store 130 and 110; counted from a bottom at 500 they store 490 and 470.
            // Either way the LCP array gets the larger row. Other directions write neither entry.
            switch (modSettingsGel::iGelScanDirection) {
            case 1:
                iDensityLCPArray[size_t(p)] = modGel::iGelBoxTop[size_t(lane)] + m.rcp;
                iDensityRCPArray[size_t(p)] = modGel::iGelBoxTop[size_t(lane)] + m.lcp;
                break;
            case 2:
                iDensityLCPArray[size_t(p)] = modGel::iGelBoxBottom[size_t(lane)] - m.lcp;
                iDensityRCPArray[size_t(p)] = modGel::iGelBoxBottom[size_t(lane)] - m.rcp;
                break;
            default: break;
            }
            const SegmentValues s = PeakSegment(m, X, width, modSettingsGel::iGelLaneWidthMode);
            modGel::sSegYPosition[size_t(p)] = s.position;
            modGel::sSegPixelTotalRaw[size_t(p)] = s.raw;
            modGel::sSegBackground[size_t(p)] = s.background;
            modGel::sSegPixelTotalAdj[size_t(p)] = s.adjusted;
            modGel::sSegMolWeight[size_t(p)] = 0;
            modGel::sSegSize[size_t(p)] = s.size;
            sDensitySegAvgBkg[size_t(p)] = s.averageBackground;
            modGel::sSegMaximumPixel[size_t(p)] = s.maximumPixel;
            modGel::sSegAveragePixel[size_t(p)] = s.averagePixel;
            // The label's whole number is rounded in 64 bits: large totals keep their digits.
            if (i > d->LabelDensityPeakArea.ub())
                throw zerr::OutOfBoundsException("peak shape index");
            GelShape& label = d->LabelDensityPeakArea[size_t(i)];
            label.text = myCStr(qint64(WholeArea(s.adjusted)));
            label.width = LabelTextWidth(label.text, label.fontPoints, 1);
            label.height = 13;
            const GelShape& line = d->LineShapeDensityBaseline[size_t(i)];
            label.left = LabelLeft(line.x1, line.x2, label.width);
            label.top = LabelTop(areaStrip.top(), i);
            label.visible = true;
        }
        // The painter has to release the picture before the canvas takes it as its backdrop.
        g.end();
        canvas->setBackdrop(gphDensityMainPersist);
        gelPen.PenColor = QColor(0, 0, 0);
        modGel::iDensityNumPeak[size_t(lane)] = iPeakCount;
        // Each lane's shares of its own peaks.
        const int first = iPeakIndex - iPeakCount + 1;
        std::vector<float> adjusted, sizes;
        // iPeakIndex now stands on the lane's last segment: at 8 with 3 peaks, the block starts at
        // 8 - 3 + 1 = 6.
        for (int q = first; q <= iPeakIndex; ++q) {
            adjusted.push_back(float(modGel::sSegPixelTotalAdj[size_t(q)]));
            sizes.push_back(float(modGel::sSegSize[size_t(q)]));
        }
        // Entry q - first belongs to segment q. The same vector serves the sizes afterwards, since
        // both lists have one entry per peak.
        std::vector<float> shares(adjusted.size());
        LaneShares(adjusted, shares);
        for (int q = first; q <= iPeakIndex; ++q)
            modGel::sSegPixelTotalPct[size_t(q)] = shares[size_t(q - first)];
        LaneShares(sizes, shares);
        for (int q = first; q <= iPeakIndex; ++q)
            modGel::sSegSizePct[size_t(q)] = shares[size_t(q - first)];
        // The flag is turned on only after the segments and both sets of shares are written,
        // because from then on the next call leaves the lane.
        enterMeasured();
        canvas->update();
        d->PictureBoxDensityAreaLabels()->update();
    }, opt);
}

void formGel::ButtonDensityQuantify_ClickMethod()
{
    QPointer<formGel> self(this);
    PanelGelToolsDensityx* tools = PanelGelToolsDensity();
    Canvas* quantify = tools->ButtonDensityQuantify();
    // A lane being edited stores its peaks after those of the lanes before it; a measured
    // lane stores them again in its own block.
    iPeakIndex2 = tools->LaneQuantified() ? iPeakIndex - iPeakCount : iPeakIndex;
    // The block start is worked out before the next two calls because measuring changes both
    // counters. With 5 earlier segments and 3 peaks here, iPeakIndex is 5 while editing and 8 once
    // measured, and 8 - 3 is 5 again.
    DSDensityStorePeaks();
    DSDensityFindArea();
    if (!self)
        return;
    quantify->setFocus();
    if (iSegBoxIndex > modGel::iGelNum)
        DSResultsLanesFinal();
}

// Rebuilds the current lane's peaks from its block of the store (profile units), at the
// graph's current size.
void formGel::DSDensityRestorePeaks()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityRestorePeaks"), [&] {
        const int lane = iSegBoxIndex;
        if (lane < 1 || lane > modGel::iGelNum)
            return;
        iPeakCount = modGel::iDensityNumPeak[size_t(lane)];
        // The list is only ever lengthened, so it can hold entries beyond iPeakCount; the count,
        // not the size, tells how many are live.
        if (int(densityBaselines.size()) <= iPeakCount)
            densityBaselines.resize(size_t(iPeakCount) + 1);
        for (int p = 1; p <= iPeakCount; ++p) {
            // iPeakIndex must count just the segments of the lanes before this one: at 5, the
            // lane's first peak is read from element 6.
            const size_t k = size_t(iPeakIndex + p);
            NewDensityPeakShapes(p);
            // The checked reads raise an error if the store is too short. The baseline is filled
            // in before PlaceDensityBaseline, which is given only the peak's number.
            densityBaselines[size_t(p)] = {sDensityNumPeakX1.at(k), sDensityNumPeakY1.at(k), sDensityNumPeakX2.at(k),
                                           sDensityNumPeakY2.at(k)};
            PlaceDensityBaseline(p);
            DSDensityLineAdjust(p);
        }
        PBSaveLineControlPositions();
        cDefautButton = QStringLiteral("ButtonDensityQuantify");
        PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
        PanelDensityMain()->update();
    }, opt);
}
