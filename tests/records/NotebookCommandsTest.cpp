// New, the reset, Open, Save, Save As and the save question, driven as the user drives them.
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/Res.h"
#include "app/ShowInfos.h"
#include "notebooks/TCollection.h"
#include "records/NotebookState.h"

#include <QFileInfo>
#include <QLabel>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The fixture adds two views over the shared window state: the Save dialogs the scripted modal has
// recorded, and a snapshot of the open notebook to compare before and after a command.
struct NotebookCommands : UntitledNotebook {
    // The list holds the SaveFile prompts since the last ClearPrompts, so index 0 is the first
    // Save dialog after that clear.
    static QList<ScriptedModal::Prompt> SaveDialogs() { return testModal().PromptsOf(ScriptedModal::Kind::SaveFile); }

    // The open notebook as the user sees it, with its path.
    static QStringList Open()
    {
        // The snapshot has five strings: the absolute path, the file name, the name label, the
        // subject title and the record count. Two equal snapshots show that a command left the
        // open notebook as it was.
        return {mw().CurrentFileAbsolutePath, mw().CurrentFileName, mw().STFileName->text(),
                mw().SubjectTitle->Text(), QString::number(mw().MyRecord.size())};
    }
};

} // namespace

TEST_F(NotebookCommands, SaveAsSuggestsTheNameWithItsExtension)
{
    // Untitled: "Untitled.bef".
    testModal().AnswerSaveFile(homePath("Work.bef"));
    // SaveAsBin returns whether it wrote the file, and TamsaNotes::noteBookSaved is expected to
    // agree with that result in each step below.
    ASSERT_TRUE(mw().SaveAsBin());
    ASSERT_EQ(SaveDialogs().size(), 1);
    // The dialog's text and filter are fixed. Only the suggested name changes with the notebook
    // that is open.
    EXPECT_EQ(SaveDialogs()[0].text, "Saving");
    EXPECT_EQ(QFileInfo(SaveDialogs()[0].suggested).fileName(), "Untitled.bef");
    EXPECT_EQ(testModal().LastFilter, "Notebooks (*.bef)");
    EXPECT_TRUE(TamsaNotes::noteBookSaved);

    // After a save to Work.bef: no name.
    testModal().ClearPrompts();
    // A std::nullopt answer scripts a cancelled dialog, so SaveAsBin returns false and
    // noteBookSaved is cleared.
    testModal().AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(mw().SaveAsBin());
    EXPECT_EQ(QFileInfo(SaveDialogs()[0].suggested).fileName(), "");
    EXPECT_FALSE(TamsaNotes::noteBookSaved);

    // After reading "notes": "notes.bef".
    writeNotebook(homePath("notes.bef"), {"N"});
    mw().ReadBinData(item(homePath("notes.bef")));
    // The prompts are cleared after the read, so index 0 below is this Save As dialog and not an
    // earlier one.
    testModal().ClearPrompts();
    testModal().AnswerSaveFile(std::nullopt);
    mw().SaveAsBin();
    EXPECT_EQ(QFileInfo(SaveDialogs()[0].suggested).fileName(), "notes.bef");
}

