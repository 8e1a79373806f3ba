// The notebook list's contextual menu: its items, the collection name dialog, switching,
// deleting and creating collections, removing and renaming notebooks.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "notebooks/Collections.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "notebooks/WCollectionName.h"
#include "prefs/PrefsFile.h"
#include "records/NotebookState.h"
#include "support/ContextMenus.h"
#include "support/ScriptedModal.h"
#include "texts/Langage.h"
#include "texts/TamsaNotesTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct NotebookMenu : UntitledNotebook {
    // The main window's notebook list; every right click and row click in these tests lands on its
    // viewport.
    QTreeWidget* list = mw().LBNotebook;

    // Notebook files of the temporary home; their paths.
    static QStringList Files(const QStringList& names)
    {
        // Each name gets "<name>.bef" under the temporary home, holding one record whose subject
        // is the name plus " subject". For example, Files({"A"}) writes homePath("A.bef") with the
        // subject "A subject", which later checks read back through subjectsInFile.
        QStringList paths;
        for (const QString& n : names) {
            paths << homePath(n + ".bef");
            writeNotebook(paths.last(), {n + " subject"});
        }
        return paths;
    }

    static TCollection Collection(const QString& name, const QStringList& paths, qint32 index = -1, const QString& last = {})
    {
        // NbrNoteBook is set from the number of paths, so the count and the list always agree. An
        // index of -1 means no default row, and an empty last path means no notebook was last
        // read. For example, Collection("Home", p, 2) makes the third path the default.
        TCollection c{name};
        c.filePath = paths;
        c.NbrNoteBook = qint32(paths.size());
        c.IndexDefaultRecent = index;
        c.LastReadedFile = last;
        return c;
    }

    // The collections as the program holds them after start-up; the current one's existing
    // notebooks listed.
    static void Have(const QList<TCollection>& collections)
    {
        using namespace TamsaNotes;
        // The program's globals are set directly in this order: the collections, their count, the
        // current name and its label. Rows come next, then the index of collections. The first
        // collection is the current one.
        ACollection = collections;
        CollectionsNumber = qint32(collections.size());
        CollectIon_Name = collections.value(0).Name;
        mw().LabelCollectionName->setText(CollectIon_Name);
        // Only files still on disk become rows, so a removed file leaves no row, as at start-up.
        for (const QString& p : collections.value(0).filePath)
            if (QFile::exists(p))
                ModMenuRecents::AddInRecents(item(p), 1);
        // Rebuilds the index of collections from the globals just set, so the menu's submenu
        // matches them.
        UpdateTheCollectionsList();
    }

    static QStringList Names()
    {
        // Names are in the order of ACollection, whose first entry is the current collection.
        QStringList out;
        for (const TCollection& c : TamsaNotes::ACollection)
            out << c.Name;
        return out;
    }

    static QStringList Rows()
    {
        // Column 0 of each top-level item, from top to bottom, as the user reads the list.
        QStringList out;
        for (int i = 0; i < mw().LBNotebook->topLevelItemCount(); ++i)
            out << mw().LBNotebook->topLevelItem(i)->text(0);
        return out;
    }

    // The menu of a right click on the list; menus of earlier clicks are gone.
    QMenu* Menu()
    {
        // Earlier menus share the object name, so they are deleted first; otherwise RightClick
        // could find an older menu still parented to the window.
        qDeleteAll(mw().findChildren<QMenu*>(QStringLiteral("NotebookMenu")));
        return RightClick(list->viewport(), &mw(), "NotebookMenu");
    }

    // The menu's captions, "-" for a separator, submenus' entries after their item.
    static QStringList Captions(QMenu* menu)
    {
        // Only one level of submenu is walked.
        QStringList out;
        for (QAction* a : menu->actions()) {
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->menu())
                for (QAction* sub : a->menu()->actions())
                    out << QStringLiteral("> ") + sub->text();
        }
        return out;
    }

    // An item chosen: as a real click, the menu hides before the item acts.
    void Choose(const QString& tag)
    {
        // A QPointer, because the triggered item may delete its own menu, and the menu is touched
        // again below only if it still exists.
        QPointer<QMenu> menu = Menu();
        ASSERT_TRUE(menu);
        QAction* a = ItemTagged(menu, tag);
        ASSERT_TRUE(a) << tag.toStdString();
        // Hiding first means the item acts with no visible menu, as after a real click.
        menu->hide();
        a->trigger();
        if (menu)
            menu->close();
    }

    // The first-run window, closed without a notebook or with a new one written there.
    static void FirstRunCloses()
    {
        // The handler presses nothing, so no notebook is created or loaded.
        testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
    }
    static void FirstRunCreates(const QString& path)
    {
        // BBCreate leads to a save dialog, which receives the queued path. The handler and the
        // save answer are queued together so they meet in that order.
        testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget* w) {
            QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("BBCreate")), Qt::LeftButton);
        });
        testModal().AnswerSaveFile(path);
    }

    // The name dialog: each text typed and OK pressed in turn; Cancel after the last when asked.
    static void NameDialog(const QStringList& typed, bool cancel, QStringList* messages = nullptr)
    {
        // The handler copies the typed texts, the cancel flag and the message pointer. It runs
        // when WCollectionName is shown modal.
        testModal().OnShowModal(QStringLiteral("WCollectionName"), [typed, cancel, messages](QWidget* w) {
            auto& d = *static_cast<WCollectionName*>(w);
            for (const QString& t : typed) {
                d.TECollection_Name->setText(t);
                // The label is read after each OK, so the i-th message belongs to the i-th text
                // typed.
                QTest::mouseClick(d.PBOk, Qt::LeftButton);
                if (messages)
                    *messages << d.LabelMessage->text();
            }
            // Cancel is pressed only after the last text, for the case where every text was
            // refused.
            if (cancel)
                QTest::mouseClick(d.PBCancel, Qt::LeftButton);
        });
    }

    // A click on the row of that name, which opens its notebook.
    void ClickRow(const QString& name)
    {
        // indexOf gives -1 for a missing name, which the assertion turns into a failure naming it.
        const int row = int(Rows().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        // The click lands at the centre of the row's visual rectangle, so it reaches that row as
        // the user sees it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }

    // The entries of File > Open Recent; none while the item is not shown.
    static QList<QAction*> RecentEntries()
    {
        // A missing, hidden or menuless item gives an empty list, so a comparison with rows fails
        // visibly instead of crashing.
        const QAction* recent = app().MenuBar()->Item(QStringLiteral("MenuRecent"));
        return recent && recent->isVisible() && recent->menu() ? recent->menu()->actions() : QList<QAction*>{};
    }

    // Each entry of File > Open Recent names its row of the notebook list and opens that row.
    static void ExpectOpenRecentFollowsTheRows()
    {
        QStringList labels;
        for (const QAction* e : RecentEntries())
            labels << e->text();
        // Labels must match the rows one for one and in the same order.
        EXPECT_EQ(labels, Rows());
        const QStringList paths = notebookRows();
        for (int i = 0; i < labels.size(); ++i) {
            // Fetched again on each pass, because opening a notebook may rebuild the entries of
            // the previous pass.
            QAction* entry = RecentEntries().value(i);
            ASSERT_TRUE(entry);
            entry->trigger();
            // Each entry i must open the path of row i.
            EXPECT_EQ(mw().CurrentFileAbsolutePath, paths.value(i)) << labels[i].toStdString();
        }
    }

    // The preferences file read back holds the collections as the program does.
    static void ExpectPrefsHoldCollections()
    {
        QFile f(app().PrefFile);
        // Reads the preferences file the program itself wrote, not the globals.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const PrefsFile::Reading r = PrefsFile::Read(f.readAll());
        EXPECT_FALSE(r.Damaged);
        const auto& held = TamsaNotes::ACollection;
        // Same number of collections on disk as in memory.
        ASSERT_EQ(r.Values.ACollection.size(), held.size());
        EXPECT_EQ(r.Values.CollectIon_Name, TamsaNotes::CollectIon_Name);
        for (qsizetype i = 0; i < held.size(); ++i) {
            // The current collection's name is checked through CollectIon_Name above; the names of
            // the others are compared one by one.
            if (i > 0)
                EXPECT_EQ(r.Values.ACollection[i].Name, held[i].Name) << i;
            // Only the first NbrNoteBook paths of each held collection are expected in the file.
            EXPECT_EQ(r.Values.ACollection[i].filePath, held[i].filePath.mid(0, held[i].NbrNoteBook)) << i;
        }
    }
};

// The program's questions scripted, and the real save dialog, in which the user types each
// name in turn (Escape after the last). A question the dialog asks itself is answered Yes, as
// the user who met it did, and noted "dialog: " + its text.
class RealSaveDialog : public ScriptedModal {
public:
    // Consumed from the front, one name per file dialog seen; once it is empty, Play presses
    // Escape.
    QStringList Typed;
    QStringList Seen; // "save", "message: " + text, or "dialog: " + text, in order

    // Notes "save", then runs the real Qt dialog. A local 20 ms timer plays the user from inside
    // the dialog's modal loop. The timer is destroyed when the call returns, so the user stops
    // with the dialog.
    std::optional<QString> GetSaveFile(const QString& title, const QString& suggestedPath, const QString& filter,
                                       bool askReplace) override
    {
        Seen << QStringLiteral("save");
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [this] { Play(); });
        user.start(20);
        // The timer keeps firing while this call blocks, so each tick can act on whichever modal
        // window is on top.
        return QtModal().GetSaveFile(title, suggestedPath, filter, askReplace);
    }

    int MsgBox(const QString& text, int style, const QString& title) override
    {
        // Noted, then answered from the queue of scripted answers.
        Seen << QStringLiteral("message: ") + text;
        return ScriptedModal::MsgBox(text, style, title);
    }

private:
    void Play()
    {
        // Acts on the topmost modal widget only. A message box raised by the file dialog gets Yes;
        // the file dialog gets the next name. Anything else is left alone until a later tick.
        QWidget* top = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            Seen << QStringLiteral("dialog: ") + box->text();
            box->button(QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
            // No names left: Escape cancels the dialog, so GetSaveFile returns with nothing
            // chosen.
            if (Typed.isEmpty())
                return QTest::keyClick(dialog, Qt::Key_Escape);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            // selectAll makes the typed name replace the suggested one instead of adding to it.
            name->selectAll();
            QTest::keyClicks(name, Typed.takeFirst());
            // From the dialog's own loop, so that a question it asks meets this user again.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        }
    }
};

// One collection without notebooks: three collection items and a separator, with no submenu and no
// notebook items.
TEST_F(NotebookMenu, ItemsFollowTheCollectionsTheSelectionAndThePasswords)
{
    Have({Collection("Home", {})});
    QMenu* menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(Captions(menu), (QStringList{"Rename the notebooks collection (Home)", "Delete the notebook collection (Home)",
                                           "Create a new notebooks collection", "-"}));
    // The window's colour items do not follow.
    EXPECT_FALSE(ItemTagged(menu, "colorchoice"));
    // Closed so the next Menu() call builds a fresh menu.
    menu->close();

    const QStringList paths = Files({"Travel", "Archive"});
    TamsaNotes::ACollection[0] = Collection("Home", paths);
    for (const QString& p : paths)
        ModMenuRecents::AddInRecents(item(p), 1);
    // Choisie starts at 5; the menu with no row selected and no notebook open must reset it to -1.
    mw().Choisie = 5;
    EXPECT_EQ(Captions(Menu()).size(), 4);
    EXPECT_EQ(mw().Choisie, -1);

    // The open notebook's row offers both; another row only the removal.
    mw().ReadBinData(item(paths[0]));
    QStringList captions = Captions(Menu());
    EXPECT_EQ(captions.mid(3), (QStringList{"Rename the current notebook (Travel)", "Remove the current notebook (Travel)", "-"}));
    EXPECT_EQ(mw().Choisie, 1);
    // Row 0 is Archive, which is not the open notebook, so only the removal is offered.
    SelectOnly(list, 0);
    EXPECT_EQ(Captions(Menu()).mid(3), (QStringList{"Remove the current notebook (Archive)", "-"}));

    // Three collections: the submenu lists them all in the index's order, the current one too.
    TamsaNotes::ACollection << Collection("Work", {}) << Collection(" Attic", {});
    TamsaNotes::CollectionsNumber = 3;
    menu = Menu();
    captions = Captions(menu);
    EXPECT_EQ(captions.mid(4), (QStringList{"Select a notebooks collection", "> Attic", "> Home", "> Work", "-"}));
    // Submenu entries are tagged by their position in the sorted index, so "0" is Attic.
    QAction* attic = ItemTagged(menu, "0");
    ASSERT_TRUE(attic);
    EXPECT_EQ(attic->text(), "Attic");

    // A remembered password adds the item that forgets them.
    list->topLevelItem(1)->setData(0, Qt::UserRole, QByteArray("hidden"));
    EXPECT_TRUE(ItemTagged(Menu(), "erasepsw"));
    // The menu still ends with its separator.
    EXPECT_EQ(Captions(Menu()).last(), "-");

    // Langage 1 switches the texts to French. The menu is rebuilt on each right click, so the next
    // one already shows them.
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    SelectOnly(list, 1);
    EXPECT_TRUE(Captions(Menu()).contains("Renommer le bloc-note courant (Travel)"));
}

// Two taken names, an empty one and a two-line one: each is refused with a beep. Only the first
// two refusals' messages are checked.
TEST_F(NotebookMenu, CollectionNameDialogRefusesTakenEmptyAndMultiLineNames)
{
    Have({Collection("Home", {}), Collection("Work", {})});
    testModal().Beeps = 0;
    QStringList shown;
    // Cancel after the four refusals leaves both names as they were.
    NameDialog({"Home", "Work", "", "Two\nlines"}, true, &shown);
    Choose("changecollectionname");
    EXPECT_EQ(testModal().Beeps, 4);
    EXPECT_EQ(shown.value(0), "This name already exists.");
    EXPECT_EQ(shown.value(1), "This name already exists.");
    EXPECT_EQ(Names(), (QStringList{"Home", "Work"}));
    testModal().VerifyAllAnswered();

    // A name of blanks only is accepted as it is, and so is one with outer blanks. Each accepted
    // rename is written to the preferences.
    for (const QString& name : {QStringLiteral("  "), QStringLiteral(" Garden ")}) {
        NameDialog({name}, false);
        Choose("changecollectionname");
        EXPECT_EQ(TamsaNotes::CollectIon_Name, name);
        EXPECT_EQ(TamsaNotes::ACollection[0].Name, name);
        EXPECT_EQ(mw().LabelCollectionName->text(), name);
        ExpectPrefsHoldCollections();
    }
    // The index shows the name less its leading blanks.
    EXPECT_TRUE(Captions(Menu()).contains("> Garden "));
    // The dialog keeps its title after being used.
    EXPECT_EQ(wCollectionName().windowTitle(), "Set the name of the collection of notebooks");
}

TEST_F(NotebookMenu, SwitchingExchangesTheCollectionsAndListsTheExistingNotebooks)
{
    const QStringList a = Files({"A1", "A2"});
    const QStringList c = Files({"C1", "C2", "C3", "C4", "C5"});
    QFile::remove(c[1]);
    QFile::remove(c[3]);
    // C keeps 5 paths, but its second and fourth files are gone.
    Have({Collection("A", a), Collection("B", {}), Collection("C", c)});
    // The chosen entry: C sorts last.
    Choose("2");
    // C takes the current place at index 0 and A moves into C's former slot 2, so the two exchange
    // places instead of shifting.
    EXPECT_EQ(Names(), (QStringList{"C", "B", "A"}));
    EXPECT_EQ(TamsaNotes::ACollection[2].filePath, a);
    // The paths of gone files are dropped and the count follows: 5 minus 2 gives 3.
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, (QStringList{c[0], c[2], c[4]}));
    EXPECT_EQ(TamsaNotes::ACollection[0].NbrNoteBook, 3);
    EXPECT_EQ(Rows(), (QStringList{"C1", "C3", "C5"}));
    EXPECT_EQ(mw().LabelCollectionName->text(), "C");
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Notebooks");
    EXPECT_EQ(mw().CurrentFileAbsolutePath, c[0]);
    ExpectPrefsHoldCollections();

    // The current collection only beeps, also when its name begins with blanks.
    for (const char* name : {"C", " C"}) {
        // Tag "2" still reaches C when its name starts with a blank, since the index ignores
        // leading blanks.
        TamsaNotes::ACollection[0].Name = TamsaNotes::CollectIon_Name = QString::fromLatin1(name);
        testModal().Beeps = 0;
        Choose("2");
        EXPECT_EQ(testModal().Beeps, 1);
        EXPECT_EQ(TamsaNotes::ACollection[0].filePath.size(), 3);
    }
}

