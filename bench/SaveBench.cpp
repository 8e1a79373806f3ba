// Saving the open 100,000-record private notebook from the main window (offscreen), beside
// the core's private write of the same records to memory and to a file.
// Run: bench_save --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include "app/App.h"
#include "app/Startup.h"
#include "mainwindow/MW.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/WorkPool.h"

#include "RealisticNotebook.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace benchdata;

const QString kPassword = QStringLiteral("a reasonably long password");

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The window holds the private notebook as a read gives it, keyed with its password.
MW& windowWithNotebook(benchmark::State& state)
{
    static const bool ready = [] {
        CryptModule::SetMarker();
        MW& m = mw();
        m.SetPassWord(kPassword);
        m.MyRecord = readBack(100000, true, kPassword).MyRecord;
        return true;
    }();
    (void)ready;
    WorkPool::SetThreads(int(state.range(0)));
    state.counters["threads"] = WorkPool::Threads();
    return mw();
}

void BM_SaveFromWindow(benchmark::State& state)
{
    MW& m = windowWithNotebook(state);
    const auto file = FolderItem::FromPath(folder().filePath(QStringLiteral("window.bef")));
    for (auto _ : state)
        if (!m.SaveBinData(*file))
            state.SkipWithError("save failed");
}

void BM_CoreWriteToFile(benchmark::State& state)
{
    MW& m = windowWithNotebook(state);
    NotebookData d;
    d.MyRecord.swap(m.MyRecord);
    auto file = FolderItem::FromPath(folder().filePath(QStringLiteral("core.bef")));
    for (auto _ : state) {
        auto out = BinaryStream::Create(*file);
        if (!TamsaNotes::WriteNotebook(*out, d, true, kMark) || !out->Close())
            state.SkipWithError("write failed");
    }
    d.MyRecord.swap(m.MyRecord);
}

void BM_CoreWriteToMemory(benchmark::State& state)
{
    MW& m = windowWithNotebook(state);
    NotebookData d;
    d.MyRecord.swap(m.MyRecord);
    for (auto _ : state) {
        BinaryStream out;
        TamsaNotes::WriteNotebook(out, d, true, kMark);
        benchmark::DoNotOptimize(out.Data().constData());
    }
    d.MyRecord.swap(m.MyRecord);
}

BENCHMARK(BM_SaveFromWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreWriteToFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreWriteToMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in bench_notebook: large buffers stay mapped for every case alike.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    _Startup(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
