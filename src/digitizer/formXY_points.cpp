// The marks of the stored points on the view, deleting the last point, clearing the
// data, and the Erase button's place on the visible status panel.
#include <QAction>
#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYPoints.h"
#include "digitizer/formXY.h"

namespace {

modGlobalMethods::GuardOptions pointsGuard(formXY* w, bool setCancelFlag)
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    o.setCancelFlag = setCancelFlag;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

xycal::View currentView(const formXY* w)
{
    return {modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth, modGeneral::iPanelHeight,
            w->iShiftPixelX, w->iShiftPixelY};
}

// One point mark of the current size at (x, y) on the kept picture.
void pointMark(formXY* w, int x, int y, const QColor& c)
{
    w->gphPersist.addPoint(QPoint(x, y), c, modSettingsXY::iXYPointSize, w->iXYPenShift);
}

// The view places of points 1 to iXYNum, as DSPointView gives them one at a time (points with
// no place on the view are left out, not drawn at column 0), converted in blocks. The window's
// fields end as the last DSPointView call leaves them.
void allPointViews(formXY* w, std::vector<QPoint>& at)
{
    const xycal::View view = currentView(w);
    // Well inside these, a place is finite and its scaled value far from the integer range's
    // ends, so the view pixel of the conversion is the one ViewPosition gives; beyond them
    // ViewPosition decides.
    auto safe = [](int image, int panel) {
        return image > 0 ? 0x1p29 / std::max(1.0, std::fabs(double(panel)) / image) : 0.0;
    };
    const double safeX = safe(view.imageWidth, view.panelWidth), safeY = safe(view.imageHeight, view.panelHeight);
    constexpr int kBlock = 1024;
    std::array<float, kBlock> px, py;
    std::array<int, kBlock> col, row;
    const int n = modXY::iXYNum;
    for (int first = 1; first <= n; first += kBlock) {
        const int k = std::min(kBlock, n - first + 1);
        const std::size_t len = static_cast<std::size_t>(k);
        w->DSValuesToPixels(std::span<const float>(modXY::sXTT.data() + first, len),
                            std::span<const float>(modXY::sYTT.data() + first, len), std::span(px.data(), len),
                            std::span(py.data(), len), std::span(col.data(), len), std::span(row.data(), len));
        for (int i = 0; i < k; ++i) {
            int vx = 0, vy = 0;
            if (std::fabs(px[i]) < safeX && std::fabs(py[i]) < safeY)
                at.emplace_back(col[i], row[i]);
            else if (xypoints::ViewPosition(view, px[i], py[i], vx, vy))
                at.emplace_back(vx, vy);
        }
        if (first + k > n) {
            w->sValueToPixelX = px[k - 1];
            w->sValueToPixelY = py[k - 1];
            w->iDrawPointX1 = col[k - 1];
            w->iDrawPointY1 = row[k - 1];
        }
    }
}

} // namespace

// ---------------------------------------------------------------- marks

bool formXY::DSPointView(int n)
{
    DSValueToPixel(modXY::sXTT[n], modXY::sYTT[n]);
    return xypoints::ViewPosition(currentView(this), sValueToPixelX, sValueToPixelY, iDrawPointX1, iDrawPointY1);
}

void formXY::PBDrawPoint2()
{
    pointMark(this, iDrawPointX1, iDrawPointY1, xyBrush.PenColor);
    PictureBoxXYMain()->update();
}

void formXY::PBDrawPoint2Bar()
{
    gphPersist.drawLine(QPoint(iDrawPointX1, iDrawPointY1), QPoint(iDrawPointX1, iDrawPointY2), xyPen.PenColor, 1);
    PictureBoxXYMain()->update();
}

void formXY::PBDrawPoint()
{
    pointMark(this, modGeneral::iCrosshairX, modGeneral::iCrosshairY, xyBrush.PenColor);
    PictureBoxXYMain()->update();
}

void formXY::PBDrawPoint3()
{
    const QColor c = modSettingsXY::iXYPointColor == 8 ? QColor(0, 0, 255) : QColor(200, 200, 200);
    pointMark(this, iDrawPointX1, iDrawPointY1, c);
    PictureBoxXYMain()->update();
}

void formXY::PBDrawAllPoints()
{
    if (modXY::iXYNum == 0 || modXY::iXPosXmax == modXY::iXPosXmin || modXY::iYPosYmax == modXY::iYPosYmin)
        return;
    modGlobalMethods::guard(QStringLiteral("formXY: PBDrawAllPoints"), [&] {
        App::SetWaitCursor();
        ButtonXYDigitize()->setEnabled(false);
        ButtonXYErase()->setEnabled(false);
        ButtonXYAdd()->setEnabled(false);
        const QString kept = LabelXYMessageMain()->text();
        const bool bars = modSettingsXY::iXYScanModeValue == 4;
        LabelXYMessageMain()->setText(QStringLiteral("Please Wait...") + QChar(13)
                                      + (bars ? QStringLiteral("Redrawing Bar Graph Data Points")
                                              : QStringLiteral("Redrawing (X,Y) Data Points")));
        QPointer<formXY> self(this);
        App::DoEvents();
        if (!self)
            return;
        DSSetDrawVariables();
        // The foot of every bar: the row of the axes' minimum value pair.
        bool footOk = true;
        if (bars) {
            DSValueToPixel(modXY::sXValXminTemp, modXY::sYValYminTemp);
            int fx = 0;
            footOk = xypoints::ViewPosition(currentView(this), sValueToPixelX, sValueToPixelY, fx, iDrawPointY2);
        }
        // The positions are computed once per redraw; the view paints them as one overlay.
        std::vector<QPoint> at;
        at.reserve(static_cast<size_t>(std::max(0, modXY::iXYNum)));
        allPointViews(this, at);
        if (!bars)
            gphPersist.addPointBatch(std::move(at), xyBrush.PenColor, modSettingsXY::iXYPointSize, iXYPenShift);
        else if (footOk)
            gphPersist.addBarBatch(std::move(at), iDrawPointY2, xyPen.PenColor);
        PictureBoxXYMain()->update();
        if (!EraseModeOn())
            ButtonXYDigitize()->setEnabled(true);
        ButtonXYErase()->setEnabled(true);
        ButtonXYAdd()->setEnabled(true);
        App::SetArrowCursor();
        LabelXYMessageMain()->setText(kept);
    }, pointsGuard(this, true));
}

