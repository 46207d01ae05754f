// The analysis-mode page panel: its controls, and the handlers that pass each event on to
// the setup window.
#include "gel/setup/PanelGelSetupModex.h"

#include <QKeyEvent>

#include "common/KeyCharacter.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/formGelSetup.h"
#include "help/gel/formGelHelp.h"
#include "resources/Pictures.h"
#include "widgets/ClosingGate.h"

namespace {

// Builds the mode page from picture canvases at fixed places and turns their events into calls on
// the formGelSetup window that holds it. The constructor creates the canvases and attaches the
// callbacks, so the handlers can use the canvas pointers without a test. Choosing a mode,
// confirming and closing are left to the window; the page itself swaps the pictures of OK and
// Cancel and writes two shared globals, iCancelFlag and cHelpPage. The window is looked up anew
// for each event, and a page outside one simply makes no call.
struct ModeFace {
    const char* name;
    QRect place;
    // A function rather than a ready pixmap: the table is set up during static initialisation,
    // normally before the QGuiApplication that a QPixmap needs, so the picture is fetched when the
    // button is made.
    QPixmap (*picture)();
};
// Row i is mode button i + 1, the order that ModeButton and the 1p..3n accessors rely on. The
// columns stand 233 apart (53, 286, 519), with the positive image at top 140 and the negative one
// at 313.
const ModeFace kModes[6] = {
    {"ButtonGelSetupMode1p", {53, 140, 129, 94}, &Pictures::gelSetupModeButton1p},
    {"ButtonGelSetupMode1n", {53, 313, 129, 94}, &Pictures::gelSetupModeButton1n},
    {"ButtonGelSetupMode2p", {286, 140, 129, 94}, &Pictures::gelSetupModeButton2p},
    {"ButtonGelSetupMode2n", {286, 313, 129, 94}, &Pictures::gelSetupModeButton2n},
    {"ButtonGelSetupMode3p", {519, 140, 129, 94}, &Pictures::gelSetupModeButton3p},
    {"ButtonGelSetupMode3n", {519, 313, 129, 94}, &Pictures::gelSetupModeButton3n},
};

// The setup window the page lives in; null for a page outside one.
formGelSetup* setupWindow(const QWidget* page) { return OwnWindow<formGelSetup>(page); }

} // namespace

PanelGelSetupModex::PanelGelSetupModex(QWidget* parent) : SetupModePage(QStringLiteral("PanelGelSetupMode"), parent)
{
    CreateControls();
}

void PanelGelSetupModex::CreateControls() { _CreateControls0(); }

void PanelGelSetupModex::_CreateControls0()
{
    auto make = [this](const char* name, const QRect& place, const QPixmap& picture) {
        return MakeCanvas(QString::fromLatin1(name), place, picture, true);
    };
    // Creation order is stacking order: the marks lie under the mode buttons, and take
    // neither the focus nor presses, so a press on them reaches the help-spot test.
    underline_ = MakeMark(QStringLiteral("PictureBoxGelSetupModeUnderline"), {31, 265, 167, 9},
                          Pictures::SetupModeUnderline());
    highlight_ = MakeMark(QStringLiteral("PictureBoxGelSetupModeHighlight"), {213, 426, 157, 122},
                          Pictures::SetupModeHighlight());

    cancel_ = make("ButtonGelSetupModeCancel", {587, 491, 105, 49}, Pictures::gelSetupModeButtonCancel());
    cancel_->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) {
        return ButtonGelSetupModeCancel_MouseDown(s, x, y);
    };
    cancel_->onLostFocus = [this](SetupCanvas* s) { ButtonGelSetupModeCancel_LostFocus(s); };
    cancel_->onGotFocus = [this](SetupCanvas* s) { ButtonGelSetupModeCancel_GotFocus(s); };
    cancel_->onMouseExit = [this](SetupCanvas* s) { ButtonGelSetupModeCancel_MouseExit(s); };
    cancel_->onMouseEnter = [this](SetupCanvas* s) { ButtonGelSetupModeCancel_MouseEnter(s); };

    ok_ = make("ButtonGelSetupModeOK", {481, 491, 105, 49}, Pictures::gelSetupModeButtonOK());
    ok_->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) { return ButtonGelSetupModeOK_MouseDown(s, x, y); };
    ok_->onGotFocus = [this](SetupCanvas* s) { ButtonGelSetupModeOK_GotFocus(s); };
    ok_->onMouseEnter = [this](SetupCanvas* s) { ButtonGelSetupModeOK_MouseEnter(s); };
    ok_->onMouseExit = [this](SetupCanvas* s) { ButtonGelSetupModeOK_MouseExit(s); };
    ok_->onLostFocus = [this](SetupCanvas* s) { ButtonGelSetupModeOK_LostFocus(s); };

    // The six buttons share three handlers, and the sender tells the window which one was used.
    // They get no hover or lost-focus callback, unlike OK and Cancel.
    for (int i = 0; i < 6; ++i) {
        SetupCanvas* b = make(kModes[i].name, kModes[i].place, kModes[i].picture());
        b->onGotFocus = [this](SetupCanvas* s) { ButtonGelSetupMode_GotFocus(s); };
        b->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) { return ButtonGelSetupMode_MouseDown(s, x, y); };
        b->onDoubleClick = [this](SetupCanvas* s, qint64 x, qint64 y) { ButtonGelSetupMode_DoubleClick(s, x, y); };
        modes_[i] = b;
    }

    // Tab order: OK, Cancel, then 1p, 1n, 2p, 2n, 3p, 3n.
    QWidget::setTabOrder(ok_, cancel_);
    // Each call puts its second widget right after its first, so the pairs have to be linked front
    // to back. The loop below ends at i = 4 because it also reaches for i + 1.
    QWidget::setTabOrder(cancel_, modes_[0]);
    for (int i = 0; i < 5; ++i)
        QWidget::setTabOrder(modes_[i], modes_[i + 1]);
}

