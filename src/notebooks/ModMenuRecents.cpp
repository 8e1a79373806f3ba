/*
 * Keeps the notebook list, the hidden recents list and the File menu's Open Recent item in step.
 * Both lists hold the path in column 1 and are looked up by exact path match; a new row is added
 * and then the list is re-sorted on column 0. SetRecentsMenus takes the old item out of the File
 * menu, has InitRecents insert and caption a fresh one, and then fills it with one SubMenu per
 * notebook row. FollowNotebookList runs on every model change and rebuilds only when the captions
 * differ. The counters NbrOfLoadedNotebooks and NbrRecents and the pointer MenuRecents are shared
 * state that several functions refresh before reading.
 */
#include "notebooks/ModMenuRecents.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Modal.h"
#include "texts/TamsaNotesTexts.h"

#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// Object name under which the File menu bar finds, inserts and takes out the Open Recent item.
const QString kRecentItem = QStringLiteral("MenuRecent");

// First row whose column 1 equals the path exactly, with a case-sensitive comparison; later
// duplicates are never reached.
qint32 rowIn(const QTreeWidget* list, const QString& path)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == path)
            return i;
    }
    return -1;
}

// The lookup of both lists: stores the row count, then true with row -1 when no row has the path.
bool noEntry(const QTreeWidget* list, const QString& path, qint32& row, qint32& count)
{
    count = list->topLevelItemCount();
    row = rowIn(list, path);
    return row < 0;
}

// Sorting on column 0 moves the new row, so its index is unknown here; callers look it up again by
// path.
void addRow(QTreeWidget* list, const QString& name, const QString& path, qint32& count)
{
    new QTreeWidgetItem(list, {name, path});
    count = list->topLevelItemCount();
    SortListRows(list, 0);
}

// An item that left the File menu, with its entries.
void discard(QAction* item)
{
    // The entries menu is parented to the menu bar, not to the item, so it must be released on its
    // own. Deletion is deferred because a rebuild can run while an entry's trigger is still on the
    // stack: clearing the list from SubMenu::Event_Action resets the model, which reaches
    // SetRecentsMenus.
    if (QMenu* entries = item->menu())
        entries->deleteLater();
    item->deleteLater();
}

} // namespace

SubMenu::SubMenu(const QString& text, qint32 tag, QObject* parent) : QAction(text, parent), Tag(tag)
{
    connect(this, &QAction::triggered, this, [this] { guarded([this] { Event_Action(); }); });
}

bool SubMenu::Event_Action()
{
    using namespace ModMenuRecents;
    QTreeWidget* list = mw().LBNotebook;
    // The row count is read fresh, because the menu may have been built when the list had more
    // rows.
    NbrOfLoadedNotebooks = list->topLevelItemCount();
    // A tag past the row count means the entry outlived its row: for example, Tag 5 with 4 rows.
    if (Tag > NbrOfLoadedNotebooks) {
        if (modal().MsgBox(StrRecentFilesLost, 52, StrEraseFileList) == TamsaBasic::YesPressed) {
            NbrOfLoadedNotebooks = 0;
            list->clear();
            RefreshCount();
        }
        return false;
    }
    // Tag 0 or less opens nothing.
    if (Tag >= 1) {
        // Tag 3 reads row 2's path. When FromPath yields nothing, no file is read.
        if (const auto f = FolderItem::FromPath(list->topLevelItem(Tag - 1)->text(1)))
            app().ReadThisFile(f);
    }
    return false;
}

namespace ModMenuRecents {

qint32 RowOfPath(const QString& path)
{
    return rowIn(mw().LBNotebook, path);
}

bool NoEntryInNotebookExists(const QString& path, qint32& row)
{
    return noEntry(mw().LBNotebook, path, row, NbrOfLoadedNotebooks);
}

bool NoEntryInLBRecentsExists(const QString& path, qint32& row)
{
    return noEntry(mw().LBRecents, path, row, NbrRecents);
}

qint32 AddInRecents(const FolderItem& f, qint32 mode)
{
    MW& w = mw();
    const QString path = f.AbsolutePath();
    const QString name = NotebookName(f.Name());
    qint32 row = -1;
    // Only mode 1 touches the notebook list; the row found here is overwritten by the recents
    // lookup below.
    if (mode == 1 && NoEntryInNotebookExists(path, row)) {
        addRow(w.LBNotebook, name, path, NbrOfLoadedNotebooks);
        RefreshCount();
    }
    // Every mode enters a missing path in the recents list and rebuilds Open Recent.
    if (NoEntryInLBRecentsExists(path, row)) {
        addRow(w.LBRecents, name, path, NbrRecents);
        SetRecentsMenus();
    }
    // Looked up again because addRow's sort may have moved the row.
    return rowIn(mode == 1 ? w.LBNotebook : w.LBRecents, path);
}

void DeleteNoteBook(const FolderItem& f)
{
    QTreeWidget* list = mw().LBNotebook;
    qint32 row = -1;
    // An absent path leaves the list, the count and IndexDefaultRecent untouched.
    if (NoEntryInNotebookExists(f.AbsolutePath(), row))
        return;
    delete list->takeTopLevelItem(row);
    SortListRows(list, 0);
    RefreshCount();
    IndexDefaultRecent = -1;
}

void SelectEntryInLBNotebook(const FolderItem& f)
{
    MW& w = mw();
    QTreeWidget* list = w.LBNotebook;
    // Whole rows that fit, at least 1: a height of 100 with rows of 18 gives 5.
    const qint32 visible = qMax(1, qint32(double(list->height()) / RowHeight(list)));
    const qint32 top = list->verticalScrollBar()->value();
    NbrOfLoadedNotebooks = list->topLevelItemCount();
    const qint32 found = RowOfPath(f.AbsolutePath());
    SelectOnly(list, found);
    if (found >= 0) {
        list->setFocus(Qt::OtherFocusReason);
        // A row below the visible ones becomes the last visible one.
        if (visible <= found - top)
            SetFirstVisibleRow(list, found - visible + 1);
        list->viewport()->update();
    }
    w.STNbrTheme->setText(TamsaNotes::NotebookCountText(list->topLevelItemCount()));
    w.update();
}

qint32 MarkLoaded(const QString& path)
{
    QTreeWidget* list = mw().LBNotebook;
    qint32 found = -1;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = list->topLevelItem(r);
        const bool loaded = row->text(1) == path;
        // Every row's mark is rewritten, so the previously loaded row loses it. If one path sits
        // on several rows, all of them are marked and the last one is returned.
        row->setData(1, Qt::UserRole, loaded ? QStringLiteral("loaded") : QStringLiteral("not loaded"));
        if (loaded)
            found = r;
    }
    return found;
}

