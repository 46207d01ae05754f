// The graph editor's Smooth and Derivative command: the coefficient table, the
// Savitzky-Golay convolutions, the plain slopes, and the preview of the new data.
#include <QFile>
#include <algorithm>
#include <QLabel>
#include <cmath>

#include "common/App.h"
#include "common/Errors.h"
#include "common/WholeFile.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphMath.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/PanelGraphSmoothDerivx.h"
#include "graph/formGraph.h"
#include "graph/formGraph_dataops.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

using modGlobalMethods::MsgBox;
using namespace graphops;

namespace {

// Any text other than "Smooth" counts as the derivative, so titles, kernel and messages all depend
// on ButtonGraphSmooth_ClickMethod having set the choice first.
bool isSmooth() { return modGraph::cSmoothChoice == QLatin1String("Smooth"); }

QString commandTitle() { return isSmooth() ? QStringLiteral("Smooth Data") : QStringLiteral("Derivative Data"); }

// Repacks the form's coefficient fields into the table type that graphmath works with. Rows and
// columns count from 1, as in the fields. It reads no file, so GSLoadSavitData must have succeeded
// before.
graphmath::SavitTable loadedTable(const formGraph* w)
{
    graphmath::SavitTable t;
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 11; ++c)
            t.weight[r][c] = w->iSmoothingConstant[r][c];
    for (int c = 1; c <= 11; ++c)
        t.divisor[c] = w->iSmoothingSum[c];
    // Travels with the weights so that the command can refuse a damaged table before computing
    // with it.
    t.wellFormed = w->bSmoothTableWellFormed;
    return t;
}

graphmath::Kernel chosenKernel()
{
    // Derivative type 4 takes the second derivative and the other types the first. Type 1 normally
    // goes to the plain slopes and needs no kernel.
    if (isSmooth())
        return graphmath::Kernel::Smooth;
    return modGraph::iGraphDerivativeType == 4 ? graphmath::Kernel::SecondDerivative
                                               : graphmath::Kernel::FirstDerivative;
}

// Computes nothing itself: shows fresh over the data, asks, and on Yes makes fresh the data set.
void previewAndReplace(formGraph* w, const graphmath::Points& fresh)
{
    // The message label is borrowed for the captions below and gets this text back before the
    // question is asked.
    const QString kept = w->LabelGraphMessage()->text();
    App::SetWaitCursor();
    // Starts from the present Y range, so an empty result leaves it unchanged.
    float lo = w->sGraphYmin, hi = w->sGraphYmax;
    if (!fresh.y.empty())
        graphmath::ValueRange(fresh.y, lo, hi);
    // The range is set from the new values before the original data are drawn, so both sets appear
    // on the same scale. It is not put back here; the command calls GSDetermineMinMax after the
    // preview, whatever the answer.
    w->sGraphYmin = lo;
    w->sGraphYmax = hi;
    graphmath::WidenZeroRange(w->sGraphXmin, w->sGraphXmax);
    w->LabelGraphYMin()->setText(w->myCStr(w->sGraphYmin));
    w->LabelGraphYMax()->setText(w->myCStr(w->sGraphYmax));

    w->LabelGraphMessage()->setText(QStringLiteral("Original Data..."));
    DrawOriginalData(w);

    w->LabelGraphMessage()->setText(isSmooth() ? QStringLiteral("Smoothed Data...") : QStringLiteral("Derivative Data..."));
    const int type = modGraph::iGraphType;
    Spot previous;
    // Draws the new points over the old picture in highlight form. The first point has no
    // predecessor, hence the k > 0 test, and each segment goes down before the marker of its newer
    // end.
    for (std::size_t k = 0; k < fresh.y.size(); ++k) {
        const Spot here = SpotOf(w, fresh.x[k], fresh.y[k]);
        if (k > 0 && (type == 2 || type == 3))
            DrawSegment(w, here, previous, true);
        if (type == 1 || type == 3)
            DrawMarker(w, here, true);
        previous = here;
    }
    ShowPicture(w);
    App::SetArrowCursor();
    w->LabelGraphMessage()->setText(kept);

    modGeneral::iMessageButton =
        MsgBox(QStringLiteral("Replace Original data with ") + (isSmooth() ? QStringLiteral("Smoothed") : QStringLiteral("Derivative"))
                   + QStringLiteral(" data?"),
               36, QStringLiteral("Replace Data"));
    // Up to this point the data arrays are untouched, so any answer other than 6 leaves the data
    // set as it was.
    if (modGeneral::iMessageButton != 6)
        return;
    App::SetWaitCursor();
    // The new points count from 0 and the data arrays from 1, so fresh.x[0] goes to sXTT[1].
    // Overwriting in place is possible because fresh holds its own complete values.
    const int m = static_cast<int>(fresh.y.size());
    for (int k = 0; k < m; ++k) {
        modXY::sXTT[k + 1] = fresh.x[k];
        modXY::sYTT[k + 1] = fresh.y[k];
    }
    ShowPicture(w);
    // When the result is shorter than the old data, the old tail stays in the arrays and this
    // count is what cuts it off.
    modXY::iXYNum = m;
    // Deleted points of the old data set have no place in the new one.
    w->GSResetUndo();
    // The data set now differs from what was there before, so the save prompt is requested.
    modGeneral::bSavePrompt = true;
}

