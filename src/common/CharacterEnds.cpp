// Cuts between user-perceived characters.
#include "common/CharacterEnds.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace textcut {

namespace {

// Characters looked at either side of a cut: clusters are decided by their neighbours, so a
// window of the text around the cut tells as much as the whole text, at a cost that does not
// grow with the text.
constexpr qsizetype kClusterWindow = 64;

bool regionalLetterBefore(QStringView text, qsizetype i)
{
    return i >= 2 && text.at(i - 2).unicode() == 0xD83C && text.at(i - 1).unicode() >= 0xDDE6
        && text.at(i - 1).unicode() <= 0xDDFF;
}

} // namespace

bool EndsCharacter(QStringView text, qsizetype n)
{
    if (n <= 0 || n >= text.size())
        return true;
    qsizetype from = std::max<qsizetype>(0, n - kClusterWindow);
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    // Flags pair their regional letters from the start of the run, which the window must hold.
    while (regionalLetterBefore(text, from))
        from -= 2;
    const qsizetype to = std::min<qsizetype>(text.size(), n + kClusterWindow);
    const QString window = text.sliced(from, to - from).toString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(n - from);
    return finder.isAtBoundary();
}

qsizetype BackToCharacterEnd(QStringView text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    while (!EndsCharacter(text, n))
        --n;
    return n;
}

qsizetype ForwardToCharacterEnd(QStringView text, qsizetype n)
{
    n = std::clamp<qsizetype>(n, 0, text.size());
    while (!EndsCharacter(text, n))
        ++n;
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
