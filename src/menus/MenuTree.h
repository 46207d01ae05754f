// MenuTree: the shared menubar scheme. A menubar is built once per run from
// rows (name, caption, shortcut text, icon name), lives until the process ends,
// and every window that shows it gets a throw-away QMenuBar of its own that
// carries the shared top menus, so closing a window frees no item.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <memory>

class QMenu;

// The application's Quit command; its own class so a lookup can tell it apart.
class QuitMenuItem : public QAction {
    Q_OBJECT
public:
    explicit QuitMenuItem(QObject* parent = nullptr);
};

class MenuTree : public QMenuBar {
    Q_OBJECT
public:
    // A Sub... row belongs to the submenu of the nearest Header above it; every
    // other row to the top menu of its builder.
    enum class Kind { TopMenu, Header, Command, Separator, Quit, SubCommand, SubSeparator };

    // One item as the builders list it: "" for no shortcut or no icon.
    struct Row {
        Kind kind;
        const char* name;
        const char* caption;   // UTF-8, "&" marks the access key; ignored for separators
        const char* shortcut;  // "Cmd+Z", "Shift+F1", "Del", ...
        const char* icon;      // picture name, e.g. "mnuIconHelp"
    };

    // The item of that name anywhere below the menubar (a menu's own item for a
    // top menu or a submenu header); throws zerr::NilObjectException when none.
    QAction* Item(const QString& name) const;
    // The child of that name directly below the menubar; throws when none.
    QAction* Child(const QString& name) const;
    // Walking by position: the menubar's top menus.
    int Count() const;
    QAction* Item(int index) const;

    // The same for an item's own children (a top menu or a submenu header).
    static QAction* Child(QAction* parent, const QString& name);
    static int Count(QAction* parent);
    static QAction* Item(QAction* parent, int index);

    // Where the builders take their pictures; tests swap it to make a getter fail.
    using PictureSource = QPixmap (*)(const char* name);
    static PictureSource setPictureSource(PictureSource source);
    static QPixmap pictureByName(const char* name);

protected:
    explicit MenuTree(const char* className);
    // One builder: the top menu of the first row, then every row after it in
    // order, each appended to its parent looked up afresh by name.
    void BuildMenu(std::initializer_list<Row> rows);

private:
    static QMenu* MenuOf(QAction* parent);
};

// The shortcut text as the builders write it, mapped to a key: "Cmd+" and "Cmd-"
// to Ctrl, "Shift+F1" .. "Shift+F10", "Del" to Delete, "Cmd+Cmd+Q" to Ctrl+Q,
// "" to none.
QKeySequence ShortcutKeys(const QString& text);
// Sets an item's shortcut text and the key it names; the text is kept as written.
void SetKeyboardShortcut(QAction* item, const QString& text);
// The shortcut text of an item as last set ("" for none).
QString KeyboardShortcut(QAction* item);

// Puts a check mark on an item or takes it off. An item shows the mark box only
// while it is checked, as items are built without one.
void SetChecked(QAction* item, bool checked);

// Makes the shared menubar the window's menubar. The window gets its own
// QMenuBar showing the shared top menus; any earlier one is replaced. Returns
// the shared tree, which is where items are looked up.
MenuTree* installMenuBar(QWidget* window, MenuTree* tree);

namespace menus {

// The single instance behind a menubar's accessor: built on the first call and
// kept for the run. A build that throws keeps nothing and the error passes on,
// so the next call builds the whole menubar afresh.
template <class T> T* single(QPointer<T>& slot)
{
    if (!slot) {
        auto built = std::make_unique<T>();
        slot = built.release();
    }
    return slot;
}

// Drops every shared menubar, as at process start (for tests).
void resetMenuBars();

} // namespace menus
