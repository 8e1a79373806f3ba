// Find Notebooks: the folder's notebook files listed and ticked, and the ticked ones entered in
// the notebook list and the current collection.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "prefs/PrefsTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Fixture built on UntitledNotebook. Its static helpers make folders in the temporary home, drive
// the dialog through the scripted modal fake, and read back the dialog's list and the prefs file.
struct FindNotebooks : UntitledNotebook {
    // A folder of the temporary home holding these files (a name ending in "/" is a folder).
    static QString Folder(const QString& name, const QStringList& items)
    {
        const QString folder = homePath(name);
        QDir().mkpath(folder);
        for (const QString& i : items) {
            // A trailing "/" marks a folder, so "X.bef/" shows that a folder with the suffix is
            // not listed. mkpath also creates any missing parents.
            if (i.endsWith('/'))
                QDir().mkpath(folder + "/" + i);
            else
                writeBytes(folder + "/" + i, "x");
        }
        return folder;
    }

    // The menu item, with the action run while the dialog is up.
    static void Run(std::function<void(WFindNoteBooks&)> action)
    {
        // The handler is registered before the menu item fires, so it is already in place when the
        // dialog goes modal. The action then runs while the dialog's own loop is blocking.
        testModal().OnShowModal("WFindNoteBooks", [action](QWidget* w) { action(*static_cast<WFindNoteBooks*>(w)); });
        app().MenuBar()->Item("MenuFindNotebook")->trigger();
        // Fails the test if an answer the action queued, such as a folder for the chooser, was
        // never used.
        testModal().VerifyAllAnswered();
    }

    // The folder chooser answered, then the select button pressed.
    static void Choose(WFindNoteBooks& w, std::optional<QString> folder)
    {
        // The answer is queued before the click because the click opens the chooser and uses the
        // answer straight away. std::nullopt plays a cancelled chooser.
        testModal().AnswerFolder(folder);
        QTest::mouseClick(w.PBSelect, Qt::LeftButton);
    }

    static QStringList SortedNames(const WFindNoteBooks& w)
    {
        // Column 1 holds the names. Sorting them keeps the checks independent of the dialog's row
        // order.
        QStringList names = columnTexts(w.LBBef, 1);
        names.sort();
        return names;
    }

    // With no prefs file yet this returns an empty array, so before-and-after comparisons still
    // work when nothing was ever written.
    static QByteArray Prefs() { return QFileInfo::exists(prefsFile()) ? readFile(prefsFile()) : QByteArray(); }
};

} // namespace

TEST_F(FindNotebooks, ListsTheNotebookFilesLyingDirectlyInTheFolder)
{
    // Only "A.bef", "Notes.BEF" and ".bef" may appear. "B.txt" has another suffix, "X.bef/" is a
    // folder, "Sub/C.bef" is one level down, and the newline name is dropped. The suffix match
    // ignores case, and ".bef" yields the empty name.
    const QString folder = Folder("Found", {"A.bef", "B.txt", "Notes.BEF", ".bef", "X.bef/", "Sub/", "Sub/C.bef",
                                            "Line\nEnd.bef"});
    Run([&](WFindNoteBooks& w) {
        EXPECT_EQ(w.windowTitle(), "Select the notebooks");
        // There are two spaces before "?": this is the label before any folder is chosen.
        EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder  ?");
        EXPECT_EQ(w.PBCancel->geometry(), QRect(215, 390, 120, 20));
        EXPECT_EQ(w.PBOk->geometry(), QRect(20, 390, 120, 20));
        Choose(w, folder);
        EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder " + folder);
        EXPECT_EQ(SortedNames(w), (QStringList{"", "A", "Notes"}));
        // Each row keeps its full path as user data in column 1. The shown name is that file name
        // less four characters, so ".bef" becomes "".
        for (int r = 0; r < w.LBBef->topLevelItemCount(); ++r) {
            const QString path = w.LBBef->topLevelItem(r)->data(1, Qt::UserRole).toString();
            EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << r;
            EXPECT_EQ(QFileInfo(path).fileName().chopped(4), w.LBBef->topLevelItem(r)->text(1)) << r;
        }
        // A fresh listing ticks nothing, and the label and NChoosen both start at zero.
        EXPECT_TRUE(tickedRows(w.LBBef).isEmpty());
        EXPECT_EQ(w.LabelNbrChoosen->text(), "0 Notebooks");
        EXPECT_EQ(w.NChoosen, 0);
    });
}

