// The general help page filled by topic code: options page and time/date
// button handling, the order picture-title-text, unknown codes closing the
// window, and out-of-range settings leaving no stale content.
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "help/HelpTopicsShow.h"
#include "support/UiTest.h"

using HelpTopics::GeneralPage;

namespace {

// Builds the page's labels and button from plain widgets and records what HelpTopics does to them.
// The window is never shown, so the tests ask isVisibleTo(window), which tells whether a widget
// would appear if the window did.
class HelpTopicsShowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // window owns the whole tree through Qt's parent links; the raw pointers below die with it
        // and must not be deleted on their own.
        window = std::make_unique<QWidget>();
        options = new QWidget(window.get());
        general = new QWidget(window.get());
        title = new QLabel(QStringLiteral("Select Help Topic from Main Menu Bar"), general);
        text = new QLabel(general);
        picture = new QLabel(general);
        timeDate = new QPushButton(text);
        // A child counts as visible to its parent until it is hidden explicitly, so button and
        // options page are both hidden to give a known start.
        timeDate->setVisible(false);
        options->setVisible(false);
        page.optionsPage = options;
        page.generalPage = general;
        page.title = title;
        page.text = text;
        page.picture = picture;
        page.timeDate = timeDate;
        // Takes the place of a real text setter: it counts each write and, for the title, notes
        // whether a picture was already there.
        page.setText = [this](QLabel* label, const QString& s) {
            // The picture is always in place before the title is written.
            if (label == title)
                picturedBeforeTitle = !picture->pixmap().isNull();
            label->setText(s);
            ++writes;
        };
        page.startCloseTimer = [this] { ++closes; };
        // These settings are global and OutOfRangeSettingsLeaveNoStaleContent changes them, so
        // they are set anew before each test.
        modSettingsXY::iXYColorType = 1;
        modSettingsXY::iXYScanModeValue = 1;
    }

    void xy(const char* code)
    {
        // The topic code travels through this global and not as an argument, so it must be set
        // before the call.
        modMenuVariables::cHelpPage = QString::fromLatin1(code);
        HelpTopics::ShowXYTopic(page);
    }
    void graph(const char* code)
    {
        modMenuVariables::cHelpPage = QString::fromLatin1(code);
        HelpTopics::ShowGraphTopic(page);
    }

    std::unique_ptr<QWidget> window;
    QWidget* options = nullptr;
    QWidget* general = nullptr;
    QLabel* title = nullptr;
    QLabel* text = nullptr;
    QLabel* picture = nullptr;
    QPushButton* timeDate = nullptr;
    GeneralPage page;
    int writes = 0;
    int closes = 0;
    bool picturedBeforeTitle = false;
};

} // namespace

TEST_F(HelpTopicsShowTest, TickMarkTopicsOfferTheTimeDateButtonUntilTheNextTopic)
{
    // The time/date button had brought up the options page.
    options->setVisible(true);
    general->setVisible(false);
    xy("mnuHelpXYLowestXAxisTickMark");
    EXPECT_FALSE(options->isVisibleTo(window.get()));
    EXPECT_TRUE(general->isVisibleTo(window.get()));
    // The button sits inside the text label on the general page, so this also depends on that page
    // being visible.
    EXPECT_TRUE(timeDate->isVisibleTo(window.get()));
    EXPECT_EQ(title->text(), "Lowest X Axis Tick Mark");
    EXPECT_TRUE(text->text().contains(QLatin1String("X min Icon")));
    EXPECT_TRUE(picturedBeforeTitle);
    xy("mnuHelpXYHighestYAxisTickMark");
    EXPECT_TRUE(timeDate->isVisibleTo(window.get()));
    xy("mnuHelpXYDraggingIcons");
    EXPECT_FALSE(timeDate->isVisibleTo(window.get()));
    EXPECT_EQ(title->text(), "Dragging Icons");
    EXPECT_EQ(closes, 0);
}

TEST_F(HelpTopicsShowTest, CodesThatNameNoTopicCloseAndChangeNothing)
{
    xy("mnuHelpXYFlatSpot");
    const QString shownTitle = title->text(), shownText = text->text();
    // The cache key identifies the pixmap's content, so an equal key later means the picture
    // wasn't replaced.
    const qint64 shownPicture = picture->pixmap().cacheKey();
    const int written = writes;
    int expectedCloses = 0;
    for (const char* code : {"mnuHelpXYExitQuit", "", "mnuHelpGraphEdit", "mnuhelpxyflatspot"}) {
        // Hidden again for each code, since even a code that names no topic has to bring the
        // general page up.
        general->setVisible(false);
        xy(code);
        // Counting up before comparing demands exactly one close request per code: 1 to 4 in this
        // loop, 5 and 6 in the next.
        EXPECT_EQ(closes, ++expectedCloses) << code;
        EXPECT_TRUE(general->isVisibleTo(window.get())) << code;
    }
    for (const char* code : {"mnuHelpGraphExitQuit", "mnuHelpXYFlatSpot"}) {
        graph(code);
        EXPECT_EQ(closes, ++expectedCloses) << code;
    }
    EXPECT_EQ(writes, written);
    EXPECT_EQ(title->text(), shownTitle);
    EXPECT_EQ(text->text(), shownText);
    EXPECT_EQ(picture->pixmap().cacheKey(), shownPicture);
}

TEST_F(HelpTopicsShowTest, GraphTopicsLeaveTheOptionsPageAndButtonAlone)
{
    // Unlike ShowXYTopic, the graph call must leave these two as it finds them.
    options->setVisible(true);
    timeDate->setVisible(true);
    graph("mnuHelpGraphAdjustXDataSpacing");
    EXPECT_EQ(title->text(), "Adjust X Spacing");
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(options->isVisibleTo(window.get()));
    EXPECT_TRUE(timeDate->isVisibleTo(window.get()));
    EXPECT_EQ(closes, 0);
}

TEST_F(HelpTopicsShowTest, OutOfRangeSettingsLeaveNoStaleContent)
{
    xy("mnuHelpXYAccuracyOfDigitizedData");
    ASSERT_FALSE(text->text().isEmpty());
    modSettingsXY::iXYScanModeValue = 11;
    xy("mnuHelpXYDigitizingData");
    EXPECT_EQ(title->text(), "Digitizing Data");
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_TRUE(picture->pixmap().isNull());
    modSettingsXY::iXYScanModeValue = 2;
    xy("mnuHelpXYHelpfulDigitizingHints");
    EXPECT_EQ(title->text(), "Helpful Digitizing Hints | Intersecting Line");
    // Colour type 0 drops the text but keeps a picture, whereas mode 11 above drops both.
    modSettingsXY::iXYColorType = 0;
    xy("mnuHelpXYDataLineColor");
    EXPECT_EQ(title->text(), "Data Line Color");
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(closes, 0);
}

TEST_F(HelpTopicsShowTest, AMissingControlIsAnError)
{
    page.text = nullptr;
    modMenuVariables::cHelpPage = QStringLiteral("mnuHelpXYFlatSpot");
    EXPECT_THROW(HelpTopics::ShowXYTopic(page), std::logic_error);
    // This code names no graph topic, yet the missing label must throw here instead of the call
    // merely asking to close.
    EXPECT_THROW(HelpTopics::ShowGraphTopic(page), std::logic_error);
}
