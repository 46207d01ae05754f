// Persisted graph-editor colours, sizes and insert mode.
#pragma once

namespace modSettingsGraph {

// Palette indexes 0..15; sizes in pixels.
inline int iGraphBackColor = 0;
inline int iGraphPointColor = 0;
inline int iGraphLineColor = 0;
inline int iGraphCursorColor = 0;
inline int iGraphPointHighlightColor = 0;
inline int iGraphLineHighlightColor = 0;
inline int iGraphPointSize = 0;
inline int iGraphLineSize = 0;
inline int iGraphInsertMode = 0;  // 1 keyboard, 2 mouse

} // namespace modSettingsGraph
