// PanelGraphSortx: the graph editor's sort page.
#include "graph/PanelGraphSortx.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "digitizer/messages/MessageGuard.h"
#include "digitizer/messages/MessageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

PanelGraphSortx::PanelGraphSortx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 172, 128);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphSortTitle", QStringLiteral("Sort X Data"), 0, 4, 172, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    m_group = place<QGroupBox>(this, "GroupBoxGraphSort", 10, 28, 152, 64);
    m_group->setTitle(QStringLiteral("X Sort Order"));
    m_low = place<QRadioButton>(m_group, "RadioButtonGraphSort1", 10, 20, 130, 18);
    m_low->setText(QStringLiteral("Low to High"));
    m_high = place<QRadioButton>(m_group, "RadioButtonGraphSort2", 10, 40, 130, 18);
    m_high->setText(QStringLiteral("High to Low"));
    m_ok = button(this, "ButtonGraphSortOK", QStringLiteral("OK"), 10, 100, 70, 20);
    m_cancel = button(this, "ButtonGraphSortCancel", QStringLiteral("Cancel"), 92, 100, 70, 20);
    onClick(m_ok, [this] { guarded("ButtonGraphSortOK_Action", [this] { ButtonGraphSortOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphSortCancel_Action", [this] { ButtonGraphSortCancel_Action(); }); });
}

void PanelGraphSortx::ButtonGraphSortOK_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    if (m_low->isChecked())
        modGeneral::iMessageReturnFlag1 = 1;
    if (m_high->isChecked())
        modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::instance()->CloseFormXYMessages();
}

void PanelGraphSortx::ButtonGraphSortCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
