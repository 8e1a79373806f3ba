/*
 * The records list: a tree view over RecordsListModel, whose rows hold each record's index in the
 * main window's record list, its tick and its subject. Fill builds the rows from the records in
 * subject order, SetSubject keeps a subject-sorted list sorted, and a header click sorts by a
 * column while sorting is allowed. Key presses become character codes for Event_KeyDown, and
 * clicks go to Event_CellClick; both store the shown record's pending edits first and then find
 * the row again by its tag, because storing can move it. The context menu offers ticking,
 * printing, deleting, cutting, copying and pasting records, with fewer items while the data are
 * locked.
 */
#include "editor/TListBox.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/LineParts.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/BinaryStream.h"
#include "platform/Errors.h"
#include "platform/Modal.h"
#include "records/SubjectOrder.h"
#include "records/WorkPool.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QCollator>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

// The rows of the records list: each its record's index, its tick and its subject. The subject
// shares the record's cell (no copy of the text); the list keeps showing it until told otherwise,
// whatever is later stored in the record.
class RecordsListModel : public QAbstractTableModel {
public:
    explicit RecordsListModel(QObject* parent) : QAbstractTableModel(parent) {}

    // tag is the record's position in the records the list was filled from; the window's record
    // list is indexed by it.
    struct Row {
        TCryptedString subject;
        qint32 tag = -1;
        qint32 text = -1; // into m_texts: a subject given as text, which Mac Roman may not hold
        bool ticked = false;
        bool spaced = true; // the tick column's text is a blank, else empty
    };

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_headings.size()); }

    // DisplayRole shows the text cut to rows by LineParts::RowText, while EditRole gives the whole
    // text; only column 0 has a check state.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Row* r = rowAt(index.row());
        if (!r)
            return {};
        if (role == Qt::CheckStateRole)
            return index.column() == 0 ? QVariant(r->ticked ? Qt::Checked : Qt::Unchecked) : QVariant();
        if (role == Qt::EditRole)
            return Text(index.row(), index.column());
        if (role != Qt::DisplayRole)
            return {};
        return LineParts::RowText(Text(index.row(), index.column()));
    }

    // Only a tick change of column 0 is accepted from the view; every other edit is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != 0 || !rowAt(index.row()))
            return false;
        SetTicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // The root index takes drops; every real cell is checkable, though only column 0 reports a
        // check state.
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headings.size())
            return {};
        return m_headings[section];
    }

    // New columns are headed by their number from 1, as until they get titles.
    void SetColumnCount(int columns)
    {
        const int now = int(m_headings.size());
        // A negative count is ignored, and shrinking drops the trailing headings.
        if (columns == now || columns < 0)
            return;
        if (columns < now) {
            beginRemoveColumns({}, columns, now - 1);
            m_headings.resize(columns);
            endRemoveColumns();
            return;
        }
        beginInsertColumns({}, now, columns - 1);
        // Growing from 1 to 3 columns appends the headings "2" and "3".
        for (int i = now; i < columns; ++i)
            m_headings.append(QString::number(i + 1));
        endInsertColumns();
    }

    void SetHeadings(const QStringList& headings)
    {
        // Headings beyond the column count are ignored, and columns with no heading given keep
        // their old one.
        for (int i = 0; i < headings.size() && i < m_headings.size(); ++i)
            m_headings[i] = headings[i];
        emit headerDataChanged(Qt::Horizontal, 0, int(m_headings.size()) - 1);
    }

    const Row* rowAt(qint32 row) const { return row >= 0 && size_t(row) < m_rows.size() ? &m_rows[size_t(row)] : nullptr; }
    const std::vector<Row>& Rows() const { return m_rows; }

    QString Text(qint32 row, int column) const
    {
        const Row* r = rowAt(row);
        if (!r)
            return {};
        // The tick column's text is a blank or empty, and every column past the subject is empty.
        if (column == 0)
            return r->spaced ? QStringLiteral(" ") : QString();
        if (column != 1)
            return {};
        // A subject given as text takes precedence over the record's cell.
        return r->text >= 0 ? m_texts[r->text] : r->subject.StrOriginal();
    }

    void SetTicked(qint32 row, bool ticked)
    {
        m_rows[size_t(row)].ticked = ticked;
        const QModelIndex at = index(row, 0);
        emit dataChanged(at, at, {Qt::CheckStateRole});
    }

    void SetSubject(qint32 row, const QString& subject)
    {
        Row& r = m_rows[size_t(row)];
        // The first change of a row's subject appends to m_texts, and later ones overwrite that
        // entry; removing a row leaves its entry there until Forget.
        if (r.text < 0) {
            r.text = qint32(m_texts.size());
            m_texts.append(subject);
        } else {
            m_texts[r.text] = subject;
        }
        const QModelIndex at = index(row, 1);
        emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
        // Only a subject order can be kept up by moving the one row; any other known order is
        // given up.
        if (m_sortedBy == 1)
            MoveToItsPlace(row);
        else
            m_sortedBy = -1;
    }

    // Rows sorted by subject stay so: the row goes where a whole sort would put it, after the
    // rows before it of an equal subject and before those after it, found by binary search.
    void MoveToItsPlace(qint32 row)
    {
        const QCollator collator; // as SubjectOrder sorts
        const QString subject = Text(row, 1);
        // The search runs over the n-1 other rows; with 5 rows and row 2, k = 0..3 maps to rows 0,
        // 1, 3 and 4, and low may reach 4, meaning after them all.
        const auto other = [row](qint32 k) { return k < row ? k : k + 1; }; // the k-th other row
        qint32 low = 0, high = qint32(m_rows.size()) - 1;
        while (low < high) {
            const qint32 middle = low + (high - low) / 2;
            const int c = collator.compare(Text(other(middle), 1), subject);
            // Equal subjects keep their order: an equal row that stood before this one stays
            // before it.
            if (c < 0 || (c == 0 && other(middle) < row))
                low = middle + 1;
            else
                high = middle;
        }
        if (low == row)
            return;
        // Qt's destination counts rows before the move, so a row going down names the row after
        // its new place; row 1 moving to place 3 gives destination 4.
        beginMoveRows({}, row, row, {}, low > row ? low + 1 : low);
        const auto first = m_rows.begin();
        // The rotation shifts the rows in between up or down by one, as the announced move says.
        if (low > row)
            std::rotate(first + row, first + row + 1, first + low + 1);
        else
            std::rotate(first + low, first + row, first + row + 1);
        endMoveRows();
    }

    // One unticked row per record, in the order given (every position in records once).
    void Fill(const QList<TRecord>& records, const std::vector<qint32>& order, int sortedBy)
    {
        beginResetModel();
        Forget();
        // The records are read in their order, which memory is quick to give, and their rows
        // then put in the order asked for; many rows are made in parts on the work pool.
        const size_t n = order.size();
        // inParts runs work for each index 0..n-1, split over the work pool; each call must write
        // only the element of its own index.
        const auto inParts = [n](const auto& work) {
            WorkPool::RunParts(WorkPool::PartsFor(qsizetype(n)), qsizetype(n), [&](qsizetype, qsizetype begin, qsizetype end) {
                for (auto i = size_t(begin); i < size_t(end); ++i)
                    work(i);
            });
        };
        std::vector<Row> byRecord;
        ReservePrefaulted(byRecord, n);
        byRecord.resize(n);
        // Record tag's row is made unticked, with a blank tick text and no text override, as the
        // Row defaults give.
        inParts([&](size_t tag) { byRecord[tag] = {records[qsizetype(tag)].Subject, qint32(tag)}; });
        ReservePrefaulted(m_rows, n);
        m_rows.resize(n);
        // Row i takes record order[i]; each record's row is moved from once, so order must name
        // every position exactly once, and records must hold at least n entries.
        inParts([&](size_t row) { m_rows[row] = std::move(byRecord[size_t(order[row])]); });
        // The caller tells which column the given order follows.
        m_sortedBy = sortedBy;
        endResetModel();
    }

    void Clear()
    {
        beginResetModel();
        Forget();
        endResetModel();
    }

    qint32 Append(const QString& tickText, const QString& subject, qint32 tag)
    {
        const int row = int(m_rows.size());
        beginInsertRows({}, row, row);
        // An appended row carries its subject as text, with no record cell, and its tick text is a
        // blank only when tickText is not empty.
        m_rows.push_back({TCryptedString(), tag, qint32(m_texts.size()), false, !tickText.isEmpty()});
        m_texts.append(subject);
        m_sortedBy = -1;
        endInsertRows();
        return row;
    }

    void Remove(qint32 row)
    {
        if (!rowAt(row))
            return;
        // Removing a row keeps the remaining rows in order, so the known sort stays valid.
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }

    // Ascending by a column's text, equal rows in their order; false when no row moves.
    bool Sort(int column)
    {
        // A column already known to be sorted gives false at once; since the sort is ascending and
        // keeps equal rows in place, it would move nothing.
        if (column == m_sortedBy)
            return false;
        SubjectOrder order;
        order.Reserve(qsizetype(m_rows.size()));
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const Row& r = m_rows[i];
            // Subjects still held by their record's cell are compared by their bytes; text
            // subjects and other columns by their text.
            if (column == 1 && r.text < 0)
                order.AddBytes(r.subject.Bytes());
            else
                order.AddText(Text(qint32(i), column));
        }
        const std::vector<qint32> sorted = order.Sorted();
        m_sortedBy = column;
        // An identity order means no row moves, yet the column is still recorded as sorted.
        if (std::is_sorted(sorted.begin(), sorted.end()))
            return false;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<Row> rows(m_rows.size());
        std::vector<qint32> newRow(m_rows.size());
        // sorted[i] is the old row that becomes row i, and newRow inverts it to move the
        // persistent indexes; sorted {2,0,1} sends old row 2 to 0, 0 to 1 and 1 to 2.
        for (size_t i = 0; i < sorted.size(); ++i) {
            rows[i] = m_rows[size_t(sorted[i])];
            newRow[size_t(sorted[i])] = qint32(i);
        }
        m_rows = std::move(rows);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& i : before)
            after.append(index(newRow[size_t(i.row())], i.column()));
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
        return true;
    }

