// The empty-collection window: its texts and layout, its picture buttons, what ends it, and a
// start handed a notebook, which does not show it.
#include "notebooks/NotebookWindowsSupport.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "mainwindow/Controls.h"
#include "prefs/PrefsTestSupport.h"
#include "texts/Langage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct EmptyCollection : UntitledNotebook {
    // Records how many prompts had come when the window hid.
    struct HideWatch : QObject {
        qsizetype promptsAtHide = -1;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && promptsAtHide < 0)
                promptsAtHide = testModal().Prompts().size();
            return false;
        }
    };

    // Shows the window; the action runs while it is up.
    // Answers to what the window leads to are scripted by `after`.
    static void Show(std::function<void(WInformations&)> action, std::function<void()> after = {})
    {
        testModal().OnShowModal("WInformations", [action](QWidget* w) { action(*static_cast<WInformations*>(w)); });
        if (after)
            after();
        wInformations().ShowAtScreenTop();
        testModal().VerifyAllAnswered();
    }
};

} // namespace

TEST_F(EmptyCollection, TextsAndLayoutFollowTheLanguage)
{
    struct Case {
        qint32 langage;
        const char* title;
        const char* infos1;
        const char* infos2;
        const char* infos3;
    };
    const Case cases[] = {
        {0, "Information", "Your collection of notebooks is empty,\nyou must:", "Either create a notepad:",
         "Or open an existing notebook:"},
        {1, "Informations", "Votre collection de blocs-notes étant vide,\nvous devez:", "Soit créer un bloc-note:",
         "Soit ouvrir un bloc-note existant:"},
    };
    for (const Case& c : cases) {
        TamsaBasic::Langage = c.langage;
        TamsaBasic::SetLangage();
        Show([&c](WInformations& w) {
            EXPECT_EQ(w.y(), QGuiApplication::primaryScreen()->availableGeometry().y());
            EXPECT_EQ(w.windowTitle(), c.title);
            EXPECT_EQ(w.Label1->text(), c.infos1);
            EXPECT_EQ(w.Label2->text(), c.infos2);
            EXPECT_EQ(w.Label3->text(), c.infos3);
            EXPECT_EQ(w.PBOk->geometry(), QRect(20, 123, 120, 20));
            EXPECT_EQ(w.PBCancel->geometry(), QRect(174, 123, 120, 20));
            EXPECT_FALSE(w.PBOk->isVisible());
            EXPECT_FALSE(w.PBCancel->isVisible());
            EXPECT_EQ(w.BBCreate->Icon(), Res::FileNew32x32());
            EXPECT_EQ(w.BBLoad->Icon(), Res::FileOpen32x32());
            EXPECT_EQ(w.BBCreate->toolTip(), mw().BBNewData->toolTip());
            EXPECT_EQ(w.BBLoad->toolTip(), mw().BBOpen->toolTip());
        });
    }
}

TEST_F(EmptyCollection, NeitherEscapeNorTheWindowManagerEndIt)
{
    Show([](WInformations& w) {
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        // Escape does what closing does; Return with no picture button focused presses none.
        if (QWidget* focused = w.focusWidget())
            focused->clearFocus();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(&w, key);
            EXPECT_TRUE(w.isVisible()) << key;
        }
        w.BBLoad->setFocus();
        QTest::keyClick(w.BBLoad, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        w.close();
        EXPECT_TRUE(w.isVisible());
        w.showMinimized();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isMinimized());
    });
}

// Used by keys alone: the create button has the focus, Tab moves it from one picture button
// to the other, Space or Return presses the one focused.
TEST_F(EmptyCollection, KeysAloneReachAndPressEitherPictureButton)
{
    using Kind = ScriptedModal::Kind;
    struct Case {
        const char* name;
        QList<Qt::Key> keys;
        Kind asked;
    };
    const Case cases[] = {
        {"Return", {Qt::Key_Return}, Kind::SaveFile},
        {"Enter", {Qt::Key_Enter}, Kind::SaveFile},
        {"Space", {Qt::Key_Space}, Kind::SaveFile},
        {"Tab, Return", {Qt::Key_Tab, Qt::Key_Return}, Kind::OpenFile},
        {"Tab, Space", {Qt::Key_Tab, Qt::Key_Space}, Kind::OpenFile},
        {"Tab, Tab, Return", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, Kind::SaveFile},
        {"Backtab, Space", {Qt::Key_Backtab, Qt::Key_Space}, Kind::OpenFile},
    };
    for (const Case& c : cases) {
        testModal().ClearPrompts();
        // The main window active, as when the window shows the first time.
        mw().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mw())) << c.name;
        Show(
            [&c](WInformations& w) {
                w.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << c.name;
                // Keys go where the focus is, else to the window.
                for (const Qt::Key key : c.keys) {
                    QWidget* focused = QApplication::focusWidget();
                    QTest::keyClick(focused ? focused : &w, key);
                }
            },
            [&c] {
                if (c.asked == Kind::SaveFile)
                    testModal().AnswerSaveFile(std::nullopt);
                else
                    testModal().AnswerOpenFile(std::nullopt);
            });
        EXPECT_EQ(testModal().Prompts().value(1).kind, c.asked) << c.name;
        EXPECT_FALSE(wInformations().isVisible()) << c.name;
    }
}

