// The default-notebook organiser: pending choices per collection, laid out for showing.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "notebooks/Collections.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "mainwindow/Controls.h"
#include "prefs/PrefsDlg.h"
#include "prefs/PrefsTestSupport.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each case starts from two collections: A with stored default 1, and B with none (-1).
struct Organiser : UntitledNotebook {
    // Collections with these names and stored defaults, three notebooks each; the first is current.
    void SetUp() override
    {
        UntitledNotebook::SetUp();
        Collections({{"A", 1}, {"B", -1}});
    }

    // All collections are replaced, each with three paths that carry its trimmed name after
    // "/Disk/", so A's first path is "/Disk/AOne/First.bef" and " Work" gives
    // "/Disk/WorkOne/First.bef"; NameAndFolder holds labels unlike those paths, and the
    // organiser's rows are expected to show labels made from the paths instead; the count is set
    // before UpdateTheCollectionsList runs.
    static void Collections(const QList<std::pair<QString, qint32>>& named)
    {
        TamsaNotes::ACollection.clear();
        for (const auto& [name, stored] : named) {
            TCollection c;
            c.Name = name;
            for (const char* n : {"/Disk/One/First.bef", "/Disk/Two/Second.bef", "/Disk/Three/Third.bef"})
                c.filePath << QString::fromLatin1(n).replace("/Disk/", "/Disk/" + name.trimmed());
            c.NbrNoteBook = qint32(c.filePath.size());
            c.NameAndFolder = {QStringLiteral("stale"), QStringLiteral("labels")};
            c.IndexDefaultRecent = stored;
            TamsaNotes::ACollection << c;
        }
        TamsaNotes::CollectionsNumber = qint32(TamsaNotes::ACollection.size());
        TamsaNotes::UpdateTheCollectionsList();
    }

    // As the preferences dialog's button does: pending entries in, laid out, shown, read back.
    static QList<qint32> Organise(std::function<void(WinRecents&)> action)
    {
        // The stored defaults become the pending choices, the window is laid out, and the action
        // is scripted to run once it shows modally; every scripted answer must be used; only OK
        // returns the pending list, and any other close returns an empty one.
        WinRecents& w = winRecents();
        w.NotebookIndex = storedDefaults();
        w.WResize();
        testModal().OnShowModal("WinRecents", [action](QWidget* win) { action(*static_cast<WinRecents*>(win)); });
        modal().ShowModal(&w);
        testModal().VerifyAllAnswered();
        return w.IsOk ? w.NotebookIndex : QList<qint32>{};
    }

    // The popup lists what column 0 of the main window's collection list shows, so a name's row
    // there is its popup row; the result is -1 when the name is absent.
    static int PopupRowOf(const QString& name) { return int(columnTexts(mw().LBCollection, 0).indexOf(name)); }
};

// The program as a first start leaves it: no preferences file was read.
using FirstStart = UntitledNotebook;

} // namespace

// A 454-wide window with 20-pixel margins gives 414-wide controls, stacked at 14, 39 and 225 above
// the button row at 255.
TEST_F(Organiser, LaysItselfOutFromTheInitialLayout)
{
    WinRecents& w = winRecents();
    w.WResize();
    EXPECT_EQ(w.PMCollectionChoice->geometry(), QRect(20, 14, 414, 20));
    EXPECT_EQ(w.LBNoteBookOrg->geometry(), QRect(20, 39, 414, 176));
    EXPECT_EQ(w.STFileSurname->geometry(), QRect(20, 225, 414, 20));
    EXPECT_EQ(w.PBOk->pos(), QPoint(20, 255));
    EXPECT_EQ(w.PBNoDefaultRecent->pos(), QPoint(120, 255));
    EXPECT_EQ(w.PBCancel->pos(), QPoint(354, 255));
    EXPECT_EQ(w.width(), 454);
    EXPECT_EQ(w.minimumSize(), QSize(454, 315));
    // 295 is asked last; the minimum may hold it up.
    EXPECT_GE(w.height(), 295);
    EXPECT_LE(w.height(), 315);
}

