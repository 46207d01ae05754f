// The graph editor's data checks, the sort by x and the area between the cursors.
#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphMapping.h"
#include "graph/GraphMath.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "graph/formGraph_dataops.h"
#include "menus/toolbarGraph.h"

using modGlobalMethods::MsgBox;
using namespace graphops;

// ---------------------------------------------------------------- shared helpers

namespace graphops {

// Tests the pixel held in iXP and iYP, so the caller has to set both first. The limits count as
// inside: with a canvas 500 wide and iFrame1 at 20, columns 20 to 480 pass.
bool MarkerVisible(const formGraph* w)
{
    const Canvas* c = w->PanelGraphMain()->PictureBoxGraphMain();
    const int W = c->width(), H = c->height(), f1 = w->iFrame1;
    return f1 <= w->iXP && w->iXP <= W - f1 && f1 <= w->iYP && w->iYP <= H - f1;
}

// True when either end passes, the start by MarkerVisible and the far end here. The far end's
// right and bottom limits use iFrame2 in place of iFrame1. A segment that crosses the picture with
// both ends outside gives false.
bool SegmentVisible(const formGraph* w)
{
    if (MarkerVisible(w))
        return true;
    const Canvas* c = w->PanelGraphMain()->PictureBoxGraphMain();
    const int W = c->width(), H = c->height(), f1 = w->iFrame1, f2 = w->iFrame2;
    return f1 <= w->iXP2 && w->iXP2 <= W - f2 && f1 <= w->iYP2 && w->iYP2 <= H - f2;
}

void OpenPage(const char* page)
{
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    formXYMessages::instance();
}

void ShowPage(formGraph* w)
{
    modGlobalMethods::ShowModalCentered(formXYMessages::instance(), w);
    App::DoEvents(-1);
}

namespace {
// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The result stays a double, so a
// position far off the canvas can be compared before anything is cast to int.
double pixel(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }
bool within(double v, double lo, double hi) { return std::isfinite(v) && lo <= v && v <= hi; }
} // namespace

Spot SpotOf(const formGraph* w, float x, float y)
{
    const graphmap::Plot p = w->PlotMapping();
    return {graphmap::ColumnF(p, x), graphmap::RowF(p, y)};
}

// Rounds the spot and tests it in double, which also drops spots that are not finite. iXP and iYP
// are then set because the point drawing takes its position from them, not from arguments.
void DrawMarker(formGraph* w, Spot s, bool highlight)
{
    const Canvas* c = w->PanelGraphMain()->PictureBoxGraphMain();
    const double px = pixel(s.x), py = pixel(s.y);
    if (!within(px, w->iFrame1, c->width() - w->iFrame1) || !within(py, w->iFrame1, c->height() - w->iFrame1))
        return;
    w->iXP = static_cast<int>(px);
    w->iYP = static_cast<int>(py);
    if (highlight)
        w->PBDrawGraphPointHighlight();
    else
        w->PBDrawGraphPoint();
}

// The two ends have different right and bottom limits, so a and b are not interchangeable near
// those edges. The rounded values serve the test alone; the line itself is drawn from the exact
// positions.
void DrawSegment(formGraph* w, Spot a, Spot b, bool highlight)
{
    const Canvas* c = w->PanelGraphMain()->PictureBoxGraphMain();
    const int W = c->width(), H = c->height(), f1 = w->iFrame1, f2 = w->iFrame2;
    const bool inA = within(pixel(a.x), f1, W - f1) && within(pixel(a.y), f1, H - f1);
    const bool inB = within(pixel(b.x), f1, W - f2) && within(pixel(b.y), f1, H - f2);
    if (inA || inB)
        w->PBDrawGraphLineF(a.x, a.y, b.x, b.y, highlight);
}

void DrawOriginalData(formGraph* w)
{
    w->PBCreateGraphBitmap();
    const int n = modXY::iXYNum;
    const int type = modGraph::iGraphType;
    // Each point's position is computed once and carried on as the start of the next segment. With
    // no points the empty Spot is never drawn, because the loop does not run.
    Spot here = n >= 1 ? SpotOf(w, modXY::sXTT[1], modXY::sYTT[1]) : Spot{};
    for (int i = 1; i <= n; ++i) {
        Spot next;
        // The last point has no successor, and reading i + 1 there would go past the data set.
        if (i < n) {
            next = SpotOf(w, modXY::sXTT[i + 1], modXY::sYTT[i + 1]);
            if (type == 2 || type == 3)
                DrawSegment(w, here, next, false);
        }
        // Type 1 draws markers, type 2 lines and type 3 both. Marker i comes after the segments on
        // both its sides, so lines do not cover it.
        if (type == 1 || type == 3)
            DrawMarker(w, here, false);
        here = next;
    }
}

void ShowPicture(formGraph* w) { w->ShowGraphPersist(); }

} // namespace graphops

