// Illustrations of the digitizer's option help pages (170 x 400).
#pragma once

#include <QImage>
#include <QString>

// A null image when name is not one of these pictures.
QImage paintOptionHelp(const QString& name);
