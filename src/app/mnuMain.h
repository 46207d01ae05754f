// mnuMain: the main menubar, shared by the application and the main window.
#pragma once

#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class mnuMain : public QMenuBar {
    Q_OBJECT
public:
    // The single instance; the first call builds every menu.
    static mnuMain* instance();
    static bool exists() { return !s_instance.isNull(); }

    // The item of that name anywhere in the tree (a menu's title item included),
    // nullptr when there is none.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;

private:
    mnuMain();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();

    struct Row {
        const char* name;
        const char* caption;
        const char* shortcut;   // "Cmd+X" or empty
        const char* icon;       // picture name or empty
    };
    QMenu* addTopMenu(const char* name, const char* caption);
    void addItem(const char* menuName, const Row& row);

    static inline QPointer<mnuMain> s_instance;
};
