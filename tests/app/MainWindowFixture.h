// Fixture for the main window: a private application folder holding a copy of
// the shipped settings file, and clean-up of every window a test opened.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include "common/App.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/SettingsFile.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "digitizer/formXY.h"
#include "files/formSave.h"
#include "gel/formGel.h"
#include "graph/formGraph.h"
#include "startup/formSplash.h"
#include "support/ImageGenerators.h"
#include "support/UiTest.h"

// Scripts the opening of a graph image: the chooser answers with path and both setup
// pages are accepted as they stand.
inline void scriptGraphOpening(ScriptedUi& script, const QString& path)
{
    script.openFile(path);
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
}

// A data set of n points (i, i²), as a digitizing leaves one for the graph editor.
inline void fillXYData(int n)
{
    modXY::iXYNum = n;
    for (int i = 1; i <= n; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = static_cast<float>(i * i);
    }
}

// A rendered graph and a plain gel, the images the work windows open in these tests.
struct WorkImages {
    WorkImages()
    {
        QImage gelImage(299, 250, QImage::Format_RGB32);
        gelImage.fill(QColor(230, 230, 230));
        saved = testimages::renderGraph(400, 300).save(graph) && gelImage.save(gel);
    }
    QTemporaryDir dir;
    const QString graph = dir.filePath(QStringLiteral("graph.png"));
    const QString gel = dir.filePath(QStringLiteral("gel.png"));
    bool saved = false;
};

// Lets a real server's events run for ms, waiting rather than spinning.
inline void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until ready() holds or ms pass.
inline bool pumpUntil(const std::function<bool()>& ready, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < ms)
        pump(20);
    return ready();
}

class MainWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Settings::Reset();
        App::ClearQuitRequest();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Application Data")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Settings"), settingsPath()));
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        pointAtFolder();
    }

    void TearDown() override
    {
        closeAll();
        UiTest::TearDown();
    }

    QString settingsPath() const { return dir.path() + QStringLiteral("/Application Data/Settings"); }

    QByteArray settingsBytes() const
    {
        QFile f(settingsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void pointAtFolder()
    {
        using namespace modSettingsGeneralOperating;
        ApplicationFolderItemMain = dir.path();
        ApplicationFolderItemData = dir.path() + QStringLiteral("/Application Data");
        ApplicationFolderItemSettings = settingsPath();
    }

    // Scripts the About page and a start-up page on which the user stays.
    void expectAboutAndStay()
    {
        script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("About")); });
        script.onModal([](QWidget* page) {
            EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("Startup"));
            pressStartupChoice(page, 3);
        });
    }

    // Presses choice button k (1 gel, 2 digitize, 3 stay) of the start-up page:
    // a choice is taken on the press.
    static void pressStartupChoice(QWidget* page, int k)
    {
        QWidget* button = page->findChild<QWidget*>(QStringLiteral("ButtonSplashStartup%1").arg(k));
        ASSERT_TRUE(button);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &press);
    }

    // A normal first start in which the user stays in the main window.
    formMain* openMain()
    {
        expectAboutAndStay();
        return formMain::instance();
    }

    // Every window of a test goes, whatever its state.
    static void closeAll()
    {
        formMain::iMainExit = 1;
        if (formMain::exists())
            delete formMain::instance();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<formSplash*>(w) || qobject_cast<formSave*>(w) || qobject_cast<formGel*>(w)
                || qobject_cast<formGraph*>(w) || qobject_cast<formXY*>(w) || qobject_cast<formInputBox*>(w))
                delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A later start of the program: globals back to process start, same folder.
    formMain* restart()
    {
        closeAll();
        resetAllGlobals();
        Settings::Reset();
        App::ClearQuitRequest();
        pointAtFolder();
        return formMain::instance();
    }

    QTemporaryDir dir;
};
