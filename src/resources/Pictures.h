// User-interface pictures: one getter per picture, read from the resources on
// first use and kept for the rest of the run.
#pragma once

#include <QPixmap>
#include <QString>
#include <span>

namespace Pictures {

// One getter per picture name, e.g. Pictures::mnuIconHelp(). A null pixmap
// means the resource could not be opened; the next call tries again.
#define PICTURE(name) QPixmap name();
#include "resources/PictureList.inc"
#undef PICTURE

// Opens one picture file by its resource file name ("mnuIconHelp.png").
// May return a null pixmap or throw; the getters cope with both.
using Opener = QPixmap (*)(const QString& fileName);

// The opener every getter uses; tests swap it to count opens or fail them.
// Returns the previous opener.
Opener setOpener(Opener opener);
QPixmap openFromResources(const QString& fileName);

// The getters' shared body: returns the retained picture, or opens the file and
// retains the result when it is a picture. An exception from the opener leaves
// nothing retained and passes on.
QPixmap loadPicture(const char* fileName, QPixmap& retained);

struct PictureEntry {
    const char* name;
    QPixmap (*getter)();
};
// Every picture name with its getter, in the list's order.
std::span<const PictureEntry> allPictures();

} // namespace Pictures
