// The main menubar's build and the menu and toolbar state recomputed from the data in memory.
#include <QAction>
#include <QMenu>
#include <QSet>

#include "app/mnuMain.h"
#include "app/toolbarMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "MainWindowFixture.h"

namespace {
// Character 216 is Ø, written by its code. The state table refers to this caption by the key
// "polar".
const QString kPolar = QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")");
}

// Checks the built menubar against fixed lists: titles, File menu order, object names, shortcuts
// and icons. openMain() must come first, since it queues the answers for the start-up pages before
// it creates the window.
TEST_F(MainWindowTest, MenubarHoldsEveryItemInOrderWithCtrlShortcuts)
{
    formMain* m = openMain();
    mnuMain* bar = mnuMain::instance();
    EXPECT_EQ(m->menuBar(), bar);
    QStringList tops;
    for (QAction* a : bar->actions())
        tops << a->text();
    EXPECT_EQ(tops, (QStringList{"&File", "&Analyze Gel", "&Digitize Graph", "& Graph Data", "&Help"}));

    QStringList file;
    for (QAction* a : bar->menu(QStringLiteral("mnuMainFile"))->actions())
        file << a->objectName();
    EXPECT_EQ(file, (QStringList{"mnuMainPaste", "mnuMainLoad", "mnuMainSep1", "mnuMainView", "mnuMainAdjust",
                                 "mnuMainSep2", "mnuMainCopy", "mnuMainSave", "mnuMainSep3", "mnuMainClear",
                                 "mnuMainPrint", "mnuMainRestore", "mnuMainSep4", "mnuMainScanModify",
                                 "mnuMainExit"}));
    // Counts the top menus and their direct entries, separators included: 5 tops and 15 File
    // entries leave 10 for the other four menus. The set drops duplicates, so an equal size of 30
    // also proves that no two object names clash.
    int total = 0;
    QSet<QString> names;
    for (QAction* top : bar->actions()) {
        names.insert(top->objectName());
        ++total;
        for (QAction* a : top->menu()->actions()) {
            names.insert(a->objectName());
            ++total;
        }
    }
    EXPECT_EQ(total, 30);
    EXPECT_EQ(names.size(), 30);

    struct Sc { const char* item; const char* keys; };
    const Sc shortcuts[] = {{"mnuMainPaste", "Ctrl+V"}, {"mnuMainLoad", "Ctrl+L"}, {"mnuMainCopy", "Ctrl+C"},
                            {"mnuMainSave", "Ctrl+S"}, {"mnuMainPrint", "Ctrl+P"}, {"mnuMainExit", "Ctrl+Q"},
                            {"mnuMainAnalyzeGel", "Ctrl+A"}, {"mnuMainDigitizeGraph", "Ctrl+D"},
                            {"mnuMainDigitizeReturn", "Ctrl+R"}, {"mnuMainGraphGraph", "Ctrl+G"},
                            {"mnuMainHelpHelp", "Ctrl+?"}, {"mnuMainView", ""}, {"mnuMainRestore", ""}};
    // An empty keys text makes an empty key sequence, so those rows assert that the item has no
    // shortcut.
    for (const Sc& s : shortcuts)
        EXPECT_EQ(bar->item(QString::fromLatin1(s.item))->shortcut(), QKeySequence(QString::fromLatin1(s.keys)))
            << s.item;
    // The table check alone would also pass if "Ctrl+?" parsed to nothing on both sides, hence
    // this separate one.
    EXPECT_FALSE(m->mnuMainHelpHelp()->shortcut().isEmpty());
    EXPECT_TRUE(m->mnuMainSep4()->isSeparator());
    EXPECT_FALSE(m->mnuMainPaste()->icon().isNull());
    EXPECT_TRUE(m->mnuMainAbout()->icon().isNull());
    EXPECT_TRUE(m->mnuMainExit()->icon().isNull());
    EXPECT_FALSE(m->tbrMain()->Item(5)->icon().isNull());
    // A caption set through the window is the menubar's own.
    m->mnuMainScanModify()->setText(QStringLiteral("x"));
    EXPECT_EQ(bar->item(QStringLiteral("mnuMainScanModify"))->text(), QStringLiteral("x"));
}

// One row of the table: the two point counts and the polar value put into the globals, then the
// enabled states and caption label expected from them.
struct StateCase {
    const char* name;
    int xy;
    float polar;
    int gel;
    // In the rows, data holds when either count is above zero, graph needs x,y points, and adjust
    // needs x,y points that are not polar.
    bool data, adjust, graph;
    const char* label;  // empty: the no-data captions
};

class MenuStateTable : public MainWindowTest, public testing::WithParamInterface<StateCase> {};

