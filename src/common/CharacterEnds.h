// Where a text may be cut without splitting what a reader sees as one character (a grapheme
// cluster): never between the halves of a surrogate pair, before a combining mark, inside a
// joined emoji, a flag or a Hangul syllable. Names, captions and printed texts are all cut
// by this one rule.
#pragma once

#include <QStringView>

namespace textcut {

// Whether text may end before text[n]; at or beyond either end it may. Decided by the
// characters around n, not by an analysis of the whole text.
bool EndsCharacter(QStringView text, qsizetype n);

// The last place at or before n where text may end.
qsizetype BackToCharacterEnd(QStringView text, qsizetype n);

// The first place at or after n where text may end.
qsizetype ForwardToCharacterEnd(QStringView text, qsizetype n);

} // namespace textcut
