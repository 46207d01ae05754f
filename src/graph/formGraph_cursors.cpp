// formGraph: the two graphic cursors (placement, markers, activation, blink), their three
// movers (keys and arrows, clicks, the data list), the data list's refill and the mouse on
// the plot. Markers are controls over the canvas: no cursor work redraws the plot.
#include <QAction>
#include <cmath>
#include <vector>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "graph/GraphDataList.h"
#include "graph/GraphPlotRules.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "menus/MenuTree.h"
#include "resources/Pictures.h"

using modGlobalMethods::MsgBox;

namespace {
// Gives the graphrules functions a copy of the four cursor indices to work on. Nothing they change
// reaches the window until storeCursors runs, and GridGraphData_Change relies on this: after a
// refused move it returns without storing.
graphrules::Cursors cursorsOf(const formGraph* w) { return {w->iLCP, w->iRCP, w->iLCPP, w->iRCPP}; }
void storeCursors(formGraph* w, const graphrules::Cursors& c)
{
    w->iLCP = c.lcp;
    w->iRCP = c.rcp;
    w->iLCPP = c.lcpp;
    w->iRCPP = c.rcpp;
}

void showCrossing(formGraph* w, const char* title)
{
    // The message text depends on iGraphSortXFlag, so the flag is refreshed from the present data
    // first.
    w->TestSortStatus();
    modGeneral::cMessage =
        graphrules::CrossingMessage(modGraph::iGraphCursor, modGraph::iGraphDirectionX, w->iGraphSortXFlag);
    modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 64, QString::fromLatin1(title));
}

// Runs the full activation again for the cursor that is already current. It brings marker, list
// row, menu and buttons into step after a move. With iGraphCursor at neither 1 nor 2 it does
// nothing.
void activate(formGraph* w)
{
    if (modGraph::iGraphCursor == 1)
        w->PBLCOn();
    if (modGraph::iGraphCursor == 2)
        w->PBRCOn();
}
} // namespace

// ---------------------------------------------------------------- activation

namespace {
void cursorOn(formGraph* w, int which)
{
    PanelGraphMainx* plot = w->PanelGraphMain();
    Rectangle* lc = plot->PictureBoxGraphLC();
    Rectangle* rc = plot->PictureBoxGraphRC();
    // With both markers hidden the blink timer returns at once, so both are shown here and
    // blinking can go on.
    if (w->iFormGraphShown == 1 && lc->isHidden() && rc->isHidden()) {
        lc->show();
        rc->show();
    }
    // Held at 1 while the list row is selected. GridGraphData_Change returns on this flag and so
    // does not take the program's own selection for a move by the user.
    w->iGraphSkipFlag = 1;
    modGraph::iGraphCursor = which;
    (which == 1 ? lc : rc)->show();
    const int index = which == 1 ? w->iLCP : w->iRCP;
    GraphDataList* grid = w->GridGraphData();
    // Cursor indices count from 1 and list rows from 0: cursor 5 selects row 4. No row is selected
    // while the list holds a different number of rows than there are points, or while the index is
    // outside 1 to iXYNum.
    if (grid->rowCount() == modXY::iXYNum && index >= 1 && index <= modXY::iXYNum)
        grid->setListIndex(index - 1);
    w->iGraphSkipFlag = 0;
    QAction* mine = which == 1 ? w->mnusubGraphCursorLC() : w->mnusubGraphCursorRC();
    QAction* other = which == 1 ? w->mnusubGraphCursorRC() : w->mnusubGraphCursorLC();
    // The check mark stands for the state of both menu items and both buttons. When it is already
    // set they are left alone, so the repeated calls after cursor moves change just the marker and
    // the list row.
    if (mine->isChecked())
        return;
    SetChecked(mine, true);
    SetChecked(other, false);
    PanelGraphButtonsCursorx* buttons = w->PanelGraphButtonsCursor();
    buttons->ButtonGraphLC()->setBackdrop(which == 1 ? Pictures::btnGraphLCOn() : Pictures::btnGraphLCOff());
    buttons->ButtonGraphRC()->setBackdrop(which == 2 ? Pictures::btnGraphRCOn() : Pictures::btnGraphRCOff());
}
} // namespace

void formGraph::PBLCOn() { cursorOn(this, 1); }
void formGraph::PBRCOn() { cursorOn(this, 2); }

void formGraph::mnuGraphCursorLC_ClickMethod()
{
    PBLCOn();
    GridGraphData()->setFocus();
}

void formGraph::mnuGraphCursorRC_ClickMethod()
{
    PBRCOn();
    GridGraphData()->setFocus();
}

// ---------------------------------------------------------------- placement and markers

