#include "editor/RecordAreaFixture.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/ShowInfos.h"
#include "editor/TListBox.h"
#include "platform/Ticks.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

class NewRecord : public RecordArea {
protected:
    // Runs the add-record command; answers whether the typing hint showed.
    static bool OpenWatchingTheHint()
    {
        bool hinted = false;
        qint64 now = 0;
        Ticks::SetSourceForTests([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "WShowInfos" && top->isVisible()
                    && wShowInfos().Infos->text() == "Type the title of th new subject.")
                    hinted = true;
            return now += 1000;
        });
        mw().OpenANewRecord();
        Ticks::SetSourceForTests({});
        return hinted;
    }
};

} // namespace

TEST_F(NewRecord, OpensRedWithOneRowOfEachKindAndBothDates)
{
    Show({"a"}, {{"d", "/d"}, {"e", ""}}, {{"u", "U"}}, {{"p", "P"}});
    MW& m = mw();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.LB1->AddRow("", "Banque", 0);

    EXPECT_FALSE(OpenWatchingTheHint());
    QCoreApplication::processEvents();

    EXPECT_EQ(m.CurrentRecordIndex, 1);
    ASSERT_EQ(m.MyRecord.size(), 2);
    EXPECT_FALSE(m.RecordFromList);
    EXPECT_EQ(m.SubjectTitle->Text(), "New topic");
    EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0xFF, 0, 0));
    QTextCursor first(m.SubjectTitle->document());
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().foreground().color(), QColor(0xFF, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), m.SubjectTitle);
    EXPECT_FALSE(m.NoteHasChanged);

    EXPECT_EQ(m.nEFNote.size(), 1);
    EXPECT_EQ(m.nEFDoc.size(), 1);
    EXPECT_EQ(m.nEFUrl.size(), 1);
    EXPECT_EQ(m.nEFPsw.size(), 1);
    for (QWidget* w : {static_cast<QWidget*>(m.nEFNote[0]), static_cast<QWidget*>(m.nEFDoc[0]),
                       static_cast<QWidget*>(m.nEFUrl[0]), static_cast<QWidget*>(m.nEFPsw[0]),
                       static_cast<QWidget*>(m.STDateC), static_cast<QWidget*>(m.STDateM)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(m.nEFDoc[0]->Text(), "Document/Application");
    EXPECT_EQ(m.nEFUrlId[0]->Text(), "URL");
    EXPECT_EQ(m.nEFPswId[0]->Text(), "Password");
    const TRecord& r = m.MyRecord[1];
    EXPECT_EQ(m.STDateC->text(), "Creation date: " + r.DateCreation.StrOriginal());
    EXPECT_EQ(m.STDateM->text(), "Modification date:" + r.DateModification.StrOriginal());
    // One cell per row, none yet holding the starting texts.
    for (const CellList* l : {&r.Notes, &r.Docs, &r.DocsPath, &r.Urls, &r.UrlsId, &r.Psws, &r.PswsId}) {
        ASSERT_EQ(l->size(), 1);
        EXPECT_EQ(l->at(0).StrOriginal(), "");
    }
    EXPECT_EQ(r.Subject.StrOriginal(), "");
    // Stacked like a shown record.
    EXPECT_EQ(m.nEFDoc[0]->y(), m.nEFNote[0]->y() + 300 + 3 + 1);
    EXPECT_EQ(m.STDateC->y(), m.nEFPsw[0]->y() - 1 + 25 + 3);

    // The command is unavailable until the record has its row.
    EXPECT_FALSE(m.BBAddRecord->isEnabled());
    EXPECT_EQ(m.BBAddRecord->Icon(), Res::NewPlusDisabled32x32());
    EXPECT_FALSE(app().MenuBar()->Item("MenuAddRecord")->isVisible());
    // The records before it are untouched.
    EXPECT_EQ(Cells(m.MyRecord[0].Docs, m.MyRecord[0].DocsPath), Pairs({{"d", "/d"}, {"e", ""}}));
}

TEST_F(NewRecord, TheHintShowsOnlyWhenTheRecordsListIsEmpty)
{
    Show({"a"}, {}, {}, {});
    ASSERT_EQ(mw().LB1->ListCount(), 0);
    EXPECT_TRUE(OpenWatchingTheHint());
}

TEST_F(NewRecord, PendingEditsAreStoredFirstAndTheOthersKeepTheirPlaces)
{
    Show({"a"}, {}, {}, {});
    MW& m = mw();
    TRecord base = m.MyRecord[0];
    m.MyRecord = {base, base, base, base, base};
    for (int k = 0; k < 5; ++k)
        m.MyRecord[k].Subject.Set(QString::number(k));
    m.CurrentRecordIndex = 2;
    m.AfficheRecord(2);
    m.nEFNote[0]->setPlainText("typed in 2");
    ASSERT_TRUE(m.NoteHasChanged);
    m.CreateANewRecord();
    ASSERT_EQ(m.MyRecord.size(), 6);
    EXPECT_EQ(m.CurrentRecordIndex, 5);
    EXPECT_EQ(m.MyRecord[2].Notes[0].StrOriginal(), "typed in 2");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(m.MyRecord[k].Subject.StrOriginal(), QString::number(k));
    EXPECT_FALSE(m.RecordFromList);

    // Without pending edits nothing is stored.
    m.CurrentRecordIndex = 0;
    m.AfficheRecord(0);
    m.MyRecord[0].Notes[0].Set("changed behind the editor");
    m.NoteHasChanged = false;
    m.CreateANewRecord();
    EXPECT_EQ(m.MyRecord[0].Notes[0].StrOriginal(), "changed behind the editor");
}

TEST_F(NewRecord, AnEmptyNotebookGrowsToOneRecord)
{
    MW& m = mw();
    m.show();
    m.MyRecord.clear();
    m.EmptyFieldLists();
    m.CurrentRecordIndex = 0;
    m.FormCreateNewRecord(0);
    ASSERT_EQ(m.MyRecord.size(), 1);
    EXPECT_EQ(m.nEFNote.size(), 1);
    EXPECT_EQ(m.nEFPsw.size(), 1);
    EXPECT_EQ(m.SubjectTitle->Text(), "New topic");
}
