// formGraph: point editing. Delete and Undo, the eraser, and Insert and Edit by typed values
// or by a click on the plot. The arithmetic on the arrays is in GraphPointEdit.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "common/App.h"
#include "app/formMain.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphPointEdit.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphInsertEditx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "menus/toolbarGraph.h"

using modGlobalMethods::MsgBox;

namespace {

const QChar cr(13);

// A label text each mouse mode takes the first time its command runs in this run of the
// program and puts back whenever the mode ends, in this window or a later one.
struct Remembered {
    // Kept apart from the text because an empty label is a valid text to remember.
    bool taken = false;
    QString text;
    void takeOnce(const QString& now)
    {
        if (!taken) {
            taken = true;
            text = now;
        }
    }
};
Remembered eraseText, insertText, editText;

// These point at element 0 although the data begin at element 1, so the indices passed to the
// graphedit functions are cursor indices as they stand, with no shift.
float* xs() { return &modXY::sXTT[0]; }
float* ys() { return &modXY::sYTT[0]; }

// The three button panels and the toolbar, which every mouse mode disables.
void enableModeControls(formGraph* w, bool on)
{
    for (QWidget* c : {static_cast<QWidget*>(w->PanelGraphButtonsMain()), static_cast<QWidget*>(w->PanelGraphButtonsGrid()),
                       static_cast<QWidget*>(w->PanelGraphButtonsCursor()), static_cast<QWidget*>(w->tbrGraph())})
        c->setEnabled(on);
}

// Keeps the menu command and the toolbar item in the same state, so changes to either should go
// through here.
void enableUndo(formGraph* w, bool on)
{
    w->MenuUpdateEnabled(on ? QStringLiteral("mnuGraphUndoMostRecentPointDelete.Enabled = True")
                            : QStringLiteral("mnuGraphUndoMostRecentPointDelete.Enabled = False"));
    w->ToolItem(10)->setEnabled(on);
}

// Any value of iGraphCursor other than 2 selects the left cursor. The index comes back as stored;
// Delete compares it with 1 to iXYNum before using it.
int activePoint(const formGraph* w) { return modGraph::iGraphCursor == 2 ? w->iRCP : w->iLCP; }

void refuseTooFew(const QString& canceled, const QString& title)
{
    modGeneral::iMessageButton =
        MsgBox(QStringLiteral("The Graph must contain at least 2 data points.") + cr + cr + canceled, 48, title);
}

void refuseMemoryFull()
{
    modGeneral::iMessageButton =
        MsgBox(QStringLiteral("Data Memory Full.") + cr + cr
                   + QStringLiteral("Data points must be deleted before adding additional data."),
               48, QStringLiteral("Data Memory Full"));
}

// The keyboard style: the Insert/Edit Point page prefilled with the active cursor's point.
// False when the page was cancelled.
bool askPoint(formGraph* w, const char* page)
{
    // Named before instance() is called, so that the window comes up on this page with the boxes
    // filled below.
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    const int c = activePoint(w);
    // A QPointer turns null by itself if the window is destroyed, and prefilling is skipped when
    // there is no window.
    QPointer<formXYMessages> m = formXYMessages::instance();
    if (m) {
        m->PanelGraphInsertEdit()->TextBoxInsertEdit1()->setText(w->myCStr(modXY::sXTT[c]));
        m->PanelGraphInsertEdit()->TextBoxInsertEdit2()->setText(w->myCStr(modXY::sYTT[c]));
    }
    formXYMessages::ShowModalOver(w);
    App::DoEvents(-1);
    w->GraphMenuCheck();
    // A flag of 0 means cancelled. Otherwise the commands read the new values from
    // sGraphMessageValueX1 and sGraphMessageValueY1, the same place that mouseMode fills.
    return modGeneral::iMessageReturnFlag1 != 0;
}

// The mouse style, shared by Insert and Edit. The first call begins the mode; the next
// (a press on the plot, or Esc) ends it and, after a press, converts the pixel into the new
// point's values. True when a point was pressed and the command goes on.
bool mouseMode(formGraph* w, int& flag, int& mouseX, int& mouseY, const Remembered& text, const QString& instruction)
{
    if (flag == 0) {
        // Both must start at 0: a later call that still finds zeros knows that Esc, not a press,
        // ended the mode.
        mouseX = mouseY = 0;
        enableModeControls(w, false);
        w->LabelGraphMessage()->setText(instruction);
        // The plot's mouse handler looks at this flag and sends the next press back to the same
        // command, which then takes the second half of this function.
        flag = 1;
        w->GridGraphData()->setFocus();
        return false;
    }
    // One positive coordinate is enough, so a press at column 0, row 120 counts. The pixel 0, 0
    // itself reads as Esc.
    const bool pressed = mouseX > 0 || mouseY > 0;
    if (pressed) {
        const graphmap::Plot p = w->PlotMapping();
        modGraph::sGraphMessageValueX1 = graphmap::XAtColumn(p, mouseX);
        modGraph::sGraphMessageValueY1 = graphmap::YAtRow(p, mouseY);
    }
    // The mode is fully ended before the caller changes data, whether by a press or by Esc, so the
    // next use of the command begins a new one.
    enableModeControls(w, true);
    w->LabelGraphMessage()->setText(text.text);
    flag = 0;
    // After a press the command goes on and sets the focus itself when it is done.
    if (!pressed)
        w->GridGraphData()->setFocus();
    return pressed;
}

} // namespace

