// The help window's general topics through its real menu entries: every code
// fills the page from the topic table, the Time/Date button and the options
// page, Quit and unknown codes closing, and a failing picture answered Retry
// or Cancel.
#include <QAction>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "help/HelpTopics.h"
#include "help/PanelHelpPagesx.h"
#include "help/formXYHelp.h"
#include "menus/MenuTree.h"
#include "resources/Pictures.h"
#include "support/UiTest.h"

namespace {

// Fixture around the one XY help window that formXYHelp::instance() hands out. Because the window
// is shared, whatever a test leaves behind is deleted in TearDown, so the next test starts with a
// new one.
class FormXYHelpGeneralTest : public UiTest {
protected:
    formXYHelp* open(const char* page)
    {
        // The code has to be in cHelpPage before the window is fetched and shown, as that variable
        // is how the window learns its page.
        modMenuVariables::cHelpPage = QString::fromLatin1(page);
        formXYHelp* w = formXYHelp::instance();
        w->show();
        return w;
    }
    void TearDown() override
    {
        if (formXYHelp::exists()) {
            formXYHelp* w = formXYHelp::instance();
            // The quit and failing-picture tests end with this timer still active, so it is
            // stopped first and no close is left pending on a window being deleted.
            w->TimerFormClose()->stop();
            delete w;
        }
    }
    // The entry must be on the bar the window shows now. trigger() runs the handler before it
    // returns, so checks can follow at once.
    static void pick(formXYHelp* w, const QString& code) { w->CurrentMenuBar()->Item(code)->trigger(); }
    static QString title(formXYHelp* w) { return helppages::PageText(w->PanelHelpGeneral()->LabelHelpGeneral1()); }
    static QString text(formXYHelp* w) { return helppages::PageText(w->PanelHelpGeneral()->LabelHelpGeneral2()); }
};

int opens = 0;
QPixmap nothingOpener(const QString&)
{
    ++opens;
    return QPixmap();
}
// Throws for names beginning with "xyHelp" and passes other names to the resources, so unrelated
// pictures still load while it is installed.
QPixmap failingOpener(const QString& name)
{
    if (name.startsWith(QLatin1String("xyHelp")))
        throw std::runtime_error("cannot open");
    return Pictures::openFromResources(name);
}

} // namespace

TEST_F(FormXYHelpGeneralTest, EveryTopicEntryShowsItsTablePage)
{
    modSettingsXY::iXYColorType = 4;
    modSettingsXY::iXYScanModeValue = 6;
    formXYHelp* w = open("HelpXYGeneral");
    for (const QString& code : HelpTopics::xyCodes()) {
        pick(w, code);
        // 4 and 6 repeat the colour type and scan mode set above; with different values the
        // table's page could differ from the window's.
        const auto page = HelpTopics::xyPage(code, 4, 6);
        EXPECT_EQ(title(w), page->title) << qPrintable(code);
        EXPECT_EQ(text(w), page->text) << qPrintable(code);
        // Equal cache keys mean both pixmaps share the same data, so the pictures match without
        // comparing pixels.
        EXPECT_EQ(w->PanelHelpGeneral()->PictureBoxHelpGeneral()->pixmap().cacheKey(),
                  HelpTopics::pictureOf(page->picture).cacheKey())
            << qPrintable(code);
        EXPECT_EQ(w->PanelHelpGeneral()->ButtonHelpGeneralTimeDate()->isVisibleTo(w), page->timeDate);
        EXPECT_FALSE(w->TimerFormClose()->isActive()) << qPrintable(code);
    }
    // The graph codes need the other bar, so the XY window goes first and open() gets a new one.
    delete w;
    w = open("HelpGraph");
    for (const QString& code : HelpTopics::graphCodes()) {
        pick(w, code);
        EXPECT_EQ(title(w), HelpTopics::graphPage(code)->title) << qPrintable(code);
        EXPECT_EQ(text(w), HelpTopics::graphPage(code)->text) << qPrintable(code);
        EXPECT_FALSE(w->TimerFormClose()->isActive()) << qPrintable(code);
    }
}

