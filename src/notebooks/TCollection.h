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
} // namespace TamsaNotes

namespace ModMenuRecents {
inline qint32 NbrOfLoadedNotebooks = 0;
inline qint32 MenuRecentIndex = 3;
inline qint32 IndexDefaultRecent = -1;
} // namespace ModMenuRecents
