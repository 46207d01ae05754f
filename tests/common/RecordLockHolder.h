// Another program holding an ordinary record lock over a whole file, as a spreadsheet keeps one
// on the CSV file it has open or a file server on a file its client reads: a child process that
// locks the file and holds it while this lives. Also how long a call takes, against the wait a
// copy of the program makes for another.
#pragma once

#include <QFile>
#include <QString>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileLock.h"
#include "support/SafetyNet.h"

// The two kinds another program takes.
struct RecordLockKind {
    const char* what;
    short type;
};
inline constexpr RecordLockKind kRecordLocks[] = {{"another program's read lock", F_RDLCK},
                                                  {"another program's write lock", F_WRLCK}};

// At most what a call that waits for no copy takes, on a busy machine under the sanitizers too:
// far less than the wait for a copy that holds the file.
inline constexpr double kAtOnceMs = filelock::kWait.count() / 2.0;

class RecordLockHolder {
public:
    // type: F_RDLCK or F_WRLCK, taken with F_SETLK from the start to any end.
    RecordLockHolder(const QString& path, short type)
    {
        int held[2], release[2];
        if (::pipe2(held, O_CLOEXEC) != 0)
            return;
        if (::pipe2(release, O_CLOEXEC) != 0) {
            ::close(held[0]);
            ::close(held[1]);
            return;
        }
        const QByteArray native = QFile::encodeName(path);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(release[1]);
            const int fd = ::open(native.constData(), type == F_RDLCK ? O_RDONLY : O_WRONLY);
            struct flock lock {};
            lock.l_type = type;
            lock.l_whence = SEEK_SET;
            const char said = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
            if (::write(held[1], &said, 1) == 1) {
                char c = 0;
                (void)::read(release[0], &c, 1);  // until the test lets go, or is gone
            }
            _exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        release_ = release[1];
        pollfd answer{held[0], POLLIN, 0};
        char said = 0;
        ok = child_ > 0 && ::poll(&answer, 1, safetynet::kMs) == 1 && ::read(held[0], &said, 1) == 1 && said == 'y';
        ::close(held[0]);
    }
    ~RecordLockHolder()
    {
        if (release_ >= 0)
            ::close(release_);
        if (child_ > 0)
            (void)::waitpid(child_, nullptr, 0);
    }
    RecordLockHolder(const RecordLockHolder&) = delete;
    RecordLockHolder& operator=(const RecordLockHolder&) = delete;

    bool ok = false;

private:
    pid_t child_ = -1;
    int release_ = -1;
};

// How long work takes, in milliseconds.
template <class Work> double MsTaken(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
