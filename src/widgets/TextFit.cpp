// Measuring and cutting texts no further than a width.
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace textfit {

namespace {

// Characters drawn past the one that reaches the width: what shaping across a cut can
// change (a kerning pair, a ligature, a joining form, ink that leans back) lies within
// a few characters of it.
constexpr qsizetype kBeyond = 8;

// True when a prefix of length n ends between characters: not between the halves of a
// surrogate pair, nor before a mark that combines with the character before it.
bool endsCharacter(const QString& text, qsizetype n)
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

qsizetype forwardToEnd(const QString& text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    while (!endsCharacter(text, n))
        ++n;
    return n;
}

qsizetype backToEnd(const QString& text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    while (!endsCharacter(text, n))
        --n;
    return n;
}

qreal advanceOf(const QString& text, qsizetype n, const QFontMetricsF& fm)
{
    return n >= text.size() ? fm.horizontalAdvance(text) : fm.horizontalAdvance(text.left(n));
}

struct Reach {
    qsizetype length;
    qreal advance;
};

// A prefix reaching width, or the whole text: grown from a guess at the font's average
// width, then in proportion to what fell short and by at least half again each round, so
// that the rounds together measure a small multiple of the characters needed.
Reach reach(const QString& text, const QFontMetricsF& fm, qreal width)
{
    const qsizetype size = text.size();
    const qreal average = std::max<qreal>(1, fm.averageCharWidth());
    qsizetype n = qsizetype(std::min<qreal>(qreal(size), width / average + 16));
    for (;;) {
        n = forwardToEnd(text, std::max<qsizetype>(n, 1));
        const qreal a = advanceOf(text, n, fm);
        if (a >= width || n >= size)
            return {n, a};
        const qreal guess = a > 0 ? qreal(n) * (width / a) * 1.1 : 2.0 * qreal(n);
        n = qsizetype(std::min<qreal>(qreal(size), std::max<qreal>(qreal(n + n / 2 + 1), std::ceil(guess))));
    }
}

} // namespace

qreal BoundedAdvance(const QString& text, const QFontMetricsF& fm, qreal limit)
{
    if (text.size() <= kWholeChars)
        return std::min(fm.horizontalAdvance(text), limit);
    return std::min(reach(text, fm, limit).advance, limit);
}

qsizetype CoveringLength(const QString& text, const QFontMetricsF& fm, qreal width)
{
    const qsizetype size = text.size();
    if (size <= kWholeChars)
        return size;
    if (width <= 0)
        return 0;
    Reach r = reach(text, fm, width);
    if (r.length >= size)
        return size;
    // A first guess far past the width (a text of wide letters) is cut back in proportion;
    // one a little past it is drawn as it is, which costs less than measuring again.
    if (r.advance > 2 * width) {
        const qsizetype fewer = forwardToEnd(text, qsizetype(std::ceil(qreal(r.length) * width / r.advance)) + 1);
        if (fewer < r.length && advanceOf(text, fewer, fm) >= width)
            r.length = fewer;
    }
    return forwardToEnd(text, r.length + kBeyond);
}

qsizetype FittingLength(const QString& text, const QFontMetricsF& fm, qreal width)
{
    const qsizetype size = text.size();
    const Reach r = size <= kWholeChars ? Reach{size, fm.horizontalAdvance(text)} : reach(text, fm, width);
    if (r.advance <= width)
        return r.length;
    // Past the width: back in proportion, then a character at a time either way.
    qsizetype n = backToEnd(text, qsizetype(qreal(r.length) * std::max<qreal>(0, width) / r.advance));
    while (n > 0 && advanceOf(text, n, fm) > width)
        n = backToEnd(text, n - 1);
    for (;;) {
        const qsizetype m = forwardToEnd(text, n + 1);
        if (m >= r.length || advanceOf(text, m, fm) > width)
            return n;
        n = m;
    }
}

} // namespace textfit
