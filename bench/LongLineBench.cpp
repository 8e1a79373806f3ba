// A record whose note, or subject, holds a megabyte on one line, shown in the real main window
// (offscreen), beside the same text split into lines of 80 characters shown the same way, in
// the same run: each repetition shows both. Shown means the record's fields filled, the
// window painted and the field's whole text laid out. The same records printed to a PDF file.
// A search finding 101 records whose subjects hold a megabyte each, beside the same records
// with subjects of a few words.
// Run: bench_longline; read over_lines (one line over the split text), over_short (megabyte
// subjects over short ones) and the medians.
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "printing/Graphics.h"
#include "search/WindowSearchResults.h"

#include "QuietUser.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <string>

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

// Each repetition measures the baseline, then the measured input: the time is the measured
// one's; <name>_ms is the baseline's mean, over_<name> the ratio of the two.
template <class Input, class Measure>
void compareWith(benchmark::State& state, const std::string& name, const Input& baseline, const Input& measured,
                 Measure measure)
{
    double sumMeasured = 0, sumBaseline = 0;
    for (auto _ : state) {
        const double base = measure(baseline);
        const double time = measure(measured);
        state.SetIterationTime(time);
        sumMeasured += time;
        sumBaseline += base;
    }
    state.counters[name + "_ms"] = benchmark::Counter(1000 * sumBaseline / double(state.iterations()));
    state.counters["over_" + name] = benchmark::Counter(sumMeasured / sumBaseline);
}

// The record with its text on one line measured against the same text in lines.
template <class Measure>
void compareWithLines(benchmark::State& state, Field field, Measure measure)
{
    state.SetLabel(field == Field::Note ? "note" : "subject");
    compareWith(state, "lines", recordWith(field, megabyte(true)), recordWith(field, megabyte(false)), measure);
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

// Records as a user keeps them, found by a word of their notes: subjects of a few words and a
// number, each followed by a megabyte on one line when long.
QList<TRecord> foundRecords(bool longSubjects)
{
    const QString more = longSubjects ? QLatin1Char(' ') + megabyte(false) : QString();
    QList<TRecord> records;
    for (int i = 0; i < 101; ++i) {
        TRecord r;
        r.Init();
        r.Subject.Set(QStringLiteral("Relevé compte %1").arg(100000 + 7919 * i % 900000) + more);
        r.Notes = CellList{TCryptedString(QStringLiteral("virement reçu, intérêts"))};
        records.append(r);
    }
    return records;
}

// Seconds from the search to the results put away: the search as the Find command runs it, the
// results window painted, End pressed in its list and painted, the window closed and the main
// window painted again.
double searchAndClose(MW& m)
{
    const auto start = Clock::now();
    m.DoSearch(QStringLiteral("virement"), {true, true, true, true});
    QCoreApplication::processEvents();
    WindowSearchResults& results = windowSearchResults();
    results.repaint();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(results.LBSearch, &end);
    results.repaint();
    results.close();
    QCoreApplication::processEvents();
    m.repaint();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Records of megabyte subjects measured against the same records with short subjects.
void BM_SearchResultsOfMegabyteSubjects(benchmark::State& state)
{
    MW& m = mw();
    m.show();
    compareWith(state, "short", foundRecords(false), foundRecords(true), [&m](const QList<TRecord>& records) {
        m.MyRecord = records;
        m.LB1->Fill(m.MyRecord);
        return searchAndClose(m);
    });
}
BENCHMARK(BM_SearchResultsOfMegabyteSubjects)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
