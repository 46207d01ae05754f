// Stands in for the graph editor's data operations, which come later: each routine does
// the least the plot relies on (the data extent, the sort status, sorting, the area mode).
// Smoothing, derivatives, least squares and X spacing are not here.
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <span>

#include "app/App.h"
#include "app/formMain.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "digitizer/formXY_widgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphMath.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGraph.h"
#include "resources/Pictures.h"

using modGlobalMethods::MsgBox;

namespace {
// The shared arrays hold their points from index 1, so span element 0 is sXTT[1]; with iXYNum at 5
// the view covers sXTT[1] to sXTT[5]. A negative count gives an empty span. Sorting through these
// spans changes the shared arrays themselves.
std::span<float> xs() { return {&modXY::sXTT[1], static_cast<size_t>(std::max(modXY::iXYNum, 0))}; }
std::span<float> ys() { return {&modXY::sYTT[1], static_cast<size_t>(std::max(modXY::iXYNum, 0))}; }

void showMessagePage(formGraph* w, const char* page)
{
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    // Cleared before the page opens, so an answer left from an earlier page is not taken for this
    // one.
    modGeneral::iMessageReturnFlag1 = 0;
    modGlobalMethods::ShowModalCentered(formXYMessages::instance(), w);
    App::DoEvents(-1);
}
} // namespace

// ---------------------------------------------------------------- data operations

void formGraph::TestSortStatus() { iGraphSortXFlag = graphmath::SortStatus(xs()); }

// Renews the sort status and the four axis limits from the current points; the argument is not
// used. Call it again after the points or an axis direction change, since the limits depend on
// both.
void formGraph::GSDetermineMinMax(int)
{
    App::SetWaitCursor();
    TestSortStatus();
    const graphmath::Extent e = graphmath::DataExtent(xs(), ys());
    sGraphXmin = e.xmin;
    sGraphXmax = e.xmax;
    sGraphYmin = e.ymin;
    sGraphYmax = e.ymax;
    // On a reversed axis the limits trade places: X data from 2 to 8 give sGraphXmin 8 and
    // sGraphXmax 2, so Xmin is not always the smaller one.
    if (modGraph::iGraphDirectionX == 2)
        std::swap(sGraphXmin, sGraphXmax);
    if (modGraph::iGraphDirectionY == 2)
        std::swap(sGraphYmin, sGraphYmax);
    iCursorResetFlag = 1;
    App::SetArrowCursor();
    GraphMenuCheck();
}

// Direction 1 or 2 sorts at once, while 0 asks the user first. The mode is only handed on to
// GSDetermineMinMax.
void formGraph::GSSortXData(int direction, int mode)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSSortXData"), [&] {
        if (direction == 0) {
            showMessagePage(this, "GraphSort");
            direction = modGeneral::iMessageReturnFlag1;
            // Without a choice of 1 or 2 the routine ends here, before the points, the direction
            // or the save flag have changed.
            if (direction != 1 && direction != 2)
                return;
        }
        // Must be set before GSDetermineMinMax runs below, because that swaps the X limits by this
        // value.
        modGraph::iGraphDirectionX = direction;
        modGeneral::bSavePrompt = true;
        const QString before = LabelGraphMessage()->text();
        LabelGraphMessage()->setText(QStringLiteral("Please Wait... Sorting X Data"));
        App::SetWaitCursor();
        graphmath::SortPairs(xs(), ys(), direction == 2);
        App::SetArrowCursor();
        LabelGraphMessage()->setText(before);
        GraphMenuCheck();
        GSDetermineMinMax(mode);
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphSort_ClickMethod() { GSSortXData(0, 0); }

// Works as a switch: one call enters area mode and the next leaves it. Event_KeyDown and
// ResizedMethod call it to leave, so they first check that iAreaFlag is 1; otherwise they would
// start the mode.
void formGraph::ButtonGraphArea_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphArea_Click"), [&] {
        PanelGraphMainx* plot = PanelGraphMain();
        // Both branches walk this one list, so whatever is disabled on entry is enabled again on
        // leaving.
        QWidget* controls[] = {GridGraphData(), PanelGraphButtonsMain(), PanelGraphButtonsGrid(),
                               PanelGraphButtonsCursor(), plot->PictureBoxGraphMain(), tbrGraph()};
        if (iAreaFlag == 0) {
            TestSortStatus();
            if (iGraphSortXFlag == 3) {
                const QChar cr(13);
                modGeneral::iMessageButton = MsgBox(
                    QStringLiteral("The X axis data are not currently sorted, which may result in difficulties "
                                   "calculating the Area. The X Axis data can be sorted by selecting the Sort Data "
                                   "button.")
                        + cr + cr + QStringLiteral("Do you want to continue?"),
                    36, QStringLiteral("Data Sorting"));
                // 7 is the No button. Nothing is disabled yet and iAreaFlag is still 0, so there
                // is nothing to undo.
                if (modGeneral::iMessageButton == 7)
                    return;
            }
            for (QWidget* c : controls)
                c->setEnabled(false);
            GraphMenuOff();
            plot->PictureBoxGraphLC()->setVisible(false);
            plot->PictureBoxGraphRC()->setVisible(false);
            double area = 0;
            // The cursor positions count from 1 and the spans from 0: cursors at 3 and 7 are
            // passed as 2 and 6. Cursors out of range, out of order or at equal X values leave the
            // area at 0.
            if (iLCP >= 1 && iRCP <= modXY::iXYNum && iLCP < iRCP && modXY::sXTT[iLCP] != modXY::sXTT[iRCP])
                area = graphmath::AreaToChord(xs(), ys(), iLCP - 1, iRCP - 1);
            sTotalArea = static_cast<float>(modGraph::iGraphDirectionX == 2 ? -area : area);
            MessageLabelRemembered = LabelGraphMessage()->text();
            const QChar cr(13);
            LabelGraphMessage()->setText(QStringLiteral("Area: ") + myCStr(sTotalArea) + cr + cr
                                         + QStringLiteral("Press Space Bar to Store Area") + cr
                                         + QStringLiteral("Value in Temporary File") + cr
                                         + QStringLiteral("(Press Esc to Exit Area Mode)"));
            iAreaFlag = 1;
        } else if (iAreaFlag == 1) {
            for (QWidget* c : controls)
                c->setEnabled(true);
            GraphMenuOn();
            LabelGraphMessage()->setText(MessageLabelRemembered);
            plot->PictureBoxGraphLC()->setVisible(true);
            plot->PictureBoxGraphRC()->setVisible(true);
            PBDrawGraphMain();
            iAreaFlag = 0;
            // Leaving wipes the result, so a caller that wants to keep the area must store it
            // before this call.
            sTotalArea = 0;
        } else {
            GridGraphData()->setFocus();
        }
    }, opt);
}

void formGraph::mnuGraphAdjustMethod() {}

void formGraph::ButtonGraphSmooth_ClickMethod(QObject* clicked)
{
    PanelGraphButtonsMainx* p = PanelGraphButtonsMain();
    // A button and its label count as the same click; another sender leaves the previous choice in
    // place.
    if (clicked == p->ButtonGraphSmooth() || clicked == p->LabelGraphSmooth())
        modGraph::cSmoothChoice = QStringLiteral("Smooth");
    else if (clicked == p->ButtonGraphDerivative() || clicked == p->LabelGraphDerivative())
        modGraph::cSmoothChoice = QStringLiteral("Derivative");
}

void formGraph::ButtonGraphLeast_ClickMethod() {}
