// The notebook list's contextual menu: collections renamed, deleted, created and switched;
// notebooks removed from the collection or given a new file.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MyFiles.h"
#include "app/TamsaBasic.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "notebooks/Collections.h"
#include "notebooks/MenuSub.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/WCollectionName.h"
#include "notebooks/WInformations.h"
#include "platform/Modal.h"
#include "records/NotebookState.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Right clicks on the notebook list open its own menu, not the window's.
class NotebookListMenu : public QObject {
public:
    // The filter is a child of the viewport, so it is destroyed with it. Constructing it also
    // installs it.
    explicit NotebookListMenu(QWidget* viewport) : QObject(viewport) { viewport->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Every other event passes on untouched.
        if (e->type() != QEvent::ContextMenu)
            return false;
        const auto* c = static_cast<QContextMenuEvent*>(e);
        // pos is in viewport coordinates. Returning true consumes the event, so the window does
        // not also open its own menu.
        mw().ShowNotebookMenu(c->pos(), c->globalPos());
        return true;
    }
};

QString inParentheses(const QString& text)
{
    // For example, "Work" becomes " (Work)".
    return QStringLiteral(" (") + text + u')';
}

void showCollectionName(const QString& name)
{
    // The global name and the visible label are always set together.
    TamsaNotes::CollectIon_Name = name;
    mw().LabelCollectionName->setText(name);
}

// The name dialog offering that name; true when a new name was accepted.
bool askCollectionName(const QString& offered)
{
    // The offered name goes in before the modal dialog opens. After it closes, Collection_Name
    // holds the name the user typed, and IsOk tells whether it was accepted.
    WCollectionName& d = wCollectionName();
    d.Collection_Name = offered;
    modal().ShowModal(&d);
    return d.IsOk;
}

// The collection's paths and labels become the notebook list's, in row order.
void takeListPaths(TCollection& c)
{
    // Column 1 of each row holds the notebook's path, and column 0 holds its name.
    const QTreeWidget* list = mw().LBNotebook;
    c.filePath.clear();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        c.filePath.append(list->topLevelItem(i)->text(1));
    c.NbrNoteBook = qint32(c.filePath.size());
    c.NameAndFolder.clear();
    for (const QString& path : c.filePath)
        c.NameAndFolder.append(TamsaNotes::NameAndFolderLabel(path));
    // The selection flags are reset, one false per path.
    c.NoteBookSelected = QList<bool>(c.filePath.size(), false);
}

// Drops the collection's paths whose files are gone, its default following its path (-1 when
// that file is gone), and enters each existing file.
void keepExistingNotebooks(TCollection& c, const std::function<void(const FolderItem&)>& enter)
{
    QStringList kept;
    qint32 defaultIndex = -1;
    // The count is clamped both ways. A negative NbrNoteBook gives 0. With NbrNoteBook 5 but only
    // 3 paths, 3 are read.
    const qsizetype count = qMin<qsizetype>(qMax(c.NbrNoteBook, 0), c.filePath.size());
    for (qsizetype i = 0; i < count; ++i) {
        const auto f = FolderItem::FromPath(c.filePath[i]);
        if (!f || !f->Exists())
            continue;
        // The default index moves with its path. With A, B, C and default 2, if B is missing the
        // kept list is A, C and the default becomes 1.
        if (i == c.IndexDefaultRecent)
            defaultIndex = qint32(kept.size());
        kept.append(f->AbsolutePath());
        enter(*f);
    }
    c.filePath = kept;
    c.NbrNoteBook = qint32(kept.size());
    c.IndexDefaultRecent = defaultIndex;
    c.NameAndFolder.clear();
    for (const QString& path : kept)
        c.NameAndFolder.append(TamsaNotes::NameAndFolderLabel(path));
    c.NoteBookSelected = QList<bool>(kept.size(), false);
}

