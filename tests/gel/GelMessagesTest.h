// Fixture for the gel message window: boxes and an image size to edit, the window
// opened by page name as its openers do, keys, and the wait for the deferred close.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/formGelMessages.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

// Sets up the global state the gel message window reads, opens the window by page name and waits
// for its delayed close. SetUp fills those globals with usable values, so a test changes just what
// its case is about. open() passes its arguments through globals; openShown() goes on to make the
// window active, which gives key() a focused control to send to. TearDown deletes a window that a
// test leaves behind.
class GelMessagesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        modGeneral::iStartup = 1;
        modGeneral::iImageWidth = 500;
        modGeneral::iImageHeight = 400;
        modSettingsGel::iGelScanMode = 1;
        modSettingsGel::iGelSequenceMode = 1;
        modSettingsGel::iGelLaneWidthMode = 1;
        modGel::cGelModeText1 = QStringLiteral("Lane");
        modGel::cGelModeText2 = QStringLiteral("Lanes");
        modGel::iGelDrawMethod = 1;
        modGel::iGelProgressFlag = 0;
        // Three lanes: 100..110 x 20..80, 200..230 x 30..90, 300..320 x 40..100.
        box(1, 100, 20, 110, 80);
        box(2, 200, 30, 230, 90);
        box(3, 300, 40, 320, 100);
        // Boxes count from 1, so this is also the highest box number; 4 is the first one the pages
        // refuse.
        modGel::iGelNum = 3;
        // The peak-find settings as the gel window's first reset leaves them.
        modGel::iGelAutoFindMode = 5;
        modGel::sGelAutoFindThresh = 0.022f;
        modGel::iGelAutoFindPeakWidth = 15;
    }
    void TearDown() override
    {
        if (formGelMessages::exists()) {
            formGelMessages* w = formGelMessages::instance();
            // A close may still be pending, so its timer is stopped before the window is deleted
            // directly.
            w->TimerFormClose()->stop();
            delete w;
        }
        UiTest::TearDown();
    }
    static void box(int i, int l, int t, int r, int b)
    {
        modGel::iGelBoxLeft[i] = l;
        modGel::iGelBoxTop[i] = t;
        modGel::iGelBoxRight[i] = r;
        modGel::iGelBoxBottom[i] = b;
        modGel::cSegName[i] = QString::number(i);
        modGel::bSegName[i] = false;
    }
    static formGelMessages* open(const QString& page, int n = 1, int field = 0)
    {
        // openPage() takes no arguments, so all three globals must be set before the call.
        modMenuVariables::cMessagePage = page;
        modGeneral::iMessageSendFlag1 = n;
        modGeneral::iMessageSendFlag2 = field;
        return formGelMessages::openPage();
    }
    static formGelMessages* openShown(const QString& page, int n = 1, int field = 0)
    {
        formGelMessages* w = open(page, n, field);
        // A page that refuses its name or box number already has its close timer running; waiting
        // for it to become active would be pointless.
        if (!w->TimerFormClose()->isActive()) {
            w->show();
            w->activateWindow();
            EXPECT_TRUE(App::WaitUntil([w] { return w->isActiveWindow(); }, safetynet::kMs))
                << "the page becomes the active window";
        }
        return w;
    }
    static bool waitClosed()
    {
        if (!App::WaitUntil([] { return !formGelMessages::exists(); }, safetynet::kMs))
            return false;
        // Carries out deletions still queued by deleteLater(), so a QPointer to the window is null
        // once this returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    static bool staysOpen()
    {
        App::Delay(20);
        // A close under way shows as a missing window or as a running timer, so both are ruled
        // out.
        return formGelMessages::exists() && !formGelMessages::instance()->TimerFormClose()->isActive();
    }
    // Keys go where the user's keys go: the focused control, else the window.
    static void key(int k)
    {
        formGelMessages* w = formGelMessages::instance();
        QWidget* f = QApplication::focusWidget();
        QWidget* target = f && w->isAncestorOf(f) ? f : static_cast<QWidget*>(w);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        // sendEvent() delivers at once: the key's handler has run when this returns.
        QApplication::sendEvent(target, &press);
    }
    static QString nameOf(const QObject* o) { return o ? o->objectName() : QString(); }
};
