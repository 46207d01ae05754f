// Paints every user-interface picture into <out>/pictures/ and writes
// <out>/pictures.qrc. Usage: makepictures <src/resources>
#include "Generate.h"
#include "Paint.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

// Paints each picture named by pictureNames, saves it as a PNG under the output folder and
// collects its entry in a resource list held in memory. The list is written last, so it names just
// the pictures that were saved. A failed picture is reported and skipped while the rest go on, and
// the exit status tells the outcome.
int main(int argc, char** argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin when constructed; a value
    // already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <src/resources>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath("pictures");

    const QStringList names = pictureNames();

    QString qrc;
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    int failed = 0;
    int cutPictures = 0;
    for (const QString& name : names) {
        const QImage img = paintPicture(name);
        if (img.isNull()) {
            std::fprintf(stderr, "no drawing for %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        // A drawn text cut by its box or the picture's edge shows as a word missing letters.
        if (const QStringList cut = takeTextMisfits(); !cut.isEmpty()) {
            for (const QString& m : cut)
                std::fprintf(stderr, "%s: text does not fit: %s\n", qPrintable(name), qPrintable(m));
            // The picture is still saved and listed; only the exit status turns to 1.
            ++cutPictures;
        }
        const QString file = "pictures/" + name + ".png";
        // Quality 0 asks Qt for the smallest PNG; the compression is lossless.
        if (!img.convertToFormat(QImage::Format_ARGB32).save(out.filePath(file), "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failed;
            continue;
        }
        q << "  <file>" << file << "</file>\n";
    }
    q << "</qresource>\n</RCC>\n";
    QFile f(out.filePath("pictures.qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write pictures.qrc\n");
        return 1;
    }
    // With 40 names and 2 failures this prints 38 pictures.
    std::printf("%lld pictures, %d failed, %d with text that does not fit\n",
                static_cast<long long>(names.size()) - failed, failed, cutPictures);
    return failed || cutPictures ? 1 : 0;
}
