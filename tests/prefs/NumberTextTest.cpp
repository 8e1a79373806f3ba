// Numbers written by a pattern and read back, without a window.
#include "prefs/NumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace NumberText;

// Each case formats a value with a pattern and compares the text. Hashes write no leading zero, so
// 0.5 under "###.0" gives ".5". Zeros after the point fix the number of decimals and round, so
// 109.37 gives "109.4". A zero before the point pads, so 5 under "00.0" gives "05.0". The whole
// part is written in full even when it is longer than the hashes.
TEST(NumberText, PatternsWriteTheDigitsTheyAskFor)
{
    struct Case {
        double value;
        const char16_t* pattern;
        const char* text;
    };
    const Case cases[] = {
        {109, u"###.0", "109.0"},
        {109.37, u"###.0", "109.4"},
        {109.87, u"###.0", "109.9"},
        {0.5, u"###.0", ".5"},
        {12345.6, u"###.0", "12345.6"}, // more digits than hashes
        {4.2913, u"###.00", "4.29"},
        {1.9685, u"###.00", "1.97"},
        {109, u"###.00000", "109.00000"},
        {0.5, u"###.00000", ".50000"},
        {-0.5, u"###.00000", "-.50000"},
        {-0.000001, u"###.00000", ".00000"}, // rounds to zero: no sign
        {12.5, u"###", "13"},
        {12.4, u"###", "12"},
        {0, u"###", "0"},
        {5, u"00.0", "05.0"},
        {1.5, u"#.##", "1.5"},
        {2, u"#.##", "2"},
        {std::numeric_limits<double>::quiet_NaN(), u"###.0", ".0"},
        {std::numeric_limits<double>::infinity(), u"###.00000", ".00000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern).toStdString(), c.text) << c.value;
}

// IsDecimal and ToReal are checked together on each text: whatever IsDecimal refuses must convert
// to 0.
TEST(NumberText, TheTestAndTheConversionAgree)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    // A leading sign and a point at either end are accepted. Spaces, commas, exponents, a second
    // point, a lone sign or point, and digits of other scripts are refused.
    const Case cases[] = {
        {"120.37", true, 120.37}, {"-5", true, -5},   {"+7.25", true, 7.25}, {".5", true, 0.5},
        {"12.", true, 12},        {"0", true, 0},     {"", false, 0},        {"abc", false, 0},
        {"12a", false, 0},        {"1.2.3", false, 0}, {"12,5", false, 0},   {" 12", false, 0},
        {"12 ", false, 0},        {"1e3", false, 0},  {"-", false, 0},       {".", false, 0},
        {"inf", false, 0},        {"nan", false, 0},  {"٣", false, 0}, // a digit of another script
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsDecimal(text), c.number) << c.text;
        EXPECT_DOUBLE_EQ(ToReal(text), c.value) << c.text;
    }
    // A number too long for a double is no number.
    const QString huge = QString(400, u'9');
    EXPECT_FALSE(IsDecimal(huge));
    EXPECT_EQ(ToReal(huge), 0);
    // Every text a pattern writes reads back.
    for (double v : {0.0, 0.04, 0.5, -0.5, 109.37, 1e9})
        for (const char16_t* p : {u"###.0", u"###.00", u"###.00000", u"###"})
            EXPECT_TRUE(IsDecimal(Format(v, p))) << v;
}

// CutToInt32 drops the fraction toward zero, so -12.9 gives -12. It clamps to the qint32 range, so
// 3e10, which is above 2147483647, gives the maximum. NaN gives 0.
TEST(NumberText, WholeNumbersAreCutTowardZeroWithin32Bits)
{
    struct Case {
        double value;
        qint32 whole;
    };
    const Case cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {0.4, 0},
        {3e10, std::numeric_limits<qint32>::max()},
        {-3e10, std::numeric_limits<qint32>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutToInt32(c.value), c.whole) << c.value;
}
