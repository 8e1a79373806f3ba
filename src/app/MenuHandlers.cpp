// The menu commands: twenty item names, each bound to a handler of the application object.
#include "app/AboutDlg.h"
#include "app/App.h"
#include "links/WCommonPaths.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "platform/Modal.h"
#include "records/NotebookFile.h"
#include "texts/TamsaNotesTexts.h"
#include "update/SparkleModule.h"

#include <QScrollBar>
#include <QTreeWidget>

// Registers each name with its member handler on the application object; every handler then runs
// on that same App instance, and its bool result goes to whatever _AddMenuHandler does with it.
void _ApplicationAddMenuHandlers()
{
    App& a = app();
    const std::pair<const char*, bool (App::*)()> table[] = {
        {"AidePreferences", &App::_AidePreferences_Action},
        {"AideApropos", &App::_AideApropos_Action},
        {"FilePrtOptions", &App::_FilePrtOptions_Action},
        {"AideHelp", &App::_AideHelp_Action},
        {"MenuShowHideTools", &App::_MenuShowHideTools_Action},
        {"FindMenu", &App::_FindMenu_Action},
        {"MenuChangePsw", &App::_MenuChangePsw_Action},
        {"MenuLockUnlock", &App::_MenuLockUnlock_Action},
        {"MenuPublicPrivate", &App::_MenuPublicPrivate_Action},
        {"MenuSave", &App::_MenuSave_Action},
        {"MenuSaveAs", &App::_MenuSaveAs_Action},
        {"MenuOpen", &App::_MenuOpen_Action},
        {"MenuNewData", &App::_MenuNewData_Action},
        {"MenuAddRecord", &App::_MenuAddRecord_Action},
        {"MenuMerge", &App::_MenuMerge_Action},
        {"MenuCheckUpdate", &App::_MenuCheckUpdate_Action},
        {"MenuPrint", &App::_MenuPrint_Action},
        {"MenuPageSetUp", &App::_MenuPageSetUp_Action},
        {"MenuCommonPath", &App::_MenuCommonPath_Action},
        {"MenuFindNotebook", &App::_MenuFindNotebook_Action},
    };
    for (const auto& [name, handler] : table)
        a._AddMenuHandler(QString::fromLatin1(name), [&a, h = handler] { return (a.*h)(); });
}

bool App::_AidePreferences_Action()
{
    DoPrefs();
    return false;
}

bool App::_AideApropos_Action()
{
    modal().ShowModal(&aboutDlg());
    return false;
}

bool App::_FilePrtOptions_Action()
{
    PrinterSetUp();
    return false;
}

bool App::_AideHelp_Action()
{
    DoHelp();
    return true;
}

bool App::_MenuShowHideTools_Action()
{
    mw().MScrollbar->setValue(0);
    mw().SetRecordLocation();
    return false;
}

bool App::_FindMenu_Action()
{
    mw().StoreInMyRecord();
    mw().DoToolFind();
    return true;
}

bool App::_MenuChangePsw_Action()
{
    mw().DoChangePsw();
    return true;
}

bool App::_MenuLockUnlock_Action()
{
    // The flag is flipped first, so LockUnlock runs with the new state.
    mw().SaisieLocked = !mw().SaisieLocked;
    mw().LockUnlock();
    return true;
}

bool App::_MenuPublicPrivate_Action()
{
    mw().DoPublicPrivate();
    return true;
}

bool App::_MenuSave_Action()
{
    // An empty path means the data has no file yet, so Save falls back to Save As.
    if (mw().CurrentFileAbsolutePath.isEmpty())
        mw().SaveAsBin();
    else
        mw().SaveBin();
    return true;
}

bool App::_MenuSaveAs_Action()
{
    mw().SaveAsBin();
    return true;
}

bool App::_MenuOpen_Action()
{
    // Merge is cleared so that OpenBin does a plain open even if a merge flag was left set.
    TamsaNotes::Merge = false;
    mw().OpenBin();
    return true;
}

bool App::_MenuNewData_Action()
{
    mw().DoInitDataSet(true);
    return true;
}