private:
    void Forget()
    {
        m_rows.clear();
        // shrink_to_fit also gives back the memory of a large list.
        m_rows.shrink_to_fit();
        m_texts.clear();
        m_sortedBy = -1;
    }

    std::vector<Row> m_rows;
    QStringList m_texts;
    QStringList m_headings;
    // The column the rows are known to be sorted by, -1 when not known.
    int m_sortedBy = -1;
};

namespace {

// Row height, and the band behind even rows of the subject column.
class RecordsListDelegate : public FixedRowHeight {
public:
    explicit RecordsListDelegate(TListBox* list) : FixedRowHeight(TListBox::kDefaultRowHeight, list), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool drawn = false;
        // The list's handler paints under the cell; when it returns false the default paint then
        // draws the cell over it.
        guarded([&] { drawn = m_list->Event_CellBackgroundPaint(*painter, index.row(), index.column(), option.rect); });
        if (!drawn)
            FixedRowHeight::paint(painter, option, index);
    }

private:
    TListBox* m_list;
};

} // namespace

TListBox::TListBox(QWidget* parent) : QTreeView(parent), m_rows(new RecordsListModel(this))
{
    m_rows->SetColumnCount(1);
    setModel(m_rows);
    // The view is set up before the headings, which then overwrite the tick column's heading with
    // a blank.
    SetUpListView(this, 0);
    m_rows->SetHeadings({QStringLiteral(" ")});
    setItemDelegate(new RecordsListDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The list scrolls only where the program says; the tick column stays in view.
    setAutoScroll(false);
    setSortingEnabled(false);
    setTabKeyNavigation(true); // Tab comes to the key handler
    header()->setSectionsClickable(true);
    // Event_SortColumn returns true to refuse, so a header click sorts only while SortAllowed is
    // set.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        guarded([&] {
            if (!Event_SortColumn(column))
                SortBy(column);
        });
    });
}

