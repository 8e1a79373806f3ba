// The preferences file in the running program: written after settings changes, read at start.
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/Colors.h"
#include "links/TSticker.h"
#include "mainwindow/MWSupport.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "prefs/PrefsTestSupport.h"
#include "support/LockedFolder.h"
#include "support/OpenEvent.h"
#include "support/SmallDisk.h"
#include "texts/AutoLangModule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Puts the state on disk as the preferences file and reads it as the start does; the notebook list
// is emptied first, so the rows it shows afterwards come from this read alone.
void readAgain(const PrefsFile::State& s)
{
    givePrefs(PrefsFile::Write(s));
    mw().LBNotebook->clear();
    app().ReadPreferences();
}

// The warning text expected for a damaged file that was put aside under the path copy.
QString keptAsText(const QString& copy)
{
    return "MacPrefsZephlorium.txt. Read error.\nThe damaged file was kept as " + copy + ".";
}

} // namespace

// A fresh home: the file holds the start-up state, 66 lines.
TEST(BeforeOpen, FirstStartWritesTheStartUpState)
{
    // The golden file holds markers for values that depend on the screen: the main window's top
    // and left and the sticker's place, filled in from where the start put them.
    RunOpenEvent();
    QByteArray expected = prefsData("first-start.txt");
    expected.replace("@TOP@", QByteArray::number(TamsaBasic::MWTop));
    expected.replace("@LEFT@", QByteArray::number(TamsaBasic::MWLeft));
    // The place the sticker takes, not where it stood before the start placed it.
    ASSERT_TRUE(Outils::Sticker);
    expected.replace("@STICKER_LEFT@", QByteArray::number(Outils::Sticker->x()));
    expected.replace("@STICKER_TOP@", QByteArray::number(Outils::Sticker->y()));
    // The sticker has left (0, 0), so the file shows its placed position and not its unplaced one.
    EXPECT_NE(Outils::Sticker->pos(), QPoint(0, 0));
    const QByteArray written = readFile(prefsFile());
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    EXPECT_EQ(linesOf(written).size(), 66);
    // A start without damage leaves no ".bak" copy.
    EXPECT_FALSE(QFileInfo::exists(prefsFile() + ".bak"));
}

TEST(BeforeOpen, DamagedFilesAreReportedOnceKeptAsideAndRewritten)
{
    // The base file has one collection and one default common path, so every counted row has a
    // count line that withCount can find after its label and replace.
    PrefsFile::State s;
    s.CollectionsNumber = 1;
    s.CommonPaths = {TCommonPaths()};
    const QList<QByteArray> lines = linesOf(PrefsFile::Write(s));
    const auto withCount = [&](const char* key, const char* count) {
        QList<QByteArray> l = lines;
        l[l.indexOf(key) + 1] = count;
        return l.join('\n') + '\n';
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool folder; // a folder in the file's place
    };
    const Case cases[] = {
        {"cut version 16", lines.mid(0, 40).join('\n') + '\n', false},
        {"version not a number", "PrefsVersion\nseize\n", false},
        {"empty", {}, false},
        {"a folder", {}, true},
        {"row 7 count", withCount("NbrOfLoadedNotebooks", "2147483647"), false},
        {"row 17 count", withCount(" NbrAppOnDrawer", "2147483647"), false},
        {"row 22 count", withCount("Nombre de collections", "2147483647"), false},
        {"row 25 last index", withCount("Parcours communs", "2147483647"), false},
    };
    const QString copy = prefsFile() + ".bak";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both removals are needed because the previous case may have left a folder or a file at
        // the path.
        QDir(prefsFile()).removeRecursively();
        QFile::remove(prefsFile());
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(prefsFile() + "/inside"));
        else
            givePrefs(c.bytes);
        // The window is hidden first, so isVisible() below shows that the start showed it again
        // after the warning.
        mw().hide();
        mw().LBNotebook->clear();
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        // The WInformations window that the start shows here is let through without a click.
        testModal().OnShowModal("WInformations", [](QWidget*) {});
        app().Event_Open();
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        // Exactly one box for each damaged file, whatever the damage.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, keptAsText(copy));
        EXPECT_EQ(boxes[0].title, "Warning !");
        EXPECT_EQ(boxes[0].style, 48);
        if (c.folder)
            EXPECT_TRUE(QFileInfo::exists(copy + "/inside"));
        else
            EXPECT_EQ(readFile(copy), c.bytes);
        // After the warning, the file is written again whole: all 25 rows read back without
        // damage.
        const PrefsFile::Reading again = PrefsFile::Read(readFile(prefsFile()));
        EXPECT_FALSE(again.Damaged);
        EXPECT_EQ(again.RowsRead, 25);
        EXPECT_TRUE(mw().isVisible());
        testModal().VerifyAllAnswered();
    }
}

