// The main window's opening order, the start-up page, the settings round trip
// and the quit sequence.
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include "app/toolbarMain.h"
#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "MainWindowFixture.h"
#include "support/Unprivileged.h"

using namespace modSettingsGeneral;

// The counterpart of the failure tests below: openMain() runs the whole opening, so everything
// checked here is state left behind by formMain's own start, not set by hand.
TEST_F(MainWindowTest, OpeningShowsAboutThenStartupAndSetsUpTheWindow)
{
    formMain* m = openMain();
    // Fatal on purpose, because the next line indexes the log. An opening without a remembered
    // choice shows two windows.
    ASSERT_EQ(script.log().size(), 2u);
    EXPECT_EQ(script.log()[0].title, QStringLiteral("formSplash"));
    EXPECT_TRUE(Settings::bLoaded);
    EXPECT_EQ(modGeneral::iStartup, 1);
    EXPECT_EQ(iStartupChoice, 3);
    EXPECT_EQ(formMain::iMainExit, 0);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("ZIDEZOZ gel"));
    EXPECT_EQ(m->mnuMainAbout()->text(), QStringLiteral("About ZIDEZOZ gel"));
    EXPECT_EQ(m->mnuMainCustomerSupport()->text(), QStringLiteral("ZIDEZOZ gel Customer Support..."));
    EXPECT_FALSE(m->mnuMainOtherProducts()->isVisible());
    EXPECT_FALSE(modOther::bMenuMain[8]);
    EXPECT_TRUE(modOther::bMenuGel[50]);
    EXPECT_FALSE(modOther::bMenuXY[51]);
    // Defaults were filled in after the load.
    EXPECT_EQ(modSettingsXY::iXYSpeed, 2);
    EXPECT_TRUE(m->isVisible());
    EXPECT_GE(m->geometry().left(), 0);
    // Sample data option: "None" only, in a group nobody sees.
    EXPECT_TRUE(m->RadioButtonMainSampleDataNone()->isChecked());
    EXPECT_FALSE(m->GroupBoxSampleData()->isVisible());
    EXPECT_EQ(modProductVariables::cSampleDataType, QStringLiteral("None"));
    // The accessor never builds a second window.
    EXPECT_EQ(formMain::instance(), m);
    // Optional toolbar items are blank and disabled, the toolbar keeps twelve.
    EXPECT_EQ(m->tbrMain()->Count(), 12);
    // Three conditions are folded into one expectation, so the position is printed to tell which
    // item failed.
    for (int pos = 9; pos <= 11; ++pos) {
        QAction* a = m->tbrMain()->Item(pos);
        EXPECT_TRUE(a->text().isEmpty() && a->icon().isNull() && !a->isEnabled()) << pos;
    }
}

TEST_F(MainWindowTest, StartupChoiceIsKeptAndActedOnAtTheNextStart)
{
    // First start: the user ticks the box and digitizes a graph.
    script.onModal([](QWidget*) {});
    // Handlers are used up in the order they are queued: the first one took the About page, this
    // one gets the start-up page, and the one queued after the image question gets the digitizing
    // window.
    script.onModal([](QWidget* page) {
        page->findChild<QCheckBox*>(QStringLiteral("CheckBoxSplashStartup"))->setChecked(true);
        pressStartupChoice(page, 2);
    });
    // The digitizing window opens and asks for an image; none is chosen.
    script.openFile(QString());
    script.answer(1, QStringLiteral("No image selected."));
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formXY*>(w)); });
    // The opening, with its modal windows, runs inside this call, so every answer has to be queued
    // before it.
    formMain* m = formMain::instance();
    // Ticking the box adds ten to the button pressed: 2 becomes 12. Without the tick the plain
    // number stays, as the gel test below shows with 1.
    EXPECT_EQ(iStartupChoice, 12);
    EXPECT_EQ(modGeneral::cFileType, QStringLiteral("D"));
    m->mnuMainExitMethod();
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_TRUE(App::QuitRequested());

    // Next start: About only; no start-up page and no digitizing window.
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSplashPage, QStringLiteral("About")); });
    restart();
    EXPECT_EQ(iStartupChoice, 12);
    EXPECT_TRUE(modGeneral::cDigMode.isEmpty());
    // The log spans both starts. The first leaves five entries: About, the start-up page, the
    // image choice, its message and the digitizing window. The second adds one About page, so any
    // further window would push the count past six.
    EXPECT_EQ(script.log().size(), 6u);
}

