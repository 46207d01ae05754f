// mnuHelpGraph: the graph editor's help topics; each topic item's name is its page code.
#include "menus/mnuHelpGraph.h"

namespace {
using K = MenuTree::Kind;
// Kinds for the two tables below, whose rows read kind, name, caption, key, icon name.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// A watching pointer, not an owner: deleting the bar sets it to null, and clearing it would not
// delete the bar.
QPointer<mnuHelpGraph> s_instance;
} // namespace

mnuHelpGraph::mnuHelpGraph() : MenuTree("mnuHelpGraph")
{
    // Options help comes before buttons help on the bar, and the separator numbers run on from 6
    // in the first table to 7 in the second.
    Untitled0();
    Untitled1();
}

::mnuHelpGraph* menus::mnuHelpGraph() { return single(s_instance); }

// Row for row this follows mnuGraph::Untitled0, with each submenu reduced to one topic. The names
// match after taking out Help, with two exceptions: mnuGraphAdjust goes with
// mnuHelpGraphAdjustXDataSpacing, and mnuGraphSetGraphColors with mnuHelpGraphSetScreenColors.
// Code that derives a topic from a command has to treat these two apart.
void mnuHelpGraph::Untitled0()
{
    BuildMenu({
        {Top, "mnuHelpGraphOptionsHelp", "&Options Help", "", ""},
        {Cmd, "mnuHelpGraphUndoMostRecentPointDelete", "&Undo Most Recent Point Delete", "", ""},
        {Sep, "mnuHelpGraphSep1", "-", "", ""},
        {Cmd, "mnuHelpGraphDrawPoints", "Draw &Points", "", ""},
        {Cmd, "mnuHelpGraphDrawLines", "Draw &Lines", "", ""},
        {Cmd, "mnuHelpGraphDrawPointsAndLines", "Dra&w Points & Lines ", "", ""},
        {Sep, "mnuHelpGraphSep2", "-", "", ""},
        {Cmd, "mnuHelpGraphCursor", "Select C&ursor", "", ""},
        {Sep, "mnuHelpGraphSep3", "-", "", ""},
        {Cmd, "mnuHelpGraphXDirection", "&X Direction", "", ""},
        {Cmd, "mnuHelpGraphYDirection", "&Y Direction", "", ""},
        {Cmd, "mnuHelpGraphScale", "Se&t Scale", "", ""},
        {Cmd, "mnuHelpGraphAdjustXDataSpacing", "&Adjust X Data Spacing", "", ""},
        {Sep, "mnuHelpGraphSep4", "-", "", ""},
        {Cmd, "mnuHelpGraphSetScreenColors", "Set Graph &Colors", "", ""},
        {Cmd, "mnuHelpGraphSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
        {Cmd, "mnuHelpGraphEditInsertMode", "Edit/&Insert Mode", "", ""},
        {Cmd, "mnuHelpGraphTemporaryFile", "&Temporary File", "", ""},
        {Sep, "mnuHelpGraphSep5", "-", "", ""},
        {Cmd, "mnuHelpGraphCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", ""},
        {Sep, "mnuHelpGraphSep6", "-", "", ""},
        {Cmd, "mnuHelpGraphSavexyData", "Sa&ve (x,y) Data", "", ""},
        {Cmd, "mnuHelpGraphLoadxyData", "L&oad (x,y) Data", "", ""},
        {Quit, "mnuHelpGraphExitQuit", "&Quit", "Cmd+Q", ""},
    });
}

// mnuHelpGraphAdjustXSpacing here and mnuHelpGraphAdjustXDataSpacing in Untitled0 share a caption
// but are two page codes. Mixing them up would open the topic of the other menu.
void mnuHelpGraph::Untitled1()
{
    // Each topic marks a letter no other row of the menu uses: &Edit has E, so E&rase marks R, and
    // with L and S taken, Least S&quares marks Q.
    BuildMenu({
        {Top, "mnuHelpGraphButtonsHelp", "&Buttons Help", "", ""},
        {Cmd, "mnuHelpGraphLeftCursorRightCursor", "&Left Cursor / Right Cursor", "", ""},
        {Cmd, "mnuHelpGraphCursorMovement", "&Cursor Movement", "", ""},
        {Sep, "mnuHelpGraphSep7", "-", "", ""},
        {Cmd, "mnuHelpGraphEdit", "&Edit", "", ""},
        {Cmd, "mnuHelpGraphInsert", "&Insert", "", ""},
        {Cmd, "mnuHelpGraphDelete", "&Delete", "", ""},
        {Sep, "mnuHelpGraphSep8", "-", "", ""},
        {Cmd, "mnuHelpGraphEraseData", "E&rase", "", ""},
        {Cmd, "mnuHelpGraphSortData", "&Sort Data", "", ""},
        {Cmd, "mnuHelpGraphExpand", "Ex&pand Data", "", ""},
        {Cmd, "mnuHelpGraphArea", "&Area", "", ""},
        {Cmd, "mnuHelpGraphAdjustXSpacing", "Adjust &X Data Spacing", "", ""},
        {Cmd, "mnuHelpGraphSmooth", "S&mooth", "", ""},
        {Cmd, "mnuHelpGraphDerivative", "Deri&vative", "", ""},
        {Cmd, "mnuHelpGraphLeastSquares", "Least S&quares", "", ""},
    });
}
