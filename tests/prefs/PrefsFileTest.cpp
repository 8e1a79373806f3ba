// The preferences file's bytes: writer, reader, older versions and damage.
#include "prefs/PrefsFile.h"
#include "prefs/PrefsTestSupport.h"
#include "update/SparkleModule.h"

#include <gtest/gtest.h>
#include <limits>

using namespace PrefsFile;
using testsupport::linesOf;
using testsupport::prefsData;

namespace {

// Builds a collection whose notebook count equals the size of its path list, so the written count
// and the lines after it agree; a test that wants them to disagree sets NbrNoteBook again
// afterwards, as CountsNeverNameMoreThanThereIs does with 5 for one path.
TCollection collection(const QString& name, const QStringList& paths, qint32 index, const QString& lastRead)
{
    TCollection c{name};
    c.filePath = paths;
    c.NbrNoteBook = qint32(paths.size());
    c.IndexDefaultRecent = index;
    c.LastReadedFile = lastRead;
    return c;
}

TCommonPaths commonPath(const QString& name, const QString& path)
{
    TCommonPaths p;
    // SetInternalNameAndPath fills the internal name as well as the name and path; for "A" the
    // written rows are "A", "@A@" and "/a/", as LineCountFollowsTheSizeRule expects.
    p.SetInternalNameAndPath(name, path);
    return p;
}

// Every row with something in it: accents, a collection named with a leading blank, a
// collection without notebooks, drawer entries and common paths.
State richState()
{
    State s;
    s.Longueur = 50.5;
    s.Unit = 1;
    s.Langage = 1;
    s.Orientation = 2;
    s.TextSize = 14;
    // Element 0 is the current collection: its name is left empty here and is not compared by
    // expectSameSettings, while CollectIon_Name carries "Général". " Été" must keep its leading
    // blank through a write and a read, and "Vide" has no path and index -1.
    s.ACollection = {
        collection(QString(), {u"/home/zoé/Notes/Maison.bef"_qs, u"/home/zoé/Notes/Travail.bef"_qs}, 1,
                   u"/home/zoé/Notes/Travail.bef"_qs),
        collection(u" Été"_qs, {u"/home/zoé/Archives/Vieux carnet.bef"_qs}, 0, u"/home/zoé/Archives/Vieux carnet.bef"_qs),
        collection(u"Vide"_qs, {}, -1, QString()),
    };
    s.ColorNote = 0xFFF0C0;
    s.ColorDoc = 0xC0FFC0;
    s.ColorUrl = 0xC0C0FF;
    s.ColorPsw = 0xFF8080;
    // Negative places for the main window and the sticker (MWTop -40, WRLeft -96) check that
    // signed values survive the file unchanged.
    s.MWTop = -40;
    s.MWLeft = 1300;
    s.ToolShiftH = 3;
    s.Automatic = false;
    s.LastReadedFile = u"/home/zoé/Notes/Travail.bef"_qs;
    s.filesOnDrawers = {u"/usr/bin/gedit"_qs, u"/home/zoé/Téléchargements/"_qs};
    s.KeepStatisticsColor = 0x102030;
    s.WinHasBackColor = false;
    s.WindowColor = 0xEFDFCF;
    s.DrawerHidden = false;
    s.WRLeft = -96;
    s.WRTop = 500;
    // Matches the three collections above; CountsNeverNameMoreThanThereIs shows that the writer
    // counts what the list holds rather than this field.
    s.CollectionsNumber = 3;
    s.CollectIon_Name = u"Général"_qs;
    s.CommonPaths = {commonPath(u"Docs"_qs, u"/home/zoé/Documents/"_qs), commonPath(u"Médias"_qs, u"/srv/médias/"_qs)};
    return s;
}

// The fields the file keeps, for comparing two states.
void expectSameSettings(const State& a, const State& b)
{
    // ToolShiftH is not among these fields: rows 10 to 13 are never read, so a read state holds 0
    // there.
    EXPECT_EQ(a.Longueur, b.Longueur);
    EXPECT_EQ(a.Unit, b.Unit);
    EXPECT_EQ(a.Langage, b.Langage);
    EXPECT_EQ(a.Orientation, b.Orientation);
    EXPECT_EQ(a.TextSize, b.TextSize);
    ASSERT_EQ(a.ACollection.size(), b.ACollection.size());
    for (qsizetype i = 0; i < a.ACollection.size(); ++i) {
        SCOPED_TRACE(i);
        // Element 0's name is not compared: richState leaves it empty, and the current
        // collection's name travels as CollectIon_Name, compared below.
        if (i > 0)
            EXPECT_EQ(a.ACollection[i].Name, b.ACollection[i].Name);
        EXPECT_EQ(a.ACollection[i].filePath, b.ACollection[i].filePath);
        EXPECT_EQ(a.ACollection[i].IndexDefaultRecent, b.ACollection[i].IndexDefaultRecent);
        EXPECT_EQ(a.ACollection[i].LastReadedFile, b.ACollection[i].LastReadedFile);
    }
    // The four note colours are compared as one list, so a failure prints all of them together.
    EXPECT_EQ(QList<quint32>({a.ColorNote, a.ColorDoc, a.ColorUrl, a.ColorPsw}),
              QList<quint32>({b.ColorNote, b.ColorDoc, b.ColorUrl, b.ColorPsw}));
    EXPECT_EQ(a.MWTop, b.MWTop);
    EXPECT_EQ(a.MWLeft, b.MWLeft);
    EXPECT_EQ(a.Automatic, b.Automatic);
    EXPECT_EQ(a.LastReadedFile, b.LastReadedFile);
    EXPECT_EQ(a.filesOnDrawers, b.filesOnDrawers);
    EXPECT_EQ(a.KeepStatisticsColor, b.KeepStatisticsColor);
    EXPECT_EQ(a.WinHasBackColor, b.WinHasBackColor);
    EXPECT_EQ(a.WindowColor, b.WindowColor);
    EXPECT_EQ(a.DrawerHidden, b.DrawerHidden);
    EXPECT_EQ(a.WRLeft, b.WRLeft);
    EXPECT_EQ(a.WRTop, b.WRTop);
    EXPECT_EQ(a.CollectionsNumber, b.CollectionsNumber);
    EXPECT_EQ(a.CollectIon_Name, b.CollectIon_Name);
    ASSERT_EQ(a.CommonPaths.size(), b.CommonPaths.size());
    for (qsizetype i = 0; i < a.CommonPaths.size(); ++i) {
        EXPECT_EQ(a.CommonPaths[i].Name, b.CommonPaths[i].Name);
        EXPECT_EQ(a.CommonPaths[i].InternalName, b.CommonPaths[i].InternalName);
        EXPECT_EQ(a.CommonPaths[i].Path, b.CommonPaths[i].Path);
    }
}

} // namespace