// A collection of that name holding the notebook of the list's first row, or none.
TCollection collectionOfFirstRow(const QString& name)
{
    // With an empty list the collection has no paths and NbrNoteBook is 0.
    TCollection c{name};
    if (const QTreeWidgetItem* row = mw().LBNotebook->topLevelItem(0)) {
        c.filePath = {row->text(1)};
        c.NameAndFolder = {TamsaNotes::NameAndFolderLabel(row->text(1))};
        c.NoteBookSelected = {false};
        c.LastReadedFile = TamsaNotes::LastReadedFile;
    }
    c.NbrNoteBook = qint32(c.filePath.size());
    return c;
}

// A current collection without notebooks shows the first-run window; when no collection is
// left afterwards, one is made of the notebook it gave, if any.
void offerFirstNotebook()
{
    using namespace TamsaNotes;
    // The first-run window appears when there are no collections, or when the current one holds no
    // notebooks.
    if (CollectionsNumber == 0 || ACollection.isEmpty() || ACollection[0].NbrNoteBook == 0) {
        wInformations().ShowAtScreenTop();
        if (ACollection.isEmpty()) {
            // A new collection is built only when none is left, taking whatever notebook the
            // first-run window put in the list.
            ACollection = {collectionOfFirstRow(CollectIon_Name)};
            CollectionsNumber = 1;
        }
    }
    showCollectionName(CollectIon_Name);
    UpdateTheCollectionsList();
    ModMenuRecents::RefreshCount();
}

void renameCollection()
{
    using namespace TamsaNotes;
    // When the dialog is cancelled, nothing changes and nothing is written.
    if (!askCollectionName(CollectIon_Name))
        return;
    showCollectionName(wCollectionName().Collection_Name);
    // CurrentCollection returns a reference, so the stored collection itself is renamed.
    CurrentCollection().Name = CollectIon_Name;
    UpdateTheCollectionsList();
    ModMenuRecents::RefreshCount();
    app().WritePreferences();
}

// A new collection becomes current; its first notebook is made or opened in the first-run
// window, and the former current collection goes last.
void createCollection()
{
    using namespace TamsaNotes;
    MW& w = mw();
    // A cancelled save stops before the name is even asked.
    if (!w.SaveIfChanged() || !askCollectionName(DefaultCollection_Name))
        return;
    CurrentCollection(); // the notebook of the first-run window goes to the former collection too
    const QString name = wCollectionName().Collection_Name;
    CollectIon_Name = name;
    // The list is emptied, so the notebook from the first-run window is its only row when
    // collectionOfFirstRow reads it.
    w.LBNotebook->clear();
    ModMenuRecents::RefreshCount();
    wInformations().ShowAtScreenTop();
    const TCollection made = collectionOfFirstRow(name);
    w.LabelCollectionName->setText(name);
    // The former current collection is copied to the end, and then the first slot is replaced. For
    // example, [A, B] becomes [A, B, A] and then [N, B, A].
    ACollection.append(ACollection.first());
    ACollection[0] = made;
    CollectionsNumber = qint32(ACollection.size());
    UpdateTheCollectionsList();
    ModMenuRecents::RefreshCount();
    app().WritePreferences();
}

} // namespace

void MW::ConnectNotebookMenu()
{
    // The filter object belongs to the viewport, so nothing here needs to delete it.
    new NotebookListMenu(LBNotebook->viewport());
}

void MW::ShowNotebookMenu(const QPoint& at, const QPoint& globalPos)
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("NotebookMenu"));
    // The list's items stand instead of the window's colour items.
    guarded([&] { LBNotebook_ConstructContextualMenu(menu, at.x(), at.y()); });
    // The callback replaces the window's colour handling. It always reports not handled.
    PopUpContextualMenu(menu, globalPos, [this](QAction* item) { return LBNotebook_ContextualMenuAction(item); });
}

