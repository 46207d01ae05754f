// Pictures the tests draw for themselves: graphs with known content and plain fills.
// Qt Gui only: tools/make_image_fixtures.cpp compiles this file into its own program.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace testimages {

// A line graph on white: black axes 30 pixels in from the left and bottom, one
// period of a sine curve across them, and a single green (10, 200, 30) pixel at
// (w / 2, h / 2) to find again after any conversion.
QImage renderGraph(int w = 400, int h = 300);

// The small loader picture: white paper, black axes, a red line along the top
// (well off the diagonal) and a blue line near the bottom right.
// tools/make_image_fixtures.cpp writes it in the formats Qt cannot write.
QImage renderLineGraph(int w = 64, int h = 48);

// w x h RGB32 of one colour.
QImage solidImage(int w, int h, const QColor& colour = Qt::white);

// Every pixel tells where it is: red x % 251, green y % 241, blue 200.
QImage positionCodedImage(int w, int h);

} // namespace testimages
