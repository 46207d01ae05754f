// Settings file reading and writing, and the start-up check of the application folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "app/formMain.h"
#include "common/AppFolder.h"
#include "common/FileSizeLimit.h"
#include "common/NotAFile.h"
#include "common/RecordLockHolder.h"
#include "common/SettingsDefaults.h"
#include "common/SettingsFile.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsWarning.h"
#include "common/modSettingsXY.h"
#include "support/UiTest.h"
#include "support/Unprivileged.h"

namespace {

// The expected messages part their paragraphs with carriage returns, not line feeds.
const QChar CR(13);

// The marker keeps a file that cannot be opened from passing as an empty one in a comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE needs a function returning void and leaves only this function, not the calling test.
// The file is closed on return, so the data is written out before a test loads it.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

// Puts end behind the last line too, so the number of line ends equals the number of lines; an
// empty list gives an empty file.
QByteArray joinLines(const QList<QByteArray>& lines, const char* end = "\n")
{
    QByteArray out;
    for (const auto& l : lines)
        out += l + end;
    return out;
}

// A complete file (count line c, block of c + 12 lines) in which every integer line holds
// 100000 + its line number and every reserved line a text of its own.
QList<QByteArray> fullFile(int count)
{
    // Length of the reserved block: 0 gives 12 lines, 3 gives 15, -12 and anything lower gives
    // none.
    const int b = count >= -12 ? count + 12 : 0;
    QList<QByteArray> l;
    auto reserved = [&](const QByteArray& tag) { l.append(tag); };
    auto value = [&] { l.append(QByteArray::number(100000 + l.size() + 1)); };
    for (int i = 1; i <= 12; ++i)
        reserved(i == 3 ? QByteArray() : i == 5 ? QByteArray("  spaced \t tab ") : "lead " + QByteArray::number(i));
    for (int i = 0; i < 6; ++i)
        value();
    // The bytes E9 and FF do not form valid UTF-8 here, so decoding and encoding the line as UTF-8
    // would change it.
    reserved("\xe9t\xe9 latin-1 \xff");
    l.append(QByteArray::number(count));
    for (int i = 1; i <= b; ++i)
        reserved(i == 2 ? QByteArray() : "block " + QByteArray::number(i));
    // The digitizer block of 25 lines starts at 21 + b, the graph's 9 at 46 + b, the gel's 46 at
    // 55 + b and the first 4 warnings at 101 + b. With the 5 lines added below the file has 109 +
    // b lines, 121 for a count of 0.
    for (int i = 0; i < 25 + 9 + 46 + 4; ++i)
        value();
    reserved("warn a");
    reserved("");
    reserved("warn c");
    value();
    value();
    return l;
}

QList<QByteArray> setAt(QList<QByteArray> lines, int lineNumber, const QByteArray& text)
{
    lines[lineNumber - 1] = text;
    return lines;
}

} // namespace

// Gives a test its own temporary folder, removed with the fixture, and in it a path where no file
// exists until the test writes one.
class SettingsFileTest : public UiTest {
protected:
    void SetUp() override
    {
        // Runs first, so nothing the base does to the globals can undo the product name set next,
        // which the messages of the folder check quote.
        UiTest::SetUp();
        modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Settings"));
    }

