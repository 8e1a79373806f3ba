#include "platform/MacRoman.h"
#include "records/SubjectOrder.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>
#include <gtest/gtest.h>

namespace {

// The order a plain collator sort gives: positions, ascending, equal subjects as given.
std::vector<qint32> collatorOrder(const QCollator& collator, const QStringList& subjects)
{
    std::vector<QCollatorSortKey> keys;
    for (const QString& s : subjects)
        keys.push_back(collator.sortKey(s));
    std::vector<qint32> order(size_t(subjects.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

// The subjects as a notebook holds them: Mac Roman bytes. By keys however few they are,
// unless keyedFrom says otherwise.
std::vector<qint32> byBytes(const QCollator& collator, const QStringList& subjects, qsizetype keyedFrom = 0)
{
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
            for (const QString& s : given)
                subjects << MacRoman::sanitize(s);
            const std::vector<qint32> expected = collatorOrder(collator, subjects);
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
    std::mt19937 random(7);
    QStringList out;
    for (int i = 0; i < n; ++i) {
        QString s;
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

TEST(SubjectOrder, AHundredThousandSubjectsSortAsTheCollatorDoes)
{
    const QStringList subjects = drawnSubjects(100000);
    for (const char* name : {"en_US", "C"}) {
        const QCollator collator{QLocale(QString::fromLatin1(name))};
        EXPECT_TRUE(byBytes(collator, subjects) == collatorOrder(collator, subjects)) << name;
    }
}

} // namespace
