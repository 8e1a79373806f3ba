/*
 * Wraps a Unix-domain stream socket descriptor with move-only ownership. Listen binds at a path,
 * restricts it to the owner, listens, and owns the socket file, which Close unlinks. Connect
 * retries while the listener's queue is full. Accept, Read and WriteAll retry after EINTR and turn
 * EAGAIN into "nothing yet" or a poll on the deadline. Every descriptor is non-blocking and
 * close-on-exec from its creation, so callers either drive it from a notifier or wait through Wait
 * with a deadline.
 */
#include "platform/LocalSocket.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Rejects a name that is empty, holds a NUL, or leaves no room for the terminating zero in
// sun_path. On Linux, for example, sun_path holds 108 bytes: a 107-byte name fits and a 108-byte
// one does not.
std::optional<sockaddr_un> Address(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path) || name.contains('\0'))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    // The zeroed address keeps the byte after the name at 0, so sun_path stays terminated.
    std::memcpy(address.sun_path, name.constData(), name.size());
    return address;
}

int NewSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Waits for the events on fd until the deadline; false when it passes first.
bool Wait(int fd, short events, QDeadlineTimer deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        const qint64 left = deadline.remainingTime();
        // A deadline that never expires gives a negative remaining time, which waits without
        // limit. Any other remaining time is capped at INT_MAX ms, the largest timeout poll
        // accepts.
        const int r = ::poll(&p, 1, left < 0 ? -1 : int(qMin<qint64>(left, INT_MAX)));
        if (r > 0)
            return true;
        // After a signal the wait restarts with the time that is left. A timeout or any other
        // error gives false.
        if (r == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_file(std::exchange(other.m_file, {}))
{
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    // Closing first releases this object's descriptor and socket file before it takes the other's.
    // The guard keeps a self-move from closing itself.
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_file = std::exchange(other.m_file, {});
    }
    return *this;
}

LocalSocket::~LocalSocket()
{
    Close();
}

void LocalSocket::Close()
{
    // A moved-from or failed socket holds -1 and has nothing to release.
    if (m_fd < 0)
        return;
    // Only a socket that recorded its file (a successful bind in Listen) removes it.
    if (!m_file.isEmpty())
        ::unlink(m_file.constData());
    ::close(std::exchange(m_fd, -1));
    m_file.clear();
}

LocalSocket LocalSocket::Listen(const QString& path)
{
    const std::optional<sockaddr_un> address = Address(path);
    if (!address)
        return {};
    LocalSocket socket(NewSocket());
    if (!socket.IsValid() || ::bind(socket.m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return {};
    // The file is recorded only after bind succeeds, so a path that is already taken (bind fails)
    // is never unlinked here. From this point, an early return destroys the socket and removes the
    // file.
    socket.m_file = address->sun_path; // bound: the file is this socket's from here
    // The file is made owner-only before listen, so no other user can connect in between. 50 is
    // the queue length.
    if (::chmod(address->sun_path, S_IRWXU) != 0 || ::listen(socket.m_fd, 50) != 0)
        return {};
    return socket;
}

LocalSocket LocalSocket::Connect(const QString& path, QDeadlineTimer deadline)
{
    const std::optional<sockaddr_un> address = Address(path);
    if (!address)
        return {};
    LocalSocket socket(NewSocket());
    if (!socket.IsValid())
        return {};
    for (;;) {
        // EISCONN counts as success, for a retry whose interrupted connect had already finished.
        if (::connect(socket.m_fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 || errno == EISCONN)
            return socket;
        if (errno == EINTR)
            continue;
        // A full queue of waiting connections gives no event to wait for: try again shortly.
        if (errno != EAGAIN || deadline.hasExpired())
            return {};
        // Blocks the calling thread for 10 ms between tries. The deadline is checked before each
        // sleep, so one more try can follow its expiry.
        QThread::msleep(10);
    }
}

LocalSocket LocalSocket::Accept(int* error) const
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0)
            return LocalSocket(fd);
        // A connection that went while it waited is skipped.
        if (errno != EINTR && errno != ECONNABORTED) {
            if (error)
                *error = errno == EAGAIN || errno == EWOULDBLOCK ? 0 : errno;
            return {};
        }
    }
}

qint64 LocalSocket::Read(char* data, qint64 size)
{
    for (;;) {
        const ssize_t n = ::recv(m_fd, data, size_t(size), 0);
        if (n > 0)
            return n;
        // recv gives 0 for a non-zero size only at end of stream, once the peer has closed. With
        // size 0, the 0 just means no bytes were asked for.
        if (n == 0 && size > 0)
            return -1;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

bool LocalSocket::WriteAll(QByteArrayView bytes, QDeadlineTimer deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t n = ::send(m_fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        // A partial send drops the bytes that went and loops with the rest.
        if (n >= 0)
            bytes = bytes.sliced(n);
        else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // It polls for room only when the send buffer is full. An empty view returns true
            // without sending.
            if (!Wait(m_fd, POLLOUT, deadline))
                return false;
        } else if (errno != EINTR)
            return false;
    }
    return true;
}

bool LocalSocket::WaitForRead(QDeadlineTimer deadline) const
{
    // poll reports a hang-up even when it was not asked for, so a peer that has gone also ends the
    // wait with true.
    return Wait(m_fd, POLLIN, deadline);
}
