// Point data as text: writers and readers of the three file layouts and of the clipboard.
#include "files/PointDataFormat.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/CheckedConversions.h"
#include "common/NumericText.h"
#include "common/XYData.h"

namespace pointdata {

namespace {

// Messages use a lone carriage return as their line break. memoryFull looks for the first one to
// place its own text, and CopyText ends its rows with it.
const QString CR = QString(QChar(13));
const QString kLoadTitle = QStringLiteral("Load (x,y) Data");
const QString kLoadCanceled = QStringLiteral("Load (x,y) Data Canceled!");

// Tests ASCII blanks only, whatever the locale. CR and LF are included although LineCursor already
// leaves them out of its lines.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

void appendLatin1(QByteArray& out, const QString& s)
{
    for (const QChar c : s)
        out.append(static_cast<char>(c.unicode() < 256 ? c.unicode() : '?'));
}

// Paragraphs are set apart by two CRs: the reason, then "Line: 7" when line is above 0, then the
// cancel notice. A line of 0 means that no single line is at fault, and the middle paragraph is
// left out.
Refusal loadRefusal(const QString& text, int line = 0)
{
    QString t = text;
    if (line > 0)
        t += CR + CR + QStringLiteral("Line: ") + QString::number(line);
    return {t + CR + CR + kLoadCanceled, kLoadTitle, 48};
}

} // namespace

// Looks at pairs up to the end of the shorter span and names the first bad one, counting from 1: a
// NaN at index 4 is reported as "Point 5". When every pair is finite, an empty Refusal comes back.
Refusal UnwritablePoint(std::span<const float> x, std::span<const float> y, const QString& title)
{
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]))
            return {QStringLiteral("Point ") + QString::number(i + 1)
                        + QStringLiteral(" holds an infinite or undefined value, which cannot be saved.") + CR + CR
                        + QStringLiteral("Save Operation Canceled!"),
                    title, 48};
    return {};
}

// The first CR must stay right after the opening sentence, because memoryFull inserts its line
// number at that spot.
Refusal MemoryFullRefusal()
{
    return {QStringLiteral("Data Memory Full: Maximum number of data points is ") + QString::number(XYData::kMaxPoints)
                + QStringLiteral(".") + CR + CR + kLoadCanceled,
            QStringLiteral("Data Memory Full"), 48};
}

