#pragma once

#include <QDateTime>
#include <QString>

// The open notebook file's times, kept by the reader and the writer for the save guard.
namespace TamsaNotes {

// The notebook file's modification time in seconds after the last read or write; 0 before.
inline double LastTotalInSeconds = 0;
inline QDateTime NewModificationDate;  // the target's time, taken for the guard
inline QDateTime NoteModificationDate; // the notebook file's time after a read or write
// The last Save As chose a file and handed it to the writer.
inline bool noteBookSaved = false;

inline QString StrMergeUntitled =
    QStringLiteral("Please save this notebook once before merging another notebook into it.");

// A file time as the guard compares it.
inline double TotalSeconds(const QDateTime& d)
{
    return d.isValid() ? double(d.toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

} // namespace TamsaNotes

namespace TamsaBasic {
// The notebook file's modification date as shown: short date, a blank, short time.
inline QString StrModifDate;
} // namespace TamsaBasic