TEST_F(NotebookMenu, SwitchingOpensTheDefaultThenTheLastReadThenTheFirstNotebook)
{
    const QStringList p = Files({"Alpha", "Mid", "Zeta"});
    struct Case {
        const char* trace;
        QStringList paths;
        qint32 index;
        QString last;
        QString opened;
    };
    const QString gone = homePath("Gone.bef");
    // Default past the rows: index 4 with three rows, so the last read file p[2] is opened.
    // Default that follows its path: the index counts in the stored list {Zeta, Alpha}, so 0 is
    // Zeta, even though Zeta is row 1 once the rows are sorted. Default after a gone file: index 2
    // of the stored list is p[1], not the third row.
    const QList<Case> cases = {
        {"default row", p, 1, {}, p[1]},
        {"default past the rows", p, 4, p[2], p[2]},
        {"no default, last read gone", p, -1, gone, p[0]},
        {"default follows its path", {p[2], p[0]}, 0, {}, p[2]},
        {"default after a gone file", {p[0], gone, p[1], p[2]}, 2, {}, p[1]},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.trace);
        // Cleared so rows of the previous case are not left behind.
        list->clear();
        Have({Collection("Home", {}), Collection("Other", k.paths, k.index, k.last)});
        testModal().Beeps = 0;
        // Switches directly, without the menu, so only the choice of the notebook to open is
        // checked.
        mw().SelectCollection(1);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, k.opened);
        EXPECT_EQ(mw().GetSelectedRow(), ModMenuRecents::RowOfPath(k.opened));
    }
}

