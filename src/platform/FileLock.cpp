/*
 * Takes a non-blocking exclusive flock on a descriptor opened on the first TryLock and kept until
 * destruction, so later attempts reuse it.
 */
#include "platform/FileLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(QString path) : m_path(std::move(path)) {}

FileLock::~FileLock()
{
    Unlock();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileLock::TryLock()
{
    if (m_locked)
        return true;
    m_heldElsewhere = false;
    // Read-only: a lock file that another process made still opens where no file can be made.
    if (m_fd < 0)
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0)
        return false;
    int r;
    // Retried when a signal interrupts the call.
    do
        r = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    m_locked = r == 0;
    // Only EWOULDBLOCK means another holder; other errors leave HeldElsewhere false.
    m_heldElsewhere = !m_locked && errno == EWOULDBLOCK;
    return m_locked;
}

void FileLock::Unlock()
{
    if (m_locked)
        ::flock(m_fd, LOCK_UN);
    m_locked = false;
}
