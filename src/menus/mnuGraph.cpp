// mnuGraph: the graph editor's menus, item by item in display order.
#include "menus/mnuGraph.h"

namespace {
using K = MenuTree::Kind;
// The tables below name their item kinds with these. A Hdr row opens a group that the Sub and
// SubSep rows after it fill; the next Hdr, Cmd, Sep or Quit row ends it. Nothing else in a row
// links it to its header.
constexpr K Top = K::TopMenu, Hdr = K::Header, Cmd = K::Command, Sep = K::Separator, Quit = K::Quit,
            Sub = K::SubCommand, SubSep = K::SubSeparator;
// Being in the unnamed namespace, this pointer is private to the file, so the other menu files can
// each have an s_instance of their own. It watches the bar and doesn't keep it alive.
QPointer<mnuGraph> s_instance;
} // namespace

mnuGraph::mnuGraph() : MenuTree("mnuGraph")
{
    // The tables don't refer to each other, so the order of the calls is what sets the menus'
    // order on the bar: Options, Help, Exit.
    Untitled0();
    Untitled1();
    Untitled2();
}

::mnuGraph* menus::mnuGraph() { return single(s_instance); }

// The eraser names carry the size, from mnusubGraphEraser5 for 5 x 5 to mnusubGraphEraser100 for
// 100 x 100; mnusubGraphEraserCustom has no number to read. The & marks differ within the submenu:
// 5, 10 and 25 mark their first digit, so 50 marks its 0 and 100 its x. A new size needs a
// character that is still free.
void mnuGraph::Untitled0()
{
    // Keys can mean other things here than on the sibling bars: Cmd+1 and Cmd+2 pick the left and
    // right cursor, while on the gel and digitizer bars they pick a zoom. A key alone therefore
    // doesn't identify a command.
    BuildMenu({
        {Top, "mnuGraphOptions", "&Options", "", ""},
        {Cmd, "mnuGraphUndoMostRecentPointDelete", "&Undo Most Recent Point Delete", "Cmd+Z", "mnuIconRestore"},
        {Sep, "mnuGraphSep1", "-", "", ""},
        {Cmd, "mnuGraphDrawPoints", "Draw P&oints", "Cmd+O", "mnuIconDrawPoints"},
        {Cmd, "mnuGraphDrawLines", "Draw Li&nes", "Cmd+N", "mnuIconDrawLines"},
        {Cmd, "mnuGraphDrawPointsAndLines", "Dra&w Points and Lines", "Cmd+B", "mnuIconDrawPointsLines"},
        {Sep, "mnuGraphSep2", "-", "", ""},
        {Hdr, "mnuGraphCursor", "Select C&ursor", "", ""},
        {Sub, "mnusubGraphCursorLC", "&Left Cursor", "Cmd+1", "mnuIconCursorL"},
        {Sub, "mnusubGraphCursorRC", "&Right Cursor", "Cmd+2", "mnuIconCursorR"},
        {Sep, "mnuGraphSep3", "-", "", ""},
        {Hdr, "mnuGraphXDirection", "&X Direction", "", ""},
        {Sub, "mnusubGraphXLowToHigh", "&Low to High", "", "mnuIconLowtoHighX"},
        {Sub, "mnusubGraphXHighToLow", "High to Low", "", "mnuIconHightoLowX"},
        {Hdr, "mnuGraphYDirection", "&Y Direction", "", ""},
        {Sub, "mnusubGraphYLowToHigh", "&Low to High", "", "mnuIconLowtoHighY"},
        {Sub, "mnusubGraphYHighToLow", "&High to Low", "", "mnuIconHightoLowY"},
        {Cmd, "mnuGraphScale", "Se&t Scale...", "", "mnuIconScale1"},
        {Cmd, "mnuGraphAdjust", "&Adjust X Data Spacing...", "", "mnuIconAdjustX"},
        {Sep, "mnuGraphSep4", "-", "", ""},
        {Cmd, "mnuGraphSetGraphColors", "Set Graph &Colors...", "", "mnuIconColors"},
        {Hdr, "mnuGraphSetDataEraserSize", "Set Data &Eraser and Data Shifter Size", "", ""},
        {Sub, "mnusubGraphEraser5", "&5 x 5", "", "mnuIconErase"},
        {Sub, "mnusubGraphEraser10", "&10 x 10", "", ""},
        {Sub, "mnusubGraphEraser25", "&25 x 25", "", ""},
        {Sub, "mnusubGraphEraser50", "5&0 x 50", "", ""},
        {Sub, "mnusubGraphEraser100", "100 &x 100", "", "mnuIconEraseBig"},
        {SubSep, "mnuGraphSep3a", "-", "", ""},
        {Sub, "mnusubGraphEraserCustom", "&Custom", "", "mnuIconEraseCustom"},
        {Hdr, "mnuGraphEditInsertMode", "Edit/&Insert Mode", "", ""},
        {Sub, "mnusubGraphKeyboard", "&Keyboard", "", "mnuIconKeyboard"},
        {Sub, "mnusubGraphMouse", "&Mouse", "", "mnuIconMouse"},
        {Hdr, "mnuGraphTemporaryFile", "Temporary &File", "", ""},
        {Sub, "mnusubGraphAddCurrentDataPoint", "&Add Current Data Point", "Cmd+T", "mnuIconAddTemp"},
        {Sub, "mnusubGraphClearTemporaryData", "Cl&ear Temporary Data", "", "mnuIconClear"},
        {Sub, "mnusubGraphCopyTemporaryData", "&Copy Temporary Data to Clipboard", "", "mnuIconCopy"},
        {Sep, "mnuGraphSep5", "-", "", ""},
        {Cmd, "mnuGraphCopyScreenImage", "Copy Screen Ima&ge to Clipboard", "", "mnuIconSaveScreen"},
        {Sep, "mnuGraphSep6", "-", "", ""},
        {Hdr, "mnuGraphSavexyData", "&Save (x,y) Data...", "", "mnuIconSave"},
        {Sub, "mnusubGraphToClipboard", "to &Clipboard...", "Cmd+C", "mnuIconCopy"},
        {Sub, "mnusubGraphToFile", "to &File...", "Cmd+S", "mnuIconSave"},
        {Cmd, "mnuGraphLoadxyData", "&Load (x,y) Data...", "Cmd+L", "mnuIconOpen"},
        {Quit, "mnuGraphExitQuit", "&Quit", "Cmd+Q", ""},
    });
}

// Both commands have the same kind, key and picture as those in the digitizer's Help menu, but
// their names carry this bar's own prefix, so the two menus can't share a lookup by name.
void mnuGraph::Untitled1()
{
    BuildMenu({
        {Top, "mnuGraphHelp", "&Help", "", ""},
        {Cmd, "mnuGraphGraphingHelp", "Graphing &Help...", "Cmd+?", "mnuIconHelp"},
        {Cmd, "mnuGraphCustomerSupport", "&Customer Support...", "", "mnuIconCustomer"},
    });
}

void mnuGraph::Untitled2()
{
    // Cmd+D returns to the digitizing screen here, while on the digitizer's bar the same key
    // clears the current data. Keep that in mind before giving either command another key.
    BuildMenu({
        {Top, "mnuGraphExit", "E&xit", "", ""},
        {Cmd, "mnuGraphExitToDigitizingScreen", "Exit Graph... return to &Digitizing Screen", "Cmd+D",
         "mnuIconDigitize"},
        {Cmd, "mnuGraphExitToMainMenu", "E&xit Graph... return to Main Menu", "Cmd+X", "mnuIconMain"},
    });
}
