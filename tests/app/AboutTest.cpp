/*
 * Tests the about box, the network identity it shows and the help command. The tests drive the app
 * through test doubles: testNetwork supplies interfaces and an online state, testLauncher records
 * what is opened and can be made to fail, and testModal records prompts and scripts the answers.
 * Each test starts by running the open event. Languages are switched by setting
 * TamsaBasic::Langage and then calling SetLangage.
 */
#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "platform/Bundle.h"
#include "support/OpenEvent.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// An interface is up and not loopback unless told otherwise.
NetworkInfo::Interface net(const char* ip, const char* mac, const char* mask, bool up = true, bool loopback = false)
{
    return {QString::fromLatin1(ip), QString::fromLatin1(mac), QString::fromLatin1(mask), up, loopback};
}
} // namespace

// The first interface that is up, not loopback and not all zeros supplies the address, hardware id
// and mask; with none, placeholder texts appear. The cases show the links hidden when the network
// reports offline, or when no state is reported and no interface exists.
TEST(NetworkIdentity, ChoosesTheFirstAddressedInterface)
{
    struct Case {
        const char* what;
        QList<NetworkInfo::Interface> interfaces;
        std::optional<bool> online;
        const char* ip;
        const char* mac;
        const char* mask;
        bool linksShown;
    };
    const Case cases[] = {
        {"unconfigured first",
         {net("0.0.0.0", "00:00:00:00:00:01", "0.0.0.0"), net("192.168.1.5", "AA:BB:CC:DD:EE:FF", "255.255.255.0")},
         {}, "192.168.1.5", "AA:BB:CC:DD:EE:FF", "255.255.255.0", true},
        {"loopback first",
         {net("127.0.0.1", "00:00:00:00:00:00", "255.0.0.0", true, true), net("10.0.0.7", "11:22:33:44:55:66", "255.0.0.0")},
         {}, "10.0.0.7", "11:22:33:44:55:66", "255.0.0.0", true},
        {"down interface skipped",
         {net("10.1.1.1", "01:01:01:01:01:01", "255.255.0.0", false), net("10.1.1.2", "02:02:02:02:02:02", "255.255.0.0")},
         {}, "10.1.1.2", "02:02:02:02:02:02", "255.255.0.0", true},
        {"connected, all unconfigured", {net("0.0.0.0", "", ""), net("0.0.0.0", "", "")}, true,
         "???.???.???.???", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0", true},
        {"offline", {net("192.168.1.5", "AA:BB:CC:DD:EE:FF", "255.255.255.0")}, false,
         "???.???.???.???", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0", false},
        {"no interface", {}, {}, "???.???.???.???", "XX:XX:XX:XX:XX:XX", "XXX.XXX.XXX.0", false},
    };
    for (const Case& c : cases) {
        // Each case replaces both the interface list and the online state before the call.
        testNetwork().List = c.interfaces;
        testNetwork().Online = c.online;
        // Each case runs twice, so a second call with the same input must give the same texts and
        // link visibility.
        for (int run = 0; run < 2; ++run) {
            app().GetNetworkInterface();
            EXPECT_EQ(app().IPAdress, c.ip) << c.what;
            EXPECT_EQ(app().MACAdress, c.mac) << c.what;
            EXPECT_EQ(app().SubnetMask, c.mask) << c.what;
            EXPECT_EQ(aboutDlg().STURL->isVisibleTo(&aboutDlg()), c.linksShown) << c.what;
            EXPECT_EQ(aboutDlg().STUpdate->isVisibleTo(&aboutDlg()), c.linksShown) << c.what;
            // Reading the network must never show the about box itself.
            EXPECT_FALSE(aboutDlg().isVisible()) << c.what;
        }
    }
}

TEST(AboutBox, LayoutAndTexts)
{
    testNetwork().List = {net("192.168.1.5", "AA:BB:CC:DD:EE:FF", "255.255.255.0")};
    RunOpenEvent();
    AboutDlg& d = aboutDlg();
    d.show();
    EXPECT_EQ(d.height(), 517);
    EXPECT_EQ(d.width(), 342);
    // The expected top edges of the lower rows for the height checked above.
    const std::pair<QWidget*, int> tops[] = {
        {d.STemailTo, 377}, {d.STmailName, 395}, {d.STSystem, 420}, {d.STSystemName, 445}, {d.PBOk, 477}};
    for (auto [w, top] : tops)
        EXPECT_EQ(w->y(), top) << w->objectName().toStdString();
    EXPECT_EQ(d.windowTitle(), "About Zephlorium...");
    EXPECT_EQ(d.STLocalIP->text(), "Local IP adress:192.168.1.5");
    EXPECT_TRUE(d.STVersion->text().startsWith("Version "));
    EXPECT_EQ(d.STemailTo->text(), "Suggestions and comments, write to:");
    EXPECT_FALSE(d.STmailName->text().isEmpty());
    EXPECT_EQ(d.STCopyright->text(), TamsaBasic::STCopyrightText);
    EXPECT_EQ(d.EFAbout->toPlainText(), TamsaBasic::AboutStr);
    EXPECT_EQ(d.PBOk->height(), 20);

    // Typed text is gone at the next showing; the same window comes back.
    QTest::keyClicks(d.EFAbout, "scribble");
    QTest::mouseClick(d.PBOk, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    // Language 1 is switched on between the two showings, so the second showing must come back in
    // the French texts.
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    d.show();
    EXPECT_EQ(&aboutDlg(), &d);
    EXPECT_EQ(d.EFAbout->toPlainText(), TamsaBasic::AboutStr);
    EXPECT_EQ(d.windowTitle(), "À propos de Zephlorium...");
    EXPECT_EQ(d.STLocalIP->text(), "Adresse IP locale:192.168.1.5");
    EXPECT_EQ(d.STUpdate->text(), "Pour les mises à jour visiter le site:");
    EXPECT_EQ(d.STemailTo->text(), "Suggestions et remarques, écrivez à:");
    d.hide();
}

TEST(AboutBox, LinksOpenTheSiteAndTheMailAndLeaveTheBoxOpen)
{
    RunOpenEvent();
    AboutDlg& d = aboutDlg();
    d.show();
    // Earlier launches are cleared so only the two clicks are counted, in click order: site first,
    // then mail.
    testLauncher().Calls.clear();
    QTest::mouseClick(d.STURL, Qt::LeftButton);
    QTest::mouseClick(d.STmailName, Qt::LeftButton);
    ASSERT_EQ(testLauncher().Calls.size(), 2);
    EXPECT_EQ(testLauncher().Calls[0].target, TamsaBasic::ZephoSiteURL);
    EXPECT_TRUE(TamsaBasic::ZephoSiteURL.endsWith("/index.html"));
    EXPECT_EQ(testLauncher().Calls[1].target, TamsaBasic::ZephoSiteMail);
    EXPECT_TRUE(TamsaBasic::ZephoSiteMail.startsWith("mailto:"));
    EXPECT_TRUE(d.isVisible());
    d.hide();
}

TEST(AboutBox, AboutCommandShowsTheOneBox)
{
    RunOpenEvent();
    QList<QWidget*> shown;
    for (int i = 0; i < 2; ++i) {
        // The hook is set again before each menu run and records the widget shown modally.
        testModal().OnShowModal("AboutDlg", [&shown](QWidget* w) { shown << w; });
        app().RunMenuHandler("AideApropos");
    }
    ASSERT_EQ(shown.size(), 2);
    // Both runs must show the same widget, the one aboutDlg returns.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[0], &aboutDlg());
}

TEST(Help, OpensTheDocumentOfTheLanguage)
{
    RunOpenEvent();
    testLauncher().Calls.clear();
    testModal().ClearPrompts();
    app().DoHelp();
    ASSERT_EQ(testLauncher().Calls.size(), 1);
    EXPECT_EQ(testLauncher().Calls[0].what, "file");
    // With the document present, exactly one launch of the English file happens and no question is
    // asked.
    EXPECT_EQ(testLauncher().Calls[0].target, Bundle::ResourcesFolder() + "MacHelpZephloriumEnglish.pdf");
    EXPECT_TRUE(testModal().Prompts().isEmpty());
}

TEST(Help, OffersTheWebCopyWhenTheDocumentCannotBeOpened)
{
    RunOpenEvent();
    // The language goes 1, 0, then 1 again, so the switch to French must also work after switching
    // back.
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    TamsaBasic::Langage = 0;
    TamsaBasic::SetLangage();
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    QTemporaryDir empty;
    // An empty resources folder makes the French document missing, which forces the question.
    Bundle::SetResourcesFolderForTests(empty.path() + "/");
    const QString question = QStringLiteral("Impossible de trouver le fichier MacHelpZephloriumFrench.pdf.\n"
                                            "Essai pour localiser le fichier sur le web.");
    // Each answer gets the same question, with style 36 and a French title; only Yes launches the
    // web copy.
    for (int answer : {Modal::Yes, Modal::No}) {
        testLauncher().Calls.clear();
        testModal().ClearPrompts();
        testModal().AnswerMsgBox(answer);
        app().DoHelp();
        ASSERT_EQ(testModal().Prompts().size(), 1);
        EXPECT_EQ(testModal().Prompts()[0].text, question);
        EXPECT_EQ(testModal().Prompts()[0].style, 36);
        EXPECT_EQ(testModal().Prompts()[0].title, "Attention !");
        if (answer == Modal::Yes) {
            ASSERT_EQ(testLauncher().Calls.size(), 1);
            EXPECT_EQ(testLauncher().Calls[0].target, TamsaBasic::URLHelpFileName);
            EXPECT_TRUE(TamsaBasic::URLHelpFileName.endsWith("/Contents/Zephlorium/MacHelpZephloriumFrench.pdf"));
        } else {
            EXPECT_TRUE(testLauncher().Calls.isEmpty());
        }
    }
}

// A document that is there but that no program opens: the question says so as the document
// rows do, then offers the web copy; the same the second time.
TEST(Help, AFailedLaunchSaysWhyAndAsks)
{
    RunOpenEvent();
    // Every launch fails, so the present document still cannot be opened.
    testLauncher().Succeeds = false;
    const QString help = Bundle::ResourcesFolder() + "MacHelpZephloriumEnglish.pdf";
    ASSERT_TRUE(QFileInfo(help).isFile());
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        testModal().ClearPrompts();
        testLauncher().Calls.clear();
        // The first run answers No. The second answers Yes and queues one more answer, for the
        // message about the failed web copy.
        testModal().AnswerMsgBox(time == 1 ? Modal::No : Modal::Yes);
        if (time == 2)
            testModal().AnswerMsgBox();
        app().MenuBar()->Item("AideHelp")->trigger();
        // Prompts are cleared each time, so the second run holds two: the question and the failure
        // of the web copy.
        ASSERT_EQ(testModal().Prompts().size(), time);
        EXPECT_EQ(testModal().Prompts()[0].text,
                  help + " cannot be opened: the desktop's opener xdg-open found no program for it.\n"
                         "Try to locate the file on the web.");
        EXPECT_EQ(testModal().Prompts()[0].style, 36);
        EXPECT_EQ(testModal().Prompts()[0].title, "Warning !");
        // Yes: the web copy is asked for; it does not open either, and that is said.
        ASSERT_EQ(testLauncher().Calls.size(), time);
        if (time == 2) {
            EXPECT_EQ(testLauncher().Calls[1].target, TamsaBasic::URLHelpFileName);
            EXPECT_EQ(testModal().Prompts()[1].text, TamsaBasic::URLHelpFileName
                                                         + " cannot be opened: the desktop's opener xdg-open found no "
                                                           "program for it.");
        }
    }
}
