/*
 * Tests the add-record command of the main window. It covers the blank red-titled record it opens,
 * with one row of each kind and both dates; the typing hint that appears only when the records
 * list is empty; pending edits stored before the new record is appended; an empty notebook growing
 * to one record; and the shortcut, menu and tool-button routes. The fixture adds helpers that run
 * the command while sampling the open windows, type into the focused control, click into a field
 * and open the File menu with the mouse. Each test starts from RecordArea::Show, which displays
 * one "Banque" record and clears the recorded prompts, sounds and launches.
 */
#include "editor/RecordAreaFixture.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/ShowInfos.h"
#include "editor/TListBox.h"
#include "platform/Ticks.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

class NewRecord : public RecordArea {
protected:
    // Runs the add-record command; answers whether the typing hint showed.
    static bool OpenWatchingTheHint()
    {
        // Set by the tick source below, which samples the windows each time the command reads the
        // clock, so a hint that shows and goes away inside the call is still caught.
        bool hinted = false;
        qint64 now = 0;
        // On each read, look for a visible WShowInfos top-level window holding the hint text, then
        // move the fake clock forward by 1000. Ticks therefore climb 1000, 2000, 3000 and so on,
        // with no real time passing.
        Ticks::SetSourceForTests([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "WShowInfos" && top->isVisible()
                    && wShowInfos().Infos->text() == "Type the title of th new subject.")
                    hinted = true;
            return now += 1000;
        });
        mw().OpenANewRecord();
        // Cleared before returning, because the source captures hinted and now by reference and
        // must not be called once this frame is gone.
        Ticks::SetSourceForTests({});
        return hinted;
    }
    // Keys go to the focused control, as the user's typing does.
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Clicks a field the way a user does and asserts that it took the focus, so the Type calls
    // that follow reach it.
    static void ClickInto(QWidget* field)
    {
        // Scroll-area editors take their mouse input on the viewport. Other controls are clicked
        // directly at (4, 5), just inside their top-left corner.
        auto* edit = qobject_cast<QAbstractScrollArea*>(field);
        QTest::mouseClick(edit ? edit->viewport() : field, Qt::LeftButton, {}, QPoint(4, 5));
        ASSERT_EQ(QApplication::focusWidget(), field);
    }
    // File > Add Record, chosen with the mouse in the menu bar.
    static void ChooseAddRecordInTheMenu()
    {
        // Both the menu and the item are looked up by object name through the app's menu bar.
        MainMenuBar* bar = app().MenuBar();
        QMenu* file = bar->Child("FichierMenu");
        QAction* item = bar->Item("MenuAddRecord");
        // Clicking the centre of the menu title opens the popup.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        // The popup appears asynchronously, so wait for it before reading any item geometry.
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }));
        ASSERT_TRUE(item->isVisible());
        QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
    }
};

} // namespace

