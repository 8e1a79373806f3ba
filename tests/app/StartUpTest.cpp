// The start-up sequence, run by each test from the bare objects (suite BeforeOpen).
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "editor/TEditPsw.h"
#include "links/TSticker.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindowsSupport.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "platform/Bundle.h"
#include "prefs/PrefsDlg.h"
#include "prefs/PrefsTestSupport.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// Counts the times a window is shown.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

// A preferences file whose current collection has these notebooks, default index and
// last-read notebook.
void GivenCollection(const QStringList& paths, qint32 defaultIndex, const QString& lastRead = {})
{
    givePrefs(PrefsFile::Write(withNotebooks(paths, defaultIndex, lastRead)));
}

} // namespace

TEST(BeforeOpen, FirstStart)
{
    const QString prefs = tempHome().ConfigFolder() + "Orvandelle";
    ASSERT_FALSE(QDir(prefs).exists());
    testModal().OnShowModal("WInformations", [](QWidget* w) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        EXPECT_EQ(w->y(), screen->availableGeometry().y());
        EXPECT_TRUE(mw().isVisible());
    });
    app().Event_Open();
    EXPECT_TRUE(QDir(prefs).exists());
    EXPECT_EQ(app().PrefFile, prefs + "/MacPrefsZephlorium.txt");
    ASSERT_EQ(TamsaNotes::ACollection.size(), 1);
    EXPECT_EQ(TamsaNotes::CollectionsNumber, 0);
    EXPECT_EQ(TamsaNotes::ACollection[0].IndexDefaultRecent, -1);
    EXPECT_TRUE(mw().isVisible());
    EXPECT_EQ(mw().STFileName->text(), "Untitled");
    EXPECT_EQ(mw().STNbrRecords->text(), "1 Topics(s)");
    for (const char* hidden : {"MenuSave", "MenuMerge", "MenuRecent"})
        EXPECT_FALSE(app().MenuBar()->Item(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(mw().BBSave->isEnabled());
    EXPECT_EQ(mw().centralWidget()->palette().color(QPalette::Window), QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(mw().STFileName->palette().color(QPalette::WindowText), QColor(0xBF, 0xE2, 0xFF));
    EXPECT_EQ(mw().windowTitle(), "Zephlorium  Version 1.0.0 (Build 0)");
    EXPECT_EQ(TamsaBasic::NumericVersion, 100);
    EXPECT_EQ(TamsaBasic::RuningOS, 123456789);
    EXPECT_EQ(mw().focusWidget(), mw().LB1);
    EXPECT_EQ(mw().SubjectTitle->Text(), "New topic");
    // The empty notebook's form, built once: one row of each kind, shown, and the next reset
    // builds it anew.
    for (const auto& rows : {mw().nEFNote, mw().nEFDoc, mw().nEFUrl, mw().nEFUrlId, mw().nEFPswId}) {
        ASSERT_EQ(rows.size(), 1);
        EXPECT_TRUE(rows[0]->isVisible());
    }
    ASSERT_EQ(mw().nEFPsw.size(), 1);
    EXPECT_TRUE(mw().nEFPsw[0]->isVisible());
    EXPECT_EQ(mw().nEFDoc[0]->Text(), "Document/Application");
    EXPECT_FALSE(mw().KeepBlankForm);
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_TRUE(app().AppOn);
    // The sticker is made and placed at the right edge, halfway down; the drawer shows it.
    ASSERT_NE(Outils::Sticker, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Outils::Sticker->pos(), QPoint(screen.width() - 96, (screen.height() - 96) / 2));
    // The preferences dialog without its calibration.
    PrefsDlg& d = prefsDlg();
    EXPECT_FALSE(d.GBScaling->isVisibleTo(&d));
    EXPECT_EQ(d.PBOk->y(), 155);
    EXPECT_EQ(d.PBCancel->y(), 155);
    EXPECT_EQ(d.height(), 155 + d.PBOk->height() + 20);
}

TEST(BeforeOpen, StartNotebook)
{
    struct Case {
        const char* name;
        qint32 rows;          // notebooks listed (a.bef, b.bef, c.bef)
        qint32 defaultIndex;
        QString lastRead;
        bool deleteFirst;     // the file of the notebook chosen is gone
        QString opened;       // the notebook shown afterwards, empty for none
        qint32 indexAfter;
        QString selected;     // the list row selected afterwards
    };
    const QString a = homePath("a.bef"), b = homePath("b.bef"), c = homePath("c.bef"), r = homePath("r.ref"),
                  u = homePath("U.BEF");
    const Case cases[] = {
        {"default 1 of three rows", 3, 1, {}, false, b, 1, b},
        // Opens none rather than the last row: the preferences reader finds the default notebook
        // again by its path, and an index past the list names none (rows whose files are gone
        // leave the list, so a clamped index could open another notebook than the one chosen).
        {"default 7 of three rows names none", 3, 7, {}, false, {}, -1, {}},
        {"default of an empty list names none", 0, 2, {}, false, {}, -1, {}},
        {"last read", 3, -1, b, false, b, -1, b},
        {"last read deleted", 3, -1, b, true, {}, -1, {}},
        {"last read .ref", 3, -1, r, false, {}, -1, r},
        {"last read .BEF", 3, -1, u, false, u, -1, u},
    };
    // One start after another: each case runs the open event again from what the last left.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeNotebook(a, {"A"});
        writeNotebook(b, {"B"});
        writeNotebook(c, {"C"});
        writeNotebook(u, {"U"});
        writeBytes(r, sharedFixture("foreign-older.ref"));
        mw().LBNotebook->clear();
        app().SomeThingHasChanged = false;
        QStringList paths = QStringList{a, b, k.lastRead == r || k.lastRead == u ? k.lastRead : c}.mid(0, k.rows);
        GivenCollection(paths, k.defaultIndex, k.lastRead);
        if (k.deleteFirst)
            QFile::remove(k.lastRead.isEmpty() ? c : k.lastRead);
        if (k.rows == 0)
            testModal().OnShowModal("WInformations", [](QWidget*) {});
        app().Event_Open();
        EXPECT_EQ(mw().CurrentFileAbsolutePath, k.opened);
        EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, k.indexAfter);
        const qint32 sel = mw().GetSelectedRow();
        EXPECT_EQ(sel >= 0 ? mw().LBNotebook->topLevelItem(sel)->text(1) : QString(), k.selected);
        EXPECT_TRUE(mw().isVisible());
        testModal().VerifyAllAnswered();
        if (k.deleteFirst)
            EXPECT_FALSE(notebookRows().contains(k.lastRead)); // a missing notebook enters no list
    }
}

