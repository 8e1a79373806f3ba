/*
 * Tests for the document and address rows of a shown record: how typed addresses are normalised,
 * how a row is pointed at a file or folder, and how opening a row, an address or the help reports
 * its outcome. Most tests use the RecordArea fixture and follow one pattern: queue answers on the
 * scripted modal, click a button of the main window MW, then check the prompts shown, the launcher
 * calls, the row's labels, the shown record and the change flags. `testModal()` and
 * `testLauncher()` keep state across the steps of a test, so answers must be queued before the
 * click that consumes them. The last test starts the program as a separate process, with its own
 * `xdg-open` script first on the PATH.
 */
#include "editor/RecordAreaFixture.h"
#include "app/AboutDlg.h"
#include "app/TamsaBasic.h"
#include "app/Res.h"
#include "links/CommonPaths.h"
#include "links/WAskForCommonPath.h"
#include "prefs/PrefsTestSupport.h"
#include "platform/Bundle.h"
#include "platform/Keyboard.h"
#include "platform/Launcher.h"
#include "records/NotebookTestSupport.h"
#include "support/FakeOpener.h"
#include "support/ScriptedModal.h"
#include "texts/TamsaNotesTexts.h"
#include "texts/UpdateTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <signal.h>

TEST(CheckUrl, NormalisesWebAndMailAddresses)
{
    struct Case {
        const char* in;
        const char* out;
        bool ok;
    };
    const Case cases[] = {
        {"example.org", "http://example.org", true},
        {"https://example.org", "https://example.org", true},
        {"HTTPS://example.org", "HTTPS://example.org", true},
        {"ftp://files.example.org", "ftp://files.example.org", true},
        {"news:comp.lang", "http://news:comp.lang", true},   // no other scheme is known
        {"file:///etc/hosts", "http://file:///etc/hosts", true},
        {"jo@example.org", "mailto:jo@example.org", true},
        {"mailto:jo@example.org", "mailto:jo@example.org", true},
        {"http://jo@example.org", "http://jo@example.org", false}, // a user part makes it mail
        {"ftp://jo:pw@example.org", "ftp://jo:pw@example.org", false},
        {"@example.org", "http://@example.org", true},       // "@" first: a web address
        {"jo@:x", "jo@:x", false},
        {":jo@x", "mailto::jo@x", true},                     // ":" first does not count
        {"", "http://", true},
    };
    for (const Case& c : cases) {
        QString u = QString::fromUtf8(c.in);
        // Streaming `c.in` labels a failure with the case that produced it.
        EXPECT_EQ(MW::CheckUrl(u), c.ok) << c.in;
        EXPECT_EQ(u, QString::fromUtf8(c.out)) << c.in;
    }
}

namespace {

// Each test starts with an empty plans.pdf in a fresh temporary folder and a record whose row 1
// reads "typed by hand" → "/old/path.pdf". The row under test is always index 1 of nBBIDoc, nEFDoc
// and nStrPath. Row 0 stays "first" with an empty path.
class Links : public RecordArea {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("plans.pdf");
        QFile f(file);
        // Opening for writing creates the empty file, and the QFile closes it when it leaves
        // scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ShowDoc("typed by hand", "/old/path.pdf");
    }
    // Clearing the override keeps a forced Shift state from reaching the next test.
    void TearDown() override { Keyboard::OverrideShiftKey(std::nullopt); }

    void ShowDoc(const QString& title, const QString& path)
    {
        // The arguments after {"n"} are the document rows as title/path pairs, then the address
        // rows and the password rows.
        Show({"n"}, {{"first", ""}, {title, path}}, {{"", "URL"}}, {{"", "Password"}});
    }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(Links, LocateWithShiftChoosesAFolder)
{
    MW& m = mw();
    // With Shift held, the locate button asks for a folder and no file dialog appears.
    Keyboard::OverrideShiftKey(true);
    testModal().AnswerFolder(dir.path());
    m.nBBIDoc[1]->click();
    ASSERT_EQ(testModal().PromptsOf(ScriptedModal::Kind::Folder).size(), 1);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).isEmpty());
    // The expected path is absolute with a "/" added. For example, "/tmp/abc" is stored as
    // "/tmp/abc/" and the title becomes "abc".
    const QString folder = QDir(dir.path()).absolutePath() + "/";
    EXPECT_EQ(m.nStrPath[1]->text(), folder);
    EXPECT_EQ(m.nEFDoc[1]->Text(), QDir(dir.path()).dirName());
    EXPECT_EQ(Shown().DocsPath[1].StrOriginal(), folder);
    EXPECT_EQ(Shown().Docs[1].StrOriginal(), QDir(dir.path()).dirName());
    // The notebook is marked changed but the note is not.
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_FALSE(m.NoteHasChanged);
    // Shown again: a title without this computer's name is read-only.
    EXPECT_TRUE(m.nEFDoc[1]->isReadOnly());
}

