/*
 * Converts the preferences State to a line-based text file and back. Write emits each of the 25
 * rows as a key line followed by value lines through LineWriter. Read decodes the bytes into lines
 * with LineReader, takes the version from row 1, and for rows 2 to 25 calls readRow only when that
 * version is at least RowVersion(row). LineReader sets a cut flag when a line is asked for past
 * the end or a count runs out. For files of version 16 or more, a cut row brings back the State
 * and SparkleModule::CheckAtStart saved before it, and the file is marked damaged.
 */
#include "prefs/PrefsFile.h"

#include "platform/MacRoman.h"
#include "prefs/NumberText.h"
#include "texts/AutoLangModule.h"
#include "update/SparkleModule.h"

#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace PrefsFile {

void LineWriter::Line(const QString& text)
{
    QString line = text;
    // Keeps one value on one line so that LineReader splits it back into exactly one line; for
    // example "a\nb" is written as "a b".
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    m_bytes += line.toUtf8();
    m_bytes += '\n';
}

void LineWriter::Int(qint64 v)
{
    m_bytes += QByteArray::number(v);
    m_bytes += '\n';
}

void LineWriter::Bool(bool v)
{
    m_bytes += v ? "true\n" : "false\n";
}

void LineWriter::Real(double v)
{
    // Goes through Line, so the number ends with LF like every other line.
    Line(NumberText::Format(v, u"###.00000"));
}

void LineWriter::Color(quint32 rgb)
{
    Int((rgb >> 16) & 255);
    Int((rgb >> 8) & 255);
    Int(rgb & 255);
}

namespace {

QString decode(const QByteArray& bytes)
{
    // The stateless decoder checks the whole file at once, so one invalid UTF-8 sequence anywhere
    // sends the whole file to Mac Roman.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return MacRoman::decode(bytes);
}

} // namespace

LineReader::LineReader(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    qsizetype start = 0;
    // A CRLF pair counts as one break, so "a\r\nb\rc\n" gives "a", "b", "c". An empty line between
    // two breaks is kept, a final break adds no empty line, and a last line with no break is still
    // kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        m_lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        m_lines.append(text.mid(start));
}

QString LineReader::Line()
{
    // Callers can keep reading without bounds checks; Read looks at Cut after each row to find out
    // whether the file ended inside it.
    if (AtEnd()) {
        m_cut = true;
        return {};
    }
    return m_lines[m_next++];
}

qint32 LineReader::Int()
{
    return AutoLangModule::Val(Line());
}

bool LineReader::Bool()
{
    return Line().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

double LineReader::Real()
{
    QString s = Line().trimmed();
    qsizetype end = 0;
    // Scans an optional sign, then digits with at most one separator, and stops at a second
    // separator or at any non-ASCII character that isDigit would accept. For example " -12,5x"
    // becomes "-12.5", and "1.2.3" becomes 1.2.
    if (end < s.size() && (s[end] == u'-' || s[end] == u'+'))
        ++end;
    bool separator = false;
    for (; end < s.size(); ++end) {
        const QChar c = s[end];
        if ((c == u'.' || c == u',') && !separator)
            separator = true;
        else if (!c.isDigit() || c.unicode() > 127)
            break;
    }
    s.truncate(end);
    s.replace(u',', u'.');
    bool ok = false;
    const double v = s.toDouble(&ok);
    // Text that is not a number or not finite reads as 0.
    return ok && std::isfinite(v) ? v : 0;
}

quint32 LineReader::Color()
{
    const qint32 r = Int();
    const qint32 g = Int();
    const qint32 b = Int();
    return Rgb(r, g, b);
}

bool IsNumber(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line[i].isSpace())
        ++i;
    if (i < line.size() && (line[i] == u'-' || line[i] == u'+'))
        ++i;
    // A digit must follow the blanks and sign directly: "+7" passes, while "- 7" and "x1" do not.
    return i < line.size() && line[i] >= u'0' && line[i] <= u'9';
}

