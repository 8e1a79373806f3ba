/*
 * Converts between Unicode and Mac Roman bytes through one constant table built at compile time.
 * Bytes below 0x80 map to themselves and the rest come from a 128-entry list. Decoding indexes the
 * table directly. Encoding binary-searches a sorted copy of the upper half and falls back to '?'.
 * Pure ASCII takes a fast path through Latin-1 conversion, which agrees with the table on that
 * range.
 */
#include "platform/MacRoman.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The current Mac Roman table: 0xDB is the euro sign, 0xF0 the Apple logo (private use).
constexpr std::array<char16_t, 256> kTable = [] {
    constexpr char16_t high[128] = {
        0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
        0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
        0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
        0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
        0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
        0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
        0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
        0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
    };
    std::array<char16_t, 256> t {};
    for (int i = 0; i < 128; ++i) {
        // The lower half is the identity, so ASCII converts unchanged either way.
        t[size_t(i)] = char16_t(i);
        t[size_t(i + 128)] = high[i];
    }
    return t;
}();

// The upper half of the table sorted by character, for the lookup the other way.
using Entry = std::pair<char16_t, unsigned char>;
// Pairs sort by character and then by byte, so lower_bound on {c, 0} finds the lowest byte for c.
constexpr std::array<Entry, 128> kByCharacter = [] {
    std::array<Entry, 128> r {};
    for (int i = 0; i < 128; ++i)
        r[size_t(i)] = {kTable[size_t(i + 128)], static_cast<unsigned char>(i + 128)};
    std::sort(r.begin(), r.end());
    return r;
}();

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool isAscii(QByteArrayView bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

} // namespace

namespace MacRoman {

char16_t toUnicode(unsigned char byte)
{
    return kTable[byte];
}

char fromUnicode(char16_t c)
{
    // Characters below 0x80 map to themselves without a search.
    if (c < 0x80)
        return char(c);
    const auto it = std::lower_bound(kByCharacter.begin(), kByCharacter.end(), Entry {c, 0});
    // When the search ends or lands on a larger character, c is not in the table and encodes as
    // '?'.
    return it != kByCharacter.end() && it->first == c ? char(it->second) : '?';
}

bool canEncode(QChar c)
{
    // '?' encodes, yet fromUnicode gives '?' for it, so it is tested apart. Every other character
    // is encodable exactly when it does not fall back to '?'.
    return c.unicode() == u'?' || fromUnicode(c.unicode()) != '?';
}

QByteArray encode(QStringView text)
{
    if (isAscii(text))
        return text.toLatin1();
    QByteArray out;
    // At most one byte per UTF-16 unit. A surrogate pair yields one byte, so the result can be
    // shorter.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Skipping the low half leaves fromUnicode to map only the high surrogate. For example,
        // D83D DE00 gives one byte.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one character outside the table: one '?'
        out.append(fromUnicode(u));
    }
    return out;
}

QString decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    // Every byte makes exactly one QChar, so the string is sized once and filled in place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(kTable[static_cast<unsigned char>(bytes[i])]);
    return out;
}

QString sanitize(const QString& text)
{
    // ASCII text comes back as the same QString. Any other text makes the round trip, which
    // replaces what the table lacks.
    return isAscii(QStringView(text)) ? text : decode(encode(text));
}

} // namespace MacRoman
