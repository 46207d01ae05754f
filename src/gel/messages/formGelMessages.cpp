// formGelMessages: the window, its hidden pages and design notes, its opening,
// its deferred close and the keys.
#include "gel/messages/formGelMessages.h"

#include <QLabel>
#include <QTimer>

#include "common/App.h"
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
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"

namespace gelmsg {

// Runs the gel message window from opening to close, with its six pages built hidden inside it.
// openPage replaces any window still open, builds a new one and runs Event_Open, which clears the
// answer and calls ShowGelMessage. A page's handler reports through the modGeneral return flags
// and then calls CloseFormGelMessages, which only starts a timer; the timer's action does the
// closing. instance() opens a window when none is open, so this function asks exists() first: a
// request to close must not open one.
void closeMessagesIfOpen()
{
    if (formGelMessages::exists())
        formGelMessages::instance()->CloseFormGelMessages();
}

} // namespace gelmsg

formGelMessages::formGelMessages(QWidget* parent)
    : MessageWindow(parent), CheckedConversions("formGelMessages", &iLocalExit)
{
    applyDesignFrame();
    CreateControls();
}

formGelMessages* formGelMessages::instance() { return exists() ? s_instance.data() : openPage(); }

formGelMessages* formGelMessages::openPage()
{
    // Each opening starts from the design state. A window that has closed goes away on its
    // own; one left behind by a modal call that returned without closing it is dropped.
    if (exists()) {
        // Once marked, the old window no longer counts as existing. deleteLater leaves the
        // deletion to the event loop, so code still running inside that window can return first.
        s_instance->markClosed();
        s_instance->hide();
        s_instance->deleteLater();
    }
    // Stored before Event_Open runs, so that a call to instance() during the opening finds this
    // window instead of opening another.
    s_instance = new formGelMessages();
    // The open event has no handler of its own: an error in it is still reported.
    gelmsg::guarded("Event_Open", [] { s_instance->Event_Open(); });
    return s_instance;
}

bool formGelMessages::exists() { return s_instance && !s_instance->closed(); }

void formGelMessages::CreateControls()
{
    m_timerFormClose = makeCloseTimer(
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
    // Notes stand 120 apart, at 4, 124, 244 and so on to 604. Each page is parked below its note
    // at the same left, though the pages are created in another order.
    int left = 4;
    for (const Note& n : notes) {
        designNote(n.name, n.page, n.size, left, 5, 110);
        left += 120;
    }

    auto park = [](QWidget* panel, const char* name, int l, int t) {
        panel->setObjectName(QString::fromLatin1(name));
        // Replaces the size the page's constructor set: the colours page shrinks from 590 by 400
        // to 80 by 80. A page therefore needs its real size again before it is shown.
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
    // Repeats every 500 ms once started, so going from the box colour to the highlight and back
    // takes one second.
    m_timerSampleHighlight->setSingleShot(false);
    connect(m_timerSampleHighlight, &QTimer::timeout, this,
            [this] { gelmsg::guarded("TimerSampleHighlight_Action", [this] { TimerSampleHighlight_Action(); }); });
}

QPushButton* formGelMessages::LetterButton(const QString& letter) const
{
    return m_panelGelSequenceName->letterButton(letter);
}

void formGelMessages::Event_Open()
{
    iLocalExit = 0;
    // The flags are cleared before ShowGelMessage. A page's fields can write iMessageReturnFlag1
    // as they are filled, and a later reset would wipe that value.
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
            // The window is not closed here, so the button handler that asked for it can finish
            // while its page still exists.
            m_timerFormClose->start();
        },
        o);
}

void formGelMessages::CloseWindowOf(const QWidget* control)
{
    if (auto* w = OwnWindow<formGelMessages>(control))
        w->CloseFormGelMessages();
}

void formGelMessages::TimerFormClose_Action() { closeAnswered(); }

void formGelMessages::TimerSampleHighlight_Action()
{
    // The settings are read at every tick, so colours picked meanwhile blink from the next one.
    PanelGelSetColorsx* p = m_panelGelSetColors;
    const bool showsBox = p->LinepbGelSetColorBox(1)->fill() == formMain::myQBColor(modSettingsGel::iGelBoxColor);
    const QColor next = formMain::myQBColor(showsBox ? modSettingsGel::iGelBoxColorHighlight : modSettingsGel::iGelBoxColor);
    for (int k = 1; k <= 4; ++k)
        p->LinepbGelSetColorBox(k)->setFill(next);
}

void formGelMessages::noCancelButton()
{
    // With all four letters taken, no button on the page could answer, so the window closes
    // without Choose having run. isVisible() is true only once the window itself is shown, so an
    // earlier call does nothing.
    if (m_panelGelSequenceName->isVisible() && !m_panelGelSequenceName->anyLetterOpen())
        CloseFormGelMessages();
}
