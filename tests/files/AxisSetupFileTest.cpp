// The axis-setup file: its 117 lines, each global on its own line, reading back, refusals and the conflict test.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include <vector>

#include "Streams.h"

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "common/resetAllGlobals.h"
#include "files/AxisSetupFile.h"
#include "support/QtPrinters.h"

using namespace axissetup;

namespace {

// A complete, valid setup with a distinct value on every line.
void setSetup()
{
    using namespace modSettingsXY;
    iXYScanModeType = 2;
    iXYScanModeValue = 4;
    iXYViewType = -1;
    iXYColorType = 3;
    iXYScaleType = 2;
    iXYPointMethod = 2;
    iXYLineSide = 1;
    iXYLineDirection = 2;
    iXYGridFilter = 4;
    iXYLineAlgorithm = 1;
    iXYSpeed = 3;
    iXYMultiLine = 2;
    iXYCyclicMode = 3;
    iXYCyclicReverse = 2;
    iXYDashedMethod = 1;
    iXYManualMethod = 3;
    iXYAngleUnits = 1;
    iXYGrayScaleRange = 40;
    iXYGridFilterRange = 120;
    iXYDashedVertWindow = 33;
    iXYManualSearchSize = 17;
    // The two colours take three lines each, red, green and blue: 23 to 25 for the foreground and
    // 26 to 28 for the background.
    modXY::cForeColor = QColor(255, 0, 0);
    modXY::cBackColor = QColor(10, 20, 30);
    // Every further line: an integer or real that tells the lines apart.
    Values v = Capture();
    for (int line = 29; line <= 116; ++line)
        v[line] = IsRealLine(line) ? line + 1.0 / 3.0 : line * 7;
    // Puts the generated numbers into the globals themselves, because the tests take their setup
    // from there with a Capture of their own.
    Apply(v);
}

// The piece after the last newline is kept, so a file of 117 ended lines gives 118 entries, the
// last one empty. Entries count from 0: file line n is entry n - 1.
QList<QByteArray> linesOf(const QByteArray& b) { return b.split('\n'); }

class AxisSetupTest : public ::testing::Test {
protected:
    // The setup lives in globals that outlast a test, so each test starts from a reset and cannot
    // see what an earlier one left.
    void SetUp() override { resetAllGlobals(); }
};

} // namespace

// Writes a full setup, checks some lines as text, then reads the file into reset globals and
// compares a second Capture with the first. It runs once for each number format, since the format
// decides the decimal mark in the file.
TEST_F(AxisSetupTest, SetupRoundTripsThroughItsHundredSeventeenLines)
{
    for (int format : {0, 1}) {
        resetAllGlobals();
        modGeneral::iNumberFormat = format;
        setSetup();
        modXY::sThetaDegrees = 1.5f;
        const Values before = Capture();
        const QByteArray file = Write(before);
        const QList<QByteArray> lines = linesOf(file);
        ASSERT_EQ(lines.size(), 118);  // 117 lines, each ended
        EXPECT_EQ(lines[0], QByteArray("SETUP INFO BEGIN"));
        EXPECT_EQ(lines[116], QByteArray("SETUP INFO END"));
        EXPECT_EQ(lines[22] + " " + lines[23] + " " + lines[24], QByteArray("255 0 0"));
        EXPECT_EQ(lines[112], format == 1 ? QByteArray("1,5") : QByteArray("1.5"));
        EXPECT_EQ(lines[3], QByteArray("-1"));

        // Clearing the globals between writing and reading means that the values compared below
        // come from the file's text and not from what setSetup left behind.
        resetAllGlobals();
        const ReadResult r = Read(file);
        ASSERT_TRUE(r.ok) << r.message;
        Apply(r.values);
        const Values after = Capture();
        for (int line = 2; line <= 116; ++line)
            EXPECT_EQ(static_cast<float>(after[line]), static_cast<float>(before[line])) << "line " << line;
        EXPECT_EQ(modXY::cBackColor, QColor(10, 20, 30));
        EXPECT_EQ(modXY::iYPosPauseBar[9], 109 * 7);
        EXPECT_EQ(modXY::iXPosPauseBar[0], 90 * 7);
    }
}

