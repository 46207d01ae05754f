// formSplash: keys, presses and links on the pages, the accuracy message, and
// lifting a control above its neighbours.
#include <QScopeGuard>
#include <QWidget>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "startup/formSplash.h"
#include "startup/formSplash_guard.h"

using splash::Action;

// The visible page and the key together choose the action, so the same key can close one page and
// do nothing on another. Before a page is built, ShownPage gives None.
void formSplash::formSplash_KeyDown(const QString& key)
{
    guarded("formSplash_KeyDown", [&] {
        switch (splash::KeyAction(ShownPage(), key)) {
        case Action::StayAndClose:
            // Stored before CloseFormSplash, which reads iStartupChoice again when it folds in the
            // check box; set afterwards, the 3 would miss that step.
            modSettingsGeneral::iStartupChoice = 3;
            CloseFormSplash();
            return;
        case Action::Close:
            CloseFormSplash();
            return;
        // Accuracy and AdjustAndClose are carried out in formSplash_MouseDown; for a key they
        // leave the page open and the globals unchanged.
        case Action::Nothing:
        case Action::Accuracy:
        case Action::AdjustAndClose:
            return;
        }
    });
}

// Takes the position of the press and lets PressAction match it against the visible page.
// StayAndClose belongs to the keys and does nothing here.
void formSplash::formSplash_MouseDown(int x, int y)
{
    guarded("formSplash_MouseDown", [&] {
        switch (splash::PressAction(ShownPage(), QPoint(x, y))) {
        case Action::Accuracy:
            ShowAccuracyInfo();
            return;
        case Action::AdjustAndClose:
            // The answer is written before the close timer is armed, so it is in place by the time
            // the window goes.
            modGeneral::iVariable = 1;
            CloseFormSplash();
            return;
        case Action::Close:
            CloseFormSplash();
            return;
        case Action::Nothing:
        case Action::StayAndClose:
            return;
        }
    });
}

void formSplash::ShowAccuracyInfo()
{
    guarded("ShowAccuracyInfo", [&] {
        // Two carriage returns leave an empty line between the paragraphs.
        const QString cr2 = QString(QChar(13)) + QChar(13);
        modGeneral::cMessage =
            QStringLiteral("The ") + modProductVariables::cProductName
            + QStringLiteral(" programs are general tools for extracting data from images. As with any tool, the "
                             "accuracy of the results depends largely on how the tool is used.")
            + cr2
            + QStringLiteral("The accuracy of digitized data depends not only on the software, but also on the "
                             "conditions of the experiment itself, the quality of the image, and the set-up and "
                             "interaction of the user. Converting image information into digital data also has "
                             "inherent limits, so the accuracy and precision of the data must not be taken for "
                             "granted.")
            + cr2
            + QStringLiteral("We make no representation or warranty on the accuracy of the digitized data or its "
                             "fitness for any particular purpose. Please contact us with any questions about the "
                             "accuracy of your results.");
        // The flag covers just the time the message is up. The scope guard lowers it on every way
        // out, an exception from MsgBox included, so it cannot stay raised.
        m_messageOpen = true;
        const auto reopen = qScopeGuard([this] { m_messageOpen = false; });
        modGeneral::iMessageButton =
            modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QStringLiteral("Accuracy Information"));
    });
}

// Does nothing when either object is null or no widget, or when the control is the one lifted
// last.
void formSplash::myBringToFront(QObject* control, QObject* parent)
{
    auto* c = qobject_cast<QWidget*>(control);
    auto* p = qobject_cast<QWidget*>(parent);
    if (!c || !p || c == ControlFront)
        return;
    // Reparenting hides a widget and moves it to the new parent's corner, so it is done only for a
    // different parent. A caller that moves a control this way has to show it again.
    if (c->parentWidget() != p)
        c->setParent(p);
    c->raise();
    // A QPointer turns null when the control is deleted, so a new control at the same address is
    // not taken for the old one.
    ControlFront = c;
}
