// PanelXYAcceptx: the accept page.
#include "digitizer/messages/PanelXYAcceptx.h"

#include <QKeyEvent>

#include "common/modXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

// Offers three rows of a picture button and a caption, and keeps the current choice as a number
// from 1 to 3 in modXY::iXYAccept. Button and caption of a row lead to the same handlers. Hovering
// moves the focus to the row's button, and focus, by mouse or by Tab, updates the choice. A click
// or Return then closes the message window with the choice left in place for other code to read,
// while Esc first sets it to 1. The handlers run inside guarded, which ties errors to this window.
PanelXYAcceptx::PanelXYAcceptx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 395, 435);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    static const char* const buttonNames[3] = {"ButtonXYAccept1", "ButtonXYAccept2", "ButtonXYAccept3"};
    static const char* const labelNames[3] = {"LabelXYAccept1", "LabelXYAccept2", "LabelXYAccept3"};
    const int buttonTops[3] = {11, 156, 300};
    const int labelTops[3] = {57, 202, 346};
    const QPixmap pictures[3] = {Pictures::btnXYAccept1(), Pictures::btnXYAccept2(), Pictures::btnXYAccept3()};
    const QString design[3] = {
        QStringLiteral("Accept These 99999 Data Points") + QChar(13) + QStringLiteral("and Return to Digitizing Screen..."),
        QStringLiteral("Accept These 99999 Data Points") + QChar(13) + QStringLiteral("and Go To Graphing Screen..."),
        QStringLiteral("Do Not Accept These 99999 Data Points") + QChar(13)
            + QStringLiteral("and Return to Digitizing Screen...")};
    for (int i = 0; i < 3; ++i) {
        const int k = i + 1;
        m_buttons[i] = place<MsgPictureButton>(this, buttonNames[i], 10, buttonTops[i], 125, 125);
        m_buttons[i]->setBackdrop(pictures[i]);
        m_buttons[i]->onMouseDown = [this, k](int, int) {
            // Starts as true so that the press still counts as taken if the guard stops the
            // handler before it returns a value.
            bool taken = true;
            guarded("ButtonXYAccept_MouseDown", [&] { taken = Accept_MouseDown(k); });
            return taken;
        };
        m_buttons[i]->onMouseEnter = [this, k] { guarded("ButtonXYAccept_MouseEnter", [&] { Accept_MouseEnter(k); }); };
        m_buttons[i]->onGotFocus = [this, k] { guarded("ButtonXYAccept_GotFocus", [&] { Accept_GotFocus(k); }); };
    }
    for (int i = 0; i < 3; ++i) {
        const int k = i + 1;
        m_labels[i] = label(this, labelNames[i], design[i], 145, labelTops[i], 247, 50, 12);
        setTextColor(m_labels[i], Qt::black);
        m_labels[i]->onMouseDown = [this, k] {
            bool taken = true;
            guarded("LabelXYAccept_MouseDown", [&] { taken = Accept_MouseDown(k); });
            return taken;
        };
        m_labels[i]->onMouseEnter = [this, k] { guarded("LabelXYAccept_MouseEnter", [&] { Accept_MouseEnter(k); }); };
    }
    // Only the buttons are chained, so Tab walks through the choices and each stop updates
    // iXYAccept through the focus handler.
    setTabOrder(m_buttons[0], m_buttons[1]);
    setTabOrder(m_buttons[1], m_buttons[2]);
}

bool PanelXYAcceptx::Accept_MouseDown(int k)
{
    // Stored before the window closes, so the choice is already there for code that goes on once
    // it is gone.
    modXY::iXYAccept = k;
    formXYMessages::CloseWindowOf(this);
    return true;
}

void PanelXYAcceptx::Accept_MouseEnter(int k)
{
    m_buttons[k - 1]->setFocus(Qt::MouseFocusReason);
    // Written here too, because a button that already has the focus raises no new focus event.
    modXY::iXYAccept = k;
}

void PanelXYAcceptx::Accept_GotFocus(int k) { modXY::iXYAccept = k; }

// Only the first character counts, and an empty key becomes code 0 and is not handled. Return
// keeps the choice last set by hover or focus; Esc overrides it with 1.
bool PanelXYAcceptx::Event_KeyDown(const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code == 27) {
        modXY::iXYAccept = 1;
        formXYMessages::CloseWindowOf(this);
        return true;
    }
    if (code == 13) {
        formXYMessages::CloseWindowOf(this);
        return true;
    }
    return false;
}

void PanelXYAcceptx::keyPressEvent(QKeyEvent* e)
{
    // Esc, Return and the keypad's Enter are turned into the characters 27 and 13 that
    // Event_KeyDown tests, without relying on the event's text. Keys it does not handle go on to
    // QWidget.
    QString key = e->text();
    if (e->key() == Qt::Key_Escape)
        key = QString(QChar(27));
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = QString(QChar(13));
    bool handled = false;
    guarded("PanelXYAccept_KeyDown", [&] { handled = Event_KeyDown(key); });
    if (handled)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}
