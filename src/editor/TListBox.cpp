#include "editor/TListBox.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Errors.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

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
    setTabKeyNavigation(true); // Tab comes to the key handler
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
    SortRows(rows, DefaultSortColum);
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
    SortListRows(this, column);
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

qint32 TListBox::StorePending(qint32 row)
{
    MW& m = mw();
    if (!m.NoteHasChanged)
        return row;
    const qint32 tag = RowTag(row);
    m.StoreInMyRecord();
    return row < 0 ? row : FindRowFromTag(tag);
}

void TListBox::ShowRow(qint32 row)
{
    MW& m = mw();
    SetSelected(row, true);
    ActiveRowForCM = row;
    m.RecordFromList = true;
    PaintText(m.SubjectTitle, QColor(0x00, 0x00, 0x00));
    m.CurrentRecordIndex = RowTag(row);
    m.AfficheRecord(m.CurrentRecordIndex);
}

bool TListBox::Event_KeyDown(const QString& key)
{
    // Whatever the key shows, the shown record's edits are kept first.
    StorePending(-1);
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    qint32 target = FindSelectedRow();
    const bool letter = code >= 'a' && code <= 'z';
    const bool digit = code >= '0' && code <= '9';
    if (code == 30 || code == 31) {
        if (target >= 0)
            SetSelected(target, false);
        if (code == 30 && target > 0)
            --target;
        else if (code == 31 && target < ListCount() - 1)
            ++target;
    } else if (code == 9) {
        TEditField* subject = mw().SubjectTitle;
        subject->selectAll();
        subject->setFocus(Qt::TabFocusReason);
    } else if (letter || digit) {
        const QString typed = key.left(1).toUpper();
        for (qint32 row = 0; row < ListCount(); ++row) {
            const QString s = Subject(row);
            if (!s.isEmpty() && s.left(1).toUpper() == typed) {
                SelectThatRowAndShowReord(row);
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
    if (column == 1) {
        // The clicked record, wherever storing the shown one moves its row.
        row = StorePending(row);
        ActiveRowForCM = row;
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
    SetScrollPosition(row);
    ShowRow(row);
}

void TListBox::keyPressEvent(QKeyEvent* e)
{
    QString key;
    switch (e->key()) {
    case Qt::Key_Up: key = QString(QChar(30)); break;
    case Qt::Key_Down: key = QString(QChar(31)); break;
    case Qt::Key_Tab: key = QStringLiteral("\t"); break;
    default: key = e->text(); break;
    }
    guarded([&] { Event_KeyDown(key); });
    e->accept();
}

void TListBox::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    const bool contextual = e->button() == Qt::RightButton;
    // A contextual click leaves the selection with the shown record; so does a press beside
    // the subjects, which shows nothing (the tick box takes its tick on the release).
    if (!contextual) {
        QTreeWidgetItem* current = currentItem();
        const QList<QTreeWidgetItem*> selected = selectedItems();
        QTreeWidget::mousePressEvent(e);
        if (at.column() != 1) {
            setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
            clearSelection();
            for (QTreeWidgetItem* r : selected)
                r->setSelected(true);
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
    QTreeWidget::mouseMoveEvent(e);
}

void TListBox::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidget::mouseReleaseEvent(e);
    // The tick box changes on release.
    if (indexAt(e->position().toPoint()).column() == 0)
        guarded([this] { NumberOfSelected(); });
}

void TListBox::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    guarded([&] { Event_ConstructContextualMenu(&menu); });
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
    const bool hasRow = ActiveRowForCM >= 0 && ActiveRowForCM < ListCount();
    const QString name = Subject(ActiveRowForCM);
    const auto add = [base](const QString& caption, const char* tag) {
        QAction* a = base->addAction(caption);
        if (tag)
            a->setData(QString::fromLatin1(tag));
    };
    QString printCaption;
    if (MainMenuBar* bar = app().MenuBar())
        if (const QAction* print = bar->Item(QStringLiteral("MenuPrint")))
            printCaption = print->text();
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
            add(TListBoxModule::StrPasteSubject + QStringLiteral(" ") + m.ClipRecord[0].Subject.StrOriginal(), "paste");
    } else {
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
    qint32 r = RowTag(ActiveRowForCM);
    // Pending edits are kept; the active row follows its record if storing moved it.
    if (m.NoteHasChanged) {
        m.StoreInMyRecord();
        if (r >= 0)
            ActiveRowForCM = FindRowFromTag(r);
    }
    const QString tag = item->data().toString();
    const auto copyToClip = [&m, r] {
        TRecord copy;
        copy.CopyFrom(checkedAt(m.MyRecord, r));
        m.ClipRecord = {copy};
    };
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
        m.CurrentRecordIndex = qint32(m.MyRecord.size()) - 1;
        TRecord& pasted = m.MyRecord[m.CurrentRecordIndex];
        pasted.CopyFrom(m.ClipRecord[0]);
        // An edit: the notebook is marked changed and the copy's date restamped.
        m.SubjectTitle->setPlainText(pasted.Subject.StrOriginal());
        m.DoAddOrModif();
        m.AfficheRecord(m.CurrentRecordIndex);
    } else if (tag == u"selectall" || tag == u"selectnone") {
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
    if (index < 0 || index >= m.MyRecord.size())
        throw OutOfBoundsException();
    m.MyRecord.removeAt(index);
    m.ForgetSearchResults();
    delete topLevelItem(ActiveRowForCM);
    Fill(m.MyRecord);
    if (m.MyRecord.isEmpty()) {
        app().SomeThingHasChanged = false;
        m.NoteHasChanged = false;
        m.CheckChanged();
        m.DoInitDataSet(false);
    }
    if (ActiveRowForCM > ListCount() - 1)
        ActiveRowForCM = ListCount() - 1;
    if (ActiveRowForCM >= 0) {
        m.VisibleRecord(false);
        ShowRow(ActiveRowForCM);
        m.ShowMyRecord();
    }
    app().SomeThingHasChanged = true;
    m.CheckChanged();
}