void formGraph::GSSetCursorLocations()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSSetCursorLocations()"), [&] {
        graphrules::Cursors c = cursorsOf(this);
        // GSDetermineMinMax, among others, sets this request when the extent changes. It is served
        // once: the flag is cleared below, after the new positions are stored.
        const bool reset = iCursorResetFlag == 1;
        graphrules::PlaceCursors(&modXY::sXTT[0], modXY::iXYNum, sGraphXmin, sGraphXmax, reset, c);
        storeCursors(this, c);
        if (reset)
            iCursorResetFlag = 0;
    }, opt);
}

void formGraph::PBDrawCursor()
{
    // Moves the marker of the active cursor and leaves the other where it is. An index outside 1
    // to iXYNum, or a point outside the frame, also leaves the marker at its old place.
    const graphmap::Plot p = PlotMapping();
    auto place = [&](Rectangle* marker, int index) {
        if (index < 1 || index > modXY::iXYNum)
            return;
        // In double: a point mapped far off the picture never lands on the margin.
        const double cx = std::round(graphmap::ColumnF(p, modXY::sXTT[index]));
        const double cy = std::round(graphmap::RowF(p, modXY::sYTT[index]));
        // Written as a negated "inside" test because a NaN coordinate fails every comparison and
        // so ends here too. With a picture 600 wide and iFrame1 at 30, columns 30 to 570 pass.
        if (!(cx >= iFrame1 && cx <= p.width - iFrame1 && cy >= iFrame1 && cy <= p.height - iFrame1))
            return;
        // The cast comes after the range test, so the value is sure to fit an int. iXP and iYP are
        // shared with the point drawing and MarkerVisible, and they keep their old values when the
        // test fails.
        iXP = static_cast<int>(cx);
        iYP = static_cast<int>(cy);
        // The marker's lower left corner sits on the point: a marker 20 high for a point at row
        // 150 gets its top at row 130.
        marker->move(iXP, iYP - marker->height());
        marker->update();
    };
    PanelGraphMainx* plot = PanelGraphMain();
    if (modGraph::iGraphCursor == 1)
        place(plot->PictureBoxGraphLC(), iLCP);
    if (modGraph::iGraphCursor == 2)
        place(plot->PictureBoxGraphRC(), iRCP);
}

// ---------------------------------------------------------------- timers

void formGraph::TimerCursorGraph_Action()
{
    PanelGraphMainx* plot = PanelGraphMain();
    Rectangle* lc = plot->PictureBoxGraphLC();
    Rectangle* rc = plot->PictureBoxGraphRC();
    // Area mode hides both markers, and the blink must not bring them back while it lasts.
    if (lc->isHidden() && rc->isHidden())
        return;
    // The active marker changes state at each tick and the other is forced visible. A marker that
    // was hidden in mid-blink when the user switched cursors therefore comes back at the next
    // tick.
    if (modGraph::iGraphCursor == 1) {
        lc->setVisible(lc->isHidden());
        rc->show();
    }
    if (modGraph::iGraphCursor == 2) {
        rc->setVisible(rc->isHidden());
        lc->show();
    }
}

// A closing window is never brought to the front over the window it returns to.
void formGraph::TimerSkipGraph_Action()
{
    if (!Closing())
        activate(this);
}

// ---------------------------------------------------------------- movers

void formGraph::PBMoveCursorKeyboard()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBMoveCursorKeyboard"), [&] {
        graphrules::Cursors c = cursorsOf(this);
        const graphrules::Move m = graphrules::KeyboardMove(c, modXY::iXYNum, modGraph::iGraphCursor, iCursorMove);
        // Stored before the result is looked at, so what KeyboardMove leaves in the copy becomes
        // the window's state even when it reports a crossing.
        storeCursors(this, c);
        if (m == graphrules::Move::Crossing) {
            showCrossing(this, "Graphic Cursors");
            return;
        }
        if (m == graphrules::Move::Moved) {
            // The marker is placed first, then activate makes sure it is shown and selects the
            // matching list row.
            PBDrawCursor();
            activate(this);
        }
    }, opt);
}

void formGraph::PBMoveCursorMouse(int x)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBMoveCursorMouse"), [&] {
        const graphmap::Plot p = PlotMapping();
        // The click's column alone decides the move: it is turned into an x value, and the row of
        // the click plays no part. MouseMove is also told whether the x scale is logarithmic.
        const float s = graphmap::ValueAtColumn(p, x);
        graphrules::Cursors c = cursorsOf(this);
        const graphrules::Move m =
            graphrules::MouseMove(&modXY::sXTT[0], modXY::iXYNum, c, modGraph::iGraphCursor, s, graphmap::LogX(p.scaleType));
        storeCursors(this, c);
        if (m == graphrules::Move::Crossing) {
            showCrossing(this, "Graphic Cursors (Mouse)");
            return;
        }
        if (m == graphrules::Move::Moved) {
            PBDrawCursor();
            activate(this);
        }
    }, opt);
}

