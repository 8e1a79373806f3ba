// Searching 100,000 realistic records in all four parts for texts found nowhere, against two
// baselines over the same cells: a plain byte search in each cell (no folding), and one
// search over the same bytes joined in one buffer (the floor).
// Run: bench_search; the ratios are read off one run.
#include "RealisticNotebook.h"

#include "search/RecordSearch.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string.h>

namespace {

using namespace benchdata;

constexpr int kRecords = 100000;
const QList<bool> kAllParts {true, true, true, true};

// Found nowhere: a common first letter, and a long near miss of the first note.
QString text(int length)
{
    return length == 3 ? QStringLiteral("ezq") : QStringLiteral("rue de la Rx");
}

const NotebookData& records()
{
    static const NotebookData d = readBack(kRecords, false);
    return d;
}

// The cells the search looks at, in the order it looks.
template <typename F>
void forEachSearchedCell(const NotebookData& d, F f)
{
    for (const TRecord& r : d.MyRecord) {
        f(r.Subject);
        for (const CellList* list : {&r.Notes, &r.Docs, &r.DocsPath, &r.UrlsId, &r.Urls})
            for (const TCryptedString& c : *list)
                f(c);
    }
}

qint64 searchedBytes()
{
    qint64 n = 0;
    forEachSearchedCell(records(), [&](const TCryptedString& c) { n += c.Size(); });
    return n;
}

void BM_Search(benchmark::State& state)
{
    const NotebookData& d = records();
    const QString t = text(int(state.range(0)));
    for (auto _ : state) {
        const QList<qint32> hits = RecordSearch::FindRecords(d.MyRecord, t, kAllParts);
        if (!hits.isEmpty())
            state.SkipWithError("the text was found");
        benchmark::DoNotOptimize(hits.constData());
    }
    state.SetBytesProcessed(state.iterations() * searchedBytes());
}

void BM_PlainScanPerCell(benchmark::State& state)
{
    const NotebookData& d = records();
    const QByteArray needle = text(int(state.range(0))).toLatin1();
    for (auto _ : state) {
        bool found = false;
        forEachSearchedCell(d, [&](const TCryptedString& c) {
            const QByteArrayView b = c.Bytes();
            found = found || memmem(b.data(), size_t(b.size()), needle.constData(), size_t(needle.size())) != nullptr;
        });
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * searchedBytes());
}

void BM_PlainScanJoined(benchmark::State& state)
{
    QByteArray joined;
    joined.reserve(searchedBytes());
    forEachSearchedCell(records(), [&](const TCryptedString& c) { joined.append(c.Bytes()); });
    const QByteArray needle = text(int(state.range(0))).toLatin1();
    for (auto _ : state) {
        const void* at = memmem(joined.constData(), size_t(joined.size()), needle.constData(), size_t(needle.size()));
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * joined.size());
}

} // namespace

BENCHMARK(BM_Search)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanPerCell)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanJoined)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
