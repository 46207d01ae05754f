// The flat store of all lanes' peaks and the rules of editing a lane's peaks, on plain data:
// the live total, closing and opening one slot, the room left, a peak's name and colour;
// where Add puts a new peak and how its baseline is trimmed; which peak Delete takes; which
// baseline end a press grabs and how far a drag may move it; the typed baseline value.
// No window: the gel window reads its shapes into these and acts on what they answer.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "gel/GelDensity.h"

namespace gelpeaks {

// Peaks the store holds over all lanes, and the peaks one lane can show.
constexpr int kStoreCapacity = 4000;
constexpr int kLaneCapacity = 2000;

// ---------------------------------------------------------------- the store

// Entries of lanes 1..lanes: stored counts (index = lane), the current lane counted as peakCount.
int LiveTotal(std::span<const int> storedCounts, int lanes, int current, int peakCount);
// After the current lane lost its last slot (peakCount already lowered): the later lanes'
// runs move down one, behind the run at base.
void CloseSlot(std::vector<float>* arrays[4], int total, int base, int peakCount);
// After the current lane gained a slot (peakCount already raised): the later lanes' runs move
// up one. False, with nothing moved, when the store is full.
bool OpenSlot(std::vector<float>* arrays[4], int total, int base, int peakCount);
// What keeps one more peak off the lane: 0 room, else the limit passed (kLaneCapacity or
// kStoreCapacity).
int LimitReached(int peakCount, int total);

// Peak p of a lane: "lane-p"; odd peaks take the first profile colour, even ones the second.
QString PeakName(const QString& lane, int p);
int PeakColourIndex(int p, int oddColour, int evenColour);

// ---------------------------------------------------------------- add and delete

// A baseline's ends in canvas x (panel x less the canvas's Left).
struct Span {
    int x1 = 0, x2 = 0;
};
// The plot area of a canvas width x height with margins mx, my.
struct Plot {
    int width = 0, height = 0, mx = 10, my = 10;
};

enum class AddVerdict { OnPeak, Dropped, TooClose, Accepted };
struct AddCheck {
    AddVerdict verdict = AddVerdict::Dropped;
    int peak = 0;   // OnPeak: the peak clicked; TooClose: the left one of the two
    int index = -99;  // the insertion index: the number of peaks left of the click
};
// A click at canvas (x, y) for a new peak among peaks (left to right).
AddCheck CheckAddClick(std::span<const Span> peaks, int x, int y, const Plot& plot);
// The new peak's ends around a click at canvas x: 20 pixels wide, kept in the plot's
// margins and off its neighbours (left: the right end of the peak before; right: the left
// end of the peak after; none when absent).
Span NewPeakEnds(int x, const Plot& plot, const Span* left, const Span* right);

// The peak a press at canvas (x, y) deletes: 0 none, -99 all (a contextual press), else the
// highest peak whose span holds x, within the band from the top margin down to bandBottom
// (canvas y).
int DeleteChoice(std::span<const Span> peaks, int x, int y, int marginY, int bandBottom, bool contextual);

// ---------------------------------------------------------------- the mouse on the graph

struct Line {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The baseline end a press at (px, py) grabs (all in one frame): the peak number followed by
// "1" (left end) or "2" (right end), empty for none. Ends within 5 pixels both ways, on the
// peak's side of the end; a later end wins when no farther either way.
QString GrabEnd(std::span<const Line> baselines, int px, int py);

// A baseline end dragged to canvas x: the ends of peaks 1..n in canvas x, peak d (1-based),
// left or right end; R the limit conversion; limitLeft/Right: the outermost ends' bounds.
bool DragAccepted(std::span<const Span> peaks, int d, bool leftEnd, int x, const geldensity::GraphFrame& f,
                  int limitLeft, int limitRight);
// The limit conversion of a canvas x: the profile position, margin not taken off, rounded.
int LimitValue(const geldensity::GraphFrame& f, int px);
// The readout of a baseline given in canvas pixels: "(x1, y1) - (x2, y2)" in profile units.
QString Readout(const geldensity::GraphFrame& f, const Line& canvasLine);

// ---------------------------------------------------------------- one baseline for all peaks

enum class BaselineInput { Empty, Refused, Accepted };
// The lowest baseline value offered: the graph's bottom value, or 0 when the graph reaches below it.
// A baseline below the graph's bottom would lie under the plot, out of sight and out of reach.
double BaselineFloor(float ymin);
// The typed baseline value checked against the graph's range ymin to ymax; value: the whole number.
BaselineInput CheckBaselineValue(const QString& text, float ymin, float ymax, int& value);
// The canvas row of density v on the graph.
int BaselineRow(const geldensity::GraphFrame& f, int v);

} // namespace gelpeaks
