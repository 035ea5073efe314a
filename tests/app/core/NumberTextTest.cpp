// The number formatter of messages and labels. Expected texts are what printf("%d") and
// printf("%.Nf") write in the C locale, but for the sign of a value that shows as zero.
#include "app/core/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace {

TEST(NumberText, IntegersAsPrintfWritesThem) {
    EXPECT_EQ(IntText(0), "0");
    EXPECT_EQ(IntText(2082), "2082");
    EXPECT_EQ(IntText(INT_MIN), "-2147483648");
}

TEST(NumberText, PaddedIntegersAsPrintfWritesThem) {
    struct {
        int n;
        int nDigits;
        int nWidth;
        const char* sExpected; // printf("%<nWidth>.<nDigits>d", n)
    } const cases[] = {
        {5, 2, 0, "05"},    {-5, 2, 0, "-05"},
        {123, 2, 0, "123"}, {7, 1, 3, "  7"},
        {-7, 2, 4, " -07"}, {1234, 1, 3, "1234"},
        {0, 2, 0, "00"},    {INT_MIN, 1, 0, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntText(c.n, c.nDigits, c.nWidth), c.sExpected) << c.n << ' ' << c.nDigits;
}

TEST(NumberText, FixedDecimalsRoundAsPrintf) {
    struct {
        double x;
        int nDecimals;
        const char* sExpected;
    } const cases[] = {
        {45.678, 2, "45.68"},
        {0.125, 2, "0.12"}, // exactly half: to even, as printf
        {2.5, 0, "2"},
        {1e22, 2, "10000000000000000000000.00"}, // exactly representable
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.x, c.nDecimals), c.sExpected) << c.x;
}

TEST(NumberText, FieldWidthsRightAlignAsPrintf) {
    struct {
        double x;
        int nDecimals;
        int nWidth;
        const char* sExpected; // printf("%*.*f", nWidth, nDecimals, x) in the C locale
    } const cases[] = {
        {12.345, 2, 10, "     12.35"}, // 12.3450000000000006... rounds up
        {-0.001, 2, 10, "      0.00"}, // a value shown as zero has no sign
        {-0.0, 2, 12, "        0.00"},
        {1234567.891, 2, 10, "1234567.89"}, // exactly the width
        {12345678.9, 2, 10, "12345678.90"}, // wider: never cut
        {7.0, 0, 1, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.x, c.nDecimals, c.nWidth), c.sExpected) << c.x;
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2, 10), "       inf");
}

// Where printf writes "-0.00" the program writes "0.00": the sign goes with the digits only when
// one of them is not zero. The halves are decided by the double's exact binary value.
TEST(NumberText, ValuesShownAsZeroHaveNoSign) {
    struct {
        double x;
        int nDecimals;
        const char* sExpected;
    } const cases[] =
        {
            {-0.001, 2, "0.00"},
            {-0.0, 2, "0.00"},
            {-0.0, 0, "0"},
            {-0.004, 2, "0.00"},
            {-0.0049999, 2, "0.00"},
            {-0.005, 2, "-0.01"}, // -0.005000000000000000104... lies past the half
            {-0.125, 2, "-0.12"}, // exactly half: to even, the sign stays with the 2
            {-0.0625, 1, "-0.1"}, // below -0.05: rounds away from zero
            {-0.5, 0, "0"},       // exactly half: to even, which is zero
            {-0.6, 0, "-1"},
            {-1e-300, 3, "0.000"},
            {-0.0004, 3, "0.000"}, // a truncated coordinate in an edit's three decimals
            {-10.0, 2, "-10.00"},  // zeros in the digits, but not all of them
        };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.x, c.nDecimals), c.sExpected) << c.x << ' ' << c.nDecimals;
    EXPECT_EQ(FixedText(-0.001, 2, 6), "  0.00");
    EXPECT_EQ(GeneralText(-0.0), "0");
    EXPECT_EQ(GeneralText(-0.25), "-0.25");
    EXPECT_EQ(GroupedText(-0.0), "0");
}

