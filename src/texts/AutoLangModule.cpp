/*
 * Reads the system's language number and records it as the language the program follows. The
 * system's text goes through Val, and GetAutomaticLangage stores the result in AutoLangage and
 * turns Automatic on.
 */
#include "texts/AutoLangModule.h"

#include "platform/SystemInfo.h"

#include <limits>

namespace AutoLangModule {

QString kAutoLangage()
{
    return SystemInfo::kAutoLangage();
}

qint32 Val(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    qint64 n = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
        n = n * 10 + (s[i].unicode() - u'0');
        // Returns as soon as the value passes the qint32 range instead of wrapping, so
        // "99999999999" gives the maximum and "-99999999999" the minimum.
        if (n > std::numeric_limits<qint32>::max())
            return negative ? std::numeric_limits<qint32>::min() : std::numeric_limits<qint32>::max();
    }
    // An empty text, or one with no digit after the sign, leaves n at 0. "12abc" gives 12, and
    // "-7" gives -7.
    return qint32(negative ? -n : n);
}

qint32 GetAutomaticLangage()
{
    AutoLangage = Val(kAutoLangage());
    Automatic = true;
    return AutoLangage;
}

} // namespace AutoLangModule