// ---------------------------------------------------------------- delete, clear

void formXY::DSDigDelete()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSDigDelete"), [&] {
        if (modXY::iXYNum < 1)
            return;
        DSSetDrawVariables();
        if (DSPointView(modXY::iXYNum)) {
            PBDrawPoint3();
            modGeneral::imVX = modXY::iXA = static_cast<int>(myCInt(sValueToPixelX));
            modGeneral::imVY = modXY::iYA = static_cast<int>(myCInt(sValueToPixelY));
            IMMoveWithCrosshair();
        }
        --modXY::iXYNum;
        XYDataGrid* grid = GridXYData();
        if (grid->rowCount() == modXY::iXYNum + 1)
            grid->setRowCount(modXY::iXYNum);
        else
            DrawDataGrid(); // out of step with the data: list the set again
        if (modXY::iXYNum > 0)
            grid->setTopRow(std::min(modXY::iXYNum, grid->rowCount()) - 1);
        grid->setListIndex(-1);
        QPointer<formXY> self(this);
        App::DoEvents();
        if (!self)
            return;
        PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
        strip->LabelXYCurrentN()->setText(myCStr(modXY::iXYNum));
        strip->LabelXYCurrentX()->setText(myCStr(modXY::sXTT[modXY::iXYNum]));
        strip->LabelXYCurrentY()->setText(myCStr(modXY::sYTT[modXY::iXYNum]));
    }, pointsGuard(this, false));
}

void formXY::mnuXYClearCurrentxyDataMethod()
{
    modGlobalMethods::guard(QStringLiteral("formXY: mnuXYClearCurrentxyData_Click"), [&] {
        const QString label = modGeneral::sPolarVar[7] == 1.0f
            ? QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")")
            : QStringLiteral("(x,y)");
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(QStringLiteral("Clear ") + label + QStringLiteral(" Data..."),
                                                              33, QStringLiteral("Clear Data"));
        if (modGeneral::iMessageButton != 1)
            return;
        if (EraseModeOn())
            ButtonXYErase_ClickMethod();
        if (ShiftModeOn())
            mnuXYShiftMethod();
        App::SetWaitCursor();
        modXY::iXYNum = 0;
        modXY::iXYNumOld = 0;
        modXY::sXTT.clear();
        modXY::sYTT.clear();
        GridXYData()->setRows({});
        GridXYData()->setVisible(false);
        ButtonXYErase()->setVisible(false);
        ToolItem(4)->setEnabled(false);
        MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
        ToolItem(14)->setEnabled(false);
        PBDrawMain();
        App::SetArrowCursor();
        XYMenuCheck();
    }, pointsGuard(this, false));
}

// ---------------------------------------------------------------- Erase button place

namespace {
// Keeps the Erase button in the lower right corner of the message panel when that panel is
// resized with the window (the strip's own anchors do the same there).
class EraserCorner : public QObject {
public:
    EraserCorner(QWidget* host, QWidget* button) : QObject(host), button_(button)
    {
        setObjectName(QStringLiteral("xyEraserCorner"));
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* host = qobject_cast<QWidget*>(watched);
        if (e->type() == QEvent::Resize && host && button_ && button_->parentWidget() == host)
            button_->move(host->width() - button_->width() - 2, host->height() - button_->height() - 2);
        return false;
    }

private:
    QPointer<QWidget> button_;
};
} // namespace

void formXY::PBLocateEraser()
{
    PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
    Canvas* erase = ButtonXYErase();
    QWidget* host = nullptr;
    QSize size;
    if (!strip->isHidden()) {
        host = strip->findChild<QWidget*>(QStringLiteral("RectangleXYCurrentValues"));
        if (!host)
            host = strip;
        size = strip->size();
    } else {
        host = PanelXYMessageMain();
        size = host->size();
        if (!host->findChild<QObject*>(QStringLiteral("xyEraserCorner"), Qt::FindDirectChildrenOnly))
            new EraserCorner(host, erase);
    }
    const bool hidden = erase->isHidden();
    if (erase->parentWidget() != host) {
        erase->setParent(host);
        erase->setVisible(!hidden);
    }
    erase->move(size.width() - erase->width() - 2, size.height() - erase->height() - 2);
    if (erase != ControlFront) {
        erase->raise();
        ControlFront = erase;
    }
    PanelXYMain()->setFocus();
}
