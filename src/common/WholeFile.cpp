// Whole-file writes through a temporary file that replaces the target only when complete.
#include "common/WholeFile.h"

#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <cstring>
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

} // namespace

bool Write(const QString& path, const QByteArray& data, QString* error)
{
    ignoreFileSizeSignal();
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
