// PanelGraphScalex: the graph editor's scale page.
#include "graph/PanelGraphScalex.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "digitizer/messages/MessageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

PanelGraphScalex::PanelGraphScalex(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 231, 285);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphScaleTitle", QStringLiteral("Set Scale"), 0, 4, 231, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    static const char* const captions[4] = {"X min:", "X max:", "Y min:", "Y max:"};
    static const char* const names[4] = {"TextBoxScale1", "TextBoxScale2", "TextBoxScale3", "TextBoxScale4"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray labelName = "LabelGraphScale" + QByteArray::number(i + 1);
        label(this, labelName.constData(), QString::fromLatin1(captions[i]), 10, 34 + 26 * i, 50, 16);
        m_fields[i] = place<QLineEdit>(this, names[i], 62, 32 + 26 * i, 158, 20);
    }
    m_group = place<QGroupBox>(this, "GroupBoxGraphScale", 8, 138, 215, 100);
    m_group->setTitle(QStringLiteral("Scale Type"));
    static const char* const types[4] = {"Linear", "Semi-Log (X-Linear)", "Semi-Log (Y-Linear)", "Log-Log"};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "RadioButtonGraphScale" + QByteArray::number(i + 1);
        m_radios[i] = place<QRadioButton>(m_group, name.constData(), 10, 18 + 19 * i, 190, 18);
        m_radios[i]->setText(QString::fromLatin1(types[i]));
        const int k = i + 1;
        onClick(m_radios[i], [this, k] { guarded("RadioButtonGraphScale_Action", [&] { RadioButtonGraphScale_Action(k); }); });
    }
    m_ok = button(this, "ButtonGraphScaleOK", QStringLiteral("OK"), 8, 257, 66, 20);
    m_full = button(this, "ButtonGraphScaleFull", QStringLiteral("Full Scale"), 82, 257, 66, 20);
    m_cancel = button(this, "ButtonGraphScaleCancel", QStringLiteral("Cancel"), 157, 257, 66, 20);
    onClick(m_ok, [this] { guarded("ButtonGraphScaleOK_Action", [this] { ButtonGraphScaleOK_Action(); }); });
    onClick(m_full, [this] { guarded("ButtonGraphScaleFull_Action", [this] { ButtonGraphScaleFull_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphScaleCancel_Action", [this] { ButtonGraphScaleCancel_Action(); }); });
}

void PanelGraphScalex::RadioButtonGraphScale_Action(int k)
{
    // The refusal of a logarithmic axis over values of 0 or less comes with the graph scale.
    modGraph::iGraphScaleType = k;
}

void PanelGraphScalex::ButtonGraphScaleOK_Action()
{
    // The checks of the four values come with the graph scale.
    formXYMessages* w = formXYMessages::instance();
    modGraph::sGraphMessageValueX1 = w->myCSng(m_fields[0]->text());
    modGraph::sGraphMessageValueX2 = w->myCSng(m_fields[1]->text());
    modGraph::sGraphMessageValueY1 = w->myCSng(m_fields[2]->text());
    modGraph::sGraphMessageValueY2 = w->myCSng(m_fields[3]->text());
    modGeneral::iMessageReturnFlag1 = 1;
    w->CloseFormXYMessages();
}

void PanelGraphScalex::ButtonGraphScaleFull_Action()
{
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::instance()->CloseFormXYMessages();
}

void PanelGraphScalex::ButtonGraphScaleCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
