// The whole-file writer on a disk that fills up, and in a folder that takes no new file: the old
// file survives every failed write.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <new>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../bench/ResidentMemory.h"
#include "common/FailingCalls.h"
#include "common/FileSizeLimit.h"
#include "common/FileLock.h"
#include "common/NotAFile.h"
#include "common/RecordLockHolder.h"
#include "common/TextFiles.h"
#include "common/WholeFile.h"
#include "support/Unprivileged.h"

namespace {

using textfiles::ReadAll;
using textfiles::Text;
using textfiles::WritePlain;

// A device that never ends: "5\n" for ever, counting what it gave.
class Endless : public QIODevice {
public:
    Endless() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 given = 0;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        for (qint64 i = 0; i < max; ++i)
            data[i] = (given + i) % 2 ? '\n' : '5';
        given += max;
        return max;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

TEST(WholeFile, WritesNewFilesAndReplacesOldOnesWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings"));
    QString error;
    ASSERT_TRUE(wholefile::Write(path, "first\n", &error)) << qPrintable(error);
    EXPECT_EQ(ReadAll(path), QByteArray("first\n"));
    const QByteArray big = Text(300000, 'b');
    ASSERT_TRUE(wholefile::Write(path, big, &error)) << qPrintable(error);
    EXPECT_EQ(ReadAll(path), big);
    ASSERT_TRUE(wholefile::Write(path, QByteArray(), &error));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Settings")});
}

TEST(WholeFile, PastTheFileSizeLimitTheOldFileStaysAndNoTemporaryFileRemains)
{
    struct Case {
        const char* what;
        rlim_t limit;
        qsizetype newSize;
    };
    // The limit falls in the first write, in the middle of a long text and one byte short.
    const Case cases[] = {
        {"limit 0", 0, 2000},
        {"mid-text", 4096, 100000},
        {"one byte short", 4095, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Settings"));
        const QByteArray old = Text(1000, 'o');
        ASSERT_TRUE(WritePlain(path, old));
        QString error;
        bool written = true;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.ok);
            written = wholefile::Write(path, Text(c.newSize, 'n'), &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Settings")});
    }
    // Under the limit the same write goes through.
    QTemporaryDir dir;
    FileSizeLimit limit(8192);
    EXPECT_TRUE(wholefile::Write(dir.filePath(QStringLiteral("fits")), Text(8192, 'f')));
}

TEST(WholeFile, FullDiskKeepsTheOldFile)
{
    // A 64 KB file system filled up, in a child process with a mount namespace of its own.
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    enum : int { Passed = 0, CannotMount = 77, OldNotWritten = 10, ReportedSuccess, OldChanged, TempLeft, NoFill };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(CannotMount);
        const QString path = dir.filePath(QStringLiteral("Settings"));
        const QByteArray old = Text(2000, 'o');
        if (!WritePlain(path, old))
            _exit(OldNotWritten);
        // Fill what is left.
        QFile filler(dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            _exit(NoFill);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        QString error;
        if (wholefile::Write(path, Text(20000, 'n'), &error) || error.isEmpty())
            _exit(ReportedSuccess);
        if (ReadAll(path) != old)
            _exit(OldChanged);
        if (QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() != 2)
            _exit(TempLeft);
        _exit(Passed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == CannotMount)
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    EXPECT_EQ(WEXITSTATUS(status), Passed)
        << "10 old file not written, 11 failure reported as success, 12 old file changed, 13 temporary file left, "
           "14 no filler";
}

TEST(WholeFile, OnlyARegularFileIsReplacedAndALinkToOneStaysALink)
{
    QTemporaryDir dir;
    for (const notafile::Case& c : notafile::Cases()) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("Settings-%1").arg(int(c.kind)));
        ASSERT_TRUE(notafile::Make(c.kind, path, "old\n"));
        const notafile::Shape before = notafile::ShapeOf(path);
        const bool regular = c.kind == notafile::Kind::OverLimit || c.kind == notafile::Kind::LinkToFile;
        QString error;
        {
            notafile::BoundedRun run(std::string("writing over ") + c.name, path);
            EXPECT_EQ(wholefile::Write(path, "new\n", &error), regular) << qPrintable(error);
        }
        if (regular) {
            EXPECT_EQ(ReadAll(path), QByteArray("new\n"));
            EXPECT_EQ(notafile::ShapeOf(path).link, before.link);
        } else {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(notafile::ShapeOf(path), before);
        }
    }
}

TEST(WholeFile, ReadLinesTakesTheLinesAskedForAndNoMore)
{
    struct Case {
        const char* what;
        QByteArray text;
        qsizetype skip, count, maxLine;
        QList<QByteArray> lines;
        qint64 pos;  // where the file stands after them
    };
    const QByteArray longLine = QByteArray(10000, 'x') + "\n7\n";
    const Case cases[] = {
        {"skipped and taken", "a\nb\nc\nd\n", 1, 2, 4096, {"b", "c"}, 6},
        {"the file ends first", "a\nb", 0, 5, 4096, {"a", "b"}, 3},
        {"empty lines count", "\n\n9", 0, 2, 4096, {"", ""}, 2},
        {"a long line keeps its head", longLine, 0, 2, 16, {QByteArray(16, 'x'), "7"}, longLine.size()},
        {"a long line skipped whole", longLine, 1, 1, 4096, {"7"}, longLine.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer buffer;
        buffer.setData(c.text);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(wholefile::ReadLines(buffer, c.skip, c.count, c.maxLine), c.lines);
        EXPECT_EQ(buffer.pos(), c.pos);
    }
    // From a source that never ends only the lines asked for are taken.
    Endless endless;
    const QList<QByteArray> table = wholefile::ReadLines(endless, 770, 154);
    EXPECT_EQ(table, QList<QByteArray>(154, "5"));
    EXPECT_LT(endless.given, 64 * 1024);
}

namespace {

// What a write in place must leave: the same file (inode, owner, mode), and nothing beside it.
struct Kept {
    ino_t inode = 0;
    uid_t owner = 0;
    mode_t mode = 0;
    bool operator==(const Kept&) const = default;
};
Kept keptOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return {st.st_ino, st.st_uid, st.st_mode};
}

} // namespace

// A shared installation: the folder is another user's and takes no new file, the file in it is
// everyone's to write. The file is written where it stands; a new file there is refused.
TEST(WholeFile, AFileThatMayBeWrittenInAFolderThatTakesNoNewFileIsWrittenWhereItStands)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString settings = folder + QStringLiteral("/Settings"), points = folder + QStringLiteral("/points.txt");
    const QString link = dir.filePath(QStringLiteral("points link"));
    ASSERT_TRUE(unprivileged::MakeSharedFile(settings, Text(3000, 'o')));
    ASSERT_TRUE(unprivileged::MakeSharedFile(points, "1\t2\n"));
    ASSERT_TRUE(QFile::link(points, link));
    // A folder everyone may add to, but where only a file's owner may replace it (as /tmp).
    const QString sticky = dir.filePath(QStringLiteral("sticky")), others = sticky + QStringLiteral("/others.txt");
    ASSERT_TRUE(QDir().mkdir(sticky));
    ASSERT_TRUE(unprivileged::MakeSharedFile(others, "5\t6\n"));
    ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
    const bool othersFile = geteuid() == 0;  // otherwise the file is the writer's own
    const Kept before = keptOf(settings);
    unprivileged::LockedFolder locked(folder, dir.path());
    ASSERT_TRUE(locked.ok);

