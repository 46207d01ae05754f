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
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <iostream>
#include <memory>

#include "app/MainWindowFixture.h"
#include "app/XdotoolServer.h"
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
#include "startup/formFloating.h"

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
    // The owner active, the keyboard typed on through the X server; or a reason to skip.
    QString showOwnerForTyping()
    {
        if (QString why = showOwner(QRect(300, 200, 800, 600)); !why.isEmpty())
            return why;
        if (!xdotool::Available())
            return QStringLiteral("needs xdotool");
        owner.activateWindow();
        pump(200);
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
    if (const QString why = showOwnerForTyping(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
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

namespace {

// Runs once when the window is first exposed (at once when it already is).
class OnExposed final : public QObject {
public:
    OnExposed(QWindow* window, std::function<void()> run) : QObject(window), run_(std::move(run))
    {
        if (window->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        else
            window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    void fire()
    {
        if (!run_)
            return;
        auto run = std::move(run_);
        run_ = nullptr;
        run();
    }
    std::function<void()> run_;
};

// The user's hands at the X server's keyboard the moment the file dialog is on screen: all
// of the name field selected, path typed, Return. The keys go wherever the server's focus is
// then while the program runs on. got: the file the dialog gave, or what its field held when
// it was still open well after the last key.
// Runs act on the modal dialog of type D once it shows, looking for it every 20 ms without
// holding up the event loop.
template <class D>
void whenModalShows(std::function<void(D*)> act, int tries = 250)
{
    auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
    if (dlg && dlg->isVisible())
        act(dlg);
    else if (tries > 0)
        QTimer::singleShot(20, [act, tries] { whenModalShows<D>(act, tries - 1); });
    else
        ADD_FAILURE() << "the dialog never showed";
}

// Runs the xdotool commands one after another without holding up the event loop, then done.
void xdotoolInTurn(std::shared_ptr<std::deque<QStringList>> commands, std::function<void()> done)
{
    if (commands->empty()) {
        done();
        return;
    }
    auto* run = new QProcess;
    QObject::connect(run, &QProcess::finished, run, [run, commands, done] {
        run->deleteLater();
        xdotoolInTurn(commands, done);
    });
    run->start(QStringLiteral("xdotool"), commands->front());
    commands->pop_front();
}

// stealer: a window the dialog blocks that the window manager activates first, as it does
// a window shown or brought back just before whose activation was still on its way.
void typeAtOnce(QWidget* w, const QString& path, QString* got, const QWidget* stealer = nullptr)
{
    auto* dlg = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dlg && dlg->windowHandle());
    *got = QStringLiteral("<no file>");
    QObject::connect(dlg, &QFileDialog::fileSelected, dlg, [got](const QString& file) { *got = file; });
    QPointer<QFileDialog> guard(dlg);
    const WId stolenBy = stealer ? stealer->winId() : 0;
    new OnExposed(dlg->windowHandle(), [guard, path, got, stolenBy] {
        auto keys = std::make_shared<std::deque<QStringList>>(std::deque<QStringList>{
            {QStringLiteral("key"), QStringLiteral("ctrl+a")},
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path},
            {QStringLiteral("key"), QStringLiteral("Return")}});
        if (stolenBy)
            keys->push_front({QStringLiteral("windowfocus"), QString::number(stolenBy)});
        xdotoolInTurn(keys, [guard, got] {
            if (!guard)
                return;
            QTimer::singleShot(2000, guard, [guard, got] {
                auto* field = guard->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                *got = QStringLiteral("<left open, the field holding \"%1\">").arg(field ? field->text() : QString());
                guard->reject();
            });
        });
    });
}

} // namespace

TEST_F(RealServerDialogsTest, ANameTypedAtOnceIsKeptFromEveryStateThatOpensAFileDialogOnARealServer)
{
    if (const QString why = showOwnerForTyping(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const QString points = dir.filePath(QStringLiteral("points.txt"));
    {
        QFile f(points);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\t2\r\n3\t4\r\n");
    }
    // The save window shown for real, its list pages' Save pressed once it has settled.
    script.standingModal(QStringLiteral("formSave"), [](QWidget* w) {
        auto* f = qobject_cast<formSave*>(w);
        QTimer::singleShot(0, w, [f] {
            const QString page = modMenuVariables::cSavePage;
            if (page != QLatin1String("SaveGel") && page != QLatin1String("PrintGel"))
                return;
            settle(f);
            f->ButtonViewGelCopy()->click();
        });
        ui::qtResponder().modal(w);
    });
    script.allowUnexpectedMessages(1);
    auto gelResults = [] {
        modGel::iGelNum = 3;
        for (int i = 1; i <= 3; ++i)
            modGel::cSegName[i] = QStringLiteral("Lane %1").arg(i);
        modGeneral::cDataType = QStringLiteral("Gel");
    };
    auto savePage = [this](const char* page) {
        modMenuVariables::cSavePage = QString::fromLatin1(page);
        modGlobalMethods::ShowModalCentered(formSave::instance(), &owner);
    };
    struct State {
        const char* name;
        ScriptedUi::Kind kind;
        bool existing;  // the name typed is that of a file there (an open chooser's)
        std::function<void()> open;
        bool printFirst = false;  // a PDF print (its real dialog) comes before the chooser
        bool stolen = false;      // the asking window is given the keyboard after the dialog showed
    };
    const std::vector<State> states = {
        {"the save of (x,y) data", ScriptedUi::Kind::SaveFile, false, [&] {
             fillXYData(5);
             modGeneral::cDataType = QStringLiteral("XY");
             savePage("SaveXY");
         }},
        {"the load of (x,y) data", ScriptedUi::Kind::OpenFile, true, [&] {
             modGeneral::cDataType.clear();
             savePage("LoadXY");
         }},
        {"the save of gel results from their list", ScriptedUi::Kind::SaveFile, false, [&] {
             gelResults();
             savePage("SaveGel");
         }},
        {"the save of gel results right after a PDF print", ScriptedUi::Kind::SaveFile, false, [&] {
             gelResults();
             whenModalShows<QPrintDialog>([this](QPrintDialog* dlg) {
                 if (auto* file = dlg->findChild<QLineEdit*>(QStringLiteral("filename")))
                     file->setText(dir.filePath(QStringLiteral("print.pdf")));
                 settle(dlg);
                 dlg->accept();
             });
             savePage("PrintGel");
             gelResults();
             savePage("SaveGel");
         }, true},
        {"the save of lane positions", ScriptedUi::Kind::SaveFile, false, [&] {
             modGeneral::cDataType = QStringLiteral("Gel");
             savePage("SaveGelSegmentPositions");
         }},
        {"the open-image chooser", ScriptedUi::Kind::OpenFile, true, [&] {
             ui::responder().openFileWithPrompt(QStringLiteral("Open Image File to Digitize"),
                                                QStringLiteral("Select Image File to Load"), dir.path(), QString());
         }},
        {"the gel image chooser", ScriptedUi::Kind::OpenFile, true, [&] {
             ui::responder().openFile(QStringLiteral("Open Gel Image File"), dir.path(), QString());
         }},
        {"a chooser over a window shown the moment before", ScriptedUi::Kind::OpenFile, true, [&] {
             // As a work window's opening asks for its image while the window manager is
             // still to activate the window just shown.
             owner.hide();
             owner.show();
             ui::responder().openFile(QStringLiteral("Open Gel Image File"), dir.path(), QString());
         }},
        {"a save chooser over a window shown the moment before", ScriptedUi::Kind::SaveFile, false, [&] {
             owner.hide();
             owner.show();
             ui::responder().saveFileWithPrompt(QStringLiteral("Save gel Data"), QStringLiteral("Save File As"),
                                                dir.path(), QStringLiteral("Text File [Tab Delimited] (*.txt)"));
         }},
        {"the save of (x,y) data, the asking window activated late", ScriptedUi::Kind::SaveFile, false, [&] {
             fillXYData(5);
             modGeneral::cDataType = QStringLiteral("XY");
             savePage("SaveXY");
         }, false, true},
        {"the save of gel results, the asking window activated late", ScriptedUi::Kind::SaveFile, false, [&] {
             gelResults();
             savePage("SaveGel");
         }, false, true},
        {"the gel image chooser, the asking window activated late", ScriptedUi::Kind::OpenFile, true, [&] {
             ui::responder().openFile(QStringLiteral("Open Gel Image File"), dir.path(), QString());
         }, false, true},
    };
    constexpr int kRounds = 8;
    for (const State& state : states) {
        const int k = static_cast<int>(&state - states.data());
        int kept = 0;
        for (int round = 1; round <= kRounds; ++round) {
            SCOPED_TRACE(std::string(state.name) + ", round " + std::to_string(round));
            const QString typed =
                state.existing ? points : dir.filePath(QStringLiteral("typed%1-%2.txt").arg(k).arg(round));
            QString got;
            if (state.printFirst)
                script.printInDialog();
            script.fileDialogAnsweredBy(state.kind, [&](QWidget* dlg) {
                typeAtOnce(dlg, typed, &got, state.stolen ? &owner : nullptr);
            });
            state.open();
            pumpUntil([] { return !formSave::exists(); }, 5000);
            EXPECT_EQ(got, typed);
            kept += got == typed;
        }
        std::cout << state.name << ": kept " << kept << " of " << kRounds << std::endl;
    }
}

namespace {

// Once a work window of type W holds the keyboard, its tutorial window beside it, the user
// leaves it by Ctrl+X. Looked at from a timer, never a wait of its own, so that the window's
// opening below goes on (the window is looked for among the windows: its opening may still be
// under way inside instance()). A window still there well after the key fails the test and
// is closed.
template <class W>
std::unique_ptr<QTimer> leaveByCtrlXOnceActive()
{
    auto steps = std::make_unique<QTimer>();
    steps->setInterval(50);
    auto pressed = std::make_shared<QElapsedTimer>();
    auto again = std::make_shared<bool>(false);
    QObject::connect(steps.get(), &QTimer::timeout, [t = steps.get(), pressed, again] {
        const auto windows = QApplication::topLevelWidgets();
        const auto it = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
            return qobject_cast<W*>(w) && w->isVisible();
        });
        if (pressed->isValid()) {
            if (it == windows.end()) {
                t->stop();
            } else if (pressed->elapsed() > 15000) {
                t->stop();
                ADD_FAILURE() << "the work window stayed after Ctrl+X";
                (*it)->close();
            } else if (pressed->elapsed() > 3000 && !*again) {
                // This test is about the chooser: a Ctrl+X the window missed is pressed again.
                *again = true;
                xdotool::PressKeys(QStringLiteral("ctrl+x"));
            }
            return;
        }
        if (it != windows.end() && xdotool::ActiveWindow() == (*it)->winId() && formFloating::exists()
            && framed(formFloating::instance())) {
            pressed->start();
            xdotool::PressKeys(QStringLiteral("ctrl+x"));
        }
    });
    steps->start();
    return steps;
}

} // namespace

TEST_F(RealServerDialogsTest, ANameTypedAtOnceIntoAWorkWindowsImageChooserIsKeptOnARealServer)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs a real X server (QT_QPA_PLATFORM=xcb)";
    if (!xdotool::Available())
        GTEST_SKIP() << "needs xdotool";
    formMain* m = openMain();
    m->show();
    if (!pumpUntil([m] { return framed(m); }, 3000))
        GTEST_SKIP() << "no window manager frames the windows";
    m->activateWindow();
    const QString samples = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/");
    // The tutorial's pages stand as they open; the work windows are shown for real and each
    // opening asks for its image in the real chooser.
    script.standingModal(QStringLiteral("formGelSetup"), {});
    modGeneral::iWarningTemp14 = 1;
    script.standingModal(QStringLiteral("formXYSetup"), [](QWidget* page) {
        auto* setup = qobject_cast<formXYSetup*>(page);
        if (auto* ok = page->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK")); ok && ok->isVisible())
            ok->click();
        else
            setup->ButtonXYSetupModeOK_ClickMethod();
    });
    for (const char* window : {"formGel", "formXY"})
        script.standingModal(QString::fromLatin1(window), [](QWidget* w) { ui::qtResponder().modal(w); });
    script.allowUnexpectedMessages(1);
    struct Opening {
        const char* name;
        QString image;
        std::function<void()> open;
        std::function<std::unique_ptr<QTimer>()> leave;
    };
    const Opening openings[] = {
        {"the gel window's image chooser", samples + QStringLiteral("Demo-gel-segments.jpg"),
         [m] { m->mnuMainAnalyzeGelMethod(); }, [] { return leaveByCtrlXOnceActive<formGel>(); }},
        {"the digitizer's image chooser", samples + QStringLiteral("Demo-curve.tif"),
         [m] { m->mnuMainDigitizeGraphMethod(); }, [] { return leaveByCtrlXOnceActive<formXY>(); }},
    };
    constexpr int kRounds = 8;
    for (const Opening& o : openings) {
        int kept = 0;
        for (int round = 1; round <= kRounds; ++round) {
            SCOPED_TRACE(std::string(o.name) + ", round " + std::to_string(round));
            ASSERT_TRUE(pumpUntil([m] { return xdotool::ActiveWindow() == m->winId(); }, 10000))
                << "the main window never held the keyboard";
            QString got;
            script.fileDialogAnsweredBy(ScriptedUi::Kind::OpenFile,
                                        [&](QWidget* dlg) { typeAtOnce(dlg, o.image, &got); });
            const auto leave = o.leave();
            o.open();
            EXPECT_EQ(got, o.image);
            kept += got == o.image;
        }
        std::cout << o.name << ": kept " << kept << " of " << kRounds << std::endl;
    }
}
