// The results toolbar: its buttons, each press running one results command.
#include "gel/panels/PanelGelToolsResultsx.h"

#include <QToolButton>

#include "gel/panels/GelPanelCommands.h"
#include "resources/Pictures.h"

// Lays out a strip of picture buttons from one local table and binds each button to its own
// handler. A press goes from the button's callback through the handler to a command of the gel
// window, and the command's result travels back the same way. The help button stands outside the
// table because it is a tool button with a signal instead of a callback. The panel keeps no state
// of its own about the results.
PanelGelToolsResultsx::PanelGelToolsResultsx(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

void PanelGelToolsResultsx::Layout() { applyLook(581, 32); }

void PanelGelToolsResultsx::CreateControls() { _CreateControls0(); }

// Walks the table once; a further picture button needs a row here, a handler and a getter with the
// same name.
void PanelGelToolsResultsx::_CreateControls0()
{
    using namespace Pictures;
    auto* strip = new Rectangle(this);
    strip->setFill(QColor(50, 120, 148));
    strip->setBorder(1, Qt::black, Qt::black);
    place(strip, "RectangleGelToolsResults", this, 0, 0, 581, 32, true, "LTRB");
    // One row per picture button. Only the left edge and the width vary; the top of 1 and the
    // height of 30 are the same for all and stand in the loop.
    struct Button {
        const char* name;
        QPixmap picture;
        int l, w;
        // A pointer to a member function, so it has to be called on a panel, as the callback below
        // does.
        bool (PanelGelToolsResultsx::*handler)(int, int);
    };
    // Positions are written out, not computed: the first button covers 3 to 93 and the second
    // starts at 99. Widening one means shifting its neighbours by hand.
    const Button buttons[] = {
        {"ButtonResultsSaveClip", btnGelResultsSaveClip(), 3, 90, &PanelGelToolsResultsx::ButtonResultsSaveClip_MouseDown},
        {"ButtonResultsSaveFile", btnGelResultsSaveFile(), 99, 61, &PanelGelToolsResultsx::ButtonResultsSaveFile_MouseDown},
        {"ButtonResultsExpand", btnGelResultsExpand(), 181, 64, &PanelGelToolsResultsx::ButtonResultsExpand_MouseDown},
        {"ButtonResultsNormalize", btnGelResultsNormalize(), 269, 53, &PanelGelToolsResultsx::ButtonResultsNormalize_MouseDown},
        {"ButtonResultsConcent", btnGelResultsConcent(), 347, 62, &PanelGelToolsResultsx::ButtonResultsConcent_MouseDown},
        {"ButtonResultsMW", btnGelResultsMW(), 435, 54, &PanelGelToolsResultsx::ButtonResultsMW_MouseDown},
        {"ButtonResultsBack", btnGelResultsBack(), 519, 46, &PanelGelToolsResultsx::ButtonResultsBack_MouseDown},
    };
    for (const Button& b : buttons) {
        Canvas* c = gelpanels::MakePictureButton(strip, b.picture);
        place(c, b.name, strip, b.l, 1, b.w, 30, true, "LT");
        // The handler is copied into the callback, because the table is local and gone when this
        // method returns; a captured reference to the row would dangle.
        c->onMouseDown = [this, h = b.handler](int x, int y) { return (this->*h)(x, y); };
    }
    QToolButton* help = gelpanels::MakeIconButton(strip, mnuIconHelp());
    // Anchored "TR", while the picture buttons are anchored "LT".
    place(help, "ButtonResultsHelp", strip, 560, 0, 22, 22, true, "TR");
    connect(help, &QToolButton::clicked, this, [this] { ButtonResultsHelp_Action(); });
}

Rectangle* PanelGelToolsResultsx::RectangleGelToolsResults() const { return find<Rectangle>("RectangleGelToolsResults"); }
Canvas* PanelGelToolsResultsx::ButtonResultsSaveClip() const { return find<Canvas>("ButtonResultsSaveClip"); }
Canvas* PanelGelToolsResultsx::ButtonResultsSaveFile() const { return find<Canvas>("ButtonResultsSaveFile"); }
Canvas* PanelGelToolsResultsx::ButtonResultsExpand() const { return find<Canvas>("ButtonResultsExpand"); }
Canvas* PanelGelToolsResultsx::ButtonResultsNormalize() const { return find<Canvas>("ButtonResultsNormalize"); }
Canvas* PanelGelToolsResultsx::ButtonResultsConcent() const { return find<Canvas>("ButtonResultsConcent"); }
Canvas* PanelGelToolsResultsx::ButtonResultsMW() const { return find<Canvas>("ButtonResultsMW"); }
Canvas* PanelGelToolsResultsx::ButtonResultsBack() const { return find<Canvas>("ButtonResultsBack"); }
QToolButton* PanelGelToolsResultsx::ButtonResultsHelp() const { return find<QToolButton>("ButtonResultsHelp"); }

// The press position is ignored: wherever the button is hit, the same command runs.
bool PanelGelToolsResultsx::ButtonResultsSaveClip_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::mnuGelToClipboardMethod); }
bool PanelGelToolsResultsx::ButtonResultsSaveFile_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::mnuGelToFileMethod); }
bool PanelGelToolsResultsx::ButtonResultsExpand_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::mnuGelExpandGridMethod); }
bool PanelGelToolsResultsx::ButtonResultsNormalize_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonResultsNormalize_ClickMethod);
}
bool PanelGelToolsResultsx::ButtonResultsConcent_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonResultsConcent_ClickMethod);
}
bool PanelGelToolsResultsx::ButtonResultsMW_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::ButtonResultsMW_ClickMethod); }
bool PanelGelToolsResultsx::ButtonResultsBack_MouseDown(int, int) { return gelpanels::RunCommand(&formGel::ButtonResultsBack_ClickMethod); }
// Returns nothing, since it answers a clicked signal and not a mouse callback that expects a bool.
void PanelGelToolsResultsx::ButtonResultsHelp_Action() { gelpanels::RunCommand(&formGel::ButtonResultsHelp_ClickMethod); }
