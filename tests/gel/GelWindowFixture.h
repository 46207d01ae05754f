// Fixture for the gel window: generated gels saved as files, an opening through
// the scripted file chooser, and a driver that acts on the main picture while a
// step of the window waits for the user.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>

#include "app/formInputBox.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/setup/PanelGelSetupModex.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "GelImages.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

class GelWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The setup pages of the opening stand as they open: mode and options as stored.
        script.standingModal(QStringLiteral("formGelSetup"), {});
        modGeneral::iWarningTemp14 = 1;  // the turbo notice already seen in this run
        modSettingsGeneral::iWindowLeft = 40;
        modSettingsGeneral::iWindowTop = 30;
        modSettingsGeneral::iWindowWidth = 800;
        // 109 rows go to the strips below the picture: a picture area of 598 x 525.
        modSettingsGeneral::iWindowHeight = 634;
        modSettingsGel::iGelViewType = 1;
        modSettingsGel::iGelColorMode = 2;
        modSettingsGel::iGelOptical = 1;
        modSettingsGel::iGelHSBRange = 25;
        modSettingsGel::iGelSatCheck = 1;
        modSettingsGel::iGelScanMode = 2;
        modGeneral::cDigMode = QStringLiteral("G");
        modGeneral::cFileType = QStringLiteral("G");
        // The menu flags as the main window's opening leaves them.
        for (int i = 0; i <= 50; ++i)
            modOther::bMenuGel[i] = true;
    }

    void TearDown() override
    {
        if (formGel::exists()) {
            formGel* w = formGel::instance();
            w->iLocalExit = 1;
            w->close();
        }
        waitGone();
        UiTest::TearDown();
    }

    // The gel saved as name (PNG unless the name says otherwise).
    QString save(const QImage& img, const QString& name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }

    // The next setup page (its cSetupPage name) is answered by act on the window, as the
    // user answers it; the pages answered so stand no longer as they open.
    void onSetup(const char* page, std::function<void(formGelSetup*)> act)
    {
        script.dropStandingModal(QStringLiteral("formGelSetup"));
        script.onModal([page, act](QWidget* w) {
            auto* setup = qobject_cast<formGelSetup*>(w);
            ASSERT_TRUE(setup);
            EXPECT_EQ(modMenuVariables::cSetupPage, QString::fromLatin1(page));
            act(setup);
        });
    }

    // Scripts the file chooser and raises the Open event.
    formGel* openOn(const QString& path)
    {
        script.openFile(path);
        return formGel::instance();
    }

    // A 299 x 250 gel shows at twice its size, so picture and image points map exactly.
    formGel* openGel(const QImage& img)
    {
        formGel* w = openOn(save(img, QStringLiteral("gel.png")));
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        // Unshown, the window waits for its first show to start the drawing stage;
        // its menus stand as that start leaves them.
        if (w && !w->isVisible())
            w->GelMenuOn();
        return w;
    }

    bool waitGone(int ms = safetynet::kMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (formGel::exists() && clock.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return !formGel::exists();
    }

public:
    // A 299 x 250 plain light gel.
    static QImage plainGel() { return gelimages::gel(299, 250, QColor(230, 230, 230)); }

    // A box from image (l, t) to (r, b) made as a press and its drag would make it,
    // named name when one is given.
    static void makeBox(formGel* w, int l, int t, int r, int b, const QString& name = {})
    {
        modGeneral::imVX = l;
        modGeneral::imVY = t;
        w->CreateNewSegBox(modGel::iGelNum + 1, 0, 0, 0, 0);
        const int i = modGel::iGelNum;
        modGel::iGelBoxRight[i] = r;
        modGel::iGelBoxBottom[i] = b;
        if (!name.isEmpty()) {
            modGel::cSegName[i] = name;
            modGel::bSegName[i] = true;
        }
        w->DrawSegBox(i);
    }

protected:
    // Presses, drags and releases over an image rectangle of the main picture.
    static void drawRegion(formGel* w, const QRect& image)
    {
        const QPoint a = w->ImageToPicture(image.left(), image.top());
        const QPoint b = w->ImageToPicture(image.right(), image.bottom());
        Canvas* pb = w->PictureBoxGelMain();
        w->PictureBoxGelMain_MouseDown(pb, a.x(), a.y());
        w->PictureBoxGelMain_MouseDrag(pb, b.x(), b.y());
        w->PictureBoxGelMain_MouseUp(pb, b.x(), b.y());
    }
    // A drawing gesture from image point a to b: the pointer arrives, presses, drags and releases.
    static void drawBox(formGel* w, QPoint a, QPoint b)
    {
        Canvas* pb = w->PictureBoxGelMain();
        const QPoint pa = w->ImageToPicture(a.x(), a.y()), pbp = w->ImageToPicture(b.x(), b.y());
        w->PictureBoxGelMain_MouseMove(pb, pa.x(), pa.y());
        w->PictureBoxGelMain_MouseDown(pb, pa.x(), pa.y());
        w->PictureBoxGelMain_MouseDrag(pb, pbp.x(), pbp.y());
        w->PictureBoxGelMain_MouseUp(pb, pbp.x(), pbp.y());
    }
    static void click(formGel* w, int imageX, int imageY)
    {
        const QPoint a = w->ImageToPicture(imageX, imageY);
        Canvas* pb = w->PictureBoxGelMain();
        w->PictureBoxGelMain_MouseDown(pb, a.x(), a.y());
        w->PictureBoxGelMain_MouseUp(pb, a.x(), a.y());
    }

    // The input box answers typed and OK.
    void type(const QString& typed)
    {
        script.onModal([typed](QWidget* page) {
            auto* box = qobject_cast<formInputBox*>(page);
            ASSERT_TRUE(box);
            box->TextBoxInputBox()->setText(typed);
            box->ButtonInputBoxOK()->click();
        });
    }

    // Runs each step once a wait of the window is running (the end code still 0).
    struct WaitDriver {
        std::deque<std::function<void(formGel*)>> steps;
        QTimer timer;
        int ran = 0;
        WaitDriver()
        {
            timer.setInterval(2);
            QObject::connect(&timer, &QTimer::timeout, [this] {
                if (steps.empty() || !formGel::exists() || modGeneral::iKKFlag != 0)
                    return;
                formGel* w = formGel::instance();
                if (!w->bSetBackgroundFlag && !w->bHSBColorDefineFlag && !waitingAnyway)
                    return;
                auto step = std::move(steps.front());
                steps.pop_front();
                ++ran;
                step(w);
            });
            timer.start();
        }
        bool waitingAnyway = false;  // for waits that set no flag of their own
    };

    // Runs Resolve Peaks from its button on the density toolbar; act runs once the overlays
    // wait for a key.
    static bool resolve(formGel* w, const std::function<void(formGel*)>& act)
    {
        bool ran = false;
        QTimer t;
        t.setInterval(2);
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (ran || !formGel::exists() || modGeneral::iKKFlag != 0)
                return;
            formGel* g = formGel::instance();
            if (!g->bDensityResolveFlag || !g->PanelDensityMain()->PictureBoxDensityResolve.isLive(3))
                return;
            ran = true;
            act(g);
        });
        t.start();
        modGeneral::iKKFlag = 5;  // only the wait sets 0
        w->PanelGelToolsDensity()->ButtonDensityResolve_MouseDown(0, 0);
        return ran;
    }

    static QStringList titles(const ScriptedUi& s)
    {
        QStringList out;
        for (const auto& m : s.messages())
            out << m.title;
        return out;
    }

    QTemporaryDir dir;
};