quint32 Rgb(qint32 r, qint32 g, qint32 b)
{
    return (quint32(qBound(0, r, 255)) << 16) | (quint32(qBound(0, g, 255)) << 8) | quint32(qBound(0, b, 255));
}

namespace {

// A notebook count, its paths, the default index and the last-read path.
void writeNotebooks(LineWriter& out, const TCollection& c)
{
    // The count written never promises more path lines than follow. For example NbrNoteBook 5 with
    // 3 paths writes 3; a negative NbrNoteBook writes that number and no paths.
    const qint32 n = qMin<qint64>(c.NbrNoteBook, c.filePath.size());
    out.Int(n);
    for (qint32 i = 0; i < n; ++i)
        out.Line(c.filePath[i]);
    out.Int(c.IndexDefaultRecent);
    out.Line(c.LastReadedFile);
}

// Up to count paths, fewer when the file ends first (the count is then cut short).
QStringList readPaths(LineReader& in, qint32 count)
{
    QStringList paths;
    for (qint32 i = 0; i < count; ++i) {
        // A count that runs past the end is marked cut here, because no Line call past the end
        // would mark it.
        if (in.AtEnd()) {
            in.MarkCut();
            break;
        }
        paths.append(in.Line());
    }
    return paths;
}

} // namespace

// The order of the key and value lines must match readRow's row numbers: row 15 (Automatic) and
// row 20 (WRLeft, WRTop) have no key line, and rows 10 to 13 each write a key and one value.
QByteArray Write(const State& s)
{
    LineWriter out;
    out.Line(QStringLiteral("PrefsVersion"));
    out.Int(s.PrefVersion);
    out.Line(QStringLiteral("Ref Length"));
    out.Real(s.Longueur);
    out.Line(QStringLiteral("Units"));
    out.Int(s.Unit);
    out.Line(QStringLiteral("Langage"));
    out.Int(s.Langage);
    out.Line(QStringLiteral("Orientation"));
    out.Int(s.Orientation);
    out.Line(QStringLiteral("TextSize"));
    out.Int(s.TextSize);
    out.Line(QStringLiteral("NbrOfLoadedNotebooks"));
    // With no collection, row 7 still gets the same three value lines that an empty notebook list
    // would write.
    if (s.ACollection.isEmpty()) {
        out.Int(0);
        out.Int(-1);
        out.Line(QStringLiteral(" "));
    } else {
        writeNotebooks(out, s.ACollection[0]);
    }
    out.Line(QStringLiteral("ColorNote"));
    for (quint32 c : {s.ColorNote, s.ColorDoc, s.ColorUrl, s.ColorPsw})
        out.Color(c);
    out.Line(QStringLiteral("Old MW position"));
    out.Int(s.MWTop);
    out.Int(s.MWLeft);
    out.Line(QStringLiteral("ToolShiftVFullScreen"));
    out.Int(0);
    out.Line(QStringLiteral("ToolShifHFullScreen"));
    out.Int(0);
    out.Line(QStringLiteral("ToolShiftV"));
    out.Int(s.ToolShiftV);
    out.Line(QStringLiteral("ToolShiftH"));
    out.Int(s.ToolShiftH);
    SparkleModule::WriteCheckStartPrefs(out);
    // Row 15 has no key line of its own; it follows the update rows directly.
    out.Int(s.Automatic ? 1 : 0);
    out.Line(QStringLiteral("LastReadedFile"));
    out.Line(s.LastReadedFile);
    out.Line(QStringLiteral(" NbrAppOnDrawer"));
    out.Int(s.filesOnDrawers.size());
    for (const QString& app : s.filesOnDrawers)
        out.Line(app);
    out.Line(QStringLiteral("Window colors"));
    out.Color(s.KeepStatisticsColor);
    out.Bool(s.WinHasBackColor);
    out.Color(s.WindowColor);
    out.Line(QStringLiteral("DrawerHidden"));
    out.Bool(s.DrawerHidden);
    out.Int(s.WRLeft);
    out.Int(s.WRTop);
    out.Line(QStringLiteral("Liste des collections"));
    out.Line(QStringLiteral("Nombre de collections"));
    // The count never names more collections than there are.
    const qint32 count = qMin<qint64>(s.CollectionsNumber, qMax<qsizetype>(s.ACollection.size(), 1));
    // For example CollectionsNumber 4 with 2 collections writes 2. With no collections the floor
    // of 1 lets the count be 1, which writes only the current name. Element 0 goes to row 7, so
    // the loop starts at 1.
    out.Int(count);
    out.Line(QStringLiteral("Nom de la collection courante"));
    out.Line(s.CollectIon_Name);
    for (qint32 i = 1; i < count; ++i) {
        const TCollection& c = s.ACollection[i];
        out.Line(c.Name);
        writeNotebooks(out, c);
    }
    out.Line(QStringLiteral("Parcours communs"));
    // Written as size minus one and read back plus one, so an empty list writes -1 and reads back
    // as zero entries.
    out.Int(qint64(s.CommonPaths.size()) - 1);
    for (const TCommonPaths& p : s.CommonPaths) {
        out.Line(p.Name);
        out.Line(p.InternalName);
        out.Line(p.Path);
    }
    return out.Bytes();
}