TEST_F(NotebookMenu, SwitchingEmptiesTheWindowBeforeTheRead)
{
    const QString secret = homePath("Secret.bef");
    // A private notebook is open with its password when the switch starts.
    openPrivate(secret, {"hidden record"}, "pw");
    const QString damaged = homePath("Damaged.bef");
    writeBytes(damaged, "not a notebook at all");
    Have({Collection("Home", {secret}), Collection("Other", {damaged})});
    // Other's only file is refused, so after the switch nothing is read.
    testModal().AnswerMsgBox(); // the damaged file refused
    Choose("1");
    testModal().VerifyAllAnswered();
    // Nothing of the private notebook remains: no path, the Untitled name, encryption off and an
    // empty password.
    EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
    EXPECT_EQ(mw().STFileName->text(), "Untitled");
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_TRUE(CryptModule::CurrentPassWord.Str.isEmpty());
    EXPECT_TRUE(listSubjects().isEmpty());
    // At most the blank record of an empty notebook.
    EXPECT_LE(mw().MyRecord.size(), 1);
    for (const TRecord& r : mw().MyRecord)
        EXPECT_TRUE(r.Subject.StrOriginal().isEmpty());
}

TEST_F(NotebookMenu, ACancelledSaveQuestionStopsTheCommandBeforeAnyChange)
{
    const QStringList p = Files({"A", "B"});
    Have({Collection("Home", p), Collection("Work", {})});
    mw().ReadBinData(item(p[0]));
    // The changed flag makes each command ask about saving first; it stays set, so each round asks
    // again.
    app().SomeThingHasChanged = true;
    // "1" is Work's entry in the submenu, after Home, so the last round is a switch.
    for (const char* tag : {"deletecollection", "createcollection", "removenotebook", "1"}) {
        SCOPED_TRACE(tag);
        testModal().AnswerMsgBox(TamsaBasic::CancelPressed);
        // Cancel on that question must stop the command, so collections, rows and the open
        // notebook stay unchanged.
        Choose(QString::fromLatin1(tag));
        testModal().VerifyAllAnswered();
        EXPECT_EQ(Names(), (QStringList{"Home", "Work"}));
        EXPECT_EQ(Rows(), (QStringList{"A", "B"}));
        EXPECT_EQ(mw().CurrentFileAbsolutePath, p[0]);
    }
}