// ---------------------------------------------------------------- checks

void formGraph::TestSortStatus() { iGraphSortXFlag = graphmath::SortStatus(xs()); }

// Walks through the adjacent pairs with equal x and asks about each until the user stops. Modes 1
// to 3 word the warning for a calculation that would divide by zero, and other modes give the
// general text. Afterwards bIdenticalXFlag tells whether a pair was found, and iIdenticalXFlag is
// 1 if the user stopped the warnings and 0 otherwise.
void formGraph::GSDetermineSameX(int mode)
{
    iIdenticalXFlag = 0;
    bIdenticalXFlag = false;
    const auto x = xs();
    // The search position counts from 0 and the data from 1: for x values 1, 2, 2, 2 the first hit
    // is 1, shown as X(2) and X(3). Searching on from at + 1 reports the overlapping pair X(3) and
    // X(4) as well.
    for (std::ptrdiff_t at = graphmath::FindIdenticalX(x); at >= 0; at = graphmath::FindIdenticalX(x, at + 1)) {
        const int i = static_cast<int>(at) + 1;
        iIdenticalXFlag = i;
        bIdenticalXFlag = true;
        const QString pair = QStringLiteral("X(") + myCStr(i).trimmed() + QStringLiteral(") = ") + myCStr(modXY::sXTT[i])
            + QStringLiteral("   and   ") + QStringLiteral("X(") + myCStr(i + 1).trimmed() + QStringLiteral(") = ")
            + myCStr(modXY::sXTT[i + 1]);
        QString text = QStringLiteral("Warning: 2 adjacent data points have identical X values.") + CR + CR;
        if (mode == 1 || mode == 2 || mode == 3) {
            static const char* const subject[] = {"X Spacing cannot be Adjusted",
                                                  "Least Squares values cannot be calculated",
                                                  "Derivative values cannot be calculated"};
            static const char* const action[] = {"Adjusting X Spacing.", "calculating a Least Squares.",
                                                 "calculating a Derivative."};
            text += QStringLiteral("The ") + QString::fromLatin1(subject[mode - 1])
                + QStringLiteral(" with adjacent identical X values (division by zero). These points must be deleted "
                                 "or modified before ")
                + QString::fromLatin1(action[mode - 1]) + CR + CR + pair + CR + CR
                + QStringLiteral("Continue identifying adjacent identical X values?");
        } else {
            text += QStringLiteral("Adjacent identical X values may present problems when Graphing or Modifying data.")
                + CR + CR + pair + CR + CR
                + QStringLiteral("Continue warning when adjacent identical X values are encountered?");
        }
        modGeneral::cMessage = text;
        modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 52, QStringLiteral("Identical X Values"));
        // A reply other than 6 ends the questions and leaves the flag at 1. GSDetermineMinMax runs
        // this check just while the flag is 0, so the warning then stays off there.
        if (modGeneral::iMessageButton != 6) {
            iIdenticalXFlag = 1;
            break;
        }
        iIdenticalXFlag = 0;
    }
}

