// Counts the heap bytes a read asks for, by standing in for malloc in this test program.
#include "records/CryptModule.h"
#include "records/NotebookTestSupport.h"
#include "support/Sanitized.h"

#include <QtEndian>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
std::atomic<bool> counting {false};
std::atomic<qint64> requested {0};
std::atomic<qint64> calls {0};

void count(size_t n)
{
    if (counting.load(std::memory_order_relaxed)) {
        requested.fetch_add(qint64(n), std::memory_order_relaxed);
        calls.fetch_add(1, std::memory_order_relaxed);
    }
}
} // namespace

#ifndef ZEPH_SANITIZED
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);

void* malloc(size_t n)
{
    count(n);
    return __libc_malloc(n);
}
void* calloc(size_t k, size_t n)
{
    count(k * n);
    return __libc_calloc(k, n);
}
void* realloc(void* p, size_t n)
{
    count(n);
    return __libc_realloc(p, n);
}
void free(void* p)
{
    __libc_free(p);
}
}
#endif

// A valid header and date mark, a record count that passes the size check, then zeros: each
// zero record is a valid body of 56 bytes, so the file holds half the records it announces.
TEST(ReadMemory, ZeroBodyIsRefusedWithoutBuildingRecords)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer owns malloc";
#endif
    const qsizetype size = 1 << 20;
    QByteArray bytes(size, '\0');
    auto put = [&](qsizetype at, qint32 v) { qToBigEndian(v, bytes.data() + at); };
    put(4, 200);
    put(8, 123456789);
    put(12, 0); // empty date mark
    put(16, qint32((size - 20) / TRecord::kMinPlainBytes));

    NotebookData d;
    d.MyRecord = {testsupport::record(QStringLiteral("kept"))};
    BinaryStream in(bytes);
    requested = 0;
    counting = true;
    const auto result = TamsaNotes::ReadNotebook(in, d, {});
    counting = false;
    EXPECT_EQ(result, TamsaNotes::ReadResult::Damaged);
    const qint64 consumed = in.Position();
    EXPECT_GT(consumed, size / 2);
    EXPECT_LE(requested.load(), 2 * consumed) << "consumed " << consumed;
    ASSERT_EQ(d.MyRecord.size(), 1);
}

// Records whose lists hold one or two entries, their texts long and short: reading them asks
// the heap for room per notebook and per chunk of records, not per record or cell.
TEST(ReadMemory, ARecordsListsAndTextsTakeNoAllocationOfTheirOwn)
{
#ifdef ZEPH_SANITIZED
    GTEST_SKIP() << "the sanitizer owns malloc";
#endif
    constexpr int kRecords = 3000;
    NotebookData written;
    for (int i = 0; i < kRecords; ++i) {
        TRecord r = testsupport::record(QStringLiteral("Subject of record %1").arg(i));
        r.Notes = testsupport::cells({u"a note long enough to leave its cell", u"short"});
        r.Docs = testsupport::cells({u"Statement"});
        r.DocsPath = testsupport::cells({u"/home/ann/Documents/statement.pdf"});
        r.UrlsId = testsupport::cells({u"Site"});
        r.Urls = testsupport::cells({u"https://www.example.org/login"});
        r.PswsId = testsupport::cells({u"Card", u"Online"});
        r.Psws = testsupport::cells({u"4711", u"a password of some length"});
        written.MyRecord.append(r);
    }
    for (bool crypted : {false, true}) {
        if (crypted)
            CryptModule::KeyCiphers(QStringLiteral("password"));
        const QByteArray bytes = testsupport::write(written, crypted);
        NotebookData d;
        calls = 0;
        counting = true;
        const auto result = testsupport::read(bytes, d, crypted ? QStringLiteral("password") : QString());
        counting = false;
        ASSERT_EQ(result, TamsaNotes::ReadResult::Ok) << crypted;
        ASSERT_EQ(d.MyRecord.size(), kRecords);
        EXPECT_EQ(testsupport::texts(d.MyRecord.last().Psws).last(), QStringLiteral("a password of some length"));
        EXPECT_LT(calls.load(), kRecords / 10) << (crypted ? "private" : "public");
    }
}
