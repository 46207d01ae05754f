// The gel files end to end: the results file in each layout and number format, the
// density profile, box positions and intensity calibration written and read back, the
// files refused with the gel left as it was, and clearing the gel results.
#include <QDir>
#include <QTimer>
#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

#include "common/modGel.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/GelResultsTable.h"
#include "SavePageFixture.h"
#include "Streams.h"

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
