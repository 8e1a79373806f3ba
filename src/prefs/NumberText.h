#pragma once

#include <QString>
#include <QStringView>

// Numbers as the windows and the preferences file write and read them.
namespace NumberText {

// value written by a pattern: "#" an optional digit, "0" a required one, "." the decimal
// point ("###.0" gives one decimal, ".5" below 1). Optional decimals that are zero are left
// out, and the point with them when none is left. A value that rounds to zero has no sign;
// a value that is not finite is written as 0.
QString Format(double value, QStringView pattern);

// A plain decimal number: an optional sign, digits with at most one point, at least one digit;
// no blanks, no exponent, no comma.
bool IsDecimal(QStringView text);

// The number of a text that IsDecimal takes; 0 for any other text.
double ToReal(QStringView text);

// Cut toward zero and kept within 32 bits; 0 for a value that is not a number.
qint32 CutToInt32(double value);

} // namespace NumberText
