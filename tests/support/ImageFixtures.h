// The small graph picture of the loader tests, in every format Qt writes, and the
// committed fixtures of the formats it does not.
#pragma once

#include <QString>

namespace fixtures {

// testimages::renderLineGraph() as graph.png, graph.bmp, graph.jpg, graph.tif into dir.
void writeQtFormats(const QString& dir);
// The committed files of tests/image/fixtures into dir.
void copyCommittedFixtures(const QString& dir);

} // namespace fixtures