    enum : int { Passed = 0, Longer = 10, Shorter, Linked, NewFileWritten, NewFileSilent, OverLimitWritten,
                 OverLimitChanged, Leftovers, Sticky };
    const int code = unprivileged::Run([&] {
        QString error;
        const QByteArray longer = Text(9000, 'n'), shorter = Text(500, 's');
        if (!wholefile::Write(settings, longer, &error) || ReadAll(settings) != longer)
            return int(Longer);
        if (!wholefile::Write(settings, shorter, &error) || ReadAll(settings) != shorter)
            return int(Shorter);
        if (!wholefile::Write(link, "3\t4\n", &error) || ReadAll(points) != "3\t4\n" || !QFileInfo(link).isSymLink())
            return int(Linked);
        error.clear();
        if (wholefile::Write(folder + QStringLiteral("/new.txt"), "new\n", &error))
            return int(NewFileWritten);
        if (error.isEmpty() || QFile::exists(folder + QStringLiteral("/new.txt")))
            return int(NewFileSilent);
        {
            // The limit lies inside the new text: not a byte of it may reach the file.
            FileSizeLimit limit(4096);
            if (!limit.ok || wholefile::Write(settings, Text(100000, 'x'), &error))
                return int(OverLimitWritten);
        }
        if (error.isEmpty() || ReadAll(settings) != shorter)
            return int(OverLimitChanged);
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (entries != QStringList({QStringLiteral("points.txt"), QStringLiteral("Settings")}))
            return int(Leftovers);
        if (!wholefile::Write(others, "7\t8\n", &error) || ReadAll(others) != "7\t8\n"
            || QDir(sticky).entryList(QDir::Files | QDir::Hidden).size() != 1)
            return int(Sticky);
        return int(Passed);
    });
    ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
    EXPECT_EQ(code, Passed) << "10 a longer text, 11 a shorter text, 12 through a link, 13 a new file written, "
                               "14 a new file refused without a reason or left, 15 past the size limit written, "
                               "16 past the size limit the old file changed or no reason, 17 files left beside, "
                               "18 another user's file in a sticky folder";
    EXPECT_EQ(keptOf(settings), before);
    if (othersFile)
        EXPECT_EQ(keptOf(others).owner, 0u);
}

// Past the file-size limit and on a full disk a write in place fails before a byte of the file
// changes: the file keeps its bytes and its modification time.
TEST(WholeFile, AFailedWriteInPlaceLeavesTheFileAsItWas)
{
    // A 64 KB file system, filled up with the parent's rights, in a child process with a mount
    // namespace of its own; the write comes from an unprivileged user.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    const QString settings = folder + QStringLiteral("/Settings");
    const QByteArray old = Text(2000, 'o');
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    ASSERT_EQ(::chmod(mountPoint.constData(), 0755), 0);
    qint64 dated = 0;
    enum : int { Passed = 0, OverLimitSaved = 10, OverLimitChanged, FullDiskSaved, FullDiskChanged, Leftovers };
    const int code = unprivileged::Run(
        [&] {
            auto unchanged = [&] { return ReadAll(settings) == old && textfiles::ModifiedAt(settings) == dated; };
            QString error;
            {
                FileSizeLimit limit(4096);
                if (!limit.ok || wholefile::Write(settings, Text(100000, 'x'), &error) || error.isEmpty())
                    return int(OverLimitSaved);
            }
            if (!unchanged())
                return int(OverLimitChanged);
            error.clear();
            if (wholefile::Write(settings, Text(20000, 'n'), &error) || error.isEmpty())
                return int(FullDiskSaved);
            if (!unchanged())
                return int(FullDiskChanged);
            if (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() != 1)
                return int(Leftovers);
            return int(Passed);
        },
        [&] {
            if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0
                || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k,mode=755") != 0)
                return false;
            if (!QDir().mkdir(folder) || !unprivileged::MakeSharedFile(settings, old) || !textfiles::DateBack(settings))
                return false;
            dated = textfiles::ModifiedAt(settings);
            QFile filler(dir.filePath(QStringLiteral("filler")));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return false;
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            return true;
        });
    if (code == unprivileged::kCannotRun)
        GTEST_SKIP() << "no right to mount a small tmpfs here";
    EXPECT_EQ(code, Passed) << "10 past the size limit saved or no reason, 11 past the size limit the file changed, "
                               "12 on a full disk saved or no reason, 13 on a full disk the file changed, "
                               "14 files left beside";
}

namespace {

// A file written in place by Run's child: in a folder that takes no new file from it, dated back.
struct InPlace {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("shared"));
    QString path = folder + QStringLiteral("/Settings");
    qint64 dated = 0;
    bool ok = false;