// Numbers count from 1 and the array from 0: 4 gives modes_[3], the 2n button. 0 and 7 give
// nullptr, so callers have to test the result.
SetupCanvas* PanelGelSetupModex::ModeButton(int number) const
{
    return number >= 1 && number <= 6 ? modes_[number - 1] : nullptr;
}

// ---- handlers ---------------------------------------------------------------------------

void PanelGelSetupModex::ButtonGelSetupMode_GotFocus(SetupCanvas* sender)
{
    // Focus alone chooses a mode: reaching a button with Tab runs the same window method as
    // pressing it.
    if (formGelSetup* w = setupWindow(this))
        w->ButtonGelSetupMode_ClickMethod(sender);
}

// A press that also brings the focus runs the window's method twice, here and from GotFocus, so
// that method must bear being repeated for the same button.
bool PanelGelSetupModex::ButtonGelSetupMode_MouseDown(SetupCanvas* sender, qint64, qint64)
{
    if (formGelSetup* w = setupWindow(this))
        w->ButtonGelSetupMode_ClickMethod(sender);
    return true;
}

void PanelGelSetupModex::ButtonGelSetupMode_DoubleClick(SetupCanvas* sender, qint64, qint64)
{
    // Qt delivers the first press of a double click as an ordinary press, so ClickMethod has
    // normally run for this button before this second window method is called.
    if (formGelSetup* w = setupWindow(this))
        w->ButtonGelSetupMode_MouseDownMethod(sender);
}

bool PanelGelSetupModex::ButtonGelSetupModeCancel_MouseDown(SetupCanvas*, qint64, qint64)
{
    // Set before the close, so that whatever runs during it already sees the flag; it is set even
    // when no window is found.
    modGeneral::iCancelFlag = 1;
    if (formGelSetup* w = setupWindow(this))
        w->CloseFormGelSetup();
    return true;
}

void PanelGelSetupModex::ButtonGelSetupModeCancel_LostFocus(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::gelSetupModeButtonCancel());
}
void PanelGelSetupModex::ButtonGelSetupModeCancel_GotFocus(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::gelSetupModeButtonCancel2());
}
// Focus and hover drive the same picture and the latest event decides: the mouse leaving brings
// back the plain one even while Cancel holds the focus.
void PanelGelSetupModex::ButtonGelSetupModeCancel_MouseExit(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::gelSetupModeButtonCancel());
}
void PanelGelSetupModex::ButtonGelSetupModeCancel_MouseEnter(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::gelSetupModeButtonCancel2());
}

bool PanelGelSetupModex::ButtonGelSetupModeOK_MouseDown(SetupCanvas*, qint64, qint64)
{
    if (formGelSetup* w = setupWindow(this))
        w->ButtonGelSetupModeOK_ClickMethod();
    return true;
}

void PanelGelSetupModex::ButtonGelSetupModeOK_GotFocus(SetupCanvas*) { ok_->setBackdrop(Pictures::gelSetupModeButtonOK2()); }
void PanelGelSetupModex::ButtonGelSetupModeOK_MouseEnter(SetupCanvas*) { ok_->setBackdrop(Pictures::gelSetupModeButtonOK2()); }
void PanelGelSetupModex::ButtonGelSetupModeOK_MouseExit(SetupCanvas*) { ok_->setBackdrop(Pictures::gelSetupModeButtonOK()); }
void PanelGelSetupModex::ButtonGelSetupModeOK_LostFocus(SetupCanvas*) { ok_->setBackdrop(Pictures::gelSetupModeButtonOK()); }

bool PanelGelSetupModex::Event_KeyDown(const QString& key)
{
    formGelSetup* w = setupWindow(this);
    if (!w)
        return false;
    // Both actions use w unchecked, which is why a page without a window has already returned
    // false above and left the key unhandled.
    return FrameKeyDown(key, [w] { w->CloseFormGelSetup(); }, [w] { w->ButtonGelSetupModeOK_ClickMethod(); });
}

bool PanelGelSetupModex::Event_MouseDown(qint64 x, qint64 y)
{
    modMenuVariables::cHelpPage.clear();
    // The global keeps the result after the press: a miss leaves it empty, so the code of an
    // earlier spot does not linger.
    modMenuVariables::cHelpPage = GelSetupRules::modeHelpSpotAt(int(x), int(y));
    if (modMenuVariables::cHelpPage.isEmpty())
        return true;
    if (formGelSetup* w = setupWindow(this))
        formGelHelp::Open(modMenuVariables::cHelpPage, w);
    return true;
}

// A key that was not handled goes to QWidget, which ignores the event so that it travels on to the
// parent; accepting it ends its way here.
void PanelGelSetupModex::keyPressEvent(QKeyEvent* e)
{
    if (Event_KeyDown(KeyCharacter(*e)))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}