// Reals are written with five decimals and no leading zero, and a value that rounds to zero loses
// its sign: -0.000001 gives ".00000", while -0.5 gives "-.50000".
TEST(PrefsWriter, RealsAndCounts)
{
    struct Case {
        double value;
        const char* written;
    };
    for (const Case& c : {Case{109.0, "109.00000"}, Case{50.5, "50.50000"}, Case{0.5, ".50000"},
                          Case{200, "200.00000"}, Case{-0.5, "-.50000"}, Case{-0.000001, ".00000"}}) {
        LineWriter out;
        out.Real(c.value);
        // Each value gets a fresh writer, so Bytes() holds just that one line and its "\n".
        EXPECT_EQ(out.Bytes(), QByteArray(c.written) + '\n') << c.value;
    }
    LineWriter out;
    // Every CR and LF inside a value becomes a blank, each on its own: "a\nb\rc\r\n" turns into "a
    // b c" followed by two blanks for the CR LF pair.
    out.Line(u"a\nb\rc\r\n"_qs);
    // A colour takes three lines, red, green and blue in decimal: 0x40 is 64, 0x1D is 29 and 0x00
    // is 0.
    out.Color(0x401D00);
    out.Bool(true);
    EXPECT_EQ(out.Bytes(), "a b c  \n64\n29\n0\ntrue\n");
}

