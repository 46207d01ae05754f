// formXYHelp: the help window of the digitizer, its setup window and the graph
// editor. A caller stores a page code in modMenuVariables::cHelpPage and shows the
// window; opening prepares the mode page, an options page or the general page
// under a topic menubar, and Close, Esc or Return leave through the close timer.
#pragma once

#include <QDialog>
#include <QMenuBar>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "common/modGlobalMethods.h"

class QAction;
class QMenuBar;
class QTimer;
class MenuTree;
class QuitMenuItem;
class PanelHelpModeXY;
class PanelHelpOptionsXY;
class PanelHelpGeneralXY;

class formXYHelp : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance; creating it runs the whole opening before it returns.
    static formXYHelp* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Controls, found by name; a missing one is a nil object.
    QTimer* TimerFormClose() const;
    PanelHelpModeXY* PanelHelpMode() const;
    PanelHelpOptionsXY* PanelHelpOptions() const;
    PanelHelpGeneralXY* PanelHelpGeneral() const;

    void TimerFormClose_Action();
    void Event_Open();
    // Esc (27) and Return (13) start the close timer and count as handled.
    bool Event_KeyDown(const QString& key);

    void ShowXYHelpMode();
    void ShowXYHelpOptions();
    void ShowXYGeneralMenus();
    void ShowXYHelpGeneral();
    void ShowGraphHelpGeneral();

    // The topic entries of the digitizing help, looked up in the menubar the
    // window shows now.
#define HELPXY_RET_Title QAction*
#define HELPXY_RET_Sep QAction*
#define HELPXY_RET_Topic QAction*
#define HELPXY_RET_Quit QuitMenuItem*
#define HELPXY(name, kind) HELPXY_RET_##kind name() const;
#include "help/XYHelpEntries.inc"
#undef HELPXY

    // The topic handlers: each stores its entry name and fills the general page.
#define HELPXY_H_Title(name)
#define HELPXY_H_Sep(name)
#define HELPXY_H_Topic(name) bool _##name##_Action();
#define HELPXY_H_Quit(name) bool _##name##_Action();
#define HELPXY(name, kind) HELPXY_H_##kind(name)
#define HELPGRAPH(name, kind) HELPXY_H_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY
#undef HELPGRAPH

    // Binds every handler to its entry by name, for the life of this window.
    void AddMenuHandlers();
    // The name of every entry with a handler, in menu order (80).
    static QStringList HandledEntries();
    // Runs the handler of that entry; false when no entry of that name has one.
    bool RunHandler(const QString& entry);

    // The menubar shown now (the shared tree), and its display bar.
    MenuTree* CurrentMenuBar() const { return m_menuBar; }
    QMenuBar* DisplayBar() const { return m_bar; }
    // The size of the page area below the menubar.
    QSize ContentSize() const;

    // Starts the single-shot close timer; its action closes the window.
    void StartCloseTimer();

    template <class F> void guarded(const char* routine, F&& body);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    explicit formXYHelp(QWidget* parent = nullptr);
    void Layout();
    void CreateControls();
    void ApplyWindowFlags();
    void InstallBar(MenuTree* tree);
    // Gives the page area that size; the window grows by the menubar's height.
    void FitToContent(int width, int height);
    QAction* Entry(const char* name) const;
    bool Topic(const char* name, bool graph);

    static inline QPointer<formXYHelp> s_instance;
    QWidget* m_content = nullptr;
    MenuTree* m_menuBar = nullptr;
    QPointer<QMenuBar> m_bar;
    bool m_closing = false;
};

template <class F> void formXYHelp::guarded(const char* routine, F&& body)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    QPointer<formXYHelp> self(this);
    options.onCancel = [self] {
        if (self)
            self->StartCloseTimer();
    };
    modGlobalMethods::guard(QStringLiteral("formXYHelp: ") + QLatin1String(routine), body, options);
}
