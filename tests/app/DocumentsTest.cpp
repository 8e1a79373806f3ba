// Documents handed over by the system, notebooks opened by path, and quitting with Save.
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/MainMenuBar.h"
#include "app/Shell.h"
#include "app/Startup.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "support/DropFiles.h"
#include "support/SmallDisk.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/UpdateTexts.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// Something that is no file under a notebook's name: a folder, a fifo or a device.
void makeNoFile(const QString& kind, const QString& path)
{
    if (kind == "folder")
        ASSERT_TRUE(QDir().mkpath(path));
    else if (kind == "fifo")
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path));
}

// The real program started with these documents in a fresh home, played by a user who answers
// every window; what the user saw, one line each, and the exit code. The update framework is
// not beside the test program: the message it gives at every start is left out. The runtime
// folder is the home unless the test names one.
std::pair<QString, int> startWith(const QStringList& documents, const QString& runtime = {})
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? home.path() : runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZEPH_CLICK_THEN_QUIT), documents);
    EXPECT_TRUE(program.waitForStarted());
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    QString seen = QString::fromUtf8(program.readAllStandardOutput());
    seen.remove("message: " + SparkleModule::StrSparkleInitError + "\n");
    return {seen, program.exitCode()};
}

struct Documents : UntitledNotebook {
    QTemporaryDir runtime;
    DocumentHandOver running{runtime.path()};

    void SetUp() override
    {
        UntitledNotebook::SetUp();
        ASSERT_EQ(running.Begin({}), DocumentHandOver::Start::First);
    }

    // A later start of the program, on another thread, handing its paths over.
    bool LaterStart(const QStringList& paths)
    {
        auto done = std::async(std::launch::async, [&] { return DocumentHandOver(runtime.path()).Begin(paths); });
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return done.get() == DocumentHandOver::Start::HandedOver;
    }
};

} // namespace

TEST_F(Documents, CommandLineNotebookOpensAfterStartUpAndRefIsIgnored)
{
    const QString bef = homePath("Given.bef");
    const QString ref = homePath("Older.ref");
    writeNotebook(bef, {"Given"});
    writeBytes(ref, sharedFixture("foreign-older.ref"));
    running.Enqueue({bef, ref});
    ReceiveHandedDocuments(running);
    ASSERT_TRUE(QTest::qWaitFor([&] { return running.Pending().isEmpty(); }));
    EXPECT_EQ(mw().CurrentFileAbsolutePath, bef);
    EXPECT_EQ(mw().STFileName->text(), "Given");
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST_F(Documents, MissingNotebookLeavesTheList)
{
    const QString gone = homePath("Recipes.bef");
    writeNotebook(gone, {"R"});
    const QString kept = homePath("Kept.bef");
    writeNotebook(kept, {"K"});
    mw().ReadBinData(item(gone));
    mw().ReadBinData(item(kept));
    ASSERT_EQ(notebookRows(), (QStringList{kept, gone}));
    QFile::remove(gone);
    ModMenuRecents::IndexDefaultRecent = 0;

    testModal().AnswerMsgBox();
    app().ReadThisFile(item(gone));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "File not found (Recipes.bef).");
    EXPECT_EQ(messages()[0].style, 0);
    EXPECT_EQ(messages()[0].title, "");
    EXPECT_EQ(notebookRows(), QStringList{kept});
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, kept);

    // No file reference: nothing opens.
    testModal().ClearPrompts();
    app().ReadThisFile(std::nullopt);
    EXPECT_TRUE(testModal().Prompts().isEmpty());
    EXPECT_EQ(mw().CurrentFileAbsolutePath, kept);
}

TEST_F(Documents, SecondStartHandsItsNotebookToTheRunningProgramAndEndsWithZero)
{
    const QString path = homePath("Handed.bef");
    writeNotebook(path, {"Handed"});
    ReceiveHandedDocuments(running);

    QProcess later;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    later.setProcessEnvironment(env);
    later.start(QStringLiteral(ZEPH_PROGRAM), {path});
    ASSERT_TRUE(later.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return mw().CurrentFileAbsolutePath == path; }));
    EXPECT_EQ(mw().SubjectTitle->Text(), "Handed");
}