TEST_F(FindNotebooks, TheTickColumnTicksAndTheNameColumnSelects)
{
    const QString folder = Folder("Found", {"A.bef", "B.bef"});
    Run([&](WFindNoteBooks& w) {
        Choose(w, folder);
        // Arguments are row then column. A click in column 0 toggles the tick and leaves the
        // selection empty.
        clickCell(w.LBBef, 0, 0);
        EXPECT_EQ(tickedRows(w.LBBef), QList<int>{0});
        EXPECT_TRUE(selectedRows(w.LBBef).isEmpty());
        EXPECT_EQ(w.LabelNbrChoosen->text(), "1 Notebooks");
        EXPECT_EQ(w.NChoosen, 1);

        // Clicking row 1 in the name column selects it and leaves row 0's tick alone.
        clickCell(w.LBBef, 1, 1);
        EXPECT_EQ(tickedRows(w.LBBef), QList<int>{0});
        EXPECT_EQ(selectedRows(w.LBBef), QList<int>{1});

        // A second click on the same tick cell unticks it, and the counter follows.
        clickCell(w.LBBef, 0, 0);
        EXPECT_TRUE(tickedRows(w.LBBef).isEmpty());
        EXPECT_EQ(w.LabelNbrChoosen->text(), "0 Notebooks");
    });
}

TEST_F(FindNotebooks, NameColumnIsPaintedByRowAndTheTickColumnIsNot)
{
    const QString folder = Folder("Found", {"A.bef", "B.bef", "C.bef"});
    Run([&](WFindNoteBooks& w) {
        Choose(w, folder);
        const QImage shot = w.LBBef->viewport()->grab().toImage();
        const auto colourAt = [&](int row, int column) {
            const QRect cell = w.LBBef->visualRect(w.LBBef->model()->index(row, column));
            // Samples two pixels in from the cell's top-right corner, away from the name text
            // drawn at the left.
            return shot.pixelColor(cell.right() - 2, cell.top() + 2);
        };
        // Rows 0 and 2 share one colour and row 1 has another, so the colour follows the row's
        // parity.
        EXPECT_EQ(colourAt(0, 1), QColor(0x00, 0xFF, 0xFF));
        EXPECT_EQ(colourAt(1, 1), QColor(0xC6, 0xF0, 0xEE));
        EXPECT_EQ(colourAt(2, 1), QColor(0x00, 0xFF, 0xFF));
        // The tick column shows the plain palette base in every row.
        EXPECT_EQ(colourAt(1, 0), w.LBBef->palette().color(QPalette::Base));
    });
}

TEST_F(FindNotebooks, AnotherChoiceReplacesTheRowsAndAFailedOneKeepsThem)
{
    const QString first = Folder("First", {"A.bef", "B.bef"});
    const QString second = Folder("Second", {"C.bef"});
    Run([&](WFindNoteBooks& w) {
        Choose(w, first);
        // Ticks row 0, so the later steps can show whether the tick and the counter survive.
        clickCell(w.LBBef, 0, 0);
        // Cancelled: nothing changes.
        Choose(w, std::nullopt);
        EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder " + first);
        EXPECT_EQ(SortedNames(w), (QStringList{"A", "B"}));
        EXPECT_EQ(w.LabelNbrChoosen->text(), "1 Notebooks");
        // A folder gone meanwhile: only the label.
        Choose(w, homePath("Gone"));
        EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder " + homePath("Gone"));
        EXPECT_EQ(SortedNames(w), (QStringList{"A", "B"}));
        EXPECT_EQ(tickedRows(w.LBBef).size(), 1);
        EXPECT_EQ(w.LabelNbrChoosen->text(), "1 Notebooks");

        // A readable folder replaces every row, and the count and NChoosen drop back to zero.
        Choose(w, second);
        EXPECT_EQ(SortedNames(w), QStringList{"C"});
        EXPECT_EQ(w.LabelNbrChoosen->text(), "0 Notebooks");
        EXPECT_EQ(w.NChoosen, 0);
    });
}

// Under a window manager the focus passes through no window when the folder chooser closes;
// the chosen folder stays shown, each time. Coming back from elsewhere is an activation.
TEST_F(FindNotebooks, ReactivationResetsTheFolderLabelButNotItsOwnChooser)
{
    const QString first = Folder("First", {"A.bef", "B.bef"});
    const QString second = Folder("Second", {"C.bef"});
    Run([&](WFindNoteBooks& w) {
        // After each choice the dialog's own chooser closes again; the label must still name the
        // folder just chosen.
        for (const QString& folder : {first, second}) {
            Choose(w, folder);
            ownDialogComesAndGoes(&w);
            EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder " + folder);
        }

        // Both ways of leaving and coming back are tried. Each starts with a fresh choice because
        // the previous pass reset the label.
        for (const auto& away : {backFromAnotherProgram, reactivate}) {
            Choose(w, first);
            clickCell(w.LBBef, 1, 0);
            // IsOk is set by hand so the check below shows that activation clears it.
            w.IsOk = true;
            away(&w);
            // Only the label goes back to "?". The rows, the tick on row 1 and the counter are
            // kept.
            EXPECT_EQ(w.LabelCurrentFolder->text(), "Choosen folder  ?");
            EXPECT_EQ(SortedNames(w), (QStringList{"A", "B"}));
            EXPECT_EQ(tickedRows(w.LBBef), QList<int>{1});
            EXPECT_EQ(w.LabelNbrChoosen->text(), "1 Notebooks");
            EXPECT_FALSE(w.IsOk);
        }
    });
}

