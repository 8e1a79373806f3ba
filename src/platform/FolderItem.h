#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <optional>

// A file as it stands on disk: which file (device and inode) and its last write (size and
// modification time to the nanosecond). Another file put in its place, or a rewrite whose
// time was put back, gives another stamp.
struct FileStamp {
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A reference to a file or folder by absolute path. Operations leave their error code in
// LastErrorCode (0 on success; the codes below otherwise).
class FolderItem {
public:
    enum ErrorCode : qint32 {
        NoError = 0,
        DestDoesNotExist = 100,
        FileNotFound = 101,
        AccessDenied = 102,
        NotEnoughMemory = 103,
        FileInUse = 104,
        InvalidName = 105,
        SystemAccessDenied = -5000,
        // Codes of this program.
        DiskFull = 110,        // the disk or the user's quota holds no more data
        FileTooLarge = 111,    // larger than any notebook can be
    };

    FolderItem() = default;
    // A path that is not absolute gives no file reference.
    static std::optional<FolderItem> FromPath(const QString& path);

    QString AbsolutePath() const;      // a folder's path ends with "/"
    QString NativePath() const { return m_path; }
    QString Name() const;              // last component
    QString DisplayName() const;
    bool Exists() const;
    bool Directory() const;
    bool IsReadable() const;
    std::optional<FolderItem> Parent() const;
    FolderItem Child(const QString& name) const;
    QDateTime ModificationDate() const;
    // None when the file cannot be looked at.
    std::optional<FileStamp> Stamp() const;
    bool CreateAsFolder();
    bool Delete();

    qint32 LastErrorCode = 0;

    // The code of a failed system call's errno; a missing folder on the way to a file
    // being written is a missing destination.
    static qint32 CodeFromErrno(int err, bool forWrite = false);
    void SetErrorFromErrno(int err, bool forWrite = false) { LastErrorCode = CodeFromErrno(err, forWrite); }

    bool operator==(const FolderItem& o) const { return m_path == o.m_path; }

private:
    explicit FolderItem(QString path) : m_path(std::move(path)) {}
    QString m_path; // absolute, without a trailing "/" (except the root)
};

// The contents of a regular file (links followed) of at most maxBytes bytes; nothing for a
// folder, a fifo or a device, a larger file or one that cannot be read. A fifo is never waited
// on, a device never read.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);
// Whether the path names such a file, for a file that another library reads itself.
bool IsRegularFile(const QString& path, qint64 maxBytes);
