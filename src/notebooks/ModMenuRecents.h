#pragma once

#include "notebooks/TCollection.h"
#include "platform/FolderItem.h"

#include <QAction>
#include <QString>

// An entry of the Open Recent submenu; entry Tag stands for row Tag - 1 of the notebook list.
class SubMenu : public QAction {
public:
    SubMenu(const QString& text, qint32 tag, QObject* parent);
    qint32 Tag = 0;
    // Opens the entry's notebook; past the list's rows, offers to erase the list. Always false.
    bool Event_Action();
};

// The notebook list (MW.LBNotebook: column 0 the name, its tag the remembered password in
// hidden form; column 1 the path, its tag "loaded" or "not loaded"), the list of notebooks met
// since start (MW.LBRecents, hidden) and the Open Recent submenu.
namespace ModMenuRecents {

// The Open Recent item last made, or the place holder found; it outlives its removal from the
// File menu until the next one is made.
inline QAction* MenuRecents = nullptr;

// Mode 1: enters the notebook in both lists where its path is absent and answers its row of the
// notebook list; mode 0: the recents list only, and its row there. -1 when none.
qint32 AddInRecents(const FolderItem& f, qint32 mode);
// True when no row of the notebook list holds the path (row -1), else false with its row.
bool NoEntryInNotebookExists(const QString& path, qint32& row);
// The same on the recents list.
bool NoEntryInLBRecentsExists(const QString& path, qint32& row);
// Drops a notebook that no longer exists from the notebook list.
void DeleteNoteBook(const FolderItem& f);
// Selects the notebook's row alone, brings it into view and refreshes the counter label.
void SelectEntryInLBNotebook(const FolderItem& f);
// Makes sure the File menu holds the Open Recent item at that position while the notebook
// list has rows, and captions it.
void InitRecents(qint32 position);
// Rebuilds the Open Recent item with one entry per row of the notebook list.
void SetRecentsMenus();
// Rebuilds the Open Recent item when its entries no longer name the notebook list's rows, one
// by one; every change of those rows runs it.
void FollowNotebookList();
// The notebook list's row whose path is that path, -1 when none.
qint32 RowOfPath(const QString& path);
// Marks the row of that path "loaded" and every other "not loaded"; its row, -1 when none.
qint32 MarkLoaded(const QString& path);
// The row marked "loaded": the notebook last read or written, which a ".ref" file read under
// its ".bef" name still is; -1 when none.
qint32 LoadedRow();
// NbrOfLoadedNotebooks and the counter label from the notebook list's rows.
void RefreshCount();

} // namespace ModMenuRecents
