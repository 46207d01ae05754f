// The image file types offered by the image open dialogs.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ImageFormats {

struct FileType {
    QString name;        // MIME-style key used in filters
    QString extensions;  // ".jpg;.jpeg", each with its dot
    QString macType;     // four-character codes, kept for files that carry them
    QString macCreator;
};

// Created by _Initialize, in the order of All().
inline const FileType* pJpeg = nullptr;
inline const FileType* pPng = nullptr;
inline const FileType* pPdf = nullptr;
inline const FileType* pImageJp2 = nullptr;
inline const FileType* pImageJpeg2000 = nullptr;
inline const FileType* pImagePict = nullptr;
inline const FileType* pImageTiff = nullptr;
inline const FileType* pImageXBmp = nullptr;
inline const FileType* pImageXTarga = nullptr;
inline const FileType* pImageGif = nullptr;
inline const FileType* pImagePCX = nullptr;
inline const FileType* pImageIMG = nullptr;

// Creates and registers the twelve types; runs once before the application object.
void _Initialize();

// The fixed list of the twelve type names, each followed by a semicolon.
QString All();

// A registered type by name, or nullptr.
const FileType* Find(const QString& name);

// A file filter for the open dialogs from a list such as All():
// "Image Files (*.jpg *.JPG ...);;JPEG (*.jfif ...);;..."
QString DialogFilter(const QString& typeList);

// The registered type names whose extensions include the file's (case ignored).
QStringList TypesOfFile(const QString& fileName);

} // namespace ImageFormats
