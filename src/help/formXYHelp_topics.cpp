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

struct Handler {
    const char* entry;
    bool (formXYHelp::*action)();
};

// Every entry with a handler, in menu order: the digitizing help's, then the graph editor's.
const std::vector<Handler>& Handlers()
{
    static const std::vector<Handler> table = {
#define HELPXY_T_Title(name)
#define HELPXY_T_Sep(name)
#define HELPXY_T_Topic(name) {#name, &formXYHelp::_##name##_Action},
#define HELPXY_T_Quit(name) {#name, &formXYHelp::_##name##_Action},
#define HELPXY(name, kind) HELPXY_T_##kind(name)
#define HELPGRAPH(name, kind) HELPXY_T_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH
    };
    return table;
}

} // namespace

QAction* formXYHelp::Entry(const char* name) const
{
    if (!m_menuBar)
        throw zerr::NilObjectException("formXYHelp has no menubar");
    return m_menuBar->Item(QLatin1String(name));
}

#define HELPXY_A_Title(name) \
    QAction* formXYHelp::name() const { return Entry(#name); }
#define HELPXY_A_Sep(name) HELPXY_A_Title(name)
#define HELPXY_A_Topic(name) HELPXY_A_Title(name)
#define HELPXY_A_Quit(name)                                                  \
    QuitMenuItem* formXYHelp::name() const                                   \
    {                                                                        \
        auto* item = qobject_cast<QuitMenuItem*>(Entry(#name));              \
        if (!item)                                                           \
            throw zerr::TypeMismatchException(#name " is not a quit item");  \
        return item;                                                         \
    }
#define HELPXY(name, kind) HELPXY_A_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY

bool formXYHelp::Topic(const char* name, bool graph)
{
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

#define HELPXY_D_Title(name, graph)
#define HELPXY_D_Sep(name, graph)
#define HELPXY_D_Topic(name, graph) \
    bool formXYHelp::_##name##_Action() { return Topic(#name, graph); }
#define HELPXY_D_Quit(name, graph) HELPXY_D_Topic(name, graph)
#define HELPXY(name, kind) HELPXY_D_##kind(name, false)
#define HELPGRAPH(name, kind) HELPXY_D_##kind(name, true)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH

QStringList formXYHelp::HandledEntries()
{
    QStringList names;
    for (const Handler& h : Handlers())
        names << QLatin1String(h.entry);
    return names;
}

bool formXYHelp::RunHandler(const QString& entry)
{
    for (const Handler& h : Handlers())
        if (entry == QLatin1String(h.entry))
            return (this->*h.action)();
    return false;
}

void formXYHelp::AddMenuHandlers()
{
    guarded("AddMenuHandlers", [&] {
        // The entries live for the run; binding with this window as the context
        // drops each binding when the window goes.
        for (MenuTree* tree : {static_cast<MenuTree*>(menus::mnuHelpXY()), static_cast<MenuTree*>(menus::mnuHelpGraph())})
            for (const Handler& h : Handlers()) {
                const QString name = QLatin1String(h.entry);
                if (!name.startsWith(tree->objectName()))
                    continue;
                auto action = h.action;
                connect(tree->Item(name), &QAction::triggered, this, [this, action] { (this->*action)(); });
            }
    });
}

void formXYHelp::ShowXYGeneralMenus()
{
    guarded("ShowXYGeneralMenus", [&] {
        // Back to the built state first, so one setup always shows the same topics.
        for (const char* name : xyhelp::ResettableEntries())
            Entry(name)->setVisible(true);
        for (const xyhelp::MenuWrite& w :
             xyhelp::GeneralMenuWrites(modSettingsXY::iXYScanModeValue, modSettingsXY::iXYGridFilter,
                                       modSettingsXY::iXYMultiLine, modSettingsXY::iXYPointMethod))
            Entry(w.entry)->setVisible(w.visible);
    });
}
