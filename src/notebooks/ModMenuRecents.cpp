#include "notebooks/ModMenuRecents.h"

#include "app/MainMenuBar.h"
#include "mainwindow/MW.h"
#include "notebooks/TCollection.h"

#include <QTreeWidget>

namespace ModMenuRecents {

QString NotebookName(const FolderItem& f)
{
    QString name = f.Name();
    for (const char* ext : {".bef", ".ref"}) {
        if (name.endsWith(QLatin1String(ext)))
            name.chop(4);
    }
    return name;
}

qint32 RowOfPath(const QString& path)
{
    QTreeWidget* list = mw().LBNotebook;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == path)
            return i;
    }
    return -1;
}

qint32 AddInRecents(const FolderItem& f, qint32 mode)
{
    QTreeWidget* list = mw().LBNotebook;
    if (mode == 1 && RowOfPath(f.AbsolutePath()) < 0) {
        auto* row = new QTreeWidgetItem(list, {NotebookName(f), f.AbsolutePath()});
        row->setData(1, Qt::UserRole, QStringLiteral("not loaded"));
    }
    NbrOfLoadedNotebooks = list->topLevelItemCount();
    return RowOfPath(f.AbsolutePath());
}

void DeleteNoteBook(const FolderItem& f)
{
    const qint32 row = RowOfPath(f.AbsolutePath());
    if (row < 0)
        return;
    delete mw().LBNotebook->takeTopLevelItem(row);
    NbrOfLoadedNotebooks = mw().LBNotebook->topLevelItemCount();
    IndexDefaultRecent = -1;
    if (!TamsaNotes::ACollection.isEmpty()) {
        TCollection& c = TamsaNotes::ACollection[0];
        c.filePath.removeAll(f.AbsolutePath());
        c.NbrNoteBook = qint32(c.filePath.size());
        c.IndexDefaultRecent = -1;
    }
}

void SelectEntryInLBNotebook(const FolderItem& f)
{
    QTreeWidget* list = mw().LBNotebook;
    NbrOfLoadedNotebooks = list->topLevelItemCount();
    const qint32 row = RowOfPath(f.AbsolutePath());
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setSelected(i == row);
    if (row >= 0)
        list->scrollToItem(list->topLevelItem(row));
}

// The Open Recent item shows only while the notebook list has rows; its entries come with the
// recents menu itself.
void InitRecents(qint32)
{
    SetMenuVisible(QStringLiteral("MenuRecent"), mw().LBNotebook->topLevelItemCount() > 0);
}

} // namespace ModMenuRecents
