// Test programs' entry: listing tests needs no display, running them needs the
// one application object.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "app/resetWindowStatics.h"
#include "common/App.h"
#include "common/resetAllGlobals.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    SetWindowStaticsReset(&resetWindowStatics);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen is 800 x 600 unless told otherwise: give it a desktop's size,
    // so windows of the design size fit whole as they do on a user's screen.
    QTemporaryDir screenDir;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screenDir.isValid()) {
        const QString config = screenDir.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly)
            && f.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1600, "height": 1200}]})") > 0) {
            f.close();
            qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
        }
    }
    App app(argc, argv);
    return RUN_ALL_TESTS();
}