// A notebook handed over while a private notebook is read, its password dialog open or just
// closed by Return, is read after that notebook.
TEST_F(Documents, NotebookHandedOverWhileThePasswordDialogIsOpenIsReadAfterIt)
{
    const QString handed = homePath("Handed.bef");
    writeNotebook(handed, {"Handed"});
    ReceiveHandedDocuments(running);
    for (const bool dialogOpen : {true, false}) {
        SCOPED_TRACE(dialogOpen ? "dialog open" : "dialog closed");
        // A notebook of its own each time: a password once given is not asked again.
        const QString priv = homePath(dialogOpen ? "Private.bef" : "Private2.bef");
        writeNotebook(priv, {"Secret"}, "alpha");
        bool pendingDuringTheRead = false;
        testModal().OnShowModal("PswDlg", [&](QWidget* w) {
            auto& d = *static_cast<PswDlg*>(w);
            if (dialogOpen) {
                EXPECT_TRUE(LaterStart({handed}));
                QTest::qWait(300);
            }
            QTest::keyClicks(d.EFPswA, "alpha");
            QTest::keyClick(d.EFPswA, Qt::Key_Return);
            if (!dialogOpen) {
                EXPECT_FALSE(d.isVisible());
                EXPECT_TRUE(LaterStart({handed}));
            }
            pendingDuringTheRead = running.Pending() == QStringList{handed};
        });
        app().ReadThisFile(item(priv));
        EXPECT_TRUE(pendingDuringTheRead);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, priv);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mw().CurrentFileAbsolutePath == handed; }));
        EXPECT_EQ(mw().SubjectTitle->Text(), "Handed");
    }
}

// A notebook handed over while dropped notebooks are read waits for the drop to end: the merge
// the user agreed to goes into the notebook the question named, and the handed one is only read.
TEST_F(Documents, NotebookHandedOverDuringADropIsReadAfterTheDrop)
{
    const QString open = homePath("Open.bef");
    const QString dropped = homePath("Dropped.bef");
    const QString handed = homePath("Handed.bef");
    writeNotebook(open, {"a", "b"});
    writeNotebook(dropped, {"d"});
    writeNotebook(handed, {"Handed"});
    ReceiveHandedDocuments(running);
    app().ReadThisFile(item(open));
    ASSERT_EQ(mw().CurrentFileAbsolutePath, open);

    testModal().AnswerMsgBox(Modal::Yes, [&] { EXPECT_TRUE(LaterStart({handed})); });
    ASSERT_TRUE(dropFiles(mw(), {dropped}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return testModal().AllAnswered() && running.Pending().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mw().CurrentFileAbsolutePath == handed; }));

    EXPECT_EQ(subjectsInFile(open), QStringList({"a", "b", "d"}));
    EXPECT_EQ(subjectsInFile(handed), QStringList{"Handed"});
    EXPECT_EQ(mw().MyRecord.size(), 1);
    EXPECT_FALSE(TamsaNotes::Merge);
}

// A symlink loop under a notebook's name is a file that is not there, whichever road reaches it;
// the open notebook stays.
TEST_F(Documents, ASymlinkLoopIsNotFoundOnEveryRoad)
{
    const QString open = homePath("Open.bef");
    const QString loop = homePath("Loop.bef");
    const QString other = homePath("Other.bef");
    writeNotebook(open, {"a"}); // one record: a drop loads without a question
    ReceiveHandedDocuments(running);
    const auto recentEntry = [] {
        for (QAction* e : app().MenuBar()->Item("MenuRecent")->menu()->actions())
            if (e->text() == "Loop")
                return e;
        return static_cast<QAction*>(nullptr);
    };
    struct Road {
        const char* name;
        std::function<void()> take;
        QString message;
        bool openDialog = false; // the file is chosen in the Open dialog
    };
    const Road roads[] = {
        {"drop", [&] { ASSERT_TRUE(dropFiles(mw(), {loop})); }, "Loop.bef: File not found"},
        {"Open", [] { chooseItem("MenuOpen"); }, "Loop.bef: File not found", true},
        {"Open Recent",
         [&] {
             QAction* entry = recentEntry();
             ASSERT_TRUE(entry);
             entry->trigger();
         },
         "File not found (Loop.bef)."},
        {"hand-over", [&] { EXPECT_TRUE(LaterStart({loop})); }, "File not found (Loop.bef)."},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // Read once, so that the notebook list holds it, then a link to a link back to it.
        QFile::remove(loop);
        QFile::remove(other);
        writeNotebook(loop, {"Loop"});
        app().ReadThisFile(item(loop));
        app().ReadThisFile(item(open));
        ASSERT_TRUE(QFile::remove(loop));
        ASSERT_TRUE(QFile::link(other, loop));
        ASSERT_TRUE(QFile::link(loop, other));

        testModal().ClearPrompts();
        if (r.openDialog)
            testModal().AnswerOpenFile(loop);
        testModal().AnswerMsgBox();
        r.take();
        ASSERT_TRUE(QTest::qWaitFor([] { return testModal().AllAnswered(); }));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text.toStdString(), r.message.toStdString());
        EXPECT_EQ(mw().CurrentFileAbsolutePath, open);
        EXPECT_EQ(mw().SubjectTitle->Text(), "a");
    }
}