// ---------------------------------------------------------------- undo store, delete

void formGraph::GSStoreUndoValues(int index)
{
    // Reads the point from the arrays, so it has to run before the point is removed.
    graphUndo.push(index, modXY::sXTT[index], modXY::sYTT[index]);
    enableUndo(this, true);
}

void formGraph::GSResetUndo()
{
    graphUndo.clear();
    enableUndo(this, false);
}

void formGraph::mnuGraphUndoMostRecentPointDeleteMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphUndoMostRecentPointDelete_Click"), [&] {
        if (graphUndo.empty())
            return;
        // A full data set has no room for the point: the Insert command's refusal.
        if (modXY::iXYNum >= graphedit::kMaxPoints) {
            refuseMemoryFull();
            return;
        }
        // Brings back one point per call, the newest entry first. Points removed by the eraser are
        // in the same store.
        graphedit::RestoreNewest(xs(), ys(), modXY::iXYNum, graphUndo);
        // Undo stays available as long as older entries remain.
        if (graphUndo.empty())
            enableUndo(this, false);
        // The restored point shifts the indices behind it, so the cursors are to be placed afresh.
        iCursorResetFlag = 1;
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphDelete_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphDelete_Click"), [&] {
        // The graph must keep two points: with 3 a deletion leaves 2, and with 2 it is refused.
        if (modXY::iXYNum < 3) {
            refuseTooFew(QStringLiteral("Delete Point Canceled!"), QStringLiteral("Delete Point"));
            return;
        }
        const int p = activePoint(this);
        if (p < 1 || p > modXY::iXYNum)
            return;
        // Has to come before RemovePoint, which overwrites or drops the values at p.
        GSStoreUndoValues(p);
        graphedit::RemovePoint(xs(), ys(), modXY::iXYNum, p);
        // Works with the point count left after the removal, so that both cursors fit the shorter
        // data set. It must run before the redraw and the list refill, which use the cursor
        // indices.
        graphedit::FixCursorsAfterDelete(iLCP, iRCP, p, modXY::iXYNum);
        modGeneral::bSavePrompt = true;
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

// ---------------------------------------------------------------- eraser

void formGraph::ButtonGraphErase_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphErase_Click"), [&] {
        eraseText.takeOnce(LabelGraphMessage()->text());
        Canvas* box = PanelGraphMain()->ShapeGraphEraserBox();
        // Refused on entry alone: if the mode is already on, the command must still be able to
        // switch it off.
        if (modXY::iXYNum == 0 && iEraseFlag == 0) {
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("No data points currently in memory."), 64, QStringLiteral("No Data Points"));
            GridGraphData()->setFocus();
            return;
        }
        // One command switches the mode both ways. While the flag is 1 the box follows the mouse
        // and a press on the plot calls GSEraseData.
        if (iEraseFlag == 0) {
            // Off the plot until the mouse moves over it.
            box->move(-100, box->y());
            box->show();
            enableModeControls(this, false);
            LabelGraphMessage()->setText(
                QStringLiteral("Move the Erase Box Over the Points to Erase and Click the Left Mouse Button to Erase")
                + cr + QStringLiteral("(Press Esc to Exit Erase Mode)"));
            iEraseFlag = 1;
            GridGraphData()->setFocus();
        } else {
            box->hide();
            enableModeControls(this, true);
            LabelGraphMessage()->setText(eraseText.text);
            iEraseFlag = 0;
            GridGraphData()->setFocus();
        }
    }, opt);
}

void formGraph::GSEraseData()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSEraseData"), [&] {
        // In erase mode this is the mode's instruction. It is put back at the end because erasing
        // does not leave the mode.
        const QString before = LabelGraphMessage()->text();
        const QString canceled = QStringLiteral("Erase Data Canceled!");
        // The same limit as for Delete: with fewer than 3 points nothing can go without leaving
        // less than 2.
        if (modXY::iXYNum < 3) {
            refuseTooFew(canceled, QStringLiteral("Erase Data"));
            return;
        }
        App::DoEvents(-1);
        App::SetWaitCursor();
        const QRect g = PanelGraphMain()->ShapeGraphEraserBox()->geometry();
        // Takes the cursors and the undo store along with the data, so a removal of several points
        // covers what Delete does in separate steps. The plot mapping relates the box's pixels to
        // the data values.
        const graphedit::EraseResult r = graphedit::EraseInBox(
            xs(), ys(), modXY::iXYNum, PlotMapping(), {g.x(), g.y(), g.width(), g.height()}, iLCP, iRCP, graphUndo);
        // Tested apart from keptTwo below: some points may have been erased and the last two kept,
        // and then the plot is redrawn before the message appears.
        if (r.erased > 0) {
            enableUndo(this, true);
            modGeneral::bSavePrompt = true;
            PBDrawGraphMain();
            DrawGraphDataGrid();
        }
        App::SetArrowCursor();
        if (r.keptTwo) {
            // The box held all points but one or two: the graph keeps its last two.
            refuseTooFew(canceled, QStringLiteral("Erase Data"));
        } else if (r.erased == 0) {
            // Nothing lay under the box: the notice stays in the label for the length of the
            // delay, then the earlier text returns.
            QApplication::beep();
            LabelGraphMessage()->setText(QStringLiteral("No Digitized Data Points Found in Search Region..."));
            if (formMain::exists())
                formMain::instance()->MyDelay(1000);
            else
                App::Delay(1000);
        }
        LabelGraphMessage()->setText(before);
    }, opt);
}

