// formGel: moving back through the density stage and its smaller commands: Step and Undo
// (back one lane, or from the first lane to drawing boxes), finding a lane's peaks again
// with new settings, the density help, the graph's axis titles centred over the graph,
// and saving the lane's profile as (x,y) data through the save window.
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "files/formSave.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/messages/formGelMessages.h"
#include "help/gel/formGelHelp.h"
#include "resources/Pictures.h"

namespace {

const QChar CR(13);
// Points the data set holds.
constexpr int kDataSetCapacity = 100000;

// The data set as it stood before an export, put back when the export ends however it ends.
class HeldDataSet {
public:
    // Points count from 1, so slots 0 to n are copied: 3 points take 4 values. The clamp keeps the
    // copied range inside the arrays if the count is negative or above capacity, while n_ keeps
    // the count as it was.
    HeldDataSet()
        : n_(modXY::iXYNum), old_(modXY::iXYNumOld), polar_(modGeneral::sPolarVar[7]),
          x_(modXY::sXTT.data(), modXY::sXTT.data() + std::clamp(modXY::iXYNum, 0, kDataSetCapacity) + 1),
          y_(modXY::sYTT.data(), modXY::sYTT.data() + std::clamp(modXY::iXYNum, 0, kDataSetCapacity) + 1)
    {
    }
    // Runs on a normal return, an early return and an exception alike. The export is emptied
    // first, so that none of its points remain behind a shorter data set that is put back.
    ~HeldDataSet()
    {
        Empty();
        std::copy(x_.begin(), x_.end(), modXY::sXTT.data());
        std::copy(y_.begin(), y_.end(), modXY::sYTT.data());
        modXY::iXYNum = n_;
        modXY::iXYNumOld = old_;
        modGeneral::sPolarVar[7] = polar_;
    }
    // Copying is ruled out because each copy would write the held data back once more when it is
    // destroyed.
    HeldDataSet(const HeldDataSet&) = delete;
    HeldDataSet& operator=(const HeldDataSet&) = delete;

    // Static and separate from the destructor, so the export can start from an empty data set.
    // Call it only after a HeldDataSet exists, or the user's points are lost before they are
    // copied.
    static void Empty()
    {
        modXY::iXYNum = 0;
        modXY::iXYNumOld = 0;
        modXY::sXTT.clear();
        modXY::sYTT.clear();
        modGeneral::sPolarVar[7] = 0;
    }

private:
    int n_, old_;
    float polar_;
    std::vector<float> x_, y_;
};

} // namespace

// ---------------------------------------------------------------- Step and Undo

void formGel::ButtonDensityStep_ClickMethod()
{
    // The calls below may end with the window destroyed; the QPointer then reads null, and it is
    // tested before members are used again.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PanelGelToolsDensity.ButtonDensityStep_Click"), [&] {
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        PanelDensityMainx* d = PanelDensityMain();
        // Lanes count from 1 to iGelNum; an index outside that range has no lane to step back
        // from.
        if (iSegBoxIndex < 1 || iSegBoxIndex > modGel::iGelNum)
            return;
        // The button has three meanings, tried in this order: undo the last Find, undo the lane's
        // quantification, or go back one lane. The lane number is compared so that peaks saved for
        // one lane are never put back on another.
        if (tools->FindUndoOffered() && densityBeforeFindLane == iSegBoxIndex) {
            // Undo of the lane's last Find: its peaks come back as they stood before it.
            const std::vector<geldensity::Baseline> before = std::move(densityBeforeFind);
            // The saved peaks were moved to a local first, so the members can be cleared and the
            // offer withdrawn before the rebuild starts.
            densityBeforeFind.clear();
            densityBeforeFindLane = 0;
            tools->OfferFindUndo(false);
            PutBackDensityPeaks(before);
            if (self)
                tools->ButtonDensityQuantify()->setFocus();
            return;
        }
        // Both other meanings of the button withdraw a pending Find undo.
        tools->OfferFindUndo(false);
        const bool undo = tools->LaneQuantified();
        // The lane's peaks as the user left them: restored, not found again, when it comes back.
        iPeakIndex2 = undo ? iPeakIndex - iPeakCount : iPeakIndex;
        // iPeakIndex2 is set just before storing and marks the end of the earlier lanes' peaks. A
        // quantified lane is already counted in iPeakIndex: with an index of 7 and 3 peaks here,
        // it becomes 4. An unquantified lane is not counted yet, so the index is used unchanged.
        DSDensityStorePeaks();
        // Undoing a quantification stays on the same lane: its peaks leave the running index, the
        // areas are erased, and the peak lines come back with their area labels hidden.
        if (undo) {
            iPeakIndex -= iPeakCount;
            DSDensityEraseArea();
            for (int k = 1; k <= iPeakCount; ++k) {
                ShowDensityPeakLines(k, true);
                if (d->LabelDensityPeakArea.isLive(k))
                    d->LabelDensityPeakArea[size_t(k)].visible = false;
            }
            d->PictureBoxDensityMain()->update();
            d->PictureBoxDensityAreaLabels()->update();
            tools->ButtonDensityQuantify()->setFocus();
            return;
        }
        --iSegBoxIndex;
        // The index now points at the lane being returned to, so its peaks are taken off the
        // running total: arriving at a lane with 4 peaks turns 9 into 5. At index 0 the result
        // does not matter, because ReturnToBoxDrawing zeroes the total.
        iPeakIndex -= modGel::iDensityNumPeak[size_t(iSegBoxIndex)];
        // Must run while iPeakCount still belongs to the lane being left; showing the next lane
        // may change the count and strand shapes of this one.
        for (int k = 1; k <= iPeakCount; ++k)
            DeleteDensityShapes(k);
        gphDensityMainPersist.fill(Qt::white);
        d->PictureBoxDensityMain()->setBackdrop(gphDensityMainPersist);
        // Index 0 means the step went back past the first lane: no lane is drawn, and control
        // falls through to ReturnToBoxDrawing.
        if (iSegBoxIndex > 0 && !ShowDensityLane())
            return;
        if (!self)
            return;
        tools->ButtonDensityQuantify()->setFocus();
        if (iSegBoxIndex != 0)
            return;
        ReturnToBoxDrawing();
    }, gelGuardOptions(this));
}

