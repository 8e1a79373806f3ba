/*
 * Tests DesktopLauncher::OpenerMissing against PATH values made of temporary folders: one empty,
 * one holding an executable xdg-open script, and one holding the same script without the execute
 * permission.
 */
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The opener counts as there only when an executable xdg-open is on the PATH.
TEST(DesktopLauncher, TheOpenerIsMissingWithoutAnExecutableXdgOpenOnThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto opener = [&](const QString& folder, bool executable) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(folder)));
        QFile f(dir.filePath(folder + "/xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        // The script stays readable and writable in both cases; only the owner's execute bit
        // differs.
        QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            p |= QFileDevice::ExeOwner;
        ASSERT_TRUE(f.setPermissions(p));
    };
    ASSERT_TRUE(QDir().mkpath(dir.filePath("empty")));
    opener("bin", true);
    opener("plain", false);
    struct Case {
        const char* path;
        bool missing;
    };
    // The last case puts a non-executable xdg-open before the executable one: the earlier one does
    // not hide the later one.
    const Case cases[] = {
        {"empty", true},
        {"bin", false},
        {"plain", true},
        {"empty:plain:bin", false},
    };
    // PATH is restored after the loop, so later tests see the value they started with.
    const QByteArray saved = qgetenv("PATH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        QStringList folders;
        // Each folder name becomes an absolute path under the temporary folder before joining with
        // ':'.
        for (const QString& f : QString::fromLatin1(c.path).split(u':'))
            folders << dir.filePath(f);
        qputenv("PATH", QFile::encodeName(folders.join(u':')));
        EXPECT_EQ(DesktopLauncher().OpenerMissing(), c.missing);
    }
    qputenv("PATH", saved);
}
