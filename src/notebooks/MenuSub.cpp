/*
 * Handles a choice in the collections submenu. The action's data holds a row of the collections
 * list, and that row's tag names the collection to switch to once any unsaved change is dealt
 * with.
 */
#include "notebooks/MenuSub.h"

#include "app/Guard.h"
#include "mainwindow/MW.h"
#include "platform/Modal.h"

#include <QTreeWidget>

MenuSub::MenuSub(const QString& text, qint32 row, QObject* parent) : QAction(text, parent)
{
    setData(row);
    connect(this, &QAction::triggered, this, [this] { guarded([this] { Event_Action(); }); });
}

bool MenuSub::Event_Action()
{
    const QTreeWidgetItem* row = mw().LBCollection->topLevelItem(data().toInt());
    if (!row)
        return false;
    // The row's tag, not its position, says which collection the entry stands for.
    const qint32 index = row->data(0, Qt::UserRole).toInt();
    // Index 0 is the current collection, whatever blanks its name begins with.
    if (index == 0) {
        modal().Beep();
        return false;
    }
    if (mw().SaveIfChanged())
        mw().SelectCollection(index);
    return false;
}
