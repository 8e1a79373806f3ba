/*
 * Drives the main window's records list through the RecordArea fixture: filling it from records,
 * sorting by subject on demand or on a heading click, centring a row when scrolling, ticks that
 * switch the print commands, and how rows are painted. SetUp gives each test a shown, emptied list
 * with sorting allowed. The helpers read the subject column and the row tags from top to bottom,
 * so a whole order is checked in one assertion. A tag is the index of the record in the list
 * passed to Fill, so after a sort the tags show where each record went.
 */
#include "editor/RecordAreaFixture.h"

#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/TListBox.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QTest>

namespace {

class RecordsList : public RecordArea {
protected:
    void SetUp() override
    {
        // The window is shown so that header positions, viewport grabs and mouse clicks act on
        // laid-out widgets.
        mw().show();
        list = mw().LB1;
        // The list belongs to the window the fixture hands out, so its rows and its sort switch
        // are reset here and not carried over from another test.
        list->clear();
        list->SortAllowed = true;
    }

    // Reads the subject of each row from top to bottom; an empty list gives an empty QStringList.
    QStringList Subjects() const
    {
        QStringList out;
        for (qint32 row = 0; row < list->ListCount(); ++row)
            out << list->Subject(row);
        return out;
    }
    QList<qint32> Tags() const { return rowTags(*list); }
    // Clicks 5 pixels to the right of the section's left edge and 5 pixels down in the header
    // viewport, which is inside the heading of that column whenever the section is wider than 5
    // pixels.
    void ClickHeading(int column)
    {
        QHeaderView* h = list->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 5, 5));
    }
    // Reads the visibility of the named menu item, which the program switches as the list's state
    // changes.
    static bool MenuShown(const char* name) { return app().MenuBar()->Item(QString::fromLatin1(name))->isVisible(); }

    TListBox* list = nullptr;
};

