// What the work windows' toolbars build alike.
#include "menus/ToolbarParts.h"

#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "menus/MenuTree.h"

namespace toolbarparts {

QIcon Picture(const char* name) { return QIcon(MenuTree::pictureByName(name)); }

void NarrowSeparators(QToolBar* bar, const QList<QAction*>& items)
{
    // The separator picture is one upright line down its middle: a button as wide as
    // the line and a little room shows all of it.
    constexpr int kSeparatorWidth = 12;
    // Captions a size below the menus', as toolbars commonly are: with the narrow
    // separators they leave room for every button.
    QFont f = bar->font();
    f.setPixelSize(11);
    bar->setFont(f);
    for (QAction* a : items)
        if (a->text().isEmpty())
            if (QWidget* b = bar->widgetForAction(a))
                b->setFixedWidth(kSeparatorWidth);
}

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
