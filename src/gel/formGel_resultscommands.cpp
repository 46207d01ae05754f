// formGel: the results panel's commands (normalise, the calibration-curve buttons,
// help), loading an intensity calibration, Back out of the results, and the
// distance tool's copy to the clipboard.
#include <QLabel>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/formSave.h"
#include "gel/GelMeasure.h"
#include "gel/GelPanels.h"
#include "gel/GelResults.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "help/gel/formGelHelp.h"

namespace {

// Two in a row make the blank line between paragraphs in the messages; a single one ends the row
// copied by the distance tool.
const QChar CR(13);

// Empties a per-segment array: every element 0.
template <class A> void erase(A& a) { a.clear(); }

} // namespace

// Works as a switch: one click asks for a reference segment and divides the adjusted totals by its
// own, the next click removes the normalisation. Either way the toolbar and the grid are refreshed
// only after flag, index and array agree.
void formGel::ButtonResultsNormalize_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonResultsNormalize_Click"), [&] {
        using namespace modGel;
        if (bNormalizeFlag) {
            iNormalizeIndex = 0;
            erase(sSegPixelTotalNorm);
            bNormalizeFlag = false;
            SetToolbarControlValues();
            DrawResultsGridAll();
            return;
        }
        modGeneral::cInput = InputBox(QStringLiteral("Enter the Name of the Segment to use for Pixel Total "
                                                     "Normalization..."),
                                      QStringLiteral("Pixel Total Normalization"), QString());
        // Cancelling or entering nothing leaves everything as it was. The form is tested first
        // because it may be closed while the prompt is open.
        if (!self || modGeneral::cInput.isEmpty())
            return;
        // A local copy of the shared input, so that the search and the message quoting it use the
        // same text.
        const QString answer = modGeneral::cInput;
        const gelresults::NameMatch match = gelresults::MatchSegmentName(cSegName.data(), iGelNum, answer);
        const QString title = QStringLiteral("Pixel Total Normalization");
        // Stays empty when the name is accepted; otherwise it holds the one message to show.
        QString refusal;
        // The order matters: match.last is used as an index only after no match and several
        // matches have been ruled out. The test on the total is written as not greater than 0, so
        // it refuses negative values, 0 and NaN, and the division below has a positive divisor.
        if (match.count == 0)
            refusal = QStringLiteral("No Segment Name matches found.") + CR + CR + QStringLiteral("Name Entered: ")
                      + answer;
        else if (match.count > 1)
            refusal = QStringLiteral("Multiple Segment Name matches found.") + CR + CR
                      + QStringLiteral("Choose a different Segment Name or rename the duplicate Segment Name(s)") + CR
                      + CR + QStringLiteral("Name Entered: ") + answer;
        else if (!(sSegPixelTotalAdj[match.last] > 0))
            refusal = QStringLiteral("The Segment selected has a Pixel Total value of 0 (or a negative value), and "
                                     "cannot be used to Normalize values.")
                      + CR + CR + QStringLiteral("Segment Selected: ") + cSegName[match.last];
        if (!refusal.isEmpty()) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(refusal, 48, title);
            // The flag is already false on this path and the normalised array untouched, so the
            // index is all that needs resetting and the grid needs no redraw.
            iNormalizeIndex = 0;
            return;
        }
        iNormalizeIndex = match.last;
        // With a reference total of 2000, a segment of 500 gets 0.25 and the reference segment
        // itself gets 1.
        const double reference = sSegPixelTotalAdj[iNormalizeIndex];
        for (int k = 1; k <= iGelNum; ++k)
            sSegPixelTotalNorm[k] = float(sSegPixelTotalAdj[k] / reference);
        bNormalizeFlag = true;
        SetToolbarControlValues();
        DrawResultsGridAll();
    }, gelGuardOptions(this));
}

