#include "gel/GelResults.h"

#include <charconv>
#include <string>
#include <cmath>

namespace gelresults {

namespace {

const QChar CR(13);

// v in fixed notation with the given decimals, rounded from its binary value with
// exact halves away from zero, as the patterns round.
QString Fixed(double v, int decimals)
{
    char buffer[400];
    // Only a value near a half of the last place can be one: the rest take the plain path.
    const double scaled = std::abs(v) * std::pow(10.0, decimals);
    if (std::abs(scaled - std::floor(scaled) - 0.5) < 1e-6 && scaled < 1e15) {
        // The exact binary value, to 40 places past the half's digit: a half is a 5 and zeros.
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals + 41);
        std::string text(buffer, r.ptr);
        const std::size_t half = text.size() - 41;
        if (text[half] == '5' && text.find_first_not_of('0', half + 1) == std::string::npos) {
            text.resize(decimals == 0 ? half - 1 : half); // without the point when no place is left
            bool carry = true;
            for (int i = int(text.size()) - 1; i >= 0 && carry; --i) {
                char& c = text[std::size_t(i)];
                if (c < '0' || c > '9')
                    continue;
                carry = c == '9';
                c = carry ? '0' : char(c + 1);
            }
            if (carry)
                text.insert(text.begin() + (text.front() == '-' ? 1 : 0), '1');
            return QString::fromLatin1(text.data(), int(text.size()));
        }
    }
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, int(r.ptr - buffer));
}

} // namespace

QString FormatWhole(double v)
{
    const double r = std::round(v);
    if (r == 0 || !std::isfinite(r))
        return QStringLiteral("0");
    return Fixed(r, 0);
}

QString FormatFixed(double v, int decimals, int numberFormat)
{
    if (!std::isfinite(v))
        v = 0;
    QString s = Fixed(v, decimals);
    // A value that rounds to zero is written without its sign.
    if (s.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (QChar c : QStringView(s).mid(1))
            zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
        if (zero)
            s.remove(0, 1);
    }
    if (numberFormat == 1)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString Heading(int column, int w, bool normalised)
{
    switch (column) {
    case Name: return w < 47 ? QStringLiteral("Seg") : QStringLiteral("Segment");
    case PixelTotal:
        if (normalised)
            return w < 61 ? QStringLiteral("PixTot(N)") : QStringLiteral("Pixel Tot (N)");
        return w < 55 ? QStringLiteral("Pix Total") : QStringLiteral("Pixel Total");
    case Concentration: return w < 67 ? QStringLiteral("Concent") : QStringLiteral("Concentration");
    case YPosition: return w < 53 ? QStringLiteral("Y Pos") : QStringLiteral("Y Position");
    case RelMobility: return w < 62 ? QStringLiteral("Rel Mobil") : QStringLiteral("Rel Mobility");
    case MolWeight: return w < 68 ? QStringLiteral("Molec Wt") : QStringLiteral("Molecular Wt");
    case PixelTotalPct: return w < 65 ? QStringLiteral("Pix Tot %") : QStringLiteral("Pixel Total %");
    case SegSize: return w < 70 ? QStringLiteral("Seg Size") : QStringLiteral("Segment Size");
    case SegSizePct:
        return w < 56 ? QStringLiteral("Seg Sz %") : w <= 79 ? QStringLiteral("Seg Size %") : QStringLiteral("Segment Size %");
    case MaximumPixel:
        return w < 52 ? QStringLiteral("Max Pix") : w <= 76 ? QStringLiteral("Max Pixel") : QStringLiteral("Maximum Pixel");
    case AveragePixel: return w < 71 ? QStringLiteral("Avg Pixel") : QStringLiteral("Average Pixel");
    default: return {};
    }
}

bool ResultsMessage(int curveFlag, QString& text)
{
    switch (curveFlag) {
    case 0:
        text = QStringLiteral("Results:") + CR + CR + QStringLiteral("Click on the Results Grid") + CR
               + QStringLiteral("column headings for information regarding each gel column.");
        return true;
    case 1:
        text = QStringLiteral("To enter Concentration Values:") + CR + CR
               + QStringLiteral("Double click in the Concentration column for the segment of known Concentration.")
               + CR + CR + QStringLiteral("Entered values will be indicated by an asterisk (*).");
        return true;
    case 2:
        text = QStringLiteral("To enter Molecular Weight Values:") + CR + CR
               + QStringLiteral("Double click in the Molecular Weight column for the segment of known Molecular "
                                "Weight.")
               + CR + CR + QStringLiteral("Entered values will be indicated by an asterisk (*).");
        return true;
    default: return false;
    }
}

NameMatch MatchSegmentName(const QString* names, int n, const QString& name)
{
    NameMatch m;
    for (int i = 1; i <= n; ++i)
        if (QString::compare(names[i], name, Qt::CaseInsensitive) == 0) {
            ++m.count;
            m.last = i;
        }
    return m;
}

} // namespace gelresults