qint32 LoadedRow()
{
    const QTreeWidget* list = mw().LBNotebook;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        // The first row marked loaded; a row whose mark was never set reads as an empty string and
        // never matches.
        if (list->topLevelItem(r)->data(1, Qt::UserRole).toString() == u"loaded")
            return r;
    }
    return -1;
}

void RefreshCount()
{
    MW& w = mw();
    NbrOfLoadedNotebooks = w.LBNotebook->topLevelItemCount();
    w.STNbrTheme->setText(TamsaNotes::NotebookCountText(NbrOfLoadedNotebooks));
}

void InitRecents(qint32 position)
{
    MainMenuBar* bar = app().MenuBar();
    if (!bar)
        return;
    QAction* item = bar->Item(kRecentItem);
    // Reads the shared count, so callers must refresh it first, as SetRecentsMenus does.
    if (NbrOfLoadedNotebooks <= 0) {
        // Without rows the File menu shows no recent item (nor the place holder's caption).
        if (item)
            item->setVisible(false);
        return;
    }
    // A missing item means it was taken out by SetRecentsMenus. The new item goes into the menu
    // named "FichierMenu" at that position, and the taken-out one kept in MenuRecents is released
    // only now.
    if (!item) {
        item = bar->InsertItem(QStringLiteral("FichierMenu"), position, kRecentItem, QString());
        if (MenuRecents)
            discard(MenuRecents); // the item the last rebuild took out
    }
    MenuRecents = item;
    item->setVisible(true);
    item->setText(MenuOpenRecentText);
}

void SetRecentsMenus()
{
    MainMenuBar* bar = app().MenuBar();
    if (!bar)
        return;
    // The taken item is kept when it is MenuRecents, so InitRecents can release it after making
    // the next one. Any other item found is released at once.
    if (QAction* old = bar->TakeItem(kRecentItem); old && old != MenuRecents)
        discard(old);
    // With no recents, the File menu is left without the item it just lost.
    if (NbrRecents <= 0)
        return;
    QTreeWidget* list = mw().LBNotebook;
    NbrOfLoadedNotebooks = list->topLevelItemCount();
    InitRecents(MenuRecentIndex);
    // An empty notebook list (a current collection without notebooks) has no recent item.
    if (NbrOfLoadedNotebooks <= 0)
        return;
    if (!MenuRecents) {
        qWarning("Open Recent: the File menu has no recent item to hold the entries");
        return;
    }
    // Parented to the bar; each SubMenu is parented to this menu and goes with it.
    auto* entries = new QMenu(bar);
    entries->setObjectName(QStringLiteral("MenuRecentEntries"));
    // Tag i stands for row i - 1, so tags run from 1 to the row count; the list's order gives the
    // menu's order.
    for (qint32 i = 1; i <= NbrOfLoadedNotebooks; ++i)
        entries->addAction(new SubMenu(CaptionText(list->topLevelItem(i - 1)->text(0)), i, entries));
    MenuRecents->setMenu(entries);
}

void FollowNotebookList()
{
    const MainMenuBar* bar = app().MenuBar();
    if (!bar)
        return;
    const QTreeWidget* list = mw().LBNotebook;
    const QAction* item = bar->Item(kRecentItem);
    const QList<QAction*> entries =
        item && item->isVisible() && item->menu() ? item->menu()->actions() : QList<QAction*>{};
    // In step only when the counts match and every caption matches its row in order. A hidden
    // item, or one with no submenu, gives no entries, so any non-empty list triggers a rebuild.
    bool inStep = entries.size() == list->topLevelItemCount();
    for (qsizetype i = 0; inStep && i < entries.size(); ++i)
        inStep = entries[i]->text() == CaptionText(list->topLevelItem(int(i))->text(0));
    if (!inStep)
        SetRecentsMenus();
}

} // namespace ModMenuRecents
