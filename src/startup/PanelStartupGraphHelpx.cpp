// PanelStartupGraphHelpx: the start-up page's graph digitizing help.
#include "startup/PanelStartupGraphHelpx.h"

#include <QKeyEvent>
#include <QPushButton>

#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

// Builds the page at a fixed 517 by 280 pixels, hidden and without a focus policy of its own. The
// children belong to the panel through their parent, and the stored pointers are only for access.
PanelStartupGraphHelpx::PanelStartupGraphHelpx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 517, 280);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_ok = button(this, "ButtonStartupGraphHelpOK", QStringLiteral("OK"), 436, 252, 75, 20);
    // Two carriage returns part the two paragraphs, leaving an empty line between them.
    m_text = label(this, "LabelStartupGraphHelp",
                   QStringLiteral("Although the ZIDEZOZ gel Software is designed primarily for analyzing gels, the software "
                                  "also contains all the Graph Digitizing features of regular ZIDEZOZ.")
                       + QString(2, QChar(13))
                       + QStringLiteral("You can extract (x,y) values from published graphs, old plots, strip charts, or "
                                        "any other graph image. The graph digitizing process involves 4 easy steps..."),
                   5, 27, 511, 81, 11.4);
    setTextColor(m_text, Qt::black);
    m_picture = place<Canvas>(this, "PictureBoxStartupGraphHelp", 8, 117, 500, 129);
    m_picture->setBackdrop(Pictures::xySteps());
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelStartupGraphHelpTitle", QStringLiteral("Graph Digitizing"), 4, 4, 507, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(m_title, QColor(128, 64, 0));
    // Clicks and keys both run inside guarded, each under its own routine name, and both end in
    // CloseWindowOf.
    onClick(m_ok, [this] { guarded("ButtonStartupGraphHelpOK_Action", [this] { ButtonStartupGraphHelpOK_Action(); }); });
}

void PanelStartupGraphHelpx::ButtonStartupGraphHelpOK_Action() { formXYMessages::CloseWindowOf(this); }

// Looks only at the first character: 27 is Esc and 13 is Return. An empty text, as from a Shift
// press, counts as 0 and is left unhandled.
bool PanelStartupGraphHelpx::Event_KeyDown(const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 27 || code == 13) {
        formXYMessages::CloseWindowOf(this);
        return true;
    }
    return false;
}

void PanelStartupGraphHelpx::keyPressEvent(QKeyEvent* e)
{
    QString key = e->text();
    // The text is set from the key code, so Esc, Return and keypad Enter reach Event_KeyDown as 27
    // or 13 whatever text the platform supplies. Unlike splash::KeyText, keypad Enter counts as
    // Return here.
    if (e->key() == Qt::Key_Escape)
        key = QString(QChar(27));
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = QString(QChar(13));
    // Starts false, so if the guarded body ends before assigning it, the key goes to QWidget,
    // which ignores it and lets it travel on to the parent.
    bool handled = false;
    guarded("PanelStartupGraphHelp_KeyDown", [&] { handled = Event_KeyDown(key); });
    if (handled)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}
