/*
 * A top-level window that lists the records a search found, one row per hit, each row carrying its
 * record's index under kTagRole. Clicking a row shows that record in the main window. Resizing,
 * restoring, showing and activating lay out the list and the help text again from the window's
 * size. Closing hides the window, clears g_results and deletes it later, so windowSearchResults
 * makes a fresh one on the next call, while existingSearchResults only reports the current one.
 */
#include "search/WindowSearchResults.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "editor/LineParts.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "search/FindDlg.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

namespace {

// The live window, or null. The constructor sets it, and the destructor and closing clear it.
WindowSearchResults* g_results = nullptr;

} // namespace

QString& SearchResultsHelp()
{
    // Each new window reads this text; SetLangageFindDlg rewrites it and passes it to an existing
    // window.
    static QString help = QStringLiteral("Cliquez sur une occurence\npour trouver le sujet.");
    return help;
}

WindowSearchResults::WindowSearchResults() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WindowSearchResults"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Search results"));
    setMinimumSize(64, 64);
    resize(235, 350);

    LBSearch = NamedControl<QTreeWidget>(this, "LBSearch", {20, 14, 235, 266});
    SetUpListBox(LBSearch, 1, QStringLiteral(" "), 0);
    LBSearch->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Column 0 is wider than the window and the horizontal scroll bar is off, so long rows are cut
    // at the edge.
    LBSearch->setColumnWidth(0, 440);
    LBSearch->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LBSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The clicked item's row is looked up at click time, because each search replaces the rows.
    connect(LBSearch, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        const qint32 row = LBSearch->indexOfTopLevelItem(item);
        guarded([&] { LBSearch_CellClick(row, column); });
    });

    STHelp = NamedControl<Label>(this, "STHelp", {20, 304, 172, 26});
    SetDesignFont(STHelp, QStringLiteral("System"), 10);
    STHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    STHelp->setText(SearchResultsHelp());

    // The window has no parent, so g_results and the release callback set up in
    // windowSearchResults are what reach it.
    g_results = this;
    guarded([this] { Event_Open(); });
}

WindowSearchResults::~WindowSearchResults()
{
    if (g_results == this)
        g_results = nullptr;
}

bool WindowSearchResults::LBSearch_CellClick(qint32 row, qint32)
{
    QTreeWidgetItem* item = LBSearch->topLevelItem(row);
    MW& m = mw();
    // A row names a record of the notebook searched; past the last record there is none.
    const qint32 index = item ? item->data(0, kTagRole).toInt() : -1;
    if (index < 0 || index >= m.MyRecord.size())
        return false;
    // Pending edits of the current record are checked and stored before another record replaces
    // it.
    if (m.NoteHasChanged) {
        m.CheckChanged();
        m.StoreInMyRecord();
    }
    m.ShowFoundRecord(index, true);
    return false;
}

void WindowSearchResults::Event_Resized()
{
    Rescale();
}

void WindowSearchResults::Event_Resizing()
{
    Rescale();
}

void WindowSearchResults::Event_Restore()
{
    Rescale();
}

void WindowSearchResults::Event_Activate()
{
    setWindowTitle(FindDlg::StrSearchResults);
    Rescale();
}

void WindowSearchResults::Event_Open()
{
    Rescale();
}

// Returning false lets the close go on after hiding.
bool WindowSearchResults::Event_CancelClose()
{
    hide();
    return false;
}

void WindowSearchResults::Event_Close()
{
    hide();
}

void WindowSearchResults::Rescale()
{
    const int w = width(), h = height();
    // At the default 235 by 350, the help sits at y 304 and is 207 wide. The list runs from y 14
    // and is 284 high.
    STHelp->setGeometry(14, h - 20 - 26, w - 28, 26);
    // Below 66 pixels high there is no room left for the list.
    LBSearch->setGeometry(14, 14, w - 28, std::max(0, STHelp->y() - 20));
}

void WindowSearchResults::SetRows(const QList<qint32>& indices, const QList<TRecord>& records)
{
    // A row shows the beginning of its subject, as a row of the records list does, and is
    // sorted on what it shows.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(indices.size());
    for (qint32 i : indices) {
        auto* row = new QTreeWidgetItem(QStringList {LineParts::RowText(records.at(i).Subject.StrOriginal())});
        row->setData(0, kTagRole, i);
        rows.append(row);
    }
    // Rows are sorted on the shown text, so their order need not follow record order; the tag
    // keeps the link to the record.
    SortRows(rows, 0);
    LBSearch->clear();
    LBSearch->addTopLevelItems(rows);
}

void WindowSearchResults::SelectRecord(qint32 index)
{
    // This is a linear scan by tag. An index with no row leaves the selection as it was.
    for (qint32 row = 0; row < LBSearch->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = LBSearch->topLevelItem(row);
        if (item->data(0, kTagRole).toInt() == index) {
            LBSearch->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
            LBSearch->scrollToItem(item);
            return;
        }
    }
}

void WindowSearchResults::Forget()
{
    hide();
    LBSearch->clear();
    LBSearch->setHeaderLabel(QStringLiteral(" "));
}

bool WindowSearchResults::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QWidget::event(e);
}

void WindowSearchResults::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The user's resizes arrive step by step from the window system; the program's own at once.
    if (e->spontaneous())
        guarded([this] { Event_Resizing(); });
    else
        guarded([this] { Event_Resized(); });
}

void WindowSearchResults::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // This covers any state change that does not end minimized, such as leaving the minimized or
    // maximized state.
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        guarded([this] { Event_Restore(); });
}

void WindowSearchResults::closeEvent(QCloseEvent* e)
{
    bool keep = false;
    guarded([&] { keep = Event_CancelClose(); });
    if (keep) {
        e->ignore();
        return;
    }
    guarded([this] { Event_Close(); });
    e->accept();
    // Discarded with its rows; the next reference makes a new window.
    if (g_results == this)
        g_results = nullptr;
    // The window is deleted once control returns to the event loop, and the destructor then finds
    // g_results already cleared.
    deleteLater();
}

WindowSearchResults& windowSearchResults()
{
    // Each new window adds its own release callback. The QPointer becomes null once the window is
    // deleted, so deleting it again does nothing.
    if (!g_results) {
        // The constructor stores itself in g_results.
        new WindowSearchResults;
        // Released even when its close box discarded it and it waits for its deletion.
        AtReleaseOneWindows([made = QPointer(g_results)] { delete made; });
    }
    return *g_results;
}

WindowSearchResults* existingSearchResults()
{
    // This never makes a window, unlike windowSearchResults.
    return g_results;
}
