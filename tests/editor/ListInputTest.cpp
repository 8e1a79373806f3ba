/*
 * Drives the records list through clicks, keys and its context menu. It checks that the rows,
 * selection, current and active rows, CurrentRecordIndex and the record in the area stay in step.
 * Load builds a fresh notebook, fills the list, sorts it by subject and shows row 0; each test
 * calls it before using the list pointer. Menu builds the context menu afresh for inspection,
 * while Choose and ChooseFromMenu run its items by their data tags. Because rows are sorted,
 * RowTag leads from a row to its record and FindRowFromTag leads back.
 */
#include "editor/RecordAreaFixture.h"

#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/TListBox.h"
#include "support/ContextMenus.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace {

// A notebook whose records each have one note "note of <subject>", listed and sorted, the
// record of row 0 shown.
class ListInput : public RecordArea {
protected:
    void Load(const QStringList& subjects)
    {
        MW& m = mw();
        m.show();
        m.SaisieLocked = false;
        // Clipboard and records are emptied so no earlier test's records or copied record reach
        // the list or menu.
        m.ClipRecord.clear();
        m.MyRecord.clear();
        for (const QString& s : subjects) {
            TRecord r;
            // After Init every row kind but notes is cleared, so each record holds just its one
            // note "note of <subject>".
            r.Init();
            r.Subject.Set(s);
            r.Notes = {TCryptedString("note of " + s)};
            r.Docs.clear();
            r.DocsPath.clear();
            r.Urls.clear();
            r.UrlsId.clear();
            r.Psws.clear();
            r.PswsId.clear();
            m.MyRecord.append(r);
        }
        // Set comes before Fill. Sorting by column 1, the subject column, makes the row order
        // follow the subjects rather than the order given.
        list = m.LB1;
        list->Set();
        list->DefaultSortColum = 1;
        list->Fill(m.MyRecord);
        list->SortNow();
        // Row 0 is made active, selected and shown. Its tag, not 0, is the record index, because
        // sorting can put any record on row 0; for {"Zulu", "Alpha"}, row 0 is Alpha, record 1.
        list->ActiveRowForCM = 0;
        list->SetSelected(0, true);
        m.CurrentRecordIndex = list->RowTag(0);
        m.RecordFromList = true;
        m.AfficheRecord(m.CurrentRecordIndex);
        // Flags, prompts, beeps and sounds are cleared after the record is shown, so a test sees
        // only what its own steps cause.
        m.NoteHasChanged = false;
        app().SomeThingHasChanged = false;
        testModal().ClearPrompts();
        testModal().Beeps = 0;
        testSound().Played.clear();
    }

    QStringList Subjects() const
    {
        // The subject column is read row by row, in list order.
        QStringList out;
        for (qint32 row = 0; row < list->ListCount(); ++row)
            out << list->Subject(row);
        return out;
    }
    // Gives -1 when the subject is not listed, from indexOf.
    qint32 RowOf(const QString& subject) const { return qint32(Subjects().indexOf(subject)); }
    static QString ShownSubject() { return mw().SubjectTitle->Text(); }

    // The menu as captions, "-" for a separator, "caption|tag" for an item with a tag.
    QStringList Menu() const
    {
        // A fresh menu is filled on each call, so its captions match the lock, ticks and clipboard
        // at that moment.
        QMenu menu;
        list->Event_ConstructContextualMenu(&menu);
        QStringList out;
        for (const QAction* a : menu.actions())
            out << (a->isSeparator() ? QStringLiteral("-")
                                     : a->data().toString().isEmpty() ? a->text() : a->text() + "|" + a->data().toString());
        return out;
    }
    void Choose(const char* tag)
    {
        // The handler gets an action carrying only the tag as data, so items run without the menu
        // being built or shown.
        QAction item;
        item.setData(QString::fromLatin1(tag));
        list->Event_ContextualMenuAction(&item);
    }
    // The list's print item takes the caption of the menu bar's print item, so expectations build
    // it from here.
    static QString PrintCaption() { return app().MenuBar()->Item("MenuPrint")->text(); }