// New values that are not numbers are never offered in place of the data.
bool allFinite(const graphmath::Points& p)
{
    // Checks the y values alone; an empty result passes.
    for (float v : p.y)
        if (!std::isfinite(v))
            return false;
    return true;
}

void refuseNotFinite()
{
    // Reports the refusal and leaves the data alone; the callers return right after it without a
    // preview.
    modGeneral::iMessageButton = MsgBox(
        QStringLiteral("The ") + (isSmooth() ? QStringLiteral("Smoothed") : QStringLiteral("Derivative"))
            + QStringLiteral(" values cannot be calculated for these data (division by zero).") + CR + CR
            + QStringLiteral("The data have not been changed."),
        48, commandTitle());
}

// The convolution of the loaded column over the data set, each value at its centre's x.
graphmath::Points convolved(const formGraph* w)
{
    // The stored choice counts from 0, like the combo box, while table columns count from 1, so
    // choice 0 uses column 1. HalfWidthOf takes the unshifted choice.
    const int column = modGraph::iGraphSmoothNumber + 1;
    const int h = graphmath::HalfWidthOf(modGraph::iGraphSmoothNumber);
    graphmath::Points p;
    p.y = graphmath::Convolve(xs(), ys(), loadedTable(w), column, chosenKernel());
    p.x.reserve(p.y.size());
    // Result k belongs to the centre of its window. With a half width of 2, result 0 comes from
    // points 1 to 5 and takes the x of point 0 + 1 + 2 = 3. The first h points therefore have no
    // new value.
    for (std::size_t k = 0; k < p.y.size(); ++k)
        p.x.push_back(modXY::sXTT[static_cast<int>(k) + 1 + h]);
    return p;
}

} // namespace

// ---------------------------------------------------------------- coefficient file

bool formGraph::GSLoadSavitData()
{
    // Reads the one table that starts iSmoothRecordNumber lines into the file, so the command must
    // set that number first. The guard's result tells the caller whether the fields may be used.
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    return modGlobalMethods::guard(QStringLiteral("formGraph: GSLoadSavitData"), [&] {
        const QString path = modSettingsGeneralOperating::ApplicationFolderItemMain
            + QStringLiteral("/Application Data/Plxsavit.txt");
        // With an empty folder the path would begin at the file system root, so the load stops
        // before anything is opened.
        if (modSettingsGeneralOperating::ApplicationFolderItemMain.isEmpty())
            throw zerr::NilObjectException("no application folder");
        // Only a regular file, and of it only the lines up to the end of the chosen table.
        QFile file;
        // The reason found by OpenRegular is carried in the exception, so the guard around this
        // body receives it.
        if (QString why; !wholefile::OpenRegular(path, file, wholefile::kMaxDataFileBytes, &why))
            throw zerr::IOException(why.toStdString());
        const QList<QByteArray> lines =
            wholefile::ReadLines(file, std::max(iSmoothRecordNumber, 0), graphmath::kSavitTableLines);
        // A read that broke off would otherwise look like a short table.
        if (file.error() != QFileDevice::NoError)
            throw zerr::IOException(file.errorString().toStdString());
        file.close();
        const graphmath::SavitTable t = graphmath::ParseSavitTable(lines, 0);
        // The fields are filled after opening, reading and parsing are done, so an earlier failure
        // leaves the previous table whole.
        for (int r = 1; r <= 13; ++r)
            for (int c = 1; c <= 11; ++c)
                iSmoothingConstant[r][c] = static_cast<int>(t.weight[r][c]);
        for (int c = 1; c <= 11; ++c)
            iSmoothingSum[c] = static_cast<int>(t.divisor[c]);
        bSmoothTableWellFormed = t.wellFormed;
    }, opt);
}

// ---------------------------------------------------------------- the command

