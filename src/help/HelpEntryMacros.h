// What each kind of topic-menubar entry gives a help window, for the entry
// tables (XYHelpEntries.inc, gel/GelHelpEntries.inc): every entry an accessor
// that finds it in the menubar shown now; topics and the quit item a handler
// `_<name>_Action`. Kinds: Title (a menu), Sep, Topic, Quit.
#pragma once

class QAction;
class QuitMenuItem;

// Declarations, inside the window class.
#define HELP_ENTRY_ACCESSOR_Title(name) QAction* name() const;
#define HELP_ENTRY_ACCESSOR_Sep(name) QAction* name() const;
#define HELP_ENTRY_ACCESSOR_Topic(name) QAction* name() const;
#define HELP_ENTRY_ACCESSOR_Quit(name) QuitMenuItem* name() const;
#define HELP_ENTRY_HANDLER_Title(name)
#define HELP_ENTRY_HANDLER_Sep(name)
#define HELP_ENTRY_HANDLER_Topic(name) bool _##name##_Action();
#define HELP_ENTRY_HANDLER_Quit(name) bool _##name##_Action();

// Definitions of the accessors; the window has Entry(const char*).
#define HELP_ENTRY_DEFINE_Title(cls, name) \
    QAction* cls::name() const { return Entry(#name); }
#define HELP_ENTRY_DEFINE_Sep(cls, name) HELP_ENTRY_DEFINE_Title(cls, name)
#define HELP_ENTRY_DEFINE_Topic(cls, name) HELP_ENTRY_DEFINE_Title(cls, name)
#define HELP_ENTRY_DEFINE_Quit(cls, name)                                    \
    QuitMenuItem* cls::name() const                                          \
    {                                                                        \
        auto* item = qobject_cast<QuitMenuItem*>(Entry(#name));              \
        if (!item)                                                           \
            throw zerr::TypeMismatchException(#name " is not a quit item");  \
        return item;                                                         \
    }

// A row of a handler table {entry name, member handler}; nothing for menus and separators.
#define HELP_ENTRY_ROW_Title(cls, name)
#define HELP_ENTRY_ROW_Sep(cls, name)
#define HELP_ENTRY_ROW_Topic(cls, name) {#name, &cls::_##name##_Action},
#define HELP_ENTRY_ROW_Quit(cls, name) {#name, &cls::_##name##_Action},

#include <QAction>
#include <QStringList>
#include <vector>

namespace helpentries {

// One topic-menubar entry and the window method that handles it.
template <class W> struct Handler {
    const char* entry;
    bool (W::*action)();
};

template <class W> QStringList Names(const std::vector<Handler<W>>& table)
{
    QStringList names;
    for (const Handler<W>& h : table)
        names << QLatin1String(h.entry);
    return names;
}

// Runs the handler of that entry; false when no entry of that name has one.
template <class W> bool Run(W* window, const std::vector<Handler<W>>& table, const QString& entry)
{
    for (const Handler<W>& h : table)
        if (entry == QLatin1String(h.entry))
            return (window->*h.action)();
    return false;
}

// Binds a handler to its shared entry with the window as the context, so the
// binding goes when the window goes and the entry lives on.
template <class W> void Bind(W* window, QAction* item, bool (W::*action)())
{
    QObject::connect(item, &QAction::triggered, window, [window, action] { (window->*action)(); });
}

} // namespace helpentries
