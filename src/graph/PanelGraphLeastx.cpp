// PanelGraphLeastx: the graph editor's least-squares page.
#include "graph/PanelGraphLeastx.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

// Builds the page hidden, with no radio button checked and without reading iGraphLeastFit, so
// showing the current choice is not done here.
PanelGraphLeastx::PanelGraphLeastx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 184, 138);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphLeastTitle", QStringLiteral("Least Squares Fit"), 0, 4, 184, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    m_group = place<QGroupBox>(this, "GroupBoxGraphLeast", 8, 30, 168, 74);
    m_group->setTitle(QStringLiteral("Fit Type"));
    m_group->setFont(systemFont(12));
    // These three arrays run in parallel: the same index must mean the same fit in each, and in
    // m_radios.
    static const char* const names[3] = {"RadioButtonGraphLeast1", "RadioButtonGraphLeast2", "RadioButtonGraphLeast3"};
    static const char* const captions[3] = {"Average Value", "1st Order Polynomial", "2nd Order Polynomial"};
    static const int widths[3] = {114, 146, 152};
    for (int i = 0; i < 3; ++i) {
        // Positions are relative to the group, 18 apart: tops 16, 34 and 52. The last one ends at
        // 52 + 17 = 69, inside the group's height of 74.
        m_radios[i] = place<QRadioButton>(m_group, names[i], 3, 16 + 18 * i, widths[i], 17);
        m_radios[i]->setText(QString::fromLatin1(captions[i]));
        m_radios[i]->setFont(systemFont(12));
        // A copy per pass, captured by value, so each button keeps its own number from 1 to 3
        // after the loop ends.
        const int k = i + 1;
        onClick(m_radios[i], [this, k] { guarded("RadioButtonGraphLeast_Action", [&] { RadioButtonGraphLeast_Action(k); }); });
    }
    m_ok = button(this, "ButtonGraphLeastOK", QStringLiteral("OK"), 13, 109, 75, 20);
    m_cancel = button(this, "ButtonGraphLeastCancel", QStringLiteral("Cancel"), 97, 109, 75, 20);
    onClick(m_ok, [this] { guarded("ButtonGraphLeastOK_Action", [this] { ButtonGraphLeastOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphLeastCancel_Action", [this] { ButtonGraphLeastCancel_Action(); }); });
}

// Shifts the button number to a value from 0, which equals the polynomial's order: button 3, the
// 2nd order fit, stores 2. The choice is stored on the click, before OK or Cancel.
void PanelGraphLeastx::RadioButtonGraphLeast_Action(int k) { modGraph::iGraphLeastFit = k - 1; }

// Has just the flag to set, since the radio buttons have already stored the fit.
void PanelGraphLeastx::ButtonGraphLeastOK_Action()
{
    modGeneral::iMessageReturnFlag1 = 1;
    formXYMessages::instance()->CloseFormXYMessages();
}

// Flag 0 marks the cancel; the stored fit is left as the last click set it.
void PanelGraphLeastx::ButtonGraphLeastCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
