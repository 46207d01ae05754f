// PanelGraphMainx: the least of the plot panel (canvas, cursor markers, eraser box) and
// the canvas's mouse contract; the plot drawing itself comes with the plot.
#include "graph/PanelGraphMainx.h"

#include <QPainter>

#include "digitizer/formXY_widgets.h"
#include "graph/formGraph.h"

PanelGraphMainx::PanelGraphMainx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphMain"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    picture_ = new XYCanvas(this);
    picture_->setObjectName(QStringLiteral("PictureBoxGraphMain"));
    picture_->onMouseDown = [this](int x, int y) {
        formGraph* w = formGraph::instance();
        w->iMouseButton = picture_->contextualPress() ? 2 : 1;
        w->PictureBoxGraphMain_MouseDownMethod(x, y);
        return true;
    };
    picture_->onMouseUp = [](int, int) {
        if (formGraph::exists())
            formGraph::instance()->iMouseButton = 0;
    };
    picture_->onMouseMove = [](int x, int y) {
        if (formGraph::exists())
            formGraph::instance()->PictureBoxGraphMain_MouseMoveMethod(x, y);
    };
    picture_->setMouseTracking(true);
    lc_ = new XYRect(this);
    lc_->setObjectName(QStringLiteral("PictureBoxGraphLC"));
    lc_->resize(2, 100);
    rc_ = new XYRect(this);
    rc_->setObjectName(QStringLiteral("PictureBoxGraphRC"));
    rc_->resize(2, 100);
    eraser_ = new XYCanvas(this);
    eraser_->setObjectName(QStringLiteral("ShapeGraphEraserBox"));
    eraser_->setDrawBackdrop(false);
    eraser_->onPaint = [this](QPainter& g) {
        g.setPen(Qt::black);
        g.drawRect(eraser_->rect().adjusted(0, 0, -1, -1));
    };
    eraser_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    eraser_->hide();
}

void PanelGraphMainx::setBackColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void PanelGraphMainx::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    picture_->setGeometry(rect());
}
