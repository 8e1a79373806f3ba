/*
 * Table-driven checks of the small helpers: digit grouping, bit masks on 64-bit words, stripping
 * the time zone from a time format, and the date-and-time text built from the system locale. Each
 * case table lists inputs with their expected outputs, and every check names its input so a
 * failing row can be found.
 */
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"

#include <QRegularExpression>
#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

// Groups run from the right in threes, joined by one blank: "1234567" splits as 1 | 234 | 567,
// giving "1 234 567"; the empty text stays empty.
TEST(Helpers, FormatIntegerGroupsByThree)
{
    const std::pair<QString, QString> cases[] = {
        {"", ""}, {"7", "7"}, {"123", "123"}, {"1234", "1 234"}, {"123456", "123 456"}, {"1234567", "1 234 567"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Utilites_100::FormatInteger(in), out) << in.toStdString();
}

TEST(Helpers, FlagWords)
{
    using namespace TamsaBasic;
    // The mask b is of kind only when every one of its bits is set in a, so the empty mask is
    // always of kind. ResetBit clears b only then: 0x05 with 0x06 has 0x05 & 0x06 = 0x04, not
    // 0x06, so it stays 0x05.
    struct Case { quint64 a, b, set, reset; bool is; };
    const Case cases[] = {
        {0x00, 0x01, 0x01, 0x00, false},
        {0x01, 0x01, 0x01, 0x00, true},
        {0x05, 0x04, 0x05, 0x01, true},
        {0x05, 0x06, 0x07, 0x05, false},  // mask only partly set: unchanged
        {0x0F, 0x06, 0x0F, 0x09, true},   // mask fully set: exactly its bits cleared
        {0x1234, 0, 0x1234, 0x1234, true}, // empty mask
        {0x8000000000000000ull, 0x8000000000000000ull, 0x8000000000000000ull, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetBit(c.a, c.b), c.set) << c.a << "," << c.b;
        EXPECT_EQ(IsOfKind(c.a, c.b), c.is) << c.a << "," << c.b;
        EXPECT_EQ(ResetBit(c.a, c.b), c.reset) << c.a << "," << c.b;
    }
}

// Zone letters go, with the tab or blank before them ("HH:mm:ss\tt" gives "HH:mm:ss"), but a blank
// after a leading one stays; quoted text and blank formats pass through.
TEST(Helpers, TimeFormatWithoutZone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"h:mm:ss AP t", "h:mm:ss AP"}, {"HH:mm:ss t", "HH:mm:ss"}, {"HH:mm:ss tttt", "HH:mm:ss"},
        {"t HH:mm:ss", " HH:mm:ss"},    {"HH:mm:ss", "HH:mm:ss"},   {"HH:mm:ss\tt", "HH:mm:ss"}, {"HH 'h' mm", "HH 'h' mm"},
        {"", ""},                       {"  ", "  "},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Utilites_100::TimeFormatWithoutZone(QString::fromUtf8(format)), QString::fromUtf8(expected)) << format;
}

TEST(Helpers, DateAndTimeForms)
{
    // The whole text: the date, one blank, the time with its seconds, and no time zone after it.
    const QRegularExpression form(R"(^(.+) \d{1,2}:(\d{2}):(\d{2})(?: ?[AaPp]\.?[Mm]\.?)?$)");
    const QLocale loc = QLocale::system();
    const std::pair<const char*, QLocale::FormatType> cases[] = {
        {"SHORT", QLocale::ShortFormat}, {"short", QLocale::ShortFormat},
        {"Short", QLocale::ShortFormat}, {"LONG", QLocale::LongFormat},
    };
    for (const auto& [name, dateForm] : cases) {
        SCOPED_TRACE(name);
        // Reading the clock on both sides covers a second or midnight passing during the call:
        // either reading's date and minute:second may match.
        const QDateTime before = QDateTime::currentDateTime();
        const QString text = Utilites_100::GetDateAndTime(name);
        const QDateTime after = QDateTime::currentDateTime();
        const QRegularExpressionMatch m = form.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        const QString minSec = m.captured(2) + ':' + m.captured(3);
        EXPECT_TRUE(m.captured(1) == loc.toString(before.date(), dateForm)
                    || m.captured(1) == loc.toString(after.date(), dateForm)) << text.toStdString();
        EXPECT_TRUE(minSec == before.toString("mm:ss") || minSec == after.toString("mm:ss")) << text.toStdString();
    }
    // Only "short" in any letter case and "LONG" are forms; any other name gives the empty text.
    for (const char* other : {"", "medium", "SHORTER"})
        EXPECT_EQ(Utilites_100::GetDateAndTime(other), QString()) << other;
    EXPECT_EQ(Utilites_100::GetOSSeparator(), "/");
}
