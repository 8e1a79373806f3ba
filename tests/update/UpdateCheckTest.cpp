// The update check from the start, the menu item and the tool button: against the fake back
// end, and against the real one fetching a signed feed from a loopback server.
#include "update/UpdateSupport.h"

#include "app/Guard.h"
#include "platform/Bundle.h"
#include "support/FakeOpener.h"
#include "support/TempHome.h"
#include "texts/Maker.h"
#include "update/SparkleModule.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace updatetest;
using SK = ScriptedModal::Kind;

namespace {
// Messages the tests expect word for word from the update code.
const QString kInitError = QStringLiteral("Failed to initialize Sparkle");
const QString kNotConnected = QStringLiteral("You are not connected to a network.\nYou cannot check for update...");

// Answers the information window with a no-op so that opening never blocks on it, then runs the
// program's open event under guarded.
void startProgram()
{
    testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
    guarded([] { app().Event_Open(); });
}

// Texts of every message box shown so far, in order, for whole-list comparisons.
QStringList messages()
{
    QStringList out;
    for (const ScriptedModal::Prompt& p : testModal().PromptsOf(SK::MsgBox))
        out << p.text;
    return out;
}

// Waits for what a check started on its thread comes to.
bool waitFor(const std::function<bool()>& done, int ms = 15000)
{
    // Spins the event loop until done returns true or ms elapse, and returns whether done came
    // true; callers assert on that result.
    return QTest::qWaitFor(done, ms);
}

// Every file below folder, hidden ones and subfolders included, so a listing taken before and
// after shows whether anything was written.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}
} // namespace

TEST(BeforeOpen, StartWithoutAFeedConfigurationSaysSoOnceAndLaterChecksSayItAgain)
{
    // Makes the back end's load fail; one answer is queued for the error box this causes.
    testUpdateBackEnd().Loads = false;
    testModal().AnswerMsgBox();
    startProgram();
    ASSERT_EQ(testUpdateBackEnd().LoadedFrom.size(), 1);
    // Loaded exactly once, from the framework folder next to the executable.
    EXPECT_EQ(testUpdateBackEnd().LoadedFrom[0], Bundle::ExecutableFolder() + "Sparkle.framework");
    ASSERT_EQ(messages(), QStringList{kInitError});
    const ScriptedModal::Prompt p = testModal().PromptsOf(SK::MsgBox)[0];
    EXPECT_EQ(p.style, 0);
    EXPECT_TRUE(p.title.isEmpty());
    // With the load failed, the check stays off and no updater exists, yet the menu item stays
    // visible so the user can try again.
    EXPECT_FALSE(SparkleModule::gSparkleOn);
    EXPECT_EQ(SparkleModule::Sparkle, nullptr);
    EXPECT_TRUE(app().MenuBar()->Item("MenuCheckUpdate")->isVisible());

    // Later checks with the network up refresh the network identity and say it again.
    testModal().ClearPrompts();
    goOnline();
    // Before any check the address holds its placeholder; the menu check refreshes it.
    ASSERT_EQ(app().IPAdress, "???.???.???.???");
    // Two answers, one for each check below, and each check shows the init error again.
    testModal().AnswerMsgBox();
    testModal().AnswerMsgBox();
    chooseCheckForUpdate();
    EXPECT_EQ(app().IPAdress, "192.0.2.7");
    clickCheckUpdateButton();
    EXPECT_EQ(messages(), (QStringList{kInitError, kInitError}));
    // Neither attempt reached the back end.
    EXPECT_TRUE(testUpdateBackEnd().Checks.isEmpty());
}

TEST(BeforeOpen, CheckAtStartHandsOneCheckToTheUpdaterEvenOffline)
{
    // Opening alone hands no check to the back end.
    startProgram();
    EXPECT_TRUE(testUpdateBackEnd().Checks.isEmpty());
    EXPECT_TRUE(SparkleModule::gSparkleOn);
    // Hidden, as no window is shown yet at start.
    mw().hide();
    // The start's step with the box ticked in the preferences.
    testNetwork().Online = false;
    SparkleModule::CheckAtStart = true;
    SparkleModule::InitSparkle();
    // Being offline does not stop the start check: exactly one AtStart check is handed over, and
    // nothing is shown.
    EXPECT_EQ(testUpdateBackEnd().Checks, QList<UpdateBackEnd::Mode>{UpdateBackEnd::Mode::AtStart});
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(app().MenuBar()->Item("MenuCheckUpdate")->isVisible());
}

