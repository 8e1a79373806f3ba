/*
 * Drives the main window's event handlers directly: pointer moves that store an edited record and
 * follow the print ticks, leaving the window, minimising and restoring, and file drops. Drop tests
 * build a DropScene, with two notebook files, the open one's records in the window and the
 * notebook list holding two rows, the open notebook's first. A drop goes either straight to
 * Event_DropObject or through dropFiles. Scripted message-box answers are queued before it, and
 * the prompts testModal() recorded are then compared with question() texts. Each drop test also
 * checks that the Merge flag is clear afterwards.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MWSupport.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/WRecents.h"
#include "search/FindDlg.h"
#include "support/DropFiles.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace mwtest;

namespace {
// The merge question naming a notebook.
QString question(const QString& name)
{
    // Built from the notebook's row name and compared as a whole string, so it must match the
    // program's wording character for character.
    return "Do you wish to merge with the notebook " + name + " ?\nIf no, you simply simply load it.";
}

// The open notebook "Open", two rows in the notebook list ("Open", then "Other") and the row
// given selected (-1: none).
struct DropScene {
    // Files in the temporary home whose records carry these subjects.
    QString openPath = notebookFile("Open.bef", {"a", "b"});
    QString otherPath = notebookFile("Other.bef", {"x", "y"});

    // The open notebook as records put in the window.
    void Set(qsizetype records, int selected)
    {
        MW& w = started();
        // Puts records r0, r1 and so on in the window without reading any file, so the record
        // count can be set freely while the path still names the open file.
        w.MyRecord.clear();
        for (qsizetype i = 0; i < records; ++i)
            w.MyRecord.append(testsupport::record(QStringLiteral("r%1").arg(i)));
        w.CurrentRecordIndex = 0;
        w.CurrentFileAbsolutePath = openPath;
        Rows(selected);
    }

    // The open notebook as the window reads it.
    void Read(int selected)
    {
        // Reads the file itself, so later drops merge into and save real data.
        started().ReadBinData(*FolderItem::FromPath(openPath));
        Rows(selected);
    }

    // The rows as a read leaves them: the open notebook's marked loaded.
    void Rows(int selected)
    {
        MW& w = mw();
        // Both change flags are cleared so a drop asks no save question before the merge question.
        w.NoteHasChanged = false;
        app().SomeThingHasChanged = false;
        w.LBNotebook->clear();
        for (const auto& [name, path] : {std::pair{"Open", openPath}, std::pair{"Other", otherPath}})
            w.LBNotebook->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(name), path}));
        ModMenuRecents::MarkLoaded(openPath);
        if (selected >= 0)
            w.LBNotebook->topLevelItem(selected)->setSelected(true);
        // Clears the prompts left by setup so tests count only those of the drop.
        testModal().ClearPrompts();
    }
};

// Strings holding :// become URLs as written and the rest become local-file URLs; the caller owns
// the returned QMimeData.
QMimeData* dragOf(const QStringList& paths)
{
    auto* item = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << (p.contains(u"://") ? QUrl(p) : QUrl::fromLocalFile(p));
    item->setUrls(urls);
    return item;
}

void drop(const QStringList& paths)
{
    std::unique_ptr<QMimeData> item(dragOf(paths));
    // Calls the drop handler directly, skipping the drag-enter filter; the data is deleted once it
    // returns.
    mw().Event_DropObject(item.get(), Qt::CopyAction);
}
} // namespace

TEST(MWEvents, MovingThePointerAfterTypingStoresTheRecord)
{
    MW& w = started();
    w.show();
    // Without an edit, a move stores nothing: a text put in by the program stays out.
    w.SubjectTitle->noChange = true;
    w.SubjectTitle->Set("Filled");
    w.SubjectTitle->noChange = false;
    moveOverWindow(w);
    EXPECT_EQ(w.MyRecord.at(0).Subject.StrOriginal(), "");
    EXPECT_EQ(w.LB1->ListCount(), 0);

    typeAtEnd(w.SubjectTitle, " by hand");
    ASSERT_TRUE(w.NoteHasChanged);
    moveOverWindow(w);
    EXPECT_EQ(w.MyRecord.at(0).Subject.StrOriginal(), "Filled by hand");
    EXPECT_FALSE(w.NoteHasChanged);
    ASSERT_EQ(w.LB1->ListCount(), 1);
    EXPECT_EQ(w.LB1->Subject(0), "Filled by hand");
    EXPECT_EQ(w.BBHasChanged->Icon(), Res::IconeUntouch20x20());
    EXPECT_EQ(w.BBDocHasChanged->Icon(), Res::IconeTouchDataBase20x20());
    EXPECT_TRUE(w.BBSave->isEnabled());
}

TEST(MWEvents, MovingThePointerFollowsThePrintTicks)
{
    MW& w = started();
    w.LB1->AddRow(QString(), "One", 0);
    // Print is enabled only while a row of LB1 is ticked, and moving the pointer is what checks
    // this again.
    w.LB1->SetCellCheck(0, true);
    moveOverWindow(w);
    EXPECT_TRUE(w.BBPrint->isEnabled());
    EXPECT_EQ(w.BBPrint->Icon(), Res::Printer32x32());
    w.LB1->SetCellCheck(0, false);
    moveOverWindow(w);
    EXPECT_FALSE(w.BBPrint->isEnabled());
}

TEST(MWEvents, LeavingTheWindowShowsTheToolsMenu)
{
    MW& w = started();
    QAction* tools = app().MenuBar()->Item("MenuTools");
    tools->setVisible(false);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    EXPECT_TRUE(tools->isVisible());
}

TEST(MWEvents, MinimisingHidesTheResultsAndRecentsWindows)
{
    MW& w = started();
    w.show();
    wRecents().show();
    w.showMinimized();
    EXPECT_FALSE(wRecents().isVisible());
    // ToolShiftH stays 0 when the results window was hidden at minimise time and becomes 3 when it
    // was shown; a later minimise with it already hidden leaves 3 in place.
    EXPECT_EQ(TamsaBasic::ToolShiftH, 0); // the results were not shown
    w.showNormal();

    windowSearchResults().show();
    w.showMinimized();
    EXPECT_FALSE(windowSearchResults().isVisible());
    EXPECT_EQ(TamsaBasic::ToolShiftH, 3);
    w.showNormal();
    w.showMinimized();
    EXPECT_EQ(TamsaBasic::ToolShiftH, 3);
}

TEST(MWEvents, RestoringLaysTheWindowOutAgain)
{
    MW& w = started();
    w.show();
    w.showMinimized();
    // Moved away while minimised so that only a new layout on restore can put it back 20 pixels
    // above the bottom.
    w.STNbrRecords->move(0, 0);
    w.showNormal();
    EXPECT_EQ(w.STNbrRecords->y(), w.Height() - 20 - w.STNbrRecords->height());
}

TEST(MWDrop, TheWindowTakesNotebookFilesOnly)
{
    MW& w = started();
    w.show();
    struct Case {
        QStringList paths;
        bool accepted;
    };
    // Accepted when any local path ends in .bef or .ref in any letter case; a text file alone or a
    // remote URL is refused.
    const Case cases[] = {
        {{"/tmp/a.bef"}, true},
        {{"/tmp/b.REF"}, true},
        {{"/tmp/c.txt", "/tmp/d.bef"}, true},
        {{"/tmp/c.txt"}, false},
        {{"https://example.org/e.bef"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paths.join(' ').toStdString());
        std::unique_ptr<QMimeData> item(dragOf(c.paths));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, item.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
    }
}

TEST(MWDrop, TheMergeQuestionOnlyForTheOpenNotebooksRow)
{
    DropScene scene;
    const QString dropped = notebookFile("Dropped.bef", {"d1", "d2"});
    struct Case {
        const char* what;
        qsizetype records;
        int selected;
        bool asks;
    };
    // The question comes only when the selected row is the open notebook's and that notebook has
    // more than one record; the other cases script no answer, so any question would fail the count
    // below.
    const Case cases[] = {
        {"no row selected", 2, -1, false},
        {"open notebook's row, one record", 1, 0, false},
        {"open notebook's row, two records", 2, 0, true},
        {"another notebook's row", 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Set(c.records, c.selected);
        if (c.asks)
            testModal().AnswerMsgBox(Modal::No);
        drop({dropped});
        const auto asked = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(asked.size(), c.asks ? 1 : 0);
        if (c.asks) {
            EXPECT_EQ(asked[0].text, question("Open"));
            EXPECT_EQ(asked[0].style, 52);
            EXPECT_EQ(asked[0].title, "");
        }
        EXPECT_FALSE(TamsaNotes::Merge);
    }
}

// Each file of a drop is asked about the notebook that would take its records: the one open
// when its question comes, which an earlier file of the drop may have replaced.
TEST(MWDrop, EachFileIsAskedAboutTheNotebookThatWouldTakeItsRecords)
{
    DropScene scene;
    struct Case {
        const char* what;
        QList<int> answers;
        QStringList named; // the notebook each question names
        QString openAfter;
        QMap<QString, QStringList> filesAfter;
    };
    // The subjects each notebook file is written with; with() lays over them the files a case
    // expects merged.
    const QMap<QString, QStringList> untouched = {
        {"Open", {"a", "b"}}, {"One", {"1a", "1b"}}, {"Two", {"2a", "2b"}}, {"Three", {"3a", "3b"}}};
    const auto with = [&](const QMap<QString, QStringList>& merged) {
        QMap<QString, QStringList> files = untouched;
        files.insert(merged);
        return files;
    };
    // Traced for Yes, No, Yes: One is asked about Open and Yes merges it there; Two is asked about
    // Open and No loads Two; Three is asked about Two and Yes merges it into Two, which stays
    // open.
    const Case cases[] = {
        {"No to each", {Modal::No, Modal::No, Modal::No}, {"Open", "One", "Two"}, "Three", untouched},
        {"No, then Yes", {Modal::No, Modal::Yes, Modal::Yes}, {"Open", "One", "One"}, "One",
         with({{"One", {"1a", "1b", "2a", "2b", "3a", "3b"}}})},
        {"Yes, No, Yes", {Modal::Yes, Modal::No, Modal::Yes}, {"Open", "Open", "Two"}, "Two",
         with({{"Open", {"a", "b", "1a", "1b"}}, {"Two", {"2a", "2b", "3a", "3b"}}})},
    };
    MW& w = mw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList dropped;
        // Each case writes the dropped files and Open.bef again, since an earlier case may have
        // saved merged records into them.
        for (const QString name : {"One", "Two", "Three"})
            dropped << notebookFile(name + ".bef", untouched[name]);
        notebookFile("Open.bef", untouched["Open"]);
        scene.Read(0);
        for (int answer : c.answers)
            testModal().AnswerMsgBox(answer);
        ASSERT_TRUE(dropFiles(w, dropped));
        // Waits until every scripted answer is used, so the checks below see the end of the drop.
        ASSERT_TRUE(QTest::qWaitFor([] { return testModal().AllAnswered(); }));

        QStringList named;
        for (const auto& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox))
            named << p.text;
        QStringList expected;
        for (const QString& n : c.named)
            expected << question(n);
        EXPECT_EQ(named.join("\n").toStdString(), expected.join("\n").toStdString());
        EXPECT_EQ(w.CurrentFileAbsolutePath, tempHome().Path() + c.openAfter + ".bef");
        // Reads each file back from disk, so a merge must have been saved and not only held in the
        // window.
        for (auto [name, inFile] : c.filesAfter.asKeyValueRange()) {
            NotebookData saved;
            ASSERT_EQ(testsupport::read(testsupport::readFile(tempHome().Path() + name + ".bef"), saved),
                      TamsaNotes::ReadResult::Ok);
            EXPECT_EQ(subjects(saved.MyRecord).join(' ').toStdString(), inFile.join(' ').toStdString())
                << name.toStdString();
        }
        EXPECT_FALSE(TamsaNotes::Merge);
    }
}

// A notebook read from a ".ref" file is open under its ".bef" name, and its row is still the
// open notebook's: a drop asks whether to merge into it. Yes merges and saves it as the ".bef"
// file, whose row the next drop asks about.
TEST(MWDrop, ANotebookReadFromARefFileIsAskedAbout)
{
    MW& w = started();
    w.show();
    const QString ref = tempHome().Path() + "Older.ref";
    const QString bef = tempHome().Path() + "Older.bef";
    QFile file(ref);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(testsupport::sharedFixture("foreign-older.ref"));
    file.close();
    const QString dropped = notebookFile("Dropped.bef", {"d1", "d2"});
    w.ReadBinData(*FolderItem::FromPath(ref));
    ASSERT_EQ(w.CurrentFileAbsolutePath, bef);
    ASSERT_EQ(w.MyRecord.size(), 2);

    // Yes merges d1 and d2 into Older and saves Older.bef; the second drop is still asked about
    // Older, and No loads the dropped file instead.
    for (const int answer : {Modal::Yes, Modal::No}) {
        SCOPED_TRACE(answer == Modal::Yes ? "Yes" : "No");
        testModal().ClearPrompts();
        testModal().AnswerMsgBox(answer);
        ASSERT_TRUE(dropFiles(w, {dropped}));
        ASSERT_TRUE(QTest::qWaitFor([] { return testModal().AllAnswered(); }));
        const auto asked = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text, question("Older"));
    }
    NotebookData merged;
    ASSERT_EQ(testsupport::read(testsupport::readFile(bef), merged), TamsaNotes::ReadResult::Ok);
    // The file keeps the two records read from the .ref fixture, followed by the two dropped ones.
    EXPECT_EQ(subjects(merged.MyRecord), QStringList({"Banque Populaire", "Voiture", "d1", "d2"}));
    EXPECT_EQ(w.CurrentFileAbsolutePath, dropped);
    EXPECT_FALSE(TamsaNotes::Merge);
}

TEST(MWDrop, EntriesThatAreNoNotebookFilesAreSkipped)
{
    DropScene scene;
    scene.Set(2, 0);
    // A remote URL, a .txt file and an empty string: none of them reaches the merge or save
    // questions.
    drop({"https://example.org/x.bef", tempHome().Path() + "notes.txt", ""});
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST(MWDrop, YesMergesAndNoLoads)
{
    DropScene scene;
    const QString dropped = notebookFile("Dropped.bef", {"d1", "d2", "d3"});
    MW& w = mw();

    scene.Read(0);
    testModal().AnswerMsgBox(Modal::Yes);
    drop({dropped});
    // Yes appends the dropped file's three records to the open two, giving five, and the open path
    // is kept.
    EXPECT_EQ(w.MyRecord.size(), 5);
    EXPECT_EQ(w.CurrentFileAbsolutePath, scene.openPath);
    NotebookData saved;
    ASSERT_EQ(testsupport::read(testsupport::readFile(scene.openPath), saved), TamsaNotes::ReadResult::Ok);
    EXPECT_EQ(saved.MyRecord.size(), 5); // a merge is saved at once
    EXPECT_FALSE(TamsaNotes::Merge);

    // Reads the open file again, which now holds five records, before the No case.
    scene.Read(0);
    testModal().AnswerMsgBox(Modal::No);
    drop({dropped});
    EXPECT_EQ(subjects(w.MyRecord), QStringList({"d1", "d2", "d3"}));
    EXPECT_EQ(w.CurrentFileAbsolutePath, dropped);
}

TEST(MWDrop, CancelAtTheSaveQuestionReadsNothing)
{
    DropScene scene;
    scene.Set(2, 0);
    MW& w = mw();
    // A pending change makes the drop ask the save question first, and Cancel there stops the
    // whole drop before either file is read.
    app().SomeThingHasChanged = true;
    testModal().AnswerMsgBox(Modal::Cancel);
    drop({notebookFile("A.bef", {"a1", "a2"}), notebookFile("B.bef", {"b1", "b2"})});
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).size(), 1); // the save question alone
    EXPECT_EQ(subjects(w.MyRecord), QStringList({"r0", "r1"}));
    EXPECT_EQ(w.CurrentFileAbsolutePath, scene.openPath);
    EXPECT_TRUE(app().SomeThingHasChanged);
}
