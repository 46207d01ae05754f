// The setup window's page dispatch and the mode chooser: the ten modes with their
// types, the return case, OK/Cancel/keys, help spots, sample-image advice and blink.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QElapsedTimer>
#include <QScreen>
#include <map>
#include <tuple>
#include <QTimer>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupModex.h"
#include "digitizer/setup/formXYSetup.h"
#include "resources/Pictures.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

namespace {

// Fixture for the mode page. The settings are plain globals that the window reads while it is
// being created, so a test writes them first and calls open() afterwards; changing them with a
// window already up does not refill the page.
class XYSetupModeTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The page name has to be in place before the first instance() call, because the window
        // takes its page and size from it at creation.
        modMenuVariables::cSetupPage = QStringLiteral("XYSetupMode");
        modGeneral::cDigMode = QStringLiteral("D");
    }
    void TearDown() override
    {
        // The check comes first because instance() creates a window when there is none, so an
        // unguarded delete would build one merely to destroy it.
        if (formXYSetup::exists())
            delete formXYSetup::instance();
    }
    // Returns the window already there, if any. A test that wants a page filled from new settings
    // must delete the old window first.
    formXYSetup* open() { return formXYSetup::instance(); }
    // Looks a picture up by its name in the resource table, so that a loop can form the name from
    // a mode number. An unknown name gives a null pixmap.
    static QPixmap picture(const QString& name)
    {
        for (const auto& e : Pictures::allPictures())
            if (QString::fromLatin1(e.name) == name)
                return e.getter();
        return QPixmap();
    }
    // Goes through instance() as well, so after a delete this call would silently build a new
    // window instead of failing.
    PanelXYSetupModex* panel() { return formXYSetup::instance()->PanelXYSetupMode(); }
};

// A page window: title bar only, and no grey area to drag open beside the page.
void expectFixedPage(QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(f.testFlag(button)) << w->metaObject()->className() << " button " << int(button);
    // CustomizeWindowHint is needed beside the title hint: without it Qt adds its default set of
    // title bar buttons.
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowTitleHint));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
}

} // namespace

TEST_F(XYSetupModeTest, OpensSizedToThePageWithModeOneWhenNoneIsSet)
{
    // A leftover value that opening has to replace with 1, as checked below.
    modSettingsXY::iXYViewType = 8;
    formXYSetup* w = open();
    EXPECT_EQ(w->size(), Pictures::xySetupMode().size());
    expectFixedPage(w);
    EXPECT_EQ(modSettingsXY::iXYViewType, 1);
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 1);
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 1);
    // Both marks are offsets from the button: highlight 14 left and 14 up, underline 18 left and
    // 139 down. For a button at (21, 33) that gives (7, 19) and (3, 172).
    EXPECT_EQ(panel()->PictureBoxXYSetupModeHighlight()->pos(), QPoint(7, 19));
    EXPECT_EQ(panel()->PictureBoxXYSetupModeUnderline()->pos(), QPoint(3, 172));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing Mode"));
    // Blinking goes with the sample images; SampleImageAdviceAndBlink sees this same timer
    // running.
    EXPECT_FALSE(w->TimerHighlightXY()->isActive());
    EXPECT_EQ(w->iSetupButton, 1);
}