TEST_F(MainWindowTest, ChoosingGelOnTheStartupPageOpensTheGelWindow)
{
    script.onModal([](QWidget*) {});
    script.onModal([](QWidget* page) {
        pressStartupChoice(page, 1);
    });
    script.openFile(QString());  // the user cancels the image choice
    script.answer(1, QStringLiteral("No image selected."));
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formGel*>(w)); });
    formMain::instance();
    EXPECT_EQ(iStartupChoice, 1);
    EXPECT_EQ(modGeneral::cFileType2, QStringLiteral("G"));
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    // Must be back to false even after a cancelled image choice: while it is set, the main window
    // doesn't store its bounds (see BoundsAreStoredOnlyInNormalStateAfterStartup).
    EXPECT_FALSE(modGeneral::bSkipSub);
}

TEST_F(MainWindowTest, MissingSettingsFileStopsTheOpeningWithoutWritingOne)
{
    // Has to come before instance(), since the opening looks for the file there.
    QFile::remove(settingsPath());
    script.answer(1, QStringLiteral("Settings File"));
    formMain* m = formMain::instance();
    // Already 1 before any quit is asked for: the opening itself sets it when the settings are
    // missing.
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_EQ(modGeneral::iStartup, 0);  // no About page, no start-up page
    // Quitting is still called after the failed opening, to prove that this path doesn't create a
    // file either.
    m->mnuMainExitMethod();
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

TEST_F(MainWindowTest, QuitWithoutLoadedSettingsLeavesTheFileAlone)
{
    // As after an opening that failed before the settings were read.
    modGeneral::iStartup = 1;
    iStartupChoice = 13;
    const QByteArray before = settingsBytes();
    // With iStartup already 1 the opening is skipped, so no window needs a handler and bLoaded
    // stays false.
    formMain* m = formMain::instance();
    EXPECT_FALSE(Settings::bLoaded);
    // Changed in memory only; together with the choice of 13 this gives a mistaken write something
    // to alter in the file.
    iWindowLeft = 0;
    iWindowTop = 0;
    m->mnuMainExitMethod();
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_EQ(settingsBytes(), before);
}

// A shared installation: the program's folder and its "Application Data" are another user's,
// the settings file is everyone's to write. Quitting writes it.
TEST_F(MainWindowTest, QuitWritesTheSettingsOfASharedInstallationInTheirPlace)
{
    const QString data = dir.path() + QStringLiteral("/Application Data");
    // The file keeps its present content and only changes its rights, so the opening below reads
    // the usual settings.
    ASSERT_TRUE(unprivileged::MakeSharedFile(settingsPath(), settingsBytes()));
    unprivileged::LockedFolder locked(data, dir.path());
    ASSERT_TRUE(locked.ok);
    formMain* m = openMain();
    ASSERT_TRUE(Settings::bLoaded);
    const QByteArray before = settingsBytes();
    // Makes the text to be written differ from what is on disk; otherwise a quit that wrote
    // nothing could not be told from one that did.
    iStartupChoice = 12;
    // The lambda runs in a child process, where a failed expectation would not reach this test.
    // The result therefore travels back as a number; Message follows NotWritten and is 11.
    enum : int { Passed = 0, NotWritten = 10, Message };
    const int code = unprivileged::Run([&] {
        const size_t shown = script.messages().size();
        m->mnuMainExitMethod();
        if (script.messages().size() != shown)
            return int(Message);
        const QByteArray after = settingsBytes();
        // Both halves are needed: a changed file could be cut short, and a file equal to the
        // expected text proves a write only if it was different before.
        return after != before && after == Settings::SettingsFileText() ? int(Passed) : int(NotWritten);
    });
    ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
    EXPECT_EQ(code, Passed) << "10 the settings were not written, 11 a message was shown";
    EXPECT_NE(settingsBytes(), before);
    // Masked to the one right that matters. Losing it would shut the other users of the
    // installation out of their settings.
    EXPECT_EQ(QFileInfo(settingsPath()).permissions() & QFile::WriteOther, QFile::WriteOther);
}

TEST_F(MainWindowTest, QuitQuestionTable)
{
    struct Case {
        int xy, gel;
        bool unsaved;
        int answer;          // 0: no question expected
        bool quits;
        const char* askedAbout;
    };
    // A question needs unsaved data and a count above zero: row one has only the flag, row two
    // only the data. With both kinds present (5 and 3) the gel data is asked about. Answer 2 keeps
    // the program open, 7 quits at once, 6 goes through the save window first.
    const Case cases[] = {
        {0, 0, true, 0, true, ""},
        {5, 0, false, 0, true, ""},
        {5, 0, true, 2, false, "(x,y)"},
        {5, 0, true, 7, true, "(x,y)"},
        {5, 3, true, 7, true, "gel"},
        {0, 3, true, 6, true, "gel"},
    };
    formMain* m = openMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xy << " " << c.gel << " answer " << c.answer);
        // One window serves all rows, so the marks left by the previous quit are cleared first.
        formMain::iMainExit = 0;
        App::ClearQuitRequest();
        modXY::iXYNum = c.xy;
        modGel::iGelNum = c.gel;
        modGeneral::bSavePrompt = c.unsaved;
        iStartupChoice = 11;  // a change the settings file shows after a write
        // With the file gone, its existence after the quit can only come from this row's write.
        QFile::remove(settingsPath());
        if (c.answer)
            script.answer(c.answer, QStringLiteral("Quit ZIDEZOZ gel"));
        // The handler expects the gel page because the only row answering 6 has gel data; an (x,y)
        // row with 6 would need its own page name here.
        if (c.answer == 6)
            script.onModal([](QWidget* w) {
                EXPECT_TRUE(qobject_cast<formSave*>(w));
                EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("SaveGel"));
            });
        const size_t before = script.messages().size();
        m->mnuMainExitMethod();
        EXPECT_EQ(formMain::iMainExit, c.quits ? 1 : 0);
        EXPECT_EQ(App::QuitRequested(), c.quits);
        EXPECT_EQ(QFile::exists(settingsPath()), c.quits);
        if (c.answer) {
            ASSERT_EQ(script.messages().size(), before + 1);
            const auto msg = script.messages().back();
            EXPECT_EQ(msg.code, 35);
            EXPECT_TRUE(msg.text.endsWith(QStringLiteral("Do you want to Save the current ")
                                          + QString::fromLatin1(c.askedAbout) + QStringLiteral(" data?")))
                << msg.title.toStdString() << " / " << msg.text.toStdString();
        } else {
            EXPECT_EQ(script.messages().size(), before);
        }
        if (c.quits) {
            Settings::Reset();
            // Overwritten before reading, so that the 11 checked below can only have come from the
            // file.
            iStartupChoice = 0;
            Settings::ReadSettingsFile(settingsPath());
            // A quit writes only when this flag is true, so the next row depends on it.
            Settings::bLoaded = true;
            EXPECT_EQ(iStartupChoice, 11);
        }
    }
}

