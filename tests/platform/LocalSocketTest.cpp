#include "platform/LocalSocket.h"
#include "support/StaleSocket.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening socket in a temporary folder, one connection to it, and the accepted end.
struct ConnectedSockets : testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("s"));
    LocalSocket server = LocalSocket::Listen(path);
    LocalSocket client = LocalSocket::Connect(path, QDeadlineTimer(1000));
    LocalSocket accepted = server.Accept();

    void SetUp() override
    {
        ASSERT_TRUE(server.IsValid());
        ASSERT_TRUE(client.IsValid());
        ASSERT_TRUE(accepted.IsValid());
    }
};

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

} // namespace

TEST_F(ConnectedSockets, BytesGoBothWaysAndTheEndIsSeen)
{
    char buffer[8] = {};
    EXPECT_EQ(accepted.Read(buffer, sizeof buffer), 0); // nothing yet
    EXPECT_FALSE(accepted.WaitForRead(QDeadlineTimer(50)));
    ASSERT_TRUE(client.WriteAll("ping", QDeadlineTimer(1000)));
    ASSERT_TRUE(accepted.WaitForRead(QDeadlineTimer(1000)));
    EXPECT_EQ(accepted.Read(buffer, sizeof buffer), 4);
    EXPECT_EQ(QByteArray(buffer, 4), "ping");
    ASSERT_TRUE(accepted.WriteAll("1", QDeadlineTimer(1000)));
    EXPECT_EQ(client.Read(buffer, sizeof buffer), 1);
    EXPECT_EQ(buffer[0], '1');
    client = LocalSocket();
    ASSERT_TRUE(accepted.WaitForRead(QDeadlineTimer(1000)));
    EXPECT_EQ(accepted.Read(buffer, sizeof buffer), -1);
    EXPECT_FALSE(server.Accept().IsValid()); // no one else waits
}

// Far more than the socket's buffer: partial writes and waits, every byte in its order.
TEST_F(ConnectedSockets, ALargeWriteArrivesWholeThroughASlowReader)
{
    const QByteArray sent = pattern(4 << 20);
    auto writing = std::async(std::launch::async, [&] { return client.WriteAll(sent, QDeadlineTimer(20000)); });
    QByteArray received;
    char chunk[3001];
    while (received.size() < sent.size() && accepted.WaitForRead(QDeadlineTimer(5000))) {
        const qint64 n = accepted.Read(chunk, sizeof chunk);
        ASSERT_GE(n, 0);
        received.append(chunk, n);
        if (received.size() % 97 == 0)
            QThread::usleep(100);
    }
    EXPECT_TRUE(writing.get());
    EXPECT_TRUE(received == sent);
}

TEST_F(ConnectedSockets, AWriteEndsAtItsDeadlineOrWhenThePeerHasGone)
{
    // A peer that never reads: the write stops once the buffer is full and the time is out.
    EXPECT_FALSE(client.WriteAll(pattern(4 << 20), QDeadlineTimer(200)));
    // A peer that has gone: a failure, not SIGPIPE (which would end this test program).
    accepted = LocalSocket();
    EXPECT_FALSE(client.WriteAll(pattern(1 << 20), QDeadlineTimer(1000)));
}

TEST_F(ConnectedSockets, DescriptorsAreNotInheritedByLaunchedPrograms)
{
    for (const LocalSocket* s : {&server, &client, &accepted}) {
        const int flags = ::fcntl(s->Descriptor(), F_GETFD);
        ASSERT_GE(flags, 0);
        EXPECT_TRUE(flags & FD_CLOEXEC);
    }
}

TEST(LocalSocket, TheListeningFileIsTheOwnersAndGoesWithTheSocket)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s"));
    {
        LocalSocket server = LocalSocket::Listen(path);
        ASSERT_TRUE(server.IsValid());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // A second listener does not take the path over.
        EXPECT_FALSE(LocalSocket::Listen(path).IsValid());
        EXPECT_TRUE(QFileInfo::exists(path));
        LocalSocket moved = std::move(server);
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(LocalSocket, NoConnectionWhereNobodyListens)
{
    QTemporaryDir dir;
    // A socket file whose program has ended.
    const QString stale = dir.filePath(QStringLiteral("stale"));
    ASSERT_TRUE(leaveStaleSocket(stale));
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Longer than a socket address holds: refused, never cut short to another path.
    const QString tooLong = dir.filePath(QString(200, u'x'));

    const QString paths[] = {dir.filePath(QStringLiteral("none")), stale, plain.fileName(), tooLong, QString()};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(LocalSocket::Connect(path, QDeadlineTimer(100)).IsValid());
    }
    EXPECT_FALSE(LocalSocket::Listen(tooLong).IsValid());
    EXPECT_FALSE(QFileInfo::exists(tooLong.left(sizeof(sockaddr_un::sun_path) - 1)));
}
