// Measuring and cutting a text no further than a width: a name may hold tens of thousands
// of characters, and laying all of them out for a picture a few hundred pixels wide costs
// what the whole text costs. Prefixes grow from a guess until they reach the width, so
// the work follows the width, not the text. Which texts may be drawn by their start, and
// what of the rest must go with it for the line to stand as the whole text's, is decided
// here for every user (labels, the setup grid's cells, the printout).
#pragma once

#include <QChar>
#include <QString>

class QFont;
class QFontMetricsF;

namespace textfit {

// Texts of at most this many characters are measured and drawn whole, as they always
// were: one layout of them costs no more than the search would.
inline constexpr qsizetype kWholeChars = 256;

// Characters drawn past the one that reaches the width: what shaping across a cut can
// change (a kerning pair, a ligature, a joining form, ink that leans back) lies within a
// few characters of it.
inline constexpr qsizetype kBeyond = 8;

// How a text is drawn: as a line laid out from its left (QTextLayout, QStaticText), where
// a tab stops at its stop; or by QPainter::drawText in a rectangle without expanding tabs,
// which draws tabs and carriage returns as blanks.
enum class Drawn { OnALine, InARect };

// What a text holds that decides whether its start, with a few characters of the rest, draws
// what the whole text draws from its left: read once from the whole text, for its font.
//
// A line's height, and so where a line centred in a box stands, is that of the fonts its
// characters are drawn from. A character the font lacks is drawn from the first fallback font
// that has it, looked for among the fonts of its script: a letter's own, and for a character
// of no script (a symbol, an emoji, a digit) the script of the letter before it (of the first
// letter, for those before it). So a letter the font lacks, kept once, and such a symbol kept
// once behind a letter of that script, bring their fonts into the start's line. A mark or a
// joiner takes the font of its neighbours, so a text that draws one from another font is
// drawn whole.
struct StartRule {
    bool breaks = false;  // a line or paragraph break, or a control other than a tab or a carriage return
    bool returns = false; // a carriage return
    bool tabs = false;
    bool turns = false;   // a character that can turn the order of the text beside it (TurnsDirection)
    bool keptKnown = true; // whether `kept` holds all the rest adds to the line's fonts
    // The first letter of a script: the digits and blanks before it are shaped in its script.
    qsizetype firstScript = -1;
    // What the start is drawn with: each letter of another font once, and each symbol of
    // another font once behind a letter of the script it is looked for in.
    QString kept;

    // One line, whatever its direction: its prefixes measure (QFontMetricsF::horizontalAdvance)
    // what the whole text's glyphs of their characters take, but for the shaping across the
    // cut; a tab's stop is counted along them alike.
    bool oneLine() const { return !breaks && !returns; }
    // Whether the start, with `kept`, draws what the whole text draws from its left when drawn so.
    bool drawsByStart(Drawn how) const;
};

// The rule for text in font, from one reading of it.
StartRule JudgeStart(const QString& text, const QFont& font);

// What to draw of text, judged by rule, to give the whole text's pixels from its start to
// reach: the covering prefix (CoveringLength, as far as the first letter of a script at
// least) with the rule's kept characters behind it, for a long text that draws by its start;
// else the whole text (for a rectangle, its tabs and carriage returns may be drawn as blanks).
QString StartToDraw(const QString& text, const StartRule& rule, const QFontMetricsF& fm, qreal reach, Drawn how);

// Whether a character of this direction class can put the text beside it in another order
// than it is written: a right-to-left letter or number, or an explicit direction mark.
bool TurnsDirection(QChar::Direction direction);

// Whether every prefix of text draws its glyphs where the whole text draws them, from a
// baseline: one line of left-to-right text without tabs (JudgeStart's rule without its font,
// so without what the rest adds to the line's height).
bool PrefixDrawsAsWhole(const QString& text);

// Whether every prefix of text measures what the whole text's glyphs of its characters take
// (StartRule::oneLine).
bool PrefixMeasuresAsWhole(const QString& text);

// The text QPainter::drawText(rect, flags, text) lays out when the flags do not expand tabs:
// its tabs and carriage returns drawn as blanks. Drawn so, it gives the same pixels as the
// text itself.
QString AsDrawnInRect(const QString& text);

// The advance of text, measured only as far as limit: its own advance when that is less
// than limit, else limit.
qreal BoundedAdvance(const QString& text, const QFontMetricsF& fm, qreal limit);

// The length of a prefix of text that draws everything the whole text draws from its
// start to width, glyph by glyph: the shortest prefix reaching width, kBeyond characters
// more, and never ending inside a user-perceived character. The whole length for a short or
// a narrower text. A run of thousands of marks on one letter is measured by its first few
// dozen (those that show), so the prefix may end inside it where nothing past it shows.
// Only for a text whose prefixes draw as the whole (PrefixDrawsAsWhole);
// StartToDraw adds what the line's height needs.
qsizetype CoveringLength(const QString& text, const QFontMetricsF& fm, qreal width);

} // namespace textfit
