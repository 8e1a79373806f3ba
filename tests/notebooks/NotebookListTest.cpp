// The notebook list beside the records: its rows, its marks, its scrolling, its painting and
// its clicks, and the hidden collections index.
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "notebooks/Collections.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "prefs/PrefsTestSupport.h"
#include "search/FindDlg.h"
#include "texts/TamsaBasicTexts.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Fixture over the main window's notebook list. Helpers enter notebooks, read rows and marks,
// click inside the viewport and run Merge.
struct NotebookList : UntitledNotebook {
    QTreeWidget* list = mw().LBNotebook;

    // Notebook files of the temporary home, each entered in both lists; their paths.
    static QStringList Enter(const QStringList& names, bool write = true)
    {
        QStringList paths;
        for (const QString& n : names) {
            paths << homePath(n + ".bef");
            if (write)
                writeNotebook(paths.last(), {n + " subject"});
            // Mode 1 enters the path in both the notebook list and the recents list.
            ModMenuRecents::AddInRecents(item(paths.last()), 1);
        }
        return paths;
    }

    static QStringList Names(const QTreeWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0);
        return out;
    }

    // Column 1's user data holds the row's mark, "loaded" or "not loaded".
    QString Mark(int row) const { return list->topLevelItem(row)->data(1, Qt::UserRole).toString(); }

    QList<int> Selected() const
    {
        QList<int> out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->isSelected())
                out << i;
        return out;
    }

    // Counts in rows: the cases below give tops such as 4 and 11 for lists of a few dozen rows.
    int Top() const { return list->verticalScrollBar()->value(); }

    // The point is in viewport coordinates, below the header.
    void Click(const QPoint& at) { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); }
    void ClickRow(int row) { Click(list->visualItemRect(list->topLevelItem(row)).center()); }

    // The Merge item, answered as expected: accepted, it asks for the file to merge; refused, it
    // says why. The scripted fake fails the test on any other prompt.
    static void Merge(bool accepted)
    {
        // Prompts are cleared so that messages() afterwards holds only what Merge said.
        testModal().ClearPrompts();
        if (accepted)
            testModal().AnswerOpenFile(std::nullopt);
        else
            testModal().AnswerMsgBox();
        app().MenuBar()->Item("MenuMerge")->trigger();
        testModal().VerifyAllAnswered();
    }
};

} // namespace

TEST_F(NotebookList, CollectionsIndexIsSortedAndKeepsEachCollectionsIndex)
{
    // With no collections, the index is emptied.
    TamsaNotes::ACollection.clear();
    TamsaNotes::UpdateTheCollectionsList();
    EXPECT_EQ(mw().LBCollection->topLevelItemCount(), 0);

    // "Work" appears twice and " Alpha" has a leading space, to test trimming and duplicates.
    for (const char* name : {"Work", " Alpha", "beta", "Work"})
        TamsaNotes::ACollection.append(TCollection{QString::fromLatin1(name)});
    TamsaNotes::UpdateTheCollectionsList();
    QTreeWidget* index = mw().LBCollection;
    ASSERT_EQ(index->topLevelItemCount(), 4);
    QStringList rows;
    for (int r = 0; r < 4; ++r) {
        const QTreeWidgetItem* row = index->topLevelItem(r);
        rows << row->text(0);
        // Column 0's user data is the position in ACollection. The row's text is that collection's
        // name with spaces trimmed.
        const int tag = row->data(0, Qt::UserRole).toInt();
        EXPECT_EQ(TamsaNotes::ACollection[tag].Name.trimmed(), row->text(0)) << r;
    }
    // Whatever the letter-case rule, Alpha sorts first and keeps its collection's index.
    EXPECT_EQ(rows.value(0), "Alpha");
    // " Alpha" was appended second, so its tag is 1 even though it sorts to the top.
    EXPECT_EQ(index->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1);
    rows.sort();
    // Sorted by QStringList, upper-case letters precede lower-case ones, so "beta" comes last.
    EXPECT_EQ(rows, (QStringList{"Alpha", "Work", "Work", "beta"}));
}

