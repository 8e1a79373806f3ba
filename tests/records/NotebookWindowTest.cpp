// Saving, reading and unlocking notebooks in the main window, driven as the user drives them.
#include "records/NotebookWindowSupport.h"
#include "support/LockedFolder.h"
#include "support/Sanitized.h"
#include "support/SmallDisk.h"

#include "app/App.h"
#include "app/Shell.h"
#include "links/CommonPaths.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "records/NotebookState.h"
#include "records/WorkPool.h"
#include "support/Recorders.h"
#include "texts/Langage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Holds this process's address space to what it takes now and `room` bytes more while it
// lives: what asks for more fails as on a machine out of memory.
class MemoryLimit {
public:
    // The address-space size is taken from /proc/self/statm before anything is changed, and only
    // the soft limit is lowered; the constructor never throws, so callers must check Set() before
    // relying on the limit.
    explicit MemoryLimit(qint64 room)
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        // If /proc cannot be read or the current limit cannot be fetched, nothing is changed and
        // m_set stays false, which every test that uses this class asserts on.
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_old) != 0)
            return;
        // The first field of statm is the program's total size in pages, so pages times the page
        // size gives bytes: 50000 pages of 4096 bytes give 204800000 bytes, and a room of 16 MiB
        // then sets a soft limit of 221577216.
        const qint64 taken = statm.readAll().split(' ').value(0).toLongLong() * sysconf(_SC_PAGESIZE);
        rlimit limit = m_old;
        // Only rlim_cur changes; the hard limit keeps the value read into m_old, which is what
        // lets the destructor raise the soft limit back afterwards.
        limit.rlim_cur = rlim_t(taken + room);
        // A size of zero would put the limit below what is already mapped, so it counts as not
        // set, and setrlimit is then never called; m_set becomes true only when setrlimit
        // succeeds.
        m_set = taken > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~MemoryLimit()
    {
        // The old limits are put back only if this object lowered them, so a constructor that gave
        // up leaves the process limits untouched.
        if (m_set)
            setrlimit(RLIMIT_AS, &m_old);
    }
    // Copies are refused so that exactly one object restores m_old; two copies would each write
    // the old limit back, the second after the first had already ended the limit's scope.
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    bool Set() const { return m_set; }

private:
    // The limits as they were before the constructor changed anything; the destructor writes them
    // back unchanged.
    rlimit m_old {};
    bool m_set = false;
};

// A public notebook of n records without texts: 28 bytes each in the file, many more in memory.
QByteArray recordsWithoutTexts(qint32 n)
{
    // A public notebook with no records gives the header followed by a record count of zero; that
    // count is patched next and the record bodies are appended after it.
    NotebookData none;
    QByteArray bytes = write(none, false);
    // Overwriting the last four bytes with n in big-endian makes the file claim n records while so
    // far it holds only its header.
    qToBigEndian(n, bytes.data() + bytes.size() - 4); // the record count ends the file
    // This one body is appended once per claimed record, so every record in the file is the same
    // 28 bytes.
    const QByteArray body = fromHex("000000000000000000000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    // One reservation covers every body: for n = 1000000 the array grows by 28000000 bytes without
    // being reallocated along the way.
    bytes.reserve(bytes.size() + qsizetype(n) * body.size());
    for (qint32 i = 0; i < n; ++i)
        bytes += body;
    return bytes;
}

// The file's modification time a year back, so that the window shows another date for it.
void ageFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Both the open and the time change are asserted, so a file that cannot be aged fails the test
    // instead of keeping today's date and hiding a wrongly taken date.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime));
}

// Every test starts from the main window shown with an untitled empty notebook, as
// UntitledNotebook sets it up; these static helpers drive that window through ReadBinData and the
// menu bar and read back what it shows.
struct NotebookWindow : UntitledNotebook {
    // Calls ReadBinData directly, with no file dialog and no menu item, so it also works when the
    // Open item is not shown, which chooseMenu would refuse.
    static void Open(const QString& path) { mw().ReadBinData(item(path)); }

    static void Merge(const QString& path)
    {
        // The global flag is raised only for this one read and lowered straight after, so the next
        // Open in the same test is not taken as a merge.
        TamsaNotes::Merge = true;
        mw().ReadBinData(item(path));
        TamsaNotes::Merge = false;
    }

    // A public notebook opened and unlocked, and a private one under "beta" to merge into it.
    static void OpenPublicUnlockedBesidePrivate(const QString& mine, const QString& priv)
    {
        writeNotebook(mine, {"Mine"});
        writeNotebook(priv, {"Secret"}, "beta");
        testModal().AnswerOpenFile(mine);
        chooseMenu("MenuOpen");
        // Unlocking comes last: the tests that use this helper choose MenuMerge next through
        // chooseMenu, which fails on an item that is not shown.
        chooseMenu("MenuLockUnlock");
    }

    // Unlocks and types into the shown record's first note.
    static void Edit()
    {
        // The lock item is chosen only when the notebook is locked, so calling Edit on an already
        // unlocked notebook leaves it unlocked.
        if (mw().SaisieLocked)
            chooseMenu("MenuLockUnlock");
        // The shown record must have at least one note field to type into; first() on an empty
        // list would be undefined.
        ASSERT_FALSE(mw().nEFNote.isEmpty());
        QTest::keyClicks(mw().nEFNote.first(), " edited");
        // The typing must mark the notebook changed; the save tests tell a kept change from a
        // written one by this flag.
        ASSERT_TRUE(app().SomeThingHasChanged);
    }

    // Ctrl+S pressed in the focused field, as the user saves.
    static void PressCtrlS()
    {
        // The keys go to the widget that has focus so that the shortcut is resolved as in real
        // use; with nothing focused the main window takes them.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &mw();
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    }

    // The save failed for a full disk: one box naming the file, the change kept.
    static void ExpectDiskFullAndTheChangeKept(const QString& fileName)
    {
        // Exactly one message box, naming the file and the full disk, and afterwards the change
        // flag and the Save button are still on, which is what lets a later Save act on the
        // unsaved edit.
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, fileName + ": Disk full");
        EXPECT_EQ(boxes[0].style, 48);
        EXPECT_TRUE(app().SomeThingHasChanged);
        EXPECT_TRUE(mw().BBSave->isEnabled());
    }

    static void EditAndSave()
    {
        Edit();
        chooseMenu("MenuSave");
    }

    // The record shown, the file-name label and the list: what the user sees of the notebook.
    static QStringList Shown()
    {
        // The four label texts come first and the list's subjects after, so a single comparison
        // catches a change to the shown record, the file name, its tooltip, the record count or
        // the list.
        return QStringList{mw().SubjectTitle->Text(), mw().STFileName->text(), mw().STFileName->toolTip(),
                           mw().STNbrRecords->text()}
               + listSubjects();
    }
};

void switchLangage(qint32 lang)
{
    // Sets the global language number and then applies it; the tests below expect 0 to give
    // English texts, 1 French and 2 German.
    TamsaBasic::Langage = lang;
    TamsaBasic::SetLangage();
}

bool Unlocks(const QString& path, const QString& password)
{
    // subjectsInFile turns any failed read into a single marker entry, so comparing against that
    // list tells a password that opens the file from one that does not.
    return subjectsInFile(path, password) != QStringList{QStringLiteral("<unreadable>")};
}

} // namespace