// One file combines three departures from what Write produces: a comma as decimal mark, CR LF line
// ends, and other text where the end mark should be. Read must take it all the same.
TEST_F(AxisSetupTest, EitherDecimalMarkCrLfAndAMissingEndLineRead)
{
    setSetup();
    modXY::sThetaRadians = 0.25f;
    QByteArray file = Write(Capture());
    file.replace("0.25", "0,25");
    file.replace("\n", "\r\n");
    // The newlines have already been changed, so the piece cut off must include the carriage
    // return: 14 characters and 2 for the line end.
    file.chop(QByteArray("SETUP INFO END\r\n").size());
    const ReadResult r = Read(file + "anything after\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(static_cast<float>(r.values[112]), 0.25f);
}

// Typed axis values come back to the bit, -0 and exponents included, rounded once to single.
TEST_F(AxisSetupTest, AxisValuesReadBackToTheirBits)
{
    // The third value is 1 + 2^-23, the next float above 1, which would collapse to 1 if written
    // with seven digits. The fourth is the largest finite float, where rounding up would overflow,
    // and the last lies close to the smallest normal one.
    const float values[] = {1e-3f, -0.0f, std::nextafter(1.0f, 2.0f), 3.4028235e38f, -1.5e-38f};
    for (int format : {0, 1}) {
        resetAllGlobals();
        modGeneral::iNumberFormat = format;
        setSetup();
        modXY::sXValXmin = values[0];
        modXY::sXValXmax = values[1];
        modXY::sYValYmin = values[2];
        modXY::sYValYmax = values[3];
        modXY::sThetaRadians = values[4];
        const ReadResult r = Read(Write(Capture()));
        ASSERT_TRUE(r.ok) << r.message;
        resetAllGlobals();
        Apply(r.values);
        const float after[] = {modXY::sXValXmin, modXY::sXValXmax, modXY::sYValYmin, modXY::sYValYmax,
                               modXY::sThetaRadians};
        // Bytes are compared because == holds -0 and 0 to be equal and would miss a lost sign.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(std::memcmp(&after[k], &values[k], sizeof(float)), 0) << format << " " << k << " " << after[k];
    }
    // An exponent typed into the file by hand reads as its value.
    QByteArray file = Write(Capture());
    QList<QByteArray> lines = file.split('\n');
    // Also covers blanks around a number, which Read must skip.
    lines[43] = " 4e1 ";  // line 44: X min
    const ReadResult r = Read(lines.join('\n'));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.values[44], 40.0);
}

// Each case spoils a good file in one way, or supplies something else entirely. Read must report
// failure through ok and message, and where a line is at fault the message carries its number,
// counted from 1.
TEST_F(AxisSetupTest, DamagedFilesAreRefusedNamingTheLine)
{
    setSetup();
    const QByteArray good = Write(Capture());
    const QList<QByteArray> lines = linesOf(good);
    // Takes the line number as the messages count it. The empty last entry of lines is joined too,
    // so the copy still ends in a newline.
    auto withLine = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = lines;
        l[line - 1] = text;
        return l.join('\n');
    };
    auto firstLines = [&](int n) { return lines.mid(0, n).join('\n') + '\n'; };
    struct Case { const char* name; QByteArray file; const char* says; };
    // The refusals differ in kind: 12a is no number at all, 256 is one above the largest colour
    // component, and 1e12 is a proper number that does not fit a 32-bit int on an integer line.
    const Case cases[] = {
        {"empty", "", ""},
        {"point data", "1\t2\n3\t4\n", ""},
        {"eighteen lines", firstLines(18), "Line: 19"},
        {"cut at line 100", firstLines(100), "Line: 101"},
        {"garbled value", withLine(57, "12a"), "Line: 57"},
        {"empty value", withLine(70, ""), "Line: 70"},
        {"mode out of range", withLine(3, "11"), "Line: 3"},
        {"view type unknown", withLine(4, "3"), "Line: 4"},
        {"colour component", withLine(24, "256"), "Line: 24"},
        {"integer too large", withLine(80, "1e12"), "Line: 80"},
    };
    for (const Case& c : cases) {
        const ReadResult r = Read(c.file);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.message.startsWith(QStringLiteral("This file is not a valid Axis Setup Parameter file."))) << c.name;
        EXPECT_TRUE(r.message.contains(QLatin1String(c.says))) << c.name << ": " << r.message;
    }
}

