// Round trips from the main window to each work window and back, on a real X server
// with a window manager: the window manager frames a window only once it is mapped,
// so a frame taken for a client area (or a guessed frame) moves or grows windows at
// each hand-over. Three round trips must leave every window where it was and every
// stored bound as it was. Skipped offscreen and on a server without a window manager.
//
//   Xvfb :58 -screen 0 1280x1024x24 &  DISPLAY=:58 openbox &
//   DISPLAY=:58 QT_QPA_PLATFORM=xcb ./test_app --gtest_filter='*RealServer*'
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/ImageGenerators.h"

namespace {

// The client area of a window as the X server has it (xwininfo), empty without xwininfo.
QRect serverGeometry(const QWidget* w)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    if (!p.waitForFinished(3000) || p.exitCode() != 0)
        return {};
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    auto field = [&out](const char* name) {
        const QRegularExpression re(QString::fromLatin1(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(out).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

QRect storedBounds()
{
    using namespace modSettingsGeneral;
    return QRect(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
}

struct Place {
    QRect qt, server, frame;
    // The frame is shown, not compared: Qt learns it late and not always.
    bool operator==(const Place& o) const { return qt == o.qt && server == o.server; }
};

Place placeOf(const QWidget* w) { return {w->geometry(), serverGeometry(w), w->frameGeometry()}; }

std::ostream& operator<<(std::ostream& os, const Place& p)
{
    auto r = [&os](const char* n, const QRect& q) {
        os << n << ' ' << q.x() << ',' << q.y() << ' ' << q.width() << 'x' << q.height() << "  ";
    };
    r("qt", p.qt);
    r("server", p.server);
    r("frame", p.frame);
    return os;
}

class WindowRoundTripTest : public MainWindowTest {
protected:
    // The main window on screen and framed, or a reason to skip.
    QString openFramedMain()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return QStringLiteral("needs a real X server (QT_QPA_PLATFORM=xcb)");
        main = openMain();
        main->show();
        if (!pumpUntil([this] { return main->frameGeometry() != main->geometry(); }, 3000))
            return QStringLiteral("no window manager frames the windows");
        pump(300);
        return {};
    }

    // Shows the work window for real until leave() runs, once it is framed and settled;
    // notes where it stood.
    std::function<void(QWidget*)> visit(std::function<void(QWidget*)> leave, std::vector<Place>& places)
    {
        return [leave, &places](QWidget* w) {
            QTimer::singleShot(0, w, [w, leave, &places] {
                // Framed and settled (a loaded machine's window manager may take its time).
                auto framed = [w] { return w->isVisible() && w->frameGeometry() != w->geometry(); };
                pumpUntil(framed, 5000);
                pump(400);
                pumpUntil(framed, 5000);
                places.push_back(placeOf(w));
                leave(w);
            });
            ui::qtResponder().modal(w);
        };
    }

    // Three round trips through enter(); the main window's place and the stored bounds
    // stay as they were, and the work window opens in the same place each time.
    void threeRoundTrips(const char* name, const std::function<void(std::vector<Place>&)>& enter)
    {
        const Place before = placeOf(main);
        const QRect stored = storedBounds();
        main->SaveRegData();
        const QByteArrayList lines = windowLines();
        std::vector<Place> work;
        for (int round = 1; round <= 3; ++round) {
            enter(work);
            pump(400);
            pumpUntil([this] { return main->frameGeometry() != main->geometry(); }, 5000);
            EXPECT_EQ(placeOf(main), before) << name << " round " << round;
            EXPECT_EQ(storedBounds(), stored) << name << " round " << round;
        }
        ASSERT_EQ(work.size(), 3u) << name;
        EXPECT_EQ(work[1], work[0]) << name << " window, second visit";
        EXPECT_EQ(work[2], work[0]) << name << " window, third visit";
        main->SaveRegData();
        EXPECT_EQ(windowLines(), lines) << name << ": the settings file's window lines";
    }

    // The settings file's lines of the window state and the shared bounds.
    QByteArrayList windowLines() const { return settingsBytes().split('\n').mid(13, 5); }

    formMain* main = nullptr;
};

} // namespace

TEST_F(WindowRoundTripTest, EveryWorkWindowGoesAndComesBackWithoutMovingAWindowOnARealServer)
{
    if (const QString why = openFramedMain(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    // The user has moved and sized the main window: the shared bounds are its own.
    main->setGeometry(210, 140, 820, 640);
    ASSERT_TRUE(pumpUntil([this] { return storedBounds() == QRect(210, 140, 820, 640); }, 3000))
        << "the main window stores the bounds it was given";
    pump(300);

    const WorkImages images;
    ASSERT_TRUE(images.saved);
    const QString& graph = images.graph;
    const QString& gel = images.gel;

    auto openDigitizer = [&](const std::function<void(QWidget*)>& leave, std::vector<Place>& places) {
        script.openFile(graph);
        script.onModal([](QWidget* page) {
            auto* setup = qobject_cast<formXYSetup*>(page);
            ASSERT_TRUE(setup);
            modSettingsXY::iXYScanModeValue = 1;
            modSettingsXY::iXYScanModeType = 1;
            setup->ButtonXYSetupModeOK_ClickMethod();
        });
        script.onModal([](QWidget* page) {
            auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
            ASSERT_TRUE(ok);
            ok->click();
        });
        script.onModal(visit(leave, places));
        main->mnuMainDigitizeGraphMethod();
    };
    threeRoundTrips("digitizer", [&](std::vector<Place>& places) {
        openDigitizer([](QWidget* w) { qobject_cast<formXY*>(w)->CloseFormXY(); }, places);
    });

    // From the digitizer to the graph editor and back, three times in one visit: the
    // digitizer comes back where it stood, the graph editor opens in one place.
    threeRoundTrips("digitizer and graph editor", [&](std::vector<Place>& places) {
        openDigitizer([&](QWidget* w) {
            auto* dig = qobject_cast<formXY*>(w);
            fillXYData(20);
            std::vector<Place> graphPlaces;
            for (int trip = 1; trip <= 3; ++trip) {
                script.onModal(visit([](QWidget* g) { qobject_cast<formGraph*>(g)->_mnuGraphExitToDigitizingScreen_Action(); },
                                     graphPlaces));
                dig->mnuXYExitToGraphingScreenMethod();
                pump(400);
                pumpUntil([dig] { return dig->frameGeometry() != dig->geometry(); }, 5000);
                EXPECT_EQ(placeOf(dig), places.back()) << "digitizer after graph editor trip " << trip;
            }
            ASSERT_EQ(graphPlaces.size(), 3u);
            EXPECT_EQ(graphPlaces[1], graphPlaces[0]);
            EXPECT_EQ(graphPlaces[2], graphPlaces[0]);
            modGeneral::bSavePrompt = false;
            dig->CloseFormXY();
        }, places);
    });


    // The gel setup pages stand as they open: mode and options as stored.
    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    threeRoundTrips("gel", [&](std::vector<Place>& places) {
        script.openFile(gel);
        script.onModal(visit([](QWidget* w) { qobject_cast<formGel*>(w)->CloseFormGel(); }, places));
        main->mnuMainAnalyzeGelMethod();
    });

    fillXYData(20);
    threeRoundTrips("graph editor", [&](std::vector<Place>& places) {
        script.onModal(visit([](QWidget* w) { qobject_cast<formGraph*>(w)->_mnuGraphExitToMainMenu_Action(); }, places));
        main->mnuMainGraphGraphMethod();
    });
}
