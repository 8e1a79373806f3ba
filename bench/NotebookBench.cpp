// Writing and reading public and private notebooks of realistic records, against two
// baselines over the same notebook: raw Blowfish ECB over exactly the cipher bytes its cells
// hold, and a flat walk that copies every cell's bytes into one buffer.
// Run: bench_notebook [--benchmark_filter=...]; ratios are read off one run.
#include "RealisticRecord.h"
#include "links/CommonPaths.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <string>
#include <vector>

namespace {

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

template <typename F>
void forEachCell(const NotebookData& d, F f)
{
    for (const TRecord& r : d.MyRecord) {
        f(r.DateCreation);
        f(r.DateModification);
        f(r.Subject);
        for (const QList<TCryptedString>* list : {&r.Notes, &r.Docs, &r.DocsPath, &r.UrlsId, &r.Urls, &r.PswsId, &r.Psws})
            for (const TCryptedString& c : *list)
                f(c);
    }
}

// The notebook as a read gives it.
NotebookData readBack(int records, bool crypted)
{
    const QByteArray bytes = fileBytes(records, crypted);
    NotebookData d;
    BinaryStream in(bytes);
    TamsaNotes::ReadNotebook(in, d, kPassword);
    return d;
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

// Saving a notebook that was opened: the records as a read gives them.
void BM_Write(benchmark::State& state, bool crypted)
{
    setUp();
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
void BM_ReadPrivateCold(benchmark::State& state)
{
    setUp();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cold.bef"));
    {
        auto file = FolderItem::FromPath(path);
        auto out = BinaryStream::Create(*file);
        NotebookData d = notebook(int(state.range(0)));
        TamsaNotes::WriteNotebook(*out, d, true, kMark);
        if (!out->Close())
            state.SkipWithError("cannot write the file");
    }
    const std::string command = selfPath + " --cold-read '" + path.toStdString() + "'";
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

int coldRead(const char* path)
{
    setUp();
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
// (the marker and date mark included): each cell's padded source, no framing.
void BM_RawBlowfish(benchmark::State& state)
{
    setUp();
    // The notebook as written: its document paths in common-path form, as the file holds them.
    NotebookData d = notebook(int(state.range(0)));
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, d, true, kMark);
    qint64 cipher = 40 + TCryptedString(kMark).FileSize(true) - 4; // the marker and the date mark
    forEachCell(d, [&](const TCryptedString& c) { cipher += c.FileSize(true) - 4; });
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

BENCHMARK_CAPTURE(BM_Write, public, false)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Write, private, true)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, public, false)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Read, private, true)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPrivateCold)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawBlowfish)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatWalk)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--cold-read") == 0)
        return coldRead(argv[2]);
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
