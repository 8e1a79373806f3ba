#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

// A small tmpfs mounted while it lives (root only) on a temporary folder or on a folder the
// test names, which it then hides; the test fills it to see what the program does when the
// disk is full. More tmpfs options ("mode=0700", "nr_inodes=1") and mount flags (MS_RDONLY)
// make other disks that refuse a new file.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes, const QString& folder = {}, const QByteArray& more = {}, unsigned long flags = 0)
        : m_path(folder.isEmpty() ? m_dir.path() : QDir(folder).absolutePath())
    {
        if (geteuid() != 0 || (folder.isEmpty() && !m_dir.isValid()))
            return;
        QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (!more.isEmpty())
            options += ',' + more;
        m_mounted = mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV | flags,
                          options.constData())
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where this process may not mount (not root, or no tmpfs): the test skips.
    bool Mounted() const { return m_mounted; }
    // The mount point, ending with "/".
    QString Path() const { return m_path + QLatin1Char('/'); }

    // The files on the disk, hidden ones (the fillers) included.
    QStringList Files() const { return QDir(m_path).entryList(QDir::Files | QDir::Hidden); }

    // The bytes still free for a file.
    qint64 Free() const
    {
        struct statvfs s {};
        if (statvfs(QFile::encodeName(m_path).constData(), &s) != 0)
            return 0;
        return qint64(s.f_bavail) * qint64(s.f_frsize);
    }

    // Takes the free room with a filler file until only leave bytes (rounded down to pages) are
    // free; 0 fills the disk.
    bool Fill(qint64 leave = 0)
    {
        const int fd = ::open(QFile::encodeName(Path() + QStringLiteral(".filler") + QString::number(m_fillers++))
                                .constData(),
                            O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        static const QByteArray block(1 << 16, 'f');
        qint64 toWrite = Free() - leave;
        while (toWrite > 0) {
            const ssize_t n = ::write(fd, block.constData(), size_t(qMin<qint64>(toWrite, block.size())));
            if (n <= 0)
                break;
            toWrite -= n;
        }
        ::close(fd);
        return leave > 0 ? Free() <= leave : Free() == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
    int m_fillers = 0;
};

// Private disks (mode 0700) on which no new file can be made, as the cases of a test.
struct NoNewFileDisk {
    const char* name;
    const char* options;
    unsigned long flags;
};
inline constexpr NoNewFileDisk kNoNewFileDisks[] = {
    {"read-only", "mode=0700", MS_RDONLY},
    {"no inode left", "mode=0700,nr_inodes=1", 0},
};

} // namespace testsupport
