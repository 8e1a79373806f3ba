/*
 * Tests for the URL rows of the main window's record area. Each row pairs an address field in
 * mw().nEFUrl with a label field in mw().nEFUrlId, plus go, plus and minus buttons. The tests
 * check that plus and minus keep the fields, the shown record's Urls and UrlsId and the numbering
 * in step, and that the go button opens a normalised address through the test launcher. They also
 * check that tool tips follow the fields and buttons, and that a colour set on one field reaches
 * its row partner and TamsaNotes::ColorUrl.
 */
#include "editor/RecordAreaFixture.h"
#include "editor/FieldTestSupport.h"

#include <QMouseEvent>

namespace {

class UrlRows : public RecordArea {
protected:
    // Shows a record whose other parts are fixed, so only the URL rows vary between tests.
    void ShowUrls(const Pairs& urls) { Show({"n"}, {{"d", ""}}, urls, {{"", "Password"}}); }

    static Pairs Rows() { return RowTexts(mw().nEFUrl, mw().nEFUrlId); }
};

} // namespace

TEST_F(UrlRows, PlusAndMinusKeepRowsAndCellsPaired)
{
    ShowUrls({{"a", "A"}, {"b", "B"}, {"c", "C"}});
    MW& m = mw();
    struct Step {
        bool plus;
        int position;
        Pairs after;
        bool dateStamped;
    };
    // Each step clicks one row's plus or minus button and gives the pairs expected both on screen
    // and in the record. An inserted row is blank with the label "URL".
    const Step steps[] = {
        {true, 0, {{"a", "A"}, {"", "URL"}, {"b", "B"}, {"c", "C"}}, true}, // inserted below the clicked row
        {false, 1, {{"a", "A"}, {"b", "B"}, {"c", "C"}}, false},
        {false, 1, {{"a", "A"}, {"c", "C"}}, false},
        {false, 1, {{"a", "A"}}, false}, // the row that moved up removes itself
        {true, 0, {{"a", "A"}, {"", "URL"}}, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.position);
        // The date is reset before each click so the check below sees whether this click stamped
        // it.
        Shown().DateModification.Set(kModified);
        (s.plus ? m.nBBPUrl : m.nBBMUrl)[s.position]->click();
        EXPECT_EQ(Rows(), s.after);
        EXPECT_EQ(Cells(Shown().Urls, Shown().UrlsId), s.after);
        ExpectNumbering(m.nEFUrl.size(), m.nBBMUrl, m.nEFUrl, m.nEFUrlId, m.nBBPUrl, m.nBBWUrl);
        EXPECT_EQ(Shown().DateModification.StrOriginal() != kModified, s.dateStamped);
    }
    EXPECT_EQ(m.nEFUrlId[1]->Kind, 0x53u);
    EXPECT_EQ(m.nEFUrl[1]->Kind, 0x5Bu);
    EXPECT_EQ(m.nEFUrl[1]->ID, 3);
}

TEST_F(UrlRows, GoOpensTheNormalisedAddressAndKeepsTheText)
{
    ShowUrls({{"", "URL"}});
    MW& m = mw();
    m.SaisieLocked = true; // opening does not test the lock
    struct Case {
        QString typed;
        QString opened; // empty: nothing opened
    };
    const Case cases[] = {
        {"example.org/a b", "http://example.org/a b"},
        {"jo@example.org", "mailto:jo@example.org"},
        {"http://jo@example.org", ""},
        {"", "http://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        testLauncher().Calls.clear();
        m.nEFUrl[0]->setPlainText(c.typed);
        m.nBBWUrl[0]->click();
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(testLauncher().Calls.isEmpty());
        } else {
            ASSERT_EQ(testLauncher().Calls.size(), 1);
            EXPECT_EQ(testLauncher().Calls[0].what, "url");
            EXPECT_EQ(testLauncher().Calls[0].target, c.opened);
        }
        // The field keeps the typed text; only the opened target is normalised.
        EXPECT_EQ(m.nEFUrl[0]->Text(), c.typed);
    }
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST_F(UrlRows, HelpTagsFollowTheFieldsAndButtons)
{
    ShowUrls({{"https://example.org/long/address", "Shop"}});
    MW& m = mw();
    for (TEditField* f : {m.nEFUrl[0], m.nEFUrlId[0]}) {
        // A mouse move over each field's viewport sets its tool tip to its whole text.
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f->viewport(), &move);
        EXPECT_EQ(f->toolTip(), f->Text());
    }
    struct Case {
        BevelButton* b;
        QString tip;
    };
    for (const Case& c : {Case{m.nBBWUrl[0], "Go to URL"}, Case{m.nBBPUrl[0], "Add an URL"},
                          Case{m.nBBMUrl[0], "Delete this URL"}}) {
        c.b->MouseMove(c.b);
        EXPECT_EQ(c.b->toolTip(), c.tip);
    }
}

TEST_F(UrlRows, AColourChosenOnOneFieldTakesTheOtherFieldOfItsRow)
{
    ShowUrls({{"a", "A"}, {"b", "B"}});
    MW& m = mw();
    const QColor red(0xFF, 0, 0), green(0, 0xFF, 0);
    m.nEFUrl[1]->SetBackColor(red);
    // Emitting ColorChanged after SetBackColor sends the colour to ColorUrl and to the other field
    // of that row only; row 1 stays red after row 0 turns green.
    emit m.nEFUrl[1]->ColorChanged(m.nEFUrl[1]);
    EXPECT_EQ(TamsaNotes::ColorUrl, red);
    EXPECT_EQ(m.nEFUrlId[1]->CouleurDuFond, red);
    m.nEFUrlId[0]->SetBackColor(green);
    emit m.nEFUrlId[0]->ColorChanged(m.nEFUrlId[0]);
    EXPECT_EQ(TamsaNotes::ColorUrl, green);
    EXPECT_EQ(m.nEFUrl[0]->CouleurDuFond, green);
    EXPECT_EQ(m.nEFUrl[1]->CouleurDuFond, red);
}