TEST_F(NotebookWindow, ReadShowsTheFirstSubjectLockedAndUnchanged)
{
    const QString path = homePath("notes.bef");
    writeNotebook(path, {"Pears", "Apples", "Cherries"});
    Open(path);
    EXPECT_TRUE(mw().fileRead);
    // The list is sorted by subject while the records keep the file's order: Apples is second in
    // the file, so the current record index checked below is 1.
    EXPECT_EQ(listSubjects(), (QStringList{"Apples", "Cherries", "Pears"}));
    EXPECT_EQ(mw().SubjectTitle->Text(), "Apples");
    EXPECT_EQ(mw().CurrentRecordIndex, 1);
    // After a read the label shows the name without its extension, while the tooltip and the
    // absolute path keep the full path.
    EXPECT_EQ(mw().STFileName->text(), "notes");
    EXPECT_EQ(mw().STFileName->toolTip(), path);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, path);
    EXPECT_EQ(mw().STNbrRecords->text(), "3 Topics(s)");
    EXPECT_TRUE(mw().SaisieLocked);
    EXPECT_FALSE(mw().BBAddRecord->isEnabled());
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_FALSE(mw().BBSave->isEnabled());
    EXPECT_TRUE(mw().BBSaveAs->isEnabled());
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_EQ(TamsaNotes::LastReadedFile, path);
    ASSERT_FALSE(TamsaNotes::ACollection.isEmpty());
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{path});
    EXPECT_EQ(notebookRows(), QStringList{path});
    // The notebook list row carries its state in the user role of column 1; a row whose file was
    // read says loaded.
    EXPECT_EQ(mw().LBNotebook->topLevelItem(0)->data(1, Qt::UserRole).toString(), "loaded");
    EXPECT_TRUE(mw().LBNotebook->topLevelItem(0)->isSelected());
    EXPECT_EQ(mw().focusWidget(), mw().LB1);

    // Read again: the collection holds the path once.
    Open(path);
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{path});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(NotebookWindow, SaveGuardAsksOnlyWhenAnotherProgramChangedTheFile)
{
    const QString path = homePath("guarded.bef");
    writeNotebook(path, {"One"});
    Open(path);

    // Untouched since the read, and two saves in a row: no question.
    ASSERT_TRUE(mw().SaveBin());
    ASSERT_TRUE(mw().SaveBin());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(TamsaNotes::LastNotebookFile.Path, path);
    // The guard holds the path and stamp of the file as last read or written by the window; after
    // a save both must match the file now on disk.
    EXPECT_EQ(TamsaNotes::LastNotebookFile.Stamp, item(path).Stamp());

    // Rewritten by another program: No keeps its file byte for byte.
    const QByteArray theirs = QByteArrayLiteral("their own bytes");
    // The rewrite changes the bytes and also sets the modification time an hour back, so the stamp
    // kept by the guard no longer matches.
    rewriteBehindOurBack(path, theirs);
    // The answer is queued before the save, because the box is modal and is answered at the moment
    // it shows.
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    // No makes SaveBin return false and leaves the other program's bytes in the file.
    EXPECT_FALSE(mw().SaveBin());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "Caution, the file was modified by\nanother user since you load it.\n"
                                  "Do you still wish to save ?");
    EXPECT_EQ(messages()[0].style, 52);
    EXPECT_EQ(messages()[0].title, "Warning !");
    EXPECT_EQ(readFile(path), theirs);

    // Yes overwrites it; the next save asks nothing.
    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    EXPECT_TRUE(mw().SaveBin());
    EXPECT_EQ(subjectsInFile(path), QStringList{"One"});
    // Prompts are cleared here so that the emptiness check below sees only what this last save
    // asked.
    testModal().ClearPrompts();
    EXPECT_TRUE(mw().SaveBin());
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(NotebookWindow, SaveGuardSeesARewriteWhoseTimeWasPutBack)
{
    // stat gives the modification time with its nanoseconds, so it can be put back exactly by
    // setTime.
    const auto timeOf = [](const QString& p) {
        struct stat st {};
        EXPECT_EQ(stat(QFile::encodeName(p).constData(), &st), 0);
        return st.st_mtim;
    };
    // The same time is given for access and modification; with AT_FDCWD and no flags the path is
    // taken relative to the current folder and a link is followed.
    const auto setTime = [](const QString& p, timespec t) {
        const timespec both[2] = {t, t};
        EXPECT_EQ(utimensat(AT_FDCWD, QFile::encodeName(p).constData(), both, 0), 0);
    };
    // Rewrites the file in place: one byte changed, more added.
    const auto rewrite = [](const QString& p, QByteArrayView more) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The last byte is overwritten in place with an exclamation mark and more is appended
        // after it; with nothing more, the size stays the same while the content differs.
        f.seek(f.size() - 1);
        f.write("!");
        f.write(more.data(), more.size());
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> change;
    };
    // Each case hides the rewrite from a check on modification time alone: a new file of the same
    // size and time renamed over the old one, a longer file with its old time, and a same-size
    // file whose time moved by one nanosecond inside its millisecond.
    const Case cases[] = {
        {"another file of the same size and time put in its place",
         [&](const QString& p) {
             const timespec t = timeOf(p);
             // The copy is changed and given the old file's time before it replaces the original,
             // so the path ends up naming another file of the same size and time.
             QFile::copy(p, p + ".new");
             rewrite(p + ".new", {});
             setTime(p + ".new", t);
             // rename replaces the target in one step, as a program that saves through a temporary
             // file does.
             ASSERT_EQ(rename(QFile::encodeName(p + ".new").constData(), QFile::encodeName(p).constData()), 0);
         }},
        {"rewritten longer, its time put back",
         [&](const QString& p) {
             const timespec t = timeOf(p);
             rewrite(p, "more");
             setTime(p, t);
         }},
        {"rewritten at the same size, its time put back within the millisecond",
         [&](const QString& p) {
             timespec t = timeOf(p);
             rewrite(p, {});
             // The millisecond is kept and only the nanoseconds within it move by one, wrapping
             // inside the millisecond: 123456789 becomes 123456790, and 123999999 becomes
             // 123000000.
             t.tv_nsec = t.tv_nsec / 1000000 * 1000000 + (t.tv_nsec % 1000000 + 1) % 1000000;
             setTime(p, t);
         }},
    };
    const QString path = homePath("guarded.bef");
    NotebookData data;
    data.MyRecord.append(record("One"));
    // The note gives Edit a field to type into.
    data.MyRecord[0].Notes.append(TCryptedString(QStringLiteral("A note")));
    writeBytes(path, write(data, false));
    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testModal().ClearPrompts();
        // Each case edits first, so the save has a change to write, and clears the prompts first,
        // so the single box counted below is this case's own.
        Edit();
        c.change(path);
        // The bytes as the other program left them, which a No answer must keep unchanged.
        const QByteArray theirs = readFile(path);
        testModal().AnswerMsgBox(TamsaBasic::NoPressed);
        chooseMenu("MenuSave");
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].style, 52);
        EXPECT_EQ(readFile(path), theirs);
        // Yes writes ours, which the next case starts from.
        testModal().AnswerMsgBox(TamsaBasic::YesPressed);
        chooseMenu("MenuSave");
        EXPECT_EQ(subjectsInFile(path), QStringList{"One"});
        // After Yes the change flag is clear, so the next case's Edit has to set it again.
        EXPECT_FALSE(app().SomeThingHasChanged);
    }
}