TEST_F(FindNotebooks, TickedNotebooksJoinTheListAndTheCollectionOnce)
{
    // An open notebook with both change flags raised, to show that Find Notebooks neither saves
    // nor replaces it.
    const QString open = homePath("Open.bef");
    writeNotebook(open, {"Kept"});
    mw().ReadBinData(item(open));
    mw().NoteHasChanged = true;
    app().SomeThingHasChanged = true;
    const QString folder = Folder("Found", {"A.bef", "B.bef", "C.bef"});
    QStringList ticked;
    // Ticks rows 0 and 2 and records their paths in tick order, which is the order the collection
    // is expected to use.
    const auto tickTwo = [&](WFindNoteBooks& w) {
        Choose(w, folder);
        // Cleared so that the second run records its own paths instead of appending to the first
        // run's.
        ticked.clear();
        for (int r : {0, 2}) {
            clickCell(w.LBBef, r, 0);
            ticked << w.LBBef->topLevelItem(r)->data(1, Qt::UserRole).toString();
        }
        QTest::mouseClick(w.PBOk, Qt::LeftButton);
    };
    Run(tickTwo);

    const TCollection& current = TamsaNotes::CurrentCollection();
    // The open notebook stays first and the ticked ones follow in tick order. The last one ticked
    // becomes LastReadedFile in both places.
    EXPECT_EQ(current.filePath, (QStringList{open, ticked[0], ticked[1]}));
    EXPECT_EQ(current.NbrNoteBook, 3);
    EXPECT_EQ(current.LastReadedFile, ticked[1]);
    EXPECT_EQ(TamsaNotes::LastReadedFile, ticked[1]);
    // The notebook list orders rows its own way, so it is compared as a set by sorting both sides.
    QStringList rows = notebookRows();
    rows.sort();
    QStringList expected{open, ticked[0], ticked[1]};
    expected.sort();
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Notebooks");
    // Ticking writes the prefs file, and its first collection holds the same paths as the current
    // collection.
    const PrefsFile::Reading written = PrefsFile::Read(Prefs());
    ASSERT_FALSE(written.Values.ACollection.isEmpty());
    EXPECT_EQ(written.Values.ACollection[0].filePath, current.filePath);
    // The open notebook and its change flags stay.
    EXPECT_EQ(mw().CurrentFileAbsolutePath, open);
    EXPECT_TRUE(mw().NoteHasChanged);
    EXPECT_TRUE(app().SomeThingHasChanged);

    // The same again changes nothing.
    Run(tickTwo);
    // Paths already present are not added again, to either the collection or the list.
    EXPECT_EQ(TamsaNotes::CurrentCollection().filePath, (QStringList{open, ticked[0], ticked[1]}));
    EXPECT_EQ(notebookRows().size(), 3);
}

TEST_F(FindNotebooks, CancelOrNothingTickedOnlyRefreshesTheCounter)
{
    const QString folder = Folder("Found", {"A.bef"});
    // Baselines that every ending must leave untouched.
    const QByteArray prefsBefore = Prefs();
    const QStringList pathsBefore = TamsaNotes::CurrentCollection().filePath;
    // The three endings are Cancel, Escape after a tick, and OK with nothing ticked.
    const std::function<void(WFindNoteBooks&)> endings[] = {
        [&](WFindNoteBooks& w) {
            Choose(w, folder);
            clickCell(w.LBBef, 0, 0);
            QTest::mouseClick(w.PBCancel, Qt::LeftButton);
        },
        [&](WFindNoteBooks& w) {
            Choose(w, folder);
            clickCell(w.LBBef, 0, 0);
            QTest::keyClick(&w, Qt::Key_Escape);
        },
        [&](WFindNoteBooks& w) {
            Choose(w, folder);
            QTest::mouseClick(w.PBOk, Qt::LeftButton);
            // OK still sets IsOk with nothing ticked. What is checked is only that nothing is
            // entered.
            EXPECT_TRUE(w.IsOk);
        },
    };
    for (const auto& ending : endings) {
        // The counter is cleared first, so finding it filled again proves each ending rewrote it.
        mw().STNbrTheme->clear();
        Run(ending);
        EXPECT_FALSE(wFindNoteBooks().isVisible());
        // The counter is rebuilt from the notebook list's row count.
        EXPECT_EQ(mw().STNbrTheme->text(), QString::number(mw().LBNotebook->topLevelItemCount()) + " Notebooks");
        EXPECT_EQ(TamsaNotes::CurrentCollection().filePath, pathsBefore);
        // The prefs file must stay byte for byte the same, or stay absent.
        EXPECT_EQ(Prefs(), prefsBefore);
    }
}
