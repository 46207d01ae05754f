// formGel: editing the current lane's peaks by hand. Add and Delete wait for one press on
// the density graph (or Esc, or the window closing) in a nested event loop; Add puts a new
// peak in the gap clicked, Delete takes the peak clicked or, on a contextual press, all of
// them; Baseline puts every peak's baseline at one typed density. The peaks' shapes are
// never reordered: geometry moves from element to element, names and colours stay with
// the element's number.
#include <QPointer>
#include <climits>
#include <cmath>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/GelPeakStore.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

const QChar CR(13);

// A peak's name stands centred over its peak, so its whole width is measured; its copy in
// the side strip starts at the strip's left, which is never wider than the window.
void sizeToText(GelShape& label, int reach)
{
    SizeLabel(label, reach, 1);
    label.height = 13;
}

} // namespace

void formGel::NameDensityPeak(int p)
{
    const QString name = gelpeaks::PeakName(modGel::cSegName[size_t(iSegBoxIndex)], p);
    GelShape& peakName = PanelDensityMain()->LabelDensityPeakName[size_t(p)];
    GelShape& side = PanelDensitySide()->LabelDensitySide[size_t(p)];
    peakName.text = side.text = name;
    sizeToText(peakName, kWholeText);
    sizeToText(side, kLabelTextLimit);
}

void formGel::MoveDensityPeak(int from, int to, bool withLabels)
{
    PanelDensityMainx* d = PanelDensityMain();
    PanelDensitySidex* side = PanelDensitySide();
    GelShape& b = d->LineShapeDensityBaseline[size_t(to)];
    const GelShape& a = d->LineShapeDensityBaseline[size_t(from)];
    b.x1 = a.x1, b.x2 = a.x2, b.y1 = a.y1, b.y2 = a.y2;
    GelShape& m = side->RectangleShapeDensitySide[size_t(to)];
    m.top = side->RectangleShapeDensitySide[size_t(from)].top;
    m.height = side->RectangleShapeDensitySide[size_t(from)].height;
    if (withLabels) {
        for (ShapeArray* labels : {&d->LabelDensityPeakName, &side->LabelDensitySide}) {
            (*labels)[size_t(to)].left = (*labels)[size_t(from)].left;
            (*labels)[size_t(to)].top = (*labels)[size_t(from)].top;
        }
    }
    // The baseline held in profile units goes with its line.
    const size_t need = size_t(std::max(from, to)) + 1;
    if (densityBaselines.size() < need)
        densityBaselines.resize(need);
    if (densityBaselinePixels.size() < need)
        densityBaselinePixels.resize(need, {INT_MIN, 0, 0, 0});
    densityBaselines[size_t(to)] = densityBaselines[size_t(from)];
    densityBaselinePixels[size_t(to)] = densityBaselinePixels[size_t(from)];
}

// ---------------------------------------------------------------- the click wait

int formGel::DensityClickWait(const QString& prompt, Canvas* keep)
{
    PanelGelToolsDensityx* tools = PanelGelToolsDensity();
    const std::vector<QWidget*> buttons = {tools->ButtonDensityQuantify(), tools->ButtonDensityStep(),
                                           tools->ButtonDensityAdd(),      tools->ButtonDensityDelete(),
                                           tools->ButtonDensityFind(),     tools->ButtonDensityBaseline(),
                                           tools->ButtonDensityResolve(),  tools->ButtonDensitySaveXY(),
                                           tools->ButtonDensityCopyScreen(), tools->ButtonDensityHelp()};
    LabelGelMessageMain()->setText(prompt);
    Rectangle* strip = PanelGelMessageMain();
    strip->show();
    myBringToFront(strip, strip->parentWidget());
    QWidget* bottom = PanelDensityBottom();
    bottom->hide();
    for (QWidget* b : buttons)
        if (b != keep)
            b->setEnabled(false);
    cDefautButton.clear();
    PanelDensityMain()->setFocus();
    // However the wait ends, an error included, the toolbar and the strips come back.
    struct Restore {
        formGel* w;
        const std::vector<QWidget*>& buttons;
        QWidget* keep;
        ~Restore()
        {
            w->iDensityClickFlag = 0;
            for (QWidget* b : buttons)
                if (b != keep)
                    b->setEnabled(true);
            QWidget* bottom = w->PanelDensityBottom();
            bottom->show();
            w->myBringToFrontContainer(bottom, nullptr);
            w->PanelGelMessageMain()->hide();
        }
    };
    iDensityClickFlag = 1;
    modGeneral::iKKFlag = 0;
    const Restore restore{this, buttons, keep};
    // A nested event loop: the press, the key handler's Esc or the closing window ends it.
    App::WaitUntil([this] {
        return iDensityClickFlag == 2 || iDensityClickFlag == 3 || iLocalExit == 1 || modGeneral::iKKFlag == 27;
    });
    const int answer = iDensityClickFlag == 2 || iDensityClickFlag == 3 ? iDensityClickFlag : 0;
    const bool cancelled = iLocalExit == 1 || modGeneral::iKKFlag == 27 || answer == 0;
    modGeneral::iKKFlag = 0;
    // Esc that came with the press drops it; a wait ended any other way counts as cancelled.
    if (cancelled && iLocalExit == 0) {
        cDefautButton = QStringLiteral("ButtonDensityQuantify");
        tools->ButtonDensityQuantify()->setFocus();
    }
    return cancelled ? 0 : answer;
}