qint32 TListBox::ColumnCount() const
{
    return m_rows->columnCount();
}

qint32 TListBox::ListCount() const
{
    return m_rows->rowCount();
}

void TListBox::clear()
{
    m_rows->Clear();
}

QString TListBox::Subject(qint32 row) const
{
    return m_rows->Text(row, 1);
}

void TListBox::SetSubject(qint32 row, const QString& subject)
{
    if (m_rows->rowAt(row))
        m_rows->SetSubject(row, subject);
}

qint32 TListBox::RowTag(qint32 row) const
{
    const RecordsListModel::Row* r = m_rows->rowAt(row);
    return r ? r->tag : -1;
}

bool TListBox::CellCheck(qint32 row) const
{
    const RecordsListModel::Row* r = m_rows->rowAt(row);
    return r && r->ticked;
}

void TListBox::SetCellCheck(qint32 row, bool ticked)
{
    if (m_rows->rowAt(row))
        m_rows->SetTicked(row, ticked);
}

bool TListBox::Selected(qint32 row) const
{
    // Whole rows are selected, so column 0 stands for the row.
    return m_rows->rowAt(row) && selectionModel()->isSelected(m_rows->index(row, 0));
}

void TListBox::SetSelected(qint32 row, bool selected)
{
    if (!m_rows->rowAt(row))
        return;
    const QModelIndex at = m_rows->index(row, 0);
    // Selecting also makes the row current and clears the other rows; deselecting leaves the
    // others as they are.
    if (selected)
        selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        selectionModel()->select(at, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

qint32 TListBox::ScrollPosition() const
{
    // With per-item scrolling the scroll bar's value counts rows, so this is the top row in view.
    return verticalScrollBar()->value();
}

void TListBox::SetScrollPosition(qint32 row)
{
    executeDelayedItemsLayout(); // the scroll range counts the rows just added
    verticalScrollBar()->setValue(row);
}

qint32 TListBox::AddRow(const QString& tickText, const QString& subject, qint32 tag)
{
    return m_rows->Append(tickText, subject, tag);
}

void TListBox::RemoveRow(qint32 row)
{
    m_rows->Remove(row);
}

bool TListBox::Event_SortColumn(qint32)
{
    // True means the sort is refused.
    return !SortAllowed;
}

bool TListBox::Event_CellBackgroundPaint(QPainter& g, qint32 row, qint32 column, const QRect& cell)
{
    // Even rows of the subject column get a band as wide as the tick column and one row high,
    // clipped to the cell; false lets the normal paint follow.
    if (row % 2 == 0 && column == 1) {
        g.save();
        g.setClipRect(cell);
        g.fillRect(QRect(cell.topLeft(), QSize(ColWidth.value(0), DefaultRowHeight())), QColor(0xA3, 0xF3, 0xFF));
        g.restore();
    }
    return false;
}

void TListBox::Set()
{
    m_rows->SetColumnCount(NbrColumn);
    QStringList heading;
    for (qint32 i = 0; i < NbrColumn; ++i)
        heading << ColTitle.value(i);
    m_rows->SetHeadings(heading);
    // The tick column is 20 wide, and every other column twice the view's width.
    for (qint32 i = 0; i < NbrColumn; ++i)
        setColumnWidth(i, i == 0 ? 20 : 2 * width());
    // The count is truncated: a view 410 high with rows 20 high holds 20 rows.
    NbrRowsInWindow = static_cast<qint32>(static_cast<double>(height()) / DefaultRowHeight());
}

void TListBox::Fill(const QList<TRecord>& records)
{
    // Ticks are blank and other columns empty: only the subjects give an order.
    std::vector<qint32> order;
    // Only column 1 calls for sorting here, by the subjects' bytes; any other column keeps the
    // records' own order.
    if (DefaultSortColum == 1) {
        SubjectOrder subjects;
        subjects.Reserve(records.size());
        for (const TRecord& r : records)
            subjects.AddBytes(r.Subject.Bytes());
        order = subjects.Sorted();
    } else {
        order.resize(size_t(records.size()));
        std::iota(order.begin(), order.end(), 0);
    }
    m_rows->Fill(records, order, DefaultSortColum);
    header()->setSortIndicator(DefaultSortColum, Qt::AscendingOrder);
}

qint32 TListBox::FindSelectedRow() const
{
    // The topmost selected row, or -1 when none is selected.
    qint32 first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

void TListBox::SortNow()
{
    const bool allowed = SortAllowed;
    // Sorting is allowed for this one call, and the caller's setting is put back after it.
    SortAllowed = true;
    SortBy(DefaultSortColum);
    SortAllowed = allowed;
    Scroll(FindSelectedRow());
}

void TListBox::SortBy(qint32 column)
{
    // The indicator is set even when Sort finds nothing to move.
    header()->setSortIndicator(column, Qt::AscendingOrder);
    m_rows->Sort(column);
}

qint32 TListBox::FindRowFromTag(qint32 index) const
{
    const std::vector<RecordsListModel::Row>& rows = m_rows->Rows();
    // A linear search; -1 when no row holds that record.
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].tag == index)
            return qint32(row);
    return -1;
}

void TListBox::Scroll(qint32 row)
{
    if (row < 0)
        return;
    // The row is centred: row 50 with 20 rows in view scrolls to 40, and rows near the top clamp
    // to 0.
    SetScrollPosition(std::max(0, static_cast<qint32>(row - NbrRowsInWindow / 2.0)));
}

qint32 TListBox::NumberOfSelected()
{
    const std::vector<RecordsListModel::Row>& rows = m_rows->Rows();
    const qint32 n = qint32(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.ticked; }));
    // Counting also enables or disables the print menu item and the toolbar button with its icon,
    // so it is called after tick changes.
    SetMenuVisible(QStringLiteral("MenuPrint"), n > 0);
    MW& m = mw();
    m.BBPrint->setEnabled(n > 0);
    m.BBPrint->SetIcon(n > 0 ? Res::Printer32x32() : Res::Printer32x32Disabled());
    return n;
}

