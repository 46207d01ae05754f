// The graph editor's Least Squares command and its Adjust X Spacing command: both need the
// data sorted low to high on a low-to-high axis for as long as they run.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphDataList.h"
#include "graph/GraphMath.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "graph/formGraph_dataops.h"

using modGlobalMethods::MsgBox;
using namespace graphops;

namespace {

// Asks to sort low to high (and to switch a high-to-low axis for the run) and sorts on OK.
// False when the user cancelled or the sort brought identical x together; the direction the
// run started with is then back.
bool sortForOperation(formGraph* w, int mode, const QString& purpose)
{
    // The sort flag is read just below, so the status is brought up to date before anything is
    // decided.
    w->TestSortStatus();
    const int startDirection = modGraph::iGraphDirectionX;
    // Data already sorted on a low-to-high axis needs no question and no sort, and mode goes
    // unused. Either condition alone is not enough: sorted data on a high-to-low axis still goes
    // through the question.
    if (startDirection == 1 && w->iGraphSortXFlag == 1)
        return true;
    if (startDirection != 1) {
        modGeneral::iMessageButton = MsgBox(
            QStringLiteral("The X axis data must be sorted Low to High and the X Direction must be Low to High in order to ")
                + purpose + QStringLiteral(".") + CR + CR
                + QStringLiteral("Do you want to Sort the X data Low to High and temporarily switch the X Direction to Low "
                                 "to High?"),
            33, QStringLiteral("X Direction"));
    } else {
        modGeneral::iMessageButton = MsgBox(
            QStringLiteral("The X axis data are not currently sorted Low to High, and must be sorted Low to High in order "
                           "to ")
                + purpose + QStringLiteral(".") + CR + CR + QStringLiteral("Do you want to Sort the X data Low to High?"),
            33, QStringLiteral("Data Sorting"));
    }
    // Any answer but 1 leaves here before the sort, so the data and the direction are as the
    // caller had them.
    if (modGeneral::iMessageButton != 1)
        return false;
    // The sort can itself raise bIdenticalXFlag, which is why the flag is tested again here
    // although both callers test it before they ask. Only a run that began high to low is sorted
    // back; one that began low to high has no direction to undo.
    w->GSSortXData(1, mode);
    if (w->bIdenticalXFlag) {
        if (startDirection == 2)
            w->GSSortXData(2, 0);
        return false;
    }
    return true;
}

// Both cursor pictures are switched together, so a command that hides them for its drawing must
// call this again with true on its way out.
void setMarkers(formGraph* w, bool visible)
{
    w->PanelGraphMain()->PictureBoxGraphLC()->setVisible(visible);
    w->PanelGraphMain()->PictureBoxGraphRC()->setVisible(visible);
}

} // namespace

// ---------------------------------------------------------------- least squares