// 66 lines, one per path and drawer entry, four per further collection, three per common path.
TEST(PrefsWriter, LineCountFollowsTheSizeRule)
{
    State s;
    // An empty state gives the 66-line base: row 7 with no collection writes the count "0", the
    // index -1 and a single blank for the last-read path.
    EXPECT_EQ(linesOf(Write(s)).size(), 66); // no collection at all: "0", -1, " "
    // Index 15 is that single-blank last-read line of row 7.
    EXPECT_EQ(linesOf(Write(s))[15], " ");
    s.ACollection = {collection(QString(), {"/a/n1.bef", "/a/n2.bef"}, 0, "/a/n1.bef"),
                     collection("One", {"/b/x.bef"}, 0, {}), collection("None", {}, -1, {})};
    s.CollectionsNumber = 3;
    s.filesOnDrawers = {"/usr/bin/app"};
    s.CommonPaths = {commonPath("A", "/a/"), commonPath("B", "/b/")};
    const QList<QByteArray> lines = linesOf(Write(s));
    // By the size rule: 66 + 2 paths of the current collection + 1 path of "One" + 1 drawer entry
    // + 4 × 2 further collections + 3 × 2 common paths = 84.
    EXPECT_EQ(lines.size(), 84);
    // Row 25 ends the file: its last index, 1 for two entries, then name, internal name and path
    // for each entry.
    EXPECT_EQ(lines.mid(lines.size() - 7), QList<QByteArray>({"1", "A", "@A@", "/a/", "B", "@B@", "/b/"}));
}

// Counts larger than their lists (five notebooks for one path, four collections for one) are
// written as the lists' real sizes, so the file still reads whole and undamaged.
TEST(PrefsWriter, CountsNeverNameMoreThanThereIs)
{
    State s;
    TCollection c = collection(QString(), {"/a/n1.bef"}, 0, {});
    c.NbrNoteBook = 5;
    s.ACollection = {c};
    s.CollectionsNumber = 4;
    const Reading r = Read(Write(s));
    EXPECT_FALSE(r.Damaged);
    EXPECT_EQ(r.Values.ACollection.size(), 1);
    EXPECT_EQ(r.Values.ACollection[0].filePath, QStringList{"/a/n1.bef"});
    EXPECT_EQ(r.Values.CollectionsNumber, 1);
}

TEST(PrefsFile, RichStateMatchesItsGoldenFileAndReadsBackToTheSameBytes)
{
    // CheckAtStart is set before the write so the golden file's CheckAtStart row holds "true",
    // then cleared before the read so the check after it shows that the read set it again.
    SparkleModule::CheckAtStart = true;
    const State rich = richState();
    const QByteArray written = Write(rich);
    EXPECT_EQ(written, prefsData("rich.txt"));
    SparkleModule::CheckAtStart = false;
    Reading r = Read(written);
    EXPECT_FALSE(r.Damaged);
    EXPECT_EQ(r.Version, 16);
    // 25 is every row of version 16.
    EXPECT_EQ(r.RowsRead, 25);
    EXPECT_TRUE(SparkleModule::CheckAtStart);
    expectSameSettings(r.Values, rich);
    EXPECT_EQ(r.Values.ToolShiftH, 0); // rows 10 to 13 are never read: the program keeps its own
    // The read leaves ToolShiftH at 0, so it is copied in; with it, writing the read state must
    // give the golden bytes again.
    r.Values.ToolShiftH = rich.ToolShiftH;
    // Compared as std::string so that a mismatch prints both files as text.
    EXPECT_EQ(Write(r.Values).toStdString(), written.toStdString());
}

