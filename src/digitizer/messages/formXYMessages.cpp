// formXYMessages: the window, its hidden pages and design notes, its opening and
// its deferred close.
#include "digitizer/messages/formXYMessages.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYAcceptx.h"
#include "digitizer/messages/PanelXYBarx.h"
#include "digitizer/messages/PanelXYBeginEndx.h"
#include "digitizer/messages/PanelXYSetColorsx.h"
#include "digitizer/messages/PanelXYShowMex.h"
#include "digitizer/messages/PanelXYSlideIconsx.h"
#include "digitizer/messages/PanelXYTiltx.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphInsertEditx.h"
#include "graph/PanelGraphLeastx.h"
#include "graph/PanelGraphScalex.h"
#include "graph/PanelGraphSetColorsx.h"
#include "graph/PanelGraphSmoothDerivx.h"
#include "graph/PanelGraphSortx.h"
#include "startup/PanelStartupGraphHelpx.h"

namespace msgui {

// Builds the single message window with its page panels hidden, resets the state a page starts
// from, and closes it in two stages. instance() creates the window and runs Event_Open, which ends
// in ShowXYMessage; ShowModalOver then displays it if it is still there. Closing sets iLocalExit
// and starts a timer, and the timer's handler does the real close, so the code that asked for it
// can finish first. This helper tests exists() before instance(), which would otherwise create and
// open a window just to close it.
void closeMessagesIfOpen()
{
    if (formXYMessages::exists())
        formXYMessages::instance()->CloseFormXYMessages();
}

} // namespace msgui

formXYMessages::formXYMessages(QWidget* parent)
    : MessageWindow(parent), CheckedConversions("formXYMessages", &iLocalExit)
{
    Layout();
    CreateControls();
}

formXYMessages* formXYMessages::instance()
{
    // s_instance is a QPointer, so it reads null once the window is deleted and the next call
    // builds a fresh one.
    if (!s_instance) {
        // Assigned before Event_Open runs, so that a nested instance() call during opening returns
        // this window instead of constructing another.
        s_instance = new formXYMessages();
        // The open event has no handler of its own: an error in it is still reported.
        msgui::guarded("Event_Open", [] { s_instance->Event_Open(); });
    }
    return s_instance;
}

void formXYMessages::ShowModalOver(QWidget* parent)
{
    // Reads s_instance directly because instance() would build and open a new window if none were
    // left. closed() is tested as well, since a window can be closed and not yet deleted.
    QPointer<formXYMessages> w = s_instance;
    if (!w || w->closed())
        return;
    modGlobalMethods::ShowModalCentered(w, parent);
}

void formXYMessages::Layout() { applyDesignFrame(); }

