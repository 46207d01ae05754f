// The page window as the main window uses it: its links, keys and the start-up page's tick box.
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "common/Config.h"

#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "MainWindowFixture.h"

namespace {
// Sends only a press, no release, so the pages under test must act on the press itself. Delivery
// through sendEvent is synchronous: whatever the click causes has happened when this returns.
void clickAt(QWidget* w, QPoint p)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}
} // namespace

// A press inside the link sets iVariable to 1. A press anywhere else tried here leaves it 0, yet
// the page closes in both cases, so iVariable alone tells the two apart.
TEST_F(MainWindowTest, AdjustPageLinkAreaAloneLeadsOn)
{
    struct Case { QPoint at; int expected; };
    // The points pin the link's edges: x 200 and 378 with y 128 and 144 still hit, while x 199 or
    // y 145, one pixel further out, miss.
    const Case cases[] = {{{250, 135}, 1}, {{200, 128}, 1}, {{378, 144}, 1}, {{199, 135}, 0}, {{250, 145}, 0}};
    for (const Case& c : cases) {
        // Cleared each round, or the 1 from an earlier hit would hide a miss.
        modGeneral::iVariable = 0;
        modMenuVariables::cSplashPage = QStringLiteral("Adjust");
        formSplash* page = formSplash::instance();
        page->show();
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Adjust X Data Spacing"));
        clickAt(page, c.at);
        EXPECT_EQ(modGeneral::iVariable, c.expected) << c.at.x() << "," << c.at.y();
        EXPECT_FALSE(page->isVisible());
        // Deferred deletions are otherwise left to an event loop, so they are run here, before the
        // next round asks for its page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The tick box is stored as ten on top of the choice: digitize (2) with the tick gives 12, and 13
// without it falls back to 3. Closing the page without a button keeps the choice and still drops
// the ten, while 0 stays 0.
TEST_F(MainWindowTest, StartupPageTickBoxAddsOrTakesTen)
{
    // A null button means the page is closed directly instead of through one of its buttons.
    struct Case { int before; bool tick; const char* button; int after; };
    const Case cases[] = {{0, true, "ButtonStartupDigitize", 12}, {13, false, "ButtonStartupStay", 3},
                          {11, true, "ButtonStartupGel", 11}, {0, false, nullptr, 0}, {13, false, nullptr, 3}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = c.before;
        // Reset so that the 1 checked below must come from this round's page.
        modGeneral::iStartup = 0;
        modMenuVariables::cSplashPage = QStringLiteral("Startup");
        formSplash* page = formSplash::instance();
        page->show();
        // The tick is set before the button is clicked, because the click already settles the
        // stored choice.
        page->CheckBoxStartupSkip()->setChecked(c.tick);
        if (c.button)
            page->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        else
            page->close();
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.after) << c.before << " " << c.tick;
        EXPECT_EQ(modGeneral::iStartup, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
void keyTo(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}
} // namespace

// With "digitize" marked from the last start, a stray click must not close the
// start-up page and Esc must leave the user in the main window.
TEST_F(MainWindowTest, StartupPageIgnoresStrayClicksAndEscStaysInTheMainWindow)
{
    // The choice must be in the settings file before formMain is created below, since it is the
    // start itself that reads it.
    QByteArray bytes = settingsBytes();
    QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), 13);
    lines[12] = "2"; // the start-up choice
    QFile f(settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n'));
    f.close();

    // Handlers are taken in the order queued: the first window of the start passes untouched, and
    // the start-up page falls to the second.
    script.onModal([](QWidget*) {});
    script.onModal([](QWidget* page) {
        ASSERT_EQ(modMenuVariables::cSplashPage, QStringLiteral("Startup"));
        clickAt(page, {500, 300});
        EXPECT_TRUE(page->isVisible());
        keyTo(page, Qt::Key_Escape, QStringLiteral("\x1b"));
        EXPECT_FALSE(page->isVisible());
    });
    // No image chooser may follow: the script fails any request it did not expect.
    formMain::instance();
    // Esc turned the stored 2 into 3, the value that the Stay button also leaves, and the empty
    // mode shows that no digitizing began.
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 3);
    EXPECT_TRUE(modGeneral::cDigMode.isEmpty());
}

// Return on the start-up page keeps the 2, Esc changes it to 3, and an ordinary letter does
// nothing. The information pages close on the key tried and leave the choice alone.
TEST_F(MainWindowTest, InformationPagesCloseOnReturnAndEscButTheStartupPageKeepsItsChoiceOnReturn)
{
    // A negative choiceAfter marks a key that must leave the page open; the choice is then not
    // compared.
    struct Case { const char* page; int key; const char* text; int choiceBefore; int choiceAfter; };
    const Case cases[] = {{"About", Qt::Key_Return, "\r", 2, 2}, {"Help", Qt::Key_Escape, "\x1b", 2, 2},
                          {"Startup", Qt::Key_Return, "\r", 2, 2}, {"Startup", Qt::Key_Escape, "\x1b", 2, 3},
                          {"Startup", Qt::Key_A, "a", 2, -1}};
    for (const Case& c : cases) {
        modSettingsGeneral::iStartupChoice = c.choiceBefore;
        modMenuVariables::cSplashPage = QString::fromLatin1(c.page);
        formSplash* page = formSplash::instance();
        page->show();
        keyTo(page, c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(page->isVisible(), c.choiceAfter < 0) << c.page << " " << c.text;
        if (c.choiceAfter >= 0)
            EXPECT_EQ(modSettingsGeneral::iStartupChoice, c.choiceAfter) << c.page;
        // Matters for the letter key, whose page is still open; it comes after the checks because
        // closing could itself touch the choice.
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A press on the link shows the message and leaves the page open, while a press beside it closes
// the page silently. The About points fix the left edge at x 53, the Customer points the bottom
// edge at y 294.
TEST_F(MainWindowTest, AccuracyLinkShowsItsMessageAndKeepsThePageOpen)
{
    struct Case { const char* page; QPoint at; bool message; };
    const Case cases[] = {{"About", {53, 262}, true},     {"Customer", {138, 294}, true},
                          {"About", {52, 262}, false},    {"Customer", {138, 295}, false},
                          {"Help", {100, 280}, false}};
    for (const Case& c : cases) {
        // The answer has to be queued before the click, which runs the message to its end, and
        // only where one is expected, so that none is left over for a later round.
        if (c.message)
            script.answer(1, QStringLiteral("Accuracy Information"));
        const size_t before = script.messages().size();
        modMenuVariables::cSplashPage = QString::fromLatin1(c.page);
        formSplash* page = formSplash::instance();
        page->show();
        clickAt(page, c.at);
        EXPECT_EQ(page->isVisible(), c.message) << c.page << " " << c.at.x() << "," << c.at.y();
        // Messages pile up over the rounds, so the count is compared with the one taken before the
        // click; stopping on a mismatch also keeps back() from reading an older or absent entry.
        ASSERT_EQ(script.messages().size(), before + (c.message ? 1u : 0u));
        if (c.message) {
            EXPECT_EQ(script.messages().back().code, 64);
            EXPECT_EQ(modGeneral::iMessageButton, 1);
        }
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, CustomerPageShowsHowToReachSupport)
{
    modMenuVariables::cSplashPage = QStringLiteral("Customer");
    formSplash* page = formSplash::instance();
    page->show();
    auto* text = page->findChild<QLabel*>(QStringLiteral("LabelSplashText"));
    ASSERT_TRUE(text);
    // True only while the page itself is shown, hence the show() above.
    EXPECT_TRUE(text->isVisible());
    EXPECT_TRUE(text->text().contains(QString::fromLatin1(config::kSupportEmail)));
    EXPECT_TRUE(text->text().contains(QString::fromLatin1(config::kSupportTel)));
    // Without this hint the window asks for no close button in its title bar.
    EXPECT_FALSE(page->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}
