/*
 * Tests the key code before using the event's text, since arrow keys normally carry no text and
 * Return and keypad Enter must come out different.
 */
#include "common/KeyCharacter.h"

#include <QKeyEvent>

QString KeyCharacter(const QKeyEvent& k)
{
    switch (k.key()) {
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Escape: return QString(QChar(27));
    default: return k.text();
    }
}
