#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A fifo made with mkfifo. Opening it to read blocks until a writer comes, so a watchdog thread
// comes as the writer whenever something has it open to read: code that would block goes on
// at once (it reads nothing), and Opened() tells the test that it tried.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_watchdog = std::thread([this] { Watch(); });
    }
    ~WatchedFifo()
    {
        m_stop = true;
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool Made() const { return m_made; }
    // Whether something opened the fifo to read.
    bool Opened() const { return m_opened; }

private:
    void Watch()
    {
        while (!m_stop) {
            // Succeeds only while a reader has the fifo open, blocked in its open or not.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_opened = false;
    std::atomic<bool> m_stop = false;
    std::thread m_watchdog;
};
