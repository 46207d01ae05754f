// The character a key sends to the windows' key handlers: the arrows as 28 to 31,
// Return 13, keypad Enter 3, Esc 27, any other key its own text.
#pragma once

#include <QString>

class QKeyEvent;

QString KeyCharacter(const QKeyEvent& k);
