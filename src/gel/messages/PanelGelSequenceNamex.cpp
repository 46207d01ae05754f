// PanelGelSequenceNamex: the letter page.
#include "gel/messages/PanelGelSequenceNamex.h"

#include <QLabel>
#include <QPushButton>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"

namespace {
// Gives one lane an A, C, G or T label at the press of a button. Fill closes the letters that
// boxes already bear; a press then runs Choose through the error guard, which writes the label,
// sets the answer to 1 and closes the window. The order of kLetters is also the order of
// m_letters, and the header's accessors rely on it: index 2 must stay G.
const char* const kLetters[4] = {"A", "C", "G", "T"};
}

PanelGelSequenceNamex::PanelGelSequenceNamex(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 278, 62);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = msgui::label(this, "LabelGelSequenceNameTitle", QStringLiteral("Select Sequence Lane Name..."), 0, 2,
                           278, 20, 12, true, Qt::AlignHCenter | Qt::AlignTop);
    static const char* const names[4] = {"ButtonGelSequenceNameA", "ButtonGelSequenceNameC",
                                         "ButtonGelSequenceNameG", "ButtonGelSequenceNameT"};
    for (int k = 0; k < 4; ++k) {
        m_letters[k] = msgui::button(this, names[k], QString::fromLatin1(kLetters[k]), 12 + 68 * k, 28, 50, 20);
        const QString letter = QString::fromLatin1(kLetters[k]);
        // Gives "ButtonGelSequenceNameC_Action" for k = 1. The lambda captures it by value because
        // the click comes long after this loop's locals are gone.
        const QByteArray method = QByteArrayLiteral("ButtonGelSequenceName") + kLetters[k] + "_Action";
        msgui::onClick(m_letters[k], [this, letter, method] {
            gelmsg::guarded(method.constData(), [&] { Choose(letter); });
        });
    }
    for (int k = 0; k < 3; ++k)
        setTabOrder(m_letters[k], m_letters[k + 1]);
}

QPushButton* PanelGelSequenceNamex::letterButton(const QString& letter) const
{
    // The whole name must match: "c" finds the C button, while "A1" gives null, and Fill then
    // passes over that box.
    for (int k = 0; k < 4; ++k)
        if (letter.compare(QLatin1String(kLetters[k]), Qt::CaseInsensitive) == 0)
            return m_letters[k];
    return nullptr;
}

bool PanelGelSequenceNamex::anyLetterOpen() const
{
    for (QPushButton* b : m_letters)
        if (b->isEnabled())
            return true;
    return false;
}

// Letters are only ever disabled here, never enabled again, so Fill counts on a newly built page;
// openPage makes one for each opening.
void PanelGelSequenceNamex::Fill()
{
    const int n = modGeneral::iMessageSendFlag1;
    if (modGel::iGelDrawMethod == 2)
        m_title->setText(QStringLiteral("Select Sequence Lane ") + modGel::cSegName[n] + QStringLiteral(" Name..."));
    for (int i = 1; i <= modGel::iGelNum; ++i)
        if (QPushButton* b = letterButton(modGel::cSegName[i]))
            b->setEnabled(false);
}

void PanelGelSequenceNamex::Choose(const QString& letter)
{
    formGelMessages* w = OwnWindow<formGelMessages>(this);
    if (!w)
        return;
    const int n = modGeneral::iMessageSendFlag1;
    // The window opens only for a lane that exists; should the number be stale, nothing
    // is written past the lanes and the answer stays 0.
    if (formGelMessages::boxHandedIn()) {
        modGel::cSegName[n] = letter;
        modGel::bSegName[n] = true;
        modGeneral::iMessageReturnFlag1 = 1;
    }
    // Closes whether or not a label was written; the answer tells the two cases apart.
    w->CloseFormGelMessages();
}
