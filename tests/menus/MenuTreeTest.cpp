// The shared menubars: one build per run, a failed build keeps nothing, the
// shortcut texts, lookups by name and position, and windows that come and go
// while the items and their states live on.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>
#include <stdexcept>

#include "common/Errors.h"
#include "digitizer/formXY.h"
#include "gel/formGel.h"
#include "graph/formGraph.h"
#include "common/modMenuVariables.h"
#include "help/gel/formGelHelp.h"
#include "menus/mnuGel.h"
#include "menus/mnuGraph.h"
#include "menus/mnuHelpGel.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"
#include "menus/mnuXY.h"
#include "menus/toolbarGel.h"
#include "menus/toolbarGraph.h"
#include "menus/toolbarXY.h"
#include "support/QtPrinters.h"
#include "support/UiTest.h"

namespace {

// Checks the shared menubars by watching how often their build asks for a picture. The fixture
// throws away built menubars and installs a picture source that counts its calls, can throw at a
// chosen one and withholds one picture, so a test can tell a fresh build from a reused tree and
// can break a build halfway. Windows, dialogs and forms are then opened and destroyed around the
// trees to show that items and their states belong to the tree and not to the window. The shortcut
// and toolbar tests at the bottom use none of this shared state.
int pictureCalls = 0;
// Compared with the running pictureCalls, so one call at most throws; to fail the third picture
// from now, set it to pictureCalls + 3.
int failAtCall = 0; // 0: never

// Stands in for the installed picture source while a test runs. The call is counted before it can
// throw, so a failed request counts too.
QPixmap countingSource(const char* name)
{
    ++pictureCalls;
    if (failAtCall && pictureCalls == failAtCall)
        throw std::runtime_error("picture getter failed");
    if (qstrcmp(name, "mnuIconRuler") == 0)
        return QPixmap(); // a picture missing from the resources
    // Setting a source returns the one it replaces, here this function. It is taken out while the
    // real picture is fetched, so the lookup cannot come back in here and count twice, and is put
    // back afterwards.
    MenuTree::PictureSource original = MenuTree::setPictureSource(nullptr);
    const QPixmap p = MenuTree::pictureByName(name);
    MenuTree::setPictureSource(original);
    return p;
}

// Counts parentless menubars with this object name; a menubar inside a window is a child widget
// and does not show up here. A half-built tree left behind by a failed build would.
int liveMenuBarsNamed(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QMenuBar*>(w) && w->objectName() == name;
    return n;
}

class MenuTreeTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Without this, a menubar built by an earlier test would be handed out again and the
        // counting source would see no calls.
        menus::resetMenuBars();
        pictureCalls = 0;
        failAtCall = 0;
        previous = MenuTree::setPictureSource(&countingSource);
    }
    void TearDown() override
    {
        MenuTree::setPictureSource(previous);
        // No event loop runs between tests, so objects waiting in deleteLater are deleted here and
        // do not leak into the next test's counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The source in force before the test, handed back in TearDown.
    MenuTree::PictureSource previous = nullptr;
};

} // namespace

TEST_F(MenuTreeTest, EachAccessorBuildsOnceAndReturnsTheSameMenubar)
{
    mnuXY* first = menus::mnuXY();
    const int calls = pictureCalls;
    EXPECT_GT(calls, 0);
    EXPECT_EQ(menus::mnuXY(), first);
    EXPECT_EQ(pictureCalls, calls) << "the second call built items again";
    // findChildren goes down through all levels, so the number covers nested items as well as the
    // top menus. Items added twice to the same bar would raise it.
    EXPECT_EQ(first->findChildren<QAction*>().size(), 92);
    EXPECT_EQ(liveMenuBarsNamed(QStringLiteral("mnuXY")), 1);

    EXPECT_EQ(menus::mnuGraph(), menus::mnuGraph());
    EXPECT_EQ(menus::mnuHelpXY(), menus::mnuHelpXY());
    EXPECT_EQ(menus::mnuHelpGraph(), menus::mnuHelpGraph());
    EXPECT_EQ(menus::mnuGel(), menus::mnuGel());
    EXPECT_EQ(menus::mnuHelpGel(), menus::mnuHelpGel());
}

