#pragma once

#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <optional>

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
