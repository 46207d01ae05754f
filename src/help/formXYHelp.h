// formXYHelp: the help window of the digitizer, its setup window and the graph
// editor. A caller stores a page code in modMenuVariables::cHelpPage and shows the
// window; opening prepares the mode page, an options page or the general page
// under a topic menubar, and Close, Esc or Return leave through the close timer.
#pragma once

#include <QPointer>

#include "help/HelpDialog.h"
#include "help/HelpEntryMacros.h"

class QAction;
class QuitMenuItem;
class PanelHelpModeXY;
class PanelHelpOptionsXY;
class PanelHelpGeneralXY;

class formXYHelp : public HelpDialog {
    Q_OBJECT
public:
    // The single instance; creating it runs the whole opening before it returns.
    static formXYHelp* instance();
    // True while the instance is on screen: one that is not has had its opening used up and
    // instance() replaces it (does not create one).
    static bool exists() { return s_instance && s_instance->isVisible(); }

    // Controls, found by name; a missing one is a nil object.
    PanelHelpModeXY* PanelHelpMode() const;
    PanelHelpOptionsXY* PanelHelpOptions() const;
    PanelHelpGeneralXY* PanelHelpGeneral() const;

    void Event_Open();

    void ShowXYHelpMode();
    void ShowXYHelpOptions();
    void ShowXYGeneralMenus();
    void ShowXYHelpGeneral();
    void ShowGraphHelpGeneral();

    // The topic entries of the digitizing help, looked up in the menubar the
    // window shows now.
#define HELPXY(name, kind) HELP_ENTRY_ACCESSOR_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY

    // The topic handlers: each stores its entry name and fills the general page.
#define HELPXY(name, kind) HELP_ENTRY_HANDLER_##kind(name)
#define HELPGRAPH(name, kind) HELP_ENTRY_HANDLER_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH

    // Binds every handler to its entry by name, for the life of this window.
    void AddMenuHandlers();
    // The name of every entry with a handler, in menu order (80).
    static QStringList HandledEntries();
    // Runs the handler of that entry; false when no entry of that name has one.
    bool RunHandler(const QString& entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class HelpDialog;
    explicit formXYHelp(QWidget* parent = nullptr);
    void Layout();
    void CreateControls();
    bool Topic(const char* name, bool graph);

    static inline QPointer<formXYHelp> s_instance;
};
