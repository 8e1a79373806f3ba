// The recents window: its place and height, its pop-up, its password button, its close box.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "app/TamsaBasic.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "texts/Langage.h"
#include "texts/TamsaNotesTexts.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct RecentsWindow : UntitledNotebook {
    // Notebooks written and opened one after the other; the last one stays open.
    static QStringList OpenAll(const QStringList& names)
    {
        QStringList paths;
        for (const QString& n : names) {
            paths << homePath(n + ".bef");
            writeNotebook(paths.last(), {n + " subject"});
            mw().ReadBinData(item(paths.last()));
        }
        return paths;
    }

    // The recents tool button, with the action run while the window is up.
    // Answers the window's own prompts are scripted by `after`.
    static void FromToolButton(std::function<void(WRecents&)> action, std::function<void()> after = {})
    {
        testModal().OnShowModal("WRecents", [action](QWidget* w) { action(*static_cast<WRecents*>(w)); });
        if (after)
            after();
        QTest::mouseClick(mw().BBRecents, Qt::LeftButton);
        testModal().VerifyAllAnswered();
    }

    static QStringList RecentNames()
    {
        QStringList out{ModMenuRecents::StrFileList};
        return out + columnTexts(mw().LBRecents, 0);
    }
};

} // namespace

TEST_F(RecentsWindow, CentredOverTheMainWindowAndAsHighAsItsButtonNeeds)
{
    OpenAll({"Alpha"});
    mw().SetWidth(869);
    mw().move(mw().pos() + QPoint(100 - mw().Left(), 0));
    ASSERT_EQ(mw().Left(), 100);
    ASSERT_EQ(mw().Width(), 869);
    FromToolButton([](WRecents& w) {
        EXPECT_EQ(w.x(), 384); // 100 + 569 / 2, truncated
        EXPECT_EQ(w.y(), mw().Top() + 48);
        EXPECT_EQ(w.height(), 54);
        EXPECT_FALSE(w.PBErasePSW->isVisible());
        EXPECT_EQ(w.windowTitle(), "Recent Notebooks");
    });

    // A remembered password shows the button; pressing it forgets every one, keeps the window
    // open and shrinks it.
    for (int r = 0; r < mw().LBNotebook->topLevelItemCount(); ++r)
        mw().LBNotebook->topLevelItem(r)->setData(0, Qt::UserRole, QByteArray("hidden"));
    FromToolButton([](WRecents& w) {
        EXPECT_EQ(w.height(), 106);
        ASSERT_TRUE(w.PBErasePSW->isVisible());
        EXPECT_EQ(w.PBErasePSW->text(), "Delete passwords of the session");
        QTest::mouseClick(w.PBErasePSW, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.PBErasePSW->isVisible());
        EXPECT_EQ(w.height(), 54);
    });
    for (int r = 0; r < mw().LBNotebook->topLevelItemCount(); ++r)
        EXPECT_TRUE(mw().LBNotebook->topLevelItem(r)->data(0, Qt::UserRole).toByteArray().isEmpty());
}

// At every showing over the main window where it stands now, though the user moved the recents
// window away before putting it away or closing it, then moved the main window.
TEST_F(RecentsWindow, FollowsTheMainWindowAtEveryShowing)
{
    OpenAll({"Alpha"});
    MW& m = mw();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const std::function<void(WRecents&)> endings[] = {
        [](WRecents& w) { chooseInPopup(w.PPRecents, 0); }, // the heading puts it away
        [](WRecents& w) { w.close(); },                      // its close box discards it
    };
    int showing = 0;
    for (const auto& leave : endings) {
        for (int round = 0; round < 2; ++round, ++showing) {
            const QPoint mainAt = area.topLeft() + QPoint(40 + 60 * showing, 30 + 40 * showing);
            m.windowHandle()->setPosition(mainAt);
            ASSERT_TRUE(QTest::qWaitFor([&] { return m.geometry().topLeft() == mainAt; })) << showing;
            FromToolButton([&](WRecents& w) {
                EXPECT_EQ(w.x(), static_cast<int>((m.Width() - w.width()) / 2.0 + m.Left())) << showing;
                EXPECT_EQ(w.y(), m.Top() + 48) << showing;
                // The user drags it elsewhere.
                const QPoint away = area.topLeft() + QPoint(7, 9);
                w.windowHandle()->setPosition(away);
                ASSERT_TRUE(QTest::qWaitFor([&] { return w.geometry().topLeft() == away; })) << showing;
                leave(w);
                EXPECT_FALSE(w.isVisible());
            });
        }
    }
}

