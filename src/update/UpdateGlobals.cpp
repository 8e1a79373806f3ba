/*
 * Reads three-field version strings as numbers: Val takes the leading number of a text,
 * VersionNumber weights three fields into one integer, and VersionFieldsLess and VersionLess
 * compare field by field. VersionWarning turns two numbers that were already worked out into the
 * self-check text.
 */
#include "update/UpdateGlobals.h"

#include <algorithm>
#include <cmath>

namespace UpdateGlobals {

double Val(const QString& text)
{
    // The number that starts the text after blanks: a sign, then digits with a fraction, or a
    // fraction alone.
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i].isSpace())
        ++i;
    // from is taken before the sign, so the slice keeps it: " -4.5x" gives -4.5.
    const qsizetype from = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const auto digits = [&] {
        const qsizetype first = i;
        while (i < n && text[i].isDigit())
            ++i;
        return i > first;
    };
    const bool whole = digits();
    bool fraction = false;
    if (i < n && text[i] == u'.') {
        ++i;
        fraction = digits();
    }
    // A text with no digit on either side of the point, such as "-." or "abc", reads as 0.
    if (!whole && !fraction)
        return 0.0;
    return QStringView(text).sliced(from, i - from).toDouble();
}

namespace {
qint32 toInt32(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamping before the cast keeps values beyond the 32-bit range from overflowing; infinities
    // and NaN become 0.
    return qint32(std::clamp(v, -2147483648.0, 2147483647.0));
}
} // namespace

std::optional<qint32> VersionNumber(const QString& version)
{
    const QStringList f = version.split(u'.');
    if (f.size() != 3)
        return std::nullopt;
    // "2.1.3" gives 200 + 10 + 3 = 213.
    return toInt32((Val(f[0]) * 100.0 + Val(f[1]) * 10.0) + Val(f[2]));
}

bool VersionFieldsLess(const QStringList& a, const QStringList& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const double x = i < a.size() ? std::trunc(Val(a[i])) : 0.0;
        const double y = i < b.size() ? std::trunc(Val(b[i])) : 0.0;
        // 1.10 against 1.9.9 stops at the second field: 10 > 9, so the result is false.
        if (x != y)
            return x < y;
    }
    return false;
}

bool VersionLess(const QString& a, const QString& b)
{
    return VersionFieldsLess(a.split(u'.'), b.split(u'.'));
}

QString VersionWarning(const QString& label, const QString& own, qint32 ownNumber, const QString& current,
                       qint32 currentNumber)
{
    // 213 against 209 gives no text; only a smaller own number produces the warning.
    if (ownNumber >= currentNumber)
        return QString();
    return QStringLiteral("Warning !\n") + label + own + QStringLiteral(") is not current version: (") + current
        + QStringLiteral(").");
}

} // namespace UpdateGlobals
