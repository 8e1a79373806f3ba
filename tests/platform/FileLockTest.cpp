#include "platform/FileLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

TEST(FileLock, OneHolderAtATime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lock"));
    FileLock first(path), second(path);
    EXPECT_TRUE(first.TryLock());
    EXPECT_TRUE(first.TryLock()); // already held
    EXPECT_FALSE(second.TryLock());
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
    EXPECT_FALSE(mine.TryLock());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(mine.TryLock());
    EXPECT_TRUE(QFile::exists(path));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, ALinkIsNotFollowed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("elsewhere"));
    const QString path = dir.filePath(QStringLiteral("lock"));
    ASSERT_TRUE(QFile::link(target, path));
    FileLock lock(path);
    EXPECT_FALSE(lock.TryLock());
    EXPECT_FALSE(QFile::exists(target));
}
