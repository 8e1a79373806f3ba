/*
 * Checks the document rows of the record area, where each row has a title field, a hidden path
 * label and four buttons. The tests show a record through the RecordArea fixture, then click those
 * buttons or edit the fields. They compare the rows on screen with the Docs and DocsPath cells of
 * the shown record. Helpers read the rows back as title and path pairs and pass every row widget
 * list to ExpectNumbering after each change.
 */
#include "editor/RecordAreaFixture.h"
#include "editor/FieldTestSupport.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QDropEvent>
#include <QMimeData>

namespace {

class DocRows : public RecordArea {
protected:
    // The record gets one note, the given document rows, one URL row and one password row. The URL
    // and password rows have empty texts and the labels "URL" and "Password", so only the document
    // rows vary between tests.
    void ShowDocs(const Pairs& docs) { Show({"n"}, docs, {{"", "URL"}}, {{"", "Password"}}); }

    // Pairs each title's text with the text of the path label at the same index, in row order.
    static Pairs Rows() { return RowTexts(mw().nEFDoc, mw().nStrPath); }

    static void ExpectRowsNumbered()
    {
        const MW& m = mw();
        // The titles, the nBBMDoc, nBBPDoc, nBBIDoc and nBBLDoc buttons and the path labels are
        // passed together with the number of titles, so all six lists are checked against one row
        // count.
        ExpectNumbering(m.nEFDoc.size(), m.nBBMDoc, m.nEFDoc, m.nBBPDoc, m.nBBIDoc, m.nBBLDoc, m.nStrPath);
        // Path labels hold each row's path but stay hidden; the tests read them through Rows().
        for (const Label* path : m.nStrPath)
            EXPECT_FALSE(path->isVisible());
    }
};

} // namespace

TEST_F(DocRows, ANewRowIsTitledAndTheFirstMinusNeverShows)
{
    ShowDocs({{"a", "/tmp/a"}});
    MW& m = mw();
    EXPECT_EQ(m.nEFDoc[0]->Kind, 0x53u);
    EXPECT_EQ(m.nEFDoc[0]->ID, 0);
    // Showing a record fills the fields without counting as an edit.
    EXPECT_FALSE(m.NoteHasChanged);
    ExpectRowsNumbered();
}

TEST_F(DocRows, PlusAndMinusKeepRowsAndCellsPaired)
{
    ShowDocs({{"a", "/pa"}, {"b", "/pb"}});
    MW& m = mw();
    // Every row added by plus gets this title and an empty path, as the expected rows of the steps
    // show.
    const QString doc = TamsaNotes::StrDocument;
    struct Step {
        bool plus;
        int position;
        Pairs after;
        bool dateStamped;
    };
    // Traced from {a, b}: minus on row 1 leaves {a}, and plus on the only row appends a titled
    // empty row. Plus on row 0 of two then inserts right after it, and minus on row 1 removes one
    // of the two new rows.
    const Step steps[] = {
        {false, 1, {{"a", "/pa"}}, false},                     // minus leaves the date alone
        {true, 0, {{"a", "/pa"}, {doc, ""}}, true},            // plus on the last appends
        {true, 0, {{"a", "/pa"}, {doc, ""}, {doc, ""}}, true}, // plus on the first inserts
        {false, 1, {{"a", "/pa"}, {doc, ""}}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        // The modification date is reset before each click, so the check below tells whether this
        // click alone stamped it.
        Shown().DateModification.Set(kModified);
        // Plus rebuilds the rows, so the first title widget changes; minus removes a row and keeps
        // the others as they were.
        QWidget* before = m.nEFDoc[0];
        BevelButton* b = s.plus ? m.nBBPDoc[s.position] : m.nBBMDoc[s.position];
        b->click();
        EXPECT_EQ(Rows(), s.after);
        // The record's cells must follow the screen at once, without a separate store.
        EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), s.after);
        ExpectRowsNumbered();
        EXPECT_TRUE(app().SomeThingHasChanged);
        EXPECT_EQ(Shown().DateModification.StrOriginal() != kModified, s.dateStamped);
        // Plus shows the record again; minus keeps the rows it had.
        EXPECT_EQ(m.nEFDoc[0] != before, s.plus);
    }
}

TEST_F(DocRows, PlusOnTheFirstOfTwoInsertsTheSecond)
{
    ShowDocs({{"a", "/pa"}, {"b", "/pb"}});
    mw().nBBPDoc[0]->click();
    // The new row lands between the two existing ones, not at the end.
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath),
              Pairs({{"a", "/pa"}, {"Document/Application", ""}, {"b", "/pb"}}));
    EXPECT_NE(Shown().DateModification.StrOriginal(), kModified);
    // Only the modification date is stamped; the creation date the fixture gave stays.
    EXPECT_EQ(Shown().DateCreation.StrOriginal(), "12/3/2009 18:04:11");
}