void formGraph::ButtonGraphSmooth_ClickMethod(QObject* clicked)
{
    // Runs the whole command: checks the data, asks for the method, loads its table, previews the
    // result and redraws. A click from an unknown sender keeps the previous choice of Smooth or
    // Derivative.
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphSmooth_Click"), [&] {
        const QString kept = LabelGraphMessage()->text();
        PanelGraphButtonsMainx* strip = PanelGraphButtonsMain();
        if (clicked == strip->ButtonGraphSmooth() || clicked == strip->LabelGraphSmooth())
            modGraph::cSmoothChoice = QStringLiteral("Smooth");
        else if (clicked == strip->ButtonGraphDerivative() || clicked == strip->LabelGraphDerivative())
            modGraph::cSmoothChoice = QStringLiteral("Derivative");
        iSmoothRecordNumber = 0;
        const bool smooth = isSmooth();

        // The smallest window takes 5 points, the plain slopes 2: fewer leave no new point.
        const int least = smooth ? 5 : 2;
        // Refused before the options page opens, so no setting changes for data that are too few.
        if (modXY::iXYNum < least) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("At least ") + myCStr(least).trimmed()
                    + (smooth ? QStringLiteral(" data points are needed to Smooth the Data.")
                              : QStringLiteral(" data points are needed to calculate a Derivative.")),
                48, commandTitle());
            return;
        }
        if (smooth) {
            TestSortStatus();
            // Flag 3 means unsorted X values. That is a question and not a refusal: answer 7 stops
            // the command, another lets it go on.
            if (iGraphSortXFlag == 3) {
                modGeneral::iMessageButton = MsgBox(
                    QStringLiteral("The X axis data are not currently sorted, which may result in difficulties Smoothing "
                                   "the Data. The X Axis data can be sorted by selecting the Sort Data button.")
                        + CR + CR + QStringLiteral("Do you want to continue without sorting?"),
                    36, QStringLiteral("Data Sorting"));
                if (modGeneral::iMessageButton == 7)
                    return;
            }
        } else {
            // Scale types 2 and 4 are the ones with a logarithmic Y axis (semi-log with linear X,
            // and log-log).
            if (modGraph::iGraphScaleType == 2 || modGraph::iGraphScaleType == 4) {
                modGeneral::iMessageButton = MsgBox(QStringLiteral("Unable to calculate Derivative on Log Y Scale."), 16,
                                                    QStringLiteral("Derivative Data"));
                return;
            }
            // Refreshes bIdenticalXFlag, so it has to run directly before the flag is read. Equal
            // X values end the command because a slope divides by their difference.
            GSDetermineSameX(3);
            if (bIdenticalXFlag)
                return;
            TestSortStatus();
            if (iGraphSortXFlag == 3) {
                modGeneral::iMessageButton = MsgBox(
                    QStringLiteral("The X axis data are not currently sorted, which may result in difficulties "
                                   "calculating the Derivative. The X Axis data can be sorted by selecting the Sort Data "
                                   "button.")
                        + CR + CR + QStringLiteral("Do you want to continue without sorting?"),
                    36, QStringLiteral("Data Sorting"));
                if (modGeneral::iMessageButton == 7)
                    return;
            }
        }

        // The page is opened first, then preset with the last choices, and shown last, so the user
        // sees it already filled in.
        OpenPage("GraphSmoothDeriv");
        PanelGraphSmoothDerivx* page = formXYMessages::instance()->PanelGraphSmoothDeriv();
        page->ComboBoxGraphSmoothDeriv()->setCurrentIndex(modGraph::iGraphSmoothNumber);
        // Buttons 1 to 3 are the smoothing methods and 4 to 7 the derivative types, hence the + 3
        // below: type 4 checks button 7. A stored value outside its range checks nothing.
        if (modGraph::iGraphSmoothType >= 1 && modGraph::iGraphSmoothType <= 3)
            page->RadioButtonGraphSmoothDeriv(modGraph::iGraphSmoothType)->setChecked(true);
        if (modGraph::iGraphDerivativeType >= 1 && modGraph::iGraphDerivativeType <= 4)
            page->RadioButtonGraphSmoothDeriv(modGraph::iGraphDerivativeType + 3)->setChecked(true);
        (smooth ? page->GroupBoxGraphSmoothDeriv2() : page->GroupBoxGraphSmoothDeriv1())->setEnabled(false);
        ShowPage(this);
        GraphMenuCheck();
        // A flag of 0 ends the command here, before the cursors are hidden, so nothing needs
        // restoring.
        if (modGeneral::iMessageReturnFlag1 == 0)
            return;

        PanelGraphMainx* plot = PanelGraphMain();
        // The cursors are hidden so that they do not cover the preview; they come back near the
        // end, after the methods have returned.
        plot->PictureBoxGraphLC()->setVisible(false);
        plot->PictureBoxGraphRC()->setVisible(false);
        const int method = smooth ? modGraph::iGraphSmoothType : modGraph::iGraphDerivativeType;
        static const int smoothTables[] = {0, 1, 2, 3};
        static const int derivativeTables[] = {0, 1, 4, 5, 6};
        // Entry 0 of both arrays is a filler, since methods count from 1, and the clamp keeps an
        // odd stored value inside the array. Derivative type 2 gives table 4, type 3 gives 5 and
        // type 4 gives 6.
        const int table = smooth ? smoothTables[std::clamp(method, 1, 3)] : derivativeTables[std::clamp(method, 1, 4)];
        // Tables 4 and 5, used by derivative types 2 and 3, are the non-symmetric ones.
        bSmoothSymmetric = !(table == 4 || table == 5);
        // Tables lie one after another in the file, so table 4 starts after the lines of three
        // tables.
        iSmoothRecordNumber = graphmath::kSavitTableLines * (table - 1);

        const bool plainSlopes = !smooth && modGraph::iGraphDerivativeType == 1;
        const bool loaded = GSLoadSavitData();
        // The plain slopes use no coefficients, so they run whatever the load returned. For the
        // other methods a failed load skips the calculation.
        if (plainSlopes) {
            GSSmoothStandardDerivative();
        } else if (loaded) {
            const graphmath::SavitTable t = loadedTable(this);
            // Both the table as a whole and the chosen column are checked before convolving,
            // because a bad weight or divisor could yield finite but wrong values that allFinite
            // would let through.
            if (!t.wellFormed || !graphmath::SavitColumnValid(t, modGraph::iGraphSmoothNumber + 1, chosenKernel())) {
                modGeneral::iMessageButton = MsgBox(
                    QStringLiteral("The smoothing coefficient file \"Plxsavit.txt\" is damaged: it holds no valid "
                                   "weights for the chosen method and number of points.")
                        + CR + CR + QStringLiteral("The data have not been changed."),
                    16, commandTitle());
            } else if (bSmoothSymmetric) {
                GSSmoothSymmetric();
            } else {
                GSSmoothNonSymmetric();
            }
        }

        // This part runs after a replacement, a "no" and a refusal alike. The range is determined
        // again from the current data and the plot redrawn, which also wipes the preview.
        LabelGraphMessage()->setText(kept);
        plot->PictureBoxGraphLC()->setVisible(true);
        plot->PictureBoxGraphRC()->setVisible(true);
        GSDetermineMinMax(0);
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

