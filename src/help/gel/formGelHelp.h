// formGelHelp: the help window of the gel side. A caller stores a page code in
// modMenuVariables::cHelpPage and shows the window centred over itself (Open
// does both); opening fills the mode page, the options page (also used for the
// gel window's instruction and tool pages) or the general page under the topic
// menubar, and every way out goes through the close timer.
#pragma once

#include <QPointer>

#include "help/HelpDialog.h"
#include "help/HelpEntryMacros.h"

class PanelHelpModeGel;
class PanelHelpOptionsGel;
class PanelHelpGeneralGel;

class formGelHelp : public HelpDialog {
    Q_OBJECT
public:
    // The single instance; creating it runs the whole opening before it returns.
    static formGelHelp* instance();
    // True while the instance is on screen: one that is not has had its opening used up and
    // instance() replaces it (does not create one).
    static bool exists() { return s_instance && s_instance->isVisible(); }
    // The callers' protocol in one call: store the code, open the window,
    // show it modally centred over caller, then let pending events run.
    static void Open(const QString& pageCode, QWidget* caller);

    // Controls, found by name; a missing one is a nil object.
    PanelHelpModeGel* PanelHelpMode() const;
    PanelHelpOptionsGel* PanelHelpOptions() const;
    PanelHelpGeneralGel* PanelHelpGeneral() const;

    void Event_Open();

    void ShowGelHelpMode();
    void ShowGelHelpOptions();
    void ShowGelHelpMessageMain();
    void ShowGelGeneralMenus();
    void ShowGelHelpGeneral();

    // The 81 entries of the topic menubar, looked up in the menubar shown now.
#define HELPGEL(name, kind) HELP_ENTRY_ACCESSOR_##kind(name)
#include "help/gel/GelHelpEntries.inc"
#undef HELPGEL

    // The 62 handlers: a topic stores its entry name and fills the general page;
    // the quit item's name is no topic, so it closes the help window.
#define HELPGEL(name, kind) HELP_ENTRY_HANDLER_##kind(name)
#include "help/gel/GelHelpEntries.inc"
#undef HELPGEL

    // Binds every handler to its entry by name, for the life of this window.
    void AddMenuHandlers();
    // The name of every entry with a handler, in menu order (62).
    static QStringList HandledEntries();
    // Runs the handler of that entry; false when no entry of that name has one.
    bool RunHandler(const QString& entry);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class HelpDialog;
    explicit formGelHelp(QWidget* parent = nullptr);
    void CreateControls();
    bool Topic(const char* name);
    PanelHelpOptionsGel* PrepareOptionsPage();

    static inline QPointer<formGelHelp> s_instance;
};
