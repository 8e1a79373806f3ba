#include "platform/BinaryStream.h"
#include "support/SmallDisk.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

TEST(BinaryStream, BigEndianAndBytesLeft)
{
    BinaryStream w;
    w.WriteInt32(123456789);
    w.WriteInt32(-1);
    w.Write(QByteArray("abc"));
    EXPECT_EQ(w.Data().toHex(), QByteArray("075bcd15ffffffff616263"));

    BinaryStream r(w.Data());
    EXPECT_EQ(r.BytesLeft(), 11);
    EXPECT_EQ(r.ReadInt32(), 123456789);
    EXPECT_EQ(r.ReadInt32(), -1);
    EXPECT_EQ(r.BytesLeft(), 3);
    EXPECT_FALSE(r.ReadError());
    EXPECT_EQ(r.Read(5), QByteArray("abc")); // short read is flagged
    EXPECT_TRUE(r.ReadError());
    EXPECT_TRUE(r.EndOfFile());
    EXPECT_EQ(r.ReadInt32(), 0);
}

// Writes that fill the reserved room exactly stay in it: a large buffer is not copied for
// its last bytes.
TEST(BinaryStream, WritesFillTheReservedRoomInPlace)
{
    for (qint64 n : {4, 12, 4096, 3 << 20}) {
        BinaryStream w;
        w.WriteInt32(1);
        w.Reserve(n);
        const char* buffer = w.Data().constData();
        QByteArray expected("\0\0\0\1", 4);
        for (qint64 left = n; left > 0;) {
            if (left >= 4 && left % 3 == 0) {
                w.WriteInt32(7);
                expected += QByteArray("\0\0\0\7", 4);
                left -= 4;
            } else {
                const QByteArray piece(qMin<qint64>(left, 5), 'p');
                w.Write(piece);
                expected += piece;
                left -= piece.size();
            }
        }
        EXPECT_EQ(w.Data().constData(), buffer) << n;
        EXPECT_EQ(w.Data(), expected) << n;
        EXPECT_EQ(w.Data().constData()[w.Data().size()], '\0') << n;
    }
}

// Prefaulting maps every page of the range, those between pages mapped already included,
// and changes no byte.
TEST(BinaryStream, PrefaultingMapsTheWholeRange)
{
#ifdef MADV_POPULATE_WRITE
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t pages = 5000; // more than one stretch of the resident check
    void* map = mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    auto* bytes = static_cast<char*>(map);
    if (madvise(bytes, page, MADV_POPULATE_WRITE) != 0) {
        munmap(map, pages * page);
        GTEST_SKIP() << "the kernel cannot populate pages";
    }
    for (size_t touched : {size_t(0), size_t(3), size_t(4095), size_t(4096), pages - 1})
        bytes[touched * page + 7] = 'x';
    PrefaultPages(bytes + 1, qint64(pages * page - 1)); // a ragged start: its page is whole
    std::vector<unsigned char> resident(pages);
    ASSERT_EQ(mincore(map, pages * page, resident.data()), 0);
    size_t mapped = 0;
    for (size_t i = 1; i < pages; ++i) // the first page is not whole in the range
        mapped += resident[i] & 1;
    EXPECT_EQ(mapped, pages - 1);
    for (size_t touched : {size_t(0), size_t(3), size_t(4095), size_t(4096), pages - 1})
        EXPECT_EQ(bytes[touched * page + 7], 'x') << touched;
    munmap(map, pages * page);
#else
    GTEST_SKIP() << "no page population on this system";
#endif
}

TEST(BinaryStream, FileWriteIsAtomicAndReadsBack)
{
    auto f = FolderItem::FromPath(tempHome().Path() + "nb.bef");
    ASSERT_TRUE(f);
    auto w = BinaryStream::Create(*f);
    w->WriteInt32(7);
    EXPECT_FALSE(f->Exists()); // nothing on disk before Close
    ASSERT_TRUE(w->Close());
    EXPECT_EQ(f->LastErrorCode, 0);
    auto r = BinaryStream::Open(*f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ReadInt32(), 7);
}

TEST(BinaryStream, ErrorCodesFromRealFailures)
{
    auto missing = FolderItem::FromPath(tempHome().Path() + "none.bef");
    EXPECT_FALSE(BinaryStream::Open(*missing));
    EXPECT_EQ(missing->LastErrorCode, FolderItem::FileNotFound);

    auto noFolder = FolderItem::FromPath(tempHome().Path() + "nofolder/x.bef");
    auto w = BinaryStream::Create(*noFolder);
    w->WriteInt32(1);
    EXPECT_FALSE(w->Close());
    EXPECT_EQ(noFolder->LastErrorCode, FolderItem::DestDoesNotExist);

    auto folder = FolderItem::FromPath(tempHome().Path());
    EXPECT_FALSE(BinaryStream::Open(*folder));
    EXPECT_EQ(folder->LastErrorCode, FolderItem::FileNotFound);
}

