#include "links/DesktopEntry.h"

#include <gtest/gtest.h>

TEST(DesktopEntry, ExecBecomesAnArgumentVector)
{
    struct Case {
        const char* exec;
        QStringList args;
    };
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

TEST(DesktopEntry, OnlyAnApplicationWithACommandCounts)
{
    struct Case {
        const char* text;
        bool application;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Editor\nName[fr]=Editeur\nIcon=ed\nExec=ed %F\n", true, "Editor", "ed"},
        {"# c\n[Desktop Entry]\nExec=x\nType=Application\n[Desktop Action New]\nName=Other\n", true, "", ""},
        {"[Desktop Entry]\nType=Link\nName=Site\nURL=http://x\n", false, "", ""},
        {"[Desktop Entry]\nType=Application\nName=NoCommand\n", false, "", ""},
        {"[Desktop Entry]\nType=Application\nExec=%U\n", false, "", ""},
        {"[Other]\nType=Application\nExec=x\n", false, "", ""},
        {"[Desktop Entry]\r\nType=Application\r\nName=Dos\\sname\r\nExec=x\r\n", true, "Dos name", ""},
    };
    for (const Case& c : cases) {
        const std::optional<DesktopEntry> e = ParseDesktopEntry(c.text);
        ASSERT_EQ(e.has_value(), c.application) << c.text;
        if (!e)
            continue;
        EXPECT_EQ(e->Name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(e->Icon, QString::fromUtf8(c.icon)) << c.text;
    }
}