TEST_F(NotebookWindow, FileChosenInTheSaveDialogIsReplacedWithoutAnotherQuestion)
{
    const QString mine = homePath("mine.bef");
    const QString other = homePath("other.bef");
    writeNotebook(mine, {"Mine"});
    writeNotebook(other, {"Other"});
    testModal().AnswerOpenFile(mine);
    chooseMenu("MenuOpen");

    // Save As onto another notebook: the save dialog's question was the consent.
    testModal().AnswerSaveFile(other);
    chooseMenu("MenuSaveAs");
    // No guard question, though this window never read the target file: choosing it in the save
    // dialog counted as the consent.
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(subjectsInFile(other), QStringList{"Mine"});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, other);

    // Onto the open notebook's own file, changed by another program since: asked, and No keeps it.
    const QByteArray theirs = QByteArrayLiteral("their own bytes");
    // The file chosen by Save As is now the open notebook's own, so the guard applies to it again
    // once another program rewrites it.
    rewriteBehindOurBack(other, theirs);
    testModal().AnswerSaveFile(other);
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    chooseMenu("MenuSaveAs");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, 52);
    EXPECT_EQ(readFile(other), theirs);

    // New onto another notebook: no question either.
    testModal().ClearPrompts();
    testModal().AnswerSaveFile(mine);
    chooseMenu("MenuNewData");
    EXPECT_TRUE(messages().isEmpty());
    // New writes an empty notebook whose single blank record reads back as one empty subject.
    EXPECT_EQ(subjectsInFile(mine), QStringList{""});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, mine);
}

TEST_F(NotebookWindow, SavedFileStartsWithItsHeaderAndShowsItsName)
{
    const QString path = homePath("Work.bef");
    // The notebook is unlocked and marked changed by hand, so SaveBinData has an edited state to
    // save without any menu being chosen.
    mw().SaisieLocked = false;
    app().SomeThingHasChanged = true;
    ASSERT_TRUE(mw().SaveBinData(item(path)));
    // Only the first bytes are compared; they differ from those of the private save further down
    // only in the crypt flag.
    EXPECT_TRUE(readFile(path).startsWith(fromHex("00000000000000C8075BCD15")));
    // After a save the label shows the name with its extension, unlike after a read.
    EXPECT_EQ(mw().STFileName->text(), "Work.bef");
    EXPECT_EQ(mw().STFileName->toolTip(), path);
    EXPECT_EQ(mw().CurrentFileName, "Work.bef");
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_FALSE(mw().BBSave->isEnabled());
    EXPECT_TRUE(mw().BBSaveAs->isEnabled());
    EXPECT_TRUE(mw().BBAddRecord->isEnabled());
    EXPECT_FALSE(mw().STModifDate->text().isEmpty());
    EXPECT_EQ(notebookRows(), QStringList{path});

    // A private notebook: crypt flag 1, then the marker cell.
    mw().SetPassWord("key");
    CryptModule::CurrentPassWord.SetHidden("key");
    // Saved locked this time: the Add button stays disabled after the save, unlike after the
    // unlocked save above.
    mw().SaisieLocked = true;
    ASSERT_TRUE(mw().SaveBinData(item(path)));
    EXPECT_TRUE(readFile(path).startsWith(fromHex("00000001000000C8075BCD15")));
    EXPECT_TRUE(Unlocks(path, "key"));
    EXPECT_FALSE(mw().BBAddRecord->isEnabled());
}

TEST_F(NotebookWindow, FailedWriteKeepsTheOldFileAndTheChange)
{
    const QString folder = homePath("locked/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "kept.bef";
    writeNotebook(path, {"Old"});
    Open(path);
    const QByteArray old = readFile(path);
    app().SomeThingHasChanged = true;
    // The Save button is enabled by hand, as an edit would do, so its state after the failed save
    // can be checked.
    mw().BBSave->setEnabled(true);

    // The folder is locked only after the read, so the file opens and only the save meets the
    // refusal.
    const LockedFolder locked(folder);
    if (!locked.Refused())
        GTEST_SKIP() << "this file system cannot refuse a write to root";

    testModal().AnswerMsgBox();
    EXPECT_FALSE(mw().SaveBin());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "kept.bef: Access denied");
    EXPECT_EQ(messages()[0].style, 48);
    // The old bytes are still there, so a failed write never leaves a half-written file in place
    // of the old one.
    EXPECT_EQ(readFile(path), old);
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_TRUE(mw().BBSave->isEnabled());
}

TEST_F(NotebookWindow, UnlockSequences)
{
    struct Case {
        const char* name;
        QStringList typed;      // the passwords typed, in order
        QList<int> answers;     // the answers to the wrong-password questions
        bool opens;
    };
    // Each wrong password brings one question, the second one saying it is the last chance; a
    // third miss ends the attempt with no further question, so three typed passwords meet only two
    // answers.
    const Case cases[] = {
        {"right at once", {"secret"}, {}, true},
        {"wrong, Yes, wrong, Yes, right", {"a", "b", "secret"}, {TamsaBasic::YesPressed, TamsaBasic::YesPressed}, true},
        {"three misses", {"a", "b", "c"}, {TamsaBasic::YesPressed, TamsaBasic::YesPressed}, false},
        {"wrong, No", {"a"}, {TamsaBasic::NoPressed}, false},
    };
    const QString path = homePath("private.bef");
    writeNotebook(path, {"Hidden"}, "secret");
    for (const Case& c : cases) {
        // Each case starts from an untitled notebook, an empty notebook list and no prompts, so
        // the labels and counts checked are those of this case only.
        mw().DoInitDataSet(false);
        mw().LBNotebook->clear();
        testModal().ClearPrompts();
        // Answers are queued in the order they will be needed: a password, then the answer to the
        // question about it when there is one.
        for (qsizetype i = 0; i < c.typed.size(); ++i) {
            typePassword(c.typed[i]);
            if (i < c.answers.size())
                testModal().AnswerMsgBox(c.answers[i]);
        }
        Open(path);
        EXPECT_EQ(mw().fileRead, c.opens) << c.name;
        EXPECT_EQ(mw().STFileName->text(), c.opens ? "private" : "Untitled") << c.name;
        EXPECT_EQ(mw().CryptageActif, c.opens) << c.name;
        // One password dialog is shown per typed password, no more, so a refused password is never
        // asked for twice.
        EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).size(), c.typed.size()) << c.name;
        const auto questions = messages();
        ASSERT_EQ(questions.size(), c.answers.size()) << c.name;
        for (qsizetype i = 0; i < questions.size(); ++i) {
            EXPECT_EQ(questions[i].text, i == 0 ? "This was a wrong password. Try again ?"
                                                : "This was a wrong password. Last chance, try again ?")
                << c.name;
            EXPECT_EQ(questions[i].style, 52) << c.name;
            EXPECT_EQ(questions[i].title, "Error") << c.name;
        }
        // Whatever the outcome, the marker stays hidden.
        EXPECT_TRUE(CryptModule::CurrentMarker.Hidden) << c.name;
        testModal().VerifyAllAnswered();
    }
}

