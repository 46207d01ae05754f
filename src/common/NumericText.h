// The one numeric test of the program: what a typed value, a file field or a pasted cell
// must look like to count as a number, and its value, rounded once to single precision.
#pragma once

#include <QString>
#include <QStringView>

namespace numeric {

// A number is, between optional blanks: an optional sign, digits with at most one decimal
// mark ("." or ","), and an optional exponent ("e" or "E", an optional sign, digits). No
// group separators, "inf", "nan" or hexadecimal. A value beyond single range is no number;
// one too small for a single reads as zero of its sign.
enum class Kind { Empty, NotNumeric, Number };

struct Reading {
    Kind kind = Kind::Empty;
    float value = 0;  // the single nearest to the text (0 unless a Number)
    char mark = 0;    // the decimal mark the text uses: '.', ',' or 0 for none
};

// Text as Latin-1 bytes (any byte above 127 makes it no number).
Reading Read(const char* begin, const char* end);
Reading Read(QStringView text);

// The same syntax and range, the value as the nearest double (for whole-number readings).
bool ReadWide(QStringView text, double& out);

bool IsNumeric(QStringView text);

// A number written with the decimal mark of the other number format: "," when numberFormat
// is 0, "." when it is 1 (no other format has one). Typed values are refused with the "Number Format" message for it.
bool OtherMark(const Reading& r, int numberFormat);

// A value in a number pattern of so many decimals ("-0", "-0.00", "-0.0000"): rounded from
// its binary value with exact halves away from zero, a minus sign only on a value shown
// below zero, the decimal comma when numberFormat is 1, no group separator; an infinite or
// undefined value as 0. Every output of one value (grid, list, file, copy, printout) uses it.
QString FixedPattern(double v, int decimals, int numberFormat);

} // namespace numeric