void formXYMessages::CreateControls()
{
    struct Note {
        const char* name;
        int l, t, w;
        const char* page;
        const char* size;
    };
    // Rows are created in table order; the numbers are left, top and width, and the last string is
    // the page's size as text.
    static const Note notes[] = {
        {"LabelStartupGraphHelp0", 182, 277, 96, "StartupGraphHelp", "517,280"},
        {nullptr, 0, 0, 0, nullptr, nullptr}, // the close timer comes second
        {"LabelXYSetColors0", 6, 5, 77, "XYSetColors", "323,352"},
        {"LabelXYSlideIcons0", 93, 5, 79, "XYSlideIcons", "172,215"},
        {"LabelXYShowMe0", 281, 276, 63, "XYShowMe", "473,259"},
        {"LabelGraphLeast0", 557, 149, 63, "GraphLeast", "184,138"},
        {"LabelGraphSmoothDeriv0", 456, 148, 107, "GraphSmoothDeriv", "281,270"},
        {"LabelGraphAdjust0", 369, 148, 63, "GraphAdjust", "225,345"},
        {"LabelGraphScale0", 273, 148, 63, "GraphScale", "231,285"},
        {"LabelGraphSort0", 183, 149, 63, "GraphSort", "172,128"},
        {"LabelGraphInsertEdit0", 92, 149, 96, "GraphInsert/Edit", "182,190"},
        {"LabelGraphSetColors0", 4, 149, 93, "GraphSetColors", "523,400"},
        {"LabelXYAccept0", 470, 5, 63, "XYAccept", "395,435"},
        {"LabelXYBar0", 376, 5, 63, "XYBar", "250,349"},
        {"LabelXYTilt0", 280, 5, 63, "XYTilt", "371,449"},
        {"LabelXYBeginEnd0", 185, 5, 73, "XYBeginEnd", "472,456"},
    };
    for (const Note& n : notes) {
        // The nameless row marks a place in the creation order. It must be caught here, or its
        // null strings would go to designNote.
        if (!n.name) {
            m_timerFormClose = makeCloseTimer(
                [this] { msgui::guarded("TimerFormClose_Action", [this] { TimerFormClose_Action(); }); });
            continue;
        }
        designNote(n.name, n.page, n.size, n.l, n.t, n.w);
    }
    // Puts a panel at its small design position and hides it. The explicit hide matters: Qt shows
    // child widgets together with their parent unless they were hidden explicitly, so otherwise
    // the pages would appear on top of one another.
    auto park = [](QWidget* panel, int l, int t) {
        panel->setGeometry(l, t, 80, 80);
        panel->setVisible(false);
    };
    park(m_panelXYSetColors = new PanelXYSetColorsx(this), 2, 34);
    park(m_panelXYSlideIcons = new PanelXYSlideIconsx(this), 90, 34);
    park(m_panelXYBeginEnd = new PanelXYBeginEndx(this), 181, 34);
    park(m_panelXYTilt = new PanelXYTiltx(this), 275, 34);
    park(m_panelXYBar = new PanelXYBarx(this), 370, 34);
    park(m_panelXYAccept = new PanelXYAcceptx(this), 465, 34);
    park(m_panelGraphSetColors = new PanelGraphSetColorsx(this), 3, 178);
    park(m_panelGraphAdjust = new PanelGraphAdjustx(this), 365, 177);
    park(m_panelGraphSmoothDeriv = new PanelGraphSmoothDerivx(this), 459, 177);
    park(m_panelXYShowMe = new PanelXYShowMex(this), 270, 305);
    park(m_panelGraphLeast = new PanelGraphLeastx(this), 550, 177);
    park(m_panelGraphScale = new PanelGraphScalex(this), 270, 177);
    park(m_panelGraphInsertEdit = new PanelGraphInsertEditx(this), 90, 177);
    park(m_panelGraphSort = new PanelGraphSortx(this), 180, 177);
    park(m_panelStartupGraphHelp = new PanelStartupGraphHelpx(this), 180, 305);
    // The names match the accessors, without the final x of the class names. Qt's findChild and
    // style sheet selectors compare these strings exactly, so a renamed panel needs its string
    // kept in step with any lookup.
    m_panelXYSetColors->setObjectName(QStringLiteral("PanelXYSetColors"));
    m_panelXYSlideIcons->setObjectName(QStringLiteral("PanelXYSlideIcons"));
    m_panelXYBeginEnd->setObjectName(QStringLiteral("PanelXYBeginEnd"));
    m_panelXYTilt->setObjectName(QStringLiteral("PanelXYTilt"));
    m_panelXYBar->setObjectName(QStringLiteral("PanelXYBar"));
    m_panelXYAccept->setObjectName(QStringLiteral("PanelXYAccept"));
    m_panelGraphSetColors->setObjectName(QStringLiteral("PanelGraphSetColors"));
    m_panelGraphAdjust->setObjectName(QStringLiteral("PanelGraphAdjust"));
    m_panelGraphSmoothDeriv->setObjectName(QStringLiteral("PanelGraphSmoothDeriv"));
    m_panelXYShowMe->setObjectName(QStringLiteral("PanelXYShowMe"));
    m_panelGraphLeast->setObjectName(QStringLiteral("PanelGraphLeast"));
    m_panelGraphScale->setObjectName(QStringLiteral("PanelGraphScale"));
    m_panelGraphInsertEdit->setObjectName(QStringLiteral("PanelGraphInsertEdit"));
    m_panelGraphSort->setObjectName(QStringLiteral("PanelGraphSort"));
    m_panelStartupGraphHelp->setObjectName(QStringLiteral("PanelStartupGraphHelp"));
}

// Puts the shared state back to its starting values and then shows the page. It runs once for each
// window that instance() creates.
void formXYMessages::Event_Open()
{
    iLocalExit = 0;
    // These flags are globals that outlive the window, so values left by an earlier message would
    // still be present when this page opens.
    modGeneral::iCancelFlag = 0;
    modGeneral::iMessageReturnFlag1 = 0;
    for (auto* p : {&ptHotSpotIconOrigin, &ptHotSpotIconRTheta1, &ptHotSpotIconXmax, &ptHotSpotIconXmin})
        *p = {19, 0};
    // The tilt line's pen starts as blue and one pixel wide, before the page set-up runs.
    xyTiltPen.PenColor = QColor(0, 0, 255);
    xyTiltPen.PenWidth = 1;
    PanelXYTilt()->LabelXYTilt3()->setText(QString());
    PanelXYTilt()->LabelXYTilt4()->setText(QString());
    // Kept last: run earlier, the resets above would wipe whatever the page set-up had written,
    // such as the texts of the two tilt labels.
    ShowXYMessage();
}

// Requests the close without performing it. A page's button handler can call this while its own
// panel is still on the call stack, because the window is closed later, from the timer's event.
void formXYMessages::CloseFormXYMessages()
{
    modGlobalMethods::GuardOptions o;
    // The cancel handler is this same method, so cancelling an error here tries the close again.
    o.onCancel = [this] { CloseFormXYMessages(); };
    modGlobalMethods::guard(
        QStringLiteral("formXYMessages: CloseFormXYMessages"),
        [this] {
            // The constructor gave CheckedConversions the address of iLocalExit, so the flag is
            // visible there from now on, before the timer fires.
            iLocalExit = 1;
            App::SetArrowCursor();
            TimerFormClose()->start();
        },
        o);
}

void formXYMessages::CloseWindowOf(const QWidget* control)
{
    // The window is looked up from the control, not through s_instance; when none is found,
    // nothing is closed.
    if (auto* w = OwnWindow<formXYMessages>(control))
        w->CloseFormXYMessages();
}

// Second stage of the close, reached through the timer that CloseFormXYMessages started.
void formXYMessages::TimerFormClose_Action() { closeAnswered(); }
