#include "app/DocumentHandOver.h"
#include "platform/LocalSocket.h"
#include "support/Sanitized.h"
#include "support/StaleSocket.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cerrno>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a start on another thread while this one serves the running program.
DocumentHandOver::Start StartOn(const QString& folder, const QStringList& paths, int waitMs = 10000)
{
    auto done = std::async(std::launch::async, [&] { return DocumentHandOver(folder).Begin(paths, waitMs); });
    while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return done.get();
}

// A peer of the running program that writes what it is given, on a thread of its own, as a
// large message fills the socket's buffer while this thread serves the program.
struct RawPeer {
    LocalSocket socket;
    std::future<bool> written;

    explicit RawPeer(const QString& path) : socket(LocalSocket::Connect(path, QDeadlineTimer(2000)))
    {
        EXPECT_TRUE(socket.IsValid());
    }

    void Write(const QByteArray& bytes)
    {
        written = std::async(std::launch::async, [this, bytes] { return socket.WriteAll(bytes, QDeadlineTimer(10000)); });
    }
    // The program has closed this connection.
    bool Dropped()
    {
        char c = 0;
        return socket.Read(&c, 1) < 0;
    }
};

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
    std::unique_ptr<RawPeer> Send(const QByteArray& bytes)
    {
        auto peer = std::make_unique<RawPeer>(running.SocketPath());
        peer->Write(bytes);
        return peer;
    }
};

QByteArray rawMessage(const QByteArray& body, quint32 declared)
{
    QByteArray m(4, '\0');
    qToBigEndian(declared, m.data());
    return m + body;
}

// The highest descriptor this process has open.
int highestDescriptor()
{
    int highest = 2;
    const QDir open(QStringLiteral("/proc/self/fd"));
    for (const QString& name : open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        highest = qMax(highest, name.toInt());
    return highest;
}

// Processor time of the whole process, every thread.
double processCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

} // namespace

TEST_F(HandOverFixture, LaterStartHandsItsPathsOver)
{
    EXPECT_EQ(LaterStart({QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}),
              DocumentHandOver::Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed.size() == 1; }));
    EXPECT_EQ(handed[0], (QStringList{QStringLiteral("/home/u/Notes.bef"), QStringLiteral("/home/u/a b\nc.bef")}));
    EXPECT_EQ(raised, 1); // the window comes back at once
}

TEST_F(HandOverFixture, LaterStartWithoutPathsRaisesTheWindow)
{
    EXPECT_EQ(LaterStart({}), DocumentHandOver::Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return raised == 1; }));
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(HandOverFixture, PathsWaitWhileAModalWindowIsOpen)
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }));
    EXPECT_EQ(LaterStart({QStringLiteral("/x/One.bef")}), DocumentHandOver::Start::HandedOver);
    QTest::qWait(300);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(running.Pending(), QStringList{QStringLiteral("/x/One.bef")});
    dialog.close();
    const QList<QStringList> expected{QStringList{QStringLiteral("/x/One.bef")}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed == expected; }));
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
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return std::any_of(handed.begin(), handed.end(),
                           [](const QStringList& p) { return p.contains(QStringLiteral("/x/Free.bef")); });
    }));
}

TEST(HandOver, SocketLeftByAProgramThatEndedIsReplaced)
{
    QTemporaryDir dir;
    ASSERT_TRUE(leaveStaleSocket(DocumentHandOver(dir.path()).SocketPath()));

    DocumentHandOver first(dir.path());
    EXPECT_EQ(first.Begin({}), DocumentHandOver::Start::First);
    QStringList opened;
    first.SetReceivers([&](const QStringList& p) { opened += p; }, [] {});
    EXPECT_EQ(StartOn(dir.path(), {QStringLiteral("/a.bef")}), DocumentHandOver::Start::HandedOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened == QStringList{QStringLiteral("/a.bef")}; }));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return big->Dropped(); }));

    // Half sent, then silence: dropped once its time is out.
    auto half = Send(rawMessage("/x/Half.bef", 100));
    QTest::qWait(500);
    EXPECT_FALSE(half->Dropped());
    ASSERT_TRUE(QTest::qWaitFor([&] { return half->Dropped(); }, DocumentHandOver::kMessageTimeoutMs + 3000));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(raised, 0);

    // A path past the system's limit is left out; of many paths a bounded number is taken.
    QByteArray body = "/x/Good.bef" + QByteArray(1, '\0') + "/" + QByteArray(PATH_MAX, 'y') + ".bef" + QByteArray(1, '\0');
    for (int i = 0; i < 10000; ++i)
        body += "/m/" + QByteArray::number(i) + ".bef" + QByteArray(1, '\0');
    auto many = Send(rawMessage(body, quint32(body.size())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed.size() == 1; }));
    ASSERT_EQ(handed[0].size(), DocumentHandOver::kMaxPaths);
    EXPECT_EQ(handed[0][0], "/x/Good.bef");
    EXPECT_EQ(handed[0][1], "/m/0.bef");
}

