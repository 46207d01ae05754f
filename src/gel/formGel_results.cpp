// formGel: the hand-over after the boxes are measured: segment and dot-blot
// results (stage 30), the entry into the lanes' density profile (stage 20) and the
// lanes' results once their peaks are quantified (stage 30).
#include <QPointer>

#include "common/App.h"
#include "common/CharacterEnds.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "gel/GelMeasure.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

// The results tools brought up and the window redrawn for the results stage; false
// when the window went away meanwhile.
bool showResultsTools(formGel* w)
{
    // The form can be destroyed while the redraw below runs. The raw pointer w cannot tell, but
    // self turns null, so it is tested before w is used again.
    QPointer<formGel> self(w);
    QWidget* tools = static_cast<QWidget*>(w->PanelGelToolsResults());
    tools->show();
    w->myBringToFrontContainer(tools, nullptr);
    // Back to 0, the value curveButton reads as no curve shown. It is reset before the redraw, so
    // results open without a curve left over from an earlier analysis.
    w->iGelCalibrationCurveFlag = 0;
    w->iGelBackVar4 = 0;
    w->SetGelFormTitle();
    w->PBDrawMain();
    if (!self)
        return false;
    w->ButtonGelAnalyze()->setText(QStringLiteral("Exit Analysis"));
    w->ButtonGelAnalyze()->setEnabled(true);
    return true;
}

} // namespace

// Boxes measured as segments keep their numbers here: nothing is deleted or renumbered, unlike in
// DSResultsLanesFinal, so segment k in the results is box k as drawn.
void formGel::DSResultsSegments()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSResultsSegments"), [&] {
        TestFormSize();
        if (!self)
            return;
        CreateYPositionLinesAll();
        modGel::iGelProgressFlag = 30;
        if (bTutorialFlag) {
            ShowTutorialMessageGel(QStringLiteral("GelSave"));
            if (formTutorial)
                formTutorial->show();
        }
        SetGelFormTitle();
        iGelCalibrationCurveFlag = 0;
        QWidget* density = static_cast<QWidget*>(PanelDensityMain());
        // DSResultsLanesDensity shortens this panel to leave room for its tools; here it gets the
        // full height of the gel panel.
        density->resize(density->width(), PanelGelMain()->height());
        ShowResultsMessage();
        QWidget* message = static_cast<QWidget*>(PanelGelMessageResults());
        message->show();
        myBringToFrontContainer(message, nullptr);
        // Works in place on the shared per-segment arrays, since it receives pointers to their
        // storage, and runs before the grid is drawn. The adjusted totals are read again later as
        // the divisor for normalisation and as the x values of the concentration fit.
        gelmeasure::SegmentResults({modGel::sSegSize.data(), modGel::sSegPixelTotalRaw.data(),
                                    modGel::sSegBackground.data(), modGel::sSegPixelTotalAdj.data(),
                                    modGel::sSegPixelTotalPct.data(), modGel::sSegSizePct.data()},
                                   modGel::iGelNum, modGel::iGelBackCorrection, modGel::sSegAvgBack);
        DrawResultsGridAll();
        modGeneral::bSavePrompt = true;
        ListBox* grid = GridGelResults();
        grid->show();
        myBringToFront(grid, grid->parentWidget());
        static_cast<QWidget*>(PanelGelToolsDraw())->hide();
        PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->hide();
        // False means the form is gone, so no member may be touched after it, not even to refresh
        // the toolbar.
        if (!showResultsTools(this))
            return;
        SetToolbarControlValues();
        GelMenuCheck();
    }, gelGuardOptions(this));
}

