// What the work windows' toolbars build alike: the items from a table and the
// drop-down menus of the speed and view buttons.
#pragma once

#include <QAction>
#include <QIcon>
#include <QList>
#include <span>

class QMenu;
class QToolBar;
class QWidget;

namespace toolbarparts {

// A menu picture by name, as a toolbar icon.
QIcon Picture(const char* name);

// One line of a drop-down menu; an entry without a name is the separator line.
struct DropDownEntry {
    const char* text;  // "-" for the separator line
    const char* name;
    const char* key;
    const char* icon;
    int value;
};

// The drop-down menu of a toolbar button, owned by owner.
QMenu* BuildDropDown(QWidget* owner, std::span<const DropDownEntry> entries);

// The toolbar's items from its table (name, caption, tag, icon of each), made apart
// from the toolbar, so a failed build leaves no items on it.
template <class Tool> QList<QAction*> BuildItems(QObject* parent, std::span<const Tool> tools)
{
    QList<QAction*> items;
    for (const Tool& t : tools) {
        auto* a = new QAction(parent);
        a->setObjectName(QString::fromLatin1(t.name));
        a->setToolTip(QString::fromLatin1(t.tag));
        a->setText(QString::fromLatin1(t.caption));
        a->setIcon(Picture(t.icon));
        items.append(a);
    }
    return items;
}

// After the items are on the toolbar: each separator button (no caption) narrows to its
// line and the captions take a size below the menus', so every button of the window's
// toolbar shows at the window's design width.
void NarrowSeparators(QToolBar* bar, const QList<QAction*>& items);

} // namespace toolbarparts
