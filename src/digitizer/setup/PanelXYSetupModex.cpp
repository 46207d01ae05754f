// The mode page panel: controls, their layout and the handlers that pass each
// event on to the setup window.
#include "digitizer/setup/PanelXYSetupModex.h"

#include <QKeyEvent>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "digitizer/setup/formXYSetup.h"
#include "help/formXYHelp.h"
#include "resources/Pictures.h"
#include "widgets/ClosingGate.h"

// ---- the panel --------------------------------------------------------------------

namespace {

// Builds the page on which a digitizing mode is picked and turns its mouse, focus and key events
// into calls on the setup window that holds it. The constructor creates ten mode canvases, OK,
// Cancel and two marks, and hooks their callbacks to the handlers below. The handlers look up the
// window on each event and skip the call when there is none. The rectangles in this table serve
// twice, for placing the buttons and for finding the help spot beside each one, so moving a button
// moves its spot.
const QRect kModeButtons[10] = {
    {21, 33, 129, 94},  {197, 33, 129, 94},  {373, 33, 129, 94},  {549, 33, 129, 94},  {21, 219, 129, 94},
    {197, 219, 129, 94}, {373, 219, 129, 94}, {549, 219, 129, 94}, {20, 398, 129, 94}, {197, 398, 129, 94},
};

QPixmap modeFace(int mode)
{
    using namespace Pictures;
    // Holds functions rather than pictures, so a picture is requested only when its mode is asked
    // for. The mode counts from 1 and is not checked: it must be 1 to 10.
    static QPixmap (*const faces[10])() = {
        xySetupModeButton1, xySetupModeButton2, xySetupModeButton3, xySetupModeButton4, xySetupModeButton5,
        xySetupModeButton6, xySetupModeButton7, xySetupModeButton8, xySetupModeButton9, xySetupModeButton10,
    };
    return faces[mode - 1]();
}

// The setup window the page lives in; null for a page outside one.
formXYSetup* setupWindow(const QWidget* page) { return OwnWindow<formXYSetup>(page); }

} // namespace

PanelXYSetupModex::PanelXYSetupModex(QWidget* parent) : SetupModePage(QStringLiteral("PanelXYSetupMode"), parent)
{
    CreateControls();
}

void PanelXYSetupModex::CreateControls() { _CreateControls0(); }