    InPlace(const QByteArray& old, mode_t mode = 0666, bool childsOwn = false)
    {
        ok = QDir().mkdir(folder) && unprivileged::MakeSharedFile(path, old)
            && ::chmod(QFile::encodeName(path).constData(), mode) == 0
            && (!childsOwn || geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0)
            && textfiles::DateBack(path);
        dated = textfiles::ModifiedAt(path);
    }
};

} // namespace

// The disk fails once the new text is on its way: a save told failed leaves the old file (its
// time too, where the writer owns it, as only an owner may set it); a file that may be written
// but not read cannot be put back, so once its new text is in it whole the save counts, and
// where it is left neither old nor new the failure says it may be damaged.
TEST(WholeFile, ALateDiskFailureLeavesTheOldFileOrSaysItMayBeDamaged)
{
    enum class Left { Old, New, NewOverOld };
    struct Case {
        const char* what;
        long call;
        mode_t mode;
        bool childsOwn;
        qsizetype newSize;
        bool saved, warned;
        Left left;
    };
    const Case cases[] = {
        {"storing a longer text fails", SYS_fsync, 0666, true, 3000, false, false, Left::Old},
        {"storing a shorter text fails", SYS_fsync, 0666, true, 500, false, false, Left::Old},
        {"cutting the old end fails", SYS_ftruncate, 0666, true, 500, false, false, Left::Old},
        {"storing another user's file fails", SYS_fsync, 0666, false, 500, false, false, Left::Old},
        {"unreadable, writing fails at once", SYS_pwrite64, 0222, false, 500, false, false, Left::Old},
        {"unreadable, storing fails", SYS_fsync, 0222, false, 500, true, false, Left::New},
        {"unreadable, cutting the old end fails", SYS_ftruncate, 0222, false, 500, false, true, Left::NewOverOld},
    };
    const QByteArray old = Text(2000, 'o');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InPlace file(old, c.mode, c.childsOwn);
        ASSERT_TRUE(file.ok);
        unprivileged::LockedFolder locked(file.folder, file.dir.path());
        ASSERT_TRUE(locked.ok);
        const QByteArray text = Text(c.newSize, 'n');
        enum : int { Saved = 1, Warned = 2, NoReason = 4, CannotFail = 64 };
        const int code = unprivileged::Run([&] {
            if (!failingcalls::FailFromNow({c.call}))
                return int(CannotFail);
            QString error;
            const bool saved = wholefile::Write(file.path, text, &error);
            return (saved ? Saved : 0) | (error.contains(QStringLiteral("may be damaged")) ? Warned : 0)
                | (!saved && error.isEmpty() ? NoReason : 0);
        });
        ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
        if (code == CannotFail)
            GTEST_SKIP() << "no system call filter here";
        EXPECT_EQ(code, (c.saved ? Saved : 0) | (c.warned ? Warned : 0)) << "1 saved, 2 said damaged, 4 no reason";
        ASSERT_EQ(::chmod(QFile::encodeName(file.path).constData(), 0666), 0);
        const QByteArray expected = c.left == Left::Old ? old : c.left == Left::New ? text : text + old.mid(text.size());
        EXPECT_EQ(ReadAll(file.path), expected);
        if (c.left == Left::Old && (c.childsOwn || c.mode == 0222))
            EXPECT_EQ(textfiles::ModifiedAt(file.path), file.dated);
    }
}