// Entered in two ways: afresh, starting at lane 1 with a peak search, or from Back in the results,
// where bLaneResultsFlag asks only for the layout and a redraw.
void formGel::DSResultsLanesDensity()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSResultsLanesDensity"), [&] {
        TestFormSize();
        // An iLocalExit of 1 after the size test stops the change of stage before any state or
        // panel has been altered.
        if (!self || iLocalExit == 1)
            return;
        modGel::iGelProgressFlag = 20;
        if (bTutorialFlag) {
            ShowTutorialMessageGel(QStringLiteral("GelDensity"));
            if (formTutorial)
                formTutorial->show();
        }
        SetGelFormTitle();
        GelMenuOff();
        GelMenuCheck();
        // Exit and Help are enabled last, so that they are available whatever the two menu calls
        // above have left disabled.
        MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
        MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = True"));
        QWidget* density = static_cast<QWidget*>(PanelDensityMain());
        QWidget* tools = static_cast<QWidget*>(PanelGelToolsDensity());
        // With an upper margin of 30, a gel panel of 600 and tools of 80 the height is 550. The
        // floor of 1 keeps it positive when the tools are taller than margin and panel together.
        density->resize(density->width(),
                        std::max(1, modGeneral::iMarginHeightUpper + PanelGelMain()->height() - tools->height()));
        PBCenterDensityLabels();
        density->show();
        myBringToFrontContainer(density, nullptr);
        myBringToFrontContainer(tools, nullptr);
        tools->show();
        PictureBoxGelMain()->hide();
        static_cast<QWidget*>(PanelGelToolsDraw())->hide();
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->hide();
        QWidget* side = static_cast<QWidget*>(PanelDensitySide());
        myBringToFrontContainer(side, nullptr);
        side->show();
        // Stays disabled while peaks are being set; showResultsTools enables it again as Exit
        // Analysis.
        ButtonGelAnalyze()->setEnabled(false);
        // Back has already selected the last lane and found or restored its peaks. The flag is
        // used up here, so that the next entry starts again at lane 1.
        if (bLaneResultsFlag) {
            PBDrawMain();
            bLaneResultsFlag = false;
            return;
        }
        // Tests the index as it stood on entry: with no lanes and an index of 1, 1 > 0 leaves
        // before any peak search.
        if (iSegBoxIndex > modGel::iGelNum)
            return;
        iSegBoxIndex = 1;
        PBDrawMain();
        if (!self)
            return;
        DSDensityFindPeaks();
    }, gelGuardOptions(this));
}