void PanelXYSetupModex::_CreateControls0()
{
    // Index i runs from 0 while names and pictures count from 1: i = 8 makes "ButtonXYSetupMode9"
    // at (20, 398). The callbacks pass the canvas along, which is how one set of handlers tells
    // the ten buttons apart.
    for (int i = 0; i < 10; ++i) {
        SetupCanvas* b = MakeCanvas(QStringLiteral("ButtonXYSetupMode") + QString::number(i + 1), kModeButtons[i],
                                    modeFace(i + 1), true);
        b->onGotFocus = [this](SetupCanvas* s) { ButtonXYSetupMode_GotFocus(s); };
        b->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) { return ButtonXYSetupMode_MouseDown(s, x, y); };
        b->onDoubleClick = [this](SetupCanvas* s, qint64 x, qint64 y) { ButtonXYSetupMode_DoubleClick(s, x, y); };
        modes_[i] = b;
    }
    ok_ = MakeCanvas(QStringLiteral("ButtonXYSetupModeOK"), {421, 472, 105, 49}, Pictures::xySetupModeButtonOK(), true);
    ok_->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) { return ButtonXYSetupModeOK_MouseDown(s, x, y); };
    ok_->onGotFocus = [this](SetupCanvas* s) { ButtonXYSetupModeOK_GotFocus(s); };
    ok_->onMouseEnter = [this](SetupCanvas* s) { ButtonXYSetupModeOK_MouseEnter(s); };
    ok_->onMouseExit = [this](SetupCanvas* s) { ButtonXYSetupModeOK_MouseExit(s); };
    ok_->onLostFocus = [this](SetupCanvas* s) { ButtonXYSetupModeOK_LostFocus(s); };
    cancel_ = MakeCanvas(QStringLiteral("ButtonXYSetupModeCancel"), {528, 472, 105, 49},
                         Pictures::xySetupModeButtonCancel(), true);
    cancel_->onMouseDown = [this](SetupCanvas* s, qint64 x, qint64 y) {
        return ButtonXYSetupModeCancel_MouseDown(s, x, y);
    };
    cancel_->onLostFocus = [this](SetupCanvas* s) { ButtonXYSetupModeCancel_LostFocus(s); };
    cancel_->onGotFocus = [this](SetupCanvas* s) { ButtonXYSetupModeCancel_GotFocus(s); };
    cancel_->onMouseExit = [this](SetupCanvas* s) { ButtonXYSetupModeCancel_MouseExit(s); };
    cancel_->onMouseEnter = [this](SetupCanvas* s) { ButtonXYSetupModeCancel_MouseEnter(s); };
    underline_ = MakeMark(QStringLiteral("PictureBoxXYSetupModeUnderline"), {3, 172, 167, 9},
                          Pictures::SetupModeUnderline());
    highlight_ = MakeMark(QStringLiteral("PictureBoxXYSetupModeHighlight"), {213, 426, 157, 122},
                          Pictures::SetupModeHighlight());

    // Tab order: OK, Cancel, then the mode buttons 1 to 10.
    QWidget::setTabOrder(ok_, cancel_);
    // Each call places its second widget right after its first, so the chain is built from front
    // to back and needs all the canvases to exist already.
    QWidget::setTabOrder(cancel_, modes_[0]);
    for (int i = 0; i < 9; ++i)
        QWidget::setTabOrder(modes_[i], modes_[i + 1]);
}

SetupCanvas* PanelXYSetupModex::ButtonXYSetupMode(int mode) const
{
    // Modes count from 1, so mode 1 is modes_[0]. A number outside 1 to 10 gives null, which
    // callers have to expect.
    return mode >= 1 && mode <= 10 ? modes_[mode - 1] : nullptr;
}

bool PanelXYSetupModex::ButtonXYSetupMode_MouseDown(SetupCanvas* sender, qint64, qint64)
{
    if (formXYSetup* w = setupWindow(this))
        w->ButtonXYSetupMode_ClickMethod(sender);
    return true;
}

// Focus selects a mode just as a press does, so moving through the buttons with Tab also changes
// the choice. ButtonXYSetupMode_ClickMethod must therefore bear being called again for the same
// button.
void PanelXYSetupModex::ButtonXYSetupMode_GotFocus(SetupCanvas* sender)
{
    if (formXYSetup* w = setupWindow(this))
        w->ButtonXYSetupMode_ClickMethod(sender);
}

// Mind the names: a double click goes to the window's MouseDownMethod, while a single press goes
// to its ClickMethod.
void PanelXYSetupModex::ButtonXYSetupMode_DoubleClick(SetupCanvas* sender, qint64, qint64)
{
    if (formXYSetup* w = setupWindow(this))
        w->ButtonXYSetupMode_MouseDownMethod(sender);
}

bool PanelXYSetupModex::ButtonXYSetupModeOK_MouseDown(SetupCanvas*, qint64, qint64)
{
    if (formXYSetup* w = setupWindow(this))
        w->ButtonXYSetupModeOK_ClickMethod();
    return true;
}

// Focus and hover share one pair of pictures and neither is remembered, so the latest of the four
// events decides which face OK shows. Cancel works the same way.
void PanelXYSetupModex::ButtonXYSetupModeOK_GotFocus(SetupCanvas*) { ok_->setBackdrop(Pictures::xySetupModeButtonOK2()); }
void PanelXYSetupModex::ButtonXYSetupModeOK_MouseEnter(SetupCanvas*) { ok_->setBackdrop(Pictures::xySetupModeButtonOK2()); }
void PanelXYSetupModex::ButtonXYSetupModeOK_MouseExit(SetupCanvas*) { ok_->setBackdrop(Pictures::xySetupModeButtonOK()); }
void PanelXYSetupModex::ButtonXYSetupModeOK_LostFocus(SetupCanvas*) { ok_->setBackdrop(Pictures::xySetupModeButtonOK()); }