TEST_F(Links, LocateWithoutShiftChoosesAnyFile)
{
    MW& m = mw();
    // Without Shift the file dialog has an empty filter, so any file can be chosen. The title
    // becomes the file's name.
    Keyboard::OverrideShiftKey(false);
    testModal().AnswerOpenFile(file);
    m.nBBIDoc[1]->click();
    EXPECT_EQ(testModal().LastFilter, "");
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {"plans.pdf", file}}));
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST_F(Links, CancellingALocateChangesNothing)
{
    MW& m = mw();
    // Both locate modes are run, and the flags are reset on each pass so the second pass cannot
    // inherit a change from the first.
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        Keyboard::OverrideShiftKey(shift);
        m.NoteHasChanged = false;
        app().SomeThingHasChanged = false;
        // A nullopt answer stands for a cancelled dialog.
        shift ? testModal().AnswerFolder(std::nullopt) : testModal().AnswerOpenFile(std::nullopt);
        m.nBBIDoc[1]->click();
        EXPECT_EQ(m.nEFDoc[1]->Text(), "typed by hand");
        EXPECT_EQ(m.nStrPath[1]->text(), "/old/path.pdf");
        EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {"typed by hand", "/old/path.pdf"}}));
        EXPECT_FALSE(m.NoteHasChanged);
        EXPECT_FALSE(app().SomeThingHasChanged);
    }
}

TEST_F(Links, DragPointsTheRowAtAnExistingItemNamingThisComputer)
{
    MW& m = mw();
    // A null item and an item whose file does not exist both leave the row and the change flag as
    // they were.
    m.LocateDrag(1, std::nullopt);
    m.LocateDrag(1, FolderItem::FromPath(dir.filePath("missing.pdf")));
    EXPECT_EQ(m.nEFDoc[1]->Text(), "typed by hand");
    EXPECT_FALSE(app().SomeThingHasChanged);

    m.LocateDrag(1, FolderItem::FromPath(file));
    // Only an existing item rewrites the row: its name is followed by " (Defined from <this
    // computer's name>)". Unlike the Shift-folder case, this title stays editable.
    const QString title = "plans.pdf (Defined from " + TamsaNotes::ComputerName + ")";
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {title, file}}));
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_FALSE(m.nEFDoc[1]->isReadOnly());
}

