// Paints every user-interface picture into <out>/pictures/ and writes
// <out>/pictures.qrc. Usage: makepictures <src/resources>
#include "Faces.h"
#include "Pages.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

static QImage paintPicture(const QString& name)
{
    if (name.startsWith("mnuIcon")) {
        QString stem = name.mid(7);
        bool active = false;
        int size = 16;
        if (stem.endsWith("32a")) {
            stem.chop(3);
            active = true;
            size = 32;
        } else if (stem.endsWith("32")) {
            stem.chop(2);
            size = 32;
        }
        return iconPicture(stem, size, active);
    }
    QImage img = paintFace(name);
    if (img.isNull())
        img = paintPage(name);
    return img;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepictures <src/resources>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath("pictures");

    const QStringList names = {
#define PICTURE(name) QStringLiteral(#name),
#include "resources/PictureList.inc"
#undef PICTURE
    };

    QString qrc;
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    int failed = 0;
    for (const QString& name : names) {
        const QImage img = paintPicture(name);
        if (img.isNull()) {
            std::fprintf(stderr, "no drawing for %s\n", qPrintable(name));
            ++failed;
            continue;
        }
        const QString file = "pictures/" + name + ".png";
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
    std::printf("%lld pictures, %d failed\n", static_cast<long long>(names.size()) - failed, failed);
    return failed ? 1 : 0;
}
