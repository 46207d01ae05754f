// The help window: page dispatch, sizes, titles and bars, the Close button and
// keys, the mode and option pages as filled, the Time/Date buttons, the topic
// handlers and the topics a digitizing setup shows.
#include <QAction>
#include <QMenu>
#include <QTimer>

#include "HelpTopicTable.h"
#include "HelpWindowFixture.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modProductVariables.h"
#include "common/modSettingsXY.h"
#include "help/XYHelpContent.h"
#include "menus/mnuBlank.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"

namespace {

// Gathers the codes that should each open a page: HelpModeB1 to HelpModeB10, one code per row of
// OptionPages, and the two general codes. A new option row joins the list by itself, while the
// mode count of ten is written out here.
QStringList AllCodes()
{
    QStringList codes;
    for (int i = 1; i <= 10; ++i)
        codes << QStringLiteral("HelpModeB%1").arg(i);
    for (const xyhelp::OptionPage& p : xyhelp::OptionPages())
        codes << QLatin1String(p.code);
    codes << QStringLiteral("HelpXYGeneral") << QStringLiteral("HelpGraph");
    return codes;
}

QString Caption(const QAction* a)
{
    QString t = a->text();
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

} // namespace

// Takes each code through a whole life of the window: open, check layout, send keys, wait for the
// close. The expected page, size, title and bar all derive from the one PageKind that PageFor
// returns, so a new kind needs a branch in every conditional below.
TEST_F(HelpWindowTest, EveryCodeOpensOnePageAtItsSizeWithItsTitleAndBar)
{
    for (const QString& code : AllCodes()) {
        SCOPED_TRACE(code.toStdString());
        // Set to a nonzero value first, so the zero read after opening proves that opening resets
        // the flag rather than finding it already clear.
        modGeneral::iCancelFlag = 1;
        formXYHelp* w = open(code);
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        const xyhelp::PageKind kind = xyhelp::PageFor(code);
        // The casts give the branches one common type, which the conditional operator needs
        // because the three panels are different classes.
        QWidget* shown = kind == xyhelp::PageKind::Mode      ? static_cast<QWidget*>(w->PanelHelpMode())
                         : kind == xyhelp::PageKind::Options ? static_cast<QWidget*>(w->PanelHelpOptions())
                                                             : static_cast<QWidget*>(w->PanelHelpGeneral());
        for (QWidget* page : {static_cast<QWidget*>(w->PanelHelpMode()), static_cast<QWidget*>(w->PanelHelpOptions()),
                              static_cast<QWidget*>(w->PanelHelpGeneral())})
            EXPECT_EQ(page->isVisible(), page == shown);
        // This position is relative to the page's parent, so it stays (0, 0) even under a topic
        // bar. The mapTo check further down measures the same corner from the window, where the
        // bar's height shows up.
        EXPECT_EQ(shown->pos(), QPoint(0, 0));
        const QSize size = kind == xyhelp::PageKind::Mode ? QSize(496, 280) : QSize(600, 465);
        EXPECT_EQ(w->ContentSize(), size);
        EXPECT_EQ(shown->size(), size);

        // The Time/Date buttons are QToolButton objects, which are not QPushButtons, so this
        // search cannot return one of them in place of Close.
        QPushButton* close = shown->findChild<QPushButton*>();
        ASSERT_TRUE(close);
        EXPECT_EQ(close->text(), QStringLiteral("Close"));
        EXPECT_TRUE(close->isDefault());
        EXPECT_TRUE(helppages::IsCancelButton(close));

        const char* title = kind == xyhelp::PageKind::Mode        ? "Graph Digitizing Mode - Help"
                            : kind == xyhelp::PageKind::Options   ? "Graph Digitizing Options - Help"
                            : kind == xyhelp::PageKind::XYGeneral ? "(x,y) Digitizing Help"
                                                                  : "Graphing Help";
        EXPECT_EQ(w->windowTitle(), QLatin1String(title));
        MenuTree* bar = kind == xyhelp::PageKind::XYGeneral ? static_cast<MenuTree*>(menus::mnuHelpXY())
                        : kind == xyhelp::PageKind::Graph   ? static_cast<MenuTree*>(menus::mnuHelpGraph())
                                                            : static_cast<MenuTree*>(menus::mnuBlank());
        // Compares pointers: the window must show the very tree that the menus accessor returns,
        // not an equal copy.
        EXPECT_EQ(w->CurrentMenuBar(), bar);
        // The empty bar takes no strip; a topic bar sits above the page.
        const bool topics = bar != menus::mnuBlank();
        // The bar widget is expected to exist even for mnuBlank, where it is merely hidden, so its
        // height counts only when topics is true.
        ASSERT_TRUE(w->DisplayBar());
        EXPECT_EQ(w->DisplayBar()->isVisible(), topics);
        const int barHeight = topics ? w->DisplayBar()->height() : 0;
        // The bar adds to the window's height and takes nothing from the page. A topic bar of
        // height 20 would give a 600 by 485 window with the page starting at y = 20, while a mode
        // page gives exactly 496 by 280.
        EXPECT_EQ(w->size(), size + QSize(0, barHeight));
        EXPECT_EQ(shown->mapTo(w, QPoint(0, 0)), QPoint(0, barHeight));
        EXPECT_FALSE(w->TimerFormClose()->isActive());

        // Other keys do nothing; Esc and Return leave through the close timer.
        key(w, Qt::Key_A, QStringLiteral("a"));
        key(w, Qt::Key_Left, QString());
        EXPECT_FALSE(w->TimerFormClose()->isActive());
        // The parity of the code's length picks the key, so both get used across the list without
        // doubling the openings. HelpModeB1 has 10 characters and leaves by Return; HelpModeB10
        // has 11 and leaves by Escape.
        if (code.size() % 2)
            key(w, Qt::Key_Escape, QString(QChar(27)));
        else
            key(w, Qt::Key_Return, QString(QChar(13)));
        EXPECT_TRUE(closes(w));
    }
}

// Covers two ways out that go through the button itself: a Return delivered to it instead of to
// the window, and a click.
TEST_F(HelpWindowTest, ReturnOnTheFocusedCloseButtonAndAClickAlsoClose)
{
    formXYHelp* w = open(QStringLiteral("HelpModeB3"));
    key(w->PanelHelpMode()->ButtonHelpMode(), Qt::Key_Return, QString(QChar(13)));
    EXPECT_TRUE(closes(w));
    w = open(QStringLiteral("HelpOptionsSpeed"));
    w->PanelHelpOptions()->ButtonHelpOptions()->click();
    EXPECT_TRUE(w->isVisible()) << "the button only starts the timer";
    EXPECT_TRUE(closes(w));
}

// Unlike the other tests, this one sends no key or click before waiting: the window has to close
// by its own action. The codes include a lower-case spelling, showing that case matters, a mode
// number one past the last, and a menu entry's name, which is a topic but not a code to open with.
TEST_F(HelpWindowTest, UnknownCodesCloseAtOnceWithNoPage)
{
    for (const char* code : {"", "HelpOptionsAngleUnits", "helpgraph", "HelpModeB11", "mnuHelpXYFlatSpot"}) {
        SCOPED_TRACE(code);
        modGeneral::iCancelFlag = 1;
        formXYHelp* w = open(QString::fromLatin1(code));
        EXPECT_EQ(modGeneral::iCancelFlag, 0);
        EXPECT_FALSE(w->PanelHelpMode()->isVisible() || w->PanelHelpOptions()->isVisible()
                     || w->PanelHelpGeneral()->isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing and Graphing Help"));
        EXPECT_TRUE(closes(w));
    }
    // Checked once after the loop, so a log entry left by any of the codes fails the test.
    EXPECT_TRUE(script.log().empty());
}

TEST_F(HelpWindowTest, ModePagesShowTheirRow)
{
    for (int m = 1; m <= 10; ++m) {
        SCOPED_TRACE(m);
        formXYHelp* w = open(QStringLiteral("HelpModeB%1").arg(m));
        PanelHelpModeXY* page = w->PanelHelpMode();
        const xyhelp::ModePage& row = xyhelp::Mode(m);
        EXPECT_EQ(page->LabelHelpMode1()->text(), QLatin1String(row.title));
        // QPixmap cache keys match when two pixmaps share the same data, so this compares
        // identity, not pixels. It relies on picture() handing out a shared pixmap; loading the
        // image anew on each call would give a different key.
        EXPECT_EQ(page->PictureBoxHelpMode()->pixmap().cacheKey(), row.picture().cacheKey());
        EXPECT_EQ(page->PictureBoxHelpMode()->size(), QSize(129, 94));
        EXPECT_EQ(helppages::PageText(page->LabelHelpMode3()), xyhelp::ModeFeaturesText(m));
        // Counts line breaks in the label's raw text, one per feature: a row with three features
        // must give three breaks. The check above compares the text as PageText returns it.
        EXPECT_EQ(page->LabelHelpMode3()->text().count(QLatin1Char('\n')), int(row.features.size()));
        EXPECT_EQ(helppages::PageText(page->LabelHelpMode2()), xyhelp::ModeDescription(m));
        EXPECT_EQ(page->LabelHelpMode2()->textFormat(), Qt::PlainText);
        // The comma expression sends Escape first and then passes the window to closes, so the key
        // is delivered before the wait begins.
        EXPECT_TRUE(closes((key(w, Qt::Key_Escape, QString(QChar(27))), w)));
    }
}

TEST_F(HelpWindowTest, OptionPagesShowTheirTitlePictureAndTextAndTimeDateOnlyOnScale)
{
    // Must be set before the pages open, since the expected text is built with this name. A
    // made-up word cannot match by chance a name already written into the help text.
    modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
    for (const xyhelp::OptionPage& p : xyhelp::OptionPages()) {
        SCOPED_TRACE(p.code);
        formXYHelp* w = open(QLatin1String(p.code));
        PanelHelpOptionsXY* page = w->PanelHelpOptions();
        EXPECT_EQ(page->LabelHelpOptions1()->text(), QLatin1String(p.title));
        EXPECT_EQ(page->PictureBoxHelpOptions()->pixmap().cacheKey(), p.picture().cacheKey());
        EXPECT_EQ(helppages::PageText(page->LabelHelpOptions2()), xyhelp::OptionText(p, QStringLiteral("ZIDEZOZ")));
        EXPECT_EQ(page->ButtonHelpOptionsTimeDate()->isVisible(), QLatin1String(p.code) == QLatin1String("HelpOptionsScale"));
        EXPECT_EQ(page->LabelHelpOptions2()->geometry(), QRect(188, 35, 403, 398));
        EXPECT_TRUE(closes((key(w, Qt::Key_Return, QString(QChar(13))), w)));
    }
    // Checks the name against literal text as well, because the loop compares the label with
    // OptionText, and both would share a mistake made there. This window is left open for TearDown
    // to delete.
    formXYHelp* w = open(QStringLiteral("HelpOptionsColorType"));
    EXPECT_TRUE(w->PanelHelpOptions()->LabelHelpOptions2()->text().endsWith(QStringLiteral("Main ZIDEZOZ File Menu.")));
}

// Follows the button from the Scale page to the Time/Date page within the same window, then goes
// back and on to another page to check that its visibility is set anew each time.
TEST_F(HelpWindowTest, ScaleTimeDateButtonLeadsToTheTimeDatePageInPlace)
{
    formXYHelp* w = open(QStringLiteral("HelpOptionsScale"));
    PanelHelpOptionsXY* page = w->PanelHelpOptions();
    QToolButton* td = page->ButtonHelpOptionsTimeDate();
    EXPECT_EQ(td->text(), QStringLiteral("Scales Help "));
    EXPECT_EQ(td->parentWidget(), page->LabelHelpOptions2());
    // The button is a child of the text label but is measured here from the page. With the label
    // at (188, 35), page position (187, 87) means (-1, 52) inside the label, so moving the label
    // moves the button too.
    EXPECT_EQ(td->mapTo(page, QPoint(0, 0)), QPoint(187, 87));
    EXPECT_EQ(td->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(td->icon().isNull());
    const QSize before = w->size();
    td->click();
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpOptionsScaleTimeDate"));
    EXPECT_EQ(page->LabelHelpOptions1()->text(), QStringLiteral("Time/Date Scales"));
    EXPECT_FALSE(td->isVisible());
    EXPECT_EQ(w->size(), before);
    EXPECT_EQ(w->CurrentMenuBar(), menus::mnuBlank());
    // Another page after Scale keeps the button hidden.
    modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsScale");
    // ShowXYHelpOptions takes its page from cHelpPage, so the code has to be stored before the
    // call. Calling it directly redraws the page without reopening the window.
    w->ShowXYHelpOptions();
    EXPECT_TRUE(td->isVisible());
    modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsMultiLine");
    w->ShowXYHelpOptions();
    EXPECT_FALSE(td->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing Options - Help"));
}

// Runs once for each topic bar. Triggering an entry must store its name in cHelpPage and fill the
// page at once, as the checks follow with no wait, while the window and its bar stay as they are.
TEST_F(HelpWindowTest, GeneralHelpOpensWithThePromptAndEveryTopicFillsIt)
{
    for (const bool xy : {true, false}) {
        SCOPED_TRACE(xy);
        formXYHelp* w = open(xy ? QStringLiteral("HelpXYGeneral") : QStringLiteral("HelpGraph"));
        PanelHelpGeneralXY* page = w->PanelHelpGeneral();
        EXPECT_EQ(page->LabelHelpGeneral1()->text(), QStringLiteral("Select Help Topic from Main Menu Bar"));
        EXPECT_TRUE(page->LabelHelpGeneral2()->text().isEmpty());
        EXPECT_TRUE(page->PictureBoxHelpGeneral()->pixmap().isNull());
        MenuTree* bar = w->CurrentMenuBar();
        const QString prefix = xy ? QStringLiteral("mnuHelpXY") : QStringLiteral("mnuHelpGraph");
        int topics = 0;
        // HandledEntries covers both bars, so the prefix selects the entries of the one on show.
        // Quit is left out because it would start the close and spoil the remaining topics; it is
        // triggered separately at the end.
        for (const QString& name : formXYHelp::HandledEntries()) {
            if (!name.startsWith(prefix) || name.endsWith(QStringLiteral("ExitQuit")))
                continue;
            SCOPED_TRACE(name.toStdString());
            ++topics;
            QAction* item = bar->Item(name);
            item->trigger();
            EXPECT_EQ(modMenuVariables::cHelpPage, name);
            // The topic's own title: never the prompt left standing.
            EXPECT_FALSE(page->LabelHelpGeneral1()->text().isEmpty());
            EXPECT_NE(page->LabelHelpGeneral1()->text(), QStringLiteral("Select Help Topic from Main Menu Bar"));
            EXPECT_TRUE(page->isVisible());
            // The extra button belongs to tick mark topics of the (x,y) bar; on the graph bar it
            // is expected hidden for every entry.
            EXPECT_EQ(page->ButtonHelpGeneralTimeDate()->isVisible(), xy && xyhelp::IsTickMarkTopic(name));
            EXPECT_FALSE(w->TimerFormClose()->isActive());
            EXPECT_EQ(w->CurrentMenuBar(), bar);
        }
        // Guards against a loop that passes because it matched too few names. Adding or removing a
        // handled topic means changing these totals.
        EXPECT_EQ(topics, xy ? 49 : 29);
        // The same topic again shows the same page.
        bar->Item(xy ? QStringLiteral("mnuHelpXYFlatSpot") : QStringLiteral("mnuHelpGraphAdjustXSpacing"))->trigger();
        EXPECT_EQ(page->LabelHelpGeneral1()->text(), xy ? QStringLiteral("Flat Spot") : QStringLiteral("Adjust X Spacing"));
        // Quit closes the help only.
        bar->Item(prefix + QStringLiteral("ExitQuit"))->trigger();
        // Quit records its own name just as a topic does, and then closes the window.
        EXPECT_EQ(modMenuVariables::cHelpPage, prefix + QStringLiteral("ExitQuit"));
        EXPECT_TRUE(closes(w));
        EXPECT_FALSE(QCoreApplication::closingDown());
        EXPECT_EQ(xy ? static_cast<MenuTree*>(menus::mnuHelpXY()) : menus::mnuHelpGraph(), bar) << "the bar outlives the window";
    }
    // Handlers bound to a closed window are gone: triggering an entry now opens nothing.
    modMenuVariables::cHelpPage.clear();
    menus::mnuHelpXY()->Item(QStringLiteral("mnuHelpXYFlatSpot"))->trigger();
    EXPECT_TRUE(modMenuVariables::cHelpPage.isEmpty());
}

// Reaches the Time/Date page from a topic, where the options panel replaces the general one while
// the topic bar stays usable, and then returns through another topic.
TEST_F(HelpWindowTest, TickMarkTopicTimeDateShowsTheOptionsPageUnderTheTopicBar)
{
    formXYHelp* w = open(QStringLiteral("HelpXYGeneral"));
    MenuTree* bar = w->CurrentMenuBar();
    bar->Item(QStringLiteral("mnuHelpXYHighestYAxisTickMark"))->trigger();
    QToolButton* td = w->PanelHelpGeneral()->ButtonHelpGeneralTimeDate();
    ASSERT_TRUE(td->isVisible());
    EXPECT_EQ(td->mapTo(w->PanelHelpGeneral(), QPoint(0, 0)), QPoint(188, 174));
    td->click();
    EXPECT_FALSE(w->PanelHelpGeneral()->isVisible());
    ASSERT_TRUE(w->PanelHelpOptions()->isVisible());
    EXPECT_EQ(w->PanelHelpOptions()->geometry(), QRect(0, 0, 600, 465));
    EXPECT_EQ(w->PanelHelpOptions()->LabelHelpOptions1()->text(), QStringLiteral("Time/Date Scales"));
    EXPECT_EQ(w->CurrentMenuBar(), bar);
    bar->Item(QStringLiteral("mnuHelpXYTiltedGraph"))->trigger();
    EXPECT_TRUE(w->PanelHelpGeneral()->isVisible());
    EXPECT_FALSE(w->PanelHelpOptions()->isVisible());
    // A widget also counts as not visible when its parent is hidden. Since the general panel was
    // just found visible, this result means that the button itself was hidden for the new topic.
    EXPECT_FALSE(td->isVisible());
}

// Opens the (x,y) help under a series of setups and compares each entry's visibility with the
// table in helptable. The order of the setups matters, because entries hidden for one must
// reappear for the next when it does not hide them.
TEST_F(HelpWindowTest, TopicsFollowTheDigitizingSetupAndNotTheLastOpening)
{
    struct Setup { int mode, filter, multi, point; };
    // Each mode after one that hides other entries: the built state comes back first.
    const Setup setups[] = {{10, 1, 1, 1}, {1, 2, 1, 2}, {9, 3, 2, 1}, {2, 1, 1, 1}, {6, 3, 3, 2}, {4, 2, 1, 2},
                            {2, 4, 2, 1}, {5, 1, 1, 1}, {7, 2, 1, 2}, {8, 3, 1, 1}, {3, 2, 3, 2}, {10, 2, 1, 2},
                            {11, 5, 1, 1}, {1, 1, 1, 1}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(testing::Message() << s.mode << " " << s.filter << " " << s.multi << " " << s.point);
        // All four settings are stored before the window opens, because the entries are checked
        // straight after opening with no further call to refresh them.
        modSettingsXY::iXYScanModeValue = s.mode;
        modSettingsXY::iXYGridFilter = s.filter;
        modSettingsXY::iXYMultiLine = s.multi;
        modSettingsXY::iXYPointMethod = s.point;
        formXYHelp* w = open(QStringLiteral("HelpXYGeneral"));
        const auto writes = helptable::Writes(s.mode, s.filter, s.multi, s.point);
        for (const char* name : xyhelp::ResettableEntries()) {
            const auto it = writes.find(name);
            // An entry missing from the table's writes is expected visible; one that is present
            // must match its stored value. So no write means shown, a write of true means shown,
            // and a write of false means hidden.
            EXPECT_EQ(w->CurrentMenuBar()->Item(QLatin1String(name))->isVisible(), it == writes.end() || it->second)
                << name;
        }
        // Two separators and Quit have to stay visible whatever the setup, so the user can leave
        // the help from the bar in each case.
        for (QAction* never : {w->mnuHelpXYSep1(), w->mnuHelpXYSep7(), static_cast<QAction*>(w->mnuHelpXYExitQuit())})
            EXPECT_TRUE(never->isVisible());
        EXPECT_TRUE(script.log().empty());
        key(w, Qt::Key_Escape, QString(QChar(27)));
        EXPECT_TRUE(closes(w));
    }
}

// The entry accessors work on the bar on show. A mode page has the blank bar, so asking for a
// topic entry throws; with the (x,y) bar in place the same call returns the bar's own action.
TEST_F(HelpWindowTest, EntryAccessorsNeedTheTopicBar)
{
    formXYHelp* w = open(QStringLiteral("HelpModeB1"));
    EXPECT_THROW(w->mnuHelpXYFlatSpot(), zerr::NilObjectException);
    key(w, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_TRUE(closes(w));
    w = open(QStringLiteral("HelpXYGeneral"));
    EXPECT_EQ(w->mnuHelpXYFlatSpot(), menus::mnuHelpXY()->Item(QStringLiteral("mnuHelpXYFlatSpot")));
    EXPECT_EQ(w->mnuHelpXYExitQuit()->text(), QStringLiteral("&Quit"));
}

// Makes the page routine fail twice, answering Retry the first time and Cancel the second, to show
// that just the second answer closes the window.
TEST_F(HelpWindowTest, AnErrorInAPageRoutineIsReportedAndCancelCloses)
{
    formXYHelp* w = open(QStringLiteral("HelpOptionsScale"));
    // Removing the title label that the routine fills provokes the error. The label stays gone, so
    // the later click fails in the same routine.
    delete w->PanelHelpOptions()->LabelHelpOptions1();
    // The answer is queued before the call that needs it, together with the location text expected
    // in the report.
    script.answer(4, QStringLiteral("formXYHelp: ShowXYHelpOptions"));
    modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsGridLine");
    w->ShowXYHelpOptions();
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formXYHelp: ShowXYHelpOptions"));
    EXPECT_FALSE(w->TimerFormClose()->isActive()) << "Retry leaves the window open";
    script.answer(2, QStringLiteral("formXYHelp: ShowXYHelpOptions"));
    // Raises the second error through the button rather than by a direct call, so the click path
    // is shown to end in the same report.
    w->PanelHelpOptions()->ButtonHelpOptionsTimeDate()->click();
    EXPECT_TRUE(closes(w));
    // Nothing left pending means that both queued answers were used, so each failure was reported.
    EXPECT_EQ(script.pending(), 0);
}