bool App::_MenuAddRecord_Action()
{
    mw().OpenANewRecord();
    return true;
}

bool App::_MenuMerge_Action()
{
    const qint32 row = mw().GetSelectedRow();
    // A row of -1 means nothing is selected; the user is told and no file is read.
    if (row == -1) {
        modal().MsgBox(TamsaNotes::StrYouShouldSelect);
        return true;
    }
    QTreeWidgetItem* item = mw().LBNotebook->topLevelItem(row);
    // A merge is done only into the notebook that is currently loaded. Merge is true just for the
    // OpenBin call: the ClearMerge destructor resets it on every exit from the block, including an
    // exception thrown by OpenBin.
    if (row == ModMenuRecents::LoadedRow()) {
        TamsaNotes::Merge = true;
        struct ClearMerge { ~ClearMerge() { TamsaNotes::Merge = false; } } clear;
        mw().OpenBin();
    } else {
        QString text = TamsaNotes::StrShouldBeLoaded;
        // Every '@' in the message becomes the selected item's first-column text; for an item
        // named "Work", each '@' reads "Work".
        text.replace(u'@', item->text(0));
        modal().MsgBox(text);
    }
    return true;
}

bool App::_MenuCheckUpdate_Action()
{
    SparkleModule::VerifieMiseAJour();
    return true;
}

bool App::_MenuPrint_Action()
{
    DoPrint();
    return true;
}

bool App::_MenuPageSetUp_Action()
{
    PrinterSetUp();
    return true;
}

bool App::_MenuCommonPath_Action()
{
    WCommonPaths& w = wCommonPaths();
    // A working copy, its tokens made again from the names.
    const auto copyOf = [](const QList<TCommonPaths>& from) {
        QList<TCommonPaths> to;
        for (const TCommonPaths& e : from) {
            TCommonPaths c;
            c.SetInternalNameAndPath(e.Name, e.Path);
            to.append(c);
        }
        return to;
    };
    w.LocalCommonPaths = copyOf(CommonPathsModule::CommonPaths);
    // The copy is in place before Init, so Init starts from the current paths.
    w.Init();
    modal().ShowModal(&w);
    if (w.IsOk) {
        CommonPathsModule::CommonPaths = copyOf(w.LocalCommonPaths);
        WritePreferences();
        SomeThingHasChanged = true;
        mw().CheckChanged();
    }
    return true;
}

bool App::_MenuFindNotebook_Action()
{
    WFindNoteBooks& find = wFindNoteBooks();
    // Rows left from an earlier showing are cleared before the dialog is shown.
    find.LBBef->clear();
    modal().ShowModal(&find);
    if (find.IsOk && find.NChoosen > 0) {
        qint32 lastRow = -1;
        TCollection& current = TamsaNotes::CurrentCollection();
        // Only checked rows are read; the file path is kept in column 1 under Qt::UserRole, and a
        // path FromPath rejects is skipped.
        for (int i = 0; i < find.LBBef->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = find.LBBef->topLevelItem(i);
            if (row->checkState(0) != Qt::Checked)
                continue;
            const QString path = row->data(1, Qt::UserRole).toString();
            const auto file = FolderItem::FromPath(path);
            if (!file)
                continue;
            // lastRow stays -1 unless AddInRecents returned a row, so the preferences are written
            // once after the loop, and only if at least one row was added.
            lastRow = ModMenuRecents::AddInRecents(*file, 1);
            TamsaNotes::LastReadedFile = file->AbsolutePath();
            current.LastReadedFile = file->AbsolutePath();
            // A path that is already listed is not appended a second time, and NbrNoteBook is kept
            // equal to the number of listed paths.
            if (!current.filePath.contains(file->AbsolutePath()))
                current.filePath.append(file->AbsolutePath());
            current.NbrNoteBook = qint32(current.filePath.size());
        }
        if (lastRow >= 0)
            WritePreferences();
    }
    // The notebook count label is refreshed on every path, including a cancelled dialog.
    mw().STNbrTheme->setText(TamsaNotes::NotebookCountText(mw().LBNotebook->topLevelItemCount()));
    return true;
}
