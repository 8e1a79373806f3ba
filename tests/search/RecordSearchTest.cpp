// Which records a text is found in, part by part, over the cells' stored bytes.
#include "search/RecordSearch.h"

#include "platform/MacRoman.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using RecordSearch::FindRecords;

// Scope flags in the order the cases below use them: subject, notes, documents, URLs.
const QList<bool> kAll {true, true, true, true};

// None of these texts, nor the subjects the tests pass, holds "abc", so a record built here is
// found only through text a test places in it.
TRecord full(const QString& subject)
{
    TRecord r;
    r.Subject.Set(subject);
    r.Notes = {TCryptedString(QStringLiteral("first note")), TCryptedString(QStringLiteral("second note"))};
    r.Docs = {TCryptedString(QStringLiteral("Statement"))};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/bank/statement.pdf"))};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Urls = {TCryptedString(QStringLiteral("https://example.org/"))};
    r.PswsId = {TCryptedString(QStringLiteral("Card"))};
    r.Psws = {TCryptedString(QStringLiteral("4711"))};
    r.DateCreation.Set(QStringLiteral("5/6/10 12:00:00"));
    r.DateModification.Set(QStringLiteral("5/6/10 12:00:00"));
    return r;
}

// One record set up by place, searched with scope; found says whether index 1 must be the only
// hit.
struct PartCase {
    const char* name;
    void (*place)(TRecord&); // puts "abc" somewhere in the record
    QList<bool> scope;
    bool found;
};

// Passwords, their labels and the dates are never searched, even with all four flags set;
// documents cover both title and path, and URLs cover both label and address. A scope of only two
// flags leaves documents and URLs unsearched.
const PartCase kParts[] = {
    {"subject and a note: one hit",
     [](TRecord& r) { r.Subject.Set(QStringLiteral("xabc")); r.Notes[1].Set(QStringLiteral("abc too")); }, kAll, true},
    {"password only", [](TRecord& r) { r.Psws[0].Set(QStringLiteral("abc")); }, kAll, false},
    {"password label only", [](TRecord& r) { r.PswsId[0].Set(QStringLiteral("abc")); }, kAll, false},
    {"dates only", [](TRecord& r) { r.DateCreation.Set(QStringLiteral("abc")); r.DateModification.Set(QStringLiteral("abc")); }, kAll, false},
    {"document path, documents ticked", [](TRecord& r) { r.DocsPath[0].Set(QStringLiteral("/abc/x.pdf")); },
     {false, false, true, false}, true},
    {"document title, documents ticked", [](TRecord& r) { r.Docs[0].Set(QStringLiteral("abc")); },
     {false, false, true, false}, true},
    {"document path, documents not ticked", [](TRecord& r) { r.DocsPath[0].Set(QStringLiteral("/abc/x.pdf")); },
     {true, true, false, true}, false},
    {"URL label, URLs ticked", [](TRecord& r) { r.UrlsId[0].Set(QStringLiteral("my abc")); },
     {false, false, false, true}, true},
    {"URL, URLs ticked", [](TRecord& r) { r.Urls[0].Set(QStringLiteral("https://abc.org")); },
     {false, false, false, true}, true},
    {"URL label, URLs not ticked", [](TRecord& r) { r.UrlsId[0].Set(QStringLiteral("my abc")); },
     {true, true, true, false}, false},
    {"subject, notes alone ticked", [](TRecord& r) { r.Subject.Set(QStringLiteral("abc")); },
     {false, true, false, false}, false},
    {"second note, notes alone ticked", [](TRecord& r) { r.Notes[1].Set(QStringLiteral("the abc")); },
     {false, true, false, false}, true},
    {"subject, subject alone ticked", [](TRecord& r) { r.Subject.Set(QStringLiteral("abc")); },
     {true, false, false, false}, true},
    {"no flag ticked", [](TRecord& r) { r.Subject.Set(QStringLiteral("abc")); }, {false, false, false, false}, false},
    {"short scope list", [](TRecord& r) { r.UrlsId[0].Set(QStringLiteral("abc")); }, {true, true}, false},
};

TEST(RecordSearch, EachPartIsSearchedOnlyWhenTicked)
{
    for (const PartCase& c : kParts) {
        TRecord r = full(QStringLiteral("Topic"));
        c.place(r);
        // The changed record sits at index 1 behind an unchanged one, so any correct hit is
        // exactly {1}.
        const QList<qint32> hits = FindRecords({full(QStringLiteral("other")), r}, QStringLiteral("abc"), c.scope);
        EXPECT_EQ(hits, c.found ? QList<qint32> {1} : QList<qint32> {}) << c.name;
    }
}

// Letter case is ignored, accents are not; a text Mac Roman cannot hold is found nowhere.
struct TextCase {
    const char16_t* cell;
    const char16_t* text;
    bool found;
};

// Spaces count as letters: " abc" needs the space before it, and a text longer than the cell is
// never found. An empty cell holds nothing to find.
const TextCase kTexts[] = {
    {u"xABCx", u"abc", true},
    {u"xabcx", u"ABC", true},
    {u"caf\u00e9", u"CAF\u00c9", true},
    {u"\u00c9t\u00e9", u"\u00e9T\u00c9", true},
    {u"\u0152uvre", u"\u0153uvre", true},
    {u"caf\u00e9", u"cafe", false},
    {u"cafe", u"caf\u00e9", false},
    {u"one abc", u" abc", true},
    {u"oneabc", u" abc", false},
    {u"abc ", u"abc ", true},
    {u"abc", u"abc ", false},
    {u"abc", u"abcd", false},
    {u"ab", u"abc", false},
    {u"a?c", u"a\u4e2dc", false}, // stored "?" is not the missing character
    {u"a\u4e2dc", u"a\u4e2dc", false},
    {u"a?c", u"a?c", true},
    {u"1+1=2", u"+1=", true},
    {u"aab", u"ab", true},
    {u"", u"a", false},
};

