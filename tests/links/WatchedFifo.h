#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

// A fifo made with mkfifo. Every open of it is noted by inotify, however brief, so Opened()
// does not depend on timing. Opening it to read blocks until a writer comes, so a watchdog
// thread comes as the writer whenever something has it open to read: code that would block
// goes on at once (it reads nothing).
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (!m_made)
            return;
        // Without inotify (its instances all taken) only the watchdog notices, when in time.
        m_notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_notify >= 0)
            ::inotify_add_watch(m_notify, m_path.constData(), IN_OPEN);
        m_watchdog = std::thread([this] { Watch(); });
    }
    ~WatchedFifo()
    {
        m_stop = true;
        if (m_watchdog.joinable())
            m_watchdog.join();
        if (m_notify >= 0)
            ::close(m_notify);
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool Made() const { return m_made; }
    // Whether anything opened the fifo. The watchdog's own open succeeds only while a reader
    // has it open, so any open at all means a reader came.
    bool Opened() const
    {
        char events[4096];
        while (m_notify >= 0 && ::read(m_notify, events, sizeof events) > 0)
            m_opened = true;
        return m_opened;
    }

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
    int m_notify = -1;
    mutable std::atomic<bool> m_opened = false;
    std::atomic<bool> m_stop = false;
    std::thread m_watchdog;
};
