// Writing and reading public and private notebooks of realistic records, against two
// baselines over the same notebook: raw Blowfish ECB over exactly the cipher bytes its cells
// hold, and a flat walk that copies every cell's bytes into one buffer.
// Reads and writes run on the work pool: the second argument is its size (0: every core the
// program may use; 1: the pool of one), reported as the counter "threads".
// Run: bench_notebook --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
// --benchmark_report_aggregates_only=true [--benchmark_filter=...]; ratios are read off one
// run. The interleaving matters on a machine whose speed drifts: a product and a baseline
// measured one after the other can be caught in different phases.
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/WorkPool.h"

#include "RealisticNotebook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

using namespace benchdata;

const QString kPassword = QStringLiteral("a reasonably long password");
std::string selfPath;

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

QByteArray fileBytes(int records, bool crypted)
{
    NotebookData d = notebook(records);
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, d, crypted, kMark);
    return out.Data();
}

// The notebook as a read gives it.
NotebookData readBack(int records, bool crypted)
{
    return benchdata::readBack(records, crypted, kPassword);
}

qint64 textBytes(const NotebookData& d)
{
    qint64 n = 0;
    forEachCell(d, [&](const TCryptedString& c) { n += c.Size(); });
    return n;
}

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The pool of the case's second argument.
void usePool(benchmark::State& state)
{
    WorkPool::SetThreads(int(state.range(1)));
    state.counters["threads"] = WorkPool::Threads();
}

// Saving a notebook that was opened: the records as a read gives them.
void BM_Write(benchmark::State& state, bool crypted)
{
    setUp();
    usePool(state);
    NotebookData d = readBack(int(state.range(0)), crypted);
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
    usePool(state);
    const int n = int(state.range(0));
    const QByteArray bytes = fileBytes(n, crypted);
    double heap = 0, text = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        NotebookData d;
        BinaryStream in(bytes); // shares the bytes, copies nothing
        if (TamsaNotes::ReadNotebook(in, d, kPassword) != TamsaNotes::ReadResult::Ok)
            state.SkipWithError("read refused");
        heap = double(heapInUse() - before);
        benchmark::DoNotOptimize(d.MyRecord.constData());
        // Freeing the records read is not part of reading them.
        state.PauseTiming();
        text = double(textBytes(d));
        d.MyRecord.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["heap_per_record"] = heap / n;
    state.counters["text_per_record"] = text / n;
}

// The private file read in a fresh process from disk; the child times its own read.
bool writePrivate(const QString& path, int records)
{
    auto file = FolderItem::FromPath(path);
    auto out = BinaryStream::Create(*file);
    NotebookData d = notebook(records);
    TamsaNotes::WriteNotebook(*out, d, true, kMark);
    return out->Close();
}

void BM_ReadPrivateCold(benchmark::State& state)
{
    setUp();
    usePool(state);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cold.bef"));
    if (!writePrivate(path, int(state.range(0))))
        state.SkipWithError("cannot write the file");
    const std::string command =
        selfPath + " --cold-read '" + path.toStdString() + "' " + std::to_string(state.range(1));
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        double seconds = -1;
        if (!child || std::fscanf(child, "%lf", &seconds) != 1 || pclose(child) != 0 || seconds < 0) {
            state.SkipWithError("the child read failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

int coldRead(const char* path, int threads)
{
    setUp();
    WorkPool::SetThreads(threads);
    const auto start = std::chrono::steady_clock::now();
    auto file = FolderItem::FromPath(QString::fromLocal8Bit(path));
    auto in = file ? BinaryStream::Open(*file) : nullptr;
    NotebookData d;
    if (!in || TamsaNotes::ReadNotebook(*in, d, kPassword) != TamsaNotes::ReadResult::Ok)
        return 1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%.9f\n", took.count());
    return 0;
}

// Raw Blowfish ECB over as many bytes as the cells of the private notebook hold enciphered
// (the marker and date mark included): each cell's padded source, no framing, in one buffer
// enciphered by one call on one thread, the fastest way this machine has to encipher them.
void BM_RawBlowfish(benchmark::State& state)
{
    setUp();
    // The notebook as written: its document paths in common-path form, as the file holds them.
    NotebookData d = notebook(int(state.range(0)));
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, d, true, kMark);
    const qint64 cipher = cipherBytes(d);
    std::vector<uchar> buf(size_t(cipher), 0x5A);
    for (auto _ : state) {
        CryptModule::EncryptBlowfish->EncryptBlocks(buf.data(), buf.data(), qsizetype(buf.size()));
        benchmark::DoNotOptimize(buf.data());
    }
    state.SetBytesProcessed(state.iterations() * cipher);
    state.counters["cipher_bytes"] = double(cipher);
}

// Every cell's bytes of the notebook, as a read gives it, copied into one new buffer.
void BM_FlatWalk(benchmark::State& state)
{
    setUp();
    const NotebookData d = readBack(int(state.range(0)), false);
    const qint64 total = textBytes(d);
    for (auto _ : state) {
        QByteArray flat;
        flat.reserve(total);
        forEachCell(d, [&](const TCryptedString& c) { flat.append(c.Bytes()); });
        benchmark::DoNotOptimize(flat.constData());
    }
    state.SetBytesProcessed(state.iterations() * total);
    state.counters["text_bytes"] = double(total);
}

} // namespace

// Records and pool size: every core for each size, then the pool of one.
void sizesAndPools(benchmark::internal::Benchmark* b)
{
    for (int records : {1000, 10000, 100000})
        b->Args({records, 0});
    b->Args({100000, 1});
}

BENCHMARK_CAPTURE(BM_Write, public, false)->Apply(sizesAndPools)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, private, true)->Apply(sizesAndPools)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, public, false)->Apply(sizesAndPools)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, private, true)->Apply(sizesAndPools)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPrivateCold)->Args({100000, 0})->Args({100000, 1})->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBlowfish)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The child of the cold read; and the file it reads, written for a look by hand.
    if (argc == 4 && std::strcmp(argv[1], "--cold-read") == 0)
        return coldRead(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--write-private") == 0) {
        setUp();
        return writePrivate(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) ? 0 : 1;
    }
    selfPath = argv[0];
    // Large buffers come from the heap and stay mapped, for every case alike: otherwise a
    // buffer above glibc's largest mmap threshold (32 MB) pays fresh page faults on each pass
    // and one below it does not, which says nothing about the code measured. (The program's
    // own file writes go out in 1 MB chunks.)
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