TEST(NumberText, HugeValuesAreWrittenWhole) {
    // 309 integer digits, a sign and a point: more than any fixed buffer of a few dozen bytes.
    const std::string s = FixedText(-std::numeric_limits<double>::max(), 2);
    EXPECT_EQ(s.size(), 1u + 309u + 1u + 2u);
    EXPECT_EQ(s.substr(0, 6), "-17976");
    EXPECT_EQ(s.substr(s.size() - 3), ".00");
}

TEST(NumberText, ValuesThatAreNotFinite) {
    EXPECT_EQ(FixedText(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(FixedText(-std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(FixedText(-std::numeric_limits<double>::infinity(), 2), "-inf");
}

// Limits of ranges: six significant digits, no trailing zeros, thousands grouped; a limit of
// more than six integer digits keeps all of them, rounded to the nearest whole.
TEST(NumberText, GroupedLimits) {
    const std::pair<double, const char*> cases[] = {
        {1e7, "10,000,000"},
        {-1e7, "-10,000,000"},
        {1e7 * 3.28084, "32,808,400"},
        {1e6 * 10.763911, "10,763,911"}, // 1,000,000 m2 in ft2 by the program's factor
        {10763910.4, "10,763,910"},
        {-1234567.5, "-1,234,568"},
        {999999.7, "1,000,000"},
        {999999.4, "999,999"},
        {1000.0 * 3.28084, "3,280.84"},
        {999.0, "999"},
        {0.15 * 3.28084, "0.492126"},
        {0.0, "0"},
        {1e9 * 20.8846, "20,884,600,000"},
        {-123456.7, "-123,457"},
    };
    for (const auto& [x, sExpected] : cases)
        EXPECT_EQ(GroupedText(x), sExpected) << x;
}

TEST(NumberText, ExponentFormAsPrintfWritesIt) {
    const struct {
        double x;
        int nDecimals;
        const char* sExpected; // printf("%.<nDecimals>E", x)
    } cases[] = {
        {1e300, 4, "1.0000E+300"},
        {-2.5e-7, 2, "-2.50E-07"},
        {0.0, 1, "0.0E+00"},
        {9.99996e300, 4, "1.0000E+301"}, // the rounding carries into the exponent
        {123456.0, 0, "1E+05"},
        {std::numeric_limits<double>::infinity(), 3, "inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExponentText(c.x, c.nDecimals), c.sExpected) << c.x;
}

// A value whose fixed decimals fit its column prints as ever; a larger one in exponent form,
// with as many of its decimals as the column holds.
TEST(NumberText, ValuesFitTheirColumn) {
    const struct {
        double x;
        int nDecimals;
        int nChars;
        const char* sExpected;
    } cases[] = {
        {0.0123, 4, 10, "0.0123"},    {12345.6789, 4, 10, "12345.6789"}, // just fits
        {1e-300, 4, 6, "0.0000"}, // shown as zero, as ever, not "1.0000E-300"
        {-0.001, 2, 4, "0.00"},       {1e300, 4, 11, "1.0000E+300"},
        {1e300, 4, 9, "1.00E+300"},   {-1e300, 4, 11, "-1.000E+300"},
        {123456.0, 2, 8, "1.23E+05"}, {1e300, 4, 6, "1E+300"},
        {1e300, 4, 5, "1E300"}, // the last resort: no plus sign in the exponent
        {1.5e7, 0, 4, "2E7"},   // nor leading zeros
        {-2e-7, 6, 5, "-2E-7"}, // "0.000000" is too wide
        {1e300, 4, 3, "1E300"}, // nothing fits: the narrowest
        {std::nan(""), 4, 2, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedTextWithin(c.x, c.nDecimals, c.nChars), c.sExpected)
            << c.x << " in " << c.nChars;
    // Measured in a proportional font (here a digit twice as wide as a point or sign), a text of
    // more characters than digits fit still fits: "-1234.5678" is 18 wide, like nine digits.
    const auto width = [](std::string_view s) {
        int n = 0;
        for (const char c : s)
            n += c >= '0' && c <= '9' ? 2 : 1;
        return n;
    };
    EXPECT_EQ(FixedTextWithin(-1234.5678, 4, 18, width), "-1234.5678");
    EXPECT_EQ(FixedTextWithin(-1234.5678, 4, 17, width), "-1.235E+03");
}

} // namespace
