// Notebooks large enough to be read and written in several chunks of records, on one thread
// and on several.
#include "links/CommonPaths.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/NotebookTestSupport.h"
#include "records/WorkPool.h"
#include "platform/BinaryStream.h"
#include "support/TempHome.h"

#include <QFile>

#include <QtEndian>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace testsupport;
using TamsaNotes::ReadResult;

namespace {

const QString kPassword = QStringLiteral("p\u00e2ss");
// Several chunks on any pool; the last record is an empty one.
constexpr int kRecords = 3001;
// Longer than its token, so read paths grow past what the file holds.
const QString kFolder = QStringLiteral("/home/ann/") + QString(150, u'f') + u'/';

// Records of every shape: empty ones, short and long cells, token paths, several rows.
TRecord varied(int i)
{
    TRecord r = record(QStringLiteral("Subject %1").arg(i), i % 7 ? QStringLiteral("5/6/10 12:00:00") : QString());
    if (i % 5 == 0)
        return r;
    r.Notes = {TCryptedString(QString(i % 97, QChar(u'a' + i % 26))), TCryptedString(QStringLiteral("R\u00e9vision %1").arg(i))};
    r.Docs = {TCryptedString(QStringLiteral("Doc %1").arg(i))};
    r.DocsPath = {TCryptedString(kFolder + QStringLiteral("sub/%1.pdf").arg(i))};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Urls = {TCryptedString(QStringLiteral("https://example.org/login?id=%1").arg(i))};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString()};
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same@%1").arg(i))};
    return r;
}

NotebookData notebook(int n)
{
    NotebookData d;
    for (int i = 0; i < n; ++i)
        d.MyRecord.append(varied(i));
    return d;
}

QStringList allTexts(const TRecord& r)
{
    QStringList out {r.Subject.StrOriginal(), r.DateCreation.StrOriginal(), r.DateModification.StrOriginal()};
    for (const CellList* list : {&r.Notes, &r.Docs, &r.DocsPath, &r.UrlsId, &r.Urls, &r.PswsId, &r.Psws})
        out += texts(*list) << QStringLiteral("|");
    return out;
}

void expectSameRecords(const QList<TRecord>& a, const QList<TRecord>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(allTexts(a[i]), allTexts(b[i])) << i;
}

QStringList subjects(const NotebookData& d)
{
    QStringList out;
    for (const TRecord& r : d.MyRecord)
        out.append(r.Subject.StrOriginal());
    return out;
}

class ChunkedNotebook : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommonPathsModule::CommonPaths.clear();
        TCommonPaths docs;
        docs.SetInternalNameAndPath(QStringLiteral("Docs"), kFolder);
        CommonPathsModule::CommonPaths = {docs};
        CryptModule::SetMarker();
        CryptModule::KeyCiphers(kPassword);
    }
    void TearDown() override
    {
        WorkPool::SetThreads(0);
        TamsaNotes::Merge = false;
        CommonPathsModule::CommonPaths.clear();
    }

    // The notebook written by a pool of the given size.
    QByteArray writeWith(int threads, bool crypted, int records = kRecords)
    {
        WorkPool::SetThreads(threads);
        NotebookData d = notebook(records);
        return write(d, crypted);
    }
};

} // namespace

TEST_F(ChunkedNotebook, ManyThreadsWriteTheBytesOfOneAndReadThemBack)
{
    const NotebookData expected = [] {
        NotebookData d = notebook(kRecords);
        for (TRecord& r : d.MyRecord) // as a read gives them: the empty partner of a label
            r.PswsId.resize(r.Psws.size());
        return d;
    }();
    for (bool crypted : {false, true}) {
        const QByteArray one = writeWith(1, crypted);
        EXPECT_EQ(writeWith(4, crypted), one) << crypted;
        EXPECT_EQ(writeWith(7, crypted), one) << crypted;
        for (int threads : {1, 4}) {
            WorkPool::SetThreads(threads);
            NotebookData back;
            ASSERT_EQ(read(one, back, kPassword), ReadResult::Ok) << crypted << threads;
            expectSameRecords(back.MyRecord, expected.MyRecord);
            // A read notebook writes the same bytes again.
            EXPECT_EQ(write(back, crypted), one) << crypted << threads;
        }
    }
}

// A file's bytes are given back chunk by chunk as the records are built, on any pool.
TEST_F(ChunkedNotebook, AFileReadsAsItsBytesDo)
{
    for (bool crypted : {false, true}) {
        const QByteArray bytes = writeWith(1, crypted);
        NotebookData fromMemory;
        ASSERT_EQ(read(bytes, fromMemory, kPassword), ReadResult::Ok);
        auto f = FolderItem::FromPath(tempHome().Path() + "chunked.bef");
        QFile out(f->NativePath());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        for (int threads : {1, 4}) {
            WorkPool::SetThreads(threads);
            auto in = BinaryStream::Open(*f);
            ASSERT_TRUE(in);
            NotebookData d;
            ASSERT_EQ(TamsaNotes::ReadNotebook(*in, d, kPassword), ReadResult::Ok) << crypted << threads;
            expectSameRecords(d.MyRecord, fromMemory.MyRecord);
        }
    }
}

TEST_F(ChunkedNotebook, MergeAppendsEveryRecordInOrder)
{
    const QByteArray bytes = writeWith(4, true, 1000);
    NotebookData open;
    open.MyRecord = {record(QStringLiteral("kept"))};
    TamsaNotes::Merge = true;
    ASSERT_EQ(read(bytes, open, kPassword), ReadResult::Ok);
    ASSERT_EQ(open.MyRecord.size(), 1001);
    EXPECT_EQ(open.MyRecord[0].Subject.StrOriginal(), u"kept");
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(open.MyRecord[i + 1].Subject.StrOriginal(), QStringLiteral("Subject %1").arg(i));
}

