// Fills the general help page with one topic of the digitizer or graph editor.
#include "help/HelpTopicsShow.h"

#include <QLabel>
#include <stdexcept>

#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "help/HelpTopics.h"

namespace HelpTopics {

namespace {

// Runs before either routine touches a control, so a missing one leaves the page unchanged.
// optionsPage and timeDate are not tested here: they may be null, and each use checks them.
void require(const GeneralPage& page)
{
    if (!page.generalPage || !page.title || !page.text || !page.picture || !page.setText || !page.startCloseTimer)
        throw std::logic_error("the general help page is missing a control");
}

// isVisible() is false for a child of a window that is not shown yet; asking relative to the
// parent still tells that the options page is the chosen one.
bool shownWithin(QWidget* w)
{
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
}

// Picture first (its getter may fail), then title, then text.
void put(const GeneralPage& page, const std::optional<Page>& topic)
{
    if (!topic) {
        // Title, text and picture keep their earlier contents in this case.
        page.startCloseTimer();
        return;
    }
    if (topic->timeDate && page.timeDate)
        page.timeDate->setVisible(true);
    page.picture->setPixmap(pictureOf(topic->picture));
    page.setText(page.title, topic->title);
    page.setText(page.text, topic->text);
}

} // namespace

void ShowXYTopic(const GeneralPage& page)
{
    require(page);
    if (page.optionsPage && shownWithin(page.optionsPage)) {
        page.optionsPage->setVisible(false);
        page.generalPage->setVisible(true);
    }
    // Hidden ahead of each digitizer topic; put() shows it again for a topic with timeDate set.
    if (page.timeDate)
        page.timeDate->setVisible(false);
    put(page, xyPage(modMenuVariables::cHelpPage, modSettingsXY::iXYColorType, modSettingsXY::iXYScanModeValue));
    page.generalPage->setVisible(true);
}

void ShowGraphTopic(const GeneralPage& page)
{
    require(page);
    put(page, graphPage(modMenuVariables::cHelpPage));
    page.generalPage->setVisible(true);
}

} // namespace HelpTopics
