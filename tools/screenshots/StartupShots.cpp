// Shots of the program's start as the user meets it: the About page, the start-up page and
// its graphing help, the main window, and the customer-support page from its menu.
#include "Shots.h"
#include "app/MainWindowFixture.h"
#include "startup/PanelSplashStartupx.h"

namespace {

class StartupShots : public MainWindowTest {
protected:
    shots::ModalPages pages{script};
};

} // namespace

TEST_F(StartupShots, StartupPagesAndMainWindow)
{
    SHOTS_NEED_A_DISPLAY();
    script.onModal(shots::page(QStringLiteral("splash-about")));
    script.onModal([this](QWidget* page) {
        shots::save(page, QStringLiteral("splash-startup"));
        // The help spot beside the graphing choice opens its page over the start-up page.
        script.onModal(shots::messagePage("xymsg-", "StartupGraphHelp"));
        qobject_cast<formSplash*>(page)->PanelSplashStartup()->PictureBoxSplashStartupHelp_MouseDown();
        pressStartupChoice(page, 3);
    });
    formMain* m = formMain::instance();
    shots::save(m, QStringLiteral("main"));
    script.onModal(shots::page(QStringLiteral("splash-customer")));
    m->mnuMainCustomerSupport()->trigger();
}
