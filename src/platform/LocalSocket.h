#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

// A stream socket at a path of the file system, for talk between this user's programs.
// Non-blocking and closed on exec; a write to a peer that has gone fails instead of raising
// SIGPIPE. Drive it with a QSocketNotifier on Descriptor(), or wait with a deadline.
class LocalSocket {
public:
    LocalSocket() = default;
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;
    ~LocalSocket();

    // Listens at path, reachable by its owner only; the socket file goes when the socket does.
    // Invalid when the path is taken or too long for a socket address.
    static LocalSocket Listen(const QString& path);
    // Connects to the socket at path, waiting up to the deadline while its queue is full.
    // Invalid when nobody listens there.
    static LocalSocket Connect(const QString& path, QDeadlineTimer deadline);
    // The next waiting connection of a listening socket; invalid when none waits, or when it
    // cannot be taken now (out of descriptors): then error, if given, holds the errno.
    LocalSocket Accept(int* error = nullptr) const;

    bool IsValid() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }

    // Reads up to size bytes: their count, 0 when none are there yet, -1 once the peer has
    // gone (or the connection broke).
    qint64 Read(char* data, qint64 size);
    // Sends every byte before the deadline; false on a timeout or a broken connection.
    bool WriteAll(QByteArrayView bytes, QDeadlineTimer deadline);
    // Waits until something can be read (or the peer has gone); false when the deadline passes.
    bool WaitForRead(QDeadlineTimer deadline) const;

private:
    explicit LocalSocket(int fd, QByteArray file = {}) : m_fd(fd), m_file(std::move(file)) {}
    void Close();

    int m_fd = -1;
    QByteArray m_file; // the socket file of a listening socket
};
