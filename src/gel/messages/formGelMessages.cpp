// formGelMessages: the window, its hidden pages and design notes, its opening,
// its deferred close and the keys.
#include "gel/messages/formGelMessages.h"

#include <QLabel>
#include <QTimer>

#include "common/App.h"
#include "common/DialogFlags.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/PanelGelDensityAutoFindx.h"
#include "gel/messages/PanelGelEditSegValuesx.h"
#include "gel/messages/PanelGelRelativeMobilityx.h"
#include "gel/messages/PanelGelSequenceNamex.h"
#include "gel/messages/PanelGelSetColorsx.h"
#include "gel/messages/PanelGelSlideSegBoxesx.h"
#include "app/formMain.h"
#include "common/modSettingsGel.h"
#include "widgets/PageWidgets.h"

namespace gelmsg {

void closeMessagesIfOpen()
{
    if (formGelMessages::exists())
        formGelMessages::instance()->CloseFormGelMessages();
}

} // namespace gelmsg

formGelMessages::formGelMessages(QWidget* parent)
    : QDialog(parent), CheckedConversions("formGelMessages", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Movable modal dialog with a title bar and no close, minimise or maximise box.
    DialogFlags::MakePageWindow(this);
    setModal(true);
    setSizeGripEnabled(false);
    setFont(msgui::systemFont(12));
    setMinimumSize(0, 0);
    setMaximumSize(32000, 32000);
    resize(800, 600);
    setWindowTitle(QString());
    CreateControls();
}

formGelMessages* formGelMessages::instance() { return exists() ? s_instance.data() : openPage(); }

formGelMessages* formGelMessages::openPage()
{
    // Each opening starts from the design state. A window that has closed goes away on its
    // own; one left behind by a modal call that returned without closing it is dropped.
    if (exists()) {
        s_instance->m_closed = true;
        s_instance->hide();
        s_instance->deleteLater();
    }
    s_instance = new formGelMessages();
    // The open event has no handler of its own: an error in it is still reported.
    gelmsg::guarded("Event_Open", [] { s_instance->Event_Open(); });
    return s_instance;
}

bool formGelMessages::exists() { return s_instance && !s_instance->m_closed; }

void formGelMessages::CreateControls()
{
    m_timerFormClose = new QTimer(this);
    m_timerFormClose->setObjectName(QStringLiteral("TimerFormClose"));
    m_timerFormClose->setInterval(1);
    m_timerFormClose->setSingleShot(true);
    connect(m_timerFormClose, &QTimer::timeout, this,
            [this] { gelmsg::guarded("TimerFormClose_Action", [this] { TimerFormClose_Action(); }); });

    struct Note {
        const char* name;
        const char* page;
        const char* size;
    };
    static const Note notes[] = {{"LabelGelEditSegValues0", "GelEditSegValues", "204,292"},
                                 {"LabelGelSlideSegBoxes0", "GelSlideSegBoxes", "172,215"},
                                 {"LabelGelDensityAutoFind0", "GelDensityAutoFind", "470,262"},
                                 {"LabelGelRelativeMobility0", "GelRelativeMobility", "323,160"},
                                 {"LabelGelSequenceName0", "GelSequenceName", "278,62"},
                                 {"LabelGelSetColors0", "GelSetColors", "590,400"}};
    int left = 4;
    for (const Note& n : notes) {
        auto* lb = msgui::place<QLabel>(this, n.name, left, 5, 110, 30);
        lb->setText(QString::fromLatin1(n.page) + QChar(13) + QString::fromLatin1(n.size));
        lb->setFont(msgui::systemFont(11));
        msgui::setTextColor(lb, QColor(0x7F, 0x7F, 0x7F));
        lb->setVisible(false);
        left += 120;
    }

    auto park = [](QWidget* panel, const char* name, int l, int t) {
        panel->setObjectName(QString::fromLatin1(name));
        panel->setGeometry(l, t, 80, 80);
        panel->setVisible(false);
    };
    park(m_panelGelEditSegValues = new PanelGelEditSegValuesx(this), "PanelGelEditSegValues", 4, 40);
    park(m_panelGelSequenceName = new PanelGelSequenceNamex(this), "PanelGelSequenceName", 484, 40);
    park(m_panelGelSlideSegBoxes = new PanelGelSlideSegBoxesx(this), "PanelGelSlideSegBoxes", 124, 40);
    park(m_panelGelDensityAutoFind = new PanelGelDensityAutoFindx(this), "PanelGelDensityAutoFind", 244, 40);
    park(m_panelGelRelativeMobility = new PanelGelRelativeMobilityx(this), "PanelGelRelativeMobility", 364, 40);
    park(m_panelGelSetColors = new PanelGelSetColorsx(this), "PanelGelSetColors", 604, 40);

    m_timerSampleHighlight = new QTimer(this);
    m_timerSampleHighlight->setObjectName(QStringLiteral("TimerSampleHighlight"));
    m_timerSampleHighlight->setInterval(500);
    m_timerSampleHighlight->setSingleShot(false);
    connect(m_timerSampleHighlight, &QTimer::timeout, this,
            [this] { gelmsg::guarded("TimerSampleHighlight_Action", [this] { TimerSampleHighlight_Action(); }); });
}

