// PanelGraphInsertEditx: the graph editor's insert and edit point page.
#include "graph/PanelGraphInsertEditx.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "common/modSettingsGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "digitizer/messages/MessageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

PanelGraphInsertEditx::PanelGraphInsertEditx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 182, 190);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphInsertEditTitle", QStringLiteral("Insert/Edit Point"), 0, 4, 182, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    label(this, "LabelGraphInsertEdit1", QStringLiteral("X:"), 10, 34, 20, 16);
    m_x = place<QLineEdit>(this, "TextBoxInsertEdit1", 32, 32, 140, 20);
    label(this, "LabelGraphInsertEdit2", QStringLiteral("Y:"), 10, 60, 20, 16);
    m_y = place<QLineEdit>(this, "TextBoxInsertEdit2", 32, 58, 140, 20);
    m_group = place<QGroupBox>(this, "GroupBoxGraphInsertEdit", 8, 86, 166, 64);
    m_group->setTitle(QStringLiteral("Insert Mode"));
    m_keyboard = place<QRadioButton>(m_group, "RadioButtonGraphInsertEdit1", 10, 20, 140, 18);
    m_keyboard->setText(QStringLiteral("Keyboard"));
    m_mouse = place<QRadioButton>(m_group, "RadioButtonGraphInsertEdit2", 10, 40, 140, 18);
    m_mouse->setText(QStringLiteral("Mouse"));
    m_ok = button(this, "ButtonGraphInsertEditOK", QStringLiteral("OK"), 10, 162, 75, 20);
    m_cancel = button(this, "ButtonGraphInsertEditCancel", QStringLiteral("Cancel"), 97, 162, 75, 20);
    onClick(m_keyboard,
            [this] { guarded("RadioButtonGraphInsertEdit1_Action", [this] { RadioButtonGraphInsertEdit1_Action(); }); });
    onClick(m_mouse, [this] { guarded("RadioButtonGraphInsertEdit2_Action", [this] { RadioButtonGraphInsertEdit2_Action(); }); });
    onClick(m_ok, [this] { guarded("ButtonGraphInsertEditOK_Action", [this] { ButtonGraphInsertEditOK_Action(); }); });
    onClick(m_cancel,
            [this] { guarded("ButtonGraphInsertEditCancel_Action", [this] { ButtonGraphInsertEditCancel_Action(); }); });
}

void PanelGraphInsertEditx::RadioButtonGraphInsertEdit1_Action() { modSettingsGraph::iGraphInsertMode = 1; }

void PanelGraphInsertEditx::RadioButtonGraphInsertEdit2_Action()
{
    modSettingsGraph::iGraphInsertMode = 2;
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::instance()->CloseFormXYMessages();
}

void PanelGraphInsertEditx::ButtonGraphInsertEditOK_Action()
{
    // The checks of the typed values come with the graph point editing.
    formXYMessages* w = formXYMessages::instance();
    modGraph::sGraphMessageValueX1 = w->myCSng(m_x->text());
    modGraph::sGraphMessageValueY1 = w->myCSng(m_y->text());
    modGeneral::iMessageReturnFlag1 = 1;
    w->CloseFormXYMessages();
}

void PanelGraphInsertEditx::ButtonGraphInsertEditCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
