// Pictures of the gel help: its mode, option, instruction, tool and topic pages.
#pragma once

#include <QImage>
#include <QString>

// The 170 x 400 card of a gel help page; a null image when name is not one.
QImage paintGelHelpCard(const QString& name);
