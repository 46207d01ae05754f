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
#include <utility>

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

// A file descriptor that is closed when its owner goes, on every way out (a failed allocation
// too), so that no lock taken on it outlives the work it was taken for.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    explicit operator bool() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Hands the descriptor on: its new owner closes it.
    int release() { return std::exchange(fd_, -1); }
    void reset()
    {
        if (fd_ >= 0)
            ::close(std::exchange(fd_, -1));
    }

private:
    int fd_ = -1;
};

// Opens native with access (O_RDONLY, O_WRONLY or O_RDWR) when it is a regular file, judged on
// the opened file: non-blocking, so a FIFO put in the file's place since cannot hold the open,
// and O_NOCTTY, so a terminal named here never becomes the program's own. The file is locked
// then against the other copies of the program, shared for reading and alone for writing, so
// that none reads or writes it while another writes it in place. Returns the descriptor,
// blocking again, with st its file's as the lock found it; or none with why said and errno
// telling which failure it was (as the open left it, when the open itself failed; EWOULDBLOCK
// when another copy held the file too long, or another program holds a file to be written).
Descriptor openRegularFd(const QByteArray& native, int access, struct stat& st, QString& why)
{
    Descriptor fd(::open(native.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        why = systemError(errno);
        return {};
    }
    auto refused = [&](int code, const QString& text) {
        why = text;
        fd.reset();
        errno = code;
        return Descriptor();
    };
    if (::fstat(fd.get(), &st) != 0)
        return refused(errno, systemError(errno));
    if (!S_ISREG(st.st_mode))
        return refused(EINVAL, notRegular(st));
    if (const int flags = ::fcntl(fd.get(), F_GETFL);
        flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refused(errno, systemError(errno));
    if (!filelock::Lock(fd.get(), access == O_RDONLY ? filelock::Kind::Shared : filelock::Kind::Exclusive))
        return refused(EWOULDBLOCK, QStringLiteral("The file is in use by another program"));
    // What the file is now, after any write that held it.
    if (::fstat(fd.get(), &st) != 0)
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
    Descriptor fd = openRegularFd(native, O_RDONLY, st, why);
    if (!fd)
        return refuse(error, why);
    if (st.st_size > maxBytes)
        why = systemError(EFBIG);
    else if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        why = file.errorString();
    else {
        fd.release();  // file closes it
        return true;
    }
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

// Writes all of data at offset on fd, counting in written how much of it the file took; false
// (errno set) on the first failure.
bool writeAllAt(int fd, const char* data, qint64 size, off_t offset, qint64& written)
{
    written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(fd, data + written, size_t(size - written), offset + written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += n;
    }
    return true;
}

// Reads the first size bytes of the file on fd into data; false when it gives fewer.
bool readAllAt(int fd, char* data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, data + got, size_t(size - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += n;
    }
    return true;
}

// Whether what was written on fd reached the disk, as far as its file system can tell.
bool synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

// Makes sure the file on fd has room for size bytes before a byte of it changes: within the
// file-size limit, and its blocks reserved. Blocks it already holds need no reserving, and
// reserving them all the same marks the file modified on some file systems, failed save or not.
// A file system that reserves no blocks without growing the file gets its new tail written as
// zeros, which a failure cuts off again.
bool reserve(int fd, qint64 size, qint64 oldSize)
{
    if (struct rlimit limit {}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                                && rlim_t(size) > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    // The first place without blocks: the old end, unless the file has a hole before it.
    const off_t hole = ::lseek(fd, 0, SEEK_HOLE);
    const off_t from = hole < 0 ? 0 : hole;
    if (from >= size || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, from, off_t(size) - from) == 0)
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

// The file as its lock found it, and what a failed save needs to leave it so.
struct Before {
    struct stat st {};
    QByteArray head;    // the old bytes the new text writes over, and no more
    bool kept = false;  // head holds them: the file could be read
};

// After a failed save, leaves the file on fd as before found it: the bytes written over go back,
// the file ends where it ended (a longer text's tail, or what a part reservation took beyond the
// end, is cut off again), and its times are put back. Only the file's owner may set its times;
// another user's file keeps the time of the failed save. False when its bytes could not be put
// back: written over, but not kept.
bool putBack(int fd, const Before& before, qint64 written)
{
    qint64 rewritten = 0;
    if (written > 0 && (!before.kept || !writeAllAt(fd, before.head.constData(), before.head.size(), 0, rewritten)))
        return false;
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    const bool cut = now.st_size != before.st.st_size || now.st_blocks > before.st.st_blocks;
    if (cut && ::ftruncate(fd, before.st.st_size) != 0 && now.st_size != before.st.st_size)
        return false;
    if (written > 0 || cut || now.st_mtim.tv_sec != before.st.st_mtim.tv_sec
        || now.st_mtim.tv_nsec != before.st.st_mtim.tv_nsec) {
        const struct timespec times[2] = {before.st.st_atim, before.st.st_mtim};
        (void)::futimens(fd, times);
    }
    (void)synced(fd);
    return true;
}

// Writes data over the regular file at native where it stands, for a file that may be written
// but not replaced (its folder takes no new file). No other copy of the program reads or writes
// the file meanwhile, and a file another program holds a lock on is not written. The room is
// made sure of first, so a full disk or the file-size limit leaves the old file as it was;
// should the disk fail all the same, the old bytes go back. The file keeps its owner, mode and
// links.
//
// A file that may be written but not read (mode 222) gives no old bytes to put back. It is
// kept whole whenever the save fails before its first byte changes (the limit, a full disk,
// another copy holding it). Once the new text is in it in full, the save goes through (the file
// made to end where the text does) even if the disk reports trouble storing it, since the file
// then holds the new text; a failure in between is reported with the warning that the file
// may be damaged. Never is a mixed file reported saved, nor a saved one failed.
bool writeInPlace(const QByteArray& native, const QByteArray& data, QString* error)
{
    // Read too where it may be, so the old bytes can go back after a failed write.
    Before before;
    QString why;
    Descriptor fd = openRegularFd(native, O_RDWR, before.st, why);
    before.kept = bool(fd);
    if (!fd && errno == EACCES)
        fd = openRegularFd(native, O_WRONLY, before.st, why);
    if (!fd)
        return refuse(error, why);
    const qint64 size = data.size(), oldSize = before.st.st_size;
    // Beyond the new text the old file is not written over, only cut off at the end, once
    // nothing else can fail: what the new text covers is all there is to keep.
    if (before.kept) {
        before.head.resize(std::min(size, oldSize));
        before.kept = readAllAt(fd.get(), before.head.data(), before.head.size());
    }
    qint64 written = 0;
    int failure = reserve(fd.get(), size, oldSize) ? 0 : errno;
    if (!failure && !writeAllAt(fd.get(), data.constData(), size, 0, written))
        failure = errno;
    // Stored before the old end goes, so a disk that cannot store the new text still gets
    // the old one back whole.
    if (!failure && !synced(fd.get()))
        failure = errno;
    if (failure && !before.kept && written > 0 && written == size)
        failure = 0;  // nothing to put back, and the new text is in the file in full
    // The file ends where the new text ends: one that reaches past it (a longer old text) is
    // cut there and its new end stored; one the text fills to its end is so already.
    struct stat now {};
    const bool cut = !failure && (::fstat(fd.get(), &now) != 0 || now.st_size > size);
    if (cut && ::ftruncate(fd.get(), off_t(size)) != 0)
        failure = errno;
    if (!failure) {
        // The file holds the new text alone now: whatever the disk says of storing its new end
        // or the close, a failure reported would tell of the old text where the new one is.
        if (cut)
            (void)synced(fd.get());
        return true;
    }
    const bool whole = putBack(fd.get(), before, written);
    fd.reset();
    return refuse(error, systemError(failure)
                             + (whole ? QString()
                                      : QStringLiteral(". The file could not be put back as it was and may be damaged.")));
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
    if (const int fd = file.handle(); fd >= 0 && !synced(fd))
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace wholefile
