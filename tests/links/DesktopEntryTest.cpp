/*
 * Checks how desktop entries are read. SplitExec turns an Exec value into an argument vector with
 * no shell involved. ParseDesktopEntry accepts only an application with a command, and takes its
 * name, icon and terminal flag from the main group. ReadDesktopEntry reads only regular files
 * named .desktop of at most 1 MiB, and it follows links. Each test walks a table of cases, and the
 * input is echoed when a case fails.
 */
#include "links/DesktopEntry.h"
#include "links/WatchedFifo.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DesktopEntry, ExecBecomesAnArgumentVector)
{
    struct Case {
        const char* exec;
        QStringList args;
    };
    // Field codes such as %U and %F are dropped, and "%%" becomes "%". Double quotes keep spaces
    // inside one argument, and a backslash-escaped quote inside them stays a quote. Runs of blanks
    // and tabs separate arguments. "" stays an empty argument, and an empty line gives no
    // arguments at all.
    const Case cases[] = {
        {"prog --new %U", {"prog", "--new"}},
        {"prog %f %F %u %i %c %k", {"prog"}},
        {"prog 100%%", {"prog", "100%"}},
        {"\"/opt/my app/run\" --x", {"/opt/my app/run", "--x"}},
        {"sh -c \"echo \\\"hi\\\"; rm x\"", {"sh", "-c", "echo \"hi\"; rm x"}}, // one argument, no shell
        {"  prog   a\tb ", {"prog", "a", "b"}},
        {"prog \"\"", {"prog", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitExec(QString::fromUtf8(c.exec)), c.args) << c.exec;
}

// An application with a command counts, with its name, icon and whether it runs in a terminal.
TEST(DesktopEntry, OnlyAnApplicationWithACommandCounts)
{
    struct Case {
        const char* text;
        bool application;
        const char* name;
        const char* icon;
        bool terminal = false;
    };
    // Only keys of the [Desktop Entry] group count: Name[fr] and everything under a Desktop Action
    // are ignored. A Link, a missing Exec, or an Exec made of field codes alone is refused. CR
    // line ends are stripped, "\s" reads as a space, and blanks around '=' are allowed.
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Editor\nName[fr]=Editeur\nIcon=ed\nExec=ed %F\n", true, "Editor", "ed"},
        {"# c\n[Desktop Entry]\nExec=x\nType=Application\n[Desktop Action New]\nName=Other\n", true, "", ""},
        {"[Desktop Entry]\nType=Link\nName=Site\nURL=http://x\n", false, "", ""},
        {"[Desktop Entry]\nType=Application\nName=NoCommand\n", false, "", ""},
        {"[Desktop Entry]\nType=Application\nExec=%U\n", false, "", ""},
        {"[Other]\nType=Application\nExec=x\n", false, "", ""},
        {"[Desktop Entry]\r\nType=Application\r\nName=Dos\\sname\r\nExec=x\r\n", true, "Dos name", ""},
        {"[Desktop Entry]\nType=Application\nName=Vim\nExec=vim %F\nTerminal=true\n", true, "Vim", "", true},
        {"[Desktop Entry]\nType=Application\nExec=x\nTerminal = true\r\n", true, "", "", true},
        {"[Desktop Entry]\nType=Application\nExec=x\nTerminal=false\n", true, "", "", false},
        {"[Desktop Entry]\nType=Application\nExec=x\n[Desktop Action New]\nTerminal=true\n", true, "", "", false},
    };
    for (const Case& c : cases) {
        const std::optional<DesktopEntry> e = ParseDesktopEntry(c.text);
        ASSERT_EQ(e.has_value(), c.application) << c.text;
        if (!e)
            continue;
        EXPECT_EQ(e->Name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(e->Icon, QString::fromUtf8(c.icon)) << c.text;
        EXPECT_EQ(e->Terminal, c.terminal) << c.text;
    }
}

// Only a regular file within the size limit is read: a fifo would block, a device or a huge
// file would be read at length.
TEST(DesktopEntry, OnlyARegularFileOfAnEntrysSizeIsRead)
{
    const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Editor\nExec=ed\n";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifoPath = dir.filePath("fifo.desktop");
    WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Made());
    // Returns the written file's name; the QFile closes when it goes out of scope, before any case
    // reads the file.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    const QString ed = write("ed.desktop", entry);
    ASSERT_TRUE(QFile::link(ed, dir.filePath("link.desktop")));
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.desktop")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.desktop")));
    struct Case {
        const char* name;
        QString path;
        bool application;
    };
    const Case cases[] = {
        {"entry", ed, true},
        {"entry of the largest size", write("full.desktop", entry + QByteArray((1 << 20) - entry.size(), '#')), true},
        {"entry one byte over", write("over.desktop", entry + QByteArray((1 << 20) - entry.size() + 1, '#')), false},
        {"link to an entry", dir.filePath("link.desktop"), true},
        {"fifo", fifoPath, false},
        {"link to /dev/zero", dir.filePath("zero.desktop"), false},
        {"folder", dir.filePath("folder.desktop"), false},
        {"not named .desktop", write("ed.txt", entry), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadDesktopEntry(c.path).has_value(), c.application);
    }
    // Checking the fifo's case must never have opened it.
    EXPECT_FALSE(fifo.Opened());
}
