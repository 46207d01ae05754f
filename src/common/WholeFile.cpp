// Whole-file writes through a temporary file that replaces the target only when complete, or
// where the file stands under a lock of its own; reads of regular files only, sharing that lock.
#include "common/WholeFile.h"

#include "common/FileLock.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wholefile {

namespace {

// Past a file-size limit the system kills the writer with SIGXFSZ unless the signal is
// ignored; ignored, the write fails with EFBIG and is reported like a full disk.
void ignoreFileSizeSignal()
{
    static const bool done = [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString notRegular(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? systemError(EISDIR) : QStringLiteral("Not a regular file");
}

} // namespace

namespace {

// Opens native with access (O_RDONLY, O_WRONLY or O_RDWR) when it is a regular file, judged on
// the opened file: non-blocking, so a FIFO put in the file's place since cannot hold the open,
// and O_NOCTTY, so a terminal named here never becomes the program's own. The file is locked
// then, shared for reading and alone for writing, so that no copy of the program reads or
// writes it while another writes it in place. Returns the descriptor, blocking again, with st
// its file's as the lock found it; or -1 with why said and errno telling which failure it was
// (as the open left it, when the open itself failed; EWOULDBLOCK when another copy held the
// file too long).
int openRegularFd(const QByteArray& native, int access, struct stat& st, QString& why)
{
    const int fd = ::open(native.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = systemError(errno);
        return -1;
    }
    auto refused = [&](int code, const QString& text) {
        why = text;
        ::close(fd);
        errno = code;
        return -1;
    };
    if (::fstat(fd, &st) != 0)
        return refused(errno, systemError(errno));
    if (!S_ISREG(st.st_mode))
        return refused(EINVAL, notRegular(st));
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refused(errno, systemError(errno));
    if (!filelock::LockWhole(fd, access == O_RDONLY ? filelock::Kind::Shared : filelock::Kind::Exclusive))
        return refused(EWOULDBLOCK, QStringLiteral("The file is in use by another program"));
    // What the file is now, after any write that held it.
    if (::fstat(fd, &st) != 0)
        return refused(errno, systemError(errno));
    return fd;
}

} // namespace

bool OpenRegular(const QString& path, QFile& file, qint64 maxBytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // A device is not even opened when the path already shows what it is: opening one can
    // act on it (a tape rewinds on close). What decides is the opened file's own kind.
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return refuse(error, notRegular(st));
    QString why;
    const int fd = openRegularFd(native, O_RDONLY, st, why);
    if (fd < 0)
        return refuse(error, why);
    if (st.st_size > maxBytes)
        why = systemError(EFBIG);
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        why = file.errorString();
    else
        return true;
    ::close(fd);
    return refuse(error, why);
}

bool ReadRegular(const QString& path, qint64 maxBytes, QByteArray& data, QString* error)
{
    QFile file;
    if (!OpenRegular(path, file, maxBytes, error))
        return false;
    data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(error, file.errorString());
    if (data.size() > maxBytes) {
        data.clear();
        return refuse(error, systemError(EFBIG));
    }
    return true;
}

QList<QByteArray> ReadLines(QIODevice& file, qsizetype skip, qsizetype count, qsizetype maxLine)
{
    QList<QByteArray> lines;
    char chunk[4096];
    for (qsizetype i = 0; i < skip + count; ++i) {
        QByteArray line;
        bool any = false;
        // A line longer than the chunk comes in pieces; only the piece holding '\n' ends it.
        for (;;) {
            const qint64 n = file.readLine(chunk, sizeof chunk);
            if (n <= 0)
                break;
            any = true;
            const bool ended = chunk[n - 1] == '\n';
            const qsizetype keep = std::min<qsizetype>(ended ? n - 1 : n, maxLine - line.size());
            if (i >= skip && keep > 0)
                line.append(chunk, keep);
            if (ended)
                break;
        }
        if (!any)
            break;
        if (i >= skip)
            lines.append(line);
    }
    return lines;
}

namespace {

// Whether the file at native (a regular file, after links) can be replaced by renaming a new
// file over it: its folder must take a new file, and a sticky folder (as /tmp) lets only the
// file's owner, the folder's owner or the superuser rename over it.
bool replaceable(const QByteArray& native, const struct stat& target)
{
    char* resolved = ::realpath(native.constData(), nullptr);
    if (!resolved)
        return true;  // the replacement's own opening will say what is wrong
    QByteArray folder(resolved);
    std::free(resolved);
    folder.truncate(std::max<qsizetype>(folder.lastIndexOf('/'), 1));
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    struct stat dir {};
    const uid_t me = ::geteuid();
    return me == 0 || ::stat(folder.constData(), &dir) != 0 || !(dir.st_mode & S_ISVTX) || dir.st_uid == me
        || target.st_uid == me;
}

// Writes all of data at offset on fd; false (errno set) on the first failure.
bool writeAllAt(int fd, const char* data, qint64 size, off_t offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Makes sure the file on fd has room for size bytes before a byte of it changes: within the
// file-size limit, and its blocks reserved. A file system that reserves no blocks without
// growing the file gets its new tail written as zeros, which a failure cuts off again.
bool reserve(int fd, qint64 size, qint64 oldSize)
{
    if (struct rlimit limit {}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                                && rlim_t(size) > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    if (size <= oldSize)
        return true;  // nothing to reserve ahead where the file already reaches
    const int failure = ::posix_fallocate(fd, off_t(oldSize), off_t(size - oldSize));
    if (failure == 0)
        return true;
    errno = failure;
    return false;
}

// Writes data over the regular file at native where it stands, for a file that may be written
// but not replaced (its folder takes no new file). The room is made sure of first, so a full
// disk or the file-size limit leaves the old file as it was; should a write fail all the same,
// the old bytes go back. The file keeps its owner, mode and links.
bool writeInPlace(const QByteArray& native, const QByteArray& data, QString* error)
{
    // Read too where it may be, so the old bytes can go back after a failed write.
    struct stat st {};
    QString why;
    int fd = openRegularFd(native, O_RDWR, st, why);
    const bool readable = fd >= 0;
    if (fd < 0 && errno == EACCES)
        fd = openRegularFd(native, O_WRONLY, st, why);
    if (fd < 0)
        return refuse(error, why);
    auto fail = [&](int code) {
        ::close(fd);
        return refuse(error, systemError(code));
    };
    const qint64 oldSize = st.st_size;
    QByteArray old;
    if (readable) {
        old.resize(oldSize);
        qint64 got = 0;
        while (got < oldSize) {
            const ssize_t n = ::pread(fd, old.data() + got, size_t(oldSize - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        old.truncate(got);
    }
    if (!reserve(fd, data.size(), oldSize)) {
        const int code = errno;
        // Gives back what a part reservation took or a tail it wrote.
        (void)::ftruncate(fd, off_t(oldSize));
        return fail(code);
    }
    if (!writeAllAt(fd, data.constData(), data.size(), 0)
        || (data.size() < oldSize && ::ftruncate(fd, off_t(data.size())) != 0)
        || (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)) {
        const int code = errno;
        if (readable && writeAllAt(fd, old.constData(), old.size(), 0))
            (void)::ftruncate(fd, off_t(old.size()));
        return fail(code);
    }
    if (::close(fd) != 0)
        return refuse(error, systemError(errno));
    return true;
}

} // namespace

bool Write(const QString& path, const QByteArray& data, QString* error)
{
    ignoreFileSizeSignal();
    // Only a regular file is replaced; a link to one is written through and stays a link. A
    // FIFO or a device in its place is the user's: the rename would destroy a FIFO, and a
    // device would be written into.
    const QByteArray native = QFile::encodeName(path);
    if (struct stat st {}; ::stat(native.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return refuse(error, notRegular(st));
        // A shared installation: the folder is another user's, the file everyone's to write.
        if (!replaceable(native, st) && ::access(native.constData(), W_OK) == 0)
            return writeInPlace(native, data, error);
    }
    // The temporary file is removed when file goes out of scope uncommitted.
    QSaveFile file(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Unknown error") : why;
        file.cancelWriting();
        return false;
    };
    // Unbuffered: every byte goes to the system in write(), whose result says whether it
    // arrived. Qt 6.4's commit() reports success after a failed final flush and renames
    // the short file over the old one, so nothing may be left for it to flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return fail(file.errorString());
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // commit() syncs too but ignores the result; a file system that reports a full disk
    // only here (network and delayed-allocation file systems) must stop the rename.
    const int fd = file.handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace wholefile