TEST_F(Documents, StopInThePasswordDialogQuitsWithZero)
{
    const QString priv = homePath("Private.bef");
    writeNotebook(priv, {"Secret"}, "alpha");
    testModal().OnShowModal("PswDlg", [](QWidget* w) { static_cast<PswDlg*>(w)->BBStop->click(); });
    QTimer::singleShot(0, [&] { app().ReadThisFile(item(priv)); });
    EXPECT_EQ(App::exec(), 0);
    EXPECT_TRUE(TamsaNotes::ImmediatStop);
    EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
}

TEST_F(Documents, QuitWithSave)
{
    struct Case {
        const char* name;
        QString path;                        // the open notebook's file, empty when untitled
        std::optional<QString> saveAsAnswer; // scripted when untitled
        bool quits;
    };
    const Case cases[] = {
        {"saved", homePath("Quit.bef"), std::nullopt, true},
        {"Save As cancelled", QString(), std::nullopt, false},
        {"write failed", homePath("no/folder/Quit.bef"), std::nullopt, false},
    };
    for (const Case& c : cases) {
        app().SomeThingHasChanged = false;
        mw().DoInitDataSet(false);
        mw().CurrentFileAbsolutePath = c.path;
        app().SomeThingHasChanged = true;
        app().Quitter = false;
        testModal().ClearPrompts();
        testModal().AnswerDialog(Modal::DialogButton::Action);
        if (c.path.isEmpty())
            testModal().AnswerSaveFile(c.saveAsAnswer);
        else if (!c.quits)
            testModal().AnswerMsgBox(); // the reason the write failed
        if (c.quits) {
            QTimer::singleShot(0, [] { app().DoClose(); });
            EXPECT_EQ(App::exec(), 0) << c.name;
            EXPECT_EQ(subjectsInFile(c.path), QStringList{""}) << c.name;
        } else {
            EXPECT_TRUE(app().DoClose()) << c.name;
            EXPECT_TRUE(app().SomeThingHasChanged) << c.name;
        }
        EXPECT_EQ(app().Quitter, c.quits) << c.name;
        testModal().VerifyAllAnswered();
    }
}

TEST_F(Documents, QuitAfterTheClickSoundEndsWithZero)
{
    // A notebook with a note, which opens locked.
    const QString path = homePath("Locked.bef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEPH_TEST_DATA_DIR "/one-record.bef"), path));
    const auto [seen, code] = startWith({path});
    EXPECT_EQ(seen, "message: Your data are locked.\n");
    EXPECT_EQ(code, 0);
}

// A first start handed only documents it cannot read says so, then goes on as a start without
// documents: the first-run window.
TEST_F(Documents, AStartThatReadsNoDocumentShowsTheFirstRunWindow)
{
    struct Case {
        const char* name;
        const char* kind; // folder, fifo, device; missing; a regular file
        QString message;
    };
    const Case cases[] = {
        {"Folder.bef", "folder", "Folder.bef: This notebook is damaged or incomplete."},
        {"Fifo.bef", "fifo", "Fifo.bef: This notebook is damaged or incomplete."},
        {"Device.bef", "device", "Device.bef: This notebook is damaged or incomplete."},
        {"Gone.bef", "missing", "File not found (Gone.bef)."},
        {"Older.ref", "file", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(c.name);
        if (QByteArray(c.kind) == "file")
            writeBytes(path, sharedFixture("foreign-older.ref"));
        else if (QByteArray(c.kind) != "missing")
            makeNoFile(c.kind, path);
        const auto [seen, code] = startWith({path});
        EXPECT_EQ(seen, (c.message.isEmpty() ? QString() : "message: " + c.message + "\n") + "window: WInformations\n");
        EXPECT_EQ(code, 0);
    }
}

// A runtime folder that takes no new file holds no lock of another program: the start runs on
// its own, and the next start too.
TEST(StartAlone, ARuntimeFolderThatTakesNoLockFileStillStarts)
{
    const QString path = homePath("Locked.bef");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEPH_TEST_DATA_DIR "/one-record.bef"), path));
    for (const NoNewFileDisk& c : kNoNewFileDisks) {
        SCOPED_TRACE(c.name);
        SmallDisk runtime(1 << 20, {}, c.options, c.flags);
        if (!runtime.Mounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            const auto [seen, code] = startWith({path}, runtime.Path());
            EXPECT_EQ(seen, "message: Your data are locked.\n");
            EXPECT_EQ(code, 0);
        }
        EXPECT_TRUE(runtime.Files().isEmpty());
    }
}

