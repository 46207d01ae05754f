// formXYHelp: the window, its controls, its opening, keys and close timer.
#include "help/formXYHelp.h"

#include "common/DialogFlags.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/XYHelpContent.h"
#include "menus/mnuBlank.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"

// The order matters: Event_Open looks the pages up by name, so CreateControls has to run before
// it. By the end of the constructor the page is already filled or the close timer started.
formXYHelp::formXYHelp(QWidget* parent) : HelpDialog("formXYHelp", parent)
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

formXYHelp* formXYHelp::instance() { return Fresh(s_instance); }

void formXYHelp::Layout()
{
    setWindowTitle(QStringLiteral("Graph Digitizing and Graphing Help"));
    FitToContent(800, 600);
    guarded("Layout", [&] { InstallBar(menus::mnuHelpXY()); });
}

void formXYHelp::CreateControls()
{
    // Gives a page the object name its accessor searches for and keeps it hidden. The small 80 by
    // 80 box is provisional, because opening a page resizes it and moves it to 0, 0.
    const auto place = [](QWidget* page, const char* name, int left) {
        page->setObjectName(QLatin1String(name));
        page->setGeometry(left, 20, 80, 80);
        page->setAutoFillBackground(false);
        page->setVisible(false);
    };
    place(new PanelHelpModeXY(Content()), "PanelHelpMode", 12);
    place(new PanelHelpOptionsXY(Content()), "PanelHelpOptions", 111);
    place(new PanelHelpGeneralXY(Content()), "PanelHelpGeneral", 209);
}

namespace {
// Searches the owner's child objects by both type and name, so a page renamed in CreateControls or
// given another class counts as missing. It throws instead of returning null, so callers use the
// result unchecked.
template <class T> T* Named(const QObject* owner, const char* name)
{
    if (!owner)
        throw zerr::NilObjectException("formXYHelp");
    T* c = owner->findChild<T*>(QLatin1String(name));
    if (!c)
        throw zerr::NilObjectException(name);
    return c;
}
} // namespace

PanelHelpModeXY* formXYHelp::PanelHelpMode() const { return Named<PanelHelpModeXY>(this, "PanelHelpMode"); }
PanelHelpOptionsXY* formXYHelp::PanelHelpOptions() const
{
    return Named<PanelHelpOptionsXY>(this, "PanelHelpOptions");
}
PanelHelpGeneralXY* formXYHelp::PanelHelpGeneral() const
{
    return Named<PanelHelpGeneralXY>(this, "PanelHelpGeneral");
}

void formXYHelp::Event_Open()
{
    guarded("Event_Open", [&] {
        iLocalExit = 0;
        modGeneral::iCancelFlag = 0;
        // The mode and options pages keep this blank bar; the two general kinds replace it below
        // with their topic menus.
        InstallBar(menus::mnuBlank());
        const QString code = modMenuVariables::cHelpPage;
        switch (xyhelp::PageFor(code)) {
        case xyhelp::PageKind::Mode:
            ShowXYHelpMode();
            break;
        case xyhelp::PageKind::Options:
            ShowXYHelpOptions();
            break;
        case xyhelp::PageKind::XYGeneral:
        case xyhelp::PageKind::Graph: {
            const bool xy = xyhelp::PageFor(code) == xyhelp::PageKind::XYGeneral;
            InstallBar(xy ? static_cast<MenuTree*>(menus::mnuHelpXY()) : menus::mnuHelpGraph());
            PanelHelpGeneralXY* page = PanelHelpGeneral();
            // The page gets its size first because the next line fits the window to the page's
            // width and height.
            page->resize(600, 465);
            FitToContent(page->width(), page->height());
            page->move(0, 0);
            // The general page opens empty; text and picture arrive when a topic handler runs.
            helppages::SetPageText(page->LabelHelpGeneral2(), QString());
            page->PictureBoxHelpGeneral()->setPixmap(QPixmap());
            // This has to follow InstallBar, since the entries it shows and hides are looked up in
            // the menubar the window has now.
            if (xy)
                ShowXYGeneralMenus();
            setWindowTitle(xy ? QStringLiteral("(x,y) Digitizing Help") : QStringLiteral("Graphing Help"));
            helppages::MakeDefaultAndCancel(page->ButtonHelpGeneral());
            page->setVisible(true);
            break;
        }
        case xyhelp::PageKind::None:
            // An unknown code still leaves a constructed window, which goes away through the timer
            // because the constructor may be running here.
            TimerFormClose()->start();
            break;
        }
    });
}

void formXYHelp::closeEvent(QCloseEvent* event)
{
    HelpDialog::closeEvent(event);
    // The base class may refuse the close, and then the instance stays registered. The comparison
    // with this keeps an older window that closes late from clearing the pointer to its
    // replacement.
    if (event->isAccepted() && s_instance == this)
        s_instance.clear();
}
