// formGraph: the plotted range: the Set Scale page's answer and the zoom to the cursors.
#include <QLineEdit>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphDataList.h"
#include "graph/GraphPlotRules.h"
#include "graph/PanelGraphScalex.h"
#include "graph/formGraph.h"

void formGraph::mnuGraphScaleMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphScale_Click"), [&] {
        modMenuVariables::cMessagePage = QStringLiteral("GraphScale");
        formXYMessages* page = formXYMessages::instance();
        PanelGraphScalex* scale = page->PanelGraphScale();
        // The page opens with the present range, boxes 1 to 4 holding X min, X max, Y min and Y
        // max.
        scale->TextBoxScale(1)->setText(myCStr(sGraphXmin));
        scale->TextBoxScale(2)->setText(myCStr(sGraphXmax));
        scale->TextBoxScale(3)->setText(myCStr(sGraphYmin));
        scale->TextBoxScale(4)->setText(myCStr(sGraphYmax));
        // Cleared before the page is shown, so an answer left from an earlier page cannot be taken
        // for this one; a page closed without an answer ends in the default case.
        modGeneral::iMessageReturnFlag1 = 0;
        modGlobalMethods::ShowModalCentered(page, this);
        App::DoEvents(-1);
        GraphMenuCheck();
        // Answer 1 takes the four typed values and 2 asks for the full extent. The return in the
        // default case skips the redraw, since range and picture still fit.
        switch (modGeneral::iMessageReturnFlag1) {
        case 1:
            sGraphXmin = modGraph::sGraphMessageValueX1;
            sGraphXmax = modGraph::sGraphMessageValueX2;
            sGraphYmin = modGraph::sGraphMessageValueY1;
            sGraphYmax = modGraph::sGraphMessageValueY2;
            break;
        case 2:
            GSDetermineMinMax(0);
            break;
        default:
            // A log type chosen on the page, then Cancel: a kept range the log axis cannot
            // show (an end at 0 or below) gives way to the full extent.
            if (graphrules::RangeSuits(sGraphXmin, sGraphXmax, sGraphYmin, sGraphYmax, modGraph::iGraphScaleType))
                return;
            GSDetermineMinMax(0);
            break;
        }
        PBDrawGraphMain();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphExpand_ClickMethod()
{
    // Button value 2 goes back to the full extent and ignores the cursors.
    if (iMouseButton == 2) {
        GSDetermineMinMax(0);
        PBDrawGraphMain();
        GridGraphData()->setFocus();
        return;
    }
    const int n = modXY::iXYNum;
    // The cursors are used as indices into the data, so both must lie in 1 to n. With n = 0 no
    // cursor passes and the plot stays as it is.
    if (iLCP < 1 || iRCP < 1 || iLCP > n || iRCP > n)
        return;
    const graphrules::Range r = graphrules::ExpandRange(&modXY::sXTT[0], &modXY::sYTT[0], iLCP, iRCP,
                                                        modGraph::iGraphDirectionX, modGraph::iGraphDirectionY);
    // The new range is stored before the redraw, which reads these fields for both labels and
    // mapping.
    sGraphXmin = r.xmin;
    sGraphXmax = r.xmax;
    sGraphYmin = r.ymin;
    sGraphYmax = r.ymax;
    PBDrawGraphMain();
    // Switches the active cursor on again after the redraw; a value other than 1 counts as the
    // right one.
    if (modGraph::iGraphCursor == 1)
        PBLCOn();
    else
        PBRCOn();
    GridGraphData()->setFocus();
}
