// The digitizer's axis-setup file: 117 lines, "SETUP INFO BEGIN", one number a line
// for lines 2 to 116, "SETUP INFO END". Plain functions; reading checks the whole
// file before anything is stored.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace axissetup {

constexpr int kLines = 117;

// The values of lines 2 to 116, indexed by line number (0 and 1 unused).
using Values = std::array<double, kLines>;

// True for the lines that hold single-precision reals, false for integers.
bool IsRealLine(int line);

// The values as the digitizer's globals hold them now.
Values Capture();
// Stores lines 2 to 116 into the globals (integers rounded by the shared rule).
void Apply(const Values& v);

// The 117 lines, numbers in the system's number format, each ended by a line feed.
QByteArray Write(const Values& v);

struct ReadResult {
    bool ok = false;
    QString message;  // the refusal's text when !ok
    Values values{};
};
// Checks the marker, that lines 2 to 116 are there and numbers ("." and "," alike)
// and that the options lie within their ranges; the end marker may be missing.
ReadResult Read(const QByteArray& bytes);

// The names of the last differing conflict value and of the last differing
// line-following value, empty when none differs.
struct Comparison {
    QString conflict;
    QString change;
};
Comparison Compare(const Values& v);

} // namespace axissetup
