// Idle waits on a real X server: a work window that waits for the user costs next to
// no processor time. Offscreen the platform never wakes on its own, so these run only
// when DISPLAY names a server (QT_QPA_PLATFORM=xcb), and are skipped otherwise.
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/CpuTime.h"
#include "support/ImageGenerators.h"

namespace {

bool onRealServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Processor time over three seconds of a wait left alone, half a second after it began
// (the window has drawn itself by then).
struct IdleProbe {
    double cpuMs = -1;
    void arm(const std::function<void()>& end)
    {
        QTimer::singleShot(500, [this, end] {
            const double cpu0 = cputime::processCpuMs();
            QTimer::singleShot(3000, [this, cpu0, end] {
                cpuMs = cputime::processCpuMs() - cpu0;
                end();
            });
        });
    }
};

void setXY(int n)
{
    modXY::iXYNum = n;
    for (int i = 1; i <= n; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = static_cast<float>(i * i);
    }
}

} // namespace

TEST_F(MainWindowTest, WorkWindowsSleepWhileNothingHappensOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    formMain* m = openMain();
    m->show();
    // Shows the work window for real, leaves it alone and measures; leave() ends the visit.
    auto idle = [this](const char* what, const std::function<void()>& open,
                       const std::function<void(QWidget*)>& leave) {
        IdleProbe probe;
        script.onModal([&probe, leave](QWidget* w) {
            probe.arm([w, leave] { leave(w); });
            ui::qtResponder().modal(w);
        });
        open();
        EXPECT_GE(probe.cpuMs, 0) << what << ": the wait ended before it was measured";
        EXPECT_LE(probe.cpuMs, 30) << what << ": processor time over 3 s of waiting";
    };

    setXY(50);
    idle("graph editor", [m] { m->mnuMainGraphGraphMethod(); },
         [](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); });

    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(400, 300).save(graph));
    scriptGraphOpening(script, graph);
    idle("digitizing window", [m] { m->mnuMainDigitizeGraphMethod(); },
         [](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); });
}
