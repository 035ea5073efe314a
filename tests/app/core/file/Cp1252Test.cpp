#include "app/core/file/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// UTF-8 of one code point, written out by hand from the encoding rules.
std::string Utf8(char32_t c) {
    std::string out;
    AppendUtf8(out, c);
    return out;
}

TEST(Cp1252, AppendsUtf8OfEveryLength) {
    EXPECT_EQ(Utf8(U'A'), "A");
    EXPECT_EQ(Utf8(0xE9), "\xC3\xA9");
    EXPECT_EQ(Utf8(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8(0x1F600), "\xF0\x9F\x98\x80");
}

TEST(Cp1252, MapsTheBytes0x80To0x9FAsWindowsDoes) {
    // Python's cp1252 codec for 0x80..0x9F; the five bytes it leaves undefined (0x81, 0x8D,
    // 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value.
    const char32_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    for (int b = 0x80; b < 0xA0; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252ToUtf8(byte), Utf8(expected[b - 0x80])) << "byte " << b;
        EXPECT_EQ(Utf8ToCp1252(Utf8(expected[b - 0x80])), byte) << "byte " << b;
    }
}

TEST(Cp1252, KeepsEveryByteThroughARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    // ASCII stays one byte, 0xA0..0xFF are Latin-1: U+00A0..U+00FF.
    EXPECT_EQ(utf8.substr(0, 128), all.substr(0, 128));
    EXPECT_EQ(Cp1252ToUtf8("\xE9\xFF"), "\xC3\xA9\xC3\xBF");
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, ReplacesWhatItCannotHoldWithQuestionMarks) {
    struct CCase {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"Ma\xC3\x9F 5 \xE2\x82\xAC", "Ma\xDF 5 \x80"}, // ß and € exist in 1252
        {"\xC4\x80", "?"},                              // U+0100 does not
        {"\xF0\x9F\x98\x80!", "?!"},                    // one '?' per character
        {"\xC2\x80", "?"},                              // U+0080 is not a 1252 character
        {"a\xFF"
         "b",
         "a?b"},                 // malformed byte
        {"\xC0\xAF", "??"},      // overlong '/'
        {"\xED\xA0\x80", "???"}, // a surrogate
        {"\xE2\x82", "??"},      // cut short
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

} // namespace
