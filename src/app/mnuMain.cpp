// mnuMain: builds the five menus of the main menubar, item by item.
#include "app/mnuMain.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "app/MainPictures.h"

// Builds a menubar of named menus and items and finds them again by name. The constructor runs the
// five Untitled methods in display order; they call addTopMenu and then pass Row entries to
// addItem, which looks its menu up by name. Object names tie these steps together, so a menu must
// be added before its items. The QPointer behind instance() turns null when the menubar is
// destroyed, and the next call then builds a new one.
mnuMain* mnuMain::instance()
{
    if (!s_instance)
        s_instance = new mnuMain();
    return s_instance;
}

mnuMain::mnuMain() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("mnuMain"));
    // One menubar for every platform: keep it inside the window.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

QMenu* mnuMain::addTopMenu(const char* name, const char* caption)
{
    auto* m = new QMenu(QString::fromUtf8(caption), this);
    m->setObjectName(QString::fromLatin1(name));
    // The title action gets the name as well as the menu, because item() and menu() compare the
    // action's name, not the menu's.
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setVisible(true);
    addMenu(m);
    return m;
}

void mnuMain::addItem(const char* menuName, const Row& row)
{
    QMenu* m = menu(QString::fromLatin1(menuName));
    QAction* a = nullptr;
    const QString caption = QString::fromUtf8(row.caption);
    // A caption of "-" makes a separator; its shortcut and icon are ignored, yet it still gets its
    // object name below, so item() can find it.
    if (caption == QLatin1String("-")) {
        a = new QAction(m);
        a->setSeparator(true);
    } else {
        a = new QAction(caption, m);
        // "Cmd+" is the Command key of the original desktop; here it is Ctrl.
        QString sc = QString::fromLatin1(row.shortcut);
        // "Cmd+V" loses its first four characters and becomes "Ctrl+V"; an empty shortcut passes
        // unchanged and gives an empty key sequence, which means no shortcut.
        if (sc.startsWith(QLatin1String("Cmd+")))
            sc = QStringLiteral("Ctrl+") + sc.mid(4);
        a->setShortcut(QKeySequence(sc));
        a->setIcon(MainPictures::Icon(QString::fromLatin1(row.icon)));
        a->setIconVisibleInMenu(true);
    }
    a->setObjectName(QString::fromLatin1(row.name));
    a->setVisible(true);
    m->addAction(a);
}

// Goes through the menubar in order, testing each title before the items under it, and returns the
// first match, so a duplicate name would hide the later action. Submenus inside a menu are not
// entered.
QAction* mnuMain::item(const QString& name) const
{
    for (QAction* top : actions()) {
        if (top->objectName() == name)
            return top;
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->objectName() == name)
                    return a;
    }
    return nullptr;
}

// Matches titles only: the name of an ordinary item gives nullptr here, though item() finds it.
QMenu* mnuMain::menu(const QString& name) const
{
    for (QAction* top : actions())
        if (top->objectName() == name && top->menu())
            return top->menu();
    return nullptr;
}

void mnuMain::Untitled0()
{
    addTopMenu("mnuMainFile", "&File");
    const Row rows[] = {
        {"mnuMainPaste", "&Paste (x,y) Data from Clipboard...", "Cmd+V", "mnuIconPaste"},
        {"mnuMainLoad", "&Load (x,y) Data...", "Cmd+L", "mnuIconOpen"},
        {"mnuMainSep1", "-", "", ""},
        {"mnuMainView", "&View Data Values...", "", "mnuIconView"},
        {"mnuMainAdjust", "&Adjust (x,y) Data Spacing...", "", "mnuIconAdjustX"},
        {"mnuMainSep2", "-", "", ""},
        {"mnuMainCopy", "&Copy Data to Clipboard...", "Cmd+C", "mnuIconCopy"},
        {"mnuMainSave", "&Save Data...", "Cmd+S", "mnuIconSave"},
        {"mnuMainSep3", "-", "", ""},
        {"mnuMainClear", "Cl&ear Data", "", "mnuIconClear"},
        {"mnuMainPrint", "&Print Data...", "Cmd+P", "mnuIconPrint"},
        {"mnuMainRestore", "&Restore All Default Settings", "", "mnuIconRestore"},
        {"mnuMainSep4", "-", "", ""},
        {"mnuMainScanModify", "Scan / Modify Image", "", "mnuIconScan"},
        {"mnuMainExit", "&Quit", "Cmd+Q", ""},
    };
    for (const Row& r : rows)
        addItem("mnuMainFile", r);
    // Has to follow the loop, since the action is looked up by name. The explicit role replaces
    // Qt's default, which guesses a role from the caption.
    item(QStringLiteral("mnuMainExit"))->setMenuRole(QAction::QuitRole);
}

void mnuMain::Untitled1()
{
    addTopMenu("mnuMainAnalyze", "&Analyze Gel");
    addItem("mnuMainAnalyze", {"mnuMainAnalyzeGel", "&Analyze Gel Image...", "Cmd+A", "mnuIconAnalyze"});
}

void mnuMain::Untitled2()
{
    addTopMenu("mnuMainDigitize", "&Digitize Graph");
    addItem("mnuMainDigitize", {"mnuMainDigitizeGraph", "&Digitize (x,y) Graph Image...", "Cmd+D", "mnuIconDigitize"});
    addItem("mnuMainDigitize",
            {"mnuMainDigitizeReturn", "&Return to Current (x,y) Graph Image...", "Cmd+R", "mnuIconReturn"});
}

void mnuMain::Untitled3()
{
    addTopMenu("mnuMainGraph", "& Graph Data");
    addItem("mnuMainGraph", {"mnuMainGraphGraph", "&Graph / Modify (x,y) Data...", "Cmd+G", "mnuIconGraph"});
}

void mnuMain::Untitled4()
{
    addTopMenu("mnuMainHelp", "&Help");
    const Row rows[] = {
        {"mnuMainHelpHelp", "&Help...", "Cmd+?", "mnuIconHelp"},
        {"mnuMainCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
        {"mnuMainSep6", "-", "", ""},
        {"mnuMainShowStartup", "&Show Startup Screen", "", ""},
        {"mnuMainOtherProducts", "&Other Products", "", ""},
        {"mnuMainAbout", "&About ZIDEZOZ", "", ""},
    };
    for (const Row& r : rows)
        addItem("mnuMainHelp", r);
    item(QStringLiteral("mnuMainAbout"))->setMenuRole(QAction::AboutRole);
}
