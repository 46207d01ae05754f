// Measuring and cutting texts no further than a width.
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace textfit {

namespace {

// Characters drawn past the one that reaches the width: what shaping across a cut can
// change (a kerning pair, a ligature, a joining form, ink that leans back) lies within
// a few characters of it.
constexpr qsizetype kBeyond = 8;

// Characters looked at before a cut to find the user-perceived character (grapheme
// cluster) it falls in: clusters are decided by their neighbours, so a window of the text
// around the cut tells as much as the whole text, without its whole analysis.
constexpr qsizetype kClusterWindow = 64;

// True when a prefix of length n ends between user-perceived characters: not inside a
// surrogate pair, before a combining mark, inside a joined emoji, a flag or a Hangul
// syllable.
bool endsCharacter(const QString& text, qsizetype n)
{
    if (n <= 0 || n >= text.size())
        return true;
    qsizetype from = std::max<qsizetype>(0, n - kClusterWindow);
    // Flags pair their regional letters from the start of the run, which the window must hold.
    auto regionalBefore = [&](qsizetype i) {
        return i >= 2 && text.at(i - 2).unicode() == 0xD83C && text.at(i - 1).unicode() >= 0xDDE6
            && text.at(i - 1).unicode() <= 0xDDFF;
    };
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    while (regionalBefore(from))
        from -= 2;
    const qsizetype to = std::min<qsizetype>(text.size(), n + kClusterWindow);
    const QString window = text.mid(from, to - from);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(n - from);
    return finder.isAtBoundary();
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
        switch (c.direction()) {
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
        case QChar::DirB:
        case QChar::DirS:
            return false;
        default:
            break;
        }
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
