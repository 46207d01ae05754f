// PanelGraphSortx: the graph editor's sort page.
#include "graph/PanelGraphSortx.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

// Builds the page hidden and leaves both sort orders unchecked. The radio buttons have no click
// handler; their state is read when OK is pressed.
PanelGraphSortx::PanelGraphSortx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 172, 128);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphSortTitle", QStringLiteral("Sort X Data"), 0, 4, 172, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    m_group = place<QGroupBox>(this, "GroupBoxGraphSort", 8, 30, 157, 54);
    m_group->setTitle(QStringLiteral("X Sort Order"));
    m_group->setFont(systemFont(12));
    // The radio buttons sit inside the group: their places are the group's own.
    m_low = place<QRadioButton>(m_group, "RadioButtonGraphSort1", 3, 16, 95, 17);
    m_low->setText(QStringLiteral("Low to High"));
    m_high = place<QRadioButton>(m_group, "RadioButtonGraphSort2", 3, 34, 95, 17);
    m_high->setText(QStringLiteral("High to Low"));
    for (QRadioButton* r : {m_low, m_high})
        r->setFont(systemFont(12));
    m_ok = button(this, "ButtonGraphSortOK", QStringLiteral("OK"), 8, 96, 75, 20);
    m_cancel = button(this, "ButtonGraphSortCancel", QStringLiteral("Cancel"), 90, 96, 75, 20);
    // Tab runs from OK to Cancel, then to the two orders, although the radio buttons were created
    // first.
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_low);
    setTabOrder(m_low, m_high);
    onClick(m_ok, [this] { guarded("ButtonGraphSortOK_Action", [this] { ButtonGraphSortOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphSortCancel_Action", [this] { ButtonGraphSortCancel_Action(); }); });
}

// Turns the checked button into the return flag: 1 for low to high, 2 for high to low. With
// neither checked the flag stays 0, the same result as Cancel.
void PanelGraphSortx::ButtonGraphSortOK_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    if (m_low->isChecked())
        modGeneral::iMessageReturnFlag1 = 1;
    if (m_high->isChecked())
        modGeneral::iMessageReturnFlag1 = 2;
    // Closing comes last, so the flag already holds the answer when the window closes.
    formXYMessages::instance()->CloseFormXYMessages();
}

// Sets the flag to 0 whatever order is checked, so an earlier 1 or 2 cannot remain.
void PanelGraphSortx::ButtonGraphSortCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
