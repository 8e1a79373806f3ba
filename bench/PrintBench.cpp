// Printing 1,000 ticked records to a PDF file through the page layout, in the real main window
// (offscreen). Reports the time and the page count; then reads the PDF back with pdftotext:
// every subject once, no password in clear (the exit code says whether it held).
// Run: bench_print [--benchmark_filter=...]
#include "RealisticNotebook.h"
#include "app/App.h"
#include "app/Startup.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "printing/Graphics.h"

#include <QPrinter>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kRecords = 1000;
QString pdfPath;

// Graphics that count the pages they draw.
class CountingGraphics : public PainterGraphics {
public:
    using PainterGraphics::PainterGraphics;
    void NextPage() override
    {
        ++Pages;
        PainterGraphics::NextPage();
    }
    int Pages = 1;
};

void Load()
{
    MW& m = mw();
    m.show();
    m.MyRecord.clear();
    for (int i = 0; i < kRecords; ++i)
        m.MyRecord.append(benchdata::realisticRecord(i));
    m.LB1->Set();
    m.LB1->DefaultSortColum = 1;
    m.LB1->Fill(m.MyRecord);
    for (qint32 row = 0; row < m.LB1->ListCount(); ++row)
        m.LB1->SetCellCheck(row, true);
    m.STFileName->setText(QStringLiteral("Bench"));
    App& a = app();
    a.NoteOnOff = a.DocOnOff = a.UrlOnOff = a.PswOnOff = true;
}

void BM_PrintTickedRecords(benchmark::State& state)
{
    Load();
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        CountingGraphics g(&printer);
        if (!g.IsActive()) {
            state.SkipWithError("the PDF cannot be written");
            return;
        }
        app().PrintM(g, false);
        g.End();
        pages = g.Pages;
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PrintTickedRecords)->Unit(benchmark::kMillisecond);

// Every subject on a line of its own exactly once, and no password value in clear.
bool CheckPdf()
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(120000))
        return false;
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // A page's first line follows a form feed.
    static const QRegularExpression lineEnd(QStringLiteral("[\\n\\f]"));
    QHash<QString, int> lines;
    for (const QString& line : text.split(lineEnd))
        ++lines[line];
    static const QRegularExpression bracketed(QStringLiteral("\\[([^\\]]*)\\]"));
    QSet<QString> shown;
    for (auto it = bracketed.globalMatch(text); it.hasNext();)
        shown.insert(it.next().captured(1));
    bool ok = true;
    for (int i = 0; i < kRecords; ++i) {
        const TRecord r = benchdata::realisticRecord(i);
        if (const int seen = lines.value(r.Subject.StrOriginal()); seen != 1) {
            std::fprintf(stderr, "subject %d printed %d times\n", i, seen);
            ok = false;
        }
        for (const TCryptedString& psw : r.Psws)
            if (shown.contains(psw.StrOriginal())) {
                std::fprintf(stderr, "password of record %d in clear\n", i);
                ok = false;
            }
    }
    return ok && text.count(QStringLiteral("[**********]")) == 2 * kRecords;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    _Startup(argc, argv);
    QTemporaryDir dir;
    pdfPath = dir.filePath(QStringLiteral("bench.pdf"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool ok = CheckPdf();
    std::printf("pdftotext: %s\n", ok ? "every subject once, no password in clear" : "FAILED");
    return ok ? 0 : 1;
}