TEST_F(NotebookWindow, PasswordTypedToOpenAFileIsTakenAsItIs)
{
    // A key made when characters outside the file's encoding became "?" still opens its file.
    const QString path = homePath("older.bef");
    // The file's key is six question marks, and the typed word is six letters outside Latin-1; the
    // file must open with no wrong-password question.
    writeNotebook(path, {"Kept"}, "??????");
    testModal().AnswerOpenFile(path);
    typePassword(QString::fromUtf8("пароль"));
    chooseMenu("MenuOpen");
    EXPECT_TRUE(mw().fileRead);
    EXPECT_EQ(listSubjects(), QStringList{"Kept"});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(NotebookWindow, RememberedPasswordOpensWithoutADialogUntilErased)
{
    const QString priv = homePath("private.bef");
    const QString plain = homePath("plain.bef");
    writeNotebook(priv, {"Hidden"}, "secret");
    writeNotebook(plain, {"Open"});
    typePassword("secret");
    Open(priv);
    ASSERT_TRUE(mw().fileRead);
    // Opening a public notebook after the private one keeps the private one's password remembered,
    // which shows the erase button in the recents window.
    Open(plain);
    ASSERT_EQ(mw().STFileName->text(), "plain");
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_TRUE(wRecents().PBErasePSW->isVisibleTo(&wRecents()));

    testModal().ClearPrompts();
    Open(priv);
    EXPECT_TRUE(mw().fileRead);
    EXPECT_EQ(mw().STFileName->text(), "private");
    // No prompt of any kind: the remembered password opened the file.
    EXPECT_TRUE(testModal().Prompts().isEmpty());

    // Once the remembered passwords are erased the dialog asks again.
    wRecents().PBErasePSW_Action();
    // Cancelling the dialog leaves nothing read, and exactly one dialog was shown.
    cancelPassword();
    Open(priv);
    EXPECT_FALSE(mw().fileRead);
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).size(), 1);
}

TEST_F(NotebookWindow, FailedUnlockOfAnotherNotebookLeavesTheOpenOneAsItWas)
{
    const QString mine = homePath("mine.bef");
    const QString theirs = homePath("theirs.bef");
    writeNotebook(theirs, {"Theirs"}, "beta");
    openPrivate(mine, {"Mine"}, "alpha");
    // What the user sees and the modification-date label are taken before the failed open so that
    // both can be compared after it.
    const QStringList shown = Shown();
    const QString modifLabel = mw().STModifDate->text();

    typePassword("wrong");
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    Open(theirs);
    EXPECT_FALSE(mw().fileRead);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(mw().STModifDate->text(), modifLabel);
    EXPECT_TRUE(mw().CryptageActif);

    // Saved now: its own privacy and password, and no guard question.
    testModal().ClearPrompts();
    app().SomeThingHasChanged = true;
    // The save goes through without a guard question, so the failed open must not have replaced
    // the open notebook's path or stamp in the guard.
    ASSERT_TRUE(mw().SaveBin());
    EXPECT_TRUE(messages().isEmpty());
    // The file still begins as a private notebook, and it opens with alpha, not with the other
    // notebook's password.
    EXPECT_TRUE(readFile(mine).startsWith(fromHex("00000001")));
    EXPECT_EQ(subjectsInFile(mine, "alpha"), QStringList{"Mine"});
}

TEST_F(NotebookWindow, PlainMergedIntoPrivateWithErasedPasswordStaysPrivate)
{
    const QString mine = homePath("mine.bef");
    const QString plain = homePath("plain.bef");
    writeNotebook(plain, {"Added"});
    openPrivate(mine, {"Mine", "Also mine"}, "alpha");
    // The remembered passwords are erased before the merge, so the save that follows the merge
    // must still use the notebook's own password.
    wRecents().PBErasePSW_Action();
    testModal().ClearPrompts();

    Merge(plain);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, mine);
    EXPECT_EQ(mw().STFileName->text(), "mine.bef"); // as every save shows it
    EXPECT_EQ(listSubjects(), (QStringList{"Added", "Also mine", "Mine"}));
    EXPECT_EQ(mw().STNbrRecords->text(), "3 Topics(s)");
    EXPECT_TRUE(mw().SaisieLocked); // kept as it was
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_FALSE(mw().BBSave->isEnabled());
    EXPECT_TRUE(readFile(mine).startsWith(fromHex("00000001")));
    // In the file the merged record follows the notebook's own ones, while the list shows all
    // three sorted.
    EXPECT_EQ(subjectsInFile(mine, "alpha"), (QStringList{"Mine", "Also mine", "Added"}));
    // ShowPsw is called on a local object, not on CryptModule::CurrentPassWord itself.
    TPsw own = CryptModule::CurrentPassWord;
    own.ShowPsw();
    EXPECT_EQ(own.Str, "alpha");
    EXPECT_EQ(CryptModule::PassWordForCrypt, "alpha");
}

TEST_F(NotebookWindow, PrivateMergedIntoPublicIsSavedPlain)
{
    const QString mine = homePath("mine.bef");
    const QString priv = homePath("priv.bef");
    OpenPublicUnlockedBesidePrivate(mine, priv);
    // Answers are queued in the order the window asks: the file to merge, the warning about saving
    // its records without a password, then that file's password.
    testModal().AnswerOpenFile(priv);
    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    typePassword("beta");
    chooseMenu("MenuMerge");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "The records of priv are enciphered. Merged into this public notebook they will "
                                  "be saved without a password. Merge?");
    EXPECT_EQ(messages()[0].style, 52 + Modal::DefaultSecond);
    EXPECT_EQ(messages()[0].title, "Warning !");
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_FALSE(mw().SaisieLocked);
    // The merge is saved at once and as a public file, and the merged file's password is not kept
    // afterwards.
    EXPECT_TRUE(readFile(mine).startsWith(fromHex("00000000")));
    EXPECT_EQ(subjectsInFile(mine), (QStringList{"Mine", "Secret"}));
    EXPECT_TRUE(CryptModule::CurrentPassWord.Str.isEmpty());
}

TEST_F(NotebookWindow, PrivateNotMergedIntoPublicWhenTheUserSaysNo)
{
    const QString mine = homePath("mine.bef");
    const QString priv = homePath("priv.bef");
    OpenPublicUnlockedBesidePrivate(mine, priv);
    const QByteArray before = readFile(mine);
    const QStringList shown = Shown();
    testModal().AnswerOpenFile(priv);
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    chooseMenu("MenuMerge");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).isEmpty()); // no password asked
    EXPECT_FALSE(mw().fileRead);
    EXPECT_EQ(Shown(), shown);
    // Only the notebook's own record remains, and the file on disk is byte for byte the same.
    EXPECT_EQ(mw().MyRecord.size(), 1);
    EXPECT_EQ(readFile(mine), before);
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_FALSE(app().SomeThingHasChanged);
}

TEST_F(NotebookWindow, MergeIntoANeverSavedNotebookIsRefused)
{
    const QString plain = homePath("plain.bef");
    writeNotebook(plain, {"Added"});
    testModal().AnswerMsgBox();
    // The untitled notebook has no file, so the merge is refused with one box; its single blank
    // record stays, the list stays empty and no file is taken on.
    Merge(plain);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, 48);
    EXPECT_EQ(mw().MyRecord.size(), 1);
    EXPECT_TRUE(listSubjects().isEmpty());
    EXPECT_FALSE(mw().fileRead);
    EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
}

