/*
 * Checks the tables that bind each shared text variable to its English, French and sometimes
 * German strings. Every table starts in English, each variable appears once with a French string,
 * and SetTexts moves the variables between languages and back. CaptionLangage reports the language
 * the texts hold. The crypt texts follow the global language, and AutoLangModule::Val reads a
 * leading integer.
 */
#include "app/TamsaBasic.h"
#include "texts/AutoLangModule.h"
#include "texts/CryptTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/TextTables.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {
// Every table the tests below check, gathered in one list, so a new table must be added here to be
// covered.
std::vector<std::span<const LangText>> allTables()
{
    return {TamsaBasic::ShellTexts(), TamsaNotes::NotesTexts(), CryptModule::CryptableTexts(), Outils::ToolTexts(),
            ModMenuRecents::RecentTexts(), SparkleModule::SparkleTexts()};
}
} // namespace

// Before any language pass every text already reads as in English, never empty.
TEST(TextTables, EveryTextStartsInEnglish)
{
    for (auto table : allTables())
        for (const LangText& t : table) {
            EXPECT_EQ(*t.target, QString::fromUtf16(t.en));
            EXPECT_FALSE(t.target->isEmpty());
        }
}

TEST(TextTables, EachVariableHasOneEntryWithBothLanguages)
{
    // Keyed by the variable's address, so two entries that write the same QString are caught, even
    // across tables.
    QSet<const QString*> seen;
    for (auto table : allTables())
        for (const LangText& t : table) {
            EXPECT_FALSE(seen.contains(t.target)) << QString::fromUtf16(t.en).toStdString();
            seen.insert(t.target);
            ASSERT_NE(t.fr, nullptr);
            EXPECT_NE(QString::fromUtf16(t.fr), QString()) << QString::fromUtf16(t.en).toStdString();
        }
}

TEST(TextTables, FrenchThenEnglishRestoresEveryText)
{
    for (auto table : allTables()) {
        SetTexts(table, 1);
        for (const LangText& t : table)
            EXPECT_EQ(*t.target, QString::fromUtf16(t.fr));
        SetTexts(table, 0);
        for (const LangText& t : table)
            EXPECT_EQ(*t.target, QString::fromUtf16(t.en));
    }
}

TEST(TextTables, GermanChangesOnlyTextsThatHaveIt)
{
    // French first, then German: a text without German keeps its French instead of falling back to
    // English, as the second expectation shows.
    SetTexts(ModMenuRecents::RecentTexts(), 1);
    SetTexts(ModMenuRecents::RecentTexts(), 2);
    EXPECT_EQ(ModMenuRecents::StrNewTry, "Wiederholen ?");
    EXPECT_EQ(ModMenuRecents::StrRenameNoteBook, "Renommer le bloc-note courant");
    SetTexts(TamsaBasic::ShellTexts(), 2);
    // Neither German nor the unknown number 9 moves this text off its English.
    SetTexts(TamsaBasic::ShellTexts(), 9);
    EXPECT_EQ(TamsaBasic::StrCancel, "Cancel");
}

TEST(TextTables, CaptionLanguageFollowsTheTextsHeld)
{
    const auto table = TamsaNotes::NotesTexts();
    // While English is held, 0 and 1 come back as asked, and other numbers such as 2 or -1 give 0;
    // after SetTexts(table, 1), asking 2 gives 1.
    const std::pair<qint32, qint32> english[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}};
    for (auto [lang, shown] : english)
        EXPECT_EQ(CaptionLangage(table, lang), shown) << lang;
    SetTexts(table, 1);
    EXPECT_EQ(CaptionLangage(table, 2), 1);
    EXPECT_EQ(CaptionLangage(table, 0), 0);
    // Puts the shared notes texts back to English for the tests that follow.
    SetTexts(table, 0);
}

TEST(TextTables, CryptableTexts)
{
    const std::pair<qint32, const char*> cases[] = {
        {1, "Mot de passe non valable !"}, {2, "Mot de passe non valable !"}, {0, "Invalid password !"},
        {5, "Invalid password !"}};
    for (auto [lang, invalid] : cases) {
        TamsaBasic::Langage = lang;
        CryptModule::SetCryptableLangage();
        EXPECT_EQ(CryptModule::StrInvPsw, QString::fromUtf8(invalid)) << lang;
    }
    EXPECT_EQ(CryptModule::StrBadPswLastChance, "This was a wrong password. Last chance, try again ?");
}

TEST(AutoLangModule, Val)
{
    const std::pair<const char*, qint32> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"", 0}, {"x", 0}, {" 12abc", 12}, {"-3", -3}, {"1.5", 1},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    // Val takes the integer after leading blanks, gives 0 when there is none, stops at the first
    // non-digit and clamps to the qint32 range.
    for (auto [text, value] : cases)
        EXPECT_EQ(AutoLangModule::Val(QString::fromUtf8(text)), value) << text;
}