    // Overwrites path and loads it into the globals. A failed load marks the test as failed but
    // returns only from here, so the checks after the call still run.
    void loadLines(const QList<QByteArray>& lines, const char* end = "\n")
    {
        writeAll(path, joinLines(lines, end));
        ASSERT_TRUE(Settings::LoadRegData(path));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SettingsFileTest, RoundTripIsByteForByteAndFieldsLandInTheirGlobals)
{
    // Blocks of 12, 15 and 0 lines shift the fields behind them by different amounts, so a reader
    // with fixed line numbers would fail in at least two turns.
    for (int count : {0, 3, -12}) {
        SCOPED_TRACE(count);
        Settings::Reset();
        const int b = count + 12;
        auto lines = fullFile(count);
        // The load corrects window bounds, so these four lines hold bounds that it leaves alone;
        // otherwise the saved bytes could not equal the loaded ones. The top of 0 shows that a
        // single 0 is kept.
        lines = setAt(lines, 15, "10");      // left
        lines = setAt(lines, 16, "0");       // top
        lines = setAt(lines, 17, "1024");
        lines = setAt(lines, 18, "768");
        // The largest value that is read as itself; one more reads as 0, as the next test shows.
        lines = setAt(lines, 21 + b + 12, "2147483646");  // iXYSpeed
        lines = setAt(lines, 55 + b, "-40");              // iGelScanMode
        ASSERT_EQ(lines.size(), 109 + b);
        loadLines(lines);
        EXPECT_TRUE(script.log().empty());

        EXPECT_EQ(modSettingsGeneral::iStartupChoice, 100013);
        EXPECT_EQ(modSettingsGeneral::iWindowLeft, 10);
        EXPECT_EQ(modSettingsGeneral::iWindowTop, 0);
        EXPECT_EQ(modSettingsXY::iXYScanModeType, 100000 + 21 + b);
        EXPECT_EQ(modSettingsXY::iXYSpeed, 2147483646);
        EXPECT_EQ(modSettingsXY::iXYPointSize, 100000 + 45 + b);
        EXPECT_EQ(modSettingsGraph::iGraphLineHighlightColor, 100000 + 49 + b);
        EXPECT_EQ(modSettingsGraph::iGraphPointHighlightColor, 100000 + 54 + b);
        EXPECT_EQ(modSettingsGel::iGelScanMode, -40);
        EXPECT_EQ(modSettingsGel::iGelColumnPixelTotal, 100000 + 76 + b);
        EXPECT_EQ(modSettingsGel::iGelColumnAveragePixel, 100000 + 85 + b);
        EXPECT_EQ(modSettingsGel::iGelBoxColorHighlight, 100000 + 100 + b);
        EXPECT_EQ(modSettingsWarning::iWarningPerm4, 100000 + 104 + b);
        EXPECT_EQ(modSettingsWarning::iWarningPerm8, 100000 + 108 + b);
        EXPECT_EQ(modSettingsWarning::iWarningPerm9, 100000 + 109 + b);

        const QString out = dir.filePath(QStringLiteral("Written"));
        ASSERT_TRUE(Settings::SaveRegData(out));
        // Compares the reserved lines too. They land in none of the settings checked above, so the
        // load has to hold them for the save.
        EXPECT_EQ(readAll(out), joinLines(lines));
    }
}

TEST_F(SettingsFileTest, OddLinesReadAsZeroAndNeverStopTheLoad)
{
    struct Case { QByteArray text; int expected; };
    // Both ends of the int range read as 0 although they fit an int. Trailing letters spoil the
    // whole number, so "12abc" is not 12, while a fraction is accepted and "2.4" gives 2.
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 0}, {"2147483647", 0}, {"-2147483648", 0},
        {"99999999999999999999", 0}, {"-40", -40}, {"2147483646", 2147483646}, {"2.4", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Settings::Reset();
        loadLines(setAt(fullFile(0), 33, c.text));  // first line of the digitizer block
        EXPECT_EQ(modSettingsXY::iXYScanModeType, c.expected);
        EXPECT_EQ(modSettingsXY::iXYScanModeValue, 100034);
    }
    EXPECT_TRUE(script.log().empty());
}

TEST_F(SettingsFileTest, CrLfAndCrLineEndsReadLikeLf)
{
    const auto lines = setAt(fullFile(2), 17, "900");
    loadLines(lines);
    // The text is built from what was loaded and always has LF ends, so equal texts mean that the
    // other line ends gave the same settings and reserved lines.
    const QByteArray lf = Settings::SettingsFileText();
    for (const char* end : {"\r\n", "\r"}) {
        Settings::Reset();
        loadLines(lines, end);
        // For "\r" the second character is the terminating null, which selects the label CR.
        EXPECT_EQ(Settings::SettingsFileText(), lf) << (end[1] ? "CRLF" : "CR");
    }
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 900);
    // A count of 2 makes a block of 14 lines, so the last line of the file is 109 + 14 = 123.
    EXPECT_EQ(modSettingsWarning::iWarningPerm9, 100000 + 123);
}

TEST_F(SettingsFileTest, MixedLineEndsCountOnceAndSavingIsStable)
{
    const auto lines = setAt(fullFile(2), 17, "900");
    loadLines(lines);
    const QByteArray lf = Settings::SettingsFileText();

    // Each line ends in the next of LF, CR and CR LF (a CR before an empty line ended by LF
    // would be one CR LF end).
    const char* const ends[] = {"\n", "\r", "\r\n"};
    QByteArray mixed;
    for (qsizetype i = 0; i < lines.size(); ++i)
        mixed += lines[i] + ends[i % 3];
    Settings::Reset();
    writeAll(path, mixed);
    ASSERT_TRUE(Settings::LoadRegData(path));
    EXPECT_EQ(Settings::SettingsFileText(), lf);
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 900);

    // A first line ending in CR CR LF is "note" and an empty line; the saved file reads
    // back to the same bytes however often it is saved.
    Settings::Reset();
    writeAll(path, "note\r\r\n" + joinLines(lines.mid(2)));
    ASSERT_TRUE(Settings::LoadRegData(path));
    ASSERT_TRUE(Settings::SaveRegData(path));
    const QByteArray once = readAll(path);
    EXPECT_EQ(once, joinLines(setAt(setAt(lines, 1, "note"), 2, "")));
    for (int run = 0; run < 2; ++run) {
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadRegData(path));
        ASSERT_TRUE(Settings::SaveRegData(path));
        EXPECT_EQ(readAll(path), once);
    }
    EXPECT_TRUE(script.log().empty());
}