bool MW::LBNotebook_ConstructContextualMenu(QMenu* base, qint32, qint32)
{
    using namespace TamsaNotes;
    const auto add = [](QMenu* m, const QString& caption, const char* tag) {
        m->addAction(caption)->setData(QString::fromLatin1(tag));
    };
    // A name goes through CaptionText and then into parentheses after the caption.
    const auto named = [](const QString& name) { return inParentheses(CaptionText(name)); };
    add(base, StrChangeCollectionName + named(CollectIon_Name), "changecollectionname");
    add(base, StrDeleteCollection + named(CollectIon_Name), "deletecollection");
    add(base, StrCreateAcollection, "createcollection");
    if (LBNotebook->topLevelItemCount() > 0) {
        // The row is stored in Choisie for the later action, because the menu does not block. When
        // nothing is selected, topLevelItem returns null for the out-of-range row, and no notebook
        // items are added.
        Choisie = GetSelectedRow();
        if (const QTreeWidgetItem* row = LBNotebook->topLevelItem(Choisie)) {
            // The rename writes the open notebook, so only its own row offers it.
            if (Choisie == OpenNotebookRow())
                add(base, ModMenuRecents::StrRenameNoteBook + named(row->text(0)), "renamenotebook");
            add(base, ModMenuRecents::StrSuppressNoteBook + named(row->text(0)), "removenotebook");
        }
    }
    // The submenu appears only when there is more than one collection. The list is rebuilt first,
    // so each MenuSub gets its row position k in the sorted list.
    if (CollectionsNumber > 1) {
        QMenu* collections = base->addMenu(StrSelectAcollection);
        collections->menuAction()->setData(QStringLiteral("selectcollection"));
        UpdateTheCollectionsList();
        for (int k = 0; k < LBCollection->topLevelItemCount(); ++k)
            collections->addAction(new MenuSub(CaptionText(LBCollection->topLevelItem(k)->text(0)), k, collections));
    }
    for (int i = 0; i < LBNotebook->topLevelItemCount(); ++i) {
        // The erase item appears once if any row holds non-empty Qt::UserRole data.
        if (!LBNotebook->topLevelItem(i)->data(0, Qt::UserRole).toByteArray().isEmpty()) {
            add(base, ModMenuRecents::StrErasePSWList, "erasepsw");
            break;
        }
    }
    base->addSeparator();
    return true;
}

bool MW::LBNotebook_ContextualMenuAction(QAction* item)
{
    // A null item gives an empty tag, and no branch runs.
    const QString tag = item ? item->data().toString() : QString();
    if (tag == u"changecollectionname") {
        renameCollection();
    } else if (tag == u"deletecollection") {
        // A cancelled or failed save leaves the collection in place.
        if (!SaveIfChanged())
            return false;
        EraseCollection();
        // Once the last collection is erased, the preferences are read again before the first-run
        // offer.
        if (TamsaNotes::ACollection.isEmpty())
            app().ReadPreferences();
        offerFirstNotebook();
    } else if (tag == u"createcollection") {
        createCollection();
    } else if (tag == u"removenotebook") {
        RemoveNoteBook();
    } else if (tag == u"renamenotebook") {
        // The rename uses the row recorded when the menu was built, not the current selection.
        if (const QTreeWidgetItem* row = LBNotebook->topLevelItem(Choisie))
            RenameAsBin(row->text(0));
        ModMenuRecents::RefreshCount();
    } else if (tag == u"erasepsw") {
        for (int i = 0; i < LBNotebook->topLevelItemCount(); ++i)
            LBNotebook->topLevelItem(i)->setData(0, Qt::UserRole, QByteArray());
    }
    return false;
}

void MW::EraseCollection()
{
    using namespace TamsaNotes;
    // Deleting the only collection clears the collections and the list, but does not close the
    // open notebook.
    if (ACollection.size() < 2) {
        // The open notebook stays open, every record of it listed.
        ModMenuRecents::NbrOfLoadedNotebooks = 0;
        ACollection.clear();
        CollectionsNumber = 0;
        LBNotebook->clear();
        ModMenuRecents::RefreshCount(); // already while the first-run window asks what next
        showCollectionName(DefaultCollection_Name);
        app().WritePreferences();
        return;
    }
    // The current collection is always element 0. Removing it makes the next one current, its
    // missing files are dropped, and its rows are rebuilt.
    ACollection.removeFirst();
    CollectionsNumber = qint32(ACollection.size());
    LBNotebook->clear();
    keepExistingNotebooks(ACollection[0], [this](const FolderItem& f) {
        new QTreeWidgetItem(LBNotebook, {ModMenuRecents::NotebookName(f.Name()), f.AbsolutePath()});
    });
    SortListRows(LBNotebook, 0);
    ModMenuRecents::NbrOfLoadedNotebooks = LBNotebook->topLevelItemCount();
    // A collection without notebooks opens nothing.
    if (const QTreeWidgetItem* first = LBNotebook->topLevelItem(0))
        app().ReadThisFile(FolderItem::FromPath(first->text(1)));
    showCollectionName(CurrentCollection().Name);
    UpdateTheCollectionsList();
    app().WritePreferences();
}

