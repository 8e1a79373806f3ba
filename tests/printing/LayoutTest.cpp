/*
 * Drives the notebook's print routine into a recording graphics object and checks what gets drawn.
 * The tests cover the body texts and styles of each entry kind, the rows that are left out, how
 * blocks move or split across pages, and the footer. Print loads the given records through
 * printtest::Load and then calls PrintM. Lines builds numbered note text, and the page arithmetic
 * in the tests counts 10 points for each line.
 */
#include "printing/PrintingSupport.h"

#include "texts/TamsaNotesTexts.h"

using printtest::Drawn;
using printtest::Rec;
using printtest::RecordingGraphics;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// showPasswords is passed straight to PrintM and decides whether passwords print in clear or
// masked.
void Print(RecordingGraphics& g, const QList<Rec>& records, bool showPasswords = false)
{
    printtest::Load(records);
    app().PrintM(g, showPasswords);
}

QString Lines(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("line %1").arg(i, 3, 10, QLatin1Char('0'));
    return out.join(u'\n');
}

TEST(PrintedEntries, HeadingsCountTheRowsAndBodiesFollowTheKind)
{
    struct Case {
        const char* what;
        Rec record;
        bool showPasswords;
        QStringList body;
    };
    // A heading numbers a row by its place among rows of its kind, so an empty first note is
    // skipped yet the next one is "Note #2". A document row needs a path, a URL row needs a URL,
    // and a one-character password is dropped. A masked password shows ten asterisks whatever its
    // length.
    const Case cases[] = {
        {"empty first note", {"S", {"", "filled"}}, false, {"S", "Note #2\n\nfilled"}},
        {"document", {"S", {}, {{"Title", "/home/ann/a.pdf"}}}, false,
         {"S", "Documentation #1\n\nTitle\n (/home/ann/a.pdf)"}},
        {"document without a path", {"S", {}, {{"Title", ""}}}, false, {"S"}},
        {"path with an empty title", {"S", {}, {{"", "/home/ann/a.pdf"}}}, false,
         {"S", "Documentation #1\n\n\n (/home/ann/a.pdf)"}},
        {"URL with an empty label", {"S", {}, {}, {{"https://example.org", ""}}}, false,
         {"S", "Url/Mail #1\n\n\n (https://example.org)"}},
        {"URL row without a URL", {"S", {}, {}, {{"", "Site"}}}, false, {"S"}},
        {"one-character password", {"S", {}, {}, {}, {{"x", "Pin"}}}, false, {"S"}},
        {"masked passwords", {"S", {}, {}, {}, {{"x", "Pin"}, {"ab", "Card"}, {"a much longer secret", "Site"}}}, false,
         {"S", "Password #2\n\nCard\n [**********]", "Password #3\n\nSite\n [**********]"}},
        {"passwords in clear", {"S", {}, {}, {}, {{"ab", "Card"}}}, true, {"S", "Password #1\n\nCard\n [ab]"}},
        {"empty record", {"S"}, false, {"S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingGraphics g;
        Print(g, {c.record}, c.showPasswords);
        EXPECT_EQ(g.BodyTexts(), c.body);
        // Each body item starts at x 20 and wraps at 555, which is 595 - 2 * 20.
        for (const Drawn& d : g.Body()) {
            EXPECT_EQ(d.x, 20);
            EXPECT_EQ(d.wrap, 555);
        }
    }
}

TEST(PrintedEntries, EachKindHasItsStyle)
{
    RecordingGraphics g;
    Print(g, {{"Bank", {"a note"}, {{"Statement", "/s.pdf"}}, {{"https://example.org", "Site"}}, {{"4711", "Card"}}}});
    struct Style {
        double size;
        bool bold, italic;
        QColor color;
    };
    // In draw order these are the subject (16 bold blue), then the note, the document (italic),
    // the URL (blue) and the password (red), all at 10 points.
    const Style expected[] = {
        {16, true, false, kBlue}, {10, false, false, kBlack}, {10, false, true, kBlack},
        {10, false, false, kBlue}, {10, false, false, kRed},
    };
    const QList<Drawn> body = g.Body();
    ASSERT_EQ(body.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(body[i].text.toStdString());
        EXPECT_EQ(body[i].font, "Arial");
        EXPECT_EQ(body[i].size, expected[i].size);
        EXPECT_EQ(body[i].bold, expected[i].bold);
        EXPECT_EQ(body[i].italic, expected[i].italic);
        EXPECT_FALSE(body[i].underline);
        EXPECT_EQ(body[i].color, expected[i].color);
    }
}

TEST(PrintedEntries, WithEveryKindOffOnlyTheSubjectsPrint)
{
    App& a = app();
    // With all four kind switches off, only the subjects are drawn.
    a.NoteOnOff = a.DocOnOff = a.UrlOnOff = a.PswOnOff = false;
    RecordingGraphics g;
    Print(g, {{"Bank", {"a note"}, {{"Statement", "/s.pdf"}}, {{"https://example.org", "Site"}}, {{"4711", "Card"}}},
              {"Car", {"tyres"}}});
    EXPECT_EQ(g.BodyTexts(), (QStringList{"Bank", "Car"}));
}

TEST(PrintedPages, ABlockEndingAtTheBodyLimitStaysOneMoreMovesWhole)
{
    // "A" takes 16 + 10; "B" starts at 61 and its note at 87: a note of n lines ends at 87 + 10 (n + 2).
    struct Case {
        int lines;
        int page;
        double y;
    };
    // With 71 lines the note ends at 87 + 10 * 73 = 817, exactly the body limit, and stays on page
    // 1. With 72 lines it would end at 827, so the whole block moves to the top of page 2 at y 35.
    for (const Case c : {Case{71, 1, 87}, Case{72, 2, 35}}) {
        SCOPED_TRACE(c.lines);
        RecordingGraphics g;
        Print(g, {{"A"}, {"B", {Lines(1, c.lines)}}});
        const QList<Drawn> body = g.Body();
        ASSERT_EQ(body.size(), 3);
        EXPECT_EQ(body[2].page, c.page);
        EXPECT_EQ(body[2].y, c.y);
        // Each page after the first counts as one NextPages, and every page gets a footer.
        EXPECT_EQ(g.NextPages, c.page - 1);
        EXPECT_EQ(g.Footers().size(), c.page);
    }
}

TEST(PrintedPages, ABlockTallerThanAPageIsSplitBetweenLines)
{
    RecordingGraphics g;
    // 200 lines need about 2020 points, far more than one page body from 35 to 817, so the block
    // must split.
    const QString note = Lines(1, 200);
    Print(g, {{"A", {note}, {}, {{"https://example.org", "Site"}}}});
    QList<Drawn> body = g.Body();
    ASSERT_GE(body.size(), 4);
    // The last item is the URL and the first is the subject, so only the note pieces remain.
    const Drawn url = body.takeLast();
    body.removeFirst(); // the subject
    QStringList pieces;
    int page = 0;
    for (const Drawn& d : body) {
        SCOPED_TRACE(d.page);
        EXPECT_GT(d.page, page);
        page = d.page;
        if (d.page > 1)
            EXPECT_EQ(d.y, 35);
        // A piece's bottom is its y plus 10 per line, and it must not pass the 817 limit.
        EXPECT_LE(d.y + 10 * (d.text.count(u'\n') + 1), 817);
        pieces << d.text;
    }
    // Joining the pieces with newlines restores the note, so every split falls between lines and
    // nothing is lost.
    EXPECT_EQ(pieces.join(u'\n'), "Note #1\n\n" + note);
    // The URL follows the note on the note's last page.
    EXPECT_EQ(url.page, page);

    const QList<Drawn> footers = g.Footers();
    ASSERT_EQ(footers.size(), page);
    for (int n = 1; n <= page; ++n) {
        EXPECT_EQ(footers[n - 1].page, n);
        EXPECT_TRUE(footers[n - 1].text.endsWith(QStringLiteral("]   Page %1").arg(n)));
    }
    EXPECT_EQ(g.NextPages, page - 1);
}

TEST(PrintedPages, TheFooterNamesTheNotebookCentredAtTheBottom)
{
    // An empty notebook name still prints the footer, with nothing after "name:".
    for (const QString& name : {QStringLiteral("Banque"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        RecordingGraphics g;
        printtest::Load({{"A", {"note"}}}, name);
        app().PrintM(g, false);
        const QList<Drawn> footers = g.Footers();
        ASSERT_EQ(footers.size(), 1);
        const Drawn& f = footers[0];
        const QString text = "[Block-note name:" + name + "]   Page 1";
        EXPECT_EQ(f.text, text);
        // Centring counts 6 points per character: "[Block-note name:Banque]   Page 1" has 33
        // characters, giving 198, and (595 - 198) / 2 = 198.5 truncates to 198.
        EXPECT_EQ(f.x, qint32((595 - qint32(text.size() * 6.0)) / 2.0));
        EXPECT_EQ(f.y, 839);
        EXPECT_EQ(f.font, "Arial");
        EXPECT_EQ(f.size, 12);
        EXPECT_FALSE(f.bold || f.italic || f.underline);
        EXPECT_EQ(f.color, kBlack);
        EXPECT_EQ(g.NextPages, 0);
    }
}

TEST(PrintedPages, TheFooterLeavesTheBodyStyleAsItWas)
{
    // A page break inside the documents: the next document is still italic, the URL blue.
    RecordingGraphics g;
    // The 66-line note pushes the second document onto page 2, so a 12-point plain black footer is
    // drawn between the two documents.
    Print(g, {{"A", {Lines(1, 66)}, {{"One", "/1.pdf"}, {"Two", "/2.pdf"}}, {{"https://example.org", "Site"}}}});
    const QList<Drawn> body = g.Body();
    ASSERT_EQ(body.size(), 5);
    EXPECT_EQ(body[2].page, 1);
    EXPECT_EQ(body[3].page, 2);
    // After the footer the body style is restored, so the document is still italic at 10 points
    // and the URL is still blue without italics.
    EXPECT_TRUE(body[3].italic);
    EXPECT_EQ(body[3].size, 10);
    EXPECT_EQ(body[4].color, kBlue);
    EXPECT_FALSE(body[4].italic);
}

} // namespace
