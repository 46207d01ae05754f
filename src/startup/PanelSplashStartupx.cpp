// PanelSplashStartupx: the controls of the start-up choice page and their events.
#include "startup/PanelSplashStartupx.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>

#include "common/App.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneral.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"
#include "startup/SplashRules.h"
#include "startup/formSplash.h"
#include "widgets/ClosingGate.h"

namespace {

// Handlers of the page report to the error handling of the page window they run in.
template <class F>
void onPage(const QWidget* page, const char* routine, F&& body)
{
    // The window is held in a QPointer, which turns null when the window is destroyed, so the
    // cancel callback can test it even if the body has closed the window meanwhile.
    QPointer<formSplash> window = OwnWindow<formSplash>(page);
    modGlobalMethods::GuardOptions options;
    // A panel with no page window around it still runs the body: the guard then gets a null exit
    // flag, and a cancel does nothing.
    options.exitFlag = window ? &window->iLocalExit : nullptr;
    options.onCancel = [window] {
        if (window)
            window->CloseFormSplash();
    };
    modGlobalMethods::guard(QStringLiteral("formSplash: ") + QLatin1String(routine), body, options);
}

// The box's wording is drawn in the page beside it: a click anywhere on the box's
// area, wording included, toggles it.
class WholeAreaCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // QCheckBox on its own accepts clicks only on the indicator and its label. This box is given
    // no text, so without the override a click on the drawn wording would miss.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

// Every control is created hidden, at fixed pixel positions inside the panel. The array index is
// the choice number minus one throughout, so button, mark and click box of one choice share an
// index, and a change of order in one array must be made in all.
PanelSplashStartupx::PanelSplashStartupx(QWidget* parent) : SplashPagePanel(parent)
{
    setObjectName(QStringLiteral("PanelSplashStartupx"));
    const int buttonLeft[3] = {68, 68, 69};
    const int buttonTop[3] = {33, 119, 205};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("ButtonSplashStartup%1").arg(i + 1));
        b->setGeometry(buttonLeft[i], buttonTop[i], 100, 74);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIconSize(QSize(96, 70));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setVisible(false);
        // The panel filters the control's events, so eventFilter sees presses and keys before the
        // button can react to them.
        b->installEventFilter(this);
        m_buttons[i] = b;
    }
    m_check = new WholeAreaCheckBox(this);
    m_check->setObjectName(QStringLiteral("CheckBoxSplashStartup"));
    m_check->setGeometry(293, 276, 239, 17);
    m_check->setVisible(false);
    m_check->installEventFilter(this);

    const int markTop[3] = {43, 131, 219};
    QPixmap (*const markPicture[3])() = {&Pictures::splashStartupCheck1, &Pictures::splashStartupCheck2,
                                         &Pictures::splashStartupCheck3};
    for (int i = 0; i < 3; ++i) {
        auto* m = new SplashPicture(this);
        m->setObjectName(QStringLiteral("PictureBoxSplashStartupCheck%1").arg(i + 1));
        m->setGeometry(172, markTop[i], 45, 45);
        // When a getter gives a null pixmap, SplashPicture paints nothing, so the page is still
        // built, only without that mark.
        m->setBackdrop(markPicture[i]());
        // The marks are plain indicators: they get no event filter, and ChoiceOf returns 0 for
        // them.
        m->setEnabled(false);
        m->setVisible(false);
        m_marks[i] = m;
    }
    const int boxTop[3] = {37, 119, 209};
    const int boxWidth[3] = {241, 275, 183};
    for (int i = 0; i < 3; ++i) {
        auto* b = new SplashPicture(this);
        b->setObjectName(QStringLiteral("PictureBoxSplashStartupBox%1").arg(i + 1));
        b->setGeometry(450, boxTop[i], boxWidth[i], 61);
        b->setVisible(false);
        b->installEventFilter(this);
        m_boxes[i] = b;
    }
    m_help = new SplashPicture(this);
    m_help->setObjectName(QStringLiteral("PictureBoxSplashStartupHelp"));
    m_help->setGeometry(426, 123, 16, 16);
    m_help->setBackdrop(Pictures::mnuIconHelp());
    m_help->setVisible(false);
    m_help->installEventFilter(this);
}