TEST_F(SettingsFileTest, ShortFilesReadZerosAndWriteAnAlignedFile)
{
    // Cut after line 40 (inside the digitizer block), inside the reserved block, before the
    // count line, and an empty file.
    for (int keep : {40, 25, 19, 0}) {
        SCOPED_TRACE(keep);
        resetAllGlobals();
        const auto full = fullFile(0);
        loadLines(full.mid(0, keep));
        EXPECT_TRUE(script.log().empty());
        if (keep == 40) {
            EXPECT_EQ(modSettingsXY::iXYLineSide, 100040);  // the last line present
            EXPECT_EQ(modSettingsXY::iXYLineDirection, 0);
        }
        EXPECT_EQ(modSettingsGel::iGelScanMode, 0);
        EXPECT_EQ(modSettingsWarning::iWarningPerm9, 0);

        // What is written reads back line for line: settings changed now land in place.
        modSettingsXY::iXYScanModeType = 7;
        modSettingsGel::iGelBoxColorHighlight = 11;
        modSettingsWarning::iWarningPerm9 = 1;
        // The writing has to put out the missing lines as well, reserved ones included. If it left
        // some out, the 7, 11 and 1 just set would come back in other fields.
        const QByteArray written = Settings::SettingsFileText();
        writeAll(path, written);
        resetAllGlobals();
        ASSERT_TRUE(Settings::LoadRegData(path));
        EXPECT_EQ(modSettingsXY::iXYScanModeType, 7);
        EXPECT_EQ(modSettingsGel::iGelBoxColorHighlight, 11);
        EXPECT_EQ(modSettingsWarning::iWarningPerm9, 1);
        EXPECT_EQ(Settings::SettingsFileText(), written);
    }
}

TEST_F(SettingsFileTest, CountLineSizesTheReservedBlock)
{
    struct Case { QByteArray count; int block; };
    // The block has count + 12 lines but never fewer than 0: -11 gives 1, 4 gives 16 and -500
    // gives 0. Text that is no number counts as 0 and gives 12.
    const Case cases[] = {{"0", 12}, {"abc", 12}, {"", 12}, {"-12", 0}, {"-500", 0}, {"-11", 1}, {"4", 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count.toStdString());
        Settings::Reset();
        auto lines = fullFile(0);
        lines[19] = c.count;
        lines = lines.mid(0, 20) + QList<QByteArray>(c.block, "r") + lines.mid(32);
        loadLines(lines);
        EXPECT_EQ(Settings::held.block.size(), c.block);
        EXPECT_EQ(modSettingsXY::iXYScanModeType, 100033);  // first value after the block
        // The count line has to come back as it stood, "abc" and "-500" included, not as the
        // number it was read as.
        EXPECT_EQ(Settings::SettingsFileText(), joinLines(lines));
    }
}

TEST_F(SettingsFileTest, OversizedCountTakesWhatIsThereAndWritesAMatchingCount)
{
    auto lines = fullFile(0);
    lines[19] = "1000000000";
    loadLines(lines);  // must not try to read a billion lines
    // All 101 lines behind the count line go into the block. Nothing is left for the settings,
    // which is why the first one below reads 0.
    EXPECT_EQ(Settings::held.block.size(), 121 - 20);
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 0);
    modSettingsXY::iXYScanModeType = 3;
    const QByteArray written = Settings::SettingsFileText();
    const auto out = written.split('\n');
    // The written count fits the 101 lines really held: 101 - 12 = 89. With the old count the next
    // load would swallow the settings behind the block again and lose the 3.
    EXPECT_EQ(out[19], QByteArray::number(101 - 12));
    writeAll(path, written);
    resetAllGlobals();
    ASSERT_TRUE(Settings::LoadRegData(path));
    EXPECT_EQ(modSettingsXY::iXYScanModeType, 3);
    EXPECT_EQ(Settings::SettingsFileText(), written);
}

TEST_F(SettingsFileTest, StoredBoundsAreCorrected)
{
    struct Case { int in[4]; int out[4]; };
    // Four zeros stand for no bounds at all and give 125, 125, 800, 600, whereas a left and top of
    // 0 beside a real size are kept. In the third row -5 and -1 rise to 0, and 640 by 599 grows to
    // 800 by 600.
    const Case cases[] = {
        {{0, 0, 0, 0}, {125, 125, 800, 600}},
        {{0, 0, 1024, 768}, {0, 0, 1024, 768}},
        {{-5, -1, 640, 599}, {0, 0, 800, 600}},
        {{300, 200, 900, 700}, {300, 200, 900, 700}},
    };
    for (const auto& c : cases) {
        auto lines = fullFile(0);
        for (int i = 0; i < 4; ++i)
            lines[14 + i] = QByteArray::number(c.in[i]);
        Settings::Reset();
        loadLines(lines);
        using namespace modSettingsGeneral;
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<int>{iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight}),
                  (std::vector<int>(c.out, c.out + 4)));
    }
}

TEST_F(SettingsFileTest, WindowPlacementRunsAfterTheCorrection)
{
    writeAll(path, joinLines(fullFile(0).mid(0, 13) + QList<QByteArray>{"7"}));
    // Starting at -1 shows a callback that was not called.
    int seenState = -1, seenWidth = -1;
    EXPECT_TRUE(Settings::LoadRegData(path, [&] {
        seenState = modSettingsGeneral::iWindowState;
        seenWidth = modSettingsGeneral::iWindowWidth;
    }));
    EXPECT_EQ(seenState, 7);
    EXPECT_EQ(seenWidth, 800);
    ASSERT_TRUE(Settings::SaveRegData(path));
    EXPECT_EQ(readAll(path).split('\n')[13], "7");
}

