// PanelGraphButtonsCursorx: the cursor button bar under the plot.
#include "graph/PanelGraphButtonsCursorx.h"

#include "widgets/Controls.h"
#include "widgets/PageWidgets.h"
#include "graph/formGraph.h"
#include "resources/Pictures.h"

// Lays out two picture buttons that pick the active cursor and four labels that step it. The
// labels share one handler and differ in behaviour only by the signed step in their table row,
// negative for left. Each press asks formGraph::TakingInput for the window; when it gives none,
// the press does nothing further but still returns true.
PanelGraphButtonsCursorx::PanelGraphButtonsCursorx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelGraphButtonsCursor"));
    setGeometry(0, 0, 229, 43);
    setFocusPolicy(Qt::NoFocus);
    auto canvas = [this](const char* name, const QPixmap& face, int left, const char* tip) {
        auto* c = new Canvas(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setBackdrop(face);
        c->setGeometry(left, 1, 40, 41);
        c->setToolTip(QString::fromLatin1(tip));
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    lc_ = canvas("ButtonGraphLC", Pictures::btnGraphLCOff(), 3, "Select Left Cursor");
    lc_->onMouseDown = [this](int, int) { return ButtonGraphLC_MouseDown(); };
    rc_ = canvas("ButtonGraphRC", Pictures::btnGraphRCOff(), 188, "Select Right Cursor");
    rc_->onMouseDown = [this](int, int) { return ButtonGraphRC_MouseDown(); };
    struct Arrow { const char* name; const char* text; int left, width, step; const char* tip; };
    static const Arrow arrows[4] = {{"ButtonGraphArrowLBig", "<<", 48, 35, -10, "Move Cursor Left"},
                                    {"ButtonGraphArrowLSmall", "<", 88, 25, -1, nullptr},
                                    {"ButtonGraphArrowRSmall", ">", 118, 25, 1, "Move Cursor Right"},
                                    {"ButtonGraphArrowRBig", ">>", 148, 35, 10, "Move Cursor Right"}};
    for (int i = 0; i < 4; ++i) {
        const Arrow& a = arrows[i];
        auto* l = new MsgLabel(this);
        l->setObjectName(QString::fromLatin1(a.name));
        l->setGeometry(a.left, 3, a.width, 35);
        l->setText(QString::fromLatin1(a.text));
        l->setFont(msgui::systemFont(12));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        msgui::setTextColor(l, Qt::black);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        if (a.tip)
            l->setToolTip(QString::fromLatin1(a.tip));
        // Copied out so that the handler holds its own value after the loop has ended.
        const int step = a.step;
        l->onMouseDown = [this, step] { return ButtonGraphArrow_MouseDown(step); };
        arrows_[i] = l;
    }
}

bool PanelGraphButtonsCursorx::ButtonGraphLC_MouseDown()
{
    // The window is looked up at each press rather than kept from the constructor, so the answer
    // fits the moment of the press.
    if (formGraph* w = formGraph::TakingInput(this))
        w->mnuGraphCursorLC_ClickMethod();
    return true;
}

bool PanelGraphButtonsCursorx::ButtonGraphRC_MouseDown()
{
    if (formGraph* w = formGraph::TakingInput(this))
        w->mnuGraphCursorRC_ClickMethod();
    return true;
}

bool PanelGraphButtonsCursorx::ButtonGraphArrow_MouseDown(int step)
{
    formGraph* w = formGraph::TakingInput(this);
    if (!w)
        return true;
    // PBMoveCursorKeyboard takes no argument, so the step must be in iCursorMove before the call;
    // "<<" sends -10 and ">" sends 1.
    w->iCursorMove = step;
    w->PBMoveCursorKeyboard();
    // Focus goes to the data grid after the move, since the bar itself is set to take none.
    w->GridGraphData()->setFocus();
    return true;
}
