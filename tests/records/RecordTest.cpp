/*
 * These tests check how TRecord fills itself and how it copies another record. Init sets both
 * dates to the same non-empty text, leaves the subject empty and gives each of the seven lists a
 * single empty cell. CopyFrom replaces every list and the subject with separate copies of the
 * source's, keeps both dates as they stand, and pads the shorter list of the password pair with
 * empty cells.
 */
#include "records/TRecord.h"
#include "records/NotebookTestSupport.h"

#include <gtest/gtest.h>

using testsupport::cells;
using testsupport::texts;

TEST(Record, InitGivesBothDatesAndOneEmptyEntryPerList)
{
    TRecord r;
    r.Init();
    EXPECT_FALSE(r.DateCreation.StrOriginal().isEmpty());
    EXPECT_EQ(r.DateCreation.StrOriginal(), r.DateModification.StrOriginal());
    for (const CellList* list : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId}) {
        ASSERT_EQ(list->size(), 1);
        EXPECT_TRUE(list->at(0).StrOriginal().isEmpty());
    }
    EXPECT_TRUE(r.Subject.StrOriginal().isEmpty());
}

TEST(Record, CopyFromIsDeepAndKeepsDatesAndOrder)
{
    TRecord src = testsupport::record(QStringLiteral("Subject"), QStringLiteral("1/2/03 04:05:06"));
    src.DateModification.Set(QStringLiteral("2/2/03 04:05:06"));
    src.Docs = cells({u"a", u"b", u"c"});
    src.DocsPath = cells({u"/a", u"/b", u"/c"});
    TRecord copy;
    copy.Notes = cells({u"old"});
    // copy starts with a note of its own, so an empty Notes afterwards shows that CopyFrom
    // replaces each list rather than appending to it.
    copy.CopyFrom(src);
    EXPECT_EQ(texts(copy.Docs), QStringList({"a", "b", "c"}));
    EXPECT_EQ(texts(copy.DocsPath), QStringList({"/a", "/b", "/c"}));
    EXPECT_TRUE(copy.Notes.isEmpty());
    EXPECT_TRUE(copy.Urls.isEmpty() && copy.UrlsId.isEmpty() && copy.Psws.isEmpty() && copy.PswsId.isEmpty());
    EXPECT_EQ(copy.DateCreation.StrOriginal(), QStringLiteral("1/2/03 04:05:06"));
    EXPECT_EQ(copy.DateModification.StrOriginal(), QStringLiteral("2/2/03 04:05:06"));

    // Editing the copy after the copy is made must leave src as it was, so cells and subject are
    // not shared between the two records.
    copy.Docs[0].Set(QStringLiteral("changed"));
    copy.Subject.Set(QStringLiteral("other"));
    EXPECT_EQ(src.Docs[0].StrOriginal(), QStringLiteral("a"));
    EXPECT_EQ(src.Subject.StrOriginal(), QStringLiteral("Subject"));
}

TEST(Record, CopyFromEvensOutPairedListsOfDifferentLength)
{
    TRecord src;
    src.PswsId = cells({u"label 1", u"label 2"});
    src.Psws = cells({u"only one"});
    TRecord copy;
    copy.CopyFrom(src);
    // With two labels but one password, CopyFrom adds an empty password rather than dropping a
    // label, so both lists end with two entries.
    EXPECT_EQ(texts(copy.Psws), QStringList({"only one", ""}));
    EXPECT_EQ(copy.PswsId.size(), 2);
}
