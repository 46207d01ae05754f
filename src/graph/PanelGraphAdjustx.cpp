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
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "digitizer/messages/MessageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

PanelGraphAdjustx::PanelGraphAdjustx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 225, 345);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    label(this, "LabelGraphAdjustTitle", QStringLiteral("Adjust X Spacing"), 0, 4, 225, 20, 16, true,
          Qt::AlignHCenter | Qt::AlignTop);
    label(this, "LabelGraphAdjust1", QStringLiteral("X min:"), 10, 30, 45, 16);
    m_xmin = label(this, "LabelGraphAdjust2", QStringLiteral("0"), 58, 30, 160, 16);
    label(this, "LabelGraphAdjust4", QStringLiteral("X max:"), 10, 48, 45, 16);
    m_xmax = label(this, "LabelGraphAdjust5", QStringLiteral("0"), 58, 48, 160, 16);
    label(this, "LabelGraphAdjust6", QStringLiteral("X Start:"), 10, 72, 50, 16);
    m_fields[0] = place<QLineEdit>(this, "TextBoxAdjust1", 62, 70, 153, 20);
    label(this, "LabelGraphAdjust7", QStringLiteral("X End:"), 10, 96, 50, 16);
    m_fields[1] = place<QLineEdit>(this, "TextBoxAdjust2", 62, 94, 153, 20);
    label(this, "LabelGraphAdjust8", QStringLiteral("X Increments"), 10, 118, 100, 16);
    m_fields[2] = place<QLineEdit>(this, "TextBoxAdjust3", 10, 134, 100, 20);
    label(this, "LabelGraphAdjust9", QStringLiteral("New # of Points"), 115, 118, 105, 16);
    m_fields[3] = place<QLineEdit>(this, "TextBoxAdjust4", 115, 134, 100, 20);
    auto* interp = place<QGroupBox>(this, "GroupBoxGraphAdjust1", 8, 160, 209, 44);
    interp->setTitle(QStringLiteral("Interpolation Method"));
    auto* priority = place<QGroupBox>(this, "GroupBoxGraphAdjust2", 8, 208, 209, 44);
    priority->setTitle(QStringLiteral("Priority"));
    static const char* const captions[4] = {"Cubic Spline", "Linear", "X Increments", "Number of Points"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "RadioButtonGraphAdjust" + QByteArray::number(i + 1);
        m_radios[i] = place<QRadioButton>(i < 2 ? interp : priority, name.constData(), i % 2 == 0 ? 4 : 92, 20, i % 2 == 0 ? 88 : 115, 18);
        m_radios[i]->setText(QString::fromLatin1(captions[i]));
        const int k = i + 1;
        onClick(m_radios[i], [this, k] { guarded("RadioButtonGraphAdjust_Action", [&] { RadioButtonGraphAdjust_Action(k); }); });
    }
    label(this, "LabelGraphAdjust10", QStringLiteral("X Rounding"), 10, 258, 100, 16);
    m_combo = place<QComboBox>(this, "ComboBoxGraphAdjust", 10, 276, 205, 22);
    m_combo->addItem(QStringLiteral("No X Rounding"));
    m_combo->addItem(QStringLiteral("1 Decimal Place"));
    for (int d = 2; d <= 6; ++d)
        m_combo->addItem(QString::number(d) + QStringLiteral(" Decimal Places"));
    m_combo->setCurrentIndex(0);
    m_ok = button(this, "ButtonGraphAdjustOK", QStringLiteral("OK"), 55, 315, 75, 20);
    m_cancel = button(this, "ButtonGraphAdjustCancel", QStringLiteral("Cancel"), 140, 315, 75, 20);
    for (QLineEdit* f : m_fields)
        connect(f, &QLineEdit::textChanged, this, [this] { TextBoxAdjust_TextChange(); });
    onClick(m_ok, [this] { guarded("ButtonGraphAdjustOK_Action", [this] { ButtonGraphAdjustOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphAdjustCancel_Action", [this] { ButtonGraphAdjustCancel_Action(); }); });
}

void PanelGraphAdjustx::TextBoxAdjust_TextChange() { formXYMessages::instance()->TextBoxAdjust_TextChangedMethod(); }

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
    if (!conv::IsNumeric(text))
        return 0;
    d = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (!std::isfinite(d))
        return 0;
    d = std::round(d);
    if (d > 9.0e15)
        return static_cast<qint64>(9.0e15);
    if (d < -9.0e15)
        return static_cast<qint64>(-9.0e15);
    return static_cast<qint64>(d);
}
} // namespace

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
    if (count + modXY::iXYNum > 100000) {
        refuse(QStringLiteral("There will be too many data points in the adjusted data file. Choose a larger X Increment "
                              "or different X Start and X End values."),
               48, "Adjust X Values");
        return;
    }
    for (const QString& t : text)
        if (t.trimmed().isEmpty()) {
            refuse(QStringLiteral("A value must be entered for X Start, X End, X Increments, and New # of Data Points."), 64,
                   "Number Format");
            return;
        }
    // A value beyond single precision is no number either.
    for (const QString& t : text)
        if (!conv::IsNumeric(t) || !std::isfinite(w->myCSng(t))) {
            refuse(QStringLiteral("The values entered must only contain numeric data."), 48, "Non-Numeric Data");
            return;
        }
    for (const QString& t : text) {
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
    if ((modGraph::iGraphScaleType == 3 || modGraph::iGraphScaleType == 4) && (start <= 0 || end <= 0)) {
        refuse(QStringLiteral("The current graph X scale is set to logarithmic.") + cr + cr
                   + QStringLiteral("X Start and X End values must be greater than zero."),
               64, "Log Error");
        return;
    }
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
    if (count < 2) {
        refuse(QStringLiteral("The new number of data point must be greater than 1."), 64, "Number of Points");
        return;
    }
    modGraph::sGraphMessageValueX1 = start;
    modGraph::sGraphMessageValueStep = step;
    modGraph::iGraphMessageValueNum = static_cast<int>(count);
    modGraph::iGraphMessageRounding = m_combo->currentIndex();
    modGeneral::iMessageReturnFlag1 = 1;
    w->CloseFormXYMessages();
}

void PanelGraphAdjustx::ButtonGraphAdjustCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