// Int takes the leading whole number after blanks, stops at a dot, comma or letter and clamps to
// the qint32 range; Real also takes a comma as the decimal mark; Bool is true only for "true" in
// any case with nothing after it, so "true " and "1" are false; unreadable text gives 0.
TEST(PrefsReader, ValueLines)
{
    struct Case {
        const char* line;
        qint32 integer;
        double real;
        bool boolean;
    };
    const Case cases[] = {
        {"12", 12, 12, false},
        {" -7 px", -7, -7, false},
        {"12.7", 12, 12.7, false},
        {"109,00000", 109, 109, false},
        {".5", 0, 0.5, false},
        {"99999999999", std::numeric_limits<qint32>::max(), 99999999999.0, false},
        {"-99999999999", std::numeric_limits<qint32>::min(), -99999999999.0, false},
        {"abc", 0, 0, false},
        {"", 0, 0, false},
        {"True", 0, 0, true},
        {"TRUE", 0, 0, true},
        {"true ", 0, 0, false},
        {"1", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QByteArray bytes = QByteArray(c.line) + '\n';
        // Each parse uses its own reader, since reading a value consumes its line.
        EXPECT_EQ(LineReader(bytes).Int(), c.integer);
        EXPECT_DOUBLE_EQ(LineReader(bytes).Real(), c.real);
        EXPECT_EQ(LineReader(bytes).Bool(), c.boolean);
    }
}

// A line ends at LF, at CR or at a CR LF pair, which counts once; a lone CR after a CR LF still
// makes an empty line. UTF-8 and Mac Roman bytes both come out as the same text, as the last two
// cases expect.
TEST(PrefsReader, LineEndsAndEncodings)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"mixed, empty lines kept", "a\r\n\rb\n\nc", {"a", "", "b", "", "c"}},
        {"UTF-8", "Zo\xC3\xA9\n", {u"Zoé"_qs}},
        {"Mac Roman", "Zo\x8E\n\x88t\x8F\n", {u"Zoé"_qs, u"àtè"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader in(c.bytes);
        QStringList got;
        while (!in.AtEnd())
            got.append(in.Line());
        EXPECT_EQ(got, c.lines);
        // Reading exactly the lines there are does not set Cut; one read past the end returns an
        // empty string and sets it.
        EXPECT_FALSE(in.Cut());
        EXPECT_EQ(in.Line(), QString()); // past the end: empty
        EXPECT_TRUE(in.Cut());
    }
}

// The row is two lines, a label then a value; only "true" in any case turns the check on, while
// "1" or an empty value turns it off.
TEST(PrefsReader, CheckAtStartRow)
{
    struct Case {
        const char* bytes;
        bool checkAtStart;
    };
    for (const Case& c : {Case{"CheckAtStart\ntrue\nnext\n", true}, Case{"CheckAtStart\nTrue\nnext\n", true},
                          Case{"CheckAtStart\nfalse\nnext\n", false}, Case{"CheckAtStart\n1\nnext\n", false},
                          Case{"CheckAtStart\n\nnext\n", false}}) {
        SCOPED_TRACE(c.bytes);
        // CheckAtStart starts at the opposite of the expected value, so each case shows that the
        // read wrote it.
        SparkleModule::CheckAtStart = !c.checkAtStart;
        LineReader in(c.bytes);
        SparkleModule::ReadCheckStartPrefs(in);
        EXPECT_EQ(SparkleModule::CheckAtStart, c.checkAtStart);
        EXPECT_EQ(in.Line(), "next"); // two lines each
    }
    for (bool on : {false, true}) {
        SparkleModule::CheckAtStart = on;
        LineWriter out;
        SparkleModule::WriteCheckStartPrefs(out);
        // The writer writes the label and then a lowercase "true" or "false".
        EXPECT_EQ(out.Bytes(), on ? "CheckAtStart\ntrue\n" : "CheckAtStart\nfalse\n");
    }
}