qint32 TListBox::StorePending(qint32 row)
{
    MW& m = mw();
    // With no pending edit the row is returned as given.
    if (!m.NoteHasChanged)
        return row;
    // Storing can re-sort the list, so the record's tag is taken first and its row found again
    // afterwards; a negative row stays negative.
    const qint32 tag = RowTag(row);
    m.StoreInMyRecord();
    return row < 0 ? row : FindRowFromTag(tag);
}

void TListBox::ShowRow(qint32 row)
{
    MW& m = mw();
    SetSelected(row, true);
    ActiveRowForCM = row;
    // The record is shown as reached from the list, and the subject field is reset to black text.
    m.RecordFromList = true;
    PaintText(m.SubjectTitle, QColor(0x00, 0x00, 0x00));
    m.CurrentRecordIndex = RowTag(row);
    m.AfficheRecord(m.CurrentRecordIndex);
}

std::optional<QAbstractItemView::CursorAction> TListBox::PageMove(ushort code)
{
    // The codes are those keyPressEvent gives Home, End, Page Up and Page Down.
    switch (code) {
    case 1: return MoveHome;
    case 4: return MoveEnd;
    case 11: return MovePageUp;
    case 12: return MovePageDown;
    default: return std::nullopt;
    }
}

bool TListBox::Event_KeyDown(const QString& key)
{
    // Whatever the key shows, the shown record's edits are kept first.
    StorePending(-1);
    // The first character's code, or 0 for an empty key, which then only re-shows the selected
    // row.
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    qint32 target = FindSelectedRow();
    const bool letter = code >= 'a' && code <= 'z';
    const bool digit = code >= '0' && code <= '9';
    // Up and Down stop at the ends; with no selection Down goes to row 0, while Up leaves nothing
    // to show.
    if (code == 30 || code == 31) {
        if (target >= 0)
            SetSelected(target, false);
        if (code == 30 && target > 0)
            --target;
        else if (code == 31 && target < ListCount() - 1)
            ++target;
    } else if (const std::optional<CursorAction> move = PageMove(code)) {
        // The view's own move from the current row, which is the selected one.
        if (target >= 0)
            SetSelected(target, false);
        // The view moves from its current index, which SetSelected kept on the selected row.
        const QModelIndex reached = moveCursor(*move, Qt::NoModifier);
        if (reached.isValid())
            target = reached.row();
    } else if (code == 9) {
        // Tab selects all of the subject field and moves focus there; the selected row is still
        // shown again below.
        TEditField* subject = mw().SubjectTitle;
        subject->selectAll();
        subject->setFocus(Qt::TabFocusReason);
    } else if (letter || digit) {
        const QString typed = key.left(1).toUpper();
        for (qint32 row = 0; row < ListCount(); ++row) {
            const QString s = Subject(row);
            if (!s.isEmpty() && s.left(1).toUpper() == typed) {
                SelectThatRowAndShowReord(row);
                // SelectThatRowAndShowReord has already scrolled and shown the row, so the step
                // below is skipped.
                return true;
            }
        }
        modal().Beep();
    }
    if (target >= 0) {
        SetScrollPosition(std::max(0, static_cast<qint32>(target - NbrRowsInWindow / 2.0)));
        ShowRow(target);
    }
    return true;
}

