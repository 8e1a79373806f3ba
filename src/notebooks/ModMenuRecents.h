#pragma once

#include "platform/FolderItem.h"

#include <QString>

// The notebook list's bookkeeping (rows of MW.LBNotebook: column 0 the name, its tag the
// remembered password in hidden form; column 1 the path, its tag "loaded" or "not loaded").
namespace ModMenuRecents {

// The name a notebook shows in the lists: the file name less a final ".bef", then ".ref".
QString NotebookName(const FolderItem& f);
// Lists the notebook when no row has its path yet; answers its row, -1 when there is none.
qint32 AddInRecents(const FolderItem& f, qint32 mode);
// Removes the notebook's row; the default notebook index is cleared.
void DeleteNoteBook(const FolderItem& f);
// Selects the notebook's row alone (none when the file has no row).
void SelectEntryInLBNotebook(const FolderItem& f);
// The Open Recent item at that position of the File menu once the list has rows.
void InitRecents(qint32 position);
// The row whose path is that path, -1 when none.
qint32 RowOfPath(const QString& path);

} // namespace ModMenuRecents
