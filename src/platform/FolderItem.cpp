#include "platform/FolderItem.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<FolderItem> FolderItem::FromPath(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return std::nullopt;
    QString clean = QDir::cleanPath(path);
    return FolderItem(clean);
}

QString FolderItem::AbsolutePath() const
{
    if (Directory() && !m_path.endsWith(u'/'))
        return m_path + u'/';
    return m_path;
}

QString FolderItem::Name() const
{
    return QFileInfo(m_path).fileName();
}

QString FolderItem::DisplayName() const
{
    const QString n = Name();
    return n.isEmpty() ? m_path : n;
}

bool FolderItem::Exists() const
{
    return QFileInfo::exists(m_path);
}

bool FolderItem::Directory() const
{
    return QFileInfo(m_path).isDir();
}

bool FolderItem::IsReadable() const
{
    return QFileInfo(m_path).isReadable();
}

std::optional<FolderItem> FolderItem::Parent() const
{
    if (m_path == u"/")
        return std::nullopt;
    return FolderItem(QFileInfo(m_path).absolutePath());
}

FolderItem FolderItem::Child(const QString& name) const
{
    return FolderItem(QDir::cleanPath(m_path + u'/' + name));
}

QDateTime FolderItem::ModificationDate() const
{
    return QFileInfo(m_path).lastModified();
}

std::optional<FileStamp> FolderItem::Stamp() const
{
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

bool FolderItem::CreateAsFolder()
{
    if (QDir().mkpath(m_path)) {
        LastErrorCode = NoError;
        return true;
    }
    const auto parent = Parent();
    LastErrorCode = (parent && !parent->Exists()) ? DestDoesNotExist : AccessDenied;
    return false;
}

bool FolderItem::Delete()
{
    const bool ok = Directory() ? QDir().rmdir(m_path) : QFile::remove(m_path);
    if (ok)
        LastErrorCode = NoError;
    else
        LastErrorCode = Exists() ? AccessDenied : FileNotFound;
    return ok;
}

qint32 FolderItem::CodeFromErrno(int err, bool forWrite)
{
    // Each cause gets the code whose message names it, or the nearest one.
    switch (err) {
    case 0:
        return NoError;
    case ENOENT:
    case ENOTDIR: // a file on the way is not a folder: nothing there
    case ELOOP:   // links that lead back to themselves: no file at their end
        return forWrite ? DestDoesNotExist : FileNotFound;
    case EISDIR: // a folder where a file was expected: no such file, or a name taken
        return forWrite ? InvalidName : FileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: // the disk refuses every write
        return AccessDenied;
    case ENOSPC: // the disk or the quota refuses more data
    case EDQUOT:
        return DiskFull;
    case ENOMEM:
        return NotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
        return FileInUse;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return InvalidName;
    default:
        return 1000 + err; // shown as an unknown I/O error with its number
    }
}

namespace {
bool regularWithin(const struct stat& st, qint64 maxBytes)
{
    return S_ISREG(st.st_mode) && st.st_size <= maxBytes;
}
} // namespace

int OpenRegularFile(const QString& path, struct stat& st)
{
    // Links are resolved first, so that the open itself follows none: a link put in the
    // file's place since is refused.
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real)
        return -1;
    const QByteArray resolved(real);
    std::free(real);
    struct stat seen {};
    if (::stat(resolved.constData(), &seen) != 0)
        return -1;
    if (!S_ISREG(seen.st_mode)) {
        errno = ENOENT;
        return -1;
    }
    // Without blocking, should a fifo have taken the file's place since.
    const int fd = ::open(resolved.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    // The file opened must be the one looked at.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    return fd;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    struct stat st {};
    const int fd = OpenRegularFile(path, st);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> data;
    if (st.st_size <= maxBytes) {
        // One byte more than its size tells a file that grew since: it is refused too.
        QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        bool failed = false;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            failed = n < 0;
            if (n <= 0)
                break;
            got += n;
        }
        if (!failed && got <= st.st_size) {
            bytes.truncate(got);
            data = std::move(bytes);
        }
    }
    ::close(fd);
    return data;
}

bool IsRegularFile(const QString& path, qint64 maxBytes)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && regularWithin(st, maxBytes);
}