void formGraph::GridGraphData_Change()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GridGraphData_CellEnter"), [&] {
        // Three kinds of selection are no cursor move: one made by the program itself, one made in
        // area mode, and one that arrives while the window closes.
        if (iGraphSkipFlag == 1 || iAreaFlag == 1 || Closing())
            return;
        const int t = GridGraphData()->listIndex() + 1;
        graphrules::Cursors c = cursorsOf(this);
        const graphrules::Move m = graphrules::ListMove(c, modGraph::iGraphCursor, t);
        if (m == graphrules::Move::Crossing || m == graphrules::Move::Edge) {
            if (m == graphrules::Move::Crossing) {
                showCrossing(this, "Graphic Cursors (Grid)");
            } else {
                modGeneral::cMessage = graphrules::EdgeMessage(modGraph::iGraphCursor);
                modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 64, QStringLiteral("Graphic Cursors (Grid)"));
            }
            // The list still has the refused row selected, while the cursor indices are unchanged.
            // TimerSkipGraph_Action activates the current cursor again, which selects its own row.
            TimerSkipGraph()->setMode(1);
            return;
        }
        storeCursors(this, c);
        if (m == graphrules::Move::Moved)
            PBDrawCursor();
    }, opt);
}

// ---------------------------------------------------------------- data list

void formGraph::DrawGraphDataGrid()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: DrawGraphDataGrid"), [&] {
        GraphDataList* grid = GridGraphData();
        // Covers the emptying and the refill, so that selection changes they cause are not read as
        // cursor moves.
        iGraphSkipFlag = 1;
        const int n = modXY::iXYNum;
        if (n == 0) {
            grid->setCells({});
            iGraphSkipFlag = 0;
            return;
        }
        App::SetWaitCursor();
        grid->setCells({});
        std::vector<QString> cells;
        // Two cells per point, x before y: point 3 fills cells 4 and 5. The count is widened
        // before it is doubled.
        cells.reserve(static_cast<size_t>(n) * 2);
        for (int i = 1; i <= n; ++i) {
            // The list writes each row's number itself (row + 1).
            cells.push_back(myCStr(modXY::sXTT[i]));
            cells.push_back(myCStr(modXY::sYTT[i]));
            // Tested after both cells of a point are stored, so the list never receives half a
            // pair. If rows are then missing, cursorOn finds the counts unequal and selects no
            // row.
            if (iLocalExit == 1)
                break;
        }
        grid->setPointCells(std::move(cells));
        // Clearing has to come before activate, which selects the active cursor's row; the other
        // way round that selection would be lost.
        ClearSelectionGraph();
        activate(this);
        // cursorOn has already cleared the flag when a cursor is active. This line covers the case
        // where none is.
        iGraphSkipFlag = 0;
        App::SetArrowCursor();
    }, opt);
}

void formGraph::ClearSelectionGraph() { GridGraphData()->clearSelectedRows(); }

// ---------------------------------------------------------------- mouse on the plot

void formGraph::PictureBoxGraphMain_MouseDownMethod(int x, int y)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PictureBoxGraphMain_MouseDown"), [&] {
        // The modes are tested in this order and a press serves just one of them. With no mode on,
        // it moves the active cursor.
        if (iEraseFlag == 1) {
            GSEraseData();
        } else if (iInsertFlag == 1) {
            // The pixel must be stored before the command runs: mouseMode reads it on its second
            // call and tells a press from Esc by it.
            iInsertMouseX = x;
            iInsertMouseY = y;
            ButtonGraphInsert_ClickMethod();
        } else if (iEditFlag == 1) {
            iEditMouseX = x;
            iEditMouseY = y;
            ButtonGraphEdit_ClickMethod();
        } else {
            PBMoveCursorMouse(x);
        }
    }, opt);
}

void formGraph::PictureBoxGraphMain_MouseMoveMethod(int x, int y)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PictureBoxGraphMain_MouseMove"), [&] {
        if (iEraseFlag != 1)
            return;
        Canvas* box = PanelGraphMain()->ShapeGraphEraserBox();
        // Centres the eraser box on the mouse, first across and then down. A box 40 wide with the
        // mouse at column 200 gets its left edge at 180.
        box->move(x - static_cast<int>(myCInt(box->width() * 0.5)), box->y());
        box->move(box->x(), y - static_cast<int>(myCInt(box->height() * 0.5)));
        if (box != ControlFront)
            myBringToFront(box, box->parentWidget());
    }, opt);
}
