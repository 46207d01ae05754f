// Stands in for the graph editor's plot, cursors and scale and its point editing, which
// come later: each routine does the least the window's frame and the data operations rely
// on (a plain plot, the pixel mapping and the four drawers, cursor placement, erase mode
// switching, delete and undo). The insert and edit work is not here.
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
#include "graph/GraphMapping.h"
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

// Axis value as drawn: logarithmic axes plot the logarithm of positive values.
double axisValue(double v, bool logAxis) { return logAxis ? (v > 0 ? std::log10(v) : 0.0) : v; }

void showMessagePage(formGraph* w, const char* page)
{
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    modGeneral::iMessageReturnFlag1 = 0;
    modGlobalMethods::ShowModalCentered(formXYMessages::instance(), w);
    App::DoEvents(-1);
}
} // namespace

// ---------------------------------------------------------------- plot

void formGraph::PBSetGraphPenColors()
{
    using namespace modSettingsGraph;
    graphPenLine = {formMain::myQBColor(iGraphLineColor), iGraphLineSize};
    graphPenHighlight = {formMain::myQBColor(iGraphLineHighlightColor), iGraphLineSize};
    graphBrushPoint = {formMain::myQBColor(iGraphPointColor), 0};
    graphBrushHighlight = {formMain::myQBColor(iGraphPointHighlightColor), 0};
    iGraphPenShiftPoint = iGraphPointSize <= 1 ? 0 : (iGraphPointSize + 1) / 2;
    iGraphPenShiftLine = iGraphLineSize <= 1 ? 0 : (iGraphLineSize + 1) / 2;
}

void formGraph::PBGraphView()
{
    PanelGraphMain()->ShapeGraphEraserBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
    TestSortStatus();
    modGraph::iGraphDirectionX = iGraphSortXFlag == 2 ? 2 : 1;
    if (modGraph::iGraphDirectionY == 0)
        modGraph::iGraphDirectionY = 1;
    iLCP = iLCPP = 1;
    iRCP = iRCPP = modXY::iXYNum;
    GSDetermineMinMax(0);
    iCursorResetFlag = 0;
    LabelGraphXMin()->setText(myCStr(sGraphXmin));
    LabelGraphXMax()->setText(myCStr(sGraphXmax));
    LabelGraphYMin()->setText(myCStr(sGraphYmin));
    LabelGraphYMax()->setText(myCStr(sGraphYmax));
    // The opening activates the cursor the editor had last; the first view keeps that choice.
    const int active = modGraph::iGraphCursor;
    PBLCOn();
    if (active == 2)
        modGraph::iGraphCursor = 2;
}

void formGraph::PBDrawGraphMain()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: PBDrawGraphMain"), [&] {
        QWidget* panels[] = {PanelGraphButtonsMain(), PanelGraphButtonsGrid(), PanelGraphButtonsCursor()};
        bool wasEnabled[3];
        for (int i = 0; i < 3; ++i)
            wasEnabled[i] = panels[i]->isEnabled();
        CheckWindowSize();
        PanelGraphMainx* plot = PanelGraphMain();
        XYCanvas* canvas = plot->PictureBoxGraphMain();
        if (modSettingsGeneral::iWindowState == 1 || canvas->width() == 0 || canvas->height() == 0)
            return;
        for (QWidget* p : panels)
            p->setEnabled(false);
        for (QWidget* p : {panels[0], panels[2]})
            p->move(plot->x() + static_cast<int>(myCInt((plot->width() - p->width()) * 0.5)), p->y());
        LabelGraphXMin()->setText(myCStr(sGraphXmin));
        LabelGraphXMax()->setText(myCStr(sGraphXmax));
        LabelGraphYMin()->setText(myCStr(sGraphYmin));
        LabelGraphYMax()->setText(myCStr(sGraphYmax));
        if (iCursorResetFlag == 1) {
            iLCP = modXY::iXYNum > 0 ? 1 : 0;
            iRCP = modXY::iXYNum;
            iCursorResetFlag = 0;
        }
        PBSetGraphPenColors();
        const int W = canvas->width(), H = canvas->height();
        gphGraphPersist = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
        gphGraphPersist.fill(formMain::myQBColor(modSettingsGraph::iGraphBackColor));
        const int st = modGraph::iGraphScaleType;
        const bool logX = st == 3 || st == 4, logY = st == 2 || st == 4;
        const double x0 = axisValue(sGraphXmin, logX), x1 = axisValue(sGraphXmax, logX);
        const double y0 = axisValue(sGraphYmin, logY), y1 = axisValue(sGraphYmax, logY);
        auto px = [&](float v) {
            const double span = x1 - x0;
            return iFrame1 + (span == 0 ? 0.0 : (axisValue(v, logX) - x0) / span * (W - iFrame2));
        };
        auto py = [&](float v) {
            const double span = y1 - y0;
            return H - iFrame1 - (span == 0 ? 0.0 : (axisValue(v, logY) - y0) / span * (H - iFrame2));
        };
        QPainter g(&gphGraphPersist);
        g.setRenderHint(QPainter::Antialiasing, modSettingsGraph::iGraphLineSize > 1);
        const int n = modXY::iXYNum;
        if (modGraph::iGraphType == 2 || modGraph::iGraphType == 3) {
            g.setPen(QPen(graphPenLine.PenColor, std::max<qint64>(1, graphPenLine.PenWidth)));
            for (int i = 1; i < n; ++i)
                g.drawLine(QPointF(px(modXY::sXTT[i]), py(modXY::sYTT[i])),
                           QPointF(px(modXY::sXTT[i + 1]), py(modXY::sYTT[i + 1])));
        }
        if (modGraph::iGraphType != 2) {
            const int size = std::max(1, modSettingsGraph::iGraphPointSize);
            g.setPen(Qt::NoPen);
            g.setBrush(graphBrushPoint.PenColor);
            for (int i = 1; i <= n; ++i)
                g.drawRect(QRectF(px(modXY::sXTT[i]) - iGraphPenShiftPoint, py(modXY::sYTT[i]) - iGraphPenShiftPoint,
                                  size, size));
        }
        g.end();
        canvas->setBackdrop(QPixmap::fromImage(gphGraphPersist));
        auto placeMarker = [&](XYRect* marker, int index) {
            if (index < 1 || index > n)
                return;
            marker->setGeometry(static_cast<int>(std::lround(px(modXY::sXTT[index]))) - 1, 0, 2, H);
        };
        placeMarker(plot->PictureBoxGraphLC(), iLCP);
        placeMarker(plot->PictureBoxGraphRC(), iRCP);
        for (int i = 0; i < 3; ++i)
            panels[i]->setEnabled(wasEnabled[i]);
    }, opt);
}

