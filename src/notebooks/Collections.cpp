/*
 * Rebuilds the sorted index of collections from ACollection. Leading white space is stripped from
 * each name for display. Every row keeps, under Qt::UserRole, its position in ACollection, so that
 * position survives the sort.
 */
#include "notebooks/Collections.h"

#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/TCollection.h"

#include <QTreeWidget>

namespace TamsaNotes {

void UpdateTheCollectionsList()
{
    QTreeWidget* list = mw().LBCollection;
    list->clear();
    for (qsizetype i = 0; i < ACollection.size(); ++i) {
        const QString& name = ACollection[i].Name;
        qsizetype lead = 0;
        while (lead < name.size() && name[lead].isSpace())
            ++lead;
        auto* row = new QTreeWidgetItem(list, {name.mid(lead)});
        row->setData(0, Qt::UserRole, qint32(i));
    }
    SortListRows(list, 0);
}

} // namespace TamsaNotes
