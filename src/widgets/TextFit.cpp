// Measuring and cutting texts no further than a width.
#include "widgets/TextFit.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/CharacterEnds.h"

namespace textfit {

namespace {

qreal advanceOf(const QString& text, qsizetype n, const QFontMetricsF& fm)
{
    return n >= text.size() ? fm.horizontalAdvance(text) : fm.horizontalAdvance(text.left(n));
}

struct Reach {
    qsizetype length;
    qreal advance;
};

// The most characters of no advance (marks that do not space, format characters) in a row
// that are measured and drawn: stacked on one letter, those past a few dozen stand far
// outside any line's height, and a run of thousands would be shaped whole by every prefix
// that ends past it, since it brings the prefix no nearer the width.
constexpr qsizetype kNoAdvanceKept = 64;

bool addsNoAdvance(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return true;
    default:
        return false;
    }
}

// Looks along a text, as far as asked each time, for a run of more than kNoAdvanceKept
// characters of no advance.
struct RunScan {
    qsizetype at = 0, run = 0;

    bool found(QStringView text, qsizetype to)
    {
        const char16_t* p = text.utf16();
        to = std::min(to, text.size());
        for (; at < to; ++at) {
            const char16_t u = p[at];
            // Below the combining marks only the soft hyphen adds no advance.
            if (u < 0x300 && u != 0xad) {
                run = 0;
                continue;
            }
            char32_t c = u;
            if (QChar::isHighSurrogate(u) && at + 1 < text.size() && QChar::isLowSurrogate(p[at + 1]))
                c = QChar::surrogateToUcs4(u, p[++at]);
            run = addsNoAdvance(c) ? run + 1 : 0;
            if (run > kNoAdvanceKept)
                return true;
        }
        return false;
    }
};

// A text with each run of characters of no advance cut to its first kNoAdvanceKept, and
// where each of its units stands in the text.
struct Thinned {
    QString text;
    std::vector<qsizetype> at;

    explicit Thinned(QStringView whole)
    {
        const char16_t* p = whole.utf16();
        const qsizetype size = whole.size();
        text.reserve(size);
        qsizetype run = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const bool pair = QChar::isHighSurrogate(p[i]) && i + 1 < size && QChar::isLowSurrogate(p[i + 1]);
            const char32_t c = pair ? QChar::surrogateToUcs4(p[i], p[i + 1]) : char32_t(p[i]);
            run = addsNoAdvance(c) ? run + 1 : 0;
            if (run <= kNoAdvanceKept) {
                text += QChar(p[i]);
                at.push_back(i);
                if (pair) {
                    text += QChar(p[i + 1]);
                    at.push_back(i + 1);
                }
            }
            i += pair ? 1 : 0;
        }
    }
    // Where in the text a prefix of n units of the thinned one ends: after its last unit, so
    // before any run's characters left out behind it.
    qsizetype endOf(qsizetype n) const { return n <= 0 ? 0 : at[size_t(n - 1)] + 1; }
    // Where a unit of the text stands in the thinned one (the next kept, for one left out).
    qsizetype indexOf(qsizetype i) const { return std::lower_bound(at.begin(), at.end(), i) - at.begin(); }
};

