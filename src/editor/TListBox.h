#pragma once

#include <QList>
#include <QStringList>
#include <QTreeWidget>

// The records list: column 0 a tick box, column 1 the subject; the Qt::UserRole data of
// column 1 holds the record's index in MW.MyRecord.
class TListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);

    qint32 NbrColumn = 0;
    QList<qint32> ColWidth;
    QStringList ColTitle;
    qint32 ActiveRowForCM = -1;
    qint32 DefaultSortColum = 0;
    bool SortAllowed = false;
    qint32 NbrRowsInWindow = 0;

    qint32 DefaultRowHeight() const { return kDefaultRowHeight; }
    qint32 ColumnCount() const { return columnCount(); }
    // The number of rows (records) the list holds.
    qint32 ListCount() const { return topLevelItemCount(); }

    // Applies NbrColumn, the headings and the column widths (20, then twice the list's width),
    // and counts the whole rows the list shows.
    void Set();

    static constexpr qint32 kDefaultRowHeight = 18;
};