TEST_F(XYSetupModeTest, TheTenModesWithTheirTypes)
{
    // Indexed by mode number, with entry 0 as filler. Modes 1 to 4 share type 1, 5 and 6 type 2, 7
    // and 8 type 3, while 9 and 10 have types 4 and 5 to themselves.
    const int types[11] = {0, 1, 1, 1, 1, 2, 2, 3, 3, 4, 5};
    modSettingsXY::iXYScanModeValue = 6;
    modSettingsXY::iXYScanModeType = 3; // rewritten from the table
    formXYSetup* w = open();
    // Mode 6 belongs to type 2, so the stored 3 is overruled at opening. The mode number is the
    // leading value and the type follows from it.
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 2);
    EXPECT_EQ(panel()->PictureBoxXYSetupModeHighlight()->pos(), QPoint(183, 205));
    EXPECT_EQ(panel()->PictureBoxXYSetupModeUnderline()->pos(), QPoint(179, 358));
    for (int mode = 1; mode <= 10; ++mode) {
        SCOPED_TRACE(mode);
        SetupCanvas* b = panel()->ButtonXYSetupMode(mode);
        // The handler is called directly, so the test depends on neither window focus nor the real
        // mouse position.
        panel()->ButtonXYSetupMode_MouseDown(b, 5, 5);
        EXPECT_EQ(modSettingsXY::iXYScanModeValue, mode);
        EXPECT_EQ(modSettingsXY::iXYScanModeType, types[mode]);
        EXPECT_EQ(formXYSetup::ModeType(mode), types[mode]);
        // The marks are checked against the button's own position, so the check holds for each row
        // and column without a second table of coordinates.
        EXPECT_EQ(panel()->PictureBoxXYSetupModeHighlight()->pos(), b->pos() - QPoint(14, 14));
        EXPECT_EQ(panel()->PictureBoxXYSetupModeUnderline()->pos(), b->pos() + QPoint(-18, 139));
    }
    // One pixel left of button 1, which stands at x = 7 + 14 = 21. The column positions are
    // therefore not exactly regular.
    EXPECT_EQ(panel()->ButtonXYSetupMode(9)->x(), 20);
    // Out of range only copies the number.
    w->iSetupButton = 11;
    w->ModeButtonClick();
    EXPECT_EQ(w->iSetupButtonOld, 11);
    // Still 10 from the last pass of the loop: the number 11 reaches iSetupButtonOld but not the
    // settings.
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 10);
}

// Returning to an image locks the coordinate system. With type 5 stored, just the polar button 10
// stays usable; with another type, here 1, buttons 1 to 9 stay usable and 10 is locked.
TEST_F(XYSetupModeTest, ReturnOffersOnlyTheStoredCoordinateSystem)
{
    modGeneral::cDigMode = QStringLiteral("R");
    modSettingsXY::iXYScanModeValue = 10;
    modSettingsXY::iXYScanModeType = 5;
    formXYSetup* w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing Mode - Return to Current Image"));
    for (int mode = 1; mode <= 9; ++mode) {
        EXPECT_FALSE(panel()->ButtonXYSetupMode(mode)->isEnabled()) << mode;
        // Copies of a QPixmap share one cache key, so equal keys mean the button shows the very
        // resource picture with the suffix "a", not just a similar one.
        EXPECT_EQ(panel()->ButtonXYSetupMode(mode)->backdrop().cacheKey(),
                  picture(QStringLiteral("xySetupModeButton%1a").arg(mode)).cacheKey());
    }
    EXPECT_TRUE(panel()->ButtonXYSetupMode(10)->isEnabled());
    // The buttons are enabled or disabled at creation, so the second half needs a new window.
    delete w;

    modSettingsXY::iXYScanModeValue = 3;
    modSettingsXY::iXYScanModeType = 1;
    open();
    for (int mode = 1; mode <= 9; ++mode)
        EXPECT_TRUE(panel()->ButtonXYSetupMode(mode)->isEnabled()) << mode;
    EXPECT_FALSE(panel()->ButtonXYSetupMode(10)->isEnabled());
    EXPECT_EQ(panel()->ButtonXYSetupMode(10)->backdrop().toImage(), Pictures::xySetupModeButton10a().toImage());
}

