// Stands in for the graph editor's data operations and its point editing, which come
// later: each routine does the least the plot relies on (the data extent, the sort status,
// sorting, the area mode, erase mode and erasing under the box, delete and undo).
// Smoothing, derivatives, least squares, X spacing and the insert and edit work are not here.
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
std::span<float> xs() { return {&modXY::sXTT[1], static_cast<size_t>(std::max(modXY::iXYNum, 0))}; }
std::span<float> ys() { return {&modXY::sYTT[1], static_cast<size_t>(std::max(modXY::iXYNum, 0))}; }

void showMessagePage(formGraph* w, const char* page)
{
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    modGeneral::iMessageReturnFlag1 = 0;
    modGlobalMethods::ShowModalCentered(formXYMessages::instance(), w);
    App::DoEvents(-1);
}
} // namespace

// ---------------------------------------------------------------- data operations

void formGraph::TestSortStatus() { iGraphSortXFlag = graphmath::SortStatus(xs()); }

void formGraph::GSDetermineMinMax(int)
{
    App::SetWaitCursor();
    TestSortStatus();
    const graphmath::Extent e = graphmath::DataExtent(xs(), ys());
    sGraphXmin = e.xmin;
    sGraphXmax = e.xmax;
    sGraphYmin = e.ymin;
    sGraphYmax = e.ymax;
    if (modGraph::iGraphDirectionX == 2)
        std::swap(sGraphXmin, sGraphXmax);
    if (modGraph::iGraphDirectionY == 2)
        std::swap(sGraphYmin, sGraphYmax);
    iCursorResetFlag = 1;
    App::SetArrowCursor();
    GraphMenuCheck();
}

void formGraph::GSSortXData(int direction, int mode)
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSSortXData"), [&] {
        if (direction == 0) {
            showMessagePage(this, "GraphSort");
            direction = modGeneral::iMessageReturnFlag1;
            if (direction != 1 && direction != 2)
                return;
        }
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

void formGraph::ButtonGraphArea_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphArea_Click"), [&] {
        PanelGraphMainx* plot = PanelGraphMain();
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
                if (modGeneral::iMessageButton == 7)
                    return;
            }
            for (QWidget* c : controls)
                c->setEnabled(false);
            GraphMenuOff();
            plot->PictureBoxGraphLC()->setVisible(false);
            plot->PictureBoxGraphRC()->setVisible(false);
            double area = 0;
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
    if (clicked == p->ButtonGraphSmooth() || clicked == p->LabelGraphSmooth())
        modGraph::cSmoothChoice = QStringLiteral("Smooth");
    else if (clicked == p->ButtonGraphDerivative() || clicked == p->LabelGraphDerivative())
        modGraph::cSmoothChoice = QStringLiteral("Derivative");
}

void formGraph::ButtonGraphLeast_ClickMethod() {}

// ---------------------------------------------------------------- point editing

void formGraph::ButtonGraphErase_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphErase_Click"), [&] {
        if (!bEraseRemembered) {
            bEraseRemembered = true;
            MessageLabelRemembered = LabelGraphMessage()->text();
        }
        QWidget* controls[] = {PanelGraphButtonsMain(), PanelGraphButtonsGrid(), PanelGraphButtonsCursor(), tbrGraph()};
        XYCanvas* box = PanelGraphMain()->ShapeGraphEraserBox();
        if (modXY::iXYNum == 0 && iEraseFlag == 0) {
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("No data points currently in memory."), 64, QStringLiteral("No Data Points"));
            GridGraphData()->setFocus();
            return;
        }
        if (iEraseFlag == 0) {
            box->move(-100, box->y());
            box->show();
            for (QWidget* c : controls)
                c->setEnabled(false);
            LabelGraphMessage()->setText(
                QStringLiteral("Move the Erase Box Over the Points to Erase and Click the Left Mouse Button to Erase")
                + QChar(13) + QStringLiteral("(Press Esc to Exit Erase Mode)"));
            iEraseFlag = 1;
            GridGraphData()->setFocus();
        } else {
            box->hide();
            for (QWidget* c : controls)
                c->setEnabled(true);
            LabelGraphMessage()->setText(MessageLabelRemembered);
            iEraseFlag = 0;
        }
    }, opt);
}

