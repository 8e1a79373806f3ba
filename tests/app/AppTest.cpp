#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/Colors.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/ShowInfos.h"
#include "app/TamsaBasic.h"
#include "links/Drawer.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "links/WCommonPaths.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/TCollection.h"
#include "notebooks/WRecents.h"
#include "notebooks/WInformations.h"
#include "prefs/PrefsDlg.h"
#include "search/FindDlg.h"
#include "search/WindowSearchResults.h"
#include "support/ScriptedModal.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"

#include <QAction>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

// The bare objects of _Startup: the test main leaves the open event to the test.
TEST(BeforeOpen, AppState)
{
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_EQ(app().PrefVersion, 1);
    EXPECT_FALSE(app().AppOn);
    EXPECT_FALSE(TamsaBasic::CanReadWritePrefs);
    EXPECT_EQ(TamsaBasic::RuningOS, 123456789);
    EXPECT_EQ(mw().ComputerSourceID, 123456789);
    EXPECT_TRUE(mw().Marker.Str.isEmpty());
    EXPECT_EQ(TamsaNotes::ACollection.size() - 1, -1);
    EXPECT_EQ(TamsaNotes::filesOnDrawers.size() - 1, -1);
    EXPECT_FALSE(TamsaNotes::ImmediatStop);
    EXPECT_EQ(ModMenuRecents::IndexDefaultRecent, -1);
    EXPECT_EQ(ModMenuRecents::MenuRecentIndex, 3);
    EXPECT_FALSE(mw().isVisible());
}

// The program as the test main started it.
TEST(App, StateAfterTheOpenEvent)
{
    EXPECT_EQ(app().PreferencesFileName, "MacPrefsZephlorium.txt");
    EXPECT_EQ(app().PrefVersion, 16);
    EXPECT_DOUBLE_EQ(app().Scale, 109.0 / 500);
    EXPECT_EQ(app().TextSize, 12);
    EXPECT_TRUE(app().DrawerHidden);
    EXPECT_TRUE(app().AppOn);
    EXPECT_EQ(TamsaBasic::TE, TamsaBasic::TextEncoding::MacRoman);
    EXPECT_TRUE(app().PrefFile.endsWith("/Orvandelle/MacPrefsZephlorium.txt"));
    EXPECT_TRUE(mw().isVisible());
    // The window colours, and an empty notebook with one blank record.
    EXPECT_EQ(mw().centralWidget()->palette().color(QPalette::Window), QColor(0x40, 0x1D, 0x00));
    EXPECT_EQ(mw().STFileName->palette().color(QPalette::WindowText), QColor(0xBF, 0xE2, 0xFF));
    ASSERT_EQ(mw().MyRecord.size(), 1);
    EXPECT_EQ(mw().CurrentRecordIndex, 0);
    EXPECT_EQ(mw().SubjectTitle->Text(), "New topic");
    EXPECT_EQ(mw().nEFNote.size(), 1);
    EXPECT_EQ(mw().nEFDoc.size(), 1);
    EXPECT_EQ(mw().nEFUrl.size(), 1);
    EXPECT_EQ(mw().nEFPsw.size(), 1);
    EXPECT_TRUE(mw().BBAddRecord->isEnabled());
    EXPECT_FALSE(mw().SaisieLocked);
    EXPECT_EQ(mw().Extension, ".bef");
    EXPECT_FALSE(app().SomeThingHasChanged);
    // Nothing has changed yet: both change marks show the untouched picture.
    EXPECT_EQ(mw().BBHasChanged->Icon(), Res::IconeUntouch20x20());
    EXPECT_EQ(mw().BBDocHasChanged->Icon(), Res::IconeUntouch20x20());
    ASSERT_NE(Res::IconeUntouch20x20(), nullptr);
    // The subject keeps its centred look after start-up filled it.
    EXPECT_EQ(mw().SubjectTitle->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(mw().ComputerSourceID, 123456789);
}

TEST(App, OppositeColor)
{
    const std::pair<QColor, QColor> cases[] = {
        {QColor(0, 0, 0), QColor(255, 255, 255)},
        {QColor(64, 29, 0), QColor(191, 226, 255)},
        {QColor(255, 255, 255), QColor(0, 0, 0)},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Utilites_100::OppositeColor(in), out);
        EXPECT_EQ(Utilites_100::OppositeColor(Utilites_100::OppositeColor(in)), in);
    }
}

