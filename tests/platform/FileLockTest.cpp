/*
 * Tests FileLock, a lock taken through a file at a given path: TryLock takes it or reports
 * failure, Unlock gives it back, and HeldElsewhere tells after a failed TryLock whether someone
 * else holds it. The cases cover two holders in one process, a holder process that is killed, a
 * link at the lock path, and folders where no lock file can be made.
 */
#include "platform/FileLock.h"
#include "support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

TEST(FileLock, OneHolderAtATime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    // Both objects live in this one process, so the results below show that holding belongs to the
    // FileLock object and not to the process.
    FileLock first(path), second(path);
    EXPECT_TRUE(first.TryLock());
    EXPECT_TRUE(first.TryLock()); // already held
    EXPECT_FALSE(second.TryLock());
    EXPECT_TRUE(second.HeldElsewhere());
    first.Unlock();
    EXPECT_TRUE(second.TryLock());
    EXPECT_FALSE(first.TryLock());
}

TEST(FileLock, AProcessThatEndsReleasesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The pipe makes the parent wait until the child reports its TryLock result, so the parent
    // never tests the lock before the child took it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileLock held(path);
        const char ok = held.TryLock() ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause(); // killed while it holds the lock
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    FileLock mine(path);
    // SIGKILL gives the child no chance to unlock; the lock is freed only as the system ends the
    // process, and waitpid makes sure it has ended before TryLock.
    EXPECT_FALSE(mine.TryLock());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.TryLock());
    // The lock file outlives its holder; only the lock goes with it.
    EXPECT_TRUE(QFile::exists(path));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, ALinkIsNotFollowed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    const QString path = dir.filePath(QStringLiteral("lock"));
    // A link whose target does not exist, so following it would create that target.
    ASSERT_TRUE(QFile::link(target, path));
    FileLock lock(path);
    EXPECT_FALSE(lock.TryLock());
    EXPECT_FALSE(lock.HeldElsewhere());
    // TryLock made nothing at the link's target.
    EXPECT_FALSE(QFile::exists(target));
}

// Where no lock file can be made (a read-only folder, no inode left) TryLock fails with no
// holder to name; a lock file made before the folder turned read-only still locks, and its
// holder shows.
TEST(FileLock, AFolderThatTakesNoNewFileHasNoHolder)
{
    for (const testsupport::NoNewFileDisk& c : testsupport::kNoNewFileDisks) {
        SCOPED_TRACE(c.name);
        testsupport::SmallDisk disk(1 << 20, {}, c.options, c.flags);
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        FileLock lock(disk.Path() + QStringLiteral("lock"));
        EXPECT_FALSE(lock.TryLock());
        EXPECT_FALSE(lock.HeldElsewhere());
        // The failed TryLock left no file behind on the disk.
        EXPECT_TRUE(disk.Files().isEmpty());
    }

    testsupport::SmallDisk disk(1 << 20, {}, "mode=0700");
    ASSERT_TRUE(disk.Mounted());
    const QString path = disk.Path() + QStringLiteral("lock");
    FileLock holder(path);
    ASSERT_TRUE(holder.TryLock());
    const unsigned long readOnly = MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV;
    // The folder turns read-only while the holder's lock file already exists.
    ASSERT_EQ(::mount(nullptr, QFile::encodeName(disk.Path()).constData(), nullptr, readOnly, nullptr), 0);
    FileLock later(path);
    EXPECT_FALSE(later.TryLock());
    EXPECT_TRUE(later.HeldElsewhere());
    holder.Unlock();
    // The existing lock file can still be locked in a read-only folder, since no new file has to
    // be made.
    EXPECT_TRUE(later.TryLock());
    EXPECT_FALSE(later.HeldElsewhere());
}
