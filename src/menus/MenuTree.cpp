// MenuTree: building items from rows, finding them by name or position, the
// shortcut texts, and showing a shared menubar in a window.
#include "menus/MenuTree.h"

#include <QDialog>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <utility>

#include "common/Errors.h"
#include "resources/Pictures.h"

namespace {

// Builds a shared tree of named menu actions from rows and finds them again by name or position.
// BuildMenu appends each row under a parent it looks up by name, so the rows' order decides the
// structure. Failed name lookups end in missing(), which throws, while positions out of range
// throw a different exception. installMenuBar puts the tree's own top actions on a separate bar
// for each window, so a changed check mark or text shows in every window at once. Each tree enters
// a list on construction, from which resetMenuBars deletes them.
constexpr char kShortcutText[] = "KeyboardShortcut";
// Marks the bars made by installMenuBar, so that a later install removes those and leaves other
// menubars in the window alone.
constexpr char kDisplayBar[] = "sharedMenuBarView";

QPixmap picturesByName(const char* name)
{
    for (const Pictures::PictureEntry& e : Pictures::allPictures())
        if (qstrcmp(e.name, name) == 0)
            return e.getter();
    return {};
}

// Never null, as setPictureSource puts the default in place of a null source; pictureByName calls
// it unchecked.
MenuTree::PictureSource currentSource = &picturesByName;

// Every menubar built so far, for resetMenuBars.
QList<QPointer<MenuTree>>& builtTrees()
{
    static QList<QPointer<MenuTree>> trees;
    return trees;
}

// Being noreturn, it lets the lookups end in this call without a return value.
[[noreturn]] void missing(const QString& what)
{
    throw zerr::NilObjectException(what.toStdString());
}

} // namespace

QuitMenuItem::QuitMenuItem(QObject* parent) : QAction(parent)
{
    setMenuRole(QAction::QuitRole);
}

// The tree is listed before a derived constructor builds its rows. If that build throws, the base
// is destroyed and its QPointer in the list turns null, which resetMenuBars can delete harmlessly.
MenuTree::MenuTree(const char* className) : QMenuBar(nullptr)
{
    setObjectName(QString::fromLatin1(className));
    // The same menubar on every platform: inside the window.
    setNativeMenuBar(false);
    builtTrees().append(this);
}

void menus::resetMenuBars()
{
    // Deleting a tree empties its accessor's QPointer and takes its top menus
    // off every window that shows them.
    for (const QPointer<MenuTree>& t : std::exchange(builtTrees(), {}))
        delete t.data();
}

MenuTree::PictureSource MenuTree::setPictureSource(PictureSource source)
{
    PictureSource previous = currentSource;
    currentSource = source ? source : &picturesByName;
    return previous;
}

QPixmap MenuTree::pictureByName(const char* name) { return currentSource(name); }

// ---------------------------------------------------------------- building

void MenuTree::BuildMenu(std::initializer_list<Row> rows)
{
    // Names of the latest top menu and header. A new top menu does not clear the header, but the
    // header is looked up inside the current top menu, so a Sub row there needs a Header row of
    // its own first.
    QString top;
    QString header;
    for (const Row& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        if (row.kind == Kind::TopMenu) {
            auto* m = new QMenu(caption, this);
            m->setObjectName(name);
            QAction* a = m->menuAction();
            a->setObjectName(name);
            a->setVisible(true);
            a->setProperty(kShortcutText, QString());
            // Must happen before the next row, whose Child(top) searches the menubar's actions.
            addMenu(m);
            top = name;
            continue;
        }

        // The parent afresh from the menubar, by name.
        QAction* parent = Child(top);
        const bool inSubmenu = row.kind == Kind::SubCommand || row.kind == Kind::SubSeparator;
        if (inSubmenu)
            parent = Child(parent, header);
        QMenu* menu = MenuOf(parent);

        QAction* a = nullptr;
        switch (row.kind) {
        case Kind::Header: {
            auto* sub = new QMenu(caption, menu);
            sub->setObjectName(name);
            a = sub->menuAction();
            header = name;
            break;
        }
        case Kind::Separator:
        case Kind::SubSeparator:
            // A separator keeps no caption: styles draw a separator's text.
            a = new QAction(menu);
            a->setSeparator(true);
            break;
        case Kind::Quit:
            a = new QuitMenuItem(menu);
            a->setText(caption);
            break;
        case Kind::Command:
        case Kind::SubCommand:
            a = new QAction(caption, menu);
            break;
        // Handled before the switch; listed so that the switch names every kind.
        case Kind::TopMenu:
            break;
        }
        a->setObjectName(name);
        a->setVisible(true);
        if (row.kind == Kind::Command || row.kind == Kind::SubCommand || row.kind == Kind::Quit)
            SetKeyboardShortcut(a, QString::fromLatin1(row.shortcut));
        if (row.icon[0] != '\0') {
            // A picture that cannot be had leaves the item without an icon.
            const QPixmap pic = pictureByName(row.icon);
            if (!pic.isNull())
                a->setIcon(QIcon(pic));
        }
        // Appending in row order makes an item's position the index that Item(parent, index)
        // takes, separators included.
        menu->addAction(a);
    }
}

QMenu* MenuTree::MenuOf(QAction* parent)
{
    QMenu* m = parent->menu();
    if (!m)
        missing(QStringLiteral("menu item ") + parent->objectName() + QStringLiteral(" has no submenu"));
    return m;
}

// ---------------------------------------------------------------- lookups

