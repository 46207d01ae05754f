// Where the program's windows and dialogs stand on a real X server with a window manager:
// wholly on screen, over the window that asked for them, at the same place each time,
// and a name typed as soon as a file dialog shows is kept. Skipped offscreen.
//
//   Xvfb :58 -screen 0 1280x1024x24 &  DISPLAY=:58 openbox &
//   DISPLAY=:58 QT_QPA_PLATFORM=xcb ./test_app --gtest_filter='*RealServer*'
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPrintDialog>
#include <QScreen>
#include <QTimer>

#include "app/MainWindowFixture.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "support/ImageGenerators.h"
#include "files/GelResultsTable.h"

namespace {

bool framed(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

// Shown, framed by the window manager and settled.
void settle(const QWidget* w)
{
    pumpUntil([w] { return framed(w); }, 5000);
    pump(300);
    pumpUntil([w] { return framed(w); }, 5000);
}

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

class RealServerDialogsTest : public MainWindowTest {
protected:
    // A framed owner window on screen, or a reason to skip.
    QString showOwner(const QRect& client)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return QStringLiteral("needs a real X server (QT_QPA_PLATFORM=xcb)");
        owner.setWindowTitle(QStringLiteral("Owner"));
        owner.setGeometry(client);
        owner.show();
        if (!pumpUntil([this] { return framed(&owner); }, 3000))
            return QStringLiteral("no window manager frames the windows");
        pump(300);
        return {};
    }
    // A dialog stands wholly on screen with its centre over the owner's client area.
    void expectOverOwner(const QWidget* dlg, const char* what) const
    {
        const QRect frame = dlg->frameGeometry();
        EXPECT_TRUE(screenArea().contains(frame)) << what << " at " << text(frame);
        EXPECT_TRUE(owner.geometry().contains(frame.center()))
            << what << " at " << text(frame) << ", owner at " << text(owner.geometry());
    }

    QWidget owner;
};

} // namespace

TEST_F(RealServerDialogsTest, GelSaveAndPrintDialogsStandOverTheGelWindowOnARealServer)
{
    if (const QString why = showOwner(QRect(420, 260, 800, 600)); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    modGel::iGelNum = 3;
    for (int i = 1; i <= 3; ++i)
        modGel::cSegName[i] = QStringLiteral("Lane %1").arg(i);
    modGeneral::cDataType = QStringLiteral("Gel");

    for (const char* page : {"SaveGel", "PrintGel"}) {
        SCOPED_TRACE(page);
        modMenuVariables::cSavePage = QString::fromLatin1(page);
        QRect saveWindow, saveWindowDuringDialog;
        bool saveWindowShownDuringDialog = false;
        auto atDialog = [&](QWidget* dlg) {
            settle(dlg);
            expectOverOwner(dlg, "the dialog");
            auto* f = formSave::instance();
            saveWindowShownDuringDialog = f->isVisible();
            saveWindowDuringDialog = f->frameGeometry();
        };
        script.onModal([&](QWidget* w) {
            QTimer::singleShot(0, w, [&, w] {
                settle(w);
                saveWindow = w->frameGeometry();
                auto* f = qobject_cast<formSave*>(w);
                if (QByteArray(page) == "SaveGel") {
                    script.saveFileInDialog(dir.filePath(QStringLiteral("gel")), 1, atDialog);
                } else {
                    // The print dialog, looked at and cancelled.
                    QTimer::singleShot(0, [&] {
                        pumpUntil([] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); },
                                  5000);
                        auto* dlg = QApplication::activeModalWidget();
                        ASSERT_TRUE(qobject_cast<QPrintDialog*>(dlg)) << "no print dialog";
                        atDialog(dlg);
                        dlg->close();
                    });
                }
                f->ButtonViewGelCopy()->click();
            });
            ui::qtResponder().modal(w);
        });
        if (QByteArray(page) == "PrintGel")
            script.printInDialog();
        modGlobalMethods::ShowModalCentered(formSave::instance(), &owner);
        EXPECT_TRUE(screenArea().contains(saveWindow)) << "the save window at " << text(saveWindow);
        if (saveWindowShownDuringDialog)
            EXPECT_TRUE(screenArea().contains(saveWindowDuringDialog))
                << "the save window behind the dialog at " << text(saveWindowDuringDialog);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("gel.csv"))));
}

