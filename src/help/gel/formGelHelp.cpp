// formGelHelp: the window, its controls and its opening.
#include "help/gel/formGelHelp.h"

#include <QCloseEvent>
#include <QTimer>

#include "common/App.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/gel/GelHelpContent.h"
#include "help/gel/PanelHelpGelPages.h"
#include "menus/mnuBlank.h"
#include "menus/mnuHelpGel.h"

// Builds the gel help window and shows the page its caller asked for. The constructor does the
// whole opening: it lays out the window, creates three hidden pages, binds the menu handlers and
// then runs Event_Open, which reads the page code from modMenuVariables::cHelpPage. That code must
// therefore be stored before the window is created, as Open does. The pages must exist before
// Event_Open, since the page routines find them by name. Closing drops the shared pointer.
formGelHelp::formGelHelp(QWidget* parent) : HelpDialog("formGelHelp", parent)
{
    setWindowTitle(QStringLiteral("Gel Analysis Help"));
    FitToContent(800, 600);
    guarded("Layout", [&] { InstallBar(menus::mnuHelpGel()); });
    CreateControls();
    AddMenuHandlers();
    Event_Open();
}

formGelHelp* formGelHelp::instance() { return Fresh(s_instance); }

// The order matters: instance() may construct the window, and construction already reads the
// stored code.
void formGelHelp::Open(const QString& pageCode, QWidget* caller)
{
    modMenuVariables::cHelpPage = pageCode;
    modGlobalMethods::ShowModalCentered(instance(), caller);
    App::DoEvents();
}

void formGelHelp::CreateControls()
{
    // Hidden until a routine fills one; each then takes the window's top left corner.
    const auto place = [](QWidget* page, const char* name) {
        page->setObjectName(QLatin1String(name));
        page->setVisible(false);
    };
    // Each page is a child of Content(), which owns and deletes it. The object names lack the
    // "Gel" of the class names, and the getters below look for exactly these names.
    place(new PanelHelpModeGel(Content()), "PanelHelpMode");
    place(new PanelHelpOptionsGel(Content()), "PanelHelpOptions");
    place(new PanelHelpGeneralGel(Content()), "PanelHelpGeneral");
}

PanelHelpModeGel* formGelHelp::PanelHelpMode() const
{
    return helppages::Control<PanelHelpModeGel>(Content(), "PanelHelpMode");
}
PanelHelpOptionsGel* formGelHelp::PanelHelpOptions() const
{
    return helppages::Control<PanelHelpOptionsGel>(Content(), "PanelHelpOptions");
}
PanelHelpGeneralGel* formGelHelp::PanelHelpGeneral() const
{
    return helppages::Control<PanelHelpGeneralGel>(Content(), "PanelHelpGeneral");
}

void formGelHelp::Event_Open()
{
    guarded("Event_Open", [&] {
        iLocalExit = 0;
        modGeneral::iCancelFlag = 0;
        // Start without menus; only the general page puts the topic bar back.
        InstallBar(menus::mnuBlank());
        switch (gelhelp::PageFor(modMenuVariables::cHelpPage)) {
        case gelhelp::PageKind::Mode:
            ShowGelHelpMode();
            break;
        case gelhelp::PageKind::Options:
            ShowGelHelpOptions();
            break;
        case gelhelp::PageKind::MessageMain:
            ShowGelHelpMessageMain();
            break;
        case gelhelp::PageKind::General: {
            // Has to come before ShowGelGeneralMenus, which looks its entries up in the bar shown
            // at that moment.
            InstallBar(menus::mnuHelpGel());
            PanelHelpGeneralGel* page = PanelHelpGeneral();
            page->resize(600, 465);
            FitToContent(page->width(), page->height());
            page->move(0, 0);
            helppages::SetPageText(page->LabelHelpGeneral2(), QString());
            page->PictureBoxHelpGeneral()->setPixmap(QPixmap());
            ShowGelGeneralMenus();
            setWindowTitle(QStringLiteral("Gel Analysis Help"));
            helppages::MakeDefaultAndCancel(page->ButtonHelpGeneral());
            page->setVisible(true);
            break;
        }
        case gelhelp::PageKind::None:
            // No page is made visible for such a code; the window just closes through the timer.
            TimerFormClose()->start();
            break;
        }
    });
}

void formGelHelp::closeEvent(QCloseEvent* event)
{
    // The base class goes first because it may refuse the close. The pointer is cleared only for
    // an accepted event and only if it still refers to this window, so a successor's pointer is
    // left alone.
    HelpDialog::closeEvent(event);
    if (event->isAccepted() && s_instance == this)
        s_instance.clear();
}
