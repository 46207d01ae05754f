// formXYHelp: the general help topic routines of the digitizer and the graph
// editor, which fill the general page from the topic table.
#include "help/HelpTopicsShow.h"
#include "help/PanelHelpPagesx.h"
#include "help/formXYHelp.h"

namespace {

// The general page's controls; the graph editor's topics never touch the
// options page or the time and date button.
HelpTopics::GeneralPage GeneralControls(formXYHelp* window, bool digitizer)
{
    PanelHelpGeneralXY* general = window->PanelHelpGeneral();
    HelpTopics::GeneralPage page;
    page.optionsPage = digitizer ? window->PanelHelpOptions() : nullptr;
    page.generalPage = general;
    page.title = general->LabelHelpGeneral1();
    page.text = general->LabelHelpGeneral2();
    page.picture = general->PictureBoxHelpGeneral();
    page.timeDate = digitizer ? general->ButtonHelpGeneralTimeDate() : nullptr;
    page.setText = [](QLabel* label, const QString& text) { helppages::SetPageText(label, text); };
    page.startCloseTimer = [window] { window->StartCloseTimer(); };
    return page;
}

} // namespace

void formXYHelp::ShowXYHelpGeneral()
{
    guarded("ShowXYHelpGeneral", [&] { HelpTopics::ShowXYTopic(GeneralControls(this, true)); });
}

void formXYHelp::ShowGraphHelpGeneral()
{
    guarded("ShowGraphHelpGeneral", [&] { HelpTopics::ShowGraphTopic(GeneralControls(this, false)); });
}
