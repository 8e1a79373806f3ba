/*
 * Finds where the display parts of a long line begin, cutting about every kLength characters just
 * after the last blank among the 199 characters ending there, and trims a list row's text to its
 * first kRowLength characters.
 */
#include "editor/LineParts.h"

namespace LineParts {

QList<qsizetype> Starts(QStringView line)
{
    QList<qsizetype> starts;
    qsizetype start = 0;
    for (qsizetype i = kLength; i < line.size(); ++i) {
        if (i - start < kLength || line[i].isHighSurrogate())
            continue;
        qsizetype cut = i + 1;
        for (qsizetype k = i; k > i - 199; --k)
            if (line[k].isSpace()) {
                cut = k + 1;
                break;
            }
        starts.append(cut);
        start = cut;
    }
    return starts;
}

QString RowText(const QString& text)
{
    return text.size() > kRowLength ? text.left(kRowLength) : text;
}

} // namespace LineParts