TEST_F(SettingsFileTest, NoWritingAfterAnEarlyQuitOrAFailedLoad)
{
    const QByteArray original = joinLines(fullFile(0));
    writeAll(path, original);

    // The folder check has already stopped the program.
    formMain::iMainExit = 1;
    // With iMainExit set, both calls return false without a message and leave the file as it is. A
    // save now would write globals that were never loaded over the user's settings.
    EXPECT_FALSE(Settings::LoadRegData(path));
    EXPECT_FALSE(Settings::SaveRegData(path));
    EXPECT_EQ(readAll(path), original);
    EXPECT_TRUE(script.log().empty());

    // The placement fails after a good read: general error, quit, still nothing written.
    formMain::iMainExit = 0;
    // Answers are queued ahead because the message appears inside the call. 4 answers Retry, yet
    // the load is not tried again and iMainExit becomes 1.
    script.answer(4, QStringLiteral("formMain: LoadRegData"));
    // The exception must not leave LoadRegData, which turns it into the message and a return of
    // false.
    EXPECT_FALSE(Settings::LoadRegData(path, [] { throw std::runtime_error("no screen"); }));
    EXPECT_EQ(formMain::iMainExit, 1);
    EXPECT_FALSE(Settings::SaveRegData(path));
    EXPECT_EQ(readAll(path), original);

    // A missing file: the general error with Retry and Cancel, whatever the answer the program quits.
    resetAllGlobals();
    const QString missing = dir.filePath(QStringLiteral("gone"));
    script.answer(4, QStringLiteral("formMain: LoadRegData"));
    EXPECT_FALSE(Settings::LoadRegData(missing));
    EXPECT_EQ(formMain::iMainExit, 1);
    // One message from the failed placement and one from the missing file: resetAllGlobals() does
    // not clear the script's record.
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages().back().code, 21);
    EXPECT_FALSE(Settings::SaveRegData(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A settings file that is no file is refused at once through the reading's failure path, in
// bounded memory, and nothing is ever written to it; a link to a file is read and written through.
TEST_F(SettingsFileTest, NoRegularFileIsRefusedAtOnceAndNeverWritten)
{
    const QByteArray good = joinLines(fullFile(0));
    for (const notafile::Case& c : notafile::Cases()) {
        SCOPED_TRACE(c.name);
        resetAllGlobals();
        Settings::Reset();
        // A name of its own for each kind, so that what one turn made is not in the way of the
        // next.
        const QString at = dir.filePath(QStringLiteral("Settings-%1").arg(int(c.kind)));
        ASSERT_TRUE(notafile::Make(c.kind, at, good));
        const notafile::Shape before = notafile::ShapeOf(at);
        // The script keeps its messages over all turns, so new ones are counted from here.
        const size_t shown = script.messages().size();
        if (c.refused)
            script.answer(4, QStringLiteral("formMain: LoadRegData"));
        bool loaded = false;
        long growthKB = 0;
        {
            // The growth has to be asked for while run still exists, so the results leave the
            // block through variables declared before it.
            notafile::BoundedRun run(std::string("reading ") + c.name, at);
            loaded = Settings::LoadRegData(at);
            growthKB = run.PeakGrowthKB();
        }
        EXPECT_LT(growthKB, notafile::kMaxGrowthKB);
        EXPECT_EQ(loaded, !c.refused);
        EXPECT_EQ(script.messages().size(), shown + (c.refused ? 1 : 0));
        EXPECT_EQ(formMain::iMainExit, c.refused ? 1 : 0);
        // After a refused load iMainExit is 1, which stops the save without a second message; for
        // an accepted link the save is carried out.
        EXPECT_EQ(Settings::SaveRegData(at), !c.refused);
        EXPECT_EQ(script.messages().size(), shown + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(notafile::ShapeOf(at), before);
        } else {
            EXPECT_EQ(modSettingsGeneral::iStartupChoice, 100013);
            // Written through the link, which stays a link.
            EXPECT_EQ(notafile::ShapeOf(at).link, before.link);
            EXPECT_EQ(readAll(at), Settings::SettingsFileText());
        }
    }
}

// Swapped for a FIFO or a device after the reading, the settings file is not replaced, not
// written into, and the failure is reported as a failed save.
TEST_F(SettingsFileTest, SavingOverAFifoOrDeviceWritesNothingAndSaysSo)
{
    // A good load first leaves iMainExit at 0, so the saves below are really tried and fail
    // because of their target, not because the program is quitting.
    loadLines(fullFile(0));
    for (const notafile::Case& c : notafile::Cases()) {
        if (c.kind != notafile::Kind::Fifo && c.kind != notafile::Kind::LinkToZero)
            continue;
        SCOPED_TRACE(c.name);
        const QString at = dir.filePath(QStringLiteral("Swapped-%1").arg(int(c.kind)));
        ASSERT_TRUE(notafile::Make(c.kind, at, {}));
        const notafile::Shape before = notafile::ShapeOf(at);
        const size_t shown = script.messages().size();
        script.answer(1, QStringLiteral("formMain: SaveRegData"));
        {
            // Opening a FIFO for writing normally waits for a reader. There is none here, so a
            // save that opened it in the plain way would hang at this point.
            notafile::BoundedRun run(std::string("saving over ") + c.name, at);
            EXPECT_FALSE(Settings::SaveRegData(at));
        }
        ASSERT_EQ(script.messages().size(), shown + 1);
        EXPECT_TRUE(script.messages().back().text.startsWith(QStringLiteral("Unable to Save Program Settings!")));
        EXPECT_EQ(notafile::ShapeOf(at), before);
    }
}

TEST_F(SettingsFileTest, FailedWriteIsReportedOnceAndLeavesNoFile)
{
    loadLines(fullFile(0));
    // The folder is missing, so neither the file nor a temporary one beside it can be made.
    const QString bad = dir.filePath(QStringLiteral("no-such-folder/Settings"));
    script.answer(1, QStringLiteral("formMain: SaveRegData"));
    EXPECT_FALSE(Settings::SaveRegData(bad));
    ASSERT_EQ(script.messages().size(), 1u);
    const auto m = script.messages()[0];
    EXPECT_EQ(m.code, 48);
    EXPECT_EQ(m.title, QStringLiteral("formMain: SaveRegData"));
    EXPECT_EQ(m.text, QStringLiteral("Unable to Save Program Settings!") + CR + CR
                          + QStringLiteral("Contact Customer Support for further assistance:") + CR + CR
                          + modGlobalMethods::ContactBlock());
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Unable")));
    EXPECT_EQ(modGeneral::iMessageButton, 1);
    EXPECT_FALSE(QFileInfo::exists(bad));

    formMain::iMainExit = 1;  // quitting already: silent
    EXPECT_FALSE(Settings::SaveRegData(bad));
    EXPECT_EQ(script.messages().size(), 1u);
}

TEST_F(SettingsFileTest, FullDiskKeepsThePreviousFileAndSaysSo)
{
    loadLines(fullFile(0));
    const QByteArray before = readAll(path);
    // Makes the new text differ from the file; otherwise unchanged bytes would prove nothing.
    modSettingsGeneral::iWindowWidth = 1234;
    script.answer(1, QStringLiteral("formMain: SaveRegData"));
    bool saved = true;
    {
        // The limit has to end with this block, since the last save of the test needs room again.
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok);
        saved = Settings::SaveRegData(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(path), before);
    // Hidden files are listed too, so a partly written temporary file left in the folder would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Settings")});
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_TRUE(script.messages()[0].text.startsWith(QStringLiteral("Unable to Save Program Settings!")));
    // A failed save must not cost the setting in memory, or the next save would write an old
    // width.
    EXPECT_EQ(modSettingsGeneral::iWindowWidth, 1234);
    // With room again the next save goes through.
    EXPECT_TRUE(Settings::SaveRegData(path));
}

TEST_F(SettingsFileTest, ShippedDefaultFileStartsWithTheDefaultsAndStaysConsistent)
{
    const QString shipped = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Settings");
    // The shipped file is only read. Its copy in the temporary folder takes the saves, so the
    // source tree stays as it is.
    const QByteArray text = readAll(shipped);
    // 109 lines and a block of 12, the length of a file whose count is 0.
    ASSERT_EQ(text.count('\n'), 121);
    writeAll(path, text);
    ASSERT_TRUE(Settings::LoadRegData(path));
    // Has to follow the load, as in the program's use of both: the pass fills what was read as 0
    // and keeps the rest.
    Settings::SetDefaultValues();
    EXPECT_TRUE(script.log().empty());
    EXPECT_EQ(Settings::held.block.size(), 12);
    EXPECT_EQ(modSettingsGeneral::iWindowLeft, 125);
    EXPECT_EQ(modSettingsGeneral::iWindowHeight, 600);
    EXPECT_EQ(modSettingsGeneral::iStartupChoice, 0);
    EXPECT_EQ(modSettingsXY::iXYSpeed, 2);
    EXPECT_EQ(modSettingsGel::iGelDistanceUnit, 1);
    for (int column : {modSettingsGel::iGelColumnPixelTotal, modSettingsGel::iGelColumnPixelTotalPct,
                       modSettingsGel::iGelColumnSegSize, modSettingsGel::iGelColumnSegSizePct,
                       modSettingsGel::iGelColumnYPosition, modSettingsGel::iGelColumnRelMobility,
                       modSettingsGel::iGelColumnMolWeight, modSettingsGel::iGelColumnConcentration,
                       modSettingsGel::iGelColumnMaximumPixel, modSettingsGel::iGelColumnAveragePixel})
        EXPECT_EQ(column, 1);
    EXPECT_EQ(modSettingsWarning::iWarningPerm1, 0);

    // Written after the defaults pass, the file reads back to the same settings and bytes.
    ASSERT_TRUE(Settings::SaveRegData(path));
    const QByteArray first = readAll(path);
    EXPECT_EQ(first.count('\n'), 121);
    resetAllGlobals();
    ASSERT_TRUE(Settings::LoadRegData(path));
    // Checked ahead of the second pass, so this 2 has to come from the saved file and not from the
    // defaults.
    EXPECT_EQ(modSettingsXY::iXYSpeed, 2);
    Settings::SetDefaultValues();
    ASSERT_TRUE(Settings::SaveRegData(path));
    EXPECT_EQ(readAll(path), first);
}

// ---------------------------------------------------------------- application folder

class AppFolderTest : public SettingsFileTest {
protected:
    // Makes folder/"Application Data"/"Settings" (or only the data folder).
    QString makeAppFolder(const QString& name, bool withSettings = true)
    {
        // mkpath() also succeeds for a folder that exists, so calling this again with the same
        // name puts back whatever a test has removed.
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder + QStringLiteral("/Application Data"));
        if (withSettings)
            writeAll(folder + QStringLiteral("/Application Data/Settings"), joinLines(fullFile(0)));
        return folder;
    }

    // Points the search at folders inside the temporary one, so the result does not depend on what
    // is installed on the computer. The Applications folder is created but left empty, and
    // isWritable stays as Roots sets it.
    AppFolder::Roots roots(const QString& appDir)
    {
        AppFolder::Roots r;
        r.applicationDir = appDir;
        r.applicationsFolder = dir.filePath(QStringLiteral("Applications"));
        // Names the folder looked for inside applicationsFolder, which is why the next test
        // installs into "Applications/zidezoz".
        r.executableName = QStringLiteral("zidezoz");
        QDir().mkpath(r.applicationsFolder);
        return r;
    }

    // Messages show paths with the platform's separators, while Qt's own paths use slashes.
    static QString native(const QString& p) { return QDir::toNativeSeparators(p); }
};

TEST_F(AppFolderTest, FindsTheFolderBesideTheProgramThenInTheApplicationsFolder)
{
    const QString beside = makeAppFolder(QStringLiteral("bin"));
    AppFolder::TestRegFile(roots(beside));
    EXPECT_TRUE(script.log().empty());
    EXPECT_EQ(formMain::iMainExit, 0);
    using namespace modSettingsGeneralOperating;
    EXPECT_EQ(ApplicationFolderItemMain, beside);
    EXPECT_EQ(ApplicationFolderItemData, beside + QStringLiteral("/Application Data"));
    EXPECT_EQ(ApplicationFolderItemSettings, beside + QStringLiteral("/Application Data/Settings"));

    // Nothing usable beside the program ("Settings" missing counts as not found there).
    ApplicationFolderItemMain.clear();
    // With ApplicationFolderItemMain empty the next call searches anew; had it kept the first
    // folder, that one would just be checked again.
    const QString bare = makeAppFolder(QStringLiteral("bare"), false);
    const QString installed = makeAppFolder(QStringLiteral("Applications/zidezoz"));
    AppFolder::TestRegFile(roots(bare));
    EXPECT_TRUE(script.log().empty());
    EXPECT_EQ(ApplicationFolderItemMain, installed);
    EXPECT_EQ(formMain::iMainExit, 0);
}

TEST_F(AppFolderTest, AsksForTheFolderUntilOneHoldsTheSettings)
{
    const QString bare = makeAppFolder(QStringLiteral("bare"), false);
    const QString chosen = makeAppFolder(QStringLiteral("chosen"));
    // Three rounds of a message and a folder dialog: a folder without the settings, one that does
    // not exist, and a good one. Answers are used in the order queued.
    script.answer(1, QStringLiteral("Application Folder")).folder(bare);
    script.answer(1, QStringLiteral("Application Folder")).folder(dir.filePath(QStringLiteral("nothing")));
    script.answer(1, QStringLiteral("Application Folder")).folder(chosen);
    AppFolder::TestRegFile(roots(bare));
    // Nothing pending and three messages: the asking went on after both unusable folders and
    // stopped at the first good one.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.messages().size(), 3u);
    EXPECT_EQ(modSettingsGeneralOperating::ApplicationFolderItemSettings,
              chosen + QStringLiteral("/Application Data/Settings"));
    EXPECT_EQ(formMain::iMainExit, 0);

    const auto m = script.messages()[0];
    EXPECT_EQ(m.code, 17);
    EXPECT_EQ(m.text,
              QStringLiteral("Unable to locate the ZIDEZOZ Application Folder (and Application Data Folder and "
                             "Settings File) associated with this progem.")
                  + CR + CR + QStringLiteral("Please find and select the ZIDEZOZ Application Folder.") + CR + CR
                  + QStringLiteral("Note: The ZIDEZOZ Application Folder should be located in the main "
                                   "Applications folder for this Macintosh."));
}

TEST_F(AppFolderTest, GivingUpEndsTheProgramWithoutAnotherMessage)
{
    const QString bare = makeAppFolder(QStringLiteral("bare"), false);
    // Cancel at the message, and OK followed by a cancelled folder dialog.
    for (bool viaDialog : {false, true}) {
        SCOPED_TRACE(viaDialog);
        // The turn before left iMainExit at 1. It has to be 0 again for the check to be a fresh
        // one.
        resetAllGlobals();
        const size_t shown = script.messages().size();
        if (viaDialog)
            script.answer(1, QStringLiteral("Application Folder")).folder(QString());
        else
            script.answer(2, QStringLiteral("Application Folder"));
        AppFolder::TestRegFile(roots(bare));
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(script.messages().size(), shown + 1);
        EXPECT_EQ(formMain::iMainExit, 1);
        // An abandoned search must leave no path behind that later code could take for a found
        // folder.
        EXPECT_TRUE(modSettingsGeneralOperating::ApplicationFolderItemMain.isEmpty());
    }
}

TEST_F(AppFolderTest, ChecksStopAtTheFirstFailureWithItsMessage)
{
    const QString app = makeAppFolder(QStringLiteral("app"));
    const QString data = app + QStringLiteral("/Application Data");
    const QString settings = data + QStringLiteral("/Settings");
    const QString contact = modGlobalMethods::ContactBlock();
    const QString reinstall =
        QStringLiteral("Please re-install the ZIDEZOZ software, or Contact us for further assistance.");
    struct Case {
        const char* name;
        // Takes the roots by reference because the last case may exchange their isWritable; the
        // other two change the disk only.
        std::function<void(AppFolder::Roots&)> breakIt;
        QString title;
        QString text;
    };
    // Listed in the order of the checks. Removing the data folder takes the settings file with it,
    // yet the folder's message alone is expected, as the first failure ends the check.
    const Case cases[] = {
        {"no data folder", [&](AppFolder::Roots&) { QDir(data).removeRecursively(); },
         QStringLiteral("Application Data Folder"),
         QStringLiteral("The Application Data Folder not found...") + CR + CR + QStringLiteral("Path: ") + native(data)
             + CR + CR + reinstall + CR + CR + contact},
        {"no settings file", [&](AppFolder::Roots&) { QFile::remove(settings); },
         QStringLiteral("Settings File"),
         QStringLiteral("The Settings File in the Application Data Folder not found...") + CR + CR
             + QStringLiteral("Path: ") + native(settings) + CR + CR + reinstall + CR + CR + contact},
        {"read-only settings file",
         [&](AppFolder::Roots& r) {
             // The right is taken from the file, but the expected message names the data folder
             // and shows its path.
             QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
             if (QFileInfo(settings).isWritable())  // root writes anyway: stand in for the file system
                 r.isWritable = [](const QString&) { return false; };
         },
         QStringLiteral("Application Data Folder | Write Privileges"),
         QStringLiteral("The current user does not have write privileges for the ZIDEZOZ Application Data Folder.")
             + CR + CR + QStringLiteral("Path: ") + native(data) + CR + CR
             + QStringLiteral("Please exit this software and adjust the Sharing & Permissions property of the "
                              "ZIDEZOZ Application Data Folder, or log on to this computer with full write "
                              "privileges to run the ZIDEZOZ software.")
             + CR + CR + QStringLiteral("Contact Customer Support for further assistance:") + CR + CR + contact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetAllGlobals();
        // Set again after the reset because the messages quote the product name.
        modProductVariables::cProductName = QStringLiteral("ZIDEZOZ");
        // Puts back the folder and file the turn before removed, and the next line their rights,
        // so a case breaks one thing in an otherwise good folder.
        makeAppFolder(QStringLiteral("app"));
        QFile::setPermissions(settings, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto r = roots(app);
        AppFolder::TestRegFile(r);  // first call: search
        ASSERT_EQ(formMain::iMainExit, 0);

        // A later call finds the folder set and only checks, even with nothing left to find.
        c.breakIt(r);
        r.applicationDir.clear();
        const size_t shown = script.messages().size();
        script.answer(1, c.title);
        AppFolder::TestRegFile(r);
        // Counts the new message before using it: the ASSERT keeps back() from being called on an
        // empty list.
        ASSERT_EQ(script.messages().size(), shown + 1);
        const auto m = script.messages().back();
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.code, 48);
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(modGeneral::cMessage, c.text);
        EXPECT_EQ(modGeneral::iMessageButton, 1);
        EXPECT_EQ(formMain::iMainExit, 1);
    }
}

TEST_F(AppFolderTest, LoadAndSaveThroughTheFoundFile)
{
    const QString app = makeAppFolder(QStringLiteral("app"));
    AppFolder::TestRegFile(roots(app));
    const QString file = modSettingsGeneralOperating::ApplicationFolderItemSettings;
    const QByteArray before = readAll(file);
    ASSERT_TRUE(Settings::LoadRegData(file));
    modSettingsXY::iXYScanModeType = 2147483646;
    ASSERT_TRUE(Settings::SaveRegData(file));
    EXPECT_EQ(readAll(file).split('\n')[32], "2147483646");
    // The six digits of 100033 give way to the ten of 2147483646, so the file has to grow by
    // exactly 4 bytes; another size would mean that some other line changed.
    EXPECT_EQ(readAll(file).size(), before.size() - 6 + 10);
}

TEST_F(AppFolderTest, AnErrorInsideTheCheckEndsTheProgramAndIsSilentWhenAlreadyQuitting)
{
    auto r = roots(makeAppFolder(QStringLiteral("app")));
    // Fails in the middle of the check, after the folder has been found, so TestRegFile has to
    // catch the exception itself.
    r.isWritable = [](const QString&) -> bool { throw std::runtime_error("platform"); };

    script.answer(4, QStringLiteral("formMain: TestRegFile"));  // Retry still ends the program
    AppFolder::TestRegFile(r);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].code, 21);
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formMain: TestRegFile"));
    EXPECT_EQ(formMain::iMainExit, 1);

    // iMainExit is still 1 from the first call. No answer is queued, and the message count has to
    // stay at 1.
    AppFolder::TestRegFile(r);
    EXPECT_EQ(script.messages().size(), 1u);
}

