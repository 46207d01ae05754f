// The whole-file writer on a disk that fills up: the old file survives every failed write.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileSizeLimit.h"
#include "common/NotAFile.h"
#include "common/WholeFile.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writePlain(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size() && f.flush();
}

QByteArray text(qsizetype size, char fill)
{
    QByteArray t(size, fill);
    for (qsizetype i = 99; i < size; i += 100)
        t[i] = '\n';
    return t;
}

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
    EXPECT_EQ(readAll(path), QByteArray("first\n"));
    const QByteArray big = text(300000, 'b');
    ASSERT_TRUE(wholefile::Write(path, big, &error)) << qPrintable(error);
    EXPECT_EQ(readAll(path), big);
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
        const QByteArray old = text(1000, 'o');
        ASSERT_TRUE(writePlain(path, old));
        QString error;
        bool written = true;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.ok);
            written = wholefile::Write(path, text(c.newSize, 'n'), &error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Settings")});
    }
    // Under the limit the same write goes through.
    QTemporaryDir dir;
    FileSizeLimit limit(8192);
    EXPECT_TRUE(wholefile::Write(dir.filePath(QStringLiteral("fits")), text(8192, 'f')));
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
        const QByteArray old = text(2000, 'o');
        if (!writePlain(path, old))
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
        if (wholefile::Write(path, text(20000, 'n'), &error) || error.isEmpty())
            _exit(ReportedSuccess);
        if (readAll(path) != old)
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
            EXPECT_EQ(readAll(path), QByteArray("new\n"));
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