namespace {

Refusal memoryFull(int line = 0)
{
    Refusal r = MemoryFullRefusal();
    // Inserting before the first CR puts "Line: n" in a paragraph of its own, between the sentence
    // and the cancel notice.
    if (line > 0)
        r.text.insert(r.text.indexOf(CR), CR + CR + QStringLiteral("Line: ") + QString::number(line));
    return r;
}

Refusal nonNumeric(int line) { return loadRefusal(QStringLiteral("File contains non-numeric characters."), line); }

Refusal tooFew(int minCount)
{
    return loadRefusal(QStringLiteral("The file holds fewer than ") + QString::number(minCount)
                       + QStringLiteral(" (x,y) data points."));
}

// A half-open range, b up to but not including e, without the line break. It points into the text
// being read and owns nothing, so the QByteArray has to outlive it unchanged.
struct Line {
    const char* b;
    const char* e;
    int number;  // 1 for the first line of the file
};

// The lines of a text one after another; CR LF, CR and LF each end one line. The next CR
// and LF are each searched once (memchr) and kept until passed, so a file of either kind of
// line end is crossed in one pass.
class LineCursor {
public:
    // Keeps bare pointers into bytes, so the array must stay alive and unmodified for as long as
    // the cursor or any Line taken from it is in use.
    explicit LineCursor(const QByteArray& bytes)
        : p_(bytes.constData()), end_(p_ + bytes.size())
    {
        // A UTF-8 byte order mark is stepped over here; left in, it would become part of the first
        // line, whose bytes are neither blanks, digits nor '#', and the file would be refused as
        // non-numeric.
        if (bytes.startsWith("\xEF\xBB\xBF"))
            p_ += 3;
    }
    bool next(Line& l)
    {
        // Testing for the end before making a line means an empty text has no lines, and a text
        // ending in a line break has no empty line after it.
        if (p_ >= end_)
            return false;
        // The nearer of the next LF and the next CR ends the line. With neither left, both are
        // end_ and the line runs to the end of the text.
        const char* stop = std::min(find(lf_, '\n'), find(cr_, '\r'));
        l = {p_, stop, number_++};
        p_ = stop;
        if (p_ < end_) {
            // The LF of a CR LF pair is passed together with its CR; otherwise "1,2\r\n3,4" would
            // give an empty line between its two rows and the line numbers in messages would run
            // ahead.
            if (*p_ == '\r' && p_ + 1 < end_ && p_[1] == '\n')
                ++p_;
            ++p_;
        }
        return true;
    }
    // The bytes not read yet, for reserving room for their lines.
    size_t remainingBytes() const { return static_cast<size_t>(end_ - p_); }

private:
    // A cached hit stays good until p_ has moved past it. A miss is cached as end_, which p_ never
    // passes, so a text with no CR is searched for one only once rather than again for every line.
    const char* find(const char*& cached, char c)
    {
        if (!cached || cached < p_) {
            const void* hit = std::memchr(p_, c, static_cast<size_t>(end_ - p_));
            cached = hit ? static_cast<const char*>(hit) : end_;
        }
        return cached;
    }
    const char* p_;
    const char* end_;
    const char* lf_ = nullptr;
    const char* cr_ = nullptr;
    int number_ = 1;
};

// An empty line counts as blank too, since the loop then finds nothing against it.
bool blankLine(const Line& l)
{
    for (const char* p = l.b; p < l.e; ++p)
        if (!isBlank(*p))
            return false;
    return true;
}

// Starts from a fresh result, so points gathered before the fault are dropped and no caller
// receives half a file's columns.
ReadResult refused(const Refusal& r)
{
    ReadResult res;
    res.refusal = r;
    return res;
}

// Reads rows of two fields. The caller has already taken head, the first line that isn't blank,
// from the cursor, so the loop handles it before asking for another. Only head gets the
// character-by-character check that picks a specific message; later lines are judged by their
// separator and by ParseNumber.
ReadResult readDelimited(LineCursor& lines, const Line& head, int numberFormat, const QString& product,
                         int minCount)
{
    // Has to come before the character check, where the letter S would earn the general
    // non-numeric message instead of this one.
    if (head.e - head.b >= 7 && QByteArray(head.b, 7).compare("Segment", Qt::CaseInsensitive) == 0)
        return refused(loadRefusal(QStringLiteral("Load (x,y) Data is for loading tab or comma delimited (x,y) Text "
                                                  "data files. Gel Analysis data is not compatible with this feature.")));
    // In number format 1 the comma is the decimal mark, so fields are split at ';': "1,5;2,5" is
    // the point 1.5, 2.5. CommaSeparator makes the same choice for writing, and the two must agree
    // for a written file to load again.
    const char fieldSep = numberFormat == 1 ? ';' : ',';
    bool tab = false, sep = false;
    for (const char* p = head.b; p < head.e; ++p) {
        const char c = *p;
        const bool ok = (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '+' || c == 'e' || c == 'E'
            || c == '.' || c == ',' || c == '\t' || c == '\r' || c == fieldSep;
        if (!ok)
            return refused(nonNumeric(head.number));
        if (numberFormat == 1 && c == '.')
            return refused(loadRefusal(
                QStringLiteral("The operating system is currently in international number format. This file contains "
                               "periods (.), which are not compatible with the international number format.")));
        tab = tab || c == '\t';
        sep = sep || c == fieldSep;
    }
    // A comma can't count as a separator here, so a first line with neither tab nor semicolon is
    // refused with advice on the format. In the other formats a missing separator is found by the
    // row loop below.
    if (numberFormat == 1 && !tab && !sep)
        return refused(loadRefusal(
            QStringLiteral("The operating system is currently in international number format. This file is not tab "
                           "delimited. In international number format mode, ")
            + product + QStringLiteral(" is only able to load tab delimited files.")));

    ReadResult res;
    // Room for every point the bytes can hold (at least 4 bytes a line), so the columns
    // never move while they fill.
    const size_t room = std::min<size_t>(lines.remainingBytes() / 4 + 1, XYData::kMaxPoints) + 1;
    res.x.reserve(room);
    res.y.reserve(room);
    int count = 0;
    Line l = head;
    // Runs once for head before next is called, so the first row isn't lost.
    for (bool more = true; more; more = lines.next(l)) {
        if (blankLine(l))
            continue;
        // Counted before anything is stored, and blank lines are not counted, so the columns never
        // hold more than kMaxPoints values.
        if (++count > XYData::kMaxPoints)
            return refused(memoryFull());
        // The first tab or separator ends x, and all that follows belongs to y. A third column is
        // therefore not dropped: for "1\t2\t3" the text given to ParseNumber as y is "2\t3".
        const char* s = l.b;
        while (s < l.e && *s != '\t' && *s != fieldSep)
            ++s;
        if (s == l.e)
            return refused(loadRefusal(numberFormat == 1
                                           ? QStringLiteral("The line holds no tab or semicolon between its x and y values.")
                                           : QStringLiteral("The line holds no tab or comma between its x and y values."),
                                       l.number));
        float x = 0, y = 0;
        if (!ParseNumber(l.b, s, numberFormat, x) || !ParseNumber(s + 1, l.e, numberFormat, y))
            return refused(nonNumeric(l.number));
        res.x.push_back(x);
        res.y.push_back(y);
    }
    if (count < minCount)
        return refused(tooFew(minCount));
    res.ok = true;
    return res;
}

// The label of a JCAMP-DX line ("##NPOINTS=" gives "NPOINTS"), blanks dropped, upper case.
QByteArray jcampLabel(const Line& l, const char** value)
{
    QByteArray label;
    const char* p = l.b;
    while (p < l.e && isBlank(*p))
        ++p;
    // A line without "##" after its leading blanks has no label, which is returned as a null
    // array. *value is set only once a '=' has been found, so callers must look at the label
    // before using it.
    if (l.e - p < 2 || p[0] != '#' || p[1] != '#')
        return {};
    // Dropping blanks and raising case makes different spellings compare equal: "## n points ="
    // gives "NPOINTS".
    for (p += 2; p < l.e && *p != '='; ++p)
        if (!isBlank(*p))
            label.append(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
    if (p == l.e)
        return {};
    *value = p + 1;
    return label;
}

// Works in two passes over one cursor: label lines up to ##XYPOINTS=, then the points up to the
// next "##" line. Numbers are parsed with format 0 throughout, because the comma separates x from
// y in this layout. The stated count must match the points found exactly.
ReadResult readJcamp(LineCursor& lines, const Line& head, int minCount)
{
    const Refusal form = loadRefusal(QStringLiteral(
        "This JCAMP-DX file keeps its data in a form that Load (x,y) Data cannot read. Only (XY..XY) point "
        "tables with ##NPOINTS= can be loaded."));
    bool haveCount = false;
    int n = 0;
    int countLine = 0;
    bool haveData = false;
    Line h = head;
    // Once the data label is seen, !haveData short-circuits the call to next, leaving the first
    // line of points for the loop below.
    for (bool more = true; more && !haveData; more = !haveData && lines.next(h)) {
        const char* value = nullptr;
        const QByteArray label = jcampLabel(h, &value);
        if (label == "NPOINTS") {
            float f = 0;
            // A count with a fraction, such as 10.5, is refused like text that is no number. If
            // the label appears more than once, the last one before the data is used.
            if (!ParseNumber(value, h.e, 0, f) || f != std::trunc(f))
                return refused(nonNumeric(h.number));
            // Checked before it becomes an integer: a count no data set holds is refused
            // whatever its size.
            if (f < 0 || f > static_cast<float>(XYData::kMaxPoints))
                return refused(memoryFull(h.number));
            n = static_cast<int>(f);
            // Kept because a count of 0 is refused only after the header has been read, when h has
            // moved on to another line.
            countLine = h.number;
            haveCount = true;
        } else if (label == "XYPOINTS") {
            // Compared without blanks and in upper case, so "(xy .. xy)" passes as "(XY..XY)".
            QByteArray form2;
            for (const char* p = value; p < h.e; ++p)
                if (!isBlank(*p))
                    form2.append(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
            if (form2 != "(XY..XY)")
                return refused(form);
            haveData = true;
        } else if (label == "XYDATA" || label == "PEAKTABLE" || label == "DATATABLE" || label == "NTUPLES") {
            // Labels of other data forms stop the read at once. Labels not named here, such as a
            // title, are passed over.
            return refused(form);
        }
    }
    // The header loop ends at ##XYPOINTS=, so a ##NPOINTS= line that comes after it is not seen
    // and the file is refused here.
    if (!haveCount || !haveData)
        return refused(form);
    // No points would load as an empty data set in place of the user's.
    if (n == 0)
        return refused(loadRefusal(QStringLiteral("The JCAMP file holds no (x,y) data points."), countLine));

    ReadResult res;
    // n lies between 1 and kMaxPoints by now, so a file can't make this reserve more than a full
    // data set.
    res.x.reserve(static_cast<size_t>(n));
    res.y.reserve(static_cast<size_t>(n));
    Line l;
    while (lines.next(l)) {
        const char* v = nullptr;
        // Any "##" line ends the table, and the rest of the file isn't read. The second test is
        // needed for lines such as "##END" without a '=', for which jcampLabel returns null.
        if (!jcampLabel(l, &v).isNull() || (l.e - l.b >= 2 && l.b[0] == '#' && l.b[1] == '#'))
            break;
        // In JCAMP-DX "$$" starts a comment, so a line that opens with it holds no points.
        if (blankLine(l) || (l.e - l.b >= 2 && l.b[0] == '$' && l.b[1] == '$'))
            continue;
        // "x, y; x, y": groups by ";", two fields by ",".
        const char* g = l.b;
        // For "1, 2; 3, 4" the groups are "1, 2" and " 3, 4"; then g becomes l.e + 1 and the loop
        // ends. Because g == l.e still runs, a line ending in ';' has an empty last group, which
        // has no comma and is refused.
        while (g <= l.e) {
            const char* ge = g;
            while (ge < l.e && *ge != ';')
                ++ge;
            const char* c = g;
            while (c < ge && *c != ',')
                ++c;
            float x = 0, y = 0;
            if (c == ge || !ParseNumber(g, c, 0, x) || !ParseNumber(c + 1, ge, 0, y))
                return refused(nonNumeric(l.number));
            // Tested before storing, so the extra point is reported at its own line and the
            // columns stay within the room reserved.
            if (static_cast<long long>(res.x.size()) >= n)
                return refused(loadRefusal(QStringLiteral("The JCAMP file holds more points than its ##NPOINTS= "
                                                          "line states."),
                                           l.number));
            res.x.push_back(x);
            res.y.push_back(y);
            g = ge + 1;
        }
    }
    // The loop above refuses any surplus, so a difference here can only mean too few points.
    if (static_cast<long long>(res.x.size()) != n)
        return refused(loadRefusal(QStringLiteral("The JCAMP file holds fewer points than its ##NPOINTS= line "
                                                  "states.")));
    if (n < minCount)
        return refused(tooFew(minCount));
    res.ok = true;
    return res;
}

} // namespace

// Only the last three characters count, in either case and with no dot required. Every other
// ending is treated as tab-delimited.
Layout LayoutForName(const QString& fileName)
{
    const QString end = fileName.right(3);
    if (end.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return Layout::Tab;
    if (end.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return Layout::Comma;
    if (end.compare(QLatin1String("jdx"), Qt::CaseInsensitive) == 0)
        return Layout::Jcamp;
    return Layout::Tab;
}

QString NumberText(float v)
{
    return conv::myCStr(QVariant(v), "formSave", nullptr);
}

// A comma used as decimal mark would read back as the break between x and y, so "1,5" has to be
// written as "1.5".
QString JcampNumberText(float v)
{
    QString s = NumberText(v);
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

QChar CommaSeparator(int numberFormat)
{
    return numberFormat == 1 ? QLatin1Char(';') : QLatin1Char(',');
}

// Writes one point a line and indexes y by the length of x, so y must be at least as long. The
// separator is narrowed to a single byte and has to lie below 256. The 24 bytes reserved for each
// point are an estimate; the array grows if the texts are longer.
QByteArray WriteDelimited(std::span<const float> x, std::span<const float> y, QChar separator)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(x.size()) * 24);
    const char sep = static_cast<char>(separator.unicode());
    for (size_t i = 0; i < x.size(); ++i) {
        appendLatin1(out, NumberText(x[i]));
        out.append(sep);
        appendLatin1(out, NumberText(y[i]));
        out.append('\n');
    }
    return out;
}

// Turns a point into a radius and an angle from 0 up to a full turn, rather than the half turn
// that atan covers. The origin has no direction, so p is left as it was created.
Polar PolarPair(float x, float y, int angleUnits)
{
    Polar p;
    if (!(x == 0 && y == 0)) {
        // Squaring in double keeps large inputs in range: 1e30 squared is 1e60, far beyond a
        // float.
        const double dx = x, dy = y;
        p.r = static_cast<float>(std::sqrt(std::pow(dx, 2.0) + std::pow(dy, 2.0)));
        double t = 0;
        // x of 0 is settled first because dy / dx would divide by zero. For the rest, atan is
        // shifted by quadrant: (-1, 1) gives -0.785 + 3.142 = 2.356, and (1, -1) gives -0.785 +
        // 6.283 = 5.498.
        if (x == 0 && y >= 0)
            t = 1.5707964f;
        else if (x == 0)
            t = 4.712389f;
        else if (x > 0 && y >= 0)
            t = std::atan(dy / dx);
        else if (x < 0)
            t = std::atan(dy / dx) + 3.14159265;
        else
            t = std::atan(dy / dx) + 6.2831853;
        p.theta = static_cast<float>(t);
    }
    // The factor is 180 / pi, so 1.5707964 becomes 90. Any other angleUnits leaves the angle in
    // radians.
    if (angleUnits == 1)
        p.theta = static_cast<float>(static_cast<double>(p.theta) * 57.2957795);
    return p;
}

// Gathers the header values in one pass. y must be at least as long as x; with no points every
// value is written as 0.
QStringList JcampValueLabels(std::span<const float> x, std::span<const float> y)
{
    const size_t n = x.size();
    const float first = n ? x[0] : 0.0f, last = n ? x[n - 1] : 0.0f, firstY = n ? y[0] : 0.0f;
    // Both extremes start from the first y rather than 0, so data that is all negative gets its
    // true maximum.
    float maxY = firstY, minY = firstY;
    for (size_t i = 0; i < n; ++i) {
        if (y[i] < minY)
            minY = y[i];
        if (y[i] > maxY)
            maxY = y[i];
    }
    return {QStringLiteral("##FIRSTX= ") + JcampNumberText(first), QStringLiteral("##LASTX= ") + JcampNumberText(last),
            QStringLiteral("##NPOINTS= ") + JcampNumberText(static_cast<float>(n)),
            QStringLiteral("##FIRSTY= ") + JcampNumberText(firstY), QStringLiteral("##MAXY= ") + JcampNumberText(maxY),
            QStringLiteral("##MINY= ") + JcampNumberText(minY)};
}

// The caller supplies the whole header. For readJcamp to take the file back, headerLines must hold
// ##NPOINTS= with the length of x and, after it as the last label, ##XYPOINTS= (XY..XY).
QByteArray WriteJcamp(const QStringList& headerLines, std::span<const float> x, std::span<const float> y)
{
    QByteArray out;
    for (const QString& h : headerLines)
        out.append(h.toUtf8()).append('\n');
    const size_t n = x.size();
    // Points go two to a line, and an odd one gets a line of its own: 5 points give pairs = 4, two
    // full lines and a last line with the fifth.
    const size_t pairs = (n / 2) * 2;
    for (size_t i = 0; i < pairs; i += 2) {
        appendLatin1(out, JcampNumberText(x[i]) + QStringLiteral(", ") + JcampNumberText(y[i]) + QStringLiteral("; ")
                              + JcampNumberText(x[i + 1]) + QStringLiteral(", ") + JcampNumberText(y[i + 1]));
        // No ';' is put at the end of the line, since readJcamp would take it as the start of an
        // empty group and refuse the file.
        out.append('\n');
    }
    if (n % 2 == 1) {
        appendLatin1(out, JcampNumberText(x[n - 1]) + QStringLiteral(", ") + JcampNumberText(y[n - 1]));
        out.append('\n');
    }
    // This "##" line is what ends the point table when the file is read.
    out.append("##END=\n");
    return out;
}

// Reads the half-open range begin to end, which needs no terminating zero. out is written only on
// success.
bool ParseNumber(const char* begin, const char* end, int numberFormat, float& out)
{
    const numeric::Reading r = numeric::Read(begin, end);
    // Where the comma separates the fields it is no decimal mark.
    if (r.kind != numeric::Kind::Number || (numberFormat != 1 && r.mark == ','))
        return false;
    out = r.value;
    return true;
}

namespace {

// One pass over a pasted field: which of tab, comma and period it holds, and its value.
struct FieldScan {
    bool tab = false, comma = false, period = false, number = false;
    float value = 0;
};

FieldScan scanField(const QString& text)
{
    FieldScan f;
    // Fields of up to 63 characters are copied to the stack, so a large paste needs no allocation
    // for each value; longer ones go to big.
    char small[64];
    std::string big;
    char* buf = small;
    if (text.size() >= static_cast<qsizetype>(sizeof small)) {
        big.resize(static_cast<size_t>(text.size()));
        buf = big.data();
    }
    qsizetype i = 0;
    bool ascii = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        f.tab = f.tab || u == '\t';
        f.comma = f.comma || u == ',';
        f.period = f.period || u == '.';
        // Narrowing to char keeps only the low byte, so U+0131 would turn into 0x31, the digit
        // '1'. The ascii flag rejects such a field before its bytes are parsed.
        ascii = ascii && u <= 127;
        buf[i++] = static_cast<char>(u);
    }
    // Either decimal mark passes here; the caller refuses the wrong one.
    f.number = ascii && ParseNumber(buf, buf + i, 1, f.value);
    return f;
}

} // namespace

// Keeps the same rule as the byte version above: a comma as decimal mark is accepted only in
// number format 1. The two need to change together.
bool ParseNumber(const QString& text, int numberFormat, float& out)
{
    const numeric::Reading r = numeric::Read(text);
    if (r.kind != numeric::Kind::Number || (numberFormat != 1 && r.mark == ','))
        return false;
    out = r.value;
    return true;
}

// Chooses the reader by content, not by file name: '#' as the first character that isn't blank
// means JCAMP, anything else a delimited table. Both readers continue on the same cursor, so head
// must be handed over with it and line numbers still count the blank lines skipped.
ReadResult ReadPointData(const QByteArray& bytes, int numberFormat, const QString& productName, int minCount)
{
    LineCursor lines(bytes);
    Line head;
    bool found = false;
    while (!found && lines.next(head))
        found = !blankLine(head);
    if (!found)
        return refused(loadRefusal(QStringLiteral("Unrecognized file format... Load (x,y) Data is for loading tab or "
                                                  "comma delimited Text data files.")));
    const char* p = head.b;
    while (p < head.e && isBlank(*p))
        ++p;
    if (p < head.e && *p == '#')
        return readJcamp(lines, head, minCount);
    return readDelimited(lines, head, numberFormat, productName, minCount);
}

// ---------------------------------------------------------------- clipboard

PasteSplit SplitClipboard(const QString& clip)
{
    // CR LF is reduced to LF first, because the code below treats every CR and every LF as an end
    // of its own.
    QString text = clip;
    if (text.contains(QLatin1String("\r\n")))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    PasteSplit out;
    const auto isEnd = [](QChar c) { return c.unicode() == 13 || c.unicode() == 10; };
    out.rows.reserve(static_cast<size_t>(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1));
    // One tab anywhere makes the whole text a table of rows. Without any, the text is a single
    // list of values that alternate between x and y.
    if (text.contains(QLatin1Char('\t'))) {
        qsizetype start = 0;
        const qsizetype n = text.size();
        // k runs to n inclusive so that a last row without a line end is still taken.
        for (qsizetype k = 0; k <= n; ++k) {
            if (k < n && !isEnd(text[k]))
                continue;
            if (k == n && start == n)
                break;  // nothing after the last line end
            const QStringView line = QStringView(text).mid(start, k - start);
            PasteRow row;
            const qsizetype t = line.indexOf(QLatin1Char('\t'));
            // A line without a tab is still added, unfilled, so later rows keep their position.
            // With more than two columns, y keeps the further tabs, and CheckPasteRows recognises
            // the extra column by them.
            if (t >= 0) {
                row.filled = true;
                row.x = line.left(t).toString();
                row.y = line.mid(t + 1).toString();
            }
            out.rows.push_back(std::move(row));
            start = k + 1;
        }
        return out;
    }
    long long values = 0;
    const qsizetype n = text.size();
    // An even count so far opens a new row with x, an odd one completes it with y: "1\n2\n3\n4"
    // gives (1, 2) and (3, 4). An empty line between values is taken as an empty value and shifts
    // the pairing.
    auto take = [&](QStringView v) {
        if (values % 2 == 0) {
            PasteRow row;
            row.filled = true;
            row.x = v.toString();
            out.rows.push_back(std::move(row));
        } else {
            out.rows.back().y = v.toString();
        }
        ++values;
    };
    // A line end as the very first or last character is no separator.
    const qsizetype b = n > 0 && isEnd(text[0]) ? 1 : 0;
    // The n > 1 test keeps a lone line end from being trimmed at both sides: for "\n" both b and e
    // are 1, and no value is taken.
    const qsizetype e = n > 1 && isEnd(text[n - 1]) ? n - 1 : n;
    qsizetype start = b;
    for (qsizetype k = b; k < e; ++k) {
        if (!isEnd(text[k]))
            continue;
        take(QStringView(text).mid(start, k - start));
        start = k + 1;
    }
    if (start < e)
        take(QStringView(text).mid(start, e - start));
    // With an odd number of values the last row has an x but was given no y; the flag tells the
    // caller so.
    out.oddValues = values % 2 == 1;
    return out;
}

Refusal PasteRefusal(const QString& text)
{
    return {text + CR + CR + QStringLiteral("Paste Operation Canceled!"), QStringLiteral("Clipboard Warning"), 48};
}

// Checks rows in order and stops at the first fault. x and y may then already hold the rows before
// it, so use them only when ok is set, which happens after the last row has passed.
PasteCheck CheckPasteRows(const std::vector<PasteRow>& rows, int numberFormat)
{
    PasteCheck out;
    if (rows.empty()) {
        out.refusal = PasteRefusal(QStringLiteral("Clipboard contains no X and Y values."));
        return out;
    }
    if (rows.size() > static_cast<size_t>(XYData::kMaxPoints)) {
        out.refusal = PasteRefusal(QStringLiteral("Clipboard contains more than the maximum number (")
                                   + NumberText(static_cast<float>(XYData::kMaxPoints))
                                   + QStringLiteral(") of X and Y values."));
        return out;
    }
    out.x.reserve(rows.size());
    out.y.reserve(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        const PasteRow& r = rows[k];
        const auto n = [k] { return NumberText(static_cast<float>(k + 1)); };
        const FieldScan fx = scanField(r.x), fy = scanField(r.y);
        // Tested before the number check, since a field with a tab inside would otherwise be
        // reported as non-numeric instead of as a third column.
        if (fx.tab || fy.tab) {
            out.refusal = PasteRefusal(
                QStringLiteral("Clipboard contains more than 2 columns of data. The Clipboard should only contain X "
                               "and Y columns.")
                + CR + CR + QStringLiteral("Example:") + CR + QStringLiteral("X1     Y1") + CR
                + QStringLiteral("X2     Y2") + CR + QStringLiteral("X3     Y3"));
            return out;
        }
        if (!fx.number || !fy.number) {
            out.refusal = PasteRefusal(QStringLiteral("Clipboard data contains non-numeric data...") + CR + CR
                                       + QStringLiteral("Row: ") + n() + CR
                                       + conv::myCStr(QVariant(r.x), "formSave", nullptr) + QStringLiteral("   |   ")
                                       + conv::myCStr(QVariant(r.y), "formSave", nullptr));
            return out;
        }
        // scanField accepts either decimal mark, so "1,5" gets past the number check and is
        // refused here with a message that names the comma. The period is handled the same way
        // below for format 1.
        if (numberFormat == 0 && (fx.comma || fy.comma)) {
            out.refusal = PasteRefusal(
                QStringLiteral("The operating system is currently in standard number format | decimal points = period "
                               "(.)")
                + CR + CR + QStringLiteral("Unable to paste data containing commas (,)") + CR + QStringLiteral("Row: ")
                + n());
            return out;
        }
        if (numberFormat == 1 && (fx.period || fy.period)) {
            out.refusal = PasteRefusal(
                QStringLiteral("The operating system is currently in international number format | decimal points = "
                               "comma (.)")
                + CR + CR + QStringLiteral("Unable to paste data containing periods (.)") + CR + QStringLiteral("Row: ")
                + n());
            return out;
        }
        out.x.push_back(fx.value);
        out.y.push_back(fy.value);
    }
    out.ok = true;
    return out;
}

// Each row, the last included, ends in a lone CR. SplitClipboard takes that as a row end and adds
// no empty row after the last, so copied rows split back into the same pairs.
QString CopyText(const std::vector<std::pair<QString, QString>>& rows)
{
    QString out;
    for (const auto& [x, y] : rows)
        out += x + QLatin1Char('\t') + y + CR;
    return out;
}

} // namespace pointdata