// A start notebook left unopened at its password (cancelled, or "Other file..." chosen) leaves
// in the list the mark of the notebook actually open, or none; a click on the start notebook
// then opens it. One start after another.
TEST(BeforeOpen, TheListMarksTheNotebookTheStartLeftOpen)
{
    const QString priv = homePath("a-private.bef");
    const QString other = homePath("b-other.bef");
    writeNotebook(priv, {"Secret"}, "alpha");
    writeNotebook(other, {"Other"});
    struct Case {
        const char* name;
        std::function<void()> answers; // at the start notebook's password
        QString open;                  // the notebook open after the start, and selected
    };
    const auto otherFile = [](std::function<void(WRecents&)> inRecents) {
        testModal().OnShowModal("PswDlg", [](QWidget* w) { QTest::mouseClick(static_cast<PswDlg*>(w)->PBOther, Qt::LeftButton); });
        testModal().OnShowModal("WRecents", [inRecents](QWidget* w) { inRecents(*static_cast<WRecents*>(w)); });
    };
    const Case cases[] = {
        {"password cancelled", [] { cancelPassword(); }, {}},
        {"Other file..., none chosen", [&] { otherFile([](WRecents&) {}); }, {}},
        {"Other file..., another chosen", [&] { otherFile([](WRecents& r) { chooseInPopup(r.PPRecents, 2); }); }, other},
        {"password cancelled again", [] { cancelPassword(); }, {}},
    };
    QTreeWidget* list = mw().LBNotebook;
    const auto selected = [list] {
        const qint32 row = mw().GetSelectedRow();
        return row >= 0 ? list->topLevelItem(row)->text(1) : QString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->clear();
        app().SomeThingHasChanged = false;
        GivenCollection({priv, other}, 0);
        c.answers();
        app().Event_Open();
        testModal().VerifyAllAnswered();
        ASSERT_TRUE(mw().isVisible());
        EXPECT_EQ(mw().CurrentFileAbsolutePath, c.open);
        EXPECT_EQ(selected(), c.open);

        typePassword("alpha");
        const int row = int(notebookRows().indexOf(priv));
        ASSERT_GE(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
        testModal().VerifyAllAnswered();
        EXPECT_EQ(mw().CurrentFileAbsolutePath, priv);
        EXPECT_EQ(mw().SubjectTitle->Text(), "Secret");
        EXPECT_EQ(selected(), priv);
    }
}

TEST(BeforeOpen, StopAtTheStartNotebooksPasswordQuitsUnseen)
{
    const QString priv = homePath("private.bef");
    writeNotebook(priv, {"Secret"}, "alpha");
    GivenCollection({priv}, 0);
    ShowCounter counter;
    mw().installEventFilter(&counter);
    testModal().OnShowModal("PswDlg", [](QWidget* w) { static_cast<PswDlg*>(w)->BBStop->click(); });
    QTimer::singleShot(0, [] { app().Event_Open(); });
    EXPECT_EQ(App::exec(), 0);
    EXPECT_TRUE(TamsaNotes::ImmediatStop);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(mw().isVisible());
    EXPECT_FALSE(app().AppOn);
}

TEST(BeforeOpen, MissingPicturesAndSoundsDoNotStopTheStart)
{
    QTemporaryDir empty;
    Bundle::SetResourcesFolderForTests(empty.path() + "/");
    testModal().OnShowModal("WInformations", [](QWidget*) {});
    app().Event_Open();
    EXPECT_TRUE(mw().isVisible());
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
}

// In a copy of the Resources, pictures and sounds that are no files (a fifo, a link to an
// endless device) count as missing: the start ends with the window and the sticker shown.
TEST(BeforeOpen, PicturesAndSoundsThatAreNoFilesDoNotStopTheStart)
{
    QTemporaryDir copy;
    const QDir resources(QStringLiteral(ZEPH_BUILD_RESOURCES_DIR));
    for (const QString& name : resources.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(resources.filePath(name), copy.filePath(name)));
    struct NoFile {
        const char* name;
        bool fifo; // else a link to /dev/zero
    };
    const NoFile noFiles[] = {
        {"Zephlorium_96x96.tif", true}, // the sticker's
        {"Icon128.jpg", false},
        {"click.wav", true},
        {"Clank.mp3", false},
    };
    for (const NoFile& f : noFiles) {
        const QString path = copy.filePath(f.name);
        ASSERT_TRUE(QFile::remove(path)) << f.name;
        if (f.fifo)
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    }
    Bundle::SetResourcesFolderForTests(copy.path() + "/");
    testModal().OnShowModal("WInformations", [](QWidget*) {});
    app().Event_Open();
    EXPECT_TRUE(mw().isVisible());
    ASSERT_TRUE(Outils::Sticker);
    EXPECT_TRUE(Outils::Sticker->isVisible());
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
    EXPECT_EQ(Res::Zephlorium_96x96(), nullptr);
    EXPECT_EQ(Res::Icon128(), nullptr);
    EXPECT_EQ(Res::click(), nullptr);
    EXPECT_EQ(Res::Clank(), nullptr);
    // The pictures beside them load.
    EXPECT_NE(Res::IconeSave(), nullptr);
}

TEST(BeforeOpen, AStepThatThrowsIsReportedOnceAndTheWindowShows)
{
    struct Case {
        const char* name;
        bool beforeTheWindow; // thrown while the start notebook's password is asked
    };
    for (const Case& c : {Case{"start notebook", true}, Case{"first-run window", false}}) {
        SCOPED_TRACE(c.name);
        mw().hide();
        mw().LBNotebook->clear();
        testModal().ClearPrompts();
        const auto fail = [](QWidget*) { throw std::runtime_error("step failed"); };
        if (c.beforeTheWindow) {
            const QString priv = homePath("private.bef");
            writeNotebook(priv, {"Secret"}, "alpha");
            GivenCollection({priv}, 0);
            testModal().OnShowModal("PswDlg", fail);
        } else {
            QFile::remove(prefsFile());
            TamsaNotes::CollectionsNumber = 0;
            TamsaNotes::ACollection.clear();
            testModal().OnShowModal("WInformations", fail);
        }
        testModal().AnswerMsgBox();
        app().Event_Open();
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, "You are the victim of a near fatal mistake...");
        EXPECT_TRUE(mw().isVisible());
        testModal().VerifyAllAnswered();
    }
}
