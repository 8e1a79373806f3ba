#pragma once

#include <QString>

// An advisory lock on a file (flock), held by this process until Unlock, its destruction or
// the end of the process, however it ends: the system releases it. Nothing is written, so
// taking it costs no disk sync. The file stays: removing it could let two processes each lock
// a file of that name.
class FileLock {
public:
    explicit FileLock(QString path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False while another process holds it, or when the file can be neither made nor opened
    // (a read-only folder, no inode left, a link in its place): HeldElsewhere tells which.
    bool TryLock();
    void Unlock();
    bool IsLocked() const { return m_locked; }
    // Whether the last TryLock found the lock held by another process.
    bool HeldElsewhere() const { return m_heldElsewhere; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_locked = false;
    bool m_heldElsewhere = false;
};
