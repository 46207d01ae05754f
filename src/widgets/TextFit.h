// Measuring and cutting a text no further than a width: a name may hold tens of thousands
// of characters, and laying all of them out for a picture a few hundred pixels wide costs
// what the whole text costs. Prefixes grow from a guess until they reach the width, so
// the work follows the width, not the text.
#pragma once

#include <QChar>
#include <QString>

class QFontMetricsF;

namespace textfit {

// Texts of at most this many characters are measured and drawn whole, as they always
// were: one layout of them costs no more than the search would.
inline constexpr qsizetype kWholeChars = 256;

// Whether every prefix of text draws, as far as it reaches, exactly what the whole text
// draws there: a left-to-right text of one line. A text holding right-to-left letters,
// direction marks, tabs or line breaks is laid out by rules of the whole line (its visual
// order, its tab stops, its lines), so only the whole text draws what the whole text draws.
bool PrefixDrawsAsWhole(const QString& text);

// Whether a character of this direction class can put the text beside it in another order
// than it is written: a right-to-left letter or number, or an explicit direction mark.
bool TurnsDirection(QChar::Direction direction);

// Whether every prefix of text measures (QFontMetricsF::horizontalAdvance) what the whole
// text's glyphs of its characters take, but for the shaping across the cut (a kerning pair,
// a ligature, a joining form): one line, whatever its direction, which may hold tabs. An
// advance adds up its glyphs in the characters' order, a tab's stop counted along them, alike
// in a prefix and the whole; the order they show in does not enter it.
bool PrefixMeasuresAsWhole(const QString& text);

// The text QPainter::drawText(rect, flags, text) lays out when the flags do not expand tabs:
// its tabs and carriage returns drawn as blanks. Drawn so, it gives the same pixels as the
// text itself.
QString AsDrawnInRect(const QString& text);

// The advance of text, measured only as far as limit: its own advance when that is less
// than limit, else limit.
qreal BoundedAdvance(const QString& text, const QFontMetricsF& fm, qreal limit);

// The length of a prefix of text that draws everything the whole text draws from its
// start to width: the shortest prefix reaching width, a few characters more (so that
// kerning, ligatures and joining across the cut stay as in the whole text), and never
// ending inside a user-perceived character. The whole length for a short or a narrower
// text. Only for a text whose prefixes draw as the whole (PrefixDrawsAsWhole).
qsizetype CoveringLength(const QString& text, const QFontMetricsF& fm, qreal width);

} // namespace textfit
