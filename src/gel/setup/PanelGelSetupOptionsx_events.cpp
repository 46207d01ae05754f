// Options page events: option clicks, help and frame buttons, keys, and the filters of the
// hue-range and count fields.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "common/KeyCharacter.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "widgets/ClosingGate.h"

// Wires the options page's controls to their handlers and catches keys, focus changes and mouse
// presses before the controls see them. bindEvents takes one control by number and chooses its
// connection by widget class, then by number where controls of one class differ. Click handlers
// find the setup window that holds the page and pass the work to it. Edits to four number fields
// run through a range filter, which puts a stored value back after a refusal; m_fieldWriting marks
// that write so it is not filtered again. eventFilter returns true to keep an event from its
// control.
void PanelGelSetupOptionsx::bindEvents(int no)
{
    // The number must be a valid index of a control that already exists, since neither is checked
    // here.
    QWidget* w = m_controls[static_cast<size_t>(no)];
    // Keys reach the page whichever control has the focus.
    w->installEventFilter(this);
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        // A selection made by code acts as the user's click does.
        connect(radio, &QAbstractButton::toggled, this, [this, radio](bool on) {
            // toggled also fires for the radio that loses the selection; acting on that one would
            // apply the option just left.
            if (on)
                RadioButtonGelOptions_Action(radio);
        });
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        // This one tool button is an option rather than a help button, so it takes the same route
        // as the radios.
        if (tool == controlAt(33))
            connect(tool, &QAbstractButton::clicked, this, [this, tool] { RadioButtonGelOptions_Action(tool); });
        else
            connect(tool, &QAbstractButton::clicked, this, [this, tool] { ButtonGelSetupOptionsHelp_Action(tool); });
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        if (no == 11)
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonGelSetupOptionsOK_Action(push); });
        else if (no == 12)
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonGelSetupOptionsCancel_Action(push); });
        else
            connect(push, &QAbstractButton::clicked, this, [this, push] { ButtonGelSetupOptionsDefault_Action(push); });
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
        // Text set by code runs the filter as typing does.
        switch (no) {
        // textChanged, unlike textEdited, also fires for setText, so the handlers must recognise
        // the filter's own writes through m_fieldWriting.
        case 9: connect(field, &QLineEdit::textChanged, this, [this, field] { TextBoxColorMode_TextChange(field); }); break;
        case 40: connect(field, &QLineEdit::textChanged, this, [this, field] { TextBoxLaneDrawing1_TextChange(field); }); break;
        case 48: connect(field, &QLineEdit::textChanged, this, [this, field] { TextBoxSegmentDrawing1_TextChange(field); }); break;
        case 52: connect(field, &QLineEdit::textChanged, this, [this, field] { TextBoxSegmentDrawing3_TextChange(field); }); break;
        default: break;  // the spacing fields are read only by OK
        }
    }
}

void PanelGelSetupOptionsx::RadioButtonGelOptions_Action(QWidget* control)
{
    if (formGelSetup* w = OwnWindow<formGelSetup>(this))
        w->RadioButtonGelOptions_ClickMethod(control);
    // Runs after the window's handler has returned, so it overrides a focus change made there, for
    // instance while a message was open.
    control->setFocus();
}

bool PanelGelSetupOptionsx::LabelGelRotate_MouseDown(QLabel* label, qint64, qint64)
{
    // A QLabel has no clicked signal, so eventFilter brings its press here and it joins the route
    // of the option buttons.
    RadioButtonGelOptions_Action(label);
    return true;
}

void PanelGelSetupOptionsx::ButtonGelSetupOptionsHelp_Action(QToolButton* button)
{
    if (formGelSetup* w = OwnWindow<formGelSetup>(this))
        w->ButtonGelSetupOptionsHelp_ClickMethod(button);
}

void PanelGelSetupOptionsx::ButtonGelSetupOptionsOK_Action(QPushButton*)
{
    if (formGelSetup* w = OwnWindow<formGelSetup>(this))
        w->ButtonGelSetupOptionsOK_ClickMethod();
}

void PanelGelSetupOptionsx::ButtonGelSetupOptionsCancel_Action(QPushButton*)
{
    // Set before closing, so that code run by the close already finds the cancel. Event_Open puts
    // the flag back to 0.
    modGeneral::iCancelFlag = 1;
    if (formGelSetup* w = OwnWindow<formGelSetup>(this))
        w->CloseFormGelSetup();
}

