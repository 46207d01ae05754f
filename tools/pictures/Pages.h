// Large pictures: page backdrops, help illustrations, strips and splash pages.
#pragma once

#include <QImage>
#include <QString>

// A null image when name is not one of these pictures.
QImage paintPage(const QString& name);
