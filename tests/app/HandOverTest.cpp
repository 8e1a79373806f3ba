#include "app/DocumentHandOver.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Runs a start on another thread while this one serves the running program.
DocumentHandOver::Start StartOn(const QString& folder, const QStringList& paths, int waitMs = 10000)
{
    auto done = std::async(std::launch::async, [&] { return DocumentHandOver(folder).Begin(paths, waitMs); });
    while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return done.get();
}

// The running program listens in a private temporary folder.
struct HandOverFixture : testing::Test {
    QTemporaryDir dir;
    DocumentHandOver running{dir.path()};
    QList<QStringList> handed;
    int raised = 0;

    void SetUp() override
    {
        ASSERT_EQ(running.Begin({}), DocumentHandOver::Start::First);
        running.SetReceivers([this](const QStringList& p) { handed.append(p); }, [this] { ++raised; });
    }

    DocumentHandOver::Start LaterStart(const QStringList& paths) { return StartOn(dir.path(), paths); }

    // A peer that sends raw bytes; it stays connected until the program drops it.
    std::unique_ptr<QLocalSocket> Send(const QByteArray& bytes)
    {
        auto peer = std::make_unique<QLocalSocket>();
        peer->connectToServer(running.SocketPath());
        EXPECT_TRUE(peer->waitForConnected(2000));
        peer->write(bytes);
        peer->flush();
        return peer;
    }
};

QByteArray rawMessage(const QByteArray& body, quint32 declared)
{
    QByteArray m(4, '\0');
    qToBigEndian(declared, m.data());
    return m + body;
}

} // namespace

TEST_F(HandOverFixture, LaterStartHandsItsPathsOver)
{
    EXPECT_EQ(LaterStart({QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}),
              DocumentHandOver::Start::HandedOver);
    QTRY_COMPARE(handed.size(), 1);
    EXPECT_EQ(handed[0], (QStringList{QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}));
    EXPECT_EQ(raised, 0);
}

TEST_F(HandOverFixture, LaterStartWithoutPathsRaisesTheWindow)
{
    EXPECT_EQ(LaterStart({}), DocumentHandOver::Start::HandedOver);
    QTRY_COMPARE(raised, 1);
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(HandOverFixture, PathsWaitWhileAModalWindowIsOpen)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    EXPECT_EQ(LaterStart({QStringLiteral("/x/One.bef")}), DocumentHandOver::Start::HandedOver);
    QTest::qWait(300);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(running.Pending(), QStringList{QStringLiteral("/x/One.bef")});
    dialog.close();
    QTRY_COMPARE(handed, QList<QStringList>{QStringList{QStringLiteral("/x/One.bef")}});
}

// A running program that does not answer (busy reading) keeps its socket and stays the only
// one: the later start reports it busy instead of running beside it.
TEST_F(HandOverFixture, BusyProgramKeepsItsPlace)
{
    // This thread serves the running program: while it runs the start, nobody answers.
    DocumentHandOver later(dir.path());
    EXPECT_EQ(later.Begin({QStringLiteral("/x/Busy.bef")}, 300), DocumentHandOver::Start::Busy);
    EXPECT_TRUE(QFileInfo::exists(running.SocketPath()));
    EXPECT_EQ(LaterStart({QStringLiteral("/x/Free.bef")}), DocumentHandOver::Start::HandedOver);
    QTRY_VERIFY(std::any_of(handed.begin(), handed.end(),
                            [](const QStringList& p) { return p.contains(QStringLiteral("/x/Free.bef")); }));
}

TEST(HandOver, SocketLeftByAProgramThatEndedIsReplaced)
{
    QTemporaryDir dir;
    // A socket nobody listens on, as a program that ended leaves it.
    const QString path = DocumentHandOver(dir.path()).SocketPath();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);

    DocumentHandOver first(dir.path());
    EXPECT_EQ(first.Begin({}), DocumentHandOver::Start::First);
    QStringList opened;
    first.SetReceivers([&](const QStringList& p) { opened += p; }, [] {});
    EXPECT_EQ(StartOn(dir.path(), {QStringLiteral("/a.bef")}), DocumentHandOver::Start::HandedOver);
    QTRY_COMPARE(opened, QStringList{QStringLiteral("/a.bef")});
}

