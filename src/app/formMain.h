// The main window formMain: menubar, toolbar, start-up, quitting and the
// commands that open the work windows and the save and page windows.
#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "common/MainFlags.h"

class QAction;
class QCheckBox;
class QGroupBox;
class mnuMain;
class toolbarMain;

class formMain : public QMainWindow, public CheckedConversions, public formMainFlags {
    Q_OBJECT
public:
    // The single main window. The first call builds it and runs its whole
    // opening before returning; a call made during that opening returns the
    // window being opened.
    static formMain* instance();
    static bool exists() { return !s_instance.isNull(); }

    // --- controls ---
    toolbarMain* tbrMain() const { return m_tbrMain; }
    QGroupBox* GroupBoxSampleData() const { return m_groupSample; }
    QCheckBox* RadioButtonMainSampleDataNone() const { return m_sampleNone; }
    QCheckBox* RadioButtonMainSampleDataXY() const { return m_sampleXY; }
    QCheckBox* RadioButtonMainSampleDataPolar() const { return m_samplePolar; }
    QCheckBox* RadioButtonMainSampleDataGel() const { return m_sampleGel; }

    // --- toolbar ---
    void tbrMain_Action(QAction* item);
    void tbrMain_Open();
    void HideToolbarItem(const QString& name);
    void ShowToolbarItem(const QString& name);

    // --- menu items, looked up by name in the menubar ---
#define ZZ_MAIN_ITEM(n) QAction* n() const { return menuItem(QStringLiteral(#n)); }
    ZZ_MAIN_ITEM(mnuMainHelp)
    ZZ_MAIN_ITEM(mnuMainAbout)
    ZZ_MAIN_ITEM(mnuMainOtherProducts)
    ZZ_MAIN_ITEM(mnuMainShowStartup)
    ZZ_MAIN_ITEM(mnuMainSep6)
    ZZ_MAIN_ITEM(mnuMainCustomerSupport)
    ZZ_MAIN_ITEM(mnuMainHelpHelp)
    ZZ_MAIN_ITEM(mnuMainGraph)
    ZZ_MAIN_ITEM(mnuMainGraphGraph)
    ZZ_MAIN_ITEM(mnuMainDigitize)
    ZZ_MAIN_ITEM(mnuMainDigitizeReturn)
    ZZ_MAIN_ITEM(mnuMainDigitizeGraph)
    ZZ_MAIN_ITEM(mnuMainAnalyze)
    ZZ_MAIN_ITEM(mnuMainAnalyzeGel)
    ZZ_MAIN_ITEM(mnuMainFile)
    ZZ_MAIN_ITEM(mnuMainExit)
    ZZ_MAIN_ITEM(mnuMainScanModify)
    ZZ_MAIN_ITEM(mnuMainSep4)
    ZZ_MAIN_ITEM(mnuMainRestore)
    ZZ_MAIN_ITEM(mnuMainPrint)
    ZZ_MAIN_ITEM(mnuMainClear)
    ZZ_MAIN_ITEM(mnuMainSep3)
    ZZ_MAIN_ITEM(mnuMainSave)
    ZZ_MAIN_ITEM(mnuMainCopy)
    ZZ_MAIN_ITEM(mnuMainSep2)
    ZZ_MAIN_ITEM(mnuMainAdjust)
    ZZ_MAIN_ITEM(mnuMainView)
    ZZ_MAIN_ITEM(mnuMainSep1)
    ZZ_MAIN_ITEM(mnuMainLoad)
    ZZ_MAIN_ITEM(mnuMainPaste)
#undef ZZ_MAIN_ITEM

    // --- window events ---
    void AddMenuHandlers(QMainWindow* window);
    void Event_Maximize();
    void Event_Minimize();
    void Event_Restore();
    void Event_Open();
    void Event_EnableMenuItems();
    bool Event_CancelClose(bool appQuitting);
    void Event_Moved();
    void Event_Resizing();

    // --- menu commands; each returns true once its command has run ---
    bool _mnuMainExit_Action();
    bool _mnuMainDigitizeGraph_Action();
    bool _mnuMainGraphGraph_Action();
    bool _mnuMainCopy_Action();
    bool _mnuMainAnalyzeGel_Action();
    bool _mnuMainLoad_Action();
    bool _mnuMainAbout_Action();
    bool _mnuMainAdjust_Action();
    bool _mnuMainScanModify_Action();
    bool _mnuMainHelpHelp_Action();
    bool _mnuMainCustomerSupport_Action();
    bool _mnuMainOtherProducts_Action();
    bool _mnuMainShowStartup_Action();
    bool _mnuMainPaste_Action();
    bool _mnuMainView_Action();
    bool _mnuMainClear_Action();
    bool _mnuMainSave_Action();
    bool _mnuMainPrint_Action();
    bool _mnuMainRestore_Action();
    bool _mnuMainDigitizeReturn_Action();

    // --- shared with other windows ---
    void MyDelay(int ms);
    static QColor myQBColor(int index);

    // --- the window's own routines ---
    void LoadRegData();
    void SaveRegData();
    void TestRegFile();
    void mnuMainExitMethod();
    void CheckWindowSize();
    void MainMenuCheck();
    void TestFormSize();
    void mnuMainDigitizeGraphMethod();
    void mnuMainGraphGraphMethod();
    void mnuMainCopyMethod();
    void mnuMainAnalyzeGelMethod();
    void mnuMainLoadMethod();
    void ShowStartup();
    void mnuMainSaveMethod();
    void mnuMainDigitizeReturnMethod();
    void DisplayWPWarning();
    void MenuUpdateEnabled(const QString& command);
    void CreateSampleData();
    void SetDefaultValues();
    QString FindApplicationFolder();

    // Number-format detection of the opening: 1 when -1.5 converts to "-1,5".
    static int DetectNumberFormat(const QString& minusOneAndAHalf);

    ~formMain() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit formMain(QWidget* parent = nullptr);
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QAction* menuItem(const QString& name) const;
    // Places and shows the window by the stored state and bounds (the loader's window part).
    void PlaceWindowFromSettings();
    // The shared road of the four commands that open a work window.
    void OpenWorkWindow(QWidget* window, bool centred);
    // The shared road of the commands that show the save window.
    void ShowSavePage(bool refreshMenus);
    // The data commands' and work commands' error ending: silent while quitting,
    // Cancel quits.
    void ReportError(const QString& location, std::exception_ptr e);
    // Runs body under the main window's error protocol.
    template <class F> bool guarded(const QString& location, F&& body);
    // The sample-data build option; empty after its message.
    QString SampleDataOption();

    QPointer<mnuMain> m_menubar;
    toolbarMain* m_tbrMain = nullptr;
    QGroupBox* m_groupSample = nullptr;
    QCheckBox* m_sampleNone = nullptr;
    QCheckBox* m_sampleXY = nullptr;
    QCheckBox* m_samplePolar = nullptr;
    QCheckBox* m_sampleGel = nullptr;

    static inline QPointer<formMain> s_instance;
};
