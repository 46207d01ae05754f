// formSplash: building the page named by the caller, and closing the window.
#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

#include "common/App.h"
#include "app/formMain.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "resources/Pictures.h"
#include "startup/PanelSplashStartupx.h"
#include "startup/SplashPanels.h"
#include "startup/formSplash.h"
#include "startup/formSplash_guard.h"

using splash::Page;

// isVisibleTo asks whether a panel would show once the window does, so the answer is already right
// while the window itself is hidden. The first visible panel wins, and the panels must have been
// created before the call.
splash::Page formSplash::ShownPage() const
{
    const std::pair<const QWidget*, Page> panels[] = {
        {m_about, Page::About},   {m_help, Page::Help},     {m_other, Page::Other},
        {m_cust, Page::Customer}, {m_scan, Page::Scan},     {m_adjust, Page::Adjust},
        {m_rotate, Page::Rotate}, {m_startup, Page::Startup}};
    for (const auto& [panel, page] : panels)
        if (panel->isVisibleTo(this))
            return page;
    return Page::None;
}

// The panel takes the picture's size in logical pixels as they are, at the window's top left
// corner.
void formSplash::ShowPagePanel(QWidget* panel, const QPixmap& picture)
{
    panel->resize(picture.width(), picture.height());
    panel->move(0, 0);
    panel->setVisible(true);
}

namespace {

// A page without its picture cannot be shown.
QPixmap pictureOf(Page page)
{
    const QPixmap picture = splash::PagePicture(page);
    // The throw leaves ShowSplash before the panel is shown; the guard around that routine reports
    // it.
    if (picture.isNull())
        throw std::runtime_error("the page's picture could not be opened");
    return picture;
}

} // namespace

// Each page sets its title first, then loads its picture, and shows its panel last. The start-up
// page has more to prepare and is handled after the switch.
void formSplash::ShowSplash()
{
    guarded("ShowSplash", [&] {
        const Page page = splash::PageByName(modMenuVariables::cSplashPage);
        QString mainTitle;
        // Asking exists() first keeps instance() from being called without a main window; the
        // title passed to PageTitle is then empty.
        if (page == Page::Help && formMain::exists())
            mainTitle = formMain::instance()->windowTitle();
        const QString title = splash::PageTitle(page, mainTitle, modProductVariables::cProductName);
        switch (page) {
        // A name that gives no page closes the window by the usual way, through the timer.
        case Page::None:
            CloseFormSplash();
            return;
        case Page::About: {
            setWindowTitle(title);
            const QPixmap picture = pictureOf(page);
            m_about->setBackdrop(picture);
            ShowPagePanel(m_about, picture);
            // CloseFormSplash sets iStartup to 1, so while that value stands a later About page
            // opens without starting this timer.
            if (modGeneral::iStartup == 0)
                m_timerAbout->start();
            return;
        }
        case Page::Help:
        case Page::Other:
        case Page::Customer:
        case Page::Scan:
        case Page::Adjust:
        case Page::Rotate: {
            // The order must match the Page values from Help onwards, without gaps: Help gives
            // index 0 and m_help, the next value index 1 and m_other. A page added between them
            // needs its panel at the same place here.
            SplashPicture* const panels[] = {m_help, m_other, m_cust, m_scan, m_adjust, m_rotate};
            SplashPicture* panel = panels[static_cast<int>(page) - static_cast<int>(Page::Help)];
            setWindowTitle(title);
            const QPixmap picture = pictureOf(page);
            panel->setBackdrop(picture);
            ShowPagePanel(panel, picture);
            return;
        }
        case Page::Startup:
            break;
        }

        PanelSplashStartupx* s = m_startup;
        setWindowTitle(title);
        const QPixmap picture = pictureOf(page);
        s->setBackdrop(picture);
        QPixmap (*const icons[3])() = {&Pictures::splashStartupButtonGel, &Pictures::splashStartupButtonXY,
                                       &Pictures::splashStartupButtonPlxg};
        // Buttons count from 1 and the icon array from 0, so button 3 takes icons[2].
        for (int i = 1; i <= 3; ++i)
            s->ChoiceButton(i)->setIcon(QIcon(icons[i - 1]()));
        // The parent passed is the control's own, so it is only raised and not reparented.
        myBringToFront(s->PictureBoxSplashStartupHelp(), s->PictureBoxSplashStartupHelp()->parent());
        s->PictureBoxSplashStartupHelp()->setVisible(true);
        s->resize(picture.width(), picture.height());
        s->move(0, 0);
        for (int i = 1; i <= 3; ++i)
            s->ClickBox(i)->setVisible(true);
        s->setVisible(true);
        for (int i = 1; i <= 3; ++i)
            s->ChoiceButton(i)->setVisible(true);
        s->CheckBoxSplashStartup()->setVisible(true);

        // PrepareStartup splits the stored choice into the tick of the box, the choice to go on
        // with and the button to mark. CloseFormSplash joins box and choice again, so the plain
        // choice is written back here.
        const splash::StartupView view = splash::PrepareStartup(modSettingsGeneral::iStartupChoice);
        if (view.ticked)
            s->CheckBoxSplashStartup()->setChecked(true);
        modSettingsGeneral::iStartupChoice = view.choice;
        // The mark is a button number from 1, and 0 means that no choice is marked yet.
        if (view.mark != 0) {
            s->CheckMark(view.mark)->setVisible(true);
            s->ChoiceButton(view.mark)->setFocus(Qt::OtherFocusReason);
        } else {
            // No button may take the focus on its own when the window activates:
            // that would mark a choice the user never made.
            setFocus(Qt::OtherFocusReason);
        }
    });
}

// Has its own guard options because the Cancel of guarded() calls this very routine; here Cancel
// closes the window directly instead.
void formSplash::CloseFormSplash()
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    QPointer<formSplash> self(this);
    options.onCancel = [self] {
        if (self)
            self->close();
    };
    modGlobalMethods::guard(QStringLiteral("formSplash: CloseFormSplash"), [&] {
        // With this message page set, the call uses up the mark and leaves the window open. The
        // next call finds it cleared and closes.
        if (modMenuVariables::cMessagePage == QLatin1String("StartupGraphHelp")) {
            modMenuVariables::cMessagePage.clear();
            return;
        }
        // On other pages the check box says nothing about the choice, so iStartupChoice stays as
        // it is.
        if (m_startup->isVisibleTo(this))
            modSettingsGeneral::iStartupChoice = splash::FoldStartupChoice(
                modSettingsGeneral::iStartupChoice, m_startup->CheckBoxSplashStartup()->isChecked());
        modGeneral::iStartup = 1;
        App::SetArrowCursor();
        m_timerAbout->stop();
        // The page has its answer: from here on the window takes no input.
        iLocalExit = 1;
        // The timer fires from the event loop, so the handler that led here can return before the
        // window closes. Meanwhile m_gate, which reads iLocalExit, holds input back.
        m_timerFormClose->start();
    }, options);
}
