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