void formGraph::ButtonGraphLeast_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    // A cancel reported through the guard closes the whole graph window. The plain returns inside
    // the lambda leave only this command.
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphLeast_Click"), [&] {
        const QString kept = LabelGraphMessage()->text();
        // Taken before sortForOperation, which can change the direction. The helper keeps its own
        // copy and undoes its own failures; once it has returned true, going back to direction 2
        // is up to this method.
        const int startDirection = modGraph::iGraphDirectionX;
        auto restoreDirection = [&] {
            if (startDirection == 2)
                GSSortXData(2, 0);
        };
        // Identical x values are looked for before the user is asked to sort, so a data set that
        // fails the check ends the command without a question.
        GSDetermineSameX(2);
        if (bIdenticalXFlag)
            return;
        if (!sortForOperation(this, 2, QStringLiteral("fit a Least Squares")))
            return;
        OpenPage("GraphLeast");
        ShowPage(this);
        // A zero flag after the page means the fit was not wanted. The sort has already been done
        // by then, so the direction has to be put back before leaving.
        if (modGeneral::iMessageReturnFlag1 == 0) {
            restoreDirection();
            return;
        }
        // The clamp keeps model a valid index into names and within the formulas at the end. A
        // model has one coefficient more than its order, so model 2, the quadratic, needs m = 3
        // points with different x values.
        const int model = std::clamp(modGraph::iGraphLeastFit, 0, 2);
        const int m = model + 1;
        const graphmath::Fit fit = graphmath::LeastSquares(xs(), ys(), model);
        if (!fit.ok) {
            static const char* const names[] = {"an Average Value", "a 1st Order Polynomial", "a 2nd Order Polynomial"};
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("At least ") + myCStr(m).trimmed() + QStringLiteral(" data points with different X values are "
                                                                              "needed to fit ")
                    + QString::fromLatin1(names[model]) + QStringLiteral(" by Least Squares."),
                48, QStringLiteral("Least Squares"));
            restoreDirection();
            return;
        }

        // The extremes are determined again before use: they fill the four labels and also bound
        // the curve sampled below.
        GSDetermineMinMax(0);
        LabelGraphXMin()->setText(myCStr(sGraphXmin));
        LabelGraphXMax()->setText(myCStr(sGraphXmax));
        LabelGraphYMin()->setText(myCStr(sGraphYmin));
        LabelGraphYMax()->setText(myCStr(sGraphYmax));
        setMarkers(this, false);
        // The order builds the picture up: a new bitmap, the original points, then the fitted
        // curve over them.
        PBCreateGraphBitmap();
        LabelGraphMessage()->setText(QStringLiteral("Original Data.."));
        PBDrawGraphData();
        App::SetWaitCursor();
        LabelGraphMessage()->setText(QStringLiteral("Least Squares Data.."));

        // One sample per pixel column, its x read back through the axis, so a logarithmic
        // axis shows the curve as evenly as a linear one.
        const Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
        // The frame is taken off the width, so a canvas of 610 with a frame of 10 gives 600
        // samples. With no columns left the step is 0 instead of a division by zero, and the loop
        // does not run.
        const int columns = canvas->width() - iFrame2;
        modXY::sXStep = columns > 0 ? static_cast<float>(double(sGraphXmax - sGraphXmin) / columns) : 0.0f;
        // Scale types 3 and 4 are the ones with a logarithmic x axis. The sampling then runs
        // evenly in log(x): from 1 to 100 over 100 columns, j = 50 gives x = 10, where a linear
        // axis would give 50.5.
        const bool logX = modGraph::iGraphScaleType == 3 || modGraph::iGraphScaleType == 4;
        const double lo = logX ? std::log(double(sGraphXmin)) : double(sGraphXmin);
        const double hi = logX ? std::log(double(sGraphXmax)) : double(sGraphXmax);
        for (int j = 1; j <= columns; ++j) {
            const double t = lo + (hi - lo) * j / columns;
            const double x = logX ? std::exp(t) : t;
            // A logarithmic axis whose minimum is 0 makes lo minus infinity and t not a number; a
            // negative minimum makes lo not a number at once. Such samples are skipped and never
            // reach SpotOf.
            if (!std::isfinite(x))
                continue;
            DrawMarker(this, SpotOf(this, static_cast<float>(x), static_cast<float>(graphmath::FitValue(fit, x))), true);
        }
        ShowPicture(this);

        LabelGraphMessage()->setText(kept);
        App::SetArrowCursor();
        // The deviation line is added only when the fit has one; otherwise the message ends after
        // the coefficients.
        const QString tail = fit.hasDeviation
            ? CR + QString(CR) + QStringLiteral("Standard Deviation = ") + myCStr(static_cast<float>(fit.deviation))
            : QString();
        const QString a = QStringLiteral("a = ") + myCStr(static_cast<float>(fit.a));
        const QString b = QStringLiteral("b = ") + myCStr(static_cast<float>(fit.b));
        const QString c = QStringLiteral("c = ") + myCStr(static_cast<float>(fit.c));
        // All three coefficients are turned into text above, but only those in the chosen formula
        // are shown.
        if (model == 0)
            modGeneral::cMessage = QStringLiteral("f(x) = a") + CR + CR + a + tail;
        else if (model == 1)
            modGeneral::cMessage = QStringLiteral("f(x) = a + b(x)") + CR + CR + a + CR + b + tail;
        else
            modGeneral::cMessage = QStringLiteral("f(x) = a + b(x) + c(x^2)") + CR + CR + a + CR + b + CR + c + tail;
        modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 0, QStringLiteral("Least Squares"));
        setMarkers(this, true);
        // A high-to-low run ends with the sort back to direction 2. Otherwise the graph is redrawn
        // here, which the sort branch does not ask for itself.
        if (startDirection == 2) {
            GSSortXData(2, 0);
        } else {
            PBDrawGraphMain();
            GridGraphData()->setFocus();
        }
    }, opt);
}

