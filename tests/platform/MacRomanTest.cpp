#include "platform/MacRoman.h"

#include <gtest/gtest.h>

TEST(MacRoman, EveryByteRoundTrips)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    EXPECT_EQ(MacRoman::encode(MacRoman::decode(all)), all);
}

TEST(MacRoman, KnownCharacters)
{
    struct Case { QString text; QByteArray bytes; };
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
    EXPECT_EQ(MacRoman::sanitize(QStringLiteral("Ωx日")), QStringLiteral("Ωx?"));
}
