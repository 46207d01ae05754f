// Where a text may be cut without splitting what a reader sees as one character (a grapheme
// cluster): never between the halves of a surrogate pair, before a combining mark, inside a
// joined emoji, a flag or a Hangul syllable. Names, captions and printed texts are all cut
// by this one rule, and a name is fitted to its limit by it.
#pragma once

#include <QString>
#include <QStringView>

namespace textcut {

// Whether text may end before text[n]; at or beyond either end it may. Decided by the
// characters around n, not by an analysis of the whole text: a character of fewer than
// kWholeUnits units is never cut, a longer one (a letter under thousands of marks) may be cut
// every kWholeUnits units or so, so that no cut is sought further than a few such stretches.
// The one thing looked at further is a run of flag letters, counted back to its start (the
// letters pair from there).
inline constexpr qsizetype kWholeUnits = 64;
bool EndsCharacter(QStringView text, qsizetype n);

// The last place at or before n where text may end.
qsizetype BackToCharacterEnd(QStringView text, qsizetype n);

// The first place at or after n where text may end.
qsizetype ForwardToCharacterEnd(QStringView text, qsizetype n);

// base followed by suffix, at most `most` units long. Where the two are longer the base is
// cut, never the suffix, so the names built from one base (its copy, its peaks' segments) stay
// apart from it and from each other; copies of the suffix that already end the base (the copy
// of a copy) stay with the suffix, so each generation differs. The cut falls at a character's
// end. With no suffix: the name cut to the limit.
QString FitName(const QString& base, qsizetype most, const QString& suffix = QString());

} // namespace textcut
