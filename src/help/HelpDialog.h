// The frame both help windows share: a page area under a shared topic menubar,
// the single-shot close timer that is the only way out, Esc and Return, and the
// guard that reports a failed routine under the window's own name.
#pragma once

#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "common/CheckedConversions.h"
#include "common/modGlobalMethods.h"
#include "widgets/ClosingGate.h"

class QAction;
class MenuTree;

class HelpDialog : public QDialog, public CheckedConversions {
    Q_OBJECT
public:
    int iLocalExit = 0;

    // The close timer, found by name; a missing one is a nil object.
    QTimer* TimerFormClose() const;
    // Starts the single-shot close timer; its action closes the window.
    void StartCloseTimer();
    void TimerFormClose_Action();
    // Esc (27) and Return (13) start the close timer and count as handled.
    bool Event_KeyDown(const QString& key);

    // The menubar shown now (the shared tree), and its display bar.
    MenuTree* CurrentMenuBar() const { return m_menuBar; }
    QMenuBar* DisplayBar() const { return m_bar; }
    // The size of the page area below the menubar.
    QSize ContentSize() const;

    // Runs body; an exception is reported under "<window>: <routine>" and Cancel
    // starts the close timer.
    template <class F> void guarded(const char* routine, F&& body);

protected:
    HelpDialog(const char* windowName, QWidget* parent);
    // The area the pages live in, below the menubar.
    QWidget* Content() const { return m_content; }
    // Shows tree as this window's menubar; the empty bar takes no strip.
    void InstallBar(MenuTree* tree);
    // Gives the page area that size; the window grows by the menubar's height.
    void FitToContent(int width, int height);
    // The entry of that name in the menubar shown now.
    QAction* Entry(const char* name) const;

    // A window that is not on screen has had its opening used up (closed, or
    // never shown by its caller): the next request gets a fresh one.
    template <class T> static T* Fresh(QPointer<T>& slot);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    const char* m_windowName;
    QWidget* m_content = nullptr;
    MenuTree* m_menuBar = nullptr;
    QPointer<QMenuBar> m_bar;
    bool m_closing = false;
    QTimer* m_closeTimer = nullptr;
    // Once the window is on its way out, a late key or press opens nothing over it.
    ClosingGate m_gate{this, [this] { return m_closing || (m_closeTimer && m_closeTimer->isActive()); }};
};

template <class F> void HelpDialog::guarded(const char* routine, F&& body)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    QPointer<HelpDialog> self(this);
    options.onCancel = [self] {
        if (self)
            self->StartCloseTimer();
    };
    modGlobalMethods::guard(QLatin1String(m_windowName) + QStringLiteral(": ") + QLatin1String(routine), body,
                            options);
}

template <class T> T* HelpDialog::Fresh(QPointer<T>& slot)
{
    if (slot && !slot->isVisible()) {
        slot->hide();
        slot->deleteLater();
        slot.clear();
    }
    if (!slot)
        slot = new T();
    return slot;
}
