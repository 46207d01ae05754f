// The gel results table and the results file and copy texts made from it.
#include "files/GelResultsTable.h"

#include <algorithm>

#include "common/NumericText.h"

#include "common/modGel.h"
#include "common/modSettingsGel.h"

namespace geltable {

namespace {

// Indexed by column number, so the order must agree with kShort, with the switches in Switch and
// with the cases in Cell.
const char* const kLong[kColumns] = {"Segment",       "Pixel Total",  "Concentration",  "Y Position",
                                     "Rel Mobility",  "Mol Weight",   "Pixel Total %",  "Segment Size",
                                     "Segment Size %", "Maximum Pixel", "Average Pixel", "Sequence"};
const char* const kShort[kColumns] = {"Segment",  "Pixel Total", "Concent.",   "Y Position", "Rel Mobil.", "Mol Weight",
                                      "Pixel Tot %", "Seg Size", "Seg Size %", "Max Pixel",  "Avg Pixel",  "Sequence"};

// A value the user typed carries "*"; a flag other than 0 and 1 leaves the cell empty.
QString flagged(float v, int flag, const ToText& str)
{
    // Flag 0 gives the plain text, flag 1 the same text with the star.
    if (flag == 0)
        return str(v);
    if (flag == 1)
        return str(v) + QLatin1Char('*');
    return {};
}

QString csvField(const QString& field, QChar sep)
{
    // Quotes are added only where a reader would otherwise split or misread the field.
    if (!field.contains(sep) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString q = field;
    // An inner quote is doubled before the outer ones go on: 5" gel becomes "5"" gel".
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString tabField(QString field)
{
    // Nothing is quoted in the tab layout, so these three would break the row. Each is replaced
    // singly, and a CR LF pair leaves two blanks.
    for (QChar c : {QChar(9), QChar(10), QChar(13)})
        field.replace(c, QLatin1Char(' '));
    return field;
}

} // namespace

// Returns the global setting itself, so assigning to the result changes the switch.
int& Switch(int k)
{
    using namespace modSettingsGel;
    int* const switches[kResults] = {&iGelColumnPixelTotal,    &iGelColumnConcentration, &iGelColumnYPosition,
                                     &iGelColumnRelMobility,   &iGelColumnMolWeight,     &iGelColumnPixelTotalPct,
                                     &iGelColumnSegSize,       &iGelColumnSegSizePct,    &iGelColumnMaximumPixel,
                                     &iGelColumnAveragePixel};
    // A column outside 1 to 10 is drawn to the nearest end: 0 reaches the switch of column 1, and
    // 11 that of column 10.
    return *switches[std::clamp(k, 1, kResults) - 1];
}

bool Included(int k) { return Switch(k) == 1; }

std::vector<int> IncludedColumns()
{
    std::vector<int> cols;
    for (int k = 1; k <= kResults; ++k)
        if (Included(k))
            cols.push_back(k);
    return cols;
}

QString LongHeading(int column, bool normalized)
{
    // Only column 1 depends on normalized, matching Cell, which changes its value there.
    if (column == 1 && normalized)
        return QStringLiteral("Pixel Tot (N)");
    return QString::fromLatin1(kLong[std::clamp(column, 0, kColumns - 1)]);
}

QString ShortHeading(int column, bool normalized)
{
    if (column == 1 && normalized)
        return QStringLiteral("Pixel Tot (N)");
    return QString::fromLatin1(kShort[std::clamp(column, 0, kColumns - 1)]);
}

QString Pattern(double v, int decimals, int numberFormat)
{
    return numeric::FixedPattern(v, decimals, numberFormat);
}

// Segments count from 1, so the highest index is kGelUB - 1 and a negative count gives no rows.
int SegmentCount() { return std::clamp(modGel::iGelNum, 0, static_cast<int>(modGel::kGelUB) - 1); }

// Reads the arrays at i without a check; callers keep i within 1 to SegmentCount().
Segment SegmentValues(int i)
{
    using namespace modGel;
    Segment s;
    s.name = cSegName[i];
    s.total = static_cast<float>(sSegPixelTotalAdj[i]);
    s.norm = sSegPixelTotalNorm[i];
    s.concentration = sSegConcentration[i];
    s.concentrationFlag = iSegConcentrationFlag[i];
    s.yPosition = sSegYPosition[i];
    s.mobility = sSegRelMobility[i];
    s.molWeight = sSegMolWeight[i];
    s.molWeightFlag = iSegMolWeightFlag[i];
    s.totalPct = sSegPixelTotalPct[i];
    s.size = static_cast<float>(sSegSize[i]);
    s.sizePct = sSegSizePct[i];
    s.maximum = sSegMaximumPixel[i];
    s.average = sSegAveragePixel[i];
    return s;
}

Segment SequenceSegment(const QString& sequence)
{
    Segment s;
    s.name = QStringLiteral("(Sequence)");
    // The flag makes Cell pass over the numbers, which stay 0 and would otherwise show as results.
    s.sequenceRow = true;
    s.sequence = sequence;
    return s;
}

QString Cell(const Segment& s, int column, bool normalized, const ToText& str, int numberFormat)
{
    // Comes before the sequence test so that the closing row still shows its name.
    if (column == 0)
        return s.name;
    if (s.sequenceRow)
        return column == 1 ? s.sequence : QString();
    switch (column) {
    case 1: return normalized ? Pattern(s.norm, 2, numberFormat) : str(s.total);
    case 2: return flagged(s.concentration, s.concentrationFlag, str);
    case 3: return Pattern(s.yPosition, 0, numberFormat);
    // An exact zero goes through str instead of being padded to four decimals.
    case 4: return s.mobility == 0.0f ? str(s.mobility) : Pattern(s.mobility, 4, numberFormat);
    case 5: return flagged(s.molWeight, s.molWeightFlag, str);
    case 6: return Pattern(s.totalPct, 2, numberFormat);
    case 7: return Pattern(s.size, 0, numberFormat);
    case 8: return Pattern(s.sizePct, 2, numberFormat);
    case 9: return Pattern(s.maximum, 0, numberFormat);
    case 10: return Pattern(s.average, 2, numberFormat);
    default: return {};
    }
}

// Fills the result columns whatever their switches say; FileText and CopyText pick the included
// ones afterwards.
Row SegmentRow(int i, const ToText& str, int numberFormat)
{
    const Segment s = SegmentValues(i);
    Row r;
    for (int c = 0; c <= kResults; ++c)
        r[static_cast<size_t>(c)] = Cell(s, c, modGel::bNormalizeFlag, str, numberFormat);
    return r;
}

QByteArray FileText(bool comma, int numberFormat, const ToText& str)
{
    // With a decimal comma, "12,50" would fall apart at a comma separator; with ";" it stays one
    // field and needs no quotes.
    const QChar sep = comma ? (numberFormat == 1 ? QLatin1Char(';') : QLatin1Char(',')) : QChar(9);
    auto field = [&](const QString& f) { return comma ? csvField(f, sep) : tabField(f); };
    // Taken once and used for the heading and the rows alike, which keeps them aligned.
    const std::vector<int> cols = IncludedColumns();
    QString out;
    if (!modGel::cSequenceString.isEmpty())
        out += field(QStringLiteral("Sequence: ") + modGel::cSequenceString) + QLatin1Char('\n');
    // Headings skip field(): the fixed names hold no separator, quote or line break.
    out += LongHeading(0, false);
    for (int k : cols)
        out += sep + LongHeading(k, modGel::bNormalizeFlag);
    out += QLatin1Char('\n');
    const int n = SegmentCount();
    for (int i = 1; i <= n; ++i) {
        const Row r = SegmentRow(i, str, numberFormat);
        out += field(r[0]);
        for (int k : cols)
            out += sep + field(r[static_cast<size_t>(k)]);
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

QString CopyText(const QStringList& headings, const std::vector<Row>& rows)
{
    const std::vector<int> cols = IncludedColumns();
    // headings is indexed by column number, not by position among the included ones; value() gives
    // an empty text where the list is too short.
    QString out = headings.value(0);
    for (int k : cols)
        out += QChar(9) + headings.value(k);
    for (const Row& r : rows) {
        // The return goes before each row, so the copy does not end in one.
        out += QChar(13) + r[0];
        for (int k : cols)
            out += QChar(9) + r[static_cast<size_t>(k)];
    }
    return out;
}

} // namespace geltable