    QPoint CellCentre(qint32 row, int column) const
    {
        // The centre is in viewport coordinates, where mouse events on the cells are sent.
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void Click(qint32 row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    }
    // Chooses an item of the menu a right click on a row's subject pops up.
    void ChooseFromMenu(qint32 row, const char* tag)
    {
        // The item is named before the right click, because the popup opens while RightClick runs.
        testsupport::ClickInNextPopup(QString::fromLatin1(tag));
        testsupport::RightClick(list->viewport(), list, "", CellCentre(row, 1));
    }
    // The row the list has as current, where the arrow keys start.
    qint32 CurrentRow() const { return list->currentIndex().row(); }

    // Set by Load; null until then.
    TListBox* list = nullptr;
};

TEST_F(ListInput, DuplicateSubjectAsksBeforeListingANewRecord)
{
    // Each answer runs on a freshly loaded notebook.
    for (const int answer : {Modal::No, Modal::Yes}) {
        SCOPED_TRACE(answer);
        Load({"Bank", "Car"});
        MW& m = mw();
        m.OpenANewRecord();
        // The new record takes a subject already listed, so storing asks before listing it.
        m.SubjectTitle->setPlainText("Bank");
        testModal().AnswerMsgBox(answer);
        m.StoreInMyRecord();
        const auto prompts = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].text, "With Bank you will create a doubled subject.\nDo you agree ?");
        EXPECT_EQ(prompts[0].style, 52);
        EXPECT_EQ(prompts[0].title, "Warning!");
        if (answer == Modal::No) {
            // No leaves the list as it was and marks the subject red, yet the record stays in
            // MyRecord as the third record.
            EXPECT_EQ(Subjects(), (QStringList{"Bank", "Car"}));
            EXPECT_FALSE(m.RecordFromList);
            EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0xFF, 0, 0));
            EXPECT_EQ(m.MyRecord.size(), 3); // still in the notebook
        } else {
            EXPECT_EQ(Subjects(), (QStringList{"Bank", "Bank", "Car"}));
            // The new record is index 2; its row is found by tag, since "Bank" now appears twice.
            const qint32 row = list->FindRowFromTag(2);
            ASSERT_GE(row, 0);
            EXPECT_EQ(list->FindSelectedRow(), row);
            EXPECT_EQ(list->ActiveRowForCM, row);
            // The new row comes unticked, selected and active, and the add button is back to its
            // usual icon.
            EXPECT_FALSE(list->CellCheck(row));
            EXPECT_TRUE(m.RecordFromList);
            EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0, 0, 0));
            EXPECT_TRUE(m.BBAddRecord->isEnabled());
            EXPECT_EQ(m.BBAddRecord->Icon(), Res::NewPlus32x32());
        }
    }
}

TEST_F(ListInput, StoringUpdatesOnlyTheShownRecordsRow)
{
    Load({"Alpha", "Bravo", "Charlie"});
    MW& m = mw();
    // An emptied subject leaves the row as it was.
    m.SubjectTitle->setPlainText("");
    m.StoreInMyRecord();
    EXPECT_EQ(Subjects(), (QStringList{"Alpha", "Bravo", "Charlie"}));

    // A contextual click moves only ActiveRowForCM; CurrentRecordIndex stays 0, Alpha's record.
    list->Event_CellClick(2, 1, true); // contextual: Charlie becomes the active row only
    EXPECT_EQ(list->ActiveRowForCM, 2);
    EXPECT_EQ(m.CurrentRecordIndex, 0);
    m.SubjectTitle->setPlainText("Zulu");
    // The store renames the shown record, Alpha, not Charlie on the active row. Resorting gives
    // Bravo, Charlie, Zulu, with record 0 now on row 2.
    m.StoreInMyRecord();
    EXPECT_EQ(Subjects(), (QStringList{"Bravo", "Charlie", "Zulu"}));
    EXPECT_EQ(list->RowTag(2), 0);
    // ActiveRowForCM is a row number and stays 2, which now holds Zulu.
    EXPECT_EQ(list->ActiveRowForCM, 2);
}