namespace {

// Holds what differs between the two curve buttons, so that curveButton can serve both with the
// same steps.
struct CurveButton {
    const int* flags;
    // Stored in iGelCalibrationCurveFlag while the curve is shown. It must not be 0, which stands
    // for no curve, and must differ between the buttons.
    int value;
    // The texts are converted with fromLatin1, so they have to stay within Latin-1.
    const char* title;
    // Shown when the gel itself has fewer than two segments, in which case the click does nothing
    // else.
    const char* tooFew;
    // Shown as one message, with blank lines between, when there are enough segments but fewer
    // than two entered values. It informs and does not stop the curve.
    const char* paragraphs[3];
};

const CurveButton kConcentration{
    nullptr, 1, "Show Concentration Curve",
    "There must be at least 2 Segments to Show the Concentration Calibration Curve.",
    {"Concentration Calibration Values must be entered for at least 2 Segments to create the Calibration Curve.",
     "The Concentration values will displayed as zero until at least 2 Calibration values are entered.",
     "The Concentration values can be entered by double clicking on the Concentration value for the Segment of "
     "known Concentration, and entering that Concentration value. Entered values will be indicated by an asterisk "
     "(*)."}};

const CurveButton kMolWeight{
    nullptr, 2, "Show Molecular Weight Curve",
    "There must be at least 2 Segments to Show the Molecular Weight Calibration Curve.",
    {"Molecular Weight Calibration Values must be entered for at least 2 Segments to create the Calibration Curve.",
     "The Molecular Weight values will displayed as zero until at least 2 Calibration values are entered.",
     "The Molecular Weight values can be entered by double clicking on the Molecular Weight value for the Segment "
     "of known Molecular Weight, and entering that Molecular Weigh value. Entered values will be indicated by an "
     "asterisk (*)."}};

// The two curve buttons: shows the button's curve when none is shown, else hides the one shown.
void curveButton(formGel* w, const CurveButton& b, const int* flags)
{
    QPointer<formGel> self(w);
    const QString title = QString::fromLatin1(b.title);
    // Comes before the show or hide choice, so with fewer than two segments a click neither opens
    // nor closes a curve.
    if (modGel::iGelNum < 2) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(QString::fromLatin1(b.tooFew), 48, title);
        return;
    }
    // Counts the flags equal to 1, the same test by which fitEntered picks the points for the
    // line.
    int entered = 0;
    for (int i = 1; i <= modGel::iGelNum; ++i)
        entered += flags[i] == 1 ? 1 : 0;
    // Asked only when a curve is about to be shown, not when one is being hidden. With one value
    // entered, the message appears and the curve view still opens.
    if (w->iGelCalibrationCurveFlag == 0 && entered < 2) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QString::fromLatin1(b.paragraphs[0]) + CR + CR + QString::fromLatin1(b.paragraphs[1]) + CR + CR
                + QString::fromLatin1(b.paragraphs[2]),
            64, title);
        if (!self)
            return;
    }
    // Either button closes whichever curve is open. With the concentration curve shown (1), the
    // molecular weight button sets 0, not 2; a second click then opens its own curve.
    if (w->iGelCalibrationCurveFlag == 0) {
        w->iGelCalibrationCurveFlag = b.value;
    } else {
        w->iGelCalibrationCurveFlag = 0;
        // The kept picture and the canvas backdrop are both emptied before the redraw, since
        // either could leave the old curve behind the new drawing. If the canvas is not found,
        // that part is skipped.
        w->gphDensityMainPersist = QPixmap();
        if (auto* canvas = static_cast<QWidget*>(w->PanelDensityMain())
                               ->findChild<Canvas*>(QStringLiteral("PictureBoxDensityMain")))
            canvas->setBackdrop(QPixmap());
    }
    w->ShowResultsMessage();
    w->PBDrawMain();
}

} // namespace

// Passes the concentration flags, the ones that also select the points in DSConcentrationLSQ.
void formGel::ButtonResultsConcent_ClickMethod()
{
    curveButton(this, kConcentration, modGel::iSegConcentrationFlag.data());
}

void formGel::ButtonResultsMW_ClickMethod() { curveButton(this, kMolWeight, modGel::iSegMolWeightFlag.data()); }

void formGel::ButtonResultsHelp_ClickMethod()
{
    QPointer<formGel> self(this);
    formGelHelp::Open(QStringLiteral("HelpToolsResults"), this);
    // Focus returns to the gel panel only if the form outlived the help call.
    if (self)
        PanelGelMain()->setFocus();
}

// Does no loading itself: it names a page and opens the shared save form over this one as a modal
// window.
void formGel::GelLoadCalibration()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: GelLoadCalibration"), [&] {
        TestFormSize();
        if (!self)
            return;
        // The page name travels through this shared variable, so it has to be set before the form
        // is shown.
        modMenuVariables::cSavePage = QStringLiteral("LoadGelCalibration");
        modGlobalMethods::ShowModalCentered(formSave::instance(), this);
        if (self)
            App::DoEvents(-1);
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- Back