TEST_F(Links, OpeningADocument)
{
    MW& m = mw();
    // After this, only "@Docs@" is a defined common path. "@Elsewhere@" and "@Other@" start
    // undefined.
    CommonPathsModule::CommonPaths.clear();
    const QString folder = QDir(dir.path()).absolutePath() + "/";
    TCommonPaths docs;
    docs.SetInternalNameAndPath("Docs", folder);
    CommonPathsModule::CommonPaths.append(docs);
    // Files whose names hold "@" pairs; a token only counts at the start of a path.
    const QString atSigns = dir.filePath("a@b/c@d.txt");
    const QString tokenInside = dir.filePath("x@Docs@y.txt");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("a@b")));
    for (const QString& f : {atSigns, tokenInside})
        ASSERT_TRUE(QFile(f).open(QIODevice::WriteOnly));
    // The preferences are written once here so that the byte snapshot taken in each case can show
    // the file was left alone.
    ASSERT_TRUE(app().WritePreferences());

    enum Answer { None, No, Yes };
    // How the question for an undefined common path is answered.
    enum Question { NoQuestion, CancelIt, CloseIt, DefineIt };
    struct Case {
        QString path;
        bool launchSucceeds;
        Answer relocate;
        QString opened;    // empty: nothing opened
        QStringList boxes; // style, title and text of each message, in order
        QString titleAfter;
        Question question = NoQuestion;
        QString pathAfter; // the row's path label afterwards; empty: as it was
    };
    const QString missing = dir.filePath("gone.pdf");
    // Each message is checked as "style title: text", so 48 here is the style number shown with
    // the warning.
    const QString undefined = "48 Warning !: Sorry, but he path @Elsewhere@plans.pdf has not be defined by the same OS "
                              "than the one in use.";
    const Case cases[] = {
        {file, true, None, file, {}, "typed by hand"},
        {"@Docs@plans.pdf", true, None, file, {}, "typed by hand", NoQuestion, file},
        {"@Docs@/plans.pdf", true, None, file, {}, "typed by hand", NoQuestion, file},
        {"@Elsewhere@plans.pdf", true, None, "", {undefined}, "typed by hand", CancelIt},
        {"@Elsewhere@plans.pdf", true, None, "", {undefined}, "typed by hand", CloseIt},
        {"relative/plans.pdf", true, None, "", {"64 Read error.: File not found (relative/plans.pdf)."}, "typed by hand"},
        {"@@plans.pdf", true, None, "", {"64 Read error.: File not found (@@plans.pdf)."}, "typed by hand"},
        {file, false, None, file, {"48 Warning !: " + file + " cannot be opened: the desktop's opener xdg-open found no "
                                   "program for it."}, "typed by hand"},
        {missing, true, No, "",
         {"48 Read error.: The file location has changed or the path is invalid !",
          "52 : Do you wish to relocate this file ?"},
         "typed by hand"},
        {atSigns, true, None, atSigns, {}, "typed by hand"},
        {tokenInside, true, None, tokenInside, {}, "typed by hand"},
        {"@Elsewhere@plans.pdf", true, None, file, {}, "typed by hand", DefineIt, file},
        {"@Elsewhere@/plans.pdf", true, None, file, {}, "typed by hand", NoQuestion, file},
        {"@Other@plans.pdf", true, None, "",
         {"48 Warning !: Sorry, but he path @Other@plans.pdf has not be defined by the same OS than the one in use."},
         "typed by hand", CancelIt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ShowDoc("typed by hand", c.path);
        // These snapshots are taken per case, so every case except DefineIt is checked against the
        // state just before its own click.
        const QList<TCommonPaths> table = CommonPathsModule::CommonPaths;
        const QByteArray prefs = testsupport::readFile(app().PrefFile);
        testLauncher().Succeeds = c.launchSucceeds;
        // The dialog handler is registered before the click and runs when WAskForCommonPath is
        // shown modally. The name in its button text is the token read from the case's path.
        if (c.question != NoQuestion) {
            const QString name = CommonPathsModule::GetTheCommonPathName(c.path);
            testModal().OnShowModal("WAskForCommonPath", [&, name](QWidget* shown) {
                auto& w = *static_cast<WAskForCommonPath*>(shown);
                EXPECT_EQ(w.windowTitle(), "Choosing a common path");
                EXPECT_EQ(w.PBPathChoice->text(), "Click here to define the path of the folder " + name);
                EXPECT_EQ(w.LabelPath->text(), "?");
                EXPECT_FALSE(w.PBOk->isEnabled());
                if (c.question == CancelIt) {
                    w.PBCancel->click();
                } else if (c.question == CloseIt) {
                    w.close();
                } else {
                    // The folder answer is queued before PBPathChoice is clicked. OK becomes
                    // enabled only once a folder is shown in LabelPath, with its trailing "/".
                    testModal().AnswerFolder(dir.path());
                    w.PBPathChoice->click();
                    EXPECT_EQ(w.LabelPath->text(), folder);
                    EXPECT_TRUE(w.PBOk->isEnabled());
                    w.PBOk->click();
                }
                // Cancel, closing the window and OK each leave the dialog hidden.
                EXPECT_FALSE(w.isVisible());
            });
        }
        // One answer is queued per expected message: Ok for each, except the second in the
        // relocate case, which is the relocate question and gets No. If the count is wrong,
        // VerifyAllAnswered fails.
        for (int k = 0; k < c.boxes.size(); ++k)
            testModal().AnswerMsgBox(k == 1 && c.relocate == No ? Modal::No : Modal::Ok);
        m.nBBLDoc[1]->click();
        testModal().VerifyAllAnswered();
        QStringList boxes;
        for (const auto& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox))
            boxes << QString::number(p.style) + " " + p.title + ": " + p.text;
        EXPECT_EQ(boxes, c.boxes);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(testLauncher().Calls.isEmpty());
        } else {
            ASSERT_EQ(testLauncher().Calls.size(), 1);
            EXPECT_EQ(testLauncher().Calls[0].target, c.opened);
        }
        EXPECT_EQ(m.nEFDoc[1]->Text(), c.titleAfter);
        // An empty pathAfter means the path label must still show the path the case started with.
        EXPECT_EQ(m.nStrPath[1]->text(), c.pathAfter.isEmpty() ? c.path : c.pathAfter);
        if (c.question == DefineIt) {
            ASSERT_EQ(CommonPathsModule::CommonPaths.size(), table.size() + 1);
            const TCommonPaths& added = CommonPathsModule::CommonPaths.last();
            EXPECT_EQ(added.Name, "Elsewhere");
            EXPECT_EQ(added.InternalName, "@Elsewhere@");
            EXPECT_EQ(added.Path, folder);
            const QList<QByteArray> lines = testsupport::linesOf(testsupport::readFile(app().PrefFile));
            // After the "Parcours communs" line come a "1" line, then the name, internal name and
            // path of Docs, then those of Elsewhere.
            const qsizetype key = lines.indexOf("Parcours communs");
            EXPECT_EQ(lines.mid(key + 1, 7),
                      QList<QByteArray>({"1", "Docs", "@Docs@", folder.toUtf8(), "Elsewhere", "@Elsewhere@",
                                         folder.toUtf8()}));
            EXPECT_TRUE(app().SomeThingHasChanged);
            // Defining a path also switches the changed-notebook button to the touched icon.
            EXPECT_EQ(m.BBDocHasChanged->Icon(), Res::IconeTouchDataBase20x20());
        } else {
            EXPECT_EQ(CommonPathsModule::CommonPaths.size(), table.size());
            EXPECT_EQ(testsupport::readFile(app().PrefFile), prefs);
            EXPECT_FALSE(app().SomeThingHasChanged);
        }
        // Succeeds is restored so that a failing-launch case cannot affect the code that runs
        // after this loop.
        testLauncher().Succeeds = true;
    }
}

