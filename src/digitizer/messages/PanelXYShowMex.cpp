// PanelXYShowMex: the Show Me page.
#include "digitizer/messages/PanelXYShowMex.h"

#include <QPushButton>

#include "common/modGeneral.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

// Builds a hidden confirmation page whose answer is left in modGeneral::iMessageReturnFlag1, 1 for
// OK and 2 for Cancel. Either button then closes the window, and the automatic setup itself is not
// done here: the code that opened the page has to act on the flag.
PanelXYShowMex::PanelXYShowMex(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 473, 259);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    m_l1 = label(this, "LabelXYShowMe1", QStringLiteral("Show Me"), 0, 4, 473, 20, 16, true, centre);
    m_l2 = label(this, "LabelXYShowMe2",
                 QStringLiteral("The Show Me feature will automatically place the Setup Icons on the") + QChar(13)
                     + QStringLiteral("sample image, and enter the proper setup values."),
                 0, 25, 473, 40, 13, false, centre);
    m_picture = place<Canvas>(this, "PictureBoxXYShowMe", 11, 67, 450, 150);
    m_picture->setBackdrop(Pictures::xyShowMe());
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_ok = button(this, "ButtonXYShowMeOK", QStringLiteral("OK"), 300, 228, 75, 20);
    m_cancel = button(this, "ButtonXYShowMeCancel", QStringLiteral("Cancel"), 387, 229, 75, 20);
    // Tab goes from OK to Cancel.
    setTabOrder(m_ok, m_cancel);
    onClick(m_ok, [this] { guarded("ButtonXYShowMeOK_Action", [this] { ButtonXYShowMeOK_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonXYShowMeCancel_Action", [this] { ButtonXYShowMeCancel_Action(); }); });
}

// Cancel uses the same 2 that the begin/end and tilt pages write for Return to Setup.
void PanelXYShowMex::ButtonXYShowMeCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::CloseWindowOf(this);
}

// The answer is set before the close, so it is in place for code that runs as the window goes.
void PanelXYShowMex::ButtonXYShowMeOK_Action()
{
    modGeneral::iMessageReturnFlag1 = 1;
    formXYMessages::CloseWindowOf(this);
}
