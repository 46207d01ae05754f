// The gel files end to end: the results file in each layout and number format, the
// density profile, box positions and intensity calibration written and read back, the
// files refused with the gel left as it was (cut short by another program while read, or
// read with too little memory, included), and clearing the gel results.
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <cmath>
#include <csignal>
#include <iostream>
#include <limits>
#include <map>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/modGel.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/GelResultsTable.h"
#include "files/GelSetupFiles.h"
#include "SavePageFixture.h"
#include "Streams.h"
#include "../../bench/ResidentMemory.h"

namespace {

class GelFilesTest : public SavePageTest {
protected:
    // The results file as the save page's button writes it.
    QByteArray saveResults(const char* name)
    {
        runPage("SaveGel", "Gel", {}, [&](formSave* f) {
            script.saveFile(path(name));
            f->ButtonViewGelCopy()->click();
            EXPECT_TRUE(closesByItself(f));
        });
        return contents(path(name));
    }
    static void setBoxes(int n)
    {
        using namespace modGel;
        iGelNum = n;
        for (int i = 1; i <= n; ++i) {
            cSegName[i] = QStringLiteral("Lane %1").arg(i);
            bSegName[i] = i % 2 == 0;
            iGelBoxLeft[i] = i;
            iGelBoxRight[i] = i + 10;
            iGelBoxTop[i] = 2 * i;
            iGelBoxBottom[i] = 2 * i + 30;
            iGelBoxCloneColumn[i] = i % 3;
            iGelBoxCloneRow[i] = i % 5;
        }
    }
    void loadPositions(const char* file, const char* refusal = nullptr)
    {
        runPage("LoadGelSegmentPositions", "", [&] {
            script.openFile(path(file));
            if (refusal)
                script.answer(1, QString::fromLatin1(refusal));
        }, [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
    }
};

} // namespace

TEST_F(GelFilesTest, ResultsFileCarriesTheIncludedColumnsInEachLayoutAndNumberFormat)
{
    using namespace modGel;
    iGelNum = 2;
    cSegName[1] = QStringLiteral("A, \"first\"");
    cSegName[2] = QStringLiteral("B\tsecond");
    sSegPixelTotalAdj[1] = 1.5;
    sSegPixelTotalAdj[2] = 20;
    sSegConcentration[1] = 2.5f;
    iSegConcentrationFlag[1] = 1;
    sSegAveragePixel[2] = 12.345f;
    cSequenceString = QStringLiteral("ACGT");
    for (int k = 1; k <= geltable::kResults; ++k)
        geltable::Switch(k) = 0;
    modSettingsGel::iGelColumnPixelTotal = 1;
    modSettingsGel::iGelColumnConcentration = 1;
    modSettingsGel::iGelColumnAveragePixel = 1;
    struct Case { int format; const char* name; QByteArray text; };
    const Case cases[] = {
        {0, "r.txt",
         "Sequence: ACGT\nSegment\tPixel Total\tConcentration\tAverage Pixel\n"
         "A, \"first\"\t1.5\t2.5*\t0.00\nB second\t20\t0\t12.35\n"},
        {0, "r.csv",
         "Sequence: ACGT\nSegment,Pixel Total,Concentration,Average Pixel\n"
         "\"A, \"\"first\"\"\",1.5,2.5*,0.00\nB\tsecond,20,0,12.35\n"},
        {1, "r.CSV",
         "Sequence: ACGT\nSegment;Pixel Total;Concentration;Average Pixel\n"
         "\"A, \"\"first\"\"\";1,5;2,5*;0,00\nB\tsecond;20;0;12,35\n"},
        {1, "r", "Sequence: ACGT\nSegment\tPixel Total\tConcentration\tAverage Pixel\n"
                 "A, \"first\"\t1,5\t2,5*\t0,00\nB second\t20\t0\t12,35\n"},
    };
    for (const Case& c : cases) {
        modGeneral::iNumberFormat = c.format;
        modGeneral::bSavePrompt = true;
        EXPECT_EQ(saveResults(c.name), c.text) << c.name;
        EXPECT_FALSE(modGeneral::bSavePrompt);
    }
    // Every column off and no segments: the heading alone.
    modGeneral::iNumberFormat = 0;
    modSettingsGel::iGelColumnPixelTotal = modSettingsGel::iGelColumnConcentration = 0;
    modSettingsGel::iGelColumnAveragePixel = 0;
    iGelNum = 0;
    cSequenceString.clear();
    EXPECT_EQ(saveResults("e.txt"), QByteArray("Segment\n"));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, DensityProfileIsWrittenAsPointsAndLeavesTheDataAlone)
{
    modXY::iXYNum = 3;
    const float xs[] = {1, 2.5f, 3}, ys[] = {0.5f, -4, 1e6f};
    for (int i = 0; i < 3; ++i) {
        modXY::sXTT[i + 1] = xs[i];
        modXY::sYTT[i + 1] = ys[i];
    }
    modGeneral::bSavePrompt = true;
    struct Case { int format; const char* name; QByteArray text; };
    const Case cases[] = {
        {0, "d.txt", "1\t0.5\n2.5\t-4\n3\t1000000\n"},
        {0, "d.csv", "1,0.5\n2.5,-4\n3,1000000\n"},
        {1, "d.csv", "1;0,5\n2,5;-4\n3;1000000\n"},
        {1, "d.dat", "1\t0,5\n2,5\t-4\n3\t1000000\n"},
    };
    for (const Case& c : cases) {
        modGeneral::iNumberFormat = c.format;
        runPage("SaveGelDensity", "", [&] { script.saveFile(path(c.name)); },
                [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
        EXPECT_EQ(contents(path(c.name)), c.text) << c.name;
    }
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(modXY::iXYNum, 3);
    EXPECT_EQ(modXY::sYTT[3], 1e6f);
    modXY::iXYNum = 0;
    runPage("SaveGelDensity", "", [&] { script.saveFile(path("empty.txt")); });
    EXPECT_EQ(contents(path("empty.txt")), QByteArray());
}

TEST_F(GelFilesTest, PositionsComeBackAsTheyWereWrittenLabelsIncluded)
{
    for (int format : {0, 1}) {
        resetAllGlobals();
        modGeneral::iNumberFormat = format;
        modGel::cGelModeText1 = QStringLiteral("Lane");
        setBoxes(5);
        const QString labels[] = {QStringLiteral("007"), QStringLiteral("2.50"), QStringLiteral("1.5"),
                                  QStringLiteral(""), QStringLiteral("TRUE")};
        for (int i = 0; i < 5; ++i)
            modGel::cSegName[i + 1] = labels[i];
        runPage("SaveGelSegmentPositions", "", [&] { script.saveFile(path("p.txt")); },
                [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
        EXPECT_EQ(script.log().back().text, QStringLiteral("Save Lane Positions"));
        const QByteArray text = contents(path("p.txt"));
        EXPECT_TRUE(text.startsWith("SEGMENT POSITION INFO BEGIN\n5\nFalse\n007\n1\n11\n2\n32\n1\n1\nTrue\n2.50\n"))
            << text.left(80).toStdString();
        EXPECT_TRUE(text.endsWith("SEGMENT POSITION INFO END\n"));

        // Loaded in another analysis mode: the begin line is the same.
        modGel::cGelModeText1 = QStringLiteral("Segment");
        modGel::ClearBoxesAndResults();
        modGel::iGelNum = 0;
        loadPositions("p.txt");
        ASSERT_EQ(modGel::iGelNum, 5);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(modGel::cSegName[i], labels[i - 1]);
            EXPECT_EQ(modGel::bSegName[i], i % 2 == 0);
            EXPECT_EQ(modGel::iGelBoxBottom[i], 2 * i + 30);
            EXPECT_EQ(modGel::iGelBoxCloneRow[i], i % 5);
        }
    }
    // No end line, a flag in any letter case, a fraction: read as written.
    write(path("loose.txt"), "SEGMENT POSITION INFO BEGIN\r\n1\r\ntRuE\r\nx\r\n1.6\r\n4\r\n0\r\n9\r\n0\r\n0");
    loadPositions("loose.txt");
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_TRUE(modGel::bSegName[1]);
    EXPECT_EQ(modGel::iGelBoxLeft[1], 2);
    // The most boxes the gel holds.
    setBoxes(2000);
    runPage("SaveGelSegmentPositions", "", [&] { script.saveFile(path("big.txt")); });
    setBoxes(1);
    loadPositions("big.txt");
    EXPECT_EQ(modGel::iGelNum, 2000);
    EXPECT_EQ(modGel::iGelBoxRight[2000], 2010);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, AFaultyPositionFileIsRefusedWithTheBoxesUntouched)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    const QByteArray box = "False\nL\n1\n5\n1\n5\n0\n0\n";
    const QByteArray head = "SEGMENT POSITION INFO BEGIN\n";
    struct Case { const char* name; QByteArray text; };
    const Case cases[] = {
        {"count", head + "2001\n" + box},
        {"negative", head + "-1\n"},
        {"short", head + "2\n" + box + "False\nM\n1\n"},
        {"letters", head + "1\nFalse\nL\n1\nfive\n1\n5\n0\n0\n"},
        {"nocount", head + "x\n"},
        {"edge", head + "1\nFalse\nL\n-1\n5\n1\n5\n0\n0\n"},
        {"leftright", head + "1\nFalse\nL\n6\n5\n1\n5\n0\n0\n"},
        {"topbottom", head + "1\nFalse\nL\n1\n5\n9\n5\n0\n0\n"},
        {"blank", " " + head + "1\n" + box},
        {"other", "INTENSITY CALIBRATION INFO BEGIN\n1\n2\n3\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        setBoxes(3);
        const QString file = QString::fromLatin1(c.name) + QStringLiteral(".txt");
        write(dir.filePath(file), c.text);
        loadPositions(qPrintable(file), "not a valid Lane Position file");
        EXPECT_EQ(script.log().back().title, QStringLiteral("Load Lane Positions")) << c.name;
        EXPECT_EQ(modGel::iGelNum, 3) << c.name;
        EXPECT_EQ(modGel::cSegName[1], QStringLiteral("Lane 1")) << c.name;
        EXPECT_EQ(modGel::iGelBoxRight[1], 11) << c.name;
    }
    // A pipe or a missing file is not readable.
    ASSERT_EQ(mkfifo(qPrintable(path("pipe.txt")), 0600), 0);
    for (const char* file : {"missing.txt", "pipe.txt"})
        loadPositions(file, "Not Readable");
    EXPECT_EQ(modGel::iGelNum, 3);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, CalibrationRoundTripsAndAFaultyFileLeavesNone)
{
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        modGel::sCalibrateLSQA = -1.0f / 3;
        modGel::sCalibrateLSQB = 2.5e-7f;
        modGel::sCalibrateLSQC = 0;
        runPage("SaveGelCalibration", "", [&] { script.saveFile(path("c.txt")); },
                [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
        EXPECT_TRUE(contents(path("c.txt")).endsWith("\n0\nINTENSITY CALIBRATION INFO INFO END\n"));
        modGel::sCalibrateLSQA = modGel::sCalibrateLSQB = 9;
        modGel::sCalibrateLSQC = 9;
        runPage("LoadGelCalibration", "", [&] { script.openFile(path("c.txt")); });
        EXPECT_EQ(modGel::sCalibrateLSQA, -1.0f / 3);
        EXPECT_EQ(modGel::sCalibrateLSQB, 2.5e-7f);
        EXPECT_EQ(modGel::sCalibrateLSQC, 0.0f);
    }
    modGeneral::iNumberFormat = 0;
    write(path("noend.txt"), "INTENSITY CALIBRATION INFO BEGIN\n1\n2\n3");
    runPage("LoadGelCalibration", "", [&] { script.openFile(path("noend.txt")); });
    EXPECT_EQ(modGel::sCalibrateLSQC, 3.0f);

    const QByteArray head = "INTENSITY CALIBRATION INFO BEGIN\n";
    struct Case { const char* name; QByteArray text; };
    const Case cases[] = {
        {"letter.txt", head + "1\nabc\n3\n"},
        {"short.txt", head + "1\n2\n"},
        {"huge.txt", head + "1\n2\n1e39\n"},
        {"begin.txt", "SEGMENT POSITION INFO BEGIN\n1\n2\n3\n"},
    };
    for (const Case& c : cases) {
        modGel::sCalibrateLSQA = modGel::sCalibrateLSQB = modGel::sCalibrateLSQC = 5;
        write(path(c.name), c.text);
        runPage("LoadGelCalibration", "", [&] {
            script.openFile(path(c.name)).answer(1, QStringLiteral("not a valid Intensity Calibration Data file"));
        });
        EXPECT_EQ(modGel::sCalibrateLSQA, 0.0f) << c.name;
        EXPECT_EQ(modGel::sCalibrateLSQB, 0.0f) << c.name;
        EXPECT_EQ(modGel::sCalibrateLSQC, 0.0f) << c.name;
    }
    // Cancelled or unreadable: the coefficients stay.
    modGel::sCalibrateLSQB = 4;
    runPage("LoadGelCalibration", "", [&] { script.openFile(QString()); });
    runPage("LoadGelCalibration", "", [&] { script.openFile(path("none.txt")).answer(1, QStringLiteral("Not Readable")); });
    EXPECT_EQ(modGel::sCalibrateLSQB, 4.0f);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, AFailedSaveKeepsTheOldFile)
{
    write(path("old.txt"), "old\n");
    modGel::sCalibrateLSQA = 1;
    setBoxes(3);
    {
        TinyFiles full;
        for (const char* page : {"SaveGelCalibration", "SaveGelSegmentPositions"})
            runPage(page, "", [&] { script.saveFile(path("old.txt")).answer(2, QStringLiteral("write privileges")); },
                    [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
    }
    EXPECT_EQ(contents(path("old.txt")), QByteArray("old\n"));
    // A device is no file to save into.
    runPage("SaveGelCalibration", "", [&] { script.saveFile(QStringLiteral("/dev/full")).answer(1, QStringLiteral("Not Writable")); });
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, ClearingLeavesTheGelAtItsStartStateButTheNormalisationFlag)
{
    using namespace modGel;
    setBoxes(2000);
    sSegPixelTotalAdj[2001] = 5;
    sSegRelMobility[7] = 0.5f;
    iDensityNumPeak[3] = 4;
    bDensityStoredPeaks[3] = true;
    sSegAvgBack = 3;
    sSegAvgFore = 4;
    sCalibrateLSQA = sCalibrateLSQB = sCalibrateLSQC = 1;
    cSequenceString = QStringLiteral("ACGT");
    bNormalizeFlag = true;
    modGeneral::bSavePrompt = true;
    for (int twice = 0; twice < 2; ++twice) {
        formSave::ClearGelData();
        EXPECT_EQ(iGelNum, 0);
        EXPECT_EQ(sSegAvgBack, 0.0f);
        EXPECT_EQ(sSegAvgFore, 0.0f);
        EXPECT_EQ(sCalibrateLSQA + sCalibrateLSQB + sCalibrateLSQC, 0.0f);
        EXPECT_TRUE(cSequenceString.isEmpty());
        EXPECT_TRUE(cSegName[1].isEmpty());
        EXPECT_FALSE(bSegName[2]);
        EXPECT_EQ(iGelBoxRight[2000], 0);
        EXPECT_EQ(sSegPixelTotalAdj[2001], 0.0);
        EXPECT_EQ(sSegRelMobility[7], 0.0f);
        EXPECT_EQ(iDensityNumPeak[3], 0);
        EXPECT_FALSE(bDensityStoredPeaks[3]);
        EXPECT_FALSE(modGeneral::bSavePrompt);
        EXPECT_TRUE(bNormalizeFlag);
        EXPECT_EQ(iGelBoxCloneColumn[2], 2) << "clone places are not results";
    }
}

TEST_F(GelFilesTest, PositionsOutOfRangeOrOffTheImageAreRefusedNamingTheLine)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    const QByteArray head = "SEGMENT POSITION INFO BEGIN\n";
    auto box = [](const char* l, const char* r, const char* t, const char* b, const char* row = "0") {
        return QByteArray("False\nL\n") + l + "\n" + r + "\n" + t + "\n" + b + "\n0\n" + row + "\n";
    };
    struct Case { const char* name; int width, height; QByteArray text; int line; };
    const Case cases[] = {
        {"count", 0, 0, head + "1e10\n" + box("1", "5", "1", "5"), 2},
        {"right", 0, 0, head + "1\n" + box("0", "3e9", "1", "5"), 6},
        {"left", 0, 0, head + "1\n" + box("-3e9", "5", "1", "5"), 5},
        {"row", 0, 0, head + "2\n" + box("1", "5", "1", "5") + box("1", "5", "1", "5", "1e12"), 18},
        {"wide", 100, 80, head + "2\n" + box("1", "5", "1", "5") + box("50", "101", "1", "5"), 14},
        {"deep", 100, 80, head + "1\n" + box("1", "5", "1", "81"), 8},
        {"below", 100, 80, head + "1\n" + box("1", "5", "1e3", "2e3"), 8},
    };
    for (const Case& c : cases) {
        setBoxes(3);
        modGeneral::iImageWidth = c.width;
        modGeneral::iImageHeight = c.height;
        const QString file = QString::fromLatin1(c.name) + QStringLiteral(".txt");
        write(dir.filePath(file), c.text);
        loadPositions(qPrintable(file), "not a valid Lane Position file");
        EXPECT_TRUE(script.log().back().text.endsWith(QStringLiteral("\r\rLine: %1").arg(c.line)))
            << c.name << ": " << script.log().back().text.toStdString();
        EXPECT_EQ(modGel::iGelNum, 3) << c.name;
        EXPECT_EQ(modGel::iGelBoxRight[1], 11) << c.name;
        EXPECT_EQ(modGel::iGelBoxLeft[2], 2) << c.name;
    }
    // Boxes reaching the image's right and bottom ends lie on it.
    write(path("edge.txt"), head + "1\n" + box("0", "100", "0", "80"));
    loadPositions("edge.txt");
    EXPECT_EQ(modGel::iGelNum, 1);
    EXPECT_EQ(modGel::iGelBoxBottom[1], 80);
    EXPECT_EQ(script.pending(), 0);
}

namespace {

// The peak resident size since the last reset, in bytes (0 where the system does not say).
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong() * 1024;
    return 0;
}
bool resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

// A label holds what its name field takes: a position file with a longer one is refused at
// its line before anything is converted or stored, however long the label.
TEST_F(GelFilesTest, APositionFileWithALabelLongerThanALabelHoldsIsRefusedNamingItsLine)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    const qsizetype most = modGel::kSegNameMaxLength;
    const QString wide = QString::fromUtf8("\xF0\x9F\x94\xAC");  // one character, two UTF-16 units
    // Box 2's label; line: the refusal's line, 0 when read whole.
    struct Case { const char* name; QString label; int line; };
    const Case cases[] = {
        {"as long as a label", QString(most, QLatin1Char('x')), 0},
        {"as long in three-byte characters", QString(most, QChar(0x20AC)), 0},
        {"as long with a character outside the basic plane", QString(most - 2, QLatin1Char('x')) + wide, 0},
        {"one too many", QString(most + 1, QLatin1Char('x')), 12},
        {"one too many in two-byte characters", QString(most + 1, QChar(0xE9)), 12},
        {"50 MB", QString(50 * 1000 * 1000, QLatin1Char('x')), 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<gelsetup::Box> boxes = {{true, QStringLiteral("A"), 1, 5, 1, 5, 0, 0},
                                            {true, QString(), 2, 6, 1, 5, 0, 0}};
        QByteArray text = gelsetup::WritePositions(boxes);
        text.replace("True\n\n", "True\n" + c.label.toUtf8() + "\n");
        write(path("long.txt"), text);
        text.clear();
        setBoxes(3);
        const bool measured = resetPeakResident();
        const qint64 before = peakResident();
        QElapsedTimer clock;
        clock.start();
        loadPositions("long.txt", c.line ? "not a valid Lane Position file" : nullptr);
        const qint64 ms = clock.elapsed(), grown = peakResident() - before;
        if (c.line == 0) {
            ASSERT_EQ(modGel::iGelNum, 2);
            EXPECT_EQ(modGel::cSegName[1], QStringLiteral("A"));
            EXPECT_EQ(modGel::cSegName[2], c.label);
            continue;
        }
        EXPECT_TRUE(script.log().back().text.endsWith(QStringLiteral("\r\rLine: %1").arg(c.line)))
            << script.log().back().text.left(200).toStdString();
        EXPECT_EQ(modGel::iGelNum, 3);
        EXPECT_EQ(modGel::cSegName[2], QStringLiteral("Lane 2"));
        // The file's bytes are read, nothing more: the label is never converted (that alone
        // would take 100 MB for the 50 MB one) and the refusal takes no longer than the read.
        if (measured)
            EXPECT_LT(grown, 80LL * 1000 * 1000) << grown;
        EXPECT_LT(ms, safetynet::kMs) << ms;
    }
    EXPECT_EQ(script.pending(), 0);
}

// Labels come back as their bytes convert, whatever they hold (a byte-order mark, broken or
// overlong sequences, a surrogate's own encoding), also when so many long ones are read that
// their converting is shared out; a label found too long only once converted is the fault
// named, before any later line's.
TEST_F(GelFilesTest, LabelsReadBackAsTheirBytesConvertAndTheFirstFaultIsNamed)
{
    const QByteArray odd[] = {"\xEF\xBB\xBF" "BOM", "\xEF\xBB\xBF", "a\xC3", "\xE2\x82x", "\xC0\x80", "\xED\xA0\x80",
                              "\xF4\x90\x80\x80", "\xF0\x9F\x94\xAC", "\x80\xBF", "\xFF\xFE", ""};
    const qsizetype kinds = std::size(odd);
    QByteArray text = "SEGMENT POSITION INFO BEGIN\n2000\n";
    std::vector<QString> expected;
    for (int i = 0; i < gelsetup::kMaxBoxes; ++i) {
        // About 6 MB of labels in all.
        const QByteArray label = odd[i % kinds] + QString(1000 + i % 7, QChar(0x4E2D + i)).toUtf8() + odd[(i + 1) % kinds];
        text += "True\n" + label + "\n1\n5\n1\n5\n0\n0\n";
        expected.push_back(QString::fromUtf8(label));
    }
    const auto read = gelsetup::ReadPositions(text);
    ASSERT_TRUE(read.has_value());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ((*read)[i].name, expected[i]) << i;

    // Box 1's label: as many bytes as a label's units or more, its length known once converted.
    const QByteArray head = "SEGMENT POSITION INFO BEGIN\n2\nTrue\n", numbers = "\n1\n5\n1\n5\n0\n0\n";
    const QByteArray tooLong = QByteArray(modGel::kSegNameMaxLength, 'x') + "\xF0\x9F\x94\xAC";
    const QByteArray fits = QString(modGel::kSegNameMaxLength, QChar(0xE9)).toUtf8();
    struct Case { const char* name; QByteArray label, rest; int line; };
    const Case cases[] = {
        {"a later number", tooLong, "True\nB\n1\nfive\n", 4},
        {"a later label of too many bytes", tooLong, "True\n" + QByteArray(4 * modGel::kSegNameMaxLength, 'x') + "\n", 4},
        {"a file running short", tooLong, "True\nB\n1\n", 4},
        {"no other fault", tooLong, "True\nB" + numbers, 4},
        {"a label that fits and a later number", fits, "True\nB\n1\nfive\n", 14},
    };
    for (const Case& c : cases) {
        gelsetup::Refusal refusal{-1};
        EXPECT_FALSE(gelsetup::ReadPositions(head + c.label + numbers + c.rest, {}, &refusal)) << c.name;
        EXPECT_EQ(refusal.line, c.line) << c.name;
    }
}

TEST_F(GelFilesTest, PositionsBeyondSinglePrecisionComeBackExactly)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        setBoxes(2);
        modGel::iGelBoxLeft[1] = 16777217;
        modGel::iGelBoxRight[1] = 123456789;
        modGel::iGelBoxBottom[2] = 2147483647;
        modGel::iGelBoxCloneRow[2] = 1234567891;
        const std::vector<gelsetup::Box> before = gelsetup::CurrentBoxes();
        runPage("SaveGelSegmentPositions", "", [&] { script.saveFile(path("p.txt")); });
        EXPECT_TRUE(contents(path("p.txt")).contains("\n16777217\n123456789\n"));
        setBoxes(1);
        loadPositions("p.txt");
        EXPECT_TRUE(gelsetup::CurrentBoxes() == before) << format;
    }
    EXPECT_EQ(script.pending(), 0);
}

// Every position file the writer makes reads back: the largest, 2000 boxes named with copies
// of one name as long as a label holds, in characters of one, two and three bytes (the last
// about 197 MB), saved by the save page and loaded by the load page as they were.
TEST_F(GelFilesTest, ThePositionFilesOfTheLongestLabelsReadBackInEveryCharacterWidth)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    for (const QChar c : {QChar(u'L'), QChar(0x3B1), QChar(0x4E2D)}) {
        SCOPED_TRACE(int(c.unicode()));
        const QString name(modGel::kSegNameMaxLength, c);
        setBoxes(gelsetup::kMaxBoxes);
        for (int i = 1; i <= gelsetup::kMaxBoxes; ++i) {
            modGel::cSegName[i] = name;
            modGel::bSegName[i] = true;
        }
        std::vector<gelsetup::Box> before = gelsetup::CurrentBoxes();
        runPage("SaveGelSegmentPositions", "", [&] { script.saveFile(path("long.txt")); });
        setBoxes(3);
        loadPositions("long.txt");
        ASSERT_EQ(modGel::iGelNum, gelsetup::kMaxBoxes);
        EXPECT_TRUE(gelsetup::CurrentBoxes() == before);
        EXPECT_EQ(modGel::cSegName[gelsetup::kMaxBoxes].capacity(), name.size()) << "a label holds its own length";
    }
    EXPECT_EQ(script.pending(), 0);
}

// The largest position file the writer makes (2000 boxes of the longest labels in three-byte
// characters, 197 MB) loaded by the load page with the address space capped at so much above
// what the program holds: read whole, or refused as a failure of memory anywhere in the
// reading is (the general error naming it) with the boxes as they were, and an ordinary file
// loads next under the same cap. Each load runs in a child, so a program ended shows as the
// child's death.
TEST_F(GelFilesTest, TheLargestPositionFileUnderAMemoryCapIsReadWholeOrRefused)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves far more address space than any cap here leaves";
#else
    modGel::cGelModeText1 = QStringLiteral("Lane");
    const gelsetup::Box box{true, QString(modGel::kSegNameMaxLength, QChar(0x4E2D)), 1, 5, 1, 5, 0, 0};
    write(path("largest.txt"), gelsetup::WritePositions(std::vector<gelsetup::Box>(gelsetup::kMaxBoxes, box)));
    write(path("ordinary.txt"), gelsetup::WritePositions({{true, QStringLiteral("A"), 1, 5, 1, 5, 0, 0}}));
    // What the child's load came to, as its exit code.
    enum Outcome { Read, Refused, NoCap, ReadWrongly, MessageWrong, BoxesChanged, NoOrdinaryFile };
    const char* const said[] = {"read whole",      "refused",       "not capped", "read wrongly",
                                "another message", "boxes changed", "an ordinary file not read next"};
    auto outcome = [&](long capMB) {
        setBoxes(3);
        const std::vector<gelsetup::Box> before = gelsetup::CurrentBoxes();
        script.allowUnexpectedMessages(2);
        rlimit cap{};
        getrlimit(RLIMIT_AS, &cap);
        cap.rlim_cur = rlim_t(residentmemory::StatusKB("VmSize:") + capMB * 1024) * 1024;
        if (setrlimit(RLIMIT_AS, &cap) != 0)
            return NoCap;
        loadPositions("largest.txt");
        if (script.messages().empty())
            return modGel::iGelNum == gelsetup::kMaxBoxes && modGel::cSegName[gelsetup::kMaxBoxes] == box.name
                       ? Read
                       : ReadWrongly;
        const ScriptedUi::Request& m = script.messages().back();
        if (script.messages().size() != 1 || m.code != 21 || !m.text.contains(QStringLiteral("std::bad_alloc"))
            || m.title != QStringLiteral("formSave: ShowLoadGelPositions"))
            return MessageWrong;
        if (gelsetup::CurrentBoxes() != before)
            return BoxesChanged;
        loadPositions("ordinary.txt");
        return script.messages().size() == 1 && modGel::iGelNum == 1 ? Refused : NoOrdinaryFile;
    };
    std::map<long, std::string> seen;
    for (const long capMB : {60, 120, 200, 280, 350, 1000}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(outcome(capMB));
        // The time limit only keeps a child that hangs from hanging the test.
        const int ended = int(syscall(SYS_pidfd_open, child, 0));
        pollfd p{ended, POLLIN, 0};
        if (ended >= 0 && poll(&p, 1, safetynet::kMs) != 1) {
            ADD_FAILURE() << "safety net: the child under " << capMB << " MB still running";
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (ended >= 0)
            close(ended);
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        seen[capMB] = code >= Read && code <= NoOrdinaryFile ? said[code]
                      : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                            : "exit code " + std::to_string(code);
        EXPECT_TRUE(code == Read || code == Refused) << capMB << " MB: " << seen[capMB];
    }
    // The bytes alone take more than the smallest cap leaves.
    EXPECT_EQ(seen[60], said[Refused]);
    for (const auto& [capMB, what] : seen)
        std::cout << "  " << capMB << " MB above what the program holds: " << what << "\n";
#endif
}

// The longest file the writer can make (every number at its widest) is just as long as the
// reader takes, and a file no larger is read; one byte more is refused once its head is read,
// the rest unread, with the boxes untouched.
TEST_F(GelFilesTest, APositionFileLongerThanTheWriterMakesIsRefusedUnread)
{
    const int widest = std::numeric_limits<int>::min();
    // One box more than the gel holds: the writer writes no more than the reader takes back.
    const std::vector<gelsetup::Box> longest(size_t(gelsetup::kMaxBoxes) + 1,
                                             {false, QString(modGel::kSegNameMaxLength, QChar(0x4E2D)), widest,
                                              widest, widest, widest, widest, widest});
    EXPECT_EQ(gelsetup::WritePositions(longest).size(), gelsetup::kMaxPositionsBytes);

    modGel::cGelModeText1 = QStringLiteral("Lane");
    const QByteArray small = gelsetup::WritePositions({{true, QStringLiteral("A"), 1, 5, 1, 5, 0, 0}});
    for (const qint64 size : {gelsetup::kMaxPositionsBytes, gelsetup::kMaxPositionsBytes + 1}) {
        SCOPED_TRACE(size);
        // The tail a run of NUL bytes, never read as lines (and held by no disk block).
        write(path("padded.txt"), small);
        ASSERT_EQ(::truncate(qPrintable(path("padded.txt")), size), 0);
        QFile f(path("padded.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gelsetup::Refusal refusal{-1};
        const auto read = gelsetup::LoadPositions(f, {}, &refusal);
        const bool taken = size == gelsetup::kMaxPositionsBytes;
        EXPECT_EQ(read.has_value(), taken);
        EXPECT_EQ(refusal.line, taken ? -1 : 0);
        EXPECT_EQ(f.pos(), taken ? size : gelsetup::kHeadBytes);
        f.close();
        setBoxes(3);
        loadPositions("padded.txt", taken ? nullptr : "not a valid Lane Position file");
        EXPECT_EQ(modGel::iGelNum, taken ? 1 : 3);
        EXPECT_EQ(modGel::cSegName[1], taken ? QStringLiteral("A") : QStringLiteral("Lane 1"));
    }
    EXPECT_FALSE(script.log().back().text.contains(QStringLiteral("Line:"))) << "the file as a whole is at fault";
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, CalibrationFilesLargerThanTheReaderTakesAreRefused)
{
    // A valid file whose last needed line straddles the reader's limit: cut there, the
    // number would read as its first digits.
    const qint64 limit = gelsetup::kMaxCalibrationBytes;
    QByteArray calibration = "INTENSITY CALIBRATION INFO BEGIN\n1\n2\n";
    calibration += QByteArray(limit - calibration.size() - 1, ' ') + "1234\n";
    write(path("bigc.txt"), calibration);
    modGel::sCalibrateLSQC = 5;
    runPage("LoadGelCalibration", "", [&] {
        script.openFile(path("bigc.txt")).answer(1, QStringLiteral("not a valid Intensity Calibration Data file"));
    });
    EXPECT_EQ(modGel::sCalibrateLSQC, 0.0f);
    // Lines after the coefficients are not read, up to the limit.
    const QByteArray good = "INTENSITY CALIBRATION INFO BEGIN\n1\n2\n1234\n";
    write(path("bigc.txt"), good + QByteArray(limit - good.size(), '\n'));
    runPage("LoadGelCalibration", "", [&] { script.openFile(path("bigc.txt")); });
    EXPECT_EQ(modGel::sCalibrateLSQC, 1234.0f);
    EXPECT_EQ(script.pending(), 0);
}

// Another program cuts the file short after the loader opened it (a file rewritten in
// place, a network share): the file is refused or read as it then stands, and the process
// lives.
TEST_F(GelFilesTest, ASetupFileCutShortAfterOpeningIsRefusedOrReadAsItStands)
{
    // The longest labels, of three-byte characters, so the file runs over many pages past
    // each cut; the trailing line breaks are never read.
    std::vector<gelsetup::Box> boxes(32);
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {true, QString(modGel::kSegNameMaxLength, QChar(0x2460 + int(i))), 1, 5, 1, 5, 0, int(i)};
    const QByteArray positions = gelsetup::WritePositions(boxes);
    const QByteArray trailed = positions + QByteArray(1 << 20, '\n');
    const QByteArray calibration = "INTENSITY CALIBRATION INFO BEGIN\n1\n2\n1234\n";
    // line: the refusal's line, -1 when the file is taken; c: the calibration's last coefficient.
    struct Case { const char* name; QByteArray text; qint64 cut; int line; float c; };
    const Case cases[] = {
        {"emptied", trailed, 0, 1, 0},
        {"in a label", trailed, trailed.size() / 2, 0, 0},
        {"in the last box", trailed, positions.size() - 30, 0, 0},
        {"past the end line", trailed, positions.size() + 4096, -1, 0},
        {"calibration emptied", calibration, 0, 1, 0},
        {"calibration in a number", calibration, calibration.size() - 3, -1, 12},
    };
    for (const Case& c : cases) {
        write(path("cut.txt"), c.text);
        QFile f(path("cut.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_EQ(::truncate(qPrintable(path("cut.txt")), c.cut), 0);
        gelsetup::Refusal refusal{-1};
        if (c.text == calibration) {
            const auto read = gelsetup::LoadCalibration(f, &refusal);
            EXPECT_EQ(read.has_value(), c.line < 0) << c.name;
            EXPECT_EQ(read ? read->c : 0, c.c) << c.name;
        } else {
            const auto read = gelsetup::LoadPositions(f, {}, &refusal);
            EXPECT_EQ(read.has_value(), c.line < 0) << c.name;
            EXPECT_TRUE(!read || *read == boxes) << c.name;
        }
        EXPECT_EQ(refusal.line, c.line) << c.name;
    }
}

// A file that grows after the loader asked its size (another program still writing it) is
// read as far as it then goes, up to one byte past what the reader takes: a file grown past
// that is refused, the rest unread.
TEST_F(GelFilesTest, APositionFileThatGrowsWhileReadIsReadAsItStandsUpToTheLimit)
{
    // Its size as it was when the loader asked, before it grew.
    class GrownFile : public QFile {
    public:
        GrownFile(const QString& name, qint64 sizeBefore) : QFile(name), before_(sizeBefore) {}
        qint64 size() const override { return before_; }

    private:
        qint64 before_;
    };
    std::vector<gelsetup::Box> boxes(3);
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = {true, QString(modGel::kSegNameMaxLength, QChar(u'a' + int(i))), 1, 5, 1, 5, 0, int(i)};
    const QByteArray grown = gelsetup::WritePositions(boxes);
    const QByteArray small = gelsetup::WritePositions({{true, QStringLiteral("A"), 1, 5, 1, 5, 0, 0}});
    const qint64 limit = gelsetup::kMaxPositionsBytes;
    // line: the refusal's line, -1 when the file is taken.
    struct Case { const char* name; QByteArray text; qint64 size, sizeBefore; int line; qint64 readTo; };
    const Case cases[] = {
        {"from its head", grown, grown.size(), gelsetup::kHeadBytes, -1, grown.size()},
        {"from half of it", grown, grown.size(), grown.size() / 2, -1, grown.size()},
        // The tail a run of NUL bytes, held by no disk block.
        {"past the limit", small, limit + 4096, small.size(), 0, limit + 1},
    };
    for (const Case& c : cases) {
        write(path("grown.txt"), c.text);
        ASSERT_EQ(::truncate(qPrintable(path("grown.txt")), c.size), 0);
        GrownFile f(path("grown.txt"), c.sizeBefore);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gelsetup::Refusal refusal{-1};
        const auto read = gelsetup::LoadPositions(f, {}, &refusal);
        EXPECT_EQ(read.has_value(), c.line < 0) << c.name;
        EXPECT_TRUE(!read || *read == boxes) << c.name;
        EXPECT_EQ(refusal.line, c.line) << c.name;
        EXPECT_EQ(f.pos(), c.readTo) << c.name;
    }
}

// The loaders read a file's head first: a file refused at a line the head holds whole is
// read no further, the rest is read when the head leaves the file undecided, and a line
// across the head's end is judged whole.
TEST_F(GelFilesTest, SetupFilesRefusedInTheirHeadAreReadNoFurther)
{
    const qint64 head = gelsetup::kHeadBytes;
    const QByteArray begin = "SEGMENT POSITION INFO BEGIN\n", calibration = "INTENSITY CALIBRATION INFO BEGIN\n";
    // A label of so many bytes in as few characters as it may, three bytes each.
    auto label = [](qsizetype bytes) { return QString(bytes / 3, QChar(0x20AC)).toUtf8() + QByteArray(bytes % 3, 'x'); };
    // A box whose right edge "1e3" has its "1e" in the head and its "3" past it.
    const QByteArray before = begin + "1\nFalse\n", after = "\n1\n1e3\n1\n5\n0\n0\n";
    const QByteArray across = before + label(head - before.size() - after.indexOf("1e3") - 2) + after;
    // line: the refusal's line, -1 when the file is taken; headOnly: no more of it read.
    struct Case { const char* name; bool positions; QByteArray text; int line; bool headOnly; };
    const Case cases[] = {
        {"breaks", true, begin + QByteArray(4 * head, '\n'), 2, true},
        {"calibration breaks", false, calibration + QByteArray(4 * head, '\n'), 2, true},
        {"one long line", true, QByteArray(4 * head, 'x'), 1, true},
        {"calibration file", true, calibration + "1\n" + QByteArray(4 * head, '\r'), 1, true},
        {"number past the head", true, before + label(3 * modGel::kSegNameMaxLength) + "\n1\nfive\n", 6, false},
        {"calibration with a long tail", false, calibration + "1\n2\n3\n" + QByteArray(2 * head, '\n'), -1, false},
        {"number across the head's end", true, across, -1, false},
    };
    for (const Case& c : cases) {
        write(path("head.txt"), c.text);
        QFile f(path("head.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gelsetup::Refusal refusal{-1};
        if (!c.positions) {
            const auto read = gelsetup::LoadCalibration(f, &refusal);
            EXPECT_EQ(read ? read->c : 0, c.line < 0 ? 3 : 0) << c.name;
        } else {
            const auto read = gelsetup::LoadPositions(f, {}, &refusal);
            EXPECT_EQ(read && read->size() == 1 ? read->front().right : 0, c.line < 0 ? 1000 : 0) << c.name;
        }
        EXPECT_EQ(refusal.line, c.line) << c.name;
        EXPECT_EQ(f.pos(), c.headOnly ? head : c.text.size()) << c.name;
    }
}

// The same through the load page: a large position file (2000 boxes whose labels fill
// 64 MiB) cut to its first line the moment the page opens it. Refused with the boxes
// untouched, or read whole, as the cut falls before or after the read.
TEST_F(GelFilesTest, APositionFileCutShortWhileTheLoadPageReadsItIsRefusedOrReadWhole)
{
    modGel::cGelModeText1 = QStringLiteral("Lane");
    std::vector<gelsetup::Box> boxes(gelsetup::kMaxBoxes);
    const qsizetype label = (64LL * 1024 * 1024 - 2000 * 100) / gelsetup::kMaxBoxes / 2;
    for (int i = 0; i < gelsetup::kMaxBoxes; ++i)
        boxes[size_t(i)] = {true, QString(label, QChar(0xE0 + i % 26)), i, i + 1, 0, 1, 0, 0};
    write(path("cut.txt"), gelsetup::WritePositions(boxes));
    boxes.clear();
    setBoxes(3);

    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, qPrintable(path("cut.txt")), IN_OPEN), 0);
    bool cut = false;
    std::thread cutter([&] {
        pollfd p{watch, POLLIN, 0};
        // The time limit only keeps a page that never opens the file from hanging the test.
        if (poll(&p, 1, 60000) == 1)
            cut = ::truncate(qPrintable(path("cut.txt")), 28) == 0;
    });
    script.allowUnexpectedMessages(1);
    loadPositions("cut.txt");
    cutter.join();
    close(watch);
    EXPECT_TRUE(cut);
    if (modGel::iGelNum == 3) {
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("not a valid Lane Position file")));
        EXPECT_EQ(modGel::cSegName[1], QStringLiteral("Lane 1"));
        EXPECT_EQ(modGel::iGelBoxRight[1], 11);
    } else {
        EXPECT_EQ(modGel::iGelNum, gelsetup::kMaxBoxes);
        EXPECT_EQ(modGel::cSegName[2000].size(), label);
        EXPECT_EQ(modGel::iGelBoxRight[2000], 2000);
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, AnInfiniteOrUndefinedCalibrationIsNotSaved)
{
    write(path("old.txt"), "old\n");
    const float bad[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (int k = 0; k < 3; ++k) {
        modGel::sCalibrateLSQA = 1;
        modGel::sCalibrateLSQB = k == 1 ? bad[k] : 2.0f;
        modGel::sCalibrateLSQC = k == 2 ? bad[k] : 0.0f;
        if (k == 0)
            modGel::sCalibrateLSQA = bad[k];
        const char* name = k == 0 ? "Coefficient A " : k == 1 ? "Coefficient B " : "Coefficient C ";
        runPage("SaveGelCalibration", "", [&] { script.answer(1, QString::fromLatin1(name)); },
                [](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
        EXPECT_EQ(script.messages().back().title, QStringLiteral("Save Intensity Calibration Data"));
        EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("infinite or undefined"))) << k;
    }
    EXPECT_EQ(contents(path("old.txt")), QByteArray("old\n"));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(GelFilesTest, ResultsFileRoundsEachValueAsTheResultsGridShowsIt)
{
    // Halves away from zero, and no minus sign on a value shown as zero, in every pattern.
    struct Case { double v; int decimals, format; const char* text; };
    const Case cases[] = {
        {22.5, 0, 0, "23"},      {-22.5, 0, 0, "-23"},    {2.5, 0, 0, "3"},        {0.125, 2, 1, "0,13"},
        {-0.3, 0, 0, "0"},       {-0.0, 0, 0, "0"},       {-0.004, 2, 0, "0.00"},  {-0.004, 2, 1, "0,00"},
        {-0.00004, 4, 0, "0.0000"}, {-0.006, 2, 0, "-0.01"}, {1.005, 2, 0, "1.00"}, {99.5, 0, 0, "100"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(geltable::Pattern(c.v, c.decimals, c.format), QString::fromLatin1(c.text)) << c.v;

    using namespace modGel;
    iGelNum = 2;
    cSegName[1] = QStringLiteral("A");
    cSegName[2] = QStringLiteral("B");
    sSegYPosition[1] = 22.5f;
    sSegYPosition[2] = -0.3f;
    sSegSize[1] = 6.5;
    sSegAveragePixel[2] = -0.001f;
    for (int k = 1; k <= geltable::kResults; ++k)
        geltable::Switch(k) = 0;
    modSettingsGel::iGelColumnYPosition = 1;
    modSettingsGel::iGelColumnSegSize = 1;
    modSettingsGel::iGelColumnAveragePixel = 1;
    EXPECT_EQ(saveResults("r.txt"),
              QByteArray("Segment\tY Position\tSegment Size\tAverage Pixel\nA\t23\t7\t0.00\nB\t0\t0\t0.00\n"));
}
