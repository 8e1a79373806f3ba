/*
 * Tests the note rows of the record area. It checks building one row per note, inserting and
 * removing rows with plus and minus while their stored cells follow, the modification-date stamp,
 * refusals while locked, the pixel layout and scrolling, hiding the record and a new title, and
 * storing a typed note. FieldTexts and CellTexts read the shown fields and the stored cells of
 * record 0, so each change is checked on both sides. ExpectNumbering checks the index carried by
 * each row's three controls against its position.
 */
#include "editor/FieldTestSupport.h"
#include "editor/RecordAreaFixture.h"

#include <QScrollBar>

namespace {

// The main window showing one record with these notes and no other rows.
class NoteRows : public RecordArea {
protected:
    // Notes only: documents, URLs and passwords get no rows.
    void Show(const QStringList& notes) { RecordArea::Show(notes, {}, {}, {}); }

    static QStringList FieldTexts()
    {
        QStringList out;
        for (const TEditField* f : mw().nEFNote)
            out << f->Text();
        return out;
    }

    static QStringList CellTexts()
    {
        QStringList out;
        for (const TCryptedString& c : mw().MyRecord[0].Notes)
            out << c.StrOriginal();
        return out;
    }

    // Index = position + 1 on every control of every row; the first minus never shows.
    static void ExpectNumbering()
    {
        const MW& m = mw();
        // The plus and minus lists must match the field list in length before they are indexed by
        // position.
        ASSERT_EQ(m.nBBPNote.size(), m.nEFNote.size());
        ASSERT_EQ(m.nBBMNote.size(), m.nEFNote.size());
        for (qsizetype p = 0; p < m.nEFNote.size(); ++p) {
            EXPECT_EQ(ControlIndex(m.nEFNote[p]), p + 1);
            EXPECT_EQ(ControlIndex(m.nBBPNote[p]), p + 1);
            EXPECT_EQ(ControlIndex(m.nBBMNote[p]), p + 1);
            EXPECT_TRUE(m.nEFNote[p]->isVisible());
            EXPECT_EQ(m.nBBMNote[p]->isVisible(), p > 0);
        }
        // The unnumbered EFNote control carries index 0 and stays hidden.
        EXPECT_EQ(ControlIndex(m.EFNote), 0);
        EXPECT_FALSE(m.EFNote->isVisible());
    }
};

} // namespace

TEST_F(NoteRows, ShowingBuildsOneRowPerNote)
{
    Show({"a", "b", "c"});
    EXPECT_EQ(FieldTexts(), QStringList({"a", "b", "c"}));
    ExpectNumbering();
    EXPECT_FALSE(mw().NoteHasChanged);
    EXPECT_EQ(mw().nEFNote[1]->Kind, 0xD3u);
    EXPECT_TRUE(mw().STDateC->isVisible());
    // The dates are the ones that Show sets on the record.
    EXPECT_EQ(mw().STDateC->text(), "Creation date: 12/3/2009 18:04:11");
    EXPECT_EQ(mw().STDateM->text(), "Modification date:2/1/2011 09:15:42");

    // A record with fewer notes: the surplus rows leave the lists.
    Show({"x"});
    EXPECT_EQ(FieldTexts(), QStringList({"x"}));
    ExpectNumbering();
}

TEST_F(NoteRows, PlusAndMinusInsertAndRemoveWithTheirCells)
{
    Show({"a", "b", "c"});
    MW& m = mw();
    struct Step {
        bool plus;
        int position;
        QStringList after;
    };
    // Each step acts on the rows left by the step before it, so positions refer to the current
    // layout.
    const Step steps[] = {
        {true, 0, {"a", "", "b", "c"}},  // plus on the first: an empty second note
        {false, 1, {"a", "b", "c"}},     // minus of that second row
        {false, 1, {"a", "c"}},          // the second of three removed
        {false, 1, {"a"}},               // the row that was third, now second, removes itself
        {true, 0, {"a", ""}},            // plus on the last appends
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after.join('|').toStdString());
        BevelButton* b = s.plus ? m.nBBPNote[s.position] : m.nBBMNote[s.position];
        b->click();
        EXPECT_EQ(FieldTexts(), s.after);
        // The stored cells must always match the shown fields, row by row.
        EXPECT_EQ(CellTexts(), s.after);
        ExpectNumbering();
        EXPECT_TRUE(app().SomeThingHasChanged);
    }
}

TEST_F(NoteRows, PlusStampsTheModificationDateAndMinusDoesNot)
{
    Show({"a", "b"});
    MW& m = mw();
    // Removing a row keeps the modification date Show set, while adding one stamps a new date.
    m.nBBMNote[1]->click();
    EXPECT_EQ(m.MyRecord[0].DateModification.StrOriginal(), "2/1/2011 09:15:42");
    m.nBBPNote[0]->click();
    EXPECT_NE(m.MyRecord[0].DateModification.StrOriginal(), "2/1/2011 09:15:42");
    EXPECT_EQ(m.MyRecord[0].DateCreation.StrOriginal(), "12/3/2009 18:04:11");
}

TEST_F(NoteRows, LockedButtonsRefuseAndChangeNothing)
{
    Show({"a", "b"});
    MW& m = mw();
    m.SaisieLocked = true;
    app().SomeThingHasChanged = false;
    // Both plus and minus are clicked while locked, and any of them changing the rows or the
    // changed flag fails the test.
    ExpectLockedClicksRefused<BevelButton>({m.nBBPNote[0], m.nBBMNote[1], m.nBBPNote[1]});
    EXPECT_EQ(FieldTexts(), QStringList({"a", "b"}));
    EXPECT_EQ(CellTexts(), QStringList({"a", "b"}));
    EXPECT_FALSE(app().SomeThingHasChanged);
}