void MW::SelectCollection(qint32 i)
{
    using namespace TamsaNotes;
    // Index 0 is already current, and indexes outside the list are ignored. The chosen collection
    // and the former current one swap places.
    if (i <= 0 || i >= ACollection.size())
        return;
    TCollection chosen = ACollection[i];
    ACollection[i] = ACollection[0];
    CollectIon_Name = chosen.Name;
    ModMenuRecents::NbrOfLoadedNotebooks = 0;
    LBNotebook->clear();
    keepExistingNotebooks(chosen, [](const FolderItem& f) { ModMenuRecents::AddInRecents(f, 1); });
    ACollection[0] = chosen;
    LastReadedFile = chosen.LastReadedFile;
    app().WritePreferences();
    // Writing first and then reading back makes the other stored settings follow the new current
    // collection.
    app().ReadPreferences();
    showCollectionName(CollectIon_Name);

    // Untitled, public and empty until the read: a read that fails leaves nothing of the former
    // notebook, private records included, to be saved in clear.
    app().SomeThingHasChanged = false;
    NoteHasChanged = false;
    // The data set is reset before any read, as the comment above explains.
    DoInitDataSet(false);
    STFileName->setToolTip(QString());

    const TCollection& current = CurrentCollection();
    ModMenuRecents::IndexDefaultRecent = current.IndexDefaultRecent;
    const qint32 rows = LBNotebook->topLevelItemCount();
    QString path;
    // The notebook to read is chosen in order. First comes the default row, if it is in range.
    // Then comes the last-read path, and then the first row. For example, default 4 with 3 rows
    // falls back to the last-read file.
    if (current.IndexDefaultRecent >= 0 && current.IndexDefaultRecent < rows)
        path = LBNotebook->topLevelItem(current.IndexDefaultRecent)->text(1);
    else if (!current.LastReadedFile.isEmpty())
        path = current.LastReadedFile;
    else if (rows > 0)
        path = LBNotebook->topLevelItem(0)->text(1);
    if (!path.isEmpty())
        app().ReadThisFile(FolderItem::FromPath(path));
    ModMenuRecents::RefreshCount();
}

void MW::RemoveNoteBook()
{
    using namespace TamsaNotes;
    // Choisie was set when the menu was built.
    const QTreeWidgetItem* chosen = LBNotebook->topLevelItem(Choisie);
    if (!chosen)
        return;
    const auto ref = FolderItem::FromPath(chosen->text(1));
    qint32 found = -1;
    // When the path does not resolve, or the check returns true, the first-run offer is shown
    // instead. Otherwise found gives the row to remove.
    if (!ref || ModMenuRecents::NoEntryInNotebookExists(ref->AbsolutePath(), found)) {
        offerFirstNotebook();
        return;
    }
    if (!SaveIfChanged())
        return;
    const QString removed = LBNotebook->topLevelItem(found)->text(1);
    delete LBNotebook->takeTopLevelItem(found);
    const qint32 n = LBNotebook->topLevelItemCount();
    ModMenuRecents::NbrOfLoadedNotebooks = n;
    // Removing the last row erases the whole collection.
    if (n == 0) {
        EraseCollection();
        app().ReadPreferences();
        offerFirstNotebook();
        return;
    }
    TCollection& c = CurrentCollection();
    takeListPaths(c);
    if (c.LastReadedFile == removed) {
        LastReadedFile.clear();
        c.LastReadedFile.clear();
    }
    ModMenuRecents::IndexDefaultRecent = -1;
    c.IndexDefaultRecent = -1;
    // The notebook before the removed one is read next. found 0 gives 0, found 2 with 5 rows gives
    // 1, and found 3 with 3 rows left gives 2.
    const qint32 next = qMin(qMax(found - 1, 0), n - 1);
    if (const auto f = FolderItem::FromPath(LBNotebook->topLevelItem(next)->text(1))) {
        app().ReadThisFile(f);
        ModMenuRecents::SelectEntryInLBNotebook(*f);
    }
    app().WritePreferences();
}