// A fault anywhere, the last chunk's included, refuses the whole read before any record is
// built; the open notebook, merging or not, stays as it was.
TEST_F(ChunkedNotebook, RefusedReadOnManyThreadsChangesNothing)
{
    for (bool crypted : {false, true}) {
        const QByteArray good = writeWith(4, crypted);
        QByteArray badBound = good;
        // The last bound of the file: more passwords than the bytes left hold.
        qToBigEndian<qint32>(1000, badBound.data() + good.size() - 4);
        struct Case {
            const char* what;
            QByteArray bytes;
            QString password;
        };
        const Case cases[] = {
            {"cut in the last record", good.left(good.size() - 3), kPassword},
            {"cut in the middle", good.left(good.size() / 2), kPassword},
            {"last bound too large", badBound, kPassword},
            {"wrong password", good, QStringLiteral("wrong")},
        };
        for (bool merge : {false, true}) {
            TamsaNotes::Merge = merge;
            for (const Case& c : cases) {
                if (!crypted && c.password != kPassword)
                    continue;
                NotebookData d;
                d.MyRecord = {record(QStringLiteral("kept 1")), record(QStringLiteral("kept 2"))};
                d.LastUpdateMark = QStringLiteral("before");
                EXPECT_NE(read(c.bytes, d, c.password), ReadResult::Ok) << c.what << crypted << merge;
                EXPECT_EQ(subjects(d), QStringList({"kept 1", "kept 2"})) << c.what << crypted << merge;
                EXPECT_EQ(d.LastUpdateMark, u"before") << c.what;
            }
        }
        TamsaNotes::Merge = false;
    }
}

// A private body laid out from its bytes alone, before the password is known, is read into the
// records a plain read gives; the layout of another body is left aside; a damaged one has none.
TEST_F(ChunkedNotebook, ABodyLaidOutBeforeThePasswordReadsAsAPlainRead)
{
    const QByteArray bytes = writeWith(4, true), other = writeWith(4, true, 10);
    NotebookData plain;
    ASSERT_EQ(read(bytes, plain, kPassword), ReadResult::Ok);
    const auto readWith = [](const QByteArray& file, const QByteArray& laidOutFrom, NotebookData& d) {
        BinaryStream in(file);
        TamsaNotes::THeader header;
        EXPECT_EQ(TamsaNotes::ReadHeader(in, header), ReadResult::Ok);
        TamsaNotes::BodyLayout layout = TamsaNotes::LayOutPrivateBody(laidOutFrom, in.Position());
        QByteArray marker;
        TPsw foreign;
        EXPECT_TRUE(TCryptedString::ReadBinCrypted(in, marker) && TamsaNotes::MarkerFits(marker, foreign));
        const ReadResult r = TamsaNotes::ReadBody(in, header, d, foreign, &layout);
        return std::pair(r, layout);
    };
    for (int threads : {1, 4}) {
        WorkPool::SetThreads(threads);
        NotebookData d;
        auto [result, layout] = readWith(bytes, bytes, d);
        ASSERT_EQ(result, ReadResult::Ok) << threads;
        EXPECT_TRUE(layout.ok && layout.count == kRecords && layout.list.isEmpty()) << "its list was taken";
        expectSameRecords(d.MyRecord, plain.MyRecord);

        NotebookData fromOther;
        auto [otherResult, otherLayout] = readWith(bytes, other, fromOther);
        ASSERT_EQ(otherResult, ReadResult::Ok) << threads;
        EXPECT_EQ(otherLayout.list.size(), 10) << "left aside";
        expectSameRecords(fromOther.MyRecord, plain.MyRecord);
    }
    EXPECT_FALSE(TamsaNotes::LayOutPrivateBody(bytes.left(bytes.size() / 2), 12).ok);
}

TEST(WorkPool, EveryChunkRunsOnceAndAFailureReachesTheCaller)
{
    for (int threads : {1, 3, 8}) {
        WorkPool::SetThreads(threads);
        EXPECT_EQ(WorkPool::Threads(), threads);
        std::vector<std::atomic<int>> runs(1000);
        WorkPool::Run(1000, [&](qsizetype i) { runs[size_t(i)].fetch_add(1); });
        for (const auto& r : runs)
            ASSERT_EQ(r.load(), 1) << threads;

        std::atomic<int> done {0};
        EXPECT_THROW(WorkPool::Run(100,
                                   [&](qsizetype i) {
                                       if (i == 7)
                                           throw std::runtime_error("chunk 7");
                                       ++done;
                                   }),
                     std::runtime_error)
            << threads;
        if (threads > 1)
            EXPECT_EQ(done.load(), 99) << "the other chunks still run";
        // The pool still works after a failure.
        done = 0;
        WorkPool::Run(10, [&](qsizetype) { ++done; });
        EXPECT_EQ(done.load(), 10);
    }
    // A pool that grows between runs: its new threads wait for the next run, so every run
    // still ends only when all its chunks are done.
    for (int round = 0; round < 200; ++round) {
        WorkPool::SetThreads(2 + round % 7);
        std::atomic<int> finished {0};
        WorkPool::Run(16, [&](qsizetype) { ++finished; });
        ASSERT_EQ(finished.load(), 16) << round;
    }
    // A pool of one runs every chunk on the caller, in order.
    WorkPool::SetThreads(1);
    std::vector<qsizetype> order;
    const auto caller = std::this_thread::get_id();
    WorkPool::Run(5, [&](qsizetype i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(i);
    });
    EXPECT_EQ(order, std::vector<qsizetype>({0, 1, 2, 3, 4}));
    WorkPool::SetThreads(0);
    EXPECT_GE(WorkPool::Threads(), 1);
}
