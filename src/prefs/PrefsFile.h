#pragma once

#include "links/CommonPaths.h"
#include "notebooks/TCollection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The preferences text file: 25 rows of a key line and value lines, in fixed order.
// Written in UTF-8 with LF after every line; read with LF, CR or CRLF, as Mac Roman when
// the bytes are not UTF-8. No file system here: callers give and take bytes.
namespace PrefsFile {

// The lines of a file being written.
class LineWriter {
public:
    // A CR or LF inside a value is written as a blank.
    void Line(const QString& text);
    void Int(qint64 v);
    void Bool(bool v);
    // "###.00000": no integer digits below 1, a point, five decimals.
    void Real(double v);
    // Three lines: red, green, blue of a 24-bit value.
    void Color(quint32 rgb);
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The lines of a file being read. A line past the end reads empty and marks the reading cut.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes);
    QString Line();
    // The leading signed number, fraction cut, clamped to 32 bits; 0 when none.
    qint32 Int();
    // "true" in any letter case.
    bool Bool();
    // The leading number, with a point or a comma; 0 when none.
    double Real();
    quint32 Color();
    bool AtEnd() const { return m_next >= m_lines.size(); }
    // A line was asked for past the end, or a count ran past it.
    bool Cut() const { return m_cut; }
    void MarkCut() { m_cut = true; }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
    bool m_cut = false;
};

// Whether a line begins with a number (blanks and a sign allowed before it).
bool IsNumber(const QString& line);
// 24-bit colour from components, each kept within 0..255.
quint32 Rgb(qint32 r, qint32 g, qint32 b);

// The settings a file holds, one field per value.
struct State {
    qint32 PrefVersion = 16;
    double Longueur = 109.0;
    qint32 Unit = 0;
    qint32 Langage = 0;
    qint32 Orientation = 1;
    qint32 TextSize = 12;
    // Row 7 from element 0 ("0", -1, " " when there is none); row 24 from elements 1 to
    // CollectionsNumber - 1. Only the first NbrNoteBook paths of a collection are written.
    QList<TCollection> ACollection;
    quint32 ColorNote = 0xFFFFFF;
    quint32 ColorDoc = 0xFFFFFF;
    quint32 ColorUrl = 0xFFFFFF;
    quint32 ColorPsw = 0xFFFFFF;
    qint32 MWTop = 0;
    qint32 MWLeft = 0;
    qint32 ToolShiftV = 0;
    qint32 ToolShiftH = 0;
    bool Automatic = false;
    QString LastReadedFile;
    QStringList filesOnDrawers;
    quint32 KeepStatisticsColor = 0;
    bool WinHasBackColor = true;
    quint32 WindowColor = 0;
    bool DrawerHidden = true;
    qint32 WRLeft = 0;
    qint32 WRTop = 0;
    qint32 CollectionsNumber = 0;
    QString CollectIon_Name;
    QList<TCommonPaths> CommonPaths;
};

// The whole file. Row 14 is the update check's: SparkleModule writes it from its own state.
QByteArray Write(const State& s);

// The lowest file version that holds a row (rows 10 to 13 are read in every version).
qint32 RowVersion(int row);

struct Reading {
    // The file's version as read from row 1 (17 and more read as 16).
    qint32 Version = 0;
    // The version line holds no number, or a file of version 16 or more ends before row 25.
    bool Damaged = false;
    // Rows 1 to RowsRead were read whole; a damaged file's later rows are not in State.
    int RowsRead = 0;
    // Counts cut short by the end of the file are the numbers of entries read.
    State Values;
    // True when the row was read and its values are in Values.
    bool Has(int row) const { return row <= RowsRead && Version >= RowVersion(row); }
};

// Reads the rows that a file of its version holds; row 14 goes to SparkleModule's state.
// Row 7's element 0 keeps the paths in file order and the index as read; row 24's
// collections follow it.
Reading Read(const QByteArray& bytes);

} // namespace PrefsFile