TEST_F(EmptyCollection, APictureButtonHidesItBeforeItsCommandAsks)
{
    struct Case {
        const char* name;
        BevelButton* WInformations::*button;
        std::function<void(const QString&)> answer;
        ScriptedModal::Kind asked;
    };
    const Case cases[] = {
        {"create", &WInformations::BBCreate, [](const QString& p) { testModal().AnswerSaveFile(p); },
         ScriptedModal::Kind::SaveFile},
        {"open", &WInformations::BBLoad, [](const QString& p) { testModal().AnswerOpenFile(p); },
         ScriptedModal::Kind::OpenFile},
    };
    for (const Case& c : cases) {
        const QString path = homePath(QString::fromLatin1(c.name) + ".bef");
        if (c.asked == ScriptedModal::Kind::OpenFile)
            writeNotebook(path, {"Given"});
        testModal().ClearPrompts();
        HideWatch watch;
        wInformations().installEventFilter(&watch);
        Show([&c](WInformations& w) { QTest::mouseClick(w.*c.button, Qt::LeftButton); }, [&] { c.answer(path); });
        wInformations().removeEventFilter(&watch);
        // Hidden when only its own showing had been asked; the modal show returned after the command.
        EXPECT_EQ(watch.promptsAtHide, 1) << c.name;
        EXPECT_EQ(testModal().Prompts().value(1).kind, c.asked) << c.name;
        EXPECT_EQ(mw().CurrentFileAbsolutePath, path) << c.name;
        EXPECT_FALSE(wInformations().isVisible()) << c.name;
    }
}

TEST(BeforeOpen, AStartHandedANotebookReadsItInsteadOfAskingForOne)
{
    CryptModule::SetMarker();
    const QString handed = homePath("Handed.bef");
    writeNotebook(handed, {"Handed"}, "alpha");
    QTemporaryDir runtime;
    DocumentHandOver handOver(runtime.path());
    ASSERT_EQ(handOver.Begin({handed}), DocumentHandOver::Start::First);
    handOver.Enqueue({handed});
    WatchHandedDocuments(handOver);
    app().Event_Open();
    // Nothing scripted for the empty-collection window: showing it would fail the test.
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).isEmpty());
    typePassword("alpha");
    ReceiveHandedDocuments(handOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return handOver.Pending().isEmpty(); }));
    EXPECT_EQ(mw().CurrentFileAbsolutePath, handed);
    EXPECT_EQ(notebookRows(), QStringList{handed});
    EXPECT_EQ(TamsaNotes::CurrentCollection().filePath, QStringList{handed});
    testModal().VerifyAllAnswered();
    app().HandedDocumentsWaiting = nullptr;
}

TEST(BeforeOpen, AStartWhoseCollectionIsEmptyWhileAnotherHasNotebooksSaysNothingElse)
{
    // The current collection "Work" is empty; "Travel" holds two notebooks.
    PrefsFile::State s = withNotebooks({}, -1);
    TCollection travel{QStringLiteral("Travel")};
    for (const char* name : {"Rome", "Oslo"}) {
        travel.filePath << homePath(QString::fromLatin1(name) + ".bef");
        writeNotebook(travel.filePath.last(), {"A subject"});
    }
    travel.NbrNoteBook = 2;
    s.ACollection << travel;
    s.CollectionsNumber = 2;
    givePrefs(PrefsFile::Write(s));
    testModal().OnShowModal("WInformations", [](QWidget*) {});
    app().Event_Open();
    // The first-run window and no message: an unexpected box fails the test.
    testModal().VerifyAllAnswered();
    EXPECT_EQ(testModal().Prompts().size(), 1);
    EXPECT_EQ(mw().LBNotebook->topLevelItemCount(), 0);
    const QAction* recent = app().MenuBar()->Item(QStringLiteral("MenuRecent"));
    EXPECT_TRUE(!recent || !recent->isVisible());
}