// Sets the globals behind an open window, has MainMenuCheck() recompute the menu and toolbar, and
// compares both with the row. It ends by clearing the counts to see the state fall back.
TEST_P(MenuStateTable, EnabledStatesAndCaptionsFollowTheData)
{
    const StateCase& c = GetParam();
    formMain* m = openMain();
    modXY::iXYNum = c.xy;
    modGeneral::sPolarVar[7] = c.polar;
    modGel::iGelNum = c.gel;
    m->MainMenuCheck();

    for (QAction* a : {m->mnuMainView(), m->mnuMainCopy(), m->mnuMainSave(), m->mnuMainPrint(), m->mnuMainClear()})
        EXPECT_EQ(a->isEnabled(), c.data) << a->objectName().toStdString();
    EXPECT_EQ(m->mnuMainAdjust()->isEnabled(), c.adjust);
    EXPECT_EQ(m->mnuMainGraphGraph()->isEnabled(), c.graph);
    // No row places a setup position, so Return and its toolbar button stay disabled even with
    // data present.
    EXPECT_FALSE(m->mnuMainDigitizeReturn()->isEnabled());
    toolbarMain* tb = m->tbrMain();
    EXPECT_EQ(tb->Item(0)->isEnabled(), c.data);
    EXPECT_EQ(tb->Item(1)->isEnabled(), c.data);
    EXPECT_EQ(tb->Item(8)->isEnabled(), c.graph);
    EXPECT_FALSE(tb->Item(6)->isEnabled());

    // One side is a QString, so this compares the text and not the pointers.
    const QString label = c.label == QStringLiteral("polar") ? kPolar : QString::fromUtf8(c.label);
    if (label.isEmpty()) {
        EXPECT_EQ(m->mnuMainView()->text(), QStringLiteral("&View Data Values..."));
        EXPECT_EQ(m->mnuMainClear()->text(), QStringLiteral("Cl&ear Data..."));
        EXPECT_EQ(tb->Item(1)->toolTip(), QStringLiteral("Save Data"));
    } else {
        EXPECT_EQ(m->mnuMainView()->text(), QStringLiteral("&View ") + label + QStringLiteral(" Data Values..."));
        EXPECT_EQ(m->mnuMainCopy()->text(), QStringLiteral("&Copy ") + label + QStringLiteral(" Data to Clipboard..."));
        EXPECT_EQ(m->mnuMainSave()->text(), QStringLiteral("&Save ") + label + QStringLiteral(" Data..."));
        EXPECT_EQ(m->mnuMainPrint()->text(), QStringLiteral("&Print ") + label + QStringLiteral(" Data..."));
        // With data the Clear caption loses its dots: "Cl&ear Data..." becomes "Cl&ear (x,y)
        // Data".
        EXPECT_EQ(m->mnuMainClear()->text(), QStringLiteral("Cl&ear ") + label + QStringLiteral(" Data"));
        EXPECT_EQ(tb->Item(0)->toolTip(), QStringLiteral("Copy ") + label + QStringLiteral(" Data to Clipboard"));
    }
    // Data cleared again: the no-data captions come back.
    modXY::iXYNum = 0;
    // Only the counts are reset. In the polar row sPolarVar[7] is still 1, so the plain captions
    // must come back on the counts alone.
    modGel::iGelNum = 0;
    m->MainMenuCheck();
    EXPECT_EQ(m->mnuMainClear()->text(), QStringLiteral("Cl&ear Data..."));
    EXPECT_FALSE(m->mnuMainView()->isEnabled());
}

