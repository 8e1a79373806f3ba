// Opening a 100,000-record private notebook in the real main window (offscreen), as File >
// Open does: the file read from disk, the password typed and confirmed in the password
// dialog, the records list filled and sorted, the first record shown and painted. Beside it
// the single-core raw baseline: Blowfish over exactly the cipher bytes the file holds.
// Run: bench_window [--benchmark_filter=...]; read the medians of the repetitions.
//
// The opens are timed from the password's confirmation (Return) to the first record painted.
// Counters of the opens: open_over_raw (the open over the raw pass made just before it, in
// the same repetition),
// heap_per_record and heap_over_file (mallinfo2 growth of the open, records, texts and list
// together, nothing subtracted), list_per_record (that growth less what the core's read of
// the same file holds, core_read_per_record), peak_over_file (the highest resident size
// during the open over the resident size before it, per byte of file), cores (the CPUs this
// process may run on).
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "platform/BinaryStream.h"
#include "platform/FolderItem.h"
#include "records/BlowfishMBS.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/PswDlg.h"

#include "QuietUser.h"
#include "RealisticNotebook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <sched.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace benchdata;

constexpr int kRecords = 100000;
const QString kPassword = QStringLiteral("a reasonably long password");
std::string selfPath;
QString notebookPath;

// The moment the password was confirmed, as Return in the dialog does it.
Clock::time_point confirmedAt;

// Answers the window's questions as a user opening the notebook does: the password typed in
// the password dialog, in the half second a quick typist takes, and confirmed; any other
// window or message closed at once.
class UserAtTheKeyboard : public QuietUser {
protected:
    void ShowWindow(QWidget* window) override
    {
        auto* d = qobject_cast<PswDlg*>(window);
        if (!d)
            return;
        takeTime(500);
        d->EFPswA->setText(kPassword);
        confirmedAt = Clock::now();
        d->PBPswOkA->click(); // the dialog's default button: what Return presses
    }
};

size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
double statusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::stod(line.substr(n + 1)) * 1024.0;
    }
    return 0;
}

// The highest resident size starts again from the current one.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

