// Every wait sleeps in the event loop: half a second of waiting costs the
// process next to no processor time, and the wait still ends on its condition.
#include <QTimer>
#include <QWidget>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "support/CpuTime.h"
#include "app/MainWindowFixture.h"
#include "support/SafetyNet.h"

namespace {

// A sleeping wait of ~500 ms wakes only for what it waits for: a few milliseconds of
// processor time at most (a spinning one costs all of it, a polling one a good part).
void expectIdle(const cputime::Share& s, const char* what)
{
    EXPECT_GE(s.wallMs, 450) << what << ": ended early";
    EXPECT_LT(s.cpuMs, 0.02 * s.wallMs) << what << ": " << s.cpuMs << " ms of processor time in " << s.wallMs
                                        << " ms";
}

} // namespace

TEST_F(MainWindowTest, EveryWaitSleepsUntilItsConditionHolds)
{
    formMain* m = openMain();
    expectIdle(cputime::during([] { App::Delay(500); }), "Delay");

    bool flag = false;
    QTimer::singleShot(500, [&] { flag = true; });
    bool result = false;
    expectIdle(cputime::during([&] { result = App::WaitUntil([&] { return flag; }, safetynet::kMs); }), "WaitUntil");
    EXPECT_TRUE(result) << "the condition ended the wait, not the time limit";
    EXPECT_FALSE(App::WaitUntil([] { return false; }, 20)) << "the time limit ends a wait that never comes true";

    expectIdle(cputime::during([m] { m->MyDelay(500); }), "MyDelay");

    // Minimised until it is restored; the shared state of the last window event is not
    // what the wait watches.
    m->show();
    m->showMinimized();
    modSettingsGeneral::iWindowState = 0;
    QTimer::singleShot(500, m, [m] { m->showNormal(); });
    expectIdle(cputime::during([m] { m->TestFormSize(); }), "TestFormSize");
    EXPECT_FALSE(m->isMinimized());

    // A page that is a plain widget, shown modally by the Qt responder until it hides.
    QWidget page;
    page.resize(200, 100);
    QTimer::singleShot(500, &page, [&page] { page.hide(); });
    expectIdle(cputime::during([&page] { ui::qtResponder().modal(&page); }), "modal page");
    EXPECT_FALSE(page.isVisible());
}

TEST_F(MainWindowTest, AWaitWhoseConditionHoldsSleepsWhileAPageNestedInItWaits)
{
    openMain();
    // A paused run's wait ends when the pause is lifted; lifting it opens a page (Add mode,
    // the graph editor) that waits in turn. Until the page closes, the outer wait cannot
    // return, and it must not wake the thread again and again meanwhile.
    bool paused = true;
    QWidget page;
    page.resize(200, 100);
    cputime::Share inner;
    QTimer::singleShot(0, [&] {
        paused = false;
        QTimer::singleShot(500, &page, [&page] { page.hide(); });
        inner = cputime::during([&page] { ui::qtResponder().modal(&page); });
    });
    EXPECT_TRUE(App::WaitUntil([&] { return !paused; }, safetynet::kMs));
    expectIdle(inner, "a page waiting inside a wait whose condition holds");
}

TEST_F(MainWindowTest, ANestedWaitMovesTheStartOfTheDelayAroundIt)
{
    formMain* m = openMain();
    // 150 ms into a 200 ms delay, an inner timed step restarts the shared clock.
    QTimer::singleShot(150, [] { modGeneral::dTimeValue = App::Microseconds(); });
    QElapsedTimer t;
    t.start();
    m->MyDelay(200);
    EXPECT_GE(t.elapsed(), 340);
}