TEST_F(NotebookWindow, MergeIntoANeverSavedNotebookIsRefusedInTheUsersLanguage)
{
    const QString mine = homePath("mine.bef");
    const QString other = homePath("other.bef");
    writeNotebook(mine, {"Mine"});
    writeNotebook(other, {"Other"});
    const std::pair<qint32, const char*> cases[] = {
        {1, "Enregistrez ce bloc-note une première fois avant d'y fusionner un autre bloc-note."},
        {0, "Please save this notebook once before merging another notebook into it."},
    };
    for (const auto& [lang, text] : cases) {
        // Each language in turn; the refusal must come in it.
        switchLangage(lang);
        // The open notebook's row stays selected and loaded after its last record went.
        Open(mine);
        // Making the notebook untitled again drops its file, so this is a notebook never saved,
        // while the notebook list still holds the row of the file just read.
        mw().DoInitDataSet(false);
        testModal().ClearPrompts();
        testModal().AnswerOpenFile(other);
        testModal().AnswerMsgBox();
        // chooseItem, not chooseMenu: the item is triggered without checking that it is shown.
        chooseItem("MenuMerge");
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text.toStdString(), text);
        EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
    }
}

// Open and Merge offer the notebook files under a caption of the user's language; saving
// offers the extension it writes.
TEST_F(NotebookWindow, FileDialogsOfferNotebooks)
{
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine"});
    struct Case {
        qint32 lang;
        const char* item;
        const char* filter;
    };
    const Case cases[] = {
        {0, "MenuOpen", "Notebooks (*.bef *.ref)"},     {0, "MenuMerge", "Notebooks (*.bef *.ref)"},
        {0, "MenuSaveAs", "Notebooks (*.bef)"},         {1, "MenuOpen", "Carnets (*.bef *.ref)"},
        {1, "MenuSaveAs", "Carnets (*.bef)"},           {2, "MenuMerge", "Notizbücher (*.bef *.ref)"},
        {2, "MenuSaveAs", "Notizbücher (*.bef)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        switchLangage(c.lang);
        Open(mine); // its row, selected and loaded, is the one Merge merges into
        // The last filter is cleared so that a dialog that never shows cannot pass with the
        // previous case's filter.
        testModal().LastFilter.clear();
        // Save As shows a save dialog and the other items an open dialog; answering either with
        // nullopt chooses no file.
        if (QByteArray(c.item) == "MenuSaveAs")
            testModal().AnswerSaveFile(std::nullopt);
        else
            testModal().AnswerOpenFile(std::nullopt);
        chooseItem(c.item);
        EXPECT_EQ(testModal().LastFilter.toStdString(), c.filter);
    }
    // English is set back for the tests that follow, which compare English texts.
    switchLangage(0);
}

TEST_F(NotebookWindow, RefusedFilesLeaveTheOpenNotebookAsItWas)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString message;
    };
    NotebookData plain;
    plain.MyRecord.append(record("X"));
    QByteArray wrongPlatform = write(plain, false);
    // Four bytes from offset 8 are zeroed, which the case calls platform code 0.
    wrongPlatform.replace(8, 4, fromHex("00000000"));
    QByteArray cut = write(plain, false);
    // Dropping the last ten bytes leaves a file shorter than its own content needs.
    cut.chop(10);
    QByteArray older = write(plain, false);
    // The first eight bytes are replaced; the case calls the result a format-100 private file.
    older.replace(0, 8, fromHex("0000000100000064"));
    const Case cases[] = {
        {"platform code 0", wrongPlatform, "Wrong file format."},
        {"cut short", cut, "refused.bef: This notebook is damaged or incomplete."},
        {"format-100 private", older, "refused.bef: This private notebook uses an old cipher that this version cannot read."},
    };
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine", "Kept"});
    Open(mine);
    const QStringList shown = Shown();
    // The guard is copied before the refused opens so that each case can check it still names the
    // open notebook's file and stamp.
    const TamsaNotes::GuardedFile guard = TamsaNotes::LastNotebookFile;
    for (const Case& c : cases) {
        testModal().ClearPrompts();
        const QString path = homePath("refused.bef");
        writeBytes(path, c.bytes);
        testModal().AnswerMsgBox();
        Open(path);
        EXPECT_FALSE(mw().fileRead) << c.name;
        ASSERT_EQ(messages().size(), 1) << c.name;
        EXPECT_EQ(messages()[0].text, c.message) << c.name;
        EXPECT_EQ(messages()[0].style, 48) << c.name;
        EXPECT_EQ(messages()[0].title, "Read error.") << c.name;
        EXPECT_EQ(Shown(), shown) << c.name;
        EXPECT_EQ(TamsaNotes::LastNotebookFile.Path, guard.Path) << c.name;
        EXPECT_EQ(TamsaNotes::LastNotebookFile.Stamp, guard.Stamp) << c.name;
        // A refused read must not leave behind the refused file's computer source ID or a changed
        // cipher flag.
        EXPECT_EQ(mw().ComputerSourceID, TamsaBasic::RuningOS) << c.name;
        EXPECT_TRUE(CryptModule::kBlowfish) << c.name;
        EXPECT_EQ(mw().MyRecord.size(), 2) << c.name;
    }
}

// Files that are no notebook to read are refused before anything is read, through Open.
TEST_F(NotebookWindow, OnlyRegularFilesOfANotebooksSizeAreRead)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* message;
        int style;
        const char* title;
    };
    // The fifo, the link to /dev/zero and the folder are not regular files; the sparse file is 2
    // GiB long though it holds no data. All four get the same damaged-notebook message, with the
    // open notebook left as it was.
    const Case cases[] = {
        {"fifo", [](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "x.bef: This notebook is damaged or incomplete.", 48, "Read error."},
        {"link to /dev/zero", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
         "x.bef: This notebook is damaged or incomplete.", 48, "Read error."},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); },
         "x.bef: This notebook is damaged or incomplete.", 48, "Read error."},
        {"sparse 2 GiB",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // qint64(2) << 30 is 2147483648 bytes; resizing extends the file without writing that
             // many bytes to it.
             ASSERT_TRUE(f.resize(qint64(2) << 30));
         },
         "x.bef: This notebook is damaged or incomplete.", 48, "Read error."},
    };
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine", "Kept"});
    Open(mine);
    const QStringList shown = Shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own temporary folder, removed when the iteration ends, so the same
        // name x.bef can be a fifo, a link, a folder or a file in turn.
        QTemporaryDir dir;
        const QString path = dir.filePath("x.bef");
        c.make(path);
        testModal().ClearPrompts();
        testModal().AnswerOpenFile(path);
        testModal().AnswerMsgBox();
        chooseItem("MenuOpen");
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, c.message);
        EXPECT_EQ(messages()[0].style, c.style);
        EXPECT_EQ(messages()[0].title, c.title);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, mine);
        EXPECT_EQ(mw().MyRecord.size(), 2);
    }
}

TEST_F(NotebookWindow, UnreadableFileIsReportedAndChangesNothing)
{
    const QString mine = homePath("mine.bef");
    writeNotebook(mine, {"Mine"});
    Open(mine);
    const QStringList shown = Shown();
    testModal().AnswerMsgBox();
    // A path never written: the read fails with file not found.
    Open(homePath("gone.bef"));
    EXPECT_FALSE(mw().fileRead);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "gone.bef: File not found");
    EXPECT_EQ(Shown(), shown);
    // The extension stays that of the open notebook.
    EXPECT_EQ(mw().Extension, ".bef");
}

