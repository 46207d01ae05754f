// Fixture for the digitizing window: generated graph images, the settings an
// opening needs, and a driver that opens the window through the scripted UI.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <QTemporaryDir>
#include <QTimer>

#include "app/formMain.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "common/SettingsDefaults.h"
#include "common/modMenuVariables.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/ImageGenerators.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

// The run settings the digitizing runs share: colour and grid filter, left to right
// along the upper side of the line, the first point method and line algorithm.
inline void plainRunSettings()
{
    modSettingsXY::iXYColorType = 1;
    modSettingsXY::iXYGridFilter = 1;
    modSettingsXY::iXYLineDirection = 1;
    modSettingsXY::iXYLineSide = 1;
    modSettingsXY::iXYPointMethod = 1;
    modSettingsXY::iXYLineAlgorithm = 1;
}

// Answers the accept page of a run with answer and closes it.
inline std::function<void(QWidget*)> acceptWith(int answer)
{
    return [answer](QWidget* page) {
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYAccept"));
        modXY::iXYAccept = answer;
        if (auto* m = qobject_cast<formXYMessages*>(page))
            m->CloseFormXYMessages();
    };
}

class FormXYTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        modSettingsGeneral::iWindowLeft = 40;
        modSettingsGeneral::iWindowTop = 30;
        modSettingsGeneral::iWindowWidth = 800;
        modSettingsGeneral::iWindowHeight = 600;
        modSettingsXY::iXYViewType = 1;
        modSettingsXY::iXYCrosshairColor = 12;
        modSettingsXY::iXYColorType = 1;
        modXY::iEraserSizeW = 25;
        modXY::iEraserSizeH = 25;
        modGeneral::iStartup = 1;
        // The main window opens quietly: settings file in a folder of our own,
        // start-up over, start-up page switched off.
        ASSERT_TRUE(QDir(appDir.path()).mkpath(QStringLiteral("Application Data")));
        const QString settings = appDir.path() + QStringLiteral("/Application Data/Settings");
        QFile::remove(settings);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Settings"), settings));
        QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner);
        modSettingsGeneralOperating::ApplicationFolderItemMain = appDir.path();
        modSettingsGeneralOperating::ApplicationFolderItemData = appDir.path() + QStringLiteral("/Application Data");
        modSettingsGeneralOperating::ApplicationFolderItemSettings = settings;
        modSettingsGeneral::iStartupChoice = 13;
        formMain::iMainExit = 0;
        // A fresh main window each time: its opening fills the missing settings.
        if (formMain::exists())
            delete formMain::instance();
        formMain* main = formMain::instance();
        Settings::SetDefaultValues();
        ASSERT_EQ(script.pending(), 0);
        main->setGeometry(40, 30, 800, 600);
        main->show();
        modSettingsGeneral::iWindowLeft = 40;
        modSettingsGeneral::iWindowTop = 30;
        modSettingsGeneral::iWindowWidth = 800;
        modSettingsGeneral::iWindowHeight = 600;
        modSettingsGeneral::iWindowState = 0;
        modSettingsXY::iXYViewType = 1;
        modSettingsXY::iXYCrosshairColor = 12;
        modSettingsXY::iXYColorType = 1;
        modXY::iEraserSizeW = 25;
        modXY::iEraserSizeH = 25;
    }

    void TearDown() override
    {
        if (formXY::exists()) {
            formXY* w = formXY::instance();
            w->iLocalExit = 1;
            w->close();
            waitGone();
        }
        formMain::iMainExit = 1;
        if (formMain::exists())
            delete formMain::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiTest::TearDown();
    }

    // testimages::renderGraph saved as name in the test's folder.
    QString graphImage(const QString& name, int w = 400, int h = 300)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testimages::renderGraph(w, h).save(path));
        return path;
    }

    // Scripts the file chooser and both setup pages, then raises the Open event.
    formXY* openOn(const QString& path, int mode = 1, int modeType = 1)
    {
        modGeneral::cDigMode = QStringLiteral("D");
        script.openFile(path);
        script.onModal(chooseMode(mode, modeType));
        script.onModal(acceptOptions());
        return formXY::instance();
    }

    // The mode page: the mode is chosen and OK pressed.
    static std::function<void(QWidget*)> chooseMode(int mode, int modeType = 1,
                                                    std::function<void()> also = {})
    {
        return [mode, modeType, also](QWidget* page) {
            auto* setup = qobject_cast<formXYSetup*>(page);
            ASSERT_TRUE(setup);
            EXPECT_EQ(modMenuVariables::cSetupPage, QStringLiteral("XYSetupMode"));
            modSettingsXY::iXYScanModeValue = mode;
            modSettingsXY::iXYScanModeType = modeType;
            if (also)
                also();
            setup->ButtonXYSetupModeOK_ClickMethod();
        };
    }
    // The options page: OK as it stands.
    static std::function<void(QWidget*)> acceptOptions()
    {
        return [](QWidget* page) {
            EXPECT_EQ(modMenuVariables::cSetupPage, QStringLiteral("XYSetupOptions"));
            auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
            ASSERT_TRUE(ok);
            ok->click();
        };
    }

    // Lets the event loop run until the window has gone (or the time is up).
    bool waitGone(int ms = safetynet::kMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (formXY::exists() && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // Deletions posted from inside an event wait for an explicit request at this level.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !formXY::exists();
    }

    static void pump(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QTemporaryDir dir;
    QTemporaryDir appDir;
};
