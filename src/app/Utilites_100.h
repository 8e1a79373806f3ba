#pragma once

#include <QString>

namespace Utilites_100 {

// "LONG": long date, blank, long time; "SHORT": short date, blank, long time (any case);
// anything else: "".
QString GetDateAndTime(const QString& format);
// A time format without its time zone fields ("t") and the blanks before them.
QString TimeFormatWithoutZone(const QString& format);
// The separator of stored paths on this system.
QString GetOSSeparator();
// Digits grouped by three from the right with a blank: "1234567" -> "1 234 567".
QString FormatInteger(const QString& digits);

} // namespace Utilites_100