void formGraph::DrawGraphDataGrid()
{
    XYListBox* grid = GridGraphData();
    iGraphSkipFlag = 1;
    grid->setRowCount(0);
    grid->setRowCount(std::max(modXY::iXYNum, 0));
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        grid->setCell(i - 1, 0, QString::number(i));
        grid->setCell(i - 1, 1, myCStr(modXY::sXTT[i]));
        grid->setCell(i - 1, 2, myCStr(modXY::sYTT[i]));
        if (iLocalExit == 1)
            break;
    }
    iGraphSkipFlag = 0;
    if (modGraph::iGraphCursor == 2)
        PBRCOn();
    else if (modGraph::iGraphCursor == 1)
        PBLCOn();
}

// ---------------------------------------------------------------- cursors

namespace {
void cursorOn(formGraph* w, int which)
{
    PanelGraphMainx* plot = w->PanelGraphMain();
    if (w->iFormGraphShown == 1
        && (!plot->PictureBoxGraphLC()->isVisible() || !plot->PictureBoxGraphRC()->isVisible())) {
        plot->PictureBoxGraphLC()->setVisible(true);
        plot->PictureBoxGraphRC()->setVisible(true);
    }
    modGraph::iGraphCursor = which;
    const int index = which == 1 ? w->iLCP : w->iRCP;
    XYListBox* grid = w->GridGraphData();
    if (grid->rowCount() == modXY::iXYNum && index > 0) {
        w->iGraphSkipFlag = 1;
        grid->setListIndex(index - 1);
        w->iGraphSkipFlag = 0;
    }
    QAction* mine = which == 1 ? w->mnusubGraphCursorLC() : w->mnusubGraphCursorRC();
    QAction* other = which == 1 ? w->mnusubGraphCursorRC() : w->mnusubGraphCursorLC();
    if (!mine->isChecked()) {
        SetChecked(mine, true);
        SetChecked(other, false);
    }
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

void formGraph::PBMoveCursorKeyboard()
{
    const int n = modXY::iXYNum;
    const bool left = modGraph::iGraphCursor != 2;
    int& cur = left ? iLCP : iRCP;
    int step = iCursorMove;
    auto blocked = [&](int target) {
        return target < 1 || target > n || (left ? target >= iRCP : target <= iLCP);
    };
    if (std::abs(step) == 10 && blocked(cur + step))
        step = step > 0 ? 1 : -1;
    const int target = cur + step;
    if (step == 0 || target < 1 || target > n)
        return;
    if (blocked(target)) {
        const QChar cr(13);
        modGeneral::iMessageButton = MsgBox(
            (left ? QStringLiteral("The Left Cursor cannot cross the Right Cursor in array order.")
                  : QStringLiteral("The Right Cursor cannot cross the Left Cursor in array order."))
                + cr + cr + QStringLiteral("Select the other cursor to move it, or sort the X data."),
            48, QStringLiteral("Graphic Cursors"));
        return;
    }
    cur = target;
    PBDrawGraphMain();
    if (left)
        PBLCOn();
    else
        PBRCOn();
}

void formGraph::GridGraphData_Change()
{
    if (iGraphSkipFlag == 1 || iFormGraphShown == 0)
        return;
    const int point = GridGraphData()->listIndex() + 1;
    if (point < 1)
        return;
    const bool left = modGraph::iGraphCursor != 2;
    if (left ? point >= iRCP : point <= iLCP) {
        TimerSkipGraph()->setMode(1);
        return;
    }
    (left ? iLCP : iRCP) = point;
    PBDrawGraphMain();
}

void formGraph::TimerCursorGraph_Action()
{
    PanelGraphMainx* plot = PanelGraphMain();
    XYRect* lc = plot->PictureBoxGraphLC();
    XYRect* rc = plot->PictureBoxGraphRC();
    if (!lc->isVisible() && !rc->isVisible())
        return;
    XYRect* active = modGraph::iGraphCursor == 2 ? rc : lc;
    XYRect* other = active == lc ? rc : lc;
    active->setVisible(!active->isVisible());
    other->setVisible(true);
}

void formGraph::TimerSkipGraph_Action()
{
    if (modGraph::iGraphCursor == 2)
        PBRCOn();
    else
        PBLCOn();
}

void formGraph::PictureBoxGraphMain_MouseDownMethod(int x, int)
{
    if (iEraseFlag == 1 || iInsertFlag == 1 || iEditFlag == 1 || modXY::iXYNum < 1)
        return;
    // The nearest point by x moves the active cursor.
    const int W = PanelGraphMain()->PictureBoxGraphMain()->width();
    const double value = sGraphXmin + (x - iFrame1) * double(sGraphXmax - sGraphXmin) / std::max(1, W - iFrame2);
    int best = 1;
    for (int i = 2; i <= modXY::iXYNum; ++i)
        if (std::abs(modXY::sXTT[i] - value) < std::abs(modXY::sXTT[best] - value))
            best = i;
    const bool left = modGraph::iGraphCursor != 2;
    if (left ? best >= iRCP : best <= iLCP)
        return;
    (left ? iLCP : iRCP) = best;
    PBDrawGraphMain();
    if (left)
        PBLCOn();
    else
        PBRCOn();
}

void formGraph::PictureBoxGraphMain_MouseMoveMethod(int x, int y)
{
    if (iEraseFlag != 1)
        return;
    XYCanvas* box = PanelGraphMain()->ShapeGraphEraserBox();
    box->move(x - box->width() / 2, y - box->height() / 2);
    myBringToFront(box, box->parentWidget());
}

// ---------------------------------------------------------------- commands

namespace {
void setDrawType(formGraph* w, int type)
{
    modGraph::iGraphType = type;
    w->GraphMenuCheck();
    w->PBDrawGraphMain();
}
} // namespace

void formGraph::mnuGraphDrawPointsMethod() { setDrawType(this, 1); }
void formGraph::mnuGraphDrawLinesMethod() { setDrawType(this, 2); }
void formGraph::mnuGraphDrawPointsAndLinesMethod() { setDrawType(this, 3); }

void formGraph::mnuGraphScaleMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormGraph(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphScale_Click"), [&] {
        modGraph::sGraphMessageValueX1 = sGraphXmin;
        modGraph::sGraphMessageValueX2 = sGraphXmax;
        modGraph::sGraphMessageValueY1 = sGraphYmin;
        modGraph::sGraphMessageValueY2 = sGraphYmax;
        showMessagePage(this, "GraphScale");
        GraphMenuCheck();
        if (modGeneral::iMessageReturnFlag1 == 0)
            return;
        if (modGeneral::iMessageReturnFlag1 == 1) {
            sGraphXmin = modGraph::sGraphMessageValueX1;
            sGraphXmax = modGraph::sGraphMessageValueX2;
            sGraphYmin = modGraph::sGraphMessageValueY1;
            sGraphYmax = modGraph::sGraphMessageValueY2;
        } else if (modGeneral::iMessageReturnFlag1 == 2) {
            GSDetermineMinMax(0);
        }
        PBDrawGraphMain();
        GridGraphData()->setFocus();
    }, opt);
}

