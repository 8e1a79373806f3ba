/*
 * Tests FolderItem: FromPath gives a reference only for an absolute path, a folder's path ends
 * with '/', and Child, Name and Parent build on that. It also checks that ReadRegularFile and
 * BinaryStream::Open read a regular file, through links, and refuse every other kind of path
 * without ever opening a fifo.
 */
#include "platform/FolderItem.h"
#include "links/WatchedFifo.h"
#include "platform/BinaryStream.h"
#include "support/TempHome.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FolderItem, RelativePathGivesNoReference)
{
    EXPECT_FALSE(FolderItem::FromPath("notes.bef"));
    // An empty path is refused just like a relative one.
    EXPECT_FALSE(FolderItem::FromPath(""));
    EXPECT_TRUE(FolderItem::FromPath("/tmp/notes.bef"));
}

TEST(FolderItem, FolderPathEndsWithSeparator)
{
    auto home = FolderItem::FromPath(tempHome().Path());
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->AbsolutePath().endsWith('/'));
    FolderItem child = home->Child("a.bef");
    // The child's path is the folder's path plus the name, with no separator added, which holds
    // only because the folder's path ends with '/'.
    EXPECT_EQ(child.AbsolutePath(), tempHome().Path() + "a.bef");
    EXPECT_EQ(child.Name(), "a.bef");
    EXPECT_EQ(child.Parent()->AbsolutePath(), home->AbsolutePath());
}

// The readers of whole files (notebooks, preferences, pictures, desktop entries) open a regular
// file, links followed, and never open anything else: a fifo in its place is not even opened
// briefly (a writer waiting on it would take that for a reader).
TEST(FolderItem, OnlyARegularFileIsOpenedToRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifoPath = dir.filePath("fifo");
    WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.Made());
    const QString file = dir.filePath("file");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bytes");
    }
    ASSERT_TRUE(QFile::link(file, dir.filePath("link to file")));
    ASSERT_TRUE(QFile::link(fifoPath, dir.filePath("link to fifo")));
    // A chain of two links ending at the fifo: the kind is checked on the final target, not on the
    // first link.
    ASSERT_TRUE(QFile::link(dir.filePath("link to fifo"), dir.filePath("link to link")));
    // A character device, which reads as much as is asked and never ends like a file.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("link to device")));
    // A folder, and below it a name that was never made, give the remaining refused cases.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        const char* name;
        bool read;
    };
    const Case cases[] = {{"file", true},          {"link to file", true}, {"fifo", false},   {"link to fifo", false},
                          {"link to link", false}, {"link to device", false}, {"folder", false}, {"missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        const std::optional<QByteArray> whole = ReadRegularFile(path, 100);
        EXPECT_EQ(whole.has_value(), c.read);
        auto item = FolderItem::FromPath(path);
        const auto stream = BinaryStream::Open(*item);
        ASSERT_EQ(stream != nullptr, c.read);
        if (c.read) {
            EXPECT_EQ(*whole, "bytes");
            EXPECT_EQ(stream->Read(stream->BytesLeft()), "bytes");
        } else {
            // Every refused case, whether fifo, device, folder or missing path, reports
            // FileNotFound.
            EXPECT_EQ(item->LastErrorCode, FolderItem::FileNotFound);
        }
        // Checked after each case, so a case that opened the fifo fails at that case.
        EXPECT_FALSE(fifo.Opened());
    }
}