// Draws the current lane's curve and then brings in its peaks, stored or newly found. False tells
// the caller to stop at once, because the window is gone or is being left.
bool formGel::ShowDensityLane()
{
    QPointer<formGel> self(this);
    DSDensityMinMax();
    PBDrawDensityCurve();
    if (!self || iLocalExit == 1)
        return false;
    // Only a lane without stored peaks is searched, which keeps the user's edits on lanes visited
    // before. The flag is read afresh afterwards, so a lane marked as stored by then is restored
    // in the same call.
    if (!modGel::bDensityStoredPeaks[size_t(iSegBoxIndex)])
        DSDensityFindPeaks();
    if (self && modGel::bDensityStoredPeaks[size_t(iSegBoxIndex)])
        DSDensityRestorePeaks();
    return bool(self);
}

void formGel::ReturnToBoxDrawing()
{
    // Has to be 0 before the DSDigSet call at the end, which returns at once for any other stage.
    modGel::iGelProgressFlag = 0;
    iPeakCount = 0;
    iPeakIndex = 0;
    LabelGelMessageMain()->setText(cGelDrawSegBoxMessage);
    if (bTutorialFlag)
        ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    iMessageMainHelpFlag = 1;
    ButtonGelMessageMainHelp()->show();
    SetGelFormTitle();
    ImagemanGelMain()->show();
    SetToolTips();
    modXY::iTXA = 0;
    modXY::iTYA = 0;
    IMView();
    GridGelSetup()->show();
    GridGelSetup()->setEnabled(true);
    // The caption may still hold a baseline readout from a drag, so it is written anew before the
    // button is enabled.
    ButtonGelAnalyze()->setText(QStringLiteral("Analyze"));
    ButtonGelAnalyze()->setEnabled(true);
    SetToolbarControlValues();
    Rectangle* strip = PanelGelMessageMain();
    strip->show();
    myBringToFront(strip, strip->parentWidget());
    QWidget* draw = PanelGelToolsDraw();
    draw->show();
    myBringToFrontContainer(draw, nullptr);
    // The density panels cover the main picture while the lanes are shown.
    PictureBoxGelMain()->show();
    PanelDensityMain()->PictureBoxDensityLabel()->hide();
    for (QWidget* p : std::initializer_list<QWidget*>{PanelDensitySide(), PanelDensityBottom(), PanelDensityMain(),
                                                      PanelGelToolsDensity()})
        p->hide();
    PanelGelToolsDraw()->LabelGelToolsDrawMessage()->hide();
    for (int i = 1; i <= modGel::iGelNum; ++i)
        DeleteDensityBottomRectangles(i);
    // The box copy Analyze took and every lane's stored peaks are forgotten.
    modGel::bTempSegName.clear();
    modGel::cTempSegName.clear();
    modGel::iTempGelBoxLeft.clear();
    modGel::iTempGelBoxRight.clear();
    modGel::iTempGelBoxTop.clear();
    modGel::iTempGelBoxBottom.clear();
    modGel::iTempGelBoxCloneColumn.clear();
    modGel::iTempGelBoxCloneRow.clear();
    modGel::iDensityNumPeak.clear();
    modGel::bDensityStoredPeaks.clear();
    // Refilled rather than cleared: each array keeps 4002 zeroed slots that can be indexed
    // straight away.
    for (auto* v : {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2,
                    &sDensityNumPeakL1, &sDensityNumPeakL2})
        v->assign(4002, 0.0f);
    // With no boxes counted in the copy, DSDigSet does not offer to load previous positions when
    // it runs below.
    modGel::iTempGelNum = 0;
    modGel::iTempGelScanMode = 0;
    GelMenuOn();
    GelMenuCheck();
    PBDrawMain();
    // Only view types 2, 4, 8 and 100 are applied again; any other value leaves the view as
    // PBDrawMain drew it.
    if (iTempGelViewType > 1)
        for (int view : {2, 4, 8, 100})
            if (iTempGelViewType == view)
                mnuGelSetMainImageViewMethod(view);
    TimerHighlight()->setEnabled(true);
    // Stepping back left the index at 0, while boxes and grid rows count from 1.
    iSegBoxIndex = 1;
    if (1 <= GridGelSetup()->rowCount())
        SelectSetupGridRow(1);
    cDefautButton.clear();
    if (iLocalExit == 0)
        DSDigSet();
}