void formGraph::GSDetermineMinMax(int mode)
{
    // Prepares what a redraw needs: the check for equal x values, the sort status, the extent of
    // both axes and the request to place the cursors again. Callers such as GSSortXData run it
    // before drawing.
    App::SetWaitCursor();
    if (iIdenticalXFlag == 0)
        GSDetermineSameX(mode);
    TestSortStatus();
    // A zero-width range is widened about its value, and no points give 0 to 1.
    const graphmath::Extent e = graphmath::DataExtent(xs(), ys());
    sGraphXmin = e.xmin;
    sGraphXmax = e.xmax;
    sGraphYmin = e.ymin;
    sGraphYmax = e.ymax;
    // For a reversed axis the minimum holds the larger value: x data from 2 to 10 with direction 2
    // give sGraphXmin 10 and sGraphXmax 2. Code that compares against the extent must take the
    // direction into account.
    if (modGraph::iGraphDirectionX == 2)
        std::swap(sGraphXmin, sGraphXmax);
    if (modGraph::iGraphDirectionY == 2)
        std::swap(sGraphYmin, sGraphYmax);
    // The next GSSetCursorLocations then places the cursors afresh for the new extent.
    iCursorResetFlag = 1;
    GraphMenuCheck();
    App::SetArrowCursor();
}

// ---------------------------------------------------------------- sort

