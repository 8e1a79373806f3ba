#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Port 0 lets the system choose a free port, and getsockname reads the chosen one back. Any
// failing step closes the socket and returns -1, leaving port as it was.
int listenOnLoopback(quint16& port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 16) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    port = ntohs(a.sin_port);
    return fd;
}

// send may write only part of the data, so the loop moves on by what was sent. MSG_NOSIGNAL turns
// a peer that closed into an error rather than a SIGPIPE; the first error or zero-byte send gives
// false.
bool sendAll(int fd, const char* data, qsizetype n)
{
    while (n > 0) {
        const ssize_t sent = ::send(fd, data, size_t(n), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        n -= sent;
    }
    return true;
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    m_listen = listenOnLoopback(m_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Stop comes before the join, so Run's loop ends within one 50 ms poll; the held sockets are
    // closed only once the thread can no longer add to them.
    Stop();
    if (m_thread.joinable())
        m_thread.join();
    for (int fd : m_held)
        ::close(fd);
}

void LoopbackHttpServer::Stop()
{
    m_stop = true;
}

void LoopbackHttpServer::Serve(const QString& path, const Response& response)
{
    std::lock_guard lock(m_mutex);
    m_responses[path] = response;
}

void LoopbackHttpServer::Remove(const QString& path)
{
    std::lock_guard lock(m_mutex);
    m_responses.remove(path);
}

QString LoopbackHttpServer::Url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QStringList LoopbackHttpServer::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// A port that was free a moment ago and now has nothing listening, for tests of a refused
// connection; it is 0 if the bind failed.
quint16 LoopbackHttpServer::ClosedPort()
{
    quint16 port = 0;
    const int fd = listenOnLoopback(port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

void LoopbackHttpServer::Run()
{
    // The loop also ends after 60 seconds, or at once if the listening socket could not be made;
    // the 50 ms poll is what lets Stop be noticed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (m_listen >= 0 && !m_stop && std::chrono::steady_clock::now() < deadline) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            Answer(fd);
    }
    if (m_listen >= 0)
        ::close(m_listen);
    m_listen = -1;
}

void LoopbackHttpServer::Answer(int fd)
{
    QByteArray request;
    char buf[4096];
    // Reads only the head: it stops at the blank line, at 16384 bytes, after 2 seconds of silence
    // or when the client closes. Any body is never read.
    while (!request.contains("\r\n\r\n") && request.size() < 16384) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        request.append(buf, n);
    }
    // From the request line "GET /feed HTTP/1.1" the second word, "/feed", is the path. With fewer
    // than two words the path is empty; it is still logged, and a path with no answer served gets
    // 404 "Not Found".
    const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = first.size() >= 2 ? QString::fromLatin1(first[1]) : QString();
    Response r{QByteArray("Not Found"), 404};
    {
        std::lock_guard lock(m_mutex);
        m_requests.append(path);
        const auto it = m_responses.constFind(path);
        if (it != m_responses.cend())
            r = *it;
    }
    // A silent answer sends nothing and keeps the socket open, so the client waits on its own
    // timeout.
    if (r.silent) {
        std::lock_guard lock(m_mutex);
        m_held.push_back(fd);
        return;
    }
    // Status 302 with location "/b" gives "HTTP/1.1 302 OK" and "Location: /b". Without sendLength
    // there is no Content-Length, and the client reads until the close.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Error") + "\r\n";
    if (r.sendLength)
        head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    if (!r.location.isEmpty())
        head += "Location: " + r.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (sendAll(fd, head.constData(), head.size())) {
        // With a 10-byte body and pauseAfter 4, four bytes go, then 1.2 seconds pass, then the
        // other six; a pauseAfter outside the body sends it whole.
        if (r.pauseAfter >= 0 && r.pauseAfter < r.body.size()) {
            sendAll(fd, r.body.constData(), r.pauseAfter);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            sendAll(fd, r.body.constData() + r.pauseAfter, r.body.size() - r.pauseAfter);
        } else {
            sendAll(fd, r.body.constData(), r.body.size());
        }
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}
