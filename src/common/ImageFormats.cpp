/*
 * Keeps one table of image file types and answers from it which patterns an open dialog offers and
 * which types a file name may have. DialogFilter and TypesOfFile fill the table through
 * _Initialize before they read it; Find only searches what is there, so before that it returns
 * nullptr. The shared type pointers point straight into the table, so its entries must stay where
 * they are.
 */
#include "common/ImageFormats.h"

#include <QFileInfo>
#include <deque>

namespace ImageFormats {

namespace {

// The platform's registry of file types, keyed by name; the first registration wins.
std::deque<FileType>& registry()
{
    // A deque, because push_back leaves the addresses of its existing elements valid; a vector
    // would move them as it grows and leave pointers such as pJpeg dangling.
    static std::deque<FileType> types;
    return types;
}

const FileType* registerType(const FileType& t)
{
    if (const FileType* existing = Find(t.name))
        return existing;
    registry().push_back(t);
    return &registry().back();
}

QString label(const QString& name)
{
    static const std::pair<const char*, const char*> labels[] = {
        {"image/jpeg", "JPEG"}, {"image/png", "PNG"}, {"application/pdf", "PDF"},
        {"image/jp2", "JPEG 2000"}, {"image/jpeg2000", "JPEG 2000"}, {"image/pict", "PICT"},
        {"image/tiff", "TIFF"}, {"image/x-bmp", "BMP"}, {"image/x-targa", "Targa"},
        {"image/gif", "GIF"}, {"image/pcx", "PCX"}, {"image/img", "GEM IMG"},
    };
    for (const auto& [n, l] : labels)
        if (name == QLatin1String(n))
            return QString::fromLatin1(l);
    return name;
}

QStringList patterns(const FileType& t)
{
    QStringList out;
    // Each extension yields its lower and its upper case form: ".jpe;.jpg" becomes *.jpe, *.JPE,
    // *.jpg, *.JPG.
    for (const QString& ext : t.extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        out << QLatin1Char('*') + ext.toLower();
        out << QLatin1Char('*') + ext.toUpper();
    }
    return out;
}

} // namespace

void _Initialize()
{
    // pJpeg doubles as the mark that the table is filled, so later calls return at once.
    if (pJpeg)
        return;
    pJpeg = registerType({"image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "JPEG", "prvw"});
    pPng = registerType({"image/png", ".png", "PNGf", "ogle"});
    pPdf = registerType({"application/pdf", ".pdf", "PDF ", "prvw"});
    pImageJp2 = registerType({"image/jp2", ".jp2", "jp2 ", "ogle"});
    pImageJpeg2000 = registerType({"image/jpeg2000", ".jp2", "jp2 ", "ogle"});
    pImagePict = registerType({"image/pict", ".pict;.pic;.pct", "PICT", "ttxt"});
    pImageTiff = registerType({"image/tiff", ".jfx;.tif;.tiff", "TIFF", "????"});
    pImageXBmp = registerType({"image/x-bmp", ".bmp;.dib", "BMPf", "ogle"});
    pImageXTarga = registerType({"image/x-targa", ".targa;.tga", "TPIC", "ogle"});
    pImageGif = registerType({"image/gif", ".gif", "GIFf", "prvw"});
    pImagePCX = registerType({"image/pcx", ".pcx", "", ""});
    pImageIMG = registerType({"image/img", ".img", "", ""});
}

QString All()
{
    return QStringLiteral("image/jpeg;image/png;application/pdf;image/jp2;image/jpeg2000;image/pict;"
                          "image/tiff;image/x-bmp;image/x-targa;image/gif;image/pcx;image/img;");
}

const FileType* Find(const QString& name)
{
    for (const FileType& t : registry())
        if (t.name == name)
            return &t;
    return nullptr;
}

QString DialogFilter(const QString& typeList)
{
    _Initialize();
    QStringList all;
    QStringList each;
    QStringList seenLabels;
    for (const QString& name : typeList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const FileType* t = Find(name);
        if (!t)
            continue;
        const QStringList p = patterns(*t);
        // Types may share an extension, as the two with .jp2 do; the joint entry lists each
        // pattern once.
        for (const QString& s : p)
            if (!all.contains(s))
                all << s;
        const QString l = label(name);
        if (seenLabels.contains(l))
            continue; // two names for JPEG 2000 share one entry
        seenLabels << l;
        each << QStringLiteral("%1 (%2)").arg(l, p.join(QLatin1Char(' ')));
    }
    // For "image/png;" the result is "Image Files (*.png *.PNG);;PNG (*.png *.PNG)".
    return QStringLiteral("Image Files (%1);;").arg(all.join(QLatin1Char(' '))) + each.join(QStringLiteral(";;"));
}

QStringList TypesOfFile(const QString& fileName)
{
    _Initialize();
    // Only the part after the last dot counts: "gel.v2.TIF" gives ".tif". A name without a suffix
    // gives ".", which matches no type, and ".jp2" returns two names.
    const QString ext = QLatin1Char('.') + QFileInfo(fileName).suffix().toLower();
    QStringList out;
    for (const FileType& t : registry())
        if (t.extensions.split(QLatin1Char(';')).contains(ext))
            out << t.name;
    return out;
}

} // namespace ImageFormats
