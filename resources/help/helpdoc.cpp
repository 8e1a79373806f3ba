// Renders a help document written in HTML into an A4 PDF: helpdoc input.html output.pdf
// Exits non-zero, saying why, when the PDF could not be written; an older PDF then stays.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpdoc input.html output.pdf\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helpdoc: cannot read %s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "helpdoc: cannot write %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        pdf.setTitle(QStringLiteral("Zephlorium"));
        pdf.setCreator(QStringLiteral("Zephlorium"));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(in.readAll()));
        doc.print(&pdf);
    }
    if (out.pos() == 0 || !out.commit()) {
        std::fprintf(stderr, "helpdoc: cannot write %s: %s\n", argv[2],
                     out.pos() == 0 ? "nothing was rendered" : qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