TEST_F(NotebookCommands, NotebookNamesInAnyLetterCase)
{
    const QString notes = homePath("Notes.BEF");
    writeNotebook(notes, {"N"});
    testModal().AnswerOpenFile(notes);
    chooseMenu("MenuOpen");
    // After an open, the label shows the name without its extension. After the Save As below, it
    // shows the whole name "Copy.BEF".
    EXPECT_EQ(mw().STFileName->text(), "Notes");
    // The row is found by the path's index in notebookRows(). Its first column shows the same
    // short name as the label.
    EXPECT_EQ(mw().LBNotebook->topLevelItem(notebookRows().indexOf(notes))->text(0), "Notes");

    // Save As suggests the name with its extension and takes a name ending in ".BEF".
    const QString copy = homePath("Copy.BEF");
    testModal().AnswerSaveFile(copy);
    chooseMenu("MenuSaveAs");
    ASSERT_EQ(SaveDialogs().size(), 1);
    // The suggestion is given with a lower-case ".bef", while the copy is written under the name
    // as typed.
    EXPECT_EQ(QFileInfo(SaveDialogs()[0].suggested).fileName(), "Notes.bef");
    EXPECT_EQ(subjectsInFile(copy), QStringList{"N"});
    EXPECT_EQ(mw().STFileName->text(), "Copy.BEF");

    // Written under a name holding ".BEF": no name is suggested.
    testModal().ClearPrompts();
    testModal().AnswerSaveFile(std::nullopt);
    chooseMenu("MenuSaveAs");
    ASSERT_EQ(SaveDialogs().size(), 1);
    EXPECT_EQ(QFileInfo(SaveDialogs()[0].suggested).fileName(), "");

    // New takes a name ending in ".Bef".
    const QString fresh = homePath("Fresh.Bef");
    testModal().AnswerSaveFile(fresh);
    chooseMenu("MenuNewData");
    EXPECT_EQ(mw().CurrentFileAbsolutePath, fresh);
    // One empty subject in the new file is its single blank record. No message means ".Bef" was
    // not refused as a missing extension.
    EXPECT_EQ(subjectsInFile(fresh), QStringList{""});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(NotebookCommands, NoteBookSavedSaysWhetherSaveAsWroteTheNotebook)
{
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine"});
    testModal().AnswerOpenFile(mine);
    chooseMenu("MenuOpen");
    struct Case {
        const char* name;
        std::function<void()> script;
        bool written;
    };
    const Case cases[] = {
        {"dialog cancelled", [] { testModal().AnswerSaveFile(std::nullopt); }, false},
        {"folder missing",
         [] {
             testModal().AnswerSaveFile(homePath("no/such/folder/x.bef"));
             // The path is taken by the dialog, and then a message box must be answered before
             // Save As gives up without writing.
             testModal().AnswerMsgBox();
         },
         false},
        {"own file changed since, replacing refused",
         [&] {
             // The open notebook's file is changed on disk, so saving over it raises a question,
             // and No refuses the replacement.
             rewriteBehindOurBack(mine, "their bytes");
             testModal().AnswerSaveFile(mine);
             testModal().AnswerMsgBox(TamsaBasic::NoPressed);
         },
         false},
        {"written", [] { testModal().AnswerSaveFile(homePath("copy.bef")); }, true},
    };
    // Each case first sets noteBookSaved to the opposite of its expected value, so the check
    // proves that Save As set the flag rather than left it alone.
    for (const Case& c : cases) {
        TamsaNotes::noteBookSaved = !c.written;
        c.script();
        chooseMenu("MenuSaveAs");
        EXPECT_EQ(TamsaNotes::noteBookSaved, c.written) << c.name;
        // Every scripted answer must be used up, so a case that skipped or added a dialog fails
        // here.
        testModal().VerifyAllAnswered();
    }
    // Only the last case wrote, and the copy holds the open notebook's one subject.
    EXPECT_EQ(subjectsInFile(homePath("copy.bef")), QStringList{"Mine"});
}

TEST_F(NotebookCommands, SaveAsWantsTheExtension)
{
    struct Case {
        const char* name;
        int answer;
        bool written;
    };
    const Case cases[] = {{"Yes, then a good name", TamsaBasic::YesPressed, true}, {"No", TamsaBasic::NoPressed, false}};
    for (const Case& c : cases) {
        // Both files are removed before each case, so the existence checks see only what this case
        // wrote.
        QFile::remove(homePath("plain"));
        QFile::remove(homePath("good.bef"));
        testModal().ClearPrompts();
        // The flag starts true so that the No case proves it is cleared.
        TamsaNotes::noteBookSaved = true;
        testModal().AnswerSaveFile(homePath("plain"));
        // Yes brings the Save dialog back, and it takes the second scripted name. No gives up. In
        // both cases exactly one warning is shown.
        testModal().AnswerMsgBox(c.answer);
        if (c.written)
            testModal().AnswerSaveFile(homePath("good.bef"));
        EXPECT_EQ(mw().SaveAsBin(), c.written) << c.name;
        ASSERT_EQ(messages().size(), 1) << c.name;
        EXPECT_EQ(messages()[0].text, "The name of the theme must have the extension. bef\nRetry ?") << c.name;
        EXPECT_EQ(messages()[0].style, 52) << c.name;
        EXPECT_EQ(messages()[0].title, "Warning !") << c.name;
        EXPECT_FALSE(QFileInfo::exists(homePath("plain"))) << c.name;
        EXPECT_EQ(QFileInfo::exists(homePath("good.bef")), c.written) << c.name;
        EXPECT_EQ(TamsaNotes::noteBookSaved, c.written) << c.name;
    }
    // A name holding ".bef" followed by more is taken.
    testModal().AnswerSaveFile(homePath("x.bef.old"));
    EXPECT_TRUE(mw().SaveAsBin());
}

TEST_F(NotebookCommands, SaveQuestionBeforeReplacingTheNotebook)
{
    const QString other = homePath("other.bef");
    writeNotebook(other, {"Other"});
    struct Case {
        const char* name;
        std::function<void()> command;
        bool scriptsOpen; // the command goes on to the open dialog when not stopped
    };
    const Case cases[] = {
        {"Open", [] { mw().OpenBin(); }, true},
        {"New", [] { mw().DoInitDataSet(true); }, false},
    };
    for (const Case& c : cases) {
        // The reset to an untitled notebook shows no dialog. The changed flag is then raised by
        // hand, so the question appears even though the list is empty.
        mw().DoInitDataSet(false);
        testModal().ClearPrompts();
        // A changed notebook whose records list is empty is asked about too.
        ASSERT_EQ(mw().LB1->ListCount(), 0);
        app().SomeThingHasChanged = true;
        // Cancel stops the command after the question alone: the flag stays raised and neither the
        // open nor the Save dialog appears.
        testModal().AnswerMsgBox(TamsaBasic::CancelPressed);
        c.command();
        ASSERT_EQ(messages().size(), 1) << c.name;
        EXPECT_EQ(messages()[0].text, "Do you want to save your changes ?") << c.name;
        EXPECT_EQ(messages()[0].style, 51) << c.name;
        EXPECT_EQ(messages()[0].title, "Warning!") << c.name;
        EXPECT_TRUE(app().SomeThingHasChanged) << c.name;
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).isEmpty()) << c.name;
        EXPECT_TRUE(SaveDialogs().isEmpty()) << c.name;

        // Yes on an untitled notebook and a cancelled Save As stop too.
        testModal().ClearPrompts();
        testModal().AnswerMsgBox(TamsaBasic::YesPressed);
        testModal().AnswerSaveFile(std::nullopt);
        c.command();
        EXPECT_EQ(SaveDialogs().size(), 1) << c.name;
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).isEmpty()) << c.name;
        EXPECT_TRUE(app().SomeThingHasChanged) << c.name;
        // The label still reads "Untitled", so nothing was opened or written.
        EXPECT_EQ(mw().STFileName->text(), "Untitled") << c.name;

        // No: the command goes on.
        testModal().ClearPrompts();
        testModal().AnswerMsgBox(TamsaBasic::NoPressed);
        // After No, Open goes on to its open dialog and opens other.bef. New goes on to its Save
        // dialog, which is cancelled here.
        if (c.scriptsOpen)
            testModal().AnswerOpenFile(other);
        else
            testModal().AnswerSaveFile(std::nullopt);
        c.command();
        if (c.scriptsOpen)
            EXPECT_EQ(mw().STFileName->text(), "other") << c.name;
        testModal().VerifyAllAnswered();
    }
}

