// The record's cell list against a plain list of texts: the same edits give the same texts,
// whether the cells live in the list or in an array of its own.
#include "records/NotebookTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using testsupport::texts;

// Long texts share a block with their copies: a change through one list must not show in another.
QString text(int i)
{
    return i % 2 ? QStringLiteral("short %1").arg(i) : QStringLiteral("a text too long to stay in its cell, #%1").arg(i);
}

} // namespace

TEST(CellList, EditsGiveTheTextsAPlainListGives)
{
    CellList cells;
    QStringList model;
    // Each step: an edit, then both lists compared; the list passes through its own room and
    // an array of its own several times.
    const auto steps = {
        "append", "append", "insert0", "append", "removeLast", "removeFirst", "removeFirst", "removeFirst",
        "insertEnd", "resize5", "insert2", "resize1", "resize2", "resize0", "append", "insert0", "insert1",
        "removeMiddle", "clear", "append", "selfAppend", "selfInsert0", "selfInsert0", "resize3",
    };
    int n = 0;
    for (const char* step : steps) {
        const QByteArray s(step);
        const QString t = text(++n);
        if (s == "append") {
            cells.append(TCryptedString(t));
            model.append(t);
        } else if (s == "insert0" || s == "insert1" || s == "insert2") {
            const qsizetype i = qMin<qsizetype>(s.back() - '0', model.size());
            cells.insert(i, TCryptedString(t));
            model.insert(i, t);
        } else if (s == "insertEnd") {
            cells.insert(cells.size(), TCryptedString(t));
            model.append(t);
        } else if (s == "removeLast") {
            cells.removeAt(cells.size() - 1);
            model.removeLast();
        } else if (s == "removeFirst") {
            cells.removeAt(0);
            model.removeFirst();
        } else if (s == "removeMiddle") {
            cells.removeAt(1);
            model.removeAt(1);
        } else if (s.startsWith("resize")) {
            const qsizetype size = s.back() - '0';
            cells.resize(size);
            model.resize(size);
        } else if (s == "clear") {
            cells.clear();
            model.clear();
        } else if (s == "selfAppend") {
            cells.append(cells[0]);
            model.append(model[0]);
        } else if (s == "selfInsert0") {
            cells.insert(0, cells[cells.size() - 1]);
            model.insert(0, model.last());
        }
        ASSERT_EQ(texts(cells), model) << "after " << step;
        ASSERT_EQ(cells.isEmpty(), model.isEmpty());
    }
}

TEST(CellList, CopiesAndMovesKeepTheirOwnCells)
{
    for (int size : {0, 1, 2, 3, 7}) {
        CellList original;
        QStringList model;
        for (int i = 0; i < size; ++i) {
            original.append(TCryptedString(text(i)));
            model.append(text(i));
        }
        CellList copy = original;
        CellList assigned {TCryptedString(QStringLiteral("replaced"))};
        assigned = original;
        if (size > 0) {
            copy[0].Set(QStringLiteral("changed"));
            assigned.removeAt(0);
        }
        EXPECT_EQ(texts(original), model) << size;

        CellList moved = std::move(original);
        EXPECT_TRUE(original.isEmpty());
        EXPECT_EQ(texts(moved), model) << size;
        CellList target {TCryptedString(text(100)), TCryptedString(text(101)), TCryptedString(text(102))};
        target = std::move(moved);
        EXPECT_EQ(texts(target), model) << size;
        original.append(TCryptedString(QStringLiteral("reused"))); // a moved-from list is a list
        EXPECT_EQ(texts(original), QStringList {QStringLiteral("reused")});
    }
}

TEST(CellList, ValuePastTheEndIsEmpty)
{
    const CellList cells {TCryptedString(QStringLiteral("one"))};
    EXPECT_EQ(cells.value(0).StrOriginal(), QStringLiteral("one"));
    EXPECT_TRUE(cells.value(1).IsEmpty());
    EXPECT_TRUE(cells.value(-1).IsEmpty());
    EXPECT_EQ(CellList(3).size(), 3);
    EXPECT_TRUE(CellList(3).at(2).IsEmpty());
}
