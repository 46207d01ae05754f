// The density toolbar: its controls, a press on each picture button running its
// command in the gel window, and the lane's two-state pictures.
#include "gel/panels/PanelGelToolsDensityx.h"

#include <QToolButton>

#include "gel/panels/GelPanelCommands.h"
#include "resources/Pictures.h"

PanelGelToolsDensityx::PanelGelToolsDensityx(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

void PanelGelToolsDensityx::Layout() { applyLook(581, 64); }

void PanelGelToolsDensityx::CreateControls() { _CreateControls0(); }

// All the buttons are children of the strip, so their positions count from its corner. As in the
// other panels, the name given to place() is what the accessors search for.
void PanelGelToolsDensityx::_CreateControls0()
{
    using namespace Pictures;
    auto* strip = new Rectangle(this);
    strip->setFill(QColor(50, 120, 148));
    strip->setBorder(1, Qt::black, Qt::black);
    place(strip, "RectangleGelToolsDensity", this, 0, 0, 581, 64, true, "LTRB");
    place(gelpanels::MakeLabel(strip, QStringLiteral("Lane:"), QColor(220, 220, 220), 12), "LabelDensityLane", strip,
          3, 5, 35, 15, true, "LT");
    // A line edit used purely for display: disabled and without focus, it cannot be typed into or
    // reached by keyboard. It shows 99 until the text is replaced.
    auto* lane = new QLineEdit(QStringLiteral("99"), strip);
    lane->setFont(controlFont(10));
    lane->setEnabled(false);
    lane->setFocusPolicy(Qt::NoFocus);
    // Qt greys the text of a disabled field, so the disabled state is styled explicitly to keep
    // the lane number black and readable.
    lane->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: black; background: rgb(220,220,220); }"));
    place(lane, "LabelDensityLaneNumber", strip, 37, 4, 23, 17, true, "LT");

    // One row per picture button. The handler is a pointer to a member function, so the table can
    // pair each button with its method and the loops below do the wiring. The tip is null in the
    // first table, whose loop does not read it.
    struct Button {
        const char* name;
        QPixmap picture;
        int l, t, w, h;
        const char* anchors;
        bool (PanelGelToolsDensityx::*handler)(int, int);
        const char* tip;
    };
    const Button buttons[] = {
        {"ButtonDensityStep", btnGelDensityStep(), 5, 27, 58, 36, "LT", &PanelGelToolsDensityx::ButtonDensityStep_MouseDown, nullptr},
        {"ButtonDensityAdd", btnGelDensityAdd(), 204, 4, 52, 27, "LT", &PanelGelToolsDensityx::ButtonDensityAdd_MouseDown, nullptr},
        {"ButtonDensityQuantify", btnGelDensityQuantify(), 73, 2, 85, 61, "LT", &PanelGelToolsDensityx::ButtonDensityQuantify_MouseDown, nullptr},
        {"ButtonDensityDelete", btnGelDensityDelete(), 198, 39, 64, 24, "LT", &PanelGelToolsDensityx::ButtonDensityDelete_MouseDown, nullptr},
        {"ButtonDensityFind", btnGelDensityFind(), 285, 1, 51, 32, "LT", &PanelGelToolsDensityx::ButtonDensityFind_MouseDown, nullptr},
        {"ButtonDensityBaseline", btnGelDensityBaseline(), 278, 34, 65, 29, "LT", &PanelGelToolsDensityx::ButtonDensityBaseline_MouseDown, nullptr},
        {"ButtonDensityResolve", btnGelDensityResolve(), 362, 13, 77, 50, "LT", &PanelGelToolsDensityx::ButtonDensityResolve_MouseDown, nullptr},
    };
    for (const Button& b : buttons) {
        Canvas* c = gelpanels::MakePictureButton(strip, b.picture);
        place(c, b.name, strip, b.l, b.t, b.w, b.h, true, b.anchors);
        // The handler is copied into the lambda because the table is a local that is gone once
        // this method returns; capturing b by reference would leave the callback reading dead
        // memory at the first press.
        c->onMouseDown = [this, h = b.handler](int x, int y) { return (this->*h)(x, y); };
    }
    // The help button is a real QToolButton and acts on clicked, so it runs when the mouse is
    // released over it, while the picture buttons run on the press itself.
    QToolButton* help = gelpanels::MakeIconButton(strip, mnuIconHelp());
    place(help, "ButtonDensityHelp", strip, 560, 0, 22, 22, true, "TR");
    // Passing the panel as the context object lets Qt drop the connection when the panel is
    // destroyed.
    connect(help, &QToolButton::clicked, this, [this] { ButtonDensityHelp_Action(); });
    // These two are kept in a table of their own because they are anchored to the right and bottom
    // and carry tool tips, unlike the left-hand group.
    const Button right[] = {
        {"ButtonDensitySaveXY", btnGelDensitySaveXY(), 521, 38, 22, 22, "RB", &PanelGelToolsDensityx::ButtonDensitySaveXY_MouseDown, "Save Density Profile as (x,y) Data"},
        {"ButtonDensityCopyScreen", btnGelDensityCopyScreen(), 550, 36, 26, 27, "RB", &PanelGelToolsDensityx::ButtonDensityCopyScreen_MouseDown, "Copy Screen Image to Clipboard"},
    };
    for (const Button& b : right) {
        Canvas* c = gelpanels::MakePictureButton(strip, b.picture);
        c->setToolTip(QString::fromLatin1(b.tip));
        place(c, b.name, strip, b.l, b.t, b.w, b.h, true, b.anchors);
        c->onMouseDown = [this, h = b.handler](int x, int y) { return (this->*h)(x, y); };
    }
}