TEST_F(XYSetupModeTest, OkCancelAndKeysThroughTheModalShowing)
{
    // One way of leaving the page: the action to run while it is modal, and the cancel flag
    // expected afterwards.
    struct Case { const char* what; std::function<void(PanelXYSetupModex*)> act; int cancelFlag; };
    const Case cases[] = {
        {"OK pressed", [](PanelXYSetupModex* p) { p->ButtonXYSetupModeOK_MouseDown(p->ButtonXYSetupModeOK(), 1, 1); }, 0},
        {"Cancel pressed", [](PanelXYSetupModex* p) { p->ButtonXYSetupModeCancel_MouseDown(p->ButtonXYSetupModeCancel(), 1, 1); }, 1},
        {"Esc", [](PanelXYSetupModex* p) { EXPECT_TRUE(p->Event_KeyDown(QString(QChar(27)))); }, 1},
        {"Return on a mode button", [](PanelXYSetupModex* p) { EXPECT_TRUE(p->Event_KeyDown(QStringLiteral("\r"))); }, 0},
        {"double click on mode 7", [](PanelXYSetupModex* p) {
             // A real double click delivers a press first. The press chooses mode 7 and the double
             // click then accepts it, so both handlers are called in that order.
             p->ButtonXYSetupMode_MouseDown(p->ButtonXYSetupMode(7), 1, 1);
             p->ButtonXYSetupMode_DoubleClick(p->ButtonXYSetupMode(7), 1, 1);
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to mode 4 for each case, so a choice made in one case cannot show up in the next.
        modSettingsXY::iXYScanModeValue = 4;
        modSettingsXY::iXYScanModeType = 1;
        // Queued before the page is shown, since ShowModalCentered blocks until the page is left.
        // Queued later, the action would never get its turn.
        script.onModal([&](QWidget* page) {
            ASSERT_EQ(page, formXYSetup::instance());
            c.act(formXYSetup::instance()->PanelXYSetupMode());
            // The exit mark is set by the handler itself, while the window still exists; the
            // window goes away later, by its timer.
            EXPECT_EQ(formXYSetup::instance()->iLocalExit, 1);
        });
        QWidget owner;
        owner.setGeometry(100, 100, 1000, 800);
        modGlobalMethods::ShowModalCentered(open(), &owner);
        EXPECT_EQ(modGeneral::iCancelFlag, c.cancelFlag);
        // The close timer ends the instance; the next reference makes a new one.
        QElapsedTimer clock;
        clock.start();
        // The timer fires only while events are processed. The time limit turns a window that
        // never closes into a failed check instead of a hanging test.
        while (formXYSetup::exists() && clock.elapsed() < safetynet::kMs)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(formXYSetup::exists());
    }
    // These come from the last case, the double click on mode 7 of type 3. The other cases leave
    // mode 4 alone.
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 7);
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 3);
    // Nothing left over means each queued action met its modal window.
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYSetupModeTest, KeysFollowTheFocus)
{
    formXYSetup* w = open();
    w->show();
    w->activateWindow();
    // Focus is reported only for the active window, so the window is activated before any
    // setFocus() is judged.
    QApplication::setActiveWindow(w);
    PanelXYSetupModex* p = panel();
    p->ButtonXYSetupModeCancel()->setFocus();
    // Some platforms give a test window no keyboard focus. The key handling depends on the focused
    // control, so the rest would fail there for an unrelated reason.
    if (QApplication::focusWidget() != p->ButtonXYSetupModeCancel())
        GTEST_SKIP() << "no keyboard focus on this platform";
    // False means the key was not taken. With the focus on Cancel, neither a space nor character 3
    // leaves the page.
    EXPECT_FALSE(p->Event_KeyDown(QStringLiteral(" ")));
    EXPECT_FALSE(p->Event_KeyDown(QString(QChar(3))));
    EXPECT_EQ(w->iLocalExit, 0);
    // Tabbing onto a mode button chooses it.
    p->ButtonXYSetupMode(5)->setFocus();
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 5);
    p->ButtonXYSetupModeOK()->setFocus();
    // The focused OK button changes its picture, which is how the user sees where the space key
    // will act.
    EXPECT_EQ(p->ButtonXYSetupModeOK()->backdrop().toImage(), Pictures::xySetupModeButtonOK2().toImage());
    EXPECT_TRUE(p->Event_KeyDown(QStringLiteral(" ")));
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
}