// Saving 100 bytes over a file of a gigabyte keeps only the 100 bytes they write over.
TEST(WholeFile, AWriteInPlaceKeepsOnlyWhatItWritesOver)
{
    InPlace file("");
    ASSERT_TRUE(file.ok);
    ASSERT_TRUE(QFile::resize(file.path, qint64(1) << 30));  // sparse: no gigabyte of disk needed
    unprivileged::LockedFolder locked(file.folder, file.dir.path());
    ASSERT_TRUE(locked.ok);
    const QByteArray small = Text(100, 's');
    enum : int { Passed = 0, Unmeasured = 10, NotSaved, NotWhole, TooMuch };
    const int code = unprivileged::Run([&] {
        const long before = residentmemory::StatusKB("VmHWM:");
        if (before < 0)
            return int(Unmeasured);
        if (!wholefile::Write(file.path, small))
            return int(NotSaved);
        const long grown = residentmemory::StatusKB("VmHWM:") - before;
        if (ReadAll(file.path) != small)
            return int(NotWhole);
        return grown < 64 * 1024 ? int(Passed) : int(TooMuch);
    });
    ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
    if (code == Unmeasured)
        GTEST_SKIP() << "no peak memory figure here";
    EXPECT_EQ(code, Passed) << "11 not saved, 12 not the new text alone, 13 peak memory grew 64 MB or more";
}