TEST_F(AxisSetupTest, ConflictNamesTheLastDifferenceAndChangesAreNoted)
{
    setSetup();
    const Values saved = Capture();
    // current lists the globals to alter, as address and new value, so a case states just its
    // differences from the saved setup.
    struct Case { const char* name; std::vector<std::pair<int*, int>> current; const char* conflict; const char* change; };
    using namespace modSettingsXY;
    const Case cases[] = {
        {"same", {}, "", ""},
        {"mode of another group", {{&iXYScanModeType, 1}, {&iXYScanModeValue, 1}}, "Graph Digitizing Mode Value", ""},
        {"colour type and grid filter", {{&iXYColorType, 1}, {&iXYGridFilter, 1}}, "Grid Filter", ""},
        {"angle units", {{&iXYAngleUnits, 2}}, "Angle Units", ""},
        {"side and speed", {{&iXYLineSide, 2}, {&iXYSpeed, 5}}, "", "Digitizing Speed"},
        {"view and ranges only", {{&iXYViewType, 8}, {&iXYGrayScaleRange, 5}, {&iXYCyclicMode, 1}}, "", ""},
    };
    for (const Case& c : cases) {
        // Restores the saved setup before each case, otherwise the previous case's alterations
        // would show up as further differences.
        Apply(saved);
        for (const auto& [p, v] : c.current)
            *p = v;
        const Comparison k = Compare(saved);
        EXPECT_EQ(k.conflict, QString::fromLatin1(c.conflict)) << c.name;
        EXPECT_EQ(k.change, QString::fromLatin1(c.change)) << c.name;
    }
}

