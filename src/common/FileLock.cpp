// Whole-file locks on an open file description, taken with a bounded, sleeping wait.
#include "common/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <thread>

namespace filelock {

bool LockWhole(int fd, Kind kind, std::chrono::milliseconds wait)
{
    using namespace std::chrono;
    // Open-file-description locks: held by the open, not by the process, so two opens in one
    // process keep each other out as two copies do, and closing another descriptor of the same
    // file (as a library may) does not drop the lock, as it would a classic record lock.
    struct flock lock {};
    lock.l_type = kind == Kind::Shared ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET;  // from the start to any end the file may reach
    const auto deadline = steady_clock::now() + wait;
    microseconds pause{250};
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EACCES)
            return true;  // no such locks here (an old system or a file system without them)
        const auto now = steady_clock::now();
        if (now >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::min<steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, microseconds(2000));
    }
}

} // namespace filelock
