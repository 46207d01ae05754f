// PanelGraphInsertEditx: the graph editor's insert and edit point page.
#include "graph/PanelGraphInsertEditx.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modSettingsGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

namespace insertedit {

// The order of the checks matters. Blank text gets its own message before the numeric test, and
// the conversions for the logarithmic axes run last, on text already known to be numeric. Apart
// from the globals it reads, it depends on its arguments alone and shows no message itself.
std::optional<Refusal> CheckValues(const QString& x, const QString& y,
                                   const std::function<float(const QString&)>& toSingle)
{
    // Two carriage returns between the sentences put an empty line between them in the message.
    const QChar cr(13);
    auto two = [cr](const char* a, const char* b) { return QString::fromLatin1(a) + cr + cr + QString::fromLatin1(b); };
    // Trimming serves this test alone, so text of spaces counts as missing; the later checks see
    // the text as typed.
    if (x.trimmed().isEmpty() || y.trimmed().isEmpty())
        return Refusal{QStringLiteral("A value must be entered for both X and Y."), 64, QStringLiteral("Number Format")};
    if (!conv::IsNumeric(x) || !conv::IsNumeric(y))
        return Refusal{QStringLiteral("The values entered must only contain numeric data."), 48,
                       QStringLiteral("Non-Numeric Data")};
    // Catches text that IsNumeric accepted but that holds the other format's mark. With format 0 a
    // comma anywhere refuses the value, even as a thousands separator, as in "1,234".
    if (modGeneral::iNumberFormat == 0 && (x.contains(QLatin1Char(',')) || y.contains(QLatin1Char(','))))
        return Refusal{two("The operating system is currently in standard number format | decimal points = period (.).",
                           "Values entered should not contain commas (,)."),
                       64, QStringLiteral("Number Format")};
    // The mirror case: with format 1 "1.5" is refused, while "1,5" is not stopped here. Any other
    // format value skips both tests.
    if (modGeneral::iNumberFormat == 1 && (x.contains(QLatin1Char('.')) || y.contains(QLatin1Char('.'))))
        return Refusal{
            two("The operating system is currently in international number format | decimal points = comma (,).",
                "Values entered should not contain periods (.)."),
            64, QStringLiteral("Number Format")};
    const QString logTitle = QStringLiteral("Log Error");
    // Type 2 limits Y, type 3 limits X and type 4 limits both; other types accept zero and
    // negative values. With type 2, X = -5 and Y = 1 pass, but Y = 0 is refused because zero has
    // no logarithm.
    switch (modGraph::iGraphScaleType) {
    case 2:
        if (toSingle(y) <= 0)
            return Refusal{two("The current graph Y scale is set to logarithmic.", "Y value must be greater than zero."),
                           64, logTitle};
        break;
    case 3:
        if (toSingle(x) <= 0)
            return Refusal{two("The current graph X scale is set to logarithmic.", "X value must be greater than zero."),
                           64, logTitle};
        break;
    case 4:
        if (toSingle(x) <= 0 || toSingle(y) <= 0)
            return Refusal{two("The current graph X and Y scale are set to logarithmic.",
                               "X value and Y value must be greater than zero."),
                           64, logTitle};
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace insertedit

// The page starts hidden and must be shown explicitly. The member pointers have no initialisers in
// the class, so each one has to be assigned here before an accessor or handler uses it.
PanelGraphInsertEditx::PanelGraphInsertEditx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 182, 190);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphInsertEditTitle", QStringLiteral("Insert/Edit Point"), 0, 7, 182, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    m_xLabel = label(this, "LabelGraphInsertEdit1", QStringLiteral("X:"), 8, 35, 18, 15);
    m_yLabel = label(this, "LabelGraphInsertEdit2", QStringLiteral("Y:"), 8, 62, 18, 15);
    m_x = place<QLineEdit>(this, "TextBoxInsertEdit1", 28, 34, 142, 20);
    m_y = place<QLineEdit>(this, "TextBoxInsertEdit2", 28, 60, 142, 20);
    for (QLineEdit* e : {m_x, m_y}) {
        e->setFont(systemFont(12));
        e->setFrame(true);
    }
    m_group = place<QGroupBox>(this, "GroupBoxGraphInsertEdit", 11, 90, 159, 54);
    m_group->setTitle(QStringLiteral("Insert Mode"));
    m_group->setFont(systemFont(12));
    // The radio buttons lie in the group, placed in the page's coordinates.
    m_keyboard = place<QRadioButton>(m_group, "RadioButtonGraphInsertEdit1", 14 - 11, 106 - 90, 80, 17);
    m_keyboard->setText(QStringLiteral("Keyboard"));
    // Page coordinates less the group's origin: (14, 124) - (11, 90) gives (3, 34) inside the
    // group. If the group moves, the subtracted numbers must change too or the radio buttons shift
    // on the page.
    m_mouse = place<QRadioButton>(m_group, "RadioButtonGraphInsertEdit2", 14 - 11, 124 - 90, 65, 17);
    m_mouse->setText(QStringLiteral("Mouse"));
    for (QRadioButton* r : {m_keyboard, m_mouse})
        r->setFont(systemFont(0));
    m_ok = button(this, "ButtonGraphInsertEditOK", QStringLiteral("OK"), 11, 158, 75, 20);
    m_cancel = button(this, "ButtonGraphInsertEditCancel", QStringLiteral("Cancel"), 95, 158, 75, 20);
    // Each call puts its second widget right after its first, so the calls must follow the chain:
    // OK, Cancel, X, Y, Keyboard, Mouse.
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_x);
    setTabOrder(m_x, m_y);
    setTabOrder(m_y, m_keyboard);
    setTabOrder(m_keyboard, m_mouse);
    // Clicks pass through guarded together with the handler's name. A new handler should be wired
    // the same way, with its own name as the text.
    onClick(m_keyboard,
            [this] { guarded("RadioButtonGraphInsertEdit1_Action", [this] { RadioButtonGraphInsertEdit1_Action(); }); });
    onClick(m_mouse, [this] { guarded("RadioButtonGraphInsertEdit2_Action", [this] { RadioButtonGraphInsertEdit2_Action(); }); });
    onClick(m_ok, [this] { guarded("ButtonGraphInsertEditOK_Action", [this] { ButtonGraphInsertEditOK_Action(); }); });
    onClick(m_cancel,
            [this] { guarded("ButtonGraphInsertEditCancel_Action", [this] { ButtonGraphInsertEditCancel_Action(); }); });
}