void formGraph::GSSortXData(int direction, int mode)
{
    // The message text at the first sort of the run, put back after every sort.
    static bool remembered = false;
    static QString myString;
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSSortXData"), [&] {
        if (!remembered) {
            remembered = true;
            myString = LabelGraphMessage()->text();
        }
        if (direction == 0) {
            OpenPage("GraphSort");
            ShowPage(this);
            // Any other answer leaves the sort here, before data, direction or label text have
            // changed.
            if (modGeneral::iMessageReturnFlag1 != 1 && modGeneral::iMessageReturnFlag1 != 2)
                return;
        } else {
            // A direction given by the caller goes through the same variable as the user's answer,
            // so the code below has one source for both.
            modGeneral::iMessageReturnFlag1 = direction;
        }
        direction = modGeneral::iMessageReturnFlag1;
        App::SetWaitCursor();
        LabelGraphMessage()->setText(QStringLiteral("Please Wait... Sorting X Data"));
        // The spans look straight into the data arrays, so this reorders the data set itself.
        graphmath::SortPairs(xs(), ys(), direction == 2);
        // Has to be set before GSDetermineMinMax, which swaps the x extent according to it.
        modGraph::iGraphDirectionX = direction;
        GraphMenuCheck();
        LabelGraphMessage()->setText(myString);
        App::SetArrowCursor();
        modGeneral::bSavePrompt = true;
        GSDetermineMinMax(mode);
        // Drawing uses the extent just computed. The list is refilled after that, since the sort
        // has changed which values belong to which row.
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphSort_ClickMethod() { GSSortXData(0, 0); }

// ---------------------------------------------------------------- area

void formGraph::ButtonGraphArea_ClickMethod()
{
    // The message text at the first call of the run, put back on every leaving.
    static bool remembered = false;
    static QString myString;
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphArea_Click"), [&] {
        if (!remembered) {
            remembered = true;
            myString = LabelGraphMessage()->text();
        }
        PanelGraphMainx* plot = PanelGraphMain();
        QWidget* controls[] = {GridGraphData(), PanelGraphButtonsMain(), PanelGraphButtonsGrid(),
                               PanelGraphButtonsCursor(), plot->PictureBoxGraphMain()};
        // The command is its own way out: called again while the mode is on, it enables the
        // controls, restores the label and redraws the plot, which removes the hatching.
        if (iAreaFlag == 1) {
            for (QWidget* c : controls)
                c->setEnabled(true);
            GraphMenuOn();
            tbrGraph()->setEnabled(true);
            LabelGraphMessage()->setText(myString);
            iAreaFlag = 0;
            sTotalArea = 0;
            // Both markers were hidden on entry, and the blink timer does nothing until at least
            // one is visible again.
            plot->PictureBoxGraphLC()->setVisible(true);
            plot->PictureBoxGraphRC()->setVisible(true);
            PBDrawGraphMain();
            GridGraphData()->setFocus();
            return;
        }
        if (iAreaFlag != 0)
            return;
        // Refreshes iGraphSortXFlag before it is read; the value 3 means that the x data are in no
        // order.
        TestSortStatus();
        if (iGraphSortXFlag == 3) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("The X axis data are not currently sorted, which may result in difficulties "
                               "calculating the Area. The X Axis data can be sorted by selecting the Sort Data button.")
                    + CR + CR + QStringLiteral("Do you want to continue?"),
                36, QStringLiteral("Data Sorting"));
            if (modGeneral::iMessageButton == 7)
                return;
        }
        const int n = modXY::iXYNum;
        // Taken once, so that the check for equal x, the area and the hatching all use the same
        // two points.
        const int L = iLCP, R = iRCP;
        // Cursor points of equal x have no chord to measure from.
        if (L >= 1 && R <= n && L < R && modXY::sXTT[L] == modXY::sXTT[R]) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("The Left and Right Cursor points have the same X value, so there is no area between "
                               "them.")
                    + CR + CR + QStringLiteral("Move a cursor to a point with a different X value."),
                48, QStringLiteral("Area"));
            return;
        }
        for (QWidget* c : controls)
            c->setEnabled(false);
        GraphMenuOff();
        tbrGraph()->setEnabled(false);
        LabelGraphMessage()->setText(QStringLiteral("Calculating Area") + CR + QStringLiteral("(Press Esc to Exit Area Mode)"));
        // From here on GridGraphData_Change ignores list selections, so the cursors stay on the
        // points being measured.
        iAreaFlag = 1;
        GridGraphData()->setFocus();
        App::SetWaitCursor();
        plot->PictureBoxGraphLC()->setVisible(false);
        plot->PictureBoxGraphRC()->setVisible(false);

        // Cursors outside the data set, on the same point or in reverse order give an area of 0
        // and no hatching, but the mode is still entered.
        const bool valid = L >= 1 && R <= n && L < R;
        // Cursor indices count from 1 and the spans from 0: cursors 3 and 7 become 2 and 6.
        const double area = valid ? graphmath::AreaToChord(xs(), ys(), L - 1, R - 1) : 0.0;
        // With X direction 2 the sign is turned over, so a computed 12.5 is stored and shown as
        // -12.5.
        sTotalArea = static_cast<float>(modGraph::iGraphDirectionX == 2 ? -area : area);
        LabelGraphMessage()->setText(QStringLiteral("Area: ") + myCStr(sTotalArea) + CR + CR
                                     + QStringLiteral("Press Space Bar to Store Area") + CR
                                     + QStringLiteral("Value in Temporary File") + CR
                                     + QStringLiteral("(Press Esc to Exit Area Mode)"));

        // Hatching: a vertical stroke from each point down or up to the chord.
        const Canvas* canvas = plot->PictureBoxGraphMain();
        const int H = canvas->height();
        // valid is part of the loop condition because L and R may lie outside the data arrays when
        // it is false.
        for (int j = L; valid && j <= R; ++j) {
            const float bj = graphmath::ChordHeight(xs(), ys(), L - 1, R - 1, modXY::sXTT[j]);
            iXP = iXP2 = GSGetXP(modXY::sXTT[j]);
            iYP = GSGetYP(modXY::sYTT[j]);
            iYP2 = GSGetYP(bj);
            // Cuts both ends of the stroke to the frame, so a point above or below it still gets
            // the visible part. With a canvas 400 high and iFrame1 at 25, row 430 becomes 375 and
            // row -10 becomes 25. Columns are not cut, so SegmentVisible still drops strokes left
            // or right of the frame.
            for (int* row : {&iYP, &iYP2}) {
                if (*row > H - iFrame1)
                    *row = H - iFrame1;
                if (*row < iFrame1)
                    *row = iFrame1;
            }
            if (SegmentVisible(this))
                PBDrawGraphLineHighlight();
            // Computed again because the loop above may have cut iYP to the frame. The marker
            // belongs at the point's true position, and a point outside the frame gets none.
            iXP = GSGetXP(modXY::sXTT[j]);
            iYP = GSGetYP(modXY::sYTT[j]);
            if (MarkerVisible(this))
                PBDrawGraphPoint();
        }
        ShowPicture(this);
        App::SetArrowCursor();
    }, opt);
}
