// The version rules' messages and the web check window's own comparison.
#include "support/FreshState.h"
#include "support/ScriptedModal.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/VersionCheck.h"
#include "update/WLoadUpdate.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using SK = ScriptedModal::Kind;

// One message for the window's life: the window must be new.
static const bool ownProcess = NeedsOwnProcess("VersionStrings.WebWindowComparesFieldByField");

TEST(VersionStrings, NotThreeFieldsSaysSoOnceAndGivesZero)
{
    // Two fields and four fields are both rejected, and each gives 0 with exactly one message.
    for (const char* text : {"2.0", "2.0.0.1"}) {
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        EXPECT_EQ(UpdateGlobals::GetUpdateVersion(text), 0) << text;
        const auto prompts = testModal().PromptsOf(SK::MsgBox);
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_EQ(prompts[0].text, QStringLiteral("This version string: %1 is not correctly formated").arg(text));
        EXPECT_EQ(prompts[0].style, 64);
        EXPECT_TRUE(prompts[0].title.isEmpty());
    }
    testModal().ClearPrompts();
    // Leading zeros are accepted: 02.00.01 gives 201 and shows no message.
    EXPECT_EQ(UpdateGlobals::GetUpdateVersion("02.00.01"), 201);
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST(VersionStrings, SelfCheckWarnsAnOlderComponentOnly)
{
    testModal().AnswerMsgBox();
    // The first argument is written just before the version, and the closing bracket is added
    // after it. Here 1.9.9 is older than 2.0.0, so a warning is shown.
    UpdateGlobals::CheckComponentVersion("TSUUpdater version: (", "1.9.9", "2.0.0");
    const auto prompts = testModal().PromptsOf(SK::MsgBox);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Warning !\nTSUUpdater version: (1.9.9) is not current version: (2.0.0).");
    EXPECT_EQ(prompts[0].style, 64);
    EXPECT_TRUE(prompts[0].title.isEmpty());

    // The build's own constants show nothing.
    testModal().ClearPrompts();
    // Each of the three checks its built-in version against the current one; all of them match, so
    // no message appears.
    TSUUpdater().CheckVersion();
    wEventLog().CheckVersion();
    updateDlg().CheckVersion();
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST(VersionStrings, WebWindowComparesFieldByField)
{
    UpdateDlg& d = updateDlg();
    struct Row { const char* prog; const char* web; bool less; };
    const Row rows[] = {{"2.1.3", "2.1.4", true}, {"2.1.3", "2.1.3", false}, {"1.10.0", "2.1.3", true},
                        {"2.1.3", "1.10.0", false}, {"2.1.3.7", "2.1.4", true}};
    for (const Row& r : rows)
        EXPECT_EQ(d.IsProgVersionLessThanWebVersion(r.prog, r.web), r.less) << r.prog << " " << r.web;
    EXPECT_TRUE(testModal().Prompts().isEmpty());

    // A badly formed pair: false with one message for the window's life.
    SparkleModule::AfficheSiUpToDate = true;
    testModal().AnswerMsgBox();
    // Called twice, yet only one message appears, and the call also turns AfficheSiUpToDate off.
    EXPECT_FALSE(d.IsProgVersionLessThanWebVersion("2.1", "2.1.3"));
    EXPECT_FALSE(d.IsProgVersionLessThanWebVersion("2.1", "2.1.3"));
    EXPECT_FALSE(SparkleModule::AfficheSiUpToDate);
    const auto prompts = testModal().PromptsOf(SK::MsgBox);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0].text, "Warging ! The version numbers 2.1 or \"2.1.3\" are not well formatted");
    EXPECT_EQ(prompts[0].style, 0);
    EXPECT_TRUE(prompts[0].title.isEmpty());
}

TEST(VersionStrings, AWebVersionNotFoundSaysSoAndAborts)
{
    UpdateDlg& d = updateDlg();
    d.fOnDesk = FreeDesktopFile("DescriptionZephlorium", ".html");
    // An empty page file is made on the Desktop first, so that its deletion can be checked.
    QFile page(d.fOnDesk->NativePath());
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // IsOk and the timer are set beforehand, so it can be seen that the failed lookup clears them
    // both.
    d.IsOk = true;
    d.TimerUpdate->start();
    testModal().AnswerMsgBox();
    EXPECT_FALSE(d.IsProgVersionLessThanWebVersion("1.0.0", "404 Not Found"));
    EXPECT_EQ(testModal().PromptsOf(SK::MsgBox).value(0).text, "The description file:\n was not found.");
    EXPECT_FALSE(d.IsOk);
    EXPECT_FALSE(d.TimerUpdate->isActive());
    EXPECT_FALSE(d.fOnDesk->Exists());
}
