// Locks on an opened file that keep copies of the program apart while one of them writes the
// file where it stands: the writer holds the file alone, readers share it.
#pragma once

#include <chrono>

namespace filelock {

enum class Kind { Shared, Exclusive };

// How long a copy waits for another to be done with a file before giving up. Writing a
// settings or data file takes milliseconds; a copy that holds one longer is stuck.
inline constexpr std::chrono::milliseconds kWait{3000};

// Locks the whole file open on fd (for reading to share it, for writing to hold it alone),
// waiting up to wait while another open of it holds a lock in the way. The wait sleeps in short
// steps, so a window's thread never spins, and a signal cannot cut it short. The lock belongs
// to this open of the file, whichever copy or process holds it: another open of the same file
// in this very process waits like another copy, and the lock goes with the last descriptor of
// this open. On a file system that keeps no such locks the file is used unlocked, as it always
// was. False (errno EWOULDBLOCK) only when the wait ran out.
bool LockWhole(int fd, Kind kind, std::chrono::milliseconds wait = kWait);

} // namespace filelock
