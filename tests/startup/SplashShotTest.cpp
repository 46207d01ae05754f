// Driver for looking at the pages: saves a picture of the start-up, About and
// Customer pages. Run with --gtest_also_run_disabled_tests; pictures go to
// $SHOT_DIR or /tmp.
#include <QPixmap>

#include "SplashFixture.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"

TEST_F(SplashTest, DISABLED_SavePictures)
{
    const QString dir = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp")
                                                                : qEnvironmentVariable("SHOT_DIR");
    modGeneral::iStartup = 1;
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ gel");
    modSettingsGeneral::iStartupChoice = 12;
    for (const char* page : {"Startup", "About", "Customer"}) {
        formSplash* w = open(QString::fromLatin1(page));
        App::Delay(50);
        w->grab().save(QStringLiteral("%1/splash-%2.png").arg(dir, QString::fromLatin1(page).toLower()));
        delete w;
    }
}