TEST_F(NotebookList, AddInRecentsKeepsOneSortedRowPerPathInBothLists)
{
    // Entered unsorted; both lists show the names sorted.
    const QStringList paths = Enter({"Travel", "Archive", "Moon"});
    EXPECT_EQ(Names(list), (QStringList{"Archive", "Moon", "Travel"}));
    EXPECT_EQ(Names(mw().LBRecents), (QStringList{"Archive", "Moon", "Travel"}));
    // Paths in row order: Archive (paths[1]), Moon (paths[2]), Travel (paths[0]).
    EXPECT_EQ(notebookRows(), (QStringList{paths[1], paths[2], paths[0]}));
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 3);
    EXPECT_EQ(ModMenuRecents::NbrRecents, 3);
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Notebooks");
    // A new row carries no mark.
    EXPECT_FALSE(list->topLevelItem(0)->data(1, Qt::UserRole).isValid());

    // Twice the same path: the same row, no second one.
    EXPECT_EQ(ModMenuRecents::AddInRecents(item(paths[2]), 1), 1);
    // The return value is the row: Moon sorts second among Archive, Moon and Travel, so it is row
    // 1 both times.
    EXPECT_EQ(ModMenuRecents::AddInRecents(item(paths[2]), 1), 1);
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(mw().LBRecents->topLevelItemCount(), 3);
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 3);

    // Mode 0 never touches the notebook list and answers the recents list's row.
    const QString other = homePath("other/Beach.bef");
    // Beach lands between Archive and Moon in the recents list, so the returned row is 1.
    EXPECT_EQ(ModMenuRecents::AddInRecents(item(other), 0), 1);
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(Names(mw().LBRecents), (QStringList{"Archive", "Beach", "Moon", "Travel"}));
    EXPECT_EQ(ModMenuRecents::NbrRecents, 4);

    // Already met: it enters the notebook list only.
    EXPECT_EQ(ModMenuRecents::AddInRecents(item(other), 1), 1);
    EXPECT_EQ(Names(list), (QStringList{"Archive", "Beach", "Moon", "Travel"}));
    EXPECT_EQ(mw().LBRecents->topLevelItemCount(), 4);
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 4);

    // Seeded with 7 so the checks show that each call overwrites it: -1 when the path is absent,
    // otherwise the row found.
    qint32 row = 7;
    EXPECT_TRUE(ModMenuRecents::NoEntryInNotebookExists(homePath("None.bef"), row));
    EXPECT_EQ(row, -1);
    // The call answers false because Beach is in the recents list, and it gives Beach's row, 1.
    EXPECT_FALSE(ModMenuRecents::NoEntryInLBRecentsExists(other, row));
    EXPECT_EQ(row, 1);
}

TEST_F(NotebookList, DeleteNoteBookDropsTheRowOnly)
{
    const QStringList paths = Enter({"Alpha", "Beta", "Gamma"});
    // The collection and both default indexes are set, to show which of them DeleteNoteBook
    // touches.
    TCollection& current = TamsaNotes::CurrentCollection();
    current.filePath = paths;
    current.NbrNoteBook = 3;
    current.IndexDefaultRecent = 1;
    ModMenuRecents::IndexDefaultRecent = 1;

    // An unknown path changes neither the rows nor the default index.
    ModMenuRecents::DeleteNoteBook(item(homePath("Unknown.bef")));
    EXPECT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, 1);

    ModMenuRecents::DeleteNoteBook(item(paths[1]));
    EXPECT_EQ(Names(list), (QStringList{"Alpha", "Gamma"}));
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 2);
    // Dropping a row clears the module's default index to -1, but leaves the collection's paths,
    // count and index and the recents list as they were.
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
    EXPECT_EQ(current.filePath, paths);
    EXPECT_EQ(current.NbrNoteBook, 3);
    EXPECT_EQ(current.IndexDefaultRecent, 1);
    EXPECT_EQ(Names(mw().LBRecents), (QStringList{"Alpha", "Beta", "Gamma"}));
}

