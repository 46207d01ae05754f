// Driver for looking at the gel setup window: shows each page and saves a picture of it.
// Run with --gtest_also_run_disabled_tests under a display; pictures go to $SHOT_DIR or /tmp.
#include <QPixmap>
#include <QThread>

#include "GelSetupTest.h"

TEST_F(GelSetupTest, DISABLED_ShowEachPage)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp")
                                                                : qEnvironmentVariable("SHOT_DIR");
    const bool root = !qEnvironmentVariableIsEmpty("SHOT_PAUSE");
    auto shoot = [&](formGelSetup* w, const QString& name) {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        w->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
        if (root) {  // time for a picture of the whole screen with its frame
            for (int i = 0; i < 30; ++i) {
                QCoreApplication::processEvents();
                QThread::msleep(100);
            }
        }
        delete w;
    };
    shoot(open("GelSetupMode"), QStringLiteral("gelsetup-mode"));
    for (int mode = 1; mode <= 3; ++mode) {
        modSettingsGel::iGelDrawMethodLane = 2;
        modSettingsGel::iGelDrawMethodDotBlot = 2;
        shoot(openOptions(mode), QStringLiteral("gelsetup-options-mode%1").arg(mode));
    }
}