namespace {

// Every number line of the file and the global it holds, written out line by line.
struct LineOf {
    int line;
    const char* name;
    // Exactly one of the two pointers is set in each row. The tests take a non-null f to mean a
    // real line and a non-null i an integer line.
    int* i;
    float* f;
};

// Serves as a second statement of the file layout, against which Write, Apply and IsRealLine are
// checked. A line added to the format or moved needs the same edit here. The pointers refer to the
// live globals, so writing through them alters the setup.
std::vector<LineOf> fileLines()
{
    using namespace modSettingsXY;
    using namespace modXY;
    std::vector<LineOf> t = {
        {2, "iXYScanModeType", &iXYScanModeType, nullptr},       {3, "iXYScanModeValue", &iXYScanModeValue, nullptr},
        {4, "iXYViewType", &iXYViewType, nullptr},               {5, "iXYColorType", &iXYColorType, nullptr},
        {6, "iXYScaleType", &iXYScaleType, nullptr},             {7, "iXYPointMethod", &iXYPointMethod, nullptr},
        {8, "iXYLineSide", &iXYLineSide, nullptr},               {9, "iXYLineDirection", &iXYLineDirection, nullptr},
        {10, "iXYGridFilter", &iXYGridFilter, nullptr},          {11, "iXYLineAlgorithm", &iXYLineAlgorithm, nullptr},
        {12, "iXYSpeed", &iXYSpeed, nullptr},                    {13, "iXYMultiLine", &iXYMultiLine, nullptr},
        {14, "iXYCyclicMode", &iXYCyclicMode, nullptr},          {15, "iXYCyclicReverse", &iXYCyclicReverse, nullptr},
        {16, "iXYDashedMethod", &iXYDashedMethod, nullptr},      {17, "iXYManualMethod", &iXYManualMethod, nullptr},
        {18, "iXYAngleUnits", &iXYAngleUnits, nullptr},          {19, "iXYGrayScaleRange", &iXYGrayScaleRange, nullptr},
        {20, "iXYGridFilterRange", &iXYGridFilterRange, nullptr}, {21, "iXYDashedVertWindow", &iXYDashedVertWindow, nullptr},
        {22, "iXYManualSearchSize", &iXYManualSearchSize, nullptr},
        {29, "iRGB4A", &iRGB4A, nullptr},                        {30, "iRGB5A", &iRGB5A, nullptr},
        {31, "iRGB6A", &iRGB6A, nullptr},                        {32, "iHSB4A", &iHSB4A, nullptr},
        {33, "iHSB5A", &iHSB5A, nullptr},                        {34, "iHSB6A", &iHSB6A, nullptr},
        {35, "iFilterDataColor", &iFilterDataColor, nullptr},    {36, "iFilterGridColor", &iFilterGridColor, nullptr},
        {37, "iFilterColorAvg", &iFilterColorAvg, nullptr},      {38, "iXPosColor", &iXPosColor, nullptr},
        {39, "iYPosColor", &iYPosColor, nullptr},                {40, "iXPosColorGrid", &iXPosColorGrid, nullptr},
        {41, "iYPosColorGrid", &iYPosColorGrid, nullptr},
        {42, "iXPosXmin", &iXPosXmin, nullptr},                  {43, "iYPosXmin", &iYPosXmin, nullptr},
        {44, "sXValXmin", nullptr, &sXValXmin},                  {45, "sXValXminTemp", nullptr, &sXValXminTemp},
        {46, "iXPosXmax", &iXPosXmax, nullptr},                  {47, "iYPosXmax", &iYPosXmax, nullptr},
        {48, "sXValXmax", nullptr, &sXValXmax},                  {49, "sXValXmaxTemp", nullptr, &sXValXmaxTemp},
        {50, "iXPosYmin", &iXPosYmin, nullptr},                  {51, "iYPosYmin", &iYPosYmin, nullptr},
        {52, "sYValYmin", nullptr, &sYValYmin},                  {53, "sYValYminTemp", nullptr, &sYValYminTemp},
        {54, "iXPosYmax", &iXPosYmax, nullptr},                  {55, "iYPosYmax", &iYPosYmax, nullptr},
        {56, "sYValYmax", nullptr, &sYValYmax},                  {57, "sYValYmaxTemp", nullptr, &sYValYmaxTemp},
        {58, "iXPosOrigin", &iXPosOrigin, nullptr},              {59, "iYPosOrigin", &iYPosOrigin, nullptr},
        {60, "sXValOrigin", nullptr, &sXValOrigin},              {61, "sYValOrigin", nullptr, &sYValOrigin},
        {62, "iXPosRTheta1", &iXPosRTheta1, nullptr},            {63, "iYPosRTheta1", &iYPosRTheta1, nullptr},
        {64, "sXValRTheta1", nullptr, &sXValRTheta1},            {65, "sYValRTheta1", nullptr, &sYValRTheta1},
        {66, "iXPosRTheta2", &iXPosRTheta2, nullptr},            {67, "iYPosRTheta2", &iYPosRTheta2, nullptr},
        {68, "sXValRTheta2", nullptr, &sXValRTheta2},            {69, "sYValRTheta2", nullptr, &sYValRTheta2},
        {70, "iXPosULim", &iXPosULim, nullptr},                  {71, "iYPosULim", &iYPosULim, nullptr},
        {72, "iYPosULimDashed", &iYPosULimDashed, nullptr},      {73, "iXPosLLim", &iXPosLLim, nullptr},
        {74, "iYPosLLim", &iYPosLLim, nullptr},                  {75, "iYPosLLimDashed", &iYPosLLimDashed, nullptr},
        {76, "iXPosFlat", &iXPosFlat, nullptr},                  {77, "iYPosFlat", &iYPosFlat, nullptr},
        {78, "iXPosFlatGrid", &iXPosFlatGrid, nullptr},          {79, "iYPosFlatGrid", &iYPosFlatGrid, nullptr},
        {80, "iXPosLLeft", &iXPosLLeft, nullptr},                {81, "iYPosLLeft", &iYPosLLeft, nullptr},
        {82, "iXPosURight", &iXPosURight, nullptr},              {83, "iYPosURight", &iYPosURight, nullptr},
        {84, "iXPosBegin", &iXPosBegin, nullptr},                {85, "iYPosBegin", &iYPosBegin, nullptr},
        {86, "iXPosEnd", &iXPosEnd, nullptr},                    {87, "iYPosEnd", &iYPosEnd, nullptr},
        {88, "iXPosEnd1", &iXPosEnd1, nullptr},                  {89, "iXPosEnd2", &iXPosEnd2, nullptr},
        {110, "iXPosDivider", &iXPosDivider, nullptr},           {111, "iYPosDivider", &iYPosDivider, nullptr},
        {112, "sThetaRadians", nullptr, &sThetaRadians},         {113, "sThetaDegrees", nullptr, &sThetaDegrees},
        {114, "iLineThickness", &iLineThickness, nullptr},       {115, "iDataLineThickness", &iDataLineThickness, nullptr},
        {116, "iGridLineThickness", &iGridLineThickness, nullptr},
    };
    for (int k = 0; k <= 9; ++k) {
        t.push_back({90 + 2 * k, "iXPosPauseBar", &iXPosPauseBar[k], nullptr});
        t.push_back({91 + 2 * k, "iYPosPauseBar", &iYPosPauseBar[k], nullptr});
    }
    return t;
}

// A value that no other line holds.
double markOf(int line, bool real) { return real ? line + 0.25 : line * 10 + 3; }

} // namespace

