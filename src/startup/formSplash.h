// formSplash: the page window of the start-up choice and the information pages.
// A caller names the page in modMenuVariables::cSplashPage and shows the window
// with modGlobalMethods::ShowModalCentered; the page answers through globals.
#pragma once

#include <QDialog>
#include <QPointer>

#include "common/CheckedConversions.h"
#include "startup/SplashRules.h"
#include "widgets/ClosingGate.h"

class QLabel;
#include <QMenuBar>
class QTimer;
class PanelSplashAboutx;
class PanelSplashHelpx;
class PanelSplashOtherx;
class PanelSplashCustx;
class PanelSplashScanx;
class PanelSplashAdjustx;
class PanelSplashGelRotatex;
class PanelSplashStartupx;

class formSplash : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created hidden on first use (again once the last one has closed).
    static formSplash* instance();
    // True while an instance is there that has not closed, as instance() sees it (does not
    // create one).
    static bool exists() { return s_instance && !s_instance->m_closed; }

    int iLocalExit = 0;
    // Ticks of TimerAbout counted while the About page shows.
    qint64 iTimerCount = 0;
    // The control myBringToFront lifted last.
    QPointer<QWidget> ControlFront;

    // Controls.
    QLabel* Label1() const { return m_label1; }
    PanelSplashAboutx* PanelSplashAbout() const { return m_about; }
    PanelSplashHelpx* PanelSplashHelp() const { return m_help; }
    PanelSplashOtherx* PanelSplashOther() const { return m_other; }
    PanelSplashCustx* PanelSplashCust() const { return m_cust; }
    PanelSplashScanx* PanelSplashScan() const { return m_scan; }
    PanelSplashAdjustx* PanelSplashAdjust() const { return m_adjust; }
    PanelSplashGelRotatex* PanelSplashGelRotate() const { return m_rotate; }
    PanelSplashStartupx* PanelSplashStartup() const { return m_startup; }
    QTimer* TimerAbout() const { return m_timerAbout; }
    QTimer* TimerFormClose() const { return m_timerFormClose; }
    // The empty menubar the window carries.
    QMenuBar* MenuBar() const { return m_menuBar.data(); }

    // Opening: resets the page answers, aligns the start-up page, builds the page.
    void Event_Open();
    // Every key and press counts as handled.
    bool Event_KeyDown(const QString& key);
    bool Event_MouseDown(int x, int y);
    void TimerAbout_Action();
    void TimerFormClose_Action();

    // Builds the page named by modMenuVariables::cSplashPage.
    void ShowSplash();
    // Every way out: folds the start-up box into the choice and arms the close timer.
    void CloseFormSplash();
    void formSplash_KeyDown(const QString& key);
    void formSplash_MouseDown(int x, int y);
    void ShowAccuracyInfo();
    void myBringToFront(QObject* control, QObject* parent);

    // The page whose panel is visible; None before a page is built.
    splash::Page ShownPage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit formSplash(QWidget* parent = nullptr);
    void Layout();
    void ApplyWindowFlags();
    void CreateControls();
    // The guard every routine of the window ends in; Cancel closes through the timer.
    template <class F>
    void guarded(const char* routine, F&& body);
    void ShowPagePanel(QWidget* panel, const QPixmap& picture);

    QPointer<QMenuBar> m_menuBar;
    QLabel* m_label1 = nullptr;
    PanelSplashAboutx* m_about = nullptr;
    PanelSplashHelpx* m_help = nullptr;
    PanelSplashOtherx* m_other = nullptr;
    PanelSplashCustx* m_cust = nullptr;
    PanelSplashScanx* m_scan = nullptr;
    PanelSplashAdjustx* m_adjust = nullptr;
    PanelSplashGelRotatex* m_rotate = nullptr;
    PanelSplashStartupx* m_startup = nullptr;
    QTimer* m_timerAbout = nullptr;
    QTimer* m_timerFormClose = nullptr;
    bool m_opened = false;       // Event_Open has run for this showing
    bool m_opening = false;      // Event_Open is still running: input waits for the page
    bool m_messageOpen = false;  // the accuracy message is up: the About page must not close under it
    bool m_closed = false;       // closed, waiting for its deletion: never shown again
    // Once the page has its answer, a late pointer entry, focus or key changes nothing.
    ClosingGate m_gate{this, [this] { return iLocalExit != 0; }};
    static inline QPointer<formSplash> s_instance;
};
