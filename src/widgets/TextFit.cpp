// Measuring and cutting texts no further than a width.
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "common/CharacterEnds.h"

namespace textfit {

namespace {

// Characters drawn past the one that reaches the width: what shaping across a cut can
// change (a kerning pair, a ligature, a joining form, ink that leans back) lies within
// a few characters of it.
constexpr qsizetype kBeyond = 8;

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
        n = textcut::ForwardToCharacterEnd(text, std::max<qsizetype>(n, 1));
        const qreal a = advanceOf(text, n, fm);
        if (a >= width || n >= size)
            return {n, a};
        const qreal guess = a > 0 ? qreal(n) * (width / a) * 1.1 : 2.0 * qreal(n);
        n = qsizetype(std::min<qreal>(qreal(size), std::max<qreal>(qreal(n + n / 2 + 1), std::ceil(guess))));
    }
}

// Where text's leading run of printable ASCII characters ends, near enough: judged in blocks
// of 16, which the compiler checks together, the first block holding another character or
// the text's tail left to be judged one at a time. Names are mostly such characters, and
// a label's whole name is judged each time it is measured or drawn.
qsizetype printableAsciiRun(const QString& text)
{
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16) {
        unsigned other = 0;
        for (int k = 0; k < 16; ++k)
            other |= unsigned(char16_t(p[i + k] - 0x20) >= 0x5f);
        if (other)
            break;
    }
    return i;
}

} // namespace

bool TurnsDirection(QChar::Direction direction)
{
    switch (direction) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

bool PrefixDrawsAsWhole(const QString& text)
{
    for (const QChar c : QStringView(text).mid(printableAsciiRun(text))) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028)
            return false;  // a tab, a line break, a control: drawn by rules of the whole line
        if (u < 0x0590)
            continue;  // Latin, Greek, Cyrillic, Armenian: left to right, the common case
        if (c.isSurrogate()) {
            // Planes beyond the first hold right-to-left scripts too (U+10800 to U+10FFF, U+1E800
            // to U+1EFFF); judged by their high half, which names their block's start.
            if (c.isHighSurrogate() && ((u >= 0xD802 && u <= 0xD803) || (u >= 0xD83A && u <= 0xD83B)))
                return false;
            continue;
        }
        const QChar::Direction d = c.direction();
        if (TurnsDirection(d) || d == QChar::DirB || d == QChar::DirS)
            return false;
    }
    return true;
}

bool PrefixMeasuresAsWhole(const QString& text)
{
    for (const QChar c : QStringView(text).mid(printableAsciiRun(text))) {
        const ushort u = c.unicode();
        if (u != '\t' && (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029))
            return false;  // a line break or a control
    }
    return true;
}

QString AsDrawnInRect(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out.at(i) == QLatin1Char('\t') || out.at(i) == QLatin1Char('\r'))
            out[i] = QLatin1Char(' ');
    return out;
}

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
        const qsizetype fewer = textcut::ForwardToCharacterEnd(text, qsizetype(std::ceil(qreal(r.length) * width / r.advance)) + 1);
        if (fewer < r.length && advanceOf(text, fewer, fm) >= width)
            r.length = fewer;
    }
    return textcut::ForwardToCharacterEnd(text, r.length + kBeyond);
}

} // namespace textfit
