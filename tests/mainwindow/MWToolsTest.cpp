/*
 * Tests the main window's tool buttons by clicking them on a freshly started window. Dialogs and
 * message boxes are answered by the scripted modal helper, and the prompts it recorded are then
 * checked. The checks cover the locked refusal, the lock toggle, find after storing, the recents
 * window, saving and opening. Before a prompt is expected, its answer is set with AnswerMsgBox,
 * AnswerSaveFile or AnswerOpenFile, or a hook is set with OnShowModal.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "mainwindow/Controls.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MWSupport.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

using namespace mwtest;

TEST(MWTools, AddSubjectIsRefusedWhileLockedAndAddsOtherwise)
{
    MW& w = started();
    const qsizetype before = w.MyRecord.size();
    w.SaisieLocked = true;
    w.SetBBAddData(true); // reachable even so: the refusal is the button's own

    // Answers the one warning expected. The refusal must add no record and play no sound.
    testModal().AnswerMsgBox(Modal::Ok);
    w.BBAddRecord->click();
    ASSERT_EQ(testModal().Prompts().size(), 1);
    const auto& p = testModal().Prompts().first();
    EXPECT_EQ(p.text, "Your data are locked.");
    EXPECT_EQ(p.style, 48);
    EXPECT_EQ(p.title, "Warning!");
    EXPECT_EQ(w.MyRecord.size(), before);
    EXPECT_TRUE(testSound().Played.isEmpty());

    testModal().ClearPrompts();
    w.SaisieLocked = false;
    w.SubjectTitle->setPlainText("Visa"); // the shown new record is listed first
    w.BBAddRecord->click();
    EXPECT_EQ(w.MyRecord.size(), before + 1);
    // The new record's index equals the old count, so it was added at the end.
    EXPECT_EQ(w.CurrentRecordIndex, before);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
}

TEST(MWTools, LockButtonTogglesTheLock)
{
    MW& w = started();
    // Starts from whatever lock state the window has. The menu caption alternates with each click.
    const bool first = w.SaisieLocked;
    QAction* item = app().MenuBar()->Item("MenuLockUnlock");
    w.BBLockedUnlocked->click();
    EXPECT_EQ(w.SaisieLocked, !first);
    EXPECT_EQ(item->text(), first ? "Lock" : "Unlocked");
    w.BBLockedUnlocked->click();
    EXPECT_EQ(w.SaisieLocked, first);
    EXPECT_EQ(item->text(), first ? "Unlocked" : "Lock");
}

TEST(MWTools, FindStoresTheTypedTextFirst)
{
    MW& w = started();
    retype(w.SubjectTitle, "Quartz");
    ASSERT_TRUE(w.NoteHasChanged);
    QString stored;
    // The hook runs as the find dialog opens, so it reads the subject as stored by then.
    testModal().OnShowModal("FindDlg", [&](QWidget*) { stored = w.MyRecord.at(w.CurrentRecordIndex).Subject.StrOriginal(); });
    w.BBFind->click();
    EXPECT_EQ(stored, "Quartz");
    EXPECT_FALSE(w.NoteHasChanged);
}

TEST(MWTools, RecentsButtonShowsTheRecentsWindow)
{
    MW& w = started();
    bool shown = false;
    testModal().OnShowModal("WRecents", [&](QWidget*) { shown = true; });
    w.BBRecents->click();
    EXPECT_TRUE(shown);
}

TEST(MWTools, SaveButtonSavesAsOnlyANeverSavedNotebook)
{
    MW& w = started();
    const QString path = tempHome().Path() + "Saved.bef";
    retype(w.SubjectTitle, "First");
    // The first save of a never-saved notebook asks for a path once and adopts it.
    testModal().AnswerSaveFile(path);
    w.BBSave->click();
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::SaveFile).size(), 1);
    ASSERT_EQ(w.CurrentFileAbsolutePath, path);

    // Once saved, the same file is written again without a dialog.
    testModal().ClearPrompts();
    retype(w.SubjectTitle, "Written");
    w.BBSave->click();
    EXPECT_TRUE(testModal().Prompts().isEmpty());
    NotebookData read;
    // Reads the file back to show the second click wrote the retyped subject.
    ASSERT_EQ(testsupport::read(testsupport::readFile(path), read), TamsaNotes::ReadResult::Ok);
    EXPECT_EQ(subjects(read.MyRecord), QStringList({"Written"}));
}

TEST(MWTools, OpenAsksTheSaveQuestionOnce)
{
    MW& w = started();
    app().SomeThingHasChanged = true;
    // No to the save question, then a cancelled Open dialog. Only one message box comes.
    testModal().AnswerMsgBox(Modal::No);
    testModal().AnswerOpenFile(std::nullopt);
    w.BBOpen->click();
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).size(), 1);

    // Cancel stops the command before the Open dialog.
    testModal().ClearPrompts();
    // Cancel ends the command before the Open dialog, and the changed flag stays set.
    testModal().AnswerMsgBox(Modal::Cancel);
    w.BBOpen->click();
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).isEmpty());
    EXPECT_TRUE(app().SomeThingHasChanged);
}