qint32 RowVersion(int row)
{
    // The lowest qint32 lets every version read the row; rows outside 1 to 25 get the highest
    // value, so Has is false for them. For example row 16 needs version 9, so a version 8 file
    // skips it.
    constexpr qint32 every = std::numeric_limits<qint32>::min();
    switch (row) {
    case 7: return 2;
    case 8: return 3;
    case 9: return 4;
    case 14: return 7;
    case 15: return 8;
    case 16: return 9;
    case 17: return 10;
    case 18: return 11;
    case 19: return 12;
    case 20: return 13;
    case 21: case 22: case 23: case 24: return 14;
    case 25: return 15;
    default: return row >= 1 && row <= 25 ? every : std::numeric_limits<qint32>::max();
    }
}

namespace {

// Reads one row's lines into the state.
void readRow(int row, LineReader& in, State& s, qint32 version)
{
    // Most rows skip their key line without checking its text; rows 14, 15 and 20 start directly
    // with their values.
    switch (row) {
    case 2: in.Line(); s.Longueur = in.Real(); break;
    case 3: in.Line(); s.Unit = in.Int(); break;
    case 4: in.Line(); s.Langage = in.Int(); break;
    case 5: in.Line(); s.Orientation = in.Int(); break;
    case 6: in.Line(); s.TextSize = in.Int(); break;
    case 7: {
        in.Line();
        TCollection c;
        c.NbrNoteBook = in.Int();
        c.filePath = readPaths(in, c.NbrNoteBook);
        // A positive count becomes the number of paths actually read; zero or a negative count
        // stays as read.
        if (c.NbrNoteBook > 0)
            c.NbrNoteBook = qint32(c.filePath.size());
        c.IndexDefaultRecent = in.Int();
        // Row 7's last-read path exists only in version 16 files, although the row itself dates
        // from version 2.
        if (version >= 16)
            c.LastReadedFile = in.Line();
        // Replaces the whole list with one element; row 24 then appends after it, which relies on
        // rows being read in order.
        s.ACollection = {c};
        break;
    }
    case 8:
        in.Line();
        s.ColorNote = in.Color();
        s.ColorDoc = in.Color();
        s.ColorUrl = in.Color();
        s.ColorPsw = in.Color();
        break;
    case 9: in.Line(); s.MWTop = in.Int(); s.MWLeft = in.Int(); break;
    case 10: case 11: case 12: case 13: in.Line(); in.Line(); break;
    case 14: SparkleModule::ReadCheckStartPrefs(in); break;
    case 15: s.Automatic = in.Int() == 1; break;
    case 16: in.Line(); s.LastReadedFile = in.Line(); break;
    // The count line is read after the key line and before any path.
    case 17: in.Line(); s.filesOnDrawers = readPaths(in, in.Int()); break;
    case 18:
        in.Line();
        s.KeepStatisticsColor = in.Color();
        s.WinHasBackColor = in.Bool();
        s.WindowColor = in.Color();
        break;
    case 19: in.Line(); s.DrawerHidden = in.Bool(); break;
    case 20: s.WRLeft = in.Int(); s.WRTop = in.Int(); break;
    case 21: in.Line(); break;
    case 22: in.Line(); s.CollectionsNumber = in.Int(); break;
    case 23: in.Line(); s.CollectIon_Name = in.Line(); break;
    case 24: {
        // Computed in 64 bits so that subtracting one from any qint32 cannot overflow; zero or
        // fewer blocks reads nothing.
        const qint64 blocks = qint64(s.CollectionsNumber) - 1;
        qint32 read = 0;
        for (; read < blocks; ++read) {
            // The end is checked only before a block's name; a block that ends partway is caught
            // by Line marking the reading cut.
            if (in.AtEnd()) {
                in.MarkCut();
                break;
            }
            TCollection c;
            c.Name = in.Line();
            c.NbrNoteBook = in.Int();
            c.filePath = readPaths(in, c.NbrNoteBook);
            if (c.NbrNoteBook > 0)
                c.NbrNoteBook = qint32(c.filePath.size());
            c.IndexDefaultRecent = in.Int();
            c.LastReadedFile = in.Line();
            s.ACollection.append(c);
        }
        if (read < blocks)
            s.CollectionsNumber = read + 1;
        break;
    }
    case 25: {
        in.Line();
        const qint64 entries = qint64(in.Int()) + 1;
        // The defaults are replaced, not added to.
        s.CommonPaths.clear();
        for (qint64 i = 0; i < entries; ++i) {
            if (in.AtEnd()) {
                in.MarkCut();
                break;
            }
            TCommonPaths p;
            p.Name = in.Line();
            p.InternalName = in.Line();
            p.Path = in.Line();
            s.CommonPaths.append(p);
        }
        break;
    }
    }
}

} // namespace