TEST(RecordSearch, CaseIsIgnoredAccentsAreNot)
{
    for (const TextCase& c : kTexts) {
        TRecord r = full(QStringLiteral("Topic"));
        r.Notes[0].Set(QString::fromUtf16(c.cell));
        // Only the notes flag is set, matching the cell placed in Notes[0].
        const bool found = !FindRecords({r}, QString::fromUtf16(c.text), {false, true, false, false}).isEmpty();
        EXPECT_EQ(found, c.found) << QString::fromUtf16(c.cell).toStdString() << " / "
                                  << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(RecordSearch, EveryCapitalFoldsToItsSmallLetter)
{
    // Every Mac Roman letter that has both forms in the table.
    for (int b = 0; b < 256; ++b) {
        // Each byte goes to Unicode, to its small letter, and back; fromUnicode gives '?' when the
        // small letter has no Mac Roman byte, and Fold must then leave the byte unchanged, as it
        // must for bytes with no case.
        const QChar c {char16_t(MacRoman::toUnicode(uchar(b)))};
        const char lower = MacRoman::fromUnicode(c.toLower().unicode());
        if (c.toLower() != c && lower != '?')
            EXPECT_EQ(RecordSearch::Fold(uchar(b)), uchar(lower)) << b;
        else
            EXPECT_EQ(RecordSearch::Fold(uchar(b)), uchar(b)) << b;
    }
}

TEST(RecordSearch, HitsComeInRecordOrderEachRecordOnce)
{
    QList<TRecord> records;
    for (const char* s : {"abc", "none", "ABC abc", "", "zabc"})
        records.append(full(QString::fromLatin1(s)));
    // Record 3 has an empty subject but hits in a note and a URL, and record 2 holds "abc" twice;
    // each still appears once.
    records[3].Notes[0].Set(QStringLiteral("abc in a note"));
    records[3].Urls[0].Set(QStringLiteral("abc in a URL"));
    EXPECT_EQ(FindRecords(records, QStringLiteral("abc"), kAll), (QList<qint32> {0, 2, 3, 4}));
    // An empty record list and an empty text both give no hits.
    EXPECT_TRUE(FindRecords({}, QStringLiteral("abc"), kAll).isEmpty());
    EXPECT_TRUE(FindRecords(records, QString(), kAll).isEmpty());
}

TEST(RecordSearch, LongCellsAndUnevenPairsAreSearchedWhole)
{
    TRecord r = full(QStringLiteral("Topic"));
    QString longNote(5000, QLatin1Char('a'));
    longNote += QStringLiteral("abX");
    // The only match, "aaabX", begins 4997 characters into the note, so the whole cell is searched
    // rather than a fixed prefix; "aaabx" finds it through case folding.
    r.Notes = {TCryptedString(longNote)};
    // A path without its title, a label without its address: both are still searched.
    r.Docs.clear();
    r.DocsPath = {TCryptedString(QStringLiteral("/tmp/ghi"))};
    r.Urls.clear();
    r.UrlsId = {TCryptedString(QStringLiteral("jkl"))};
    EXPECT_EQ(FindRecords({r}, QStringLiteral("aaabx"), kAll), QList<qint32> {0});
    EXPECT_EQ(FindRecords({r}, QStringLiteral("GHI"), kAll), QList<qint32> {0});
    EXPECT_EQ(FindRecords({r}, QStringLiteral("jkl"), kAll), QList<qint32> {0});
}

// Cells of every length up to a few blocks, texts taken from them with their case changed or
// their last letter missed, against a plain search of the folded bytes.
TEST(RecordSearch, AnyPlaceInAnyCellIsFoundAsAPlainSearchFindsIt)
{
    // Each character is one Mac Roman byte, laid out in pairs (a/A, é/É, œ/Œ, then space/'.' and
    // '0'/'_'), so index ^ 1 gives the other member of a pair.
    const QByteArray letters = MacRoman::encode(QStringLiteral("aAbBeE\u00e9\u00c9\u00f4\u00d4zZ\u0153\u0152 .0_"));
    const auto folded = [](QByteArray b) {
        for (char& c : b)
            c = char(RecordSearch::Fold(uchar(c)));
        return b;
    };
    // A fixed seed makes every round repeat from run to run.
    std::mt19937 random(44);
    for (int round = 0; round < 4000; ++round) {
        QByteArray cell;
        // Cells run from 0 to 69 bytes.
        for (quint32 n = random() % 70; n > 0; --n)
            cell += letters[qsizetype(random() % quint32(letters.size()))];
        const qsizetype size = 1 + qsizetype(random() % 20);
        // mid returns fewer than size bytes near the end of the cell; an empty cell yields an
        // empty text, which becomes "a".
        QByteArray text = cell.mid(cell.isEmpty() ? 0 : qsizetype(random() % quint32(cell.size())), size);
        if (text.isEmpty())
            text = "a";
        for (char& c : text)
            if (random() % 2)
                c = char(letters[letters.indexOf(c) ^ 1]); // the letter's other case, or its neighbour
        // In one round of three the last byte is swapped for any letter, which may or may not
        // still match; the plain search decides which.
        if (random() % 3 == 0)
            text.back() = char(letters[qsizetype(random() % quint32(letters.size()))]);
        // The reference is QByteArray::contains over bytes passed through Fold, so Needle::In must
        // agree with a byte search that ignores case.
        const RecordSearch::Needle needle(MacRoman::decode(text));
        EXPECT_EQ(needle.In(cell), folded(cell).contains(folded(text))) << cell.toStdString() << " / " << text.toStdString();
    }
}

} // namespace
