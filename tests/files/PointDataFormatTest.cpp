// Point data layouts: writing and reading back bit-exact, refusals of bad files, polar pairs.
#include <QVariant>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "Streams.h"
#include <random>

#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "common/resetAllGlobals.h"
#include "files/PointDataFormat.h"
#include "support/QtPrinters.h"

using namespace pointdata;

namespace {

// Drives the point data reader, writers and paste checks with values and texts held in memory; no
// file or clipboard is touched. Written layouts are read back and compared bit for bit, and tables
// of texts list what must load and what must be refused with which words. File text goes through
// ReadPointData in one call, while clipboard text passes two stages, SplitClipboard and then
// CheckPasteRows. The number format is both an argument and a global, so tests whose calls take no
// format assign the global first.
class PointDataTest : public ::testing::Test {
protected:
    // Several tests assign modGeneral::iNumberFormat and leave it set, so the globals are reset
    // before each test to keep the order of tests from mattering.
    void SetUp() override { resetAllGlobals(); }
};

// Awkward singles: thirds, tiny and huge magnitudes, negatives and -0, whole numbers, the
// single just above 1 (whose text read through a double would come back as 1).
std::vector<float> awkwardValues(int n, unsigned seed)
{
    // A fixed seed gives the same numbers on every run with the same standard library, so a
    // failing index can be reproduced.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> mant(-1.0f, 1.0f);
    std::uniform_int_distribution<int> expo(-30, 30);
    // These 13 values open the list for every seed, so x and y made with different seeds are equal
    // up to index 12; a swap of the two columns shows only from index 13 on. 16777217 has no
    // single of its own and is stored as 16777216, and 1e-45f becomes the smallest subnormal.
    std::vector<float> v{1.0f / 3.0f, -2.5f, 0.0f, -0.0f, 1e-30f, 3.4e38f, -1.17549435e-38f, 123456789.0f,
                         16777217.0f, 0.1f, std::nextafter(1.0f, 2.0f), 1e-45f, -1e30f};
    // ldexp scales by a power of two, which spreads the magnitudes evenly over the exponents: 0.75
    // with exponent 3 gives 6.
    while (static_cast<int>(v.size()) < n)
        v.push_back(std::ldexp(mant(gen), expo(gen)));
    // Matters only when n is below 13, where the fixed values alone are already too many.
    v.resize(static_cast<size_t>(n));
    return v;
}

// Compares the bytes because == holds for 0 and -0 and would let a lost sign pass.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Counts line feeds, so a last line without one would not be counted.
int lineCount(const QByteArray& b) { return static_cast<int>(b.count('\n')); }

} // namespace

TEST_F(PointDataTest, EveryLayoutReadsBackBitExactInBothNumberFormats)
{
    const std::vector<float> x = awkwardValues(200, 1), y = awkwardValues(200, 2);
    for (int format : {0, 1}) {
        // The writers take no format argument, so a setting that wrongly leaked into their output
        // could reach them only through this global.
        modGeneral::iNumberFormat = format;
        const QByteArray tab = WriteDelimited(x, y, QChar(9));
        const QByteArray comma = WriteDelimited(x, y, CommaSeparator(format));
        // The caller supplies the whole header. The value labels bring the ##NPOINTS= count and
        // the ##XYPOINTS= line comes last, right before the pairs; the reader refuses a file that
        // lacks either.
        const QByteArray jdx = WriteJcamp(QStringList{"##TITLE= t", "##JCAMP-DX= 4.24", "##DATA TYPE= ", "##ORIGIN= ",
                                           "##OWNER= ", "##XUNITS= ", "##YUNITS= ", "##XFACTOR= 1", "##YFACTOR= 1"}
                                              + JcampValueLabels(x, y) + QStringList{"##XYPOINTS= (XY..XY)"},
                                          x, y);
        // JCAMP-DX never carries a decimal comma; the comma layout never mixes its marks.
        EXPECT_FALSE(jdx.contains(",5;")) << format;
        // With a decimal comma the fields need another separator, or 1,5 and 2,5 would run
        // together as 1,5,2,5.
        if (format == 1)
            EXPECT_TRUE(comma.contains(';'));
        // The reader is told the number format but not the layout, so it has to recognise each of
        // the three from the text itself.
        for (const QByteArray& file : {tab, comma, jdx}) {
            const ReadResult r = ReadPointData(file, format, "P");
            ASSERT_TRUE(r.ok) << "format " << format << ": " << r.refusal.text;
            ASSERT_EQ(r.x.size(), x.size());
            for (size_t i = 0; i < x.size(); ++i) {
                // ASSERT rather than EXPECT ends the test at the first differing value instead of
                // reporting hundreds.
                ASSERT_TRUE(sameBits(r.x[i], x[i])) << i << " " << x[i] << " " << r.x[i];
                ASSERT_TRUE(sameBits(r.y[i], y[i])) << i;
            }
        }
    }
}

