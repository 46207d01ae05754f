// The loader tests' fixture files.
#include "support/ImageFixtures.h"

#include <QDir>
#include <QFile>

#include "support/ImageGenerators.h"

namespace fixtures {

void writeQtFormats(const QString& dir)
{
    const QImage img = testimages::renderLineGraph();
    const QDir d(dir);
    img.save(d.filePath(QStringLiteral("graph.png")), "PNG");
    img.save(d.filePath(QStringLiteral("graph.bmp")), "BMP");
    // JPEG is lossy even at quality 95, so pixels read back from graph.jpg only come near the
    // drawn ones.
    img.save(d.filePath(QStringLiteral("graph.jpg")), "JPEG", 95);
    img.save(d.filePath(QStringLiteral("graph.tif")), "TIFF");
}

void copyCommittedFixtures(const QString& dir)
{
    // The path is joined from the source directory given as a macro at compile time.
    const QDir src(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/image/fixtures"));
    // QFile::copy never overwrites, so a file already in dir keeps its content.
    for (const QString& name : src.entryList(QDir::Files))
        QFile::copy(src.filePath(name), QDir(dir).filePath(name));
}

} // namespace fixtures
