/*
 * Checks that SubjectOrder, given subjects as Mac Roman bytes or as text, returns the same order
 * of indices as sorting them with a QCollator; testsupport::collatorOrder gives that reference,
 * with equal subjects kept in their input order. Hand-picked hard cases run in ten locales, and
 * large sets that are drawn, realistic or random bytes test volume. The last test sorts in parts
 * on a WorkPool with four threads. keyedFrom sets the count from which keys are built: with 0,
 * keys are always built, and with kKeyedFrom the small hard-case lists are left to the collator
 * alone. Both paths must give the same order.
 */
#include "platform/MacRoman.h"
#include "records/SubjectOrder.h"
#include "records/WorkPool.h"
#include "support/CollatorOrder.h"

#include "../../bench/RealisticNotebook.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>
#include <gtest/gtest.h>

namespace {

using testsupport::collatorOrder;

// The subjects as a notebook holds them: Mac Roman bytes. By keys however few they are,
// unless keyedFrom says otherwise.
std::vector<qint32> byBytes(const QCollator& collator, const QStringList& subjects, qsizetype keyedFrom = 0)
{
    // Every subject is encoded before the first AddBytes, and Sorted returns the indices in the
    // order the subjects were added.
    std::vector<QByteArray> bytes;
    for (const QString& s : subjects)
        bytes.push_back(MacRoman::encode(s));
    SubjectOrder order(collator, keyedFrom);
    for (const QByteArray& b : bytes)
        order.AddBytes(b);
    return order.Sorted();
}

std::vector<qint32> byText(const QCollator& collator, const QStringList& subjects, qsizetype keyedFrom = 0)
{
    SubjectOrder order(collator, keyedFrom);
    for (const QString& s : subjects)
        order.AddText(s);
    return order.Sorted();
}

// Turns an order of indices into the subjects themselves, so that a failure shows readable text.
QStringList inOrder(const QStringList& subjects, const std::vector<qint32>& order)
{
    QStringList out;
    for (qint32 i : order)
        out << subjects[i];
    return out;
}

// Languages whose collation differs from the root order in letters, case or accents.
const char* const kLocales[] = {"C", "en_US", "fr_FR", "de_DE", "da_DK", "sv_SE", "tr_TR", "cs_CZ", "es_ES", "hu_HU"};

TEST(SubjectOrder, HardCasesSortAsTheCollatorDoes)
{
    const QStringList cases[] = {
        // accents
        {"\u00e9cole", "Ecole", "ecole", "\u00c9cole", "ecol\u00e9", "\u00e9a", "eb", "ea", "\u00e8z", "e", "\u00e9"},
        // case
        {"b", "B", "a", "A", "ab", "Ab", "aB", "AB", "Ba", "ba"},
        // digits
        {"10", "1", "2", "a10", "a1", "a2", "Topic 10", "Topic 9", "Topic 1", "1a", "a"},
        // ligatures
        {"\u0152uvre", "oeuvre", "Oeuvre", "\u0153il", "ozone", "oz", "od", "oe", "\u00c6sop", "aesop", "af"},
        {"\u00df", "ss", "st", "Stra\u00dfe", "Strasse", "Strase", "sr", "s"},
        // leading and inner blanks, punctuation
        {" a", "  a", "a", " b", "b", "a b", "ab", "a-b", "a.b", "a_b", "(a)", "a'b", "a, b", "a"},
        // equal subjects keep their order
        {"Same", "same", "Same", "SAME", "same", "Same"},
        // letters some languages sort apart or join
        {"Aa", "aa", "Ab", "\u00e5", "z", "ch", "cz", "h", "i", "I", "\u0131", "\u0130", "\u00f1", "n", "o", "\u00f6", "cs", "cz", "d"},
        // empty, control characters, symbols
        {"", "a\u0001b", "ab", "a", "\u00a7 1", "\u2022 list", "$5", "\u20ac 5", "@home", "~x"},
    };
    for (const char* name : kLocales) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        for (const QStringList& given : cases) {
            QStringList subjects; // as a notebook holds them
            // sanitize gives each subject as Mac Roman can hold it, so the byte path and the
            // reference sort the same strings.
            for (const QString& s : given)
                subjects << MacRoman::sanitize(s);
            const std::vector<qint32> expected = collatorOrder(collator, subjects);
            // Comparing strings first gives a readable difference; comparing indices next also
            // checks that equal subjects keep their input order.
            EXPECT_EQ(inOrder(subjects, byBytes(collator, subjects)), inOrder(subjects, expected)) << name;
            EXPECT_EQ(byBytes(collator, subjects), expected) << name << ": equal subjects in their order";
            EXPECT_EQ(byText(collator, subjects), expected) << name;
            // So few subjects are left to the collator alone.
            EXPECT_EQ(byBytes(collator, subjects, SubjectOrder::kKeyedFrom), expected) << name;
            EXPECT_EQ(byText(collator, subjects, SubjectOrder::kKeyedFrom), expected) << name;
        }
    }
}