TEST_F(NotebookMenu, DeletingTheCurrentCollectionOpensTheNextOnesFirstNotebook)
{
    // B lists three paths, but Gone's file is removed.
    const QStringList b = Files({"Zed", "Beta", "Gone"});
    QFile::remove(b[2]);
    Have({Collection("A", Files({"A1"})), Collection("B", b), Collection("C", {})});
    Choose("deletecollection");
    EXPECT_EQ(Names(), (QStringList{"B", "C"}));
    EXPECT_EQ(mw().LabelCollectionName->text(), "B");
    // The next collection, B, becomes current. Its existing files are listed sorted, and the gone
    // one is dropped from the count.
    EXPECT_EQ(Rows(), (QStringList{"Beta", "Zed"}));
    EXPECT_EQ(TamsaNotes::ACollection[0].NbrNoteBook, 2);
    // Beta, the first row, is opened.
    EXPECT_EQ(mw().CurrentFileAbsolutePath, b[1]);
    ExpectPrefsHoldCollections();

    // C holds nothing: it opens nothing and shows the first-run window.
    FirstRunCloses();
    // C holds no notebook. The first-run window appears and is closed, and the notebook open
    // before stays open.
    Choose("deletecollection");
    testModal().VerifyAllAnswered();
    EXPECT_EQ(Names(), (QStringList{"C"}));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(mw().CurrentFileAbsolutePath, b[1]);
}

TEST_F(NotebookMenu, DeletingTheOnlyCollectionReadsBackAndOffersAFirstNotebook)
{
    const QStringList p = Files({"A"});
    Have({Collection("Home", p)});
    mw().ReadBinData(item(p[0]));
    const QString fresh = homePath("Fresh.bef");
    // The first-run window creates Fresh in the rebuilt collection.
    FirstRunCreates(fresh);
    Choose("deletecollection");
    testModal().VerifyAllAnswered();
    // The only collection is replaced by one named Collection_No_Title, whose only path is the new
    // notebook.
    EXPECT_EQ(TamsaNotes::CollectIon_Name, "Collection_No_Title");
    EXPECT_EQ(mw().LabelCollectionName->text(), "Collection_No_Title");
    ASSERT_EQ(TamsaNotes::ACollection.size(), 1);
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{fresh});
    EXPECT_EQ(Rows(), QStringList{"Fresh"});
    ExpectPrefsHoldCollections();
}

// The notebook open when the only collection goes stays open with every record listed, also
// after the first-run window's Open is cancelled and after an edit and a save.
TEST_F(NotebookMenu, DeletingTheOnlyCollectionKeepsTheOpenNotebookWithAllItsRecords)
{
    const QString four = homePath("Four.bef");
    const QStringList subjects{"One", "Two", "Three", "Four"};
    writeNotebook(four, subjects);
    Have({Collection("Home", {four})});
    mw().ReadBinData(item(four));
    QString countWhileAsked;
    // Reads the count while the first-run window is up, then presses Load. The open dialog that
    // follows is cancelled.
    testModal().OnShowModal(QStringLiteral("WInformations"), [&](QWidget* w) {
        countWhileAsked = mw().STNbrTheme->text();
        QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("BBLoad")), Qt::LeftButton);
    });
    testModal().AnswerOpenFile(std::nullopt);
    Choose("deletecollection");
    EXPECT_EQ(countWhileAsked, "0 Notebooks"); // the window behind the question agrees with its list
    testModal().VerifyAllAnswered();
    EXPECT_EQ(TamsaNotes::CollectionsNumber, 1); // read back: one empty collection
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(mw().STNbrTheme->text(), "0 Notebooks");
    EXPECT_EQ(mw().CurrentFileAbsolutePath, four);
    // All four records stay in memory, though the collection now has no rows.
    EXPECT_EQ(mw().MyRecord.size(), 4);
    QStringList listed = listSubjects();
    // Sorted, since only the set of subjects is checked and not their order in the list.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Four", "One", "Three", "Two"}));
    EXPECT_TRUE(listSubjects().contains(mw().SubjectTitle->Text()));

    // Unlocks the subject so it can be typed into.
    chooseMenu("MenuLockUnlock");
    const QString shown = mw().SubjectTitle->Text();
    QTest::keyClick(mw().SubjectTitle, Qt::Key_End);
    QTest::keyClicks(mw().SubjectTitle, " edited");
    // Saving writes the file and brings the notebook back into the list and the collection.
    chooseMenu("MenuSave");
    EXPECT_EQ(listSubjects().size(), 4);
    EXPECT_TRUE(listSubjects().contains(shown + " edited"));
    EXPECT_EQ(subjectsInFile(four).size(), 4);
    EXPECT_TRUE(subjectsInFile(four).contains(shown + " edited"));
    // The notebook written is listed, and the collection kept in the preferences holds it.
    EXPECT_EQ(notebookRows(), QStringList{four});
    EXPECT_EQ(mw().STNbrTheme->text(), "1 Notebooks");
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{four});
    ExpectPrefsHoldCollections();
}