TEST_F(RealServerDialogsTest, OpeningAGraphShowsItsDialogAndPagesAtOnePlaceEachTripOnARealServer)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    formMain* m = openMain();
    m->show();
    if (!pumpUntil([m] { return framed(m); }, 3000))
        GTEST_SKIP() << "no window manager frames the windows";
    m->setGeometry(210, 140, 820, 640);
    pump(400);

    QTemporaryDir images;
    const QString graph = images.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph(400, 300).save(graph));

    // Each trip: the file dialog, the mode page and the options page as they stood.
    struct Trip { QRect dialog, mode, options, digitizer; };
    std::vector<Trip> trips;
    auto page = [&](QRect Trip::*slot, std::function<void(QWidget*)> ok) {
        return [&trips, slot, ok](QWidget* w) {
            QTimer::singleShot(0, w, [&trips, slot, ok, w] {
                settle(w);
                trips.back().*slot = w->frameGeometry();
                ok(w);
            });
            ui::qtResponder().modal(w);
        };
    };
    for (int trip = 1; trip <= 3; ++trip) {
        trips.push_back({});
        script.openFileInDialog(graph, [&trips](QWidget* dlg) {
            settle(dlg);
            trips.back().dialog = dlg->frameGeometry();
        });
        script.onModal([&](QWidget* w) {
            // The mode page: the scan mode chosen, then OK.
            modSettingsXY::iXYScanModeValue = 1;
            modSettingsXY::iXYScanModeType = 1;
            page(&Trip::mode, [](QWidget* p) { qobject_cast<formXYSetup*>(p)->ButtonXYSetupModeOK_ClickMethod(); })(w);
        });
        script.onModal(page(&Trip::options, [](QWidget* p) {
            auto* ok = p->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
            ASSERT_TRUE(ok);
            ok->click();
        }));
        script.onModal([&trips](QWidget* w) {
            QTimer::singleShot(0, w, [&trips, w] {
                settle(w);
                trips.back().digitizer = w->geometry();
                qobject_cast<formXY*>(w)->CloseFormXY();
            });
            ui::qtResponder().modal(w);
        });
        m->mnuMainDigitizeGraphMethod();
        pump(400);
    }
    ASSERT_EQ(trips.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const Trip& t = trips[k];
        SCOPED_TRACE("trip " + std::to_string(k + 1));
        for (const QRect& r : {t.dialog, t.mode, t.options}) {
            EXPECT_TRUE(screenArea().contains(r)) << text(r);
            EXPECT_TRUE(t.digitizer.contains(r.center())) << text(r) << " over " << text(t.digitizer);
        }
        EXPECT_EQ(text(t.dialog), text(trips[0].dialog)) << "the file dialog";
        EXPECT_EQ(text(t.mode), text(trips[0].mode)) << "the mode page";
        EXPECT_EQ(text(t.options), text(trips[0].options)) << "the options page";
    }
}

TEST_F(RealServerDialogsTest, ANameTypedAsSoonAsTheFileDialogShowsIsKeptOnARealServer)
{
    if (const QString why = showOwner(QRect(300, 200, 800, 600)); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
        GTEST_SKIP() << "needs xdotool";
    owner.activateWindow();
    pump(200);
    // A folder that takes the dialog a moment to list.
    for (int i = 0; i < 300; ++i) {
        QFile f(dir.filePath(QStringLiteral("run%1.txt").arg(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case { int delayMs; bool save; };
    const Case cases[] = {{0, true}, {100, true}, {300, true}, {700, true},
                          {0, false}, {100, false}, {300, false}, {700, false}};
    for (const auto [delayMs, save] : cases) {
        SCOPED_TRACE("typed " + std::to_string(delayMs) + " ms after the dialog showed");
        QString field;
        QTimer::singleShot(0, [&, delayMs = delayMs] {
            pumpUntil([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 5000);
            auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            // The user types at the keyboard, wherever the focus is by then.
            pump(delayMs);
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                               QStringLiteral("results")});
            pump(1500);
            auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            field = edit ? edit->text() : QStringLiteral("<no field>");
            dlg->reject();
        });
        if (save)
            ui::qtResponder().saveFileWithPrompt(QStringLiteral("Save gel Data"), QStringLiteral("Save File As"),
                                                 dir.path(), QStringLiteral("Text File [Tab Delimited] (*.txt)"));
        else
            ui::qtResponder().openFileWithPrompt(QStringLiteral("Open Image File to Digitize"),
                                                 QStringLiteral("Select Image File to Load"), dir.path(),
                                                 QStringLiteral("All Files (*.txt)"));
        EXPECT_EQ(field, QStringLiteral("results")) << (save ? "save" : "open");
    }
}
