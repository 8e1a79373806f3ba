// A record whose note, or subject, holds a megabyte on one line, shown in the real main window
// (offscreen), beside the same text split into lines of 80 characters shown the same way, in
// the same run: each repetition shows both. Shown means the record's fields filled, the
// window painted and the field's whole text laid out. The same records printed to a PDF file.
// Run: bench_longline; read over_lines (one line over the split text) and the medians.
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "printing/Graphics.h"

#include "QuietUser.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTemporaryDir>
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

// Each repetition measures the record with its text in lines, then on one line: the time is the
// one line's, over_lines its ratio to the lines'.
template <class Measure>
void compareWithLines(benchmark::State& state, Field field, Measure measure)
{
    state.SetLabel(field == Field::Note ? "note" : "subject");
    const TRecord oneLine = recordWith(field, megabyte(false));
    const TRecord inLines = recordWith(field, megabyte(true));
    double sumOne = 0, sumLines = 0;
    for (auto _ : state) {
        const double lines = measure(inLines);
        const double one = measure(oneLine);
        state.SetIterationTime(one);
        sumOne += one;
        sumLines += lines;
    }
    state.counters["lines_ms"] = benchmark::Counter(1000 * sumLines / double(state.iterations()));
    state.counters["over_lines"] = benchmark::Counter(sumOne / sumLines);
}

Field fieldOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? Field::Note : Field::Subject;
}

void BM_ShowMegabyteLine(benchmark::State& state)
{
    const Field field = fieldOf(state);
    MW& m = mw();
    m.show();
    compareWithLines(state, field, [&](const TRecord& r) {
        m.MyRecord = {r};
        return show(m, field);
    });
}
BENCHMARK(BM_ShowMegabyteLine)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Seconds to print the record, ticked alone in the list, to a PDF file through the page layout.
double print(MW& m, const TRecord& r, const QString& pdf)
{
    m.MyRecord = {r};
    m.LB1->Fill(m.MyRecord);
    m.LB1->SetCellCheck(0, true);
    const auto start = Clock::now();
    QPdfWriter writer(pdf);
    PainterGraphics g(&writer);
    app().PrintM(g, false);
    g.End();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_PrintMegabyteLine(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    m.LB1->Set();
    app().NoteOnOff = true;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    compareWithLines(state, fieldOf(state), [&](const TRecord& r) { return print(m, r, pdf); });
}
BENCHMARK(BM_PrintMegabyteLine)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