// When the folder refuses writes, the damaged file cannot be moved aside: the box says so, the
// file keeps its cut bytes and no ".bak" appears.
TEST(BeforeOpen, ADamagedFileThatCannotBePutAsideIsLeftAsItIs)
{
    const QByteArray cut = linesOf(PrefsFile::Write(PrefsFile::State())).mid(0, 30).join('\n') + '\n';
    givePrefs(cut);
    const LockedFolder locked(prefsFolder());
    // Skipped where the lock does not refuse writes, as when running as root.
    if (!locked.Refused())
        GTEST_SKIP() << "this file system cannot refuse a write to root";
    testModal().AnswerMsgBox();
    testModal().OnShowModal("WInformations", [](QWidget*) {});
    app().Event_Open();
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text,
              "MacPrefsZephlorium.txt. Read error.\nThe file could not be put aside: it was left as it is.");
    EXPECT_EQ(readFile(prefsFile()), cut);
    EXPECT_FALSE(QFileInfo::exists(prefsFile() + ".bak"));
    EXPECT_TRUE(mw().isVisible());
}

// With CanReadWritePrefs false, a read leaves the text size at 5 although the file holds 20, and a
// write returns false and leaves the file's bytes alone.
TEST(Prefs, NothingIsReadOrWrittenBeforeStartUpAllowsIt)
{
    PrefsFile::State s;
    s.TextSize = 20;
    givePrefs(PrefsFile::Write(s));
    const QByteArray before = readFile(prefsFile());
    TamsaBasic::CanReadWritePrefs = false;
    app().TextSize = 5;
    app().ReadPreferences();
    EXPECT_EQ(app().TextSize, 5);
    EXPECT_FALSE(app().WritePreferences());
    EXPECT_EQ(app().TextSize, 5);
    EXPECT_EQ(readFile(prefsFile()), before);
}

// A refused write, by a locked folder or a full disk: the window colour changed from its menu
// keeps the old file byte for byte, and one box says which file and why.
TEST(Prefs, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    // The same settings change runs once against a locked folder and once against a full 1 MiB
    // disk.
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "locked folder");
        MW& w = mwtest::started();
        // A first, allowed write gives the bytes that must survive the failed one.
        ASSERT_TRUE(app().WritePreferences());
        const QByteArray before = readFile(prefsFile());
        std::optional<LockedFolder> locked;
        std::optional<SmallDisk> disk;
        if (fullDisk) {
            disk.emplace(1 << 20, prefsFolder());
            if (!disk->Mounted())
                GTEST_SKIP() << "mounting a small disk needs root";
            // The old bytes are written into the folder again once the small disk is there, and
            // the disk is then filled so that the next write finds no room.
            givePrefs(before);
            ASSERT_TRUE(disk->Fill());
        } else {
            locked.emplace(prefsFolder());
            if (!locked->Refused())
                continue; // this file system cannot refuse a write to root
        }
        testModal().AnswerColor(QColor(1, 2, 3));
        testModal().AnswerMsgBox();
        // The colour box is answered with (1, 2, 3), and that change makes the write that fails.
        mwtest::choose(mwtest::contextMenuOver(w.centralWidget(), "WindowMenu"), "windowcolor");
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text,
                  fullDisk ? "MacPrefsZephlorium.txt: Disk full" : "MacPrefsZephlorium.txt: Access denied");
        EXPECT_EQ(boxes[0].style, 48);
        EXPECT_EQ(boxes[0].title, "Warning !");
        EXPECT_EQ(readFile(prefsFile()), before);
        // The folder holds only the preferences file: the failed write leaves no other file
        // behind.
        EXPECT_EQ(QDir(prefsFolder()).entryList(QDir::Files), QStringList{"MacPrefsZephlorium.txt"});
        // The in-use flag is cleared after the failure, so it does not block later writes.
        EXPECT_FALSE(app().PreferencesFileInUse);
        testModal().AnswerMsgBox();
        // A second direct write fails too; its box is answered above, and the prompts are cleared
        // before the next round.
        EXPECT_FALSE(app().WritePreferences());
        testModal().ClearPrompts();
    }
}

