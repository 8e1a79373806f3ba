// The notebook list's operations of the main window.
#include "mainwindow/MW.h"

#include <QTreeWidget>

void MW::SelectLoadedNotebook(const FolderItem& f)
{
    QString name = f.Name();
    name.chop(4);
    QTreeWidgetItem* last = nullptr;
    for (int i = 0; i < LBNotebook->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = LBNotebook->topLevelItem(i);
        const bool loaded = row->text(0) == name;
        row->setData(1, Qt::UserRole, loaded ? QStringLiteral("loaded") : QStringLiteral("not loaded"));
        row->setSelected(loaded);
        if (loaded)
            last = row;
    }
    if (last)
        LBNotebook->scrollToItem(last);
}
