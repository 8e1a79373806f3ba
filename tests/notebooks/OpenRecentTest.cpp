// The File menu's Open Recent item and its entries.
#include "records/NotebookWindowSupport.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "notebooks/ModMenuRecents.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The UntitledNotebook fixture with readers for the File menu, which is found by object name
// through the menu bar.
struct OpenRecent : UntitledNotebook {
    static QMenu* FileMenu() { return app().MenuBar()->Child("FichierMenu"); }

    static QStringList FileItems()
    {
        QStringList out;
        for (QAction* a : FileMenu()->actions())
            out << a->objectName();
        return out;
    }

    static QAction* RecentItem() { return app().MenuBar()->Item("MenuRecent"); }

    // Each entry shows as its Tag, a colon and its text, so "2:Moon" is the entry tagged 2; the
    // list stays empty while the item or its submenu is missing.
    static QStringList Entries()
    {
        QStringList out;
        if (QAction* item = RecentItem(); item && item->menu())
            for (QAction* e : item->menu()->actions())
                out << QString::number(static_cast<SubMenu*>(e)->Tag) + ":" + e->text();
        return out;
    }

    // A notebook with one subject is written in the home folder for each name and passed to
    // AddInRecents; the paths come back in the order the names were given.
    static QStringList Enter(const QStringList& names)
    {
        QStringList paths;
        for (const QString& n : names) {
            paths << homePath(n + ".bef");
            writeNotebook(paths.last(), {n + " subject"});
            ModMenuRecents::AddInRecents(item(paths.last()), 1);
        }
        return paths;
    }
};

// The File menu's object names in order, with the Open Recent item fourth, between MenuOpen and
// MenuMerge.
const QStringList kFileMenu = {"MenuNewData", "MenuAddRecord", "MenuOpen", "MenuRecent", "MenuMerge", "MenuSave",
                               "MenuSaveAs", "UntitledSeparator1", "MenuPageSetUp", "MenuPrint", "UntitledSeparator3",
                               "FileQuit"};

} // namespace

TEST_F(OpenRecent, EntriesFollowTheNotebookListAndOpenTheirRow)
{
    ASSERT_FALSE(RecentItem()->isVisible()); // the place holder stays hidden
    const QList<QAction*> before = FileMenu()->actions();
    EXPECT_EQ(FileItems(), kFileMenu);

    // Entered as Travel, Archive and Moon, the entries come out in name order and are tagged from
    // 1.
    const QStringList paths = Enter({"Travel", "Archive", "Moon"});
    QAction* recent = RecentItem();
    ASSERT_TRUE(recent);
    EXPECT_EQ(FileMenu()->actions().indexOf(recent), 3);
    EXPECT_EQ(FileMenu()->actions().value(2)->objectName(), "MenuOpen");
    EXPECT_EQ(FileMenu()->actions().value(4)->objectName(), "MenuMerge");
    EXPECT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), "Open a recent notebook");
    EXPECT_EQ(Entries(), (QStringList{"1:Archive", "2:Moon", "3:Travel"}));
    // The same action objects stay in the menu, so only the recent item is rebuilt.
    for (QAction* a : before)
        if (a->objectName() != "MenuRecent")
            EXPECT_TRUE(FileMenu()->actions().contains(a)) << a->objectName().toStdString();

    // Entry 2 opens row 1.
    recent->menu()->actions().value(1)->trigger();
    // Entry 2 opens the third path, Moon, which is second in name order.
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[2]);
    EXPECT_EQ(mw().SubjectTitle->Text(), "Moon subject");

    // A row more, or a row less: the entries follow, nothing else of the menu moves.
    const QString beach = homePath("Beach.bef");
    writeNotebook(beach, {"Beach subject"});
    // Reading a notebook adds its row, and the entries are rebuilt with Beach second.
    mw().ReadBinData(item(beach));
    EXPECT_EQ(Entries(), (QStringList{"1:Archive", "2:Beach", "3:Moon", "4:Travel"}));
    QFile::remove(paths[1]);
    // The message box's answer is scripted before the entry of the removed file is chosen; that
    // entry reports the file missing, and its row is dropped.
    testModal().AnswerMsgBox();
    RecentItem()->menu()->actions().value(0)->trigger();
    EXPECT_EQ(messages().value(0).text, "File not found (Archive.bef).");
    EXPECT_EQ(Entries(), (QStringList{"1:Beach", "2:Moon", "3:Travel"}));
    EXPECT_EQ(FileItems(), kFileMenu);
}

TEST_F(OpenRecent, AnEntryPastTheRowsOffersToEraseTheList)
{
    Enter({"Alpha", "Beta"});
    // With two rows, an entry tagged 3 points past them and asks whether to erase the list.
    SubMenu past(QStringLiteral("Gone"), 3, nullptr);

    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    // Answered No, the event returns false, and the rows and entries are kept.
    EXPECT_FALSE(past.Event_Action());
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, "You really want to delete the list of recent files ?");
    EXPECT_EQ(messages()[0].style, 52);
    EXPECT_EQ(messages()[0].title, "Erase the recent notebooks list");
    EXPECT_EQ(notebookRows().size(), 2);
    EXPECT_EQ(Entries(), (QStringList{"1:Alpha", "2:Beta"}));

    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    past.Event_Action();
    // Answered Yes, the rows and the loaded count go to zero and the item leaves the menu, so
    // MenuMerge moves to index 3, while the recents list keeps its two rows.
    EXPECT_TRUE(notebookRows().isEmpty());
    EXPECT_EQ(ModMenuRecents::NbrOfLoadedNotebooks, 0);
    EXPECT_EQ(mw().LBRecents->topLevelItemCount(), 2);
    EXPECT_EQ(RecentItem(), nullptr);
    EXPECT_EQ(FileMenu()->actions().value(3)->objectName(), "MenuMerge");
    EXPECT_EQ(messages().size(), 2); // nothing more is said after the erase

    // A later rebuild with rows brings the item back at its place.
    Enter({"Gamma"});
    EXPECT_EQ(FileMenu()->actions().indexOf(RecentItem()), 3);
    EXPECT_EQ(Entries(), QStringList{"1:Gamma"});
}

TEST_F(OpenRecent, RecentsWithoutAnyNotebookListedMakeNoItemAndAskNothing)
{
    // An empty current collection is no error: nothing is said.
    ModMenuRecents::AddInRecents(item(homePath("other/Elsewhere.bef")), 0);
    EXPECT_TRUE(messages().isEmpty());
    // With no row, no Open Recent item is made, and MenuMerge takes its place.
    EXPECT_EQ(RecentItem(), nullptr);
    EXPECT_EQ(FileMenu()->actions().value(3)->objectName(), "MenuMerge");
}
