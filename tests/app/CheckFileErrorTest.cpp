/*
 * Tests how the app's CheckFileError turns a FolderItem's LastErrorCode into a warning box and a
 * return value. A helper, messageFor, puts a code on an item named Notes.bef, scripts one answer
 * when a box is expected, calls CheckFileError and returns the one box's text after checking its
 * style and title. The tests feed it fixed codes, codes that FolderItem::CodeFromErrno builds from
 * errno values for reads and writes, a full disk in three languages, and the codes that real
 * failed opens leave behind. The permission case runs in a forked child that gives up root before
 * it opens the file and passes the code back as its exit status.
 */
#include "app/App.h"
#include "app/TamsaBasic.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"
#include "platform/BinaryStream.h"
#include "support/ScriptedModal.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The message CheckFileError shows for a code, or "" when it shows none.
QString messageFor(qint32 code, bool* result = nullptr)
{
    auto f = FolderItem::FromPath("/tmp/Notes.bef");
    f->LastErrorCode = code;
    // Clearing first lets PromptsOf see only this call's boxes; a box is scripted only for a
    // non-zero code, so for code 0 the list stays empty and the helper returns an empty string.
    testModal().ClearPrompts();
    if (code != 0)
        testModal().AnswerMsgBox();
    const bool ok = app().CheckFileError(*f);
    if (result)
        *result = ok;
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    if (boxes.isEmpty())
        return QString();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].style, 48);
    EXPECT_EQ(boxes[0].title, TamsaBasic::Warning + " !");
    return boxes[0].text;
}
} // namespace

TEST(CheckFileError, EveryCode)
{
    // -5000 shares the text of 102; a code with no text of its own shows itself in parentheses, as
    // 106 and -43 do.
    const std::pair<qint32, const char*> cases[] = {
        {100, "Notes.bef: Destination does not exist"},
        {101, "Notes.bef: File not found"},
        {102, "Notes.bef: Access denied"},
        {103, "Notes.bef: Out of memory"},
        {104, "Notes.bef: File in use"},
        {105, "Notes.bef: Invalid name"},
        {-5000, "Notes.bef: Access denied"},
        {106, "Notes.bef: Unknown error I/O  (106)."},
        {-43, "Notes.bef: Unknown error I/O  (-43)."},
    };
    for (const auto& [code, text] : cases) {
        bool ok = true;
        EXPECT_EQ(messageFor(code, &ok), text) << code;
        // Each listed code makes CheckFileError return false; only code 0, checked below, returns
        // true.
        EXPECT_FALSE(ok);
    }
    bool ok = false;
    EXPECT_EQ(messageFor(0, &ok), "");
    EXPECT_TRUE(ok);
}

// What the user reads for each failure of the system, reading or writing.
TEST(CheckFileError, ReasonsOfSystemFailures)
{
    struct Case {
        int err;
        bool write;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, false, "Notes.bef: File not found"},
        {ENOENT, true, "Notes.bef: Destination does not exist"},
        {ENOTDIR, false, "Notes.bef: File not found"},
        {ENOTDIR, true, "Notes.bef: Destination does not exist"},
        {ELOOP, false, "Notes.bef: File not found"},
        {ELOOP, true, "Notes.bef: Destination does not exist"},
        {EISDIR, false, "Notes.bef: File not found"},
        {EISDIR, true, "Notes.bef: Invalid name"},
        {EACCES, false, "Notes.bef: Access denied"},
        {EPERM, true, "Notes.bef: Access denied"},
        {EROFS, true, "Notes.bef: Access denied"},
        {ENOSPC, true, "Notes.bef: Disk full"},
        {EDQUOT, true, "Notes.bef: Disk full"},
        {ENOMEM, false, "Notes.bef: Out of memory"},
        {EBUSY, true, "Notes.bef: File in use"},
        {ETXTBSY, true, "Notes.bef: File in use"},
        {ENAMETOOLONG, true, "Notes.bef: Invalid name"},
        {EIO, true, "Notes.bef: Unknown error I/O  (1005)."},
    };
    // The errno and the direction pick the code together: ENOENT read gives File not found, and
    // ENOENT written gives Destination does not exist.
    for (const Case& c : cases)
        EXPECT_EQ(messageFor(FolderItem::CodeFromErrno(c.err, c.write)), c.text) << c.err << (c.write ? " write" : " read");
    // errno 0 maps to a code that shows no box.
    EXPECT_EQ(messageFor(FolderItem::CodeFromErrno(0, true)), "");
}

// A full disk in each language: the reason is ours, in the same message form.
TEST(CheckFileError, DiskFullInEveryLanguage)
{
    const std::pair<qint32, const char*> cases[] = {
        {1, "Notes.bef: Disque plein"}, {2, "Notes.bef: Datenträger voll"}, {0, "Notes.bef: Disk full"}};
    // Language 0 comes last, so English texts stay in place for the later tests.
    for (const auto& [lang, text] : cases) {
        TamsaBasic::Langage = lang;
        // SetLangage runs after Langage is set, so the texts are reloaded before the message is
        // built.
        TamsaBasic::SetLangage();
        EXPECT_EQ(messageFor(FolderItem::CodeFromErrno(ENOSPC, true)).toStdString(), text) << lang;
    }
}

TEST(CheckFileError, CodesOfRealFailures)
{
    auto missing = FolderItem::FromPath(tempHome().Path() + "gone.bef");
    // The failed open leaves its code on the item, and CheckFileError reads it from there.
    EXPECT_FALSE(BinaryStream::Open(*missing));
    testModal().AnswerMsgBox();
    EXPECT_FALSE(app().CheckFileError(*missing));
    EXPECT_EQ(testModal().Prompts().last().text, "gone.bef: File not found");
    // A folder read as a file, and a file taken for a folder on the way.
    const QString plain = tempHome().Path() + "plain.bef";
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.close();
    // The trailing slash names a folder; plain + "/inner.bef" passes through a regular file. Both
    // paths read as File not found.
    for (const QString& path : {tempHome().Path() + "folder.bef/", plain + "/inner.bef"}) {
        QDir().mkpath(tempHome().Path() + "folder.bef");
        auto item = FolderItem::FromPath(path);
        EXPECT_FALSE(BinaryStream::Open(*item));
        // messageFor reuses only the code, on its own Notes.bef item, so the name in the text is
        // Notes.bef.
        EXPECT_EQ(messageFor(item->LastErrorCode), "Notes.bef: File not found") << path.toStdString();
    }

    // A file without read permission, read by an unprivileged user (root reads anything).
    const QString locked = tempHome().Path() + "locked.bef";
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // Only the owner's write bit is left, so an unprivileged reader is refused.
    f.setPermissions(QFileDevice::WriteOwner);
    // The folder itself stays reachable, so the refusal is the file's own.
    QFile::setPermissions(tempHome().Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                 | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // Dropping privileges cannot be undone, so it happens in a child and the test process keeps
    // its user.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // 65534 is used for both uid and gid, and only when running as root; exit 90 marks a
        // failed drop.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(90);
        auto item = FolderItem::FromPath(locked);
        const bool opened = BinaryStream::Open(*item) != nullptr;
        // An exit status keeps only its low byte, so this check holds only while the code fits in
        // it; 91 means the open succeeded.
        _exit(opened ? 91 : item->LastErrorCode);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    if (code == 90)
        GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(code, FolderItem::AccessDenied);
}
