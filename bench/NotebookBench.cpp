// Writing and reading public and private notebooks of realistic records, against raw
// Blowfish ECB over the same number of bytes.
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <vector>

namespace {

const QString kPassword = QStringLiteral("a reasonably long password");
const QString kMark = QStringLiteral("12/03/2009 18:04:11");

// Subject, two notes, one document, one URL, two passwords.
TRecord realisticRecord(int i)
{
    TRecord r;
    const QString n = QString::number(i);
    r.DateCreation.Set(kMark);
    r.DateModification.Set(kMark);
    r.Subject.Set(QStringLiteral("Bank account ") + n);
    r.Notes = {TCryptedString(QStringLiteral("Agence: rue de la R\u00e9publique, Paris ") + n),
               TCryptedString(QStringLiteral("Conseiller: Mme Lef\u00e8vre\nT\u00e9l. 01 23 45 67 89\nOpen 9-17, closed on Mondays."))};
    r.Docs = {TCryptedString(QStringLiteral("Statement ") + n)};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/bank/statements/2010-") + n + QStringLiteral(".pdf"))};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.example.org/banque/login?id=") + n)};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString(QStringLiteral("Online"))};
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same@") + n)};
    return r;
}

void setUp()
{
    static const bool ready = [] {
        CryptModule::SetMarker();
        CryptModule::KeyCiphers(kPassword);
        TCommonPaths docs;
        docs.SetInternalNameAndPath(QStringLiteral("Docs"), QStringLiteral("/home/ann/Documents/"));
        CommonPathsModule::CommonPaths = {docs};
        return true;
    }();
    (void)ready;
}

NotebookData notebook(int records)
{
    NotebookData d;
    d.MyRecord.reserve(records);
    for (int i = 0; i < records; ++i)
        d.MyRecord.append(realisticRecord(i));
    return d;
}

QByteArray fileBytes(int records, bool crypted)
{
    NotebookData d = notebook(records);
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, d, crypted, kMark);
    return out.Data();
}

void BM_Write(benchmark::State& state, bool crypted)
{
    setUp();
    NotebookData d = notebook(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        BinaryStream out;
        TamsaNotes::WriteNotebook(out, d, crypted, kMark);
        bytes = out.Data().size();
        benchmark::DoNotOptimize(out.Data().constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = double(bytes);
}

void BM_Read(benchmark::State& state, bool crypted)
{
    setUp();
    const QByteArray bytes = fileBytes(int(state.range(0)), crypted);
    double heapPerRecord = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        NotebookData d;
        BinaryStream in(bytes);
        if (TamsaNotes::ReadNotebook(in, d, kPassword) != TamsaNotes::ReadResult::Ok)
            state.SkipWithError("read refused");
        heapPerRecord = double(mallinfo2().uordblks - before - size_t(bytes.size())) / double(state.range(0));
        benchmark::DoNotOptimize(d.MyRecord.constData());
        // Freeing the records read is not part of reading them.
        state.PauseTiming();
        d.MyRecord.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["heap_per_record"] = heapPerRecord;
}

// The baseline: Blowfish ECB over as many bytes as the private notebook file holds.
void BM_RawBlowfish(benchmark::State& state)
{
    setUp();
    const QByteArray file = fileBytes(int(state.range(0)), true);
    std::vector<uchar> buf(size_t(file.size() / 8 * 8), 0x5A);
    for (auto _ : state) {
        CryptModule::EncryptBlowfish->EncryptBlocks(buf.data(), buf.data(), qsizetype(buf.size()));
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(state.iterations() * qint64(buf.size()));
}

} // namespace

BENCHMARK_CAPTURE(BM_Write, public, false)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, private, true)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, public, false)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, private, true)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBlowfish)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