QAction* MenuTree::Item(const QString& name) const
{
    // Searches the whole ownership tree, which works because each item is a child of its menu and
    // each submenu a child of the menu above. A menu and its own action share a name; asking for
    // QAction picks the action.
    if (QAction* a = findChild<QAction*>(name))
        return a;
    missing(objectName() + QStringLiteral(" has no menu item ") + name);
}

QAction* MenuTree::Child(const QString& name) const
{
    for (QAction* a : actions())
        if (a->objectName() == name)
            return a;
    missing(objectName() + QStringLiteral(" has no menu ") + name);
}

int MenuTree::Count() const { return int(actions().size()); }

QAction* MenuTree::Item(int index) const
{
    const auto list = actions();
    if (index < 0 || index >= list.size())
        throw zerr::OutOfBoundsException("menubar item index");
    return list.at(index);
}

QAction* MenuTree::Child(QAction* parent, const QString& name)
{
    // A null parent and an item without a submenu both throw here, whereas Count gives 0 for an
    // item without a submenu.
    if (!parent)
        missing(QStringLiteral("no menu item to look for ") + name);
    if (QMenu* m = parent->menu())
        for (QAction* a : m->actions())
            if (a->objectName() == name)
                return a;
    missing(QStringLiteral("menu item ") + parent->objectName() + QStringLiteral(" has no child ") + name);
}

int MenuTree::Count(QAction* parent)
{
    if (!parent)
        missing(QStringLiteral("no menu item to count"));
    QMenu* m = parent->menu();
    return m ? int(m->actions().size()) : 0;
}

QAction* MenuTree::Item(QAction* parent, int index)
{
    if (!parent)
        missing(QStringLiteral("no menu item to walk"));
    QMenu* m = parent->menu();
    // An item without a submenu counts as an empty list, so every index is out of bounds.
    const auto list = m ? m->actions() : QList<QAction*>();
    if (index < 0 || index >= list.size())
        throw zerr::OutOfBoundsException("menu item index");
    return list.at(index);
}

// ---------------------------------------------------------------- shortcuts

QKeySequence ShortcutKeys(const QString& text)
{
    // Strips modifiers from the front, then rebuilds them in a fixed order. "Shift-Cmd+Z" loses
    // "Shift-" in the first pass and "Cmd+" in the second, leaving "Z" and giving "Ctrl+Shift+Z".
    QString rest = text.trimmed();
    bool ctrl = false;
    bool shift = false;
    // Modifiers in front, each followed by "+" or "-"; "Cmd" may stand twice.
    for (bool more = true; more;) {
        more = false;
        for (const char* mod : {"Cmd", "Shift"}) {
            const QString m = QString::fromLatin1(mod);
            // At least one character must follow the sign, so a key that is itself a sign
            // survives: "Cmd++" has 5 characters, more than 4, and leaves "+".
            if (rest.size() > m.size() + 1 && rest.startsWith(m, Qt::CaseInsensitive)
                && (rest.at(m.size()) == QLatin1Char('+') || rest.at(m.size()) == QLatin1Char('-'))) {
                (m == QLatin1String("Cmd") ? ctrl : shift) = true;
                rest = rest.mid(m.size() + 1);
                more = true;
            }
        }
    }
    if (rest.isEmpty())
        return {};
    if (rest.compare(QLatin1String("Del"), Qt::CaseInsensitive) == 0)
        rest = QStringLiteral("Delete");
    QString portable;
    if (ctrl)
        portable += QStringLiteral("Ctrl+");
    if (shift)
        portable += QStringLiteral("Shift+");
    // Portable text reads the same key names whatever the user's language.
    const QKeySequence seq = QKeySequence::fromString(portable + rest, QKeySequence::PortableText);
    // A key name Qt does not know makes no shortcut at all.
    if (seq.isEmpty() || seq[0].key() == Qt::Key_unknown)
        return {};
    return seq;
}

void SetKeyboardShortcut(QAction* item, const QString& text)
{
    // The text is stored apart from the key, so KeyboardShortcut returns it even when it names no
    // key.
    item->setProperty(kShortcutText, text);
    item->setShortcut(ShortcutKeys(text));
}

QString KeyboardShortcut(QAction* item) { return item->property(kShortcutText).toString(); }

void SetChecked(QAction* item, bool checked)
{
    // Unchecking also makes the item uncheckable, so a click on it does not toggle it by itself.
    item->setCheckable(checked);
    item->setChecked(checked);
}

// ---------------------------------------------------------------- showing

MenuTree* installMenuBar(QWidget* window, MenuTree* tree)
{
    // The window's own bar holds the shared top menus without owning them, so
    // the window may delete it (QMainWindow does) and the items live on.
    auto* view = new QMenuBar(window);
    view->setObjectName(tree->objectName());
    view->setProperty(kDisplayBar, true);
    view->setNativeMenuBar(false);
    for (QAction* top : tree->actions())
        view->addAction(top);

    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // QMainWindow disposes of its former menubar itself; other windows need the clean-up
        // below.
        main->setMenuBar(view);
    } else {
        for (QMenuBar* old : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
            if (old != view && old->property(kDisplayBar).toBool()) {
                // Hidden at once because deleteLater frees the bar only when control returns to
                // the event loop, which also lets a handler started from that bar finish first.
                old->hide();
                old->deleteLater();
            }
        if (QLayout* layout = window->layout()) {
            layout->setMenuBar(view);
        } else {
            // With no layout to place it, the bar gets the window's present width and its own
            // preferred height. The explicit show is needed because a child added to a visible
            // window starts hidden.
            view->setGeometry(0, 0, window->width(), view->sizeHint().height());
            view->show();
        }
    }
    return tree;
}
