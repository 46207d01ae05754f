// formGelHelp: the entries of the topic menubar, their handlers, and which
// topic menus the stage of the analysis shows.
#include <QAction>

#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modMenuVariables.h"
#include "help/gel/GelHelpContent.h"
#include "help/gel/formGelHelp.h"
#include "menus/mnuHelpGel.h"

namespace {

using Handler = helpentries::Handler<formGelHelp>;

// Built from the entry list on the first call and kept for the run. HandledEntries, RunHandler and
// AddMenuHandlers all read this one table, so the names reported, the handlers run by name and the
// handlers bound to the menu stay in step.
const std::vector<Handler>& Handlers()
{
    static const std::vector<Handler> table = {
#define HELPGEL(name, kind) HELP_ENTRY_ROW_##kind(formGelHelp, name)
#include "help/gel/GelHelpEntries.inc"
#undef HELPGEL
    };
    return table;
}

} // namespace

#define HELPGEL(name, kind) HELP_ENTRY_DEFINE_##kind(formGelHelp, name)
#include "help/gel/GelHelpEntries.inc"
#undef HELPGEL

// Shared body of the handlers. The entry name doubles as page code, so it must match a key in the
// topic content. The result is true even if no topic was found: it says that the handler ran.
bool formGelHelp::Topic(const char* name)
{
    // Held in a local variable because guarded receives a bare pointer into it.
    const QByteArray routine = QByteArray("_") + name + "_Action";
    guarded(routine.constData(), [&] {
        modMenuVariables::cHelpPage = QLatin1String(name);
        ShowGelHelpGeneral();
    });
    return true;
}

// Titles and separators expand to nothing, so they get no handler.
#define HELPGEL_D_Title(name)
#define HELPGEL_D_Sep(name)
#define HELPGEL_D_Topic(name) \
    bool formGelHelp::_##name##_Action() { return Topic(#name); }
// Quit is handled like a topic; the failed lookup of its name closes the window.
#define HELPGEL_D_Quit(name) HELPGEL_D_Topic(name)
#define HELPGEL(name, kind) HELPGEL_D_##kind(name)
#include "help/gel/GelHelpEntries.inc"
#undef HELPGEL

QStringList formGelHelp::HandledEntries() { return helpentries::Names(Handlers()); }

bool formGelHelp::RunHandler(const QString& entry) { return helpentries::Run(this, Handlers(), entry); }

void formGelHelp::AddMenuHandlers()
{
    guarded("AddMenuHandlers", [&] {
        // Looks entries up in the topic tree itself, so binding does not depend on which bar is
        // installed.
        MenuTree* tree = menus::mnuHelpGel();
        for (const Handler& h : Handlers())
            helpentries::Bind(this, tree->Item(QLatin1String(h.entry)), h.action);
    });
}

void formGelHelp::ShowGelGeneralMenus()
{
    guarded("ShowGelGeneralMenus", [&] {
        // The bar outlives every opening: what one opening hid, the next shows again first.
        for (const char* menu : gelhelp::kMenuNames)
            Entry(menu)->setVisible(true);
        const gelhelp::MenuShow show = gelhelp::MenusFor(modGel::iGelProgressFlag);
        // The order must follow the first four names in kMenuNames, since the loop pairs them by
        // index: a false show.density, at index 1, hides kMenuNames[1].
        const bool shown[4] = {show.boxes, show.density, show.options, show.results};
        for (int i = 0; i < 4; ++i)
            if (!shown[i])
                Entry(gelhelp::kMenuNames[i])->setVisible(false);
        for (const gelhelp::Caption& c : gelhelp::ModeCaptions(gelhelp::CurrentWords()))
            Entry(c.entry)->setText(c.caption);
    });
}
