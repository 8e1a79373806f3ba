#pragma once

#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// While it lives, nobody may write into the folder (root too, through the immutable flag).
// Refused() is false when this file system cannot refuse a write to root.
class LockedFolder {
public:
    explicit LockedFolder(const QString& folder) : m_folder(folder.toLocal8Bit())
    {
        chmod(m_folder.constData(), 0555);
        m_fd = open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        if (geteuid() == 0 && m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &m_flags) == 0) {
            const int locked = m_flags | FS_IMMUTABLE_FL;
            m_immutable = ioctl(m_fd, FS_IOC_SETFLAGS, &locked) == 0;
        }
    }
    ~LockedFolder()
    {
        if (m_immutable)
            ioctl(m_fd, FS_IOC_SETFLAGS, &m_flags);
        if (m_fd >= 0)
            close(m_fd);
        chmod(m_folder.constData(), 0755);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool Refused() const { return geteuid() != 0 || m_immutable; }

private:
    QByteArray m_folder;
    int m_fd = -1;
    int m_flags = 0;
    bool m_immutable = false;
};

} // namespace testsupport
