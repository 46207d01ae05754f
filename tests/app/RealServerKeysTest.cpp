// The keyboard after a return to the main window, on a real X server with a window manager:
// the work window (with its tutorial window on a sample) goes by its menu or its shortcut,
// the main window comes back, and the very first shortcut pressed there, without a click,
// is answered. Keys and menus go through the X server (xdotool), as a user's do. Skipped
// offscreen, without a window manager, or without xdotool.
//
//   Xvfb :58 -screen 0 1280x1024x24 &  DISPLAY=:58 openbox &
//   DISPLAY=:58 QT_QPA_PLATFORM=xcb ./test_app --gtest_filter='*RealServer*'
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <memory>

#include "app/MainWindowFixture.h"
#include "app/XdotoolServer.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "startup/formFloating.h"

namespace {

const QString kSamples = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/");

bool framed(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

// Shown and given the keyboard by the window manager (which it gives only to a window it
// has framed; Qt may learn a re-shown window's frame late).
bool activeOnServer(const QWidget* w, int ms = 10000)
{
    return pumpUntil([w] { return w->isVisible() && xdotool::ActiveWindow() == w->winId(); }, ms);
}

class RealServerKeysTest : public MainWindowTest {
protected:
    QString openFramedMain()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return QStringLiteral("needs a real X server (QT_QPA_PLATFORM=xcb)");
        if (!xdotool::Available())
            return QStringLiteral("needs xdotool");
        main = openMain();
        main->show();
        if (!pumpUntil([this] { return framed(main); }, 3000))
            return QStringLiteral("no window manager frames the windows");
        main->activateWindow();
        if (!activeOnServer(main))
            return QStringLiteral("the window manager gives the main window no focus");
        return {};
    }

    // Once a work window of type W holds the keyboard (its tutorial window standing beside
    // it on a sample), it is left by its menu or its shortcut: while its opening still waits
    // for the user (a sample's background region, its axis points) or from its running loop
    // alike. The steps are taken from a timer, never from a wait of their own, so that the
    // window's opening below them goes on.
    template <class W>
    static void leaveOnceActive(bool byMenu, bool tutorial)
    {
        auto* steps = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        auto stage = std::make_shared<int>(0);
        steps->setInterval(50);
        QObject::connect(steps, &QTimer::timeout, [=] {
            auto done = [=] {
                steps->stop();
                steps->deleteLater();
                delete clock;
            };
            if (clock->elapsed() > 30000) {
                const bool exists = W::exists();
                ADD_FAILURE() << "the work window was never left (stage " << *stage << "): exists " << exists
                              << ", framed " << (exists && framed(W::instance())) << ", window "
                              << (exists ? W::instance()->winId() : 0) << ", active " << xdotool::ActiveWindow()
                              << ", tutorial framed "
                              << (formFloating::exists() && framed(formFloating::instance()));
                if (exists)
                    W::instance()->close();
                done();
                return;
            }
            switch (*stage) {
            case 0:  // shown, holding the keyboard, its tutorial beside it
                // The window manager's word: Qt may learn a re-shown window's frame late.
                if (W::exists() && W::instance()->isVisible() && xdotool::ActiveWindow() == W::instance()->winId()
                    && (!tutorial || (formFloating::exists() && framed(formFloating::instance()))))
                    *stage = 1;
                return;
            case 1:
                // Exit by the menu as a keyboard user opens it: the Exit menu by its mnemonic,
                // its first item by Return (the menu takes the keyboard while it is open).
                xdotool::PressKeys(byMenu ? QStringLiteral("alt+x") : QStringLiteral("ctrl+x"));
                *stage = 2;
                if (!byMenu)
                    done();
                return;
            default:
                if (qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    xdotool::PressKeys(QStringLiteral("Return"));
                    done();
                }
                return;
            }
        });
        steps->start();
    }

    // Back in the main window, one shortcut without a click: answered when the command it
    // stands for asks for an image (the chooser is cancelled, so nothing opens).
    bool firstKeyAnswered(const QString& keys)
    {
        if (!activeOnServer(main)) {
            ADD_FAILURE() << "the window manager never gave the main window the keyboard back";
            return false;
        }
        // A person's hand takes a moment to reach the keys: the toolkit may drop a window it
        // took for active a tenth of a second after the window manager activated it.
        pump(500);
        const int before = script.pending();
        script.openFile(QString());
        script.answer(1, QStringLiteral("No image selected"));
        xdotool::PressKeys(keys);
        const bool answered = pumpUntil([&] { return script.pending() <= before + 1; }, 10000);
        pumpUntil([&] { return script.pending() == before; }, 10000);
        activeOnServer(main);
        return answered;
    }

    formMain* main = nullptr;
};

} // namespace

TEST_F(RealServerKeysTest, TheFirstShortcutAfterEveryReturnIsAnsweredOnARealServer)
{
    if (const QString why = openFramedMain(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    // The tutorial's pages stand as they open; the chooser's cancelled opening says nothing.
    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    // The work windows are shown for real, whenever their opening lets them reach the wait.
    for (const char* window : {"formGel", "formXY", "formGraph"})
        script.standingModal(QString::fromLatin1(window), [](QWidget* w) { ui::qtResponder().modal(w); });

    // Ten returns from the gel window on a sample with its tutorial, five by the menu and
    // five by the shortcut, each followed by Ctrl+A (Analyze Gel Image).
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE("gel return " + std::to_string(round) + (round % 2 ? " by the menu" : " by Ctrl+X"));
        script.openFile(kSamples + QStringLiteral("Demo-gel-segments.jpg"));
        leaveOnceActive<formGel>(round % 2 == 1, true);
        main->mnuMainAnalyzeGelMethod();
        ASSERT_FALSE(formGel::exists() && formGel::instance()->isVisible()) << "the gel window stayed";
        ASSERT_TRUE(firstKeyAnswered(QStringLiteral("ctrl+a"))) << "the first Ctrl+A after the return was lost";
    }
    script.dropStandingModal(QStringLiteral("formGelSetup"));

    // Three returns from the digitizer on the curve sample with its tutorial, then Ctrl+D.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("digitizer return " + std::to_string(round));
        scriptGraphOpening(script, kSamples + QStringLiteral("Demo-curve.tif"));
        leaveOnceActive<formXY>(false, true);
        main->mnuMainDigitizeGraphMethod();
        ASSERT_FALSE(formXY::exists() && formXY::instance()->isVisible()) << "the digitizer stayed";
        ASSERT_TRUE(firstKeyAnswered(QStringLiteral("ctrl+d"))) << "the first Ctrl+D after the return was lost";
    }

    // Three returns from the graph editor, each by Ctrl+X, then Ctrl+D.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("graph editor return " + std::to_string(round));
        fillXYData(20);
        leaveOnceActive<formGraph>(false, false);
        main->mnuMainGraphGraphMethod();
        ASSERT_FALSE(formGraph::exists() && formGraph::instance()->isVisible()) << "the graph editor stayed";
        modGeneral::bSavePrompt = false;  // straight to the chooser
        ASSERT_TRUE(firstKeyAnswered(QStringLiteral("ctrl+d"))) << "the first Ctrl+D after the return was lost";
    }
}