bool TListBox::Event_CellClick(qint32 row, qint32 column, bool contextual)
{
    // Only a click on the subject column shows a record; a click on the tick column only recounts
    // the ticks.
    if (column == 1) {
        // The clicked record, wherever storing the shown one moves its row.
        row = StorePending(row);
        ActiveRowForCM = row;
        // A contextual click only sets the row the menu will act on.
        if (!contextual && row >= 0) {
            ShowRow(row);
            mw().ShowMyRecord();
        }
    }
    NumberOfSelected();
    return false;
}

void TListBox::SelectThatRowAndShowReord(qint32 row)
{
    row = StorePending(row);
    const qint32 selected = FindSelectedRow();
    if (selected >= 0)
        SetSelected(selected, false);
    if (row < 0)
        return;
    // This row goes to the top of the view rather than the middle.
    SetScrollPosition(row);
    ShowRow(row);
}

void TListBox::keyPressEvent(QKeyEvent* e)
{
    // Shift+Tab goes back to the last field of the record, as it came.
    if (e->key() == Qt::Key_Backtab) {
        // Ignoring the key lets the parent move focus back.
        e->ignore();
        return;
    }
    QString key;
    switch (e->key()) {
    case Qt::Key_Up: key = QString(QChar(30)); break;
    case Qt::Key_Down: key = QString(QChar(31)); break;
    case Qt::Key_Tab: key = QStringLiteral("\t"); break;
    case Qt::Key_Home: key = QString(QChar(1)); break;
    case Qt::Key_End: key = QString(QChar(4)); break;
    case Qt::Key_PageUp: key = QString(QChar(11)); break;
    case Qt::Key_PageDown: key = QString(QChar(12)); break;
    default:
        // Control+letter types control characters, which would pass for the keys above.
        key = e->text();
        if (!key.isEmpty() && key.at(0).category() == QChar::Other_Control)
            key.clear();
        break;
    }
    guarded([&] { Event_KeyDown(key); });
    // Every key but Shift+Tab is taken here, handled or not.
    e->accept();
}