// While another copy reads the file, a write in place waits for it, and gives up with a reason,
// the file untouched, when it does not finish soon.
TEST(WholeFile, AWriteInPlaceWaitsForAReaderAndGivesUpWhenItDoesNotFinish)
{
    const QByteArray old = Text(2000, 'o');
    InPlace file(old);
    ASSERT_TRUE(file.ok);
    unprivileged::LockedFolder locked(file.folder, file.dir.path());
    ASSERT_TRUE(locked.ok);
    enum : int { Passed = 0, Saved = 10, NoReason };
    auto save = [&] {
        QString error;
        if (wholefile::Write(file.path, Text(500, 'n'), &error))
            return int(Saved);
        return error.isEmpty() ? int(NoReason) : int(Passed);
    };
    {
        QFile reading;
        ASSERT_TRUE(wholefile::OpenRegular(file.path, reading, wholefile::kMaxDataFileBytes));
        EXPECT_EQ(unprivileged::Run(save), Passed) << "10 saved while read, 11 no reason";
        EXPECT_TRUE(reading.readAll() == old) << "the reader saw another text";
    }
    EXPECT_EQ(textfiles::ModifiedAt(file.path), file.dated);
    EXPECT_EQ(unprivileged::Run(save), Saved);
    EXPECT_EQ(ReadAll(file.path), Text(500, 'n'));
}

// Another copy writing the file where it stands, slowly (half its text, a pause, the rest): a
// read waits for it, and takes its whole text.
TEST(WholeFile, AReadWaitsForACopyWritingInPlaceAndTakesItsWholeText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Settings"));
    const QByteArray old = Text(2000, 'o'), text = Text(2000, 'n');
    ASSERT_TRUE(WritePlain(path, old));
    const QByteArray native = QFile::encodeName(path);
    int halfway[2];
    ASSERT_EQ(::pipe2(halfway, O_CLOEXEC), 0);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        ::close(halfway[0]);
        const int fd = ::open(native.constData(), O_RDWR);
        const bool half = fd >= 0 && filelock::Lock(fd, filelock::Kind::Exclusive)
            && ::pwrite(fd, text.constData(), 1000, 0) == 1000;
        if (::write(halfway[1], half ? "y" : "n", 1) != 1 || !half)
            _exit(1);
        ::usleep(300 * 1000);
        _exit(::pwrite(fd, text.constData() + 1000, 1000, 1000) == 1000 ? 0 : 1);
    }
    ::close(halfway[1]);
    pollfd said{halfway[0], POLLIN, 0};
    char c = 0;
    const bool half = ::poll(&said, 1, safetynet::kMs) == 1 && ::read(halfway[0], &c, 1) == 1 && c == 'y';
    ::close(halfway[0]);
    QByteArray got;
    QString error;
    bool read = false;
    const double ms = MsTaken([&] { read = wholefile::ReadRegular(path, wholefile::kMaxDataFileBytes, got, &error); });
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    ASSERT_TRUE(half) << "the copy did not take the file";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy did not finish its text";
    ASSERT_TRUE(read) << qPrintable(error);
    EXPECT_TRUE(got == text) << (got.startsWith("nnn") && got.endsWith("oo\n") ? "a mixed text" : "another text")
                             << " read after " << ms << " ms";
}