// Leaves the page open, so that X and Y can still be typed and confirmed with OK.
void PanelGraphInsertEditx::RadioButtonGraphInsertEdit1_Action() { modSettingsGraph::iGraphInsertMode = 1; }

// Choosing the mouse ends the page at once: the typed texts are neither checked nor stored. Return
// flag 2 tells this apart from OK (1) and Cancel (0), and is set before the window closes.
void PanelGraphInsertEditx::RadioButtonGraphInsertEdit2_Action()
{
    modSettingsGraph::iGraphInsertMode = 2;
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::instance()->CloseFormXYMessages();
}

void PanelGraphInsertEditx::ButtonGraphInsertEditOK_Action()
{
    formXYMessages* w = formXYMessages::instance();
    // One conversion serves both the checks and the stored values, so the number tested against a
    // logarithmic axis is the number handed back.
    auto toSingle = [w](const QString& t) { return w->myCSng(t); };
    const QString x = m_x->text(), y = m_y->text();
    // On a refusal the page stays open with its texts, and neither the return flag nor the stored
    // point changes, so the user can correct the entry and press OK again.
    if (const auto refusal = insertedit::CheckValues(x, y, toSingle)) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(refusal->text, refusal->code, refusal->title);
        return;
    }
    // Reached after both texts have passed, so X and Y are stored as a pair, with the flag set
    // after them.
    modGraph::sGraphMessageValueX1 = toSingle(x);
    modGraph::sGraphMessageValueY1 = toSingle(y);
    modGeneral::iMessageReturnFlag1 = 1;
    w->CloseFormXYMessages();
}

// The stored X and Y keep their earlier values, so a reader must look at the flag before using
// them.
void PanelGraphInsertEditx::ButtonGraphInsertEditCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
