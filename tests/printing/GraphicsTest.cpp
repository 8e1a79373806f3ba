/*
 * Checks the painter-backed graphics object against real PDF output. It builds a zero-margin A4
 * PDF printer and measures line breaking and wrapping through the graphics object. It then prints
 * the notebook at two printer resolutions and reads each word's box back with the pdftotext tool,
 * so that positions are compared in points. WordBoxes keys its map by word text, so a repeated
 * word keeps only its last box.
 */
#include "printing/PrintingSupport.h"

#include "support/TempHome.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace {

QPrinter* PdfPrinter(QPrinter::PrinterMode mode, const QString& path)
{
    // The printer is created on the heap and the caller deletes it, only after the graphics object
    // has finished with it.
    auto* p = new QPrinter(mode);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(path);
    p->setPageSize(QPageSize(QPageSize::A4));
    // With zero margins the page coordinates start at the paper's edge, so A4 measures 595 by 842
    // points.
    p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return p;
}

// Each word of the PDF's first page with its box in points: xMin, yMin, xMax, yMax.
QMap<QString, QRectF> WordBoxes(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                          QStringLiteral("-")});
    // If pdftotext does not finish within 60 seconds, the output is empty and the returned map has
    // no words, so later contains() checks fail.
    EXPECT_TRUE(p.waitForFinished(60000));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QMap<QString, QRectF> out;
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        // Capture 5 is the word text, and insert replaces the box of any earlier word with the
        // same text.
        out.insert(m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return out;
}

TEST(PrinterGraphics, LineEndsOfEveryKindBreakLines)
{
    QPrinter* printer = PdfPrinter(QPrinter::HighResolution, tempHome().Path() + "lines.pdf");
    PainterGraphics g(printer);
    ASSERT_TRUE(g.IsActive());
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 10;
    // Each of \r, \r\n and \n breaks the line once, and the trailing \n yields an empty fifth
    // line.
    EXPECT_EQ(g.Lines("a\rb\r\nc\nd\n", 0), (QStringList{"a", "b", "c", "d", ""}));
    EXPECT_EQ(g.StringHeight("a\rb", 0), 2 * g.StringHeight("a", 0));

    // Wrapped at a width, every line fits and no character is lost.
    const QString text = QStringLiteral("The quick brown fox jumps over the lazy dog, ").repeated(6)
        + QStringLiteral("and_a_word_far_too_long_for_one_line_of_the_narrow_column");
    const QStringList lines = g.Lines(text, 120);
    EXPECT_GT(lines.size(), 10);
    for (const QString& line : lines)
        EXPECT_LE(g.StringWidth(line.trimmed()), 120) << line.toStdString();
    // Joining with nothing restores the text, so spaces stay at the line ends (hence the trimmed
    // width check) and the overlong word is cut inside itself.
    EXPECT_EQ(lines.join(QString()), text);
    EXPECT_EQ(g.StringHeight(text, 120), lines.size() * g.StringHeight("x", 120));
    // Painting ends before the printer is deleted.
    g.End();
    delete printer;
}

TEST(PrinterGraphics, PagesHaveTheirSizeInPointsAtAnyResolution)
{
    printtest::Load({{"Subject", {"First note"}}}, QStringLiteral("Banque"));
    QList<QMap<QString, QRectF>> runs;
    for (const auto mode : {QPrinter::HighResolution, QPrinter::ScreenResolution}) {
        const QString pdf = tempHome().Path() + QString::number(int(mode)) + ".pdf";
        QPrinter* printer = PdfPrinter(mode, pdf);
        {
            PainterGraphics g(printer);
            ASSERT_TRUE(g.IsActive());
            EXPECT_EQ(g.Width(), 595);
            EXPECT_EQ(g.Height(), 842);
            app().PrintM(g, false);
        }
        delete printer;
        runs << WordBoxes(pdf);
    }
    ASSERT_EQ(runs.size(), 2);
    for (const char* w : {"Subject", "Note", "First", "Page"}) {
        SCOPED_TRACE(w);
        ASSERT_TRUE(runs[0].contains(w));
        ASSERT_TRUE(runs[1].contains(w));
        EXPECT_NEAR(runs[0][w].left(), runs[1][w].left(), 0.5);
        EXPECT_NEAR(runs[0][w].bottom(), runs[1][w].bottom(), 0.5);
    }
    const QMap<QString, QRectF>& words = runs[0];
    EXPECT_NEAR(words["Subject"].left(), 20, 1.5);
    // The subject's baseline at 35: 16-point capitals stand above it.
    EXPECT_NEAR(words["Subject"].top(), 35 - 16 * 0.9, 3);
    // The footer under the body's limit, on the paper, centred.
    const QRectF page = words["Page"];
    EXPECT_GT(page.top(), 817);
    EXPECT_LE(page.bottom(), 842);
    ASSERT_TRUE(words.contains("[Block-note") && words.contains("1"));
    // The left edge of the first footer word plus the right edge of the last one comes to 595 only
    // if both side gaps are equal.
    EXPECT_NEAR(words["[Block-note"].left() + words["1"].right(), 595, 2);
}

} // namespace