TEST_F(NotebookCommands, NewCancelledOrRefusedKeepsTheOpenNotebook)
{
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine", "More"});
    mw().ReadBinData(item(mine));
    // The snapshot is taken with a two-record notebook open. Each refusal below must leave it
    // equal.
    const QStringList before = Open();
    const QByteArray theirs = QByteArrayLiteral("someone else's bytes");

    // The dialog cancelled.
    testModal().AnswerSaveFile(std::nullopt);
    mw().DoInitDataSet(true);
    EXPECT_EQ(Open(), before);
    EXPECT_FALSE(TamsaNotes::noteBookSaved);

    // The open notebook's own file, rewritten by another program since: the guard answered No.
    rewriteBehindOurBack(mine, theirs);
    testModal().AnswerSaveFile(mine);
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    mw().DoInitDataSet(true);
    EXPECT_EQ(Open(), before);
    // The other program's bytes are kept, so the refused replacement wrote nothing.
    EXPECT_EQ(readFile(mine), theirs);
    EXPECT_FALSE(TamsaNotes::noteBookSaved);
    EXPECT_TRUE(mw().SaisieLocked);

    // A folder that does not exist: the reason is shown.
    testModal().ClearPrompts();
    testModal().AnswerSaveFile(homePath("no/such/folder/new.bef"));
    testModal().AnswerMsgBox();
    mw().DoInitDataSet(true);
    EXPECT_EQ(Open(), before);
    ASSERT_EQ(messages().size(), 1);
    // The message pairs the file name with the reason the write failed.
    EXPECT_EQ(messages()[0].text, "new.bef: Destination does not exist");
}

