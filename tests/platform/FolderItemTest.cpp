#include "platform/FolderItem.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(FolderItem, RelativePathGivesNoReference)
{
    EXPECT_FALSE(FolderItem::FromPath("notes.bef"));
    EXPECT_FALSE(FolderItem::FromPath(""));
    EXPECT_TRUE(FolderItem::FromPath("/tmp/notes.bef"));
}

TEST(FolderItem, FolderPathEndsWithSeparator)
{
    auto home = FolderItem::FromPath(tempHome().Path());
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->AbsolutePath().endsWith('/'));
    FolderItem child = home->Child("a.bef");
    EXPECT_EQ(child.AbsolutePath(), tempHome().Path() + "a.bef");
    EXPECT_EQ(child.Name(), "a.bef");
    EXPECT_EQ(child.Parent()->AbsolutePath(), home->AbsolutePath());
}

TEST(FolderItem, ErrnoTable)
{
    struct Case { int err; bool write; qint32 code; };
    const Case cases[] = {
        {0, false, 0},          {ENOENT, false, 101}, {ENOENT, true, 100}, {ENOTDIR, false, 100},
        {EACCES, false, 102},   {EROFS, true, 102},   {ENOMEM, false, 103}, {EBUSY, false, 104},
        {ENAMETOOLONG, true, 105},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderItem::CodeFromErrno(c.err, c.write), c.code) << c.err;
}