QLabel* formGelMessages::DesignLabel(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QPushButton* formGelMessages::LetterButton(const QString& letter) const
{
    return m_panelGelSequenceName->letterButton(letter);
}

void formGelMessages::Event_Open()
{
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    modGeneral::iMessageReturnFlag1 = 0;
    m_timerSampleHighlight->stop();
    ShowGelMessage();
}

void formGelMessages::CloseFormGelMessages()
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [this] { CloseFormGelMessages(); };
    modGlobalMethods::guard(
        QStringLiteral("formGelMessages: CloseFormGelMessages"),
        [this] {
            iLocalExit = 1;
            App::SetArrowCursor();
            m_timerSampleHighlight->stop();
            m_timerFormClose->start();
        },
        o);
}

void formGelMessages::TimerFormClose_Action()
{
    m_closed = true;
    close();
}

void formGelMessages::TimerSampleHighlight_Action()
{
    // The settings are read at every tick, so colours picked meanwhile blink from the next one.
    PanelGelSetColorsx* p = m_panelGelSetColors;
    const bool showsBox = p->LinepbGelSetColorBox(1)->fill() == formMain::myQBColor(modSettingsGel::iGelBoxColor);
    const QColor next = formMain::myQBColor(showsBox ? modSettingsGel::iGelBoxColorHighlight : modSettingsGel::iGelBoxColor);
    for (int k = 1; k <= 4; ++k)
        p->LinepbGelSetColorBox(k)->setFill(next);
}

void formGelMessages::reject()
{
    // The page has answered and asked to close: any close now only finishes that one.
    if (m_closed || iLocalExit != 0) {
        m_closed = true;
        QDialog::reject();
        return;
    }
    // Esc and a close from the window system count as the page's cancel button, never
    // as a bare close that skips the page's answer; a page without one ignores them.
    if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    // The letter page has no cancel button; should every letter be taken it would
    // hold the user for good, so Esc then leaves it with the answer 0.
    if (m_panelGelSequenceName->isVisible() && !m_panelGelSequenceName->anyLetterOpen())
        CloseFormGelMessages();
}

void formGelMessages::frame(QWidget* panel, int width, int height)
{
    panel->resize(width, height);
    DialogFlags::SetFixedPageSize(this, panel->size());
    panel->move(0, 0);
}

void formGelMessages::setButtons(QPushButton* def, QPushButton* cancel)
{
    if (m_defaultButton)
        m_defaultButton->setDefault(false);
    m_defaultButton = def;
    if (def)
        def->setDefault(true);
    m_cancelButton = cancel;
}