// The writer makes the folder again when it is gone, and a line end inside a value becomes a
// blank: "Two\nlines" is written as "Two lines".
TEST(Prefs, TheWriterRemakesAMissingFolderAndBlanksLineEndsInValues)
{
    QDir(prefsFolder()).removeRecursively();
    TamsaNotes::CollectIon_Name = "Two\nlines";
    ASSERT_TRUE(app().WritePreferences());
    const QList<QByteArray> lines = linesOf(readFile(prefsFile()));
    EXPECT_EQ(lines[lines.indexOf("Nom de la collection courante") + 1], "Two lines");
}

// One row changed at a time in a whole file, read again.
TEST(Prefs, ReaderRows)
{
    // Expected places come from the primary screen: the sticker's right edge is the screen width
    // less the sticker's width, and halfway is half of the height left beside the sticker.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize sticker = Outils::Sticker->size();
    const qint32 rightEdge = screen.width() - sticker.width();
    const qint32 halfway = (screen.height() - sticker.height()) / 2;
    // The main window's clamp adds this 20 to the available top, and the "above the available top"
    // case depends on it.
    ASSERT_EQ(app().MenuBarHeight, 20);
    struct Case {
        const char* name;
        std::function<void(PrefsFile::State&)> change;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"row 2 length 0 keeps the length", [](auto& s) { s.Longueur = 0; },
         [] { EXPECT_EQ(app().Longueur, 109.0); }},
        {"row 2 length 250", [](auto& s) { s.Longueur = 250; },
         [] { EXPECT_EQ(app().Scale, 0.5); }},
        {"row 4 language 7", [](auto& s) { s.Langage = 7; }, [] { EXPECT_EQ(TamsaBasic::Langage, 0); }},
        {"row 4 French, row 15 0", [](auto& s) { s.Langage = 1; }, [] { EXPECT_EQ(TamsaBasic::Langage, 1); }},
        {"row 4 French, row 15 1", [](auto& s) { s.Langage = 1; s.Automatic = true; },
         [] {
             EXPECT_EQ(TamsaBasic::Langage, 0); // the system's
             EXPECT_TRUE(AutoLangModule::Automatic);
         }},
        {"row 6 size 6", [](auto& s) { s.TextSize = 6; }, [] { EXPECT_EQ(app().TextSize, 6); }},
        {"row 9 above the available top", [](auto& s) { s.MWTop = -500; },
         [&] { EXPECT_EQ(TamsaBasic::MWTop, area.top() + 20); }},
        {"row 9 below it", [](auto& s) { s.MWTop = 400; s.MWLeft = 33; },
         [] {
             EXPECT_EQ(TamsaBasic::MWTop, 400);
             EXPECT_EQ(TamsaBasic::MWLeft, 33);
         }},
        {"row 18 without background", [](auto& s) { s.WinHasBackColor = false; s.WindowColor = 0x123456; },
         [] {
             // Without a background the colour is still read: 0x123456 becomes (0x12, 0x34, 0x56).
             EXPECT_FALSE(mw().WinHasBackColor);
             EXPECT_EQ(mw().WindowColor, QColor(0x12, 0x34, 0x56));
         }},
        {"row 20 left 0, top -10", [](auto& s) { s.WRLeft = 0; s.WRTop = -10; },
         [&] {
             // Left 0 with top -10 puts the sticker at the right edge, halfway down.
             EXPECT_EQ(Outils::WRLeft, rightEdge);
             EXPECT_EQ(Outils::WRTop, halfway);
         }},
        {"row 20 left at the edge", [&](auto& s) { s.WRLeft = rightEdge; s.WRTop = 100; },
         [&] {
             // A left exactly at the right edge is kept, as is one pixel before it in the next
             // case, and top 100 stays.
             EXPECT_EQ(Outils::WRLeft, rightEdge);
             EXPECT_EQ(Outils::WRTop, 100);
         }},
        {"row 20 left one before", [&](auto& s) { s.WRLeft = rightEdge - 1; s.WRTop = 100; },
         [&] { EXPECT_EQ(Outils::WRLeft, rightEdge - 1); }},
        {"row 25 last index -1", [](auto& s) { s.CommonPaths.clear(); },
         [] { EXPECT_TRUE(CommonPathsModule::CommonPaths.isEmpty()); }},
        {"row 25 last index 0",
         [](auto& s) {
             TCommonPaths p;
             p.SetInternalNameAndPath("Docs", "/home/u/Docs/");
             s.CommonPaths = {p};
         },
         [] {
             ASSERT_EQ(CommonPathsModule::CommonPaths.size(), 1);
             // The internal name is the name between two "@": "Docs" gives "@Docs@".
             EXPECT_EQ(CommonPathsModule::CommonPaths[0].InternalName, "@Docs@");
             EXPECT_EQ(CommonPathsModule::CommonPaths[0].Path, "/home/u/Docs/");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Length, common paths and the sticker's place are reset each round, so each case shows
        // only its own change; the "Old" entry shows that a last index of -1 empties the list.
        app().Longueur = 109.0;
        TCommonPaths old;
        old.SetInternalNameAndPath("Old", "/old/");
        CommonPathsModule::CommonPaths = {old};
        PrefsFile::State s;
        s.WRLeft = 50;
        s.WRTop = 50;
        c.change(s);
        readAgain(s);
        c.check();
        // None of these values raises a box.
        EXPECT_TRUE(testModal().Prompts().isEmpty());
    }
}

TEST(Prefs, ASmallTextSizeShowsAndIsWrittenAsEight)
{
    // Text size 6 is read and shown as it is, but the next write, made here by a window colour
    // change, stores 8 and sets the program's size to 8.
    MW& w = mwtest::started();
    PrefsFile::State s;
    s.TextSize = 6;
    readAgain(s);
    EXPECT_EQ(app().TextSize, 6);
    ASSERT_FALSE(w.nEFNote.isEmpty());
    EXPECT_EQ(w.nEFNote.first()->font().pixelSize(), 6);
    testModal().AnswerColor(QColor(9, 9, 9));
    mwtest::choose(mwtest::contextMenuOver(w.centralWidget(), "WindowMenu"), "windowcolor");
    const QList<QByteArray> lines = linesOf(readFile(prefsFile()));
    EXPECT_EQ(lines[lines.indexOf("TextSize") + 1], "8");
    EXPECT_EQ(app().TextSize, 8);
}

// The default notebook follows its path through the list's own order; missing files enter no list.
TEST(Prefs, CurrentCollectionRow)
{
    // B is never written, so it stands for a missing file.
    const QString a = homePath("A.bef"), b = homePath("B.bef"), c = homePath("C.bef");
    writeNotebook(a, {"A"});
    writeNotebook(c, {"C"});
    struct Case {
        const char* name;
        QStringList paths; // B is missing
        qint32 index;
        QString defaultPath; // empty: none
    };
    // The index counts in the file's path order, missing files included: in A, B, C index 1 names
    // the missing B, so there is no default, and index 2 names C; in B, C, A index 1 names C. An
    // index past the end, or no notebook at all, gives -1.
    const Case cases[] = {
        {"A, B missing, C: index 1", {a, b, c}, 1, {}},
        {"A, B missing, C: index 2", {a, b, c}, 2, c},
        {"B, C, A: index 1", {b, c, a}, 1, c},
        {"index past the end", {a, c}, 5, {}},
        {"no notebook", {}, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        readAgain(withNotebooks(k.paths, k.index));
        QStringList existing = k.paths;
        existing.removeAll(b);
        const QStringList listed = notebookRows();
        // Compared as sets, since the list's order may differ from the file's.
        EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(existing.begin(), existing.end()));
        // The default is found by its path in the list, through RowOfPath, since the rows may
        // stand in another order.
        const qint32 expected = k.defaultPath.isEmpty() ? -1 : ModMenuRecents::RowOfPath(k.defaultPath);
        EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, expected);
        ASSERT_EQ(TamsaNotes::ACollection.size(), 1);
        const TCollection& current = TamsaNotes::ACollection[0];
        EXPECT_EQ(current.IndexDefaultRecent, expected);
        // The current collection's paths become the list's rows, so the missing B drops out of it.
        EXPECT_EQ(current.filePath, notebookRows());
        EXPECT_EQ(current.Name, "Work");
        EXPECT_EQ(TamsaNotes::CollectionsNumber, 1);
    }
}