// However a whole message arrives, it is taken as one; bytes past its end are not read.
TEST_F(HandOverFixture, AMessageIsTakenWholeHoweverItArrives)
{
    const QByteArray message = DocumentHandOver::Message({QStringLiteral("/x/Pieces.bef"), QStringLiteral("/x/Two.bef")});
    QByteArray largest = QByteArray("/x/Large.bef") + QByteArray(DocumentHandOver::kMaxMessage - 12, '\0');
    struct Case {
        const char* name;
        QList<QByteArray> pieces;
        QStringList paths;
    };
    const Case cases[] = {
        {"byte count and body in pieces",
         {message.left(1), message.mid(1, 2), message.mid(3, 5), message.mid(8)},
         {QStringLiteral("/x/Pieces.bef"), QStringLiteral("/x/Two.bef")}},
        {"more bytes than declared",
         {rawMessage(QByteArray("/x/Declared.bef\0", 16), 16) + QByteArray("/x/Past.bef\0", 12)},
         {QStringLiteral("/x/Declared.bef")}},
        {"the largest message", {rawMessage(largest, quint32(largest.size()))}, {QStringLiteral("/x/Large.bef")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handed.clear();
        RawPeer peer(running.SocketPath());
        for (const QByteArray& piece : c.pieces) {
            peer.Write(piece);
            while (peer.written.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
                QCoreApplication::processEvents();
            ASSERT_TRUE(peer.written.get());
            QTest::qWait(30);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return handed.size() == 1; }));
        EXPECT_EQ(handed[0], c.paths);
        // The program answered and closed the connection.
        char answer = 0;
        ASSERT_TRUE(peer.socket.WaitForRead(QDeadlineTimer(2000)));
        EXPECT_EQ(peer.socket.Read(&answer, 1), 1);
        EXPECT_EQ(answer, '1');
        ASSERT_TRUE(QTest::qWaitFor([&] { return peer.Dropped(); }));
    }
}

// A peer that connects and stays silent, or leaves within its message, holds up no later start
// and hands nothing over; the silent one is dropped once its time is out.
TEST_F(HandOverFixture, SilentOrLeavingPeersHoldNothingUp)
{
    RawPeer silent(running.SocketPath());
    {
        RawPeer leaving(running.SocketPath());
        leaving.Write(rawMessage("/x/Gone", 100));
        ASSERT_TRUE(leaving.written.get());
    }
    EXPECT_EQ(LaterStart({QStringLiteral("/x/Later.bef")}), DocumentHandOver::Start::HandedOver);
    const QList<QStringList> expected{QStringList{QStringLiteral("/x/Later.bef")}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return handed == expected; }));
    EXPECT_FALSE(silent.Dropped());
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.Dropped(); }, DocumentHandOver::kMessageTimeoutMs + 3000));
    EXPECT_EQ(handed.size(), 1);
    EXPECT_EQ(raised, 1); // by the later start alone
}

// A program that has run out of descriptors, all held by open connections, leaves the one it
// cannot take waiting without spinning, and takes the next hand-over once descriptors are back;
// twice in a row.
TEST_F(HandOverFixture, AProgramOutOfDescriptorsStaysQuietAndTakesTheNextHandOver)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer's checks need descriptors of their own";
#endif
    rlimit normal{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &normal), 0);
    struct Restore {
        rlimit limit;
        ~Restore() { ::setrlimit(RLIMIT_NOFILE, &limit); }
    } restore{normal};

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        rlimit few = normal;
        few.rlim_cur = rlim_t(highestDescriptor()) + 16;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
        // Connections until no descriptor is left; a spare one keeps the last connection's.
        const int spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(spare, 0);
        std::vector<LocalSocket> held;
        for (LocalSocket c; (c = LocalSocket::Connect(running.SocketPath(), QDeadlineTimer(1000))).IsValid();) {
            held.push_back(std::move(c));
            QCoreApplication::processEvents();
        }
        ASSERT_GE(held.size(), 2u);
        ::close(spare);
        held.push_back(LocalSocket::Connect(running.SocketPath(), QDeadlineTimer(1000)));
        ASSERT_TRUE(held.back().IsValid());
        ASSERT_EQ(::dup(0), -1); // nothing left for the program to take it with
        ASSERT_EQ(errno, EMFILE);

        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = processCpuSeconds();
        QTest::qWait(1000);
        const double cpu = processCpuSeconds() - cpuBefore;
        EXPECT_LT(cpu, wall.elapsed() / 1000.0 / 10) << cpu << " s of processor in " << wall.elapsed() << " ms";

        held.clear();
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &normal), 0);
        const QStringList paths{QStringLiteral("/x/Round%1.bef").arg(round)};
        EXPECT_EQ(LaterStart(paths), DocumentHandOver::Start::HandedOver);
        ASSERT_TRUE(QTest::qWaitFor([&] { return handed.contains(paths); }));
    }
}

TEST(HandOver, TheSocketGoesWithTheRunningProgram)
{
    QTemporaryDir dir;
    QString socket;
    {
        DocumentHandOver first(dir.path());
        ASSERT_EQ(first.Begin({}), DocumentHandOver::Start::First);
        socket = first.SocketPath();
        EXPECT_TRUE(QFileInfo::exists(socket));
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_EQ(DocumentHandOver(dir.path()).Begin({}), DocumentHandOver::Start::First);
}

// A private folder whose socket path a socket address cannot hold: every start runs alone,
// none waits for the others.
TEST(HandOver, AFolderTooDeepForASocketRunsEveryStartAlone)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath(QString(120, u'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    ASSERT_EQ(::chmod(QFile::encodeName(deep).constData(), 0700), 0);
    DocumentHandOver first(deep);
    EXPECT_EQ(first.Begin({}), DocumentHandOver::Start::Alone);
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(DocumentHandOver(deep).Begin({QStringLiteral("/a.bef")}), DocumentHandOver::Start::Alone);
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_FALSE(QFileInfo::exists(first.SocketPath()));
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