TEST_F(RecentsWindow, HeadingOpensNothingAndARowOpensItsNotebook)
{
    const QStringList paths = OpenAll({"Moon", "Archive", "Travel"});
    ASSERT_EQ(mw().CurrentFileAbsolutePath, paths[2]);
    // Another notebook's row is unselected, so the choice must select it.
    SelectOnly(mw().LBNotebook, -1);

    FromToolButton([](WRecents& w) {
        EXPECT_EQ(popupRows(w.PPRecents), RecentNames());
        EXPECT_EQ(w.PPRecents->currentIndex(), 0);
        chooseInPopup(w.PPRecents, 0);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[2]);

    // Pop-up row i stands for recents row i - 1.
    const int row = int(columnTexts(mw().LBRecents, 1).indexOf(paths[1]));
    ASSERT_GE(row, 0);
    mw().STNbrTheme->clear();
    FromToolButton([row](WRecents& w) {
        chooseInPopup(w.PPRecents, row + 1);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[1]);
    EXPECT_EQ(selectedRows(mw().LBNotebook), QList<int>{int(notebookRows().indexOf(paths[1]))});
    EXPECT_EQ(mw().STNbrTheme->text(), "3 Notebooks");
}

TEST_F(RecentsWindow, ReactivationRefillsThePopUpAndOpensNothing)
{
    const QStringList paths = OpenAll({"Moon", "Travel"});
    FromToolButton([&](WRecents& w) {
        // A notebook met meanwhile, and a row left chosen without being acted on.
        new QTreeWidgetItem(mw().LBRecents, {QStringLiteral("Later"), homePath("Later.bef")});
        ++ModMenuRecents::NbrRecents;
        w.PPRecents->setCurrentIndex(1);
        reactivate(&w);
        EXPECT_EQ(popupRows(w.PPRecents), RecentNames());
        EXPECT_EQ(w.PPRecents->currentIndex(), 0);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[1]);
}

TEST_F(RecentsWindow, ErasedPasswordsAreAskedAgain)
{
    const QString priv = homePath("private.bef");
    const QString plain = homePath("plain.bef");
    openPrivate(priv, {"Hidden"}, "secret");
    writeNotebook(plain, {"Open"});
    mw().ReadBinData(item(plain));
    FromToolButton([](WRecents& w) {
        ASSERT_TRUE(w.PBErasePSW->isVisible());
        QTest::mouseClick(w.PBErasePSW, Qt::LeftButton);
    });

    const int row = int(columnTexts(mw().LBRecents, 1).indexOf(priv));
    FromToolButton([row](WRecents& w) { chooseInPopup(w.PPRecents, row + 1); }, [] { cancelPassword(); });
    EXPECT_EQ(mw().CurrentFileAbsolutePath, plain);
}

TEST_F(RecentsWindow, CloseBoxDiscardsTheWindowAndTheNextOneIsBuiltAnew)
{
    const QStringList paths = OpenAll({"Moon", "Travel"});
    QPalette grey;
    grey.setColor(QPalette::Window, Qt::gray);
    wRecents().setPalette(grey);
    wRecents().PSW = "kept";
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();

    FromToolButton([](WRecents& w) { w.close(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WRecents& fresh = wRecents();
    EXPECT_EQ(fresh.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(fresh.autoFillBackground());
    EXPECT_TRUE(fresh.PSW.isEmpty());
    EXPECT_EQ(fresh.PBErasePSW->text(), "Effacer les mots de passe de la session");

    // The other-file road closes the window and shows a working one.
    const int row = int(columnTexts(mw().LBRecents, 1).indexOf(paths[0]));
    testModal().OnShowModal("WRecents", [row](QWidget* w) {
        auto& recents = *static_cast<WRecents*>(w);
        EXPECT_EQ(recents.windowTitle(), "Blocs-notes récents");
        chooseInPopup(recents.PPRecents, row + 1);
    });
    mw().OpenAnotherFile();
    testModal().VerifyAllAnswered();
    EXPECT_EQ(mw().CurrentFileAbsolutePath, paths[0]);
}

TEST_F(RecentsWindow, AnUnknownLanguageKeepsTheTextsButRecaptions)
{
    OpenAll({"Moon"});
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    wRecents().PBErasePSW->setText("stale");
    TamsaBasic::Langage = 3;
    TamsaBasic::SetLangage();
    EXPECT_EQ(wRecents().PBErasePSW->text(), "Effacer les mots de passe de la session");
    FromToolButton([](WRecents& w) {
        EXPECT_EQ(w.windowTitle(), "Blocs-notes récents");
        EXPECT_EQ(w.PPRecents->itemText(0), "Liste des blocs-notes récents");
    });
}