// ---------------------------------------------------------------- even x spacing

void formGraph::mnuGraphAdjustMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphAdjust_Click"), [&] {
        const QString kept = LabelGraphMessage()->text();
        // The graph type is changed for one drawing below and then put back from this copy.
        const int savedType = modGraph::iGraphType;
        const int startDirection = modGraph::iGraphDirectionX;
        // Interpolation needs an interval: one point or none gives nothing to space.
        if (modXY::iXYNum < 2) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("At least 2 data points are needed to Adjust the X Spacing."), 48,
                QStringLiteral("Adjust X Values"));
            return;
        }
        GSDetermineSameX(1);
        if (bIdenticalXFlag)
            return;
        if (!sortForOperation(this, 1, QStringLiteral("Adjust the X Spacing")))
            return;

        // The extremes must be current before the page opens, since they fill its range labels,
        // the editable start and end, and the suggested step.
        GSDetermineMinMax(0);
        OpenPage("GraphAdjust");
        PanelGraphAdjustx* page = formXYMessages::instance()->PanelGraphAdjust();
        page->LabelGraphAdjust2()->setText(myCStr(sGraphXmin));
        page->TextBoxAdjust(1)->setText(myCStr(sGraphXmin));
        page->LabelGraphAdjust5()->setText(myCStr(sGraphXmax));
        page->TextBoxAdjust(2)->setText(myCStr(sGraphXmax));
        page->TextBoxAdjust(4)->setText(QStringLiteral("1000"));
        // The count is read back from the box so that the suggested step always agrees with it.
        // Both ends are points, so 1000 points span 999 steps: a range of 0 to 99.9 gives a step
        // of 0.1.
        const qint64 count = myCInt(page->TextBoxAdjust(4)->text());
        page->TextBoxAdjust(3)->setText(myCStr(double(sGraphXmax - sGraphXmin) / double(count - 1)));
        if (modGraph::iGraphInterpolation == 1 || modGraph::iGraphInterpolation == 2)
            page->RadioButtonGraphAdjust(modGraph::iGraphInterpolation)->setChecked(true);
        // The priority buttons follow the two interpolation buttons, so priority 1 or 2 selects
        // button 3 or 4. Other values leave the selection as the page has it.
        if (modGraph::iGraphPriority == 1 || modGraph::iGraphPriority == 2)
            page->RadioButtonGraphAdjust(modGraph::iGraphPriority + 2)->setChecked(true);
        page->ComboBoxGraphAdjust()->setCurrentIndex(modGraph::iGraphMessageRounding);
        // Exactly one of the two boxes can be edited: the step for priority 1, the count for any
        // other value.
        page->TextBoxAdjust(3)->setEnabled(modGraph::iGraphPriority == 1);
        page->TextBoxAdjust(4)->setEnabled(modGraph::iGraphPriority != 1);
        ShowPage(this);
        GraphMenuCheck();
        if (modGeneral::iMessageReturnFlag1 == 0) {
            if (startDirection == 2)
                GSSortXData(2, 0);
            return;
        }
        // The answers come from the modGraph values, not from the text boxes filled above.
        const double start = modGraph::sGraphMessageValueX1;
        const double step = modGraph::sGraphMessageValueStep;
        const int m = modGraph::iGraphMessageValueNum;
        // The old count is needed after iXYNum has been replaced by m, both to find the waiting
        // points and to clear the old ones.
        const int n = modXY::iXYNum;

        LabelGraphMessage()->setText(QStringLiteral("Drawing Original Data..."));
        // The original data is drawn as points whatever the user's graph type, which is restored
        // straight after the drawing.
        modGraph::iGraphType = 1;
        PBDrawGraphMain();
        modGraph::iGraphType = savedType;
        iGraphSkipFlag = 1;
        setMarkers(this, false);
        App::SetWaitCursor();
        LabelGraphMessage()->setText(modGraph::iGraphInterpolation == 1 ? QStringLiteral("Cubic Spline Fit Data...")
                                                                          : QStringLiteral("Linear Fit Data..."));
        // Interpolation 1 is the cubic spline and any other value is passed as 2, the linear fit,
        // in step with the message above.
        const graphmath::Points fresh = graphmath::Resample(xs(), ys(), start, step, m, modGraph::iGraphInterpolation == 1 ? 1 : 2,
                                                            modGraph::iGraphMessageRounding);
        // The new points wait above the data set, at n + 2 .. n + m + 1, until the answer; the
        // list shows them in place of the data.
        std::vector<QString> cells;
        const bool listed = iLocalExit != 1;
        if (listed)
            cells.reserve(static_cast<std::size_t>(m) * 3);
        for (int k = 1; k <= m; ++k) {
            // The arrays count from 1 and fresh from 0. With n = 10 and m = 3 the new points go to
            // 12, 13 and 14, so the original ten stay intact in case the answer is no.
            const int at = n + 1 + k;
            modXY::sXTT[at] = fresh.x[k - 1];
            modXY::sYTT[at] = fresh.y[k - 1];
            if (listed) {
                cells.push_back(myCStr(k));
                cells.push_back(myCStr(modXY::sXTT[at]));
                cells.push_back(myCStr(modXY::sYTT[at]));
            }
            DrawMarker(this, SpotOf(this, modXY::sXTT[at], modXY::sYTT[at]), true);
        }
        // When listed is false the cells are empty, so the list is emptied instead of filled.
        GridGraphData()->setCells(std::move(cells));
        ShowPicture(this);
        ClearSelectionGraph();
        App::SetArrowCursor();
        LabelGraphMessage()->setText(kept);
        modGeneral::iMessageButton =
            MsgBox(QStringLiteral("Replace original data with new data?"), 36, QStringLiteral("Replace Data"));
        // Any answer but 6 leaves iXYNum at n, so the waiting points stay outside the data set.
        if (modGeneral::iMessageButton == 6) {
            LabelGraphMessage()->setText(QStringLiteral("Replacing Data..."));
            // Copying upward is necessary when the blocks overlap. With n = 10 and m = 20, k = 12
            // writes slot 12, the source for k = 1, which has been read by then.
            for (int k = 1; k <= m; ++k) {
                modXY::sXTT[k] = modXY::sXTT[n + 1 + k];
                modXY::sYTT[k] = modXY::sYTT[n + 1 + k];
            }
            modXY::iXYNum = m;
            // Deleted points of the old data set have no place in the new one.
            GSResetUndo();
            modGeneral::bSavePrompt = true;
            for (int i = m + 1; i <= m + n; ++i) {
                modXY::sXTT[i] = 0;
                modXY::sYTT[i] = 0;
            }
        }
        // This follows the replacement so that the sort works on whichever data set was kept.
        if (startDirection == 2)
            GSSortXData(2, 0);
        iGraphSkipFlag = 0;
        LabelGraphMessage()->setText(kept);
        setMarkers(this, true);
        // The list still shows the new points even after a refusal, so it is refilled here along
        // with the range and the graph.
        if (startDirection != 2) {
            GSDetermineMinMax(0);
            PBDrawGraphMain();
            DrawGraphDataGrid();
        }
        GridGraphData()->setFocus();
    }, opt);
}
