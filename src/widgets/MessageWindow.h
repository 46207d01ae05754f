// The frame every message window shares: a movable modal page window with no close
// box, fixed to the size of the page it shows; the page's default and cancel buttons;
// Esc and a close from the window system pressing that cancel button; and the close
// that finishes a page which has answered.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "widgets/ClosingGate.h"

class QLabel;
class QTimer;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    // 0 while the page is open; 1 once it has answered and asked the window to close
    // (the window's conversions then fail silently).
    int iLocalExit = 0;

    // The buttons that Return and Esc press on the page shown (null: none).
    QPushButton* defaultButton() const { return m_defaultButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

    // Esc, or a close from the window system: presses the page's cancel button, if any.
    void reject() override;

    // A design note by name (hidden page name and size labels of the layout).
    QLabel* DesignLabel(const char* name) const;

protected:
    explicit MessageWindow(QWidget* parent = nullptr);
    // The design state: page window flags, modal, not resizable, the pages' font,
    // 800 x 600 and no title.
    void applyDesignFrame();
    // The page's first steps: the panel sized, the window sized to it, the panel at (0, 0).
    void frame(QWidget* panel, int width, int height);
    void setButtons(QPushButton* def, QPushButton* cancel);
    // A design note at (left, top): the page's name over its size, grey and hidden.
    QLabel* designNote(const char* name, const char* page, const char* size, int left, int top, int width);
    // The close timer: one tick 1 ms after it starts, which runs tick.
    QTimer* makeCloseTimer(std::function<void()> tick);
    // The page has answered: the window closes now (the close timer's tick).
    void closeAnswered();
    // The window is done with, whether or not it has closed yet.
    void markClosed() { m_closed = true; }
    bool closed() const { return m_closed; }
    // Esc or a close from the window system on a page without a cancel button: ignored
    // unless a window knows better.
    virtual void noCancelButton() {}

private:
    bool m_closed = false;
    QPointer<QPushButton> m_defaultButton, m_cancelButton;
    // Once the page has answered, a Return or a press read before the close timer runs
    // answers nothing more: the default button would still answer a cancelled page.
    ClosingGate m_gate{this, [this] { return iLocalExit != 0 || m_closed; }};
};
