// The small graph picture of the loader tests, in every format Qt writes, and the
// committed fixtures of the formats it does not.
#pragma once

#include <QImage>
#include <QString>

namespace fixtures {

// White paper, black axes, a red line along the top (off the diagonal) and a
// blue line near the bottom right; the same drawing as tools/make_image_fixtures.cpp.
QImage graph(int w = 64, int h = 48);

// graph.png, graph.bmp, graph.jpg, graph.tif into dir.
void writeQtFormats(const QString& dir);
// The committed files of tests/digitizer/fixtures into dir.
void copyCommittedFixtures(const QString& dir);

} // namespace fixtures
