// Fixture for the digitizing window: generated graph images, the settings an
// opening needs, and a driver that opens the window through the scripted UI.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "app/formMain.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "support/UiTest.h"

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
        formMain::instance()->setGeometry(40, 30, 800, 600);
        formMain::instance()->show();
    }

    void TearDown() override
    {
        if (formXY::exists()) {
            formXY* w = formXY::instance();
            w->iLocalExit = 1;
            w->close();
            waitGone();
        }
        UiTest::TearDown();
    }

    // A rendered line graph: axes, ticks and a sine curve in black on white.
    QString graphImage(const QString& name, int w = 400, int h = 300)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(30, h - 30, w - 10, h - 30);
        p.drawLine(30, 10, 30, h - 30);
        for (int x = 30; x < w - 10; ++x) {
            const double t = (x - 30.0) / (w - 40.0);
            p.drawPoint(x, static_cast<int>(h / 2 - std::sin(t * 6.28) * (h / 3)));
        }
        p.fillRect(w / 2, h / 2, 1, 1, QColor(10, 200, 30)); // a known colour at the centre
        p.end();
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }

    // Scripts the file chooser and both setup pages, then raises the Open event.
    formXY* openOn(const QString& path, int mode = 1, int modeType = 1)
    {
        modGeneral::cDigMode = QStringLiteral("D");
        script.openFile(path);
        script.onModal([mode, modeType](QWidget*) {
            modSettingsXY::iXYScanModeValue = mode;
            modSettingsXY::iXYScanModeType = modeType;
        });
        script.onModal([](QWidget*) {});
        formXY* w = formXY::instance();
        w->RaiseOpen();
        return w;
    }

    // Lets the event loop run until the window has gone (or the time is up).
    bool waitGone(int ms = 2000)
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
};