TEST_F(PointDataTest, JcampFileHasHeaderPairLinesOddLineAndEnd)
{
    // Lines are 16 of header, one for each two points begun, and the end line: 5 points give 16 +
    // 3 + 1 = 20, while 1 and 2 points both give 18.
    struct Case { int n; int lines; };
    for (const Case c : {Case{1, 18}, Case{2, 18}, Case{5, 20}}) {
        std::vector<float> x, y;
        for (int i = 1; i <= c.n; ++i) {
            x.push_back(i * 0.5f);
            // All y are negative and falling, so the largest is the first, -1, and the smallest is
            // -n. A maximum search that started from 0 would report 0 and fail below.
            y.push_back(-static_cast<float>(i));
        }
        const QStringList labels = JcampValueLabels(x, y);
        // Ten filler lines plus the six value labels put the first pair line at index 16.
        const QByteArray f = WriteJcamp(QStringList(10, "##H= ") + labels, x, y);
        EXPECT_EQ(lineCount(f), c.lines) << c.n;
        const QList<QByteArray> lines = f.split('\n');
        // Two pairs share a line, joined by a semicolon; a lone point stands without a trailing
        // one.
        EXPECT_EQ(lines[16], c.n == 1 ? QByteArray("0.5, -1") : QByteArray("0.5, -1; 1, -2"));
        // Points 1 to 4 fill indexes 16 and 17, which leaves the fifth alone at 18.
        if (c.n == 5)
            EXPECT_EQ(lines[18], QByteArray("2.5, -5"));
        EXPECT_EQ(lines[c.lines - 1], QByteArray("##END="));
        EXPECT_EQ(labels[2], QStringLiteral("##NPOINTS= ") + QString::number(c.n));
        EXPECT_EQ(labels[4], QStringLiteral("##MAXY= -1"));
        EXPECT_EQ(labels[5], QStringLiteral("##MINY= -") + QString::number(c.n));
    }
}

// Angles run from 0 up to 360 degrees instead of turning negative below the x axis: (-1, -1) gives
// 225, not -135. The origin has angle 0.
TEST_F(PointDataTest, PolarPairsFollowTheQuadrants)
{
    struct Case { float x, y, r, deg, rad; };
    const float s2 = std::sqrt(2.0f);
    const Case cases[] = {
        {0, 0, 0, 0, 0},           {1, 0, 1, 0, 0},
        {0, 5, 5, 90, 1.5707964f}, {-1, 0, 1, 180, 3.14159265f},
        {0, -5, 5, 270, 4.712389f}, {1, 1, s2, 45, 0.785398163f},
        {-1, 1, s2, 135, 2.35619449f}, {-1, -1, s2, 225, 3.92699082f},
        {1, -1, s2, 315, 5.49778714f}, {3, 4, 5, 53.1301f, 0.927295218f},
    };
    for (const Case& c : cases) {
        // The last argument picks the unit of theta: 1 for degrees, 2 for radians.
        const Polar d = PolarPair(c.x, c.y, 1);
        const Polar r = PolarPair(c.x, c.y, 2);
        EXPECT_FLOAT_EQ(d.r, c.r) << c.x << "," << c.y;
        // Degrees get the wider tolerance because neighbouring singles near 315 lie about 3e-5
        // apart, against about 5e-7 near 5.5 radians.
        EXPECT_NEAR(d.theta, c.deg, 2e-4) << c.x << "," << c.y;
        EXPECT_NEAR(r.theta, c.rad, 1e-6) << c.x << "," << c.y;
    }
    EXPECT_EQ(PolarPair(0, 5, 2).theta, 1.5707964f);
}

