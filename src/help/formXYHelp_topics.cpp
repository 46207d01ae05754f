// formXYHelp: the topic entries of the help menubars, their handlers, and which
// digitizing topics the current setup shows.
#include <QAction>
#include <QTimer>

#include "common/Errors.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "help/XYHelpContent.h"
#include "help/formXYHelp.h"
#include "menus/MenuTree.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"

namespace {

using Handler = helpentries::Handler<formXYHelp>;

// Every entry with a handler, in menu order: the digitizing help's, then the graph editor's.
const std::vector<Handler>& Handlers()
{
    // Both macros are defined for one include, so the rows follow the order of the entry list. The
    // table is built on the first call and shared by naming, running and binding.
    static const std::vector<Handler> table = {
#define HELPXY(name, kind) HELP_ENTRY_ROW_##kind(formXYHelp, name)
#define HELPGRAPH(name, kind) HELP_ENTRY_ROW_##kind(formXYHelp, name)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH
    };
    return table;
}

} // namespace

// HELPXY alone is defined here, matching the accessor declarations in the class.
#define HELPXY(name, kind) HELP_ENTRY_DEFINE_##kind(formXYHelp, name)
#include "help/XYHelpEntries.inc"
#undef HELPXY

// Shared body of the topic handlers. The entry name must be in cHelpPage before the general
// routine runs, because that routine takes no argument and reads its topic from there.
bool formXYHelp::Topic(const char* name, bool graph)
{
    // Kept in a local so that the character data handed to guarded stays alive during the call.
    const QByteArray routine = QByteArray("_") + name + "_Action";
    guarded(routine.constData(), [&] {
        modMenuVariables::cHelpPage = QLatin1String(name);
        if (graph)
            ShowGraphHelpGeneral();
        else
            ShowXYHelpGeneral();
    });
    return true;
}

// Titles and separators expand to nothing and so get no handler.
#define HELPXY_D_Title(name, graph)
#define HELPXY_D_Sep(name, graph)
#define HELPXY_D_Topic(name, graph) \
    bool formXYHelp::_##name##_Action() { return Topic(#name, graph); }
// Quit gets the same body as a topic: its name also goes through cHelpPage, and the general
// routine has to tell it apart.
#define HELPXY_D_Quit(name, graph) HELPXY_D_Topic(name, graph)
#define HELPXY(name, kind) HELPXY_D_##kind(name, false)
#define HELPGRAPH(name, kind) HELPXY_D_##kind(name, true)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH

QStringList formXYHelp::HandledEntries() { return helpentries::Names(Handlers()); }

bool formXYHelp::RunHandler(const QString& entry) { return helpentries::Run(this, Handlers(), entry); }

void formXYHelp::AddMenuHandlers()
{
    guarded("AddMenuHandlers", [&] {
        // Both menu trees are bound up front, whichever one the opening installs later. The prefix
        // test gives each tree its own rows, so an entry's name has to begin with the object name
        // of its tree.
        for (MenuTree* tree : {static_cast<MenuTree*>(menus::mnuHelpXY()), static_cast<MenuTree*>(menus::mnuHelpGraph())})
            for (const Handler& h : Handlers()) {
                const QString name = QLatin1String(h.entry);
                if (!name.startsWith(tree->objectName()))
                    continue;
                helpentries::Bind(this, tree->Item(name), h.action);
            }
    });
}

void formXYHelp::ShowXYGeneralMenus()
{
    guarded("ShowXYGeneralMenus", [&] {
        // Back to the built state first, so one setup always shows the same topics.
        for (const char* name : xyhelp::ResettableEntries())
            Entry(name)->setVisible(true);
        // The writes are applied in list order, so where an entry occurs twice the later write
        // decides its visibility.
        for (const xyhelp::MenuWrite& w :
             xyhelp::GeneralMenuWrites(modSettingsXY::iXYScanModeValue, modSettingsXY::iXYGridFilter,
                                       modSettingsXY::iXYMultiLine, modSettingsXY::iXYPointMethod))
            Entry(w.entry)->setVisible(w.visible);
    });
}
