// Pictures of the digitizer's and graph editor's general help topics.
#pragma once

#include <QImage>
#include <QString>

// The 170 x 400 card of a help topic; a null image when name is not one.
QImage paintHelpTopicCard(const QString& name);