// The socket and the lock live only in a folder of this user's own, mode 0700.
TEST(HandOver, OnlyAPrivateFolderHoldsTheSocket)
{
    const QString user = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make; // false: cannot be made here
        bool runtimeFolder;                       // the folder given as the session's runtime folder
        bool handOver;
    };
    const Case cases[] = {
        {"own folder, 0700", [](const QString&) { return true; }, true, true},
        {"open to others", [](const QString& d) { return ::chmod(QFile::encodeName(d).constData(), 0755) == 0; }, false,
         false},
        {"another user's", [](const QString& d) { return ::chown(QFile::encodeName(d).constData(), 65534, 65534) == 0; },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (!c.make(dir.path()))
            continue; // changing the owner needs root
        EXPECT_EQ(DocumentHandOver(dir.path()).Begin({}, 100) != DocumentHandOver::Start::Alone, c.handOver);
        if (c.runtimeFolder) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
            EXPECT_EQ(DocumentHandOver::PrivateFolder(), QFileInfo(dir.path()).canonicalFilePath());
        }
    }

    // No runtime folder, and the fallback of the user's name in the temporary folder is no
    // private folder: no hand-over at all, never a shared name in the temporary folder.
    QTemporaryDir tmp;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    QFile taken(tmp.filePath(QStringLiteral("runtime-") + user));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(DocumentHandOver::PrivateFolder(), QString());
    EXPECT_EQ(DocumentHandOver(DocumentHandOver::PrivateFolder()).Begin({QStringLiteral("/a.bef")}),
              DocumentHandOver::Start::Alone);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("runtime-") + user});
    qunsetenv("TMPDIR");
}

// Messages are bounded: in size, in time, in path length and in paths taken.
TEST_F(HandOverFixture, MessagesPastTheirBoundsAreDropped)
{
    // Declared larger than a message may be: dropped before it is read.
    auto big = Send(rawMessage(QByteArray(64, 'x'), DocumentHandOver::kMaxMessage + 1));
    QTRY_VERIFY(big->state() == QLocalSocket::UnconnectedState);

    // Half sent, then silence: dropped once its time is out.
    auto half = Send(rawMessage("/x/Half.bef", 100));
    QTest::qWait(500);
    EXPECT_EQ(half->state(), QLocalSocket::ConnectedState);
    QTRY_VERIFY_WITH_TIMEOUT(half->state() == QLocalSocket::UnconnectedState, DocumentHandOver::kMessageTimeoutMs + 3000);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(raised, 0);

    // A path past the system's limit is left out; of many paths a bounded number is taken.
    QByteArray body = "/x/Good.bef" + QByteArray(1, '\0') + "/" + QByteArray(PATH_MAX, 'y') + ".bef" + QByteArray(1, '\0');
    for (int i = 0; i < 10000; ++i)
        body += "/m/" + QByteArray::number(i) + ".bef" + QByteArray(1, '\0');
    auto many = Send(rawMessage(body, quint32(body.size())));
    QTRY_COMPARE(handed.size(), 1);
    ASSERT_EQ(handed[0].size(), DocumentHandOver::kMaxPaths);
    EXPECT_EQ(handed[0][0], "/x/Good.bef");
    EXPECT_EQ(handed[0][1], "/m/0.bef");
}

TEST(HandOver, ArgumentsBecomeAbsolutePaths)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QStringList paths = DocumentHandOver::AbsolutePaths({QStringLiteral("n.bef"), QString(), QStringLiteral("/abs/x.bef")});
    QDir::setCurrent(before);
    EXPECT_EQ(paths, (QStringList{QDir(dir.path()).filePath(QStringLiteral("n.bef")), QStringLiteral("/abs/x.bef")}));
}
