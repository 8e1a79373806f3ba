#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A line far longer than a field or a page is laid out in parts, each on its own: Qt lays out a
// single very long line at a cost far beyond its length. The parts are for display only; the
// text itself stays whole.
namespace LineParts {

// The length of a part: about this many characters.
constexpr qsizetype kLength = 4000;

// Where the parts of a line (a text without line breaks) after the first begin: every kLength
// characters or so, after a blank near the end of the part when there is one, never inside a
// surrogate pair. None for a line of at most kLength characters.
QList<qsizetype> Starts(QStringView line);

// A row of a list shows far less than this many characters of its text.
constexpr qsizetype kRowLength = 1000;

// The beginning of a text a list row shows: its first kRowLength characters. The whole of a
// very long text would be laid out at every paint.
QString RowText(const QString& text);

} // namespace LineParts