TEST_F(ListInput, KeysMoveJumpAndBeep)
{
    QStringList subjects = {"Apple", "banana", "Cherry", "1984"};
    // Forty more rows make the list scroll, so a found row can be brought to the top.
    for (int i = 0; i < 40; ++i)
        subjects << QString("zz%1").arg(i, 2, 10, QLatin1Char('0'));
    Load(subjects);
    list->setFocus();
    struct Step {
        int key;
        const char* shown;
        int beeps;
    };
    // A second 'a' stays on Apple. 'B' after 1984 keeps 1984 without a beep. 'x' matches no
    // subject, keeps the row and beeps once.
    const Step steps[] = {
        {'b', "banana", 0}, {'c', "Cherry", 0}, {'a', "Apple", 0}, {'a', "Apple", 0}, {'1', "1984", 0},
        {'B', "1984", 0},   {'x', "1984", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QString(QChar(s.key)).toStdString());
        testModal().Beeps = 0;
        // The change flag is cleared after the scratch text, so the key press starts from an
        // unedited record.
        mw().SubjectTitle->setPlainText("scratch"); // shown again from the record
        mw().NoteHasChanged = false;
        QTest::keyClick(list, char(s.key));
        EXPECT_EQ(ShownSubject(), s.shown);
        EXPECT_EQ(testModal().Beeps, s.beeps);
        const qint32 row = RowOf(s.shown);
        EXPECT_EQ(list->FindSelectedRow(), row);
        EXPECT_EQ(list->ActiveRowForCM, row);
        EXPECT_EQ(mw().CurrentRecordIndex, list->RowTag(row));
        // Rows that a key did not find are not expected to move to the top.
        if (s.key != 'B' && s.key != 'x')
            EXPECT_EQ(list->ScrollPosition(), row) << "a found row goes on top";
    }
    // Up at row 0 and Down at the last row stay put; Down from row 0 shows row 1's record.
    list->SelectThatRowAndShowReord(0);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->FindSelectedRow(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->FindSelectedRow(), 1);
    EXPECT_EQ(ShownSubject(), list->Subject(1));
    list->SelectThatRowAndShowReord(list->ListCount() - 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->FindSelectedRow(), list->ListCount() - 1);
    EXPECT_EQ(ShownSubject(), list->Subject(list->ListCount() - 1));
    // Control+D and Control+K type the characters 4 and 11 (as X11 gives them), not End or Page Up.
    for (const auto& [key, typed] : {std::pair{Qt::Key_D, 4}, std::pair{Qt::Key_K, 11}}) {
        list->SelectThatRowAndShowReord(1);
        QTest::sendKeyEvent(QTest::Click, list, key, QString(QChar(typed)), Qt::ControlModifier);
        EXPECT_EQ(list->FindSelectedRow(), 1) << typed;
        EXPECT_EQ(ShownSubject(), list->Subject(1)) << typed;
    }
}

// Home, End, Page Up and Page Down move as the list's view moves them; the row reached is
// selected, current, active and in view, and its record is shown.
TEST_F(ListInput, HomeEndAndPageKeysShowTheRowReached)
{
    QStringList subjects;
    // 300 rows give many pages, so Page Up and Page Down from row 150 land well inside the list.
    for (int i = 0; i < 300; ++i)
        subjects << QString("s%1").arg(i, 3, 10, QLatin1Char('0'));
    Load(subjects);
    const qint32 last = list->ListCount() - 1;
    // A page is the whole rows the list shows, and the one it shows in part.
    const qint32 page = list->viewport()->height() / TListBox::kDefaultRowHeight;
    // A page of at least three rows keeps the bounds below clear of the starting rows.
    ASSERT_GT(page, 2);
    struct Case {
        const char* name;
        Qt::Key key;
        qint32 from;
        qint32 first, last; // the row reached is one of these
    };
    // With a page of 12, Page Down from 150 may reach 162 or 163, and Page Up 137 or 138; near the
    // ends the keys stop on the first or last row.
    const Case cases[] = {
        {"End", Qt::Key_End, 0, last, last},
        {"Home", Qt::Key_Home, last, 0, 0},
        {"Page Down", Qt::Key_PageDown, 150, 150 + page, 150 + page + 1},
        {"Page Up", Qt::Key_PageUp, 150, 150 - page - 1, 150 - page},
        {"Page Down near the end", Qt::Key_PageDown, last - 1, last, last},
        {"Page Up near the top", Qt::Key_PageUp, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->SelectThatRowAndShowReord(c.from);
        ASSERT_EQ(ShownSubject(), list->Subject(c.from));
        list->setFocus();
        QTest::keyClick(list, c.key);
        const qint32 row = list->FindSelectedRow();
        EXPECT_TRUE(row >= c.first && row <= c.last) << "row " << row;
        EXPECT_EQ(CurrentRow(), row);
        EXPECT_EQ(list->ActiveRowForCM, row);
        EXPECT_EQ(ShownSubject(), list->Subject(row));
        EXPECT_EQ(mw().CurrentRecordIndex, list->RowTag(row));
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        // The subject cell of the row reached must lie wholly inside the viewport.
        EXPECT_TRUE(cell.top() >= 0 && cell.bottom() < list->viewport()->height())
            << "row " << row << " at y " << cell.top();
    }
}

TEST_F(ListInput, KeysThatShowAnotherRecordStoreItsEditsFirst)
{
    // Each key leaves the shown record: C jumps by first letter, Down, End and Page Down move the
    // row, and Tab moves the focus.
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        Load({"Apple", "banana", "Cherry"});
        MW& m = mw();
        // The window must be active for the focus and key handling the test relies on.
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        // The index of the record shown before the key, where the edit must land.
        const qint32 shown = m.CurrentRecordIndex;
        m.nEFNote[0]->setPlainText("edited");
        ASSERT_TRUE(m.NoteHasChanged);
        list->setFocus();
        QTest::keyClick(list, key);
        // The edit is stored into the record shown before, and the change flag is cleared.
        EXPECT_EQ(m.MyRecord[shown].Notes[0].StrOriginal(), "edited");
        EXPECT_FALSE(m.NoteHasChanged);
        if (key == Qt::Key_Tab)
            EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
    }
}