TEST_F(MenuTreeTest, AFailedBuildKeepsNothingAndTheNextCallBuildsTheWholeTree)
{
    // The 30th picture lies deep in the Options menu.
    failAtCall = 30;
    // SetUp put the counter at zero, so the 30th request of this build throws, and the exception
    // must come out of the accessor itself.
    EXPECT_THROW(menus::mnuXY(), std::runtime_error);
    EXPECT_EQ(liveMenuBarsNamed(QStringLiteral("mnuXY")), 0);

    failAtCall = 0;
    mnuXY* bar = menus::mnuXY();
    // Five top menus and the full item count show that the second call started afresh instead of
    // carrying on from the broken tree.
    EXPECT_EQ(bar->Count(), 5);
    EXPECT_EQ(bar->findChildren<QAction*>().size(), 92);
    EXPECT_EQ(liveMenuBarsNamed(QStringLiteral("mnuXY")), 1);

    // Same for the gel menubar, failing in its first menu.
    failAtCall = pictureCalls + 3;
    // The counter keeps running within a test, so the failing call is set relative to the pictures
    // the earlier builds already asked for.
    EXPECT_THROW(menus::mnuGel(), std::runtime_error);
    EXPECT_EQ(liveMenuBarsNamed(QStringLiteral("mnuGel")), 0);
    failAtCall = 0;
    EXPECT_EQ(menus::mnuGel()->findChildren<QAction*>().size(), 67);
}

TEST_F(MenuTreeTest, APictureThatCannotBeHadLeavesItsItemWithoutIcon)
{
    mnuGel* bar = menus::mnuGel();
    // This item's picture is the one countingSource returns empty. The item must still exist and
    // be found by name, merely without an icon, and the total stays at 67.
    EXPECT_TRUE(bar->Item(QStringLiteral("mnuGelDistanceMeasuringTool"))->icon().isNull());
    EXPECT_FALSE(bar->Item(QStringLiteral("mnuGelExpandGrid"))->icon().isNull());
    EXPECT_EQ(bar->findChildren<QAction*>().size(), 67);
}