TEST_F(XYSetupModeTest, HelpSpotsOpenTheModeHelp)
{
    struct Case { int x, y; const char* page; };
    // The spots are 16 by 16 pixels with both edges included: button 1 covers x 155 to 170 and y
    // 114 to 129, so 154, 171 and 130 miss. The columns are 176 apart, and the last row holds just
    // buttons 9 and 10, so x = 507 and 683 find nothing at y = 479.
    const Case cases[] = {
        {155, 114, "HelpModeB1"}, {170, 129, "HelpModeB1"}, {154, 114, ""}, {171, 114, ""}, {155, 130, ""},
        {683, 300, "HelpModeB8"}, {155, 479, "HelpModeB9"}, {331, 494, "HelpModeB10"}, {507, 479, ""}, {683, 479, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelXYSetupModex::HelpSpotAt(c.x, c.y), QString::fromLatin1(c.page)) << c.x << "," << c.y;
    // The page's picture shows a help mark inside each spot: strongly blue pixels on the pale page.
    const QImage page = Pictures::xySetupMode().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QString, int> marked;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qBlue(row[x]) - qRed(row[x]) > 80)
                if (const QString spot = PanelXYSetupModex::HelpSpotAt(x, y); !spot.isEmpty())
                    ++marked[spot];
    }
    // A spot has 16 * 16 = 256 pixels, and 60 strongly blue ones are enough to prove a mark. A
    // spot without any reads as 0, because the map creates the missing entry.
    for (int b = 1; b <= 10; ++b)
        EXPECT_GE(marked[QStringLiteral("HelpModeB") + QString::number(b)], 60) << "no help mark at button " << b;

    open();
    bool helpShown = false;
    // One action for two clicks: the second click lies outside the spots and must open no modal
    // window.
    script.onModal([&](QWidget*) { helpShown = true; });
    EXPECT_TRUE(panel()->Event_MouseDown(155, 114));
    EXPECT_TRUE(helpShown);
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpModeB1"));
    EXPECT_EQ(modSettingsXY::iXYScanModeValue, 1);
    // The click beside the spot is still reported as handled, but it empties the page name, so the
    // name of the earlier help page does not linger.
    EXPECT_TRUE(panel()->Event_MouseDown(154, 114));
    EXPECT_TRUE(modMenuVariables::cHelpPage.isEmpty());
}

TEST_F(XYSetupModeTest, KeysThatReachTheWindowItselfAreThePagesKeys)
{
    // A sample image: the tutorial opens beside the page and the window takes the focus itself.
    modOther::iXYDemoImage = 2;
    modSettingsXY::iXYScanModeValue = 1;
    modSettingsXY::iXYScanModeType = 1;
    for (auto [k, text, cancel] : {std::tuple{int(Qt::Key_Return), "\r", 0}, {int(Qt::Key_Escape), "\x1b", 1}}) {
        SCOPED_TRACE(text);
        // Set to 0 before each key, so that the 1 expected for Esc must come from that key.
        modGeneral::iCancelFlag = 0;
        formXYSetup* w = open();
        w->show();
        ASSERT_TRUE(w->formTutorial);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString::fromLatin1(text));
        // Sent to the window and not to the panel or a button, which is the path a key takes when
        // no control has the focus.
        QCoreApplication::sendEvent(w, &press);
        EXPECT_EQ(w->iLocalExit, 1);
        EXPECT_EQ(modGeneral::iCancelFlag, cancel);
        delete w;
    }
    // Return accepts the page here without any advice, sample 2 with mode 1 being an ordinary
    // choice.
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(XYSetupModeTest, SampleImageAdviceAndBlink)
{
    struct Case { int demo, mode; const char* expected; };
    // Advice depends on the pair of sample and mode: sample 5 warns for modes 10 and 1 but not 9,
    // sample 4 for mode 1 but not 2. A null text means OK must stay silent.
    const Case cases[] = {
        {5, 10, "Polar Digitizing Tablet Mode was selected"}, {5, 9, nullptr},
        {4, 1, "intersecting lines"}, {4, 2, nullptr}, {5, 1, "difficult to digitize automatically"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.demo << " " << c.mode);
        modOther::iXYDemoImage = c.demo;
        modSettingsXY::iXYScanModeValue = c.mode;
        modSettingsXY::iXYScanModeType = formXYSetup::ModeType(c.mode);
        formXYSetup* w = open();
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - default graph digitizing mode has been pre-selected")));
        EXPECT_TRUE(w->TimerHighlightXY()->isActive());
        // The message log grows over the cases, so the difference is counted and not the total.
        const size_t before = script.messages().size();
        // The answer has to be queued before OK, which waits for the message to be answered.
        if (c.expected)
            script.answer(1, QString::fromLatin1(c.expected));
        w->ButtonXYSetupModeOK_ClickMethod();
        EXPECT_EQ(script.messages().size() - before, c.expected ? 1u : 0u);
        delete w;
    }

    // Sample 4 blinks mode 2 only.
    modOther::iXYDemoImage = 4;
    modSettingsXY::iXYScanModeValue = 2;
    modSettingsXY::iXYScanModeType = 1;
    formXYSetup* w = open();
    SetupCanvas* mark = panel()->PictureBoxXYSetupModeHighlight();
    w->TimerHighlightXY_Action();
    // The phase at which the blinking starts is left open; what counts is that two ticks in a row
    // give opposite states.
    const bool firstLit = !mark->backdrop().isNull();
    w->TimerHighlightXY_Action();
    EXPECT_NE(!mark->backdrop().isNull(), firstLit);
    panel()->ButtonXYSetupMode_MouseDown(panel()->ButtonXYSetupMode(1), 1, 1);
    // Several ticks in a row, because a mark that still blinked would be dark on one of any two
    // neighbouring ticks.
    for (int i = 0; i < 3; ++i) {
        w->TimerHighlightXY_Action();
        EXPECT_FALSE(mark->backdrop().isNull());
    }
}