TEST_F(MainWindowTest, CloseBoxRunsTheQuitSequenceAndClosesOnlyAfterIt)
{
    formMain* m = openMain();
    modXY::iXYNum = 4;
    modGeneral::bSavePrompt = true;
    script.answer(2, QStringLiteral("Quit"));
    // close() reports false because the question was answered with 2; the window and iMainExit
    // stay as they were.
    EXPECT_FALSE(m->close());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(formMain::iMainExit, 0);

    script.answer(7, QStringLiteral("Quit"));
    EXPECT_FALSE(m->close());  // the quit sequence ran; the framework's quit closes it
    EXPECT_EQ(formMain::iMainExit, 1);
    // No answer is queued: once iMainExit is 1, closing goes through without asking again.
    EXPECT_TRUE(m->close());
}

TEST_F(MainWindowTest, StartingMaximisedKeepsRestorableNormalBounds)
{
    formMain* m = openMain();
    m->setGeometry(200, 150, 900, 700);
    m->CheckWindowSize();
    EXPECT_EQ(iWindowLeft, 200);
    // Set directly, without maximising the window, so the bounds just stored remain the normal
    // ones that the next start must restore.
    iWindowState = 2;
    // A kept choice, 3 plus ten, so the restart shows the About page alone and one handler is
    // enough.
    iStartupChoice = 13;
    m->mnuMainExitMethod();

    script.onModal([](QWidget*) {});
    m = restart();
    EXPECT_TRUE(m->isMaximized());
    EXPECT_EQ(m->normalGeometry(), QRect(200, 150, 900, 700));
    m->showNormal();
    EXPECT_EQ(iWindowState, 0);
}

