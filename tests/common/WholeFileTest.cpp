// The whole-file writer on a disk that fills up: the old file survives every failed write.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileSizeLimit.h"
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
