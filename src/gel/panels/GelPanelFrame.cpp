// The frame shared by the gel window's embedded panels: controls by name with
// their locked edges, the up/down arrows, shape strips and shape arrays.
#include "gel/panels/GelPanelFrame.h"

#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

#include "gel/formGel.h"

// Gives the gel window's panels a common base and a set of drawing and building helpers. A panel
// sets its design size with applyLook, then hands each control to place, which registers it by
// name, positions it and locks its edges; later resizes of the panel or of a placed control apply
// those edges again. Shapes live in a ShapeArray in panel coordinates, and PaintShapeArrays shifts
// them to the canvas that paints them.
GelPanel::GelPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

void GelPanel::applyLook(int width, int height)
{
    move(0, 0);
    resize(width, height);
    // Comes after resize, so the reference for the locked edges is the design size and not the
    // size the widget had before.
    anchors_.remember();
}

void GelPanel::place(QWidget* w, const char* name, QWidget* parent, int l, int t, int wd, int h, bool visible,
                     const char* anchors)
{
    w->setObjectName(QString::fromLatin1(name));
    // A second control placed under the same name takes over the entry, and find then returns the
    // later one.
    registry_.insert(w->objectName(), w);
    if (w->parentWidget() != parent)
        w->setParent(parent);
    setRootGeometry(this, w, QRect(l, t, wd, h));
    // Set after setParent, because Qt hides a widget when its parent changes.
    w->setVisible(visible);
    anchors_.add(w, AnchorEdges::parse(anchors));
    // A control resized from outside (the window stretches a frame) takes its
    // locked children along.
    w->installEventFilter(this);
}

bool GelPanel::eventFilter(QObject* watched, QEvent* e)
{
    // The panel's own resize is left to resizeEvent; the event is only observed here and still
    // reaches the control.
    if (e->type() == QEvent::Resize && watched != this)
        anchors_.apply();
    return QWidget::eventFilter(watched, e);
}

void GelPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    anchors_.apply();
}

GelUpDownArrows::GelUpDownArrows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(i == 0 ? QStringLiteral("Up") : QStringLiteral("Down"));
        b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        // A held button keeps emitting clicked, so up() or down() repeats until it is released.
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 5));
        b->setGeometry(0, i * 9, 13, 9);
        connect(b, &QToolButton::clicked, this, i == 0 ? &GelUpDownArrows::up : &GelUpDownArrows::down);
        buttons_[i] = b;
    }
}

void ShapeStrip::paintEvent(QPaintEvent* e)
{
    Rectangle::paintEvent(e);
    if (!onPaint)
        return;
    QPainter p(this);
    onPaint(p);
    // The labels of odd peaks reach over the strip's top edge: the border stays on top.
    if (borderWidth() > 0) {
        p.setPen(QPen(Qt::black, borderWidth()));
        p.setBrush(Qt::NoBrush);
        // An outline drawn by drawRect reaches one pixel past the given width and height: a strip
        // 104 wide is drawn as 103, which keeps the right line inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// One slot more than ub lets element n sit at index n: ub 2001 gives 2002 slots. templ_ is
// declared before items_, so it is already filled when the elements are copied from it.
ShapeArray::ShapeArray(int ub, GelShape templ)
    : templ_(std::move(templ)), items_(size_t(ub) + 1, templ_), live_(size_t(ub) + 1, 0)
{
    for (GelShape& s : items_)
        s.visible = false;
}

bool ShapeArray::make(int n)
{
    if (n < 1 || n > ub())
        return false;
    // The whole record is replaced, so colours and place set on an earlier element n are lost and
    // the caller sets them again.
    items_[size_t(n)] = templ_;
    items_[size_t(n)].visible = false;
    live_[size_t(n)] = 1;
    return true;
}

void ShapeArray::close(int n)
{
    if (n < 1 || n > ub())
        return;
    items_[size_t(n)].visible = false;
    live_[size_t(n)] = 0;
}

void ShapeArray::clear()
{
    for (int n = 1; n <= ub(); ++n)
        close(n);
}

int ShapeArray::indexAt(QPoint p) const
{
    // Counting down makes the highest number win where shapes overlap: if 3 and 7 both hold p, the
    // answer is 7. A line needs only its bounds to hold p, other kinds their rectangle too.
    for (int n = ub(); n >= 1; --n) {
        const GelShape& s = items_[size_t(n)];
        if (live_[size_t(n)] && s.visible && GelShapeBounds(s).contains(p)
            && (s.kind == GelShape::Kind::Line || s.rect().contains(p)))
            return n;
    }
    return 0;
}

void PaintShapeArrays(QPainter& g, QPoint origin, std::initializer_list<const ShapeArray*> arrays)
{
    g.save();
    // With a canvas at (27, 4), a shape stored at x 30 is painted at the canvas's own x 3.
    g.translate(-origin);
    for (const ShapeArray* a : arrays)
        PaintGelShapes(g, a->items());
    g.restore();
}

namespace gelpanels {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QColor& colour, double points, Qt::Alignment align,
                  bool bold)
{
    auto* l = new Label(text, parent);
    l->setFont(controlFont(points, bold));
    setTextColour(l, colour);
    l->setAlignment(align);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

Canvas* MakePictureButton(QWidget* parent, const QPixmap& picture)
{
    auto* c = new Canvas(parent);
    c->setBackdrop(picture);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

QToolButton* MakeIconButton(QWidget* parent, const QPixmap& icon)
{
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

formGel* Window() { return formGel::instance(); }

} // namespace gelpanels