bool PanelXYSetupModex::ButtonXYSetupModeCancel_MouseDown(SetupCanvas*, qint64, qint64)
{
    // Raised before the close, so code that runs during the closing already finds it set. It is
    // set even when the page has no setup window.
    modGeneral::iCancelFlag = 1;
    if (formXYSetup* w = setupWindow(this))
        w->CloseFormXYSetup();
    return true;
}

void PanelXYSetupModex::ButtonXYSetupModeCancel_LostFocus(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::xySetupModeButtonCancel());
}
void PanelXYSetupModex::ButtonXYSetupModeCancel_GotFocus(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::xySetupModeButtonCancel2());
}
void PanelXYSetupModex::ButtonXYSetupModeCancel_MouseExit(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::xySetupModeButtonCancel());
}
void PanelXYSetupModex::ButtonXYSetupModeCancel_MouseEnter(SetupCanvas*)
{
    cancel_->setBackdrop(Pictures::xySetupModeButtonCancel2());
}

// Tests the point against a 16 by 16 spot beside each button, both edges included. Button 2 at
// (197, 33) has its spot at x 331 to 346 and y 114 to 129, which gives "HelpModeB2". A point in no
// spot gives an empty string.
QString PanelXYSetupModex::HelpSpotAt(qint64 x, qint64 y)
{
    for (int i = 0; i < 10; ++i) {
        const QRect& b = kModeButtons[i];
        // Just right of the button's lower right corner; button 9 stands a pixel
        // further left, its spot does not.
        const int x0 = b.left() + (i == 8 ? 135 : 134), y0 = b.top() + 81;
        if (x >= x0 && x <= x0 + 15 && y >= y0 && y <= y0 + 15)
            return QStringLiteral("HelpModeB") + QString::number(i + 1);
    }
    return QString();
}

bool PanelXYSetupModex::Event_MouseDown(qint64 x, qint64 y)
{
    modMenuVariables::cHelpPage.clear();
    // The page code goes into the global before the help window opens. A press outside the spots
    // leaves the global empty, and the press is still reported as handled.
    modMenuVariables::cHelpPage = HelpSpotAt(x, y);
    if (modMenuVariables::cHelpPage.isEmpty())
        return true;
    if (formXYSetup* w = setupWindow(this)) {
        modGlobalMethods::ShowModalCentered(formXYHelp::instance(), w);
        App::DoEvents();
    }
    return true;
}

bool PanelXYSetupModex::Event_KeyDown(const QString& key)
{
    formXYSetup* w = setupWindow(this);
    // Without a setup window the key is reported as not handled, so keyPressEvent passes it to the
    // base class.
    if (!w)
        return false;
    // The first action closes the window and the second confirms the page, so their order in the
    // call matters.
    return FrameKeyDown(key, [w] { w->CloseFormXYSetup(); }, [w] { w->ButtonXYSetupModeOK_ClickMethod(); });
}

// Turns a Qt key event into the one-character string Event_KeyDown expects. Keys not listed in the
// switch keep the text Qt supplies.
void PanelXYSetupModex::keyPressEvent(QKeyEvent* e)
{
    QString key = e->text();
    switch (e->key()) {
    case Qt::Key_Escape: key = QString(QChar(27)); break;
    case Qt::Key_Return: key = QString(QChar(13)); break;
    // Qt reports the keypad's Enter apart from Return, and it gets its own character, 3 instead of
    // 13.
    case Qt::Key_Enter: key = QString(QChar(3)); break;
    case Qt::Key_Space: key = QStringLiteral(" "); break;
    default: break;
    }
    if (Event_KeyDown(key))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}
