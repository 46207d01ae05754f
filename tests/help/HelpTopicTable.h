// The topic visibility table of the digitizing help, written out per entry for
// the tests: one cell per mode 1 to 10. V shown, H hidden, - unwritten; G2, G3,
// P2 and M1 are shown only with grid filter 2, grid filter 3, point method 2 or
// multi-line method 1, else unwritten.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace helptable {

// One or more menu entries that behave alike, with their cells. cells[m - 1] belongs to mode m,
// and Writes reads cells[0], cells[9] and the cell of the mode without a bounds check, so a row
// needs all ten.
struct Row {
    std::vector<const char*> entries;
    std::vector<const char*> cells;  // 10
};

// inline lets several test sources include this header and still share one table, built at the
// first call.
inline const std::vector<Row>& Rows()
{
    // An entry stands in one row only, so no row overrides another in Writes. The first row names
    // 17 entries and is the one with V in all ten cells; the rows together name 51.
    // HelpTopicVisibilityTest expects both numbers, so they change with the table.
    static const std::vector<Row> rows = {
        {{"mnuHelpXYDraggingIcons", "mnuHelpXYCrosshairMovement", "mnuHelpXYDataLineColor", "mnuHelpXYDigitizingData",
          "mnuHelpXYHelpfulDigitizingHints", "mnuHelpXYAccuracyOfDigitizedData", "mnuHelpXYSetMainImageView",
          "mnuHelpXYSetDataEraserSize", "mnuHelpXYSetScreenColors", "mnuHelpXYRelocateSetupIcons",
          "mnuHelpXYSlideAllAxisSetupIcons", "mnuHelpXYCurrentSettingsAndImageInfo", "mnuHelpXYCopyScreenImage",
          "mnuHelpXYSaveCurrentxyData", "mnuHelpXYClearCurrentxyData", "mnuHelpXYSaveAxisSetupParameters",
          "mnuHelpXYLoadAxisSetupParameters"},
         {"V", "V", "V", "V", "V", "V", "V", "V", "V", "V"}},
        {{"mnuHelpXYLowestXAxisTickMark", "mnuHelpXYHighestXAxisTickMark", "mnuHelpXYLowestYAxisTickMark",
          "mnuHelpXYHighestYAxisTickMark", "mnuHelpXYTiltedGraph", "mnuHelpXYSetDigitizingResolution",
          "mnuHelpXYSetDataLineColor", "mnuHelpXYAdjustXDataSpacing"},
         {"V", "V", "V", "V", "V", "V", "V", "V", "V", "-"}},
        {{"mnuHelpXYGridLineColor"}, {"G2", "G2", "G2", "G2", "G2", "G2", "-", "-", "-", "-"}},
        {{"mnuHelpXYFlatSpotGrid"}, {"G3", "G3", "G3", "G3", "G3", "G3", "-", "-", "-", "-"}},
        {{"mnuHelpXYLineSideDivider"}, {"P2", "P2", "P2", "P2", "P2", "P2", "-", "-", "-", "-"}},
        {{"mnuHelpXYPolarOriginLocation", "mnuHelpXYPolarrthetaLocation"},
         {"-", "-", "-", "-", "-", "-", "-", "-", "-", "V"}},
        {{"mnuHelpXYSep2"}, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "H"}},
        {{"mnuHelpXYSep3"}, {"-", "-", "-", "-", "-", "-", "-", "-", "H", "H"}},
        {{"mnuHelpXYUpperVerticalLimit", "mnuHelpXYLowerVerticalLimit"},
         {"V", "V", "V", "V", "H", "H", "-", "-", "-", "-"}},
        {{"mnuHelpXYFlatSpot"}, {"V", "V", "V", "H", "V", "V", "-", "-", "-", "-"}},
        {{"mnuHelpXYLowerLeftCorner", "mnuHelpXYUpperRightCorner"}, {"-", "-", "-", "-", "-", "-", "V", "V", "-", "-"}},
        {{"mnuHelpXYBeginTheScan", "mnuHelpXYEndTheScan"}, {"V", "V", "V", "V", "V", "H", "-", "-", "-", "-"}},
        {{"mnuHelpXYPauseBars", "mnuHelpXYClearPauseBars"}, {"-", "M1", "-", "-", "-", "-", "-", "-", "-", "-"}},
        {{"mnuHelpXYPointAssignmentMethod"}, {"V", "V", "-", "-", "V", "V", "-", "-", "-", "-"}},
        {{"mnuHelpXYBarGraphType"}, {"-", "-", "-", "V", "-", "-", "-", "-", "-", "-"}},
        {{"mnuHelpXYChangeLineSideAndDirection"}, {"-", "-", "V", "-", "-", "V", "-", "-", "-", "-"}},
        {{"mnuHelpXYSetVerticalSearchWindowSize"}, {"-", "-", "-", "-", "V", "V", "-", "-", "-", "-"}},
        {{"mnuHelpXYLineFollowSide", "mnuHelpXYLineFollowDirection", "mnuHelpXYSetDigitizingSpeed"},
         {"V", "V", "V", "V", "V", "V", "V", "V", "H", "-"}},
        {{"mnuHelpXYAutomaticXIncrements"}, {"-", "-", "-", "-", "-", "-", "-", "-", "V", "-"}},
        {{"mnuHelpXYManualPointAssignment", "mnuHelpXYSetSymbolSearchWindowSize"},
         {"-", "-", "-", "-", "-", "-", "-", "-", "V", "V"}},
    };
    return rows;
}

// What the table writes for a setup: entry -> shown (absent: unwritten).
inline std::map<std::string, bool> Writes(int mode, int filter, int multi, int point)
{
    // An entry that isn't written is absent from the map and not stored as false, so a comparison
    // tells "hidden" from "left alone".
    std::map<std::string, bool> out;
    for (const Row& r : Rows()) {
        // For a mode outside 1 to 10 a row counts as V when both its first and its last cell are
        // V, which holds for the first row alone; the others give "-". The cells are char
        // pointers, and std::string makes the comparisons go by characters and not by address.
        std::string cell = (mode >= 1 && mode <= 10) ? r.cells[size_t(mode - 1)] : (r.cells[0] == std::string("V") && r.cells[9] == std::string("V") ? "V" : "-");
        // Stays empty for "-" and for a condition that isn't met. In mode 2 the cell of
        // mnuHelpXYPauseBars is M1: multi 1 writes true, multi 2 writes nothing.
        std::optional<bool> v;
        if (cell == "V") v = true;
        else if (cell == "H") v = false;
        else if (cell == "G2" && filter == 2) v = true;
        else if (cell == "G3" && filter == 3) v = true;
        else if (cell == "P2" && point == 2) v = true;
        else if (cell == "M1" && multi == 1) v = true;
        // Asks whether there is a value, not whether it is true: H holds false and must still be
        // written, as for mnuHelpXYBeginTheScan in mode 6.
        if (v)
            for (const char* e : r.entries)
                out[e] = *v;
    }
    return out;
}

} // namespace helptable