TEST_F(NotebookMenu, CreatingACollectionTakesTheFirstRunNotebookAndPutsTheFormerLast)
{
    const QStringList p = Files({"A", "B"});
    Have({Collection("Home", p)});
    const QString c = homePath("C.bef");
    // The collection is named Work, then the first-run window creates C.
    NameDialog({"Work"}, false);
    FirstRunCreates(c);
    Choose("createcollection");
    testModal().VerifyAllAnswered();
    // The new collection becomes current at index 0 and the former current one follows it.
    EXPECT_EQ(Names(), (QStringList{"Work", "Home"}));
    EXPECT_EQ(TamsaNotes::ACollection[0].filePath, QStringList{c});
    EXPECT_EQ(TamsaNotes::ACollection[0].IndexDefaultRecent, -1);
    // Home, current when C was written, also lists C and remembers it as last read.
    EXPECT_EQ(TamsaNotes::ACollection[1].filePath, (QStringList{p[0], p[1], c}));
    EXPECT_EQ(TamsaNotes::ACollection[1].LastReadedFile, c);
    EXPECT_EQ(Rows(), QStringList{"C"});
    EXPECT_EQ(mw().LabelCollectionName->text(), "Work");
    ExpectPrefsHoldCollections();

    // The first-run window closed without a notebook: a collection without one.
    NameDialog({"Empty"}, false);
    FirstRunCloses();
    Choose("createcollection");
    // Work, the former current collection, goes to the end after Home.
    EXPECT_EQ(Names(), (QStringList{"Empty", "Home", "Work"}));
    EXPECT_EQ(TamsaNotes::ACollection[0].NbrNoteBook, 0);
    EXPECT_TRUE(TamsaNotes::ACollection[0].LastReadedFile.isEmpty());
    ExpectPrefsHoldCollections();

    // Cancel changes nothing.
    NameDialog({}, true);
    // Nothing typed and Cancel pressed: no collection is added.
    Choose("createcollection");
    EXPECT_EQ(Names(), (QStringList{"Empty", "Home", "Work"}));
}