TEST(Prefs, CurrentCollectionLastRead)
{
    const QString a = homePath("A.bef"), b = homePath("B.bef");
    writeNotebook(a, {"A"});
    writeNotebook(b, {"B"});
    struct Case {
        const char* name;
        qint32 index;
        QString lastRead;
        QString expected;
    };
    // Row 16's last-read path is kept as read; the collection's own one is kept when it is among
    // its paths, otherwise it becomes the path at the default index (b at index 1), or empty when
    // the index is -1.
    const Case cases[] = {
        {"among the paths", -1, b, b},
        {"not among them, index 1", 1, "/gone.bef", b},
        {"not among them, index -1", -1, "/gone.bef", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        readAgain(withNotebooks({a, b}, k.index, k.lastRead));
        EXPECT_EQ(TamsaNotes::LastReadedFile, k.lastRead);
        EXPECT_EQ(TamsaNotes::ACollection[0].LastReadedFile, k.expected);
    }
}

TEST(Prefs, ANotebookListedBeforeTheReadingStaysInTheCurrentCollection)
{
    const QString a = homePath("A.bef");
    writeNotebook(a, {"A"});
    givePrefs(PrefsFile::Write(withNotebooks({}, 0)));
    mw().LBNotebook->clear();
    // A notebook put in the recents before the read stays in the current collection when the file
    // names none, and no default is set.
    ModMenuRecents::AddInRecents(item(a), 1);
    app().ReadPreferences();
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{a});
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
}