// Case is ignored, and an ending without a layout of its own, such as .dat, falls to the tab
// layout.
TEST_F(PointDataTest, LayoutComesFromTheNameEnding)
{
    EXPECT_EQ(LayoutForName("a.CSV"), Layout::Comma);
    EXPECT_EQ(LayoutForName("a.Jdx"), Layout::Jcamp);
    EXPECT_EQ(LayoutForName("a.txt"), Layout::Tab);
    EXPECT_EQ(LayoutForName("a.dat"), Layout::Tab);
}

TEST_F(PointDataTest, TolerableTextLoads)
{
    struct Case { const char* name; int format; QByteArray text; std::vector<float> x, y; };
    // The byte-order mark is a separate literal because a hex escape would otherwise swallow the
    // digit 1 after it. In the last case the text lies just above the midpoint between 1 and the
    // next single: read through a double it lands on the midpoint and then rounds to 1, so only
    // direct conversion gives the expected value.
    const Case cases[] = {
        {"CR LF and a byte-order mark", 0, "\xEF\xBB\xBF" "1\t2\r\n3\t4\r\n", {1, 3}, {2, 4}},
        {"old line ends", 0, "1\t2\r3\t4\r", {1, 3}, {2, 4}},
        {"mixed line ends", 0, "1\t2\r\n3\t4\r5\t6\n\r7\t8", {1, 3, 5, 7}, {2, 4, 6, 8}},
        {"blank lines skipped", 0, "\n1,2\n\n  \n3,4\n\n5,6", {1, 3, 5}, {2, 4, 6}},
        {"comma and tab lines", 0, "1.5,2.5\n1.5\t2.5\n", {1.5f, 1.5f}, {2.5f, 2.5f}},
        {"decimal comma, tab", 1, "1,5\t2,5\n", {1.5f}, {2.5f}},
        {"decimal comma, semicolon", 1, "1,5;2,5\n-3;4e2\n", {1.5f, -3}, {2.5f, 400}},
        {"JCAMP in comma format", 1, "##TITLE= \n##NPOINTS= 3\n##XYPOINTS= (XY..XY)\n1.5, 2; 3, 4\n5, 6\n##END=\n",
         {1.5f, 3, 5}, {2, 4, 6}},
        {"exponents and blanks", 0, " 4e1 \t-1.5E-3\n1e-3,7\n", {40, 1e-3f}, {-1.5e-3f, 7}},
        {"rounded once to single", 0, "1.0000000596046448\t-0\n", {std::nextafter(1.0f, 2.0f)}, {-0.0f}},
    };
    for (const Case& c : cases) {
        const ReadResult r = ReadPointData(c.text, c.format, "P");
        ASSERT_TRUE(r.ok) << c.name << ": " << r.refusal.text;
        EXPECT_EQ(r.x, c.x) << c.name;
        EXPECT_EQ(r.y, c.y) << c.name;
    }
}

