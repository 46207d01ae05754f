// Whole-file writes through a temporary file that replaces the target only when complete;
// reads of regular files only.
#include "common/WholeFile.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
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

bool OpenRegular(const QString& path, QFile& file, qint64 maxBytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // A device is not even opened when the path already shows what it is: opening one can
    // act on it (a tape rewinds on close). What decides is the opened file's own kind below.
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return refuse(error, notRegular(st));
    // Non-blocking, so a FIFO put in the file's place since cannot hold the open; O_NOCTTY,
    // so a terminal named here never becomes the program's own.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(error, systemError(errno));
    QString why;
    if (::fstat(fd, &st) != 0)
        why = systemError(errno);
    else if (!S_ISREG(st.st_mode))
        why = notRegular(st);
    else if (st.st_size > maxBytes)
        why = systemError(EFBIG);
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        why = systemError(errno);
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

bool Write(const QString& path, const QByteArray& data, QString* error)
{
    ignoreFileSizeSignal();
    // Only a regular file is replaced; a link to one is written through and stays a link. A
    // FIFO or a device in its place is the user's: the rename would destroy a FIFO, and a
    // device would be written into.
    if (struct stat st {}; ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return refuse(error, notRegular(st));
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
