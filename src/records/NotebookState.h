#pragma once

#include "platform/FolderItem.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The open notebook file as the reader and the writer leave it, for the save guard and the label.
namespace TamsaNotes {

// The file the open notebook was last read from or written to, as the save guard knows it;
// no path before the first read or write.
struct GuardedFile {
    QString Path;
    std::optional<FileStamp> Stamp;
};
inline GuardedFile LastNotebookFile;
inline QDateTime NoteModificationDate; // the notebook file's time after a read or write
// The last Save As chose a file and handed it to the writer.
inline bool noteBookSaved = false;

inline QString StrMergeUntitled =
    QStringLiteral("Please save this notebook once before merging another notebook into it.");

} // namespace TamsaNotes

namespace TamsaBasic {
// The notebook file's modification date as shown: short date, a blank, short time.
inline QString StrModifDate;
} // namespace TamsaBasic

