// PanelGraphAdjustx: the graph editor's X spacing page.
#include "graph/PanelGraphAdjustx.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/modGeneral.h"
#include "common/CheckedConversions.h"
#include "common/NumericText.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

// Builds the X spacing page and turns its entries into settings in modGraph. Edits are forwarded
// to formXYMessages, radio clicks write their choice at once, and OK checks all four fields before
// it stores start, step, count and rounding. iMessageReturnFlag1 tells the outcome, 1 for OK and 0
// for Cancel, and is set before the window is closed; a refused OK leaves the flag as it was and
// the page open.
PanelGraphAdjustx::PanelGraphAdjustx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 225, 345);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    const QColor gray(102, 102, 102);
    auto field = [this](const char* name, int l, int t, int w, int h) {
        auto* f = place<QLineEdit>(this, name, l, t, w, h);
        f->setFont(systemFont(12));
        return f;
    };
    label(this, "LabelGraphAdjustTitle", QStringLiteral("Adjust X Spacing"), 0, 4, 225, 20, 16, true,
          Qt::AlignHCenter | Qt::AlignTop);
    // A size down, so "X Start:" ends before its field.
    label(this, "LabelGraphAdjust3", QStringLiteral("X Start:"), 5, 51, 46, 15, 11);
    label(this, "LabelGraphAdjust6", QStringLiteral("X End:"), 5, 100, 43, 15, 11);
    setTextColor(label(this, "LabelGraphAdjust1", QStringLiteral("X min:"), 52, 35, 36, 13, 11), gray);
    m_fields[0] = field("TextBoxAdjust1", 50, 50, 166, 20);
    m_fields[1] = field("TextBoxAdjust2", 50, 98, 166, 20);
    m_fields[2] = field("TextBoxAdjust3", 8, 147, 98, 20);
    auto* interp = place<QGroupBox>(this, "GroupBoxGraphAdjust1", 8, 172, 128, 54);
    interp->setTitle(QStringLiteral("Interpolation Method"));
    auto* priority = place<QGroupBox>(this, "GroupBoxGraphAdjust2", 8, 236, 128, 54);
    priority->setTitle(QStringLiteral("Priority"));
    for (QGroupBox* g : {interp, priority})
        g->setFont(systemFont(12));
    static const char* const captions[4] = {"Cubic Spline", "Linear", "X Increments", "Number of Points"};
    static const int widths[4] = {101, 69, 104, 126};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "RadioButtonGraphAdjust" + QByteArray::number(i + 1);
        // Inside its group: the place is the group's own.
        m_radios[i] = place<QRadioButton>(i < 2 ? interp : priority, name.constData(), 3, i % 2 == 0 ? 16 : 34, widths[i], 17);
        m_radios[i]->setText(QString::fromLatin1(captions[i]));
        m_radios[i]->setFont(systemFont(12));
        const int k = i + 1;
        onClick(m_radios[i], [this, k] { guarded("RadioButtonGraphAdjust_Action", [&] { RadioButtonGraphAdjust_Action(k); }); });
    }
    m_ok = button(this, "ButtonGraphAdjustOK", QStringLiteral("OK"), 142, 285, 75, 20);
    m_cancel = button(this, "ButtonGraphAdjustCancel", QStringLiteral("Cancel"), 142, 314, 75, 20);
    // The texts of m_xmin and m_xmax are also data: OK reads them back as the limits for X Start
    // and X End.
    m_xmin = label(this, "LabelGraphAdjust2", QStringLiteral("0"), 89, 35, 121, 13, 11);
    m_xmax = label(this, "LabelGraphAdjust5", QStringLiteral("0"), 90, 83, 120, 13, 11);
    setTextColor(m_xmin, gray);
    setTextColor(m_xmax, gray);
    setTextColor(label(this, "LabelGraphAdjust4", QStringLiteral("X max:"), 52, 83, 39, 13, 11), gray);
    label(this, "LabelGraphAdjust7", QStringLiteral("X Increments"), 18, 129, 79, 15);
    label(this, "LabelGraphAdjust8", QStringLiteral("New # of Points"), 122, 129, 95, 15);
    m_fields[3] = field("TextBoxAdjust4", 118, 147, 98, 20);
    label(this, "LabelGraphAdjust9", QStringLiteral("X Rounding"), 27, 296, 72, 15);
    m_combo = place<QComboBox>(this, "ComboBoxGraphAdjust", 8, 315, 125, 21);
    // The item order matters: the index equals the number of decimals, with 0 for no rounding, and
    // OK stores the index itself.
    m_combo->addItem(QStringLiteral("No X Rounding"));
    m_combo->addItem(QStringLiteral("1 Decimal Place"));
    for (int d = 2; d <= 6; ++d)
        m_combo->addItem(QString::number(d) + QStringLiteral(" Decimal Places"));
    m_combo->setCurrentIndex(0);
    // Tab order would otherwise follow creation, which puts the fourth field after the radio
    // buttons. Each call links one pair, so the chain runs OK, Cancel, fields, radio buttons,
    // combo box.
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_fields[0]);
    for (int k = 0; k < 3; ++k)
        setTabOrder(m_fields[k], m_fields[k + 1]);
    setTabOrder(m_fields[3], m_radios[0]);
    for (int k = 0; k < 3; ++k)
        setTabOrder(m_radios[k], m_radios[k + 1]);
    setTabOrder(m_radios[3], m_combo);
    // textChanged also fires when code sets the text, so a field filled by program reaches the
    // handler just as typing does.
    for (QLineEdit* f : m_fields)
        connect(f, &QLineEdit::textChanged, this, [this] { TextBoxAdjust_TextChange(); });
    onClick(m_ok, [this] { guarded("ButtonGraphAdjustOK_Action", [this] { ButtonGraphAdjustOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphAdjustCancel_Action", [this] { ButtonGraphAdjustCancel_Action(); }); });
}

void PanelGraphAdjustx::TextBoxAdjust_TextChange() { formXYMessages::instance()->TextBoxAdjust_TextChangedMethod(); }

// Clicks take effect in modGraph without waiting for OK. Choices 1 and 2 set only the method; 3
// and 4 set the priority and enable the field it names, X Increments or New # of Points, while
// disabling the other.
void PanelGraphAdjustx::RadioButtonGraphAdjust_Action(int k)
{
    switch (k) {
    case 1: modGraph::iGraphInterpolation = 1; break;
    case 2: modGraph::iGraphInterpolation = 2; break;
    case 3:
        modGraph::iGraphPriority = 1;
        m_fields[2]->setEnabled(true);
        m_fields[3]->setEnabled(false);
        break;
    case 4:
        modGraph::iGraphPriority = 2;
        m_fields[2]->setEnabled(false);
        m_fields[3]->setEnabled(true);
        break;
    default: break;
    }
}

namespace {
// The count typed, rounded to the nearest whole number in 64 bits; 0 for no number.
qint64 roundedCount(const QString& text)
{
    double d = 0;
    if (!numeric::ReadWide(text, d))
        return 0;
    // Halves go away from zero: 1.5 gives 2, while 1.4 gives 1.
    d = std::round(d);
    // Converting a double beyond the 64-bit range is undefined, so huge values are capped first.
    // 9.0e15 is exact in a double and leaves ample room for the addition the caller makes.
    if (d > 9.0e15)
        return static_cast<qint64>(9.0e15);
    if (d < -9.0e15)
        return static_cast<qint64>(-9.0e15);
    return static_cast<qint64>(d);
}
} // namespace

// The first check that fails shows its message and returns, with no setting stored. Format checks
// come before the conversion to numbers, range checks after it.
void PanelGraphAdjustx::ButtonGraphAdjustOK_Action()
{
    formXYMessages* w = formXYMessages::instance();
    const QChar cr(13);
    auto refuse = [](const QString& text, int code, const char* title) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, QString::fromLatin1(title));
    };
    QString text[4];
    for (int k = 0; k < 4; ++k)
        text[k] = m_fields[k]->text();

    // The count is tested as the whole number it will be stored as, in 64 bits.
    const qint64 count = roundedCount(text[3]);
    // With iXYNum at 40000, a count of 60000 passes and 60001 is refused. Text that is no number
    // counts as 0 here and is left to the checks below.
    if (count + modXY::iXYNum > 100000) {
        refuse(QStringLiteral("There will be too many data points in the adjusted data file. Choose a larger X Increment "
                              "or different X Start and X End values."),
               48, "Adjust X Values");
        return;
    }
    // Each kind of check from here covers all four fields, so an empty X End is reported ahead of
    // letters in X Start.
    for (const QString& t : text)
        if (t.trimmed().isEmpty()) {
            refuse(QStringLiteral("A value must be entered for X Start, X End, X Increments, and New # of Data Points."), 64,
                   "Number Format");
            return;
        }
    for (const QString& t : text)
        if (!conv::IsNumeric(t)) {
            refuse(QStringLiteral("The values entered must only contain numeric data."), 48, "Non-Numeric Data");
            return;
        }
    for (const QString& t : text) {
        // Format 0 refuses "1,5" and format 1 refuses "1.5"; a comma that groups thousands is
        // refused under format 0 too.
        if (modGeneral::iNumberFormat == 0 && t.contains(QLatin1Char(','))) {
            refuse(QStringLiteral("The operating system is currently in standard number format | decimal points = period (.).")
                       + cr + cr + QStringLiteral("Values entered should not contain commas (,)."),
                   64, "Number Format");
            return;
        }
        if (modGeneral::iNumberFormat == 1 && t.contains(QLatin1Char('.'))) {
            refuse(QStringLiteral("The operating system is currently in international number format | decimal points = comma "
                                  "(,).")
                       + cr + cr + QStringLiteral("Values entered should not contain periods (.)."),
                   64, "Number Format");
            return;
        }
    }
    const float start = w->myCSng(text[0]), end = w->myCSng(text[1]), step = w->myCSng(text[2]);
    // Scale types 3 and 4 have a logarithmic X axis, and zero or negative values have no
    // logarithm.
    if ((modGraph::iGraphScaleType == 3 || modGraph::iGraphScaleType == 4) && (start <= 0 || end <= 0)) {
        refuse(QStringLiteral("The current graph X scale is set to logarithmic.") + cr + cr
                   + QStringLiteral("X Start and X End values must be greater than zero."),
               64, "Log Error");
        return;
    }
    // Both sides are converted by the same function, so typing exactly the text shown as X min is
    // accepted.
    if (start < w->myCSng(m_xmin->text())) {
        refuse(QStringLiteral("The value for X Start must be greater than or equal to X min."), 64, "X Value");
        return;
    }
    if (end > w->myCSng(m_xmax->text())) {
        refuse(QStringLiteral("The value for X End must be less than or equal to X max."), 64, "X Value");
        return;
    }
    if (start == end) {
        refuse(QStringLiteral("The value for X Start cannot equal the value for X End."), 64, "X Value");
        return;
    }
    if (step <= 0) {
        refuse(QStringLiteral("The value for X Increment must be greater than 0."), 64, "X Increment");
        return;
    }
    // Also catches zero and negative counts, which the upper limit does not stop.
    if (count < 2) {
        refuse(QStringLiteral("The new number of data point must be greater than 1."), 64, "Number of Points");
        return;
    }
    // X End is only checked; what is handed on is the start, the step and the count.
    modGraph::sGraphMessageValueX1 = start;
    modGraph::sGraphMessageValueStep = step;
    modGraph::iGraphMessageValueNum = static_cast<int>(count);
    modGraph::iGraphMessageRounding = m_combo->currentIndex();
    modGeneral::iMessageReturnFlag1 = 1;
    w->CloseFormXYMessages();
}

// Touches only the flag, so values from an earlier OK stay in modGraph, and so do the method and
// priority already set by radio clicks.
void PanelGraphAdjustx::ButtonGraphAdjustCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