// In the last row both kinds of data exist: the captions name the gel, while adjust and graph
// still follow the x,y points. The row names become part of the test names, where GoogleTest
// allows no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Data, MenuStateTable,
    testing::Values(StateCase{"none", 0, 0, 0, false, false, false, ""},
                    StateCase{"xy", 10, 0, 0, true, true, true, "(x,y)"},
                    StateCase{"polar", 3, 1, 0, true, false, true, "polar"},
                    StateCase{"gel", 0, 0, 5, true, false, false, "gel"},
                    StateCase{"gelAndXy", 10, 0, 5, true, true, true, "gel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ReturnFollowsThePlacedSetupIcons)
{
    formMain* m = openMain();
    using namespace modXY;
    // Non-zero positions count as placed. The origin is left unset, which this scan mode accepts.
    iXPosXmin = 10; iXPosXmax = 20; iYPosYmin = 30; iYPosYmax = 40;
    modSettingsXY::iXYScanModeType = 1;
    // Emptied so that the "D" found below can only have been written by MainMenuCheck().
    modGeneral::cFileType2.clear();
    m->MainMenuCheck();
    EXPECT_TRUE(m->mnuMainDigitizeReturn()->isEnabled());
    EXPECT_TRUE(m->tbrMain()->Item(6)->isEnabled());
    EXPECT_EQ(m->mnuMainDigitizeReturn()->text(), QStringLiteral("&Return to Current (x,y) Graph Image..."));
    EXPECT_EQ(m->mnuMainDigitizeGraph()->text(), QStringLiteral("&Digitize New (x,y) Graph Image..."));
    EXPECT_EQ(modGeneral::cFileType2, QStringLiteral("D"));
    // Return depends on the positions and not on data: there are no points yet, so View stays
    // disabled.
    EXPECT_FALSE(m->mnuMainView()->isEnabled());

    // Polar tablet mode needs the origin too.
    modSettingsXY::iXYScanModeType = 5;
    // The four axis positions from above are still set but do not count in this mode. With
    // iYPosOrigin at 0, Return goes off and the Digitize caption loses its "New".
    iXPosRTheta1 = 1; iXPosRTheta2 = 2;
    m->MainMenuCheck();
    EXPECT_FALSE(m->mnuMainDigitizeReturn()->isEnabled());
    EXPECT_EQ(m->mnuMainDigitizeGraph()->text(), QStringLiteral("&Digitize (x,y) Graph Image..."));
    iYPosOrigin = 7;
    // Switches the caption from (x,y) to the polar text; the scan mode was already 5 before.
    modGeneral::sPolarVar[7] = 1;
    m->MainMenuCheck();
    EXPECT_TRUE(m->mnuMainDigitizeReturn()->isEnabled());
    EXPECT_EQ(m->mnuMainDigitizeReturn()->text(), QStringLiteral("&Return to Current ") + kPolar
                                                      + QStringLiteral(" Graph Image..."));
}

// MenuUpdateEnabled() takes its command as text. A malformed value and a command for Paste must
// both leave things alone, while a valid one changes the stored flag and the menu action together.
TEST_F(MainWindowTest, EnableCommandsAcceptOnlyTheirExactTexts)
{
    formMain* m = openMain();
    // Preset to true, so a rejected text that was taken as False would show.
    modOther::bMenuMain[11] = true;
    m->MenuUpdateEnabled(QStringLiteral("mnuMainView.Enabled = Maybe"));
    m->MenuUpdateEnabled(QStringLiteral("mnuMainPaste.Enabled = False"));
    EXPECT_TRUE(modOther::bMenuMain[11]);
    EXPECT_TRUE(m->mnuMainPaste()->isEnabled());
    m->MenuUpdateEnabled(QStringLiteral("mnuMainAnalyzeGel.Enabled = False"));
    EXPECT_FALSE(modOther::bMenuMain[3]);
    EXPECT_FALSE(m->mnuMainAnalyzeGel()->isEnabled());
    // While quitting nothing changes.
    formMain::iMainExit = 1;
    modXY::iXYNum = 5;
    // With 5 points this call would otherwise caption View "&View (x,y) Data Values..." and enable
    // Copy on the toolbar.
    m->MainMenuCheck();
    EXPECT_EQ(m->mnuMainView()->text(), QStringLiteral("&View Data Values..."));
    EXPECT_FALSE(m->tbrMain()->Item(0)->isEnabled());
}

// Optional items keep a fixed slot: hiding blanks the text and disables the item instead of
// removing it, so the indexes used with Item() stay valid.
TEST_F(MainWindowTest, OptionalToolbarItemsShowAndBlankInPlace)
{
    formMain* m = openMain();
    toolbarMain* tb = m->tbrMain();
    m->ShowToolbarItem(QStringLiteral("tbrMainSep4"));
    // Showing the separator must not make it something the user can press.
    EXPECT_FALSE(tb->Item(9)->isEnabled());
    m->ShowToolbarItem(QStringLiteral("tbrMainWp"));
    EXPECT_EQ(tb->Item(11)->text(), QStringLiteral("Write Priv"));
    EXPECT_TRUE(tb->Item(11)->isEnabled());
    // Copy is not an optional item, so the request to hide it has no effect on its text.
    m->HideToolbarItem(QStringLiteral("tbrMainCopy"));
    EXPECT_EQ(tb->Item(0)->text(), QStringLiteral("Copy"));

    // The answer has to be queued before the trigger, because the press itself brings up the
    // warning.
    script.answer(1, QStringLiteral("Write Privileges Warning"));
    tb->Item(11)->trigger();
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().code, 48);

    m->HideToolbarItem(QStringLiteral("tbrMainWp"));
    // Hiding twice must give the same result as hiding once.
    m->HideToolbarItem(QStringLiteral("tbrMainWp"));
    EXPECT_TRUE(tb->Item(11)->text().isEmpty());
    EXPECT_FALSE(tb->Item(11)->isEnabled());
    EXPECT_EQ(tb->Count(), 12);
    // A second open adds nothing.
    m->tbrMain_Open();
    EXPECT_EQ(tb->Count(), 12);
}