TEST_F(MainWindowTest, UnusableStoredWindowValuesOpenOnScreenWithDefaults)
{
    formMain* m = openMain();
    // Each value is out of range, and quitting carries them through the settings file to the next
    // opening, which has to replace them.
    iWindowState = 7;
    iStartupChoice = 57;
    iWindowLeft = 50000;
    iWindowTop = 40000;
    m->mnuMainExitMethod();

    expectAboutAndStay();  // a choice of 57 is no choice: the page shows
    m = restart();
    EXPECT_EQ(iWindowState, 0);
    EXPECT_EQ(iStartupChoice, 3);
    EXPECT_FALSE(m->isMaximized() || m->isMinimized());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Overlap with the screen is enough here; the window need not lie wholly inside it.
    EXPECT_TRUE(screen.intersects(m->geometry())) << m->geometry().x() << "," << m->geometry().y();
}

TEST_F(MainWindowTest, BoundsAreStoredOnlyInNormalStateAfterStartup)
{
    formMain* m = openMain();
    m->setGeometry(300, 200, 820, 640);
    EXPECT_EQ(iWindowLeft, 300);
    EXPECT_EQ(iWindowHeight, 640);
    // While this is set, a resize is ignored: the window goes to 310 but the stored left edge
    // stays 300.
    modGeneral::bSkipSub = true;
    m->setGeometry(310, 210, 830, 650);
    EXPECT_EQ(iWindowLeft, 300);
    // Cleared again so that the last check tests the maximised state and not this flag.
    modGeneral::bSkipSub = false;
    m->showMaximized();
    EXPECT_EQ(iWindowState, 2);
    m->move(5, 5);
    EXPECT_EQ(iWindowLeft, 300);
}

TEST_F(MainWindowTest, ErrorInTheOpeningIsReportedAndCancelQuits)
{
    // Filled by the handler while the opening is still running. If the handler never ran it would
    // stay null and the comparison with m would fail.
    formMain* seen = nullptr;
    script.onModal([&](QWidget*) {
        // The accessor finds the window that is still opening.
        ASSERT_TRUE(formMain::exists());
        seen = formMain::instance();
        // Leaves through the modal call into the opening, which turns it into the message answered
        // above with 2.
        throw zerr::OutOfBoundsException("page");
    });
    script.answer(2, QStringLiteral("formMain: formMain_Load"));
    formMain* m = formMain::instance();
    EXPECT_EQ(seen, m);
    EXPECT_EQ(script.messages().back().code, 21);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("OutOfBoundsException")));
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_TRUE(App::QuitRequested());
    EXPECT_EQ(modGeneral::iStartup, 0);  // the opening ended where it failed
}

TEST_F(MainWindowTest, DataCommandsOnEmptyDataDoNotFail)
{
    formMain* m = openMain();
    for (QAction* a : {m->mnuMainView(), m->mnuMainCopy(), m->mnuMainSave(), m->mnuMainPrint(), m->mnuMainClear(),
                       m->mnuMainAdjust(), m->mnuMainGraphGraph(), m->mnuMainDigitizeReturn()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Called all the same, they open an empty page or refuse.
    script.onModal([](QWidget*) {});
    // Calling the action method directly passes by the disabled menu item. The handler queued
    // above serves this view page; clearing then needs no answer at all.
    EXPECT_TRUE(m->_mnuMainView_Action());
    EXPECT_TRUE(m->_mnuMainClear_Action());
    script.answer(2, QStringLiteral("Print  Data"));
    EXPECT_TRUE(m->_mnuMainPrint_Action());
    script.answer(1, QStringLiteral("Insufficient Data"));
    EXPECT_TRUE(m->_mnuMainGraphGraph_Action());
    // Neither the refusals nor the answer of 2 may count as a request to quit.
    EXPECT_EQ(formMain::iMainExit, 0);
}