TEST_F(PointDataTest, BadFilesAreRefusedNamingTheFault)
{
    QByteArray longFile;
    // One line more than the limit of 100000.
    for (int i = 0; i < 100001; ++i)
        longFile += "1\t2\n";
    QByteArray badAt5000;
    for (int i = 1; i < 5000; ++i)
        badAt5000 += "1\t2\n";
    badAt5000 += "1\tx\n";
    struct Case { const char* name; int format; QByteArray text; const char* says; };
    const Case cases[] = {
        {"empty file", 0, "", "Unrecognized file format"},
        {"blank lines only", 0, "\n\r\n \n", "Unrecognized file format"},
        {"header of words", 0, "x\ty\n1\t2\n", "non-numeric"},
        {"gel results", 0, "Segment\tPixel Total\n", "Gel Analysis data"},
        {"bad line deep down", 0, badAt5000, "Line: 5000"},
        {"blank-separated pairs", 0, "1.5 2.5\n3 4\n", "no tab or comma"},
        {"single number line", 0, "1\t2\n7\n3\t4\n", "Line: 2"},
        {"lines counted across mixed ends", 0, "1\t2\r\n3\t4\r\n\rx\t6\n", "Line: 4"},
        {"three columns", 0, "1\t2\t3\n", "non-numeric"},
        {"decimal comma in point format", 0, "1,5\t2,5\n", "non-numeric"},
        {"periods in comma format", 1, "1.5\t2.5\n", "contains periods"},
        {"blanks only in comma format", 1, "1,5 2,5\n", "only able to load tab delimited"},
        {"beyond single precision", 0, "1\t2\n1e39\t1\n", "Line: 2"},
        {"binary with a text name", 0, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "non-numeric"},
        {"more than 100000 lines", 0, longFile, "Data Memory Full"},
        {"JCAMP count above the limit", 0, "##NPOINTS= 200000\n##XYPOINTS= (XY..XY)\n1, 2\n", "Data Memory Full"},
        {"JCAMP count below zero", 0, "##NPOINTS= -1\n##XYPOINTS= (XY..XY)\n##END=\n", "Data Memory Full"},
        // A count no integer holds is refused before it becomes one, naming its line.
        {"JCAMP count 1e30", 0, "##TITLE= a\n##NPOINTS=1e30\n##XYPOINTS=(XY..XY)\n1,2\n",
         "Data Memory Full: Maximum number of data points is 100000.\r\rLine: 2\r\rLoad (x,y) Data Canceled!"},
        // No points: refused like an empty text file, so the data in memory stay.
        {"JCAMP count zero", 0, "##NPOINTS=0\n##XYPOINTS=(XY..XY)\n##END=\n",
         "The JCAMP file holds no (x,y) data points.\r\rLine: 1\r\rLoad (x,y) Data Canceled!"},
        {"JCAMP without a count", 0, "##TITLE= a\n##XYPOINTS= (XY..XY)\n1, 2\n", "(XY..XY)"},
        {"JCAMP compressed form", 0, "##NPOINTS= 2\n##XYDATA= (X++(Y..Y))\n1 2 3\n", "(XY..XY)"},
        {"JCAMP field no number", 0, "##NPOINTS= 2\n##XYPOINTS= (XY..XY)\n1, a; 3, 4\n", "Line: 3"},
        {"JCAMP short of its count", 0, "##NPOINTS= 6\n##XYPOINTS= (XY..XY)\n1, 2; 3, 4\n##END=\n", "fewer points"},
    };
    for (const Case& c : cases) {
        const ReadResult r = ReadPointData(c.text, c.format, "P");
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.refusal.text.contains(QLatin1String(c.says))) << c.name << ": " << r.refusal.text;
        EXPECT_EQ(r.refusal.code, 48) << c.name;
    }
    // A caller that needs two points refuses one.
    EXPECT_FALSE(ReadPointData("1\t2\n", 0, "P", 2).ok);
    // The minimum is inclusive. Without the fourth argument a single point is enough, as the
    // one-line cases of TolerableTextLoads show.
    EXPECT_TRUE(ReadPointData("1\t2\n3\t4\n", 0, "P", 2).ok);
}

// The field test is the program's numeric test, except that a comma separating the fields
// (the point format's comma layout) is no decimal mark.
TEST_F(PointDataTest, FieldTestAgreesWithTheSharedConversion)
{
    for (int format : {0, 1}) {
        // ParseNumber is given the format, but conv::IsNumeric and conv::myCSng are not, so the
        // global must match it for the comparison to be fair.
        modGeneral::iNumberFormat = format;
        for (const char* t : {"1.5", " -2 ", "+3", "1e5", "1E-3", ".5", "5.", "1,5", "", "-", "+-1", "1e", "x",
                              "1.5.2", "1,5,2", "1.5,2", "0.1", "3.4028235e38", "1e-50", "1e39", "4e1", "inf"}) {
            float f = 0;
            const bool ours = ParseNumber(QString::fromLatin1(t), format, f);
            // In format 0 a text such as 1,5 must be refused by ParseNumber whatever the shared
            // test says of it.
            const bool separator = format == 0 && std::strchr(t, ',');
            EXPECT_EQ(ours, conv::IsNumeric(QVariant(QString::fromLatin1(t))) && !separator)
                << format << " '" << t << "'";
            // The values are compared only for accepted texts, since f holds no parsed number
            // otherwise.
            if (ours)
                EXPECT_EQ(f, conv::myCSng(QVariant(QString::fromLatin1(t)), "t", nullptr)) << t;
        }
    }
}