TEST_F(ListInput, ClickShowsTheClickedRecordEvenWhenStoringResorts)
{
    Load({"Alpha", "Bravo", "Charlie"});
    MW& m = mw();
    m.SubjectTitle->setPlainText("Zulu"); // Alpha's row will move to the end
    Click(1, 1);                          // Bravo
    // Storing first renames Alpha to Zulu and resorts, so Bravo moves from row 1 to row 0. The
    // click still shows Bravo, the record its row held.
    EXPECT_EQ(Subjects(), (QStringList{"Bravo", "Charlie", "Zulu"}));
    EXPECT_EQ(ShownSubject(), "Bravo");
    EXPECT_EQ(m.MyRecord[m.CurrentRecordIndex].Subject.StrOriginal(), "Bravo");
    EXPECT_EQ(list->FindSelectedRow(), 0);
    EXPECT_EQ(list->ActiveRowForCM, 0);
    // Record 0 keeps its index and now holds Zulu.
    EXPECT_EQ(m.MyRecord[0].Subject.StrOriginal(), "Zulu");
    // EFMyRecord's first line follows the shown record.
    EXPECT_EQ(m.EFMyRecord->toPlainText().section('\n', 0, 0), "Bravo");

    // A tick box: only the tick and the print state change.
    Click(2, 0);
    // Row 2 is now Zulu's row; ticking it enables printing while Bravo stays shown and selected.
    EXPECT_TRUE(list->CellCheck(2));
    EXPECT_EQ(ShownSubject(), "Bravo");
    EXPECT_EQ(list->FindSelectedRow(), 0);
    EXPECT_EQ(list->ActiveRowForCM, 0);
    EXPECT_TRUE(m.BBPrint->isEnabled());
}

TEST_F(ListInput, MenuFollowsTheLockTheTicksAndTheClipboard)
{
    Load({"Bank", "Car"});
    MW& m = mw();
    const QString print = PrintCaption() + "|print";
    // Unlocked, with nothing ticked and an empty clipboard, the menu has the select items, then
    // delete, cut and copy named for the active row, Bank.
    EXPECT_EQ(Menu(), (QStringList{"Select all for printing|selectall", "Select none for printing|selectnone",
                                   "Delete topic Bank|delete", "Cut topic  Bank|cut", "Copy topic  Bank|copy", "-"}));
    list->SetCellCheck(1, true);
    // A tick adds the print item at index 2, before the row items.
    EXPECT_EQ(Menu().value(2), print);
    m.SaisieLocked = true;
    // Locked, the menu shows the lock note, copy and, while a row is ticked, print; delete and cut
    // are gone.
    EXPECT_EQ(Menu(), (QStringList{"Your data are locked.", "-", "Copy topic  Bank|copy", print, "-"}));
    list->SetCellCheck(1, false);
    EXPECT_EQ(Menu(), (QStringList{"Your data are locked.", "-", "Copy topic  Bank|copy", "-"}));
    m.SaisieLocked = false;

    // Copy fills the clipboard, so paste appears after the row items, named for the copied
    // subject.
    Choose("copy");
    EXPECT_EQ(Menu().value(5), "Paste subject  Bank|paste");
    // With no active row (-1) or an active row past the last of two rows, the row items drop out
    // and only the select items and paste remain.
    for (const qint32 active : {-1, 2}) {
        list->ActiveRowForCM = active;
        EXPECT_EQ(Menu(), (QStringList{"Select all for printing|selectall", "Select none for printing|selectnone",
                                       "Paste subject  Bank|paste", "-"}))
            << active;
    }
    // An empty list gives no menu at all.
    list->clear();
    EXPECT_TRUE(Menu().isEmpty());
}

