// PanelGraphButtonsGridx: building the three point-edit buttons and their captions.
#include "graph/PanelGraphButtonsGridx.h"

#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "widgets/Controls.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

namespace {
// A caption that runs its handler on a press.
class GridCaption : public QLabel {
public:
    using QLabel::QLabel;
    // Empty until the panel's constructor assigns it. The press handler tests it first, because
    // calling an empty std::function throws.
    std::function<void()> onMouseDown;

protected:
    // Runs for whichever mouse button was pressed, as the button is not looked at. Accepting the
    // event ends it here, so the panel behind the caption does not get the same press.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (onMouseDown)
            onMouseDown();
        e->accept();
    }
};
} // namespace

// Two local factories build the controls, one for pictures and one for captions. Each control is a
// child of this panel, so Qt deletes it with the panel and the stored pointers own nothing.
PanelGraphButtonsGridx::PanelGraphButtonsGridx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphButtonsGrid"));
    resize(200, 57);
    setFocusPolicy(Qt::NoFocus);
    auto picture = [this](const char* name, int left, const QPixmap& pic, const char* tip,
                          bool (PanelGraphButtonsGridx::*handler)()) {
        auto* c = new Canvas(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setBackdrop(pic);
        c->setGeometry(left, 1, 40, 41);
        c->setToolTip(QString::fromLatin1(tip));
        c->setFocusPolicy(Qt::NoFocus);
        // The handler is captured by value, since the factory's parameter is gone by the time a
        // press arrives.
        c->onMouseDown = [this, handler](int, int) { return (this->*handler)(); };
        return c;
    };
    auto caption = [this](const char* name, const char* text, int left, int width,
                          bool (PanelGraphButtonsGridx::*handler)()) {
        auto* l = new GridCaption(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setText(QString::fromLatin1(text));
        // The top of 42 is the picture's top plus its height, 1 + 41, so the caption starts right
        // below the picture.
        l->setGeometry(left, 42, width, 13);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(controlFont(11));
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        setTextColour(l, Qt::black);
        l->onMouseDown = [this, handler] { (this->*handler)(); };
        return l;
    };
    using P = PanelGraphButtonsGridx;
    // Left and width are picked by hand to centre each caption under its picture: Delete's picture
    // has its middle at 146 + 20 = 166, and its caption at 147 + 19 = 166. A longer caption needs
    // both numbers changed.
    edit_ = picture("ButtonGraphEdit", 13, Pictures::btnGraphEdit(), "Edit Selected Data Point", &P::ButtonGraphEdit_MouseDown);
    insert_ = picture("ButtonGraphInsert", 80, Pictures::btnGraphInsert(), "Insert New Data Point",
                      &P::ButtonGraphInsert_MouseDown);
    delete_ = picture("ButtonGraphDelete", 146, Pictures::btnGraphDelete(), "Delete Selected Data Point",
                      &P::ButtonGraphDelete_MouseDown);
    editLabel_ = caption("LabelGraphEdit", "Edit", 20, 25, &P::LabelGraphEdit_MouseDown);
    insertLabel_ = caption("LabelGraphInsert", "Insert", 84, 33, &P::LabelGraphInsert_MouseDown);
    deleteLabel_ = caption("LabelGraphDelete", "Delete", 147, 38, &P::LabelGraphDelete_MouseDown);
}

// When TakingInput gives no window, the press is dropped without a command, yet the result is
// still true. Insert and Delete follow the same pattern.
bool PanelGraphButtonsGridx::ButtonGraphEdit_MouseDown()
{
    if (formGraph* w = formGraph::TakingInput(this))
        w->ButtonGraphEdit_ClickMethod();
    return true;
}

bool PanelGraphButtonsGridx::ButtonGraphInsert_MouseDown()
{
    if (formGraph* w = formGraph::TakingInput(this))
        w->ButtonGraphInsert_ClickMethod();
    return true;
}

bool PanelGraphButtonsGridx::ButtonGraphDelete_MouseDown()
{
    if (formGraph* w = formGraph::TakingInput(this))
        w->ButtonGraphDelete_ClickMethod();
    return true;
}

// The captions go through the picture handlers, so both ways in share one TakingInput check and
// cannot drift apart.
bool PanelGraphButtonsGridx::LabelGraphEdit_MouseDown() { return ButtonGraphEdit_MouseDown(); }
bool PanelGraphButtonsGridx::LabelGraphInsert_MouseDown() { return ButtonGraphInsert_MouseDown(); }
bool PanelGraphButtonsGridx::LabelGraphDelete_MouseDown() { return ButtonGraphDelete_MouseDown(); }