TEST_F(NotebookList, SelectingANotebookScrollsItToTheLastVisibleRow)
{
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << QStringLiteral("N%1").arg(i);
    const QStringList paths = Enter(names, false);
    // Rows are 18 pixels high, as another test asserts.
    list->resize(list->width(), 4 * 18); // four rows
    struct Case {
        int top;
        int row;
        int topAfter;
    };
    // Fields are start top, row selected, expected top. Row 3 is the fourth, last fully shown row,
    // so nothing scrolls. Row 4 scrolls by one so that it becomes the last visible row, just as
    // row 7 gives top 4.
    const Case cases[] = {
        {0, 7, 4}, // below: the last visible row
        {0, 2, 0}, // within: no scroll
        {5, 2, 5}, // above: no scroll either
        {0, 3, 0},
        {0, 4, 1},
    };
    for (const Case& c : cases) {
        SetFirstVisibleRow(list, c.top);
        ASSERT_EQ(Top(), c.top);
        ModMenuRecents::SelectEntryInLBNotebook(item(paths[c.row]));
        EXPECT_EQ(Top(), c.topAfter) << c.row;
        EXPECT_EQ(Selected(), QList<int>{c.row});
        EXPECT_EQ(mw().STNbrTheme->text(), "10 Notebooks");
    }
    // Selecting also gives the list the focus.
    EXPECT_EQ(mw().focusWidget(), list);
}

TEST_F(NotebookList, SelectingAnUnlistedNotebookDeselectsAndStillCounts)
{
    Enter({"A", "B", "C"});
    list->topLevelItem(1)->setSelected(true);
    // The stale text proves the counter is rewritten even when no row matches.
    mw().STNbrTheme->setText(QStringLiteral("stale"));
    ModMenuRecents::SelectEntryInLBNotebook(item(homePath("Elsewhere.bef")));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Notebooks");
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 3);
}

TEST_F(NotebookList, LoadedNotebookScrollsByTheVisibleCountLessOne)
{
    QStringList names;
    for (int i = 0; i < 25; ++i)
        names << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
    const QStringList paths = Enter(names, false);
    // With 180 pixels the cases fit top = row − 9, floored at 0, whatever the starting top of 3:
    // row 20 gives 11, row 10 gives 1, rows 5 and 9 give 0.
    list->resize(list->width(), 180);
    struct Case {
        int row;
        int top;
    };
    for (const Case& c : {Case{5, 0}, Case{20, 11}, Case{9, 0}, Case{10, 1}}) {
        SetFirstVisibleRow(list, 3);
        mw().SelectLoadedNotebook(item(paths[c.row]));
        EXPECT_EQ(Top(), c.top) << c.row;
        EXPECT_EQ(Selected(), QList<int>{c.row});
    }
    // A file on no row: nothing selected, every row not loaded, the list at its top.
    mw().SelectLoadedNotebook(item(homePath("Elsewhere.bef")));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(Top(), 0);
    for (int r = 0; r < 25; ++r)
        EXPECT_EQ(Mark(r), "not loaded") << r;
}

TEST_F(NotebookList, ReadMarksOnlyItsOwnRowAndMergeAcceptsThatRowOnly)
{
    const QStringList paths = Enter({"A", "B", "C", "D", "E"});
    // Clicking row 3 reads D, which is the one notebook with a file on disk that is loaded here.
    ClickRow(3);
    ASSERT_EQ(mw().CurrentFileAbsolutePath, paths[3]);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Mark(r), r == 3 ? "loaded" : "not loaded") << r;
        list->clearSelection();
        list->topLevelItem(r)->setSelected(true);
        // Merge asks for a file only when the selected row is the loaded one; for every other row
        // it shows a message instead.
        Merge(r == 3);
        if (r != 3) {
            ASSERT_EQ(messages().size(), 1);
            // Row r holds the letter 'A' + r, since the names were entered already in order.
            EXPECT_EQ(messages()[0].text, QStringLiteral("The notebook %1 should be loaded.").arg(QChar('A' + r)));
        }
    }
}

TEST_F(NotebookList, OfTwoNotebooksOfOneNameOnlyTheOneReadIsLoaded)
{
    // Two notebooks with the same file name in different folders. Only their paths tell the rows
    // apart.
    QDir(homePath("")).mkpath("a");
    QDir(homePath("")).mkpath("b");
    const QString a = homePath("a/Notes.bef");
    const QString b = homePath("b/Notes.bef");
    writeNotebook(a, {"In a"});
    writeNotebook(b, {"In b"});
    mw().ReadBinData(item(a));
    mw().ReadBinData(item(b));
    // The row is found by path because both rows show the name "Notes".
    const int rowB = notebookRows().indexOf(b);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Selected(), QList<int>{rowB});
    EXPECT_EQ(Mark(rowB), "loaded");
    EXPECT_EQ(Mark(1 - rowB), "not loaded");
}

