/*
 * Writes numbers through digit patterns and reads plain decimal text back. Reading goes through
 * one parser, so IsDecimal and ToReal always agree on which texts are numbers.
 */
#include "prefs/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace NumberText {

QString Format(double value, QStringView pattern)
{
    if (!std::isfinite(value))
        value = 0;
    const qsizetype dot = pattern.indexOf(u'.');
    const QStringView integerPattern = dot < 0 ? pattern : pattern.left(dot);
    const QStringView decimalPattern = dot < 0 ? QStringView() : pattern.mid(dot + 1);
    const qsizetype integerDigits = integerPattern.count(u'0');
    const qsizetype requiredDecimals = decimalPattern.count(u'0');
    // Both # and 0 after the point count toward rounding, but only the 0 places survive when they
    // are zero. Example: 3.5 with ###.00 gives 3.50, and 12.34 with ###.0 gives 12.3.
    const qsizetype decimals = requiredDecimals + decimalPattern.count(u'#');

    const QString digits = QString::number(std::fabs(value), 'f', int(decimals));
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    while (fraction.size() > requiredDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Leading zeros are removed down to the count of required integer digits, which is none for
    // ###, so 0.5 with ###.0 gives .5.
    while (whole.size() > integerDigits && whole.startsWith(u'0'))
        whole.remove(0, 1);
    whole = whole.rightJustified(integerDigits, u'0');
    QString text = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    if (whole.isEmpty() && fraction.isEmpty())
        text = QStringLiteral("0");
    // A sign is written only when the written digits are not all zero, so -0.04 with ###.0 gives
    // .0 with no minus.
    const bool zero = std::none_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    return value < 0 && !zero ? u'-' + text : text;
}

namespace {

bool plainDecimal(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is needed: a lone point or sign fails, while 5. and -.5 pass.
    return digit;
}

// The number of a plain decimal; nothing when it is too large to hold.
std::optional<double> read(QStringView text)
{
    if (!plainDecimal(text))
        return std::nullopt;
    QString s = text.toString();
    // A trailing point is dropped before conversion, so 5. reads as 5.
    if (s.endsWith(u'.'))
        s.chop(1);
    bool ok = false;
    const double v = s.toDouble(&ok);
    // A value outside the range of a double is refused, either by ok or by the finite check.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

bool IsDecimal(QStringView text)
{
    return read(text).has_value();
}

double ToReal(QStringView text)
{
    return read(text).value_or(0);
}

qint32 CutToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // Example: -3.7 cuts to -3, and 3e10 is held at the largest qint32.
    const double cut = std::trunc(value);
    if (cut <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    if (cut >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint32(cut);
}

} // namespace NumberText
