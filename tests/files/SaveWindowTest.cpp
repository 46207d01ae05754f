// The save window's (x,y) pages end to end: files written and read back, refusals that
// leave the data alone, failed writes, the view, copy and paste pages, axis setups.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "files/AxisSetupFile.h"
#include "files/formSave.h"
#include "SavePageFixture.h"
#include "Streams.h"
#include "common/RecordLockHolder.h"
#include "support/Unprivileged.h"

namespace {

// Rows count from 0 while the number in column 0 counts from 1. With decimal commas and the points
// (1.5, 2) and (3, -4.25), row 1 gives "2", "3", "-4,25".
QStringList rowText(const XYListModel* m, int row)
{
    return {m->cell(row, 0), m->cell(row, 1), m->cell(row, 2)};
}

// Tests use `script` to queue the replies a page will ask for, run the page, then check files and
// globals. Many end by expecting `pending()` to be 0, so a queued reply that no page took fails
// the test.
class SaveWindowTest : public SavePageTest {
protected:
    // Fixes the page group to "XY" for the whole fixture. `steps` takes no window and serves to
    // queue script replies; `act` receives the save window for clicks and checks. Both may be left
    // out, as a save that needs no clicks passes only `steps`.
    void runPage(const char* page, const std::function<void()>& steps = {},
                 const std::function<void(formSave*)>& act = {})
    {
        SavePageTest::runPage(page, "XY", steps, act);
    }
    // The data arrays are used from index 1, so the count is raised before each store and doubles
    // as the index: three points land in slots 1 to 3. Slots beyond the new count keep whatever
    // they held, so checks must look at `iXYNum` as well as at values.
    static void setData(std::initializer_list<std::pair<float, float>> pts)
    {
        modXY::iXYNum = 0;
        for (const auto& [x, y] : pts) {
            ++modXY::iXYNum;
            modXY::sXTT[modXY::iXYNum] = x;
            modXY::sYTT[modXY::iXYNum] = y;
        }
    }
    // Leaves just enough gel state to tell two outcomes apart: a load that succeeds sets `iGelNum`
    // to 0, a refused one leaves it at 2.
    static void setGel()
    {
        modGel::iGelNum = 2;
        modGel::cSegName[1] = QStringLiteral("Lane 1");
    }
};

} // namespace