TEST_F(NotebookMenu, TheFirstRunWindowShowsCentredAtTheScreenTopWithATitleOnlyFrame)
{
    struct Case {
        const char* command;
        bool named; // the collection name dialog comes first
    };
    // Positions are measured against the primary screen's available area.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Each command reaches the first-run window its own way: create after the name dialog, delete
    // of the only collection, and removal of the only notebook.
    for (const Case& c : {Case{"createcollection", true}, Case{"deletecollection", false}, Case{"removenotebook", false}}) {
        SCOPED_TRACE(c.command);
        list->clear();
        Have({Collection("Home", Files({"A"}))});
        SelectOnly(list, 0);
        // Wherever it stood before.
        wInformations().move(2, area.y() + 300);
        // Create asks for a name first, so that dialog is answered before the first-run window.
        if (c.named)
            NameDialog({"Work"}, false);
        QPoint at;
        Qt::WindowFlags flags;
        testModal().OnShowModal(QStringLiteral("WInformations"), [&](QWidget* w) {
            at = w->pos();
            flags = w->windowFlags();
        });
        Choose(QString::fromLatin1(c.command));
        testModal().VerifyAllAnswered();
        // Horizontally the window sits at area.x plus half of area.width less 314; vertically at
        // the top of the area. For example, an area 1920 wide at x 0 gives x = 803.
        EXPECT_EQ(at, QPoint(area.x() + (area.width() - 314) / 2, area.y()));
        // Of these hints only the custom frame and the title are set, so there are no system-menu,
        // min/max or close buttons.
        EXPECT_EQ(flags & (Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
                  Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
}

TEST_F(NotebookMenu, RemovingANotebookOpensTheOneAboveAndLeavesItsFile)
{
    struct Case {
        int removed;
        QStringList left;
        QString opened;
    };
    // Removing row 1 opens the row above it, A. Row 0 has nothing above, so B opens. Removing row
    // 2 opens B, now the last row.
    for (const Case& k : {Case{1, {"A", "C"}, "A"}, Case{0, {"B", "C"}, "B"}, Case{2, {"A", "B"}, "B"}}) {
        SCOPED_TRACE(k.removed);
        list->clear();
        const QStringList p = Files({"A", "B", "C"});
        const QByteArray before = readFile(p[k.removed]);
        // A default index of 2 is set, so the checks below show the removal clears it.
        Have({Collection("Home", p, 2)});
        SelectOnly(list, k.removed);
        Choose("removenotebook");
        EXPECT_EQ(Rows(), k.left);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, homePath(k.opened + ".bef"));
        EXPECT_EQ(mw().GetSelectedRow(), k.left.indexOf(k.opened));
        const TCollection& c = TamsaNotes::ACollection[0];
        // The default is cleared in the collection and in ModMenuRecents.
        EXPECT_EQ(c.IndexDefaultRecent, -1);
        EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
        EXPECT_EQ(c.NbrNoteBook, 2);
        // Only the row goes; the file's bytes are untouched.
        EXPECT_EQ(readFile(p[k.removed]), before);
        ExpectPrefsHoldCollections();
    }
}

TEST_F(NotebookMenu, RemovingForgetsTheLastReadPathOnlyWithItsNotebook)
{
    // The later save offer is cancelled: only the read stops, the open notebook stays.
    struct Case {
        int removed;
        bool forgotten;
    };
    for (const Case& k : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(k.removed);
        list->clear();
        const QStringList p = Files({"A", "B", "C"});
        // B is the last read file, both in the collection and in the global set next.
        Have({Collection("Home", p, -1, p[1])});
        TamsaNotes::LastReadedFile = p[1];
        // With the changed flag set, removal asks to save twice: No to the first question and
        // Cancel to the later offer.
        app().SomeThingHasChanged = true;
        SelectOnly(list, k.removed);
        testModal().AnswerMsgBox(TamsaBasic::NoPressed);
        testModal().AnswerMsgBox(TamsaBasic::CancelPressed);
        Choose("removenotebook");
        testModal().VerifyAllAnswered();
        EXPECT_EQ(Rows().size(), 2);
        EXPECT_TRUE(mw().CurrentFileAbsolutePath.isEmpty());
        // The last read path is cleared only when B itself was removed; removing A keeps it.
        EXPECT_EQ(TamsaNotes::ACollection[0].LastReadedFile.isEmpty(), k.forgotten);
        EXPECT_EQ(TamsaNotes::LastReadedFile.isEmpty(), k.forgotten);
        // Cleared so the next case starts without a pending change.
        app().SomeThingHasChanged = false;
    }
}

TEST_F(NotebookMenu, RemovingTheOnlyNotebookDeletesTheCollection)
{
    const QStringList p = Files({"A"});
    Have({Collection("Home", p)});
    SelectOnly(list, 0);
    // The first-run window is shown and closed with no notebook.
    FirstRunCloses();
    Choose("removenotebook");
    testModal().VerifyAllAnswered();
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(TamsaNotes::CollectIon_Name, "Collection_No_Title");
    // The collection is gone, but the notebook's file stays on disk.
    EXPECT_TRUE(QFile::exists(p[0]));
}

TEST_F(NotebookMenu, RenamingWritesTheOpenNotebookToTheNewFile)
{
    const QStringList p = Files({"Travel", "Other"});
    QDir().mkpath(homePath("sub"));
    Have({Collection("Home", p, 1)});
    // Other is read first, then Travel, so Travel is the open notebook at rename time.
    mw().ReadBinData(item(p[1]));
    mw().ReadBinData(item(p[0]));
    const QByteArray before = readFile(p[0]);
    const QString journal = homePath("Journal.bef");

    // Earlier prompts are cleared, so the counts below cover this rename only.
    testModal().ClearPrompts();
    // The same file name in another folder is refused as not different.
    testModal().AnswerSaveFile(homePath("sub/Travel.bef"));
    testModal().AnswerMsgBox();
    // A name without ".bef" triggers the retry question, answered Yes.
    testModal().AnswerSaveFile(homePath("Travel 2"));
    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    // Other's path is refused as taken, and the next save dialog opens.
    testModal().AnswerSaveFile(p[1]);
    testModal().AnswerMsgBox();
    // Journal is accepted and the open notebook is written there.
    testModal().AnswerSaveFile(journal);
    Choose("renamenotebook");
    testModal().VerifyAllAnswered();
    const auto saves = testModal().PromptsOf(ScriptedModal::Kind::SaveFile);
    ASSERT_EQ(saves.size(), 4);
    EXPECT_EQ(saves[1].text, "Rename the notebook (Travel)");
    // The second save dialog suggests "New notebook.bef", not the old name.
    EXPECT_TRUE(saves[1].suggested.endsWith("/New notebook.bef"));
    const auto said = messages();
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said[0].text, "The new name shold be different from the old one (Travel)");
    EXPECT_EQ(said[1].text, "The name of the theme must have the extension. bef\nRetry ?");
    EXPECT_EQ(said[1].style, 52);
    EXPECT_EQ(said[1].title, "Warning !");
    EXPECT_EQ(said[2].text, "This name already exists. (Other)");

    // Journal takes the renamed row's place after Other, and the default index is cleared.
    EXPECT_EQ(Rows(), (QStringList{"Other", "Journal"}));
    EXPECT_EQ(subjectsInFile(journal), QStringList{"Travel subject"});
    // The old file keeps its bytes; the notebook is written to a new file rather than moved.
    EXPECT_EQ(readFile(p[0]), before);
    EXPECT_EQ(mw().CurrentFileAbsolutePath, journal);
    const TCollection& c = TamsaNotes::ACollection[0];
    EXPECT_EQ(c.filePath, (QStringList{p[1], journal}));
    EXPECT_EQ(c.IndexDefaultRecent, -1);
    EXPECT_EQ(c.LastReadedFile, journal);
    EXPECT_TRUE(TamsaNotes::noteBookSaved);
    ExpectPrefsHoldCollections();
}

// In the real save dialog, the notebook's own name and another row's are refused before any
// question about replacing their files; another file of that name is asked about once, in the
// dialog's words. Twice: No, then Yes.
TEST_F(NotebookMenu, RenamingRefusesTakenNamesBeforeAnyReplaceQuestion)
{
    const QStringList p = Files({"Travel", "Other"});
    // Exists on disk but is not listed, so only its file can clash.
    const QString loose = homePath("Loose.bef"); // in no row
    writeNotebook(loose, {"Loose subject"});
    Have({Collection("Home", p)});
    mw().ReadBinData(item(p[0]));
    const QByteArray travel = readFile(p[0]);
    const QByteArray other = readFile(p[1]);
    auto* dialog = new RealSaveDialog;
    // The scripted modal is swapped for the real-dialog one and kept, so it can be put back at the
    // end.
    std::unique_ptr<Modal> scripted = setModal(std::unique_ptr<Modal>(dialog));
    // The replace question arrives through MsgBox; neither expected list holds a "dialog: " entry.
    const QString replace = "message: Loose.bef already exists.\nDo you want to replace it?";
    struct Case {
        const char* name;
        QStringList typed;
        int replaceAnswer;
        QStringList seen;
        QStringList rows;
    };
    const Case cases[] = {
        {"taken names, then No",
         {"Travel.bef", "Other.bef", "Loose.bef"},
         TamsaBasic::NoPressed,
         {"save", "message: The new name shold be different from the old one (Travel)", "save",
          "message: This name already exists. (Other)", "save", replace, "save"},
         {"Other", "Travel"}},
        {"Yes", {"Loose.bef"}, TamsaBasic::YesPressed, {"save", replace}, {"Other", "Loose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->Seen.clear();
        dialog->Typed = c.typed;
        // One plain answer for each refused name, plus the answer to the replace question. With a
        // single name the loop runs zero times.
        for (int i = 0; i < c.typed.size() - 1; ++i)
            dialog->AnswerMsgBox();
        dialog->AnswerMsgBox(c.replaceAnswer);
        Choose("renamenotebook");
        dialog->VerifyAllAnswered();
        // Joined into one string, so a mismatch prints the whole sequence of events.
        EXPECT_EQ(dialog->Seen.join('\n').toStdString(), c.seen.join('\n').toStdString());
        EXPECT_EQ(Rows(), c.rows);
    }
    // The earlier scripted modal is restored before the final checks.
    setModal(std::move(scripted));
    EXPECT_EQ(readFile(p[0]), travel);
    EXPECT_EQ(readFile(p[1]), other);
    // Loose now holds Travel's record, while the two listed files are unchanged.
    EXPECT_EQ(subjectsInFile(loose), QStringList{"Travel subject"});
    EXPECT_EQ(mw().CurrentFileAbsolutePath, loose);
}

// A notebook read from a ".ref" file is open under its ".bef" name: its row still offers the
// rename, which writes the open notebook to the new file.
TEST_F(NotebookMenu, ANotebookReadFromARefFileOffersItsRename)
{
    const QString ref = homePath("Older.ref");
    writeBytes(ref, sharedFixture("foreign-older.ref"));
    Have({Collection("Home", {ref})});
    ClickRow("Older");
    // Read from Older.ref, the notebook is open under the ".bef" name beside it.
    ASSERT_EQ(mw().CurrentFileAbsolutePath, homePath("Older.bef"));
    QMenu* menu = Menu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(ItemTagged(menu, "renamenotebook"));
    menu->close();
    const QString renamed = homePath("Renamed.bef");
    testModal().ClearPrompts();
    testModal().AnswerSaveFile(renamed);
    Choose("renamenotebook");
    testModal().VerifyAllAnswered();
    EXPECT_EQ(Rows(), QStringList{"Renamed"});
    // The renamed file holds the subjects read from the ".ref" fixture.
    EXPECT_EQ(subjectsInFile(renamed), (QStringList{"Banque Populaire", "Voiture"}));
    EXPECT_EQ(mw().CurrentFileAbsolutePath, renamed);
}

TEST_F(NotebookMenu, RenamingAcceptsAnyNameHoldingTheExtensionAndOtherCase)
{
    // Names compare exactly: travel is another name than Travel; the extension in any case.
    for (const char* chosen : {"Notes.bef.txt", "travel.bef", "Plan.BEF", "Map.Bef.txt"}) {
        SCOPED_TRACE(chosen);
        list->clear();
        const QStringList p = Files({"Travel"});
        Have({Collection("Home", p)});
        mw().ReadBinData(item(p[0]));
        testModal().AnswerSaveFile(homePath(QString::fromLatin1(chosen)));
        Choose("renamenotebook");
        testModal().VerifyAllAnswered();
        // The row is the file name less its last four characters. For example, "Notes.bef.txt"
        // gives "Notes.bef" and "Plan.BEF" gives "Plan".
        EXPECT_EQ(Rows(), QStringList{QString::fromLatin1(chosen).chopped(4)});
    }
}

TEST_F(NotebookMenu, ARenameThatWritesNothingChangesNothing)
{
    const QStringList p = Files({"Travel"});
    // Default index 0 and last read p[0], so the checks show neither moves.
    Have({Collection("Home", p, 0, p[0])});
    mw().ReadBinData(item(p[0]));
    const QByteArray before = readFile(p[0]);
    enum class Ends { Cancelled, NoRetry, WriteFails };
    for (const Ends how : {Ends::Cancelled, Ends::NoRetry, Ends::WriteFails}) {
        SCOPED_TRACE(int(how));
        // Set before each ending, so the check below shows which endings clear it.
        TamsaNotes::noteBookSaved = true;
        switch (how) {
        case Ends::Cancelled:
            testModal().AnswerSaveFile(std::nullopt);
            break;
        case Ends::NoRetry:
            // No extension, and No to the retry question.
            testModal().AnswerSaveFile(homePath("Journal"));
            testModal().AnswerMsgBox(TamsaBasic::NoPressed);
            break;
        case Ends::WriteFails:
            QDir().mkpath(homePath("Folder.bef"));
            testModal().AnswerSaveFile(homePath("Folder.bef"));
            // A folder of that name: the guard lets the write go on, which fails.
            testModal().AnswerMsgBox(TamsaBasic::YesPressed);
            testModal().AnswerMsgBox();
            break;
        }
        Choose("renamenotebook");
        testModal().VerifyAllAnswered();
        // No to the retry leaves the flag as it was.
        EXPECT_EQ(TamsaNotes::noteBookSaved, how == Ends::NoRetry);
        // Rows, collection, default, last read, open path and file bytes all stay as they were.
        EXPECT_EQ(notebookRows(), p);
        EXPECT_EQ(TamsaNotes::ACollection[0].filePath, p);
        EXPECT_EQ(TamsaNotes::ACollection[0].IndexDefaultRecent, 0);
        EXPECT_EQ(TamsaNotes::LastReadedFile, p[0]);
        EXPECT_EQ(mw().CurrentFileAbsolutePath, p[0]);
        EXPECT_EQ(readFile(p[0]), before);
    }
}

TEST_F(NotebookMenu, OpenRecentFollowsEveryCommandThatChangesTheRows)
{
    Have({Collection("Work", Files({"Apple", "Cherry"})), Collection("Home", Files({"Beta"}))});
    const QString found = homePath("found");
    QDir().mkpath(found);
    writeNotebook(found + "/Elder.bef", {"Elder subject"});
    // Runs one command, checks every queued answer was used, then checks the rows and Open Recent
    // against them.
    const auto step = [](const char* command, const std::function<void()>& run, const QStringList& rows) {
        SCOPED_TRACE(command);
        run();
        testModal().VerifyAllAnswered();
        EXPECT_EQ(Rows(), rows);
        ExpectOpenRecentFollowsTheRows();
    };
    ExpectOpenRecentFollowsTheRows();
    // Home sorts first in the collections submenu.
    step("switch to Home", [&] { Choose("0"); }, {"Beta"});
    // Deleting Home makes Work current again, with its two rows.
    step("delete Home", [&] { Choose("deletecollection"); }, {"Apple", "Cherry"});
    step("rename Apple", [&] {
        // Apple is opened first, so the rename applies to it. Damson keeps Apple's place above
        // Cherry.
        ClickRow("Apple");
        testModal().AnswerSaveFile(homePath("Damson.bef"));
        Choose("renamenotebook");
    }, {"Damson", "Cherry"});
    step("find notebooks", [&] {
        // Picks the found folder, selects its first listed notebook and confirms, which adds Elder
        // to the rows.
        testModal().OnShowModal("WFindNoteBooks", [&](QWidget* w) {
            auto& find = *static_cast<WFindNoteBooks*>(w);
            testModal().AnswerFolder(found);
            QTest::mouseClick(find.PBSelect, Qt::LeftButton);
            clickCell(find.LBBef, 0, 0);
            QTest::mouseClick(find.PBOk, Qt::LeftButton);
        });
        chooseMenu("MenuFindNotebook");
    }, {"Cherry", "Damson", "Elder"});
    step("remove Cherry", [&] {
        ClickRow("Cherry");
        Choose("removenotebook");
    }, {"Damson", "Elder"});
    step("create Garden", [&] {
        // Garden gets Fig from the first-run window and becomes current with that single row.
        NameDialog({"Garden"}, false);
        FirstRunCreates(homePath("Fig.bef"));
        Choose("createcollection");
    }, {"Fig"});
    // Work, now current again, took Fig as well.
    step("remove the last notebook", [&] { Choose("removenotebook"); }, {"Damson", "Elder", "Fig"});
    // The first-run window is closed, so the new current collection has no rows and Open Recent
    // has no entries.
    step("create an empty collection", [&] {
        NameDialog({"Empty"}, false);
        FirstRunCloses();
        Choose("createcollection");
    }, {});
}

TEST_F(NotebookMenu, ForgettingPasswordsMakesTheNextPrivateOpenAsk)
{
    const QString secret = homePath("Secret.bef");
    // Written with password "pw", so opening it asks for one.
    writeNotebook(secret, {"hidden"}, "pw");
    Have({Collection("Home", {secret})});
    // The password answer is queued before the open.
    typePassword("pw");
    mw().ReadBinData(item(secret));
    // After the open, the row remembers the password.
    ASSERT_FALSE(list->topLevelItem(0)->data(0, Qt::UserRole).toByteArray().isEmpty());
    Choose("erasepsw");
    EXPECT_TRUE(list->topLevelItem(0)->data(0, Qt::UserRole).toByteArray().isEmpty());
    // Forgetting clears only the rows' remembered data; the password of the open notebook stays.
    EXPECT_FALSE(CryptModule::CurrentPassWord.Str.isEmpty());
    EXPECT_FALSE(ItemTagged(Menu(), "erasepsw"));
    testModal().ClearPrompts();
    typePassword("pw");
    mw().ReadBinData(item(secret));
    testModal().VerifyAllAnswered();
    // The next open shows exactly one password prompt, since nothing remembered answers it.
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).size(), 1);
}

} // namespace