void PanelGelSetupOptionsx::ButtonGelSetupOptionsDefault_Action(QPushButton*)
{
    if (formGelSetup* w = OwnWindow<formGelSetup>(this))
        w->ButtonGelSetupOptionsDefault_ClickMethod();
}

bool PanelGelSetupOptionsx::FilteredField_MouseDown(QLineEdit* field, qint64, qint64)
{
    field->selectAll();
    // True keeps the press from the line edit, which would otherwise place the cursor at the click
    // and drop the selection.
    return true;
}

void PanelGelSetupOptionsx::FilteredField_GotFocus(QLineEdit* field) { field->selectAll(); }

bool PanelGelSetupOptionsx::isFilteredField(QObject* o) const
{
    // These numbers must stay in step with the textChanged connections in bindEvents.
    return o == controlAt(9) || o == controlAt(40) || o == controlAt(48) || o == controlAt(52);
}

// ---- the filters ------------------------------------------------------------------------

void PanelGelSetupOptionsx::writeOwnText(QLineEdit* field, const QString& text)
{
    // The previous mark is restored instead of being cleared, so a write nested inside another
    // field's write leaves the outer mark intact.
    QLineEdit* outer = m_fieldWriting;
    m_fieldWriting = field;
    // setText emits textChanged before it returns, so the field's handler runs while the mark is
    // set and leaves at once.
    field->setText(text);
    m_fieldWriting = outer;
}

bool PanelGelSetupOptionsx::filterAccepts(QLineEdit* field, qint64 lo, qint64 hi)
{
    formGelSetup* w = OwnWindow<formGelSetup>(this);
    // Text filled in while the window is hidden passes unchecked, so preparing the page raises no
    // beeps or messages.
    if (!w || !w->isVisible())
        return true;
    const QString text = field->text();
    // An empty field is accepted, otherwise the user could not clear it to type a new number.
    if (text.isEmpty())
        return true;
    const bool numeric = conv::IsNumeric(text);
    // The conversions run only on numeric text; for other text the rule receives zeros together
    // with numeric set to false.
    const qint64 asInt = numeric ? w->myCInt(text) : 0;
    const float asSingle = numeric ? w->myCSng(text) : 0.0f;
    return !GelSetupRules::filterRejects(numeric, asInt, asSingle, lo, hi);
}

void PanelGelSetupOptionsx::TextBoxColorMode_TextChange(QLineEdit*)
{
    QLineEdit* field = TextBoxColorMode();
    if (modGeneral::iStartup == 0 || m_fieldWriting == field)
        return;
    if (filterAccepts(field, 0, 100))
        return;
    QApplication::beep();
    // A stored value out of range (a damaged settings file) is put back within it, so the
    // put-back is not refused again.
    formGelSetup* w = OwnWindow<formGelSetup>(this);
    if (!w)
        return;
    // With 30 stored, typing 150 brings 30 back. The text is corrected before the message opens,
    // so the refused value is gone while the box waits.
    writeOwnText(field, w->myCStr(GelSetupRules::clampInto(modSettingsGel::iGelHSBRange, 0, 100)));
    field->selectAll();
    // A beep alone goes unheard on many systems: the refusal is said as OK would say it.
    modGlobalMethods::MsgBoxKeep(QStringLiteral("Single Color Hue Range must be between 0 and 100."), 64,
                                 QStringLiteral("Single Color Hue Range"));
}

void PanelGelSetupOptionsx::countFilter(QLineEdit* count, QLineEdit* spacing, int dimension, qint64 stored,
                                        const char* what)
{
    if (modGeneral::iStartup == 0 || m_fieldWriting == count)
        return;
    formGelSetup* w = OwnWindow<formGelSetup>(this);
    if (!w)
        return;
    auto writeSpacing = [&] {
        // Reads the field at the moment of the call, so it serves both the accepted text and the
        // text put back. Text that is not a number counts as 0.
        const qint64 n = w->myCInt(conv::IsNumeric(count->text()) ? QVariant(count->text()) : QVariant(0));
        spacing->setText(w->myCStr(w->myCInt(GelSetupRules::spacingQuotient(dimension, n))));
    };
    if (filterAccepts(count, 1, 100)) {
        writeSpacing();
        return;
    }
    QApplication::beep();
    // A negative stored value means there is nothing to put back; the column and row handlers pass
    // -1 outside scan modes 2 and 3.
    if (stored >= 0)
        writeOwnText(count, w->myCStr(GelSetupRules::clampInto(stored, 1, 100)));
    // The put-back was ignored by the count's own handler because of the mark, so the spacing has
    // to be recalculated here.
    writeSpacing();
    count->selectAll();
    const QString name = QStringLiteral("Number of ") + QString::fromLatin1(what);
    modGlobalMethods::MsgBoxKeep(QStringLiteral("The ") + name + QStringLiteral(" must be between 1 and 100."), 64,
                                 name);
}