void TListBox::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    const bool contextual = e->button() == Qt::RightButton;
    // A contextual click leaves the selection with the shown record; so does a press beside
    // the subjects, which shows nothing (the tick box takes its tick on the release).
    if (!contextual) {
        const QModelIndex current = currentIndex();
        const QItemSelection selected = selectionModel()->selection();
        // The view's own press changes the selection and current row; for any column but the
        // subject, both are put back.
        QTreeView::mousePressEvent(e);
        if (at.column() != 1) {
            selectionModel()->setCurrentIndex(current.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
            selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
        }
    }
    if (at.isValid())
        guarded([&] { Event_CellClick(at.row(), at.column(), contextual); });
}

void TListBox::mouseMoveEvent(QMouseEvent* e)
{
    // A drag does not carry the selection along: the row pressed stays the row shown.
    if (e->buttons() != Qt::NoButton)
        return;
    QTreeView::mouseMoveEvent(e);
}

void TListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeView::mouseReleaseEvent(e);
    // The tick box changes on release.
    if (indexAt(e->position().toPoint()).column() == 0)
        guarded([this] { NumberOfSelected(); });
}

void TListBox::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    guarded([&] { Event_ConstructContextualMenu(&menu); });
    // With no rows the menu gets no items and is not shown.
    if (menu.isEmpty())
        return;
    if (QAction* chosen = menu.exec(e->globalPos()))
        guarded([&] { Event_ContextualMenuAction(chosen); });
}

bool TListBox::Event_ConstructContextualMenu(QMenu* base)
{
    if (ListCount() == 0)
        return false;
    MW& m = mw();
    // With no valid active row, Subject gives an empty text, so name is empty and the row items
    // are left out.
    const bool hasRow = ActiveRowForCM >= 0 && ActiveRowForCM < ListCount();
    // The beginning of a very long subject, as its row shows it.
    const QString name = CaptionText(LineParts::RowText(Subject(ActiveRowForCM)));
    // The tag is kept as the action's data for Event_ContextualMenuAction; an item without one
    // does nothing when chosen.
    const auto add = [base](const QString& caption, const char* tag) {
        QAction* a = base->addAction(caption);
        if (tag)
            a->setData(QString::fromLatin1(tag));
    };
    QString printCaption;
    if (MainMenuBar* bar = app().MenuBar())
        if (const QAction* print = bar->Item(QStringLiteral("MenuPrint")))
            printCaption = print->text();
    // Counting the ticks also refreshes the print controls before the menu opens.
    const bool ticked = NumberOfSelected() > 0;
    if (!m.SaisieLocked) {
        add(TamsaNotes::StrSelectAll, "selectall");
        add(TamsaNotes::StrSelectNone, "selectnone");
        if (ticked)
            add(printCaption, "print");
        if (hasRow) {
            add(TListBoxModule::StrDeleteSubject + QStringLiteral(" ") + name, "delete");
            add(TListBoxModule::StrCutSubject + QStringLiteral(" ") + name, "cut");
            add(TListBoxModule::StrCopySubject + QStringLiteral(" ") + name, "copy");
        }
        if (!m.ClipRecord.isEmpty())
            add(TListBoxModule::StrPasteSubject + QStringLiteral(" ") + CaptionText(LineParts::RowText(m.ClipRecord[0].Subject.StrOriginal())), "paste");
    } else {
        // While locked, the menu starts with the lock notice, and only copy and print can be
        // chosen.
        add(TEditFieldModule::StrDataLocked, nullptr);
        base->addSeparator();
        if (hasRow)
            add(TListBoxModule::StrCopySubject + QStringLiteral(" ") + name, "copy");
        if (ticked)
            add(printCaption, "print");
    }
    base->addSeparator();
    return false;
}