TEST_F(NotebookWindow, ForeignPrivateNotebookOpensAndKeepsItsMarker)
{
    const QString path = homePath("foreign-private.bef");
    writeBytes(path, sharedFixture("foreign-private.bef"));

    // A wrong password refused with No comes first, so the right one is then typed into a window
    // that has already failed once on this file.
    typePassword("wrong");
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    Open(path);
    EXPECT_FALSE(mw().fileRead);

    // The password holds a non-ASCII letter and a space.
    typePassword(QStringLiteral("Sésame 2"));
    Open(path);
    ASSERT_TRUE(mw().fileRead);
    EXPECT_EQ(mw().LB1->ListCount(), 3);
    EXPECT_EQ(listSubjects().first(), "Banque Populaire");
    EXPECT_EQ(mw().SubjectTitle->Text(), "Banque Populaire");
    // The computer source ID is the file's own, not this machine's.
    EXPECT_EQ(mw().ComputerSourceID, 314159265);

    app().SomeThingHasChanged = true;
    ASSERT_TRUE(mw().SaveBin());
    NotebookData data;
    ASSERT_EQ(read(readFile(path), data, QStringLiteral("Sésame 2")), TamsaNotes::ReadResult::Ok);
    // The marker saved back is the file's own phrase, not one made by this program.
    TPsw phrase = data.Marker;
    phrase.ShowPsw();
    EXPECT_EQ(phrase.Str, "Phrase from another writer");
    EXPECT_EQ(data.MyRecord.size(), 3);

    // Another notebook replaces the foreign marker: the next private save writes ours.
    mw().DoInitDataSet(false);
    EXPECT_TRUE(mw().Marker.Str.isEmpty());
}

TEST_F(NotebookWindow, OlderLayoutIsSavedAsBefBeside)
{
    const QString path = homePath("foreign-older.ref");
    writeBytes(path, sharedFixture("foreign-older.ref"));
    Open(path);
    ASSERT_TRUE(mw().fileRead);
    // The .ref file is read, but the path it will be saved to is the .bef beside it, while
    // LastReadedFile, the collection and the notebook row keep the .ref path.
    EXPECT_EQ(mw().Extension, ".ref");
    EXPECT_EQ(mw().CurrentFileName, "foreign-older");
    EXPECT_EQ(mw().CurrentFileAbsolutePath, homePath("foreign-older.bef"));
    EXPECT_EQ(TamsaNotes::LastReadedFile, path);
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{path});
    EXPECT_EQ(notebookRows(), QStringList{path});
    EXPECT_EQ(listSubjects(), (QStringList{"Banque Populaire", "Voiture"}));
}

TEST_F(NotebookWindow, OlderLayoutIsSavedBesideWhateverItsFolderIsCalled)
{
    struct Case {
        const char* file;
        const char* saved;
        const char* label;
    };
    // Only the file's own final extension is replaced, matched without regard to case; a .ref in a
    // folder name or inside the file name stays, and OLD.REF is saved as OLD.bef.
    const Case cases[] = {
        {"Archive.refs/old.ref", "Archive.refs/old.bef", "old"},
        {"Tax.Reform/old.ref", "Tax.Reform/old.bef", "old"},
        {"a.references/old.ref", "a.references/old.bef", "old"},
        {"Family.Ref-notes.ref", "Family.Ref-notes.bef", "Family.Ref-notes"},
        {"OLD.REF", "OLD.bef", "OLD"},
    };
    const QByteArray older = sharedFixture("foreign-older.ref");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = homePath(c.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeBytes(path, older);
        testModal().AnswerOpenFile(path);
        chooseMenu("MenuOpen");
        ASSERT_TRUE(mw().fileRead);
        EXPECT_EQ(mw().STFileName->text(), c.label);
        EditAndSave();
        // The .ref file is never written: the edit goes only to the .bef beside it.
        EXPECT_EQ(readFile(path), older);
        QStringList saved = subjectsInFile(homePath(c.saved));
        // Sorted, because the order of the records in the saved file is not what this check is
        // about.
        saved.sort();
        EXPECT_EQ(saved, (QStringList{"Banque Populaire", "Voiture"}));
        EXPECT_EQ(mw().CurrentFileAbsolutePath, homePath(c.saved));
        EXPECT_FALSE(app().SomeThingHasChanged);
        EXPECT_TRUE(messages().isEmpty());
    }
}

TEST_F(NotebookWindow, OlderLayoutSavedOntoAnExistingBefAsksFirst)
{
    const QString ref = homePath("notes.ref");
    const QString bef = homePath("notes.bef");
    writeBytes(ref, sharedFixture("foreign-older.ref"));
    writeNotebook(bef, {"Other"});
    testModal().AnswerOpenFile(ref);
    chooseMenu("MenuOpen");
    Edit();
    // The .bef beside the .ref already exists and this window never read it, so the save asks
    // first; No keeps that file and the change.
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    chooseMenu("MenuSave");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].style, 52);
    EXPECT_EQ(subjectsInFile(bef), QStringList{"Other"});
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST_F(NotebookWindow, NotebookWithoutRecordsOpensWithABlankRecord)
{
    const QString path = homePath("empty.bef");
    writeBytes(path, testData("no-records.bef"));
    Open(path);
    ASSERT_TRUE(mw().fileRead);
    EXPECT_TRUE(listSubjects().isEmpty());
    EXPECT_EQ(mw().STNbrRecords->text(), "1 Topics(s)"); // the blank record, as after New
    EXPECT_EQ(mw().CurrentRecordIndex, 0);
    ASSERT_EQ(mw().MyRecord.size(), 1);
    EXPECT_TRUE(mw().MyRecord[0].Subject.StrOriginal().isEmpty());
    EXPECT_TRUE(mw().SubjectTitle->isVisible());
    // The blank record shows one note field, as after New.
    EXPECT_EQ(mw().nEFNote.size(), 1);
}