// One hand-over raises at most one message: the paths that are no file and those that are no
// notebook are named together, and each notebook file is read, the last staying open.
TEST_F(Documents, OneHandOverRaisesOneMessage)
{
    const QString open = homePath("Open.bef");
    const QString handed = homePath("Handed.bef");
    const QString first = homePath("First.bef");
    writeNotebook(open, {"Open"});
    writeNotebook(handed, {"Handed"});
    writeNotebook(first, {"First"});
    const QString fifo = homePath("fifo.bef");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QStringList missing;
    for (int i = 0; i < 10000; ++i)
        missing << homePath(QStringLiteral("gone%1.bef").arg(i));
    ReceiveHandedDocuments(running);

    struct Case {
        const char* name;
        QStringList paths;
        QString message;
        QString openAfter;
    };
    QStringList shownNames;
    for (int i = 0; i < DocumentHandOver::kMaxPaths - 1; ++i)
        shownNames << QStringLiteral("gone%1.bef").arg(i);
    const Case cases[] = {
        {"a fifo and 10,000 missing", QStringList{fifo} + missing,
         "File not found (" + shownNames.join(", ") + ").\nfifo.bef: This notebook is damaged or incomplete.", open},
        {"missing around two notebooks", {first, missing[0], handed, missing[1]},
         "File not found (gone0.bef, gone1.bef).", handed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mw().ReadBinData(item(open));
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        EXPECT_TRUE(LaterStart(c.paths));
        ASSERT_TRUE(QTest::qWaitFor([&] { return running.Pending().isEmpty() && testModal().AllAnswered(); }));
        QTest::qWait(100);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text.toStdString(), c.message.toStdString());
        EXPECT_EQ(mw().CurrentFileAbsolutePath, c.openAfter);
        for (const QString& read : {first, handed})
            EXPECT_EQ(notebookRows().contains(read), c.paths.contains(read)) << read.toStdString();
    }
}

namespace {
// What the user was shown, in order: each message and each window shown modally.
QStringList shown()
{
    QStringList out;
    for (const ScriptedModal::Prompt& p : testModal().Prompts())
        out << (p.kind == ScriptedModal::Kind::MsgBox ? "message: " : "window: ") + p.text;
    return out;
}
} // namespace

