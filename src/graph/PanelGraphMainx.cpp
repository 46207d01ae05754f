// PanelGraphMainx: the plot panel: the canvas that shows the plot picture and takes the
// mouse, the two cursor markers and the eraser box over it.
#include "graph/PanelGraphMainx.h"

#include <QPainter>

#include "widgets/Controls.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

// The canvas is created first, because later siblings are stacked above earlier ones: the markers
// and the eraser box would otherwise lie hidden behind it.
PanelGraphMainx::PanelGraphMainx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphMain"));
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    picture_ = new Canvas(this);
    picture_->setObjectName(QStringLiteral("PictureBoxGraphMain"));
    // The button is stored before the window's method runs, since that method receives only the
    // position. Without a window taking input, the press is dropped.
    picture_->onMouseDown = [this](int x, int y) {
        formGraph* w = formGraph::TakingInput(this);
        if (!w)
            return true;
        w->iMouseButton = picture_->contextualPress() ? 2 : 1;
        w->PictureBoxGraphMain_MouseDownMethod(x, y);
        return true;
    };
    // Clears the button through window(), without asking TakingInput, so a release counts even
    // when input is blocked by then.
    picture_->onMouseUp = [this](int, int) {
        if (formGraph* w = qobject_cast<formGraph*>(window()))
            w->iMouseButton = 0;
    };
    picture_->onMouseMove = [this](int x, int y) {
        if (formGraph* w = formGraph::TakingInput(this))
            w->PictureBoxGraphMain_MouseMoveMethod(x, y);
    };
    // Without tracking, Qt reports moves only while a button is held, and plain pointer movement
    // would not reach the handler above.
    picture_->setMouseTracking(true);
    // The markers and the box let every mouse event through to the canvas beneath.
    auto marker = [this](const char* name, int left) {
        auto* m = new Rectangle(this);
        m->setObjectName(QString::fromLatin1(name));
        m->setGeometry(left, 443, 1, 20);
        m->setFill(QColor(0xFF, 0, 0));
        m->setBorder(0, Qt::black, Qt::black);
        m->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        m->setEnabled(false);
        m->hide();
        return m;
    };
    lc_ = marker("PictureBoxGraphLC", 10);
    rc_ = marker("PictureBoxGraphRC", 569);
    eraser_ = new Canvas(this);
    eraser_->setObjectName(QStringLiteral("ShapeGraphEraserBox"));
    eraser_->setBackdrop(Pictures::xyEraserBox());
    eraser_->setGeometry(6, 412, 25, 25);
    eraser_->setFocusPolicy(Qt::NoFocus);
    eraser_->onPaint = [this](QPainter& g) { ShapeGraphEraserBox_Paint(g); };
    eraser_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    eraser_->hide();
}

// Reads the box's size at each paint, so the picture follows when the box changes from its
// starting 25 by 25.
void PanelGraphMainx::ShapeGraphEraserBox_Paint(QPainter& g)
{
    g.drawPixmap(QRect(0, 0, eraser_->width(), eraser_->height()), Pictures::xyEraserBox());
}

// Changes one role in a copy of the palette and keeps the rest. The colour shows because the
// constructor turned on background filling.
void PanelGraphMainx::setBackColour(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

// The canvas gets its size here and not in the constructor, so it covers the whole panel after
// each resize. The markers and the eraser box keep their own geometry.
void PanelGraphMainx::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    picture_->setGeometry(rect());
}
