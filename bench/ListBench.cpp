// Filling the records list with a large notebook and showing its first record, in the real
// main window (offscreen); sorting its subjects as the fill does, beside std::sort of the bytes
// alone and beside a sort by collator keys. Run with LANG set to the language to sort for.
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "platform/FontWarmUp.h"
#include "records/SubjectOrder.h"

#include "QuietUser.h"
#include "RealisticNotebook.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <numeric>
#include <string>

namespace {

using namespace benchdata;

// The case's records: its arguments are their count and their shape (0 realistic, 1 short).
QList<TRecord> caseRecords(benchmark::State& state)
{
    const Shape shape = state.range(1) == 0 ? Shape::Realistic : Shape::Short;
    state.SetLabel(shapeName(shape));
    return records(int(state.range(0)), shape);
}

// Each count with realistic records, then with short ones.
void realisticAndShort(benchmark::internal::Benchmark* b, std::initializer_list<int> counts)
{
    for (int shape : {0, 1})
        for (int n : counts)
            b->Args({n, shape});
}

// The main window holding the case's records, listed by subject.
MW& windowWithList(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.MyRecord = caseRecords(state);
    m.LB1->DefaultSortColum = 1;
    m.LB1->Fill(m.MyRecord);
    return m;
}

// The list filled with the window's records as an open fills it, the first record shown and
// everything painted.
void fillAndShowFirst(MW& m)
{
    m.LB1->Set();
    m.LB1->DefaultSortColum = 1;
    m.LB1->Fill(m.MyRecord);
    m.LB1->SortNow();
    m.LB1->ActiveRowForCM = 0;
    m.LB1->SetSelected(0, true);
    m.CurrentRecordIndex = m.LB1->RowTag(0);
    m.AfficheRecord(m.CurrentRecordIndex);
    QCoreApplication::processEvents();
}

void BM_FillAndShowFirst(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.MyRecord = caseRecords(state);
    for (auto _ : state)
        fillAndShowFirst(m);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillAndShowFirst)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {1000, 10000, 100000}); })->Unit(benchmark::kMillisecond);

std::string selfPath;
constexpr int kLaterFills = 5;

// The first fill of a process against the later ones: each repetition starts the program
// afresh as the executable does, leaves it idle for the moment a user takes to choose a
// notebook, reads the notebook as an open does, then fills the list and shows the first
// record once, then kLaterFills times more. first_over_later is the first fill over the
// median of the later ones of the same process.
void BM_FirstFillInFreshProcess(benchmark::State& state)
{
    const std::string command = selfPath + " --first-fill " + std::to_string(state.range(0)) + " "
                                + std::to_string(state.range(1)) + " 2>/dev/null";
    double first = 0, later = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        if (!child || std::fscanf(child, "%lf %lf", &first, &later) != 2 || pclose(child) != 0) {
            state.SkipWithError("the fresh fill failed");
            break;
        }
        state.SetIterationTime(first);
    }
    state.SetLabel(shapeName(state.range(1) == 0 ? Shape::Realistic : Shape::Short));
    state.counters["first_ms"] = first * 1e3;
    state.counters["later_ms"] = later * 1e3;
    state.counters["first_over_later"] = first / later;
}
BENCHMARK(BM_FirstFillInFreshProcess)
    ->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {100000}); })
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// The child of BM_FirstFillInFreshProcess: prints the first fill's seconds and the median of
// the later ones.
int firstFill(int argc, char** argv, int count, Shape shape)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    FontWarmUp::Begin();
    _Startup(argc, argv);
    setModal(std::make_unique<QuietUser>());
    app().Event_Open();
    MW& m = mw();
    m.show();
    NotebookData written = notebook(count, shape);
    takeTime(500); // the user choosing the notebook
    BinaryStream file;
    TamsaNotes::WriteNotebook(file, written, false, kMark);
    BinaryStream in(file.Data());
    NotebookData read;
    if (TamsaNotes::ReadNotebook(in, read, QString()) != TamsaNotes::ReadResult::Ok)
        return 1;
    m.MyRecord.swap(read.MyRecord);
    const auto timed = [&m] {
        const auto start = std::chrono::steady_clock::now();
        fillAndShowFirst(m);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double first = timed();
    std::vector<double> later;
    for (int i = 0; i < kLaterFills; ++i)
        later.push_back(timed());
    std::sort(later.begin(), later.end());
    std::printf("%.9f %.9f\n", first, later[later.size() / 2]);
    std::fflush(stdout);
    std::_Exit(0);
}

