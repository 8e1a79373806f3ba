#include "app/DocumentHandOver.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The entry is this user's and of the given kind (S_IFDIR, S_IFSOCK); folders also 0700.
bool OwnEntry(const QString& path, mode_t kind)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if ((st.st_mode & S_IFMT) != kind || st.st_uid != ::geteuid())
        return false;
    return kind != S_IFDIR || (st.st_mode & 077) == 0;
}

QString UserName(const char* suffix)
{
    return QStringLiteral("/zephlorium-%1.%2").arg(::geteuid()).arg(QLatin1String(suffix));
}

} // namespace

DocumentHandOver::DocumentHandOver(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder))
{
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &DocumentHandOver::DeliverWhenFree);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection())
            Receive(peer);
    });
}

DocumentHandOver::~DocumentHandOver() = default;

QString DocumentHandOver::PrivateFolder()
{
    // Qt falls back on a folder of this user's own name when the session has none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    folder = QFileInfo(folder).canonicalFilePath();
    return !folder.isEmpty() && OwnEntry(folder, S_IFDIR) ? folder : QString();
}

QStringList DocumentHandOver::AbsolutePaths(const QStringList& arguments)
{
    QStringList paths;
    for (const QString& a : arguments) {
        if (!a.isEmpty())
            paths.append(QFileInfo(a).absoluteFilePath());
    }
    return paths;
}

QString DocumentHandOver::SocketPath() const
{
    return m_folder + UserName("socket");
}

QByteArray DocumentHandOver::Message(const QStringList& paths)
{
    QByteArray body;
    for (const QString& p : paths.mid(0, kMaxPaths)) {
        const QByteArray bytes = p.toUtf8();
        if (bytes.size() < PATH_MAX && !bytes.contains('\0'))
            body += bytes + '\0';
    }
    QByteArray message(4, '\0');
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}

DocumentHandOver::Start DocumentHandOver::Begin(const QStringList& paths, int waitMs)
{
    if (m_folder.isEmpty() || !OwnEntry(m_folder, S_IFDIR))
        return Start::Alone;
    m_lock = std::make_unique<QLockFile>(m_folder + UserName("lock"));
    m_lock->setStaleLockTime(0); // stale only when its program is gone
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const bool first = m_lock->tryLock(0);
        switch (HandOver(paths, first ? QDeadlineTimer(0) : deadline)) {
        case Delivery::Taken:
            return Start::HandedOver;
        case Delivery::NoAnswer:
            return Start::Busy;
        case Delivery::Refused:
            break;
        }
        if (first) {
            // Nobody listens and no program holds the lock: a socket left behind goes.
            QLocalServer::removeServer(SocketPath());
            m_server.setSocketOptions(QLocalServer::UserAccessOption);
            if (m_server.listen(SocketPath()))
                return Start::First;
            m_lock->unlock(); // later starts must not wait for a program that takes nothing
            return Start::Alone;
        }
        // The running program is still starting, or went just now.
        if (deadline.hasExpired())
            return Start::Busy;
        QThread::msleep(50);
    }
}

DocumentHandOver::Delivery DocumentHandOver::HandOver(const QStringList& paths, QDeadlineTimer deadline)
{
    if (!OwnEntry(SocketPath(), S_IFSOCK))
        return Delivery::Refused;
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(int(qMax<qint64>(100, deadline.remainingTime()))))
        return Delivery::Refused;
    socket.write(Message(paths));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return Delivery::NoAnswer;
    }
    // The running program answers once it holds the paths.
    if (!socket.waitForReadyRead(int(deadline.remainingTime())))
        return Delivery::NoAnswer;
    return socket.read(1) == "1" ? Delivery::Taken : Delivery::NoAnswer;
}

void DocumentHandOver::Receive(QLocalSocket* peer)
{
    peer->setReadBufferSize(4 + kMaxMessage);
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    // A message not complete in time goes with its connection.
    QTimer::singleShot(kMessageTimeoutMs, peer, [peer] { peer->abort(); });
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        if (peer->bytesAvailable() < 4)
            return;
        const quint32 size = qFromBigEndian<quint32>(peer->peek(4).constData());
        if (size > kMaxMessage) {
            peer->abort();
            return;
        }
        if (peer->bytesAvailable() < 4 + qint64(size))
            return; // more to come: nothing is parsed before the message is whole
        peer->read(4);
        const QByteArray body = peer->read(size);
        peer->write("1");
        peer->flush();
        peer->disconnectFromServer();
        QStringList paths;
        for (const QByteArray& p : body.split('\0')) {
            if (!p.isEmpty() && p.size() < PATH_MAX && paths.size() < kMaxPaths)
                paths.append(QString::fromUtf8(p));
        }
        if (paths.isEmpty() && m_raise)
            m_raise();
        Enqueue(paths);
    });
}

void DocumentHandOver::SetReceivers(std::function<void(const QStringList&)> openPaths, std::function<void()> raise)
{
    m_openPaths = std::move(openPaths);
    m_raise = std::move(raise);
    DeliverWhenFree();
}

void DocumentHandOver::Enqueue(const QStringList& paths)
{
    m_pending.append(paths.mid(0, kMaxPaths - m_pending.size()));
    DeliverWhenFree();
}

bool DocumentHandOver::ProgramIsFree()
{
    return QApplication::activeModalWidget() == nullptr && QThread::currentThread()->loopLevel() <= 1;
}

void DocumentHandOver::DeliverWhenFree()
{
    if (!m_openPaths || m_pending.isEmpty()) {
        m_retry.stop();
        return;
    }
    if (!ProgramIsFree()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    m_openPaths(std::exchange(m_pending, {}));
}
