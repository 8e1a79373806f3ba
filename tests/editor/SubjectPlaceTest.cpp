// Storing one subject in a list sorted by subject moves its row to the place a whole sort gives.
#include "editor/RecordAreaFixture.h"

#include "editor/TListBox.h"
#include "records/WorkPool.h"

#include "../../bench/RealisticNotebook.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace {

class SubjectPlace : public RecordArea {
protected:
    void SetUp() override
    {
        mw().show();
        list = mw().LB1;
        list->DefaultSortColum = 1;
        QList<TRecord> records;
        for (const char* s : {"banque", "Banque", "b\xc3\xa9" "b\xc3\xa9", "compte", "banque", "\xc3\xa9" "cole", "ecole",
                              "Zoo", "assurance", "maison", "banque 2", "", "Maison"}) {
            TRecord r;
            r.Init();
            r.Subject.Set(QString::fromUtf8(s));
            records.append(r);
        }
        list->Fill(records);
    }

    // The tags in the order a stable sort of the rows as they stand gives, with one subject changed.
    QList<qint32> WholeSortWith(qint32 row, const QString& subject) const
    {
        QStringList subjects;
        for (qint32 k = 0; k < list->ListCount(); ++k)
            subjects << (k == row ? subject : list->Subject(k));
        std::vector<qint32> order(size_t(subjects.size()));
        std::iota(order.begin(), order.end(), 0);
        const QCollator collator;
        std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) { return collator.compare(subjects[a], subjects[b]) < 0; });
        QList<qint32> tags;
        for (qint32 k : order)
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
    QList<qint32> expected(subjects.size());
    std::iota(expected.begin(), expected.end(), 0);
    const QCollator collator;
    std::stable_sort(expected.begin(), expected.end(), [&](qint32 a, qint32 b) { return collator.compare(subjects[a], subjects[b]) < 0; });
    ASSERT_EQ(Tags(), expected);
    for (qint32 row = 0; row < list->ListCount(); ++row)
        ASSERT_EQ(list->Subject(row), subjects[list->RowTag(row)]) << row;
}

} // namespace