// After a completed Save As or New the written notebook's row is the loaded and selected one;
// a refused or failed one, or a refused read, leaves the open notebook's row as it was.
TEST_F(NotebookList, WritesMoveTheMarkAndRefusalsKeepIt)
{
    const QStringList paths = Enter({"Open", "Other"});
    mw().ReadBinData(item(paths[0]));
    const QString copy = homePath("Copy.bef");
    const QString fresh = homePath("Fresh.bef");
    const QString damaged = homePath("Damaged.bef");
    // A file that exists but fails to read as a notebook.
    writeBytes(damaged, QByteArray("not a notebook at all"));

    struct Case {
        const char* what;
        std::function<void()> act;
        QString loaded; // the row selected and loaded afterwards
    };
    // The cases run in order and their state carries over: after "Save As", Copy is the loaded
    // notebook that "New" then replaces with Fresh.
    const Case cases[] = {
        {"Open refused",
         [&] {
             // The chosen file fails to read, so the error message also needs an answer.
             testModal().AnswerOpenFile(damaged);
             testModal().AnswerMsgBox();
             app().MenuBar()->Item("MenuOpen")->trigger();
         },
         paths[0]},
        {"Save As refused",
         [&] {
             testModal().AnswerSaveFile(std::nullopt);
             app().MenuBar()->Item("MenuSaveAs")->trigger();
         },
         paths[0]},
        {"Save As failed",
         [&] {
             // The folder does not exist, so the write fails and reports it.
             testModal().AnswerSaveFile(homePath("missing/folder/X.bef"));
             testModal().AnswerMsgBox();
             app().MenuBar()->Item("MenuSaveAs")->trigger();
         },
         paths[0]},
        {"Save As", [&] {
             testModal().AnswerSaveFile(copy);
             app().MenuBar()->Item("MenuSaveAs")->trigger();
         },
         copy},
        {"New", [&] {
             testModal().AnswerSaveFile(fresh);
             app().MenuBar()->Item("MenuNewData")->trigger();
         },
         fresh},
    };
    for (const Case& c : cases) {
        testModal().ClearPrompts();
        c.act();
        testModal().VerifyAllAnswered();
        const int row = notebookRows().indexOf(c.loaded);
        ASSERT_GE(row, 0) << c.what;
        EXPECT_EQ(mw().CurrentFileAbsolutePath, c.loaded) << c.what;
        EXPECT_EQ(Selected(), QList<int>{row}) << c.what;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            EXPECT_EQ(Mark(r), r == row ? "loaded" : "not loaded") << c.what << " row " << r;
        // Merge accepts only the loaded selected row, so this also confirms the selection is that
        // row.
        Merge(true);
    }
}

TEST_F(NotebookList, EvenRowsShowABandInTheNameColumn)
{
    Enter({"A", "B", "C", "D", "E"}, false);
    list->resize(450, 200);
    list->topLevelItem(2)->setSelected(true);
    const QImage shot = list->viewport()->grab().toImage();
    const QColor peach(0xFC, 0xDA, 0xB4);
    const QColor blue(0, 0, 255);
    for (int r = 0; r < 5; ++r) {
        const QRect cell = list->visualItemRect(list->topLevelItem(r));
        // The band checks below rely on the 18-pixel row height.
        ASSERT_EQ(cell.height(), 18);
        // Points at x 60 and 199 on the cell's top and bottom lines, so the band must span the
        // row's full height.
        const QList<QPoint> band = {QPoint(60, cell.top()), QPoint(199, cell.top()), QPoint(60, cell.bottom()),
                                    QPoint(199, cell.bottom())};
        for (const QPoint p : band) {
            const QColor c = shot.pixelColor(p);
            // Even rows show the band, and the selected row 2 shows the selection colour. Odd rows
            // show neither.
            if (r % 2 == 0)
                EXPECT_EQ(c, r == 2 ? blue : peach) << "row " << r << " at " << p.x() << "," << p.y();
            else
                EXPECT_TRUE(c != peach && c != blue) << "row " << r << " at " << p.x() << "," << p.y();
        }
        // Column 1 keeps the list's own background.
        const QColor c = shot.pixelColor(300, cell.top());
        // Row 2 is skipped because the selection may colour its whole width.
        if (r != 2)
            EXPECT_TRUE(c != peach && c != blue) << "column 1 of row " << r;
    }
}