TEST_F(Links, AMissingDocumentCanBeRelocated)
{
    MW& m = mw();
    ShowDoc("old", dir.filePath("gone.pdf"));
    Keyboard::OverrideShiftKey(false);
    // The first message, the read error, gets the default answer. The relocate question gets Yes,
    // and then the file dialog returns plans.pdf.
    testModal().AnswerMsgBox();
    testModal().AnswerMsgBox(Modal::Yes);
    testModal().AnswerOpenFile(file);
    m.nBBLDoc[1]->click();
    testModal().VerifyAllAnswered();
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {"plans.pdf", file}}));
    // Relocating only rewrites the row: nothing is launched.
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
}

// Every file on a vfat, NTFS or SMB mount carries the execute bit: only real programs run.
TEST_F(Links, OnlyProgramsRunWhateverTheExecuteBit)
{
    MW& m = mw();
    // An executable file with a "#!" script or an ELF header is run as a program. An executable
    // PDF, an executable empty file and a script without the execute bit are each opened as a
    // file.
    struct Case {
        const char* name;
        QByteArray content;
        bool executable;
        const char* opened; // what the launcher was asked for
    };
    const Case cases[] = {
        {"report.pdf", QByteArray("%PDF-1.4\n%\xe2\xe3\n"), true, "file"},
        {"tool.sh", QByteArray("#!/bin/sh\nexit 0\n"), true, "program"},
        {"tool", QByteArray("\x7f" "ELF\x02\x01\x01", 7), true, "program"},
        {"script.sh", QByteArray("#!/bin/sh\nexit 0\n"), false, "file"},
        {"empty", QByteArray(), true, "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        // The permissions are set outright so that each case's execute bit is exactly the one in
        // the table.
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (c.executable)
            p |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        ASSERT_TRUE(f.setPermissions(p));
        ShowDoc("doc", path);
        // Calls is cleared per case so that index 0 holds this case's launch.
        testLauncher().Calls.clear();
        m.nBBLDoc[1]->click();
        ASSERT_EQ(testLauncher().Calls.size(), 1);
        EXPECT_EQ(testLauncher().Calls[0].what, c.opened);
        EXPECT_EQ(testLauncher().Calls[0].target, path);
    }
}

// Every road that opens something through the desktop's opener tells the user when nothing
// opened: at once without an opener on the PATH; when the opener ended in failure, once it
// ended, the window going on meanwhile. An opener that succeeds is given the target and
// nothing is said. The document, the row's title and path stay as they were.
TEST_F(Links, EveryOpeningSaysWhenNothingOpened)
{
    using testsupport::FakeOpener;
    MW& m = mw();
    // A help document in a Resources folder of the test's own.
    Bundle::SetResourcesFolderForTests(dir.path() + "/");
    const QString help = Bundle::ResourcesFolder() + TamsaBasic::HelpFileName;
    ASSERT_TRUE(QFile(help).open(QIODevice::WriteOnly));
    const QString noOpener = "Documents and addresses cannot be opened: the program xdg-open (package xdg-utils) is not "
                             "installed.";
    const auto cannot = [](const QString& target) {
        return target + " cannot be opened: the desktop's opener xdg-open found no program for it.";
    };
    // click builds a deferred action, so the table can name the widgets now while each click
    // happens inside the loop.
    const auto click = [](QWidget* w) {
        return [w] { QTest::mouseClick(w, Qt::LeftButton); };
    };
    struct Road {
        const char* name;
        std::function<void()> act;
        QString target;
        QStringList failing; // what the failing opener leads to, answered with Yes
    };
    // Row 1 is the file, row 2 is the folder, and the two address rows are a web address with a
    // space and a mail address.
    Show({"n"}, {{"first", ""}, {"typed by hand", file}, {"folder", dir.path() + "/"}},
         {{"example.org/a b", "Site"}, {"jo@example.org", "Mail"}}, {{"", "Password"}});
    AboutDlg& about = aboutDlg();
    // The web address reaches the opener percent-encoded ("a%20b"), but its failure message shows
    // the text as typed ("a b"). With a failing opener, F1 gives two messages. The first reports
    // the help file and offers to try the web; its Yes answer leads to opening the web copy, which
    // fails in turn.
    const Road roads[] = {
        {"document's eye button", click(m.nBBLDoc[1]), file, {cannot(file)}},
        {"folder's eye button", click(m.nBBLDoc[2]), dir.path(), {cannot(dir.path())}},
        {"web address button", click(m.nBBWUrl[0]), "http://example.org/a%20b", {cannot("http://example.org/a b")}},
        {"mail address button", click(m.nBBWUrl[1]), "mailto:jo@example.org", {cannot("mailto:jo@example.org")}},
        {"About's site", click(about.STURL), TamsaBasic::ZephoSiteURL, {cannot(TamsaBasic::ZephoSiteURL)}},
        {"About's mail", click(about.STmailName), TamsaBasic::ZephoSiteMail, {cannot(TamsaBasic::ZephoSiteMail)}},
        {"F1, then the web copy",
         [&m] {
             m.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
             QTest::keyClick(&m, Qt::Key_F1);
         },
         help,
         {cannot(help) + "\nTry to locate the file on the web.", cannot(TamsaBasic::URLHelpFileName)}},
    };
    struct Opener {
        const char* name;
        FakeOpener::Kind kind;
    };
    // Each of the three opener kinds is tried on every road.
    for (const Opener o : {Opener{"no opener", FakeOpener::Missing}, Opener{"a failing opener", FakeOpener::Fails},
                           Opener{"an opener that opens", FakeOpener::Opens}}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(o.name) + ", " + road.name);
            about.show();
            // The fake opener exists only for this road and is replaced on the next pass.
            FakeOpener opener(o.kind, 200);
            testModal().ClearPrompts();
            // A missing opener gives the single noOpener message, a failing one gives the road's
            // own messages, and one that opens gives none.
            const QStringList says = o.kind == FakeOpener::Missing ? QStringList{noOpener}
                                     : o.kind == FakeOpener::Fails ? road.failing
                                                                   : QStringList();
            for (qsizetype k = 0; k < says.size(); ++k)
                testModal().AnswerMsgBox(Modal::Yes);
            road.act();
            if (o.kind != FakeOpener::Missing) {
                // The window goes on while the opener runs; its answer comes after.
                EXPECT_TRUE(testModal().Prompts().isEmpty());
                ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Targets().isEmpty(); }));
                EXPECT_EQ(opener.Targets().first(), road.target);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return testModal().AllAnswered(); }));
            // After the queued answers are used up, the extra wait gives any unexpected late
            // message time to show. The wait is longest where none may appear at all.
            QTest::qWait(o.kind == FakeOpener::Opens ? 400 : 50);
            QStringList boxes;
            for (const auto& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox))
                boxes << p.text;
            EXPECT_EQ(boxes, says);
            // Whatever the opener does, row 1's title and path are unchanged.
            EXPECT_EQ(m.nEFDoc[1]->Text(), "typed by hand");
            EXPECT_EQ(m.nStrPath[1]->text(), file);
        }
    }
    about.hide();
}