// Compares pointers, so a button and its click box give the same number: m_boxes[1] and
// m_buttons[1] both yield 2. Callers take 0 to mean that the control is not a choice.
int PanelSplashStartupx::ChoiceOf(const QObject* control) const
{
    for (int i = 0; i < 3; ++i)
        if (control == m_buttons[i] || control == m_boxes[i])
            return i + 1;
    return 0;
}

// Returning true ends the event here, before the control sees it; returning false lets the control
// handle it as usual. Each case below depends on that difference.
bool PanelSplashStartupx::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab stay the platform's way of moving between the controls.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        // The key is consumed even when no window is found, so Space can neither toggle the box
        // nor press a button. The window decides what the key does, from the text KeyText makes of
        // it.
        if (control == m_check || ChoiceOf(control) != 0) {
            if (formSplash* window = OwnWindow<formSplash>(this))
                window->formSplash_KeyDown(splash::KeyText(key->key(), key->text()));
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease:
        // No key presses a choice button or toggles the box.
        return control == m_check || ChoiceOf(control) != 0;
    // Qt reports the second press of a fast pair as a double click instead of a press, so both
    // types are handled alike; otherwise that second press would reach the button itself.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (control == m_help) {
            onPage(this, "PictureBoxSplashStartupHelp_MouseDown", [&] { PictureBoxSplashStartupHelp_MouseDown(); });
            return true;
        }
        if (ChoiceOf(control) != 0) {
            // The choice is taken on the press; the button's own press handling never runs.
            onPage(this, "ButtonSplashStartup_Click", [&] { ButtonSplashStartup_Click(control); });
            return true;
        }
        return false;
    // The release is swallowed for the controls whose press was swallowed. The check box is in
    // neither list, so it gets both events and toggles in the ordinary way.
    case QEvent::MouseButtonRelease:
        return ChoiceOf(control) != 0 || control == m_help;
    // The event is passed on after the choice is marked, so the control still gets its own hover
    // handling.
    case QEvent::Enter:
        if (ChoiceOf(control) != 0)
            onPage(this, "ButtonSplashStartup_MouseEnter", [&] { ButtonSplashStartup_MouseEnter(control); });
        return false;
    // Moving by Tab marks a choice just as the pointer does. The handler sets the focus to the
    // same button, but a button that already has it gets no further FocusIn, so the calls do not
    // go round in circles.
    case QEvent::FocusIn:
        if (ChoiceOf(control) != 0 && qobject_cast<QToolButton*>(control))
            onPage(this, "ButtonSplashStartup_GotFocus", [&] { ButtonSplashStartup_MouseEnter(control); });
        return false;
    default:
        return false;
    }
}

// Runs for both hover and focus. Entering click box 2 gives k = 2: the shared choice becomes 2,
// m_buttons[1] takes the focus, and only m_marks[1] stays visible.
void PanelSplashStartupx::ButtonSplashStartup_MouseEnter(QWidget* control)
{
    const int k = ChoiceOf(control);
    if (k == 0)
        return;
    // The shared choice changes before any click, so it holds the last marked choice even if the
    // page is left by a key.
    modSettingsGeneral::iStartupChoice = k;
    m_buttons[k - 1]->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3; ++i)
        m_marks[i]->setVisible(i + 1 == k);
}

// The choice is stored before the window is asked to close, so it is already in place for whatever
// runs during closing. A control that matches no pair leaves the earlier choice standing.
void PanelSplashStartupx::ButtonSplashStartup_Click(QWidget* control)
{
    if (control == m_buttons[0] || control == m_boxes[0])
        modSettingsGeneral::iStartupChoice = 1;
    if (control == m_buttons[1] || control == m_boxes[1])
        modSettingsGeneral::iStartupChoice = 2;
    if (control == m_buttons[2] || control == m_boxes[2])
        modSettingsGeneral::iStartupChoice = 3;
    if (formSplash* window = OwnWindow<formSplash>(this))
        window->CloseFormSplash();
}

void PanelSplashStartupx::PictureBoxSplashStartupHelp_MouseDown()
{
    formSplash* window = OwnWindow<formSplash>(this);
    if (!window)
        return;
    // The page name travels in this shared variable, since neither call below takes it as an
    // argument; it therefore has to be set first.
    modMenuVariables::cMessagePage = QStringLiteral("StartupGraphHelp");
    // The message window may close itself before it is shown (its page failed).
    formXYMessages::instance();
    formXYMessages::ShowModalOver(window);
    App::DoEvents(-1);
}