TEST_F(NotebookCommands, NewWritesAPublicNotebookWithOneBlankRecord)
{
    const QString priv = homePath("priv.bef");
    // A private notebook is opened first, so the test can check that New drops its cipher state
    // and leaves its file untouched.
    openPrivate(priv, {"Secret"}, "alpha");
    const QByteArray privBytes = readFile(priv);
    // Infos is cleared so that the last check sees only the hint that New shows.
    wShowInfos().Infos->clear();

    const QString fresh = homePath("Fresh.bef");
    testModal().AnswerSaveFile(fresh);
    mw().DoInitDataSet(true);
    ASSERT_TRUE(QFileInfo::exists(fresh));
    // The first eight bytes are a crypt flag of 0 and a version of 200, big-endian, in the order
    // header() in the file tests builds them: the new notebook is public.
    EXPECT_TRUE(readFile(fresh).startsWith(fromHex("00000000000000C8")));
    EXPECT_EQ(subjectsInFile(fresh), QStringList{""});
    EXPECT_EQ(readFile(priv), privBytes);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, fresh);
    EXPECT_EQ(mw().STFileName->text(), "Fresh.bef");
    // Encryption, the crypted-file flag and the stored password are all cleared. The Add button is
    // enabled, and Save is disabled because nothing has changed yet.
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_FALSE(mw().fileWasCrypted);
    EXPECT_TRUE(CryptModule::CurrentPassWord.Str.isEmpty());
    EXPECT_FALSE(mw().SaisieLocked);
    EXPECT_TRUE(mw().BBAddRecord->isEnabled());
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_FALSE(mw().BBSave->isEnabled());
    EXPECT_EQ(mw().MyRecord.size(), 1);
    EXPECT_EQ(mw().BBPublicPrivate->Icon(), Res::IconePublic32x32());
    EXPECT_TRUE(TamsaNotes::noteBookSaved);
    EXPECT_EQ(TamsaNotes::LastReadedFile, fresh);
    EXPECT_TRUE(TamsaNotes::ACollection[0].filePath.contains(fresh));
    EXPECT_TRUE(mw().LBNotebook->topLevelItem(notebookRows().indexOf(fresh))->isSelected());
    EXPECT_EQ(wShowInfos().Infos->text(), "Type the title of th new subject.");
}

TEST_F(NotebookCommands, ResetOfAPrivateNotebookWritesNothing)
{
    const QString priv = homePath("priv.bef");
    openPrivate(priv, {"Secret"}, "alpha");
    const QByteArray privBytes = readFile(priv);

    // With false, the reset shows no Save dialog and writes nothing. It leaves an untitled, public
    // notebook with one topic and no path.
    mw().DoInitDataSet(false);
    EXPECT_EQ(mw().STFileName->text(), "Untitled");
    EXPECT_EQ(mw().STFileName->toolTip(), "");
    EXPECT_EQ(mw().STNbrRecords->text(), "1 Topics(s)");
    EXPECT_EQ(mw().BBPublicPrivate->Icon(), Res::IconePublic32x32());
    EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_EQ(readFile(priv), privBytes);
    EXPECT_TRUE(SaveDialogs().isEmpty());
}

TEST_F(NotebookCommands, OpenCancelledChangesNothing)
{
    const QStringList before = Open();
    // A cancelled open dialog must leave all five parts of the snapshot as they were.
    testModal().AnswerOpenFile(std::nullopt);
    mw().OpenBin();
    EXPECT_EQ(Open(), before);
}

TEST_F(NotebookCommands, OtherFileInThePasswordDialogOffersAnotherNotebook)
{
    const QString priv = homePath("priv.bef");
    const QString plain = homePath("plain.bef");
    writeNotebook(priv, {"Secret"}, "alpha");
    writeNotebook(plain, {"Plain"});
    // An empty notebook list: the open dialog.
    testModal().OnShowModal("PswDlg", [](QWidget* w) { static_cast<PswDlg*>(w)->PBOther->click(); });
    testModal().AnswerOpenFile(plain);
    // With no rows in the list, Other goes to the open dialog, and the scripted answer opens
    // plain.bef in place of the private notebook.
    mw().OpenThisFile(item(priv));
    EXPECT_EQ(mw().STFileName->text(), "plain");

    // Rows in the list: the recents window.
    testModal().OnShowModal("PswDlg", [](QWidget* w) { static_cast<PswDlg*>(w)->PBOther->click(); });
    // The recents window is scripted to close without a choice, so plain stays open, and the last
    // modal shown is WRecents.
    testModal().OnShowModal("WRecents", [](QWidget*) {});
    mw().OpenThisFile(item(priv));
    EXPECT_EQ(mw().STFileName->text(), "plain");
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).last().text, "WRecents");
}