// Setup first activates the window so focus checks hold. It then gives the list one row for the
// shown record, marks that record as coming from the list and toggles the lock to unlocked.
TEST_F(NewRecord, OpensRedWithOneRowOfEachKindAndBothDates)
{
    Show({"a"}, {{"d", "/d"}, {"e", ""}}, {{"u", "U"}}, {{"p", "P"}});
    MW& m = mw();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.LB1->AddRow("", "Banque", 0);
    m.RecordFromList = true;
    m.LockUnlock(); // unlocked

    // The list holds a row, so no hint is expected.
    EXPECT_FALSE(OpenWatchingTheHint());
    // Lets queued focus and paint events settle before the state is read.
    QCoreApplication::processEvents();

    // The new record is appended after the one record that was shown, so it takes index 1.
    EXPECT_EQ(m.CurrentRecordIndex, 1);
    ASSERT_EQ(m.MyRecord.size(), 2);
    EXPECT_FALSE(m.RecordFromList);
    EXPECT_EQ(m.SubjectTitle->Text(), "New topic");
    EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0xFF, 0, 0));
    // The colour of the first character is checked too, because typing over the selected title
    // takes that character's format.
    QTextCursor first(m.SubjectTitle->document());
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
    // The starting texts don't count as edits.
    EXPECT_FALSE(m.NoteHasChanged);

    EXPECT_EQ(m.nEFNote.size(), 1);
    EXPECT_EQ(m.nEFDoc.size(), 1);
    EXPECT_EQ(m.nEFUrl.size(), 1);
    EXPECT_EQ(m.nEFPsw.size(), 1);
    for (QWidget* w : {static_cast<QWidget*>(m.nEFNote[0]), static_cast<QWidget*>(m.nEFDoc[0]),
                       static_cast<QWidget*>(m.nEFUrl[0]), static_cast<QWidget*>(m.nEFPsw[0]),
                       static_cast<QWidget*>(m.STDateC), static_cast<QWidget*>(m.STDateM)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(m.nEFDoc[0]->Text(), "Document/Application");
    EXPECT_EQ(m.nEFUrlId[0]->Text(), "URL");
    EXPECT_EQ(m.nEFPswId[0]->Text(), "Password");
    const TRecord& r = m.MyRecord[1];
    EXPECT_EQ(m.STDateC->text(), "Creation date: " + r.DateCreation.StrOriginal());
    EXPECT_EQ(m.STDateM->text(), "Modification date:" + r.DateModification.StrOriginal());
    // One cell per row, none yet holding the starting texts.
    for (const CellList* l : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId}) {
        ASSERT_EQ(l->size(), 1);
        EXPECT_EQ(l->at(0).StrOriginal(), "");
    }
    EXPECT_EQ(r.Subject.StrOriginal(), "");
    // Stacked like a shown record.
    EXPECT_EQ(m.nEFDoc[0]->y(), m.nEFNote[0]->y() + 300 + 3 + 1);
    EXPECT_EQ(m.STDateC->y(), m.nEFPsw[0]->y() - 1 + 25 + 3);

    // The command stays available: asked for again, it lists this record first.
    EXPECT_TRUE(m.BBAddRecord->isEnabled());
    EXPECT_EQ(m.BBAddRecord->Icon(), Res::NewPlus32x32());
    EXPECT_TRUE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
    // The records before it are untouched.
    EXPECT_EQ(Cells(m.MyRecord[0].Docs, m.MyRecord[0].DocsPath), Pairs({{"d", "/d"}, {"e", ""}}));
}

TEST_F(NewRecord, TheHintShowsOnlyWhenTheRecordsListIsEmpty)
{
    Show({"a"}, {}, {}, {});
    ASSERT_EQ(mw().LB1->ListCount(), 0);
    EXPECT_TRUE(OpenWatchingTheHint());
}

TEST_F(NewRecord, PendingEditsAreStoredFirstAndTheOthersKeepTheirPlaces)
{
    Show({"a"}, {}, {}, {});
    MW& m = mw();
    // Five copies of one record, numbered "0" to "4" in their subjects, so any reordering or
    // overwrite shows.
    TRecord base = m.MyRecord[0];
    m.MyRecord = {base, base, base, base, base};
    for (int k = 0; k < 5; ++k)
        m.MyRecord[k].Subject.Set(QString::number(k));
    m.CurrentRecordIndex = 2;
    m.AfficheRecord(2);
    m.nEFNote[0]->setPlainText("typed in 2");
    // Setting the note text through the editor raises the pending-edit flag.
    ASSERT_TRUE(m.NoteHasChanged);
    // The edit is stored into record 2 before the new record is appended at index 5.
    m.CreateANewRecord();
    ASSERT_EQ(m.MyRecord.size(), 6);
    EXPECT_EQ(m.CurrentRecordIndex, 5);
    EXPECT_EQ(m.MyRecord[2].Notes[0].StrOriginal(), "typed in 2");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(m.MyRecord[k].Subject.StrOriginal(), QString::number(k));
    EXPECT_FALSE(m.RecordFromList);

    // Without pending edits nothing is stored.
    m.CurrentRecordIndex = 0;
    m.AfficheRecord(0);
    // A cell changed behind the editor while the flag is down shows that creating a record doesn't
    // copy the editor's text back when nothing is pending.
    m.MyRecord[0].Notes[0].Set("changed behind the editor");
    m.NoteHasChanged = false;
    m.CreateANewRecord();
    EXPECT_EQ(m.MyRecord[0].Notes[0].StrOriginal(), "changed behind the editor");
}

TEST_F(NewRecord, AnEmptyNotebookGrowsToOneRecord)
{
    MW& m = mw();
    m.show();
    // Records and field lists are both emptied, so FormCreateNewRecord starts from nothing.
    m.MyRecord.clear();
    m.EmptyFieldLists();
    m.CurrentRecordIndex = 0;
    m.FormCreateNewRecord(0);
    ASSERT_EQ(m.MyRecord.size(), 1);
    EXPECT_EQ(m.nEFNote.size(), 1);
    EXPECT_EQ(m.nEFPsw.size(), 1);
    EXPECT_EQ(m.SubjectTitle->Text(), "New topic");
}

