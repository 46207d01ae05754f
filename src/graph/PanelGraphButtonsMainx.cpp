// PanelGraphButtonsMainx: building the eight picture buttons with their captions and
// forwarding each press to the graph window.
#include "graph/PanelGraphButtonsMainx.h"

#include <QLabel>
#include <QMouseEvent>

#include "common/Errors.h"
#include "widgets/Controls.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

// A caption that runs its handler on a press, telling whether it was contextual.
class GraphCaption : public QLabel {
public:
    using QLabel::QLabel;
    // Both handlers may stay empty: the constructor code sets onMouseUp for the Expand caption
    // alone, so each event tests its handler before the call.
    std::function<void(bool)> onMouseDown;
    std::function<void()> onMouseUp;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // A right press, or a left press with the Control modifier, counts as contextual. A middle
        // press does not, but it still runs the handler, with false.
        const bool contextual = e->button() == Qt::RightButton
            || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
        if (onMouseDown)
            onMouseDown(contextual);
        e->accept();
    }
    // Qt sends the release to the widget that took the press, even if the pointer has left it, so
    // a press on this caption is matched by its onMouseUp.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (onMouseUp)
            onMouseUp();
        e->accept();
    }
};

PanelGraphButtonsMainx::PanelGraphButtonsMainx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphButtonsMain"));
    Layout();
    CreateControls();
}

// The controls are placed with fixed coordinates and no Qt layout manager, so this size does not
// adapt to them: a ninth button at the same spacing would need a wider panel.
void PanelGraphButtonsMainx::Layout()
{
    resize(581, 67);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

// Looks among direct children by name and type. A miss throws instead of returning null, so
// callers of the accessors need no null check. Asking for QLabel also finds a GraphCaption, which
// derives from it.
template <class T> T* PanelGraphButtonsMainx::find(const char* name) const
{
    T* c = findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!c)
        throw zerr::NilObjectException(std::string("PanelGraphButtonsMainx has no control ") + name);
    return c;
}

// Builds the controls from one table, then wires them by operation. Each call adds a full new set,
// so it should run once: after a second call two children would share each name and find would
// return just one of them.
void PanelGraphButtonsMainx::CreateControls()
{
    using namespace Pictures;
    enum class Op { Erase, Sort, Expand, Area, Adjust, Smooth, Derivative, Least };
    struct Row {
        const char* button; int bl, bt; const char* tip; QPixmap pic;
        const char* label; int ll, lt, lw; const char* caption; Op op;
    };
    // Columns are the picture's name, left, top, tip and pixmap, then the caption's name, left,
    // top, width and text, then the operation. Pictures stand 73 apart, from 10 to 10 + 7 * 73 =
    // 521. The last two rows sit one pixel higher, and their captions move with them: 0 + 51 = 51
    // against 1 + 51 = 52.
    const Row rows[] = {
        {"ButtonGraphErase", 10, 1, "Erase Data Points", btnGraphErase(), "LabelGraphErase", 3, 52, 58, "Erase Data", Op::Erase},
        {"ButtonGraphSort", 83, 1, "Sort X Data", btnGraphSort(), "LabelGraphSort", 79, 52, 58, "Sort Data", Op::Sort},
        {"ButtonGraphExpand", 156, 1, "Expand Cursor Region or Right Click for Full Scale", btnGraphExpand(),
         "LabelGraphExpand", 152, 52, 58, "Expand", Op::Expand},
        {"ButtonGraphArea", 229, 1, "Integrate Area Between Cursors", btnGraphArea(), "LabelGraphArea", 225, 52, 58, "Area", Op::Area},
        {"ButtonGraphAdjust", 302, 1, "Adjust X Data Spacing", btnGraphAdjust(), "LabelGraphAdjust", 286, 52, 82,
         "Adjust Spacing", Op::Adjust},
        {"ButtonGraphSmooth", 375, 1, "Smooth Data", btnGraphSmooth(), "LabelGraphSmooth", 374, 52, 53, "Smooth", Op::Smooth},
        {"ButtonGraphDerivative", 448, 0, "Calculate Derivative Data", btnGraphDerivative(), "LabelGraphDerivative", 446,
         51, 53, "Derivative", Op::Derivative},
        {"ButtonGraphLeast", 521, 0, "Calculate Least Squares Data Fit", btnGraphLeast(), "LabelGraphLeast", 504, 51, 79,
         "Least Squares", Op::Least},
    };
    // The command runs on the press itself; only Expand looks at the release.
    auto run = [this](Op op, QObject* control) {
        // Asked at each press rather than once at build time, so the answer fits the window's
        // state at that moment. Without a window the press does nothing.
        formGraph* w = formGraph::TakingInput(this);
        if (!w)
            return;
        switch (op) {
        case Op::Erase: w->ButtonGraphErase_ClickMethod(); break;
        case Op::Sort: w->ButtonGraphSort_ClickMethod(); break;
        // Not reached from the loop below, which wires Expand to its own handlers; the case keeps
        // the switch complete.
        case Op::Expand: break;
        case Op::Area: w->ButtonGraphArea_ClickMethod(); break;
        case Op::Adjust: w->mnuGraphAdjustMethod(); break;
        // Both operations share one window method, and the control passed in is what tells them
        // apart. It may be the picture or the caption, so renaming either of them can affect that
        // method.
        case Op::Smooth:
        case Op::Derivative: w->ButtonGraphSmooth_ClickMethod(control); break;
        case Op::Least: w->ButtonGraphLeast_ClickMethod(); break;
        }
    };
    for (const Row& r : rows) {
        auto* b = new Canvas(this);
        b->setObjectName(QString::fromLatin1(r.button));
        b->setBackdrop(r.pic);
        b->setGeometry(r.bl, r.bt, 50, 51);
        b->setToolTip(QString::fromLatin1(r.tip));
        b->setFocusPolicy(Qt::NoFocus);
        auto* l = new GraphCaption(this);
        l->setObjectName(QString::fromLatin1(r.label));
        l->setText(QString::fromLatin1(r.caption));
        l->setGeometry(r.ll, r.lt, r.lw, 13);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        // "Erase Data" and "Derivative" fit their labels at this size; the row keeps one size.
        l->setFont(controlFont(10));
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        setTextColour(l, Qt::black);
        // Copied out of the row because the lambdas outlive the local table; capturing r by
        // reference would leave them pointing at a dead array.
        const Op op = r.op;
        if (op == Op::Expand) {
            // The canvas callback carries just coordinates, so the kind of press is asked from the
            // canvas itself. The caption works it out in its own event and passes it as an
            // argument.
            b->onMouseDown = [this, b](int, int) { return Expand_MouseDown(b->contextualPress()); };
            b->onMouseUp = [this](int, int) { Expand_MouseUp(); };
            l->onMouseDown = [this](bool contextual) { Expand_MouseDown(contextual); };
            l->onMouseUp = [this] { Expand_MouseUp(); };
        } else {
            // The lambdas hold their own copy of run, which captures nothing but this, so they
            // stay valid after CreateControls returns.
            b->onMouseDown = [run, op, b](int, int) { run(op, b); return true; };
            // The contextual flag is ignored here: a right press on these captions starts the same
            // operation as a left one.
            l->onMouseDown = [run, op, l](bool) { run(op, l); };
        }
    }
}

