#include "editor/TListBox.h"

#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"

#include <QCollator>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace {

constexpr int kTagRole = Qt::UserRole;

// Row height, and the band behind even rows of the subject column.
class RecordsListDelegate : public FixedRowHeight {
public:
    explicit RecordsListDelegate(TListBox* list) : FixedRowHeight(TListBox::kDefaultRowHeight, list), m_list(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        bool drawn = false;
        guarded([&] { drawn = m_list->Event_CellBackgroundPaint(*painter, index.row(), index.column(), option.rect); });
        if (!drawn)
            FixedRowHeight::paint(painter, option, index);
    }

private:
    TListBox* m_list;
};

QTreeWidgetItem* makeRow(const QString& tickText, const QString& subject, qint32 tag)
{
    auto* row = new QTreeWidgetItem(QStringList{tickText, subject});
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren);
    row->setCheckState(0, Qt::Unchecked);
    row->setData(1, kTagRole, tag);
    return row;
}

// One collator for the whole sort: each text is keyed once.
void sortRows(QList<QTreeWidgetItem*>& rows, int column)
{
    QCollator collator;
    std::vector<std::pair<QCollatorSortKey, QTreeWidgetItem*>> keyed;
    keyed.reserve(size_t(rows.size()));
    for (QTreeWidgetItem* r : std::as_const(rows))
        keyed.emplace_back(collator.sortKey(r->text(column)), r);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows[i] = keyed[size_t(i)].second;
}

} // namespace

TListBox::TListBox(QWidget* parent) : QTreeWidget(parent)
{
    SetUpListBox(this, 1, QStringLiteral(" "), kDefaultRowHeight);
    delete itemDelegate();
    setItemDelegate(new RecordsListDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The list scrolls only where the program says; the tick column stays in view.
    setAutoScroll(false);
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        guarded([&] {
            if (!Event_SortColumn(column))
                SortBy(column);
        });
    });
}

QString TListBox::Subject(qint32 row) const
{
    const QTreeWidgetItem* r = topLevelItem(row);
    return r ? r->text(1) : QString();
}

qint32 TListBox::RowTag(qint32 row) const
{
    const QTreeWidgetItem* r = topLevelItem(row);
    return r ? r->data(1, kTagRole).toInt() : -1;
}

bool TListBox::CellCheck(qint32 row) const
{
    const QTreeWidgetItem* r = topLevelItem(row);
    return r && r->checkState(0) == Qt::Checked;
}

void TListBox::SetCellCheck(qint32 row, bool ticked)
{
    if (QTreeWidgetItem* r = topLevelItem(row))
        r->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

bool TListBox::Selected(qint32 row) const
{
    const QTreeWidgetItem* r = topLevelItem(row);
    return r && r->isSelected();
}

void TListBox::SetSelected(qint32 row, bool selected)
{
    QTreeWidgetItem* r = topLevelItem(row);
    if (!r)
        return;
    if (selected)
        setCurrentItem(r, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        r->setSelected(false);
}

qint32 TListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void TListBox::SetScrollPosition(qint32 row)
{
    executeDelayedItemsLayout(); // the scroll range counts the rows just added
    verticalScrollBar()->setValue(row);
}

qint32 TListBox::AddRow(const QString& tickText, const QString& subject, qint32 tag)
{
    addTopLevelItem(makeRow(tickText, subject, tag));
    return ListCount() - 1;
}

bool TListBox::Event_SortColumn(qint32)
{
    return !SortAllowed;
}

bool TListBox::Event_CellBackgroundPaint(QPainter& g, qint32 row, qint32 column, const QRect& cell)
{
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
    setColumnCount(NbrColumn);
    QStringList heading;
    for (qint32 i = 0; i < NbrColumn; ++i)
        heading << ColTitle.value(i);
    setHeaderLabels(heading);
    for (qint32 i = 0; i < NbrColumn; ++i)
        setColumnWidth(i, i == 0 ? 20 : 2 * width());
    NbrRowsInWindow = static_cast<qint32>(static_cast<double>(height()) / DefaultRowHeight());
}

void TListBox::Fill(const QList<TRecord>& records)
{
    clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        rows.append(makeRow(QStringLiteral(" "), records[i].Subject.StrOriginal(), qint32(i)));
    sortRows(rows, DefaultSortColum);
    addTopLevelItems(rows);
    header()->setSortIndicator(DefaultSortColum, Qt::AscendingOrder);
}

qint32 TListBox::FindSelectedRow() const
{
    for (qint32 row = 0; row < ListCount(); ++row)
        if (topLevelItem(row)->isSelected())
            return row;
    return -1;
}

void TListBox::SortNow()
{
    const bool allowed = SortAllowed;
    SortAllowed = true;
    SortBy(DefaultSortColum);
    SortAllowed = allowed;
    Scroll(FindSelectedRow());
}

void TListBox::SortBy(qint32 column)
{
    header()->setSortIndicator(column, Qt::AscendingOrder);
    QCollator collator;
    bool sorted = true;
    for (qint32 row = 1; row < ListCount() && sorted; ++row)
        sorted = collator.compare(topLevelItem(row - 1)->text(column), topLevelItem(row)->text(column)) <= 0;
    if (sorted)
        return; // a stable sort would leave every row in place
    QTreeWidgetItem* current = currentItem();
    const QList<QTreeWidgetItem*> selected = selectedItems();
    QList<QTreeWidgetItem*> rows = invisibleRootItem()->takeChildren();
    sortRows(rows, column);
    addTopLevelItems(rows);
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* r : selected)
        r->setSelected(true);
}

qint32 TListBox::FindRowFromTag(qint32 index) const
{
    for (qint32 row = 0; row < ListCount(); ++row)
        if (topLevelItem(row)->data(1, kTagRole).toInt() == index)
            return row;
    return -1;
}

void TListBox::Scroll(qint32 row)
{
    if (row < 0)
        return;
    SetScrollPosition(std::max(0, static_cast<qint32>(row - NbrRowsInWindow / 2.0)));
}

qint32 TListBox::NumberOfSelected()
{
    qint32 n = 0;
    for (qint32 row = 0; row < ListCount(); ++row)
        if (topLevelItem(row)->checkState(0) == Qt::Checked)
            ++n;
    SetMenuVisible(QStringLiteral("MenuPrint"), n > 0);
    MW& m = mw();
    m.BBPrint->setEnabled(n > 0);
    m.BBPrint->SetIcon(n > 0 ? Res::Printer32x32() : Res::Printer32x32Disabled());
    return n;
}