// Clicks on the list, each from the same start: notebook A open and selected, B and C listed.
TEST_F(NotebookList, Clicks)
{
    const QStringList paths = Enter({"A", "B", "C"});
    mw().ReadBinData(item(paths[0]));
    // The results window is shown so that each click can be seen to hide it.
    windowSearchResults().show();

    // Below the rows: only the results window goes.
    Click(QPoint(20, list->visualItemRect(list->topLevelItem(2)).bottom() + 10));
    EXPECT_FALSE(windowSearchResults().isVisible());
    EXPECT_EQ(Selected(), QList<int>{0});
    EXPECT_TRUE(testModal().Prompts().isEmpty());

    // The selected row, even when a key moved the selection there without opening it.
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(Selected(), QList<int>{1});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[0]);
    ClickRow(1);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[0]);
    EXPECT_TRUE(testModal().Prompts().isEmpty());

    // A contextual click neither selects nor opens.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->visualItemRect(list->topLevelItem(2)).center());
    EXPECT_EQ(Selected(), QList<int>{1});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[0]);

    // Another row with unsaved changes: selected alone at the question; Cancel reads nothing and
    // puts the selection back, so the row can be clicked again.
    list->clearSelection();
    list->topLevelItem(0)->setSelected(true);
    app().SomeThingHasChanged = true;
    QList<int> atQuestion;
    // The callback records the selection while the question is up, before Cancel restores it.
    testModal().AnswerMsgBox(TamsaBasic::CancelPressed, [&] { atQuestion = Selected(); });
    ClickRow(2);
    EXPECT_EQ(atQuestion, QList<int>{2});
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(messages().value(0).text, TamsaBasic::LastWarningBeforeLiving);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[0]);
    EXPECT_EQ(Selected(), QList<int>{0});
    testModal().ClearPrompts();
    // Answering No goes on to read C.
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    ClickRow(2);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[2]);
    EXPECT_EQ(Selected(), QList<int>{2});
    EXPECT_EQ(Mark(2), "loaded");

    // A missing file: reported, its row gone, the open notebook's row selected again.
    QFile::remove(paths[1]);
    testModal().ClearPrompts();
    testModal().AnswerMsgBox();
    ClickRow(1);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "File not found (B.bef).");
    EXPECT_EQ(notebookRows(), (QStringList{paths[0], paths[2]}));
    // With B's row gone, C, the open notebook, is now row 1.
    EXPECT_EQ(Selected(), QList<int>{1});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[2]);
    EXPECT_EQ(mw().STNbrTheme->text(), "2 Notebooks");
}

// After a notebook is opened from the File menu the list holds the focus; a key moves from that
// notebook's row as the list moves, selects the row reached alone and shows it, and opens nothing.
TEST_F(NotebookList, KeysMoveFromTheOpenNotebooksRowAndOpenNothing)
{
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("N%1").arg(i, 2, 10, QLatin1Char('0'));
    const QStringList paths = Enter(names, false);
    // Row 20 lies well inside the 40 rows, so every key has rows on both sides of it.
    constexpr int from = 20;
    writeNotebook(paths[from], {"Open subject"});
    // Each case reopens the notebook through the menu, which puts the selection back on row 20 and
    // the focus on the list.
    const auto open = [&] {
        testModal().ClearPrompts();
        testModal().AnswerOpenFile(paths[from]);
        app().MenuBar()->Item("MenuOpen")->trigger();
        testModal().VerifyAllAnswered();
        testModal().ClearPrompts();
    };
    open();
    // A page is the whole rows the list shows, and the one it shows in part.
    const int page = list->viewport()->height() / RowHeight(list);
    ASSERT_GT(page, 2);
    ASSERT_LT(page, from);
    struct Case {
        const char* name;
        Qt::Key key;
        int first, last; // the row reached is one of these
    };
    // The page keys allow one extra row, since the partly shown row may or may not count as part
    // of the page.
    const Case cases[] = {
        {"Down", Qt::Key_Down, from + 1, from + 1},
        {"Up", Qt::Key_Up, from - 1, from - 1},
        {"Home", Qt::Key_Home, 0, 0},
        {"End", Qt::Key_End, 39, 39},
        {"Page Down", Qt::Key_PageDown, from + page, from + page + 1},
        {"Page Up", Qt::Key_PageUp, from - page - 1, from - page},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        ASSERT_EQ(Selected(), QList<int>{from});
        ASSERT_EQ(mw().focusWidget(), list);
        QTest::keyClick(list, c.key);
        ASSERT_EQ(Selected().size(), 1);
        const int row = Selected()[0];
        EXPECT_TRUE(row >= c.first && row <= c.last) << "row " << row;
        EXPECT_EQ(list->currentIndex().row(), row);
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        // The row reached must lie fully within the viewport.
        EXPECT_TRUE(cell.top() >= 0 && cell.bottom() < list->viewport()->height())
            << "row " << row << " at y " << cell.top();
        // Moving by keys changes neither the open notebook nor its mark, and asks nothing.
        EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[from]);
        EXPECT_EQ(Mark(from), "loaded");
        EXPECT_TRUE(testModal().Prompts().isEmpty());
    }
}

