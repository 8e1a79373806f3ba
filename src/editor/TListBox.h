#pragma once

#include <QList>
#include <QStringList>
#include <QTreeView>
#include <optional>

class QAction;
class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;
class RecordsListModel;
class TRecord;

// The records list: column 0 a tick box, column 1 the subject; each row is tagged with the
// index of its record in MW.MyRecord. A view over the notebook: a row is its tag and its tick,
// the subject is read from the record when shown.
class TListBox : public QTreeView {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent);

    static constexpr qint32 kDefaultRowHeight = 18;

    qint32 NbrColumn = 0;
    QList<qint32> ColWidth;
    QStringList ColTitle;
    qint32 ActiveRowForCM = -1;
    qint32 DefaultSortColum = 0;
    bool SortAllowed = false;
    qint32 NbrRowsInWindow = 0;

    qint32 DefaultRowHeight() const { return kDefaultRowHeight; }
    qint32 ColumnCount() const;
    // The number of rows (records) the list holds.
    qint32 ListCount() const;
    // Deletes every row.
    void clear();

    // Cells of a row; a row that does not exist reads empty, unticked, with tag -1.
    QString Subject(qint32 row) const;
    // The row shows this subject from now on.
    void SetSubject(qint32 row, const QString& subject);
    qint32 RowTag(qint32 row) const;
    bool CellCheck(qint32 row) const;
    void SetCellCheck(qint32 row, bool ticked);
    bool Selected(qint32 row) const;
    void SetSelected(qint32 row, bool selected);
    // The top visible row, and moving it (clamped by the list's length).
    qint32 ScrollPosition() const;
    void SetScrollPosition(qint32 row);
    // Appends an unticked row (the list is not sorted again); answers its row.
    qint32 AddRow(const QString& tickText, const QString& subject, qint32 tag);
    // Takes a row out of the list; its record stays in the notebook.
    void RemoveRow(qint32 row);

    // Events, in method-table order.
    // key: one character; arrows are 30 (up) and 31 (down), Tab is 9, Home 1, End 4, Page Up 11
    // and Page Down 12. Always true.
    bool Event_KeyDown(const QString& key);
    // A click on a cell; contextual: the click asks for the contextual menu. Always false.
    bool Event_CellClick(qint32 row, qint32 column, bool contextual);
    bool Event_SortColumn(qint32 column);
    // Appends the items for the active row, the lock, the ticks and the record clipboard.
    bool Event_ConstructContextualMenu(QMenu* base);
    bool Event_ContextualMenuAction(QAction* item);
    // Paints the A3F3FF band behind the even rows of the subject column; false: the list
    // goes on with its own drawing.
    bool Event_CellBackgroundPaint(QPainter& g, qint32 row, qint32 column, const QRect& cell);

    // Applies NbrColumn, the headings and the column widths (20, then twice the list's width),
    // and counts the whole rows the list shows.
    void Set();
    // One unticked row per record, tagged with its index, sorted by DefaultSortColum.
    void Fill(const QList<TRecord>& records);
    qint32 FindSelectedRow() const;
    // Sorts by DefaultSortColum whatever SortAllowed says, and brings the selected row into view.
    void SortNow();
    qint32 FindRowFromTag(qint32 index) const;
    // Puts row - NbrRowsInWindow / 2 (at least 0) on top; nothing for a negative row.
    void Scroll(qint32 row);
    // Counts the ticked rows; the print item and button follow.
    qint32 NumberOfSelected();
    // Takes the record out of the notebook and the list, and shows the record that takes its row.
    void DoRemove(qint32 index);
    // Stores pending edits, selects the row, puts it on top and shows its record.
    void SelectThatRowAndShowReord(qint32 row);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;


private:
    // The view's move for Home, End, Page Up or Page Down given as their character codes.
    static std::optional<CursorAction> PageMove(ushort code);
    // Stores the shown record's pending edits; answers where the given row's record is now.
    qint32 StorePending(qint32 row);
    // The row becomes the selected and active row, and its record is shown.
    void ShowRow(qint32 row);
    // Sorts the rows ascending by a column's text; ticks, tags and the selection move with them.
    void SortBy(qint32 column);

    RecordsListModel* m_rows;
};
