#include "app/DocumentHandOver.h"

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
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

// A later start's connection. Its message is read as it comes; the connection goes once the
// message is whole, when it breaks a bound, when its time is out or when the peer leaves.
class Peer : public QObject {
public:
    Peer(LocalSocket socket, QObject* parent, std::function<void(const QByteArray&)> taken)
        : QObject(parent), m_socket(std::move(socket)), m_notifier(m_socket.Descriptor(), QSocketNotifier::Read),
          m_taken(std::move(taken))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &Peer::ReadMore);
        QTimer::singleShot(DocumentHandOver::kMessageTimeoutMs, this, &Peer::Drop);
    }

private:
    void ReadMore()
    {
        char chunk[64 * 1024];
        for (;;) {
            // Nothing past the byte count is read before it is known, nor past the message.
            const qint64 wanted = (m_data.size() < 4 ? 4 : 4 + m_size) - m_data.size();
            const qint64 n = m_socket.Read(chunk, qMin<qint64>(wanted, sizeof chunk));
            if (n < 0)
                return Drop();
            if (n == 0)
                return; // more to come
            m_data.append(chunk, n);
            if (m_data.size() == 4) {
                m_size = qFromBigEndian<quint32>(m_data.constData());
                if (m_size > DocumentHandOver::kMaxMessage)
                    return Drop();
            }
            if (m_data.size() == 4 + m_size)
                return Take();
        }
    }

    void Take()
    {
        m_socket.WriteAll("1", QDeadlineTimer(0)); // the later start may end now
        const auto taken = m_taken;
        const QByteArray body = m_data.sliced(4);
        Drop();
        taken(body); // last: it may open a notebook, with windows of its own
    }

    void Drop()
    {
        m_notifier.setEnabled(false);
        m_socket = LocalSocket();
        deleteLater();
    }

    LocalSocket m_socket;
    QSocketNotifier m_notifier;
    std::function<void(const QByteArray&)> m_taken;
    QByteArray m_data;
    qint64 m_size = 0;
};

} // namespace

DocumentHandOver::DocumentHandOver(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder))
{
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &DocumentHandOver::DeliverWhenFree);
    m_acceptAgain.setSingleShot(true);
    m_acceptAgain.setInterval(kAcceptPauseMs);
    connect(&m_acceptAgain, &QTimer::timeout, this, [this] { m_accept->setEnabled(true); });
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
    m_lock = std::make_unique<FileLock>(m_folder + UserName("lock"));
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const bool first = m_lock->TryLock();
        // No lock file could be made: no program holds one, and none could hand over to this one.
        if (!first && !m_lock->HeldElsewhere())
            return Start::Alone;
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
            ::unlink(QFile::encodeName(SocketPath()).constData());
            m_server = LocalSocket::Listen(SocketPath());
            if (m_server.IsValid()) {
                m_accept = std::make_unique<QSocketNotifier>(m_server.Descriptor(), QSocketNotifier::Read);
                connect(m_accept.get(), &QSocketNotifier::activated, this, &DocumentHandOver::Accept);
                return Start::First;
            }
            m_lock->Unlock(); // later starts must not wait for a program that takes nothing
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
    LocalSocket socket = LocalSocket::Connect(SocketPath(), QDeadlineTimer(qMax<qint64>(100, deadline.remainingTime())));
    if (!socket.IsValid())
        return Delivery::Refused;
    if (!socket.WriteAll(Message(paths), deadline))
        return Delivery::NoAnswer;
    // The running program answers once it holds the paths.
    char answer = 0;
    if (!socket.WaitForRead(deadline) || socket.Read(&answer, 1) != 1)
        return Delivery::NoAnswer;
    return answer == '1' ? Delivery::Taken : Delivery::NoAnswer;
}

void DocumentHandOver::Accept()
{
    for (;;) {
        int error = 0;
        LocalSocket peer = m_server.Accept(&error);
        if (!peer.IsValid()) {
            // Out of descriptors, the waiting connection keeps the socket readable: listen
            // again a little later instead of spinning, and take it once one is free.
            if (error != 0) {
                m_accept->setEnabled(false);
                m_acceptAgain.start();
            }
            return;
        }
        new Peer(std::move(peer), this, [this](const QByteArray& body) { Receive(body); });
    }
}

void DocumentHandOver::Receive(const QByteArray& body)
{
    QStringList paths;
    for (const QByteArray& p : body.split('\0')) {
        if (!p.isEmpty() && p.size() < PATH_MAX && paths.size() < kMaxPaths)
            paths.append(QString::fromUtf8(p));
    }
    // The window comes back at once; the paths wait until the program is free.
    if (m_raise)
        m_raise();
    Enqueue(paths);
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
    return s_busy == 0 && QApplication::activeModalWidget() == nullptr && QThread::currentThread()->loopLevel() <= 1;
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