void formGraph::GSEraseData()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: GSEraseData"), [&] {
        if (modXY::iXYNum < 3)
            return;
        const QRect box = PanelGraphMain()->ShapeGraphEraserBox()->geometry();
        bool erased = false;
        for (int i = modXY::iXYNum; i >= 1 && modXY::iXYNum >= 3; --i) {
            const int c = GSGetXP(modXY::sXTT[i]), r = GSGetYP(modXY::sYTT[i]);
            if (c < box.left() || c >= box.left() + box.width() || r < box.top() || r >= box.top() + box.height())
                continue;
            GSStoreUndoValues(i);
            for (int k = i; k < modXY::iXYNum; ++k) {
                modXY::sXTT[k] = modXY::sXTT[k + 1];
                modXY::sYTT[k] = modXY::sYTT[k + 1];
            }
            --modXY::iXYNum;
            if (iRCP >= i && iRCP > 1)
                --iRCP;
            if (iLCP > i)
                --iLCP;
            erased = true;
        }
        if (!erased)
            return;
        iLCP = std::clamp(iLCP, 1, std::max(1, modXY::iXYNum - 1));
        iRCP = std::clamp(iRCP, std::min(iLCP + 1, modXY::iXYNum), modXY::iXYNum);
        modGeneral::bSavePrompt = true;
        PBDrawGraphMain();
        DrawGraphDataGrid();
    }, opt);
}

namespace {
void toggleMode(formGraph* w, int& flag, const char* page)
{
    QWidget* controls[] = {w->PanelGraphButtonsMain(), w->PanelGraphButtonsGrid(), w->PanelGraphButtonsCursor(),
                           w->tbrGraph()};
    if (flag == 1) {
        flag = 0;
        for (QWidget* c : controls)
            c->setEnabled(true);
        return;
    }
    if (modSettingsGraph::iGraphInsertMode == 2) {
        flag = 1;
        for (QWidget* c : controls)
            c->setEnabled(false);
        return;
    }
    showMessagePage(w, page);
}
} // namespace

void formGraph::ButtonGraphEdit_ClickMethod() { toggleMode(this, iEditFlag, "GraphEdit"); }
void formGraph::ButtonGraphInsert_ClickMethod() { toggleMode(this, iInsertFlag, "GraphInsert"); }

void formGraph::ButtonGraphDelete_ClickMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: ButtonGraphDelete_Click"), [&] {
        if (modXY::iXYNum < 3) {
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("The Graph must contain at least 2 data points.") + QChar(13)
                           + QStringLiteral("Delete Point Canceled!"),
                       48, QStringLiteral("Delete Point"));
            return;
        }
        const int at = modGraph::iGraphCursor == 2 ? iRCP : iLCP;
        if (at < 1 || at > modXY::iXYNum)
            return;
        GSStoreUndoValues(at);
        for (int i = at; i < modXY::iXYNum; ++i) {
            modXY::sXTT[i] = modXY::sXTT[i + 1];
            modXY::sYTT[i] = modXY::sYTT[i + 1];
        }
        --modXY::iXYNum;
        iRCP = std::min(iRCP, modXY::iXYNum);
        iLCP = std::min(iLCP, iRCP - 1);
        iLCP = std::max(iLCP, 1);
        if (iRCP <= iLCP)
            iRCP = std::min(iLCP + 1, modXY::iXYNum);
        modGeneral::bSavePrompt = true;
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::GSStoreUndoValues(int index)
{
    if (iGraphUndoIndex >= 1000) {
        for (int i = 1; i < 1000; ++i) {
            iGraphUndoN[i] = iGraphUndoN[i + 1];
            sGraphUndoX[i] = sGraphUndoX[i + 1];
            sGraphUndoY[i] = sGraphUndoY[i + 1];
        }
        iGraphUndoIndex = 999;
    }
    ++iGraphUndoIndex;
    iGraphUndoN[iGraphUndoIndex] = index;
    sGraphUndoX[iGraphUndoIndex] = modXY::sXTT[index];
    sGraphUndoY[iGraphUndoIndex] = modXY::sYTT[index];
    MenuUpdateEnabled(QStringLiteral("mnuGraphUndoMostRecentPointDelete.Enabled = True"));
    ToolItem(10)->setEnabled(true);
}

void formGraph::mnuGraphUndoMostRecentPointDeleteMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphUndoMostRecentPointDelete_Click"), [&] {
        if (iGraphUndoIndex == 0)
            return;
        const int at = iGraphUndoN[iGraphUndoIndex];
        for (int i = modXY::iXYNum; i >= at; --i) {
            modXY::sXTT[i + 1] = modXY::sXTT[i];
            modXY::sYTT[i + 1] = modXY::sYTT[i];
        }
        modXY::sXTT[at] = sGraphUndoX[iGraphUndoIndex];
        modXY::sYTT[at] = sGraphUndoY[iGraphUndoIndex];
        ++modXY::iXYNum;
        --iGraphUndoIndex;
        if (iGraphUndoIndex == 0) {
            MenuUpdateEnabled(QStringLiteral("mnuGraphUndoMostRecentPointDelete.Enabled = False"));
            ToolItem(10)->setEnabled(false);
        }
        iCursorResetFlag = 1;
        PBDrawGraphMain();
        DrawGraphDataGrid();
        GridGraphData()->setFocus();
    }, opt);
}
