#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One named collection of notebooks.
struct TCollection {
    QString Name;
    qint32 NbrNoteBook = 0;
    QStringList filePath;        // absolute notebook paths
    qint32 IndexDefaultRecent = -1;
    QString LastReadedFile;
    QStringList NameAndFolder;   // parent folder name + "/" + file name without extension
    QList<bool> NoteBookSelected;
};

namespace TamsaNotes {
// Element 0 is always the current collection.
inline QList<TCollection> ACollection;
inline qint32 CollectionsNumber = 0;
inline QString CollectIon_Name;
inline QString DefaultCollection_Name;
inline QString LastReadedFile;

// The current collection; one named CollectIon_Name, without notebooks, is made when there is none.
TCollection& CurrentCollection();
// A collection's label of a notebook: the holding folder's name, "/", the file name less its
// last four characters ("/Disk/Docs/Plan.bef" gives "Docs/Plan").
QString NameAndFolderLabel(const QString& path);
} // namespace TamsaNotes

namespace ModMenuRecents {
inline qint32 NbrOfLoadedNotebooks = 0; // rows of the notebook list as last counted
inline qint32 NbrRecents = 0;           // rows of the recents list as last counted
inline qint32 MenuRecentIndex = 3;
inline qint32 IndexDefaultRecent = -1;

// The name a notebook shows in the lists: the file name less a final ".bef", then less a final
// ".ref", each cut only where the extension's first occurrence (in any letter case) ends the name.
QString NotebookName(const QString& fileName);
} // namespace ModMenuRecents