TEST(Prefs, FurtherCollections)
{
    const QString home = homePath("Notes/Home.bef");
    QDir().mkpath(homePath("Notes"));
    writeNotebook(home, {"H"});
    const QString gone = homePath("Notes/Gone.bef");
    const QString current = homePath("Notes/Current.bef");
    writeNotebook(current, {"C"});
    PrefsFile::State s = withNotebooks({current}, -1);
    TCollection further{" Travel"};
    further.filePath = {gone, home};
    further.NbrNoteBook = 2;
    // A further collection keeps its paths as read, the missing one too, and its index 7 though no
    // such path exists.
    further.IndexDefaultRecent = 7; // kept as read
    further.LastReadedFile = home;
    s.ACollection.append(further);
    s.CollectionsNumber = 2;
    readAgain(s);
    ASSERT_EQ(TamsaNotes::ACollection.size(), 2);
    EXPECT_EQ(TamsaNotes::CollectionsNumber, 2);
    const TCollection& t = TamsaNotes::ACollection[1];
    EXPECT_EQ(t.Name, " Travel");
    EXPECT_EQ(t.filePath, QStringList({gone, home}));
    // NameAndFolder holds "" for the missing Gone.bef and "Notes/Home" for Home.bef.
    EXPECT_EQ(t.NameAndFolder, QStringList({"", "Notes/Home"}));
    EXPECT_EQ(t.IndexDefaultRecent, 7);
    EXPECT_EQ(notebookRows(), QStringList{current}); // further collections' notebooks enter the recents list only
    // Column 1 of the recents list holds the full path.
    ASSERT_EQ(mw().LBRecents->findItems(home, Qt::MatchExactly, 1).size(), 1);
    // One row for each collection in the collections list.
    EXPECT_EQ(mw().LBCollection->topLevelItemCount(), 2);

    // A count of 0 leaves the current collection alone.
    s.CollectionsNumber = 0;
    s.ACollection.removeLast();
    readAgain(s);
    // A count of 0 still gives one collection.
    EXPECT_EQ(TamsaNotes::CollectionsNumber, 1);
    EXPECT_EQ(TamsaNotes::ACollection.size(), 1);
    EXPECT_EQ(mw().LBCollection->topLevelItemCount(), 1);
}