void PanelGelSetupOptionsx::TextBoxLaneDrawing1_TextChange(QLineEdit*)
{
    countFilter(TextBoxLaneDrawing1(), TextBoxLaneDrawing2(), modGeneral::iImageWidth,
                modSettingsGel::iGelCloneLaneNumber, "Lanes");
}

void PanelGelSetupOptionsx::TextBoxSegmentDrawing1_TextChange(QLineEdit*)
{
    const int mode = modSettingsGel::iGelScanMode;
    // Segments and dots keep separate counts: mode 2 restores the segment columns, mode 3 the dot
    // columns.
    const qint64 stored = mode == 2   ? modSettingsGel::iGelCloneSegColNumber
                          : mode == 3 ? modSettingsGel::iGelCloneDotColNumber
                                      : -1;
    countFilter(TextBoxSegmentDrawing1(), TextBoxSegmentDrawing2(), modGeneral::iImageWidth, stored, "Columns");
}

void PanelGelSetupOptionsx::TextBoxSegmentDrawing3_TextChange(QLineEdit*)
{
    const int mode = modSettingsGel::iGelScanMode;
    const qint64 stored = mode == 2   ? modSettingsGel::iGelCloneSegRowNumber
                          : mode == 3 ? modSettingsGel::iGelCloneDotRowNumber
                                      : -1;
    // Rows divide the image from top to bottom, so the height takes the place of the width used
    // for lanes and columns.
    countFilter(TextBoxSegmentDrawing3(), TextBoxSegmentDrawing4(), modGeneral::iImageHeight, stored, "Rows");
}

// ---- keys and presses ---------------------------------------------------------------------

bool PanelGelSetupOptionsx::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    // The first character's code decides: 27 is Escape, 13 Enter and 32 Space.
    const int code = key.at(0).unicode();
    formGelSetup* w = OwnWindow<formGelSetup>(this);
    if (!w)
        return false;
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    // Enter on Cancel must be tested before the general Enter case below, which would confirm the
    // page instead.
    if (code == 27 || (code == 13 && focus == ButtonGelSetupOptionsCancel())) {
        modGeneral::iCancelFlag = 1;
        w->CloseFormGelSetup();
        return true;
    }
    if (code == 13 && focus == ButtonGelSetupOptionsDefault()) {
        w->ButtonGelSetupOptionsDefault_ClickMethod();
        return true;
    }
    // Enter confirms from any remaining control, a text field included, but Space does so only on
    // OK. On other buttons Space is left to Qt, which presses the focused button.
    if (code == 13 || (code == 32 && focus == ButtonGelSetupOptionsOK())) {
        w->ButtonGelSetupOptionsOK_ClickMethod();
        return true;
    }
    return false;
}

bool PanelGelSetupOptionsx::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Keys go to the page only while it is the page in use.
        if (isHidden())
            return false;
        return Event_KeyDown(KeyCharacter(*static_cast<QKeyEvent*>(event)));
    }
    case QEvent::FocusIn:
        if (isFilteredField(watched))
            FilteredField_GotFocus(static_cast<QLineEdit*>(watched));
        // False lets the field finish its own focus handling, such as showing the cursor.
        return false;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        const qint64 x = qRound(me->position().x()), y = qRound(me->position().y());
        if (watched == controlAt(34))
            return LabelGelRotate_MouseDown(LabelGelRotate(), x, y);
        if (!isFilteredField(watched))
            return false;
        auto* field = static_cast<QLineEdit*>(watched);
        // An event filter sees presses on a disabled widget before the widget discards them, so
        // the state must be tested here.
        if (!field->isEnabled())
            return false;
        // The focus is taken first; the selection made afterwards is then the final state of the
        // field.
        field->setFocus(Qt::MouseFocusReason);
        return FilteredField_MouseDown(field, x, y);
    }
    default:
        return false;
    }
}