// ---------------------------------------------------------------- insert and edit

void formGraph::ButtonGraphInsert_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphInsert_Click"), [&] {
        insertText.takeOnce(LabelGraphMessage()->text());
        if (modXY::iXYNum >= graphedit::kMaxPoints) {
            // Undo may have filled the data set while the mode was on: leave the mode, or
            // the panels would stay disabled with no way out.
            if (iInsertFlag == 1) {
                enableModeControls(this, true);
                LabelGraphMessage()->setText(insertText.text);
                iInsertFlag = 0;
            }
            refuseMemoryFull();
            return;
        }
        // Mode 2 takes the point from a click, other modes from the typed page. Both ways leave
        // the values in sGraphMessageValueX1 and sGraphMessageValueY1, so the code below does not
        // need to know which was used.
        if (modSettingsGraph::iGraphInsertMode != 2 && !askPoint(this, "GraphInsert"))
            return;
        // The first call switches the mode on and returns here with no change to the data. A press
        // on the plot calls the command again, and that time it goes on with the clicked values.
        if (modSettingsGraph::iGraphInsertMode == 2
            && !mouseMode(this, iInsertFlag, iInsertMouseX, iInsertMouseY, insertText,
                          QStringLiteral("Click on graph where you want to insert the data point") + cr
                              + QStringLiteral("(Press Esc to Exit Insert Mode)")))
            return;

        App::SetWaitCursor();
        const float X1 = modGraph::sGraphMessageValueX1, Y1 = modGraph::sGraphMessageValueY1;
        const int c = activePoint(this);
        // The place depends on the active cursor, the new x value and the X direction. p is the
        // index, counted from 1, that the new point takes.
        const int p = graphedit::InsertPosition(xs(), c, X1, modGraph::iGraphDirectionX);
        graphedit::InsertPoint(xs(), ys(), modXY::iXYNum, p, X1, Y1);
        // The active cursor moves onto the new point, and right cursor indices behind it go up by
        // one to keep naming the same points. With the left cursor active at 3, the right at 8 and
        // p = 4, the left becomes 4 and the right 9. The left cursor's index is not touched when
        // the right one is active.
        if (modGraph::iGraphCursor == 2) {
            iRCP = p;
            ++iRCPP;
        } else {
            iLCP = p;
            ++iRCP;
            ++iRCPP;
        }
        App::SetArrowCursor();
        modGeneral::bSavePrompt = true;
        PBDrawGraphMain();
        DrawGraphDataGrid();
        // The extent is not recomputed here, so a point beyond it is stored and listed but lies
        // off the plot; the user is told how to bring it into view. The directions are passed
        // because a reversed axis has its minimum and maximum swapped.
        if (graphedit::OutsideExtent(X1, sGraphXmin, sGraphXmax, modGraph::iGraphDirectionX)
            || graphedit::OutsideExtent(Y1, sGraphYmin, sGraphYmax, modGraph::iGraphDirectionY))
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("The new data point is beyond the current graph scale.") + cr + cr
                           + QStringLiteral("Select Set Scale from the Option Menu to view additional data point."),
                       64, QStringLiteral("Scale"));
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphEdit_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphEdit_Click"), [&] {
        editText.takeOnce(LabelGraphMessage()->text());
        // Works like Insert: a typed page unless the mode is 2, otherwise a first call that starts
        // the mode and a second one, made by the press, that delivers the values.
        if (modSettingsGraph::iGraphInsertMode != 2 && !askPoint(this, "GraphEdit"))
            return;
        if (modSettingsGraph::iGraphInsertMode == 2
            && !mouseMode(this, iEditFlag, iEditMouseX, iEditMouseY, editText,
                          QStringLiteral("Click on graph where you want to locate the edited the data point") + cr
                              + QStringLiteral("(Press Esc to Exit Edit Mode)")))
            return;

        App::SetWaitCursor();
        // The active cursor's point is overwritten in place. The point count and both cursors stay
        // as they are, the data are not sorted again, and no undo entry is made.
        const int c = activePoint(this);
        modXY::sXTT[c] = modGraph::sGraphMessageValueX1;
        modXY::sYTT[c] = modGraph::sGraphMessageValueY1;
        App::SetArrowCursor();
        modGeneral::bSavePrompt = true;
        PBDrawGraphMain();
        // The list holds its values as text made from the arrays, so it has to be filled again to
        // show the edited point.
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}