// Turns each quantified peak into a segment of its own. The lanes' side edges are set aside, the
// lane boxes deleted, and the same box arrays refilled with one box per peak before boxes, lines
// and grids are built from them.
void formGel::DSResultsLanesFinal()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSResultsLanesFinal"), [&] {
        using namespace modGel;
        TestFormSize();
        // Stage 0 is what Back sets on returning to drawing, so a call arriving then has no
        // profile to finish.
        if (!self || iLocalExit == 1 || iGelProgressFlag == 0)
            return;
        const int lanes = iGelNum;
        // The loop further down writes segment edges into iGelBoxLeft and iGelBoxRight. Without
        // this copy, a first lane with three peaks would overwrite the edges of lanes 2 and 3
        // before their turn came.
        for (int i = 1; i <= lanes; ++i) {
            iGelBoxDensityLeft[i] = iGelBoxLeft[i];
            iGelBoxDensityRight[i] = iGelBoxRight[i];
        }
        modGeneral::bSkipSub = true;
        mnuGelDeleteAllSegmentsMethod();
        // Lowered before the test of self, so that the early return cannot leave this shared flag
        // raised.
        modGeneral::bSkipSub = false;
        if (!self)
            return;
        // The lane count was kept in a local across the deletion and is put back here; the segment
        // count replaces it after the loop.
        iGelNum = lanes;
        // Peak k of the running count becomes segment k, lane by lane, peak by peak.
        int k = 0;
        // If lane 1 has 2 peaks and lane 2 has 3, the second peak of lane 2 becomes k = 4. The
        // bound is tested before k is raised, so for an array of 101 elements k stops at 100, its
        // last valid index.
        for (int j = 1; j <= lanes; ++j)
            for (int p = 1; p <= iDensityNumPeak[j] && k < int(iDensityRCPArray.size()) - 1; ++p) {
                ++k;
                iGelBoxLeft[k] = iGelBoxDensityLeft[j];
                iGelBoxRight[k] = iGelBoxDensityRight[j];
                // Top and bottom are indexed by the running count k, the side edges by lane j:
                // segments of one lane share their width and differ in height and position.
                iGelBoxTop[k] = iDensityRCPArray[k];
                iGelBoxBottom[k] = iDensityLCPArray[k];
                // The third peak of a lane named Std gets the suffix -3, which sets the peaks of
                // one lane apart. The suffix is passed separately from the name, together with the
                // length limit.
                cSegName[k] = textcut::FitName(cTempSegName[j], kSegNameMaxLength, QStringLiteral("-") + myCStr(p).trimmed());
                bSegName[k] = bTempSegName[j];
            }
        // Taken from iPeakIndex, not from k, so that count has to agree with the sum of
        // iDensityNumPeak over the lanes. The clamp uses the loop's upper bound: for 101 elements,
        // 120 becomes 100.
        iGelNum = std::clamp(iPeakIndex, 0, int(iDensityRCPArray.size()) - 1);
        GelMenuOn();
        // No segments is not an end: after the message the code goes on to the results stage with
        // empty grids.
        if (iGelNum == 0) {
            App::SetArrowCursor();
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("No Segments were assigned.") + QChar(13) + QChar(13)
                    + QStringLiteral("Segments must be assigned using the Peak Baselines in the Density Profile "
                                     "portion of the analysis."),
                48, QStringLiteral("No Segments Assigned"));
            if (!self)
                return;
        }
        modGeneral::bSkipSub = true;
        CreateSegBoxAll();
        modGeneral::bSkipSub = false;
        CreateYPositionLinesAll();
        iGelProgressFlag = 30;
        if (bTutorialFlag) {
            ShowTutorialMessageGel(QStringLiteral("GelSave"));
            if (formTutorial)
                formTutorial->show();
        }
        QWidget* density = static_cast<QWidget*>(PanelDensityMain());
        density->resize(density->width(), PanelGelMain()->height());
        ShowResultsMessage();
        QWidget* message = static_cast<QWidget*>(PanelGelMessageResults());
        message->show();
        myBringToFrontContainer(message, nullptr);
        ListBox* results = GridGelResults();
        results->setHeading(0, QStringLiteral("Segment"));
        ListBox* setup = GridGelSetup();
        setup->show();
        density->hide();
        static_cast<QWidget*>(PanelDensitySide())->hide();
        static_cast<QWidget*>(PanelDensityBottom())->hide();
        App::SetWaitCursor();
        // Going through 0 drops the lanes' rows instead of reusing them for the segments.
        setup->setRowCount(0);
        setup->setRowCount(iGelNum);
        DrawSetupGridAll();
        myBringToFront(setup, setup->parentWidget());
        DrawResultsGridAll();
        results->show();
        myBringToFront(results, results->parentWidget());
        modGeneral::bSavePrompt = true;
        App::SetArrowCursor();
        IMMoveWithCrosshair();
        // The two coordinate lists and their count are emptied together, so that the count never
        // refers to points that are gone.
        modXY::sXTT.clear();
        modXY::sYTT.clear();
        modXY::iXYNum = 0;
        static_cast<QWidget*>(PanelGelToolsDensity())->hide();
        if (!showResultsTools(this))
            return;
        if (results->rowCount() > 0)
            results->scrollToTop();
        SetToolbarControlValues();
        GelMenuCheck();
        ButtonGelMessageMainHelp()->show();
        cDefautButton.clear();
        // In sequence mode 2 the panel with the sequence takes the place of the setup grid. Its
        // bitmap is created before the sequence is drawn.
        if (modSettingsGel::iGelSequenceMode == 2) {
            setup->hide();
            QWidget* acgt = static_cast<QWidget*>(PanelACGT());
            acgt->show();
            myBringToFrontContainer(acgt, nullptr);
            PBCreateACGTBitmap();
            PBDrawSequence();
            // The warning flag below is a member of the form, so it may be read only once the form
            // is known to have survived the drawing.
            if (!self)
                return;
            if (bSequenceVerticalWarning)
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("Some of the Sequence Segments are located at the same Y Positions...")
                        + QChar(13) + QChar(13)
                        + QStringLiteral("These Segments Y Position lines are highlighted in Orange, and can be "
                                         "adjusted by dragging the Y Position Lines or by editing the appropriate Y "
                                         "Position value in the Results grid.")
                        + QChar(13) + QChar(13)
                        + QStringLiteral("Unresolved Y Positions will be identified in the Sequence by lower case "
                                         "letters (acgt)."),
                    64, QStringLiteral("Sequence Info"));
        }
    }, gelGuardOptions(this));
}