// A merge or an open that runs out of memory on the way leaves the open notebook as it was and
// says why; saved afterwards, it is that notebook, and nobody is said to have changed its file.
TEST_F(NotebookWindow, ReadOutOfMemoryLeavesTheOpenNotebookAsItWas)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
#endif
    // One million records make 28000000 bytes of bodies in the file and far more once each becomes
    // a TRecord in memory.
    constexpr qint32 kRecords = 1000000;
    const QString mine = homePath("mine.bef");
    NotebookData five;
    for (const char* subject : {"One", "Two", "Three", "Four", "Five"}) {
        TRecord r = record(QString::fromLatin1(subject));
        r.Notes = cells({u"note"});
        five.MyRecord.append(r);
    }
    writeBytes(mine, write(five, false));
    const QString big = homePath("big.bef");
    const QByteArray bytes = recordsWithoutTexts(kRecords);
    writeBytes(big, bytes);
    // The big file is aged so that a failed read that took its date would show in the date label.
    ageFile(big);
    // Room for the file and some more, far from enough for its records.
    const qint64 room = bytes.size() + (64 << 20);
    // The test stops here rather than passing without an out-of-memory read, should the records in
    // memory not take more than twice the room.
    ASSERT_GT(qint64(kRecords) * qint64(sizeof(TRecord)), 2 * room);

    testModal().AnswerOpenFile(mine);
    chooseMenu("MenuOpen");
    chooseMenu("MenuLockUnlock"); // Merge is offered for an unlocked notebook
    const QStringList shown = Shown();
    const QString date = mw().STModifDate->text();
    // The update mark and the guard are kept so that each failed read can be checked not to have
    // taken the big file's.
    const QString mark = mw().LastUpdateMark;
    const TamsaNotes::GuardedFile guard = TamsaNotes::LastNotebookFile;
    // Merge twice, so that a first failed merge is seen to leave nothing that changes the second,
    // then Open, each under the same limit.
    for (const char* command : {"MenuMerge", "MenuMerge", "MenuOpen"}) {
        SCOPED_TRACE(command);
        testModal().ClearPrompts();
        testModal().AnswerOpenFile(big);
        testModal().AnswerMsgBox();
        {
            MemoryLimit limit(room);
            ASSERT_TRUE(limit.Set());
            chooseMenu(command);
        }
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, "big.bef: Out of memory");
        EXPECT_EQ(messages()[0].style, 48);
        EXPECT_FALSE(mw().fileRead);
        EXPECT_EQ(mw().MyRecord.size(), 5);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(mw().STModifDate->text(), date);
        EXPECT_EQ(mw().LastUpdateMark, mark);
        EXPECT_EQ(TamsaNotes::LastNotebookFile.Path, guard.Path);
        EXPECT_EQ(TamsaNotes::LastNotebookFile.Stamp, guard.Stamp);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, mine);
        // The notebook stays unlocked, as it was before the failed read.
        EXPECT_FALSE(mw().SaisieLocked);
        EXPECT_FALSE(app().SomeThingHasChanged);
    }
    testModal().ClearPrompts();
    // Saving afterwards writes only the five records and asks nothing: no failed read moved the
    // guard to the big file.
    EditAndSave();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(subjectsInFile(mine), (QStringList{"One", "Two", "Three", "Four", "Five"}));
    EXPECT_FALSE(app().SomeThingHasChanged);
}

// A notebook of n records "Record i", each with a note of noteBytes letters.
void writeNotebookWithNotes(const QString& path, qint32 n, qsizetype noteBytes)
{
    NotebookData data;
    // Each note is noteBytes copies of the letter n: 320 << 10 gives notes of 327680 letters.
    const QString note(noteBytes, u'n');
    for (qint32 i = 0; i < n; ++i) {
        TRecord r = record(QStringLiteral("Record %1").arg(i));
        r.Notes.append(TCryptedString(note));
        data.MyRecord.append(r);
    }
    writeBytes(path, write(data, false));
}

// A save that runs out of memory on the way, by Ctrl+S or by File > Save, says so, leaves the
// file as it was and the notebook changed; once there is memory again, Save writes the edit.
TEST_F(NotebookWindow, SaveOutOfMemoryKeepsTheFileAndTheChange)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
#endif
    WorkPool::SetThreads(4); // the records are written in parts, as on a machine of several cores
    const QString path = homePath("big.bef");
    // A first part of 256 records, 80 MB, more than a heap keeps free: it takes new memory.
    writeNotebookWithNotes(path, 257, 320 << 10);
    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    ASSERT_TRUE(mw().fileRead);
    Edit();
    const QByteArray old = readFile(path);
    // Both ways of saving are tried with the same edit still pending; each must fail the same way.
    for (const bool keys : {true, false}) {
        SCOPED_TRACE(keys ? "Ctrl+S" : "File > Save");
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        {
            // 16 MiB of room is far below the first part's 80 MB, so the allocation for it fails.
            MemoryLimit limit(16 << 20);
            ASSERT_TRUE(limit.Set());
            if (keys)
                PressCtrlS();
            else
                chooseMenu("MenuSave");
        }
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, "big.bef: Out of memory");
        EXPECT_EQ(messages()[0].style, 48);
        EXPECT_TRUE(app().SomeThingHasChanged);
        EXPECT_TRUE(mw().BBSave->isEnabled());
        EXPECT_EQ(readFile(path), old);
        // No temporary or partial file is left beside the notebook: the only match for big.bef*,
        // hidden files included, is the file itself.
        EXPECT_EQ(QDir(tempHome().Path()).entryList({"big.bef*"}, QDir::Files | QDir::Hidden), QStringList{"big.bef"});
    }
    testModal().ClearPrompts();
    // With the limit gone, Ctrl+S saves the pending edit.
    PressCtrlS();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(app().SomeThingHasChanged);
    NotebookData saved;
    ASSERT_EQ(read(readFile(path), saved), TamsaNotes::ReadResult::Ok);
    ASSERT_EQ(saved.MyRecord.size(), 257);
    // Record 0 sorts first and is also first in the file, so its note holds the typed text.
    EXPECT_TRUE(saved.MyRecord[0].Notes[0].StrOriginal().contains(" edited"));
}

// With no room for another thread, a notebook whose records are read and written in parts
// opens and saves on the threads there are.
TEST_F(NotebookWindow, OpenAndSaveGoOnWithoutNewThreads)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer reserves more address space than any limit";
#endif
    const QString path = homePath("parts.bef");
    WorkPool::SetThreads(1); // written here on this thread: the pool has no thread yet
    writeNotebookWithNotes(path, 1024, 16);
    WorkPool::SetThreads(16); // more new threads than the system keeps stacks of ended ones for
    MemoryLimit limit(4 << 20); // less than a thread's stack
    ASSERT_TRUE(limit.Set());
    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_TRUE(mw().fileRead);
    // All 1024 records were read, each with its 16-letter note.
    EXPECT_EQ(mw().MyRecord.size(), 1024);
    Edit();
    PressCtrlS();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_FALSE(app().SomeThingHasChanged);
    NotebookData saved;
    ASSERT_EQ(read(readFile(path), saved), TamsaNotes::ReadResult::Ok);
    EXPECT_EQ(saved.MyRecord.size(), 1024);
}

// A merge whose save fails on a full disk keeps the merged records, unsaved, and the window
// shows the date of the open notebook's file, not the merged file's; once there is room, Save
// writes them without asking about another user.
TEST_F(NotebookWindow, MergeWhoseSaveFailsShowsTheOpenFilesDate)
{
    SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    const QString mine = disk.Path() + "mine.bef";
    // The open notebook lives on the small disk and the merged one in the home folder, so only
    // saving the merge runs out of room.
    writeNotebook(mine, {"Mine"});
    const QString other = homePath("other.bef");
    writeNotebook(other, {"Added"});
    // Aged so that its date differs from the open file's, which is the date the label must keep.
    ageFile(other);
    testModal().AnswerOpenFile(mine);
    chooseMenu("MenuOpen");
    chooseMenu("MenuLockUnlock");
    const QString date = mw().STModifDate->text();
    const TamsaNotes::GuardedFile guard = TamsaNotes::LastNotebookFile;
    const QByteArray old = readFile(mine);
    // Filled after the open and the unlock, so only the save that follows the merge meets a full
    // disk.
    ASSERT_TRUE(disk.Fill());

    testModal().ClearPrompts();
    testModal().AnswerOpenFile(other);
    testModal().AnswerMsgBox();
    chooseMenu("MenuMerge");
    ExpectDiskFullAndTheChangeKept("mine.bef");
    // The merged record is in the list though it was not saved.
    EXPECT_EQ(listSubjects(), (QStringList{"Added", "Mine"}));
    EXPECT_EQ(mw().STModifDate->text(), date);
    EXPECT_EQ(TamsaNotes::LastNotebookFile.Path, guard.Path);
    EXPECT_EQ(TamsaNotes::LastNotebookFile.Stamp, guard.Stamp);
    EXPECT_EQ(readFile(mine), old);

    // Removing the filler file gives the disk room again.
    ASSERT_TRUE(QFile::remove(disk.Path() + ".filler0"));
    testModal().ClearPrompts();
    // Save writes without a guard question, as the failed save left the guard as it was.
    chooseMenu("MenuSave");
    EXPECT_TRUE(messages().isEmpty());
    // In the file the merged record follows the notebook's own.
    EXPECT_EQ(subjectsInFile(mine), (QStringList{"Mine", "Added"}));
    EXPECT_FALSE(app().SomeThingHasChanged);
}

