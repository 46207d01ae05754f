// The axis-setup file: its 117 lines, reading back, refusals and the conflict test.
#include <gtest/gtest.h>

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
    modXY::cForeColor = QColor(255, 0, 0);
    modXY::cBackColor = QColor(10, 20, 30);
    // Every further line: an integer or real that tells the lines apart.
    Values v = Capture();
    for (int line = 29; line <= 116; ++line)
        v[line] = IsRealLine(line) ? line + 1.0 / 3.0 : line * 7;
    Apply(v);
}

QList<QByteArray> linesOf(const QByteArray& b) { return b.split('\n'); }

class AxisSetupTest : public ::testing::Test {
protected:
    void SetUp() override { resetAllGlobals(); }
};

} // namespace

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

TEST_F(AxisSetupTest, EitherDecimalMarkCrLfAndAMissingEndLineRead)
{
    setSetup();
    modXY::sThetaRadians = 0.25f;
    QByteArray file = Write(Capture());
    file.replace("0.25", "0,25");
    file.replace("\n", "\r\n");
    file.chop(QByteArray("SETUP INFO END\r\n").size());
    const ReadResult r = Read(file + "anything after\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(static_cast<float>(r.values[112]), 0.25f);
}

TEST_F(AxisSetupTest, DamagedFilesAreRefusedNamingTheLine)
{
    setSetup();
    const QByteArray good = Write(Capture());
    const QList<QByteArray> lines = linesOf(good);
    auto withLine = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = lines;
        l[line - 1] = text;
        return l.join('\n');
    };
    auto firstLines = [&](int n) { return lines.mid(0, n).join('\n') + '\n'; };
    struct Case { const char* name; QByteArray file; const char* says; };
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
        Apply(saved);
        for (const auto& [p, v] : c.current)
            *p = v;
        const Comparison k = Compare(saved);
        EXPECT_EQ(k.conflict, QString::fromLatin1(c.conflict)) << c.name;
        EXPECT_EQ(k.change, QString::fromLatin1(c.change)) << c.name;
    }
}