// The notebooks of one hand-over are read in turn, on both roads: each is listed and entered in
// the collection, a private one asks its password in its turn, and the last read stays open. A
// password cancelled goes on with the next; the open notebook's changes are offered for saving
// before each read that would replace them, and Cancel there reads none.
TEST_F(Documents, EachNotebookHandedOverIsReadInTurn)
{
    const QString open = homePath("Open.bef");
    const QString priv = homePath("Private.bef");
    const QString plain = homePath("Plain.bef");
    writeNotebook(open, {"Open"});
    writeNotebook(priv, {"Secret"}, "alpha");
    writeNotebook(plain, {"Plain"});
    const QString save = "message: " + TamsaBasic::LastWarningBeforeLiving;
    struct Case {
        const char* name;
        bool changed; // the open notebook has unsaved changes
        std::function<void()> answers;
        QStringList shown;
        QStringList read; // listed and in the collection afterwards, the last one open
    };
    const Case cases[] = {
        {"password typed", false, [] { typePassword("alpha"); }, {"window: PswDlg"}, {priv, plain}},
        {"password cancelled", false, [] { cancelPassword(); }, {"window: PswDlg"}, {plain}},
        {"changes kept, password cancelled", true,
         [] {
             testModal().AnswerMsgBox(TamsaBasic::NoPressed);
             cancelPassword();
             testModal().AnswerMsgBox(TamsaBasic::NoPressed);
         },
         {save, "window: PswDlg", save}, {plain}},
        {"Cancel at the save question", true, [] { testModal().AnswerMsgBox(TamsaBasic::CancelPressed); }, {save}, {}},
    };
    for (const bool laterStart : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(laterStart ? "later start, " : "command line, ") + c.name);
            mw().LBNotebook->clear();
            TamsaNotes::ACollection.clear();
            TamsaNotes::CollectionsNumber = 0;
            app().SomeThingHasChanged = false;
            app().ReadThisFile(item(open));
            ASSERT_EQ(mw().CurrentFileAbsolutePath, open);
            app().SomeThingHasChanged = c.changed;
            testModal().ClearPrompts();
            c.answers();
            if (laterStart) {
                ReceiveHandedDocuments(running);
                EXPECT_TRUE(LaterStart({priv, plain}));
            } else {
                running.Enqueue({priv, plain});
                ReceiveHandedDocuments(running);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return running.Pending().isEmpty() && testModal().AllAnswered(); }));
            EXPECT_EQ(shown().join('\n').toStdString(), c.shown.join('\n').toStdString());
            EXPECT_EQ(mw().CurrentFileAbsolutePath, c.read.isEmpty() ? open : c.read.last());
            EXPECT_EQ(app().SomeThingHasChanged, c.read.isEmpty() && c.changed);
            const QStringList& inCollection = TamsaNotes::CurrentCollection().filePath;
            for (const QString& p : {priv, plain}) {
                EXPECT_EQ(notebookRows().contains(p), c.read.contains(p)) << p.toStdString();
                EXPECT_EQ(inCollection.contains(p), c.read.contains(p)) << p.toStdString();
            }
        }
    }
}

// Stop at the password of a handed notebook quits: the notebooks after it are not read.
TEST_F(Documents, StopAtAHandedNotebooksPasswordQuitsBeforeTheNext)
{
    const QString priv = homePath("Private.bef");
    const QString plain = homePath("Plain.bef");
    writeNotebook(priv, {"Secret"}, "alpha");
    writeNotebook(plain, {"Plain"});
    testModal().OnShowModal("PswDlg", [](QWidget* w) { static_cast<PswDlg*>(w)->BBStop->click(); });
    running.Enqueue({priv, plain});
    QTimer::singleShot(0, [&] {
        // The program is free: the notebooks are read at once, here.
        ReceiveHandedDocuments(running);
        if (!TamsaNotes::ImmediatStop)
            QCoreApplication::exit(1);
    });
    EXPECT_EQ(App::exec(), 0);
    EXPECT_TRUE(TamsaNotes::ImmediatStop);
    EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
    EXPECT_TRUE(notebookRows().isEmpty());
}

// A later start brings the window back from minimised, raised and active, with notebooks or
// without; twice in a row.
TEST_F(Documents, ALaterStartBringsTheWindowBack)
{
    const QString path = homePath("Handed.bef");
    writeNotebook(path, {"Handed"});
    ReceiveHandedDocuments(running);
    QWidget other;
    other.resize(200, 100);
    const QStringList starts[] = {{}, {path}, {}, {path}};
    for (const QStringList& paths : starts) {
        SCOPED_TRACE(paths.join(' ').toStdString());
        other.show();
        other.activateWindow();
        mw().showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return mw().isMinimized() && QApplication::activeWindow() == &other; }));
        EXPECT_TRUE(LaterStart(paths));
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &mw(); }));
        EXPECT_FALSE(mw().isMinimized());
        EXPECT_TRUE(mw().isVisible());
        ASSERT_TRUE(QTest::qWaitFor([&] { return running.Pending().isEmpty(); }));
        if (!paths.isEmpty())
            EXPECT_EQ(mw().CurrentFileAbsolutePath, path);
    }
}