TEST_F(RecordsList, FillSortsUntickedRowsTaggedWithTheirRecords)
{
    // The records come in the order b, a, c and are shown sorted, so the tags read 1, 0, 2: "a"
    // was record 1.
    list->Fill(recordsOf({"b", "a", "c"}));
    EXPECT_EQ(Subjects(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(Tags(), (QList<qint32>{1, 0, 2}));
    for (qint32 row = 0; row < 3; ++row) {
        EXPECT_FALSE(list->CellCheck(row));
        // An unticked row shows a single space in column 0.
        EXPECT_EQ(list->model()->index(row, 0).data().toString(), " ");
    }
    EXPECT_EQ(list->FindSelectedRow(), -1);
    // Tag 2 is "c", now on the last row; a tag that no row holds gives -1.
    EXPECT_EQ(list->FindRowFromTag(2), 2);
    EXPECT_EQ(list->FindRowFromTag(7), -1);

    // Filling with no records empties the list and leaves nothing selected.
    list->Fill({});
    EXPECT_EQ(list->ListCount(), 0);
    EXPECT_EQ(list->FindSelectedRow(), -1);
}

TEST_F(RecordsList, ScrollCentresTheRow)
{
    QStringList many;
    // The subjects run s000 to s079; the zero padding makes text order match numeric order once
    // Fill has sorted them.
    for (int i = 0; i < 80; ++i)
        many << QString("s%1").arg(i, 3, 10, QLatin1Char('0'));
    list->Fill(recordsOf(many));
    // With 10 rows in the window, a row is centred by putting the top 5 rows above it: row 20
    // gives top 15 and row 40 gives 35. Row 3 would need a top of -2, which is clamped to 0. Row
    // -1 leaves the top where the previous case left it, at 15.
    list->NbrRowsInWindow = 10;
    struct Case {
        qint32 row, top;
    };
    for (const Case c : {Case{3, 0}, Case{20, 15}, Case{-1, 15}, Case{40, 35}}) {
        list->Scroll(c.row);
        EXPECT_EQ(list->ScrollPosition(), c.top) << "row " << c.row;
    }
}

TEST_F(RecordsList, HeadingClicksSortOnlyWhenAllowed)
{
    // Two columns are set up by hand; each row's tag is the row count at the moment it is added,
    // so c, a, b get tags 0, 1, 2.
    list->NbrColumn = 2;
    list->Set();
    for (const char* s : {"c", "a", "b"})
        list->AddRow("", s, int(list->ListCount()));
    // Row 0 ("c") is selected and ticked so the sort can be seen to carry both along.
    list->SetSelected(0, true);
    list->SetCellCheck(0, true);

    // While sorting is not allowed, a heading click leaves the rows in the order they were added.
    list->SortAllowed = false;
    ClickHeading(1);
    EXPECT_EQ(Subjects(), (QStringList{"c", "a", "b"}));

    // SortNow sorts even though SortAllowed is false, and does not switch it back on.
    list->SortNow();
    EXPECT_EQ(Subjects(), (QStringList{"a", "b", "c"}));
    EXPECT_FALSE(list->SortAllowed);
    // The selection, the tick and the tag went with their row.
    EXPECT_EQ(list->FindSelectedRow(), 2);
    EXPECT_TRUE(list->CellCheck(2));
    EXPECT_EQ(list->RowTag(2), 0);

    // Fill shows y above z; renaming row 0 to "zz" gives zz, z, and the heading click then sorts
    // the rows by the subject text they show now, giving z, zz.
    list->Fill(recordsOf({"z", "y"}));
    list->SortAllowed = true;
    list->SetSubject(0, "zz");
    ClickHeading(1);
    EXPECT_EQ(Subjects(), (QStringList{"z", "zz"}));
}

TEST_F(RecordsList, TicksDriveThePrintCommands)
{
    list->Fill(recordsOf({"a", "b"}));
    // One ticked row counts as one selected and shows the print menu item and an enabled print
    // button with its normal icon.
    list->SetCellCheck(1, true);
    EXPECT_EQ(list->NumberOfSelected(), 1);
    EXPECT_TRUE(MenuShown("MenuPrint"));
    EXPECT_TRUE(mw().BBPrint->isEnabled());
    EXPECT_EQ(mw().BBPrint->Icon(), Res::Printer32x32());

    // Unticking the last row hides the menu item and disables the button, which then shows the
    // disabled icon.
    list->SetCellCheck(1, false);
    EXPECT_EQ(list->NumberOfSelected(), 0);
    EXPECT_FALSE(MenuShown("MenuPrint"));
    EXPECT_FALSE(mw().BBPrint->isEnabled());
    EXPECT_EQ(mw().BBPrint->Icon(), Res::Printer32x32Disabled());
}

TEST_F(RecordsList, EvenRowsOfTheSubjectColumnHaveTheBand)
{
    list->Fill(recordsOf({"a", "b", "c", "d"}));
    // Selection and current index are cleared so that no highlight covers a row, and pending
    // events run so the grab shows the repaint.
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    QCoreApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    // Sample points 60 pixels into the subject column and 18 pixels into the tick column.
    const int x1 = list->header()->sectionViewportPosition(1) + 60;
    const int x0 = list->header()->sectionViewportPosition(0) + 18;
    const QColor band(0xA3, 0xF3, 0xFF);
    for (int row = 0; row < 4; ++row) {
        // Two pixels below the top of each row, with rows kDefaultRowHeight apart.
        const int y = row * TListBox::kDefaultRowHeight + 2;
        // The band colour appears in the subject column on rows 0 and 2 only, and never in the
        // tick column.
        EXPECT_EQ(QColor(shot.pixel(x1, y)) == band, row % 2 == 0) << "row " << row;
        EXPECT_NE(QColor(shot.pixel(x0, y)), band) << "row " << row;
    }
}

// Ticks, selection, band and heading as the list has always drawn them, to the pixel.
TEST_F(RecordsList, LooksAsItAlwaysDid)
{
    list->Fill(recordsOf({"Poste", "\u00c9cole", "banque", "Assurance auto", "Imp\u00f4ts 2010"}));
    list->SetCellCheck(1, true);
    list->SetCellCheck(3, true);
    list->SetSelected(2, true);
    // Scrolled to the top so that the grab matches the kept image from its first row.
    list->SetScrollPosition(0);
    // The window in front, the list holding the focus.
    mw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mw()));
    list->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Both images are converted to RGB32 so that pixels are compared as values of the same format.
    const QImage shot = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The kept image is read from the test data directory; a null image means the file was not
    // found or could not be read, and stops the test.
    const QImage kept = QImage(QStringLiteral(ZEPH_TEST_DATA_DIR "/records-list.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull());
    ASSERT_EQ(shot.size(), kept.size());
    // Each differing pixel is recorded as (x,y); the failure reports how many there are and the
    // first ten.
    QStringList differ;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != kept.pixel(x, y))
                differ << QString("(%1,%2)").arg(x).arg(y);
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " pixels differ: " << differ.mid(0, 10).join(' ').toStdString();
}

} // namespace
