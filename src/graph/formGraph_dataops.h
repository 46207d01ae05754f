// Helpers the graph editor's data operations share: the data set as spans, the plot's
// visibility tests, and the option pages of the message window.
#pragma once

#include <QChar>
#include <span>

#include "common/modXY.h"

class formGraph;

namespace graphops {

inline std::span<float> xs() { return {&modXY::sXTT[1], static_cast<std::size_t>(modXY::iXYNum > 0 ? modXY::iXYNum : 0)}; }
inline std::span<float> ys() { return {&modXY::sYTT[1], static_cast<std::size_t>(modXY::iXYNum > 0 ? modXY::iXYNum : 0)}; }

inline const QChar CR(13);

// The plot's rules for drawing a marker at (iXP, iYP) and a segment to (iXP2, iYP2).
bool MarkerVisible(const formGraph* w);
bool SegmentVisible(const formGraph* w);

// Names the page and creates the message window on it, so the caller can preset its controls.
void OpenPage(const char* page);
// Shows the prepared message window modally over the graph window, then lets the event loop
// run once.
void ShowPage(formGraph* w);

// A value pair's canvas position in double; not finite where it has no logarithm.
struct Spot {
    double x = 0, y = 0;
};
Spot SpotOf(const formGraph* w, float x, float y);
// The marker at a spot (normal or highlight colour) when its pixel lies in the frame.
void DrawMarker(formGraph* w, Spot s, bool highlight);
// The segment from a to b when either end passes the plot's tests, cut to the picture.
void DrawSegment(formGraph* w, Spot a, Spot b, bool highlight);

// Draws the data set over a fresh plot picture in the normal colours, against the extent now set.
void DrawOriginalData(formGraph* w);
// Makes the plot picture the canvas's backdrop.
void ShowPicture(formGraph* w);

} // namespace graphops
