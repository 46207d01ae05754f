// Options page events: option clicks, help controls, frame buttons, keys and the range-box filters.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"
#include "digitizer/setup/formXYSetup.h"
#include "widgets/ClosingGate.h"

// Routes what the user does on the options page to the formXYSetup window that owns it. bindEvents
// wires one control: clicks run the _Action methods, which find the window with OwnWindow and hand
// the work to it, and typing in two boxes runs rangeFilter. Keys, focus changes and mouse presses
// take a second path through eventFilter, where Event_KeyDown decides between Cancel, Default and
// OK. When OwnWindow finds no window, the window's part of the work is skipped. The control
// numbers 5, 6, 14 and 29 tie this code to the order of m_controls.
void PanelXYSetupOptionsx::bindEvents(int no)
{
    QWidget* w = m_controls[static_cast<size_t>(no)];
    // Keys reach the page whichever control has the focus.
    w->installEventFilter(this);
    // Qt emits clicked for a user's click but not for setChecked, so code that checks a button has
    // to run the option rule itself.
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        connect(radio, &QAbstractButton::clicked, this, [this, radio] { RadioButtonXYOptions_Action(radio); });
    } else if (auto* help = qobject_cast<QToolButton*>(w)) {
        connect(help, &QAbstractButton::clicked, this, [this, help] { ButtonXYSetupOptionsHelp_Action(help); });
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        // Push button 5 is OK and 6 is Cancel; any other push button is wired as Default.
        if (no == 5)
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonXYSetupOptionsOK_Action(push); });
        else if (no == 6)
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonXYSetupOptionsCancel_Action(push); });
        else
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonXYSetupOptionsDefault_Action(push); });
    } else if (auto* canvas = dynamic_cast<PanelXYSetupOptionsCanvas*>(w)) {
        canvas->MouseDown = [this, canvas](qint64 x, qint64 y) {
            return ButtonScaleHelpTimeDate_MouseDown(canvas, x, y);
        };
    } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // Only the intensity and grid-filter boxes filter what is typed.
        if (no == 14)
            connect(box, &QLineEdit::textEdited, this, [this, box] { TextBoxColorType_TextChange(box); });
        else if (no == 29)
            connect(box, &QLineEdit::textEdited, this, [this, box] { TextBoxGridLine_TextChange(box); });
    }
}

void PanelXYSetupOptionsx::RadioButtonXYOptions_Action(QRadioButton* button)
{
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->RadioButtonXYOptions_ClickMethod(button);
    // Runs after the rule, which may have opened a message box or focused another button, so the
    // focus request for the clicked button comes last.
    button->setFocus();
}

void PanelXYSetupOptionsx::ButtonXYSetupOptionsHelp_Action(QWidget* helpControl)
{
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->ButtonXYSetupOptionsHelp_ClickMethod(helpControl);
}

bool PanelXYSetupOptionsx::ButtonScaleHelpTimeDate_MouseDown(PanelXYSetupOptionsCanvas* canvas, qint64, qint64)
{
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->ButtonXYSetupOptionsHelp_ClickMethod(canvas);
    return false;
}

void PanelXYSetupOptionsx::ButtonXYSetupOptionsOK_Action(QPushButton*)
{
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->ButtonXYSetupOptionsOK_ClickMethod();
}

void PanelXYSetupOptionsx::ButtonXYSetupOptionsCancel_Action(QPushButton*)
{
    // Raised before the window is looked up, so the flag is set even when there is no window to
    // close.
    modGeneral::iCancelFlag = 1;
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->CloseFormXYSetup();
}

void PanelXYSetupOptionsx::ButtonXYSetupOptionsDefault_Action(QPushButton*)
{
    if (formXYSetup* w = OwnWindow<formXYSetup>(this))
        w->ButtonXYSetupOptionsDefault_ClickMethod();
}

void PanelXYSetupOptionsx::TextBoxColorType_GotFocus(QLineEdit* box) { box->selectAll(); }
void PanelXYSetupOptionsx::TextBoxGridLine_GotFocus(QLineEdit* box) { box->selectAll(); }

// Returning true makes eventFilter swallow the press, so the line edit does not place its cursor
// and lose the selection just made.
bool PanelXYSetupOptionsx::TextBoxColorType_MouseDown(QLineEdit* box, qint64, qint64)
{
    box->selectAll();
    return true;
}

bool PanelXYSetupOptionsx::TextBoxGridLine_MouseDown(QLineEdit* box, qint64, qint64)
{
    box->selectAll();
    return true;
}

void PanelXYSetupOptionsx::TextBoxColorType_TextChange(QLineEdit* box)
{
    rangeFilter(box, 1, 1, 100, modSettingsXY::iXYGrayScaleRange);
}

void PanelXYSetupOptionsx::TextBoxGridLine_TextChange(QLineEdit* box)
{
    // Two is the length of the shortest value in the range 10 to 250.
    rangeFilter(box, 2, 10, 250, modSettingsXY::iXYGridFilterRange);
}