// A name holding "&" shows as it is in every menu that names it and underlines no key; its
// item still opens or chooses what it names.
TEST_F(NotebookMenu, NamesWithAnAmpersandShowAsTheyAreInTheMenus)
{
    // What the user reads of an item, and whether a letter of it is underlined.
    const auto shown = [](const QAction* a) {
        // No mnemonic means no letter of the caption is underlined.
        EXPECT_TRUE(QKeySequence::mnemonic(a->text()).isEmpty()) << a->text().toStdString();
        return a->iconText();
    };
    const QStringList p = Files({"R&D", "Plain"});
    // A&&B holds a doubled ampersand, and R&D names both a notebook and a collection.
    Have({Collection("Lab & Co", p), Collection("A&&B", {}), Collection("R&D", {})});

    QStringList recent;
    for (const QAction* e : RecentEntries())
        recent << shown(e);
    // Entries are sorted, so Plain comes before R&D.
    EXPECT_EQ(recent, (QStringList{"Plain", "R&D"}));
    // The second entry opens R&D's notebook, p[0].
    RecentEntries().value(1)->trigger();
    EXPECT_EQ(mw().CurrentFileAbsolutePath, p[0]);
    ASSERT_EQ(Rows().value(mw().GetSelectedRow()), "R&D");

    QMenu* menu = Menu();
    ASSERT_TRUE(menu);
    QStringList items;
    // Separators are skipped; submenu entries follow their item with "> ".
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        items << shown(a);
        if (a->menu())
            for (const QAction* sub : a->menu()->actions())
                items << QStringLiteral("> ") + shown(sub);
    }
    menu->close();
    EXPECT_EQ(items, (QStringList{"Rename the notebooks collection (Lab & Co)", "Delete the notebook collection (Lab & Co)",
                                  "Create a new notebooks collection", "Rename the current notebook (R&D)",
                                  "Remove the current notebook (R&D)", "Select a notebooks collection", "> A&&B",
                                  "> Lab & Co", "> R&D"}));

    // The third entry of the submenu makes "R&D" the current collection.
    Choose("2");
    // R&D becomes current and exchanges places with Lab & Co, which moves to R&D's former slot 2.
    EXPECT_EQ(TamsaNotes::CollectIon_Name, "R&D");
    EXPECT_EQ(Names(), (QStringList{"R&D", "A&&B", "Lab & Co"}));
    EXPECT_EQ(mw().LabelCollectionName->text(), "R&D");
}