TEST_F(DocRows, ShowingSetsTheTitlesReadOnlyStateAndHelpTags)
{
    // A title built from StrDefinedFrom and this computer's name, set between "Plans (" and ")".
    const QString here = "Plans (" + TamsaNotes::StrDefinedFrom + TamsaNotes::ComputerName + ")";
    ShowDocs({{"typed", ""}, {here, "/docs/plans.pdf"}, {"plans.pdf", "/docs/plans.pdf"}});
    MW& m = mw();
    struct Case {
        bool readOnly;
        QString tip;
    };
    // A typed title with no path is editable and has no tip. The title built with the computer
    // name stays editable and shows its path as tip. A title equal to the path's file name is
    // read-only and shows the path.
    const Case cases[] = {{false, ""}, {false, "/docs/plans.pdf"}, {true, "/docs/plans.pdf"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.nEFDoc[k]->isReadOnly(), cases[k].readOnly);
        EXPECT_EQ(m.nEFDoc[k]->toolTip(), cases[k].tip);
        EXPECT_EQ(m.nBBLDoc[k]->toolTip(), "");
    }
}

TEST_F(DocRows, LockedPlusAndMinusRefuseWithTheClickLocateWithoutItOpenStillOpens)
{
    ShowDocs({{"a", "/"}, {"b", ""}});
    MW& m = mw();
    // The editing lock is set directly on the window.
    m.SaisieLocked = true;
    // Plus on row 0 and minus on row 1 must each answer with the click sound and one lock message.
    ExpectLockedClicksRefused<BevelButton>({m.nBBPDoc[0], m.nBBMDoc[1]});
    testSound().Played.clear();
    testModal().ClearPrompts();
    // One answer is queued for the lock message the nBBIDoc button raises.
    testModal().AnswerMsgBox();
    m.nBBIDoc[0]->click();
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Your data are locked.");
    EXPECT_EQ(boxes[0].title, "Warning!");
    // nBBIDoc warns without the click sound, unlike plus and minus.
    EXPECT_TRUE(testSound().Played.isEmpty());
    // The refused click leaves its help tag and the rows as they were, and marks nothing changed.
    EXPECT_EQ(m.nBBIDoc[0]->toolTip(), Outils::StrBBIDocHelpTag);
    EXPECT_EQ(Rows(), Pairs({{"a", "/"}, {"b", ""}}));
    EXPECT_FALSE(app().SomeThingHasChanged);

    testModal().ClearPrompts();
    // nBBLDoc still works while locked: it hands row 0's path to the launcher.
    m.nBBLDoc[0]->click();
    ASSERT_EQ(testLauncher().Calls.size(), 1);
    EXPECT_EQ(testLauncher().Calls[0].target, "/");
    // An empty path opens nothing and says nothing.
    m.nBBLDoc[1]->click();
    EXPECT_EQ(testLauncher().Calls.size(), 1);
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST_F(DocRows, DroppingOnATitleChangesNothing)
{
    ShowDocs({{"a", "/pa"}});
    MW& m = mw();
    // Dropped text goes through enter and move first; DropText stops there if the move is refused.
    DropText(m.nEFDoc[0]->viewport(), "dropped");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp")});
    // A file drop is sent alone, with no enter or move event before it.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m.nEFDoc[0]->viewport(), &drop);
    EXPECT_EQ(Rows(), Pairs({{"a", "/pa"}}));
    EXPECT_FALSE(m.NoteHasChanged);
}

TEST_F(DocRows, ButtonsTellWhatTheyDo)
{
    ShowDocs({{"a", ""}});
    MW& m = mw();
    struct Case {
        BevelButton* b;
        QString tip;
    };
    const Case cases[] = {{m.nBBIDoc[0], "Select a file to launch or\npressing the Shit Key\nSelect a folder to open"},
                          {m.nBBLDoc[0], "Launch the file or open the folder selected"},
                          {m.nBBPDoc[0], "Add a link to a file or a folder"},
                          {m.nBBMDoc[0], "Delete this link to a file or a folder"}};
    for (const Case& c : cases) {
        // MouseMove is a callback held by the button; calling it with the button sets the tooltip
        // checked next.
        ASSERT_TRUE(c.b->MouseMove);
        c.b->MouseMove(c.b);
        EXPECT_EQ(c.b->toolTip(), c.tip);
    }
}

TEST_F(DocRows, StoringCopiesEveryRowKindWithItsPartner)
{
    Show({"n"}, {{"a", "/pa"}}, {{"u", "label"}}, {{"secret", "bank"}});
    MW& m = mw();
    // Each field of each kind is edited: the path on its hidden label, the password through
    // setText.
    m.nEFDoc[0]->setPlainText("a2");
    m.nStrPath[0]->setText("/pa2");
    m.nEFUrl[0]->setPlainText("u2");
    m.nEFUrlId[0]->setPlainText("label2");
    m.nEFPsw[0]->setText("secret2");
    m.nEFPswId[0]->setPlainText("bank2");
    // One store copies every row kind into the record, each text paired with its partner cell.
    m.StoreInMyRecord();
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"a2", "/pa2"}}));
    EXPECT_EQ(Cells(Shown().Urls, Shown().UrlsId), Pairs({{"u2", "label2"}}));
    EXPECT_EQ(Cells(Shown().Psws, Shown().PswsId), Pairs({{"secret2", "bank2"}}));
}