// A prefix reaching width, or the whole text: grown from a guess at the font's average
// width, then in proportion to what fell short and by at least half again each round, so
// that the rounds together measure a small multiple of the characters needed. With a scan,
// none when the prefix holds a run of more characters of no advance than are drawn (length -1).
Reach reach(const QString& text, const QFontMetricsF& fm, qreal width, RunScan* scan = nullptr)
{
    const qsizetype size = text.size();
    const qreal average = std::max<qreal>(1, fm.averageCharWidth());
    qsizetype n = qsizetype(std::min<qreal>(qreal(size), width / average + 16));
    for (;;) {
        n = textcut::ForwardToCharacterEnd(text, std::max<qsizetype>(n, 1));
        if (scan && scan->found(text, n))
            return {-1, 0};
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
// a long name is read whole to judge it.
qsizetype printableAsciiRun(QStringView text)
{
    const char16_t* p = text.utf16();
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

// Whether a face draws every printable ASCII character itself, asked once a face (known by
// its name, style and size: a face itself is not to be held past the application).
bool coversPrintableAscii(const QRawFont& face)
{
    thread_local QString family, style;
    thread_local qreal size = -1;
    thread_local bool covers = false;
    if (face.pixelSize() != size || face.familyName() != family || face.styleName() != style) {
        covers = true;
        for (char32_t c = 0x20; c < 0x7f && covers; ++c)
            covers = face.supportsCharacter(c);
        family = face.familyName();
        style = face.styleName();
        size = face.pixelSize();
    }
    return covers;
}

// How a character counts for a text's start, packed: its script and what it is.
enum : quint16 {
    kScriptBits = 0xff,
    kFallback = 1 << 8,  // drawn from another font than the text's
    kMark = 1 << 9,      // a combining mark
    kTurns = 1 << 10,    // TurnsDirection
    kLetterKept = 1 << 11,
    kSeen = 1 << 15,
};

// Planes beyond the first hold right-to-left scripts too (U+10800 to U+10FFF, U+1E800 to
// U+1EFFF), their blocks named by a pair's high half.
bool turningHighHalf(char16_t u) { return (u >= 0xD802 && u <= 0xD803) || (u >= 0xD83A && u <= 0xD83B); }

quint16 countOf(char32_t c, const QRawFont& face)
{
    quint16 k = kSeen | quint16(int(QChar::script(c)) & kScriptBits);
    if (TurnsDirection(QChar::direction(c)))
        k |= kTurns;
    if (QChar::isMark(c))
        k |= kMark;
    if (!face.supportsCharacter(c))
        k |= kFallback;
    return k;
}

// Characters counted in a reading, each distinct one asked of the face once: those of the
// first plane by their code, the others in a small table by their low bits. Cleared after
// each reading, as far as it was written.
struct Counts {
    std::vector<quint16> plane = std::vector<quint16>(0x10000, 0);
    std::vector<char16_t> written;
    struct Astral {
        char32_t c = 0;
        quint16 count = 0;
    };
    std::array<Astral, 256> astral{};

    quint16& of(char16_t u)
    {
        if (!plane[u])
            written.push_back(u);
        return plane[u];
    }
    quint16 of(char32_t c, const QRawFont& face)
    {
        Astral& a = astral[c & 0xff];
        if (a.c != c || !a.count)
            a = {c, countOf(c, face)};
        return a.count;
    }
    void clear()
    {
        for (const char16_t u : written)
            plane[u] = 0;
        written.clear();
        astral.fill({});
    }
};

// The most characters a start is drawn with beside its own.
constexpr qsizetype kKeptMost = 256;

enum class Purpose { Judge, Draws, Measures };

// One reading of text: for a judgement (face given) all the rule holds; for PrefixDrawsAsWhole
// up to the first character that rules a prefix out, for PrefixMeasuresAsWhole up to the
// first break.
StartRule read(QStringView text, const QRawFont* face, Purpose purpose)
{
    StartRule r;
    const char16_t* p = text.utf16();
    const qsizetype size = text.size();
    bool collecting = purpose == Purpose::Judge;
    qsizetype i = 0;
    // The script a character of no script is drawn in (the last letter's before it; Common
    // before the first), and the letter that set it.
    int script = QChar::Script_Common;
    qsizetype setBy = -1;
    bool setByLetter = false;
    // What the start is drawn with: symbols before the first letter, symbols behind each
    // script's letter, letters.
    QString leading, letters;
    struct Behind {
        int script;
        QString letter, symbols;
        bool usable;
    };
    std::vector<Behind> behind;
    qsizetype keptSize = 0;
    Counts* counts = nullptr;
    const auto unknown = [&] {
        r.keptKnown = false;
        collecting = false;
    };
    const auto keep = [&](QString& into, QStringView unit) {
        if (into.contains(unit))
            return;
        into += unit;
        if ((keptSize += unit.size()) > kKeptMost)
            unknown();
    };
    if (!collecting || coversPrintableAscii(*face)) {
        i = printableAsciiRun(text);
        while (i < size && char16_t(p[i] - 0x20) < 0x5f)
            ++i;
        for (qsizetype k = 0; collecting && k < i; ++k)
            if (QChar::isLetter(p[k])) {
                r.firstScript = k;
                script = QChar::Script_Latin;
                setBy = k;
                setByLetter = true;
                break;
            }
    }
    for (; i < size; ++i) {
        if (collecting && counts) {
            // Characters counted before that change nothing here (of no script or the
            // current one, drawn from the text's font or letters kept already), passed at the
            // cost of a look at their count: they make up most of a text.
            const quint16 plain = kSeen | int(QChar::Script_Common), same = kSeen | script,
                          kept = same | kFallback | kLetterKept;
            const quint16* known = counts->plane.data();
            while (i < size && (known[p[i]] == plain || known[p[i]] == same || known[p[i]] == kept))
                ++i;
            if (i == size)
                break;
        }
        const char16_t u = p[i];
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) {
            // Controls are drawn blank, never from another font.
            if (u == '\t') {
                r.tabs = true;
            } else if (u == '\r') {
                r.returns = true;
            } else {
                r.breaks = true;
                break;
            }
            if (purpose == Purpose::Draws || (purpose == Purpose::Measures && r.returns))
                break;
            continue;
        }
        if (!collecting) {
            // Latin, Greek, Cyrillic, Armenian below U+0590: left to right, the common case.
            if (r.turns || purpose == Purpose::Measures || u < 0x0590)
                continue;
            r.turns = QChar::isSurrogate(u) ? QChar::isHighSurrogate(u) && turningHighHalf(u)
                                            : TurnsDirection(QChar::direction(char32_t(u)));
            if (r.turns && purpose == Purpose::Draws)
                break;
            continue;
        }
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < size && QChar::isLowSurrogate(p[i + 1]);
        if (QChar::isSurrogate(u) && !pair) {
            unknown();  // half a character, which kept beside another half would make a new one
            continue;
        }
        if (!counts) {
            // Held from the first text past its printable ASCII start on, unless it turns there.
            if (!pair && TurnsDirection(QChar::direction(char32_t(u)))) {
                r.turns = true;
                collecting = false;
                continue;
            }
            thread_local Counts shared;
            counts = &shared;
        }
        const QStringView unit(p + i, pair ? 2 : 1);
        quint16 count;
        if (pair) {
            count = counts->of(QChar::surrogateToUcs4(u, p[i + 1]), *face);
            if (turningHighHalf(u))
                count |= kTurns;
        } else {
            quint16& known = counts->of(u);
            if (!known)
                known = countOf(u, *face);
            count = known;
        }
        if (count & kTurns) {
            r.turns = true;
            collecting = false;
            continue;
        }
        // The script each character is shaped in, as the line finds it: a letter's own; a
        // mark's, or that of a character of no script, is the letter's before it; those
        // before the first letter take its script.
        const int own = count & kScriptBits;
        const bool mark = count & kMark;
        if (own > QChar::Script_Common) {
            if (r.firstScript < 0)
                r.firstScript = i;
            if (own != script && (script <= QChar::Script_Common || !mark)) {
                if (script <= QChar::Script_Common && !leading.isEmpty()) {
                    behind.push_back({own, unit.toString(), leading, !mark});
                    keptSize += unit.size();
                    leading.clear();
                    if (mark)
                        unknown();
                }
                script = own;
                setBy = i;
                setByLetter = !mark;
            }
        }
        if ((count & kFallback) && collecting) {
            if (mark || own == QChar::Script_Inherited) {
                unknown();  // its font hangs on its neighbours'
            } else if (own > QChar::Script_Common) {
                if (pair) {
                    keep(letters, unit);
                } else if (!(count & kLetterKept)) {
                    counts->of(u) |= kLetterKept;
                    letters += unit;
                    if (++keptSize > kKeptMost)
                        unknown();
                }
            } else if (script <= QChar::Script_Common) {
                keep(leading, unit);
            } else {
                auto b = std::find_if(behind.begin(), behind.end(),
                                      [&](const Behind& x) { return x.script == script; });
                if (b == behind.end()) {
                    const QStringView by(p + setBy, QChar::isHighSurrogate(p[setBy]) ? 2 : 1);
                    behind.push_back({script, by.toString(), {}, setByLetter});
                    keptSize += by.size();
                    b = behind.end() - 1;
                }
                if (!b->usable)
                    unknown();
                else
                    keep(b->symbols, unit);
            }
        }
        i += pair ? 1 : 0;
    }
    if (counts)
        counts->clear();
    if (r.keptKnown && purpose == Purpose::Judge) {
        // Symbols before any letter stand first, where the line has no script yet.
        r.kept = leading;
        for (const Behind& b : behind)
            r.kept += b.letter + b.symbols;
        r.kept += letters;
    }
    return r;
}

// CoveringLength, or -1 when the scan finds a run of more characters of no advance than
// are drawn in what it measures.
qsizetype covering(const QString& text, const QFontMetricsF& fm, qreal width, RunScan* scan)
{
    const qsizetype size = text.size();
    if (size <= kWholeChars)
        return size;
    if (width <= 0)
        return 0;
    Reach r = reach(text, fm, width, scan);
    if (r.length < 0)
        return -1;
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

bool StartRule::drawsByStart(Drawn how) const
{
    switch (how) {
    case Drawn::OnALine:
        return oneLine() && !turns && keptKnown;
    case Drawn::InARect:
        return !breaks && !turns && keptKnown;
    }
    return false;
}

StartRule JudgeStart(const QString& text, const QFont& font)
{
    const QRawFont face = QRawFont::fromFont(font);
    return read(text, &face, Purpose::Judge);
}

QString StartToDraw(const QString& text, const StartRule& rule, const QFontMetricsF& fm, qreal reach, Drawn how)
{
    if (text.size() <= kWholeChars)
        return text;
    RunScan scan;
    if (!rule.drawsByStart(how))
        return scan.found(text, text.size()) ? Thinned(text).text : text;
    const QString shown = how == Drawn::InARect && (rule.tabs || rule.returns) ? AsDrawnInRect(text) : text;
    qsizetype n = covering(shown, fm, reach, &scan);
    // Digits and blanks at the start are shaped in the script of the first letter after
    // them, wherever it stands: it goes with them.
    if (n >= 0 && rule.firstScript >= n && !scan.found(shown, rule.firstScript + 1))
        n = textcut::ForwardToCharacterEnd(shown, rule.firstScript + 1);
    if (n < 0 || rule.firstScript >= n) {
        // A long run of characters of no advance on the way: the start of the text with the
        // run's first characters only, which draws all of it that shows.
        const Thinned thinned(shown);
        const QString& thin = thinned.text;
        n = covering(thin, fm, reach, nullptr);
        const qsizetype first = rule.firstScript < 0 ? -1 : thinned.indexOf(rule.firstScript);
        if (first >= n)
            n = textcut::ForwardToCharacterEnd(thin, first + 1);
        return n >= thin.size() ? thin : thin.left(n) + rule.kept;
    }
    if (n >= shown.size())
        return shown;
    return shown.left(n) + rule.kept;
}

bool PrefixDrawsAsWhole(const QString& text)
{
    const StartRule r = read(text, nullptr, Purpose::Draws);
    return r.oneLine() && !r.tabs && !r.turns;
}

bool PrefixMeasuresAsWhole(const QString& text) { return read(text, nullptr, Purpose::Measures).oneLine(); }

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
    RunScan scan;
    Reach r = reach(text, fm, limit, &scan);
    if (r.length < 0)
        r = reach(Thinned(text).text, fm, limit);
    return std::min(r.advance, limit);
}

qsizetype CoveringLength(const QString& text, const QFontMetricsF& fm, qreal width)
{
    RunScan scan;
    const qsizetype n = covering(text, fm, width, &scan);
    if (n >= 0)
        return n;
    // What shows of a long run of characters of no advance is its start: the prefix ends
    // where the thinned text's does, inside the run if it ends there.
    const Thinned thinned(text);
    return textcut::ForwardToCharacterEnd(text, thinned.endOf(covering(thinned.text, fm, width, nullptr)));
}

} // namespace textfit