TEST_F(ListInput, SelectAllAndNoneTickEveryRow)
{
    Load({"a", "b", "c"});
    // Select all ticks each row, which brings the print item; select none leaves no tick.
    Choose("selectall");
    for (qint32 row = 0; row < 3; ++row)
        EXPECT_TRUE(list->CellCheck(row));
    EXPECT_TRUE(Menu().contains(PrintCaption() + "|print"));
    Choose("selectnone");
    EXPECT_EQ(list->NumberOfSelected(), 0);
}

TEST_F(ListInput, RemovingShowsTheRecordThatTakesTheRow)
{
    struct Case {
        QStringList subjects; // in index order
        QString removed;
        QStringList left;     // rows afterwards
        QString shown;
        qint32 active;
    };
    // Rows are sorted, so {Zulu, Alpha} lists Alpha first, and removing Zulu on row 1 leaves Alpha
    // on row 0. Removing a middle row shows the row that moves up into its place; removing the
    // last row shows the one before it.
    const Case cases[] = {
        {{"Alpha", "Bravo", "Charlie"}, "Bravo", {"Alpha", "Charlie"}, "Charlie", 1},
        {{"Alpha", "Bravo", "Charlie"}, "Charlie", {"Alpha", "Bravo"}, "Bravo", 1},
        {{"Zulu", "Alpha"}, "Zulu", {"Alpha"}, "Alpha", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed.toStdString());
        Load(c.subjects);
        // Row 0 is ticked so the test can see that the removal clears every tick.
        list->SetCellCheck(0, true);
        list->ActiveRowForCM = RowOf(c.removed);
        Choose("delete");
        EXPECT_EQ(testSound().Played.count("click.wav"), 1);
        EXPECT_EQ(Subjects(), c.left);
        EXPECT_EQ(ShownSubject(), c.shown);
        EXPECT_EQ(list->ActiveRowForCM, c.active);
        EXPECT_EQ(list->FindSelectedRow(), c.active);
        EXPECT_EQ(mw().MyRecord[list->RowTag(c.active)].Subject.StrOriginal(), c.shown);
        // Record indexes shift after a removal; each row's tag must still lead to the record with
        // its subject.
        for (qint32 row = 0; row < list->ListCount(); ++row) {
            EXPECT_EQ(mw().MyRecord[list->RowTag(row)].Subject.StrOriginal(), list->Subject(row));
            EXPECT_FALSE(list->CellCheck(row));
        }
        EXPECT_TRUE(app().SomeThingHasChanged);
        EXPECT_TRUE(mw().BBSave->isEnabled());
        EXPECT_EQ(mw().STNbrRecords->text(), QString("%1 Topics(s)").arg(c.left.size()));
        // Delete asks nothing; it gives only the click sound.
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
    }
}

TEST_F(ListInput, RemovingTheOnlyRecordLeavesAnUntitledNotebook)
{
    Load({"Only"});
    MW& m = mw();
    m.CurrentFileAbsolutePath = "/tmp/kept.bef";
    m.CurrentFileName = "kept";
    m.SaisieLocked = true;
    // Cut is run by its tag, bypassing the menu, which offers no cut while locked.
    Choose("cut");
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->ActiveRowForCM, -1);
    // The notebook is reset to a single empty record, with no file path, named Untitled and
    // unlocked.
    ASSERT_EQ(m.MyRecord.size(), 1);
    EXPECT_EQ(m.MyRecord[0].Subject.StrOriginal(), "");
    EXPECT_EQ(m.CurrentFileAbsolutePath, "");
    EXPECT_EQ(m.CurrentFileName, "Untitled");
    EXPECT_EQ(m.STFileName->text(), "Untitled");
    EXPECT_FALSE(m.SaisieLocked);
    EXPECT_TRUE(m.BBAddRecord->isEnabled());
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_TRUE(m.STDateC->isVisible());
    // The cut record stays in the clipboard.
    ASSERT_EQ(m.ClipRecord.size(), 1);
    EXPECT_EQ(m.ClipRecord[0].Subject.StrOriginal(), "Only");
    EXPECT_TRUE(Menu().isEmpty());
}