// The add-record command asked for while the shown record is new and has no row yet: a typed
// record is first stored as Return in its subject stores it, then the next one is added.
TEST_F(NewRecord, AddingWhileTheNewRecordHasNoRowStoresItFirst)
{
    // One way of asking for a new record. The scenario below is replayed in full for each route.
    struct Route {
        const char* name;
        std::function<void()> add;
    };
    MW& m = mw();
    const Route routes[] = {
        {"Ctrl+N", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier); }},
        {"the menu item", [] { ChooseAddRecordInTheMenu(); }},
        {"the tool button", [&m] { QTest::mouseClick(m.BBAddRecord, Qt::LeftButton); }},
    };
    // Each pass starts over from Show and a list holding only the "Banque" row, so one route's
    // records don't leak into the next.
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Show({"a"}, {}, {}, {});
        m.LB1->clear();
        m.LB1->AddRow("", "Banque", 0);
        m.RecordFromList = true;
        m.LockUnlock(); // unlocked
        Activate();
        // Beeps are counted from zero within each pass.
        testModal().Beeps = 0;
        const auto subjects = [&m] {
            QStringList out;
            for (qint32 row = 0; row < m.LB1->ListCount(); ++row)
                out << m.LB1->Subject(row);
            return out;
        };

        route.add();
        ASSERT_EQ(m.MyRecord.size(), 2);
        EXPECT_EQ(testModal().Beeps, 0);
        // Asked for again before anything is typed: a beep, and the blank record stays the
        // only new one.
        route.add();
        EXPECT_EQ(testModal().Beeps, 1);
        EXPECT_EQ(m.MyRecord.size(), 2);
        ASSERT_EQ(QApplication::focusWidget(), m.SubjectTitle);
        // The placeholder title is selected, so the first typed text replaces it.
        EXPECT_EQ(m.SubjectTitle->textCursor().selectedText(), "New topic");

        Type("Visa");
        ClickInto(m.nEFNote[0]);
        Type("card");
        ClickInto(m.nEFUrl[0]);
        Type("bank.example");
        ClickInto(m.nEFPsw[0]);
        Type("1234");
        // This request stores "Visa" as record 1 with its list row, then opens record 2 with the
        // focus back in the subject, where "Next" lands.
        route.add();
        Type("Next");

        EXPECT_EQ(subjects(), (QStringList{"Banque", "Visa"}));
        ASSERT_EQ(m.MyRecord.size(), 3);
        const TRecord& visa = m.MyRecord[1];
        EXPECT_EQ(visa.Subject.StrOriginal(), "Visa");
        EXPECT_EQ(visa.Notes[0].StrOriginal(), "card");
        EXPECT_EQ(visa.Urls[0].StrOriginal(), "bank.example");
        EXPECT_EQ(visa.Psws[0].StrOriginal(), "1234");
        EXPECT_EQ(m.CurrentRecordIndex, 2);
        EXPECT_FALSE(m.RecordFromList);
        EXPECT_EQ(m.SubjectTitle->Text(), "Next");
        EXPECT_EQ(m.nEFPsw[0]->Text(), "");
        EXPECT_TRUE(m.BBAddRecord->isEnabled());
        EXPECT_TRUE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
        EXPECT_EQ(testModal().Beeps, 1);

        // An empty subject: a beep, the focus back in the subject, nothing listed or added.
        QTest::keyClick(m.SubjectTitle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m.SubjectTitle, Qt::Key_Delete);
        ClickInto(m.nEFNote[0]);
        Type("kept");
        route.add();
        EXPECT_EQ(testModal().Beeps, 2);
        EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
        EXPECT_EQ(m.MyRecord.size(), 3);
        EXPECT_EQ(subjects(), (QStringList{"Banque", "Visa"}));
        EXPECT_EQ(m.nEFNote[0]->Text(), "kept");

        // A subject already listed, its question answered No: the record stays, without a row.
        Type("Banque");
        // The No answer is queued before the request. VerifyAllAnswered then confirms the
        // duplicate-subject question was really asked.
        testModal().AnswerMsgBox(Modal::No);
        route.add();
        testModal().VerifyAllAnswered();
        EXPECT_EQ(testModal().Beeps, 3);
        EXPECT_EQ(subjects(), (QStringList{"Banque", "Visa"}));
        EXPECT_EQ(m.MyRecord.size(), 3);
        EXPECT_EQ(m.CurrentRecordIndex, 2);
        EXPECT_EQ(m.nEFNote[0]->Text(), "kept");
        EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
    }
}