// Stores the button in the window before calling its method, which takes no argument and so cannot
// be told the kind of press directly. A Control-left press on the caption arrives as true and is
// stored as 2, a plain left press as 1.
bool PanelGraphButtonsMainx::Expand_MouseDown(bool contextual)
{
    formGraph* w = formGraph::TakingInput(this);
    if (!w)
        return true;
    w->iMouseButton = contextual ? 2 : 1;
    w->ButtonGraphExpand_ClickMethod();
    return true;
}

// Goes by window() and not TakingInput, so the button state is cleared even if the window stopped
// taking input after the press. If the top-level window is not a formGraph, nothing happens.
void PanelGraphButtonsMainx::Expand_MouseUp()
{
    if (formGraph* w = qobject_cast<formGraph*>(window()))
        w->iMouseButton = 0;
}

// These accessors search by name on each call. The strings must match the table in CreateControls;
// a mismatch compiles and shows up as an exception at run time.
Canvas* PanelGraphButtonsMainx::ButtonGraphErase() const { return find<Canvas>("ButtonGraphErase"); }
QLabel* PanelGraphButtonsMainx::LabelGraphErase() const { return find<QLabel>("LabelGraphErase"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphSort() const { return find<Canvas>("ButtonGraphSort"); }
QLabel* PanelGraphButtonsMainx::LabelGraphSort() const { return find<QLabel>("LabelGraphSort"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphExpand() const { return find<Canvas>("ButtonGraphExpand"); }
QLabel* PanelGraphButtonsMainx::LabelGraphExpand() const { return find<QLabel>("LabelGraphExpand"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphArea() const { return find<Canvas>("ButtonGraphArea"); }
QLabel* PanelGraphButtonsMainx::LabelGraphArea() const { return find<QLabel>("LabelGraphArea"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphAdjust() const { return find<Canvas>("ButtonGraphAdjust"); }
QLabel* PanelGraphButtonsMainx::LabelGraphAdjust() const { return find<QLabel>("LabelGraphAdjust"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphSmooth() const { return find<Canvas>("ButtonGraphSmooth"); }
QLabel* PanelGraphButtonsMainx::LabelGraphSmooth() const { return find<QLabel>("LabelGraphSmooth"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphDerivative() const { return find<Canvas>("ButtonGraphDerivative"); }
QLabel* PanelGraphButtonsMainx::LabelGraphDerivative() const { return find<QLabel>("LabelGraphDerivative"); }
Canvas* PanelGraphButtonsMainx::ButtonGraphLeast() const { return find<Canvas>("ButtonGraphLeast"); }
QLabel* PanelGraphButtonsMainx::LabelGraphLeast() const { return find<QLabel>("LabelGraphLeast"); }