TEST(App, NotebookFileType)
{
    const FileType& t = MyFiles::Bin();
    EXPECT_EQ(t.Name, "MyBinFiles");
    EXPECT_EQ(t.Extensions, ".bef;.ref");
    EXPECT_EQ(t.MacType, "ZREB");
    EXPECT_EQ(t.MacCreator, "ZREB");
    EXPECT_EQ(t.Filter("Notebooks"), "Notebooks (*.bef *.ref)");
    EXPECT_EQ(t.Filter("Notebooks", true), "Notebooks (*.bef)");
    for (const char* name : {"a.bef", "b.ref", "C.BEF"})
        EXPECT_TRUE(t.Accepts(name)) << name;
    for (const char* name : {"a.txt", "bef", "a.bef.txt"})
        EXPECT_FALSE(t.Accepts(name)) << name;
    EXPECT_EQ(File::Any().Name, "Any");
}

TEST(App, QuitWithoutChangesQuitsWithZero)
{
    QSignalSpy quitting(&app(), &QCoreApplication::aboutToQuit);
    app().SomeThingHasChanged = false;
    EXPECT_FALSE(app().DoClose());
    EXPECT_TRUE(app().Quitter);
    EXPECT_TRUE(app().QuitDone);
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST(App, QuitCancelledKeepsTheChanges)
{
    app().SomeThingHasChanged = true;
    testModal().AnswerDialog(Modal::DialogButton::Cancel);
    EXPECT_TRUE(app().DoClose());
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_FALSE(app().Quitter);
    const auto dialogs = testModal().PromptsOf(ScriptedModal::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, "Do you want to save your changes ?");
}

TEST(App, QuitAfterDontSave)
{
    app().SomeThingHasChanged = true;
    testModal().AnswerDialog(Modal::DialogButton::Alternate);
    EXPECT_FALSE(app().DoClose());
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_TRUE(app().Quitter);
}

TEST(App, FileQuitEndsTheEventLoopWithZero)
{
    app().SomeThingHasChanged = false;
    QTimer::singleShot(0, [] { app().MenuBar()->Item("FileQuit")->trigger(); });
    EXPECT_EQ(App::exec(), 0);
    EXPECT_TRUE(app().QuitDone);
}

namespace {
// Ends the program as main does, after the windows made at start and on first use and the
// updater exist, a recents and a results window among them discarded by their close boxes
// and waiting for their deletion; prints which of them went while the application object was
// still whole, and what was said meanwhile.
[[noreturn]] void EndTheProgram()
{
    // The child process runs no listener of the test main: the open event runs here.
    testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
    app().Event_Open();
    TSticker* const sticker = Outils::Sticker;
    // A second start, as each case of a whole test run makes, keeps the one sticker.
    app().Event_Open();
    QWidget* const closedRecents = &wRecents();
    closedRecents->close();
    QWidget* const closedResults = &windowSearchResults();
    closedResults->close();
    const std::pair<const char*, QObject*> made[] = {
        {"About", &aboutDlg()},       {"Find", &findDlg()},          {"Preferences", &prefsDlg()},
        {"Common paths", &wCommonPaths()}, {"Drawer", &drawer()},     {"First run", &wInformations()},
        {"Event log", &wEventLog()},  {"Updater", SparkleModule::Sparkle.get()},
        {"Main window", &mw()},       {"Sticker", sticker},  {"Recents", &wRecents()},
        {"Closed recents", closedRecents}, {"Results", &windowSearchResults()},
        {"Closed results", closedResults}, {"Directive", &wShowInfos()},
    };
    QStringList before;
    for (const auto& [name, object] : made) {
        if (!object) {
            std::fprintf(stderr, "not made: %s\n", name);
            std::exit(2);
        }
        QObject::connect(object, &QObject::destroyed, [&before, name = QString::fromLatin1(name)] {
            if (qobject_cast<App*>(QCoreApplication::instance()))
                before << name;
        });
    }
    testModal().ClearPrompts();
    delete &app();
    before.sort();
    std::fprintf(stderr, "gone before: %s\n", qPrintable(before.join(u',')));
    for (const ScriptedModal::Prompt& p : testModal().Prompts())
        std::fprintf(stderr, "said: %s\n", qPrintable(p.text));
    std::exit(0);
}
} // namespace

// The windows made at start and on first use and the updater go while the application object
// is still whole, and silently (in a child process, which the test ends).
TEST(AppDeathTest, WhatWasMadeOnFirstUseGoesBeforeTheApplicationObject)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(EndTheProgram(), testing::ExitedWithCode(0),
                "gone before: About,Closed recents,Closed results,Common paths,Directive,Drawer,Event log,Find,"
                "First run,Main window,Preferences,Recents,Results,Sticker,Updater\n$");
}