// ---------------------------------------------------------------- Add

void formGel::ButtonDensityAdd_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensityAdd_Click"), [&] {
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        Canvas* quantify = tools->ButtonDensityQuantify();
        if (!quantify->isEnabled())
            return;
        const int answer = DensityClickWait(
            QStringLiteral("Click the Mouse on the density profile graph where you want to Add a peak...") + CR
                + QStringLiteral("(Press Esc to Cancel)"),
            tools->ButtonDensityAdd());
        if (!self || iLocalExit == 1 || answer == 0)
            return;
        PanelDensityMainx* d = PanelDensityMain();
        const Canvas* canvas = d->PictureBoxDensityMain();
        const int L = canvas->x(), T = canvas->y();
        const int x = modXY::iTXA, y = modXY::iTYA;
        const std::vector<gelpeaks::Span> spans = DensitySpans();
        const gelpeaks::Plot plot{canvas->width(), canvas->height(), iDensityGraphMarginX, iDensityGraphMarginY};
        const gelpeaks::AddCheck check = gelpeaks::CheckAddClick(spans, x, y, plot);
        switch (check.verdict) {
        case gelpeaks::AddVerdict::OnPeak:
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("A Peak is already present at that location.") + CR + CR
                    + QStringLiteral("You should click the Mouse at a location where No Peak is present."),
                64, QStringLiteral("Add Peak Location"));
            // Names no button: Return stays without effect.
            cDefautButton = QStringLiteral("ButtonDensityQuantify ");
            quantify->setFocus();
            return;
        case gelpeaks::AddVerdict::Dropped:
            return;
        case gelpeaks::AddVerdict::TooClose:
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("There is not enough room between Peaks ") + d->LabelDensityPeakName[size_t(check.peak)].text
                    + QStringLiteral(" and ") + d->LabelDensityPeakName[size_t(check.peak + 1)].text
                    + QStringLiteral("."),
                48, QStringLiteral("Peak Spacing"));
            return;
        case gelpeaks::AddVerdict::Accepted:
            break;
        }
        // The lane's shapes and the store of all lanes are checked before anything is raised.
        const int total = gelpeaks::LiveTotal(std::span<const int>(modGel::iDensityNumPeak.data(), modGel::kGelUB + 1),
                                              modGel::iGelNum, iSegBoxIndex, iPeakCount);
        if (const int limit = gelpeaks::LimitReached(iPeakCount, total)) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                limit == gelpeaks::kLaneCapacity
                    ? QStringLiteral("No more peaks can be added: a lane holds at most 2000 peaks.")
                    : QStringLiteral("No more peaks can be added: at most 4000 peaks can be kept over all lanes."),
                48, QStringLiteral("Add Peak Location"));
            return;
        }
        const int N = ++iPeakCount;
        DSDensityStorePeaksAdd();
        NewDensityPeakShapes(N);
        d->LabelDensityPeakArea[size_t(N)].visible = false;
        // Peaks right of the click move up one element and take their new numbers.
        const int e = check.index + 1;
        for (int i = N; i >= e; --i) {
            if (i > 1)
                MoveDensityPeak(i - 1, i, false);
            NameDensityPeak(i);
            DSDensityLineAdjust(i);
        }
        const gelpeaks::Span left = e > 1 ? spans[size_t(e - 2)] : gelpeaks::Span{};
        const gelpeaks::Span right = e < N ? spans[size_t(e - 1)] : gelpeaks::Span{};
        const gelpeaks::Span ends = gelpeaks::NewPeakEnds(x, plot, e > 1 ? &left : nullptr, e < N ? &right : nullptr);
        GelShape& b = d->LineShapeDensityBaseline[size_t(e)];
        b.x1 = L + ends.x1;
        b.x2 = L + ends.x2;
        b.y1 = b.y2 = T + y;
        if (densityBaselinePixels.size() <= size_t(e))
            densityBaselinePixels.resize(size_t(e) + 1);
        densityBaselinePixels[size_t(e)] = {INT_MIN, 0, 0, 0};  // read back from the line when stored
        DSDensityLineAdjust(e);
        PBSaveLineControlPositions();
        cDefautButton = QStringLiteral("ButtonDensityQuantify");
        quantify->setFocus();
        RepaintDensityPeaks();
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- Delete