TEST(SubjectOrder, TextsMacRomanLacksAreLeftToTheCollator)
{
    // CJK characters and Ā are not in Mac Roman; given as text, they must still sort as the
    // collator sorts them.
    const QStringList subjects {"b", "\u65e5\u672c", "a\u65e5", "a", "\u0100b", "Ab"};
    for (const char* name : {"C", "en_US"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        EXPECT_EQ(byText(collator, subjects), collatorOrder(collator, subjects)) << name;
    }
}

// Subjects of words, numbers, accents, cases, blanks and repeats, drawn at random.
QStringList drawnSubjects(int n)
{
    const QStringList words {"Bank", "bank", "account", "Assurance", "auto", "\u00c9cole", "ecole", "Imp\u00f4ts",
                             "Stra\u00dfe", "\u0152uvre", "oeuvre", "caf\u00e9", "Caf\u00e9", "r\u00e9sum\u00e9",
                             "resume", "Zebra", "zoo", "", "-", "(old)", "na\u00efve", "\u00e5r", "ch\u00e2teau"};
    // A fixed seed makes the drawn list the same on every run.
    std::mt19937 random(7);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        QString s;
        // About one subject in ten begins with a blank. Each has one to three parts, and about a
        // quarter of the parts are numbers from 0 to 1999.
        if (random() % 10 == 0)
            s += QLatin1Char(' ');
        const int parts = 1 + int(random() % 3);
        for (int p = 0; p < parts; ++p) {
            if (p > 0)
                s += QLatin1Char(' ');
            s += random() % 4 == 0 ? QString::number(random() % 2000) : words[int(random() % words.size())];
        }
        out << s;
    }
    return out;
}

// Subjects as people write them: words with accents and a number, long shared beginnings.
QStringList realisticSubjects(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << benchdata::realisticRecord(i).Subject.StrOriginal();
    return out;
}

