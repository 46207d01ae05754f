// Where a text may be cut without splitting a character: never between the halves of a
// surrogate pair, nor before a combining mark, which belongs with the character before it.
#pragma once

#include <QChar>
#include <QStringView>
#include <algorithm>

namespace textcut {

// Whether text may end before text[n]; at or beyond either end it may.
inline bool EndsCharacter(QStringView text, qsizetype n)
{
    if (n <= 0 || n >= text.size())
        return true;
    const QChar c = text.at(n);
    if (c.isLowSurrogate() && text.at(n - 1).isHighSurrogate())
        return false;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && n + 1 < text.size() && text.at(n + 1).isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text.at(n + 1));
    return !QChar::isMark(code);
}

// The last place at or before n where text may end.
inline qsizetype BackToCharacterEnd(QStringView text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    while (!EndsCharacter(text, n))
        --n;
    return n;
}

} // namespace textcut
