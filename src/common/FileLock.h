// Locks on an opened file that keep copies of the program apart while one of them writes the
// file where it stands (the writer alone, readers sharing), and leave every other program's
// locks to that program.
#pragma once

#include <chrono>

namespace filelock {

enum class Kind { Shared, Exclusive };

// How long a copy waits for another to be done with a file before giving up. Writing a
// settings or data file takes milliseconds; a copy that holds one longer is stuck.
inline constexpr std::chrono::milliseconds kWait{3000};

// Locks the file open on fd against the other copies of the program: shared for reading,
// alone for writing, waiting up to wait while a copy holds it in the way. The wait sleeps in
// short steps, so a window's thread never spins, and a signal cannot cut it short.
//
// Other programs keep record locks on files they have open (a spreadsheet on its CSV file, a
// file server for its clients); those are theirs, and never make a copy wait. A reader that
// meets one in its way reads unlocked at once: a lock that stops it is one that writes, which
// keeps the copies' writers out as well. A writer that meets one anywhere in the file leaves
// the file to that program at once.
//
// The lock belongs to this open of the file, whichever copy or process holds it: another open
// of the same file in this very process waits like another copy, and the lock goes with the
// last descriptor of this open. On a file system that keeps no such locks the file is used
// unlocked, as it always was. False (errno EWOULDBLOCK, nothing held) only when the wait for
// a copy ran out, or for a writer when another program holds a lock on the file.
bool Lock(int fd, Kind kind, std::chrono::milliseconds wait = kWait);

} // namespace filelock
