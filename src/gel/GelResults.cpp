/*
 * Turns cell values, column widths and a curve state into the texts of the results grid, and looks
 * up a segment name without regard to letter case. The functions keep no state between calls and
 * do not call each other, so their order is free. Both number formatters end in
 * numeric::FixedPattern, but FormatWhole settles the rounding and the odd values itself before
 * handing over.
 */
#include "gel/GelResults.h"

#include "common/NumericText.h"

#include <cmath>

namespace gelresults {

namespace {

const QChar CR(13);

} // namespace

QString FormatWhole(double v)
{
    // Rounding comes before the zero test so that -0.4, which rounds to negative zero, is written
    // "0" without a sign; NaN and the infinities also come out as "0".
    const double r = std::round(v);
    if (r == 0 || !std::isfinite(r))
        return QStringLiteral("0");
    return numeric::FixedPattern(r, 0, 0);
}

QString FormatFixed(double v, int decimals, int numberFormat)
{
    return numeric::FixedPattern(v, decimals, numberFormat);
}

// Each limit is the first width in pixels that takes the longer text. For SegSizePct, 55 gives
// "Seg Sz %", 56 to 79 "Seg Size %" and 80 "Segment Size %". A column outside the enum's headings
// gives an empty string.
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

// names must hold n + 1 elements, since element 0 is skipped. With no match both fields stay 0,
// which is no segment's number; an empty name matches empty entries.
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