TEST_F(NotebookList, ClickOnAnEmptyListOnlyHidesTheResults)
{
    // The fixture starts with an empty notebook list.
    ASSERT_EQ(list->topLevelItemCount(), 0);
    windowSearchResults().show();
    Click(QPoint(20, 10));
    EXPECT_FALSE(windowSearchResults().isVisible());
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST_F(NotebookList, PrivateNotebookReadEarlierReopensWithoutItsPassword)
{
    const QString secret = homePath("Secret.bef");
    const QString plain = homePath("Plain.bef");
    writeNotebook(plain, {"Open subject"});
    // Opens the private notebook with its password first, so the later click finds it already
    // unlocked.
    openPrivate(secret, {"Hidden subject"}, "alpha");
    ModMenuRecents::AddInRecents(item(plain), 1);
    ClickRow(notebookRows().indexOf(plain));
    ASSERT_EQ(mw().CurrentFileAbsolutePath, plain);

    ClickRow(notebookRows().indexOf(secret)); // no password dialog is scripted
    EXPECT_EQ(mw().CurrentFileAbsolutePath, secret);
    // The reopened notebook is still encrypted, and its subject is shown decrypted.
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(mw().SubjectTitle->Text(), "Hidden subject");
}

// The notebook a command wrote stays listed after File > Quit and is the one the next start
// opens, whether Save As or New wrote it.
TEST(BeforeOpen, ANotebookWrittenByACommandIsListedAndOpenedAtTheNextStart)
{
    const QString a = homePath("A.bef"), listed = homePath("Listed.bef"), b = homePath("B.bef");
    struct Case {
        const char* command;
        QString written;
        QStringList rowsAfter;
    };
    // Save As to the new file B adds a row. Save As over Listed reuses that row. New to B adds a
    // row like Save As does.
    const Case cases[] = {
        {"MenuSaveAs", b, {a, b, listed}},
        {"MenuSaveAs", listed, {a, listed}},
        {"MenuNewData", b, {a, b, listed}},
    };
    // Hides the window, empties both lists and runs the start-up, so the rows come only from the
    // prefs file.
    const auto start = [] {
        mw().hide();
        mw().LBNotebook->clear();
        mw().LBRecents->clear();
        app().Event_Open();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.written.toStdString());
        writeNotebook(a, {"A subject"});
        writeNotebook(listed, {"Listed subject"});
        QFile::remove(b);
        // The prefs list A and Listed and name A as the notebook to open.
        givePrefs(PrefsFile::Write(withNotebooks({a, listed}, -1, a)));
        start();
        ASSERT_EQ(mw().CurrentFileAbsolutePath, a);
        testModal().AnswerSaveFile(c.written);
        chooseMenu(c.command);
        EXPECT_EQ(notebookRows(), c.rowsAfter);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, c.written);
        // The quit is queued so that App::exec runs the event loop; FileQuit ends it and exec must
        // return 0.
        QTimer::singleShot(0, [] { chooseMenu("FileQuit"); });
        EXPECT_EQ(App::exec(), 0);

        // The second start reads the prefs written at quit: the same rows, with the written
        // notebook open and selected.
        start();
        EXPECT_EQ(notebookRows(), c.rowsAfter);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, c.written);
        EXPECT_EQ(notebookRows().value(mw().GetSelectedRow()), c.written);
        testModal().VerifyAllAnswered();
    }
}