TEST(BeforeOpen, UpdaterExceptionBeforeTheUpdaterExistsLeavesTheCheckOff)
{
    // Creating the updater throws this text, which is then shown as the message.
    testUpdateBackEnd().ThrowOnCreate = QStringLiteral("The updater cannot start.");
    testModal().AnswerMsgBox();
    startProgram();
    EXPECT_EQ(messages(), QStringList{"The updater cannot start."});
    EXPECT_FALSE(SparkleModule::gSparkleOn);
    EXPECT_EQ(SparkleModule::Sparkle, nullptr);

    testModal().ClearPrompts();
    goOnline();
    testModal().AnswerMsgBox();
    chooseCheckForUpdate();
    // Later checks show the generic init error, not the exception's text.
    EXPECT_EQ(messages(), QStringList{kInitError});
    EXPECT_TRUE(testUpdateBackEnd().Checks.isEmpty());
}

TEST(UpdateCheck, OfflineTheMenuAndTheButtonSayNotConnectedAndAskNobody)
{
    // These tests rely on gSparkleOn already being set when they start.
    ASSERT_TRUE(SparkleModule::gSparkleOn);
    testNetwork().Online = false;
    // One answer for each message the two entries will show.
    testModal().AnswerMsgBox();
    testModal().AnswerMsgBox();
    chooseCheckForUpdate();
    clickCheckUpdateButton();
    EXPECT_EQ(messages(), (QStringList{kNotConnected, kNotConnected}));
    EXPECT_TRUE(testUpdateBackEnd().Checks.isEmpty());
}