// A file another program holds a record lock on (for reading or for writing, over the whole
// file) is not written where it stands, nor waited for: the save fails at once, saying so, and
// the file stays as it was. Once that program lets go, the save goes through.
TEST(WholeFile, ASaveInPlaceLeavesAFileAnotherProgramHoldsAtOnce)
{
    const QByteArray old = Text(2000, 'o');
    for (const RecordLockKind& kind : kRecordLocks) {
        SCOPED_TRACE(kind.what);
        InPlace file(old);
        ASSERT_TRUE(file.ok);
        unprivileged::LockedFolder locked(file.folder, file.dir.path());
        ASSERT_TRUE(locked.ok);
        enum : int { Passed = 0, Saved = 10, OtherReason, Waited };
        auto save = [&] {
            QString error;
            bool saved = false;
            const double ms = MsTaken([&] { saved = wholefile::Write(file.path, Text(500, 'n'), &error); });
            if (saved)
                return int(Saved);
            if (error != QStringLiteral("The file is in use by another program"))
                return int(OtherReason);
            return ms < kAtOnceMs ? int(Passed) : int(Waited);
        };
        {
            RecordLockHolder holder(file.path, kind.type);
            ASSERT_TRUE(holder.ok);
            EXPECT_EQ(unprivileged::Run(save), Passed) << "10 saved, 11 another reason, 12 waited for the other program";
        }
        EXPECT_EQ(ReadAll(file.path), old);
        EXPECT_EQ(textfiles::ModifiedAt(file.path), file.dated);
        EXPECT_EQ(unprivileged::Run(save), Saved);
        EXPECT_EQ(ReadAll(file.path), Text(500, 'n'));
    }
}

// A save in place that runs out of memory once it holds the file (the old bytes it keeps cannot
// be had) lets go of the file: another open of it reads and saves it at once.
TEST(WholeFile, ASaveInPlaceThatRunsOutOfMemoryLetsGoOfTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than a cap leaves";
#endif
    constexpr qsizetype kBig = qsizetype(64) << 20;
    InPlace file("");
    ASSERT_TRUE(file.ok);
    ASSERT_TRUE(QFile::resize(file.path, kBig));  // sparse: no room on the disk needed
    unprivileged::LockedFolder locked(file.folder, file.dir.path());
    ASSERT_TRUE(locked.ok);
    enum : int { Passed = 0, Unmeasured = 10, NoFailure, NotOpened, NotSaved, Waited };
    const int code = unprivileged::Run([&] {
        const QByteArray text(kBig, 'n');
        const long used = residentmemory::StatusKB("VmSize:");
        rlimit saved {};
        if (used < 0 || getrlimit(RLIMIT_AS, &saved) != 0)
            return int(Unmeasured);
        // Room for the small things a save allocates, none for a copy of what it writes over.
        rlimit capped = saved;
        capped.rlim_cur = rlim_t(used) * 1024 + (rlim_t(16) << 20);
        if (setrlimit(RLIMIT_AS, &capped) != 0)
            return int(Unmeasured);
        bool threw = false;
        try {
            (void)wholefile::Write(file.path, text);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        setrlimit(RLIMIT_AS, &saved);
        if (!threw)
            return int(NoFailure);
        bool opened = false, again = false;
        const double ms = MsTaken([&] {
            QFile reading;
            opened = wholefile::OpenRegular(file.path, reading, kBig);
            reading.close();
            again = wholefile::Write(file.path, "saved\n");
        });
        if (!opened)
            return int(NotOpened);
        if (!again || ReadAll(file.path) != "saved\n")
            return int(NotSaved);
        return ms < kAtOnceMs ? int(Passed) : int(Waited);
    });
    ASSERT_NE(code, unprivileged::kCannotRun) << "the child could not give up its rights";
    if (code == Unmeasured)
        GTEST_SKIP() << "no address space figure or cap here";
    EXPECT_EQ(code, Passed) << "11 the save did not run out of memory, 12 not opened for reading after it, "
                               "13 not saved after it, 14 waited";
}
