// The loader tests' graph picture and fixture files.
#include "digitizer/ImageLoadFixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace fixtures {

// Draws a picture whose lines follow from w and h, saves it in four formats through Qt and copies
// the committed files beside them, so one directory can hold both sets.
QImage graph(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(4, h - 5, w - 3, h - 5);
    p.drawLine(4, 2, 4, h - 5);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawLine(6, 6, w / 2, 6);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawLine(w / 2, h - 8, w - 4, h - 8);
    return img;
}

void writeQtFormats(const QString& dir)
{
    const QImage img = graph();
    const QDir d(dir);
    img.save(d.filePath(QStringLiteral("graph.png")), "PNG");
    img.save(d.filePath(QStringLiteral("graph.bmp")), "BMP");
    img.save(d.filePath(QStringLiteral("graph.jpg")), "JPEG", 95);
    img.save(d.filePath(QStringLiteral("graph.tif")), "TIFF");
}

void copyCommittedFixtures(const QString& dir)
{
    const QDir src(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/digitizer/fixtures"));
    // QFile::copy does not overwrite, so a name already in dir keeps its content: files from
    // writeQtFormats win when that ran first.
    for (const QString& name : src.entryList(QDir::Files))
        QFile::copy(src.filePath(name), QDir(dir).filePath(name));
}

} // namespace fixtures