TEST(UpdateCheck, OnlineTheMenuAndTheButtonStartAnInteractiveCheck)
{
    goOnline();
    chooseCheckForUpdate();
    clickCheckUpdateButton();
    // Each entry hands over one Interactive check, unlike the AtStart mode of the start's step.
    EXPECT_EQ(testUpdateBackEnd().Checks,
              (QList<UpdateBackEnd::Mode>{UpdateBackEnd::Mode::Interactive, UpdateBackEnd::Mode::Interactive}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST(UpdateFeed, TheBuildsConfigurationLoadsAndOthersDoNot)
{
    FeedBackEnd backend;
    // The configuration placed in the build's bin folder must load and point at an https address
    // under the site root.
    const auto built = FolderItem::FromPath(QStringLiteral(ZEPH_BUILD_BIN_DIR "/Sparkle.framework"));
    ASSERT_TRUE(built);
    ASSERT_TRUE(backend.Load(*built));
    EXPECT_TRUE(backend.Configuration()->FeedURL.toString().startsWith(QString::fromUtf16(Maker::SiteRoot) + "/"));
    EXPECT_EQ(backend.Configuration()->FeedURL.scheme(), "https");

    QTemporaryDir dir;
    const auto folder = *FolderItem::FromPath(dir.path());
    // A folder without Feed.conf and a child path that does not exist both fail to load.
    EXPECT_FALSE(backend.Load(folder)); // no configuration file
    EXPECT_FALSE(backend.Load(folder.Child("absent")));
    const QByteArray key = FeedSigner().PublicKey().toBase64();
    // A configuration without a key, then one with plain http to a non-loopback host. Each failed
    // load also leaves Configuration empty, clearing what the earlier successful load set.
    for (const QByteArray& text : {QByteArray("FeedURL=https://zephlorium.orvandelle.org/a.xml\n"),
                                   "FeedURL=http://zephlorium.orvandelle.org/a.xml\nPublicKey=" + key}) {
        QFile f(dir.path() + "/Feed.conf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        EXPECT_FALSE(backend.Load(folder)) << text.constData();
        EXPECT_FALSE(backend.Configuration());
    }
}

TEST(UpdateFeed, ASignedNewerVersionIsLoggedAndOfferedAndYesOpensItsPage)
{
    FeedFixture feed;
    // Two items, one older than the build, so the 2.1.3 item is the one offered.
    const QByteArray xml = FeedFixture::Feed({{"Zephlorium 0.9.0", "0.9.0"}, {"Zephlorium 2.1.3", "2.1.3"}});
    feed.Publish(xml);
    SparkleModule::InitSparkle();
    ASSERT_TRUE(SparkleModule::gSparkleOn);
    goOnline();
    const QStringList filesBefore = filesUnder(tempHome().Path());
    // Yes to the offer, which should open the release page.
    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    chooseCheckForUpdate();
    // The check runs on its own thread, so the test waits until the launcher has been called.
    ASSERT_TRUE(waitFor([] { return !testLauncher().Calls.isEmpty(); }));
    // The log gets the found item's title and version, and the feed's signature as made by the
    // fixture's signer.
    EXPECT_EQ(logRows(), (QStringList{"didFinishLoadingAppcast", "didFindValidUpdate", "Title: Zephlorium 2.1.3",
                                      "Version: 2.1.3", "DSA Signature: " + feed.Signer.Sign(xml)}));
    const ScriptedModal::Prompt offer = testModal().PromptsOf(SK::MsgBox).value(0);
    EXPECT_EQ(offer.style, 36);
    EXPECT_TRUE(offer.text.contains("Zephlorium 2.1.3")) << offer.text.toStdString();
    ASSERT_EQ(testLauncher().Calls.size(), 1);
    EXPECT_EQ(testLauncher().Calls[0].what, "url");
    EXPECT_EQ(testLauncher().Calls[0].target, "https://zephlorium.orvandelle.org/release/2.1.3");
    // Nothing was downloaded.
    EXPECT_EQ(filesUnder(tempHome().Path()), filesBefore);
    // Exactly the feed and then its .sig were fetched, nothing else.
    EXPECT_EQ(feed.Server.Requests(), (QStringList{"/appcast.xml", "/appcast.xml.sig"}));
}

// Yes to the offer with no opener, or with one that opens nothing: the user is told the page
// cannot be opened.
TEST(UpdateFeed, AReleasePageThatDoesNotOpenIsSaid)
{
    using testsupport::FakeOpener;
    const QString page = QStringLiteral("https://zephlorium.orvandelle.org/release/2.1.3");
    struct Case {
        const char* name;
        FakeOpener::Kind kind;
        QString says;
    };
    // The first message is the offer; the second says why the page did not open, which depends on
    // the opener kind.
    const Case cases[] = {
        {"no opener", FakeOpener::Missing,
         "Documents and addresses cannot be opened: the program xdg-open (package xdg-utils) is not installed."},
        {"a failing opener", FakeOpener::Fails,
         page + " cannot be opened: the desktop's opener xdg-open found no program for it."},
    };
    FeedFixture feed;
    feed.Publish(FeedFixture::Feed({{"Zephlorium 2.1.3", "2.1.3"}}));
    SparkleModule::InitSparkle();
    ASSERT_TRUE(SparkleModule::gSparkleOn);
    goOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeOpener opener(c.kind);
        testModal().ClearPrompts();
        // Yes to the offer, then a plain answer for the error box that follows.
        testModal().AnswerMsgBox(TamsaBasic::YesPressed);
        testModal().AnswerMsgBox();
        chooseCheckForUpdate();
        ASSERT_TRUE(waitFor([] { return testModal().AllAnswered(); }));
        const QStringList shown = messages();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_TRUE(shown[0].contains("Zephlorium 2.1.3")) << shown[0].toStdString();
        EXPECT_EQ(shown[1], c.says);
        // Only the failing opener was given the page; with no opener, nothing was tried.
        EXPECT_EQ(opener.Targets(), c.kind == FakeOpener::Fails ? QStringList{page} : QStringList());
    }
}

TEST(UpdateFeed, NoNewerVersionSaysUpToDateFromTheMenuAndNothingAtStart)
{
    FeedFixture feed;
    feed.Publish(FeedFixture::Feed({{"Zephlorium 0.9.0", "0.9.0"}, {"Zephlorium 1.0.0", "1.0.0"}}));
    SparkleModule::InitSparkle();
    goOnline();
    // One answer only: the second choice must not show a second message.
    testModal().AnswerMsgBox();
    // A second choice while the check is under way adds nothing.
    chooseCheckForUpdate();
    chooseCheckForUpdate();
    ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }));
    // Leaves time for any second check's rows or message to show up before they are counted.
    QTest::qWait(200);
    EXPECT_EQ(logRows(), (QStringList{"didFinishLoadingAppcast", "updaterDidNotFindUpdate"}));
    EXPECT_EQ(messages(), QStringList{"Zephlorium 1.0.0 is the latest version."});
    EXPECT_EQ(testModal().PromptsOf(SK::MsgBox)[0].style, 64);

    // The start's check (no window shown yet) says nothing.
    mw().hide();
    SparkleModule::CheckAtStart = true;
    SparkleModule::InitSparkle();
    // The start's check adds its two log rows to the earlier two, with no message and no launch.
    ASSERT_TRUE(waitFor([] { return logRows().size() == 4; }));
    QTest::qWait(100);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
}