// Storing the shown record's changed subject, as Return in the subject does: its row moves to
// its place in the list sorted by subject. Compare with BM_SortSubjects, a whole sort.
void BM_StoreSubject(benchmark::State& state)
{
    MW& m = windowWithList(state);
    m.LB1->SortNow();
    const qint32 tag = m.LB1->RowTag(m.LB1->ListCount() / 2);
    const QString subject = m.MyRecord[tag].Subject.StrOriginal();
    int stores = 0;
    for (auto _ : state) {
        m.LB1->SetSubject(m.LB1->FindRowFromTag(tag), subject + (++stores % 2 ? QStringLiteral(" b") : QString()));
        m.LB1->SortNow();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StoreSubject)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {100000}); })->Unit(benchmark::kMillisecond);

// The subjects' order as the fill makes it.
void BM_SortSubjects(benchmark::State& state)
{
    const QList<TRecord> notebook = caseRecords(state);
    const auto sort = [&notebook] {
        SubjectOrder order;
        order.Reserve(notebook.size());
        for (const TRecord& r : notebook)
            order.AddBytes(r.Subject.Bytes());
        return order.Sorted();
    };
    sort(); // the collator's weights are made once a run
    for (auto _ : state)
        benchmark::DoNotOptimize(sort());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortSubjects)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {100000}); })->Unit(benchmark::kMillisecond);

// The floor: the subjects' bytes sorted as bytes, nothing else.
void BM_SortByteKeys(benchmark::State& state)
{
    const QList<TRecord> notebook = caseRecords(state);
    for (auto _ : state) {
        std::vector<QByteArrayView> keys;
        keys.reserve(size_t(notebook.size()));
        for (const TRecord& r : notebook)
            keys.push_back(r.Subject.Bytes());
        std::sort(keys.begin(), keys.end(), [](QByteArrayView a, QByteArrayView b) {
            const int c = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
            return c != 0 ? c < 0 : a.size() < b.size();
        });
        benchmark::DoNotOptimize(keys.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortByteKeys)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {100000}); })->Unit(benchmark::kMillisecond);

// A stable sort by the collator's own keys, each subject keyed once.
void BM_SortByCollatorKeys(benchmark::State& state)
{
    const QList<TRecord> notebook = caseRecords(state);
    for (auto _ : state) {
        QCollator collator;
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(notebook.size()));
        for (const TRecord& r : notebook)
            keys.push_back(collator.sortKey(r.Subject.StrOriginal()));
        std::vector<qint32> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortByCollatorKeys)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {100000}); })->Unit(benchmark::kMillisecond);

// The heap the filled list holds per record (mallinfo2), the notebook itself not counted.
void BM_ListMemory(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.MyRecord = caseRecords(state);
    double perRecord = 0, laidOut = 0;
    for (auto _ : state) {
        m.LB1->Fill({});
        QCoreApplication::processEvents();
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        m.LB1->DefaultSortColum = 1;
        m.LB1->Fill(m.MyRecord);
        m.LB1->SortNow();
        QCoreApplication::processEvents();
        perRecord = double(mallinfo2().uordblks - before) / double(state.range(0));
        // Scrolled to the end: the view has laid out every row.
        m.LB1->SetScrollPosition(m.LB1->ListCount() - 1);
        QCoreApplication::processEvents();
        laidOut = double(mallinfo2().uordblks - before) / double(state.range(0));
    }
    state.counters["list_per_record"] = perRecord;
    state.counters["laid_out_per_record"] = laidOut;
}
BENCHMARK(BM_ListMemory)->Args({100000, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// A search that finds every record: the hits listed in the results window, sorted by
// subject and the first selected, and the first shown in the main window.
void BM_SearchEveryRecord(benchmark::State& state)
{
    MW& m = windowWithList(state);
    const QList<bool> all {true, true, true, true};
    for (auto _ : state) {
        m.DoSearch(QStringLiteral("documents"), all); // in every document path
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchEveryRecord)->Apply([](benchmark::internal::Benchmark* b) { realisticAndShort(b, {1000, 100000}); })->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], "--first-fill") == 0) {
        int childArgc = 1;
        return firstFill(childArgc, argv, std::atoi(argv[2]), std::atoi(argv[3]) == 0 ? Shape::Realistic : Shape::Short);
    }
    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    _Startup(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