TEST_F(NoteRows, Geometry)
{
    MW& m = mw();
    Show({"a", "b"});
    ASSERT_EQ(m.RecordTop, 3);
    ASSERT_EQ(m.SubjectTitle->height(), 32);
    const int x = m.RecordLeft;
    // Title at the top; the first band 2 x Spacing below it, and RecordTop lower still in a
    // showing than where a scroll places it.
    EXPECT_EQ(m.SubjectTitle->geometry(), QRect(x + 3, 3, 352, 32));
    EXPECT_EQ(m.SubjectTitle->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The first band's top: the title's 32 pixels, then 6 (twice the spacing of 3), then
    // RecordTop's 3.
    const int t = 32 + 6 + 3;
    EXPECT_EQ(m.nEFNote[0]->geometry(), QRect(x + 3, t + 3, 352, 300));
    EXPECT_EQ(m.nBBPNote[0]->pos(), QPoint(x + 358, t + 143));
    EXPECT_EQ(m.nBBMNote[0]->pos(), QPoint(x + 379, t + 143));
    EXPECT_EQ(m.HeightNote, 300);
    EXPECT_EQ(m.NoteWidth, 352);
    // Each band is 303 pixels tall, the note's 300 plus the 3 of spacing, so the second note sits
    // 303 below the first.
    EXPECT_EQ(m.nEFNote[1]->y(), t + 300 + 3 + 3);
    // The dates follow the last band.
    EXPECT_EQ(m.STDateC->y(), t + 2 * 303 + 3);
    EXPECT_EQ(m.STDateM->y(), m.STDateC->y() + m.STDateC->height() + 3);
    EXPECT_EQ(m.MScrollbar->minimum(), 3);
    // The scroll range runs from RecordTop to 50 pixels past the modification date's top.
    EXPECT_EQ(m.MScrollbar->maximum(), m.STDateM->y() + 50);
    EXPECT_EQ(m.MScrollbar->value(), 3);

    // A lower note: both buttons 40 pixels below the band's top.
    m.NoteHeight = 100;
    m.SetRecordLocation();
    EXPECT_EQ(m.nEFNote[0]->height(), 100);
    EXPECT_EQ(m.nBBPNote[0]->y(), 32 + 6 + 3 + 40);
    EXPECT_EQ(m.nBBMNote[0]->y(), 32 + 6 + 3 + 40);
}

TEST_F(NoteRows, ScrollingMovesTheWholeRecordByTheValue)
{
    Show({"a", "b", "c"});
    MW& m = mw();
    auto tops = [&m] {
        QList<int> out = {m.SubjectTitle->y(), m.STDateC->y(), m.STDateM->y()};
        for (qsizetype p = 0; p < m.nEFNote.size(); ++p)
            out << m.nEFNote[p]->y() << m.nBBPNote[p]->y() << m.nBBMNote[p]->y();
        return out;
    };
    // Show places the record lower than a scroll does, so the baseline is taken after the same
    // placement that scrolling uses.
    m.SetRecordLocation(); // placed at the scroll bar's value, as every scroll places it
    const QList<int> before = tops();
    // Each offset d is measured from the minimum, so every control must sit exactly d pixels above
    // its baseline.
    for (int d : {1, 57, 400}) {
        m.MScrollbar->setValue(m.MScrollbar->minimum() + d);
        const QList<int> after = tops();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[i] - d) << "control " << i << ", d " << d;
    }
    // Returning to the minimum restores every position exactly.
    m.MScrollbar->setValue(m.MScrollbar->minimum());
    EXPECT_EQ(tops(), before);
}

TEST_F(NoteRows, HidingTheRecordKeepsTheTitle)
{
    Show({"a", "b"});
    MW& m = mw();
    m.VisibleRecord(false);
    for (QWidget* w : {static_cast<QWidget*>(m.nEFNote[0]), static_cast<QWidget*>(m.nEFNote[1]),
                       static_cast<QWidget*>(m.nBBPNote[1]), static_cast<QWidget*>(m.nBBMNote[1]),
                       static_cast<QWidget*>(m.STDateC), static_cast<QWidget*>(m.STDateM)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(m.SubjectTitle->isVisible());
}

TEST_F(NoteRows, NewTitleIsNoEdit)
{
    Show({"a"});
    MW& m = mw();
    m.NoteHasChanged = false;
    // Resetting the title stamps the modification date but leaves the creation date alone and
    // raises no pending edit.
    m.FormCreateTitle();
    EXPECT_EQ(m.SubjectTitle->Text(), "New topic");
    EXPECT_EQ(m.SubjectTitle->Kind, 0x52u);
    EXPECT_EQ(m.SubjectTitle->ID, 0);
    EXPECT_FALSE(m.NoteHasChanged);
    EXPECT_EQ(m.MyRecord[0].DateCreation.StrOriginal(), "12/3/2009 18:04:11");
    EXPECT_NE(m.MyRecord[0].DateModification.StrOriginal(), "2/1/2011 09:15:42");
}

TEST_F(NoteRows, TypingInANoteIsStoredByTheNextRowButton)
{
    Show({"a", "b"});
    MW& m = mw();
    m.nEFNote[1]->setFocus();
    m.nEFNote[1]->setPlainText("b and more");
    EXPECT_TRUE(m.NoteHasChanged);
    // Plus on row 1 first stores the typed text into its cell, then appends an empty third note
    // and clears the flag.
    m.nBBPNote[1]->click();
    EXPECT_EQ(CellTexts(), QStringList({"a", "b and more", ""}));
    EXPECT_FALSE(m.NoteHasChanged);
}