// Tests the two directions separately. A round trip would still agree if Capture and Apply swapped
// the same two lines; here each is checked against the table, so such a swap shows.
TEST_F(AxisSetupTest, EachGlobalHasItsOwnLineWrittenAndRead)
{
    const std::vector<LineOf> table = fileLines();
    // The table has 89 rows written out and 20 for pause bars, 109 in all; the six colour lines
    // make 115. A forgotten or doubled row stops the test here.
    ASSERT_EQ(table.size() + 6, 115u);  // with the six colour components, lines 2 to 116
    for (const LineOf& l : table) {
        if (l.i)
            *l.i = static_cast<int>(markOf(l.line, false));
        else
            *l.f = static_cast<float>(markOf(l.line, true));
    }
    // The six components all end in 1 while integer marks end in 3 and real ones in .25, so a
    // colour written on a wrong line cannot pass for a mark.
    modXY::cForeColor = QColor(231, 241, 251);
    modXY::cBackColor = QColor(261 - 200, 271 - 200, 281 - 200);
    const QList<QByteArray> lines = linesOf(Write(Capture()));
    ASSERT_EQ(lines.size(), 118);
    for (const LineOf& l : table) {
        EXPECT_EQ(lines[l.line - 1].toDouble(), markOf(l.line, l.f != nullptr)) << "line " << l.line << " " << l.name;
        // IsRealLine must agree with the type of the global that the line belongs to.
        EXPECT_EQ(IsRealLine(l.line), l.f != nullptr) << "line " << l.line << " " << l.name;
    }
    const char* const colour[] = {"231", "241", "251", "61", "71", "81"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(lines[22 + k], QByteArray(colour[k])) << "line " << 23 + k;

    // Reading: each line goes back to its own global.
    resetAllGlobals();
    // These values are built from the table without Write or Read, so the checks below depend on
    // Apply alone.
    Values v{};
    for (const LineOf& l : table)
        v[l.line] = markOf(l.line, l.f != nullptr);
    // Elements 23 to 25 are the foreground's red, green and blue, 26 to 28 the background's, in
    // the order of the colour array.
    for (int k = 0; k < 6; ++k)
        v[23 + k] = QByteArray(colour[k]).toInt();
    Apply(v);
    for (const LineOf& l : table) {
        if (l.i)
            EXPECT_EQ(*l.i, markOf(l.line, false)) << "line " << l.line << " " << l.name;
        else
            EXPECT_EQ(*l.f, static_cast<float>(markOf(l.line, true))) << "line " << l.line << " " << l.name;
    }
    EXPECT_EQ(modXY::cForeColor, QColor(231, 241, 251));
    EXPECT_EQ(modXY::cBackColor, QColor(61, 71, 81));
}
