// Cuts between user-perceived characters.
#include "common/CharacterEnds.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace textcut {

namespace {

// The text is judged in blocks of kWholeUnits units, each by one finder over the block and
// the kContext units before it. Clusters are decided by their neighbours, so that much of the
// text tells as much as the whole; and every place is judged by its own block's finder,
// whichever call asks, so the three calls agree.
constexpr qsizetype kBlock = kWholeUnits;
constexpr qsizetype kContext = 64;
// A block's window at its longest: the context, a pair's half and a flag letter before it,
// the block (one unit longer where its end moves past a pair). Nothing past the block is
// needed: whether a character ends before p is decided by what stands before p and the
// character at p, which a block never parts.
constexpr qsizetype kLongestWindow = 1 + 2 + kContext + kBlock + 1;

bool partsPair(QStringView text, qsizetype i)
{
    return i > 0 && i < text.size() && text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate();
}

bool regionalLetterBefore(QStringView text, qsizetype i)
{
    return i >= 2 && text.at(i - 2).unicode() == 0xD83C && text.at(i - 1).unicode() >= 0xDDE6
        && text.at(i - 1).unicode() <= 0xDDFF;
}

// Between two printable ASCII characters a character always ends: most names are made of
// them, and they need no finder.
bool betweenPrintableAscii(QStringView text, qsizetype n)
{
    const auto printable = [](QChar c) { return unsigned(c.unicode()) - 0x20u < 0x5Fu; };
    return printable(text.at(n - 1)) && printable(text.at(n));
}

// Where block k starts: k blocks in, one unit later where that would part a surrogate pair.
qsizetype blockStart(QStringView text, qsizetype k)
{
    const qsizetype at = k * kBlock;
    if (at >= text.size())
        return text.size();
    return partsPair(text, at) ? at + 1 : at;
}

qsizetype blockOf(QStringView text, qsizetype n)
{
    const qsizetype k = n / kBlock;
    return n < blockStart(text, k) ? k - 1 : k;
}

// Where the window judging a block starts: kContext units before it, on a whole character,
// after an even number of flag letters (flags pair their letters from the start of a run).
qsizetype windowStart(QStringView text, qsizetype from)
{
    qsizetype w = std::max<qsizetype>(0, from - kContext);
    if (partsPair(text, w))
        --w;
    bool odd = false;
    for (qsizetype i = w; regionalLetterBefore(text, i); i -= 2)
        odd = !odd;
    return odd ? w - 2 : w;
}

// One block of the text and the finder judging it.
class Block {
public:
    Block(QStringView text, qsizetype k)
        : m_from(blockStart(text, k)), m_to(blockStart(text, k + 1)), m_offset(windowStart(text, m_from)),
          m_finder(QTextBoundaryFinder::Grapheme, text.sliced(m_offset, m_to - m_offset), m_buffer, sizeof m_buffer)
    {
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    qsizetype from() const { return m_from; }
    qsizetype to() const { return m_to; }

    bool at(qsizetype p)
    {
        m_finder.setPosition(p - m_offset);
        return m_finder.isAtBoundary();
    }
    // The first boundary at or after p inside the block, to() where there is none.
    qsizetype next(qsizetype p)
    {
        if (at(p))
            return p;
        const qsizetype r = m_finder.toNextBoundary();
        return r < 0 ? m_to : std::min(m_to, r + m_offset);
    }
    // The last boundary at or before p inside the block, from() - 1 where there is none.
    qsizetype previous(qsizetype p)
    {
        if (at(p))
            return p;
        const qsizetype r = m_finder.toPreviousBoundary();
        return r < 0 ? m_from - 1 : std::max(m_from - 1, r + m_offset);
    }
    bool endsInside() { return next(m_from + 1) < m_to; }

private:
    qsizetype m_from, m_to, m_offset;
    unsigned char m_buffer[4 * (kLongestWindow + 1)];
    QTextBoundaryFinder m_finder;
};

// A character that fills a whole block without ending in it ends at the next block's start:
// a cut inside such a character is sought no further than a block or two.
bool endsLongCharacter(QStringView text, qsizetype k) { return k > 0 && !Block(text, k - 1).endsInside(); }

} // namespace

bool EndsCharacter(QStringView text, qsizetype n)
{
    if (n <= 0 || n >= text.size() || betweenPrintableAscii(text, n))
        return true;
    const qsizetype k = blockOf(text, n);
    Block b(text, k);
    return b.at(n) || (n == b.from() && endsLongCharacter(text, k));
}

qsizetype BackToCharacterEnd(QStringView text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    if (n == 0 || n == text.size() || betweenPrintableAscii(text, n))
        return n;
    const qsizetype k = blockOf(text, n);
    Block b(text, k);
    const qsizetype p = b.previous(n);
    if (p >= b.from() || k == 0)
        return std::max(p, b.from());
    Block before(text, k - 1);
    if (!before.endsInside())
        return b.from();
    return before.previous(b.from() - 1);
}

qsizetype ForwardToCharacterEnd(QStringView text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    // At most three blocks: where one holds no end past n, the next either ends a character
    // inside or at its own end.
    while (n > 0 && n < text.size()) {
        if (betweenPrintableAscii(text, n))
            return n;
        const qsizetype k = blockOf(text, n);
        Block b(text, k);
        if (b.at(n) || (n == b.from() && endsLongCharacter(text, k)))
            return n;
        const qsizetype p = b.next(n);
        if (p < b.to())
            return p;
        n = b.to();
    }
    return n;
}

QString FitName(const QString& base, qsizetype most, const QString& suffix)
{
    if (base.size() + suffix.size() <= most)
        return suffix.isEmpty() ? base : base + suffix;
    if (suffix.size() >= most)
        return suffix.left(BackToCharacterEnd(suffix, most));
    qsizetype own = base.size();
    while (!suffix.isEmpty() && QStringView(base).first(own).endsWith(suffix)
           && base.size() - own + 2 * suffix.size() <= most)
        own -= suffix.size();
    const qsizetype room = most - (base.size() - own) - suffix.size();
    return base.left(BackToCharacterEnd(base, room)) + base.sliced(own) + suffix;
}

} // namespace textcut