TEST(UpdateFeed, AFeedThatDoesNotVerifyIsRefusedUnreadAndUnlogged)
{
    const QByteArray xml = FeedFixture::Feed({{"Zephlorium 2.1.3", "2.1.3"}});
    QByteArray tampered = xml;
    // Changes one byte of the version after signing.
    tampered[tampered.indexOf("2.1.3")] = '3';
    struct Case {
        const char* name;
        QByteArray served;
        std::function<std::optional<QByteArray>(const FeedSigner&)> signature;
        bool withoutSig;
    };
    // Each case fails differently: a changed byte under a good signature, no .sig file on the
    // server, and a valid signature from a fresh signer whose key the fixture does not hold.
    const Case cases[] = {
        {"tampered byte", tampered, [&](const FeedSigner& s) { return s.Sign(xml); }, false},
        {"missing .sig", xml, [](const FeedSigner&) { return std::nullopt; }, true},
        {"another key", xml, [&](const FeedSigner&) { return FeedSigner().Sign(xml); }, false},
    };
    goOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testModal().ClearPrompts();
        FeedFixture feed;
        feed.Publish(c.served, c.signature(feed.Signer));
        // Takes the published signature away, so the server holds only the feed.
        if (c.withoutSig)
            feed.Server.Remove("/appcast.xml.sig");
        SparkleModule::InitSparkle();
        testModal().AnswerMsgBox();
        chooseCheckForUpdate();
        ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }));
        EXPECT_EQ(messages(), QStringList{"The update information was refused: its signature is missing or wrong."});
        // A refused feed writes nothing to the log and opens nothing.
        EXPECT_TRUE(logRows().isEmpty());
        EXPECT_TRUE(testLauncher().Calls.isEmpty());
    }
}

TEST(UpdateFeed, AServerThatIsDownOrSilentIsNotReachable)
{
    goOnline();
    const QString unreachable = QStringLiteral("The update server cannot be reached. Please try again later.");
    {
        // A closed loopback port, so no connection can be made.
        FeedFixture feed(5, QStringLiteral("http://127.0.0.1:%1/appcast.xml").arg(LoopbackHttpServer::ClosedPort()));
        SparkleModule::InitSparkle();
        testModal().AnswerMsgBox();
        chooseCheckForUpdate();
        ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }));
        EXPECT_EQ(messages(), QStringList{unreachable});
    }
    testModal().ClearPrompts();
    {
        // Here the server accepts the request but never answers, so the check ends only through
        // its time limit; the wait allows up to 10 seconds.
        FeedFixture feed(1);
        LoopbackHttpServer::Response silent;
        silent.silent = true;
        feed.Server.Serve("/appcast.xml", silent);
        SparkleModule::InitSparkle();
        testModal().AnswerMsgBox();
        chooseCheckForUpdate();
        ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }, 10000));
        EXPECT_EQ(messages(), QStringList{unreachable});
    }
    // Neither failure logged anything.
    EXPECT_TRUE(logRows().isEmpty());
}

TEST(UpdateFeed, TheStartsCheckStillOffersANewerVersion)
{
    FeedFixture feed;
    feed.Publish(FeedFixture::Feed({{"Zephlorium 1.0.1", "1.0.1"}}));
    mw().hide();
    SparkleModule::CheckAtStart = true;
    // No to the offer, so nothing should be launched.
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    SparkleModule::InitSparkle();
    ASSERT_TRUE(waitFor([] { return !messages().isEmpty(); }));
    EXPECT_EQ(testModal().PromptsOf(SK::MsgBox)[0].style, 36);
    // The offer names the feed's version and the running build's 1.0.0.
    EXPECT_TRUE(messages()[0].startsWith("Zephlorium 1.0.1 is available (you have 1.0.0)."));
    EXPECT_EQ(logRows().value(2), "Title: Zephlorium 1.0.1");
    EXPECT_TRUE(testLauncher().Calls.isEmpty());
}