void MW::RenameAsBin(const QString& oldName)
{
    using namespace TamsaNotes;
    // Without a current path, the dialog is offered a bare file name.
    const QString folder = CurrentFileAbsolutePath.isEmpty() ? QString()
                                                             : QFileInfo(CurrentFileAbsolutePath).absolutePath() + u'/';
    const QString title = StrRenameAction + inParentheses(oldName);
    std::optional<FolderItem> target;
    QString chosenName;
    // The dialog opens again after each refused name. A cancel, or a refusal to retry after a bad
    // extension, leaves without changing anything.
    while (!target) {
        // The names are checked before any question about replacing a file.
        const auto path = modal().GetSaveFile(title, folder + StrNewName + QStringLiteral(".bef"),
                                              MyFiles::Bin().Filter(StrNotebookFiles, true), false);
        const auto file = path ? FolderItem::FromPath(*path) : std::nullopt;
        if (!file) {
            noteBookSaved = false;
            return;
        }
        const QString fileName = file->Name();
        // The last four characters are dropped, the length of ".bef". For example, "Ideas.bef"
        // gives "Ideas".
        chosenName = fileName.left(fileName.size() - 4);
        if (chosenName == oldName) {
            modal().MsgBox(StrShouldBeDifferentFrom + inParentheses(oldName), 0, QString());
            continue;
        }
        // The extension check is case-insensitive and matches ".bef" anywhere in the name. A yes
        // answer opens the dialog again, and any other answer ends the rename.
        if (!fileName.contains(QStringLiteral(".bef"), Qt::CaseInsensitive)) {
            if (modal().MsgBox(ModMenuRecents::StrNeedExt + u'\n' + ModMenuRecents::StrNewTry, 52,
                               TamsaBasic::Warning + QStringLiteral(" !"))
                == TamsaBasic::YesPressed)
                continue;
            return;
        }
        // Two rows never share a file: another notebook's file is not written over.
        const qint32 other = ModMenuRecents::RowOfPath(file->AbsolutePath());
        // The notebook's own row may keep its own file.
        if (other >= 0 && other != Choisie) {
            modal().MsgBox(StrNameExist + inParentheses(chosenName), 0, QString());
            continue;
        }
        // Another file of that name: the save dialog's own question, in its words.
        if (file->Exists()
            && modal().MsgBox(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                  .arg(fileName),
                              Modal::IconCaution | Modal::ButtonsYesNo | Modal::DefaultSecond, title)
                   != TamsaBasic::YesPressed)
            continue;
        target = file;
    }

    // The row, the collection and the last-read path are saved first, so that a failed write can
    // restore them.
    QTreeWidgetItem* row = LBNotebook->topLevelItem(Choisie);
    const QStringList formerRow{row->text(0), row->text(1)};
    const TCollection formerCollection = CurrentCollection();
    const QString formerLast = LastReadedFile;
    row->setText(0, chosenName);
    row->setText(1, target->AbsolutePath());
    TCollection& c = CurrentCollection();
    takeListPaths(c);
    ModMenuRecents::NbrOfLoadedNotebooks = c.NbrNoteBook;
    c.IndexDefaultRecent = -1;
    c.LastReadedFile = LastReadedFile = target->AbsolutePath();
    // The row and the collection already name the new file when it is written.
    if (!SaveBinData(*target, true)) {
        // Nothing written: the row and the collection still name the notebook's own file.
        row->setText(0, formerRow[0]);
        row->setText(1, formerRow[1]);
        CurrentCollection() = formerCollection;
        LastReadedFile = formerLast;
        noteBookSaved = false;
        return;
    }
    // The new row is selected and the preferences are written only after a successful write.
    ModMenuRecents::SelectEntryInLBNotebook(*target);
    noteBookSaved = true;
    app().WritePreferences();
}