// Written by hand elsewhere: its colon paths name no file and enter no list.
TEST(Prefs, HandMadeFile)
{
    givePrefs(prefsData("handmade.txt"));
    mw().LBNotebook->clear();
    app().ReadPreferences();
    // None of the colon paths exists here, so no box appears, the notebook list stays empty and no
    // default is set; the further collection's NameAndFolder is one empty entry.
    EXPECT_TRUE(testModal().Prompts().isEmpty());
    EXPECT_EQ(app().Longueur, 109.0);
    EXPECT_EQ(TamsaBasic::Langage, 1);
    EXPECT_TRUE(notebookRows().isEmpty());
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
    EXPECT_EQ(TamsaNotes::CollectIon_Name, u"Général"_qs);
    ASSERT_EQ(TamsaNotes::ACollection.size(), 2);
    EXPECT_EQ(TamsaNotes::ACollection[1].NameAndFolder, QStringList{""});
}

// Each settings change the user makes rewrites the file.
TEST(Prefs, SettingsChangesRewriteTheFile)
{
    MW& w = mwtest::started();
    const QString existing = mwtest::notebookFile("Existing.bef", {"E"});
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"window colour",
         [&] {
             testModal().AnswerColor(QColor(1, 2, 3));
             mwtest::choose(mwtest::contextMenuOver(w.centralWidget(), "WindowMenu"), "windowcolor");
         }},
        {"text size",
         [&] { mwtest::choose(mwtest::contextMenuOver(w.nEFNote.first()->viewport(), "FieldMenu"), "textsize+"); }},
        {"reading a notebook",
         [&] {
             testModal().AnswerOpenFile(existing);
             w.BBOpen->click();
         }},
        {"creating a notebook",
         [&] {
             testModal().AnswerSaveFile(homePath("Created.bef"));
             w.BBNewData->click();
         }},
        {"a missing notebook dropped",
         [&] {
             testModal().AnswerMsgBox();
             app().Event_OpenDocument(item(homePath("Gone.bef")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed first, so its presence after each act shows that act wrote it.
        QFile::remove(prefsFile());
        app().SomeThingHasChanged = false;
        c.act();
        testModal().VerifyAllAnswered();
        // Each written file reads back whole.
        EXPECT_FALSE(PrefsFile::Read(readFile(prefsFile())).Damaged);
    }
    // The created notebook's path is in the last file written.
    EXPECT_TRUE(linesOf(readFile(prefsFile())).contains(homePath("Created.bef").toUtf8()));
}

// The drawer toggle writes a change, and nothing while the reader has the file in use.
TEST(Prefs, DrawerToggleWritesOnlyAChange)
{
    struct Case {
        const char* name;
        bool hidden;
        bool inUse;
        bool written;
    };
    // The toggle starts hidden: hiding again writes nothing; showing while the file is in use
    // writes nothing yet still changes the setting; hiding after that is a change and writes.
    const Case cases[] = {
        {"no change", true, false, false},
        {"shown while the file is in use", false, true, false},
        {"hidden again", true, false, true},
    };
    app().DrawerHidden = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(prefsFile());
        app().PreferencesFileInUse = c.inUse;
        mw().DoDrawer(c.hidden);
        EXPECT_EQ(QFileInfo::exists(prefsFile()), c.written);
        EXPECT_EQ(app().DrawerHidden, c.hidden);
    }
}

// The place the user dragged the sticker to holds from start to start, also when the start
// writes the preferences before the sticker is placed (a notebook read, a first notebook made).
TEST(BeforeOpen, TheStickerKeepsItsPlaceFromStartToStart)
{
    const QString notebook = homePath("Start.bef");
    struct Case {
        const char* name;
        bool firstRun; // the collection is empty: the first-run window makes a notebook
    };
    for (const Case c : {Case{"a notebook read at start", false}, Case{"a notebook made at start", true}}) {
        SCOPED_TRACE(c.name);
        // One start: the window is hidden, the list emptied and the prompts cleared; for a first
        // run the notebook is removed, the first-run window's create button is clicked and the
        // save box gets its path, otherwise the notebook is written so that the start reads it.
        const auto start = [&] {
            mw().hide();
            mw().LBNotebook->clear();
            testModal().ClearPrompts();
            if (c.firstRun) {
                QFile::remove(notebook);
                testModal().OnShowModal("WInformations", [](QWidget* w) {
                    QTest::mouseClick(w->findChild<QAbstractButton*>("BBCreate"), Qt::LeftButton);
                });
                testModal().AnswerSaveFile(notebook);
            } else {
                writeNotebook(notebook, {"A subject"});
            }
            app().Event_Open();
            testModal().VerifyAllAnswered();
        };
        // The file names the notebook as current and last read, or no notebook at all for the
        // first run.
        givePrefs(PrefsFile::Write(c.firstRun ? withNotebooks({}, -1) : withNotebooks({notebook}, -1, notebook)));
        start();
        // A drag to (150, 250): the sticker's centre follows the pointer.
        TSticker* s = Outils::Sticker;
        const auto drag = [s](QEvent::Type type, QPoint global) {
            QMouseEvent e(type, QPointF(s->mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s, &e);
        };
        // The press at the centre fixes the grab offset, so the pointer at (198, 298) leaves the
        // sticker's top-left at (150, 250).
        drag(QEvent::MouseButtonPress, s->geometry().center());
        drag(QEvent::MouseMove, QPoint(150 + 48, 250 + 48));
        drag(QEvent::MouseButtonRelease, QPoint(150 + 48, 250 + 48));
        ASSERT_EQ(s->pos(), QPoint(150, 250));
        // Two more starts: each must put the sticker back at (150, 250) and write that place into
        // the file.
        for (int again = 1; again <= 2; ++again) {
            start();
            EXPECT_EQ(Outils::Sticker->pos(), QPoint(150, 250)) << "start " << again + 1;
            const PrefsFile::State written = PrefsFile::Read(readFile(prefsFile())).Values;
            EXPECT_EQ(QPoint(written.WRLeft, written.WRTop), QPoint(150, 250)) << "start " << again + 1;
        }
    }
}

// A file cut inside a further collection's block keeps the current collection's name, read
// whole before the cut, in the window and in the file written again.
TEST(BeforeOpen, ACutInAFurtherCollectionKeepsTheCurrentCollectionsName)
{
    // The current collection "Work" has no notebooks; then come "Travel" with two paths and
    // "Attic" with none, three in all.
    PrefsFile::State s = withNotebooks({}, -1);
    TCollection travel{"Travel"};
    travel.filePath = {"/nowhere/Rome.bef", "/nowhere/Oslo.bef"};
    travel.NbrNoteBook = 2;
    travel.IndexDefaultRecent = 1;
    travel.LastReadedFile = travel.filePath[1];
    s.ACollection << travel << TCollection{"Attic"};
    s.CollectionsNumber = 3;
    const QList<QByteArray> lines = linesOf(PrefsFile::Write(s));
    const qsizetype block = lines.indexOf("Travel");
    ASSERT_GT(block, 0);
    struct Case {
        const char* name;
        qsizetype kept; // lines kept from the top
    };
    // The Travel block is name, count, two paths, one more line and the last-read path, then comes
    // Attic's name: so block + 5 stops just before the last-read path, and block + 7 takes in
    // Attic's name.
    const Case cases[] = {
        {"after the block's name", block + 1},
        {"after its count", block + 2},
        {"among its paths", block + 3},
        {"before its last-read path", block + 5},
        {"after the next block's name", block + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        givePrefs(lines.mid(0, c.kept).join('\n') + '\n');
        mw().hide();
        mw().LBNotebook->clear();
        testModal().ClearPrompts();
        testModal().AnswerMsgBox(); // the read error
        testModal().OnShowModal("WInformations", [](QWidget*) {});
        app().Event_Open();
        testModal().VerifyAllAnswered();
        // The current collection's name, read whole before the cut, must stay in the program, in
        // its first collection, in the label and in the rewritten file.
        EXPECT_EQ(TamsaNotes::CollectIon_Name, "Work");
        EXPECT_EQ(TamsaNotes::ACollection.value(0).Name, "Work");
        EXPECT_EQ(mw().LabelCollectionName->text(), "Work");
        const PrefsFile::Reading again = PrefsFile::Read(readFile(prefsFile()));
        EXPECT_FALSE(again.Damaged);
        EXPECT_EQ(again.Values.CollectIon_Name, "Work");
    }
}
