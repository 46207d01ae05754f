// PanelXYBeginEndx: the begin/end vertical axis warning page.
#include "digitizer/messages/PanelXYBeginEndx.h"

#include <QPushButton>

#include "common/modGeneral.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

// Builds a hidden, fixed-size warning page and turns each of its three buttons into a different
// outcome held in modGeneral. Return to Setup writes 2 to iMessageReturnFlag1, Disable Warning
// writes 1 to iWarningTemp7, and Ignore Warning writes neither. All three then close the window
// through formXYMessages::CloseWindowOf, so whoever opened the page learns the choice from those
// globals and not from the page itself.
PanelXYBeginEndx::PanelXYBeginEndx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 472, 456);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    const QChar cr(13);
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    m_l1 = label(this, "LabelXYBeginEnd1", QStringLiteral("Begin/End Vertical Axis Warning"), 0, 4, 472, 20, 16, true,
                 centre);
    m_l2 = label(this, "LabelXYBeginEnd2",
                 QStringLiteral("It appears that the Begin Icon or End Icon may be located on a") + cr
                     + QStringLiteral("vertical axis line, which may interfere with automatic line following."),
                 0, 25, 472, 40, 13, false, centre);
    // The runs of carriage returns split the text into three paragraphs, four after the first and
    // three after the second.
    m_l3 = label(this, "LabelXYBeginEnd3",
                 QStringLiteral("If the Begin or End Setup Icons are located on a vertical axis line, the automatic line "
                                "follow feature may digitize the axis line instead of the data line.")
                     + QString(4, cr)
                     + QStringLiteral("The Begin and End Setup Icons can be moved slightly inside the vertical axis lines "
                                      "to prevent any interference. Once the automatic digitizing is complete, the data "
                                      "points that overlap the vertical axis lines can be added using Manual Mode.")
                     + QString(3, cr)
                     + QStringLiteral("Vertical axis line interferences can also be prevented by modifying the image before "
                                      "loading into ZIDEZOZ. Simply erase a small section of the vertical axis line above "
                                      "and below where it overlaps the data line, and load the new image into ZIDEZOZ."),
                 217, 69, 247, 348, 12);
    m_picture = place<Canvas>(this, "PictureBoxXYBeginEnd", 8, 67, 200, 350);
    m_picture->setBackdrop(Pictures::xyBeginEnd());
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_return = button(this, "ButtonXYBeginEndReturn", QStringLiteral("Return to Setup"), 72, 429, 105, 20);
    m_ignore = button(this, "ButtonXYBeginEndIgnore", QStringLiteral("Ignore Warning"), 189, 426, 105, 20);
    m_disable = button(this, "ButtonXYBeginEndDisable", QStringLiteral("Disable Warning"), 309, 426, 105, 20);
    // Each click runs its action inside guarded, which also receives the action's name. Calling an
    // action method directly bypasses that guard.
    onClick(m_return, [this] { guarded("ButtonXYBeginEndReturn_Action", [this] { ButtonXYBeginEndReturn_Action(); }); });
    onClick(m_ignore, [this] { guarded("ButtonXYBeginEndIgnore_Action", [this] { ButtonXYBeginEndIgnore_Action(); }); });
    onClick(m_disable, [this] { guarded("ButtonXYBeginEndDisable_Action", [this] { ButtonXYBeginEndDisable_Action(); }); });
}

// The flag is written before the close, so code that runs because the window closes already finds
// the 2.
void PanelXYBeginEndx::ButtonXYBeginEndReturn_Action()
{
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::CloseWindowOf(this);
}

// Leaves both globals as they were. A 2 still in iMessageReturnFlag1 from an earlier page would
// therefore read as Return to Setup, so the flag has to be reset before this page is used.
void PanelXYBeginEndx::ButtonXYBeginEndIgnore_Action() { formXYMessages::CloseWindowOf(this); }

// Only iWarningTemp7 changes. To code that looks at iMessageReturnFlag1 alone, this button is the
// same as Ignore Warning.
void PanelXYBeginEndx::ButtonXYBeginEndDisable_Action()
{
    modGeneral::iWarningTemp7 = 1;
    formXYMessages::CloseWindowOf(this);
}
