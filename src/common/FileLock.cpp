// Locks of the copies on one byte past any file's end, held by the open file description and
// taken with a bounded, sleeping wait; every other lock on the file is another program's.
#include "common/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <thread>

namespace filelock {

namespace {

// The copies lock this byte and no other. It lies far past the end any file reaches, so a
// program locking the bytes it reads or writes never locks it alone; a program's lock over the
// whole file (to its end and beyond, as such locks are taken) covers it, and so stands in a
// copy's way just where it stands in every other program's.
constexpr off_t kByte = std::numeric_limits<off_t>::max() - 15;

struct flock span(short type, off_t start, off_t length)
{
    struct flock lock {};  // l_pid 0, as the system asks of an open's locks
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return lock;
}

enum class Holder { Nobody, Copy, Other };

// Who holds a lock over length bytes from start that a lock of type would meet. A copy's is an
// open's lock (which names no process) of exactly the copies' byte; any other is another
// program's, and so is one the system cannot describe.
Holder holderOf(int fd, short type, off_t start, off_t length)
{
    struct flock probe = span(type, start, length);
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0)
        return Holder::Other;
    if (probe.l_type == F_UNLCK)
        return Holder::Nobody;
    return probe.l_pid == -1 && probe.l_start == kByte && probe.l_len == 1 ? Holder::Copy : Holder::Other;
}

// Whether another program holds a lock on any byte of the file: the copies lock none before
// their byte. A system that cannot say keeps no such locks.
bool otherProgramHolds(int fd)
{
    struct flock probe = span(F_WRLCK, 0, kByte);
    return ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

bool refused()
{
    errno = EWOULDBLOCK;
    return false;
}

} // namespace

bool Lock(int fd, Kind kind, std::chrono::milliseconds wait)
{
    using namespace std::chrono;
    const bool writing = kind == Kind::Exclusive;
    const short type = writing ? F_WRLCK : F_RDLCK;
    // A file another program holds is not written, and not waited for either.
    if (writing && otherProgramHolds(fd))
        return refused();
    const auto deadline = steady_clock::now() + wait;
    microseconds pause{250};
    for (;;) {
        // Open-file-description locks: held by the open, not by the process, so two opens in one
        // process keep each other out as two copies do, and closing another descriptor of the
        // same file (as a library may) does not drop the lock, as it would a classic record lock.
        struct flock lock = span(type, kByte, 1);
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) {
            // Another program may have taken the file while this writer waited for a copy.
            if (writing && otherProgramHolds(fd)) {
                struct flock unlock = span(F_UNLCK, kByte, 1);
                (void)::fcntl(fd, F_OFD_SETLK, &unlock);
                return refused();
            }
            return true;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EACCES)
            return true;  // no such locks here (an old system or a file system without them)
        const Holder holder = holderOf(fd, type, kByte, 1);
        if (holder == Holder::Other)
            return writing ? refused() : true;
        const auto now = steady_clock::now();
        if (now >= deadline)
            return refused();
        if (holder == Holder::Nobody)
            continue;  // let go meanwhile: try again at once
        std::this_thread::sleep_for(std::min<steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, microseconds(2000));
    }
}

} // namespace filelock