// ---------------------------------------------------------------- Find and Help

void formGel::ButtonDensityFind_ClickMethod()
{
    // Asks for the settings, saves the lane's peaks, clears them and searches again. The saved
    // copy serves two ends: it is put back at once if nothing is found, or kept for
    // ButtonDensityStep to undo the search.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensityFind_Click"), [&] {
        modMenuVariables::cMessagePage = QStringLiteral("GelDensityAutoFind");
        modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
        App::DoEvents();
        // A return flag of 0 leaves before anything is changed, so the lane keeps its peaks and
        // any earlier undo offer stands.
        if (!self || iLocalExit == 1 || modGeneral::iMessageReturnFlag1 == 0)
            return;
        // The lane as it stands, dragged ends and resolved pairs included, in profile units.
        SyncDensityBaselines(DensityFrame());
        // Slot 0 of densityBaselines is unused, so 3 peaks are copied from slots 1 to 3 into
        // entries 0 to 2. The max keeps a negative count from giving a reversed range.
        std::vector<geldensity::Baseline> before(densityBaselines.begin() + 1,
                                                 densityBaselines.begin() + 1 + std::max(iPeakCount, 0));
        ClearDensityPeaks();
        DSDensityFindPeaks();
        if (!self || iLocalExit == 1)
            return;
        PanelGelToolsDensityx* tools = PanelGelToolsDensity();
        if (iPeakCount == 0) {
            // Nothing found: the lane keeps what it had rather than losing it without a word.
            PutBackDensityPeaks(before);
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("No peaks were found with these settings.") + CR + CR
                    + QStringLiteral("The lane's peaks are kept as they were. Choose a more sensitive Peak "
                                     "Sensitivity Threshold or a smaller Minimum Peak Width."),
                64, QStringLiteral("Automatic Peak Find"));
            if (!self)
                return;
        } else {
            // Peaks and lane number are set together, since the undo branch of ButtonDensityStep
            // compares the number with the current lane before it uses the peaks.
            densityBeforeFind = std::move(before);
            densityBeforeFindLane = iSegBoxIndex;
            tools->OfferFindUndo(true);
        }
        tools->ButtonDensityQuantify()->setFocus();
    }, gelGuardOptions(this));
}

// Shapes close from the first peak up, store slots from the run's last down.
void formGel::ClearDensityPeaks()
{
    // The bound is copied because iPeakCount falls inside the loop. With 3 peaks, shapes 1, 2 and
    // 3 are deleted while the count seen by the store call runs 2, 1, 0.
    const int n = iPeakCount;
    for (int i = 1; i <= n; ++i) {
        DeleteDensityShapes(i);
        --iPeakCount;
        DSDensityStorePeaksDelete();
    }
    iPeakCount = 0;
}

