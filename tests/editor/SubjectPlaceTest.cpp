// Storing one subject in a list sorted by subject moves its row to the place a whole sort gives.
#include "editor/RecordAreaFixture.h"

#include "editor/TListBox.h"
#include "records/WorkPool.h"
#include "support/CollatorOrder.h"

#include "../../bench/RealisticNotebook.h"

namespace {

class SubjectPlace : public RecordArea {
protected:
    void SetUp() override
    {
        mw().show();
        list = mw().LB1;
        list->DefaultSortColum = 1;
        list->Fill(recordsOf({"banque", "Banque", "b\u00e9b\u00e9", "compte", "banque", "\u00e9cole", "ecole", "Zoo",
                              "assurance", "maison", "banque 2", "", "Maison"}));
    }

    // The tags in the order a stable sort of the rows as they stand gives, with one subject changed.
    QList<qint32> WholeSortWith(qint32 row, const QString& subject) const
    {
        QStringList subjects;
        for (qint32 k = 0; k < list->ListCount(); ++k)
            subjects << (k == row ? subject : list->Subject(k));
        QList<qint32> tags;
        for (qint32 k : testsupport::collatorOrder(QCollator(), subjects))
            tags << list->RowTag(k);
        return tags;
    }
    QList<qint32> Tags() const { return rowTags(*list); }

    TListBox* list = nullptr;
};

TEST_F(SubjectPlace, AStoredSubjectGoesWhereAWholeSortPutsIt)
{
    // Row and new subject: to the top, to the end, among equal ones from below and from above,
    // unchanged, a case or accent variant of a neighbour.
    const struct {
        qint32 row;
        const char* subject;
    } changes[] = {{5, ""}, {0, "zz"}, {12, "banque"}, {1, "banque"}, {4, "banque"}, {6, "\xc3\x89" "cole"},
                   {3, "Compte"}, {7, "b\xc3\xa9" "b\xc3\xa9"}, {9, "0"}, {2, "Banque"}};
    for (const auto& c : changes) {
        const QString subject = QString::fromUtf8(c.subject);
        const qint32 tag = list->RowTag(c.row);
        list->SetSelected(c.row, true);
        const QList<qint32> expected = WholeSortWith(c.row, subject);
        list->SetSubject(c.row, subject);
        list->SortNow();
        EXPECT_EQ(Tags(), expected) << c.row << " " << c.subject;
        // The selection went with the row.
        EXPECT_EQ(list->RowTag(list->FindSelectedRow()), tag) << c.row << " " << c.subject;
        list->SetSelected(list->FindSelectedRow(), false);
    }
}

// A list of many records is filled in parts on the pool, with as many threads on any machine:
// each row holds its record's subject, in the collator's order, equal subjects in record order.
TEST_F(SubjectPlace, AListFilledInPartsHoldsEachRecordInTheCollatorsOrder)
{
    WorkPool::SetThreads(4);
    QList<TRecord> records = benchdata::records(40000);
    for (qsizetype i = 0; i < records.size(); i += 97)
        records[i].Subject = records[i / 2].Subject; // equal subjects apart
    list->Fill(records);
    WorkPool::SetThreads(0);
    QStringList subjects;
    for (const TRecord& r : std::as_const(records))
        subjects << r.Subject.StrOriginal();
    const std::vector<qint32> expected = testsupport::collatorOrder(QCollator(), subjects);
    ASSERT_EQ(Tags(), QList<qint32>(expected.begin(), expected.end()));
    for (qint32 row = 0; row < list->ListCount(); ++row)
        ASSERT_EQ(list->Subject(row), subjects[list->RowTag(row)]) << row;
}

} // namespace