TEST(SubjectOrder, AHundredThousandSubjectsSortAsTheCollatorDoes)
{
    const QStringList drawn = drawnSubjects(100000), realistic = realisticSubjects(100000);
    for (const char* name : {"en_US", "fr_FR", "de_DE", "C"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        // EXPECT_TRUE with == keeps a failure from printing two lists of 100000 indices.
        EXPECT_TRUE(byBytes(collator, drawn) == collatorOrder(collator, drawn)) << name << ": drawn";
        EXPECT_TRUE(byBytes(collator, realistic) == collatorOrder(collator, realistic)) << name << ": realistic";
    }
}

// Random Mac Roman subjects: any of the 256 bytes, beginnings shared by many, and the same
// subject again with a letter in another case or with another accent.
std::vector<QByteArray> randomMacRoman(std::mt19937& random, int n)
{
    // Letters with their variants in case and accents.
    static const QStringList variants {
        QStringLiteral("aA\u00e1\u00e0\u00e2\u00e4\u00e3\u00e5\u00c1\u00c0\u00c2\u00c4\u00c3\u00c5\u00e6\u00c6"),
        QStringLiteral("eE\u00e9\u00e8\u00ea\u00eb\u00c9\u00c8\u00ca\u00cb"),
        QStringLiteral("oO\u00f3\u00f2\u00f4\u00f6\u00f5\u00d3\u00d2\u00d4\u00d6\u00d5\u00f8\u00d8\u0153\u0152"),
        QStringLiteral("iI\u00ed\u00ec\u00ee\u00ef\u00cd\u00cc\u00ce\u00cf\u0131"),
        QStringLiteral("uU\u00fa\u00f9\u00fb\u00fc\u00da\u00d9\u00db\u00dc"),
        QStringLiteral("cC\u00e7\u00c7"), QStringLiteral("nN\u00f1\u00d1"), QStringLiteral("yY\u00ff\u0178"),
        QStringLiteral("sS\u00df"), QStringLiteral("bBdDgGhHlLmMpPrRtTzZ"), QStringLiteral("0123456789 -.'")};
    std::vector<QByteArray> groups;
    for (const QString& v : variants)
        groups.push_back(MacRoman::encode(v));
    // Picks one random byte of a group; the group must not be empty.
    const auto pick = [&](const QByteArray& from) { return from[qsizetype(random() % quint32(from.size()))]; };
    const auto anyChar = [&]() -> char {
        // About one character in sixteen is any byte from 0 to 255; the others come from a random
        // group.
        return random() % 16 == 0 ? char(random() % 256) : pick(groups[random() % groups.size()]);
    };
    std::vector<QByteArray> stems;
    // Twelve shared beginnings of 0 to 11 characters each, so that many subjects differ only late
    // in the string.
    for (int i = 0; i < 12; ++i) {
        QByteArray stem;
        for (quint32 k = random() % 12; k > 0; --k)
            stem += anyChar();
        stems.push_back(stem);
    }
    std::vector<QByteArray> out;
    while (int(out.size()) < n) {
        // About a quarter of the subjects repeat an earlier one, with one byte replaced by another
        // of its group. A byte in no group, or a pick of the same byte, leaves the repeat
        // identical, which tests ties.
        if (!out.empty() && random() % 4 == 0) {
            // Another subject again, one of its letters in another case or accent, or as it was.
            QByteArray s = out[random() % out.size()];
            if (!s.isEmpty()) {
                const qsizetype at = qsizetype(random() % quint32(s.size()));
                const auto g = std::find_if(groups.begin(), groups.end(), [&](const QByteArray& g) { return g.contains(s[at]); });
                if (g != groups.end())
                    s[at] = pick(*g);
            }
            out.push_back(s);
            continue;
        }
        // The other subjects are a shared beginning plus 0 to 5 more characters.
        QByteArray s = stems[random() % stems.size()];
        for (quint32 k = random() % 6; k > 0; --k)
            s += anyChar();
        out.push_back(s);
    }
    return out;
}

TEST(SubjectOrder, RandomMacRomanSubjectsSortAsTheCollatorDoes)
{
    std::mt19937 random(2024);
    for (const char* name : kLocales) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        for (int round = 0; round < 20; ++round) {
            // Each round draws 1 to 1500 subjects; ASSERT stops the test at the first round that
            // fails, and the message names the locale and the round.
            const std::vector<QByteArray> bytes = randomMacRoman(random, 1 + int(random() % 1500));
            QStringList subjects;
            SubjectOrder order(collator, 0);
            for (const QByteArray& b : bytes) {
                subjects << MacRoman::decode(b);
                order.AddBytes(b);
            }
            const std::vector<qint32> expected = collatorOrder(collator, subjects);
            const std::vector<qint32> sorted = order.Sorted();
            ASSERT_EQ(inOrder(subjects, sorted), inOrder(subjects, expected)) << name << ", round " << round;
            ASSERT_EQ(sorted, expected) << name << ", round " << round << ": equal subjects in their order";
        }
    }
}

// Enough subjects to be sorted in parts on the pool, with as many threads on any machine.
TEST(SubjectOrder, RandomSubjectsSortedInPartsSortAsTheCollatorDoes)
{
    // Four threads are fixed so that the sort is split the same way on any machine; the count is
    // set back to 0 at the end so that the setting does not carry over to later tests.
    WorkPool::SetThreads(4);
    std::mt19937 random(7);
    for (const char* name : {"C", "fr_FR", "de_DE", "sv_SE"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        const std::vector<QByteArray> bytes = randomMacRoman(random, 40000);
        QStringList subjects;
        // The default keyedFrom is used here, unlike the other byte tests, which pass it
        // explicitly.
        SubjectOrder order(collator);
        for (const QByteArray& b : bytes) {
            subjects << MacRoman::decode(b);
            order.AddBytes(b);
        }
        EXPECT_TRUE(order.Sorted() == collatorOrder(collator, subjects)) << name;
    }
    WorkPool::SetThreads(0);
}

} // namespace
