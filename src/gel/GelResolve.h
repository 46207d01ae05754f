// Resolving overlapping density peaks with the three overlay boxes, as plain functions: the
// hit test and the drag of a box, the area of the profile above a flat line in a window, the
// boxes turned into area-matched windows, and the plan that replaces the covered peaks by
// one peak per window. Also the rows a marker edge may be dragged to on the side strip. No window:
// the gel window takes a snapshot, asks for a plan and applies it whole, or not at all.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "gel/GelDensity.h"

namespace gelresolve {

// ---------------------------------------------------------------- hit test and drag of the boxes

// A box relative to the graph canvas.
struct BoxRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const BoxRect&) const = default;
};

// The cursors the hit test shows (Unchanged: whatever is in force stays).
enum class Cursor { Unchanged, StandardPointer, AllDirections, EastWest, NorthSouth, NortheastSouthwest, NorthwestSoutheast };

struct Hit {
    int box = 0;       // 1 to 3, 0 for none
    int dragType = 0;  // the drag type after the test (the current one when no zone wins)
    Cursor cursor = Cursor::Unchanged;
};
// The box under (x, y) (canvas pixels) with the nearest border line, ties to the lower box;
// its zone, skipping the current drag type; outside every box type 0 and the standard
// pointer once. range: the depth of the edge bands.
Hit HitTestBoxes(const std::array<BoxRect, 3>& boxes, int x, int y, int currentType, int range);

// Moves the box, or one or two of its edges, by the pointer's displacement from the reference
// point (refX, refY), each axis accepted or refused whole so the box stays inside a canvas of
// gw x gh and at least 1 pixel wide and high. The reference follows an accepted axis only.
// True when anything changed.
bool DragBox(BoxRect& box, int& refX, int& refY, int dragType, int x, int y, int gw, int gh);

// ---------------------------------------------------------------- area in a window

struct WindowArea {
    float area = 0;
    int lcp = 0, rcp = 0;  // the samples nearest the window's edges (0 on a lane without samples)
};
// The profile's area above the straight line from canvas pixel (xLeft, yLeft) to (xRight,
// yRight), by the lane integration of the density stage (geldensity::MeasurePeak).
WindowArea FindArea(std::span<const float> x, std::span<const float> y, const geldensity::GraphFrame& f, int xLeft,
                    int xRight, int yLeft, int yRight);

// ---------------------------------------------------------------- boxes into windows

// An overlay box in panel pixels and whether the user moved it.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool moved = false;
};
// A resolve window in panel pixels: its edges and its flat line.
struct Window {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool operator==(const Window&) const = default;
};

struct Snapshot {
    std::array<Box, 3> boxes{};
    int canvasLeft = 0, canvasTop = 0;  // the graph canvas on the panel
    geldensity::GraphFrame frame;
    std::span<const float> x, y;  // the lane's profile
    float share = 0.342f;          // of a box's area its peak is taken to fill
};

// Where two abutting windows meet on the profile: the edges it joins (the left window's right
// edge, the right window's left edge, panel x) and the profile position of their shared end.
struct Divider {
    int left = 0, right = 0;
    float at = 0;
};

struct Matching {
    std::vector<Window> windows;     // in left-edge order, as the area matching leaves them
    std::vector<float> targets;      // each window's target area
    std::vector<int> overlaps;       // 1 + the windows each one meets
    // The dividers the matching settled, each placed on a profile sample: the pixel search
    // finds the edge to a graph column, and a column holds more than one sample on a long lane.
    std::vector<Divider> dividers;
    int steps = 0;                   // areas measured
};
// The moved boxes in left-edge order, each window narrowed, or two windows split, or three
// chained, until its area meets its target.
Matching MatchWindows(const Snapshot& s);

// Windows made disjoint: each one's right edge held left of every later window's left edge,
// then those narrower than 2 pixels (empty or inverted ones too) dropped. The number dropped.
int SeparateWindows(std::vector<Window>& windows);

// ---------------------------------------------------------------- the plan

// A peak of the lane by its baseline's ends (panel x).
struct PeakSpan {
    int x1 = 0, x2 = 0;
};

enum class PlanStatus { Ready, NoWindows, NoPlace, Full };

struct Plan {
    PlanStatus status = PlanStatus::NoWindows;
    std::vector<Window> windows;  // the windows placed, in left-edge order
    // Each window's baseline on the profile; abutting windows share one end, at the sample
    // their divider was placed on.
    std::vector<geldensity::Baseline> lines;
    int dropped = 0;              // windows left out as too narrow after separating
    std::vector<int> removed;     // numbers of the peaks removed, highest first
    // Per window, the number of the peak it goes after among the peaks as they stand when it
    // is placed (0: before the first).
    std::vector<int> insertAfter;
    // The lane's peaks afterwards, in order: the number of an old peak, or -w for window w (1-based).
    std::vector<int> order;
    int steps = 0;
};
// The whole resolve on a snapshot: windows matched and separated, the peaks they meet removed
// (right-most window first), each window's place found in x order. NoPlace when a window's
// left edge lies in no gap; Full when the peaks afterwards would pass peakRoom (the lane) or
// storeRoom (every lane's peaks). plotRight: the canvas width less the graph's left margin.
Plan PlanResolve(const Snapshot& s, std::span<const PeakSpan> peaks, int plotRight, int peakRoom, int storeRoom);

// The place of a new peak whose window starts at panel x left among the peaks (-99: none).
int InsertionPlace(std::span<const PeakSpan> peaks, int left, int canvasLeft, int plotRight);
// Whether a peak's baseline from x1 to x2 meets the window (ends included).
bool Meets(int x1, int x2, const Window& w);

// ---------------------------------------------------------------- side strip

// A marker edge dragged on the side strip: the marker tops and heights of peaks 1 to n
// (element k - 1 for peak k), the strip's height, scan direction 1 or 2, end digit 1 (top
// edge) or 2 (bottom edge), peak d and the pointer row. Whether the row is accepted by the
// marker rows alone, and kept within the strip (0 to stripHeight).
bool SideRowAccepted(std::span<const int> tops, std::span<const int> heights, int stripHeight, int direction, int end,
                     int d, int y);
// The plot column a strip row stands for, rounded (scan direction 1 or 2).
int SideRowColumn(int row, int stripHeight, int plotWidth, int direction);

} // namespace gelresolve