// A shared installation: one copy quits again and again, saving the settings where they stand,
// while another starts, reading them: every start reads one whole settings file.
TEST_F(SettingsFileTest, ACopyStartingWhileAnotherQuitsReadsOneWholeFile)
{
    const QString folder = dir.filePath(QStringLiteral("shared")), shared = folder + QStringLiteral("/Settings");
    ASSERT_TRUE(QDir().mkdir(folder));
    // A long reserved block, so that a save takes a while.
    loadLines(fullFile(3000));
    // The quitting copy has its window elsewhere and has used its folders or not: two texts that
    // differ at both ends and in length.
    auto useFolders = [](bool used) {
        using namespace modSettingsGeneral;
        iWindowLeft = used ? 111 : 222;
        for (QString* f : {&cFolderImages, &cFolderDataFiles, &cFolderAxisSetups, &cFolderGelFiles})
            *f = used ? QStringLiteral("/home/someone/gel pictures/2024/march") : QString();
    };
    useFolders(true);
    // Both texts are taken before the child starts, because this process compares its reads with
    // them.
    const QByteArray withFolders = Settings::SettingsFileText();
    useFolders(false);
    const QByteArray without = Settings::SettingsFileText();
    // The file starts with one of the two known texts, so a read ahead of the first save is
    // already a valid one.
    ASSERT_TRUE(unprivileged::MakeSharedFile(shared, withFolders));
    // The folder takes no new file while this lives, so a save cannot replace the file and has to
    // write it in place, the case in which a reader could meet half a text.
    unprivileged::LockedFolder locked(folder, dir.path());
    ASSERT_TRUE(locked.ok);

    constexpr int kQuits = 1000;
    // The child works on its own copy of the globals, so its useFolders() does not disturb what
    // this process reads into them. Its exit status is the only thing it reports.
    const pid_t quitting = unprivileged::Start([&] {
        for (int i = 0; i < kQuits; ++i) {
            // Turn 0 saves the text without folders over the one with them, and from then on the
            // two alternate, so successive saves differ in content and length.
            useFolders(i % 2 != 0);
            if (!Settings::SaveRegData(shared))
                return 1;
        }
        return 0;
    });
    ASSERT_GT(quitting, 0);
    int reads = 0, mixed = 0, status = 0;
    // WNOHANG gives 0 while the child runs, so reading goes on until its last save is done; the
    // call that ends the loop also fills in status.
    while (waitpid(quitting, &status, WNOHANG) == 0) {
        ++reads;
        try {
            Settings::ReadSettingsFile(shared);
            const QByteArray got = Settings::SettingsFileText();
            // Whole texts are compared, so a settings file made of parts of both counts as mixed,
            // as does a read that throws.
            mixed += got != withFolders && got != without;
        } catch (const std::exception&) {
            ++mixed;
        }
    }
    ASSERT_TRUE(WIFEXITED(status));
    // Told apart from exit status 1, so a computer where rights cannot be given up is not reported
    // as a failed save.
    ASSERT_NE(WEXITSTATUS(status), unprivileged::kCannotRun) << "the child could not give up its rights";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a save failed";
    // Without a single read the 0 mixed ones below would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
}

// A settings file that another program holds a record lock on (a backup or a file server, for
// reading or for writing) is read at start as any other, at once.
TEST_F(SettingsFileTest, AStartReadsASettingsFileAnotherProgramHoldsAtOnce)
{
    writeAll(path, joinLines(fullFile(0)));
    for (const RecordLockKind& kind : kRecordLocks) {
        SCOPED_TRACE(kind.what);
        resetAllGlobals();
        Settings::Reset();
        // Lives to the end of the turn, so the lock is held during the whole load.
        RecordLockHolder holder(path, kind.type);
        // Without a lock in place the load would be quick anyway and the test would pass for
        // nothing.
        ASSERT_TRUE(holder.ok);
        bool loaded = false;
        const double ms = MsTaken([&] { loaded = Settings::LoadRegData(path); });
        EXPECT_TRUE(loaded);
        // The time is checked besides the result, as a load that waited for the lock and then
        // succeeded would still hold up the start.
        EXPECT_LT(ms, kAtOnceMs);
        EXPECT_EQ(modSettingsGeneral::iStartupChoice, 100013);
        EXPECT_EQ(formMain::iMainExit, 0);
        EXPECT_TRUE(script.log().empty());
    }
}