// Where the desktop has no opening service, the opener lives as long as the viewer it started.
// Quitting meanwhile, with Ctrl+Q, is no failed opening: the program ends with 0 and says
// nothing, and the viewer lives on; the next start too.
TEST(QuitWhileOpening, EndsWithZeroAndLeavesTheViewer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString document = dir.filePath("plans.pdf");
    ASSERT_TRUE(QFile(document).open(QIODevice::WriteOnly));
    // The notebook holds one record, "Plans", whose single document row points at the empty
    // plans.pdf. It is written to Plans.bef for the program to open.
    NotebookData data;
    data.MyRecord.append(testsupport::record("Plans"));
    data.MyRecord[0].Docs.append(TCryptedString(QStringLiteral("plans")));
    data.MyRecord[0].DocsPath.append(TCryptedString(document));
    const QString notebook = dir.filePath("Plans.bef");
    QFile nb(notebook);
    ASSERT_TRUE(nb.open(QIODevice::WriteOnly));
    nb.write(testsupport::write(data, false));
    nb.close();

    // The stand-in opener starts a viewer, notes its process number, and waits on it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("bin"));
    const QString viewerPid = dir.filePath("viewer.pid");
    QFile opener(dir.filePath("bin/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nPATH=/usr/bin:/bin\nexec >/dev/null 2>&1\nsleep 600 </dev/null >/dev/null 2>&1 &\nviewer=$!\n"
                 "echo $viewer > '" + QFile::encodeName(viewerPid) + ".new'\nmv '" + QFile::encodeName(viewerPid)
                 + ".new' '" + QFile::encodeName(viewerPid) + "'\nwait $viewer\n");
    opener.close();
    ASSERT_TRUE(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // Alive, not merely a process that ended and waits to be reaped.
    const auto alive = [](pid_t pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        // The state letter is two characters after the last ')', since the command name in
        // parentheses may itself contain ')'. For example, in "1234 (sleep) S 1 …" the ')' is at
        // 11, so the state 'S' is at 13. With no ')', the index is 1 and the check fails.
        const qsizetype state = line.lastIndexOf(')') + 2;
        return state > 1 && state < line.size() && line[state] != 'Z';
    };

    // One home folder serves both starts, so the second start runs with whatever settings the
    // first one left.
    QTemporaryDir home;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        // The old pid file is removed so that the number read below belongs to this start.
        QFile::remove(viewerPid);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PATH", dir.filePath("bin") + ":" + env.value("PATH"));
        env.insert("ZEPH_OPENED_MARK", viewerPid);
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The program is started with the notebook's path as its only argument. The program itself
        // is named by the ZEPH_OPEN_THEN_QUIT build definition.
        program.start(QStringLiteral(ZEPH_OPEN_THEN_QUIT), {notebook});
        ASSERT_TRUE(program.waitForStarted());
        // The program is given up to a minute to end on its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 60000));
        QFile pidFile(viewerPid);
        ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
        // An empty or unreadable pid file parses to 0 and stops the test at the next check.
        const pid_t viewer = pid_t(pidFile.readAll().trimmed().toLongLong());
        ASSERT_GT(viewer, 0);
        // The viewer's liveness is read before it is sent SIGTERM, so the sleep is ended whether
        // or not the checks that follow pass.
        const bool viewerLives = alive(viewer);
        ::kill(viewer, SIGTERM);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        QString seen = QString::fromUtf8(program.readAllStandardOutput());
        // The StrSparkleInitError message line is dropped before checking the output. Any other
        // output fails the test.
        seen.remove("message: " + SparkleModule::StrSparkleInitError + "\n");
        EXPECT_EQ(seen, "");
        EXPECT_TRUE(viewerLives);
    }
}
