// The generator's whole list of pictures and the painting of one by name.
#pragma once

#include <QImage>
#include <QStringList>

// Every picture name of the program's list.
QStringList pictureNames();
// The picture name paints as; a null image when nothing draws it.
QImage paintPicture(const QString& name);