TEST_F(FormXYHelpGeneralTest, TimeDateOptionsPageThenATopicBringsTheGeneralPageBack)
{
    formXYHelp* w = open("HelpXYGeneral");
    pick(w, QStringLiteral("mnuHelpXYHighestYAxisTickMark"));
    ASSERT_TRUE(w->PanelHelpGeneral()->ButtonHelpGeneralTimeDate()->isVisibleTo(w));
    w->PanelHelpGeneral()->ButtonHelpGeneralTimeDate()->click();
    EXPECT_TRUE(w->PanelHelpOptions()->isVisibleTo(w));
    EXPECT_FALSE(w->PanelHelpGeneral()->isVisibleTo(w));
    const QString windowTitle = w->windowTitle();
    EXPECT_EQ(windowTitle, "Graph Digitizing Options - Help");
    pick(w, QStringLiteral("mnuHelpXYFlatSpot"));
    EXPECT_FALSE(w->PanelHelpOptions()->isVisibleTo(w));
    EXPECT_TRUE(w->PanelHelpGeneral()->isVisibleTo(w));
    EXPECT_FALSE(w->PanelHelpGeneral()->ButtonHelpGeneralTimeDate()->isVisibleTo(w));
    EXPECT_EQ(title(w), "Flat Spot");
    // Going back to a topic changes the page but leaves the title the options page set.
    EXPECT_EQ(w->windowTitle(), windowTitle);
}

TEST_F(FormXYHelpGeneralTest, QuitAndUnknownCodesCloseThroughTheTimer)
{
    formXYHelp* w = open("HelpXYGeneral");
    pick(w, QStringLiteral("mnuHelpXYExitQuit"));
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    // Stopped so that the next check proves the unknown code started the timer, not that Quit left
    // it running.
    w->TimerFormClose()->stop();
    modMenuVariables::cHelpPage = QStringLiteral("mnuHelpGraphEdit");
    w->ShowXYHelpGeneral();
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    EXPECT_EQ(title(w), "Select Help Topic from Main Menu Bar");
    EXPECT_TRUE(w->PanelHelpGeneral()->isVisibleTo(w));
}

TEST_F(FormXYHelpGeneralTest, FailingPictureIsReportedRetryKeepsCancelCloses)
{
    // A picture kept from an earlier test in this process cannot fail any more.
    opens = 0;
    // A probe: opens stays 0 if the getter serves a kept picture. The rest relies on the null
    // pixmap returned here not being kept, so that the getter opens again.
    const Pictures::Opener previous = Pictures::setOpener(&nothingOpener);
    Pictures::xyHelpTilt();
    Pictures::setOpener(previous);
    if (opens == 0)
        GTEST_SKIP() << "xyHelpTilt already loaded in this process";

    formXYHelp* w = open("HelpXYGeneral");
    Pictures::setOpener(&failingOpener);
    // Both answers are queued before the picks because the message is answered while trigger() is
    // still running: 4 is Retry, 2 is Cancel.
    script.answer(4).answer(2);
    pick(w, QStringLiteral("mnuHelpXYTiltedGraph"));
    EXPECT_FALSE(w->TimerFormClose()->isActive());
    EXPECT_EQ(title(w), "Select Help Topic from Main Menu Bar");   // the picture comes first
    pick(w, QStringLiteral("mnuHelpXYTiltedGraph"));
    // Put back before the ASSERT below, which could leave the test early with the failing opener
    // still installed.
    Pictures::setOpener(previous);
    EXPECT_TRUE(w->TimerFormClose()->isActive());
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].title, "formXYHelp: ShowXYHelpGeneral");
    EXPECT_EQ(script.messages()[0].code, 21);
}