int cores()
{
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

double fileBytes()
{
    return double(QFileInfo(notebookPath).size());
}

// The program started as the executable starts it, in a home of its own, its modal questions
// answered by the user at the keyboard.
void startProgram(int& argc, char** argv, QTemporaryDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    _Startup(argc, argv);
    setModal(std::make_unique<UserAtTheKeyboard>());
    app().Event_Open();
    QCoreApplication::processEvents();
}

// The whole open through the window's own read path.
bool openInWindow()
{
    const auto file = FolderItem::FromPath(notebookPath);
    if (!file)
        return false;
    MW& m = mw();
    m.OpenThisFile(*file);
    QCoreApplication::processEvents(); // the list and the first record painted
    return m.fileRead && m.MyRecord.size() == kRecords && m.LB1->ListCount() == kRecords && m.CurrentRecordIndex >= 0;
}

// Writes the notebook the cases open, private under kPassword unless asked for a public one;
// keys the ciphers with the password.
bool writeNotebook(const QString& path, bool crypted = true)
{
    CryptModule::SetMarker();
    CryptModule::KeyCiphers(kPassword);
    auto file = FolderItem::FromPath(path);
    auto out = file ? BinaryStream::Create(*file) : nullptr;
    if (!out)
        return false;
    NotebookData d = notebook(kRecords);
    TamsaNotes::WriteNotebook(*out, d, crypted, kMark);
    return out->Close();
}

// Bytes the file holds enciphered: the marker, the date mark and every cell's padded source.
qint64 cipherBytes()
{
    return benchdata::cipherBytes(notebook(kRecords));
}

// One pass of the raw baseline over buf, in seconds.
double rawPass(std::vector<uchar>& buf)
{
    const auto start = Clock::now();
    CryptModule::EncryptBlowfish->DecryptBlocks(buf.data(), buf.data(), qsizetype(buf.size()));
    benchmark::DoNotOptimize(buf.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A pass of the raw baseline beside an open: the opens' ratios are each to the pass of their
// own repetition, so that a machine whose speed drifts does not tilt them.
double rawPassBeside()
{
    static std::vector<uchar> buf = [] {
        std::vector<uchar> b(size_t(cipherBytes()), 0x5A);
        rawPass(b); // pages touched
        return b;
    }();
    return rawPass(buf);
}

// The window back to an empty notebook, its memory given back to the system; the notebook
// list forgets the password, so that the next open asks for it.
void closeNotebook()
{
    MW& m = mw();
    m.DoInitDataSet(false);
    m.MyRecord.squeeze(); // a cleared list keeps its room, which the next read would free
    for (int row = 0; row < m.LBNotebook->topLevelItemCount(); ++row)
        m.LBNotebook->topLevelItem(row)->setData(0, Qt::UserRole, QByteArray());
    QCoreApplication::processEvents();
    malloc_trim(0);
}

// What the core's own read of the file holds: records and texts, no window.
double coreReadHeap()
{
    static const double bytes = [] {
        auto file = FolderItem::FromPath(notebookPath);
        const size_t before = heapInUse();
        NotebookData d;
        {
            auto in = BinaryStream::Open(*file); // the file's bytes go with the stream
            if (!in || TamsaNotes::ReadNotebook(*in, d, kPassword) != TamsaNotes::ReadResult::Ok)
                return -1.0;
        }
        return double(heapInUse() - before);
    }();
    return bytes;
}

void BM_RawBlowfish(benchmark::State& state)
{
    std::vector<uchar> buf(size_t(cipherBytes()), 0x5A);
    for (auto _ : state)
        state.SetIterationTime(rawPass(buf));
    state.SetBytesProcessed(state.iterations() * qint64(buf.size()));
    state.counters["cipher_bytes"] = double(buf.size());
    state.counters["cores"] = cores();
}

void BM_OpenInWindow(benchmark::State& state)
{
    const double core = coreReadHeap();
    double heap = 0, peak = 0, ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        closeNotebook();
        const double raw = rawPassBeside();
        const size_t before = heapInUse();
        const double rss = statusBytes("VmRSS");
        resetPeak();
        state.ResumeTiming();
        const bool opened = openInWindow();
        state.PauseTiming();
        const double seconds = std::chrono::duration<double>(Clock::now() - confirmedAt).count();
        state.SetIterationTime(seconds);
        ratio = seconds / raw;
        heap = double(heapInUse() - before);
        peak = statusBytes("VmHWM") - rss;
        if (!opened)
            state.SkipWithError("the notebook did not open");
        state.ResumeTiming();
    }
    const double file = fileBytes();
    state.counters["file_bytes"] = file;
    state.counters["cores"] = cores();
    state.counters["open_over_raw"] = ratio;
    state.counters["heap_per_record"] = heap / kRecords;
    state.counters["heap_over_file"] = heap / file;
    state.counters["core_read_per_record"] = core / kRecords;
    state.counters["list_per_record"] = (heap - core) / kRecords;
    state.counters["peak_over_file"] = peak / file;
}

// Return in the password dialog of a program just started: each run is a new process that
// starts, opens the notebook once and reports from Return to the first record shown.
void BM_OpenInFreshProcess(benchmark::State& state)
{
    const std::string command = selfPath + " --fresh-open '" + notebookPath.toStdString() + "' 2>/dev/null";
    double heap = 0, peak = 0, ratio = 0;
    for (auto _ : state) {
        const double raw = rawPassBeside();
        FILE* child = popen(command.c_str(), "r");
        double seconds = -1;
        if (!child || std::fscanf(child, "%lf %lf %lf", &seconds, &heap, &peak) != 3 || pclose(child) != 0
            || seconds < 0) {
            state.SkipWithError("the fresh open failed");
            break;
        }
        ratio = seconds / raw;
        state.SetIterationTime(seconds);
    }
    const double file = fileBytes();
    state.counters["cores"] = cores();
    state.counters["open_over_raw"] = ratio;
    state.counters["heap_per_record"] = heap / kRecords;
    state.counters["heap_over_file"] = heap / file;
    state.counters["peak_over_file"] = peak / file;
}

// The child of BM_OpenInFreshProcess: prints seconds from Return, heap growth and peak growth.
int freshOpen(int argc, char** argv, const char* path)
{
    QTemporaryDir home;
    startProgram(argc, argv, home);
    notebookPath = QString::fromLocal8Bit(path);
    const size_t before = heapInUse();
    const double rss = statusBytes("VmRSS");
    resetPeak();
    if (!openInWindow())
        return 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - confirmedAt).count();
    const double heap = double(heapInUse() - before);
    const double peak = statusBytes("VmHWM") - rss;
    std::printf("%.9f %.0f %.0f\n", seconds, heap, peak);
    std::fflush(stdout);
    std::_Exit(0); // the measure is taken; tearing down 100,000 records is not part of it
}

} // namespace

// One open a repetition, beside its own raw pass: the medians of the ratios are read off.
BENCHMARK(BM_RawBlowfish)->UseManualTime()->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInWindow)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInFreshProcess)->UseManualTime()->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // By hand, to profile one open: bench_window --write x.bef; bench_window --fresh-open x.bef
    // (bench_window --write x.bef public: the same records in a public notebook)
    if (argc == 3 && std::strcmp(argv[1], "--fresh-open") == 0) {
        int childArgc = 1;
        return freshOpen(childArgc, argv, argv[2]);
    }
    if ((argc == 3 || (argc == 4 && std::strcmp(argv[3], "public") == 0)) && std::strcmp(argv[1], "--write") == 0)
        return writeNotebook(QString::fromLocal8Bit(argv[2]), argc == 3) ? 0 : 1;
    selfPath = argv[0];
    benchmark::Initialize(&argc, argv);
    QTemporaryDir home;
    startProgram(argc, argv, home);
    notebookPath = home.filePath(QStringLiteral("Realistic.bef"));
    if (!writeNotebook(notebookPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(notebookPath));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0);
}