TEST_F(PointDataTest, ClipboardTextSplitsAndChecksAsThePasteStageDoes)
{
    struct Case {
        const char* name;
        int format;
        QString text;
        std::vector<float> x, y;  // empty: refused
        const char* says;
    };
    // QString objects, so that "1" + TAB joins text; two plain literals cannot be added.
    const QString TAB("\t"), LF("\n"), CR("\r");
    // Text without tabs is taken as alternating x and y, so 1, 2, 3, 4 becomes (1, 2) and (3, 4).
    // Unlike in a file, an empty line between rows is refused here, and a trailing tab counts as a
    // third column.
    const Case cases[] = {
        {"tab layout", 0, "1" + TAB + "2" + LF + "3" + TAB + "4" + LF, {1, 3}, {2, 4}, ""},
        {"tab layout with CR", 0, "1" + TAB + "2" + CR + "3" + TAB + "4" + CR, {1, 3}, {2, 4}, ""},
        {"tab layout with CR LF", 0, "1" + TAB + "2" + CR + LF + "3" + TAB + "4" + CR + LF, {1, 3}, {2, 4}, ""},
        {"last line without end", 0, "1" + TAB + "2" + LF + "3" + TAB + "4", {1, 3}, {2, 4}, ""},
        {"value layout", 0, "1" + LF + "2" + LF + "3" + LF + "4", {1, 3}, {2, 4}, ""},
        {"value layout, end", 0, "1" + LF + "2" + LF + "3" + LF + "4" + LF, {1, 3}, {2, 4}, ""},
        {"value layout, CR LF", 0, "1" + CR + LF + "2" + CR + LF + "3" + CR + LF + "4" + CR + LF, {1, 3}, {2, 4}, ""},
        {"decimal comma", 1, "1,5" + TAB + "2,5" + LF, {1.5f}, {2.5f}, ""},
        {"odd values", 0, "1" + LF + "2" + LF + "3", {}, {}, "same number of X and Y"},
        {"single value", 0, "5", {}, {}, "same number of X and Y"},
        {"empty text", 0, "", {}, {}, "no X and Y values"},
        {"three columns", 0, "1" + TAB + "2" + TAB + "3" + LF, {}, {}, "more than 2 columns"},
        {"ends in a tab", 0, "1" + TAB + "2" + TAB + LF, {}, {}, "more than 2 columns"},
        {"heading", 0, "X" + TAB + "Y" + LF + "1" + TAB + "2" + LF, {}, {}, "Row: 1\rX   |   Y"},
        {"empty line", 0, "1" + TAB + "2" + LF + LF + "3" + TAB + "4" + LF, {}, {}, "Row: 2\r   |   "},
        {"comma in point format", 0, "1,5" + TAB + "2" + LF, {}, {}, "containing commas (,)\rRow: 1"},
        {"period in comma format", 1, "1.5" + TAB + "2" + LF, {}, {}, "containing periods (.)\rRow: 1"},
    };
    for (const Case& c : cases) {
        modGeneral::iNumberFormat = c.format;
        const PasteSplit s = SplitClipboard(c.text);
        // An odd count of values is found while splitting, before there are rows to check, so such
        // a case ends here without a refusal text.
        if (s.oddValues) {
            EXPECT_TRUE(c.x.empty()) << c.name;
            EXPECT_STREQ(c.says, "same number of X and Y") << c.name;
            continue;
        }
        const PasteCheck k = CheckPasteRows(s.rows, c.format);
        EXPECT_EQ(k.ok, !c.x.empty()) << c.name << ": " << k.refusal.text;
        if (k.ok) {
            EXPECT_EQ(k.x, c.x) << c.name;
            EXPECT_EQ(k.y, c.y) << c.name;
        } else {
            EXPECT_TRUE(k.refusal.text.contains(QString::fromLatin1(c.says))) << c.name << ": " << k.refusal.text;
            EXPECT_TRUE(k.refusal.text.endsWith(QStringLiteral("\r\rPaste Operation Canceled!"))) << c.name;
            EXPECT_EQ(k.refusal.title, QStringLiteral("Clipboard Warning"));
        }
    }
}

TEST_F(PointDataTest, PasteTakesExactlyTheLimit)
{
    // Exactly 100000 rows must pass; the one row added next must tip the check into refusal.
    std::vector<PasteRow> rows(100000, PasteRow{true, "1", "2"});
    EXPECT_TRUE(CheckPasteRows(rows, 0).ok);
    rows.push_back(PasteRow{true, "1", "2"});
    const PasteCheck k = CheckPasteRows(rows, 0);
    ASSERT_FALSE(k.ok);
    EXPECT_TRUE(k.refusal.text.startsWith(QStringLiteral("Clipboard contains more than the maximum number (100000)")));
}
