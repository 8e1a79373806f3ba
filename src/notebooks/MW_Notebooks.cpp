// The notebook list's operations of the main window.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "mainwindow/Controls.h"
#include "notebooks/ModMenuRecents.h"
#include "search/FindDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Keys move from the selected row: the program selects a notebook's row without making it the
// list's current row, where the list's own moves start.
class NotebookListKeys : public QObject {
public:
    explicit NotebookListKeys(QTreeWidget* list) : QObject(list), m_list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
            if (!selected.isEmpty() && m_list->currentItem() != selected.first()) {
                // Only the key's own move scrolls the list.
                m_list->setAutoScroll(false);
                m_list->setCurrentItem(selected.first(), 0, QItemSelectionModel::NoUpdate);
                m_list->setAutoScroll(true);
            }
        }
        return false;
    }

private:
    QTreeWidget* m_list;
};

// Rows of one height; each cell's background goes to the window's handler before the list
// draws the cell's text. The selection is drawn first, so what the handler paints stays on top.
class NotebookListDelegate : public FixedRowHeight {
public:
    NotebookListDelegate(int height, QObject* parent) : FixedRowHeight(height, parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        if (opt.state & QStyle::State_Selected) {
            painter->fillRect(opt.rect, opt.palette.brush(QPalette::Highlight));
            opt.state &= ~QStyle::State_Selected;
            opt.palette.setBrush(QPalette::Text, opt.palette.brush(QPalette::HighlightedText));
        }
        painter->save();
        painter->translate(opt.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), opt.rect.size()));
        guarded([&] { mw().LBNotebook_CellBackgroundPaint(*painter, index.row(), index.column()); });
        painter->restore();
        FixedRowHeight::paint(painter, opt, index);
    }
};

} // namespace

void MW::ConnectNotebookList()
{
    const int height = RowHeight(LBNotebook);
    delete LBNotebook->itemDelegate();
    LBNotebook->setItemDelegate(new NotebookListDelegate(height, LBNotebook));
    LBNotebook->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    LBNotebook->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The list makes no selection of its own: a left press goes to the window's handler, and a
    // contextual click neither selects nor opens a row.
    const auto press = [](const QMouseEvent& m, const QModelIndex& cell) {
        if (m.button() == Qt::LeftButton) {
            const QPoint at = m.position().toPoint();
            guarded([&] { mw().LBNotebook_CellClick(cell.isValid() ? cell.row() : -1, cell.column(), at.x(), at.y()); });
        }
        return true;
    };
    new ListPresses(LBNotebook, press, true);
    ConnectNotebookMenu();
    // Open Recent follows the rows: added, removed, sorted, renamed or all replaced.
    const QAbstractItemModel* rows = LBNotebook->model();
    const auto follow = [] { guarded(ModMenuRecents::FollowNotebookList); };
    connect(rows, &QAbstractItemModel::rowsInserted, this, follow);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(rows, &QAbstractItemModel::modelReset, this, follow);
    connect(rows, &QAbstractItemModel::layoutChanged, this, follow);
    connect(rows, &QAbstractItemModel::dataChanged, this, follow);
    new NotebookListKeys(LBNotebook);
}

bool MW::LBNotebook_CellBackgroundPaint(QPainter& g, qint32 row, qint32 column)
{
    if (row % 2 == 0 && column == 0) {
        QTreeWidgetItem* item = LBNotebook->topLevelItem(row);
        const QColor colour = item && item->isSelected() ? QColor(0, 0, 255) : QColor(0xFC, 0xDA, 0xB4);
        g.fillRect(QRect(0, 0, 200, RowHeight(LBNotebook)), colour);
    }
    return false;
}

bool MW::LBNotebook_CellClick(qint32 row, qint32, qint32, qint32)
{
    if (WindowSearchResults* results = existingSearchResults())
        results->hide();
    if (row < 0 || row >= LBNotebook->topLevelItemCount())
        return false;
    QTreeWidgetItem* clicked = LBNotebook->topLevelItem(row);
    if (clicked->isSelected())
        return false;
    const qint32 former = GetSelectedRow();
    const QString formerPath = former >= 0 ? LBNotebook->topLevelItem(former)->text(1) : QString();
    SelectOnly(LBNotebook, row);
    const auto file = FolderItem::FromPath(clicked->text(1));
    // Stopped before reading (the save question, a missing file): the former selection comes
    // back, so the row can be clicked again.
    if (file && !app().ReadThisFile(file))
        SelectOnly(LBNotebook, ModMenuRecents::RowOfPath(formerPath));
    return false;
}

void MW::SelectLoadedNotebook(const FolderItem& f)
{
    // The row is the file's path: two notebooks of one name in two folders are two rows.
    const qint32 found = ModMenuRecents::MarkLoaded(f.AbsolutePath());
    SelectOnly(LBNotebook, found);
    const qint32 visible = qint32(double(LBNotebook->height()) / RowHeight(LBNotebook) - 1.0);
    SetFirstVisibleRow(LBNotebook, found < visible ? 0 : qMax(found - visible, 0));
}

qint32 MW::OpenNotebookRow() const
{
    return CurrentFileAbsolutePath.isEmpty() ? -1 : ModMenuRecents::LoadedRow();
}