// Lookups by the names set in _CreateControls0. The type has to match as well: the lane number is
// a QLineEdit although its name begins with Label.
Rectangle* PanelGelToolsDensityx::RectangleGelToolsDensity() const { return find<Rectangle>("RectangleGelToolsDensity"); }
QLabel* PanelGelToolsDensityx::LabelDensityLane() const { return find<QLabel>("LabelDensityLane"); }
QLineEdit* PanelGelToolsDensityx::LabelDensityLaneNumber() const { return find<QLineEdit>("LabelDensityLaneNumber"); }
Canvas* PanelGelToolsDensityx::ButtonDensityStep() const { return find<Canvas>("ButtonDensityStep"); }
Canvas* PanelGelToolsDensityx::ButtonDensityAdd() const { return find<Canvas>("ButtonDensityAdd"); }
Canvas* PanelGelToolsDensityx::ButtonDensityQuantify() const { return find<Canvas>("ButtonDensityQuantify"); }
Canvas* PanelGelToolsDensityx::ButtonDensityDelete() const { return find<Canvas>("ButtonDensityDelete"); }
Canvas* PanelGelToolsDensityx::ButtonDensityFind() const { return find<Canvas>("ButtonDensityFind"); }
Canvas* PanelGelToolsDensityx::ButtonDensityBaseline() const { return find<Canvas>("ButtonDensityBaseline"); }
Canvas* PanelGelToolsDensityx::ButtonDensityResolve() const { return find<Canvas>("ButtonDensityResolve"); }
QToolButton* PanelGelToolsDensityx::ButtonDensityHelp() const { return find<QToolButton>("ButtonDensityHelp"); }
Canvas* PanelGelToolsDensityx::ButtonDensitySaveXY() const { return find<Canvas>("ButtonDensitySaveXY"); }
Canvas* PanelGelToolsDensityx::ButtonDensityCopyScreen() const { return find<Canvas>("ButtonDensityCopyScreen"); }

// The press handlers ignore the position, since the whole picture is the button, and pass
// RunCommand's result back to the canvas that called them.
bool PanelGelToolsDensityx::ButtonDensityStep_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::ButtonDensityStep_ClickMethod); }
bool PanelGelToolsDensityx::ButtonDensityAdd_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::ButtonDensityAdd_ClickMethod); }
bool PanelGelToolsDensityx::ButtonDensityQuantify_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDensityQuantify_ClickMethod);
}
bool PanelGelToolsDensityx::ButtonDensityDelete_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDensityDelete_ClickMethod);
}
bool PanelGelToolsDensityx::ButtonDensityFind_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::ButtonDensityFind_ClickMethod); }
bool PanelGelToolsDensityx::ButtonDensityBaseline_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDensityBaseline_ClickMethod);
}
bool PanelGelToolsDensityx::ButtonDensityResolve_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDensityResolve_ClickMethod);
}
// Returns nothing, unlike the press handlers, because a clicked signal has no use for a result.
void PanelGelToolsDensityx::ButtonDensityHelp_Action() { gelpanels::RunCommand(&formGel::ButtonDensityHelpMethod); }
bool PanelGelToolsDensityx::ButtonDensitySaveXY_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDensitySaveXY_ClickMethod);
}
// Runs the window's mnuGelCopyScreenImageMethod rather than a method named after this button, so a
// change to that method changes what this button does.
bool PanelGelToolsDensityx::ButtonDensityCopyScreen_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::mnuGelCopyScreenImageMethod);
}

// The buttons SetLaneQuantified hides and shows together. Step and Quantify are left out because
// they stay in view and change their picture instead; Help and CopyScreen are not touched by the
// lane's state. A new button that edits an unquantified lane belongs in this list.
std::vector<Canvas*> PanelGelToolsDensityx::EditingButtons() const
{
    return {ButtonDensityAdd(), ButtonDensityDelete(), ButtonDensityFind(),
            ButtonDensityBaseline(), ButtonDensityResolve(), ButtonDensitySaveXY()};
}

// Switches the Step button between its Step and Undo pictures after a find. While the lane is
// quantified the flag is stored but the picture stays, because Step already shows Undo for that
// state.
void PanelGelToolsDensityx::OfferFindUndo(bool offered)
{
    findUndo_ = offered;
    if (!laneQuantified_)
        ButtonDensityStep()->setBackdrop(offered ? Pictures::btnGelDensityUndo() : Pictures::btnGelDensityStep());
}

// Sets the toolbar to one of two states. Quantified: Step shows Undo, Quantify shows Continue and
// the editing buttons are hidden. Not quantified: the plain pictures return and the buttons come
// back. Calling it again with the same value leaves the same state, apart from withdrawing a find
// undo.
void PanelGelToolsDensityx::SetLaneQuantified(bool quantified)
{
    laneQuantified_ = quantified;
    // A change of state withdraws any offered find undo: after OfferFindUndo(true),
    // SetLaneQuantified(true) and SetLaneQuantified(false), Step shows its plain picture. To offer
    // the undo on an unquantified lane, call OfferFindUndo after this method, not before.
    findUndo_ = false;
    // The getters hand back the one picture object each, so the window's state
    // tests by picture identity keep working.
    ButtonDensityStep()->setBackdrop(quantified ? Pictures::btnGelDensityUndo() : Pictures::btnGelDensityStep());
    ButtonDensityQuantify()->setBackdrop(quantified ? Pictures::btnGelDensityContinue()
                                                    : Pictures::btnGelDensityQuantify());
    // Hiding the buttons keeps the user from starting an edit on a quantified lane from this
    // toolbar; the widgets themselves stay alive, so the accessors still find them.
    for (Canvas* b : EditingButtons())
        b->setVisible(!quantified);
}
