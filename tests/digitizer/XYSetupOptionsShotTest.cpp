// Driver for looking at the options page: shows each mode and saves a picture of it.
// Run with --gtest_also_run_disabled_tests under a display; pictures go to $SHOT_DIR or /tmp.
#include <QPixmap>

#include "XYSetupOptionsTest.h"

TEST_F(XYSetupOptionsTest, DISABLED_ShowEachMode)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp")
                                                                : qEnvironmentVariable("SHOT_DIR");
    modSettingsXY::iXYColorType = 2;
    modSettingsXY::iXYGridFilter = 4;
    modGeneral::iXYImageColorType = 2;
    for (int mode = 1; mode <= 10; ++mode) {
        formXYSetup* w = open(mode);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        w->grab().save(QStringLiteral("%1/xyoptions-mode%2.png").arg(dir).arg(mode));
        delete w;
    }
    // Returning to the current image: the image groups are locked.
    modGeneral::cDigMode = QStringLiteral("R");
    modSettingsXY::iXYManualMethod = 3;
    formXYSetup* w = open(10);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    w->grab().save(QStringLiteral("%1/xyoptions-return-mode10.png").arg(dir));
}