void formGel::ButtonResultsBack_ClickMethod()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonResultsBack_Click"), [&] {
        using namespace modGel;
        // Read once at the start, because the lane branch overwrites iGelScanMode further down. It
        // decides both the wording of the question and the stage returned to.
        const bool lanes = modSettingsGel::iGelScanMode == 1;
        const QString word = cGelModeText3;
        if (lanes)
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Going Back to the Density Profile will erase some of the Results data currently in "
                               "memory.")
                    + CR + CR + QStringLiteral("Do you want to continue?"),
                33, QStringLiteral("Go Back to Density Profile"));
        else
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Going Back to ") + word
                    + QStringLiteral(" Drawing will erase the Results data currently in memory.") + CR + CR
                    + QStringLiteral("Do you want to continue?"),
                33, QStringLiteral("Go Back to ") + word + QStringLiteral(" Drawing"));
        // A reply of 2 leaves the results as they are; up to here nothing but the stored reply has
        // changed.
        if (!self || modGeneral::iMessageButton == 2)
            return;
        // Normalisation ends on both ways back, and is switched off before the toolbar is
        // refreshed.
        bNormalizeFlag = false;
        iNormalizeIndex = 0;
        SetToolbarControlValues();
        if (bExpandGridResultsFlag)
            mnuGelExpandGridMethod();
        auto leaveResults = [&] {
            LabelGelMessageMain()->setText(cGelDrawSegBoxMessage);
        };
        // Only takes the results off the screen and gives the setup grid its drawing heading back;
        // the data is cleared separately.
        auto hideResults = [&] {
            static_cast<QWidget*>(PanelGelMessageResults())->hide();
            GridGelResults()->hide();
            static_cast<QWidget*>(PanelACGT())->hide();
            GridGelSetup()->setHeading(0, cGelModeText1);
        };
        // Both mobility positions at 0 are what DSRelativeMobilityLSQ takes as unset, so hiding
        // the two lines and zeroing the positions belong together.
        auto clearLines = [&] {
            LineShapeRelMobYStart()->visible = false;
            LineShapeRelMobYTracking()->visible = false;
            cSequenceString.clear();
            GridGelResults()->setRowCount(0);
            iRelMobilityVar1 = 0;
            iRelMobilityVar2 = 0;
        };
        if (lanes) {
            iGelProgressFlag = 20;
            // Tells DSResultsLanesDensity, called at the end of this branch, to keep the selected
            // lane instead of starting over at lane 1.
            bLaneResultsFlag = true;
            QWidget* density = static_cast<QWidget*>(PanelDensityMain());
            QWidget* densityTools = static_cast<QWidget*>(PanelGelToolsDensity());
            density->resize(density->width(), std::max(1, PanelGelMain()->height() + modGeneral::iMarginHeightUpper
                                                              - densityTools->height()));
            leaveResults();
            if (bTutorialFlag) {
                ShowTutorialMessageGel(QStringLiteral("GelDensity"));
                if (formTutorial)
                    formTutorial->show();
            }
            iMessageMainHelpFlag = 1;
            ButtonGelMessageMainHelp()->hide();
            SetGelFormTitle();
            hideResults();
            QWidget* side = static_cast<QWidget*>(PanelDensitySide());
            side->show();
            myBringToFrontContainer(side, nullptr);
            clearLines();
            // Values and their entered flags are cleared in pairs. A flag left at 1 beside a
            // cleared value would enter the next fit as a real point of 0.
            erase(sSegMolWeight);
            erase(iSegMolWeightFlag);
            erase(sSegConcentration);
            erase(iSegConcentrationFlag);
            erase(sSegRelMobility);
            DeleteYPositionLinesAll();
            // The segments made from peaks must go before the lane boxes are restored; deleting
            // afterwards would remove the restored boxes as well.
            modGeneral::bSkipSub = true;
            mnuGelDeleteAllSegmentsMethod();
            modGeneral::bSkipSub = false;
            if (!self)
                return;
            gelmeasure::RestoreAnalyzeCopy();
            // Brings back the scan mode held in iTempGelScanMode before the boxes are built again
            // from the restored data.
            modSettingsGel::iGelScanMode = iTempGelScanMode;
            CreateSegBoxAll();
            TestFormSize();
            if (!self)
                return;
            // Resumes at the last lane, not the first, as the lanes before it have already been
            // gone through.
            iSegBoxIndex = iGelNum;
            // Takes the last lane's peaks off the running count, since that lane is open again.
            // With 2, 3 and 4 peaks in three lanes, 9 becomes 5, the peaks of the first two. The
            // max keeps the array index from going below 0.
            iPeakIndex -= iDensityNumPeak[std::max(0, iSegBoxIndex)];
            if (iSegBoxIndex > 0) {
                DSDensityMinMax();
                PBDrawDensityCurve();
                // Peaks are searched for only where none are stored. The flag is then tested
                // afresh instead of in an else, so peaks stored during the search are restored
                // too.
                if (!bDensityStoredPeaks[iSegBoxIndex])
                    DSDensityFindPeaks();
                if (!self)
                    return;
                if (bDensityStoredPeaks[iSegBoxIndex])
                    DSDensityRestorePeaks();
                if (!self)
                    return;
            }
            SetToolbarControlValues();
            static_cast<QWidget*>(PanelGelToolsResults())->hide();
            densityTools->show();
            myBringToFrontContainer(densityTools, nullptr);
            QWidget* bottom = static_cast<QWidget*>(PanelDensityBottom());
            bottom->show();
            myBringToFrontContainer(bottom, nullptr);
            GelMenuCheck();
            PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
            // Repeats the layout and menu steps of the density stage; with bLaneResultsFlag raised
            // it stops after a redraw, without a new peak search.
            DSResultsLanesDensity();
            return;
        }
        // From here on the way back leads to drawing: the measurements go, and the boxes
        // themselves stay, as no segment is deleted in this branch.
        iGelProgressFlag = 0;
        leaveResults();
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        iMessageMainHelpFlag = 1;
        ButtonGelMessageMainHelp()->show();
        SetGelFormTitle();
        hideResults();
        clearLines();
        // Two loops because a braced list needs pointers of a single type; an array added here
        // must join the list that matches its own type.
        for (auto* a : {&sSegPixelTotalRaw, &sSegPixelTotalAdj, &sSegSize, &sSegBackground})
            erase(*a);
        for (auto* a : {&sSegPixelTotalNorm, &sSegPixelTotalPct, &sSegSizePct, &sSegMolWeight, &sSegMaximumPixel,
                        &sSegAveragePixel, &sSegYPosition, &sSegConcentration, &sSegRelMobility})
            erase(*a);
        erase(iSegMolWeightFlag);
        erase(iSegConcentrationFlag);
        DeleteYPositionLinesAll();
        modXY::iTXA = 0;
        modXY::iTYA = 0;
        IMView();
        iSegBoxIndex = 1;
        // With an empty grid 0 >= 1 fails, so no row is selected that does not exist.
        if (GridGelSetup()->rowCount() >= iSegBoxIndex)
            SelectSetupGridRow(iSegBoxIndex);
        // Undoes the Exit Analysis caption set by showResultsTools.
        ButtonGelAnalyze()->setText(QStringLiteral("Analyze"));
        ButtonGelAnalyze()->setEnabled(true);
        PanelGelMessageMain()->show();
        SetToolbarControlValues();
        static_cast<QWidget*>(PanelGelToolsResults())->hide();
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->hide();
        QWidget* draw = static_cast<QWidget*>(PanelGelToolsDraw());
        draw->show();
        myBringToFront(draw, draw->parentWidget());
        TimerHighlight()->setEnabled(true);
        PBDrawMain();
        if (!self)
            return;
        const int view = iTempGelViewType;
        // Only 2, 4, 8 and 100 are applied again; with 1 or another value no view is set here.
        if (view > 1 && (view == 2 || view == 4 || view == 8 || view == 100))
            mnuGelSetMainImageViewMethod(view);
        GelMenuCheck();
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- distance tool

