// formGelHelp: filling the mode page, the options page (options, instruction
// strip and tool panels) and the general page's topics from the content tables.
#include <QTimer>

#include "common/modMenuVariables.h"
#include "help/HelpTopics.h"
#include "help/PanelHelpPagesx.h"
#include "help/gel/GelHelpContent.h"
#include "help/gel/PanelHelpGelPages.h"
#include "help/gel/formGelHelp.h"

namespace {

// Writes what the page sets, in its order; a picture getter that throws stops
// here and leaves the rest as it was.
void Fill(const gelhelp::PageFill& f, QLabel* picture, QLabel* title, QLabel* text, QLabel* note = nullptr)
{
    // The flag decides what survives a picture that throws: with it set, the new title already
    // stands over the old picture and text; without it, nothing has changed yet.
    if (f.titleBeforePicture && f.title)
        helppages::SetPageText(title, *f.title);
    // An unset field leaves its label as it was, rather than clearing it.
    if (f.picture)
        picture->setPixmap(HelpTopics::pictureOf(*f.picture));
    if (!f.titleBeforePicture && f.title)
        helppages::SetPageText(title, *f.title);
    if (f.text)
        helppages::SetPageText(text, *f.text);
    // Only the mode page passes a note label; for the others the pointer is null and a note in the
    // fill is ignored.
    if (note && f.note)
        helppages::SetPageText(note, *f.note);
}

} // namespace

void formGelHelp::ShowGelHelpMode()
{
    guarded("ShowGelHelpMode", [&] {
        PanelHelpModeGel* page = PanelHelpMode();
        helppages::MakeDefaultAndCancel(page->ButtonHelpMode());
        setWindowTitle(QStringLiteral("Gel Analysis Mode - Help"));
        page->resize(496, 400);
        FitToContent(page->width(), page->height());
        page->move(0, 0);
        // Looks the stored code up in the mode table. A code without an entry fills nothing and
        // starts the close timer instead.
        if (const auto fill = gelhelp::ModePage(modMenuVariables::cHelpPage))
            Fill(*fill, page->PictureBoxHelpMode(), page->LabelHelpMode1(), page->LabelHelpMode2(),
                 page->LabelHelpMode3());
        else
            TimerFormClose()->start();
        // Reached also when no entry was found, so the page shows until the timer closes the
        // window. An exception from Fill skips it, and a page that was hidden stays hidden.
        page->setVisible(true);
    });
}

// The options page serves the options and the instruction and tool pages alike.
PanelHelpOptionsGel* formGelHelp::PrepareOptionsPage()
{
    PanelHelpOptionsGel* page = PanelHelpOptions();
    helppages::MakeDefaultAndCancel(page->ButtonHelpOptions());
    // Only a starting title: ShowGelHelpMessageMain may replace it afterwards, so this has to run
    // first.
    setWindowTitle(QStringLiteral("Gel Analysis Mode - Help"));
    page->resize(600, 465);
    FitToContent(page->width(), page->height());
    page->move(0, 0);
    return page;
}

void formGelHelp::ShowGelHelpOptions()
{
    guarded("ShowGelHelpOptions", [&] {
        PanelHelpOptionsGel* page = PrepareOptionsPage();
        // The current words go into the lookup along with the code, so the content is built anew
        // at each call instead of being kept in the page.
        if (const auto fill = gelhelp::OptionPage(modMenuVariables::cHelpPage, gelhelp::CurrentWords()))
            Fill(*fill, page->PictureBoxHelpOptions(), page->LabelHelpOptions1(), page->LabelHelpOptions2());
        else
            TimerFormClose()->start();
        page->setVisible(true);
    });
}

void formGelHelp::ShowGelHelpMessageMain()
{
    guarded("ShowGelHelpMessageMain", [&] {
        PanelHelpOptionsGel* page = PrepareOptionsPage();
        if (const auto fill = gelhelp::MessagePage(modMenuVariables::cHelpPage, gelhelp::CurrentWords())) {
            // Done before Fill, so the window's title is already the new one if the picture
            // throws.
            if (fill->windowTitle)
                setWindowTitle(*fill->windowTitle);
            Fill(*fill, page->PictureBoxHelpOptions(), page->LabelHelpOptions1(), page->LabelHelpOptions2());
        } else {
            TimerFormClose()->start();
        }
        page->setVisible(true);
    });
}

// Runs once per chosen topic on the page that Event_Open has already sized and placed, so it sets
// neither geometry nor window title. It reads the code that Topic has just stored.
void formGelHelp::ShowGelHelpGeneral()
{
    guarded("ShowGelHelpGeneral", [&] {
        PanelHelpGeneralGel* page = PanelHelpGeneral();
        // A code that is no topic ends in the close timer; the quit entry works by this path.
        if (const auto fill = gelhelp::TopicPage(modMenuVariables::cHelpPage, gelhelp::CurrentWords()))
            Fill(*fill, page->PictureBoxHelpGeneral(), page->LabelHelpGeneral1(), page->LabelHelpGeneral2());
        else
            TimerFormClose()->start();
        page->setVisible(true);
    });
}
