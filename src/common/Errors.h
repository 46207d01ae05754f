// Exception types thrown by the program's own routines; their names appear in
// the general error message.
#pragma once

#include <stdexcept>
#include <string>

namespace zerr {

struct NilObjectException : std::runtime_error { using std::runtime_error::runtime_error; };
struct OutOfBoundsException : std::runtime_error { using std::runtime_error::runtime_error; };
struct TypeMismatchException : std::runtime_error { using std::runtime_error::runtime_error; };
struct IOException : std::runtime_error { using std::runtime_error::runtime_error; };
struct UnsupportedFormatException : std::runtime_error { using std::runtime_error::runtime_error; };

} // namespace zerr