bool TListBox::Event_ContextualMenuAction(QAction* item)
{
    MW& m = mw();
    // The record index of the active row, taken before storing, which can move the row; -1 when no
    // row is active.
    qint32 r = RowTag(ActiveRowForCM);
    // Pending edits are kept; the active row follows its record if storing moved it.
    if (m.NoteHasChanged) {
        m.StoreInMyRecord();
        if (r >= 0)
            ActiveRowForCM = FindRowFromTag(r);
    }
    const QString tag = item->data().toString();
    // The clipboard holds one record, a copy of record r.
    const auto copyToClip = [&m, r] {
        TRecord copy;
        copy.CopyFrom(checkedAt(m.MyRecord, r));
        m.ClipRecord = {copy};
    };
    // The row items need a record; for delete, cut or copy with r negative, nothing happens.
    if (tag == u"delete" && r >= 0) {
        Res::Play(Res::click());
        DoRemove(r);
    } else if (tag == u"cut" && r >= 0) {
        Res::Play(Res::click());
        copyToClip();
        DoRemove(r);
    } else if (tag == u"copy" && r >= 0) {
        Res::Play(Res::click());
        copyToClip();
    } else if (tag == u"paste" && !m.ClipRecord.isEmpty()) {
        Res::Play(Res::click());
        m.CreateANewRecord();
        // The new record is taken to be the last of the list.
        m.CurrentRecordIndex = qint32(m.MyRecord.size()) - 1;
        TRecord& pasted = m.MyRecord[m.CurrentRecordIndex];
        pasted.CopyFrom(m.ClipRecord[0]);
        // An edit: the notebook is marked changed and the copy's date restamped.
        m.SubjectTitle->setPlainText(pasted.Subject.StrOriginal());
        m.DoAddOrModif();
        m.AfficheRecord(m.CurrentRecordIndex);
    } else if (tag == u"selectall" || tag == u"selectnone") {
        // Every row is ticked or unticked in turn.
        for (qint32 row = 0; row < ListCount(); ++row)
            SetCellCheck(row, tag == u"selectall");
    } else if (tag == u"print") {
        app().DoPrint();
    }
    return false;
}

void TListBox::DoRemove(qint32 index)
{
    MW& m = mw();
    // index is a position in the record list, not a row.
    if (index < 0 || index >= m.MyRecord.size())
        throw OutOfBoundsException();
    m.MyRecord.removeAt(index);
    // Search results are dropped, as the positions after the removed record shift by one.
    m.ForgetSearchResults();
    RemoveRow(ActiveRowForCM);
    // The list is rebuilt from the records, so every row's tag again matches its record's new
    // position.
    Fill(m.MyRecord);
    // With the last record gone, the change flags are cleared and the data set is made new.
    if (m.MyRecord.isEmpty()) {
        app().SomeThingHasChanged = false;
        m.NoteHasChanged = false;
        m.CheckChanged();
        m.DoInitDataSet(false);
    }
    // The active row clamps to the last row: removing row 4 of 5 leaves row 3 active, and an empty
    // list leaves -1, so nothing is shown.
    if (ActiveRowForCM > ListCount() - 1)
        ActiveRowForCM = ListCount() - 1;
    if (ActiveRowForCM >= 0) {
        m.VisibleRecord(false);
        ShowRow(ActiveRowForCM);
        m.ShowMyRecord();
    }
    // The notebook is marked changed and the window's changed state is refreshed.
    app().SomeThingHasChanged = true;
    m.CheckChanged();
}
