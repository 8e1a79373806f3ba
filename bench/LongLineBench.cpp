// A record whose note, or subject, holds a megabyte on one line, shown in the real main window
// (offscreen), beside the same text split into lines of 80 characters shown the same way, in
// the same run: each repetition shows both. Shown means the record's fields filled, the
// window painted and the field's whole text laid out.
// Run: bench_longline; read over_lines (one line over the split text) and the medians.
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "mainwindow/MW.h"

#include "QuietUser.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

// A megabyte of words, with letters beyond ASCII, on one line or in lines of 80 characters.
QString megabyte(bool inLines)
{
    const QString words = QStringLiteral("Relevé n° 12 du compte épargne, intérêts à 2 %; virement reçu ");
    QString out;
    out.reserve((1 << 20) + (1 << 14));
    qsizetype lineStart = 0;
    while (out.size() < (1 << 20)) {
        for (QChar c : words) {
            out += c;
            if (inLines && out.size() - lineStart == 80) {
                out += u'\n';
                lineStart = out.size();
            }
        }
    }
    return out;
}

enum class Field { Note, Subject };

TRecord recordWith(Field field, const QString& text)
{
    TRecord r;
    r.Init();
    r.Subject.Set(field == Field::Subject ? text : QStringLiteral("Compte"));
    r.Notes = CellList{TCryptedString(field == Field::Note ? text : QStringLiteral("note"))};
    return r;
}

// Seconds to show the record: filled, painted, and every line of the field laid out.
double show(MW& m, Field field)
{
    const auto start = Clock::now();
    m.AfficheRecord(0);
    QCoreApplication::processEvents();
    TEditField* f = field == Field::Note ? m.nEFNote.value(0) : m.SubjectTitle;
    QTextDocument* doc = f->document();
    benchmark::DoNotOptimize(doc->documentLayout()->blockBoundingRect(doc->lastBlock()));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ShowMegabyteLine(benchmark::State& state)
{
    const Field field = state.range(0) == 0 ? Field::Note : Field::Subject;
    state.SetLabel(field == Field::Note ? "note" : "subject");
    MW& m = mw();
    m.show();
    const TRecord oneLine = recordWith(field, megabyte(false));
    const TRecord inLines = recordWith(field, megabyte(true));
    double sumOne = 0, sumLines = 0;
    for (auto _ : state) {
        m.MyRecord = {inLines};
        const double lines = show(m, field);
        m.MyRecord = {oneLine};
        const double one = show(m, field);
        state.SetIterationTime(one);
        sumOne += one;
        sumLines += lines;
    }
    state.counters["lines_ms"] = benchmark::Counter(1000 * sumLines / double(state.iterations()));
    state.counters["over_lines"] = benchmark::Counter(sumOne / sumLines);
}
BENCHMARK(BM_ShowMegabyteLine)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    _Startup(argc, argv);
    setModal(std::make_unique<benchdata::QuietUser>());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
