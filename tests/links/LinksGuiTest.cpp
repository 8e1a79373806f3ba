#include "editor/RecordAreaFixture.h"
#include "links/CommonPaths.h"
#include "platform/Keyboard.h"
#include "texts/TamsaNotesTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        EXPECT_EQ(MW::CheckUrl(u), c.ok) << c.in;
        EXPECT_EQ(u, QString::fromUtf8(c.out)) << c.in;
    }
}

namespace {

class Links : public RecordArea {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("plans.pdf");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ShowDoc("typed by hand", "/old/path.pdf");
    }
    void TearDown() override { Keyboard::OverrideShiftKey(std::nullopt); }

    void ShowDoc(const QString& title, const QString& path)
    {
        Show({"n"}, {{"first", ""}, {title, path}}, {{"", "URL"}}, {{"", "Password"}});
    }

    QTemporaryDir dir;
    QString file;
};

} // namespace

TEST_F(Links, LocateWithShiftChoosesAFolder)
{
    MW& m = mw();
    Keyboard::OverrideShiftKey(true);
    testModal().AnswerFolder(dir.path());
    m.nBBIDoc[1]->click();
    ASSERT_EQ(testModal().PromptsOf(ScriptedModal::Kind::Folder).size(), 1);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::OpenFile).isEmpty());
    const QString folder = QDir(dir.path()).absolutePath() + "/";
    EXPECT_EQ(m.nStrPath[1]->text(), folder);
    EXPECT_EQ(m.nEFDoc[1]->Text(), QDir(dir.path()).dirName());
    EXPECT_EQ(Shown().DocsPath[1].StrOriginal(), folder);
    EXPECT_EQ(Shown().Docs[1].StrOriginal(), QDir(dir.path()).dirName());
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_FALSE(m.NoteHasChanged);
    // Shown again: a title without this computer's name is read-only.
    EXPECT_TRUE(m.nEFDoc[1]->isReadOnly());
}

TEST_F(Links, LocateWithoutShiftChoosesAnyFile)
{
    MW& m = mw();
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
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        Keyboard::OverrideShiftKey(shift);
        m.NoteHasChanged = false;
        app().SomeThingHasChanged = false;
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
    m.LocateDrag(1, std::nullopt);
    m.LocateDrag(1, FolderItem::FromPath(dir.filePath("missing.pdf")));
    EXPECT_EQ(m.nEFDoc[1]->Text(), "typed by hand");
    EXPECT_FALSE(app().SomeThingHasChanged);

    m.LocateDrag(1, FolderItem::FromPath(file));
    const QString title = "plans.pdf (Defined from " + TamsaNotes::ComputerName + ")";
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {title, file}}));
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_FALSE(m.nEFDoc[1]->isReadOnly());
}

TEST_F(Links, OpeningADocument)
{
    MW& m = mw();
    CommonPathsModule::CommonPaths.clear();
    TCommonPaths docs;
    docs.SetInternalNameAndPath("Docs", QDir(dir.path()).absolutePath() + "/");
    CommonPathsModule::CommonPaths.append(docs);
    enum Answer { None, No, Yes };
    struct Case {
        QString path;
        bool launchSucceeds;
        Answer relocate;
        QString opened;    // empty: nothing opened
        QStringList boxes; // message texts in order
        QString titleAfter;
    };
    const QString missing = dir.filePath("gone.pdf");
    const Case cases[] = {
        {file, true, None, file, {}, "typed by hand"},
        {"@Docs@plans.pdf", true, None, file, {}, "typed by hand"},
        {"@Docs@/plans.pdf", true, None, file, {}, "typed by hand"},
        {"@Elsewhere@plans.pdf", true, None, "",
         {"Sorry, but he path @Elsewhere@plans.pdf has not be defined by the same OS than the one in use."},
         "typed by hand"},
        {"relative/plans.pdf", true, None, "", {"File not found (relative/plans.pdf)."}, "typed by hand"},
        {file, false, None, file, {"The path was defined from a different computer !"}, "typed by hand"},
        {missing, true, No, "",
         {"The file location has changed or the path is invalid !", "Do you wish to relocate this file ?"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ShowDoc("typed by hand", c.path);
        testLauncher().Succeeds = c.launchSucceeds;
        for (int k = 0; k < c.boxes.size(); ++k)
            testModal().AnswerMsgBox(k == 1 && c.relocate == No ? Modal::No : Modal::Ok);
        m.nBBLDoc[1]->click();
        testModal().VerifyAllAnswered();
        QStringList texts;
        for (const auto& p : testModal().Prompts())
            texts << p.text;
        EXPECT_EQ(texts, c.boxes);
        if (c.opened.isEmpty()) {
            EXPECT_TRUE(testLauncher().Calls.isEmpty());
        } else {
            ASSERT_EQ(testLauncher().Calls.size(), 1);
            EXPECT_EQ(testLauncher().Calls[0].target, c.opened);
        }
        EXPECT_EQ(m.nEFDoc[1]->Text(), c.titleAfter);
        testLauncher().Succeeds = true;
    }
}

TEST_F(Links, AMissingDocumentCanBeRelocated)
{
    MW& m = mw();
    ShowDoc("old", dir.filePath("gone.pdf"));
    Keyboard::OverrideShiftKey(false);
    testModal().AnswerMsgBox();
    testModal().AnswerMsgBox(Modal::Yes);
    testModal().AnswerOpenFile(file);
    m.nBBLDoc[1]->click();
    testModal().VerifyAllAnswered();
    EXPECT_EQ(Cells(Shown().Docs, Shown().DocsPath), Pairs({{"first", ""}, {"plans.pdf", file}}));
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
}

// Every file on a vfat, NTFS or SMB mount carries the execute bit: only real programs run.
TEST_F(Links, OnlyProgramsRunWhateverTheExecuteBit)
{
    MW& m = mw();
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
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (c.executable)
            p |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        ASSERT_TRUE(f.setPermissions(p));
        ShowDoc("doc", path);
        testLauncher().Calls.clear();
        m.nBBLDoc[1]->click();
        ASSERT_EQ(testLauncher().Calls.size(), 1);
        EXPECT_EQ(testLauncher().Calls[0].what, c.opened);
        EXPECT_EQ(testLauncher().Calls[0].target, path);
    }
}