TEST_F(ListInput, CutThenPasteBringsTheRecordBackLast)
{
    Load({"Alpha", "Bravo", "Charlie"});
    MW& m = mw();
    // An old date on both stamps lets the paste show which one it renews.
    const QString old = "1/2/2000 10:00:00";
    m.MyRecord[1].DateCreation.Set(old);
    m.MyRecord[1].DateModification.Set(old);
    list->ActiveRowForCM = RowOf("Bravo");
    // Cut removes Bravo, index 1, leaving two records.
    Choose("cut");
    ASSERT_EQ(m.MyRecord.size(), 2);

    Choose("paste");
    ASSERT_EQ(m.MyRecord.size(), 3);
    // Paste appends the record last, at index 2, and shows it.
    EXPECT_EQ(m.CurrentRecordIndex, 2);
    const TRecord& pasted = m.MyRecord[2];
    EXPECT_EQ(pasted.Subject.StrOriginal(), "Bravo");
    EXPECT_EQ(pasted.Notes[0].StrOriginal(), "note of Bravo");
    // The creation date is kept and the modification date restamped.
    EXPECT_EQ(pasted.DateCreation.StrOriginal(), old);
    EXPECT_NE(pasted.DateModification.StrOriginal(), old);
    EXPECT_EQ(list->Subject(list->FindRowFromTag(2)), "Bravo");
    EXPECT_EQ(list->FindSelectedRow(), list->FindRowFromTag(2));
    EXPECT_EQ(ShownSubject(), "Bravo");
    EXPECT_EQ(m.nEFNote[0]->Text(), "note of Bravo");
    EXPECT_TRUE(app().SomeThingHasChanged);

    // A second paste is another record, asked about as a duplicate.
    testModal().AnswerMsgBox(Modal::Yes);
    Choose("paste");
    ASSERT_EQ(m.MyRecord.size(), 4);
    // Changing the second pasted record leaves the first one and the clipboard as they were, so
    // each paste is its own record.
    m.MyRecord[3].Notes[0].Set("changed");
    EXPECT_EQ(m.MyRecord[2].Notes[0].StrOriginal(), "note of Bravo");
    EXPECT_EQ(m.ClipRecord[0].Notes[0].StrOriginal(), "note of Bravo");
    EXPECT_EQ(Subjects().count("Bravo"), 2);
}

// After a press, a drag and a release anywhere in the list, the shown record, the selected
// row and the current row are one row, and the arrow keys go on from it.
TEST_F(ListInput, PressDragReleaseLeavesTheShownRecordsRowSelectedAndCurrent)
{
    // kTickEdge is not a column: at() turns it into a point one pixel inside the left edge of the
    // tick cell.
    constexpr int kTickEdge = -1; // the tick column beside its box
    struct Drag {
        const char* name;
        qint32 fromRow;
        int fromColumn;
        qint32 toRow;
        int toColumn;
        const char* shown; // then the record Down shows
        const char* afterDown;
    };
    // A drag that starts on a subject shows the pressed row's record. One that starts in the tick
    // column keeps Alpha, shown by Load. Down then goes on from the shown row, and from Charlie,
    // the last row, it stays.
    const Drag drags[] = {
        {"down the subjects", 0, 1, 2, 1, "Alpha", "Bravo"},
        {"up the subjects", 2, 1, 0, 1, "Charlie", "Charlie"},
        {"from a tick box onto a subject", 2, 0, 1, 1, "Alpha", "Bravo"},
        {"from a subject onto a tick box", 1, 1, 2, 0, "Bravo", "Charlie"},
        {"beside a tick box", 2, kTickEdge, 2, kTickEdge, "Alpha", "Bravo"},
    };
    const auto at = [this](qint32 row, int column) {
        if (column != kTickEdge)
            return CellCentre(row, column);
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        return QPoint(cell.left() + 1, cell.center().y());
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        Load({"Alpha", "Bravo", "Charlie"});
        QWidget* cells = list->viewport();
        QTest::mousePress(cells, Qt::LeftButton, {}, at(d.fromRow, d.fromColumn));
        // The drag passes over the middle row before reaching its end row.
        QTest::mouseMove(cells, at((d.fromRow + d.toRow) / 2, d.toColumn));
        QTest::mouseMove(cells, at(d.toRow, d.toColumn));
        QTest::mouseRelease(cells, Qt::LeftButton, {}, at(d.toRow, d.toColumn));
        EXPECT_EQ(ShownSubject(), d.shown);
        EXPECT_EQ(list->FindSelectedRow(), RowOf(d.shown));
        EXPECT_EQ(CurrentRow(), RowOf(d.shown));
        // Exactly one row may be left selected.
        int selected = 0;
        for (qint32 row = 0; row < list->ListCount(); ++row)
            selected += list->Selected(row) ? 1 : 0;
        EXPECT_EQ(selected, 1);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(ShownSubject(), d.afterDown);
    }
}