void formGraph::ButtonGraphExpand_ClickMethod()
{
    if (iMouseButton == 2) {
        GSDetermineMinMax(0);
    } else {
        if (iLCP < 1 || iRCP < 1 || iLCP > modXY::iXYNum || iRCP > modXY::iXYNum)
            return;
        sGraphXmin = modXY::sXTT[iLCP];
        sGraphXmax = modXY::sXTT[iRCP];
        float lo = std::min(modXY::sYTT[iLCP], modXY::sYTT[iRCP]);
        float hi = std::max(modXY::sYTT[iLCP], modXY::sYTT[iRCP]);
        for (int i = iLCP; i <= iRCP; ++i) {
            lo = std::min(lo, modXY::sYTT[i]);
            hi = std::max(hi, modXY::sYTT[i]);
        }
        sGraphYmin = modGraph::iGraphDirectionY == 2 ? hi : lo;
        sGraphYmax = modGraph::iGraphDirectionY == 2 ? lo : hi;
    }
    PBDrawGraphMain();
    if (iMouseButton != 2) {
        if (modGraph::iGraphCursor == 1)
            PBLCOn();
        else
            PBRCOn();
    }
    GridGraphData()->setFocus();
}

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

// ---------------------------------------------------------------- plot primitives

namespace {
graphmap::Plot plotOf(const formGraph* w)
{
    const XYCanvas* canvas = w->PanelGraphMain()->PictureBoxGraphMain();
    graphmap::Plot p;
    p.xmin = w->sGraphXmin;
    p.xmax = w->sGraphXmax;
    p.ymin = w->sGraphYmin;
    p.ymax = w->sGraphYmax;
    p.scaleType = modGraph::iGraphScaleType == 0 ? 1 : modGraph::iGraphScaleType;
    p.width = canvas->width();
    p.height = canvas->height();
    p.frame1 = w->iFrame1;
    p.frame2 = w->iFrame2;
    return p;
}

void drawSegment(formGraph* w, const QColor& colour)
{
    if (w->gphGraphPersist.isNull())
        return;
    QPainter g(&w->gphGraphPersist);
    g.setPen(QPen(colour, std::max(1, modSettingsGraph::iGraphLineSize)));
    g.drawLine(w->iXP, w->iYP, w->iXP2, w->iYP2);
}

void drawMarker(formGraph* w, const QColor& colour)
{
    if (w->gphGraphPersist.isNull())
        return;
    QPainter g(&w->gphGraphPersist);
    const int size = std::max(1, modSettingsGraph::iGraphPointSize);
    if (size == 1) {
        g.fillRect(w->iXP, w->iYP, 1, 1, colour);
        return;
    }
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawEllipse(QRectF(w->iXP - size / 2.0, w->iYP - size / 2.0, size, size));
}
} // namespace