// Replaces whatever peaks the lane has with the given list. An empty list is valid and leaves the
// lane without peaks.
void formGel::PutBackDensityPeaks(const std::vector<geldensity::Baseline>& lane)
{
    ClearDensityPeaks();
    const int count = int(lane.size());
    // One slot more than the number of peaks is needed because slot 0 is unused; the vector is
    // only ever enlarged here.
    if (int(densityBaselines.size()) <= count)
        densityBaselines.resize(size_t(count) + 1);
    // The store slots are added in a pass of their own, so iPeakCount has its final value before
    // the first shape is made.
    for (int p = 1; p <= count; ++p) {
        ++iPeakCount;
        DSDensityStorePeaksAdd();
    }
    for (int p = 1; p <= count; ++p) {
        // The order matters: the shapes must exist and the baseline must be in its slot before the
        // placing step, which is given only the peak number. The list starts at 0 and the slots at
        // 1, hence p - 1.
        NewDensityPeakShapes(p);
        densityBaselines[size_t(p)] = lane[size_t(p - 1)];
        PlaceDensityBaseline(p);
        DSDensityLineAdjust(p);
    }
    PBSaveLineControlPositions();
    cDefautButton = QStringLiteral("ButtonDensityQuantify");
    RepaintDensityPeaks();
}

void formGel::ButtonDensityHelpMethod()
{
    modMenuVariables::cHelpPage = bDensityResolveFlag ? QStringLiteral("HelpToolsDensityResolve")
                                                      : QStringLiteral("HelpToolsDensityGeneral");
    QPointer<formGel> self(this);
    formGelHelp::Open(modMenuVariables::cHelpPage, this);
    App::DoEvents();
    if (!self)
        return;
    // Focus returns to where the user was working: the gel panel while resolving, otherwise the
    // Quantify button.
    if (bDensityResolveFlag)
        PanelGelMain()->setFocus();
    else
        PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
}

// ---------------------------------------------------------------- axis titles

void formGel::PBCenterDensityLabels()
{
    // Each title is painted onto a transparent picture as large as the graph, which becomes the
    // backdrop of its own strip. The titles therefore have to be made again when the graph's size
    // changes.
    PanelDensityMainx* d = PanelDensityMain();
    const std::pair<Canvas*, QPixmap> titles[] = {{d->PictureBoxDensityLabel(), Pictures::gelDensityLabel()},
                                                  {d->PictureBoxConcentrationLabel(), Pictures::gelConcentrationLabel()},
                                                  {d->PictureBoxMolWeightLabel(), Pictures::gelMolWeightLabel()},
                                                  {d->PictureBoxCalibrationCurveLegend(), Pictures::gelCalibrationLabel()}};
    for (const auto& [strip, title] : titles) {
        const Canvas* graph = d->PictureBoxDensityMain();
        // At least 1 by 1 pixel, because a QPixmap without area is null and cannot be painted on.
        QPixmap picture(graph->size().expandedTo(QSize(1, 1)));
        picture.fill(Qt::transparent);
        // A 200 pixel title over a 600 pixel graph starts at column 200. A title wider than the
        // graph gets a negative start and is cut at both sides.
        const int x = int((graph->width() - title.width()) * 0.5);
        {
            // The inner block ends the painter before the picture is handed on; a pixmap should
            // not be copied while a painter is still active on it.
            QPainter g(&picture);
            g.drawPixmap(x, 0, title);
        }
        strip->setBackdrop(picture);
    }
}

// ---------------------------------------------------------------- the profile as (x,y) data

void formGel::ButtonDensitySaveXY_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensitySaveXY_Click"), [&] {
        const int lane = iSegBoxIndex;
        // A lane index outside the table counts as 0 points, so the copy loop never touches the
        // lane arrays and the save window opens on an empty data set.
        const int n = lane >= 1 && lane < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(lane)] : 0;
        // Tested before the data set is touched, so a refusal leaves the user's points as they
        // are.
        if (n > kDataSetCapacity) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This density profile has ") + myCStr(n) + QStringLiteral(" points.") + CR + CR
                    + QStringLiteral("At most 100000 points can be saved as (x,y) data."),
                48, QStringLiteral("Save Density Profile as (x,y) Data"));
            PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
            return;
        }
        // The data set the user had is set aside and comes back when the save window has closed.
        const HeldDataSet held;
        App::SetWaitCursor();
        HeldDataSet::Empty();
        modXY::iXYNum = n;
        for (int i = 1; i <= n; ++i) {
            // The checked at() throws if a lane's arrays are shorter than its point count; held
            // then restores the user's data while the exception unwinds.
            modXY::sXTT[i] = sDensityLaneX.at(size_t(lane)).at(size_t(i));
            modXY::sYTT[i] = sDensityLaneY.at(size_t(lane)).at(size_t(i));
        }
        App::SetArrowCursor();
        modMenuVariables::cSavePage = QStringLiteral("SaveGelDensity");
        modGlobalMethods::ShowModalCentered(formSave::instance(), this);
        App::DoEvents();
        if (self)
            PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
    }, gelGuardOptions(this));
    // Repeated outside the guarded body, so the wait cursor does not stay if the copy loop was cut
    // short by an exception.
    App::SetArrowCursor();
}