// A's stored default, row 1, is both ticked and selected, and the label under the list is that
// row's label made from its path; choosing B, whose default is -1, ticks nothing and hides both
// the label and the no-default button.
TEST_F(Organiser, ShowsTheCurrentCollectionWithItsDefault)
{
    Organise([](WinRecents& w) {
        EXPECT_EQ(w.PMCollectionChoice->currentText(), "A");
        EXPECT_EQ(popupRows(w.PMCollectionChoice), columnTexts(mw().LBCollection, 0));
        // Every row is labelled from its own path.
        EXPECT_EQ(columnTexts(w.LBNoteBookOrg, 1), (QStringList{"AOne/First", "ATwo/Second", "AThree/Third"}));
        EXPECT_EQ(tickedRows(w.LBNoteBookOrg), QList<int>{1});
        EXPECT_EQ(selectedRows(w.LBNoteBookOrg), QList<int>{1});
        EXPECT_TRUE(w.STFileSurname->isVisible());
        EXPECT_EQ(w.STFileSurname->text(), "ATwo/Second");
        EXPECT_TRUE(w.PBNoDefaultRecent->isVisible());

        chooseInPopup(w.PMCollectionChoice, PopupRowOf("B"));
        EXPECT_TRUE(tickedRows(w.LBNoteBookOrg).isEmpty());
        EXPECT_FALSE(w.STFileSurname->isVisible());
        EXPECT_FALSE(w.PBNoDefaultRecent->isVisible());
    });
}

TEST_F(Organiser, ChoicesArePendingPerCollectionUntilShownAgain)
{
    // Tick row 2 of A, choose B, tick its row 0, OK.
    QList<qint32> chosen = Organise([](WinRecents& w) {
        clickCell(w.LBNoteBookOrg, 2, 0);
        chooseInPopup(w.PMCollectionChoice, PopupRowOf("B"));
        clickCell(w.LBNoteBookOrg, 0, 0);
        QTest::mouseClick(w.PBOk, Qt::LeftButton);
    });
    // Each collection keeps its own pending choice, row 2 for A and row 0 for B, yet the stored
    // defaults stay {1, -1}, so the organiser only hands the choices back.
    EXPECT_EQ(chosen, (QList<qint32>{2, 0}));
    EXPECT_EQ(storedDefaults(), (QList<qint32>{1, -1}));

    // A, B, A again: A is back to its stored default.
    chosen = Organise([](WinRecents& w) {
        clickCell(w.LBNoteBookOrg, 2, 0);
        chooseInPopup(w.PMCollectionChoice, PopupRowOf("B"));
        chooseInPopup(w.PMCollectionChoice, PopupRowOf("A"));
        EXPECT_EQ(tickedRows(w.LBNoteBookOrg), QList<int>{1});
        QTest::mouseClick(w.PBOk, Qt::LeftButton);
    });
    // B was never touched, so the result is the two stored defaults.
    EXPECT_EQ(chosen, (QList<qint32>{1, -1}));

    // Cancel gives nothing back.
    EXPECT_TRUE(Organise([](WinRecents& w) {
        clickCell(w.LBNoteBookOrg, 0, 0);
        QTest::mouseClick(w.PBCancel, Qt::LeftButton);
    }).isEmpty());
    // The tick made before Cancel leaves the stored defaults unchanged.
    EXPECT_EQ(storedDefaults(), (QList<qint32>{1, -1}));
}

TEST_F(Organiser, NamesSelectTicksStayAndNoDefaultClears)
{
    const QList<qint32> chosen = Organise([](WinRecents& w) {
        // The name column selects and names, and ticks nothing.
        clickCell(w.LBNoteBookOrg, 0, 1);
        EXPECT_EQ(selectedRows(w.LBNoteBookOrg), QList<int>{0});
        EXPECT_EQ(w.STFileSurname->text(), "AOne/First");
        EXPECT_EQ(tickedRows(w.LBNoteBookOrg), QList<int>{1});
        // The ticked box stays ticked.
        clickCell(w.LBNoteBookOrg, 1, 0);
        EXPECT_EQ(tickedRows(w.LBNoteBookOrg), QList<int>{1});
        EXPECT_EQ(selectedRows(w.LBNoteBookOrg), QList<int>{1});

        // The no-default button clears the tick and hides the label and itself, so A's result is
        // -1.
        QTest::mouseClick(w.PBNoDefaultRecent, Qt::LeftButton);
        EXPECT_TRUE(tickedRows(w.LBNoteBookOrg).isEmpty());
        EXPECT_FALSE(w.STFileSurname->isVisible());
        EXPECT_FALSE(w.PBNoDefaultRecent->isVisible());
        QTest::mouseClick(w.PBOk, Qt::LeftButton);
    });
    EXPECT_EQ(chosen, (QList<qint32>{-1, -1}));
    EXPECT_EQ(storedDefaults(), (QList<qint32>{1, -1}));
}