void formGraph::PBCreateGraphBitmap()
{
    const XYCanvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    PBSetGraphPenColors();
    gphGraphPersist = QImage(std::max(1, canvas->width()), std::max(1, canvas->height()),
                             QImage::Format_ARGB32_Premultiplied);
    gphGraphPersist.fill(formMain::myQBColor(modSettingsGraph::iGraphBackColor));
}

int formGraph::GSGetXP(float x) { return graphmap::Column(plotOf(this), x); }
int formGraph::GSGetYP(float y) { return graphmap::Row(plotOf(this), y); }
void formGraph::PBDrawGraphLine() { drawSegment(this, graphPenLine.PenColor); }
void formGraph::PBDrawGraphPoint() { drawMarker(this, graphBrushPoint.PenColor); }
void formGraph::PBDrawGraphLineHighlight() { drawSegment(this, graphPenHighlight.PenColor); }
void formGraph::PBDrawGraphPointHighlight() { drawMarker(this, graphBrushHighlight.PenColor); }

void formGraph::PBDrawGraphData()
{
    XYCanvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    const int W = canvas->width(), H = canvas->height();
    const int n = modXY::iXYNum;
    for (int i = 1; i <= n; ++i) {
        iXP = GSGetXP(modXY::sXTT[i]);
        iYP = GSGetYP(modXY::sYTT[i]);
        const bool inside = iFrame1 <= iXP && iXP <= W - iFrame1 && iFrame1 <= iYP && iYP <= H - iFrame1;
        if (i < n && (modGraph::iGraphType == 2 || modGraph::iGraphType == 3)) {
            iXP2 = GSGetXP(modXY::sXTT[i + 1]);
            iYP2 = GSGetYP(modXY::sYTT[i + 1]);
            if (inside || (iFrame1 <= iXP2 && iXP2 <= W - iFrame2 && iFrame1 <= iYP2 && iYP2 <= H - iFrame2))
                PBDrawGraphLine();
        }
        if (inside && modGraph::iGraphType != 2)
            PBDrawGraphPoint();
    }
    canvas->setBackdrop(QPixmap::fromImage(gphGraphPersist));
}

void formGraph::ClearSelectionGraph() { GridGraphData()->clearSelection(); }