// The document of a record read from the older layout opens, as the same record's does read
// from the current layout; saved and read again, it still opens.
TEST_F(NotebookWindow, OlderLayoutDocumentOpens)
{
    TCommonPaths docs;
    docs.SetInternalNameAndPath(QStringLiteral("Docs"), homePath("Documents/"));
    // The only common path is Docs, pointing at Documents/ in the temporary home, where the
    // record's document is expected.
    CommonPathsModule::CommonPaths = {docs};
    const QString document = homePath(QStringLiteral("Documents/Banque/relev\u00e9s 2010.pdf"));
    ASSERT_TRUE(QDir().mkpath(homePath("Documents/Banque")));
    // Four bytes are enough: only the launcher call is checked, not the file's content.
    writeBytes(document, "%PDF");
    const QString ref = homePath("foreign-older.ref");
    writeBytes(ref, sharedFixture("foreign-older.ref"));
    // The second is the file the first one is saved as.
    for (const QString& path : {ref, homePath("foreign-older.bef")}) {
        SCOPED_TRACE(path.toStdString());
        testModal().AnswerOpenFile(path);
        chooseMenu("MenuOpen");
        ASSERT_TRUE(mw().fileRead);
        ASSERT_EQ(mw().SubjectTitle->Text(), "Banque Populaire");
        testModal().ClearPrompts();
        testLauncher().Calls.clear();
        // The first document button of the shown record asks the launcher to open its document.
        mw().nBBLDoc[0]->click();
        EXPECT_TRUE(messages().isEmpty());
        // Exactly one launch, aimed at the full path under Documents with its accented name kept.
        ASSERT_EQ(testLauncher().Calls.size(), 1);
        EXPECT_EQ(testLauncher().Calls[0].target, document);
        // Saving the .ref writes the .bef beside it, which the second pass opens.
        if (path == ref)
            EditAndSave();
    }
}

// A full disk refuses the save: the file keeps its bytes, the user is told, and the notebook
// stays changed so that Quit still asks.
TEST_F(NotebookWindow, SaveOnAFullDiskKeepsTheFileAndTheChange)
{
    SmallDisk disk(1 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    const QString path = disk.Path() + "foreign-public.bef";
    writeBytes(path, sharedFixture("foreign-public.bef"));
    const QByteArray old = readFile(path);
    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    ASSERT_TRUE(mw().fileRead);
    // Filled after the read, so the open succeeds and only the save meets a full disk.
    ASSERT_TRUE(disk.Fill());

    Edit();
    testModal().AnswerMsgBox();
    PressCtrlS();
    ExpectDiskFullAndTheChangeKept("foreign-public.bef");
    EXPECT_EQ(readFile(path), old);
}

// A large notebook whose save runs out of room only in its last small piece: that piece is
// checked too. Every cell holds four bytes, so the file's pieces end exactly at each chunk, and
// notes added here and there put the end of the file a few kilobytes past one.
TEST_F(NotebookWindow, SaveOfALargeNotebookFailingInItsLastPieceKeepsTheFile)
{
    SmallDisk disk(64 << 20);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    WorkPool::SetThreads(1); // one stream, written cell by cell
    // The pool goes back to 0 threads when the test ends, whether by return, skip or a failed
    // assertion.
    struct Threads {
        ~Threads() { WorkPool::SetThreads(0); }
    } restore;

    constexpr qint64 chunk = BinaryStream::kChunk;
    NotebookData data;
    for (int i = 0; i < 100000; ++i) {
        // Subjects are four zero-padded digits: 0000 for record 0 and 0001 to 9999 for the rest,
        // so record 0 sorts first and is the one shown.
        TRecord r = record(QStringLiteral("%1").arg(i == 0 ? 0 : 1 + i % 9999, 4, 10, QLatin1Char('0')), "2010");
        r.Notes.append(TCryptedString(QStringLiteral("note")));
        data.MyRecord.append(std::move(r));
    }
    // The first record, shown first, takes the typing; the others' notes place the end.
    const qint64 plain = write(data, false).size();
    // The bytes to add so that the file ends 9970 bytes past a chunk boundary, kept within 0 to
    // chunk minus 1: if chunk were 65536 and plain % chunk 20000, then -10030 % 65536 is -10030,
    // plus 65536 is 55506, and 20000 + 55506 is 9970 past the next boundary.
    qint64 extra = ((10000 - 30 - plain % chunk) % chunk + chunk) % chunk;
    // Rounded down to a multiple of 8, as each added note is counted as 8 bytes in the loop below.
    extra -= extra % 8;
    // i cycles from 1 to 99999 and back to 1, skipping record 0, whose note the typing changes.
    for (qsizetype i = 1; extra > 0; i = i % 99999 + 1, extra -= 8)
        data.MyRecord[i].Notes.append(TCryptedString(QStringLiteral("more")));
    const QString path = disk.Path() + "big.bef";
    writeBytes(path, write(data, false));
    // The records built here are released before the window reads its own copy of the file.
    data = NotebookData();

    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    ASSERT_EQ(mw().MyRecord.size(), 100000);
    ASSERT_EQ(mw().SubjectTitle->Text(), "0000");
    Edit();
    PressCtrlS();
    ASSERT_FALSE(app().SomeThingHasChanged);
    const QByteArray saved = readFile(path);

    // The length is measured first so that the four letters typed next are known to grow the note
    // by exactly four.
    const qsizetype typed = mw().nEFNote.first()->Text().size();
    QTest::keyClicks(mw().nEFNote.first(), "more");
    ASSERT_EQ(mw().nEFNote.first()->Text().size(), typed + 4);
    // The next save is expected to be exactly four bytes longer than the one just read back.
    const qint64 size = saved.size() + 4;
    const qint64 page = sysconf(_SC_PAGESIZE);
    ASSERT_GT(size % chunk, page) << "the last piece is small but not within the first page";
    ASSERT_LT(size % chunk, 16384) << "the last piece is small";
    // The disk keeps room for every whole page of the file but not the last partial one: with
    // pages of 4096 and a size of 1000000, 999424 bytes fit, so the write fails only in its last
    // small piece.
    ASSERT_TRUE(disk.Fill(size / page * page)); // room for all but the last page
    testModal().AnswerMsgBox();
    PressCtrlS();
    ExpectDiskFullAndTheChangeKept("big.bef");
    // The file keeps the bytes of the earlier save, so the failed last piece never replaces it
    // with a cut file.
    EXPECT_EQ(readFile(path), saved);
}
