/*
 * Tests the password rows. It checks that plus and minus keep each password paired with its label
 * in both the fields and the stored cells, with only plus stamping the modification date. It also
 * covers copying a password to the clipboard, which works while locked and takes any unstored
 * edit, refusals while locked, and a label's colour reaching only its own row. ShowPsws shows one
 * note, one document and one URL row around the given passwords.
 */
#include "editor/RecordAreaFixture.h"
#include "editor/FieldTestSupport.h"

#include <QClipboard>

namespace {

class PswRows : public RecordArea {
protected:
    void ShowPsws(const Pairs& psws) { Show({"n"}, {{"d", ""}}, {{"", "URL"}}, psws); }

    static Pairs Rows() { return RowTexts(mw().nEFPsw, mw().nEFPswId); }
};

} // namespace

TEST_F(PswRows, PlusAndMinusKeepRowsAndCellsPaired)
{
    ShowPsws({{"s1", "A"}, {"s2", "B"}, {"s3", "C"}});
    MW& m = mw();
    struct Step {
        bool plus;
        int position;
        Pairs after;
        bool dateStamped;
    };
    const Step steps[] = {
        {false, 1, {{"s1", "A"}, {"s3", "C"}}, false},
        {true, 1, {{"s1", "A"}, {"s3", "C"}, {"", "Password"}}, true}, // plus on the last appends after it
        {false, 1, {{"s1", "A"}, {"", "Password"}}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        // The date is reset before every click, so each step's stamp is judged on its own.
        Shown().DateModification.Set(kModified);
        (s.plus ? m.nBBPPsw : m.nBBMPsw)[s.position]->click();
        EXPECT_EQ(Rows(), s.after);
        EXPECT_EQ(Cells(Shown().Psws, Shown().PswsId), s.after);
        // All five password lists must stay the row count long and numbered by position.
        ExpectNumbering(m.nEFPsw.size(), m.nBBMPsw, m.nEFPsw, m.nEFPswId, m.nBBPPsw, m.nBBCPsw);
        EXPECT_EQ(Shown().DateModification.StrOriginal() != kModified, s.dateStamped);
    }
    EXPECT_EQ(m.nEFPsw[1]->Kind, 0x57u);
    EXPECT_EQ(m.nEFPsw[1]->echoMode(), QLineEdit::Password);
}

TEST_F(PswRows, CopyPutsTheCurrentTextInClearAndLeavesTheFieldAsItWas)
{
    ShowPsws({{"first", "A"}, {"second", "B"}, {"third", "C"}});
    MW& m = mw();
    // After this, row 1 holds "third".
    m.nBBMPsw[1]->click(); // the third row moves up
    m.SaisieLocked = true; // copying works while locked
    TEditPsw* f = m.nEFPsw[1];
    EXPECT_EQ(f->echoMode(), QLineEdit::Password);
    // A partial selection is made so the test can show that copying leaves it unchanged.
    f->setSelection(1, 2);
    m.nBBCPsw[1]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "third");
    EXPECT_EQ(f->selectionStart(), 1);
    EXPECT_EQ(f->selectedText().size(), 2);
    EXPECT_EQ(f->echoMode(), QLineEdit::Password);
    ExpectNoRefusal();

    // An edit not yet stored is what is copied.
    m.SaisieLocked = false;
    // setText raises the pending-edit flag without storing. The copy takes the field's text, and
    // the cell keeps "third".
    f->setText("typed");
    ASSERT_TRUE(m.NoteHasChanged);
    m.nBBCPsw[1]->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "typed");
    EXPECT_EQ(Shown().Psws[1].StrOriginal(), "third");
    EXPECT_TRUE(m.NoteHasChanged);
}

TEST_F(PswRows, LockedPlusAndMinusRefuse)
{
    ShowPsws({{"s1", "A"}, {"s2", "B"}});
    MW& m = mw();
    m.SaisieLocked = true;
    ExpectLockedClicksRefused<BevelButton>({m.nBBPPsw[0], m.nBBMPsw[1]});
    EXPECT_EQ(Rows(), Pairs({{"s1", "A"}, {"s2", "B"}}));
    EXPECT_FALSE(app().SomeThingHasChanged);
}

TEST_F(PswRows, ALabelColourGoesToThePasswordFieldOfItsRow)
{
    ShowPsws({{"s1", "A"}, {"s2", "B"}});
    MW& m = mw();
    const QColor c(0x12, 0x34, 0x56);
    m.nEFPswId[1]->SetBackColor(c);
    // The signal is emitted by hand after the colour is set, which is what passes the colour on to
    // the row's password field and to TamsaNotes::ColorPsw.
    emit m.nEFPswId[1]->ColorChanged(m.nEFPswId[1]);
    EXPECT_EQ(TamsaNotes::ColorPsw, c);
    EXPECT_EQ(m.nEFPsw[1]->CouleurDuFond, c);
    EXPECT_NE(m.nEFPsw[0]->CouleurDuFond, c);
    // The tooltips are read after a mouse move over each button of row 0.
    for (BevelButton* b : {m.nBBCPsw[0], m.nBBPPsw[0], m.nBBMPsw[0]})
        b->MouseMove(b);
    EXPECT_EQ(m.nBBCPsw[0]->toolTip(), "Copy this password in the clipboard");
    EXPECT_EQ(m.nBBPPsw[0]->toolTip(), "Add a password");
    EXPECT_EQ(m.nBBMPsw[0]->toolTip(), "Delete this password");
}