TEST_F(SaveWindowTest, EachLayoutIsWrittenAndLoadedBackInBothNumberFormats)
{
    // Format 0 writes a decimal point, format 1 a decimal comma. In the CSV layout the comma is
    // then taken, so fields are parted by a semicolon; the tab layouts keep their tab.
    for (int format : {0, 1}) {
        struct Case { const char* name; QByteArray expected; };
        // The values test float text at its edges: 1e20 needs an exponent and 1/3 needs eight
        // digits, 0.33333334, to read back as the same float. That is why the checks after loading
        // can compare exactly. The upper-case extension in b.CSV must still select the CSV layout.
        const Case cases[] = {
            {"a.txt", format ? "1,5\t-2\n1e+20\t0,33333334\n3\t4\n" : "1.5\t-2\n1e+20\t0.33333334\n3\t4\n"},
            {"b.CSV", format ? "1,5;-2\n1e+20;0,33333334\n3;4\n" : "1.5,-2\n1e+20,0.33333334\n3,4\n"},
            {"c.dat", format ? "1,5\t-2\n1e+20\t0,33333334\n3\t4\n" : "1.5\t-2\n1e+20\t0.33333334\n3\t4\n"},
        };
        for (const Case& c : cases) {
            // Each case starts from reset globals, since the load at the end of the previous one
            // changed them. The number format is set after the reset so that the reset cannot undo
            // it.
            resetAllGlobals();
            modGeneral::iNumberFormat = format;
            setData({{1.5f, -2.0f}, {1e20f, 1.0f / 3.0f}, {3, 4}});
            modGeneral::bSavePrompt = true;
            runPage("SaveXY", [&] { script.saveFile(path(c.name)); });
            EXPECT_EQ(contents(path(c.name)), c.expected) << c.name;
            EXPECT_FALSE(modGeneral::bSavePrompt);

            // Plants state that belongs to the previous data set: gel results, the polar flag and
            // an old point count. A successful load has to clear all three, or they would be
            // applied to points they do not describe.
            setGel();
            modGeneral::sPolarVar[7] = 1;
            modXY::iXYNumOld = 7;
            setData({{9, 9}});
            runPage("LoadXY", [&] { script.openFile(path(c.name)); });
            ASSERT_EQ(modXY::iXYNum, 3) << c.name;
            EXPECT_EQ(modXY::sXTT[2], 1e20f);
            EXPECT_EQ(modXY::sYTT[2], 1.0f / 3.0f);
            EXPECT_EQ(modXY::sYTT[1], -2.0f);
            // Three points fill slots 1 to 3, so slot 4 is the first one past the data and must
            // read as zero.
            EXPECT_EQ(modXY::sXTT[4], 0.0f);
            EXPECT_EQ(modGel::iGelNum, 0);
            EXPECT_EQ(modGeneral::sPolarVar[7], 0.0f);
            EXPECT_EQ(modXY::iXYNumOld, 0);
        }
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(SaveWindowTest, JcampPanelWritesItsHeaderAndCancelKeepsTheOldFile)
{
    // Decimal commas are switched on deliberately: the JCAMP lines expected below still read
    // "2.5", because there the comma separates x from y.
    modGeneral::iNumberFormat = 1;
    setData({{1, 5}, {2.5f, 7}, {3, -1}});
    modGeneral::bSavePrompt = true;
    write(path("d.jdx"), "old");

    runPage("SaveXY", [&] { script.saveFile(path("d.jdx")); }, [](formSave* f) {
        EXPECT_TRUE(f->PanelJCAMP()->isVisible());
        EXPECT_EQ(f->LabelJCAMP(12)->text(), QStringLiteral("##NPOINTS= 3"));
        f->ButtonJCAMPCancel()->click();
    });
    EXPECT_EQ(contents(path("d.jdx")), QByteArray("old"));
    EXPECT_TRUE(modGeneral::bSavePrompt);

    // The same path is saved again after the cancel, this time with OK, which shows that
    // cancelling left the points and the page usable.
    runPage("SaveXY", [&] { script.saveFile(path("d.jdx")); }, [](formSave* f) {
        f->TextBoxJCAMP(1)->setText(QStringLiteral("Run 1"));
        f->TextBoxJCAMP(5)->setText(QStringLiteral("s"));
        f->ButtonJCAMPOK()->click();
    });
    const QList<QByteArray> lines = contents(path("d.jdx")).split('\n');
    // Sixteen header lines, two data lines (two points to a line, so three points need two), the
    // ##END= line, and the piece that split leaves after the final newline: 20 in all.
    ASSERT_EQ(lines.size(), 16 + 2 + 1 + 1);
    EXPECT_EQ(lines[0], QByteArray("##TITLE= Run 1"));
    // A header box left empty still produces its line, with nothing after the label.
    EXPECT_EQ(lines[2], QByteArray("##DATA TYPE= "));
    EXPECT_EQ(lines[5], QByteArray("##XUNITS= s"));
    // LASTX is the x of the last point, while MAXY and MINY are the extremes over the y values 5,
    // 7 and -1.
    EXPECT_EQ(lines[10], QByteArray("##LASTX= 3"));
    EXPECT_EQ(lines[13], QByteArray("##MAXY= 7"));
    EXPECT_EQ(lines[14], QByteArray("##MINY= -1"));
    EXPECT_EQ(lines[16], QByteArray("1, 5; 2.5, 7"));
    EXPECT_EQ(lines[17], QByteArray("3, -1"));
    EXPECT_EQ(lines[18], QByteArray("##END="));
    EXPECT_FALSE(modGeneral::bSavePrompt);
}

TEST_F(SaveWindowTest, PolarDataAreWrittenAsRadiusAndAngle)
{
    modGeneral::sPolarVar[7] = 1;
    modSettingsXY::iXYAngleUnits = 1;
    // With the polar flag set and angle unit 1, angles come out in degrees: (0, 5) has radius 5 at
    // 90, and (-1, 0) has radius 1 at 180. Point (-1, 0) also shows that the quadrant is
    // respected, since y / x alone would give 0.
    setData({{0, 5}, {-1, 0}});
    runPage("SaveXY", [&] { script.saveFile(path("p.txt")); });
    EXPECT_EQ(contents(path("p.txt")), QByteArray("5\t90\n1\t180\n"));
    const auto& req = script.log()[1];
    // Character 216 is the slashed O, used as the angle's symbol in the titles and column headers
    // of polar data.
    EXPECT_EQ(req.text, QStringLiteral("Save (r, ") + QChar(216) + QStringLiteral(") Data"));
    EXPECT_EQ(modGeneral::sPolarVar[11], 1.0f);
    EXPECT_EQ(modGeneral::sPolarVar[12], 180.0f);
    EXPECT_EQ(modXY::sXTT[2], -1.0f);  // the data set keeps its (x, y)
}

TEST_F(SaveWindowTest, CancelledOrRefusedSavesWriteNothing)
{
    setData({{1, 2}});
    modGeneral::bSavePrompt = true;
    // An empty name is how the script plays a cancelled file dialog. No message is queued, as
    // cancelling is not an error.
    runPage("SaveXY", [&] { script.saveFile(QString()); });
    runPage("SaveXY", [&] { script.saveFile(path("missing/x.txt")); script.answer(1, QStringLiteral("File Not Writable")); });
    // A pipe (or a device) is refused, never replaced by a file.
    ASSERT_EQ(mkfifo(path("pipe").toLocal8Bit().constData(), 0600), 0);
    runPage("SaveXY", [&] { script.saveFile(path("pipe")); script.answer(1, QStringLiteral("File Not Writable")); });
    // This would turn true if the save had put a regular file where the pipe was.
    EXPECT_FALSE(QFileInfo(path("pipe")).isFile());
    QFile::remove(path("pipe"));
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(script.pending(), 0);
}

// An infinity has no text that reads back: the save is refused naming the point, in every
// layout, before a file or the JCAMP-DX header page appears.
TEST_F(SaveWindowTest, InfiniteValueRefusesTheSaveNamingThePoint)
{
    // Only the middle point is bad, and only in y, so the message has to find it by number,
    // counted from 1, and both coordinates need testing.
    setData({{1, 2}, {2, -std::numeric_limits<float>::infinity()}, {3, 4}});
    modGeneral::bSavePrompt = true;
    for (const char* name : {"i.txt", "i.csv", "i.jdx"}) {
        runPage("SaveXY", [&] {
            script.saveFile(path(name));
            script.answer(1, QStringLiteral("Point 2 holds an infinite or undefined value, which cannot be saved.") + QChar(13)
                                 + QChar(13) + QStringLiteral("Save Operation Canceled!"));
        });
        EXPECT_EQ(script.log().back().code, 48) << name;
        EXPECT_EQ(script.log().back().title, QStringLiteral("Save (x,y) Data")) << name;
    }
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(SaveWindowTest, FailedWriteKeepsTheOldFileAndTheUnsavedFlag)
{
    // A disk that fills up: the process may write no more than a few bytes a file.
    write(path("full.txt"), "old data\n");
    // Even the shortest possible line, such as "1\t1\n", takes four bytes, so 5000 points need at
    // least 20000 bytes and must run into the 4096-byte limit set below.
    modXY::iXYNum = 5000;
    for (int i = 1; i <= 5000; ++i)
        modXY::sXTT[i] = modXY::sYTT[i] = i / 7.0f;
    modGeneral::bSavePrompt = true;
    {
        // The inner block ends the limit before the checks, so the later steps of the test write
        // without it.
        TinyFiles full(4096);
        runPage("SaveXY", [&] { script.saveFile(path("full.txt")); script.answer(2, QStringLiteral("write privileges")); });
    }
    EXPECT_EQ(contents(path("full.txt")), QByteArray("old data\n"));
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formSave: ShowSaveXY"));

    // The folder removed while the JCAMP panel was up: an error, and OK may be pressed again.
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    // The folder still exists when the name is chosen and disappears only while the header panel
    // is open. The failure therefore comes from the OK handler, which the message names, and not
    // from the earlier check of the path. An `iLocalExit` of 0 means the page has not closed.
    runPage("SaveXY", [&] { script.saveFile(path("gone/g.jdx")); script.answer(4, QStringLiteral("ButtonJCAMPOK_Click")); }, [this](formSave* f) {
        ASSERT_TRUE(QDir(path("gone")).removeRecursively());
        f->ButtonJCAMPOK()->click();
        EXPECT_TRUE(f->PanelJCAMP()->isVisible());
        EXPECT_EQ(f->iLocalExit, 0);
    });
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_FALSE(QFile::exists(path("gone/g.jdx")));
    EXPECT_EQ(script.pending(), 0);
}

// Saving over a point file in a folder of another user that takes no new file: the file is
// written in its place; the file-size limit met in that write keeps the old file; a new file
// there is refused.
TEST_F(SaveWindowTest, ASaveOverAFileInAFolderThatTakesNoNewFileIsWrittenInItsPlace)
{
    const QString folder = path("shared"), points = folder + QStringLiteral("/points.txt");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(unprivileged::MakeSharedFile(points, "old data\n"));
    // The file itself may be written by others but its folder accepts no new entry, so a save that
    // writes a temporary file beside the target and renames it cannot work here.
    unprivileged::LockedFolder locked(folder, dir.path());
    ASSERT_TRUE(locked.ok);
    // The steps run in a child that has given up its rights, and only an integer comes back from
    // it, so each failure has its own code instead of an EXPECT. The numbers run on from 10 to 14
    // and are spelled out in the message after the run; keep both in step when adding one.
    enum : int { Passed = 0, NotWritten = 10, StillUnsaved, OverLimitChanged, NewFileWritten, Unanswered };
    const int code = unprivileged::Run([&] {
        setData({{1.5f, -2.0f}, {3, 4}});
        modGeneral::bSavePrompt = true;
        runPage("SaveXY", [&] { script.saveFile(points); });
        if (contents(points) != "1.5\t-2\n3\t4\n")
            return int(NotWritten);
        if (modGeneral::bSavePrompt)
            return int(StillUnsaved);
        modXY::iXYNum = 5000;
        for (int i = 1; i <= 5000; ++i)
            modXY::sXTT[i] = modXY::sYTT[i] = i / 7.0f;
        modGeneral::bSavePrompt = true;
        {
            TinyFiles limit(4096);
            runPage("SaveXY", [&] { script.saveFile(points); script.answer(2, QStringLiteral("write privileges")); });
        }
        // The old content is now what the first save wrote. A write in place has already touched
        // the file when the limit strikes, so this checks that the earlier text is put back and
        // the data stay marked as unsaved.
        if (contents(points) != "1.5\t-2\n3\t4\n" || !modGeneral::bSavePrompt)
            return int(OverLimitChanged);
        // A new name has no existing file to write into, and the folder takes none, so refusal is
        // the only outcome left.
        runPage("SaveXY", [&] {
            script.saveFile(folder + QStringLiteral("/new.txt"));
            script.answer(1, QStringLiteral("File Not Writable"));
        });
        if (QFile::exists(folder + QStringLiteral("/new.txt")))
            return int(NewFileWritten);
        // Pending replies are counted inside the child, because they were queued and used up
        // there.
        return script.pending() == 0 ? int(Passed) : int(Unanswered);
    });
    ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
    EXPECT_EQ(code, Passed) << "10 not written, 11 still marked unsaved, 12 the size limit changed the file or "
                               "marked it saved, 13 a new file written, 14 a message not shown";
    // The write permission for others survives only if the existing file was written into; a
    // replacement file would have come with permissions of its own.
    EXPECT_EQ(QFileInfo(points).permissions() & QFile::WriteOther, QFile::WriteOther);
}

TEST_F(SaveWindowTest, RefusedLoadsLeaveDataAndGelResultsAsTheyWere)
{
    write(path("head.txt"), "x\ty\n1\t2\n");
    write(path("blank.txt"), "1 2\n3 4\n");
    write(path("bad5.txt"), "1\t2\n3\t4\n5\t6\n7\t8\nseven\t8\n");
    write(path("big.jdx"), "##NPOINTS= 200000\n##XYPOINTS= (XY..XY)\n1, 2\n");
    write(path("huge.jdx"), "##NPOINTS=1e30\n##XYPOINTS=(XY..XY)\n1,2\n");
    write(path("zero.jdx"), "##NPOINTS=0\n##XYPOINTS=(XY..XY)\n##END=\n");
    write(path("one.txt"), "1\t2\n");
    // The content would load as points, so the refusal rests on the extension, matched without
    // regard to case.
    write(path("pic.Jpg"), "1\t2\n");
    // `says` is a fragment that the message must contain, `code` the message's style value, and
    // `minCount` the fewest points the caller accepts; one.txt is refused only because its case
    // asks for 2.
    struct Case { const char* file; const char* says; int code; int minCount; };
    const Case cases[] = {
        {"head.txt", "non-numeric", 48, 0},
        {"blank.txt", "no tab or comma", 48, 0},
        {"bad5.txt", "Line: 5", 48, 0},
        {"big.jdx", "Data Memory Full", 48, 0},
        {"huge.jdx", "Line: 1", 48, 0},
        {"zero.jdx", "no (x,y) data points", 48, 0},
        {"one.txt", "fewer than 2", 48, 2},
        {"pic.Jpg", "not for loading", 64, 0},
        {"nothing.txt", "Not Readable", 48, 0},
    };
    for (const Case& c : cases) {
        // Two known points, a gel result and the unsaved flag are set afresh for each file, so the
        // checks below see the effect of that file alone.
        setData({{1, 1}, {2, 4}});
        setGel();
        modGeneral::bSavePrompt = true;
        formSave::iLoadMinCount = c.minCount;
        runPage("LoadXY", [&] { script.openFile(path(c.file)); script.answer(1, QString::fromLatin1(c.says)); });
        EXPECT_EQ(script.log().back().code, c.code) << c.file;
        EXPECT_EQ(modXY::iXYNum, 2) << c.file;
        EXPECT_EQ(modXY::sYTT[2], 4.0f) << c.file;
        EXPECT_EQ(modGel::iGelNum, 2) << c.file;
        EXPECT_TRUE(modGeneral::bSavePrompt) << c.file;
    }
    EXPECT_EQ(formSave::iLoadMinCount, 0);
    EXPECT_EQ(script.pending(), 0);
}

// A data file that another program holds a record lock on (the spreadsheet it came from, for
// reading or for writing) loads at once, as any other.
TEST_F(SaveWindowTest, AFileAnotherProgramHoldsLoadsAtOnce)
{
    write(path("held.csv"), "1.5,-2\n3,4\n");
    for (const RecordLockKind& kind : kRecordLocks) {
        SCOPED_TRACE(kind.what);
        // Going back to a single point before each lock kind makes the count of 2 below proof that
        // this pass really loaded the file.
        setData({{9, 9}});
        RecordLockHolder holder(path("held.csv"), kind.type);
        ASSERT_TRUE(holder.ok);
        const double ms = MsTaken([&] { runPage("LoadXY", [&] { script.openFile(path("held.csv")); }); });
        EXPECT_LT(ms, kAtOnceMs);
        ASSERT_EQ(modXY::iXYNum, 2);
        EXPECT_EQ(modXY::sXTT[1], 1.5f);
        EXPECT_EQ(modXY::sYTT[1], -2.0f);
        EXPECT_EQ(modXY::sYTT[2], 4.0f);
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(SaveWindowTest, ViewPageListsPointsAndClosesOnReturn)
{
    modGeneral::iNumberFormat = 1;
    setData({{1.5f, 2}, {3, -4.25f}});
    runPage("ViewXY", {}, [](formSave* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("View (x,y) Data Values"));
        auto* m = f->DataGridViewXYModel();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("X:"));
        EXPECT_EQ(rowText(m, 1), QStringList({"2", "3", "-4,25"}));
        EXPECT_EQ(f->ButtonViewXYCancel()->text(), QStringLiteral("Close"));
        EXPECT_FALSE(f->ButtonViewXYCopy()->isVisible());
        // Viewing is read-only: a selection made from code is dropped at once, and the Copy button
        // stays hidden.
        f->DataGridViewXY()->selectRow(1);
        EXPECT_FALSE(f->DataGridViewXY()->selectionModel()->hasSelection());
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(f->DataGridViewXY(), &ret);
        EXPECT_EQ(f->iLocalExit, 1);
    });

    // Polar data show r and the angle, and the data set keeps its (x, y).
    modGeneral::iNumberFormat = 0;
    modGeneral::sPolarVar[7] = 1;
    modSettingsXY::iXYAngleUnits = 1;
    // In degrees, (0, 5) is shown as radius 5 at 90, and (1, 1) has an angle of 45.
    setData({{0, 5}, {1, 1}});
    runPage("ViewXY", {}, [](formSave* f) {
        const QString angle = QString(QChar(216));
        EXPECT_EQ(f->windowTitle(), QStringLiteral("View (r, ") + angle + QStringLiteral(") Data Values"));
        EXPECT_EQ(f->DataGridViewXYModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), angle + ":");
        EXPECT_EQ(rowText(f->DataGridViewXYModel(), 0), QStringList({"1", "5", "90"}));
        EXPECT_EQ(f->DataGridViewXYModel()->cell(1, 2), QStringLiteral("45"));
    });
    EXPECT_EQ(modXY::sXTT[1], 0.0f);
}

TEST_F(SaveWindowTest, CopyPageCopiesTheSelectedRowsWithCarriageReturns)
{
    setData({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5.5f, 50}});
    runPage("CopyXY", {}, [](formSave* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Copy (x,y) Data to Clipboard"));
        EXPECT_FALSE(f->ButtonViewXYCopy()->isEnabled());
        auto* sel = f->DataGridViewXY()->selectionModel();
        auto* m = f->DataGridViewXYModel();
        // The rows are selected from the bottom up, index 4 before index 2, yet the copied text
        // must follow the order of the data: point 3, then point 5.
        sel->select(m->index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        sel->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_TRUE(f->ButtonViewXYCopy()->isEnabled());
        f->ButtonViewXYCopy()->click();
        EXPECT_EQ(f->iLocalExit, 1);
    });
    // Rows end in a lone carriage return, the last one included, so counting those characters
    // counts the copied rows.
    EXPECT_EQ(script.clipboard, QStringLiteral("3\t30\r5.5\t50\r"));

    // Ctrl+A and Ctrl+C copy everything.
    runPage("CopyXY", {}, [](formSave* f) {
        // The order of the keys matters: Ctrl+A has to select the rows before Ctrl+C has anything
        // to copy.
        for (Qt::Key k : {Qt::Key_A, Qt::Key_C}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::ControlModifier);
            QCoreApplication::sendEvent(f->DataGridViewXY(), &e);
        }
    });
    EXPECT_EQ(script.clipboard.count(QChar(13)), 5);
    EXPECT_TRUE(script.clipboard.startsWith(QStringLiteral("1\t10\r2\t20\r")));
}

TEST_F(SaveWindowTest, PasteStagesReplaceTheDataOnlyOnAccept)
{
    setData({{7, 7}});
    modGeneral::sPolarVar[7] = 1;
    modXY::iXYNumOld = 1;
    script.clipboard = QStringLiteral("1\t2\r\n3,5\t4\r\n");
    modGeneral::iNumberFormat = 1;
    runPage("PasteXY", {}, [](formSave* f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Paste (x,y) Data from Clipboard"));
        EXPECT_EQ(f->ButtonViewXYCopy()->text(), QStringLiteral("Paste"));
        // Return acts as the Paste button here. This first stage only fills the list and turns the
        // button into Accept; the data set still has its one old point until the second click.
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(f->DataGridViewXY(), &ret);
        EXPECT_EQ(f->ButtonViewXYCopy()->text(), QStringLiteral("Accept"));
        EXPECT_EQ(rowText(f->DataGridViewXYModel(), 1), QStringList({"2", "3,5", "4"}));
        EXPECT_EQ(modXY::iXYNum, 1);
        f->ButtonViewXYCopy()->click();
        EXPECT_EQ(f->iLocalExit, 1);
    });
    ASSERT_EQ(modXY::iXYNum, 2);
    EXPECT_EQ(modXY::sXTT[2], 3.5f);
    EXPECT_EQ(modXY::sYTT[2], 4.0f);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    // Pasted values are taken as x and y, so the polar flag and the old count of the replaced data
    // must go.
    EXPECT_EQ(modGeneral::sPolarVar[7], 0.0f);
    EXPECT_EQ(modXY::iXYNumOld, 0);

    // Refusals close the window and leave the data set alone.
    struct Case { QString clip; QImage picture; const char* says; };
    QImage pic(4, 4, QImage::Format_RGB32);
    // In turn: a picture without text, no values, three values that cannot be paired, and a
    // decimal point while the decimal comma is still the chosen format.
    const Case cases[] = {{QString(), pic, "does not contain Text values"},
                          {QStringLiteral(""), {}, "contains no X and Y values"},
                          {QStringLiteral("1\n2\n3"), {}, "same number of X and Y"},
                          {QStringLiteral("1.5\t2\n"), {}, "Unable to paste data containing periods"}};
    for (const Case& c : cases) {
        modGeneral::bSavePrompt = false;
        script.clipboard = c.clip;
        script.clipboardPicture = c.picture;
        // One click is enough, because each refusal comes in the Paste stage, before Accept is
        // offered. The count of 2 checked next is left from the paste accepted above.
        runPage("PasteXY", [&] { script.answer(1, QString::fromLatin1(c.says)); }, [](formSave* f) { f->ButtonViewXYCopy()->click(); });
        EXPECT_EQ(modXY::iXYNum, 2) << c.says;
        EXPECT_FALSE(modGeneral::bSavePrompt) << c.says;
        EXPECT_EQ(script.log().back().title, QStringLiteral("Clipboard Warning"));
    }
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(SaveWindowTest, AxisSetupIsSavedAndLoadedAfterItsConflictTest)
{
    using namespace modSettingsXY;
    iXYScanModeType = 1; iXYScanModeValue = 2; iXYViewType = 1; iXYColorType = 1; iXYScaleType = 1;
    iXYPointMethod = 1; iXYLineSide = 1; iXYLineDirection = 1; iXYGridFilter = 1; iXYLineAlgorithm = 1;
    iXYSpeed = 2; iXYMultiLine = 1; iXYCyclicMode = 1; iXYCyclicReverse = 1; iXYDashedMethod = 1;
    iXYManualMethod = 1; iXYAngleUnits = 1; iXYGrayScaleRange = 25; iXYGridFilterRange = 25;
    modXY::iXPosXmin = 40;
    modXY::sXValXminTemp = 0.5f;
    modXY::cForeColor = QColor(255, 0, 0);
    runPage("SaveXYAxis", [&] { script.saveFile(path("axis")); });
    const QList<QByteArray> lines = contents(path("axis")).split('\n');
    ASSERT_EQ(lines.size(), 118);
    // The 42nd line of the setup file holds `iXPosXmin`; the truncated file below relies on that
    // position.
    EXPECT_EQ(lines[41], QByteArray("40"));

    // Conflict: nothing changes.
    modXY::iXPosXmin = 0;
    // The saved mode value is 2, so 3 is a conflict that stops the load. `iXPosXmin` was set to 0
    // beforehand because the file holds 40, which would show up if anything were applied.
    iXYScanModeValue = 3;
    runPage("LoadXYAxis", [&] {
        script.openFile(path("axis"));
        script.answer(1, QStringLiteral("The current Graph Digitizing Mode Value does not match the saved Graph "
                                        "Digitizing Mode Value."));
    });
    EXPECT_EQ(script.log().back().title, QStringLiteral("Setup Parameter Conflict"));
    EXPECT_EQ(modXY::iXPosXmin, 0);

    // Change: noted and switched, with the rest of the setup.
    iXYScanModeValue = 2;
    // With the mode value matching again, a different line side (2 now, 1 saved) does not stop the
    // load: the user is told and the saved side is taken. The colour is set to black so that the
    // saved red shows it was restored.
    iXYLineSide = 2;
    modXY::cForeColor = QColor(0, 0, 0);
    runPage("LoadXYAxis", [&] { script.openFile(path("axis")); script.answer(1, QStringLiteral("Switching to saved Line Follow Side.")); });
    EXPECT_EQ(iXYLineSide, 1);
    EXPECT_EQ(modXY::iXPosXmin, 40);
    EXPECT_EQ(modXY::sXValXminTemp, 0.5f);
    EXPECT_EQ(modXY::cForeColor, QColor(255, 0, 0));

    // Truncated: refused, the setup untouched.
    write(path("cut"), lines.mid(0, 60).join('\n'));
    // The first 60 lines include the one holding 40 for `iXPosXmin`, so a loader that assigned
    // values while reading would have changed this 5 before noticing the missing end.
    modXY::iXPosXmin = 5;
    runPage("LoadXYAxis", [&] { script.openFile(path("cut")); script.answer(1, QStringLiteral("not a valid Axis Setup Parameter file")); });
    EXPECT_EQ(modXY::iXPosXmin, 5);
    EXPECT_EQ(script.pending(), 0);
}