void formGel::ButtonDistanceCopy_ClickMethod()
{
    // The readings pass through a temporary one-row grid and leave it as tab-separated text. In
    // centimetres the row starts with the unit, then a tab and the x, y and z readings, and ends
    // with a carriage return.
    modGlobalMethods::guard(QStringLiteral("formGel: ButtonDistanceCopy_Click"), [&] {
        App::SetWaitCursor();
        ListBox* temp = GridGelDataTemp();
        // Going through 0 drops the row of an earlier copy before a new one is made.
        temp->setRowCount(0);
        temp->setRowCount(1);
        QString unit;
        // A setting other than 2 or 3 is labelled as pixels.
        switch (modSettingsGel::iGelDistanceUnit) {
        case 2: unit = QStringLiteral("inches (x,y,z)"); break;
        case 3: unit = QStringLiteral("cm (x,y,z)"); break;
        default: unit = QStringLiteral("pixels (x,y,z)"); break;
        }
        PanelGelToolsDistancex* panel = PanelGelToolsDistance();
        temp->setCell(0, 0, unit);
        // Copies the text as displayed, so the clipboard carries the labels' own rounding, and the
        // unit above has to be the one they were written in.
        temp->setCell(0, 1, panel->LabelDistanceXValue()->text());
        temp->setCell(0, 2, panel->LabelDistanceYValue()->text());
        temp->setCell(0, 3, panel->LabelDistanceZValue()->text());
        const QChar tab(9);
        QString text;
        for (int i = 0; i < temp->rowCount(); ++i)
            text += temp->cell(i, 0) + tab + temp->cell(i, 1) + tab + temp->cell(i, 2) + tab + temp->cell(i, 3) + CR;
        ui::responder().setClipboardText(text);
        temp->setListIndex(-1);
        App::SetArrowCursor();
    }, gelGuardOptions(this));
}
