// Menu and toolbar glyphs by command stem ("Open", "Zoom100", ...).
#pragma once

#include "Paint.h"

// Draws the glyph for stem in a 32 x 32 design space; false for an unknown stem.
bool drawGlyph(QPainter& p, const QString& stem);
// Glyphs of picture buttons (falls back to the menu glyphs).
bool drawButtonGlyph(QPainter& p, const QString& stem);
