// The download window and the web update-check window against a loopback server.
#include "app/TamsaBasic.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScriptedModal.h"
#include "support/TempHome.h"
#include "update/SparkleModule.h"
#include "update/UpdateDlg.h"
#include "update/WLoadUpdate.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using SK = ScriptedModal::Kind;

namespace {

QString desktop(const QString& name)
{
    // The name is appended directly, so DesktopFolder ends in a separator; the chopped(1) further
    // down depends on that.
    return tempHome().DesktopFolder() + name;
}

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Shows the download window for the address and presses Go.
WLoadUpdate& download(const QString& url)
{
    // The saved name and extension come from these globals, and StrLoadingUpdate is the address
    // the window downloads. Callers read the result straight after the click, so they depend on Go
    // finishing the transfer before mouseClick returns.
    SparkleModule::SetupName = QStringLiteral("Setup.dmg");
    SparkleModule::UpdateExt = QStringLiteral(".dmg");
    SparkleModule::StrLoadingUpdate = url;
    WLoadUpdate& w = wLoadUpdate();
    w.show();
    QTest::mouseClick(w.PBGo, Qt::LeftButton);
    return w;
}

} // namespace

TEST(WLoadUpdate, ResultLineAfterEachTransfer)
{
    LoopbackHttpServer server;
    LoopbackHttpServer::Response unknownSize{QByteArray(600, 'u')};
    // With sendLength off, the client gets no length up front, and the reported size must come
    // from the 600 bytes actually received.
    unknownSize.sendLength = false;
    server.Serve("/512", QByteArray(512, 'a'));
    server.Serve("/511", QByteArray(511, 'b'));
    server.Serve("/big", QByteArray(1234567, 'c'));
    server.Serve("/unknown", unknownSize);
    struct Case {
        const char* path;
        QString result;
        bool kept;
        bool ok;
    };
    // 512 and 511 bytes fall on either side of the line: 512 is kept as a success, while 511 gives
    // the warning and its file is removed. Sizes are grouped by threes with spaces, so 1234567
    // shows as 1 234 567. A missing path gives the error line and leaves the file in place.
    const Case cases[] = {
        {"/512", "Download is successfull (Setup.dmg, 512 octets)", true, true},
        {"/511", "Warning ! Download is not successfull (Setup.dmg, 511 octets)", false, false},
        {"/big", "Download is successfull (Setup.dmg, 1 234 567 octets)", true, true},
        {"/unknown", "Download is successfull (Setup.dmg, 600 octets)", true, true},
        {"/missing", "Result: error # 22", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Beeps is cleared in each round so the count covers this transfer only: one beep with a
        // warning line, none otherwise.
        testModal().Beeps = 0;
        WLoadUpdate& w = download(server.Url(c.path));
        EXPECT_EQ(w.Result->text(), c.result);
        EXPECT_EQ(w.IsOk, c.ok);
        EXPECT_EQ(QFile::exists(desktop("Setup.dmg")), c.kept);
        EXPECT_EQ(w.PBUpdate->isVisible(), c.ok);
        EXPECT_EQ(w.PBGo->isVisible(), !c.ok);
        EXPECT_TRUE(w.PBCancel->isVisible());
        EXPECT_FALSE(w.PBProgress->isVisible());
        EXPECT_EQ(testModal().Beeps, c.result.startsWith("Warning") ? 1 : 0);
        QTest::mouseClick(w.PBCancel, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        // Removed so that the next case saves under Setup.dmg again rather than under a numbered
        // name.
        QFile::remove(desktop("Setup.dmg"));
    }
    EXPECT_EQ(QFile(desktop("Setup.dmg")).exists(), false);
}

TEST(WLoadUpdate, AClosedPortIsAnErrorAndGoStays)
{
    // ClosedPort gives a port that nothing listens on, so the failure comes at connection time and
    // no HTTP exchange happens.
    WLoadUpdate& w = download(QStringLiteral("http://127.0.0.1:%1/Setup.dmg").arg(LoopbackHttpServer::ClosedPort()));
    EXPECT_EQ(w.Result->text(), "Result: error # 7");
    EXPECT_FALSE(w.IsOk);
    EXPECT_TRUE(w.PBGo->isVisible());
    EXPECT_FALSE(w.PBUpdate->isVisible());
}

TEST(WLoadUpdate, ATakenNameGetsTheNextNumber)
{
    LoopbackHttpServer server;
    server.Serve("/Setup.dmg", QByteArray(2048, 's'));
    // A file already called Setup.dmg must come through untouched, and the download takes Setup
    // (1).dmg instead.
    writeFile(desktop("Setup.dmg"), "mine");
    download(server.Url("/Setup.dmg"));
    EXPECT_EQ(SparkleModule::LoadedFile->Name(), "Setup (1).dmg");
    EXPECT_EQ(QFileInfo(desktop("Setup (1).dmg")).size(), 2048);
    QFile mine(desktop("Setup.dmg"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "mine");
    // Another Go after a failure that left its file takes the next number again.
    server.Serve("/Setup.dmg", LoopbackHttpServer::Response{{}, 500});
    // Hidden first, so the show() inside download starts again from a closed window.
    wLoadUpdate().hide();
    download(server.Url("/Setup.dmg"));
    EXPECT_EQ(SparkleModule::LoadedFile->Name(), "Setup (2).dmg");
}

TEST(WLoadUpdate, AnUnwritableDesktopSaysWhyAndFetchesNothing)
{
    LoopbackHttpServer server;
    server.Serve("/Setup.dmg", QByteArray(2048, 's'));
    // A file where the Desktop folder should be: nothing can be made in it, even by root.
    ASSERT_TRUE(QDir(tempHome().DesktopFolder()).removeRecursively());
    // chopped(1) drops the trailing separator, so the file takes the Desktop folder's own path.
    writeFile(tempHome().DesktopFolder().chopped(1));
    testModal().AnswerMsgBox();
    WLoadUpdate& w = download(server.Url("/Setup.dmg"));
    const auto prompts = testModal().PromptsOf(SK::MsgBox);
    ASSERT_EQ(prompts.size(), 1);
    // The message starts with the file name and a colon. No request reaches the server, so the
    // folder problem is found before any transfer begins.
    EXPECT_TRUE(prompts[0].text.startsWith("Setup.dmg: ")) << prompts[0].text.toStdString();
    EXPECT_EQ(prompts[0].style, 48);
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_FALSE(w.IsOk);
}

TEST(WLoadUpdate, ProgressShowsThePercentOfAKnownTotal)
{
    WLoadUpdate& w = wLoadUpdate();
    w.show();
    struct Row { double total; double now; QString shown; double size; };
    // The percent is now times 100 over total, cut to a whole number: 1 of 3 gives 33 and 2 of 3
    // gives 66, not 67. A total of 0 shows 0 % and Size stays 0 even with 600 received, while in
    // the other rows Size takes the total.
    const Row rows[] = {{3, 1, "33 %", 3}, {3, 2, "66 %", 3}, {0, 600, "0 %", 0}, {200, 200, "100 %", 200}};
    for (const Row& r : rows) {
        DownloadCURL d;
        EXPECT_FALSE(d.Event_Progress(r.total, r.now, 0, 0));
        EXPECT_EQ(w.Result->text(), r.shown);
        EXPECT_EQ(d.Size, r.size);
    }
    // After the rows, the bar holds the last value, 100, and Cancel stays hidden throughout.
    EXPECT_EQ(w.PBProgress->value(), 100);
    EXPECT_FALSE(w.PBCancel->isVisible());
}

TEST(WLoadUpdate, AFullDiskIsAnErrorNotASuccess)
{
    // /dev/full can be opened but fails on every write, so this transfer can fail only while it
    // writes.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    LoopbackHttpServer server;
    server.Serve("/Setup.dmg", QByteArray(4096, 'f'));
    SparkleModule::StrLoadingUpdate = server.Url("/Setup.dmg");
    WLoadUpdate& w = wLoadUpdate();
    w.show();
    // DoDownload is called directly, skipping Go, so that the target is the full device instead of
    // the Desktop.
    w.DoDownload(SparkleModule::StrLoadingUpdate, *FolderItem::FromPath("/dev/full"));
    EXPECT_EQ(w.Result->text(), "Result: error # 23");
    EXPECT_FALSE(w.IsOk);
    EXPECT_FALSE(w.PBUpdate->isVisible());
}

namespace {

// Serves a page at /desc.html, points the update window at it and sets the show flag. activate
// hides and then shows the window, so each call is a fresh show; tick fires the timer's timeout by
// hand n times, so no real time passes.
struct WebCheck {
    LoopbackHttpServer server;
    UpdateDlg& d = updateDlg();
    WebCheck(const QByteArray& page)
    {
        server.Serve("/desc.html", page);
        d.WebAdress = server.Url("/desc.html");
        SparkleModule::AfficheSiUpToDate = true;
    }
    void activate()
    {
        d.hide();
        d.show();
    }
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            QMetaObject::invokeMethod(d.TimerUpdate, "timeout");
    }
};

} // namespace

TEST(UpdateDlg, PageGoesToAFreeDesktopNameKeptForLaterActivations)
{
    struct Case { QStringList taken; QString used; };
    const Case cases[] = {{{}, "DescriptionZephlorium.html"},
                          {{"DescriptionZephlorium.html"}, "DescriptionZephlorium (1).html"},
                          {{"DescriptionZephlorium.html", "DescriptionZephlorium (1).html"},
                           "DescriptionZephlorium (2).html"}};
    WebCheck w("<html><head><Title>Zephlorium 2.1.3</Title></head><body><p>New</p></body></html>");
    for (const Case& c : cases) {
        // Each case starts from an empty Desktop and a cleared fOnDesk, so the name is picked
        // again from the files that are taken: with none taken it is the bare name, then (1), then
        // (2).
        QDir(tempHome().DesktopFolder()).removeRecursively();
        QDir().mkpath(tempHome().DesktopFolder());
        for (const QString& t : c.taken)
            writeFile(desktop(t));
        w.d.fOnDesk.reset();
        w.activate();
        ASSERT_TRUE(w.d.fOnDesk);
        EXPECT_EQ(w.d.fOnDesk->Name(), c.used);
        EXPECT_TRUE(QFile::exists(desktop(c.used)));
    }
    // An answer deletes the page; the next activation writes the same file again.
    QTest::mouseClick(w.d.PBNo, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(desktop("DescriptionZephlorium (2).html")));
    EXPECT_FALSE(w.d.isVisible());
    w.activate();
    EXPECT_EQ(w.d.fOnDesk->Name(), "DescriptionZephlorium (2).html");
    EXPECT_TRUE(QFile::exists(desktop("DescriptionZephlorium (2).html")));
}

TEST(UpdateDlg, APageIsShownOnlyWithBothTitleMarkers)
{
    struct Case { QByteArray page; bool shown; };
    const Case cases[] = {{"<html><Title></Title><body>Empty title</body></html>", true},
                          {"<html><body>No opening</Title> here</body></html>", false}};
    for (const Case& c : cases) {
        WebCheck w(c.page);
        // The viewer's text and visibility and ActualProgVersion are all cleared, so each case
        // sees only what its own page set.
        w.d.HTMLViewer1->clear();
        w.d.HTMLViewer1->hide();
        w.d.ActualProgVersion.clear();
        w.activate();
        EXPECT_EQ(w.d.HTMLViewer1->isVisible(), c.shown) << c.page.constData();
        // When the page is shown, ActualProgVersion reads 1.0.0 even though the page's title is
        // empty.
        EXPECT_EQ(w.d.ActualProgVersion, c.shown ? QString("1.0.0") : QString());
        EXPECT_EQ(w.d.HTMLViewer1->toPlainText().contains("title"), c.shown);
    }
}

TEST(UpdateDlg, TheWaitTextBlinksAndTheSixteenthTickAsks)
{
    WebCheck w("<html><Title>t</Title></html>");
    w.activate();
    EXPECT_EQ(w.d.PBAbort->pos(), QPoint(248, 39));
    EXPECT_TRUE(w.d.PBAbort->isVisible());
    EXPECT_EQ(w.d.STProgramIsUpdate->text(), "Please wait, searching for updates on the web...");
    EXPECT_TRUE(w.d.TimerUpdate->isActive());
    // The wait text is visible on odd ticks and hidden on even ones through the fifteenth; the
    // sixteenth tick asks a question instead.
    for (int t = 1; t <= 15; ++t) {
        w.tick(1);
        EXPECT_EQ(w.d.STProgramIsUpdate->isVisible(), t % 2 == 1) << t;
    }
    // Yes starts sixteen more ticks; No then ends the wait.
    testModal().AnswerMsgBox(TamsaBasic::YesPressed);
    w.tick(1);
    const auto asked = testModal().PromptsOf(SK::MsgBox);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, "Research at:\n" + w.d.WebAdress + "\nis unsuccessful. Do you want to continue ?");
    EXPECT_EQ(asked[0].style, 52);
    EXPECT_EQ(asked[0].title, "Warning !");
    EXPECT_TRUE(w.d.TimerUpdate->isActive());
    // Yes sets NumberOfTry back to 0. That is why fifteen more ticks pass with no new question,
    // and the one after them asks again.
    EXPECT_EQ(w.d.NumberOfTry, 0);
    w.tick(15);
    EXPECT_EQ(testModal().PromptsOf(SK::MsgBox).size(), 1);
    testModal().AnswerMsgBox(TamsaBasic::NoPressed);
    w.tick(1);
    EXPECT_EQ(testModal().PromptsOf(SK::MsgBox).size(), 2);
    EXPECT_FALSE(w.d.TimerUpdate->isActive());
    EXPECT_FALSE(w.d.IsOk);
    EXPECT_FALSE(w.d.isVisible());
    // No also deletes the page file from the Desktop.
    EXPECT_FALSE(w.d.fOnDesk->Exists());
}

TEST(UpdateDlg, AnswersLeaveTheirFlagAndHide)
{
    struct Case { const char* button; bool isOk; };
    const Case cases[] = {{"PBYes", true}, {"PBNo", false}, {"PBOk", false}, {"PBAbort", false}};
    WebCheck w("<html><Title>t</Title></html>");
    for (const Case& c : cases) {
        w.activate();
        ASSERT_TRUE(w.d.isVisible());
        // IsOk starts as the opposite of what is expected, so each button is seen to set it and
        // not just leave it alone.
        w.d.IsOk = !c.isOk;
        QTest::mouseClick(w.d.findChild<QPushButton*>(c.button), Qt::LeftButton);
        EXPECT_EQ(w.d.IsOk, c.isOk) << c.button;
        EXPECT_FALSE(w.d.isVisible()) << c.button;
        EXPECT_FALSE(w.d.TimerUpdate->isActive()) << c.button;
        EXPECT_FALSE(w.d.fOnDesk->Exists()) << c.button;
    }
}

TEST(UpdateDlg, WithoutTheShowFlagTheWindowHidesButStillFetches)
{
    WebCheck w("<html><Title>t</Title></html>");
    SparkleModule::AfficheSiUpToDate = false;
    // With the flag off, the page is still fetched once and the timer still runs, but neither the
    // window nor the viewer appears.
    w.activate();
    EXPECT_FALSE(w.d.isVisible());
    EXPECT_TRUE(w.d.TimerUpdate->isActive());
    EXPECT_TRUE(w.d.fOnDesk->Exists());
    EXPECT_FALSE(w.d.HTMLViewer1->isVisible());
    EXPECT_EQ(w.server.Requests(), QStringList{"/desc.html"});
}
