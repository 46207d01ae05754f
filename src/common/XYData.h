// Capacity rules of the (x,y) data set and the temporary store, clearing, and setup-icon tests.
#pragma once

namespace XYData {

constexpr int kMaxPoints = 100000;     // indexes 1..100000 of sXTT/sYTT
constexpr int kMaxTempEntries = 1000;  // indexes 1..1000 of sGraphFileX/Y

// Which writer is refused: each has its own "Data Memory Full" text.
enum class FullText {
    DigitizeSearch,  // line following steps and single manual searches
    DigitizeStep,    // raster steps and manual points
    GraphInsert,     // graph editor insert
};

// The data set holds kMaxPoints points.
bool IsFull();

// When the data set is full, shows the writer's refusal (code 48, "Data Memory Full"),
// keeps the answer in modGeneral::iMessageButton and returns true.
bool RefuseWhenFull(FullText kind);

// Counts the point first, then stores it; stores nothing and returns false when full.
bool AppendPoint(float x, float y);

// Each shows its refusal and returns true when the new data would not fit; nothing changes.
bool RefuseBarConversion(long long convertedCount);
bool RefuseGraphAdjust(long long newCount);
bool RefusePaste(long long rows);
bool RefuseTemporaryStore(int numTemp);

// Every element of sXTT/sYTT back to 0 and iXYNum 0; iXYNumOld too when clearOld.
void ClearData(bool clearOld);

// The whole axis setup back to 0 (colours black), except the four typed axis values.
void ClearAxisSetup();
// What "Restore All Default Settings" clears: live axis values and the axis and polar icons.
void ClearAxisForRestore();

// (0, 0) is the "not placed" pair.
bool IconPlaced(int x, int y);
// Xmin, Xmax, Ymin and Ymax placed, or the Origin and both (r, theta) icons.
bool AxisIconsPlaced();
// Pause bars 0..9 with both coordinates non-zero.
int CountPauseBars();
// Half-height of the pause test for a line thickness: 3 x thickness, at least 5.
int PauseBarHeight(int lineThickness);

} // namespace XYData