TEST_F(XYSetupModeTest, OptionsPageTakesThePerModeSize)
{
    modMenuVariables::cSetupPage = QStringLiteral("XYSetupOptions");
    // The width stays at 578 and the height follows the mode. Mode 1 comes last, so its size is
    // reached after smaller and larger pages.
    for (auto [mode, height] : {std::pair{2, 396}, {7, 258}, {10, 199}, {1, 352}}) {
        modSettingsXY::iXYScanModeValue = mode;
        // An odd value put back before each opening, so the 1 checked below is written by that
        // opening.
        modSettingsXY::iXYViewType = 100;
        formXYSetup* w = open();
        EXPECT_EQ(w->size(), QSize(578, height)) << mode;
        expectFixedPage(w);
        EXPECT_EQ(modSettingsXY::iXYViewType, 1);
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Graph Digitizing Options  [")));
        delete w;
    }
}

TEST_F(XYSetupModeTest, TutorialStandsBesideTheWindow)
{
    modOther::iXYDemoImage = 2;
    modSettingsXY::iXYScanModeValue = 1;
    modSettingsXY::iXYScanModeType = 1;
    formXYSetup* w = open();
    ASSERT_TRUE(w->formTutorial);
    EXPECT_TRUE(w->bTutorialPositionFlag);
    EXPECT_EQ(w->formTutorial->windowTitle(), QStringLiteral("Demo Graph Tutorial"));
    // Later placements: 3 pixels right of the window, centred on it vertically, and
    // wholly inside the screen.
    const QRect screen = QGuiApplication::screens().value(0)->availableGeometry();
    // A known size makes the expected place computable: half of 176 is the 88 used below, and 354
    // is the width to keep on the screen.
    w->formTutorial->resize(354, 176);
    // The second point pushes the tutorial past the right edge and the third moves the window down
    // to the bottom edge, so both limits come into play.
    for (QPoint at : {QPoint(0, 0), QPoint(screen.width() - 100, 100), QPoint(10, screen.height() - 60)}) {
        w->move(at);
        w->DSSetFormTutorialLocation();
        int x = at.x() + w->width() + 3, y = at.y() + w->height() / 2 - 88;
        // QRect::right() is the last pixel inside, hence the + 1. The left limit is applied last
        // and wins if the screen is narrower than the tutorial.
        x = std::max(std::min(x, screen.right() + 1 - 354), screen.left());
        y = std::max(std::min(y, screen.bottom() + 1 - 176), screen.top());
        EXPECT_EQ(w->formTutorial->pos(), QPoint(x, y)) << at.x() << "," << at.y();
    }
    // Closing the page closes the tutorial window.
    w->CloseFormXYSetup();
    // Passes whether the tutorial has been destroyed or merely hidden.
    EXPECT_FALSE(w->formTutorial && w->formTutorial->isVisible());
}

TEST_F(XYSetupModeTest, ClosingTheWindowOtherwiseIsACancel)
{
    formXYSetup* w = open();
    w->reject();
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    delete w;
    // Cleared so that the second check proves close() on its own and does not pass on the flag
    // left by reject().
    modGeneral::iCancelFlag = 0;
    w = open();
    w->close();
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
}
