// Searching 100,000 records in all four parts for texts found nowhere, against two baselines
// over the same cells: a plain byte search in each cell (no folding), and one search over the
// same bytes joined in one buffer (the floor). Each case runs on realistic records and on
// records with short subjects (second argument 0 and 1).
// Run: bench_search --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
// --benchmark_report_aggregates_only=true; the ratios are read off one run.
#include "RealisticNotebook.h"

#include "search/RecordSearch.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <string.h>

namespace {

using namespace benchdata;

constexpr int kRecords = 100000;
const QList<bool> kAllParts {true, true, true, true};

// Found nowhere: a common first letter, and a long near miss of words the notes hold.
QString text(int length)
{
    return length == 3 ? QStringLiteral("ezq") : QStringLiteral("compte banqx");
}

const NotebookData& records(const benchmark::State& state)
{
    static const NotebookData realistic = readBack(kRecords, false);
    static const NotebookData shortSubjects = readBack(kRecords, false, QString(), Shape::Short);
    return state.range(1) == 0 ? realistic : shortSubjects;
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

qint64 searchedBytes(benchmark::State& state)
{
    state.SetLabel(state.range(1) == 0 ? shapeName(Shape::Realistic) : shapeName(Shape::Short));
    qint64 n = 0;
    forEachSearchedCell(records(state), [&](const TCryptedString& c) { n += c.Size(); });
    return n;
}

void BM_Search(benchmark::State& state)
{
    const NotebookData& d = records(state);
    const QString t = text(int(state.range(0)));
    for (auto _ : state) {
        const QList<qint32> hits = RecordSearch::FindRecords(d.MyRecord, t, kAllParts);
        if (!hits.isEmpty())
            state.SkipWithError("the text was found");
        benchmark::DoNotOptimize(hits.constData());
    }
    state.SetBytesProcessed(state.iterations() * searchedBytes(state));
}

void BM_PlainScanPerCell(benchmark::State& state)
{
    const NotebookData& d = records(state);
    const QByteArray needle = text(int(state.range(0))).toLatin1();
    for (auto _ : state) {
        bool found = false;
        forEachSearchedCell(d, [&](const TCryptedString& c) {
            const QByteArrayView b = c.Bytes();
            found = found || memmem(b.data(), size_t(b.size()), needle.constData(), size_t(needle.size())) != nullptr;
        });
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * searchedBytes(state));
}

void BM_PlainScanJoined(benchmark::State& state)
{
    QByteArray joined;
    joined.reserve(searchedBytes(state));
    forEachSearchedCell(records(state), [&](const TCryptedString& c) { joined.append(c.Bytes()); });
    const QByteArray needle = text(int(state.range(0))).toLatin1();
    for (auto _ : state) {
        const void* at = memmem(joined.constData(), size_t(joined.size()), needle.constData(), size_t(needle.size()));
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * joined.size());
}

} // namespace

// The text's length, then the shape of the records.
BENCHMARK(BM_Search)->ArgsProduct({{3, 12}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanPerCell)->ArgsProduct({{3, 12}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanJoined)->ArgsProduct({{3, 12}, {0, 1}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