// ---------------------------------------------------------------- the three methods

namespace {
// Both windows of the table run the same convolution; only their error location differs.
void smoothAndOffer(formGraph* w, const char* location)
{
    // Has its own guard inside the command's, so an error here is reported under the given
    // location.
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [w] { w->CloseFormGraph(); };
    modGlobalMethods::guard(QString::fromLatin1(location), [&] {
        App::SetWaitCursor();
        // The full result is computed before anything is drawn or changed, so a refusal leaves no
        // trace on the plot.
        const graphmath::Points fresh = convolved(w);
        App::SetArrowCursor();
        if (!allFinite(fresh)) {
            refuseNotFinite();
            return;
        }
        previewAndReplace(w, fresh);
    }, opt);
}
} // namespace

void formGraph::GSSmoothSymmetric() { smoothAndOffer(this, "formGraph: GSSmoothSymmetric"); }

void formGraph::GSSmoothNonSymmetric() { smoothAndOffer(this, "formGraph: GSSmoothNonSymmetric"); }

void formGraph::GSSmoothStandardDerivative()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSSmoothStandardDerivative"), [&] {
        // A result of 0 or more means a pair of neighbours with equal X was found. Points (1, 2)
        // and (1, 5) would need 3 divided by 0, so the method stops before calculating.
        if (graphmath::FindIdenticalX(xs()) >= 0) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("Warning: 2 adjacent data points have identical X values.") + CR + CR
                    + QStringLiteral("The Derivative values cannot be calculated with adjacent identical X values."),
                48, QStringLiteral("Identical X Values"));
            return;
        }
        App::SetWaitCursor();
        // Works from the data alone, without the coefficient table; the finite check below still
        // catches slopes that overflow.
        const graphmath::Points fresh = graphmath::StandardDerivative(xs(), ys());
        App::SetArrowCursor();
        if (!allFinite(fresh)) {
            refuseNotFinite();
            return;
        }
        previewAndReplace(this, fresh);
    }, opt);
}
