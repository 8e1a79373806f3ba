/*
 * Tests MacRoman, the conversion between single Mac Roman bytes and Unicode characters: decode and
 * encode work on whole strings, toUnicode and fromUnicode on one character, canEncode tells
 * whether a character has a byte, and sanitize replaces in text what has none.
 */
#include "platform/MacRoman.h"

#include <gtest/gtest.h>

TEST(MacRoman, EveryByteRoundTrips)
{
    QByteArray all;
    // All 256 byte values, so the round trip shows that decode gives each byte its own character.
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(MacRoman::encode(MacRoman::decode(all)), all);
}

TEST(MacRoman, KnownCharacters)
{
    struct Case { QString text; QByteArray bytes; };
    // Characters with no byte in the table become '?'; the emoji takes two UTF-16 units but still
    // gives one '?'.
    const Case cases[] = {
        {QStringLiteral("é"), QByteArray("\x8E")},
        {QStringLiteral("€"), QByteArray("\xDB")},
        {QString(QChar(0xF8FF)), QByteArray("\xF0")},
        {QStringLiteral("Sésame 2"), QByteArray("S\x8E" "same 2")},
        {QStringLiteral("日本"), QByteArray("??")},
        {QStringLiteral("a😀b"), QByteArray("a?b")}, // one character outside the table: one '?'
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacRoman::encode(c.text), c.bytes) << c.text.toStdString();
    }
    // Sanitize keeps an encodable character such as Ω as it is and turns only the one lacking a
    // byte into '?'.
    EXPECT_EQ(MacRoman::sanitize(QStringLiteral("Ωx日")), QStringLiteral("Ωx?"));
}

// The table against the characters it must give, both ways.
TEST(MacRoman, TableBothWays)
{
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {
        {0x41, u'A'}, {0x7F, 0x007F}, {0x80, 0x00C4}, {0x8E, 0x00E9}, {0xA5, 0x2022},
        {0xCA, 0x00A0}, {0xDB, 0x20AC}, {0xF0, 0xF8FF}, {0xFF, 0x02C7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MacRoman::toUnicode(c.byte), c.character) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(MacRoman::fromUnicode(c.character)), c.byte) << int(c.byte);
        const QByteArray one(1, char(c.byte));
        EXPECT_EQ(MacRoman::decode(one), QString(QChar(c.character))) << int(c.byte);
    }
    // Each of these characters lacks a byte, so fromUnicode falls back to '?' and canEncode says
    // no.
    for (char16_t lacking : {char16_t(0x00A4), char16_t(0x4E2D), char16_t(0x0100), char16_t(0xFFFD)}) {
        EXPECT_EQ(MacRoman::fromUnicode(lacking), '?') << int(lacking);
        EXPECT_FALSE(MacRoman::canEncode(QChar(lacking))) << int(lacking);
    }
    // '?' itself is encodable, so a '?' in encoded text does not by itself show that a character
    // was lost.
    EXPECT_TRUE(MacRoman::canEncode(QChar(u'?')));
}
