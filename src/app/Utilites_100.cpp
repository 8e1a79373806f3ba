/*
 * Formats the current date and time with the system locale, removes time-zone fields from a locale
 * time format, and groups a digit string in threes. The zone-free long time format is worked out
 * once and cached in a static.
 */
#include "app/Utilites_100.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The system's long time form without the time zone, which the stored texts never carry.
QString longTimeText(const QTime& t)
{
    static const QString format = [] {
        return Utilites_100::TimeFormatWithoutZone(QLocale::system().timeFormat(QLocale::LongFormat)).trimmed();
    }();
    return QLocale::system().toString(t, format);
}

} // namespace

namespace Utilites_100 {

QString GetDateAndTime(const QString& format)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The format name is compared in upper case, so "long" and "Long" both match; any other value
    // gives an empty string.
    const QString f = format.toUpper();
    const QLocale loc = QLocale::system();
    if (f == u"LONG")
        return loc.toString(now.date(), QLocale::LongFormat) + u' ' + longTimeText(now.time());
    if (f == u"SHORT")
        return loc.toString(now.date(), QLocale::ShortFormat) + u' ' + longTimeText(now.time());
    return QString();
}

// A run of 't' letters is dropped together with the spaces before it, and every other character is
// copied along with its leading spaces. For example, "HH:mm:ss t" becomes "HH:mm:ss". Trailing
// spaces with no 't' after them are kept, which is why the caller trims the result.
QString TimeFormatWithoutZone(const QString& format)
{
    QString out;
    qsizetype at = 0;
    while (at < format.size()) {
        qsizetype next = at;
        while (next < format.size() && format[next].isSpace())
            ++next;
        if (next < format.size() && format[next] == u't') {
            while (next < format.size() && format[next] == u't')
                ++next;
        } else {
            out += QStringView(format).mid(at, qMin(next + 1, format.size()) - at);
            ++next;
        }
        at = next;
    }
    return out;
}

QString GetOSSeparator()
{
    return QStringLiteral("/");
}

QString FormatInteger(const QString& digits)
{
    QString result;
    const qsizetype n = digits.size();
    qsizetype k = 1;
    // k counts positions from the right, and a space goes before every third digit except the last
    // one. For example, "1234567" is built as "7", "67", "567", "4 567" and so on up to "1 234
    // 567". An empty string gives an empty result.
    for (qsizetype i = n; i >= 1; --i, ++k) {
        const QChar c = digits[i - 1];
        if (k % 3 == 1 && i != n)
            result = c + QStringLiteral(" ") + result;
        else
            result = c + result;
    }
    return result;
}

} // namespace Utilites_100