// A write larger than a chunk goes out in pieces, still replacing the file only on Close.
TEST(BinaryStream, LargeFileWriteStreamsAndStaysAtomic)
{
    QByteArray expected;
    for (int i = 0; expected.size() < 3 * BinaryStream::kChunk + 123; ++i)
        expected.append(QByteArray::number(i) + ',');
    auto f = FolderItem::FromPath(tempHome().Path() + "big.bef");
    {
        QFile old(f->NativePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    auto w = BinaryStream::Create(*f);
    for (qsizetype at = 0; at < expected.size(); at += 1000)
        w->Write(QByteArrayView(expected).sliced(at, qMin<qsizetype>(1000, expected.size() - at)));
    EXPECT_LE(w->Data().size(), BinaryStream::kChunk);
    QFile before(f->NativePath());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), QByteArray("old"));
    ASSERT_TRUE(w->Close());
    auto r = BinaryStream::Open(*f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Read(r->BytesLeft()), expected);

    // Not closed: the old file stays.
    auto abandoned = BinaryStream::Create(*f);
    abandoned->Write(expected);
    abandoned->Write(expected);
    abandoned.reset();
    auto again = BinaryStream::Open(*f);
    EXPECT_EQ(again->Read(again->BytesLeft()), expected);

    // A folder that does not exist fails at Close, even after chunks went out.
    auto noFolder = FolderItem::FromPath(tempHome().Path() + "nofolder/big.bef");
    auto failing = BinaryStream::Create(*noFolder);
    failing->Write(expected);
    EXPECT_FALSE(failing->Close());
    EXPECT_EQ(noFolder->LastErrorCode, FolderItem::DestDoesNotExist);
}

// On a full disk a write fails whatever its size, the last small piece of a large one included:
// the old file stays byte for byte, the reason is the full disk, and no temporary file is left.
TEST(BinaryStream, AFullDiskFailsTheWriteAndKeepsTheOldFile)
{
    const struct {
        const char* name;
        qint64 size;
        qint64 free; // left on the disk before the write; -1: room for all but the write's last page
    } cases[] = {
        {"a few bytes on a full disk", 10, 0},
        {"a chunk on a full disk", BinaryStream::kChunk + 10, 0},
        {"the small end of a large write", 3 * BinaryStream::kChunk + 100, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SmallDisk disk(8 << 20);
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        const QString path = disk.Path() + "nb.bef";
        const QByteArray old(172, 'o');
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
        }
        const qint64 page = sysconf(_SC_PAGESIZE);
        ASSERT_TRUE(disk.Fill(c.free >= 0 ? c.free : (c.size / page) * page));

        auto f = FolderItem::FromPath(path);
        auto w = BinaryStream::Create(*f);
        const QByteArray piece(1000, 'n');
        for (qint64 left = c.size; left > 0; left -= piece.size())
            w->Write(QByteArrayView(piece).first(qMin<qint64>(left, piece.size())));
        EXPECT_FALSE(w->Close());
        EXPECT_EQ(f->LastErrorCode, FolderItem::DiskFull);

        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        const QStringList left = QDir(disk.Path()).entryList(QDir::Files);
        EXPECT_EQ(left, QStringList{"nb.bef"});
    }
}

// Blocks of a chunk or more go out at once, between the small writes around them.
TEST(BinaryStream, LargeBlocksKeepTheirPlaceBetweenSmallWrites)
{
    const QByteArray big(BinaryStream::kChunk + 5, 'b');
    auto f = FolderItem::FromPath(tempHome().Path() + "mixed.bef");
    auto w = BinaryStream::Create(*f);
    QByteArray expected;
    for (const QByteArray& piece : {QByteArray("head"), big, big, QByteArray(10, 's'), big, QByteArray("tail")}) {
        w->Write(piece);
        expected += piece;
    }
    w->WriteInt32(7);
    expected += QByteArray("\0\0\0\7", 4);
    ASSERT_TRUE(w->Close());
    auto r = BinaryStream::Open(*f);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Read(r->BytesLeft()), expected);
}

// Bytes read for good give their memory back on a stream of a file, and only those; a stream
// over the caller's data keeps them.
TEST(BinaryStream, ReleasedBytesOfAFileGoBackAndNoOthers)
{
    QByteArray bytes(64 * 1024, 'x');
    auto f = FolderItem::FromPath(tempHome().Path() + "release.bef");
    auto w = BinaryStream::Create(*f);
    w->Write(bytes);
    ASSERT_TRUE(w->Close());
    auto r = BinaryStream::Open(*f);
    ASSERT_TRUE(r);
    r->Release(100, 40000);
    const QByteArrayView all = r->ReadView(r->BytesLeft());
    EXPECT_EQ(all.first(100), bytes.first(100));
    EXPECT_EQ(all.sliced(40000), bytes.sliced(40000));
    EXPECT_EQ(all[20000], '\0') << "a whole page inside the range went back";

    BinaryStream memory(bytes);
    memory.Release(0, bytes.size());
    EXPECT_EQ(memory.ReadView(memory.BytesLeft()), bytes);
}