TEST_F(Organiser, TheCurrentCollectionIsFoundWhateverItsName)
{
    // Its name has a leading blank, and another collection's name is the same once trimmed.
    Collections({{" Work", 2}, {"Work", 0}, {"Alpha", -1}});
    // With the main notebook list emptied, the rows still come from the collection: four of them,
    // the added path labelled "Later/Added".
    mw().LBNotebook->clear();
    const QString added = QStringLiteral("/Disk/Later/Added.bef");
    TamsaNotes::ACollection[0].filePath << added;
    TamsaNotes::ACollection[0].NbrNoteBook = 4;
    Organise([&](WinRecents& w) {
        // The current collection is index 0; the popup row shown holds 0 as UserRole in the main
        // window's collection list, which maps popup rows to collection indexes.
        EXPECT_EQ(w.IndexCollection, 0);
        EXPECT_EQ(w.PMCollectionChoice->currentIndex(), w.PMCollectionListIndex);
        EXPECT_EQ(mw().LBCollection->topLevelItem(w.PMCollectionListIndex)->data(0, Qt::UserRole).toInt(), 0);
        // The stored default 2 ticks the third row.
        EXPECT_EQ(tickedRows(w.LBNoteBookOrg), QList<int>{2});
        EXPECT_EQ(w.LBNoteBookOrg->topLevelItem(3)->text(1), "Later/Added");
    });
}

// Two notebooks opened through MenuOpen on a first start make one collection, and the organiser's
// choice must reach both memory and the preferences file.
TEST_F(FirstStart, TheOrganiserFindsTheCollectionAndItsChoiceIsWritten)
{
    const QStringList paths = {homePath("Atlas.bef"), homePath("Book.bef")};
    for (const QString& p : paths) {
        writeNotebook(p, {"subject"});
        testModal().AnswerOpenFile(p);
        chooseMenu("MenuOpen");
    }
    ASSERT_EQ(notebookRows(), paths);

    // Preferences > Notebooks organisation: the second notebook ticked, OK, OK.
    testModal().OnShowModal("PrefsDlg", [](QWidget* w) {
        auto& d = *static_cast<PrefsDlg*>(w);
        // The organiser's answer is scripted inside the dialog's handler, so it is in place before
        // the dialog's organiser button is clicked.
        testModal().OnShowModal("WinRecents", [](QWidget* w) {
            auto& o = *static_cast<WinRecents*>(w);
            EXPECT_EQ(popupRows(o.PMCollectionChoice), QStringList{TamsaNotes::CollectIon_Name});
            EXPECT_EQ(o.PMCollectionChoice->currentIndex(), 0);
            EXPECT_EQ(columnTexts(o.LBNoteBookOrg, 1).size(), 2);
            clickCell(o.LBNoteBookOrg, 1, 0);
            // Row 1 is ticked and the organiser closes with OK; the dialog's own OK follows, after
            // which the choice is found stored and written.
            QTest::mouseClick(o.PBOk, Qt::LeftButton);
        });
        QTest::mouseClick(d.PBOrgRecentsFiles, Qt::LeftButton);
        QTest::mouseClick(d.PBOk, Qt::LeftButton);
    });
    QTest::mouseClick(mw().BBPrefs, Qt::LeftButton);
    testModal().VerifyAllAnswered();

    EXPECT_EQ(TamsaNotes::ACollection.value(0).IndexDefaultRecent, 1);
    // The written preferences are read back to check that the default reached the file.
    const PrefsFile::Reading written = PrefsFile::Read(readFile(prefsFile()));
    ASSERT_FALSE(written.Values.ACollection.isEmpty());
    EXPECT_EQ(written.Values.ACollection[0].IndexDefaultRecent, 1);
}
