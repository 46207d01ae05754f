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

TEST_F(MainWindowTest, TheGraphEditorSleepsWhileNothingHappensOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    formMain* m = openMain();
    m->show();
    setXY(50);
    IdleProbe probe;
    script.onModal([&probe](QWidget* w) {
        auto* g = qobject_cast<formGraph*>(w);
        ASSERT_TRUE(g);
        probe.arm([g] { g->_mnuGraphExitToMainMenu_Action(); });
        ui::qtResponder().modal(w);
    });
    m->mnuMainGraphGraphMethod();
    EXPECT_GE(probe.cpuMs, 0) << "the wait ended before it was measured";
    EXPECT_LE(probe.cpuMs, 30) << "processor time over 3 s of the graph editor waiting";
}

TEST_F(MainWindowTest, TheDigitizerSleepsWhileNothingHappensOnARealServer)
{
    if (!onRealServer())
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    formMain* m = openMain();
    m->show();
    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(400, 300).save(graph));
    script.openFile(graph);
    script.onModal([](QWidget* page) {
        auto* setup = qobject_cast<formXYSetup*>(page);
        ASSERT_TRUE(setup);
        setup->ButtonXYSetupModeOK_ClickMethod();
    });
    script.onModal([](QWidget* page) {
        auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
        ASSERT_TRUE(ok);
        ok->click();
    });
    IdleProbe probe;
    script.onModal([&probe](QWidget* w) {
        auto* d = qobject_cast<formXY*>(w);
        ASSERT_TRUE(d);
        probe.arm([d] { d->CloseFormXY(); });
        ui::qtResponder().modal(w);
    });
    m->mnuMainDigitizeGraphMethod();
    EXPECT_GE(probe.cpuMs, 0) << "the wait ended before it was measured";
    EXPECT_LE(probe.cpuMs, 30) << "processor time over 3 s of the digitizing window waiting";
}