TEST(ShortcutKeys, TextsMapToKeys)
{
    // The table fixes the reading rules: Cmd becomes Ctrl, a minus joins like a plus, a repeated
    // Cmd counts once, and a text with no key or an unknown key name gives an empty sequence
    // instead of a bare modifier.
    const struct {
        const char* text;
        const char* keys; // portable text, "" for none
    } cases[] = {
        {"Cmd+Z", "Ctrl+Z"},       {"Cmd-X", "Ctrl+X"},         {"Cmd+?", "Ctrl+?"},
        {"Cmd+1", "Ctrl+1"},       {"Cmd+0", "Ctrl+0"},         {"Shift+F1", "Shift+F1"},
        {"Shift+F5", "Shift+F5"},  {"Shift+F10", "Shift+F10"},  {"Del", "Del"},
        {"Cmd+Cmd+Q", "Ctrl+Q"},   {"", ""},                    {"Cmd+", ""},
        {"Cmd+Nothing", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutKeys(QString::fromLatin1(c.text)),
                  QKeySequence::fromString(QString::fromLatin1(c.keys), QKeySequence::PortableText))
            << c.text;
    // Compared with the key code as well, since two texts that both failed to parse would be
    // equal, too.
    EXPECT_EQ(ShortcutKeys(QStringLiteral("Del")), QKeySequence(Qt::Key_Delete));

    // The text stays as written; the key follows it.
    QAction a;
    SetKeyboardShortcut(&a, QStringLiteral("Cmd-X"));
    EXPECT_EQ(KeyboardShortcut(&a), QStringLiteral("Cmd-X"));
    EXPECT_EQ(a.shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    // A null text removes the key again.
    SetKeyboardShortcut(&a, QString());
    EXPECT_TRUE(a.shortcut().isEmpty());
}

TEST_F(MenuTreeTest, LookupsFindByNameAndPositionAndRefuseWhatIsNotThere)
{
    mnuGel* bar = menus::mnuGel();
    // Two levels down, from the menubar.
    QAction* view0 = bar->Item(QStringLiteral("mnusubGelView0"));
    // The same item is reached by name from the bar, by walking down through its parents, and by
    // position, and all three must give the same pointer.
    QAction* header = MenuTree::Child(bar->Child(QStringLiteral("mnuGelOptions")), QStringLiteral("mnuGelSetMainImageView"));
    EXPECT_EQ(MenuTree::Child(header, QStringLiteral("mnusubGelView0")), view0);
    // Positions start at zero, so the last child sits at Count - 1.
    EXPECT_EQ(MenuTree::Item(header, MenuTree::Count(header) - 1), view0);
    EXPECT_EQ(MenuTree::Count(view0), 0);

    EXPECT_THROW(bar->Item(QStringLiteral("mnuGelNoSuchItem")), zerr::NilObjectException);
    EXPECT_THROW(bar->Child(QStringLiteral("mnusubGelView0")), zerr::NilObjectException); // not a top menu
    EXPECT_THROW(MenuTree::Child(view0, QStringLiteral("x")), zerr::NilObjectException);
    // A null parent gives the same exception as a missing name, so callers have one case to
    // handle.
    EXPECT_THROW(MenuTree::Child(nullptr, QStringLiteral("x")), zerr::NilObjectException);
    EXPECT_THROW(bar->Item(3), zerr::OutOfBoundsException);
    EXPECT_THROW(MenuTree::Item(view0, 0), zerr::OutOfBoundsException);
}

TEST_F(MenuTreeTest, ClosingWindowsFreesNoItemAndStatesLastToTheNextWindow)
{
    QPointer<mnuGraph> tree = menus::mnuGraph();
    // A QPointer turns null when its object dies, so the checks after each close can detect a
    // freed item without touching freed memory.
    QPointer<QAction> cursor = tree->Item(QStringLiteral("mnusubGraphCursorLC"));
    for (int round = 0; round < 3; ++round) {
        auto* w = new QMainWindow();
        w->setAttribute(Qt::WA_DeleteOnClose);
        EXPECT_EQ(installMenuBar(w, tree), tree.data());
        EXPECT_EQ(w->menuBar()->objectName(), QStringLiteral("mnuGraph"));
        EXPECT_EQ(w->menuBar()->actions(), tree->actions());
        w->show();
        // States are set in the first round alone; rounds two and three read them back after
        // further windows have come and gone.
        if (round == 0) {
            SetChecked(cursor, true);
            tree->Item(QStringLiteral("mnuGraphScale"))->setText(QStringLiteral("Se&t Scale (log)..."));
            tree->Item(QStringLiteral("mnuGraphExitToDigitizingScreen"))->setEnabled(false);
        }
        w->close();
        // Closing a WA_DeleteOnClose window merely queues its deletion. Sending the queued event
        // here makes the window really die before the items are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(tree.isNull());
        ASSERT_FALSE(cursor.isNull());
        EXPECT_TRUE(cursor->isChecked());
        EXPECT_EQ(tree->Item(QStringLiteral("mnuGraphScale"))->text(), QStringLiteral("Se&t Scale (log)..."));
        EXPECT_FALSE(tree->Item(QStringLiteral("mnuGraphExitToDigitizingScreen"))->isEnabled());
        EXPECT_EQ(tree->findChildren<QAction*>().size(), 50);
    }
    SetChecked(cursor, false);
    EXPECT_FALSE(cursor->isChecked());
    // Unchecking also takes away checkability, so the item shows no empty check box.
    EXPECT_FALSE(cursor->isCheckable());
}

TEST_F(MenuTreeTest, ADialogShowsTheMenubarOnceAndTwoWindowsCanShowOneTree)
{
    QDialog d;
    installMenuBar(&d, menus::mnuHelpGraph());
    installMenuBar(&d, menus::mnuHelpXY());
    // The menubar replaced by the second install may still be queued for deletion and would be
    // counted below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto bars = d.findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->actions(), menus::mnuHelpXY()->actions());

    QMainWindow a, b;
    installMenuBar(&a, menus::mnuGel());
    installMenuBar(&b, menus::mnuGel());
    EXPECT_EQ(a.menuBar()->actions(), b.menuBar()->actions());
    // The two windows have separate bar widgets that list the same QAction objects, so a change to
    // an item shows in both.
    EXPECT_NE(a.menuBar(), b.menuBar());
}

TEST_F(MenuTreeTest, WorkWindowsInstallTheirMenubars)
{
    // Set before the window is asked for, so the page name is in place while it is built.
    modMenuVariables::cHelpPage = QStringLiteral("HelpGelGeneral");
    formGelHelp* help = formGelHelp::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto bars = help->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->actions(), menus::mnuHelpGel()->actions());
    delete help;

    formGraph* graph = formGraph::instance();
    EXPECT_EQ(graph->menuBar()->actions(), menus::mnuGraph()->actions());
    delete graph;
}

TEST_F(MenuTreeTest, TheDigitizingWindowReopensOnTheSameItemsAndChecks)
{
    formXY* w = formXY::instanceUnopened();
    QPointer<QAction> speed = w->MenuItem(QStringLiteral("mnusubXYSpeed3"));
    EXPECT_EQ(speed.data(), menus::mnuXY()->Item(QStringLiteral("mnusubXYSpeed3")));
    SetChecked(speed, true);
    w->MenuItem(QStringLiteral("mnuXYRelocateSetupIcons"))->setVisible(false);
    // Taken after the first window is up; reopening must not ask for a single further picture.
    const int pictures = pictureCalls;
    delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    formXY* again = formXY::instanceUnopened();
    ASSERT_NE(again, nullptr);
    ASSERT_FALSE(speed.isNull());
    EXPECT_EQ(again->MenuItem(QStringLiteral("mnusubXYSpeed3")), speed.data());
    EXPECT_TRUE(speed->isChecked());
    // Visibility was set on the shared action, so the new window finds it hidden without being
    // told.
    EXPECT_FALSE(again->MenuItem(QStringLiteral("mnuXYRelocateSetupIcons"))->isVisible());
    EXPECT_EQ(again->menuBar()->actions(), menus::mnuXY()->actions());
    EXPECT_EQ(pictureCalls, pictures) << "items were built twice";
    EXPECT_EQ(menus::mnuXY()->findChildren<QAction*>().size(), 92);
    delete again;
}

TEST_F(MenuTreeTest, ATextFieldKeepsTheEditingKeysTheMenusAlsoUse)
{
    QMainWindow w;
    installMenuBar(&w, menus::mnuGel());
    auto* field = new QLineEdit(&w);
    w.setCentralWidget(field);
    // Qt asks the focused widget first; a text field claims its editing keys,
    // so the menu's Delete never takes a lane while the user types.
    for (const char* text : {"Del", "Cmd+C", "Cmd+A", "Cmd+X", "Cmd+Z"}) {
        const QKeySequence keys = ShortcutKeys(QString::fromLatin1(text));
        // A sequence can hold several key strokes; these have one, which splits into key and
        // modifiers, for example C and Ctrl for Cmd+C.
        const QKeyCombination k = keys[0];
        QKeyEvent override(QEvent::ShortcutOverride, k.key(), k.keyboardModifiers());
        // Qt events start out accepted. Without this, the check below would pass even if the field
        // had not reacted.
        override.ignore();
        QApplication::sendEvent(field, &override);
        EXPECT_TRUE(override.isAccepted()) << text;
    }
    // With this context the key works anywhere in the window, so the field's claim on the key is
    // what keeps the menu item from firing.
    EXPECT_EQ(menus::mnuGel()->Item(QStringLiteral("mnuGelDeleteSegment"))->shortcutContext(), Qt::WindowShortcut);
}

TEST(ToolbarClasses, StartEmpty)
{
    toolbarXY xy;
    toolbarGraph graph;
    toolbarGel gel;
    EXPECT_TRUE(xy.actions().isEmpty());
    EXPECT_TRUE(graph.actions().isEmpty());
    EXPECT_TRUE(gel.actions().isEmpty());
}