// Rejected text is replaced by the stored setting; accepted text just stays in the box, as nothing
// is written to the settings here.
void PanelXYSetupOptionsx::rangeFilter(QLineEdit* box, int minLength, int lo, int hi, int stored)
{
    if (modGeneral::iStartup == 0)
        return;
    formXYSetup* w = OwnWindow<formXYSetup>(this);
    if (!w || !w->isVisible())
        return;
    const QString text = box->text();
    const bool numeric = conv::IsNumeric(text);
    // Text that is not numeric skips both conversions and counts as 0. The rule gets an integer
    // and a single because text such as 12.5 differs between them.
    const qint64 asInt = numeric ? w->myCInt(text) : 0;
    const float asSingle = numeric ? w->myCSng(text) : 0.0f;
    if (!XYSetupOptionRules::liveFilterRejects(static_cast<int>(text.size()), minLength, numeric, asInt, asSingle,
                                               lo, hi))
        return;
    QApplication::beep();
    // Only typing runs the filter, so putting the stored value back cannot loop.
    box->setText(w->myCStr(stored));
    // Selecting the restored value lets the next key typed replace it.
    box->selectAll();
}

// Returns true when the key was used up here. Enter follows the focus: Cancel closes, Default
// resets, and with the focus anywhere else, such as on a radio button, it means OK.
bool PanelXYSetupOptionsx::Event_KeyDown(const QString& key)
{
    // Keys that produce no text, such as Shift or the arrows, arrive empty and are left to the
    // control.
    if (key.isEmpty())
        return false;
    const int code = key.at(0).unicode();
    formXYSetup* w = OwnWindow<formXYSetup>(this);
    if (!w)
        return false;
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    if (code == 27 || (code == 13 && focus == ButtonXYSetupOptionsCancel())) {
        modGeneral::iCancelFlag = 1;
        w->CloseFormXYSetup();
        return true;
    }
    if (code == 13 && focus == ButtonXYSetupOptionsDefault()) {
        w->ButtonXYSetupOptionsDefault_ClickMethod();
        return true;
    }
    // Enter on Cancel or Default has already returned above, so this test must stay last. Space on
    // OK is consumed here, which keeps the button from acting on the same press.
    if (code == 13 || (code == 32 && focus == ButtonXYSetupOptionsOK())) {
        w->ButtonXYSetupOptionsOK_ClickMethod();
        return true;
    }
    return false;
}

bool PanelXYSetupOptionsx::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        QString key;
        // These keys are turned into fixed character codes, so Event_KeyDown can compare numbers
        // without relying on the text the event carries.
        if (ke->key() == Qt::Key_Escape)
            key = QString(QChar(27));
        else if (ke->key() == Qt::Key_Return)
            key = QString(QChar(13));
        else if (ke->key() == Qt::Key_Space)
            key = QString(QChar(32));
        else if (ke->key() == Qt::Key_Enter)
            return false;  // the keypad's Enter is left to the controls
        else
            key = ke->text();
        return Event_KeyDown(key);
    }
    case QEvent::FocusIn:
        if (watched == controlAt(14))
            TextBoxColorType_GotFocus(TextBoxColorType());
        else if (watched == controlAt(29))
            TextBoxGridLine_GotFocus(TextBoxGridLine());
        // The event goes on to the box, which still needs it for its own focus handling.
        return false;
    case QEvent::MouseButtonPress: {
        // Past this test the watched object is control 14 or 29, both line edits, which the cast
        // below depends on.
        if (watched != controlAt(14) && watched != controlAt(29))
            return false;
        auto* box = static_cast<QLineEdit*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        const qint64 x = qRound(me->position().x());
        const qint64 y = qRound(me->position().y());
        if (!box->isEnabled())
            return false;
        box->setFocus(Qt::MouseFocusReason);
        // A box that already has the focus gets no new FocusIn, so the press itself has to select
        // the text.
        return watched == controlAt(14) ? TextBoxColorType_MouseDown(box, x, y)
                                        : TextBoxGridLine_MouseDown(box, x, y);
    }
    default:
        return false;
    }
}

// Builds the tab chain from two levels, the page's children and the children of its group boxes. A
// group box contributes its children at its own place: a box with TabIndex 0 holding two buttons,
// followed by a button with TabIndex 1, gives the two inner buttons and then the outer one.
void PanelXYSetupOptionsx::ApplyTabOrder()
{
    auto tabOf = [](QWidget* w) { return w->property("TabIndex").toInt(); };
    auto sorted = [&](QWidget* parent) {
        std::vector<QWidget*> kids;
        // Children without a TabIndex property stay out of the chain.
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->property("TabIndex").isValid())
                kids.push_back(w);
        // The stable sort keeps children with equal TabIndex in their creation order unless they
        // were restacked.
        std::stable_sort(kids.begin(), kids.end(), [&](QWidget* a, QWidget* b) { return tabOf(a) < tabOf(b); });
        return kids;
    };
    std::vector<QWidget*> chain;
    for (QWidget* top : sorted(this)) {
        if (qobject_cast<QGroupBox*>(top)) {
            for (QWidget* kid : sorted(top))
                if (kid->focusPolicy() & Qt::TabFocus)
                    chain.push_back(kid);
        } else if (top->focusPolicy() & Qt::TabFocus) {
            chain.push_back(top);
        }
    }
    // Links neighbours pairwise, so a chain of none or one sets nothing.
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