Reading Read(const QByteArray& bytes)
{
    Reading r;
    LineReader in(bytes);
    // Row 1's key line is skipped without being checked.
    in.Line();
    const QString versionLine = in.Line();
    // Newer files are capped at 16 and read as version 16. PrefVersion is set even when the file
    // then proves damaged.
    r.Version = qMin(AutoLangModule::Val(versionLine), 16);
    r.Values.PrefVersion = r.Version;
    if (!IsNumber(versionLine)) {
        r.Damaged = true;
        // With no number in the version line, RowsRead stays 0 and Values keeps its defaults.
        return r;
    }
    r.RowsRead = 1;
    // Older files may be shorter: their missing lines read empty.
    const bool whole = r.Version >= 16;
    for (int row = 2; row <= 25; ++row) {
        if (r.Version < RowVersion(row))
            continue;
        const State before = r.Values;
        // Row 14 writes SparkleModule's state rather than State, so that value is saved along with
        // the copy.
        const bool checkAtStart = SparkleModule::CheckAtStart;
        readRow(row, in, r.Values, r.Version);
        // Older files never count as damaged: a short row keeps whatever it read, and RowsRead
        // still moves forward.
        if (whole && in.Cut()) {
            // Only whole rows count: the cut one keeps the values it had.
            r.Damaged = true;
            r.Values = before;
            SparkleModule::CheckAtStart = checkAtStart;
            return r;
        }
        r.RowsRead = row;
    }
    return r;
}

} // namespace PrefsFile
