// What the work windows' toolbars build alike.
#include "menus/ToolbarParts.h"

#include <QKeySequence>
#include <QMenu>

#include "menus/MenuTree.h"

namespace toolbarparts {

QIcon Picture(const char* name) { return QIcon(MenuTree::pictureByName(name)); }

QMenu* BuildDropDown(QWidget* owner, std::span<const DropDownEntry> entries)
{
    auto* menu = new QMenu(owner);
    for (const DropDownEntry& e : entries) {
        if (!e.name) {
            menu->addSeparator()->setEnabled(false);
            continue;
        }
        QAction* a = menu->addAction(QString::fromLatin1(e.text));
        // The keys act only while this menu is open: bare "1" or "F" must never
        // be taken from the window, and Shift+F1.. belong to the menubar there.
        a->setShortcut(QKeySequence(QString::fromLatin1(e.key)));
        a->setShortcutContext(Qt::WidgetShortcut);
        a->setProperty("keyboardShortcut", QString::fromLatin1(e.key));
        a->setIcon(Picture(e.icon));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setData(e.value);
    }
    return menu;
}

} // namespace toolbarparts