void formGel::ButtonDensityDelete_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensityDelete_Click"), [&] {
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        Canvas* quantify = tools->ButtonDensityQuantify();
        if (iPeakCount < 1 || modGel::iGelNum < iSegBoxIndex || !quantify->isEnabled())
            return;
        const int count = iPeakCount;
        const int answer = DensityClickWait(
            QStringLiteral("Click the Mouse on the density profile Peak you want to Delete...") + CR
                + QStringLiteral("(Right Click Mouse on density profile to Delete All Peaks)") + CR
                + QStringLiteral("(Esc to Cancel)"),
            tools->ButtonDensityDelete());
        if (!self || iLocalExit == 1 || answer == 0)
            return;
        PanelDensityMainx* d = PanelDensityMain();
        Canvas* canvas = d->PictureBoxDensityMain();
        // The band ends iDensityGraphMarginY above the x label, both in the canvas's rows.
        const int bandBottom = d->LabelDensityXmin()->geometry().top() - canvas->y() - iDensityGraphMarginY;
        const int choice = gelpeaks::DeleteChoice(DensitySpans(), modXY::iTXA, modXY::iTYA, iDensityGraphMarginY,
                                                  bandBottom, answer == 3);
        if (choice == 0)
            return;
        if (choice == -99) {
            for (int k = 1; k <= count; ++k) {
                DeleteDensityShapes(k);
                --iPeakCount;
                DSDensityStorePeaksDelete();
            }
            iPeakCount = 0;
            gphDensityMainPersist.fill(Qt::white);
            canvas->setBackdrop(gphDensityMainPersist);
            DSDensityMinMax();
            PBDrawDensityCurve();
            if (self)
                RepaintDensityPeaks();
            return;
        }
        for (int i = choice; i <= iPeakCount - 1; ++i) {
            MoveDensityPeak(i + 1, i, true);
            DSDensityLineAdjust(i);
        }
        PBSaveLineControlPositions();
        DeleteDensityShapes(iPeakCount);
        --iPeakCount;
        DSDensityStorePeaksDelete();
        RepaintDensityPeaks();
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- one baseline for all peaks

void formGel::ButtonDensityBaseline_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel:  ButtonDensityBaseline_Click"), [&] {
        // The range stated is the range accepted: from the graph's bottom to its top.
        const QString range = QStringLiteral("Range: ") + (sGelYmin > 0 ? myCStr(sGelYmin) : myCStr(0))
                              + QStringLiteral(" - ") + myCStr(sGelYmax);
        modGeneral::cInput = InputBox(
            QStringLiteral("Enter the value for the Baseline of All Peaks in the density profile...") + CR + CR + range,
            QStringLiteral("Peak Baseline Value"), QString());
        if (!self || iLocalExit == 1)
            return;
        int v = 0;
        switch (gelpeaks::CheckBaselineValue(modGeneral::cInput, sGelYmin, sGelYmax, v)) {
        case gelpeaks::BaselineInput::Empty:
            return;
        case gelpeaks::BaselineInput::Refused:
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The Baseline value must be a positive integer within the") + CR + range, 48,
                QStringLiteral("Peak Baseline Value"));
            return;
        case gelpeaks::BaselineInput::Accepted:
            break;
        }
        PanelDensityMainx* d = PanelDensityMain();
        const int y = gelpeaks::BaselineRow(DensityFrame(), v) + d->PictureBoxDensityMain()->y();
        for (int i = 1; i <= iPeakCount; ++i) {
            GelShape& b = d->LineShapeDensityBaseline[size_t(i)];
            b.y1 = y;
            b.y2 = y;
            DSDensityLineAdjust(i);
        }
        PBSaveLineControlPositions();
        PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
        RepaintDensityPeaks();
    }, gelGuardOptions(this));
}
