// Filling the records list with a large notebook and showing its first record, in the real
// main window (offscreen).
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

TRecord record(int i)
{
    TRecord r;
    r.Init();
    const QString n = QString::number((i * 7919) % 100003); // not in subject order
    r.Subject.Set(QStringLiteral("Topic ") + n);
    r.Notes = {TCryptedString(QStringLiteral("Note of ") + n), TCryptedString(QStringLiteral("Second note"))};
    r.Docs = {TCryptedString(QStringLiteral("Statement ") + n)};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/") + n + QStringLiteral(".pdf"))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.example.org/") + n)};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same"))};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString(QStringLiteral("Online"))};
    return r;
}

void BM_FillAndShowFirst(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    QList<TRecord> records;
    for (int i = 0; i < state.range(0); ++i)
        records.append(record(i));
    m.MyRecord = records;
    for (auto _ : state) {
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
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillAndShowFirst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The heap the filled list holds per record (mallinfo2), the notebook itself not counted.
void BM_ListMemory(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.MyRecord.clear();
    for (int i = 0; i < state.range(0); ++i)
        m.MyRecord.append(record(i));
    double perRecord = 0;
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
    }
    state.counters["list_per_record"] = perRecord;
}
BENCHMARK(BM_ListMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A search that finds every record: the hits listed in the results window, sorted by
// subject and the first selected, and the first shown in the main window.
void BM_SearchEveryRecord(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.MyRecord.clear();
    for (int i = 0; i < state.range(0); ++i)
        m.MyRecord.append(record(i));
    m.LB1->DefaultSortColum = 1;
    m.LB1->Fill(m.MyRecord);
    const QList<bool> all {true, true, true, true};
    for (auto _ : state) {
        m.DoSearch(QStringLiteral("second note"), all);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SearchEveryRecord)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    _Startup(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