// Older files: each version reads the rows it has, and lines past a short file's end read empty.
TEST(PrefsReader, OlderVersions)
{
    SparkleModule::CheckAtStart = false;
    struct Case {
        const char* file;
        qint32 version;
        int lastRow;     // the last row the version holds
        QStringList notebooks;
        QString lastRead; // element 0's last-read line (from version 16)
        qint32 collections;
    };
    const Case cases[] = {
        {"v1.txt", 1, 6, {}, {}, 0},
        {"v3.txt", 3, 8, {"/home/u/a.bef"}, {}, 0},
        {"v13.txt", 13, 20, {"/home/u/a.bef", "/home/u/b.bef"}, {}, 0},
        {"v15.txt", 15, 25, {"/home/u/a.bef"}, {}, 2},
        {"v17.txt", 16, 25, {"/home/u/a.bef"}, "/home/u/a.bef", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Reading r = Read(prefsData(c.file));
        EXPECT_FALSE(r.Damaged);
        EXPECT_EQ(r.Version, c.version);
        for (int row = 1; row <= 25; ++row)
            EXPECT_EQ(r.Has(row), row <= c.lastRow || (row >= 10 && row <= 13)) << row;
        EXPECT_EQ(r.Values.TextSize, 10);
        // Row 7 holds the current collection; its default index is 0 in every fixture, and its
        // last-read path exists only from version 16, so older versions read it empty.
        if (r.Has(7)) {
            ASSERT_FALSE(r.Values.ACollection.isEmpty());
            EXPECT_EQ(r.Values.ACollection[0].filePath, c.notebooks);
            EXPECT_EQ(r.Values.ACollection[0].IndexDefaultRecent, 0);
            EXPECT_EQ(r.Values.ACollection[0].LastReadedFile, c.lastRead);
        }
        if (r.Has(8))
            EXPECT_EQ(r.Values.ColorNote, 0x102030u);
        // Row 20 is the sticker's place; v13 is the first fixture that holds it.
        if (r.Has(20))
            EXPECT_EQ(r.Values.WRLeft, 77);
        if (r.Has(22))
            EXPECT_EQ(r.Values.CollectionsNumber, c.collections);
    }
    // Version 15: the further collection, then the common paths' last index with one entry.
    const Reading v15 = Read(prefsData("v15.txt"));
    // Version 15's row 22 count is 2, so one further collection, "Old", is read after the current
    // one.
    ASSERT_EQ(v15.Values.ACollection.size(), 2);
    EXPECT_EQ(v15.Values.ACollection[1].Name, "Old");
    EXPECT_EQ(v15.Values.ACollection[1].filePath, QStringList{"/home/u/old.bef"});
    ASSERT_EQ(v15.Values.CommonPaths.size(), 1);
    EXPECT_EQ(v15.Values.CommonPaths[0].Path, "/home/u/Docs/");
}

// Written by hand elsewhere: CR line ends, Mac Roman accents, a comma, colon paths.
TEST(PrefsReader, HandMadeFile)
{
    // The hand-made file's colon paths, Mac Roman accents and comma decimal all read as written,
    // with all 25 rows read.
    const Reading r = Read(prefsData("handmade.txt"));
    EXPECT_FALSE(r.Damaged);
    EXPECT_EQ(r.Version, 16);
    EXPECT_EQ(r.RowsRead, 25);
    EXPECT_EQ(r.Values.Longueur, 109.0);
    ASSERT_EQ(r.Values.ACollection.size(), 2);
    EXPECT_EQ(r.Values.ACollection[0].filePath, QStringList({u"Disque:Notes:Maison.bef"_qs, u"Disque:Notes:Été.bef"_qs}));
    EXPECT_EQ(r.Values.CollectIon_Name, u"Général"_qs);
    EXPECT_EQ(r.Values.ACollection[1].Name, u"Carnets privés"_qs);
}

// Version 12 holds rows through 19, so Has(19) is true even though the bytes stop inside row 17.
// The drawer count says 5 but only two paths follow: the missing three read as empty lines and the
// list keeps the two. The rows after that read empty values, false and 0, and the file is not
// damaged, unlike the version-16 cuts in DamagedFiles.
TEST(PrefsReader, ShortFilesOfOlderVersionsReadEmptyLinesAndCountsCutShort)
{
    // Version 12 ends inside the drawer list: two of five entries, then empty values.
    const QByteArray bytes = "PrefsVersion\n12\nRef Length\n100\nUnits\n0\nLangage\n1\nOrientation\n1\nTextSize\n9\n"
                             "NbrOfLoadedNotebooks\n0\n-1\nColorNote\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"
                             "Old MW position\n30\n40\nk\n0\nk\n0\nk\n0\nk\n0\nCheckAtStart\ntrue\n0\n"
                             "LastReadedFile\n/x.bef\n NbrAppOnDrawer\n5\n/usr/bin/a\n/usr/bin/b\n";
    const Reading r = Read(bytes);
    EXPECT_FALSE(r.Damaged);
    EXPECT_TRUE(r.Has(19));
    EXPECT_EQ(r.Values.filesOnDrawers, QStringList({"/usr/bin/a", "/usr/bin/b"}));
    EXPECT_FALSE(r.Values.WinHasBackColor);
    EXPECT_EQ(r.Values.WindowColor, 0u);
    EXPECT_FALSE(r.Values.DrawerHidden);
}

// Any damage sets Damaged; RowsRead stops at the last whole row before it, and Has() is false for
// the damaged row. A count of 2147483647 put in place of a real count also counts as damage.
TEST(PrefsReader, DamagedFiles)
{
    State s = richState();
    const QByteArray whole = Write(s);
    const QList<QByteArray> lines = linesOf(whole);
    const auto upTo = [&](qsizetype n) { return lines.mid(0, n).join('\n') + '\n'; };
    // The line that holds a row's count in the rich file.
    const auto withLine = [&](qsizetype index, const QByteArray& text) {
        QList<QByteArray> l = lines;
        l[index] = text;
        return l.join('\n') + '\n';
    };
    // Row 7's count is index 13: the first six rows take two lines each (label and value), and row
    // 7's label sits at index 12. The other counts are found as the line after their label.
    const qsizetype row7Count = 13, row17Count = lines.indexOf(" NbrAppOnDrawer") + 1,
                    row22Count = lines.indexOf("Nombre de collections") + 1,
                    row25Count = lines.indexOf("Parcours communs") + 1;
    struct Case {
        const char* name;
        QByteArray bytes;
        int rowsRead;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"not a number", "PrefsVersion\nsixteen\nRef Length\n100\n", 0},
        {"cut in row 8", upTo(20), 7},
        {"cut in the last row", upTo(lines.size() - 1), 24},
        {"row 7 count", withLine(row7Count, "2147483647"), 6},
        {"row 17 count", withLine(row17Count, "2147483647"), 16},
        {"row 22 count", withLine(row22Count, "2147483647"), 23},
        {"row 25 last index", withLine(row25Count, "2147483647"), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SparkleModule::CheckAtStart = true;
        const Reading r = Read(c.bytes);
        EXPECT_TRUE(r.Damaged);
        EXPECT_EQ(r.RowsRead, c.rowsRead);
        EXPECT_FALSE(r.Has(c.rowsRead + 1));
        // From six rows on, row 6's text size 14 from the rich file is in the values.
        if (c.rowsRead >= 6)
            EXPECT_EQ(r.Values.TextSize, 14);
    }
    // The cut row keeps what the state held.
    const Reading cut = Read(upTo(20));
    // The partly read row 8 leaves ColorNote at the State default, not a half-read value.
    EXPECT_EQ(cut.Values.ColorNote, State().ColorNote);
    // A whole file with a line more is not damaged.
    EXPECT_FALSE(Read(whole + "more\n").Damaged);
}

// The lowest count reads no collection and stays as read (the program takes the larger of it and 1).
TEST(PrefsReader, LowestCollectionCount)
{
    QList<QByteArray> lines = linesOf(Write(richState()));
    // The count is the line after its label.
    const qsizetype at = lines.indexOf("Nombre de collections") + 1;
    lines[at] = "-2147483648";
    // From at + 3, nine lines hold the two further blocks: five for " Été" (four plus its one
    // path) and four for "Vide", which has no path.
    lines.remove(at + 3, 9); // the two further collections' blocks
    const Reading r = Read(lines.join('\n') + '\n');
    EXPECT_FALSE(r.Damaged);
    EXPECT_EQ(r.Values.CollectionsNumber, std::numeric_limits<qint32>::min());
    // Only the current collection stays, yet both common paths are read, so reading goes on past
    // row 22.
    EXPECT_EQ(r.Values.ACollection.size(), 1);
    EXPECT_EQ(r.Values.CommonPaths.size(), 2);
}