// The subject is drawn centred whatever was done to it: a record pasted from the list's menu,
// undo right after a record or a new record is shown; and it stays so for the next records.
// Undo takes back no look: a new record's subject stays red.
TEST_F(ListInput, TheSubjectStaysCentred)
{
    MW& m = mw();
    TEditField* subject = m.SubjectTitle;
    // The middle between the caret before the first and after the last character, against the
    // middle of the field.
    const auto offCentre = [subject] {
        QTextCursor first(subject->document());
        QTextCursor last(subject->document());
        last.movePosition(QTextCursor::End);
        // For example, a caret at 40 before the first character and at 100 after the last gives a
        // middle of 70; in a 140-pixel viewport that is 0 off centre.
        const int middle = (subject->cursorRect(first).left() + subject->cursorRect(last).left()) / 2;
        return middle - subject->viewport()->width() / 2;
    };
    // The colour the subject's text is drawn in.
    const auto colour = [subject] {
        QTextCursor at(subject->document());
        // Position 1 reads the format of the first character.
        at.setPosition(1);
        const QTextCharFormat f = at.charFormat();
        // Text without a colour of its own is drawn in the palette's text colour.
        return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                           : subject->palette().color(QPalette::Text);
    };
    const auto undoInSubject = [subject] {
        QTest::mouseClick(subject->viewport(), Qt::LeftButton, {}, QPoint(3, 5));
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(subject, Qt::Key_Z, Qt::ControlModifier);
    };
    const QColor black(0x00, 0x00, 0x00);
    const QColor red(0xFF, 0x00, 0x00);
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* subject;
        QColor colour;
    };
    // A pasted record is listed and shown in black. Undo in a shown record's subject keeps its
    // text and colour. A new record's subject "New topic" stays red after undo.
    const Case cases[] = {
        {"pasted from the list's menu",
         [this] {
             ChooseFromMenu(RowOf("Bravo"), "copy");
             testModal().AnswerMsgBox(Modal::Yes); // the copy's subject is listed already: list it too
             ChooseFromMenu(RowOf("Alpha"), "paste");
         },
         "Bravo", black},
        {"undo in a shown record's subject",
         [this, undoInSubject] {
             Click(RowOf("Charlie"), 1);
             undoInSubject();
         },
         "Charlie", black},
        {"undo in a new record's subject",
         [&m, undoInSubject] {
             QTest::mouseClick(m.BBAddRecord, Qt::LeftButton);
             undoInSubject();
         },
         "New topic", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load({"Alpha", "Bravo", "Charlie"});
        Activate();
        // Centring is checked before the action, so a failure after it lies with the action.
        ASSERT_LE(qAbs(offCentre()), 3) << "shown after a notebook is read";
        c.act();
        EXPECT_EQ(subject->Text(), c.subject);
        EXPECT_EQ(colour(), c.colour);
        EXPECT_LE(qAbs(offCentre()), 3);
        // The next records shown must be centred too, so no action leaves the field off centre for
        // later records.
        for (const char* next : {"Alpha", "Charlie"}) {
            Click(RowOf(next), 1);
            ASSERT_EQ(subject->Text(), next);
            EXPECT_LE(qAbs(offCentre()), 3) << next;
        }
        // Every queued answer, such as the one for the duplicate prompt, must have been used.
        testModal().VerifyAllAnswered();
    }
}

} // namespace
